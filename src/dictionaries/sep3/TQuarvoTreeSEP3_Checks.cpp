// The syntax checks of TQuarvoTreeSEP3.h, their messages and the lists of admissible codes.
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TTQ_ValidInfo.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"

#include <QScopeGuard>


namespace quarvo {

using namespace sep3;

namespace {

// Ignores case, as LoadedDictionary does, so "s3petro" takes the same branches as "S3PETRO".
bool SameDescriptor(const QString& A, const char* B) {
    return A.compare(QLatin1String(B), Qt::CaseInsensitive) == 0;
}

// Marker texts set during a check, put back on every exit.
class TMarks {
public:
    // One instance restores a single text to whatever it marked, so Mark may be given only nodes
    // that read AOriginal. The nodes belong to the tree and must outlive the instance.
    explicit TMarks(QChar AOriginal) : FOriginal(AOriginal) {}
    ~TMarks() {
        for (TQClass_QuarvoTreeNode* node : FNodes) node->SetText(QString(FOriginal));
    }
    void Mark(TQClass_QuarvoTreeNode* ANode, QChar AMark) {
        ANode->SetText(QString(AMark));
        FNodes.push_back(ANode);
    }

private:
    QChar FOriginal;
    std::vector<TQClass_QuarvoTreeNode*> FNodes;
};

// Despite the name this tests one ID against one list; callers loop over the members to find an ID
// common to several lists.
bool ListsShare(const TQClass_IDList& A, quint32 AID) {
    return A.HasID(AID);
}

} // namespace

// Rebuilds this tree with the layer bounds and the sublayer flag taken from ValidInfo, then runs
// the checks with no option set, so the delimiter check is included. The unnamed bool has no
// influence.
TQClass_QuarvoTreeNode* TQuarvoTreeSEP3::CheckSyntax(const QString& DictionaryDesc, bool, const QString& Inhalt,
                                                     TTQ_ValidInfo& ValidInfo) {
    CreateTree(DictionaryDesc, Inhalt, ValidInfo.InLayerTop, ValidInfo.InLayerBottom, ValidInfo.InLayerSubLayer);
    return CheckSyntaxSEP3(ValidInfo, {});
}

// Null results are stored as well, so a structure node is looked up once and not at every visit.
// The map holds pointers to separately allocated records, so a record handed out keeps its address
// while later calls add more; it is valid until FPlainRecords is cleared.
const TSEP3_NodeCodeInfo* TQuarvoTreeSEP3::PlainRecord(TQClass_QuarvoTreeNode* ANode) {
    auto found = FPlainRecords.find(ANode);
    if (found == FPlainRecords.end()) {
        auto info = std::make_unique<TSEP3_NodeCodeInfo>();
        if (!FillCodeInfo(ANode, 0, TWB_WhatText::Klartext, *info, true)) info.reset();
        found = FPlainRecords.emplace(ANode, std::move(info)).first;
    }
    return found->second.get();
}

// Keeps tree order and leaves out nodes without a record, so index 0 is the first real code;
// CheckAufzahl and CheckSARTFld choose their text number by that index. The pointers are borrowed
// from FPlainRecords.
std::vector<const TSEP3_NodeCodeInfo*> TQuarvoTreeSEP3::PlainCodes(const TQClass_QuarvoTreeNode* AParent) {
    std::vector<const TSEP3_NodeCodeInfo*> codes;
    for (TQClass_QuarvoTreeNode* node : CodeWalk(AParent))
        if (const TSEP3_NodeCodeInfo* info = PlainRecord(node)) codes.push_back(info);
    return codes;
}

// Runs the checks in a fixed order and stops at the first that returns a node. The formal check
// comes before those that read code types, so a code whose record has an Err is reported as such
// and not as a wrong transition or attribute.
TQClass_QuarvoTreeNode* TQuarvoTreeSEP3::CheckSyntaxSEP3(TTQ_ValidInfo& ValidInfo, TSEP3_CheckOptions ACheckOptions) {
    FPlainRecords.clear();
    // The records refer to codes inside the dictionaries, so they must not outlive the run; the
    // guard drops them on every return path and on an exception.
    auto dropRecords = qScopeGuard([this] { FPlainRecords.clear(); });
    ValidInfo.ErrorNumber = 0;
    ValidInfo.ErrorNumber2 = 0;
    ValidInfo.ErrorExtInfo.clear();
    if (OriExpression.isEmpty() || !RootNode()) return nullptr;
    // Must come before the other checks: the tree is then a root with one leaf for the whole
    // string and says nothing about its parts.
    if (FTooDeep) {
        ValidInfo.ErrorNumber = 2650;
        return RootNode();
    }
    // The option leaves out only the test of the raw string; CheckKlammer still compares the
    // parenthesis counts.
    if (!ACheckOptions.Contains(TSEP3_CheckOption::cop_NoTrennzeichen))
        if (TQClass_QuarvoTreeNode* node = CheckTrennzeichen(ValidInfo)) return node;
    using TCheck = TQClass_QuarvoTreeNode* (TQuarvoTreeSEP3::*)(TTQ_ValidInfo&);
    for (TCheck check : {&TQuarvoTreeSEP3::CheckKlammer, &TQuarvoTreeSEP3::CheckFormalCodes,
                         &TQuarvoTreeSEP3::CheckUebergang, &TQuarvoTreeSEP3::CheckAttribut,
                         &TQuarvoTreeSEP3::CheckAufzahl, &TQuarvoTreeSEP3::CheckSARTFld})
        if (TQClass_QuarvoTreeNode* node = (this->*check)(ValidInfo)) return node;
    return nullptr;
}

// Reads the string, not the tree, so a finding is returned as the root. 1853 is set in advance as
// the general text with the detail in ErrorNumber2; 2650 and 4011 replace it, and it goes back to
// 0 when nothing is found.
TQClass_QuarvoTreeNode* TQuarvoTreeSEP3::CheckTrennzeichen(TTQ_ValidInfo& V) {
    const QString& s = OriExpression;
    V.ErrorNumber = 1853;
    if (s.count(QLatin1Char('(')) != s.count(QLatin1Char(')'))) {
        V.ErrorNumber = 2650;
        return RootNode();
    }
    // A description may not end in an open position: "fS," gives 4008. The front test below is its
    // counterpart, where "-fS" gives 4009 but an opening parenthesis is accepted.
    if (!s.isEmpty() && QStringView(u"-(,").contains(s.back())) {
        V.ErrorNumber2 = 4008;
        return RootNode();
    }
    if (!s.isEmpty() && QStringView(u"-),").contains(s.front())) {
        V.ErrorNumber2 = 4009;
        return RootNode();
    }
    if (s.contains(QLatin1String(",,")) || s.contains(QLatin1String("--")) || s.contains(QLatin1Char(' '))) {
        V.ErrorNumber2 = 4010;
        return RootNode();
    }
    // Looks at neighbouring pairs, hence the stop one character before the end. "fS(gs)mS" gives
    // 4011 because "m" follows ")", "fS,-mS" gives 4012 and "fS-,mS" gives 4013. Doubled commas
    // and hyphens were already caught above.
    for (qsizetype i = 0; i + 1 < s.size(); ++i) {
        const QChar c = s[i];
        const QChar n = s[i + 1];
        if (c == QLatin1Char(')') && !QStringView(u")(,-").contains(n)) {
            V.ErrorNumber = 4011;
            return RootNode();
        }
        if (c == QLatin1Char(',') && (n == QLatin1Char(')') || n == QLatin1Char('-'))) {
            V.ErrorNumber2 = 4012;
            return RootNode();
        }
        if (c == QLatin1Char('-') && (n == QLatin1Char(')') || n == QLatin1Char(','))) {
            V.ErrorNumber2 = 4013;
            return RootNode();
        }
    }
    V.ErrorNumber = 0;
    return nullptr;
}

// With equal counts it looks for a node with empty text (4002); with unequal counts it looks for
// the first node that still contains a parenthesis, to place error 2650. Within CheckSyntaxSEP3
// the second case arises only with cop_NoTrennzeichen, as CheckTrennzeichen otherwise stops the
// run first.
TQClass_QuarvoTreeNode* TQuarvoTreeSEP3::CheckKlammer(TTQ_ValidInfo& V) {
    const bool balanced = OriExpression.count(QLatin1Char('(')) == OriExpression.count(QLatin1Char(')'));
    if (!balanced) V.ErrorNumber = 2650;
    for (TQClass_QuarvoTreeNode* n = RootNode(); n; n = NextNode(n)) {
        const QString text = n->Text();
        if (balanced && text.isEmpty()) {
            V.ErrorNumber = 4002;
            return n;
        }
        if (!balanced && (text.contains(QLatin1Char('(')) || text.contains(QLatin1Char(')')))) return n;
    }
    return nullptr;
}

TQClass_QuarvoTreeNode* TQuarvoTreeSEP3::CheckFormalCodes(TTQ_ValidInfo& V) {
    // A restriction that narrows nothing finds what the plain records find: they serve the later checks too.
    const TDictionaryQueryRestriction& restriction = V.InFieldDictionaryRestriction;
    if (restriction.ClassNodes.isEmpty() && restriction.CodeStartsWith.isEmpty()) {
        for (TQClass_QuarvoTreeNode* n = RootNode(); n; n = NextNode(n))
            if (const TSEP3_NodeCodeInfo* info = PlainRecord(n); info && info->Err != 0) {
                V.ErrorNumber = info->Err;
                return n;
            }
        return nullptr;
    }
    for (TQClass_QuarvoTreeNode* n = RootNode(); n; n = NextNode(n)) {
        // A fresh record per node, with the restriction assigned before the lookup that uses it.
        // These records stay out of FPlainRecords, whose entries are made without the field's
        // restriction.
        TSEP3_NodeCodeInfo info;
        info.Restriction->Assign(V.InFieldDictionaryRestriction);
        if (GetNodeCodeInfo(n, 0, TWB_WhatText::Klartext, info) && info.Err != 0) {
            V.ErrorNumber = info.Err;
            return n;
        }
    }
    return nullptr;
}

// Takes a transition together with the transitions nested in it as one group of codes. The group
// passes when its codes are all the same, or when each further code has a transition ID that all
// codes before it have too.
TQClass_QuarvoTreeNode* TQuarvoTreeSEP3::CheckUebergang(TTQ_ValidInfo& V) {
    TMarks marks(TransChar);
    for (TQClass_QuarvoTreeNode* t = RootNode(); t; t = NextNode(t)) {
        if (t->Text() != TransChar) continue;
        marks.Mark(t, TransTestChar);
        std::vector<const TSEP3_NodeCodeInfo*> members;
        for (TQClass_QuarvoTreeNode* n : CodeWalk(t)) {
            if (n->Text() == TransChar) {
                // Marking the nested transition makes the outer loop pass over it, since its codes
                // are already members of this group.
                marks.Mark(n, TransTestChar);
                continue;
            }
            if (const TSEP3_NodeCodeInfo* info = PlainRecord(n)) members.push_back(info);
        }
        if (members.size() < 2) continue;
        // Identical codes pass before their transition lists are looked at, so even a code with an
        // empty list may stand on both sides.
        if (std::all_of(members.begin(), members.end(),
                        [&](const auto& m) { return m->TheCode == members.front()->TheCode; }))
            continue;
        const auto transitions = [](const TSEP3_NodeCodeInfo& M) -> const TQClass_IDList& {
            return *M.FoundCode().CodeTypes()->Transitions();
        };
        for (const auto& m : members)
            if (transitions(*m).Count() == 0) {
                V.ErrorNumber = 4036;
                return m->Node;
            }
        // Sharing an ID with the neighbour alone is not enough. With lists {1,2}, {2,3} and {1,3}
        // the second member passes through 2, but the third fails: 1 is missing from the second
        // list and 3 from the first.
        for (std::size_t i = 1; i < members.size(); ++i) {
            const TQClass_IDList& own = transitions(*members[i]);
            bool passes = false;
            for (int k = 0; k < own.Count() && !passes; ++k) {
                const quint32 id = own.GetID(k);
                passes = std::all_of(members.begin(), members.begin() + qsizetype(i),
                                     [&](const auto& m) { return ListsShare(transitions(*m), id); });
            }
            if (passes) continue;
            // Collects the IDs that the members before the failing one have in common, for
            // FillErrorShowList to offer matching codes. In the example above that is "2", with
            // the second member as ErrorRelNode and the third returned. For i = 1 the inner range
            // is empty, so the whole first list is taken.
            QStringList common;
            const TQClass_IDList& first = transitions(*members.front());
            for (int k = 0; k < first.Count(); ++k) {
                const quint32 id = first.GetID(k);
                if (std::all_of(members.begin() + 1, members.begin() + qsizetype(i),
                                [&](const auto& m) { return ListsShare(transitions(*m), id); }))
                    common << QString::number(id);
            }
            V.ErrorRelNode = members[i - 1]->Node;
            V.ErrorExtInfo = common.join(QLatin1Char(','));
            V.ErrorNumber = 4018;
            V.ErrorNumber2 = 4019;
            return members[i]->Node;
        }
    }
    return nullptr;
}

// Applies to a number directly below a node reading "-", so it must not run while CheckUebergang
// has its transitions marked. "1-2-3" gives 4050, and "5-5" gives 4052 because the start must be
// strictly smaller than the end.
int TQuarvoTreeSEP3::CheckInterval(TQClass_QuarvoTreeNode* ANumberNode, TTQ_ValidInfo& V) const {
    TQClass_QuarvoTreeNode* parent = ANumberNode->ParentNode();
    if (!parent || parent->Text() != TransChar) return 0;
    const int count = parent->Items() ? parent->Items()->Count() : 0;
    if (count > 2) return 4050;
    if (count < 2) return 0;
    try {
        const double from = TextToFloatStrict(parent->Items()->Node(0)->Text());
        const double to = TextToFloatStrict(parent->Items()->Node(1)->Text());
        return from < to ? 0 : 4052;
    } catch (const EConvertError& E) {
        // An interval of something that is no number is reported, never raised.
        V.ErrorMessage = E.Message;
        return 4052;
    }
}

TQClass_QuarvoTreeNode* TQuarvoTreeSEP3::CheckAttribut(TTQ_ValidInfo& V) {
    const bool petro = SameDescriptor(DefDict, "S3PETRO");
    const TQClass_Dictionary* sart = LoadedDictionary(QStringLiteral("S3SART"));
    quint32 mainType = 0;
    quint32 secondType = 0;
    if (petro) {
        const TQClass_Dictionary* petroDict = LoadedDictionary(QStringLiteral("S3PETRO"));
        // For S3PETRO a missing dictionary ends the whole check without a finding, parts A and B
        // included. For other descriptors sart may be null, as part C, its only user, requires
        // petro.
        if (!petroDict || !sart) return nullptr;
        mainType = petroDict->TYPES_GetTypeIDByTypeOption(2);
        secondType = petroDict->TYPES_GetTypeIDByTypeOption(7);
    }
    TMarks marks(AttribChar);
    for (TQClass_QuarvoTreeNode* b = RootNode(); b; b = NextNode(b)) {
        if (b->Text() != AttribChar) continue;
        marks.Mark(b, AttribTestChar);
        // Deeper brackets are skipped by the walk, so attributes of attributes are tested when the
        // loop reaches their own bracket.
        const std::vector<const TSEP3_NodeCodeInfo*> attributes = PlainCodes(b);
        TQClass_QuarvoTreeNode* p = b->ParentNode();
        // A bracket behind a single code describes that code. Below an enumeration or transition
        // the parent has no record, and the bracket applies to every code found there, itself
        // excluded because the walk skips brackets.
        const TSEP3_NodeCodeInfo* single = PlainRecord(p);
        const std::vector<const TSEP3_NodeCodeInfo*> attributed =
            single ? std::vector<const TSEP3_NodeCodeInfo*>{single} : PlainCodes(p);

        // A: the attributes must be allowed.
        for (const auto& pa : attributed)
            for (const auto& q : attributes) {
                if (q->TheCode == QLatin1String("nf") && attributed.size() > 1) {
                    V.ErrorNumber = 4047;
                    return q->Node;
                }
                if (!q->FoundCode().AllowedAttributeOf(pa->FoundCode())) {
                    V.ErrorNumber = 4025;
                    V.ErrorNumber2 = 4026;
                    V.ErrorRelNode = pa->Node;
                    return q->Node;
                }
            }
        // B: numbers.
        int numberCount = 0;
        bool inEnumeration = false;
        for (const auto& a : attributes)
            if (a->FoundCode().HasTypeID(72)) {
                ++numberCount;
                const TQClass_QuarvoTreeNode* parent = a->Node->ParentNode();
                inEnumeration = inEnumeration || (parent && parent->Text() == EnumChar);
            }
        for (const auto& a : attributes) {
            if (!a->FoundCode().HasTypeID(72)) continue;
            for (const auto& pa : attributed) {
                int error = 0;
                // Where the described code accepts attribute ID 72, the number may have two digits
                // after the dot ("1.234" gives 4039) and must lie within OK and UK, ends included:
                // with 2 and 3.5, "3.6" gives 4038. Bounds that are both 0 switch the range test
                // off, and a text that does not read becomes NaN, which fails neither comparison.
                if (pa->FoundCode().HasAttributeID(72)) {
                    const QString text = a->TheCode;
                    const qsizetype dot = text.indexOf(QLatin1Char('.'));
                    if (dot >= 0 && text.size() - dot - 1 > 2) {
                        error = 4039;
                    } else {
                        const double value = TextToFloatOrNaN(text);
                        if ((OK != 0 || UK != 0) && (value < OK || value > UK)) error = 4038;
                    }
                    if (!error) error = CheckInterval(a->Node, V);
                    if (error) {
                        V.ErrorNumber = error;
                        return a->Node;
                    }
                } else {
                    error = CheckInterval(a->Node, V);
                    if (error) {
                        V.ErrorNumber = error;
                        return a->Node;
                    }
                    // Two numbers pass as an interval but not once one of them stands in an
                    // enumeration; three or more are refused in either case. The node returned is
                    // the described code, not a number.
                    if ((inEnumeration && numberCount > 1) || numberCount > 2) {
                        V.ErrorNumber = 4053;
                        return pa->Node;
                    }
                }
            }
        }
        // C: layer types as attributes of main components.
        const int nesting = CountParentAtt(b);
        // In a sublayer just brackets with a nesting of 0 are tested, otherwise those with 0 or 1.
        // A type ID of 0 is left out of the comparison below, so it matches no code.
        if (petro && (IsSubLayer ? nesting == 0 : nesting < 2)) {
            for (const auto& pa : attributes) {
                if (!sart->TYPES_CodeHasType(pa->TheCode, 86)) continue;
                for (const auto& q : attributed) {
                    if (!((mainType && q->FoundCode().HasTypeID(mainType)) ||
                          (secondType && q->FoundCode().HasTypeID(secondType))))
                        continue;
                    if (IsSubLayer) {
                        V.ErrorNumber = 4051;
                    } else {
                        V.ErrorNumber = 4029;
                        V.ErrorNumber2 = 4030;
                    }
                    V.ErrorRelNode = q->Node;
                    return pa->Node;
                }
            }
        }
    }
    return nullptr;
}

TQClass_QuarvoTreeNode* TQuarvoTreeSEP3::CheckAufzahl(TTQ_ValidInfo& V) {
    if (!SameDescriptor(DefDict, "S3PETRO")) return nullptr;
    const TQClass_Dictionary* petro = LoadedDictionary(QStringLiteral("S3PETRO"));
    if (!petro) return nullptr;
    const quint32 mainType = petro->TYPES_GetTypeIDByTypeOption(2);
    // The walk from the root skips attribute brackets but enters transitions, so every code
    // outside brackets must have the main type. The first code is reported with 4031, a later one
    // with 4027.
    const std::vector<const TSEP3_NodeCodeInfo*> codes = PlainCodes(RootNode());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (mainType && codes[i]->FoundCode().HasTypeID(mainType)) continue;
        V.ErrorNumber = i == 0 ? 4031 : 4027;
        V.ErrorNumber2 = 4032;
        V.ErrorRelNode = codes[i]->Node;
        return codes[i]->Node;
    }
    return nullptr;
}

// The counterpart of CheckAufzahl for S3SART: codes outside brackets need type ID 86, with 4033
// for the first code and 4453 for a later one.
TQClass_QuarvoTreeNode* TQuarvoTreeSEP3::CheckSARTFld(TTQ_ValidInfo& V) {
    if (!SameDescriptor(DefDict, "S3SART")) return nullptr;
    const std::vector<const TSEP3_NodeCodeInfo*> codes = PlainCodes(RootNode());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i]->FoundCode().HasTypeID(86)) continue;
        V.ErrorNumber = i == 0 ? 4033 : 4453;
        V.ErrorNumber2 = 4452;
        V.ErrorRelNode = codes[i]->Node;
        return codes[i]->Node;
    }
    return nullptr;
}

namespace {

// The node whose text is inserted into the message, for the three numbers formatted that way. Null
// for other numbers or when ErrorRelNode holds no tree node; the callers then use the unformatted
// text.
const TQClass_QuarvoTreeNode* FormattedNode(const TTQ_ValidInfo& V) {
    if (V.ErrorNumber != 4018 && V.ErrorNumber != 4025 && V.ErrorNumber != 4029) return nullptr;
    return dynamic_cast<const TQClass_QuarvoTreeNode*>(V.ErrorRelNode);
}

const QString TwoReturns = QStringLiteral("\r\r");

} // namespace

// ErrorMessage is used only while ErrorNumber is 0. A 4052 caused by an unreadable number
// therefore shows text 4052, although CheckInterval also stored the conversion message.
QString TQuarvoTreeSEP3::GetErrorMsg(const TTQ_ValidInfo& V) const {
    if (const TQClass_QuarvoTreeNode* node = FormattedNode(V))
        return GetTextFmt(quint16(V.ErrorNumber), {node->Text()}) + TwoReturns + GetText(quint16(V.ErrorNumber2));
    if (V.ErrorNumber != 0)
        return GetText(quint16(V.ErrorNumber)) + TwoReturns +
               (V.ErrorNumber2 != 0 ? GetText(quint16(V.ErrorNumber2)) : QString());
    return V.ErrorMessage;
}

// Differs from GetErrorMsg in that a formatted message comes without the second text, and that
// ErrorMessage is not consulted.
QString TQuarvoTreeSEP3::GetErrorMsgKAB(const TTQ_ValidInfo& V) const {
    if (const TQClass_QuarvoTreeNode* node = FormattedNode(V))
        return GetTextFmt(quint16(V.ErrorNumber), {node->Text()});
    return GetText(quint16(V.ErrorNumber)) + TwoReturns + GetText(quint16(V.ErrorNumber2));
}

// The result tells whether the error number has a list of admissible codes, not whether List was
// filled: it is also true when the node, its type or its dictionary is not available, and List is
// then left alone.
bool TQuarvoTreeSEP3::FillErrorShowList(const TTQ_ValidInfo& V, TStringList& List) {
    const int n = V.ErrorNumber;
    if (n != 4018 && n != 4025 && n != 4027 && n != 4031 && n != 4033 && n != 4453) return false;
    auto* node = dynamic_cast<TQClass_QuarvoTreeNode*>(V.ErrorRelNode);
    // Makes its own record, since the plain records are gone once CheckSyntaxSEP3 has returned.
    TSEP3_NodeCodeInfo info;
    if (!node || !GetNodeCodeInfo(node, 0, TWB_WhatText::Klartext, info) || !info.TypOK) return true;
    const TQClass_Dictionary* dictionary = LoadedDictionary(info.DicDesc);
    if (!dictionary) return true;
    TStringList types;
    quint8 compareList = 0;
    if (n == 4018) {
        compareList = 1;
        for (const QString& id : V.ErrorExtInfo.split(QLatin1Char(','), Qt::SkipEmptyParts)) types.Add(id);
    } else if (n == 4025) {
        // ErrorRelNode is the described code here, so its own attribute types say what may stand
        // in the bracket.
        const TQClass_IDList& allowed = *info.FoundCode().CodeTypes()->Attributes();
        for (int i = 0; i < allowed.Count(); ++i) types.Add(QString::number(allowed.GetID(i)));
    } else if (n == 4033 || n == 4453) {
        types.Add(QStringLiteral("86"));
    } else {
        // Left for 4027 and 4031, which both ask for the type that CheckAufzahl requires, found by
        // type option 2.
        types.Add(QString::number(dictionary->TYPES_GetTypeIDByTypeOption(2)));
    }
    dictionary->TYPES_GetCodesByTypeList(compareList, types, List, false);
    return true;
}

} // namespace quarvo
