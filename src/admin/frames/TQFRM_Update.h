// The property pages of the online update's build lists, one per level: a major version, one build of it and one
// file (update action) of a build. Each change is stored at once; the changes that the tree shows (the major
// version, the build number, the German name of a file) refresh the object's name there and report change 208.
// The other properties (a build's files and backup folder, a file's status, message, date and done flag) belong to
// the online update and are not shown.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_BuildUpdate;
class TQClass_Update;
class TQClass_UpdateAction;
class TQuarvoCBDropDownList;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoSpinEdit;

// MajorVersion in a spin edit: the value typed is cut to a whole number and kept as a byte, as the list stores it
// (300 becomes 44).
class TQFRM_Update : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_Update, TQ3PropertyFrame)
public:
    explicit TQFRM_Update(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_Update* Update() const;

    TQuarvoLabel* lbl_Version;
    TQuarvoSpinEdit* tbx_Version;

    void tbx_VersionChange();
};

// Version and BuildNr as texts; BuildTime as a day number with 10 decimals and as a date and time in the program's
// format. The build time is made anew by every build, so an edit of the day number is not stored.
class TQFRM_BuildUpdate : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_BuildUpdate, TQ3PropertyFrame)
public:
    explicit TQFRM_BuildUpdate(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_BuildUpdate* BuildUpdate() const;

    TQuarvoLabel* lbl_Version;
    TQuarvoEdit* tbx_Version;
    TQuarvoLabel* lbl_BuildNr;
    TQuarvoEdit* tbx_BuildNr;
    TQuarvoLabel* lbl_Hint;
    TQuarvoLabel* lbl_Time;
    TQuarvoSpinEdit* tbx_time;
    TQuarvoLabel* lbl_TimeFormat;

    void tbx_VersionChange();
    void tbx_BuildNrChange();
};

// The names, the file name and the copy rule of one file; the drop-down's position (0 to 3) is the rule's value.
class TQFRM_UpdateAction : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_UpdateAction, TQ3PropertyFrame)
public:
    explicit TQFRM_UpdateAction(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_UpdateAction* UpdateAction() const;

    TQuarvoLabel* lbl_NameGerman;
    TQuarvoEdit* tbx_NameGerman;
    TQuarvoLabel* lbl_NameEnglish;
    TQuarvoEdit* tbx_NameEnglish;
    TQuarvoLabel* lbl_FileName;
    TQuarvoEdit* tbx_FileName;
    TQuarvoLabel* lbl_UpdateMode;
    TQuarvoCBDropDownList* ddl_Overwrite;

    void tbx_NameGermanChange();
    void tbx_NameEnglishChange();
    void tbx_FileNameChange();
    void ddl_OverwriteChange();
};

} // namespace quarvo
