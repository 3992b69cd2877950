// The site-plan objects tool: the floating window in which the user collects the objects of a site plan (dropped
// from the object-manager tree), sees them on a plan view, selects and removes them, and sets the meridian
// transformation, the hemisphere, the coordinate factor and the map limits. The graphics window creates it, binds it
// through CurrentSitePlan and shows it while the site plan's objects node is selected.
//
// Without a bound site plan every handler does nothing; while the controls are filled from the data (FInSetup)
// their change handlers do nothing either.
#pragma once

#include "sections/tools/TTool_MapObjects.h"

class QButtonGroup;

namespace quarvo {

class TQClass_SitePlan;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
enum class TSitePlanMapToolType : quint8;

class TTool_SitePlan_Objects : public TTool_MapObjects {
    Q_OBJECT
public:
    // The meridians of the five items of the meridian group.
    static constexpr int MeridianItems[] = {0, 6, 9, 12, 15};

    explicit TTool_SitePlan_Objects(QWidget* AOwner = nullptr);

    void SetControlText() override;
    int GetHelpID() override { return 7434; }
    // The help display's example: meridian "none", factor 1, rounding on with step 100, limits 0 to 1000.
    void SetHelpCtrlClassMode() override;

    TQClass_SitePlan* CurrentSitePlan() const { return FCurrentSitePlan; }
    // Binds the site plan (none unbinds): the window rectangle, factor, meridian, hemisphere and map limits from its
    // data, its scroll positions, the list, plan, values and remove button.
    void SetCurrentSitePlan(TQClass_SitePlan* Value);
    TSitePlanMapToolType ActPntType() const;

    // The map-limit controls from the site plan's parameters.
    void RefreshFrameControls();
    // The sender's value into its parameter; a minimum at or above its maximum raises the maximum to the minimum
    // plus 1; then the frame changes.
    void OnFrameCoordsChanged(QObject* ASender);
    // The meridian of the item (0 to 4).
    void MeridianClick(int AItem);
    void SouthernHemisphereClick();
    void SetMaxClick();
    void AutoFrameClick();

    TQuarvoGroupBox* ST1RGMeridian;
    QButtonGroup* MeridianButtons;
    TQuarvoCheckBox* ST1_CBSued;
    TQuarvoGroupBox* GBFactor;
    TQuarvoSpinEdit* EDCFact;
    TQuarvoGroupBox* GBCoords;
    TQuarvoRadioButton* RBAuto;
    TQuarvoRadioButton* RBUser;
    TQuarvoLabel* LBX1;
    TQuarvoSpinEdit* REX1;
    TQuarvoLabel* LBY1;
    TQuarvoSpinEdit* REY1;
    TQuarvoLabel* LBX2;
    TQuarvoSpinEdit* REX2;
    TQuarvoLabel* LBY2;
    TQuarvoSpinEdit* REY2;
    TQuarvoButton* btn_SetMax;
    TQuarvoCheckBox* CBR;
    TQuarvoSpinEdit* EDR;

protected:
    TQ_Quarvo* BoundObject() const override;
    int ObjectCount() const override;
    TQ_Quarvo* MapObject(int AIndex) const override;
    QString ObjectCaption(int AIndex) const override;
    QPoint ObjectMapPosition(int AIndex) const override;
    int ObjectAt(const QPoint& AMapPoint) const override;
    void PaintMap(QPainter& APainter, const QSize& ABox, int VX, int VY) override;
    void MapZoom(int AMode, const QPoint& AMapPoint) override;
    void ResetMapScale() override;
    WPARAM ToolMessageCode() const override { return 38; }
    int HelpClass() const override { return 7434; }
    quint16 ProgressCaption() const override { return 2397; }
    bool OfferResult(TQClass_QQQuery& AQuery, const TQClass_QQResultObject& AResult) override;
    void ObjectsAdded(bool AHadObjects) override;
    void RemoveSelectedObjects() override;
    void RefreshValues() override;
    void FormHide() override;

private:
    TQClass_SitePlan* FCurrentSitePlan = nullptr;
};

} // namespace quarvo
