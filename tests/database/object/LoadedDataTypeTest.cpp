// Loading the records of a measurement data type on each database system: the data type added to the database in
// the small and in the large data model, register and value rows written by the test, and the loaded tables
// compared record by record.
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfo.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"

#include "DatabaseObjectTestSupport.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "objects/SiteObjectFixture.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "base/QuarvoNumberTexts.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/UnitCatalogueFixture.h"
#include "platform/StringList.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_MesValueExtension.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>

#include <cmath>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A mask for the data type's option word, not a bit index: AddDataType ORs it into the options,
// and a type without this bit is stored in the small data model.
constexpr quint32 LargeDataModelBit = 4;
// Object ids are 16 characters long, so a wildcard of 16 single jokers covers a whole id. ObjectA
// and ObjectB share the project prefix P00001 and OtherProject starts with P00002, which lets a
// prefix wildcard tell them apart.
const QString ObjectA = QStringLiteral("P00001000101A001");
const QString ObjectB = QStringLiteral("P00001000201A001");
const QString OtherProject = QStringLiteral("P00002000101A001");

// One register row: sample, object, date (dd.mm.yyyy), and the values READING (parameter 1) and REMARK (2).
struct Sample {
    // The number within the test, from 1 to 99. Store adds an offset before writing it, so the id
    // in the database can differ, while the sample name keeps this number.
    int SMPID;
    QString INVID;
    // Two digits, two digits and four digits with one separator between them, because SetDate cuts
    // the text at fixed positions.
    const char* Date;
    // An empty text means no value: the large data model then gets no row for it, the small one an
    // empty column.
    const char* Value;
    const char* Remark;
};

// Fixture for loading on one database per test parameter. A test describes a data type with
// AddDataType, writes rows with Store or with Rows and Insert, reads them back with Load into an
// entry of Entries, and compares the text that Dump or Samples makes of the loaded table.
class LoadedDataTypeTest : public DatabaseObjectTestBase {
protected:
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        // When the base has stopped the set-up, Source and Entries stay empty; TearDown still
        // works then, since resetting an empty pointer does nothing.
        if (SetUpStopped()) return;
        // The system tables and the register are checked or created here, before a test body adds
        // a data type or inserts register rows.
        for (const char* table : {"INVTYPES", "INVTABS", "DATTYPES", "STFGRP", "MESSTRS", "DATRELAT"})
            Database->STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QLatin1String(table),
                                                 TDDLAction::tddl_CheckOrCreate, {}, QString());
        Database->STRUCTURE_CheckSystemTable(QStringLiteral("MES_"), QStringLiteral("MESREG"),
                                             TDDLAction::tddl_CheckOrCreate, {}, QString());
        Source = CreateRoot<TQClass_MeasurementDescription>();
        // AddDataType looks this type up by its descriptor and uses the result straight away, so
        // BH1 has to exist before the first call.
        Source->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>()->SetDescriptor(QStringLiteral("BH1"));
        Entries = CreateRoot<TQClass_DBData_DataTypes>();
    }
    void TearDown() override {
        // Released in the reverse order of creation, and before the base class takes down what it
        // set up.
        Entries.reset();
        Source.reset();
        DatabaseObjectTestBase::TearDown();
    }

    // The data type in the database's description: READING (N, id 1) and REMARK (C, id 2) in one group; with
    // AOffsets also the offset parameter OFFSET (N, id 3) and DEPTH (N, id 4).
    TQClass_MeasurementDataType& AddDataType(const char* ADescriptor, bool ALargeDataModel, bool AOffsets = false,
                                             quint32 AOptions = 0) {
        // The definition is built in Source first and then handed to the database. The descriptor
        // has to be new within a test, because tests that run both data models add two types to
        // the same database.
        auto* type = Source->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
        type->SetDescriptor(QLatin1String(ADescriptor));
        type->SetDisplayName(QLatin1String(ADescriptor) + QStringLiteral(" values"));
        // The bits are ORed in so that options the new type already has stay set.
        type->SetOptions(type->Options() | AOptions);
        if (ALargeDataModel) type->SetOptions(type->Options() | LargeDataModelBit);
        auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        group->SetDescriptor(QStringLiteral("G1"));
        // Ids follow the order of the list: READING 1, REMARK 2, OFFSET 3, DEPTH 4. Value rows
        // refer to them as the descriptor plus the id in five digits, so OFFSET of type OFS is
        // OFS00003; a change of the order breaks the literals in the tests.
        quint32 id = 0;
        QList<QPair<QString, const char*>> params = {{QStringLiteral("READING"), "N"}, {QStringLiteral("REMARK"), "C"}};
        if (AOffsets) params << qMakePair(QStringLiteral("OFFSET"), "N") << qMakePair(QStringLiteral("DEPTH"), "N");
        for (const auto& [name, kind] : params) {
            TQClass_FieldDef* field = group->ParamDefs()->AddField(name, QLatin1String(kind), 10, 2);
            field->SetField_Grp(QStringLiteral("G1"));
            // Taken after AddField, so the count includes the new field and gives its position
            // from 1.
            field->SetField_Cnt(quint16(group->ParamDefs()->Count()));
            field->SetParam_ID(++id);
            if (name == QLatin1String("OFFSET")) field->SetIsMesParamOffset(true);
        }
        // The type is also listed under BH1 in Source, the same investigation type that is named
        // in the list passed to the database below.
        Source->InvTypes()->FindInvType(QStringLiteral("BH1"))->DataTypes()->AddString(type->Descriptor());
        TStringList invTypes;
        invTypes.Add(QStringLiteral("BH1"));
        EXPECT_TRUE(Database->MEASUREMENTS_ROOT_AddDataType(*type, {}, invTypes, nullptr));
        // The tests work with the database's own description of the type, not with the one built
        // in Source, so table names and options are those the database holds after the add.
        TQClass_MeasurementDataType* added =
            Database->MeasurementDescription()->DATATYPE_ROOT_FindDataType(QLatin1String(ADescriptor));
        // An EXPECT check, because the ASSERT macros return without a value and cannot be used in
        // a function that returns a reference.
        EXPECT_NE(added, nullptr);
        return *added;
    }

    // A table of the database's structure of that descriptor, for rows to insert.
    std::unique_ptr<TQClass_Table> Rows(const QString& ADescriptor) {
        // Builds an empty table in memory with the fields of the database table; nothing reaches
        // the database before Insert. The name goes without the MES_ prefix here, as MESREG, while
        // Insert takes MES_MESREG. The caller owns the table.
        auto table = CreateRoot<TQClass_Table>();
        EXPECT_TRUE(Database->TABLE_SetStructureFromDatabaseStructure(ADescriptor, *table)) << ADescriptor.toStdString();
        return table;
    }
    static void SetDate(TQClass_Record& ARecord, const QString& AField, const char* ADate) {
        // The date is cut by position: from 03.05.2024, offset 6 gives 2024, offset 3 gives 05 and
        // offset 0 gives 03.
        const int index = ARecord.FindFieldIndex(AField);
        const TDateTime date = EncodeDate(quint16(QByteArray(ADate + 6, 4).toInt()), quint16(QByteArray(ADate + 3, 2).toInt()),
                                          quint16(QByteArray(ADate, 2).toInt()));
        // The same column can be a time stamp or a plain date field, depending on the structure,
        // so the setter is chosen from the field definition.
        if (ARecord.FieldDefs()->FieldDef(index)->IsTimeStampField())
            ARecord.SetValueTimeStamp(index, date);
        else
            ARecord.SetValueDate(index, date);
    }
    void Insert(const QString& ATable, const TQClass_Table& ARows) {
        // InsertTableData wants a table it may change, hence the cast; the callers here do not use
        // their rows again after the insert.
        Database->Connection().InsertTableData(Database->Connection().QDO_GetPrefixTabName(ATable),
                                               const_cast<TQClass_Table&>(ARows), true);
    }

    // The register rows and the values of the samples in the data type's tables. Sample ids are unique in the
    // register: each data type stored adds 100 to them (the sample names keep the numbers given).
    void Store(const TQClass_MeasurementDataType& AType, std::vector<Sample> ASamples) {
        // The samples come in by value, so the shift does not touch Fixture and the same list can
        // be stored again for a second data type. The first Store of a test adds 0, the second
        // 100: sample 2 becomes 102.
        for (Sample& s : ASamples) s.SMPID += SampleOffset;
        SampleOffset += 100;
        auto reg = Rows(QStringLiteral("MESREG"));
        for (const Sample& s : ASamples) {
            TQClass_Record& r = *reg->AppendRecord();
            r.SetValueInt(QStringLiteral("SMPID"), s.SMPID);
            r.SetValue(QStringLiteral("INVID"), s.INVID);
            // The register spells the column INV_TYPE; the data table of the small model below
            // spells it INVTYPE.
            r.SetValue(QStringLiteral("INV_TYPE"), QStringLiteral("BH1"));
            r.SetValue(QStringLiteral("DAT_TYPE"), AType.Descriptor());
            // The remainder undoes the offset: ids 2 and 102 both give S2, so dumps of two data
            // types can be compared. This holds for test numbers below 100.
            r.SetValue(QStringLiteral("SMPNAME"), QStringLiteral("S%1").arg(s.SMPID % 100));
            SetDate(r, QStringLiteral("SMPDATE"), s.Date);
            r.SetValue(QStringLiteral("SMPTIME"), QStringLiteral("10:00"));
        }
        Insert(QStringLiteral("MES_MESREG"), *reg);
        // In the small data model a sample is one row with a column for each parameter. In the
        // large one it is one row per value, numbers and texts in separate tables.
        if (AType.Option_SDM()) {
            auto tab = Rows(AType.INFO_TableTab01());
            for (const Sample& s : ASamples) {
                TQClass_Record& r = *tab->AppendRecord();
                r.SetValue(QStringLiteral("INVID"), s.INVID);
                r.SetValue(QStringLiteral("INVTYPE"), QStringLiteral("BH1"));
                r.SetValueInt(QStringLiteral("SMPID"), s.SMPID);
                SetDate(r, QStringLiteral("SMPDATE"), s.Date);
                r.SetValue(QStringLiteral("READING"), QLatin1String(s.Value));
                r.SetValue(QStringLiteral("REMARK"), QLatin1String(s.Remark));
            }
            Insert(QStringLiteral("MES_") + AType.INFO_TableTab01(), *tab);
            return;
        }
        auto values = Rows(AType.INFO_TableTabVal());
        auto texts = Rows(AType.INFO_TableTabTxt());
        for (const Sample& s : ASamples) {
            // The parameter is named by the descriptor and its five-digit id, for example LDM00001
            // for READING and LDM00002 for REMARK.
            AddValue(*values, s.INVID, s.SMPID, AType.Descriptor() + QStringLiteral("00001"), s.Value);
            AddValue(*texts, s.INVID, s.SMPID, AType.Descriptor() + QStringLiteral("00002"), s.Remark);
        }
        Insert(QStringLiteral("MES_") + AType.INFO_TableTabVal(), *values);
        Insert(QStringLiteral("MES_") + AType.INFO_TableTabTxt(), *texts);
    }
    static void AddValue(TQClass_Table& ATable, const QString& AInvid, int ASample, const QString& AParamDesc,
                         const char* AValue) {
        // No row is written for an empty value. Sample 3 of Fixture therefore has no text row in
        // the large model, yet has to load with the same empty REMARK as from the small model.
        if (!*AValue) return;
        TQClass_Record& r = *ATable.AppendRecord();
        r.SetValue(QStringLiteral("INVID"), AInvid);
        // The id is written as given, without SampleOffset. Tests that call this directly use the
        // plain numbers, which match the register because they have stored just one data type
        // before.
        r.SetValueInt(QStringLiteral("SMPID"), ASample);
        r.SetValue(QStringLiteral("PARAM_DESC"), AParamDesc);
        // The table itself tells which column to fill: a negative index means there is no
        // MESVALUE, so the text goes into MESTEXT.
        const bool numeric = ATable.FindFieldIndex(QStringLiteral("MESVALUE")) >= 0;
        r.SetValue(numeric ? QStringLiteral("MESVALUE") : QStringLiteral("MESTEXT"), QLatin1String(AValue));
    }

    // Loads the ids into a fresh entry of the data type.
    TQClass_DBData_DataType& Load(const TQClass_MeasurementDataType& AType, const QStringList& AIDs,
                                  TMESLoadOptions AOptions = {}, const TQClass_MesdataDataTypeInfo* ARange = nullptr) {
        // Entries keeps the entry, and the reference points into it. Loading the same data type
        // again can fill the same entry, so a test should finish with an earlier result before the
        // next Load.
        TQClass_DBData_DataType& entry = *Entries->NeedMesdataDataType(AType, true);
        entry.UnLoadMesdataDataType(true);
        TStringList ids;
        for (const QString& id : AIDs) ids.Add(id);
        // The result is not passed on. Tests that need it, or that expect a load to fail, call
        // LoadDataType on the entry themselves.
        entry.LoadDataType(*Database, AType, ids, AOptions, ARange);
        return entry;
    }

    // The loaded records: INVID, SMPNAME, the day of SMPDATE, READING and REMARK.
    static QStringList Dump(const TQClass_DBData_DataType& AEntry) {
        const TQClass_Table& table = *AEntry.LoadedDataTypeTable();
        // The parameters are found by name, while the fixed columns are read by position: INVID 0,
        // SMPNAME 3 and SMPDATE 4, the layout that the first test checks.
        const int value = table.FindFieldIndex(QStringLiteral("READING"));
        const int remark = table.FindFieldIndex(QStringLiteral("REMARK"));
        QStringList lines;
        for (int r = 0; r < table.RecordCount(); ++r) {
            const TQClass_Record& record = *table.GetRecord(r);
            // Ten characters keep the day and drop a time that a time stamp column may add. The
            // number is formatted with two decimals, so 2.5 reads 2.50 however the database
            // returns it.
            lines << QStringList({record.GetValue(0), record.GetValue(3),
                                  record.GetValue(4).left(10), QString::number(record.GetValueReal(value), 'f', 2),
                                  record.GetValue(remark)})
                         .join(QLatin1Char('|'));
        }
        return lines;
    }
    // The sample numbers of the loaded records (from their names).
    static QStringList Samples(const TQClass_DBData_DataType& AEntry) {
        // Column 3 is SMPNAME; cutting its first character turns S3 into 3.
        QStringList ids;
        for (int r = 0; r < AEntry.LoadedDataTypeTable()->RecordCount(); ++r)
            ids << AEntry.LoadedDataTypeTable()->GetRecord(r)->GetValue(3).mid(1);
        return ids;
    }

    // Chosen so that different orders give different lists: by id or date the samples run 1, 2, 3,
    // 4, grouped by object 1, 3, 2, 4. Sample 3 has no remark, and sample 4 lies in another
    // project.
    const std::vector<Sample> Fixture = {{1, ObjectA, "01.05.2024", "1.50", "first"},
                                         {2, ObjectB, "02.05.2024", "2.50", "second"},
                                         {3, ObjectA, "03.05.2024", "3.50", ""},
                                         {4, OtherProject, "04.05.2024", "4.50", "other"}};

    // Definitions of the investigation and data types, from which AddDataType fills the database.
    std::unique_ptr<TQClass_MeasurementDescription> Source;
    // Owns the loaded entries, one of which Load and several tests hold by reference.
    std::unique_ptr<TQClass_DBData_DataTypes> Entries;
    // What the next Store adds to its sample ids. GoogleTest creates a new fixture object for each
    // test, so it starts at 0 again.
    int SampleOffset = 0;
};

TEST_P(LoadedDataTypeTest, BothDataModelsLoadIntoTheSameLayoutGroupedByTheGivenIds) {
    const TQClass_MeasurementDataType& sdm = AddDataType("SDM", false);
    const TQClass_MeasurementDataType& ldm = AddDataType("LDM", true);
    Store(sdm, Fixture);
    Store(ldm, Fixture);
    // ObjectB is given first although ObjectA is first by id, so the expected list shows that the
    // groups follow the id list. Within ObjectA the samples keep the order 1, 3.
    TQClass_DBData_DataType& small = Load(sdm, {ObjectB, ObjectA});
    TQClass_DBData_DataType& large = Load(ldm, {ObjectB, ObjectA});
    const QStringList expected = {ObjectB + "|S2|02.05.2024|2.50|second",
                                  ObjectA + "|S1|01.05.2024|1.50|first",
                                  ObjectA + "|S3|03.05.2024|3.50|"};
    EXPECT_EQ(Dump(small), expected);
    EXPECT_EQ(Dump(large), expected);
    EXPECT_TRUE(small.StateLoaded);
    // Asked in lower case for the type LDM: the lookup ignores case.
    EXPECT_TRUE(Entries->HasLoadedMesdataDataType(QStringLiteral("ldm")));

    const TQClass_Table& table = *large.LoadedDataTypeTable();
    EXPECT_EQ(table.TableStructure()->GetDescription()->Tab_Type(), 17);
    EXPECT_EQ(table.TableStructure()->GetDescription()->Tab_Desc(), QStringLiteral("LDM"));
    // The register fields come first and the parameters follow in the order of their ids, which
    // puts READING at index 8. Dump and Samples rely on the positions of this layout.
    const QStringList layout = {"INVID", "INVTYPE", "SMPID", "SMPNAME", "SMPDATE", "SMPTIME", "PARSMPID",
                                "QUARVOGUID", "READING", "REMARK"};
    for (int i = 0; i < layout.size(); ++i)
        EXPECT_EQ(table.TableStructure()->GetFieldDefs()->FieldDef(i)->Field_Name(), layout[i]);
}

TEST_P(LoadedDataTypeTest, WildcardIdsAndEmptyLists) {
    for (bool largeModel : {false, true}) {
        SCOPED_TRACE(largeModel ? "LDM" : "SDM");
        // Each pass needs its own descriptor, because both types live in the same database and the
        // same Entries.
        const TQClass_MeasurementDataType& type = AddDataType(largeModel ? "WLD" : "WSD", largeModel);
        Store(type, Fixture);
        const QString all = Database->Connection().QDO_SingleJoker(16);
        // Sixteen jokers match the 16 characters of an id, so the samples of the three objects
        // come back, grouped by object.
        EXPECT_EQ(Samples(Load(type, {all})), QStringList({"1", "3", "2", "4"}));
        EXPECT_EQ(Dump(Load(type, {all})).last(), OtherProject + "|S4|04.05.2024|4.50|other");
        // The prefix of 6 characters and 10 jokers again make 16; the id starting with P00002
        // drops out.
        EXPECT_EQ(Samples(Load(type, {QStringLiteral("P00001") + Database->Connection().QDO_SingleJoker(10)})),
                  QStringList({"1", "3", "2"}));

        // An empty id list is a valid load that finds nothing: the entry counts as loaded and has
        // no records.
        TQClass_DBData_DataType& empty = Load(type, {});
        EXPECT_TRUE(empty.StateLoaded);
        EXPECT_EQ(empty.LoadedDataTypeTable()->RecordCount(), 0);

        TQClass_DBData_DataType& entry = *Entries->FindMesdataDataType(type.Descriptor());
        TStringList ids;
        // A wildcard is accepted as the single id of a list. With a second id behind it, the load
        // is refused with an exception and does not fall back to one of the two.
        ids.Add(all);
        ids.Add(ObjectA);
        try {
            entry.LoadDataType(*Database, type, ids, {});
            // Reached just when no exception came; without this line a load that accepts the list
            // would pass unnoticed.
            ADD_FAILURE() << "two ids with a wildcard first were taken";
        } catch (const Exception& E) {
            EXPECT_EQ(E.Message, QStringLiteral("Internal Error: 515A/150212"));
        }
        EXPECT_EQ(entry.LoadedDataTypeTable()->RecordCount(), 0);
    }
}

TEST_P(LoadedDataTypeTest, SampleIdsLoadTheirRecordsInTheGivenOrder) {
    const TQClass_MeasurementDataType& type = AddDataType("SMP", true);
    Store(type, Fixture);
    // With this option the texts are sample ids, not object ids. They match the numbers of Fixture
    // because the first Store adds no offset, and 4 before 1 shows that the given order is kept,
    // not that of id or date.
    EXPECT_EQ(Samples(Load(type, {"4", "1"}, {TMESLoadOption::mlopt_LoadSMPIds})), QStringList({"4", "1"}));
}

TEST_P(LoadedDataTypeTest, TheFirstValueWinsAndUnknownParametersAreIgnored) {
    const TQClass_MeasurementDataType& type = AddDataType("DUP", true);
    Store(type, {{1, ObjectA, "01.05.2024", "1.50", "first"}});
    auto values = Rows(type.INFO_TableTabVal());
    // A second row for READING, inserted after the stored 1.50, and two rows with the ids 0 and
    // 99, which the type does not define. The load has to keep 1.50 and skip the others.
    AddValue(*values, ObjectA, 1, QStringLiteral("DUP00001"), "9.50");
    AddValue(*values, ObjectA, 1, QStringLiteral("DUP00000"), "8.50");
    AddValue(*values, ObjectA, 1, QStringLiteral("DUP00099"), "7.50");
    Insert(QStringLiteral("MES_") + type.INFO_TableTabVal(), *values);
    const TQClass_DBData_DataType& entry = Load(type, {ObjectA});
    EXPECT_EQ(Dump(entry), QStringList({ObjectA + "|S1|01.05.2024|1.50|first"}));
    const TQClass_Record& record = *entry.LoadedDataTypeTable()->GetRecord(0);
    // The layout has two more fields, PARSMPID and QUARVOGUID, but the record holds no values for
    // them, so 8 are counted and not 10.
    EXPECT_EQ(record.ValueCount(), 8) << "INVID, INVTYPE, SMPID, SMPNAME, SMPDATE, SMPTIME, READING, REMARK";
}

TEST_P(LoadedDataTypeTest, ExtensionRowsReachTheValuesExtensionOnlyWhenAsked) {
    const TQClass_MeasurementDataType& type = AddDataType("EXT", false);
    Store(type, {{1, ObjectA, "01.05.2024", "1.50", "first"}});
    auto extensions = Rows(type.INFO_TableTab02());
    // The extension row repeats the parameter and the value of the stored sample; the comment and
    // the method are then set on this one appended row.
    AddValue(*extensions, ObjectA, 1, QStringLiteral("EXT00001"), "1.50");
    extensions->GetRecord(0)->SetValue(QStringLiteral("MESCOMMENT"), QStringLiteral("checked"));
    extensions->GetRecord(0)->SetValue(QStringLiteral("METHODID"), QStringLiteral("0"));
    Insert(QStringLiteral("MES_") + type.INFO_TableTab02(), *extensions);

    // The run without the option comes first. It has to load the same value and leave the
    // extension null, so a caller without the option must expect a null pointer here.
    for (bool asked : {false, true}) {
        const TMESLoadOptions options =
            asked ? TMESLoadOptions{TMESLoadOption::mlopt_LoadExtMesVal} : TMESLoadOptions{};
        const TQClass_DBData_DataType& entry = Load(type, {ObjectA}, options);
        const TQClass_Record& record = *entry.LoadedDataTypeTable()->GetRecord(0);
        const TMEMClass_MesValueExtension* extension =
            record.GetValueExtRead(entry.LoadedDataTypeTable()->FindFieldIndex(QStringLiteral("READING")));
        EXPECT_DOUBLE_EQ(record.GetValueReal(QStringLiteral("READING")), 1.5);
        if (!asked) {
            EXPECT_EQ(extension, nullptr);
            continue;
        }
        // This stops the test, since the lines below use the pointer.
        ASSERT_NE(extension, nullptr);
        EXPECT_EQ(extension->GetMesComment(), QStringLiteral("checked"));
        EXPECT_TRUE(extension->GetExtensionValue(5).isEmpty()) << "an integer fact of 0 is no fact";
    }
}

TEST_P(LoadedDataTypeTest, ATimeRangeIncludesItsStartAndExcludesItsEnd) {
    for (bool largeModel : {false, true}) {
        SCOPED_TRACE(largeModel ? "LDM" : "SDM");
        const TQClass_MeasurementDataType& type = AddDataType(largeModel ? "TLD" : "TSD", largeModel);
        Store(type, Fixture);
        auto range = CreateRoot<TQClass_MesdataDataTypeInfo>();
        range->SetLoadMode(TDataTypeLoadMode::dtlm_timerange);
        // Sample 2 lies on the start date and loads, sample 3 lies inside, sample 4 lies on the
        // end date and does not load, and sample 1 is too early. The result is still grouped by
        // object, hence S3 before S2.
        range->SetILoadMinDate(EncodeDate(2024, 5, 2));
        range->SetILoadMaxDate(EncodeDate(2024, 5, 4));
        const TQClass_DBData_DataType& entry = Load(type, {Database->Connection().QDO_SingleJoker(16)}, {}, range.get());
        EXPECT_EQ(Dump(entry), QStringList({ObjectA + "|S3|03.05.2024|3.50|",
                                            ObjectB + "|S2|02.05.2024|2.50|second"}));
    }
}

TEST_P(LoadedDataTypeTest, CancelClearsTheRecordsAndUnloads) {
    const TQClass_MeasurementDataType& type = AddDataType("CAN", false);
    Store(type, Fixture);
    ProgressCancelled = true;
    // The entry is taken directly instead of through Load, because the test needs the result of
    // LoadDataType.
    TQClass_DBData_DataType& entry = *Entries->NeedMesdataDataType(type, true);
    TStringList ids;
    ids.Add(ObjectA);
    ids.Add(ObjectB);
    EXPECT_FALSE(entry.LoadDataType(*Database, type, ids, {}));
    // Reset at once, so that the cancel request acts on no more than the one load.
    ProgressCancelled = false;
    EXPECT_FALSE(entry.StateLoaded);
    EXPECT_EQ(entry.LoadedDataTypeTable()->RecordCount(), 0);
    EXPECT_EQ(Entries->FindLoadedMesdataDataType(QStringLiteral("CAN")), nullptr);

    // The statistics loader goes with a cancelled load, unless the load was for a changed interval.
    for (bool intervalChanged : {true, false}) {
        // Attached anew in each pass, and the ruler shows whether a loader is there. A load
        // cancelled for a changed interval keeps it, so the user can choose another interval; a
        // plain cancelled load drops it.
        entry.InitDataTypeInfoLoader(type, *Database, ids);
        ASSERT_TRUE(entry.ShowMesEditTimeLineRuler());
        ProgressCancelled = true;
        const TMESLoadOptions options =
            intervalChanged ? TMESLoadOptions{TMESLoadOption::mlopt_IntervalChanged} : TMESLoadOptions{};
        EXPECT_FALSE(entry.LoadDataType(*Database, type, ids, options));
        ProgressCancelled = false;
        EXPECT_EQ(entry.ShowMesEditTimeLineRuler(), intervalChanged);
    }
}

// A read of a few records leaves the pending events (a window's paint) to the event loop after it; only a read
// that takes longer lets them through while it runs.
TEST_P(LoadedDataTypeTest, AShortReadLeavesThePendingEventsToTheEventLoop) {
    for (bool largeModel : {false, true}) {
        SCOPED_TRACE(largeModel ? "LDM" : "SDM");
        const TQClass_MeasurementDataType& type = AddDataType(largeModel ? "ELD" : "ESD", largeModel);
        Store(type, Fixture);
        bool handled = false;
        // A queued call runs only when events are processed, so the flag tells whether the load
        // did so.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [&handled] { handled = true; }, Qt::QueuedConnection);
        EXPECT_EQ(Dump(Load(type, {ObjectB, ObjectA})).size(), 3);
        EXPECT_FALSE(handled) << "the read processed the pending events in the middle of its work";
        // Delivers the call within this pass. It has to happen here, because the lambda refers to
        // a variable that ends with the pass.
        QCoreApplication::processEvents();
        EXPECT_TRUE(handled);
    }
}

TEST_P(LoadedDataTypeTest, AnAttachedStatisticsLoaderSetsTheRangeOfEveryLoad) {
    const TQClass_MeasurementDataType& type = AddDataType("RUL", true);
    Store(type, Fixture);
    TQClass_DBData_DataType& entry = *Entries->NeedMesdataDataType(type, true);
    TStringList ids;
    ids.Add(ObjectA);
    ids.Add(ObjectB);
    entry.InitDataTypeInfoLoader(type, *Database, ids);
    // This object belongs to the loader attached to the entry, so what is set on it acts on later
    // loads although no range is passed to them.
    TQClass_MesdataDataTypeInfo& info = *entry.DataTypeInfoLoader()->DataTypeInfo();
    EXPECT_EQ(info.IDs()->Count(), 2);
    info.SetLoadMode(TDataTypeLoadMode::dtlm_timerange);
    info.SetILoadMinDate(EncodeDate(2024, 5, 2));
    info.SetILoadMaxDate(EncodeDate(2024, 5, 4));
    ASSERT_TRUE(entry.LoadDataType(*Database, type, ids, {}));
    // Sample 1 is before the range. Sample 4 is out twice over: its object is not in the list and
    // its date is the excluded end.
    EXPECT_EQ(Samples(entry), QStringList({"3", "2"}));
    EXPECT_GT(info.EndLoadTime, 0);
    EXPECT_GE(info.EndLoadTime, info.StartLoadTime);
}

TEST_P(LoadedDataTypeTest, SelectorsOfTheDataTypeOrOfNoObjectSelect) {
    const TQClass_MeasurementDataType& type = AddDataType("SEL", true);
    Store(type, Fixture);
    auto selectors = CreateRoot<TQClass_Selectors>();
    const auto add = [&](const char* AObject, const char* AExpression) {
        auto* selector = selectors->AddClassToCollection<TQClass_Selector>();
        selector->SetSelectionObject(QLatin1String(AObject));
        selector->SetExpressionMacro(QLatin1String(AExpression));
    };
    // No object means that the selector applies to this type too: it leaves the readings 2.5, 3.5
    // and 4.5. The next one, whose object matches SEL without regard to case, leaves sample 3 of
    // these. Applying the third as well would leave nothing.
    add("", "$READING$ > 2");
    add("sel", "$INVID$ = '" "P00001000101A001" "'");
    add("XYZ", "$READING$ > 100");
    TQClass_DBData_DataType& entry = *Entries->NeedMesdataDataType(type, true);
    TStringList ids;
    ids.Add(Database->Connection().QDO_SingleJoker(16));
    ASSERT_TRUE(entry.LoadDataType(*Database, type, ids, {}, nullptr, selectors.get()));
    EXPECT_EQ(Samples(entry), QStringList({"3"})) << "the selector of another data type is not applied";
}

TEST_P(LoadedDataTypeTest, UnitSystemAndNumericInterpretationApplyAfterALoad) {
    InstallUnitCatalogue();
    const TQClass_MeasurementDataType& type = AddDataType("UNI", true);
    Store(type, {Fixture[0]});
    // READING in m, shown in cm in the unit system {US1}, edited with an exponent.
    TQClass_DBData_DataType& entry = *Entries->NeedMesdataDataType(type, true);
    // The entry has its table structure before the first load, so the field can be prepared here.
    // The settings have to survive the unloading in the loop, as they are made once.
    TQClass_FieldDef& reading =
        *entry.LoadedDataTypeTable()->TableStructure()->GetFieldDefs()->FindFieldDef(QStringLiteral("READING"));
    reading.SetField_Unit(QStringLiteral("m"));
    reading.SetEditExponent(true);
    auto* view = reading.Field_ParameterViews()->AddClassToCollection<TQClass_ParameterView>();
    view->SetUnitSymbol(QStringLiteral("cm"));
    view->UnitSystems()->AddString(QStringLiteral("{US1}"));
    struct Case {
        const char* UnitSystem;
        TMESLoadOptions Options;
        QString Reading;
    };
    // The same stored 1.5 in three forms: unchanged without a unit system, 150 as 1.5 m in cm, and
    // as exponent text when numbers are interpreted, because the field is edited with an exponent.
    const Case cases[] = {{"", {}, QStringLiteral("1.5")},
                          {"{US1}", {}, QStringLiteral("150")},
                          {"", {TMESLoadOption::mlopt_InterpreteNumeric}, FloatToStrExponentPoint(1.5)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.UnitSystem);
        entry.UnLoadMesdataDataType(true);
        // This overload takes a single object id instead of a list, and the unit system as its
        // last argument.
        ASSERT_TRUE(entry.LoadDataType(*Database, type, ObjectA, c.Options, nullptr, nullptr, QLatin1String(c.UnitSystem)));
        EXPECT_EQ(entry.LoadedDataTypeTable()->GetRecord(0)->GetValue(QStringLiteral("READING")), c.Reading);
    }
}

TEST_P(LoadedDataTypeTest, DepthsComeFromTheSampleAndTheOffset) {
    const TQClass_MeasurementDataType& type = AddDataType("OFS", true, true);
    Store(type, Fixture);
    // Offsets and depths as stored: the depths fall where the offsets rise.
    auto values = Rows(type.INFO_TableTabVal());
    // Ordered by offset, ObjectA gives sample 1 (50) before 3 (150); ordered by depth it gives 3
    // (1) before 1 (9). The two orders cannot be mistaken for each other.
    AddValue(*values, ObjectA, 1, QStringLiteral("OFS00003"), "50");
    AddValue(*values, ObjectA, 1, QStringLiteral("OFS00004"), "9");
    AddValue(*values, ObjectA, 3, QStringLiteral("OFS00003"), "150");
    AddValue(*values, ObjectA, 3, QStringLiteral("OFS00004"), "1");
    AddValue(*values, ObjectB, 2, QStringLiteral("OFS00003"), "20");
    AddValue(*values, ObjectB, 2, QStringLiteral("OFS00004"), "7");
    Insert(QStringLiteral("MES_") + type.INFO_TableTabVal(), *values);
    const auto depths = [](const TQClass_DBData_DataType& AEntry) {
        QStringList list;
        const TQClass_Table& table = *AEntry.LoadedDataTypeTable();
        for (int r = 0; r < table.RecordCount(); ++r)
            list << table.GetRecord(r)->GetValue(3).mid(1) + QLatin1Char('@') +
                        QString::number(table.GetRecord(r)->GetValueReal(QStringLiteral("DEPTH")));
        return list;
    };

    // The objects are not in this database: every record keeps its depth; the offset orders an object's
    // records, and mlopt_SortByDepth the depth.
    EXPECT_EQ(depths(Load(type, {ObjectA, ObjectB})), QStringList({"1@9", "3@1", "2@7"}));
    // Sorting by depth goes across the objects: 1, 7, 9 puts the sample of ObjectB between the two
    // of ObjectA.
    EXPECT_EQ(depths(Load(type, {ObjectA, ObjectB}, {TMESLoadOption::mlopt_SortByDepth})),
              QStringList({"3@1", "2@7", "1@9"}));

    // Object 1 of the project, with the sample of ObjectA at 2.5 m, in the cache.
    test::SiteObjectFixture fixture;
    std::unique_ptr<TQClass_QuarvoObject> object = fixture.NewObject(QStringLiteral("P00001"), 1);
    test::SiteObjectFixture::AddRecord(object->TABLES_TableNeeded(9),
                                       {{"INVID", ObjectA}, {"INVZBEG", QStringLiteral("2.5")}});
    // A second row of the same table, with another id. Had its 8 been taken, sample 1 would get
    // 8.5 instead of 3.
    test::SiteObjectFixture::AddRecord(object->TABLES_TableNeeded(9),
                                       {{"INVID", QStringLiteral("P00001000101A009")}, {"INVZBEG", QStringLiteral("8")}});
    auto cache = CreateRoot<TQClass_QuarvoObjectsCache>();
    // The cache takes over the object; the local pointer is empty afterwards.
    cache->AddRuntimeFrameQuarvoObject(std::move(object));
    // Loaded again, so the calculation starts from the stored depths and the order by offset.
    TQClass_DBData_DataType& entry = Load(type, {ObjectA, ObjectB});
    // Offsets are in cm and the start in m: 2.5 + 0.50 = 3 and 2.5 + 1.50 = 4. The stored depths 9
    // and 1 are replaced, and ObjectB, which the cache does not hold, keeps its 7.
    entry.CalculateOffsetDepths(*Database, type, *cache);
    EXPECT_EQ(depths(entry), QStringList({"1@3", "3@4", "2@7"})) << "2.5 m + 50 cm and + 150 cm; no object for B";
}

TEST_P(LoadedDataTypeTest, ChildSampleIdsOfTheParentAndDataType) {
    constexpr quint32 QuarvoGUIDBit = 1u << 17;
    const TQClass_MeasurementDataType& type = AddDataType("CHL", true, false, QuarvoGUIDBit);
    // The rows below write the parent id, so the register has to have that column; a negative
    // index would mean it is absent.
    ASSERT_GE(Database->MESREGField_PARSMPID(), 0);
    auto reg = Rows(QStringLiteral("MESREG"));
    // Sample 1 is the parent of 2, 3 and 4, but 4 has another data type. Sample 5 is a child of 2
    // and must not appear, since one level is searched.
    const struct {
        int SMPID, PARSMPID;
        const char* DAT_TYPE;
    } rows[] = {{1, 0, "CHL"}, {2, 1, "CHL"}, {3, 1, "CHL"}, {4, 1, "O'T"}, {5, 2, "CHL"}};
    for (const auto& row : rows) {
        TQClass_Record& r = *reg->AppendRecord();
        r.SetValueInt(QStringLiteral("SMPID"), row.SMPID);
        r.SetValue(QStringLiteral("INVID"), ObjectA);
        r.SetValue(QStringLiteral("DAT_TYPE"), QLatin1String(row.DAT_TYPE));
        r.SetValueInt(QStringLiteral("PARSMPID"), row.PARSMPID);
    }
    Insert(QStringLiteral("MES_MESREG"), *reg);
    const auto children = [&](const QString& ADataType, int AParent) {
        TStringList found;
        // An entry present before the call shows that found ids are appended and the list is not
        // cleared.
        found.Add(QStringLiteral("kept"));
        TQClass_DBData_DataType::GetChildSMPIDs(*Database, ADataType, AParent, found);
        QStringList list = found.ToQStringList();
        // The order of the ids found is not part of the check, so they are sorted, without the
        // first entry.
        std::sort(list.begin() + 1, list.end());
        return list;
    };
    EXPECT_EQ(children(type.Descriptor(), 1), QStringList({"kept", "2", "3"}));
    // The apostrophe would end a quoted text in the SQL statement too early if the descriptor were
    // pasted into it.
    EXPECT_EQ(children(QStringLiteral("O'T"), 1), QStringList({"kept", "4"})) << "the descriptor is bound";
    EXPECT_EQ(children(QStringLiteral("CHL"), 9), QStringList({"kept"}));
}

TEST_P(LoadedDataTypeTest, RefreshedSamplesAreReadAgainOnce) {
    const TQClass_MeasurementDataType& type = AddDataType("REF", true);
    Store(type, Fixture);
    TQClass_DBData_DataType& entry = Load(type, {ObjectA, ObjectB});
    ASSERT_EQ(Samples(entry), QStringList({"1", "3", "2"}));
    auto texts = Rows(type.INFO_TableTabTxt());
    // Sample 3 was stored without a remark, so this is its first text row and there is no earlier
    // value that could win.
    AddValue(*texts, ObjectA, 3, QStringLiteral("REF00002"), "late");
    Insert(QStringLiteral("MES_") + type.INFO_TableTabTxt(), *texts);
    TStringList refresh;
    refresh.Add(QStringLiteral("3"));
    ASSERT_TRUE(entry.RefreshSMPIds(*Database, type, refresh, {}));
    // Before the refresh the order was 1, 3, 2. The refreshed sample now stands at the end and
    // once, so callers cannot keep record positions across RefreshSMPIds.
    EXPECT_EQ(Dump(entry), QStringList({ObjectA + "|S1|01.05.2024|1.50|first", ObjectB + "|S2|02.05.2024|2.50|second",
                                        ObjectA + "|S3|03.05.2024|3.50|late"}));
}

TEST_P(LoadedDataTypeTest, AnEntryIsCopiedWholeAndReadsClassXmlFromItsFirstRecord) {
    const TQClass_MeasurementDataType& type = AddDataType("CPY", false);
    Store(type, Fixture);
    TQClass_DBData_DataType& entry = Load(type, {ObjectA});
    // Filled by hand, so that the copy has an id list to take over.
    entry.LoadedIDs()->Add(ObjectA);
    auto copy = CreateRoot<TQClass_DBData_DataType>();
    copy->AssignClass(&entry);
    EXPECT_EQ(copy->DataTypeDesc(), QStringLiteral("CPY"));
    EXPECT_TRUE(copy->StateLoaded);
    EXPECT_EQ(copy->LoadedIDs()->Count(), 1);
    EXPECT_EQ(Dump(*copy), Dump(entry));

    auto selector = CreateRoot<TQClass_Selector>();
    selector->SetSelectorName(QStringLiteral("From the record"));
    const int remark = entry.LoadedDataTypeTable()->FindFieldIndex(QStringLiteral("REMARK"));
    // The XML of a whole object is put into an ordinary text field of the first record, the one
    // QuarvoClassNeeded reads.
    entry.LoadedDataTypeTable()->GetRecord(0)->SetValue(remark, selector->SaveToClassXMLString());
    auto target = CreateRoot<TQClass_Selector>();
    entry.QuarvoClassNeeded(*target, remark);
    EXPECT_EQ(target->SelectorName(), QStringLiteral("From the record"));
    auto untouched = CreateRoot<TQClass_Selector>();
    untouched->SetSelectorName(QStringLiteral("Mine"));
    // PARSMPID holds no value in this record. The target keeps its own name, so an empty field
    // does not reset the object passed in.
    entry.QuarvoClassNeeded(*untouched, entry.LoadedDataTypeTable()->FindFieldIndex(QStringLiteral("PARSMPID")));
    EXPECT_EQ(untouched->SelectorName(), QStringLiteral("Mine")) << "an empty field loads nothing";
}

// The statistics over the register that decide how many records load.
class MesdataStatisticsTest : public LoadedDataTypeTest {
protected:
    // A date value counts days, so adding a whole number moves by that many days.
    static TDateTime Day(int ADay) { return EncodeDate(2020, 1, 1) + ADay; }

    // APerDay register rows of the data type on each of ADays days from Day(0), alternately of ObjectA and ObjectB.
    void StoreRegister(const QString& ADataType, int ADays, int APerDay) {
        // Writes register rows alone, without values. The column kind is looked up once before the
        // loops, which can run for 12,000 rows.
        auto reg = Rows(QStringLiteral("MESREG"));
        const int date = reg->FindFieldIndex(QStringLiteral("SMPDATE"));
        const bool timeStamp = reg->TableStructure()->GetFieldDefs()->FieldDef(date)->IsTimeStampField();
        for (int d = 0; d < ADays; ++d)
            for (int n = 0; n < APerDay; ++n) {
                TQClass_Record& r = *reg->AppendRecord();
                // The numbering goes on over several calls, so two data types in one test do not
                // share ids. Store counts separately, and using both in one test would produce the
                // same ids twice.
                r.SetValueInt(QStringLiteral("SMPID"), ++FLastSample);
                // Even numbers go to ObjectA and odd ones to ObjectB, so 10 rows a day make 5 for
                // each.
                r.SetValue(QStringLiteral("INVID"), n % 2 ? ObjectB : ObjectA);
                r.SetValue(QStringLiteral("DAT_TYPE"), ADataType);
                if (timeStamp)
                    r.SetValueTimeStamp(date, Day(d));
                else
                    r.SetValueDate(date, Day(d));
            }
        Insert(QStringLiteral("MES_MESREG"), *reg);
    }

    // A loader of the data type for the ids, initialised.
    std::unique_ptr<TQClass_MesdataDataTypeInfoLoader> Initialised(const QString& ADataType, const QStringList& AIDs) {
        // The type is defined in Source alone and not added to the database, which is enough for
        // statistics over the register.
        auto type = Source->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
        type->SetDescriptor(ADataType);
        auto loader = CreateRoot<TQClass_MesdataDataTypeInfoLoader>();
        // The type stays owned by Source and the database by the fixture, so the loader must be
        // gone before TearDown; as a local of the test it is.
        loader->DataType = type;
        loader->Database = Database.get();
        // The ids have to be in place before Initalize, which gathers the statistics for them.
        for (const QString& id : AIDs) loader->DataTypeInfo()->IDs()->Add(id);
        loader->Initalize();
        return loader;
    }

    int FLastSample = 0;
};

TEST_P(MesdataStatisticsTest, MoreRecordsThanMayLoadLoadOnlyTheNewest) {
    StoreRegister(QStringLiteral("STA"), 1200, 10);
    const auto loader = Initialised(QStringLiteral("STA"), {ObjectA, ObjectB});
    const TQClass_MesdataDataTypeInfo& info = *loader->DataTypeInfo();
    EXPECT_EQ(info.StatRecordCount(), 12000);
    EXPECT_EQ(info.StatRecordMinDate(), Day(0));
    EXPECT_EQ(info.StatRecordMaxDate(), Day(1199));
    EXPECT_EQ(info.LoadMode(), TDataTypeLoadMode::dtlm_timerange);
    // 5000 records at the average density span 499.6 days: from 500 days before the last record, whole days, to
    // the day after it. Those 501 days hold 5010 records, so the range is shortened once by the density found.
    EXPECT_EQ(info.IntervalCountMinDate, Day(1199 - 500));
    EXPECT_EQ(info.IntervalCountCount, 5010);
    // 5010 records in 501 days are 10 a day, so 5000 records take 500 days. Counted back from the
    // exclusive end Day(1200), that gives Day(700).
    EXPECT_EQ(info.LoadMinDate(), Day(1199 - 499));
    EXPECT_EQ(info.LoadMaxDate(), Day(1200));
    EXPECT_EQ(info.RulerRangeMinDate, info.LoadMinDate());
    // The 1200 days are divided into 1000 intervals of 1.2 days each, from the first record to the
    // day after the last.
    EXPECT_EQ(info.Intervals().Count(), 1000);
    EXPECT_EQ(info.Intervals().First()->IntervalStart, Day(0));
    EXPECT_EQ(info.Intervals().Last()->IntervalEnd, Day(1200));
    // One past the last interval index, as no loaded range has been assigned yet;
    // LoadedFromInterval850 shows the position after that.
    EXPECT_EQ(info.IntervalPosition, 1000);
}

TEST_P(MesdataStatisticsTest, NoMoreRecordsThanMayLoadOrAllOnOneDateLoadAll) {
    // EXA has exactly 5000 records, the number that may still load. ONE has 6000, but on a single
    // date, where a shorter range of whole days could not leave any out.
    StoreRegister(QStringLiteral("EXA"), 500, 10);
    StoreRegister(QStringLiteral("ONE"), 1, 6000);
    for (const char* type : {"EXA", "ONE"}) {
        SCOPED_TRACE(type);
        const auto loader = Initialised(QLatin1String(type), {ObjectA, ObjectB});
        const TQClass_MesdataDataTypeInfo& info = *loader->DataTypeInfo();
        EXPECT_EQ(info.LoadMode(), TDataTypeLoadMode::dtlm_all);
        EXPECT_EQ(info.LoadMinDate(), info.StatRecordMinDate());
        // The end of a range is excluded, so it is the start of the day after the last record.
        EXPECT_EQ(info.LoadMaxDate(), std::trunc(info.StatRecordMaxDate()) + 1);
    }

    const auto none = Initialised(QStringLiteral("EXA"), {});
    EXPECT_EQ(none->DataTypeInfo()->StatRecordCount(), 0);
    // With no ids there are no dates: the minimum is the largest value and the maximum the
    // smallest, so the range is inverted. Code that uses these dates has to look at the record
    // count first.
    EXPECT_EQ(none->DataTypeInfo()->StatRecordMinDate(), 2147483647.0);
    EXPECT_EQ(none->DataTypeInfo()->StatRecordMaxDate(), -2147483647.0);
}

// Background counting under the event loop: the steps that the timer runs, newest intervals first.
class MesdataBackgroundCountTest : public MesdataStatisticsTest {
protected:
    // Runs the event loop until the counting has ended (at most 30 s).
    static void WaitForCounting(const TQClass_MesdataDataTypeInfo& AInfo) {
        QElapsedTimer clock;
        clock.start();
        // The counting runs from timer events, so nothing moves on unless events are processed
        // here. The short sleep keeps the loop from using a full processor core, and the time
        // limit ends it if the flag is not cleared.
        while (AInfo.ReadInfosStarted && clock.elapsed() < 30000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(10);
        }
        // Ends this helper but not the calling test, which goes on with its own checks of Steps.
        ASSERT_FALSE(AInfo.ReadInfosStarted) << "the counting did not end";
    }

    // The data type with 12,000 records over 1,200 days, its newest records loaded from interval 850 on.
    TQClass_DBData_DataType& LoadedFromInterval850() {
        const TQClass_MeasurementDataType& type = AddDataType("BGC", true);
        StoreRegister(QStringLiteral("BGC"), 1200, 10);
        TQClass_DBData_DataType& entry = *Entries->NeedMesdataDataType(type, true);
        TStringList ids;
        ids.Add(ObjectA);
        ids.Add(ObjectB);
        entry.InitDataTypeInfoLoader(type, *Database, ids);
        TQClass_MesdataDataTypeInfoLoader& loader = *entry.DataTypeInfoLoader();
        // Has to come before the range is set, because Initalize chooses a load mode and a range
        // itself.
        loader.Initalize();
        TQClass_MesdataDataTypeInfo& info = *loader.DataTypeInfo();
        info.SetLoadMode(TDataTypeLoadMode::dtlm_timerange);
        // Interval 850 starts at 850 × 1.2 = 1020 days and ends at 1021.2. Half a day after its
        // start is still inside it, so the loaded range begins within interval 850 and 849 is the
        // first one below it.
        info.SetILoadMinDate(info.Intervals().At(850)->IntervalStart + 0.5);
        EXPECT_TRUE(entry.LoadDataType(*Database, type, ids, {}));
        // Tells the statistics what has been loaded, from which the counting position follows.
        info.AssignLoadedDataInfo(*entry.LoadedDataTypeTable());
        // Set after the load, so that Steps records the drawings of the background counting. The
        // lambda refers to the info object, which lives in the loader of the entry.
        info.OnDrawIntervals = [this, &info](TObject*) { Steps << qMakePair(info.StepStart(), info.StepEnd()); };
        return entry;
    }

    // First and last interval of the step that was current at each drawing, in the order of the
    // drawings.
    QList<QPair<int, int>> Steps;
};

TEST_P(MesdataBackgroundCountTest, StepsCountFromTheLoadedRangeDownToTheFirstInterval) {
    TQClass_DBData_DataType& entry = LoadedFromInterval850();
    TQClass_MesdataDataTypeInfoLoader& loader = *entry.DataTypeInfoLoader();
    TQClass_MesdataDataTypeInfo& info = *loader.DataTypeInfo();
    EXPECT_EQ(info.IntervalPosition, 850);
    loader.ReadInfos();
    // ReadInfos just starts a timer; the steps run later, in the event loop.
    EXPECT_TRUE(loader.TimerPending());
    WaitForCounting(info);
    ASSERT_EQ(Steps.size(), 10) << "nine steps and the final drawing";
    // A step takes 100 intervals going down from 849. The 850 intervals make eight full steps,
    // down to 50, and a ninth with the remaining 0 to 49.
    EXPECT_EQ(Steps[0], qMakePair(750, 849));
    EXPECT_EQ(Steps[8], qMakePair(0, 49));
    int counted = 0;
    // The sum covers the intervals of the loaded range as well as the counted ones, so a gap or an
    // interval counted twice would show up here.
    for (int i = 0; i < info.Intervals().Count(); ++i) counted += info.Intervals().At(i)->RecordCount;
    EXPECT_EQ(counted, 12000);
    EXPECT_TRUE(info.IntervalCountFinished());
}

TEST_P(MesdataBackgroundCountTest, CancelWhileATimerIsPendingLetsItsStepBeTheLast) {
    TQClass_DBData_DataType& entry = LoadedFromInterval850();
    TQClass_MesdataDataTypeInfoLoader& loader = *entry.DataTypeInfoLoader();
    loader.ReadInfos();
    ASSERT_TRUE(loader.TimerPending());
    // Cancel does not stop the pending timer: its step still runs, and no further timer follows.
    // Code that cancels has to expect one more step and one more drawing.
    loader.Cancel();
    EXPECT_TRUE(loader.TimerPending()) << "Cancel returns at once";
    WaitForCounting(*loader.DataTypeInfo());
    ASSERT_EQ(Steps.size(), 2) << "one step and the final drawing";
    EXPECT_EQ(Steps[0], qMakePair(750, 849));
    EXPECT_FALSE(loader.TimerPending());
}

} // namespace

// The progress between batches counts the register records of the ids read so far, not the value rows: two of the
// three records have no values at all, the third two.
TEST_P(LoadedDataTypeTest, TheProgressCountsRecordsNotValueRows) {
    const TQClass_MeasurementDataType& type = AddDataType("PRG", true);
    // Empty texts write no value rows, so samples 2 and 3 exist in the register alone and still
    // have to be counted as records.
    Store(type, {{1, ObjectA, "01.05.2024", "1.50", "first"},
                 {2, ObjectA, "02.05.2024", "", ""},
                 {3, ObjectA, "03.05.2024", "", ""}});
    // Switches the progress window on for this test and puts the former value back at the end of
    // the scope.
    ScopedValue enabled(ProgressWindowEnabled, true);
    auto action = std::make_unique<TQAction>();
    quarvo::QAction = action.get();
    // Declared after the action, so it runs first at the end: the global pointer is cleared before
    // the object it points to is destroyed.
    const auto restore = qScopeGuard([] { quarvo::QAction = nullptr; });
    const TQClass_DBData_DataType& entry = Load(type, {ObjectA});
    EXPECT_EQ(entry.LoadedDataTypeTable()->RecordCount(), 3);
    // The caption still shows the last state after the load. Sample 1 alone has value rows, one
    // number and one text, so a count of these rows would not reach 3.
    EXPECT_EQ(action->AL1()->Caption(), QStringLiteral("Read data...\r\nData record 3 of 3"));
}

QUARVO_INSTANTIATE_DATABASES(LoadedDataTypeTest);
// A parameterised suite needs its own instantiation, even if its fixture derives from one that has
// it; without these lines the tests of the derived fixtures would not run. The lambda puts the
// database name into the test name, so it may hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Databases, MesdataBackgroundCountTest, ::testing::Values("SQLite", "PG"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });
INSTANTIATE_TEST_SUITE_P(Databases, MesdataStatisticsTest, ::testing::Values("SQLite", "PG"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

