/*
 * Decides whether the coded text of a table field satisfies a clause of a layer query. Prepare
 * splits the definition texts into run-time lists, the field content is parsed into a code tree,
 * and each code node that an entry of ClauselDef matches is then put through the position,
 * transition and attribute tests. One node that passes all three makes the clause true. The tests
 * read only the prepared lists, so Prepare has to run after a definition text changes and before a
 * test. The ClassIsValid methods read the raw texts instead and need no preparation.
 */
#include "queries/layerqueries/TQ_SVQ_Clausel.h"

#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQ_Property.h"
#include "core/TTQ_ValidInfo.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SVQ_SearchDef)
QUARVO_CLASS_IMPL(TQClass_SVQ_ClauselTreePos)
QUARVO_CLASS_IMPL(TQClass_SVQ_ClauselTransition)
QUARVO_CLASS_IMPL(TQClass_SVQ_ClauselAttributes)
QUARVO_CLASS_IMPL(TQClass_SVQ_Clausel)
QUARVO_CLASS_IMPL(TQClass_SVQ_Clausels)

namespace {

// Serves twice: as the keyword searched for in a definition text and as the prefix of the expanded
// list entries, which EntryMatches cuts off again by its length.
const QString IntreeKeyword = QStringLiteral("INTREE");

// The parts of a comma-separated text, trimmed, empty parts dropped, appended to the list.
void AddCommaParts(const QString& AText, TStringList& AList) {
    for (const QString& part : AText.split(QLatin1Char(',')))
        if (const QString trimmed = Trim(part); !trimmed.isEmpty()) AList.Add(trimmed);
}

// Reads the raw text, so validation works before Prepare; a definition that is null has no colon.
bool HasColon(const TQClass_SVQ_SearchDef* ADef) {
    return ADef && ADef->SingleDef().contains(QLatin1Char(':'));
}

// Judges the raw text, unlike ListDefEmpty, which judges the prepared list: a text of " , " is not
// empty here but yields an empty list.
bool DefEmpty(const TQClass_SVQ_SearchDef* ADef) {
    return !ADef || ADef->SingleDef().isEmpty();
}

bool ListDefEmpty(const TQClass_SVQ_SearchDef* ADef) {
    return !ADef || ADef->ListDef().Count() == 0;
}

// What the clause test reads of a node's code record.
TSVQ_CodeInfo SVQ_CodeInfo(const TSEP3_NodeCodeInfo& ARecord) {
    TSVQ_CodeInfo code;
    code.TheCode = ARecord.TheCode;
    // Every kind other than plain code and Munsell collapses to nct_Other, which the clause test
    // skips for the node under test.
    code.TheType = ARecord.TheType == TSEP3_CodeType::sct_Code      ? TSVQ_NodeCodeType::nct_Code
                   : ARecord.TheType == TSEP3_CodeType::sct_Munsell ? TSVQ_NodeCodeType::nct_Munsell
                                                                    : TSVQ_NodeCodeType::nct_Other;
    code.Zahl = ARecord.Zahl;
    code.FZ = ARecord.FZ;
    return code;
}

// The code records of the code nodes below AParent (attribute subtrees left out), ANode excluded.
std::vector<TSVQ_CodeInfo> SVQ_SubCodes(const TQuarvoTreeSEP3& ATree, const TQClass_QuarvoTreeNode* AParent,
                                        const TQClass_QuarvoTreeNode* ANode) {
    std::vector<TSVQ_CodeInfo> codes;
    for (TQClass_QuarvoTreeNode* node : ATree.CodeWalk(AParent)) {
        // Nodes are compared by address, so a second node with the same code still counts as a
        // partner. With ANode null nothing is left out, which is how the attribute codes are read.
        if (node == ANode) continue;
        // the record is read here and dropped: it need not copy the dictionary's code
        TSEP3_NodeCodeInfo record;
        // Records of every kind are collected, nct_Other included; the filter by kind applies to
        // the tested node, not to its partners or attribute codes.
        if (ATree.ReadNodeCodeInfo(node, record)) codes.push_back(SVQ_CodeInfo(record));
    }
    return codes;
}

// How a code node of the tree stands: its attribute ancestors, its group and partners, its attribute codes.
TSVQ_ClauselNode SVQ_ClauselNode(const TQuarvoTreeSEP3& ATree, TQClass_QuarvoTreeNode* ANode,
                                 const TSVQ_CodeInfo& ACode) {
    TSVQ_ClauselNode node;
    node.Info = ACode;
    node.AttributeAncestors = ATree.CountParentAtt(ANode);
    // A node without a parent keeps HasParent false and stays ng_alone, and TransitionPasses then
    // accepts it whatever the mode.
    if (const TQClass_QuarvoTreeNode* parent = ANode->ParentNode()) {
        node.HasParent = true;
        const QString text = parent->Text();
        // The group is known from the parent alone: its whole text must be the transition or the
        // enumeration sign. Any other parent leaves the node alone, and no partners are collected.
        if (text == QString(sep3::TransChar))
            node.Group = TSVQ_NodeGroup::ng_transition;
        else if (text == QString(sep3::EnumChar))
            node.Group = TSVQ_NodeGroup::ng_enumeration;
        if (node.Group != TSVQ_NodeGroup::ng_alone) node.Partners = SVQ_SubCodes(ATree, parent, ANode);
    }
    TQClass_QuarvoTreeNode* bracket = nullptr;
    // Both the answer and the bracket node are needed, because the attribute codes are collected
    // by walking below the bracket.
    node.HasAttributes = ATree.HasAttribut(ANode, bracket) && bracket;
    if (node.HasAttributes) node.AttributeCodes = SVQ_SubCodes(ATree, bracket, nullptr);
    return node;
}

// The branches of the dictionary's code tree, as the code matching of the parse tree finds them; empty without
// dictionary or code tree.
TSVQ_CodeTreeBranch SVQ_DictionaryCodeTree(const TQClass_Dictionary* ADictionary) {
    // The empty function is a valid result: EntryMatches checks it before calling, so INTREE
    // entries then match nothing while ordinary patterns still work.
    if (!ADictionary || !ADictionary->TREE_HasTree()) return {};
    // The function keeps only the pointer, so it must not be called after the dictionary is gone.
    return [ADictionary](const QString& ABranchCode, const QString& ACode) {
        const TStringList any;
        TSEP3_NodeCodeInfo probe;
        // Only the code goes into the probe. Quantity and special character are checked afterwards
        // by EntryMatches against its own lists.
        probe.TheCode = ACode;
        // EntryMatches has cut the keyword off the entry, so it is put back here for the matching
        // of the parse tree.
        return TQuarvoTreeSEP3::CodeMatching(probe, ADictionary, IntreeKeyword + ABranchCode, any, any);
    };
}

} // namespace

// The pattern must cover the whole code. For "A%C" against "ABCC", "A" matches, "%" first takes
// nothing, fails at "B" and grows to "B"; "C" then matches the first "C" but one character is left
// over, so "%" grows to "BC" and the last "C" completes the match.
bool SVQ_CodePatternMatches(const QString& APattern, const QString& ACode) {
    // iterative wildcard match with back-tracking to the last "%"
    qsizetype p = 0, c = 0, starP = -1, starC = 0;
    while (c < ACode.size()) {
        // Tested before the literal comparison, so a "%" in the pattern is a wildcard even where
        // the code itself has that character.
        if (p < APattern.size() && APattern[p] == QLatin1Char('%')) {
            starP = p++;
            starC = c;
        } else if (p < APattern.size() && (APattern[p] == QLatin1Char('_') || APattern[p] == ACode[c])) {
            ++p;
            ++c;
        } else if (starP >= 0) {
            // The last "%" swallows one more character and the pattern resumes behind it. Going
            // back to an earlier "%" is never necessary, since its shortest run already leaves the
            // most text for what follows.
            p = starP + 1;
            c = ++starC;
        } else {
            return false;
        }
    }
    while (p < APattern.size() && APattern[p] == QLatin1Char('%')) ++p;
    // Trailing "%" signs have been skipped as empty runs, so "AB%" matches "AB". An empty pattern
    // matches only an empty code.
    return p == APattern.size();
}

// The constant result lets a validation set its message and fail in a single return statement.
bool SVQ_Invalid(TTQ_ValidInfo& ValidInfo, int ATextNumber) {
    ValidInfo.ErrorMessage = GetText(ATextNumber);
    return false;
}

void SVQ_NeedUniqueItemID(TQ_Quarvo& AItem, bool AKeepUnique) {
    TQ_Quarvo* owner = AItem.ParentQuarvo;
    // Without a collection there is nothing to be unique against, so only a missing id, 0, is
    // replaced by 1.
    if (!owner) {
        if (AItem.GetPVWord16(1) == 0) AItem.SetPVWord16(1, 1);
        return;
    }
    const int id = AItem.GetPVWord16(1);
    // An id of 0 counts as not assigned and is never kept, even when no other item has it.
    if (AKeepUnique && id != 0 && owner->IsUniqueCollectionItemID(1, id)) return;
    // Cleared first so that the item's own old number is not among the taken ones when a free id
    // is looked for.
    AItem.SetPVWord16(1, 0);
    AItem.SetPVWord16(1, quint16(owner->NeedUniqueCollectionItemID(1)));
}

// ---------------------------------------------------------------------------------------------------------------
// Code definitions

void TQClass_SVQ_SearchDef::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
}

TQClass_SVQ_SearchDef::~TQClass_SVQ_SearchDef() = default;

// The lists are not stored properties: until Prepare has run they are empty, and AnyEntryMatches
// finds nothing even if SingleDef has text.
void TQClass_SVQ_SearchDef::InitRuntime() {
    inherited::InitRuntime();
    FListDef->Clear();
    FListQuant->Clear();
    FListFZ->Clear();
}

// Starts from empty lists, so it can be repeated after each change. "A1, INTREE(B,C), D%" gives
// the entries "INTREEB", "INTREEC", "A1" and "D%": the groups are expanded first and the remaining
// text is split afterwards.
void TQClass_SVQ_SearchDef::Prepare() {
    FListDef->Clear();
    FListQuant->Clear();
    FListFZ->Clear();
    QString rest = SingleDef();
    for (;;) {
        const qsizetype keyword = rest.indexOf(IntreeKeyword, 0, Qt::CaseInsensitive);
        if (keyword < 0) break;
        const qsizetype open = rest.indexOf(QLatin1Char('('), keyword + IntreeKeyword.size());
        // With no parenthesis behind the keyword the text stays in the rest, so a directly written
        // "INTREEB" becomes an entry of the same form as an expanded one.
        if (open < 0) break;
        const qsizetype close = rest.indexOf(QLatin1Char(')'), open + 1);
        if (close < 0) break;
        TStringList codes;
        AddCommaParts(rest.mid(open + 1, close - open - 1), codes);
        for (int i = 0; i < codes.Count(); ++i) FListDef->Add(IntreeKeyword + codes.Strings(i));
        // The group has to go before the comma split, or its inner commas would cut it apart. The
        // commas around it stay and only produce empty parts, which are dropped. Each pass
        // shortens the text, so the loop ends.
        rest.remove(keyword, close - keyword + 1);
    }
    AddCommaParts(rest, *FListDef);
    AddCommaParts(SingleQuant(), *FListQuant);
    AddCommaParts(SingleFZ(), *FListFZ);
}

bool TQClass_SVQ_SearchDef::EntryMatches(const QString& AEntry, const TSVQ_CodeInfo& ACode,
                                         const TSVQ_CodeTreeBranch& ATree) const {
    bool matches = false;
    // The prefix alone decides the kind of entry. The rest of an INTREE entry is a branch code for
    // the dictionary's tree and is not read as a wildcard pattern here.
    if (AEntry.startsWith(IntreeKeyword, Qt::CaseInsensitive))
        matches = ATree && ATree(AEntry.mid(IntreeKeyword.size()), ACode.TheCode);
    else
        matches = SVQ_CodePatternMatches(AEntry, ACode.TheCode);
    if (!matches) return false;
    // Munsell and other codes skip the quantity check, so a quantity list never excludes them.
    if (FListQuant->Count() > 0 && ACode.TheType == TSVQ_NodeCodeType::nct_Code) {
        // A code written without a quantity passes a list of "3,4" and fails a list of "4". The
        // comparison is between texts, so list numbers need the plain form "3".
        const int quantity = ACode.Zahl == 0 ? 3 : ACode.Zahl;
        if (FListQuant->IndexOf(QString::number(quantity)) < 0) return false;
    }
    // List entries are trimmed and never blank, so a code without a special character fails as
    // soon as this list has an entry.
    if (FListFZ->Count() > 0 && FListFZ->IndexOf(QString(ACode.FZ)) < 0) return false;
    return true;
}

// An empty ListDef matches no code, whereas MustListPasses and OnlyExclPasses treat an empty list
// as no restriction.
bool TQClass_SVQ_SearchDef::AnyEntryMatches(const TSVQ_CodeInfo& ACode, const TSVQ_CodeTreeBranch& ATree) const {
    for (int i = 0; i < FListDef->Count(); ++i)
        if (EntryMatches(FListDef->Strings(i), ACode, ATree)) return true;
    return false;
}

bool TQClass_SVQ_SearchDef::MustListPasses(const std::vector<TSVQ_CodeInfo>& ACodes,
                                           const TSVQ_CodeTreeBranch& ATree) const {
    // Must come before the test for missing codes: without requirements, an empty set of codes
    // passes too.
    if (FListDef->Count() == 0) return true;
    if (ACodes.empty()) return false;
    for (int i = 0; i < FListDef->Count(); ++i) {
        // Each entry looks through all codes afresh, so one code may satisfy several entries: "A%"
        // and "AB" are both met by the single code "AB".
        bool found = false;
        for (const TSVQ_CodeInfo& code : ACodes)
            if (EntryMatches(FListDef->Strings(i), code, ATree)) {
                found = true;
                break;
            }
        if (!found) return false;
    }
    return true;
}

// With the entries "A" and "B" and the codes "A" and "C", qcp_excl fails because of "A" and
// qcp_only fails because of "C". With the code "A" alone, qcp_only passes.
bool TQClass_SVQ_SearchDef::OnlyExclPasses(TSVQ_CodePosOnlyExcl AMode, const std::vector<TSVQ_CodeInfo>& ACodes,
                                           const TSVQ_CodeTreeBranch& ATree) const {
    if (FListDef->Count() == 0 || ACodes.empty()) return true;
    if (AMode == TSVQ_CodePosOnlyExcl::qcp_excl) {
        for (const TSVQ_CodeInfo& code : ACodes)
            if (AnyEntryMatches(code, ATree)) return false;
        return true;
    }
    for (const TSVQ_CodeInfo& code : ACodes)
        if (!AnyEntryMatches(code, ATree)) return false;
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Clause parts

void TQClass_SVQ_ClauselTreePos::InitProperties() {
    inherited::InitProperties();
    // With qcpt_egal PositionPasses takes its default branch, so a part left at this value
    // restricts nothing.
    if (InitProperty<TQ_PropertyByte>(1)) SetClauselTreePosition(TSVQ_CodePosTree::qcpt_egal);
}

QString TQClass_SVQ_ClauselTreePos::GetUserClassName() const {
    return GetText(2040);
}

void TQClass_SVQ_ClauselTransition::InitProperties() {
    inherited::InitProperties();
    // With qcpm_egal TransitionPasses returns true before it looks at the other properties, so the
    // two permissions and the partner definitions have no effect until the mode changes.
    if (InitProperty<TQ_PropertyByte>(1)) SetClauselTransition(TSVQ_CodePosMain::qcpm_egal);
    if (InitProperty<TQ_PropertyByte>(2)) SetAllowTransition(false);
    if (InitProperty<TQ_PropertyByte>(3)) SetAllowSequence(false);
    InitQuarvoClass(TQClass_SVQ_SearchDef::Class(), 4);
    if (InitProperty<TQ_PropertyByte>(5)) SetClauselMainOE(TSVQ_CodePosOnlyExcl::qcp_only);
    InitQuarvoClass(TQClass_SVQ_SearchDef::Class(), 6);
}

QString TQClass_SVQ_ClauselTransition::GetUserClassName() const {
    return GetText(2813);
}

bool TQClass_SVQ_ClauselTransition::ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    using enum TSVQ_CodePosMain;
    const TSVQ_CodePosMain mode = ClauselTransition();
    // With neither group permitted, "must" could accept no node that has a parent, and "can" would
    // amount to qcpm_allein.
    if ((mode == qcpm_can || mode == qcpm_must) && !AllowTransition() && !AllowSequence())
        return SVQ_Invalid(ValidInfo, 4118);
    // This combination accepts a node alone and in either group with whatever partners, so it
    // would restrict nothing and is refused.
    if (mode == qcpm_can && AllowTransition() && AllowSequence() && DefEmpty(ClauselMainMust()) &&
        DefEmpty(ClauselMainOEDef()))
        return SVQ_Invalid(ValidInfo, 4447);
    if (HasColon(ClauselMainMust()) || HasColon(ClauselMainOEDef())) return SVQ_Invalid(ValidInfo, 4449);
    return true;
}

void TQClass_SVQ_ClauselAttributes::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetClauselAttributes(TSVQ_CodePosAttr::qcpa_egal);
    InitQuarvoClass(TQClass_SVQ_SearchDef::Class(), 2);
    if (InitProperty<TQ_PropertyByte>(3)) SetClauselAttrOE(TSVQ_CodePosOnlyExcl::qcp_only);
    InitQuarvoClass(TQClass_SVQ_SearchDef::Class(), 4);
}

QString TQClass_SVQ_ClauselAttributes::GetUserClassName() const {
    return GetText(2814);
}

bool TQClass_SVQ_ClauselAttributes::ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    // The same reasoning as for transitions: "can" without attribute codes passes nodes with and
    // without attributes alike.
    if (ClauselAttributes() == TSVQ_CodePosAttr::qcpa_can && DefEmpty(ClauselAttrMust()) &&
        DefEmpty(ClauselAttrOEDef()))
        return SVQ_Invalid(ValidInfo, 4448);
    if (HasColon(ClauselAttrMust()) || HasColon(ClauselAttrOEDef())) return SVQ_Invalid(ValidInfo, 4449);
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Clause

void TQClass_SVQ_Clausel::InitProperties() {
    inherited::InitProperties();
    // 0 stands for "no id yet"; the number is given when the clause joins a collection.
    if (InitProperty<TQ_PropertyWord16>(1)) SetClauselID(0);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    InitQuarvoClass(TQClass_SVQ_SearchDef::Class(), 4);
    InitQuarvoClass(TQClass_SVQ_ClauselTreePos::Class(), 5);
    InitQuarvoClass(TQClass_SVQ_ClauselTransition::Class(), 6);
    InitQuarvoClass(TQClass_SVQ_ClauselAttributes::Class(), 7);
}

void TQClass_SVQ_Clausel::InitRuntime() {
    inherited::InitRuntime();
    FieldNr = -1;
    FieldDict.clear();
    ParamIdx = -1;
}

void TQClass_SVQ_Clausel::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(6364);
    if (TQ_Quarvo* part = ClauselTreePos()) part->SetHelpClassID(6371);
    if (TQ_Quarvo* part = ClauselTransition()) part->SetHelpClassID(6375);
    if (TQ_Quarvo* part = ClauselAttributes()) part->SetHelpClassID(6379);
}

QString TQClass_SVQ_Clausel::GetUserClassName() const {
    const QString name = ClauselName();
    return name.isEmpty() ? GetText(3469) : name;
}

// The first failing check sets the message and ends the validation, so the order decides what the
// user sees. An empty ClauselDef is not refused, since it is the condition for an empty field.
bool TQClass_SVQ_Clausel::ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    if (ClauselName().isEmpty()) return SVQ_Invalid(ValidInfo, 1643);
    if (ClauselField().isEmpty()) return SVQ_Invalid(ValidInfo, 4090);
    if (HasColon(ClauselDef())) return SVQ_Invalid(ValidInfo, 4449);
    // The part writes its own message into ValidInfo, so only the failure is passed on. A part
    // that is null counts as valid.
    if (TQClass_SVQ_ClauselTransition* part = ClauselTransition(); part && !part->ClassIsValid(AClass, ValidInfo))
        return false;
    if (TQClass_SVQ_ClauselAttributes* part = ClauselAttributes(); part && !part->ClassIsValid(AClass, ValidInfo))
        return false;
    return true;
}

void TQClass_SVQ_Clausel::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    // An id the clause already carries is replaced too: in a collection using 1, 2 and 4 the new
    // clause gets 3.
    SVQ_NeedUniqueItemID(*this, false);
}

void TQClass_SVQ_Clausel::AfterUserAddCollectionItem() {
    inherited::AfterUserAddCollectionItem();
    SVQ_NeedUniqueItemID(*this, true);
}

void TQClass_SVQ_Clausel::TreeViewUI_CreateChildNodes() {
    const auto* query = GetParentClass<TQClass_SVQ_LayerQuery>();
    if (!query) return;
    // The casts give the three pointers one common type, which the braced list needs; their order
    // is the order of the child nodes.
    for (TQ_Quarvo* part : {static_cast<TQ_Quarvo*>(ClauselTreePos()), static_cast<TQ_Quarvo*>(ClauselTransition()),
                            static_cast<TQ_Quarvo*>(ClauselAttributes())})
        if (part && query->TreeViewUI_CanAddChildClass(part)) TreeViewUI_AddChildClass(part);
}

bool TQClass_SVQ_Clausel::DefIsEmpty() const {
    return DefEmpty(ClauselDef());
}

// Parts and definitions may be null and are passed over; those present are all prepared, whatever
// mode their part is set to.
void TQClass_SVQ_Clausel::Prepare() {
    TQClass_SVQ_ClauselTransition* transition = ClauselTransition();
    TQClass_SVQ_ClauselAttributes* attributes = ClauselAttributes();
    for (TQClass_SVQ_SearchDef* def :
         {ClauselDef(), transition ? transition->ClauselMainMust() : nullptr,
          transition ? transition->ClauselMainOEDef() : nullptr, attributes ? attributes->ClauselAttrMust() : nullptr,
          attributes ? attributes->ClauselAttrOEDef() : nullptr})
        if (def) def->Prepare();
}

bool TQClass_SVQ_Clausel::ClauselTrue(TQuarvoTreeSEP3* TheSEP3Tree, const QString& FieldDict, const QString& FieldInh,
                                      bool RebuildTree) {
    // Decided before any tree is touched, so an empty field neither needs nor builds one.
    if (FieldInh.isEmpty()) return DefIsEmpty();
    // a caller without a tree of its own gets one for this test
    std::unique_ptr<TQuarvoTreeSEP3> ownTree;
    if (!TheSEP3Tree) {
        ownTree = CreateRuntime<TQuarvoTreeSEP3>();
        TheSEP3Tree = ownTree.get();
        // A new tree has no content yet, so it is built even if the caller asked for no rebuild.
        RebuildTree = true;
    }
    // Stands before the test for an empty definition on purpose: a caller that builds only on its
    // first call, as ExecuteSingleClausel does, would otherwise find no content in the tree after
    // a first definition that is empty.
    if (RebuildTree) TheSEP3Tree->CreateTree(FieldDict, TrimRight(FieldInh), 0, 0, false);
    if (DefIsEmpty()) return false;
    return ClauselTrueOnCodes(*TheSEP3Tree, FieldDict, FieldInh, SVQ_ReadTreeCodes(*TheSEP3Tree));
}

std::vector<TSVQ_TreeCode> SVQ_ReadTreeCodes(const TQuarvoTreeSEP3& ATree) {
    std::vector<TSVQ_TreeCode> codes;
    for (TQClass_QuarvoTreeNode* node = ATree.RootNode(); node; node = sep3::NextNode(node)) {
        TSEP3_NodeCodeInfo record;
        // The entries point into ATree, so the list is valid only as long as the tree is neither
        // rebuilt nor destroyed.
        if (ATree.ReadNodeCodeInfo(node, record)) codes.push_back({node, SVQ_CodeInfo(record), std::nullopt});
    }
    return codes;
}

bool TQClass_SVQ_Clausel::ClauselTrueOnCodes(const TQuarvoTreeSEP3& TheSEP3Tree, const QString& FieldDict,
                                             const QString& FieldInh, const std::vector<TSVQ_TreeCode>& Codes) {
    // Repeated from ClauselTrue because this method can also be called directly with a shared
    // tree.
    if (FieldInh.isEmpty()) return DefIsEmpty();
    if (DefIsEmpty()) return false;
    // Cannot be null here, since DefIsEmpty is true for a missing definition.
    const TQClass_SVQ_SearchDef* def = ClauselDef();
    const TQClass_Dictionary* dictionary = sep3::LoadedDictionary(FieldDict);
    const TSVQ_CodeTreeBranch branch = SVQ_DictionaryCodeTree(dictionary);
    for (const TSVQ_TreeCode& code : Codes) {
        if (code.Info.TheType == TSVQ_NodeCodeType::nct_Other || !def->AnyEntryMatches(code.Info, branch)) continue;
        // the partner and attribute codes are collected only for a node that the definition names
        if (!code.Standing) code.Standing = SVQ_ClauselNode(TheSEP3Tree, code.Node, code.Info);
        // Handing over one node at a time ends the search at the first hit, before the standing of
        // later nodes is read.
        if (ClauselNodesTrue({*code.Standing}, branch)) return true;
    }
    return false;
}

bool TQClass_SVQ_Clausel::ClauselNodesTrue(const std::vector<TSVQ_ClauselNode>& ANodes,
                                           const TSVQ_CodeTreeBranch& ATree) const {
    const TQClass_SVQ_SearchDef* def = ClauselDef();
    if (!def) return false;
    for (const TSVQ_ClauselNode& node : ANodes) {
        if (!node.HasCodeInfo || node.Info.TheType == TSVQ_NodeCodeType::nct_Other) continue;
        for (int i = 0; i < def->ListDef().Count(); ++i) {
            if (!def->EntryMatches(def->ListDef().Strings(i), node.Info, ATree)) continue;
            // the first entry that matches decides for this node
            if (PositionPasses(node) && TransitionPasses(node, ATree) && AttributesPass(node, ATree)) return true;
            // Another matching entry could not change the result, because the three tests depend
            // on the node and not on the entry.
            break;
        }
    }
    return false;
}

bool TQClass_SVQ_Clausel::PositionPasses(const TSVQ_ClauselNode& ANode) const {
    const TQClass_SVQ_ClauselTreePos* part = ClauselTreePos();
    // A missing position part is treated like qcpt_egal.
    switch (part ? part->ClauselTreePosition() : TSVQ_CodePosTree::qcpt_egal) {
    case TSVQ_CodePosTree::qcpt_main:
        return ANode.AttributeAncestors == 0;
    case TSVQ_CodePosTree::qcpt_attr:
        // Exactly one level: a code inside an attribute of an attribute has two such ancestors and
        // passes neither qcpt_attr nor qcpt_main.
        return ANode.AttributeAncestors == 1;
    default:
        return true;
    }
}

// First settles whether the node may stand alone or in its kind of group, and only then looks at
// the partner codes. A node that is accepted alone never reaches the partner lists.
bool TQClass_SVQ_Clausel::TransitionPasses(const TSVQ_ClauselNode& ANode, const TSVQ_CodeTreeBranch& ATree) const {
    using enum TSVQ_CodePosMain;
    const TQClass_SVQ_ClauselTransition* part = ClauselTransition();
    if (!part) return true;
    const TSVQ_CodePosMain mode = part->ClauselTransition();
    // A node without a parent passes every mode, "must" included.
    if (mode == qcpm_egal || !ANode.HasParent) return true;
    const bool alone = ANode.Group == TSVQ_NodeGroup::ng_alone;
    const bool inTransition = ANode.Group == TSVQ_NodeGroup::ng_transition;
    const bool allowTransition = part->AllowTransition();
    const bool allowSequence = part->AllowSequence();
    if (mode == qcpm_allein) return alone;
    if (mode == qcpm_must) {
        if (alone || (!allowTransition && !allowSequence)) return false;
        if (allowTransition && !allowSequence && !inTransition) return false;
        if (allowSequence && !allowTransition && inTransition) return false;
    } else if (mode == qcpm_can) {
        // Without a permitted group, "can" shrinks to "alone".
        if (!allowTransition && !allowSequence) return alone;
        if (alone) return true;
    } else {
        return true;
    }
    // From here on the node is in a group. For "must" the unsuitable kinds have already been
    // sorted out above, so this line decides for "can": with only AllowTransition set, a member of
    // an enumeration fails here.
    if (inTransition ? !allowTransition : !allowSequence) return false;
    const TQClass_SVQ_SearchDef* must = part->ClauselMainMust();
    const TQClass_SVQ_SearchDef* oeDef = part->ClauselMainOEDef();
    if (ListDefEmpty(must) && ListDefEmpty(oeDef)) return true;
    // For "A" in a group with "B" and "C" the partners are "B" and "C". A required "B" passes,
    // qcp_only with "B" fails because of "C", and qcp_excl with "D" passes. Both lists have to
    // agree.
    return (!must || must->MustListPasses(ANode.Partners, ATree)) &&
           (!oeDef || oeDef->OnlyExclPasses(part->ClauselMainOE(), ANode.Partners, ATree));
}

bool TQClass_SVQ_Clausel::AttributesPass(const TSVQ_ClauselNode& ANode, const TSVQ_CodeTreeBranch& ATree) const {
    using enum TSVQ_CodePosAttr;
    const TQClass_SVQ_ClauselAttributes* part = ClauselAttributes();
    if (!part) return true;
    const TSVQ_CodePosAttr mode = part->ClauselAttributes();
    if (mode == qcpa_egal) return true;
    if (mode == qcpa_ohne) return !ANode.HasAttributes;
    // The modes "any" and "without" are already settled, so a node without attributes passes only
    // if attributes are optional.
    if (!ANode.HasAttributes) return mode == qcpa_can;
    const TQClass_SVQ_SearchDef* must = part->ClauselAttrMust();
    const TQClass_SVQ_SearchDef* oeDef = part->ClauselAttrOEDef();
    if (ListDefEmpty(must) && ListDefEmpty(oeDef)) return true;
    // Works like the partner test, but on the codes below the node's attribute bracket. If the
    // bracket yields no codes, a non-empty must list fails while the only/exclude list passes.
    return (!must || must->MustListPasses(ANode.AttributeCodes, ATree)) &&
           (!oeDef || oeDef->OnlyExclPasses(part->ClauselAttrOE(), ANode.AttributeCodes, ATree));
}

// Uses this clause as its working object: the field name and SingleDef are overwritten and keep
// the last values tried. The other parts of the clause stay in force for each definition.
int TQClass_SVQ_Clausel::ExecuteSingleClausel(const TQClass_Record* ARecord, const TQClass_TableStructure* ATabStruct,
                                              const QString& AClauselField, const TStringList& ClauselDefs) {
    const TQClass_FieldDefs* fields = ATabStruct ? ATabStruct->FieldDefs() : nullptr;
    const int index = fields ? fields->FindFieldIndex(AClauselField) : -1;
    QString dictionary;
    // The name takes precedence over the dictionary set in the field definition and applies even
    // if the structure has no such field.
    if (AClauselField == QLatin1String("ROCKNAME"))
        dictionary = QStringLiteral("S3PETRO");
    else if (const TQClass_FieldDef* field = index >= 0 ? fields->FieldDef(index) : nullptr)
        dictionary = field->Field_Dic();
    // A missing record or field gives an empty value, so the result is then the index of the first
    // empty definition, or -1.
    const QString value = ARecord && index >= 0 ? ARecord->GetValue(index) : QString();
    SetClauselField(AClauselField);
    std::unique_ptr<TQuarvoTreeSEP3> tree = CreateRuntime<TQuarvoTreeSEP3>();
    TQClass_SVQ_SearchDef* def = ClauselDef();
    if (!def) return -1;
    for (int i = 0; i < ClauselDefs.Count(); ++i) {
        def->SetSingleDef(ClauselDefs.Strings(i));
        // Setting the text does not refresh the lists; without this call each test would still run
        // on the previous definition.
        Prepare();
        // The value is the same for all definitions, so the tree is built for the first one and
        // reused. With an empty value it is never built, but then ClauselTrue does not read it
        // either.
        if (ClauselTrue(tree.get(), dictionary, value, i == 0)) return i;
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------------------------
// Clauses

void TQClass_SVQ_Clausels::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_SVQ_Clausel::Class());
}

void TQClass_SVQ_Clausels::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    SVQ_CollectionInfo(CollectionOptions, TQClass_SVQ_Clausel::Class());
}

QString TQClass_SVQ_Clausels::GetUserClassName() const {
    return GetText(4085);
}

bool TQClass_SVQ_Clausels::CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const {
    return SVQ_QueryCanDelete(*this, Item, MessageText);
}

TQClass_SVQ_Clausel* TQClass_SVQ_Clausels::Clausel(int AIndex) const {
    // Gives null for an item that is not a clause, so callers have to check the result, as Prepare
    // does.
    return dynamic_cast<TQClass_SVQ_Clausel*>(CollectionItemClass(AIndex));
}

void TQClass_SVQ_Clausels::Prepare() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_SVQ_Clausel* clause = Clausel(i)) clause->Prepare();
}

int TSVQ_ClauselComparer::Compare(const TQClass_SVQ_Clausel* Left, const TQClass_SVQ_Clausel* Right) const {
    // Clauses on the same field compare as equal and so end up next to each other in a sorted
    // list; those whose FieldNr is still -1 come first. Both pointers must be non-null.
    return Left->FieldNr < Right->FieldNr ? -1 : Left->FieldNr > Right->FieldNr ? 1 : 0;
}

} // namespace quarvo
