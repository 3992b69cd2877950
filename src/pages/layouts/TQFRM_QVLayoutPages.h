// The pages of the quick view's layout tree: one layout with the objects it shows and its quick settings, the page of
// a layout that failed to load, the tree's registered layout lists and folders with the two display options, the
// favoured layouts, the hint of the map-print choice and a layout folder.
#pragma once

#include "pages/layouts/QView_BuildFrames.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TFRM_QVC_SaveSettings;
class TQClass_QVLayout;
class TQClass_QVLayoutFolder;
class TQClass_QVLayouts;
class TQuarvoButton;
class TQuarvoCaptionPanel;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoListView;
class TQuarvoMemo;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpeedButton;

class TQFRM_QVLayout : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QVLayout, TQ3PropertyFrame)
public:
    explicit TQFRM_QVLayout(QWidget* AOwner);
    ~TQFRM_QVLayout() override;
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // 3 marks the objects the layout shows now, 4 fills the save frame again; then every quick-setting frame.
    void RefreshPropertyFrameData(int Param) override;
    void UpdateButtons();
    void ListSelectionChanged();
    void Btn_DeleteClick();
    void Btn_UpClick();
    void Btn_DownClick();
    void Btn_WorkClick();
    // A drag is taken only from a tree view of the program whose node adds objects, with Ctrl held.
    bool CanDropFrom(QObject* ASource, bool ACtrl) const;
    void DropFrom(QObject* ASource);
    TQClass_QVLayout* Layout() const;
    // The objects of the layout's tree; none for a layout outside a tree.
    TQ_Quarvo* Objects() const;

    TQuarvoCaptionPanel* PN;
    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBQVHint;
    TQuarvoListView* ObjectsView;
    TQuarvoSpeedButton* Btn_Delete;
    TQuarvoSpeedButton* Btn_Up;
    TQuarvoSpeedButton* Btn_Down;
    TQuarvoSpeedButton* Btn_Work;
    TQuarvoButton* Btn_PrintPreview;
    TQuarvoSpeedButton* spd_ReportToExcel;

    TQuickSettingFrames SubFrames;
    TFRM_QVC_SaveSettings* SaveFrame = nullptr;
    bool DisabledListWork = false;
    int LastSingleSelectedIndex = -1;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildList();
};

class TQFRM_QVErrorLayout : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QVErrorLayout, TQ3PropertyFrame)
public:
    explicit TQFRM_QVErrorLayout(QWidget* AOwner);
    void SetupEdits() override;

    TQuarvoLabel* LBHint;
    TQuarvoLabel* LBPro;
    TQuarvoMemo* ProMemo;
};

// The registered layout lists and folders of the tree; entries from the INI file cannot be removed. The display
// options go to the registry at once. Nothing here posts a change code.
class TQFRM_QVLayoutsConfig : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QVLayoutsConfig, TQ3PropertyFrame)
public:
    explicit TQFRM_QVLayoutsConfig(QWidget* AOwner);
    void SetupEdits() override;
    void UpdateButtons();
    void AddListClick();
    void AddFolderClick();
    // AFolders: the folder list, else the layout lists.
    void RemoveClick(bool AFolders);
    void RefreshClick(bool AFolders);
    TQClass_QVLayouts* Tree() const;

    TQuarvoLabel* LB1;
    TQuarvoListView* QLLLV;
    TQuarvoSpeedButton* Btn_Add1;
    TQuarvoSpeedButton* Btn_Delete1;
    TQuarvoSpeedButton* Btn_Refresh1;
    TQuarvoLabel* LB2;
    TQuarvoListView* FOLLV;
    TQuarvoSpeedButton* Btn_Add2;
    TQuarvoSpeedButton* Btn_Delete2;
    TQuarvoSpeedButton* Btn_Refresh2;
    TQuarvoGroupBox* GBVisOptions;
    TQuarvoCheckBox* CBDisplayGroups;
    TQuarvoCheckBox* CBDisplayEmpty;

private:
    void BuildLists();
    void RefreshTree();
};

class TQFRM_QVLayoutsFavoured : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QVLayoutsFavoured, TQ3PropertyFrame)
public:
    explicit TQFRM_QVLayoutsFavoured(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_QVLayouts* Tree() const;

    TQuarvoButton* BTShowAv;
    TQuarvoGroupBox* GBAutoFull;
    TQuarvoRadioButton* RBNo;
    TQuarvoRadioButton* RBYes;
    TQuarvoRadioButton* RBStart;
    TQuarvoRadioButton* RBPortal;
};

class TQFRM_HintSelectLayout : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_HintSelectLayout, TQ3PropertyFrame)
public:
    explicit TQFRM_HintSelectLayout(QWidget* AOwner);
    TQuarvoLabel* LBHint;
};

class TQFRM_QVLayoutFolder : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_QVLayoutFolder, TQ3PropertyFrame)
public:
    explicit TQFRM_QVLayoutFolder(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_QVLayoutFolder* Folder() const;

    TQuarvoCaptionPanel* P1;
    TQuarvoCaptionPanel* P2;
    TQuarvoCaptionPanel* P3;
    TQuarvoCaptionPanel* P4;
    TQuarvoPanel* pan_PrintNew;
    TQuarvoLabel* lbl_PrintPreview;
    TQuarvoSpeedButton* spd_PrintPreview;
    TQuarvoPanel* PNOptions;
    TQuarvoCheckBox* CBCalc;
};

void RegisterQuickViewLayoutPages();

} // namespace quarvo
