/*
 * Opens a file or address with the desktop's handler for it, accepting only the verb "open" in any
 * case.
 */
#include "Shell.h"

#include <QDesktopServices>
#include <QUrl>

bool ShellExecute(const QString &verb, const QString &file)
{
    if (verb.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0)
        return false;
    return QDesktopServices::openUrl(QUrl(file));
}
