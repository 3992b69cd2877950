// The picker of a subset: a borderless drop-down with the possible entries on the left and the selected ones on
// the right (persisted objects of two collections, shown by their display names). Entries move by the buttons, by
// double-click and by dragging from one list onto the other; an entry whose display name is already selected
// cannot be added. The selected collection is changed in place; Escape cancels, Enter confirms.
//
// With an input value of an analysis the dialog also offers "Add all" and "Reset", which choose the value's pick-up
// items at once.
#pragma once

#include "shell/Q3BForm.h"

#include <memory>

class QListView;
class QLabel;
class QModelIndex;

namespace quarvo {

class TQ_Quarvo;
class TQuarvoSpeedButton;

class TFRM_Dlg_PropertyValueEnumeration : public TQuarvoSubForm {
    Q_OBJECT
public:
    explicit TFRM_Dlg_PropertyValueEnumeration(QWidget* AOwner = nullptr);
    ~TFRM_Dlg_PropertyValueEnumeration() override;

    // Binds the collections (owned by the caller) and the input value (none: "Add all" and "Reset" hidden) and
    // builds both lists.
    void Setup(TQ_Quarvo* AInputPropertyValue, TQ_Quarvo* ACurrentItems, TQ_Quarvo* APossibleItems);

    // An entry is chosen in the possible list and no selected entry has its display name.
    bool CanAddItem() const;
    // Add enabled by CanAddItem, Remove while a selected entry is chosen.
    void SetState();
    // A copy of the chosen possible entry appended to the selected ones (when CanAddItem).
    void SB_AddClick();
    // The chosen selected entries deleted from the collection.
    void SB_DeleteClick();
    // "Add all" (AAll) or "Reset": the input value's pick-up items.
    void SelectAllOrDefaults(bool AAll);

    TQ_Quarvo* InputPropertyValue = nullptr;
    TQ_Quarvo* CurrentItems = nullptr;
    TQ_Quarvo* PossibleItems = nullptr;

    QLabel* LBPossible = nullptr;
    QLabel* LBCurrent = nullptr;
    QListView* LVPossible = nullptr;
    QListView* LVCurrent = nullptr;
    TQuarvoSpeedButton* SB_Add = nullptr;
    TQuarvoSpeedButton* SB_Delete = nullptr;
    TQuarvoSpeedButton* SB_AddAll = nullptr;
    TQuarvoSpeedButton* SB_Reset = nullptr;
    QPushButton* BtOK = nullptr;
    QPushButton* BtCancel = nullptr;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The dialog for the collections, its top-left corner at the point (screen coordinates), of that width; true when
// closed with OK. The selected collection is changed in place either way; the caller takes it on OK.
bool ExecutePropertyValueEnumerationDialog(TQ_Quarvo* AInputPropertyValue, TQ_Quarvo* ACurrentItems,
                                           TQ_Quarvo* APossibleItems, const QPoint& APoint, int AWidth);

} // namespace quarvo
