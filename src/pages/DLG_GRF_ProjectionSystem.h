// The projection dialog: the reference point of a graphic page on the paper and in the world, the scale and the
// direction of each axis, the switch that activates the projection, the units of positions and sizes, and a preview
// of the world coordinates at the page's corners. Every edit is written into the page at once; the unit lists are
// read back from their grids on Refresh and on OK only.
#pragma once

#include "shell/Q3BForm.h"

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace quarvo {

class TQClass_GraphicPage;
class TQClass_ProjectionUnits;
class TQuarvoNumericEdit;

class TDLG_GRF_ProjectionSystem : public TQuarvoDlgForm {
    Q_OBJECT
public:
    // The data rows of each unit grid.
    static constexpr int UnitRows = 19;
    // The largest drawing-area coordinate in centimetres.
    static constexpr double MaxPaperCm = 120;

    // Caption 1267; WorkPrjSys is a page of the dialog's own until SetWorkPrjSys.
    explicit TDLG_GRF_ProjectionSystem(QWidget* AOwner = nullptr);
    ~TDLG_GRF_ProjectionSystem() override;

    TQClass_GraphicPage* WorkPrjSys() const { return FWorkPrjSys; }
    // The page the edits go to (not owned); none gives back the dialog's own.
    void SetWorkPrjSys(TQClass_GraphicPage* APage);
    // The edits and grids from the page.
    void InitEdits();
    // The unit lists rebuilt from their grids: rows without a usable factor are dropped, names cut to 20 characters,
    // the units sorted by factor, largest first.
    void UpdateUnits();
    // The world coordinates of the page's top-left and bottom-right corners in the units of the chosen list.
    void UpdateLabels();
    void MonBoxPaint(QPainter& APainter);
    void BTAktuClick();
    void ButtonOKClick();
    // The help, also while the help takes a picture of the dialog: the controls from the dialog's own page.
    void CallHelp();
    void SetHelpCtrlClassMode();

    QGroupBox* GBPrjParams = nullptr;
    QLabel* LBVorlage = nullptr;
    QLabel* LBProjektion = nullptr;
    QLabel* LBPrjScale = nullptr;
    TQuarvoNumericEdit* EdPapX = nullptr;
    TQuarvoNumericEdit* EDPapY = nullptr;
    TQuarvoNumericEdit* EDPrjX = nullptr;
    TQuarvoNumericEdit* EDPrjY = nullptr;
    TQuarvoNumericEdit* EdScaleX = nullptr;
    TQuarvoNumericEdit* EdScaleY = nullptr;
    QCheckBox* CBToRight = nullptr;
    QCheckBox* CBToDown = nullptr;
    QCheckBox* CBIsOn = nullptr;
    QGroupBox* GBUnits = nullptr;
    QLabel* LBUPos = nullptr;
    QLabel* LBUSize = nullptr;
    QTableWidget* SGPosUnits = nullptr;
    QTableWidget* SGSizeUnits = nullptr;
    QGroupBox* GB3 = nullptr;
    QRadioButton* RBPos = nullptr;
    QRadioButton* RBSize = nullptr;
    QWidget* MonBox = nullptr;
    QLabel* LBX1 = nullptr;
    QLabel* LBY1 = nullptr;
    QLabel* LBX2 = nullptr;
    QLabel* LBY2 = nullptr;
    QPushButton* BTAktu = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    // A drawing-area value above 120 cm is refused with 1241 and the edit set to 0.
    void PaperChange(TQuarvoNumericEdit* AEdit, bool AIsX);
    void ConnectEdits();
    static void FillGrid(QTableWidget* AGrid, const TQClass_ProjectionUnits* AUnits);
    static void ReadGrid(const QTableWidget* AGrid, TQClass_ProjectionUnits* AUnits);

    std::unique_ptr<TQClass_GraphicPage> FOwnPage;
    TQClass_GraphicPage* FWorkPrjSys = nullptr;
    bool FInInit = false;
};

// The dialog centred over the active window on APage (changed while it runs); true on OK.
bool ExecuteProjectionSystemDialog(QWidget* AParent, TQClass_GraphicPage& APage);

} // namespace quarvo
