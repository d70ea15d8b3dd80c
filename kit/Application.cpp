#include "Application.h"

#include "AccessibleControl.h"
#include "Exception.h"
#include "Form.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

TApplication *Application = nullptr;

TApplication::TApplication(int &argc, char **argv)
{
    if (!QApplication::instance())
        m_ownApp = std::make_unique<QApplication>(argc, argv);
    Application = this;
    QAccessible::installFactory(&TAccessibleControl::Factory);
}

TApplication::~TApplication()
{
    delete m_mainForm;
    QAccessible::removeFactory(&TAccessibleControl::Factory);
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize()
{
    // The main form's closing ends the program, not the last window's.
    QApplication::setQuitOnLastWindowClosed(false);
}

int TApplication::Run()
{
    if (!m_mainForm)
        return 0;
    ProtectedCall([this] { m_mainForm->Show(); });
    return QApplication::exec();
}

WId TApplication::Handle() const
{
    return m_mainForm ? m_mainForm->winId() : 0;
}

QString TApplication::Title() const
{
    return QApplication::applicationName();
}

// The box is shown from the message loop, once the failed handler has
// unwound: a handler may have failed in the middle of painting.
void TApplication::ShowException(const QString &message)
{
    if ((m_showingExceptions && message == m_showingException) || m_waitingExceptions.contains(message))
        return;
    m_waitingExceptions << message;
    if (!m_showingExceptions && m_waitingExceptions.size() == 1)
        QMetaObject::invokeMethod(this, &TApplication::ShowWaitingExceptions, Qt::QueuedConnection);
}

void TApplication::ShowWaitingExceptions()
{
    if (m_showingExceptions)
        return;
    m_showingExceptions = true;
    while (!m_waitingExceptions.isEmpty()) {
        m_showingException = m_waitingExceptions.takeFirst();
        QMessageBox box(QMessageBox::Critical, Title(), m_showingException, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    }
    m_showingExceptions = false;
}

void TApplication::ProtectedCall(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const Exception &e) {
        ShowException(e.Message());
    } catch (const std::exception &e) {
        ShowException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ShowException(QStringLiteral("Unknown error"));
    }
}

bool TApplication::CheckDisplay(const char *program)
{
    const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (platformChosen || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    std::fprintf(stderr,
                 "%s: no display to open a window on (DISPLAY is not set); "
                 "to run it without a screen, start it under Xvfb: xvfb-run -a %s\n",
                 program, program);
    return false;
}

void ProtectedCall(const std::function<void()> &handler)
{
    if (Application) {
        Application->ProtectedCall(handler);
        return;
    }
    handler();
}
