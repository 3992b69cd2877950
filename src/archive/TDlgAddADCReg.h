// The registration of document descriptions: which document-description object types of the system library are
// registered in a database. Registering creates the archive tables when missing, registers the object type and
// checks its description table; an already registered type only shows text 2851.
#pragma once

#include "shell/Q3BForm.h"

#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QPushButton;

namespace quarvo {

class TQClass_Database;
class TQuarvoListView;

// Opens the object-type installer on the types it may offer; bound by the installer. While it is empty the
// registration dialog offers no "More document descriptions...".
inline std::function<void(QWidget* AParent, const QStringList& AVisibleTypes)> ShowObjectTypeInstallerHook;

class TDlgAddADCReg : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgAddADCReg(TQClass_Database& ADatabase, QWidget* AOwner = nullptr);
    int GetHelpID() override { return 2023; }
    // The system's document-description types (restricted to VisibleTypes when it is not empty) and the
    // database's.
    void ListSysTypes();
    void ListDBTypes();
    // Registers the selected system type (see the file comment). Errors pass on.
    void BTRegClick();

    QString VisibleTypes;
    TQClass_Database* FDatabase = nullptr;
    QLabel* LBSys = nullptr;
    QLabel* LBDB = nullptr;
    TQuarvoListView* SysTypes = nullptr;
    TQuarvoListView* DBTypes = nullptr;
    QPushButton* BTReg = nullptr;
    QPushButton* BTInstall = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonHelp = nullptr;
};

// Shows the registration dialog for the database; AVisibleTypes empty offers every document-description type of
// the system.
void ExecuteRegisterDescriptionsDialog(TQClass_Database& ADatabase, const QString& AVisibleTypes);

} // namespace quarvo
