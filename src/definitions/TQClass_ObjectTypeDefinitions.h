// The object-type definitions: the root under which object types live, with the core table structures of all of
// them. It answers which object type has a descriptor, which structures an object type has, which structure of a
// table type is its main one and which structure stands behind a table name, and it writes itself to LTPDEF.SYS.
//
// Several instances exist at once: the global one of the system library (QuarvoObjectTypeDefinitions), one per
// open database, one per site object, and temporary ones while object types are installed or compared.
//
// Descriptors are compared without regard to case unless stated otherwise; the first match wins. Lookups never
// raise: a missing object type or structure gives nil, false or an empty text.
//
// Structures. A core structure is an item of JSONExportCoreStructures; an object type names its core structures in
// CoreTableNames, and that order is the order of every walk over an object type's structures (a name without a
// structure is skipped). The data structures of an object type are its core structures followed by its derivative
// structures (run-time structures of the object type, never stored); the data structures of the definitions are
// all core structures followed by the derivative structures of every object type in object-type order.
//
// Stored form. Before the definitions are written in any form, and before two definitions are compared, the
// negative-allowed flag of every numeric field is cleared and the run-time object-type variables are removed; both
// come back afterwards, also when the write fails.
#pragma once

#include "base/Q3_TC.h"
#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace quarvo {

class TQE_CustomListViewHandler;
class TQClass_QuarvoTree;
class TQClass_QuarvoTreeNode;

class TQClass_Dictionary;
class TQClass_DictionaryRegistration;
class TQClass_DictionaryRegistrationItem;
class TQClass_DictionaryRegistrationItems;

class TQClass_CalcFormulas;
class TQClass_DataSequenceTypesHolder;
class TQClass_ObjectTypeVersionOptionSets;
class TQClass_CodeScanConfig;
class TQClass_FieldDef;
class TQClass_FieldDefs;
class TQClass_FieldDependencyDefs;
class TQClass_InputMaskRegistration;
class TQClass_Mask;
class TObjectTypeEntries;
class TQClass_Plausibilities;
class TQClass_QuarvoTree;
class TLTO_LTP;
class TStringList;
class TQClass_ObjectType;
class TQClass_ObjectTypeDefinitions;
class TQClass_ObjectTypeVar;
class TQClass_ObjectTypeVars;
class TQClass_ObjectTypes;
class TQClass_StringList;
class TQClass_TableStructure;
class TQClass_TableStructures;
class TStringList;

// ---------------------------------------------------------------------------------------------------------------
// The four enumerable views over table structures. A view hands out a new enumerator for every walk; the walk owns
// it. A range-for takes its enumerator at once, so a nested walk for another object type does not disturb it:
//   for (TQClass_TableStructure* s : definitions.ObjectTypeCoreStructures("BORE", 1)) ...

class TTableStructureEnumerator {
public:
    virtual ~TTableStructureEnumerator() = default;
    virtual bool MoveNext() = 0;
    virtual TQClass_TableStructure* GetCurrent() const = 0;
    TQClass_TableStructure* Current() const { return GetCurrent(); }
};

// A range-for iterator that owns its enumerator.
class TTableStructureIterator {
public:
    explicit TTableStructureIterator(std::unique_ptr<TTableStructureEnumerator> AEnumerator);
    TQClass_TableStructure* operator*() const { return FEnumerator->Current(); }
    TTableStructureIterator& operator++();
    bool operator==(std::default_sentinel_t) const { return !FValid; }

private:
    std::unique_ptr<TTableStructureEnumerator> FEnumerator;
    bool FValid = false;
};

class TTableStructureView {
public:
    virtual ~TTableStructureView() = default;
    TTableStructureIterator begin() const { return TTableStructureIterator(NewEnumerator()); }
    std::default_sentinel_t end() const { return {}; }

protected:
    virtual std::unique_ptr<TTableStructureEnumerator> NewEnumerator() const = 0;
};

// All core structures: walks the live collection, so structures added or removed during the walk are seen.
class TDefinitionsCoreStructuresEnumerator : public TTableStructureEnumerator {
public:
    explicit TDefinitionsCoreStructuresEnumerator(const TQClass_ObjectTypeDefinitions& ADefinitions);
    bool MoveNext() override;
    TQClass_TableStructure* GetCurrent() const override;

private:
    const TQClass_ObjectTypeDefinitions& FDefinitions;
    int FIndex = -1;
};

class TDefinitionsCoreStructures : public TTableStructureView {
public:
    explicit TDefinitionsCoreStructures(const TQClass_ObjectTypeDefinitions& ADefinitions)
        : FDefinitions(ADefinitions) {}
    std::unique_ptr<TDefinitionsCoreStructuresEnumerator> GetEnumerator() const;

protected:
    std::unique_ptr<TTableStructureEnumerator> NewEnumerator() const override { return GetEnumerator(); }

private:
    const TQClass_ObjectTypeDefinitions& FDefinitions;
};

// All data structures: walks a snapshot taken when the enumerator is made (the core structures, then each object
// type's derivative structures); the snapshot owns nothing.
class TDefinitionsDataStructuresEnumerator : public TTableStructureEnumerator {
public:
    explicit TDefinitionsDataStructuresEnumerator(const TQClass_ObjectTypeDefinitions& ADefinitions);
    bool MoveNext() override;
    TQClass_TableStructure* GetCurrent() const override;

private:
    std::vector<TQClass_TableStructure*> FStructures;
    int FIndex = -1;
};

class TDefinitionsDataStructures : public TTableStructureView {
public:
    explicit TDefinitionsDataStructures(const TQClass_ObjectTypeDefinitions& ADefinitions)
        : FDefinitions(ADefinitions) {}
    std::unique_ptr<TDefinitionsDataStructuresEnumerator> GetEnumerator() const;

protected:
    std::unique_ptr<TTableStructureEnumerator> NewEnumerator() const override { return GetEnumerator(); }

private:
    const TQClass_ObjectTypeDefinitions& FDefinitions;
};

// An object type's CoreTableNames resolved to the definitions' core structures: the structure of each name that has
// one, with the name's position, and what the resolution was made from (the names, and the descriptor index
// generation of the core structures). It holds while both are as they were.
struct TResolvedCoreStructures {
    QStringList Names;
    quint64 Generation = 0;
    std::vector<std::pair<int, TQClass_TableStructure*>> Structures;
};

// The core structures of one object type, in CoreTableNames order, of one table type (-1: every type). The object
// type is looked up when the enumerator is made; without one the walk is empty. The walk takes the object type's
// resolved structures from the definitions; when its body adds, removes or moves a name or a core structure, it
// goes on name by name from where it stands.
class TObjectTypeCoreStructuresEnumerator : public TTableStructureEnumerator {
public:
    TObjectTypeCoreStructuresEnumerator(const TQClass_ObjectTypeDefinitions& ADefinitions,
                                        const QString& AObjectTypeDesc, int ATableType);
    bool MoveNext() override;
    TQClass_TableStructure* GetCurrent() const override { return FCurrent; }

protected:
    // Takes the structure when its table type fits.
    bool Accept(TQClass_TableStructure* AStructure);

    const TQClass_ObjectTypeDefinitions& FDefinitions;
    TQClass_ObjectType* FObjectType;
    int FIndex = -1;
    int FTableType;
    TQClass_TableStructure* FCurrent = nullptr;

private:
    // The resolution the walk started with (none once the lists changed), the next entry of it, and the lists with
    // their item counters as they were at the start.
    std::shared_ptr<const TResolvedCoreStructures> FResolved;
    size_t FResolvedNext = 0;
    const TQ_Quarvo* FNames = nullptr;
    const TQ_Quarvo* FCore = nullptr;
    quint32 FNamesVersion = 0;
    quint32 FCoreVersion = 0;
};

class TObjectTypeCoreStructures : public TTableStructureView {
public:
    explicit TObjectTypeCoreStructures(const TQClass_ObjectTypeDefinitions& ADefinitions)
        : FDefinitions(ADefinitions) {}
    std::unique_ptr<TObjectTypeCoreStructuresEnumerator> GetEnumerator() const;
    // The arguments of the next walk.
    void SetArguments(const QString& AObjectTypeDesc, int ATableType);

protected:
    std::unique_ptr<TTableStructureEnumerator> NewEnumerator() const override { return GetEnumerator(); }

    const TQClass_ObjectTypeDefinitions& FDefinitions;
    QString FObjectTypeDesc;
    int FTableType = -1;
};

// The same walk, then once over the object type's derivative structures with the same table-type filter.
class TObjectTypeDataStructuresEnumerator : public TObjectTypeCoreStructuresEnumerator {
public:
    using TObjectTypeCoreStructuresEnumerator::TObjectTypeCoreStructuresEnumerator;
    bool MoveNext() override;

private:
    bool FInDerivatives = false;
};

class TObjectTypeDataStructures : public TObjectTypeCoreStructures {
public:
    using TObjectTypeCoreStructures::TObjectTypeCoreStructures;
    std::unique_ptr<TObjectTypeDataStructuresEnumerator> GetEnumerator() const;

protected:
    std::unique_ptr<TTableStructureEnumerator> NewEnumerator() const override { return GetEnumerator(); }
};

// ---------------------------------------------------------------------------------------------------------------

// The fields of the object registers that take over the depth-register units, in the order they are tried.
inline constexpr const char* DepthRegisterFieldNames[] = {"ZCOORDB", "ZCOORDE", "INVZBEG", "INVZEND"};

// The register that the objects of an investigation type belong to: objects, filters, samples.
enum class LTPRegType : quint8 { rt_LOCREG, rt_FILREG, rt_PRBREG };

// Receives the log messages of LogMsg.
using TObjectTypeDefinitionsLogMsg = std::function<void(const QString& AMessage)>;

// A field macro's text with every macro whose content begins with "%VYRA_GETPOINTVALUE" (without regard to case)
// replaced by "$VYRA(Method=GetPointValue " + the content after its first ":" + ")$", each ";" of the replacement
// turned into a blank. Other macros and a "$" without partner stay as they are.
QString ConvertPointValueMacros(const QString& AMacroText);

// Class 951: children 1 ObjectTypes (sort id 1) and 2 JSONExportCoreStructures (sort id 2). Stored as a class file
// with the stream identifier "Quarvo20-LTPDEF" 2.0 and the older class number 2081.
class TQClass_ObjectTypeDefinitions : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_ObjectTypeDefinitions, TQ_Quarvo)
public:
    ~TQClass_ObjectTypeDefinitions() override;

    void InitProperties() override;
    // The four views and the empty map-layer cache.
    void InitRuntime() override;
    // After the children are declared (new or loaded), in this order: SetIsNegativeAllowedFlag(true),
    // AddRuntimeObjectTypeVars, CheckStructureUpdate, GWater_DetectCalculations, LocVar_PrepareFormulas.
    void AfterInitProperties() override;
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // SetIsNegativeAllowedFlag(false), then DeleteRuntimeObjectTypeVars.
    void BeforeTQStore() override;
    // SetIsNegativeAllowedFlag(true), then AddRuntimeObjectTypeVars.
    void AfterTQStore() override;
    // The same as BeforeTQStore / AfterTQStore, so that two definitions compare in their stored form.
    void BeforeCompare() override;
    void AfterCompare() override;
    // Checks the header against "Quarvo20-LTPDEF" 2.0: a stream of version 2 or higher is read by the class-stream
    // reader; the older format (major version 1 or lower) is read as one TLTO_LTP of the older-generation library
    // (core/legacy/) in the single-byte string mode, taken over with AssignFromLegacyLTP and followed by the
    // after-load step; the string mode is given back on every exit. A stream that cannot be read, or whose object is
    // none or of another class (EQuarvoError 1631), leaves the definitions as they were.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    // Replaces the object types and the core structures by those of older-generation definitions (also for
    // definitions embedded in older site objects and graphic files). Every older object type whose descriptor is not
    // present yet becomes an object type with its display name (as the automatic entry of the localised name),
    // options, core table descriptors and variables; every older table structure whose descriptor is not present yet
    // becomes a core structure with its description and field definitions, each of which then derives its display
    // format. Entries that are none or of another class are passed over.
    void AssignFromLegacyLTP(const TLTO_LTP& ALegacy);
    // "ObjectTypes", "JSONExportCoreStructures".
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    // No clipboard operations.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // Deleting children through the collection editor: allowed; a deleted table structure is taken out of the core
    // table names of every object type. Object types are deleted as any other child until their removal from the
    // configuration is built.
    bool CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const override;
    void BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) override;
    void AfterDeleteCollectionItem(int ItemClassGUID) override;

    // ---- object types
    TQClass_ObjectTypes* ObjectTypes() const;
    // The object type of the descriptor; with ACheckCanCreate nil also when it may not be offered for creating
    // objects (CanCreate false).
    TQClass_ObjectType* FindObjectType(const QString& ADescriptor, bool ACheckCanCreate) const;
    bool HasObjectType(const QString& ADescriptor, bool ACheckCanCreate) const;
    // The object type has a data structure of table type 26 (well-design versions).
    bool Well_HasVersions(const QString& AObjectTypeDesc) const;
    // For an object type with well-design versions: each version type (26 to 32) whose plain type (3, 4, 5, 6, 7,
    // 8, 15) the object type lacks gives a copy of its chosen structure as a plain structure "$%ABST", "$%ABBL",
    // "$%ABVF", "$%ABRT", "$%ABSE", "$%ABFI", "$%ABSP": with AUseDerivative among the object type's derivative
    // structures, else as a core structure named in its CoreTableNames.
    void Well_PrepareVersions(const QString& AObjectTypeDesc, bool AUseDerivative);
    // The target becomes one structure with the fields of all general-data tables of the object type: the chosen
    // core structure of table type 1 as a whole, then the fields the target lacks of every other one, in order;
    // its Tab_Desc the object type's descriptor. Nothing without the object type.
    void GeneralDataBuildTableStructure(const QString& AObjectTypeDesc, TQClass_TableStructure* ATarget) const;
    // The object-type conditions of the list hold: every line that begins with "LOCTYPE" (without regard to case)
    // names, in its ","-list after the first "=", at least one object type of these definitions. True without such
    // lines.
    bool CheckObjectTypeConditions(const TQClass_StringList& AConditions) const;
    // Appends a line per structure whose table type (at most 255) is in ATableTypes: of the object type (all
    // definitions when AObjectTypeDesc is empty), its core structures with lbtlo_CoreTablesOnly, else its data
    // structures; invisible ones left out with lbtlo_ExcludeUnvisible, only calculated ones with
    // lbtlo_OnlyCalculatedTables. The line is the descriptor (lbtlo_Descriptor) or the name (DisplayNameIPLocalized
    // with lbtlo_LocalizeIPName, else DisplayNameCLDefault) + " [" + descriptor + "]", after the image index and a
    // tab with lbtlo_AddImageIndex; the structure is the line's object. With lbtlo_UGL_AddDescriptionTypes a
    // ground-description table (IsObjectGroundDescription) is followed by a line per description type of its
    // configuration (name [descriptor:macro]), with the same image prefix and object. The list is not cleared.
    void AddTableNames(const QString& AObjectTypeDesc, TStringList& AList, const TLTO_TabSet& ATableTypes,
                       TLTO_BuildTableListOptions AOptions) const;

    // ---- core structures of the definitions
    TQClass_TableStructures* JSONExportCoreStructures() const;
    TQClass_TableStructure* FindDefinitionsCoreStructure(const QString& AStructureDesc) const;
    bool HasDefinitionsCoreStructure(const QString& AStructureDesc) const;
    // Appends a new empty structure with that Tab_Desc and returns it; no check for an existing one, and no object
    // type names it.
    TQClass_TableStructure* AddCoreTableStructure(const QString& AStructureDesc);
    // A new core structure for a table that a graphic needs: its description (display name as automatic entry,
    // type, language, options) and the integer fields LOCID and RECID; the object type, when it exists, names it.
    TQClass_TableStructure* AddStructure_PrepareForGraphic(const QString& AObjectTypeDesc, const QString& ATableDesc,
                                                           const QString& ADisplayName, quint16 ATableType,
                                                           quint16 ALanguage, quint32 AOptions);
    // The first data structure (core ones first) with the descriptor.
    TQClass_TableStructure* FindDefinitionsDataStructure(const QString& AStructureDesc) const;
    // Every core structure of the table type is freed and its descriptor removed from every object type.
    void RemoveObjectTypeCoreStructures(int ATableType);
    // Every numeric field of every core structure gets the negative-allowed flag AValue.
    void SetIsNegativeAllowedFlag(bool AValue);
    // Writes the definitions to ADestinationFolder followed directly by "LTPDEF.SYS" (the folder ends with a
    // delimiter; none is added). The file is replaced whole or stays as it was; the writer's error passes on and
    // the definitions in memory stay as they were.
    void SaveUpdates(const QString& ADestinationFolder);
    // Passes the message to OnLogMsg when one is assigned.
    void LogMsg(const QString& AMessage) const;

    // ---- the views
    TDefinitionsCoreStructures& DefinitionsCoreStructures() const { return *FDefinitionsCoreStructures; }
    TDefinitionsDataStructures& DefinitionsDataStructures() const { return *FDefinitionsDataStructures; }
    // The one shared view, set to the arguments.
    TObjectTypeCoreStructures& ObjectTypeCoreStructures(const QString& AObjectTypeDesc, int ATableType) const;
    TObjectTypeDataStructures& ObjectTypeDataStructures(const QString& AObjectTypeDesc, int ATableType) const;

    // ---- structures of one object type
    // The chosen structure of a table type (-1: any): the walk over the object type's structures of that type ends
    // at the first one that is invisible (with AIgnoreInvisible) or whose Tab_Opt differs from ATableOption (unless
    // -1); the result is the last main table met before that, else the first structure met, else nil.
    TQClass_TableStructure* FindObjectTypeCoreStructure(const QString& AObjectTypeDesc, int ATableType,
                                                        bool AIgnoreInvisible, int ATableOption) const;
    TQClass_TableStructure* FindObjectTypeDataStructure(const QString& AObjectTypeDesc, int ATableType,
                                                        bool AIgnoreInvisible, int ATableOption) const;
    // The descriptor of FindObjectTypeCoreStructure (flag false, option -1); empty when none.
    QString FindObjectTypeCoreStructureDescriptor(const QString& AObjectTypeDesc, int ATableType) const;
    QString FindObjectTypeDataStructureDesc(const QString& AObjectTypeDesc, int ATableType, bool AIgnoreInvisible,
                                            int ATableOption) const;
    // The first core structure of the object type with that descriptor.
    TQClass_TableStructure* FindObjectTypeCoreStructure(const QString& AObjectTypeDesc,
                                                        const QString& AStructureDesc) const;
    // A table-kind descriptor first: "->SMPSND" and "->MESSND" (with regard to case) stand for the chosen data
    // structure of table type 11; "ABRT", "SOND", "SV_V" and "HNMT" (with regard to case) followed by up to four
    // characters that read as an integer stand for types 6, 11, 19 and 23. When that gives nothing, the first data
    // structure of the object type with the descriptor.
    TQClass_TableStructure* FindObjectTypeDataStructure(const QString& AObjectTypeDesc,
                                                        const QString& AStructureDesc) const;
    // Appends a copy of every core structure of the object type; with ASkipDuplicates a structure whose descriptor
    // the collection holds is skipped. The collection is not cleared.
    void FindObjectTypeCoreStructures(const QString& AObjectTypeDesc, TQClass_TableStructures* AStructures,
                                      bool ASkipDuplicates) const;

    // ---- table families: the structure behind the short name of a LOC_, HIS_, QLQ_ or ADC_ table is assigned to
    // the target and true returned; false leaves the target alone.
    // "LOCREG", "FILREG", "PRBREG" (with regard to case): the built-in structure with the depth-register units;
    // any other name: the core structure, with the project-id field added.
    bool FindQuarvoLOCTab(const QString& AShortName, TQClass_TableStructure* ATarget) const;
    // The core structure when it has history field definitions: its fields become those, its display name text 5841
    // + ": " + the core structure's display name.
    bool FindQuarvoHISTab(const QString& AShortName, TQClass_TableStructure* ATarget) const;
    // The built-in structure "QLQLAYER" for "LAYER", "QLQEXEC" for "EXECUTE", "QLQDESC" for "RESDESC", else the
    // built-in structure of the name itself.
    bool FindQuarvoQLQTab(const QString& AShortName, TQClass_TableStructure* ATarget) const;
    // The built-in structure of the name, else the core structure.
    bool FindQuarvoADCTab(const QString& AShortName, TQClass_TableStructure* ATarget) const;
    // The core structure exists and has history field definitions.
    bool HasCheckedHistoryTable(const QString& AStructureDesc) const;
    // "LOCREG", "FILREG", "PRBREG", "QLQLAYER": the built-in structure's display name; else the data structure's.
    QString GetTableDisplayName(const QString& AStructureDesc) const;

    // ---- object-type variables
    // For every object type in collection order, its variables add / remove their run-time variables.
    void AddRuntimeObjectTypeVars();
    void DeleteRuntimeObjectTypeVars();

    // ---- variables of an object type (for a descriptor without object type: nil, false, empty, untouched list)
    TQClass_ObjectTypeVars* FindObjectTypeVars(const QString& AObjectTypeDesc) const;
    TQClass_ObjectTypeVar* FindObjectTypeVarByDescriptor(const QString& AObjectTypeDesc,
                                                         const QString& AVarDesc) const;
    TQClass_ObjectTypeVar* FindObjectTypeVarByType(const QString& AObjectTypeDesc, int AVarType) const;
    bool GetObjectTypeVarValueByType(const QString& AObjectTypeDesc, int AVarType, QString& AValue) const;
    bool FindObjectTypeVarDefs(const QString& AObjectTypeDesc, const QString& AVarDesc, int& AVarType,
                               QString& AValue) const;
    // The descriptor and DisplayNameCLDefault of the first variable of the kind with exactly that value.
    bool GetObjectTypeVarInfoByTypeAndValue(const QString& AObjectTypeDesc, int AVarType, const QString& AValue,
                                            QString& ADescriptor, QString& AName) const;
    // Appends the parameter-list names of the variables of either kind (-1 matches nothing); not cleared.
    void GetSpecialObjectTypeVarList(const QString& AObjectTypeDesc, int AVarType1, int AVarType2,
                                     TStringList& AList) const;
    // Appends "%" + descriptor of every variable of the kind whose value reads as ANumber (0 for no number).
    void AddObjectTypeVarsToList(const QString& AObjectTypeDesc, int AVarType, int ANumber, TStringList& AList) const;
    // The value of the last kind-27 variable named after the table; empty when none.
    QString GetObjectTypeVarsSQLOrder(const QString& AObjectTypeDesc, const QString& ATableDesc) const;
    // The table types of the object type's data structures named by the $TABLE.FIELD$ macros of the value.
    TLTO_TabSet GetTabSetForObjectTypeVar(const QString& AObjectTypeDesc, const QString& AVarValue) const;
    // Kind 20 for mprt_FilReg, 21 for mprt_PrbReg, else 19: the first variable of the kind named "Default" (any case)
    // or with the object type's descriptor.
    TQClass_ObjectTypeVar* FindMesEditObjectNameVar(const QString& AObjectTypeDesc, TMesPointRegType ARegType) const;

    // ---- table fields
    // The field of the core structure and its 0-based index; nil and -1 when either is missing.
    TQClass_FieldDef* GetTableField(const QString& ATableDesc, const QString& AFieldName, int& AIndex) const;
    TQClass_FieldDef* GetTableField(const QString& ATableDesc, const QString& AFieldName) const;
    bool TableHasField(const QString& ATableDesc, const QString& AFieldName) const;
    // "TABLE.FIELD": LOCREG, FILREG and PRBREG in the built-in structures only, other tables among the core
    // structures; the found definition is assigned to the target.
    bool FindTableField(const QString& ATableField, TQClass_FieldDef* ATarget) const;
    bool RenameField(const QString& ATableDesc, const QString& AOldName, const QString& ANewName);
    // "INVZBEG" of the object type's chosen data structure of the table type.
    TQClass_FieldDef* FindINVZInfoField(const QString& AObjectTypeDesc, int ATableType) const;
    // "QLQLAYER[.F]" (without case) gives pool "QLQ_" and "LAYER[.F]"; any other text pool "LOC_" and the text.
    static void GetPoolAndTabVar(const QString& AVariable, QString& APool, QString& AResultVar);
    // The 0-based field indexes that a data grid shows for the table: those of the first non-empty kind-16 variable
    // named after the table (parts n with 2 < n <= field count give n - 1), else every index from the table type's
    // start ("ELCODE" for type 6, 3 for 9/11/23, 4 for 12 to 14, else 2) leaving out "QUARVOGUID".
    void PrepareGridFldIndexes(const QString& AObjectTypeDesc, const TQClass_TableStructure* AStructure,
                               QList<int>& AIndexes) const;
    // Lines NAME=TABLE.FIELD (or NAME=TABLE.X.FIELD): the data structure's field definition is copied over the
    // field NAME (else the part of NAME after its first ".") of the structure, which keeps its name.
    void UserSQLFieldMapping(const QString& AMapping, TQClass_TableStructure* AStructure) const;

    // ---- translation ids (-1: none)
    // Tab_Language of the object type's chosen core structure of table type 1.
    int FindObjectTypeTranslationID(const QString& AObjectTypeDesc) const;
    // The first data structure whose Tab_InvestigationType is exactly the investigation type.
    TQClass_TableStructure* FindInvTypeStructure(const QString& AInvType) const;
    int FindInvTypeTranslationID(const QString& AInvType) const;
    // The object type's id when it has one, else Tab_Language of the core structure of that descriptor.
    int FindMaskTranslationID(const QString& AMaskLinkDesc) const;
    // An object type gets FindObjectTypeTranslationID of its descriptor.
    int GetChildClassLanguageID(TQ_Quarvo* AClass) const override;

    // ---- reserved words: appends "descriptor:  WORD" for every field of a core structure whose name is a
    // reserved word (as the word list spells it); the list is not cleared.
    bool SearchReservedWords(TStringList& AFoundList) const;

    // ---- rules of a structure or an object type. The descriptor names a core structure, whose rules are taken,
    // or else an object type, whose core structures of table type 1 give theirs in CoreTableNames order. Copies are
    // appended to the destination, which is not cleared; true when it holds an item afterwards (false for nil).
    // Formulas: with trecfcopt_ObjectCodeScanRecord the code-scan formulas, unfiltered; otherwise the formulas and
    // the location-variable formulas, and then the whole destination is filtered: with trecfcopt_ObjectChange only
    // ObjectChangeOnly formulas stay, without trecfcopt_ObjectEdit / trecfcopt_ObjectCreate the edit-only /
    // create-only ones go.
    bool GetObjectFormulas(const QString& ADescriptor, TFormulaCalculationOptions AOptions,
                           TQClass_CalcFormulas* ADestination) const;
    bool HasObjectFormulas(const QString& ADescriptor, TFormulaCalculationOptions AOptions) const;
    bool GetObjectPlausibilities(const QString& ADescriptor, TQClass_Plausibilities* ADestination) const;
    bool GetObjectFieldDependencyDefs(const QString& ADescriptor, TQClass_FieldDependencyDefs* ADestination) const;
    // HasObjectFormulas with {trecfcopt_ObjectTable} for one of the object type's core table names.
    bool ObjectType_HasFormulas(const QString& AObjectTypeDesc) const;
    // The code-scan configuration of the global definitions' structure (the core structure of the descriptor, else
    // the type-1 structure of the object type of the descriptor) when it has code-scan support and these
    // definitions have that structure with the configuration's code field; nil otherwise.
    TQClass_CodeScanConfig* GetCodeScanSupport(const QString& AStructureDesc) const;

    // ---- units and unit systems of the core structures
    // An object type has its dynamic-units option set.
    bool HasDynamicUnits() const;
    // A core structure of the object type has a field with a unit.
    bool ObjectTypeHasFieldsConvertUnits(const QString& AObjectTypeDesc) const;
    // Clears the dynamic-units option of every object type and brings every field into the unit-system form; the
    // formulas that carry FPSUnits go. The change is permanent.
    void ConvertDynamicUnitToUCSSystem();
    void Internal_AddDisplayUnitsToMeter();
    // A field of any core structure / of the core structures of the listed object types has a view of the system.
    bool HasUnitSystem(const QString& AUnitSystemID) const;
    bool HasUnitSystem(const TStringList& AObjectTypes, const QString& AUnitSystemID) const;
    void CopyUnitSystem(const QString& ASourceID, const QString& ADestID);
    void RemoveUnitSystem(const QString& AUnitSystemID);
    // A core structure of the object type may have units.
    bool CanHaveUnits(const QString& AObjectTypeDesc) const;
    // A copy of every unit-capable core structure of the object type, holding only its Double fields.
    void AddTableStructuresForUnits(const QString& AObjectTypeDesc, TQClass_TableStructures* ADestination) const;
    // Writes the fields of the structures back over the same-named fields of the same-named core structures.
    void InsertStructures(const TQClass_TableStructures& AStructures);
    void DetectUnknownUnitSymbols(TStringList& AProtokoll) const;
    // Over the data structures of table types 1, 8, 9 and 31 and their fields DepthRegisterFieldNames: a field with
    // more parameter views than the target gives the target its views, Field_Unit and Field_Fmt. Nothing for nil.
    void ApplyDepthRegisterFieldUnits(TQClass_FieldDef* AFieldDef) const;

    // ---- checks and repairs of the core structures
    // Every core structure of a checked table type against its built-in structure, over the built-in fields (name
    // without case, type letter, at least length and decimals); the types that need an investigation type then
    // correct it. The first misfit raises 1919 (descriptor, display name) with the comparison's lines, category
    // EC_DataStructureError; the check stops there. Other table types (17 ...) are not checked.
    void CheckObjectTypeStructures();
    // DINT4022 is split into D4022_01 (its first 107 fields) and D4022_02 (its two key fields and the fields that
    // D4022_01 lacks, numbered from 3), both named in every object type that named it; SSGSTDT1 is cut to 127
    // fields. Only the definitions change, never a database table.
    void CheckStructureUpdate();
    // The display name of the first core structure whose Field_Cnt are not 1, 2, 3 ...; empty when all are.
    QString CheckAllFldCnt() const;
    // The display name of the first core structure that needs an investigation type (types 1 as main table, 6, 8,
    // 9, 29, 31) and has fewer than three characters; empty when there is none.
    QString CheckInvTypes() const;
    // PRJ_ID in front of every core structure / the first field removed; on table types 1 and 3 the unique index
    // moves with it (off the former first field / onto the new first field).
    void AddFieldPrjID();
    void RemoveFieldPrjID();
    // The destination's type-1 structures take the defaults (Field_Def) of the same fields from index 2 on.
    void ResetGeneralDataDefaults(TQClass_ObjectTypeDefinitions* ADestination) const;
    // Numeric fields with the unit of the same-named source field gain the source's views of unit symbols they lack.
    void UpdateParameterViews(const TQClass_ObjectTypeDefinitions* ASource);
    // E2WDCAS or E2WDFILD exists with the investigation type "FIL" (without case).
    bool NeedsENISO0002FILUpdate() const;
    void ObjectType_ChangeTableDescriptor(const QString& AOldDesc, const QString& ANewDesc, bool AKeepOldReference);

    // ---- questions about one object type (false, 0, nil or empty for a descriptor without object type)
    // These definitions as a package: with the object type in the target, whether the target's version is lower;
    // only here, its CanInstall.
    bool ObjectType_CanInstall(const QString& AObjectTypeDesc, const TQClass_ObjectTypeDefinitions* ATarget) const;
    // True when the package has it, except when the target lacks it and it is not CanInstall: then only for the
    // version "1.0.0".
    bool ObjectType_ShowInstall(const QString& AObjectTypeDesc, const TQClass_ObjectTypeDefinitions* ATarget) const;
    // "1.0.0" without object type.
    QString OBJECTTYPE_VersionStr(const QString& AObjectTypeDesc) const;
    QString OBJECTTYPE_LinkInfo(const QString& AObjectTypeDesc) const;
    // The object type's version sets that the version (of a database) has not reached, copied into AVersionSets.
    void GetObjectTypeValidVersionMessage(const QString& AObjectTypeDesc, const QString& AVersionStr,
                                          TActionType AActionType,
                                          TQClass_ObjectTypeVersionOptionSets* AVersionSets) const;
    bool OBJECTTYPES_HasSystemDataType(const QString& ADataTypeDesc) const;
    // The object type's type-1 data structure holds class data; its descriptor.
    bool ObjectType_GeneralDataQuarvoClass(const QString& AObjectTypeDesc, QString& AStructureDesc) const;
    bool ObjectType_GeneralDataQuarvoClass(const QString& AObjectTypeDesc) const;
    // Every core structure of the object type exists in the other definitions with identical fields (both ways).
    bool ObjectType_Identical(const QString& AObjectTypeDesc, const TQClass_ObjectTypeDefinitions* AOther) const;
    int ObjectType_CountGWCalcTables(const QString& AObjectTypeDesc) const;
    QString ObjectType_GetGWSingleTableDesc(const QString& AObjectTypeDesc) const;
    // The data-input names of the type-16 data structures, one a line, each main table put in front of what was
    // collected so far; text 2299 when there is none.
    QString GetHExtHint() const;
    // The dictionary Q1GEOZON is registered and the configuration's GeotechnicalProjectDialog is set.
    static bool GeotechnicalProjectDictionaryActive();

    // ---- data sequences
    // Every object type loads its data-sequence types.
    void LoadDataSequenceTypes();
    // The holder of the object type; none for a missing object type.
    TQClass_DataSequenceTypesHolder* GetDataSequenceTypesHolder(const QString& AObjectTypeDesc) const;
    // The object type's holder holds at least one type.
    bool HasObjectTypeDataSequenceTypes(const QString& AObjectTypeDesc) const;
    // The parameter tree of a data sequence, for an object type with data-sequence types (nothing for the others):
    // a root node with the structure's display name and descriptor, and below it the structure's fields, sorted
    // by name (image 110), the data-sequence value fields in the unit that the object type's holder gives for the
    // sequence name and unit system (their stored unit when it gives none). The structure stays as it is.
    void BuildDataSequenceParameters(TQClass_QuarvoTree* ATree, const QString& ADataSequenceName,
                                     const QString& AObjectTypeDesc, const QString& AUnitSystemGUID,
                                     const TQClass_TableStructure* AStructure) const;

    // ---- map files that macros load, by file name (letter case significant); the definitions own the layers
    bool HasLoadedVYRAFileLayer(const QString& AFileName) const;
    TObject* GetLoadedVYRAFileLayer(const QString& AFileName) const;
    void AddGISLayer(const QString& AFileName, std::unique_ptr<TObject> ALayer);

    // ---- groundwater, location-variable formulas, ground description, table lists and editors
    //      (TQClass_ObjectTypeDefinitionsTables.cpp). No query raises: a missing object type, structure or field
    //      gives none, false, 0 or an empty text.
    //
    // Every object type's groundwater calculations anew: per data structure of table type 16, in order, one per
    // kind (GWTYPE ... OENORM, in that order) whose fields the structure has all.
    void GWater_DetectCalculations();
    // The location-variable formulas anew: every core structure's formulas and its fields' clear and automatic-id
    // marks are dropped; then per object type the built-in formulas of its main general-data table, and the
    // formulas of its variables of the kinds 15, 24, 28, then 18, 25, 29, then 30. A variable's display name names
    // the field ("TABLE.FIELD" or a field of the main general-data table); a name without table logs text 9362.
    // "$%CLEAR$" on an existing field marks it and adds no formula; "$%AUTOCHARID$" on an existing field marks it.
    void LocVar_PrepareFormulas();
    // The descriptors of the data structures that are ground-description tables, appended in order.
    void GroundDescription_GetObjectStructureList(TStringList& AList) const;
    QString GroundDescription_GetObjectStructureDescriptor() const;
    bool GroundDescription_HasObjectStructure() const;
    // A core structure of table type 2 of the object type is a ground-description table.
    bool GroundDescription_Exists(const QString& AObjectTypeDesc) const;
    // The ground-description descriptor when ASelection begins with it (with regard to case); else ASelection.
    QString GroundDescription_GetSelection(const QString& ASelection) const;
    // Frees every loaded ground-description configuration, then loads the configuration of every ground-description
    // table from the folder, in definition order (GroundDescriptionHooks: CheckLoadUGL). A file that cannot be read
    // is skipped and the next one is tried.
    void GroundDescription_LoadConfigs(const QString& AFolder);
    // The special translation-style fields (or their list entries) of the loaded configuration of the descriptor;
    // nothing when none is loaded.
    void GroundDescription_AddSpecialTranslationStyleFields(const QString& ADescriptor,
                                                            TQClass_FieldDefs& AFieldDefs) const;
    void GroundDescription_AddSpecialTranslationStyleFieldNames(const QString& ADescriptor, TStringList& AList) const;
    // The first field of that name in the object type's data structures of table type 1.
    TQClass_FieldDef* FindGeneralDataField(const QString& AObjectTypeDesc, const QString& AFieldName) const;
    // The chosen general-data table exists and holds no class data.
    bool GeneralDataGridAllowed(const QString& AObjectTypeDesc) const;
    // The field names of the data structure ATableDesc (FindDefinitionsDataStructure) appended by its field
    // definitions' field listing with these arguments (-1: the first / the last field); nothing without it.
    void GetFieldNamesExt(const QString& ATableDesc, TStringList& AList, TLTO_BuildFieldListOptions AOptions,
                          const QString& APrefix, int AStartField, int AEndField) const;
    void GetFieldNamesExt(const QString& ATableDesc, TStringList& AList, TLTO_BuildFieldListOptions AOptions,
                          int AStartField) const;
    void GetFieldNamesExt(const QString& ATableDesc, TStringList& AList, TLTO_BuildFieldListOptions AOptions) const;
    // The field names of every data structure of the object type whose table type is in ATableTypes, gathered in
    // one sorted list without repetitions and appended to AList; nothing without such a table.
    void GetFieldNamesExt(const QString& AObjectTypeDesc, const TLTO_TabSet& ATableTypes, TStringList& AList,
                          TLTO_BuildFieldListOptions AOptions, int AStartField) const;
    // The parameter tree from which graphics, reports and queries pick fields and variables, below AParentNode
    // (none: top level), each step only with its option: lbtvo_addsingletable the data structure ATableDesc;
    // lbtvo_addallheadtables the general-data tables (of the object type, or of all) and the project manager
    // ("PRJMGR", "PRJMGR_KovraE" with the geotechnical project dictionary; its fields always with its descriptor
    // as prefix); lbtvo_addsummaryheadtable "LOCREGHD" (3318, image 34) with the fields of every general-data
    // table; lbtvo_locvars "CALCPARS" (3308, image 46) with the variables of the kinds AVarType1 / AVarType2 (-1
    // matches none; lbtvo_qlqlocvars: those whose value is 2, 15-18 or 36-38) by parameter-list name. A table
    // node carries its fields from the third on (prefix: its descriptor with lbtvo_AppendTabDesc, ASpecialPrefix
    // in front), the table's variables (lbtvo_AddTableLocvars) and the summary-depth items (lbtvo_AddBegOffsetField,
    // "-}   " + 5986, and on sample tables the ground-description items), all sorted.
    void BuildObjectTypeParameters(TQClass_QuarvoTree* ATree, TQClass_QuarvoTreeNode* AParentNode,
                                   const QString& AObjectTypeDesc, const QString& ATableDesc, int AVarType1,
                                   int AVarType2, TLTO_BuildFieldListOptions AOptions,
                                   const QString& ASpecialPrefix) const;
    // The investigation type of the chosen data structure of the table type (empty without one); with
    // lbtvo_AddInvTables the tree gets that table's parameters by its type (1, 8, 9, 31).
    QString BuildInvTypeParameters(TQClass_QuarvoTree* ATree, const QString& AObjectTypeDesc, int ATableType,
                                   TLTO_BuildFieldListOptions AOptions) const;
    // Within one update of the handler: cleared, then one name-and-descriptor item per line of the previous
    // operation's names.
    void ListViewUI_GetFieldNamesExt(TQE_CustomListViewHandler& AListViewHandler, const QString& AObjectTypeDesc,
                                     const TLTO_TabSet& ATableTypes, TLTO_BuildFieldListOptions AOptions,
                                     int AStartField) const;
    // The number of lines AddTableNames would append.
    int CountTables(const QString& AObjectTypeDesc, const TLTO_TabSet& ATableTypes,
                    TLTO_BuildTableListOptions AOptions) const;
    // CountTables of the general-data core tables.
    int CountGeneralDataCoreTables(const QString& AObjectTypeDesc) const;
    // The list cleared, then the query names of the object type's tables whose type is in ATableTypes and is a
    // query table type (1 to 10, 15, 16, 18, 19): APrefix + "_LOC_" + descriptor of the main tables (with their
    // structures), APrefix + "_LOC_LOCREG", then the other tables.
    void AddQueryObjectTypeTables(const QString& AObjectTypeDesc, TStringList& AList, const TLTO_TabSet& ATableTypes,
                                  const QString& APrefix) const;
    // Whether the object editor of that kind applies to the object type (its visible tables up to the first
    // invisible one of a type count).
    bool ObjectType_AllowEditor(const QString& AObjectTypeDesc, TObjectEditorType AEditorType) const;
    bool ObjectType_HasLayerComponents(const QString& AObjectTypeDesc, const QString& ATableDesc) const;
    // The object type has a data structure of table type 19.
    bool ObjectType_HasLayerVersions(const QString& AObjectTypeDesc) const;
    // The starting input category of every object type that has categories: the configuration's category for it
    // when the object type has that code (SystemInputCategory set), else the user's last choice (registry section
    // InputCategories, named by the descriptor) when it has that code, else the current one stays.
    void InitalizeInputCategories();

    // ---- run-time data
    TObjectTypeDefinitionsLogMsg OnLogMsg;

    // ---- investigation types
    // Appends, inside one update bracket, the Tab_InvestigationType of every data structure of the object type
    // whose investigation type has exactly three characters and that the list does not hold yet (by the list's own
    // comparison). The list is not cleared.
    void GetObjectTypeInvTypes(const QString& AObjectTypeDescriptor, TStringList& AList) const;
    // GetObjectTypeInvTypes for every object type, in order.
    void GetAllInvTypes(TStringList& AList) const;

    // ---- adding, removing and installing object types (TQClass_ObjectTypeDefinitionsAdding.cpp)
    //
    // Descriptors compare without regard to case unless said otherwise. No operation here raises for a missing
    // object type, structure or investigation type: it gives nil, false, an empty text, rt_LOCREG or leaves its
    // list untouched.
    //
    // Nothing when these definitions have the object type or ASource lacks it. Otherwise a copy of the object type
    // is appended, and each of its core structures in ASource (in walk order) is copied in: over an existing one of
    // the same descriptor only with AUpdateStructures, and never over a sounding register (table type 10) that is a
    // main table here when the incoming one is not. A copy takes the source's description, field definitions and
    // project-id index; its plausibility rules and formulas are copied unless ARemoveSystemData (then empty); field
    // dependencies and the code-scan configuration are not copied. Then the structures are checked
    // (CheckObjectTypeStructures, which may raise 1919), the groundwater calculations detected and the
    // location-variable formulas prepared.
    void AddObjectType(const TQClass_ObjectTypeDefinitions& ASource, const QString& AObjectTypeDesc,
                       bool AUpdateStructures, bool ARemoveSystemData);
    // The definitions a site object of the object type takes over from these: new definitions with AddObjectType
    // (structures not updated, system data removed) and the well-design versions prepared (Well_PrepareVersions
    // with AUseDerivative). Made on the first call and handed to every later caller for as long as the object
    // type and its core structures here, and in the copy, stay as they were at any depth (their change counters:
    // from the first call on these definitions track changes in depth, TQ_Quarvo::TrackChangesInDepth); a change
    // makes the next call build them anew, and the copies handed out before stay as they are. None when these
    // definitions lack the object type. The answer is shared and read-only (TQ_Quarvo::MarkShared): a caller
    // copies it before he changes anything in it.
    std::shared_ptr<const TQClass_ObjectTypeDefinitions> SharedObjectTypeCopy(const QString& AObjectTypeDesc,
                                                                              bool AUseDerivative) const;
    // The same guard; a copy of the object type and a whole copy of each of its core structures are appended
    // (existing structures of the same descriptor stay: the definitions then hold two).
    void AddObjectTypeDef(const TQClass_ObjectTypeDefinitions& ASource, const QString& AObjectTypeDesc);
    // Frees the object type, then every core structure that no remaining object type names.
    void RemoveObjectType(const QString& AObjectTypeDesc);
    // Removes the object type with the dictionaries and ground-description configurations that only it needed
    // (BuildDictionaryList; what a remaining object type needs stays): the dictionaries' registration items are
    // removed from ADictionaryRegistration when given, and their files (descriptor + ".QSD"), then the
    // configurations' files (descriptor + ".UGL"), are appended to AFiles when given. The input masks are left
    // alone.
    void DeleteObjectTypeFromDefinitions(const QString& AObjectTypeDesc, TStringList* AFiles,
                                         TQClass_DictionaryRegistration* ADictionaryRegistration = nullptr);
    // The same, and the input masks that only the object type needed: the masks that AInputMaskRegistration lists
    // under the object type's core structures and its own descriptor, unless NeedMask still needs them, lose their
    // registration items and their files (descriptor + ".QBM") are appended to AFiles; then every mask list of the
    // registration whose descriptor names neither an object type nor a core structure of these definitions is
    // freed. With AFreeGroundDescriptions each freed configuration is also deleted from the program's loaded
    // configurations (the DeleteUGL hook).
    void DeleteObjectTypeFromDefinitions(const QString& AObjectTypeDesc,
                                         TQClass_InputMaskRegistration* AInputMaskRegistration, TStringList* AFiles,
                                         TQClass_DictionaryRegistration* ADictionaryRegistration = nullptr,
                                         bool AFreeGroundDescriptions = false);
    // DeleteObjectTypeFromDefinitions with the global input-mask and dictionary registrations and the loaded
    // ground-description configurations, then the definitions saved into the system library folder (SaveUpdates),
    // the dictionary registration (DICREG.SYS) and the input-mask registration (MSKREG.SYS) with them, in this order;
    // the errors of the saves pass on. With ADeleteFiles each freed file is deleted from that folder. Only plain
    // file names are deleted: a name with "/", "\" or ".." is skipped and logged (LogMsg); a file that cannot be
    // deleted is skipped silently.
    void DeleteObjectTypeFromConfiguration(const QString& AObjectTypeDesc, bool ADeleteFiles);
    // Empty when no other object type links to it (LinkedObjectTypes, descriptors with regard to case); else text
    // 8727 with the display names of the linking object types, one a line.
    QString CanDeleteObjectType(const QString& AObjectTypeDesc) const;
    // Appends the object types linked to the object type (LinkedObjectTypes), depth first: each linked descriptor
    // that AList lacks (by its own comparison) and these definitions have, then that type's own links, before the
    // next link. Missing object types are not appended; the object type itself only when links lead back to it.
    // Nothing when the object type is missing.
    void GetLinkedObjectTypes(const QString& AObjectTypeDesc, TStringList& AList) const;
    // Appends the dictionaries that the object type needs, in one update of the list: for each core structure in
    // the order of CoreTableNames that counts, the Field_Dic of its fields (each not yet in the list); a structure
    // of ground-description class data (IsClassData) also appends its descriptor to AUGLList, when given. Without
    // ALoadTables every structure counts; with it a structure counts when ALoadTabs is empty or holds its table
    // type and ASkipTabs does not. Then every non-blank entry of the object type's own dictionary list, without a
    // duplicate check. ATrcList takes the translation IDs of the ground-description configurations, which have none
    // while no configuration is loaded. Nothing for a missing object type.
    void BuildDictionaryList(const QString& AObjectTypeDesc, bool ALoadTables, const TLTO_TabSet& ALoadTabs,
                             const TLTO_TabSet& ASkipTabs, TStringList& AList, TStringList* AUGLList,
                             QList<int>* ATrcList) const;
    // BuildDictionaryList without table filter, ground-description and translation-ID lists.
    void BuildDictionaryList(const QString& AObjectTypeDesc, TStringList& AList) const;
    // BuildDictionaryList of every object type in collection order, without table filter and translation IDs.
    void BuildDefinitionDictionaryList(TStringList& AList, TStringList* AUGLList) const;
    // Deletes from each given list every entry that an object type of these definitions needs (dictionaries,
    // ground-description configurations; without regard to case). What remains is needed by no object type.
    void RemoveNeededDictionariesFromList(TStringList* AList, TStringList* AUGLList) const;
    void RemoveNeededDictionariesFromList(TStringList& AList) const { RemoveNeededDictionariesFromList(&AList, nullptr); }
    // Loads the object type's dictionaries and libraries once (DICSIGNLoaded): its dictionary list (the table filter
    // with dilopt_LoadTabsDictionaries), whose database dictionaries move into ADatabaseDictionaries for the
    // database to read; every other one through the global registration's LoadStreamDictionary, in order. Unless
    // dilopt_IgnoreSGNSYM, for the translation IDs (those of the configurations, then the Tab_Language of every
    // core structure, each once) the sign library of the ID's sign table and the symbol library of its symbol
    // table, and "SLAYSYMB" for ID 1, through the global sign and symbol registries (skipped while there are
    // none). Any failure is raised again with text 2678 and the display name (EC_DataStructureError), and the
    // flag stays unset so that the next call tries again. Nothing for a missing or loaded object type.
    void LoadObjectTypeDictionaries(const QString& AObjectTypeDesc, TDictionaryLoadOptions AOptions,
                                    const TLTO_TabSet& ALoadTabs, const TLTO_TabSet& ASkipTabs,
                                    TStringList& ADatabaseDictionaries);
    // Appends a copy of the registration item of every dictionary of the object type that has one and is not a
    // database dictionary. Nothing without the global registration or the object type.
    void GetObjectTypeDictionaries(const QString& AObjectTypeDesc, TQClass_DictionaryRegistrationItems& AItems) const;
    // Some object type's own dictionary list holds the descriptor (without regard to case).
    bool DICT_IsObjectTypeDictionary(const QString& ADictionaryDesc) const;
    // On the global definitions, whatever instance it is called on: action 0 appends the descriptor to the object
    // type's own dictionary list, action 1 removes every entry equal to it without regard to case, action 2
    // answers whether the list holds it. False for actions 0 and 1 and for a missing object type.
    bool DoObjectTypeDictionary(const QString& AObjectTypeDesc, const QString& ADictionaryDesc, int AAction) const;
    // Renames the dictionary in every object type's own list and in the fields of every data structure.
    void ObjectType_ChangeDictionaryItemDescriptor(const QString& AOldDesc, const QString& ANewDesc);
    // The users of a dictionary as tree: for a ground-description dictionary the object type that has the
    // configuration's table with a node "Ground description" (5985) below it, nothing when no object type has it;
    // else a node per object type whose core structures (a child node each) or own list use it.
    void DICT_DictionaryUsageTree(const TQClass_DictionaryRegistrationItem& AItem, TQClass_QuarvoTree* ATree) const;
    // The object type below a root node: its registered dictionaries below "Dictionaries" (1781) and its registered
    // masks below "Input forms" (4130), each sorted by display name, and below "Fill patterns/Symbols"
    // (2556/2557) the sign and the symbol table of its translation ID when not empty. Nothing for a missing object
    // type.
    void DisplayDependencies(const QString& AObjectTypeDesc, TQClass_QuarvoTree* ATree) const;
    // In one update of AMasks: for every core structure of the object type, then for its own descriptor, the mask
    // descriptors of ASource's mask list of that descriptor; with ADestination, that registration gets a mask list
    // of the descriptor (made when missing) holding each of them once.
    void CollectObjectTypeMasks(const QString& AObjectTypeDesc, TStringList& AMasks,
                                const TQClass_InputMaskRegistration& ASource,
                                TQClass_InputMaskRegistration* ADestination) const;
    // The installation steps that carry an object type's files from a package folder into a system library folder
    // (each file copied when the source exists and the target is missing or not newer). Every file name must be a
    // plain name (no "/", "\", ".." or drive): any other raises text 1709 with the name before anything is copied.
    // The masks (descriptor + ".QBM") with their registration items, then the destination registration saved.
    void CopyObjectTypeMasks(const QString& AObjectTypeDesc, const TQClass_InputMaskRegistration& ASource,
                             TQClass_InputMaskRegistration& ADestination, const QString& ASourceFolder,
                             const QString& ADestFolder) const;
    // The dictionaries (copied by the destination registration), then the destination registration saved.
    void CopyObjectTypeDictionaries(const QString& AObjectTypeDesc, const TQClass_DictionaryRegistration& ASource,
                                    TQClass_DictionaryRegistration& ADestination, const QString& ASourceFolder,
                                    const QString& ADestFolder) const;
    // The sign (".SGN") and symbol (".SYM") libraries of the translation IDs of its core structures and TRCList.
    void CopyObjectTypeSign(const QString& AObjectTypeDesc, const QString& ASourceFolder, const QString& ADestFolder) const;
    // The files that the calculation formulas of its core structures need when installed.
    void CopyObjectTypeFormulas(const QString& AObjectTypeDesc, const QString& ASourceFolder,
                                const QString& ADestFolder) const;
    // A mask list of the global input-mask registration whose descriptor names an object type or a core structure of
    // these definitions offers the mask (mask descriptors without regard to case); false without that registration.
    bool NeedMask(const QString& AMaskDesc) const;
    // Removes every mask descriptor that NeedMask needs.
    void RemoveNeededInputMasksFromList(TStringList& AList) const;
    // A core structure of table type 1 has a field "EPSG" (without regard to case) whose Field_Dic is the
    // descriptor (without regard to case): the dictionary holds EPSG codes.
    bool DICT_DictionaryIsEPSG(const QString& ADictionaryDesc) const;
    // Appends the EPSG codes of the geographic, then of the projected coordinate systems (ListEPSGCodes).
    void VYRAGetAllEPGSCodes(QList<int>& AList) const;
    // The dictionary list of the ground-description configuration of some data structure of class data
    // (IsClassData, in data-structure order) holds the dictionary (without regard to case). False while no such
    // configuration is loaded.
    bool IsUGLDictionary(const QString& ADictionaryDesc) const;

    // The global definitions have the object type: true. Otherwise false under SilentAutomation or without the
    // bridge's UIOnInstallObjectType, else its answer (with the display name here, "???" without the object type).
    bool CheckInstallObjectType(const QString& AObjectTypeDesc) const;
    // Refreshes a database's definitions from the global ones: every object type that both have takes the global
    // variables and display names; the groundwater calculations and location-variable formulas are prepared; every
    // core structure takes the display names of the global one of its descriptor (and, where that has code-scan
    // support, the field of its NewRecordCodeField becomes EditOnce), and each field its long names for the
    // structure's language and its parameter views (AssignSystemParameterViews) from the global field of its name.
    // Nothing without global definitions, or on the global definitions themselves.
    void AddSystemObjectTypeParameters();
    // True when these definitions and the global ones have the object type, this one's version is lower, and a
    // global core structure of it is missing here, has another Tab_Opt, or has a field that is missing here or
    // not identical.
    bool ObjectType_StructureNeedsUpdate(const QString& AObjectTypeDesc) const;
    // False when a core structure of the object type has not been checked against its database table, and for a
    // missing object type.
    bool ObjectTypeStructuresPhysicalChecked(const QString& AObjectTypeDesc) const;

    QString ObjectTypeDisplayNameIPLocalized(const QString& AObjectTypeDesc) const;
    QString ObjectTypeDisplayNameUILocalized(const QString& AObjectTypeDesc) const;
    bool ObjectTypeIsDocumentDescription(const QString& AObjectTypeDesc) const;
    bool ObjectTypeIsGraphicAttribute(const QString& AObjectTypeDesc) const;
    bool ObjectTypeHasDynamicUnits(const QString& AObjectTypeDesc) const;
    // A data structure of the object type does not allow deleting records.
    bool ObjectTypeHasNoDeleteRecordFlags(const QString& AObjectTypeDesc) const;
    // The object type's CurrentInputCategory and its name; both empty without the object type.
    void ObjectTypeInputCategoryInfo(const QString& AObjectTypeDesc, QString& ACode, QString& AName) const;
    // The object type needs links (option bit 3) and has a core structure of table type 12: that structure and its
    // InvTypeDesc; otherwise false with the outputs untouched.
    bool ObjectTypeNeedLink(const QString& AObjectTypeDesc, TQClass_TableStructure*& ALinkStructure,
                            QString& AInvType) const;

    // The display names (DisplayNameCLDefault, joined by ", ") of the object types that have a core structure for
    // every table of ATables from AFirstIndex on (AMustHaveAll; no tables: every object type) or for at least one
    // (no tables: none); AObjectTypes, when given, is cleared and receives their descriptors.
    QString GetObjectTypesByTabList(const TStringList& ATables, TStringList* AObjectTypes, int AFirstIndex,
                                    bool AMustHaveAll) const;
    QString GetObjectTypesByTabList(TStringList* AObjectTypes, const QString& ATableDesc) const;
    TQClass_ObjectType* FindObjectTypeByTable(const QString& ATableDesc) const;
    QString FindObjectTypeDescByTable(const QString& ATableDesc) const;

    // A data structure of the object type has the investigation type (the whole text).
    bool ObjectTypeHasInvType(const QString& AObjectTypeDesc, const QString& AInvType) const;
    // GetObjectTypeInvTypes for every descriptor of AObjectTypes, in order.
    void GetObjectInvTypes(const TStringList& AObjectTypes, TStringList& AList) const;
    // The register of the investigation type: the first data structure whose InvTypeDesc it is and whose table
    // type is 9 gives rt_PRBREG, 6, 8, 29 or 31 rt_FILREG (other types are passed over); else rt_LOCREG.
    LTPRegType GetRegisterType(const QString& AInvType) const;
    // The descriptor of the first object type with a data structure of FindInvTypeStructure's descriptor.
    QString FindObjectTypeDescriptorForInvType(const QString& AInvType) const;

    // ---- object-type lists, layer-query object types, input masks of tables and the tree of installable object
    //      types (TQClass_ObjectTypeDefinitionsLists.cpp). Option bits are bit numbers (0 the lowest), -1 for no
    //      test. A type list is a ","-list of descriptors, or "$QLQTYPES" (without regard to case) for the object
    //      types that IsLayerDescriptionObjectType recognises; an empty one selects every object type. No list
    //      operation raises for a missing object type: it lists or counts nothing.
    //
    // Appends, within one update of the list and without clearing it, a line per object type that passes the
    // filter, in collection order, with the object type as the line's object: DisplayNameCLDefault, with
    // AAddDescriptor followed by " [" + descriptor + "]". The filter: the object type's Options has bit AOption1
    // (unless -1) and bit AOption2 (unless -1), and its descriptor is in the type list.
    void GetObjectTypeNames(TStringList& AList, int AOption1, int AOption2, bool AAddDescriptor,
                            const QString& ATypeList) const;
    void GetObjectTypeNames(TStringList& AList, int AOption1, bool AAddDescriptor, const QString& ATypeList) const;
    void GetObjectTypeNames(TStringList& AList, const QString& ATypeList) const;
    // Within one update of the handler: cleared, then the lines of GetObjectTypeNames (with descriptors) sorted, as
    // name-and-descriptor items.
    void ListViewUI_GetObjectTypeNames(TQE_CustomListViewHandler& AListViewHandler, int AOption1, int AOption2,
                                       const QString& ATypeList) const;
    void ListViewUI_GetObjectTypeNames(TQE_CustomListViewHandler& AListViewHandler, int AOption1,
                                       const QString& ATypeList) const;
    void ListViewUI_GetObjectTypeNames(TQE_CustomListViewHandler& AListViewHandler, const QString& ATypeList) const;
    // The number of object types that pass the filter without a type list.
    int CountObjectTypes(int AOption1, int AOption2) const;
    int CountObjectTypes(int AOption1) const;
    // Some object type describes documents (option bit 7).
    bool HasADCTypes() const;
    bool HasObjectTypes() const;
    // Clears the list, then per object type with a data structure of table type 34 (map geometries)
    // DisplayNameCLDefault + " [" + descriptor + "]".
    void GetObjectTypesWithGeometryTable(TStringList& AList) const;
    // The same for the object types whose objects have a place on a map: those with a map-geometry table and the
    // point objects, whose general data (FindObjectTypeDataStructure, table type 1) hold XCOORD and YCOORD, in the
    // order of the object types.
    void GetObjectTypesWithMapPlace(TStringList& AList) const;
    // The general data of a point object: the structure holds the fields XCOORD and YCOORD.
    static bool HoldsPointPosition(const TQClass_TableStructure& AGeneralData);

    // GetObjectTypeNames with "$QLQTYPES" gives a line.
    bool HasLayerQueryObjectTypes() const;
    // Some object type's descriptor is a layer-description object type.
    bool HasQLQTypes() const;
    // The table that layer queries read for the object type: the first ground-description table of these
    // definitions when there is one, whatever the object type; else the object type's first data structure of
    // table type 2 or 19 for which IsLayerQueryObjectType holds; empty when none.
    QString GetLayerQueryTableDescriptor(const QString& AObjectTypeDesc) const;
    // The data structure of that descriptor; none when there is none.
    TQClass_TableStructure* GetLayerQueryTableStructure(const QString& AObjectTypeDesc) const;
    // Within one update of the list, per layer-query object type: of a ground-description table the layer-query
    // variables of its configuration (there is no holder of such configurations yet: nothing); of any other table
    // the names of its dictionary fields from the third on, prefixed with the object type's descriptor.
    void GetLayerQueryFields(TStringList& AList) const;
    // The fields a clause of a layer query may search in the layer table ALayerTableDesc, appended one line each
    // with the field name in its last square brackets: with a ground-description table in these definitions the
    // layer-query variables of that table's configuration (none while no configuration is loaded), else the
    // table's dictionary fields. Nothing for a table these definitions lack.
    void SetupSVQClauselFieldNames(const QString& ALayerTableDesc, TStringList& AList) const;
    // The dictionary of the clause field AFieldName of that layer table, loaded through the program's dictionary
    // registration; none when the table or the field is missing, the field has no dictionary, there is no
    // registration, or the table is a ground-description table (its fields come from a configuration, whose
    // dictionaries are not reachable from here). A dictionary file that cannot be read raises as the
    // registration's load does.
    TQClass_Dictionary* GetSVQClauselFieldDictionary(const QString& ALayerTableDesc, const QString& AFieldName) const;

    // The descriptor of the first object type with a core structure of table type 1 of that descriptor; empty when
    // none.
    QString FindObjectTypeDescriptorByGenDataStructureDesc(const QString& AStructureDesc) const;
    // Loads the masks of the global input-mask registration's mask list of every core structure whose table type
    // is one of the mask table types (1, 2, 3, 8, 10, 18, 19, 22, 26, 31), the list found by the object type for
    // table type 1 and by the structure's descriptor for the others. A mask that fails to load is skipped
    // silently. Nothing without the registration.
    void PreLoadInputMasks() const;
    // Every field of the structure takes, from the first loaded mask of the registration's mask list under the
    // structure's descriptor (for mask table types only) that has an input field for it, that input field's
    // dictionary input type when it validates by dictionary (VDictV, VDictComboV); then every field prepares its
    // validation options.
    void PrepareMaskDictionaryDisplayType(TQClass_TableStructure& AStructure) const;
    // Binds the input fields of the mask to the field definitions of table ALinkDesc, or, for a general-data mask,
    // of the general-data tables of object type ALinkDesc, by field name. Nothing when the global registration
    // has no item for the mask.
    void PrepareMaskEditFieldDefInfo(const QString& ALinkDesc, TQClass_Mask& AMask) const;

    // Fills AEntries (emptied first) and the tree from every LTPDEF.SYS in ASourceFolder and below, in sorted
    // order. AKind: 1 the selected descriptors (","-list) are checked; 2 only those are listed (with 1); 4 the
    // system library folder's own file is read too; 8 installation: folders containing "DISCONTINUED" are read,
    // only object types that ObjectType_ShowInstall accepts are listed and ObjectType_CanInstall decides whether
    // one is installable (both against the global definitions); 16 nothing is installable. The root node is text
    // 1982 (image 170); below it one node per folder level (image 129, state 2), under which each object type is a
    // node "name [descriptor]" (image 171, its entry as data, state 1 checked, 2 unchecked, 4 not installable).
    // A file that cannot be read raises the reader's error; the entries and nodes built so far stay.
    void BuildObjectTypesTV(const QString& ASourceFolder, TQClass_QuarvoTree& ATree, TObjectTypeEntries& AEntries,
                            const QString& ASelection, int AKind) const;

private:
    // The older-generation branch of LoadQuarvoClassFromStream (TQClass_ObjectTypeDefinitionsLegacy.cpp).
    void LoadLegacyDefinitions(TQuarvoStream& S);
    TQClass_ObjectTypeVar* FindObjectTypeVar(const QString& AObjectTypeDesc,
                                             const std::function<bool(const TQClass_ObjectTypeVar*)>& ATest) const;
    // The core structure of the descriptor, else the type-1 core structures of the object type of the descriptor.
    void ForEachRuleStructure(const QString& ADescriptor,
                              const std::function<void(TQClass_TableStructure*)>& AVisit) const;
    TQClass_TableStructure* ChooseStructure(TTableStructureView& AView, bool AIgnoreInvisible, int ATableOption) const;

    std::unique_ptr<TDefinitionsCoreStructures> FDefinitionsCoreStructures;
    std::unique_ptr<TDefinitionsDataStructures> FDefinitionsDataStructures;
    std::unique_ptr<TObjectTypeCoreStructures> FObjectTypeCoreStructures;
    std::unique_ptr<TObjectTypeDataStructures> FObjectTypeDataStructures;
    // Map layers loaded from files, by file name (letter case significant); the map owns them.
    std::map<QString, std::unique_ptr<TObject>> FLoadedVYRALayers;
    // The resolved core structures of each object type that was walked, made anew when its names or the core
    // structures changed. Run-time only: never stored, copied or compared.
    friend class TObjectTypeCoreStructuresEnumerator;
    std::shared_ptr<const TResolvedCoreStructures> ResolvedCoreStructures(const TQClass_ObjectType& AObjectType) const;
    mutable std::unordered_map<const TQClass_ObjectType*, std::shared_ptr<const TResolvedCoreStructures>>
        FResolvedCoreStructures;
    // The change counters of what SharedObjectTypeCopy copies for the object type, at any depth once the
    // definitions track changes in depth.
    std::vector<quint32> ObjectTypeCopyStamp(const QString& AObjectTypeDesc) const;
    // The shared copies of SharedObjectTypeCopy by upper-case descriptor and derivative flag, with the stamp of the
    // source they were made from. Run-time only: never stored, copied or compared.
    struct TSharedObjectTypeCopy {
        std::shared_ptr<const TQClass_ObjectTypeDefinitions> Copy;
        std::vector<quint32> Stamp;
        std::vector<quint32> CopyStamp;
    };
    mutable std::map<std::pair<QString, bool>, TSharedObjectTypeCopy> FSharedObjectTypeCopies;
};

} // namespace quarvo
