// The definitions of the input parameters of an analysis: a list of definitions (TQClass_InputProperties), each
// with its identity, names and type and, by type, its numeric settings (a default one and one per kernel unit),
// text settings or file-name settings, its hiding conditions and the field definition that makes it a table column.
//
// The kernel units, unit systems and the parameters of the kernel configuration are looked up in the configuration
// that encloses the settings (numeric settings' names, profile parameters) or in the program's one configuration
// (OstrelConfigRoot: the unit symbols of field definitions).
//
// No operation raises for missing data: lookups that find nothing give none, an empty text or an empty list; the
// group operations do nothing outside a list of definitions.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_Dictionary;
class TQClass_FieldDef;
class TStringList;

enum class TInputPropertyType : quint8 { iptp_numeric, iptp_text, iptp_date, iptp_filename };
QUARVO_ENUM_RANGE(TInputPropertyType, iptp_numeric, iptp_filename)
enum class TInpPropTp : quint8 { tipt_Simple, tipt_Enum, tipt_Dict };
enum class TInputPropertyFileType : quint8 { ipfnt_In, ipfnt_Out };
enum class TInputPropertyDependenceType : quint8 { iptdt_hide };

class TQClass_InputProperty;
class TQClass_InputPropertyNumerics;

// Class 868: 1 PropertyUnit, 2 Decimals, 3 MinValue, 4 MaxValue, 5 MinValueWarning, 6 MaxValueWarning, 7
// DefaultValue, 8 SpinIncrement (1), 9 Enumeration, 10 DefaultInputType, 11 to 14 AllowInputTypeConstant (on),
// ...List, ...Increment, ...Statistic, 15 StatisticTypes, 16 EditProfile, 17 ProfileParam, 18 WithoutDefaultValue,
// 19 PropertyUnitGUID, 20 PropertyUnitSystemGUIDs, 21 AllowInputTypeNoValue, 22 DoNotCountVariations, 23
// DefaultValueList, 24 AllowInputTypeAuto, 25 to 28 the four exclusion flags. Image 110.
class TQClass_InputPropertyNumeric : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InputPropertyNumeric, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 3444 "Numeric", followed by " [" + the short name of its kernel unit + "]" when the settings lie inside
    // the kernel configuration and their unit GUID names one of its units.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }
    // Only for settings of a numeric definition, in this order: 7326 (a range whose maximum is not above its
    // minimum), 4218 (no input variant allowed; automatic alone does not count), 4219 (the default variant is not
    // allowed), 4220 (statistic allowed without statistic kinds).
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    QString PropertyUnit() const { return GetPVString(1); }
    quint8 Decimals() const { return GetPVByte(2); }
    double MinValue() const { return GetPVReal(3); }
    double MaxValue() const { return GetPVReal(4); }
    double MinValueWarning() const { return GetPVReal(5); }
    double MaxValueWarning() const { return GetPVReal(6); }
    double DefaultValue() const { return GetPVReal(7); }
    double SpinIncrement() const { return GetPVReal(8); }
    QString Enumeration() const { return GetPVString(9); }
    TInputPropertyVariationType DefaultInputType() const { return TInputPropertyVariationType(GetPVByte(10)); }
    void SetDefaultInputType(TInputPropertyVariationType Value) { SetPVByte(10, quint8(Value)); }
    QString StatisticTypes() const { return GetPVString(15); }
    bool EditProfile() const { return GetPVBoolean(16); }
    QString ProfileParam() const { return GetPVString(17); }
    QString PropertyUnitGUID() const { return GetPVString(19); }
    QString PropertyUnitSystemGUIDs() const { return GetPVString(20); }
    bool WithoutDefaultValue() const { return GetPVBoolean(18); }
    bool DoNotCountVariations() const { return GetPVBoolean(22); }
    QString DefaultValueList() const { return GetPVString(23); }
    bool MinValueExclude() const { return GetPVBoolean(25); }
    bool MaxValueExclude() const { return GetPVBoolean(26); }
    bool MinValueWarningExclude() const { return GetPVBoolean(27); }
    bool MaxValueWarningExclude() const { return GetPVBoolean(28); }

    // The allow flag of a variant (property 21, 24, 11, 12, 13, 14); ipnt_listAllButton is always allowed.
    bool AllowInputType(TInputPropertyVariationType AType) const;
    // MinValue or MaxValue differs from 0.
    bool HasErrorRange() const;
    // The warning range lies inside the error range and differs from it.
    bool HasWarningRange() const;
    // Enumeration split at line breaks, entries trimmed, empty ones dropped; true with at least one entry.
    bool HasEnumerations(TStringList* AList = nullptr) const;
    // PropertyUnitSystemGUIDs split at commas, entries trimmed, empty ones dropped.
    void GetOstrelUnitSystemGUIDsList(TStringList& AList) const;
    bool HasOstrelUnitSystemGUID(const QString& AUnitSystemGUID) const;
    // The definition these settings belong to (directly or through the per-unit collection); none outside one.
    TQClass_InputProperty* InputProperty() const;
    // The settings lie in the per-unit collection, not directly in their definition.
    bool IsPerUnitDefinition() const;
    // The input properties of the enclosing kernel configuration; nothing outside one.
    void GetOstrelParameters(TStringList& AList) const;
    // The input property of the kernel configuration whose GUID is ProfileParam; none outside one.
    TQClass_InputProperty* GetProfileInputProperty() const;
};

// Class 996: the numeric settings per kernel unit. Trees and lists show the definition's default settings first,
// then the own items; only the own items may be deleted. Text 3444, image 132.
class TQClass_InputPropertyNumerics : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InputPropertyNumerics, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 132; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    bool EnableDeleteCollectionItem(TQ_Quarvo* Item) const override;
    void TreeViewUI_CreateChildNodes() override;
    void ListViewUI_AddClasses(TQ_Quarvo* ListViewClasses) override;

    // The default settings of the enclosing definition; none outside one.
    TQClass_InputPropertyNumeric* DefaultDefinition() const;
};

// Class 805: 1 Enumeration, 2 PropertyType (tipt_Enum), 3 PropertyLength (80), 4 Dictionary, 5 DefaultValue, 6
// DefaultInputType, 7 AllowInputTypeConstant (on), 8 ...List, 9 ...NoValue, 10 ...Auto. The own dictionary takes
// the definition's GUID and description. Text 3445, image 110.
class TQClass_InputPropertyString : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InputPropertyString, TQ_Quarvo)
public:
    void InitProperties() override;
    void AfterInitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }
    // Shows the own dictionary below it for tipt_Dict.
    void TreeViewUI_CreateChildNodes() override;
    // Only for settings of a text definition: 4218 without constant and list, 4219 for a default of constant or
    // list that is not allowed.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    QString Enumeration() const { return GetPVString(1); }
    TInpPropTp PropertyType() const { return TInpPropTp(GetPVByte(2)); }
    void SetPropertyType(TInpPropTp Value) { SetPVByte(2, quint8(Value)); }
    TInputPropertyVariationType DefaultInputType() const { return TInputPropertyVariationType(GetPVByte(6)); }
    void SetDefaultInputType(TInputPropertyVariationType Value) { SetPVByte(6, quint8(Value)); }
    TQClass_Dictionary* Dictionary() const;
    QString DefaultValue() const { return GetPVString(5); }
    // The allow flag of a variant: constant 7, list 8, no value 9, automatic 10; false for the others.
    bool AllowInputType(TInputPropertyVariationType AType) const;
    bool HasEnumerations(TStringList* AList = nullptr) const;
};

// Class 791: 1 FileType (ipfnt_In), 2 FileExtensions, 3 AllowInputTypeNoValue. Text 6464, image 110.
class TQClass_InputPropertyFileName : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InputPropertyFileName, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }

    TInputPropertyFileType FileType() const { return TInputPropertyFileType(GetPVByte(1)); }
    void SetFileType(TInputPropertyFileType Value) { SetPVByte(1, quint8(Value)); }
};

// Class 1005: 1 Name, 2 PropertyDependenceType (iptdt_hide), 3 Expression. Name or text 1042, image 325.
class TQClass_InputPropertyDependence : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InputPropertyDependence, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 325; }

    TInputPropertyDependenceType PropertyDependenceType() const {
        return TInputPropertyDependenceType(GetPVByte(2));
    }
    void SetPropertyDependenceType(TInputPropertyDependenceType Value) { SetPVByte(2, quint8(Value)); }
    QString Expression() const { return GetPVString(3); }
    void SetExpression(const QString& Value) { SetPVString(3, Value); }
};

// Class 1006: the hiding conditions. Text 4129, image 326.
class TQClass_InputPropertyDependencies : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InputPropertyDependencies, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 326; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
};

// Class 864: 1 PropertyGUID (new on creation), 2 MacroName, 3 Description, 4 PropertyType (iptp_numeric), 5
// NumericDefinitions, 6 StringDefinitions, 7 XMLName, 8 FileNameDefinitions, 9 NumericsDefinitions, 10
// EditParameterGroup, 11 ParameterGroupParams (member GUIDs joined by ","), 12 ParameterGroupName, 13
// Dependencies, 14 Hint, 15 FieldDef. MacroName or text 3469, image 110, help 6714.
class TQClass_InputProperty : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InputProperty, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // A new PropertyGUID, which the own dictionary's description takes too.
    void AfterAddCollectionItem() override;
    // By type: numeric the per-unit settings and the field definition, text the text settings, file name the
    // file-name settings; then always the dependencies.
    void TreeViewUI_CreateChildNodes() override;

    QString PropertyGUID() const { return GetPVString(1); }
    QString MacroName() const { return GetPVString(2); }
    void SetMacroName(const QString& Value) { SetPVString(2, Value); }
    QString Description() const { return GetPVString(3); }
    TInputPropertyType PropertyType() const { return TInputPropertyType(GetPVByte(4)); }
    void SetPropertyType(TInputPropertyType Value) { SetPVByte(4, quint8(Value)); }
    bool EditParameterGroup() const { return GetPVBoolean(10); }
    QString ParameterGroupParams() const { return GetPVString(11); }
    QString XMLName() const { return GetPVString(7); }

    TQClass_InputPropertyNumeric* NumericDefinitions() const;
    TQClass_InputPropertyString* StringDefinitions() const;
    TQClass_InputPropertyFileName* FileNameDefinitions() const;
    TQClass_InputPropertyNumerics* NumericsDefinitions() const;
    TQClass_InputPropertyDependencies* Dependencies() const;
    TQClass_FieldDef* FieldDef() const;
    // The child objects the tree shows below the definition, in order.
    std::vector<TQ_Quarvo*> ShownDefinitions() const;

    bool ProfileInput() const;
    // Numeric with a kernel unit GUID in the default settings.
    bool HasNumericUnit() const;
    // The settings for a kernel unit: the default ones when their unit GUID matches (without case), else the first
    // per-unit item with that GUID, else the default ones.
    TQClass_InputPropertyNumeric* OstrelNumericDef(const QString& AUnitGUID) const;
    // The kernel unit the parameter uses in a kernel unit system: the default settings' unit when they list the
    // system, else that of the first per-unit item listing it, else the default settings' unit.
    QString FindUnitGUID(const QString& AUnitSystemGUID) const;
    // A pick-list text parameter: text type, tipt_Enum, constant allowed, list allowed by AAllowList.
    void PrepareStringEnumInput(bool AAllowList);

    // Appends a copy of every other definition of the enclosing list.
    void GetPossibleParameterGroupParams(TQ_Quarvo* AItems) const;
    // Appends a copy of each definition of the enclosing list named in ParameterGroupParams, in that order; GUIDs
    // without a definition are skipped.
    void GetCurrentParameterGroupParams(TQ_Quarvo* AItems) const;
    // ParameterGroupParams := the items' GUIDs joined by ",".
    void SetCurrentParameterGroupParams(const TQ_Quarvo* AItems);
    // The current members' macro names joined by ",".
    QString GetCurrentParameterGroupParamsNames() const;
    // With HasNumericUnit: the field definition takes the kernel unit's symbol, the double type and the format
    // "20." followed by the default settings' decimals; otherwise nothing.
    void InitializeFieldDefUnit();
    // With HasNumericUnit: the program unit system taken out of the field's parameter views, or its settings
    // copied to another unit system; otherwise nothing.
    void RemoveUnitSystem(const QString& AGUID);
    void CopyUnitSystem(const QString& ASourceGUID, const QString& ADestGUID);

private:
    // The definitions of the enclosing list whose GUIDs stand in ParameterGroupParams, in that order.
    std::vector<const TQClass_InputProperty*> CurrentGroupMembers() const;
};

// Class 865: the list of definitions; PropertyGUID is kept unique. Text 2235, image 132.
class TQClass_InputProperties : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InputProperties, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 132; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_InputProperty* Property(int AIndex) const;
    // The first definition with exactly that PropertyGUID; none.
    TQClass_InputProperty* FindProperty(const QString& APropertyGUID) const;
    // Appends the shown name and object of every definition, in list order.
    void GetDisplayNames(TStringList& AList) const;
    // InitializeFieldDefUnit, RemoveUnitSystem or CopyUnitSystem on every definition.
    void PrepareUnitFieldDef();
    void RemoveUnitSystem(const QString& AGUID);
    void CopyUnitSystem(const QString& ASourceGUID, const QString& ADestGUID);
};

} // namespace quarvo
