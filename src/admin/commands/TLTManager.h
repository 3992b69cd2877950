// The object-type installer (command 77, modal, system tree): finds object types in a folder, in a ZIP archive or
// in the catalogue of the update server, lists them with check boxes and installs the checked ones into the system
// library, with their standard layouts when asked. On the object-types node every object type found is offered
// (install mode); on one object-type node only that one, checked (update mode).
//
// Archives and the catalogue are unpacked below a private temporary folder of the window (owner-only, removed with
// the window); the catalogue's archives are checked against the update server's published checksums before they
// are unpacked. The folder last used is the registry string LoctypeInstallPath (UserSettings\LoctypeInstall).
//
// A folder that does not exist or a file that is no ".zip" leaves the list as it is; download and installation
// errors end the step and reach the error dialog, the progress window stopped and the package folder deleted.
#pragma once

#include "shell/Q3BForm.h"

#include <QStringList>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTemporaryDir;
class QTimer;
class QToolButton;

namespace quarvo {

class TObjectTypeEntries;
class TObjectTypeEntry;
class TQClass_QuarvoTree;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;
class TQuarvoPanel;

class TLTManager : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TLTManager(QWidget* AOwner = nullptr);
    ~TLTManager() override;

    void CreateHintsAndTags() override;
    // Install mode on the object-types node, update mode on an object-type node; false on any other.
    bool PrepareNode() override;
    int GetHelpID() override { return m_DoUpdate ? 2194 : 2980; }
    void SetHelpCtrlClassMode() override;

    // ---- steps ----
    void ListObjectTypes(const QString& ASourceFolder, bool AFromCatalogue);
    void UseSourceFolder();
    void UseSourceZip();
    void BtnEdit_SelDirButtonClick();
    void BtnEdit_SelZipButtonClick();
    void BtnEdit_WebButtonClick();
    void ButtonOKClick();
    void lbl_InfoClick();
    void RefreshNodes();
    void UpdateInstallButton();

    // The catalogue's address on the update server, with its closing "/".
    static QString CatalogueURL();
    // The entries of the checked leaf rows, in row order.
    std::vector<TObjectTypeEntry*> CheckedEntries() const;
    // The catalogue packages of the checked rows: the caption of each row's parent row (the row itself without
    // one) + ".zip", sorted, each once.
    QStringList CheckedPackages() const;

    // ---- controls ----
    QLabel* MethodIcon = nullptr;
    QLabel* TracingLabel = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* lbl_Info = nullptr;
    QLabel* Image_Folder = nullptr;
    QLineEdit* BtnEdit_SelDir = nullptr;
    QToolButton* BtnEdit_SelDirButton = nullptr;
    QLabel* Image_Zip = nullptr;
    QLineEdit* BtnEdit_SelZip = nullptr;
    QToolButton* BtnEdit_SelZipButton = nullptr;
    QLabel* Image_Web = nullptr;
    QLineEdit* BtnEdit_Web = nullptr;
    QToolButton* BtnEdit_WebButton = nullptr;
    TQuarvoPanel* pan_TV = nullptr;
    TQuarvoCxTreeList* FObjectTypeTree = nullptr;
    QCheckBox* cbx_Layout = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QTimer* Timer1 = nullptr;

    // ---- fields ----
    bool m_DoUpdate = false;
    QString m_UpdDesc;
    QString m_SourceDir;
    std::unique_ptr<TObjectTypeEntries> m_SourceColl;
    QStringList m_DelList;
    bool m_Http = false;
    std::unique_ptr<TQClass_QuarvoTree> QuarvoTree;
    bool FInNodeCheck = false;

protected:
    // The list's hints: 10420 over a disabled row, 10456 over a row with a description page, each for 2500 ms.
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void NodeCheckChanged();
    void ShowRowHint(const QPoint& APos);
    TQuarvoCxTreeListNode* FLastHitNode = nullptr;
    // A new folder below the window's private temporary folder (made at first use), with its closing "/".
    QString WorkFolder(const QString& AName);
    std::unique_ptr<QTemporaryDir> FWorkRoot;
};

// The installer in install mode, modal and centred over the parent.
void ShowObjectTypeInstaller(QWidget* AParent);

void RegisterObjectTypeInstallerClass();

} // namespace quarvo
