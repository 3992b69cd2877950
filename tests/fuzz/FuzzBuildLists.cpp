// The build lists of the online update: the local list builds.qol read from its file (header checked) and the
// server's list read from memory, as the update window does. A broken list raises the reader's error and leaves the
// string mode as it was; a list that loads answers its look-ups and comparisons without crashing (a build number
// that is no number raises the conversion error), and is saved and read back unchanged.
#include "FuzzInit.h"

#include "base/QuarvoProgramBuild.h"
#include "config/TQClass_Updates.h"
#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"

#include <cstdlib>
#include <exception>

using namespace quarvo;

namespace {

void LookUp(const TQClass_Updates& AList) {
    for (int Major : {0, -3, 9, 10}) {
        const TQClass_BuildUpdate* Build = AList.GetLastBuildUpdate(Major);
        if (!Build) continue;
        if (!Build->IsEqual(Build)) std::abort();
        try {
            Build->CompareBuildNr(QuarvoBuildNr());
        } catch (const std::exception&) {
        }
        const TQClass_UpdateActions* Actions = Build->GetUpdateActions();
        for (int i = 0; Actions && i < Actions->Count(); ++i)
            if (const TQClass_UpdateAction* Action = Actions->Action(i)) {
                Action->HasSafeFileName();
                Action->GetDestFile();
            }
    }
    for (int i = 0; i < AList.Count(); ++i)
        if (const TQClass_Update* Update = AList.Update(i)) Update->GetLastBuildUpdate();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QByteArray Bytes = fuzz::Bytes(Data, Size);
    const QString File = fuzz::WriteInputFile(QStringLiteral("builds.qol"), Bytes);
    auto Local = CreateRoot<TQClass_Updates>();
    try {
        Local->GetLastUpdateFromFileByUpdateFile(File, QStringLiteral("ferrix.exe"), 0, 0);
    } catch (const std::exception&) {
        if (StreamStringMode != 3) std::abort();
    }
    if (StreamStringMode != 3) std::abort();

    auto Server = CreateRoot<TQClass_Updates>();
    TQuarvoStream Stream(Bytes);
    try {
        Server->LoadQuarvoClassFromStream(Stream);
    } catch (const std::exception&) {
        if (StreamStringMode != 3) std::abort();
        return 0;
    }
    if (StreamStringMode != 3) std::abort();
    LookUp(*Server);
    TQuarvoStream Saved;
    Server->SaveQuarvoClassToStream(Saved);
    Saved.SetPosition(0);
    auto Back = CreateRoot<TQClass_Updates>();
    Back->LoadQuarvoClassFromStream(Saved);
    TQuarvoStream Again;
    Back->SaveQuarvoClassToStream(Again);
    if (Again.Bytes() != Saved.Bytes()) std::abort();
    return 0;
}
