// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"

#include "AccessibleFactory.h"
#include "Display.h"
#include "Form.h"
#include "ProtectedCall.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <utility>

TApplication *Application = nullptr;

TApplication::TApplication(int &argc, char **argv)
{
    if (!QApplication::instance())
        m_ownApp = std::make_unique<QApplication>(argc, argv);
    Application = this;
    SetErrorReporter([this](const QString &message) { ShowException(message); });
    QAccessible::installFactory(&AccessibleFactory);
}

TApplication::~TApplication()
{
    delete m_mainForm;
    QAccessible::removeFactory(&AccessibleFactory);
    if (Application == this) {
        Application = nullptr;
        SetErrorReporter(nullptr);
    }
}

void TApplication::Initialize()
{
    // The main form's closing ends the program, not the last window's.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TApplication::AddForm(const std::function<TForm *()> &create)
{
    TForm *form = nullptr;
    ProtectedCall([&] { form = create(); });
    if (!m_mainForm) {
        m_mainForm = form;
        m_mainFormFailed = !form;
        if (form)
            form->installEventFilter(this);
    }
}

// The main form's closing ends the program; a form shown modally ends only
// its showing.
bool TApplication::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_mainForm && event->type() == QEvent::Close && !m_mainForm->isModal())
        QCoreApplication::exit(0);
    return QObject::eventFilter(watched, event);
}

int TApplication::Run()
{
    if (!m_mainForm) {
        if (!m_mainFormFailed)
            return 0;
        // No loop will run to show the queued box: show it now, and say
        // why on stderr too, where a box cannot be seen.
        for (const QString &message : std::as_const(m_waitingExceptions))
            std::fprintf(stderr, "%s: %s\n", qPrintable(Title()), qPrintable(message));
        ShowWaitingExceptions();
        return 1;
    }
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

bool TApplication::CheckDisplay(const char *program, const QString &platformOption, const QString &displayOption)
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QStringList tried;
    for (const TDisplay &display : DisplaysToTry(environment, platformOption, displayOption)) {
        if (DisplayAnswers(display, environment))
            return true;
        if (!display.name.isEmpty())
            tried << u'\'' + display.name + u'\'';
    }
    tried.removeDuplicates();
    if (tried.isEmpty()) {
        std::fprintf(stderr,
                     "%s: no display to open a window on (DISPLAY is not set); "
                     "to run it without a screen, start it under Xvfb: xvfb-run -a %s\n",
                     program, program);
    } else {
        std::fprintf(stderr, "%s: cannot open display %s\n", program, qPrintable(tried.join(QStringLiteral(" or "))));
    }
    return false;
}
