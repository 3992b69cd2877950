/*
 * Keeps the entry options for one measurement data type, loads them from the user's registry and
 * applies two of them: colour rules for cell values and a time span added to a date.
 * ReadFromRegistry fills the stored items as well as the runtime values, which are the time span
 * parts and the default record. GetColorByExpr later evaluates the rules in the colour list with
 * the helpers below, and AddTimeSpan uses the span parts. InitRuntime has to run before
 * ReadFromRegistry, since it creates the record that receives the default values.
 */
#include "editors/measurement/TQClass_MesEdit_DatTypOptions.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "editors/measurement/TQClass_MesEdit_Options.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_Record.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_MesEdit_DatTypOptions)

namespace {

// The parts of a rule: split at ";", each trimmed, empty ones dropped.
QStringList RuleParts(const QString& ARule) {
    // Because empty parts vanish, ";RED; X>5;" gives "RED" and "X>5". GetColorByExpr takes the
    // first remaining part as the colour and the others as conditions.
    QStringList parts;
    for (const QString& part : ARule.split(QLatin1Char(';'))) {
        const QString trimmed = Trim(part);
        if (!trimmed.isEmpty()) parts << trimmed;
    }
    return parts;
}

// Upper and lower case are equal here. An unknown name is no error but gives black, so a rule with
// a misspelt colour still matches.
TColor RuleColor(const QString& AName) {
    if (SameText(AName, QStringLiteral("RED"))) return RGBColor(255, 0, 0);
    if (SameText(AName, QStringLiteral("GREEN"))) return RGBColor(0, 128, 0);
    if (SameText(AName, QStringLiteral("BLUE"))) return RGBColor(0, 0, 255);
    if (SameText(AName, QStringLiteral("YELLOW"))) return RGBColor(255, 255, 0);
    return RGBColor(0, 0, 0);
}

// One test "field operator number" against the cell; false when the text names another field, no operator or no
// number.
bool ConditionHolds(const QString& ATest, const QString& AFieldName, double AValue) {
    // The two-character operators must come first. If "=" were tried before ">=", the text "X>=5"
    // would be split into the field "X>" and the number 5, and the field name would not match.
    static const QString operators[] = {QStringLiteral(">="), QStringLiteral("<="), QStringLiteral("="),
                                        QStringLiteral(">"), QStringLiteral("<")};
    for (int op = 0; op < int(std::size(operators)); ++op) {
        const int at = ATest.indexOf(operators[op]);
        if (at < 0) continue;
        if (!SameText(Trim(ATest.left(at)), AFieldName)) return false;
        QString number = Trim(ATest.mid(at + operators[op].size()));
        // Rules may use a decimal comma: "0,5" becomes "0.5", which the invariant format reads
        // whatever the user's regional settings are.
        number.replace(QLatin1Char(','), QLatin1Char('.'));
        double limit = 0;
        if (!TryStrToFloat(number, limit, InvariantFormatSettings())) return false;
        switch (op) {
        case 0:
            return AValue >= limit;
        case 1:
            return AValue <= limit;
        case 2:
            return AValue == limit;
        case 3:
            return AValue > limit;
        default:
            return AValue < limit;
        }
    }
    return false;
}

} // namespace

// Defaulted here, where TQClass_Record is a complete type, as destroying the record held by
// FDataDefaults requires.
TQClass_MesEdit_DatTypOptions::~TQClass_MesEdit_DatTypOptions() = default;

void TQClass_MesEdit_DatTypOptions::InitProperties() {
    inherited::InitProperties();
    // Here and below a default is written only when the item had to be created, so loaded values
    // survive. The numbers identify the stored items and must not be renumbered; 4 is left out.
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, MesProgramAllParameters);
    InitProperty<TQ_PropertyString>(2);
    if (InitProperty<TQ_PropertyByte>(3)) SetPVBoolean(3, false);
    if (InitProperty<TQ_PropertyByte>(5)) SetPVBoolean(5, false);
    InitProperty<TQ_PropertyString>(6);
    if (InitProperty<TQ_PropertyByte>(7)) SetPVBoolean(7, false);
    if (InitProperty<TQ_PropertyByte>(8)) SetPVBoolean(8, false);
    InitProperty<TQ_PropertyString>(9);
    if (InitProperty<TQ_PropertyByte>(10)) SetPVBoolean(10, false);
    if (InitProperty<TQ_PropertyInt16>(11)) SetPVInt16(11, MesEditRecordDefaultStored);
    InitQuarvoClass(TQClass_StringList::Class(), 12);
    if (InitProperty<TQ_PropertyByte>(13)) SetPVBoolean(13, true);
    if (InitProperty<TQ_PropertyByte>(14)) SetPVBoolean(14, false);
}

void TQClass_MesEdit_DatTypOptions::InitRuntime() {
    inherited::InitRuntime();
    // Created once only; a repeated call keeps the record and the values in it.
    if (!FDataDefaults) FDataDefaults = CreateRuntime<TQClass_Record>(this);
}

void TQClass_MesEdit_DatTypOptions::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    const auto* source = dynamic_cast<const TQClass_MesEdit_DatTypOptions*>(Source);
    if (!source) return;
    // The span parts and the default record are not stored items, so they have to be copied here.
    // A source of another class leaves them unchanged.
    TimeSpanYear = source->TimeSpanYear;
    TimeSpanMonth = source->TimeSpanMonth;
    TimeSpanDay = source->TimeSpanDay;
    TimeSpanHour = source->TimeSpanHour;
    TimeSpanMinute = source->TimeSpanMinute;
    // Copies the content, so each object keeps a record of its own.
    if (FDataDefaults && source->FDataDefaults) FDataDefaults->AssignClass(source->FDataDefaults.get());
}

TQClass_StringList* TQClass_MesEdit_DatTypOptions::ColorList() const {
    return GetObjectAs<TQClass_StringList>(12);
}

void TQClass_MesEdit_DatTypOptions::SetColorList(const TQClass_StringList* Value) {
    TQClass_StringList* list = ColorList();
    // The list object itself stays and takes over the content of Value; nullptr empties it.
    // Assigning the list to itself is skipped.
    if (!list || list == Value) return;
    if (Value)
        list->AssignClass(Value);
    else
        list->FreeAll();
}

// An unknown or empty page name gives 0, the first page, matching SetGraphicPageIndex, which turns
// an index out of range into the first page's name.
int TQClass_MesEdit_DatTypOptions::GraphicPageIndex() const {
    const QString page = GraphicsPage();
    for (int i = 0; i < int(std::size(MesEditGraphicPages)); ++i)
        if (SameText(page, MesEditGraphicPages[i])) return i;
    return 0;
}

void TQClass_MesEdit_DatTypOptions::SetGraphicPageIndex(int Value) {
    SetGraphicsPage(Value >= 1 && Value < int(std::size(MesEditGraphicPages)) ? MesEditGraphicPages[Value]
                                                                              : MesEditGraphicPages[0]);
}

void TQClass_MesEdit_DatTypOptions::ReadFromRegistry(const TQClass_MeasurementDataType& DataType) {
    // With the ad hoc programme nothing is read, and all options keep their present values.
    if (MesProgram() == MesProgramAdHoc) return;
    const QString key = MesEditRegistryKey + QLatin1Char('\\') + MesEditRegistrySection;
    const QString section = DataType.Descriptor();
    auto readBool = [&](const char* AIdent, bool ADefault) {
        return UserRegReadBool(key, section, QLatin1String(AIdent), ADefault);
    };
    auto readInt = [&](const char* AIdent, int ADefault) {
        return UserRegReadInteger(key, section, QLatin1String(AIdent), ADefault);
    };
    auto readString = [&](const char* AIdent, const QString& ADefault) {
        return UserRegReadString(key, section, QLatin1String(AIdent), ADefault);
    };

    QString program = readString("MesProg", MesProgramAllParameters);
    // Text 6568 is replaced by the constant, so later comparisons need to know only one value,
    // whatever the language of the texts.
    if (program == GetText(6568)) program = MesProgramAllParameters;
    SetMesProgram(program);
    SetParameterGroup(readString("ParameterGroup", QString()));
    SetShowParameterGroups(readBool("ShowStfGrp", true));
    SetShowGraphics(readBool("ShowGraphics", false));
    SetGraphicsPage(readString("GraphicPage", MesEditGraphicPages[0]));
    SetShowExtMesValues(readBool("ShowExtMesValues", false));
    SetBelowLimitColor(readBool("BelowLimitColor", false));
    SetCompListName(readString("CompareList", QString()));
    SetFastInput(readBool("FastInput", false));
    TimeSpanYear = readInt("FastInput_Year", 0);
    TimeSpanMonth = readInt("FastInput_Month", 0);
    TimeSpanDay = readInt("FastInput_Day", 0);
    TimeSpanHour = readInt("FastInput_Hour", 0);
    TimeSpanMinute = readInt("FastInput_Minute", 0);
    const int recordDefault = readInt("Defaults", MesEditRecordDefaultNone);
    // The range is checked before the cast to 16 bits; otherwise a stored 65537 would be cut to 1.
    // Values out of range become MesEditRecordDefaultNone.
    SetRecordDefault(recordDefault >= MesEditRecordDefaultNone && recordDefault <= MesEditRecordDefaultCopyLastOfSample
                         ? qint16(recordDefault)
                         : MesEditRecordDefaultNone);

    // Needs the record default set just above. An empty text leaves FDataDefaults as it was.
    if (RecordDefault() == MesEditRecordDefaultStored) {
        TStringList lines;
        lines.SetText(readString("DefaultValues", QString()));
        if (lines.Count() > 0) DataType.EDIT_SetDefaultRecordText(static_cast<TObject*>(FDataDefaults.get()), lines);
    }

    if (TQClass_StringList* colors = ColorList()) {
        // Emptied first, since a second read would otherwise append three more rules. Missing
        // registry values are added as empty rules, at which GetColorByExpr stops.
        colors->FreeAll();
        colors->AddString(readString("Color0", QString()));
        colors->AddString(readString("Color1", QString()));
        colors->AddString(readString("Color2", QString()));
    }

    SetCurrentUserUseRuler(readBool("UseTimeRangeController", true));
    SetSaveRulerRangeBetweenMesPoints(readBool("SaveControllerRange", false));
}

bool TQClass_MesEdit_DatTypOptions::GetColorByExpr(const QString& AFieldName, double AValue, TColor& AFontColor,
                                                   TFontStyles& AStyle) const {
    using enum TFontStyle;
    // The four styles are cleared even when no rule matches, while AFontColor changes only on a
    // match.
    AStyle = AStyle - TFontStyles{fsBold, fsUnderline, fsItalic, fsStrikeOut};
    bool result = false;
    const TQClass_StringList* rules = ColorList();
    if (!rules) return result;
    for (int r = 0; r < rules->Count(); ++r) {
        const QStringList parts = RuleParts(rules->GetString(r));
        // A rule needs a colour and at least one condition. The first one without them ends the
        // evaluation; matches found before it stay valid.
        if (parts.size() < 2) break;
        for (int c = 1; c < parts.size(); ++c) {
            const QString& condition = parts[c];
            const int at = condition.indexOf(QLatin1Char('@'));
            const QString test = at < 0 ? condition : condition.left(at);
            const QString styles = at < 0 ? QString() : condition.mid(at + 1);
            if (!ConditionHolds(test, AFieldName, AValue)) continue;
            result = true;
            AFontColor = RuleColor(parts[0]);
            // The last match wins and replaces the styles of earlier ones. With
            // "RED;X>5@B;X>10@BU" the value 7 gives red and bold, the value 12 red, bold and
            // underlined. Style letters count only in upper case.
            AStyle = TFontStyles{};
            if (styles.contains(QLatin1Char('B'))) AStyle.Include(fsBold);
            if (styles.contains(QLatin1Char('U'))) AStyle.Include(fsUnderline);
            if (styles.contains(QLatin1Char('I'))) AStyle.Include(fsItalic);
            if (styles.contains(QLatin1Char('S'))) AStyle.Include(fsStrikeOut);
        }
    }
    return result;
}

TDateTime TQClass_MesEdit_DatTypOptions::AddTimeSpan(TDateTime D) const {
    // Years and months go first, because IncMonth cuts the day to the month's end. January 30 plus
    // one month and one day gives February 28, then March 1 in a non-leap year; adding the day
    // first would end on February 28.
    TDateTime result = D;
    // Years beyond the calendar's range end in IncMonth's error; the clamp only keeps the product in range.
    if (TimeSpanYear != 0)
        result = IncMonth(result, int(std::clamp<qint64>(qint64(TimeSpanYear) * 12, -120000, 120000)));
    if (TimeSpanMonth != 0) result = IncMonth(result, TimeSpanMonth);
    // A TDateTime counts days, so hours and minutes are added as fractions: 6 hours are 0.25, 90
    // minutes 0.0625. Negative parts move the date back.
    result += double(TimeSpanDay);
    result += double(TimeSpanHour) / 24.0;
    result += double(TimeSpanMinute) / (24.0 * 60.0);
    return result;
}

} // namespace quarvo
