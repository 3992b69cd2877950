// The choice of another column of a report, whose intermediate lines a column takes: one entry per column of the
// list, OK enabled only for a column the edited one may refer to (not itself, none that leads back to it).
#pragma once

#include "shell/Q3BForm.h"

namespace quarvo {

class TQClass_ReportCol;
class TQClass_ReportCols;
class TQuarvoButton;
class TQuarvoListView;
class TQuarvoPanel;
class TQuarvoTreeNode;

enum class TDisplayNameType : quint8 { dnt_UserClassName, dnt_PropID };

class TDlg_SelectReportCol : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_SelectReportCol(QWidget* AOwner = nullptr);

    // One entry per column of FCollection in list order, captioned by FDisplayNameType, with the column's image.
    void FormShow();
    // OK is enabled only for a selected entry that FCurrentCol may take its lines from.
    void ListViewClick();
    // FSelectedItem := the selected entry's column (none without one); the dialog ends with OK.
    void ButtonOKClick();
    // As ButtonOKClick while OK is enabled, else nothing.
    void ListViewDblClick();

    TQuarvoPanel* Panel_Main;
    TQuarvoListView* ListView;
    TQuarvoButton* ButtonOk;
    TQuarvoButton* ButtonCancel;

    TQClass_ReportCols* FCollection = nullptr;
    TQClass_ReportCol* FCurrentCol = nullptr;
    TQClass_ReportCol* FSelectedItem = nullptr;
    TDisplayNameType FDisplayNameType = TDisplayNameType::dnt_UserClassName;
    int FDisplayNamePropIdent = 1;
};

// The dialog captioned by text ACaption over the columns, centred over its parent: true on OK with the chosen
// column in AResult (none when OK came without a choice); false and AResult untouched otherwise.
bool ExecuteSelectReportColDialog(quint16 ACaption, TQClass_ReportCols* ACollection, TQClass_ReportCol* ACurrentCol,
                                  TQClass_ReportCol*& AResult);

} // namespace quarvo
