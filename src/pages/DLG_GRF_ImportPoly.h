// The polyline import: reads a file of polylines in world coordinates (with the fills and outlines of a sign table
// beside it), places them on the page through the page's projection or as centimetres on the paper, shows them over
// the page and adds them to the document. Several files can be read and added in one run.
#pragma once

#include "base/Q3_TC.h"
#include "shell/Q3BForm.h"

#include <memory>

class QLabel;
class QPushButton;

namespace quarvo {

class TQClass_Graphic;
class TQClass_GraphicObjects;
class TQL_GraphicPaintBox;
class TQuarvoNumericEdit;

class TDLG_GRF_ImportPoly : public TQuarvoDlgForm {
    Q_OBJECT
public:
    // Caption 1443.
    explicit TDLG_GRF_ImportPoly(QWidget* AOwner = nullptr);
    ~TDLG_GRF_ImportPoly() override;

    void SetQuarvoGrafik(TQClass_Graphic* AGraphic);
    TQClass_Graphic* QuarvoGrafik() const { return FQuarvoGrafik; }
    TQClass_GraphicObjects* NewPolys() const { return FNewPolys.get(); }

    // Asks for a file and reads it; the polylines read before are dropped.
    void BTLoadFileClick();
    // Reads AFileName (the step after the file dialog): a cancelled read or an error drops what was read, and the
    // error goes on to the caller.
    void LoadFile(const QString& AFileName);
    // The page positions of every pending point from its world coordinates; 1445 when one cannot be placed.
    void PrjChange();
    void BTNewCalcClick();
    // The projection dialog on a copy of the document's page; on OK the document takes it over and the polylines
    // are placed anew.
    void BTPrjSysClick();
    // The pending polylines go into the document.
    void BTNimmPlClick();
    // Closes, after question 1448 while polylines are pending.
    void BTEndClick();
    void REDelChange();
    void ShowPolyRes();
    void CallHelp();
    // Sample figures of a read file for the help picture; nothing is read or pending.
    void SetHelpCtrlClassMode() override;
    // Esc and the window's close button: as BTEnd.
    void reject() override;

    QString FName;
    TQL_ELM_UngResult UngResult;
    double DelUnit = 1.0;
    bool WasImported = false;

    QPushButton* BTLoadFile = nullptr;
    QLabel* LBDatei = nullptr;
    QLabel* LBFName = nullptr;
    QLabel* LBPoly = nullptr;
    QLabel* LBPolyC = nullptr;
    QLabel* LBPunkte = nullptr;
    QLabel* LBPntC = nullptr;
    QLabel* LBMinX = nullptr;
    QLabel* LBMaxX = nullptr;
    QLabel* LBMinY = nullptr;
    QLabel* LBMaxY = nullptr;
    QLabel* LBEinh = nullptr;
    TQuarvoNumericEdit* REDel = nullptr;
    QPushButton* BTNewCalc = nullptr;
    QPushButton* BTPrjSys = nullptr;
    QPushButton* BTNimmPl = nullptr;
    TQL_GraphicPaintBox* ST1Mon = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* BTEnd = nullptr;

private:
    bool HasPolys() const;
    void DropPolys();

    TQClass_Graphic* FQuarvoGrafik = nullptr;
    std::unique_ptr<TQClass_GraphicObjects> FNewPolys;
};

// The dialog centred over AParent's window on the document; true when it added polylines.
bool ExecuteImportPolylinesDialog(QWidget* AParent, TQClass_Graphic& AGraphic);

} // namespace quarvo
