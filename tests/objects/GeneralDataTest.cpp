// The general data of a site object: fields read and written by name over both general-data structures.
#include "core/TQClass_StringList.h"
#include "definitions/CodeStringsTestSupport.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "tables/TQClass_FieldDef.h"
#include "objects/SiteObjectFixture.h"
#include "platform/Exceptions.h"
#include "support/QuarvoTest.h"

#include <cmath>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Put and Get reach one copy of a field directly, past the GENDATA methods under test. That makes
// it possible to give GENMAIN and GENEXTRA different values and to see which copy a method read or
// wrote.
class GeneralDataTest : public QuarvoTest {
protected:
    GeneralDataTest() : Object(Fixture.NewObject()) {}

    // The record of the general-data structure, made when missing.
    TQClass_Record* Record(const char* ADescriptor) { return Object->GENDATA_FindRecord(QLatin1String(ADescriptor)); }
    void Put(const char* ADescriptor, const char* AField, const QString& AValue) {
        // The record is asked for first because that makes it when missing; the table is looked up
        // afterwards and used without a null check.
        TQClass_Record* record = Record(ADescriptor);
        const TQClass_Table* table = Object->TABLES_FindTable(QLatin1String(ADescriptor));
        record->SetValue(table->FindFieldIndex(QLatin1String(AField)), AValue);
    }
    // Reading through here also makes a missing record, so it does not suit a check on whether a
    // record exists.
    QString Get(const char* ADescriptor, const char* AField) {
        const TQClass_Record* record = Record(ADescriptor);
        const TQClass_Table* table = Object->TABLES_FindTable(QLatin1String(ADescriptor));
        return record->GetValue(table->FindFieldIndex(QLatin1String(AField)));
    }

    // Must stay ahead of Object: members are initialised in the order of their declaration, and
    // the constructor makes Object from Fixture. On destruction Object then goes first.
    SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object;
};

} // namespace

TEST_F(GeneralDataTest, ReadingTakesTheFirstFilledCopy) {
    EXPECT_EQ(Object->GENDATA_GetFieldContent(QStringLiteral("REMARK")), QString());
    // the first read made both records
    EXPECT_EQ(Object->TABLES_GetRecordCount(QStringLiteral("GENMAIN")), 1);
    EXPECT_EQ(Object->TABLES_GetRecordCount(QStringLiteral("GENEXTRA")), 1);

    Put("GENEXTRA", "REMARK", QStringLiteral("second"));
    // GENMAIN has the field but is empty, so the read moves on to the second structure. The name
    // is matched without regard to case.
    EXPECT_EQ(Object->GENDATA_GetFieldContent(QStringLiteral("remark")), QStringLiteral("second"));
    Put("GENMAIN", "REMARK", QStringLiteral("first"));
    EXPECT_EQ(Object->GENDATA_GetFieldContent(QStringLiteral("REMARK")), QStringLiteral("first"));
    EXPECT_TRUE(Object->GENDATA_HasFieldContent(QStringLiteral("REMARK"), QStringLiteral("first")));
    // HasFieldContent compares the content exactly, HasSameFieldContent ignores case.
    EXPECT_FALSE(Object->GENDATA_HasFieldContent(QStringLiteral("REMARK"), QStringLiteral("FIRST")));
    EXPECT_TRUE(Object->GENDATA_HasSameFieldContent(QStringLiteral("REMARK"), QStringLiteral("FIRST")));

    // the object GUID comes from the main table only
    Put("GENEXTRA", "QUARVOGUID", QStringLiteral("{EXTRA}"));
    // Unlike REMARK, a filled second copy is not used here: the GUID stays empty until GENMAIN has
    // one.
    EXPECT_EQ(Object->GENDATA_GetFieldContent(QStringLiteral("QUARVOGUID")), QString());
    Put("GENMAIN", "QUARVOGUID", QStringLiteral("{MAIN}"));
    EXPECT_EQ(Object->GENDATA_GetFieldContent(QStringLiteral("QUARVOGUID")), QStringLiteral("{MAIN}"));

    // An unknown name reads as empty text and not as an error, so HasField is needed to tell it
    // from an empty field.
    EXPECT_EQ(Object->GENDATA_GetFieldContent(QStringLiteral("NOFIELD")), QString());
    EXPECT_FALSE(Object->GENDATA_HasField(QStringLiteral("NOFIELD")));
    TQClass_TableStructure* structure = nullptr;
    ASSERT_NE(Object->GENDATA_FindField(QStringLiteral("QUARVOGUID"), structure), nullptr);
    EXPECT_EQ(structure->GetStructureDescriptor(), QStringLiteral("GENMAIN"));

    // several names in one read: each as it reads alone, one from the second copy, the GUID from the main one
    Put("GENMAIN", "REMARK", QString());
    // The result keeps the positions of the names asked for: an unknown name leaves an empty
    // entry, and a repeated one, even in other case, is answered again.
    EXPECT_EQ(Object->GENDATA_GetFieldContents({"REMARK", "QUARVOGUID", "NOFIELD", "remark"}),
              (QStringList{"second", "{MAIN}", "", "second"}));
}

TEST_F(GeneralDataTest, NumbersDatesAndCoordinates) {
    // Comma and point both work as decimal sign. Text that is not a number gives NaN as a real and
    // 0 as an integer. A fraction is not cut off when read as an integer: "12,5" gives 0, not 12.
    struct {
        const char* Text;
        double Real;
        int Integer;
    } cases[] = {{"12,5", 12.5, 0}, {"12.5", 12.5, 0}, {"abc", NAN, 0}, {"", NAN, 0}, {"42", 42, 42}};
    for (const auto& c : cases) {
        Put("GENMAIN", "ZCOORDE", QLatin1String(c.Text));
        const double real = Object->GENDATA_GetEndDepth();
        // NaN is not equal even to itself, so an equality check could never pass for these rows.
        if (std::isnan(c.Real))
            EXPECT_TRUE(std::isnan(real)) << c.Text;
        else
            EXPECT_EQ(real, c.Real) << c.Text;
        EXPECT_EQ(Object->GENDATA_GetFieldContentInteger(QStringLiteral("ZCOORDE")), c.Integer) << c.Text;
    }

    // empty coordinates are no zero point; 0/0 is
    EXPECT_TRUE(Object->GENDATA_HasCoordinates());
    Object->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), 0, true);
    Object->GENDATA_SetFieldContentInteger(QStringLiteral("YCOORD"), 0, true);
    EXPECT_FALSE(Object->GENDATA_HasCoordinates());
    // One coordinate other than zero is enough, since YCOORD is still 0. The number is stored with
    // a decimal point and keeps its three decimals.
    Object->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), 3512345.125, true);
    EXPECT_EQ(Get("GENMAIN", "XCOORD"), QStringLiteral("3512345.125"));
    EXPECT_TRUE(Object->GENDATA_HasCoordinates());

    Put("GENMAIN", "REMARK", QStringLiteral("05.03.2026"));
    // The day comes first, so 05.03.2026 is the 5th of March. The text is read as a date although
    // it stands in REMARK.
    EXPECT_EQ(Object->GENDATA_GetFieldContentDateTime(QStringLiteral("REMARK")), EncodeDate(2026, 3, 5));
    EXPECT_EQ(Object->GENDATA_GetFieldContentDateTime(QStringLiteral("SHORTNAME")), 0.0);

    // a field without dictionary: its number is the symbol
    QString description = QStringLiteral("x");
    // Both outputs start with other values, to show that the call resets them when there is no
    // dictionary to fill them from.
    int order = 5;
    Put("GENMAIN", "TK25", QStringLiteral("7"));
    EXPECT_EQ(Object->GENDATA_GetSitePlanSymbol(QStringLiteral("TK25"), description, order), 7);
    EXPECT_EQ(description, QString());
    EXPECT_EQ(order, 0);
    EXPECT_EQ(Object->GENDATA_GetSitePlanSymbol(QStringLiteral("NOFIELD"), description, order), 0);
}

TEST_F(GeneralDataTest, ADictionaryFieldGivesTheSymbolOfItsCodesDefaultDefinition) {
    // The registration is a global pointer that takes over the object. It has to be in place
    // before a field is given the name of a dictionary in it.
    QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
    // In each entry the code comes first and its description second, separated by tabs; "Sheet
    // one" is the text expected for A1 below.
    TQClass_Dictionary* sheets = AddCodeDictionary(*QuarvoDictionaryRegistration, QStringLiteral("SHEETS"),
                                                   {"A1\tSheet one\tS1", "B2\tSheet two\tS2"}, QStringLiteral(","));
    TQClass_DictionaryCodeGraphic* graphic =
        sheets->Codes()->FindCode(QStringLiteral("A1"), false)->CodeDefs()->DefaultCodeDef()->Graphic();
    graphic->SetSymbolNumber(44);
    graphic->SetDrawOrder(3);
    // B2 remains a known code but loses its definitions, which gives a case between A1, found with
    // its graphic, and C3, not found at all.
    sheets->Codes()->FindCode(QStringLiteral("B2"), false)->CodeDefs()->FreeAll();
    // Comes before SetField_Dic, so that the dictionary name is entered in the object's own
    // definitions.
    Object->TakeOwnObjectTypeDefinitions();
    Object->GENDATA_FindField(QStringLiteral("TK25"))->SetField_Dic(QStringLiteral("SHEETS"));

    struct TCase {
        const char* Value;
        int Symbol;
        const char* Description;
        int Order;
    };
    // Only A1 has a symbol. A code without definitions, an unknown code and an empty field all end
    // in 0, with description and order cleared from "x" and 9.
    for (const TCase& c : {TCase{"A1", 44, "Sheet one", 3}, TCase{"B2", 0, "", 0},
                           TCase{"C3", 0, "", 0}, TCase{"", 0, "", 0}}) {
        SCOPED_TRACE(c.Value);
        Put("GENMAIN", "TK25", QLatin1String(c.Value));
        QString description = QStringLiteral("x");
        int order = 9;
        EXPECT_EQ(Object->GENDATA_GetSitePlanSymbol(QStringLiteral("TK25"), description, order), c.Symbol);
        EXPECT_EQ(description, QLatin1String(c.Description));
        EXPECT_EQ(order, c.Order);
    }
    // a dictionary that cannot be loaded gives no symbol
    Object->GENDATA_FindField(QStringLiteral("TK25"))->SetField_Dic(QStringLiteral("NODIC"));
    // The same value gave symbol 44 while the field pointed to SHEETS, so the 0 below comes from
    // the dictionary alone.
    Put("GENMAIN", "TK25", QStringLiteral("A1"));
    QString description;
    int order = 0;
    EXPECT_EQ(Object->GENDATA_GetSitePlanSymbol(QStringLiteral("TK25"), description, order), 0);
}

TEST_F(GeneralDataTest, WritingChangesEveryCopy) {
    // override: both copies; the tables and records are marked
    Object->GENDATA_SetFieldContent(QStringLiteral("REMARK"), QStringLiteral("one"), true);
    EXPECT_EQ(Get("GENMAIN", "REMARK"), QStringLiteral("one"));
    EXPECT_EQ(Get("GENEXTRA", "REMARK"), QStringLiteral("one"));
    EXPECT_TRUE(Object->TABLES_FindTable(QStringLiteral("GENEXTRA"))->TableData()->WasUpdateC);
    EXPECT_EQ(Record("GENEXTRA")->RecordState(), TRecordState::trst_update);
    EXPECT_TRUE(Object->GENDATA_WasChanged());

    // without override only the empty copy
    Put("GENEXTRA", "REMARK", QString());
    // GENMAIN is filled and keeps "one"; only the emptied GENEXTRA takes "two". The copies of a
    // field can thus differ after a write without override.
    Object->GENDATA_SetFieldContent(QStringLiteral("REMARK"), QStringLiteral("two"), false);
    EXPECT_EQ(Get("GENMAIN", "REMARK"), QStringLiteral("one"));
    EXPECT_EQ(Get("GENEXTRA", "REMARK"), QStringLiteral("two"));

    // only in changed records: an unchanged record is left alone
    Object->TABLES_ResetUpdateFlags();
    EXPECT_FALSE(Object->GENDATA_WasChanged());
    // The last argument limits the write to changed records. None is marked now, so even with
    // override nothing is written, and the object still counts as unchanged.
    Object->GENDATA_SetFieldContent(QStringLiteral("REMARK"), QStringLiteral("three"), true, true);
    EXPECT_EQ(Get("GENMAIN", "REMARK"), QStringLiteral("one"));
    EXPECT_FALSE(Object->GENDATA_WasChanged());
}

TEST_F(GeneralDataTest, RecordsFromTheGrid) {
    TQClass_Table* extra = Object->TABLES_TableNeeded(QStringLiteral("GENEXTRA"));
    // A record on its own, outside any table, whose columns follow GENEXTRA. The table handed over
    // with it gives its indexes their meaning.
    auto edited = CreateRoot<TQClass_Record>();
    edited->SetValue(extra->FindFieldIndex(QStringLiteral("REMARK")), QStringLiteral("from grid"));
    auto fields = CreateRoot<TQClass_IDList>();
    fields->AddID(quint32(extra->FindFieldIndex(QStringLiteral("REMARK"))));
    // An index for which the edited record holds no value; both updates below have to get past it
    // without an error.
    fields->AddID(99);

    Object->UpdateRecordFromGrid(edited.get(), extra, fields.get());
    // The value came in a GENEXTRA record but arrives in GENMAIN too: the update goes by field
    // name, not by the table the grid has shown.
    EXPECT_EQ(Get("GENMAIN", "REMARK"), QStringLiteral("from grid"));

    // an empty listed value is written too, with override
    edited->SetValue(extra->FindFieldIndex(QStringLiteral("REMARK")), QString());
    Object->GENDATA_UpdateRecordFromGrid(edited.get(), extra, fields.get());
    // Reading takes the first filled copy, so an empty result means that both copies were emptied.
    EXPECT_EQ(Object->GENDATA_GetFieldContent(QStringLiteral("REMARK")), QString());

    try {
        // Table and record are swapped on purpose. The compiler accepts this, so the method has to
        // notice the wrong types itself and raise the error.
        Object->GENDATA_UpdateRecordFromGrid(extra, edited.get(), fields.get());
        ADD_FAILURE() << "no error";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message, QStringLiteral("IERR:ZV20200430"));
    }
}

TEST_F(GeneralDataTest, ReadOnlyStates) {
    EXPECT_FALSE(Object->GENDATA_ReadOnly());
    Object->LocRegOptions = 1;
    EXPECT_TRUE(Object->GENDATA_ObjectReadOnly());
    EXPECT_TRUE(Object->GENDATA_ReadOnly());

    // an object type without general data has nothing to edit
    DefinitionsBuilder builder;
    // BARE gets a NOTES table only, so there is no structure in which general data could be kept.
    builder.Table(builder.ObjectType(QStringLiteral("BARE")), QStringLiteral("NOTES"), 16);
    auto bare = TQClass_QuarvoObject::Empty_Create();
    bare->RUNTIME_Initialisation(builder.Definitions.get(), QStringLiteral("BARE"));
    // The two questions differ here: the object itself is not locked, yet its general data count
    // as read-only because there are none.
    EXPECT_FALSE(bare->GENDATA_ObjectReadOnly());
    EXPECT_TRUE(bare->GENDATA_ReadOnly());
    EXPECT_TRUE(bare->GENDATA_MainTableAllowInsertRecord());
    EXPECT_EQ(bare->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")), QString());
    EXPECT_EQ(bare->GetLanguageID(), 0);
    EXPECT_EQ(bare->Params()->INVID(), QStringLiteral("0301649999???000"));
}

TEST_F(GeneralDataTest, MapSheetFromTheProjectID) {
    // Four digits in a row give the sheet wherever they stand: from the second character in
    // A4711X, from the first in 4711AB, from the third in AB1234. The result 0 covers an ID
    // without digits, an empty one and 0000 alike.
    struct {
        const char* ProjectID;
        int Sheet;
    } cases[] = {{"A4711X", 4711}, {"4711AB", 4711}, {"0000AB", 0}, {"AB1234", 1234}, {"ABCDEF", 0}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TQClass_QuarvoObject::GENDATA_CHECK_GETTK25PRJID(QLatin1String(c.ProjectID)), c.Sheet) << c.ProjectID;

    Put("GENMAIN", "TK25", QStringLiteral("4711"));
    // The number found in the ID is compared with TK25. An ID without a number, such as ABCDEF,
    // passes, because there is nothing that could contradict the field.
    EXPECT_TRUE(Object->GENDATA_CHECK_TK25PRJID(QStringLiteral("A4711X")));
    EXPECT_FALSE(Object->GENDATA_CHECK_TK25PRJID(QStringLiteral("A4712X")));
    EXPECT_TRUE(Object->GENDATA_CHECK_TK25PRJID(QStringLiteral("ABCDEF")));
    // without database the archive number is free
    Put("GENMAIN", "ARNUM", QStringLiteral("12"));
    EXPECT_TRUE(Object->GENDATA_CHECK_TARVARNUM(QStringLiteral("TARVSTM"), true));
}

TEST_F(GeneralDataTest, OneStructureAndRecordOverAllGeneralData) {
    auto structure = CreateRoot<TQClass_TableStructure>();
    Object->GENDATA_BuildTableStructure(structure.get());
    EXPECT_EQ(structure->GetStructureDescriptor(), QStringLiteral("TESTBORE"));
    // the main table's fields, then only what the other one adds
    const TQClass_FieldDefs* fields = structure->GetFieldDefs();
    const int mainCount = Object->TABLES_FindDataStructure(QStringLiteral("GENMAIN"))->GetFieldDefs()->Count();
    // Fields that both structures have, such as REMARK, appear once, in the place GENMAIN gives
    // them. DRILLER is the one addition and therefore stands at index mainCount, right behind
    // them.
    ASSERT_EQ(fields->Count(), mainCount + 1);
    EXPECT_EQ(fields->FieldDef(mainCount)->Field_Name(), QStringLiteral("DRILLER"));
    EXPECT_EQ(fields->FieldDef(0)->Field_Name(), QStringLiteral("LOCID"));

    Put("GENEXTRA", "REMARK", QStringLiteral("only here"));
    Put("GENMAIN", "LONGNAME", QStringLiteral("B 9"));
    auto table = CreateRoot<TQClass_Table>();
    table->TableStructure()->AssignClass(structure.get());
    TQClass_Record* record = table->AppendRecord();
    // Column 0 is LOCID. The old text must be gone after the build, which shows that empty values
    // are carried over as well and a record used before keeps no remains.
    record->SetValue(0, QStringLiteral("stale"));
    Object->GENDATA_BuildRecord(table.get(), record);
    // REMARK is empty in GENMAIN, so the built record follows the rule for reading and takes the
    // copy from GENEXTRA.
    EXPECT_EQ(record->GetValue(QStringLiteral("REMARK")), QStringLiteral("only here"));
    EXPECT_EQ(record->GetValue(QStringLiteral("LONGNAME")), QStringLiteral("B 9"));
    EXPECT_EQ(record->GetValue(0), QString());
}
