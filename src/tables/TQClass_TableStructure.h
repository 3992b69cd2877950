// The definition of one table: its description (kind, options and display name), its field definitions, the
// plausibility rules and calculated fields that belong to it, its field dependencies and its code-scanner settings.
// On top of its parts the structure answers the questions that depend on the kind of table: which fields hold the
// depth interval, in which order records are read, which input-mask kinds may edit it, whether a layer column
// follows the SEP layer-description standard, how a field's value is formatted for output, and the commands that
// write the records of location tables back. TQClass_TableStructures is a list of structures, found by descriptor.
//
// The structure's identity is its descriptor, Tab_Desc of the description. Look-ups give -1, none or an empty text;
// nothing here raises on its own (errors of the dictionary translation and of the formatters pass through).
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_FieldDefs.h"

#include <QHash>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace quarvo {

class TMesValueExtensionItems;
class TQClass_CodeScanConfig;
class IQuarvoDictionary;
class TQClass_FieldDef;
class TQClass_FieldDependencyDefs;
class TQClass_Plausibilities;
class TQClass_QuarvoTree;
class TQClass_TableDescription;
class TTQ_ValidInfo;

// What a table description asks its owning structure.
class IQuarvoTableStructure {
public:
    QUARVO_INTERFACE(IQuarvoTableStructure, "{4BECB958-E51D-4F77-94ED-A8C69DB00D1C}")
    // Another structure of the same list has exactly the same descriptor.
    virtual bool DescriptorDuplicate() const = 0;

protected:
    ~IQuarvoTableStructure() = default;
};

// The keys under which the frame registry finds the unit-settings frame of a structure and the frame of a structure
// list.
class TQFrame_TableStructureUnits : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_TableStructureUnits, TQ_Quarvo)
};
class TQFrame_TableStructuresCollection : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_TableStructuresCollection, TQ_Quarvo)
};

// The input masks that edit a structure or an object type (class 1261): a run-time list filled by the input-mask
// registration.
class TQClass_InputMasksRef : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InputMasksRef, TQ_Quarvo)
public:
    // Text 4130 "Input forms".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 477; }
};

// Class 330: 1 Description, 2 FieldDefs, 3 Plausibilities, 4 CalcFormulas, 5 FieldDependencyDefs,
// 6 CodeScanConfig, all owned children created with the structure.
class TQClass_TableStructure : public TQ_Quarvo, public IQuarvoTableStructure {
    QUARVO_CLASS(TQClass_TableStructure, TQ_Quarvo)
public:
    ~TQClass_TableStructure() override;
    void InitProperties() override;
    void InitRuntime() override;
    // Copies StructurePhysicalChecked and PhysicalIndexFieldPRJ_ID; each companion field list and LocVarFormulas is
    // freed when the source has none, else becomes a copy of the source's. InputMasksRef is not copied.
    void AssignRuntime(TQ_Quarvo* Source) override;
    // The description's display name; below an object-type definitions holder (class 1256) followed directly by
    // the descriptor in square brackets.
    QString GetUserClassName() const override;
    // By table type: 34 for 1, 16, 18; 23 for 2, 19; 83 for 3 to 7, 15, 26 to 30, 32; 41 for 8, 31; 77 for 9; 8 for
    // 10; 9 for 11; 112 for 12 to 14; 43 for 22; 44 for 23; 157 for 33; 150 for 34; 111 for 36. Other types by
    // descriptor: LOCREG, FILREG, PRBREG 34; QLQLAYER, QLQEXEC, QLQDESC 23; ADCALIAS, ADCDATA, ADCDESC, ADCLINK,
    // ADCSTRUC 157; else 132.
    int GetImageIndex() const override;
    // Tab_Language of the description.
    int GetLanguageID() const override;
    QString GetDescriptor() const override { return GetStructureDescriptor(); }
    // The user class name.
    QVariant GetSortValue() const override;
    // The descriptor; always true.
    bool CollectionCompareItemID(QString& ID) const override;
    // "StructureDescriptor", "Description", "FieldDefs", "Plausibilities", "CalcFormulas".
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    // Below an object-type definitions holder or an object type (classes 1256, 818): the display-name
    // translations, the field definitions, the input-mask references, the plausibility rules, the calculated fields,
    // the dependency definitions, the code-scanner settings and, for a main table of type 1, the main-table
    // options. Elsewhere the default children.
    void TreeViewUI_CreateChildNodes() override;
    // TQFrame_TableStructureUnits when the parent has no parent of its own; else the base's frame.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;
    // Clears the hint, adds the field nodes (AddFieldDefsParams without options) and answers true.
    bool BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree, QString& InfoHint) override;

    // ---- parts and identity
    TQClass_TableDescription* GetDescription() const;
    TQClass_FieldDefs* GetFieldDefs() const;
    TQClass_Plausibilities* GetPlausibilities() const;
    TQClass_CalcFormulas* GetCalcFormulas() const;
    TQClass_FieldDependencyDefs* GetFieldDependencyDefs() const;
    TQClass_CodeScanConfig* GetCodeScanConfig() const;
    TQClass_TableDescription* Description() const { return GetDescription(); }
    TQClass_FieldDefs* FieldDefs() const { return GetFieldDefs(); }
    // Tab_Desc of the description; empty without one.
    QString GetStructureDescriptor() const;
    QString StructureDescriptor() const { return GetStructureDescriptor(); }

    // ---- depth and interval fields (field indexes, -1 when the type has none or the field is missing)
    // Layer tables (types 2, 19, 40) DEPTHFROM with components, else -1; 4, 27 BLBEG; 5, 28 VFBEG; 6, 7, 29, 30
    // ELBEG; 8, 9, 31 INVZBEG; 15, 32 SPBEG; other types -1.
    int GetDepthFromFldNr() const;
    // Layer tables DEPTHTO with components, else DEPTH; 4, 27 BLEND; 5, 28 VFEND; 6, 7, 29, 30 ELEND; 8, 9, 31
    // INVZEND; 11 DEPTH; 15, 32 SPEND; 16 GWTIEFEA; other types -1.
    int GetDepthToFldNr() const;
    // The field definition of GetDepthToFldNr; none when missing.
    TQClass_FieldDef* GetDepthToFld() const;
    // BLWIDE for types 4, 27, ELWIDE for 6, 7, 29, 30; none for other types or when missing.
    TQClass_FieldDef* GetWidthFld() const;
    // The ORDER BY field list of reading: 2 "DEPTHTO,LAYERID,LAYERCNTR" with components, else "DEPTH"; 19
    // "INTV,DEPTHTO,LAYERID,LAYERCNTR" with components, else "DEPTH"; 4, 27 "BLBEG"; 5, 28 "VFBEG"; 6, 7, 29, 30
    // "ELBEG"; 8, 31 "INVZBEG"; 9 "INVZEND"; 11 "DEPTH"; 15, 32 "SPBEG"; 18, 26 "INTV"; 22 "SUBID"; 23 the name of
    // the field at index 4 when there are five or more fields, else "SUBID"; other types empty.
    QString GetDatabaseReadSortFieldName() const;
    // LAYERID / LAYERCNTR when the layers have components, whatever the type; else -1.
    int GetDepthLayerIDFld() const;
    int GetDepthLayerCntFld() const;
    // PLOTLAYER for the structures Q1SRCLAS, Q3SRCLAS, R1SRCLAS and MESRCLAS; else -1.
    int GetPlotLayerFld() const;
    // For types 2, 17 and 19: GEOLDESC, else DESCRIPT, with its name in AFieldName (-1 when both are missing);
    // other types -1 and an empty name.
    int GenerateDescriptionGetInfo(QString& AFieldName) const;
    // The field whose inventory id new records get: 0 for type 1, INVID for types 6, 8 and 9, else -1.
    int ShouldCreateINVID() const;

    // ---- table options and kinds
    // The bit of Tab_Opt; bit 4 (editing not allowed) always holds for the structure Q1GRWAER.
    bool HasTableOption(int ABit) const;
    // Type 1 with a field LONGNAME.
    bool IsMainGeneralDataTable() const;
    // Type 1 and not IsClassData.
    bool HasDEFTable() const;
    // Type 1 with the fields XCOORD, YCOORD and EPSG.
    bool IsGeometryPanelViable() const;
    // Whether an input mask of the kind may edit this table: GeneralDataWellDesign types 3, 26; GeneralDataLayerData
    // 18; GeneralDataDataSequence 10; GeneralDataPumpTest 22; LayerData 2, 19; SubLayerData 2, 19 with components;
    // FilterData 8, 31; GridData 4 to 7, 9, 11 to 17, 23; GraphicAttributes 25; Documents 33;
    // GeneralData and SearchAndReplace never.
    bool CanUseMask(TQuarvoMaskType AMaskType) const;
    // The code scanner creates records (NewRecord) and its NewRecordCodeField exists.
    bool HasCodeScanSupport() const;
    // The parent is a structure list in which another structure has exactly this descriptor (case-sensitive);
    // false for any other parent.
    bool DescriptorDuplicate() const override;

    // ---- SEP layer descriptions
    // The joined structure of a DIN 4022 layer report: the fields QUARVO_LOC_SSGPROBE:PUNT,
    // QUARVO_LOC_SSGPROBE:PCOMM, ROWNUMBERS, QUARVO_LOC_SSGSVGEO:PETRO, QUARVO_LOC_SSGSVGEO:BEMERK and DEPTHFROM.
    bool IsSEPDIN4022Report() const;
    // For such a structure: descriptor SSGSVGEO, IsSEP1Compatible, table type 2.
    void SetSEPDIN4022Report();
    // -1, or a DIN 4022 report: type 2 or 19 with IsSEP1Compatible. Else type 2 indexes up to 12 and type 19
    // indexes 8 to 17: IsSEP1Compatible; false otherwise.
    bool IsSEPCompatible(int AFieldIndex) const;
    // The SEP position 1 to 9 of a layer column (a DIN 4022 report first subtracts 16 from the index). Type 2: 3 to
    // 7 give 1 to 5, 9 to 12 give 6 to 9. Type 19 with components: 8 to 12 give 1 to 5, 14 to 17 give 6 to 9;
    // without: 4 to 8 give 1 to 5, 10 to 13 give 6 to 9. Anything else gives 2.
    int GetSEPDefWB(int AFieldIndex) const;
    // A field's dictionary is registered as a SEP3 dictionary.
    bool HasDictionarySEP3() const;

    // ---- dictionaries and formulas
    // The loaded dictionary of the field's Field_Dic from the global dictionary registration; none without one.
    IQuarvoDictionary* GetFieldDictionary(int AFieldIndex) const;
    IQuarvoDictionary* GetFieldDictionary(const QString& AFieldName) const;
    // Creates LocVarFormulas when it is absent.
    void LocVarFormulasNeeded();
    // The calculated fields, or the location-variable formulas when present, have a formula for that destination.
    bool FieldDef_HasFormula(const QString& AFieldName) const;

    // ---- units
    // Forward to every field definition: UnitSystemChanged, and UnitConvertPrepareGraphic (for a structure that a
    // graphic owns).
    void UnitSystemChanged();
    void UNITSYSTEM_PrepareGraphicStructure(const QString& AUnitSystem);
    // Field_Unit of SNDVALUE, when present.
    void SNDDATA_SetUnit(const QString& AUnitSymbol);

    // ---- database support
    // Save / restore the PhysicalIndex of PRJ_ID in PhysicalIndexFieldPRJ_ID; nothing without a PRJ_ID field.
    void SaveFieldPrjIDIndex();
    void RestoreFieldPrjIDIndex();
    // The PhysicalIndex of RECID; -1 without one.
    int FieldRECIDPhysicalIndex() const;

    // ---- output formatting
    // One value for output. ATranslateOptions: bit 3 (8) values other than dictionary texts stay unformatted, bit 5
    // (32) text results in single quotes, bit 6 (64) dates and time stamps as numbers; the whole set goes on to the
    // dictionary translation. An empty value, or one of a field the structure lacks, comes back unchanged.
    QString FormatFieldData(const QString& AFieldName, const QString& AFieldData, const QString& AFormat,
                            quint16 ATranslationLanguage, double ARefElevation, quint32 ATranslateOptions) const;
    // The line-break percentage of sign columns: the largest of 60 and the break percentages of the dictionaries
    // of the fields after the depth-to field that are used for the sign kind (kind 0: any of 1 to 3).
    int CalcBreakProz(int ASignKind) const;

    // ---- validation
    // InFieldIndex; for an existing field also InFieldLongName, InFieldMaxLen, InFieldDictionary, InFieldLayerSEP1
    // and InFieldLayerSEP1Dict.
    void PrepareValidationInfo(int AFieldIndex, TTQ_ValidInfo& AValidInfo) const;
    // PrepareFieldValidationOptions of every field.
    void PrepareValidationOptions();
    // The field's own preparation, then what the table adds: read only when the table may not be edited, the
    // immediate change event of the backfill and pipe codes and of fields of the VUKE..., ABDBSEP3 and Q1BORLOG
    // structures, and required link fields in the link tables 12 and 14.
    void PrepareFieldValidationOptions(TQClass_FieldDef* AFieldDef);

    // ---- measurement values
    // Empties the list, then one item per field whose name is a column name of the value-extension facts (without
    // regard to case): the fact's number and read type and the field's index.
    void PrepareMesValueExtensionItems(TMesValueExtensionItems& AItems) const;

    // ---- parameter trees
    // A root node "Data fields" (text 1119, image 275) and below it the field entries of GetFieldNamesExt with the
    // options (image 275), sorted ascending.
    void AddFieldDefsParams(TQClass_QuarvoTree* ATree, TLTO_BuildFieldListOptions AOptions) const;
    // Below the same root one node per field in field order, with the name as text and as descriptor, the
    // descriptor "$"-enclosed with AMacroInDollar (image 274).
    void AddFieldDefsParams(TQClass_QuarvoTree* ATree, bool AMacroInDollar) const;

    // ---- run-time data (not stored)
    // The masks that use the structure; always present and never copied.
    TQClass_InputMasksRef* InputMasksRef() const { return FInputMasksRef.get(); }
    // Set once the physical database table has been compared with this structure.
    bool StructurePhysicalChecked = false;
    int PhysicalIndexFieldPRJ_ID = -1;
    // A built-in structure whose fields are not in yet: its place in the built-in table list (TQClass_SystemStructures
    // adds the fields when the structure is first asked for); -1 otherwise. Never copied.
    int PendingSystemTable = -1;
    // The field lists of the companion default-value, history and class tables; absent until the object-type layer
    // sets them.
    std::unique_ptr<TQClass_FieldDefs> DefaultTableFieldDefs;
    std::unique_ptr<TQClass_FieldDefs> HistoryTableFieldDefs;
    std::unique_ptr<TQClass_FieldDefs> ClassTableFieldDefs;
    // The formulas of the object's location variables; absent until first needed (LocVarFormulasNeeded).
    std::unique_ptr<TQClass_CalcFormulas> LocVarFormulas;

private:
    int FieldIndex(const QString& AFieldName) const;
    int TableType() const;
    bool LayersHaveComponents() const;

    std::unique_ptr<TQClass_InputMasksRef> FInputMasksRef;
};

// Class 820: the owned structures in stored order.
class TQClass_TableStructures : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_TableStructures, TQ_Quarvo)
public:
    void InitProperties() override;
    // Item class TQClass_TableStructure with the search panel.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // Text 1946 "Tables".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 461; }
    // No clipboard operations.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The nearest object-type definitions (class 951) on the parent chain is told first.
    void BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) override;
    // Without a parent (the unit-system editor) only the structures with unit fields, each with its fields that
    // have a unit; with comparison information every structure with all its fields; else the default children.
    void TreeViewUI_CreateChildNodes() override;
    // TQFrame_TableStructuresCollection when the list has a parent; else the base's frame.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;

    TQClass_TableStructure* Structure(int AIndex) const;
    // The first structure whose descriptor equals ADescriptor without regard to case; none when there is none.
    TQClass_TableStructure* TableStructureByDescriptor(const QString& ADescriptor) const;
    bool HasTable(const QString& ADescriptor) const { return TableStructureByDescriptor(ADescriptor) != nullptr; }
    // A number that stays the same for as long as every look-up by descriptor answers as before (no structure
    // added, removed, moved or replaced, none renamed or changed through its setters), and that no other list and no
    // earlier state of this one had: what was resolved from the descriptors once holds while the number is the one
    // it was resolved at.
    quint64 DescriptorIndexGeneration() const;
    // The first structure whose display name equals AName without regard to case.
    TQClass_TableStructure* TableStructureByName(const QString& AName) const;
    // Unless a structure with the same descriptor exists: appends a copy whose fields take the physical data types
    // of the table definition and its further columns, then, when asked, lose the project-id field.
    void AddDatabaseStructure(const TQClass_TableStructure* AStructure, const TQDO_DF_TabDef& ATabDef,
                              bool ARemovePrjID);
    // StructurePhysicalChecked of the structure; false when it is missing.
    bool StructureChecked(const QString& ADescriptor) const;
    // Sets StructurePhysicalChecked; false when the structure is missing.
    bool SetStructureFlag(const QString& ADescriptor);
    // Frees every structure with the descriptor (without regard to case).
    void DeleteTableStructure(const QString& ADescriptor);
    // For every structure of the other list that exists here, each of its field definitions is copied over the
    // same-named field definition here, where there is one.
    void InsertStructures(const TQClass_TableStructures& AStructures);
    // Per structure: the fields' units converted, the formulas that the conversion replaces removed.
    void ConvertDynamicUnitToUCSSystem();
    void Internal_AddDisplayUnitsToMeter();
    // The unknown unit symbols of every structure, each structure's lines behind a header of an empty line, 80
    // "_", "Table:" and the descriptor.
    void DetectUnknownUnitSymbols(TStringList& AProtokoll) const;
    // Per structure: no plausibility rules, calculated fields, dependency definitions or code-scanner settings, and
    // the field definitions prepared for the comparison.
    void PrepareForDBCompare();

private:
    // The descriptor index of TableStructureByDescriptor: the descriptor, without regard to the case of the letters
    // a to z, to the first structure that holds it, and the change counters it was built at: those of the list (a structure
    // added, removed, moved or replaced) and those of each structure (its description replaced or written to, which
    // a rename is).
    // A descriptor as a key that ignores the case of the letters a to z, as SameText does; its hash folds those
    // letters as it goes, so that a look-up makes no upper-case copy.
    struct TDescriptorKey {
        QString Text;
        static bool Same(const QString& A, const QString& B);
        static size_t Hash(const QString& AText, size_t ASeed);
        friend bool operator==(const TDescriptorKey& L, const TDescriptorKey& R) { return Same(L.Text, R.Text); }
        friend size_t qHash(const TDescriptorKey& AKey, size_t ASeed) { return Hash(AKey.Text, ASeed); }
    };
    struct TDescriptorIndex {
        QHash<TDescriptorKey, TQClass_TableStructure*> Structures;
        std::vector<std::pair<const TQ_Quarvo*, quint32>> StructureVersions;
        quint32 ItemsVersion = 0;
        quint32 ChildrenVersion = 0;
        quint64 Generation = 0;   // of every build of every list, counted from 1
        bool Built = false;
    };
    bool DescriptorIndexCurrent() const;
    void BuildDescriptorIndex() const;
    TQClass_TableStructure* ScanTableStructure(const QString& ADescriptor) const;
    mutable TDescriptorIndex FDescriptorIndex;
};

} // namespace quarvo
