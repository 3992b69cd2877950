/*
 * Edits one version option set through a form that writes each change straight into the object.
 * SetupEdits copies the object into the controls, and the change handlers copy single values back,
 * but only while FInSetup is down, so loading the page does not count as editing. The two messages
 * take another path: focus entering a memo goes through eventFilter to EditMessage, which runs the
 * translation dialog on the message object and then reloads the page through SetupEdits.
 */
#include "admin/frames/TQFRM_ObjectTypeVersionOptionSet.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_ObjectTypeVersionOptionSets.h"
#include "platform/ScopedValue.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/QuarvoValueDialogs.h"
#include "ui/frames/FrameSetupScope.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_ObjectTypeVersionOptionSet)

TQFRM_ObjectTypeVersionOptionSet::TQFRM_ObjectTypeVersionOptionSet(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    setObjectName(QStringLiteral("TQFRM_ObjectTypeVersionOptionSet"));
    setFocusPolicy(Qt::ClickFocus);
    auto* Main = new QVBoxLayout(this);
    auto* Upper = new QFormLayout;
    auto* Lower = new QFormLayout;
    tbx_VersionStr = new QLineEdit(this);
    tbx_VersionStr->setObjectName(QStringLiteral("tbx_VersionStr"));
    mem_VersionMessage = new QPlainTextEdit(this);
    mem_VersionMessage->setObjectName(QStringLiteral("mem_VersionMessage"));
    ddl_Errortype = new QComboBox(this);
    ddl_Errortype->setObjectName(QStringLiteral("ddl_Errortype"));
    ddl_ActionType = new QComboBox(this);
    ddl_ActionType->setObjectName(QStringLiteral("ddl_ActionType"));
    tbx_ValidVersionStr = new QLineEdit(this);
    tbx_ValidVersionStr->setObjectName(QStringLiteral("tbx_ValidVersionStr"));
    mem_ValidVersionMessage = new QPlainTextEdit(this);
    mem_ValidVersionMessage->setObjectName(QStringLiteral("mem_ValidVersionMessage"));
    Upper->addRow(GetTextColon(8786), tbx_VersionStr);
    Upper->addRow(GetTextColon(8787), mem_VersionMessage);
    Upper->addRow(GetTextColon(8764), ddl_Errortype);
    Lower->addRow(GetTextColon(6190), ddl_ActionType);
    Lower->addRow(GetTextColon(9342), tbx_ValidVersionStr);
    Lower->addRow(GetTextColon(8301), mem_ValidVersionMessage);
    Main->addLayout(Upper);
    Main->addLayout(Lower);
    Main->addStretch(1);
    // the drop-down lists in the order of their enumerations, without a selection at first
    ddl_ActionType->addItem(GetText(2325), int(TActionType::at_OnOpenDB));
    ddl_ActionType->addItem(GetText(1326), int(TActionType::at_None));
    // Each item carries its enumeration value as item data. SetupEdits and the handlers go by that
    // data and not by the row, so the rows may be reordered freely.
    ddl_Errortype->addItem(GetText(2787), int(TErrorType::et_Error));
    ddl_Errortype->addItem(GetText(6291), int(TErrorType::et_Warning));
    ddl_ActionType->setCurrentIndex(-1);
    ddl_Errortype->setCurrentIndex(-1);
    // Read-only memos still take the focus, and the FocusIn event seen by the filter is what opens
    // the editor.
    for (QPlainTextEdit* Memo : {mem_VersionMessage, mem_ValidVersionMessage}) {
        Memo->setReadOnly(true);
        Memo->installEventFilter(this);
    }
    // Turns a handler into a slot that tests FInSetup when the signal arrives, not when it is
    // connected.
    const auto Guarded = [this](void (TQFRM_ObjectTypeVersionOptionSet::*AHandler)()) {
        return [this, AHandler] {
            if (!FInSetup) GuardedCall([&] { (this->*AHandler)(); });
        };
    };
    // Connected after the lists are filled: adding the first item to an empty combo box selects it
    // and emits currentIndexChanged.
    connect(ddl_ActionType, &QComboBox::currentIndexChanged, this,
            Guarded(&TQFRM_ObjectTypeVersionOptionSet::ddl_ActionTypeChange));
    connect(ddl_Errortype, &QComboBox::currentIndexChanged, this,
            Guarded(&TQFRM_ObjectTypeVersionOptionSet::ddl_ErrortypeChange));
    connect(tbx_VersionStr, &QLineEdit::textChanged, this,
            Guarded(&TQFRM_ObjectTypeVersionOptionSet::tbx_VersionStrChange));
    connect(tbx_ValidVersionStr, &QLineEdit::textChanged, this,
            Guarded(&TQFRM_ObjectTypeVersionOptionSet::tbx_ValidVersionStrChange));
}

// Null when the page has no object or one of another class, so each caller tests the result.
TQClass_ObjectTypeVersionOptionSet* TQFRM_ObjectTypeVersionOptionSet::VersionSet() const {
    return dynamic_cast<TQClass_ObjectTypeVersionOptionSet*>(GetPropertyClassObject());
}

// Any memo other than mem_VersionMessage is taken as the valid-version memo, so pass only these
// two. The result can be null.
TQClass_LocalizeStrings* TQFRM_ObjectTypeVersionOptionSet::MessageOf(const QPlainTextEdit* AMemo) const {
    const TQClass_ObjectTypeVersionOptionSet* Set = VersionSet();
    if (!Set) return nullptr;
    return AMemo == mem_VersionMessage ? Set->VersionMessage() : Set->ValidVersionMessage();
}

void TQFRM_ObjectTypeVersionOptionSet::SetupEdits() {
    TFrameSetupScope Setup(FInSetup);
    const TQClass_ObjectTypeVersionOptionSet* Set = VersionSet();
    // Without a set the controls keep what they showed before.
    if (!Set) return;
    tbx_ValidVersionStr->setText(Set->ValidVersion());
    tbx_VersionStr->setText(Set->VersionStr());
    for (QPlainTextEdit* Memo : {mem_VersionMessage, mem_ValidVersionMessage}) {
        const TQClass_LocalizeStrings* Message = MessageOf(Memo);
        Memo->setPlainText(Message ? Message->GetUIString(CurrentUILanguage) : QString());
    }
    // findData gives -1 for a value that has no item, which leaves the box without a selection.
    ddl_ActionType->setCurrentIndex(ddl_ActionType->findData(int(Set->ActionType())));
    ddl_Errortype->setCurrentIndex(ddl_Errortype->findData(int(Set->ErrorType())));
}

void TQFRM_ObjectTypeVersionOptionSet::ddl_ActionTypeChange() {
    // Without a selection currentData().toInt() would be 0 and would be stored as a real action,
    // hence the index test.
    if (TQClass_ObjectTypeVersionOptionSet* Set = VersionSet(); Set && ddl_ActionType->currentIndex() >= 0)
        Set->SetActionType(static_cast<TActionType>(ddl_ActionType->currentData().toInt()));
}

void TQFRM_ObjectTypeVersionOptionSet::ddl_ErrortypeChange() {
    if (TQClass_ObjectTypeVersionOptionSet* Set = VersionSet(); Set && ddl_Errortype->currentIndex() >= 0)
        Set->SetErrorType(static_cast<TErrorType>(ddl_Errortype->currentData().toInt()));
}

void TQFRM_ObjectTypeVersionOptionSet::tbx_VersionStrChange() {
    if (TQClass_ObjectTypeVersionOptionSet* Set = VersionSet()) {
        Set->SetVersionStr(tbx_VersionStr->text());
        // Comes after the setter, so that the refresh already finds the new version in the object.
        RefreshClassName();
    }
}

void TQFRM_ObjectTypeVersionOptionSet::tbx_ValidVersionStrChange() {
    if (TQClass_ObjectTypeVersionOptionSet* Set = VersionSet()) Set->SetValidVersion(tbx_ValidVersionStr->text());
}

void TQFRM_ObjectTypeVersionOptionSet::EditMessage(QPlainTextEdit* AMemo) {
    TQClass_LocalizeStrings* Message = MessageOf(AMemo);
    // Stops a second dialog when the memo gets the focus again while the first one is still
    // running.
    if (!Message || FInMessageEdit) return;
    ScopedValue<bool> Editing(FInMessageEdit, true);
    // Screen position 5 pixels in from the memo's left edge and 4 below its bottom: for a memo 80
    // pixels high, the local point (5, 84).
    const QPoint Corner = AMemo->mapToGlobal(QPoint(5, AMemo->height() + 4));
    ExecuteLocalizeStringsDialog(GetText(1880), Message, Corner);
    // Takes the focus off the memo while FInMessageEdit is still set. Otherwise the memo would
    // keep it, and clicking it again would bring no new FocusIn.
    setFocus();
    SetupEdits();
}

bool TQFRM_ObjectTypeVersionOptionSet::eventFilter(QObject* AWatched, QEvent* AEvent) {
    // a click gives the memo the focus first: entering it by click or key opens the editor once
    if (AEvent->type() == QEvent::FocusIn) {
        QPlainTextEdit* Memo = AWatched == mem_VersionMessage        ? mem_VersionMessage
                               : AWatched == mem_ValidVersionMessage ? mem_ValidVersionMessage
                                                                     : nullptr;
        // SetupEdits and a running dialog may move the focus too; neither may open the editor.
        if (Memo && !FInSetup && !FInMessageEdit) GuardedCall([&] { EditMessage(Memo); });
    }
    return TQ3PropertyFrame::eventFilter(AWatched, AEvent);
}

} // namespace quarvo
