/*
 * Implements the definition of one data field: its type, size, names, display format, dictionary,
 * units and the checks on its values. The type letter, length and decimals are stored, and
 * FieldTypeType derives from them the type class on which much of the remaining code branches.
 * InitProperties creates the storage slots, after which AfterInitProperties completes the format
 * and the localized names. PrepareValidationOptions must run before the Validate methods can
 * refuse anything, because they accept the content while no options exist. Unit conversions run
 * through GetUnitSymbol, NeedUnitConvert and a factor from the unit catalogue, and without a
 * catalogue the values stay in the stored unit.
 */
#include "tables/TQClass_FieldDef.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/Format.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/Q3_TCConstants.h"
#include "runtime/text/QuarvoNumberFormat.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/IQuarvoDictionaries.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_QUnitSystem.h"

#include <QRegularExpression>

namespace quarvo {

namespace {

using enum TQuarvoFieldType;

// The messages of the basic check and of CheckValue that have no number in the text tables. Kept word for word,
// including the spelling users know from earlier versions.
namespace FieldDefTexts {
const QString UnitDefinedTwice =
    QStringLiteral("The unit %s has been defined several times. Please correct the display unit.");
const QString NameNotAllowed = QStringLiteral("The (full)field-name is not allowed (or empty).");
const QString TypeNotAllowed = QStringLiteral("The data-type for entry-field %s is not C, N or D.");
const QString NumericDimensionNotAllowed =
    QStringLiteral("The dimension of the numeric field %s is not allowed (%d,%d).");
const QString StructureDefinitionIncorrect = QStringLiteral("The structure definition is incorrect.");
const QString StringTooLarge = QStringLiteral("The string is too large. %d characters are allowed!");
const QString NumberInvalid =
    QStringLiteral("The number is invalid. Please enter a number with max. %d integers and %d decimal places!");
const QString OnlyIntegers = QStringLiteral("Only intergers can be used!");
const QString NumberTooLarge = QStringLiteral("The number entered is too large. %d digits are allowed!");
const QString DateInvalid = QStringLiteral("The date is invalid!");
} // namespace FieldDefTexts

// The text-field length message.
constexpr quint16 TextFieldLengthText = 1899;

// The owners whose field definitions show themselves differently, by class number.
constexpr quint16 TableStructureClass = 330;
constexpr quint16 MeasurementParameterGroupClass = 576;
constexpr quint16 MeasurementDescriptionClass = 582;
constexpr quint16 InputPropertyClass = 864;

// The display names of the types, by TQuarvoFieldType; 0 for the unknown type, which is shown as "?".
constexpr std::array<quint16, 8> FieldTypeNameTexts = {5182, 5183, 5184, 5185, 5186, 5188, 5187, 0};

// The cast is unchecked, so the object must be a TQClass_FieldDef, as it is for the property
// getters registered for this class below.
const TQClass_FieldDef* FieldDefOf(const TObject* Obj) {
    return static_cast<const TQClass_FieldDef*>(Obj);
}

// The text after the first ".", and whether there is a "." at all.
QString TextAfterPoint(const QString& S, bool& HasPoint) {
    // "8.3" gives "3". "8." gives an empty text with HasPoint true, and "8" an empty text with
    // HasPoint false.
    const qsizetype point = S.indexOf(QLatin1Char('.'));
    HasPoint = point >= 0;
    return HasPoint ? S.mid(point + 1) : QString();
}

// A unit of the older notation in the unit-system form: "2" and "3" as superscripts, no ".".
QString UnitSystemNotation(const QString& AUnit) {
    // "m3/h" becomes "m³/h". The digits are replaced wherever they stand in the text, not just at
    // the end of a unit.
    QString unit = AUnit;
    unit.replace(QLatin1Char('2'), QChar(0x00B2));
    unit.replace(QLatin1Char('3'), QChar(0x00B3));
    unit.remove(QLatin1Char('.'));
    return unit;
}

// The first view with exactly that unit symbol; none when there is none.
const TQClass_ParameterView* FindViewBySymbol(const TQClass_ParameterViews& AViews, const QString& AUnitSymbol) {
    // The comparison is exact, upper and lower case included, so "mg/l" does not find a view with
    // "Mg/l".
    for (int i = 0; i < AViews.Count(); ++i)
        if (const TQClass_ParameterView* view = AViews.View(i); view && view->UnitSymbol() == AUnitSymbol)
            return view;
    return nullptr;
}

} // namespace

// In the property table of the second class, plain values have a getter that returns a QVariant,
// while the two child objects leave it null and use the object getter after it. Field_Opt goes
// through qint64 because an unsigned 32-bit value can exceed int. GetJSONExportPropertyNames lists
// the same names, so a property added here for the export has to be added there too.
QUARVO_CLASS_IMPL(TQFrame_FieldDefUnits)

QUARVO_CLASS_IMPL_EX(TQClass_FieldDef, {},
                     {{"Field_Name", TTypeKind::tkUString, "string",
                       [](const TObject* o) { return QVariant(FieldDefOf(o)->Field_Name()); }},
                      {"Field_Type", TTypeKind::tkUString, "string",
                       [](const TObject* o) { return QVariant(FieldDefOf(o)->Field_Type()); }},
                      {"Field_Len", TTypeKind::tkInteger, "Byte",
                       [](const TObject* o) { return QVariant(int(FieldDefOf(o)->Field_Len())); }},
                      {"Field_Dec", TTypeKind::tkInteger, "Byte",
                       [](const TObject* o) { return QVariant(int(FieldDefOf(o)->Field_Dec())); }},
                      {"Field_Cnt", TTypeKind::tkInteger, "Word",
                       [](const TObject* o) { return QVariant(int(FieldDefOf(o)->Field_Cnt())); }},
                      {"Field_Opt", TTypeKind::tkInteger, "Cardinal",
                       [](const TObject* o) { return QVariant::fromValue(qint64(FieldDefOf(o)->Field_Opt())); }},
                      {"Field_Long", TTypeKind::tkUString, "string",
                       [](const TObject* o) { return QVariant(FieldDefOf(o)->Field_Long()); }},
                      {"Field_Dic", TTypeKind::tkUString, "string",
                       [](const TObject* o) { return QVariant(FieldDefOf(o)->Field_Dic()); }},
                      {"Field_Grp", TTypeKind::tkUString, "string",
                       [](const TObject* o) { return QVariant(FieldDefOf(o)->Field_Grp()); }},
                      {"Field_Unit", TTypeKind::tkUString, "string",
                       [](const TObject* o) { return QVariant(FieldDefOf(o)->Field_Unit()); }},
                      {"Field_Fmt", TTypeKind::tkUString, "string",
                       [](const TObject* o) { return QVariant(FieldDefOf(o)->Field_Fmt()); }},
                      {"Field_Def", TTypeKind::tkUString, "string",
                       [](const TObject* o) { return QVariant(FieldDefOf(o)->Field_Def()); }},
                      {"Field_LongLocalizeStrings", TTypeKind::tkClass, "TQClass_LocalizeStrings", nullptr,
                       [](const TObject* o) -> TObject* { return FieldDefOf(o)->Field_LongLocalizeStrings(); }},
                      {"Field_ParameterViews", TTypeKind::tkClass, "TQClass_ParameterViews", nullptr,
                       [](const TObject* o) -> TObject* { return FieldDefOf(o)->Field_ParameterViews(); }}})

// ---------------------------------------------------------------------------------------------------------------
// The type table

const std::array<TQuarvoFieldTypeDef, 8>& QuarvoFieldTypes() {
    // The rows are indexed by the numeric value of TQuarvoFieldType, so their order must follow
    // the enumeration. The letter N stands in two rows: length 10 without decimals for integers,
    // length 20 with 4 decimals for reals. FieldTypeType tells the two apart again by length and
    // decimals.
    static const std::array<TQuarvoFieldTypeDef, 8> types = {{
        {QLatin1Char('C'), 50, 254, 0},
        {QLatin1Char('N'), 10, 10, 0},
        {QLatin1Char('N'), 20, 20, 4},
        {QLatin1Char('D'), 10, 10, 0},
        {QLatin1Char('S'), 20, 20, 10},
        {QLatin1Char('B'), 0, 0, 0},
        {QLatin1Char('M'), 0, 0, 0},
        {QLatin1Char('U'), 0, 0, 0},
    }};
    return types;
}

QString QuarvoFieldTypeName(TQuarvoFieldType AType) {
    // The bounds are tested before the table is read, so a number cast to the enumeration from
    // outside its range shows as "?" as well.
    const auto index = size_t(AType);
    if (index >= FieldTypeNameTexts.size() || FieldTypeNameTexts[index] == 0) return QStringLiteral("?");
    return GetText(FieldTypeNameTexts[index]);
}

// ---------------------------------------------------------------------------------------------------------------
// Life cycle

void TQClass_FieldDef::InitProperties() {
    // The slot numbers are the storage layout: the typed accessors and GetPVString(7) below rely
    // on them, so a slot must keep its number and its property type.
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyByte>(3);
    InitProperty<TQ_PropertyByte>(4);
    InitProperty<TQ_PropertyWord16>(5);
    InitProperty<TQ_PropertyWord32>(6);
    // EditOnce is a runtime copy of the stored setting, taken once slot 6 exists. AssignRuntime
    // copies it separately, and InitRuntime does not touch it.
    EditOnce = EditOnceSetting();
    InitProperty<TQ_PropertyString>(7);
    InitProperty<TQ_PropertyString>(8);
    InitProperty<TQ_PropertyString>(9);
    InitProperty<TQ_PropertyString>(10);
    // Units are compared as exact texts in several places, so "mg/l " with a trailing blank would
    // not match a view with "mg/l". The setter is called only when there is something to cut off.
    const QString unit = Field_Unit();
    if (TrimRight(unit) != unit) SetField_Unit(TrimRight(unit));
    InitProperty<TQ_PropertyString>(11);
    InitProperty<TQ_PropertyString>(12);
    InitProperty<TQ_PropertyWord32>(13);
    for (int n = 14; n <= 18; ++n) InitProperty<TQ_PropertyString>(n);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 19);
    InitQuarvoClass(TQClass_ParameterViews::Class(), 20);
}

void TQClass_FieldDef::InitRuntime() {
    // Puts the state that is not stored back to its start values. Dropping the validation options
    // means that ValidateFloat and ValidateRange accept everything until PrepareValidationOptions
    // has run again.
    inherited::InitRuntime();
    FValidateOptions.reset();
    ValueCount = -1;
    ValueS.clear();
    FPhysicalDataType = TQDO_FieldDataType::qdoft_Other;
    FPhysicalIndex = -1;
    UserEditUnitSymbol.clear();
    UserEditUnitDecimals = 0;
    IsLocVarAutoCharID = false;
    IsLocVarClearField = false;
}

void TQClass_FieldDef::AfterInitProperties() {
    inherited::AfterInitProperties();
    // The overload without a parameter fills in the format of a real field that has none. It needs
    // type, length and decimals, which is why it comes after all slots are set up.
    SetField_Fmt();
    SetNoInputValidation(false);
    const QString plainLong = GetPVString(7);
    TQClass_LocalizeStrings* longNames = Field_LongLocalizeStrings();
    // A definition that has only the plain long name of slot 7 gets it copied into the localized
    // names. This happens only while those are empty, so existing translations are not
    // overwritten. From then on Field_Long reads the localized names and no longer slot 7.
    if (!plainLong.isEmpty() && longNames && longNames->Count() == 0) {
        longNames->SetString(TResourceLanguage::gstr_automatic, plainLong);
        longNames->SetUIString(plainLong);
    }
}

void TQClass_FieldDef::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    auto* source = dynamic_cast<TQClass_FieldDef*>(Source);
    // A source of another class passes on only what the base class takes over.
    if (!source) return;
    CheckAssignRuntimeClass(source->FValidateOptions.get(), FValidateOptions);
    ValueCount = source->ValueCount;
    ValueS = source->ValueS;
    FPhysicalDataType = source->FPhysicalDataType;
    FPhysicalIndex = source->FPhysicalIndex;
    UserEditUnitSymbol = source->UserEditUnitSymbol;
    UserEditUnitDecimals = source->UserEditUnitDecimals;
    EditOnce = source->EditOnce;
    IsLocVarAutoCharID = source->IsLocVarAutoCharID;
    IsLocVarClearField = source->IsLocVarClearField;
    StateIndex = source->StateIndex;
}

void TQClass_FieldDef::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8079);
}

QString TQClass_FieldDef::GetUserClassName() const {
    // Below a parameter group or a table structure the name field is shown too, as in "Lead [PB] "
    // with a blank at the end. These owners are tested before the input property, so they win if a
    // definition has both above it.
    if (HasAsParent(MeasurementParameterGroupClass) || HasAsParent(TableStructureClass))
        return Field_Long() + QStringLiteral(" [") + Field_Name() + QStringLiteral("] ");
    if (HasAsParent(InputPropertyClass)) return GetText(8369);
    return Field_Long();
}

int TQClass_FieldDef::GetImageIndex() const {
    return HasAsParent(InputPropertyClass) ? 385 : 110;
}

void TQClass_FieldDef::GetJSONExportPropertyNames(TStringList& AList) const {
    // The list is emptied first, so names added by a base class do not take part. The laboratory
    // texts such as Field_Lab and Field_Prp are not in this list.
    AList.Clear();
    for (const char* name :
         {"Field_Name", "Field_Type", "Field_Len", "Field_Dec", "Field_Cnt", "Field_Opt", "Field_Long", "Field_Dic",
          "Field_Grp", "Field_Unit", "Field_Fmt", "Field_Def", "Field_LongLocalizeStrings", "Field_ParameterViews"})
        AList.Add(QLatin1String(name));
}

QVariant TQClass_FieldDef::GetSortValue() const {
    return QVariant(Field_Long());
}

TQ_QuarvoClass TQClass_FieldDef::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    // The frame with the display units is for ordinary editing. Below a measurement description,
    // or while a comparison is shown, the inherited frame is used.
    if (HasAsParent(MeasurementDescriptionClass) || Compare_HasCompareInfo())
        return inherited::GetFrameClass(ReferenzType);
    return TQFrame_FieldDefUnits::Class();
}

bool TQClass_FieldDef::ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    // The check runs when a display unit is validated, but it compares every pair of views rather
    // than just AClass with the others. A duplicate elsewhere in the list is therefore reported
    // too. Two views without a symbol also count as equal. The field's own unit is not part of the
    // comparison.
    if (dynamic_cast<TQClass_ParameterView*>(AClass)) {
        const TQClass_ParameterViews& views = *Field_ParameterViews();
        for (int i = 0; i < views.Count(); ++i)
            for (int j = i + 1; j < views.Count(); ++j)
                if (views.View(i)->UnitSymbol() == views.View(j)->UnitSymbol()) {
                    // The first pair found ends the check, so the message names one unit even if
                    // several occur twice.
                    ValidInfo.IsValid = false;
                    ValidInfo.ErrorMessage = Format(FieldDefTexts::UnitDefinedTwice, {views.View(i)->UnitSymbol()});
                    return false;
                }
    }
    return inherited::ClassIsValid(AClass, ValidInfo);
}

void TQClass_FieldDef::TreeViewUI_CreateChildNodes() {
    // The localized names get a node of their own only while a comparison is shown. Otherwise the
    // definition has no child nodes from here.
    if (Compare_HasCompareInfo())
        if (TQClass_LocalizeStrings* longNames = Field_LongLocalizeStrings()) TreeViewUI_AddChildClass(longNames);
}

bool TQClass_FieldDef::CollectionCompareItemID(QString& ID) const {
    // In upper case, so that two names that differ only in case, such as "Ph" and "PH", count as
    // the same item.
    ID = UpperCase(Field_Name());
    return true;
}

void TQClass_FieldDef::CollectionItemFromRecord(TQ_Quarvo* SourceRecord) {
    const auto* record = dynamic_cast<IQuarvoRecord*>(SourceRecord);
    // Only column 7, the long name, is taken from the grid row, and it goes into the language of
    // the user interface. Changes in other columns are ignored.
    if (record && Field_LongLocalizeStrings()) Field_LongLocalizeStrings()->SetUIString(record->GetValue(7));
}

TQClass_LocalizeStrings* TQClass_FieldDef::Field_LongLocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(19);
}

TQClass_ParameterViews* TQClass_FieldDef::Field_ParameterViews() const {
    return GetObjectAs<TQClass_ParameterViews>(20);
}

// ---------------------------------------------------------------------------------------------------------------
// IQuarvoFieldDef

QString TQClass_FieldDef::GetDisplayText(const QString& AValue) const {
    // For numbers the decimal separator becomes a point before the exponent is expanded. Dates are
    // first read into a value and then written in day, month, year order. Text, memo and unknown
    // types pass through unchanged.
    switch (FieldTypeType()) {
    case quarft_Int:
    case quarft_Double:
        return ExpandExponent(DecimalSeparatorToPoint(AValue));
    case quarft_Date:
        return DateToDMY(TextToValueOrDate(AValue));
    case quarft_TimeStamp:
        return DateTimeToDMYHMS(TextToValueOrDate(AValue));
    case quarft_Blob:
        return QString();
    default:
        return AValue;
    }
}

bool TQClass_FieldDef::IsFullMemo() const {
    return FieldTypeType() == quarft_Memo && Field_Len() == 0;
}

// ---------------------------------------------------------------------------------------------------------------
// Type

QChar TQClass_FieldDef::Field_TypeC() const {
    // An empty type counts as text here and in FieldTypeType. Tests on the stored text, such as
    // IsCharField, do not make that assumption.
    const QString type = Field_Type();
    return type.isEmpty() ? QLatin1Char('C') : type.at(0);
}

TQuarvoFieldType TQClass_FieldDef::FieldTypeType() const {
    // The letter is matched in upper case only, so a lower-case "n" is unknown.
    switch (Field_TypeC().unicode()) {
    case 'C':
        return quarft_Text;
    case 'B':
        return quarft_Blob;
    case 'D':
        return quarft_Date;
    case 'M':
        return quarft_Memo;
    case 'S':
        return quarft_TimeStamp;
    case 'N':
        // N(10,0) is an integer. N(11,0) is a real although it has no decimals, and so is N(5,2).
        // A change of length alone can thus change the type class.
        return Field_Dec() != 0 || Field_Len() > 10 ? quarft_Double : quarft_Int;
    default:
        return quarft_Unknown;
    }
}

void TQClass_FieldDef::SetFieldTypeType(TQuarvoFieldType Value) {
    // Length and decimals are overwritten with the defaults of the type. The dictionary stays,
    // unlike in InitializeFieldType. An existing format stays as well, because SetField_Fmt fills
    // only an empty one: a field without format that becomes a real gets "20.4".
    const TQuarvoFieldTypeDef& def = QuarvoFieldTypes().at(size_t(Value));
    SetField_Type(QString(def.TypeChar));
    SetField_Len(quint8(def.DefaultLength));
    SetField_Dec(quint8(def.DefaultDecimals));
    SetField_Fmt();
}

QString TQClass_FieldDef::FieldTypeName() const {
    return QuarvoFieldTypeName(FieldTypeType());
}

void TQClass_FieldDef::SetFieldTypeName(const QString& Value) {
    // an empty text would match a type whose name the text tables lack
    if (Value.isEmpty()) return;
    // The names are compared in the current language and without regard to case, and the first
    // match is taken. A name that matches no type leaves the field as it is.
    for (size_t i = 0; i < QuarvoFieldTypes().size(); ++i)
        if (AnsiSameText(QuarvoFieldTypeName(TQuarvoFieldType(i)), Value)) {
            InitializeFieldType(QuarvoFieldTypes()[i]);
            return;
        }
}

void TQClass_FieldDef::InitializeFieldType(const TQuarvoFieldTypeDef& ADef) {
    SetField_Type(QString(ADef.TypeChar));
    SetField_Len(quint8(ADef.DefaultLength));
    SetField_Dec(quint8(ADef.DefaultDecimals));
    // Only text fields are validated against a dictionary, so a field of another type must not
    // keep the reference.
    if (ADef.TypeChar != QLatin1Char('C')) SetField_Dic(QString());
}

void TQClass_FieldDef::BuildFieldTypesList(TStringList& AList) {
    // Blob and the unknown type are left out, so a user cannot choose them from this list.
    for (TQuarvoFieldType type : {quarft_Text, quarft_Int, quarft_Double, quarft_Date, quarft_TimeStamp, quarft_Memo})
        AList.Add(QuarvoFieldTypeName(type));
}

QString TQClass_FieldDef::FieldTypeDescription() const {
    // A real of length 20 with 4 decimals gives "N (20:4)".
    return QString(Field_TypeC()) + QStringLiteral(" (") + QString::number(Field_Len()) + QLatin1Char(':') +
           QString::number(Field_Dec()) + QLatin1Char(')');
}

bool TQClass_FieldDef::IsNumeric() const {
    // True for integers and reals alike, since both are stored under the letter N. IsDouble
    // separates them where it matters.
    return Field_Type() == QLatin1String("N");
}

bool TQClass_FieldDef::IsTextMemo() const {
    const TQuarvoFieldType type = FieldTypeType();
    return type == quarft_Text || type == quarft_Memo;
}

bool TQClass_FieldDef::IsCharField() const {
    // Tests the stored text, so a definition with an empty type is no character field here,
    // although FieldTypeType returns text for it.
    return Field_Type() == QLatin1String("C");
}

bool TQClass_FieldDef::IsDateField() const {
    return Field_Type() == QLatin1String("D");
}

bool TQClass_FieldDef::IsTimeStampField() const {
    return Field_Type() == QLatin1String("S");
}

bool TQClass_FieldDef::FieldTypeNumeric() const {
    const TQuarvoFieldType type = FieldTypeType();
    return type == quarft_Int || type == quarft_Double;
}

int TQClass_FieldDef::Field_Len_Max() const {
    // The limit belongs to the type class and not to the letter: 10 for an N field that counts as
    // an integer, 20 for one that counts as a real. Types without a fixed length give 0.
    return QuarvoFieldTypes().at(size_t(FieldTypeType())).MaxLength;
}

bool TQClass_FieldDef::Field_Unit_Used() const {
    return IsOneOfText(Field_Type(), {"C", "N"}, false);
}

bool TQClass_FieldDef::Field_Fmt_Used() const {
    return IsOneOfText(Field_Type(), {"N", "C", "M"}, false);
}

bool TQClass_FieldDef::Field_ColWidth_Used() const {
    return IsOneOfText(Field_Type(), {"C", "M", "@"}, false);
}

bool TQClass_FieldDef::IsValidFieldLen(int ALength, int ADecimals) const {
    // The limits follow the field's current type class, not the class that the new length and
    // decimals would produce.
    switch (FieldTypeType()) {
    case quarft_Int:
        // An integer may have at most 9 digits here.
        return ADecimals == 0 && ALength < 10;
    case quarft_Double:
        // Without decimals the length must be 11 to 20, because up to 10 the field would turn into
        // an integer.
        if (ADecimals == 0) return ALength > 10 && ALength <= 20;
        // Room is needed for at least one digit and the point: with 4 decimals the length must be
        // 6 or more, as in "1.2345".
        return ADecimals + 1 < ALength && ALength <= 20;
    default:
        return true;
    }
}

void TQClass_FieldDef::SetValidFieldLen(int ALength) {
    // Longer texts are capped at 254, because the basic check refuses a text length of 255. Fields
    // of other types keep their length.
    if (FieldTypeType() == quarft_Text) SetField_Len(quint8(qMin(ALength, 254)));
}

// ---------------------------------------------------------------------------------------------------------------
// Names

bool TQClass_FieldDef::IsField(const QString& AName) const {
    // The name item read in place: the variant copy that Field_Name makes costs more than the comparison.
    if (const TQ_Object* name = GetObject(1); name && name->ClassType() == TQ_PropertyString::Class())
        return SameText(static_cast<const TQ_PropertyString*>(name)->FValue, AName);
    // Reached when slot 1 is missing or holds another property class, in which case the ordinary
    // getter supplies the name.
    return SameText(Field_Name(), AName);
}

bool TQClass_FieldDef::IsDEPTHField() const {
    // A name with a prefix counts as well: in "X:DEPTH" the part after the first colon is
    // compared.
    const QString name = Field_Name();
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    const QString afterColon = colon < 0 ? QString() : name.mid(colon + 1);
    return IsOneOfText(name, {"DEPTH", "GDEPTH"}, true) || IsOneOfText(afterColon, {"DEPTH", "GDEPTH"}, true);
}

bool TQClass_FieldDef::IsDataSequenceValueField() const {
    return IsOneOfText(Field_Name(), {"SNDVALUE", "BE", "LE", "HE"}, true);
}

bool TQClass_FieldDef::IsIDField() const {
    return IsOneOfText(Field_Name(), {"LOCID", "SMPID", "RECID", "INVID", "PARSMPID", "QUARVOGUID", "PRJ_ID"}, false);
}

bool TQClass_FieldDef::CheckFieldInHeader() const {
    return IsOneOfText(Field_Name(), {"INVID", "SMPID", "SMPNAME", "SMPDATE", "SMPTIME", "INVTYPE"}, false);
}

QString TQClass_FieldDef::GetFieldNameAfterDoppelpunkt() const {
    // "X:PH" gives "PH", a name without a colon is returned whole, and "A:B:C" gives "B:C" because
    // the first colon decides.
    const QString name = Field_Name();
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    return colon < 0 ? name : name.mid(colon + 1);
}

bool TQClass_FieldDef::IsValidFieldName() const {
    // A capital letter followed by up to nine capitals, digits or underscores: "PH_1" fits, "1PH"
    // and "Ph" do not. The pattern is static, so it is compiled only once.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[A-Z][A-Z0-9_]{0,9}")));
    const QString name = Field_Name();
    return !name.isEmpty() && name.length() <= MaxFieldNameLength && pattern.match(name).hasMatch();
}

QString TQClass_FieldDef::StoredFieldName(const QString& AName) {
    // Longer names are cut without a message, so two long names with the same beginning can become
    // equal when they are read by SetFromColumns.
    return AName.left(MaxFieldNameLength);
}

bool TQClass_FieldDef::HasReservedNameObject() const {
    return IsReservedSQLWord(Field_Name());
}

bool TQClass_FieldDef::HasReservedName() const {
    // Words reserved in SQL are tested first, then the field names the program uses itself, these
    // without regard to case.
    if (HasReservedNameObject()) return true;
    const QString name = Field_Name();
    for (const QString& programField : ProgramFieldNames())
        if (SameText(name, programField)) return true;
    return false;
}

bool TQClass_FieldDef::IsUGLStyleSheetField() const {
    return SameText(Field_Grp(), QStringLiteral("%UGLStyleSheet"));
}

// ---------------------------------------------------------------------------------------------------------------
// Long names

QString TQClass_FieldDef::Field_Long() const {
    // The localized names win as soon as there is at least one. Slot 7 is only the fallback for a
    // definition that has none.
    const TQClass_LocalizeStrings* longNames = Field_LongLocalizeStrings();
    if (longNames && longNames->Count() > 0) return longNames->GetUIString(TResourceLanguage::gstr_automatic);
    return GetPVString(7);
}

void TQClass_FieldDef::SetField_Long(const QString& Value) {
    // Only the localized names are written, while slot 7 keeps its old text. Without the child
    // object nothing is stored.
    if (TQClass_LocalizeStrings* longNames = Field_LongLocalizeStrings())
        longNames->SetString(TResourceLanguage::gstr_automatic, Value);
}

QString TQClass_FieldDef::Field_LocalizedLong() const {
    const TQClass_LocalizeStrings* longNames = Field_LongLocalizeStrings();
    // Takes the name in the language of data input, where Field_Long takes it in the automatic
    // language.
    if (longNames && longNames->Count() > 0) return longNames->GetUIString(DataInputLanguage);
    return GetPVString(7);
}

void TQClass_FieldDef::PrepareLocalizeStrings(const TQClass_FieldDef* ASource, TResourceLanguage ALanguage) {
    TQClass_LocalizeStrings* longNames = Field_LongLocalizeStrings();
    if (!longNames) return;
    // The copy has to come first: Field_Long in the next step then reads the names just taken from
    // the source, and that text is entered for ALanguage. Without a source the field's own long
    // name is used.
    if (ASource && ASource->Field_LongLocalizeStrings()) longNames->AssignClass(ASource->Field_LongLocalizeStrings());
    longNames->SetString(ALanguage, Field_Long());
}

// ---------------------------------------------------------------------------------------------------------------
// Option bits

bool TQClass_FieldDef::GetOptionBit(int ABit) const {
    // A shift by 32 or more is undefined for a 32-bit value, so numbers outside 0 to 31 are
    // answered before the shift.
    if (ABit < 0 || ABit > 31) return false;
    return (Field_Opt() >> ABit) & 1u;
}

void TQClass_FieldDef::SetOptionBit(int ABit, bool Value) {
    if (ABit < 0 || ABit > 31) return;
    // The constant is unsigned so that bit 31 can be formed too. Bit 6, for example, gives the
    // mask 64, and clearing it keeps the other 31 bits.
    const quint32 mask = 1u << ABit;
    SetField_Opt(Value ? Field_Opt() | mask : Field_Opt() & ~mask);
}

bool TQClass_FieldDef::WithoutChangeProtocol() const {
    // These four fields are exempt by name, whatever their option bit says.
    return GetOptionBit(10) || IsOneOfText(Field_Name(), {"INVID", "SMPNAME", "SMPDATE", "SMPTIME"}, true);
}

QString TQClass_FieldDef::GetOptionName(int ABit) {
    switch (ABit) {
    case 2:
        return GetText(7788);
    case 5:
        return GetText(7792);
    case 10:
        return GetText(8976);
    case 13:
        return GetText(7056);
    case 14:
        return GetText(2612);
    case 16:
        return GetText(3651);
    case 20:
        return GetText(7905);
    case 21:
        return GetText(7858);
    case 22:
        return GetText(6146);
    case 23:
        return GetText(3928);
    case 24:
        return GetText(3930);
    case 25:
        return GetText(8719);
    default:
        // Bits without a text of their own give an empty name.
        return QString();
    }
}

void TQClass_FieldDef::ResetOptions() {
    // Clears the options that the current type cannot carry, so it has an effect only after the
    // new type is set. A text field turned into a real loses its two event options here but keeps
    // offset and exponent.
    if (!IsTextMemo()) {
        SetIsEventField_DatTypDesc(false);
        SetIsEventField_Param(false);
    }
    if (!IsIntField()) SetIsEventField_RecordID(false);
    if (!IsDouble()) {
        SetIsMesParamOffset(false);
        SetEditExponent(false);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Display format and numeric settings

void TQClass_FieldDef::SetField_Fmt() {
    // A real of length 20 with 4 decimals gets "20.4". An existing format is never replaced, and
    // other types get none.
    if (IsDouble() && Field_Fmt().isEmpty())
        SetField_Fmt(QString::number(Field_Len()) + QLatin1Char('.') + QString::number(Field_Dec()));
}

int TQClass_FieldDef::Field_FmtDecimals() const {
    bool hasPoint = false;
    const QString after = TextAfterPoint(Field_Fmt(), hasPoint);
    // "8.2" gives 2. "8" and "8." have nothing after the point and give the stored decimals, while
    // "8.x" gives 0.
    if (after.isEmpty()) return Field_Dec();
    int decimals = 0;
    return TryStrToInt(after, decimals) ? decimals : 0;
}

int TQClass_FieldDef::Field_FmtMaxDigits() const {
    const QString format = Field_Fmt();
    const qsizetype point = format.indexOf(QLatin1Char('.'));
    int width = 0;
    // The point takes one place of the width, so "8.2" leaves 8 - 2 - 1 = 5 digits in front of it.
    if (TryStrToInt(point < 0 ? format : format.left(point), width) && width > 0)
        return width - Field_FmtDecimals() - 1;
    // Without a usable width the stored size decides in the same way: length 20 with 4 decimals
    // gives 15.
    return Field_Len() - Field_Dec() - 1;
}

void TQClass_FieldDef::SetField_FmtDecimals(int Value) {
    // The digits in front of the point must be read before the format is overwritten, since they
    // are derived from it. Setting 3 decimals on "8.2" gives 5 + 3 + 1 = 9, so "9.3": the width
    // grows and the 5 digits stay.
    const int maxDigits = Field_FmtMaxDigits();
    SetField_Fmt(QString::number(maxDigits + Value + 1) + QLatin1Char('.') + QString::number(Value));
}

void TQClass_FieldDef::SetField_FmtMaxDigits(int Value) {
    // The counterpart keeps the decimals and changes the width: 6 digits on "8.2" give "9.2".
    const int decimals = Field_FmtDecimals();
    SetField_Fmt(QString::number(Value + decimals + 1) + QLatin1Char('.') + QString::number(decimals));
}

int TQClass_FieldDef::DefaultTextColWidth() const {
    int width = 0;
    // For text fields the format is simply a column width: "30" gives 30. A text that is no whole
    // number, an empty one included, gives 0.
    return TryStrToInt(Field_Fmt(), width) ? width : 0;
}

void TQClass_FieldDef::SetDefaultTextColWidth(int Value) {
    SetField_Fmt(QString::number(Value));
}

int TQClass_FieldDef::GetFieldDecFromFmt() const {
    bool hasPoint = false;
    int decimals = 0;
    // Falls back to the stored decimals whenever no number follows the point. This differs from
    // Field_FmtDecimals, which gives 0 for "8.x".
    return TryStrToInt(TextAfterPoint(Field_Fmt(), hasPoint), decimals) ? decimals : Field_Dec();
}

void TQClass_FieldDef::GetNumericSettings(TFieldUnitType AUnitType, const QString& AUnitSystem, int& ALength,
                                          int& ADecimals, TFormatNumberOptions& AFormatOptions) const {
    // The settings are found in stages, each overriding the one before: the stored size, the
    // display format, then the unit shown. A real of length 10 with 4 decimals and the format
    // "8.2" ends with 20 and 3 if the view of the unit system has 3 decimals.
    ALength = Field_Len();
    ADecimals = Field_Dec();
    AFormatOptions = {};
    const TQuarvoFieldType type = FieldTypeType();
    if ((type == quarft_Int || type == quarft_Double) && !Field_Fmt().isEmpty()) {
        // Factor, decimal character and precision are needed for the call only and are not passed
        // on.
        double factor = 1;
        QChar decimalChar;
        quint8 precision = 0;
        ParseFormatNumberOptions(Field_Fmt(), ALength, ADecimals, AFormatOptions, factor, decimalChar, precision);
    }
    // Integers and other types never show decimals, even if the format names some. They also have
    // no display unit, so the stages below do not apply to them.
    if (type != quarft_Double) {
        ADecimals = 0;
        return;
    }
    // A unit chosen by the user goes before the view of the unit system, in the same order as in
    // GetUnitSymbol, so that decimals and symbol belong together. The stored length says nothing
    // about a value in another unit, so 20, the largest length of a number, is used.
    if (AUnitType == TFieldUnitType::FieldAllowUserEditUnit && !UserEditUnitSymbol.isEmpty()) {
        ALength = 20;
        ADecimals = UserEditUnitDecimals;
    } else if (const TQClass_ParameterView* view = GetParameterView(AUnitSystem)) {
        ALength = 20;
        ADecimals = view->ViewDecimals();
    }
}

void TQClass_FieldDef::GetNumericSettings(TFieldUnitType AUnitType, const QString& AUnitSystem, int& ALength,
                                          int& ADecimals) const {
    TFormatNumberOptions options;
    GetNumericSettings(AUnitType, AUnitSystem, ALength, ADecimals, options);
}

int TQClass_FieldDef::GetNumericDisplayDecimals(TFieldUnitType AUnitType, const QString& AUnitSystem) const {
    int length = 0;
    int decimals = 0;
    GetNumericSettings(AUnitType, AUnitSystem, length, decimals);
    return decimals;
}

int TQClass_FieldDef::GetDatabaseUnitDisplayDecimals() const {
    // Refers to the stored unit, so neither views nor a unit chosen by the user play a part. A
    // format without a point, such as "8", gives 0 and not the stored decimals; these count only
    // when the format is empty.
    if (!IsDouble()) return 0;
    const QString format = Field_Fmt();
    if (format.isEmpty()) return Field_Dec();
    bool hasPoint = false;
    int decimals = 0;
    return TryStrToInt(TextAfterPoint(format, hasPoint), decimals) ? decimals : 0;
}

int TQClass_FieldDef::GetDatabaseUnitDisplayDecimals(TFormatNumberOptions& AFormatOptions) const {
    int intDigits = 0;
    int decimals = 0;
    double factor = 1;
    // This overload does not look at the field type, and an empty format gives 0 decimals with
    // default options.
    AFormatOptions = {};
    if (!Field_Fmt().isEmpty())
        ParseFormatNumberOptionsDefault(Field_Fmt(), intDigits, decimals, AFormatOptions, factor);
    return decimals;
}

QString TQClass_FieldDef::FormatFloatDatabaseUnitDisplay(double AValue) const {
    // The value must already be in the stored unit, as nothing is converted. 15 significant digits
    // is what a double holds reliably.
    return FloatToStrF(AValue, TFloatFormat::ffFixed, 15, GetDatabaseUnitDisplayDecimals());
}

// ---------------------------------------------------------------------------------------------------------------
// Checks and comparison

void TQClass_FieldDef::RaiseBasicPropertiesError() const {
    // The checks run from the name to the size and the first failure is thrown, so a definition
    // with several faults reports just one. The long name has to be set before the check, because
    // an empty one is refused like an empty name.
    const QString name = Field_Name();
    if (name.isEmpty() || Field_Long().isEmpty()) throw EQuarvoError::CreateStr(FieldDefTexts::NameNotAllowed);
    const QString type = Field_Type();
    if (!IsOneOfText(type, {"C", "N", "D", "S", "B", "M"}, false))
        throw EQuarvoError::CreateStrFmt(0, FieldDefTexts::TypeNotAllowed, {name});
    // A text may have 1 to 254 characters. Lengths of dates, time stamps, memos and blobs are not
    // checked.
    if (type == QLatin1String("C") && (Field_Len() == 0 || Field_Len() == 255))
        throw EQuarvoError::CreateResFmt(TextFieldLengthText, {name, int(Field_Len())});
    // A number may have a length of 1 to 20 and up to 10 decimals.
    if (type == QLatin1String("N") && (Field_Len() == 0 || Field_Len() > 20 || Field_Dec() > 10))
        throw EQuarvoError::CreateStrFmt(0, FieldDefTexts::NumericDimensionNotAllowed,
                                         {name, int(Field_Len()), int(Field_Dec())});
}

void TQClass_FieldDef::CheckBasicProperties() const {
    // The specific message is raised first and then passed on under the general one about the
    // structure, with the category of a data structure error, so callers can recognise it by
    // category.
    try {
        RaiseBasicPropertiesError();
    } catch (const std::exception& E) {
        ReRaiseWithMessage(E, 1, FieldDefTexts::StructureDefinitionIncorrect, {},
                           TQuarvoErrorCategorie::EC_DataStructureError, -1);
    }
}

bool TQClass_FieldDef::CheckBasicPropertiesSilent() const {
    // Runs the same checks and uses the exception only as the answer, so both forms agree on what
    // is allowed.
    try {
        RaiseBasicPropertiesError();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TQClass_FieldDef::CheckValue(const QString& AValue, QString& AErrorText) const {
    AErrorText.clear();
    const QString type = Field_Type();
    const int length = Field_Len();
    const int decimals = Field_Dec();
    if (type == QLatin1String("C")) {
        // The length is counted in characters of the text as entered, blanks included.
        if (AValue.length() > length) {
            AErrorText = Format(FieldDefTexts::StringTooLarge, {length});
            return false;
        }
    } else if (type == QLatin1String("N")) {
        const QString numberInvalid = Format(FieldDefTexts::NumberInvalid, {length, decimals});
        double value = 0;
        if (!TryStrToFloat(AValue, value)) {
            AErrorText = numberInvalid;
            return false;
        }
        // The separator of the format settings decides where the decimals begin, so the text is
        // expected as the user types it and not in the stored form with a point.
        const QChar separator = FormatSettings.DecimalSeparator;
        if (decimals == 0) {
            // A separator alone is enough to refuse the text, so "12.0" is no integer where the
            // point is the separator.
            if (AValue.contains(separator)) {
                AErrorText = FieldDefTexts::OnlyIntegers;
                return false;
            }
            if (AValue.length() > length) {
                AErrorText = Format(FieldDefTexts::NumberTooLarge, {length});
                return false;
            }
        } else {
            const qsizetype point = AValue.indexOf(separator);
            const QString integerPart = point < 0 ? AValue : AValue.left(point);
            const QString fraction = point < 0 ? QString() : AValue.mid(point + 1);
            // The text is measured and not the number, so a minus sign takes up a place. With
            // length 8 and 2 decimals the part before the separator may have 8 - 2 - 1 = 5
            // characters: "12345.67" passes, while "123456.7" and "-12345" do not.
            if (AValue.length() > length || integerPart.length() > length - decimals - 1 ||
                fraction.length() > decimals) {
                AErrorText = numberInvalid;
                return false;
            }
        }
    } else if (type == QLatin1String("D")) {
        // DMYTextToDate answers 0 for a text it cannot read, so 0 stands for an invalid date here.
        if (DMYTextToDate(AValue) == 0) {
            AErrorText = FieldDefTexts::DateInvalid;
            return false;
        }
    }
    // Time stamps, memos, blobs and unknown types arrive here unchecked and are accepted.
    return true;
}

bool TQClass_FieldDef::CanAssignData(const TQClass_FieldDef& ASource) const {
    const QString type = Field_Type();
    // The letters must agree, but an integer and a real share the letter N and are told apart only
    // by the decimals below.
    if (type != ASource.Field_Type()) return false;
    if (type == QLatin1String("C")) return Field_Len() >= ASource.Field_Len();
    if (type == QLatin1String("N")) {
        // Decimals would be lost in a field without them. The reverse, whole numbers into a field
        // with decimals, is allowed.
        if (Field_Dec() == 0 && ASource.Field_Dec() > 0) return false;
        // Only targets shorter than 5 are protected: length 4 refuses a source of length 6, while
        // length 6 takes one of length 10.
        if (Field_Len() < 5 && ASource.Field_Len() > 5) return false;
    }
    return true;
}

bool TQClass_FieldDef::MES_DiffSysConfig(const TQClass_FieldDef& S) const {
    // Compares with the system's definition S setting by setting and stops at the first
    // difference. Settings that the type does not use are passed over, so a value left behind by
    // an earlier type does not count as a difference.
    const QString type = Field_Type();
    const TQuarvoFieldType typeClass = FieldTypeType();
    const bool isDouble = typeClass == quarft_Double;
    // type and dimension
    if (type != S.Field_Type()) return true;
    if (Field_Len_Used() && Field_Len() != S.Field_Len()) return true;
    // Letter and length can agree while the class differs: N(10,0) is an integer and N(10,2) a
    // real.
    if (typeClass != S.FieldTypeType()) return true;
    if (isDouble && MesParamNegativeAllowed() != S.MesParamNegativeAllowed()) return true;
    // texts
    if (Field_Unit_Used() && Field_Unit() != S.Field_Unit()) return true;
    if (Field_Long() != S.Field_Long()) return true;
    if (Field_Fmt_Used() && Field_Fmt() != S.Field_Fmt()) return true;
    if (Field_Def() != S.Field_Def()) return true;
    // editing options
    if (IsRequired() != S.IsRequired() || IsReadOnly() != S.IsReadOnly()) return true;
    if (isDouble && EditExponent() != S.EditExponent()) return true;
    if (typeClass == quarft_Text && EditOnceSetting() != S.EditOnceSetting()) return true;
    if (MesParamLastValueDefault() != S.MesParamLastValueDefault() || IsLastFixedCol() != S.IsLastFixedCol())
        return true;
    // dictionary
    if (type == QLatin1String("C") &&
        (Field_Dic() != S.Field_Dic() || DictionaryInputType() != S.DictionaryInputType()))
        return true;
    // measurement and event options
    if (isDouble && (IsMesParamOffset() != S.IsMesParamOffset() || MesParamInorganic() != S.MesParamInorganic()))
        return true;
    // The event options are compared only for the types that can carry them, the same grouping
    // that ResetOptions uses for clearing.
    if (IsTextMemo() &&
        (IsEventField_DatTypDesc() != S.IsEventField_DatTypDesc() || IsEventField_Param() != S.IsEventField_Param()))
        return true;
    if (typeClass == quarft_Int && IsEventField_RecordID() != S.IsEventField_RecordID()) return true;
    if (WithoutChangeProtocol() != S.WithoutChangeProtocol()) return true;
    // laboratory defaults, only where the configuration switches them on
    if (QuarvoConfig && QuarvoConfig->GetConfigSpecialFunctions() &&
        QuarvoConfig->GetConfigSpecialFunctions()->VozivOzeviror)
        return Field_Lab() != S.Field_Lab() || Field_Met() != S.Field_Met() || Field_Dtl() != S.Field_Dtl() ||
               Field_Prp() != S.Field_Prp() || Field_Com() != S.Field_Com();
    return false;
}

void TQClass_FieldDef::MES_SMPDateToTimeStamp() {
    // Besides the type, the localized names change: text 5186 is also the display name of the time
    // stamp type.
    SetFieldTypeType(quarft_TimeStamp);
    if (TQClass_LocalizeStrings* longNames = Field_LongLocalizeStrings()) longNames->SetupFromResource(5186);
}

// ---------------------------------------------------------------------------------------------------------------
// Additional properties and laboratory defaults

bool TQClass_FieldDef::HasProperty(const QString& AName) const {
    // Field_Prp holds one "name=value" pair per line. A name with an empty value counts as
    // missing, because only the value is tested.
    TStringList lines;
    lines.SetText(Field_Prp());
    return !lines.Values(AName).isEmpty();
}

QString TQClass_FieldDef::GetProperty(const QString& AName) const {
    TStringList lines;
    lines.SetText(Field_Prp());
    // One leading "%" is dropped, so "%Color" and "Color" read the same line. HasProperty looks
    // for the name exactly as given.
    return lines.Values(AName.startsWith(QLatin1Char('%')) ? AName.mid(1) : AName);
}

void TQClass_FieldDef::GetPropertyNames(TStringList& AList) const {
    TStringList lines;
    lines.SetText(Field_Prp());
    for (int i = 0; i < lines.Count(); ++i) {
        const QString name = lines.Names(i);
        // Lines without a name are skipped and names already in the list are not repeated, so one
        // list can collect the names of several fields.
        if (!name.isEmpty() && AList.IndexOf(name) < 0) AList.Add(name);
    }
}

bool TQClass_FieldDef::HasLabDefaults() const {
    // The additional properties in Field_Prp are not laboratory defaults and do not count.
    return !Field_Dtl().isEmpty() || !Field_Met().isEmpty() || !Field_Lab().isEmpty() || !Field_Com().isEmpty();
}

bool TQClass_FieldDef::IsAssigned2Lab(const QString& ALab) const {
    const QString labs = Field_Lab();
    // The whole text is compared first, which also covers a single laboratory. Otherwise "A, B" is
    // split at the commas and trimmed, so "b" is found, but "A, B" as a whole matches as well.
    if (SameText(labs, ALab)) return true;
    if (!labs.contains(QLatin1Char(','))) return false;
    for (const QString& lab : labs.split(QLatin1Char(',')))
        if (SameText(Trim(lab), ALab)) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------------------------
// Record exchange

QString TQClass_FieldDef::GetParamDesc(const QString& ADataTypeDesc) const {
    // The parameter number is padded to five digits: a descriptor "XY" and the number 42 give
    // "XY00042".
    return ADataTypeDesc + IntToStrZeroPad(int(Param_ID()), 5);
}

void TQClass_FieldDef::SetDFRecordColumns(TQDO_DF_DataRecord& ARecord, const QString& AColumn0, int AColumn5) const {
    // The record may have been used before. Without clearing it, columns 13 to 17 of an earlier
    // field would remain when GetDFRecordLocStrs writes just 0 to 12.
    ARecord.ColEntries.clear();
    // The column numbers are the exchange format that SetFromColumns reads back, so both sides
    // must change together. Columns 0 and 5 come from the caller because the two record forms
    // differ there.
    ARecord.SetStringValue(0, AColumn0);
    ARecord.SetStringValue(1, Field_Name());
    ARecord.SetStringValue(2, Field_Type());
    ARecord.SetStringValue(3, QString::number(Field_Len()));
    ARecord.SetStringValue(4, QString::number(Field_Dec()));
    ARecord.SetStringValue(5, QString::number(AColumn5));
    ARecord.SetStringValue(6, QString::number(Field_Opt()));
    ARecord.SetStringValue(7, Field_Long());
    ARecord.SetStringValue(8, Field_Dic());
    ARecord.SetStringValue(9, Field_Grp());
    ARecord.SetStringValue(10, Field_Unit());
    ARecord.SetStringValue(11, Field_Fmt());
    ARecord.SetStringValue(12, Field_Def());
}

void TQClass_FieldDef::GetDFRecord(const QString& ADataTypeDesc, TQDO_DF_DataRecord& ARecord) const {
    SetDFRecordColumns(ARecord, GetParamDesc(ADataTypeDesc), Field_Cnt());
    ARecord.SetStringValue(13, Field_Dtl());
    ARecord.SetStringValue(14, Field_Met());
    ARecord.SetStringValue(15, Field_Lab());
    ARecord.SetStringValue(16, Field_Com());
    ARecord.SetStringValue(17, Field_Prp());
}

void TQClass_FieldDef::GetDFRecordLocStrs(const QString& ATableDesc, TQDO_DF_DataRecord& ARecord) const {
    // This form carries the position raised by one, so a Field_Cnt of 0 is written as 1, and it
    // leaves out the laboratory columns.
    SetDFRecordColumns(ARecord, ATableDesc, Field_Cnt() + 1);
}

template <class ColumnReader> void TQClass_FieldDef::SetFromColumns(const ColumnReader& Column, bool AUILanguageToo) {
    // Blanks around a number are tolerated, and an empty or unreadable column gives 0.
    const auto number = [&](int Col) { return StrToInt64Def(Trim(Column(Col)), 0); };
    // Column 0 is not read, since it holds the descriptor of the owner and not a property of the
    // field.
    SetField_Name(StoredFieldName(Column(1)));
    const QString type = Column(2);
    // A missing letter is stored as a blank, which FieldTypeType treats as unknown. An empty text
    // would count as a text field.
    SetField_Type(type.isEmpty() ? QStringLiteral(" ") : type.left(1));
    SetField_Len(quint8(number(3)));
    SetField_Dec(quint8(number(4)));
    SetField_Cnt(quint16(number(5)));
    SetField_Opt(quint32(number(6)));
    const QString longName = Column(7);
    SetField_Long(longName);
    // SetFromRecord enters the name in the language of the user interface as well, while
    // SetFromDFRecord sets only the automatic one.
    if (AUILanguageToo && Field_LongLocalizeStrings()) Field_LongLocalizeStrings()->SetUIString(longName);
    // The text is cut first and trimmed afterwards, so leading blanks use up part of the 8
    // characters. The group in the next column is handled the same way with 3.
    SetField_Dic(Trim(Column(8).left(8)));
    SetField_Grp(Trim(Column(9).left(3)));
    SetField_Unit(Trim(Column(10)));
    SetField_Fmt(Trim(Column(11)));
    SetField_Def(Trim(Column(12)));
    SetField_Dtl(Trim(Column(13)));
    SetField_Met(Trim(Column(14)));
    SetField_Lab(Trim(Column(15)));
    SetField_Com(Trim(Column(16)));
    SetField_Prp(Trim(Column(17)));
    // Throws for an unusable definition. The columns are already written by then, so after an
    // exception the object holds the refused values.
    CheckBasicProperties();
    // Only now are type, length and decimals known to be usable, so a real without a format can
    // get one from them.
    SetField_Fmt();
}

void TQClass_FieldDef::SetFromDFRecord(const TQDO_DF_DataRecord& ARecord) {
    SetFromColumns([&](int Col) { return ARecord.GetStringValue(Col); }, false);
}

void TQClass_FieldDef::SetFromRecord(const IQuarvoRecord& ARecord) {
    SetFromColumns([&](int Col) { return ARecord.GetValue(Col); }, true);
}

// ---------------------------------------------------------------------------------------------------------------
// Dictionary, validation and display units

bool TQClass_FieldDef::DICT_GetDictDesc(QString& ADesc) const {
    ADesc = Field_Dic();
    return !ADesc.isEmpty();
}

IQuarvoDictionary* TQClass_FieldDef::DICT_GetDictionary() const {
    const QString descriptor = Field_Dic();
    const IQuarvoDictionaryRegistration* registration = GetQuarvoDictionaryRegistration();
    // None when the field has no dictionary, when no registration exists or when the registration
    // does not find the descriptor. Callers have to test the result.
    return descriptor.isEmpty() || !registration ? nullptr : registration->GetDictionaryByDescriptor(descriptor);
}

bool TQClass_FieldDef::DICT_HasLoadedDictionary(QString& ADesc) const {
    // ADesc is filled even when the answer is false, so a caller can name the dictionary that is
    // not loaded.
    return DICT_GetDictDesc(ADesc) && DICT_GetDictionary() != nullptr;
}

TVAL_InpFldType TQClass_FieldDef::DictionaryInputType() const {
    using enum TVAL_InpFldType;
    // An empty descriptor decides before the bits, so bits left over from an earlier dictionary
    // have no effect.
    if (Field_Dic().isEmpty()) return TV_NoDict;
    const bool list = GetOptionBit(6);
    const bool single = GetOptionBit(7);
    const bool longText = GetOptionBit(17);
    // Bit 6 stands for the list forms. There bit 17 goes before bit 7, so with bits 6 and 17 set
    // the state of bit 7 makes no difference.
    if (list) return longText ? TVKK_NoEditC : single ? TVKK_EditK : TVKK_NoEditK;
    // Bit 18 counts only together with 7 and 17: all three without bit 6 give TVQK_SingleNorm, and
    // without bit 18 the result is TVQK_Single.
    if (longText) return single ? (GetOptionBit(18) ? TVQK_SingleNorm : TVQK_Single) : TVQK_Multi;
    return single ? TVQC_Single : TVQC_Multi;
}

void TQClass_FieldDef::SetDictionaryInputType(TVAL_InpFldType Value) {
    // the bits 6, 7, 17 and 18 of the types 1 to 8
    struct TInputTypeBits {
        bool Bit6, Bit7, Bit17, Bit18;
    };
    static constexpr TInputTypeBits InputTypeBits[] = {
        {false, true, false, false}, {false, false, false, false}, {false, true, true, false},
        {false, true, true, true},   {false, false, true, false},  {true, false, true, false},
        {true, false, false, false}, {true, true, false, false},
    };
    const int type = int(Value);
    // A number outside 1 to 8 leaves the bits alone. Having no dictionary is expressed by an empty
    // Field_Dic and not by bits.
    if (type < 1 || type > 8) return;
    // The rows mirror the decoding in DictionaryInputType: type 4 clears bit 6 and sets 7, 17 and
    // 18, which is read back as TVQK_SingleNorm. A change to one side needs the same change on the
    // other.
    const TInputTypeBits& bits = InputTypeBits[type - 1];
    SetOptionBit(18, false);
    SetOptionBit(6, bits.Bit6);
    SetOptionBit(7, bits.Bit7);
    SetOptionBit(17, bits.Bit17);
    SetOptionBit(18, bits.Bit18);
}

namespace {

// A value text of the unit conversions, trimmed and with "," as ".": the number text as the conversions read it.
QString NumberTextWithPoint(const QString& AText) {
    QString text = AText.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text;
}

// A value text of the unit conversions as a number.
double ReadValueText(const QString& AText, bool& AOk) {
    return NumberTextWithPoint(AText).toDouble(&AOk);
}

// The description of a dictionary input type: the way of input and the way of display, joined with ", ".
QString InputTypeDescription(TVAL_InpFldType AType) {
    // The texts also serve as keys: SetDictionaryInputTypeFromDescription finds the type by
    // comparing them, so each type needs a description of its own in every language.
    switch (AType) {
    case TVAL_InpFldType::TV_NoDict:
        return QStringLiteral("-");
    case TVAL_InpFldType::TVQC_Single:
        return GetText(5237) + QStringLiteral(", ") + GetText(5238);
    case TVAL_InpFldType::TVQC_Multi:
        return GetText(5239) + QStringLiteral(", ") + GetText(5240);
    case TVAL_InpFldType::TVQK_Single:
        return GetText(5237) + QStringLiteral(", ") + GetText(5241);
    case TVAL_InpFldType::TVQK_SingleNorm:
        return GetText(5237) + QStringLiteral("/") + GetText(1833) + QStringLiteral(", ") + GetText(5241);
    case TVAL_InpFldType::TVQK_Multi:
        return GetText(5239) + QStringLiteral(", ") + GetText(5242);
    case TVAL_InpFldType::TVKK_NoEditC:
        return GetText(5244) + QStringLiteral(", ") + GetText(7837);
    case TVAL_InpFldType::TVKK_NoEditK:
        return GetText(5244) + QStringLiteral(", ") + GetText(5245);
    case TVAL_InpFldType::TVKK_EditK:
        return GetText(5246) + QStringLiteral(", ") + GetText(5245);
    }
    return QString();
}

} // namespace

QString TQClass_FieldDef::DictionaryInputTypeDescription() const {
    return InputTypeDescription(DictionaryInputType());
}

void TQClass_FieldDef::BuildDictionaryInputTypeList(TStringList& AList) {
    // Starts at 1, so the entry for no dictionary is not offered.
    for (int type = 1; type <= 8; ++type) AList.Add(InputTypeDescription(TVAL_InpFldType(type)));
}

void TQClass_FieldDef::SetDictionaryInputTypeFromDescription(const QString& ADescription) {
    // Works only with descriptions in the current language, and a text that matches none changes
    // nothing.
    for (int type = 1; type <= 8; ++type)
        if (InputTypeDescription(TVAL_InpFldType(type)).compare(ADescription, Qt::CaseInsensitive) == 0) {
            SetDictionaryInputType(TVAL_InpFldType(type));
            return;
        }
}

bool TQClass_FieldDef::DB_FieldNeedsUpdate(const TQClass_FieldDef& ASystem) const {
    // Only what changes the column in the database counts here. Two reals of different length need
    // no update, while texts of 50 and 80 characters do.
    const TQuarvoFieldType type = FieldTypeType();
    if (type != ASystem.FieldTypeType()) return true;
    return type == quarft_Text && Field_Len() != ASystem.Field_Len();
}

bool TQClass_FieldDef::DB_FieldNeedsStructureUpdate(const TQClass_FieldDef& ASystem) const {
    // Also covers settings that leave the column itself alone, such as options, long name, group,
    // unit and format.
    return FieldTypeType() != ASystem.FieldTypeType() || Field_Len() != ASystem.Field_Len() ||
           Field_Dec() != ASystem.Field_Dec() || Field_Opt() != ASystem.Field_Opt() ||
           Field_Long() != ASystem.Field_Long() || Field_Dic() != ASystem.Field_Dic() ||
           Field_Grp() != ASystem.Field_Grp() || Field_Unit() != ASystem.Field_Unit() ||
           Field_Fmt() != ASystem.Field_Fmt() || Field_Def() != ASystem.Field_Def();
}

bool TQClass_FieldDef::DB_CanUpdateField(const TQClass_FieldDef& ASystem) const {
    // Answers whether the stored values fit into the system's definition. A text may grow from 30
    // to 50 but not shrink, and two reals must not lose length or decimals. Pairs not listed, such
    // as a real to an integer, end in false.
    const TQuarvoFieldType own = FieldTypeType();
    const TQuarvoFieldType system = ASystem.FieldTypeType();
    if (own == quarft_Text && system == quarft_Text) return ASystem.Field_Len() >= Field_Len();
    if (own == quarft_Int && system == quarft_Double) return true;
    if (own == quarft_Int && system == quarft_Int) return ASystem.Field_Len() >= Field_Len();
    if (own == quarft_Double && system == quarft_Double)
        return ASystem.Field_Len() >= Field_Len() && ASystem.Field_Dec() >= Field_Dec();
    if (own == quarft_Date && system == quarft_TimeStamp) return true;
    // Each number can be written as text, so no length is compared here.
    if (system == quarft_Text && Field_TypeC().toUpper() == QLatin1Char('N')) return true;
    return own == quarft_Text && system == quarft_Memo;
}

bool TQClass_FieldDef::SupportSpellChecker() const {
    if (IsDouble()) return false;
    using enum TVAL_InpFldType;
    switch (DictionaryInputType()) {
    case TVQC_Single:
    case TVQC_Multi:
    case TVKK_NoEditC:
    case TVKK_NoEditK: return true;
    default: break;
    }
    const TQClass_FieldValidate* options = ValidateOptions();
    return options &&
           (options->ValidateType() == TVAL_VType::VRangeV || options->ValidateType() == TVAL_VType::VRealV);
}

void TQClass_FieldDef::PrepareValidationOptions() {
    // An existing object is emptied and used again, so a pointer obtained through ValidateOptions
    // stays valid. The reset also removes settings that belonged to an earlier type or dictionary.
    if (FValidateOptions)
        FValidateOptions->ResetSettings();
    else
        FValidateOptions = CreateRuntime<TQClass_FieldValidate>();
    TQClass_FieldValidate& options = *FValidateOptions;
    switch (Field_TypeC().toUpper().unicode()) {
    case 'C': {
        const QString dictionary = Field_Dic();
        // A descriptor that starts with "@" names no dictionary but asks for a button, so it must
        // be tested before the general dictionary case.
        if (dictionary.startsWith(QLatin1Char('@'))) {
            options.SetValidateType(TVAL_VType::VUserBtn);
        } else if (!dictionary.isEmpty()) {
            PrepareDictionaryValidationOptions(options);
            // Leaves before the length is set below, because the dictionary part decides by input
            // type whether a length limit applies.
            break;
        } else if (Field_Name().compare(QLatin1String("SMPTIME"), Qt::CaseInsensitive) == 0) {
            options.SetValidateType(TVAL_VType::VPxTime);
        }
        options.SetValidateMaxLength(Field_Len());
        break;
    }
    case 'D': options.SetValidateType(TVAL_VType::VPxDate); break;
    case 'S': options.SetValidateType(TVAL_VType::VPxDateTime); break;
    case 'M':
        options.SetValidateType(TVAL_VType::VMemoV);
        options.SetValidateMaxLength(Field_Len());
        break;
    case 'N':
        // The decimals decide here, not the type class: without them the content is checked as a
        // whole number by ValidateRange.
        if (Field_Dec() != 0) {
            options.SetValidateType(TVAL_VType::VRealV);
            options.SetValidateFloatMinPre(0);
            options.SetValidateFloatMinDec(0);
            PrepareFloatDigits(options);
            options.SetValidateFloatSigned(true);
            options.SetValidateFloatExponent(EditExponent());
        } else {
            options.SetValidateType(TVAL_VType::VRangeV);
            // Equal limits mean that there is no range: ValidateRange compares only when the two
            // differ.
            options.SetValidateRangeMin(0);
            options.SetValidateRangeMax(0);
            options.SetValidateFloatMaxDec(0);
            options.SetValidateMaxLength(Field_Len());
        }
        break;
    default: break;
    }
    // Only ever switches the flag on, so a field that the dictionary part has made read-only stays
    // that way.
    if (IsReadOnly()) options.SetValidateFieldIsReadOnly(true);
}

void TQClass_FieldDef::PrepareFloatDigits(TQClass_FieldValidate& AOptions) const {
    int length = 0;
    int decimals = 0;
    // The limits apply to the unit the user sees, so the unit chosen by the user and the current
    // unit system are taken into account.
    GetNumericSettings(TFieldUnitType::FieldAllowUserEditUnit, GetQuarvoCurrentUnitSystem(), length, decimals);
    // One place goes to the point: length 20 with 4 decimals allows 20 - 4 - 1 = 15 digits in
    // front. The bounds keep the result within the byte that stores it, also when the decimals
    // exceed the length.
    AOptions.SetValidateFloatMaxPre(quint8(qBound(0, length - decimals - 1, 255)));
    AOptions.SetValidateFloatMaxDec(quint8(qBound(0, decimals, 255)));
}

void TQClass_FieldDef::UnitSystemChanged() {
    // Only the digit limits of reals depend on the display unit. Everything else prepared earlier
    // remains valid.
    if (FValidateOptions && FValidateOptions->ValidateType() == TVAL_VType::VRealV) PrepareFloatDigits(*FValidateOptions);
}

bool TQClass_FieldDef::ValidateFloat(const QString& AContent, TTQ_ValidInfo& AValidInfo) const {
    const TQClass_FieldValidate* options = ValidateOptions();
    // Before PrepareValidationOptions there are no limits to check against, so the content passes.
    if (!options) return true;
    QString text = AContent;
    // The local separator and a comma both become a point, so a value is accepted in either
    // notation.
    text.replace(FormatSettings.DecimalSeparator, QLatin1Char('.'));
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    text = text.trimmed();
    bool ok = false;
    const double value = text.toDouble(&ok);
    // When an exponent may be entered, any readable number passes and digits are not counted.
    if (ok && !options->ValidateFloatExponent()) {
        // The digits are counted in the full form: "1.5E3" becomes "1500", that is 4 digits in
        // front and none behind. Trailing zeros are removed only as far as the point, so the zeros
        // of 1500 itself remain.
        if (text.contains(QLatin1Char('E'), Qt::CaseInsensitive)) {
            // Written out in full, also beyond the range in which ExpandExponent keeps the exponent form.
            text = QString::number(value, 'f', 18);
            while (text.endsWith(QLatin1Char('0'))) text.chop(1);
            if (text.endsWith(QLatin1Char('.'))) text.chop(1);
        }
        int before = 0;
        int after = 0;
        CountTextDigits(text, before, after);
        ok = before >= options->ValidateFloatMinPre() && before <= options->ValidateFloatMaxPre() &&
             after >= options->ValidateFloatMinDec() && after <= options->ValidateFloatMaxDec();
    }
    if (ok) return true;
    AValidInfo.IsValid = false;
    // The long message with all four limits appears only if a minimum is set.
    // PrepareValidationOptions sets both minimums to 0, which leads to the short one. The text is
    // appended, so earlier messages are kept.
    if (options->ValidateFloatMinPre() != 0 || options->ValidateFloatMinDec() != 0)
        AValidInfo.ErrorMessage += Format(GetText(1640), {int(options->ValidateFloatMinPre()),
                                                          int(options->ValidateFloatMaxPre()),
                                                          int(options->ValidateFloatMinDec()),
                                                          int(options->ValidateFloatMaxDec())});
    else
        AValidInfo.ErrorMessage +=
            Format(GetText(8895), {int(options->ValidateFloatMaxPre()), int(options->ValidateFloatMaxDec())});
    return false;
}

bool TQClass_FieldDef::ValidateRange(const QString& AContent, TTQ_ValidInfo& AValidInfo) const {
    const TQClass_FieldValidate* options = ValidateOptions();
    if (!options) return true;
    bool ok = false;
    // An empty text and a number beyond 32 bits fail here too and get the same message as letters.
    const int value = AContent.trimmed().toInt(&ok);
    if (!ok) {
        AValidInfo.IsValid = false;
        AValidInfo.ErrorMessage += GetText(8897);
        return false;
    }
    const int low = options->ValidateRangeMin();
    const int high = options->ValidateRangeMax();
    // With the limits 0 and 0 every whole number is accepted. With 1 and 10 both ends still belong
    // to the range.
    if (low != high && (value < low || value > high)) {
        AValidInfo.IsValid = false;
        AValidInfo.ErrorMessage += Format(GetText(1639), {low, high});
        return false;
    }
    return true;
}

QString TQClass_FieldDef::GetUnitSymbol(TFieldUnitType AUnitType, const QString& AUnitSystem) const {
    // The order counts: the unit chosen by the user, then the view of the unit system, then the
    // stored unit. A view without a symbol gives an empty text, which NeedUnitConvert treats as no
    // conversion.
    if (AUnitType == TFieldUnitType::FieldAllowUserEditUnit && !UserEditUnitSymbol.isEmpty()) return UserEditUnitSymbol;
    if (const TQClass_ParameterView* view = GetParameterView(AUnitSystem)) return view->UnitSymbol();
    return Field_Unit();
}

QString TQClass_FieldDef::GetFieldUnitSymbol(TFieldUnitType AUnitType, const QString& AUnitSystem,
                                             TBuildLocalizeStringType ABuildType, TResourceLanguage ALanguage) const {
    const QString symbol = GetUnitSymbol(AUnitType, AUnitSystem);
    // A unit the catalogue does not know is shown by its stored symbol. GetFieldUnitLong gives an
    // empty text in the same case, since there is no name to show.
    if (!QuarvoUnitSystem || !QuarvoUnitSystem->UnitExist(symbol)) return symbol;
    return QuarvoUnitSystem->GetUnitSymbolShortname(symbol, ABuildType, ALanguage);
}

QString TQClass_FieldDef::GetFieldUnitLong(TFieldUnitType AUnitType, const QString& AUnitSystem,
                                           TBuildLocalizeStringType ABuildType, TResourceLanguage ALanguage) const {
    const QString symbol = GetUnitSymbol(AUnitType, AUnitSystem);
    if (!QuarvoUnitSystem || !QuarvoUnitSystem->UnitExist(symbol)) return QString();
    return QuarvoUnitSystem->GetUnitSymbolLongname(symbol, ABuildType, ALanguage);
}

QString TQClass_FieldDef::CheckAddFieldUnit(const QString& AText, TFieldUnitType AUnitType,
                                            const QString& AUnitSystem, TBuildLocalizeStringType ABuildType,
                                            TResourceLanguage ALanguage) const {
    // Without a unit the text stays untouched, including a bracket it may contain.
    if (!HasUnit()) return AText;
    QString text = AText;
    // An existing unit is replaced and not doubled: "Lead [mg/l]" shown in g/l becomes "Lead
    // [g/l]". Everything from the last "[" on is cut off, also text behind the bracket.
    const qsizetype bracket = text.lastIndexOf(QLatin1Char('['));
    if (bracket >= 0) text.truncate(bracket);
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    return text + QLatin1String(" [") + GetFieldUnitSymbol(AUnitType, AUnitSystem, ABuildType, ALanguage) +
           QLatin1Char(']');
}

QString TQClass_FieldDef::GetUnitFmt(const QString& AUnitSystem) const {
    const TQClass_ParameterView* view = GetParameterView(AUnitSystem);
    // Without a view the field's own format applies, matching the stored unit that GetUnitSymbol
    // then returns.
    return view ? view->Format() : Field_Fmt();
}

bool TQClass_FieldDef::NeedUnitConvert(TFieldUnitType AUnitType, const QString& AUnitSystem) const {
    if (!IsDouble() || !QuarvoUnitSystem) return false;
    const QString basic = Field_Unit();
    if (basic.isEmpty()) return false;   // before the look-up of the display unit, which a field without unit skips
    const QString display = GetUnitSymbol(AUnitType, AUnitSystem);
    // Two spellings of the same unit need no conversion, which the catalogue decides after the
    // cheaper comparison of the texts.
    return !display.isEmpty() && basic != display && !QuarvoUnitSystem->SameUnit(basic, display);
}

bool TQClass_FieldDef::NeedUnitConvertPossible(TFieldUnitType AUnitType, const QString& AUnitSystem) const {
    // NeedUnitConvert comes first because it also makes sure that the catalogue exists, which the
    // second part uses without a test.
    return NeedUnitConvert(AUnitType, AUnitSystem) &&
           QuarvoUnitSystem->IsConvertable(Field_Unit(), GetUnitSymbol(AUnitType, AUnitSystem));
}

bool TQClass_FieldDef::NeedFromBasicUnitConvert(TFieldUnitType AUnitType, const QString& AUnitSystem,
                                                std::unique_ptr<TAffineConstant>& AFactor) const {
    // Cleared first, so a factor from an earlier call cannot be mistaken for the result when the
    // answer is false.
    AFactor.reset();
    return NeedUnitConvert(AUnitType, AUnitSystem) &&
           QuarvoUnitSystem->NeedTransformation(Field_Unit(), GetUnitSymbol(AUnitType, AUnitSystem), AFactor);
}

bool TQClass_FieldDef::NeedToBasicUnitConvert(TFieldUnitType AUnitType, const QString& AUnitSystem,
                                              std::unique_ptr<TAffineConstant>& AFactor) const {
    AFactor.reset();
    return NeedUnitConvert(AUnitType, AUnitSystem) &&
           QuarvoUnitSystem->NeedTransformation(GetUnitSymbol(AUnitType, AUnitSystem), Field_Unit(), AFactor);
}

bool TQClass_FieldDef::NeedFromBasicUnitConvert(const QString& AUnitSystem) const {
    // The factor is needed only for the call, as this form merely answers yes or no.
    std::unique_ptr<TAffineConstant> factor;
    return NeedFromBasicUnitConvert(TFieldUnitType::FieldUnitSystemUnit, AUnitSystem, factor);
}

double TQClass_FieldDef::UnitConvertFromBasic(double AValue, TFieldUnitType AUnitType,
                                              const QString& AUnitSystem) const {
    // The marker for a missing value must pass unchanged, since a converted marker would no longer
    // be recognised. Fields that allow negative values treat it as an ordinary number.
    if (!MesParamNegativeAllowed() && IsNoValueMarker(AValue)) return AValue;
    std::unique_ptr<TAffineConstant> factor;
    // Units that cannot be converted give the value back as it is, so the result alone does not
    // show whether a conversion took place.
    return NeedFromBasicUnitConvert(AUnitType, AUnitSystem, factor) ? factor->Transform(AValue) : AValue;
}

double TQClass_FieldDef::UnitConvertToBasic(double AValue, TFieldUnitType AUnitType,
                                            const QString& AUnitSystem) const {
    // The same exception for the marker as on the way out, so a missing value survives being shown
    // and stored again.
    if (!MesParamNegativeAllowed() && IsNoValueMarker(AValue)) return AValue;
    std::unique_ptr<TAffineConstant> factor;
    return NeedToBasicUnitConvert(AUnitType, AUnitSystem, factor) ? factor->Transform(AValue) : AValue;
}

QString TQClass_FieldDef::UnitConvertFromBasic(const QString& AValue, TFieldUnitType AUnitType,
                                               const QString& AUnitSystem, bool AUseDisplayDecimals) const {
    // Missing values are recognised by their text before anything is parsed, and an empty text
    // stays empty.
    if (AValue.isEmpty() || (!MesParamNegativeAllowed() && IsNoValueMarkerText(AValue))) return AValue;
    // Only a double has a unit; the text of any other field stays as it is.
    if (!IsDouble()) return AValue;
    bool ok = false;
    double value = ReadValueText(AValue, ok);
    std::unique_ptr<TAffineConstant> factor;
    if (!NeedFromBasicUnitConvert(AUnitType, AUnitSystem, factor)) {
        // Without conversion the stored text stays as it is (every digit, and the form the control texts of the
        // table show), unless a number takes the display decimals, which hold in every unit system.
        if (!ok || !AUseDisplayDecimals) return AValue;
        // The decimals of the display apply even without conversion: "1.23456" with 2 display
        // decimals is written with 2.
        return FloatToStrFixedPoint(value, GetNumericDisplayDecimals(AUnitType, AUnitSystem));
    }
    // When a conversion is due, a text that is no number becomes NaN, so the original text cannot
    // pass for a value in the display unit.
    if (!ok) value = qQNaN();
    return UnitConvertFromBasicValue(value, AUnitType, AUnitSystem, AUseDisplayDecimals);
}

QString TQClass_FieldDef::UnitConvertFromBasicValue(double AValue, TFieldUnitType AUnitType,
                                                    const QString& AUnitSystem, bool AUseDisplayDecimals) const {
    // Convert first, round afterwards: the decimals belong to the display unit, and rounding in
    // the stored unit would lose digits.
    const double value = UnitConvertFromBasic(AValue, AUnitType, AUnitSystem);
    return AUseDisplayDecimals ? FloatToStrFixedPoint(value, GetNumericDisplayDecimals(AUnitType, AUnitSystem))
                               : FloatToStrPoint(value);
}

QString TQClass_FieldDef::UnitConvertToBasic(const QString& AValue, TFieldUnitType AUnitType,
                                             const QString& AUnitSystem) const {
    if (AValue.isEmpty() || (!MesParamNegativeAllowed() && IsNoValueMarkerText(AValue))) return AValue;
    if (!IsDouble()) return AValue;
    bool ok = false;
    const double value = ReadValueText(AValue, ok);
    std::unique_ptr<TAffineConstant> factor;
    // Without conversion a number is only brought into the stored notation, so "1,5" becomes "1.5"
    // with all its digits. Other texts come back unchanged.
    if (!NeedToBasicUnitConvert(AUnitType, AUnitSystem, factor)) return ok ? NumberTextWithPoint(AValue) : AValue;
    // Written without display rounding, as this is the value to be stored. A text that is no
    // number becomes NaN here as well.
    return FloatToStrPoint(ok ? factor->Transform(value) : qQNaN());
}

QString TQClass_FieldDef::UnitConvertFromBasic(const QString& AValue, bool AFieldAllowUserEditUnit) const {
    return UnitConvertFromBasic(AValue,
                                AFieldAllowUserEditUnit ? TFieldUnitType::FieldAllowUserEditUnit
                                                        : TFieldUnitType::FieldUnitSystemUnit,
                                QString(), false);
}

QString TQClass_FieldDef::UnitConvertToBasic(const QString& AValue, bool AFieldAllowUserEditUnit) const {
    return UnitConvertToBasic(AValue,
                              AFieldAllowUserEditUnit ? TFieldUnitType::FieldAllowUserEditUnit
                                                      : TFieldUnitType::FieldUnitSystemUnit,
                              QString());
}

void TQClass_FieldDef::UnitConvertPrepareGraphic(const QString& AUnitSystem) {
    // Makes the display unit the field's own unit. Only the definition changes, so the caller has
    // to convert the values themselves.
    if (NeedUnitConvertPossible(TFieldUnitType::FieldUnitSystemUnit, AUnitSystem)) {
        const QString format = GetUnitFmt(AUnitSystem);
        SetField_Unit(GetUnitSymbol(TFieldUnitType::FieldUnitSystemUnit, AUnitSystem));
        SetField_Fmt(format);
    } else if (const TQClass_ParameterView* view = GetParameterView(AUnitSystem)) {
        // The view names the same unit, perhaps in another spelling, so only its format is taken.
        // With units that cannot be converted, unit and format both stay.
        if (view->UnitSymbol() == Field_Unit() ||
            (QuarvoUnitSystem && QuarvoUnitSystem->SameUnit(view->UnitSymbol(), Field_Unit())))
            SetField_Fmt(view->Format());
    }
    // Must come last, as the views are read above. Once they are gone, the unit system no longer
    // leads to another unit, and values already converted are not converted a second time.
    Field_ParameterViews()->Clear();
}

void TQClass_FieldDef::PrepareDictionaryValidationOptions(TQClass_FieldValidate& AOptions) const {
    const QString dictionary = Field_Dic();
    const IQuarvoDictionaryRegistration* registration = GetQuarvoDictionaryRegistration();
    if (!registration || !registration->CanUseDictionary(dictionary)) {
        // Codes that no one can check are not taken.
        AOptions.SetValidateFieldIsReadOnly(true);
        // This flag lets DictionaryContentValidate accept the content already stored, which could
        // not be checked without the dictionary.
        AOptions.SetValidateDictionaryMissing(true);
        return;
    }
    using enum TVAL_InpFldType;
    const TVAL_InpFldType type = DictionaryInputType();
    if (type == TVKK_NoEditC || type == TVKK_NoEditK || type == TVKK_EditK) {
        AOptions.SetValidateType(TVAL_VType::VDictComboV);
        if (Field_Name().compare(QLatin1String("INVID"), Qt::CaseInsensitive) == 0) AOptions.SetDisableMouseWheel(true);
        // Only the editable list takes typed text, so only here does the field length limit the
        // input.
        if (type == TVKK_EditK) {
            AOptions.SetValidateAllowLookupEdit(true);
            AOptions.SetValidateMaxLength(Field_Len());
        }
        // The long texts are the permitted entries of the lists without editing:
        // DictionaryContentValidate searches them. They can be fetched only while the dictionary
        // is loaded.
        if (registration->GetDictionaryByDescriptor(dictionary)) {
            TStringList longs;
            registration->GetDefaultLongs(dictionary, longs, true);
            AOptions.SetDictionaryLongItems(longs);
        }
        return;
    }
    AOptions.SetValidateType(TVAL_VType::VDictV);
    // Several codes shown as long texts cannot be turned back into codes by
    // DictionaryContentFromControl, so the field must not be edited directly.
    if (type == TVQK_Multi) AOptions.SetValidateFieldIsReadOnly(true);
    // The limit applies where the control holds the codes themselves. Long texts may exceed the
    // field length, because only their code is stored.
    if (type == TVQC_Single || type == TVQC_Multi) AOptions.SetValidateMaxLength(Field_Len());
}

bool TQClass_FieldDef::DictionaryContentValidate(const QString& AContent, TTQ_ValidInfo& AValidInfo,
                                                 bool ACheckRecordContent, QString& AEditContent) const {
    AEditContent.clear();
    const TQClass_FieldValidate* options = ValidateOptions();
    // No dictionary to check against: the field is read-only in this case, and what it already
    // contains is accepted.
    if (options && options->ValidateDictionaryMissing()) return true;
    const IQuarvoDictionaryRegistration* registration = GetQuarvoDictionaryRegistration();
    if (!registration) return true;
    const QString dictionaryDesc = Field_Dic();
    const IQuarvoDictionary* dictionary = registration->GetDictionaryByDescriptor(dictionaryDesc);
    using enum TVAL_InpFldType;
    const TVAL_InpFldType type = DictionaryInputType();
    // ACheckRecordContent tells what AContent is: stored codes when true, the text of the control
    // when false. The same input type is therefore checked in different ways.
    switch (type) {
    case TV_NoDict:
    case TVKK_EditK: return true;
    case TVKK_NoEditC:
        if (ACheckRecordContent) {
            AValidInfo.InFieldDictionary = dictionaryDesc;
            AValidInfo.InFieldMaxLen = Field_Len();
            // A dictionary that is not loaded refuses nothing. Otherwise the stored content is
            // checked as a single code, although the control shows long texts.
            if (!dictionary || registration->ValidateDictionary(int(TVQC_Single), AContent, AValidInfo)) return true;
            // The code can exist and still be refused by the validation. Its long text is then
            // placed in front of the message so that the user recognises the entry.
            const IQuarvoDictionaryCode* code = dictionary->FindCodeByCode(AContent);
            const QString longText = code ? code->DefaultLongText() : QString();
            AValidInfo.IsValid = false;
            AValidInfo.ErrorMessage = (longText.isEmpty() ? QString() : longText + QLatin1String("\n\n")) +
                                      Format(EntryNotInDictionaryText(), {dictionaryDesc});
            return false;
        }
        [[fallthrough]];
    case TVKK_NoEditK:
        // The text has to be one of the prepared long texts. Without options there is no list to
        // search, and the content passes.
        if (!options || options->DictionaryLongItems().IndexOf(AContent) >= 0) return true;
        AValidInfo.IsValid = false;
        // the list's sentence, then the F-key hint or a full stop
        AValidInfo.ErrorMessage += GetEditHintText(AValidInfo.ShowF1Text);
        return false;
    default: break;
    }
    int checkedType = int(type);
    // Stored content consists of codes, so the types that display long texts are checked like the
    // matching code types. Content of the control of type TVQK_Multi is not checked, as that field
    // cannot be edited directly.
    if (ACheckRecordContent && (type == TVQK_Single || type == TVQK_SingleNorm)) checkedType = int(TVQC_Single);
    else if (ACheckRecordContent && type == TVQK_Multi) checkedType = int(TVQC_Multi);
    else if (type == TVQK_Multi) return true;
    AValidInfo.InFieldDictionary = dictionaryDesc;
    AValidInfo.InFieldMaxLen = Field_Len();
    // Kept because the attempt below may write a message, which has to disappear again if the
    // content is found by another way.
    const QString before = AValidInfo.ErrorMessage;
    if (registration->ValidateDictionary(checkedType, AContent, AValidInfo)) return true;
    AValidInfo.ErrorMessage = before + AValidInfo.ErrorMessage;
    // By the field's type, also when stored content was checked as codes: a stored standard text of a type-4 field
    // names its code as well.
    if ((type == TVQK_Single || type == TVQK_SingleNorm) && dictionary) {
        const IQuarvoDictionaryCode* code = type == TVQK_SingleNorm
                                                ? dictionary->SEARCH_CodeByNormText(AContent)
                                                : dictionary->FindCodeByCode(AContent);
        if (code) {
            // A match turns the refusal into an accepted entry: the earlier message is restored,
            // and AEditContent receives the long text for the caller to put into the control.
            AValidInfo.IsValid = true;
            AValidInfo.ErrorMessage = before;
            AEditContent = code->TranslationInputLong();
            return true;
        }
    }
    return false;
}

QString TQClass_FieldDef::DictionaryContentToControl(const QString& AContent) const {
    const IQuarvoDictionary* dictionary = DICT_GetDictionary();
    if (!dictionary) return AContent;
    using enum TVAL_InpFldType;
    // Turns the stored codes into the text of the control. A code that the dictionary does not
    // know is shown as it is, so nothing disappears from the display.
    switch (DictionaryInputType()) {
    case TVQK_Multi: return dictionary->TRANSLATE_MultiCodeInputContent(AContent);
    case TVQK_Single:
    case TVQK_SingleNorm: {
        const IQuarvoDictionaryCode* code = dictionary->FindCodeByCode(AContent);
        return code ? code->TranslationInputLong() : AContent;
    }
    case TVKK_NoEditC: return ValidateOptions() ? ValidateOptions()->GetDictionaryLongString(AContent) : AContent;
    default: return AContent;
    }
}

QString TQClass_FieldDef::DictionaryContentFromControl(const QString& AContent) const {
    const IQuarvoDictionary* dictionary = DICT_GetDictionary();
    if (!dictionary) return AContent;
    using enum TVAL_InpFldType;
    // The way back for single entries and for the list with codes. TVQK_Multi has no case here, so
    // its text would be returned unchanged.
    switch (DictionaryInputType()) {
    case TVQK_Single:
    case TVQK_SingleNorm: {
        const QString code = dictionary->SEARCH_CodeStringByInputLong(AContent);
        // A text without a code is kept, so that the validation can report it instead of the input
        // being lost.
        return code.isEmpty() ? AContent : code;
    }
    case TVKK_NoEditC: return ValidateOptions() ? ValidateOptions()->GetDictionaryCodeString(AContent) : AContent;
    default: return AContent;
    }
}

TQClass_ParameterView* TQClass_FieldDef::GetParameterView(const QString& AUnitSystem) const {
    const TQClass_ParameterViews* views = Field_ParameterViews();
    // None without a unit system or without views, upon which the callers fall back to the stored
    // unit.
    return AUnitSystem.isEmpty() || !views ? nullptr : views->GetByUnitSystemGUID(AUnitSystem);
}

// ---------------------------------------------------------------------------------------------------------------
// Units

bool TQClass_FieldDef::HasUnit() const {
    // Only reals can have a unit in this sense, so a unit stored with an integer or a text is
    // ignored by conversion and display.
    return IsDouble() && !Field_Unit().isEmpty();
}

bool TQClass_FieldDef::HasValidUnit() const {
    // Also requires the loaded catalogue to know the unit, which HasUnit does not promise.
    return HasUnit() && QuarvoUnitSystem && QuarvoUnitSystem->UnitExist(Field_Unit());
}

void TQClass_FieldDef::CopyUnitSystem(const QString& ASourceID, const QString& ADestID) {
    const TQClass_ParameterViews* views = Field_ParameterViews();
    TQClass_ParameterView* view = views ? views->GetByUnitSystemGUID(ASourceID) : nullptr;
    // The new system is added to the existing view, so both share one unit and format and a later
    // change to the view affects both. A system already listed is not entered again.
    if (view && view->UnitSystems() && !view->UnitSystems()->HasString(ADestID, false))
        view->UnitSystems()->AddString(ADestID);
}

void TQClass_FieldDef::DetectImportUnit() {
    const QString name = Field_Name();
    // Exactly one pair of brackets is required, since with more it would be unclear which one
    // encloses the unit.
    if (CountChar(name, QLatin1Char('[')) != 1 || CountChar(name, QLatin1Char(']')) != 1) return;
    const qsizetype open = name.indexOf(QLatin1Char('['));
    const qsizetype close = name.indexOf(QLatin1Char(']'));
    // a "]" in front of the "[" encloses nothing
    if (close <= open + 1) return;
    // "Lead [mg/l]" gives the unit "mg/l" and the name "Lead". The positions refer to the local
    // copy of the name, which is why the field can be changed step by step.
    SetField_Unit(name.mid(open + 1, close - open - 1));
    SetField_Name(Trim(name.left(open)));
    // Reads the name just shortened, so the long name no longer contains the unit either.
    SetField_Long(Field_Name());
}

void TQClass_FieldDef::ConvertDynamicUnitToUCSSystem() {
    const QString unit = Field_Unit();
    if (!IsNumeric() || unit.isEmpty()) return;
    if (TQClass_LocalizeStrings* longNames = Field_LongLocalizeStrings()) longNames->RemoveDynamicUnits(false);
    const QString basic = CopyBeforeChar(unit, QLatin1Char('_'), true);
    const QString display = CopyAfterChar(unit, QLatin1Char('_'), false);
    // The format is replaced only if the text names one, otherwise the field keeps what it had.
    if (basic.contains(QLatin1Char('@'))) SetField_Fmt(CopyAfterChar(basic, QLatin1Char('@'), false));
    SetField_Unit(UnitSystemNotation(CopyBeforeChar(basic, QLatin1Char('@'), true)));
    if (IsDouble()) {
        // The same size as the default of a real in the type table.
        SetField_Len(20);
        SetField_Dec(4);
    }
    if (!display.isEmpty())
        AddParameterView(UnitSystemNotation(CopyBeforeChar(display, QLatin1Char('@'), true)),
                         CopyAfterChar(display, QLatin1Char('@'), false), UnitSystemGUID_USCustomary);
}

void TQClass_FieldDef::Internal_AddDisplayUnitsToMeter() {
    const TQClass_ParameterViews* views = Field_ParameterViews();
    // Views that already exist are respected, so calling this again adds nothing.
    if (!views || views->Count() > 0) return;
    const QString unit = Field_Unit();
    // Metres get feet, centimetres and millimetres get inches. The view takes over the field's
    // format, so the number of decimals stays the same after conversion.
    if (unit == QLatin1String("m"))
        AddParameterView(QStringLiteral("ft"), Field_Fmt(), UnitSystemGUID_USCustomary);
    else if (unit == QLatin1String("cm") || unit == QLatin1String("mm"))
        AddParameterView(QStringLiteral("in"), Field_Fmt(), UnitSystemGUID_USCustomary);
}

void TQClass_FieldDef::AssignSystemUnitDefs(const TQClass_FieldDef& ASystem) {
    SetField_Unit(ASystem.Field_Unit());
    SetField_Fmt(ASystem.Field_Fmt());
    Field_ParameterViews()->AssignClass(ASystem.Field_ParameterViews());
    // The digit limits depend on unit, format and views, so the options are prepared again once
    // all three are replaced.
    PrepareValidationOptions();
}

void TQClass_FieldDef::GetUnitSymbols(TStringList& AList) const {
    // The field's own unit comes first and is entered even when it is empty, whereas views without
    // a symbol are left out.
    AList.Add(Field_Unit());
    const TQClass_ParameterViews& views = *Field_ParameterViews();
    for (int i = 0; i < views.Count(); ++i)
        if (!views.View(i)->UnitSymbol().isEmpty()) AList.Add(views.View(i)->UnitSymbol());
}

QString TQClass_FieldDef::GetFirstFreeUnitSymbol() const {
    if (!QuarvoUnitSystem) return QString();
    TStringList used;
    // Units already in use are skipped, the field's own included, which avoids the duplicates that
    // ClassIsValid refuses.
    GetUnitSymbols(used);
    TStringList convertible;
    QuarvoUnitSystem->GetConvertibleUnits(convertible, Field_Unit(), TBuildLocalizeStringType::BuildLocalizeUIString,
                                          TResourceLanguage::gstr_automatic);
    for (int i = 0; i < convertible.Count(); ++i) {
        const auto* unit = dynamic_cast<const TQClass_QUnitSystem_Unit*>(convertible.Objects(i));
        // The symbol of the catalogue entry is compared, because the list is requested with texts
        // for the user interface, and these need not equal the stored symbols. The list text
        // serves only if no unit object is attached.
        const QString symbol = unit ? unit->GermanSymbol() : convertible[i];
        if (used.IndexOf(symbol) < 0) return symbol;
    }
    return QString();
}

void TQClass_FieldDef::AssignSystemParameterViews(const TQClass_FieldDef* ASystem) {
    if (!ASystem || Field_Unit().isEmpty()) return;
    const QString unit = Field_Unit();
    const QString systemUnit = ASystem->Field_Unit();
    // The system's views are suitable only if their units can be reached from the field's unit. If
    // so, they replace the field's own views completely, otherwise these stay.
    if (unit == systemUnit || (QuarvoUnitSystem && QuarvoUnitSystem->IsConvertable(unit, systemUnit)))
        Field_ParameterViews()->AssignClass(ASystem->Field_ParameterViews());
}

void TQClass_FieldDef::SYSTEM_Update(const TQClass_FieldDef& ASource) {
    TQClass_ParameterViews* views = Field_ParameterViews();
    const TQClass_ParameterViews* sourceViews = ASource.Field_ParameterViews();
    const QString sourceUnit = ASource.Field_Unit();
    // Without a unit in the source there is nothing to take over, and only number fields are
    // considered.
    if (!IsNumeric() || !views || !sourceViews || sourceUnit.isEmpty()) return;
    const QString unit = Field_Unit();
    // A field without a unit takes unit and views together. Brackets are removed from its long
    // names, as the unit is now held separately.
    if (unit.isEmpty()) {
        SetField_Unit(sourceUnit);
        views->AssignClass(sourceViews);
        if (TQClass_LocalizeStrings* longNames = Field_LongLocalizeStrings()) longNames->RemoveBrackets();
    } else if (unit == sourceUnit) {
        // With the same unit only the missing views are added. Views of the same symbol stay as
        // they are, so formats changed by the user survive. With different units nothing happens
        // at all.
        for (int i = 0; i < sourceViews->Count(); ++i)
            if (const TQClass_ParameterView* view = sourceViews->View(i);
                view && !FindViewBySymbol(*views, view->UnitSymbol()))
                views->AddClassCopyToCollection(view);
    }
}

void TQClass_FieldDef::AddParameterView(const QString& AUnitSymbol, const QString& AFormat,
                                        const QString& AUnitSystem) {
    TQClass_ParameterViews* views = Field_ParameterViews();
    auto* view = views ? views->AddClassToCollection<TQClass_ParameterView>() : nullptr;
    // Without the child object or a new view there is nothing to fill, and the call ends without a
    // message.
    if (!view) return;
    view->SetUnitSymbol(AUnitSymbol);
    view->SetFormat(AFormat);
    // The unit system links the view to GetParameterView, which searches by it. A view without one
    // would not be found there.
    if (view->UnitSystems()) view->UnitSystems()->AddString(AUnitSystem);
}

} // namespace quarvo
