/*
 * Five property pages edit the parts of a regression's settings: three statistical tests, the
 * excluded time slots and the log options. A change by the user is written into the object behind
 * FPropQuarvo at once and then announced with PropertyChange(203), on the log page only if the
 * options can log. SetupEdits loads the controls from the object under InSetup, which keeps the
 * handlers from writing the values back. The time-slot page differs from the others: its grid
 * works directly on a table owned by the slot collection, so the grid has to be detached and
 * deleted in a fixed order. In help mode four of the pages show sample values instead.
 */
#include "analyses/grain/TQFRM_RegressionSettings.h"

#include "analyses/grain/AnalysisPageKit.h"
#include "analyses/grain/AnalysisPagePictures.h"
#include "analyses/grain/TQFRM_RegressionEvents.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "charts/timelines/TQClass_RegressionSettings.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

using namespace dictionaryframes;
using analysispages::FitPage;
using analysispages::PageLabel;
using analysispages::PageLayout;

QUARVO_FRAME_CLASS_IMPL(TQFRM_RegressionTTestSettings)
QUARVO_FRAME_CLASS_IMPL(TQFRM_RegressionFTestSettings)
QUARVO_FRAME_CLASS_IMPL(TQFRM_RegressionChiTestSettings)
QUARVO_FRAME_CLASS_IMPL(TQFRM_Regression_ExcludeSettings)
QUARVO_FRAME_CLASS_IMPL(TQFRM_RegressionLogOptions)

namespace {

// the folder picture of the property images
constexpr int FolderImage = 129;

// Shared by the significance and the probability. The range is 0.01 to 1.00, and the two decimals
// match the step of 0.01, so each step is visible in the text.
TQuarvoSpinEdit* RateEdit(QWidget* AParent, const char* AName) {
    auto* Edit = NamedWidget<TQuarvoSpinEdit>(AParent, AName);
    Edit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    Edit->SetMinValue(0.01);
    Edit->SetMaxValue(1.0);
    Edit->SetIncrement(0.01);
    Edit->SetFloatDecimals(2);
    return Edit;
}

// The formula label: the edit's text and the value in per cent, rounded.
QString FormulaText(quint16 AText, const TQuarvoSpinEdit* AEdit) {
    // Rounding matters because the product is seldom exact: 0.29 * 100 is 28.999999999999996 in
    // floating point, and cutting it off would show 28% instead of 29%. A value of 0.05 gives 5%.
    const QString Percent = QString::number(qRound(AEdit->Value() * 100)) + QLatin1Char('%');
    return GetTextFmt(AText, {AEdit->text(), Percent});
}

// A click on the label toggles its check box, as a click on the box does.
class TLabelClicks : public QObject {
public:
    // The filter belongs to AParent and is deleted with it; the box is only referred to and must
    // exist as long as clicks can arrive.
    TLabelClicks(QObject* AParent, QAbstractButton* ABox) : QObject(AParent), FBox(ABox) {}
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        // click() is used rather than setChecked because it also emits clicked, so the page's
        // handler runs and stores the option. A disabled box ignores the click on its label too.
        if (Event->type() == QEvent::MouseButtonRelease && FBox->isEnabled()) FBox->click();
        return QObject::eventFilter(Watched, Event);
    }

private:
    QAbstractButton* FBox;
};

} // namespace

// ---- t-test ----

TQFRM_RegressionTTestSettings::TQFRM_RegressionTTestSettings(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")),
      LB_Signifikanz(PageLabel(FramePanel, "LB_Signifikanz", GetTextColon(10016))),
      Spin_Signifikanz(RateEdit(FramePanel, "Spin_Signifikanz")),
      RB_OneSided(NamedWidget<QRadioButton>(FramePanel, "RB_OneSided")),
      RB_TwoSided(NamedWidget<QRadioButton>(FramePanel, "RB_TwoSided")),
      LB_Formel(PageLabel(FramePanel, "LB_Formel", QString())),
      LB_AlphaT_Plus(PageLabel(FramePanel, "LB_AlphaT_Plus", QString())),
      LB_AlphaT_Minus(PageLabel(FramePanel, "LB_AlphaT_Minus", QString())),
      LB_T(PageLabel(FramePanel, "LB_T", QStringLiteral("t"))),
      PB_TDistribution(NamedWidget<TTDistributionPicture>(FramePanel, "PB_TDistribution")) {
    // The two captions and the initial label texts are set before FitPage, which fits the page to
    // its contents.
    RB_OneSided->setText(GetText(10018));
    RB_TwoSided->setText(GetText(10019));
    auto* Grid = new QGridLayout;
    Grid->addWidget(LB_Signifikanz, 0, 0);
    Grid->addWidget(Spin_Signifikanz, 0, 1);
    Grid->addWidget(RB_OneSided, 1, 0);
    Grid->addWidget(RB_TwoSided, 1, 1);
    Grid->addWidget(LB_Formel, 2, 0, 1, 2);
    // the alpha of each side above its tail, the axis name under the axis end
    PB_TDistribution->Labels()->addWidget(LB_AlphaT_Minus, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    PB_TDistribution->Labels()->addWidget(LB_AlphaT_Plus, 0, 2, Qt::AlignRight | Qt::AlignTop);
    PB_TDistribution->Labels()->addWidget(LB_T, 2, 2, Qt::AlignRight | Qt::AlignBottom);
    Grid->addWidget(PB_TDistribution, 3, 0, 1, 2);
    PageLayout(this, FramePanel)->addLayout(Grid);
    OnText(this, Spin_Signifikanz, FInSetup, [this] { SignifikanzChange(); });
    // Both buttons lead to one handler, which looks only at RB_OneSided to tell the two cases
    // apart.
    OnClick(this, RB_OneSided, FInSetup, [this] { CuttingTypeClick(); });
    OnClick(this, RB_TwoSided, FInSetup, [this] { CuttingTypeClick(); });
    // the labels hold text before the height is taken
    RefreshLabels();
    FitPage(this, FramePanel);
}

// Null when the page holds no settings of this class; RefreshLabels therefore reads only the
// controls and works without an object.
TQClass_RegressionTTestSettings* TQFRM_RegressionTTestSettings::Settings() const {
    return dynamic_cast<TQClass_RegressionTTestSettings*>(FPropQuarvo);
}

void TQFRM_RegressionTTestSettings::RefreshLabels() {
    LB_Formel->setText(FormulaText(10017, Spin_Signifikanz));
    // A two-sided test splits the significance between both tails: 0.05 gives 0.025 on each side,
    // while one-sided it stays 0.05. Halving a value with two decimals can need a third one, hence
    // the three decimals in the text.
    const double Alpha = Spin_Signifikanz->Value() / (RB_TwoSided->isChecked() ? 2 : 1);
    const QString Text = QStringLiteral("a = ") + FloatToStrFixedPoint(Alpha, 3);
    LB_AlphaT_Plus->setText(Text);
    LB_AlphaT_Minus->setText(Text);
}

void TQFRM_RegressionTTestSettings::SetupEdits() {
    TQClass_RegressionTTestSettings* S = Settings();
    if (!S) return;
    InSetup(FInSetup, [&] {
        // The change handlers are silent during the fill, so the labels have to be refreshed by
        // hand once the value and the button are set.
        Spin_Signifikanz->SetValue(S->Signifikanz());
        (S->CuttingType() == TCuttingType::Calc_OneSided ? RB_OneSided : RB_TwoSided)->setChecked(true);
        RefreshLabels();
    });
}

void TQFRM_RegressionTTestSettings::SignifikanzChange() {
    TQClass_RegressionTTestSettings* S = Settings();
    // The value is stored before the change is announced, so that whoever reacts finds the new
    // one. The labels are refreshed even without a settings object.
    if (S) S->SetSignifikanz(Spin_Signifikanz->Value());
    RefreshLabels();
    if (S) PropertyChange(203);
}

void TQFRM_RegressionTTestSettings::CuttingTypeClick() {
    TQClass_RegressionTTestSettings* S = Settings();
    // RB_OneSided alone decides; if it is not checked, the two-sided type is stored.
    if (S) S->SetCuttingType(RB_OneSided->isChecked() ? TCuttingType::Calc_OneSided : TCuttingType::Calc_TwoSided);
    RefreshLabels();
    if (S) PropertyChange(203);
}

void TQFRM_RegressionTTestSettings::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // The sample is a two-sided test at 0.05, so the labels show 0.025 per side. setChecked emits
    // no clicked signal, which is why the labels are refreshed explicitly.
    RB_TwoSided->setChecked(true);
    Spin_Signifikanz->SetValue(0.05);
    RefreshLabels();
}

// ---- F-test ----

TQFRM_RegressionFTestSettings::TQFRM_RegressionFTestSettings(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")),
      LB_Probability(PageLabel(FramePanel, "LB_Probability", GetTextColon(10078))),
      Spin_Probability(RateEdit(FramePanel, "Spin_Probability")),
      LB_Formel(PageLabel(FramePanel, "LB_Formel", QString())) {
    auto* Grid = new QGridLayout;
    Grid->addWidget(LB_Probability, 0, 0);
    Grid->addWidget(Spin_Probability, 0, 1);
    Grid->addWidget(LB_Formel, 1, 0, 1, 2);
    PageLayout(this, FramePanel)->addLayout(Grid);
    OnText(this, Spin_Probability, FInSetup, [this] { ProbabilityChange(); });
    // Gives the label its text before FitPage, since an empty label could make the page too low.
    LB_Formel->setText(FormulaText(10079, Spin_Probability));
    FitPage(this, FramePanel);
}

TQClass_RegressionFTestSettings* TQFRM_RegressionFTestSettings::Settings() const {
    return dynamic_cast<TQClass_RegressionFTestSettings*>(FPropQuarvo);
}

void TQFRM_RegressionFTestSettings::SetupEdits() {
    TQClass_RegressionFTestSettings* S = Settings();
    if (!S) return;
    InSetup(FInSetup, [&] {
        // The label is built from the edit's own text, so the value has to be set first.
        Spin_Probability->SetValue(S->Probability());
        LB_Formel->setText(FormulaText(10079, Spin_Probability));
    });
}

void TQFRM_RegressionFTestSettings::ProbabilityChange() {
    TQClass_RegressionFTestSettings* S = Settings();
    // Stores, refreshes the label, then announces; without an object only the label changes.
    if (S) S->SetProbability(Spin_Probability->Value());
    LB_Formel->setText(FormulaText(10079, Spin_Probability));
    if (S) PropertyChange(203);
}

void TQFRM_RegressionFTestSettings::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample probability of 0.95 corresponds to 95% in the formula label.
    if (HelpCtrlClassMode) Spin_Probability->SetValue(0.95);
}

// ---- chi-square test ----

TQFRM_RegressionChiTestSettings::TQFRM_RegressionChiTestSettings(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")),
      LB_BinCount(PageLabel(FramePanel, "LB_BinCount", GetTextColon(10020))),
      Spin_BinCount(NamedWidget<TQuarvoSpinEdit>(FramePanel, "Spin_BinCount")) {
    // The number of bins is a whole number from 3 to 100.
    Spin_BinCount->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    Spin_BinCount->SetMinValue(3);
    Spin_BinCount->SetMaxValue(100);
    Spin_BinCount->SetIncrement(1);
    auto* Grid = new QGridLayout;
    Grid->addWidget(LB_BinCount, 0, 0);
    Grid->addWidget(Spin_BinCount, 0, 1);
    PageLayout(this, FramePanel)->addLayout(Grid);
    OnText(this, Spin_BinCount, FInSetup, [this] { BinCountChange(); });
    FitPage(this, FramePanel);
}

TQClass_RegressionChiTestSettings* TQFRM_RegressionChiTestSettings::Settings() const {
    return dynamic_cast<TQClass_RegressionChiTestSettings*>(FPropQuarvo);
}

void TQFRM_RegressionChiTestSettings::SetupEdits() {
    TQClass_RegressionChiTestSettings* S = Settings();
    if (!S) return;
    // Run under InSetup, so that loading the count is not taken for a change by the user and
    // announced.
    InSetup(FInSetup, [&] { Spin_BinCount->SetIntValue(S->BinCount()); });
}

void TQFRM_RegressionChiTestSettings::BinCountChange() {
    TQClass_RegressionChiTestSettings* S = Settings();
    // There is no label to keep up to date here, so without settings nothing is left to do.
    if (!S) return;
    // The upper limit of 100 from the constructor lies well within qint16; a limit above 32767
    // would no longer survive this cast.
    S->SetBinCount(qint16(Spin_BinCount->CheckedIntValue()));
    PropertyChange(203);
}

void TQFRM_RegressionChiTestSettings::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode) Spin_BinCount->SetIntValue(5);
}

// ---- excluded time slots ----

TQFRM_Regression_ExcludeSettings::TQFRM_Regression_ExcludeSettings(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), GridPanel(NamedPanel(this, "GridPanel")),
      Btn_Delete(NamedWidget<TQuarvoButton>(this, "Btn_Delete")) {
    // The page fills the space it is given: the button keeps its height and the grid panel takes
    // the rest through its stretch of 1.
    SetAlignClient(true);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(Btn_Delete, 0, Qt::AlignLeft);
    Layout->addWidget(GridPanel, 1);
    // Stays empty until SetupEdits, which adds the grid through GridPanel->layout() and therefore
    // depends on this layout being there.
    auto* Fill = new QVBoxLayout(GridPanel);
    Fill->setContentsMargins(3, 3, 3, 3);
    Btn_Delete->SetQuarvoImage(93);
    Btn_Delete->setToolTip(GetText(4200));
    OnClick(this, Btn_Delete, FInSetup, [this] { DeleteClick(); });
}

// The grid has to go here, while the page is still whole. Left to Qt's deletion of child widgets,
// it would be destroyed without its views having released the table.
TQFRM_Regression_ExcludeSettings::~TQFRM_Regression_ExcludeSettings() {
    FreeGrid();
}

TQClass_Regression_ExcludeSettings* TQFRM_Regression_ExcludeSettings::Settings() const {
    return dynamic_cast<TQClass_Regression_ExcludeSettings*>(FPropQuarvo);
}

void TQFRM_Regression_ExcludeSettings::FreeGrid() {
    // Lets the destructor and SetupEdits call this whether or not a grid exists.
    if (!QuarvoCxGrid) return;
    // Editing ends first, while the views are still attached to the table.
    QuarvoCxGrid->EndDataEdit();
    // the table is the slot collection's: the views let go of it before the grid goes
    QuarvoCxGrid->ReleaseViews();
    delete QuarvoCxGrid;
    // Reset so that DeleteClick and a further FreeGrid do not touch the deleted grid.
    QuarvoCxGrid = nullptr;
}

void TQFRM_Regression_ExcludeSettings::SetupEdits() {
    TQClass_Regression_ExcludeSettings* S = Settings();
    TQClass_Regression_ExcludeTimeSlots* Slots = S ? S->Regression_ExcludeTimeSlots() : nullptr;
    // Without a slot collection or its table there is nothing to show, and the page is left as it
    // is.
    if (!Slots || !Slots->TimeSlotTable()) return;
    InSetup(FInSetup, [&] {
        // Each fill builds a new grid, because the page may now hold other settings with another
        // table. The old grid lets go of its table before the new one is attached.
        FreeGrid();
        QuarvoCxGrid = new TQuarvoCxGrid(GridPanel);
        QuarvoCxGrid->setObjectName(QStringLiteral("QuarvoCxGrid"));
        GridPanel->layout()->addWidget(QuarvoCxGrid);
        // The view is bound to the collection's own table rather than to a copy made by this page,
        // so edits in the grid land there and SaveSlots has no rows to carry over.
        QuarvoCxGrid->QuarvoRootLevelView()->Initialize(Slots->TimeSlotTable(), true);
        QuarvoCxGrid->WithoutCustomization();
        // Assigned after the view is initialised; FInSetup also holds it back until the fill is
        // over. None of the parameters is needed, as SaveSlots saves the settings as a whole.
        QuarvoCxGrid->QGrid_OnFieldContentChanged = [this](TObject*, TQClass_Table*, TQClass_Record*, int,
                                                           TQClass_IDList&, TQClass_IDList&, QString&) {
            if (!FInSetup) GuardedCall([&] { SaveSlots(); });
        };
        QuarvoCxGrid->BeginDataEdit();
    });
}

void TQFRM_Regression_ExcludeSettings::SaveSlots() {
    TQClass_Regression_ExcludeSettings* S = Settings();
    if (!S) return;
    // Saved before the announcement, so that listeners find the changed slots already in the
    // settings.
    S->SaveSettings();
    PropertyChange(203);
}

void TQFRM_Regression_ExcludeSettings::DeleteClick() {
    // Also covers a click before the first fill, when there is no grid yet.
    if (!QuarvoCxGrid || !QuarvoCxGrid->State_CanDeleteRecord()) return;
    QuarvoCxGrid->DeleteRecord();
    // The grid's handler is meant for changed field contents, so a removed row is saved and
    // announced here explicitly.
    SaveSlots();
}

// ---- log options ----

TQFRM_RegressionLogOptions::TQFRM_RegressionLogOptions(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")),
      LB_HelpText(PageLabel(FramePanel, "LB_HelpText", GetTextColon(5071))),
      CB_MissingParam(NamedWidget<TQuarvoCheckBox>(FramePanel, "CB_MissingParam")),
      LB_MissingParams(PageLabel(FramePanel, "LB_MissingParams", GetText(5070))),
      CB_MergedParams(NamedWidget<TQuarvoCheckBox>(FramePanel, "CB_MergedParams")),
      LB_MergedParams(PageLabel(FramePanel, "LB_MergedParams", GetText(5072))),
      CB_LogInputValues(NamedWidget<TQuarvoCheckBox>(FramePanel, "CB_LogInputValues")),
      CB_KritMessages(NamedWidget<TQuarvoCheckBox>(FramePanel, "CB_KritMessages")),
      Image_Folder(NamedWidget<QLabel>(FramePanel, "Image_Folder")),
      Edit_DestPath(NamedWidget<TQuarvoButtonEdit>(FramePanel, "Edit_DestPath")) {
    // The captions of these two boxes stand in separate labels, because a QCheckBox does not wrap
    // its text. TLabelClicks makes up for the split by passing clicks on the label to the box.
    CB_MissingParam->setText(QString());
    CB_MergedParams->setText(QString());
    CB_LogInputValues->setText(GetText(5078));
    CB_KritMessages->setText(GetText(8127));
    LB_MissingParams->setWordWrap(true);
    LB_MergedParams->setWordWrap(true);
    Edit_DestPath->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    // the log folder is checked as it is typed: the mark beside the edit tells a missing folder
    Edit_DestPath->Notify()->SetCheckMethod(TSimpleCheckMethod::scm_FolderName);
    // The fixed size keeps the column in place even when the image list is missing or too short
    // and no picture is set.
    Image_Folder->setFixedSize(16, 16);
    if (PropertyImages && FolderImage < PropertyImages->size())
        Image_Folder->setPixmap(PropertyImages->at(FolderImage).pixmap(16, 16));
    auto* Grid = new QGridLayout;
    Grid->addWidget(LB_HelpText, 0, 0, 1, 2);
    Grid->addWidget(CB_MissingParam, 1, 0, Qt::AlignTop);
    Grid->addWidget(LB_MissingParams, 1, 1);
    Grid->addWidget(CB_MergedParams, 2, 0, Qt::AlignTop);
    Grid->addWidget(LB_MergedParams, 2, 1);
    Grid->addWidget(CB_LogInputValues, 3, 0, 1, 2);
    Grid->addWidget(CB_KritMessages, 4, 0, 1, 2);
    Grid->addWidget(Image_Folder, 5, 0, Qt::AlignCenter);
    Grid->addWidget(Edit_DestPath, 5, 1);
    Grid->setColumnStretch(1, 1);
    PageLayout(this, FramePanel)->addLayout(Grid);
    // The filters are children of the page, so they need no removal of their own.
    LB_MissingParams->installEventFilter(new TLabelClicks(this, CB_MissingParam));
    LB_MergedParams->installEventFilter(new TLabelClicks(this, CB_MergedParams));
    // The four boxes and the folder edit share one handler, which writes all five options
    // whichever of them changed.
    for (TQuarvoCheckBox* Box : {CB_MissingParam, CB_MergedParams, CB_LogInputValues, CB_KritMessages})
        OnClick(this, Box, FInSetup, [this] { OptionsChange(); });
    OnText(this, Edit_DestPath, FInSetup, [this] { OptionsChange(); });
    // The folder button is not tied to FInSetup, as it is pressed only by the user; GuardedCall
    // wraps the dialog like the other handlers.
    connect(Edit_DestPath, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([&] { FolderButtonClick(); }); });
    FitPage(this, FramePanel);
}

TQClass_RegressionLogOptions* TQFRM_RegressionLogOptions::Options() const {
    return dynamic_cast<TQClass_RegressionLogOptions*>(FPropQuarvo);
}

void TQFRM_RegressionLogOptions::SetupEdits() {
    TQClass_RegressionLogOptions* O = Options();
    if (!O) return;
    // OptionsChange stores all five controls together. If it ran halfway through this fill, it
    // would write values of the previous object from controls not yet loaded.
    InSetup(FInSetup, [&] {
        CB_MissingParam->setChecked(O->LogMissingInfluencingParam());
        CB_MergedParams->setChecked(O->LogMergedInfluencingParams());
        CB_LogInputValues->setChecked(O->LogUsedInputValues());
        CB_KritMessages->setChecked(O->LogWarnings());
        Edit_DestPath->setText(O->LogFolder());
    });
}

void TQFRM_RegressionLogOptions::OptionsChange() {
    TQClass_RegressionLogOptions* O = Options();
    if (!O) return;
    O->SetLogMissingInfluencingParam(CB_MissingParam->isChecked());
    O->SetLogMergedInfluencingParams(CB_MergedParams->isChecked());
    O->SetLogUsedInputValues(CB_LogInputValues->isChecked());
    O->SetLogWarnings(CB_KritMessages->isChecked());
    O->SetLogFolder(Edit_DestPath->text());
    // The options are stored in any case, but the change is announced only if they allow logging
    // once the new values are in.
    if (O->CanLog()) PropertyChange(203);
}

void TQFRM_RegressionLogOptions::FolderButtonClick() {
    // Folder goes into the dialog as the starting point and comes back as the choice; a cancelled
    // dialog leaves the edit untouched.
    QString Folder = Edit_DestPath->text();
    // The text is set outside InSetup on purpose of the flow: the edit's text handler then runs
    // OptionsChange, which is what stores the chosen folder.
    if (SelectFolderDlg(GetTextColon(2552), Folder, QString(), 0)) Edit_DestPath->setText(Folder);
}

void TQFRM_RegressionLogOptions::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Under InSetup, so the sample values stay in the controls and are not written into an options
    // object.
    InSetup(FInSetup, [&] {
        CB_MissingParam->setChecked(false);
        CB_MergedParams->setChecked(false);
        CB_LogInputValues->setChecked(true);
        CB_KritMessages->setChecked(true);
        Edit_DestPath->setText(QStringLiteral("C:\\User\\Kovra\\Quarvo\\LogFiles\\"));
    });
}

void RegisterRegressionSettingsPages() {
    // Registers the five pages of this unit and then the two event pages, so a single call makes
    // all seven known.
    for (TQ3PropertyFrameClass Frame :
         {TQFRM_RegressionTTestSettings::Class(), TQFRM_RegressionFTestSettings::Class(),
          TQFRM_RegressionChiTestSettings::Class(), TQFRM_Regression_ExcludeSettings::Class(),
          TQFRM_RegressionLogOptions::Class()})
        RegisterPropertyFrameClass(Frame);
    RegisterRegressionEventPages();
}

} // namespace quarvo
