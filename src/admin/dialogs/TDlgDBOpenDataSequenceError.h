// The repair question for duplicated data sequences found while a database opens: the project, object and data
// sequence of each duplicate as a tree, the explanation and OK or Cancel.
#pragma once

#include "shell/Q3BForm.h"

#include <memory>

class QLabel;
class QPushButton;

namespace quarvo {

class TQuarvoCxTreeList;
class TQuarvoPanel;
class TStringList;

class TDlgDBOpenDataSequenceError : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgDBOpenDataSequenceError(QWidget* AOwner = nullptr);
    ~TDlgDBOpenDataSequenceError() override;
    // The rows from the triples project, object, data sequence; lines after the last whole triple are passed
    // over. A project or object that repeats the current one (without regard to case) adds no node.
    void Fill(const TStringList& AErrorList);
    // Appends the backup advice for the kind of database, once (also when the form is shown).
    void CompleteHint();

    QLabel* lbl_Hint = nullptr;
    TQuarvoPanel* pan_OT = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    TQuarvoCxTreeList* TreeList = nullptr;
    bool IsAccess = false;

protected:
    void showEvent(QShowEvent* AEvent) override;

private:
    bool FHintCompleted = false;
};

// True when the user chose OK.
bool ExecuteDataSequenceRepairDialog(const TStringList& AErrorList, bool AIsAccess);

} // namespace quarvo
