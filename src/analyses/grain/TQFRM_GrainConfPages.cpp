#include "analyses/grain/TQFRM_GrainConfPages.h"

#include "analyses/grain/AnalysisPageKit.h"
#include "analyses/grain/AnalysisPagePictures.h"

#include "base/QuarvoTexts.h"
#include "charts/grain/TQ_GrainConfAreometers.h"
#include "charts/grain/TQ_GrainConfFilterSets.h"
#include "charts/grain/TQ_GrainConfIdents.h"
#include "primitives/TQClass_PolyPoints.h"
#include "tables/TQClass_Record.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QTableView>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

using namespace dictionaryframes;
using analysispages::FitPage;
using analysispages::PageLabel;

QUARVO_FRAME_CLASS_IMPL(TQFRM_GrainConfFilterSet)
QUARVO_FRAME_CLASS_IMPL(TQFRM_GrainConfIdent)
QUARVO_FRAME_CLASS_IMPL(TQFRM_GrainConfCurveAreas)
QUARVO_FRAME_CLASS_IMPL(TQFRM_GrainConfAreometerDefaultTimesSet)
QUARVO_FRAME_CLASS_IMPL(TQFRM_GrainConfAreometer)
QUARVO_FRAME_CLASS_IMPL(TQFRM_GrainConfDispersion)

namespace {

TQuarvoSpinEdit* NumberEdit(QWidget* AParent, const char* AName, quint8 ADecimals) {
    auto* Edit = NamedWidget<TQuarvoSpinEdit>(AParent, AName);
    Edit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    Edit->SetFloatDecimals(ADecimals);
    Edit->SetIncrement(1);
    return Edit;
}

// The text and its unit joined by a blank.
QString Joined(quint16 AText, quint16 AUnit) {
    return GetText(AText) + QLatin1Char(' ') + GetText(AUnit);
}

} // namespace

// ---- grid pages ----

TGrainConfGridFrame::TGrainConfGridFrame(QWidget* AOwner, const char* ANameEdit, QList<int> AMapping)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")),
      tbx_Name(NamedWidget<TQuarvoEdit>(FramePanel, ANameEdit)), pan_Tree(NamedPanel(FramePanel, "pan_Tree")),
      Btn_Delete(NamedWidget<TQuarvoButton>(FramePanel, "Btn_Delete")), FMapping(std::move(AMapping)),
      FTop(new QVBoxLayout) {
    SetAutoClassValid(true);
    SetAlignClient(true);
    auto* Outer = new QVBoxLayout(this);
    Outer->setContentsMargins(0, 0, 0, 0);
    Outer->addWidget(FramePanel);
    auto* Layout = new QVBoxLayout(FramePanel);
    Layout->addLayout(FTop);
    Layout->addWidget(pan_Tree, 1);
    Btn_Delete->SetQuarvoImage(93);
    Layout->addWidget(Btn_Delete, 0, Qt::AlignLeft);
    auto* Fill = new QVBoxLayout(pan_Tree);
    Fill->setContentsMargins(0, 0, 0, 0);
    OnClick(this, Btn_Delete, FInSetup, [this] { DeleteClick(); });
}

TGrainConfGridFrame::~TGrainConfGridFrame() {
    // the grid's views hold the table: the grid goes first
    delete QuarvoCxGrid;
}

bool TGrainConfGridFrame::BuildGrid(const QString& AStructure, TQ_Quarvo* ACollection) {
    if (FInitDone || !ACollection) return false;
    FInitDone = true;
    m_Table = TQClass_Table::CreateFromSystemStructure(AStructure);
    m_Table->CollectionClassToTable(ACollection, FMapping);
    QuarvoCxGrid = new TQuarvoCxGrid(pan_Tree);
    QuarvoCxGrid->setObjectName(QStringLiteral("QuarvoCxGrid"));
    pan_Tree->layout()->addWidget(QuarvoCxGrid);
    TQuarvoCxTableView* View = QuarvoCxGrid->QuarvoRootLevelView();
    View->Initialize(m_Table.get(), true);
    // the columns share the grid's width
    View->MainView()->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    QuarvoCxGrid->WithoutCustomization();
    // the rows keep the order the page sorts them in (mesh sizes, areas, reading times)
    View->SetUserSorting(false);
    return true;
}

void TGrainConfGridFrame::WriteBack(TQ_Quarvo* ACollection) {
    if (!ACollection || !m_Table) return;
    QuarvoCxGrid->PostDataEdit();
    m_Table->CollectionTableToClass(ACollection, FMapping);
}

void TGrainConfGridFrame::DeleteClick() {
    if (QuarvoCxGrid && QuarvoCxGrid->State_CanDeleteRecord()) QuarvoCxGrid->DeleteRecord();
}

// ---- sieve set ----

TQFRM_GrainConfFilterSet::TQFRM_GrainConfFilterSet(QWidget* AOwner)
    : TGrainConfGridFrame(AOwner, "tbx_FilterName", {1, 2}),
      lbl_FilterSetName(PageLabel(FramePanel, "lbl_FilterSetName", GetTextColon(5777))), tbx_FilterName(tbx_Name) {
    Top()->addWidget(lbl_FilterSetName);
    Top()->addWidget(tbx_FilterName);
    Btn_Delete->setText(GetText(5382));
    OnText(this, tbx_FilterName, FInSetup, [this] { NameChange(); });
}

TQClass_GrainConfFilterSet* TQFRM_GrainConfFilterSet::FilterSet() const {
    return dynamic_cast<TQClass_GrainConfFilterSet*>(FPropQuarvo);
}

void TQFRM_GrainConfFilterSet::SetupEdits() {
    TQClass_GrainConfFilterSet* Set = FilterSet();
    if (!Set) return;
    InSetup(FInSetup, [&] {
        tbx_FilterName->setText(Set->FilterSetName());
        TQClass_GrainConfFilters* Filters = Set->GetFilters();
        if (Filters) Filters->SortDown(false);
        if (!BuildGrid(QStringLiteral("GRAINCONFFILTER"), Filters)) return;
        TQuarvoCxTableView* View = QuarvoCxGrid->QuarvoRootLevelView();
        // the sieve number stays in the table and goes back unchanged
        View->SetColumnVisible(QStringLiteral("GCF_Number"), false);
        View->SetColumnSorting(QStringLiteral("GCF_Diam"), Qt::DescendingOrder);
        QuarvoCxGrid->BeginDataEdit();
    });
}

bool TQFRM_GrainConfFilterSet::FrameIsValid(bool /*ShowErrorMessage*/) {
    TQClass_GrainConfFilterSet* Set = FilterSet();
    TQClass_GrainConfFilters* Filters = Set ? Set->GetFilters() : nullptr;
    if (!Filters) return true;
    WriteBack(Filters);
    Filters->SortDown(false);
    Filters->RemoveDuplicates();
    return true;
}

void TQFRM_GrainConfFilterSet::NameChange() {
    TQClass_GrainConfFilterSet* Set = FilterSet();
    if (!Set) return;
    Set->SetFilterSetName(tbx_FilterName->text());
    RefreshClassName();
    PropertyChange(208);
}

// ---- soil classification rule ----

TQFRM_GrainConfIdent::TQFRM_GrainConfIdent(QWidget* AOwner)
    : TGrainConfGridFrame(AOwner, "tbx_Name", {4, 1, 2, 3}), tbx_LowerValue(NumberEdit(FramePanel, "tbx_LowerValue", 0)),
      tbx_LowerSign(NamedWidget<TQuarvoEdit>(FramePanel, "tbx_LowerSign")),
      tbx_UpperValue(NumberEdit(FramePanel, "tbx_UpperValue", 0)),
      tbx_UpperSign(NamedWidget<TQuarvoEdit>(FramePanel, "tbx_UpperSign")) {
    for (TQuarvoSpinEdit* Edit : {tbx_LowerValue, tbx_UpperValue}) Edit->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    tbx_LowerValue->SetMaxValue(98);
    tbx_UpperValue->SetMaxValue(99);
    tbx_LowerSign->setMaxLength(5);
    tbx_UpperSign->setMaxLength(5);
    auto* Grid = new QGridLayout;
    Grid->addWidget(PageLabel(FramePanel, "lbl_Name", GetTextColon(5336)), 0, 0);
    Grid->addWidget(tbx_Name, 0, 1, 1, 2);
    Grid->addWidget(PageLabel(FramePanel, "lbl_LowerValue", GetText(5398)), 1, 0);
    Grid->addWidget(tbx_LowerValue, 1, 1);
    Grid->addWidget(PageLabel(FramePanel, "lbl_Percent1", GetText(4800)), 1, 2);
    Grid->addWidget(PageLabel(FramePanel, "lbl_LowerSign", GetText(5395)), 2, 0);
    Grid->addWidget(tbx_LowerSign, 2, 1);
    Grid->addWidget(PageLabel(FramePanel, "lbl_UpperValue", GetText(5397)), 3, 0);
    Grid->addWidget(tbx_UpperValue, 3, 1);
    Grid->addWidget(PageLabel(FramePanel, "lbl_Percent2", GetText(4800)), 3, 2);
    Grid->addWidget(PageLabel(FramePanel, "lbl_UpperSign", GetText(5395)), 4, 0);
    Grid->addWidget(tbx_UpperSign, 4, 1);
    Top()->addLayout(Grid);
    Btn_Delete->setText(GetText(5382));
    OnText(this, tbx_Name, FInSetup, [this] { NameChange(); });
    for (QLineEdit* Edit : std::initializer_list<QLineEdit*>{tbx_LowerValue, tbx_LowerSign, tbx_UpperValue, tbx_UpperSign})
        OnText(this, Edit, FInSetup, [this] { ValueChange(); });
}

TQClass_GrainConfIdent* TQFRM_GrainConfIdent::Ident() const {
    return dynamic_cast<TQClass_GrainConfIdent*>(FPropQuarvo);
}

void TQFRM_GrainConfIdent::SetupEdits() {
    TQClass_GrainConfIdent* I = Ident();
    if (!I) return;
    InSetup(FInSetup, [&] {
        tbx_Name->setText(I->Name());
        tbx_LowerValue->SetIntValue(I->LowerValue());
        tbx_LowerSign->setText(I->LowerSign());
        tbx_UpperValue->SetIntValue(I->UpperValue());
        tbx_UpperSign->setText(I->UpperSign());
        if (!BuildGrid(QStringLiteral("GRAINCONFIDENTRANGE"), I->GetGrainConfIdentRanges())) return;
        // consecutive ranges join: a new one starts where the last one ends
        QuarvoCxGrid->QGrid_OnAfterInsertRecord = [this](TObject*, TQClass_Table* ATable, TQClass_Record* ARecord, bool) {
            double From = 0;
            for (int i = ATable->RecordCount() - 1; i >= 0; --i)
                if (TQClass_Record* Other = ATable->GetRecord(i); Other && Other != ARecord) {
                    From = Other->GetValueReal(2);
                    break;
                }
            ARecord->SetValueReal(1, From);
        };
        QuarvoCxGrid->BeginDataEdit();
    });
}

bool TQFRM_GrainConfIdent::FrameIsValid(bool /*ShowErrorMessage*/) {
    if (TQClass_GrainConfIdent* I = Ident()) WriteBack(I->GetGrainConfIdentRanges());
    return true;
}

void TQFRM_GrainConfIdent::NameChange() {
    TQClass_GrainConfIdent* I = Ident();
    if (!I) return;
    I->SetName(tbx_Name->text());
    RefreshClassName();
    PropertyChange(208);
}

void TQFRM_GrainConfIdent::ValueChange() {
    TQClass_GrainConfIdent* I = Ident();
    if (!I) return;
    I->SetLowerValue(qint32(std::trunc(tbx_LowerValue->CheckedValue())));
    I->SetLowerSign(tbx_LowerSign->text());
    I->SetUpperValue(qint32(std::trunc(tbx_UpperValue->CheckedValue())));
    I->SetUpperSign(tbx_UpperSign->text());
    SetupEdits();
}

// ---- curve areas ----

TQFRM_GrainConfCurveAreas::TQFRM_GrainConfCurveAreas(QWidget* AOwner)
    : TGrainConfGridFrame(AOwner, "tbx_Name", {1, 2, 3}),
      ddl_Interpolation(NamedWidget<TQuarvoCBDropDownList>(FramePanel, "ddl_Interpolation")),
      tbx_Qual(NumberEdit(FramePanel, "tbx_Qual", 0)) {
    ddl_Interpolation->addItems({GetText(1221), GetText(1228), GetText(5375)});
    tbx_Qual->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    tbx_Qual->SetMinValue(1);
    tbx_Qual->SetMaxValue(50);
    tbx_Qual->SetIntValue(1);
    auto* Grid = new QGridLayout;
    Grid->addWidget(PageLabel(FramePanel, "lbl_Name", GetText(1087)), 0, 0);
    Grid->addWidget(tbx_Name, 0, 1);
    Grid->addWidget(PageLabel(FramePanel, "lbl_Interpolation", GetText(1205)), 1, 0);
    Grid->addWidget(ddl_Interpolation, 1, 1);
    Grid->addWidget(PageLabel(FramePanel, "lbl_Qual", GetTextColon(1230)), 2, 0);
    Grid->addWidget(tbx_Qual, 2, 1);
    Top()->addLayout(Grid);
    Btn_Delete->setText(GetText(5382));
    OnText(this, tbx_Name, FInSetup, [this] { NameChange(); });
    connect(ddl_Interpolation, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
        if (!FInSetup) GuardedCall([&] { InterpolationChange(AIndex); });
    });
    OnText(this, tbx_Qual, FInSetup, [this] { QualityChange(); });
}

TQClass_GrainConfCurveAreas* TQFRM_GrainConfCurveAreas::CurveAreas() const {
    return dynamic_cast<TQClass_GrainConfCurveAreas*>(FPropQuarvo);
}

void TQFRM_GrainConfCurveAreas::SetupEdits() {
    TQClass_GrainConfCurveAreas* A = CurveAreas();
    if (!A) return;
    InSetup(FInSetup, [&] {
        tbx_Name->setText(A->Name());
        if (TQClass_PolyCurve* Curve = A->GetPolyCurve()) {
            const int Type = int(Curve->PolyCurveType());
            ddl_Interpolation->setCurrentIndex(Type >= 0 && Type <= 2 ? Type : -1);
            tbx_Qual->SetIntValue(Curve->SplineQuality());
        }
        if (!BuildGrid(QStringLiteral("GRAINCONFAREA"), A->GetGrainConfAreas())) return;
        QuarvoCxGrid->QuarvoRootLevelView()->SetColumnSorting(QStringLiteral("GCA_Diam"), Qt::AscendingOrder);
        QuarvoCxGrid->BeginDataEdit();
    });
}

bool TQFRM_GrainConfCurveAreas::FrameIsValid(bool /*ShowErrorMessage*/) {
    if (TQClass_GrainConfCurveAreas* A = CurveAreas(); A && A->GetGrainConfAreas()) {
        WriteBack(A->GetGrainConfAreas());
        A->GetGrainConfAreas()->SortUp(false);
    }
    return true;
}

void TQFRM_GrainConfCurveAreas::NameChange() {
    TQClass_GrainConfCurveAreas* A = CurveAreas();
    if (!A) return;
    A->SetName(tbx_Name->text());
    RefreshClassName();
    PropertyChange(208);
}

void TQFRM_GrainConfCurveAreas::InterpolationChange(int AIndex) {
    TQClass_GrainConfCurveAreas* A = CurveAreas();
    if (A && A->GetPolyCurve() && AIndex >= 0 && AIndex <= 2) A->GetPolyCurve()->SetPolyCurveType(TQuarvoPolyCurveType(AIndex));
}

void TQFRM_GrainConfCurveAreas::QualityChange() {
    TQClass_GrainConfCurveAreas* A = CurveAreas();
    if (A && A->GetPolyCurve()) A->GetPolyCurve()->SetSplineQuality(tbx_Qual->CheckedIntValue());
}

// ---- default reading times ----

TQFRM_GrainConfAreometerDefaultTimesSet::TQFRM_GrainConfAreometerDefaultTimesSet(QWidget* AOwner)
    : TGrainConfGridFrame(AOwner, "tbx_Name", {1, 2, 3, 4}),
      cbx_IsDefault(NamedWidget<TQuarvoCheckBox>(FramePanel, "cbx_IsDefault")) {
    cbx_IsDefault->setText(GetTextColon(3238));
    auto* Grid = new QGridLayout;
    Grid->addWidget(PageLabel(FramePanel, "lbl_Name", GetTextColon(1087)), 0, 0);
    Grid->addWidget(tbx_Name, 0, 1);
    Grid->addWidget(cbx_IsDefault, 1, 1);
    Top()->addLayout(Grid);
    Btn_Delete->setToolTip(GetText(1086));
    auto* Del = PageLabel(FramePanel, "lbl_Del", GetText(5382));
    static_cast<QVBoxLayout*>(FramePanel->layout())->addWidget(Del);
    OnText(this, tbx_Name, FInSetup, [this] { NameChange(); });
    OnClick(this, cbx_IsDefault, FInSetup, [this] { IsDefaultClick(); });
}

TQClass_GrainConfAreometerDefaultTimesSet* TQFRM_GrainConfAreometerDefaultTimesSet::TimesSet() const {
    return dynamic_cast<TQClass_GrainConfAreometerDefaultTimesSet*>(FPropQuarvo);
}

void TQFRM_GrainConfAreometerDefaultTimesSet::SetupEdits() {
    TQClass_GrainConfAreometerDefaultTimesSet* S = TimesSet();
    if (!S) return;
    InSetup(FInSetup, [&] {
        tbx_Name->setText(S->Name());
        cbx_IsDefault->setChecked(S->IsDefault() == 1);
        if (!BuildGrid(QStringLiteral("GRAINCONFAREOMETERDEFAULTTIME"), S->GetGrainConfAreometerDefaultTimes())) return;
        TQuarvoCxTableView* View = QuarvoCxGrid->QuarvoRootLevelView();
        View->SetColumnVisible(QStringLiteral("GCADT_DateTimeValue"), false);
        View->SetColumnSorting(QStringLiteral("GCADT_DateTimeValue"), Qt::AscendingOrder);
        // a posted row: hours capped at 23 and the time as a fraction of days in the hidden column
        QuarvoCxGrid->QGrid_OnRecordPost = [this](TObject*, TQClass_Table*, TQClass_Record* ARecord,
                                                  TQuarvoRecord_PostType) {
            TQClass_GrainConfAreometerDefaultTimesSet* Set = TimesSet();
            if (!Set || !ARecord) return;
            auto Time =
                Set->GetGrainConfAreometerDefaultTimes()->CreateRuntimeClass<TQClass_GrainConfAreometerDefaultTime>();
            Time->UpdateFromRecord(ARecord);
            ARecord->SetValueReal(4, double(Time->MakeSeconds()) / 86400.0);
        };
        QuarvoCxGrid->BeginDataEdit();
    });
}

bool TQFRM_GrainConfAreometerDefaultTimesSet::FrameIsValid(bool /*ShowErrorMessage*/) {
    TQClass_GrainConfAreometerDefaultTimesSet* S = TimesSet();
    if (S && S->GetGrainConfAreometerDefaultTimes()) {
        WriteBack(S->GetGrainConfAreometerDefaultTimes());
        S->GetGrainConfAreometerDefaultTimes()->SortUp(false);
    }
    return true;
}

void TQFRM_GrainConfAreometerDefaultTimesSet::NameChange() {
    TQClass_GrainConfAreometerDefaultTimesSet* S = TimesSet();
    if (!S) return;
    S->SetName(tbx_Name->text());
    RefreshClassName();
    PropertyChange(208);
}

void TQFRM_GrainConfAreometerDefaultTimesSet::IsDefaultClick() {
    if (TQClass_GrainConfAreometerDefaultTimesSet* S = TimesSet()) S->SetIsDefault(cbx_IsDefault->isChecked() ? 1 : 0);
}

// ---- hydrometer ----

TQFRM_GrainConfAreometer::TQFRM_GrainConfAreometer(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")),
      tbx_Name(NamedWidget<TQuarvoEdit>(FramePanel, "tbx_Name")), tbx_MenKorr(NumberEdit(FramePanel, "tbx_MenKorr", 2)),
      tbx_AreoKorr(NumberEdit(FramePanel, "tbx_AreoKorr", 2)), tbx_FullKorr(NumberEdit(FramePanel, "tbx_FullKorr", 2)),
      tbx_Height1(NumberEdit(FramePanel, "tbx_Height1", 3)), tbx_Height8(NumberEdit(FramePanel, "tbx_Height8", 3)),
      tbx_Scale(NumberEdit(FramePanel, "tbx_Scale", 2)), tbx_HeightScale(NumberEdit(FramePanel, "tbx_HeightScale", 2)),
      tbx_Volume(NumberEdit(FramePanel, "tbx_Volume", 2)),
      tbx_CrossSectionSurface(NumberEdit(FramePanel, "tbx_CrossSectionSurface", 2)),
      tbx_HeightBody(NumberEdit(FramePanel, "tbx_HeightBody", 2)),
      img_Areometer(NamedWidget<TAreometerPicture>(FramePanel, "img_Areometer")) {
    SetAutoClassValid(true);
    auto* Outer = new QVBoxLayout(this);
    Outer->setContentsMargins(0, 0, 0, 0);
    Outer->addWidget(FramePanel);
    auto* Grid = new QGridLayout(FramePanel);
    int Row = 0;
    const auto Add = [&](const char* ALabel, const QString& AText, QWidget* AEdit, const char* AUnit = nullptr) {
        Grid->addWidget(PageLabel(FramePanel, ALabel, AText), Row, 0);
        Grid->addWidget(AEdit, Row, 1);
        if (AUnit) Grid->addWidget(PageLabel(FramePanel, AUnit, GetText(5376)), Row, 2);
        ++Row;
    };
    Add("lbl_Name", GetText(1087), tbx_Name);
    Add("lbl_MenKorr", GetText(5782), tbx_MenKorr, "lbl_MenUnit");
    Add("lbl_AreoKorr", GetText(5783), tbx_AreoKorr, "lbl_AreoUnit");
    Add("lbl_FullKorr", GetText(5784), tbx_FullKorr, "lbl_FullUnit");
    const int PictureRow = Row;
    Grid->addWidget(PageLabel(FramePanel, "lbl_Reading", GetText(5693)), Row++, 0, 1, 3);
    Add("lbl_height1", GetText(1149), tbx_Height1);
    Add("lbl_height8", GetText(1150), tbx_Height8);
    Add("lbl_Scale", Joined(5307, 5304), tbx_Scale);
    Add("lbl_HeightScale", Joined(5786, 5304), tbx_HeightScale);
    Add("lbl_Volume", Joined(5787, 5306), tbx_Volume);
    Add("lbl_CrossSectionSurface", Joined(5789, 5305), tbx_CrossSectionSurface);
    Add("lbl_HeightBody", Joined(5790, 5304), tbx_HeightBody);
    // the picture beside the reading interval and the geometry
    Grid->addWidget(img_Areometer, PictureRow, 3, Row - PictureRow, 1);
    Grid->setColumnStretch(1, 1);
    OnText(this, tbx_Name, FInSetup, [this] { NameChange(); });
    for (TQuarvoSpinEdit* Edit : {tbx_MenKorr, tbx_AreoKorr, tbx_FullKorr})
        OnText(this, Edit, FInSetup, [this] { CorrectionChange(); });
    for (TQuarvoSpinEdit* Edit : {tbx_Scale, tbx_HeightScale, tbx_Volume, tbx_CrossSectionSurface, tbx_HeightBody})
        OnText(this, Edit, FInSetup, [this] { GeometryChange(); });
    OnText(this, tbx_Height1, FInSetup, [this] { Height1Change(); });
    OnText(this, tbx_Height8, FInSetup, [this] { Height8Change(); });
    FitPage(this, FramePanel);
}

TQClass_GrainConfAreometer* TQFRM_GrainConfAreometer::Areometer() const {
    return dynamic_cast<TQClass_GrainConfAreometer*>(FPropQuarvo);
}

void TQFRM_GrainConfAreometer::SetupEdits() {
    TQClass_GrainConfAreometer* A = Areometer();
    if (!A) return;
    InSetup(FInSetup, [&] {
        if (std::trunc(A->Height8()) == 8) {
            A->SetHeight1(0.995);
            A->SetHeight8(1.03);
        }
        tbx_Name->setText(A->Name());
        tbx_MenKorr->SetValue(A->MenKorr());
        tbx_AreoKorr->SetValue(A->AreoKorr());
        tbx_FullKorr->SetValue(A->FullKorr());
        tbx_Height1->SetValue(A->Height1());
        tbx_Height8->SetValue(A->Height8());
        tbx_Scale->SetValue(A->Scale());
        tbx_HeightScale->SetValue(A->HeightScale());
        tbx_Volume->SetValue(A->Volume());
        tbx_CrossSectionSurface->SetValue(A->CrossSectionSurface());
        tbx_HeightBody->SetValue(A->HeightBody());
    });
}

void TQFRM_GrainConfAreometer::NameChange() {
    TQClass_GrainConfAreometer* A = Areometer();
    if (!A) return;
    A->SetName(tbx_Name->text());
    RefreshClassName();
    PropertyChange(208);
}

void TQFRM_GrainConfAreometer::CorrectionChange() {
    TQClass_GrainConfAreometer* A = Areometer();
    if (!A) return;
    A->SetMenKorr(tbx_MenKorr->Value());
    A->SetAreoKorr(tbx_AreoKorr->Value());
    if (A->MenKorr() != 0 || A->AreoKorr() != 0)
        InSetup(FInSetup, [&] { tbx_FullKorr->SetValue(A->MenKorr() + A->AreoKorr()); });
    A->SetFullKorr(tbx_FullKorr->Value());
}

void TQFRM_GrainConfAreometer::GeometryChange() {
    TQClass_GrainConfAreometer* A = Areometer();
    if (!A) return;
    A->SetScale(tbx_Scale->Value());
    A->SetHeightScale(tbx_HeightScale->Value());
    A->SetVolume(tbx_Volume->Value());
    A->SetCrossSectionSurface(tbx_CrossSectionSurface->Value());
    A->SetHeightBody(tbx_HeightBody->Value());
}

void TQFRM_GrainConfAreometer::Height1Change() {
    if (TQClass_GrainConfAreometer* A = Areometer()) A->SetHeight1(tbx_Height1->Value());
}

void TQFRM_GrainConfAreometer::Height8Change() {
    if (TQClass_GrainConfAreometer* A = Areometer()) A->SetHeight8(tbx_Height8->Value());
}

// ---- dispersing agent ----

TQFRM_GrainConfDispersion::TQFRM_GrainConfDispersion(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")),
      tbx_Name(NamedWidget<TQuarvoEdit>(FramePanel, "tbx_Name")),
      mem_Density(NamedWidget<TQuarvoMemo>(FramePanel, "mem_Density")),
      mem_Toughness(NamedWidget<TQuarvoMemo>(FramePanel, "mem_Toughness")) {
    SetAutoClassValid(true);
    auto* Outer = new QVBoxLayout(this);
    Outer->setContentsMargins(0, 0, 0, 0);
    Outer->addWidget(FramePanel);
    auto* Layout = new QVBoxLayout(FramePanel);
    Layout->addWidget(PageLabel(FramePanel, "lbl_Name", GetText(5797)));
    Layout->addWidget(tbx_Name);
    Layout->addWidget(PageLabel(FramePanel, "lbl_Density", GetText(5308)));
    Layout->addWidget(mem_Density);
    Layout->addWidget(PageLabel(FramePanel, "lbl_Toughness", GetText(5457)));
    Layout->addWidget(mem_Toughness);
    OnText(this, tbx_Name, FInSetup, [this] { NameChange(); });
    connect(mem_Density, &QPlainTextEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { DensityChange(); });
    });
    connect(mem_Toughness, &QPlainTextEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { ToughnessChange(); });
    });
    FitPage(this, FramePanel);
}

TQClass_GrainConfDispersion* TQFRM_GrainConfDispersion::Dispersion() const {
    return dynamic_cast<TQClass_GrainConfDispersion*>(FPropQuarvo);
}

void TQFRM_GrainConfDispersion::SetupEdits() {
    TQClass_GrainConfDispersion* D = Dispersion();
    if (!D) return;
    InSetup(FInSetup, [&] {
        tbx_Name->setText(D->Name());
        if (mem_Density->toPlainText() != D->Density()) mem_Density->setPlainText(D->Density());
        if (mem_Toughness->toPlainText() != D->Toughness()) mem_Toughness->setPlainText(D->Toughness());
    });
}

void TQFRM_GrainConfDispersion::NameChange() {
    TQClass_GrainConfDispersion* D = Dispersion();
    if (!D) return;
    D->SetName(tbx_Name->text());
    RefreshClassName();
    PropertyChange(208);
}

void TQFRM_GrainConfDispersion::DensityChange() {
    if (TQClass_GrainConfDispersion* D = Dispersion()) D->SetDensity(mem_Density->toPlainText());
    SetupEdits();
}

void TQFRM_GrainConfDispersion::ToughnessChange() {
    if (TQClass_GrainConfDispersion* D = Dispersion()) D->SetToughness(mem_Toughness->toPlainText());
    SetupEdits();
}

void RegisterGrainConfPages() {
    for (TQ3PropertyFrameClass Frame :
         {TQFRM_GrainConfFilterSet::Class(), TQFRM_GrainConfIdent::Class(), TQFRM_GrainConfCurveAreas::Class(),
          TQFRM_GrainConfAreometerDefaultTimesSet::Class(), TQFRM_GrainConfAreometer::Class(),
          TQFRM_GrainConfDispersion::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
