// The options of the measurement data editor: their class streams, their registry values and defaults, the colour
// rules of values and the quick-entry time step.
#include "MesEditOptionsFixture.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "editors/measurement/TQClass_ListCompareOptions.h"
#include "editors/measurement/TQClass_MesEdit_Options.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Exercises the three option classes of the measurement editor without a dialog. The classes go
// through a stream and back, through the registry and back, and through assignment, and each way
// is checked for what it carries and what it drops. The time step, for instance, is lost in the
// stream but kept by assignment. The remaining tests are tables of cases for the page names, the
// colour rules and the date arithmetic. Values for the registry are planted with WriteType and
// must be there before ReadType is called.
class MesEditOptionsTest : public MesEditOptionsFixture {
protected:
    // Chooses the registry type by the type held in the variant: an int is written as an integer,
    // anything else as text. Numbers must therefore be passed as int to be stored as such.
    static void WriteType(const QString& AIdent, const QVariant& AValue) {
        if (AValue.typeId() == QMetaType::Int)
            UserRegWriteInteger(MesEditOptionsKey, MesEditTypeSection, AIdent, AValue.toInt());
        else
            UserRegWriteString(MesEditOptionsKey, MesEditTypeSection, AIdent, AValue.toString());
    }
};

// Uses a new stream for each call, so the bytes begin with the object itself and the fixed offsets
// in ExpectRoundTrip hold.
template <class T> QByteArray StreamBytes(T& AObject) {
    TQuarvoStream stream;
    AObject.SaveQuarvoClassToStream(stream);
    return stream.Bytes();
}

// Each class written, read back into a new instance, equal to the source and written to the same bytes; the stream
// names the class by its number (bytes 2 and 3 of an object: start byte, ident, class number).
template <class T> void ExpectRoundTrip(T& ASource, quint16 AClassNumber) {
    const QByteArray bytes = StreamBytes(ASource);
    // Guards the access to bytes 2 and 3 below. A failure leaves only this helper; the calling
    // test goes on with its next class.
    ASSERT_GE(bytes.size(), 4);
    // The low byte comes first: class number 842 is stored as 74 and 3, and 74 + 3 * 256 = 842.
    EXPECT_EQ(quint8(bytes[2]) | quint8(bytes[3]) << 8, AClassNumber);
    auto back = Reloaded(ASource);
    EXPECT_TRUE(back->Compare_ClassIdenticalWith(&ASource)) << T::Class()->Name;
    // Saving the reloaded object again checks the stream independently of the comparison method,
    // which passes over some fields.
    EXPECT_EQ(StreamBytes(*back), bytes) << T::Class()->Name;
}

TEST_F(MesEditOptionsTest, ClassStreamsRoundTrip) {
    auto compare = CreateRoot<TQClass_ListCompareOptions>();
    compare->SetDatTyp(QStringLiteral("GW1"));
    compare->SetGroupName(QStringLiteral("Drinking water"));
    compare->SetListName(QStringLiteral("Limits 2023"));
    compare->SetSensib(3);
    ExpectRoundTrip(*compare, 842);

    auto type = CreateRoot<TQClass_MesEdit_DatTypOptions>();
    type->SetMesProgram(QStringLiteral("Main ions"));
    type->SetParameterGroup(QStringLiteral("Field"));
    type->SetShowParameterGroups(true);
    type->SetGraphicPageIndex(4);
    type->SetFastInput(true);
    // Differs from the 1 set at creation, as the ruler flag below differs from its true; a field
    // lost in the stream would fall back and show up as a difference.
    type->SetRecordDefault(3);
    type->ColorList()->AddString(QStringLiteral("red;PH>8@BU"));
    type->SetCurrentUserUseRuler(false);
    // This value does not survive the stream, yet the round trip below still has to compare as
    // equal. The comparison must therefore leave the time step out.
    type->TimeSpanDay = 2;
    ExpectRoundTrip(*type, 848);
    // The time step lives only at run time.
    EXPECT_EQ(Reloaded(*type)->TimeSpanDay, 0);

    auto editor = CreateRoot<TQClass_MesEdit_Options>();
    editor->SetLastDataType(QStringLiteral("GW1"));
    editor->SetLastInvType(QStringLiteral("LAB"));
    editor->SetLastSampleType(-2);
    editor->SetGraphicHeight(240);
    editor->SetRulerRangeEditType(TMesEditRulerRangeEditType::tlre_edit);
    editor->SetSaveRulerRangeBetweenDataType(true);
    ExpectRoundTrip(*editor, 1334);
}

TEST_F(MesEditOptionsTest, CreationDefaultsAndFreshRegistry) {
    auto type = CreateRoot<TQClass_MesEdit_DatTypOptions>();
    EXPECT_EQ(type->RecordDefault(), 1);
    EXPECT_EQ(type->MesProgram(), QStringLiteral("NULL"));
    EXPECT_FALSE(type->ShowParameterGroups());
    EXPECT_TRUE(type->CurrentUserUseRuler());
    ASSERT_NE(type->DataDefaults(), nullptr);
    EXPECT_FALSE(CreateRoot<TQClass_ListCompareOptions>()->CalcAll());

    // Reading an empty registry does not keep the creation values but puts in a second set of
    // defaults: ShowParameterGroups turns from false to true and the record default from 1 to 0. A
    // caller thus gets other options before the read than after it.
    type->ReadFromRegistry(*DataType);
    EXPECT_EQ(type->MesProgram(), QStringLiteral("NULL"));
    EXPECT_TRUE(type->ShowParameterGroups());
    EXPECT_TRUE(type->CurrentUserUseRuler());
    EXPECT_EQ(type->GraphicsPage(), QStringLiteral("ColumnChart"));
    EXPECT_EQ(type->RecordDefault(), 0);
    EXPECT_FALSE(type->FastInput());
    EXPECT_FALSE(type->SaveRulerRangeBetweenMesPoints());
    // The list gets an entry for each of Color0 to Color2 even when nothing is stored, so an index
    // always belongs to the same registry value.
    ASSERT_EQ(type->ColorList()->Count(), 3);
    // The joined text may still hold the line breaks between the empty entries, hence the
    // trimming.
    EXPECT_TRUE(type->ColorList()->Text().trimmed().isEmpty());

    auto editor = CreateRoot<TQClass_MesEdit_Options>();
    EXPECT_EQ(editor->GraphicHeight(), 0);
    editor->ReadFromRegistry();
    EXPECT_EQ(editor->GraphicHeight(), 120);
    EXPECT_EQ(editor->RulerRangeEditType(), TMesEditRulerRangeEditType::tlre_buttoncalendar);
    EXPECT_FALSE(editor->SaveRulerRangeBetweenDataType());
    EXPECT_TRUE(editor->LastDataType().isEmpty());
}

TEST_F(MesEditOptionsTest, EditorOptionsWrittenAndReadBack) {
    // Each edit type is stored as its number and read back; other numbers read as the calendar button.
    for (const auto& [type, stored] : {std::pair{TMesEditRulerRangeEditType::tlre_buttoncalendar, 0},
                                       std::pair{TMesEditRulerRangeEditType::tlre_buttonedit, 1},
                                       std::pair{TMesEditRulerRangeEditType::tlre_edit, 2}}) {
        auto editor = CreateRoot<TQClass_MesEdit_Options>();
        editor->SetLastDataType(QStringLiteral("GW1"));
        editor->SetLastInvType(QStringLiteral("LAB"));
        editor->SetLastSampleType(4);
        editor->SetGraphicHeight(200);
        editor->SetRulerRangeEditType(type);
        editor->SetSaveRulerRangeBetweenDataType(true);
        editor->WriteToRegistry();
        // The editor's own values lie in key "ChildWindows", section "MesEdit", whereas those of a
        // data type lie one level deeper, in key "ChildWindows\MesEdit" under its descriptor.
        EXPECT_EQ(UserRegReadInteger(QStringLiteral("ChildWindows"), QStringLiteral("MesEdit"),
                                     QStringLiteral("ControllerEditType"), -1),
                  stored);
        auto back = CreateRoot<TQClass_MesEdit_Options>();
        back->ReadFromRegistry();
        EXPECT_TRUE(back->Compare_ClassIdenticalWith(editor.get())) << stored;
    }
    // Two numbers just outside the valid range 0 to 2 and a text that is no number.
    for (const char* stored : {"3", "-1", "x"}) {
        UserRegWriteString(QStringLiteral("ChildWindows"), QStringLiteral("MesEdit"),
                           QStringLiteral("ControllerEditType"), QLatin1String(stored));
        // The flag gets the same text as the edit type; none of the three may read as true.
        UserRegWriteString(QStringLiteral("ChildWindows"), QStringLiteral("MesEdit"),
                           QStringLiteral("SaveControllerRange"), QLatin1String(stored));
        auto editor = CreateRoot<TQClass_MesEdit_Options>();
        // Starts from another edit type, so the calendar button expected below has to come from
        // the read and not from what the object held before.
        editor->SetRulerRangeEditType(TMesEditRulerRangeEditType::tlre_edit);
        editor->ReadFromRegistry();
        EXPECT_EQ(editor->RulerRangeEditType(), TMesEditRulerRangeEditType::tlre_buttoncalendar) << stored;
        EXPECT_FALSE(editor->SaveRulerRangeBetweenDataType()) << stored;
    }
}

TEST_F(MesEditOptionsTest, DataTypeValuesFromTheRegistry) {
    // The text with this number stands in the registry, but the options are expected to hold
    // "NULL", the same as when no program is stored.
    WriteType(QStringLiteral("MesProg"), GetText(6568));
    WriteType(QStringLiteral("ShowStfGrp"), 0);
    WriteType(QStringLiteral("ShowGraphics"), 1);
    WriteType(QStringLiteral("GraphicPage"), QStringLiteral("formulas"));
    WriteType(QStringLiteral("BelowLimitColor"), 2); // neither 1 nor 0: the default
    WriteType(QStringLiteral("FastInput"), 1);
    WriteType(QStringLiteral("FastInput_Hour"), 6);
    // Only the middle colour is stored. It has to come back at index 1, with an empty entry before
    // and after it.
    WriteType(QStringLiteral("Color1"), QStringLiteral("blue;LF>500"));
    WriteType(QStringLiteral("UseTimeRangeController"), 0);
    WriteType(QStringLiteral("SaveControllerRange"), 1);
    auto type = ReadType();
    EXPECT_EQ(type->MesProgram(), QStringLiteral("NULL"));
    EXPECT_FALSE(type->ShowParameterGroups());
    EXPECT_TRUE(type->ShowGraphics());
    // The stored "formulas" is found without regard to case and gives index 3.
    EXPECT_EQ(type->GraphicPageIndex(), 3);
    EXPECT_FALSE(type->BelowLimitColor());
    EXPECT_TRUE(type->FastInput());
    EXPECT_EQ(type->TimeSpanHour, 6);
    ASSERT_EQ(type->ColorList()->Count(), 3);
    EXPECT_EQ(type->ColorList()->GetString(1), QStringLiteral("blue;LF>500"));
    EXPECT_FALSE(type->CurrentUserUseRuler());
    EXPECT_TRUE(type->SaveRulerRangeBetweenMesPoints());

    // The record default: 0 to 3 as stored, anything else 0.
    for (const auto& [stored, read] : {std::pair{2, 2}, {3, 3}, {4, 0}, {-1, 0}}) {
        WriteType(QStringLiteral("Defaults"), stored);
        // Each stored number is read into new options, so no result can be left over from the pass
        // before.
        EXPECT_EQ(ReadType()->RecordDefault(), read) << stored;
    }

    // "ad hoc" reads nothing, not even the colours.
    auto adHoc = CreateRoot<TQClass_MesEdit_DatTypOptions>();
    // Has to be set before the read, which looks at the program name the object already holds to
    // decide whether to do anything.
    adHoc->SetMesProgram(QStringLiteral("ad hoc"));
    adHoc->ReadFromRegistry(*DataType);
    EXPECT_EQ(adHoc->MesProgram(), QStringLiteral("ad hoc"));
    // The registry still holds ShowGraphics 1 and a Color1 from above, so false and an empty list
    // show that the read stopped before taking any of them. The record default likewise stays at
    // the 1 from creation.
    EXPECT_FALSE(adHoc->ShowGraphics());
    EXPECT_EQ(adHoc->ColorList()->Count(), 0);
    EXPECT_EQ(adHoc->RecordDefault(), 1);
    // Only exactly "ad hoc".
    adHoc->SetMesProgram(QStringLiteral("Ad hoc"));
    adHoc->ReadFromRegistry(*DataType);
    // With a capital A the read goes through and replaces the program name by the value from the
    // registry.
    EXPECT_EQ(adHoc->MesProgram(), QStringLiteral("NULL"));
}

TEST_F(MesEditOptionsTest, GraphicPageIndex) {
    auto type = CreateRoot<TQClass_MesEdit_DatTypOptions>();
    // Names are matched without regard to case; an unknown or empty name falls back to index 0,
    // the column chart.
    const std::pair<const char*, int> names[] = {
        {"ColumnChart", 0}, {"rowchart", 1},   {"PLAUSIBILITIES", 2}, {"Formulas", 3},
        {"ListCompare", 4}, {"IonBalance", 5}, {"PieChart", 0},       {"", 0}};
    for (const auto& [name, index] : names) {
        type->SetGraphicsPage(QLatin1String(name));
        EXPECT_EQ(type->GraphicPageIndex(), index) << name;
    }
    // The way back gives the name in its own spelling, "RowChart" for 1. An index outside 0 to 5,
    // here 6 and -1, gives "ColumnChart".
    for (const auto& [index, name] :
         {std::pair{5, "IonBalance"}, {1, "RowChart"}, {6, "ColumnChart"}, {-1, "ColumnChart"}, {0, "ColumnChart"}}) {
        type->SetGraphicPageIndex(index);
        EXPECT_EQ(type->GraphicsPage(), QLatin1String(name)) << index;
    }
}

struct TColorRuleCase {
    std::vector<const char*> Rules;
    const char* Field;
    double Value;
    bool Matches;
    TColor Color; // the colour after the call; it starts as 0x123456
    // Expected styles after the call. Unlike the colour they are cleared even when no rule
    // matches, so those cases expect an empty set.
    TFontStyles Style;
};

// A rule is a colour, then conditions split by ";", then optional style letters after "@". The
// list is walked to its end or to the first incomplete rule, and each match replaces the one
// before: PH 9 meets both PH>=7 and PH>8 and ends up red, bold and underlined, while 7.5 meets
// only the first and stays green. In "yellow;PH>9;LF<100@IS" the value LF 50 matches by its own
// condition alone. An unknown colour name such as "Purple" still matches, but gives black.
TEST_F(MesEditOptionsTest, ColorRules) {
    using enum TFontStyle;
    // A colour that no rule in the table yields, so an untouched variable can be told from a
    // match.
    constexpr TColor start = 0x123456;
    const TColor red = RGBColor(255, 0, 0), green = RGBColor(0, 128, 0), blue = RGBColor(0, 0, 255),
                 yellow = RGBColor(255, 255, 0);
    const std::vector<TColorRuleCase> cases = {
        // the later match wins, with its styles
        {{"green;PH>=7", "red;PH>8@BU"}, "PH", 9, true, red, {fsBold, fsUnderline}},
        {{"green;PH>=7", "red;PH>8@BU"}, "PH", 7.5, true, green, {}},
        {{"green;PH>=7", "red;PH>8@BU"}, "PH", 6, false, start, {}},
        {{"green;PH>=7", "red;PH>8@BU"}, "LF", 9, false, start, {}},
        // field name without case, blanks, decimal comma
        {{"green; ph >= 7,5 "}, "PH", 7.5, true, green, {}},
        // "<>" finds ">" with "PH<" before it: never a match
        {{"green;PH<>7"}, "PH", 7, false, start, {}},
        {{"green;PH<>7"}, "PH", 8, false, start, {}},
        // each operator; several conditions of one rule
        {{"blue;PH<=7"}, "PH", 7, true, blue, {}},
        {{"blue;PH=7"}, "PH", 7, true, blue, {}},
        {{"blue;PH<7"}, "PH", 7, false, start, {}},
        {{"yellow;PH>9;LF<100@IS"}, "LF", 50, true, yellow, {fsItalic, fsStrikeOut}},
        {{"Purple;LF<100"}, "LF", 50, true, RGBColor(0, 0, 0), {}},
        // style letters only in upper case
        {{"RED;PH>8@bu"}, "PH", 9, true, red, {}},
        // no number, no operator, no field
        {{"red;PH>abc", "red;PH 8", "red;>8"}, "PH", 9, false, start, {}},
        // a rule of fewer than two parts ends the walk
        {{"red;", "green;PH>0"}, "PH", 9, false, start, {}},
        {{"", "green;PH>0"}, "PH", 9, false, start, {}},
        {{"green;PH>0", "red", "red;PH>0"}, "PH", 9, true, green, {}},
    };
    auto type = CreateRoot<TQClass_MesEdit_DatTypOptions>();
    for (const TColorRuleCase& c : cases) {
        // One object serves all cases, so the rules of the case before must go first.
        type->ColorList()->FreeAll();
        QString rules;
        for (const char* rule : c.Rules) {
            type->ColorList()->AddString(QLatin1String(rule));
            rules += QLatin1String(rule) + QLatin1Char('|');
        }
        TColor color = start;
        // Starts with styles set, to show that the call removes them and does not add to them.
        TFontStyles style{fsItalic, fsBold};
        EXPECT_EQ(type->GetColorByExpr(QLatin1String(c.Field), c.Value, color, style), c.Matches) << rules;
        EXPECT_EQ(color, c.Color) << rules;
        EXPECT_TRUE(style == c.Style) << rules;
    }
}

TEST_F(MesEditOptionsTest, AddTimeSpan) {
    struct TSpanCase {
        int Year, Month, Day, Hour, Minute;
        TDateTime From, To;
    };
    // The steps go from years over months to the smaller units, and a day the target month lacks
    // is clipped to its last one. In the third case 29 February 2024 becomes 28 February 2025 and
    // then 28 March; with the month first it would be 29 March. In the fifth, 00:01 plus a day and
    // 23:59 hours ends exactly at midnight, two dates on.
    const TSpanCase cases[] = {
        {0, 1, 0, 0, 0, EncodeDateTime(2026, 1, 31, 10, 0, 0, 0), EncodeDateTime(2026, 2, 28, 10, 0, 0, 0)},
        {0, 1, 0, 0, 0, EncodeDateTime(2024, 1, 31, 10, 0, 0, 0), EncodeDateTime(2024, 2, 29, 10, 0, 0, 0)},
        // years before months: 29 February + 1 year is clipped before the month is added
        {1, 1, 0, 0, 0, EncodeDateTime(2024, 2, 29, 8, 0, 0, 0), EncodeDateTime(2025, 3, 28, 8, 0, 0, 0)},
        {0, 11, 0, 0, 0, EncodeDateTime(2025, 3, 31, 0, 0, 0, 0), EncodeDateTime(2026, 2, 28, 0, 0, 0, 0)},
        {0, 0, 1, 23, 59, EncodeDateTime(2026, 12, 31, 0, 1, 0, 0), EncodeDateTime(2027, 1, 2, 0, 0, 0, 0)},
        {0, 0, 0, 0, 0, EncodeDateTime(2026, 5, 4, 3, 2, 0, 0), EncodeDateTime(2026, 5, 4, 3, 2, 0, 0)},
        // a step back, across the turn of the year
        {0, -1, 0, 0, 0, EncodeDateTime(2026, 3, 31, 12, 0, 0, 0), EncodeDateTime(2026, 2, 28, 12, 0, 0, 0)},
        {-1, -1, 0, 0, 0, EncodeDateTime(2026, 1, 15, 0, 0, 0, 0), EncodeDateTime(2024, 12, 15, 0, 0, 0, 0)},
    };
    auto type = CreateRoot<TQClass_MesEdit_DatTypOptions>();
    for (const TSpanCase& c : cases) {
        type->TimeSpanYear = c.Year;
        type->TimeSpanMonth = c.Month;
        type->TimeSpanDay = c.Day;
        type->TimeSpanHour = c.Hour;
        type->TimeSpanMinute = c.Minute;
        // Dates are floating-point days, so a tolerance is needed; 1e-9 of a day is less than a
        // tenth of a millisecond.
        EXPECT_NEAR(type->AddTimeSpan(c.From), c.To, 1e-9)
            << FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn"), c.From);
    }
    // Past the calendar: the date error, not a wrapped date.
    type->TimeSpanMonth = 0;
    type->TimeSpanYear = 200000000;
    EXPECT_THROW(type->AddTimeSpan(EncodeDate(2026, 1, 1)), EConvertError);
}

TEST_F(MesEditOptionsTest, AssignCopiesTheRuntimeValues) {
    auto source = CreateRoot<TQClass_MesEdit_DatTypOptions>();
    source->TimeSpanYear = 1;
    source->TimeSpanMinute = 15;
    source->DataDefaults()->SetValue(3, QStringLiteral("Sample 7"));
    auto copy = CreateRoot<TQClass_MesEdit_DatTypOptions>();
    // Assignment has to carry the time step itself, since it is not part of the class stream.
    copy->AssignClass(source.get());
    EXPECT_EQ(copy->TimeSpanYear, 1);
    EXPECT_EQ(copy->TimeSpanMinute, 15);
    // The copy must own a separate record of defaults. With a shared one the check of the value
    // below would hold trivially, hence the ASSERT.
    ASSERT_NE(copy->DataDefaults(), source->DataDefaults());
    EXPECT_EQ(copy->DataDefaults()->GetValue(3), QStringLiteral("Sample 7"));
}

} // namespace
} // namespace quarvo::test
