/*
 * Edits one Koehn analysis: two weights, a sieve set picked from the configuration, and a grid of
 * residues. Input is written to the bound analysis at once and the widgets are filled back from
 * it, so the analysis and not the page holds the state. Residues take two steps: a changed cell is
 * stored in its sieve, and posting the row recalculates and redraws the grid. FInSetup marks the
 * times when code fills the widgets, so that the handlers don't take those fills for user input.
 * The sample's sieve analysis is only read here, to check a chosen set and to supply the net
 * weight.
 */
#include "pages/grain/TQFRM_GrainKoehnAnalysis.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoTexts.h"
#include "charts/grain/TQ_GrainConfFilterSets.h"
#include "charts/grain/TQ_GrainConfiguration.h"
#include "charts/grain/TQ_GrainFilterAnalysis.h"
#include "charts/grain/TQ_GrainMain.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/grain/GrainPageKit.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "tables/TQClass_Record.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_GrainKoehnAnalysis)

namespace {

// Mesh size, residue, summed residue, residue and passing in per cent.
const QList<int> KoehnMapping = {5, 1, 6, 2, 4};

// Null while there is no global configuration; callers treat that like an empty list of sets.
TQClass_GrainConfFilterSets* KoehnSets() {
    return QuarvoGrainConfiguration ? QuarvoGrainConfiguration->GetKoehnSets() : nullptr;
}

// The range check lets callers pass a combo box index as it comes: -1 for no selection gives null.
// An entry of another class gives null as well, so test the result even for an index below
// Count().
TQClass_GrainConfFilterSet* KoehnSet(int AIndex) {
    TQClass_GrainConfFilterSets* Sets = KoehnSets();
    return Sets && AIndex >= 0 && AIndex < Sets->Count() ? dynamic_cast<TQClass_GrainConfFilterSet*>(Sets->At(AIndex))
                                                         : nullptr;
}

// Runs inside the constructor's initialiser list, so AParent must already exist at that point.
TQuarvoSpinEdit* WeightEdit(QWidget* AParent, const char* AName, double AIncrement, quint8 ADecimals) {
    auto* Edit = NamedWidget<TQuarvoSpinEdit>(AParent, AName);
    Edit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    Edit->SetIncrement(AIncrement);
    Edit->SetFloatDecimals(ADecimals);
    return Edit;
}

} // namespace

// Members are initialised in the order of their declaration in the class, not of this list.
// FramePanel must stay declared ahead of the widgets that take it as parent, and pan_Grid ahead of
// FGrid.
TQFRM_GrainKoehnAnalysis::TQFRM_GrainKoehnAnalysis(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")),
      lbl_NetWeight(NamedWidget<TQuarvoLabel>(FramePanel, "lbl_NetWeight")),
      tbx_NetWeight(WeightEdit(FramePanel, "tbx_NetWeight", 0.1, 2)),
      lbl_DispWeight(NamedWidget<TQuarvoLabel>(FramePanel, "lbl_DispWeight")),
      tbx_DispWeight(WeightEdit(FramePanel, "tbx_DispWeight", 0.001, 4)),
      lbl_FilterSets(NamedWidget<TQuarvoLabel>(FramePanel, "lbl_FilterSets")),
      ddl_FilterSets(NamedWidget<TQuarvoCBDropDownList>(FramePanel, "ddl_FilterSets")),
      cbx_FromFilterAnalysis(NamedWidget<TQuarvoCheckBox>(FramePanel, "cbx_FromFilterAnalysis")),
      pan_Grid(NamedPanel(FramePanel, "pan_Grid")),
      FGrid(std::make_unique<grainpages::TGrainMeasurementGrid>(pan_Grid, QStringLiteral("GRAINFILTERKOEHN"),
                                                                KoehnMapping)) {
    SetAutoClassValid(true);
    SetAlignClient(true);
    lbl_NetWeight->setText(GetText(5798) + QLatin1Char(' ') + GetText(5369) + QLatin1Char(' ') + GetText(5310));
    lbl_DispWeight->setText(GetText(5797) + QLatin1Char(' ') + GetText(5310));
    lbl_FilterSets->setText(GetText(4802));
    cbx_FromFilterAnalysis->setText(GetText(5372));
    auto* Outer = new QVBoxLayout(this);
    Outer->setContentsMargins(0, 0, 0, 0);
    Outer->addWidget(FramePanel);
    auto* Layout = new QVBoxLayout(FramePanel);
    auto* Rows = new QGridLayout;
    Rows->addWidget(lbl_NetWeight, 0, 0);
    Rows->addWidget(tbx_NetWeight, 0, 1);
    Rows->addWidget(cbx_FromFilterAnalysis, 1, 0, 1, 2);
    Rows->addWidget(lbl_DispWeight, 2, 0);
    Rows->addWidget(tbx_DispWeight, 2, 1);
    Rows->addWidget(lbl_FilterSets, 3, 0);
    Rows->addWidget(ddl_FilterSets, 3, 1);
    Rows->setColumnStretch(1, 1);
    Layout->addLayout(Rows);
    Layout->addWidget(pan_Grid, 1);

    TQuarvoCxGrid* Cx = FGrid->Grid();
    // The record's index is used as the index of the sieve, so the grid rows must keep the order
    // of the analysis's sieves.
    Cx->QGrid_OnFieldContentChanged = [this](TObject*, TQClass_Table*, TQClass_Record* Record, int FieldIndex,
                                             TQClass_IDList&, TQClass_IDList&, QString&) {
        if (FInSetup || !Record) return;
        GridValueEntered(Record->RecordIndex(), FieldIndex, Record->GetValueReal(FieldIndex));
    };
    // Only a posted row starts the recalculation; the cell changes before it merely store their
    // residues.
    Cx->QGrid_OnRecordPost = [this](TObject*, TQClass_Table*, TQClass_Record*, TQuarvoRecord_PostType) {
        if (!FInSetup) GridRowPosted();
    };
    for (TQuarvoSpinEdit* Edit : {tbx_NetWeight, tbx_DispWeight}) OnText(this, Edit, FInSetup, [this] { WeightChange(); });
    // Clearing and filling the list in SetupEdits also changes the index. Without the FInSetup
    // test, showing the page could pick a set by itself and wipe the entered residues.
    connect(ddl_FilterSets, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
        if (!FInSetup) GuardedCall([&] { FilterSetsChange(AIndex); });
    });
    OnClick(this, cbx_FromFilterAnalysis, FInSetup, [this] { FromFilterAnalysisClick(); });
    resize(340, 480);
}

// Defined here because the header only forward-declares TGrainMeasurementGrid, and the unique_ptr
// needs the complete type to delete it.
TQFRM_GrainKoehnAnalysis::~TQFRM_GrainKoehnAnalysis() = default;

// Null when nothing is bound or the bound object has another class; the handlers test for this
// before they touch anything.
TQClass_GrainKoehnAnalysis* TQFRM_GrainKoehnAnalysis::Analysis() const {
    return dynamic_cast<TQClass_GrainKoehnAnalysis*>(FPropQuarvo);
}

// Looks exactly one level up: the direct parent of the Koehn analysis has to be the
// TQClass_GrainMain.
TQClass_GrainFilterAnalysis* TQFRM_GrainKoehnAnalysis::SieveAnalysis() const {
    TQClass_GrainKoehnAnalysis* K = Analysis();
    auto* Sample = K ? dynamic_cast<TQClass_GrainMain*>(K->ParentQuarvo) : nullptr;
    return Sample ? Sample->GetFilterAnalysis() : nullptr;
}

// The inherited call comes first because Analysis() reads FPropQuarvo, which this method does not
// set itself. The grid is bound with the enabled state the page has at this moment.
void TQFRM_GrainKoehnAnalysis::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    if (TQClass_GrainKoehnAnalysis* K = Analysis()) FGrid->Bind(K->Filters(), isEnabled());
}

// The link to the configuration is the name alone, so a set that was renamed or removed there
// leaves the list without a selection. It also puts the list back after a refused choice, when the
// combo box already stands on the new entry. FInSetup keeps that from counting as another choice.
void TQFRM_GrainKoehnAnalysis::SelectStoredSet() {
    TQClass_GrainKoehnAnalysis* K = Analysis();
    const QString Name = K && K->GetFilterSet() ? K->GetFilterSet()->FilterSetName() : QString();
    int Index = -1;
    if (!Name.isEmpty())
        if (TQClass_GrainConfFilterSets* Sets = KoehnSets())
            for (int i = 0; i < Sets->Count(); ++i)
                if (TQClass_GrainConfFilterSet* Set = KoehnSet(i); Set && Set->FilterSetName() == Name) Index = i;
    InSetup(FInSetup, [&] { ddl_FilterSets->setCurrentIndex(Index); });
}

void TQFRM_GrainKoehnAnalysis::SetupEdits() {
    TQClass_GrainKoehnAnalysis* K = Analysis();
    if (!K) return;
    InSetup(FInSetup, [&] {
        tbx_NetWeight->SetValue(K->NetWeight());
        tbx_DispWeight->SetValue(K->DispWeight());
        ddl_FilterSets->clear();
        // An entry that is no filter set still gets a blank line. This keeps the list index equal
        // to the index in the configuration, on which FilterSetsChange and SelectStoredSet rely.
        if (TQClass_GrainConfFilterSets* Sets = KoehnSets())
            for (int i = 0; i < Sets->Count(); ++i)
                ddl_FilterSets->addItem(KoehnSet(i) ? KoehnSet(i)->FilterSetName() : QString());
    });
    // Has to follow the filling, since clear() dropped the selection.
    SelectStoredSet();
}

// Does nothing during set-up, so a redraw has to be asked for outside InSetup.
void TQFRM_GrainKoehnAnalysis::RefillTable() {
    if (FInSetup) return;
    if (TQClass_GrainKoehnAnalysis* K = Analysis()) FGrid->Refresh(K->Filters());
}

// Both refusals come before the first write to the analysis; a new check belongs above
// Filters->Clear() too, or a refusal would cost the user the residues.
void TQFRM_GrainKoehnAnalysis::FilterSetsChange(int AIndex) {
    TQClass_GrainKoehnAnalysis* K = Analysis();
    TQClass_GrainConfFilterSet* Chosen = KoehnSet(AIndex);
    if (!K || !Chosen) return;
    TQClass_GrainFilterAnalysis* Sieve = SieveAnalysis();
    TQClass_GrainFilters* Sieves = Sieve ? Sieve->Filters() : nullptr;
    const auto Refuse = [&](quint16 AText) {
        MsgDlgButtonsResPos(AText, 2787, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK, GetCenterPos(), TMsgDlgType::mtError, 2);
        SelectStoredSet();
    };
    if (!Sieves || Sieves->Count() == 0) return Refuse(5371);
    // the finest sieve of the sieve analysis is the one before its pan; a lone pan has none, which counts as
    // smaller than any mesh size
    const double Finest = Sieves->Count() >= 2 ? Sieves->Filter(Sieves->Count() - 2)->Diameter() : std::nan("");
    TQClass_GrainConfFilters* Configured = Chosen->GetFilters();
    const double First =
        Configured && Configured->Count() > 0 ? Configured->Filter(0)->FilterDiameter() : std::nan("");
    // The set has to continue where the sieve analysis ends. With a finest sieve of 2, a set
    // starting at 2 is accepted, while one starting at 4 is refused.
    if (CompareFloatNaN(Finest, First, 0) < 0) return Refuse(5373);

    TQClass_GrainFilters* Filters = K->Filters();
    // The residues belong to the sieve objects, so those entered for the former set go with them.
    Filters->Clear();
    // Stored before SetupEdits runs below, because SelectStoredSet finds the list entry by this
    // name.
    K->GetFilterSet()->SetFilterSetName(Chosen->FilterSetName());
    if (Configured)
        for (int i = 0; i < Configured->Count(); ++i)
            Filters->AddClassToCollection<TQClass_GrainFilter>()->SetDiameter(Configured->Filter(i)->FilterDiameter());
    // The pan is the last row and has diameter 0. It is added even to a set without sieves; a set
    // of three sieves gives four rows.
    Filters->AddClassToCollection<TQClass_GrainFilter>()->SetDiameter(0);
    RefillTable();
    FGrid->Grid()->BeginDataEdit();
    SetupEdits();
}

void TQFRM_GrainKoehnAnalysis::WeightChange() {
    TQClass_GrainKoehnAnalysis* K = Analysis();
    if (!K) return;
    K->SetDispWeight(tbx_DispWeight->Value());
    K->SetNetWeight(tbx_NetWeight->Value());
    RefillTable();
}

// Unticking only unlocks the net weight; the value taken over before stays as it is.
void TQFRM_GrainKoehnAnalysis::FromFilterAnalysisClick() {
    TQClass_GrainKoehnAnalysis* K = Analysis();
    if (!K) return;
    tbx_NetWeight->setReadOnly(false);
    if (!cbx_FromFilterAnalysis->isChecked()) return;
    TQClass_GrainFilterAnalysis* Sieve = SieveAnalysis();
    TQClass_GrainFilters* Sieves = Sieve ? Sieve->Filters() : nullptr;
    // The last sieve is the pan. The value 0 stands both for a missing sieve analysis and for
    // nothing having passed, and both are refused alike.
    const double Passing = Sieves && Sieves->Count() > 0 ? Sieves->Filter(Sieves->Count() - 1)->PassPercent() : 0;
    if (Passing == 0) {
        MsgDlgButtonsResPos(5371, 2787, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK, GetCenterPos(), TMsgDlgType::mtError, 2);
        // The field was unlocked above, so after the refusal the weight can be typed again.
        InSetup(FInSetup, [&] { cbx_FromFilterAnalysis->setChecked(false); });
        return;
    }
    // A passing of 40 per cent of a probe weight of 250 gives a net weight of 100. Sieve can't be
    // null here, because Passing differs from 0 only if its filters were found.
    K->SetNetWeight(Passing / 100 * Sieve->ProbeWeight());
    K->SetKoehnPercent(Passing);
    InSetup(FInSetup, [&] { tbx_NetWeight->SetValue(K->NetWeight()); });
    tbx_NetWeight->setReadOnly(true);
}

// Rows outside the sieve list are ignored, and so are the columns other than 1 and 2.
void TQFRM_GrainKoehnAnalysis::GridValueEntered(int ARow, int AColumn, double AValue) {
    TQClass_GrainKoehnAnalysis* K = Analysis();
    TQClass_GrainFilters* Filters = K ? K->Filters() : nullptr;
    if (!Filters || ARow < 0 || ARow >= Filters->Count()) return;
    TQClass_GrainFilter* Sieve = Filters->Filter(ARow);
    if (AColumn == 2) {
        Sieve->SetRemainderSum(AValue);
        // The single residue is the step from the sum of the row above: sums of 10 and 25 in rows
        // 0 and 1 give row 1 a residue of 15. Row 0 has no row above, so there both are equal. The
        // rows below are not adjusted here.
        Sieve->SetRemainder(ARow == 0 ? AValue : AValue - Filters->Filter(ARow - 1)->RemainderSum());
    } else if (AColumn == 1) {
        Sieve->SetRemainder(AValue);
    }
}

void TQFRM_GrainKoehnAnalysis::GridRowPosted() {
    TQClass_GrainKoehnAnalysis* K = Analysis();
    if (!K) return;
    K->Recalc();
    RefillTable();
}

bool TQFRM_GrainKoehnAnalysis::FrameIsValid(bool ShowErrorMessage) {
    const bool Valid = inherited::FrameIsValid(ShowErrorMessage);
    // Data entry in the grid ends only on a valid page; a page that fails the check leaves it open
    // for correction.
    if (Valid) FGrid->Grid()->EndDataEdit();
    return Valid;
}

} // namespace quarvo
