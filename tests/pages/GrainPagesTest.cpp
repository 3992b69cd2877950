// The pages of a grain-size analysis, opened through the frame registry for the objects they edit: the analysis
// page's kinds with their questions, its dates and the soil-type button without rule; the sieve analysis's number
// dialog, its mass chain (wet mass and water content to dry weight, the refusals, the fine fraction from the pan),
// the sieve-set choice with its question, its Koehn refusal and the stored name the configuration lacks, the
// residues entered cumulatively in the grid and the loss check; the hydrometer analysis's masses with their
// refusals, its start time, its readings grid and the buttons only a combined analysis offers; the supplementary
// values' Ds and grain group, typed numbers and the calculate buttons' question; the evaluation settings' area
// curves, their rule list that keeps a retired rule, and the curve type that offers its quality to splines only.
#include "pages/PageHost.h"

#include "charts/grain/TQ_GrainConfFilterSets.h"
#include "charts/grain/TQ_GrainConfiguration.h"
#include "charts/grain/TQ_GrainFilterAnalysis.h"
#include "charts/grain/TQ_GrainMain.h"
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "charts/grain/TQ_GrainAlluviumAnalysis.h"
#include "charts/grain/TQ_GrainConfAreometers.h"
#include "charts/grain/TQ_GrainAddon.h"
#include "charts/grain/TQ_GrainChartSetup.h"
#include "charts/grain/TQ_GrainConfIdents.h"
#include "pages/grain/TQFRM_GrainAddon.h"
#include "pages/grain/TQFRM_GrainAlluviumAnalysis.h"
#include "pages/grain/TQFRM_GrainFilterAnalysis.h"
#include "pages/grain/TQFRM_GrainChartSetup.h"
#include "pages/grain/TQFRM_GrainMain.h"
#include "pages/grain/TQFRM_PolyCurve.h"
#include "platform/DateTime.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_PolyPoints.h"
#include "shell/QuarvoValueDialogs.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/QuarvoCxGridModels.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace quarvo::test {
namespace {

// The values come back in collection order, so a comparison against a vector checks the sorting
// and the number of sieves as well as the diameters. The pan shows up as a diameter of 0.
std::vector<double> Diameters(const TQClass_GrainFilterAnalysis& A) {
    std::vector<double> D;
    for (int i = 0; i < A.Filters()->Count(); ++i) D.push_back(A.Filters()->Filter(i)->Diameter());
    return D;
}
// The residues stand in the same order as the result of Diameters, so index i names the same sieve
// in both vectors.
std::vector<double> Residues(const TQClass_GrainFilterAnalysis& A) {
    std::vector<double> R;
    for (int i = 0; i < A.Filters()->Count(); ++i) R.push_back(A.Filters()->Filter(i)->Remainder());
    return R;
}

// A sample with a sieve analysis on the set "Coarse" (2, 0.5, 0.063 mm and the pan); the configuration has "Coarse"
// and "Fine" (0.063, 0.02 mm).
class GrainPagesTest : public ::testing::Test {
protected:
    // Sample and Host are already built when this body runs, because their member initializers
    // come first. The sample therefore exists before the system structures and before the global
    // configuration is replaced.
    GrainPagesTest() {
        CreateSystemStructures();
        // The global is a raw owning pointer. Whatever it held is deleted first, and release()
        // then hands the new object to it, so the destructor has to delete it again.
        delete QuarvoGrainConfiguration;
        QuarvoGrainConfiguration = CreateRoot<TQClass_GrainConfiguration>().release();
        // The diameters are passed out of order. The tests that choose a set expect them
        // descending, so the sorting has to come from the code under test and not from this call.
        AddSet("Coarse", {0.5, 2, 0.063});
        AddSet("Fine", {0.02, 0.063});
        // Tests start from a plain sieve analysis. Those that need the hydrometer or both analyses
        // set another kind before they open a page.
        Sample->SetAnalysisType(TTrialType::an_Filter);
        // The set's name and the sieves are stored separately here, so the sample looks like one
        // already saved with "Coarse". The loop gives the indexes the tests rely on: 0 is 2 mm, 1
        // is 0.5 mm, 2 is 0.063 mm and 3 is the pan.
        Sieve()->GetFilterSet()->SetFilterSetName(QStringLiteral("Coarse"));
        for (double D : {2.0, 0.5, 0.063, 0.0})
            Sieve()->Filters()->AddClassToCollection<TQClass_GrainFilter>()->SetDiameter(D);
    }
    // The body runs before the members are destroyed, so Host and Sample outlive the configuration
    // for a moment. Setting the pointer to null lets the next fixture's constructor delete it
    // without harm.
    ~GrainPagesTest() override {
        delete QuarvoGrainConfiguration;
        QuarvoGrainConfiguration = nullptr;
        FreeSystemStructures();
    }
    // Works on the global configuration only, which is why it can be static. It must run after the
    // constructor has put the new configuration in place.
    static void AddSet(const char* AName, std::initializer_list<double> ADiameters) {
        auto* Set = QuarvoGrainConfiguration->GetFilterSets()->AddClassToCollection<TQClass_GrainConfFilterSet>();
        Set->SetFilterSetName(QLatin1String(AName));
        int i = 0;
        for (double D : ADiameters) {
            // A new set already holds one sieve, so the first diameter goes into that one and only
            // the later ones are added. Adding for each diameter would leave an extra sieve in the
            // set; for "Fine" that would be three instead of two.
            auto* F = i++ == 0 ? Set->GetFilters()->Filter(0)
                               : Set->GetFilters()->AddClassToCollection<TQClass_GrainConfFilter>();
            F->SetFilterDiameter(D);
        }
    }
    // Returns the sample's own object, not a copy, so a test sees at once what a page has written.
    TQClass_GrainFilterAnalysis* Sieve() const { return Sample->GetFilterAnalysis(); }
    TQClass_GrainAlluviumAnalysis* Hydrometer() const { return Sample->GetAlluviumAnalysis(); }
    // The caller takes ownership of the page. The tests put it into a local unique_ptr, so it goes
    // before the fixture's Host and Sample.
    TQFRM_GrainAlluviumAnalysis* OpenHydrometer() { return Host.Open<TQFRM_GrainAlluviumAnalysis>(Hydrometer()); }
    // A hydrometer "H1" with the scale 0.995 to 1.03 g/cm³ is configured and copied into the analysis.
    void ConfigureHydrometer() {
        // The analysis gets its values through AssignClass and then holds them itself. A test can
        // rename the analysis's hydrometer, as the page cases do with "Retired", while the
        // configuration still lists "H1".
        auto* H = QuarvoGrainConfiguration->GetAreometers()->AddClassToCollection<TQClass_GrainConfAreometer>();
        H->SetName(QStringLiteral("H1"));
        H->SetHeight1(0.995);
        H->SetHeight8(1.03);
        Hydrometer()->GetAlluviumConf()->GetGrainConfAreometer()->AssignClass(H);
    }
    TQFRM_GrainFilterAnalysis* OpenSieve() { return Host.Open<TQFRM_GrainFilterAnalysis>(Sieve()); }
    TQClass_GrainChartSetup* Evaluation() const { return Sample->GetGrainChartSetup(); }
    // The rules "DIN 4022" and "DIN EN ISO 14688" and the area-curve sets "Filter sand" and "Gravel" are configured.
    static void ConfigureRulesAndAreaCurves() {
        // The order matters, because tests choose by list index: "DIN 4022" is entry 0 and "DIN EN
        // ISO 14688" is entry 1.
        for (const char* Name : {"DIN 4022", "DIN EN ISO 14688"})
            QuarvoGrainConfiguration->GetIdents()->AddClassToCollection<TQClass_GrainConfIdent>()->SetName(
                QLatin1String(Name));
        // "Filter sand" is item 0 and "Gravel" is item 1. The area-curve test takes item 1 both
        // from the configuration and from the list.
        for (const char* Name : {"Filter sand", "Gravel"})
            QuarvoGrainConfiguration->GetCurvesAreas()->AddClassToCollection<TQClass_GrainConfCurveAreas>()->SetName(
                QLatin1String(Name));
    }
    // The next question is answered with AResult; its text goes to AText.
    void Answer(int AResult, QString* AText = nullptr) {
        // This must be called before the action that opens the dialog. Several calls queue up and
        // are used in order. AText receives the title, a bar and the text without line breaks, so
        // it has to live until the dialog has been shown. Tests check PendingAnswers() for 0 to
        // prove that the expected question really came.
        Host.AnswerNextDialog([AResult, AText](QDialog& D) {
            if (AText) *AText = D.windowTitle() + QLatin1Char('|') + TPageHost::DialogText(D).remove(QLatin1Char('\n'));
            return AResult;
        });
    }
    // Types the value into the cell of the row and the field, leaves the cell and posts the row.
    static void TypeCell(QWidget& APage, int ARow, const char* AField, const QString& AText) {
        // The sieve page and the hydrometer page both name their grid "RArid", so one helper
        // serves both. The column is looked up by field name and does not depend on the order of
        // the columns.
        TQuarvoCxTableView* Root = APage.findChild<TQuarvoCxGrid*>(QStringLiteral("RArid"))->QuarvoRootLevelView();
        QTableView* View = Root->MainView();
        const QModelIndex Index = Root->ViewModel()->index(ARow, Root->ColumnByFieldName(QLatin1String(AField)));
        View->setCurrentIndex(Index);
        // Opening the editor through the view puts the page's own cell editor in place, and
        // indexWidget then returns it. The value goes in the way a user enters it instead of being
        // written to the model.
        View->edit(Index);
        auto* Editor = qobject_cast<QLineEdit*>(View->indexWidget(Index));
        // A fatal assertion leaves only this helper, not the calling test. After a failure here
        // the test goes on and its later checks fail too.
        ASSERT_TRUE(Editor) << AField;
        // The old text is selected and deleted first, otherwise the typed characters would be
        // added to it. Tab then ends the edit and hands the text to the cell.
        Editor->selectAll();
        QTest::keyClick(Editor, Qt::Key_Delete);
        QTest::keyClicks(Editor, AText);
        QTest::keyClick(Editor, Qt::Key_Tab);
        // Leaving the cell is not enough: the row has to be posted before the tests look at the
        // analysis. Events are processed afterwards so that queued updates are done before the
        // checks.
        Root->Post();
        QCoreApplication::processEvents();
    }

    // Declared before Host, so it is destroyed after it. Anything Host still holds may refer to
    // the sample until then.
    std::unique_ptr<TQClass_GrainMain> Sample = CreateRoot<TQClass_GrainMain>();
    TPageHost Host;
};

TEST_F(GrainPagesTest, TheRegistryGivesEachPageThatShowsAndStoresItsObject) {
    // the pages edit data, not a graphic element: no change codes
    const TPageCase Cases[] = {
        {"TQFRM_GrainMain", [&]() -> TQ_Quarvo* { return Sample.get(); },
         [&] {
             Sample->SetNumber(QStringLiteral("K-7"));
             Sample->SetPerson(QStringLiteral("Lab"));
         },
         [](QWidget* P) {
             EXPECT_EQ(Control<QLineEdit>(P, "tbx_Number")->text(), QStringLiteral("K-7"));
             // The fixture's kind an_Filter is entry 0. The list index equals the number of the
             // kind, which the test of switching kinds also uses.
             EXPECT_EQ(Control<QComboBox>(P, "ddl_AnalysisType")->currentIndex(), 0);
         },
         [](QWidget* P) { Control<QLineEdit>(P, "tbx_Person")->setText(QStringLiteral("Field")); },
         [&] {
             EXPECT_EQ(Sample->Person(), QStringLiteral("Field"));
             EXPECT_EQ(Sample->Number(), QStringLiteral("K-7"));
         },
         0},
        {"TQFRM_GrainFilterAnalysis", [&] { return Sieve(); },
         [&] {
             // The numbers belong together: 60 + 20 = 80. The page shows the parts in percent of
             // the 80, so 20 / 80 gives 25 and 60 / 80 gives 75.
             Sieve()->SetProbeWeight(80);
             Sieve()->SetNetWeight(60);
             Sieve()->SetPortionWeight(20);
         },
         [](QWidget* P) {
             EXPECT_DOUBLE_EQ(Control<TQuarvoSpinEdit>(P, "tbx_ProbeWeight")->Value(), 80);
             EXPECT_DOUBLE_EQ(Control<TQuarvoSpinEdit>(P, "tbx_NetWeight")->Value(), 60);
             EXPECT_DOUBLE_EQ(Control<TQuarvoCxNumericEdit>(P, "tbx_PortionWeightPercent")->Value(), 25);
             EXPECT_DOUBLE_EQ(Control<TQuarvoCxNumericEdit>(P, "tbx_NetWeightPercent")->Value(), 75);
             EXPECT_EQ(Control<QComboBox>(P, "ddl_FilterSets")->currentText(), QStringLiteral("Coarse"));
         },
         [](QWidget* P) { Control<TQuarvoSpinEdit>(P, "tbx_NetWeight")->SetValue(50); },
         [&] {
             EXPECT_DOUBLE_EQ(Sieve()->NetWeight(), 50);
             // Nobody typed this value. With a dry weight of 80 and a new initial weight of 50,
             // the page stores the rest of 30.
             EXPECT_DOUBLE_EQ(Sieve()->PortionWeight(), 30);
         },
         0},
        {"TQFRM_GrainAlluviumAnalysis", [&] { return Hydrometer(); },
         [&] {
             Hydrometer()->SetGrainDensity(2.7);
             // Value 10 of this list is the one that tbx_DryMassCompl2 shows, as the check below
             // finds the 48 there.
             Hydrometer()->SetPVReal(10, 48);
             Hydrometer()->SetMd(40);
             // a hydrometer the configuration no longer has
             ConfigureHydrometer();
             // Only the analysis's copy gets the new name. The configuration still has "H1", so
             // the list shows two entries: the configured one and the stored one.
             Hydrometer()->GetAlluviumConf()->GetGrainConfAreometer()->SetName(QStringLiteral("Retired"));
         },
         [](QWidget* P) {
             EXPECT_DOUBLE_EQ(Control<TQuarvoSpinEdit>(P, "tbx_GrainDensity")->Value(), 2.7);
             EXPECT_DOUBLE_EQ(Control<TQuarvoSpinEdit>(P, "tbx_DryMassCompl2")->Value(), 48);
             EXPECT_EQ(Control<TQuarvoCaptionPanel>(P, "cpa_DrySample")->Caption(), FormatFloat(QStringLiteral("0.00"), 40));
             auto* List = Control<QComboBox>(P, "ddl_Areometers");
             EXPECT_EQ(List->count(), 2);
             EXPECT_EQ(List->currentText(), QStringLiteral("Retired"));
             // The question is whether the panel would show if the page did, so isVisibleTo works
             // without the page's window being on the screen. A fresh analysis shows the dry
             // panel; the click on rbt_UnderWater then changes the stored mass type.
             EXPECT_TRUE(Control<QWidget>(P, "pan_DryMass")->isVisibleTo(P));
             EXPECT_FALSE(Control<QWidget>(P, "pan_WetMass")->isVisibleTo(P));
         },
         [](QWidget* P) { Control<QRadioButton>(P, "rbt_UnderWater")->click(); },
         [&] {
             EXPECT_EQ(Hydrometer()->GetMassType(), TMass::wet);
             EXPECT_DOUBLE_EQ(Hydrometer()->GrainDensity(), 2.7);
         },
         0},
        {"TQFRM_GrainAddon", [&] { return Sample->GetGrainAddon(); },
         [&] {
             Sample->GetGrainAddon()->SetDg(0.5);
             Sample->GetGrainAddon()->SetFg(4);
             Sample->GetGrainAddon()->SetDIN18196(QStringLiteral("SU"));
         },
         [](QWidget* P) {
             // The expected text is made with FormatFloat instead of being written out, so the
             // check does not fix the decimal sign.
             EXPECT_EQ(Control<QLineEdit>(P, "tbx_Dg")->text(), FormatFloat(QStringLiteral("0.00"), 0.5));
             EXPECT_EQ(Control<QLineEdit>(P, "tbx_Fg")->text(), QStringLiteral("4"));
             EXPECT_EQ(Control<QLineEdit>(P, "tbx_DIN18196")->text(), QStringLiteral("SU"));
         },
         [](QWidget* P) { Control<TQuarvoSpinEdit>(P, "tbx_Flow")->SetValue(35); },
         [&] { EXPECT_DOUBLE_EQ(Sample->GetGrainAddon()->Flow(), 35); },
         0},
        {"TQFRM_GrainChartSetup", [&] { return Evaluation(); },
         [&] {
             ConfigureRulesAndAreaCurves();
             Evaluation()->GetIdent()->SetName(QStringLiteral("DIN EN ISO 14688"));
             Evaluation()->SetStorageTypeBeyer(2);
             Evaluation()->GetPolyCurve()->SetPolyCurveType(TQuarvoPolyCurveType::tqpdt_bezier);
         },
         [](QWidget* P) {
             EXPECT_EQ(Control<QComboBox>(P, "ddl_Regulation")->currentText(), QStringLiteral("DIN EN ISO 14688"));
             EXPECT_EQ(Control<QComboBox>(P, "ddl_StorageTypeBeyer")->currentText(), GetText(8365));
             EXPECT_FALSE(Control<QCheckBox>(P, "cbx_ShowCurveAreas")->isChecked());
             // the curve type on its own page inside
             auto* Curve = Control<TQFRM_PolyCurve>(P, "PolyCurve");
             // The entries are 0 for linear, 1 for spline and 2 for bezier. Bezier hides
             // tbx_Quality, yet the last test finds EDQ enabled for the same type, so showing and
             // enabling have to be checked separately.
             EXPECT_EQ(Curve->ddl_CurveType->currentIndex(), 2);
             EXPECT_FALSE(Control<QWidget>(P, "tbx_Quality")->isVisibleTo(P));
         },
         [](QWidget* P) { Control<QComboBox>(P, "ddl_StorageTypeBeyer")->setCurrentIndex(0); },
         [&] { EXPECT_EQ(Evaluation()->StorageTypeBeyer(), 0); },
         0},
        {"TQFRM_PolyCurve", [&] { return Evaluation()->GetPolyCurve(); },
         [&] {
             Evaluation()->GetPolyCurve()->SetPolyCurveType(TQuarvoPolyCurveType::tqpdt_spline);
             Evaluation()->GetPolyCurve()->SetSplineQuality(14);
         },
         [](QWidget* P) {
             EXPECT_EQ(Control<QComboBox>(P, "ddl_CurveType")->currentText(), GetText(1228));
             EXPECT_EQ(Control<QLineEdit>(P, "EDQ")->text(), QStringLiteral("14"));
         },
         [](QWidget* P) { Control<QLineEdit>(P, "EDQ")->setText(QStringLiteral("22")); },
         [&] { EXPECT_EQ(Evaluation()->GetPolyCurve()->SplineQuality(), 22); },
         202},
    };
    ExpectPageCases(Host, Cases);
}

TEST_F(GrainPagesTest, SwitchingKindsAsksBeforeASubAnalysisIsLost) {
    // Puts back the two marks, 2.7 and 40, that an earlier case may have cleared. After a switch,
    // a mark that is still there shows that its sub-analysis was kept, and a changed one shows
    // that it was reset.
    const auto Start = [&](TTrialType AKind) {
        Sample->SetAnalysisType(AKind);
        Sample->SetKoehn(0);
        Sample->GetAlluviumAnalysis()->SetGrainDensity(2.7);
        Sieve()->SetNetWeight(40);
    };
    struct TCase {
        TTrialType From;
        int Entry;
        int Answer; // 0: no question
        TTrialType To;
        bool HydrometerKept;
        bool SieveKept;
    };
    // Only leaving the combined kind loses something, so only those cases expect a question: entry
    // 0 drops the hydrometer analysis and entry 1 the sieve analysis. Going from sieve to combined
    // adds a part and asks nothing. Starting from no kind asks nothing either and keeps both
    // marks, even that of the part not chosen.
    const TCase Cases[] = {
        {TTrialType::an_Combined, 0, mrOk, TTrialType::an_Filter, false, true},
        {TTrialType::an_Combined, 0, mrCancel, TTrialType::an_Combined, true, true},
        {TTrialType::an_Combined, 1, mrOk, TTrialType::an_Areometer, true, false},
        {TTrialType::an_Filter, 2, 0, TTrialType::an_Combined, true, true},
        {TTrialType::an_None, 1, 0, TTrialType::an_Areometer, true, true},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Entry);
        Start(c.From);
        // The page is opened after Start, because it reads the sample when it opens. It is
        // destroyed at the end of each round, before the next Start changes the sample.
        std::unique_ptr<TQFRM_GrainMain> Page(Host.Open<TQFRM_GrainMain>(Sample.get()));
        QString Asked;
        // An answer is queued only where a question is expected. A leftover answer would otherwise
        // make the check of PendingAnswers fail, or be used by a later dialog.
        if (c.Answer) Answer(c.Answer, &Asked);
        Page->ddl_AnalysisType->setCurrentIndex(c.Entry);
        EXPECT_EQ(Host.PendingAnswers(), 0);
        if (c.Answer) {
            EXPECT_TRUE(Asked.startsWith(GetText(3189))) << Asked.toStdString();
        }
        EXPECT_EQ(Sample->GetAnalysisType(), c.To);
        // The comparison itself gives true or false, so one line covers both the kept and the
        // reset case. Exact equality is fine, because a kept value is the very number stored by
        // Start.
        EXPECT_EQ(Sample->GetAlluviumAnalysis()->GrainDensity() == 2.7, c.HydrometerKept);
        EXPECT_EQ(Sieve()->NetWeight() == 40, c.SieveKept);
        // the list shows the stored kind again after a cancelled question
        EXPECT_EQ(Page->ddl_AnalysisType->currentIndex(), int(c.To));
    }
}

TEST_F(GrainPagesTest, TheCompletionDateShowsEmptyForZeroAndMovesTheHydrometerStart) {
    // Zero stands for no date. The picker has to show blanks for it and not the day that the
    // number 0 would give, and trimmed() lets a display of spaces count as empty.
    Sample->SetCompleted(0);
    Sample->SetAnalysisType(TTrialType::an_Areometer);
    std::unique_ptr<TQFRM_GrainMain> Page(Host.Open<TQFRM_GrainMain>(Sample.get()));
    EXPECT_EQ(Page->dtp_Completed->text().trimmed(), QString());

    // Setting the date in the picker is enough to store it. The hydrometer's start follows in the
    // same step, because the kind is a hydrometer analysis without a sieve part.
    Page->dtp_Completed->setDate(QDate(2026, 3, 4));
    EXPECT_EQ(Page->dtp_Completed->text(), QStringLiteral("04.03.2026"));
    EXPECT_DOUBLE_EQ(Sample->GetCompleted(), EncodeDate(2026, 3, 4));
    EXPECT_DOUBLE_EQ(Sample->GetAlluviumAnalysis()->StartTime(), EncodeDate(2026, 3, 4));

    // the picker shows the day; the stored time of day stays
    const TDateTime Morning = EncodeDate(2026, 3, 4) + EncodeTime(9, 30, 0, 0);
    // From here the sample is changed behind the page's back, so SetupEdits has to run before the
    // picker is used again. Otherwise the page would still work with the old state.
    Sample->SetCompleted(Morning);
    // a combined analysis with the Koehn analysis has no hydrometer start to move
    Sample->SetAnalysisType(TTrialType::an_Combined);
    Sample->SetKoehn(1);
    Page->SetupEdits();
    Page->dtp_Completed->setDate(QDate(2026, 3, 5));
    // A TDateTime counts days and keeps the clock in the fraction, so one day later is exactly + 1
    // and 09:30 is preserved. The tolerance covers rounding of the fraction.
    EXPECT_NEAR(Sample->GetCompleted(), Morning + 1, 1e-9);
    // The start still has the day from the first half of the test, although the completion date
    // has moved on to 5 March.
    EXPECT_DOUBLE_EQ(Sample->GetAlluviumAnalysis()->StartTime(), EncodeDate(2026, 3, 4));
}

TEST_F(GrainPagesTest, AClickOpensTheCalendarOfADateOnly) {
    Sample->SetCompleted(0);
    Sample->SetExtractionDate(EncodeDate(2026, 3, 4));
    std::unique_ptr<TQFRM_GrainMain> Page(Host.Open<TQFRM_GrainMain>(Sample.get()));
    // The window has to be on the screen, because the helper below asks whether the calendar's
    // popup window is really visible.
    Host.Window.show();
    const auto CalendarShown = [](QDateTimeEdit* APicker) {
        // calendarWidget() can return null, for instance when the picker offers no popup, so the
        // pointer is tested before its window is asked.
        QCalendarWidget* Calendar = APicker->calendarWidget();
        return Calendar && Calendar->window()->isVisible();
    };
    // The click goes to the line edit inside the picker, since that is the widget under the mouse
    // when a user clicks the text. The empty completion date must open nothing, while the filled
    // extraction date opens the calendar.
    QTest::mouseClick(Page->dtp_Completed->findChild<QLineEdit*>(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(CalendarShown(Page->dtp_Completed));
    QTest::mouseClick(Page->dtp_ExtractionDate->findChild<QLineEdit*>(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(CalendarShown(Page->dtp_ExtractionDate));
    // The popup is a window of its own and is closed before its parent, so that it is not left
    // open for the next test.
    Page->dtp_ExtractionDate->calendarWidget()->window()->hide();
    Host.Window.hide();
}

TEST_F(GrainPagesTest, TheSoilTypeButtonWithoutRuleRaisesAndKeepsTheFractions) {
    // Filling the field first makes the button ask. The sample has no rule, so after Yes the
    // calculation throws, and the last text check shows that the field is not emptied before the
    // calculation has succeeded.
    Sample->SetRates(QStringLiteral("S, g"));
    std::unique_ptr<TQFRM_GrainMain> Page(Host.Open<TQFRM_GrainMain>(Sample.get()));
    // over a filled field the button asks first; No ends it
    Answer(mrNo);
    Page->RatesButtonClick();
    Answer(mrYes);
    EXPECT_THROW(Page->RatesButtonClick(), EQuarvoError);
    EXPECT_EQ(Sample->Rates(), QStringLiteral("S, g"));
    EXPECT_EQ(Host.PendingAnswers(), 0);
}

TEST_F(GrainPagesTest, EnteringAMassFieldOpensTheNumberDialog) {
    Sieve()->SetProbeWeight(50);
    std::unique_ptr<TQFRM_GrainFilterAnalysis> Page(OpenSieve());
    QString Caption;
    // The first dialog gets a number and is then cancelled, which shows that the typed 30 is
    // dropped. The cast to a reference throws if any other dialog opens, so the type of the dialog
    // is checked as well.
    Host.AnswerNextDialog([&](QDialog& D) {
        auto& Form = dynamic_cast<TFRM_Dlg_Number&>(D);
        Caption = TPageHost::DialogText(D);
        Form.EDNumber->setText(QStringLiteral("30"));
        return mrCancel;
    });
    // Entering the field is what opens the dialog. The answer has to be queued before this line,
    // because the dialog runs until it is closed.
    Enter(Page->tbx_NetWeight);
    EXPECT_TRUE(Caption.contains(GetText(6969))) << Caption.toStdString();
    EXPECT_DOUBLE_EQ(Sieve()->NetWeight(), 0);

    Host.AnswerNextDialog([](QDialog& D) {
        dynamic_cast<TFRM_Dlg_Number&>(D).EDNumber->setText(QStringLiteral("30"));
        return mrOk;
    });
    Enter(Page->tbx_NetWeight);
    EXPECT_DOUBLE_EQ(Sieve()->NetWeight(), 30);
    // With a dry weight of 50, the confirmed 30 leaves 50 - 30 = 20 as the fine fraction. The page
    // computes it in the same step.
    EXPECT_DOUBLE_EQ(Sieve()->PortionWeight(), 20);
    EXPECT_EQ(Host.PendingAnswers(), 0);
}

TEST_F(GrainPagesTest, WetMassAndWaterContentGiveTheDryWeightAndWetMassZeroClearsTheChain) {
    std::unique_ptr<TQFRM_GrainFilterAnalysis> Page(OpenSieve());
    // A wet mass alone gives no dry weight, so tbx_ProbeWeight stays open for typing. Only with
    // the water content does the page compute the value and lock the field.
    Page->tbx_WetWeight->SetValue(23);
    EXPECT_DOUBLE_EQ(Sieve()->WetWeight(), 23);
    EXPECT_FALSE(Page->tbx_ProbeWeight->isReadOnly());
    Page->tbx_WetPercent->SetValue(10);
    // The water content refers to the dry mass: 23 / (1 + 10 / 100) is about 20.91. The initial
    // weight is still 0, so the fine fraction gets the same number.
    EXPECT_NEAR(Sieve()->ProbeWeight(), 23 / 1.1, 1e-9);
    EXPECT_NEAR(Sieve()->PortionWeight(), 23 / 1.1, 1e-9);
    EXPECT_TRUE(Page->tbx_ProbeWeight->isReadOnly());

    Page->tbx_NetWeight->SetValue(15);
    EXPECT_DOUBLE_EQ(Sieve()->NetWeight(), 15);
    EXPECT_NEAR(Sieve()->PortionWeight(), 23 / 1.1 - 15, 1e-9);
    // a wet mass whose dry weight falls below the initial weight is refused
    Page->tbx_WetWeight->SetValue(16);
    // A wet mass of 16 would give a dry weight of 16 / 1.1, about 14.55, which is less than the
    // initial weight of 15. Both the object and the field keep 23.
    EXPECT_DOUBLE_EQ(Sieve()->WetWeight(), 23);
    EXPECT_DOUBLE_EQ(Page->tbx_WetWeight->Value(), 23);

    // Zero is accepted although it also gives a dry weight below 15. It clears the whole chain,
    // and tbx_ProbeWeight can be typed into again.
    Page->tbx_WetWeight->SetValue(0);
    for (double V : {Sieve()->WetWeight(), Sieve()->WetPercent(), Sieve()->NetWeight(), Sieve()->ProbeWeight(),
                     Sieve()->PortionWeight()})
        EXPECT_EQ(V, 0);
    EXPECT_FALSE(Page->tbx_ProbeWeight->isReadOnly());
}

TEST_F(GrainPagesTest, TheInitialWeightIsCheckedAgainstTheDryWeight) {
    Sieve()->SetProbeWeight(50);
    Sieve()->SetNetWeight(40);
    Sieve()->SetPortionWeight(10);
    // Index 3 is the pan. Its 3 has no effect on the first two steps and decides only the last
    // one.
    Sieve()->Filters()->Filter(3)->SetRemainder(3);
    std::unique_ptr<TQFRM_GrainFilterAnalysis> Page(OpenSieve());
    // above the dry weight: refused, the field shows the stored value again
    Page->tbx_NetWeight->SetValue(60);
    EXPECT_DOUBLE_EQ(Sieve()->NetWeight(), 40);
    EXPECT_DOUBLE_EQ(Page->tbx_NetWeight->Value(), 40);
    // negative: corrected to 0
    Page->tbx_NetWeight->SetValue(-5);
    EXPECT_DOUBLE_EQ(Page->tbx_NetWeight->Value(), 0);
    EXPECT_DOUBLE_EQ(Sieve()->NetWeight(), 0);
    // After the correction to 0 the whole dry weight of 50 counts as fine fraction, so the value
    // follows the corrected number and not the typed -5.
    EXPECT_DOUBLE_EQ(Sieve()->PortionWeight(), 50);
    // the whole sample on the sieves: the fine fraction is what the pan holds
    Page->tbx_NetWeight->SetValue(50);
    EXPECT_DOUBLE_EQ(Sieve()->NetWeight(), 50);
    // The plain difference would be 50 - 50 = 0. The 3 can only come from the pan's residue set at
    // the start.
    EXPECT_DOUBLE_EQ(Sieve()->PortionWeight(), 3);
}

TEST_F(GrainPagesTest, ANewSieveSetAsksAndGivesOneRowPerSievePlusThePan) {
    // A residue of 7 serves as a mark: it has to survive the cancelled question and be gone after
    // the confirmed one.
    Sieve()->Filters()->Filter(1)->SetRemainder(7);
    std::unique_ptr<TQFRM_GrainFilterAnalysis> Page(OpenSieve());
    QString Asked;
    Answer(mrCancel, &Asked);
    Page->ddl_FilterSets->setCurrentIndex(1);
    EXPECT_TRUE(Asked.contains(QStringLiteral("If you change the sieve set"))) << Asked.toStdString();
    // A cancelled question must also put the list back. This is needed for the next step too,
    // because setCurrentIndex reports nothing when the index does not change, and choosing entry 1
    // again would then do nothing.
    EXPECT_EQ(Page->ddl_FilterSets->currentText(), QStringLiteral("Coarse"));
    EXPECT_EQ(Residues(*Sieve()), (std::vector<double>{0, 7, 0, 0}));

    Answer(mrOk);
    Page->ddl_FilterSets->setCurrentIndex(1);
    EXPECT_EQ(Sieve()->GetFilterSet()->FilterSetName(), QStringLiteral("Fine"));
    // "Fine" was configured as 0.02 and 0.063. The analysis gets the sieves from coarse to fine
    // and a pan with diameter 0 at the end, so two configured sieves make three rows in the
    // analysis and in the grid.
    EXPECT_EQ(Diameters(*Sieve()), (std::vector<double>{0.063, 0.02, 0}));
    EXPECT_EQ(Residues(*Sieve()), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(Page->findChild<TQuarvoCxGrid*>(QStringLiteral("RArid"))->QuarvoRootLevelView()->ViewModel()->rowCount(),
              3);
    EXPECT_EQ(Host.PendingAnswers(), 0);
}

// The pages as the property area opens them: the table of sieves or of readings takes the height the other panels
// leave, so that twelve rows show more than the two they showed, and nothing stays empty below the last panel.
TEST_F(GrainPagesTest, TheTablesOfTheSieveAndHydrometerPagesTakeTheFreeHeight) {
    Sample->SetAnalysisType(TTrialType::an_Combined);
    // The fixture's four sieves have to go first, so that the table holds exactly the twelve added
    // here.
    Sieve()->Filters()->FreeAll();
    for (double D : {63.0, 31.5, 16.0, 8.0, 4.0, 2.0, 1.0, 0.5, 0.25, 0.125, 0.063, 0.0})
        Sieve()->Filters()->AddClassToCollection<TQClass_GrainFilter>()->SetDiameter(D);
    for (int i = 1; i <= 12; ++i)
        Hydrometer()->Readings()->AddClassToCollection<TQClass_GrainAreometer>()->SetTime(EncodeTime(0, i, 0, 0));
    // A host with a tree and a property area is used in place of Host, because the height of the
    // page comes from the area it is placed in. The nodes are expanded so that both analyses can
    // be reached by a click.
    TTreeHost Tree(Sample.get());
    Tree.TV->expandAll();
    const struct {
        TQ_Quarvo* Analysis;
        const char* LastPanel;
        int Whole; // rows that at least show whole
    } Cases[] = {{Sieve(), "pan_Bottom", 6}, {Hydrometer(), "pan_Grid", 4}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Analysis->ClassName().toStdString());
        // the user picks the analysis in the tree
        const TQuarvoTreeNode* Node = TTreeHost::NodeOf(Case.Analysis);
        ASSERT_NE(Node, nullptr);
        // NodeRect gives a position in the viewport, so the node has to be scrolled into view
        // before the click.
        Tree.TV->ScrollToNode(Node);
        QTest::mouseClick(Tree.TV->viewport(), Qt::LeftButton, {}, Tree.TV->NodeRect(Node).center());
        // Events have to be processed before measuring, as the new page and its layout may still
        // be waiting for them.
        QCoreApplication::processEvents();
        TQ3PropertyFrame* Page = nullptr;
        // More than one frame can be open for a node, so the page is recognised by the object it
        // edits and not by its place. A panel without a frame gives null and is passed over.
        for (TQuarvoCaptionPanel* Panel : Tree.Handler.ActivePropertyFrames())
            if (TQ3PropertyFrame* Frame = TQuarvoFrameHandler::PanelFrame(Panel);
                Frame && Frame->GetPropertyClassObject() == Case.Analysis)
                Page = Frame;
        ASSERT_NE(Page, nullptr);
        QTableView* View = Page->findChild<TQuarvoCxGrid*>(QStringLiteral("RArid"))->QuarvoRootLevelView()->MainView();
        const int Rows = View->model()->rowCount();
        // At least twelve and not exactly twelve: a new hydrometer analysis already has one
        // reading, so its table has more rows than the loop added.
        ASSERT_GE(Rows, 12);
        int Whole = 0;
        // A row counts when its lower edge lies inside the viewport, so a row that is cut off at
        // the bottom does not count.
        for (int Row = 0; Row < Rows; ++Row)
            if (View->visualRect(View->model()->index(Row, 0)).bottom() < View->viewport()->height()) ++Whole;
        EXPECT_GE(Whole, Case.Whole) << "rows shown whole";
        const QWidget* Last = Page->findChild<QWidget*>(QLatin1String(Case.LastPanel));
        ASSERT_NE(Last, nullptr);
        // The last panel's lower edge is converted to the page's coordinates and compared with the
        // page's height. Up to 12 pixels may remain below it for margins.
        EXPECT_LE(Page->height() - Last->mapTo(Page, QPoint(0, Last->height())).y(), 12) << "empty below";
    }
}

TEST_F(GrainPagesTest, AStoredSetTheConfigurationLacksStaysOneExtraEntry) {
    Sieve()->GetFilterSet()->SetFilterSetName(QStringLiteral("Old"));
    std::unique_ptr<TQFRM_GrainFilterAnalysis> Page(OpenSieve());
    // Filling the page again and again must not add the stored name each time. The three entries
    // are "Coarse", "Fine" and the extra "Old" at index 2.
    Page->SetupEdits();
    Page->SetupEdits();
    ASSERT_EQ(Page->ddl_FilterSets->count(), 3);
    EXPECT_EQ(Page->ddl_FilterSets->currentIndex(), 2);
    EXPECT_EQ(Page->ddl_FilterSets->currentText(), QStringLiteral("Old"));

    Answer(mrOk);
    Page->ddl_FilterSets->setCurrentIndex(0);
    EXPECT_EQ(Sieve()->GetFilterSet()->FilterSetName(), QStringLiteral("Coarse"));
    // Once a configured set is chosen, the extra entry disappears. The list of rules on the
    // evaluation page behaves differently and keeps a retired rule.
    EXPECT_EQ(Page->ddl_FilterSets->count(), 2);

    // an empty name selects nothing and adds nothing
    Sieve()->GetFilterSet()->SetFilterSetName(QString());
    Page->SetupEdits();
    EXPECT_EQ(Page->ddl_FilterSets->currentIndex(), -1);
    EXPECT_EQ(Page->ddl_FilterSets->count(), 2);
}

TEST_F(GrainPagesTest, ASieveSetFinerThanTheFirstKoehnFractionIsRefused) {
    Sample->SetKoehn(1);
    // The limit is this first fraction of 0.063 mm. "Fine" also contains 0.02 mm, which is
    // smaller, so that set has to be refused.
    Sample->GetKoehnAnalysis()->Filters()->AddClassToCollection<TQClass_GrainFilter>()->SetDiameter(0.063);
    std::unique_ptr<TQFRM_GrainFilterAnalysis> Page(OpenSieve());
    QString Shown;
    // Two dialogs follow each other and the order of the answers matters: the first answer
    // confirms the change of the set, and the second closes the refusal, whose text is captured.
    Answer(mrOk);
    Answer(mrOk, &Shown);
    Page->ddl_FilterSets->setCurrentIndex(1);
    EXPECT_TRUE(Shown.contains(QStringLiteral("smaller than the first of the Koehn analysis"))) << Shown.toStdString();
    EXPECT_EQ(Sieve()->GetFilterSet()->FilterSetName(), QStringLiteral("Coarse"));
    // The refusal comes after the question was confirmed, so it must leave the name, the sieves
    // and the list entry as they were.
    EXPECT_EQ(Diameters(*Sieve()), (std::vector<double>{2, 0.5, 0.063, 0}));
    EXPECT_EQ(Page->ddl_FilterSets->currentIndex(), 0);
}

TEST_F(GrainPagesTest, CumulativeResiduesInTheGridGiveSingleResidues) {
    // An initial weight of 100 makes each mass equal to its percentage, which keeps the numbers
    // below easy to read.
    Sieve()->SetProbeWeight(100);
    Sieve()->SetNetWeight(100);
    std::unique_ptr<TQFRM_GrainFilterAnalysis> Page(OpenSieve());
    // The rows are typed from the top, since each single residue is the typed sum minus the sum of
    // the rows above: 10, then 25 - 10 = 15, then 40 - 25 = 15. The pan was not typed and stays 0.
    TypeCell(*Page, 0, "GFI_RemSum", QStringLiteral("10"));
    TypeCell(*Page, 1, "GFI_RemSum", QStringLiteral("25"));
    TypeCell(*Page, 2, "GFI_RemSum", QStringLiteral("40"));
    EXPECT_EQ(Residues(*Sieve()), (std::vector<double>{10, 15, 15, 0}));
    EXPECT_DOUBLE_EQ(Sieve()->Remainder(), 40);
    // The percentage belongs to the sum down to this sieve: 25 of 100, not the sieve's own 15.
    EXPECT_DOUBLE_EQ(Sieve()->Filters()->Filter(1)->RemainderPercent(), 25);
    // the grid shows what the analysis computed
    TQClass_Table* Table = Page->findChild<TQuarvoCxGrid*>(QStringLiteral("RArid"))->QuarvoRootLevelView()->QuarvoTable();
    ASSERT_EQ(Table->RecordCount(), 4);
    // In the third record, value 1 is the single residue and value 3 the cumulative one. Reading
    // the table shows that the computed residue was also written back to the grid.
    EXPECT_DOUBLE_EQ(Table->GetRecord(2)->GetValueReal(1), 15);
    EXPECT_DOUBLE_EQ(Table->GetRecord(2)->GetValueReal(3), 40);
}

TEST_F(GrainPagesTest, ALossAboveOnePercentAsksAndANegativeLossIsRefused) {
    struct TCase {
        double Remainder;
        int Questions;
        int Answer;
        bool Valid;
    };
    // initial weight 100, no fine fraction: the loss in percent is 100 - residue
    const TCase Cases[] = {{99, 0, 0, true}, {98.99, 1, mrNo, false}, {98.99, 1, mrYes, true}, {101, 1, mrOk, false}};
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Remainder);
        // All four values are set again in each round, before the page is opened. With initial and
        // dry weight both at 100 the only difference left is the residue.
        Sieve()->SetNetWeight(100);
        Sieve()->SetProbeWeight(100);
        Sieve()->SetPortionWeight(0);
        Sieve()->SetRemainder(c.Remainder);
        std::unique_ptr<TQFRM_GrainFilterAnalysis> Page(OpenSieve());
        if (c.Questions) Answer(c.Answer);
        EXPECT_EQ(Page->FrameIsValid(true), c.Valid);
        EXPECT_EQ(Host.PendingAnswers(), 0);
        // The loss is checked after validation and must be the same whether the page was accepted
        // or not, so the answer changes only the result and not the stored number.
        EXPECT_NEAR(Sieve()->Loss(), 100 - c.Remainder, 1e-9);
    }
}

TEST_F(GrainPagesTest, TheHydrometerMassesGiveMdAndMuOrStoreNothing) {
    // Fields holds the entries in the order they are typed, and the last one is passed to CalcMass
    // as the field that was edited. Red may be null, which means that no field is marked.
    struct Case {
        const char* Name;
        TMass Type;
        std::vector<std::pair<const char*, double>> Fields;
        double Md, Mu;        // expected; NaN: unchanged
        const char* Red;      // the field marked, or none
    };
    // Zero could be a real result, so NaN stands for "unchanged". It has to be tested with isnan,
    // because NaN compares unequal even to itself.
    const double Kept = std::nan("");
    // With density 2.7 the two results differ by the factor 1.7 / 2.7. Drying: 48 - 8 = 40 gives
    // Md. Under water: 120 - 100 = 20 gives Mu, and Md is 20 * 2.7 / 1.7; with density 1 this
    // would divide by zero and is refused. Container weighing: 60 - 10 = 50 wet, less 20 * 1.1 =
    // 22 for the dry part taken out, leaves 28, and 28 / 1.1 is about 25.45.
    const Case Cases[] = {
        {"drying", TMass::dry, {{"tbx_DryMassCompl2", 48}, {"tbx_Flask2", 8}}, 40, 40 * 1.7 / 2.7, nullptr},
        {"under water", TMass::wet, {{"tbx_WetMassCompl3", 120}, {"tbx_Flask3", 100}}, 20 * 2.7 / 1.7, 20, nullptr},
        {"under water with density 1", TMass::wet,
         {{"tbx_WetMassCompl3", 120}, {"tbx_Flask3", 100}, {"tbx_GrainDensity", 1}}, Kept, Kept, "tbx_GrainDensity"},
        {"container not below the full weight", TMass::dry, {{"tbx_DryMassCompl2", 48}, {"tbx_Flask2", 48}}, Kept,
         Kept, "tbx_Flask2"},
        {"container with water not below the full weight", TMass::wet,
         {{"tbx_WetMassCompl3", 100}, {"tbx_Flask3", 120}}, Kept, Kept, nullptr},
        {"no grain density", TMass::dry, {{"tbx_DryMassCompl2", 48}, {"tbx_Flask2", 8}, {"tbx_GrainDensity", 0}},
         Kept, Kept, "tbx_GrainDensity"},
        {"water content above 100", TMass::drywet, {{"tbx_WetMass1", 22}, {"tbx_Water1", 101}}, Kept, Kept,
         "tbx_Water1"},
        // without the wet mass with container the wet mass of the hydrometer fraction is taken as typed
        {"wet mass as typed", TMass::drywet, {{"tbx_WetMass1", 22}, {"tbx_Water1", 10}}, 20, 20 * 1.7 / 2.7,
         nullptr},
        {"wet mass from the container weighing", TMass::drywet,
         {{"tbx_WetMassCompl1", 60}, {"tbx_Flask1", 10}, {"tbx_DryMass1", 20}, {"tbx_Water1", 10}},
         (50 - 22) / 1.1, (50 - 22) / 1.1 * 1.7 / 2.7, nullptr},
    };
    Sample->SetAnalysisType(TTrialType::an_Areometer);
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Clears the masses of the case before, which would otherwise count in the next
        // calculation. The mass type and the density are set afterwards so that the reset does not
        // remove them.
        Hydrometer()->ResetProperties();
        Hydrometer()->SetMassType(C.Type);
        Hydrometer()->SetGrainDensity(2.7);
        // 7 and 3 are marks that no case computes. If they are still there after CalcMass, nothing
        // was stored.
        Hydrometer()->SetMd(7);
        Hydrometer()->SetMu(3);
        std::unique_ptr<TQFRM_GrainAlluviumAnalysis> Page(OpenHydrometer());
        TQuarvoSpinEdit* Last = nullptr;
        for (const auto& [Field, Value] : C.Fields) {
            Last = Control<TQuarvoSpinEdit>(Page.get(), Field);
            Last->SetValue(Value);
        }
        Page->CalcMass(Last);
        EXPECT_NEAR(Hydrometer()->Md(), std::isnan(C.Md) ? 7 : C.Md, 1e-9);
        EXPECT_NEAR(Hydrometer()->Mu(), std::isnan(C.Mu) ? 3 : C.Mu, 1e-9);
        if (std::isnan(C.Md)) {
            // A refused entry must not reach the object in part: even where 1 or 0 was typed as
            // the density, the stored one is still 2.7.
            EXPECT_DOUBLE_EQ(Hydrometer()->GrainDensity(), 2.7);
        }
        // All number fields of the page are looked at, not only the expected one, so a mark on a
        // wrong field is noticed as well.
        for (TQuarvoSpinEdit* Field : Page->findChildren<TQuarvoSpinEdit*>()) {
            const bool Red = Field->palette().color(QPalette::Base) == QColor(Qt::red);
            EXPECT_EQ(Red, C.Red && Field->objectName() == QLatin1String(C.Red)) << Field->objectName().toStdString();
        }
    }
    // This reads what the last case of the table left behind, 50 - 22 = 28, so that case has to
    // stay the last one.
    EXPECT_DOUBLE_EQ(Hydrometer()->GetPVReal(8), 28.0) << "the computed wet mass of the hydrometer fraction is stored";
}

TEST_F(GrainPagesTest, OnlyACombinedAnalysisOffersTheLastSieveAlignmentAndTheSingleSample) {
    Sample->SetAnalysisType(TTrialType::an_Areometer);
    std::unique_ptr<TQFRM_GrainAlluviumAnalysis> Page(OpenHydrometer());
    EXPECT_FALSE(Page->rbt_SingleProbe->isVisibleTo(Page.get()));
    // The click also reaches a button that is not shown. Without a sieve analysis the page has to
    // turn both choices back, in the buttons and in the stored values.
    Page->rbt_equal_last->click();
    Page->rbt_SingleProbe->click();
    EXPECT_TRUE(Page->rbt_equal_din->isChecked());
    EXPECT_TRUE(Page->rbt_MultiProbe->isChecked());
    EXPECT_TRUE(Hydrometer()->EqualDin());
    EXPECT_EQ(Hydrometer()->SingleProbe(), 0);

    // combined: the single sample takes the sieve analysis's dry weight and locks the mass fields
    Sample->SetAnalysisType(TTrialType::an_Combined);
    Sample->SetKoehn(0);
    Sieve()->SetProbeWeight(40);
    Hydrometer()->SetGrainDensity(2.7);
    // The kind and the weights were changed directly in the objects, so the page has to be filled
    // again before it offers the combined choices.
    Page->SetupEdits();
    EXPECT_TRUE(Page->rbt_SingleProbe->isVisibleTo(Page.get()));
    Page->rbt_equal_last->click();
    EXPECT_FALSE(Hydrometer()->EqualDin());
    // The dry weight of 40 comes from the sieve analysis, and 40 * 1.7 / 2.7 is about 25.19.
    // Nothing was typed on this page, and the mass fields are locked so that the taken value
    // cannot be overwritten.
    Page->rbt_SingleProbe->click();
    EXPECT_EQ(Hydrometer()->SingleProbe(), 1);
    EXPECT_NEAR(Hydrometer()->Md(), 40, 1e-9);
    EXPECT_NEAR(Hydrometer()->Mu(), 40 * 1.7 / 2.7, 1e-9);
    EXPECT_FALSE(Page->tbx_DryMassCompl2->isEnabled());
}

TEST_F(GrainPagesTest, ANewSieveDryWeightReachesAHydrometerTestOnTheSameSample) {
    Sample->SetAnalysisType(TTrialType::an_Combined);
    Sample->SetKoehn(0);
    Hydrometer()->SetSingleProbe(1);
    Hydrometer()->SetGrainDensity(2.7);
    std::unique_ptr<TQFRM_GrainFilterAnalysis> Page(OpenSieve());
    // The change is made on the sieve page while no hydrometer page is open, so the masses must be
    // passed on through the objects and not through another page.
    Page->tbx_ProbeWeight->SetValue(40);
    EXPECT_NEAR(Hydrometer()->Md(), 40, 1e-9);
    EXPECT_NEAR(Hydrometer()->Mu(), 40 * 1.7 / 2.7, 1e-9);

    // different samples keep their own masses
    Hydrometer()->SetSingleProbe(0);
    // With separate samples the new dry weight of 30 stays in the sieve analysis, and the
    // hydrometer keeps the 40 from the step before.
    Page->tbx_ProbeWeight->SetValue(30);
    EXPECT_NEAR(Hydrometer()->Md(), 40, 1e-9);
}

TEST_F(GrainPagesTest, TheStartTimeShowsDayAndClockAndMovesTheReadings) {
    Sample->SetAnalysisType(TTrialType::an_Areometer);
    Hydrometer()->SetStartTime(EncodeDate(2026, 3, 5) + EncodeTime(9, 30, 0, 0));
    TQClass_GrainAreometer* Reading = Hydrometer()->Readings()->Reading(0);
    // Readings store the elapsed time in days, so 1.0 / 24 is one hour. The reading's clock time
    // is the start plus this value.
    Reading->SetTimeD(1.0 / 24);
    std::unique_ptr<TQFRM_GrainAlluviumAnalysis> Page(OpenHydrometer());
    EXPECT_EQ(Page->dtp_Date->text(), QStringLiteral("5:Mar:2026"));
    EXPECT_EQ(Page->dtp_Time->text(), QStringLiteral("09:30"));

    // Moving the start from 09:30 to 10:00 takes the reading along to 11:00, since its elapsed
    // hour is kept. Each picker changes only its own part: the clock leaves the day alone, and the
    // date below leaves 10:00 alone.
    Page->dtp_Time->setTime(QTime(10, 0));
    EXPECT_NEAR(Hydrometer()->StartTime(), EncodeDate(2026, 3, 5) + EncodeTime(10, 0, 0, 0), 1e-9);
    EXPECT_NEAR(Reading->Time(), EncodeDate(2026, 3, 5) + EncodeTime(11, 0, 0, 0), 1e-9);
    Page->dtp_Date->setDate(QDate(2026, 3, 6));
    EXPECT_NEAR(Hydrometer()->StartTime(), EncodeDate(2026, 3, 6) + EncodeTime(10, 0, 0, 0), 1e-9);
}

TEST_F(GrainPagesTest, TheFirstTemperatureReachesTheReadingsOfTheFirstFiveMinutes) {
    Sample->SetAnalysisType(TTrialType::an_Areometer);
    TQClass_GrainAreometers* Readings = Hydrometer()->Readings();
    // A day has 1440 minutes, so these are 30 seconds, 4 minutes, 5 minutes, and 5 minutes and 1
    // second. The last two lie on either side of the limit.
    const double Elapsed[] = {0.5 / 1440, 4.0 / 1440, 5.0 / 1440, (5.0 + 1.0 / 60) / 1440};
    for (int i = 0; i < 4; ++i) {
        // The analysis starts with a reading of its own. It is used first and only the missing
        // ones are added, so that exactly four remain and the comparison of the whole vector
        // holds.
        auto* R = i < Readings->Count() ? Readings->Reading(i) : Readings->AddClassToCollection<TQClass_GrainAreometer>();
        R->SetTimeD(Elapsed[i]);
        R->SetT(15);
    }
    std::unique_ptr<TQFRM_GrainAlluviumAnalysis> Page(OpenHydrometer());
    TypeCell(*Page, 0, "GAr_Temp", QStringLiteral("21"));
    std::vector<double> T;
    for (int i = 0; i < Readings->Count(); ++i) T.push_back(Readings->Reading(i)->T());
    // The reading at exactly 5 minutes takes the new temperature, and the one a second later keeps
    // its 15.
    EXPECT_EQ(T, (std::vector<double>{21, 21, 21, 15}));

    // a later row keeps its temperature to itself
    TypeCell(*Page, 1, "GAr_Temp", QStringLiteral("18"));
    // Row 1 also lies within the first five minutes, but only the first row passes its value on.
    EXPECT_DOUBLE_EQ(Readings->Reading(1)->T(), 18);
    EXPECT_DOUBLE_EQ(Readings->Reading(2)->T(), 21);
}

TEST_F(GrainPagesTest, AReadingBeyondTheHydrometerScaleIsReported) {
    Sample->SetAnalysisType(TTrialType::an_Areometer);
    ConfigureHydrometer();
    std::unique_ptr<TQFRM_GrainAlluviumAnalysis> Page(OpenHydrometer());
    TQClass_GrainAreometer* Reading = Hydrometer()->Readings()->Reading(0);
    TypeCell(*Page, 0, "GAr_R", QStringLiteral("20"));
    EXPECT_DOUBLE_EQ(Reading->R(), 20);
    // A reading of 20 means a density of 1 + 20 / 1000 = 1.02, which lies on the scale that ends
    // at 1.03, so no message is expected here.
    EXPECT_NEAR(Reading->Density, 1.02, 1e-12);

    QString Text;
    // The answer is queued only for the second entry. The density 1.05 lies above the end of the
    // scale and opens the message while the cell is being posted.
    Answer(mrOk, &Text);
    TypeCell(*Page, 0, "GAr_FRho", QStringLiteral("1.05"));
    EXPECT_TRUE(Text.startsWith(GetText(1635) + QLatin1Char('|'))) << Text.toStdString();
    // Answer removes the line breaks from the dialog's text, so they have to be removed from the
    // expected text as well.
    EXPECT_TRUE(Text.contains(GetText(8348).remove(QLatin1Char('\n')))) << Text.toStdString();
    // The value is limited to the end of the scale: 1.03 gives 30, whereas the typed 1.05 would
    // have given 50.
    EXPECT_NEAR(Reading->R(), 30, 1e-9);
}

TEST_F(GrainPagesTest, DgAndFgGiveDsAndTheGrainGroupBelowIt) {
    struct Case {
        const char* Dg;
        const char* Fg;
        double Ds;
        const char* Group;
    };
    // the group whose lower bound lies strictly below Ds; 0.4 and less keeps the group
    const Case Cases[] = {{"0.5", "4", 2, "1,0 - 2,0"},
                          {"0.1", "4", 0.4, "kept"},
                          {"10", "4", 40, "16,0 - 31,5"},
                          {"0.5", "no number", 0.5 * 3, "1,0 - 2,0"}};
    // Ds is the product of the two entries. 0.5 * 4 = 2 lies in the group from 1 to 2, because a
    // lower bound of 2 is not strictly below it. In the last case the text is no number, so the
    // stored 3 stays in use and gives 1.5.
    TQClass_GrainAddon* Addon = Sample->GetGrainAddon();
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Dg + std::string(" x ") + C.Fg);
        // The start values are set again for each case. Fg is 3 so that a refused entry can be
        // told from an accepted 4, and "kept" shows when no group was assigned.
        Addon->SetDg(0);
        Addon->SetFg(3);
        Addon->SetKorngrp(QStringLiteral("kept"));
        std::unique_ptr<TQFRM_GrainAddon> Page(Host.Open<TQFRM_GrainAddon>(Addon));
        // The casts bring both edits to the common type QLineEdit, which a braced list of pairs
        // needs in order to be looped over.
        for (auto [Edit, Text] : {std::pair{static_cast<QLineEdit*>(Page->tbx_Dg), C.Dg},
                                  std::pair{static_cast<QLineEdit*>(Page->tbx_Fg), C.Fg}}) {
            Edit->setText(QLatin1String(Text));
            // setText does not report the end of an edit, so the signal is sent by hand. The page
            // takes the value over on this signal.
            emit Edit->editingFinished();
        }
        EXPECT_NEAR(Addon->Ds(), C.Ds, 1e-12);
        EXPECT_EQ(Addon->Korngrp(), QLatin1String(C.Group));
        EXPECT_EQ(Page->ddl_Korngrp->currentText(), QLatin1String(C.Group));
    }
    // a text that is no number shows the stored value again
    std::unique_ptr<TQFRM_GrainAddon> Page(Host.Open<TQFRM_GrainAddon>(Addon));
    Page->tbx_Fg->setText(QStringLiteral("4,5"));
    emit Page->tbx_Fg->editingFinished();
    // The last case left 3 in the object. The refused text "4,5" changes nothing there, and the
    // field goes back to showing 3.
    EXPECT_DOUBLE_EQ(Addon->Fg(), 3);
    EXPECT_EQ(Page->tbx_Fg->text(), QStringLiteral("3"));
}

TEST_F(GrainPagesTest, ACalculateButtonAsksOnlyOverAFilledField) {
    TQClass_GrainAddon* Addon = Sample->GetGrainAddon();
    // A stored 0 counts as an empty field for the question about overwriting, even though the
    // field shows a number.
    Addon->SetDg(0);
    Addon->SetDIN18196(QStringLiteral("typed"));
    std::unique_ptr<TQFRM_GrainAddon> Page(Host.Open<TQFRM_GrainAddon>(Addon));
    // a Dg field showing zero calculates at once: the one question is the calculation's own about the sieve set
    QString Text;
    Answer(mrNo, &Text);
    Page->DgButtonClick();
    // The answer could have gone to either question, so the text is compared with the beginning of
    // the overwrite question. The check below that it is not empty proves that some dialog did
    // open.
    EXPECT_FALSE(Text.contains(GetText(5447).left(20))) << Text.toStdString();
    EXPECT_FALSE(Text.isEmpty());

    Answer(mrNo, &Text);
    // Here the field holds a text, so the overwrite question comes first. No ends the action and
    // leaves "typed" in place.
    Page->DIN18196ButtonClick();
    EXPECT_TRUE(Text.startsWith(GetText(9245) + QLatin1Char('|'))) << Text.toStdString();
    EXPECT_EQ(Addon->DIN18196(), QStringLiteral("typed"));

    // a grain group that is not in the list is stored as typed
    Page->ddl_Korngrp->setCurrentText(QStringLiteral("2 - 4"));
    EXPECT_EQ(Addon->Korngrp(), QStringLiteral("2 - 4"));
}

TEST_F(GrainPagesTest, UncheckingAreaCurvesResetsThemAndDisablesTheList) {
    ConfigureRulesAndAreaCurves();
    TQClass_GrainChartSetup* Setup = Evaluation();
    Setup->SetShowCurveAreas(1);
    Setup->GetCurveAreas()->AssignClass(QuarvoGrainConfiguration->GetCurvesAreas()->CollectionItemClass(1));
    std::unique_ptr<TQFRM_GrainChartSetup> Page(Host.Open<TQFRM_GrainChartSetup>(Setup));
    // Turning on the edit mode enables the controls, so a disabled list further down is the result
    // of the unchecked box and not of a page that is read-only.
    Page->SetFrameEditMode(true);
    EXPECT_TRUE(Page->cbx_ShowCurveAreas->isChecked());
    EXPECT_TRUE(Page->ddl_CurveAreas->isEnabled());
    EXPECT_EQ(Page->ddl_CurveAreas->currentText(), QStringLiteral("Gravel"));

    Page->cbx_ShowCurveAreas->click();
    EXPECT_EQ(Setup->ShowCurveAreas(), 0);
    // Unchecking clears the stored set too and not just the flag. The choice of "Gravel" is
    // therefore lost and does not return when the box is checked again.
    EXPECT_EQ(Setup->GetCurveAreas()->Name(), QString());
    EXPECT_FALSE(Page->ddl_CurveAreas->isEnabled());
    // the edit mode enables controls, not this list
    Page->SetFrameEditMode(true);
    EXPECT_FALSE(Page->ddl_CurveAreas->isEnabled());
    EXPECT_TRUE(Page->FrameIsValid(false));

    // checked again: nothing stored and no set shown until one is chosen, and then the shown one is taken
    Page->cbx_ShowCurveAreas->click();
    EXPECT_EQ(Setup->ShowCurveAreas(), 1);
    EXPECT_TRUE(Page->ddl_CurveAreas->isEnabled());
    // Index -1 is needed for the next choice to count. If the list already showed an entry,
    // choosing that same entry would report no change and nothing would be stored.
    EXPECT_EQ(Page->ddl_CurveAreas->currentIndex(), -1);
    EXPECT_EQ(Setup->GetCurveAreas()->Name(), QString());
    Page->ddl_CurveAreas->setCurrentIndex(1);
    EXPECT_EQ(Setup->GetCurveAreas()->Name(), QStringLiteral("Gravel"));
    EXPECT_EQ(Host.Posted(), TPageMessages{});

    // a stored value other than 1 shows the curves off and is stored as 0
    Setup->SetShowCurveAreas(7);
    // Filling the page also writes here: the 7 shows as unchecked and is at once replaced by 0 in
    // the object, so the display and the stored value agree.
    Page->SetupEdits();
    EXPECT_FALSE(Page->cbx_ShowCurveAreas->isChecked());
    EXPECT_EQ(Setup->ShowCurveAreas(), 0);
}

TEST_F(GrainPagesTest, ARetiredRuleStaysInTheListAfterAConfiguredOneIsChosen) {
    ConfigureRulesAndAreaCurves();
    TQClass_GrainChartSetup* Setup = Evaluation();
    Setup->GetIdent()->SetName(QStringLiteral("Retired rule"));
    // The sign marks the retired rule. After a configured rule is chosen it must be empty, which
    // shows that the whole rule was copied and not just its name.
    Setup->GetIdent()->SetUpperSign(QStringLiteral("*"));
    std::unique_ptr<TQFRM_GrainChartSetup> Page(Host.Open<TQFRM_GrainChartSetup>(Setup));
    QComboBox* List = Page->ddl_Regulation;
    ASSERT_EQ(List->count(), 3);
    EXPECT_EQ(List->currentText(), QStringLiteral("Retired rule"));

    // choosing a configured rule copies all of it; the retired one stays offered, however often the page fills
    List->setCurrentIndex(0);
    EXPECT_EQ(Setup->GetIdent()->Name(), QStringLiteral("DIN 4022"));
    EXPECT_EQ(Setup->GetIdent()->UpperSign(), QString());
    // Once "DIN 4022" is chosen, the analysis no longer holds the retired name, so the page itself
    // has to remember it through each new filling, and without adding it twice.
    for (int Fill = 0; Fill < 2; ++Fill) Page->SetupEdits();
    ASSERT_EQ(List->count(), 3);
    EXPECT_EQ(List->itemText(2), QStringLiteral("Retired rule"));
    EXPECT_EQ(List->currentIndex(), 0);
    // the retired entry itself is no configured rule: nothing changes
    List->setCurrentIndex(2);
    EXPECT_EQ(Setup->GetIdent()->Name(), QStringLiteral("DIN 4022"));

    // an analysis without a rule shows none
    auto Fresh = CreateRoot<TQClass_GrainMain>();
    // The page is declared after the analysis it edits and so is destroyed before it. The two
    // entries show that a retired rule remembered by one page does not appear on another.
    std::unique_ptr<TQFRM_GrainChartSetup> Empty(Host.Open<TQFRM_GrainChartSetup>(Fresh->GetGrainChartSetup()));
    EXPECT_EQ(Empty->ddl_Regulation->currentIndex(), -1);
    EXPECT_EQ(Empty->ddl_Regulation->count(), 2);
}

TEST_F(GrainPagesTest, ALinearCurveDisablesTheQualityAndASplineEnablesItWithTheStoredQuality) {
    TQClass_PolyCurve* Curve = Evaluation()->GetPolyCurve();
    Curve->SetPolyCurveType(TQuarvoPolyCurveType::tqpdt_linear);
    Curve->SetSplineQuality(14);
    // the curve-type page inside the evaluation settings, bound to their curve
    std::unique_ptr<TQFRM_GrainChartSetup> Page(Host.Open<TQFRM_GrainChartSetup>(Evaluation()));
    TQFRM_PolyCurve* Sub = Page->PolyCurve;
    // The inner page must edit the very curve of the settings and not a copy, otherwise the checks
    // on Curve below would not see its changes.
    ASSERT_EQ(Sub->GetPropertyClassObject(), Curve);
    // The edit mode enables controls, but the quality of a linear curve has to stay disabled. The
    // mode is therefore turned on before the check.
    Page->SetFrameEditMode(true);
    EXPECT_FALSE(Sub->EDQ->isEnabled());

    Sub->ddl_CurveType->setCurrentIndex(1);
    EXPECT_EQ(Curve->PolyCurveType(), TQuarvoPolyCurveType::tqpdt_spline);
    EXPECT_TRUE(Sub->EDQ->isEnabled());
    // The 14 was stored while the curve was linear. Disabling the field does not clear it, so it
    // is there again once the spline is chosen.
    EXPECT_EQ(Sub->EDQ->text(), QStringLiteral("14"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});

    // a quality beyond the range is stored at its limit
    const std::pair<const char*, int> Typed[] = {{"80", 50}, {"0", 1}, {"", 1}};
    for (const auto& [Text, Stored] : Typed) {
        // Each text is stored as soon as it is set: 80 becomes 50, 0 becomes 1, and an empty text
        // also becomes 1. The stored quality therefore stays between 1 and 50.
        Sub->EDQ->setText(QLatin1String(Text));
        EXPECT_EQ(Curve->SplineQuality(), Stored) << Text;
    }
    EXPECT_EQ(Host.Posted().size(), 3);

    // The field has to follow each change of type, in both directions: linear disables it again,
    // and bezier enables it just as the spline does.
    Sub->ddl_CurveType->setCurrentIndex(0);
    EXPECT_FALSE(Sub->EDQ->isEnabled());
    Sub->ddl_CurveType->setCurrentIndex(2);
    EXPECT_TRUE(Sub->EDQ->isEnabled());
    EXPECT_EQ(Curve->PolyCurveType(), TQuarvoPolyCurveType::tqpdt_bezier);
}

} // namespace
} // namespace quarvo::test
