// The page of a single-object frame's parameters: which object the frame shows (database, project, object), whether
// its data are linked to the database or embedded in the graphic, and the choice of another object of its project
// from the object manager's object query of that project. Where no choice is possible a hint tells how an object
// gets into the frame, with a small drag-and-drop animation. Posts 275 for a list click and 201 for the connection
// kind; nothing while the page fills its controls. The page never opens a project: a project that is not open
// leaves the list out.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <QList>
#include <QPixmap>

class QTimer;

namespace quarvo {

class TQClass_LoadedQuarvoObject;
class TQClass_QQQuery;
class TQClass_QQResultObject;
class TQClass_SObjectFrameParams;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoListBox;
class TQuarvoPanel;
class TQuarvoRadioButton;

class TQFRM_SObjectFrame : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SObjectFrame, TQ3PropertyFrame)
public:
    explicit TQFRM_SObjectFrame(QWidget* AOwner);
    // The frame and its first object, whether the frame lies in a layout list, the object labels, the connection
    // kind, then the hint or the object list.
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SObjectFrameParams* Params() const;

    // "-" three times for an empty frame; else database, project and AObjectName. A project or database frame
    // clears the object label and disables the connection choice and the list.
    void SetObjectLabels(const QString& AObjectName);
    // The project's objects from the object manager: false (nothing changed) without the database tree, with the
    // project not open, or without its project, objects or object-query node. Otherwise the query is run when
    // needed and the list shows its objects with the frame's selected; true also for an empty list.
    bool FillObjectList();
    // The result object of the selected item; none without one.
    TQClass_QQResultObject* SelectedObject() const;
    void LocListClick();

    TQuarvoLabel* LBShow;
    TQuarvoLabel* LBDBName;
    TQuarvoLabel* LBPRJName;
    TQuarvoLabel* LBLocName;
    TQuarvoGroupBox* GBCT;
    TQuarvoRadioButton* RBLink;
    TQuarvoRadioButton* RBData;
    TQuarvoPanel* PNHint;
    TQuarvoLabel* PNHintLB;
    TQuarvoLabel* AnimDrag;
    TQuarvoPanel* PNSelect;
    TQuarvoLabel* LBSelect;
    TQuarvoListBox* LocList;

    // The query whose result fills the list; it belongs to the object manager's node.
    TQClass_QQQuery* TheQuery = nullptr;
    // The three pictures of the animation and the one shown.
    QList<QPixmap> AnimFrames;
    int AnimFrame = 0;

private:
    void ShowHint(const QString& AText, bool AAnimate);
    void ShowSelection();
    bool FInLayoutList = false;
    QTimer* FAnimTimer;
};

} // namespace quarvo
