/*
 * Edits the sedimentation part of a grain-size analysis: areometer, dispersion, start time, sample
 * masses and the grid of readings. Input is written to the TQClass_GrainAlluviumAnalysis behind
 * FPropQuarvo, ReCalc works out the results, and the grid is refreshed from the analysis's
 * readings. Mass input goes through CalcMass, which checks it and derives the dry mass Md and the
 * mass under water Mu; grid input goes through GridValueEntered and is calculated when the record
 * is posted. The mass type and the single-sample setting decide which fields ApplyVisibility shows
 * and enables. FInSetup keeps handlers quiet while the page fills its own fields.
 */
#include "pages/grain/TQFRM_GrainAlluviumAnalysis.h"

#include "base/QuarvoTexts.h"
#include "charts/grain/TQ_GrainAlluviumAnalysis.h"
#include "charts/grain/TQ_GrainConfAreometers.h"
#include "charts/grain/TQ_GrainConfiguration.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "platform/DateTime.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "tables/TQClass_Record.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_GrainAlluviumAnalysis)

namespace {

// Field indexes of the reading table: GridValueEntered compares them with the index the grid
// reports and reads the record by them, so they must follow the table's field order.
constexpr int ColumnTime = 0;
constexpr int ColumnDensity = 2;
constexpr int ColumnReading = 3;
constexpr int ColumnTemperature = 6;
// readings up to this time after the start take the temperature of the first reading
constexpr double FirstMinutes = 5.0 / 1440;

TQuarvoSpinEdit* MassSpin(QWidget* AParent, const char* AName) {
    TQuarvoSpinEdit* Edit = grainpages::MassField(AParent, AName);
    // a layout that squeezes the field below its least height would leave its spin button unplaced
    Edit->setMinimumSize(100, Edit->GetMinHeight());
    return Edit;
}

// The format only limits what is displayed; each picker still holds a full date and time.
// StartTimeChange therefore takes the date from one picker and the time from the other.
QDateTimeEdit* Picker(QWidget* AParent, const char* AName, const char* AFormat, bool ACalendar) {
    auto* P = new QDateTimeEdit(AParent);
    P->setObjectName(QLatin1String(AName));
    P->setDisplayFormat(QLatin1String(AFormat));
    P->setCalendarPopup(ACalendar);
    return P;
}

QString Unit(quint16 AText, quint16 AUnit) { return GetText(AText) + QLatin1Char(' ') + GetText(AUnit); }
QString Unit(quint16 AText, quint16 AMore, quint16 AUnit) {
    return GetText(AText) + QLatin1Char(' ') + Unit(AMore, AUnit);
}

// Unmarking takes the base colour of the application's palette, not the colour the field had
// before.
void SetRed(QWidget* AField, bool ARed) {
    QPalette P = AField->palette();
    P.setColor(QPalette::Base, ARed ? QColor(Qt::red) : QApplication::palette().color(QPalette::Base));
    AField->setPalette(P);
}

// A panel of captioned mass fields, one row each, flush with the page's other rows.
QGridLayout* MassRows(QWidget* APanel, std::initializer_list<std::pair<QString, QWidget*>> ARows) {
    QGridLayout* Grid = grainpages::CaptionRows(APanel, ARows);
    Grid->setContentsMargins(0, 0, 0, 0);
    return Grid;
}

QString Mass(double AValue) { return FormatFloat(QStringLiteral("0.00"), AValue); }

} // namespace

// Members are initialised in the order of their declaration, so each panel has to be declared
// before the fields that take it as parent.
TQFRM_GrainAlluviumAnalysis::TQFRM_GrainAlluviumAnalysis(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")),
      pan_Top(NamedPanel(FramePanel, "pan_Top")), pan_Grid(NamedPanel(FramePanel, "pan_Grid")),
      ddl_Areometers(NamedWidget<TQuarvoCBDropDownList>(pan_Top, "ddl_Areometers")),
      ddl_Dispersions(NamedWidget<TQuarvoCBDropDownList>(pan_Top, "ddl_Dispersions")),
      tbx_GrainDensity(MassSpin(pan_Top, "tbx_GrainDensity")),
      dtp_Date(Picker(pan_Top, "dtp_Date", "d:MMM:yyyy", true)), dtp_Time(Picker(pan_Top, "dtp_Time", "HH:mm", false)),
      rbt_SingleProbe(NamedWidget<TQuarvoRadioButton>(pan_Top, "rbt_SingleProbe")),
      rbt_MultiProbe(NamedWidget<TQuarvoRadioButton>(pan_Top, "rbt_MultiProbe")),
      rbt_equal_din(NamedWidget<TQuarvoRadioButton>(pan_Top, "rbt_equal_din")),
      rbt_equal_last(NamedWidget<TQuarvoRadioButton>(pan_Top, "rbt_equal_last")),
      lbl_DryMass(NamedWidget<TQuarvoLabel>(pan_Top, "lbl_DryMass")),
      rbt_Dry(NamedWidget<TQuarvoRadioButton>(pan_Top, "rbt_Dry")),
      rbt_UnderWater(NamedWidget<TQuarvoRadioButton>(pan_Top, "rbt_UnderWater")),
      cbx_DryWetMass(NamedWidget<TQuarvoCheckBox>(pan_Top, "cbx_DryWetMass")),
      cpa_DrySample(NamedWidget<TQuarvoCaptionPanel>(pan_Top, "cpa_DrySample")),
      cpa_WetSample(NamedWidget<TQuarvoCaptionPanel>(pan_Top, "cpa_WetSample")),
      pan_DryMass(NamedPanel(pan_Top, "pan_DryMass")), tbx_DryMassCompl2(MassSpin(pan_DryMass, "tbx_DryMassCompl2")),
      tbx_Flask2(MassSpin(pan_DryMass, "tbx_Flask2")), pan_WetMass(NamedPanel(pan_Top, "pan_WetMass")),
      tbx_WetMassCompl3(MassSpin(pan_WetMass, "tbx_WetMassCompl3")), tbx_Flask3(MassSpin(pan_WetMass, "tbx_Flask3")),
      pan_DryWetMass(NamedPanel(pan_Top, "pan_DryWetMass")),
      tbx_WetMassCompl1(MassSpin(pan_DryWetMass, "tbx_WetMassCompl1")),
      tbx_Flask1(MassSpin(pan_DryWetMass, "tbx_Flask1")), tbx_DryMass1(MassSpin(pan_DryWetMass, "tbx_DryMass1")),
      tbx_WetMass1(MassSpin(pan_DryWetMass, "tbx_WetMass1")), tbx_Water1(MassSpin(pan_DryWetMass, "tbx_Water1")) {
    grainpages::StackPanels(this, FramePanel, {pan_Top, pan_Grid}, pan_Grid);

    rbt_SingleProbe->setText(GetText(5403));
    rbt_MultiProbe->setText(GetText(5464));
    rbt_equal_din->setText(GetText(5386));
    rbt_equal_last->setText(GetText(5387));
    lbl_DryMass->setText(GetTextColon(4813));
    rbt_Dry->setText(GetText(4815));
    rbt_UnderWater->setText(GetText(4814));
    cbx_DryWetMass->setText(GetText(5313));
    // each pair of buttons is a group of its own
    for (auto [First, Second] : {std::pair{rbt_SingleProbe, rbt_MultiProbe}, std::pair{rbt_equal_din, rbt_equal_last},
                                 std::pair{rbt_Dry, rbt_UnderWater}}) {
        // Qt makes radio buttons with a common parent exclude each other unless a group says
        // otherwise. All six sit on pan_Top, so without these groups a choice in one pair would
        // clear the choice in the others.
        auto* Group = new QButtonGroup(this);
        Group->addButton(First);
        Group->addButton(Second);
    }
    for (TQuarvoCaptionPanel* Panel : {cpa_DrySample, cpa_WetSample}) Panel->setMinimumHeight(22);

    auto* Top = new QGridLayout(pan_Top);
    int Row = 0;
    // Returns the caption label so that the rows of Md and Mu can add theirs to FMassLabels, which
    // ApplyVisibility enables and disables together with the mass fields.
    const auto Line = [&](const QString& ACaption, QWidget* AControl) {
        TQuarvoLabel* L = grainpages::TextLabel(pan_Top, ACaption);
        Top->addWidget(L, Row, 0);
        Top->addWidget(AControl, Row++, 1, 1, 2);
        return L;
    };
    Line(GetTextColon(5780), ddl_Areometers);
    Line(GetTextColon(5797), ddl_Dispersions);
    Line(GetTextColon(4817) + QLatin1Char(' ') + GetText(5376), tbx_GrainDensity);
    Top->addWidget(grainpages::TextLabel(pan_Top, GetTextColon(5329)), Row, 0);
    Top->addWidget(dtp_Date, Row, 1);
    Top->addWidget(dtp_Time, Row++, 2);
    Top->addWidget(rbt_SingleProbe, Row, 1);
    Top->addWidget(rbt_MultiProbe, Row++, 2);
    Top->addWidget(rbt_equal_din, Row, 1);
    Top->addWidget(rbt_equal_last, Row++, 2);
    Top->addWidget(lbl_DryMass, Row++, 0, 1, 3);
    Top->addWidget(rbt_Dry, Row, 0);
    Top->addWidget(rbt_UnderWater, Row, 1);
    Top->addWidget(cbx_DryWetMass, Row++, 2);
    FMassLabels.append(Line(Unit(4816, 5310), cpa_DrySample));
    FMassLabels.append(Line(Unit(4819, 5310), cpa_WetSample));
    // The three panels have rows of their own, but ApplyVisibility shows at most one of them, and
    // a hidden panel takes no room in the layout.
    for (QWidget* Panel : {pan_DryMass, pan_WetMass, pan_DryWetMass}) Top->addWidget(Panel, Row++, 0, 1, 3);
    Top->setColumnStretch(1, 1);
    Top->setColumnStretch(2, 1);
    // Collects the captions from column 0 of a mass panel; a row without an item there is passed
    // over.
    const auto Labels = [this](QGridLayout* AGrid) {
        for (int i = 0; i < AGrid->rowCount(); ++i)
            if (QLayoutItem* Item = AGrid->itemAtPosition(i, 0)) FMassLabels.append(Item->widget());
    };
    Labels(MassRows(pan_DryMass, {{Unit(4818, 5310), tbx_DryMassCompl2}, {Unit(4808, 5310), tbx_Flask2}}));
    Labels(MassRows(pan_WetMass, {{Unit(4820, 5310), tbx_WetMassCompl3}, {Unit(4821, 5310), tbx_Flask3}}));
    Labels(MassRows(pan_DryWetMass, {{Unit(5313, 5673, 5310), tbx_WetMassCompl1},
                                     {Unit(4808, 5310), tbx_Flask1},
                                     {Unit(5429, 5310), tbx_DryMass1},
                                     {Unit(5313, 5428, 5310), tbx_WetMass1},
                                     {Unit(5314, 4800), tbx_Water1}}));

    // The supplier gives null as long as there is no grain configuration, so the list must cope
    // with having no source.
    FAreometers = std::make_unique<grainpages::TGrainChoiceList>(ddl_Areometers, []() -> TQ_Quarvo* {
        return QuarvoGrainConfiguration ? QuarvoGrainConfiguration->GetAreometers() : nullptr;
    });
    FDispersions = std::make_unique<grainpages::TGrainChoiceList>(ddl_Dispersions, []() -> TQ_Quarvo* {
        return QuarvoGrainConfiguration ? QuarvoGrainConfiguration->GetDispersions() : nullptr;
    });
    // The lists are filled before their signals are connected, so that the index changes caused by
    // filling are not handled as choices of the user.
    FAreometers->Fill();
    FDispersions->Fill();
    connect(ddl_Areometers, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
        if (FInSetup) return;
        GuardedCall([&] {
            TQClass_GrainAlluviumAnalysis* A = Analysis();
            TQ_Quarvo* Item = FAreometers->Pick(AIndex);
            if (!A || !Item) return;
            // The picked entry is assigned to the areometer inside the analysis's own
            // configuration, and it is this one that SetupEdits later selects by name.
            A->GetAlluviumConf()->GetGrainConfAreometer()->AssignClass(Item);
            ChoiceTaken();
        });
    });
    connect(ddl_Dispersions, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
        if (FInSetup) return;
        GuardedCall([&] {
            TQClass_GrainAlluviumAnalysis* A = Analysis();
            TQ_Quarvo* Item = FDispersions->Pick(AIndex);
            if (!A || !Item) return;
            A->GetAlluviumConf()->GetGrainConfDispersion()->AssignClass(Item);
            ChoiceTaken();
        });
    });

    FGrid = std::make_unique<grainpages::TGrainMeasurementGrid>(pan_Grid, QStringLiteral("GRAINAREOMETER"), QList<int>{});
    TQuarvoCxGrid* Grid = FGrid->Grid();
    // An entered value only updates its reading here; the analysis is calculated when the record
    // is posted, through the handler below. The record's index serves as the index of the reading,
    // so grid rows and readings must keep the same order.
    Grid->QGrid_OnFieldContentChanged = [this](TObject*, TQClass_Table*, TQClass_Record* Record, int FieldIndex,
                                               TQClass_IDList&, TQClass_IDList&, QString&) {
        if (FInSetup || !Record) return;
        GridValueEntered(Record->RecordIndex(), FieldIndex, *Record);
    };
    Grid->QGrid_OnRecordPost = [this](TObject*, TQClass_Table*, TQClass_Record*, TQuarvoRecord_PostType) {
        if (!FInSetup) RecalcAndRefresh();
    };

    // Every mass field passes itself as the sender, by which CalcMass knows whose red mark to take
    // away.
    for (TQuarvoSpinEdit* Edit : MassFields())
        grainpages::BindNumberDialog(this, Edit, FInSetup, FramePanel, [this, Edit] { CalcMass(Edit); });
    OnClick(this, rbt_Dry, FInSetup, [this] {
        if (TQClass_GrainAlluviumAnalysis* A = Analysis()) A->SetMassType(TMass::dry);
        cbx_DryWetMass->show();
        ApplyVisibility();
        CalcMass(rbt_Dry);
    });
    // Weighing under water has no variant with water content, so the check box is hidden and the
    // type becomes wet. As in the other mass handlers, the type is set first, because
    // ApplyVisibility and CalcMass both read it from the analysis.
    OnClick(this, rbt_UnderWater, FInSetup, [this] {
        if (TQClass_GrainAlluviumAnalysis* A = Analysis()) A->SetMassType(TMass::wet);
        cbx_DryWetMass->hide();
        ApplyVisibility();
        CalcMass(rbt_UnderWater);
    });
    // The box only switches between dry and drywet; it is hidden while the type is wet.
    OnClick(this, cbx_DryWetMass, FInSetup, [this] {
        if (TQClass_GrainAlluviumAnalysis* A = Analysis())
            A->SetMassType(cbx_DryWetMass->isChecked() ? TMass::drywet : TMass::dry);
        ApplyVisibility();
        CalcMass(cbx_DryWetMass);
    });
    OnClick(this, rbt_equal_din, FInSetup, [this] {
        if (TQClass_GrainAlluviumAnalysis* A = Analysis()) A->SetEqualDin(rbt_equal_din->isChecked());
        RecalcAndRefresh();
    });
    OnClick(this, rbt_equal_last, FInSetup, [this] {
        TQClass_GrainAlluviumAnalysis* A = Analysis();
        if (!A) return;
        // This choice exists for a combined analysis only. Otherwise the other button of the pair
        // is checked again, inside InSetup so that this is not taken for a click, and the analysis
        // stays unchanged.
        if (!A->IsCombined()) {
            InSetup(FInSetup, [&] { rbt_equal_din->setChecked(true); });
            return;
        }
        A->SetEqualDin(!rbt_equal_last->isChecked());
        RecalcAndRefresh();
    });
    OnClick(this, rbt_MultiProbe, FInSetup, [this] {
        if (TQClass_GrainAlluviumAnalysis* A = Analysis()) A->SetSingleProbe(0);
        ApplyVisibility();
        CalcMass(rbt_MultiProbe);
    });
    OnClick(this, rbt_SingleProbe, FInSetup, [this] {
        TQClass_GrainAlluviumAnalysis* A = Analysis();
        if (!A) return;
        // As with rbt_equal_last, a click is taken back unless the analysis is combined.
        if (!A->IsCombined()) {
            InSetup(FInSetup, [&] { rbt_MultiProbe->setChecked(true); });
            return;
        }
        A->SetSingleProbe(1);
        ApplyVisibility();
        CalcMass(rbt_SingleProbe);
    });
    for (QDateTimeEdit* P : {dtp_Date, dtp_Time})
        connect(P, &QDateTimeEdit::dateTimeChanged, this, [this] {
            // SetupEdits sets the two pickers one after the other. Without this check the first of
            // them would store a start made of the new time and the old date.
            if (!FInSetup) GuardedCall([&] { StartTimeChange(); });
        });
    grainpages::SizeGridPage(this, FramePanel, 360, 640);
}

TQFRM_GrainAlluviumAnalysis::~TQFRM_GrainAlluviumAnalysis() = default;

// Null when the page has no object or one of another class, which callers have to test for.
TQClass_GrainAlluviumAnalysis* TQFRM_GrainAlluviumAnalysis::Analysis() const {
    return dynamic_cast<TQClass_GrainAlluviumAnalysis*>(FPropQuarvo);
}

// The grain density is in the list because it runs through CalcMass like the masses;
// ApplyVisibility leaves it out when it locks them.
QList<TQuarvoSpinEdit*> TQFRM_GrainAlluviumAnalysis::MassFields() const {
    return {tbx_GrainDensity, tbx_DryMassCompl2, tbx_Flask2, tbx_WetMassCompl3, tbx_Flask3,
            tbx_WetMassCompl1, tbx_Flask1,       tbx_DryMass1, tbx_WetMass1,     tbx_Water1};
}

void TQFRM_GrainAlluviumAnalysis::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    // The inherited call comes first so that Analysis() finds the new object when the grid is
    // bound to its readings.
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    if (TQClass_GrainAlluviumAnalysis* A = Analysis()) FGrid->Bind(A->Readings(), ShowEnabled());
}

// Works from the state of the analysis alone, not from the buttons, so a handler must store its
// change before calling this.
void TQFRM_GrainAlluviumAnalysis::ApplyVisibility() {
    TQClass_GrainAlluviumAnalysis* A = Analysis();
    if (!A) return;
    const bool Combined = A->IsCombined();
    for (QWidget* W : {static_cast<QWidget*>(rbt_equal_din), static_cast<QWidget*>(rbt_equal_last),
                       static_cast<QWidget*>(rbt_SingleProbe), static_cast<QWidget*>(rbt_MultiProbe)})
        W->setVisible(Combined);
    // The masses are locked only when the analysis is combined and uses a single sample, since
    // CalcMass then gets them from elsewhere. A value of 1 in an analysis that is not combined
    // leaves them open.
    const bool MassesOpen = !(Combined && A->SingleProbe() == 1);
    for (QWidget* W : FMassLabels) W->setEnabled(MassesOpen);
    for (TQuarvoSpinEdit* W : MassFields())
        if (W != tbx_GrainDensity) W->setEnabled(MassesOpen);
    for (QWidget* W : {static_cast<QWidget*>(lbl_DryMass), static_cast<QWidget*>(rbt_Dry),
                       static_cast<QWidget*>(rbt_UnderWater), static_cast<QWidget*>(cbx_DryWetMass)})
        W->setEnabled(MassesOpen);
    const auto Show = [&](QWidget* AShown) {
        for (QWidget* Panel : {pan_DryMass, pan_WetMass, pan_DryWetMass}) Panel->setVisible(Panel == AShown);
    };
    switch (A->GetMassType()) {
    case TMass::dry: Show(pan_DryMass); break;
    case TMass::wet: Show(pan_WetMass); break;
    case TMass::drywet: Show(pan_DryWetMass); break;
    // No panel equals null, so all three are hidden.
    case TMass::single: Show(nullptr); break;
    }
}

void TQFRM_GrainAlluviumAnalysis::SetFrameEditMode(bool EditMode) {
    inherited::SetFrameEditMode(EditMode);
    // Applied after the inherited call, so that whatever it enables, the mass fields of a single
    // sample end up locked.
    ApplyVisibility();
}

void TQFRM_GrainAlluviumAnalysis::SetupEdits() {
    TQClass_GrainAlluviumAnalysis* A = Analysis();
    if (!A) return;
    // The whole refill runs as setup; otherwise the first field set would start CalcMass with the
    // other fields still holding old values.
    InSetup(FInSetup, [&] {
        ApplyVisibility();
        (A->EqualDin() ? rbt_equal_din : rbt_equal_last)->setChecked(true);
        (A->SingleProbe() == 1 && A->IsCombined() ? rbt_SingleProbe : rbt_MultiProbe)->setChecked(true);
        // Only wet checks rbt_UnderWater; dry, drywet and single all show as rbt_Dry, and the
        // check box tells drywet from the other two.
        const TMass Type = A->GetMassType();
        (Type == TMass::wet ? rbt_UnderWater : rbt_Dry)->setChecked(true);
        cbx_DryWetMass->setVisible(Type != TMass::wet);
        cbx_DryWetMass->setChecked(Type == TMass::drywet);
        // The indexes must match those CalcMass writes: 5 to 9 for drywet, 10 and 11 for dry, 12
        // and 13 for wet. All three sets are filled whatever the type, so the hidden panels are up
        // to date when they are shown.
        tbx_WetMassCompl1->SetValue(A->GetPVReal(5));
        tbx_Flask1->SetValue(A->GetPVReal(6));
        tbx_DryMass1->SetValue(A->GetPVReal(7));
        tbx_WetMass1->SetValue(A->GetPVReal(8));
        tbx_Water1->SetValue(A->GetPVReal(9));
        tbx_DryMassCompl2->SetValue(A->GetPVReal(10));
        tbx_Flask2->SetValue(A->GetPVReal(11));
        tbx_WetMassCompl3->SetValue(A->GetPVReal(12));
        tbx_Flask3->SetValue(A->GetPVReal(13));
        tbx_GrainDensity->SetValue(A->GrainDensity());
        cpa_DrySample->SetCaption(Mass(A->Md()));
        cpa_WetSample->SetCaption(Mass(A->Mu()));
        const QDateTime Start = ToQDateTime(A->StartTime());
        // Both pickers get the full start, so the part that each one does not display agrees as
        // well.
        dtp_Time->setDateTime(Start);
        dtp_Date->setDateTime(Start);
        TQClass_GrainAlluviumConf* Conf = A->GetAlluviumConf();
        FAreometers->Select(Conf->GetGrainConfAreometer()->Name());
        FDispersions->Select(Conf->GetGrainConfDispersion()->Name());
    });
}

void TQFRM_GrainAlluviumAnalysis::ChoiceTaken() {
    TQClass_GrainAlluviumAnalysis* A = Analysis();
    if (!A) return;
    // Unlike RecalcAndRefresh, a new areometer or dispersion first puts the grid into data
    // editing; FrameIsValid ends that state.
    FGrid->Grid()->BeginDataEdit();
    A->ReCalc();
    FGrid->Refresh(A->Readings());
}

void TQFRM_GrainAlluviumAnalysis::RecalcAndRefresh() {
    TQClass_GrainAlluviumAnalysis* A = Analysis();
    if (!A) return;
    A->ReCalc();
    // refreshing the grid does not refill the page
    FGrid->Refresh(A->Readings());
}

// Elapsed times count from the start, as GridValueEntered stores them, so the new start is set
// first, ReCalcTime follows, and only then are the results calculated. The closing refill sets the
// pickers under FInSetup and so does not come back here.
void TQFRM_GrainAlluviumAnalysis::StartTimeChange() {
    TQClass_GrainAlluviumAnalysis* A = Analysis();
    if (!A) return;
    A->SetStartTime(FromQDateAndTime(dtp_Date->date(), dtp_Time->time()));
    A->ReCalcTime();
    RecalcAndRefresh();
    SetupEdits();
}

// Checks the input, stores it, derives Md and Mu and recalculates the analysis. A failed check
// returns before anything is stored, so the analysis keeps its last accepted masses and density.
// Buttons may be the sender too; then there is no field to unmark.
void TQFRM_GrainAlluviumAnalysis::CalcMass(QObject* ASender) {
    TQClass_GrainAlluviumAnalysis* A = Analysis();
    if (FInSetup || !A) return;
    SetRed(tbx_GrainDensity, false);
    const double Rho = tbx_GrainDensity->Value();
    // Mu is found by dividing by the density, so zero must not get through; a negative density is
    // refused as well.
    if (Rho <= 0) {
        SetRed(tbx_GrainDensity, true);
        return;
    }
    const TMass Type = A->GetMassType();
    // With a single sample the mass fields are locked and not read, so only the density is
    // checked.
    if (A->SingleProbe() == 0) {
        // A flask must weigh less than the flask with its sample: 8 against 48 passes, 50 against
        // 48 is refused. A flask of 0 means that none is deducted and always passes.
        if (Type == TMass::dry && tbx_Flask2->Value() > 0 && tbx_Flask2->Value() >= tbx_DryMassCompl2->Value()) {
            SetRed(tbx_Flask2, true);
            return;
        }
        if (Type == TMass::wet) {
            if (tbx_Flask3->Value() > 0 && tbx_Flask3->Value() >= tbx_WetMassCompl3->Value()) return;
            // Md is calculated with Rho - 1 as divisor, so a density of exactly 1 would divide by
            // zero.
            if (Rho == 1) {
                SetRed(tbx_GrainDensity, true);
                return;
            }
        }
        // The water content is a percentage.
        if (Type == TMass::drywet && (tbx_Water1->Value() < 0 || tbx_Water1->Value() > 100)) {
            SetRed(tbx_Water1, true);
            return;
        }
    }
    if (auto* Field = qobject_cast<TQuarvoSpinEdit*>(ASender)) SetRed(Field, false);
    A->SetGrainDensity(Rho);
    if (A->SingleProbe() != 0) {
        // The helper supplies the masses of a single sample in place of the fields on this page.
        grainpages::TakeSingleSampleMasses(*A);
    } else {
        switch (Type) {
        case TMass::dry:
            A->SetPVReal(10, tbx_DryMassCompl2->Value());
            A->SetPVReal(11, tbx_Flask2->Value());
            // The mass under water is the dry mass less the water it displaces, with water at
            // density 1. A total of 48 and a flask of 8 give an Md of 40; at a density of 2.7, Mu
            // is 40 * 1.7 / 2.7, about 25.19.
            A->SetMd(A->GetPVReal(10) - A->GetPVReal(11));
            A->SetMu(A->Md() * (Rho - 1) / Rho);
            break;
        case TMass::wet:
            A->SetPVReal(12, tbx_WetMassCompl3->Value());
            A->SetPVReal(13, tbx_Flask3->Value());
            // Here Mu is weighed and the formula of the dry case is turned round: a Mu of 17 at
            // density 2.7 gives an Md of 17 * 2.7 / 1.7 = 27.
            A->SetMu(A->GetPVReal(12) - A->GetPVReal(13));
            A->SetMd(A->Mu() * Rho / (Rho - 1));
            break;
        case TMass::drywet: {
            A->SetPVReal(9, tbx_Water1->Value());
            A->SetPVReal(5, tbx_WetMassCompl1->Value());
            const double Water = A->GetPVReal(9);
            double Wet = tbx_WetMass1->Value();
            // With a total given, the wet mass is what remains after the flask and the dry mass,
            // the latter raised by its water. A total of 160, a flask of 50, a dry mass of 50 and
            // 10 percent water leave 160 - 50 - 55 = 55. With a total of 0 the typed wet mass
            // counts, and flask and dry mass are not stored.
            if (A->GetPVReal(5) != 0) {
                A->SetPVReal(7, tbx_DryMass1->Value());
                A->SetPVReal(6, tbx_Flask1->Value());
                Wet = A->GetPVReal(5) - A->GetPVReal(6) - A->GetPVReal(7) * (1 + Water / 100);
            }
            A->SetPVReal(8, Wet);
            // Takes the water out again: 55 at 10 percent gives an Md of 50, and at density 2.5 a
            // Mu of 30.
            A->SetMd(Wet / (1 + Water / 100));
            A->SetMu(A->Md() * (Rho - 1) / Rho);
            break;
        }
        case TMass::single: break;
        }
    }
    RecalcAndRefresh();
    // Only the two result captions are renewed; the input fields are left as the user typed them.
    InSetup(FInSetup, [&] {
        cpa_DrySample->SetCaption(Mass(A->Md()));
        cpa_WetSample->SetCaption(Mass(A->Mu()));
    });
}

void TQFRM_GrainAlluviumAnalysis::GridValueEntered(int ARow, int AColumn, TQClass_Record& ARecord) {
    TQClass_GrainAlluviumAnalysis* A = Analysis();
    TQClass_GrainAreometers* Readings = A ? A->Readings() : nullptr;
    // A row that has no reading in the analysis is ignored.
    if (!Readings || ARow < 0 || ARow >= Readings->Count()) return;
    TQClass_GrainAreometer* Reading = Readings->Reading(ARow);
    const auto CheckRange = [&] {
        // The message only informs; the entered value stays in the reading.
        if (!A->CheckinputAreometerReading(*Reading)) MsgDlgRes(8348, 1635, TMsgDlgType::mtInformation);
    };
    switch (AColumn) {
    case ColumnTime:
        Reading->SetTime(ARecord.GetValueTimeStamp(AColumn));
        // Both times are in days, so a reading 15 minutes after the start gets 15 / 1440, about
        // 0.0104.
        Reading->SetTimeD(Reading->Time() - A->StartTime());
        break;
    case ColumnDensity:
        Reading->Density = ARecord.GetValueReal(AColumn);
        CheckRange();
        // Density and reading are two forms of one value, and each entry updates the other: a
        // density of 1.025 gives a reading of 25.
        Reading->SetR((Reading->Density - 1) * 1000);
        break;
    case ColumnReading:
        Reading->SetR(ARecord.GetValueReal(AColumn));
        CheckRange();
        // The reverse of the density case: a reading of 25 gives 1025 / 1000 = 1.025.
        Reading->Density = (Reading->R() + 1000) / 1000;
        break;
    case ColumnTemperature:
        Reading->SetT(ARecord.GetValueReal(AColumn));
        // Only the temperature of the first row spreads. It overwrites that of every other reading
        // taken up to 5 minutes after the start, the limit itself included; later readings keep
        // their own.
        if (ARow == 0)
            for (int i = 1; i < Readings->Count(); ++i)
                if (Readings->Reading(i)->TimeD() <= FirstMinutes) Readings->Reading(i)->SetT(Reading->T());
        break;
    default: break;
    }
}

bool TQFRM_GrainAlluviumAnalysis::FrameIsValid(bool ShowErrorMessage) {
    if (!CheckClassValid(ShowErrorMessage)) return false;
    // Data editing ends only once the object has proved valid; after a failed check it stays open
    // and the user can go on correcting.
    FGrid->Grid()->EndDataEdit();
    return true;
}

void TQFRM_GrainAlluviumAnalysis::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Switching the mode on fills the page with sample values; switching it off restores nothing
    // here.
    if (!HelpCtrlClassMode) return;
    // Run as setup so that the samples reach the fields but not an analysis that may be bound.
    InSetup(FInSetup, [&] {
        for (QComboBox* List : {static_cast<QComboBox*>(ddl_Areometers), static_cast<QComboBox*>(ddl_Dispersions)})
            if (List->count() > 0) List->setCurrentIndex(List->count() - 1);
        rbt_Dry->setChecked(true);
        // The panel is chosen directly, as ApplyVisibility would go by the bound analysis and do
        // nothing without one.
        for (QWidget* Panel : {pan_DryMass, pan_WetMass, pan_DryWetMass}) Panel->setVisible(Panel == pan_DryMass);
        // The samples agree with each other: 48 - 8 = 40 for the dry mass, and 40 * 1.7 / 2.7 =
        // 25.19 under water. The captions are fixed texts, so a change of one number means
        // changing the others by hand.
        tbx_DryMassCompl2->SetValue(48);
        tbx_Flask2->SetValue(8);
        cpa_DrySample->SetCaption(QStringLiteral("40"));
        cpa_WetSample->SetCaption(QStringLiteral("25,19"));
        tbx_GrainDensity->SetValue(2.7);
        QDateTime Now = QDateTime::currentDateTime();
        // Drops the seconds, which the pickers do not show.
        Now.setTime(QTime(Now.time().hour(), Now.time().minute()));
        dtp_Time->setDateTime(Now);
        dtp_Date->setDateTime(Now);
    });
}

} // namespace quarvo
