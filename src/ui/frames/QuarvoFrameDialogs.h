// The modal dialogs of the property-frame framework, as the frames and the frame handler call them: the frame
// dialog (a frame over a copy of its object), the collection dialog (the collection frame over a copy of its
// collection) and the new-item dialog (the class or a prepared instance of a new collection item).
//
// The forms themselves are forms of the shell (their base class lives there); the shell fills
// QuarvoFrameDialogs() once from its registration function, as the class registries are filled. While a slot is
// empty its function raises EQuarvoError "... is not available" and shows nothing.
#pragma once

#include "platform/ClassInfo.h"
#include "platform/EnumSet.h"

#include <QPoint>
#include <QString>
#include <functional>
#include <memory>

namespace quarvo {

class TQ_Quarvo;

// The options of the frame dialog.
enum class TPropertyDlgEditOption : quint8 { pdeop_DlgWindow, pdeop_CheckValid, pdeop_ShowHint };
QUARVO_ENUM_RANGE(TPropertyDlgEditOption, pdeop_DlgWindow, pdeop_ShowHint)
using TPropertyDlgEditOptions = EnumSet<TPropertyDlgEditOption>;

struct TQuarvoFrameDialogs {
    std::function<bool(TQ_Quarvo* Object, const QPoint& Point, int Width, TPropertyDlgEditOptions Options,
                       const QString& Caption)>
        FrameDialog;
    std::function<bool(TQ_Quarvo* Collection, const QPoint& Point, int Width, int Height)> CollectionDialog;
    std::function<bool(TQ_Quarvo* Collection, const QPoint& Point, TQ_QuarvoClass& ItemClass)> NewItemDialog;
    std::function<std::unique_ptr<TQ_Quarvo>(TQ_Quarvo* Collection, const QPoint& Point)> NewItemInstanceDialog;
};

// The one table of the process, filled by the shell at start-up.
TQuarvoFrameDialogs& QuarvoFrameDialogs();

// The object's registered frame in a small modal dialog over a copy of the object; true when the user confirmed
// and the object took over the copy. False at once, with nothing shown, when no frame is registered for it.
bool ExecuteFrameDialog(TQ_Quarvo* Object, const QPoint& Point, int Width, TPropertyDlgEditOptions Options,
                        const QString& Caption);
// The collection frame over a copy of the collection; true when confirmed and the collection took over the copy.
bool ExecuteCollectionDialog(TQ_Quarvo* Collection, const QPoint& Point, int Width, int Height);
// The class of a new item of the collection, chosen by the user; false when cancelled (ItemClass unchanged).
bool ExecuteNewCollectionItemDialog(TQ_Quarvo* Collection, const QPoint& Point, TQ_QuarvoClass& ItemClass);
// A prepared instance for a new item of the collection, chosen by the user; none when cancelled.
std::unique_ptr<TQ_Quarvo> ExecuteNewCollectionItemInstanceDialog(TQ_Quarvo* Collection, const QPoint& Point);

} // namespace quarvo
