// The map actions on the map tests' site (the real main window): a new map stored under a name with an apostrophe
// in the folder "Maps", listed with the stock picture; a failing folder-tree write that leaves no document; and a map
// of an object opened at that object's document node.
#include "map/MapSiteTestSupport.h"

#include "base/QuarvoTexts.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "map/model/TQClass_VYRA_MapAction.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/TQuarvoMethods.h"
#include "tables/TQClass_Record.h"

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Runs the map actions once for each database named at the end and follows their results through
// the stored documents, the folder tree, the selected node of the main window and the start-up
// queue. Results are read back with new objects, either a set from DatabaseDocuments() or a newly
// created list action, so they show what was stored and not what an action still holds. The queue
// is shared, so tests empty it before the step whose entries they compare through Queued().
class MapActionTest : public MapSiteTest {
protected:
    void SetUp() override {
        MapSiteTest::SetUp();
        // A skip or a fatal failure in the base SetUp() only leaves that method, so it has to be
        // checked here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        Database().DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
    }
    void TearDown() override {
        // The base class takes down its site first, while the image lists still exist; they are
        // released afterwards.
        MapSiteTest::TearDown();
        Images.reset();
    }
    // The program's image lists, for the stock picture.
    std::unique_ptr<TGLOBAL_Images> Images = std::make_unique<TGLOBAL_Images>();
    // The database level's document set with its tree, read afresh.
    std::unique_ptr<TQClass_DocumentsOfObject> DatabaseDocuments() {
        auto set = CreateRoot<TQClass_DocumentsOfObject>();
        // These keys address the database level itself, not a project or an object. The map list
        // later returns the same two values in its columns 2 and 3.
        set->PRJID = QStringLiteral("DBDEF");
        set->INVID = QStringLiteral("DATABASE");
        set->LinkType = TADC_TreeEntryType::AdcTet_Database;
        Database().DOCUMENTS_ReadDocumentsOfObject(*set);
        return set;
    }
    // The start-up queue's entries as "code:parameter".
    static QStringList Queued() {
        QStringList entries;
        // The loop condition also covers a queue that does not exist, which yields an empty list.
        for (int i = 0; QuarvoStartupMethods && i < QuarvoStartupMethods->Count(); ++i) {
            // The cast is unchecked: it relies on the queue holding start-up method entries and
            // nothing else.
            const auto* entry = static_cast<const TQ3_StartupMethod*>(QuarvoStartupMethods->At(i));
            entries << QStringLiteral("%1:%2").arg(entry->MethodIdent).arg(entry->MethodParam);
        }
        return entries;
    }
    // Must match the format built by Queued(): entry code 2 with the number of the method as its
    // parameter.
    static QString StartEntry(TMethodIdent AMethod) { return QStringLiteral("2:%1").arg(int(AMethod)); }
};

TEST_P(MapActionTest, ANewMapIsStoredInTheMapsFolderAndListedWithTheStockPicture) {
    const QString name = QStringLiteral("Quarry's map");
    {
        // This list lives only in its own block; the check after the creation uses a new one and
        // so reads the table again.
        auto list = CreateRoot<TQClass_VYRA_MapAction_ListMaps>();
        list->SetQOMClass(&Site());
        EXPECT_EQ(list->InfoTable()->RecordCount(), 0);
        list->FillPreviewThumbs();
        EXPECT_TRUE(list->ImageList().isEmpty());
    }
    auto action = CreateRoot<TQClass_VYRA_MapAction_NewMap>();
    action->SetQOMClass(&Site());
    int finished = 0;
    action->OnActionFinished = [&](TObject* ASender) {
        EXPECT_EQ(ASender, action.get());
        ++finished;
    };
    EXPECT_FALSE(action->CheckNameExisting(name));
    // The folder must be absent at first, so that finding the map in it later proves that the
    // action created it.
    ASSERT_EQ(DatabaseDocuments()->GetDocumentStructure()->FindFolder(QStringLiteral("Maps")), nullptr);
    QuarvoStartupMethods->FreeAll();

    action->NewMap(name, true, 31467);

    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(action->CheckNameExisting(name));
    // A doubled apostrophe belongs only in SQL text. Were it stored, the map would be found under
    // this spelling.
    EXPECT_FALSE(action->CheckNameExisting(QStringLiteral("Quarry''s map")));
    // the document: a map of the code, in the new folder "Maps"
    const int id = Database().DOCUMENTS_GetADCIDByMapName(name);
    const auto set = DatabaseDocuments();
    const TQClass_DocumentItem* item = set->FindADCObjectByID(id);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ADC_TYPE(), QStringLiteral("QGM"));
    EXPECT_EQ(item->ADC_DESC(), QStringLiteral("DOC_MAP"));
    EXPECT_TRUE(item->ADC_FILE().isEmpty());
    // Takes the last part but one of the path, which is the folder directly above the document: a
    // path ending in \Maps\X gives Maps.
    EXPECT_EQ(set->GetFullDocumentPath(id).section(QLatin1Char('\\'), -2, -2), QStringLiteral("Maps"));
    // opened: its node selected and the map window queued
    TQOM_Elementar* selected = Window->QOM_GetSelectedNode();
    ASSERT_NE(selected, nullptr);
    EXPECT_TRUE(selected->IsDocument());
    EXPECT_EQ(selected->ADC_ID(), id);
    EXPECT_EQ(Queued(), QStringList{StartEntry(TMethodIdent::CWT_VYRA)});

    auto list = CreateRoot<TQClass_VYRA_MapAction_ListMaps>();
    list->SetQOMClass(&Site());
    ASSERT_EQ(list->InfoTable()->RecordCount(), 1);
    const TQClass_Record& row = *list->InfoTable()->GetRecord(0);
    // The values are trimmed before comparing, so padding in the column does not matter.
    EXPECT_EQ(row.GetValue(0).trimmed().toInt(), id);
    EXPECT_EQ(row.GetValue(1), name);
    EXPECT_EQ(row.GetValue(2).trimmed(), QStringLiteral("DBDEF"));
    EXPECT_EQ(row.GetValue(3).trimmed(), QStringLiteral("DATABASE"));
    list->FillPreviewThumbs();
    ASSERT_EQ(list->ImageList().size(), 1);
    const QImage picture = list->ImageList().first();
    EXPECT_EQ(picture.size(), QSize(128, 128));
    // Brought to a fixed 32-bit format, so that the pixels can be read as colour and alpha values
    // below.
    const QImage icon = MapThumbPlaceholderImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(icon.isNull());
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            // The mask drops the alpha byte, so black of any opacity is expected as fully
            // transparent: 0xFF000000 becomes 0.
            const QRgb expected = (icon.pixel(x, y) & 0x00FFFFFF) == 0 ? 0 : icon.pixel(x, y);
            // Only opaque pixels are compared. Black ones have just become 0 and are skipped, as
            // are half-transparent ones.
            if (qAlpha(expected) == 255) {
                ASSERT_EQ(picture.pixel(x, y), expected) << x << "," << y;
            }
        }
    EXPECT_EQ(qAlpha(picture.pixel(100, 100)), 0) << "black beside the icon is transparent";
}

TEST_P(MapActionTest, AFailingFolderTreeWriteLeavesNoNewMap) {
    // the tree's table taken away after it was registered: the tree's write fails after the document was added
    Database().Connection().ExecuteSQL(
        QStringLiteral("DROP TABLE ") +
        Database().Connection().QDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCSTRUC")));
    auto action = CreateRoot<TQClass_VYRA_MapAction_NewMap>();
    action->SetQOMClass(&Site());
    bool finished = false;
    action->OnActionFinished = [&](TObject*) { finished = true; };
    // The error has to reach the caller; swallowing it would make the failed creation look like a
    // success.
    EXPECT_ANY_THROW(action->NewMap(QStringLiteral("Lost map"), false, 25832));
    EXPECT_FALSE(finished);
    // The document had been added before the tree was written, so its absence here shows that the
    // addition was undone as well.
    EXPECT_FALSE(action->CheckNameExisting(QStringLiteral("Lost map")));
    auto list = CreateRoot<TQClass_VYRA_MapAction_ListMaps>();
    list->SetQOMClass(&Site());
    EXPECT_EQ(list->InfoTable()->RecordCount(), 0);
}

TEST_P(MapActionTest, AMapOfAnObjectOpensAtTheObjectsDocumentNode) {
    const QString invID = Database().OBJECT_LOCRegistryItemNeeded(EditorProjectID, 1)->INVID();
    auto map = CreateRoot<TQClass_VYRA_Map>();
    TQuarvoStream content;
    // The document's content is a serialized map, so opening it later has real data to read.
    map->SaveQuarvoClassToStream(content);
    auto item = CreateRoot<TQClass_DocumentItem>();
    item->SetADC_NAME(QStringLiteral("Borehole map"));
    item->SetADC_TYPE(QStringLiteral("QGM"));
    item->SetADC_DATETIME(EncodeDate(2026, 3, 4));
    item->SetADCLink_PRJID(EditorProjectID);
    item->SetADCLink_INVID(invID);
    // The item gets a stream of its own, built from the bytes, and owns it.
    item->ADC_DATA = std::make_unique<TQuarvoStream>(content.Bytes());
    item->SetADC_SIZE(int(content.Size()));
    // Has to come before the navigation, which addresses the map by the id of the stored item.
    Database().DOCUMENTS_AddDocument(*item, true);

    auto action = CreateRoot<TQClass_VYRA_MapAction_ListMaps>();
    action->SetQOMClass(&Site());
    action->SetActionName(GetText(10341));
    int finished = 0;
    action->OnActionFinished = [&](TObject*) { ++finished; };
    QuarvoStartupMethods->FreeAll();
    // An id without a map must neither report the action as finished nor queue a window.
    action->NavigateToADC(item->ADC_ID() + 100);
    EXPECT_EQ(finished, 0) << "no such map";
    EXPECT_TRUE(Queued().isEmpty());

    action->NavigateToADC(item->ADC_ID());
    EXPECT_EQ(finished, 1);
    TQOM_Elementar* selected = Window->QOM_GetSelectedNode();
    ASSERT_NE(selected, nullptr);
    EXPECT_TRUE(selected->IsDocument());
    EXPECT_EQ(selected->ADC_ID(), item->ADC_ID());
    // This action queues the optimize method, unlike the new map above, which queues CWT_VYRA.
    EXPECT_EQ(Queued(), QStringList{StartEntry(TMethodIdent::CWT_VYRAMapOptimize)});
}

// The second argument turns the database name into the suffix of the test name. GoogleTest accepts
// only letters, digits and underscores there, so a further value has to keep to these.
INSTANTIATE_TEST_SUITE_P(Databases, MapActionTest, ::testing::Values("SQLite", "PG"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
} // namespace quarvo::test
