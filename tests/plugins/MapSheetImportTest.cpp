// The map-sheet import of external boreholes, started from the main window on the archive database "Archive" (a
// SQLite file with the map-sheet projects) with the network switch on; the boreholes come from the project "PRJ001"
// of "Site" (a second SQLite file). The object types "PUSNSTV1" and "PUSNSTV2" come from the overlay
// tests/fixtures/syslib/pusn/.
#include "plugins/customer/Meth_PUSN_ImportExt.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "editors/SystemLibraryOverlay.h"
#include "editors/management/ManagementTestSupport.h"
#include "runtime/io/TPTO_Protokoll.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"

#include <QPushButton>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A sheet of one to four digits is trimmed and padded with zeros, so " 7 " gives MB0007. Other
// text comes back unpadded behind MB with the flag false, because the refusal line of the import
// still quotes that ID, as in PRJID=MB54x8.
TEST(MapSheetImportIDs, TheTargetProjectIsMBWithTheSheetNumberAsFourDigits) {
    struct Case {
        const char* Sheet;
        const char* ID;
        bool IsSheet;
    };
    const Case Cases[] = {{"5418", "MB5418", true},     {"418", "MB0418", true},     {" 7 ", "MB0007", true},
                          {"54x8", "MB54x8", false},    {"12345", "MB12345", false}, {"-418", "MB-418", false},
                          {"5418.0", "MB5418.0", false}};
    for (const Case& C : Cases) {
        // Starts as the opposite of the expected value, so a call that leaves the flag unwritten
        // fails the check below.
        bool IsSheet = !C.IsSheet;
        EXPECT_EQ(PUSN_TargetProjectID(QString::fromUtf8(C.Sheet), IsSheet), QString::fromUtf8(C.ID)) << C.Sheet;
        EXPECT_EQ(IsSheet, C.IsSheet) << C.Sheet;
    }
    // The borehole number is padded to four digits, 7 to 0007, and the type is printed in the case
    // it was given in.
    EXPECT_EQ(PUSN_LinePrefix(QStringLiteral("B 7"), 7, QStringLiteral("pusnstv1")),
              QStringLiteral("B 7 [0007][pusnstv1]: "));
}

// One borehole of the source project: its type and general data.
struct TBorehole {
    // May be lower case: MakeSite saves the object under the upper-case type and afterwards puts
    // this spelling into the registry row.
    QString Type;
    QString LongName;
    // Left empty for a borehole that is ready to move; with a GA_IDENT already filled in, the
    // import refuses it.
    QString Ident;
    // Kept as text so that a case can also write an empty sheet or one like "54x8". The target
    // project is derived from it, "418" leading to MB0418.
    QString Sheet;
    // A number or an empty text is set with the general data; other text such as "abc" is written
    // by SQL after the save.
    QString EPSG;
};

// A test calls MakeSite and MakeArchive first, then Open, then Import. The first two write the
// database files and close their connections, Open shows them in the main window, and Import
// drives the command's window and hands back the protocol, after which the tests count rows on
// both sides.
class MapSheetImportTest : public ManagementTest {
protected:
    // The library is generated once for all tests of the suite. The sources lie in a local
    // temporary folder that is deleted on return, so just the generated SYSLIB under Library
    // stays.
    static void SetUpTestSuite() {
        Library = std::make_unique<QTemporaryDir>();
        QTemporaryDir Sources;
        WriteSystemLibrarySources(Sources.path(), {SystemLibraryOverlayFolder(QStringLiteral("pusn"))});
        GenerateSystemLibrary(Sources.path(), Library->path() + QStringLiteral("/SYSLIB/"));
    }
    void SetUp() override {
        ManagementTest::SetUp();
        // This sets the connection string alone; the file itself comes into being in MakeArchive.
        ArchiveConnection = SQLiteConnectionString(Folder.filePath(QStringLiteral("Archive.sqlite")));
    }
    void TearDown() override {
        // The switch sits in the global configuration, so it is turned off before the base class
        // tears down. The pointer is tested for a run that ended before there was a configuration.
        if (QuarvoConfig) QuarvoConfig->GetConfigSpecialFunctions()->NetworkWESKB = false;
        ManagementTest::TearDown();
    }

    // Opens a database without the main window, for filling it. The caller owns the result and
    // closes its connection when done, before Open lets the window work on the same file.
    static std::unique_ptr<TQClass_Database> OpenFile(const QString& AName, const QString& AConnection) {
        auto Database = CreateRoot<TQClass_Database>();
        Database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, AName);
        Database->Connection().SetShowQDOCursor(false);
        Database->Connection().QDO_Open(AConnection, true);
        return Database;
    }
    // Site with PRJ001 and the boreholes, numbered 1, 2, ... in list order; a lower-case type is written in upper
    // case and then lowered in the object registry.
    void MakeSite(const std::vector<TBorehole>& ABoreholes) {
        MakeDatabase(0);
        auto Database = OpenFile(QStringLiteral("Site"), Connection);
        Database->STRUCTURE_PrepareDatabase();
        // Both types are registered before the first borehole is written. A failing ASSERT leaves
        // just this helper, which therefore has to return void.
        for (const char* Type : {"PUSNSTV1", "PUSNSTV2"})
            ASSERT_TRUE(Database->OBJECTTYPE_Register(QLatin1String(Type), nullptr, {}));
        for (const TBorehole& B : ABoreholes) {
            // The number the save returns is the LOCID by which the two updates below find the
            // borehole again.
            const int Number =
                WriteNewObject(*Database, SiteProject, B.Type.toUpper(),
                               [&](TQClass_QuarvoObject& AObject) {
                                   AObject.GENDATA_SetLongName(B.LongName);
                                   AObject.GENDATA_SetFieldContent(QStringLiteral("GA_IDENT"), B.Ident, true);
                                   AObject.GENDATA_SetFieldContent(QStringLiteral("TK25"), B.Sheet, true);
                                   // "25832" and an empty text pass and are set here. "abc"
                                   // converts to 0 without being empty, so it is skipped and
                                   // follows in the update after the save.
                                   if (B.EPSG.toInt() != 0 || B.EPSG.isEmpty())
                                       AObject.GENDATA_SetFieldContent(QStringLiteral("EPSG"), B.EPSG, true);
                                   // Every borehole gets one layer, so that the move test has
                                   // layer GUIDs to compare as well as those of the general data.
                                   TQClass_Table* Layers = AObject.TABLES_TableNeeded(2);
                                   TQClass_Record* Layer = Layers->AppendRecord();
                                   Layer->SetValue(QStringLiteral("DEPTH"), QStringLiteral("2.5"));
                                   Layer->SetValue(QStringLiteral("SOILDESC"), QStringLiteral("gravel"));
                                   Layer->SetRecordState(TRecordState::trst_update);
                                   Layers->TableData()->WasUpdateC = true;
                               },
                               {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
            // a code that is no number reaches the general data only past the object registry
            if (B.EPSG.toInt() == 0 && !B.EPSG.isEmpty())
                Exec(*Database, QStringLiteral("UPDATE %1 SET EPSG = ? WHERE LOCID = ?"),
                     QStringLiteral("LOC_") + (B.Type.toUpper() == QLatin1String("PUSNSTV1") ? "PUS1STAM" : "PUSNSTAM"),
                     {B.EPSG, Number});
            // Just the registry's LOCTYPE is lowered; the general data stay in the table of the
            // upper-case type. The import thus meets "pusnstv1" and must still treat it as
            // PUSNSTV1.
            if (B.Type != B.Type.toUpper())
                Exec(*Database, QStringLiteral("UPDATE %1 SET LOCTYPE = ? WHERE LOCID = ?"),
                     QStringLiteral("LOC_LOCREG"), {B.Type, Number});
        }
        Database->Connection().QDO_CloseDataBase();
    }
    // Archive with the projects; its connection file for the main window.
    void MakeArchive(const QStringList& AProjects) {
        // Leaves an empty file for the open that follows; SQLite takes a file of zero length as an
        // empty database. The temporary QFile closes it at the end of the statement.
        QFile(Folder.filePath(QStringLiteral("Archive.sqlite"))).open(QIODevice::WriteOnly);
        auto Database = OpenFile(QStringLiteral("Archive"), ArchiveConnection);
        Database->STRUCTURE_PrepareDatabase();
        for (const QString& ID : AProjects) {
            auto Params = CreateRoot<TQClass_ProjectParams>();
            QString Error;
            ASSERT_TRUE(Database->PRJMAN_PrepareProjectParams(*Params, ID, QStringLiteral("Sheet ") + ID,
                                                              QStringLiteral("Bea"), {}, {}, {}, {}, {}, {}, {}, {},
                                                              Error))
                << Error.toStdString();
            Database->PROJECT_Create(*Params);
        }
        Database->Connection().QDO_CloseDataBase();
        // The file name Archive.CON carries the same name under which ArchiveNode later looks for
        // the node.
        auto Settings = CreateRoot<TQClass_DatabaseSettings>();
        Settings->SetConnectionString(TQDO_DataBaseType::FDC_DataBase, ArchiveConnection);
        Settings->SaveQuarvoClassToFile(Folder.filePath(QStringLiteral("CONFIG/Archive.CON")));
    }
    // A statement with the table's program name (the project manager's own) for %1 and the values bound.
    static void Exec(TQClass_Database& ADatabase, const QString& ASQL, const QString& ATable,
                     const QVariantList& AValues = {}) {
        TQDOBASDatabase& Db = ADatabase.Connection();
        QSqlQuery Query(Db.QDO_SqlDatabase());
        const QString Table = ATable == QLatin1String("LOCPRMGR") ? ATable : Db.QDO_GetPrefixTabName(ATable);
        // Just the table name is put into the text; the values are bound to the question marks in
        // list order. Both failures throw, so a broken setup ends the test instead of letting it
        // run on wrong data.
        if (!Query.prepare(ASQL.arg(Db.QDO_GetSchemaTabName(Table)))) throw Exception(Query.lastError().text());
        for (const QVariant& Value : AValues) Query.addBindValue(Value);
        if (!Query.exec()) throw Exception(Query.lastError().text());
    }
    // The main window with the switch's commands; Site's project opened.
    void Open() {
        OpenWindow();
        // the main window read its own configuration
        QuarvoConfig->GetConfigSpecialFunctions()->NetworkWESKB = true;
        // The classes are registered anew now that the switch is on, after removing those
        // registered while the window opened, so that none is there twice.
        QuarvoMethodHandler->UnRegisterMethodClasses();
        QuarvoMethodHandler->RegisterMethodClasses();
        // The database node is expanded before its project node is looked up beneath it.
        Site().TreeViewUI_ExpandNode(false);
        ProjectNode(Site(), SiteProject).TreeViewUI_ExpandNode(false);
        ArchiveNode().TreeViewUI_ExpandNode(false);
    }
    // Throws when the node is missing, so callers can use the reference without a test for null.
    TQOMDB_Database& ArchiveNode() const {
        TQOMDB_Database* Found = Root().FindDatabaseByName(QStringLiteral("Archive"));
        if (!Found) throw Exception(QStringLiteral("no node Archive"));
        return *Found;
    }
    // Expands the node before taking its database, so a test need not do so itself after Open.
    TQClass_Database& Archive() const {
        ArchiveNode().TreeViewUI_ExpandNode(false);
        return *ArchiveNode().FDatabase;
    }
    // Runs the import of Site's PRJ001 through the window on Archive's node; the shown protocol's lines.
    QStringList Import(const std::function<void(TPUSN_ImpExt&)>& ACheck = {}) {
        QStringList Shown;
        // Collects the lines into the local list while the command runs; the caption and comment
        // are checked on every protocol shown.
        QuarvoUIBridge().UIOnShowProtokoll = [&](const TStringList& ALines, const QString& ACaption,
                                                 const QString& AComment) {
            for (int i = 0; i < ALines.Count(); ++i) Shown << ALines.Strings(i);
            EXPECT_EQ(ACaption, GetText(9016));
            EXPECT_EQ(AComment, GetText(1653));
        };
        OnWindow = [&](TQuarvoMethodForm& AForm) {
            // The cast to a reference throws if the command opened a different window.
            auto& Form = dynamic_cast<TPUSN_ImpExt&>(AForm);
            // The caller's check runs before a project is chosen, so it sees the list as the
            // window first offers it.
            if (ACheck) ACheck(Form);
            EXPECT_FALSE(Form.ButtonOK->isEnabled());
            // An entry is the project ID, two spaces and the name, here "PRJ001  Harbour". Exact
            // matching keeps a longer name from being taken.
            const auto Lines = Form.PrjList->findItems(SiteProject + QStringLiteral("  Harbour"), Qt::MatchExactly);
            EXPECT_EQ(Lines.size(), 1);
            // Without the entry the window is cancelled and no import starts; the failed count
            // above has already marked the test.
            if (Lines.isEmpty()) return int(mrCancel);
            Form.PrjList->setCurrentItem(Lines.first());
            EXPECT_TRUE(Form.ButtonOK->isEnabled());
            // The click starts the import. The window is answered with mrCancel either way, so a
            // run is judged by its protocol and not by the window's result.
            Form.ButtonOK->click();
            return int(mrCancel);
        };
        StartOn(ArchiveNode(), TMethodIdent::CWT_PUSNIMPEXT);
        // The handler refers to the local list, so it must be gone before this method returns.
        QuarvoUIBridge().UIOnShowProtokoll = nullptr;
        return Shown;
    }
    // The general-data GUIDs and the layer GUIDs of the project's objects of the type.
    static QStringList GUIDs(TQClass_Database& ADatabase, const QString& ATable, const QString& AProjectID) {
        TQDOBASDatabase& Db = ADatabase.Connection();
        QSqlQuery Query(Db.QDO_SqlDatabase());
        if (!Query.prepare(QStringLiteral("SELECT QUARVOGUID FROM ") +
                           Db.QDO_GetSchemaTabName(Db.QDO_GetPrefixTabName(QStringLiteral("LOC_") + ATable)) +
                           QStringLiteral(" WHERE PRJ_ID = ?")))
            throw Exception(Query.lastError().text());
        Query.addBindValue(AProjectID);
        if (!Query.exec()) throw Exception(Query.lastError().text());
        QStringList Found;
        while (Query.next()) Found << Query.value(0).toString().trimmed();
        return Found;
    }
    // Counts registry rows, one for each borehole whatever its type.
    int SiteObjects() const { return Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ?"), {SiteProject}); }
    int ArchiveObjects(const QString& AProjectID) const {
        return RowsIn(Archive(), QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ?"), {AProjectID});
    }

    QString ArchiveConnection;
};

// Each refusal writes its one line, the run goes on past it and every refused borehole stays in its project.
TEST_F(MapSheetImportTest, EveryRefusalWritesItsLineAndTheBoreholeStays) {
    // The bracketed number in a line is the borehole's place in the list, as MakeSite numbers from
    // 1. A case put in between shifts the numbers of all that follow.
    struct Case {
        TBorehole Borehole;
        QString Line;
    };
    const QString P2 = QStringLiteral("PUSNSTV2");
    // Each borehole has a single fault, so its line can come from one check only. 9999 is a proper
    // sheet without a project in the archive, 54x8 is no sheet number, and both give the same kind
    // of line.
    const std::vector<Case> Cases = {
        {{BoreholeType, "Q1", "", "5418", "25832"}, "Q1 [0001][QVBORE]: Aufschlusstyp ist nicht PUSN2 oder PUSN1"},
        {{P2, "A1", "541800007", "5418", "25832"}, "A1 [0002][PUSNSTV2]: Bohrung hat bereits GA_IDENT: 541800007"},
        {{P2, "T1", "", "", "25832"}, "T1 [0003][PUSNSTV2]: TK25 ist nicht ausgefüllt."},
        {{P2, "E1", "", "5418", ""}, "E1 [0004][PUSNSTV2]: Koordinatensystem ist nicht ausgefüllt."},
        {{P2, "E2", "", "5418", "abc"}, "E2 [0005][PUSNSTV2]: Koordinatensystem ist nicht ausgefüllt."},
        {{P2, "K1", "", "9999", "25832"},
         "K1 [0006][PUSNSTV2]: Koordinaten eventuell fehlerhaft, berechnete PRJID=MB9999"},
        {{P2, "K2", "", "54x8", "25832"},
         "K2 [0007][PUSNSTV2]: Koordinaten eventuell fehlerhaft, berechnete PRJID=MB54x8"},
        {{P2, "Z1", "", "5419", "25832"}, "Z1 [0008][PUSNSTV2]: Zielprojekt MB5419 konnte nicht geöffnet werden."},
    };
    std::vector<TBorehole> Boreholes;
    for (const Case& C : Cases) Boreholes.push_back(C.Borehole);
    MakeSite(Boreholes);
    // MB5418 exists so that the cases with sheet 5418 fail for their own fault and not for a
    // missing target. MB5419 exists so that Z1 gets as far as opening its project.
    MakeArchive({QStringLiteral("MB5418"), QStringLiteral("MB5419")});
    Open();
    // the node of MB5419 names a database that the application does not have: it opens no project
    TQOMDB_Project* Unreachable = ArchiveNode().SearchProjektKnoten(QStringLiteral("MB5419"));
    ASSERT_NE(Unreachable, nullptr);
    Unreachable->ProjectParams()->SetPrjDatabaseName(QStringLiteral("Gone"));

    const QStringList Shown = Import();
    // The size is asserted before at() is used, which must not read past the end of the list.
    ASSERT_GE(Shown.size(), 7) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Shown.at(0), QStringLiteral("Import von \"[PRJ001] Harbour\":"));
    // The title is underlined over its full length, here 30 characters.
    EXPECT_EQ(Shown.at(1), QString(Shown.at(0).size(), QLatin1Char('_')));
    EXPECT_EQ(Shown.at(2), QString());
    EXPECT_EQ(Shown.at(3), QStringLiteral("Das Projekt enthält 8 Lokation(en)."));
    EXPECT_EQ(Shown.at(4), QString());
    EXPECT_EQ(Shown.at(5), QStringLiteral("Einzelaufstellung:"));
    QStringList Expected;
    for (const Case& C : Cases) Expected << C.Line;
    // The boreholes' lines begin at index 8. The comparison runs to the end of the protocol, so an
    // extra line after the last refusal would fail too.
    EXPECT_EQ(Shown.mid(8), Expected);
    EXPECT_EQ(SiteObjects(), int(Cases.size()));
    EXPECT_EQ(ArchiveObjects(QStringLiteral("MB5418")), 0);
}

// Ready boreholes (one of type "pusnstv1" in the registry) go into the project of their sheet under new numbers and
// with new GUIDs and leave the source project; the refused one between them stays.
TEST_F(MapSheetImportTest, AReadyBoreholeMovesIntoItsSheetsProjectWithANewNumberAndNewGUIDs) {
    // N1 lacks a sheet and is refused. B3 has a sheet of three digits, so its target is the padded
    // MB0418.
    MakeSite({{QStringLiteral("PUSNSTV2"), "N1", "", "", "25832"},
              {QStringLiteral("PUSNSTV2"), "B2", "", "5418", "25832"},
              {QStringLiteral("pusnstv1"), "B3", "", "418", "31467"}});
    MakeArchive({QStringLiteral("MB5418"), QStringLiteral("MB0418")});
    Open();
    // Read before the import, because the move deletes the source rows. There are two and not
    // three, as B3 keeps its general data in PUS1STAM.
    const QStringList SourceGUIDs = GUIDs(Database(), QStringLiteral("PUSNSTAM"), SiteProject);
    ASSERT_EQ(SourceGUIDs.size(), 2);
    // If the source had no GUIDs, the later check that the moved one differs would pass without
    // proving anything.
    ASSERT_FALSE(SourceGUIDs.at(1).isEmpty());
    const QStringList SourceLayerGUIDs = GUIDs(Database(), QStringLiteral("PUS2SVDA"), SiteProject);
    ASSERT_EQ(SourceLayerGUIDs.size(), 2);

    const QStringList Shown = Import([](TPUSN_ImpExt& AForm) {
        // the archive's own projects are not offered
        for (int i = 0; i < AForm.PrjList->count(); ++i)
            EXPECT_FALSE(AForm.PrjList->item(i)->text().startsWith(QLatin1String("MB"))) << i;
    });
    EXPECT_EQ(Shown.mid(8), QStringList({"N1 [0001][PUSNSTV2]: TK25 ist nicht ausgefüllt.",
                                         "B2 [0002][PUSNSTV2]: wurde importiert nach: MB5418",
                                         "B3 [0003][pusnstv1]: wurde importiert nach: MB0418"}))
        << Shown.join(QLatin1Char('\n')).toStdString();
    // Of three boreholes N1 alone is left, and the next two counts show that the general data went
    // along with the registry rows.
    EXPECT_EQ(SiteObjects(), 1);
    EXPECT_EQ(Rows(QStringLiteral("LOC_PUSNSTAM"), QStringLiteral("PRJ_ID = ?"), {SiteProject}), 1);
    EXPECT_EQ(Rows(QStringLiteral("LOC_PUS1STAM"), QStringLiteral("PRJ_ID = ?"), {SiteProject}), 0);
    // numbered anew: each is the first of its project
    EXPECT_EQ(RowsIn(Archive(), QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ? AND LOCID = 1"),
                     {QStringLiteral("MB5418")}),
              1);
    // With the count above, this shows that number 1 is the project's only borehole; in the source
    // B2 had number 2.
    EXPECT_EQ(ArchiveObjects(QStringLiteral("MB5418")), 1);
    EXPECT_EQ(RowsIn(Archive(), QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ? AND LOCID = 1"),
                     {QStringLiteral("MB0418")}),
              1);
    const QStringList Moved = GUIDs(Archive(), QStringLiteral("PUSNSTAM"), QStringLiteral("MB5418"));
    ASSERT_EQ(Moved.size(), 1);
    EXPECT_FALSE(Moved.at(0).isEmpty());
    EXPECT_FALSE(SourceGUIDs.contains(Moved.at(0)));
    const QStringList MovedLayers = GUIDs(Archive(), QStringLiteral("PUS2SVDA"), QStringLiteral("MB5418"));
    ASSERT_EQ(MovedLayers.size(), 1);
    EXPECT_FALSE(SourceLayerGUIDs.contains(MovedLayers.at(0)));
    // The lower-case "pusnstv1" still ended up in the general-data table of its type.
    EXPECT_EQ(
        RowsIn(Archive(), QStringLiteral("LOC_PUS1STAM"), QStringLiteral("PRJ_ID = ?"), {QStringLiteral("MB0418")}), 1);
}

// An add that the archive refuses ends the run: the borehole stays in its project, the next one is not tried, and the
// error's lines close the protocol.
TEST_F(MapSheetImportTest, AFailedAddEndsTheRunAndKeepsTheBorehole) {
    // Both boreholes are ready to move, so the trigger alone can stop the run.
    MakeSite({{QStringLiteral("PUSNSTV2"), "B1", "", "5418", "25832"},
              {QStringLiteral("PUSNSTV2"), "B2", "", "5418", "25832"}});
    MakeArchive({QStringLiteral("MB5418")});
    Open();
    TQDOBASDatabase& Db = Archive().Connection();
    QSqlQuery Trigger(Db.QDO_SqlDatabase());
    // The trigger is set after the project exists and the window is open. It makes each insert
    // into the archive's registry fail, and RAISE(ABORT) undoes the statement and passes its
    // message on as the error text.
    ASSERT_TRUE(Trigger.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON ") +
                             Db.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG")) +
                             QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'archive refuses'); END")))
        << Trigger.lastError().text().toStdString();

    const QStringList Shown = Import();
    // More than eight lines means that the protocol went on past its heading.
    ASSERT_GT(Shown.size(), 8);
    EXPECT_FALSE(Shown.join(QLatin1Char('\n')).contains(QLatin1String("wurde importiert")));
    for (const QString& Line : Shown)
        EXPECT_FALSE(Line.startsWith(QLatin1String("B2 [0002]"))) << "tried after the error";
    // The trigger's own words must appear, which shows that the run ended for this reason and not
    // for another error.
    EXPECT_TRUE(Shown.join(QLatin1Char('\n')).contains(QLatin1String("archive refuses")))
        << Shown.join(QLatin1Char('\n')).toStdString();
    // Neither side is left half done: both boreholes are still in Site and none is in the archive.
    EXPECT_EQ(SiteObjects(), 2);
    EXPECT_EQ(ArchiveObjects(QStringLiteral("MB5418")), 0);
}

// The database node offers the command only with the switch on.
TEST_F(MapSheetImportTest, TheArchiveNodeOffersTheCommandOnlyWithTheSwitch) {
    // No borehole is needed here, but the database must exist because Open expands its nodes.
    MakeSite({});
    MakeArchive({QStringLiteral("MB5418")});
    Open();
    ArchiveNode().TreeViewUI_SelectNode();
    EXPECT_TRUE(ArchiveNode().HasMethodInList(TMethodIdent::CWT_PUSNIMPEXT));
    // The method classes stay registered, so what is tested is the offer made on selecting the
    // node and not the registration.
    QuarvoConfig->GetConfigSpecialFunctions()->NetworkWESKB = false;
    // Going to Site first makes the second selection of the archive node a real change; otherwise
    // the list from the first selection could still stand.
    Site().TreeViewUI_SelectNode();
    ArchiveNode().TreeViewUI_SelectNode();
    EXPECT_FALSE(ArchiveNode().HasMethodInList(TMethodIdent::CWT_PUSNIMPEXT));
}

} // namespace
