// The new-item dialog: lists one prepared instance of every class that may be added to a collection (the
// collection's ListViewUI_SelectNewClass) and lets the user pick one. The dialog owns the instances; the one
// returned by ExecuteNewCollectionItemInstanceDialogForm is taken out and handed to the caller, every other is freed
// with the dialog. Without an addable class OK stays disabled.
#pragma once

#include "platform/ClassInfo.h"
#include "shell/Q3BForm.h"

#include <memory>
#include <vector>


namespace quarvo {

class TQuarvoLabel;
class TQuarvoListView;
class TQuarvoOkCancelPanel;

class TFRMDLG_NewCollectionItem : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TFRMDLG_NewCollectionItem(QWidget* AOwner = nullptr);
    // Frees every instance still in the list.
    ~TFRMDLG_NewCollectionItem() override;

    TQuarvoLabel* LBCaption;
    TQuarvoListView* LVClasses;
    TQuarvoOkCancelPanel* QuarvoOkCancelPanel1;

    // Fills the list with the collection's addable classes and the caption; OK disabled for an empty list, else
    // the first entry current.
    void FillClasses(TQ_Quarvo* Collection);
    // The instance of the selected entry; none without selection.
    TQ_Quarvo* SelectedInstance() const;
    // The selected instance, taken out of the list; none without selection.
    std::unique_ptr<TQ_Quarvo> TakeSelectedInstance();
    // With OK enabled and an entry selected: OK.
    void BtOKClick();
    void BtCancelClick();
    bool FormKeyDown(QKeyEvent* Event) override;
};

bool ExecuteNewCollectionItemDialogForm(TQ_Quarvo* Collection, const QPoint& Point, TQ_QuarvoClass& ItemClass);
std::unique_ptr<TQ_Quarvo> ExecuteNewCollectionItemInstanceDialogForm(TQ_Quarvo* Collection, const QPoint& Point);

} // namespace quarvo
