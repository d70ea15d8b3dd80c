// SPDX-FileCopyrightText: 2026 Pelmora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into the program by handler_fault.sh.
// - The facts window's date formatting throws once, with the text of
//   PELMORA_FAULT_DATE, so that a state's click handler fails as any handler
//   might. Without the variable, and after the one throw, Qt's own function
//   runs.
// - Every message box the program builds has its text appended, one line, to
//   the file PELMORA_FAULT_LOG names: X offers no way to read a box's text
//   from outside, and its copy shortcut is Windows-only.
#include <QDate>
#include <QLocale>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

class QWidget;

template<class Function>
Function next(const char *symbol)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, symbol));
}

QString QLocale::toString(QDate date, const QString &format) const
{
    using Real = QString (*)(const QLocale *, QDate, const QString &);
    static const auto real = next<Real>("_ZNK7QLocale8toStringE5QDateRK7QString");
    static bool thrown = false;
    if (const char *text = std::getenv("PELMORA_FAULT_DATE"); text && !thrown) {
        thrown = true;
        throw std::runtime_error(text);
    }
    return real(this, date, format);
}

// QMessageBox::QMessageBox(Icon, const QString &title, const QString &text,
// StandardButtons, QWidget *parent, Qt::WindowFlags); a constructor cannot
// be defined as a forwarder, so it is replaced under its linker name. The
// enum and the two flag sets travel as plain ints.
#define PELMORA_MESSAGEBOX_CTOR \
    _ZN11QMessageBoxC1ENS_4IconERK7QStringS3_6QFlagsINS_14StandardButtonEEP7QWidgetS4_IN2Qt10WindowTypeEE
#define PELMORA_STRINGIFY(x) PELMORA_STRINGIFY2(x)
#define PELMORA_STRINGIFY2(x) #x

extern "C" void PELMORA_MESSAGEBOX_CTOR(void *self, int icon, const QString &title, const QString &text, int buttons,
                                        QWidget *parent, int flags)
{
    using Real = void (*)(void *, int, const QString &, const QString &, int, QWidget *, int);
    static const auto real = next<Real>(PELMORA_STRINGIFY(PELMORA_MESSAGEBOX_CTOR));
    if (const char *log = std::getenv("PELMORA_FAULT_LOG")) {
        if (FILE *file = std::fopen(log, "a")) {
            std::fprintf(file, "%s\n", text.toUtf8().constData());
            std::fclose(file);
        }
    }
    real(self, icon, title, text, buttons, parent, flags);
}
