// The pages of one plug-in configuration in the properties dialog of the plug-in list: how the plug-in is found and
// started (TQFRM_PluginConfiguration) and at which nodes of the database tree its command is offered
// (TQFRM_PluginNode). A configuration installed from the catalogue cannot be edited on its page.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QComboBox;

namespace quarvo {

class TQClass_PluginConfiguration;
class TQClass_PluginNode;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoRadioButton;

// The kinds the type list offers, in its order: 0 text 11095, 1 text 11096, 2 text 11126 (no server plug-in).
struct TPluginKindRow {
    quint8 Kind;
    quint16 TextID;
};
inline constexpr TPluginKindRow PluginKindRows[] = {{0, 11095}, {1, 11096}, {2, 11126}};

class TQFRM_PluginConfiguration : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PluginConfiguration, TQ3PropertyFrame)
public:
    explicit TQFRM_PluginConfiguration(QWidget* AOwner);
    void SetupEdits() override;
    // A program path inside a plug-in folder, version "1.1.2", required "9.0", a GUID as assembly identifier and a
    // program identifier.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_PluginConfiguration* Configuration() const;
    // The identifiers only for .NET and WPF plug-ins; every edit disabled for a configuration from the catalogue;
    // the file label by kind.
    void UpdateControls();
    // The whole configuration as class JSON on the clipboard (Ctrl+C in the type list).
    void CopyConfigurationJSON();

    TQuarvoLabel* LB_PluginGUID;
    TQuarvoEdit* Edit_PluginGUID;
    TQuarvoLabel* LB_PluginType;
    QComboBox* CB_PluginType;
    TQuarvoLabel* LB_DLLFile;
    TQuarvoButtonEdit* BtnEdit_DLLFile;
    TQuarvoLabel* LB_DLLVersion;
    TQuarvoEdit* Edit_DLLVersion;
    TQuarvoLabel* LB_RequiredQuarvoVersion;
    TQuarvoEdit* Edit_RequiredQuarvoVersion;
    TQuarvoLabel* LB_ASM_ID;
    TQuarvoEdit* Edit_ASM_ID;
    TQuarvoLabel* LB_ProgID;
    TQuarvoEdit* Edit_ProgID;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
};

class TQFRM_PluginNode : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PluginNode, TQ3PropertyFrame)
public:
    explicit TQFRM_PluginNode(QWidget* AOwner);
    void SetupEdits() override;
    // "Always" of the database group.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_PluginNode* Node() const;
    // The state groups enabled with their node type; "Lock Quarvo UI" only for a program plug-in.
    void UpdateControls();

    TQuarvoGroupBox* Group_NodeType;
    TQuarvoCheckBox* Check_AvailOnDatabase;
    TQuarvoCheckBox* Check_AvailOnProject;
    TQuarvoCheckBox* Check_AvailOnObjectQuery;
    TQuarvoCheckBox* Check_AvailOnMESQuery;
    TQuarvoCheckBox* Check_AvailOnObject;
    TQuarvoCheckBox* Check_AvailOnMESPoint;
    TQuarvoGroupBox* Group_NodeState_DB;
    TQuarvoRadioButton* RB_DBOpenNodes;
    TQuarvoRadioButton* RB_DBClosedNodes;
    TQuarvoRadioButton* RB_DBAlways;
    TQuarvoGroupBox* Group_NodeState_Project;
    TQuarvoRadioButton* RB_ProjectOpenNodes;
    TQuarvoRadioButton* RB_ProjectClosedNodes;
    TQuarvoRadioButton* RB_ProjectAlways;
    TQuarvoGroupBox* Group_Other;
    TQuarvoCheckBox* Check_NoOtherMethods;
    TQuarvoCheckBox* Check_WaitForFinish;
};

// Both pages with the frame registry.
void RegisterPluginPages();

} // namespace quarvo
