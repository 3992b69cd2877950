/*
 * Loads and saves the script settings of the surface interpolation in one template file, and moves
 * a file of an outdated format out of the way first. Prepare starts the load;
 * LoadQuarvoClassFromStream then decides by the version in the header between reading and
 * BackupOutdatedFile. FOutdatedRefused carries the reason of a failure from the backup step back
 * to Prepare, past the file reader in between. UpdateToFile is the way back to the same file.
 */
#include "map/ui/interpolation/TQ_InterpolationExport.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQuarvoStream.h"
#include "map/ui/interpolation/TQClass_CommandScript.h"
#include "map/ui/interpolation/TQ_SurferScriptContainer.h"
#include "platform/Paths.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"

#include <QFile>
#include <QFileInfo>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_InterpolationExport)

namespace {

// The highest number tried after ".bak".
constexpr int MaxBackupNumber = 9999;

} // namespace

void TQClass_InterpolationExport::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_SurferScriptContainer::Class(), 1, 1);
}

void TQClass_InterpolationExport::InitRuntime() {
    inherited::InitRuntime();
    FScriptsOK = false;
}

QString TQClass_InterpolationExport::GetUserClassName() const {
    return GetText(4951);
}

// The same record serves as the expected header; OldStreamClassID is filled on the way.
TSTMIdf TQClass_InterpolationExport::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_InterpolationExport, OldStreamClassID);
}

TQClass_SurferScriptContainer* TQClass_InterpolationExport::ScriptContainer() const {
    return GetObjectAs<TQClass_SurferScriptContainer>(1);
}

TQClass_CommandScripts* TQClass_InterpolationExport::Scripts() const {
    const TQClass_SurferScriptContainer* container = ScriptContainer();
    return container ? container->Scripts() : nullptr;
}

void TQClass_InterpolationExport::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 oldStreamClassID = 0;
    // The major version sits in the low byte of what CheckStream returns. A 3 or higher is read
    // normally; a 2 goes to the backup step, and nothing of the stream reaches the properties.
    const quint8 major = quint8(S.CheckStream(GetStmIdf(oldStreamClassID)) & 0xFF);
    if (major >= 3) {
        inherited::LoadQuarvoClassFromStream(S);
        return;
    }
    BackupOutdatedFile();
}

void TQClass_InterpolationExport::BackupOutdatedFile() {
    // An object loaded from a named class file backs up that file; the template file is only the
    // fallback.
    const QString fileName = FClassFileName.isEmpty() ? TemplateFileName() : FClassFileName;
    const QString backup = FreeBackupName(fileName);
    if (MsgDlgButtonsResFmt(10127, {fileName, backup}, 1732, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                            TMsgDlgType::mtConfirmation) != mrYes) {
        // Has to be set before the throw: Prepare tells a refusal from a damaged file by this flag
        // alone.
        FOutdatedRefused = true;
        throw EQuarvoError::CreateResFmt(1044, {fileName});
    }
    // the scripts of the old file stay in the backup: without one the file is not given up
    const QString source = ResolveFileCase(fileName);
    // QFile::rename does not overwrite an existing file, so a backup name taken in the meantime
    // ends in the refusal as well.
    if (backup.isEmpty() || !QFileInfo(source).isFile() || !QFile::rename(source, backup)) {
        FOutdatedRefused = true;
        throw EQuarvoError::CreateResFmt(1044, {fileName});
    }
}

bool TQClass_InterpolationExport::Prepare() {
    const QString fileName = TemplateFileName();
    FScriptsOK = false;
    if (fileName.isEmpty() || !QFileInfo(ResolveFileCase(fileName)).isFile()) return false;
    // A load started outside Prepare may have left the flag set, which would disguise a real read
    // error here.
    FOutdatedRefused = false;
    try {
        LoadQuarvoClassFromFile(fileName, true);
    } catch (const EQuarvoError&) {
        // the refusal is no damage of the file: it reaches the user without the reader's lines
        if (!FOutdatedRefused) throw;
        FOutdatedRefused = false;
        throw EQuarvoError::CreateResFmt(1044, {fileName});
    }
    FScriptsOK = true;
    return true;
}

void TQClass_InterpolationExport::UpdateToFile() {
    const QString fileName = TemplateFileName();
    if (fileName.isEmpty()) throw EQuarvoError::CreateResFmt(2759, {fileName});
    ForceFileFolder(fileName);
    SaveQuarvoClassToFile(fileName);
}

QString TQClass_InterpolationExport::TemplateFileName() {
    return QuarvoConfig ? QuarvoConfig->GetConfigSystem()->SurferTemplateFile() : QString();
}

QString TQClass_InterpolationExport::FreeBackupName(const QString& FileName) {
    for (int number = 0; number <= MaxBackupNumber; ++number) {
        // With ".bak" and ".bak1" present, number 2 yields ".bak2".
        const QString extension =
            number == 0 ? QStringLiteral(".bak") : QStringLiteral(".bak") + QString::number(number);
        const QString candidate = ReplaceFileExt(FileName, extension);
        if (!QFileInfo::exists(ResolveFileCase(candidate))) return candidate;
    }
    return QString();
}

} // namespace quarvo
