// The chart template's defaults, and the chart design: the area of a chart point (first area in list order, else
// the area without points), the data table computed from the areas' formulas, the colouring of data-sequence
// pictures with its errors and its stop, and the legend-driven texts that are stored empty.
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "platform/Exceptions.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TQClass_SignOutLine.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/TQAction.h"
#include "support/ClassStreamDump.h"
#include "support/FakeGraphicDocument.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QAbstractEventDispatcher>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace quarvo::test {
namespace {

// A text as the binary class stream holds it.
QByteArray Utf16Le(const QString& AText) {
    return QByteArray(reinterpret_cast<const char*>(AText.utf16()), AText.size() * 2);
}

TEST(ChartTemplateTest, ANewTemplateHasSilverDivisionsBoldParameterLabelsAndOuterLinesAsTheContour) {
    auto chartTemplate = CreateRoot<TQClass_QDChartTemplate>();
    EXPECT_EQ(chartTemplate->MainDivisions()->Color(), TColor(12632256));
    EXPECT_EQ(chartTemplate->HelpDivisions()->Color(), TColor(12632256));
    EXPECT_EQ(chartTemplate->HelpDivisions()->Style(), 3);
    EXPECT_TRUE(chartTemplate->Parameters()->Font()->FontBold());
    EXPECT_EQ(chartTemplate->Parameters()->Font()->FontSize(), 9);
    EXPECT_FALSE(chartTemplate->Labels()->Font()->FontBold());
    for (TQClass_Line* outer : {chartTemplate->MainOuterLine(), chartTemplate->HelpOuterLine()})
        EXPECT_EQ(StoredBytes(*outer).mid(2), StoredBytes(*chartTemplate->Contour()).mid(2)); // but the number
    // stored settings stay as they are
    chartTemplate->HelpDivisions()->SetStyle(1);
    chartTemplate->Parameters()->Font()->SetFontSize(14);
    auto back = Reloaded(*chartTemplate);
    EXPECT_EQ(back->HelpDivisions()->Style(), 1);
    EXPECT_EQ(back->Parameters()->Font()->FontSize(), 14);

    auto label = CreateRoot<TQClass_QDChartPointLabel>();
    EXPECT_EQ(label->Font()->FontSize(), 6);
}

class ChartDesignTest : public QuarvoTest {
protected:
    ChartDesignTest() {
        TQClass_FieldDefs* defs = Pictures->TableStructure()->GetFieldDefs();
        for (const char* name : {"X", "Y", "Z", "KEY", "XV", "YV"})
            defs->AddDoubleFieldDef(QLatin1String(name), QLatin1String(name));
        TQClass_FieldDefs* dataDefs = Data->TableStructure()->GetFieldDefs();
        for (const char* name : {"A", "B", "C", "KEY", "VALUE"})
            dataDefs->AddDoubleFieldDef(QLatin1String(name), QLatin1String(name));
        // two overlapping squares and an area without points
        First = AddArea(QStringLiteral("=$XVALUE$*2"), 2, 0, 0, 0.6, 0.6, 0x0000FF);
        Second = AddArea(QStringLiteral("Value = $rgbcolor$"), 0, 0.4, 0.4, 1, 1, 0x00FF00);
        Empty = AddArea(QStringLiteral("=$YVALUE$+100"), 1, 0, 0, 0, 0, 0xFF0000);
    }
    TQClass_UserPolyLine* AddArea(const QString& AFormula, quint8 ADecimals, double AX1, double AY1, double AX2,
                                  double AY2, TColor AColor) {
        auto* area = Design->UserPolyLines()->AddClassToCollection<TQClass_UserPolyLine>();
        area->SetFormula(AFormula);
        area->SetDecimals(ADecimals);
        area->SignOutLine()->SetSolidSingleColor(AColor);
        if (AX2 > AX1)
            for (auto [x, y] : {std::pair{AX1, AY1}, {AX2, AY1}, {AX2, AY2}, {AX1, AY2}})
                area->PolyPoints()->AddPoint(0, 0, x, y, false);
        return area;
    }
    void AddPicture(double AX, double AY, int AKey, const char* AXValue, const char* AYValue) {
        TQClass_Record* record = Pictures->AppendRecord();
        record->SetValueReal(0, AX);
        record->SetValueReal(1, AY);
        record->SetValueInt(3, AKey);
        record->SetValue(4, QLatin1String(AXValue));
        record->SetValue(5, QLatin1String(AYValue));
    }
    // five points: only the first area, both, only the second, outside both, and both again
    void AddFivePictures() {
        AddPicture(0.5, 0.5, 50, "3", "4"); // in both: the first wins
        AddPicture(0.1, 0.2, 10, "1.25", "2");
        AddPicture(0.9, 0.8, 90, "7", "8");
        AddPicture(0.1, 0.9, 20, "5", "6");   // outside both: the empty area
        AddPicture(0.45, 0.55, 30, "x", "1"); // in both, a formula that does not calculate
    }
    static TColor MasterColor(const TQClass_UserPolyLine* AArea) {
        return AArea->SignOutLine()->Sign()->GetMasterColor();
    }

    std::unique_ptr<TQClass_QDChartDesign> Design = CreateRoot<TQClass_QDChartDesign>();
    std::unique_ptr<TQClass_Table> Pictures = CreateRoot<TQClass_Table>();
    std::unique_ptr<TQClass_Table> Data = CreateRoot<TQClass_Table>();
    TQClass_UserPolyLine* First = nullptr;
    TQClass_UserPolyLine* Second = nullptr;
    TQClass_UserPolyLine* Empty = nullptr;
};

TEST_F(ChartDesignTest, TheAreasFormulasComputeADataTableSortedByKey) {
    AddFivePictures();
    Design->CalculateDataSequence(*Pictures, *Data);
    ASSERT_EQ(Data->RecordCount(), 5);
    const QString secondColour = QString::number(MasterColor(Second));
    ASSERT_EQ(MasterColor(Second), TColor(0x00FF00));
    const std::pair<const char*, QString> expected[] = {
        {"10", QStringLiteral("2.50")},  // first area: 1.25 * 2
        {"20", QStringLiteral("106.0")}, // empty area: 6 + 100
        {"30", QString()},               // "x*2" does not calculate
        {"50", QStringLiteral("6.00")},
        {"90", secondColour},
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Data->GetRecord(i)->GetValue(3), QLatin1String(expected[i].first)) << i;
        EXPECT_EQ(Data->GetRecord(i)->GetValue(4), expected[i].second) << i;
    }
    // an area with two points has no region: the point falls to the empty area
    Design->UserPolyLines()->PrepareRegions1000();
    First->PolyPoints()->FreeAll();
    First->PolyPoints()->AddPoint(0, 0, 0, 0, false);
    First->PolyPoints()->AddPoint(0, 0, 0.6, 0.6, false);
    Design->UserPolyLines()->PrepareRegions1000();
    EXPECT_EQ(Design->UserPolyLines()->AreaOfPoint(0.1, 0.2), Empty);
    Design->UserPolyLines()->DeleteRegions1000();
}

TEST_F(ChartDesignTest, DataSequencePicturesTakeTheColourOfTheirArea) {
    AddFivePictures();
    TSVO_DataSeqPics pictures;
    for (double lg : {10.0, 20.0, 50.0, 90.0, 77.0})
        pictures.Insert(std::make_unique<TSVO_DataSeqPic>(0, lg, 0, true, QString(), 0));
    Design->CalculateLegend(*Pictures, pictures);
    EXPECT_EQ(TColor(pictures.GetByLG(10)->PicColor), MasterColor(First));
    EXPECT_EQ(TColor(pictures.GetByLG(20)->PicColor), MasterColor(Empty));
    EXPECT_EQ(TColor(pictures.GetByLG(50)->PicColor), MasterColor(First));
    EXPECT_EQ(TColor(pictures.GetByLG(90)->PicColor), MasterColor(Second));
    EXPECT_EQ(pictures.GetByLG(77)->PicColor, 0xFFFFFF); // no chart point: unchanged

    // without the empty area a point outside keeps its colour
    Design->UserPolyLines()->FreeCollectionItem(Empty);
    pictures.GetByLG(20)->PicColor = 0x123456;
    Design->CalculateLegend(*Pictures, pictures);
    EXPECT_EQ(pictures.GetByLG(20)->PicColor, 0x123456);
}

TEST_F(ChartDesignTest, ARepeatedKeyRaisesBeforeAnyPictureIsColoured) {
    AddFivePictures();
    AddPicture(0.9, 0.9, 10, "1", "1");
    TSVO_DataSeqPics pictures;
    pictures.Insert(std::make_unique<TSVO_DataSeqPic>(0, 90.0, 0, true, QString(), 0));
    try {
        Design->CalculateLegend(*Pictures, pictures);
        FAIL() << "no error";
    } catch (const EListError& E) {
        EXPECT_EQ(E.Message, "Duplicates not allowed");
    }
    EXPECT_EQ(pictures.At(0)->PicColor, 0xFFFFFF);
    // the regions were freed
    EXPECT_TRUE(First->PolyPoints()->PolyRegion1000.isEmpty());
}

TEST_F(ChartDesignTest, TheLoopRunsPendingTimersAndStopsAtTheAbortFlag) {
    AddFivePictures();
    TSVO_DataSeqPics pictures;
    for (double lg : {10.0, 50.0, 90.0})
        pictures.Insert(std::make_unique<TSVO_DataSeqPic>(0, lg, 0, true, QString(), 0));
    // the events that the loop lets run: a timer that asks to stop while the first picture is done
    int timerRuns = 0;
    QTimer::singleShot(0, [&] {
        ++timerRuns;
        ProgressCancelled = true;
    });
    Design->CalculateLegend(*Pictures, pictures);
    EXPECT_EQ(timerRuns, 1);
    EXPECT_EQ(pictures.At(0)->PicColor, 0xFFFFFF); // the timer ran before the first picture
    EXPECT_EQ(pictures.At(2)->PicColor, 0xFFFFFF);
    EXPECT_TRUE(First->PolyPoints()->PolyRegion1000.isEmpty());
}

// A window that counts the mouse presses the application delivers to it.
class PressCounter : public QWidget {
public:
    int Presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++Presses; }
};

// A click as the platform hands it over: queued in the window system's event queue, delivered by the event loop.
// The test program runs with the plain event dispatcher (QT_NO_GLIB, tests/CMakeLists.txt), which delivers that
// queue from processEvents as the program's own does; the GLib one under offscreen delivers it only on a flush.
void QueueClick(QWidget& AWidget) {
    QWindow* window = AWidget.windowHandle();
    const QPointF local(10, 10);
    const QPointF global = AWidget.mapToGlobal(local.toPoint());
    QWindowSystemInterface::handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton,
                                             QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton,
                                             QEvent::MouseButtonRelease);
}

TEST_F(ChartDesignTest, AClickQueuedWhileTheLegendIsCalculatedWaitsUntilItEnds) {
    if (QAbstractEventDispatcher::instance()->inherits("QEventDispatcherGlib") ||
        QAbstractEventDispatcher::instance()->inherits("QPAEventDispatcherGlib"))
        GTEST_SKIP() << "the GLib event dispatcher delivers queued window-system input only on a flush";
    PressCounter window;
    window.resize(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // the event loop delivers a queued click (so the check below can fail)
    QueueClick(window);
    QCoreApplication::processEvents();
    ASSERT_EQ(window.Presses, 1);

    AddFivePictures();
    TSVO_DataSeqPics pictures;
    for (double lg : {10.0, 20.0, 50.0, 90.0})
        pictures.Insert(std::make_unique<TSVO_DataSeqPic>(0, lg, 0, true, QString(), 0));
    int timerRuns = 0;
    QTimer::singleShot(0, [&] { ++timerRuns; });
    QueueClick(window);
    Design->CalculateLegend(*Pictures, pictures);
    EXPECT_EQ(timerRuns, 1);      // the loop let other events run
    EXPECT_EQ(window.Presses, 1); // but not the click
    EXPECT_EQ(TColor(pictures.GetByLG(90)->PicColor), MasterColor(Second));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Presses, 2);
}

TEST_F(ChartDesignTest, ALegendDrivenTextIsStoredEmptyExceptInAnUndoStep) {
    auto* text = Design->UserTexts()->AddClassToCollection<TQClass_UserText>();
    text->SetName(QStringLiteral("%leg:S=2,L=1"));
    text->SetText(QStringLiteral("Sandstone"));
    auto* plain = Design->UserTexts()->AddClassToCollection<TQClass_UserText>();
    plain->SetName(QStringLiteral("Title"));
    plain->SetText(QStringLiteral("Lithology"));

    auto document = CreateRoot<TFakeGraphicDocument>();
    document->InBackStep = true;
    Design->ParentQuarvo = document.get();
    const QByteArray undoStep = StoredBytes(*Design);
    EXPECT_EQ(text->Text(), "Sandstone");
    EXPECT_TRUE(undoStep.contains(Utf16Le(QStringLiteral("Sandstone"))));

    document->InBackStep = false;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("design.qcl"));
    Design->SaveQuarvoClassToFile(path);
    Design->ParentQuarvo = nullptr;
    EXPECT_EQ(text->Text(), QString());
    EXPECT_EQ(text->Text_LocalizeStrings()->Count(), 0);
    EXPECT_EQ(StoredBytes(*Design), StoredBytes(*Design));
    QString error;
    const QString dump = ClassStreamDump(path, error, QStringLiteral("--no-header")).join(QLatin1Char('\n'));
    ASSERT_TRUE(error.isEmpty()) << error;
    for (const char* cls : {"class=405", "class=404", "class=403", "class=408", "class=407", "class=649"})
        EXPECT_TRUE(dump.contains(QLatin1String(cls))) << cls;
    EXPECT_TRUE(dump.contains(QLatin1String("\"Lithology\""))) << dump;
    EXPECT_FALSE(dump.contains(QLatin1String("Sandstone"))) << dump;

    auto back = Reloaded(*Design);
    ASSERT_EQ(back->UserTexts()->Count(), 2);
    EXPECT_EQ(dynamic_cast<TQClass_UserText*>(back->UserTexts()->CollectionItemClass(1))->Text(), "Lithology");
    EXPECT_EQ(StoredBytes(*back), StoredBytes(*Design));
}

} // namespace
} // namespace quarvo::test
