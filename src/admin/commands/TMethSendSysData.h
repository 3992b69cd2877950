// The system-file export (command 137, modal, any node): the system library, configuration, query-definition and
// source folders, the program's INI file and, when ticked, the layout folder packed into one ZIP archive at a place
// of the user's choice. Nothing is sent anywhere: the command writes a file. OK is enabled only while the chosen
// file's folder exists; the window stays open after an export, so that several can be made one after the other.
//
// A finished export says so (10426); a cancelled one leaves no archive and says nothing; an error of the ZIP writer
// reaches the error dialog and an existing archive of that name stays as it was.
#pragma once

#include "editors/management/ManagementForm.h"

#include <memory>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace quarvo {

class TArchiveFileChoice;

class TMethSendSysData : public TManagementMethodForm {
public:
    explicit TMethSendSysData(QWidget* AOwner = nullptr);
    ~TMethSendSysData() override;

    int GetHelpID() override { return 6769; }
    bool PrepareNode() override { return true; }
    void ExecuteModalOK(bool& TreeFocus) override { TreeFocus = true; }
    // OK enabled exactly while the chosen file's folder exists (the folder button follows the same rule).
    void SetControlStatus() override;

    // The archive written (layouts when ticked) and the message shown unless the export was cancelled.
    void ExportSystemFiles();
    QString FileName() const;

    QLabel* lbl_help = nullptr;
    std::unique_ptr<TArchiveFileChoice> FileChoice;
    QGroupBox* pan_Layouts = nullptr;
    QCheckBox* cbx_layouts = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

void RegisterSendSysDataClass();

} // namespace quarvo
