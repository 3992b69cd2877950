// The binary class stream: the input after its first byte is loaded into one of a few registered classes, those
// with a stream header and those without, as a stream (LoadQuarvoClassFromStream), as data of undeclared class
// (LoadAbstractQuarvoClassFromStream) and as a class file (LoadQuarvoClassFromFile). The first byte chooses the
// class and the way; from 200 on the class is the conversion configuration, from 220 on an XML export template and
// from 240 on the XML template configuration: the older files of the two configurations switch the string mode for
// their load. The program's own errors (EQuarvoError 1631, read errors) are the answer to damage; anything
// else is a finding. After a read into the declared class, whatever it left in the object must store and read back
// without error: a failed read leaves the object as it was, and a read that succeeds leaves nothing that cannot be
// stored. (Data of undeclared class keeps its child nodes as loaded nodes, which have no class number to store.)
#include "FuzzInit.h"

#include "core/QuarvoClassFiles.h"
#include "core/QuarvoStreams.h"
#include "core/TQ_Quarvo.h"
#include "core/TQuarvoStream.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "exchange/publications/TQClass_XML_Document.h"
#include "platform/Exceptions.h"

#include <cstdlib>

using namespace quarvo;

namespace {

std::unique_ptr<TQ_Quarvo> NewObject(int AChoice) {
    if (AChoice >= 240) return CreateRoot<TQClass_XML_TemplateConfig>();
    if (AChoice >= 220) return CreateRoot<TQClass_XML_Document>();
    if (AChoice >= 200) return CreateRoot<TQClass_ObjectConvertConfig>();
    return fuzz::NewRegisteredObject(AChoice);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    if (Size < 1) return 0;
    const int choice = Data[0];
    const QByteArray bytes = fuzz::Bytes(Data + 1, Size - 1);
    const int way = (choice / 5) % 4;
    auto object = NewObject(choice);
    try {
        switch (way) {
        case 0: {
            TQuarvoStream s(bytes);
            object->LoadQuarvoClassFromStream(s);
            break;
        }
        case 1: {
            TQuarvoStream s(bytes);
            quint16 oldId = 0;
            object->GetStmIdf(oldId); // 0 for a class without header: the data then has none
            object->LoadAbstractQuarvoClassFromStream(s, oldId, 0, 0);
            break;
        }
        default: {
            const QString file = fuzz::WriteInputFile(QStringLiteral("input.qbm"), bytes);
            object->LoadQuarvoClassFromFile(file, way == 2);
            break;
        }
        }
    } catch (const Exception&) {
    }
    if (StreamStringMode != 3) std::abort();
    if (way == 1) return 0;
    TQuarvoStream stored;
    object->SaveQuarvoClassToStream(stored);
    stored.SetPosition(0);
    NewObject(choice)->LoadQuarvoClassFromStream(stored);
    return 0;
}
