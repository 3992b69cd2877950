// Services on the measurement tables of a database as a whole: extension-value structures, forgetting unused
// structures and deleting the rows of a data type's complex, on each of the four systems.
#include "DatabaseObjectTestSupport.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The option bit of a data type kept in value tables (VAL01, TXT01, DAT01).
constexpr quint32 LDM = 1u << 2;

// Two helpers work on different sides: Register puts a structure into the in-memory
// DatabaseStructures, while CreateMeasurementTable makes a physical table with rows. A test that
// calls one has not done the other, so a table can exist without a registered structure and the
// reverse.
class MeasurementTablesTest : public DatabaseObjectTestBase {
protected:
    // A complex root CPX (wide tables) with the sub data type SUB (value tables), and a single data type WAT (value
    // tables).
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        // The lines below dereference Database, so this set-up ends too when the base set-up was
        // stopped.
        if (SetUpStopped()) return;
        auto source = CreateRoot<TQClass_MeasurementDescription>();
        TQClass_MeasurementDataType* root = AddDataType(*source->DataTypes(), "CPX", 0);
        auto* group = root->MeasurementDataTypeGroups()->AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
        group->SetGUID(QStringLiteral("{6B1D4C1E-2F35-4B8E-9E44-0D5C8A0F7A11}"));
        AddDataType(*group->MeasurementDataTypes(), "SUB", LDM);
        AddDataType(*source->DataTypes(), "WAT", LDM);
        // The source goes out of scope when SetUp returns. Tests therefore have to look their
        // types up in the database's description with DataType() and must not hold on to pointers
        // that AddDataType returned here.
        Database->MeasurementDescription()->AssignClass(source.get());
    }

    static TQClass_MeasurementDataType* AddDataType(TQClass_MeasurementDataTypes& ATypes, const char* ADescriptor,
                                                    quint32 AOptions) {
        auto* type = ATypes.AddClassToCollection<TQClass_MeasurementDataType>();
        type->SetDescriptor(QString::fromLatin1(ADescriptor));
        type->SetOptions(AOptions);
        return type;
    }

    // The lookup also reaches types nested in a group, such as SUB under CPX. Its result is
    // dereferenced directly, so ADescriptor has to be one of the descriptors assigned in SetUp.
    TQClass_MeasurementDataType& DataType(const char* ADescriptor) {
        return *Database->MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(QString::fromLatin1(ADescriptor));
    }

    // A registered measurement-table structure (table type 17).
    void Register(const QString& ADescriptor) {
        auto structure = CreateRoot<TQClass_TableStructure>();
        structure->GetDescription()->SetTab_Desc(ADescriptor);
        structure->GetDescription()->SetTab_Type(17);
        Database->DatabaseStructures()->AddDatabaseStructure(structure.get(), TQDO_DF_TabDef(), false);
    }

    // The table "MES_" + name with an INVID column and two rows, of ABC1230001BOH001 and ABC1230002BOH001.
    void CreateMeasurementTable(const QString& AName) {
        TQDO_DF_TabDef definition;
        // The ids used here fill the 16 characters exactly: ABC123 + 0001 + BOH + 001 is 6 + 4 + 3
        // + 3.
        AddEntry(definition, "INVID", TQuarvoFieldType::quarft_Text, 16);
        CreateTable(QStringLiteral("QUARVO_MES_") + AName, definition);
        for (const char* id : {"ABC1230001BOH001", "ABC1230002BOH001"})
            Db->QDO_ExecDirect(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_MES_") + AName) +
                               QStringLiteral(" (INVID) VALUES ('") + QLatin1String(id) + QStringLiteral("')"));
    }

    // The sort makes the list comparable with a fixed expectation, since SQL promises no row order
    // without ORDER BY.
    QStringList Ids(const QString& AName) {
        return Column(QStringLiteral("SELECT INVID FROM ") + Table(QStringLiteral("QUARVO_MES_") + AName) +
                      QStringLiteral(" ORDER BY INVID"));
    }
};

TEST_P(MeasurementTablesTest, ExtensionStructuresAndUnusedStructures) {
    // Three of the eight are registered to be dropped later: CPXVAL01 is a value table of a wide
    // type, SUBTAB01 a wide table of a value type, and XYZVAL01 has no data type at all.
    for (const char* descriptor :
         {"CPXTAB01", "CPXTAB02", "CPXVAL01", "SUBVAL01", "SUBTXT01", "SUBDAT01", "SUBTAB01", "XYZVAL01"})
        Register(QString::fromLatin1(descriptor));

    // A null result becomes the text "none", so a missing structure can be compared like a
    // descriptor.
    const auto extension = [&](const char* AType, const char* AField) {
        const TQClass_TableStructure* structure =
            Database->MEASUREMENTS_GetExtMesValStructure(DataType(AType), QString::fromLatin1(AField));
        return structure ? structure->GetStructureDescriptor() : QStringLiteral("none");
    };
    EXPECT_EQ(extension("CPX", "D"), QStringLiteral("none"));
    // The wide type answers M with its second table, CPXTAB02, and D with nothing, even though its
    // sub data type has a date table. The value type SUB below picks its table by the letter: M
    // gives TXT01, N gives VAL01 and D gives DAT01, while B has none.
    EXPECT_EQ(extension("CPX", "M"), QStringLiteral("CPXTAB02"));
    EXPECT_EQ(extension("SUB", "M"), QStringLiteral("SUBTXT01"));
    EXPECT_EQ(extension("SUB", "N"), QStringLiteral("SUBVAL01"));
    EXPECT_EQ(extension("SUB", "D"), QStringLiteral("SUBDAT01"));
    EXPECT_EQ(extension("SUB", "B"), QStringLiteral("none"));

    Database->MEASUREMENTS_RemoveUselessStructures();
    QStringList kept;
    const TQClass_TableStructures& structures = *Database->DatabaseStructures();
    for (int i = 0; i < structures.Count(); ++i) kept << structures.Structure(i)->GetStructureDescriptor();
    // The survivors are expected in the order of their registration, so the comparison also fails
    // if the removal reorders the list.
    EXPECT_EQ(kept, QStringList({"CPXTAB01", "CPXTAB02", "SUBVAL01", "SUBTXT01", "SUBDAT01"}));
}

TEST_P(MeasurementTablesTest, DeletingAComplexTakesItsSubDataTypesFirstAndAsOneUnit) {
    for (const char* table : {"SUBVAL01", "SUBTXT01", "SUBDAT01", "CPXTAB01"}) CreateMeasurementTable(table);
    // The clause for ABC123 and number 1 takes in ABC1230001BOH001 and passes over
    // ABC1230002BOH001, so one of the two rows in a table is hit and the other shows that the
    // delete was limited.
    const TQDO_SQLClause object = Database->Connection().SQL_GetINVIDJoker(QStringLiteral("ABC123"), 1);

    // CPXTAB02 is missing: the root's set fails after the sub data type's set ran.
    EXPECT_THROW(Database->MEASUREMENTS_ROOT_DeleteData(DataType("CPX"), object), std::exception);
    // Called without an open transaction, the delete has to end its own one before the exception
    // reaches the caller.
    EXPECT_FALSE(Database->Connection().QDO_InTransaction());
    // Both rows are back even in the three SUB tables, whose deletes had already run when CPXTAB02
    // failed.
    for (const char* table : {"SUBVAL01", "SUBTXT01", "SUBDAT01", "CPXTAB01"})
        EXPECT_EQ(Ids(QString::fromLatin1(table)), QStringList({"ABC1230001BOH001", "ABC1230002BOH001"})) << table;

    // Inside the caller's transaction the sets that ran stay for the caller to decide: the sub data type went first.
    Database->Connection().QDO_BeginTransaction();
    EXPECT_THROW(Database->MEASUREMENTS_ROOT_DeleteData(DataType("CPX"), object), std::exception);
    // The transaction belongs to the caller here, so the failing delete must neither commit it nor
    // roll it back.
    EXPECT_TRUE(Database->Connection().QDO_InTransaction());
    // Read on the connection that holds the transaction (PostgreSQL reads nothing more in a failed one).
    if (!Postgres()) {
        // One row instead of two shows that the delete on SUBVAL01 took effect inside the open
        // transaction before the root's set failed.
        EXPECT_EQ(Database->Connection()
                      .QDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM ") +
                                             Table(QStringLiteral("QUARVO_MES_SUBVAL01")))
                      .toInt(),
                  1);
    }
    // The caller's rollback undoes the partial delete, so the successful run below starts again
    // from two rows per table.
    Database->Connection().QDO_RollbackTransaction();
    EXPECT_EQ(Ids(QStringLiteral("SUBVAL01")), QStringList({"ABC1230001BOH001", "ABC1230002BOH001"}));

    // With the missing table in place the same call runs through, and ABC1230001BOH001 disappears
    // from the five tables of the complex.
    CreateMeasurementTable(QStringLiteral("CPXTAB02"));
    Database->MEASUREMENTS_ROOT_DeleteData(DataType("CPX"), object);
    for (const char* table : {"SUBVAL01", "SUBTXT01", "SUBDAT01", "CPXTAB01", "CPXTAB02"})
        EXPECT_EQ(Ids(QString::fromLatin1(table)), QStringList({"ABC1230002BOH001"})) << table;

    // The register table is created after the complex was deleted and so starts with both rows.
    // The clause names ABC1230002BOH001, which leaves the other id for the check that follows.
    CreateMeasurementTable(QStringLiteral("MESREG"));
    Database->MEASUREMENTS_DeleteMESREGData(
        QDO_ClauseWithValue({}, QStringLiteral("INVID = %1"), QStringLiteral("ABC1230002BOH001")));
    EXPECT_EQ(Ids(QStringLiteral("MESREG")), QStringList({"ABC1230001BOH001"}));

    // An object type without data types moves nothing, not even the register.
    Database->MEASUREMENTS_ChangeINVID(QStringLiteral("NOTYPE"), QStringLiteral("ABC1230001BOH001"),
                                       QStringLiteral("ABC1230009BOH001"));
    EXPECT_EQ(Ids(QStringLiteral("MESREG")), QStringList({"ABC1230001BOH001"}));
}

TEST_P(MeasurementTablesTest, AParameterRowIsRewrittenAndItsDefinitionFollows) {
    TQClass_MeasurementDataType& water = DataType("WAT");
    auto* group = water.MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
    group->SetDescriptor(QStringLiteral("G01"));
    for (const char* name : {"PH", "COLOUR"}) {
        TQClass_FieldDef* field = group->ParamDefs()->AddField(QString::fromLatin1(name), QStringLiteral("N"), 8, 2);
        field->SetField_Long(QStringLiteral("old"));
        field->SetField_Grp(QStringLiteral("G01"));
        // The field is already in the list when it is counted, so the ids start at 1: PH gets 1
        // and COLOUR gets 2.
        field->SetParam_ID(quint32(group->ParamDefs()->Count()));
    }
    // This is a reference to PH, the first field added, inside the database's own description. The
    // checks below therefore see whether the update changed the live definition.
    TQClass_FieldDef& old = *group->ParamDefs()->FieldDef(0);
    // The new text goes into a separate copy, so that the live definition still holds "old" until
    // the update itself changes it.
    auto changed = CreateRoot<TQClass_FieldDef>();
    changed->AssignClass(&old);
    // The apostrophe would end an SQL text literal if it went into the statement unescaped.
    // Reading the same text back shows that it survived.
    changed->SetField_Long(QStringLiteral("pH (O'Neil)"));

    // Without the structure of the table nothing happens.
    Database->MEASUREMENTS_MESSTRS_FIELDUPDATE(water, &old, *changed);
    EXPECT_EQ(old.Field_Long(), QStringLiteral("old"));

    Database->STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QStringLiteral("MESSTRS"),
                                         TDDLAction::tddl_CheckOrCreate, {}, QString());
    // This writes the rows of PH and COLOUR, still with the text "old". The update rewrites an
    // existing row, so they have to be there first.
    Database->MEASUREMENTS_MESSTRS(TExeCmdAction::tecmd_insert, water);
    Database->MEASUREMENTS_MESSTRS_FIELDUPDATE(water, &old, *changed);
    // Sorted by name, COLOUR comes before PH. The first value is thus the untouched row and the
    // second the rewritten one.
    EXPECT_EQ(Column(QStringLiteral("SELECT FIELD_LONG FROM ") + Table(QStringLiteral("QUARVO_SYS_MESSTRS")) +
                     QStringLiteral(" ORDER BY FIELD_NAME")),
              QStringList({"old", "pH (O'Neil)"}));
    EXPECT_EQ(old.Field_Long(), QStringLiteral("pH (O'Neil)"));

    // A row the table cannot take leaves the old definition as it was.
    changed->SetField_Long(QString(200, QLatin1Char('x')));
    // The exception is caught by hand because its message is checked too: it has to name the field
    // PH and the prefixed table name. Reaching the line after the call counts as a failure.
    try {
        Database->MEASUREMENTS_MESSTRS_FIELDUPDATE(water, &old, *changed);
        ADD_FAILURE() << "a text longer than its column";
    } catch (const EQuarvoError& E) {
        EXPECT_TRUE(E.Message.contains(
            GetTextFmt(5247, {QStringLiteral("PH"),
                              Database->Connection().QDO_GetSchemaPrefixTabName(QStringLiteral("SYS_MESSTRS"))})))
            << E.Message.toStdString();
    }
    // The text from the earlier successful update is still there, so the definition may follow
    // only once the row has been written.
    EXPECT_EQ(old.Field_Long(), QStringLiteral("pH (O'Neil)"));
}

TEST_P(MeasurementTablesTest, AMeasuringPointMovesInEveryTableOfItsObjectType) {
    // The object type QVTEST records the investigation type BOH, whose data types are CPX (wide tables) and WAT
    // (value tables); SUB belongs to no investigation type of it.
    auto* invType = Database->MeasurementDescription()->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
    invType->SetDescriptor(QStringLiteral("BOH"));
    invType->DataTypes()->AddString(QStringLiteral("CPX"));
    invType->DataTypes()->AddString(QStringLiteral("WAT"));
    TQClass_ObjectTypeDefinitions& definitions = *Database->ObjectTypeDefinitions();
    auto* type = definitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("QVTEST"));
    // The object type reaches its data types through a chain: its core table descriptor QVTHEAD
    // names this structure, the structure names the investigation type BOH, and BOH lists CPX and
    // WAT. The descriptor must be the same in both calls.
    TQClass_TableStructure* structure = definitions.AddCoreTableStructure(QStringLiteral("QVTHEAD"));
    structure->GetDescription()->SetTab_Type(1);
    structure->GetDescription()->SetTab_InvestigationType(QStringLiteral("BOH"));
    type->AddCoreTableDescriptor(QStringLiteral("QVTHEAD"));

    const QStringList moved{"CPXTAB01", "CPXTAB02", "WATVAL01", "WATTXT01", "WATDAT01", "MESREG"};
    // SUBVAL01 gets the same two rows as a control.
    for (const QString& table : moved + QStringList{"SUBVAL01"}) CreateMeasurementTable(table);

    Database->MEASUREMENTS_ChangeINVID(QStringLiteral("QVTEST"), QStringLiteral("ABC1230001BOH001"),
                                       QStringLiteral("ABC1230009BOH001"));
    // The moved id now ends the sorted list, because 0009 sorts after 0002. The second point keeps
    // its id.
    for (const QString& table : moved)
        EXPECT_EQ(Ids(table), QStringList({"ABC1230002BOH001", "ABC1230009BOH001"})) << table.toStdString();
    // SUB is a sub data type of CPX, yet its row keeps the old id because BOH does not list SUB
    // itself.
    EXPECT_EQ(Ids(QStringLiteral("SUBVAL01")), QStringList({"ABC1230001BOH001", "ABC1230002BOH001"}));
}

// TEST_P only defines a test pattern. Without an instantiation GoogleTest would have no parameter
// values to run these tests with.
QUARVO_INSTANTIATE_DATABASES(MeasurementTablesTest);

} // namespace
