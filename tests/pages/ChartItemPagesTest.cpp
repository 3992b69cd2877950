// The pages of items inside charts and data sequences on the XY chart of tests/charts/ChartXYLayout.h and the
// data-sequence column of B1: the angle parameters (chart form, circle chart without the labelling row, the form
// inside a series), the single-chart and Schoeller parameters and the user polyline, each opened through the frame
// registry for the object it edits, showing the stored value and writing a change with its code; the formula
// dialogs, the Stiff caption and the conversion of polyline points to axis values and back.
#include "charts/ChartXYLayout.h"
#include "logs/DataSeqColumnFixture.h"
#include "pages/PageHost.h"

#include "base/QuarvoTexts.h"
#include "charts/kinds/TQClass_QDChartCircle.h"
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/kinds/TQClass_QDChartRose.h"
#include "charts/kinds/TQClass_QDChartSchoeller.h"
#include "charts/kinds/TQClass_QDSingleCharts.h"
#include "charts/kinds/TQClass_SingleChartParams.h"
#include "charts/model/TQClass_QDChartStiff.h"
#include "logs/TQClass_AngleParam.h"
#include "pages/charts/TQFRM_AngleParam.h"
#include "pages/charts/TQFRM_SingleChartParam.h"
#include "pages/charts/TQFRM_UserPolyline.h"
#include "primitives/TQClass_PolyPoints.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoValueDialogs.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// The table below uses the result without a null check, so AName has to name a line edit that
// exists on the page.
QLineEdit* Edit(QWidget* APage, const char* AName) {
    return Control<QLineEdit>(APage, AName);
}

class ChartItemPagesTest : public ::testing::Test {
protected:
    TB1Fixture Sites;
    // Members are initialised in the order of their declaration. The comma expression uses this to
    // add the data-sequence structures after Sites exists and before Log is built from it; the
    // bool itself carries no information. Moving this line below Log would build the log without
    // those structures.
    bool Prepared = (AddDataSequenceStructures(Sites.Definitions()), true);
    TB1DataSeqLayout Log{Sites};
    TChartXYLayout L = BuildChartXYLayout();
    TPageHost Host;

    // A chart holds no rose kind of its own (its item is never declared): a loose one.
    std::unique_ptr<TQClass_QDChartRose> Rose = CreateRoot<TQClass_QDChartRose>();

    TQClass_QDChart& Definition() const { return *L.Chart->QDChart(); }
    TQClass_AngleParam& SerieAngle() const { return *Log.First().Graphic()->AngleParam(); }
    // Adds the polyline with its two points on the first call and returns the same object later.
    // Changes made through one table row therefore remain for the following rows.
    TQClass_UserPolyLine& Polyline() {
        TQClass_UserPolyLines& lines = *L.Chart->QDChartParams()->ChartDesign()->UserPolyLines();
        if (lines.Count() == 0) {
            TQClass_PolyPoints* points = lines.AddClassToCollection<TQClass_UserPolyLine>()->PolyPoints();
            points->AddPoint(0, 0, 0.25, 0.5, false);
            points->AddPoint(0, 0, 0.75, 0.125, false);
        }
        return *lines.Area(0);
    }
    // Adds a parameter if the list is empty and then returns the first one, so repeated calls
    // reach one object. The method can be const because it changes the chart through a pointer and
    // not the fixture itself.
    TQClass_SingleChartParam& SingleParam() const {
        TQClass_SingleChartParams& params = *Definition().SingleCharts()->SingleChartParams();
        if (params.Count() == 0) params.AddClassToCollection<TQClass_SingleChartParam>();
        return *dynamic_cast<TQClass_SingleChartParam*>(params.CollectionItemClass(0));
    }
    TQClass_SchoellerChartParam& SchoellerParam() const {
        TQClass_SchoellerChartParams& params = *Definition().SchoellerChart()->SchoellerChartParams();
        if (params.Count() == 0) params.AddClassToCollection<TQClass_SchoellerChartParam>();
        return *dynamic_cast<TQClass_SchoellerChartParam*>(params.CollectionItemClass(0));
    }

    // The next macro dialog is answered with the text (OK) or cancelled (empty answer), its caption kept.
    void AnswerMacro(const QString& AText, QString* ACaption = nullptr) {
        // The text is copied into the answer, but the caption is written through the pointer when
        // the dialog appears. The caller's string must still exist then, and the answer has to be
        // queued before the step that opens the dialog.
        Host.AnswerNextDialog([AText, ACaption](QDialog& ADialog) {
            auto* dialog = dynamic_cast<TQFRM_DLG_EditMakro*>(&ADialog);
            // An ASSERT macro cannot be used here because it returns without a value, while this
            // function must return a dialog result. Hence EXPECT followed by an explicit way out.
            EXPECT_TRUE(dialog);
            if (!dialog) return int(mrCancel);
            if (ACaption) *ACaption = dialog->windowTitle();
            if (AText.isEmpty()) return int(mrCancel);
            // The dialog is shown for the simulated click, and its result is whatever its own OK
            // handling left behind. The text thus takes the same way as with a user.
            dialog->show();
            dialog->Makro->setPlainText(AText);
            QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
            dialog->hide();
            return dialog->result();
        });
    }
};

TEST_F(ChartItemPagesTest, EachPageOpensForItsObjectShowsTheStoredValueAndWritesAChangeWithItsCode) {
    TQClass_AngleParam& rose = *Rose->AngleParam();
    // A row gives the page class, the object to open, its preparation, the check of the shown
    // state, the change, the check of the stored state and the expected code. Rows share the
    // fixture's objects, so a later row starts from what an earlier one left.
    const TPageCase cases[] = {
        {"TQFRM_AngleParam", [&] { return &rose; },
         [&] {
             rose.SetTitle(QStringLiteral("Wind"));
             rose.SegmentDef()->SimpleSegmentDef()->SetSegmentCount(12);
         },
         [](QWidget* P) {
             EXPECT_EQ(Edit(P, "Edt_ShowName")->text(), QStringLiteral("Wind"));
             EXPECT_FALSE(Control(P, "pan_ShowName")->isHidden());
             // The change that follows types 300, and 255 must be stored: a count above the limit
             // is cut to it and not refused.
             EXPECT_EQ(Edit(P, "ED_DividerCount")->text(), QStringLiteral("12"));
         },
         [](QWidget* P) { Edit(P, "ED_DividerCount")->setText(QStringLiteral("300")); },
         [&] { EXPECT_EQ(rose.SegmentDef()->SimpleSegmentDef()->SegmentCount(), 255); }, 203},
        {"TQFRM_AngleParam", [&] { return Definition().CircleChart()->AngleParam(); },
         [&] { Definition().CircleChart()->AngleParam()->SetDirection(TRotationDir::rot_negativ); },
         [](QWidget* P) {
             // The page class is the same as in the row before, but the title row depends on the
             // object: shown for the rose's parameter, hidden for the circle chart's.
             EXPECT_TRUE(Control(P, "pan_ShowName")->isHidden());
             EXPECT_TRUE(Button(P, "RB_Negativ")->isChecked());
         },
         [](QWidget* P) { Button(P, "RB_Positiv")->click(); },
         [&] { EXPECT_EQ(Definition().CircleChart()->AngleParam()->Direction(), TRotationDir::rot_positiv); }, 203},
        {"TQfrm_DataSeqAngleParam", [&] { return &SerieAngle(); },
         [&] {
             // This is again a TQClass_AngleParam, yet another page class opens for it because the
             // object belongs to a series of the log.
             SerieAngle().SetTitle(QStringLiteral("WINDDIR"));
             SerieAngle().SetZeroPosition(90);
         },
         [](QWidget* P) {
             EXPECT_EQ(Edit(P, "tbx_Param")->text(), QStringLiteral("WINDDIR"));
             EXPECT_EQ(Edit(P, "ED_ZeroPos")->text(), QStringLiteral("90"));
         },
         [](QWidget* P) { Edit(P, "ED_ZeroPos")->setText(QStringLiteral("180")); },
         [&] { EXPECT_EQ(SerieAngle().ZeroPosition(), 180); }, 203},
        {"TQFRM_SingleChartParam", [&] { return &SingleParam(); },
         [&] { SingleParam().SetLegendValueDigits(2); },
         [](QWidget* P) {
             EXPECT_EQ(Edit(P, "txt_LegendValueDigit")->text(), QStringLiteral("2"));
             // Here the label carries a colon and text 3597. The same page uses another text for a
             // parameter of a Stiff chart, which has its own test below.
             EXPECT_EQ(Control<QLabel>(P, "Lab_ShowName")->text(), GetTextColon(3597));
         },
         [](QWidget* P) { Button(P, "cbx_LegendShowValue")->click(); },
         [&] { EXPECT_TRUE(SingleParam().LegendShowValue()); }, 291},
        {"TQFRM_SingleChartParam", [&] { return &SingleParam(); }, [] {}, [](QWidget*) {},
         [](QWidget* P) { Edit(P, "txt_LegendValueDigit")->setText(QStringLiteral("200")); },
         [&] { EXPECT_EQ(SingleParam().LegendValueDigits(), 10); }, 203},
        {"TQFRM_SchoellerChartParam", [&] { return &SchoellerParam(); },
         [&] { SchoellerParam().SetTitle(QStringLiteral("Ca")); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "Edt_ShowName")->text(), QStringLiteral("Ca")); },
         [](QWidget* P) { Edit(P, "Edt_ShowName")->setText(QStringLiteral("Mg")); },
         [&] { EXPECT_EQ(SchoellerParam().Title(), QStringLiteral("Mg")); }, 202},
        {"TQFRM_UserPolyline", [&] { return &Polyline(); },
         [&] { Polyline().SetName(QStringLiteral("Zone")); },
         [](QWidget* P) {
             EXPECT_EQ(Edit(P, "EDName")->text(), QStringLiteral("Zone"));
             EXPECT_TRUE(Control(P, "CBAbsoluteCoords")->isEnabled());
         },
         [](QWidget* P) { Edit(P, "EDName")->setText(QStringLiteral("Zone A  ")); },
         [&] { EXPECT_EQ(Polyline().Name(), QStringLiteral("Zone A")); }, 208},
        {"TQFRM_UserPolyline", [&] { return &Polyline(); }, [] {}, [](QWidget*) {},
         [](QWidget* P) {
             // Two fields are changed in one row. The blank at the end of the formula is typed on
             // purpose: the stored formula must come without it.
             Edit(P, "EDFormula")->setText(QStringLiteral("$YVALUE$ * 6 "));
             Edit(P, "EdKomma")->setText(QStringLiteral("3"));
         },
         [&] {
             EXPECT_EQ(Polyline().Formula(), QStringLiteral("$YVALUE$ * 6"));
             EXPECT_EQ(Polyline().Decimals(), 3);
         },
         0},
        {"TQFRM_UserPolyline", [&] { return &Polyline(); }, [] {}, [](QWidget*) {},
         [](QWidget* P) { Button(P, "CBClipPoly")->click(); }, [&] { EXPECT_TRUE(Polyline().ClipPoly()); }, 201},
    };
    ExpectPageCases(Host, cases);
}

TEST_F(ChartItemPagesTest, NoPairOfTheseItemPagesIsLeftUnresolved) {
    // The comparison uses key names, not page names. The second entry differs in form from the
    // others because the page for angles inside a series is registered under a frame key and not
    // under the class of its object.
    const QStringList classes = {QStringLiteral("TQClass_AngleParam"), QStringLiteral("TQFrame_DataSeqAngleParam"),
                                 QStringLiteral("TQClass_SingleChartParam"),
                                 QStringLiteral("TQClass_SchoellerChartParam"), QStringLiteral("TQClass_UserPolyLine")};
    Host.Posted();
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(classes.contains(pair.KeyClassName)) << pair.KeyClassName.toStdString();
}

TEST_F(ChartItemPagesTest, TheChartAngleFormulaIsEditedInTheMacroDialogAndTheFocusLeavesTheField) {
    TQClass_AngleParam& rose = *Rose->AngleParam();
    rose.SetFormula(QStringLiteral("$WDS:DIR$"));
    auto* page = Host.Open<TQFRM_AngleParam>(&rose);
    ASSERT_TRUE(page);
    QString caption;
    // Entering the field opens the dialog at once, so the answer has to be waiting before Enter is
    // called.
    AnswerMacro(QStringLiteral("$WDS:WINDDIR$"), &caption);
    Enter(page->Edt_Formula);
    EXPECT_EQ(caption, GetTextColonSpace(3050) + GetText(1202));
    EXPECT_EQ(rose.Formula(), QStringLiteral("$WDS:WINDDIR$"));
    EXPECT_EQ(page->Edt_Formula->text(), rose.Formula());
    // Posted hands over the messages gathered so far and empties the list. That is why the
    // cancelled run below can expect an empty list although 203 was posted here.
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    // cancelled: nothing stored, nothing posted
    AnswerMacro(QString());
    page->Edt_Formula->ButtonClick();
    EXPECT_EQ(rose.Formula(), QStringLiteral("$WDS:WINDDIR$"));
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    // Shows that both queued answers were used. Without it the cancelled part would also pass if
    // the button opened no dialog at all.
    EXPECT_EQ(Host.PendingAnswers(), 0);
    delete page;
}

TEST_F(ChartItemPagesTest, TypingIntoTheSeriesFormulaOpensTheDialogPresetWithTheStoredFormula) {
    SerieAngle().SetFormula(QStringLiteral("$PARAM$"));
    auto* page = Host.Open<TQfrm_DataSeqAngleParam>(&SerieAngle());
    ASSERT_TRUE(page);
    // First row: "$PARAM$x" is typed and the dialog cancelled, so the stored formula stays while
    // the field keeps the typed text. Second row: the answer is stored without its outer blanks,
    // the field is rewritten with it, and one 203 is posted.
    struct Case {
        const char* Typed;
        QString Answer; // empty: cancelled
        QString Stored;
        QString Shown;
        TPageMessages Posted;
    } cases[] = {
        {"$PARAM$x", QString(), QStringLiteral("$PARAM$"), QStringLiteral("$PARAM$x"), {}},
        {"$PARAM$y", QStringLiteral("  $PARAM$ * 1.5  "), QStringLiteral("$PARAM$ * 1.5"),
         QStringLiteral("$PARAM$ * 1.5"), {TPageHost::Change(203)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        QString preset;
        // Capturing by reference is possible because the dialog runs inside the setText call
        // below, while preset and c are still alive.
        Host.AnswerNextDialog([&](QDialog& ADialog) {
            auto* edit = ADialog.findChild<QLineEdit*>();
            EXPECT_TRUE(edit);
            if (!edit) return int(mrCancel);
            preset = edit->text();
            if (c.Answer.isEmpty()) return int(mrCancel);
            edit->setText(c.Answer);
            return int(mrOk);
        });
        // Read before the typing, since an accepted answer replaces the stored formula. The
        // comparison then shows that the dialog started from the old formula and not from the
        // typed text.
        const QString stored = SerieAngle().Formula();
        page->tbx_Formula->setText(QLatin1String(c.Typed));
        EXPECT_EQ(preset, stored);
        EXPECT_EQ(SerieAngle().Formula(), c.Stored);
        EXPECT_EQ(page->tbx_Formula->text(), c.Shown);
        EXPECT_EQ(Host.Posted(), c.Posted);
    }
    // the parameter dialog starts from the stored parameter
    SerieAngle().SetTitle(QStringLiteral("WINDDIR"));
    QString caption;
    Host.AnswerNextDialog([&caption](QDialog& ADialog) {
        caption = ADialog.windowTitle();
        return int(mrCancel);
    });
    page->tbx_Param->ButtonClick();
    EXPECT_EQ(caption, GetTextColonSpace(3050) + GetText(1202));
    EXPECT_EQ(SerieAngle().Title(), QStringLiteral("WINDDIR"));
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    delete page;
}

TEST_F(ChartItemPagesTest, TheSingleChartFormulaPosts202EvenWhenCancelledAndTheSchoellerPostsNothing) {
    auto* single = Host.Open<TQFRM_SingleChartParam>(&SingleParam());
    ASSERT_TRUE(single);
    AnswerMacro(QString());
    single->Edt_Formula->ButtonClick();
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});
    AnswerMacro(QStringLiteral("$WAS:NO3$"));
    single->Edt_Formula->ButtonClick();
    EXPECT_EQ(SingleParam().Formula(), QStringLiteral("$WAS:NO3$"));
    // An accepted formula posts 203 for the change, followed by the 202 that also came after the
    // cancelled dialog. The order in the list matters.
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(203), TPageHost::Change(202)}));
    delete single;

    auto* schoeller = Host.Open<TQFRM_SchoellerChartParam>(&SchoellerParam());
    ASSERT_TRUE(schoeller);
    AnswerMacro(QString());
    schoeller->Edt_Formula->ButtonClick();
    // Cancelling the same kind of dialog posts nothing on this page. The check of the pending
    // answers that follows proves that the dialog was really opened.
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    EXPECT_EQ(Host.PendingAnswers(), 0);
    delete schoeller;
}

TEST_F(ChartItemPagesTest, AParameterOfAStiffChartIsCaptionedTextAndRenamesItsRow) {
    TQClass_ChartParamsLists& rows = *Definition().StiffChart()->ChartParamsLists();
    if (rows.Count() == 0) rows.AddClassToCollection<TQClass_ChartParamsList>();
    TQClass_SingleChartParams& params = *rows.Row(0)->SingleChartParams();
    if (params.Count() == 0) params.AddClassToCollection<TQClass_SingleChartParam>();
    auto& param = *dynamic_cast<TQClass_SingleChartParam*>(params.CollectionItemClass(0));
    auto* page = Host.Open<TQFRM_SingleChartParam>(&param);
    ASSERT_TRUE(page);
    // The object has the same class as in the table's single-chart rows. The other label comes
    // from its place below a row of the Stiff chart.
    EXPECT_EQ(page->Lab_ShowName->text(), GetText(1118));
    page->Edt_ShowName->setText(QStringLiteral("Na + K"));
    EXPECT_EQ(param.Title(), QStringLiteral("Na + K"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});
    delete page;
}

TEST_F(ChartItemPagesTest, AbsoluteCoordinatesConvertThePointsToAxisValuesAndBack) {
    TQClass_UserPolyLine& polyline = Polyline();
    TQClass_PolyPoints& points = *polyline.PolyPoints();
    auto* page = Host.Open<TQFRM_UserPolyline>(&polyline);
    ASSERT_TRUE(page);
    page->CBAbsoluteCoords->click();
    EXPECT_TRUE(polyline.AbsoluteCoords());
    // the axes run from 0 to 10 and 0 to 100
    EXPECT_NEAR(points.PointAt(0)->RX(), 2.5, 1e-9);
    // With RX and RY of 0.25 and 0.5, the first point becomes 0.25 * 10 = 2.5 and 0.5 * 100 = 50.
    // The second goes from 0.75 and 0.125 to 7.5 and 12.5.
    EXPECT_NEAR(points.PointAt(0)->RY(), 50, 1e-9);
    EXPECT_NEAR(points.PointAt(1)->RX(), 7.5, 1e-9);
    EXPECT_NEAR(points.PointAt(1)->RY(), 12.5, 1e-9);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(201)});
    page->CBAbsoluteCoords->click();
    EXPECT_FALSE(polyline.AbsoluteCoords());
    EXPECT_NEAR(points.PointAt(0)->RX(), 0.25, 1e-9);
    EXPECT_NEAR(points.PointAt(0)->RY(), 0.5, 1e-9);
    EXPECT_NEAR(points.PointAt(1)->RY(), 0.125, 1e-9);
    // One message again and not two, because the earlier call of Posted emptied the list.
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(201)});
    delete page;

    // outside a chart with value axes the switch is disabled
    auto loose = CreateRoot<TQClass_UserPolyLine>();
    auto* other = Host.Open<TQFRM_UserPolyline>(loose.get());
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->CBAbsoluteCoords->isEnabled());
    delete other;
}

} // namespace
} // namespace quarvo::test
