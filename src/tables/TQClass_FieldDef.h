// The definition of one field of a table: name, type letter with length and decimals, long names per language,
// unit and display units, dictionary, default value, laboratory defaults and a word of option bits. Every table
// structure is a list of these; the type rules, name rules, decimals and option bits decide how a value is
// stored, shown, edited, imported and compared everywhere.
//
// The type letter (property 2) is one character. The type class (FieldTypeType) reads its first character, an
// empty text reading as "C"; the letter tests (IsNumeric, IsCharField, the "..._Used" tests, CheckValue,
// CheckBasicProperties) compare the whole text. So a definition built without a letter behaves as a text field
// but is no valid structure field.
#pragma once

#include "base/Q3_TC.h"
#include "base/QuarvoLanguages.h"
#include "core/TQ_Quarvo.h"
#include "tables/QuarvoTableInterfaces.h"
#include "tables/TQClass_FieldValidate.h"

#include <QString>
#include <array>
#include <memory>

namespace quarvo {

class IQuarvoRecord;
class TAffineConstant;
class IQuarvoDictionary;
class TQClass_LocalizeStrings;
class TQClass_ParameterView;
class TQClass_ParameterViews;
class TQDO_DF_DataRecord;
class TStringList;
class TTQ_ValidInfo;

// The field types by TQuarvoFieldType: letter, default length, maximum length, default decimals.
const std::array<TQuarvoFieldTypeDef, 8>& QuarvoFieldTypes();
// The display name of a type in the current interface language; "?" for quarft_Unknown.
QString QuarvoFieldTypeName(TQuarvoFieldType AType);

// The predefined unit system "US customary", which the imperial display units of field definitions serve.
inline constexpr QLatin1String UnitSystemGUID_USCustomary{"{F412F2A9-8189-475C-A65E-4F7525829927}"};

// The longest field name a table structure holds.
inline constexpr int MaxFieldNameLength = 10;

// The key under which the frame registry finds the unit frame of field definitions.
class TQFrame_FieldDefUnits : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_FieldDefUnits, TQ_Quarvo)
};

// Class 327: 1 Field_Name, 2 Field_Type, 3 Field_Len (byte), 4 Field_Dec (byte), 5 Field_Cnt (word), 6 Field_Opt
// (32 bits), 7 the plain long name of older data, 8 Field_Dic, 9 Field_Grp, 10 Field_Unit, 11 Field_Fmt,
// 12 Field_Def, 13 Param_ID (32 bits), 14 Field_Dtl, 15 Field_Met, 16 Field_Lab, 17 Field_Com, 18 Field_Prp,
// 19 Field_LongLocalizeStrings, 20 Field_ParameterViews. No property has a default.
class TQClass_FieldDef : public TQ_Quarvo, public IQuarvoFieldDef {
    QUARVO_CLASS(TQClass_FieldDef, TQ_Quarvo)
public:
    // Declares 1 to 20 in number order. Declaring 6 copies EditOnceSetting into EditOnce, declaring 10 cuts the
    // trailing blanks of Field_Unit.
    void InitProperties() override;
    // Run-time data back to its start values; EditOnce keeps what the declaration gave it.
    void InitRuntime() override;
    // After every load: SetField_Fmt, NoInputValidation cleared, and a plain long name without localised long
    // names becomes the automatic and the current-language long name.
    void AfterInitProperties() override;
    // The run-time data, the state index and a copy of the validation options of the source.
    void AssignRuntime(TQ_Quarvo* Source) override;
    void InitHelp() override;
    // The long name; below a measurement parameter group or a table structure "long name [FIELD] "; below an input
    // property text 8369 "Display unit".
    QString GetUserClassName() const override;
    // 385 below an input property, else 110.
    int GetImageIndex() const override;
    QString GetDescriptor() const override { return Field_Name(); }
    // The field definition's own class: its differences are shown in a frame of their own.
    const ClassInfo* GetDisplayCompareFrame() const override { return ClassType(); }
    // "Field_Name", "Field_Type", "Field_Len", "Field_Dec", "Field_Cnt", "Field_Opt", "Field_Long", "Field_Dic",
    // "Field_Grp", "Field_Unit", "Field_Fmt", "Field_Def", "Field_LongLocalizeStrings", "Field_ParameterViews".
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    // The long name.
    QVariant GetSortValue() const override;
    // Below the measurement description, or with comparison information, the base's frame; else the unit frame
    // (TQFrame_FieldDefUnits).
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;
    // Checking a parameter view: two views of the field with the same unit symbol fail with that unit.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    // Only with comparison information: the node of the long names.
    void TreeViewUI_CreateChildNodes() override;
    // The upper-cased Field_Name.
    bool CollectionCompareItemID(QString& ID) const override;
    // A record offering IQuarvoRecord: its value 7 becomes the long name of the interface language.
    void CollectionItemFromRecord(TQ_Quarvo* SourceRecord) override;

    // ---- stored properties
    QString Field_Name() const override { return GetPVString(1); }
    void SetField_Name(const QString& Value) { SetPVString(1, Value); }
    QString Field_Type() const { return GetPVString(2); }
    void SetField_Type(const QString& Value) { SetPVString(2, Value); }
    quint8 Field_Len() const override { return GetPVByte(3); }
    void SetField_Len(quint8 Value) override { SetPVByte(3, Value); }
    quint8 Field_Dec() const { return GetPVByte(4); }
    void SetField_Dec(quint8 Value) { SetPVByte(4, Value); }
    quint16 Field_Cnt() const { return GetPVWord16(5); }
    void SetField_Cnt(quint16 Value) { SetPVWord16(5, Value); }
    quint32 Field_Opt() const { return GetPVWord32(6); }
    void SetField_Opt(quint32 Value) { SetPVWord32(6, Value); }
    QString Field_Dic() const { return GetPVString(8); }
    void SetField_Dic(const QString& Value) { SetPVString(8, Value); }
    QString Field_Grp() const { return GetPVString(9); }
    void SetField_Grp(const QString& Value) { SetPVString(9, Value); }
    QString Field_Unit() const { return GetPVString(10); }
    void SetField_Unit(const QString& Value) { SetPVString(10, Value); }
    QString Field_Fmt() const { return GetPVString(11); }
    void SetField_Fmt(const QString& Value) { SetPVString(11, Value); }
    QString Field_Def() const { return GetPVString(12); }
    void SetField_Def(const QString& Value) { SetPVString(12, Value); }
    quint32 Param_ID() const { return GetPVWord32(13); }
    void SetParam_ID(quint32 Value) { SetPVWord32(13, Value); }
    QString Field_Dtl() const { return GetPVString(14); }
    void SetField_Dtl(const QString& Value) { SetPVString(14, Value); }
    QString Field_Met() const { return GetPVString(15); }
    void SetField_Met(const QString& Value) { SetPVString(15, Value); }
    QString Field_Lab() const { return GetPVString(16); }
    void SetField_Lab(const QString& Value) { SetPVString(16, Value); }
    QString Field_Com() const { return GetPVString(17); }
    void SetField_Com(const QString& Value) { SetPVString(17, Value); }
    QString Field_Prp() const { return GetPVString(18); }
    void SetField_Prp(const QString& Value) { SetPVString(18, Value); }
    TQClass_LocalizeStrings* Field_LongLocalizeStrings() const;
    TQClass_ParameterViews* Field_ParameterViews() const;

    // ---- IQuarvoFieldDef
    int PhysicalIndex() const override { return FPhysicalIndex; }
    void SetPhysicalIndex(int Value) override { FPhysicalIndex = Value; }
    TQDO_FieldDataType PhysicalDataType() const override { return FPhysicalDataType; }
    void SetPhysicalDataType(TQDO_FieldDataType Value) override { FPhysicalDataType = Value; }
    // By type class: numbers as text with an exponent written out in fixed notation and "." as decimal
    // separator; dates dd.mm.yyyy and time stamps dd.mm.yyyy hh:nn:ss:zzz (empty for 0 and not-a-number); blobs
    // empty; everything else unchanged.
    QString GetDisplayText(const QString& AValue) const override;
    // A memo of length 0.
    bool IsFullMemo() const override;

    // ---- type
    // The first character of Field_Type, "C" when it is empty.
    QChar Field_TypeC() const;
    // C text, B blob, D date, M memo, S time stamp; N a double when Field_Dec is not 0 or Field_Len is above 10,
    // else an integer; any other letter unknown.
    TQuarvoFieldType FieldTypeType() const override;
    // The type's letter, default length and default decimals, then SetField_Fmt.
    void SetFieldTypeType(TQuarvoFieldType Value);
    // The type's display name ("?" for an unknown letter).
    QString FieldTypeName() const;
    // The first type, in table order, whose name equals the text (without regard to case) is applied through
    // InitializeFieldType; no match, and an empty text, change nothing.
    void SetFieldTypeName(const QString& Value);
    // Letter, default length and default decimals of the type; Field_Dic is cleared unless the letter is "C".
    void InitializeFieldType(const TQuarvoFieldTypeDef& ADef);
    // Adds the names of text, integer, double, date, time stamp and memo, in that order.
    static void BuildFieldTypesList(TStringList& AList);
    // "N (20:4)": the letter, a blank, Field_Len and Field_Dec in parentheses.
    QString FieldTypeDescription() const;

    // Field_Type is exactly "N".
    bool IsNumeric() const;
    bool IsDouble() const { return FieldTypeType() == TQuarvoFieldType::quarft_Double; }
    bool EditFullDecimals() const { return IsDouble(); }
    bool IsIntField() const { return FieldTypeType() == TQuarvoFieldType::quarft_Int; }
    bool IsTextMemo() const;
    bool IsCharField() const;
    bool IsDateField() const;
    bool IsTimeStampField() const;
    bool IsDicField() const { return !Field_Dic().isEmpty(); }
    // Integer or double.
    bool FieldTypeNumeric() const;

    // The settings a type uses, for editors.
    bool Field_Len_Used() const { return FieldTypeType() == TQuarvoFieldType::quarft_Text; }
    int Field_Len_Min() const { return Field_Len_Used() ? 1 : 0; }
    int Field_Len_Max() const;
    bool Field_Dec_Used() const { return IsDouble(); }
    bool Field_NegativeAllowed_Used() const { return IsDouble(); }
    bool Field_Unit_Used() const;
    bool Field_Fmt_Used() const;
    bool Field_Dic_Used() const { return IsCharField(); }
    bool Field_UnitConversion_Used() const { return IsNumeric(); }
    bool Field_ColWidth_Used() const;

    // Integer: decimals 0 and a length below 10. Double: decimals 0 and 10 < length <= 20, or decimals d > 0 and
    // d + 1 < length <= 20. Other types: always.
    bool IsValidFieldLen(int ALength, int ADecimals) const;
    // Text fields only: the smaller of the length and 254.
    void SetValidFieldLen(int ALength);

    // ---- names
    // Field_Name equals the name without regard to case.
    bool IsField(const QString& AName) const;
    // The name, or the part after its first ":", is DEPTH or GDEPTH (without regard to case).
    bool IsDEPTHField() const;
    // SNDVALUE, BE, LE or HE (without regard to case).
    bool IsDataSequenceValueField() const;
    // Exactly LOCID, SMPID, RECID, INVID, PARSMPID, QUARVOGUID or PRJ_ID.
    bool IsIDField() const;
    // Exactly INVID, SMPID, SMPNAME, SMPDATE, SMPTIME or INVTYPE: a field of a measurement's header.
    bool CheckFieldInHeader() const;
    // The part of the name after the first ":", the whole name when there is none.
    QString GetFieldNameAfterDoppelpunkt() const;
    // Not empty, at most 10 characters, and "^[A-Z][A-Z0-9_]{0,9}" matches the whole name (case-sensitive).
    bool IsValidFieldName() const;
    // The name under which a field of that name is stored and read back: its first MaxFieldNameLength characters
    // (a field-definition row keeps no more). A rule that names a longer field finds it under this name.
    static QString StoredFieldName(const QString& AName);
    // The name is one of the reserved SQL words (without regard to case).
    bool HasReservedNameObject() const;
    // A reserved SQL word or one of the 12 program field names (without regard to case).
    bool HasReservedName() const;
    // "%UGLStyleSheet" as field group (without regard to case).
    bool IsUGLStyleSheetField() const;

    // ---- long names
    // With localised long names: the text of the interface language, else English, German, Dutch, else the first
    // entry; without: the plain long name (property 7).
    QString Field_Long() const;
    // Sets the automatic (language-independent) long name.
    void SetField_Long(const QString& Value);
    // The same lookup for the data-input language (the interface language while that is automatic).
    QString Field_LocalizedLong() const;
    // Copies the source's long names when a source is given, then stores the current Field_Long as the text of
    // the language.
    void PrepareLocalizeStrings(const TQClass_FieldDef* ASource, TResourceLanguage ALanguage);

    // ---- option bits of Field_Opt (bit 0 the lowest); bits 3, 4, 9, 11 and 26 to 31 have no accessor
    bool GetOptionBit(int ABit) const;
    void SetOptionBit(int ABit, bool Value);
    bool HasIndex() const { return GetOptionBit(0); }
    void SetHasIndex(bool Value) { SetOptionBit(0, Value); }
    bool HasUniqueIndex() const { return GetOptionBit(1); }
    void SetHasUniqueIndex(bool Value) { SetOptionBit(1, Value); }
    bool IsMesParamOffset() const { return GetOptionBit(2); }
    void SetIsMesParamOffset(bool Value) { SetOptionBit(2, Value); }
    bool IsRequired() const { return GetOptionBit(5); }
    void SetIsRequired(bool Value) { SetOptionBit(5, Value); }
    bool DictionaryDropDown() const { return GetOptionBit(6); }
    void SetDictionaryDropDown(bool Value) { SetOptionBit(6, Value); }
    // Bit 7: one code only (without drop-down) / long text editable (with drop-down).
    bool DictionaryOneCodeOnly() const { return GetOptionBit(7); }
    void SetDictionaryOneCodeOnly(bool Value) { SetOptionBit(7, Value); }
    bool DictionaryEditLongText() const { return GetOptionBit(7); }
    void SetDictionaryEditLongText(bool Value) { SetOptionBit(7, Value); }
    bool MesParamVisible() const { return GetOptionBit(8); }
    void SetMesParamVisible(bool Value) { SetOptionBit(8, Value); }
    // Bit 10, and always for the fields INVID, SMPNAME, SMPDATE and SMPTIME (without regard to case).
    bool WithoutChangeProtocol() const;
    void SetWithoutChangeProtocol(bool Value) { SetOptionBit(10, Value); }
    bool MesParamNegativeAllowed() const { return GetOptionBit(12); }
    void SetMesParamNegativeAllowed(bool Value) { SetOptionBit(12, Value); }
    bool MesParamInorganic() const { return GetOptionBit(13); }
    void SetMesParamInorganic(bool Value) { SetOptionBit(13, Value); }
    bool IsReadOnly() const { return GetOptionBit(14); }
    void SetIsReadOnly(bool Value) { SetOptionBit(14, Value); }
    bool MesParamExtern() const { return GetOptionBit(15); }
    bool EditOnceSetting() const { return GetOptionBit(16); }
    void SetEditOnceSetting(bool Value) { SetOptionBit(16, Value); }
    // Bit 17: code to the database (with drop-down) / long text shown for the code (without drop-down).
    bool DictionaryCodeToDB() const { return GetOptionBit(17); }
    void SetDictionaryCodeToDB(bool Value) { SetOptionBit(17, Value); }
    bool DictionaryEditLongQuery() const { return GetOptionBit(17); }
    void SetDictionaryEditLongQuery(bool Value) { SetOptionBit(17, Value); }
    bool DictionaryRecodeDefaultText() const { return GetOptionBit(18); }
    void SetDictionaryRecodeDefaultText(bool Value) { SetOptionBit(18, Value); }
    // Cleared on every load.
    bool NoInputValidation() const { return GetOptionBit(19); }
    void SetNoInputValidation(bool Value) { SetOptionBit(19, Value); }
    bool IsLastFixedCol() const { return GetOptionBit(20); }
    void SetIsLastFixedCol(bool Value) { SetOptionBit(20, Value); }
    bool MesParamLastValueDefault() const { return GetOptionBit(21); }
    void SetMesParamLastValueDefault(bool Value) { SetOptionBit(21, Value); }
    bool EditExponent() const { return GetOptionBit(22); }
    void SetEditExponent(bool Value) { SetOptionBit(22, Value); }
    bool IsEventField_DatTypDesc() const { return GetOptionBit(23); }
    void SetIsEventField_DatTypDesc(bool Value) { SetOptionBit(23, Value); }
    bool IsEventField_Param() const { return GetOptionBit(24); }
    void SetIsEventField_Param(bool Value) { SetOptionBit(24, Value); }
    bool IsEventField_RecordID() const { return GetOptionBit(25); }
    void SetIsEventField_RecordID(bool Value) { SetOptionBit(25, Value); }
    // In the field definitions of layer tables: bit kind + 1.
    bool UseForSign(int AKind) const { return GetOptionBit(AKind + 1); }
    // The option's name for the bits 2, 5, 10, 13, 14, 16 and 20 to 25; empty for the others.
    static QString GetOptionName(int ABit);
    // Clears what the type does not allow: 23 and 24 unless text or memo, 25 unless integer, IsMesParamOffset and
    // EditExponent unless double.
    void ResetOptions();

    // ---- display format and numeric settings
    // An empty format of a double field becomes Field_Len "." Field_Dec.
    void SetField_Fmt();
    // The number after the first "." of Field_Fmt; Field_Dec when nothing follows a "."; 0 when what follows is no
    // number.
    int Field_FmtDecimals() const;
    // The width before the first "." minus Field_FmtDecimals minus 1; Field_Len - Field_Dec - 1 without a usable
    // width.
    int Field_FmtMaxDigits() const;
    // Each setter rebuilds Field_Fmt as width "." decimals from the new value and the other one.
    void SetField_FmtDecimals(int Value);
    void SetField_FmtMaxDigits(int Value);
    // A text or memo field's default column width (Field_Fmt as a plain number; 0 when it is no number).
    int DefaultTextColWidth() const;
    void SetDefaultTextColWidth(int Value);
    // The number after the first "." of Field_Fmt when it reads as a number, else Field_Dec.
    int GetFieldDecFromFmt() const;

    // Length and decimals to show a value with: Field_Len and Field_Dec; for integer and double fields read from a
    // non-empty Field_Fmt with its format options; decimals 0 for every type but double. A double field gets length
    // 20 with the user's edit decimals (FieldAllowUserEditUnit and an edit unit chosen), else with the decimals of
    // its display unit for the unit system when it has one.
    void GetNumericSettings(TFieldUnitType AUnitType, const QString& AUnitSystem, int& ALength, int& ADecimals,
                            TFormatNumberOptions& AFormatOptions) const;
    void GetNumericSettings(TFieldUnitType AUnitType, const QString& AUnitSystem, int& ALength, int& ADecimals) const;
    int GetNumericDisplayDecimals(TFieldUnitType AUnitType, const QString& AUnitSystem) const;
    // Double fields: Field_Dec for an empty Field_Fmt, else the number after its first "." (0 without one); other
    // types 0.
    int GetDatabaseUnitDisplayDecimals() const;
    // Decimals and format options read from Field_Fmt (0 and none for an empty format).
    int GetDatabaseUnitDisplayDecimals(TFormatNumberOptions& AFormatOptions) const;
    int GetLayoutUnitSystemDisplayDecimals() const { return GetDatabaseUnitDisplayDecimals(); }
    // Fixed notation, precision 15, the database-unit display decimals, the program's format settings.
    QString FormatFloatDatabaseUnitDisplay(double AValue) const;

    // ---- checks and comparison
    // Name and long name set, a known letter, a usable text length and numeric dimension. Raises EQuarvoError
    // (category EC_DataStructureError) with the failure and the line "The structure definition is incorrect.".
    void CheckBasicProperties() const;
    // The same tests; false instead of an error.
    bool CheckBasicPropertiesSilent() const;
    // Whether a value fits the field; false with the message in AErrorText.
    bool CheckValue(const QString& AValue, QString& AErrorText) const;
    // Data of the source field can be copied into this one.
    bool CanAssignData(const TQClass_FieldDef& ASource) const;
    // This parameter differs from the system's definition of it.
    bool MES_DiffSysConfig(const TQClass_FieldDef& ASystemParameter) const;
    // Makes the field a time-stamp field with the long name "Timestamp" in every interface language.
    void MES_SMPDateToTimeStamp();

    // ---- additional properties (Field_Prp: one "name=value" per line)
    bool HasProperty(const QString& AName) const;
    // The value of the name; a leading "%" of the name is dropped first.
    QString GetProperty(const QString& AName) const;
    // Adds each line's name that the list does not hold yet.
    void GetPropertyNames(TStringList& AList) const;

    // ---- laboratory defaults
    bool HasLabDefaults() const;
    // Field_Lab equals the laboratory, or one of its comma-separated entries does (without regard to case).
    bool IsAssigned2Lab(const QString& ALab) const;

    // ---- record exchange with the database layer
    // The data-type descriptor followed by Param_ID with five digits.
    QString GetParamDesc(const QString& ADataTypeDesc) const;
    // Clears the record and sets columns 0 GetParamDesc, 1 Field_Name, 2 Field_Type, 3 Field_Len, 4 Field_Dec,
    // 5 Field_Cnt, 6 Field_Opt, 7 Field_Long, 8 Field_Dic, 9 Field_Grp, 10 Field_Unit, 11 Field_Fmt, 12 Field_Def,
    // 13 Field_Dtl, 14 Field_Met, 15 Field_Lab, 16 Field_Com, 17 Field_Prp.
    void GetDFRecord(const QString& ADataTypeDesc, TQDO_DF_DataRecord& ARecord) const;
    // Columns 0 the table descriptor, 1 to 4 as above, 5 Field_Cnt + 1, 6 to 12 as above.
    void GetDFRecordLocStrs(const QString& ATableDesc, TQDO_DF_DataRecord& ARecord) const;
    // Reads columns 1 to 17 back (name cut to 10, dictionary to 8, group to 3 characters; a blank letter for an
    // empty type column; the automatic long name from column 7), then CheckBasicProperties and SetField_Fmt. A
    // failed check raises after the properties were overwritten.
    void SetFromDFRecord(const TQDO_DF_DataRecord& ARecord);
    // The same from a record's values; the long name is also stored for the interface language.
    void SetFromRecord(const IQuarvoRecord& ARecord);

    // ---- dictionary
    // True with Field_Dic; false and an empty text without dictionary.
    bool DICT_GetDictDesc(QString& ADesc) const;
    // The loaded dictionary of Field_Dic in the program's dictionary registration; none without a dictionary, a
    // registration or when it is not loaded (never loads).
    IQuarvoDictionary* DICT_GetDictionary() const;
    bool DICT_HasLoadedDictionary(QString& ADesc) const;
    // How the field offers its dictionary, from Field_Dic and the option bits 6 (drop-down), 7, 17 and 18: no
    // dictionary gives TV_NoDict; with bit 6: bit 17 TVKK_NoEditC, else bit 7 TVKK_EditK, else TVKK_NoEditK;
    // without bit 6 and with bit 17: bit 7 TVQK_Single (TVQK_SingleNorm with bit 18 too), no bit 7 TVQK_Multi;
    // with neither: bit 7 TVQC_Single, else TVQC_Multi.
    TVAL_InpFldType DictionaryInputType() const;
    // A type other than TV_NoDict sets the bits 6, 7, 17 and 18 as the type reads them back; TV_NoDict (or a value
    // past the last type) changes nothing.
    void SetDictionaryInputType(TVAL_InpFldType Value);
    // The description of the input type: "-" without dictionary, else the way of input and the way of display
    // joined with ", " (type 4: "One code/Standard, Display long text of code").
    QString DictionaryInputTypeDescription() const;
    // Appends the descriptions of the types 1 to 8 in order.
    static void BuildDictionaryInputTypeList(TStringList& AList);
    // Sets the type whose description equals ADescription without regard to case; no match changes nothing.
    void SetDictionaryInputTypeFromDescription(const QString& ADescription);

    // The in-field syntax checker applies: never for a double; for the dictionary input types 1, 2, 6 and 7;
    // otherwise when validation settings exist and are VRangeV or VRealV.
    bool SupportSpellChecker() const;

    // ---- validation and display units
    // The input-validation settings; none until PrepareValidationOptions builds them.
    TQClass_FieldValidate* ValidateOptions() const { return FValidateOptions.get(); }
    // Builds the validation settings, or resets and refills them, by the type letter: "C" with a user-button
    // dictionary ("@...") VUserBtn; "C" with a dictionary the registration can use VDictComboV for the list types
    // 6 to 8 (with the dictionary's long texts after an empty entry; no mouse wheel for "INVID"; type 8 editable
    // with the length), else VDictV (type 5 read only, types 1 and 2 with the length); "C" with a dictionary that
    // cannot be used read only and ValidateDictionaryMissing; "C" without dictionary VPxTime for "SMPTIME", else VNoV, each with
    // ValidateMaxLength = Field_Len; "D" VPxDate; "S" VPxDateTime; "M" VMemoV with the length; "N" with decimals
    // VRealV (with length L and decimals D of GetNumericSettings for the user's edit unit in the current unit
    // system: at most L - D - 1 places before the point with the sign, D after it, signed,
    // the exponent by EditExponent); "N" without decimals VRangeV without range, with the length. IsReadOnly makes
    // the settings read only.
    void PrepareValidationOptions();
    // VRealV settings take the digits of the current unit system again.
    void UnitSystemChanged();
    // The number check of VRealV settings: the locale's decimal separator and "," read as "."; the trimmed text
    // must be a number and, without ValidateFloatExponent, have ValidateFloatMinPre to ValidateFloatMaxPre
    // characters before the point (sign included) and ValidateFloatMinDec to ValidateFloatMaxDec after it (an
    // exponent written out first). On failure AValidInfo is invalid and text 1640 (when a minimum is set) or 8895
    // is appended to its ErrorMessage. True without settings.
    bool ValidateFloat(const QString& AContent, TTQ_ValidInfo& AValidInfo) const;
    // The range check: the content must be an integer (else text 8897) and, when ValidateRangeMin and
    // ValidateRangeMax differ, lie between them (else text 1639). Failure as ValidateFloat. True without settings.
    bool ValidateRange(const QString& AContent, TTQ_ValidInfo& AValidInfo) const;
    // ---- display units. The unit systems are named by their identifiers; the unit algebra is that of the global
    // unit catalogue (QuarvoUnitSystem). Without a catalogue, or without a conversion between the stored and the
    // display unit, values pass unchanged. The no-value codes -99, -88, -66 and -77 are never converted unless
    // MesParamNegativeAllowed is set; an empty text stays empty.
    // The display unit's symbol: with FieldAllowUserEditUnit a non-empty UserEditUnitSymbol; else the unit of the
    // parameter view of the unit system (when given and it has one); else Field_Unit.
    QString GetUnitSymbol(TFieldUnitType AUnitType, const QString& AUnitSystem) const;
    // Its short (long) name in the catalogue; the symbol itself (an empty text) when the catalogue does not know it.
    QString GetFieldUnitSymbol(TFieldUnitType AUnitType, const QString& AUnitSystem,
                               TBuildLocalizeStringType ABuildType, TResourceLanguage ALanguage) const;
    QString GetFieldUnitLong(TFieldUnitType AUnitType, const QString& AUnitSystem, TBuildLocalizeStringType ABuildType,
                             TResourceLanguage ALanguage) const;
    // A field with a unit: AText cut at its last "[" (trailing blanks removed), then a blank and the display unit
    // in square brackets. Without unit AText unchanged.
    QString CheckAddFieldUnit(const QString& AText, TFieldUnitType AUnitType, const QString& AUnitSystem,
                              TBuildLocalizeStringType ABuildType, TResourceLanguage ALanguage) const;
    // The display format of the unit system's view, else Field_Fmt.
    QString GetUnitFmt(const QString& AUnitSystem) const;
    // A double field whose stored and display units are both set and not the same unit.
    bool NeedUnitConvert(TFieldUnitType AUnitType, const QString& AUnitSystem) const;
    // NeedUnitConvert and the catalogue converts between them.
    bool NeedUnitConvertPossible(TFieldUnitType AUnitType, const QString& AUnitSystem) const;
    // NeedUnitConvert and the conversion changes values: true with the conversion (the caller's), else false and
    // none.
    bool NeedFromBasicUnitConvert(TFieldUnitType AUnitType, const QString& AUnitSystem,
                                  std::unique_ptr<TAffineConstant>& AFactor) const;
    bool NeedToBasicUnitConvert(TFieldUnitType AUnitType, const QString& AUnitSystem,
                                std::unique_ptr<TAffineConstant>& AFactor) const;
    // The unit system's view changes values of this field.
    bool NeedFromBasicUnitConvert(const QString& AUnitSystem) const;
    double UnitConvertFromBasic(double AValue, TFieldUnitType AUnitType, const QString& AUnitSystem) const;
    double UnitConvertToBasic(double AValue, TFieldUnitType AUnitType, const QString& AUnitSystem) const;
    // A number text ("," read as ".") converted and written back with a point; with AUseDisplayDecimals with the
    // display decimals (GetNumericDisplayDecimals). A text that is not a number converts as not-a-number.
    QString UnitConvertFromBasic(const QString& AValue, TFieldUnitType AUnitType, const QString& AUnitSystem,
                                 bool AUseDisplayDecimals) const;
    QString UnitConvertFromBasicValue(double AValue, TFieldUnitType AUnitType, const QString& AUnitSystem,
                                      bool AUseDisplayDecimals) const;
    QString UnitConvertToBasic(const QString& AValue, TFieldUnitType AUnitType, const QString& AUnitSystem) const;
    // The same without a unit system: only the user's edit unit (with AFieldAllowUserEditUnit) converts.
    QString UnitConvertFromBasic(const QString& AValue, bool AFieldAllowUserEditUnit) const;
    QString UnitConvertToBasic(const QString& AValue, bool AFieldAllowUserEditUnit) const;
    // A copy that a graphic owns describes converted values: with a possible conversion Field_Unit becomes the
    // display unit and Field_Fmt the view's format; else, with a unit system whose unit is Field_Unit, only the
    // format; the parameter views are cleared in every case.
    void UnitConvertPrepareGraphic(const QString& AUnitSystem);
    // The check of a dictionary field's content (AEditContent starts empty). Nothing is checked while the options
    // say the dictionary is missing, or without a registration. Lists (types 6, 7): the code must be in the
    // dictionary (type 6 with ACheckRecordContent) or the text among DictionaryLongItems, else text 1636 and the
    // hint or "."; type 8 takes anything. Types 1 to 5 go through the registration's ValidateDictionary (stored
    // content of types 3, 4 and 5 as codes with ACheckRecordContent; type 5 otherwise unchecked), the message held
    // before put in front of its new one; a refused type 3 or 4 text that is a code (type 4: a standard text) is
    // taken, and AEditContent becomes its long text.
    bool DictionaryContentValidate(const QString& AContent, TTQ_ValidInfo& AValidInfo, bool ACheckRecordContent,
                                   QString& AEditContent) const;
    // Stored content to control text: type 5 the long texts of the codes, types 3 and 4 the code's long text, type
    // 6 the long text of the options' list; the content unchanged for other types or a dictionary not loaded.
    QString DictionaryContentToControl(const QString& AContent) const;
    // Control text to stored content: types 3 and 4 the code of the long text, type 6 the code of the options' list
    // entry; the text unchanged otherwise (also when no code is found).
    QString DictionaryContentFromControl(const QString& AContent) const;
    // The parameter view that serves the unit system; none for an empty identifier or when no view serves it.
    TQClass_ParameterView* GetParameterView(const QString& AUnitSystem) const;

    // ---- units (Field_Unit is the stored unit; the parameter views name display units per unit system)
    // A double field with a unit.
    bool HasUnit() const;
    // HasUnit, and the global unit catalogue knows Field_Unit; false while there is no catalogue.
    bool HasValidUnit() const;
    // The display unit of the source unit system also serves the destination unit system; nothing when no view
    // serves the source.
    void CopyUnitSystem(const QString& ASourceID, const QString& ADestID);
    // An imported name holding exactly one "[" and one "]" after it, with text between them ("TEMP [°C]"): the
    // text between becomes Field_Unit, the trimmed text before the "[" the name and the automatic long name. Any
    // other name changes nothing.
    void DetectImportUnit();
    // Turns the older unit notation of a field with letter "N" and a unit into the unit-system form: the dynamic
    // unit macro leaves the long names (with its brackets); Field_Unit "basic_display", each part optionally
    // "unit@format", becomes the basic unit with "2" and "3" as superscripts and without "."; a basic format
    // replaces Field_Fmt; a double field gets length 20 with 4 decimals; a display part becomes a view of the
    // "US customary" unit system.
    void ConvertDynamicUnitToUCSSystem();
    // A field without views in "m" gets a view "ft", in "cm" or "mm" a view "in", with Field_Fmt as its format,
    // for the "US customary" unit system.
    void Internal_AddDisplayUnitsToMeter();
    // The system's settings of the same field, for fields with letter "N": with the source's unit (compared
    // exactly), every source view whose unit symbol no own view has is added as a copy; without a unit, the field
    // takes the source's unit and views and its long names lose their "[...]" part. A source without a unit
    // changes nothing.
    void SYSTEM_Update(const TQClass_FieldDef& ASource);
    // Field_Unit, Field_Fmt and the parameter views of the system's field, then the validation settings anew.
    void AssignSystemUnitDefs(const TQClass_FieldDef& ASystem);
    // Appends Field_Unit and the non-empty unit symbol of every view.
    void GetUnitSymbols(TStringList& AList) const;
    // The first unit the catalogue converts Field_Unit to that GetUnitSymbols does not list; empty when there is
    // none or no catalogue.
    QString GetFirstFreeUnitSymbol() const;
    // A field with a unit takes the parameter views of the system's field when both units are equal or the unit
    // catalogue converts between them; nothing without a system field or without a unit.
    void AssignSystemParameterViews(const TQClass_FieldDef* ASystem);

    // ---- database update (this is the database's field, ASystem the system's definition of it)
    // The type classes differ, or both are texts of different lengths.
    bool DB_FieldNeedsUpdate(const TQClass_FieldDef& ASystem) const;
    // Type class, Field_Len, Field_Dec, Field_Opt, Field_Long, Field_Dic, Field_Grp, Field_Unit, Field_Fmt or
    // Field_Def differ.
    bool DB_FieldNeedsStructureUpdate(const TQClass_FieldDef& ASystem) const;
    // The column may become the system's definition without losing data: a text to a text not shorter, an integer
    // to a double, an integer to an integer not shorter, a double to a double with neither length nor decimals
    // smaller, a date to a time stamp, a field with letter "N" to a text, a text to a memo. Every other pair is
    // refused.
    bool DB_CanUpdateField(const TQClass_FieldDef& ASystem) const;

    // ---- run-time data (not stored)
    int ValueCount = -1;             // values counted by import and data entry; -1 not counted
    QString ValueS;                  // a value text attached while importing or entering data
    QString UserEditUnitSymbol;      // a unit the user chose for editing
    int UserEditUnitDecimals = 0;    // and its decimals
    bool EditOnce = false;           // EditOnceSetting when declared; changeable at run time
    bool IsLocVarAutoCharID = false; // an object-type variable makes an automatic character id in this field
    bool IsLocVarClearField = false; // an object-type variable clears this field

private:
    // Clears the record and sets columns 0 to 12 (the columns both record forms share, with their own 0 and 5).
    void SetDFRecordColumns(TQDO_DF_DataRecord& ARecord, const QString& AColumn0, int AColumn5) const;
    // Raises the first failure of the basic check, without the added line.
    void RaiseBasicPropertiesError() const;
    // Reads columns 1 to 17 through Column.
    template <class ColumnReader> void SetFromColumns(const ColumnReader& Column, bool AUILanguageToo);
    void PrepareDictionaryValidationOptions(TQClass_FieldValidate& AOptions) const;
    void PrepareFloatDigits(TQClass_FieldValidate& AOptions) const;
    // Appends a view with that unit and format, serving the unit system.
    void AddParameterView(const QString& AUnitSymbol, const QString& AFormat, const QString& AUnitSystem);

    std::unique_ptr<TQClass_FieldValidate> FValidateOptions;
    TQDO_FieldDataType FPhysicalDataType = TQDO_FieldDataType::qdoft_Other;
    int FPhysicalIndex = -1;
};

} // namespace quarvo
