// The dictionary files: the input after its first byte is read as DICREG.SYS into a dictionary registration (even
// first byte), as a dictionary file into a dictionary (first byte 1 modulo 4), or as the file of a dictionary whose
// registration item asks for class XML (3 modulo 4), through the registration's load, which reads class XML and
// falls back to the binary class file. The current format, the older registration format and the older dictionary
// format (converted into the current model) are reached. The program's own errors are the answer to damage;
// anything else is a finding. A read that succeeds must store and read back without error, the registration keeps
// no dictionary whose load failed, and the string mode is the normal one afterwards.
#include "FuzzInit.h"

#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "platform/Exceptions.h"

#include <QDir>

#include <cstdlib>

using namespace quarvo;

namespace {

// The class-XML branch of the registration's load.
int LoadThroughRegistration(const QByteArray& ABytes) {
    static const bool configured = [] {
        const QString folder = fuzz::HomeFolder() + QStringLiteral("/SYSLIB/");
        QDir().mkpath(folder);
        if (!QuarvoConfig) QuarvoConfig = CreateRoot<TQClass_QuarvoConfig>().release();
        QuarvoConfig->GetConfigSystem()->SyslibFolder = folder;
        return true;
    }();
    (void)configured;
    fuzz::WriteInputFile(QStringLiteral("SYSLIB/FUZZDIC.QSD"), ABytes);
    auto registration = CreateRoot<TQClass_DictionaryRegistration>();
    registration->AddRegistrationItem(QStringLiteral("FUZZDIC"), QStringLiteral("Fuzz"), QStringLiteral(","), 1u << 11,
                                      5, QString());
    TQClass_Dictionary* dictionary = nullptr;
    try {
        dictionary = registration->LoadStreamDictionary(QStringLiteral("FUZZDIC"));
    } catch (const Exception&) {
        if (registration->GetDictionaryByDescriptor(QStringLiteral("FUZZDIC"))) std::abort();
    }
    if (StreamStringMode != 3) std::abort();
    if (!dictionary) return 0;
    const QString xml = dictionary->SaveToClassXMLString();
    auto back = CreateRoot<TQClass_Dictionary>();
    back->LoadFromClassXMLString(xml);
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    if (Size < 1) return 0;
    if (Data[0] % 4 == 3) return LoadThroughRegistration(fuzz::Bytes(Data + 1, Size - 1));
    const bool registration = Data[0] % 2 == 0;
    const auto newObject = [registration]() -> std::unique_ptr<TQ_Quarvo> {
        if (registration) return CreateRoot<TQClass_DictionaryRegistration>();
        return CreateRoot<TQClass_Dictionary>();
    };
    const QString file = fuzz::WriteInputFile(QStringLiteral("input.sys"), fuzz::Bytes(Data + 1, Size - 1));
    auto object = newObject();
    bool loaded = false;
    try {
        object->LoadQuarvoClassFromFile(file, true);
        loaded = true;
    } catch (const Exception&) {
    }
    if (StreamStringMode != 3) std::abort();
    if (!loaded) return 0;
    TQuarvoStream stored;
    object->SaveQuarvoClassToStream(stored);
    stored.SetPosition(0);
    newObject()->LoadQuarvoClassFromStream(stored);
    return 0;
}
