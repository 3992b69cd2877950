// The dialog that renews the preview picture stored in a layout: the existing picture beside the new one, both in
// proportional boxes of 240 by 200 pixels. Apply stores the new picture in the layout; Cancel leaves the document's
// picture as it was (also none when it had none).
#pragma once

#include "shell/Q3BForm.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace quarvo {

class TQClass_Graphic;

class TDlg_GRF_MakeThumb : public TQuarvoDlgForm {
    Q_OBJECT
public:
    static constexpr int ImageWidth = 240;
    static constexpr int ImageHeight = 200;
    explicit TDlg_GRF_MakeThumb(QWidget* AOwner = nullptr);

    // The picture shown proportionally and centred in the image label.
    static void ShowImage(QLabel& AImage, const QImage& APicture);

    QGroupBox* GBOld;
    QGroupBox* GBNew;
    QLabel* ImOld;
    QLabel* ImNew;
    QLabel* LBHint;
    QPushButton* BTOk;
    QPushButton* BTCancel;
};

// Renews the document's stored preview picture with the dialog centred on APos; true when the user applied it.
bool ExecuteMakeThumbDlg(TQClass_Graphic& AGraphic, const QPoint& APos);

} // namespace quarvo
