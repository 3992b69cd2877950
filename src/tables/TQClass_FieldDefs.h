// The ordered field definitions of one table structure. Tables, records, the database reader and writer, object
// types and measurement structures address their columns through it: by position (the field index, counted from
// 0), by field name, or by the part of a qualified name after a colon ("LOCHEAD:DEPTH") or a dot ("T.DEPTH"). The
// list also builds the field lists that user interface, SQL builders and formula editors offer, adds the fixed
// system fields database tables need (project id, history fields), checks an expected definition against what a
// database table really holds, and turns itself into the table definitions of the database layer.
//
// Names, long names and descriptors are compared without regard to case (letters A to Z) unless an operation says
// otherwise. Every look-up is a linear scan in list order, takes the first match and never raises: a missing name
// or an index outside the list gives -1, none or an empty text, and the display-decimal queries give 2.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "tables/QuarvoTableInterfaces.h"

#include <QHash>
#include <QString>

namespace quarvo {

class TQClass_FieldDef;
class TQClass_IDList;
class TQClass_QuarvoTree;
class TQClass_QuarvoTreeNode;
class TQClass_TreeNodeDatas;
class TQDO_DF_TabDef;
class TStringList;

// The item as the class T: a plain cast for an item of exactly that class (nearly every one), else dynamic_cast;
// none for none. The look-ups that a table makes for every cell it shows (its structure, data, field definitions)
// take it to spare their dynamic_cast.
template <class T>
T* ItemOfClass(TQ_Object* AItem) {
    if (AItem && AItem->ClassType() == T::Class()) return static_cast<T*>(AItem);
    return dynamic_cast<T*>(AItem);
}

// Class 328. No numbered properties of its own: the items are TQClass_FieldDef children in field order, and an
// item's position is its field index.
class TQClass_FieldDefs : public TQ_Quarvo, public IQuarvoFieldDefs {
    QUARVO_CLASS(TQClass_FieldDefs, TQ_Quarvo)
public:
    // Collects the stored field definitions.
    void InitProperties() override;
    // Item class TQClass_FieldDef, no property class, no minimum count, order not marked important, frame option
    // tcfb_SpecialButtonSet with the buttons up and down only.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // Text 1119 "Data fields".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 132; }
    // Child nodes only directly below a table-structure comparison node (class 1533).
    void TreeViewUI_CreateChildNodes() override;

    // The definition at the index; none outside the list.
    TQClass_FieldDef* FieldDef(int AIndex) const;

    // ---- IQuarvoFieldDefs
    int Count() const override { return TQ_Quarvo::Count(); }
    bool HasField(const QString& AFieldName) const override { return FindFieldIndex(AFieldName) >= 0; }
    IQuarvoFieldDef* GetFieldDefInterface(int AIndex) const override;
    // Appends a field of that name and type; a text gets the length. Field_Cnt becomes its 1-based position,
    // numeric fields allow negative values, and the physical data type and index are stored. No long name.
    void AddPhysicalFieldDef(const QString& AFieldName, TQuarvoFieldType AFieldType, quint8 AFieldLen,
                             TQDO_FieldDataType APhysicalDataType, int APhysicalIndex) override;

    // ---- look-ups
    // The first field of that name, compared without regard to the case of the letters A to Z; -1 when none. Looks
    // up a name index that is rebuilt after every change of the list or of one of its fields (ItemsVersion,
    // ChildrenVersion).
    int FindFieldIndex(const QString& AFieldName) const;
    bool FindFieldIndex(const QString& AFieldName, int& AIndex) const;
    // Compares the part of each name after its first colon (the whole name without one).
    int FindTableFieldIndex(const QString& AFieldName) const;
    // FindFieldIndex; else the first item whose name after its first dot equals the argument (a name without dot
    // has an empty part).
    int FindAnyFieldIndex(const QString& AFieldName) const;
    TQClass_FieldDef* FindFieldDef(const QString& AFieldName) const;
    TQClass_FieldDef* FindFieldDef(const QString& AFieldName, int& AIndex) const;
    TQClass_FieldDef* FindFieldDefByParamId(quint32 AParamID) const;
    // Compares the plain long name (property 7).
    TQClass_FieldDef* FindFieldDefLong(const QString& AFieldLong) const;
    // The first item whose Field_Long equals the text, or agrees with it before the last "[" of each (else before
    // the last tab, else the whole text; trimmed right): "Temperature [°C]" finds "Temperature [K]".
    TQClass_FieldDef* FindFieldLongDynUnits(const QString& AFieldLong) const;
    // Any name of the list is a field.
    bool HasField(const TStringList& AFieldNames) const;
    // Any item has that type.
    bool HasField(TQuarvoFieldType AFieldType) const;
    QString GetFieldName(int AIndex) const;
    QString GetFieldLongName(int AIndex) const;
    QString GetFieldDictionaryDesc(int AIndex) const;
    QString GetFieldDictionaryDesc(const QString& AFieldName) const;
    bool HasDictionaryDesc(const QString& ADictionaryDesc) const;
    // The first depth field (DEPTH or GDEPTH, also after a table part).
    TQClass_FieldDef* FindDepthField() const;
    int FindDepthFieldIndex() const;
    // The name of the first IsMesParamOffset item.
    QString GetOffsetFieldName() const;
    // The first item used for the primary sign (UseForSign kind 1).
    int GetFirstPrimarySignField() const;
    // The last item with IsLastFixedCol.
    int GetLastFixedCol() const;
    // With offsets "___:%BEG+OFF"; without offsets, or when that is missing, INVZEND.
    int SAMPLES_GetBestZEndField(bool AHasOffsets) const;
    int GetNumericDisplayDecimals(int AIndex, TFieldUnitType AUnitType, const QString& AUnitSystem) const;
    int GetDatabaseUnitDisplayDecimals(int AIndex) const;
    int GetLayoutUnitSystemDisplayDecimals(int AIndex) const;

    // ---- adding fields (each single add returns the new item)
    // Sets properties 1 to 6 and 8 to 12, the long name and the physical data type, then SetField_Fmt.
    TQClass_FieldDef* AddField(const QString& AName, const QString& AType, int ALen, int ADec, int ACnt, quint32 AOpt,
                               const QString& ALong, const QString& ADic, const QString& AGrp, const QString& AUnit,
                               const QString& AFmt, const QString& ADef, TQDO_FieldDataType APhysicalDataType);
    TQClass_FieldDef* AddField(const QString& AName, const QString& AType, int ALen, int ADec, int ACnt, quint32 AOpt,
                               const QString& ALong);
    // The long name is the text of that number in the interface language.
    TQClass_FieldDef* AddField(const QString& AName, const QString& AType, int ALen, int ADec, int ACnt, quint32 AOpt,
                               quint16 ALongIdent);
    // Count and options 0, long name = name.
    TQClass_FieldDef* AddField(const QString& AName, const QString& AType, int ALen, int ADec);
    TQClass_FieldDef* AddField(const QString& AName, const QString& AType, int ALen, int ADec, const QString& ALong);
    // The name, the long name (the name when empty), the type's letter with its default length and decimals; a
    // text then gets the length.
    TQClass_FieldDef* AddTypedFieldDef(const QString& AName, const QString& ALong, TQuarvoFieldType AFieldType,
                                       int ALen);
    TQClass_FieldDef* AddTextFieldDef(const QString& AName, int ALen, const QString& ALong);
    TQClass_FieldDef* AddMemoFieldDef(const QString& AName, const QString& ALong);
    TQClass_FieldDef* AddDateFieldDef(const QString& AName, const QString& ALong);
    TQClass_FieldDef* AddTimeStampFieldDef(const QString& AName, const QString& ALong);
    // These two allow negative values.
    TQClass_FieldDef* AddIntFieldDef(const QString& AName, const QString& ALong);
    TQClass_FieldDef* AddDoubleFieldDef(const QString& AName, const QString& ALong);
    // Unless PRJ_ID exists: PRJ_ID "C" 6 in front, Field_Cnt 1, HasIndex, long name text 2126 in every language;
    // then the list is renumbered.
    void AddFieldPrjID();
    // FLD1 to FLD255, each "C" 254, long name = name.
    void AddStringFields();
    // PRJ_REPORT 30, PRJ_TITLE 254, PRJ_CLIENT 254, PRJ_GEOPOS 10, PRJ_KXCLNT 38, PRJ_KXCONT 38, PRJ_KXLTP 38; texts
    // with long name = name.
    void ExtendPrMgr_KovraE();
    // PRJ_GEOPOS exists.
    bool HasExtendPrMgr_KovraE() const;
    // Copies of the source items AFromIndex to AToIndex, in order, at the end; appfo_WithoutDuplicates skips names
    // this list has; a prefix goes in front of each copied name.
    void AppendFields(const TQClass_FieldDefs& ASource, int AFromIndex, int AToIndex, TAppendFieldsOptions AOptions,
                      const QString& APrefix);
    void AppendFields(const TQClass_FieldDefs& ASource, TAppendFieldsOptions AOptions = {},
                      const QString& APrefix = QString());
    // The fields of a history table: the source's fields without unique indexes, behind HISID "N" 10 (HasIndex and
    // HasUniqueIndex), HISDATE "D" 8, HISTIME "C" 5 and DB_USER "C" 30, numbered 1 to n. The long names are text
    // 5841 ("History") + ": " + the field's text (3001, 1945, 1944), and "History: ID" for HISID.
    void PrepareForHistory(const TQClass_FieldDefs& ASource);

    // ---- removing fields
    void RemoveField(const QString& AFieldName);
    // Removes the first item (the PRJ_ID of AddFieldPrjID) and renumbers; nothing for an empty list.
    void RemoveFieldPrjID();
    // Removes every item without that extra property (TQClass_FieldDef::HasProperty).
    void DeleteByMissingProperty(const QString& APropertyName);
    // Removes every item whose name the other list lacks.
    void DeleteByNotInFieldDefs(const TQClass_FieldDefs& AFieldDefs);
    // Removes every item whose name the string list lacks (by the string list's own comparison).
    void DeleteByNotInFieldList(const TStringList& AFieldList);
    // Keeps the items at the indexes the list holds (indexes outside the list ignored), by their names.
    void DeleteByNotInIDList(const TQClass_IDList& AIDList);
    // Removes every item whose StateIndex is -1.
    void MES_RemoveUnselected();
    // Replaces the not-selected list by copies of the items whose names the selected list lacks.
    void Split(const TQClass_FieldDefs& ASelected, TQClass_FieldDefs& ANotSelected) const;

    // ---- numbering
    // Field_Cnt of item i becomes i + 1.
    void RenumberFieldCnt();
    void SetFieldCnt() { RenumberFieldCnt(); }
    bool FldCntOK() const;
    // -1 for an empty list.
    int GetHighestFieldCnt() const;
    // Field_Cnt counts from 1 within each run of equal Field_Grp (compared exactly).
    void RenumberFldCntStructureGroups();
    // Count - 1, or the argument when it lies in 0 .. Count - 2.
    int CheckMaxField(int AMaxField) const;
    void PARAMID_ClearAll();
    // 0 for an empty list.
    quint32 PARAMID_GetHighest() const;
    // Each item with Param_ID 0, in order, gets ACounter + 1, and the counter advances.
    void PARAMID_Actualize(quint32& ACounter);

    // ---- comparison
    // Same count and the same names position by position.
    bool HasSameFields(const TQClass_FieldDefs& AFieldDefs) const;
    // This list (what a database table holds) against an expected definition, over its first ACount fields (all
    // of them for a count below 1). Raises EQuarvoError at the first failure and changes nothing: 1887 with this
    // count and the count when columns are missing; per column 1888 (column number, expected and found name), 1916
    // (expected name and letter) and 1917 (expected name, length and decimals) when the length or the decimals
    // are smaller.
    void CompareFieldDefs(const TQClass_FieldDefs& AExpected, int ACount) const;
    // Appends, in list order, every name that the exclusion list lacks and the other list has.
    void GetSameFieldNames(const TQClass_FieldDefs& AFieldDefs, TStringList& AResult,
                           const TStringList& AExcluded) const;

    // ---- lists and texts
    // The names joined by ",", each as ATableName + "." + name when a table name is given.
    QString GetSQLFieldList(const QString& ATableName = QString()) const;
    // Appends every name.
    void GetDescriptorList(TStringList& AList) const;
    // Appends Field_Long + "[" + name + "]" per item.
    void GetNameDescriptorList(TStringList& AList) const;
    // Field lists for pick lists and trees, from AStartField (0 for -1) to AEndField (the last field for -1).
    // Filters: lbtvo_NumberFieldsOnly (letter "N"), lbtvo_TextFieldsOnly ("C"), lbtvo_WithoutReadOnlyField,
    // lbtvo_DictionaryFieldsOnly, lbtvo_RemoveUGLStyleSheetFields. The qualified name is APrefix + ":" (with
    // lbtvo_PrefixDelCharDD) or "." + the name, the name alone without prefix. An entry is the qualified name with
    // lbtvo_FieldNames ("$"-enclosed with lbtvo_FieldNamesDollar), else Field_Long with lbtvo_FieldLongOnly, else
    // Field_Long + "[" + qualified name + "]"; each carries its field definition as object. Filled in one update.
    void GetFieldNamesExt(TStringList& AList, TLTO_BuildFieldListOptions AOptions, const QString& APrefix,
                          int AStartField, int AEndField) const;
    void GetFieldNamesExt(TStringList& AList, TLTO_BuildFieldListOptions AOptions, int AStartField) const;
    void GetFieldNamesExt(TStringList& AList, TLTO_BuildFieldListOptions AOptions) const;
    // The same filters into tree-node entries. A prefix is followed by ":" with lbtvo_PrefixDelCharDD, by nothing
    // with lbtvo_PrefixDelCharNone, else by "."; the qualified name is "$"-enclosed with lbtvo_FieldNamesDollar.
    // With lbtvo_FieldNames an entry's name is the qualified name and its descriptor empty, else its name is
    // Field_Long and its descriptor the qualified name; it also carries Field_Unit, the image and the definition.
    void GetFieldNamesExt(TQClass_TreeNodeDatas& AList, TLTO_BuildFieldListOptions AOptions, const QString& APrefix,
                          int AStartField, int AEndField, int AImageIndex) const;
    // The tree-node entries of all fields with image 110, sorted ascending, below the parent node.
    void AddFieldNamesToTree(TQClass_QuarvoTree* ATree, TQClass_QuarvoTreeNode* AParentNode,
                             TLTO_BuildFieldListOptions AOptions, const QString& APrefix) const;
    // The number of items with a non-blank Field_Dic; with a list, each such descriptor is appended once.
    int GetDictionaryList(TStringList* AList = nullptr) const;
    // Appends once each the part before the first colon of every name that has one.
    void GetTableNames(TStringList& AList) const;
    // Appends name + "," + value for every item with that extra property, in one update.
    void GetFieldNamesByProperty(TStringList& AList, const QString& APropertyName) const;
    // Appends a copy of every item whose name is a reserved word of the database systems.
    void GetFieldsWithReservedName(TQClass_FieldDefs& ADestination) const;
    // 0 for an empty name. A name ending in "1" (a memo split over numbered columns, MEMO1, MEMO2, ...) sums the
    // lengths of the fields of that stem with the endings 1 to 9; any other name gives its own length, 0 when
    // missing.
    int JoinedMemoLength(const QString& AFieldName) const;

    // ---- renaming and bulk settings
    void RenameField(const QString& AFieldName, const QString& ANewFieldName);
    void AddFieldNamePrefix(const QString& APrefix);
    // Every "." in every name becomes ":".
    void RenameDotFieldNames();
    void SetFldLongFromFldName();
    // MesParamNegativeAllowed of every numeric item.
    void SetIsNegativeAllowedFlag(bool AValue);
    void RemoveUniqueIndexes();
    void RemoveFixedColFlags();
    // Field_Def from the same-named source item, where there is one.
    void AssignDefaultValues(const TQClass_FieldDefs& ASource);
    // The named item's Field_Fmt becomes the length as decimal text.
    void SetDisplayLen(const QString& AFieldName, int ALen);
    // Date and time-stamp items get the letter "C" (length and decimals stay).
    void SetDateFieldDefToString();
    // SMPDATE, when present, becomes a time stamp or a date with that type's defaults.
    void MES_ChangeSMPDateField(bool AToTimeStamp);
    void MES_ResetValueCount();
    // An item (only those the list names, when a list is given) still has ValueCount -1.
    bool MES_WithoutValueCount(const TStringList* AParameters = nullptr) const;
    int MES_ParamCount() const { return Count(); }
    // ValidateImmediateChangeEvent for the validated items ZCOORDB, TK25 and ARFACH.
    void PrepareROTEXValidateImmediateChange();
    // Every Field_Dic equal to the old descriptor (case-sensitive, locale comparison) becomes the new one.
    void ChangeDictionaryItemDescriptor(const QString& AOldDescriptor, const QString& ANewDescriptor);
    // Whether a field's loaded dictionary writes DB codes in place of its codes (option bit 7); false without the
    // registration.
    bool HasRecodeDictionaries() const;

    // ---- unit systems (the display units of the fields)
    // Deletes the unit system from every item's display units.
    void RemoveUnitSystem(const QString& AUnitSystemID);
    // An item's display units name the unit system.
    bool HasUnitSystem(const QString& AUnitSystemID) const;
    // Every item's display unit of the source unit system also serves the destination unit system.
    void CopyUnitSystem(const QString& ASourceID, const QString& ADestID);
    // An item has a unit (TQClass_FieldDef::HasUnit).
    bool HasFieldUnitConvert() const;
    // Every item takes the unit written in its imported name ("TEMP [°C]").
    void DetectImportUnits();
    // Every item from the older unit notation to the unit-system form.
    void ConvertDynamicUnitToUCSSystem();
    // Every item in m, cm or mm without display units gets its imperial one.
    void Internal_AddDisplayUnitsToMeter();
    // Appends name + ": " + Field_Unit for every item with a unit the global unit catalogue does not know (all
    // of them while there is no catalogue); their number.
    int DetectUnknownUnitSymbols(TStringList& AProtokoll) const;
    // Every item with a same-named source item takes its unit settings (TQClass_FieldDef::SYSTEM_Update).
    void SYSTEM_Update(const TQClass_FieldDefs& ASource);

    // ---- table definitions of the database layer
    // Empties the destination, then one entry per item: name, type, Field_Len, Field_Opt, physical data type and
    // index.
    void AssignToDFTabDef(TQDO_DF_TabDef& ADestination) const;
    // One item per entry beyond this list's count: AddTypedFieldDef (long name = name), negative values allowed for
    // numbers, Field_Cnt the entry's position, the entry's physical data type and index.
    void AppendFieldsFromDFTabDef(const TQDO_DF_TabDef& ATabDef);
    // The physical data type and index of the entry at each item's index; "C" items also take the entry's length,
    // 255 becoming 254. The definition has the same column order and at least as many entries.
    void GetPhysDataTypesFromDFTabDef(const TQDO_DF_TabDef& ATabDef);

    // ---- comparison with another database
    // Per item: no display units; the long names reduced to one entry of the interface language holding the long
    // name shown now; no plain long name; numeric items without MesParamNegativeAllowed.
    void PrepareForDBCompare();

private:
    // The name index of FindFieldIndex: the name with the letters a to z in upper case, to the first position that
    // holds it, and the change counters of the list when it was built.
    struct TNameIndex {
        QHash<QString, int> Positions;
        quint32 ItemsVersion = 0;
        quint32 ChildrenVersion = 0;
        bool Built = false;
    };
    void BuildNameIndex() const;
    int ScanFieldIndex(const QString& AFieldName) const;
    mutable TNameIndex FNameIndex;

    // A new item at the end / in front with name and letter, length and decimals.
    TQClass_FieldDef* NewField(const QString& AName, const QString& AType, int ALen, int ADec);
    TQClass_FieldDef* InsertField(int AIndex, const QString& AName, const QString& AType, int ALen, int ADec);
    // The first index whose definition passes the test; -1 when none does.
    int IndexWhere(const std::function<bool(const TQClass_FieldDef&)>& Test) const;
    // Calls the action on every item in list order.
    void ForEachField(const std::function<void(TQClass_FieldDef&)>& Action);
    // Frees every item that passes the test, renumbering the sort numbers once.
    void FreeWhere(const std::function<bool(const TQClass_FieldDef&)>& Test);
    // The items from the start to the end field that pass the filters of the options.
    std::vector<TQClass_FieldDef*> FilteredFields(TLTO_BuildFieldListOptions AOptions, int AStartField,
                                                  int AEndField) const;
};

} // namespace quarvo
