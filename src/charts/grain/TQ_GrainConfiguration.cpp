/*
 * Assembles the complete grain-size configuration from seven child branches and moves it between
 * the global object and its file. At start-up a hook creates the global object and LoadConfigFile
 * fills it; another hook frees it. Reading accepts streams with or without a header, and the flag
 * WithOutStreamVersion carries that choice from LoadQuarvoClassFromStream to GetStmIdf.
 * WriteMissingGrainConfFile works apart from the global object and saves a fresh configuration
 * when no file exists.
 */
#include "charts/grain/TQ_GrainConfiguration.h"

#include "base/QuarvoTexts.h"
#include "charts/grain/TQ_GrainConfAreometers.h"
#include "charts/grain/TQ_GrainConfFilterSets.h"
#include "charts/grain/TQ_GrainConfIdents.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "platform/Paths.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoGuardedCall.h"

#include <QDir>
#include <QFileInfo>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_GrainConfiguration)

void TQClass_GrainConfiguration::InitProperties() {
    inherited::InitProperties();
    // the sort id is the order of the children in the property tree
    InitQuarvoClass(TQClass_GrainConfFilterSets::Class(), 1, 4);
    // The second argument is the child number the getters use, the third the display position. By
    // position the children appear as 2, 7, 3, 1, 6, 4, 5, so reordering the tree means changing
    // only the third argument.
    InitQuarvoClass(TQClass_GrainConfAreometers::Class(), 2, 1);
    InitQuarvoClass(TQClass_GrainConfDispersions::Class(), 3, 3);
    InitQuarvoClass(TQClass_GrainConfIdents::Class(), 4, 6);
    InitQuarvoClass(TQClass_GrainConfCurvesAreas::Class(), 5, 7);
    // Same class as child 1; TQClass_GrainConfFilterSets tells the two apart by Ident() when it
    // picks its caption.
    InitQuarvoClass(TQClass_GrainConfFilterSets::Class(), 6, 5);
    InitQuarvoClass(TQClass_GrainConfAreometerDefaultTimesSets::Class(), 7, 2);
}

void TQClass_GrainConfiguration::InitRuntime() {
    inherited::InitRuntime();
    LoadedFromFile = false;
    WithOutStreamVersion = false;
}

void TQClass_GrainConfiguration::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(6318);
}

QString TQClass_GrainConfiguration::GetUserClassName() const {
    return GetText(5775);
}

TSTMIdf TQClass_GrainConfiguration::GetStmIdf(quint16& OldStreamClassID) const {
    OldStreamClassID = 0;
    TSTMIdf result;
    if (!WithOutStreamVersion) result = StreamIdentifierRecord(TStreamIdentifier::stmid_GRAINCONFIG, OldStreamClassID);
    // The flag works for one call only: the first call after it is set returns the empty
    // identifier, the next one the full record. It is mutable because this const method has to
    // clear it.
    WithOutStreamVersion = false;
    return result;
}

void TQClass_GrainConfiguration::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 oldStreamClassID = 0;
    const TSTMIdf idf = StreamIdentifierRecord(TStreamIdentifier::stmid_GRAINCONFIG, oldStreamClassID);
    const qint64 start = S.Position();
    if (S.HasCorrectHeader(idf)) {
        // a version above ours raises 1627
        S.CheckStream(idf);
        // The header test has moved the position, so the stream is rewound and the inherited
        // reader starts at the header again.
        S.SetPosition(start);
        inherited::LoadQuarvoClassFromStream(S);
        return;
    }
    S.SetPosition(start);
    // an older file: no header, strings in the one-byte form
    ScopedValue<quint8> stringMode(StreamStringMode, 0);
    // Must be set directly before the inherited load, since any call of GetStmIdf in between would
    // use it up.
    WithOutStreamVersion = true;
    try {
        inherited::LoadQuarvoClassFromStream(S);
    } catch (...) {
        // Without this reset a failed load could leave the flag set, and the next GetStmIdf call
        // would return an empty identifier for an unrelated operation.
        WithOutStreamVersion = false;
        throw;
    }
    WithOutStreamVersion = false;
}

void TQClass_GrainConfiguration::LoadConfigFile() {
    TQClass_GrainConfiguration* configuration = QuarvoGrainConfiguration;
    // Once a load has succeeded, further calls do nothing, so changes made to the global object in
    // memory are not overwritten from the file.
    if (!configuration || configuration->LoadedFromFile || !QuarvoConfig) return;
    const QString file = QuarvoConfig->GetConfigSystem()->GrainConfFile();
    if (!QFileInfo::exists(ResolveFileCase(file))) return;
    configuration->LoadQuarvoClassFromFile(file, false);
    // Reached only if the load did not throw; after a missing file or a failed load, a later call
    // tries again.
    configuration->LoadedFromFile = true;
}

TQClass_GrainConfFilterSets* TQClass_GrainConfiguration::GetFilterSets() const {
    return GetObjectAs<TQClass_GrainConfFilterSets>(1);
}

TQClass_GrainConfAreometers* TQClass_GrainConfiguration::GetAreometers() const {
    return GetObjectAs<TQClass_GrainConfAreometers>(2);
}

TQClass_GrainConfDispersions* TQClass_GrainConfiguration::GetDispersions() const {
    return GetObjectAs<TQClass_GrainConfDispersions>(3);
}

TQClass_GrainConfIdents* TQClass_GrainConfiguration::GetIdents() const {
    return GetObjectAs<TQClass_GrainConfIdents>(4);
}

TQClass_GrainConfCurvesAreas* TQClass_GrainConfiguration::GetCurvesAreas() const {
    return GetObjectAs<TQClass_GrainConfCurvesAreas>(5);
}

TQClass_GrainConfFilterSets* TQClass_GrainConfiguration::GetKoehnSets() const {
    return GetObjectAs<TQClass_GrainConfFilterSets>(6);
}

TQClass_GrainConfAreometerDefaultTimesSets* TQClass_GrainConfiguration::GetAreometerDefaultTimesSets() const {
    return GetObjectAs<TQClass_GrainConfAreometerDefaultTimesSets>(7);
}

void WriteMissingGrainConfFile(const QString& ADataFolder) {
    Q_UNUSED(ADataFolder);
    if (!QuarvoConfig) return;
    const QString file = QuarvoConfig->GetConfigSystem()->GrainConfFile();
    // The existence test uses the path with its letter case resolved, so a file whose name differs
    // only in case should not count as missing.
    if (file.isEmpty() || QFileInfo::exists(ResolveFileCase(file))) return;
    // The folder is created first because the save needs it. The result of mkpath is not checked,
    // so a failure here shows up only in the save.
    QDir().mkpath(QFileInfo(file).absolutePath());
    // The temporary root is destroyed at the end of this statement, and QuarvoGrainConfiguration
    // is not touched.
    CreateRoot<TQClass_GrainConfiguration>()->SaveQuarvoClassToFile(file);
}

void BindSystemLibraryHooks_grain() {
    TSystemLibraryHooks& hooks = SystemLibraryHooks();
    using enum TSystemLibraryHook;
    hooks[slh_LoadGrainConfiguration] = [] {
        // Running the hook again replaces the old object, so pointers taken from the earlier tree
        // become invalid. On the first run the pointer is null and delete does nothing.
        delete QuarvoGrainConfiguration;
        QuarvoGrainConfiguration = CreateRoot<TQClass_GrainConfiguration>().release();
        try {
            TQClass_GrainConfiguration::LoadConfigFile();
        } catch (const std::exception& E) {
            // a broken file must not end the start: the run goes on with the empty configuration
            delete QuarvoGrainConfiguration;
            // A fresh object replaces the one whose load failed, so no half-read tree stays in
            // use. This happens before the error is shown, so the global pointer is already valid
            // while the message is up.
            QuarvoGrainConfiguration = CreateRoot<TQClass_GrainConfiguration>().release();
            ShowApplicationException(E);
        }
    };
    hooks[slh_FreeGrainConfiguration] = [] {
        delete QuarvoGrainConfiguration;
        // With the pointer null, LoadConfigFile returns at once and a repeated free does no harm.
        QuarvoGrainConfiguration = nullptr;
    };
}

} // namespace quarvo
