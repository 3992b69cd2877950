// What the five property frames of the surface-interpolation monitoring share: a group-box panel "FramePanel" with
// a column of edits. Every edit has the one change handler, which stores the text of the frame's stored edit into
// its property and reports change type 201; the other edits only show their properties.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <initializer_list>

class QGridLayout;

namespace quarvo {

class TQuarvoEdit;
class TQuarvoPanel;

class TQFRM_InterpolSrfEdits : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_InterpolSrfEdits, TQ3PropertyFrame)
public:
    explicit TQFRM_InterpolSrfEdits(QWidget* AOwner);
    // Base behaviour; in help mode the stored edit is cleared.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    // The stored edit's text into its property, the node's caption refreshed, change type 201. Nothing while the
    // frame is filled or without object.
    void EditChange();

    TQuarvoPanel* FramePanel;

protected:
    // An edit of that name in the next row; ABeside puts it right of the previous one.
    TQuarvoEdit* AddEdit(const char* AName, bool ABeside = false);
    // Called once the edits exist: the edit whose text is stored into property AStoredIdent; its text is cleared
    // and the frame made as high as its edits need.
    void SetStoredEdit(TQuarvoEdit* AEdit, int AStoredIdent);

private:
    QGridLayout* FGrid;
    int FRow = -1;
    TQuarvoEdit* FLastEdit = nullptr;
    TQuarvoEdit* FStoredEdit = nullptr;
    int FStoredIdent = 0;
};

} // namespace quarvo
