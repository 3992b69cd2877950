// Picture masks of the mask edit over any text (the input as UTF-8): the first line is the mask, the rest the
// text judged against it. The mask reader and the typing guide made from it must take every mask without an
// escaping exception or a crash. (The mask edit itself is left out: a widget here would load the fonts, whose
// library keeps memory the leak check reports.)
#include "FuzzInit.h"

#include "runtime/text/QuarvoEditMask.h"
#include "ui/controls/QuarvoCxEdit.h"

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString input = QString::fromUtf8(fuzz::Bytes(Data, Size));
    const qsizetype lineEnd = input.indexOf(QLatin1Char('\n'));
    const QString mask = lineEnd >= 0 ? input.left(lineEnd) : input;
    const QString text = lineEnd >= 0 ? input.mid(lineEnd + 1) : QString();
    const TQuarvoEditMask editMask(mask);
    editMask.FilledCompletely(text);
    editMask.FilledCompletely(editMask.EmptyText());
    EditMaskToInputMask(mask);
    return 0;
}
