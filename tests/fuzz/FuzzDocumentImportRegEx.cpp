// The document-import rules: the input as "CoreRegEx.cfg" (with or without its stream header) through
// LoadConfigFile, then every loaded rule run over a few file names, its own example among them. The program's errors
// (EQuarvoError for a damaged node, a newer version or a pattern that does not compile, read errors) are the answer
// to damage; the rules that loaded must store and read back, and a run must never give more items than files.
#include "FuzzInit.h"

#include "core/TQuarvoStream.h"
#include "core/TTQ_ValidInfo.h"
#include "exchange/import/TQClass_DocImportDepths.h"
#include "exchange/import/TQClass_DocumentImportRegExStandards.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString file = fuzz::WriteInputFile(QStringLiteral("CoreRegEx.cfg"), fuzz::Bytes(Data, Size));
    auto rules = CreateRoot<TQClass_DocumentImportRegExStandards>();
    try {
        rules->LoadConfigFile(file, {}, true);
    } catch (const Exception&) {
        return 0;
    }
    auto depths = CreateRoot<TQClass_DocImportDepths>();
    for (int i = 0; i < rules->Count(); ++i) {
        TQClass_DocumentImportRegExStandard* rule = rules->Standard(i);
        if (!rule) continue;
        TTQ_ValidInfo info;
        rule->ClassIsValid(rule, info);
        TStringList files;
        files.Add(QStringLiteral("/data/B12_1.5_2.0.jpg"));
        files.Add(QStringLiteral("C:\\scans\\b12-north.pdf"));
        files.Add(rule->Example());
        try {
            depths->ProcessExpression(files, rule);
        } catch (const Exception&) {
            continue;
        }
        if (depths->Count() > files.Count()) std::abort();
        for (int d = 0; d < depths->Count(); ++d) depths->Depth(d)->GetDocumentName(QStringLiteral("X"));
    }
    TQuarvoStream stored;
    rules->SaveQuarvoClassToStream(stored);
    stored.SetPosition(0);
    CreateRoot<TQClass_DocumentImportRegExStandards>()->LoadQuarvoClassFromStream(stored);
    return 0;
}
