// libFuzzer target: arbitrary bytes as a layout, read into a fresh form.
// Reading may reject the text, but only with an ELayoutError naming a line
// that exists (or the one just past the end); anything else is a fault.

#include "Application.h"
#include "FuzzForm.h"
#include "LayoutError.h"
#include "LayoutReader.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace {

const QString kLayoutName = QStringLiteral("fuzz.layout");

[[noreturn]] void fault(const char *what, const QString &message)
{
    std::fprintf(stderr, "layout reader fault: %s: %s\n", what, qPrintable(message));
    __builtin_trap();
}

void checkRejection(const ELayoutError &e, const QString &text)
{
    const qsizetype lines = text.count(u'\n') + 1; // the lexer's last line number
    if (e.Line() < 1 || e.Line() > lines)
        fault("line out of range", e.Message());
    if (!e.Message().startsWith(QStringLiteral("%1:%2: ").arg(kLayoutName).arg(e.Line())))
        fault("message does not name the layout and line", e.Message());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives for the whole run: libFuzzer calls the target until the process ends.
    static TApplication app(*argc, *argv);
    Application->Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        TFuzzForm form;
        TLayoutReader(kLayoutName, text).ReadRoot(form);
    } catch (const ELayoutError &e) {
        checkRejection(e, text);
    } catch (const std::exception &e) {
        fault("not an ELayoutError", QString::fromLocal8Bit(e.what()));
    } catch (...) {
        fault("not an ELayoutError", QStringLiteral("unknown exception"));
    }
    // Events the widgets posted go with them; nothing builds up between inputs.
    QCoreApplication::sendPostedEvents();
    return 0;
}
