/*
 * Small property pages edit the links and output options that layout elements use for portals and
 * conditions. The pages follow one pattern: SetupEdits copies the bound object into the controls
 * inside InSetup, and a control's handler writes the value back and reports it through
 * PropertyChange with a number. Handlers look the object up again by a cast and return if it is
 * not of the expected type. Conditions and layout names can also be edited in a macro dialog,
 * after which the focus goes back to the tree. The simple condition page extends the name-only
 * page and relies on the layout its base constructor creates.
 */
#include "pages/layouts/TQFRM_PortalLinkPages.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQClass_Picture.h"
#include "document/TQClass_QLConditionLinks.h"
#include "document/TQClass_QLLink.h"
#include "document/TQ_GraphicElementar.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "elements/TQClass_DrawText.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QHBoxLayout>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_QLConditionLink_NameOnly)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QLConditionLink_Simple)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QLPortalLink)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QLGetPortalData)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QLTextRenderOptions)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QLGraphicPortalConfig)

// ---- condition link, name only

TQFRM_QLConditionLink_NameOnly::TQFRM_QLConditionLink_NameOnly(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBName(NamedWidget<TQuarvoLabel>(this, "LBName")),
      EDName(NamedWidget<TQuarvoEdit>(this, "EDName")) {
    LBName->setText(GetTextColon(2051));
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(LBName);
    Layout->addWidget(EDName);
    FitHeight(this);
    // Every change of the text goes to the link at once. The tree node is refreshed after the name
    // is stored, because the node takes its caption from the model.
    OnText(this, EDName, FInSetup, [this] {
        TQClass_QLConditionLink* L = Link();
        if (!L) return;
        L->SetConditionLinkName(TrimRight(EDName->text()));
        L->TreeViewUI_RefreshNodeName();
        PropertyChange(293);
    });
    FInSetup = false;
}

TQClass_QLConditionLink* TQFRM_QLConditionLink_NameOnly::Link() const {
    return dynamic_cast<TQClass_QLConditionLink*>(FPropQuarvo);
}

// Without a link the edit keeps its text; a later change is then dropped by the null test in the
// handler.
void TQFRM_QLConditionLink_NameOnly::SetupEdits() {
    if (const TQClass_QLConditionLink* L = Link()) InSetup(FInSetup, [&] { EDName->setText(L->ConditionLinkName()); });
}

// ---- condition link, simple

TQFRM_QLConditionLink_Simple::TQFRM_QLConditionLink_Simple(QWidget* AOwner)
    : TQFRM_QLConditionLink_NameOnly(AOwner), RBNo(NamedWidget<TQuarvoRadioButton>(this, "RBNo")),
      RBConditionRecord(NamedWidget<TQuarvoRadioButton>(this, "RBConditionRecord")),
      LBCondition(NamedWidget<TQuarvoLabel>(this, "LBCondition")),
      TextMemo(NamedWidget<TQuarvoMemo>(this, "TextMemo")) {
    // The base constructor has already cleared the flag. It is set again while this class adds its
    // own controls, and cleared once more at the end.
    FInSetup = true;
    RBNo->setText(GetText(5907));
    RBConditionRecord->setText(GetText(3440));
    LBCondition->setText(GetTextColon(1948));
    TextMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    TextMemo->setFixedHeight(50);
    // The cast is unchecked and relies on the base constructor having installed a QVBoxLayout. A
    // different layout type there would break this line without a compile error.
    auto* Layout = static_cast<QVBoxLayout*>(layout());
    for (QWidget* W : std::initializer_list<QWidget*>{RBNo, RBConditionRecord, LBCondition, TextMemo})
        Layout->addWidget(W);
    // The base class fitted the height to the name row alone; with four more controls it has to be
    // fitted again.
    FitHeight(this);
    // The click handlers below capture this lambda by copy, which they must, since it is a local
    // of the constructor. The copy carries nothing but the page pointer.
    const auto Choose = [this](Tcltype AType) {
        TQClass_QLConditionLink* L = Link();
        if (!L) return;
        L->SetConditionLinkType(AType);
        UpdateEnabled();
        PropertyChange(203);
    };
    OnClick(this, RBNo, FInSetup, [Choose] { Choose(Tcltype::tcl_withoutcondition); });
    OnClick(this, RBConditionRecord, FInSetup, [Choose] { Choose(Tcltype::tcl_recordcondition); });
    // Entering the memo opens the macro dialog, so the memo works as a display and a trigger and
    // not as a place to type.
    OnFocusEnter(this, TextMemo, FInSetup, [this] { TextMemoEnter(); });
    FInSetup = false;
}

void TQFRM_QLConditionLink_Simple::SetupEdits() {
    inherited::SetupEdits();
    const TQClass_QLConditionLink* L = Link();
    if (!L) return;
    InSetup(FInSetup, [&] {
        // with a result condition neither radio is selected
        RBNo->setAutoExclusive(false);
        RBConditionRecord->setAutoExclusive(false);
        // Qt does not let the checked button of an auto-exclusive group be unchecked by
        // setChecked(false). With exclusivity off, a change from a record condition to a result
        // condition can clear both buttons; otherwise the record button would stay checked.
        RBNo->setChecked(L->ConditionLinkType() == Tcltype::tcl_withoutcondition);
        RBConditionRecord->setChecked(L->ConditionLinkType() == Tcltype::tcl_recordcondition);
        // Exclusivity is switched on again so that a click on one button clears the other.
        RBNo->setAutoExclusive(true);
        RBConditionRecord->setAutoExclusive(true);
        TextMemo->setPlainText(L->Condition());
    });
    // This follows the block above because it reads the new state of RBNo.
    UpdateEnabled();
}

// The test is for the absence of "no condition", not for a record condition. A result condition,
// which checks neither button, therefore leaves the memo enabled and its text can still be edited.
void TQFRM_QLConditionLink_Simple::UpdateEnabled() {
    TextMemo->setEnabled(!RBNo->isChecked());
}

void TQFRM_QLConditionLink_Simple::TextMemoEnter() {
    TQClass_QLConditionLink* L = Link();
    if (!L) return;
    // The focus is moved to the tree even when the dialog is cancelled. If it came back to the
    // memo, that would count as entering it and open the dialog again.
    const auto Focus = qScopeGuard([this] { SetFocusToTreeView(); });
    QString Condition = L->Condition();
    if (!ExecuteMacroDialog(L, 3, GetTextColon(1948) + L->GetUserClassName(), TEditMacroType::tedmt_formel, Condition,
                            GetCenterPos()))
        return;
    Condition = Condition.trimmed();
    // The memo is filled under the setup flag and the condition is stored explicitly below. Both
    // get the trimmed text, so " A = 1 " is shown and stored as "A = 1".
    InSetup(FInSetup, [&] { TextMemo->setPlainText(Condition); });
    L->SetCondition(Condition);
    PropertyChange(203);
}

// ---- portal link

TQFRM_QLPortalLink::TQFRM_QLPortalLink(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), GBMultiFrame(NamedWidget<TQuarvoGroupBox>(this, "GBMultiFrame")),
      LBIndex(NamedWidget<TQuarvoLabel>(GBMultiFrame, "LBIndex")),
      EDIndex(NamedWidget<TQuarvoSpinEdit>(GBMultiFrame, "EDIndex")) {
    GBMultiFrame->setTitle(GetText(2998));
    LBIndex->setText(GetTextColon(3374));
    EDIndex->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    EDIndex->SetMinValue(1);
    EDIndex->SetMaxValue(65000);
    EDIndex->SetIncrement(1);
    EDIndex->SetValue(1);
    EDIndex->setMinimumHeight(EDIndex->GetMinHeight());
    auto* Row = new QHBoxLayout(GBMultiFrame);
    Row->addWidget(LBIndex);
    Row->addWidget(EDIndex, 1);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(GBMultiFrame);
    FitHeight(this);
    OnText(this, EDIndex, FInSetup, [this] {
        auto* Link = dynamic_cast<TQClass_QLPortalLink*>(FPropQuarvo);
        if (!Link) return;
        // A quint16 holds values up to 65535, and the maximum of 65000 set above stays below that.
        // A maximum beyond the type would wrap in this cast: 65536 would be stored as 0.
        Link->SetMFrameObjIndex(quint16(EDIndex->CheckedIntValue()));
        // The hint is built from the index in the link, so it can be renewed only after the new
        // index is stored.
        RenewHint();
        PropertyChange(203);
    });
    FInSetup = false;
}

// The element is looked up anew at each binding and is null when there is no property or no
// fitting parent. SetupEdits and RenewHint test it, so binding must come before filling.
void TQFRM_QLPortalLink::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    Element = AProperty ? dynamic_cast<TQClass_GraphicElementar*>(AProperty->GetParentGraphicElementar()) : nullptr;
}

void TQFRM_QLPortalLink::SetupEdits() {
    const auto* Link = dynamic_cast<TQClass_QLPortalLink*>(FPropQuarvo);
    if (!Link) return;
    // The object number has a meaning only inside a multi-object frame. Elsewhere the controls are
    // disabled and the spin box is not filled, so it may still show an earlier number that does
    // not belong to this link.
    const bool InFrame = Element && Element->INFO_IsPartOfMFrame();
    for (QWidget* W : std::initializer_list<QWidget*>{GBMultiFrame, LBIndex, EDIndex}) W->setEnabled(InFrame);
    if (InFrame) InSetup(FInSetup, [&] { EDIndex->SetIntValue(Link->MFrameObjIndex()); });
    RenewHint();
}

void TQFRM_QLPortalLink::RenewHint() {
    const auto* Link = dynamic_cast<TQClass_QLPortalLink*>(FPropQuarvo);
    // Without an element or a link the hint becomes an empty string, which removes the tooltip
    // left from the previous binding.
    const QString Hint = Element && Link ? Element->DATA_GetFrameObjectNameHint(Link->MFrameObjIndex()) : QString();
    EDIndex->setToolTip(Hint);
    GBMultiFrame->setToolTip(Hint);
}

void TQFRM_QLPortalLink::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Help mode shows the neutral value 1. It is set under the setup flag because it is meant for
    // display and not as input for the link.
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { EDIndex->SetIntValue(1); });
}

// ---- portal data

TQFRM_QLGetPortalData::TQFRM_QLGetPortalData(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBName(NamedWidget<TQuarvoLabel>(this, "LBName")),
      EDName(NamedWidget<TQuarvoButtonEdit>(this, "EDName")) {
    LBName->setText(GetTextColon(5921));
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(LBName);
    Layout->addWidget(EDName);
    FitHeight(this);
    OnText(this, EDName, FInSetup, [this] {
        auto* Data = dynamic_cast<TQClass_QLGetPortalData*>(FPropQuarvo);
        if (!Data) return;
        // Blanks are cut at both ends here, unlike the condition link name above, where leading
        // blanks are kept.
        Data->SetLayoutName(EDName->text().trimmed());
        PropertyChange(203);
    });
    connect(EDName, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EDNameButtonClick(); });
    });
    FInSetup = false;
}

void TQFRM_QLGetPortalData::SetupEdits() {
    if (const auto* Data = dynamic_cast<TQClass_QLGetPortalData*>(FPropQuarvo))
        InSetup(FInSetup, [&] { EDName->setText(Data->LayoutName()); });
}

// The dialog starts from the stored name, not from the edit. On acceptance the edit gets the new
// text and its handler trims, stores and reports it, so nothing is written to the data object
// here.
void TQFRM_QLGetPortalData::EDNameButtonClick() {
    auto* Data = dynamic_cast<TQClass_QLGetPortalData*>(FPropQuarvo);
    if (!Data) return;
    const auto Focus = qScopeGuard([this] { SetFocusToTreeView(); });
    QString Name = Data->LayoutName();
    if (ExecuteMacroDialogCaption(Data, 1, Data->GetUserClassName(),
                                  GetText(1143) + QStringLiteral(" / ") + GetTextColon(3511),
                                  static_cast<TEditMacroType>(4), Name, GetCenterPos()))
        EDName->setText(Name);
}

// ---- text output

TQFRM_QLTextRenderOptions::TQFRM_QLTextRenderOptions(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBRender(NamedWidget<TQuarvoLabel>(this, "LBRender")),
      RBImage(NamedWidget<TQuarvoRadioButton>(this, "RBImage")),
      RBHTML(NamedWidget<TQuarvoRadioButton>(this, "RBHTML")) {
    LBRender->setText(GetTextColon(4205));
    RBImage->setText(GetText(1200));
    RBHTML->setText(GetText(4206));
    auto* Layout = new QVBoxLayout(this);
    for (QWidget* W : std::initializer_list<QWidget*>{LBRender, RBImage, RBHTML}) Layout->addWidget(W);
    FitHeight(this);
    // Both buttons share one handler that reads the state of RBImage and not which button was
    // clicked. A click on RBHTML finds RBImage unchecked and so stores ptro_html.
    for (TQuarvoRadioButton* Radio : {RBImage, RBHTML})
        OnClick(this, Radio, FInSetup, [this] {
            auto* Options = dynamic_cast<TQClass_QLTextRenderOptions*>(FPropQuarvo);
            if (!Options) return;
            Options->SetTextRenderType(RBImage->isChecked() ? TTextRenderType::ptro_image : TTextRenderType::ptro_html);
            PropertyChange(293);
        });
    FInSetup = false;
}

// The stored type is tested for ptro_html only, so any other value selects the image button.
void TQFRM_QLTextRenderOptions::SetupEdits() {
    if (const auto* Options = dynamic_cast<TQClass_QLTextRenderOptions*>(FPropQuarvo))
        InSetup(FInSetup, [&] {
            (Options->TextRenderType() == TTextRenderType::ptro_html ? RBHTML : RBImage)->setChecked(true);
        });
}

void TQFRM_QLTextRenderOptions::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { RBImage->setChecked(true); });
}

// ---- portal configuration

TQFRM_QLGraphicPortalConfig::TQFRM_QLGraphicPortalConfig(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), BTCheckPortal(NamedWidget<TQuarvoButton>(this, "BTCheckPortal")) {
    BTCheckPortal->setText(GetText(1562));
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(BTCheckPortal, 0, Qt::AlignLeft);
    FitHeight(this);
    FInSetup = false;
}

// A new page needs an entry in this list in addition to its QUARVO_FRAME_CLASS_IMPL line above.
void RegisterPortalLinkPages() {
    for (TQ3PropertyFrameClass Frame :
         {TQFRM_QLConditionLink_NameOnly::Class(), TQFRM_QLConditionLink_Simple::Class(), TQFRM_QLPortalLink::Class(),
          TQFRM_QLGetPortalData::Class(), TQFRM_QLTextRenderOptions::Class(), TQFRM_QLGraphicPortalConfig::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
