// The mask edit dialog: one record edited in the input mask registered for its table descriptor, with the mask's
// caption above and the focused field's short help below. The dialog edits a copy of the record; only OK writes
// the copy back, so Cancel leaves the caller's record as it was even for a record that is shown elsewhere.
#pragma once

#include "shell/Q3BForm.h"

#include <memory>

class QKeyEvent;

namespace quarvo {

class TQClass_Mask;
class TQClass_Record;
class TQClass_TableStructure;
class TQuarvoBevel;
class TQuarvoButton;
class TQuarvoLabel;
class TQuarvoMaskEditor;
class TQuarvoPanel;

class TDlg_MaskEdit : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_MaskEdit(QWidget* AOwner = nullptr);
    ~TDlg_MaskEdit() override;

    void SetControlText() override;
    // The record to edit (a copy of it is shown), its structure and table descriptor, and whether it may be
    // changed.
    void Setup(const QString& ATableDescriptor, TQClass_TableStructure* AStructure, const TQClass_Record* ARecord,
               bool ACanEdit);
    // Without a descriptor: text 2749 in the middle and no fields. Else the descriptor's mask is loaded (a failure
    // shows text 2750 and raises), the dialog takes the mask's size and the editor is built on the copy.
    void FormShow();
    // In edit mode the syntax check must pass (else the dialog stays open with the editor's error), then the
    // focused field is posted; the dialog ends with OK.
    void ButtonOKClick();
    // The edited copy into the record (values and record state).
    void AssignTo(TQClass_Record& ARecord) const;
    // Every key of the dialog goes to the editor first (pages, Enter to the next field, F3, long help).
    bool FormKeyDown(QKeyEvent* Event) override;

    TQuarvoPanel* HeaderPanel;
    TQuarvoLabel* LBHeader;
    TQuarvoPanel* EditPanel;
    TQuarvoLabel* LBPanel;
    TQuarvoPanel* StatusPanel;
    TQuarvoLabel* LBHint;
    TQuarvoPanel* BTPanel;
    TQuarvoBevel* BV1;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;

    // The loaded mask (owned by the mask registration).
    TQClass_Mask* UsedMask = nullptr;
    // The embedded editor, a child of EditPanel.
    TQuarvoMaskEditor* EditNote = nullptr;
    TQClass_TableStructure* RecordStructure = nullptr;
    QString TabDesc;
    bool CanEdit = false;

private:
    // The copy that the editor changes.
    std::unique_ptr<TQClass_Record> DS;
};

// Edits the record in the mask of the table descriptor. True when the dialog ended with OK; only then has the
// record taken the edited values. A mask that cannot be loaded raises its error.
bool ExecuteMaskEditDialog(const QString& ACaption, const QString& ATableDescriptor,
                           TQClass_TableStructure* AStructure, TQClass_Record& ARecord, bool AEditAllowed);

} // namespace quarvo
