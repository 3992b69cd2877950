// The pages of the graphic document: TQFRM_Graphic (file description, comment and the stored quick-view preview),
// TQFRM_Graphic_PaperSizes (the paper sizes the layout overview offers, with the sizes the system lacks added to the
// user's "PAPERSIZES.SYS"), TQFRM_GraphicExtConfig (portal functions, layout overview, layout snippets, additional
// parameters) and TQFRM_GraphicLayoutOverviewConfig (the condition of the layout overview).
//
// Codes: 295 after a rename, 293 for comments, preview, paper sizes, overview and parameters, 292 for the portal
// switch, 301 for the layout-snippet switch.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <memory>

class QCheckBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace quarvo {

class TQClass_Graphic;
class TQClass_GraphicExtConfig;
class TQClass_GraphicLayoutOverviewConfig;
class TQClass_PageParams;
class TQClass_PaperSize;
class TQClass_PaperSizes;
class TQuarvoEdit;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;

class TQFRM_Graphic : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_Graphic, TQ3PropertyFrame)
public:
    explicit TQFRM_Graphic(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_Graphic* Graphic() const;
    void BTThumbClick();

    TQuarvoLabel* LBName = nullptr;
    TQuarvoEdit* EDName = nullptr;
    TQuarvoLabel* LBComments = nullptr;
    TQuarvoMemo* EDComments = nullptr;
    TQuarvoLabel* LBThumb = nullptr;
    TQuarvoImage* ThumbImage = nullptr;
    TQuarvoLabel* LBHint = nullptr;
    QPushButton* BTThumb = nullptr;
};

class TQFRM_Graphic_PaperSizes : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_Graphic_PaperSizes, TQ3PropertyFrame)
public:
    explicit TQFRM_Graphic_PaperSizes(QWidget* AOwner);
    ~TQFRM_Graphic_PaperSizes() override;
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    TQClass_PaperSizes* EditedList() const;
    // The page parameters above the edited list; none for a list elsewhere.
    TQClass_PageParams* PageParams() const;
    void RebuildPaperSizes();
    void FillPaperSizesList();
    void AddPaperSizeNode(TQClass_PaperSize* ASize);
    void OnNodeCheckChanged(QTreeWidgetItem* ANode);
    void StoreCheckedPaperSizes();
    void btn_WarningClick();

    std::unique_ptr<TQClass_PaperSizes> FPaperSizes;
    TQuarvoLabel* lbl_Help = nullptr;
    QCheckBox* cbx_AllowOrientationChange = nullptr;
    QTreeWidget* PaperSizesList = nullptr;
    TQuarvoPanel* pan_Bottom = nullptr;
    TQuarvoImage* img_Warning = nullptr;
    TQuarvoLabel* lbl_Warning = nullptr;
    QPushButton* btn_Warning = nullptr;
};

class TQFRM_GraphicExtConfig : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_GraphicExtConfig, TQ3PropertyFrame)
public:
    explicit TQFRM_GraphicExtConfig(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_GraphicExtConfig* Config() const;

    QCheckBox* CBPortalFunctions = nullptr;
    QCheckBox* CBLayoutOverviewConfig = nullptr;
    QCheckBox* CBELayouts = nullptr;
    TQuarvoLabel* LBParams = nullptr;
    TQuarvoMemo* EDParams = nullptr;

private:
    void SwitchChanged(int AProperty, QCheckBox* ABox, quint16 ACode);
};

class TQFRM_GraphicLayoutOverviewConfig : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_GraphicLayoutOverviewConfig, TQ3PropertyFrame)
public:
    explicit TQFRM_GraphicLayoutOverviewConfig(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_GraphicLayoutOverviewConfig* Config() const;
    void BTCreateClick();

    TQuarvoLabel* LBCondition = nullptr;
    TQuarvoMemo* EDCondition = nullptr;
    QPushButton* BTCreate = nullptr;
};

void RegisterGraphicDocumentPages();

} // namespace quarvo
