// The detached snapshot of a site object: reducing it to comparable content, taking over the changes of a changed
// copy table by table, attaching loaded measurement tables to records and writing back; and the data change
// protocol.
#include "exchange/import/TQClass_DataChangeProtocol.h"
#include "exchange/import/TQClass_DatabaseObject.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "definitions/DefinitionsTestSupport.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "objects/SiteObjectFixture.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "reports/TQ_MesdataInvidList.h"
#include "support/QuarvoTest.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Fixture of static helpers that build snapshot tables by hand, so that a test knows the exact
// rows, record ids and record states it starts from. The tests then run the merge, attach or
// write-back calls on these tables and check the values together with the record states and the
// WasUpdateC flags, because a merge has to get both right.
class DatabaseObjectTest : public QuarvoTest {
protected:
    // A table of the snapshot with its own structure of the type and text fields of the names.
    static TQClass_Table* AddTable(TQClass_DatabaseObject& AObject, const QString& ADescriptor, int AType,
                                   std::initializer_list<const char*> AFields) {
        // The table is added to the snapshot's own DataTables, so the returned pointer serves just
        // for filling and checking it. The type matters as much as the descriptor: the tests below
        // get different merge results for nested tables under type 10 and type 18.
        auto* Table = AObject.DataTables()->AddClassToCollection<TQClass_Table>();
        Table->TableStructure()->GetDescription()->SetTab_Desc(ADescriptor);
        Table->TableStructure()->GetDescription()->SetTab_Type(quint16(AType));
        // A field's index is its position in the name list, starting at 0. AddRow and Row count on
        // this order.
        for (const char* Name : AFields)
            DefinitionsBuilder::Field(Table->TableStructure(), QLatin1String(Name), "C", 40, 0);
        return Table;
    }
    // A record of the values in field order; its record id is its row + 1.
    static TQClass_Record* AddRow(TQClass_Table* ATable, std::initializer_list<const char*> AValues) {
        // RecordCount() is read before the append, so the first row gets id 1 and a table of four
        // rows holds the ids 1 to 4. The merge test builds on this when it expects id 5 for an
        // added record.
        TQClass_Record* Record = ATable->TableData()->AppendRecord(ATable->RecordCount() + 1, false);
        int Field = 0;
        // Values go in by position. A list shorter than the field list leaves the remaining fields
        // unset, and they read back as empty: {"1", "S"} in a table of three fields gives "1",
        // "S", "".
        for (const char* Value : AValues) Record->SetValue(Field++, QLatin1String(Value));
        return Record;
    }
    // Gives the first AFieldCount values as one list, so that a whole record is compared in a
    // single expectation and a failure prints the complete row.
    static QStringList Row(const TQClass_Record* ARecord, int AFieldCount) {
        QStringList Values;
        for (int f = 0; f < AFieldCount; ++f) Values << ARecord->GetValue(f);
        return Values;
    }
};

// Depths 1, 2, 3, 5 meet depths 1, 2, 4, 5. Depth 1 stays as read, 2 takes the new PETRO, 3
// disappears, and 4 is appended behind the survivors, which gives the order 1, 2, 5, 4. The merge
// changes the first table in place and reports through record states and WasUpdateC.
TEST_F(DatabaseObjectTest, TheModifiedTableWinsRecordByRecord) {
    auto Target = CreateRoot<TQClass_DatabaseObject>();
    auto Modified = CreateRoot<TQClass_DatabaseObject>();
    // layers (type 2) pair by DEPTH; NOTE only in the target, EXTRA (at the same index) only in the modified table
    TQClass_Table* Mine = AddTable(*Target, QStringLiteral("LAYERS"), 2, {"DEPTH", "PETRO", "NOTE"});
    // EXTRA shares index 2 with NOTE on purpose. Fields must be mapped by name: a merge by index
    // would write "lost" and "only" into NOTE, and the expected rows below would fail.
    TQClass_Table* Theirs = AddTable(*Modified, QStringLiteral("LAYERS"), 2, {"DEPTH", "PETRO", "EXTRA"});
    AddRow(Mine, {"1", "S"});
    AddRow(Mine, {"2", "G", "kept"});
    AddRow(Mine, {"3", "U"});
    AddRow(Mine, {"5", "T"});
    AddRow(Theirs, {"1", "S"});          // unchanged
    // changed; its record state differs as well
    AddRow(Theirs, {"2", "mG"})->SetRecordState(TRecordState::trst_update);
    // The depth is new to the target, so the row is added, but its third value has no field to go
    // to and NOTE stays empty in the added record.
    AddRow(Theirs, {"4", "fS", "lost"}); // added
    AddRow(Theirs, {"5", "T", "only"});  // changed in an unmapped field only; depth 3 is removed

    TQClass_DatabaseObject::Compare_HandleSimpleTable(*Mine, *Theirs);
    // An ASSERT rather than an EXPECT, since the loop below reads the records 0 to 3 and must not
    // run on a shorter table.
    ASSERT_EQ(Mine->RecordCount(), 4);
    const struct {
        QStringList Values;
        TRecordState State;
    } Expected[] = {{{"1", "S", ""}, TRecordState::trst_read},
                    {{"2", "mG", "kept"}, TRecordState::trst_update},
                    {{"5", "T", ""}, TRecordState::trst_update},
                    {{"4", "fS", ""}, TRecordState::trst_update}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Row(Mine->GetRecord(i), 3), Expected[i].Values) << i;
        EXPECT_EQ(Mine->GetRecord(i)->RecordState(), Expected[i].State) << i;
    }
    // The target held the ids 1 to 4. Id 3 became free with the removed depth 3 but is not given
    // out again, so the added record gets 5.
    EXPECT_EQ(Mine->GetRecord(3)->RecordID, 5) << "a record id that no record had";
    EXPECT_TRUE(Mine->TableData()->WasUpdateC);
}

// Counterpart of the merge test: two separately built tables of the same content. Equality is
// judged by structure and values, not by object identity, and neither a record state nor the table
// flag may move, otherwise an import without differences would look like a change.
TEST_F(DatabaseObjectTest, AnEqualModifiedTableChangesNothing) {
    auto Target = CreateRoot<TQClass_DatabaseObject>();
    auto Modified = CreateRoot<TQClass_DatabaseObject>();
    TQClass_Table* Mine = AddTable(*Target, QStringLiteral("LAYERS"), 2, {"DEPTH", "PETRO"});
    TQClass_Table* Theirs = AddTable(*Modified, QStringLiteral("LAYERS"), 2, {"DEPTH", "PETRO"});
    for (TQClass_Table* Table : {Mine, Theirs}) {
        AddRow(Table, {"1", "S"});
        AddRow(Table, {"2", "G"});
    }
    TQClass_DatabaseObject::Compare_HandleSimpleTable(*Mine, *Theirs);
    ASSERT_EQ(Mine->RecordCount(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Mine->GetRecord(i)->RecordState(), TRecordState::trst_read) << i;
    EXPECT_FALSE(Mine->TableData()->WasUpdateC);
}

// The register rows are equal in their own field and differ just in the table hanging on them. The
// difference must be found through the nested table, and it must mark the owning register row as
// updated too.
TEST_F(DatabaseObjectTest, AChangedNestedTableIsTakenOverWhole) {
    auto Target = CreateRoot<TQClass_DatabaseObject>();
    auto Modified = CreateRoot<TQClass_DatabaseObject>();
    TQClass_Table* Mine = AddTable(*Target, QStringLiteral("SNDREG"), 10, {"SNDNAME"});
    TQClass_Table* Theirs = AddTable(*Modified, QStringLiteral("SNDREG"), 10, {"SNDNAME"});
    for (TQClass_Table* Table : {Mine, Theirs}) {
        TQClass_Record* Register = AddRow(Table, {"CPT1"});
        auto Nested = CreateRoot<TQClass_Table>();
        DefinitionsBuilder::Field(Nested->TableStructure(), QStringLiteral("DEPTH"), "C", 20, 0);
        AddRow(Nested.get(), {"1.0"});
        // The target's nested table has one row, the modified one two, so the count of 2 checked
        // below can come only from the modified side.
        if (Table == Theirs) AddRow(Nested.get(), {"2.0"});
        // Ownership of the nested table passes to the record here. The local Nested is empty
        // afterwards, so the rows have to be filled in before this line.
        Register->SetRecordClassData(std::move(Nested));
    }
    TQClass_DatabaseObject::Compare_HandleSimpleTable(*Mine, *Theirs);
    ASSERT_EQ(Mine->RecordCount(), 1);
    // RecordClassData is a general slot: here it holds a single table, in the measurement test a
    // collection of tables. The cast gives null for another content, which the next check catches
    // before the pointer is used.
    const auto* Nested = dynamic_cast<TQClass_Table*>(Mine->GetRecord(0)->RecordClassData());
    ASSERT_NE(Nested, nullptr);
    EXPECT_EQ(Nested->RecordCount(), 2);
    EXPECT_TRUE(Nested->TableData()->WasUpdateC);
    EXPECT_EQ(Mine->GetRecord(0)->RecordState(), TRecordState::trst_update);
}

// Checks Compare_Reduce together with the merge that follows it. The snapshots differ in the
// project id and in the PETRO value of the second layer; after the reduction just the PETRO
// difference may remain.
TEST_F(DatabaseObjectTest, ReducedSnapshotsDifferOnlyInTheirContent) {
    const auto Snapshot = [](const char* AProject, const char* APetro) {
        auto Object = CreateRoot<TQClass_DatabaseObject>();
        TQClass_Table* Layers = AddTable(*Object, QStringLiteral("LAYERS"), 2,
                                         {"PRJ_ID", "LOCID", "RECID", "DEPTH", "PETRO", "INVID", "QUARVOGUID"});
        // The state is set to trst_update to show that the reduction puts it back to trst_read.
        // Left as it is, it could count as a difference, or survive the merge and mark an
        // unchanged record as changed.
        AddRow(Layers, {AProject, "7", "1", "1", "S", "X", "{1}"})->SetRecordState(TRecordState::trst_update);
        AddRow(Layers, {AProject, "7", "2", "2", APetro, "X", "{2}"});
        TQClass_Table* Register = AddTable(*Object, QStringLiteral("SNDREG"), 10, {"RECID", "SNDNAME"});
        auto Nested = CreateRoot<TQClass_Table>();
        // This table has no fields, so the record carries nothing but its state trst_new, which
        // the reduction must reset inside nested tables as well.
        AddRow(Nested.get(), {})->SetRecordState(TRecordState::trst_new);
        AddRow(Register, {"1", "CPT1"})->SetRecordClassData(std::move(Nested));
        // a table of the changed copy without counterpart, and one of a type that is not taken over whole
        AddTable(*Object, QLatin1String(AProject), 17, {"DEPTH"});
        return Object;
    };
    auto Mine = Snapshot("P00001", "S");
    auto Changed = Snapshot("P00002", "G");
    // Both sides have to be reduced before they are merged. With the identity fields still in
    // place, P00001 against P00002 would make the first layer look changed.
    Mine->Compare_Reduce();
    Changed->Compare_Reduce();
    // The pointer is fetched once and used again after the merge, so the test also relies on the
    // merge working on this table in place.
    TQClass_Table* Layers = Mine->DataTables()->FindTableByDescriptor(QStringLiteral("LAYERS"));
    for (const char* Key : {"PRJ_ID", "LOCID", "RECID", "INVID", "QUARVOGUID"})
        EXPECT_EQ(Layers->FindFieldIndex(QLatin1String(Key)), -1) << Key;
    EXPECT_EQ(Layers->GetRecord(0)->RecordState(), TRecordState::trst_read);
    const TQClass_Table* Register = Mine->DataTables()->FindTableByDescriptor(QStringLiteral("SNDREG"));
    EXPECT_EQ(Register->FindFieldIndex(QStringLiteral("RECID")), -1);
    EXPECT_EQ(dynamic_cast<TQClass_Table*>(Register->GetRecord(0)->RecordClassData())->GetRecord(0)->RecordState(),
              TRecordState::trst_read);

    Mine->Compare_HandleAllChanges(*Changed);
    ASSERT_EQ(Layers->RecordCount(), 2);
    EXPECT_EQ(Layers->GetRecord(0)->RecordState(), TRecordState::trst_read) << "other identities are no change";
    // Index 1 is PETRO only after the reduction. The layer table began with seven fields and PETRO
    // at index 4; without the five identity fields DEPTH is 0 and PETRO is 1.
    EXPECT_EQ(Layers->GetRecord(1)->GetValue(1), QStringLiteral("G"));
    EXPECT_EQ(Layers->GetRecord(1)->RecordState(), TRecordState::trst_update);
    // The count stays at LAYERS, SNDREG and P00001: the changed copy's table P00002 is not added,
    // and the target's own P00001 is not removed for lack of a counterpart.
    EXPECT_EQ(Mine->DataTables()->Count(), 3);
}

// The layers of a layer-description register (type 18) are compared record by record, so that a save writes the
// edited and added layers and deletes the removed one; a register row whose layers are the same keeps them as read.
TEST_F(DatabaseObjectTest, TheNestedTablesOfARegisterTakeOverTheirChangesRecordByRecord) {
    const auto Snapshot = [](bool AChanged) {
        auto Object = CreateRoot<TQClass_DatabaseObject>();
        TQClass_Table* Register = AddTable(*Object, QStringLiteral("GEOREG"), 18, {"DESCNAME"});
        for (const char* Name : {"GD1", "GD2"}) {
            auto Nested = CreateRoot<TQClass_Table>();
            for (const char* Field : {"DEPTH", "PETRO"})
                DefinitionsBuilder::Field(Nested->TableStructure(), QLatin1String(Field), "C", 20, 0);
            // Only GD1 of the changed snapshot is edited. It holds 1.0 S, 2.0 mG and 4.0 fS, while
            // the other nested tables hold 1.0 S, 2.0 G and 3.0 U. GD2 is therefore equal on both
            // sides.
            const bool Edited = AChanged && QLatin1String(Name) == QLatin1String("GD1");
            AddRow(Nested.get(), {"1.0", "S"});
            AddRow(Nested.get(), {"2.0", Edited ? "mG" : "G"});
            if (!Edited) AddRow(Nested.get(), {"3.0", "U"});
            if (Edited) AddRow(Nested.get(), {"4.0", "fS"});
            AddRow(Register, {Name})->SetRecordClassData(std::move(Nested));
        }
        return Object;
    };
    auto Mine = Snapshot(false);
    auto Changed = Snapshot(true);
    Mine->Compare_Reduce();
    Changed->Compare_Reduce();
    const TQClass_Table* Register = Mine->DataTables()->FindTableByDescriptor(QStringLiteral("GEOREG"));
    // The address of GD2's nested table is remembered before the merge, so that the check at the
    // end can tell an untouched table from an equal copy put in its place.
    const TQClass_Table* Unchanged = dynamic_cast<TQClass_Table*>(Register->GetRecord(1)->RecordClassData());

    Mine->Compare_HandleAllChanges(*Changed);
    const auto* Layers = dynamic_cast<TQClass_Table*>(Register->GetRecord(0)->RecordClassData());
    ASSERT_NE(Layers, nullptr);
    const struct {
        QStringList Values;
        TRecordState State;
    } Expected[] = {{{"1.0", "S"}, TRecordState::trst_read},
                    {{"2.0", "mG"}, TRecordState::trst_update},
                    {{"4.0", "fS"}, TRecordState::trst_update}};
    ASSERT_EQ(Layers->RecordCount(), 3) << "the layer at 3.0 is removed";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Row(Layers->GetRecord(i), 2), Expected[i].Values) << i;
        EXPECT_EQ(Layers->GetRecord(i)->RecordState(), Expected[i].State) << i;
    }
    EXPECT_TRUE(Layers->TableData()->WasUpdateC);
    EXPECT_EQ(Register->GetRecord(0)->RecordState(), TRecordState::trst_update);
    EXPECT_EQ(Register->GetRecord(1)->RecordClassData(), Unchanged) << "equal layers stay as they are";
    EXPECT_FALSE(Unchanged->TableData()->WasUpdateC);
}

// The snapshot keeps loaded measurement tables in a map by inventory id. CheckAddMeasurements
// moves the tables of the matching id into the record it is given, wrapped in a TQClass_Tables,
// and leaves the record alone when the table type or the id does not fit.
TEST_F(DatabaseObjectTest, LoadedMeasurementTablesMoveIntoTheRecordOfTheirInventoryId) {
    SiteObjectFixture Fixture;
    const auto Site = Fixture.NewObject();
    auto Object = CreateRoot<TQClass_DatabaseObject>();
    auto* Samples = Object->MeasurementDescription()->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
    Samples->SetDescriptor(QStringLiteral("PRB"));
    // The inventory type PRB names its data types here. The sample id used below contains PRB as
    // well, and GW1 and GW2 are the descriptors under which its tables are loaded.
    for (const char* Type : {"GW1", "GW2"}) Samples->DataTypes()->AddString(QLatin1String(Type));

    const QString Sample = QStringLiteral("P000010007PRB001");
    auto Measurements = CreateRoot<TQClass_DBData_Measurements>();
    for (const char* Descriptor : {"GW1", "GW2"}) {
        auto DataType = CreateRoot<TQClass_MeasurementDataType>();
        DataType->SetDescriptor(QLatin1String(Descriptor));
        TQClass_Table* Loaded =
            Measurements->DBData_DataTypes()->NeedMesdataDataType(*DataType, false)->LoadedDataTypeTable();
        DefinitionsBuilder::Field(Loaded->TableStructure(), QStringLiteral("SMPID"), "C", 20, 0);
        // GW2 gets a structure but no rows, which covers the case that a loaded but empty table is
        // not attached.
        if (QLatin1String(Descriptor) == QLatin1String("GW1")) {
            AddRow(Loaded, {"1"});
            AddRow(Loaded, {"2"});
        }
    }
    Object->LoadedMeasurements()->Invids.insert_or_assign(Sample, std::move(Measurements));
    auto Database = CreateRoot<TQClass_Database>();

    const struct {
        int TableType;
        QString Invid;
    } Passed[] = {{9, QString()}, {9, QStringLiteral("P000010007PRB002")}, {6, Sample}, {1, Sample}};
    for (const auto& Case : Passed) {
        TQClass_Record& Record = *Site->TABLES_TableNeeded(QStringLiteral("SAMPLES"))->AppendRecord();
        Record.SetValue(QStringLiteral("INVID"), Case.Invid);
        Object->CheckAddMeasurements(*Database, *Site, Case.TableType, Record);
        EXPECT_EQ(Record.RecordClassData(), nullptr) << Case.TableType << " " << Case.Invid.toStdString();
    }

    TQClass_Record& Record = *Site->TABLES_TableNeeded(QStringLiteral("SAMPLES"))->AppendRecord();
    Record.SetValue(QStringLiteral("INVID"), Sample);
    Object->CheckAddMeasurements(*Database, *Site, 9, Record);
    const auto* Attached = dynamic_cast<TQClass_Tables*>(Record.RecordClassData());
    ASSERT_NE(Attached, nullptr);
    ASSERT_EQ(Attached->Count(), 1) << "GW2 has no records";
    const TQClass_Table& Table = *Attached->Table(0);
    EXPECT_EQ(Table.RecordCount(), 2);
    EXPECT_EQ(Table.TableStructure()->GetDescription()->Tab_Desc(), QStringLiteral("GW1"));
    EXPECT_EQ(Table.TableStructure()->GetDescription()->Tab_Type(), 36);
    // The rows were moved, not copied: GW1 is still found under its id, but its table now holds 0
    // records.
    EXPECT_EQ(Object->LoadedMeasurements()
                  ->GetInvidMesdataData(Sample)
                  ->DBData_DataTypes()
                  ->FindMesdataDataType(QStringLiteral("GW1"))
                  ->LoadedDataTypeTable()
                  ->RecordCount(),
              0);
}

// SyncBack writes a snapshot into the site object by two routes. The tables of the snapshot are
// appended as copies, while the nested table of a register row becomes a temporary category table,
// from which the summary table of type 11 is rebuilt.
TEST_F(DatabaseObjectTest, SyncBackAppendsSimpleTablesAndFillsCategoryTables) {
    SiteObjectFixture Fixture;
    const auto Site = Fixture.NewObject();
    const int TablesBefore = Site->DataTables()->Count();
    auto Object = CreateRoot<TQClass_DatabaseObject>();
    TQClass_Table* Layers = AddTable(*Object, QStringLiteral("LAYERS"), 2, {"DEPTH"});
    AddRow(Layers, {"1"});
    Layers->TableData()->WasUpdateC = true;
    TQClass_Table* Register = AddTable(*Object, QStringLiteral("SNDREG"), 10, {"SNDNAME"});
    auto Nested = CreateRoot<TQClass_Table>();
    // The nested table borrows the site's own structure of type 11, so the field QC exists for the
    // value set next and the rows fit the summary table built from them.
    Nested->TableStructure()->AssignClass(Site->TABLES_FindDataStructure(11));
    Nested->TableData()->AppendRecord(1, true)->SetValue(Nested->FindFieldIndex(QStringLiteral("QC")),
                                                         QStringLiteral("2.5"));
    Nested->TableData()->WasUpdateC = true;
    AddRow(Register, {"CPT1"})->SetRecordClassData(std::move(Nested));

    Object->SyncBack(*Site);
    EXPECT_EQ(Site->DataTables()->Count(), TablesBefore + 3) << "the two copies and the rebuilt summary table";
    EXPECT_NE(Site->DataTables()->FindTableByDescriptor(QStringLiteral("SNDREG")), nullptr);
    EXPECT_TRUE(Site->DataTables()->FindTableByDescriptor(QStringLiteral("LAYERS"))->TableData()->WasUpdateC);
    // The number 1 agrees with the record id that AddRow gave the only register row. The same pair
    // of category type and number yields the expected descriptor below.
    const TQClass_Table* Temp = Site->TTABS_FindTempTable(TCategorieTableType::CatT_DataSequence, 1);
    ASSERT_NE(Temp, nullptr);
    EXPECT_EQ(Temp->DataDescriptor(),
              TQClass_QuarvoObject::CATTABS_GetTableDescriptor(TCategorieTableType::CatT_DataSequence, 1));
    EXPECT_TRUE(Temp->TableData()->WasUpdateC);
    const TQClass_Table* Values = Site->TABLES_FindTableByType(11);
    ASSERT_NE(Values, nullptr);
    ASSERT_EQ(Values->RecordCount(), 1) << "the summary table is rebuilt from the temporary tables";
    // The value 2.5 has travelled from the nested table through the temporary table into the
    // summary, which shows that the rebuild used the data written back.
    EXPECT_EQ(Values->GetRecord(0)->GetValue(QStringLiteral("QC")), QStringLiteral("2.5"));
}

// Covers the fallbacks first: without a name the snapshot shows text 1042, and without object
// types its descriptor is empty. With two types the first one, QVBORE, decides.
TEST_F(DatabaseObjectTest, ASnapshotIsNamedByItsDisplayNameAndItsFirstObjectType) {
    auto Object = CreateRoot<TQClass_DatabaseObject>();
    EXPECT_EQ(Object->GetUserClassName(), GetText(1042));
    EXPECT_EQ(Object->ObjectDescriptor(), QString());
    Object->SetUserClassName(QStringLiteral("B 12"));
    for (const char* Type : {"QVBORE", "QVWELL"})
        Object->ObjectTypeDefinitions()->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>()->SetDescriptor(
            QLatin1String(Type));
    EXPECT_EQ(Object->ObjectDescriptor(), QStringLiteral("QVBORE"));
    const auto Copy = Object->CreateCopy();
    EXPECT_EQ(Copy->GetUserClassName(), QStringLiteral("B 12"));
}

// Each kind keeps its own list: two errors read as "A;B" with count 2, while the single addition
// has no separator and the untouched kind counts 0.
TEST(DataChangeProtocol, ListsJoinBySemicolonAndCount) {
    auto Protocol = CreateRoot<TQClass_DataChangeProtocol>();
    Protocol->AddParameter(dcpType::dcpError, QStringLiteral("A"));
    Protocol->AddParameter(dcpType::dcpError, QStringLiteral("B"));
    Protocol->AddParameter(dcpType::dcpAdd, QStringLiteral("pH"));
    EXPECT_EQ(Protocol->ParameterError(), QStringLiteral("A;B"));
    EXPECT_EQ(Protocol->ParameterErrorCount(), 2);
    EXPECT_EQ(Protocol->ParameterAdd(), QStringLiteral("pH"));
    EXPECT_EQ(Protocol->ParameterAddCount(), 1);
    EXPECT_EQ(Protocol->ParameterChangeCount(), 0);
    Protocol->Reset();
    // Walks the kinds by their numbers 0 to 4, so that Reset is checked for kinds that were never
    // filled too.
    for (int Kind = 0; Kind < 5; ++Kind) {
        EXPECT_EQ(Protocol->Parameters(dcpType(Kind)), QString()) << Kind;
        EXPECT_EQ(Protocol->ParameterCount(dcpType(Kind)), 0) << Kind;
    }
}

} // namespace
