// The pictures of a layout list (add from a file, delete, reorder), one picture with its name and a preview, and one
// reference of a layout-reference list (its layout file, loaded again on every change).
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_LayoutListPicture;
class TQClass_LayoutListPictures;
class TQuarvoButtonEdit;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoListView;
class TQuarvoSpeedButton;

// A picture file that fails to load leaves the list as it was.
class TQFRM_LayoutListPictures : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LayoutListPictures, TQ3PropertyFrame)
public:
    explicit TQFRM_LayoutListPictures(QWidget* AOwner);
    void SetupEdits() override;
    void UpdateButtons();
    void SB_AddClick();
    void SB_DeleteClick();
    void MoveClick(int ADirection);
    // A drag inside the list ended over the position.
    void DropAt(int ADropIndex);
    TQClass_LayoutListPictures* Pictures() const;

    TQuarvoSpeedButton* SB_Add;
    TQuarvoSpeedButton* SB_Delete;
    TQuarvoSpeedButton* SB_Up;
    TQuarvoSpeedButton* SB_Down;
    TQuarvoListView* PicturesView;

private:
    void BuildList();
    void Moved(bool AMoved);
};

// The preview paints the picture centred on white, keeping its aspect.
class TQFRM_LayoutListPicture : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LayoutListPicture, TQ3PropertyFrame)
public:
    explicit TQFRM_LayoutListPicture(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_LayoutListPicture* Entry() const;

    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    QWidget* AMon;
};

class TQFRM_LayoutReference : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LayoutReference, TQ3PropertyFrame)
public:
    explicit TQFRM_LayoutReference(QWidget* AOwner);
    void SetupEdits() override;
    void FileButtonClick();

    TQuarvoLabel* LB_LayoutFile;
    TQuarvoButtonEdit* BtnEdit_LayoutFile;
};

void RegisterLayoutListPicturePages();

} // namespace quarvo
