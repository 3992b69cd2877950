// The page of "Transfer data": the target folder (chosen with a click on the folder picture or label), the layout
// shown in the graphics window and the program's configuration as further archives. It binds the method's events:
// the busy window, the checks before a run (an existing folder; a query with 1 to 9998 result objects) and the
// message after it.
//
// Failure behaviour: a refused check shows its warning, sets the method's cancel flag and starts no run.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_PublicationMethodSendData;
class TQuarvoButton;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoPanel;

// The largest query the target project takes.
inline constexpr int SendDataMaxQueryResults = 9998;

class TQFRM_PublicationMethodSendData : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PublicationMethodSendData, TQ3PropertyFrame)
public:
    explicit TQFRM_PublicationMethodSendData(QWidget* AOwner);
    // Binds the method's events; with the graphics window open, whether its active graphic may be archived in
    // the method's database (a copy of it then goes into the method's graphic request).
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_PublicationMethodSendData* Method() const;

    // The folder dialog (history "SendDataFolder"); a chosen folder goes into the method and the label.
    void ChooseFolder();
    void btn_OpenFolderClick();
    // Clears the cancel flag, then refuses a missing folder (10450) and, at a query, one without result objects
    // (5480) or with more than 9998 (8352), each under caption 5950 with the cancel flag set.
    void BeforeExecute(bool& AllowExecute);
    // The same check of a query's size alone: true when ACount result objects may be sent.
    static bool CheckQueryResultCount(int ACount);

protected:
    // A press on the folder picture or label chooses the folder.
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

public:
    TQuarvoPanel* FramePanel;
    TQuarvoLabel* lbl_help;
    TQuarvoLabel* lbl_Step1;
    TQuarvoLabel* Image_Folder;
    TQuarvoLabel* lbl_FolderName;
    TQuarvoButton* btn_OpenFolder;
    TQuarvoLabel* lbl_Step2;
    TQuarvoCheckBox* cbx_layout;
    TQuarvoLabel* lbl_Step3;
    TQuarvoCheckBox* cbx_config;
};

} // namespace quarvo
