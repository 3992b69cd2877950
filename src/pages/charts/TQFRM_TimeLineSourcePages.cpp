/*
 * Connects two pages to the sources of calculated time lines: one edits a single source link, the
 * other a generator that combines sources by a formula. Each page has a SetupEdits that copies the
 * object into the controls under FInSetup and then calls RefreshControls, which derives
 * visibility, enabled state or the formula text from what was filled. The handlers look the object
 * up at the moment of the edit, write to it and mostly post 203. The enum values travel as item
 * values of the text tables, so list positions carry no meaning. On the generator page a
 * regression is chosen first and taken over by the button, after which the whole page is filled
 * again.
 */
#include "pages/charts/TQFRM_TimeLineSourcePages.h"

#include "base/Q3_TC.h"
#include "base/QuarvoTexts.h"
#include "charts/timelines/TQClass_QDTimeLineGenerator.h"
#include "charts/timelines/TQClass_TimeLineSourceLink.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/charts/ChartOptionPageSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoTextTableItems.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_TimeLineSourceLink)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QDTimeLineGenerator)

namespace {

// Shared by the three unit lists of the link page and handed out by TimeRangeTextItems, so a new
// entry appears in each of these places.
constexpr TTextTableItem TimeUnits[] = {{int(TTimeRange::tiaxrt_minutes), 3401},
                                        {int(TTimeRange::tiaxrt_hours), 3389},
                                        {int(TTimeRange::tiaxrt_days), 3390},
                                        {int(TTimeRange::tiaxrt_months), 3391},
                                        {int(TTimeRange::tiaxrt_years), 3392}};
constexpr TTextTableItem Directions[] = {{int(TTimeSlotDirection::tisldir_both), 10089},
                                         {int(TTimeSlotDirection::tisldir_backward), 10090}};
// RefreshControls compares the selected value with cft_PolyFit to decide whether the degree can be
// edited, so that entry has to keep its enum value as item value.
constexpr TTextTableItem FitTypes[] = {{int(TCurveFitType::cft_LinearFit), 1221},
                                       {int(TCurveFitType::cft_ParabolFit), 8547},
                                       {int(TCurveFitType::cft_PolyFit), 8548},
                                       {int(TCurveFitType::cft_HyperbolFit), 8549},
                                       {int(TCurveFitType::cft_LogFit), 1282}};

// A whole number without limits.
void SetupWholeNumber(TQuarvoSpinEdit* ASpin) {
    // Equal limits mean no limits: 0 and 0 do not pin the value to zero.
    chartpages::SetupIntSpin(ASpin, 0, 0);
}

// A real number shown with as many decimals as it has.
void SetupFreeReal(TQuarvoSpinEdit* ASpin) {
    ASpin->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    // Twenty decimals are the upper bound; the general display keeps a value such as 0.25 from
    // being padded with zeros up to it.
    ASpin->SetFloatDecimals(20);
    ASpin->SetEditGeneral(true);
    // Equal limits again lift the range, so negative coefficients can be entered.
    ASpin->SetMinValue(0);
    ASpin->SetMaxValue(0);
}

// The list's items replaced by the names; the item equal to ASelected chosen, none when no item is.
void FillNames(TQuarvoCBDropDownList* AList, const TStringList& ANames, const QString& ASelected) {
    AList->clear();
    for (int i = 0; i < ANames.Count(); ++i) AList->addItem(ANames[i]);
    // Adding to the emptied list has already selected its first item, so the selection must be set
    // even without a match. findText then gives -1, which clears it: with the names A and B and a
    // stored C nothing is selected. Of several equal names the first is chosen.
    AList->setCurrentIndex(AList->findText(ASelected, Qt::MatchExactly));
}

// Runs AHandler with the chosen index when the user picks an item (not while the page fills).
void OnPick(QObject* AContext, TQuarvoCBDropDownList* AList, const bool& AInSetup, std::function<void()> AHandler) {
    // activated is sent for a user's pick and not for a selection set by code, and it also comes
    // when the same item is picked again, so a handler may run without a real change. AInSetup is
    // captured by reference to see the current state and must outlive the connection.
    QObject::connect(AList, &QComboBox::activated, AContext, [&AInSetup, AHandler](int) {
        if (!AInSetup) GuardedCall(AHandler);
    });
}

} // namespace

std::span<const TTextTableItem> TimeRangeTextItems() {
    // Refers to the static table, so the span may be kept after the call.
    return TimeUnits;
}

// ---- source link ----

TQFRM_TimeLineSourceLink::TQFRM_TimeLineSourceLink(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), pan_Top(NamedPanel(this, "pan_Top")),
      LBSourceSerie(NamedWidget<TQuarvoLabel>(pan_Top, "LBSourceSerie")),
      CBDropDownList_SourceSerie(NamedWidget<TQuarvoCBDropDownList>(pan_Top, "CBDropDownList_SourceSerie")),
      pan_Main(NamedPanel(this, "pan_Main")), LBTimeRange(NamedWidget<TQuarvoLabel>(pan_Main, "LBTimeRange")),
      TimeShiftValue(NamedWidget<TQuarvoSpinEdit>(pan_Main, "TimeShiftValue")),
      CBDropDownList_TimeRange(NamedWidget<TQuarvoCBDropDownList>(pan_Main, "CBDropDownList_TimeRange")),
      LBTimeSlot(NamedWidget<TQuarvoLabel>(pan_Main, "LBTimeSlot")),
      TimeSlotValue(NamedWidget<TQuarvoSpinEdit>(pan_Main, "TimeSlotValue")),
      CBDropDownList_TimeSlotRange(NamedWidget<TQuarvoCBDropDownList>(pan_Main, "CBDropDownList_TimeSlotRange")),
      CBDropDownList_TimeSlotDirection(
          NamedWidget<TQuarvoCBDropDownList>(pan_Main, "CBDropDownList_TimeSlotDirection")),
      LBTimeSlotExtended(NamedWidget<TQuarvoLabel>(pan_Main, "LBTimeSlotExtended")),
      TimeSlotExtendedValue(NamedWidget<TQuarvoSpinEdit>(pan_Main, "TimeSlotExtendedValue")),
      CBDropDownList_TimeSlotExtendedRange(
          NamedWidget<TQuarvoCBDropDownList>(pan_Main, "CBDropDownList_TimeSlotExtendedRange")),
      LB_Coefficient(NamedWidget<TQuarvoLabel>(pan_Main, "LB_Coefficient")),
      Edit_MultiLinRegrCoeff(NamedWidget<TQuarvoSpinEdit>(pan_Main, "Edit_MultiLinRegrCoeff")),
      Group_Fitting(NamedWidget<TQuarvoGroupBox>(this, "Group_Fitting")),
      RB_AutoFit(NamedWidget<TQuarvoRadioButton>(Group_Fitting, "RB_AutoFit")),
      RB_UserFit(NamedWidget<TQuarvoRadioButton>(Group_Fitting, "RB_UserFit")),
      CBDropDownList_Fitting(NamedWidget<TQuarvoCBDropDownList>(Group_Fitting, "CBDropDownList_Fitting")),
      LB_Polynomgrad(NamedWidget<TQuarvoLabel>(Group_Fitting, "LB_Polynomgrad")),
      PolynomGrad(NamedWidget<TQuarvoSpinEdit>(Group_Fitting, "PolynomGrad")),
      LB_MaxPolynomGrad(NamedWidget<TQuarvoLabel>(Group_Fitting, "LB_MaxPolynomGrad")),
      MaxPolynomGrad(NamedWidget<TQuarvoSpinEdit>(Group_Fitting, "MaxPolynomGrad")) {
    LBSourceSerie->setText(GetTextColon(1746));
    LBTimeRange->setText(GetTextColon(8541));
    LBTimeSlot->setText(GetTextColon(10088));
    LBTimeSlotExtended->setText(GetTextColon(10163));
    LB_Coefficient->setText(GetTextColon(10159));
    Group_Fitting->setTitle(GetTextColon(8546));
    RB_AutoFit->setText(GetText(1038));
    RB_UserFit->setText(GetText(4721));
    LB_Polynomgrad->setText(GetTextColon(8550));
    LB_MaxPolynomGrad->setText(GetTextColon(8551));
    for (TQuarvoSpinEdit* spin : {TimeShiftValue, TimeSlotValue, TimeSlotExtendedValue}) SetupWholeNumber(spin);
    SetupFreeReal(Edit_MultiLinRegrCoeff);
    // The polynomial degree starts at 3 because a line and a parabola are fit types of their own
    // in FitTypes. The range 3 to 5 also fits the byte that the handlers cast to.
    chartpages::SetupIntSpin(PolynomGrad, 3, 5);
    chartpages::SetupIntSpin(MaxPolynomGrad, 3, 5);

    auto* top = new QVBoxLayout(pan_Top);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(LBSourceSerie);
    top->addWidget(CBDropDownList_SourceSerie);
    auto* main = new QGridLayout(pan_Main);
    main->setContentsMargins(0, 0, 0, 0);
    // The captions span three columns because the time slot row is the widest, with value, unit
    // and direction side by side.
    main->addWidget(LBTimeRange, 0, 0, 1, 3);
    main->addWidget(TimeShiftValue, 1, 0);
    main->addWidget(CBDropDownList_TimeRange, 1, 1);
    main->addWidget(LBTimeSlot, 2, 0, 1, 3);
    main->addWidget(TimeSlotValue, 3, 0);
    main->addWidget(CBDropDownList_TimeSlotRange, 3, 1);
    main->addWidget(CBDropDownList_TimeSlotDirection, 3, 2);
    main->addWidget(LBTimeSlotExtended, 4, 0, 1, 3);
    main->addWidget(TimeSlotExtendedValue, 5, 0);
    main->addWidget(CBDropDownList_TimeSlotExtendedRange, 5, 1);
    main->addWidget(LB_Coefficient, 6, 0, 1, 3);
    main->addWidget(Edit_MultiLinRegrCoeff, 7, 0, 1, 2);
    auto* fitting = new QGridLayout(Group_Fitting);
    fitting->addWidget(RB_AutoFit, 0, 0);
    fitting->addWidget(LB_MaxPolynomGrad, 0, 1);
    fitting->addWidget(MaxPolynomGrad, 0, 2);
    fitting->addWidget(RB_UserFit, 1, 0);
    fitting->addWidget(CBDropDownList_Fitting, 1, 1, 1, 2);
    fitting->addWidget(LB_Polynomgrad, 2, 1);
    fitting->addWidget(PolynomGrad, 2, 2);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(pan_Top);
    outer->addWidget(pan_Main);
    outer->addWidget(Group_Fitting);
    outer->addStretch(1);
    chartpages::FitSpinHeights(this);
    FitHeight(this);

    // These four lists are filled once; SetupEdits later moves just their selection. The list of
    // fit types, by contrast, is filled again with each SetupEdits.
    FillItemsFromTextTable(CBDropDownList_TimeRange, TimeUnits, -1);
    FillItemsFromTextTable(CBDropDownList_TimeSlotRange, TimeUnits, -1);
    FillItemsFromTextTable(CBDropDownList_TimeSlotExtendedRange, TimeUnits, -1);
    FillItemsFromTextTable(CBDropDownList_TimeSlotDirection, Directions, -1);

    // Builds a handler from a function that writes one value: it fetches the link when the edit
    // happens, writes and posts 203, or does nothing without a link. AWrite is captured by value
    // because the returned handler outlives the constructor's local variables; a reference would
    // dangle.
    const auto changed = [this](auto AWrite) {
        return [this, AWrite] {
            if (TQClass_TimeLineSourceLink* link = Link()) {
                AWrite(*link);
                PropertyChange(203);
            }
        };
    };
    OnPick(this, CBDropDownList_SourceSerie, FInSetup, [this] {
        TQClass_TimeLineSourceLink* link = Link();
        if (!link) return;
        // The name is stored before the caption is refreshed, so that the caption is built from
        // the new source.
        link->SetSourceSeriesName(CBDropDownList_SourceSerie->currentText());
        RefreshClassName();
        const auto* links = dynamic_cast<const TQClass_TimeLineSourceLinks*>(link->ParentQuarvo);
        // With a single link in the list the new source is stored and the caption renewed, but no
        // code is posted; from two links on, 203 follows. A parent of another class counts like a
        // single link.
        if (links && links->Count() > 1) PropertyChange(203);
    });
    OnText(this, TimeShiftValue, FInSetup,
           changed([this](TQClass_TimeLineSourceLink& L) { L.SetTimeShift(TimeShiftValue->IntValue()); }));
    // The handler stores the enum value of the chosen item, not its index, and the same holds for
    // the other unit and direction lists below.
    OnPick(this, CBDropDownList_TimeRange, FInSetup, changed([this](TQClass_TimeLineSourceLink& L) {
               L.SetTimeShiftType(TTimeRange(SelectedItemValue(CBDropDownList_TimeRange, 0)));
           }));
    OnText(this, TimeSlotValue, FInSetup,
           changed([this](TQClass_TimeLineSourceLink& L) { L.SetTimeSlot(TimeSlotValue->IntValue()); }));
    OnPick(this, CBDropDownList_TimeSlotRange, FInSetup, changed([this](TQClass_TimeLineSourceLink& L) {
               L.SetTimeSlotType(TTimeRange(SelectedItemValue(CBDropDownList_TimeSlotRange, 0)));
           }));
    OnPick(this, CBDropDownList_TimeSlotDirection, FInSetup, changed([this](TQClass_TimeLineSourceLink& L) {
               L.SetTimeSlotDirection(TTimeSlotDirection(SelectedItemValue(CBDropDownList_TimeSlotDirection, 0)));
           }));
    OnText(this, TimeSlotExtendedValue, FInSetup, changed([this](TQClass_TimeLineSourceLink& L) {
               L.SetTimeSlotLastMesExtend(TimeSlotExtendedValue->IntValue());
           }));
    OnPick(this, CBDropDownList_TimeSlotExtendedRange, FInSetup, changed([this](TQClass_TimeLineSourceLink& L) {
               L.SetTimeSlotLastMesExtendType(TTimeRange(SelectedItemValue(CBDropDownList_TimeSlotExtendedRange, 0)));
           }));
    OnText(this, Edit_MultiLinRegrCoeff, FInSetup, changed([this](TQClass_TimeLineSourceLink& L) {
               L.SetMultiLineRegrCoeff(Edit_MultiLinRegrCoeff->Value());
           }));
    for (TQuarvoRadioButton* button : {RB_AutoFit, RB_UserFit})
        OnClick(this, button, FInSetup, [this] {
            if (!Link()) return;
            // One handler serves both buttons: they exclude each other, so picking RB_UserFit
            // leaves RB_AutoFit unchecked and stores false. RefreshControls then moves the enabled
            // state between the two degree fields.
            Link()->SetAutoCurveFit(RB_AutoFit->isChecked());
            RefreshControls();
        });
    OnPick(this, CBDropDownList_Fitting, FInSetup, [this] {
        if (!Link()) return;
        Link()->SetCurveFitType(TCurveFitType(SelectedItemValue(CBDropDownList_Fitting, 0)));
        // Whether the degree can be edited depends on the selected fit type, so the controls are
        // brought up to date before the change is posted.
        RefreshControls();
        PropertyChange(203);
    });
    OnText(this, PolynomGrad, FInSetup, changed([this](TQClass_TimeLineSourceLink& L) {
               // The limits 3 to 5 set above keep this cast to a byte free of loss.
               L.SetPolynomGrad(quint8(PolynomGrad->CheckedIntValue()));
           }));
    OnText(this, MaxPolynomGrad, FInSetup, changed([this](TQClass_TimeLineSourceLink& L) {
               L.SetMaxPolynomGrad(quint8(MaxPolynomGrad->CheckedIntValue()));
           }));
}

TQClass_TimeLineSourceLink* TQFRM_TimeLineSourceLink::Link() const {
    // Null without an object or with one of another class; the handlers and both fill methods test
    // for it.
    return dynamic_cast<TQClass_TimeLineSourceLink*>(FPropQuarvo);
}

void TQFRM_TimeLineSourceLink::SetupEdits() {
    const TQClass_TimeLineSourceLink* link = Link();
    if (!link) return;
    InSetup(FInSetup, [&] {
        TimeShiftValue->SetIntValue(link->TimeShift());
        // findData gives -1 for a stored unit that the list lacks, which shows no selection. The
        // stored unit stays as it is until the user picks another.
        CBDropDownList_TimeRange->setCurrentIndex(CBDropDownList_TimeRange->findData(int(link->GetTimeShiftType())));
        TStringList names;
        // The possible names are asked for at each fill, so the list follows the series present at
        // that time. A stored name that is no longer among them shows no selection.
        link->GetAllPossibleSourceSeriesNames(names);
        FillNames(CBDropDownList_SourceSerie, names, link->SourceSeriesName());
        FillItemsFromTextTable(CBDropDownList_Fitting, FitTypes, int(link->GetCurveFitType()));
        PolynomGrad->SetIntValue(link->PolynomGrad());
        MaxPolynomGrad->SetIntValue(link->MaxPolynomGrad());
        TimeSlotValue->SetIntValue(link->TimeSlot());
        CBDropDownList_TimeSlotRange->setCurrentIndex(
            CBDropDownList_TimeSlotRange->findData(int(link->GetTimeSlotType())));
        TimeSlotExtendedValue->SetIntValue(link->TimeSlotLastMesExtend());
        CBDropDownList_TimeSlotExtendedRange->setCurrentIndex(
            CBDropDownList_TimeSlotExtendedRange->findData(int(link->GetTimeSlotLastMesExtendType())));
        CBDropDownList_TimeSlotDirection->setCurrentIndex(
            CBDropDownList_TimeSlotDirection->findData(int(link->GetTimeSlotDirection())));
        Edit_MultiLinRegrCoeff->SetValue(link->MultiLineRegrCoeff());
    });
    // Must follow the fill, because RefreshControls reads the fit type from the list rather than
    // from the link.
    RefreshControls();
}

void TQFRM_TimeLineSourceLink::RefreshControls() {
    const TQClass_TimeLineSourceLink* link = Link();
    if (!link) return;
    // Setting the radio buttons must not run their click handler, which would write to the link
    // and call this method again.
    InSetup(FInSetup, [&] {
        const bool master = link->IsMasterSource();
        // A master source keeps just the choice of its series; time shift, time slot, coefficient
        // and fitting disappear.
        pan_Main->setVisible(!master);
        Group_Fitting->setVisible(!master);
        RB_AutoFit->setChecked(link->AutoCurveFit());
        RB_UserFit->setChecked(!link->AutoCurveFit());
        const bool custom = !link->AutoCurveFit();
        CBDropDownList_Fitting->setEnabled(custom);
        // At most one degree field is enabled. With the automatic fit it is the maximum degree;
        // with a chosen fit it is the degree, and that for cft_PolyFit alone, so a chosen linear
        // fit disables both.
        const bool poly = CBDropDownList_Fitting->currentIndex() >= 0 &&
                          SelectedItemValue(CBDropDownList_Fitting, -1) == int(TCurveFitType::cft_PolyFit);
        PolynomGrad->setEnabled(custom && poly);
        LB_Polynomgrad->setEnabled(custom && poly);
        MaxPolynomGrad->setEnabled(!custom);
        LB_MaxPolynomGrad->setEnabled(!custom);
        // The coefficient is shown for a link that lies inside a generator. The fields sit in
        // pan_Main, so a master source hides them even there.
        const bool underGenerator = chartpages::EnclosingOf<TQClass_QDTimeLineGenerator>(link) != nullptr;
        LB_Coefficient->setVisible(underGenerator);
        Edit_MultiLinRegrCoeff->setVisible(underGenerator);
    });
    // The heights are fitted last, since the panels shown or hidden above change the room the page
    // needs.
    chartpages::FitSpinHeights(this);
    FitHeight(this);
}

// ---- generator ----

TQFRM_QDTimeLineGenerator::TQFRM_QDTimeLineGenerator(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_HelpText(NamedWidget<TQuarvoLabel>(this, "LB_HelpText")),
      LBSourceSerie(NamedWidget<TQuarvoLabel>(this, "LBSourceSerie")),
      CBDropDownList_SourceSerie(NamedWidget<TQuarvoCBDropDownList>(this, "CBDropDownList_SourceSerie")),
      Btn_AssignFromRegression(NamedWidget<TQuarvoButton>(this, "Btn_AssignFromRegression")),
      LB_GeneratorFormula(NamedWidget<TQuarvoLabel>(this, "LB_GeneratorFormula")),
      LB_MasterSource(NamedWidget<TQuarvoLabel>(this, "LB_MasterSource")),
      CBDropDownList_MasterDataSourceSerie(
          NamedWidget<TQuarvoCBDropDownList>(this, "CBDropDownList_MasterDataSourceSerie")),
      LB_x0Coefficient(NamedWidget<TQuarvoLabel>(this, "LB_x0Coefficient")),
      SpinEdit_X0Coefficient(NamedWidget<TQuarvoSpinEdit>(this, "SpinEdit_X0Coefficient")) {
    LB_HelpText->setText(GetText(10158));
    LB_HelpText->SetWordWrap(true);
    LBSourceSerie->setText(GetTextColon(1746));
    Btn_AssignFromRegression->setText(GetText(10160));
    LB_GeneratorFormula->SetWordWrap(true);
    LB_MasterSource->setText(GetTextColon(8575));
    LB_x0Coefficient->setText(GetTextColon(10162));
    // The constant may be any real number, negative ones included, and is shown without padding
    // zeros.
    SetupFreeReal(SpinEdit_X0Coefficient);
    auto* outer = new QVBoxLayout(this);
    for (QWidget* control : std::initializer_list<QWidget*>{
             LB_HelpText, LBSourceSerie, CBDropDownList_SourceSerie, Btn_AssignFromRegression, LB_GeneratorFormula,
             LB_MasterSource, CBDropDownList_MasterDataSourceSerie, LB_x0Coefficient, SpinEdit_X0Coefficient})
        outer->addWidget(control);
    outer->addStretch(1);
    chartpages::FitSpinHeights(this);
    FitHeight(this);

    // Picking a regression stores nothing in the generator; it just updates the button's state.
    // The takeover happens in AssignFromRegression.
    OnPick(this, CBDropDownList_SourceSerie, FInSetup, [this] { RefreshControls(); });
    connect(Btn_AssignFromRegression, &QPushButton::clicked, this, [this] {
        if (!FInSetup) GuardedCall([this] { AssignFromRegression(); });
    });
    OnPick(this, CBDropDownList_MasterDataSourceSerie, FInSetup, [this] {
        TQClass_QDTimeLineGenerator* generator = Generator();
        // Without a master source there is no link to hold the name, so the pick is dropped and
        // nothing is posted.
        if (!generator || !generator->GeneratorMasterSource()) return;
        generator->GeneratorMasterSource()->SetSourceSeriesName(CBDropDownList_MasterDataSourceSerie->currentText());
        PropertyChange(203);
    });
    OnText(this, SpinEdit_X0Coefficient, FInSetup, [this] {
        if (!Generator()) return;
        // The constant is written directly to the generator, whereas the coefficients of the
        // sources are edited on the pages of their links.
        Generator()->SetConstCoefficient(SpinEdit_X0Coefficient->Value());
        PropertyChange(203);
    });
}

TQClass_QDTimeLineGenerator* TQFRM_QDTimeLineGenerator::Generator() const {
    // Null for a missing object or one of another class, which RefreshControls turns into an empty
    // formula text.
    return dynamic_cast<TQClass_QDTimeLineGenerator*>(FPropQuarvo);
}

void TQFRM_QDTimeLineGenerator::SetupEdits() {
    const TQClass_QDTimeLineGenerator* generator = Generator();
    if (!generator) return;
    InSetup(FInSetup, [&] {
        // The regression is a choice for the button and not a property of the generator, so each
        // fill rebuilds this list without restoring an earlier pick.
        TStringList regressions;
        generator->GetAllRegressionSeriesNames(regressions);
        FillNames(CBDropDownList_SourceSerie, regressions, QString());
        TStringList series;
        generator->GetAllDataSeriesNames(series);
        const TQClass_TimeLineSourceLink* master = generator->GeneratorMasterSource();
        FillNames(CBDropDownList_MasterDataSourceSerie, series, master ? master->GetUserClassName() : QString());
        SpinEdit_X0Coefficient->SetValue(generator->ConstCoefficient());
    });
    // Called after the fill because the button's state depends on the selection the regression
    // list has just received.
    RefreshControls();
}

void TQFRM_QDTimeLineGenerator::RefreshControls() {
    // Index 0 or higher enables the button and -1 disables it, so the takeover has the name of a
    // selected regression to work with.
    Btn_AssignFromRegression->setEnabled(CBDropDownList_SourceSerie->currentIndex() >= 0);
    const TQClass_QDTimeLineGenerator* generator = Generator();
    // Setting a label triggers no handler, so this method needs no FInSetup guard. The text is
    // derived from the generator and cannot be edited here.
    LB_GeneratorFormula->setText(generator ? generator->GeneratorFormula() : QString());
}

void TQFRM_QDTimeLineGenerator::AssignFromRegression() {
    TQClass_QDTimeLineGenerator* generator = Generator();
    if (!generator) return;
    // The order matters: the generator takes over the regression first, then the tree renews the
    // nodes below it, and the change is posted once both agree.
    generator->AssignFromRegression(CBDropDownList_SourceSerie->currentText());
    generator->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(203);
    // The takeover changes the generator behind the controls, so the page is filled again. This
    // also refreshes the formula text through RefreshControls and rebuilds the regression list.
    SetupEdits();
}

void TQFRM_QDTimeLineGenerator::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    if (!HelpCtrlClassMode) return inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Entering the help mode puts one sample name into the regression list and leaves the other
    // controls as they are. FInSetup is held as for a normal fill, so the sample does not count as
    // a pick.
    InSetup(FInSetup, [&] {
        CBDropDownList_SourceSerie->clear();
        CBDropDownList_SourceSerie->addItem(QStringLiteral("Generator"));
        CBDropDownList_SourceSerie->setCurrentIndex(0);
    });
}

} // namespace quarvo
