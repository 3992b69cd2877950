// The analysis steps of the conversion of older layer descriptions over a field text as it comes from a layer
// record: the input after its first two bytes is the field text (UTF-8), parsed against the conversion test
// dictionaries. The first byte chooses the field (bits 0-2), the option to extract errata (bit 3), interpretation
// (bit 4) and a sub-layer with a stored tree (bit 5); the second chooses one tree edit and its two nodes (bits 0-3 the
// edit, bits 4-7 spread over the tree's nodes below the root). Nothing may raise, the tree keeps its single root,
// rendering from a copy leaves the tree as it was, and the steps write errata, clear texts and actions only as lines.
#include "Sep3ConversionFuzz.h"

#include "core/TQClass_QuarvoTree.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "exchange/conversion/TLayerStatistic.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "exchange/conversion/TSEP3TreeConverter.h"

#include <cstdlib>
#include <vector>

using namespace quarvo;

namespace {

QString Shape(const TQClass_QuarvoTreeNode* ANode) {
    QString Text = ANode->Text();
    for (const TQClass_QuarvoTreeNode* Child = ANode->GetFirstChild(); Child; Child = Child->GetNextSibling())
        Text += QLatin1Char('[') + Shape(Child) + QLatin1Char(']');
    return Text;
}

std::vector<TQClass_QuarvoTreeNode*> NodesBelowRoot(const TQuarvoTreeSEP3& ATree) {
    std::vector<TQClass_QuarvoTreeNode*> Nodes;
    if (TQClass_QuarvoTreeNode* Root = ATree.RootNode())
        for (TQClass_QuarvoTreeNode* Node = Root->GetNext(); Node; Node = Node->GetNext()) Nodes.push_back(Node);
    return Nodes;
}

void Edit(TSEP3TreeConverter& AConverter, TQuarvoTreeSEP3& ATree, quint8 ASelector, TSubSchicht& ALayer) {
    const std::vector<TQClass_QuarvoTreeNode*> Nodes = NodesBelowRoot(ATree);
    if (Nodes.empty()) return;
    TQClass_QuarvoTreeNode* A = Nodes[(ASelector >> 4) % Nodes.size()];
    TQClass_QuarvoTreeNode* B = Nodes[((ASelector >> 4) * 7 + 3) % Nodes.size()];
    switch (ASelector & 15) {
    case 0:
        AConverter.AttachAsAttribute(A, B);
        break;
    case 1:
        if (TSEP3TreeConverter::HasAttributeNode(A) && A->GetFirstChild()->HasChildren())
            AConverter.SwapWithFirstAttribute(A);
        break;
    case 2:
        AConverter.MoveBeforeAndSwap(A, B);
        break;
    case 3:
        AConverter.AddToEnumeration(A, B);
        break;
    case 4:
        AConverter.MakeAttributeOfNext(A);
        break;
    case 5:
        AConverter.MergeQnNumber(A);
        break;
    case 6:
        TSEP3TreeConverter::LiftIntoPlace(A, B);
        break;
    case 7:
        TSEP3TreeConverter::ReplaceKeepingText(A, B);
        break;
    case 8:
        TSEP3TreeConverter::MoveBehind(A, B);
        break;
    case 9:
        AConverter.ExtractDepthRange(ALayer, A);
        break;
    case 10:
        AConverter.AttachAttributeWithFollowers(A, B);
        break;
    case 11:
        AConverter.BuildSARTNode(&ALayer, A);
        break;
    case 12:
        AConverter.MergeSARTAttribute(A, B);
        break;
    case 13:
        AConverter.RemovePetroGeneticTerm(A);
        break;
    default:
        AConverter.FindAttributeTarget(A);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    if (Size < 2) return 0;
    fuzz::LoadConversionDictionaries(QStringLiteral("SEP3CONVSYSLIB"));
    static const char* const fields[] = {"S3PETRO", "S3GENES", "S3STRAT", "S3FARBE",
                                         "S3ZUSAT", "S3BSBG",  "S3KALK",  "S3PETRO"};
    const QString field = QLatin1String(fields[Data[0] & 7]);
    const QString content = QString::fromUtf8(fuzz::Bytes(Data + 2, Size - 2));
    try {
        auto transformer = CreateRoot<TQClass_SvzCodeTransformer>();
        fuzz::AddRules(*transformer, "CODE", "S3PETRO", {{"fs", "fS"}, {"bo", "G:>bo"}, {"x", "t?"}});
        fuzz::AddRules(*transformer, "CODE", "S3FARBE", {{"dkl", "d"}});
        fuzz::AddRules(*transformer, "KLAR", "S3PETRO",
                 {{"'a'", "G,u"}, {"'b'", "E:"}, {"'c'", "I:x&E:"}, {"'d'", "[TYP=T]u|t"}});
        auto options = CreateRoot<TQClass_ObjectConvertOptions>();
        options->SetExtractErrata((Data[0] & 8) != 0);
        TLayerStatistic statistic;
        statistic.MainRock = QStringLiteral("fS-mS");
        statistic.PetCodes().Add(QStringLiteral("H"));
        auto tree = CreateRuntime<TQuarvoTreeSEP3>();
        TSEP3TreeConverter converter(tree.get(), &statistic, options.get(), transformer.get(), (Data[0] & 16) != 0);
        tree->CreateTreeSEP3(field, content, 0, 10, (Data[0] & 32) != 0);
        converter.SetDictionary(sep3::LoadedDictionary(field));
        if (!tree->RootNode()) return 0;

        TSubSchicht layer;
        layer.SetSARTKey(QStringLiteral("bst2?(dn)"));
        if (Data[0] & 32) layer.SetTreeAndNode(tree->RootNode());
        const QString before = Shape(tree->RootNode());
        converter.CurrentTreeText();
        if (Shape(tree->RootNode()) != before) std::abort();

        converter.ApplyCodeRules();
        converter.ReplaceClearTexts();
        converter.ConvertGeneseBo();
        converter.MergeStratAttribute();
        converter.CollectPetHCodes();
        Edit(converter, *tree, Data[1], layer);
        converter.ExtractForeignEntries(layer);
        converter.TakeGenesePGCodes();
        for (TQClass_QuarvoTreeNode* node : NodesBelowRoot(*tree)) {
            TQClass_QuarvoTreeNode* found = nullptr;
            converter.FindAllowedAttributeChild(node, found);
            converter.FindTypedInPreviousSiblings(node, QStringLiteral("tiefe"));
            converter.ContainsSubLayerNode(node);
            converter.IsPlainNumber(node);
            converter.IsNumberKindCode(node);
        }
        if (tree->Items()->Count() != 1) std::abort();
        converter.CurrentTreeText();
        TSEP3TreeConverter::TreeToText(*tree);
    } catch (...) {
        std::abort();
    }
    return 0;
}
