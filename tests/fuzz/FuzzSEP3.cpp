// SEP3 layer descriptions as a user types them: the input after its first byte is the description (UTF-8), checked,
// explained, translated and split into shares against the small SEP3 test dictionaries. The first byte chooses the
// dictionary (bits 0-1: S3PETRO, S3SART, S3FARBE), the delimiter check (bit 2), a sub-layer (bit 3) and a layer from
// 2 to 10 m (bit 4). Nothing may raise, every temporary mark must be turned back and the translation must leave the
// number unit at metres.
#include "FuzzInit.h"

#include "core/TQClass_QuarvoTree.h"
#include "core/TTQ_ValidInfo.h"
#include "dictionaries/SEP3TestDictionaries.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "runtime/QuarvoLayerSignParts.h"

#include <QDir>

#include <cstdlib>

using namespace quarvo;

namespace {

bool MarksLeft(const TQuarvoTreeSEP3& ATree) {
    for (TQClass_QuarvoTreeNode* n = ATree.RootNode(); n; n = sep3::NextNode(n))
        if (n->Text() == QString(sep3::TransTestChar) || n->Text() == QString(sep3::AttribTestChar)) return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    if (Size < 1) return 0;
    static const bool loaded = [] {
        const QString folder = fuzz::HomeFolder() + QStringLiteral("/SEP3SYSLIB");
        QDir().mkpath(folder);
        QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
        test::LoadSEP3Dictionaries(*QuarvoDictionaryRegistration, folder);
        return true;
    }();
    (void)loaded;
    static const char* const dictionaries[] = {"S3PETRO", "S3SART", "S3FARBE", "S3PETRO"};
    const QString dictionary = QLatin1String(dictionaries[Data[0] & 3]);
    const QString content = QString::fromUtf8(fuzz::Bytes(Data + 1, Size - 1));
    try {
        auto tree = CreateRuntime<TQuarvoTreeSEP3>();
        TTQ_ValidInfo info;
        info.InLayerSubLayer = (Data[0] & 8) != 0;
        info.InLayerTop = (Data[0] & 16) ? 2 : 0;
        info.InLayerBottom = (Data[0] & 16) ? 10 : 0;
        tree->CreateTree(dictionary, content, info.InLayerTop, info.InLayerBottom, info.InLayerSubLayer);
        TSEP3_CheckOptions options;
        if (Data[0] & 4) options.Include(TSEP3_CheckOption::cop_NoTrennzeichen);
        tree->CheckSyntaxSEP3(info, options);
        if (MarksLeft(*tree)) std::abort();
        tree->GetErrorMsg(info);
        tree->GetErrorMsgKAB(info);
        TStringList codes;
        tree->FillErrorShowList(info, codes);
        tree->GenerateDelimiterInfo();
        tree->Translate(dictionary, false, content, 0, TWB_WhatText::Klartext, true, true);
        if (tree->CurrentNumberUnit != TCurrentNumberUnit::NumberUnitMeter) std::abort();
        TranslateSEP3(dictionary, false, content, 0, TWB_WhatText::DIN, false, false);
        TWBO_GAnteile parts;
        TConsistencyRefs refs{};
        CalculateSEP3GAnteile(dictionary, content, 0, parts, refs);
    } catch (...) {
        std::abort();
    }
    return 0;
}
