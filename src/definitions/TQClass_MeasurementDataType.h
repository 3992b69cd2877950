// A measurement data type: one kind of measurement data that objects carry (a water analysis, a laboratory test, a
// time series of levels, a grain-size analysis). Its three-character descriptor is its key everywhere; its option
// bits choose the storage model of its records (one row per record in its own table, or one row per value in the
// value, text and date tables) and which system fields they carry. Its parameters are field definitions held in
// parameter groups; it may hold groups of sub data types, and a root data type with all its sub data types at any
// depth is its complex (root first, then each group's data types in order, each followed by its own complex).
//
// Records of a data type are rows whose columns are the eight system fields INVID, INVTYPE, SMPID, SMPNAME,
// SMPDATE, SMPTIME, PARSMPID and QUARVOGUID at positions 0 to 7 and the parameters from position 8, groups in order
// and parameters in group order.
//
// Lookups report absence with nil, -1, false or an empty text and never raise. Operations that need a measurement
// description above the data type answer their neutral value without one. Descriptors of data types compare
// exactly; field and group names without regard to case.
#pragma once

#include "base/Q3_TC.h"
#include "base/QuarvoLanguages.h"
#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "platform/DateTime.h"
#include "tables/IQuarvoMeasurementDataType.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace quarvo {

class IQuarvoRecord;
class TQClass_CalcFormulas;
class TQClass_CodeScanConfig;
class TQClass_CompList;
class TQClass_CompListGroups;
class TQClass_FieldDef;
class TQClass_FieldDefs;
class TQClass_LocalizeStrings;
class TQClass_MeasurementDataTypeGroups;
class TQClass_MeasurementDataTypeDiffs;
class TQClass_MeasurementDataTypeLoadOptions;
class TQClass_MeasurementDataTypes;
class TQClass_MeasurementDescription;
class TQClass_MesProgram;
class TQClass_MesPrograms;
class TQClass_Plausibilities;
class TQClass_QuarvoTree;
class TQClass_ShortCut;
class TQClass_StringList;
class TQClass_QuarvoTree;
class TQClass_QuarvoTreeNode;
class TQClass_TableStructure;
class TQDO_DF_ExecuteCommand;
class TStringList;

// The localised name in the interface language (with its fallbacks) when there are localised names, else the
// plain name of older files.
QString LocalizedNameOrPlain(const TQClass_LocalizeStrings* ANames, const QString& APlain);

// A parameter group of a data type (class 576): 1 Descriptor (matched by the parameters' Field_Grp),
// 2 LegacyDisplayName, 3 MeasurementGroupOptions (bit 0 IsVisible), 5 ParamDefs (the parameters),
// 6 DisplayName_LocalizeStrings.
class TQClass_MeasurementParameterGroup : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MeasurementParameterGroup, TQ_Quarvo)
public:
    void InitProperties() override;
    // A group read with only the name of older files (LegacyDisplayName) takes it as the automatic and the
    // interface language's name.
    void AfterInitProperties() override;
    // DisplayNameCLDefault, or text 6690 "Group".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 381; }
    // The descriptor in upper case: groups of two descriptions pair by descriptor without regard to case.
    bool CollectionCompareItemID(QString& ID) const override;
    // False with text 6933 for an empty name, 5691 when the name has a non-empty "[...]" part (the text inside the
    // last "[" ... "]" pair, or everything before the last "]" without a "["), 5685 when another group of the
    // same list has the descriptor without regard to case.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    QString GetDescriptor() const override { return Descriptor(); }
    QString Descriptor() const { return GetPVString(1); }
    void SetDescriptor(const QString& Value) { SetPVString(1, Value); }
    QString LegacyDisplayName() const { return GetPVString(2); }
    void SetLegacyDisplayName(const QString& Value) { SetPVString(2, Value); }
    quint32 MeasurementGroupOptions() const { return GetPVWord32(3); }
    void SetMeasurementGroupOptions(quint32 Value) { SetPVWord32(3, Value); }
    bool IsVisible() const { return (MeasurementGroupOptions() & 1u) != 0; }
    void SetIsVisible(bool Value) { SetMeasurementGroupOptions((MeasurementGroupOptions() & ~1u) | (Value ? 1u : 0u)); }
    TQClass_FieldDefs* ParamDefs() const;
    TQClass_LocalizeStrings* DisplayName_LocalizeStrings() const;
    // The localised name in the interface language when there are localised names, else LegacyDisplayName.
    QString DisplayNameCLDefault() const;
    // The localised name in the data-input language; DisplayNameCLDefault when that is empty.
    QString DisplayNameIPLocalized() const;
    // Add, insert and delete elements (set 112).
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // One child node per parameter, only while the tree shows a comparison.
    void TreeViewUI_CreateChildNodes() override;
    // Adds the group (its name and descriptor, image 71, the group as data) below AParentNode and below it its
    // parameters with image 110, sorted ascending: with lbtvo_AddMesswerteHeader first the fields SMPNAME,
    // SMPDATE and SMPTIME of the system structure DATTABS; lbtvo_NumberFieldsOnly keeps only fields of type "N",
    // lbtvo_WithoutReadOnlyField drops read-only ones. Each parameter's key is APrefix, then (with
    // lbtvo_AppendDatTypeDesc) ADataTypeDesc and ":", then the field name; with lbtvo_AddCASNumber its CAS symbol is
    // the "CAS" property of the parameter of that name in the system library's data type ADataTypeDesc.
    void BuildParameters(TQClass_QuarvoTree* ATree, TQClass_QuarvoTreeNode* AParentNode, const QString& ADataTypeDesc,
                         const QString& APrefix, TLTO_BuildFieldListOptions ABuildFieldListOptions) const;
};

// The frame class of the parameter groups of a data type inside a database; it has no members.
class TQFrame_MeasurementParameterGroupsDB : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_MeasurementParameterGroupsDB, TQ_Quarvo)
};

// The parameter groups of a data type (class 577), an owning list of TQClass_MeasurementParameterGroup. Every
// operation walks the groups in order and their parameters in order.
class TQClass_MeasurementParameterGroups : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MeasurementParameterGroups, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_MeasurementParameterGroup* Group(int AIndex) const;
    // Text 3050 "Parameter".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 132; }
    // 8630 inside a database, else 8505.
    int GetHelpClassID(TQ_Quarvo* ReferenzType) const override;
    // TQFrame_MeasurementParameterGroupsDB inside a database, else the class itself.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;
    // Items TQClass_MeasurementParameterGroup, no change message, order not important; frame option 64 with
    // buttons 48 inside a database, else option 64 with buttons 57 under system editing, else option 4.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // Nothing may be copied or pasted inside a database; elsewhere the default.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // A database (class 1066) owns the list.
    bool IsInDataBase() const;
    // Whether the owning data type allows editing; false when the owner is not a data type.
    bool FRAME_CanEdit() const;
    // The first group that has a parameter of that name (without regard to case); none otherwise.
    TQClass_MeasurementParameterGroup* GROUPS_FindGroupByFieldName(const QString& FieldName) const;
    // Some group has a parameter (of those the list names, when given) without value count.
    bool MESPARAM_WithoutValueCount(const TStringList* OptionalParameters = nullptr) const;
    // Frees the first parameter whose Field_Name equals the name exactly, from the first group that has one.
    void MESPARAM_DeleteParamByFieldName(const QString& AFieldName);

    // The highest Param_ID; 0 without parameters.
    quint32 PARAMID_GetHighest() const;
    void PARAMID_ClearAll();
    // Every parameter whose Param_ID is 0 gets LastParamID + 1, counting on across the groups.
    void PARAMID_Actualize(quint32& LastParamID);
    // The first parameter with that identity; none when there is none.
    TQClass_FieldDef* MESPARAM_FindFieldDefByParamID(quint32 ParamId) const;
    // Appends the names of the parameters that carry the extra property.
    void MESPARAM_GetByProperty(TStringList& FieldList, const QString& AProperty) const;
    // Remove the parameters not named in the list (without regard to case) / without the property / whose name
    // the list lacks, then every group left empty.
    void MESPARAM_ReduceOnFieldList(const TStringList& FieldList);
    void MESPARAM_ReduceOnProperty(const QString& AProperty);
    void MESPARAM_ReduceOnFieldDefs(const TQClass_FieldDefs& FieldDefs);
    // Frees the groups without parameters.
    void GROUPS_RemoveEmptyGroups();
    // The first group whose descriptor equals the text exactly; none otherwise.
    TQClass_MeasurementParameterGroup* GROUPS_FindGroup(const QString& Descriptor) const;
    // Appends copies of all parameters.
    void MESPARAM_GetParameters(TQClass_FieldDefs& FieldDefs) const;
    void MESPARAM_ResetValueCount();
    // Sets the run-time StateIndex of every parameter / counts the parameters whose StateIndex is the value.
    void MESPARAM_SetStateIndexes(int Value);
    int MESPARAM_CountStateIndexes(int Value) const;
    // Some parameter has Field_Type "S".
    bool MESPARAM_HasTimeStampParameter() const;
    void MESPARAM_ChangeDictionaryItemDescriptor(const QString& AOldDesc, const QString& ANewDesc);
    // Frees the parameters whose StateIndex is -1, then every group left empty.
    void MES_RemoveUnselected();
    // Appends the dictionary descriptors of all parameters, each once.
    void DICT_GetList(TStringList& Dictionaries) const;
    // The unit systems of the parameters, group by group.
    void CopyUnitSystem(const QString& ASourceGUID, const QString& ADestGUID);
    bool HasUnitSystem(const QString& ASourceGUID) const;
    void RemoveUnitSystem(const QString& AGUID);
    void ConvertDynamicUnitToUCSSystem();
    // One protocol line per unknown unit symbol; the number of such symbols.
    int DetectUnknownUnitSymbols(TStringList& AProtokoll) const;

private:
    // Calls the action on the parameter list of every group that has one, in order.
    template <class F> void ForEachParamDefs(F&& AAction) const;
};

// A measurement data type (class 578). Stored items: 1 Descriptor, 2 DisplayName (the plain name of older files),
// 3 Options, 4 MeasurementParameterGroups, 5 CalcFormulas, 6 Plausibilities, 7 MesPrograms, 8 ShortCut,
// 9 CompareLists, 10 GUID (a new braced GUID when not loaded), 13 MeasurementDataTypeGroups (its sub data types),
// 14 SortField, 15 SortFieldDown, 16 CanChangeSystemDT, 17 DisplayName_LocalizeStrings, 18 LoadOptions,
// 19 CodeScanConfig. Numbers 11 and 12 are not used.
//
// Option bits of property 3: 0 ListCompare, 2 LDM (clear: SDM), 4 ShowIonBalance, 5 WithoutDateTime,
// 6 WithoutName, 8 Hidden, 9 ReadOnly, 10 WithoutTime, 11 ExtendedParameters (laboratory fields of the value
// table), 12 System, 13 QuarvoClass, 14 LabCondition, 15 DescribeStateOrDefaults, 16 QualityCheck, 17 QuarvoGUID,
// 18 UseTimpStamp, 19 RecordChangeProtocol, 20 AutoCreate. Bits 1, 3, 7 and 21 to 31 are kept as loaded.
class TQClass_MeasurementDataType : public TQ_Quarvo, public IQuarvoMeasurementDataType {
    QUARVO_CLASS(TQClass_MeasurementDataType, TQ_Quarvo)
public:
    ~TQClass_MeasurementDataType() override;

    // The option bits by number.
    enum TOptionBit : int {
        obListCompare = 0, obLDM = 2, obShowIonBalance = 4, obWithoutDateTime = 5, obWithoutName = 6, obHidden = 8,
        obReadOnly = 9, obWithoutTime = 10, obExtendedParameters = 11, obSystem = 12, obQuarvoClass = 13,
        obLabCondition = 14, obDescribeStateOrDefaults = 15, obQualityCheck = 16, obQuarvoGUID = 17,
        obUseTimpStamp = 18, obRecordChangeProtocol = 19, obAutoCreate = 20
    };
    // The editor's label text of an option bit; 0 for a bit the editor does not offer with a label of its own.
    static quint16 OptionEditorLabel(int ABit);
    // The editor's headings with their bits, in the editor's order: 8605 (6, 5, 10, 18), 8604 (11, 14, 17),
    // 2324 (9, 20), 8606 (0, 4, 15, 19, 12).
    struct TOptionHeading {
        quint16 TextIdent;
        std::vector<int> Bits;
    };
    static const std::vector<TOptionHeading>& OptionEditorHeadings();

    void InitProperties() override;
    void InitRuntime() override;
    // An old plain name (property 2) without multilingual names goes into the names as the automatic entry and the
    // entry of the interface language; property 2 stays.
    void AfterInitProperties() override;
    void InitHelp() override;
    // DisplayNameCLDefault, or text 6420 "Data type".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 111; }
    // The language the nearest description gives this data type; -1 without one.
    int GetLanguageID() const override;
    QString GetDescriptor() const override { return Descriptor(); }
    // "Descriptor", "DisplayName_LocalizeStrings", "MeasurementDataTypeGroups".
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    QVariant GetSortValue() const override { return DisplayNameCLDefault(); }
    // The descriptor; always true.
    bool CollectionCompareItemID(QString& ID) const override;
    // No clipboard operations of its own.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // A pasted data type with tclpo_PasteClass: this data type takes over all its properties and children; any
    // other case does nothing.
    void ExecutePasteFromClipboard(TQ_Quarvo* PasteClass, int InsertOption) override;
    // A new GUID for the data type and every group and data type below it, depth first.
    void AfterAddCollectionItem() override;
    void TreeViewUI_CreateChildNodes() override;
    // TQFrame_MeasurementDataTypeDB inside a database, else the class itself.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;
    // 8627 inside a database, else 8083.
    int GetHelpClassID(TQ_Quarvo* ReferenzType) const override;
    // In order: 1643 no name, 7049 descriptor not of three characters, 5687 descriptor taken elsewhere in the
    // description, 5699 a root data type that no investigation type holds, 8629 an invalid short-cut.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    // False with caption 6291 and the reserved-name message of the complex when some parameter's field name is a
    // reserved word; true otherwise.
    bool CheckClassWarning(QString& WarningCaption, QString& WarningMessage) const override;

    // ---- stored items
    QString Descriptor() const { return GetPVString(1); }
    void SetDescriptor(const QString& Value) { SetPVString(1, Value); }
    QString DisplayName() const { return GetPVString(2); }
    void SetDisplayName(const QString& Value) { SetPVString(2, Value); }
    quint32 Options() const { return GetPVWord32(3); }
    void SetOptions(quint32 Value) { SetPVWord32(3, Value); }
    TQClass_MeasurementParameterGroups* MeasurementParameterGroups() const;
    TQClass_CalcFormulas* CalcFormulas() const;
    TQClass_Plausibilities* GetPlausibilities() const;
    TQClass_MesPrograms* MesPrograms() const;
    TQClass_ShortCut* ShortCut() const;
    TQClass_CompListGroups* CompareLists() const;
    QString GUID() const { return GetPVString(10); }
    void SetGUID(const QString& Value) { SetPVString(10, Value); }
    TQClass_MeasurementDataTypeGroups* MeasurementDataTypeGroups() const;
    QString SortField() const { return GetPVString(14); }
    void SetSortField(const QString& Value) { SetPVString(14, Value); }
    bool SortFieldDown() const { return GetPVBoolean(15); }
    void SetSortFieldDown(bool Value) { SetPVBoolean(15, Value); }
    TQClass_LocalizeStrings* DisplayName_LocalizeStrings() const;
    TQClass_MeasurementDataTypeLoadOptions* LoadOptions() const;
    TQClass_CodeScanConfig* CodeScanConfig() const;

    // ---- run-time fields
    int RecordCount = -1;
    bool DicsLoaded = false;
    TDateTime LastUserRulerMinDate = -1.0;
    TDateTime LastUserRulerMaxDate = -1.0;
    bool LastUserRulerMaxDateSet = false;
    TComplexDataTypeJoin* ComplexDataTypeJoin() const { return FComplexDataTypeJoin.get(); }

    // ---- names
    // The multilingual name in the interface language (with its fallbacks) when it has entries, else property 2.
    QString DisplayNameCLDefault() const;
    // The multilingual name in the data-input language; DisplayNameCLDefault when that is empty.
    QString DisplayNameIPLocalized() const;
    // DisplayNameCLDefault + "  [" + descriptor + "]".
    QString DisplayNameUIWithDescriptor() const;

    // ---- option bits
    bool Option_ListCompare() const { return Bit(obListCompare); }
    bool Option_LDM() const { return Bit(obLDM); }
    bool Option_SDM() const { return !Bit(obLDM); }
    bool Option_ShowIonBalance() const { return Bit(obShowIonBalance); }
    bool Option_WithoutDateTime() const { return Bit(obWithoutDateTime); }
    bool Option_WithDateTime() const { return !Bit(obWithoutDateTime); }
    bool Option_WithoutName() const { return Bit(obWithoutName); }
    bool Option_WithName() const { return !Bit(obWithoutName); }
    bool Option_Hidden() const { return Bit(obHidden); }
    bool Option_ReadOnly() const { return Bit(obReadOnly); }
    bool Option_WithoutTime() const { return Bit(obWithoutTime); }
    bool Option_WithTime() const { return !Bit(obWithoutTime); }
    bool Option_ExtendedParameters() const { return Bit(obExtendedParameters); }
    bool Option_System() const { return Bit(obSystem); }
    bool Option_QuarvoClass() const { return Bit(obQuarvoClass); }
    bool Option_LabCondition() const { return Bit(obLabCondition); }
    bool Option_DescribeStateOrDefaults() const { return Bit(obDescribeStateOrDefaults); }
    bool Option_QualityCheck() const { return Bit(obQualityCheck); }
    bool Option_QuarvoGUID() const { return Bit(obQuarvoGUID); }
    bool Option_UseTimpStamp() const { return Bit(obUseTimpStamp); }
    bool Option_RecordChangeProtocol() const { return Bit(obRecordChangeProtocol); }
    bool Option_AutoCreate() const { return Bit(obAutoCreate); }
    void TABLE_SetLDM() { SetBit(obLDM, true); }
    void TABLE_SetSDM() { SetBit(obLDM, false); }
    // TABLE_SetSDM (true) or TABLE_SetLDM (false) on every data type of the complex.
    void MODEL_COMPLEX_Set(bool ASDM);
    // Copies one bit of the source's options.
    void OPTIONS_Update(const TQClass_MeasurementDataType& ASource, int ABit);
    // Copies bits 0 and 4 of a system data type to this database copy.
    void OPTIONS_AssignSystemOptionsToDatabase(const TQClass_MeasurementDataType& ASource);

    // ---- derived rules
    bool INFO_IsSubDatType() const { return INFO_HasParentDataType(); }
    // Bit 18 set, bits 5 and 10 clear.
    bool INFO_UseTimeStamp() const;
    // The records carry PARSMPID and QUARVOGUID.
    bool INFO_NeedMESREGExtension() const;
    // A root data type with date and time whose system-library namesake (when there is one) uses the ruler.
    bool INFO_SupportsTimeLineRuler() const;
    bool INFO_HasCodeScanSupport() const;
    // Property 16 in the system library; elsewhere the value of the system library's data type of this
    // descriptor, false without one.
    bool CanChangeSystemDT() const;
    void SetCanChangeSystemDT(bool Value) { SetPVBoolean(16, Value); }
    bool INFO_CanChangeDataModell() const;
    bool INFO_CanAddParameters() const { return INFO_CanChangeDataModell(); }
    bool INFO_CanImportData() const;
    // A descriptor of three characters, "L" and an integer above 0 (L05 yes; L1A, L00, l05 no).
    bool INFO_IsGeotechnical() const;
    // The descriptor is "G78" exactly.
    bool INFO_IsGrainSize() const;
    TMESDescriptionType DescriptionType() const;
    // A database (class 1066) is an ancestor.
    bool INFO_HasParentDatabase() const;
    // The interface language the nearest description gives the descriptor; German without one.
    TResourceLanguage INFO_Language() const;
    // Text 5212 "SDM" or 5213 "LDM".
    QString INFO_GetModelName() const;
    QString INFO_TableTab01() const { return Descriptor() + QStringLiteral("TAB01"); }
    QString INFO_TableTab02() const { return Descriptor() + QStringLiteral("TAB02"); }
    QString INFO_TableTabVal() const { return Descriptor() + QStringLiteral("VAL01"); }
    QString INFO_TableTabTxt() const { return Descriptor() + QStringLiteral("TXT01"); }
    QString INFO_TableTabDat() const { return Descriptor() + QStringLiteral("DAT01"); }
    // The descriptors of the investigation types holding this data type (appended).
    void INVTYPES_GetList(TStringList& AList) const;
    QString INFO_FindFirstInvTypeDescriptor() const;

    // ---- IQuarvoMeasurementDataType
    QString MESPARAM_DATTYPE_GetFieldLongDisplay(const QString& AFieldName) const override;
    // False unless system editing is on; then false for a system data type that databases may change.
    bool INFO_FrameCanEdit() const override;

    // ---- the complex
    TQClass_MeasurementDataType* INFO_GetParentDataType() const;
    bool INFO_HasParentDataType() const { return INFO_GetParentDataType() != nullptr; }
    bool INFO_IsRootDataType() const { return !INFO_HasParentDataType(); }
    TQClass_MeasurementDataType* INFO_GetRootDataType();
    bool INFO_HasSubDataTypes() const;
    // Appends this data type and its sub data types in complex order (not owned).
    void COMPLEX_GetPointer(std::vector<TQClass_MeasurementDataType*>& AList);
    // Appends the descriptors in complex order; without the root flag the entries equal to the root's descriptor
    // (without regard to case) are left out.
    void INFO_COMPLEX_GetDescriptors(TStringList& AList, bool AIncludeRoot);
    bool INFO_HasTimeStampParameter() const;
    quint32 MESPARAM_COMPLEX_PARAMID_GetHighest();
    void MESPARAM_COMPLEX_PARAMID_ClearAll();
    // Numbers the zero identities of the complex from the larger of AHighestParamID and 50000 on.
    void MESPARAM_COMPLEX_PARAMID_Actualize(quint32 AHighestParamID);
    // For every data type of the complex: 6843 for a group descriptor twice (without regard to case), 8331 for a
    // field name twice in the complete field list.
    void COMPLEX_CheckBasicDataTypeDefs();
    // Copies of the parameters of the complex whose field name is a reserved word.
    void MESPARAM_COMPLEX_GetFieldsWithReservedName(TQClass_FieldDefs& AFieldDefs);
    // One line per such parameter: long name + " :   " + field name.
    void MESPARAM_COMPLEX_BuildFieldListWithReservedName(TStringList& AList);
    // Empty without such parameters; else text 5222 with its colon, CR LF CR LF and the lines joined by CR LF.
    QString MESPARAM_COMPLEX_BuildFieldListWithReservedNameMessage();
    // Appends copies of the complex in complex order; the list owns them (each copy with its own sub data types).
    void COMPLEX_GetCopy(TQClass_MeasurementDataTypes& AList) const;
    // The first data type of that descriptor (exact) in the groups, one level deep; none otherwise.
    TQClass_MeasurementDataType* INFO_FindDirectChildDataType(const QString& ADescriptor) const;
    // 1 without sub data types, else the number of data types of the complex.
    int INFO_COMPLEX_DataTypeCount();
    // The sum of MESPARAM_DATATYPE_Count over the complex.
    int MESPARAM_COMPLEX_Count();
    void MESPARAM_COMPLEX_ResetValueCount();
    void MESPARAM_COMPLEX_SetStateIndexes(int AValue);
    int MESPARAM_COMPLEX_CountStateIndexes(int AValue);
    // Frees the parameters whose StateIndex is -1 and then the empty groups: of this data type / of the complex.
    void MESPARAM_RemoveUnselected();
    void MESPARAM_COMPLEX_RemoveUnselected();
    // DisplayNameCLDefault of the first data type of the complex without parameters; empty when all have some.
    QString MESPARAM_COMPLEX_WithoutParameters();
    // Appends copies of the parameters of the complex.
    void MESPARAM_COMPLEX_GetDataTypeFieldDefs(TQClass_FieldDefs& AFieldDefs);
    void MESPARAM_COMPLEX_ChangeDictionaryItemDescriptor(const QString& AOldDesc, const QString& ANewDesc);
    // Appends the dictionaries the parameters of the complex use, each once.
    void DICT_COMPLEX_GetList(TStringList& AList);
    // Appends the files needed to install the calculation formulas of the complex.
    void CALCFORMULAS_COMPLEX_GetListInstall(TStringList& AList);
    // The unit systems (by GUID) of the parameters of the complex.
    void COMPLEX_CopyUnitSystem(const QString& ASourceGUID, const QString& ADestGUID);
    void COMPLEX_RemoveUnitSystem(const QString& AGUID);
    bool COMPLEX_HasUnitSystem(const QString& AGUID);
    // Converts the dynamic units and frees the formulas the conversion makes obsolete, data type by data type.
    void COMPLEX_ConvertDynamicUnitToUCSSystem();
    // Per data type with unknown unit symbols: a header entry (CR LF, 80 underscores, CR LF, "Data type:", CR LF,
    // the descriptor, CR LF) in front of its lines.
    void COMPLEX_DetectUnknownUnitSymbols(TStringList& AProtokoll);
    // Appends one relation row (fields 0 to 6 of DATRELAT) per data type and group of the complex, depth first;
    // the root's row gets AStartID and every further row the next number.
    void COMPLEX_BuildRelations(TQDO_DF_ExecuteCommand& ACommand, int AStartID);
    // Takes over the source's multilingual display name and that of every parameter group the source also has
    // (by exact descriptor); nothing for nil.
    void PrepareLocalizeStrings(const TQClass_MeasurementDataType* ASource);
    // Appends the differences of this data type against the source (missing parameters, units that do not convert,
    // field types that cannot take the source's data, other long names) and sorts the list.
    void CalculateDataTypeDiffs(const TQClass_MeasurementDataType& ASource, TQClass_MeasurementDataTypeDiffs& ADiffs) const;
    // Every parameter of the complex takes over the system presentation of the source's parameter of the same name
    // in the source's data type of the same descriptor.
    void SYSTEM_UpdateParameterViews(TQClass_MeasurementDataType& ASource);

    // ---- measurement programs and comparison-list files
    // The first program whose name equals the text exactly / the first standard program; none otherwise.
    TQClass_MesProgram* MESPROGRAM_Get(const QString& AName) const;
    TQClass_MesProgram* MESPROGRAM_GetStandard() const;
    // Appends the program names in order.
    void MESPROGRAMS_GetList(TStringList& AList) const;
    // Appends copies of the definitions (system fields and parameters) of the program's field names in order;
    // names without a definition are skipped; nothing when there is no such program.
    void MESPROGRAMS_GetFieldDefs(const QString& AProgramName, TQClass_FieldDefs& AFieldDefs) const;
    // Reads a program file: "[FIELDLISTS]" exactly on the first line (else nothing is imported), then "[name]" lines
    // that add programs (a name taken n times becomes name + " (n+1)") each followed by its field names. A field line
    // before the first program raises 7255; every failure, an unreadable or empty file too, is raised again with
    // 1044 and the file name. Programs added before a failure stay.
    void MESPROGRAMS_Import(const QString& AFileName);
    // Writes the program file in the system's ANSI code page with CR LF line ends, replacing the file whole.
    void MESPROGRAMS_Export(const QString& AFileName) const;
    // Frees the parameter groups without parameters except the last group of the list.
    void MESPROGRAMS_ClearEmptyPrograms();
    // Writes the comparison-list file of the list (header, group name, ListName, Stand, Short, then one line
    // name=value[unit] per field, the value with the field's decimals and "." as separator); nothing when the list
    // belongs to no comparison-list group.
    void COMPLIST_ExportToFile(const QString& AFileName, const TQClass_CompList& AList) const;
    // Reads a comparison-list file into the list: an empty file or one without "[COMPLIST]" is reported (7380 under
    // 6037) and changes nothing; lines with an unreadable value or an unknown parameter are skipped; the fields are
    // replaced only after the whole file was read.
    void COMPLIST_ImportFromFile(const QString& AFileName, TQClass_CompList& AList) const;

    // ---- parameter tree
    // Adds a node for the data type (display name, descriptor, image 111, the data type as data) below AParentNode,
    // below it the parameters of each parameter group in the order of its name with descriptor (without regard to
    // case), then the trees of its sub data types, group by group, with the same prefix and options.
    void BuildParameters(TQClass_QuarvoTree* ATree, TQClass_QuarvoTreeNode* AParentNode, const QString& APrefix,
                         TLTO_BuildFieldListOptions ABuildFieldListOptions) const;
    // The tree from the root without prefix, with CAS numbers when ParameterTreeWithCAS; clears the hint; true.
    bool BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree, QString& InfoHint) override;
    // The system library's data type of this descriptor has a parameter with a CAS number.
    bool ParameterTreeWithCAS() const override { return MESPARAM_DATTYPE_HasProperty(QStringLiteral("CAS")); }

    // ---- field lists
    // Empties the list and fills it with the system fields of the list type and the parameters (copies).
    void FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType AListType, TQClass_FieldDefs& AFieldDefs) const;
    // Appends the field names of that list.
    void FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TStringList& AList, TDataTypeFieldListType AListType) const;
    // Frees the list's items and fills it with the fields of the table type.
    void FIELDDEFS_DATTYPE_GetDataTypeTableFieldDefs(TDataTypeTableType ATableType, TQClass_FieldDefs& AFieldDefs) const;
    // Moves every parameter named in the list to the target in parameter order; the number moved.
    int MESPARAM_DATATYPE_FieldDefsByFieldList(TQClass_FieldDefs& ATarget, const TStringList& AFieldList) const;
    void FIELDDEFS_GetFieldNames(TStringList& AList, TLTO_BuildFieldListOptions AOptions) const;
    // One entry per group: user name + " [" + descriptor + "]", the group as object.
    void PARAMS_GetNames(TStringList& AList) const;

    // ---- lookup
    int FIELDDEFS_DATTYPE_FindFieldIndex(const QString& AFieldName) const;
    TQClass_FieldDef* FIELDDEFS_DATTYPE_FindFieldDef(const QString& AFieldName, int& APosition) const;
    TQClass_FieldDef* FIELDDEFS_DATTYPE_FindFieldDef(const QString& AFieldName) const;
    TQClass_FieldDef* MESPARAM_DATTYPE_FindFieldDef(const QString& AFieldName) const;
    bool MESPARAM_DATTYPE_HasField(const QString& AFieldName) const;
    // The parameter at a complete-list position; none below 8 or past the last parameter.
    TQClass_FieldDef* MESPARAM_DATTYPE_FindFieldDefByIndex(int AIndex) const;
    TQClass_FieldDef* MESPARAM_DATTYPE_FindFieldDefByParamID(quint32 AParamID) const;
    // The position of DEPTH, else of GDEPTH; -1.
    int MESPARAM_DATTYPE_FindDEPTHFieldIndex() const;
    QString MESPARAM_DATTYPE_GetOffsetFieldName() const;
    int MESPARAM_DATTYPE_GetOffsetFieldIndex() const;
    TQClass_FieldDef* MESPARAM_DATTYPE_GetOffsetField(int& APosition) const;
    bool MESPARAM_DATTYPE_HasOffsetField() const { return !MESPARAM_DATTYPE_GetOffsetFieldName().isEmpty(); }
    // Identity to complete-list position for every field with a Param_ID; a second field with the same identity
    // raises Exception "internal Error: 5A56/080222 " + descriptor + ":" + field name, the entries before it kept.
    void FIELDDEFS_GetParamIDMap(QHash<quint32, int>& AMap) const;
    // Some parameter uses the dictionary; false for an empty descriptor.
    bool DICT_Need(const QString& ADictionaryDesc) const;

    // ---- counts
    int INFO_FieldCount() const;
    int MESPARAM_DATATYPE_Count() const;
    static constexpr int MESPARAM_DATATYPE_ParameterStart() { return 8; }

    // ---- parameter maintenance
    // Parameters with identity 0 or one seen before get ALastParamID + 1, + 2, ...; true when none changed.
    bool MESPARAM_DATATYPE_CheckParamIDs(quint32 ALastParamID);
    void MESPARAM_DATATYPE_DropFields(const TQClass_FieldDefs& AFieldDefs);
    void MESPARAM_DATTYPE_ReduceOnFieldDefs(const TQClass_FieldDefs& AFieldDefs);
    void MESPARAM_DATTYPE_ReduceOnFieldList(const TStringList& AFieldList);
    void MESPARAM_DATTYPE_ReduceOnProperty(const QString& AProperty);
    void MESPARAM_DATTYPE_GetByProperty(TStringList& AList, const QString& AProperty) const;
    // Removes every name whose parameter is missing or not assigned to the laboratory.
    void MESPARAM_DATATYPE_ReduceListByLabor(TStringList& AList, const QString& ALabor) const;
    // A copy into the group named by the definition's Field_Grp; else, with the flag, into the first group.
    void MESPARAM_DATTYPE_AddFieldDef(const TQClass_FieldDef* AFieldDef, bool AInsertIntoFirstGroup);
    void MESPARAM_DATTYPE_AddFieldDefs(const TQClass_FieldDefs& AFieldDefs);
    void MESPARAM_DATTYPE_ClearAllParameters();
    // Every parameter prepared for graphics in the unit system (UnitConvertPrepareGraphic); nothing for an empty
    // unit system.
    void MESPARAM_DATTYPE_PrepareGraphicStructure(const QString& AUnitSystem);
    // Every parameter's Field_Grp becomes the descriptor of its group where they differ.
    void FIXInvalidFieldDefGroup();
    TQClass_FieldDef* ImportFromXLSGetFieldDefAndGroup(const QString& AGroupName, const QString& AFieldName);

    // ---- property checks
    // The system library's data type of this descriptor has a parameter with the property; false without one.
    bool MESPARAM_DATTYPE_HasProperty(const QString& AProperty) const;
    bool MESPARAM_DATTYPE_PropertyIsUnique(const QString& AProperty, const QString& AValue,
                                           const QString& AFieldName) const;
    bool MESPARAM_DATTYPE_FieldLongIsUnique(const QString& AFieldLong, const QString& AFieldName) const;

    // ---- editor helpers
    // The last fixed grid column: 4 with time stamps, else 5 with time, else 4 with date, else 3 with name, else -1.
    int EDIT_GetFixedCol() const;
    void EDIT_CheckAddIdentFields(QList<int>& AFields, bool AShowObjectID) const;
    void EDIT_PrepareSubDataTypeFields(const TQClass_TableStructure& AStructure, QList<int>& AFields) const;
    void MESPARAM_DATTYPE_BuildGridFields(const TStringList& ANames, QList<int>& AFields,
                                          const QString& AGroupDescriptor) const;
    // Prepares INVID of the structure (nothing without it) for the dictionary: its facts from the dictionary
    // registration (long name, display width, code dictionary), required with the code stored; a code dictionary
    // without drop-down, one code, the default text recoded, any other with drop-down and the long text not
    // editable; read-only and the last fixed column with AIdentityReadOnly, else the last fixed column is INVID
    // when EDIT_GetFixedCol is -1 and the field at that position otherwise.
    void EDIT_PrepareINVIDField(TQClass_TableStructure& AStructure, const QString& ADictionaryDesc,
                                bool AIdentityReadOnly) const;
    // Each nothing when the record does not offer IQuarvoRecord.
    void EDIT_SetRecordDefaults(TObject* ARecord) const;
    void EDIT_SetRecordTimeStamp(TObject* ARecord, TDateTime ADateTime) const;
    void EDIT_GetDefaultRecordText(TObject* ARecord, TStringList& AList) const;
    void EDIT_SetDefaultRecordText(TObject* ARecord, const TStringList& AList) const;

private:
    // The option bits straight on the unsigned value: bit 31 may be set as loaded, which the generic bit access of
    // a signed 32-bit reading does not take.
    bool Bit(int ABit) const { return (Options() >> ABit) & 1u; }
    void SetBit(int ABit, bool AValue) { SetOptions(AValue ? Options() | (1u << ABit) : Options() & ~(1u << ABit)); }
    TQClass_MeasurementDescription* ParentDescription() const;
    // Calls the action on every parameter of every group, in order.
    void ForEachParam(const std::function<void(const TQClass_FieldDef&)>& AAction) const;
    // The positions of the system fields (0 to 7) that a field list of that type starts with.
    QList<int> SystemFieldPositions(TDataTypeFieldListType AListType) const;
    std::unique_ptr<TComplexDataTypeJoin> FComplexDataTypeJoin;
};

// The frame class of a data type inside a database.
class TQFrame_MeasurementDataTypeDB : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_MeasurementDataTypeDB, TQ_Quarvo)
};

// A list of data types (class 579), an owning list of TQClass_MeasurementDataType: the root data types of a
// description and the sub data types of a data-type group. Class files carry "Quarvo-MeasurementDataTypes" 1.0.
class TQClass_MeasurementDataTypes : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_MeasurementDataTypes, TQ_Quarvo)
public:
    void InitProperties() override;
    // Help class 8084.
    void InitHelp() override;
    // Text 2380 "Data types".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 122; }
    // No clipboard operations inside a database; elsewhere the defaults.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // With tclpo_AddItems a pasted data type is added as a copy unless a data type of its descriptor (exact) is
    // already there; anything else does nothing.
    void ExecutePasteFromClipboard(TQ_Quarvo* PasteClass, int InsertOption) override;
    // Data types, order not important, no property message, hint 3256, no minimum, the GUID (10) unique; inside a
    // database without buttons and name input, else with the search panel.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // TQFrame_MeasurementDataTypesDB inside a database, else the generic collection frame.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;
    // 8619 inside a database, else 8084.
    int GetHelpClassID(TQ_Quarvo* ReferenzType) const override;
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // A database (class 1066) is an ancestor.
    bool IsInDataBase() const;
    // Appends user name + " [" + descriptor + "]" of every data type in order, the data type as object.
    void ROOT_GetDataTypeNames(TStringList& AList) const;
    // The unit systems of every data type's complex, in order; HasUnitSystem stops at the first that has it.
    void CopyUnitSystem(const QString& ASourceGUID, const QString& ADestGUID);
    void RemoveUnitSystem(const QString& AGUID);
    bool HasUnitSystem(const QString& AGUID) const;
    // MESPARAM_DATTYPE_PrepareGraphicStructure of every data type of every data type's complex.
    void UNITSYSTEM_PrepareGraphicStructure(const QString& AUnitSystem);
    // The comparison-list tree: a top node 4070 "Comparison lists"; below it each data type with comparison-list
    // groups, its groups, and their lists as ListName + "   [%LCVALUE:" + group + "#" + list + "]"; image 131 all
    // through, the objects attached.
    void COMPLISTS_BuildParameters(TQClass_QuarvoTree& ATree) const;
    TQClass_MeasurementDataType* DataType(int AIndex) const;
    // FIXInvalidFieldDefGroup of every data type of the list (not of their sub data types).
    void FIXInvalidFieldDefGroup();
    // COMPLEX_CheckBasicDataTypeDefs of every data type in order.
    void COMPLEX_CheckBasicDataTypeDefs();
    // The data types that would be a root on one side and a sub data type on the other when the target's root
    // data types of ARootDescriptors were added to these: the listed descriptors that are sub data types here,
    // then the target's sub data types of those roots that are roots here, each followed by ","; empty without
    // a conflict. Descriptors compare without regard to case.
    QString HasRootChildError(const TStringList& ARootDescriptors, const TQClass_MeasurementDataTypes& ATarget) const;
    QString HasRootChildError(const QString& ARootDescriptor, const TQClass_MeasurementDataTypes& ATarget) const;
};

// The frame class of a data-type list inside a database.
class TQFrame_MeasurementDataTypesDB : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_MeasurementDataTypesDB, TQ_Quarvo)
};

// A group of sub data types (class 1047): 1 GUID (new when not loaded), 2 Name, 3 NotUsedDescriptor,
// 4 MeasurementDataTypes.
class TQClass_MeasurementDataTypeGroup : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MeasurementDataTypeGroup, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // Name, or text 8317 "Data type group"; setting it sets Name.
    QString GetUserClassName() const override;
    void SetUserClassName(const QString& AName) override { SetName(AName); }
    int GetImageIndex() const override { return 404; }
    // "GUID", "Name", "MeasurementDataTypes".
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    // Nothing to copy or paste unless the owning data type belongs to the system description.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void TreeViewUI_CreateChildNodes() override;
    // The description type of the owning data type; mesdest_NotDefined without one.
    TMESDescriptionType DescriptionType() const;
    // The sub data types.
    TQ_Quarvo* NamedCollectionItems() const override;
    QString GUID() const { return GetPVString(1); }
    void SetGUID(const QString& Value) { SetPVString(1, Value); }
    QString Name() const { return GetPVString(2); }
    void SetName(const QString& Value) { SetPVString(2, Value); }
    QString NotUsedDescriptor() const { return GetPVString(3); }
    void SetNotUsedDescriptor(const QString& Value) { SetPVString(3, Value); }
    TQClass_MeasurementDataTypes* MeasurementDataTypes() const;
};

// The data-type groups of a data type (class 1048), an owning list of TQClass_MeasurementDataTypeGroup.
class TQClass_MeasurementDataTypeGroups : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MeasurementDataTypeGroups, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // Text 8316 "Data type groups".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 403; }
    // Unique names, hint 3256; frame option 8 for a system data type with system editing on, else 4.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // As for a group.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    TQClass_MeasurementDataTypeGroup* Group(int AIndex) const;
};

} // namespace quarvo
