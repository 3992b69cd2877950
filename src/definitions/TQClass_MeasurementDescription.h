// The measurement description: which kinds of measuring point (investigation types) exist and which measurement
// data types they carry. One instance belongs to the program (the system library, loaded from INVDEF.SYS at
// start-up), every open database keeps its own (filled from its measurement system tables), and imports and
// comparisons make temporary ones.
#pragma once

#include "base/Q3_TC.h"
#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"
#include "database/QDO_SQLClause.h"
#include "definitions/TQClass_MeasurementDataType.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace quarvo {

class TQClass_CompList;
class TQClass_DictionaryRegistration;
class TQClass_DictionaryRegistrationItem;
class TQClass_FieldDefs;
class TQClass_MeasurementDataTypeDiffs;
class TQClass_UserRights;
class TQClass_CompListGroup;
class TQClass_FieldDef;
class TQClass_LocalizeStrings;
class TQClass_MESEditInvTypes;
class TQClass_ObjectTypeDefinitions;
class TQClass_QuarvoTree;
class TQClass_StringList;
class TQuarvoStream;
class TStringList;

// An investigation type (class 580): 1 Descriptor, 2 LegacyDisplayName (the name as older files stored it),
// 3 Options (32 bits: the register, 1 object, 2 filter, 3 sample register), 4 DataTypes (the descriptors of its data
// types in the order they were added), 5 DisplayName_LocalizeStrings.
//
// No operation raises for missing data: lookups give none, false, an empty text or mprt_Unknown.
class TQClass_MeasurementInvType : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MeasurementInvType, TQ_Quarvo)
public:
    void InitProperties() override;
    // A name of an older file without multilingual names becomes the automatic entry.
    void AfterInitProperties() override;
    // DisplayNameCLDefault, or text 3982 "Measurement point type".
    QString GetUserClassName() const override;
    // 97 object register, 41 filter register, 77 sample register, 420 otherwise.
    int GetImageIndex() const override;
    // The answer of the nearest description for it; -1 without one.
    int GetLanguageID() const override;
    QString GetDescriptor() const override { return Descriptor(); }
    QString Descriptor() const { return GetPVString(1); }
    void SetDescriptor(const QString& Value) { SetPVString(1, Value); }
    QString LegacyDisplayName() const { return GetPVString(2); }
    void SetLegacyDisplayName(const QString& Value) { SetPVString(2, Value); }
    quint32 Options() const { return GetPVWord32(3); }
    void SetOptions(quint32 Value) { SetPVWord32(3, Value); }
    TQClass_StringList* DataTypes() const;
    TQClass_LocalizeStrings* DisplayName_LocalizeStrings() const;
    // The localised name in the interface language when there are localised names, else LegacyDisplayName.
    QString DisplayNameCLDefault() const;
    // The name in the data-input language; DisplayNameCLDefault when that is empty.
    QString DisplayNameIPLocalized() const;
    TQClass_StringList* GetDataTypes() const { return DataTypes(); }
    // The register of Options; any other value reads as mprt_Unknown.
    TMesPointRegType GetRegTyp() const;
    // Its data-type list names the descriptor (exact); false for an empty descriptor.
    bool HasDataType(const QString& ADataTypeDesc) const;
    // Drops the descriptors the owning description's complex lookup cannot resolve; nothing without one.
    void RemoveUselessDataTypes();
    // After the descriptor changed from AOldInvDesc: the owning description carries the change into the system
    // object-type definitions.
    void ChangesToTableStructure(const QString& AOldInvDesc);
    // The data-type replacement of one investigation type: Q1S, Q1L and Q1F drop the new descriptor; any other
    // drops the old one and appends the new one unless it is listed (exact, the first match).
    void FixENISO(const QString& AOldDTDesc, const QString& ANewDTDesc);
};

// The investigation types (class 581), an owning list of TQClass_MeasurementInvType.
// Investigation types are found without regard to case; data types in their lists are compared exactly, except
// by DataTypeDeleted. Removals re-examine the index they removed at.
class TQClass_MeasurementInvTypes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MeasurementInvTypes, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 8730 "Measurement point types".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 226; }
    // The search panel (option 1024).
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_MeasurementInvType* InvType(int AIndex) const;
    // The first investigation type whose descriptor equals the text without regard to case; none otherwise.
    TQClass_MeasurementInvType* FindInvType(const QString& InvTypeDescriptor) const;
    // Its DisplayNameCLDefault; empty when missing.
    QString GetInvTypeName(const QString& InvTypeDescriptor) const;
    bool InvTypeHasDataType(const QString& InvTypeDescriptor, const QString& DataTypeDescriptor) const;
    // Some investigation type lists the data type (exact).
    bool HasDataType(const QString& DataTypeDescriptor) const;
    TMesPointRegType GetRegType(const QString& InvTypeDescriptor) const;
    // The table type of the register table: 1 object register; filter register 31 with well versions, else 8;
    // 9 sample register; 0 otherwise.
    int GetRegTabType(const QString& InvTypeDescriptor, bool AIsWellVersion) const;
    // Appends the descriptors of the investigation types whose lists name the data type (exact), in order.
    void INVTYPES_GetDescListForDatTyp(const QString& ADatTyp, TStringList& AInvTypList) const;
    // For each investigation type of the list (missing ones skipped) appends its data types the target lacks.
    void INVTYPES_GetDatTypesForInvTypes(const TStringList& AInvTypList, TStringList& ADatTypList) const;
    // Clears the list; fills it with the investigation type's data types when it exists and the register is
    // mprt_Unknown or its own.
    void API_GetDataTypesForInvType(const QString& AInvTyp, TStringList& ADatTypList, TMesPointRegType ARegTyp) const;
    // Every investigation type that lists the data type gets the descriptors of the list it lacks, in order.
    void CheckComplexDataTypes(const QString& DataTypeDescriptor, const TStringList& ComplexDescriptors);
    // For every source investigation type that lists the data type: the own one of its descriptor (a copy of the
    // source's when missing) lists the data type and drops what the description cannot resolve.
    void UpdateInvTypes(const QString& DataTypeDescriptor, const TQClass_MeasurementInvTypes& SourceInvTypes);
    // Removes each descriptor from every investigation type (without regard to case, the first match each).
    void DataTypeDeleted(const TStringList& ComplexDescriptors);
    // Appends copies of the system description's investigation types of the list that this one lacks; true when
    // one of the copies keeps a data type.
    bool AddPossibleInvTypes(const TStringList& InvTypes);
    // Frees the investigation types without data types.
    void RemoveUselessInvTypes();
    // RemoveUselessDataTypes of every investigation type.
    void RemoveUselessDataTypes();
    // RemoveUselessDataTypes, then RemoveUselessInvTypes.
    void CheckRelations();
};

// Class 582: 1 InvTypes, 2 DataTypes (the root data types). Class files carry "Quarvo20-INVDEF" 2.3 (old stream
// class 2104); a file of major version 1 or lower is read through the older-generation classes.
//
// After every load from a file or stream the description holds the built-in grain-size data type "G78" as its last
// root data type, listed by every sample-register investigation type. No saved file holds it: saving takes it out
// and puts it back, also when the save fails. A database's description, filled from its tables, does not get it.
//
// Data-type lookups compare descriptors exactly; investigation types are found without regard to case.
class TQClass_MeasurementDescription : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_MeasurementDescription, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    // Text 3219 "Configuration".
    QString GetUserClassName() const override;
    // The data types, only in a comparison view.
    void TreeViewUI_CreateChildNodes() override;
    // For a data type the language of its descriptor; for an investigation type with data types that of its
    // first one; otherwise the inherited answer.
    int GetChildClassLanguageID(TQ_Quarvo* AClass) const override;
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // A current or an older-generation stream, then the built-in data type.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    TQClass_MeasurementInvTypes* InvTypes() const;
    TQClass_MeasurementDataTypes* DataTypes() const;
    TQClass_MeasurementInvTypes* GetInvTypes() const { return InvTypes(); }

    // Asked before a system update overwrites a data type; unset means yes.
    std::function<bool(TQClass_MeasurementDataType* ADataType)> OnDTImportMessage;
    TDateTime LastUserRulerMinDate = -1.0;
    TDateTime LastUserRulerMaxDate = -1.0;
    bool LastUserRulerMaxDateSet = false;
    // mesdest_Database when a database (class 1066) owns the description, else mesdest_System.
    TMESDescriptionType DescriptionType() const;

    // ---- files
    // Loads AFolder + AUseFileName (INVDEF.SYS when empty) with its header checked; after an older-generation
    // file also DTOPTION.QDO and COMPLIST.SYS when they exist. Errors of the readers propagate.
    void DESCRIPTION_LoadFromFolder(const QString& AFolder, const QString& AUseFileName = QString());
    // Writes AFolder + INVDEF.SYS without the built-in data type; it is back in memory afterwards, also when
    // writing failed.
    void DESCRIPTION_SaveToFolder(const QString& AFolder);
    void DESCRIPTION_DeleteSystemDataTypes();
    void DESCRIPTION_AddSystemDataTypes();

    // The display name of the investigation type (DisplayNameCLDefault); empty when the description lacks it.
    QString GetInvTypeName(const QString& InvTypeDescriptor) const;
    // The register of the investigation type; mprt_Unknown when the description lacks it.
    TMesPointRegType GetRegType(const QString& InvTypeDescriptor) const;
    // The first data type of the whole tree in complex order whose descriptor equals ADescriptor exactly.
    TQClass_MeasurementDataType* DATATYPE_COMPLEX_FindDataType(const QString& ADescriptor) const;
    // The first root data type whose descriptor equals ADescriptor exactly.
    TQClass_MeasurementDataType* DATATYPE_ROOT_FindDataType(const QString& ADescriptor) const;
    // 6835 for an investigation type twice, 6819 for a data type twice anywhere in the trees (both without regard to
    // case), then COMPLEX_CheckBasicDataTypeDefs of every root data type (6843, 8331); every error with the added
    // line 6834.
    void DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs();
    // Gives a database's description what the system library defines: every data type of the trees that the system
    // description has takes over its display names and system options, the field of the system's code-scan
    // configuration becomes EditOnce, and every parameter takes its long names (in the data type's text language
    // through AObjectTypeDefinitions) and parameter views from the system's parameter of its name; every
    // investigation type the system has takes over its display names. Nothing without a system description or on
    // the system description itself.
    void DESCRIPTION_AddSystemDataTypeParameters(const TQ_Quarvo* AObjectTypeDefinitions);
    // The data-type conditions of the list hold: every line that begins with "DatType" (without regard to case)
    // names after its first "=" a data type that the description has. True without such lines.
    bool DESCRIPTION_CheckDataTypeConditions(const TQClass_StringList& AConditions) const;
    // Appends the descriptors of every root data type's tree in complex order.
    void DATATYPE_COMPLEX_GetList(TStringList& ADescriptors) const;
    // Appends a copy of every data type of every tree in complex order (each copy with its own sub data types).
    void DATATYPE_COMPLEX_GetList(TQClass_MeasurementDataTypes& ADataTypes) const;
    // False when the complex lookup finds no data type of the descriptor; else the answer of its formulas / its
    // plausibility rules.
    bool DATATYPE_COMPLEX_HasActiveFormulas(const QString& ADataTypeDescriptor) const;
    bool DATATYPE_COMPLEX_HasReadOnlyConditions(const QString& ADataTypeDescriptor) const;
    bool DATATYPE_COMPLEX_HasValidationConditions(const QString& ADataTypeDescriptor) const;

    // ---- investigation types and data types
    // Frees the root data type and removes the descriptors of its tree from every investigation type (without
    // regard to case, the first entry each); nothing when there is no such root data type.
    void DATATYPE_COMPLEX_DeleteDataType(const QString& ARootDataTypeDescriptor);
    // Appends a copy of the source's root data type with its sub data types and answers it. With a field list only
    // the listed parameters of the complex stay (by field name, without regard to case). Every investigation type of
    // the list then lists the data type and its sub data types; one this description lacks is copied from the
    // source's description without its data types, and one neither has is skipped. A root data type of the same
    // descriptor raises "IERR:QDBDATATYPEEXISTS".
    TQClass_MeasurementDataType* DATATYPE_COMPLEX_AddDataType(const TQClass_MeasurementDataType& ASource,
                                                              const TStringList& AValidInvTypes,
                                                              const TStringList* ASelectedFields);
    // Every investigation type that lists the data type gets the descriptors of its tree that it lacks.
    void DATATYPE_COMPLEX_AddSubDataTypesToInvTypes(TQClass_MeasurementDataType& ADataType);
    // Every investigation type drops the descriptors the complex lookup cannot resolve.
    void INVTYPES_RemoveUselessDataTypes();
    // The table structure of the system object-type definitions that belongs to the old investigation type gets
    // the new one; nothing without definitions or such a structure.
    void INVTYPES_ChangesToTableStructures(const QString& AOldInvDesc, const QString& ANewInvDesc);
    // The translation type of the first investigation type that lists the descriptor (exact), through the given or
    // the system object-type definitions; -1 without either or without such an investigation type.
    int DATATYPE_COMPLEX_Language(const QString& ADescriptor, const TQ_Quarvo* AObjectTypeDefinitions) const;
    // The text language of that translation type; German without a translation-type table.
    TResourceLanguage DATATYPE_COMPLEX_ResourceLanguage(const QString& ADescriptor,
                                                       const TQ_Quarvo* AObjectTypeDefinitions) const;

    // ---- bringing data types in from another description
    // Brings every data type of the source into this description: a root data type of the same descriptor is merged
    // (with AWithMessage only when OnDTImportMessage agrees), any other is added; the roots both have take over the
    // source's parameter views; the dictionaries the source's data types use are copied with their registration
    // items (the destination registration saved to ADestinationFolder), then the sign and symbol tables of their
    // translation types and the formula files of the calculated fields. Before anything changes: 8773 / 8772 (the
    // source data type's display name with descriptor) for a data type that is a root on one side and a sub data
    // type on the other, and Exception "Internal Error: 5A58/030222 [descriptor]" for a dictionary of the source's
    // data types that the source registration lacks, and 1709 for a formula file of the source's calculated fields
    // whose name is no plain file name (IsPlainFileName); such names are never copied.
    void DESCRIPTION_SYSTEM_Update(const TQClass_MeasurementDescription& ASourceDescription,
                                   const TQClass_DictionaryRegistration& ASourceDicREG,
                                   TQClass_DictionaryRegistration& ADestinationDicREG, const QString& ASourceFolder,
                                   const QString& ADestinationFolder, bool AWithMessage);
    // Merges the source data type into the destination: its GUID, the parameters it lacks, and group by group (by
    // group GUID, exact) the sub data types, merged or added; then the investigation-type links of the root.
    void DESCRIPTION_COMPLEX_UpdateDataType(const TQClass_MeasurementDescription& ASourceMeasurementDescription,
                                            const TQClass_MeasurementDataType& ASourceDataType,
                                            TQClass_MeasurementDataType& DestinationDataType);
    // Appends a copy of the source data type to the list (to the root data types without a list), reduced to the
    // listed fields when a list is given, with its parameter identities numbered on after this description's last;
    // then the investigation-type links of the copy. Answers the copy.
    TQClass_MeasurementDataType* DATATYPE_COMPLEX_AddDataType(TQClass_MeasurementDataTypes& ADestinationDataTypes,
                                                              const TQClass_MeasurementDescription& ASourceMeasurementDescription,
                                                              const TQClass_MeasurementDataType& ASourceDataType,
                                                              const TStringList* ASelectedFields);
    TQClass_MeasurementDataType* DATATYPE_COMPLEX_AddDataType(const TQClass_MeasurementDescription& ASourceMeasurementDescription,
                                                              const TQClass_MeasurementDataType& ASourceDataType,
                                                              const TStringList* ASelectedFields);
    // Adds the data type and saves the description to the system library folder; a failed save deletes the data
    // type again and raises the error again.
    void DATATYPE_COMPLEX_AddToSystemConfiguration(const TQClass_MeasurementDescription& ASourceMeasurementDescription,
                                                   const TQClass_MeasurementDataType& ASourceDataType);
    // Copies into the destination the candidates (the selected fields, else the source's parameters) it lacks by
    // field name, each into the group of its Field_Grp (a copy of the source's group, emptied, when the destination
    // lacks it; skipped when neither has it), numbered after this description's last parameter identity and with
    // Field_Cnt one above the group's highest; the added ones are copied into AAddedFields when given.
    void DATATYPE_COMPLEX_ExtendDataType(const TQClass_MeasurementDataType& ASourceDataType,
                                         TQClass_MeasurementDataType& ADestinationDataType,
                                         const TQClass_FieldDefs* ASelectedFields, TQClass_FieldDefs* AAddedFields);
    // Every source investigation type listing the root gets its counterpart here (a copy when missing) listing the
    // root, without descriptors this description cannot resolve; then the sub data types join the root's lists.
    void DATATYPE_COMPLEX_UpdateInvTypes(const TQClass_MeasurementDescription& ASourceMeasurementDescription,
                                         TQClass_MeasurementDataType& ARootDataType);
    // Appends a copy of the source's investigation type (nothing for an empty descriptor or one the source lacks)
    // and copies of the root data types it lists that this description lacks.
    void API_AddMeasurementDescription(const QString& INVType, const TQClass_MeasurementDescription& Source);
    // Appends the root data type "$SI" (names text 6133, without date and name) and lists it in the investigation
    // type, which is added when missing.
    void DATATYPE_AddEmptyDataTypeSampleImport(const QString& AINVTypeDesc);

    // ---- deleting and links
    // Takes the sub data type out of its list and frees it; only its own descriptor leaves the investigation types.
    void DATATYPE_COMPLEX_DeleteSubDataType(TQClass_MeasurementDataType* ASubDataType);
    // The investigation type gets / loses (without regard to case, the first entry each) the descriptors of the data
    // type's tree.
    void DATATYPE_COMPLEX_AddInvType(TQClass_MeasurementDataType& ADataType, TQClass_MeasurementInvType& AMeasurementInvType);
    void DATATYPE_COMPLEX_DeleteInvType(TQClass_MeasurementDataType& ADataType,
                                        TQClass_MeasurementInvType& AMeasurementInvType);
    // Some investigation type lists the descriptor, compared without regard to case.
    bool INVTYPES_HasDataType(const QString& ADataTypeDesc) const;

    // For every data structure of the definitions naming an investigation type of three characters with a register
    // (table kind 1 object, 8 and 31 filter, 9 sample register) that this description lacks: a new investigation
    // type with that descriptor and register, named "????????" or as the system description names it.
    void INVTYPES_AddObjectsInvTypes(const TQClass_ObjectTypeDefinitions& AObjectTypeDefinitions);
    // Appends every root data type that all investigation types of the editor's list list (all for an empty list).
    void INVTYPES_AddPossibleDataTypes(const TQClass_MESEditInvTypes& AMESEditInvTypes, TStringList& ADataTypesList) const;
    // Appends the whole data-type list of the investigation type, duplicates kept.
    void INVTYPES_AddPossibleDataTypes(const QString& AInvTypeDescriptor, TStringList& ADataTypesList) const;
    // Appends the descriptor of every data structure of the definitions naming exactly that investigation type.
    void INVTYPES_AddPossibleTables(const TQClass_ObjectTypeDefinitions& AObjectTypeDefinitions,
                                    const QString& AInvTypeDescriptor, TStringList& ADataTypesList) const;
    // Appends the data types of the object types' investigation types (sorted, each once) that the list lacks; the
    // root variants then keep only root data types of this description.
    void DATATYPE_COMPLEX_ObjectTypesDataTypes(const TQClass_ObjectTypeDefinitions& AObjectTypeDefinitions,
                                               const TStringList& AObjectTypes, TStringList& ADataTypes) const;
    void DATATYPE_ROOT_ObjectTypesDataTypes(const TQClass_ObjectTypeDefinitions& AObjectTypeDefinitions,
                                            const TStringList& AObjectTypes, TStringList& ADataTypes) const;
    void DATATYPE_ROOT_ObjectTypesDataTypes(const TQClass_ObjectTypeDefinitions& AObjectTypeDefinitions,
                                            const QString& AObjectType, TStringList& ADataTypes) const;
    int DATATYPE_ROOT_ObjectTypesDataTypesCount(const TQClass_ObjectTypeDefinitions& AObjectTypeDefinitions,
                                                const QString& AObjectType) const;
    // The system's root data types of the object type that this description lacks and that the system creates by
    // itself (Option_AutoCreate or a standard program), each with the system's data type as object; nothing without
    // the system description and definitions.
    void DATATYPE_ROOT_ObjectTypeAutoCreateDataTypes(const QString& AObjectType, TStringList& ADataTypes) const;
    int DATATYPE_ROOT_ObjectTypeAutoCreateDataTypesCount(const QString& AObjectType) const;

    // ---- checks, comparison and rights
    // The fixed replacement of eleven data types (FixENISO_DTItems): a pair is processed when both data types exist
    // and, with AOnly906, when it is marked for it; the new data type gets the old one's parameters it lacks, the
    // investigation types are fixed, and an old root data type is deleted.
    void DESCRIPTION_SYSTEM_FixENISO(bool AOnly906);
    // Differences against the source for the listed descriptors: first the data types the source has and this one
    // lacks ("(All)", 5170), then the parameter differences of those both have.
    void CalculateDataTypeDiffs(const TQClass_MeasurementDescription& ASourceMeasurementDescription,
                                const TStringList& ADataTypes, TQClass_MeasurementDataTypeDiffs& ADataTypeDiffs) const;
    // Rights of Typ 2 with the value descriptor=integer set bits 8 (hidden) and 9 (read-only) of that data type from
    // the integer; other values are skipped.
    void USERRIGHTS_SetDataTypeOptions(const TQClass_UserRights& AUserRights);

    // ---- dictionaries
    // Appends the dictionaries the parameters of every tree use, each once.
    void DICT_COMPLEX_GetList(TStringList& ADictionaries) const;
    // False for an empty descriptor; else some data type of the trees needs it.
    bool DICT_COMPLEX_NeedDictionary(const QString& ADescriptor) const;
    // Appends the display name of every root data type whose tree uses the dictionary, the data type as object.
    void DICT_COMPLEX_ListOfDatTypesUseDictionary(const QString& ADescriptor, TStringList& ADataTypeList) const;
    void DICT_ChangeDictionaryItemDescriptor(const QString& AOldDesc, const QString& ANewDesc);
    // The users of the dictionary: those among the object types of the system definitions (their
    // DICT_DictionaryUsageTree), then, unless WithoutDataTypes, a top-level node per root data type whose tree uses
    // it (display name and descriptor, image 111, the data type attached), sorted by display name. Nothing for the
    // object types without system definitions, nothing without a tree.
    void DICT_DictionaryUsageTree(const TQClass_DictionaryRegistrationItem& ARegistrationItem,
                                  TQClass_QuarvoTree* AQuarvoTree, bool WithoutDataTypes) const;
    // The usage tree has a node, or the system definitions name the dictionary as an object type's own dictionary.
    bool DICT_DictionaryUsed(const TQClass_DictionaryRegistrationItem& ARegistrationItem, bool WithoutDataTypes) const;
    // DICT_DictionaryUsed with the data types; the loader binds it as the question of the system dictionary
    // registration whether a dictionary is in use.
    bool GLOBAL_Event_DictionaryUsed(const TQClass_DictionaryRegistrationItem& ADictionaryRegistrationItem) const;
    // Drops from the list the dictionaries the system object-type definitions need; every other one the system
    // description does not need loses its item in the system dictionary registration and its file AFolder +
    // descriptor + ".QSD" (only for a descriptor that names a plain file; a failed deletion is ignored). The number
    // removed; 0 without a system dictionary registration.
    int DICT_COMPLEX_RemoveUnusedDictionaries(const QString& AFolder, TStringList& ACheckDictionaries) const;
    // Deletes the listed root data types; with AIncludeDics the dictionaries they leave unused are removed from the
    // system library folder and the system dictionary registration, which is then saved there.
    void DATATYPE_COMPLEX_DeleteDataTypes(const TStringList& ADataTypeDescriptors, bool AIncludeDics);

    // ---- parameter identities
    quint32 COMPLEX_PARAMID_GetLast() const;
    // Clears every identity, then numbers every tree after the highest identity, from 50001 on.
    void COMPLEX_PARAMID_RepairAll();
    void DESCRIPTION_COMPLEX_ResetValueCount();
    void DESCRIPTION_ROOT_ResetRecordCount();
    bool DATATYPE_ROOT_WithoutRecordCount() const;
    void DATATYPE_COMPLEX_ConvertDynamicUnitToUCSSystem();
    // The protocol entries added: a header entry per data type with unknown unit symbols, then its lines.
    int DATATYPE_COMPLEX_DetectUnknownUnitSymbols(TStringList& AProtokoll) const;

    // ---- SQL
    // "SMPID = " / "INVID = " with each value bound, joined by " OR "; an empty clause for an empty list.
    static TQDO_SQLClause SQL_GetClauselSMPIDList(const QList<int>& SMPIDList);
    static TQDO_SQLClause SQL_GetClauselINVIDList(const QStringList& INVIDList);

    // Appends every data type of every tree in complex order (not owned).
    void COMPLEX_GetPointer(std::vector<TQClass_MeasurementDataType*>& AList) const;

    // ---- lists for pickers
    // Appends the data types of the listed investigation types (an empty entry: all of them; a missing one is
    // skipped), each once, sorted by display name with descriptor without regard to case, with the data type as
    // object. Hidden data types and program classes are left out; sub data types only with datatlopt_ComplexDataTypes.
    // With datatlopt_AddImage the text is "111", a tab and the display name with descriptor.
    void GUI_BuildDataTypesList(const TStringList& AInvTypesList, TStringList& AList,
                                TDataTypeListOptions ADataTypeListOptions) const;
    // The same for one investigation type; an empty descriptor means all of them.
    void GUI_BuildDataTypesList(const QString& AInvTypeDescriptor, TStringList& AList,
                                TDataTypeListOptions ADataTypeListOptions) const;
    // Appends 6568 "<all parameters>" (integer 1), 7775 "<used parameters>" (2), with AAddLabor 6036
    // "<Laboratory contract>" (3), then the names of the data type's programs with the programs as objects; the
    // first entries also when the data type is missing.
    void DATATYPE_COMPLEX_GetMesPrograms(const QString& ADescriptor, bool AAddLabor, TStringList& AList) const;
    // Replaces the list by the field list of the data type's program of that name; nothing when either is missing.
    void DATATYPE_COMPLEX_GetMesProgramFields(const QString& ADescriptor, const QString& AMesProgram,
                                              TStringList& AFields) const;
    // The data type's comparison-list group of that name (exact) / the list of that name in it; none when missing.
    TQClass_CompListGroup* COMPLIST_FindGroup(const QString& ADataTypeDescriptor, const QString& AGroupName) const;
    TQClass_CompList* COMPLIST_FindList(const QString& ADataTypeDescriptor, const QString& AGroupName,
                                        const QString& AListName) const;

    // ---- parameter trees
    // Per investigation type in order (only the one of AInvTypeDesc, without regard to case, when given): a node
    // (display name, descriptor, image 98, the description as data) below AParentNode and below it the trees of its
    // root data types sorted by display name without regard to case, a second one of the same display name left out.
    void GUI_COMPLEX_BuildParameters(TQClass_QuarvoTree* ATree, TQClass_QuarvoTreeNode* AParentNode,
                                     const QString& AInvTypeDesc, const QString& APrefix,
                                     TLTO_BuildFieldListOptions ABuildFieldListOptions) const;
    // The tree of the data type ASelectionObject (complex lookup; nothing when missing), else of every data type of
    // the picker list with both options, each with the sample header and without prefix.
    void GUI_BuildSelectorParameters(TQClass_QuarvoTree* ATree, TQClass_QuarvoTreeNode* AParentNode,
                                     const QString& ASelectionObject) const;

    // The tree of a property page: a calculated field gets the formula parameters of its data type's root, a
    // plausibility check those of its own data type, a data type its tree (with CAS numbers when the system
    // library has them), a description the trees of its root data types; anything else nothing. Clears the hint;
    // always true.
    bool BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree, QString& InfoHint) override;
    // The parameters a formula of the data type may use: at the top level the trees of the root data types of every
    // investigation type that lists it (sorted by descriptor without regard to case, names prefixed with the data
    // type's descriptor and ":"), then below ParentNode the register tables of the system object types that carry
    // those investigation types, sorted by table name and descriptor, with the table descriptor as prefix.
    void BuildFormulaParameters(const TQClass_MeasurementDataType* ADataType, TQClass_QuarvoTree* Tree,
                                TQClass_QuarvoTreeNode* ParentNode) const;

    // ---- joins of a root data type with its sub data types
    // Selects the listed data types and their ancestors (the join records' Selected; all others cleared) and appends
    // the selected descriptors the list lacks, in complex order. Unknown descriptors are ignored.
    void COMPLEX_CreateComplexList(TStringList& ADatTypeList) const;
    // Selects as COMPLEX_CreateComplexList does; then every selected root data type is appended to ARootDatTypeList
    // and gets in its join record's ComplexStructure its complete table fields followed by those of its selected
    // sub data types in complex order, each named descriptor + ":" + field name. Every selected data type's join
    // record gets the range of its columns, its SMPID column and its own PARSMPID position. Roots that are not
    // selected keep their previous join records.
    void COMPLEX_PrepareJoin(const TStringList& ADatTypeList, TStringList& ARootDatTypeList) const;

    // ---- parameter names stored by graphics and data sequences
    // A name "-}  ", "-;  " or "-:  " + descriptor (three characters) + rest, the rest naming a user parameter after
    // its first ":" (by name, else by long name with dynamic units) or, without that, after its first "$" (by name).
    // Found: AFieldName is descriptor + ":" + field name and the data type is the answer; else none and AFieldName
    // empty.
    TQClass_MeasurementDataType* COMPLEX_HasSndMesParam(const QString& ASndParamName, QString& AFieldName) const;
    // Descriptor (three characters), a separator, then the parameter name; none when either is missing.
    TQClass_FieldDef* COMPLEX_FindGraphicParam(const QString& AGraphicParam) const;
    // The parameter's long name + three blanks + "[" + the stored name + "]"; the stored name when unresolved.
    QString COMPLEX_GetUIGraphicParamName(const QString& AGraphicParam) const;
    // The value of the parameter's extra property; empty when the data type or the parameter is missing.
    QString COMPLEX_GetFieldProperty(const QString& ADataType, const QString& AFieldName,
                                     const QString& APropertyName) const;

    // ---- other
    // Appends the files the calculated fields of every tree need when installed.
    void CALCFORMULAS_COMPLEX_GetRequiredFileNamesInstall(TStringList& AFileNames) const;
    // The ruler limits of the data type (when given) and of the description become -1 (not set); the "max date
    // set" flags stay.
    void GUI_FullTimeRulerReset(TQClass_MeasurementDataType* ADataType);

private:
    // The older-generation branch of LoadQuarvoClassFromStream and the companions of an older folder.
    void LoadLegacyDescription(TQuarvoStream& S);
    void LoadLegacyCompanions(const QString& AFolder);
};

// The measurement description of the system library; nil until the loader creates it.
inline TQClass_MeasurementDescription* QuarvoMeasurementDescription = nullptr;

// One entry of the investigation-type choice of the measurement editor (class 1088): 1 InvTypeDesc,
// 2 InvTypeName, 3 InvTypeRegType (TMesPointRegType as a byte), 4 SampleTypeName, 5 SampleTypeNumber.
class TQClass_MESEditInvType : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MESEditInvType, TQ_Quarvo)
public:
    void InitProperties() override;
    QString InvTypeDesc() const { return GetPVString(1); }
    void SetInvTypeDesc(const QString& Value) { SetPVString(1, Value); }
    QString InvTypeName() const { return GetPVString(2); }
    void SetInvTypeName(const QString& Value) { SetPVString(2, Value); }
    TMesPointRegType InvTypeRegType() const { return static_cast<TMesPointRegType>(GetPVByte(3)); }
    void SetInvTypeRegType(TMesPointRegType Value) { SetPVByte(3, quint8(Value)); }
    QString SampleTypeName() const { return GetPVString(4); }
    void SetSampleTypeName(const QString& Value) { SetPVString(4, Value); }
    qint32 SampleTypeNumber() const { return GetPVInt32(5); }
    void SetSampleTypeNumber(qint32 Value) { SetPVInt32(5, Value); }
};

// The entries of the investigation-type choice (class 1089), an owning list of TQClass_MESEditInvType.
class TQClass_MESEditInvTypes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MESEditInvTypes, TQ_Quarvo)
public:
    void InitProperties() override;
    // The item class only.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_MESEditInvType* Entry(int AIndex) const;
    // Fills the list (cleared first) with InvTypeName, + " : " + SampleTypeName when there is one, the entry as
    // object, and answers the position to preselect from the user's last choice (registry ChildWindows\MesEdit,
    // LastInvType and LastSampleType): among the entries of that investigation type (without regard to case) the
    // last one with that sample type, else the first one; 0 when nothing matches, -1 for an empty list.
    int BuildList(TStringList& AList) const;
    // The first entry of the register / of the descriptor (exact); none otherwise.
    TQClass_MESEditInvType* FindINVType(TMesPointRegType ARegType) const;
    TQClass_MESEditInvType* FindINVType(const QString& AInvTypeDesc) const;
    // The InvTypeDesc of the first entry of the register; empty without one.
    QString FindINVTypeDesc(TMesPointRegType ARegType) const;
    bool HasInvType(const QString& AInvTypeDesc) const { return FindINVType(AInvTypeDesc) != nullptr; }
};

// What a tree node tells a data editor about itself (class 1090): 1 NodeInvTypes (the investigation types that may
// be edited at the node), 2 NodeReadOnly (byte, false), 3 ObjectTypeDesc (the descriptor of the node's object type).
class TQClass_DataEditNodeInfo : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataEditNodeInfo, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_MESEditInvTypes* NodeInvTypes() const;
    bool NodeReadOnly() const { return GetPVBoolean(2); }
    void SetNodeReadOnly(bool Value) { SetPVBoolean(2, Value); }
    QString ObjectTypeDesc() const { return GetPVString(3); }
    void SetObjectTypeDesc(const QString& Value) { SetPVString(3, Value); }
};

} // namespace quarvo
