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

    // Reports an error in a message box from the message loop. One box
    // shows at a time: errors raised meanwhile wait for it, and a message
    // that is showing or waiting already is not queued again (a handler
    // that fails on every paint raises one box, not one per paint).
    void ShowException(const QString &message);
    void ProtectedCall(const std::function<void()> &handler);

    // Whether a display can be opened; without one, says so on stderr.
    static bool CheckDisplay(const char *program);

private:
    void ShowWaitingExceptions();

    std::unique_ptr<QApplication> m_ownApp;
    TForm *m_mainForm = nullptr;
    QStringList m_waitingExceptions;
    QString m_showingException;
    bool m_showingExceptions = false;
};

extern TApplication *Application;

// Runs an event handler; an exception it raises is reported and goes no further.
void ProtectedCall(const std::function<void()> &handler);
