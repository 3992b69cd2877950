// The conversion of one SEP1 field text into SEP3 by the layer converter's entry points, over the conversion test
// dictionaries: the input after its first byte is the field text (UTF-8); the first byte sets the options (bit 0
// handle incomplete texts, bit 1 extract sub-layers, bit 2 main-rock correction, bit 3 interpretation). For each of
// the nine field descriptors the text runs through the first pass, the second pass over the first pass's result and
// the single pass; then the sub-layers are converted, the report written and the petrography derived from the text
// as genesis. Nothing may raise, every run returns, and the tree keeps its single root.
#include "Sep3ConversionFuzz.h"

#include "core/TQClass_QuarvoTree.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "exchange/conversion/TLayerStatistic.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "exchange/conversion/TSEP3TreeConverter.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    if (Size < 1) return 0;
    fuzz::LoadConversionDictionaries(QStringLiteral("SEP1LAYERSYSLIB"));
    static const char* const fields[] = {"S3PETRO", "S3STRAT", "S3GENES", "S3FARBE", "S3ZUSAT",
                                         "S3BSBG",  "S3BSBV",  "S3BOGRP", "S3KALK"};
    const QString content = QString::fromUtf8(fuzz::Bytes(Data + 1, Size - 1));
    try {
        auto transformer = CreateRoot<TQClass_SvzCodeTransformer>();
        fuzz::AddRules(*transformer, "CODE", "S3PETRO", {{"fs", "fS"}, {"bo", "G:>bo"}, {"x", "t?"}, {"zz", "S:q"}});
        fuzz::AddRules(*transformer, "EXACT", "S3PETRO", {{"Sand", "S"}});
        fuzz::AddRules(*transformer, "PHRASE", "S3PETRO", {{"sandig", "s"}});
        fuzz::AddRules(*transformer, "KLAR", "S3PETRO", {{"'a'", "G,u"}, {"'b'", "E:"}});
        auto options = CreateRoot<TQClass_ObjectConvertOptions>();
        options->SetHandleIncompleteTexts((Data[0] & 1) != 0);
        options->SetExtractSublayers((Data[0] & 2) != 0);
        options->SetMainRockCorrection((Data[0] & 4) != 0);
        TLayerStatistic statistic;
        auto tree = CreateRuntime<TQuarvoTreeSEP3>();
        TSEP3TreeConverter converter(tree.get(), &statistic, options.get(), transformer.get(), (Data[0] & 8) != 0);
        const auto singleRoot = [&] {
            if (tree->Items()->Count() > 1) std::abort();
        };
        for (const char* field : fields) {
            const QString descriptor = QLatin1String(field);
            converter.CreateTreeSEP1SEP3Prepare(descriptor, content, 0, 10);
            singleRoot();
            const QString first = converter.Hauptschicht().Schicht();
            converter.CreateTreeSEP1SEP3Modify(descriptor, first, 0, 10);
            singleRoot();
            converter.CreateTreeSEP1SEP3(descriptor, content, 0, 10);
            singleRoot();
        }
        converter.GetMessageText(QStringLiteral("x"));
        if (converter.SubLayerCount() > 0) converter.MakeSublayers(0, 10);
        singleRoot();
        for (int i = 0; i < converter.SubLayerCount(); ++i) converter.GetSubLayer(i)->GetMessageText();
        converter.CreateTreeSEP1SEP3(QStringLiteral("S3PETRO"), content, 0, 10);
        TStringList convertList;
        for (const char* line : {"S|SUB", "u|||U", "t||x|T", "G|||||||K"}) convertList.Add(QLatin1String(line));
        TStringList list;
        TStringList subLists;
        converter.GetVUKEText(list, subLists, convertList, 0);
        converter.GetVUKEText(list, subLists, convertList, 1);
        QString petro = content.left(content.size() / 2);
        QString genes = content.mid(content.size() / 2);
        converter.ExtractPetroFromGenese(petro, genes);
        singleRoot();
    } catch (...) {
        std::abort();
    }
    return 0;
}
