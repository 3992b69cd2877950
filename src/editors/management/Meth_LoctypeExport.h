// The export-object-type window (command 80) of the system tree: the object types of the system library as a tree
// with check boxes (the type of the object-type node it was started on checked), the archive to write and whether
// the presentation layouts go with them. "Export" packs the checked types with their dictionaries, masks and
// ground-description configurations, the unit systems they use and optionally the layouts into the archive; the
// window stays open.
//
// The types are gathered in a work folder of its own (QTemporaryDir: unique, only the user's, removed on every
// exit), never in a fixed folder of the shared temporary folder.
#pragma once

#include "editors/management/ManagementForm.h"

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;

namespace quarvo {

class TArchiveFileChoice;
class TObjectTypeEntries;
class TQClass_QuarvoTree;
class TQuarvoTreeView;
class TStringList;

class TLTExport : public TManagementMethodForm {
public:
    explicit TLTExport(QWidget* AOwner = nullptr);
    ~TLTExport() override;

    int GetHelpID() override { return 7142; }
    // An object-type node (its descriptor becomes the start type) or the object-types node.
    bool PrepareNode() override;
    // The tree built, its first node expanded with all levels, the buttons set.
    void InitAfterShow() override;
    // btn_OpenFolder visible while the file's folder exists; "Export" enabled with a checked type and that folder.
    void SetControlStatus() override;

    // The descriptors of the checked types.
    void CheckedObjectTypes(TStringList& ADescriptors) const;
    // "Export": the archive of the checked types (nothing without one) and 10426; errors pass on, the work folder
    // removed.
    void ExportCheckedObjectTypes();

    QString m_SourceDesc;
    std::unique_ptr<TObjectTypeEntries> m_SourceColl;
    std::unique_ptr<TQClass_QuarvoTree> QuarvoTree;
    std::unique_ptr<TArchiveFileChoice> FileChoice;

    QLabel* LBHelp = nullptr;
    QLabel* LBArten = nullptr;
    TQuarvoTreeView* TV = nullptr;
    QLabel* lbl_Top3 = nullptr;
    QCheckBox* cbx_LayoutDir = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

// The folder below the work folder that the layouts of ALayoutFolder take in an archive: their path below the
// program-data folder when they lie inside it (compared without case), else "LAYOUTS/".
QString ArchiveLayoutFolder(const QString& ALayoutFolder, const QString& AProgramDataFolder);

} // namespace quarvo
