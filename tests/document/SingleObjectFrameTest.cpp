// The single-object frame without a database: its stored structure, the icon of each connection, what a layout
// stores of a connected frame (and that the connection survives a failing write), the connected-object test and the
// relinking of moved projects and objects, the stored object copy of a stand-alone graphic, and the scale fields
// read from the frame's object.
#include "base/QuarvoTexts.h"
#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "core/TQ_ClassRegistry.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_ProjectParams.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "definitions/QuarvoGlobalRoots.h"
#include "document/DocumentTestClasses.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "definitions/TQClass_QQWhere.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_SObjectFrame.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "document/TQClass_ScaleParams.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "platform/Exceptions.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "objects/SiteObjectFixture.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "support/FakeGraphicDocument.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// A graphic legend that counts how often it was asked to check its legend.
class TCountingLegendElement : public TTestElementKind<TQL_OType::QLOT_DrawGraphicLegend> {
    QUARVO_CLASS(TCountingLegendElement, TTestElementKind<TQL_OType::QLOT_DrawGraphicLegend>)
public:
    int Checks = 0;
    QString GetUserClassName() const override { return QStringLiteral("Counting legend"); }
    // Only counts, so a test can tell a legend that was asked once from one that was missed or
    // asked twice.
    void CheckLegendCalcDraw() override { ++Checks; }
};

QUARVO_CLASS_IMPL(TCountingLegendElement)

class SingleObjectFrameTest : public QuarvoTest {
protected:
    TQClass_SObjectFrame* NewFrame() {
        auto frame = CreateRuntime<TQClass_SObjectFrame>(&Document);
        // The raw pointer is taken before the frame moves into the document. It stays usable as
        // long as the document keeps the frame, and callers must not delete it.
        TQClass_SObjectFrame* raw = frame.get();
        Document.Insert(std::move(frame));
        raw->SetElementPosition(100, 100, 500, 800);
        return raw;
    }
    // A frame linked to object ALocID of the project, with the measuring point when given.
    TQClass_SObjectFrame* LinkedFrame(const QString& APrjID, int ALocID, const QString& AINVID = QString()) {
        // Only sets the stored link data and opens no database, so a frame made here is linked but
        // has no object in its cache. An empty AINVID means the link goes to the object itself and
        // not to one of its measuring points.
        TQClass_SObjectFrame* frame = NewFrame();
        TQClass_SObjectFrameParams* params = frame->FrameParams();
        params->SetConnectionType(TQL_SFrameConType::QLSCon_Link);
        params->ProjectParams()->SetPrjID(APrjID);
        params->ProjectParams()->SetPrjDatabaseName(QStringLiteral("MYDB"));
        params->SetLocationID(qint16(ALocID));
        params->SetINVID(AINVID);
        return frame;
    }

    // A data-connected frame that shows a copied object of project P00001, object 7.
    TQClass_SObjectFrame* DataFrame() {
        TQClass_SObjectFrame* frame = NewFrame();
        frame->FrameParams()->SetConnectionType(TQL_SFrameConType::QLSCon_Data);
        // The object is created for this frame and then moved into the frame's cache, which owns
        // it from there on. The connection type alone would leave a data frame without anything to
        // show.
        std::unique_ptr<TQClass_QuarvoObject> object = TQClass_QuarvoObject::Graphic_Create(frame);
        object->Params()->SetProjectID(QStringLiteral("P00001"));
        object->Params()->SetLocationID(7);
        frame->QuarvoObjectsCache()->AddObjectFrameEmbeddedQuarvoObject(std::move(object));
        return frame;
    }

    // Must stay declared before the reference below: members are initialised in the order of their
    // declaration, and Document is bound to the object that this pointer holds.
    std::unique_ptr<TFakeGraphicDocument> DocumentRoot = CreateRoot<TFakeGraphicDocument>();
    TFakeGraphicDocument& Document = *DocumentRoot;
};

TEST_F(SingleObjectFrameTest, StoredStructureAndClassRecords) {
    // Pairs each class number with the class the registry must return for it. Stored data finds
    // classes by these numbers, so a change here would break reading.
    for (auto [number, cls] : {std::pair{quint16(137), TQClass_SObjectFrame::Class()},
                               {quint16(192), TQClass_SObjectFrameProperties::Class()},
                               {quint16(136), TQClass_SObjectFrameParams::Class()},
                               {quint16(1149), TQClass_ObjectFrameLinkOptions::Class()},
                               {quint16(520), TQClass_QQFrameQueries::Class()},
                               {quint16(1332), TQClass_QQFrameQuery::Class()}})
        EXPECT_EQ(GetQuarvoClass(number), cls) << number;
    // the property-frame table finds these key classes; only their frames wait for their own pages
    for (const TUnresolvedFrameRegistration& row : UnresolvedPropertyFrameRegistrations())
        for (const char* name : {"TQClass_GraphicGroup", "TQClass_SObjectFrameParams", "TQClass_SObjectFrameProperties",
                                 "TQClass_ObjectFrameLinkOptions", "TQClass_QQFrameQueries"})
            EXPECT_FALSE(row.MissingNames.contains(QLatin1String(name))) << name;
    TQClass_SObjectFrame* frame = NewFrame();
    EXPECT_EQ(frame->GetBasic()->GetIdent(), TQL_OType::QLOT_SObjectFrame);
    EXPECT_EQ(frame->GroupObjects()->SortID, 3);
    EXPECT_EQ(frame->FrameProperties()->SortID, 2);
    EXPECT_EQ(frame->GetUserClassName(), QStringLiteral("Object frame"));
    EXPECT_TRUE(frame->IsObjectFrame());
    ASSERT_NE(frame->INFO_GetScaleParams(), nullptr);
    // The scale parameters are no copy but the object in slot 5 of the frame parameters, so a
    // change through either way is seen by both.
    EXPECT_EQ(frame->INFO_GetScaleParams(), frame->FrameParams()->GetObjectAs<TQClass_ScaleParams>(5));
    EXPECT_NE(frame->GetDATA_QueryHelper(), nullptr);
    EXPECT_EQ(frame->GetDATA_ObjectCount(), 0);
    // unconnected, and without an open database even when linked: no data
    EXPECT_FALSE(frame->DATA_HasData());
    // A link alone is not data: this frame names a project and an object, but there is no open
    // database to load them from.
    EXPECT_FALSE(LinkedFrame(QStringLiteral("PRJ001"), 3)->DATA_HasData());
    EXPECT_FALSE(frame->GetDATA_AllowProjectConnection());
    // A new frame refuses project connections; this call opens it for both project and database
    // connections.
    frame->DATA_AllowAllLinkTypes();
    EXPECT_TRUE(frame->GetDATA_AllowProjectConnection() && frame->GetDATA_AllowDatabaseConnection());
}

TEST_F(SingleObjectFrameTest, IconShowsTheConnection) {
    using enum TQL_SFrameConType;
    struct Case {
        TQL_SFrameConType Connection;
        bool MesPoint;
        int Icon;
    };
    // The measuring point changes the icon only for data and link connections, from 97 to 98 and
    // from 249 to 250. The rows for the empty, project and database connections are tested without
    // one.
    const Case cases[] = {{QLSCon_Empty, false, 247}, {QLSCon_Data, false, 97},     {QLSCon_Data, true, 98},
                          {QLSCon_Link, false, 249},  {QLSCon_Link, true, 250},     {QLSCon_Project, false, 330},
                          {QLSCon_Database, false, 147}};
    TQClass_SObjectFrame* frame = NewFrame();
    for (const Case& c : cases) {
        frame->FrameParams()->SetConnectionType(c.Connection);
        // One frame serves all cases, so the id is also reset to empty. Otherwise the id of the
        // row QLSCon_Data with a point would carry over to the plain link and give 250 instead of
        // 249.
        frame->FrameParams()->SetINVID(c.MesPoint ? QStringLiteral("P000010001B01001") : QString());
        EXPECT_EQ(frame->GetIconImageIndex(), c.Icon) << int(c.Connection) << c.MesPoint;
    }
}

TEST_F(SingleObjectFrameTest, LayoutStoresNoConnectionAndKeepsItInMemoryAlsoWhenWritingFails) {
    Document.IsLayout = true;
    TQClass_SObjectFrame* frame = LinkedFrame(QStringLiteral("PRJ001"), 12, QStringLiteral("PRJ0010012B01001"));
    // Any bytes will do, as the copy is never decoded here. They are set so that the empty data in
    // the reloaded frame shows that the layout left them out.
    frame->FrameProperties()->SetBorholeData(QByteArray("old copy"));

    // Writes the frame and reads it into a new one, so the stored state and the state in memory
    // can be checked side by side.
    std::unique_ptr<TQClass_SObjectFrame> stored = Reloaded(*frame);
    EXPECT_EQ(stored->FrameParams()->ConnectionType(), TQL_SFrameConType::QLSCon_Empty);
    EXPECT_TRUE(stored->FrameProperties()->BorholeData().isEmpty());
    // Only the connection type and the object copy are withheld; the project id is still written.
    EXPECT_EQ(stored->FrameParams()->ProjectParams()->PrjID(), QStringLiteral("PRJ001"));
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), TQL_SFrameConType::QLSCon_Link);

    // a device that refuses every byte: the write fails, the frame keeps its connection
    QByteArray bytes;
    QBuffer refusing(&bytes);
    // A buffer opened for reading only rejects each write, which makes the store fail without a
    // real device.
    refusing.open(QIODevice::ReadOnly);
    TSWriter writer(refusing);
    // The layout writes the frame as unconnected although it is linked in memory. The link must
    // therefore be back in place also when an exception ends the write.
    EXPECT_THROW(frame->TQStore(writer), EWriteError);
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), TQL_SFrameConType::QLSCon_Link);

    // a stand-alone graphic keeps a link; a data-connected frame without its object stores no connection
    Document.IsLayout = false;
    // The same frame that lost its connection in the layout keeps it now, so the result depends on
    // the document and not on the frame.
    EXPECT_EQ(Reloaded(*frame)->FrameParams()->ConnectionType(), TQL_SFrameConType::QLSCon_Link);
    frame->FrameParams()->SetConnectionType(TQL_SFrameConType::QLSCon_Data);
    EXPECT_EQ(Reloaded(*frame)->FrameParams()->ConnectionType(), TQL_SFrameConType::QLSCon_Empty);
}

TEST_F(SingleObjectFrameTest, StandAloneGraphicStoresTheObjectCopyAndALayoutDoesNot) {
    TQClass_SObjectFrame* frame = DataFrame();
    std::unique_ptr<TQClass_SObjectFrame> stored = Reloaded(*frame);
    EXPECT_EQ(stored->FrameParams()->ConnectionType(), TQL_SFrameConType::QLSCon_Data);
    EXPECT_FALSE(stored->FrameProperties()->BorholeData().isEmpty());
    // Reading the frame already restored the object from the stored bytes: the test does not load
    // the copy itself.
    TQClass_LoadedQuarvoObject* copy = stored->GetDATA_FirstObject();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->LoadedObject->ProjectID(), QStringLiteral("P00001"));
    EXPECT_EQ(copy->LoadedObject->ObjectID(), 7u);
    EXPECT_EQ(stored->GetDATA_ObjectCount(), 1);
    // the frame itself keeps its object after the write
    EXPECT_NE(frame->GetDATA_FirstObject(), nullptr);

    // a linked frame stores no copy, and neither does a layout
    frame->FrameParams()->SetConnectionType(TQL_SFrameConType::QLSCon_Link);
    // The cached object is still there from the data connection. The connection type alone decides
    // that no copy is written.
    EXPECT_TRUE(Reloaded(*frame)->FrameProperties()->BorholeData().isEmpty());
    frame->FrameParams()->SetConnectionType(TQL_SFrameConType::QLSCon_Data);
    // Back to a data connection with its object present, so the missing copy can only come from
    // the layout.
    Document.IsLayout = true;
    EXPECT_TRUE(Reloaded(*frame)->FrameProperties()->BorholeData().isEmpty());
}

TEST_F(SingleObjectFrameTest, UnreadableObjectCopyIsDroppedSilently) {
    TQClass_SObjectFrame* frame = NewFrame();
    // Takes bytes that a real write produced, through a second frame, so the frame under test
    // never holds an object of its own before the damaged copies are tried.
    const QByteArray good = [this] {
        TQClass_SObjectFrame* data = DataFrame();
        return Reloaded(*data)->FrameProperties()->BorholeData();
    }();
    // With empty bytes the shortened variants below would be empty too and would test nothing.
    ASSERT_FALSE(good.isEmpty());
    // Three kinds of damage: text that was never an object, a copy cut in half, and one that ends
    // after its first 8 bytes.
    for (const QByteArray& bytes : {QByteArray("not an object"), good.left(good.size() / 2), good.left(8)}) {
        frame->FrameProperties()->SetBorholeData(bytes);
        EXPECT_NO_THROW(frame->DATA_LoadStoredObjectCopy()) << bytes.size();
        EXPECT_EQ(frame->GetDATA_FirstObject(), nullptr) << bytes.size();
    }
    // The complete bytes load in the same frame after three failures. This shows that the earlier
    // null results came from the data, and that a failed load leaves the frame usable.
    frame->FrameProperties()->SetBorholeData(good);
    frame->DATA_LoadStoredObjectCopy();
    EXPECT_NE(frame->GetDATA_FirstObject(), nullptr);
}

TEST_F(SingleObjectFrameTest, ScaleAndAngleFieldsComeFromTheFramesObject) {
    struct Case {
        QString ScaleField;
        QString AngleField;
        bool NullHorizontal;
        quint32 Scale;
        bool AutoScale;
        double AngleFactor;
    };
    // A comma or a point may separate decimals, so "1234,6" gives 1235. "0.5", "30001" and "many"
    // are not taken, which leaves 100 with automatic scaling. The angle 30 gives cos 30° = 0.866,
    // or sin 30° = 0.5 when 0 means horizontal. 90, 91 and "abc" leave the factor at 1.
    const Case cases[] = {
        {"250", "", false, 250, false, 1},          {"1234,6", "30", false, 1235, false, std::cos(M_PI / 6)},
        {"0.5", "30", true, 100, true, 0.5},        {"30001", "90", false, 100, true, 1},
        {"many", "91", false, 100, true, 1},        {"", "abc", false, 100, true, 1},
        // halves go to the even scale
        {"250.5", "", false, 250, false, 1},        {"251,5", "", false, 252, false, 1},
    };
    for (const Case& c : cases) {
        // Each case gets a new frame, so scale 100 and factor 1 are the starting values and not
        // the remains of the row before.
        TQClass_SObjectFrame* frame = DataFrame();
        TQClass_ScaleParams& scale = *frame->INFO_GetScaleParams();
        scale.SetScaleField(c.ScaleField);
        scale.SetAngleField(c.AngleField);
        scale.SetAngleNullHorizontal(c.NullHorizontal);
        // Switched on beforehand because a scale read from the field must switch it off: for "250"
        // both FitToPage and AutoScale end as false, while for "many" both stay true.
        scale.SetFitToPage(true);
        frame->CALC_CheckScaleField();
        EXPECT_EQ(scale.Scale(), c.Scale) << c.ScaleField;
        EXPECT_EQ(scale.AutoScale(), c.AutoScale) << c.ScaleField;
        EXPECT_EQ(scale.FitToPage(), c.AutoScale) << c.ScaleField;
        EXPECT_NEAR(scale.AngleFactor, c.AngleFactor, 1e-12) << c.AngleField;
    }
    // without an object the fields are not read
    TQClass_SObjectFrame* empty = NewFrame();
    empty->INFO_GetScaleParams()->SetScaleField(QStringLiteral("250"));
    // The field holds a valid 250, yet the scale stays at 100, because the value is read only when
    // the frame has an object.
    empty->CALC_CheckScaleField();
    EXPECT_EQ(empty->INFO_GetScaleParams()->Scale(), 100u);
    double elevation = 0;
    int paperY = 0;
    // The elevation query reports failure through its result when there is no object to take a
    // height from.
    EXPECT_FALSE(empty->DATA_GetElevationInfo(elevation, paperY));
}

TEST_F(SingleObjectFrameTest, FirstCalculationEmptiesLayoutFramesAndDataFramesWithoutTheirCopy) {
    Document.FirstCalculation = true;
    TQClass_SObjectFrame* withCopy = DataFrame();
    TQClass_SObjectFrame* withoutCopy = NewFrame();
    withoutCopy->FrameParams()->SetConnectionType(TQL_SFrameConType::QLSCon_Data);
    TQClass_SObjectFrame* project = NewFrame();
    // A project connection is not tied to a single object, so this frame has no copy to lose and
    // must come through the first calculation unchanged.
    project->SetDATA_ProjectConnected(true);
    // Only the data frame without an object loses its connection. The one with its copy and the
    // project frame keep theirs.
    for (TQClass_SObjectFrame* frame : {withCopy, withoutCopy, project}) frame->CalcDraw();
    EXPECT_EQ(withCopy->FrameParams()->ConnectionType(), TQL_SFrameConType::QLSCon_Data);
    EXPECT_NE(withCopy->GetDATA_FirstObject(), nullptr);
    EXPECT_EQ(withoutCopy->FrameParams()->ConnectionType(), TQL_SFrameConType::QLSCon_Empty);
    EXPECT_EQ(project->FrameParams()->ConnectionType(), TQL_SFrameConType::QLSCon_Project);
    // only the database frame asks the document for its geothermal calculation
    EXPECT_FALSE(Document.Calls.contains(QStringLiteral("CALC_SpecialGeothermic")));
    // Created after the negative check, because the document's list of calls collects over the
    // whole test.
    TQClass_SObjectFrame* database = NewFrame();
    database->SetDATA_DatabaseConnected(true);
    database->CalcDraw();
    EXPECT_TRUE(Document.Calls.contains(QStringLiteral("CALC_SpecialGeothermic")));

    Document.IsLayout = true;
    // The same frame kept its connection above. In a layout the first calculation empties it
    // although its object copy is present.
    withCopy->CalcDraw();
    EXPECT_EQ(withCopy->FrameParams()->ConnectionType(), TQL_SFrameConType::QLSCon_Empty);
    // outside the first calculation the connection is left alone
    Document.FirstCalculation = false;
    // The document is still a layout here, so only the cleared FirstCalculation flag saves the
    // connection.
    project->CalcDraw();
    EXPECT_EQ(project->FrameParams()->ConnectionType(), TQL_SFrameConType::QLSCon_Project);
}

TEST_F(SingleObjectFrameTest, CalculatedObjectIsLinkedWithoutTheCacheOwningIt) {
    // The test owns this object throughout; the frame gets a plain pointer to it.
    std::unique_ptr<TQClass_QuarvoObject> object = TQClass_QuarvoObject::Empty_Create();
    object->Params()->SetProjectID(QStringLiteral("P00001"));
    object->Params()->SetLocationID(7);
    TQClass_SObjectFrame* frame = NewFrame();
    frame->DATA_ConnectDSCalcObject(QStringLiteral("MYDB"), object.get());
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), TQL_SFrameConType::QLSCon_Link);
    EXPECT_EQ(frame->FrameParams()->ProjectParams()->PrjDatabaseName(), QStringLiteral("MYDB"));
    EXPECT_TRUE(frame->DATA_HasConnectedObject(QStringLiteral("P00001"), 7));
    ASSERT_NE(frame->GetDATA_FirstObject(), nullptr);
    // Compares addresses: the cache entry points at the caller's object and holds no copy, so the
    // object must live until the entry is dropped.
    EXPECT_EQ(frame->GetDATA_FirstObject()->LoadedObject, object.get());
    // clearing drops the entry and leaves the object to its owner
    frame->DATA_Clear(true);
    EXPECT_EQ(frame->GetDATA_FirstObject(), nullptr);
    // Reads the object after the clearing, which would fail if the cache had deleted it.
    EXPECT_EQ(object->ProjectID(), QStringLiteral("P00001"));
}

// The frame gives the kind of the object it shows with its ids, whatever index is asked: an empty frame a location
// without ids, a location its composite id, a measuring point its id as object and as measuring point.
TEST_F(SingleObjectFrameTest, ObjectIdsNameTheKindOfTheShownObject) {
    TQClass_SObjectFrame* frame = NewFrame();
    // Filled with "x" so that the empty results below prove the call wrote to all three.
    QString type = QStringLiteral("x"), id = QStringLiteral("x"), mesPoint = QStringLiteral("x");
    frame->DATA_GetObjectINVIDs(0, type, id, mesPoint);
    EXPECT_EQ(type, QStringLiteral("0"));
    EXPECT_TRUE(id.isEmpty());
    EXPECT_TRUE(mesPoint.isEmpty());

    std::unique_ptr<TQClass_QuarvoObject> object = TQClass_QuarvoObject::Empty_Create();
    object->Params()->SetProjectID(QStringLiteral("P00001"));
    object->Params()->SetLocationID(7);
    frame->DATA_ConnectDSCalcObject(QStringLiteral("MYDB"), object.get());
    ASSERT_NE(frame->GetDATA_FirstObject(), nullptr);
    // Index 3 although the frame shows a single object: the index has no influence on the answer.
    frame->DATA_GetObjectINVIDs(3, type, id, mesPoint);
    EXPECT_EQ(type, QStringLiteral("0"));
    EXPECT_FALSE(id.isEmpty());
    // Without a measuring point the id is the composite one that the cache entry gives for the
    // object, and the third value is emptied.
    EXPECT_EQ(id, frame->GetDATA_FirstObject()->ObjectINVID());
    EXPECT_TRUE(mesPoint.isEmpty());

    // Setting the id is enough to turn the answer into a measuring point, type "1"; the object in
    // the cache is still the same one.
    frame->FrameParams()->SetINVID(QStringLiteral("P000010007B01001"));
    frame->DATA_GetObjectINVIDs(0, type, id, mesPoint);
    EXPECT_EQ(type, QStringLiteral("1"));
    EXPECT_EQ(id, QStringLiteral("P000010007B01001"));
    EXPECT_EQ(mesPoint, QStringLiteral("P000010007B01001"));
    // The local object is destroyed before the fixture's document, so the frame drops its pointer
    // to it first.
    frame->DATA_Clear(true);
}

TEST_F(SingleObjectFrameTest, ConnectedObjectOnlyForALinkOfExactlyThatProjectAndObject) {
    TQClass_SObjectFrame* frame = LinkedFrame(QStringLiteral("PRJ001"), 12);
    EXPECT_TRUE(frame->DATA_HasConnectedObject(QStringLiteral("PRJ001"), 12));
    EXPECT_FALSE(frame->DATA_HasConnectedObject(QStringLiteral("PRJ001"), 13));
    // The project id is compared with case, so "prj001" does not match "PRJ001".
    EXPECT_FALSE(frame->DATA_HasConnectedObject(QStringLiteral("prj001"), 12));
    // The project and object numbers are unchanged, so the refusal comes from the connection type
    // alone.
    frame->FrameParams()->SetConnectionType(TQL_SFrameConType::QLSCon_Data);
    EXPECT_FALSE(frame->DATA_HasConnectedObject(QStringLiteral("PRJ001"), 12));
    // clearing forgets the link
    frame->FrameParams()->SetConnectionType(TQL_SFrameConType::QLSCon_Link);
    // Clears the link data as well as the type. The project id is gone afterwards, so the same
    // question that was answered with true above now gives false.
    frame->DATA_Clear(true);
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), TQL_SFrameConType::QLSCon_Empty);
    EXPECT_TRUE(frame->FrameParams()->ProjectParams()->PrjID().isEmpty());
    EXPECT_FALSE(frame->DATA_HasConnectedObject(QStringLiteral("PRJ001"), 12));
}

TEST_F(SingleObjectFrameTest, MovedProjectsAndObjectsRelinkTheFrame) {
    // Describes one move: project PRJ001 becomes PRJ002 in the database NEWDB, and object 12
    // becomes object 7 there.
    auto info = CreateRoot<TQClass_DocumentLinksChangeInfo>();
    info->SetDstDatabasename(QStringLiteral("NEWDB"));
    info->SetSrcProjectID(QStringLiteral("PRJ001"));
    info->SetDstProjectID(QStringLiteral("PRJ002"));
    info->SetSrcObjectID(12);
    info->SetDstObjectID(7);

    // The three frames separate the rules: the moved object itself, another object of the same
    // project, and an object with the same number 12 in a foreign project.
    TQClass_SObjectFrame* moved = LinkedFrame(QStringLiteral("PRJ001"), 12, QStringLiteral("PRJ0010012B01001"));
    TQClass_SObjectFrame* sameProject = LinkedFrame(QStringLiteral("PRJ001"), 13, QStringLiteral("PRJ0010013B01002"));
    TQClass_SObjectFrame* otherProject = LinkedFrame(QStringLiteral("PRJ003"), 12, QStringLiteral("PRJ0030012B01001"));
    for (TQClass_SObjectFrame* frame : {moved, sameProject, otherProject}) frame->ChangeInternalDocumentLinks(info.get());

    EXPECT_EQ(moved->FrameParams()->ProjectParams()->PrjID(), QStringLiteral("PRJ002"));
    EXPECT_EQ(moved->FrameParams()->ProjectParams()->PrjDatabaseName(), QStringLiteral("NEWDB"));
    EXPECT_EQ(moved->FrameParams()->LocationID(), 7);
    // The id starts with the project and four digits for the object, and both are replaced while
    // the rest stays: PRJ001 0012 B01001 becomes PRJ002 0007 B01001.
    EXPECT_EQ(moved->FrameParams()->INVID(), QStringLiteral("PRJ0020007B01001"));
    EXPECT_EQ(sameProject->FrameParams()->LocationID(), 13);
    // Object 13 is not the one that moved, so only the project part changes: PRJ001 0013 B01002
    // becomes PRJ002 0013 B01002.
    EXPECT_EQ(sameProject->FrameParams()->INVID(), QStringLiteral("PRJ0020013B01002"));
    // The number 12 alone is no match. Without the right source project neither the project nor
    // the id is touched.
    EXPECT_EQ(otherProject->FrameParams()->ProjectParams()->PrjID(), QStringLiteral("PRJ003"));
    EXPECT_EQ(otherProject->FrameParams()->INVID(), QStringLiteral("PRJ0030012B01001"));
}


// Clearing a frame forgets its frame queries' parameter values unless the connection keeps them (option 2, the
// master frame query's reconnection); the operator chosen for a parameter stays either way.
TEST_F(SingleObjectFrameTest, ReconnectionKeepsFrameQueryParameterValuesOnlyWithOptionTwo) {
    struct Case {
        const char* name;
        quint8 options;
        bool kept;
    };
    // Of the three option values only 2 keeps the parameters; 0 and 1 both forget them.
    for (const Case& c : {Case{"replace", 0, false}, Case{"keep parameters", 2, true}, Case{"add", 1, false}}) {
        SCOPED_TRACE(c.name);
        TQClass_SObjectFrame* frame = DataFrame();
        TQClass_QQSingleQuery* query = frame->GetDATA_FrameQueries()->AddSingleQuery();
        // The condition "=:?" waits for a value that is supplied at run time. The lines after it
        // fill in that value, the operator and the finished condition, as if the question had been
        // answered.
        TQClass_QQAnd* condition = query->Where()->AddOr()->AddAnd(QStringLiteral("T.NAME"), QStringLiteral("=:?"), true);
        condition->RuntimeParam = QStringLiteral("B7");
        condition->SetFinalOperatorParam(QStringLiteral("="));
        condition->SetFinalConditionParam(QStringLiteral("'B7'"), QStringLiteral("B7"));
        // If the condition were empty from the start, the cases that expect it to be forgotten
        // would pass without any clearing.
        ASSERT_FALSE(condition->FinalCondition.isEmpty());

        // There is no data class to connect, so the call returns false. The frame has by then been
        // cleared, as its empty connection shows, and that clearing is what the case is about.
        EXPECT_FALSE(frame->DATA_ConnectDataClass(nullptr, nullptr, c.options));
        EXPECT_EQ(frame->FrameParams()->ConnectionType(), TQL_SFrameConType::QLSCon_Empty);
        EXPECT_EQ(!condition->FinalCondition.isEmpty(), c.kept);
        EXPECT_EQ(condition->FinalValue.isValid(), c.kept);
        EXPECT_EQ(!condition->RuntimeParam.isEmpty(), c.kept);
        EXPECT_EQ(condition->FinalOperator, QStringLiteral("="));
    }
}

// The document keeps the shared definitions that a cached object refers to and drops the others whenever a frame
// lets go of its objects; a frame loading its stored copy again keeps the definitions of that copy.
TEST_F(SingleObjectFrameTest, DefinitionsOfTheDocumentStayWhileACachedObjectRefersToThem) {
    auto graphic = CreateRoot<TQClass_Graphic>();
    TQClass_ObjectTypeDefinitionsCache& shared = *graphic->ObjectTypeDefinitionsCache();
    for (const char* guid : {"{A}", "{B}", "{C}"})
        shared.AddClassToCollection<TQClass_ObjectTypeDefinitionsCacheItem>()->SetGUID(QLatin1String(guid));
    // Produces the bytes of a stored object that refers to the given definition. The object exists
    // only inside this function and never enters the frame's cache, so making the copy does not
    // keep a definition alive.
    const auto copyOf = [](TQClass_SObjectFrame& AFrame, const char* AGUID) {
        std::unique_ptr<TQClass_QuarvoObject> object = TQClass_QuarvoObject::Graphic_Create(&AFrame);
        object->Params()->SetObjectTypeDefinitionsCacheGUID(QLatin1String(AGUID));
        TQuarvoStream stream;
        object->SaveQuarvoClassToStream(stream);
        return stream.Bytes();
    };
    // The frame is inserted into the graphic before it loads its copy, so it already belongs to
    // the document whose definitions are trimmed during the load.
    const auto frameShowing = [&](const char* AGUID) {
        auto created = CreateRuntime<TQClass_SObjectFrame>(graphic->GraphicObjects());
        TQClass_SObjectFrame* frame = created.get();
        graphic->GraphicObjects()->Insert(std::move(created));
        frame->FrameParams()->SetConnectionType(TQL_SFrameConType::QLSCon_Data);
        frame->FrameProperties()->SetBorholeData(copyOf(*frame, AGUID));
        frame->DATA_LoadStoredObjectCopy();
        return frame;
    };
    // Lists what is left in collection order, so one string comparison checks both content and
    // order.
    const auto kept = [&] {
        QStringList guids;
        for (int i = 0; i < shared.Count(); ++i) guids << shared.Item(i)->GUID();
        return guids.join(QLatin1Char(' '));
    };
    // Loading the first copy already trims the list: nothing refers to {B} and {C}, so only {A}
    // survives.
    TQClass_SObjectFrame* first = frameShowing("{A}");
    EXPECT_EQ(kept(), QStringLiteral("{A}"));
    TQClass_SObjectFrame* second = frameShowing("{A}");
    second->FrameProperties()->SetBorholeData(copyOf(*second, "{B}"));
    // {B} was dropped by the first load and has to be added again before the second frame reads a
    // copy that needs it.
    shared.AddClassToCollection<TQClass_ObjectTypeDefinitionsCacheItem>()->SetGUID(QStringLiteral("{B}"));
    second->DATA_LoadStoredObjectCopy();
    EXPECT_EQ(kept(), QStringLiteral("{A} {B}")) << "the copy of the second frame is read before the drop";
    ASSERT_NE(second->GetDATA_FirstObject(), nullptr);
    // Loading the same copy again lets go of the old object and brings in one with the same
    // reference. {A} must not be lost in between.
    first->DATA_LoadStoredObjectCopy();
    EXPECT_EQ(kept(), QStringLiteral("{A} {B}"));
    // {A} was held by the first frame alone, since the second has changed to {B}, so emptying this
    // cache removes exactly {A}.
    first->QuarvoObjectsCache()->ClearCache();
    EXPECT_EQ(kept(), QStringLiteral("{B}"));
}

// The document asks only its own elements to check their legends; a frame passes the question on to its children.
TEST_F(SingleObjectFrameTest, LegendsInsideTheFrameAreAskedToCheckThemselves) {
    auto graphic = CreateRoot<TQClass_Graphic>();
    auto* frame = AddTestChild<TQClass_SObjectFrame>(graphic->GraphicObjects());
    // This legend is a child of the frame and not a direct element of the graphic, so it can be
    // reached only through the frame.
    auto* legend = AddTestChild<TCountingLegendElement>(frame->GroupObjects());
    auto* outside = AddTestChild<TCountingLegendElement>(graphic->GraphicObjects());
    graphic->CheckLegendCalcDraw();
    // Exactly one call each: the legend in the frame is not missed, and it is not asked a second
    // time by the document.
    EXPECT_EQ(legend->Checks, 1);
    EXPECT_EQ(outside->Checks, 1);
}

// The hint names the measuring point that the data source's kind and position choose, of the frame's object.
TEST_F(SingleObjectFrameTest, MeasuringPointHintNamesThePointOfTheDataSource) {
    SiteObjectFixture fixture;
    std::unique_ptr<TQClass_QuarvoObject> object = fixture.NewObject();
    // The hint for the location is built from this field, so it is filled before the object is
    // connected.
    object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("Bore 7"), true);
    TQClass_Table* samples = object->TABLES_TableNeeded(QStringLiteral("SAMPLES"));
    // Each record gives the name and the two positions that appear in the hint: S1 with 1.5 and 2
    // becomes "S1 (1.5 - 2)".
    SiteObjectFixture::AddRecord(samples, {{"INVID", QStringLiteral("P000010007PRB001")},
                                           {"INVNAME", QStringLiteral("S1")},
                                           {"INVZBEG", QStringLiteral("1.5")},
                                           {"INVZEND", QStringLiteral("2")}});
    SiteObjectFixture::AddRecord(samples, {{"INVID", QStringLiteral("P000010007PRB002")},
                                           {"INVNAME", QStringLiteral("S2")},
                                           {"INVZBEG", QStringLiteral("3")},
                                           {"INVZEND", QStringLiteral("4")}});
    TQClass_SObjectFrame* frame = NewFrame();
    // Asked before any object is connected, so the general text 1059 comes back instead of a name.
    EXPECT_EQ(frame->DATA_GetMessPointNameHint(9, 0, 1), GetText(1059));
    frame->DATA_ConnectDSCalcObject(QStringLiteral("MYDB"), object.get());
    // The last argument counts the records from 1, so 2 picks S2. It is asked before 1, so a
    // result that merely follows the order of the calls would be noticed.
    EXPECT_EQ(frame->DATA_GetMessPointNameHint(9, 0, 2), QStringLiteral("Current: S2 (3 - 4)"));
    EXPECT_EQ(frame->DATA_GetMessPointNameHint(9, 0, 1), QStringLiteral("Current: S1 (1.5 - 2)"));
    // the location itself by its own long name
    EXPECT_EQ(frame->DATA_GetMessPointNameHint(1, 0, 0), QStringLiteral("Current: Bore 7"));
    // The object is owned by this test, and the frame must forget it before it is destroyed.
    frame->DATA_Clear(true);
}

// A linked frame whose database the user chose anew for a missing name marks the document changed at its first
// calculation, so that the new name is stored; a link to a listed database changes nothing.
TEST_F(SingleObjectFrameTest, ALinkToARenamedDatabaseMarksTheDocumentChanged) {
    // The application object with its list of databases belongs to the global roots and is needed
    // before a database can be added.
    CreateGlobalRoots();
    ASSERT_NE(QuarvoApplication, nullptr);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("site.db"));
    // Creates an empty file; the temporary QFile closes it at the end of the statement. SQLite
    // accepts an empty file as a database without tables.
    QFile(file).open(QIODevice::WriteOnly);
    TQClass_Databases& databases = *QuarvoApplication->Databases();
    TQClass_Database& site =
        *databases.Database(databases.AddDatabase(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("Site"), {}, true));
    site.Connection().DatabaseSettings().SetConnectionString(
        TQDO_DataBaseType::FDC_DataBase, QStringLiteral("DriverID=SQLite;Database=") + file);
    site.Connection().SetShowQDOCursor(false);
    // Answers the question for a replacement name in place of the user: it always chooses "Site"
    // and reports by returning true that a choice was made.
    QuarvoUIBridge().UIOnChooseGraphicLinkDatabase = [](const QString&, QString& ANewName) {
        ANewName = QStringLiteral("Site");
        return true;
    };
    // The link's database name is looked at in the first calculation, so both frames below are
    // calculated with this flag set.
    Document.FirstCalculation = true;

    TQClass_SObjectFrame* listed = LinkedFrame(QStringLiteral("PRJ001"), 12);
    // Replaces the name MYDB that LinkedFrame sets. "Site" is in the list of databases, so no new
    // name has to be chosen and the change count stays 0.
    listed->FrameParams()->ProjectParams()->SetPrjDatabaseName(QStringLiteral("Site"));
    listed->CalcDraw();
    EXPECT_EQ(Document.GraphBadCount, 0);
    // the database opens: what fails is the load of the object, which the database does not hold
    EXPECT_FALSE(Document.ExceptionLines.Text().contains(GetTextFmt(8797, {QStringLiteral("Site")})))
        << Document.ExceptionLines.Text().toStdString();
    // Removes the messages of the first frame, so that the text printed with a later failure
    // belongs to the second one.
    Document.ExceptionLines.Clear();

    TQClass_SObjectFrame* renamed = LinkedFrame(QStringLiteral("PRJ001"), 12);
    renamed->FrameParams()->ProjectParams()->SetPrjDatabaseName(QStringLiteral("Moved"));
    renamed->CalcDraw();
    EXPECT_EQ(renamed->FrameParams()->ProjectParams()->PrjDatabaseName(), QStringLiteral("Site"));
    // The count was 0 after the listed link, so the 1 comes from the replaced name alone.
    EXPECT_EQ(Document.GraphBadCount, 1) << Document.ExceptionLines.Text().toStdString();
    // Closes the database while its file still exists; the temporary directory deletes the file
    // when the test ends.
    site.QuarvoClose();
}

// The single-object frame answers the object for the system variables as every group does, through the frame
// interface too.
TEST_F(SingleObjectFrameTest, TheFrameAnswersTheObjectForTheSystemVariablesAsItsGroupDoes) {
    TQClass_SObjectFrame* frame = NewFrame();
    // The frame is neither connected nor holding an object of its own, and still there is an
    // object for the system variables.
    TQClass_LoadedQuarvoObject* system = frame->DATA_GetDBQuarvoObject();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->ObjectDescriptor(), QStringLiteral("%SYSLTPG"));
    // The call through the interface must lead to the same object, not merely to one with the same
    // descriptor, so the pointers are compared.
    IQuarvoObjectFrame* asFrame = frame;
    EXPECT_EQ(asFrame->DATA_GetDBQuarvoObject(), system);
}

} // namespace
} // namespace quarvo::test
