// Text templates of a site object: items, calculations, brace alternatives and options over the fixture type.
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_QuarvoTree.h"
#include "definitions/TQClass_DataSequenceTypes.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "objects/SiteObjectFixture.h"
#include "objects/site/TQuarvoTranslateCOREProducer.h"
#include "platform/DateTime.h"
#include "platform/ScopedValue.h"
#include "runtime/io/QuarvoRTF.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQuarvo_FormelTree.h"

#include <QTextCursor>

#include <limits>

using namespace quarvo;
using namespace quarvo::test;

namespace {

using enum TSVO_TransOpt;

// Googletest builds a new instance for each TEST_F, so fields, units, variables and records that
// one test adds to its object are gone before the next test starts.
class TranslateTest : public QuarvoTest {
protected:
    // The order matters here. The object first gets definitions of its own, and only then are the
    // field and the variable added through it, so the additions land in the object's copy and not
    // in the definitions held by Fixture.
    TranslateTest() : Object(Fixture.NewObject()) {
        // a depth field in the general data for the comma rule, and a variable, in the object's own definitions
        Object->TakeOwnObjectTypeDefinitions();
        DefinitionsBuilder::Field(Object->TABLES_FindDataStructure(QStringLiteral("GENMAIN")), QStringLiteral("DEPTH"),
                                  "C", 10, 0);
        // The type is looked up through the object, since after the step above the definitions of
        // Fixture are a separate set and a variable added there would not reach the templates.
        TQClass_ObjectType* type =
            Object->QuarvoObjectDefinitions()->FindObjectType(QLatin1String(SiteObjectFixture::ObjectType), false);
        auto* var = type->ObjectTypeVars()->AddClassToCollection<TQClass_ObjectTypeVar>();
        var->SetDescriptor(QStringLiteral("CLIENT"));
        var->SetVarType(3);
        // This text is the number under which a list of calculated variables keeps the value.
        // CalculatedVariables adds an entry with ID 13, and $%CLIENT$ then gives that entry's
        // text.
        var->SetObjectTypeVarValue(QStringLiteral("13"));
    }

    // Translates without a list of calculated variables, so an item such as $%CLIENT$ has no value
    // here. Tests that need such values call the longer overload of TRANSLATE_GeneralData
    // themselves.
    QString General(const QString& ATemplate, TSVO_TransOpts AOptions = {}) {
        return Object->TRANSLATE_GeneralData(ATemplate, 2, QString(), AOptions);
    }

    // Must stay declared before Object. Members are built in this order and destroyed in reverse,
    // and Object is made from Fixture and initialised with a pointer to its definitions.
    SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object;
};

// One row of the table below, filled by position: template, options, expected text. Both texts are
// read as UTF-8.
struct TemplateCase {
    const char* Template;
    TSVO_TransOpts Options;
    const char* Expected;
};

} // namespace

// LONGNAME and REMARK are left without content on purpose, as the cases need empty fields to show
// a dropped item, a skipped alternative and a kept macro.
TEST_F(TranslateTest, TemplatesOnGeneralData) {
    Object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("ABCDE"), true);
    Object->GENDATA_SetFieldContent(QStringLiteral("ARNUM"), QStringLiteral("42"), true);
    Object->GENDATA_SetFieldContent(QStringLiteral("DEPTH"), QStringLiteral("5"), true);
    Object->GENDATA_SetFieldContent(QStringLiteral("TK25"), QStringLiteral("X"), true);
    // DRILLER belongs to GENEXTRA, so these cases also read a field outside the main structure.
    // The value is {a}\b with a single backslash, which lets the options for braces and
    // backslashes act on inserted text and not just on the template.
    Object->GENDATA_SetFieldContent(QStringLiteral("DRILLER"), QStringLiteral("{a}\\b"), true);
    // Copy counts from 1 and stops before its second number: Copy(1,3) takes characters 1 and 2 of
    // ABCDE, while copy(3,3) spans none. In %CALC a comma is read as the decimal sign, so 1,5+2
    // gives 3.5. A %CALC without its closing bracket turns into %CERR, yet the item inside it is
    // still replaced by 42. A division by zero leaves no text.
    const TemplateCase cases[] = {
        {"$SHORTNAME@Copy(1,3)$", {}, "AB"},
        {"$SHORTNAME@copy(3,3)$", {}, "ABCDE"}, // nothing to copy: the value stays
        {"$ARNUM@PadLeft(5,0)$", {}, "00042"},
        {"$ARNUM@PadLeft(4)$", {}, "  42"},
        {"$SHORTNAME@RegEx(C.)$", {}, "CD"},
        {"$SHORTNAME@RegEx(([)$", {}, ""}, // an invalid pattern
        {"$SHORTNAME@Replace('BC','-')$", {}, "A-DE"},
        {"$DEPTH$$[, ]TK25$$[, ]TK25$", {}, "5 X, X"}, // the comma after a depth dropped once
        {"a$[, ]REMARK$b", {}, "ab"},
        {"a$[, ]REMARK$b", {to_KeepEmptyFieldMacro}, "a$[, ]REMARK$b"},
        {"{$LONGNAME$|$SHORTNAME$}", {}, "ABCDE"},
        {"{$SHORTNAME$|$TK25$}", {}, "ABCDE"},
        {"{$LONGNAME$|$REMARK$}!", {}, "!"},
        {"{$LONGNAME$|$SHORTNAME$}", {to_WithOutOr}, "{|ABCDE}"},
        {"%CALC[1,5+2]", {}, "3.5"},
        {"%calc[2*$ARNUM$] m", {}, "84 m"},
        {"%CALC[1+1] x %CALC[3+1 $ARNUM$", {}, "2 x %CERR[3+1 42"},
        {"%CALC[1,5+2]", {to_WithOutCalc}, "%CALC[1,5+2]"},
        {"%CALC[1/0]x", {}, "x"},
        {"$NOFIELD$ x", {}, "$NOFIELD$ x"},
        {"$NOFIELD$ x", {to_IgnoreUnknownFields}, " x"},
        {"$%NOVAR$ x", {}, "$%NOVAR$ x"},
        {"$SHORTNAME$\\$TK25$", {to_UseChar13}, "ABCDE\rX"},
        {"$DRILLER$", {}, "a\\b"}, // braces of a value are alternatives, too
        {"$DRILLER$\\", {to_UseChar13, to_DBBackSlashTag}, "a\\b\r"},
        {"$DRILLER$", {to_DBFieldCharSpace}, "a b"},
        {"$DRILLER$", {to_GKtoSymbol}, "WemkaGKLaWemkaGKR\\b"},
        {"$DRILLER$", {to_GKtoSymbol, to_SymboltoGK}, "{a}\\b"},
        {"$LOCREGHD.SHORTNAME$", {}, "ABCDE"},
        {"$%ObjectType$", {to_StringInApostroph}, "'TESTBORE'"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, and the template is printed with it because
    // the rows have no other name.
    for (const TemplateCase& c : cases)
        EXPECT_EQ(General(QString::fromUtf8(c.Template), c.Options), QString::fromUtf8(c.Expected)) << c.Template;
}

// A rich-text template is translated on its plain-text view: items, brace alternatives and backslash line breaks
// change the text, and each inserted value takes the formatting of the item it replaces.
TEST_F(TranslateTest, RichTextTemplatesKeepTheirFormatting) {
    Object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("ABCDE"), true);
    Object->GENDATA_SetFieldContent(QStringLiteral("ARNUM"), QStringLiteral("42"), true);
    // In the RTF source \{ and \} are escaped, so they appear in the plain text and act as brace
    // alternatives, while the bare braces are RTF groups. LONGNAME is empty, so the second
    // alternative gives 42. The doubled backslash is one backslash in the text, which to_UseChar13
    // turns into the line break before x.
    const QString result =
        General(QStringLiteral(R"({\rtf1\ansi{\b Name: }{\i $SHORTNAME$}\par \{$LONGNAME$|$ARNUM$\}\\x})"),
                {to_AsRTF, to_UseChar13});
    EXPECT_TRUE(result.startsWith(QLatin1String("{\\rtf"))) << result.toStdString();
    TQuarvoRTF translated;
    translated.SetRTFString(result);
    EXPECT_EQ(translated.GetPlainText(), QStringLiteral("Name: ABCDE\r\n42\r\nx"));
    // Offsets found in this text serve as cursor positions, so a line break has to count here as
    // it does in the document, as one position. The text of GetPlainText has two characters for
    // each break and would shift everything behind the first one.
    const QString view = translated.GetTextRange(0, std::numeric_limits<int>::max());
    const auto formatAt = [&](qsizetype APosition) {
        QTextCursor cursor(&translated.Document());
        // QTextCursor::charFormat reports the format of the character before the cursor, so the
        // cursor is set one position behind the character asked for.
        cursor.setPosition(int(APosition) + 1);
        return cursor.charFormat();
    };
    EXPECT_EQ(formatAt(view.indexOf(QLatin1String("Name"))).fontWeight(), QFont::Bold);
    // All five characters are checked, because the value replaces a longer item and has to carry
    // the italic format from its first to its last letter without picking up the bold of "Name: ".
    for (qsizetype at = view.indexOf(QLatin1String("ABCDE")), end = at + 5; at < end; ++at) {
        EXPECT_TRUE(formatAt(at).fontItalic()) << at;
        EXPECT_NE(formatAt(at).fontWeight(), QFont::Bold) << at;
    }
    // The number replaces an item outside the italic group, so the format of the earlier value
    // must not run on into it.
    EXPECT_FALSE(formatAt(view.indexOf(QLatin1String("42"))).fontItalic());

    // a rich text without items comes back with its text and formatting
    TQuarvoRTF plain;
    plain.SetRTFString(General(QStringLiteral(R"({\rtf1\ansi{\b bold}})"), {to_AsRTF}));
    EXPECT_EQ(plain.GetPlainText(), QStringLiteral("bold"));
    QTextCursor cursor(&plain.Document());
    // Position 1 is behind the first letter, so charFormat below describes the "b" of "bold".
    cursor.setPosition(1);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
}

// The three samples have the names 11, 12 and none. The empty one matters twice: the joined list
// skips it, and a search for an empty name finds it.
TEST_F(TranslateTest, TableSelectorsAndRecords) {
    TQClass_Table* samples = Object->TABLES_TableNeeded(QStringLiteral("SAMPLES"));
    SiteObjectFixture::AddRecord(samples, {{"INVID", QStringLiteral("A1")}, {"INVNAME", QStringLiteral("11")}});
    SiteObjectFixture::AddRecord(samples, {{"INVID", QStringLiteral("B2")}, {"INVNAME", QStringLiteral("12")}});
    SiteObjectFixture::AddRecord(samples, {{"INVID", QStringLiteral("C3")}});
    // The search compares a field of the records and takes the value from the one that fits:
    // INVNAME=12 is met by the second sample, whose INVID is B2.
    EXPECT_EQ(General(QStringLiteral("$SAMPLES(%Find:INVNAME=12).INVID$")), QStringLiteral("B2"));
    // A tilde selects the last record, here the third.
    EXPECT_EQ(General(QStringLiteral("$SAMPLES(~).INVID$")), QStringLiteral("C3"));
    EXPECT_EQ(General(QStringLiteral("$SAMPLES(1).INVID$")), QStringLiteral("A1"));
    // The asterisk joins the values of the records with the text behind it. The third sample has
    // no INVNAME and adds neither text nor separator, so the result is 11;12 and not 11;12; with a
    // trailing one.
    EXPECT_EQ(General(QStringLiteral("$SAMPLES(*;).INVNAME$")), QStringLiteral("11;12"));
    EXPECT_EQ(General(QStringLiteral("$SAMPLES.COUNT$/$LAYERS.COUNT$")), QStringLiteral("3/0"));
    // without a variable list the version in a search is empty, not the literal text
    EXPECT_EQ(General(QStringLiteral("$SAMPLES(%Find:INVNAME=%BoreholeVersion).INVID$")), QStringLiteral("C3"));

    // the current record of a table, with a condition
    TQClass_TableStructure* structure = Object->TABLES_FindDataStructure(QStringLiteral("SAMPLES"));
    // GetRecord counts from 0, so 1 is the second sample, B2. Record numbers inside templates
    // count from 1, as $SAMPLES(1).INVID$ above shows.
    TQClass_Record* second = samples->GetRecord(1);
    auto record = [&](const char* ATemplate) {
        return Object->TRANSLATE_RecordData(QLatin1String(ATemplate), 2, QString(), second, structure, {});
    };
    // The name between the # signs is replaced by the value of the current record before the
    // comparison. For '12' the condition holds and INVID is printed; for '13' the item goes, but
    // the blank in front of it is plain template text and stays, hence the gap before the bar.
    EXPECT_EQ(record("$INVID$ $%COND[#INVNAME#='12']INVID$ $%COND[#INVNAME#='13']INVID$|"), QStringLiteral("B2 B2 |"));
    // A text in apostrophes may stand in place of the field name. It is printed without the
    // apostrophes when the condition holds.
    EXPECT_EQ(record("$%COND[#INVNAME#='12']'yes'$ $%COND[#INVNAME#='11']'yes'$|"), QStringLiteral("yes |"));
}

// A row of a table built for a report or chart, also one of table type 1 as the general data: a field named with a
// leading "%" (the summary fields of reports) or with the dynamic table it came from (">DYM:" + table + "." + field)
// is read by its whole name.
TEST_F(TranslateTest, AReportRowReadsFieldsNamedWithAPercentOrADynamicTable) {
    auto table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* fields = table->TableStructure()->GetFieldDefs();
    // The order of the two AddField calls fixes the indexes 0 and 1 that SetValue uses below.
    fields->AddField(QStringLiteral("%MESVALUE"), QStringLiteral("C"), 20, 0);
    fields->AddField(QStringLiteral(">DYM:LOG1.DEPTH"), QStringLiteral("C"), 20, 0);
    TQClass_Record* row = table->AppendRecord();
    row->SetValue(0, QStringLiteral("6.5"));
    row->SetValue(1, QStringLiteral("2.5"));
    // One table is run through all three types, with only the type in its description changing.
    // With type 1 the row must still be read from the record passed in, as the object's own
    // general data has neither field.
    for (const int type : {0, 1, 9}) {
        SCOPED_TRACE(type);
        table->TableStructure()->GetDescription()->SetTab_Type(type);
        // The third item has a text before and after the name, each in square brackets. Both are
        // printed only around the value, which gives (6.5).
        EXPECT_EQ(Object->TRANSLATE_RecordData(QStringLiteral("$%MESVALUE$|$>DYM:LOG1.DEPTH$|$[(]%MESVALUE[)]$"), 2,
                                               QString(), row, table->TableStructure(), {}),
                  QStringLiteral("6.5|2.5|(6.5)"));
    }
    // a row of the result table itself, named by its descriptor in any case; another table's field stays
    auto log = CreateRoot<TQClass_Table>();
    log->TableStructure()->GetDescription()->SetTab_Desc(QStringLiteral("LOG1"));
    log->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("C"), 20, 0);
    TQClass_Record* depth = log->AppendRecord();
    depth->SetValue(0, QStringLiteral("4.75"));
    // The first item matches although its prefix and table name are in lower case. LOG2 is not the
    // descriptor of this structure, and without to_IgnoreUnknownFields an item that cannot be
    // resolved is left as written.
    EXPECT_EQ(Object->TRANSLATE_RecordData(QStringLiteral("$>dym:log1.DEPTH$|$>DYM:LOG2.DEPTH$"), 2, QString(), depth,
                                           log->TableStructure(), {}),
              QStringLiteral("4.75|$>DYM:LOG2.DEPTH$"));
}

TEST_F(TranslateTest, CalculatedVariables) {
    TLTO_CalculatedLocTypeVars vars;
    auto client = std::make_unique<TLTO_CalculatedLocTypeVar>();
    // Equals the text set as the value of CLIENT in the constructor; this number joins the
    // variable to its entry in the list.
    client->ID = 13;
    client->Value = QStringLiteral("O'Neil");
    vars.Add(std::move(client));
    vars.SetLAYERInfo(1.5, 4.25, 100, 1, 2);
    int kind = 0;
    // All templates of this test use the same list and the same kind, so a call could affect those
    // after it; kind is checked further down.
    auto translate = [&](const char* ATemplate, TSVO_TransOpts AOptions) {
        return Object->TRANSLATE_GeneralData(QLatin1String(ATemplate), 2, QString(), &vars, kind, QString(), AOptions);
    };
    // an apostrophe inside an enclosed text is doubled, so the literal does not end early
    EXPECT_EQ(translate("$%CLIENT$", {to_StringInApostroph}), QStringLiteral("'O''Neil'"));
    EXPECT_EQ(translate("$%CLIENT$", {}), QStringLiteral("O'Neil"));
    // a formula reads the enclosed text as the one literal
    EXPECT_TRUE(EvaluateConditionFormula(translate("$%CLIENT$='O''Neil'", {to_StringInApostroph})));
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(translate("$%BoreholeVersion$x", {}), QStringLiteral("x")); // nothing in the list
    // The list has no entry for this variable either; the text is the descriptor of the object's
    // type.
    EXPECT_EQ(translate("$%ObjectType$", {}), QStringLiteral("TESTBORE"));
    // With to_StringInApostroph an empty value still gives a pair of apostrophes, so a formula
    // built from the template keeps an operand there.
    EXPECT_EQ(translate("$%BoreholeVersion$|$%WellVersion$", {to_StringInApostroph}), QStringLiteral("''|''"));
    // without a list the text of a listed variable is empty, and the item goes
    EXPECT_EQ(General(QStringLiteral("a$[, ]%CLIENT$b")), QStringLiteral("ab"));
}

TEST_F(TranslateTest, UnitsOfFields) {
    Object->TABLES_FindDataStructure(QStringLiteral("GENMAIN"))
        ->GetFieldDefs()
        ->FindFieldDef(QStringLiteral("XCOORD"))
        ->SetField_Unit(QStringLiteral("m"));
    Object->GENDATA_SetFieldContent(QStringLiteral("XCOORD"), QStringLiteral("12.5"), true);
    // The format @~ asks for the unit in place of the value. The texts in square brackets are left
    // out then, so neither "x " nor "!" appears.
    EXPECT_EQ(General(QStringLiteral("$[x ]XCOORD@~[!]$")), QStringLiteral("m"));
    // The format 0.1 gives one decimal, and the tag in the closing text is replaced by the unit of
    // the field it names: "(" + 12.5 + " m" + ")".
    EXPECT_EQ(General(QStringLiteral("$[(]XCOORD@0.1[ <#MesUnit FieldName=XCOORD>)]$")), QStringLiteral("(12.5 m)"));
    EXPECT_EQ(General(QStringLiteral("$XCOORD@<#MesUnit FieldName=XCOORD>$|$XCOORD@<#ParamExt ExtType=1>$|")),
              QStringLiteral("||")); // a field producer answers only ParamExt
}

TEST_F(TranslateTest, CalcSimpleMacrosFillsDateAndTime) {
    // The clock is set to a fixed moment so the expected texts do not depend on the day of the
    // run. Adding 0.5 to the date is half a day, which makes it noon. The plus sign turns the
    // lambda into a plain function pointer.
    ScopedValue clock(
        QuarvoObjectClock, +[]() -> TDateTime { return EncodeDate(2000, 1, 1) + 0.5; });
    EXPECT_EQ(Object->RUNTIME_CalcSimpleMacros(QStringLiteral("$%DATUM$ $%SYSTIME@hh:nn$")),
              QStringLiteral("01.01.2000 12:00"));
    // The date item is filled in before the calculation is evaluated, so the formula seen is
    // 2000+0.
    EXPECT_EQ(Object->RUNTIME_CalcSimpleMacros(QStringLiteral("%CALC[$%SYSDATE@yyyy$+0]")), QStringLiteral("2000"));
}

TEST_F(TranslateTest, GeneratedLayerDescription) {
    TQClass_TableStructure* structure = Object->TABLES_FindDataStructure(QStringLiteral("LAYERS"));
    // The length of 12 is chosen to be one less than the text generated below: "Sand and Sand" has
    // 13 characters and loses the last one.
    DefinitionsBuilder::Field(structure, QStringLiteral("DESCR"), "C", 12, 0);
    const int descr = structure->GetFieldDefs()->FindFieldIndex(QStringLiteral("DESCR"));
    TQClass_Table* layers = Object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
    TQClass_Record* layer = SiteObjectFixture::AddRecord(layers, {{"PETRO", QStringLiteral("Sand")}});
    // No description template has been added yet, so the result is empty and the next check finds
    // DESCR still empty.
    EXPECT_EQ(Object->TRANSLATE_GenerateDescription(layer, structure, -1, -1), QString());
    EXPECT_EQ(layer->GetValue(descr), QString());

    // The global keeps a raw pointer; release() stops the temporary owner from deleting the
    // configuration at the end of the statement.
    QuarvoConfig = CreateRoot<TQClass_QuarvoConfig>().release();
    QuarvoConfig->TextMacros.Add(QStringLiteral("MainLayerDescription=$PETRO$ (general)"));
    // The entry with the table's descriptor in front is preferred to the general one, so
    // "(general)" must not show up in the result. The leading " , " is there to be stripped.
    QuarvoConfig->TextMacros.Add(QStringLiteral("LAYERS_MainLayerDescription= , $PETRO$ and $PETRO$"));
    QuarvoConfig->TextMacros.Add(QStringLiteral("SubLayerDescription=$[, ]PETRO$"));
    // The state is set back to read so that the change to trst_update below can only come from
    // writing the generated text into the record.
    layer->SetRecordState(TRecordState::trst_read);
    // leading blanks and commas go, and the text is cut to the field's length
    EXPECT_EQ(Object->TRANSLATE_GenerateDescription(layer, structure, descr, -1), QStringLiteral("Sand and San"));
    EXPECT_EQ(layer->GetValue(descr), QStringLiteral("Sand and San"));
    EXPECT_EQ(layer->RecordState(), TRecordState::trst_update);
    // With 0 as the last argument in place of -1 the sub-layer template is used. It gives ",
    // Sand", and the leading comma and blank are removed.
    EXPECT_EQ(Object->TRANSLATE_GenerateDescription(layer, structure, descr, 0), QStringLiteral("Sand"));
}

TEST(TranslateCOREProducerTest, TagsAreAnsweredByTheEvent) {
    QStringList seen;
    // The event gets the tag name without <# and its parameters as name=value pairs. It answers by
    // filling AReplace; a tag it leaves alone is replaced by nothing.
    auto producer = TQuarvoTranslateCOREProducer::CreateCustomQTCProducer(
        QStringLiteral("F"), TProducerType::transpt_ParamExt,
        [&](TQuarvoTranslateCOREProducer&, const QString& ATag, const TStringList& AParams, QString& AReplace) {
            seen << ATag + QLatin1Char(':') + AParams.Values(QStringLiteral("q"));
            if (ATag == QLatin1String("X")) AReplace = QStringLiteral("x");
        });
    // X is answered with x, Y is dropped because the event leaves its text empty, and <#Z has no
    // closing bracket, so it is copied as plain text and never reaches the event, as the list of
    // seen tags shows.
    EXPECT_EQ(producer->ContentFromString(QStringLiteral("a<#X p=1 q=\"r s\">b<#Y>c<#Z")), QStringLiteral("axbc<#Z"));
    EXPECT_EQ(seen, QStringList({QStringLiteral("X:r s"), QStringLiteral("Y:")}));
}

TEST_F(TranslateTest, VersionedLayersReadTheirMasterRecordAndTemporaryTables) {
    DefinitionsBuilder::Field(Object->TABLES_FindDataStructure(QStringLiteral("LAYTITLE")), QStringLiteral("TITLE"),
                              "C", 20, 0);
    TQClass_Table* titles = Object->TABLES_TableNeeded(18);
    SiteObjectFixture::AddRecord(titles, {{"INTV", "1"}, {"TITLE", "Drilled"}});
    SiteObjectFixture::AddRecord(titles, {{"INTV", "2"}, {"TITLE", "Revised"}});
    TQClass_Table* versions = Object->TABLES_TableNeeded(19);
    // The layers are stored in the opposite order to their titles, version 2 first. A lookup by
    // row number instead of INTV would therefore give the wrong depth in the checks below.
    SiteObjectFixture::AddRecord(versions, {{"INTV", "2"}, {"DEPTHTO", "4.5"}, {"LAYERCNTR", "0"}});
    SiteObjectFixture::AddRecord(versions, {{"INTV", "1"}, {"DEPTHTO", "3.0"}, {"LAYERCNTR", "0"}});
    // Has to follow the records above, since the temporary tables fetched next are expected to
    // hold them split by version.
    Object->RUNTIME_PrepareTempTables();
    TQClass_Table* second = Object->TTABS_FindTempTable(TCategorieTableType::CatT_LayerDescription, 2);
    ASSERT_NE(second, nullptr);
    // The single layer of version 2, with the depth 4.5. Its INTV is what leads $LAYTITLE.TITLE$
    // to "Revised"; with a null record there is no version to follow and the text is empty.
    TQClass_Record* layer = second->GetRecord(0);
    TQClass_TableStructure* structure = versions->TableStructure();
    auto translate = [&](const char* ATemplate, TQClass_Record* ARecord) {
        return Object->TRANSLATE_RecordData(QLatin1String(ATemplate), 2, QString(), ARecord, structure,
                                            {to_IgnoreUnknownFields});
    };
    // the master record of the record's version
    EXPECT_EQ(translate("$LAYTITLE.TITLE$", layer), QStringLiteral("Revised"));
    EXPECT_EQ(translate("$LAYTITLE.TITLE$", nullptr), QString());
    // through the version named by a master record (record numbers count from 1)
    EXPECT_EQ(translate("$LAYTITLE(1).LAYVERS(1).DEPTHTO@0.1$", nullptr), QStringLiteral("3.0"));
    // LAYTITLE(2) is the title with INTV 2, and LAYVERS(1) counts only within that version, so the
    // result is 4.5.
    EXPECT_EQ(translate("$LAYTITLE(2).LAYVERS(1).DEPTHTO@0.1$", nullptr), QStringLiteral("4.5"));
    // Version 2 has one layer, so a fourth does not exist and the item gives an empty text, not an
    // error or the template text.
    EXPECT_EQ(translate("$LAYTITLE(2).LAYVERS(4).DEPTHTO$", nullptr), QString());
    // the master record searched by the borehole version of the calculated variables
    TLTO_CalculatedLocTypeVars vars;
    auto version = std::make_unique<TLTO_CalculatedLocTypeVar>();
    // This is the only entry in the list, so the version 2 that %BoreholeVersion puts into the
    // search below can come from nowhere else.
    version->ID = 76;
    version->Value = QStringLiteral("2");
    vars.Add(std::move(version));
    int kind = 0;
    // The search INTV=2 finds the second title, and its first layer has the depth 4.5.
    EXPECT_EQ(Object->TRANSLATE_GeneralData(QStringLiteral("$LAYTITLE(%Find:INTV=%BoreholeVersion).LAYVERS(1).DEPTHTO@0.1$"),
                                            2, QString(), &vars, kind, QString(), {}),
              QStringLiteral("4.5"));
}

TEST_F(TranslateTest, ValuesOfDataSequencesTakeTheUnitOfTheirType) {
    // The register needs this field before the sequence tables are requested below, as it holds
    // the link from a sequence to its type.
    DefinitionsBuilder::Field(Object->TABLES_FindDataStructure(10), QStringLiteral("TYPEGUID"), "C", 38, 0);
    TQClass_DataSequenceTypesHolder* holder = Object->DATASEQ_TypesHolder();
    ASSERT_NE(holder, nullptr);
    auto* type = holder->DataSequenceTypesCPT()->AddClassToCollection<TQClass_DataSequenceType>();
    type->SetDSTypeGUID(QStringLiteral("{G-CPT}"));
    type->DataSequenceNameObjs()->AddClassToCollection<TQClass_DataSequenceNameObj>()->SetSNDName(QStringLiteral("Qc"));
    type->FieldDef()->SetField_Unit(QStringLiteral("MPa"));
    TQClass_TableStructure* values = Object->TABLES_FindDataStructure(11);
    // Differs from the MPa of the type on purpose: the result for the typed sequence shows that
    // the type's unit goes before the unit of the field itself.
    values->GetFieldDefs()->FindFieldDef(QStringLiteral("SNDVALUE"))->SetField_Unit(QStringLiteral("kPa"));
    values->GetFieldDefs()->FindFieldDef(QStringLiteral("DEPTH"))->SetField_Unit(QStringLiteral("m"));
    TQClass_Table* typed = Object->DATASEQ_TableNeeded(QStringLiteral("Qc"));
    // No type carries the name "Other", so this sequence stays without one. Its values then have
    // no unit at all, not even the kPa of the field, while DEPTH keeps its m in both tables.
    TQClass_Table* untyped = Object->DATASEQ_TableNeeded(QStringLiteral("Other"));
    auto translate = [&](const char* ATemplate, TQClass_Table* ATable) {
        return Object->TRANSLATE_RecordData(QLatin1String(ATemplate), 2, QString(), ATable->AppendObjectRecord(),
                                            ATable->TableStructure(), {});
    };
    EXPECT_EQ(translate("$SNDVALUE@~$ $DEPTH@~$", typed), QStringLiteral("MPa m"));
    // a sequence of no type has no unit for its values
    EXPECT_EQ(translate("[$SNDVALUE@~$] $DEPTH@~$", untyped), QStringLiteral("[] m"));
}

TEST_F(TranslateTest, ParamExtTagsReadMeasurementFieldProperties) {
    QuarvoMeasurementDescription = CreateRoot<TQClass_MeasurementDescription>().release();
    // The property is reached in steps: data type W01, its parameter group G, the parameter P1 and
    // there the entry CAS=7440.
    auto* water = QuarvoMeasurementDescription->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    water->SetDescriptor(QStringLiteral("W01"));
    auto* group = water->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
    group->SetDescriptor(QStringLiteral("G"));
    auto* param = group->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
    param->SetField_Name(QStringLiteral("P1"));
    param->SetField_Type(QStringLiteral("N"));
    param->SetField_Grp(QStringLiteral("G"));
    param->SetField_Prp(QStringLiteral("CAS=7440"));
    // a field of a joined structure is named by data type and parameter
    TQClass_TableStructure* general = Object->TABLES_FindDataStructure(QStringLiteral("GENMAIN"));
    DefinitionsBuilder::Field(general, QStringLiteral("W01:P1"), "N", 10, 2);
    // W01 has no parameter P9, so this field exists in the table but has no properties to read. P1
    // below lacks the data type in its name and finds none either.
    DefinitionsBuilder::Field(general, QStringLiteral("W01:P9"), "N", 10, 2);
    DefinitionsBuilder::Field(general, QStringLiteral("P1"), "N", 10, 2);
    // The tag may be the whole format or stand inside other text. In the second item "CAS " and
    // "!" are kept around the answer 7440.
    EXPECT_EQ(General(QStringLiteral("$W01:P1@<#ParamExt ExtType=CAS>$|$W01:P1@CAS <#ParamExt ExtType=CAS>!$")),
              QStringLiteral("7440|CAS 7440!"));
    // a missing property or parameter, a name without data type and another tag give nothing
    EXPECT_EQ(General(QStringLiteral("$W01:P1@<#ParamExt ExtType=UNIT>$|$W01:P9@<#ParamExt ExtType=CAS>$|"
                                     "$P1@<#ParamExt ExtType=CAS>$|$W01:P1@<#MesUnit FieldName=P1>$|")),
              QStringLiteral("||||"));
}

TEST_F(TranslateTest, ParameterTreesOfTemplates) {
    TQClass_ObjectType* type =
        Object->QuarvoObjectDefinitions()->FindObjectType(QLatin1String(SiteObjectFixture::ObjectType), false);
    // The four numbers are the kinds by which a table selects its variables: the cases below
    // expect 1 and 2 for LAYERS, 4 for SAMPLES and 12 for FILTERS.
    for (auto [descriptor, kind] : {std::pair{"NORMTEXT", 1}, {"SPECIAL", 2}, {"SAMPLEVAR", 4}, {"FILTERVAR", 12}}) {
        auto* var = type->ObjectTypeVars()->AddClassToCollection<TQClass_ObjectTypeVar>();
        var->SetDescriptor(QLatin1String(descriptor));
        var->SetVarType(kind);
        var->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english,
                                                      QString::fromLatin1(descriptor).toLower());
    }
    struct Case {
        const char* Table;
        bool WithVariables;
        QStringList Variables; // of the four above; none: no variable node
    };
    const Case cases[] = {
        {"LAYERS", true, {"normtext   [%NORMTEXT]", "special   [%SPECIAL]"}},
        {"LAYERS", false, QStringList()},
        {"SAMPLES", true, {"samplevar   [%SAMPLEVAR]"}},
        {"FILTERS", true, {"filtervar   [%FILTERVAR]"}},
        {"GENMAIN", true, QStringList()}, // no kind fits the general data
    };
    // Used as a filter on the node texts, because other variables of the type can appear in the
    // same branch and would make the comparison depend on them.
    const QStringList ours = {"filtervar   [%FILTERVAR]", "normtext   [%NORMTEXT]", "samplevar   [%SAMPLEVAR]",
                              "special   [%SPECIAL]"};
    for (const Case& c : cases) {
        // A new tree for each case, so that the first child of the root is the table of this case
        // and its next sibling, if there is one, the branch of variables.
        auto tree = CreateRoot<TQClass_QuarvoTree>();
        TQClass_QuarvoTreeNode* root = tree->AddNameNode(nullptr, QStringLiteral("Parameters"), 0, nullptr);
        Object->TRANSLATE_BuildParameters(QLatin1String(c.Table), tree.get(), root, c.WithVariables);
        const TQClass_QuarvoTreeNode* table = root->GetFirstChild();
        ASSERT_NE(table, nullptr) << c.Table;
        EXPECT_TRUE(table->Text().endsWith(QLatin1String("[") + QLatin1String(c.Table) + QLatin1String("]")))
            << table->Text().toStdString();
        EXPECT_TRUE(table->HasChildren()) << c.Table;
        const TQClass_QuarvoTreeNode* variables = table->GetNextSibling();
        // Covers two reasons for a missing branch: variables were not asked for, or none fits the
        // table. The table node with its children is expected in both.
        if (c.Variables.isEmpty()) {
            EXPECT_EQ(variables, nullptr) << c.Table;
            continue;
        }
        ASSERT_NE(variables, nullptr) << c.Table;
        EXPECT_TRUE(variables->Text().endsWith(QLatin1String("[CALCPARS]")));
        QStringList texts; // sorted by name; the type's run-time variables of the same kinds come along
        for (const TQClass_QuarvoTreeNode* child = variables->GetFirstChild(); child; child = child->GetNextSibling())
            if (ours.contains(child->Text())) texts << child->Text();
        // The lists are compared in order, so this also checks the sorting: normtext was added
        // before special and comes first by name as well.
        EXPECT_EQ(texts, c.Variables) << c.Table;
    }
}
