// The pages of a multi-object frame and of the elements in it:
// - the object list of the frame: objects dropped from the object manager's tree (replacing the list, or added to it
//   with Ctrl), reordered, removed, edited in the collection editor and reloaded; the list follows the object
//   manager's selection in a layout of a layout list and cannot be edited there.
// - the elevation alignment of the frame, whose start elevation is set in the real-number dialog only.
// - the data link of a variable text: the frame query that supplies its fields and, inside a multi-object frame,
//   the number of the object it shows.
// Codes: 276 object list or elevation, 277 reload the objects' data, 278 another selected object, 203 the link.
// Nothing runs while a page fills its controls. An error of the frame while it takes dropped objects reaches the
// caller after the busy window stopped; the list is then not rebuilt.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <Qt>

class QObject;

namespace quarvo {

class TQClass_GraphicElementar;
class TQClass_GraphicObjectLink;
class TQClass_MObjectFrame;
class TQClass_MObjectFrameElevation;
class TQClass_MObjectFrameParams;
class TQOM_Elementar;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoListView;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_MObjectFrameParams : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MObjectFrameParams, TQ3PropertyFrame)
public:
    explicit TQFRM_MObjectFrameParams(QWidget* AOwner);
    // The two flags, the list of the frame's objects, the hint and the buttons.
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_MObjectFrameParams* Params() const;
    // The frame the parameters belong to; none outside one.
    TQClass_MObjectFrame* Frame() const;

    // Editable: neither in a layout list nor with the list work disabled by an element of the frame.
    void UpdateButtons();
    void SB_DeleteClick();
    void SB_UpClick();
    void SB_DownClick();
    void SB_WorkClick();
    void SB_RefreshClick();
    // The selected object's id into CurrentSelectedObjectINVID; 278 when it changed.
    void ListSelectionChanged();

    // Whether a drag from ASource may be dropped: the list's own items unless the list work is disabled; a node of
    // the object manager's tree outside a layout list, inside a frame, when the node may go onto a multi-object
    // frame and, with ACtrl, only from the frame's own database (without regard to case).
    bool CanDropFrom(QObject* ASource, bool ACtrl) const;
    // The list's own items move to ADropIndex (276 when something moved); a tree node goes into the frame under the
    // busy window 2393, added with ACtrl, else replacing the list; then the list is rebuilt and 276 posted.
    void DropFrom(QObject* ASource, bool ACtrl, int ADropIndex);
    // Ctrl counts only while the list work is not disabled.
    bool CtrlHeld(Qt::KeyboardModifiers AModifiers) const;

    TQuarvoListView* ListView;
    TQuarvoButton* SB_Delete;
    TQuarvoButton* SB_Up;
    TQuarvoButton* SB_Down;
    TQuarvoButton* SB_Work;
    TQuarvoButton* SB_Refresh;
    TQuarvoLabel* LBHint;

    bool InLayoutList = false;
    bool DisabledListWork = false;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildList();
};

class TQFRM_MObjectFrameElevation : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MObjectFrameElevation, TQ3PropertyFrame)
public:
    explicit TQFRM_MObjectFrameElevation(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_MObjectFrameElevation* Elevation() const;
    // The radio buttons only while aligning; the start elevation only while "User-defined" is enabled and ticked.
    void SetStatus();
    // The real-number dialog at the edit: OK stores the value with 276; the focus returns to the property tree.
    void EDStartEnter();

    TQuarvoCheckBox* CBAlignElevation;
    TQuarvoLabel* LBAlign;
    TQuarvoRadioButton* RBAuto;
    TQuarvoRadioButton* RBUser;
    TQuarvoSpinEdit* EDStart;
    TQuarvoLabel* LBUnit;
};

class TQFRM_MObjectFrameLink : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MObjectFrameLink, TQ3PropertyFrame)
public:
    explicit TQFRM_MObjectFrameLink(QWidget* AOwner);
    // The nearest graphic element above the link is remembered with the object.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_GraphicObjectLink* Link() const;
    void EDQueryButtonClick();
    // "Current: <name>" of the frame's object of the stored number; empty without an element.
    void RefreshIndexHint();

    TQuarvoLabel* LBHint;
    TQuarvoImage* Leg1;
    TQuarvoButtonEdit* EDQuery;
    TQuarvoGroupBox* GBMFrame;
    TQuarvoLabel* LBIndex;
    TQuarvoSpinEdit* EDIndex;

    TQClass_GraphicElementar* GraphicElementar = nullptr;
};

} // namespace quarvo
