// The options of exporting a graphic as a file: the output type, and for raster pictures the colour depth, the
// resolution (coupled to DPI through the length it refers to) and the JPEG quality; for DXF the structure, the solid
// fills and the drawing unit. The raster options travel in the caller's record; the DXF options are the editor's
// globals, written to the registry at the moment they change (also when the dialog is then cancelled).
#pragma once

#include "shell/Q3BForm.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

namespace quarvo {

class TQuarvoSpinEdit;

enum class TExportFileType : quint8 { eft_WMF, eft_EMF, eft_DXF, eft_BMP, eft_JPG, eft_PNG, eft_PDF };

struct TQL_ExportParams {
    TExportFileType FileType = TExportFileType::eft_DXF;
    // the length in tenths of a millimetre that a resolution in pixels refers to (254 make one inch)
    qint32 CurMaxSize = 0;
    // a preset resolution in pixels; -1 when it follows from DPI
    qint32 PortalResolution = -1;
    qint32 DPI = 0;
    // the chosen resolution in pixels, set on OK
    qint32 MaxRes = 0;
    // the colour depth: 0 = 1 bit, 1 = 4, 2 = 8, 3 = 16, 4 = 24, 5 = 32 bits
    quint8 ColRes = 0;
    // JPEG quality 0 to 100
    qint32 JPGCom = 0;
};

class TDLG_GRF_ExportBild : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDLG_GRF_ExportBild(QWidget* AOwner = nullptr);
    // Fills the controls from WorkEP and the DXF options; a type that is not offered becomes DXF.
    void Activate();
    void UpdateOptionPanels();
    void CbxFileTypesChange();
    void EDResChange();
    void EDDPIChange();
    void ButtonOKClick();
    void CallHelp() override;
    // Sample values for the help picture: a PNG export of 2540 tenths of a millimetre at 300 DPI.
    void SetHelpCtrlClassMode() override;

    TQL_ExportParams WorkEP;

    QLabel* LB_ExportFormat = nullptr;
    QComboBox* CbxFileTypes = nullptr;
    QWidget* PanelBitmapOptions = nullptr;
    QGroupBox* RGColor = nullptr;
    QRadioButton* RGColorItems[6] = {};
    QGroupBox* GBOptions = nullptr;
    TQuarvoSpinEdit* EDDPI = nullptr;
    QLabel* LRes = nullptr;
    TQuarvoSpinEdit* EDRes = nullptr;
    QLabel* LCom = nullptr;
    QSlider* TQu = nullptr;
    QLabel* Lc = nullptr;
    QLabel* Ln = nullptr;
    QLabel* Lh = nullptr;
    QWidget* PanelDXFOptions = nullptr;
    QRadioButton* RBDXFBlocks = nullptr;
    QRadioButton* RBDXFLiniear = nullptr;
    QCheckBox* CBDXFRemSolid = nullptr;
    QRadioButton* RBcmm = nullptr;
    QRadioButton* RBmm = nullptr;
    QRadioButton* RBcm = nullptr;
    QWidget* PanelNoOptions = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonOK = nullptr;

private:
    void OnChooseDXFStruc();
    void CBDXFRemSolidClick();
    void OnChooseDXFScale();
    int SelectedColor() const;
    bool FInSetup = true;
};

// The dialog on the record; true on OK, when FileType, MaxRes, ColRes and JPGCom hold the choice.
bool ExecuteExportOptionsDialog(TQL_ExportParams& AParams);

} // namespace quarvo
