// The panel below the measurement grid that shows and edits the additional information of the current value: its
// character ("<", ">"), quantification limit, method and remark; with extended parameters the laboratory data;
// with the laboratory status the dates, users and work status. Each page of the measurement editor makes its own
// frame (it is not in the frame registry); the editor hands it the focused record and field.
//
// The extension belongs to the record; the frame keeps a copy taken when the record was shown, which CancelEdit
// writes back. A label is enabled only when a record, the field's definition and the extension table's column are
// all there (the labels of the first page only for numeric fields); an edit only in edit mode and with its label.
// Numbers are shown with the locale's decimal separator and stored with a point. Edits report 303 for the
// character (the value's calculation depends on it) and 302 for everything else.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <memory>
#include <vector>

class QPlainTextEdit;

namespace quarvo {

class TMEMClass_MesValueExtension;
class TQClass_Database;
class TQClass_FieldDef;
class TQClass_MeasurementDataType;
class TQClass_Record;
class TQuarvoCBDropDownList;
class TQuarvoCxNumericEdit;
class TQuarvoDateEdit;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPageControl;
class TQuarvoTabSheet;
class TQuarvoTimeEdit;

class TQFRM_MesValueExtension : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MesValueExtension, TQ3PropertyFrame)
public:
    explicit TQFRM_MesValueExtension(QWidget* AOwner);
    ~TQFRM_MesValueExtension() override;

    TQClass_MeasurementDataType* DataType() const { return FDataType; }
    // Shows the tabs the data type's options ask for and opens the page remembered for it (ExtMesValPage).
    void SetDataType(TQClass_MeasurementDataType* Value);
    TQClass_Record* CurrentRecord() const { return FRecord; }
    int FieldIndex() const { return FFieldIndex; }
    TMEMClass_MesValueExtension* MesValExt() const { return FMesValExt; }

    // The extension of the field of the record; without record or with the index -1 the frame is emptied.
    void SetupFrame(TQClass_Database* ADatabase, TQClass_Record* AGRecord, int AFieldIndex);
    void SetupEditMode(bool AllowEdit);
    // The extension as it was when the record was shown; the record counts as read again.
    void CancelEdit();
    // Captions and the label columns of the three pages.
    void PrepareInputFields();
    void SetupEdits() override;
    void ClearFrame();

    // ---- the form
    TQuarvoPageControl* ExtPages;
    TQuarvoTabSheet* PageExt;
    TQuarvoTabSheet* PageLab;
    TQuarvoTabSheet* PageCond;
    TQuarvoLabel *LMesChar, *LMesSensib, *LMesMethod, *LMesComment, *LMesUnit, *LBDebug;
    TQuarvoCBDropDownList* EMesChar;
    TQuarvoCxNumericEdit* EMesSensib;
    TQuarvoCBDropDownList* EMesMethod;
    TQuarvoMemo* EMesComment;
    TQuarvoLabel *LMesLabor, *LMesMatrix, *LMesExtract, *LMesLabNr, *LMesEvid, *LMesConfid, *LMesSmpDate,
        *LMesSmpTime, *LMesPlausi, *LMesPrep, *LMesRelation, *LMesInterp;
    TQuarvoCBDropDownList *EMesLabor, *EMesMatrix;
    TQuarvoEdit *EMesExtract, *EMesLabNr, *EMesPlausi, *EMesPrep, *EMesRelation, *EMesInterp;
    TQuarvoCxNumericEdit *EMesEvid, *EMesConfid;
    TQuarvoDateEdit* EMesSmpDate;
    TQuarvoTimeEdit* EMesSmpTime;
    TQuarvoLabel *LMesCreate, *EMesCreate, *LMesModify, *EMesModify, *LMesMature, *LMesLabCond, *EMesLabCond,
        *LMesLabLab, *EMesLabLab;
    TQuarvoDateEdit* EMesMature;

    // ---- change handlers
    void EMesCharChange();
    void EMesSensibChange();
    void EMesEvidChange();
    void EMesConfidChange();
    void EMesMethodChange();
    void EMesTextChange(QWidget* AEdit);
    void EMesSmpDateChange();
    void EMesSmpTimeChange();
    void EMesMatureChange();
    void ExtPagesChange(int AIndex);

private:
    struct TItem {
        TQuarvoLabel* Label;
        QWidget* Edit;
        const char* Column;
        int Page;
    };
    void BuildForm();
    void FillLists();
    void ClearEdits();
    void ShowExtensionValues();
    void EnableLabelsByStructure();
    // The record's extension for the field, created on demand; none without record or when none results.
    TMEMClass_MesValueExtension* PrepareExtensionWrite();
    void StoreNumber(TQuarvoCxNumericEdit* AEdit, int ANumber);

    TQClass_Database* FDatabase = nullptr;
    TQClass_MeasurementDataType* FDataType = nullptr;
    TQClass_Record* FRecord = nullptr;
    int FFieldIndex = -1;
    TMEMClass_MesValueExtension* FMesValExt = nullptr;
    std::unique_ptr<TMEMClass_MesValueExtension> FBackupMesValExt;
    std::vector<TItem> FItems;
    bool FEditAllowed = false;
};

// The number text of an extension as the user sees it: the locale's decimal separator, an exponent written out.
QString MesValueNumberShown(const QString& AStored);
// The number as it is stored: the locale's decimal separator replaced by a point; empty stays empty.
QString MesValueNumberStored(const QString& ATyped);

} // namespace quarvo
