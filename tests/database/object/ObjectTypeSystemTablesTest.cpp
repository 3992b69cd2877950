/*
 * Checks how object types are written to the system tables LOCTYPES, LOCTABS, LOCTABTY and LOCSTRS
 * and read back from them. The fixture builds definitions in memory with two types that share one
 * table; registration copies them into the tables, and a reload clears the database's definitions
 * and fills them from the rows alone, so both sides can be compared. Row counts over the four
 * tables show whether a call wrote anything, left something behind after an error or rightly wrote
 * nothing. Failures are recognised by their error texts, the cause near the start and the summary
 * on the last line. The last test works with a generated system library instead of the definitions
 * in memory.
 */
#include "DatabaseObjectTestSupport.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "platform/StringList.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectType.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableDescription.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A database object with the four object-type system tables created and recorded (GEN_VERS included).
class ObjectTypeSystemTablesTest : public DatabaseObjectTestBase {
protected:
    // The system tables come first, as the tests register into them, and Source must exist before
    // FillSource adds types and tables to it. Both are left out when the base class stopped the
    // set-up.
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        if (SetUpStopped()) return;
        CreateObjectTypeSystemTables();
        Source = CreateRoot<TQClass_ObjectTypeDefinitions>();
        FillSource();
    }

    TQClass_ObjectType* AddType(const QString& ADescriptor, const QString& AName, quint32 AOptions) {
        auto* type = Source->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
        type->SetDescriptor(ADescriptor);
        type->DisplayName_LocalizeStrings()->SetupNew(AName);
        type->SetOptions(AOptions);
        return type;
    }
    // Creates the structure without fields; the caller adds them. Options and language get the
    // same fixed values for each table, so only descriptor, name and type tell the tables apart.
    TQClass_TableStructure* AddTable(const QString& ADescriptor, const QString& AName, int AType) {
        TQClass_TableStructure* structure = Source->AddCoreTableStructure(ADescriptor);
        TQClass_TableDescription& description = *structure->GetDescription();
        description.DisplayName_LocalizeStrings()->SetupNew(AName);
        description.SetTab_Type(quint16(AType));
        description.SetTab_Opt(8);
        description.SetTab_Language(5);
        return structure;
    }
    // Fills the field from a record by column position: 1 name, 2 type, 3 length, 4 decimals, 5
    // number, 7 long name, 8 dictionary, 10 unit. Columns 0, 6 and 9 stay unset.
    static void AddField(TQClass_TableStructure& AStructure, const QString& AName, const char* AType, int ALen,
                         int ADec, const QString& ADictionary = QString()) {
        TQClass_FieldDefs& fields = *AStructure.GetFieldDefs();
        auto* field = fields.AddClassToCollection<TQClass_FieldDef>();
        MemoryRecord row(0);
        row.SetValue(1, AName);
        row.SetValue(2, QLatin1String(AType));
        row.SetValue(3, QString::number(ALen));
        row.SetValue(4, QString::number(ADec));
        // The field is already in the collection at this point, so Count gives its number starting
        // from 1: the first field gets 1, the second 2.
        row.SetValue(5, QString::number(fields.Count()));
        row.SetValue(7, AName + QStringLiteral(" long"));
        row.SetValue(8, ADictionary);
        // Each numeric field gets the unit "m", even a number such as LOCID; text fields get none.
        row.SetValue(10, QLatin1String(*AType == 'N' ? "m" : ""));
        field->SetFromRecord(row);
    }
    // The long name as a row gives it back: the automatic entry and that of the interface language.
    static void SetLongName(TQClass_FieldDef& AField, const QString& ALongName) {
        AField.Field_LongLocalizeStrings()->SetupNew(ALongName);
        AField.Field_LongLocalizeStrings()->SetUIString(ALongName);
    }
    // Passes the automatic entry of each field through SetLongName. Fields copied from a system
    // structure would otherwise lack the form that loaded fields have, and the comparison after a
    // reload would fail on them.
    static void SetLongNamesAsRead(TQClass_FieldDefs& AFields) {
        for (int f = 0; f < AFields.Count(); ++f)
            SetLongName(*AFields.FieldDef(f),
                        AFields.FieldDef(f)->Field_LongLocalizeStrings()->GetUIString(TResourceLanguage::gstr_automatic));
    }

    // A (its general data of table type 1, a shared layer table); B (the shared layer table and a table of its
    // own). Numeric fields admit negative values, as loaded definitions have them.
    void FillSource() {
        TQClass_ObjectType* a = AddType(QStringLiteral("A_1"), QStringLiteral("Borehole's type"), 4);
        TQClass_ObjectType* b = AddType(QStringLiteral("B"), QStringLiteral("Well"), 6);
        TQClass_TableStructure* head = AddTable(QStringLiteral("AHEAD"), QStringLiteral("General data"), 1);
        // The general data fields are a copy of the LOCHEAD system structure. SetLongNamesAsRead
        // runs before REMARK is added and so changes only the copied fields; REMARK gets its long
        // name from the record in AddField.
        head->GetFieldDefs()->AssignClass(GetSystemStructure(QStringLiteral("LOCHEAD"))->GetFieldDefs());
        SetLongNamesAsRead(*head->GetFieldDefs());
        AddField(*head, QStringLiteral("REMARK"), "C", 60, 0);
        TQClass_TableStructure* layers = AddTable(QStringLiteral("SHLAYER"), QStringLiteral("Layers"), 17);
        AddField(*layers, QStringLiteral("LOCID"), "N", 10, 0);
        AddField(*layers, QStringLiteral("DEPTH"), "N", 8, 2);
        // The one field of Source built with a dictionary name. Registrations that pass Source
        // also pass otrop_WithoutLoadingDictionaries, so these tests need no dictionary files.
        AddField(*layers, QStringLiteral("SOIL"), "C", 40, 0, QStringLiteral("SOIL"));
        TQClass_TableStructure* own = AddTable(QStringLiteral("BOWN"), QStringLiteral("Pumps"), 20);
        AddField(*own, QStringLiteral("LOCID"), "N", 10, 0);
        AddField(*own, QStringLiteral("RATE"), "N", 6, 1);
        // SHLAYER is linked to both types. This gives four links but only three structures, which
        // the row counts of the first test rely on.
        a->AddCoreTableDescriptor(QStringLiteral("AHEAD"));
        a->AddCoreTableDescriptor(QStringLiteral("SHLAYER"));
        b->AddCoreTableDescriptor(QStringLiteral("SHLAYER"));
        b->AddCoreTableDescriptor(QStringLiteral("BOWN"));
        a->PrepareVersionStrFromDB(QStringLiteral("2.1.0"));
        b->PrepareVersionStrFromDB(QStringLiteral("1.0.4"));
        Source->SetIsNegativeAllowedFlag(true);
    }

    // Returns one column of a QUARVO_SYS_ table as text. The caller has to name the order, because
    // SQL promises no row order without ORDER BY and the expected lists are compared by position.
    QStringList Values(const char* AField, const char* ATable, const char* AOrder) {
        return Column(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                          .arg(QLatin1String(AField), Table(QStringLiteral("QUARVO_SYS_") + QLatin1String(ATable)),
                               QLatin1String(AOrder)));
    }
    int Rows(const char* ATable) {
        return Column(QStringLiteral("SELECT COUNT(*) FROM ") +
                      Table(QStringLiteral("QUARVO_SYS_") + QLatin1String(ATable)))
            .value(0)
            .toInt();
    }
    // The counts stand in the order types, links from type to table, table structures, fields. Two
    // snapshots that are equal show that a call added and removed no rows in total.
    QList<int> AllRows() { return {Rows("LOCTYPES"), Rows("LOCTABS"), Rows("LOCTABTY"), Rows("LOCSTRS")}; }

    // The reset comes first, so that what is found afterwards was read from the tables and is not
    // left over from a registration.
    void Reload() {
        Database->ObjectTypeDefinitions()->ResetProperties();
        Database->OBJECTTYPE_LoadObjectTypes();
    }
    void Exec(const QString& AStatement) { Db->QDO_ExecDirect(AStatement); }

    // The fixture keeps ownership; the tests hand out the plain pointer and compare against this
    // object after the call, so a registration must leave it unchanged.
    std::unique_ptr<TQClass_ObjectTypeDefinitions> Source;
};

TEST_P(ObjectTypeSystemTablesTest, RegisteredObjectTypesShareTheirCoreTablesAndLoadIdentical) {
    const TObjectTypeRegisterOptions noDictionaries{TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries};
    // A_1 brings SHLAYER into the tables. Registering B then needs only a further link to it, not
    // a second set of structure and field rows.
    EXPECT_TRUE(Database->OBJECTTYPE_Register(QStringLiteral("A_1"), Source.get(), noDictionaries));
    EXPECT_TRUE(Database->OBJECTTYPE_Register(QStringLiteral("B"), Source.get(), noDictionaries));
    // AHEAD: PRJ_ID, the general-data fields and REMARK; SHLAYER: PRJ_ID and three; BOWN: PRJ_ID and two.
    const int headFields = GetSystemStructure(QStringLiteral("LOCHEAD"))->GetFieldDefs()->Count();
    EXPECT_EQ(AllRows(), QList<int>({2, 4, 3, headFields + 2 + 4 + 3}));
    // Sorted by type first: AHEAD and SHLAYER belong to A_1, BOWN and SHLAYER to B.
    EXPECT_EQ(Values("TAB_DESC", "LOCTABS", "GEN_DESC, TAB_DESC"),
              QStringList({"AHEAD", "SHLAYER", "BOWN", "SHLAYER"}));
    // Every structure's rows start with PRJ_ID at FIELD_CNT 1; numeric fields are stored without negative values.
    EXPECT_EQ(Values("FIELD_NAME", "LOCSTRS", "TAB_DESC, FIELD_CNT").mid(0, 1), QStringList({"PRJ_ID"}));
    EXPECT_EQ(Column(QStringLiteral("SELECT FIELD_NAME FROM ") + Table(QStringLiteral("QUARVO_SYS_LOCSTRS")) +
                     QStringLiteral(" WHERE FIELD_CNT = 1 ORDER BY TAB_DESC")),
              QStringList({"PRJ_ID", "PRJ_ID", "PRJ_ID"}));
    // Source allows negative values for DEPTH, but the row is written with 0. The load puts the
    // permission back, as checked further down, so the flag is never expected in the table.
    EXPECT_EQ(Column(QStringLiteral("SELECT FIELD_OPT FROM ") + Table(QStringLiteral("QUARVO_SYS_LOCSTRS")) +
                     QStringLiteral(" WHERE FIELD_NAME = 'DEPTH'")),
              QStringList({"0"}));
    EXPECT_EQ(Values("GEN_VERS", "LOCTYPES", "GEN_DESC"), QStringList({"2.1.0", "1.0.4"}));

    Reload();
    const TQClass_ObjectTypeDefinitions& loaded = *Database->ObjectTypeDefinitions();
    ASSERT_EQ(loaded.ObjectTypes()->Count(), 2);
    for (const char* descriptor : {"A_1", "B"})
        EXPECT_TRUE(loaded.FindObjectType(QLatin1String(descriptor), false)
                        ->Compare_ClassIdenticalWith(Source->FindObjectType(QLatin1String(descriptor), false)))
            << descriptor;
    for (const char* descriptor : {"AHEAD", "SHLAYER", "BOWN"}) {
        TQClass_TableStructure* structure = loaded.FindDefinitionsCoreStructure(QLatin1String(descriptor));
        ASSERT_NE(structure, nullptr) << descriptor;
        EXPECT_TRUE(structure->Compare_ClassIdenticalWith(Source->FindDefinitionsCoreStructure(QLatin1String(descriptor))))
            << descriptor;
        // PRJ_ID exists only in the stored rows. The load takes it out again, otherwise field 0
        // would differ from Source and all field positions would be shifted by one.
        EXPECT_NE(structure->GetFieldDefs()->FieldDef(0)->Field_Name(), QStringLiteral("PRJ_ID"));
    }
    // Field 1 of SHLAYER is DEPTH, whose row was shown above to hold the option 0.
    EXPECT_TRUE(loaded.FindDefinitionsCoreStructure(QStringLiteral("SHLAYER"))
                    ->GetFieldDefs()
                    ->FieldDef(1)
                    ->MesParamNegativeAllowed());

    // Known to the definitions: false, and nothing is written.
    const QList<int> before = AllRows();
    // The type was registered as A_1, so the lookup ignores case. The result false means that
    // there was nothing to do, not that an error occurred.
    EXPECT_FALSE(Database->OBJECTTYPE_Register(QStringLiteral("a_1"), Source.get(), noDictionaries));
    EXPECT_EQ(AllRows(), before);
}

TEST_P(ObjectTypeSystemTablesTest, RegistrationWithoutTheTypeOrOnlyFromTheTablesFailsOrReloads) {
    const TObjectTypeRegisterOptions noDictionaries{TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries};
    // Without a descriptor the call returns false and raises no error, unlike a descriptor that
    // can't be found.
    EXPECT_FALSE(Database->OBJECTTYPE_Register(QString(), Source.get(), noDictionaries));
    try {
        Database->OBJECTTYPE_Register(QStringLiteral("XYZ"), Source.get(), noDictionaries);
        FAIL() << "no error";
    } catch (const EQuarvoError& E) {
        // The first text names the cause, the last line the registration that failed. The two are
        // checked separately, since other texts may stand between them.
        EXPECT_EQ(E.Errors().Strings(0), GetTextFmt(1928, {QStringLiteral("XYZ")}));
        EXPECT_EQ(LastLine(E), GetTextFmt(2010, {QStringLiteral("XYZ")}));
        EXPECT_EQ(E.ErrorCategorie(), TQuarvoErrorCategorie::EC_DataStructureError);
    }
    try {
        // Source does contain A_1, but with otrop_MustExist the type has to be in the database
        // already. The call must fail instead of registering it from Source.
        Database->OBJECTTYPE_Register(QStringLiteral("A_1"), Source.get(),
                                      {TObjectTypeRegisterOption::otrop_MustExist,
                                       TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries});
        FAIL() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Errors().Strings(0), GetTextFmt(1911, {QStringLiteral("A_1")}));
        EXPECT_EQ(LastLine(E), GetTextFmt(2010, {QStringLiteral("A_1")}));
    }
    EXPECT_EQ(AllRows(), QList<int>({0, 0, 0, 0}));

    // In the tables but not in the loaded definitions: all object types are read again, nothing written.
    Database->OBJECTTYPE_Register(QStringLiteral("A_1"), Source.get(), noDictionaries);
    Database->OBJECTTYPE_Register(QStringLiteral("B"), Source.get(), noDictionaries);
    // Clears only the definitions in memory; the rows stay. This is the state of a database whose
    // types were registered but are not loaded.
    Database->ObjectTypeDefinitions()->ResetProperties();
    const QList<int> before = AllRows();
    // No source is needed, as the type is found in the tables. Only B is asked for, yet both types
    // are present afterwards because the whole set is read again.
    EXPECT_TRUE(Database->OBJECTTYPE_Register(QStringLiteral("B"), nullptr, noDictionaries));
    EXPECT_EQ(AllRows(), before);
    EXPECT_EQ(Database->ObjectTypeDefinitions()->ObjectTypes()->Count(), 2);
}

TEST_P(ObjectTypeSystemTablesTest, AFailingFieldRowLeavesNoRowOfTheRegistration) {
    // FIELD_LONG holds 140 characters: the last insert command fails.
    SetLongName(*Source->FindDefinitionsCoreStructure(QStringLiteral("BOWN"))->GetFieldDefs()->FieldDef(1),
                QString(200, QLatin1Char('x')));
    // B has rows for all four tables. Counts of zero after the error therefore show that the rows
    // written before the failing one were taken back as well.
    try {
        Database->OBJECTTYPE_Register(QStringLiteral("B"), Source.get(),
                                      {TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries});
        FAIL() << "no error";
    } catch (const EQuarvoError& E) {
        // Counted from the end, because the texts before it come from the database system and
        // their number can differ.
        EXPECT_EQ(E.Errors().Strings(E.Errors().Count() - 2), GetTextFmt(1909, {QStringLiteral("B")}));
        EXPECT_EQ(LastLine(E), GetTextFmt(2010, {QStringLiteral("B")}));
    }
    EXPECT_EQ(AllRows(), QList<int>({0, 0, 0, 0}));
    // The definitions in memory must not know the type either, or a later registration would
    // return false although no row exists.
    EXPECT_FALSE(Database->ObjectTypeDefinitions()->HasObjectType(QStringLiteral("B"), false));
    // The source is as it was: no PRJ_ID, negative values allowed.
    const TQClass_FieldDefs& fields = *Source->FindDefinitionsCoreStructure(QStringLiteral("BOWN"))->GetFieldDefs();
    // The stored form has PRJ_ID in front and no negative values. Source must not show either
    // change, even when the registration ends in an error.
    EXPECT_EQ(fields.FieldDef(0)->Field_Name(), QStringLiteral("LOCID"));
    EXPECT_TRUE(fields.FieldDef(1)->MesParamNegativeAllowed());
}

// The tables are damaged in one place at a time and repaired before the next step, so that each
// load meets a single error and its first text can be predicted.
TEST_P(ObjectTypeSystemTablesTest, BrokenTablesFailTheLoadWithTheirTexts) {
    Database->OBJECTTYPE_Register(QStringLiteral("A_1"), Source.get(),
                                  {TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries});
    // Expects the reload to fail with the given text first and the general load error last. A
    // reload without an error is recorded as a failure, and the test goes on to its repair step.
    const auto expectLoadError = [&](const QString& AFirst) {
        try {
            Reload();
            ADD_FAILURE() << "no error";
        } catch (const EQuarvoError& E) {
            EXPECT_EQ(E.Errors().Strings(0), AFirst);
            EXPECT_EQ(LastLine(E), GetText(1907));
            EXPECT_EQ(E.ErrorCategorie(), TQuarvoErrorCategorie::EC_QDO_Error);
        }
    };
    const QString links = Table(QStringLiteral("QUARVO_SYS_LOCTABS"));
    // The link names an existing table but a type that has no row in LOCTYPES.
    Exec(QStringLiteral("INSERT INTO ") + links + QStringLiteral(" (GEN_DESC, TAB_DESC) VALUES ('ZZ', 'AHEAD')"));
    expectLoadError(GetTextFmt(1905, {QStringLiteral("LOCTABS"), QStringLiteral("LOCTYPES")}));
    Exec(QStringLiteral("DELETE FROM ") + links + QStringLiteral(" WHERE GEN_DESC = 'ZZ'"));

    const QString types = Table(QStringLiteral("QUARVO_SYS_LOCTYPES"));
    // A second row for A_1 makes the descriptor ambiguous. The name 'x' marks the added row, so
    // that the DELETE below removes it and keeps the real one.
    Exec(QStringLiteral("INSERT INTO ") + types + QStringLiteral(" (GEN_DESC, GEN_NAME, GEN_OPT) VALUES ('A_1', 'x', 0)"));
    expectLoadError(GetTextFmt(1904, {Table(QStringLiteral("QUARVO_SYS_LOCTYPES")), QStringLiteral("GEN_DESC")}));
    // A failed load leaves no types behind, not even those read before the error.
    EXPECT_EQ(Database->ObjectTypeDefinitions()->ObjectTypes()->Count(), 0);
    Exec(QStringLiteral("DELETE FROM ") + types + QStringLiteral(" WHERE GEN_NAME = 'x'"));

    const QString structures = Table(QStringLiteral("QUARVO_SYS_LOCTABTY"));
    // The opposite case to the link above: a structure that no type refers to.
    Exec(QStringLiteral("INSERT INTO ") + structures + QStringLiteral(" (TAB_DESC, TAB_TYPE) VALUES ('LOST', 17)"));
    expectLoadError(GetTextFmt(1906, {QStringLiteral("LOCTABTY"), QStringLiteral("LOCTABS")}));
    Exec(QStringLiteral("DELETE FROM ") + structures + QStringLiteral(" WHERE TAB_DESC = 'LOST'"));

    // An unknown field type is found while the fields are read. Its text is searched for in the
    // whole list, not expected at the first place, so the helper above can't be used. No repair
    // follows, as this is the last step.
    Exec(QStringLiteral("UPDATE ") + Table(QStringLiteral("QUARVO_SYS_LOCSTRS")) +
         QStringLiteral(" SET FIELD_TYPE = 'Q' WHERE FIELD_NAME = 'DEPTH'"));
    try {
        Reload();
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_TRUE(E.Errors().IndexOf(GetTextFmt(1901, {QStringLiteral("SHLAYER"),
                                                          QStringLiteral("QUARVO_SYS_LOCSTRS")})) >= 0)
            << E.Message.toStdString();
        EXPECT_EQ(LastLine(E), GetText(1907));
    }
}

TEST_P(ObjectTypeSystemTablesTest, RowOperationsTouchExactlyTheirStructure) {
    TQClass_TableStructure& own = *Source->FindDefinitionsCoreStructure(QStringLiteral("BOWN"));
    // ABX1 is chosen to go with AB_1: in an SQL LIKE pattern "_" stands for any one character, so
    // a careless condition for AB_1 would also hit ABX1. Its rows are counted after each operation
    // on AB_1.
    TQClass_TableStructure& other = *Source->AddCoreTableStructure(QStringLiteral("ABX1"));
    AddField(other, QStringLiteral("X"), "C", 5, 0);
    // BOWN is renamed in Source, so from here on its rows are written under AB_1.
    own.GetDescription()->SetTab_Desc(QStringLiteral("AB_1"));

    Database->OBJECTTYPE_LOCSTRS(TExeCmdAction::tecmd_insert, other);
    Database->OBJECTTYPE_LOCSTRS(TExeCmdAction::tecmd_insert, own);
    const auto counts = [&](const char* ATable) {
        return Column(QStringLiteral("SELECT FIELD_CNT FROM ") + Table(QStringLiteral("QUARVO_SYS_LOCSTRS")) +
                      QStringLiteral(" WHERE TAB_DESC = '") + QLatin1String(ATable) +
                      QStringLiteral("' ORDER BY FIELD_CNT"));
    };
    // The copy's PRJ_ID and fields are numbered 1, 2, ... and stored one higher; "_" in a descriptor matches itself.
    EXPECT_EQ(counts("AB_1"), QStringList({"2", "3", "4"}));
    // ABX1 has one field, so PRJ_ID and X are stored as 2 and 3. AB_1 has LOCID and RATE and
    // reaches 4.
    EXPECT_EQ(counts("ABX1"), QStringList({"2", "3"}));
    // An update must replace the field rows. If it only added them, the numbers 2, 3 and 4 would
    // appear twice.
    Database->OBJECTTYPE_LOCSTRS(TExeCmdAction::tecmd_update, own);
    EXPECT_EQ(counts("AB_1"), QStringList({"2", "3", "4"}));
    EXPECT_EQ(counts("ABX1"), QStringList({"2", "3"}));
    Database->OBJECTTYPE_LOCSTRS(TExeCmdAction::tecmd_delete, own);
    EXPECT_EQ(counts("AB_1"), QStringList());
    EXPECT_EQ(counts("ABX1"), QStringList({"2", "3"}));
    Database->OBJECTTYPE_LOCSTRS(TExeCmdAction::tecmd_delete, other);

    Database->OBJECTTYPE_LOCTABTY(TExeCmdAction::tecmd_insert, own);
    // Insert followed by update leaves a single row for the structure.
    Database->OBJECTTYPE_LOCTABTY(TExeCmdAction::tecmd_update, own);
    EXPECT_EQ(Values("TAB_NAME", "LOCTABTY", "TAB_DESC"), QStringList({"Pumps"}));
    Database->OBJECTTYPE_InsertLOCTABS(QStringLiteral("B"), QStringLiteral("AB_1"));
    EXPECT_EQ(Values("TAB_DESC", "LOCTABS", "TAB_DESC"), QStringList({"AB_1"}));

    // An added field loads after the others.
    Database->OBJECTTYPE_LOCSTRS(TExeCmdAction::tecmd_insert, own);
    // The link from B to AB_1 was inserted without a type row. The reload below would fail on such
    // a link, so the row for B is added directly.
    Exec(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_SYS_LOCTYPES")) +
         QStringLiteral(" (GEN_DESC, GEN_NAME, GEN_OPT) VALUES ('B', 'Well', 6)"));
    auto field = CreateRoot<TQClass_FieldDef>();
    field->SetField_Name(QStringLiteral("NEWF"));
    field->SetField_Type(QStringLiteral("C"));
    field->SetField_Len(4);
    // LOCID and RATE are fields 1 and 2 once PRJ_ID is taken out, so number 3 puts the new field
    // at the end, at index 2.
    field->SetField_Cnt(3);
    SetLongName(*field, QStringLiteral("New field"));
    Database->OBJECTTYPE_InsertLOCSTRS(QStringLiteral("AB_1"), *field);
    Reload();
    const TQClass_FieldDefs& loaded =
        *Database->ObjectTypeDefinitions()->FindDefinitionsCoreStructure(QStringLiteral("AB_1"))->GetFieldDefs();
    ASSERT_EQ(loaded.Count(), 3);
    EXPECT_EQ(loaded.FieldDef(2)->Field_Name(), QStringLiteral("NEWF"));
    EXPECT_EQ(loaded.FieldDef(2)->Field_Cnt(), 3);

    // With an empty version only the option changes: the name passed along is not written. The
    // next call gives a version, and then option, version and name are all stored.
    Database->OBJECTTYPE_UpdateLOCTYPES(QStringLiteral("B"), 7, QString(), QStringLiteral("ignored"));
    EXPECT_EQ(Values("GEN_OPT", "LOCTYPES", "GEN_DESC"), QStringList({"7"}));
    EXPECT_EQ(Values("GEN_NAME", "LOCTYPES", "GEN_DESC"), QStringList({"Well"}));
    Database->OBJECTTYPE_UpdateLOCTYPES(QStringLiteral("B"), 9, QStringLiteral("1.2.3"), QStringLiteral("Well 2"));
    EXPECT_EQ(Values("GEN_NAME", "LOCTYPES", "GEN_DESC"), QStringList({"Well 2"}));
    EXPECT_EQ(Values("GEN_VERS", "LOCTYPES", "GEN_DESC"), QStringList({"1.2.3"}));
}

TEST_P(ObjectTypeSystemTablesTest, WithoutAVersionColumnObjectTypesRegisterAndLoad) {
    // The known structure is removed before the table is dropped, so that the check below creates
    // LOCTYPES anew without GEN_VERS instead of using the recorded form.
    Database->DatabaseStructures()->DeleteTableStructure(QStringLiteral("LOCTYPES"));
    Database->TABLE_DropInDB(QStringLiteral("QUARVO_SYS_LOCTYPES"));
    Database->STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QStringLiteral("LOCTYPES"),
                                         TDDLAction::tddl_CheckOrCreate, {}, QString());
    // The position of the version column is looked up again after the table was rebuilt; -1 means
    // that there is none. Registration and load must then do without the column.
    Database->OBJECTTYPE_FindVersionField();
    ASSERT_EQ(Database->LOCTYPESField_GENVERS(), -1);
    EXPECT_TRUE(Database->OBJECTTYPE_Register(QStringLiteral("A_1"), Source.get(),
                                              {TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries}));
    Reload();
    ASSERT_TRUE(Database->ObjectTypeDefinitions()->HasObjectType(QStringLiteral("A_1"), false));
    EXPECT_EQ(Values("GEN_NAME", "LOCTYPES", "GEN_DESC"), QStringList({"Borehole's type"}));
}

TEST_P(ObjectTypeSystemTablesTest, ObjectTypesOfTheObjectsOfAProject) {
    // LOCREG is not one of the object type tables made by the fixture, so it is created here
    // before rows are inserted.
    Database->STRUCTURE_CheckSystemTable(QStringLiteral("LOC_"), QStringLiteral("LOCREG"),
                                         TDDLAction::tddl_CheckOrCreate, {}, QString());
    const QString insert = QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_LOC_LOCREG")) +
                           QStringLiteral(" (PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM) VALUES ");
    // WELL occurs twice in P1 to show that a type is listed once, and CPT only in P2 to show that
    // the project limits the result.
    Exec(insert + QStringLiteral("('P1', 1, 'WELL', 'I1', 0)"));
    Exec(insert + QStringLiteral("('P1', 2, 'BORE', 'I2', 0)"));
    Exec(insert + QStringLiteral("('P1', 3, 'WELL', 'I3', 0)"));
    Exec(insert + QStringLiteral("('P2', 1, 'CPT', 'I4', 0)"));
    TStringList list;
    // The old entry must be gone afterwards: the call replaces the content of the list and does
    // not append to it.
    list.Add(QStringLiteral("stale"));
    Database->OBJECTTYPE_GetObjectTypes(list, QStringLiteral("P1"));
    EXPECT_EQ(list.Text(), QStringLiteral("BORE\r\nWELL\r\n"));
    // Without a project id the types of all projects are listed, so CPT from P2 joins the two of
    // P1, again sorted.
    Database->OBJECTTYPE_GetObjectTypes(list, QString());
    EXPECT_EQ(list.Text(), QStringLiteral("BORE\r\nCPT\r\nWELL\r\n"));

    // The object is found by its INVID alone. Sorted by INVID, only the third value changes.
    Database->OBJECTTYPE_UpdateLOCREG(QStringLiteral("I3"), 4096);
    EXPECT_EQ(Column(QStringLiteral("SELECT OPT_PARAM FROM ") + Table(QStringLiteral("QUARVO_LOC_LOCREG")) +
                     QStringLiteral(" ORDER BY INVID")),
              QStringList({"0", "0", "4096", "0"}));
}

TEST_P(ObjectTypeSystemTablesTest, RegisteringTheDefaultBoreholeLoadsItsDictionaries) {
    QTemporaryDir temp;
    const QString folder = temp.path() + QStringLiteral("/SYSLIB/");
    GenerateDefaultSystemLibrary(folder);
    // The folder is filled before it is put to use, and both global objects are then loaded from
    // its files. The registration below takes the object type from one and the dictionaries from
    // the other.
    UseSystemLibraryFolder(folder);
    QuarvoObjectTypeDefinitions = CreateRoot<TQClass_ObjectTypeDefinitions>().release();
    QuarvoObjectTypeDefinitions->LoadQuarvoClassFromFile(folder + QStringLiteral("LTPDEF.SYS"), true);
    QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
    QuarvoDictionaryRegistration->LoadQuarvoClassFromFile(folder + QStringLiteral("DICREG.SYS"), true);

    // No source is passed, so the type has to come from the library definitions loaded above. The
    // options are empty, so the dictionaries are loaded this time.
    EXPECT_TRUE(Database->OBJECTTYPE_Register(QStringLiteral("QVBORE"), nullptr, {}));
    const TQClass_TableStructure* layers =
        Database->ObjectTypeDefinitions()->FindDefinitionsCoreStructure(QStringLiteral("QVBLAYER"));
    ASSERT_NE(layers, nullptr);
    const TQClass_FieldDef* soil = layers->GetFieldDefs()->FindFieldDef(QStringLiteral("SOILNAME"));
    ASSERT_NE(soil, nullptr);
    // The field must be tied to a loaded dictionary, not just carry its name.
    ASSERT_NE(soil->DICT_GetDictionary(), nullptr);
    for (const char* descriptor : {"QSOIL", "QCOLOUR", "QDRILL", "QCASEMAT", "QFILLMAT"})
        EXPECT_NE(QuarvoDictionaryRegistration->GetDictionaryByDescriptor(QLatin1String(descriptor)), nullptr)
            << descriptor;
}

QUARVO_INSTANTIATE_DATABASES(ObjectTypeSystemTablesTest);

} // namespace
