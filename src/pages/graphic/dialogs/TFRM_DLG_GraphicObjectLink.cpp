/*
 * Asks for the name of a link target in a small frameless dialog with a list that also takes typed
 * text. ExecuteGraphicObjectLinkDialog places the dialog, fills it, runs it and compares the
 * result with the old name; the class itself only lays out the controls and turns buttons and keys
 * into mrOk or mrCancel.
 */
#include "pages/graphic/dialogs/TFRM_DLG_GraphicObjectLink.h"

#include "document/TQ_GraphicElementar.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TFRM_DLG_Frame.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace quarvo {

TFRM_DLG_GraphicObjectLink::TFRM_DLG_GraphicObjectLink(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(260, 100);
    LBHint = new QLabel(this);
    LBHint->setObjectName(QStringLiteral("LBHint"));
    LBHint->setGeometry(8, 6, 244, 16);
    CBLinkTo = new TQuarvoCBDropDown(this);
    CBLinkTo->setObjectName(QStringLiteral("CBLinkTo"));
    CBLinkTo->setGeometry(8, 24, 244, 22);
    Bevel1 = new TQuarvoBevel(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(0, 52, 260, 2);
    OkCancelPanel = new TQuarvoOkCancelPanel(this);
    OkCancelPanel->setObjectName(QStringLiteral("OkCancelPanel"));
    connect(OkCancelPanel, &TQuarvoOkCancelPanel::OkClicked, this, [this] { done(mrOk); });
    connect(OkCancelPanel, &TQuarvoOkCancelPanel::CancelClicked, this, [this] { done(mrCancel); });
}

// Keeps the 8 pixel margins at any width the caller asks for: a width of 260 leaves 244 for the
// hint and the list.
void TFRM_DLG_GraphicObjectLink::resizeEvent(QResizeEvent* Event) {
    TQuarvoDlgForm::resizeEvent(Event);
    LBHint->setFixedWidth(width() - 16);
    CBLinkTo->setFixedWidth(width() - 16);
    Bevel1->setFixedWidth(width());
}

bool TFRM_DLG_GraphicObjectLink::FormKeyDown(QKeyEvent* Event) {
    return TQuarvoDlgForm::FormKeyDown(Event) ||
           DlgOkCancelKeyDown(Event, [this] { done(mrOk); }, [this] { done(mrCancel); });
}

bool ExecuteGraphicObjectLinkDialog(QString& ALinkName, const QString& AHint, const TQL_OTypes& AElementTypes,
                                    TQ_Quarvo* AObject, const QPoint& AScreenPoint, int AWidth) {
    TFRM_DLG_GraphicObjectLink Dialog(QApplication::activeWindow());
    Dialog.MoveToPosition(AScreenPoint, TEW_PosType::ewpt_TopLeft);
    Dialog.resize(AWidth, Dialog.height());
    Dialog.LBHint->setText(AHint);
    // The cast gives null for a null AObject or another kind of object; the list then stays empty
    // and a name can still be typed.
    if (auto* Element = dynamic_cast<TQClass_GraphicElementar*>(AObject)) {
        TStringList Names;
        Element->Link_GetLinkToList(Names, AElementTypes);
        for (int i = 0; i < Names.Count(); ++i) Dialog.CBLinkTo->addItem(Names[i]);
    }
    // Set after filling, because the first addItem into an empty list selects that entry and would
    // replace the text.
    Dialog.CBLinkTo->setEditText(ALinkName);
    if (ExecModal(Dialog) != mrOk) return false;
    QString Name = Dialog.CBLinkTo->currentText();
    while (!Name.isEmpty() && Name.back().isSpace()) Name.chop(1);
    // Compared after trimming: "B1" typed as "B1  " counts as unchanged, while an emptied field
    // replaces "B1" with an empty name.
    if (Name == ALinkName) return false;
    ALinkName = Name;
    return true;
}

} // namespace quarvo
