/*
 * Edits the parameters of a report column on two property pages: one for name, visibility, size,
 * alignment and content type, the other for the handling of empty columns, repeated entries and
 * separating lines. SetupEdits copies the stored values into the controls under FInSetup, and the
 * handlers write single changes back and report them with PropertyChange. The first page also
 * adapts its groups and its height to picture columns. The second keeps mutually exclusive options
 * apart through RefreshStates and lets the user pick another column in a dialog, whose number it
 * checks against the column list.
 */
#include "pages/reports/TQFRM_ReportColParams.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "elements/TQClass_ReportCols.h"
#include "pages/logs/LogPageSupport.h"
#include "pages/reports/ReportPageSupport.h"
#include "pages/reports/TDlg_SelectReportCol.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

using namespace dictionaryframes;
using namespace reportpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_ReportColParams)
QUARVO_FRAME_CLASS_IMPL(TQFRM_ReportColContentOptions)

namespace {

// The image of a column number that cannot be used.
constexpr int RefusedImage = 420;

// A length edit's checked value in stored tenths, held inside 16 unsigned bits.
quint16 StoredTenths(const TQuarvoSpinEdit* AEdit) {
    // An entry of 12.3 is stored as 123. The value is clamped before the cast because a conversion
    // to 16 unsigned bits wraps around: 65546 would otherwise turn into 10.
    return quint16(std::clamp<qint32>(ScaledRound(AEdit->CheckedValue(), 10), 0, 0xFFFF));
}

// The layout is created on APanel and thereby belongs to it. The stretch at the end keeps the
// buttons together at the start of the row.
QHBoxLayout* ButtonRow(TQuarvoPanel* APanel, std::initializer_list<QWidget*> AButtons) {
    auto* row = new QHBoxLayout(APanel);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* button : AButtons) row->addWidget(button);
    row->addStretch(1);
    return row;
}

// The height the vertical layout of APage gives the shown groups, as they stand one below the other.
int StackedHeight(QWidget* APage, std::initializer_list<QWidget*> AGroups) {
    // APage must already have its layout, since margin and spacing are read from it. With a top
    // margin of 9, a spacing of 6 and shown groups of 50, 40 and 60 the result is 9 + 150 + 2 * 6
    // = 171.
    const QLayout* layout = APage->layout();
    int height = layout->contentsMargins().top();
    int shown = 0;
    // isHidden is asked because isVisible would be false for each group as long as the page itself
    // is not on screen.
    for (QWidget* group : AGroups)
        if (!group->isHidden()) {
            height += group->sizeHint().height();
            ++shown;
        }
    // Spacing lies only between groups, hence one less than their number; the std::max keeps the
    // result from shrinking by one spacing when no group is shown.
    return height + std::max(0, shown - 1) * layout->spacing();
}

} // namespace

// ---- parameters ----

TQFRM_ReportColParams::TQFRM_ReportColParams(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), GBName(NamedWidget<TQuarvoGroupBox>(this, "GBName")),
      EDName(NamedWidget<TQuarvoEdit>(GBName, "EDName")), GBVis(NamedWidget<TQuarvoGroupBox>(this, "GBVis")),
      CBVisible(NamedWidget<TQuarvoCheckBox>(GBVis, "CBVisible")), GBSize(NamedWidget<TQuarvoGroupBox>(this, "GBSize")),
      LBWidth(NamedWidget<TQuarvoLabel>(GBSize, "LBWidth")), EDWidth(NamedWidget<TQuarvoSpinEdit>(GBSize, "EDWidth")),
      LBHeight(NamedWidget<TQuarvoLabel>(GBSize, "LBHeight")),
      RBAutoHeight(NamedWidget<TQuarvoRadioButton>(GBSize, "RBAutoHeight")),
      RBMinHeight(NamedWidget<TQuarvoRadioButton>(GBSize, "RBMinHeight")),
      EDMinHeight(NamedWidget<TQuarvoSpinEdit>(GBSize, "EDMinHeight")),
      GBAlign(NamedWidget<TQuarvoGroupBox>(this, "GBAlign")), PNH(NamedWidget<TQuarvoPanel>(GBAlign, "PNH")),
      RB1(NamedWidget<TQuarvoRadioButton>(PNH, "RB1")), RB2(NamedWidget<TQuarvoRadioButton>(PNH, "RB2")),
      RB3(NamedWidget<TQuarvoRadioButton>(PNH, "RB3")), PNV(NamedWidget<TQuarvoPanel>(GBAlign, "PNV")),
      RB4(NamedWidget<TQuarvoRadioButton>(PNV, "RB4")), RB5(NamedWidget<TQuarvoRadioButton>(PNV, "RB5")),
      RB6(NamedWidget<TQuarvoRadioButton>(PNV, "RB6")), GBFormat(NamedWidget<TQuarvoGroupBox>(this, "GBFormat")),
      RBNum(NamedWidget<TQuarvoRadioButton>(GBFormat, "RBNum")),
      RBAlpha(NamedWidget<TQuarvoRadioButton>(GBFormat, "RBAlpha")),
      RBDate(NamedWidget<TQuarvoRadioButton>(GBFormat, "RBDate")),
      RBTimeStamp(NamedWidget<TQuarvoRadioButton>(GBFormat, "RBTimeStamp")) {
    GBName->setTitle(GetText(2051) + QStringLiteral(" (") + GetText(3594) + QStringLiteral("):"));
    GBVis->setTitle(GetText(8699));
    CBVisible->setText(GetText(5938));
    GBSize->setTitle(GetText(1050) + QStringLiteral(" / ") + GetText(1051));
    LBWidth->setText(GetTextColon(1578));
    LBHeight->setText(GetTextColon(6002));
    RBAutoHeight->setText(GetText(1038));
    RBMinHeight->setText(GetText(6003));
    for (TQuarvoSpinEdit* edit : {EDWidth, EDMinHeight}) chartpages::SetupTenthsSpin(edit, 1.0, 500.0);
    GBAlign->setTitle(GetText(1818));
    RB1->setText(GetText(1017));
    RB2->setText(GetText(1018));
    RB3->setText(GetText(1019));
    RB4->setText(GetText(1020));
    RB5->setText(GetText(1018));
    RB6->setText(GetText(1021));
    GBFormat->setTitle(GetText(3443) + QStringLiteral(" (") + GetText(3611) + QStringLiteral("):"));
    RBNum->setText(GetText(3444));
    RBAlpha->setText(GetText(3445));
    RBDate->setText(GetText(3446));
    RBTimeStamp->setText(GetText(8163));

    (new QVBoxLayout(GBName))->addWidget(EDName);
    (new QVBoxLayout(GBVis))->addWidget(CBVisible);
    auto* size = new QGridLayout(GBSize);
    size->addWidget(LBWidth, 0, 0);
    size->addWidget(EDWidth, 0, 1);
    size->addWidget(MillimetreLabel(GBSize), 0, 2);
    size->addWidget(LBHeight, 1, 0);
    size->addWidget(RBAutoHeight, 1, 1, 1, 2);
    size->addWidget(RBMinHeight, 2, 0, Qt::AlignRight);
    size->addWidget(EDMinHeight, 2, 1);
    size->addWidget(MillimetreLabel(GBSize), 2, 2);
    size->setColumnStretch(3, 1);
    // Qt makes radio buttons exclusive among siblings of one parent. The two panels therefore keep
    // the horizontal and the vertical choice independent; with a common parent, picking RB4 would
    // uncheck RB1.
    ButtonRow(PNH, {RB1, RB2, RB3});
    ButtonRow(PNV, {RB4, RB5, RB6});
    auto* align = new QVBoxLayout(GBAlign);
    align->addWidget(PNH);
    align->addWidget(PNV);
    auto* format = new QGridLayout(GBFormat);
    format->addWidget(RBNum, 0, 0);
    format->addWidget(RBAlpha, 0, 1);
    format->addWidget(RBDate, 1, 0);
    format->addWidget(RBTimeStamp, 1, 1);
    auto* outer = new QVBoxLayout(this);
    for (QWidget* group : std::initializer_list<QWidget*>{GBName, GBVis, GBSize, GBAlign, GBFormat})
        outer->addWidget(group);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);

    OnText(this, EDName, FInSetup, [this] { EDNameChange(); });
    OnClick(this, CBVisible, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetVisible(CBVisible->isChecked());
        PropertyChange(203);
    });
    OnText(this, EDWidth, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetColumnWidth(StoredTenths(EDWidth));
        // The change code is asked for after the new width is stored, so it is determined from
        // parameters that already hold it.
        PropertyChange(WidthChangeCode(Params()));
    });
    OnText(this, EDMinHeight, FInSetup, [this] {
        if (!Params()) return;
        Params()->SetMinRowHeight(StoredTenths(EDMinHeight));
        PropertyChange(202);
    });
    // A click on either button stores the state of RBAutoHeight, and the minimum height can be
    // edited only while that one is unchecked.
    for (TQuarvoRadioButton* button : {RBAutoHeight, RBMinHeight})
        OnClick(this, button, FInSetup, [this] {
            if (!Params()) return;
            Params()->SetAutoRowHeight(RBAutoHeight->isChecked());
            EDMinHeight->setEnabled(!RBAutoHeight->isChecked());
            PropertyChange(202);
        });
    // The counter is read while the handlers are being connected, not on the click: each lambda
    // keeps its own copy, 0 for RB1, 1 for RB2 and 2 for RB3. The order in the list thus defines
    // the stored alignment value and must match the one in SetupEdits.
    quint8 value = 0;
    for (TQuarvoRadioButton* button : {RB1, RB2, RB3})
        OnClick(this, button, FInSetup, [this, v = value++] {
            if (!Params()) return;
            Params()->SetHorAlign(v);
            PropertyChange(201);
        });
    // The count starts again, so RB4 to RB6 also stand for 0 to 2.
    value = 0;
    for (TQuarvoRadioButton* button : {RB4, RB5, RB6})
        OnClick(this, button, FInSetup, [this, v = value++] {
            if (!Params()) return;
            Params()->SetVerAlign(v);
            PropertyChange(201);
        });
    for (TQuarvoRadioButton* button : {RBNum, RBAlpha, RBDate, RBTimeStamp})
        OnClick(this, button, FInSetup, [this, button] { RBFormatClick(button); });
}

// Gives null when the current property is no column parameters object; the handlers test this
// before they write.
TQClass_ReportColParams* TQFRM_ReportColParams::Params() const {
    return dynamic_cast<TQClass_ReportColParams*>(FPropQuarvo);
}

bool TQFRM_ReportColParams::IsPictureColumn() const {
    return Params() && Params()->ReportColumnType() == TReportColumnType::rpcolt_Picture;
}

void TQFRM_ReportColParams::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    // The base class has to take over the property first, because IsPictureColumn looks at
    // FPropQuarvo. The height comes last, as it depends on which groups and panels are shown.
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const bool picture = IsPictureColumn();
    GBFormat->setVisible(!picture);
    PNH->setVisible(!picture);
    GBAlign->setTitle(GetText(picture ? 5377 : 1818));
    AdjustFrameHandlerHeight();
}

void TQFRM_ReportColParams::AdjustFrameHandlerHeight() {
    // a picture column ends 10 pixels below its alignment group, a text column with its content type
    const int height = IsPictureColumn() ? StackedHeight(this, {GBName, GBVis, GBSize, GBAlign}) + 10
                                         : StackedHeight(this, {GBName, GBVis, GBSize, GBAlign, GBFormat});
    // The page gets its own height before the base class is called, so that the handler is
    // adjusted to the new size and not to that of the column shown before.
    setMinimumHeight(height);
    resize(width(), height);
    inherited::AdjustFrameHandlerHeight();
}

void TQFRM_ReportColParams::SetupEdits() {
    const TQClass_ReportColParams* params = Params();
    if (!params) return;
    InSetup(FInSetup, [&] {
        EDName->setText(params->ColumnName());
        CBVisible->setChecked(params->Visible());
        chartpages::ShowTenths(EDWidth, params->ColumnWidth());
        chartpages::ShowTenths(EDMinHeight, params->MinRowHeight());
        // Both buttons are set explicitly. Checking one unchecks the other through exclusivity, so
        // the pair is right whatever was shown before.
        RBAutoHeight->setChecked(params->AutoRowHeight());
        RBMinHeight->setChecked(!params->AutoRowHeight());
        EDMinHeight->setEnabled(!params->AutoRowHeight());
        // Checks the button whose position equals AValue: with 1 only the second one is checked,
        // with 3 or more none of the three. Exclusivity is switched off for each button because Qt
        // would refuse to uncheck the checked one of an exclusive group.
        const auto check = [](std::initializer_list<TQuarvoRadioButton*> AButtons, int AValue) {
            int value = 0;
            for (TQuarvoRadioButton* button : AButtons) {
                // a group without a checked button: exclusivity would keep the last one
                button->setAutoExclusive(false);
                button->setChecked(value++ == AValue);
                button->setAutoExclusive(true);
            }
        };
        check({RB1, RB2, RB3}, params->HorAlign());
        check({RB4, RB5, RB6}, params->VerAlign());
        // Counterpart of RBFormatClick. A value other than 0, 4 and 8 is shown as RBNum, for
        // example the 2 written there; filling the page leaves the stored value as it is, and only
        // a click on a format button replaces it.
        switch (params->CellTextFormat()) {
        case 0:
            RBAlpha->setChecked(true);
            break;
        case 4:
            RBDate->setChecked(true);
            break;
        case 8:
            RBTimeStamp->setChecked(true);
            break;
        default:
            RBNum->setChecked(true);
            break;
        }
    });
}

void TQFRM_ReportColParams::EDNameChange() {
    TQClass_ReportColParams* params = Params();
    if (!params) return;
    // Trailing blanks are dropped from the stored name only; the edit keeps them, so a user can go
    // on typing after a space.
    params->SetColumnName(TrimRight(EDName->text()));
    // The tree node is refreshed after the name is stored, otherwise it would be rebuilt from the
    // old one. Parameters that lie in no column have no node to refresh.
    if (auto* column = chartpages::EnclosingOf<TQClass_ReportCol>(params)) column->TreeViewUI_RefreshNodeName();
    PropertyChange(293);
}

void TQFRM_ReportColParams::RBFormatClick(TQuarvoRadioButton* AButton) {
    TQClass_ReportColParams* params = Params();
    if (!params) return;
    // The date button is the remaining case and gives 4. The values must stay in step with the
    // switch in SetupEdits.
    params->SetCellTextFormat(AButton == RBNum ? 2 : AButton == RBAlpha ? 0 : AButton == RBTimeStamp ? 8 : 4);
    PropertyChange(201);
}

void TQFRM_ReportColParams::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Fills the page with sample values without needing any parameters. Running under FInSetup
    // keeps the handlers from writing the samples into a column that happens to be set. Leaving
    // the mode does not restore the controls; the next SetupEdits does.
    InSetup(FInSetup, [&] {
        EDWidth->SetValue(40);
        EDMinHeight->SetValue(10);
        for (TQuarvoRadioButton* button : {RBAutoHeight, RB1, RB4, RBAlpha}) button->setChecked(true);
        EDName->setText(GetText(1360));
    });
}

// ---- content options ----

TQFRM_ReportColContentOptions::TQFRM_ReportColContentOptions(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), GBVis(NamedWidget<TQuarvoGroupBox>(this, "GBVis")),
      cbx_RemoveEmpty(NamedWidget<TQuarvoCheckBox>(GBVis, "cbx_RemoveEmpty")),
      lbl_RemoveContent(NamedWidget<TQuarvoLabel>(GBVis, "lbl_RemoveContent")),
      tbx_RemoveEmptyString(NamedWidget<TQuarvoEdit>(GBVis, "tbx_RemoveEmptyString")),
      grp_Cells(NamedWidget<TQuarvoGroupBox>(this, "grp_Cells")),
      CBRemove(NamedWidget<TQuarvoCheckBox>(grp_Cells, "CBRemove")),
      LBRemove(NamedWidget<TQuarvoLabel>(grp_Cells, "LBRemove")),
      CBRemLine(NamedWidget<TQuarvoCheckBox>(grp_Cells, "CBRemLine")),
      cbx_UseLineFromOtherColumn(NamedWidget<TQuarvoCheckBox>(grp_Cells, "cbx_UseLineFromOtherColumn")),
      tbx_LineFromOtherColumn(NamedWidget<TQuarvoEdit>(grp_Cells, "tbx_LineFromOtherColumn")),
      cbx_RemBetweenLines(NamedWidget<TQuarvoCheckBox>(grp_Cells, "cbx_RemBetweenLines")),
      GBCalc(NamedWidget<TQuarvoGroupBox>(this, "GBCalc")),
      CBUseInFooter(NamedWidget<TQuarvoCheckBox>(GBCalc, "CBUseInFooter")) {
    GBVis->setTitle(GetText(7612));
    cbx_RemoveEmpty->setText(GetText(5318));
    lbl_RemoveContent->setText(GetText(5596));
    grp_Cells->setTitle(GetText(10485));
    LBRemove->setText(GetText(2875));
    LBRemove->setWordWrap(true);
    CBRemLine->setText(GetText(1557));
    cbx_UseLineFromOtherColumn->setText(GetText(10486));
    cbx_RemBetweenLines->setText(GetText(10487));
    GBCalc->setTitle(GetText(4523));
    CBUseInFooter->setText(GetText(4165));
    tbx_LineFromOtherColumn->setMaximumWidth(60);
    // The edit calls back whenever its validation image is due, and the result is passed out
    // through the two reference parameters.
    tbx_LineFromOtherColumn->Notify()->SetOnRefreshValidationImage(
        [this](QWidget*, const QString& AText, int& AImageIndex, QString& AHintMessage) {
            OnValidationLineFromOtherColumn(AText, AImageIndex, AHintMessage);
        });

    auto* visibility = new QGridLayout(GBVis);
    visibility->addWidget(cbx_RemoveEmpty, 0, 0, 1, 2);
    visibility->addWidget(lbl_RemoveContent, 1, 0);
    visibility->addWidget(tbx_RemoveEmptyString, 1, 1);
    visibility->setColumnStretch(1, 1);
    auto* cells = new QGridLayout(grp_Cells);
    cells->addWidget(CBRemove, 0, 0, Qt::AlignTop);
    cells->addWidget(LBRemove, 0, 1, 1, 2);
    cells->addWidget(CBRemLine, 1, 1, 1, 2);
    cells->addWidget(cbx_UseLineFromOtherColumn, 2, 0, 1, 3);
    cells->addWidget(tbx_LineFromOtherColumn, 3, 1);
    cells->addWidget(cbx_RemBetweenLines, 4, 1, 1, 2);
    cells->setColumnStretch(2, 1);
    (new QVBoxLayout(GBCalc))->addWidget(CBUseInFooter);
    auto* outer = new QVBoxLayout(this);
    for (QWidget* group : std::initializer_list<QWidget*>{GBVis, grp_Cells, GBCalc}) outer->addWidget(group);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);

    // Common path of the option handlers: nothing happens without parameters, then the value is
    // stored, dependent controls are updated if asked, and the change is reported last. The
    // handlers capture this helper by value, because the local variable is gone once the
    // constructor returns.
    const auto write = [this](const std::function<void(TQClass_ReportColParams&)>& AWrite, bool ARefresh) {
        if (!ReportColParams) return;
        AWrite(*ReportColParams);
        if (ARefresh) RefreshStates();
        PropertyChange(203);
    };
    OnClick(this, cbx_RemoveEmpty, FInSetup, [this, write] {
        // Passes true because this box controls whether the replacement text and its label are
        // enabled; boxes that no other control depends on pass false.
        write([this](TQClass_ReportColParams& P) { P.SetRemoveEmptyColumn(cbx_RemoveEmpty->isChecked()); }, true);
    });
    OnClick(this, CBRemove, FInSetup, [this, write] {
        write([this](TQClass_ReportColParams& P) { P.SetRemoveDuplicateEntrys(CBRemove->isChecked()); }, true);
    });
    chartpages::OnLabelClick(this, LBRemove, FInSetup, [this] {
        // The label acts as the caption of the box. click() toggles it and emits clicked, so the
        // value is stored by the handler of CBRemove and not a second time here.
        if (CBRemove->isEnabled()) CBRemove->click();
    });
    OnClick(this, cbx_UseLineFromOtherColumn, FInSetup, [this, write] {
        write([this](
                  TQClass_ReportColParams& P) { P.SetUseLineFromOtherColumn(cbx_UseLineFromOtherColumn->isChecked()); },
              true);
        // the image follows whether the number is checked at all
        tbx_LineFromOtherColumn->Notify()->DoChange(tbx_LineFromOtherColumn->text());
    });
    OnText(this, tbx_RemoveEmptyString, FInSetup, [this, write] {
        write([this](TQClass_ReportColParams& P) { P.SetRemoveEmptyColumnString(tbx_RemoveEmptyString->text()); },
              false);
    });
    OnClick(this, CBRemLine, FInSetup, [this, write] {
        write([this](TQClass_ReportColParams& P) { P.SetRemoveDuplicateHorLines(CBRemLine->isChecked()); }, false);
    });
    OnClick(this, cbx_RemBetweenLines, FInSetup, [this, write] {
        write([this](TQClass_ReportColParams& P) { P.SetRemoveBetweenLines(cbx_RemBetweenLines->isChecked()); }, false);
    });
    OnClick(this, CBUseInFooter, FInSetup, [this, write] {
        write([this](TQClass_ReportColParams& P) { P.SetUseInFooter(CBUseInFooter->isChecked()); }, false);
    });
    // Entering the edit opens the column dialog at once, so the number is chosen from a list
    // instead of being typed.
    OnFocusEnter(this, tbx_LineFromOtherColumn, FInSetup, [this] { tbx_LineFromOtherColumnEnter(); });
}

void TQFRM_ReportColContentOptions::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Found once per property and kept, unlike Params() on the other page. It is null when no
    // column parameters enclose AProperty, and the page then changes nothing.
    ReportColParams = chartpages::EnclosingOf<TQClass_ReportColParams>(AProperty);
}

// Climbs from the parameters to their column and from there to the column list. Both outputs are
// overwritten even on failure, so they may be used only after true.
bool TQFRM_ReportColContentOptions::FindColumn(TQClass_ReportCols*& ACols, TQClass_ReportCol*& AColumn) const {
    AColumn = chartpages::EnclosingOf<TQClass_ReportCol>(ReportColParams);
    ACols = chartpages::EnclosingOf<TQClass_ReportCols>(AColumn);
    return ACols && AColumn;
}

void TQFRM_ReportColContentOptions::SetupEdits() {
    const TQClass_ReportColParams* params = ReportColParams;
    if (!params) return;
    InSetup(FInSetup, [&] {
        cbx_RemoveEmpty->setChecked(params->RemoveEmptyColumn());
        tbx_RemoveEmptyString->setText(params->RemoveEmptyColumnString());
        CBRemove->setChecked(params->RemoveDuplicateEntrys());
        CBRemLine->setChecked(params->RemoveDuplicateHorLines());
        cbx_UseLineFromOtherColumn->setChecked(params->UseLineFromOtherColumn());
        ShowLineFromOtherColumn();
        cbx_RemBetweenLines->setChecked(params->RemoveBetweenLines());
        CBUseInFooter->setChecked(params->UseInFooter());
        // Has to come last: the enabled states are worked out from the check boxes, not from the
        // stored parameters.
        RefreshStates();
    });
}

void TQFRM_ReportColContentOptions::ShowLineFromOtherColumn() {
    // Stored indexes start at 0, shown numbers at 1: a stored 2 appears as 3. ReportColParams is
    // not tested here, so callers must have done that.
    tbx_LineFromOtherColumn->setText(QString::number(int(ReportColParams->LineFromOtherColumn()) + 1));
}

// Removing repeated entries and taking lines from another column exclude each other: checking
// CBRemove enables CBRemLine and disables cbx_UseLineFromOtherColumn until CBRemove is unchecked
// again, and the reverse choice disables CBRemove with its label. Each dependent control follows
// the check box it belongs to.
void TQFRM_ReportColContentOptions::RefreshStates() {
    tbx_RemoveEmptyString->setEnabled(cbx_RemoveEmpty->isChecked());
    lbl_RemoveContent->setEnabled(cbx_RemoveEmpty->isChecked());
    CBRemLine->setEnabled(CBRemove->isChecked());
    CBRemove->setEnabled(!cbx_UseLineFromOtherColumn->isChecked());
    LBRemove->setEnabled(!cbx_UseLineFromOtherColumn->isChecked());
    cbx_UseLineFromOtherColumn->setEnabled(!CBRemove->isChecked());
    tbx_LineFromOtherColumn->setEnabled(cbx_UseLineFromOtherColumn->isChecked());
    cbx_RemBetweenLines->setEnabled(cbx_UseLineFromOtherColumn->isChecked());
}

void TQFRM_ReportColContentOptions::tbx_LineFromOtherColumnEnter() {
    TQClass_ReportCols* cols = nullptr;
    TQClass_ReportCol* column = nullptr;
    if (ReportColParams && FindColumn(cols, column)) {
        TQClass_ReportCol* chosen = nullptr;
        // The dialog can end with OK and still deliver no column, hence the second test; the
        // stored index then stays as it was.
        if (ExecuteSelectReportColDialog(10486, cols, column, chosen) && chosen) {
            // The index is taken from the same list the dialog showed, and it is stored counting
            // from 0.
            ReportColParams->SetLineFromOtherColumn(quint16(cols->IndexOf(chosen)));
            InSetup(FInSetup, [&] { ShowLineFromOtherColumn(); });
            PropertyChange(203);
        }
    }
    // Runs on each path, after a cancel too. The focus leaves the edit, so entering it again can
    // open the dialog again.
    SetFocusToTreeView();
}

void TQFRM_ReportColContentOptions::OnValidationLineFromOtherColumn(const QString& AText, int& AImageIndex,
                                                                    QString& AHintMessage) const {
    // Both outputs are reset first, so the early return below leaves neither an image nor a hint
    // from an earlier check.
    AImageIndex = -1;
    AHintMessage.clear();
    TQClass_ReportCols* cols = nullptr;
    TQClass_ReportCol* column = nullptr;
    // The number matters only while the option is on; with the option off even an unusable one is
    // not marked.
    if (!ReportColParams || !FindColumn(cols, column) || !ReportColParams->UseLineFromOtherColumn()) return;
    bool number = false;
    // Blanks around the number are accepted. An empty text or one such as "3a" fails to convert
    // and is refused below.
    const int index = Trim(AText).toInt(&number);
    if (!number) {
        // no column has that number
        AImageIndex = RefusedImage;
        AHintMessage = GetText(1339);
        return;
    }
    // The shown number is turned back into an index, so 3 is tested as 2. Whether that column may
    // be used is decided by the list, which also fills in image and hint.
    cols->CanUseLineFromOtherColumn(*column, index - 1, AImageIndex, AHintMessage);
}

} // namespace quarvo
