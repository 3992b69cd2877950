// The copy-project window (command 17): started on a project node, it copies the project with its objects into a
// database of the tree (the same one included) as a new project under a generated id. Into another database the
// project and its objects keep their GUIDs, and the copy is refused when the target holds any of them already; into
// the same database they take new GUIDs.
//
// The copy-all window (command 7): started on a database node, it copies every project of the database into another
// database with their ids and GUIDs, then the database's query definitions and documents. A project that fails is
// named in a protocol and the window stays open; any other error closes both databases and the window (with OK)
// and goes on to the error dialog.
//
// Layer-description versions unchecked in the copy window are left out of the copied objects.
//
// Both copy each project in one transaction of the target (ProjectCopyRun.h): a failure or a cancelled progress
// window leaves nothing of that project there. A refused value is shown in a warning and the window stays open.
#pragma once

#include "editors/management/ManagementForm.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quarvo {

class TPTO_Protokoll;
class TQClass_Database;
class TQClass_Dictionary;
class TQClass_ProjectParams;
class TQClass_QuarvoObjectTransfer;
class TQOMDB_Database;
class TQOMDB_Databases;
class TQOMDB_Project;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;

class TMethProjectCopy : public TManagementMethodForm {
public:
    explicit TMethProjectCopy(QWidget* AOwner = nullptr);
    ~TMethProjectCopy() override;

    int GetHelpID() override { return 89; }
    // A project node below the database root; any other node is refused.
    bool PrepareNode() override;
    // On the first activation: the object types, layer versions and documents of the source project.
    void InitAfterShow() override;
    void ButtonOKClick();
    // The target becomes the database node of that name.
    void DBCBoxChange();

    std::unique_ptr<TQClass_ProjectParams> ProjectParams;
    TQClass_Database* SourceDatabase = nullptr;
    TQOMDB_Project* SourceProjectNode = nullptr;
    TQOMDB_Databases* DBSKnoten = nullptr;
    TQOMDB_Database* DestQOMDB_Database = nullptr;
    bool FirstActivate = true;
    TQClass_Dictionary* FGeoPosDictionary = nullptr;
    TQClass_Dictionary* FClientDictionary = nullptr;
    TQClass_Dictionary* FContractorDictionary = nullptr;
    TQClass_Dictionary* FLTPDictionary = nullptr;
    std::unique_ptr<TQClass_QuarvoObjectTransfer> FQuarvoObjectTransfer;
    TQuarvoCxTreeList* FOptionsTreeList = nullptr;
    TQuarvoCxTreeListNode* FOptionNodeData = nullptr;
    TQuarvoCxTreeListNode* FOptionNodeMES = nullptr;
    TQuarvoCxTreeListNode* FOptionNodeADC = nullptr;
    TQuarvoCxTreeListNode* FOptionNodeVersions = nullptr;
    quint16 AddObjectOptions = 0;

    QLabel* LBHelp = nullptr;
    QLabel* LBDB = nullptr;
    QComboBox* DBCBox = nullptr;
    QGroupBox* GBDefault = nullptr;
    QLineEdit* EPrjName = nullptr;
    QLineEdit* EPrjAlias = nullptr;
    QLineEdit* EPrjAutor = nullptr;
    QGroupBox* GBKovra = nullptr;
    QLineEdit* EDF_Name = nullptr;
    QLineEdit* EDF_Report = nullptr;
    QLineEdit* EDF_Title = nullptr;
    QLineEdit* EDF_Client = nullptr;
    QLineEdit* EDF_Autor = nullptr;
    QComboBox* EDF_GeoPos = nullptr;
    QComboBox* EDF_BB_Client = nullptr;
    QComboBox* EDF_BB_Contr = nullptr;
    QComboBox* EDF_BB_LTP = nullptr;
    QGroupBox* GpBCopyOptions = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    bool Kovra() const;
    void PrepareKovra();
    void RefreshDocumentsNode();
    void OptionsChanged();
    // The code of the list's text in the dictionary; empty while the list is disabled or has no dictionary.
    static QString ListCode(const QComboBox* AList, const TQClass_Dictionary* ADictionary);
};

class TMethProjectCopyAll : public TManagementMethodForm {
public:
    explicit TMethProjectCopyAll(QWidget* AOwner = nullptr);
    ~TMethProjectCopyAll() override;

    int GetHelpID() override { return 91; }
    // A database node below the database root; the list shows the other databases.
    bool PrepareNode() override;
    void ButtonOKClick();
    // The target becomes the database of the list's current row.
    void DBListViewChange();

    TQOMDB_Databases* DBSKnoten = nullptr;
    TQOMDB_Database* SourceDB = nullptr;
    TQOMDB_Database* DestDB = nullptr;
    quint16 AddObjectOptions = 0;
    // The projects copied by the last OK, and the protocol of the projects that failed.
    int CopiedCount = 0;
    std::unique_ptr<TPTO_Protokoll> FProtocol;

    TQuarvoCxTreeList* DBListView = nullptr;
    QGroupBox* GBOptions = nullptr;
    QCheckBox* CBxLOC = nullptr;
    QCheckBox* CBxMES = nullptr;
    QCheckBox* CBxADC = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

} // namespace quarvo
