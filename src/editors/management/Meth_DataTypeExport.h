// The export and import windows of measurement data types (commands 55 and 56) of the system tree.
//
// Export: the data types of the system's measurement description that may be exported (every one that is not a
// system data type, and the system data types that may be changed) as a list with check boxes; "Export" writes the
// checked ones into one ZIP archive with the dictionaries, sign and symbol tables and unit systems they need, all
// entries at the top level: INVDEF.SYS, DICREG.SYS, <dictionary>.QSD, <sign table>.SGN, <symbol table>.SYM and
// QUARVOUNITSSYSTEMS.SYS. The window stays open.
//
// Import: an archive of that kind is unpacked, its data types listed checked; "Import" merges the checked ones into
// the system's measurement description and system library (asking 10484 for each one that exists already) and
// closes the window. An archive that cannot be read is reported and leaves the window as it was.
//
// Both windows work in folders of their own (QTemporaryDir: unique, only the user's, removed on every exit).
#pragma once

#include "editors/management/ManagementForm.h"

#include <memory>

class QLabel;
class QPushButton;
class QTemporaryDir;

namespace quarvo {

class TArchiveFileChoice;
class TClickLabel;
class TQClass_MeasurementDescription;
class TQuarvoTreeView;
class TStringList;

class TDTExport : public TManagementMethodForm {
public:
    explicit TDTExport(QWidget* AOwner = nullptr);
    ~TDTExport() override;

    int GetHelpID() override { return 8274; }
    // Refused without a measurement description; a data-type node (its descriptor the start type) or the data-types
    // node.
    bool PrepareNode() override;
    // The exportable data types, sorted by display name, the start type checked.
    void InitAfterShow() override;
    void SetControlStatus() override;

    // The descriptors of the checked data types.
    void CheckedDataTypes(TStringList& ADescriptors) const;
    // "Export": the archive and 10426; errors pass on, the copied files gone.
    void ExportCheckedDataTypes();

    QString m_SourceDesc;
    QString m_ZipPassword;
    std::unique_ptr<TArchiveFileChoice> FileChoice;

    TClickLabel* lbl_Help = nullptr;
    QLabel* LBArten = nullptr;
    TQuarvoTreeView* TV = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

class TDTImport : public TManagementMethodForm {
public:
    explicit TDTImport(QWidget* AOwner = nullptr);
    ~TDTImport() override;

    int GetHelpID() override { return 8271; }
    // 8342 (caption 2787) and refused when the system library holds no object type; else only the data-types node.
    bool PrepareNode() override;
    // "Import" enabled once an archive was opened and a data type is checked.
    void SetControlStatus() override;

    // The open dialog, then OpenArchive with the chosen file.
    void ChooseArchive();
    // Unpacks the archive into a new folder and lists its data types, all checked; on any error the error is shown
    // and the window keeps the archive it had.
    void OpenArchive(const QString& AFileName);
    // "Import": the checked data types merged into the system, the window closed with OK; errors pass on and the
    // window stays open.
    void ImportCheckedDataTypes();

    QString m_FileName;
    std::unique_ptr<QTemporaryDir> m_TempDir;
    std::unique_ptr<TQClass_MeasurementDescription> m_MDesc;

    QLabel* lbl_Help = nullptr;
    QLabel* lbl_Top1 = nullptr;
    QPushButton* Btn_SelectDir = nullptr;
    TClickLabel* lbl_FileOpen = nullptr;
    QLabel* LBArten = nullptr;
    TQuarvoTreeView* TV = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    void FillList();
};

} // namespace quarvo
