/*
 * Turns the name of a crash kind into the job that runs it, by comparing the name with each known
 * one and handing the folder to the matching factory. A name ending in "pg" gets the same job as
 * its twin without the suffix, but with the caller's connection, where the twin gets an empty
 * string; "transfercopy" has no such twin. No state is kept between calls, and the caller owns the
 * job returned.
 */
#include "CrashDatabaseJobs.h"

#include "CrashJobFixture.h"

namespace quarvo::crash {

// The comparison is exact, case included. A kind added to DatabaseJobKinds needs its own branch
// here, otherwise it ends at the null return.
std::unique_ptr<TDatabaseJob> NewDatabaseJob(const QString& AKind, const QString& AFolder, const QString& AConnection) {
    if (AKind == QLatin1String("import")) return NewMesImportJob(AKind, AFolder, QString());
    if (AKind == QLatin1String("importpg")) return NewMesImportJob(AKind, AFolder, AConnection);
    if (AKind == QLatin1String("transfercopy")) return NewTransferJob(AKind, AFolder, QString(), TTransferKind::Copy);
    if (AKind == QLatin1String("transfermove")) return NewTransferJob(AKind, AFolder, QString(), TTransferKind::Move);
    if (AKind == QLatin1String("transfermovepg")) return NewTransferJob(AKind, AFolder, AConnection, TTransferKind::Move);
    if (AKind == QLatin1String("projectmove"))
        return NewTransferJob(AKind, AFolder, QString(), TTransferKind::ProjectMove);
    if (AKind == QLatin1String("projectmovepg"))
        return NewTransferJob(AKind, AFolder, AConnection, TTransferKind::ProjectMove);
    if (AKind == QLatin1String("archivemove"))
        return NewArchiveJob(AKind, AFolder, QString(), TArchiveCommand::Move);
    if (AKind == QLatin1String("archivemovepg"))
        return NewArchiveJob(AKind, AFolder, AConnection, TArchiveCommand::Move);
    if (AKind == QLatin1String("archiveupdate"))
        return NewArchiveJob(AKind, AFolder, QString(), TArchiveCommand::SheetUpdate);
    if (AKind == QLatin1String("archiveupdatepg"))
        return NewArchiveJob(AKind, AFolder, AConnection, TArchiveCommand::SheetUpdate);
    if (AKind == QLatin1String("agencyupdate"))
        return NewArchiveJob(AKind, AFolder, QString(), TArchiveCommand::AgencyUpdate);
    if (AKind == QLatin1String("agencyupdatepg"))
        return NewArchiveJob(AKind, AFolder, AConnection, TArchiveCommand::AgencyUpdate);
    if (AKind == QLatin1String("kqimport")) return NewArchiveJob(AKind, AFolder, QString(), TArchiveCommand::KQImport);
    if (AKind == QLatin1String("kqimportpg"))
        return NewArchiveJob(AKind, AFolder, AConnection, TArchiveCommand::KQImport);
    if (AKind == QLatin1String("kernel")) return NewKernelJob(AKind, AFolder, QString());
    if (AKind == QLatin1String("kernelpg")) return NewKernelJob(AKind, AFolder, AConnection);
    if (AKind == QLatin1String("documents")) return NewDocumentsJob(AKind, AFolder, QString());
    if (AKind == QLatin1String("documentspg")) return NewDocumentsJob(AKind, AFolder, AConnection);
    // The structure and the type update share one factory; the last argument tells them apart,
    // false for "structure" and true for "typeupdate".
    if (AKind == QLatin1String("structure")) return NewStructureJob(AKind, AFolder, QString(), false);
    if (AKind == QLatin1String("structurepg")) return NewStructureJob(AKind, AFolder, AConnection, false);
    if (AKind == QLatin1String("typeupdate")) return NewStructureJob(AKind, AFolder, QString(), true);
    if (AKind == QLatin1String("typeupdatepg")) return NewStructureJob(AKind, AFolder, AConnection, true);
    // Null is no error here: JobAsKind passes it on, so the caller can tell that the name belongs
    // to no database job.
    return nullptr;
}

} // namespace quarvo::crash
