// The multi-object frame without a database: its classes and stored order, the names and icons of its objects and
// connections, the switches of the start elevation, a query result without objects, moved projects, and what a
// layout stores of a connected frame (read back by the independent stream reader) while the frame in memory keeps
// its objects.
#include "config/TQClass_ProjectParams.h"
#include "core/QuarvoStreams.h"
#include "core/TQ_ClassRegistry.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQClass_QVConfigTree.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "platform/Exceptions.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// Each test puts a frame into a fresh layout, and most then connect a query result built by hand.
// Fill writes objects and their project into the result, DATA_ConnectDataClass hands it to the
// frame, and the frame is then asked for counts, ids, names, icons, queries or elevations. The
// last argument of that call decides whether the frame's former content is replaced (0) or kept
// and extended (1). The storage test goes further and sends the layout through a file, once as a
// text dump and once loaded into a second graphic.
class MultiObjectFrameTest : public QuarvoTest {
protected:
    // The frame is created inside the layout's own collection, so the tests use the pointer while
    // Layout lives and never delete it.
    TQClass_MObjectFrame* NewFrame() {
        auto* frame = Layout->GraphicObjects()->AddClassToCollection<TQClass_MObjectFrame>();
        frame->SetElementPosition(100, 100, 500, 800);
        return frame;
    }
    // Objects of project P00001 (a location for each "L", a measuring point for each "M") with their project.
    static void Fill(TQClass_QQResult& AResult, const QString& AKinds) {
        for (int i = 0; i < AKinds.size(); ++i) {
            const QString name = QStringLiteral("B%1").arg(i + 1);
            if (AKinds[i] == QLatin1Char('L'))
                AResult.Objects()->AddLocationObject(QStringLiteral("P00001"), i + 1, name);
            else
                AResult.Objects()->AddMesPointObject(
                    QStringLiteral("P00001%1GWM001").arg(i + 1, 4, 10, QLatin1Char('0')), name);
        }
        // The ids begin with the project id, and the result also carries the project itself, which
        // names the database. The test of moved projects reads both back from the frame.
        auto project = CreateRoot<TQClass_ProjectParams>();
        project->SetPrjID(QStringLiteral("P00001"));
        project->SetPrjDatabaseName(QStringLiteral("MYDB"));
        AResult.CheckAddProject(*project);
    }
    // The checks here are EXPECT because ASSERT cannot be used in a function that returns a value.
    // After a read error the test is marked as failed but goes on with the lines returned.
    static QStringList Dump(const QString& AFile) {
        QString error;
        const QStringList lines = ClassStreamDump(AFile, error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return lines;
    }

    // The initializer runs anew for each test, since the test framework creates one fixture object
    // per test. The layout flag matters for storing: with it the objects and the connection of a
    // frame are left out of the file.
    std::unique_ptr<TQClass_Graphic> Layout = [] {
        auto layout = CreateRoot<TQClass_Graphic>();
        layout->SetIsLayout(true);
        return layout;
    }();
};

TEST_F(MultiObjectFrameTest, ClassesAndTheirParts) {
    // Stored files name classes by these numbers, as the "class=321" and "class=325" of the dump
    // in the storage test show, so a changed number would break reading them.
    for (auto [number, cls] : {std::pair{quint16(321), TQClass_MObjectFrame::Class()},
                               {quint16(325), TQClass_MObjectFrameParams::Class()},
                               {quint16(326), TQClass_MObjectFrameProperties::Class()},
                               {quint16(931), TQClass_MObjectFrameElevation::Class()},
                               {quint16(913), TQClass_QVC_MFrameStartElevation::Class()},
                               {quint16(1148), TQClass_GraphicLayoutOverviewConfig::Class()}})
        EXPECT_EQ(GetQuarvoClass(number), cls) << number;
    TQClass_MObjectFrame* frame = NewFrame();
    EXPECT_EQ(frame->GetBasic()->GetIdent(), TQL_OType::QLOT_MObjectFrame);
    EXPECT_EQ(frame->GetUserClassName(), QStringLiteral("Multi object frame"));
    frame->GetBasic()->SetElementName(QStringLiteral("Wells"));
    // The type name is shown only until the element has a name of its own.
    EXPECT_EQ(frame->GetUserClassName(), QStringLiteral("Wells"));
    EXPECT_EQ(frame->TreeViewUI_DefaultClass(), frame->FrameParams());
    EXPECT_EQ(frame->INFO_GetScaleParams(), frame->FrameProperties()->ScaleParams());
    EXPECT_NE(frame->INFO_GetScaleParams(), nullptr);
    // A new frame starts with this connection type, and it is also what remains when a connection
    // switch is turned off.
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), TQL_MFrameConType::QLMCon_ResultObjects);
    EXPECT_EQ(frame->FrameElevation()->GetUserClassName(), QStringLiteral("Align to elevation"));
    auto entry = CreateRoot<TQClass_QVC_MFrameStartElevation>();
    EXPECT_EQ(entry->StateIndex, 0);
    EXPECT_EQ(entry->GetClassChangeMsg(), 203);
    // it is child 3 of the quick view's scale group
    auto scales = CreateRoot<TQClass_QVC_Scales>();
    EXPECT_NE(dynamic_cast<TQClass_QVC_MFrameStartElevation*>(scales->GetObject(3)), nullptr);

    // the connection switches
    frame->SetDATA_ProjectConnected(true);
    EXPECT_TRUE(frame->GetDATA_ProjectConnected());
    // Both switches act on the one connection type, so they exclude each other: turning on the
    // database turns off the project, and turning the database off again does not bring the
    // project back.
    frame->SetDATA_DatabaseConnected(true);
    EXPECT_TRUE(frame->GetDATA_DatabaseConnected());
    EXPECT_FALSE(frame->GetDATA_ProjectConnected());
    frame->SetDATA_DatabaseConnected(false);
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), TQL_MFrameConType::QLMCon_ResultObjects);
}

TEST_F(MultiObjectFrameTest, ObjectNamesAndTreeIcons) {
    TQClass_MObjectFrame* frame = NewFrame();
    // without objects the icon tells the connection
    for (auto [connection, icon] : {std::pair{TQL_MFrameConType::QLMCon_ResultObjects, 248},
                                    {TQL_MFrameConType::QLMCon_Project, 330},
                                    {TQL_MFrameConType::QLMCon_Database, 147}}) {
        frame->FrameParams()->SetConnectionType(connection);
        EXPECT_EQ(frame->GetIconImageIndex(), icon) << int(connection);
    }
    // with objects their kinds
    for (auto [kinds, icon] : {std::pair{"LLM", 240}, {"LL", 126}, {"MM", 158}}) {
        // Locations together with measuring points have an icon of their own, and each kind alone
        // has another. Every round replaces the objects of the one before, so the frame ends with
        // the two measuring points of "MM", on which the checks below rely.
        auto result = CreateRoot<TQClass_QQResult>();
        Fill(*result, QLatin1String(kinds));
        ASSERT_TRUE(frame->DATA_ConnectDataClass(result.get(), nullptr, 0));
        EXPECT_EQ(frame->GetIconImageIndex(), icon) << kinds;
    }
    // Index 0 stands for all objects together and single objects count from 1, so with two objects
    // index 3 is already past the end and answers a text instead of failing.
    EXPECT_EQ(frame->DATA_GetObjectName(0), QStringLiteral("All objects"));
    EXPECT_EQ(frame->DATA_GetObjectName(1), QStringLiteral("B1"));
    EXPECT_EQ(frame->DATA_GetObjectName(2), QStringLiteral("B2"));
    EXPECT_EQ(frame->DATA_GetObjectName(3), QStringLiteral("no object"));
    EXPECT_EQ(frame->GetDATA_ObjectCount(), 2);
    EXPECT_EQ(frame->GetDATA_FirstObjectINVID(), QStringLiteral("P000010001GWM001"));
    TStringList ids;
    frame->DATA_GetObjectIDList(ids);
    EXPECT_EQ(ids.ToQStringList(), QStringList({"P000010001GWM001", "P000010002GWM001"}));
    EXPECT_EQ(frame->DATA_GetMessPointNameHint(0, 3, 0), QStringLiteral("Current: no object"));
    // no database is open: no object loads, none is answered
    EXPECT_EQ(frame->DATA_GetObject(0), nullptr);
    EXPECT_EQ(frame->DATA_GetObject(5), nullptr);
    EXPECT_EQ(frame->GetDATA_Database(), nullptr);
}

TEST_F(MultiObjectFrameTest, ResultWithoutObjectsAnswersFalseAndLeavesTheFrameCleared) {
    TQClass_MObjectFrame* frame = NewFrame();
    auto result = CreateRoot<TQClass_QQResult>();
    Fill(*result, QStringLiteral("LLL"));
    ASSERT_TRUE(frame->DATA_ConnectDataClass(result.get(), nullptr, 0));
    // The second location is made the selected object so that the check below can tell whether
    // clearing drops the selection as well.
    frame->FrameParams()->CurrentSelectedObjectINVID = QStringLiteral("P000010002???000");
    auto empty = CreateRoot<TQClass_QQResult>();
    // The former content is cleared although the new result brings nothing and the answer is
    // false. A caller therefore cannot take false to mean that the frame is unchanged.
    EXPECT_FALSE(frame->DATA_ConnectDataClass(empty.get(), nullptr, 0));
    EXPECT_EQ(frame->GetDATA_ObjectCount(), 0);
    EXPECT_EQ(frame->FrameParams()->FrameElements()->Projects()->Count(), 0);
    EXPECT_TRUE(frame->GetDATA_SelectedObjectINVID().isEmpty());
    EXPECT_FALSE(frame->DATA_HasData());
    // appending an empty result keeps what the frame has; anything that is no result or node is refused
    ASSERT_TRUE(frame->DATA_ConnectDataClass(result.get(), nullptr, 0));
    // With 1 as the last argument the answer is false too, but the three objects stay.
    EXPECT_FALSE(frame->DATA_ConnectDataClass(empty.get(), nullptr, 1));
    EXPECT_EQ(frame->GetDATA_ObjectCount(), 3);
    // A class of the wrong kind is refused, yet with 0 the frame has already been emptied: the
    // count goes from 3 to 0.
    EXPECT_FALSE(frame->DATA_ConnectDataClass(frame->FrameParams(), nullptr, 0));
    EXPECT_EQ(frame->GetDATA_ObjectCount(), 0);
}

// A frame without objects still gives its elements an object for the system variables: the group's own, outside
// the object cache, the same on every call.
TEST_F(MultiObjectFrameTest, AFrameWithoutObjectsAnswersTheObjectForTheSystemVariables) {
    TQClass_MObjectFrame* frame = NewFrame();
    // The project connection is switched on, but no project id is set and no objects are
    // connected.
    frame->SetDATA_ProjectConnected(true);
    ASSERT_EQ(frame->GetDATA_ObjectCount(), 0);
    TQClass_LoadedQuarvoObject* system = frame->DATA_GetDBQuarvoObject();
    ASSERT_NE(system, nullptr);
    ASSERT_NE(system->LoadedObject, nullptr);
    EXPECT_EQ(system->ObjectDescriptor(), QStringLiteral("%SYSLTPG"));
    EXPECT_EQ(frame->DATA_GetDBQuarvoObject(), system);
    // The object must not appear in the cache, which would otherwise count an object that belongs
    // to no result.
    EXPECT_EQ(frame->QuarvoObjectsCache()->QuarvoObjects()->Count(), 0);
    // A call through the interface has to reach the same object as the call on the class.
    IQuarvoObjectFrame* asFrame = frame;
    EXPECT_EQ(asFrame->DATA_GetDBQuarvoObject(), system);
    // an element asks for it only where it has a database, which this frame lacks
    auto* element = frame->GroupObjects()->AddClassToCollection<TTestRectangleElement>();
    EXPECT_EQ(element->DATA_GetDBQuarvoObject(), nullptr);
    EXPECT_EQ(element->DATA_NeedObject(0), nullptr);
}

// The elements of a frame find its frame queries by data-source name and, under "->UTQREP", the object-manager
// query that came with the connected objects: a copy the frame keeps until it is cleared.
TEST_F(MultiObjectFrameTest, DataSourcesAreTheFrameQueriesAndTheQueryThatCameWithTheObjects) {
    TQClass_MObjectFrame* frame = NewFrame();
    frame->GetDATA_FrameQueries()->AddSingleQuery()->SetQueryName(QStringLiteral("Q1"));
    // The element is created in the frame's own group, which lets it look up data sources through
    // the frame.
    TQClass_GraphicElementar* element =
        Layout->OBJECTS_AddRectangle(frame->GroupObjects(), 150, 150, 50, 50, 1, nullptr);
    ASSERT_NE(element, nullptr);
    auto picked = CreateRoot<TQClass_QQSingleQuery>();
    picked->SetQueryName(QStringLiteral("Picked"));
    auto result = CreateRoot<TQClass_QQResult>();
    Fill(*result, QStringLiteral("LL"));
    EXPECT_EQ(element->DATA_GetSourceQuery(QStringLiteral("->UTQREP")), nullptr) << "nothing connected yet";
    ASSERT_TRUE(frame->DATA_ConnectDataClass(result.get(), picked.get(), 0));

    // The name is matched without regard to case: "->utqrep" finds the same query as "->UTQREP".
    const auto* kept =
        dynamic_cast<const TQClass_QQSingleQuery*>(element->DATA_GetSourceQuery(QStringLiteral("->utqrep")));
    ASSERT_NE(kept, nullptr);
    EXPECT_NE(kept, picked.get()) << "the frame keeps a copy of its own";
    EXPECT_EQ(kept->QueryName(), QStringLiteral("Picked"));
    picked.reset();
    // Blanks around the name and its case do not matter, so "-> q1 " finds Q1.
    const auto* query =
        dynamic_cast<const TQClass_QQSingleQuery*>(element->DATA_GetSourceQuery(QStringLiteral("-> q1 ")));
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->QueryName(), QStringLiteral("Q1"));
    // The arrow is required; the bare name is not taken for a data source.
    EXPECT_EQ(element->DATA_GetSourceQuery(QStringLiteral("Q1")), nullptr);

    // Clearing drops the query that came with the objects, while the frame's own queries stay.
    frame->DATA_Clear(true);
    EXPECT_EQ(element->DATA_GetSourceQuery(QStringLiteral("->UTQREP")), nullptr);
    EXPECT_NE(element->DATA_GetSourceQuery(QStringLiteral("-> Q1")), nullptr);
}

TEST_F(MultiObjectFrameTest, StartElevationFollowsTheSwitches) {
    TQClass_MObjectFrame* frame = NewFrame();
    TQClass_MObjectFrameElevation& settings = *frame->FrameElevation();
    settings.SetStartElevation(123.5);
    // Only with both switches on is the user's elevation answered, here 123.5. With alignment
    // alone the elevation would have to come from the objects; there are none, so the answer is
    // false with 0. With alignment off the variable is not touched and keeps its -1, whatever the
    // user switch says.
    struct Case {
        bool Align;
        bool User;
        bool Answer;
        double Elevation;
    };
    for (const Case c : {Case{false, false, false, -1}, Case{false, true, false, -1}, Case{true, true, true, 123.5},
                         Case{true, false, false, 0}}) {
        settings.SetAlignElevation(c.Align);
        settings.SetUserStartElevation(c.User);
        // The value is set again in each round so that an untouched variable can be told from one
        // set to 0.
        double elevation = -1;
        EXPECT_EQ(frame->GetFrameStartElevation(elevation), c.Answer) << c.Align << c.User;
        EXPECT_EQ(elevation, c.Elevation) << c.Align << c.User;
        EXPECT_EQ(settings.CanSetStartElevation(), c.Align && c.User);
    }
    // without objects nothing is computed
    double elevation = -1;
    // The variable is set to 0 even though the answer is false, so 0 alone does not tell a missing
    // elevation from a real one; the return value does.
    EXPECT_FALSE(frame->CalcFrameElevation(elevation));
    EXPECT_EQ(elevation, 0);
    EXPECT_FALSE(frame->ElevationFound());

    // the quick-view entry is served only while the user's elevation is on
    auto entry = CreateRoot<TQClass_QVC_MFrameStartElevation>();
    // Alignment is still on from the last case above, so the user switch alone decides here.
    settings.SetUserStartElevation(false);
    EXPECT_EQ(frame->QView_IAmQVClassHandler(entry.get()), nullptr);
    EXPECT_FALSE(frame->QView_PrepareConfigClass(entry.get()));
    settings.SetUserStartElevation(true);
    EXPECT_EQ(frame->QView_IAmQVClassHandler(entry.get()), frame);
    // Preparing fills the entry from the frame's settings, hence the 123.5 below.
    EXPECT_TRUE(frame->QView_PrepareConfigClass(entry.get()));
    EXPECT_EQ(entry->StartElevation(), 123.5);
    entry->SetStartElevation(99);
    // The way back: the frame takes the edited value from the entry into its settings.
    frame->QView_DoPropChange(entry.get(), 0);
    EXPECT_EQ(settings.StartElevation(), 99);
}

TEST_F(MultiObjectFrameTest, MovedProjectsCarryTheirObjectsAlong) {
    TQClass_MObjectFrame* frame = NewFrame();
    auto result = CreateRoot<TQClass_QQResult>();
    Fill(*result, QStringLiteral("LM"));
    // The second project is the control: a move of P00001 must leave its object and its database
    // name alone.
    result->Objects()->AddLocationObject(QStringLiteral("P00003"), 1, QStringLiteral("C1"));
    auto other = CreateRoot<TQClass_ProjectParams>();
    other->SetPrjID(QStringLiteral("P00003"));
    other->SetPrjDatabaseName(QStringLiteral("MYDB"));
    result->CheckAddProject(*other);
    ASSERT_TRUE(frame->DATA_ConnectDataClass(result.get(), nullptr, 0));

    // The change names a source project, its new id and the new database; only what belongs to the
    // source project is to follow.
    auto info = CreateRoot<TQClass_DocumentLinksChangeInfo>();
    info->SetDstDatabasename(QStringLiteral("NEWDB"));
    info->SetSrcProjectID(QStringLiteral("P00001"));
    info->SetDstProjectID(QStringLiteral("P00002"));
    frame->ChangeInternalDocumentLinks(info.get());
    TStringList ids;
    frame->DATA_GetObjectIDList(ids);
    // Only the project part of an id is replaced: P000010002GWM001 becomes P000020002GWM001, with
    // number and suffix kept.
    EXPECT_EQ(ids.ToQStringList(), QStringList({"P000020001???000", "P000020002GWM001", "P000030001???000"}));
    const TQClass_ProjectList& projects = *frame->FrameParams()->FrameElements()->Projects();
    ASSERT_NE(projects.FindProjectParams(QStringLiteral("P00002")), nullptr);
    EXPECT_EQ(projects.FindProjectParams(QStringLiteral("P00002"))->PrjDatabaseName(), QStringLiteral("NEWDB"));
    // The project entry itself got the new id, so nothing is found under the old one.
    EXPECT_EQ(projects.FindProjectParams(QStringLiteral("P00001")), nullptr);
    EXPECT_EQ(projects.FindProjectParams(QStringLiteral("P00003"))->PrjDatabaseName(), QStringLiteral("MYDB"));

    // without project ids only the database changes, for every project
    info->SetSrcProjectID(QString());
    // The destination id P00002 is still set in the change but has no effect without a source id,
    // as the last check shows: the third object still belongs to P00003.
    info->SetDstDatabasename(QStringLiteral("THIRD"));
    frame->ChangeInternalDocumentLinks(info.get());
    for (int i = 0; i < projects.Count(); ++i)
        EXPECT_EQ(projects.Project(i)->PrjDatabaseName(), QStringLiteral("THIRD"));
    // The list is emptied first so that the count below covers this call alone.
    ids.Clear();
    frame->DATA_GetObjectIDList(ids);
    EXPECT_EQ(ids.Count(), 3);
    EXPECT_TRUE(ids.Strings(2).startsWith(QLatin1String("P00003")));
}

TEST_F(MultiObjectFrameTest, LayoutStoresNeitherObjectsNorConnectionAndTheFrameKeepsBoth) {
    TQClass_MObjectFrame* frame = NewFrame();
    auto result = CreateRoot<TQClass_QQResult>();
    Fill(*result, QStringLiteral("LLL"));
    ASSERT_TRUE(frame->DATA_ConnectDataClass(result.get(), nullptr, 0));
    // Project id and connection type are set so that there is something the layout file must leave
    // out; the alignment switch is the setting that must survive.
    frame->FrameParams()->ProjectParams()->SetPrjID(QStringLiteral("P00001"));
    frame->FrameParams()->SetConnectionType(TQL_MFrameConType::QLMCon_Project);
    frame->FrameElevation()->SetAlignElevation(true);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("frame.QLO"));
    Layout->SaveToFile(file);
    const QStringList lines = Dump(file);
    // position data, frame properties and elements in that order; the properties in their order
    const qsizetype frameAt = lines.indexOf(QRegularExpression(QStringLiteral("^ *node ident=\\d+ class=321 .*")));
    ASSERT_GE(frameAt, 0) << lines.join(u'\n').toStdString();
    // In the dump a child stands two blanks deeper than its parent, so this is the exact indent of
    // the frame's direct children.
    const QString indent = lines[frameAt].left(lines[frameAt].indexOf(QLatin1String("node"))) + QStringLiteral("  ");
    QStringList frameChildren;
    // The loop ends at the first line that is less deep than the children. Deeper lines pass that
    // test but have more blanks after the indent, so the check for "node " skips them. Of "node
    // ident=1 class=325" the second word, "ident=1", is kept.
    for (qsizetype i = frameAt + 1; i < lines.size() && lines[i].startsWith(indent); ++i)
        if (lines[i].mid(indent.size()).startsWith(QLatin1String("node ")))
            frameChildren << lines[i].mid(indent.size()).section(QLatin1Char(' '), 1, 1);
    // The order in the file counts here, and it does not follow the numbers.
    EXPECT_EQ(frameChildren, QStringList({"ident=1", "ident=3", "ident=2"}));
    EXPECT_TRUE(lines.filter(QStringLiteral("class=324")).isEmpty()) << "no object list";
    const qsizetype paramsAt = lines.indexOf(QRegularExpression(QStringLiteral("^ *node ident=1 class=325 .*")));
    ASSERT_GE(paramsAt, 0);
    // The line after a node holds its first property, which is written as 0 although the project
    // connection is set in memory.
    EXPECT_TRUE(lines[paramsAt + 1].trimmed().startsWith(QLatin1String("prop ident=2 code=3 value=0")))
        << lines[paramsAt + 1].toStdString();
    // The quotes belong to the search, so only a value that is exactly this project id would
    // match.
    EXPECT_TRUE(lines.filter(QStringLiteral("\"P00001\"")).isEmpty()) << "no project";

    // read back: no objects, no connection, the elevation settings kept
    auto back = CreateRoot<TQClass_Graphic>();
    back->LoadFromFileExt(file);
    auto* stored = dynamic_cast<TQClass_MObjectFrame*>(back->GraphicObjects()->ElementAt(0));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetDATA_ObjectCount(), 0);
    EXPECT_EQ(stored->FrameParams()->ConnectionType(), TQL_MFrameConType::QLMCon_ResultObjects);
    EXPECT_TRUE(stored->FrameParams()->ProjectParams()->PrjID().isEmpty());
    EXPECT_TRUE(stored->FrameElevation()->AlignElevation());

    // in memory the frame keeps both, also when writing fails
    EXPECT_EQ(frame->GetDATA_ObjectCount(), 3);
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), TQL_MFrameConType::QLMCon_Project);
    EXPECT_EQ(frame->FrameParams()->ProjectParams()->PrjID(), QStringLiteral("P00001"));
    QByteArray bytes;
    // A buffer opened only for reading refuses every write, which makes the writer throw in the
    // middle of storing. The layout flag is still on, so this runs through the case that leaves
    // out objects and connection, and the frame must have both again after the exception.
    QBuffer refusing(&bytes);
    refusing.open(QIODevice::ReadOnly);
    TSWriter writer(refusing);
    EXPECT_THROW(frame->TQStore(writer), EWriteError);
    EXPECT_EQ(frame->GetDATA_ObjectCount(), 3);
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), TQL_MFrameConType::QLMCon_Project);

    // a stand-alone graphic keeps objects and connection
    Layout->SetIsLayout(false);
    // Apart from the layout flag nothing about the frame has changed since the first save, so the
    // flag alone decides that objects and connection now reach the file.
    const QString graphicFile = dir.filePath(QStringLiteral("frame.QGF"));
    Layout->SaveToFile(graphicFile);
    auto graphic = CreateRoot<TQClass_Graphic>();
    graphic->LoadFromFileExt(graphicFile);
    auto* kept = dynamic_cast<TQClass_MObjectFrame*>(graphic->GraphicObjects()->ElementAt(0));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetDATA_ObjectCount(), 3);
    EXPECT_EQ(kept->FrameParams()->ConnectionType(), TQL_MFrameConType::QLMCon_Project);
}

} // namespace
} // namespace quarvo::test
