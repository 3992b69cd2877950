// The checks of the site object under edit before a record is posted: depth pairs, installations, groundwater
// lines, drilling and profile dates, interpretation groups, the borehole-database layer rules and the object type's
// plausibility rules.
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "platform/Format.h"
#include "support/DictionaryFiles.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableStructure.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "objects/SmallObjectTypes.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/DateTime.h"
#include "support/GlobalDefinitions.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_Plausibilities.h"

#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

using Values = std::initializer_list<std::pair<const char*, QString>>;

// Fixture for checks that run without a real object type. The constructor declares small object
// types in Types, Record fills row 0 of one table, and Validate runs the check and boils the
// result down to one text. A test therefore reads as values in, "FIELD: message" or empty text
// out. An object must be created from Types with the type name that owns the table under test.
class RecordValidationTest : public QuarvoTest {
protected:
    // CHECKS gathers tables with unrelated rules, while the later types each carry one table whose
    // rules depend on the borehole-database layout. Fields the tests use but no list here names,
    // such as INVZBEG, ELBEG or DEPTHTO, come with the table from the Types helper.
    RecordValidationTest() {
        TQClass_ObjectType* type = Types.Type(QStringLiteral("CHECKS"));
        Types.GeneralData(type, QStringLiteral("CHKGEN"), {"BZEITA", "BZEITE"});
        Types.Table(type, QStringLiteral("CHKSMP"), 9, "LOCPRBS", 0, {});
        Types.Table(type, QStringLiteral("CHKPIPE"), 6, "ASBRTOUR", 0, {});
        Types.Table(type, QStringLiteral("S3GRUNDW"), 16, "LOCHEADN", 0,
                    {{"GWF", "N", 8, 2}, {"GWS", "N", 8, 2}, {"GWV", "N", 8, 2}, {"GW", "N", 8, 2}});
        Types.Table(type, QStringLiteral("S3SCHTIT"), 18, "LOCSVZN", 0, {{"INTGRUPPE", "C", 10, 0}});
        // Type and table share one name here, and the two types differ just in the field that
        // holds the profile date: DATUM for ABDBSEP3, BEDAT for KEVNHA. The date test expects a
        // different message for each.
        for (const auto& [name, profileDate] : {std::pair{"ABDBSEP3", "DATUM"}, std::pair{"KEVNHA", "BEDAT"}}) {
            type = Types.Type(QLatin1String(name));
            Types.Table(type, QLatin1String(name), 1, "LOCHEAD", OptMain,
                        {{"BZEITA", "D", 8, 0}, {"BZEITE", "D", 8, 0}, {profileDate, "D", 8, 0}});
        }
        type = Types.Type(QStringLiteral("VUKE"));
        TQClass_TableStructure* layers = Types.Table(type, QStringLiteral("VUKESCHV"), 2, "LOCDEPTN", OptComponents,
                                                     {{"HBS1", "C", 10, 0},
                                                      {"HBS2", "C", 10, 0},
                                                      {"F1", "C", 10, 0},
                                                      {"F2", "C", 10, 0},
                                                      {"CHRSTRAT", "C", 20, 0},
                                                      {"ABFOLGE", "C", 10, 0}});
        // Adds twenty fields, NBS1 to MA5. The number ties them together: A1 qualifies the minor
        // component NBS1, and MA2 qualifies the attribute MERKM2.
        for (int i = 1; i <= 5; ++i)
            for (const char* prefix : {"NBS", "A", "MERKM", "MA"})
                DefinitionsBuilder::Field(layers, QLatin1String(prefix) + QString::number(i), "C", 10, 0);
    }

    // The first record of the table of the object, made with the values.
    static TQClass_Record* Record(TQClass_QuarvoObject& AObject, const char* ATable, Values AValues) {
        TQClass_Table* table = AObject.TABLES_TableNeeded(QLatin1String(ATable));
        // A row is appended just when the table is empty, so a second call for the same object
        // changes row 0 instead of adding a record. Values set earlier and not named again stay in
        // place.
        if (table->RecordCount() == 0) table->TableData()->AppendRecord();
        TQClass_Record* record = table->GetRecord(0);
        // The index found goes straight to SetValue, so each name in AValues has to be a field of
        // the table.
        for (const auto& [name, value] : AValues) record->SetValue(table->FindFieldIndex(QLatin1String(name)), value);
        return record;
    }

    // Edit_ValidateRecordContent of the record with the named fields listed: "" when valid, else the focused
    // field and the message ("FIELD: message").
    static QString Validate(TQClass_QuarvoEditObject& AObject, const char* ATable, TQClass_Record* ARecord,
                            std::initializer_list<const char*> AFields) {
        // The table is looked up, not created, and used at once. Call Record or TABLES_TableNeeded
        // for it first.
        TQClass_Table* table = AObject.TABLES_FindTable(QLatin1String(ATable));
        auto fields = CreateRuntime<TQClass_IDList>();
        // A name the table does not have is dropped without a failure, so a misspelt field in a
        // case behaves like a field that was not listed. Check the spelling when a case passes
        // unexpectedly.
        for (const char* name : AFields)
            if (const int index = table->FindFieldIndex(QLatin1String(name)); index >= 0) fields->AddID(quint32(index));
        TTQ_ValidInfo info;
        AObject.Edit_ValidateRecordContent(table, ARecord, fields.get(), info);
        // A null QString compares equal to an empty one, so both {} and QString() in the
        // expectations mean "valid".
        if (info.IsValid) return QString();
        // The field reported is the one the check wants focused, which need not be among AFields.
        // A depth pair entered through INVZBEG is reported on INVZEND. "?" appears when the index
        // leads to no field definition.
        const TQClass_FieldDef* field = table->TableStructure()->GetFieldDefs()->FieldDef(info.InFieldIndex);
        return (field ? field->Field_Name() : QStringLiteral("?")) + QStringLiteral(": ") + info.ErrorMessage;
    }

    // Gives the date as day, month, year text, the order the cases type dates in. It reads Date()
    // at each call, so the clock must be fixed before the first call.
    static QString DayFromToday(int ADays) { return DateToDMY(Date() + ADays); }

    SmallObjectTypes Types;
};

} // namespace

TEST_F(RecordValidationTest, DepthPairsInstallationsGroundwaterAndInterpretationGroups) {
    const QString depthMessage =
        QStringLiteral("The depth entry field <To> must be greater or equal to the <From> field.");
    // Each row gives the record's values and, apart from them, the fields the check is told about;
    // several rows differ in that list alone. Equal depths pass (2 to 2), 2.5 to 2 fails. The
    // initializer lists only refer to their arrays, which live as long as cases does, so a row
    // must not be kept beyond this function.
    const struct {
        const char* Table;
        Values Record;
        std::initializer_list<const char*> Fields;
        QString Expected;
    } cases[] = {
        {"CHKSMP", {{"INVZBEG", "2"}, {"INVZEND", "2"}}, {"INVZBEG", "INVZEND"}, {}},
        {"CHKSMP", {{"INVZBEG", "2.5"}, {"INVZEND", "2"}}, {"INVZBEG"}, "INVZEND: " + depthMessage},
        {"CHKSMP", {{"INVZBEG", "2.5"}, {"INVZEND", "2"}}, {"INVNAME"}, {}}, // neither depth listed
        {"CHKPIPE", {{"ELBEG", "1"}, {"ELEND", "3"}, {"ELWIDE", "50"}}, {"ELBEG", "ELEND", "ELWIDE"}, {}},
        {"CHKPIPE", {{"ELBEG", "4"}, {"ELEND", "3"}}, {"ELEND"}, "ELEND: " + depthMessage},
        {"CHKPIPE",
         {{"ELBEG", "1"}, {"ELEND", "3"}},
         {"ELWIDE"},
         QStringLiteral("ELWIDE: An entry is required here! If you have no data please enter 0.")},
        {"S3GRUNDW",
         {{"GWF", "2.5"}},
         {"GWF", "GW"},
         QStringLiteral("GW: Der angetroffene Grundwasserstand muß in dieser Zeile auch angegeben werden!")},
        {"S3GRUNDW", {{"GWF", "2.5"}}, {"GWF"}, {}}, // "GW" not listed
        {"S3GRUNDW", {{"GWF", "2.5"}, {"GW", "2.5"}}, {"GWF", "GW"}, {}},
        {"S3SCHTIT",
         {{"INTGRUPPE", "ERST"}},
         {"INTGRUPPE"},
         QStringLiteral("INTGRUPPE: You cannot choose 'First data collection' as type of interpretation is not "
                        "allowed.")},
        {"S3SCHTIT", {{"INTGRUPPE", "erst"}}, {"INTGRUPPE"}, {}}, // compared exactly
    };
    for (const auto& c : cases) {
        // A new object for each row keeps values of one case out of the next, since Record would
        // otherwise reuse row 0 with its old content.
        auto object = Types.NewObject<TQClass_QuarvoEditObject>(QStringLiteral("CHECKS"));
        TQClass_Record* record = Record(*object, c.Table, c.Record);
        // The failure text dereferences the first listed field, so a row needs at least one entry
        // in Fields.
        EXPECT_EQ(Validate(*object, c.Table, record, c.Fields), c.Expected) << c.Table << " " << *c.Fields.begin();
    }
}

TEST_F(RecordValidationTest, DrillingAndProfileDates) {
    // Has to come before today and tomorrow are built, so that the dates in the rows and the day
    // the check compares them with come from the same clock.
    quarvo::test::UseFixedClock();
    const QString future = QStringLiteral("The selected date is in the future and is not valid.");
    const QString today = DayFromToday(0);
    const QString tomorrow = DayFromToday(1);
    // Today is the last day accepted, tomorrow the first refused. A profile date must reach both
    // drilling dates: with drilling from 01.02. to 05.02., 03.02. is refused though it follows the
    // start, and 05.02. passes. The quoted "tomorrow" is plain text that is no date, unlike the
    // variable. With DATUM tomorrow and a start in two days, both rules are broken and the future
    // one is reported.
    const struct {
        const char* Type;
        Values Record;
        std::initializer_list<const char*> Fields;
        QString Expected;
    } cases[] = {
        {"ABDBSEP3", {{"BZEITA", "01.02.2020"}, {"BZEITE", "03.02.2020"}}, {"BZEITA", "BZEITE"}, {}},
        {"ABDBSEP3",
         {{"BZEITA", "03.02.2020"}, {"BZEITE", "01.02.2020"}},
         {"BZEITE"},
         QStringLiteral("BZEITE: The date of end of drillingt cannot be before the start date.")},
        {"ABDBSEP3", {{"BZEITA", today}}, {"BZEITA"}, {}},
        {"ABDBSEP3", {{"BZEITA", tomorrow}}, {"BZEITA"}, "BZEITA: " + future},
        {"ABDBSEP3", {{"BZEITA", "tomorrow"}}, {"BZEITA"}, {}}, // no date: no date rule fails
        // the profile date: the future first, then its order against both drilling dates
        {"ABDBSEP3", {{"BZEITA", DayFromToday(2)}, {"DATUM", tomorrow}}, {"DATUM"}, "DATUM: " + future},
        {"ABDBSEP3",
         {{"BZEITA", "01.02.2020"}, {"BZEITE", "05.02.2020"}, {"DATUM", "03.02.2020"}},
         {"DATUM"},
         QStringLiteral("DATUM: The date of the borehole profile cannot be before the start or end drilling date.")},
        {"ABDBSEP3", {{"BZEITA", "01.02.2020"}, {"BZEITE", "05.02.2020"}, {"DATUM", "05.02.2020"}}, {"DATUM"}, {}},
        {"KEVNHA",
         {{"BZEITA", "01.02.2020"}, {"BEDAT", "31.01.2020"}},
         {"BEDAT"},
         QStringLiteral("BEDAT: Das Erstellungsdatum des Schichtenverzeichnisses kann nicht vor Bohrbeginn und "
                        "Bohrende liegen.")},
        {"CHECKS", {{"BZEITA", tomorrow}}, {"BZEITA"}, "BZEITA: " + future}, // any general data
    };
    for (const auto& c : cases) {
        auto object = Types.NewObject<TQClass_QuarvoEditObject>(QLatin1String(c.Type));
        // The table name is asked from the object because CHECKS keeps its general data in CHKGEN,
        // while the other types name the table after themselves.
        const QString table = object->TABLES_FindGenDataStructure()->GetStructureDescriptor();
        // The bytes made by toLatin1() live until the end of the full expression, which is why the
        // conversion is repeated in each call rather than kept as a pointer.
        TQClass_Record* record = Record(*object, table.toLatin1().constData(), c.Record);
        EXPECT_EQ(Validate(*object, table.toLatin1().constData(), record, c.Fields), c.Expected)
            << c.Type << " " << *c.Fields.begin();
    }
}

TEST_F(RecordValidationTest, BoreholeDatabaseLayerComponents) {
    const QString sum = QStringLiteral("HBS1: The sum of volume shares of all main components\r\n"
                                       "and minor components exceeds 100 percent.");
    // The shares add up per layer: a main component beside another counts 40, a minor one 15, or
    // 30 with "+" and 1 with "-". Two plain minor components thus give 40 + 40 + 15 + 15 = 110 and
    // fail. Components and attributes are compared without regard to case ("S" equals "s"),
    // colours are not. One hyphen in CHRSTRAT makes two entries and passes; a second hyphen makes
    // three and fails.
    const struct {
        Values Record;
        std::initializer_list<const char*> Fields;
        QString Expected;
    } cases[] = {
        {{{"HBS1", "S"}, {"HBS2", "G"}, {"NBS1", "U"}, {"A1", "+"}}, {"HBS1"}, sum}, // 40 + 40 + 30
        {{{"HBS1", "S"}, {"HBS2", "G"}, {"NBS1", "U"}, {"A1", "4"}}, {"HBS1"}, sum},
        {{{"HBS1", "S"}, {"HBS2", "G"}, {"NBS1", "U"}, {"A1", "-"}}, {"HBS1"}, {}}, // 40 + 40 + 1
        {{{"HBS1", "S"}, {"HBS2", "G"}, {"NBS1", "U"}}, {"HBS1"}, {}},              // 40 + 40 + 15
        {{{"HBS1", "S"}, {"HBS2", "G"}, {"NBS1", "U"}, {"NBS2", "T"}}, {"HBS1"}, sum},
        {{{"HBS1", "S"}, {"HBS2", "G"}, {"NBS1", "U"}, {"A1", "+"}}, {"HBS2"}, {}}, // "HBS1" not listed
        {{{"HBS1", "S"}, {"NBS2", "U"}, {"A2", "-"}},
         {"HBS1"},
         QStringLiteral("HBS1: Fill the input field for many minor components \r\n"
                        "without gap beginning with the first minor component.")},
        {{{"HBS1", "S"}, {"HBS2", "s"}},
         {"HBS1"},
         QStringLiteral("HBS1: The entries in the main components and\r\n minor components have to be different.")},
        {{{"HBS1", "S"}, {"NBS1", "u"}, {"NBS2", "U"}},
         {"HBS1"},
         QStringLiteral("HBS1: The entries in the main components and\r\n minor components have to be different.")},
        {{{"HBS1", "S"}, {"A1", "+"}},
         {"HBS1"},
         QStringLiteral("HBS1: Do not select a characteristic, if the\r\nparticular minor component is not entered.")},
        {{{"F1", "braun"}, {"F2", "braun"}},
         {"F2"},
         QStringLiteral("F2: Die beiden Farbangaben müssen unterschiedlich sein.")},
        {{{"F1", "braun"}, {"F2", "Braun"}}, {"F2"}, {}}, // colours compared exactly
        {{{"MERKM1", "x"}, {"MERKM3", "y"}},
         {"MERKM1"},
         QStringLiteral("MERKM1: Fill the input fields for many attributes\r\nwithout gap beginning with the first "
                        "attribute.")},
        {{{"MERKM1", "x"}, {"MERKM2", "X"}},
         {"MERKM1"},
         QStringLiteral("MERKM1: Die Angaben in den Merkmalen müssen unterschiedlich sein.")},
        {{{"MERKM1", "x"}, {"MA2", "2"}},
         {"MERKM1"},
         QStringLiteral("MERKM1: Do not select a characteristic, if the\r\nparticular attribute is not entered.")},
        {{{"CHRSTRAT", "qh-qp"}}, {"CHRSTRAT"}, {}},
        {{{"CHRSTRAT", "qh-qp-t"}},
         {"CHRSTRAT"},
         QStringLiteral("CHRSTRAT: For the input of the chronostratigraphy maximum\r\n two entries (separated by a "
                        "hyphen) are allowed.")},
    };
    for (const auto& c : cases) {
        auto object = Types.NewObject<TQClass_QuarvoEditObject>(QStringLiteral("VUKE"));
        TQClass_Record* record = Record(*object, "VUKESCHV", c.Record);
        // Set here and not in the rows because it is the same for each case and none of them is
        // about the depth.
        record->SetValue(QStringLiteral("DEPTHTO"), QStringLiteral("2"));
        EXPECT_EQ(Validate(*object, "VUKESCHV", record, c.Fields), c.Expected)
            << c.Record.begin()->first << "=" << c.Record.begin()->second.toStdString();
    }
}

TEST_F(RecordValidationTest, PlausibilityRulesOfTheObjectType) {
    // The rule is added to the shared type definitions, not to an object, so it has to be complete
    // and made global before the object below is created.
    TQClass_TableStructure* samples =
        Types.Definitions().FindObjectTypeDataStructure(QStringLiteral("CHECKS"), QStringLiteral("CHKSMP"));
    auto* rule = samples->GetPlausibilities()->AddClassToCollection<TQClass_Plausibility>();
    rule->SetName(QStringLiteral("Name [INVNAME]"));
    // The formula states what must hold, not what is wrong: "good" <> 'bad' is true and passes,
    // "bad" makes it false and raises the message.
    rule->SetFormula(QStringLiteral("$INVNAME$ <> 'bad'"));
    // The field name between dollar signs is replaced by the record's value, so the expected text
    // ends in "Sample bad".
    rule->SetMessageMacro(QStringLiteral("Sample $INVNAME$"));
    rule->SetPlausiMode(TPlausiMode::pm_Plausible);
    rule->SetPlausiType(TPlausiType::pt_Error);
    rule->SetPlausiEnabled(true);
    SetGlobalObjectTypeDefinitions(Types.Definitions());

    auto object = Types.NewObject<TQClass_QuarvoEditObject>(QStringLiteral("CHECKS"));
    TQClass_Record* record = Record(*object, "CHKSMP", {{"INVNAME", "good"}});
    EXPECT_EQ(Validate(*object, "CHKSMP", record, {"INVNAME"}), QString());
    record->SetValue(QStringLiteral("INVNAME"), QStringLiteral("bad"));
    EXPECT_EQ(Validate(*object, "CHKSMP", record, {"INVNAME"}),
              QStringLiteral("INVNAME: The plausibility check found the following errors for the data record:\r\n"
                             "\r\nSample bad"));
    // the rule before it: the depth pair fails first
    record->SetValue(QStringLiteral("INVZBEG"), QStringLiteral("3"));
    // The pair is now 3 to 1 while INVNAME still holds "bad". Just the start of the message is
    // compared, enough to tell the depth text from the plausibility text.
    record->SetValue(QStringLiteral("INVZEND"), QStringLiteral("1"));
    EXPECT_TRUE(Validate(*object, "CHKSMP", record, {"INVZEND"}).startsWith(QStringLiteral("INVZEND: The depth")));

    // the rules of another kind alone, as warnings
    TQClass_Table* table = object->TABLES_FindTable(QStringLiteral("CHKSMP"));
    TTQ_ValidInfo info;
    // This call runs the plausibility rules alone: the record still has its wrong depths and its
    // "bad" name, yet it is valid, because the one rule is an error and messages are asked for.
    object->Edit_ValidateRecordPlausibilities(table, record, info, TPlausiType::pt_Message);
    EXPECT_TRUE(info.IsValid);
    // The kind is switched in the global definitions while the object stays the same, so the next
    // call relies on the check reading the rule when it runs, not when the object was created.
    QuarvoObjectTypeDefinitions->FindObjectTypeDataStructure(QStringLiteral("CHECKS"), QStringLiteral("CHKSMP"))
        ->GetPlausibilities()
        ->Plausibility(0)
        ->SetPlausiType(TPlausiType::pt_Message);
    object->Edit_ValidateRecordPlausibilities(table, record, info, TPlausiType::pt_Message);
    EXPECT_FALSE(info.IsValid);
    // A broken message rule also clears IsValid; IsWarning is what sets it apart from an error,
    // along with the different opening sentence.
    EXPECT_TRUE(info.IsWarning);
    EXPECT_EQ(info.ErrorMessage, QStringLiteral("Upon checking the plausibility of the data record the following "
                                                "warnings appeared:\r\n\r\nSample bad"));
}

TEST_F(RecordValidationTest, ASequenceOnlyAsTheLastComponent) {
    auto object = Types.NewObject<TQClass_QuarvoEditObject>(QStringLiteral("VUKE"));
    TQClass_Table* layers = object->TABLES_TableNeeded(QStringLiteral("VUKESCHV"));
    // The row with LAYERCNTR 0 stands for the layer itself and carries its depth; rows 1 and 2 are
    // components of the same LAYERID.
    SiteObjectFixture::AddRecord(layers, {{"LAYERID", "1"}, {"LAYERCNTR", "0"}, {"DEPTHTO", "2"}});
    TQClass_Record* first = SiteObjectFixture::AddRecord(layers, {{"LAYERID", "1"}, {"LAYERCNTR", "1"}});
    TQClass_Record* last = SiteObjectFixture::AddRecord(layers, {{"LAYERID", "1"}, {"LAYERCNTR", "2"}});
    // Both components get the same entry, so the different results below can come only from their
    // position in the layer.
    for (TQClass_Record* record : {first, last}) record->SetValue(QStringLiteral("ABFOLGE"), QStringLiteral("WL"));
    EXPECT_EQ(Validate(*object, "VUKESCHV", first, {"ABFOLGE"}),
              QStringLiteral("ABFOLGE: A sequence can only be entered as last component."));
    // The same record passes once ABFOLGE is not listed: the sequence rule is asked only for the
    // field being checked.
    EXPECT_EQ(Validate(*object, "VUKESCHV", first, {"HBS1"}), QString());
    EXPECT_EQ(Validate(*object, "VUKESCHV", last, {"ABFOLGE"}), QString());
}

// The installation rules over the code dictionary of the system library, read from its .QSD file: "wdp" a
// well-design point (no depths or width needed), "fir" a filter (a measuring point), "pip" a plain pipe.
TEST_F(RecordValidationTest, InstallationCodesAskTheirDictionaryFile) {
    // The directory is deleted when this object goes out of scope, so it has to stay alive through
    // all the cases that look up codes.
    QTemporaryDir library;
    ASSERT_TRUE(library.isValid());
    auto dictionary = NewDictionary(QStringLiteral("CHKEL"), QStringLiteral("Installations"));
    dictionary->Codes()->CODE_Add(QStringLiteral("wdp"), QStringLiteral("Well head"), QString())
        ->SetSyntaxOptionWellDesignPoint(true);
    dictionary->Codes()->CODE_Add(QStringLiteral("fir"), QStringLiteral("Filter"), QString())
        ->SetSyntaxOptionMeasurementPoint(true);
    dictionary->Codes()->CODE_Add(QStringLiteral("pip"), QStringLiteral("Pipe"), QString());
    // path() has no trailing separator, so one is added. The test stops here on failure, since the
    // cases with a dictionary would mean nothing without the file.
    ASSERT_NE(InstallDictionaryFile(library.path() + QLatin1Char('/'), *dictionary), nullptr);

    const QString depthMessage =
        QStringLiteral("The depth entry field <To> must be greater or equal to the <From> field.");
    const QString lockedMessage = Format(GetText(2683), {GetText(2441)});
    // Dictionary false points ELCODE at a name that this test never installs. "wdp" is then no
    // longer known as a well-design point, and its depths of 4 to 3 are refused like those of a
    // pipe.
    const struct {
        const char* Code;
        bool Dictionary;
        TRecordLockType Lock;
        QString Expected;
    } cases[] = {
        {"pip", true, TRecordLockType::rlockt_None, "ELEND: " + depthMessage},
        {"wdp", true, TRecordLockType::rlockt_None, {}},   // a well-design point needs no depths
        {"wdp", false, TRecordLockType::rlockt_None, "ELEND: " + depthMessage},
        {"pip", true, TRecordLockType::rlockt_HasMeasurements, "ELEND: " + depthMessage},
        {"fir", true, TRecordLockType::rlockt_HasMeasurements, "ELEND: " + depthMessage},
    };
    for (const auto& c : cases) {
        auto object = Types.NewObject<TQClass_QuarvoEditObject>(QStringLiteral("CHECKS"));
        // Comes before the change of the field's dictionary, so that the change lands in the
        // object's own definitions and not in those the next case starts from. The structure must
        // be fetched after this call for the same reason.
        object->TakeOwnObjectTypeDefinitions();
        TQClass_TableStructure* pipes = object->TABLES_FindDataStructure(QStringLiteral("CHKPIPE"));
        pipes->GetFieldDefs()->FieldDef(pipes->GetFieldDefs()->FindFieldIndex(QStringLiteral("ELCODE")))
            ->SetField_Dic(c.Dictionary ? QStringLiteral("CHKEL") : QStringLiteral("NOSUCH"));
        TQClass_Record* record = Record(*object, "CHKPIPE", {{"ELCODE", c.Code}, {"ELBEG", "4"}, {"ELEND", "3"}});
        record->RecordLockType = c.Lock;
        // The depths are wrong on purpose and ELCODE is not listed, so even a pipe with
        // measurements reports the depth pair, not the locked code.
        EXPECT_EQ(Validate(*object, "CHKPIPE", record, {"ELEND"}), c.Expected) << c.Code << " " << c.Dictionary;
        // with sound depths only the code of a record that measurements hang on is asked
        record->SetValue(record->FindFieldIndex(QStringLiteral("ELEND")), QStringLiteral("5"));
        // With 4 to 5 and a width of 50 neither the depth rule nor the required width can refuse
        // the record, which leaves the code as the only possible reason.
        record->SetValue(record->FindFieldIndex(QStringLiteral("ELWIDE")), QStringLiteral("50"));
        // True for one row only, "pip" with measurements: its dictionary says it is not a
        // measuring point. "fir" with the same lock is one and passes, and the rows without a lock
        // pass whatever their code.
        const bool refused = c.Dictionary && c.Lock == TRecordLockType::rlockt_HasMeasurements &&
                             QLatin1String(c.Code) != QLatin1String("fir");
        EXPECT_EQ(Validate(*object, "CHKPIPE", record, {"ELCODE", "ELEND"}),
                  refused ? "ELCODE: " + lockedMessage : QString())
            << c.Code << " " << c.Dictionary;
    }
}
