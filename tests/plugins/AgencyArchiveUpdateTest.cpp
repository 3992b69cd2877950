// The archive update by agency mode through the real main window: the working database "Site" and the archive
// "Archive" (two SQLite files) hold SEP3 boreholes of the small archive type (general data with SHORTNAME, version
// titles S3SCHTIT and layers S3SCHDAT); the command starts on the all-objects query of Site's project.
#include "plugins/customer/Meth_KUBSA_ImportExtData.h"

#include "plugins/ArchiveTestSupport.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQuarvoStream.h"
#include "database/object/MeasurementTestSupport.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

using namespace quarvo;
using namespace quarvo::test;

namespace {

const QString SepType = QStringLiteral("ABDBSEP3");
// the agency borehole of mode midKUBSA: general data KEVTITBA with T_ID, layer tables KEVSCHGE, KEVSCHS3, KEVGRWS3
const QString KevType = QStringLiteral("KEVBOHR");
// the borehole of mode midWESK: general data PUS2STAM with GA_IDENT, layer tables PUS2SVST, PUS2SVDA
const QString WeskType = QStringLiteral("PUS2BOHR");
const QString ArchiveProject = QStringLiteral("ARC001");

// A borehole: long name, SHORTNAME, ANAME, and its layer versions as "name:depth,depth" (version numbers 0, 1, ...).
struct TBore {
    const char* Name;
    const char* Short;
    const char* AName = "";
    std::vector<const char*> Versions = {};
};

// A borehole of mode midWESK: long name, GA_IDENT, the value of its coordinates and heights, ANAME, the depths of its
// PUS2SVST layers, its filters by name (numbered 1, 2, ... in their INVIDs, each with a pipe of the same INVID) and
// the groundwater level of its one PUS2GRDW record (none when empty).
struct TWesk {
    const char* Name;
    int ID = 42;
    double Value = 0;
    const char* AName = "";
    QStringList Layers = {};
    std::vector<const char*> Filters = {};
    const char* Water = "";
};

QString ObjectPart(const QString& AProject, int AObject) {
    return AProject + QStringLiteral("%1").arg(AObject, 4, 10, QLatin1Char('0'));
}
// The inventory id of the object itself (its general data are of the investigation type BRG).
QString LocationINVID(const QString& AProject, int AObject) {
    return ObjectPart(AProject, AObject) + QStringLiteral("BRG000");
}

class AgencyArchiveUpdateTest : public ArchiveTest {
protected:
    static void SetUpTestSuite() { MakeOverlayLibrary(QStringLiteral("kubsaarchive")); }
    void SetUp() override {
        ArchiveTest::SetUp();
        MakeDatabase(0);
        MakeArchive({ArchiveProject});
        OpenWindow();
        SetMode(TModeImport::midMIRT);
        for (TQOMDB_Database* Node : {&Site(), &ArchiveNode()}) {
            Node->TreeViewUI_ExpandNode(false);
            for (const QString& Type : {SepType, KevType, WeskType}) {
                Node->FDatabase->OBJECTTYPE_Register(Type, nullptr, {});
                Node->FDatabase->OBJECTTYPE_CheckObjectTypeLOCTables(Type);
            }
        }
        QuarvoUIBridge().UIOnShowProtokoll = [this](const TStringList& ALines, const QString&, const QString&) {
            Protocol.clear();
            for (int i = 0; i < ALines.Count(); ++i) Protocol << ALines.Strings(i);
        };
    }
    void TearDown() override {
        QuarvoUIBridge().UIOnShowProtokoll = nullptr;
        TQClass_QuarvoConfigSpecialFunctions& Special = *QuarvoConfig->GetConfigSpecialFunctions();
        Special.NetworkDOLK = Special.NetworkMIRT = Special.NetworkWESKB = false;
        ArchiveTest::TearDown();
    }
    void SetMode(TModeImport AMode) {
        TQClass_QuarvoConfigSpecialFunctions& Special = *QuarvoConfig->GetConfigSpecialFunctions();
        Special.NetworkDOLK = AMode == TModeImport::midKUBSA;
        Special.NetworkMIRT = AMode == TModeImport::midMIRT;
        Special.NetworkWESKB = AMode == TModeImport::midWESK;
        QuarvoMethodHandler->UnRegisterMethodClasses();
        QuarvoMethodHandler->RegisterMethodClasses(&Special);
    }
    // The name the archive's all-objects query node, expanded, shows for the object.
    QString ArchiveNodeName(int AObject) const {
        ArchiveNode().TreeViewUI_ExpandNode(false);
        TQOMDB_Object* Node = ObjectQueryNode(ObjectsNode(ProjectNode(ArchiveNode(), ArchiveProject)), QString())
                                  .GetLocationNode(ArchiveProject, AObject);
        return Node ? Node->UserClassName() : QStringLiteral("<no node>");
    }

    int Write(TQClass_Database& ADatabase, const QString& AProject, const TBore& ABore) {
        return WriteNewObject(
            ADatabase, AProject, SepType,
            [&](TQClass_QuarvoObject& AObject) {
                AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QLatin1String(ABore.Name), true);
                AObject.GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QLatin1String(ABore.Short), true);
                AObject.GENDATA_SetFieldContent(QStringLiteral("ANAME"), QLatin1String(ABore.AName), true);
                int Number = 0;
                for (const char* Version : ABore.Versions) {
                    const QString Name = QString::fromLatin1(Version).section(QLatin1Char(':'), 0, 0);
                    TQClass_Table* Titles = AObject.TABLES_TableNeeded(QStringLiteral("S3SCHTIT"));
                    TQClass_Record* Title = Titles->AppendObjectRecord();
                    Title->SetValueInt(QStringLiteral("INTV"), Number);
                    Title->SetValue(QStringLiteral("INTGRUPPE"), Name);
                    TQClass_Table* Layers = AObject.TABLES_TableNeeded(QStringLiteral("S3SCHDAT"));
                    for (const QString& Depth : QString::fromLatin1(Version)
                                                    .section(QLatin1Char(':'), 1)
                                                    .split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                        TQClass_Record* Layer = Layers->AppendObjectRecord();
                        Layer->SetValueInt(QStringLiteral("INTV"), Number);
                        Layer->SetValue(QStringLiteral("DEPTHTO"), Depth);
                        Layer->SetValue(QStringLiteral("INTGRUPPE"), Name);
                    }
                    ++Number;
                }
            },
            {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    }
    // An agency borehole with its T_ID, ANAME and the depths of its KEVSCHGE layers.
    int WriteKev(TQClass_Database& ADatabase, const QString& AProject, const char* AName, int AID, const char* AAName,
                 const QStringList& ALayers) {
        return WriteNewObject(ADatabase, AProject, KevType,
                              [&](TQClass_QuarvoObject& AObject) {
                                  AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QLatin1String(AName),
                                                                  true);
                                  AObject.GENDATA_SetFieldContent(QStringLiteral("T_ID"), QString::number(AID), true);
                                  AObject.GENDATA_SetFieldContent(QStringLiteral("ANAME"), QLatin1String(AAName), true);
                                  TQClass_Table* Layers = AObject.TABLES_TableNeeded(QStringLiteral("KEVSCHGE"));
                                  for (const QString& Depth : ALayers)
                                      Layers->AppendObjectRecord()->SetValue(QStringLiteral("DEPTH"), Depth);
                              },
                              {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    }
    // "ANAME|layer depths" of the stored agency borehole.
    QString StoredKev(int AObject) const {
        auto Reader = CreateRoot<TQClass_DBData_Object>();
        auto Object = TQClass_QuarvoObject::Database_Create(&Archive());
        Reader->OBJECT_LoadData(Archive(), *Object, ArchiveProject, AObject);
        QStringList Depths;
        if (const TQClass_Table* Layers = Object->TABLES_FindTable(QStringLiteral("KEVSCHGE")))
            for (int l = 0; l < Layers->RecordCount(); ++l)
                Depths << QString::number(
                    Layers->GetRecord(l)->GetValue(Layers->FindFieldIndex(QStringLiteral("DEPTH"))).toDouble());
        return Object->GENDATA_GetFieldContent(QStringLiteral("ANAME")) + QLatin1Char('|') +
               Depths.join(QLatin1Char(','));
    }
    // The stored versions "number name" and layers "number name depth", and the layer record ids.
    QStringList Stored(int AObject, QList<int>* ALayerIDs = nullptr) const {
        TQDOBASDatabase& Db = Archive().Connection();
        QStringList Result;
        for (const char* Table : {"LOC_S3SCHTIT", "LOC_S3SCHDAT"}) {
            const bool Layers = QLatin1String(Table) == QLatin1String("LOC_S3SCHDAT");
            QSqlQuery Query(Db.QDO_SqlDatabase());
            Query.prepare(QStringLiteral("SELECT INTV, INTGRUPPE, %1, RECID FROM %2 WHERE LOCID = ? ORDER BY RECID")
                              .arg(Layers ? QStringLiteral("DEPTHTO") : QStringLiteral("''"),
                                   Db.QDO_GetPrefixTabName(QLatin1String(Table))));
            Query.addBindValue(AObject);
            EXPECT_TRUE(Query.exec()) << Query.lastError().text().toStdString();
            while (Query.next()) {
                QString Line = Query.value(0).toString() + QLatin1Char(' ') + Query.value(1).toString().trimmed();
                if (Layers) Line += QLatin1Char(' ') + QString::number(Query.value(2).toDouble());
                Result << Line;
                if (Layers && ALayerIDs) *ALayerIDs << Query.value(3).toInt();
            }
        }
        return Result;
    }
    int WriteWesk(TQClass_Database& ADatabase, const QString& AProject, const TWesk& ABore) {
        return WriteNewObject(
            ADatabase, AProject, WeskType,
            [&](TQClass_QuarvoObject& AObject) {
                AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QLatin1String(ABore.Name), true);
                AObject.GENDATA_SetFieldContent(QStringLiteral("GA_IDENT"), QString::number(ABore.ID), true);
                for (const char* Field : {"XCOORD", "YCOORD", "ZCOORDB", "ZCOORDE"})
                    AObject.GENDATA_SetFieldContentReal(QLatin1String(Field), ABore.Value, true);
                AObject.GENDATA_SetFieldContent(QStringLiteral("ANAME"), QLatin1String(ABore.AName), true);
                TQClass_Table* Layers = AObject.TABLES_TableNeeded(QStringLiteral("PUS2SVST"));
                for (const QString& Depth : ABore.Layers)
                    Layers->AppendObjectRecord()->SetValue(QStringLiteral("DEPTH"), Depth);
                int Number = 0;
                for (const char* Name : ABore.Filters) {
                    const QString Id = AObject.INVID_GetLocationINVID().left(10) +
                                       QStringLiteral("FIL%1").arg(++Number, 3, 10, QLatin1Char('0'));
                    TQClass_Record* Filter =
                        AObject.TABLES_TableNeeded(QStringLiteral("PUS2FILT"))->AppendObjectRecord();
                    Filter->SetValue(QStringLiteral("INVID"), Id);
                    Filter->SetValue(QStringLiteral("INVNAME"), QLatin1String(Name));
                    TQClass_Record* Pipe = AObject.TABLES_TableNeeded(QStringLiteral("PUS2ROHR"))->AppendObjectRecord();
                    Pipe->SetValue(QStringLiteral("INVID"), Id);
                    Pipe->SetValueInt(QStringLiteral("ELBEG"), Number);
                }
                if (*ABore.Water)
                    AObject.TABLES_TableNeeded(QStringLiteral("PUS2GRDW"))
                        ->AppendObjectRecord()
                        ->SetValue(QStringLiteral("GW"), QLatin1String(ABore.Water));
            },
            {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    }
    // The stored midWESK borehole: "LONGNAME ANAME XCOORD", "SVST depth", "FILT INVID name", "ROHR INVID",
    // "GRDW level".
    QStringList StoredWesk(int AObject) const {
        auto Object = TQClass_QuarvoObject::Database_Create(&Archive());
        CreateRoot<TQClass_DBData_Object>()->OBJECT_LoadData(Archive(), *Object, ArchiveProject, AObject);
        QStringList Result{Object->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")) + QLatin1Char(' ') +
                           Object->GENDATA_GetFieldContent(QStringLiteral("ANAME")) + QLatin1Char(' ') +
                           QString::number(Object->GENDATA_GetFieldContent(QStringLiteral("XCOORD")).toDouble())};
        const auto Rows = [&](const char* ATable, const char* AHead, std::initializer_list<const char*> AFields) {
            const TQClass_Table* Table = Object->TABLES_FindTable(QLatin1String(ATable));
            for (int i = 0; Table && i < Table->RecordCount(); ++i) {
                QString Line = QLatin1String(AHead);
                for (const char* Field : AFields) {
                    const QString Value = Table->GetRecord(i)->GetValue(Table->FindFieldIndex(QLatin1String(Field)));
                    bool Number = false;
                    const double AsNumber = Value.toDouble(&Number);
                    Line += QLatin1Char(' ') + (Number ? QString::number(AsNumber) : Value.trimmed());
                }
                Result << Line;
            }
        };
        Rows("PUS2SVST", "SVST", {"DEPTH"});
        Rows("PUS2FILT", "FILT", {"INVID", "INVNAME"});
        Rows("PUS2ROHR", "ROHR", {"INVID"});
        Rows("PUS2GRDW", "GRDW", {"GW"});
        return Result;
    }

    // Both databases with the measurement tables and the data type LAB of the investigation type BRG.
    void PrepareMeasurements() {
        Description = CreateRoot<TQClass_MeasurementDescription>();
        Description->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>()->SetDescriptor(
            QStringLiteral("BRG"));
        TQClass_MeasurementDataType* Lab = NewType(*Description->DataTypes(), "LAB", false);
        for (TQClass_Database* Db : {&Database(), &Archive()}) {
            for (const char* Table : {"INVTYPES", "INVTABS", "DATTYPES", "STFGRP", "MESSTRS", "DATRELAT"})
                Db->STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QLatin1String(Table),
                                               TDDLAction::tddl_CheckOrCreate, {}, QString());
            Db->STRUCTURE_CheckSystemTable(QStringLiteral("MES_"), QStringLiteral("MESREG"),
                                           TDDLAction::tddl_CheckOrCreate, {}, QString());
            TStringList InvTypes;
            InvTypes.Add(QStringLiteral("BRG"));
            ASSERT_TRUE(Db->MEASUREMENTS_ROOT_AddDataType(*Lab, {}, InvTypes, nullptr));
        }
    }
    static const TQClass_MeasurementDataType& Lab(TQClass_Database& ADatabase) {
        return *ADatabase.MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(QStringLiteral("LAB"));
    }
    // One LAB reading of the object itself.
    static void AddReading(TQClass_Database& ADatabase, const QString& AProject, int AObject, const char* AReading) {
        auto Table = NewTable(Lab(ADatabase));
        TQClass_Record& Record = AddRecord(*Table, LocationINVID(AProject, AObject), 0, QString(),
                                           QLatin1String(AReading), QStringLiteral("r"), QStringLiteral("BRG"));
        CreateRoot<TQClass_DBData_Measurements>()->MesRecordAction(ADatabase, Lab(ADatabase), Record,
                                                                   TExeCmdAction::tecmd_insert, {});
    }
    // The archive's LAB readings of the object.
    QStringList ArchiveReadings(int AObject) const {
        QStringList Result;
        for (const QString& Line : Loaded(Archive(), Lab(Archive())))
            if (Line.contains(LocationINVID(ArchiveProject, AObject))) Result << Line.section(QLatin1Char('|'), 3, 3);
        return Result;
    }

    // Both databases with the document tables.
    void PrepareDocuments() {
        for (TQClass_Database* Db : {&Database(), &Archive()})
            Db->DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
    }
    // A document of the object stored in the database.
    static void AddDocument(TQClass_Database& ADatabase, const QString& AProject, int AObject, const char* AName) {
        auto Item = CreateRoot<TQClass_DocumentItem>();
        Item->SetADC_NAME(QLatin1String(AName));
        Item->SetADC_TYPE(QStringLiteral("PDF"));
        Item->SetADC_DATETIME(EncodeDate(2026, 1, 5));
        Item->SetADCLink_PRJID(AProject);
        Item->SetADCLink_INVID(LocationINVID(AProject, AObject));
        Item->ADC_DATA = std::make_unique<TQuarvoStream>(QByteArray("bytes of ") + AName);
        Item->SetADC_SIZE(int(Item->ADC_DATA->Size()));
        ADatabase.DOCUMENTS_AddDocument(*Item, true);
    }
    // The archive's documents of the object, "name:content", sorted.
    QStringList ArchiveDocuments(int AObject) const {
        auto Set = CreateRoot<TQClass_DocumentsOfObject>();
        Set->PRJID = ArchiveProject;
        Set->INVID = LocationINVID(ArchiveProject, AObject);
        Archive().DOCUMENTS_ReadDocumentsOfObject(*Set);
        QStringList Documents;
        for (int i = 0; i < Set->GetDocumentItems()->Count(); ++i) {
            TQClass_DocumentItem& Item = *Set->GetDocumentItems()->Item(i);
            Archive().DOCUMENTS_ReadDocumentData(Item, true);
            Documents << Item.ADC_NAME() + QLatin1Char(':') + QString::fromLatin1(Item.ADC_DATA->Bytes());
        }
        Documents.sort();
        return Documents;
    }

    void Run(const std::function<void(TMeth_KUBSA_ImportExtData&)>& AInWindow) {
        OnWindow = [&](TQuarvoMethodForm& AForm) {
            auto& Form = dynamic_cast<TMeth_KUBSA_ImportExtData&>(AForm);
            EXPECT_FALSE(Form.ButtonOK->isEnabled());
            Form.DBListView->SelectItemByCaption(QStringLiteral("Archive"));
            Form.DBListViewClick();
            EXPECT_TRUE(Form.ButtonOK->isEnabled());
            AInWindow(Form);
            return int(mrCancel);
        };
        StartOn(AllObjects(), TMethodIdent::CWT_KUBSA_ImportExtData);
        ASSERT_EQ(WindowsShown, 1);
    }
    // The protocol block of the object's head line, underlines left out.
    QStringList Block(const QString& AHead) const {
        const qsizetype At = Protocol.indexOf(AHead);
        if (At < 0) return {QStringLiteral("<no block>")};
        QStringList Result;
        for (qsizetype i = At + 1; i < Protocol.size() && !Protocol[i].isEmpty(); ++i)
            if (!Protocol[i].startsWith(QLatin1Char('_'))) Result << Protocol[i];
        return Result;
    }

    QStringList Protocol;
    std::unique_ptr<TQClass_MeasurementDescription> Description;
};

} // namespace

// The switches in the order DOLK, MIRT, WESKB, a later one winning; the key of each mode; the window's setup.
TEST_F(AgencyArchiveUpdateTest, TheSwitchesSetTheModeItsKeyAndTheWindow) {
    auto Owned = CreateRoot<TQClass_QuarvoConfigSpecialFunctions>();
    TQClass_QuarvoConfigSpecialFunctions& Switches = *Owned;
    EXPECT_EQ(ImportModeOfSwitches(&Switches), TModeImport::midKUBSA);
    Switches.NetworkWESKB = true;
    Switches.NetworkDOLK = true;
    EXPECT_EQ(ImportModeOfSwitches(&Switches), TModeImport::midWESK);
    Switches.NetworkWESKB = false;
    Switches.NetworkMIRT = true;
    EXPECT_EQ(ImportModeOfSwitches(&Switches), TModeImport::midMIRT);

    const struct {
        TModeImport Mode;
        const char *Key, *Table;
        bool Text, Appends, AppendShown, DocumentsShown;
    } Cases[] = {
        {TModeImport::midKUBSA, "T_ID", "LOC_KEVTITBA", false, false, false, true},
        {TModeImport::midMIRT, "SHORTNAME", "LOC_S3STAMM", true, true, true, false},
        {TModeImport::midWESK, "GA_IDENT", "LOC_PUS2STAM", false, true, true, true},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Key);
        EXPECT_EQ(ImportModeKeyField(Case.Mode), QLatin1String(Case.Key));
        EXPECT_EQ(ImportModeKeyTable(Case.Mode), QLatin1String(Case.Table));
        EXPECT_EQ(ImportModeKeyIsText(Case.Mode), Case.Text);
        SetMode(Case.Mode);
        TMeth_KUBSA_ImportExtData Form;
        EXPECT_EQ(Form.Mode(), Case.Mode);
        EXPECT_TRUE(Form.RdB_ActionAutomatic->isChecked());
        EXPECT_EQ(Form.RdB_SVAppend->isChecked(), Case.Appends);
        EXPECT_EQ(Form.RdB_SVChange->isChecked(), !Case.Appends);
        EXPECT_EQ(!Form.RdB_SVAppend->isHidden(), Case.AppendShown);
        EXPECT_EQ(!Form.CBxADC->isHidden(), Case.DocumentsShown);
        EXPECT_EQ(Form.CBxADC->isEnabled(), Case.DocumentsShown);
        EXPECT_FALSE(Form.CBxMES->isChecked());
        EXPECT_FALSE(Form.CBxADC->isChecked());
    }
}

namespace {

// A run in mode midMIRT over one working borehole "W1" (SHORTNAME "K1", layers 3 and 5 in version ERST): the
// archived twin's versions, the window's choices, the answers to question 9224, and what the twin holds after.
struct TMirtCase {
    const char* Name;
    std::vector<const char*> Archived;
    bool Ask, Exchange;
    QList<int> Answers;
    int Questions;
    QStringList Expected;
};

class AgencyMirtTest : public AgencyArchiveUpdateTest, public ::testing::WithParamInterface<TMirtCase> {};

} // namespace

TEST_P(AgencyMirtTest, TheLayerDescriptionIsExchangedOrAppended) {
    const TMirtCase& Case = GetParam();
    Write(Database(), SiteProject, {"W1", "K1", "new", {"ERST:3,5"}});
    const int A1 = Write(Archive(), ArchiveProject, {"A1", "K1", "old", Case.Archived});
    Answers = Case.Answers;
    Run([&](TMeth_KUBSA_ImportExtData& AForm) {
        (Case.Ask ? AForm.RdB_ActionAsk : AForm.RdB_ActionAutomatic)->setChecked(true);
        (Case.Exchange ? AForm.RdB_SVChange : AForm.RdB_SVAppend)->setChecked(true);
        AForm.ButtonOK->click();
    });
    EXPECT_EQ(Block(QStringLiteral("SHORTNAME: K1  (W1)")), QStringList({GetText(9222)}));
    EXPECT_EQ(Messages.size(), Case.Questions) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Case.Questions == 0 || Messages.value(0).contains(QStringLiteral("Die Bohrung A1 (K1) hat bereits")))
        << Messages.value(0).toStdString();
    QList<int> LayerIDs;
    EXPECT_EQ(Stored(A1, &LayerIDs), Case.Expected);
    // every layer record has an id of its own
    EXPECT_EQ(QSet<int>(LayerIDs.begin(), LayerIDs.end()).size(), LayerIDs.size());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, AgencyMirtTest,
    ::testing::Values(
        TMirtCase{"AskYesReplacesAllVersions",
                  {"ERST:8", "SV02:9"},
                  true,
                  false,
                  {int(mrYes)},
                  1,
                  {"0 ERST", "0 ERST 3", "0 ERST 5"}},
        TMirtCase{"AskNoAppendsTheNextVersion",
                  {"ERST:8", "SV02:9"},
                  true,
                  false,
                  {int(mrNo)},
                  1,
                  {"0 ERST", "1 SV02", "2 SV03", "0 ERST 8", "1 SV02 9", "2 SV03 3", "2 SV03 5"}},
        TMirtCase{"AutomaticAppendWithoutTitlesIsERST", {}, false, false, {}, 0, {"0 ERST", "0 ERST 3", "0 ERST 5"}},
        TMirtCase{"AskWithoutArchivedLayersFollowsTheSecondChoice",
                  {},
                  true,
                  true,
                  {},
                  0,
                  {"0 ERST", "0 ERST 3", "0 ERST 5"}},
        TMirtCase{"AutomaticExchange", {"ERST:8"}, false, true, {}, 0, {"0 ERST", "0 ERST 3", "0 ERST 5"}}),
    [](const ::testing::TestParamInfo<TMirtCase>& AInfo) { return std::string(AInfo.param.Name); });

// Refusals are protocol lines and the run goes on: an empty key, a key without twin, a key found twice (both twins
// left alone); appending from a working borehole without title records ends the run with the list-index error.
TEST_F(AgencyArchiveUpdateTest, RefusalsAreReportedAndAppendingWithoutTitlesEndsTheRun) {
    Write(Database(), SiteProject, {"W1", ""});
    Write(Database(), SiteProject, {"W2", "K2"});
    Write(Database(), SiteProject, {"W3", "it's", "new", {"ERST:1"}});
    Write(Database(), SiteProject, {"W4", "K4", "new"});
    Write(Database(), SiteProject, {"W5", "K5", "new", {"ERST:1"}});
    const int A3 = Write(Archive(), ArchiveProject, {"A3", "it's", "old", {"ERST:7"}});
    const int A3b = Write(Archive(), ArchiveProject, {"A3b", "it's", "old", {"ERST:7"}});
    Write(Archive(), ArchiveProject, {"A4", "K4", "old", {"ERST:7"}});
    Write(Archive(), ArchiveProject, {"A5", "K5", "old", {"ERST:7"}});
    Run([&](TMeth_KUBSA_ImportExtData& AForm) { AForm.ButtonOK->click(); });
    EXPECT_EQ(Block(QStringLiteral("SHORTNAME:   (W1)")), QStringList({"Das Feld SHORTNAME ist leer!"}));
    EXPECT_EQ(Block(QStringLiteral("SHORTNAME: K2  (W2)")),
              QStringList({"Die Bohrung mit der angegebenen ID K2 konnte nicht gefunden werden!"}));
    EXPECT_EQ(Block(QStringLiteral("SHORTNAME: it's  (W3)")),
              QStringList({"Es wurden 2 Objekte mit der angegebenen ID it's gefunden!", GetText(9228)}));
    EXPECT_EQ(Stored(A3), QStringList({"0 ERST", "0 ERST 7"}));
    EXPECT_EQ(Stored(A3b), QStringList({"0 ERST", "0 ERST 7"}));
    const QString Text = Protocol.join(QLatin1Char('\n'));
    EXPECT_TRUE(Text.contains(ListIndexError(0).Message)) << Text.toStdString();
    EXPECT_FALSE(Text.contains(QStringLiteral("(W5)"))) << "the run ends at the error";
}

// Mode midKUBSA, asking on: the general data are always taken (the archive's open query shows the new name); an
// archived borehole without KEVSCHGE records gets the layers without a question, one with records asks 9223 and Yes
// exchanges, No keeps them.
TEST_F(AgencyArchiveUpdateTest, KubsaExchangesWithoutAskingOnlyWhenTheArchivedLayersAreEmpty) {
    SetMode(TModeImport::midKUBSA);
    // T_ID, the archived twin's layers, what it holds after; the questions are answered Yes, then No
    const struct {
        int ID;
        QStringList Archived;
        const char* Expected;
    } Cases[] = {{17, {}, "new|3,5"}, {18, {"8"}, "new|3,5"}, {19, {"8"}, "new|8"}};
    std::vector<int> Twins;
    for (const auto& Case : Cases) {
        WriteKev(Database(), SiteProject, "W", Case.ID, "new", {"3", "5"});
        Twins.push_back(WriteKev(Archive(), ArchiveProject, "A", Case.ID, "old", Case.Archived));
    }
    // the archive's query shows the twins before the run
    for (const int Twin : Twins) EXPECT_EQ(ArchiveNodeName(Twin), QStringLiteral("A"));
    Answers = {int(mrYes), int(mrNo)};
    Run([&](TMeth_KUBSA_ImportExtData& AForm) {
        AForm.RdB_ActionAsk->setChecked(true);
        AForm.ButtonOK->click();
    });
    ASSERT_EQ(Messages.size(), 2) << Messages.join(QLatin1Char('\n')).toStdString();
    // the general data, the long name with them, are taken before the question
    EXPECT_TRUE(Messages[0].contains(QStringLiteral("Die Bohrung W (18) hat bereits"))) << Messages[0].toStdString();
    for (size_t i = 0; i < Twins.size(); ++i) {
        SCOPED_TRACE(Cases[i].ID);
        EXPECT_EQ(Block(QStringLiteral("T_ID: %1  (W)").arg(Cases[i].ID)), QStringList({GetText(9222)}));
        EXPECT_EQ(StoredKev(Twins[i]), QLatin1String(Cases[i].Expected));
        EXPECT_EQ(ArchiveNodeName(Twins[i]), QStringLiteral("W")) << "the node shows the saved name";
    }
}

// Mode midWESK takes the coordinates, heights and long name alone of the general data, and the layer tables.
TEST_F(AgencyArchiveUpdateTest, WeskChangesOnlyTheFiveFieldsAndTheNamedTables) {
    SetMode(TModeImport::midWESK);
    const auto WriteWesk = [&](TQClass_Database& ADatabase, const QString& AProject, const char* AName, double AValue,
                               const char* AAName, const QStringList& ALayers) {
        return WriteNewObject(
            ADatabase, AProject, WeskType,
            [&](TQClass_QuarvoObject& AObject) {
                AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QLatin1String(AName), true);
                AObject.GENDATA_SetFieldContent(QStringLiteral("GA_IDENT"), QStringLiteral("42"), true);
                for (const char* Field : {"XCOORD", "YCOORD", "ZCOORDB", "ZCOORDE"})
                    AObject.GENDATA_SetFieldContentReal(QLatin1String(Field), AValue, true);
                AObject.GENDATA_SetFieldContent(QStringLiteral("ANAME"), QLatin1String(AAName), true);
                TQClass_Table* Layers = AObject.TABLES_TableNeeded(QStringLiteral("PUS2SVST"));
                for (const QString& Depth : ALayers)
                    Layers->AppendObjectRecord()->SetValue(QStringLiteral("DEPTH"), Depth);
            },
            {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    };
    WriteWesk(Database(), SiteProject, "W1", 7, "new", {"3", "5"});
    const int A1 = WriteWesk(Archive(), ArchiveProject, "A1", 1, "old", {"8"});
    Run([&](TMeth_KUBSA_ImportExtData& AForm) { AForm.ButtonOK->click(); });
    EXPECT_EQ(Block(QStringLiteral("GA_IDENT: 42  (W1)")), QStringList({GetText(9222)}));
    auto Object = TQClass_QuarvoObject::Database_Create(&Archive());
    CreateRoot<TQClass_DBData_Object>()->OBJECT_LoadData(Archive(), *Object, ArchiveProject, A1);
    QStringList General{Object->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")),
                        Object->GENDATA_GetFieldContent(QStringLiteral("ANAME"))};
    for (const char* Field : {"XCOORD", "YCOORD", "ZCOORDB", "ZCOORDE", "GA_IDENT"})
        General << QString::number(Object->GENDATA_GetFieldContent(QLatin1String(Field)).toDouble());
    EXPECT_EQ(General.join(QLatin1Char(' ')), QStringLiteral("W1 old 7 7 7 7 42"));
    QStringList Depths;
    const TQClass_Table* Layers = Object->TABLES_FindTable(QStringLiteral("PUS2SVST"));
    for (int l = 0; Layers && l < Layers->RecordCount(); ++l)
        Depths << QString::number(
            Layers->GetRecord(l)->GetValue(Layers->FindFieldIndex(QStringLiteral("DEPTH"))).toDouble());
    EXPECT_EQ(Depths, QStringList({"3", "5"}));
}

// Mode midWESK with the well design: the working copy's filters and pipes arrive under the archived object's own
// project id and number, with its groundwater records; an archived well with a filter that the working copy lacks
// is not saved at all, and neither measurement values nor documents follow for it.
TEST_F(AgencyArchiveUpdateTest, WeskTakesTheWellDesignUnderItsOwnIdsUnlessAFilterIsMissing) {
    SetMode(TModeImport::midWESK);
    PrepareMeasurements();
    PrepareDocuments();
    const int W1 = WriteWesk(Database(), SiteProject, {"W1", 42, 7, "new", {"3"}, {"F1", "F2"}, "3.5"});
    const int W2 = WriteWesk(Database(), SiteProject, {"W2", 43, 7, "new", {"3"}, {"F1"}, "3.5"});
    const int A1 = WriteWesk(Archive(), ArchiveProject, {"A1", 42, 1, "old", {"8"}, {"F1"}, "9"});
    const int A2 = WriteWesk(Archive(), ArchiveProject, {"A2", 43, 1, "old", {"8"}, {"F1", "F2"}, "9"});
    for (const int Working : {W1, W2}) {
        AddReading(Database(), SiteProject, Working, "12.5");
        AddDocument(Database(), SiteProject, Working, "Log");
    }
    const QString Own = ObjectPart(ArchiveProject, A2);
    const QStringList Kept{"A2 old 1",
                           "SVST 8",
                           "FILT " + Own + "FIL001 F1",
                           "FILT " + Own + "FIL002 F2",
                           "ROHR " + Own + "FIL001",
                           "ROHR " + Own + "FIL002",
                           "GRDW 9"};
    ASSERT_EQ(StoredWesk(A2), Kept);

    Run([&](TMeth_KUBSA_ImportExtData& AForm) {
        AForm.CBxMES->setChecked(true);
        AForm.CBxADC->setChecked(true);
        AForm.ButtonOK->click();
    });

    EXPECT_EQ(Block(QStringLiteral("GA_IDENT: 42  (W1)")), QStringList({GetText(9222)}));
    EXPECT_EQ(Block(QStringLiteral("GA_IDENT: 43  (W2)")),
              QStringList({GetText(9312) + QLatin1Char(' ') + GetText(9313)}));
    const QString Twin = ObjectPart(ArchiveProject, A1);
    EXPECT_EQ(StoredWesk(A1),
              QStringList({"W1 old 7", "SVST 3", "FILT " + Twin + "FIL001 F1", "FILT " + Twin + "FIL002 F2",
                           "ROHR " + Twin + "FIL001", "ROHR " + Twin + "FIL002", "GRDW 3.5"}));
    EXPECT_EQ(ArchiveReadings(A1), QStringList({"12.50"}));
    EXPECT_EQ(ArchiveDocuments(A1), QStringList({"Log:bytes of Log"}));
    EXPECT_EQ(StoredWesk(A2), Kept) << "the archived object is discarded unsaved";
    EXPECT_EQ(ArchiveReadings(A2), QStringList());
    EXPECT_EQ(ArchiveDocuments(A2), QStringList());
}

// Documents follow the box alone and carry no option bits: every run with it adds the working copy's documents
// anew, beside those an earlier run brought; a working copy without documents brings none and is still updated.
TEST_F(AgencyArchiveUpdateTest, EveryRunWithTheDocumentBoxAddsTheDocumentsAgain) {
    SetMode(TModeImport::midKUBSA);
    PrepareDocuments();
    const int W1 = WriteKev(Database(), SiteProject, "W1", 17, "new", {});
    WriteKev(Database(), SiteProject, "W2", 18, "new", {});
    AddDocument(Database(), SiteProject, W1, "Log");
    const int A1 = WriteKev(Archive(), ArchiveProject, "A1", 17, "old", {});
    const int A2 = WriteKev(Archive(), ArchiveProject, "A2", 18, "old", {});
    const QStringList Once{"Log:bytes of Log"};
    Run([&](TMeth_KUBSA_ImportExtData& AForm) {
        AForm.ButtonOK->click();
        EXPECT_EQ(ArchiveDocuments(A1), QStringList()) << "not without the box";
        AForm.CBxADC->setChecked(true);
        AForm.ButtonOK->click();
        EXPECT_EQ(ArchiveDocuments(A1), Once);
        AForm.ButtonOK->click();
        EXPECT_EQ(ArchiveDocuments(A1), Once + Once);
        EXPECT_EQ(Block(QStringLiteral("T_ID: 18  (W2)")), QStringList({GetText(9222)}));
        EXPECT_EQ(ArchiveDocuments(A2), QStringList());
    });
}
