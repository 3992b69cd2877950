// The parse tree of TQuarvoTreeSEP3.h: building it from a code string and the questions about its structure.
//
// The string is rewritten into an expression of the formula parser's operators (U+00B6 loosest, "-", U+00AE
// tightest; "~" as loose as U+00B6), split into two-operand nodes by the parser's rules (the operator least deep in
// parentheses, then the loosest, the rightmost of equal ones; operands trimmed and stripped of enclosing pairs of
// parentheses; text in apostrophes not split), and reshaped by the rewriting passes. All of it runs on a working
// tree of plain nodes, without recursion, and only the finished tree is copied into the tree's nodes: a string of
// any length (or a nest of parentheses) neither overflows the stack nor takes quadratic time.
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "platform/SysUtils.h"
#include "tables/IQuarvoDictionaries.h"

#include <deque>

namespace quarvo {

QUARVO_CLASS_IMPL(TQuarvoTreeSEP3)

TQClass_Dictionary* sep3::LoadedDictionary(const QString& ADescriptor) {
    if (ADescriptor.isEmpty()) return nullptr;
    IQuarvoDictionaryRegistration* registration = GetQuarvoDictionaryRegistration();
    return registration ? dynamic_cast<TQClass_Dictionary*>(registration->GetDictionaryByDescriptor(ADescriptor))
                        : nullptr;
}

namespace {

using namespace sep3;

constexpr QChar EscOpen = QChar(0x00C5);
constexpr QChar EscClose = QChar(0x00C6);
constexpr QChar EscMinus = QChar(0x00C7);
constexpr QChar EscComma = QChar(0x00C8);
constexpr QChar Apostrophe = QLatin1Char('\'');

// A node of the working tree.
struct TWorkNode {
    QString Text;
    std::deque<TWorkNode*> Children;
};

class TWorkTree {
public:
    TWorkNode* New(QString AText) {
        FNodes.push_back(std::make_unique<TWorkNode>());
        FNodes.back()->Text = std::move(AText);
        return FNodes.back().get();
    }

private:
    std::vector<std::unique_ptr<TWorkNode>> FNodes;
};

int OperatorRank(QChar C) {
    if (C == EnumChar || C == QLatin1Char('~')) return 0;
    if (C == TransChar) return 3;
    if (C == AttribOpChar) return 4;
    return -1;
}

// The deepest nesting of parentheses in the string.
int BracketDepth(const QString& S) {
    int depth = 0;
    int deepest = 0;
    for (const QChar c : S) {
        if (c == QLatin1Char('(')) deepest = std::max(deepest, ++depth);
        else if (c == QLatin1Char(')') && depth > 0) --depth;
    }
    return deepest;
}

// The formula parser's splitting of one expression into two-operand nodes.
class TSplitter {
public:
    TSplitter(const QString& AExpression, TWorkTree& ATree) : E(AExpression), Tree(ATree) {}

    TWorkNode* Build() {
        TWorkNode* top = Tree.New(QString());
        std::vector<TItem> work{{top, 0, E.size()}};
        while (!work.empty()) {
            const TItem item = work.back();
            work.pop_back();
            Split(item, work);
        }
        return top;
    }

private:
    struct TItem {
        TWorkNode* Node;
        qsizetype First;
        qsizetype End;
    };

    // Trimmed once, then enclosing pairs of parentheses removed.
    void Strip(qsizetype& First, qsizetype& End) const {
        while (First < End && E[First].unicode() <= 32) ++First;
        while (End > First && E[End - 1].unicode() <= 32) --End;
        while (End - First >= 2 && E[First] == QLatin1Char('(')) {
            int depth = 1;
            bool quoted = false;
            qsizetype match = -1;
            for (qsizetype i = First + 1; i < End; ++i) {
                const QChar c = E[i];
                if (c == Apostrophe) quoted = !quoted;
                else if (!quoted && c == QLatin1Char('(')) ++depth;
                else if (!quoted && c == QLatin1Char(')') && --depth == 0) {
                    match = i;
                    break;
                }
            }
            if (match != End - 1) break;
            ++First;
            --End;
        }
    }

    void Split(const TItem& AItem, std::vector<TItem>& Work) {
        qsizetype first = AItem.First;
        qsizetype end = AItem.End;
        Strip(first, end);
        // The root: least deep, then loosest; the rightmost of equal ones. Every operator of that depth and rank
        // is a root of the left-leaning chain the parser builds from them.
        int bestDepth = 0;
        int bestRank = -1;
        std::vector<qsizetype> roots;
        int depth = 0;
        bool quoted = false;
        for (qsizetype p = end - 1; p >= first; --p) {
            const QChar c = E[p];
            if (c == Apostrophe) {
                quoted = !quoted;
                continue;
            }
            if (quoted) continue;
            if (c == QLatin1Char(')')) ++depth;
            else if (c == QLatin1Char('(')) --depth;
            const int rank = OperatorRank(c);
            if (rank < 0) continue;
            if (bestRank < 0 || depth < bestDepth || (depth == bestDepth && rank < bestRank)) {
                bestDepth = depth;
                bestRank = rank;
                roots.clear();
            }
            if (depth == bestDepth && rank == bestRank) roots.push_back(p);
        }
        if (roots.empty()) {
            AItem.Node->Text = E.mid(first, end - first);
            return;
        }
        std::reverse(roots.begin(), roots.end());
        // The chain: op_k(op_k-1(... op_1(x0, x1) ...), x_k); the outermost is AItem.Node.
        TWorkNode* node = AItem.Node;
        for (std::size_t i = roots.size(); i-- > 0;) {
            const qsizetype at = roots[i];
            node->Text = E[at];
            const qsizetype rightEnd = i + 1 < roots.size() ? roots[i + 1] : end;
            TWorkNode* right = Tree.New(QString());
            if (i == 0) {
                qsizetype leftFirst = first;
                qsizetype leftEnd = at;
                Strip(leftFirst, leftEnd);
                const bool leftEmpty = leftFirst >= leftEnd;
                if (!(leftEmpty && E[at] == TransChar)) {
                    TWorkNode* left = Tree.New(QString());
                    node->Children.push_back(left);
                    Work.push_back({left, first, at});
                }
                node->Children.push_back(right);
            } else {
                TWorkNode* left = Tree.New(QString());
                node->Children.push_back(left);
                node->Children.push_back(right);
                node = left;
            }
            Work.push_back({right, at + 1, rightEnd});
        }
    }

    const QString& E;
    TWorkTree& Tree;
};

// Calls AVisit on every node in tree order; AVisit may change the node's children before they are visited and
// returns the node that now stands at that place.
template <class Visit>
void WalkTree(TWorkNode* ARoot, Visit AVisit) {
    std::vector<TWorkNode*> stack{ARoot};
    while (!stack.empty()) {
        TWorkNode* node = stack.back();
        stack.pop_back();
        AVisit(node);
        for (auto it = node->Children.rbegin(); it != node->Children.rend(); ++it) stack.push_back(*it);
    }
}

// Steps 6 and 7: a child of the same text gives its children to the front of the node's children.
void Flatten(TWorkNode* ARoot, QChar AText) {
    WalkTree(ARoot, [&](TWorkNode* N) {
        if (N->Text != AText) return;
        for (;;) {
            auto found = std::find_if(N->Children.begin(), N->Children.end(),
                                      [&](const TWorkNode* C) { return C->Text == AText; });
            if (found == N->Children.end()) return;
            TWorkNode* child = *found;
            N->Children.erase(found);
            N->Children.insert(N->Children.begin(), child->Children.begin(), child->Children.end());
        }
    });
}

// Steps 8 to 10 on the attribute operators. A change never makes an earlier node match, so each pass goes on at
// the place of the change instead of starting again from the first node; the result is the same.
void AttributePasses(TWorkNode* ARoot, TWorkTree& ATree) {
    const auto isOp = [](const TWorkNode* N) { return N->Text == AttribOpChar; };
    // Removal of empty operands.
    WalkTree(ARoot, [&](TWorkNode* N) {
        while (isOp(N) && N->Children.size() >= 2 && N->Children.front()->Text.isEmpty()) N->Children.pop_front();
    });
    // Dissolving of single operands: the child takes the node's place.
    WalkTree(ARoot, [&](TWorkNode* N) {
        for (auto& child : N->Children)
            while (isOp(child) && child->Children.size() == 1) child = child->Children.front();
    });
    // Attaching of attributes: the first operand F gets a bracket with the further operands and takes the place.
    WalkTree(ARoot, [&](TWorkNode* N) {
        for (auto& child : N->Children) {
            while (isOp(child) && child->Children.size() >= 2) {
                TWorkNode* f = child->Children.front();
                TWorkNode* bracket = ATree.New(QString(AttribChar));
                bracket->Children.assign(child->Children.begin() + 1, child->Children.end());
                f->Children.push_back(bracket);
                child = f;
            }
        }
    });
}

int TreeDepth(TWorkNode* ARoot) {
    int deepest = 0;
    std::vector<std::pair<TWorkNode*, int>> stack{{ARoot, 1}};
    while (!stack.empty()) {
        const auto [node, level] = stack.back();
        stack.pop_back();
        deepest = std::max(deepest, level);
        for (TWorkNode* child : node->Children) stack.emplace_back(child, level + 1);
    }
    return deepest;
}

void UndoEscapes(QString& S) {
    for (QChar& c : S) {
        if (c == EscOpen) c = QLatin1Char('(');
        else if (c == EscClose) c = QLatin1Char(')');
        else if (c == EscMinus) c = QLatin1Char('-');
        else if (c == EscComma) c = QLatin1Char(',');
    }
}

} // namespace

// The position is the SortID when the list was not reordered behind the node's back; else it is searched.
TQClass_QuarvoTreeNode* sep3::NextSibling(const TQClass_QuarvoTreeNode* ANode) {
    auto* list = ANode ? dynamic_cast<TQClass_QuarvoTreeNodes*>(ANode->ParentQuarvo) : nullptr;
    if (!list) return nullptr;
    int i = ANode->SortID - 1;
    if (i < 0 || i >= list->Count() || list->Node(i) != ANode) i = list->IndexOf(ANode);
    return i >= 0 && i + 1 < list->Count() ? list->Node(i + 1) : nullptr;
}

TQClass_QuarvoTreeNode* sep3::NextAfterSubtree(const TQClass_QuarvoTreeNode* ANode) {
    for (const TQClass_QuarvoTreeNode* n = ANode; n; n = n->ParentNode())
        if (TQClass_QuarvoTreeNode* s = NextSibling(n)) return s;
    return nullptr;
}

TQClass_QuarvoTreeNode* sep3::NextNode(const TQClass_QuarvoTreeNode* ANode) {
    if (!ANode) return nullptr;
    if (TQClass_QuarvoTreeNode* child = ANode->GetFirstChild()) return child;
    return NextAfterSubtree(ANode);
}

void TQuarvoTreeSEP3::InitRuntime() {
    inherited::InitRuntime();
    FunctionList()->Clear();
    SetExpression(QString());
    QuarvoType = QuarvoFormulaType::Empty;
    CurrentNumberUnit = TCurrentNumberUnit::NumberUnitMeter;
}

void TQuarvoTreeSEP3::SetOpNames() {
    for (int i = 1; i <= OperatorCount; ++i) OpName[i] = QStringLiteral("~");
    OpName[2] = QString(TransChar);
    OpName[3] = QString(AttribOpChar);
    OpName[12] = QString(EnumChar);
}

void TQuarvoTreeSEP3::CreateTree(const QString& DictionaryDesc, const QString& Inhalt, double AOK, double AUK,
                                 bool AIsSubLayer, int) {
    CreateTreeSEP3(DictionaryDesc, Inhalt, AOK, AUK, AIsSubLayer);
}

void TQuarvoTreeSEP3::CreateTreeSEP3(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK,
                                     bool AIsSubLayer) {
    const QString trimmed = TrimRight(Inhalt);
    TQClass_Dictionary* dictionary = LoadedDictionary(ADefDict);
    if (trimmed.isEmpty() || !dictionary) return;
    DefDict = ADefDict;
    QuarvoType = QuarvoFormulaType::SEP3Syntax;
    OriExpression = trimmed;
    OK = AOK;
    UK = AUK;
    IsSubLayer = AIsSubLayer;
    FTooDeep = false;
    FPlainRecords.clear();
    Items()->FreeAll();

    const QString delimiters = dictionary->Description()->Delimiters();
    const auto isDelimiter = [&](QChar C) { return delimiters.contains(C); };
    QString working = OriExpression;
    if (isDelimiter(QLatin1Char('+'))) working.replace(QLatin1Char('+'), TransChar);
    if (isDelimiter(QLatin1Char('/'))) working.replace(QLatin1Char('/'), TransChar);

    TWorkTree work;
    TWorkNode* root = work.New(QString(RootChar));
    if (BracketDepth(OriExpression) > MaxBracketDepth) {
        FTooDeep = true;
    } else {
        QString expression;
        expression.reserve(working.size() + 16);
        for (qsizetype i = 0; i < working.size(); ++i) {
            const QChar c = working[i];
            if (c == QLatin1Char(' ')) {
                expression += BlankChar;
            } else if (c == QLatin1Char('(')) {
                if (isDelimiter(c)) {
                    expression += AttribOpChar;
                    expression += c;
                    if (i + 1 < working.size() && working[i + 1] == QLatin1Char(')')) expression += BlankChar;
                } else {
                    expression += EscOpen;
                }
            } else if (c == QLatin1Char(')')) {
                expression += isDelimiter(c) ? c : EscClose;
            } else if (c == QLatin1Char(',')) {
                expression += isDelimiter(c) ? EnumChar : EscComma;
            } else if (c == TransChar) {
                expression += isDelimiter(c) ? c : EscMinus;
            } else {
                expression += c;
            }
        }
        expression = TrimRight(expression);
        TSplitter splitter(expression, work);
        root->Children.push_back(splitter.Build());
        Flatten(root, EnumChar);
        Flatten(root, TransChar);
        AttributePasses(root, work);
        if (TreeDepth(root) > MaxTreeDepth) {
            FTooDeep = true;
            root->Children.clear();
        }
    }
    if (FTooDeep) root->Children.push_back(work.New(OriExpression));

    // Copy into the tree's nodes.
    TQClass_QuarvoTreeNodes* nodes = Items();
    std::vector<std::pair<TWorkNode*, TQClass_QuarvoTreeNode*>> stack{{root, nullptr}};
    while (!stack.empty()) {
        const auto [source, parent] = stack.back();
        stack.pop_back();
        QString text = source->Text;
        UndoEscapes(text);
        TQClass_QuarvoTreeNode* node = nodes->AddChild(parent, text);
        for (auto it = source->Children.rbegin(); it != source->Children.rend(); ++it) stack.emplace_back(*it, node);
    }
}

double TQuarvoTreeSEP3::GetDepthFromObThickness(double AThickness) const {
    return UK - OK > AThickness ? OK + AThickness : AThickness;
}

double TQuarvoTreeSEP3::GetDepthFromUnThickness(double AThickness) const {
    return UK - OK > AThickness ? UK - AThickness : AThickness;
}

TQClass_QuarvoTreeNode* TQuarvoTreeSEP3::RootNode() const {
    return Items() ? Items()->GetFirstNode() : nullptr;
}

bool TQuarvoTreeSEP3::NodeIsAttributChar(const TQClass_QuarvoTreeNode* ANode) const {
    if (!ANode) return false;
    const QString text = ANode->Text();
    if (text.size() == 1) return text[0] == AttribChar || text[0] == AttribTestChar;
    return !text.isEmpty() && text == GetText(4044);
}

bool TQuarvoTreeSEP3::IsAttribut(const TQClass_QuarvoTreeNode* ANode) const {
    return CountParentAtt(ANode) > 0;
}

int TQuarvoTreeSEP3::CountParentAtt(const TQClass_QuarvoTreeNode* ANode) const {
    int count = 0;
    for (const TQClass_QuarvoTreeNode* p = ANode ? ANode->ParentNode() : nullptr; p; p = p->ParentNode())
        if (NodeIsAttributChar(p)) ++count;
    return count;
}

bool TQuarvoTreeSEP3::HasDirectAttribut(const TQClass_QuarvoTreeNode* ANode, TQClass_QuarvoTreeNode*& AttNode) const {
    AttNode = nullptr;
    if (!ANode) return false;
    for (TQClass_QuarvoTreeNode* c = ANode->GetFirstChild(); c; c = NextSibling(c))
        if (c->Text() == AttribChar) {
            AttNode = c;
            return true;
        }
    return false;
}

bool TQuarvoTreeSEP3::HasAttribut(const TQClass_QuarvoTreeNode* ANode, TQClass_QuarvoTreeNode*& AttNode) const {
    if (HasDirectAttribut(ANode, AttNode)) return true;
    const TQClass_QuarvoTreeNode* parent = ANode ? ANode->ParentNode() : nullptr;
    if (parent && (parent->Text() == EnumChar || parent->Text() == TransChar)) return HasDirectAttribut(parent, AttNode);
    return false;
}

TQClass_QuarvoTreeNode* TQuarvoTreeSEP3::DoNextSkipAtt(const TQClass_QuarvoTreeNode* ANode) const {
    if (!ANode) return nullptr;
    const QString text = ANode->Text();
    if (text != AttribChar && text != AttribTestChar) return NextNode(ANode);
    return NextAfterSubtree(ANode);
}

std::vector<TQClass_QuarvoTreeNode*> TQuarvoTreeSEP3::CodeWalk(const TQClass_QuarvoTreeNode* AParent) const {
    std::vector<TQClass_QuarvoTreeNode*> nodes;
    if (!AParent) return nodes;
    for (TQClass_QuarvoTreeNode* n = AParent->GetFirstChild(); n && n->HasAsParent(AParent); n = DoNextSkipAtt(n))
        nodes.push_back(n);
    return nodes;
}

bool TQuarvoTreeSEP3::CheckTyp(const TQClass_QuarvoTreeNode* ANode, const QString& Nodetyp) {
    if (!ANode) return false;
    if (Nodetyp == EnumChar || Nodetyp == TransChar || Nodetyp == AttribChar || Nodetyp == RootChar)
        return ANode->Text() == Nodetyp;
    TSEP3_NodeCodeInfo info;
    if (!GetNodeCodeInfo(const_cast<TQClass_QuarvoTreeNode*>(ANode), 0, TWB_WhatText::Klartext, info)) return false;
    if (!info.CodeFound || !info.TypOK) return false;
    return info.FoundCode().HasTypeID(quint32(StrToInt(Nodetyp)));
}

} // namespace quarvo
