// The floating tool window in which the user draws and edits the line of a cross-section: a plan view of the
// section's objects in which clicks add nodal points (on an object: the object lies on the line) or project objects
// onto the line, and a table of the nodal points whose coordinates can be typed. Every change is reported to the
// section, which recalculates its drawing.
//
// The graphics window creates the tool, binds it to a section through SetCurrentSection when the section's points
// node is selected and hides it otherwise; hiding unbinds it and keeps its view (scroll positions, zoom factor,
// window rectangle) in the section's run-time fields. Every handler does nothing while no section is bound. A
// coordinate text that is no number beeps and leaves the coordinate; errors while painting are only logged; the
// tool-switch buttons do nothing for a section outside a graphic document; cancelled file dialogs change nothing,
// and the section's own errors of reading or writing a line file reach the user through the guarded handlers.
#pragma once

#include "sections/TQClass_Section.h"
#include "shell/Q3BForm.h"

#include <QPoint>

class QLabel;
class QPushButton;
class QScrollBar;
class QTableWidget;

namespace quarvo {

class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoSpeedButton;

class TTool_CrossSection_Line : public TQuarvoToolDlg {
    Q_OBJECT
public:
    static constexpr int HelpClass = 7398;

    explicit TTool_CrossSection_Line(QWidget* AOwner = nullptr);
    ~TTool_CrossSection_Line() override;

    void CreateHintsAndTags() override;
    void SetControlText() override;
    int GetHelpID() override { return HelpClass; }

    TQClass_Section* CurrentSection() const { return FCurrentSection; }
    // Binds the window to a section (none unbinds it): the stored window rectangle when it has a size, the
    // section's plan range (CalcMap), the stored scroll positions, the table and the buttons.
    void SetCurrentSection(TQClass_Section* Value);
    // Stores the scroll positions and the window rectangle into the bound section, then unbinds it.
    void FormHide();
    // Posts "Quarvo-MQG" code 36 with the tool number (1 objects, 2 points, 3 parameters, 4 scenes) to the window
    // of the graphic document that holds the section; nothing without one.
    void ChangeTool(int AToolNumber);
    // The mouse mode and the plan view's cursor; the mode's button goes down.
    void SetPointType(TSectionMapToolType AType);

    // ---- the plan view (client positions of ST2Map) ----
    void MapMouseDown(const QPoint& APos);
    void MapMouseMove(const QPoint& APos);
    void MapMouseUp();
    // Zooms at the screen position when it lies over the plan view (a negative delta zooms in); true then.
    bool MapMouseWheel(const QPoint& AGlobalPos, int AAngleDelta);
    void PaintMap(QPainter& APainter);
    // Zoom factor 1, both scroll bars at 0.
    void ShowAll();
    void ProjectAll();

    // ---- the table (row 1 is the first nodal point) ----
    // The typed text of column 1 (X) or 2 (Y) of a point row.
    void GridCellEdited(int ARow, int ACol, const QString& AText);
    void GridCellHovered(int ARow, int ACol);
    // The row of the table's current cell; 0 without one.
    int GridCurrentRow() const;
    void SetGridCurrentRow(int ARow);
    QString GridCell(int ARow, int ACol) const;
    void RebuildTable();
    void UpdateButtons();

    void RemovePoint();
    void RemoveLine();
    void LoadLine();
    void SaveLine();

    TQuarvoSpeedButton* spd_SpeedZeiger = nullptr;
    TQuarvoSpeedButton* spd_SpeedZoomIn = nullptr;
    TQuarvoSpeedButton* spd_SpeedZoomOut = nullptr;
    TQuarvoSpeedButton* spd_SpeedPan = nullptr;
    TQuarvoSpeedButton* spd_SpeedPage = nullptr;
    TQuarvoSpeedButton* spd_SpeedLine = nullptr;
    TQuarvoSpeedButton* spd_SpeedPrj = nullptr;
    TQuarvoSpeedButton* spd_SpeedPrjAll = nullptr;
    TQuarvoSpeedButton* spd_Objects = nullptr;
    TQuarvoSpeedButton* spd_Scales = nullptr;
    TQuarvoSpeedButton* spd_Scenes = nullptr;
    TQuarvoSpeedButton* spd_Help = nullptr;
    TQuarvoImage* Im1 = nullptr;
    TQuarvoLabel* ST2LBCapt1 = nullptr;
    TQuarvoLabel* ST2LBCapt2 = nullptr;
    TQuarvoLabel* ST2LBKnoten = nullptr;
    QTableWidget* ST2PLGrid = nullptr;
    QPushButton* btn_BTDelPunkt = nullptr;
    QPushButton* btn_BTDelSchnitt = nullptr;
    TQuarvoSpeedButton* spd_BtLoadLine = nullptr;
    TQuarvoLabel* LBL = nullptr;
    TQuarvoSpeedButton* spd_BtSaveLine = nullptr;
    TQuarvoLabel* LBS = nullptr;
    QWidget* ST2Map = nullptr;
    QScrollBar* ST2HorSB = nullptr;
    QScrollBar* ST2VerSB = nullptr;

    TSectionMapToolType ActPntType = TSectionMapToolType::DrawLine;
    bool MustCheckObjects = false;
    TSectionObjectsChangeFlag CheckFlag = TSectionObjectsChangeFlag::socfl_RecalcAllObjects;
    bool MouseLButtonDown = false;
    QPoint MousePosDown;
    QPoint PanStartPosition;
    int LastHintCol = -1;
    int LastHintRow = -1;
    bool FInSetup = false;

protected:
    void hideEvent(QHideEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TMapScrollBar HorizontalBar() const;
    TMapScrollBar VerticalBar() const;
    void SetBars(const TMapScrollBar& AHorizontal, const TMapScrollBar& AVertical);
    // The world point of a map-paper point.
    void MapToWorld(const QPoint& APaper, double& X, double& Y) const;
    void FillRow(int ARow);
    // Unlinks the object of an object point: its elements leave the section, it is unplaced, the point free.
    void UnlinkPointObject(TQClass_SectionPoint& APoint);
    void Pending(TSectionObjectsChangeFlag AFlag);
    // The pending change with SectionObjectsChanged, else SectionDimensionChanged.
    void ReportChange();

    TQClass_Section* FCurrentSection = nullptr;
};

} // namespace quarvo
