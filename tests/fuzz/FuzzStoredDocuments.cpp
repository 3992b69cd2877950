// What the document archive reads back from a database: the input as the folder tree of a document set (the
// STRUCDEF blob, loaded as the folder-tree select does: a tree that fails to load is reset) and as the packed content
// of a document (ADC_DATA with bit 0 of ADC_OPT, unpacked as a read with unzip does). The archive's own errors are
// the answer to damage; afterwards the tree still has its root folder.
#include "FuzzInit.h"

#include "core/TQuarvoStream.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "platform/Exceptions.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QByteArray bytes = fuzz::Bytes(Data, Size);

    auto tree = CreateRoot<TQClass_DocumentStructure>();
    TQuarvoStream stream(bytes);
    try {
        tree->LoadQuarvoClassFromStream(stream);
    } catch (const std::exception&) {
        tree->ResetStructure();
    }
    if (!tree->GetRootNode() || tree->GetRootNode()->GetNodeType() != TADC_TreeEntryType::AdcTet_Folder)
        std::abort();
    tree->FindFolder(QStringLiteral("Photos"));

    auto item = CreateRoot<TQClass_DocumentItem>();
    item->SetADC_OPT(1);
    item->ADC_DATA = std::make_unique<TQuarvoStream>(bytes);
    try {
        item->UnZip(false);
    } catch (const std::exception&) {
    }
    return 0;
}
