#include "archive/ArchiveWindowSupport.h"

#include "database/TQDODatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/Q3BForm.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"

namespace quarvo {

QIcon ArchivePropertyIcon(int AIndex) {
    if (!PropertyImages || AIndex < 0 || AIndex >= PropertyImages->size()) return QIcon();
    return PropertyImages->at(AIndex);
}

TQClass_Database* FindOpenArchiveDatabase(const QString& ADatabaseName) {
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

TArchiveDesktopHooks& ArchiveDesktopHooks() {
    static TArchiveDesktopHooks hooks;
    return hooks;
}

void ArchiveShellOpen(const QString& AFileName) {
    if (const auto& open = ArchiveDesktopHooks().ShellOpen)
        open(AFileName);
    else
        ShellOpenFile(AFileName);
}

bool ArchiveHasProgram(const QString& AExtension) {
    const auto& has = ArchiveDesktopHooks().HasProgram;
    return has ? has(AExtension) : HasFileAssociation(AExtension);
}

} // namespace quarvo
