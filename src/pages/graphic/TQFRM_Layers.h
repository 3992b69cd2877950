// The drawing layers of a graphic document: TQFRM_Layers lists the layers of the layer set in a tree list (name with
// visibility box, printer, screen and quick-setting marks, element count) and adds, deletes, renames, activates,
// moves forward or backward and zooms to layers; TGRF_LayerProperties is the small dialog in which a new or an
// existing layer gets its name, output media, pages and quick-setting mark.
//
// Codes: 258 forward, 259 backward, 267 zoom, 270 new layer, 271 deleted layers, the current layer and visibility,
// 272 properties, 273 "Access all layers", 293 a double-clicked mark. Every refusal is a message box after which
// nothing has changed; nothing here raises.
#pragma once

#include "shell/QuarvoValueDialogs.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <QPoint>

#include <vector>

class QModelIndex;

namespace quarvo {

class TQClass_Graphic;
class TQClass_GraphicLayers;
class TQClass_Layer;
class TQClass_Layers;
class TQuarvoCheckBox;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;
class TQuarvoCBDropDownList;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpeedButton;

class TQFRM_Layers : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_Layers, TQ3PropertyFrame)
public:
    // The tree list's columns.
    enum { ColName = 0, ColPrinter = 1, ColScreen = 2, ColQuickSetting = 3, ColObjects = 4 };

    explicit TQFRM_Layers(QWidget* AOwner);
    ~TQFRM_Layers() override;
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQClass_GraphicLayers* GraphicLayers() const;
    TQClass_Layers* Layers() const;
    // The layer of the one selected node; none without exactly one.
    TQClass_Layer* SelectedLayer() const;
    TQuarvoCxTreeListNode* NodeOfLayer(const TQClass_Layer* ALayer) const;
    // Sorted by name; ordinary layers first, then the section-object, site-plan and embedded-layout layers.
    void FillTree();
    void UpdateButtons();
    void ShowAdvancedColumns();

    void SB_AddClick();
    void SB_DeleteClick();
    void SB_ActLayerClick();
    void SB_RenameClick();
    void MoveLayerClick(quint16 ACode);
    void SB_ZoomClick();
    void SB_AdvancedClick();
    void NodeChecked(TQuarvoCxTreeListNode* ANode);
    void TreeDoubleClick(const QModelIndex& AIndex);

    TQClass_Graphic* TheGraphic = nullptr;
    bool FIsAdvanced = false;
    TQuarvoPanel* PNTop = nullptr;
    TQuarvoPanel* PNLegend = nullptr;
    TQuarvoCxTreeList* TreeLayers = nullptr;
    TQuarvoSpeedButton* SB_Add = nullptr;
    TQuarvoSpeedButton* SB_Delete = nullptr;
    TQuarvoSpeedButton* SB_ActLayer = nullptr;
    TQuarvoSpeedButton* SB_Rename = nullptr;
    TQuarvoSpeedButton* SB_Forward = nullptr;
    TQuarvoSpeedButton* SB_Backward = nullptr;
    TQuarvoSpeedButton* SB_Zoom = nullptr;
    TQuarvoSpeedButton* SB_Advanced = nullptr;
    TQuarvoSpeedButton* SB_AdvancedOff = nullptr;
    TQuarvoCheckBox* CBAllLayers = nullptr;

private:
    void SetNodeImage(TQuarvoCxTreeListNode* ANode) const;
    void SetNodeMarks(TQuarvoCxTreeListNode* ANode) const;
    void AddLayerNode(TQClass_Layer* ALayer);
    void SelectLayerNode(const TQClass_Layer* ALayer);
    void RefreshElementNodes() const;
    // Makes the layer current when it may be (with the refusal 1093 for an invisible one).
    void MakeCurrent(TQClass_Layer* ALayer);
    bool IsSpecial(const TQClass_Layer* ALayer) const;
};

class TGRF_LayerProperties : public TQuarvoValueDlgForm {
    Q_OBJECT
public:
    explicit TGRF_LayerProperties(QWidget* AOwner = nullptr);

    // Shows the layer; OldName := its name.
    void LoadLayer();

    TQuarvoLabel* L1;
    TQuarvoEdit* EdName;
    TQuarvoLabel* L2;
    TQuarvoCheckBox* CBScreen;
    TQuarvoCheckBox* CBPrinter;
    TQuarvoCBDropDownList* CBPages;
    TQuarvoCheckBox* CBQuickSetting;

    TQClass_Layers* Layers = nullptr;
    TQClass_Layer* CurrentLayer = nullptr;
    QString OldName;

protected:
    // An empty name (1643) or the name of another layer in any letter case (1090) keeps the dialog open; else the
    // layer takes the input.
    bool CheckOK() override;
};

// The dialog for the layer at APoint (its top-left corner); true on OK, the layer then written.
bool ExecuteLayerPropertiesDialog(TQClass_Layers* ALayers, TQClass_Layer* ALayer, const QPoint& APoint);

void RegisterLayerPages();

} // namespace quarvo
