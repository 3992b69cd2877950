// Database objects into the frames of a layout on each of the four systems, with a project of ten boreholes B1 to
// B10: the page counters and names of a tiled assignment, the layout-overview condition, the start object only,
// the multi-object frame that loads its objects only when asked (or those of a project at once) and aligns on the
// highest elevation of the objects its elements use, and a variable text of B1 with its portal link and a field of
// the frame's query.
#include "SiteObjectDatabaseTestSupport.h"

#include "config/TQClass_ProjectParams.h"
#include "database/QDO_SQLText.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "definitions/TQClass_QQWhere.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQClass_QLConditionLinks.h"
#include "document/TQClass_QLLink.h"
#include "document/TQClass_QLQuerySettings.h"
#include "document/TQClass_QQFrameQuery.h"
#include "document/TQClass_QVC_Elements.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawRectangle.h"
#include "elements/TQClass_DrawVarText.h"
#include "elements/TQClass_VYRA_LayerConfig.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_TextOut.h"
#include "primitives/TQL_EditorOptions.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "support/GlobalDefinitions.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// An element that uses the frame's objects of the given numbers (0: all).
class UsingElement : public TTestRectangleElement {
    QUARVO_CLASS(UsingElement, TTestRectangleElement)
public:
    void MFrameGetUsedObjects(TStringList& IDList) override {
        for (const QString& number : Used) IDList.Add(number);
    }
    QStringList Used;
};

} // namespace

QUARVO_CLASS_IMPL(UsingElement)

namespace {

// The elevations of B1 to B10: the highest of all is that of B8, of B2 and B5 that of B5.
constexpr double Elevations[10] = {10, 30, 5, 20, 50, 1, 2, 90, 3, 4};

class ObjectsIntoLayoutTest : public SiteObjectDatabaseTest {
protected:
    void SetUp() override {
        SiteObjectDatabaseTest::SetUp();
        if (SetUpStopped()) return;
        SiteObjectFixture fixture;
        SetGlobalObjectTypeDefinitions(fixture.Definitions());
        std::unique_ptr<FixtureProjectDatabase> database = OpenDatabase();
        for (int i = 1; i <= 10; ++i) {
            Insert(QStringLiteral("LOC_LOCREG"),
                   QStringLiteral("PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, ProjectGUID"),
                   {Project, i, QStringLiteral("TESTBORE"),
                    Project + QStringLiteral("%1BRG000").arg(i, 4, 10, QLatin1Char('0')), 0, QStringLiteral("{G1}")});
            Insert(QStringLiteral("LOC_GENMAIN"), QStringLiteral("PRJ_ID, LOCID, RECID, SHORTNAME, ZCOORDB"),
                   {Project, i, 1, QStringLiteral("B%1").arg(i), Elevations[i - 1]});
        }
        Application = CreateRoot<TQClass_QuarvoApplication>();
        QuarvoApplication = Application.get();
        Application->GetDatabases()->Insert(std::move(database));

        Result = CreateRoot<TQClass_QQResult>();
        for (int i = 1; i <= 10; ++i) Result->Objects()->AddLocationObject(Project, i, QStringLiteral("B%1").arg(i));
        auto project = CreateRoot<TQClass_ProjectParams>();
        project->SetPrjID(Project);
        project->SetPrjGUID(QStringLiteral("{G1}"));
        project->SetPrjDatabaseName(QStringLiteral("MYDB"));
        Result->CheckAddProject(*project);

        Layout = CreateRoot<TQClass_Graphic>();
        Layout->SetIsLayout(true);
    }
    void TearDown() override {
        Layout.reset();
        QuarvoApplication = nullptr;
        Application.reset();
        SiteObjectDatabaseTest::TearDown();
    }
    void Insert(const QString& ATable, const QString& AColumns, const QVariantList& AValues) {
        QStringList markers;
        for (int i = 0; i < AValues.size(); ++i) markers << QStringLiteral(":W%1").arg(i);
        Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_") + ATable) +
                                             QStringLiteral(" (") + AColumns + QStringLiteral(") VALUES (") +
                                             markers.join(QStringLiteral(", ")) + QLatin1Char(')'),
                                         AValues));
    }
    std::vector<TQClass_SObjectFrame*> SingleFrames(int ACount) {
        std::vector<TQClass_SObjectFrame*> frames;
        for (int i = 0; i < ACount; ++i) {
            auto* frame = Layout->GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>();
            frame->SetElementPosition(100 + 600 * i, 100, 500, 800);
            frames.push_back(frame);
        }
        return frames;
    }
    // The object number each frame shows, 0 for an empty frame.
    static std::vector<int> Shown(const std::vector<TQClass_SObjectFrame*>& AFrames) {
        std::vector<int> shown;
        for (TQClass_SObjectFrame* frame : AFrames)
            shown.push_back(frame->GetDATA_FirstObject() ? frame->FrameParams()->LocationID() : 0);
        return shown;
    }
    void Overview(const QString& ACondition) {
        TQClass_GraphicExtConfig* config = Layout->GraphicExtConfig();
        config->SetLayoutOverviewConfiguration(true);
        config->GetLayoutOverviewConfig()->SetObjectCondition(ACondition);
    }
    const TPageInformation& Info() const { return Layout->GraphicPage()->PageInformation; }

    std::unique_ptr<TQClass_QuarvoApplication> Application;
    std::unique_ptr<TQClass_QQResult> Result;
    std::unique_ptr<TQClass_Graphic> Layout;
};

TEST_P(ObjectsIntoLayoutTest, SecondPageOfFourFramesShowsTheFifthToEighthObject) {
    const std::vector<TQClass_SObjectFrame*> frames = SingleFrames(4);
    EXPECT_EQ(Layout->AssignQOMObjects(nullptr, *Result, 4, false), QStringLiteral("+B5+B6+B7+B8"));
    EXPECT_EQ(Shown(frames), std::vector<int>({5, 6, 7, 8}));
    const TPageInformation& info = Info();
    EXPECT_EQ(info.Tiled_SingleFrameCount, 4);
    EXPECT_EQ(info.Tiled_QOMObjectCount, 10);
    EXPECT_EQ(info.Tiled_ObjectStartIndex, 4);
    EXPECT_EQ(info.Tiled_MaxPageCount, 3);
    EXPECT_EQ(info.Tiled_CurrentPage, 2);
    EXPECT_EQ(info.QVPrint_CheckedQOMObjects, 4);
    EXPECT_EQ(info.QVPrint_ValidQOMObjects, 4);
    EXPECT_EQ(info.QVPrint_FirstValidQOMObject, 4);
    EXPECT_EQ(frames[0]->GetDATA_FirstObject()->LoadedObject->GENDATA_GetShortName(), QStringLiteral("B5"));

    // the last page has two objects: the other frames are emptied, none keeps its earlier object
    EXPECT_EQ(Layout->AssignQOMObjects(nullptr, *Result, 8, false), QStringLiteral("+B9+B10"));
    EXPECT_EQ(Shown(frames), std::vector<int>({9, 10, 0, 0}));
    EXPECT_EQ(Info().Tiled_CurrentPage, 3);

    // an object whose project the result lacks is skipped
    Result->Objects()->ResultObject(0)->SetObjectIdent(QStringLiteral("P99999") + QStringLiteral("0001BRG000"));
    EXPECT_EQ(Layout->AssignQOMObjects(nullptr, *Result, 0, false), QStringLiteral("+B2+B3+B4+B5"));
    EXPECT_EQ(Info().QVPrint_CheckedQOMObjects, 5);
    EXPECT_EQ(Info().QVPrint_FirstValidQOMObject, 1);
}

TEST_P(ObjectsIntoLayoutTest, OverviewConditionPlacesOnlyMatchingObjects) {
    const std::vector<TQClass_SObjectFrame*> frames = SingleFrames(4);
    Overview(QStringLiteral("[OnError:Result=false] $SHORTNAME$='B7'"));
    EXPECT_EQ(Layout->AssignQOMObjects(nullptr, *Result, 4, false), QStringLiteral("+B7"));
    EXPECT_EQ(Shown(frames), std::vector<int>({7, 0, 0, 0}));
    EXPECT_EQ(Info().QVPrint_CheckedQOMObjects, 6);
    EXPECT_EQ(Info().QVPrint_ValidQOMObjects, 1);
    EXPECT_EQ(Info().QVPrint_FirstValidQOMObject, 6);

    // every object fails: all frames empty, no first valid object
    Overview(QStringLiteral("[OnError:Result=false] $SHORTNAME$='none'"));
    EXPECT_EQ(Layout->AssignQOMObjects(nullptr, *Result, 0, false), QString());
    EXPECT_EQ(Shown(frames), std::vector<int>({0, 0, 0, 0}));
    EXPECT_EQ(Info().QVPrint_FirstValidQOMObject, -1);
    EXPECT_EQ(Info().QVPrint_CheckedQOMObjects, 10);

    // a condition that cannot be evaluated lets every object pass
    Overview(QStringLiteral("$SHORTNAME$ +* 1"));
    EXPECT_EQ(Layout->AssignQOMObjects(nullptr, *Result, 0, false), QStringLiteral("+B1+B2+B3+B4"));
}

TEST_P(ObjectsIntoLayoutTest, StartObjectOnlyFillsEveryFrameWithTheFirstValidObject) {
    const std::vector<TQClass_SObjectFrame*> frames = SingleFrames(3);
    EXPECT_EQ(Layout->AssignQOMObjects(nullptr, *Result, 4, true), QStringLiteral("+B5"));
    EXPECT_EQ(Shown(frames), std::vector<int>({5, 5, 5}));
    EXPECT_EQ(Info().QVPrint_FirstValidQOMObject, 4);

    // the first examined object fails the condition: every frame is emptied
    Overview(QStringLiteral("[OnError:Result=false] $SHORTNAME$='B7'"));
    EXPECT_EQ(Layout->AssignQOMObjects(nullptr, *Result, 4, true), QString());
    EXPECT_EQ(Shown(frames), std::vector<int>({0, 0, 0}));
    EXPECT_EQ(Info().QVPrint_FirstValidQOMObject, -1);
    EXPECT_EQ(Info().QVPrint_CheckedQOMObjects, 1);
}

TEST_P(ObjectsIntoLayoutTest, FirstFrameAndClearingLeaveTheEditStateAlone) {
    const std::vector<TQClass_SObjectFrame*> frames = SingleFrames(2);
    auto* multi = Layout->GraphicObjects()->AddClassToCollection<TQClass_MObjectFrame>();
    Layout->IsBadGraph = false;
    Layout->SetObjectToFirstFrame(Result.get());
    EXPECT_EQ(Shown(frames), std::vector<int>({1, 0}));
    EXPECT_EQ(multi->GetDATA_ObjectCount(), 10);
    EXPECT_FALSE(Layout->IsBadGraph);
    Layout->DATA_ClearObjects();
    EXPECT_EQ(Shown(frames), std::vector<int>({0, 0}));
    EXPECT_EQ(multi->GetDATA_ObjectCount(), 0);
    EXPECT_FALSE(Layout->IsBadGraph);
    Layout->SetQueryResultToLayout(*Result);
    EXPECT_EQ(Shown(frames), std::vector<int>({1, 0}));
    EXPECT_EQ(multi->GetDATA_ObjectCount(), 10);
}

TEST_P(ObjectsIntoLayoutTest, MultiObjectFrameLoadsLazilyAndAlignsOnTheUsedObjects) {
    auto* frame = Layout->GraphicObjects()->AddClassToCollection<TQClass_MObjectFrame>();
    frame->SetElementPosition(100, 100, 2000, 800);
    auto* first = frame->GroupObjects()->AddClassToCollection<UsingElement>();
    auto* second = frame->GroupObjects()->AddClassToCollection<UsingElement>();
    first->Used = {QStringLiteral("2")};
    second->Used = {QStringLiteral("5")};
    frame->FrameElevation()->SetAlignElevation(true);

    // the whole result goes into the frame, and its text is the layout's description
    Layout->SetDescription(QStringLiteral("Overview"));
    EXPECT_EQ(Layout->AssignQOMObjects(nullptr, *Result, 0, false), QStringLiteral("Overview"));
    ASSERT_EQ(frame->GetDATA_ObjectCount(), 10);
    // only object 0 and those the elements use were loaded
    EXPECT_EQ(frame->QuarvoObjectsCache()->QuarvoObjects()->Count(), 3);
    EXPECT_EQ(frame->GetDATA_Database(), Application->GetDatabases()->FindDataBase(QStringLiteral("MYDB")));
    double elevation = 0;
    EXPECT_TRUE(frame->GetFrameStartElevation(elevation));
    EXPECT_DOUBLE_EQ(elevation, 50);
    EXPECT_DOUBLE_EQ(frame->MaxElevation(), 50);

    // an element that asks for all objects makes every object count
    second->Used = {QStringLiteral("0")};
    EXPECT_TRUE(frame->CheckFrameElevationChange());
    EXPECT_TRUE(frame->GetFrameStartElevation(elevation));
    EXPECT_DOUBLE_EQ(elevation, 90);
    EXPECT_EQ(frame->QuarvoObjectsCache()->QuarvoObjects()->Count(), 10);
    EXPECT_FALSE(frame->CheckFrameElevationChange()) << "no change, no recalculation";

    // the loaded object answers its ids; a number beyond the list none
    QString type, id, mesPoint;
    frame->DATA_GetObjectINVIDs(4, type, id, mesPoint);
    EXPECT_EQ(type, QStringLiteral("0"));
    EXPECT_EQ(id.left(10), QStringLiteral("P000010005"));
    EXPECT_TRUE(mesPoint.isEmpty());
    EXPECT_EQ(frame->DATA_GetObject(10), nullptr);

    // with AlignElevation off the frame offers no start elevation
    frame->FrameElevation()->SetAlignElevation(false);
    EXPECT_FALSE(frame->GetFrameStartElevation(elevation));
}

// An element of a multi-object frame that shows linked objects loads a further location through the frame: into the
// frame's cache with the frame's database, and from the cache the next time.
TEST_P(ObjectsIntoLayoutTest, AnElementOfAMultiObjectFrameLoadsALinkedLocationIntoTheFramesCache) {
    auto* frame = Layout->GraphicObjects()->AddClassToCollection<TQClass_MObjectFrame>();
    frame->SetElementPosition(100, 100, 2000, 800);
    auto* element = frame->GroupObjects()->AddClassToCollection<UsingElement>();
    auto two = CreateRoot<TQClass_QQResult>();
    two->Objects()->AddLocationObject(Project, 1, QStringLiteral("B1"));
    two->Objects()->AddLocationObject(Project, 2, QStringLiteral("B2"));
    auto project = CreateRoot<TQClass_ProjectParams>();
    project->SetPrjID(Project);
    project->SetPrjGUID(QStringLiteral("{G1}"));
    project->SetPrjDatabaseName(QStringLiteral("MYDB"));
    two->CheckAddProject(*project);
    Layout->AssignQOMObjects(nullptr, *two, 0, false);
    ASSERT_EQ(frame->GetDATA_ObjectCount(), 2);
    const int cached = frame->QuarvoObjectsCache()->QuarvoObjects()->Count();

    TQClass_LoadedQuarvoObject* linked = element->DATA_TryLoadLocation(Project, QStringLiteral("7"));
    ASSERT_NE(linked, nullptr);
    ASSERT_NE(linked->LoadedObject, nullptr);
    EXPECT_EQ(linked->LoadedObject->GENDATA_GetShortName(), QStringLiteral("B7"));
    EXPECT_EQ(frame->QuarvoObjectsCache()->QuarvoObjects()->Count(), cached + 1);
    EXPECT_EQ(element->DATA_TryLoadLocation(Project, QStringLiteral("7")), linked) << "taken from the cache";
    EXPECT_EQ(frame->QuarvoObjectsCache()->QuarvoObjects()->Count(), cached + 1);
    EXPECT_EQ(element->DATA_TryLoadLocation(Project, QStringLiteral("seven")), nullptr);

    // with the frame's database the element reaches the frame's object for the system variables
    ASSERT_NE(frame->DATA_GetDBQuarvoObject(), nullptr);
    EXPECT_EQ(element->DATA_GetDBQuarvoObject(), frame->DATA_GetDBQuarvoObject());
}

// A multi-object frame's objects loaded at once ahead of the elements that want them: the objects of a project with
// one read of each object table, each one what the frame's own load gives it, in the cache in the order of their
// indexes; an object that is missing or alone in its project is left to the frame's own load, which tells why the
// missing one fails.
TEST_P(ObjectsIntoLayoutTest, AMultiObjectFramesObjectsLoadAtOnceAsTheFrameLoadsThemOneByOne) {
    const QString other = QStringLiteral("P00002");
    Insert(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM"),
           {other, 1, QStringLiteral("TESTBORE"), other + QStringLiteral("0001BRG000"), 0});
    Insert(QStringLiteral("LOC_GENMAIN"), QStringLiteral("PRJ_ID, LOCID, RECID, SHORTNAME, ZCOORDB"),
           {other, 1, 1, QStringLiteral("C1"), 7.0});
    const std::vector<std::pair<QString, int>> members{{Project, 3}, {Project, 1}, {Project, 12},
                                                       {Project, 1}, {other, 1},   {Project, 9}};
    const auto frameOf = [&](TQClass_Graphic& ALayout) {
        auto* frame = ALayout.GraphicObjects()->AddClassToCollection<TQClass_MObjectFrame>();
        TQClass_QQResult& objects = *frame->FrameParams()->FrameElements();
        for (const auto& [project, number] : members)
            objects.Objects()->AddLocationObject(project, number, QStringLiteral("B%1").arg(number));
        for (const QString& id : {Project, other}) {
            auto project = CreateRoot<TQClass_ProjectParams>();
            project->SetPrjID(id);
            project->SetPrjDatabaseName(QStringLiteral("MYDB"));
            objects.CheckAddProject(*project);
        }
        return frame;
    };
    // what the frame gives for each object: the object's tables, or the error of its load
    const auto shown = [&](TQClass_MObjectFrame& AFrame) {
        QStringList lines;
        for (int i = 0; i < int(members.size()); ++i) {
            try {
                const TQClass_LoadedQuarvoObject* entry = AFrame.DATA_GetObject(i);
                lines << (entry ? DescribeObject(*entry->LoadedObject) : QStringList{QStringLiteral("none")});
            } catch (const std::exception& E) {
                lines << QStringLiteral("error ") + QString::fromUtf8(E.what());
            }
        }
        const TQClass_LoadedQuarvoObjects& cached = *AFrame.QuarvoObjectsCache()->QuarvoObjects();
        for (int i = 0; i < cached.Count(); ++i) lines << QStringLiteral("cached ") + cached.Entry(i)->ObjectINVID();
        return lines;
    };
    const auto generalDataReads = [] {
        const QStringList lines = LogLines();
        return std::count_if(lines.begin(), lines.end(), [](const QString& ALine) {
            return ALine.contains(QStringLiteral("SELECT"), Qt::CaseInsensitive) &&
                   ALine.contains(QStringLiteral("LOC_GENMAIN"), Qt::CaseInsensitive);
        });
    };

    auto alone = CreateRoot<TQClass_Graphic>();
    alone->SetIsLayout(true);
    const QStringList oneByOne = shown(*frameOf(*alone));
    ASSERT_TRUE(oneByOne.filter(QStringLiteral("error ")).size() == 1) << oneByOne.join(QLatin1Char('\n')).toStdString();

    TQClass_MObjectFrame* frame = frameOf(*Layout);
    const qsizetype before = generalDataReads();
    frame->DATA_PreloadObjects({0, 1, 2, 3, 4, 5});
    EXPECT_EQ(generalDataReads(), before + 1) << "B3, B1 and B9 together";
    EXPECT_EQ(frame->QuarvoObjectsCache()->QuarvoObjects()->Count(), 0) << "kept aside until they are asked for";
    EXPECT_EQ(frame->PreloadedObjectCount(), 3);
    EXPECT_EQ(shown(*frame), oneByOne);
    EXPECT_EQ(frame->PreloadedObjectCount(), 0);

    // what a calculation read ahead and did not take goes with its end: after a save the next one reads anew
    auto next = CreateRoot<TQClass_Graphic>();
    next->SetIsLayout(true);
    TQClass_MObjectFrame* nextFrame = frameOf(*next);
    nextFrame->DATA_PreloadObjects({0, 1});
    ASSERT_EQ(nextFrame->PreloadedObjectCount(), 2);
    Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("UPDATE ") + Table(QStringLiteral("QUARVO_LOC_GENMAIN")) +
                                         QStringLiteral(" SET SHORTNAME = :W0 WHERE PRJ_ID = :W1 AND LOCID = :W2"),
                                     QVariantList{QStringLiteral("B1 saved"), Project, 1}));
    nextFrame->DATA_DropPreloadedObjects();
    const TQClass_LoadedQuarvoObject* saved = nextFrame->DATA_GetObject(1);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->LoadedObject->GENDATA_GetShortName(), QStringLiteral("B1 saved"));
}

// B1 in a portal layout: a variable text of its short name and the frame's object count, whose result condition
// links to the portal page "Detail" with B1's object id and gives the drawn text its colour; a second text reads a
// field of the frame's data-source query; a bound text configuration changes what is drawn.
TEST_P(ObjectsIntoLayoutTest, VariableTextOfB1LinksToItsPortalPageAndReadsTheFramesQuery) {
    const std::vector<TQClass_SObjectFrame*> frames = SingleFrames(1);
    TQClass_SObjectFrame* frame = frames[0];
    frame->SetElementPosition(0, 0, 2000, 2000);
    Layout->GraphicExtConfig()->SetEnablePortalFunctions(true);
    Layout->GraphicLayers()->Layers()->CreateVisTab();
    TQClass_QQSingleQuery* query = frame->GetDATA_FrameQueries()->AddSingleQuery();
    const QString registerTable = QStringLiteral("QUARVO_LOC_LOCREG");
    query->SetQueryName(QStringLiteral("Register"));
    query->SetQueryType(TQQ_SingleQueryType::qqsqt_UserTemplate);
    query->Tables()->AddTable(registerTable);
    query->TemplateDef()->TemplateJoin()->SetFrom(registerTable);
    query->TemplateDef()->TemplateDestFields()->SetDestPRJIDField(registerTable + QStringLiteral(".PRJ_ID"));
    query->TemplateDef()->TemplateDestFields()->SetDestLOCIDField(registerTable + QStringLiteral(".LOCID"));

    const auto addText = [&](const QString& AText, int AY) {
        auto* text = AddTestChild<TQClass_DrawVarText>(frame->GroupObjects());
        text->SetElementPosition(100, AY, 0, 0);
        text->GetBasic()->SetLayer(1);
        text->GetTextParams()->SetText(AText);
        text->GetFont()->SetFontColor(RGBColor(0, 0, 0));
        text->GetFont()->SetFontSize(72);
        return text;
    };
    TQClass_DrawVarText* text = addText(QStringLiteral("$SHORTNAME$ ($%ObjectCount$)"), 100);
    text->GetBasic()->SetElementName(QStringLiteral("Title"));
    text->GetTextParams()->SetAllowQuickConfig(true);
    // the object id comes from the record of the frame's query
    text->GetGraphicObjectLink()->SetQueryName(QStringLiteral("-> Register"));
    TQClass_QLConditionLink* link = text->GetConditionLinks()->AddConditionLink(
        Tcltype::tcl_resultcondition, QStringLiteral("$%CELLTEXT$ LIKE 'B%'"));
    link->SetCellTextFormat(0);
    link->SetFontColor(qint32(RGBColor(255, 0, 0)));
    link->QLLink()->SetLinkType(TQLinkType::qlinkt_GetPortalPage);
    link->QLLink()->LinkGetPortalPage()->SetLayoutName(QStringLiteral("Detail"));
    // the query's fields are named by their table and field, as the template reads them
    link->QLLink()->LinkGetPortalPage()->ObjectIDs()->AddObjectID(QStringLiteral("$QUARVO_LOC_LOCREG:INVID$"));
    TQClass_DrawVarText* field = addText(QStringLiteral("Type $QUARVO_LOC_LOCREG:LOCTYPE$"), 1000);
    field->GetGraphicObjectLink()->SetQueryName(QStringLiteral("-> Register"));

    EXPECT_EQ(Layout->AssignQOMObjects(nullptr, *Result, 0, false), QStringLiteral("+B1"));
    text->CalcDraw();
    field->CalcDraw();
    EXPECT_EQ(text->OutPutText, QStringLiteral("B1 (1)"));
    EXPECT_EQ(field->OutPutText, QStringLiteral("Type TESTBORE"));
    auto* params = dynamic_cast<TQClass_QLLinkParams*>(text->QLLinkParams.get());
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->QuarvoServiceAction(), QStringLiteral("/getportalpage?"));
    EXPECT_EQ(params->URLParams(), QStringLiteral("LAYOUT=Detail&ObjectID1=") + Project + QStringLiteral("0001BRG000"));

    TQL_DrawOptions options;
    InitDrawOptions(1, options);
    options.ClipRect = {0, 0, 2100, 2970};
    TWO_SystemEx page{0, 2970, 2100, 0, 0, 297, 210, 0};
    const auto draw = [&] {
        QImage image(210, 297, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        text->DrawToDevice(&dc, nullptr, &page, options);
        return image;
    };
    const auto count = [](const QImage& AImage, bool ARed) {
        int n = 0;
        for (int y = 0; y < AImage.height(); ++y)
            for (int x = 0; x < AImage.width(); ++x) {
                const QColor c = AImage.pixelColor(x, y);
                if (ARed ? (c.red() > 200 && c.green() < 80 && c.blue() < 80) : c != Qt::white) ++n;
            }
        return n;
    };
    const QImage linked = draw();
    EXPECT_GT(count(linked, true), 5);

    // a text configuration bound to the element by name changes the drawn text
    auto config = CreateRoot<TQClass_QVC_TextSelElement>();
    auto references = CreateRoot<TQClass_QVC_ElementReferences>();
    Layout->QView_GetQVClassHandlerReferences(config.get(), {TQL_OType::QLOT_DrawVarText}, references.get());
    TStringList list;
    references->BuildList(list);
    ASSERT_EQ(list.IndexOf(QStringLiteral("Title")), 0);
    config->BindReference(*dynamic_cast<TQClass_QVC_ElementReference*>(list.Objects(0)));
    config->SetEditedText(QStringLiteral("$SHORTNAME$ and a much longer title"));
    Layout->QView_DoPropChange(config.get(), 0);
    EXPECT_EQ(text->OutPutText, QStringLiteral("B1 and a much longer title"));
    EXPECT_GT(count(draw(), false), count(linked, false));
}

// A mini layout of a map layer renders its layout file for each requested object: the page at the mini layout's
// resolution with the object (by its inventory id, from the named database) in the layout's frame, white made
// transparent unless the settings keep it, the outline drawn when they ask for it, and the semi-transparent copy in
// the mini layout's opacity. A layout file that cannot be read gives no picture.
TEST_P(ObjectsIntoLayoutTest, AMiniLayoutDrawsItsLayoutForEachObjectOfTheLayer) {
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    // a page of 4 by 2 cm: a red rectangle on its left half, the object's name in a frame on the right half
    Layout->SetNewPage(400, 200);
    Layout->GraphicLayers()->Layers()->CreateVisTab();
    auto* rectangle = AddTestChild<TQClass_DrawRectangle>(Layout->GraphicObjects());
    rectangle->SetElementPosition(TRect{0, 0, 200, 200});
    rectangle->GetBasic()->SetLayer(1);
    SetFillAndOutline(*rectangle->GetSignOutLine(), 0x0000FF, 0x0000FF);
    TQClass_SObjectFrame* frame = SingleFrames(1)[0];
    frame->SetElementPosition(200, 0, 200, 200);
    auto* text = AddTestChild<TQClass_DrawVarText>(frame->GroupObjects());
    text->SetElementPosition(220, 40, 0, 0);
    text->GetBasic()->SetLayer(1);
    text->GetTextParams()->SetText(QStringLiteral("$SHORTNAME$"));
    text->GetFont()->SetFontColor(RGBColor(0, 0, 0));
    text->GetFont()->SetFontSize(24);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("Label.QLO"));
    Layout->SaveToFile(file);

    auto mini = CreateRoot<TQClass_VYRA_MiniLayout>();
    mini->SetFileName(file);
    mini->SetDPI(96);
    const QString b1 = Project + QStringLiteral("0001BRG000");
    const QString b8 = Project + QStringLiteral("0008BRG000");
    QStringList created;
    const TVYRAOverlayEvent onCreate = [&](const QString& AName, TVYRAOverlayObject* AOverlay) {
        EXPECT_EQ(AName, QStringLiteral("Label"));
        created << AOverlay->INVID;
    };
    mini->ProcessOverlays(QStringLiteral("MYDB"), {{b1, nullptr}, {b8, nullptr}}, onCreate, {});
    EXPECT_EQ(created, QStringList({b1, b8}));
    // 400 and 200 tenths of a millimetre at 96 dots per inch
    EXPECT_EQ(mini->LayoutSizeX_CMM(), 400);
    EXPECT_EQ(mini->ImageSizeX(), 151);
    EXPECT_EQ(mini->ImageSizeY(), 76);
    ASSERT_EQ(mini->OverlayCount(), 2);
    const QImage first = *mini->OverlayObject(0)->Png;
    const QImage second = *mini->OverlayObject(1)->Png;
    ASSERT_EQ(first.size(), QSize(151, 76));
    ASSERT_NE(mini->OverlayObject(0)->Image, nullptr);
    const auto isRed = [](QRgb APixel) {
        return qAlpha(APixel) == 255 && qRed(APixel) > 200 && qGreen(APixel) < 60 && qBlue(APixel) < 60;
    };
    const auto count = [](const QImage& AImage, const QRect& AArea, const std::function<bool(QRgb)>& AWhich) {
        int n = 0;
        for (int y = AArea.top(); y <= AArea.bottom(); ++y)
            for (int x = AArea.left(); x <= AArea.right(); ++x) n += AWhich(AImage.pixel(x, y)) ? 1 : 0;
        return n;
    };
    const QRect left(4, 4, 66, 68);
    const QRect right(80, 0, 71, 76);
    EXPECT_EQ(count(first, left, isRed), left.width() * left.height());
    // the white of the page is transparent, the name of the object is drawn in black
    EXPECT_GT(count(first, right, [](QRgb APixel) { return qAlpha(APixel) == 0; }), right.width() * right.height() / 2);
    const auto isDark = [](QRgb APixel) { return qAlpha(APixel) == 255 && qGray(APixel) < 100; };
    EXPECT_GT(count(first, right, isDark), 10);
    EXPECT_GT(count(second, right, isDark), 10);
    // each object its own name: the pictures differ in the frame only
    EXPECT_EQ(first.copy(left), second.copy(left));
    EXPECT_NE(first.copy(right), second.copy(right));

    // white kept, a green outline of 3 pixels, half opaque
    mini->SetRemoveWhite(false);
    mini->SetDrawOutLine(true);
    mini->OutLine()->SetColor(0x00FF00);
    mini->OutLine()->SetWidth(2);
    mini->SetAlpha(128);
    mini->ClearOverlayCache();
    mini->ProcessOverlays(QStringLiteral("MYDB"), {{b1, nullptr}}, {}, {});
    ASSERT_EQ(mini->OverlayCount(), 1);
    const QImage framed = *mini->OverlayObject(0)->Png;
    for (const QPoint& border : {QPoint(0, 0), QPoint(2, 38), QPoint(148, 38), QPoint(75, 75), QPoint(100, 1)})
        EXPECT_EQ(framed.pixel(border), qRgb(0, 255, 0)) << border.x() << "," << border.y();
    EXPECT_EQ(framed.pixel(3, 38), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(framed.pixel(145, 70)), 255) << "the white stays";
    const QImage copy = mini->OverlayObject(0)->Image->convertToFormat(QImage::Format_ARGB32);
    EXPECT_NEAR(qAlpha(copy.pixel(30, 38)), 128, 1);

    // a file that is no layout
    QFile broken(folder.filePath(QStringLiteral("Broken.QLO")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no layout");
    broken.close();
    mini->SetFileName(broken.fileName());
    mini->ClearOverlayCache();
    mini->ProcessOverlays(QStringLiteral("MYDB"), {{b1, nullptr}, {b8, nullptr}}, {}, {});
    EXPECT_EQ(mini->OverlayCount(), 0);
}

QUARVO_INSTANTIATE_DATABASES(ObjectsIntoLayoutTest);

} // namespace
