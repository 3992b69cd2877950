// The small dialog at a page's "link to" field: a hint line and an editable list of the names of the elements of the
// same graphic that an element may link to, restricted to a set of element kinds. Pages call only
// ExecuteGraphicObjectLinkDialog.
#pragma once

#include "base/Q3_TC.h"
#include "shell/Q3BForm.h"

#include <QPoint>
#include <QString>

class QKeyEvent;
class QLabel;
class QResizeEvent;

namespace quarvo {

class TQ_Quarvo;
class TQuarvoBevel;
class TQuarvoCBDropDown;
class TQuarvoOkCancelPanel;

class TFRM_DLG_GraphicObjectLink : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TFRM_DLG_GraphicObjectLink(QWidget* AOwner = nullptr);

    QLabel* LBHint = nullptr;
    TQuarvoCBDropDown* CBLinkTo = nullptr;
    TQuarvoBevel* Bevel1 = nullptr;
    TQuarvoOkCancelPanel* OkCancelPanel = nullptr;

    // Enter confirms, Esc cancels.
    bool FormKeyDown(QKeyEvent* Event) override;

protected:
    void resizeEvent(QResizeEvent* Event) override;
};

// Shows the dialog with its top-left corner at AScreenPoint and AWidth pixels wide. AObject, when it is a graphic
// element, fills the list with the names it may link to among AElementTypes; any typed name is taken. On OK the
// text without trailing blanks replaces ALinkName when it differs, and only then the answer is true; Cancel and an
// unchanged name answer false and leave ALinkName as it was.
bool ExecuteGraphicObjectLinkDialog(QString& ALinkName, const QString& AHint, const TQL_OTypes& AElementTypes,
                                    TQ_Quarvo* AObject, const QPoint& AScreenPoint, int AWidth);

} // namespace quarvo
