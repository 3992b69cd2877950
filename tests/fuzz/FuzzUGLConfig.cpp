// The files of the ground-description standards and the local parts of dictionary registration items: the input
// after its first byte is a ".UGL" file loaded by the registry (first byte 0 modulo 3: a file that cannot be read
// must stay unregistered, raising nothing), the same bytes read straight into a configuration (1 modulo 3: the
// program's own errors are the answer to damage), or a ".dril" file read by a registration item (2 modulo 3: a
// damaged file leaves the local part empty). A configuration that was read must write, and what it writes must read
// back and write the very same bytes; the string mode is the normal one afterwards.
#include "FuzzInit.h"

#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "platform/Exceptions.h"

#include <QDir>

#include <cstdlib>

using namespace quarvo;

namespace {

QString Folder() {
    static const QString folder = [] {
        const QString path = fuzz::HomeFolder() + QStringLiteral("/SYSLIB/");
        QDir().mkpath(path);
        if (!QuarvoConfig) QuarvoConfig = CreateRoot<TQClass_QuarvoConfig>().release();
        QuarvoConfig->GetConfigSystem()->SyslibFolder = path;
        return path;
    }();
    return folder;
}

void CheckRoundTrip(TQClass_UGL_Conf& AConf) {
    TQuarvoStream stored;
    AConf.SaveQuarvoClassToStream(stored);
    stored.SetPosition(0);
    auto back = CreateRoot<TQClass_UGL_Conf>();
    back->LoadQuarvoClassFromStream(stored);
    TQuarvoStream again;
    back->SaveQuarvoClassToStream(again);
    if (again.data() != stored.data()) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    if (Size < 1) return 0;
    const QByteArray bytes = fuzz::Bytes(Data + 1, Size - 1);
    switch (Data[0] % 3) {
    case 0: {
        Folder();
        fuzz::WriteInputFile(QStringLiteral("SYSLIB/FUZZ.UGL"), bytes);
        TUGLConfigs configs;
        configs.CheckLoadUGL(Folder(), QStringLiteral("FUZZ"));
        if (StreamStringMode != 3) std::abort();
        if (TQClass_UGL_Conf* conf = configs.FindUGL(QStringLiteral("fuzz"))) CheckRoundTrip(*conf);
        break;
    }
    case 1: {
        TQuarvoStream stream(bytes);
        auto conf = CreateRoot<TQClass_UGL_Conf>();
        bool loaded = false;
        try {
            conf->LoadQuarvoClassFromStream(stream);
            loaded = true;
        } catch (const Exception&) {
        }
        if (StreamStringMode != 3) std::abort();
        if (loaded) CheckRoundTrip(*conf);
        break;
    }
    default: {
        Folder();
        fuzz::WriteInputFile(QStringLiteral("SYSLIB/FUZZDIC.dril"), bytes);
        auto registration = CreateRoot<TQClass_DictionaryRegistration>();
        TQClass_DictionaryRegistrationItem* item = registration->AddRegistrationItem(
            QStringLiteral("FUZZDIC"), QStringLiteral("Fuzz"), QStringLiteral(","), 0, 5, QString());
        (void)item->DictionaryRegistrationItemLocal()->DRIL_LinkInfo()->GetURL(QStringLiteral("FUZZDIC"),
                                                                                QStringLiteral("a&b"));
        if (StreamStringMode != 3) std::abort();
        break;
    }
    }
    return 0;
}
