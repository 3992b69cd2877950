// Element groups: the base-point alignment of depth columns after a move, the master element, corner drags with and
// without Ctrl, the growth around the children and the minimum size, the drawing of corner marks and of empty
// frames, the portal check of frame queries, and the group's class record.
#include "base/QuarvoSystemHelpers.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQ_ClassRegistry.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Project.h"
#include "support/FakeGraphicDocument.h"
#include "support/QuarvoTest.h"
#include "support/RecordingPaintDevice.h"

#include <QImage>
#include <QPainter>

namespace quarvo::test {
namespace {

// An element of a kind that reports a depth, a minimum size and data-source names, and counts its calculations,
// scalings and draws.
template <TQL_OType Kind>
class TProbeElement : public TTestElementKind<Kind> {
public:
    using TTestElementKind<Kind>::TTestElementKind;
    QString GetUserClassName() const override { return QStringLiteral("Probe"); }
    using TQClass_GraphicElementar::CalcDraw;
    void CalcDraw(TQuarvoDC* CalcDC) override {
        ++CalcDraws;
        TQClass_GraphicElementar::CalcDraw(CalcDC);
        // as a log reports its calculation to its frame
        if (Notifies) this->FrameCALC_ChildUpdated(this->IsMaster ? TQL_PUType::QLPU_Master : TQL_PUType::QLPU_NoMaster);
    }
    double GetMaxTiefe() const override { return Depth; }
    double GetMinTiefe() const override { return MinDepth; }
    double GetPageBeg(int) override { return PageBeg; }
    double GetPageEnd(int) override { return PageEnd; }
    bool HasPict() const override { return Pict; }
    int CALC_GetPageCount() override { return Pages; }
    void ScaleToNewGroupSize(const TRect&) override { ++Scales; }
    bool CheckDraw(TQuarvoDC*, TQ_Quarvo*, TWO_System*, TQL_DrawOptions) override { return ++Draws, true; }
    void GetMinXY(int& AMinX, int& AMinY) const override { AMinX = MinX, AMinY = MinY; }
    void DATA_HandleFrameQueryNames(const QString&, const QString&, TStringList& List) override {
        for (const QString& name : SourceNames) List.Add(name);
    }
    double Depth = 0;
    double MinDepth = 0;
    double PageBeg = 0;
    double PageEnd = 0;
    bool Pict = false;
    bool Notifies = false;
    int Pages = 1;
    int CalcDraws = 0;
    int Scales = 0;
    int Draws = 0;
    int MinX = 0;
    int MinY = 0;
    QStringList SourceNames;
};

class TProbeLog : public TProbeElement<TQL_OType::QLOT_DrawLog> {
    QUARVO_CLASS(TProbeLog, TProbeElement<TQL_OType::QLOT_DrawLog>)
};
class TProbeWell : public TProbeElement<TQL_OType::QLOT_DrawWell> {
    QUARVO_CLASS(TProbeWell, TProbeElement<TQL_OType::QLOT_DrawWell>)
};
class TProbeVarText : public TProbeElement<TQL_OType::QLOT_DrawVarText> {
    QUARVO_CLASS(TProbeVarText, TProbeElement<TQL_OType::QLOT_DrawVarText>)
};
class TProbeDepthScale : public TProbeElement<TQL_OType::QLOT_DrawDepthScale> {
    QUARVO_CLASS(TProbeDepthScale, TProbeElement<TQL_OType::QLOT_DrawDepthScale>)
};
class TProbeRectangle : public TProbeElement<TQL_OType::QLOT_DrawRectangle> {
    QUARVO_CLASS(TProbeRectangle, TProbeElement<TQL_OType::QLOT_DrawRectangle>)
};

// A frame kind of the group with answers a test sets: whether it has scale parameters, whether it has data, and its
// frame queries.
class TProbeFrame : public TQClass_GraphicGroup {
    QUARVO_CLASS(TProbeFrame, TQClass_GraphicGroup)
public:
    void AfterInitProperties() override {
        inherited::AfterInitProperties();
        GetBasic()->SetIdent(TQL_OType::QLOT_SObjectFrame);
    }
    TQClass_ScaleParams* INFO_GetScaleParams() override { return WithScale ? Scale.get() : nullptr; }
    bool DATA_HasData() override { return HasData; }
    TQClass_QQSingleQueries* GetDATA_FrameQueries() override { return Queries.get(); }
    bool WithScale = true;
    bool HasData = true;
    std::unique_ptr<TQClass_QQSingleQueries> Queries;
    std::unique_ptr<TQClass_ScaleParams> Scale = CreateRoot<TQClass_ScaleParams>();
};

QUARVO_CLASS_IMPL(TProbeLog)
QUARVO_CLASS_IMPL(TProbeWell)
QUARVO_CLASS_IMPL(TProbeVarText)
QUARVO_CLASS_IMPL(TProbeDepthScale)
QUARVO_CLASS_IMPL(TProbeRectangle)
QUARVO_CLASS_IMPL(TProbeFrame)

class ElementGroupTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Document.VisibleLayers = {1};
        Document.WorkLayers = {1};
        Document.ActLayer = 1;
        Document.AllLayersEnabled = true;
    }

    template <class T>
    T* Place(TQ_Quarvo* AParent, int X, int Y, int W, int H) {
        T* element = AddTestChild<T>(AParent);
        element->SetElementPosition(X, Y, W, H);
        element->GetBasic()->SetLayer(1);
        return element;
    }
    template <class T = TProbeFrame>
    T* PlaceGroup(int X, int Y, int W, int H) {
        return Place<T>(&Document, X, Y, W, H);
    }
    template <class T>
    static T* PlaceIn(TQClass_GraphicGroup* AGroup, int X, int Y, int W, int H) {
        T* element = AddTestChild<T>(AGroup->GroupObjects());
        element->SetElementPosition(X, Y, W, H);
        element->GetBasic()->SetLayer(1);
        return element;
    }

    std::unique_ptr<TFakeGraphicDocument> DocumentRoot = CreateRoot<TFakeGraphicDocument>();
    TFakeGraphicDocument& Document = *DocumentRoot;
};

TEST_F(ElementGroupTest, MovingADepthColumnAlignsTheBasePointsAndTheSecondMoveIsHorizontalOnly) {
    TProbeFrame* frame = PlaceGroup(0, 0, 1000, 1000);
    auto* log = PlaceIn<TProbeLog>(frame, 100, 100, 100, 500);
    auto* well = PlaceIn<TProbeWell>(frame, 300, 100, 100, 500);
    auto* rectangle = PlaceIn<TProbeRectangle>(frame, 500, 100, 100, 100);
    log->GetBasic()->SetBasePY(40);
    well->GetBasic()->SetBasePY(10);

    log->MoveBy(0, 50);
    EXPECT_EQ(log->GetBasic()->YPos(), 150);
    EXPECT_EQ(well->GetBasic()->YPos(), 180);      // 150 + 40 - 10: both base points at 190
    EXPECT_TRUE(well->WasVertMoved);
    EXPECT_EQ(rectangle->GetBasic()->YPos(), 100); // not depth-related
    EXPECT_EQ(frame->MaxYBaseOffset(), 40);

    // the same drag reaches the well: it moves horizontally only and does not move the log again
    well->MoveBy(20, 50);
    EXPECT_EQ(well->GetBasic()->XPos(), 320);
    EXPECT_EQ(well->GetBasic()->YPos(), 180);
    EXPECT_EQ(log->GetBasic()->YPos(), 150);
    frame->ResetMoveStatus();
    EXPECT_FALSE(well->WasVertMoved);
}

TEST_F(ElementGroupTest, MovingTheGroupMovesItsChildrenWithoutRealigningThem) {
    TProbeFrame* frame = PlaceGroup(0, 0, 1000, 1000);
    auto* log = PlaceIn<TProbeLog>(frame, 100, 100, 100, 500);
    auto* well = PlaceIn<TProbeWell>(frame, 300, 300, 100, 500);
    log->GetBasic()->SetBasePY(40);
    frame->MoveBy(10, 20);
    EXPECT_EQ(frame->GetBasic()->XYPos(), (TPoint{10, 20}));
    EXPECT_EQ(log->GetBasic()->XYPos(), (TPoint{110, 120}));
    EXPECT_EQ(well->GetBasic()->XYPos(), (TPoint{310, 320}));
    EXPECT_FALSE(well->WasVertMoved);
    EXPECT_FALSE(frame->InParentUpdate());
}

TEST_F(ElementGroupTest, MasterIsTheFirstChildWithTheGreatestDepthAndEveryColumnIsCalculatedOnce) {
    struct Case {
        const char* Name;
        double LogDepth, WellDepth;
        int Master; // 0 log, 1 well, -1 none
    };
    const Case cases[] = {
        {"all depths 0: no master", 0, 0, -1},
        {"equal depths: the first wins", 5, 5, 0},
        {"the deeper one wins", 2, 7, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TProbeFrame* frame = PlaceGroup(0, 0, 1000, 1000);
        auto* log = PlaceIn<TProbeLog>(frame, 100, 100, 100, 500);
        auto* well = PlaceIn<TProbeWell>(frame, 300, 100, 100, 500);
        auto* text = PlaceIn<TProbeVarText>(frame, 500, 100, 100, 100);
        auto* rectangle = PlaceIn<TProbeRectangle>(frame, 700, 100, 100, 100);
        log->Depth = c.LogDepth;
        well->Depth = c.WellDepth;

        frame->CalcDraw(nullptr);
        TQClass_GraphicElementar* expected = c.Master == 0 ? log : c.Master == 1 ? static_cast<TQClass_GraphicElementar*>(well) : nullptr;
        EXPECT_EQ(frame->CALC_GetFrameMaster(), expected);
        EXPECT_EQ(log->IsMaster, c.Master == 0);
        EXPECT_EQ(well->IsMaster, c.Master == 1);
        // each column once (the master first); a variable text once too, with a master after it
        EXPECT_EQ(log->CalcDraws, 1);
        EXPECT_EQ(well->CalcDraws, 1);
        EXPECT_EQ(rectangle->CalcDraws, 1);
        EXPECT_EQ(text->CalcDraws, 1);
    }
}

// A master that reports its calculation to the frame (as a log does) leaves its followers to the frame's own pass
// while the frame calculates: each of them is calculated once; calculated alone, it has them follow it at once.
TEST_F(ElementGroupTest, TheMastersNoticeInTheFramesCalculationLeavesTheFollowersToTheFrame) {
    TProbeFrame* frame = PlaceGroup(0, 0, 1000, 1000);
    auto* log = PlaceIn<TProbeLog>(frame, 100, 100, 100, 500);
    auto* well = PlaceIn<TProbeWell>(frame, 300, 100, 100, 500);
    auto* text = PlaceIn<TProbeVarText>(frame, 500, 100, 100, 100);
    log->Depth = 7;
    well->Depth = 2;
    log->Notifies = true;
    frame->CalcDraw(nullptr);
    ASSERT_TRUE(log->IsMaster);
    EXPECT_EQ(log->CalcDraws, 1);
    EXPECT_EQ(well->CalcDraws, 1);
    EXPECT_EQ(text->CalcDraws, 1);
    log->CalcDraw(nullptr);
    EXPECT_EQ(log->CalcDraws, 2);
    EXPECT_EQ(well->CalcDraws, 2) << "the master's notice outside the frame's pass";
    EXPECT_EQ(text->CalcDraws, 2);
}

TEST_F(ElementGroupTest, NoMasterWithoutScaleParametersAndAChangedMasterInvalidatesTheColumns) {
    TProbeFrame* frame = PlaceGroup(0, 0, 1000, 1000);
    auto* log = PlaceIn<TProbeLog>(frame, 100, 100, 100, 500);
    auto* well = PlaceIn<TProbeWell>(frame, 300, 100, 100, 500);
    log->Depth = 10;
    well->Depth = 5;
    frame->WithScale = false;
    EXPECT_EQ(frame->CALC_SetFrameMaster(), nullptr);
    EXPECT_FALSE(log->IsMaster);

    frame->WithScale = true;
    ASSERT_EQ(frame->CALC_SetFrameMaster(), log);
    log->CalcOK = well->CalcOK = true;
    EXPECT_EQ(frame->CALC_SetFrameMaster(), log);   // the same master keeps the calculations
    EXPECT_TRUE(log->CalcOK && well->CalcOK);
    well->Depth = 20;
    EXPECT_EQ(frame->CALC_SetFrameMaster(), well);
    EXPECT_FALSE(log->CalcOK || well->CalcOK);
}

TEST_F(ElementGroupTest, ScaleVariablesFollowTheScaleParametersAndTheMasterDepth) {
    TProbeFrame* frame = PlaceGroup(0, 0, 1000, 1000);
    PlaceIn<TProbeLog>(frame, 100, 100, 100, 500)->Depth = 12.5;
    PlaceIn<TProbeWell>(frame, 300, 100, 100, 500)->Depth = 7;
    TQClass_ScaleParams& scale = *frame->Scale;
    auto variables = [frame] {
        TLTO_CalculatedLocTypeVars vars;
        frame->AppendMacroParameters(&vars);
        return QStringList{vars.GetValue(69), vars.GetValue(3), vars.GetValue(9), vars.GetValue(10)};
    };

    // the master's depth is the automatic range's end
    frame->CALC_SetFrameMaster();
    EXPECT_EQ(scale.MaxFrameDepth, 12.5);
    frame->SetScale(250);
    EXPECT_EQ(variables(), (QStringList{"0", "1:250", "0.00", "12.50"}));
    // a fixed range, shortened by the scale factor
    scale.SetAutoRange(false);
    scale.SetRangeFrom(1.5);
    scale.SetRangeTo(40);
    scale.SetScaleFactor(2);
    EXPECT_EQ(variables(), (QStringList{"0", "1:250", "1.50", "20.00"}));

    // starting on the data sequence goes back to the automatic range, and only then
    frame->ResetStartOnDataSequence();
    EXPECT_FALSE(scale.AutoRange());
    scale.SetStartOnDataSequence(true);
    frame->ResetStartOnDataSequence();
    EXPECT_TRUE(scale.AutoRange());
    EXPECT_EQ(scale.RangeFrom(), 0);
    EXPECT_EQ(scale.RangeTo(), 0);

    // no depth above 0: no master and a range end of 0
    for (TQClass_GraphicElementar* child : frame->Children()) {
        if (auto* log = dynamic_cast<TProbeLog*>(child)) log->Depth = 0;
        if (auto* well = dynamic_cast<TProbeWell*>(child)) well->Depth = 0;
    }
    EXPECT_EQ(frame->CALC_SetFrameMaster(), nullptr);
    EXPECT_EQ(scale.MaxFrameDepth, 0);

    // without scale parameters only the object count, and SetScale changes nothing
    frame->WithScale = false;
    frame->SetScale(500);
    EXPECT_EQ(variables(), (QStringList{"0", "", "", ""}));
    EXPECT_EQ(scale.Scale(), 250u);
}

TEST_F(ElementGroupTest, DepthRangeOfTheFirstPageFollowsAutoRangeAndMoveNullBase) {
    struct Case {
        bool AutoRange;
        bool MoveNullBase;
        int Page;
        double Min;
        int YOffset;
    };
    // the log (begin 2, smallest depth 1, begin Y 300 with base 40) lowers the start first, then the well (begin
    // 1.5, smallest depth 3, begin Y 250) lowers it again unless the automatic range takes the smallest depths
    const Case cases[] = {{false, false, 1, 1.5, 150}, {true, false, 1, 1, 200}, {false, true, 1, 1.5, 190},
                          {true, true, 1, 1, 240},     {true, true, 2, 1.5, 150}};
    for (const Case& c : cases) {
        TProbeFrame* frame = PlaceGroup(0, 100, 1000, 1000);
        auto* log = PlaceIn<TProbeLog>(frame, 100, 260, 100, 500);
        auto* well = PlaceIn<TProbeLog>(frame, 300, 250, 100, 500);
        auto* hidden = PlaceIn<TProbeLog>(frame, 500, 100, 100, 500);
        for (auto [probe, beg, min, end] : {std::tuple{log, 2.0, 1.0, 9.0}, {well, 1.5, 3.0, 6.0}, {hidden, -5.0, -5.0, 50.0}}) {
            probe->PageBeg = beg, probe->MinDepth = min, probe->PageEnd = end;
            probe->Pict = probe != hidden; // a column without pictures does not count
            probe->CalcOK = true;
            probe->Pages = 2;
        }
        log->GetBasic()->SetBasePY(40);
        frame->CALC_MaxYBaseOffset();
        frame->Scale->SetAutoRange(c.AutoRange);
        frame->Scale->SetMoveNullBase(c.MoveNullBase);
        double minDepth = 0, maxDepth = 0;
        int yOffset = 0;
        frame->CALC_GetDepthRange(c.Page, minDepth, maxDepth, yOffset);
        EXPECT_EQ(minDepth, c.Min) << c.AutoRange << c.MoveNullBase << c.Page;
        EXPECT_EQ(maxDepth, 9) << c.AutoRange << c.MoveNullBase << c.Page;
        EXPECT_EQ(yOffset, c.YOffset) << c.AutoRange << c.MoveNullBase << c.Page;
    }
}

TEST_F(ElementGroupTest, CornerDragKeepsTheChildrenUnlessOneIsCutOffOrCtrlIsHeld) {
    struct Case {
        const char* Name;
        bool Ctrl;
        int By;
        int Scales;
    };
    const Case cases[] = {
        {"smaller, all inside: kept", false, -100, 0},
        {"a child cut off: all scale", false, -800, 1},
        {"Ctrl: all scale", true, -100, 1},
        {"larger: kept", false, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* group = PlaceGroup<TQClass_GraphicGroup>(0, 0, 1000, 1000);
        auto* rectangle = PlaceIn<TProbeRectangle>(group, 100, 100, 200, 200);
        // a stretched column standing out of the new rectangle does not count
        auto* scale = PlaceIn<TProbeDepthScale>(group, 940, 0, 50, 1000);
        group->CornerMove(nullptr, 4, c.Ctrl, c.By, c.By, 10);
        EXPECT_EQ(group->GetBasic()->XWide(), 1000 + c.By);
        EXPECT_EQ(rectangle->Scales, c.Scales);
        EXPECT_EQ(scale->Scales, c.Scales);
    }
}

TEST_F(ElementGroupTest, GroupGrowsAroundItsChildrenNeverShrinksAndKeepsItsMinimumSize) {
    auto* group = PlaceGroup<TQClass_GraphicGroup>(100, 100, 300, 300);
    auto* rectangle = PlaceIn<TProbeRectangle>(group, 150, 150, 100, 100);
    auto* scale = PlaceIn<TProbeDepthScale>(group, 150, 50, 50, 900);

    EXPECT_FALSE(group->EDIT_FrameExplose(0));
    rectangle->SetElementPosition(150, 150, 350, 100); // right edge 500
    EXPECT_TRUE(group->EDIT_FrameExplose(0));
    EXPECT_EQ(group->GetBasic()->ElementRectangle(), (TRect{100, 100, 400, 300}));
    EXPECT_EQ(group->ExtR, (TRect{100, 100, 500, 400}));
    // a smaller child leaves the group as it is; the taller stretched column never made it higher
    rectangle->SetElementPosition(150, 150, 10, 10);
    EXPECT_FALSE(group->EDIT_FrameExplose(0));
    EXPECT_EQ(group->GetBasic()->ElementRectangle(), (TRect{100, 100, 400, 300}));
    (void)scale;

    // minimum size: at least 100 by 100, and the children's minimum sizes make the group larger
    EXPECT_FALSE(group->CalcMinLimits());
    EXPECT_EQ(group->GetBasic()->MinXWide(), 100);
    EXPECT_EQ(group->GetBasic()->MinYWide(), 100);
    rectangle->MinX = 600;
    rectangle->MinY = 50;
    EXPECT_TRUE(group->CalcMinLimits());
    EXPECT_EQ(group->GetBasic()->MinXWide(), 600);
    EXPECT_EQ(group->GetBasic()->MinYWide(), 100);
    EXPECT_EQ(group->GetBasic()->XWide(), 650); // 150 + 600 - 100
}

class ElementGroupDrawingTest : public ElementGroupTest {
protected:
    // The recorded lines of one pass at one pixel per page unit.
    QStringList Record(TQClass_GraphicGroup* AGroup, const TQL_DrawOptions& AOptions) {
        TRecordingPaintDevice device(2100, 2970);
        QPainter painter(&device);
        TQuarvoDC dc(&painter);
        TWO_System world = TWO_System::CreatePage(2100, 2970);
        AGroup->CheckDraw(&dc, nullptr, &world, AOptions);
        painter.end();
        return device.Lines();
    }
    TQL_DrawOptions Options() const {
        TQL_DrawOptions options;
        options.ClipRect = {0, 0, 2100, 2970};
        options.ActLayer = 1;
        return options;
    }
};

TEST_F(ElementGroupDrawingTest, UnconnectedFrameWithoutEmptyFramesDrawsOnlyItsCornerMarks) {
    TProbeFrame* frame = PlaceGroup(100, 200, 400, 300);
    auto* child = PlaceIn<TProbeRectangle>(frame, 150, 250, 50, 50);
    frame->HasData = false;
    TQL_DrawOptions options = Options();
    options.DrawGroup = true;
    options.DrawEmptyFrames = false;

    const QStringList lines = Record(frame, options);
    EXPECT_EQ(child->Draws, 0);
    ASSERT_EQ(lines.size(), 8) << lines.join(u'\n').toStdString();
    for (const QString& line : lines) EXPECT_TRUE(line.contains(QStringLiteral("#c0c0c0"))) << line.toStdString();
    // the left-top corner: two strokes of 5 pixels pointing inward (the end pixel of a line is not drawn)
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("line 100,200 104,200"))) << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("line 100,200 100,204"))) << lines.at(1).toStdString();
    EXPECT_TRUE(lines.at(7).startsWith(QStringLiteral("line 500,500 500,496"))) << lines.at(7).toStdString();

    // with empty frames the children draw; without DrawGroup the marks are left out
    options.DrawEmptyFrames = true;
    options.DrawGroup = false;
    EXPECT_TRUE(Record(frame, options).isEmpty());
    EXPECT_EQ(child->Draws, 1);
    // a frame with data draws its children in any case; a group outside the clip rectangle draws no marks
    frame->HasData = true;
    options.DrawEmptyFrames = false;
    options.DrawGroup = true;
    options.ClipRect = {1000, 1000, 2000, 2000};
    EXPECT_TRUE(Record(frame, options).isEmpty());
    EXPECT_EQ(child->Draws, 2);
}

TEST_F(ElementGroupDrawingTest, CornerMarksLandOnThePixelsOfTheWorldSystem) {
    TProbeFrame* frame = PlaceGroup(200, 300, 1000, 800);
    TQL_DrawOptions options = Options();
    options.DrawGroup = true;
    QImage image(210, 297, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TQuarvoDC dc(&painter);
    TWO_SystemEx world(0, 2970, 2100, 0, 0, 297, 210, 0); // a tenth of a pixel per page unit
    frame->CheckDraw(&dc, nullptr, &world, options);
    painter.end();
    const QColor mark(0xC0, 0xC0, 0xC0);
    const int left = world.ConWX(200), top = world.ConWY(300), right = world.ConWX(1200), bottom = world.ConWY(1100);
    for (const QPoint p : {QPoint(left + 1, top), QPoint(left, top + 1), QPoint(right - 1, bottom),
                           QPoint(right, bottom - 1), QPoint(right - 1, top), QPoint(left, bottom - 1)})
        EXPECT_EQ(image.pixelColor(p), mark) << p.x() << "," << p.y();
    // the edges between the marks stay empty
    EXPECT_EQ(image.pixelColor((left + right) / 2, top), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(left, (top + bottom) / 2), QColor(Qt::white));
}

TEST_F(ElementGroupTest, PortalCheckNamesOnlyTheUnusedLaterQueriesAndMissingDataSources) {
    TProbeFrame* frame = PlaceGroup(0, 0, 1000, 1000);
    frame->Queries = CreateRuntime<TQClass_QQSingleQueries>(frame);
    for (const char* name : {"Q1", "Q2", "Q3"}) frame->Queries->AddSingleQuery()->SetQueryName(QString::fromLatin1(name));
    auto* user = PlaceIn<TProbeRectangle>(frame, 0, 0, 10, 10);
    user->SourceNames = {QStringLiteral("-> Q3"), QStringLiteral("-> Gone")};

    TStringList protocol;
    frame->PORTAL_CheckGraphic(protocol);
    // Q1 is the master query and is not checked
    ASSERT_EQ(protocol.Count(), 2) << protocol.Text().toStdString();
    EXPECT_EQ(protocol.Strings(0), QStringLiteral("- The frame query '-> Q2' is not used as data source."));
    EXPECT_EQ(protocol.Strings(1),
              QStringLiteral("- The data source of the frame query '-> Gone' used in the graphic element does not exist."));

    TStringList sources;
    frame->DATA_GetFrameQueryDataSources(sources);
    EXPECT_EQ(sources.Strings(1), QStringLiteral("Object frame query [-> Q2]"));
}

// A frame whose connection counts its steps and may fail.
class TConnectingFrame : public TProbeFrame {
    QUARVO_CLASS(TConnectingFrame, TProbeFrame)
public:
    bool DATA_ConnectDataClass(TQ_Quarvo*, TQClass_QQSingleQuery*, quint8) override {
        Steps << QStringLiteral("connect");
        if (Fail) throw Exception(QStringLiteral("no database"));
        return true;
    }
    void DATA_ConnectToDrawElements() override { Steps << QStringLiteral("prepare"); }
    QStringList Steps;
    bool Fail = false;
};
QUARVO_CLASS_IMPL(TConnectingFrame)

TEST_F(ElementGroupTest, ConnectingRecalculatesTheFrameAndPutsTheWaitCursorBackAlsoOnFailure) {
    auto* frame = PlaceGroup<TConnectingFrame>(0, 0, 1000, 1000);
    auto* log = PlaceIn<TProbeLog>(frame, 100, 100, 100, 500);
    frame->DATA_ConnectDataClassCalc(nullptr, nullptr, 0);
    EXPECT_EQ(frame->Steps, QStringList({"connect", "prepare"}));
    EXPECT_EQ(log->CalcDraws, 1);
    EXPECT_EQ(WaitCursorLevel, 0);
    frame->Fail = true;
    EXPECT_THROW(frame->DATA_ConnectDataClassCalc(nullptr, nullptr, 0), Exception);
    EXPECT_EQ(WaitCursorLevel, 0);
    EXPECT_EQ(log->CalcDraws, 1);
}

// A frame that records what the master frame query connects it to.
class TMasterQueryFrame : public TConnectingFrame {
    QUARVO_CLASS(TMasterQueryFrame, TConnectingFrame)
public:
    bool DATA_ConnectDataClass(TQ_Quarvo* ADataClass, TQClass_QQSingleQuery*, quint8 AConnectOptions) override {
        Options = AConnectOptions;
        Connected.clear();
        if (const auto* result = dynamic_cast<const TQClass_QQResult*>(ADataClass))
            for (int i = 0; i < result->Objects()->Count(); ++i)
                Connected << result->Objects()->ResultObject(i)->ObjectIdent();
        return true;
    }
    TQClass_ProjectParams* GetDATA_ProjectParams() override { return Project.get(); }
    bool GetDATA_AllowDatabaseConnection() override { return AllowDatabase; }
    bool GetDATA_AllowProjectConnection() override { return AllowProject; }
    void DATA_Clear(bool ClearFrameQueryParams) override { Clears << ClearFrameQueryParams; }
    QList<bool> Clears;
    bool AllowDatabase = false;
    bool AllowProject = false;
    bool GetDATA_ProjectConnected() override { return true; }
    void SetDATA_DatabaseConnected(bool Value) override { DatabaseConnected = Value; }
    QStringList Connected;
    int Options = -1;
    bool DatabaseConnected = false;
    std::unique_ptr<TQClass_ProjectParams> Project = CreateRoot<TQClass_ProjectParams>();
};
QUARVO_CLASS_IMPL(TMasterQueryFrame)

// A portal request's object ids connect a single-object frame to the first id and any other frame to all of them,
// keeping the frame queries' parameter values; without ids or destination fields the frame stands for the
// database, which only an open connection makes database-connected.
TEST_F(ElementGroupTest, MasterFrameQueryConnectsThePortalRequestsObjects) {
    auto database = CreateRoot<TQClass_Database>();
    database->SetDatabaseName(QStringLiteral("SITEDB"));
    TQO_PortalData request;
    for (const char* id : {"P000010007000000", "P000010009000000", "P000020001000000"})
        request.ObjectIDs.Add(QString::fromLatin1(id));
    struct Case {
        TQL_OType kind;
        QStringList connected;
    };
    for (const Case& c : {Case{TQL_OType::QLOT_SObjectFrame, {"P000010007000000"}},
                          Case{TQL_OType::QLOT_MObjectFrame,
                               {"P000010007000000", "P000010009000000", "P000020001000000"}}}) {
        auto* frame = PlaceGroup<TMasterQueryFrame>(0, 0, 1000, 1000);
        frame->GetBasic()->SetIdent(c.kind);
        frame->DATA_ExecuteMasterFrameQuery(*database, &request);
        EXPECT_EQ(frame->Connected, c.connected);
        EXPECT_EQ(frame->Options, 2);
    }

    auto* frame = PlaceGroup<TMasterQueryFrame>(0, 0, 1000, 1000);
    frame->Queries = CreateRoot<TQClass_QQSingleQueries>();
    frame->Queries->AddSingleQuery()->SetQueryName(QStringLiteral("Q1"));
    frame->DATA_ExecuteMasterFrameQuery(*database, nullptr);
    EXPECT_EQ(frame->Options, -1);
    EXPECT_EQ(frame->Project->PrjDatabaseName(), QStringLiteral("SITEDB"));
    EXPECT_FALSE(frame->DatabaseConnected);
}

// Only a database node on a frame that allows database connections, or a project node on one that allows project
// connections, clears the frame with its parameter values; any other node leaves it alone.
TEST_F(ElementGroupTest, TreeNodesConnectOnlyWhereTheLinkOptionsAllowIt) {
    auto databaseNode = CreateRoot<TQOMDB_Database>();
    auto projectNode = CreateRoot<TQOMDB_Project>();
    auto otherNode = CreateRoot<TQOM_Elementar>();
    struct Case {
        TQOM_Elementar* node;
        bool allowDatabase, allowProject, connects;
    };
    for (const Case& c : {Case{projectNode.get(), true, false, false}, Case{projectNode.get(), false, true, true},
                          Case{databaseNode.get(), false, true, false}, Case{databaseNode.get(), true, false, true},
                          Case{otherNode.get(), true, true, false}, Case{nullptr, true, true, false}}) {
        auto* frame = PlaceGroup<TMasterQueryFrame>(0, 0, 1000, 1000);
        frame->AllowDatabase = c.allowDatabase;
        frame->AllowProject = c.allowProject;
        frame->Project->SetPrjID(QStringLiteral("KEEP01"));
        EXPECT_EQ(frame->DATA_CheckConnectQOMDB(c.node), c.connects);
        EXPECT_EQ(frame->Clears, c.connects ? QList<bool>{true} : QList<bool>{});
        EXPECT_EQ(frame->Project->PrjID(), QStringLiteral("KEEP01"));
        EXPECT_FALSE(frame->DatabaseConnected);
    }
}

TEST_F(ElementGroupTest, GroupClassRecordAndStoredChildren) {
    TQ_QuarvoClass cls = GetQuarvoClass(117);
    ASSERT_EQ(cls, TQClass_GraphicGroup::Class());
    auto* group = PlaceGroup<TQClass_GraphicGroup>(0, 0, 500, 500);
    EXPECT_EQ(group->GetBasic()->GetIdent(), TQL_OType::QLOT_GraphicGroup);
    EXPECT_EQ(group->GetUserClassName(), QStringLiteral("Group"));
    group->GetBasic()->SetElementName(QStringLiteral("Legend block"));
    EXPECT_EQ(group->GetUserClassName(), QStringLiteral("Legend block"));
    EXPECT_EQ(group->GroupObjects(), group->GetGroupObjects());
    EXPECT_EQ(group->GetObjectAs<TQClass_GraphicObjects>(2), group->GroupObjects());
    EXPECT_FALSE(group->IsObjectFrame());
    EXPECT_TRUE(group->DATA_HasData());
    EXPECT_EQ(group->GetIconImageIndex(), -1);
}

// A group copies itself to the clipboard when it or one of its children qualifies, and its copy keeps only the
// children that qualify: the selected ones of an unselected group, those in visible layers of a selected one.
TEST(ElementGroupClipboard, TheCopyOfAGroupKeepsOnlyTheChildrenThatQualify) {
    struct Case {
        const char* name;
        bool copyAll;
        bool groupSelected;
        bool firstSelected;
        std::vector<int> copied; // the X positions of the copy's children; empty: no copy at all
    };
    for (const Case& c :
         {Case{"nothing selected", false, false, false, {}}, Case{"a child selected", false, false, true, {100}},
          Case{"the group selected", false, true, false, {100, 200}},
          Case{"all, nothing selected", true, false, false, {100, 200}}}) {
        SCOPED_TRACE(c.name);
        auto document = CreateRoot<TQClass_Graphic>();
        auto created = CreateRuntime<TQClass_GraphicGroup>(document->GraphicObjects());
        TQClass_GraphicGroup* group = created.get();
        document->GraphicObjects()->Insert(std::move(created));
        group->SetElementPosition(0, 0, 1000, 1000);
        for (int x : {100, 200, 300}) document->OBJECTS_AddRectangle(group->GroupObjects(), x, 100, 50, 50, 1, nullptr);
        // the third rectangle lies in a hidden layer
        TQClass_Layers* layers = document->GraphicLayers()->Layers();
        TQClass_Layer* hidden = layers->AddNewLayer(QStringLiteral("Hidden"));
        hidden->SetVisible(false);
        layers->CreateVisTab();
        group->Children()[2]->ChangeLayer(hidden->Number(), false);
        group->GetBasic()->SetSelected(c.groupSelected);
        group->Children()[0]->GetBasic()->SetSelected(c.firstSelected);

        auto copies = CreateRuntime<TQClass_GraphicObjects>(document.get());
        group->DoCopyToClipBoard(c.copyAll, copies.get());
        if (c.copied.empty()) {
            EXPECT_EQ(copies->Count(), 0);
            continue;
        }
        ASSERT_EQ(copies->Count(), 1);
        auto* copy = dynamic_cast<TQClass_GraphicGroup*>(copies->ElementAt(0));
        ASSERT_NE(copy, nullptr);
        std::vector<int> xs;
        for (TQClass_GraphicElementar* child : copy->Children()) xs.push_back(child->GetBasic()->XPos());
        EXPECT_EQ(xs, c.copied);
        EXPECT_EQ(group->GroupObjects()->Count(), 3) << "the group itself keeps its children";
    }
}

} // namespace
} // namespace quarvo::test
