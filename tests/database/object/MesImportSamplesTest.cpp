// The measurement import of samples on each of the four systems: rows of one site object become samples of its
// sample table (one sample for rows of the same depths and name) with their measurement records under the
// samples' INVIDs, and a sample the object already has keeps the rows out of the import.
#include "MeasurementTestSupport.h"
#include "SiteObjectDatabaseTestSupport.h"

#include "definitions/TQClass_DictionaryRegistration.h"
#include "exchange/import/TQClass_MesImportOptions.h"
#include "exchange/import/TQClass_QMesImport.h"
#include "exchange/import/TQClass_QMesImportLinks.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "support/GlobalDefinitions.h"
#include "tables/TQClass_QMesImportRecordInfo.h"

#include <QSqlQuery>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Shared state of the tests: SetUp stores one object and describes the data type LAB, Row() fills
// Import, and NewJob() builds a job over both. The raw pointers below point into Source or into
// the database's own definitions, so they are valid only as long as their owner.
class MesImportSamplesTest : public SiteObjectDatabaseTest {
protected:
    void SetUp() override {
        SiteObjectDatabaseTest::SetUp();
        // A failed assertion or a skip in the base class's SetUp only leaves that function, so the
        // early end has to be passed on here before Database is used.
        if (SetUpStopped()) return;
        SiteObjectFixture fixture;
        TQClass_ObjectTypeDefinitions& definitions = fixture.Definitions();
        TQClass_TableStructure* own = definitions.FindObjectTypeDataStructure(QLatin1String(SiteObjectFixture::ObjectType), 9, false, -1);
        ASSERT_NE(own, nullptr);
        // The inventory type has to be set before the definitions become global and the database
        // is opened. It is the same PRB that LAB is registered for and that stands inside the
        // INVIDs of the samples.
        own->GetDescription()->SetTab_InvestigationType(QStringLiteral("PRB"));
        SetGlobalObjectTypeDefinitions(definitions);
        Database = OpenDatabase();
        // Looked up again in the definitions of the opened database; the pointer above belongs to
        // the fixture's own definitions.
        Samples = Database->ObjectTypeDefinitions()->FindObjectTypeDataStructure(QLatin1String(SiteObjectFixture::ObjectType), 9, false, -1);
        ASSERT_NE(Samples, nullptr);
        // The system tables are checked or created before AddLab() below stores the data type in
        // the database.
        for (const char* table : {"INVTYPES", "INVTABS", "DATTYPES", "STFGRP", "MESSTRS", "DATRELAT"})
            Database->STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QLatin1String(table), TDDLAction::tddl_CheckOrCreate, {}, QString());
        Database->STRUCTURE_CheckSystemTable(QStringLiteral("MES_"), QStringLiteral("MESREG"), TDDLAction::tddl_CheckOrCreate, {}, QString());
        Source = CreateRoot<TQClass_MeasurementDescription>();
        // Both inventory types must be in Source before AddLab() runs, as it dereferences the
        // result of FindInvType() without a check.
        for (const char* InvType : {"PRB", "BRG"})
            Source->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>()->SetDescriptor(QLatin1String(InvType));
        SourceType = NewType(*Source->DataTypes(), "LAB", false);
        Type = &AddLab(*Database);
        // The registration is global and released from its owner, so it outlives the test: the
        // first test that finds none makes it, and later ones reuse it.
        if (!QuarvoDictionaryRegistration) QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
        auto object = NewSiteObject();
        // The short name B7 is the filled field that the Extend update must leave alone and the
        // Replace update must overwrite.
        object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("B7"), true);
        Saver->OBJECT_SaveData(*Database, *object, {});
        ObjectINVID = object->INVID_GetLocationINVID();
        Import = CreateRoot<TQClass_Table>();
        // Row() sets its values by index, so the order of these columns must match the order of
        // its array.
        for (const char* Name : {"BORE", "FROM", "TO", "NAME", "READ"})
            Import->TableStructure()->GetFieldDefs()->AddField(QLatin1String(Name), QStringLiteral("C"), 40, 0);
    }
    void TearDown() override {
        // The job goes before the rest because it was given plain pointers to the database and to
        // Import.
        Job.reset();
        // TearDown also runs after a SetUp that ended early, when the registration may not exist
        // yet.
        if (QuarvoDictionaryRegistration) QuarvoDictionaryRegistration->UnLoadDictionary(ImportMesPointDictionaryDesc);
        Source.reset();
        SiteObjectDatabaseTest::TearDown();
    }
    // The data type LAB of the samples and of the objects themselves, added to the database.
    TQClass_MeasurementDataType& AddLab(TQClass_Database& ADatabase) {
        for (const char* InvType : {"PRB", "BRG"}) {
            TQClass_StringList& Types = *Source->InvTypes()->FindInvType(QLatin1String(InvType))->DataTypes();
            // The list belongs to Source and is shared by all calls. A test that adds LAB to a
            // second database comes here again, and the check keeps the descriptor from being
            // entered twice.
            if (Types.IndexOfString(SourceType->Descriptor(), false) < 0) Types.AddString(SourceType->Descriptor());
        }
        TStringList InvTypes;
        InvTypes.Add(QStringLiteral("PRB"));
        InvTypes.Add(QStringLiteral("BRG"));
        // EXPECT and not ASSERT, because a fatal assertion needs a function returning void and
        // this one returns a reference.
        EXPECT_TRUE(ADatabase.MEASUREMENTS_ROOT_AddDataType(*SourceType, {}, InvTypes, nullptr));
        // The result is the type object of ADatabase, not SourceType, so each database has its
        // own. The lookup is dereferenced directly and relies on the type having been added above.
        return *ADatabase.MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(SourceType->Descriptor());
    }
    // A project database in an SQLite file of its own, without object types.
    std::unique_ptr<FixtureProjectDatabase> OpenSQLiteProject(const QString& AFile) {
        auto Project = CreateRoot<FixtureProjectDatabase>();
        // The order matters: the link is created first, then its connection is set up and opened,
        // and the tables are prepared on the open connection.
        Project->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("SQLITEDB"));
        Project->Connection().SetShowQDOCursor(false);
        Project->Connection().QDO_Open(SQLiteConnectionString(NewDatabaseFile(AFile)), true);
        Project->STRUCTURE_PrepareDatabase();
        return Project;
    }
    // Object ANumber of the project in the database with its registry row.
    std::unique_ptr<TQClass_QuarvoObject> AddObject(TQClass_Database& ADatabase, int ANumber) {
        auto Object = TQClass_QuarvoObject::Database_Create(&ADatabase);
        // The object type must already be known to ADatabase. For a database without object types,
        // OBJECT_PrepareLinkedObjectTypes() has to come first.
        Object->RUNTIME_InitialisationNewInProject(QStringLiteral("{G1}"), Project, ANumber, ADatabase.ObjectTypeDefinitions(),
                                                   QLatin1String(SiteObjectFixture::ObjectType));
        Object->RUNTIME_PrepareAfterCreate();
        // This writes the registry row; a test that also needs the object's data in the database
        // calls OBJECT_SaveData() itself.
        Saver->OBJECT_LOCREGCmd(ADatabase, *Object, TExeCmdAction::tecmd_insert);
        return Object;
    }
    // Builds a job that imports samples for the stored object. It reads nothing from Import yet;
    // the rows come in with BuildDataTypeImportData().
    std::unique_ptr<TQClass_QMesImport> NewJob() {
        auto J = CreateRoot<TQClass_QMesImport>();
        J->SetImportMode(TQMesImportMode::QMesImportMesData_Samples);
        // The job takes ownership of its structure, so it gets a copy and Samples stays with the
        // database's definitions.
        auto Structure = CreateRoot<TQClass_TableStructure>();
        Structure->AssignClass(Samples);
        J->SetSampleTableStructure(std::move(Structure));
        // Start depth, end depth and name together identify a sample. A row that leaves one of
        // these supported fields empty is not imported.
        for (const char* Field : {"#INVZBEG", "#INVZEND", "#INVNAME"}) J->SupportedSmpFields().Add(QLatin1String(Field));
        // Rows whose BORE column holds "Bore 7" belong to the object with this INVID; Row() writes
        // exactly that text. The column is named after the link has been added.
        J->MesPointLink()->AddLink(ObjectINVID, QStringLiteral("Bore 7"));
        J->MesPointLink()->PrepareAddedLinks(QStringLiteral("BORE"));
        TQClass_QMesImportParameterLink& Params = *J->ParameterLink();
        Params.SetDataObjectTypeDesc(QStringLiteral("LAB"));
        // Only the first element spells out std::pair: it fixes the element type as a pair of
        // const char*, and the braced ones after it are converted to that.
        for (const auto& [Field, Column] : {std::pair{"#INVZBEG", "FROM"}, {"#INVZEND", "TO"}, {"#INVNAME", "NAME"}, {"READING", "READ"}})
            Params.AddLink(QLatin1String(Field), QLatin1String(Column), QString());
        return J;
    }
    // Appends one row for the linked object to Import. Depths and readings are passed as text, so
    // a test can write the same depth in different ways, such as "1,0" and "1".
    void Row(const char* AFrom, const char* ATo, const char* AName, const char* ARead) {
        TQClass_Record& R = *Import->AppendRecord();
        const char* Values[] = {"Bore 7", AFrom, ATo, AName, ARead};
        for (int i = 0; i < 5; ++i) R.SetValue(i, QLatin1String(Values[i]));
    }
    // Valid only after Job has built its import data, since the state of a record hangs on the
    // record as its class data. Jobs held in local variables are not reached from here.
    TQClass_QMesImportRecordInfo& Info(int ARecord) {
        return *dynamic_cast<TQClass_QMesImportRecordInfo*>(Job->ImportData()->GetRecord(ARecord)->RecordClassData());
    }

    TQClass_TableStructure* Samples = nullptr;
    std::unique_ptr<TQClass_MeasurementDescription> Source;
    // Points into the data types of Source and is the template that AddLab() registers in a
    // database.
    TQClass_MeasurementDataType* SourceType = nullptr;
    // Points into the measurement description of Database; a second database has its own LAB
    // object, returned by AddLab().
    TQClass_MeasurementDataType* Type = nullptr;
    // Its first ten characters, such as P000010007, are common to all INVIDs of the object; a
    // sample adds its inventory type and number, as in P000010007PRB001.
    QString ObjectINVID;
    std::unique_ptr<TQClass_Table> Import;
    std::unique_ptr<TQClass_QMesImport> Job;
};

TEST_P(MesImportSamplesTest, RowsOfOneSampleKeyAddOneSampleAndAnExistingSampleKeepsRowsOut) {
    // The first two rows describe the same sample: "1,0" to "2,0" and "1" to "2" are equal as
    // depths though not as text. The third has depths but no name.
    Row("1,0", "2,0", "S1", "5");
    Row("1", "2", "S1", "6");
    Row("3", "4", "", "7");
    Job = NewJob();
    Job->BuildDataTypeImportData(Database.get(), Import.get());
    // The refused row stays in the preview with its state, so there are three records, not two.
    ASSERT_EQ(Job->ImportData()->RecordCount(), 3);
    EXPECT_GE(Job->ImportData()->FindFieldIndex(QStringLiteral("INVIDMI")), 0);
    // Before the execution INVID still holds the INVID of the location, because the sample does
    // not exist yet.
    EXPECT_EQ(Job->ImportData()->GetRecord(0)->GetValue(QStringLiteral("INVID")), ObjectINVID);
    EXPECT_EQ(Info(0).RecordState(), TQMesImportRecordState::qmirs_NewImport);
    EXPECT_EQ(Info(1).RecordState(), TQMesImportRecordState::qmirs_NewImport);
    // a supported sample field left empty
    EXPECT_EQ(Info(2).RecordState(), TQMesImportRecordState::qmirs_WithoutSampleData);
    // The counter counts rows and not samples: two rows are new although they will share one
    // sample.
    EXPECT_EQ(Job->CountNewRecords, 2);

    EXPECT_TRUE(Job->ExecuteDataTypeImportData(Import.get()));
    // In an INVID like P000010007PRB001 the characters 10 to 12 are the inventory type, so PRB
    // there shows that the location's INVID has been replaced.
    const QString First = Job->ImportData()->GetRecord(0)->GetValue(QStringLiteral("INVID"));
    // after the execution INVID holds the sample's INVID, as the measurement records were written under it
    EXPECT_EQ(First.mid(10, 3), QStringLiteral("PRB"));
    EXPECT_EQ(Job->ImportData()->GetRecord(1)->GetValue(QStringLiteral("INVID")), First);
    // The object is loaded anew so that the checks see what was written to the database and not
    // what the job holds in memory.
    auto Fresh = LoadFresh();
    const TQClass_Table* Stored = Fresh->TABLES_FindTableByType(9);
    ASSERT_NE(Stored, nullptr);
    ASSERT_EQ(Stored->RecordCount(), 1);
    // Column 2 of the stored sample holds its INVID, which must be the one the measurement records
    // were written under.
    EXPECT_EQ(Stored->GetRecord(0)->GetValue(2), First);
    const QStringList Records = Loaded(*Database, *Type);
    ASSERT_EQ(Records.size(), 2) << Records.join(QLatin1Char('\n'));
    // The filter matches by substring: both lines contain the sample's INVID, so no record went to
    // the location or to a second sample.
    EXPECT_EQ(Records.filter(First).size(), 2);

    // the same depths and the name in other case: the object has this sample already
    Import->ClearRecords();
    Row("1", "2", "s1", "8");
    // The first job is replaced, because the new one has to look up the samples as they are now
    // stored. Info() reads the new job from here on.
    Job = NewJob();
    Job->BuildDataTypeImportData(Database.get(), Import.get());
    ASSERT_EQ(Job->ImportData()->RecordCount(), 1);
    EXPECT_EQ(Info(0).RecordState(), TQMesImportRecordState::qmirs_ExistingSampleData);
    // The preview shows the name as the object has it, "S1", and not the "s1" of the row.
    EXPECT_EQ(Job->ImportData()->GetRecord(0)->GetValue(QStringLiteral("#INVNAME")), QStringLiteral("S1"));
    EXPECT_EQ(Job->CountNoImportRecords, 1);
}

TEST_P(MesImportSamplesTest, TheArchiveCopyTakesTheRecordsOfTheSamplesToTheOtherObject) {
    Row("1", "2", "S1", "5");
    Job = NewJob();
    Job->BuildDataTypeImportData(Database.get(), Import.get());
    ASSERT_TRUE(Job->ExecuteDataTypeImportData(Import.get()));
    // a second record of the sample with a comment on its value
    const QString SampleINVID = QStringLiteral("P000010007PRB001");
    auto Noted = NewTable(*Type);
    TQClass_Record& Note = AddRecord(*Noted, SampleINVID, 0, QStringLiteral("noted"), QStringLiteral("6"), QString(), QStringLiteral("PRB"));
    // The comment belongs to the extended part of the value and has to be set before the insert
    // below to be written with the record.
    Note.GetValueExtWrite(Noted->FindFieldIndex(QStringLiteral("READING")))->SetMesComment(QStringLiteral("checked"));
    CreateRoot<TQClass_DBData_Measurements>()->MesRecordAction(*Database, *Type, Note, TExeCmdAction::tecmd_insert, {});
    // Loaded after the import so that the source object contains the sample whose records are to
    // be copied.
    auto From = LoadFresh();
    const auto NewObject = [this](int ANumber) {
        auto Object = TQClass_QuarvoObject::Database_Create(Database.get());
        Object->RUNTIME_InitialisationNewInProject(QStringLiteral("{G1}"), Project, ANumber, Database->ObjectTypeDefinitions(),
                                                   QLatin1String(SiteObjectFixture::ObjectType));
        Object->RUNTIME_PrepareAfterCreate();
        Saver->OBJECT_LOCREGCmd(*Database, *Object, TExeCmdAction::tecmd_insert);
        return Object;
    };
    // Object 8 gets only its registry row here and has no sample yet, so the sample its records
    // need has to come from the copy.
    auto To = NewObject(8);
    auto Copy = CreateRoot<TQClass_QMesImport>();
    Copy->SetImportMode(TQMesImportMode::QMesImportMesData_MesData);
    Copy->Options()->Records()->SetUpdateRecords(true);
    // Source and destination are the same database; only the object number in the INVIDs tells the
    // two sets of records apart.
    Copy->AddDataToArchive(*Database, *Database, *From, *To);
    QStringList Records = Loaded(*Database, *Type, true);
    EXPECT_EQ(Records.filter(QStringLiteral("|P000010008PRB001|")).size(), 2) << Records.join(QLatin1Char('\n'));
    // The source keeps both of its records: the data is copied, not moved.
    EXPECT_EQ(Records.filter(QStringLiteral("|P000010007PRB001|")).size(), 2);
    // The value 6 and its comment must arrive in the same record, under the INVID of object 8. The
    // comment is in the line because Loaded() was called with true above.
    EXPECT_EQ(Records.filter(QStringLiteral("|P000010008PRB001|noted|6.00||30.04.2024|checked")).size(), 1)
        << Records.join(QLatin1Char('\n'));
    // The copy must leave no dictionary of measuring points loaded once it returns.
    EXPECT_EQ(FindLoadedDictionary(ImportMesPointDictionaryDesc), nullptr);

    // a destination whose sample inventory type the database does not know: nothing is copied
    auto Unknown = NewObject(9);
    Unknown->TakeOwnObjectTypeDefinitions();   // the change stays with this object
    // XYZ is not among the inventory types PRB and BRG that SetUp registered, so the destination's
    // sample table has no match in the database.
    Unknown->TABLES_FindDataStructure(9)->GetDescription()->SetTab_InvestigationType(QStringLiteral("XYZ"));
    auto Again = CreateRoot<TQClass_QMesImport>();
    Again->SetImportMode(TQMesImportMode::QMesImportMesData_MesData);
    Again->AddDataToArchive(*Database, *Database, *From, *Unknown);
    Records = Loaded(*Database, *Type);
    // Four records are those from before: two of object 7 and two of object 8. Anything copied to
    // object 9 would raise the number.
    EXPECT_EQ(Records.size(), 4) << Records.join(QLatin1Char('\n'));
    // The dictionary must also be gone when the run ends without copying anything.
    EXPECT_EQ(FindLoadedDictionary(ImportMesPointDictionaryDesc), nullptr);
}

// An SQLite project archived into the fixture's database: the records of the object's location and of its sample
// arrive under the INVIDs of the destination object.
TEST_P(MesImportSamplesTest, TheArchiveCopyFromAnSQLiteProjectArrivesUnderTheDestinationsINVIDs) {
    auto Archive = OpenSQLiteProject(QStringLiteral("archive.db"));
    // The new project has no object types, so the type has to be brought in before an object of it
    // can be created.
    Archive->OBJECT_PrepareLinkedObjectTypes(QLatin1String(SiteObjectFixture::ObjectType), nullptr, Project, {}, {}, {});
    for (const char* table : {"INVTYPES", "INVTABS", "DATTYPES", "STFGRP", "MESSTRS", "DATRELAT"})
        Archive->STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QLatin1String(table), TDDLAction::tddl_CheckOrCreate, {}, QString());
    Archive->STRUCTURE_CheckSystemTable(QStringLiteral("MES_"), QStringLiteral("MESREG"), TDDLAction::tddl_CheckOrCreate, {}, QString());
    const TQClass_MeasurementDataType& ArchiveType = AddLab(*Archive);
    // The object has the same project and number as the one in the fixture's database, so
    // ObjectINVID and the link made by NewJob() fit the archive as well.
    auto Object = AddObject(*Archive, ObjectID);
    Saver->OBJECT_SaveData(*Archive, *Object, {});
    // a sample with one record, imported into the archive, and one record of the location
    Row("1", "2", "S1", "5");
    Job = NewJob();
    Job->BuildDataTypeImportData(Archive.get(), Import.get());
    ASSERT_TRUE(Job->ExecuteDataTypeImportData(Import.get()));
    auto Location = NewTable(ArchiveType);
    // This record lies directly under the location's INVID with type BRG, while the imported one
    // lies under the sample's. The copy has to translate both kinds.
    TQClass_Record& Own = AddRecord(*Location, ObjectINVID, 0, QStringLiteral("own"), QStringLiteral("3"), QString(), QStringLiteral("BRG"));
    CreateRoot<TQClass_DBData_Measurements>()->MesRecordAction(*Archive, ArchiveType, Own, TExeCmdAction::tecmd_insert, {});
    // Checks the starting point: one record of the sample and one of the location.
    ASSERT_EQ(Loaded(*Archive, ArchiveType).size(), 2);

    auto From = TQClass_QuarvoObject::Database_Create(Archive.get());
    // The object is loaded only now, after the import, so that it includes the new sample.
    Loader->OBJECT_LoadData(*Archive, *From, Project, ObjectID, {}, {}, {}, QString());
    // The destination has number 8 because the fixture's database already holds the object of the
    // archive's number; an INVID taken over unchanged would be noticed.
    auto To = AddObject(*Database, 8);
    auto Copy = CreateRoot<TQClass_QMesImport>();
    Copy->SetImportMode(TQMesImportMode::QMesImportMesData_MesData);
    Copy->AddDataToArchive(*Archive, *Database, *From, *To);
    const QStringList Records = Loaded(*Database, *Type);
    // The fixture's database had no measurement records before, so the two found here are exactly
    // the copied ones.
    ASSERT_EQ(Records.size(), 2) << Records.join(QLatin1Char('\n'));
    EXPECT_EQ(Records.filter(QLatin1Char('|') + To->INVID_GetLocationINVID() + QStringLiteral("|own|3.00|")).size(), 1)
        << Records.join(QLatin1Char('\n'));
    EXPECT_EQ(Records.filter(QStringLiteral("|P000010008PRB001|")).size(), 1) << Records.join(QLatin1Char('\n'));
    EXPECT_EQ(FindLoadedDictionary(ImportMesPointDictionaryDesc), nullptr);
}

// New objects of an object type that the database does not have yet: the preview takes the type from the system
// library, and the run installs it into the database and adds the objects.
TEST_P(MesImportSamplesTest, NewObjectsOfATypeTheDatabaseLacksComeFromTheSystemLibrary) {
    if (!Sqlite()) GTEST_SKIP() << "the database without the object type is an SQLite file of its own";
    auto Empty = OpenSQLiteProject(QStringLiteral("empty.db"));
    const QString ObjectType = QLatin1String(SiteObjectFixture::ObjectType);
    // Makes sure that the type is really missing; otherwise the check after the run would prove
    // nothing.
    ASSERT_EQ(Empty->ObjectTypeDefinitions()->FindObjectType(ObjectType, false), nullptr);
    auto Rows = CreateRoot<TQClass_Table>();
    Rows->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 40, 0);
    Rows->AppendRecord()->SetValue(0, QStringLiteral("Borehole nine"));
    // Both jobs differ only in their mode: the same link gives the long name, and the same column
    // identifies the object.
    const auto NewObjectsJob = [&](TQMesImportMode AMode) {
        auto J = CreateRoot<TQClass_QMesImport>();
        J->SetImportMode(AMode);
        J->SetCurrentProjectID(Project);
        J->ParameterLink()->SetDataObjectTypeDesc(ObjectType);
        J->ParameterLink()->AddLink(QStringLiteral("LONGNAME"), QStringLiteral("NAME"), QString());
        J->MesPointLink()->SetLinkField(QStringLiteral("NAME"));
        return J;
    };
    // updating objects needs the database's own type
    auto Update = NewObjectsJob(TQMesImportMode::QMesImportGenData_UpdateObjects);
    EXPECT_EQ(Update->GetImportObjectTypeDefinitions(), nullptr);

    auto New = NewObjectsJob(TQMesImportMode::QMesImportGenData_NewObjects);
    New->BuildObjectTypeImportData(Empty.get(), Rows.get());
    EXPECT_EQ(New->CountNewRecords, 1);
    auto Result = CreateRoot<TQClass_QQQuery>();
    EXPECT_TRUE(New->ExecuteObjectTypeImportData(Rows.get(), Result.get()));
    // The same lookup returned null before the run, so the type was installed by it.
    EXPECT_NE(Empty->ObjectTypeDefinitions()->FindObjectType(ObjectType, false), nullptr);
    ASSERT_EQ(Result->ObjectCount(), 1);
    TQDOBASDatabase& Connection = Empty->Connection();
    // The query runs on the connection of the extra database, which Column() is not told about as
    // it takes only the statement.
    QSqlQuery Query(Connection.QDO_SqlDatabase());
    ASSERT_TRUE(Query.exec(QStringLiteral("SELECT LONGNAME FROM ") +
                           Connection.QDO_GetSchemaTabName(Connection.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG")))));
    QStringList Names;
    while (Query.next()) Names << Query.value(0).toString();
    // The whole list is compared, so the new object must be the only one in the registry.
    EXPECT_EQ(Names, QStringList{QStringLiteral("Borehole nine")});
}

// The general data of the object: an update fills only empty fields with Extend and overwrites with Replace; a
// new object is added to the project.
TEST_P(MesImportSamplesTest, GeneralDataOfObjectsAreUpdatedByTheUpdateTypeAndNewObjectsAdded) {
    auto Rows = CreateRoot<TQClass_Table>();
    for (const char* Name : {"NAME", "REM", "SHORT"})
        Rows->TableStructure()->GetFieldDefs()->AddField(QLatin1String(Name), QStringLiteral("C"), 40, 0);
    // A reference into Rows that hides the fixture's Row() in this test. Changing it later changes
    // the row that the following jobs read.
    TQClass_Record& Row = *Rows->AppendRecord();
    Row.SetValue(0, QStringLiteral("Borehole seven"));
    Row.SetValue(1, QStringLiteral("new remark"));
    Row.SetValue(2, QStringLiteral("X7"));
    const auto UpdateJob = [&](TQMesImportRecordUpdateType AType) {
        auto J = CreateRoot<TQClass_QMesImport>();
        J->SetImportMode(TQMesImportMode::QMesImportGenData_UpdateObjects);
        J->SetCurrentProjectID(Project);
        J->ParameterLink()->SetDataObjectTypeDesc(QLatin1String(SiteObjectFixture::ObjectType));
        J->ParameterLink()->AddLink(QStringLiteral("REMARK"), QStringLiteral("REM"), QString());
        J->ParameterLink()->AddLink(QStringLiteral("SHORTNAME"), QStringLiteral("SHORT"), QString());
        J->MesPointLink()->SetLinkField(QStringLiteral("NAME"));
        J->Options()->Records()->SetUpdateType(AType);
        // the objects to update: those of a group holding the object
        auto Group = CreateRoot<TQClass_QQQuery>();
        EXPECT_TRUE(Database->QUERY_CheckAddGroupLocationObject(*Group, Project, ObjectID, QStringLiteral("Borehole seven")));
        // The job must know the objects it may update before its import data is built; a row is
        // then matched with them by the NAME column.
        J->CheckBuildQueryContent(Database.get(), *Group);
        EXPECT_EQ(J->QueryContent()->RecordCount(), 1);
        return J;
    };
    // Loads the object again at each call, so each check reads the state stored by the last
    // execution.
    const auto Stored = [&](const char* AField) { return LoadFresh()->GENDATA_GetFieldContent(QLatin1String(AField)); };

    // REMARK is empty in the object and gets "new remark"; SHORTNAME already holds B7, so the X7
    // of the row is dropped.
    auto Extend = UpdateJob(TQMesImportRecordUpdateType::qmirup_Extend);
    Extend->BuildObjectTypeImportData(Database.get(), Rows.get());
    ASSERT_EQ(Extend->ImportData()->RecordCount(), 1);
    EXPECT_EQ(dynamic_cast<TQClass_QMesImportRecordInfo*>(Extend->ImportData()->GetRecord(0)->RecordClassData())->RecordState(),
              TQMesImportRecordState::qmirs_UpdateImport);
    EXPECT_EQ(Extend->CountUpdateRecords, 1);
    EXPECT_TRUE(Extend->ExecuteObjectTypeImportData(Rows.get(), nullptr));
    EXPECT_EQ(Stored("REMARK"), QStringLiteral("new remark"));
    EXPECT_EQ(Stored("SHORTNAME"), QStringLiteral("B7"));

    // The same row and the same links as before; only the update type decides that X7 now takes
    // the place of B7.
    auto Replace = UpdateJob(TQMesImportRecordUpdateType::qmirup_Replace);
    Replace->BuildObjectTypeImportData(Database.get(), Rows.get());
    EXPECT_TRUE(Replace->ExecuteObjectTypeImportData(Rows.get(), nullptr));
    EXPECT_EQ(Stored("SHORTNAME"), QStringLiteral("X7"));

    // a name no object has: not imported
    Row.SetValue(0, QStringLiteral("Borehole eight"));
    // The group holds only "Borehole seven", so the changed row finds no object and is counted as
    // not imported. The job is not executed.
    auto None = UpdateJob(TQMesImportRecordUpdateType::qmirup_Replace);
    None->BuildObjectTypeImportData(Database.get(), Rows.get());
    EXPECT_EQ(None->CountNoImportRecords, 1);

    // the same row as a new object of the project
    auto New = CreateRoot<TQClass_QMesImport>();
    // For new objects the name is no longer a key but data: NAME is linked to LONGNAME, and no
    // query content is needed.
    New->SetImportMode(TQMesImportMode::QMesImportGenData_NewObjects);
    New->SetCurrentProjectID(Project);
    New->ParameterLink()->SetDataObjectTypeDesc(QLatin1String(SiteObjectFixture::ObjectType));
    New->ParameterLink()->AddLink(QStringLiteral("LONGNAME"), QStringLiteral("NAME"), QString());
    New->ParameterLink()->AddLink(QStringLiteral("REMARK"), QStringLiteral("REM"), QString());
    New->BuildObjectTypeImportData(Database.get(), Rows.get());
    EXPECT_EQ(New->CountNewRecords, 1);
    auto Result = CreateRoot<TQClass_QQQuery>();
    EXPECT_TRUE(New->ExecuteObjectTypeImportData(Rows.get(), Result.get()));
    // Fatal on failure, because ObjectAt(0) below needs the entry.
    ASSERT_EQ(Result->ObjectCount(), 1);
    EXPECT_EQ(Result->ObjectAt(0)->PRJID(), Project);
    TQDOBASDatabase& Connection = Database->Connection();
    const QStringList Texts = Column(QStringLiteral("SELECT LONGNAME FROM ") +
                                     Connection.QDO_GetSchemaTabName(Connection.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"))));
    // The registry also holds the object saved in SetUp, so the new name is looked for in the list
    // instead of comparing the whole list.
    EXPECT_TRUE(Texts.contains(QStringLiteral("Borehole eight"))) << Texts.join(QLatin1Char(',')).toStdString();
}

// A new object takes the defaults of the import's project, whichever project's defaults were current before: in
// the preview and in the database.
TEST_P(MesImportSamplesTest, NewObjectsTakeTheDefaultsOfTheImportsProject) {
    const QString ObjectType = QLatin1String(SiteObjectFixture::ObjectType);
    auto Defaults = TQClass_QuarvoObject::Database_Create(Database.get());
    // The defaults of a project are kept in an object of their own; number 9999 is left out again
    // by the query at the end of the test.
    Defaults->RUNTIME_InitialisationNewInProject(QStringLiteral("{G1}"), Project, 9999, Database->ObjectTypeDefinitions(),
                                                 ObjectType);
    Defaults->RUNTIME_PrepareAfterCreate();
    Defaults->GENDATA_SetFieldContent(QStringLiteral("REMARK"), QStringLiteral("project remark"), true);
    Saver->LOCDEF_SetDefaults(*Database, Project, *Defaults, true);
    // another project's defaults (none: the library's) are current now
    Saver->LOCDEF_GetDefaults(*Database, ObjectType, QStringLiteral("P00002"));
    // Confirms that the project's remark is not current at this point. If it were, the import
    // could show it without fetching the defaults of its own project.
    ASSERT_NE(Database->ObjectTypeDefinitions()
                  ->FindObjectTypeDataStructure(ObjectType, QStringLiteral("GENMAIN"))
                  ->GetFieldDefs()
                  ->FindFieldDef(QStringLiteral("REMARK"))
                  ->Field_Def(),
              QStringLiteral("project remark"));

    auto Rows = CreateRoot<TQClass_Table>();
    Rows->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 40, 0);
    Rows->AppendRecord()->SetValue(0, QStringLiteral("Borehole nine"));
    auto New = CreateRoot<TQClass_QMesImport>();
    New->SetImportMode(TQMesImportMode::QMesImportGenData_NewObjects);
    New->SetCurrentProjectID(Project);
    New->ParameterLink()->SetDataObjectTypeDesc(ObjectType);
    // Only the name is linked. REMARK has no source column, so a value in it can come only from
    // the defaults.
    New->ParameterLink()->AddLink(QStringLiteral("LONGNAME"), QStringLiteral("NAME"), QString());
    New->BuildObjectTypeImportData(Database.get(), Rows.get());
    ASSERT_EQ(New->CountNewRecords, 1);
    const int Remark = New->ImportData()->FindFieldIndex(QStringLiteral("REMARK"));
    // The field is in the preview although nothing is linked to it; the index must be valid before
    // the value is read.
    ASSERT_GE(Remark, 0);
    EXPECT_EQ(New->ImportData()->GetRecord(0)->GetValue(Remark), QStringLiteral("project remark"));
    auto Result = CreateRoot<TQClass_QQQuery>();
    EXPECT_TRUE(New->ExecuteObjectTypeImportData(Rows.get(), Result.get()));
    TQDOBASDatabase& Connection = Database->Connection();
    // Leaves out the object with the defaults and the one from SetUp, so the single remaining row
    // is the imported object.
    EXPECT_EQ(Column(QStringLiteral("SELECT REMARK FROM ") +
                     Connection.QDO_GetSchemaTabName(Connection.QDO_GetPrefixTabName(QStringLiteral("LOC_GENMAIN"))) +
                     QStringLiteral(" WHERE LOCID <> 9999 AND LOCID <> ") + QString::number(ObjectID)),
              QStringList{QStringLiteral("project remark")});
}

// The formula events ask for the object of a measuring point by its INVID: one load serves every INVID of the
// object's tables.
TEST_P(MesImportSamplesTest, TheFormulaEventLoadsTheObjectOfItsINVIDsOnce) {
    Job = NewJob();
    // No import data is built in this test, so the database has to be set by hand.
    Job->SetDatabase(Database.get());
    auto* Location = dynamic_cast<TQClass_QuarvoObject*>(Job->GetQuarvoObject(ObjectINVID));
    ASSERT_NE(Location, nullptr);
    EXPECT_EQ(int(Location->ObjectID()), ObjectID);
    // Comparing pointers shows that the object was not loaded a second time: a new load would give
    // another object.
    EXPECT_EQ(Job->GetQuarvoObject(ObjectINVID), Location);
    // No sample with this INVID is stored; the object is found by the first ten characters, which
    // also suffice alone in the next check.
    EXPECT_EQ(Job->GetQuarvoObject(ObjectINVID.left(10) + QStringLiteral("PRB001")), Location);
    EXPECT_EQ(Job->GetQuarvoObject(ObjectINVID.left(10)), Location);
}

// TEST_P only defines the tests; they run for the parameters instantiated here, once for each
// database system.
QUARVO_INSTANTIATE_DATABASES(MesImportSamplesTest);

} // namespace
