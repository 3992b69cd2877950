// The layer-boundary import: reads a file of 3-D points (a terrain or layer-boundary surface), cuts them with the
// document's master section and adds the result to the section graphic as one polyline or as one symbol per point.
#pragma once

#include "base/Q3_TC.h"
#include "shell/Q3BForm.h"

#include <memory>

class QLabel;
class QPainter;
class QPushButton;

namespace quarvo {

class TQClass_Graphic;
class TQClass_GraphicElementar;
class TQClass_WorldPoints3D;
class TQL_GraphicPaintBox;

class TDLG_GRF_ImportGOK : public TQuarvoDlgForm {
    Q_OBJECT
public:
    // Caption 1496.
    explicit TDLG_GRF_ImportGOK(QWidget* AOwner = nullptr);
    ~TDLG_GRF_ImportGOK() override;

    void SetQuarvoGrafik(TQClass_Graphic* AGraphic);
    TQClass_Graphic* QuarvoGrafik() const { return FQuarvoGrafik; }
    // The boundary cut from the points read, not yet in the document.
    TQClass_GraphicElementar* NewPoly() const { return FNewPoly.get(); }

    // Asks for a file and reads it; the points and boundary read before are dropped.
    void BTLoadFileClick();
    // Reads AFileName (the step after the file dialog) and cuts the points with the master section: a cancelled
    // read or an error drops what was read (the error goes on to the caller); points off the section give 1499.
    void LoadFile(const QString& AFileName);
    // The pending boundary goes into the document, drawn black.
    void BTNimmPlClick();
    // A symbol of 5 mm at each point of the pending boundary goes into the document instead of the boundary.
    void BtNummPtClick();
    // Closes, after question 1498 while a boundary is pending.
    void BTEndClick();
    void ShowPolyRes();
    void CallHelp();
    // Sample figures of a read file for the help picture; nothing is read or pending.
    void SetHelpCtrlClassMode() override;
    // Esc and the window's close button: as BTEnd.
    void reject() override;

    QString FName;
    TQL_ELM_UngResult UngResult;
    bool WasImported = false;

    QPushButton* BTLoadFile = nullptr;
    QLabel* LBDatei = nullptr;
    QLabel* LBFName = nullptr;
    QLabel* LBPunkte = nullptr;
    QLabel* LBPntC = nullptr;
    QLabel* LBMinX = nullptr;
    QLabel* LBMaxX = nullptr;
    QLabel* LBMinY = nullptr;
    QLabel* LBMaxY = nullptr;
    QPushButton* BTNimmPl = nullptr;
    QPushButton* BtNummPt = nullptr;
    // The plan: the master section's line in blue and the points read, in file order, in red.
    QWidget* MonLine = nullptr;
    TQL_GraphicPaintBox* ST1Mon = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* BTEnd = nullptr;

private:
    void DropPoints();
    void MonLinePaint(QPainter& APainter);
    // The document takes what was added: figures, recalculation, WasImported.
    void Imported();

    TQClass_Graphic* FQuarvoGrafik = nullptr;
    std::unique_ptr<TQClass_WorldPoints3D> FWorldPoints3D;
    std::unique_ptr<TQClass_GraphicElementar> FNewPoly;
};

// The dialog centred over AParent's window on the document; true when it added a boundary or symbols.
bool ExecuteImportGOKDialog(QWidget* AParent, TQClass_Graphic& AGraphic);

} // namespace quarvo
