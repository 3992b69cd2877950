// The prepared control texts of a field give exactly the texts of the table's own conversion, for fields of every
// kind and values of every form, in display and edit form, with "." and "," as decimal separator.
#include "RecordTableFixture.h"
#include "UnitCatalogueFixture.h"

#include "platform/FormatSettings.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "tables/IQuarvoDictionaries.h"
#include "tables/TQClass_FieldValidate.h"
#include "tables/TTable_ControlText.h"

#include <QHash>

#include <random>

namespace quarvo::test {
namespace {

class TableControlTextTest : public QuarvoTest {};

// A code with one long text, used both for input and as the default. It accepts every input
// category, so no code is turned down on that ground.
class TSoilCode : public TObject, public IQuarvoDictionaryCode {
public:
    TSoilCode(const char* ACode, const char* ALong) : FCode(QLatin1String(ACode)), FLong(QLatin1String(ALong)) {}
    QString Code() const override { return FCode; }
    QString TranslationInputLong() const override { return FLong; }
    QString DefaultLongText() const override { return FLong; }
    QString Norm() const override { return QString(); }
    bool CodeHasInputCategory(const QString&) const override { return true; }

private:
    QString FCode, FLong;
};

// A dictionary "SOIL" of a few codes, one of them a number.
class TSoilDictionary : public IQuarvoDictionary {
public:
    // The hash stores pointers to the dictionary's own members, keyed by the code in upper case.
    // The pointers hold only as long as the dictionary stays where it is, which the static
    // instance in Dictionary() ensures.
    TSoilDictionary() {
        for (TSoilCode* code : {&FSand, &FClay, &FHalf}) FCodes.insert(code->Code().toUpper(), code);
    }
    int PARAMS_GetBreakProzent() const override { return 0; }
    // Letter case does not matter: "sa" is looked up as "SA" and finds the sand code. An unknown
    // code such as "XX" gives null.
    IQuarvoDictionaryCode* FindCodeByCode(const QString& ACode) const override {
        return FCodes.value(ACode.toUpper(), nullptr);
    }
    // Searches by long text or norm text find nothing here, so a code is reached only through its
    // short form.
    QString SEARCH_CodeStringByInputLong(const QString&) const override { return QString(); }
    IQuarvoDictionaryCode* SEARCH_CodeByNormText(const QString&) const override { return nullptr; }
    // Translates each part by itself and leaves unknown parts as they are, blanks included.
    // "CL,SA" becomes "clay, sand", while "SA, XX" becomes "sand,  XX" with two blanks, as
    // trimming serves only the look-up.
    QString TRANSLATE_MultiCodeInputContent(const QString& AContent) const override {
        QStringList parts = AContent.split(QLatin1Char(','));
        for (QString& part : parts)
            if (const IQuarvoDictionaryCode* code = FindCodeByCode(part.trimmed())) part = code->TranslationInputLong();
        return parts.join(QStringLiteral(", "));
    }
    bool UseRecode() const override { return false; }
    bool TYPES_CodeHasType(const QString&, quint32) const override { return false; }
    void GetTreeCodesBelow(const TStringList&, TStringList&) const override {}
    // The long text of HALF is itself a number, so a numeric field with this code has to translate
    // first and format afterwards: "HALF" becomes "0.5" and is shown as "0.50".
    TSoilCode FSand{"SA", "sand"}, FClay{"CL", "clay"}, FHalf{"HALF", "0.5"};

private:
    QHash<QString, TSoilCode*> FCodes;
};

class TSoilRegistration : public IQuarvoDictionaryRegistration {
public:
    // Knows the single descriptor "SOIL" in any letter case and gives null for others.
    IQuarvoDictionary* GetDictionaryByDescriptor(const QString& ADescriptor) const override {
        return ADescriptor.compare(QLatin1String("SOIL"), Qt::CaseInsensitive) == 0 ? &Dictionary() : nullptr;
    }
    bool IsSEP3Dictionary(const QString&) const override { return false; }
    bool CanUseDictionary(const QString&) const override { return true; }
    void GetDefaultLongs(const QString&, TStringList&, bool) const override {}
    bool ValidateDictionary(int, const QString&, TTQ_ValidInfo&) const override { return true; }
    // Hands the content back unchanged, so the long texts expected in these tests cannot come from
    // here but from the dictionary and its codes.
    QString TRANSLATE_Content(const QString& AContent, const QString&, quint16, int, quint32, bool,
                              int) const override {
        return AContent;
    }
    void ValidateCodeSpell(const QString&, const QString&, const TTQ_ValidInfo&,
                           TQuarvoEditSpellChecker&) const override {}
    QString EDIT_RecodeCodes(const QString& AContent, const QString&, bool, int) const override { return AContent; }
    int TYPES_GetSampleTypeNumber(const QString&, const QString&, bool&) const override { return 0; }
    // One instance for the whole program. KindsTable puts the addresses of its codes into a
    // field's list of long texts, and these must be the same objects that a look-up through the
    // registration returns.
    static TSoilDictionary& Dictionary() {
        static TSoilDictionary dictionary;
        return dictionary;
    }
};

// A plain function, because the reader it stands in for is a function pointer. The registration is
// static so that the returned pointer stays valid after the call.
IQuarvoDictionaryRegistration* ReadSoilRegistration() {
    static TSoilRegistration registration;
    return &registration;
}

// Option bits of the dictionary input types: 6 list, 7 single, 17 long text.
void SetInput(TQClass_FieldDef* AField, bool AList, bool ASingle, bool ALong) {
    AField->SetField_Dic(QStringLiteral("SOIL"));
    // All three bits are written, the false ones too, so the outcome does not depend on what the
    // field had before.
    AField->SetOptionBit(6, AList);
    AField->SetOptionBit(7, ASingle);
    AField->SetOptionBit(17, ALong);
}

// A table with a field of each kind: texts, integers and a boolean 0/1, reals with 0 to 6 decimals and in exponent
// form, a depth shown in feet (no-value codes kept and converted), dates, time stamps, code lists of each input,
// a number from a code list, a joined memo, a real without number check.
std::unique_ptr<TQClass_Table> KindsTable(bool AAlwaysShowDecimals) {
    // The tests address fields by position, so this order must be kept: 1 COUNT, 3 R0, 6 R3, 8
    // EXP, 9 DEPTH, 10 DEPTHNEG, 11 DAY, 13 to 16 the code fields, 17 and 18 the memo pair, 19
    // PLAIN. A new column belongs at the end, or the numbers below and in the tests have to
    // follow.
    auto table =
        MakeTable({{"TEXT", "C", 40, 0},  {"COUNT", "N", 5, 0},  {"FLAG", "N", 1, 0},      {"R0", "N", 12, 0},
                   {"R1", "N", 12, 1},    {"R2", "N", 20, 2},    {"R3", "N", 20, 3},       {"R6", "N", 20, 6},
                   {"EXP", "N", 20, 4},   {"DEPTH", "N", 20, 2}, {"DEPTHNEG", "N", 20, 2}, {"DAY", "D", 10, 0},
                   {"STAMP", "S", 19, 0}, {"SOIL", "C", 10, 0},  {"SOILS", "C", 40, 0},    {"SOILLIST", "C", 10, 0},
                   {"NCODE", "N", 20, 2}, {"MEMO1", "C", 10, 0}, {"MEMO2", "C", 10, 0},    {"PLAIN", "N", 20, 2}});
    table->TableStructure()->GetDescription()->AllwaysShowContentDecimals = AAlwaysShowDecimals;
    TQClass_FieldDefs* defs = table->TableStructure()->FieldDefs();
    defs->FieldDef(8)->SetEditExponent(true);
    // Both depths are stored in metres and shown in feet, so a stored "10" (32.8 ft) appears as
    // "33".
    for (const int depth : {9, 10}) {
        defs->FieldDef(depth)->SetField_Unit(QStringLiteral("m"));
        defs->FieldDef(depth)->UserEditUnitSymbol = QStringLiteral("ft");
    }
    // Where negative values are allowed, "-99" is a measurement and is converted, giving "-325"
    // (-99 / 0.3048 = -324.8). Field 9 lacks this setting and shows "-99" as it is.
    defs->FieldDef(10)->SetMesParamNegativeAllowed(true);
    SetInput(defs->FieldDef(13), false, true, true);  // single code, long text
    SetInput(defs->FieldDef(14), false, false, true); // several codes
    SetInput(defs->FieldDef(15), true, false, true);  // a list of long texts
    SetInput(defs->FieldDef(16), false, true, true);
    // The definitions are complete before the options are prepared from them; the settings below
    // are then made directly on the prepared options.
    table->TableStructure()->PrepareValidationOptions();
    // A real column of no decimals, and one without number check.
    defs->FieldDef(3)->ValidateOptions()->SetValidateType(TVAL_VType::VRealV);
    defs->FieldDef(3)->ValidateOptions()->SetValidateFloatMaxDec(0);
    defs->FieldDef(19)->ValidateOptions()->SetValidateType(TVAL_VType::VNoV);
    defs->FieldDef(17)->ValidateOptions()->SetValidateJoinedMemoInput(true);
    TStringList longs;
    TSoilDictionary& dictionary = TSoilRegistration::Dictionary();
    // Each long text carries its code as the object. The codes live in the static dictionary, so
    // these pointers outlast any table built here.
    longs.AddObject(QStringLiteral("sand"), &dictionary.FSand);
    longs.AddObject(QStringLiteral("clay"), &dictionary.FClay);
    defs->FieldDef(15)->ValidateOptions()->SetDictionaryLongItems(longs);
    return table;
}

// Stored texts of every form: numbers (integers, ties of each decimal, negative, huge, tiny, with comma, blanks or
// exponent, no-value codes), texts that are no numbers, codes, dates and time stamps, valid and not; then random
// reals with up to 9 decimals and random magnitudes.
QStringList StoredValues() {
    // Many entries sit on an edge. 2147483647 and -2147483648 are the limits of a 32-bit integer,
    // each followed by its neighbour outside. 1.005 and 2.675 look like ties, but the nearest
    // doubles lie slightly below them, so rounding the text and rounding the binary value can
    // differ. 4.9E-324 is about the smallest positive double. 31.02.2021 is no day, 29.02.2024 is
    // a leap day, and 25:00:00 is no time.
    QStringList values = {QStringLiteral("0"),
                          QStringLiteral("-0"),
                          QStringLiteral("1"),
                          QStringLiteral("-1"),
                          QStringLiteral("7"),
                          QStringLiteral("42"),
                          QStringLiteral("2147483647"),
                          QStringLiteral("2147483648"),
                          QStringLiteral("-2147483648"),
                          QStringLiteral("-2147483649"),
                          QStringLiteral("1.0"),
                          QStringLiteral("0.5"),
                          QStringLiteral("-0.5"),
                          QStringLiteral("1.5"),
                          QStringLiteral("2.5"),
                          QStringLiteral("-2.5"),
                          QStringLiteral("0.05"),
                          QStringLiteral("0.15"),
                          QStringLiteral("0.125"),
                          QStringLiteral("1.005"),
                          QStringLiteral("2.675"),
                          QStringLiteral("-2.675"),
                          QStringLiteral("0.0005"),
                          QStringLiteral("1.0000005"),
                          QStringLiteral("0.4999999999"),
                          QStringLiteral("9.995"),
                          QStringLiteral("99.995"),
                          QStringLiteral("-0.004"),
                          QStringLiteral("-0.0000001"),
                          QStringLiteral("3.14159265358979"),
                          QStringLiteral("123456789.123456789"),
                          QStringLiteral("1e15"),
                          QStringLiteral("1E20"),
                          QStringLiteral("-1.5E+300"),
                          QStringLiteral("1.7E308"),
                          QStringLiteral("1e-20"),
                          QStringLiteral("4.9E-324"),
                          QStringLiteral("999999999999999.5"),
                          QStringLiteral("12345678901234567890"),
                          QStringLiteral("1,5"),
                          QStringLiteral("-3,25"),
                          QStringLiteral(" 2.5 "),
                          QStringLiteral("+4.25"),
                          QStringLiteral(".5"),
                          QStringLiteral("5."),
                          QStringLiteral("-99"),
                          QStringLiteral("-88"),
                          QStringLiteral("-66"),
                          QStringLiteral("-77"),
                          QStringLiteral("-99.0"),
                          QStringLiteral("NAN"),
                          QStringLiteral("INF"),
                          QStringLiteral("-INF"),
                          QStringLiteral("abc"),
                          QStringLiteral("1.2.3"),
                          QStringLiteral("--1"),
                          QStringLiteral("1e"),
                          QStringLiteral("0x10"),
                          QStringLiteral(" "),
                          QStringLiteral("T"),
                          QStringLiteral("SA"),
                          QStringLiteral("sa"),
                          QStringLiteral("CL,SA"),
                          QStringLiteral("SA, XX"),
                          QStringLiteral("HALF"),
                          QStringLiteral("XX"),
                          QStringLiteral("01.02.2021"),
                          QStringLiteral("1.2.2021"),
                          QStringLiteral("31.02.2021"),
                          QStringLiteral("29.02.2024"),
                          QStringLiteral("30.12.1899"),
                          QStringLiteral("01.01.1850"),
                          QStringLiteral("2021-02-01"),
                          QStringLiteral("01.02.2021 12:30:15"),
                          QStringLiteral("01.02.2021 25:00:00"),
                          QStringLiteral("01.02.2021 7:5"),
                          QStringLiteral("12:30"),
                          QStringLiteral("a;b\"c")};
    // The fixed seed repeats the same values on each run of a build, so a failure can be
    // reproduced.
    std::mt19937 random(84);
    std::uniform_int_distribution<int> decimals(0, 9), exponent(-12, 15), digit(0, 9), sign(0, 3);
    for (int i = 0; i < 400; ++i) {
        const int places = decimals(random);
        // A fraction below 1 times a power of ten from -12 to 15. With few places a small value is
        // written as plain zeros, such as "0.000", which is a form worth testing too.
        double value = std::uniform_real_distribution<double>(0, 1)(random) * std::pow(10.0, exponent(random));
        if (sign(random) == 0) value = -value;
        // With two places "3.14" becomes "3.145", halfway between two results of two decimals.
        // Texts without a decimal point are left out, since there the added digit would turn 12
        // into 125.
        QString text = QString::number(value, 'f', places);
        // Every fourth a tie of its last decimal.
        if (i % 4 == 0 && places > 0) text += QLatin1Char('5');
        values << text;
    }
    return values;
}

TEST_F(TableControlTextTest, GivesTheTableConversionForEveryKindOfFieldAndValue) {
    // Depths are compared in feet here, so the unit catalogue is installed before the first table
    // is built.
    InstallUnitCatalogue();
    // Makes the SOIL dictionary the one that is read while this test runs. It has to be in place
    // before the tables whose fields name that dictionary.
    ScopedValue<IQuarvoDictionaryRegistration* (*)()> reader(QuarvoDictionaryRegistrationReader, &ReadSoilRegistration);
    const QStringList values = StoredValues();
    {
        // The fixture reaches each kind: a few texts as the field shows them.
        auto table = KindsTable(false);
        TQClass_Record* record = table->AppendRecord();
        record->SetValue(18, QStringLiteral("joined"));
        // A slash differs from the dots of the stored dates, so a converted date can be told from
        // one passed through.
        FormatSettings.DateSeparator = QLatin1Char('/');
        // Worked samples that prove the fixture really reaches each conversion; without them two
        // equal but unconverted texts would pass the comparison below. "2.5" without decimals must
        // give "3", which rules out rounding halves to the even digit. Field 17 shows "m" together
        // with the "joined" of field 18, and field 19 keeps "2.5" for want of a number check.
        const struct {
            int Field;
            const char* Stored;
            const char* Shown;
        } kinds[] = {{1, "7.0", "7"},        {3, "2.5", "3"},
                     {6, "2.6745", "2.675"}, {8, "1234.5", "1.2345E+3"},
                     {9, "10", "33"},        {9, "-99", "-99"},
                     {10, "-99", "-325"},    {11, "01.02.2021", "01/02/2021"},
                     {13, "sa", "sand"},     {14, "CL,SA", "clay, sand"},
                     {15, "SA", "sand"},     {16, "HALF", "0.50"},
                     {17, "m", "mjoined"},   {19, "2.5", "2.5"}};
        for (const auto& kind : kinds) {
            record->SetValue(kind.Field, QLatin1String(kind.Stored));
            EXPECT_EQ(table->Edit_ContentToDisplayControl(record, kind.Field), QLatin1String(kind.Shown))
                << kind.Field << " " << kind.Stored;
        }
    }
    for (const bool alwaysShowDecimals : {false, true}) {
        auto table = KindsTable(alwaysShowDecimals);
        TQClass_Record* record = table->AppendRecord();
        const int fields = table->TableStructure()->FieldDefs()->Count();
        for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
            FormatSettings.DecimalSeparator = separator;
            // The date separator changes along with the decimal one and always differs from it.
            // Both are set before the control text is constructed and stay put while it is used.
            FormatSettings.DateSeparator = separator == QLatin1Char('.') ? QLatin1Char('/') : QLatin1Char('.');
            for (const bool display : {true, false}) {
                // Starts one before the first field and ends one past the last, so indexes without
                // a definition must also agree with the table's conversion.
                for (int field = -1; field <= fields; ++field) {
                    // The text of field 18 has to be set again each time, because the pass for
                    // field 18 itself overwrites it and finally empties it.
                    if (field == 17) record->SetValue(18, QStringLiteral("joined"));
                    const TTable_ControlText text(*table, field, display);
                    SCOPED_TRACE(testing::Message()
                                 << "field " << field << (display ? " display" : " edit") << " separator "
                                 << separator.toLatin1() << " always " << alwaysShowDecimals);
                    EXPECT_TRUE(text.Text(nullptr).isNull());
                    // Only the joined memo needs the whole record, as its text also depends on the
                    // field after it.
                    EXPECT_EQ(text.ShowsRecord(), field == 17);
                    for (const QString& value : values) {
                        record->SetValue(field, value);
                        const QString expected = display ? table->Edit_ContentToDisplayControl(record, field)
                                                         : table->Edit_ContentToEditControl(record, field);
                        ASSERT_EQ(text.Text(record), expected) << value.toStdString();
                        // A record holds no value at index -1.
                        if (field >= 0 && !text.ShowsRecord()) {
                            // The conversion from the stored text alone must agree as well. It is
                            // not asked for the joined memo, where that text is only half of the
                            // answer.
                            ASSERT_EQ(text.StoredToText(value), expected) << value.toStdString();
                        }
                        if (field >= 0 && text.ShowsStored()) {
                            // This holds in one direction only: a field that claims to show its
                            // stored text must do so for every value. Other fields may still
                            // happen to show a value unchanged, as field 19 does with "2.5".
                            ASSERT_EQ(expected, value);
                        }
                        // Written into a buffer: the same text, and only for numbers.
                        char16_t put[TTable_ControlText::MaxPutLength];
                        // A negative length means that PutText declines the value, and then
                        // nothing is compared. Otherwise the length alone marks the end of the
                        // text in the buffer.
                        if (const qsizetype length = text.PutText(value, put); length >= 0) {
                            ASSERT_TRUE(text.PutsNumbers());
                            ASSERT_EQ(QStringView(put, length), expected) << value.toStdString();
                        }
                    }
                    record->SetValue(field, QString());
                    // An empty value shows nothing in any kind of field, not even in field 17,
                    // although field 18 still holds "joined" at that moment.
                    EXPECT_EQ(text.Text(record), QString());
                }
            }
        }
    }
}

// Reals of 0 to 17 decimals, of every magnitude, ties of the next decimal among them, read as the table writes them;
// written straight into a buffer wherever that form takes them, and then the same texts.
TEST_F(TableControlTextTest, RealsOfEachDecimalCountAreTheTableTexts) {
    auto table = MakeTable({{"VALUE", "N", 30, 2}});
    table->TableStructure()->PrepareValidationOptions();
    TQClass_FieldValidate* options = table->TableStructure()->FieldDefs()->FieldDef(0)->ValidateOptions();
    TQClass_Record* record = table->AppendRecord();
    std::mt19937 random(1084);
    std::uniform_int_distribution<int> exponent(-14, 17), places(0, 17);
    for (int decimals = 0; decimals <= 17; ++decimals) {
        // The decimal count is changed before the control text is constructed, so each round gets
        // a text prepared for its own count.
        options->SetValidateFloatMaxDec(quint8(decimals));
        const TTable_ControlText text(*table, 0, true);
        int put = 0;
        for (int i = 0; i < 3000; ++i) {
            double value = std::uniform_real_distribution<double>(-1, 1)(random) * std::pow(10.0, exponent(random));
            QString stored = QString::number(value, 'f', places(random));
            // Every third value is written with the column's own decimals and one more digit 5: at
            // two decimals "0.37" becomes "0.375", where the direction of rounding matters most.
            if (i % 3 == 0) stored = QString::number(value, 'f', decimals) + QLatin1Char('5');
            record->SetValue(0, stored);
            const QString expected = table->Edit_ContentToDisplayControl(record, 0);
            ASSERT_EQ(text.Text(record), expected) << decimals << " " << stored.toStdString();
            char16_t buffer[TTable_ControlText::MaxPutLength];
            // Values that PutText declines are covered by the comparison above only; those it
            // takes are counted for the check after the loop.
            if (const qsizetype length = text.PutText(stored, buffer); length >= 0) {
                ASSERT_EQ(QStringView(buffer, length), expected) << decimals << " " << stored.toStdString();
                ++put;
            }
        }
        // Up to 15 decimals a good share of the numbers takes the direct form.
        if (decimals <= 15) {
            // More than 500 of the 3000 values must take the direct form. Without this floor a
            // PutText that declined everything would pass unnoticed. At 16 and 17 decimals no
            // share is demanded, but the texts are still compared.
            EXPECT_GT(put, 500) << decimals;
        }
    }
}

// The kinds the table's conversion leaves as stored are known as such; the others are not.
TEST_F(TableControlTextTest, KnowsWhichFieldsShowTheirStoredText) {
    ScopedValue<IQuarvoDictionaryRegistration* (*)()> reader(QuarvoDictionaryRegistrationReader, &ReadSoilRegistration);
    auto table = KindsTable(false);
    // Indexes -1 and 99 have no definition and count as stored text, like the plain text field 0
    // and the second memo 18. The answer depends on the field alone, so the table needs no record.
    for (const int field : {-1, 0, 18, 99}) EXPECT_TRUE(TTable_ControlText(*table, field, true).ShowsStored()) << field;
    // Field 19 belongs here although it has no number check, and field 17 because it adds its
    // neighbour's text.
    for (const int field : {1, 5, 9, 11, 12, 13, 15, 17, 19})
        EXPECT_FALSE(TTable_ControlText(*table, field, true).ShowsStored()) << field;
}

} // namespace
} // namespace quarvo::test
