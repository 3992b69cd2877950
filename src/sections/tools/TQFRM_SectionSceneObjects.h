// The property page of the objects of one scene: a check list of the section objects that can be used for the
// construction (checked while the object shows the scene), two buttons that check or uncheck them all, and the
// selected object's relative position for the scene. Checking reports code 227, a position 228. Without a section
// and a scene above the node the page fills nothing and its handlers do nothing.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <vector>

class QListView;

namespace quarvo {

class TQClass_Section;
class TQClass_SectionObject;
class TQClass_SectionScene;
class TQuarvoButton;
class TQuarvoLabel;
class TQuarvoSpinEdit;
class TSectionSceneObjectsModel;

class TQFRM_SectionSceneObjects : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SectionSceneObjects, TQ3PropertyFrame)
public:
    explicit TQFRM_SectionSceneObjects(QWidget* AOwner);
    ~TQFRM_SectionSceneObjects() override;

    void SetupEdits() override;

    TQClass_SectionScene* Scene() const;
    TQClass_Section* Section() const;
    // The listed objects, in list order.
    const std::vector<TQClass_SectionObject*>& Objects() const;
    // Checks or unchecks the row's object for the scene; code 227 when its list changed.
    void SetObjectChecked(int ARow, bool AChecked);
    // Every listed object; code 227 once when any list changed.
    void SetAllChecked(bool AChecked);
    bool ObjectChecked(int ARow) const;
    // The selected row; -1 without one.
    int SelectedRow() const;
    void SelectRow(int ARow);

    QListView* CLObjects = nullptr;
    TQuarvoButton* BtnAll = nullptr;
    TQuarvoButton* BtnNone = nullptr;
    TQuarvoLabel* LBPosition = nullptr;
    TQuarvoSpinEdit* EdOX = nullptr;
    TQuarvoLabel* LBY = nullptr;
    TQuarvoSpinEdit* EdOY = nullptr;
    TQuarvoLabel* LBYUnit = nullptr;

private:
    void ShowPosition();
    void PositionChange();
    TSectionSceneObjectsModel* FModel = nullptr;
    // The scene's kind of drawing has a vertical position.
    bool FYAllowed = false;
};

} // namespace quarvo
