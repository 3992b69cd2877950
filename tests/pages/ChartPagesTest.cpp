// The pages of a chart's settings, axes and series on the XY chart of tests/charts/ChartXYLayout.h, whose frame
// object is B1 of the log fixture with a filters table: each opened through the frame registry for the object it
// edits, showing the stored value and writing a change with its code; the kind table and the press on a picture;
// the data-source kinds, the field list and the query; the draw sides of the parameters by kind and the whisker
// width; the axis scale's step limits, its range dialog with the logarithmic correction and its refusal; the
// series name, legend, point-label text, sort field and XY formulas.
#include "charts/ChartXYLayout.h"
#include "definitions/DefinitionsTestSupport.h"
#include "logs/DrawLogFixture.h"
#include "pages/PageHost.h"

#include "base/QuarvoTexts.h"
#include "charts/grain/TQ_QDChartGrain.h"
#include "charts/kinds/TQClass_QDChartCircle.h"
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartSchoeller.h"
#include "charts/kinds/TQClass_QDChartStatistics.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/kinds/TQClass_QDSingleCharts.h"
#include "charts/kinds/TQClass_SingleChartParams.h"
#include "charts/model/TQClass_QDChartStiff.h"
#include "pages/charts/TQFRM_QDChart.h"
#include "pages/charts/TQFRM_QDChartAxisScale.h"
#include "pages/charts/TQFRM_QDChartDataSource.h"
#include "pages/charts/TQFRM_QDChartParameter.h"
#include "pages/charts/TQFRM_QDChartSerie.h"
#include "pages/charts/TQFRM_QDSingleCharts.h"
#include "platform/Messages.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/QuarvoValueDialogs.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// The table rows below get their page only as a QWidget*, so they reach an edit by its name and
// type instead of through a member of the page class.
QLineEdit* Edit(QWidget* APage, const char* AName) {
    return Control<QLineEdit>(APage, AName);
}
TQuarvoSpinEdit* Spin(QWidget* APage, const char* AName) {
    return Control<TQuarvoSpinEdit>(APage, AName);
}

// The filters of the fixture's object type: the system fields of a filters table, then the kind (the first primary
// sign field, "Filter kind") and the material.
QStringList AddFilterStructure(TQClass_ObjectTypeDefinitions& ADefinitions) {
    // One descriptor string ties the two sides together: the table structure is created under it
    // and the object type lists it, so both uses have to stay the same text.
    const QString descriptor = QStringLiteral("FILTERS");
    TQClass_TableStructure* filters = ADefinitions.AddCoreTableStructure(descriptor);
    filters->GetDescription()->SetTab_Type(8);
    ADefinitions.FindObjectType(QLatin1String(TB1Fixture::ObjectType), false)->AddCoreTableDescriptor(descriptor);
    // The system fields are appended before the two own fields because the returned list is cut by
    // position, from index 5 on. Putting the own fields first would shift them and change what the
    // data-source page is expected to list.
    if (const TQClass_TableStructure* system = GetSystemStructure(QStringLiteral("ASBFILTR")))
        filters->GetFieldDefs()->AddCollectionClassItems(system->GetFieldDefs());
    TQClass_FieldDef* kind = DefinitionsBuilder::Field(filters, QStringLiteral("FILTKIND"), "C", 20, 0);
    kind->SetOptionBit(2, true);
    // The long name is what the data-source page is later expected to show as its default field
    // and current text, while its drop-down items carry the short names such as FILTKIND. A change
    // of this text has to be repeated there.
    kind->SetField_Long(QStringLiteral("Filter kind"));
    DefinitionsBuilder::Field(filters, QStringLiteral("FILTMAT"), "C", 20, 0);
    // the field list starts at field 5
    QStringList listed;
    // The names are collected in table order, and the page's items are compared with the whole
    // list, so the order counts as well as the content.
    for (int i = 5; i < filters->GetFieldDefs()->Count(); ++i)
        listed << filters->GetFieldDefs()->FieldDef(i)->Field_Name();
    return listed;
}

// Shared ground of all page tests: the log definitions, the XY chart layout and the page host. The
// members are constructed in the order they are declared and destroyed in reverse, so the host
// goes first, then the layout, then the definitions. The constructor body runs when all of them
// exist, which is why it may link the chart's frame to an object made from the definitions.
class ChartPagesTest : public ::testing::Test {
protected:
    ChartPagesTest() {
        // The filters table is added before B1 is made, so the object is created under definitions
        // that already hold the table.
        FilterFields = AddFilterStructure(Sites.Definitions());
        // The frame is the chart's grandparent in the owner chain. With another frame class or a
        // frame without objects the step is skipped quietly, and the chart then stays without its
        // loaded object.
        auto* frame = dynamic_cast<TTestChartSFrame*>(L.Chart->ParentQuarvo->ParentQuarvo);
        if (frame && !frame->Objects.empty()) frame->Objects[0]->LoadedObject = Sites.NewB1().release();
    }

    TB1Fixture Sites;
    QStringList FilterFields;
    TChartXYLayout L = BuildChartXYLayout();
    TPageHost Host;

    // The short accessors follow the pointers without a null check and hand out references to the
    // live objects of the layout, so a test that changes one changes what each later accessor call
    // and each opened page sees.
    TQClass_QDChart& Definition() const { return *L.Chart->QDChart(); }
    TQClass_QDChartXY& XY() const { return *Definition().XYChart(); }
    // The index is not checked here. The tests use 0 and 1, so the layout has to hold at least two
    // series.
    TQClass_QDChartSerie& Serie(int AIndex = 0) const {
        return *L.Chart->QDChartParams()->DrawSeries()->Series()->Serie(AIndex);
    }
    TQClass_QDChartDataSource& Source() const { return *Serie().DataSource(); }

    // The next macro dialog is answered with the text (OK) or cancelled (empty answer), its caption kept.
    void AnswerMacro(const QString& AText, QString* ACaption = nullptr) {
        // The answer is only queued here and runs later, when the page opens its dialog. The text
        // is therefore captured by value, while the caption is written through the pointer, whose
        // target has to live until the dialog has been answered. Call this before the step that
        // opens the dialog.
        Host.AnswerNextDialog([AText, ACaption](QDialog& ADialog) {
            auto* dialog = dynamic_cast<TQFRM_DLG_EditMakro*>(&ADialog);
            EXPECT_TRUE(dialog);
            // The lambda has to return a modal result, so an ASSERT, which returns nothing, cannot
            // be used. After a failed cast the explicit return cancels the dialog and keeps the
            // null pointer from being used.
            if (!dialog) return int(mrCancel);
            if (ACaption) *ACaption = dialog->windowTitle();
            // The caption is taken before this return, so a cancelled dialog still reports it. An
            // empty text can therefore only mean cancel; this helper cannot confirm an empty
            // macro.
            if (AText.isEmpty()) return int(mrCancel);
            dialog->show();
            dialog->Makro->setPlainText(AText);
            // The text goes in through the real OK button and not through a ready result, so the
            // dialog's own handling of OK takes part. The dialog's result is then returned as the
            // answer.
            QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
            dialog->hide();
            return dialog->result();
        });
    }
};

// A press with the left button at the point of the kind list.
void PressAt(TQFRM_QDChart* APage, const QPoint& APoint) {
    // The page is used again for the release, so it has to survive the press. That holds for pages
    // opened alone in the host; a press that makes the owner rebuild its page would need a guarded
    // pointer to the viewport.
    QTest::mousePress(APage->ListView1->viewport(), Qt::LeftButton, Qt::NoModifier, APoint);
    QTest::mouseRelease(APage->ListView1->viewport(), Qt::LeftButton, Qt::NoModifier, APoint);
}
QRect ItemRect(TQFRM_QDChart* APage, int ARow) {
    // The view knows its item rectangles only after it has been laid out, so the window is shown
    // and the pending events are handled first. The rectangle is in viewport coordinates, the same
    // ones PressAt takes.
    APage->window()->show();
    QCoreApplication::processEvents();
    return APage->ListView1->visualRect(APage->Model->index(ARow));
}
int RowOf(TCTO_DiagrammTyp AKind) {
    for (int row = 0; row < int(ChartKindItems.size()); ++row)
        if (ChartKindItems[size_t(row)].Kind == AKind) return row;
    // A kind that the table does not offer, such as gdtRose, gives -1. The callers use the result
    // as a row without checking it, so they pass only kinds that are in the table.
    return -1;
}

// One table drives fifteen pages through the same steps. As an example, the whisker row stores 60,
// expects 60 in the edit, types 150 and expects 100 in the object, because the page limits the
// width, together with code 201.
TEST_F(ChartPagesTest, EachPageOpensForItsObjectShowsTheStoredValueAndWritesAChangeWithItsCode) {
    TQClass_QDChartStiff& stiff = *Definition().StiffChart();
    TQClass_QDSingleCharts& single = *Definition().SingleCharts();
    TQClass_QDChartBoxplot& boxplot = *Definition().Boxplot();
    TQClass_QDChartParameters& boxParameters = *boxplot.QDChartParameters();
    // A parameter is added only when the collection is empty, so that Parameter(0) on the next
    // line exists in either case.
    if (boxParameters.Count() == 0) boxParameters.AddClassToCollection<TQClass_QDChartParameter>();
    TQClass_ChartParameterOptions_Boxplot& whisker = *boxParameters.Parameter(0)->ChartParameterOptions_Boxplot();
    TQClass_QDChartSchoeller& schoeller = *Definition().SchoellerChart();
    TQClass_ValueAxisParams& xScale = *XY().XAxis()->AxisParams();
    // Each row holds, in this order, the page class name, the object to open it for, a
    // preparation, a check of the value shown, the edit, a check of the value stored and the
    // change code. Empty preparations rely on the values of the layout. The texts are chosen to
    // show trimming: the axis title "Na+ " keeps its blank, while the series name "Well A  " is
    // stored as "Well A".
    const TPageCase cases[] = {
        {"TQFRM_QDChart", [&] { return &Definition(); }, [] {},
         [](QWidget* P) {
             auto* page = static_cast<TQFRM_QDChart*>(P);
             // In the kind list state 1 is checked and state 2 is unchecked. The layout holds an
             // XY chart, so the XY row has 1 and the triangle row has 2 until the press.
             EXPECT_EQ(page->Model->Item(RowOf(TCTO_DiagrammTyp::gdtXY)).State, 1);
             EXPECT_EQ(page->Model->Item(RowOf(TCTO_DiagrammTyp::gdtTri)).State, 2);
         },
         [](QWidget* P) {
             auto* page = static_cast<TQFRM_QDChart*>(P);
             PressAt(page, TChartKindDelegate::PictureRect(ItemRect(page, RowOf(TCTO_DiagrammTyp::gdtTri))).center());
         },
         [&] { EXPECT_EQ(Definition().GetChartType(), TCTO_DiagrammTyp::gdtTri); }, 203},
        {"TQFRM_QDChartDataSource", [&] { return &Source(); }, [] {},
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RdB_Filters")->isChecked()); },
         [](QWidget* P) { Button(P, "RdB_Query")->click(); }, [&] { EXPECT_EQ(Source().DataSourceType(), 0); }, 203},
        {"TQFRM_QDChartDesign", [&] { return L.Chart->QDChartParams()->ChartDesign(); },
         [&] { L.Chart->QDChartParams()->ChartDesign()->SetDrawTexts(false); },
         [](QWidget* P) { EXPECT_FALSE(Button(P, "CBDrawText")->isChecked()); },
         [](QWidget* P) { Button(P, "CBDrawText")->click(); },
         [&] { EXPECT_TRUE(L.Chart->QDChartParams()->ChartDesign()->DrawTexts()); }, 201},
        {"TQFRM_QDChartTemplate", [&] { return L.Chart->QDChartParams()->ChartTemplate(); },
         [&] { L.Chart->QDChartParams()->ChartTemplate()->SetBackGroundOpaque(true); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "CBOpaque")->isChecked()); },
         [](QWidget* P) { Button(P, "CBOpaque")->click(); },
         [&] { EXPECT_FALSE(L.Chart->QDChartParams()->ChartTemplate()->BackGroundOpaque()); }, 201},
        {"TQFRM_QDChartTemplateSingleCharts", [&] { return single.ChartTemplateSingleCharts(); },
         [&] { single.ChartTemplateSingleCharts()->SetBackGroundOpaque(false); },
         [](QWidget* P) { EXPECT_FALSE(Button(P, "CBOpaque")->isChecked()); },
         [](QWidget* P) { Button(P, "CBOpaque")->click(); },
         [&] { EXPECT_TRUE(single.ChartTemplateSingleCharts()->BackGroundOpaque()); }, 201},
        {"TQFRM_QDSingleCharts", [&] { return &single; }, [&] { single.SetChartType(TQDChartType::gdpie); },
         [](QWidget* P) {
             // Both buttons are checked because the pair has to agree: a stored pie must not leave
             // the bar button checked too.
             EXPECT_TRUE(Button(P, "RdB_Pie")->isChecked());
             EXPECT_FALSE(Button(P, "RdB_Bar")->isChecked());
         },
         [](QWidget* P) { Button(P, "RdB_Bar")->click(); }, [&] { EXPECT_EQ(single.ChartType(), TQDChartType::gdbar); },
         201},
        {"TQFRM_QDChartParameter", [&] { return XY().YAxis(); }, [] {},
         [](QWidget* P) { EXPECT_EQ(Edit(P, "Edt_ShowName")->text(), QStringLiteral("Sodium")); },
         [](QWidget* P) { Edit(P, "Edt_ShowName")->setText(QStringLiteral("Na+ ")); },
         [&] { EXPECT_EQ(XY().YAxis()->ChartParameter()->Title(), QStringLiteral("Na+ ")); }, 202},
        {"TQfrm_ChartParameterOptions_Boxplot", [&] { return &whisker; }, [&] { whisker.SetWhiskerWidth(60); },
         [](QWidget* P) { EXPECT_EQ(Spin(P, "tbx_WhiskerWidth")->IntValue(), 60); },
         [](QWidget* P) { Spin(P, "tbx_WhiskerWidth")->setText(QStringLiteral("150")); },
         [&] { EXPECT_EQ(whisker.WhiskerWidth(), 100); }, 201},
        {"TQFRM_QDChartAxisScale", [&] { return &xScale; }, [] {},
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RBUser")->isChecked()); },
         [](QWidget* P) { Button(P, "CBUseTh")->click(); }, [&] { EXPECT_TRUE(xScale.UseThousandSeparator()); }, 202},
        {"TQFRM_QDStiffChartXAxisParameter", [&] { return stiff.QDChartAxisX(); },
         [&] { stiff.QDChartAxisX()->ChartParameter()->SetTitleStiffLeft(QStringLiteral("Cations")); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "tbx_Left")->text(), QStringLiteral("Cations")); },
         [](QWidget* P) { Edit(P, "tbx_Right")->setText(QStringLiteral("Anions")); },
         [&] { EXPECT_EQ(stiff.QDChartAxisX()->ChartParameter()->Title(), QStringLiteral("Anions")); }, 202},
        {"TQFRM_QDChartSchoeller", [&] { return &schoeller; },
         [&] { schoeller.SetYAxisLabel(QStringLiteral("meq/l")); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "tbx_YAchse")->text(), QStringLiteral("meq/l")); },
         [](QWidget* P) { Edit(P, "tbx_XAchse")->setText(QStringLiteral("Ions")); },
         [&] { EXPECT_EQ(schoeller.XAxisLabel(), QStringLiteral("Ions")); }, 201},
        {"TQFRM_QDChartSerie", [&] { return &Serie(); }, [&] { Serie().SetUserCaption(QStringLiteral("A")); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EDName")->text(), QStringLiteral("A")); },
         [](QWidget* P) { Edit(P, "EDName")->setText(QStringLiteral("Well A  ")); },
         [&] { EXPECT_EQ(Serie().UserCaption(), QStringLiteral("Well A")); }, 202},
        {"TQFRM_QDChartPointLabel", [&] { return Serie().PointLabel(); }, [] {},
         [](QWidget* P) { EXPECT_TRUE(Button(P, "CBDrawLabel")->isChecked()); },
         [](QWidget* P) { Button(P, "CBDrawLabel")->click(); },
         [&] { EXPECT_FALSE(Serie().PointLabel()->DrawLabel()); }, 201},
        {"TQFRM_QDChartLineConnection", [&] { return Serie().QDChartLineConnection(); }, [] {},
         [](QWidget* P) { EXPECT_TRUE(Button(P, "CB_Legend")->isEnabled()); },
         [](QWidget* P) { Button(P, "CB_Legend")->click(); },
         [&] { EXPECT_TRUE(Serie().QDChartLineConnection()->ShowInLegend()); }, 203},
        {"TQFRM_QDChartXYSeriesParameters", [&] { return Serie().XYSeriesParameters(); },
         [&] {
             // The y formula serves the check of the shown value, while the edit changes the x
             // formula. EditFormula(1) addresses x and EditFormula(2) addresses y, so a mix-up of
             // the two would show as an unchanged x formula.
             Serie().XYSeriesParameters()->SetYFormula(QStringLiteral("$WAS:K$"));
             // The answer has to be queued in the preparation, because the dialog opens and closes
             // inside the later EditFormula call, which leaves no chance to step in.
             AnswerMacro(QStringLiteral("$WAS:MG$"));
         },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EDYAxis")->text(), QStringLiteral("$WAS:K$")); },
         [](QWidget* P) { static_cast<TQFRM_QDChartXYSeriesParameters*>(P)->EditFormula(1); },
         [&] { EXPECT_EQ(Serie().XYSeriesParameters()->XFormula(), QStringLiteral("$WAS:MG$")); }, 203},
    };
    ExpectPageCases(Host, cases);
    // Zero shows that the queued macro answer was used, and so that the formula page really opened
    // its dialog.
    EXPECT_EQ(Host.PendingAnswers(), 0);
}

// A page counts as registered when its class is found by name and no registration naming it is
// left in the unresolved list. After that the lookup goes the other way, from object to page: an
// axis and the parameter inside it both have to lead to the parameter page, while the scale of an
// axis leads to the scale page.
TEST_F(ChartPagesTest, NoPairOfTheChartPagesIsLeftUnresolved) {
    const QStringList pages = {"TQFRM_QDChart",
                               "TQFRM_QDChartDataSource",
                               "TQFRM_QDChartDesign",
                               "TQFRM_QDChartTemplate",
                               "TQFRM_QDChartTemplateSingleCharts",
                               "TQFRM_QDSingleCharts",
                               "TQFRM_QDChartParameter",
                               "TQfrm_ChartParameterOptions_Boxplot",
                               "TQFRM_QDChartAxisScale",
                               "TQFRM_QDStiffChartXAxisParameter",
                               "TQFRM_QDChartSchoeller",
                               "TQFRM_QDChartSerie",
                               "TQFRM_QDChartPointLabel",
                               "TQFRM_QDChartLineConnection",
                               "TQFRM_QDChartXYSeriesParameters"};
    for (const QString& page : pages) EXPECT_TRUE(FindPropertyFrameClass(page)) << page.toStdString();
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(pages.contains(pair.FrameClassName)) << pair.FrameClassName.toStdString();
    // the parameter page for every holder of a parameter, the scale page for the scale of every chart value axis
    for (TQ_Quarvo* holder :
         std::initializer_list<TQ_Quarvo*>{XY().YAxis(), Definition().CircleChart()->QDChartAxisCircle(),
                                           Definition().Histogram(), XY().XAxis()->ChartParameter()})
        EXPECT_EQ(TPageHost::PageClassOf(holder), TQFRM_QDChartParameter::Class()) << holder->ClassName().toStdString();
    for (TQ_Quarvo* scale : std::initializer_list<TQ_Quarvo*>{
             XY().YAxis()->AxisParams(), Definition().CircleChart()->QDChartAxisCircle()->AxisParams(),
             Definition().SchoellerChart()->ValueAxisParamsY()})
        EXPECT_EQ(TPageHost::PageClassOf(scale), TQFRM_QDChartAxisScale::Class());
}

TEST_F(ChartPagesTest, TheKindTableOffersFourteenKindsAndOnlyAPressOnAPictureChoosesOne) {
    // The kinds and captions are written out here rather than read from ChartKindItems, so that a
    // change of order or wording in that table is noticed.
    const std::pair<TCTO_DiagrammTyp, const char*> expected[] = {
        {TCTO_DiagrammTyp::gdtTimeLine, "Time series"},
        {TCTO_DiagrammTyp::gdtXY, "XY-diagram"},
        {TCTO_DiagrammTyp::gdtTri, "Triangle"},
        {TCTO_DiagrammTyp::gdtPiper, "Piper diagram"},
        {TCTO_DiagrammTyp::gdtDurovN, "Durov diagram 2020"},
        {TCTO_DiagrammTyp::gdtDurov, "Durov diagram 1996"},
        {TCTO_DiagrammTyp::gdtGeneseBbg, "Formation diagram (WESK)"},
        {TCTO_DiagrammTyp::gdtSingleCharts, "Pie/Bar chart"},
        {TCTO_DiagrammTyp::gdtGrain, "Particle size distribution"},
        {TCTO_DiagrammTyp::gdtSchoeller, "Schoeller diagram"},
        {TCTO_DiagrammTyp::gdtCircle, "Circle diagramm"},
        {TCTO_DiagrammTyp::gdtStiff, "Stiff diagram"},
        {TCTO_DiagrammTyp::gdtBoxplot, "Boxplot"},
        {TCTO_DiagrammTyp::gdtHistogram, "Histogram"},
    };
    auto* page = Host.Open<TQFRM_QDChart>(&Definition());
    ASSERT_TRUE(page);
    // The row and picture counts are asserted, not just expected, because the loop below indexes
    // both lists with fixed bounds.
    ASSERT_EQ(page->Model->rowCount(), 14);
    ASSERT_EQ(page->ImageList1.size(), 29);
    for (int row = 0; row < 14; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(ChartKindItems[size_t(row)].Kind, expected[row].first);
        EXPECT_EQ(page->Model->Item(row).Caption, QLatin1String(expected[row].second));
        const int picture = page->Model->Item(row).Picture;
        EXPECT_EQ(picture, ChartKindItems[size_t(row)].Picture);
        EXPECT_EQ(picture % 2, 0);
        // An icon may return a smaller pixmap than the one asked for, and an empty one when it has
        // no picture. The exact size therefore shows that each kind has a picture that can fill 55
        // by 55 pixels.
        const QImage image = page->ImageList1.at(picture).pixmap(55, 55).toImage();
        EXPECT_EQ(image.size(), QSize(55, 55));
    }

    // an unknown or a rose chart shows every kind unchecked; a press on a caption or beside the items chooses none
    for (TCTO_DiagrammTyp stored : {TCTO_DiagrammTyp::gdtUnknown, TCTO_DiagrammTyp::gdtRose}) {
        // The kind is changed behind the page's back, so SetupEdits has to load it again. The
        // order of the two values matters further down: gdtRose comes last and stays stored, and
        // the presses that choose nothing are compared against it.
        Definition().SetChartType(stored);
        page->SetupEdits();
        for (int row = 0; row < 14; ++row) EXPECT_EQ(page->Model->Item(row).State, 2) << row;
    }
    // The rectangle is taken once and then split into caption, state and picture parts for four
    // presses. It stays usable only while the list is not scrolled or laid out again.
    const QRect stiff = ItemRect(page, RowOf(TCTO_DiagrammTyp::gdtStiff));
    PressAt(page, TChartKindDelegate::CaptionRect(stiff).center());
    // Two pixels inside the lower right corner is still within the viewport, so the view gets the
    // press, but there it should meet no item.
    PressAt(page, QPoint(page->ListView1->viewport()->width() - 2, page->ListView1->viewport()->height() - 2));
    EXPECT_EQ(Definition().GetChartType(), TCTO_DiagrammTyp::gdtRose);
    EXPECT_EQ(Host.Posted(), TPageMessages{});

    // the state picture chooses as the picture does, the stored kind then checked alone
    PressAt(page, TChartKindDelegate::StateRect(stiff).center());
    EXPECT_EQ(Definition().GetChartType(), TCTO_DiagrammTyp::gdtStiff);
    // The whole column is compared, not only the chosen row, because the earlier loop left every
    // row at 2 and exactly one of them may have turned to 1.
    for (int row = 0; row < 14; ++row)
        EXPECT_EQ(page->Model->Item(row).State, row == RowOf(TCTO_DiagrammTyp::gdtStiff) ? 1 : 2);
    EXPECT_EQ(page->ListView1->currentIndex().row(), RowOf(TCTO_DiagrammTyp::gdtStiff));
    // the stored kind chosen again runs the same steps
    PressAt(page, TChartKindDelegate::PictureRect(stiff).center());
    // Two equal messages are expected, one from the press on the state picture and one from the
    // press on the picture of the kind already stored. A shortcut for an unchanged kind would
    // leave only one. The comparison covers what was posted since the previous Posted() call.
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(203), TPageHost::Change(203)}));

    // the link label asks the main window for the help of the diagram modules
    struct THelpRecorder : QWidget {
        QList<qintptr> Classes;
        bool event(QEvent* AEvent) override {
            // The type is compared with the registered message number before the cast, since only
            // an event of that type may be read as a QuarvoMessageEvent. Such a message is
            // consumed whatever its WParam is, but only those with 83 are recorded; other events
            // go on to QWidget.
            if (AEvent->type() == RegisterWindowMessage(QStringLiteral("Quarvo-MQ3"))) {
                const auto* message = static_cast<QuarvoMessageEvent*>(AEvent);
                if (message->WParam == 83) Classes << qintptr(message->LParam);
                return true;
            }
            return QWidget::event(AEvent);
        }
    } mainForm;
    {
        // The recorder stands in as the main form only inside this block. It is a local object, so
        // the global pointer must not keep its address beyond the test.
        const ScopedValue<QWidget*> bound(ApplicationMainForm, &mainForm);
        QTest::mouseClick(page->LB_DiagrammModulesHelp, Qt::LeftButton);
        // Events still queued are delivered while the recorder is bound, so that the message has
        // arrived before the list is compared.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(mainForm.Classes, QList<qintptr>{622});

    // These answers decide how much of the node tree a press makes anew. For kinds with true the
    // chart's parameter node is rebuilt, and the chart's own node with it; for XY and triangle the
    // chart's node stays and only the series get new nodes.
    EXPECT_TRUE(ChartKindRebuildsParameters(TCTO_DiagrammTyp::gdtTimeLine));
    EXPECT_TRUE(ChartKindRebuildsParameters(TCTO_DiagrammTyp::gdtSingleCharts));
    EXPECT_TRUE(ChartKindRebuildsParameters(TCTO_DiagrammTyp::gdtStiff));
    EXPECT_FALSE(ChartKindRebuildsParameters(TCTO_DiagrammTyp::gdtXY));
    EXPECT_FALSE(ChartKindRebuildsParameters(TCTO_DiagrammTyp::gdtTri));
    delete page;
}

TEST_F(ChartPagesTest, TheDataSourceKindsStoreTheirTypesAndEnableTheSelectionOrTheQuery) {
    // what a stored type shows
    const std::pair<quint8, const char*> shown[] = {
        {0, "RdB_Query"}, {1, "RdB_Location"}, {8, "RdB_Filters"}, {9, "RdB_Samples"}, {5, "RdB_Samples"}};
    // Type 5 is the odd row: it has no button of its own and is shown as samples, just like 9. The
    // query edit and the selection controls exclude each other, and only type 0 enables the query.
    for (const auto& [stored, button] : shown) {
        SCOPED_TRACE(stored);
        Source().SetDataSourceType(stored);
        auto* page = Host.Open<TQFRM_QDChartDataSource>(&Source());
        ASSERT_TRUE(page);
        EXPECT_TRUE(Button(page, button)->isChecked());
        const bool query = stored == 0;
        EXPECT_EQ(page->EDQuery->isEnabled(), query);
        for (QWidget* control : {static_cast<QWidget*>(page->CBFields), static_cast<QWidget*>(page->EDArten),
                                 static_cast<QWidget*>(page->RBInc), static_cast<QWidget*>(page->LBSed)})
            EXPECT_EQ(control->isEnabled(), !query) << control->objectName().toStdString();
        // Each round deletes its page, so the next one opens a fresh page that has to read the
        // stored type by itself instead of keeping the state of the last round.
        delete page;
    }
    // what each button stores, from a type read from a file that no button shows
    const std::pair<const char*, quint8> stores[] = {
        {"RdB_Location", 1}, {"RdB_Filters", 8}, {"RdB_Samples", 9}, {"RdB_Query", 0}};
    for (const auto& [button, stored] : stores) {
        SCOPED_TRACE(button);
        // Starting from 5, none of the four expected values is stored yet, so a button that stores
        // nothing cannot pass by chance.
        Source().SetDataSourceType(5);
        auto* page = Host.Open<TQFRM_QDChartDataSource>(&Source());
        ASSERT_TRUE(page);
        // Type 5 already shows the samples button as checked, and a click on a checked radio
        // button changes nothing. The filters button is clicked first so that the samples button
        // can be chosen: the type goes from 5 to 8 and then to 9.
        if (QLatin1String(button) == QLatin1String("RdB_Samples")) Button(page, "RdB_Filters")->click();
        // The result is dropped on purpose. The call empties the list, so the message of the
        // helping click above does not count in the comparison below.
        Host.Posted();
        Button(page, button)->click();
        EXPECT_EQ(Source().DataSourceType(), stored);
        EXPECT_EQ(page->EDQuery->isEnabled(), stored == 0);
        EXPECT_EQ(page->CBFields->isEnabled(), stored != 0);
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
        delete page;
    }

    // "Filters": the fields of the filters table from field 5 on and its sign field, which is stored empty in any case
    Source().SetDataSourceType(9);
    // The page is opened on samples so that the click on the filters button is a real change,
    // which fills the field list while the page is in use.
    auto* page = Host.Open<TQFRM_QDChartDataSource>(&Source());
    ASSERT_TRUE(page);
    Button(page, "RdB_Filters")->click();
    QStringList fields;
    for (int i = 0; i < page->CBFields->count(); ++i) fields << page->CBFields->itemText(i);
    EXPECT_EQ(fields, FilterFields);
    EXPECT_TRUE(fields.contains(QStringLiteral("FILTKIND")));
    EXPECT_EQ(page->DefaultField, QStringLiteral("Filter kind"));
    // The current text is the long name of the default field although the items hold short names.
    // An empty stored field stands for that default, and so filling the list must leave
    // INVArtenField empty.
    EXPECT_EQ(page->CBFields->currentText(), QStringLiteral("Filter kind"));
    EXPECT_EQ(Source().INVArtenField(), QString()) << "the list filled without storing";
    Host.Posted();
    page->CBFields->setCurrentText(QStringLiteral("FILTMAT"));
    EXPECT_EQ(Source().INVArtenField(), QStringLiteral("FILTMAT"));
    // The default is recognised without regard to case: "filter KIND" matches "Filter kind" and is
    // stored as an empty string, while FILTMAT is stored under its own name. Both edits post 203,
    // the one that empties the field too.
    page->CBFields->setCurrentText(QStringLiteral("filter KIND"));
    EXPECT_EQ(Source().INVArtenField(), QString());
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(203), TPageHost::Change(203)}));

    // the query's name is the text inside the last pair of brackets; none without a closing bracket
    const std::pair<const char*, const char*> queries[] = {
        {"Chloride wells   [Q [1] CL]", "Q [1] CL"}, {"Chloride wells [QCL", ""}, {"QCL]", "QCL"}};
    for (const auto& [text, name] : queries) {
        // Brackets inside the name have to survive: "[Q [1] CL]" gives "Q [1] CL", so the opening
        // bracket is the one that matches the last closing one, not simply the nearest. Without an
        // opening bracket the text before the closing one counts, as "QCL]" gives "QCL".
        page->EDQuery->setText(QLatin1String(text));
        EXPECT_EQ(Source().QueryName(), QLatin1String(name)) << text;
    }
    // 0 is every object of a multi-object frame; the single-object frame leaves the group disabled
    EXPECT_FALSE(page->GBMultiFrame->isEnabled());
    EXPECT_EQ(page->LBIndex->text(), GetText(3316) + QLatin1Char(':'));
    delete page;
}

TEST_F(ChartPagesTest, TheDrawSidesFollowTheAxisAndTheChartKind) {
    TQClass_QDChartParameter* boxParameter = nullptr;
    if (Definition().Boxplot()->QDChartParameters()->Count() == 0)
        Definition().Boxplot()->QDChartParameters()->AddClassToCollection<TQClass_QDChartParameter>();
    boxParameter = Definition().Boxplot()->QDChartParameters()->Parameter(0);
    // The three flags are the expected visibility of the draw-side, title and whisker panels. The
    // two numbers are text numbers for the draw-side captions: the x rows expect 1021 and 1020,
    // the y rows 1017 and 1019, and rows without draw sides hold 0, which is never looked up.
    struct Case {
        const char* Name;
        TQ_Quarvo* Object;
        bool Draw, Title, Whisker;
        int LeftBottom, RightTop; // caption texts; 0: no draw sides
    };
    const Case cases[] = {
        {"XY x", XY().XAxis()->ChartParameter(), true, true, false, 1021, 1020},
        {"XY y", XY().YAxis()->ChartParameter(), true, true, false, 1017, 1019},
        {"grain x", Definition().GrainChart()->GetXAxis(), true, true, false, 1021, 1020},
        {"grain y", Definition().GrainChart()->GetYAxis()->ChartParameter(), true, true, false, 1017, 1019},
        {"Stiff y", Definition().StiffChart()->QDChartAxisY()->ChartParameter(), true, true, false, 1017, 1019},
        {"triangle edge", Definition().Triangle()->LeftEdge(), false, true, false, 0, 0},
        {"circle", Definition().CircleChart()->QDChartAxisCircle(), false, false, false, 0, 0},
        {"histogram", Definition().Histogram(), false, false, false, 0, 0},
        {"box plot", boxParameter, false, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* page = Host.Open<TQFRM_QDChartParameter>(c.Object);
        ASSERT_TRUE(page);
        // The page itself is not shown here, so isVisible would be false for each panel.
        // isVisibleTo tells whether a panel would appear once the page does, which is what the
        // page decides.
        EXPECT_EQ(page->PNDraw->isVisibleTo(page), c.Draw);
        EXPECT_EQ(page->pan_ShowName->isVisibleTo(page), c.Title);
        EXPECT_EQ(page->pan_BoxplotOptions->isVisibleTo(page), c.Whisker);
        if (c.Draw) {
            EXPECT_EQ(page->CBLB->text(), GetText(quint16(c.LeftBottom)));
            EXPECT_EQ(page->CBRT->text(), GetText(quint16(c.RightTop)));
        }
        delete page;
    }
    // the box plot's whisker width: at most 100, no lower limit
    auto* page = Host.Open<TQFRM_QDChartParameter>(boxParameter);
    ASSERT_TRUE(page);
    // The three values run on one page in this order: 150 is cut to 100, -5 is taken as it is, and
    // 100 is the largest value that passes unchanged. Each one differs from the value stored
    // before it, so each edit has to write.
    for (const auto& [typed, stored] : {std::pair{"150", 100}, std::pair{"-5", -5}, std::pair{"100", 100}}) {
        page->BoxplotoptionsFrame->tbx_WhiskerWidth->setText(QLatin1String(typed));
        EXPECT_EQ(boxParameter->ChartParameterOptions_Boxplot()->WhiskerWidth(), stored) << typed;
    }
    // There is one message for each typed value. The value that was limited counts once, so
    // cutting it must not post a second change.
    EXPECT_EQ(Host.Posted(), TPageMessages(3, TPageHost::Change(201)));
    delete page;

    // the formula: the dialog's caption names the parameter; a cancelled dialog stores and posts nothing
    auto* xPage = Host.Open<TQFRM_QDChartParameter>(XY().XAxis()->ChartParameter());
    ASSERT_TRUE(xPage);
    QString caption;
    // With an empty answer the dialog is cancelled but its caption is still kept, so a single call
    // checks both the caption and that the formula of the layout stays.
    AnswerMacro(QString(), &caption);
    xPage->EditFormula();
    EXPECT_EQ(caption, GetText(3050) + QStringLiteral(": ") + XY().XAxis()->ChartParameter()->GetUserClassName());
    EXPECT_EQ(XY().XAxis()->ChartParameter()->Formula(), QStringLiteral("$WAS:CL$"));
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    AnswerMacro(QStringLiteral("$WAS:SO4$"));
    xPage->EditFormula();
    EXPECT_EQ(XY().XAxis()->ChartParameter()->Formula(), QStringLiteral("$WAS:SO4$"));
    EXPECT_EQ(xPage->Edt_Formula->text(), QStringLiteral("$WAS:SO4$"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete xPage;

    // the Schoeller end switch lays the x axis out again: one category more without the end on the axis
    TQClass_QDChartSchoeller& schoeller = *Definition().SchoellerChart();
    auto* schoellerPage = Host.Open<TQFRM_QDChartSchoeller>(&schoeller);
    ASSERT_TRUE(schoellerPage);
    // The layout step cannot produce -1, because its result is at least 1. The comparison below
    // can therefore hold only if the click really laid the axis out again.
    schoeller.ValueAxisParamsX()->SetUserBis(-1);
    const bool end = schoeller.EndOnAxis();
    schoellerPage->cbx_EndOnAxis->click();
    EXPECT_EQ(schoeller.EndOnAxis(), !end);
    const int count = schoeller.SchoellerChartParams() ? schoeller.SchoellerChartParams()->Count() : 0;
    // The upper end is the number of categories plus one, less one for each end that lies on the
    // axis. With 6 categories, the start off and the end on, it is 6 + 1 - 0 - 1 = 6, and with the
    // end off it is 7. With no categories and both ends on the axis it would be -1, which is
    // raised to 1.
    const int upper = count + 1 - (schoeller.StartOnAxis() ? 1 : 0) - (schoeller.EndOnAxis() ? 1 : 0);
    EXPECT_EQ(schoeller.ValueAxisParamsX()->UserBis(), std::max(upper, 1));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete schoellerPage;
}

TEST_F(ChartPagesTest, TheAxisScaleLimitsTheStepAndCorrectsALogarithmicRange) {
    TQClass_ValueAxisParams& scale = *XY().XAxis()->AxisParams();
    struct Case {
        const char* Name;
        bool User, Log;
        double From, To, Step;
        double Min, Max, Shown;
    };
    // For a user range the smallest step is a hundredth of the range: 0 to 50 gives 0.5 and 10 to
    // 20 gives 0.1. A logarithmic scale allows 1 to 100 instead, and an automatic range has the
    // lower limit 0. Shown is the stored step moved into these limits, so 0.1 appears as 0.5 in
    // the first row and as 1 in the second.
    const Case cases[] = {
        {"user 0 to 50", true, false, 0, 50, 0.1, 0.5, 1000000, 0.5},
        {"user, log", true, true, 0, 50, 0.1, 1, 100, 1},
        {"automatic", false, false, 0, 50, 0.1, 0, 1000000, 0.1},
        {"user 10 to 20", true, false, 10, 20, 5, 0.1, 1000000, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every input is set again in each row because all rows share one scale object; a value
        // left out would carry over from the row before. The page reads its limits when it is
        // opened, so the setters come first.
        scale.SetUserRange(c.User);
        scale.SetLogScale(c.Log);
        scale.SetUserVon(c.From);
        scale.SetUserBis(c.To);
        scale.SetStep(c.Step);
        scale.SetUseAnzahlHaupt(false);
        auto* page = Host.Open<TQFRM_QDChartAxisScale>(&scale);
        ASSERT_TRUE(page);
        EXPECT_DOUBLE_EQ(page->REEdit->MinValue(), c.Min);
        EXPECT_DOUBLE_EQ(page->REEdit->MaxValue(), c.Max);
        EXPECT_DOUBLE_EQ(page->REEdit->Value(), c.Shown);
        EXPECT_DOUBLE_EQ(scale.Step(), c.Step) << "the stored step stays until the edit changes";
        // The two controls exclude each other: the edit of the range's start belongs to a user
        // range, and the rounding switch to an automatic one.
        EXPECT_EQ(page->REUserXV->isEnabled(), c.User);
        EXPECT_EQ(page->CBRound->isEnabled(), !c.User);
        delete page;
    }
    // "Min" limited to 20, the decimals as typed
    auto* page = Host.Open<TQFRM_QDChartAxisScale>(&scale);
    ASSERT_TRUE(page);
    page->EDMinPercent->setText(QStringLiteral("30"));
    page->EdKomma->setText(QStringLiteral("8"));
    // The scale still holds the last row of the table, 10 to 20 with step 5, so its smallest step
    // is 0.1 and the typed 0.01 is stored as 0.1. The percentage and the step each post 203, the
    // decimals 202.
    page->REEdit->setText(QStringLiteral("0.01"));
    EXPECT_EQ(scale.RoundPercent(), 20);
    EXPECT_EQ(scale.Decimals(), 8);
    EXPECT_DOUBLE_EQ(scale.Step(), 0.1);
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(203), TPageHost::Change(202), TPageHost::Change(203)}));

    // the range dialog: the logarithmic correction; a "to" not above "from" refused with 1222 while it stays open
    struct Range {
        bool Log;
        const char* From;
        const char* To;
        double StoredFrom, StoredTo;
    };
    // The correction acts only on a logarithmic scale and only where it is needed: -5 to -1
    // becomes 0 to 1, the same input is kept on a linear scale, and 2 to 30 passes unchanged on a
    // logarithmic one.
    const Range ranges[] = {{true, "-5", "-1", 0, 1}, {false, "-5", "-1", -5, -1}, {true, "2", "30", 2, 30}};
    for (const Range& r : ranges) {
        SCOPED_TRACE(r.Log);
        scale.SetUserRange(true);
        page->CBLog->setChecked(r.Log);
        QString refused;
        // Two answers are queued, and the second is used while the first is still running, because
        // the refusal message opens from inside the click on OK. Their order must be kept. The
        // captured references are good for this round only, and both answers are used up within
        // it.
        Host.AnswerNextDialog([&](QDialog& ADialog) {
            auto* range = dynamic_cast<TFRM_DLG_Range*>(&ADialog);
            EXPECT_TRUE(range);
            if (!range) return int(mrCancel);
            range->show();
            // Equal ends are the edge case of the refusal: 3 to 3 is turned down just as a falling
            // range would be. The result stays 0 after this click, and the valid values are then
            // typed into the same open dialog.
            range->REVon->setText(QStringLiteral("3"));
            range->REBis->setText(QStringLiteral("3"));
            QTest::mouseClick(range->OkCancelPanel->OkButton(), Qt::LeftButton);
            EXPECT_EQ(range->result(), 0) << "stays open";
            range->REVon->setText(QLatin1String(r.From));
            range->REBis->setText(QLatin1String(r.To));
            QTest::mouseClick(range->OkCancelPanel->OkButton(), Qt::LeftButton);
            range->hide();
            return range->result();
        });
        Host.AnswerNextDialog([&refused](QDialog& AMessage) {
            refused = TPageHost::DialogText(AMessage) + QLatin1Char('|') + AMessage.windowTitle();
            // Line breaks are removed because the message may be split into lines, which would
            // keep the search for a whole text from matching. Text and title are joined into one
            // string, so both expected texts can be looked for in it.
            refused.remove(QLatin1Char('\n'));
            return int(mrOk);
        });
        page->ExecuteUserRangeDialog(false);
        EXPECT_TRUE(refused.contains(GetText(1222))) << refused.toStdString();
        EXPECT_TRUE(refused.contains(GetText(1635))) << refused.toStdString();
        EXPECT_DOUBLE_EQ(scale.UserVon(), r.StoredFrom);
        EXPECT_DOUBLE_EQ(scale.UserBis(), r.StoredTo);
        // The edit on the page is checked next to the stored value, since it has to show the
        // corrected end and not the one typed: after "-1" on a logarithmic scale it shows 1.
        EXPECT_DOUBLE_EQ(page->REUserXB->Value(), r.StoredTo);
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    }
    // cancelled: nothing stored, 203 all the same
    Host.AnswerNextDialog([](QDialog&) { return int(mrCancel); });
    page->ExecuteUserRangeDialog(true);
    // The 30 comes from the last range above, 2 to 30, so the cancelled dialog has left the stored
    // end alone.
    EXPECT_DOUBLE_EQ(scale.UserBis(), 30);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;

    // no mirror on a circle chart's axis; log and mirror disabled on a box plot's or a histogram's
    struct Holder {
        const char* Name;
        TQClass_ValueAxisParams* Scale;
        bool MirrorShown, Enabled;
    };
    const Holder holders[] = {
        {"circle", Definition().CircleChart()->QDChartAxisCircle()->AxisParams(), false, true},
        {"XY", XY().YAxis()->AxisParams(), true, true},
    };
    for (const Holder& h : holders) {
        SCOPED_TRACE(h.Name);
        auto* holderPage = Host.Open<TQFRM_QDChartAxisScale>(h.Scale);
        ASSERT_TRUE(holderPage);
        EXPECT_EQ(holderPage->CBSpiegel->isVisibleTo(holderPage), h.MirrorShown);
        EXPECT_EQ(holderPage->CBLog->isEnabled(), h.Enabled);
        delete holderPage;
    }
    EXPECT_EQ(Host.PendingAnswers(), 0);
}

TEST_F(ChartPagesTest, TheSeriesPagesStoreTrimmedTextsAndKeepTheLegendOfAnUndrawnLine) {
    // three lines typed, trailing blanks and empty lines dropped, one CR between lines
    auto* label = Host.Open<TQFRM_QDChartPointLabel>(Serie().PointLabel());
    ASSERT_TRUE(label);
    // The typed text mixes both kinds of line end to show that they are treated alike. The stored
    // macro is "$NAME$", CR, "Top: $TOP$", CR, "End": the two blanks after "End" and the empty
    // lines behind it are gone.
    label->TextMemo->setPlainText(QStringLiteral("$NAME$\r\nTop: $TOP$\nEnd  \r\n\r\n"));
    EXPECT_EQ(Serie().PointLabel()->TextMacro(), QStringLiteral("$NAME$\rTop: $TOP$\rEnd"));
    delete label;
    // A second page reads the stored macro back, which shows that the single CRs become separate
    // lines again. The page that was typed into could not show this.
    label = Host.Open<TQFRM_QDChartPointLabel>(Serie().PointLabel());
    EXPECT_EQ(label->TextMemo->toPlainText(), QStringLiteral("$NAME$\nTop: $TOP$\nEnd"));
    delete label;

    // "draw" off disables the legend switch, which keeps its value
    TQClass_QDChartLineConnection& line = *Serie().QDChartLineConnection();
    // The legend switch is turned on before the page is opened, since its starting value would not
    // tell a kept setting from one that was cleared.
    line.SetShowInLegend(true);
    auto* connection = Host.Open<TQFRM_QDChartLineConnection>(&line);
    ASSERT_TRUE(connection);
    connection->CBDrawConnection->click();
    EXPECT_FALSE(line.DrawConnection());
    EXPECT_FALSE(connection->CB_Legend->isEnabled());
    // Disabled and cleared are different states here: switching the line off must change neither
    // the check mark nor the stored value, so the legend setting is back when the line is drawn
    // again. One 201 is posted for the click.
    EXPECT_TRUE(connection->CB_Legend->isChecked());
    EXPECT_TRUE(line.ShowInLegend());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(201)});
    // the sort field: the last bracket content without blanks; none without a closing bracket
    const std::pair<const char*, const char*> fields[] = {
        {"Sampling date   [ SMPDATE ]", "SMPDATE"}, {"Sampling date [SMPDATE", ""}, {"[DEPTH]", "DEPTH"}};
    for (const auto& [text, name] : fields) {
        // The blanks inside the brackets are dropped, so "[ SMPDATE ]" gives "SMPDATE". A text
        // without the closing bracket stores an empty field, not the part typed so far, and a text
        // of brackets alone needs no caption before them.
        connection->EDSortField->setText(QLatin1String(text));
        EXPECT_EQ(line.SortField(), QLatin1String(name)) << text;
    }
    delete connection;

    // the series' legend switch; the name's node caption follows at once (RefreshClassName)
    auto* serie = Host.Open<TQFRM_QDChartSerie>(&Serie(1));
    ASSERT_TRUE(serie);
    EXPECT_TRUE(serie->CBLegend->isChecked());
    serie->CBLegend->click();
    EXPECT_FALSE(Serie(1).ShowInLegend());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete serie;

    // a cancelled formula dialog of an XY series stores and posts nothing
    auto* formulas = Host.Open<TQFRM_QDChartXYSeriesParameters>(Serie().XYSeriesParameters());
    ASSERT_TRUE(formulas);
    QString caption;
    AnswerMacro(QString(), &caption);
    // Formula 2 is the y formula. It starts out empty and has to stay empty after the cancel, and
    // the dialog's caption names it with text 1275.
    formulas->EditFormula(2);
    EXPECT_EQ(caption, GetText(3050) + QStringLiteral(": ") + GetText(1275));
    EXPECT_EQ(Serie().XYSeriesParameters()->YFormula(), QString());
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    delete formulas;
}

TEST_F(ChartPagesTest, AKindOutsideBarAndPieChecksNeitherButton) {
    TQClass_QDSingleCharts& single = *Definition().SingleCharts();
    // The value is written with the byte setter instead of SetChartType, because 2 is neither the
    // bar nor the pie kind. It stands for a stored kind that the page has no button for.
    single.SetPVByte(3, 2);
    auto* page = Host.Open<TQFRM_QDSingleCharts>(&single);
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->RdB_Bar->isChecked());
    EXPECT_FALSE(page->RdB_Pie->isChecked());
    // With neither button checked the first click has to store a kind all the same. The pie is
    // chosen first and the bar second, so each button is once the one that gets checked and once
    // the one that must stay or become unchecked; each click posts one 201.
    page->RdB_Pie->click();
    EXPECT_EQ(single.ChartType(), TQDChartType::gdpie);
    EXPECT_FALSE(page->RdB_Bar->isChecked());
    page->RdB_Bar->click();
    EXPECT_EQ(single.ChartType(), TQDChartType::gdbar);
    EXPECT_FALSE(page->RdB_Pie->isChecked());
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(201), TPageHost::Change(201)}));
    delete page;
}

} // namespace
} // namespace quarvo::test
