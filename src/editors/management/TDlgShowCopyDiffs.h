// The copy-differences dialog: the projects and objects whose GUIDs the target database holds already, each with
// its name in the source and in the target and the picture of its kind (project or object). Shown modally over the
// main window; OK closes it.
#pragma once

#include "shell/Q3BForm.h"

class QLabel;
class QPushButton;

namespace quarvo {

class TQClass_CopyGUIDsDiffs;
class TQClass_Database;
class TQuarvoCxTreeList;

class TDlgShowCopyDiffs : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgShowCopyDiffs(QWidget* AOwner = nullptr);
    // One row per difference: source name, target name, the difference's picture.
    void FillTV(const TQClass_CopyGUIDsDiffs& ADiffs);

    QLabel* lbl_Hint = nullptr;
    TQuarvoCxTreeList* OTList = nullptr;
    QPushButton* BtnOK = nullptr;
};

// The dialog with the differences, shown modally and freed.
void ShowCopyDiffs(const TQClass_CopyGUIDsDiffs& ADiffs);

// The GUID check of a copy into another database: the target's OBJECT_QuarvoGUIDSOK against the source for the
// project (every project for an empty id). True when no GUID is on both sides; otherwise the differences are shown
// and the answer is false.
bool CheckCopyGUIDs(TQClass_Database& ASource, TQClass_Database& ATarget, const QString& AProjectID);

} // namespace quarvo
