// The option dialogs of the graphics window: the snap distance (TDLG_GRF_ObjectSnap), the preferences of the
// graphic editor (TDLG_GRF_Umgebung) and the joining options of the section tool (TDLG_GRF_SectionToolConfig). The
// options are the editor's globals (primitives/TQL_EditorOptions.h); the preferences are written to the registry on
// OK, the section tool's on OK, and its edge choice changes in memory at once.
#pragma once

#include "shell/Q3BForm.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quarvo {

class TQuarvoGDIComboBox;
class TQuarvoImage;
class TQuarvoPageControl;
class TQuarvoSpinEdit;
class TQuarvoTabSheet;

class TDLG_GRF_ObjectSnap : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDLG_GRF_ObjectSnap(QWidget* AOwner = nullptr);
    void CallHelp() override;
    void SetHelpCtrlClassMode() override;

    QLabel* LBAbstand = nullptr;
    TQuarvoSpinEdit* REAbstand = nullptr;
    QLabel* LBmm = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

// The distance in tenths of a millimetre shown in whole millimetres; on OK the edit's millimetres x 10. True on OK.
bool ExecuteObjectSnapDialog(int& ASnapDistance, const QPoint& APosition);

class TDLG_GRF_Umgebung : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDLG_GRF_Umgebung(QWidget* AOwner = nullptr);
    // Every control from the options; the current use of the undo steps from DlgBSCount and DlgBSMemory.
    void InitControls();
    void P1_SpeedPalClick();
    // Writes the chosen table to "ChangeQUARDEF" and has the main window switch the default signs, at once.
    void BTChangeClick();
    void ButtonOKClick();
    void CallHelp() override;
    // Help modes 2 and 3 turn to the undo and the print page.
    void SetHelpCtrlClassMode(int AMode);
    void SetHelpCtrlClassMode() override { SetHelpCtrlClassMode(1); }

    int DlgBSCount = 0;
    qint64 DlgBSMemory = 0;

    TQuarvoPageControl* PageC = nullptr;
    TQuarvoTabSheet* P1 = nullptr;
    TQuarvoTabSheet* P2 = nullptr;
    TQuarvoTabSheet* P3 = nullptr;
    TQuarvoTabSheet* P4 = nullptr;
    TQuarvoSpinEdit* P1_EdSelWide = nullptr;
    TQuarvoGDIComboBox* DefCol = nullptr;
    TQuarvoGDIComboBox* FixCol = nullptr;
    TQuarvoGDIComboBox* PPCol = nullptr;
    QCheckBox* PPDraw = nullptr;
    TQuarvoGDIComboBox* AnchorCol = nullptr;
    QCheckBox* AnchorDraw = nullptr;
    TQuarvoGDIComboBox* SecCol = nullptr;
    QCheckBox* CBShowFrameIcons = nullptr;
    QCheckBox* CBShowAlignLines = nullptr;
    QRadioButton* RBLeft = nullptr;
    QRadioButton* RBRight = nullptr;
    QPushButton* P1_SpeedPal = nullptr;
    QLabel* P1_LBPal = nullptr;
    TQuarvoSpinEdit* P2_REMaxStep = nullptr;
    TQuarvoSpinEdit* P2_REMaxMem = nullptr;
    QLabel* P2_ActMem = nullptr;
    QCheckBox* P1_SignScale = nullptr;
    QComboBox* CBDefS = nullptr;
    QComboBox* CBChangeQUARDEF = nullptr;
    QPushButton* BTChange = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

// The preferences with the undo steps held (ABackStepCount, as the pages count them: one more than the steps) and
// their memory in bytes; true on OK.
bool ExecuteEnvironmentDialog(QWidget* AParent, int ABackStepCount, qint64 ABackStepMemory);

class TDLG_GRF_SectionToolConfig : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDLG_GRF_SectionToolConfig(QWidget* AOwner = nullptr);
    // The edge button of the stored choice (any value outside 1 to 3 the perimeter) and the check boxes.
    void InitControls();
    // The edge of the checked button into memory at once, and its picture alone shown.
    void RBConturClick();
    void ButtonOKClick();
    void CallHelp() override;

    QLabel* LB1 = nullptr;
    QRadioButton* RBInner = nullptr;
    QRadioButton* RBCenter = nullptr;
    QRadioButton* RBOuter = nullptr;
    QRadioButton* RBContur = nullptr;
    std::array<TQuarvoImage*, 4> Im{};
    QCheckBox* CBAutoConnect2 = nullptr;
    QCheckBox* CBAutoFillSign = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

bool ExecuteSectionToolConfigDialog(const QPoint& APosition);

} // namespace quarvo
