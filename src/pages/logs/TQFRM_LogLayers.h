// The pages of a graphic log's layer column: the column itself with its layer-description standard and width
// (TQClass_LogLayers), the main layers (TQClass_MainLayers), how a layer's fill sign is made up from its components
// (TQClass_LayerSign) and from which code levels colour and fill come (TQClass_LayerSignLevel).
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_GraphicElementar;
class TQClass_LayerSign;
class TQClass_LayerSignLevel;
class TQClass_LogLayers;
class TQClass_MainLayers;
class TQClass_QuarvoObject;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

// DrawLayers (1, posts 201), LogTRC (2, 203), LogWidthAuto (3) and LogWidth (4, 210). An automatic width is the
// standard's borehole-log width (the shown object's standard for the automatic entry); a change of standard or width
// mode that changes it posts 210.
class TQFRM_LogLayers : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LogLayers, TQ3PropertyFrame)
public:
    explicit TQFRM_LogLayers(QWidget* AOwner);
    // The common connection, then CurrentObject: the first object of the enclosing object frame.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_LogLayers* Layers() const;

    // The automatic entry, then "name [identifier]" of each installed standard, sorted.
    void FillStandards();
    // The entry of the identifier; the first entry for 0 or an identifier no entry carries.
    void SelectStandard(int AIdentifier);
    // The identifier of the selected entry; 0 for the automatic entry.
    int SelectedStandard() const;
    // "current:  entry" of the shown object's standard while the automatic entry is stored; else empty.
    void SetCurrentLabel();
    // The width of the standard while the width is automatic (stored and shown); the width field enabled otherwise.
    void AutoWidth();

    TQClass_QuarvoObject* CurrentObject = nullptr;

    TQuarvoCheckBox* CBDrawLayers;
    TQuarvoLabel* LBNorm;
    TQuarvoCBDropDownList* CBL_TRC;
    TQuarvoLabel* LBSelNorm;
    TQuarvoLabel* LBWidth;
    TQuarvoRadioButton* RBAutoWidth;
    TQuarvoRadioButton* RBUserWidth;
    TQuarvoSpinEdit* EdWidth;
    TQuarvoLabel* LBmm;

private:
    void StandardChange();
    void WidthModeClick();
    // AutoWidth, with 210 when it changed the width of an automatic mode.
    void AutoWidthPosted();
};

// DrawMainLayers (1), DrawColors (2), Transparent (3), each 201; SignPenWidth (4): the shown thickness less one, 293.
class TQFRM_LogMainLayers : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LogMainLayers, TQ3PropertyFrame)
public:
    explicit TQFRM_LogMainLayers(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_MainLayers* MainLayers() const;

    TQuarvoCheckBox* CBDrawMainLayers;
    TQuarvoCheckBox* CBDrawColors;
    TQuarvoCheckBox* CBTransparent;
    TQuarvoLabel* WithLabel;
    TQuarvoSpinEdit* EdWidth;
    TQuarvoLabel* LBDruck;
};

// SignType (1) by six buttons (values 0 to 5), each posting 203; the label under "Automatic" names the sign type of
// the shown object's standard.
class TQFRM_LogSign : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LogSign, TQ3PropertyFrame)
public:
    explicit TQFRM_LogSign(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_LayerSign* Sign() const;
    void SetCurrentLabel();

    TQClass_QuarvoObject* CurrentObject = nullptr;

    TQuarvoRadioButton* RBAuto;
    TQuarvoLabel* LB1;
    TQuarvoRadioButton* RBMerge;
    TQuarvoRadioButton* RBProzent;
    TQuarvoRadioButton* RBProzentMain;
    TQuarvoRadioButton* RBKopf;
    TQuarvoRadioButton* RBEcht;

private:
    void RBClick();
};

// LevelType (1) and the levels MergedLevel (2), BackColorLevel (3), SignLevel (4) as list indexes; every change
// posts 203. Each list's hint names the layer fields of its stored level for the log's data source.
class TQFRM_LogSignLevel : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LogSignLevel, TQ3PropertyFrame)
public:
    explicit TQFRM_LogSignLevel(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_LayerSignLevel* SignLevel() const;
    // The lists of the chosen level type enabled, and the hints renewed.
    void SetStatus();

    TQClass_GraphicElementar* GraphicElementar = nullptr;
    // The DataSource of the data source of the log above; empty without one.
    QString LogDataSource;

    TQuarvoRadioButton* RBMerge;
    TQuarvoCBDropDownList* CBMergeLevel;
    TQuarvoRadioButton* RBDiff;
    TQuarvoLabel* LBBackColor;
    TQuarvoCBDropDownList* CBBackColor;
    TQuarvoLabel* LBSign;
    TQuarvoCBDropDownList* CBSign;
};

} // namespace quarvo
