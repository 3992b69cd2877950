/*
 * Keeps the sample masses, the sieve rows and the figures derived from them in step. A mass entry
 * goes to its change handler, which checks it, stores it and ends in SetupEdits; a refused entry
 * ends there too, so the fields return to the stored values. Grid entries are stored at once but
 * recomputed when the row is posted. FInSetup keeps the page's own writes from starting the
 * handlers again. SetupEdits also derives the loss that FrameIsValid judges later, and passes a
 * changed fine portion on to a combined hydrometer test.
 */
#include "pages/grain/TQFRM_GrainFilterAnalysis.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoTexts.h"
#include "charts/grain/TQ_GrainAlluviumAnalysis.h"
#include "charts/grain/TQ_GrainConfFilterSets.h"
#include "charts/grain/TQ_GrainConfiguration.h"
#include "charts/grain/TQ_GrainFilterAnalysis.h"
#include "charts/grain/TQ_GrainMain.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "tables/TQClass_Record.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_GrainFilterAnalysis)

namespace {

// The grid's columns and the sieve properties they show.
const QList<int> FilterColumns{5, 1, 6, 2, 4, 8};
// These are field indexes of the grid's records, not places in the list above: field 2 stands
// fourth there. GridValueEntered compares them with the index the grid reports.
constexpr int ColumnRemainder = 1;
constexpr int ColumnRemainderSum = 2;

QString MassLabel(quint16 AText, quint16 AUnit) {
    return GetTextColon(AText) + QLatin1Char(' ') + GetText(AUnit);
}

TQuarvoCxNumericEdit* Shown(QWidget* AParent, const char* AName, int ADecimals) {
    auto* Edit = NamedWidget<TQuarvoCxNumericEdit>(AParent, AName);
    Edit->SetDecimals(ADecimals);
    Edit->setReadOnly(true);
    return Edit;
}

} // namespace

// Members are initialised in the order the class declares them, and the fields take the panels as
// parents, so the panels have to stay declared before the fields.
TQFRM_GrainFilterAnalysis::TQFRM_GrainFilterAnalysis(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")),
      pan_Top(NamedPanel(FramePanel, "pan_Top")), pan_Grid(NamedPanel(FramePanel, "pan_Grid")),
      pan_Help(NamedPanel(FramePanel, "pan_Help")), pan_Bottom(NamedPanel(FramePanel, "pan_Bottom")),
      tbx_WetWeight(grainpages::MassField(pan_Top, "tbx_WetWeight")), tbx_WetPercent(grainpages::MassField(pan_Top, "tbx_WetPercent")),
      tbx_ProbeWeight(grainpages::MassField(pan_Top, "tbx_ProbeWeight")), tbx_NetWeight(grainpages::MassField(pan_Top, "tbx_NetWeight")),
      tbx_NetWeightPercent(Shown(pan_Top, "tbx_NetWeightPercent", 2)),
      tbx_PortionWeight(Shown(pan_Top, "tbx_PortionWeight", 2)),
      tbx_PortionWeightPercent(Shown(pan_Top, "tbx_PortionWeightPercent", 2)),
      ddl_FilterSets(NamedWidget<TQuarvoCBDropDownList>(pan_Top, "ddl_FilterSets")),
      tbx_Remainder(Shown(pan_Bottom, "tbx_Remainder", 2)), tbx_Loss(Shown(pan_Bottom, "tbx_Loss", 2)),
      tbx_LossPercent(Shown(pan_Bottom, "tbx_LossPercent", 2)),
      tbx_LargestGrain(Shown(pan_Bottom, "tbx_LargestGrain", 3)),
      lbl_Help(NamedWidget<TQuarvoLabel>(pan_Help, "lbl_Help")) {
    grainpages::StackPanels(this, FramePanel, {pan_Top, pan_Grid, pan_Help, pan_Bottom}, pan_Grid);

    QGridLayout* Top = grainpages::CaptionRows(pan_Top, {{MassLabel(5313, 5310), tbx_WetWeight},
                                           {MassLabel(5314, 4800), tbx_WetPercent},
                                           {MassLabel(4801, 5310), tbx_ProbeWeight},
                                           {MassLabel(5798, 5310), tbx_NetWeight},
                                           {GetTextColon(5799), tbx_PortionWeight}});
    // The five caption pairs fill rows 0 to 4, so net mass and fine portion sit in rows 3 and 4
    // and get their percentages beside them; row 5 is the first free one for the sieve set.
    Top->addWidget(grainpages::TextLabel(pan_Top, GetText(4800)), 3, 2);
    Top->addWidget(tbx_NetWeightPercent, 3, 3);
    Top->addWidget(grainpages::TextLabel(pan_Top, GetText(4800)), 4, 2);
    Top->addWidget(tbx_PortionWeightPercent, 4, 3);
    Top->addWidget(grainpages::TextLabel(pan_Top, GetTextColon(4802)), 5, 0);
    Top->addWidget(ddl_FilterSets, 5, 1, 1, 3);
    Top->setColumnStretch(3, 1);
    grainpages::CaptionRows(pan_Bottom, {{MassLabel(4803, 5310), tbx_Remainder},
                           {MassLabel(4804, 5310), tbx_Loss},
                           {MassLabel(4804, 4800), tbx_LossPercent},
                           {MassLabel(4805, 5303), tbx_LargestGrain}});

    auto* Help = new QVBoxLayout(pan_Help);
    Help->addWidget(lbl_Help);
    lbl_Help->setWordWrap(true);
    lbl_Help->setText(GetText(5469));
    pan_Help->hide();

    FFilterSets = std::make_unique<grainpages::TGrainChoiceList>(ddl_FilterSets, []() -> TQ_Quarvo* {
        return QuarvoGrainConfiguration ? QuarvoGrainConfiguration->GetFilterSets() : nullptr;
    });
    FFilterSets->Fill();
    FGrid = std::make_unique<grainpages::TGrainMeasurementGrid>(pan_Grid, QStringLiteral("GRAINFILTER"), FilterColumns);
    TQuarvoCxGrid* Grid = FGrid->Grid();
    // The record's index serves directly as the index of the sieve, so the grid rows and Filters()
    // must keep the same order.
    Grid->QGrid_OnFieldContentChanged = [this](TObject*, TQClass_Table*, TQClass_Record* Record, int FieldIndex,
                                               TQClass_IDList&, TQClass_IDList&, QString&) {
        if (FInSetup || !Record) return;
        GridValueEntered(Record->RecordIndex(), FieldIndex, Record->GetValueReal(FieldIndex));
    };
    // Recomputing waits for the post, because RefreshGrid reloads the grid and should not do so in
    // the middle of a row.
    Grid->QGrid_OnRecordPost = [this](TObject*, TQClass_Table*, TQClass_Record*, TQuarvoRecord_PostType) {
        if (!FInSetup) GridRowPosted();
    };

    for (TQuarvoSpinEdit* Edit : {tbx_WetWeight, tbx_WetPercent, tbx_ProbeWeight, tbx_NetWeight})
        grainpages::BindNumberDialog(this, Edit, FInSetup, FramePanel);
    // Wet mass and water content share one handler, since the dry mass depends on the pair.
    for (TQuarvoSpinEdit* Edit : {tbx_WetWeight, tbx_WetPercent}) OnText(this, Edit, FInSetup, [this] { WetWeightChange(); });
    OnText(this, tbx_ProbeWeight, FInSetup, [this] { ProbeWeightChange(); });
    OnText(this, tbx_NetWeight, FInSetup, [this] { NetWeightChange(); });
    connect(ddl_FilterSets, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
        if (!FInSetup) GuardedCall([&] { FilterSetsChange(AIndex); });
    });
    grainpages::SizeGridPage(this, FramePanel, 340, 560);
}

TQFRM_GrainFilterAnalysis::~TQFRM_GrainFilterAnalysis() = default;

TQClass_GrainFilterAnalysis* TQFRM_GrainFilterAnalysis::Analysis() const {
    return dynamic_cast<TQClass_GrainFilterAnalysis*>(FPropQuarvo);
}

void TQFRM_GrainFilterAnalysis::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    if (TQClass_GrainFilterAnalysis* A = Analysis()) FGrid->Bind(A->Filters(), ShowEnabled());
}

void TQFRM_GrainFilterAnalysis::SetupEdits() {
    TQClass_GrainFilterAnalysis* A = Analysis();
    if (!A) return;
    // The portion on screen is kept before the reload and compared at the end, so the hydrometer
    // test is recalculated when the value has changed and not at every reload.
    const double ShownPortion = tbx_PortionWeight->Value();
    InSetup(FInSetup, [&] {
        tbx_WetPercent->SetValue(A->WetPercent());
        tbx_PortionWeight->SetValue(A->PortionWeight());
        tbx_WetWeight->SetValue(A->WetWeight());
        tbx_NetWeight->SetValue(A->NetWeight());
        tbx_ProbeWeight->SetValue(A->ProbeWeight());
        // With wet mass and water content both above 0 the dry mass is derived from them and
        // cannot be typed; otherwise it is an entry of its own.
        tbx_ProbeWeight->setReadOnly(A->WetWeight() > 0 && A->WetPercent() > 0);
        // A dry mass of 20.7 with a portion of 7.7 gives 37.2 % and, as the complement, 62.8 %.
        // Without a dry mass both shares stay 0, which avoids a division by zero.
        double PortionShare = 0, NetShare = 0;
        if (A->ProbeWeight() > 0) {
            PortionShare = A->PortionWeight() / A->ProbeWeight() * 100;
            NetShare = 100 - PortionShare;
        }
        tbx_PortionWeightPercent->SetValue(PortionShare);
        tbx_NetWeightPercent->SetValue(NetShare);
        if (TQClass_GrainFilters* Filters = A->Filters()) Filters->SortDown(false);
        tbx_LargestGrain->SetValue(A->LargestGrain());
        FFilterSets->Select(A->GetFilterSet() ? A->GetFilterSet()->FilterSetName() : QString());
        tbx_Remainder->SetValue(A->Remainder());
        // The loss is the part of the net mass not found again on the sieves, taken as a share of
        // net mass plus fine portion. Net 200, residue 198 and portion 50 give a loss of 2, or 2 /
        // 250 = 0.8 %. While the residue is 0 the loss stays 0, so an analysis without readings
        // does not count as a total loss.
        FLoss = 0;
        FLossPercent = 0;
        if (A->Remainder() != 0 && A->NetWeight() > 0) {
            FLoss = A->NetWeight() - A->Remainder();
            FLossPercent = FLoss / (A->NetWeight() + A->PortionWeight()) * 100;
        }
        tbx_Loss->SetValue(FLoss);
        tbx_LossPercent->SetValue(FLossPercent);
        A->SetLoss(FLoss);
    });
    if (tbx_PortionWeight->Value() != ShownPortion) HandOverSingleSample();
}

void TQFRM_GrainFilterAnalysis::HandOverSingleSample() {
    // a hydrometer test on this sample's fine fraction follows the dry weight of the sieve analysis
    auto* Sample = dynamic_cast<TQClass_GrainMain*>(FPropQuarvo ? FPropQuarvo->ParentQuarvo : nullptr);
    TQClass_GrainAlluviumAnalysis* Hydrometer = Sample ? Sample->GetAlluviumAnalysis() : nullptr;
    // A test that is not combined, or that uses a different sample, keeps its own masses.
    // Otherwise the masses are taken over before ReCalc, so that it works with the new ones.
    if (!Hydrometer || !Hydrometer->IsCombined() || Hydrometer->SingleProbe() != 1) return;
    grainpages::TakeSingleSampleMasses(*Hydrometer);
    Hydrometer->ReCalc();
}

void TQFRM_GrainFilterAnalysis::RefreshGrid() {
    TQClass_GrainFilterAnalysis* A = Analysis();
    if (FInSetup || !A) return;
    FGrid->Refresh(A->Filters());
    SetupEdits();
}

void TQFRM_GrainFilterAnalysis::WetWeightChange() {
    TQClass_GrainFilterAnalysis* A = Analysis();
    if (!A) return;
    const double Wet = tbx_WetWeight->Value();
    const double Percent = tbx_WetPercent->Value();
    if (Wet > 0 && Percent > 0 && A->NetWeight() > Wet / (1 + A->WetPercent() / 100)) {
        // A refused entry stores nothing; SetupEdits puts the stored values back into the fields.
        SetupEdits();
        return;
    }
    A->SetWetWeight(Wet);
    if (Wet != 0) {
        A->SetWetPercent(Percent);
        if (Percent > 0) {
            // the dry weight as computed, not as the field rounds it
            const double Dry = Wet / (1 + Percent / 100);
            // Set under FInSetup because ProbeWeightChange is to run only after FExactDry is in
            // place. A wet mass of 100 at 10 % gives 100 / 1.1 = 90.909..., and DryField can then
            // return that number instead of a rounded 90.91.
            InSetup(FInSetup, [&] { tbx_ProbeWeight->SetValue(Dry); });
            FExactDry = Dry;
        }
        if (Wet > 0 && Percent > 0) {
            // The order counts: NetWeightChange compares the net mass with the stored dry mass,
            // which ProbeWeightChange sets first. When both masses are equal, its portion from the
            // last sieve row also replaces the 0 computed there.
            ProbeWeightChange();
            NetWeightChange();
        } else {
            SetupEdits();
        }
        return;
    }
    // A wet mass of 0 empties the other masses as well, including a dry mass that was typed in
    // directly.
    A->SetWetPercent(0);
    A->SetNetWeight(0);
    A->SetProbeWeight(0);
    A->SetPortionWeight(0);
    A->RecalcFilterData();
    RefreshGrid();
}

double TQFRM_GrainFilterAnalysis::DryField() const {
    // the exact dry weight the page computed while the field still shows it
    const double Shown = tbx_ProbeWeight->Value();
    // A shown 90.91 lies within 0.005 of the exact 90.909..., so the exact value is used; a typed
    // 91 is 0.09 away and counts as it stands.
    return FExactDry && CompareFloatNaN(*FExactDry, Shown, 0.005) == 0 ? *FExactDry : Shown;
}

void TQFRM_GrainFilterAnalysis::ProbeWeightChange() {
    TQClass_GrainFilterAnalysis* A = Analysis();
    if (!A) return;
    if (tbx_NetWeight->Value() < 0) InSetup(FInSetup, [&] { tbx_NetWeight->SetValue(0); });
    const double Dry = DryField();
    // The net mass is a part of the dry mass, so a dry mass below it is refused.
    if (tbx_NetWeight->Value() > Dry) {
        SetupEdits();
        return;
    }
    A->SetProbeWeight(Dry);
    // The fine portion is the rest, such as 20.7 - 13 = 7.7. The test keeps it from turning
    // negative when the stored net mass is the larger one.
    if (A->ProbeWeight() >= A->NetWeight()) A->SetPortionWeight(A->ProbeWeight() - A->NetWeight());
    A->RecalcFilterData();
    RefreshGrid();
}

void TQFRM_GrainFilterAnalysis::NetWeightChange() {
    TQClass_GrainFilterAnalysis* A = Analysis();
    if (!A) return;
    if (tbx_NetWeight->Value() < 0) InSetup(FInSetup, [&] { tbx_NetWeight->SetValue(0); });
    const double Net = tbx_NetWeight->Value();
    if (Net > DryField()) {
        SetupEdits();
        return;
    }
    if (CompareFloatNaN(A->ProbeWeight(), Net, 0) >= 0) {
        A->SetNetWeight(Net);
        TQClass_GrainFilters* Filters = A->Filters();
        // Equal masses mean that the whole sample went onto the sieves, so the portion is what the
        // last row holds and not a difference. Dry 500 and net 480 give 20; dry and net 500 with
        // 12 in the last row give 12.
        if (CompareFloatNaN(A->ProbeWeight(), Net, 0) == 0 && Filters && Filters->Count() > 0)
            A->SetPortionWeight(Filters->Filter(Filters->Count() - 1)->Remainder());
        else
            A->SetPortionWeight(A->ProbeWeight() - A->NetWeight());
    }
    A->RecalcFilterData();
    SetupEdits();
    RefreshGrid();
}

void TQFRM_GrainFilterAnalysis::FilterSetsChange(int AIndex) {
    TQClass_GrainFilterAnalysis* A = Analysis();
    TQClass_GrainFilterSet* Set = A ? A->GetFilterSet() : nullptr;
    // Entries from ConfiguredCount() on are not in the configuration, so there are no sieves to
    // copy for them.
    if (!Set || AIndex < 0 || AIndex >= FFilterSets->ConfiguredCount()) return;
    auto* Chosen = dynamic_cast<TQClass_GrainConfFilterSet*>(
        QuarvoGrainConfiguration->GetFilterSets()->CollectionItemClass(AIndex));
    // Choosing the stored set again stops here, because going on would clear the rows and the
    // residues entered in them.
    if (!Chosen || Chosen->FilterSetName() == Set->FilterSetName()) return;
    const QString Stored = Set->FilterSetName();
    // The question comes up only when a set is already in place. After a cancel the old name is
    // selected under FInSetup, as the change of index would otherwise start this handler again.
    if (!Stored.isEmpty() && MsgDlgButtonsRes(5414, 5855, {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel},
                                              TMsgDlgBtn::mbCancel, TMsgDlgType::mtConfirmation) != mrOk) {
        InSetup(FInSetup, [&] { FFilterSets->Select(Stored); });
        return;
    }
    // the configured sieves from the coarsest to the finest; the configuration itself stays as it is
    std::vector<double> Diameters;
    if (TQClass_GrainConfFilters* Configured = Chosen->GetFilters())
        for (int i = 0; i < Configured->Count(); ++i)
            if (auto* F = dynamic_cast<TQClass_GrainConfFilter*>(Configured->CollectionItemClass(i)))
                Diameters.push_back(F->FilterDiameter());
    std::stable_sort(Diameters.begin(), Diameters.end(), std::greater<>());

    auto* Sample = dynamic_cast<TQClass_GrainMain*>(A->ParentQuarvo);
    TQClass_GrainKoehnAnalysis* Koehn = Sample ? Sample->GetKoehnAnalysis() : nullptr;
    TQClass_GrainFilters* KoehnFractions = Koehn ? Koehn->Filters() : nullptr;
    // With a first Koehn fraction at 0.063, a set whose finest sieve is 0.04 is refused, while one
    // ending at 0.063 passes. The check stands before Clear, so a refusal leaves the stored rows
    // and their residues untouched.
    if (Sample && Sample->Koehn() == 1 && KoehnFractions && KoehnFractions->Count() > 0 && !Diameters.empty() &&
        CompareFloatNaN(Diameters.back(), KoehnFractions->Filter(0)->Diameter(), 0) < 0) {
        MsgDlgButtonsResPos(5373, 2787, {TMsgDlgBtn::mbOK}, TMsgDlgBtn::mbOK, GetCenterPos(), TMsgDlgType::mtError, 2);
        InSetup(FInSetup, [&] {
            ddl_FilterSets->setCurrentIndex(
                QuarvoGrainConfiguration->GetFilterSets()->CollectionItemIndexByName(Stored, false));
        });
        return;
    }
    TQClass_GrainFilters* Filters = Set->GetFilters();
    Filters->Clear();
    Set->SetFilterSetName(Chosen->FilterSetName());
    for (double Diameter : Diameters) Filters->AddClassToCollection<TQClass_GrainFilter>()->SetDiameter(Diameter);
    // Configured sieves of 0.063, 2 and 0.5 become rows 2, 0.5, 0.063 and 0. The row with diameter
    // 0 takes what passes the finest sieve and has to stay last, since NetWeightChange reads the
    // portion from the last row.
    Filters->AddClassToCollection<TQClass_GrainFilter>()->SetDiameter(0);
    FFilterSets->RemoveExtra();
    RefreshGrid();
    FGrid->Grid()->BeginDataEdit();
    SetupEdits();
}

void TQFRM_GrainFilterAnalysis::GridValueEntered(int ARow, int AColumn, double AValue) {
    TQClass_GrainFilterAnalysis* A = Analysis();
    TQClass_GrainFilters* Filters = A ? A->Filters() : nullptr;
    if (!Filters || ARow < 0 || ARow >= Filters->Count()) return;
    TQClass_GrainFilter* Row = Filters->Filter(ARow);
    if (AColumn == ColumnRemainderSum) {
        Row->SetRemainderSum(AValue);
        // A cumulative residue of 10 in row 0 and 25 in row 1 gives row 1 a residue of 15; row 0
        // has no predecessor and takes the value itself. Rows further down are not touched here.
        Row->SetRemainder(ARow == 0 ? AValue : AValue - Filters->Filter(ARow - 1)->RemainderSum());
    } else if (AColumn == ColumnRemainder) {
        Row->SetRemainder(AValue);
    }
}

void TQFRM_GrainFilterAnalysis::GridRowPosted() {
    TQClass_GrainFilterAnalysis* A = Analysis();
    if (!A) return;
    A->RecalcFilterData();
    RefreshGrid();
}

bool TQFRM_GrainFilterAnalysis::FrameIsValid(bool ShowErrorMessage) {
    // Both figures come from the last SetupEdits. A loss of exactly 1 % passes without a question,
    // and a higher one can be accepted. A negative loss cannot: net 200 with 201 on the sieves
    // gives -1, and the page stays invalid.
    if (FLossPercent > 1 && MsgDlgButtonsRes(5330, 3189, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                                             TMsgDlgType::mtConfirmation) != mrYes)
        return false;
    if (FLoss < 0) {
        MsgDlgRes(5327, 3189, TMsgDlgType::mtWarning);
        return false;
    }
    if (!CheckClassValid(ShowErrorMessage)) return false;
    // Data editing ends only after the checks have passed, so a refused page can still be
    // corrected in the grid.
    FGrid->Grid()->EndDataEdit();
    return true;
}

void TQFRM_GrainFilterAnalysis::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    pan_Grid->hide();
    pan_Help->show();
    // Under FInSetup the sample figures fill the fields without reaching the analysis. Net 13 and
    // portion 7.7 add up to the dry 20.7, and their shares to 100 %.
    InSetup(FInSetup, [&] {
        if (ddl_FilterSets->count() > 0) ddl_FilterSets->setCurrentIndex(ddl_FilterSets->count() - 1);
        tbx_WetWeight->SetValue(23);
        tbx_WetPercent->SetValue(10);
        tbx_ProbeWeight->SetValue(20.7);
        tbx_NetWeight->SetValue(13);
        tbx_PortionWeight->SetValue(7.7);
        tbx_NetWeightPercent->SetValue(62.8);
        tbx_PortionWeightPercent->SetValue(37.2);
    });
    // The grid panel is hidden in help mode, so the height is the sum of the other three panels.
    const int Height = pan_Top->sizeHint().height() + pan_Help->sizeHint().height() + pan_Bottom->sizeHint().height();
    setMinimumHeight(Height);
    resize(width(), Height);
    FramePanel->resize(size());
}

} // namespace quarvo
