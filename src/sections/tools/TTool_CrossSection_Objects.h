// The cross-section objects tool: the floating window in which the user collects the boreholes of a section
// (dropped from the object-manager tree), sees them on a plan view, selects and removes them, and sets how their
// coordinates are handled: a meridian transformation or an EPSG code, the hemisphere and the factor. The graphics
// window creates it, binds it through CurrentSection and shows it while the section's objects node is selected.
//
// Without a bound section every handler does nothing; while the controls are filled from the data (FInSetup) their
// change handlers do nothing either.
#pragma once

#include "sections/tools/TTool_MapObjects.h"

namespace quarvo {

class TQClass_Section;
class TQuarvoButtonEdit;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoSpinEdit;
enum class TCoordinateHandlingMode : quint8;
enum class TSectionMapToolType : quint8;

class TTool_CrossSection_Objects : public TTool_MapObjects {
    Q_OBJECT
public:
    explicit TTool_CrossSection_Objects(QWidget* AOwner = nullptr);

    void SetControlText() override;
    int GetHelpID() override { return 7396; }
    // The help display's example: factor 1.
    void SetHelpCtrlClassMode() override;

    TQClass_Section* CurrentSection() const { return FCurrentSection; }
    // Binds the section (none unbinds): the window rectangle and factor from its data, the coordinate controls, its
    // calculated coordinates and plan range, its scroll positions, the list, plan, values and remove button.
    void SetCurrentSection(TQClass_Section* Value);
    TSectionMapToolType ActPntType() const;

    // The transformation box, hemisphere and EPSG controls from the section's parameters.
    void RefreshCoordinateControls();
    // The mode whose text is the box's text (none when no text is); a new mode recalculates the coordinates.
    void CoordHandlingChange();
    // The EPSG picker, forced; OK stores the code and recalculates.
    void EPSGButtonClick();
    void SouthernHemisphereClick();
    void FactorChange();

    TQuarvoSpeedButton* spd_Line;
    TQuarvoLabel* LBH;
    TQuarvoLabel* ST1LBH;
    TQuarvoLabel* LBET;
    TQuarvoLabel* ST1LBET;
    TQuarvoCheckBox* ST1_CBSued;
    TQuarvoGroupBox* Group_CoordinateHandling;
    TQuarvoCBDropDownList* Cbx_CoordHandlingMethod;
    TQuarvoLabel* LB_SectionCoordinateSystem;
    TQuarvoButtonEdit* BtnEdit_EPSG;
    TQuarvoLabel* LB_Faktor;
    TQuarvoSpinEdit* ST4REFaktor;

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
    WPARAM ToolMessageCode() const override { return 36; }
    int HelpClass() const override { return 7396; }
    quint16 ProgressCaption() const override { return 1319; }
    bool OfferResult(TQClass_QQQuery& AQuery, const TQClass_QQResultObject& AResult) override;
    void ObjectsAdded(bool AHadObjects) override;
    void RemoveSelectedObjects() override;
    void RefreshValues() override;
    void FormHide() override;

private:
    // The coordinates again from the mode and the code, the range, the plan and the values.
    void Recalculate();
    TQClass_Section* FCurrentSection = nullptr;
};

} // namespace quarvo
