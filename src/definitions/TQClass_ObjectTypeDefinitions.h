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

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"

#include <QString>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

namespace quarvo {

class TQClass_FieldDef;
class TQClass_ObjectType;
class TQClass_ObjectTypeDefinitions;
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

// The core structures of one object type, in CoreTableNames order, of one table type (-1: every type). The object
// type is looked up when the enumerator is made; without one the walk is empty.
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

// Receives the log messages of LogMsg.
using TObjectTypeDefinitionsLogMsg = std::function<void(const QString& AMessage)>;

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
    // reader; the older format raises the program's error (text 1631) until its reader is built.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    // "ObjectTypes", "JSONExportCoreStructures".
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    // No clipboard operations.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // Deleting children through the collection editor: allowed, and nothing else happens yet.
    bool CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const override;
    void BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) override;
    void AfterDeleteCollectionItem(int ItemClassGUID) override;

    // ---- object types
    TQClass_ObjectTypes* ObjectTypes() const;
    // The object type of the descriptor; with ACheckCanCreate nil also when it may not be offered for creating
    // objects (CanCreate false).
    TQClass_ObjectType* FindObjectType(const QString& ADescriptor, bool ACheckCanCreate) const;
    bool HasObjectType(const QString& ADescriptor, bool ACheckCanCreate) const;
    // The object-type conditions of the list hold: every line that begins with "LOCTYPE" (without regard to case)
    // names, in its ","-list after the first "=", at least one object type of these definitions. True without such
    // lines.
    bool CheckObjectTypeConditions(const TQClass_StringList& AConditions) const;

    // ---- core structures of the definitions
    TQClass_TableStructures* JSONExportCoreStructures() const;
    TQClass_TableStructure* FindDefinitionsCoreStructure(const QString& AStructureDesc) const;
    bool HasDefinitionsCoreStructure(const QString& AStructureDesc) const;
    // Appends a new empty structure with that Tab_Desc and returns it; no check for an existing one, and no object
    // type names it.
    TQClass_TableStructure* AddCoreTableStructure(const QString& AStructureDesc);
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

    // ---- steps that the definitions run and whose work is added with their own parts
    void AddRuntimeObjectTypeVars();
    void DeleteRuntimeObjectTypeVars();
    void CheckStructureUpdate();
    void CheckObjectTypeStructures();
    void LoadDataSequenceTypes();
    void GWater_DetectCalculations();
    void LocVar_PrepareFormulas();
    void GroundDescription_LoadConfigs(const QString& AFolder);
    void InitalizeInputCategories();
    void ConvertDynamicUnitToUCSSystem();
    void ApplyDepthRegisterFieldUnits(TQClass_FieldDef* AFieldDef) const;

    // ---- run-time data
    TObjectTypeDefinitionsLogMsg OnLogMsg;

    // ---- investigation types
    // Appends, inside one update bracket, the Tab_InvestigationType of every data structure of the object type
    // whose investigation type has exactly three characters and that the list does not hold yet (by the list's own
    // comparison). The list is not cleared.
    void GetObjectTypeInvTypes(const QString& AObjectTypeDescriptor, TStringList& AList) const;
    // GetObjectTypeInvTypes for every object type, in order.
    void GetAllInvTypes(TStringList& AList) const;

private:
    TQClass_TableStructure* ChooseStructure(TTableStructureView& AView, bool AIgnoreInvisible, int ATableOption) const;

    std::unique_ptr<TDefinitionsCoreStructures> FDefinitionsCoreStructures;
    std::unique_ptr<TDefinitionsDataStructures> FDefinitionsDataStructures;
    std::unique_ptr<TObjectTypeCoreStructures> FObjectTypeCoreStructures;
    std::unique_ptr<TObjectTypeDataStructures> FObjectTypeDataStructures;
    // Map layers loaded from files, by file name (letter case significant); the map owns them.
    std::map<QString, std::unique_ptr<TObject>> FLoadedVYRALayers;
};

} // namespace quarvo
