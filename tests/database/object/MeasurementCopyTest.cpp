// Copying an object's measurement records into another database of the same system, whose definitions of the
// data types differ from the source's: other units, parameters, data model and date form.
#include "MeasurementTestSupport.h"
#include "config/TQClass_DatabaseSettings.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/UnitCatalogueFixture.h"

#include <QScopeGuard>

#include <type_traits>

using namespace quarvo;
using namespace quarvo::test;

namespace {

using enum TExeCmdAction;

constexpr quint32 TimeStampBit = 1u << 18;
// The destination object: project P00002, object 5.
const QString DestinationA = QStringLiteral("P00002000501A001");

// The fixture's database is the source; the destination is a second database of the same system (another file on
// SQLite and Firebird, the schema OtherSchema() on PostgreSQL, the database of that name on MariaDB) with definitions
// of its own. Both give the object type OT1 the investigation type BH1.
class MeasurementCopyTest : public MeasurementTestBase {
protected:
    void SetUp() override {
        MeasurementTestBase::SetUp();
        if (SetUpStopped()) return;
        const QString connection = OtherDatabaseConnectionString();
        Other = CreateRoot<TQClass_Database>();
        Other->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("OTHER"));
        OpenSecondConnection(Other->Connection(), connection);
        if (Postgres() || MySQL()) Other->Connection().DatabaseSettings().SetSchema(OtherSchema());
        OtherSource = CreateRoot<TQClass_MeasurementDescription>();
        OtherSource->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>()->SetDescriptor(QStringLiteral("BH1"));
        OnOther([&] { CreateMeasurementSystemTables(); });
        for (TQClass_Database* database : {Database.get(), Other.get()}) {
            TQClass_ObjectTypeDefinitions& definitions = *database->ObjectTypeDefinitions();
            auto* objectType = definitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
            objectType->SetDescriptor(QStringLiteral("OT1"));
            definitions.AddCoreTableStructure(QStringLiteral("OT1BH1"))
                ->GetDescription()
                ->SetTab_InvestigationType(QStringLiteral("BH1"));
            objectType->AddCoreTableDescriptor(QStringLiteral("OT1BH1"));
        }
        InstallUnitCatalogue();
    }
    void TearDown() override {
        Other.reset();
        OtherSource.reset();
        if (Postgres() && Db->IsOpen())
            Db->QDO_ExecDirect(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(OtherSchema()));
        if (MySQL() && Db->IsOpen()) Db->QDO_ExecDirect(QStringLiteral("DROP DATABASE IF EXISTS ") + OtherSchema());
        MeasurementTestBase::TearDown();
    }

    // Runs AWork with the destination and its definitions as the fixture's database and source description.
    template <class F>
    std::invoke_result_t<F> OnOther(F AWork) {
        const auto swap = [&] {
            std::swap(Database, Other);
            std::swap(Source, OtherSource);
        };
        swap();
        const auto back = qScopeGuard(swap);
        return AWork();
    }

    // A data type of the collection: READING in AUnit, REMARK, MEASURED, then the text parameters AExtraTexts.
    static TQClass_MeasurementDataType* Type(TQClass_MeasurementDataTypes& ACollection, const char* ADescriptor,
                                             quint32 AOptions, const char* AUnit, const QStringList& AExtraTexts = {}) {
        TQClass_MeasurementDataType* type =
            NewType(ACollection, ADescriptor, (AOptions & LargeDataModelBit) != 0, AExtraTexts);
        type->SetOptions(type->Options() | AOptions);
        type->MeasurementParameterGroups()->Group(0)->ParamDefs()->FindFieldDef(QStringLiteral("READING"))->SetField_Unit(
            QString::fromUtf8(AUnit));
        return type;
    }
    // The complex data type ADescriptor with the sub data type ASubDescriptor in one group, after a group with the
    // sub data type AFirstDescriptor when one is given.
    static TQClass_MeasurementDataType* Tree(TQClass_MeasurementDataTypes& ACollection, const char* ADescriptor,
                                             const char* ASubDescriptor, const char* AUnit,
                                             const QStringList& ASubExtraTexts, const char* AFirstDescriptor = nullptr) {
        TQClass_MeasurementDataType* root = Type(ACollection, ADescriptor, 0, AUnit);
        if (AFirstDescriptor) {
            auto* first = root->MeasurementDataTypeGroups()->AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
            first->SetName(QStringLiteral("First"));
            Type(*first->MeasurementDataTypes(), AFirstDescriptor, 0, AUnit);
        }
        auto* group = root->MeasurementDataTypeGroups()->AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
        group->SetName(QStringLiteral("Parts"));
        Type(*group->MeasurementDataTypes(), ASubDescriptor, 0, AUnit, ASubExtraTexts);
        return root;
    }

    // The loaded records of the data type in the database, in order of their sample ids.
    std::unique_ptr<TQClass_DBData_DataTypes> LoadAll(TQClass_Database& ADatabase,
                                                      const TQClass_MeasurementDataType& AType) {
        auto entries = CreateRoot<TQClass_DBData_DataTypes>();
        TQClass_DBData_DataType& entry = *entries->NeedMesdataDataType(AType, true);
        EXPECT_TRUE(entry.LoadDataType(ADatabase, AType, ADatabase.Connection().QDO_SingleJoker(16),
                                       {TMESLoadOption::mlopt_LoadExtMesVal}));
        entry.LoadedDataTypeTable()->SortByField(2, -1, false, false);
        return entries;
    }
    // The number of rows of the register of the destination whose INVID starts with the project and object.
    int DestinationRegisterRows() {
        TQDOBASDatabase& c = Other->Connection();
        return c.QDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                                       c.QDO_GetSchemaTabName(c.QDO_GetPrefixTabName(QStringLiteral("MES_MESREG"))) +
                                       QStringLiteral(" WHERE INVID LIKE 'P000020005%'"))
            .toInt();
    }

    // Source: CPS (SDM, READING in mg, the extra SRCONLY) and the tree CTR / CTS (READING in mg, CTS with the extra
    // NOTE). Destination: CPS in the large data model with time stamps (READING in µg, the extra DSTONLY) and the
    // tree without NOTE (READING in µg) and with the sub data type CTX before CTS. Both CPS with GUIDs. The source
    // object 1 of P00001 has two CPS records (the first with a value fact) and one CTR record 96 with the details
    // 97 and 98; object 3 has one CPS record. The destination holds one CPS record of another object.
    void MakeDataTypes() {
        SourceCPS = &AddToDatabase(*Type(*Source->DataTypes(), "CPS", GUIDBit, "mg", {"SRCONLY"}));
        SourceCTR = &AddToDatabase(*Tree(*Source->DataTypes(), "CTR", "CTS", "mg", {"NOTE"}));
        SourceCTS = Database->MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(QStringLiteral("CTS"));
        OnOther([&] {
            DestinationCPS = &AddToDatabase(
                *Type(*Source->DataTypes(), "CPS", GUIDBit | LargeDataModelBit | TimeStampBit, "µg", {"DSTONLY"}));
            DestinationCTR = &AddToDatabase(*Tree(*Source->DataTypes(), "CTR", "CTS", "µg", {}, "CTX"));
            DestinationCTS = Database->MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(QStringLiteral("CTS"));
        });

        auto plain = NewTable(*SourceCPS);
        TQClass_Record& first = AddRecord(*plain, ObjectA, 0, "P1", "1.5", "first");
        first.GetValueExtWrite(plain->FindFieldIndex(QStringLiteral("READING")))
            ->SetExtensionValue(7, QStringLiteral("checked"));
        first.SetValue(plain->FindFieldIndex(QStringLiteral("SRCONLY")), QStringLiteral("lost"));
        AddRecord(*plain, ObjectA, 0, "P2", "0.25", "second");
        AddRecord(*plain, QStringLiteral("P00001000301A001"), 0, "P3", "9", "other");
        ASSERT_TRUE(Writer->InsertMesTableData(*Database, *SourceCPS, *plain, 2393, {TMESSaveOption::msop_NewSMPID}));

        auto roots = NewTable(*SourceCTR);
        Write(*SourceCTR, AddRecord(*roots, ObjectA, 96, "R", "2", "root"), tecmd_insert,
              {TMESSaveOption::msop_KeepSMPID});
        auto details = NewTable(*SourceCTS);
        for (int id : {97, 98}) {
            TQClass_Record& detail = AddRecord(*details, ObjectA, id, QStringLiteral("D%1").arg(id), "0.5", "detail");
            detail.SetValueInt(6, 96);
            detail.SetValue(details->FindFieldIndex(QStringLiteral("NOTE")), QStringLiteral("only here"));
            Write(*SourceCTS, detail, tecmd_insert, {TMESSaveOption::msop_KeepSMPID});
        }

        OnOther([&] {
            auto existing = NewTable(*DestinationCPS);
            Write(*DestinationCPS, AddRecord(*existing, QStringLiteral("P00009000101A001"), 0, "X", "1", "there"),
                  tecmd_insert);
        });
    }

    void Copy(TAddObjectOptions AOptions = {}, const TStringList& AObjectTypes = TStringList()) {
        Writer->COMPLEX_CopyObjectMeasurements(*Database, *Other, QStringLiteral("OT1"), QStringLiteral("P00001"),
                                               QStringLiteral("P00002"), 1, 5, AObjectTypes, AOptions);
    }

    std::unique_ptr<TQClass_Database> Other;
    std::unique_ptr<TQClass_MeasurementDescription> OtherSource;
    TQClass_MeasurementDataType* SourceCPS = nullptr;
    TQClass_MeasurementDataType* SourceCTR = nullptr;
    TQClass_MeasurementDataType* SourceCTS = nullptr;
    TQClass_MeasurementDataType* DestinationCPS = nullptr;
    TQClass_MeasurementDataType* DestinationCTR = nullptr;
    TQClass_MeasurementDataType* DestinationCTS = nullptr;
};

} // namespace

TEST_P(MeasurementCopyTest, RecordsAreFittedToTheDestinationsDefinitions) {
    MakeDataTypes();
    const QStringList sourceBefore = Loaded(*SourceCPS, true) + Loaded(*SourceCTR) + Loaded(*SourceCTS);
    Copy();

    // The plain data type: the destination's ids and units, the parameter only the source has left out, the fact
    // kept, the sample time in the register's time stamp, the GUIDs taken over, new sample ids above the
    // destination's.
    QHash<QString, QString> sourceGUIDs;
    {
        auto entries = LoadAll(*Database, *SourceCPS);
        const TQClass_Table& table = *entries->DataType(0)->LoadedDataTypeTable();
        for (int r = 0; r < table.RecordCount(); ++r)
            sourceGUIDs.insert(table.GetRecord(r)->GetValue(3), table.GetRecord(r)->GetValue(7));
    }
    auto entries = LoadAll(*Other, *DestinationCPS);
    const TQClass_Table& plain = *entries->DataType(0)->LoadedDataTypeTable();
    ASSERT_EQ(plain.RecordCount(), 3);
    const int reading = plain.FindFieldIndex(QStringLiteral("READING"));
    const int destinationOnly = plain.FindFieldIndex(QStringLiteral("DSTONLY"));
    ASSERT_GE(destinationOnly, 0);
    EXPECT_EQ(plain.FindFieldIndex(QStringLiteral("SRCONLY")), -1);
    const struct {
        const char* Name;
        double Reading;
        const char* Remark;
    } expected[] = {{"P1", 1500, "first"}, {"P2", 250, "second"}};
    TQDOBASDatabase& c = Other->Connection();
    const QString reg = c.QDO_GetSchemaTabName(c.QDO_GetPrefixTabName(QStringLiteral("MES_MESREG")));
    for (const auto& e : expected) {
        SCOPED_TRACE(e.Name);
        const TQClass_Record* copy = plain.GetRecord(QStringLiteral("SMPNAME"), QLatin1String(e.Name));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetValue(0), DestinationA);
        EXPECT_GT(copy->GetValueInt(2), plain.GetRecord(QStringLiteral("SMPNAME"), QStringLiteral("X"))->GetValueInt(2));
        EXPECT_EQ(copy->GetValueReal(reading), e.Reading);
        EXPECT_EQ(copy->GetValue(QStringLiteral("REMARK")), QLatin1String(e.Remark));
        EXPECT_EQ(copy->GetValue(QStringLiteral("MEASURED")).left(10), QStringLiteral("30.04.2024"));
        EXPECT_TRUE(copy->GetValue(destinationOnly).isEmpty());
        EXPECT_NEAR(copy->GetValueTimeStamp(4, 5), EncodeDate(2024, 5, 1) + 10.0 / 24, 1e-6);
        EXPECT_EQ(copy->GetValue(7), sourceGUIDs.value(QLatin1String(e.Name)));
        const QString condition = QStringLiteral(" FROM ") + reg + QStringLiteral(" WHERE SMPID = ") + copy->GetValue(2);
        EXPECT_EQ(c.QDO_FDC_ExecuteScalar(QStringLiteral("SELECT SMPDATE") + condition).toDateTime(),
                  QDateTime(QDate(2024, 5, 1), QTime(10, 0)));
        EXPECT_TRUE(c.QDO_FDC_ExecuteScalar(QStringLiteral("SELECT SMPTIME") + condition).toString().isEmpty());
    }
    const TMEMClass_MesValueExtension* fact =
        plain.GetRecord(QStringLiteral("SMPNAME"), QStringLiteral("P1"))->GetValueExtRead(reading);
    ASSERT_NE(fact, nullptr);
    EXPECT_EQ(fact->GetMesComment(), QStringLiteral("checked"));

    // The tree: new ids, the root highest, each detail under the new root, values in the destination's units.
    OnOther([&] {
        const QStringList roots = Loaded(*DestinationCTR);
        ASSERT_EQ(roots.size(), 1);
        const QString root = roots[0].section(QLatin1Char('|'), 0, 0);
        EXPECT_EQ(roots[0].section(QLatin1Char('|'), 1), DestinationA + QStringLiteral("|R|2000.00|root|30.04.2024"));
        auto detailEntries = LoadAll(*Database, *DestinationCTS);
        const TQClass_Table& details = *detailEntries->DataType(0)->LoadedDataTypeTable();
        ASSERT_EQ(details.RecordCount(), 2);
        for (int r = 0; r < 2; ++r) {
            const TQClass_Record& detail = *details.GetRecord(r);
            EXPECT_EQ(detail.GetValue(6), root);
            EXPECT_LT(detail.GetValueInt(2), root.toInt());
            EXPECT_EQ(detail.GetValue(0), DestinationA);
            EXPECT_EQ(detail.GetValueReal(details.FindFieldIndex(QStringLiteral("READING"))), 500.0);
            EXPECT_EQ(details.FindFieldIndex(QStringLiteral("NOTE")), -1);
        }
    });
    // The source is as it was; nothing of object 3 was copied.
    EXPECT_EQ(Loaded(*SourceCPS, true) + Loaded(*SourceCTR) + Loaded(*SourceCTS), sourceBefore);
    EXPECT_EQ(DestinationRegisterRows(), 5);
}

TEST_P(MeasurementCopyTest, AMissingDataTypeIsAddedOnlyWithTheOptionObjectTypesAndRecords) {
    MakeDataTypes();
    TQClass_MeasurementDataType& missing = AddToDatabase(*Type(*Source->DataTypes(), "MIS", 0, "mg"));
    AddToDatabase(*Type(*Source->DataTypes(), "EMP", 0, "mg"));
    auto table = NewTable(missing);
    Write(missing, AddRecord(*table, ObjectA, 0, "M1", "1", "missing"), tecmd_insert);
    TStringList objectTypes;
    objectTypes.Add(QStringLiteral("OT1"));

    const struct {
        const char* Case;
        bool Option;
        bool ObjectTypes;
        bool Added;
    } cases[] = {{"without the option", false, true, false},
                 {"without object types", true, false, false},
                 {"with both", true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        TAddObjectOptions options;
        if (c.Option) options.Include(TAddObjectOption::MeasurementOption_SkipEmptyDataTypes);
        Copy(options, c.ObjectTypes ? objectTypes : TStringList());
        const TQClass_MeasurementDataType* added =
            Other->MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("MIS"));
        EXPECT_EQ(added != nullptr, c.Added);
        // a data type without records of the object is not added
        EXPECT_EQ(Other->MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("EMP")), nullptr);
        if (added) {
            const QStringList copied = OnOther([&] { return Loaded(*added); });
            ASSERT_EQ(copied.size(), 1);
            EXPECT_EQ(copied[0].section(QLatin1Char('|'), 1), DestinationA + QStringLiteral("|M1|1.00|missing|30.04.2024"));
        }
    }
}

TEST_P(MeasurementCopyTest, AFailedOrCancelledCopyLeavesNothingInTheDestination) {
    MakeDataTypes();
    const int before = DestinationRegisterRows();
    ASSERT_EQ(before, 0);
    const auto valueRows = [&] {
        TQDOBASDatabase& c = Other->Connection();
        int rows = 0;
        for (const QString& table : {DestinationCPS->INFO_TableTabVal(), DestinationCTR->INFO_TableTab01(),
                                     DestinationCTS->INFO_TableTab01()})
            rows += c.QDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                                            c.QDO_GetSchemaTabName(c.QDO_GetPrefixTabName(QStringLiteral("MES_") + table)))
                        .toInt();
        return rows;
    };
    const int valuesBefore = valueRows();

    // The second write (the tree, after the plain data type was written) fails, or the user cancels during the
    // first, which the next load notices.
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancel" : "failure");
        int reads = 0;
        Writer->OnFreeIDRead = [&] {
            if (cancel) ProgressCancelled = true;
            if (!cancel && ++reads == 2) throw EQuarvoError::CreateStr(QStringLiteral("failed"));
        };
        if (cancel)
            Copy();
        else
            EXPECT_THROW(Copy(), EQuarvoError);
        ProgressCancelled = false;
        EXPECT_FALSE(Other->Connection().QDO_InTransaction());
        EXPECT_EQ(DestinationRegisterRows(), 0);
        EXPECT_EQ(valueRows(), valuesBefore);
        EXPECT_FALSE(Writer->DBData_DataTypes()->HasLoadedMesdataDataType(QStringLiteral("CPS")));
    }
    Writer->OnFreeIDRead = nullptr;

    // Inside the caller's transaction the caller decides: the copy is there until the caller rolls back.
    Other->Connection().QDO_BeginTransaction();
    Copy();
    EXPECT_TRUE(Other->Connection().QDO_InTransaction());
    EXPECT_EQ(DestinationRegisterRows(), 5);
    Other->Connection().QDO_RollbackTransaction();
    EXPECT_EQ(DestinationRegisterRows(), 0);
}

QUARVO_INSTANTIATE_DATABASES(MeasurementCopyTest);
