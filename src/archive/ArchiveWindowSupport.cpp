/*
 * Gives the archive's windows guarded access to state that may not be there: the image list, the
 * program's databases, the main window and the database tree. A missing link in such a chain ends
 * the call quietly with an empty result or no action. Opening a document goes through the shared
 * desktop hooks, which are consulted at each call, and only a failed opening speaks to the user.
 */
#include "archive/ArchiveWindowSupport.h"

#include "database/TQDODatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/Q3BForm.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"

#include <QFileInfo>

namespace quarvo {

QIcon ArchivePropertyIcon(int AIndex) {
    if (!PropertyImages || AIndex < 0 || AIndex >= PropertyImages->size()) return QIcon();
    return PropertyImages->at(AIndex);
}

TQClass_Database* FindOpenArchiveDatabase(const QString& ADatabaseName) {
    // The checks run from the program object down to the open connection, as each step
    // dereferences the one before.
    if (!QuarvoApplication || !QuarvoApplication->Databases()) return nullptr;
    TQClass_Database* database = QuarvoApplication->Databases()->FindDataBase(ADatabaseName);
    if (!database || !database->QDODatabase() || !database->QDODatabase()->IsOpen()) return nullptr;
    return database;
}

void PostArchiveMainWindowCode(int ACode, int AArgument) {
    if (ApplicationMainForm) PostMessage(ApplicationMainForm, QuarvoMQ3Message(), WPARAM(ACode), LPARAM(AArgument));
}

void ArchiveDocumentChanged(TQOMDB_Databases* ARoot, const TQClass_DocumentItem& AItem) {
    if (!ARoot) return;
    TQOMDB_Database* node = ARoot->FindDatabaseByName(AItem.ADCLink_DatabaseName());
    if (!node) return;
    if (TQOM_Elementar* document = node->FindDocument(AItem.ADC_ID())) document->CloseADCData();
}

// The hooks are made on the first call and handed out by reference, so a member set by a caller
// holds for later openings.
TArchiveDesktopHooks& ArchiveDesktopHooks() {
    static TArchiveDesktopHooks hooks;
    return hooks;
}

bool ArchiveShellOpen(const QString& AFileName) {
    const auto& open = ArchiveDesktopHooks().ShellOpen;
    return open ? open(AFileName) : ShellOpenFile(AFileName);
}

bool ArchiveHasProgram(const QString& AExtension) {
    const auto& has = ArchiveDesktopHooks().HasProgram;
    return has ? has(AExtension) : HasFileAssociation(AExtension);
}

bool OpenDocumentWithProgram(const QString& AFileName, const TQClass_DocumentItem* AItem) {
    const QString extension = QFileInfo(AFileName).suffix();
    const bool address = AItem && AItem->IsURL();
    // An address skips the program check, since the suffix of its text names no file kind; for a
    // file without a program the desktop is not asked at all.
    if ((address || ArchiveHasProgram(extension)) && ArchiveShellOpen(AFileName)) return true;
    QString kind = AItem ? AItem->GetDocumentTypeName() : GetFileTypeDescription(extension);
    // Without an item, "pdf" with no description is shown as "PDF".
    if (kind.isEmpty()) kind = AItem ? AItem->ADC_TYPE() : extension.toUpper();
    // a document from the database reaches the desktop as a temporary file, which the user never saw
    const QString shown = AItem && AItem->StoredInDB() ? AItem->ADC_NAME() : AFileName;
    MsgDlgResFmt(11203, {shown, kind}, 2890, TMsgDlgType::mtWarning);
    return false;
}

} // namespace quarvo
