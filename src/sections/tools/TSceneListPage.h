// What the scene-list pages of the cross-section and the site plan share: the generic collection frame over the
// scenes, and the buttons that load and save scenario files (the class file of one scene list) through the open and
// save dialogs with the page's filter and recent-folder key. The page of each document says how a loaded file
// replaces its scenes. A cancelled dialog and a page without scenes change nothing and report nothing.
#pragma once

#include "core/TQ_Quarvo.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQFRM_Collection;
class TQuarvoButton;

class TSceneListPage : public TQ3PropertyFrame {
public:
    // New list items are of AItemClass; list changes report AChangeCode; the file dialogs use the filter text
    // AFilterText and remember their folder under AFolderKey.
    TSceneListPage(QWidget* AOwner, TQ_QuarvoClass AItemClass, quint16 AChangeCode, quint16 AFilterText,
                   const QString& AFolderKey);

    // Passed to the collection frame, which then edits the list with the scene options.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    void LoadScenario();
    // Insists on the filter's extension.
    void SaveScenario();
    // The scenes of the file taken over; true when they were.
    virtual bool LoadScenarioFile(const QString& AFileName) = 0;

    TQuarvoButton* BtnLoad = nullptr;
    TQuarvoButton* BtnSave = nullptr;
    TQFRM_Collection* CollectionFrame = nullptr;

private:
    void ApplySceneOptions();
    TQ_QuarvoClass FItemClass;
    quint16 FChangeCode;
    quint16 FFilterText;
    QString FFolderKey;
};

} // namespace quarvo
