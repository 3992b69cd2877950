// The plug-in store plugins.cfg (with its stream header) and a catalogue entry's config.json (class JSON), the two
// forms in which plug-in configurations arrive from outside. An input starting with "{" is read as JSON, any other
// as the store. A broken input raises the reader's error; what loads is saved and read back unchanged.
#include "FuzzInit.h"

#include "core/TQuarvoStream.h"
#include "shell/TQClass_PluginConfiguration.h"

#include <cstdlib>
#include <exception>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QByteArray Input = fuzz::Bytes(Data, Size);
    if (Input.startsWith('{')) {
        auto Config = CreateRoot<TQClass_PluginConfiguration>();
        try {
            Config->LoadFromClassJSONString(QString::fromUtf8(Input));
        } catch (const std::exception&) {
            return 0;
        }
        auto Back = CreateRoot<TQClass_PluginConfiguration>();
        Back->LoadFromClassJSONString(Config->SaveToClassJSONString());
        if (Back->SaveToClassJSONString() != Config->SaveToClassJSONString()) std::abort();
        return 0;
    }
    const QString File = fuzz::WriteInputFile(QStringLiteral("plugins.cfg"), Input);
    auto Container = CreateRoot<TQClass_PluginContainer>();
    try {
        Container->LoadQuarvoClassFromFile(File, true);
    } catch (const std::exception&) {
        return 0;
    }
    TQuarvoStream Saved;
    Container->SaveQuarvoClassToStream(Saved);
    Saved.SetPosition(0);
    auto Back = CreateRoot<TQClass_PluginContainer>();
    Back->LoadQuarvoClassFromStream(Saved);
    TQuarvoStream Again;
    Back->SaveQuarvoClassToStream(Again);
    if (Again.Bytes() != Saved.Bytes()) std::abort();
    return 0;
}
