/*
 * Connects three property pages with their objects: the page margins and page continuation, the
 * switches of the column headings, and a conditional cell design. SetupEdits shows the object
 * under FInSetup, and the handlers store a value before they post it. Margins are shown in
 * millimetres but stored in tenths, converted on the way in and out. In the cell design the kind
 * of condition decides which controls are enabled, and the condition is edited in a macro dialog
 * that opens when the memo gets the focus.
 */
#include "pages/reports/TQFRM_ReportLayout.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportCols.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/reports/ReportSettingsPageSupport.h"
#include "platform/SysUtils.h"
#include "reports/TQClass_QReportHeader.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

using namespace dictionaryframes;
using namespace reportpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_ReportLayout)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QReportHeader)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QReportCellDesign)

namespace {

// Stored tenths of a millimetre of a margin edit (0 to 50 mm).
quint16 MarginTenths(const TQuarvoSpinEdit* AEdit) {
    // 12.3 mm becomes 123, and 60 mm becomes 600 and is cut to 500. The clamp works on the signed
    // number before the narrowing: -1 mm gives -10 and then 0, whereas a direct cast to quint16
    // would turn -10 into 65526.
    return quint16(std::clamp<qint32>(ScaledRound(AEdit->CheckedValue(), 10), 0, 500));
}

} // namespace

// ---- report layout ----

TQFRM_ReportLayout::TQFRM_ReportLayout(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBSPageCont(NamedWidget<TQuarvoCheckBox>(this, "CBSPageCont")),
      LBSPageCont(NamedWidget<TQuarvoLabel>(this, "LBSPageCont")), BV1(NamedWidget<TQuarvoBevel>(this, "BV1")),
      LBMargin(NamedWidget<TQuarvoLabel>(this, "LBMargin")), LB1(NamedWidget<TQuarvoLabel>(this, "LB1")),
      EDTop(NamedWidget<TQuarvoSpinEdit>(this, "EDTop")), LB2(NamedWidget<TQuarvoLabel>(this, "LB2")),
      EDBottom(NamedWidget<TQuarvoSpinEdit>(this, "EDBottom")), LB4(NamedWidget<TQuarvoLabel>(this, "LB4")),
      EDLeft(NamedWidget<TQuarvoSpinEdit>(this, "EDLeft")), LB3(NamedWidget<TQuarvoLabel>(this, "LB3")),
      EDRight(NamedWidget<TQuarvoSpinEdit>(this, "EDRight")) {
    LBSPageCont->setText(GetText(3528));
    LBSPageCont->setWordWrap(true);
    BV1->setFixedHeight(2);
    // The unit stands between the text and the colon, so the colon is part of the literal here.
    LBMargin->setText(GetText(1580) + QStringLiteral(" (mm):"));
    LB1->setText(GetText(1020) + QLatin1Char(':'));
    LB2->setText(GetText(1021) + QLatin1Char(':'));
    LB4->setText(GetText(1017) + QLatin1Char(':'));
    LB3->setText(GetText(1019) + QLatin1Char(':'));
    auto* grid = new QGridLayout;
    grid->addWidget(CBSPageCont, 0, 0, Qt::AlignTop);
    grid->addWidget(LBSPageCont, 0, 1, 1, 2);
    grid->addWidget(BV1, 1, 0, 1, 3);
    grid->addWidget(LBMargin, 2, 0, 1, 3);
    int row = 3;
    // Each label is paired with its edit, filling grid rows 3 to 6 in the order top, bottom, left,
    // right. LB4 belongs to the left margin and LB3 to the right one, so the pairs do not follow
    // the label numbers.
    for (const auto& [label, edit] : {std::pair{LB1, EDTop}, std::pair{LB2, EDBottom}, std::pair{LB4, EDLeft},
                                      std::pair{LB3, EDRight}}) {
        chartpages::SetupTenthsSpin(edit, 0, 50);
        grid->addWidget(label, row, 1);
        grid->addWidget(edit, row, 2);
        TQuarvoSpinEdit* const margin = edit;  // the clang in use captures no structured binding
        // The handler carries its own edit along, because MarginChange has to know which of the
        // four margins was changed.
        OnText(this, margin, FInSetup, [this, margin] { MarginChange(margin); });
        ++row;
    }
    grid->setColumnMinimumWidth(0, 20);
    grid->setColumnStretch(2, 1);
    PlaceOnPage(this, grid);

    OnClick(this, CBSPageCont, FInSetup, [this] {
        if (!Layout()) return;
        Layout()->SetSinglePageContinue(CBSPageCont->isChecked());
        // Page continuation posts 201, while a margin posts 202; keep the two apart when adding a
        // setting.
        PropertyChange(201);
    });
    // The wrapped caption is a separate label, and its click is passed to the box so that the
    // handler above does the storing.
    chartpages::OnLabelClick(this, LBSPageCont, FInSetup, [this] { CBSPageCont->click(); });
}

TQClass_ReportLayout* TQFRM_ReportLayout::Layout() const {
    return dynamic_cast<TQClass_ReportLayout*>(FPropQuarvo);
}

void TQFRM_ReportLayout::SetupEdits() {
    const TQClass_ReportLayout* layout = Layout();
    if (!layout) return;
    InSetup(FInSetup, [&] {
        CBSPageCont->setChecked(layout->SinglePageContinue());
        // The reverse of MarginTenths: a stored 123 appears as 12.3.
        chartpages::ShowTenths(EDTop, layout->TopMargin());
        chartpages::ShowTenths(EDBottom, layout->BottomMargin());
        chartpages::ShowTenths(EDLeft, layout->LeftMargin());
        chartpages::ShowTenths(EDRight, layout->RightMargin());
    });
}

void TQFRM_ReportLayout::MarginChange(const TQuarvoSpinEdit* AEdit) {
    TQClass_ReportLayout* layout = Layout();
    if (!layout) return;
    // only the changed edit's margin: the others keep what is stored, also beyond the edits' range
    const quint16 value = MarginTenths(AEdit);
    // SetMargins takes all four values at once, in the order left, top, right, bottom, which
    // differs from the order on the page. With 200, 150, 100 and 300 stored, typing 12.5 into
    // EDTop passes 200, 125, 100 and 300.
    layout->SetMargins(AEdit == EDLeft ? value : layout->LeftMargin(), AEdit == EDTop ? value : layout->TopMargin(),
                       AEdit == EDRight ? value : layout->RightMargin(),
                       AEdit == EDBottom ? value : layout->BottomMargin());
    PropertyChange(202);
}

void TQFRM_ReportLayout::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        // The 2 is in millimetres, as the edits show it, not in stored tenths. InSetup keeps
        // MarginChange from storing the sample in a layout.
        for (TQuarvoSpinEdit* edit : {EDTop, EDBottom, EDLeft, EDRight}) edit->SetValue(2);
    });
}

// ---- column headings ----

TQFRM_QReportHeader::TQFRM_QReportHeader(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBDraw(NamedWidget<TQuarvoCheckBox>(this, "CBDraw")),
      CBRepeat(NamedWidget<TQuarvoCheckBox>(this, "CBRepeat")),
      CBWithoutData(NamedWidget<TQuarvoCheckBox>(this, "CBWithoutData")),
      LBHint(NamedWidget<TQuarvoLabel>(this, "LBHint")) {
    CBDraw->setText(GetText(3591));
    CBRepeat->setText(GetText(3592));
    CBWithoutData->setText(GetText(4618));
    LBHint->setText(GetText(3595));
    LBHint->setWordWrap(true);
    auto* outer = new QVBoxLayout(this);
    // The element type is spelled out because check boxes and a label have no common type that the
    // compiler could deduce from the braces.
    for (QWidget* control : std::initializer_list<QWidget*>{CBDraw, CBRepeat, CBWithoutData, LBHint})
        outer->addWidget(control);
    outer->addStretch(1);
    FitHeight(this);

    // The three switches are stored independently: none of them changes or disables another, so a
    // repeated heading can stay ticked while drawing is off.
    OnClick(this, CBDraw, FInSetup, [this] {
        if (!Header()) return;
        Header()->SetDrawHeader(CBDraw->isChecked());
        PropertyChange(202);
    });
    OnClick(this, CBRepeat, FInSetup, [this] {
        if (!Header()) return;
        Header()->SetRepeatHeader(CBRepeat->isChecked());
        PropertyChange(202);
    });
    OnClick(this, CBWithoutData, FInSetup, [this] {
        if (!Header()) return;
        Header()->SetHeaderWithoutData(CBWithoutData->isChecked());
        PropertyChange(202);
    });
}

TQClass_QReportHeader* TQFRM_QReportHeader::Header() const {
    return dynamic_cast<TQClass_QReportHeader*>(FPropQuarvo);
}

void TQFRM_QReportHeader::SetupEdits() {
    const TQClass_QReportHeader* header = Header();
    if (!header) return;
    InSetup(FInSetup, [&] {
        CBDraw->setChecked(header->DrawHeader());
        CBRepeat->setChecked(header->RepeatHeader());
        CBWithoutData->setChecked(header->HeaderWithoutData());
    });
}

void TQFRM_QReportHeader::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // The sample ticks drawing and repeating only; CBWithoutData keeps the state it had.
    InSetup(FInSetup, [&] {
        CBDraw->setChecked(true);
        CBRepeat->setChecked(true);
    });
}

// ---- conditional cell design ----

TQFRM_QReportCellDesign::TQFRM_QReportCellDesign(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBName(NamedWidget<TQuarvoLabel>(this, "LBName")),
      EDName(NamedWidget<TQuarvoEdit>(this, "EDName")), BV1(NamedWidget<TQuarvoBevel>(this, "BV1")),
      LBCondition(NamedWidget<TQuarvoLabel>(this, "LBCondition")),
      RBConditionRecord(NamedWidget<TQuarvoRadioButton>(this, "RBConditionRecord")),
      RBCondResult(NamedWidget<TQuarvoRadioButton>(this, "RBCondResult")),
      RBCondConf(NamedWidget<TQuarvoRadioButton>(this, "RBCondConf")),
      TextMemo(NamedWidget<TQuarvoMemo>(this, "TextMemo")),
      GBCellFormat(NamedWidget<TQuarvoGroupBox>(this, "GBCellFormat")),
      RBNum(NamedWidget<TQuarvoRadioButton>(GBCellFormat, "RBNum")),
      RBAlpha(NamedWidget<TQuarvoRadioButton>(GBCellFormat, "RBAlpha")),
      RBDate(NamedWidget<TQuarvoRadioButton>(GBCellFormat, "RBDate")),
      RBTimeStamp(NamedWidget<TQuarvoRadioButton>(GBCellFormat, "RBTimeStamp")) {
    LBName->setText(GetTextColon(2051));
    BV1->setFixedHeight(2);
    LBCondition->setText(GetTextColon(1948));
    RBConditionRecord->setText(GetText(3440));
    RBCondResult->setText(GetText(3441));
    RBCondConf->setText(GetText(4338));
    TextMemo->setFixedHeight(60);
    GBCellFormat->setTitle(GetText(3443));
    RBNum->setText(GetText(3444));
    RBAlpha->setText(GetText(3445));
    RBDate->setText(GetText(3446));
    RBTimeStamp->setText(GetText(8163));
    auto* name = new QHBoxLayout;
    name->addWidget(LBName);
    name->addWidget(EDName, 1);
    // The format buttons are children of the group box and the condition buttons children of the
    // page. Qt makes radio buttons exclusive among siblings, so one format and one condition can
    // be checked side by side.
    auto* format = new QGridLayout(GBCellFormat);
    format->addWidget(RBNum, 0, 0);
    format->addWidget(RBAlpha, 0, 1);
    format->addWidget(RBDate, 1, 0);
    format->addWidget(RBTimeStamp, 1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(name);
    outer->addWidget(BV1);
    for (QWidget* control : std::initializer_list<QWidget*>{LBCondition, RBConditionRecord, RBCondResult, RBCondConf,
                                                            TextMemo, GBCellFormat})
        outer->addWidget(control);
    outer->addStretch(1);
    FitHeight(this);

    OnText(this, EDName, FInSetup, [this] {
        if (!Design()) return;
        // Trailing blanks are dropped from the stored name only; the edit keeps what was typed.
        Design()->SetCellDesignName(TrimRight(EDName->text()));
        RefreshClassName();
        PropertyChange(293);
    });
    for (TQuarvoRadioButton* button : {RBConditionRecord, RBCondResult, RBCondConf})
        OnClick(this, button, FInSetup, [this] { RBCondClick(); });
    for (TQuarvoRadioButton* button : {RBNum, RBAlpha, RBDate, RBTimeStamp})
        OnClick(this, button, FInSetup, [this] { RBFormatClick(); });
    // The memo has no handler for typed text: entering it opens the macro dialog, and that is the
    // way a condition gets into the object.
    OnFocusEnter(this, TextMemo, FInSetup, [this] { TextMemoEnter(); });
}

TQClass_QReportCellDesign* TQFRM_QReportCellDesign::Design() const {
    return dynamic_cast<TQClass_QReportCellDesign*>(FPropQuarvo);
}

void TQFRM_QReportCellDesign::SetupEdits() {
    const TQClass_QReportCellDesign* design = Design();
    if (!design) return;
    InSetup(FInSetup, [&] {
        EDName->setText(design->CellDesignName());
        switch (design->CellConditionType()) {
        case Tcdtype::tcd_recordcondition:
            RBConditionRecord->setChecked(true);
            break;
        case Tcdtype::tcd_resultcondition:
            RBCondResult->setChecked(true);
            break;
        // Any kind other than record or result condition is shown as the confidence condition, the
        // same fallback RBCondClick uses.
        default:
            RBCondConf->setChecked(true);
            break;
        }
        TextMemo->setPlainText(design->Condition());
        switch (design->CellTextFormat()) {
        case 0:
            RBAlpha->setChecked(true);
            break;
        case 4:
            RBDate->setChecked(true);
            break;
        case 8:
            RBTimeStamp->setChecked(true);
            break;
        // A format other than 0, 4 and 8 is shown as a number. A stored 3, say, stays 3 until a
        // format button is clicked; clicking RBNum then writes 2.
        default:
            RBNum->setChecked(true);
            break;
        }
        // Has to follow the choice of the condition button, whose state it reads.
        RefreshEnabled();
    });
}

// A record condition enables the memo alone, a result condition the memo and the cell format, a
// confidence condition neither. Disabled controls keep their contents.
void TQFRM_QReportCellDesign::RefreshEnabled() {
    const bool result = RBCondResult->isChecked();
    GBCellFormat->setEnabled(result);
    // The buttons are switched one by one as well as through their box, because help mode disables
    // them singly, and in Qt enabling a parent does not enable a child that was disabled itself.
    for (TQuarvoRadioButton* button : {RBNum, RBAlpha, RBDate, RBTimeStamp}) button->setEnabled(result);
    TextMemo->setEnabled(!RBCondConf->isChecked());
}

void TQFRM_QReportCellDesign::RBCondClick() {
    TQClass_QReportCellDesign* design = Design();
    if (!design) return;
    // Only the kind is replaced; the condition text and the cell format remain stored, so
    // returning to the former kind brings them back into use.
    design->SetCellConditionType(RBConditionRecord->isChecked() ? Tcdtype::tcd_recordcondition
                                 : RBCondResult->isChecked()    ? Tcdtype::tcd_resultcondition
                                                                : Tcdtype::tcd_ConfidenceCondition);
    RefreshEnabled();
    PropertyChange(203);
}

void TQFRM_QReportCellDesign::TextMemoEnter() {
    if (TQClass_QReportCellDesign* design = Design()) {
        // The dialog works on a copy. If it is cancelled, neither the memo nor the object changes
        // and nothing is posted.
        QString condition = design->Condition();
        const QString caption = GetText(1948) + QStringLiteral(": ") + design->GetUserClassName();
        if (ExecuteMacroDialog(design, 3, caption, TEditMacroType::tedmt_formel, condition, GetCenterPos())) {
            // Trimmed before both uses, so the memo shows exactly the text handed to the object.
            condition = Trim(condition);
            InSetup(FInSetup, [&] { TextMemo->setPlainText(condition); });
            design->SetCondition(condition);
            PropertyChange(203);
        }
    }
    // The focus leaves the memo after acceptance, after cancelling and also without an object. If
    // it stayed, another click into the memo would bring no new focus event and the dialog would
    // not open again.
    SetFocusToTreeView();
}

void TQFRM_QReportCellDesign::RBFormatClick() {
    TQClass_QReportCellDesign* design = Design();
    if (!design) return;
    // Number gives 2, alphanumeric 0, time stamp 8, and the date gets 4 as the remaining case.
    // These values must agree with the switch in SetupEdits, where 2 falls under the default.
    design->SetCellTextFormat(RBNum->isChecked() ? 2 : RBAlpha->isChecked() ? 0 : RBTimeStamp->isChecked() ? 8 : 4);
    PropertyChange(203);
}

void TQFRM_QReportCellDesign::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        EDName->setText(GetText(2520) + QStringLiteral(">100m"));
        RBConditionRecord->setChecked(true);
        TextMemo->setPlainText(QStringLiteral("$ZCOORDE$>100"));
        // RefreshEnabled is not called here, so the format buttons are disabled directly to suit
        // the record condition of the sample. The next SetupEdits with a design sets them again
        // from its own condition.
        for (TQuarvoRadioButton* button : {RBNum, RBAlpha, RBDate, RBTimeStamp}) button->setEnabled(false);
    });
}

} // namespace quarvo
