// The layer-query editor (command 93): edits one layer query of the system tree in place (the instance the
// layer-query registry shares), saves it back to its file or undoes the changes since it was taken or saved. A
// modified query is left only after the user saved it, dropped its changes (the registry then reads the file again
// at the next use) or, with Cancel, stayed.
//
// Failure behaviour: a query whose object type is not installed raises 4092 and is not shown; a failing write passes
// on to the program's error dialog and the query stays modified; an invalid selected part blocks saving and leaving
// with the frame handler's message.
#pragma once

#include "shell/Q3BForm.h"

#include <memory>

class QLabel;
class QStatusBar;

namespace quarvo {

class TQClass_SVQ_LayerQuery;
class TQOMSY_LayerQuery;
class TQuarvoCaptionPanel;
class TQuarvoClassEditPanel;
class TQuarvoScrollBox;
class TQuarvoToolButton;
class TQuarvoToolbar;

class TMeth_SVQEditor : public TQuarvoMethodForm {
    Q_OBJECT
public:
    static constexpr int TagSave = 103;
    static constexpr int TagUndo = 104;

    explicit TMeth_SVQEditor(QWidget* AOwner = nullptr);
    ~TMeth_SVQEditor() override;

    // Only a layer-query node; its query loaded through the registry, object type and sign library checked.
    bool PrepareNode() override;
    void DisplayNode() override;
    void SetControlStatus() override;
    void SetControlText() override;
    void CreateHintsAndTags() override;
    void LanguageChanged() override;
    int GetHelpID() override;
    // A modified query asks 1685 (Yes saves, No drops the changes, Cancel stays); without messages it is refused.
    bool CanChangeNode(bool ShowMessage) override;
    bool CanDestroyMethod() override;
    void QOMEvent_RemoveObject() override;

    // The query may be edited and differs from the copy taken when it was loaded or saved.
    bool Modified() const;
    bool CanEdit() const;
    // The query written to its file with property 3 at the current minute (after the selected part's check).
    void SaveClick();
    // After 2736, the query takes back the copy.
    void UndoClick();

    TQOMSY_LayerQuery* CurrentSVQ = nullptr;
    TQClass_SVQ_LayerQuery* LayerQuery = nullptr;
    std::unique_ptr<TQClass_SVQ_LayerQuery> SaveQuery;
    TQuarvoClassEditPanel* EditClass = nullptr;

    TQuarvoCaptionPanel* CaptionPanel = nullptr;
    TQuarvoToolbar* ToolBar = nullptr;
    TQuarvoToolButton* TBtn_Save = nullptr;
    TQuarvoToolButton* TBtn_Undo = nullptr;
    TQuarvoScrollBox* ScrollBox = nullptr;
    QStatusBar* StatusBar = nullptr;
    QLabel* StatusPanels[2] = {nullptr, nullptr};

private:
    // Forgets node, query and copy; the panel lets go of the query.
    void ForgetQuery();
    void ConnectPanel();
    // Saving without the check; a failing write passes on.
    void WriteQuery();
};

void RegisterLayerQueryEditor();

} // namespace quarvo
