#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>

class QApplication;
class TForm;

// The application object: sets up Qt, creates the forms, runs the message
// loop, and reports any error that escapes an event handler. It has
// assistive technology read kit controls as they describe themselves
// (AccessibleControl.h).
class TApplication : public QObject
{
public:
    // Creates the QApplication unless one exists already (as in tests).
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    void Initialize();

    // Creates a form; the first one created becomes the main form.
    template<class T>
    void CreateForm(T *&reference)
    {
        ProtectedCall([&] {
            reference = new T(nullptr);
            if (!m_mainForm)
                m_mainForm = reference;
        });
    }

    // Shows the main form and processes messages until it closes.
    int Run();

    TForm *MainForm() const { return m_mainForm; }
    WId Handle() const;
    QString Title() const;

    void ShowException(const QString &message);
    void ProtectedCall(const std::function<void()> &handler);

    // Whether a display can be opened; without one, says so on stderr.
    static bool CheckDisplay(const char *program);

private:
    std::unique_ptr<QApplication> m_ownApp;
    TForm *m_mainForm = nullptr;
};

extern TApplication *Application;

// Runs an event handler; an exception it raises is reported and goes no further.
void ProtectedCall(const std::function<void()> &handler);
