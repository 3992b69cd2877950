// The move into the archive of the TARV network through the real main window with NetworkTARV on: the working
// database "Site" and the archive "Archive" (two SQLite files) hold boreholes of the type ABDBTARV (general data with
// DVIDNR, ARNUM and coordinates); Site's projects are the sheet project TK5418 and WORKAB without a sheet, the
// archive's the sheet projects TK5418 and TK5419. The update's tables are TARVST, TARVSD, TARVVHW and NIFAST, NIFASD,
// NIFAVHW in both ABDBTARV and ABDBNIFA, the borehole of the NetworkWEKRLP archive (general data NIFASTM).
#include "plugins/customer/Meth_TARV_ImportExtData.h"
#include "plugins/customer/Meth_TARV_MoveToArchive.h"

#include "plugins/ArchiveTestSupport.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "config/TQClass_QuarvoConfig.h"
#include "config/TQClass_UserRights.h"
#include "editors/objectdata/QuarvoGaussKrueger.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QPushButton>

#include <algorithm>

using namespace quarvo;
using namespace quarvo::test;

namespace {

const QString TarvType = QStringLiteral("ABDBTARV");
const QString SheetProject = QStringLiteral("TK5418");
const QString NextSheetProject = QStringLiteral("TK5419");
const QString NoSheetProject = QStringLiteral("WORKAB");

// A borehole: DVIDNR, ARNUM (empty for none) and the position in degrees and minutes (half a minute inside).
struct TTarvBore {
    const char* DVIDNR;
    const char* ARNUM;
    int LatDeg = 50, LatMin = 35, LonDeg = 8, LonMin = 41;
};

QString Head(const char* ADVIDNR) {
    return QStringLiteral("DVIDNR: %1  (B%1)").arg(QLatin1String(ADVIDNR));
}

class MapSheetMoveTest : public ArchiveTest {
protected:
    static void SetUpTestSuite() { MakeOverlayLibrary(QStringLiteral("tarvarchive")); }
    void SetUp() override {
        ArchiveTest::SetUp();
        MakeDatabase(0);
        AddProjects(Connection, Schema, {SheetProject, NoSheetProject}, true);
        MakeArchive({SheetProject, NextSheetProject});
        Switches = CreateRoot<TQClass_QuarvoConfigSpecialFunctions>();
        Switches->NetworkTARV = true;
        OpenWindow();
        // the update reads its key table from the installation's switch
        ASSERT_TRUE(QuarvoConfig);
        QuarvoConfig->GetConfigSpecialFunctions()->NetworkTARV = true;
        QuarvoMethodHandler->UnRegisterMethodClasses();
        QuarvoMethodHandler->RegisterMethodClasses(Switches.get());
        for (TQOMDB_Database* Node : {&Site(), &ArchiveNode()}) {
            Node->TreeViewUI_ExpandNode(false);
            Node->FDatabase->OBJECTTYPE_Register(TarvType, nullptr, {});
            Node->FDatabase->OBJECTTYPE_CheckObjectTypeLOCTables(TarvType);
        }
        QuarvoUIBridge().UIOnShowProtokoll = [this](const TStringList& ALines, const QString& ACaption,
                                                    const QString&) {
            Protocol.clear();
            for (int i = 0; i < ALines.Count(); ++i) Protocol << ALines.Strings(i);
            EXPECT_EQ(ACaption, GetText(ProtocolCaption));
        };
    }
    void TearDown() override {
        QuarvoUIBridge().UIOnShowProtokoll = nullptr;
        if (QuarvoConfig) {
            QuarvoConfig->GetConfigSpecialFunctions()->NetworkTARV = false;
            QuarvoConfig->GetConfigSpecialFunctions()->NetworkWEKRLP = false;
        }
        ArchiveTest::TearDown();
    }
    // The borehole of the type (ABDBTARV unless given); AFill adds data of its own before the save.
    static int Write(TQClass_Database& ADatabase, const QString& AProject, const TTarvBore& ABore,
                     const QString& AType = TarvType,
                     const std::function<void(TQClass_QuarvoObject&)>& AFill = nullptr) {
        double X = 0, Y = 0;
        GaussKruegerFromGeographic(ABore.LatDeg + (ABore.LatMin + 0.5) / 60.0,
                                   ABore.LonDeg + (ABore.LonMin + 0.5) / 60.0, GaussKruegerOwnZone, X, Y);
        return WriteNewObject(
            ADatabase, AProject, AType,
            [&](TQClass_QuarvoObject& AObject) {
                AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"),
                                                QStringLiteral("B") + QLatin1String(ABore.DVIDNR), true);
                AObject.GENDATA_SetFieldContent(QStringLiteral("DVIDNR"), QLatin1String(ABore.DVIDNR), true);
                AObject.GENDATA_SetFieldContent(QStringLiteral("ARNUM"), QLatin1String(ABore.ARNUM), true);
                AObject.GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), X, true);
                AObject.GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), Y, true);
                if (AFill) AFill(AObject);
            },
            {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    }
    TQOMDB_ObjectQuery& Objects(TQOMDB_Database& ADatabase, const QString& AProject) const {
        ADatabase.TreeViewUI_ExpandNode(false);
        return ObjectQueryNode(ObjectsNode(ProjectNode(ADatabase, AProject)), QString());
    }
    static QStringList Shown(TQOMDB_ObjectQuery& AQuery) {
        QStringList Names;
        TQClass_QQQuery* Query = AQuery.ExecutedObjectQueryNeeded();
        for (int i = 0; Query && Query->QueryResult() && i < Query->QueryResult()->Objects()->Count(); ++i)
            Names << Query->QueryResult()->Objects()->ResultObject(i)->VisName();
        Names.sort();
        return Names;
    }
    // "project/DVIDNR" of the boreholes of the database, sorted.
    static QStringList Stored(TQClass_Database& ADatabase) {
        TQDOBASDatabase& Db = ADatabase.Connection();
        QSqlQuery Query(Db.QDO_SqlDatabase());
        EXPECT_TRUE(Query.exec(QStringLiteral("SELECT PRJ_ID, DVIDNR, ARNUM FROM ") +
                               Db.QDO_GetPrefixTabName(QStringLiteral("LOC_TARVSTM"))));
        QStringList Result;
        while (Query.next())
            Result << Query.value(0).toString().trimmed() + QLatin1Char('/') + Query.value(1).toString();
        Result.sort();
        return Result;
    }
    void Run(TQOM_Elementar& ANode) {
        OnWindow = [](TQuarvoMethodForm& AForm) {
            auto& Form = dynamic_cast<TMeth_TARV_MoveToArchive&>(AForm);
            EXPECT_EQ(Form.windowTitle(), GetText(9119));
            EXPECT_FALSE(Form.ButtonOK->isEnabled());
            Form.DBListView->SelectItemByCaption(QStringLiteral("Archive"));
            Form.DBListViewClick();
            EXPECT_TRUE(Form.ButtonOK->isEnabled());
            Form.ButtonOK->click();
            return Form.result();
        };
        StartOn(ANode, TMethodIdent::CWT_TARV_MoveToArchiv);
        ASSERT_EQ(WindowsShown, 1);
    }
    QStringList Block(const QString& AHead) const {
        const qsizetype At = Protocol.indexOf(AHead);
        if (At < 0) return {QStringLiteral("<no block>")};
        QStringList Result;
        for (qsizetype i = At + 1; i < Protocol.size() && !Protocol[i].isEmpty(); ++i)
            if (!Protocol[i].startsWith(QLatin1Char('_'))) Result << Protocol[i];
        return Result;
    }

    std::unique_ptr<TQClass_QuarvoConfigSpecialFunctions> Switches;
    QStringList Protocol;
    quint16 ProtocolCaption = 9119;
};

// Every refusal of one run over a query, each with its line, and the one borehole that may move.
TEST_F(MapSheetMoveTest, RefusesEachFaultyBoreholeAndMovesTheSoundOne) {
    Write(Archive(), SheetProject, {"900", "7"});
    Write(Archive(), NextSheetProject, {"901", "8"});
    Write(Database(), NoSheetProject, {"10", "1"});
    struct TCase {
        TTarvBore Bore;
        const char* Line;
    };
    const std::vector<TCase> Cases = {
        {{"1", "1"}, "Übertragung erfolgreich."},
        // the same archive number in another archive project does not matter
        {{"2", "8"}, "Übertragung erfolgreich."},
        {{"3", ""}, "Die Bohrung enthält keine Archivnummer!"},
        // one sheet east, though the archive has a project for it
        {{"4", "4", 50, 35, 8, 51}, "Die Koordinaten der Bohrung liegen nicht auf der TK25 des aktuellen Projektes!"},
        {{"5", "7"}, "Die Archivnummer 7 ist im Zielprojekt mit der Kennung TK5418 bereits vorhanden!"},
    };
    for (const TCase& Case : Cases) Write(Database(), SheetProject, Case.Bore);
    TQOMDB_ObjectQuery& Archived = Objects(ArchiveNode(), SheetProject);
    EXPECT_EQ(Shown(Archived).size(), 1);

    Run(Objects(Site(), SheetProject));

    EXPECT_EQ(Protocol.value(1), QStringLiteral("Ausgewählte Archivdatenbank: Archive"));
    for (const TCase& Case : Cases)
        EXPECT_EQ(Block(Head(Case.Bore.DVIDNR)), QStringList{QString::fromUtf8(Case.Line)}) << Case.Bore.DVIDNR;
    EXPECT_EQ(Stored(Database()), (QStringList{"TK5418/3", "TK5418/4", "TK5418/5", "WORKAB/10"}));
    EXPECT_EQ(Stored(Archive()), (QStringList{"TK5418/1", "TK5418/2", "TK5418/900", "TK5419/901"}));
    EXPECT_EQ(Shown(Objects(Site(), SheetProject)), (QStringList{"B3", "B4", "B5"}));
    EXPECT_EQ(Shown(Archived), (QStringList{"B1", "B2", "B900"})) << "the archive's open query is refreshed";

    // a project without a sheet number refuses its boreholes
    WindowsShown = 0;
    Run(Objects(Site(), NoSheetProject));
    EXPECT_EQ(Block(Head("10")),
              QStringList{QStringLiteral("Die Bohrung stammt nicht aus einem Projekt mit einer TK25-Blattnummer!")});
    EXPECT_EQ(Stored(Database()).size(), 4);
}

TEST_F(MapSheetMoveTest, MovingAllObjectsOfAQueryEmptiesIt) {
    for (const char* Number : {"1", "2", "3"}) Write(Database(), SheetProject, {Number, Number});
    TQOMDB_ObjectQuery& Archived = Objects(ArchiveNode(), SheetProject);
    EXPECT_TRUE(Shown(Archived).isEmpty());
    TQOMDB_ObjectQuery& Working = Objects(Site(), SheetProject);
    EXPECT_EQ(Shown(Working).size(), 3);

    Run(Working);

    EXPECT_TRUE(Stored(Database()).isEmpty());
    EXPECT_TRUE(Shown(Objects(Site(), SheetProject)).isEmpty());
    EXPECT_EQ(Shown(Archived), (QStringList{"B1", "B2", "B3"}));
}

TEST_F(MapSheetMoveTest, AnObjectMovedFromItsNodeIsGoneFromTheWorkingDatabase) {
    Write(Database(), SheetProject, {"1", "1"});
    const int Second = Write(Database(), SheetProject, {"2", "2"});
    TQOMDB_ObjectQuery& Working = Objects(Site(), SheetProject);
    TQOMDB_Object* Node = Working.GetLocationNode(SheetProject, Second);
    ASSERT_TRUE(Node);

    Run(*Node);

    EXPECT_EQ(Stored(Database()), QStringList{"TK5418/1"});
    EXPECT_EQ(Stored(Archive()), QStringList{"TK5418/2"});
    EXPECT_FALSE(Working.GetLocationNode(SheetProject, Second));
    EXPECT_TRUE(Working.TreeViewUI_NodeIsSelected());
}

// A result object whose node the tree lacks still leaves the working database once it is in the archive.
TEST_F(MapSheetMoveTest, AMovedObjectWithoutItsTreeNodeDoesNotStayInBothDatabases) {
    Write(Database(), SheetProject, {"1", "1"});
    const int Hidden = Write(Database(), SheetProject, {"2", "2"});
    TQOMDB_ObjectQuery& Working = Objects(Site(), SheetProject);
    TQOMDB_Object* Node = Working.GetLocationNode(SheetProject, Hidden);
    ASSERT_TRUE(Node);
    Working.TreeViewUI_RemoveChildNode(Node);
    ASSERT_FALSE(Working.GetLocationNode(SheetProject, Hidden));
    ASSERT_EQ(Shown(Working).size(), 2) << "the result object stays";

    Run(Working);

    EXPECT_EQ(Block(Head("2")), QStringList{QStringLiteral("Übertragung erfolgreich.")});
    EXPECT_TRUE(Stored(Database()).isEmpty());
    EXPECT_EQ(Stored(Archive()), (QStringList{"TK5418/1", "TK5418/2"}));
    EXPECT_TRUE(Shown(Objects(Site(), SheetProject)).isEmpty());
}

// A working project that may not delete its objects refuses the move before anything reaches the archive: the
// borehole stays in the working database only, and the run ends with the refusal in its protocol.
TEST_F(MapSheetMoveTest, AMoveTheWorkingProjectMayNotDeleteLeavesTheArchiveAlone) {
    Write(Database(), SheetProject, {"1", "1"});
    TQClass_ProjectParams* Params = Database().ProjectList()->FindProjectParams(SheetProject);
    ASSERT_NE(Params, nullptr);
    Params->SetPVWord32(4, Params->PrjOptions() | PrjOpt_NoObjectDelete);

    Run(Objects(Site(), SheetProject));

    EXPECT_EQ(Stored(Database()), QStringList{"TK5418/1"});
    EXPECT_TRUE(Stored(Archive()).isEmpty());
    EXPECT_TRUE(std::any_of(Protocol.begin(), Protocol.end(),
                            [](const QString& ALine) { return ALine.contains(GetText(2618)); }))
        << Protocol.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(Protocol.contains(QStringLiteral("Übertragung erfolgreich.")));
}

// The update by DVIDNR: the one twin gets the working copy's general data; no twin, two twins and an empty number
// are reported and change nothing. The window stays open for another run.
TEST_F(MapSheetMoveTest, TheUpdateWritesOverTheOneTwinAndReportsTheOthers) {
    ProtocolCaption = 9114;
    const int Twin = Write(Archive(), SheetProject, {"1", "100"});
    Write(Archive(), SheetProject, {"2", "200"});
    Write(Archive(), NextSheetProject, {"2", "201"});
    for (const TTarvBore& Bore :
         {TTarvBore{"1", "555", 50, 35, 8, 51}, TTarvBore{"2", "556"}, TTarvBore{"3", "557"}, TTarvBore{"", "558"}})
        Write(Database(), NoSheetProject, Bore);
    OnWindow = [](TQuarvoMethodForm& AForm) {
        auto& Form = dynamic_cast<TMeth_TARV_ImportExtData&>(AForm);
        EXPECT_EQ(Form.windowTitle(), GetText(9114));
        Form.DBListView->SelectItemByCaption(QStringLiteral("Archive"));
        Form.DBListViewClick();
        Form.ButtonOK->click();
        EXPECT_FALSE(Form.isHidden() && Form.result() == int(mrOk)) << "the window stays open";
        return int(mrCancel);
    };
    StartOn(Objects(Site(), NoSheetProject), TMethodIdent::CWT_TARV_ImportExtData);
    ASSERT_EQ(WindowsShown, 1);

    EXPECT_EQ(Protocol.value(1), QStringLiteral("Ausgewählte Archivdatenbank: Archive"));
    EXPECT_EQ(Block(Head("1")), QStringList{QStringLiteral("Übernahme erfolgreich.")});
    EXPECT_EQ(Block(Head("2")),
              (QStringList{QStringLiteral("Es wurden 2 Bohrungen mit der angegebenen DVIDNR gefunden!"),
                           QStringLiteral("Die Aktualisierung wird daher nicht durchgeführt!")}));
    EXPECT_EQ(Block(Head("3")),
              QStringList{QStringLiteral("Die Bohrung mit der angegebenen DVIDNR konnte nicht gefunden werden!")});
    EXPECT_EQ(Block(QStringLiteral("DVIDNR:   (B)")), QStringList{QStringLiteral("Die DVIDNR ist leer!")});
    EXPECT_EQ(RowsIn(Archive(), QStringLiteral("LOC_TARVSTM"),
                     QStringLiteral("LOCID = ? AND PRJ_ID = ? AND ARNUM = 555"), {Twin, SheetProject}),
              1)
        << "the twin has the working copy's general data, in its own project";
    EXPECT_EQ(RowsIn(Archive(), QStringLiteral("LOC_TARVSTM"), QStringLiteral("ARNUM IN (200, 201, 556)")), 2);
    EXPECT_EQ(Stored(Database()).size(), 4) << "the working copies stay";
}

} // namespace

namespace {

// The tables the update replaces by network: with NetworkTARV on the TARV tables of boreholes found in LOC_TARVSTM;
// with it off (the command comes from NetworkWEKRLP) the NIFA tables of those found in LOC_NIFASTM. Both types have
// all six tables.
struct TTablesCase {
    const char* Name;
    bool TARV;
    const char* Type;
    const char* Key;
    const char* Own;
    const char* Other;
};

class MapSheetUpdateTablesTest : public MapSheetMoveTest, public ::testing::WithParamInterface<TTablesCase> {
protected:
    static QStringList Tables(const char* ANetwork) {
        const QString Network = QLatin1String(ANetwork);
        return {Network + QStringLiteral("ST"), Network + QStringLiteral("SD"), Network + QStringLiteral("VHW")};
    }
    // The notes of the tables given, "table:note,note".
    static QStringList Notes(TQClass_Database& ADatabase, const QString& AProject, int AObject,
                             const QStringList& ATables) {
        auto Object = TQClass_QuarvoObject::Database_Create(&ADatabase);
        CreateRoot<TQClass_DBData_Object>()->OBJECT_LoadData(ADatabase, *Object, AProject, AObject);
        QStringList Result;
        for (const QString& Table : ATables) {
            QStringList Values;
            if (const TQClass_Table* Found = Object->TABLES_FindTable(Table))
                for (int i = 0; i < Found->RecordCount(); ++i)
                    Values << Found->GetRecord(i)->GetValue(Found->FindFieldIndex(QStringLiteral("NOTE")));
            Result << Table + QLatin1Char(':') + Values.join(QLatin1Char(','));
        }
        return Result;
    }
    // Records with the notes AMark + table name in the tables: two in the layer table, one in each other.
    static void Fill(TQClass_QuarvoObject& AObject, const QStringList& ATables, const QString& AMark) {
        for (const QString& Table : ATables) {
            TQClass_Table* Found = AObject.TABLES_TableNeeded(Table);
            ASSERT_TRUE(Found) << Table.toStdString();
            for (int i = 0; i < (Table.endsWith(QLatin1String("SD")) ? 2 : 1); ++i) {
                TQClass_Record* Record = Found->AppendObjectRecord();
                Record->SetValue(Found->FindFieldIndex(QStringLiteral("NOTE")),
                                 AMark + Table + (i ? QStringLiteral("b") : QString()));
                if (Table.endsWith(QLatin1String("SD")))
                    Record->SetValue(Found->FindFieldIndex(QStringLiteral("DEPTH")), QString::number(i + 1));
            }
        }
    }
};

} // namespace

// The one twin takes the working copy's general data and the tables of the network's switch that the working copy
// has records in; its own table without working records and the other network's tables stay as they were; the
// archive's open query shows the twin's new name.
TEST_P(MapSheetUpdateTablesTest, TheSwitchChoosesTheKeyTableAndTheTablesReplaced) {
    const TTablesCase& Case = GetParam();
    const QString Type = QLatin1String(Case.Type);
    TQClass_QuarvoConfigSpecialFunctions& Special = *QuarvoConfig->GetConfigSpecialFunctions();
    Special.NetworkTARV = Switches->NetworkTARV = Case.TARV;
    Special.NetworkWEKRLP = Switches->NetworkWEKRLP = !Case.TARV;
    QuarvoMethodHandler->UnRegisterMethodClasses();
    QuarvoMethodHandler->RegisterMethodClasses(Switches.get());
    for (TQClass_Database* Db : {&Database(), &Archive()}) {
        Db->OBJECTTYPE_Register(Type, nullptr, {});
        Db->OBJECTTYPE_CheckObjectTypeLOCTables(Type);
    }
    const QStringList Own = Tables(Case.Own), Other = Tables(Case.Other);
    const QStringList All = Own + Other;
    const int Twin = Write(Archive(), SheetProject, {"1", "100"}, Type, [&](TQClass_QuarvoObject& AObject) {
        AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("archived"), true);
        Fill(AObject, All, QStringLiteral("old "));
    });
    const int Working = Write(Database(), NoSheetProject, {"1", "555"}, Type, [&](TQClass_QuarvoObject& AObject) {
        // no records in the network's third table
        Fill(AObject, QStringList{Own[0], Own[1]} + Other, QStringLiteral("new "));
    });
    TQOMDB_ObjectQuery& Archived = Objects(ArchiveNode(), SheetProject);
    ASSERT_TRUE(Archived.GetLocationNode(SheetProject, Twin));
    EXPECT_EQ(Archived.GetLocationNode(SheetProject, Twin)->UserClassName(), QStringLiteral("archived"));

    ProtocolCaption = 9114;
    OnWindow = [](TQuarvoMethodForm& AForm) {
        auto& Form = dynamic_cast<TMeth_TARV_ImportExtData&>(AForm);
        Form.DBListView->SelectItemByCaption(QStringLiteral("Archive"));
        Form.DBListViewClick();
        Form.ButtonOK->click();
        return int(mrCancel);
    };
    StartOn(Objects(Site(), NoSheetProject), TMethodIdent::CWT_TARV_ImportExtData);
    ASSERT_EQ(WindowsShown, 1);

    EXPECT_EQ(Block(Head("1")), QStringList{QStringLiteral("Übernahme erfolgreich.")});
    EXPECT_EQ(RowsIn(Archive(), QLatin1String(Case.Key), QStringLiteral("LOCID = ? AND ARNUM = 555"), {Twin}), 1)
        << "the general data are taken";
    const QStringList Expected{
        Own[0] + QStringLiteral(":new ") + Own[0],
        Own[1] + QStringLiteral(":new ") + Own[1] + QStringLiteral(",new ") + Own[1] + QLatin1Char('b'),
        Own[2] + QStringLiteral(":old ") + Own[2],
        Other[0] + QStringLiteral(":old ") + Other[0],
        Other[1] + QStringLiteral(":old ") + Other[1] + QStringLiteral(",old ") + Other[1] + QLatin1Char('b'),
        Other[2] + QStringLiteral(":old ") + Other[2]};
    EXPECT_EQ(Notes(Archive(), SheetProject, Twin, All), Expected);
    EXPECT_EQ(Notes(Database(), NoSheetProject, Working, {Own[2]}), QStringList{Own[2] + QLatin1Char(':')});
    ASSERT_TRUE(Archived.GetLocationNode(SheetProject, Twin));
    EXPECT_EQ(Archived.GetLocationNode(SheetProject, Twin)->UserClassName(), QStringLiteral("B1"))
        << "the node shows the saved name";
}

INSTANTIATE_TEST_SUITE_P(Networks, MapSheetUpdateTablesTest,
                         ::testing::Values(TTablesCase{"TARV", true, "ABDBTARV", "LOC_TARVSTM", "TARV", "NIFA"},
                                           TTablesCase{"WEKRLP", false, "ABDBNIFA", "LOC_NIFASTM", "NIFA", "TARV"}),
                         [](const ::testing::TestParamInfo<TTablesCase>& AInfo) {
                             return std::string(AInfo.param.Name);
                         });

// The object-query node offers the update once when either network is on, the move with NetworkTARV alone; the
// update comes before the move.
TEST_F(MapSheetMoveTest, TheQueryNodeOffersTheUpdateOnceForEitherNetwork) {
    const struct {
        bool TARV, WEKRLP;
        std::vector<TMethodIdent> Offered;
    } Cases[] = {
        {true, false, {TMethodIdent::CWT_TARV_ImportExtData, TMethodIdent::CWT_TARV_MoveToArchiv}},
        {false, true, {TMethodIdent::CWT_TARV_ImportExtData}},
        {true, true, {TMethodIdent::CWT_TARV_ImportExtData, TMethodIdent::CWT_TARV_MoveToArchiv}},
        {false, false, {}},
    };
    TQOMDB_ObjectQuery& Query = Objects(Site(), SheetProject);
    // the user's rights list both commands
    for (const char* Number : {"15", "16"}) {
        auto* Right = Database().UserRights()->AddClassToCollection<TQClass_UserRight>();
        Right->SetTyp(9);
        Right->SetVal(QLatin1String(Number));
    }
    TQClass_QuarvoConfigSpecialFunctions& Special = *QuarvoConfig->GetConfigSpecialFunctions();
    for (const auto& Case : Cases) {
        SCOPED_TRACE(testing::Message() << "TARV " << Case.TARV << ", WEKRLP " << Case.WEKRLP);
        Special.NetworkTARV = Case.TARV;
        Special.NetworkWEKRLP = Case.WEKRLP;
        Query.GetMethodList();
        std::vector<TMethodIdent> Offered;
        for (int i = 0; i < Query.MethodList()->Methods.Count(); ++i) {
            const TMethodIdent Ident = static_cast<const TQ3_Method*>(Query.MethodList()->Methods.At(i))->MethodIdent;
            if (Ident == TMethodIdent::CWT_TARV_ImportExtData || Ident == TMethodIdent::CWT_TARV_MoveToArchiv)
                Offered.push_back(Ident);
        }
        EXPECT_EQ(Offered, Case.Offered);
    }
}
