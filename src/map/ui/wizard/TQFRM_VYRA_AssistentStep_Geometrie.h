// The page of the new-object wizard's third step (class 1551): the geometry is drawn in the map window with the
// step's editor; the page offers delete, modify and draw, the geometry-type menu of the types the object type's
// geometry table allows (tags 2007 point, 2008 line, 2009 polygon, 2010 multipoint), the display settings and
// snapping to an active vector layer of the map. Changes report 316.
//
// The snapping list shows the layers' captions; the step's SnapLayer and the editor's snapping name the chosen layer
// by its GUID, the name the map viewer knows it by. A SnapLayer that holds a caption (as stored before) selects the
// layer of that caption.
//
// Changing the geometry type asks first (10800) and clears the drawn geometry on Yes; No keeps the geometry, the
// checked item and the stored type, which always names the checked item's type.
#pragma once

#include "base/Q3_TC.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <QList>
#include <QPixmap>

class QAction;
class QTimer;

namespace quarvo {

class TQClass_VYRA_AssistentStep_Geometrie;
class TQuarvoCBDropDownList;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoPopupMenu;
class TQuarvoToolButton;
class TQuarvoToolbar;

// The animation of the page: 17 pictures of 200 x 150 pixels, one each 500 ms, over and over.
class TQuarvoAnimate : public QWidget {
public:
    static constexpr int FrameCount = 17;
    static constexpr int FrameInterval = 500;
    explicit TQuarvoAnimate(QWidget* AParent);
    int CurrentFrame() const { return FCurrentFrame; }
    bool Playing() const;

protected:
    void paintEvent(QPaintEvent* AEvent) override;

private:
    QList<QPixmap> FFrames;
    QTimer* FTimer;
    int FCurrentFrame = 0;
};

class TQFRM_VYRA_AssistentStep_Geometrie : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_AssistentStep_Geometrie, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_AssistentStep_Geometrie(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_VYRA_AssistentStep_Geometrie* Step() const;

    void BtnDeleteClick();
    void BtnModifyClick();
    void BtnDrawClick();
    void BtnShapePropertiesClick();
    void BtnSnappingClick();
    void GeometryTypeItemClick(::QAction* AItem);
    void Cbx_SnapLayerChange();
    void GridPanel1Click() {}

    TQuarvoPanel* ControlBar;
    TQuarvoToolbar* FToolBarForButtons;
    TQuarvoToolbar* FToolBarForShapeProp;
    TQuarvoToolButton* FBtnDelete = nullptr;
    TQuarvoToolButton* FBtnModify = nullptr;
    TQuarvoToolButton* FbtnZeichnen = nullptr;
    TQuarvoToolButton* FGeoTypeButton = nullptr;
    TQuarvoToolButton* FBtnShapeProperties = nullptr;
    TQuarvoToolButton* FSnappingButton = nullptr;
    TQuarvoPanel* Panel_Main;
    TQuarvoAnimate* Animated1;
    TQuarvoLabel* LB_HelpText;
    TQuarvoGroupBox* Group_Snap;
    TQuarvoLabel* LB_SnapLayer;
    TQuarvoCBDropDownList* Cbx_SnapLayer;
    TQuarvoPopupMenu* FPopup;

private:
    void ShowGeometryTypeImage(TGeometryMode AMode);
    // The item of the stored type checked, every other one unchecked.
    void CheckStoredTypeItem();
};

} // namespace quarvo
