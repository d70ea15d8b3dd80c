// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <qwindowdefs.h> // WId

#include <functional>
#include <memory>

class QApplication;
class TForm;

// The application object: sets up Qt, creates the forms, runs the message
// loop, and reports in a message box any error that escapes an event
// handler (ProtectedCall.h). It has assistive technology read kit controls
// as they describe themselves (AccessibleFactory.h).
class TApplication : public QObject
{
public:
    // Creates the QApplication unless one exists already (as in tests).
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    void Initialize();

    // Creates a form; the first one created becomes the main form. An error
    // while building it is reported, and leaves the program without that form.
    template<class T>
    void CreateForm(T *&reference)
    {
        AddForm([&reference]() -> TForm * { return reference = new T(nullptr); });
    }

    // Shows the main form and processes messages until it closes. Without a
    // main form because building it failed, shows why and returns non-zero.
    int Run();

    TForm *MainForm() const { return m_mainForm; }
    // The main form's window, the owner a shell call names.
    WId Handle() const;
    QString Title() const;

    // Reports an error in a message box from the message loop. One box
    // shows at a time: errors raised meanwhile wait for it, and a message
    // that is showing or waiting already is not queued again (a handler
    // that fails on every paint raises one box, not one per paint).
    void ShowException(const QString &message);

    // Whether a window can be opened on one of the displays Qt would try
    // (Display.h), given Qt's -platform and -display options; if not, says
    // so on stderr in one line, before Qt could end the program with an
    // abort.
    static bool CheckDisplay(const char *program, const QString &platformOption = QString(),
                             const QString &displayOption = QString());

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void AddForm(const std::function<TForm *()> &create);
    void ShowWaitingExceptions();

    std::unique_ptr<QApplication> m_ownApp;
    TForm *m_mainForm = nullptr;
    bool m_mainFormFailed = false;
    QStringList m_waitingExceptions;
    QString m_showingException;
    bool m_showingExceptions = false;
};

extern TApplication *Application;
