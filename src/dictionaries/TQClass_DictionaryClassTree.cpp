// The class tree of a dictionary: its nodes, the codes of class expressions and the display tree of the code search.
#include "dictionaries/TQClass_Dictionary.h"

#include "core/TQClass_QuarvoTree.h"
#include "dictionaries/TDictionaryQueryHelper.h"
#include "base/Q3_TC.h"
#include "base/QuarvoTexts.h"
#include "platform/Format.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

#include <algorithm>
#include <functional>

namespace quarvo {

namespace {

// An empty category on either side counts as a match, so nodes and codes without categories pass a
// category search. Otherwise one comma-separated part must equal the wanted category as a whole,
// trimmed and with case ignored: "Order, Stock" has "stock" but not "sto".
bool HasCategory(const QString& ACategories, const QString& AInputCategory) {
    if (AInputCategory.isEmpty() || ACategories.isEmpty()) return true;
    for (const QString& part : ACategories.split(QLatin1Char(',')))
        if (Trim(part).compare(AInputCategory, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Compares addresses, not code texts: two objects with the same text count as different codes.
bool Contains(const std::vector<TQClass_DictionaryCode*>& AList, const TQClass_DictionaryCode* ACode) {
    return std::find(AList.begin(), AList.end(), ACode) != AList.end();
}

// The node's parent node: the node that holds the child collection the node lies in; none for the root.
TQClass_DictionaryTreeNode* ParentNodeOf(const TQClass_DictionaryTreeNode& ANode) {
    return ANode.ParentQuarvo ? dynamic_cast<TQClass_DictionaryTreeNode*>(ANode.ParentQuarvo->ParentQuarvo) : nullptr;
}

// The first node of the subtree, depth first and parents before children, that the test accepts; none when none
// does.
TQClass_DictionaryTreeNode* FirstNode(TQClass_DictionaryTreeNode* ANode,
                                      const std::function<bool(const TQClass_DictionaryTreeNode&)>& AAccept) {
    if (!ANode) return nullptr;
    if (AAccept(*ANode)) return ANode;
    const TQClass_DictionaryTreeNodes& children = *ANode->ChildNodes();
    for (int i = 0; i < children.Count(); ++i)
        if (TQClass_DictionaryTreeNode* found = FirstNode(children.Node(i), AAccept)) return found;
    return nullptr;
}

// Every node of the subtree, depth first and parents before children.
void ForEachNode(TQClass_DictionaryTreeNode* ANode, const std::function<void(TQClass_DictionaryTreeNode&)>& AVisit) {
    // The visitor runs before the children are read. It may rename the node or change its data,
    // but it must not free it, because the child collection is read right after.
    if (!ANode) return;
    AVisit(*ANode);
    const TQClass_DictionaryTreeNodes& children = *ANode->ChildNodes();
    for (int i = 0; i < children.Count(); ++i) ForEachNode(children.Node(i), AVisit);
}

} // namespace

bool TQClass_DictionaryCode::CodeHasInputCategory(const QString& AInputCategory) const {
    return HasCategory(CodeCategories(), AInputCategory);
}

// ---- nodes

TQClass_DictionaryTreeNode* TQClass_DictionaryTreeNodes::Node(int AIndex) const {
    return dynamic_cast<TQClass_DictionaryTreeNode*>(CollectionItemClass(AIndex));
}

// The node is already in the collection when its type and name are set. Its data is left alone, so
// a caller that needs some sets it on the returned node.
TQClass_DictionaryTreeNode* TQClass_DictionaryTreeNodes::AddNode(TDictTreeNodeType ANodeType, const QString& ANodeName) {
    auto* node = AddClassToCollection<TQClass_DictionaryTreeNode>();
    node->SetNodeType(ANodeType);
    node->SetNodeName(ANodeName);
    return node;
}

bool TQClass_DictionaryTreeNode::NodeHasInputCategory(const QString& AInputCategory) const {
    return HasCategory(NodeCategories(), AInputCategory);
}

// Walks upwards, so the nearest parent comes first and the root last; the node's own name is not
// in the list. For root "R" with class "A" and node "B" below it, "B" gives "A", "R", and the root
// itself gives an empty list.
void TQClass_DictionaryTreeNode::GetParentNodeNameList(TStringList& AList) const {
    AList.Clear();
    for (const TQClass_DictionaryTreeNode* node = ParentNodeOf(*this); node; node = ParentNodeOf(*node))
        AList.Add(node->NodeName());
}

// Code nodes with the same data are passed over, but their children are still searched. A match
// ends the walk of its own subtree, not that of its siblings: with the same data on several
// branches the last one in tree order is returned, and within one branch the outermost.
TQClass_DictionaryTreeNode* TQClass_DictionaryTree::GetTreeClassEntryByClassData(const QString& AClassData) const {
    TQClass_DictionaryTreeNode* found = nullptr;
    const std::function<void(TQClass_DictionaryTreeNode*)> visit = [&](TQClass_DictionaryTreeNode* ANode) {
        if (ANode->IsClassNode() && ANode->NodeData() == AClassData) {
            found = ANode;
            return;
        }
        const TQClass_DictionaryTreeNodes& children = *ANode->ChildNodes();
        for (int i = 0; i < children.Count(); ++i) visit(children.Node(i));
    };
    if (TQClass_DictionaryTreeNode* root = RootNode()) visit(root);
    return found;
}

// A code node is tied to its code by name alone, so a renamed code would lose its nodes without
// this. All code nodes with the old name are changed, as a code may lie under several classes; a
// class node that happens to have the same name keeps it.
void TQClass_DictionaryTree::CodeChanged(const QString& AOldCode, const QString& ANewCode) {
    ForEachNode(RootNode(), [&](TQClass_DictionaryTreeNode& ANode) {
        if (!ANode.IsClassNode() && ANode.NodeName() == AOldCode) ANode.SetNodeName(ANewCode);
    });
}

// ---- the dictionary's tree operations

TQClass_DictionaryTreeNode* TQClass_Dictionary::TREE_GetTreeNodeByNodeData(const QString& ANodeData) const {
    // Takes class and code nodes alike and stops at the first match in tree order, unlike
    // GetTreeClassEntryByClassData.
    return FirstNode(DictionaryTree()->RootNode(),
                     [&](const TQClass_DictionaryTreeNode& ANode) { return ANode.NodeData() == ANodeData; });
}

void TQClass_Dictionary::TREE_ClearNodeData() {
    ForEachNode(DictionaryTree()->RootNode(), [](TQClass_DictionaryTreeNode& ANode) { ANode.SetNodeData(QString()); });
}

// Keeps the root object and frees what lies below it, so the tree must already have a root. Node
// pointers taken earlier, such as those TREE_GenTree attaches to the display tree, must not be
// used afterwards.
void TQClass_Dictionary::TREE_Reset() {
    TQClass_DictionaryTreeNode& root = *DictionaryTree()->RootNode();
    root.ChildNodes()->FreeAll();
    root.SetNodeType(TDictTreeNodeType::dicttn_class);
    root.SetNodeName(Description()->DisplayName());
    root.SetNodeData(QString());
}

QString TQClass_Dictionary::TREE_BuildValidKeysTree(const TStringList& AList) {
    QString result;
    TREE_Reset();
    TQClass_DictionaryTreeNode& root = *DictionaryTree()->RootNode();
    // Has to follow TREE_Reset, which empties the root's data. The entries then become a flat list
    // of code nodes under the root; an entry without a code gets no node, and the returned text
    // stays empty when all were found.
    root.SetNodeData(QStringLiteral("%ValidKeys"));
    for (const QString& entry : AList) {
        if (Codes()->FindCode(entry, false))
            root.ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code, entry);
        else
            result = Format(GetText(8539), {entry});
    }
    return result;
}

// The listed code itself is included, followed by the codes below its first node in the tree.
// Nothing here drops repeats: if "A" lies above "B" and both are listed, "B" is collected twice.
// ATreeCodes is added to, not cleared.
void TQClass_Dictionary::GetTreeCodesBelow(const TStringList& ACodes, TStringList& ATreeCodes) const {
    std::vector<TQClass_DictionaryCode*> codes;
    for (const QString& listed : ACodes)
        if (const TQClass_DictionaryTreeNode* node = TREE_GetTreeNodeByCode(listed)) TREE_GetTreeNodeCodes(node, codes);
    for (const TQClass_DictionaryCode* code : codes) ATreeCodes.Add(code->Code());
}

// A root alone does not count as a tree, so the answer is false right after TREE_Reset.
bool TQClass_Dictionary::TREE_HasTree() const {
    const TQClass_DictionaryTree* tree = DictionaryTree();
    const TQClass_DictionaryTreeNode* root = tree ? tree->RootNode() : nullptr;
    return root && root->ChildNodes()->Count() > 0;
}

// Appends to the list without clearing it or dropping repeats. A class node, or a code node whose
// name has no code in the dictionary, adds nothing itself, but its children are still walked.
void TQClass_Dictionary::TREE_GetTreeNodeCodes(const TQClass_DictionaryTreeNode* AStartNode,
                                               std::vector<TQClass_DictionaryCode*>& ANodeCodes) const {
    if (!AStartNode) return;
    if (TQClass_DictionaryCode* code = TREE_GetTreeNodeCode(AStartNode)) ANodeCodes.push_back(code);
    const TQClass_DictionaryTreeNodes& children = *AStartNode->ChildNodes();
    for (int i = 0; i < children.Count(); ++i) TREE_GetTreeNodeCodes(children.Node(i), ANodeCodes);
}

// The expression is tab-separated: an operator, then the data of one or more class nodes. "U"
// unites the classes, and other operators keep the codes that lie in all of them. With classes
// holding 1, 2, 3 and 2, 3, 4, "U" gives 1, 2, 3, 4, otherwise 2, 3. Blank parts are dropped
// first, and fewer than two remaining parts give nothing.
void TQClass_Dictionary::TREE_GetCodesForClassData(const QString& AClassData,
                                                   std::vector<TQClass_DictionaryCode*>& ACodes) const {
    QStringList parts;
    for (const QString& part : AClassData.split(QLatin1Char('\t'))) {
        const QString trimmed = Trim(part);
        if (!trimmed.isEmpty()) parts << trimmed;
    }
    if (parts.size() < 2) return;
    const bool unite = parts.first() == QLatin1String("U");
    std::vector<std::vector<TQClass_DictionaryCode*>> lists;
    // A class that is not in the tree adds no list, so it does not take part in the intersection
    // either.
    for (int i = 1; i < parts.size(); ++i)
        if (const TQClass_DictionaryTreeNode* node = DictionaryTree()->GetTreeClassEntryByClassData(parts[i])) {
            lists.emplace_back();
            TREE_GetTreeNodeCodes(node, lists.back());
        }
    for (std::size_t l = 0; l < lists.size(); ++l)
        for (TQClass_DictionaryCode* code : lists[l]) {
            // Guards against repeats within the classes and against codes the caller already had
            // in the list.
            if (Contains(ACodes, code)) continue;
            bool everywhere = true;
            for (std::size_t other = 0; !unite && other < lists.size() && everywhere; ++other)
                everywhere = other == l || Contains(lists[other], code);
            if (everywhere) ACodes.push_back(code);
        }
}

// The one place where a node is resolved to its code. It looks the name up at each call, so the
// result follows changes in the code collection; class nodes have no code.
TQClass_DictionaryCode* TQClass_Dictionary::TREE_GetTreeNodeCode(const TQClass_DictionaryTreeNode* ANode) const {
    if (!ANode || ANode->IsClassNode()) return nullptr;
    return Codes()->FindCode(ANode->NodeName(), false);
}

TQClass_DictionaryTreeNode* TQClass_Dictionary::TREE_GetTreeNodeByCode(const QString& ACode) const {
    return FirstNode(DictionaryTree()->RootNode(), [&](const TQClass_DictionaryTreeNode& ANode) {
        const TQClass_DictionaryCode* code = TREE_GetTreeNodeCode(&ANode);
        return code && code->Code() == ACode;
    });
}

void TQClass_Dictionary::TREE_GenTree(TQClass_QuarvoTree& ATree, const TDictionaryQueryHelper& AQueryHelper,
                                      TResourceLanguage AListLanguage) const {
    // The long texts of the codes over the standards of the list language (the interface language while that is
    // automatic), comments kept.
    TIntegerList standards;
    DictionaryLanguageStandards(AListLanguage, standards);
    const TDictionaryQueryRestriction& restriction = AQueryHelper.Restriction;
    const QString& category = restriction.InputCategory;
    // Whether a code node below the node (the node itself not counted) has the input category.
    const std::function<bool(const TQClass_DictionaryTreeNode&)> categoryBelow =
        [&](const TQClass_DictionaryTreeNode& ANode) {
            const TQClass_DictionaryTreeNodes& children = *ANode.ChildNodes();
            for (int i = 0; i < children.Count(); ++i) {
                const TQClass_DictionaryTreeNode& child = *children.Node(i);
                if ((!child.IsClassNode() && child.NodeHasInputCategory(category)) || categoryBelow(child))
                    return true;
            }
            return false;
        };
    const std::function<void(TQClass_DictionaryTreeNode*, TQClass_QuarvoTreeNode*)> visit =
        [&](TQClass_DictionaryTreeNode* ANode, TQClass_QuarvoTreeNode* AParent) {
            // Null for class nodes, so the code tests below let them through; those left without
            // children are removed at the end.
            const TQClass_DictionaryCode* code = TREE_GetTreeNodeCode(ANode);
            QString text;
            if (ANode->IsClassNode())
                text = ANode->NodeName();
            else if (code)
                text = code->Code() + QLatin1Char('\t') + code->FindLong(false, standards);
            bool group = false;
            // Returning here drops the code together with its subtree, even if a code further down
            // would start with the wanted text.
            if (!restriction.CodeStartsWith.isEmpty() && code && !code->Code().startsWith(restriction.CodeStartsWith))
                return;
            // A node outside the category stays as a mere group if a code node below it fits. It
            // then shows the long text without the code and carries no node data, which marks it
            // as not being a hit.
            if (!category.isEmpty() && !ANode->NodeHasInputCategory(category)) {
                if (!categoryBelow(*ANode)) return;
                group = true;
                if (code) text = code->DefaultLong();
            }
            if (!restriction.ClassNodes.isEmpty() && code && AQueryHelper.ShortCodes.IndexOfObject(code) < 0)
                return;
            TQClass_QuarvoTreeNode* shown = ATree.AddNameNode(AParent, text, -1, group ? nullptr : ANode);
            const TQClass_DictionaryTreeNodes& children = *ANode->ChildNodes();
            for (int i = 0; i < children.Count(); ++i) visit(children.Node(i), shown);
        };
    // The root goes through the same tests, so the display tree can stay empty.
    if (TQClass_DictionaryTreeNode* root = DictionaryTree()->RootNode()) visit(root, nullptr);
    if (!restriction.CodeStartsWith.isEmpty() || !category.isEmpty()) TREE_RemoveEmptyClassNodes(ATree);
}

// Deletes one node per pass and starts again, because the walk cannot go on from a deleted node
// and a deletion can empty the parent. With class "A" holding just an empty class "B", the first
// pass removes "B" and the second "A". The root is never deleted, and group nodes stay because
// they carry no data.
void TQClass_Dictionary::TREE_RemoveEmptyClassNodes(TQClass_QuarvoTree& ATree) {
    for (;;) {
        TQClass_QuarvoTreeNode* first = ATree.RootNode();
        if (!first || !first->HasChildren()) return;
        TQClass_QuarvoTreeNode* empty = nullptr;
        for (TQClass_QuarvoTreeNode* node = first; node && !empty; node = node->GetNext()) {
            const auto* data = dynamic_cast<const TQClass_DictionaryTreeNode*>(node->Data());
            if (node != first && data && data->IsClassNode() && !node->HasChildren()) empty = node;
        }
        if (!empty) return;
        empty->Delete();
    }
}

} // namespace quarvo
