// The configuration files of the measurement import: the input is read as a class file, a stream and class XML
// of an import job ("QUARVO-MESIMPORTCFG"), and as the class XML of an older import definition, which is then
// taken over into a job. The program's own errors are the answer to damage; anything else is a finding. A job
// that was read stores and reads back.
#include "FuzzInit.h"

#include "core/TQuarvoStream.h"
#include "exchange/import/TQClass_MesImportOptions.h"
#include "exchange/import/TQClass_QMesImport.h"
#include "platform/Exceptions.h"

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QByteArray bytes = fuzz::Bytes(Data, Size);
    auto job = CreateRoot<TQClass_QMesImport>();
    bool read = false;
    try {
        job->LoadQuarvoClassFromFile(fuzz::WriteInputFile(QStringLiteral("input.cfg"), bytes), true);
        read = true;
    } catch (const Exception&) {
    }
    try {
        TQuarvoStream s(bytes);
        CreateRoot<TQClass_QMesImport>()->LoadQuarvoClassFromStream(s);
    } catch (const Exception&) {
    }
    try {
        TQuarvoStream s(bytes);
        CreateRoot<TQClass_QMesImport>()->LoadFromClassXMLStream(s);
    } catch (const Exception&) {
    }
    try {
        auto definition = CreateRoot<TQClass_MesImport>();
        TQuarvoStream s(bytes);
        definition->LoadFromClassXMLStream(s);
        CreateRoot<TQClass_QMesImport>()->AssignDefinitions(*definition);
    } catch (const Exception&) {
    }
    if (!read) return 0;
    TQuarvoStream stored;
    job->SaveQuarvoClassToStream(stored);
    stored.SetPosition(0);
    CreateRoot<TQClass_QMesImport>()->LoadQuarvoClassFromStream(stored);
    return 0;
}
