#include "ui/frames/QuarvoFrameDialogs.h"

#include "base/EQuarvoError.h"
#include "core/TQ_Quarvo.h"

namespace quarvo {

namespace {

template <class F>
const F& NeedDialog(const F& Slot, const char* Name) {
    if (!Slot)
        throw EQuarvoError::CreateStr(QStringLiteral("The %1 is not available.").arg(QLatin1String(Name)));
    return Slot;
}

} // namespace

TQuarvoFrameDialogs& QuarvoFrameDialogs() {
    static TQuarvoFrameDialogs Dialogs;
    return Dialogs;
}

bool ExecuteFrameDialog(TQ_Quarvo* Object, const QPoint& Point, int Width, TPropertyDlgEditOptions Options,
                        const QString& Caption) {
    return NeedDialog(QuarvoFrameDialogs().FrameDialog, "frame dialog")(Object, Point, Width, Options, Caption);
}

bool ExecuteCollectionDialog(TQ_Quarvo* Collection, const QPoint& Point, int Width, int Height) {
    return NeedDialog(QuarvoFrameDialogs().CollectionDialog, "collection dialog")(Collection, Point, Width, Height);
}

bool ExecuteNewCollectionItemDialog(TQ_Quarvo* Collection, const QPoint& Point, TQ_QuarvoClass& ItemClass) {
    return NeedDialog(QuarvoFrameDialogs().NewItemDialog, "new-item dialog")(Collection, Point, ItemClass);
}

std::unique_ptr<TQ_Quarvo> ExecuteNewCollectionItemInstanceDialog(TQ_Quarvo* Collection, const QPoint& Point) {
    return NeedDialog(QuarvoFrameDialogs().NewItemInstanceDialog, "new-item dialog")(Collection, Point);
}

} // namespace quarvo
