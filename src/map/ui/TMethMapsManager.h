// The maps manager of a database node (command 162): a header with the command's icon and help text and four tiles
// (0 the stored maps, 1 a new map, 2 analysing and optimising maps, 3 the map cache). A tile makes its map action
// for the window's node and shows the action's property frame in Panel_ClassFrame; the frame's back button and the
// end of the action bring the tiles back, and the end of an action starts what it queued (the map window of a map it
// opened) while this window stays open. A node without database shows nothing.
#pragma once

#include "shell/Q3BForm.h"

#include <memory>

class QLabel;
class QToolButton;
class QWidget;

namespace quarvo {

class TQ3PropertyFrame;
class TQClass_VYRA_MapAction;
class TQuarvoPanel;

class TMethMapsManager : public TQuarvoMethodForm {
public:
    explicit TMethMapsManager(QWidget* AOwner = nullptr);
    ~TMethMapsManager() override;

    bool PrepareNode() override;
    void DisplayNode() override;
    void ClearMethod() override;

    // The tile's action and its frame (ATag 0 to 3; another tag does nothing).
    void StartActionClicked(int ATag);
    // The tiles again; the shown action and its frame freed.
    void ShowActions();

    TQClass_VYRA_MapAction* CurrentAction() const { return FAction.get(); }
    TQ3PropertyFrame* CurrentFrame() const { return FFrame; }

    QLabel* Img_Header;
    QLabel* LB_Help;
    QWidget* Panel_Actions;
    QToolButton* Btn_Actions[4];
    TQuarvoPanel* Panel_ClassFrame;

private:
    // The tiles again after the current event (the frame that asks is still running).
    void ShowActionsLater();
    std::unique_ptr<TQClass_VYRA_MapAction> FAction;
    TQ3PropertyFrame* FFrame = nullptr;
};

void RegisterMapsManagerClass();

} // namespace quarvo
