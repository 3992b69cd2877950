// The pages of a picture: TQFRM_PictureDataSource (the stored picture: loaded from a file, removed, saved, or one
// of the layout list's pictures), TQFRM_VarPicture (where a variable picture comes from, its data source, macro and
// standard), TQFRM_PictureDrawOptions (transparency of raster pictures, proportions, fitting)
// and TQFRM_PictureBarCodeOptions (kind, text, rotation and colour of a bar code).
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QComboBox;
class QRadioButton;

namespace quarvo {

class TQClass_PictureBarCodeOptions;
class TQClass_PictureDataSource;
class TQClass_PictureDrawOptions;
class TQuarvoButton;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoGDIComboBox;
class TQuarvoGroupBox;
class TQuarvoBevel;
class TQuarvoButtonEdit;
class TQuarvoImage;
class TQuarvoLabel;

// The open filter of pictures: "Image (*.emf;*.qgf;*.jpeg;...)" and the patterns, matched without regard to case.
QString PictureOpenFilter();

class TQFRM_PictureDataSource : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PictureDataSource, TQ3PropertyFrame)
public:
    explicit TQFRM_PictureDataSource(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_PictureDataSource* DataSource() const;

    QRadioButton* RBFile;
    TQuarvoButton* BtLoad;
    TQuarvoButton* BtDelete;
    TQuarvoButton* BTSave;
    TQuarvoBevel* Bevel1;
    QRadioButton* RBLayoutList;
    TQuarvoLabel* LBLL;
    QComboBox* CBLLImages;

private:
    void RefreshEnabled();
    void BtLoadClick();
    void BTSaveClick();
    void OnSourceClick();
};

class TQFRM_VarPicture : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VarPicture, TQ3PropertyFrame)
public:
    explicit TQFRM_VarPicture(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_PictureDataSource* DataSource() const;

    QRadioButton* RBFile;
    QRadioButton* RBLayoutList;
    QRadioButton* RBADC;
    TQuarvoButton* BTADC;
    TQuarvoCheckBox* CBPrintIcon;
    QRadioButton* RBClass;
    QRadioButton* RBBarCode;
    TQuarvoBevel* Bevel1;
    TQuarvoLabel* LBDS;
    TQuarvoImage* Leg1;
    TQuarvoButtonEdit* EDQuery;
    TQuarvoLabel* LBMacro;
    TQuarvoButtonEdit* EDMacro;
    TQuarvoLabel* LBNorm;
    TQuarvoCBDropDownList* CBL_TRC;
    TQuarvoCheckBox* CBRepeat;

private:
    void RefreshEnabled();
    void OnSourceClick();
    void EditMacro();
    // The owning element's nodes rebuilt, so that the nodes that depend on the source follow, and this node selected.
    void RebuildTree();
};

// The rotation button of a stored angle in tenths of a degree: 0 "0", 1 "+90", 2 "-90", 3 "180".
int BarCodeRotationButton(qint16 AAngle);
// The stored angle of a rotation button.
qint16 BarCodeRotationAngle(int AButton);

class TQFRM_PictureDrawOptions : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PictureDrawOptions, TQ3PropertyFrame)
public:
    explicit TQFRM_PictureDrawOptions(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_PictureDrawOptions* Options() const;

    TQuarvoGroupBox* GBRastOpt;
    QRadioButton* RBOpaque;
    QRadioButton* RBTransp;
    QRadioButton* RBTC;
    TQuarvoGDIComboBox* ColorBox;
    TQuarvoCheckBox* CBKeep;
    TQuarvoButton* BTPage;
    TQuarvoButton* BTPortal;

private:
    void RefreshEnabled();
};

class TQFRM_PictureBarCodeOptions : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PictureBarCodeOptions, TQ3PropertyFrame)
public:
    explicit TQFRM_PictureBarCodeOptions(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_PictureBarCodeOptions* Options() const;

    TQuarvoLabel* LBType;
    TQuarvoCBDropDownList* DRType;
    TQuarvoCheckBox* CBShowText;
    TQuarvoGroupBox* GBRot;
    QRadioButton* RB0;
    QRadioButton* RBPlus90;
    QRadioButton* RBMinus90;
    QRadioButton* RB180;
    TQuarvoLabel* LBColor;
    TQuarvoGDIComboBox* ColorBox;
};

void RegisterPicturePages();

} // namespace quarvo
