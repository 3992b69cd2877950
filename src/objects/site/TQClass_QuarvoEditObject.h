// The site object under edit: the site object that the object data editor (and its input-mask editor) works on,
// with the operations the editor calls while the user types. They decide whether a field may be edited, restrict
// the codes a dictionary field offers, react to a changed field, fill inserted records, keep the measuring-point
// ids of installations, take scanned codes, choose and create versions of the category tables, and prepare data
// sequences and design profiles for editing and write them back.
//
// Many rules apply to particular table structures or customer editions and name them by descriptor and field
// name; descriptors and field names are compared without regard to case. Configuration switches are read from the
// configuration's special functions at each call (off without configuration). Rules that need a dictionary do
// nothing while the dictionary is not loaded. Database and load errors of the version and data-sequence
// operations pass to the caller; customer lookups never raise (their errors become the calculation message).
#pragma once

#include "objects/site/TQClass_QuarvoObject.h"
#include "tables/QuarvoStandardObjectTypes.h"

#include <memory>

namespace quarvo {

class TDictionaryQueryRestriction;

// Class 1452; run-time field EditEmptyDataSequence (the empty table standing in for a sequence without table).
class TQClass_QuarvoEditObject : public TQClass_QuarvoObject {
    QUARVO_CLASS(TQClass_QuarvoEditObject, TQClass_QuarvoObject)
public:
    ~TQClass_QuarvoEditObject() override;
    void InitRuntime() override;

    // The last empty table made by Edit_PrepareDataSequenceTable; none before.
    TQClass_Table* EditEmptyDataSequence() const { return FEditEmptyDataSequence.get(); }

    // ---- fields
    // Whether the field of the record may be edited (a record without structure: yes).
    bool Edit_CanEditField(TQClass_Record* EditRecord, int FieldIndex);
    // The restriction of the codes the field's dictionary offers, cleared first; true when ClassNodes,
    // CodeStartsWith or InputCategory is set.
    bool Edit_GetDictionaryRestriction(TQClass_Record* AEditRecord, int AFieldIndex, const QString& ADefaultClassName,
                                       TDictionaryQueryRestriction& ADictionaryQueryRestriction);
    // The reactions to a changed field: each field written is added once to ACalculatedFields, fields whose
    // restriction must be refreshed to ADictionaryRefreshFields; ACalculationMessage receives a note for the user.
    void Edit_FieldContentChanged(TQClass_Table* AEditTable, TQClass_Record* AEditRecord, int AFieldIndex,
                                  TQClass_IDList* ACalculatedFields, TQClass_IDList* ADictionaryRefreshFields,
                                  QString& ACalculationMessage);
    // The checks before a record is posted (QuarvoEditObject_Validation.cpp), in this order: layer depths and the
    // layer-query syntax (table types 2 and 19), the borehole-database layer rules, the depth pairs of table types
    // 9, 4, 15, 5 and 7, installations (6), groundwater lines ("S3GRUNDW"), drilling and profile dates (1), the
    // interpretation group of "S3SCHTIT", the customer checks of the ROTEX editions and the object type's
    // plausibility rules of kind pt_Error. A rule runs when the table has the fields it names and Fields lists the
    // field it checks (a depth pair: either of its fields); a date that reads as no date fails no rule. The first
    // failure sets IsValid false, InFieldIndex (the field to focus) and ErrorMessage, and ends the validation.
    // Nothing raises but the database errors of the customer checks. Code questions need the field's loaded
    // dictionary: without one a code has no code type, is no well-design point, and the measuring-point rule of
    // locked installations is not applied.
    void Edit_ValidateRecordContent(TQClass_Table* ValidateTable, TQClass_Record* ValidateRecord,
                                    TQClass_IDList* Fields, TTQ_ValidInfo& ValidInfo);
    // The rules of the program's definitions for the table's structure of kind PlausiType on the record; their
    // failures go into AValidInfo (a warning for pt_Message). Nothing without rules.
    void Edit_ValidateRecordPlausibilities(TQClass_Table* ValidateTable, TQClass_Record* AValidateRecord,
                                           TTQ_ValidInfo& AValidInfo, TPlausiType PlausiType);

    // ---- records
    // Samples (table type 9) get a new inventory id in field 2; a duplicated sample of the test-id structures gets
    // a new test id in "INVNAME".
    void Edit_AfterInsertRecord(TQClass_Table* AEditTable, TQClass_Record* ANewRecord, bool DuplicatedRecord);
    // Pipes and installations (table type 6): a measuring-point code keeps its "INVID" or gets a new one, any other
    // code clears it (only while the code field's dictionary is loaded).
    void Edit_RecordPost(TQClass_Table* AEditTable, TQClass_Record* AEditRecord);
    // A scanned code into the code field of the structure's code-scan configuration; false without one.
    bool Edit_NewCodeScanRecord(TQClass_Table* EditTable, TQClass_Record* EditRecord, const QString& ACodeScan,
                                int& SelectFieldIndex, bool& RecordComplete);

    // ---- versions of the category tables
    // AVersion -1 becomes the first version (none: 1 for "PUSNSTV2", else 0); the version's table, made present.
    TQClass_Table* EDIT_PrepareVersion(TCategorieTableType ACategorieTableType, int& AVersion,
                                       int& AVersionRecordIndex);
    TQClass_Table* EDIT_PrepareVersion(TCategorieTableType ACategorieTableType, int& AVersion);
    // The version of the first, last, previous or next master record, or a new one, made present; its number, -1
    // without master table, such a record or version.
    int EDIT_NavigateVersion(TCategorieTableType ACategorieTableType, TEditorNavigation Navigation,
                             int& VersionRecordIndex);

    // ---- data sequences and design profiles
    TQClass_Table* Edit_FindDataSequenceTable(TSVO_SndListType ASndListType, const QString& ADataSeqDesc) const;
    // The sequence's table (or a new empty stand-in) with its editing structure; none without source structure.
    TQClass_Table* Edit_PrepareDataSequenceTable(TSVO_SndListType ASndListType, const QString& ADataSeqDesc);
    void Edit_CreateDataSequenceTable(TSVO_SndListType ASndListType, const QString& ADataSeqDesc,
                                      const QString& ADataSeqName);
    // Writes back what the edited table changed (nothing when it has no inserted, updated or deleted record).
    void Edit_CheckDataSequenceUpdate(TQClass_Table* AEditTable, const QString& ADataSeqDesc);
    // The object's sounding-register structure (type 10) has an input mask.
    bool Edit_CanEditDataSequenceRegisterRecord(TQClass_TableStructure*& RegisterStructure) const;
    bool Edit_CanEditDataSequenceRegisterRecord() const;
    // The sequence as a delimited text file AFolderName + ValidFileName(long name + "_" + ADataSeqName) + ".CSV"
    // (the folder ends with a delimiter), replaced whole: UTF-8 with byte-order mark, lines ended by CR LF, the list
    // and decimal separators of FormatSettings. Lines: "LONGNAME", "SNDNAME", the header "DEPTH" and the long names
    // of the fields from position 4 on (each with " [unit]" when it has a unit), then per record the depth and the
    // values, numbers of double fields in general notation and other values as stored (a cell holding the separator, a
    // quote or a line break in double quotes with its quotes doubled); the values are those of a
    // copy in the editing structure and the current unit system. Nothing is written without sequence table; file
    // errors (EFCreateError, EWriteError) pass to the caller and leave an existing file as it was.
    void DATASEQ_ExportCsv(TSVO_SndListType ASndListType, const QString& ADataSeqDesc, const QString& ADataSeqName,
                           const QString& AFolderName);

    // ---- input mask
    // The general-data mask that the first object-type variable of type 17 selects by its general-data field; false
    // when none does.
    bool GENDATA_SetMaskFromLocVars();

private:
    // Writes the field of the record when its table has it, and notes it as calculated.
    void SetCalculated(TQClass_Record* ARecord, const QString& AFieldName, const QString& AValue,
                       TQClass_IDList* ACalculatedFields) const;
    void CoordinatesChanged(TQClass_Record* ARecord, TQClass_IDList* ACalculatedFields);
    // The layer rules of the borehole-database tables; true when one failed (ValidInfo set).
    bool VukeLayerRulesFail(const TQClass_Table& ATable, const TQClass_TableStructure& AStructure,
                            const TQClass_Record& ARecord, const TQClass_IDList* Fields, TTQ_ValidInfo& ValidInfo);
    void CustomerLookups(TQClass_Record* ARecord, const QString& AFieldName, double AX, double AY,
                         TQClass_IDList* ACalculatedFields, QString& ACalculationMessage);

    std::unique_ptr<TQClass_Table> FEditEmptyDataSequence;
};

} // namespace quarvo
