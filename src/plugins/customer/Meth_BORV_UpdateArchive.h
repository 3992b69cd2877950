// The archive update of layer-description versions (command 161, only while the network switch NetworkPEKO is on):
// started on an object or an executed object query of a working database, it finds each working object's twin in a
// chosen archive database by QUARVOGUID, lists the layer-description versions (the codes of INTGRUPPE) of both
// sides, and carries the ticked versions with their layers into the twins. Each twin is saved on its own; an error
// ends the run and leaves the twins saved before it. The run's protocol is shown in the window and can be saved.
#pragma once

#include "platform/StringList.h"
#include "shell/Q3BForm.h"

#include <memory>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace quarvo {

class TQClass_Database;
class TQClass_DBData_Object;
class TQOMDB_Databases;
class TQuarvoCxTreeList;

enum class TArchiveSearchResult : quint8 { FoundNot = 0, FoundUnique = 1, FoundMultiple = 2 };

enum class TLayerVersionAction : quint8 { lvaction_none = 0, lvaction_update = 1, lvaction_append = 2 };

// One working object and what the archive search found for it.
struct TSourceObject {
    QString SourceProjectID;
    int SourceObjectID = 0;
    QString SourceName;
    QString SourceIdent; // its QUARVOGUID
    TArchiveSearchResult SearchResult = TArchiveSearchResult::FoundNot;
    // Set only for a unique match.
    QString ArchiveProjectID;
    int ArchiveObjectID = 0;
};

// One version code of either side.
struct TLayerVersion {
    QString VersionCode;
    QString VersionLong;
    TLayerVersionAction VersionAction = TLayerVersionAction::lvaction_none;
    TLayerVersionAction SelectedAction = TLayerVersionAction::lvaction_none;
};

class TMeth_BORV_UpdateArchive : public TQuarvoMethodForm {
public:
    explicit TMeth_BORV_UpdateArchive(QWidget* AOwner = nullptr);
    ~TMeth_BORV_UpdateArchive() override;

    void CreateHintsAndTags() override;
    void InitMethodForm() override;
    void DoneMethodForm() override;
    // An object node or an executed object-query node of a database below the database root, while the command
    // manager allows a change; the archive list shows the other databases of the tree.
    bool PrepareNode() override;

    void FormShow();
    // A database row chosen: its node expanded (which opens it), it becomes the archive.
    void DBListViewClick();
    void BtnDBOkClick();
    // Before the run: takes the ticked rows and runs the update; afterwards: saves the protocol.
    void BtnOptOkClick();
    // The second panel with its help text.
    void ShowUpdateOptions();
    // The comparison list rebuilt from LayerVersions, one row per version in list order.
    void ShowLayerVersions();

    TQClass_Database* SourceDatabase = nullptr;
    TQClass_Database* ArchiveDatabase = nullptr;
    QString ArchiveGenTableName;
    TStringList SourceVersionCodes;
    TStringList DestVersionCodes;
    std::vector<std::unique_ptr<TSourceObject>> ArchiveSearchResults;
    std::vector<std::unique_ptr<TLayerVersion>> LayerVersions;
    int ArchiveObjectsFounded = 0;
    std::unique_ptr<TQClass_DBData_Object> FDBData_Object;

    QWidget* PanHeader = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* LBHelp = nullptr;
    QWidget* PanSelectArchive = nullptr;
    QLabel* LBDB = nullptr;
    TQuarvoCxTreeList* DBListView = nullptr;
    QPushButton* BtnDBOk = nullptr;
    QPushButton* BtnDBCancel = nullptr;
    QWidget* PanUpdateOptions = nullptr;
    QLabel* LBM = nullptr;
    TQuarvoCxTreeList* CompareVersionList = nullptr;
    QPlainTextEdit* MemoProtokoll = nullptr;
    QPushButton* BtnOptOk = nullptr;
    QPushButton* BtnOptCancel = nullptr;

private:
    void PrepareComparison();
    void CollectSourceObjects();
    void ReadSourceObject(const QString& AProjectID, int AObjectID, const QString& AName);
    void SearchArchiveObjects();
    void BuildLayerVersionList();
    void UpdateArchiveLayerVersions();
    QString FirstHelpText() const;

    // The start node: an object node, or an object-query node.
    TQOM_Elementar* FStartNode = nullptr;
    TQOMDB_Databases* FDatabasesNode = nullptr;
};

} // namespace quarvo
