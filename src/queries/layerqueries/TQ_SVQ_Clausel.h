// The clauses of a layer query: one condition each on one coded text field of a layer record (codes with
// quantities, attributes, transitions and enumerations, parsed into a code tree). A clause names the codes searched
// for, where in the tree they may stand, how they may stand in a transition or enumeration and with which partner
// codes, and which attribute codes they need or tolerate. Layer classifications refer to clauses by their ids.
//
// Nothing here raises: a field whose content yields no code nodes simply does not match. Validation reports through
// ValidInfo only.
#pragma once

#include "core/TQ_Quarvo.h"
#include "core/legacy/LegacyQueries.h"
#include "platform/StringList.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quarvo {

class TQClass_Record;
class TQClass_TableStructure;
class TQuarvoTreeSEP3;

// The kind of a code node as far as a clause cares: plain codes and Munsell colours are examined, others skipped.
enum class TSVQ_NodeCodeType : quint8 { nct_Other, nct_Code, nct_Munsell };

// What a clause reads of one code node: the code, its kind, its quantity number (0: written without one) and its
// special character (blank: none).
struct TSVQ_CodeInfo {
    QString TheCode;
    TSVQ_NodeCodeType TheType = TSVQ_NodeCodeType::nct_Code;
    int Zahl = 0;
    QChar FZ = QLatin1Char(' ');
};

// How a node stands: alone, or as a member of a transition group ("-") or an enumeration group ("¶").
enum class TSVQ_NodeGroup : quint8 { ng_alone, ng_transition, ng_enumeration };

// One code node of a field's parse tree, as the clause test visits it (depth first): its code, how many ancestors
// are attribute nodes, its group, the other code nodes of its group (outside attribute subtrees), whether it has
// attributes and their codes (nested attribute subtrees left out).
struct TSVQ_ClauselNode {
    TSVQ_CodeInfo Info;
    bool HasCodeInfo = true;
    bool HasParent = false;
    int AttributeAncestors = 0;
    TSVQ_NodeGroup Group = TSVQ_NodeGroup::ng_alone;
    std::vector<TSVQ_CodeInfo> Partners;
    bool HasAttributes = false;
    std::vector<TSVQ_CodeInfo> AttributeCodes;
};

// A code node of a parse tree with what a clause reads of it.
class TQClass_QuarvoTreeNode;
struct TSVQ_TreeCode {
    TQClass_QuarvoTreeNode* Node = nullptr;
    TSVQ_CodeInfo Info;
    // How the node stands, read when a clause first needs it.
    mutable std::optional<TSVQ_ClauselNode> Standing;
};
// The code nodes of the tree that carry a code record, depth first; read once for all clauses on one field.
std::vector<TSVQ_TreeCode> SVQ_ReadTreeCodes(const TQuarvoTreeSEP3& ATree);

// The code tree of a field's dictionary: true when ACode lies in the branch that starts at the first tree node with
// exactly the code ABranchCode (that code included). Empty: no dictionary or no code tree.
using TSVQ_CodeTreeBranch = std::function<bool(const QString& ABranchCode, const QString& ACode)>;

// A code definition (class 747): 1 SingleDef (code patterns, comma-separated; INTREE(...) names code-tree
// branches), 2 SingleQuant (permitted quantity numbers; empty: any), 3 SingleFZ (permitted special characters;
// empty: any). The three run-time lists are filled by Prepare.
class TQClass_SVQ_SearchDef : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SVQ_SearchDef, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    ~TQClass_SVQ_SearchDef() override;

    QString SingleDef() const { return GetPVString(1); }
    void SetSingleDef(const QString& Value) { SetPVString(1, Value); }
    QString SingleQuant() const { return GetPVString(2); }
    void SetSingleQuant(const QString& Value) { SetPVString(2, Value); }
    QString SingleFZ() const { return GetPVString(3); }
    void SetSingleFZ(const QString& Value) { SetPVString(3, Value); }

    bool DefIsEmpty() const { return SingleDef().isEmpty(); }
    // ListDef from SingleDef (each INTREE group with codes in parentheses expanded to "INTREE" + code first),
    // ListQuant and ListFZ from their texts: split at commas, trimmed, empty parts dropped.
    void Prepare();
    const TStringList& ListDef() const { return *FListDef; }
    const TStringList& ListQuant() const { return *FListQuant; }
    const TStringList& ListFZ() const { return *FListFZ; }

    // One entry of ListDef matches the code: an INTREE entry through the code tree, any other as a pattern ("%"
    // any run, "_" one character, case-sensitive); then the quantity (for plain codes; 0 counts as 3) and the
    // special character must be admitted by non-empty ListQuant and ListFZ.
    bool EntryMatches(const QString& AEntry, const TSVQ_CodeInfo& ACode, const TSVQ_CodeTreeBranch& ATree) const;
    // Some entry of ListDef matches the code.
    bool AnyEntryMatches(const TSVQ_CodeInfo& ACode, const TSVQ_CodeTreeBranch& ATree) const;
    // Every entry matches some collected code; true for an empty ListDef, false when nothing was collected.
    bool MustListPasses(const std::vector<TSVQ_CodeInfo>& ACodes, const TSVQ_CodeTreeBranch& ATree) const;
    // True for an empty ListDef or no collected code; qcp_excl: no entry matches a collected code; qcp_only: every
    // collected code matches an entry.
    bool OnlyExclPasses(TSVQ_CodePosOnlyExcl AMode, const std::vector<TSVQ_CodeInfo>& ACodes,
                        const TSVQ_CodeTreeBranch& ATree) const;

private:
    std::unique_ptr<TStringList> FListDef = std::make_unique<TStringList>();
    std::unique_ptr<TStringList> FListQuant = std::make_unique<TStringList>();
    std::unique_ptr<TStringList> FListFZ = std::make_unique<TStringList>();
};

// "%" any run of characters (also none), "_" exactly one; every other character equal (case-sensitive).
bool SVQ_CodePatternMatches(const QString& APattern, const QString& ACode);

// Where the code may stand (class 753): 1 ClauselTreePosition. Text 2040, image 221.
class TQClass_SVQ_ClauselTreePos : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SVQ_ClauselTreePos, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 221; }
    TSVQ_CodePosTree ClauselTreePosition() const { return static_cast<TSVQ_CodePosTree>(GetPVByte(1)); }
    void SetClauselTreePosition(TSVQ_CodePosTree Value) { SetPVByte(1, quint8(Value)); }
};

// The code's relation to transitions and enumerations (class 754): 1 ClauselTransition, 2 AllowTransition,
// 3 AllowSequence, 4 ClauselMainMust, 5 ClauselMainOE, 6 ClauselMainOEDef. Text 2813, image 325.
class TQClass_SVQ_ClauselTransition : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SVQ_ClauselTransition, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 325; }
    // 4118, 4447, 4449 (ClassIsValid of the part alone).
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    TSVQ_CodePosMain ClauselTransition() const { return static_cast<TSVQ_CodePosMain>(GetPVByte(1)); }
    void SetClauselTransition(TSVQ_CodePosMain Value) { SetPVByte(1, quint8(Value)); }
    bool AllowTransition() const { return GetPVBoolean(2); }
    void SetAllowTransition(bool Value) { SetPVBoolean(2, Value); }
    bool AllowSequence() const { return GetPVBoolean(3); }
    void SetAllowSequence(bool Value) { SetPVBoolean(3, Value); }
    TQClass_SVQ_SearchDef* ClauselMainMust() const { return GetObjectAs<TQClass_SVQ_SearchDef>(4); }
    TSVQ_CodePosOnlyExcl ClauselMainOE() const { return static_cast<TSVQ_CodePosOnlyExcl>(GetPVByte(5)); }
    void SetClauselMainOE(TSVQ_CodePosOnlyExcl Value) { SetPVByte(5, quint8(Value)); }
    TQClass_SVQ_SearchDef* ClauselMainOEDef() const { return GetObjectAs<TQClass_SVQ_SearchDef>(6); }
};

// The code's attributes (class 755): 1 ClauselAttributes, 2 ClauselAttrMust, 3 ClauselAttrOE, 4 ClauselAttrOEDef.
// Text 2814, image 326.
class TQClass_SVQ_ClauselAttributes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SVQ_ClauselAttributes, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 326; }
    // 4448, 4449 (ClassIsValid of the part alone).
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    TSVQ_CodePosAttr ClauselAttributes() const { return static_cast<TSVQ_CodePosAttr>(GetPVByte(1)); }
    void SetClauselAttributes(TSVQ_CodePosAttr Value) { SetPVByte(1, quint8(Value)); }
    TQClass_SVQ_SearchDef* ClauselAttrMust() const { return GetObjectAs<TQClass_SVQ_SearchDef>(2); }
    TSVQ_CodePosOnlyExcl ClauselAttrOE() const { return static_cast<TSVQ_CodePosOnlyExcl>(GetPVByte(3)); }
    void SetClauselAttrOE(TSVQ_CodePosOnlyExcl Value) { SetPVByte(3, quint8(Value)); }
    TQClass_SVQ_SearchDef* ClauselAttrOEDef() const { return GetObjectAs<TQClass_SVQ_SearchDef>(4); }
};

// One clause (class 748): 1 ClauselID, 2 ClauselName, 3 ClauselField, 4 ClauselDef, 5 ClauselTreePos,
// 6 ClauselTransition, 7 ClauselAttributes. Caption ClauselName or text 3469, image 322, help 6364 (its parts 6371,
// 6375, 6379).
class TQClass_SVQ_Clausel : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SVQ_Clausel, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 322; }
    // 1643, 4090, 4449, then the transition and the attribute parts.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    // The smallest id not used in the collection.
    void AfterAddCollectionItem() override;
    // A pasted clause keeps a unique id, else takes the smallest free one.
    void AfterUserAddCollectionItem() override;
    // Inside a layer query: the three parts, each as far as the query admits it; outside one: none.
    void TreeViewUI_CreateChildNodes() override;

    quint16 ClauselID() const { return GetPVWord16(1); }
    void SetClauselID(quint16 Value) { SetPVWord16(1, Value); }
    QString ClauselName() const { return GetPVString(2); }
    void SetClauselName(const QString& Value) { SetPVString(2, Value); }
    QString ClauselField() const { return GetPVString(3); }
    void SetClauselField(const QString& Value) { SetPVString(3, Value); }
    TQClass_SVQ_SearchDef* ClauselDef() const { return GetObjectAs<TQClass_SVQ_SearchDef>(4); }
    TQClass_SVQ_ClauselTreePos* ClauselTreePos() const { return GetObjectAs<TQClass_SVQ_ClauselTreePos>(5); }
    TQClass_SVQ_ClauselTransition* ClauselTransition() const { return GetObjectAs<TQClass_SVQ_ClauselTransition>(6); }
    TQClass_SVQ_ClauselAttributes* ClauselAttributes() const { return GetObjectAs<TQClass_SVQ_ClauselAttributes>(7); }

    bool DefIsEmpty() const;
    // Prepares the five search definitions; must run after a change of a definition and before the test.
    void Prepare();
    // The clause test of a field's content. An empty field matches exactly an empty definition; a filled field
    // never matches an empty one. Otherwise the code nodes of the tree (built from the content first with
    // RebuildTree, or when no tree is given) are examined by ClauselNodesTrue, with the code tree of the loaded
    // dictionary FieldDict for INTREE entries.
    bool ClauselTrue(TQuarvoTreeSEP3* TheSEP3Tree, const QString& FieldDict, const QString& FieldInh, bool RebuildTree);
    // The same test on a tree already built from FieldInh, with its code nodes as SVQ_ReadTreeCodes read them.
    bool ClauselTrueOnCodes(const TQuarvoTreeSEP3& TheSEP3Tree, const QString& FieldDict, const QString& FieldInh,
                            const std::vector<TSVQ_TreeCode>& Codes);
    // The clause test over the code nodes of a filled field, visited depth first: true at the first plain or
    // Munsell code node that an entry of ClauselDef matches and that passes the position, the transition and the
    // attribute test. ATree is the code tree of the field's dictionary (empty: none).
    bool ClauselNodesTrue(const std::vector<TSVQ_ClauselNode>& ANodes, const TSVQ_CodeTreeBranch& ATree) const;
    bool PositionPasses(const TSVQ_ClauselNode& ANode) const;
    bool TransitionPasses(const TSVQ_ClauselNode& ANode, const TSVQ_CodeTreeBranch& ATree) const;
    bool AttributesPass(const TSVQ_ClauselNode& ANode, const TSVQ_CodeTreeBranch& ATree) const;
    // The index of the first definition (a SingleDef each) that the field of the record satisfies; -1 when none.
    // A field the structure lacks reads empty; "ROCKNAME" is read with the dictionary "S3PETRO".
    int ExecuteSingleClausel(const TQClass_Record* ARecord, const TQClass_TableStructure* ATabStruct,
                             const QString& AClauselField, const TStringList& ClauselDefs);

    // Run-time fields of an execution: the field's index in the layer table, its dictionary and the clause's
    // position among the expression parameters.
    int FieldNr = -1;
    QString FieldDict;
    int ParamIdx = -1;
};

// The clauses of a layer query (class 756). Caption text 4085, image 322.
class TQClass_SVQ_Clausels : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SVQ_Clausels, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 322; }
    // The enclosing layer query decides; allowed without one.
    bool CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const override;
    TQClass_SVQ_Clausel* Clausel(int AIndex) const;
    void Prepare();
};

// Orders clauses by FieldNr, ascending; it serves as the comparer of a typed object list of clauses.
class TSVQ_ClauselComparer {
public:
    int Compare(const TQClass_SVQ_Clausel* Left, const TQClass_SVQ_Clausel* Right) const;
    int operator()(TQClass_SVQ_Clausel* Left, TQClass_SVQ_Clausel* Right) const { return Compare(Left, Right); }
};

// Shared by the id-carrying items of a layer query: the id (property 1) of a newly added item becomes the smallest
// positive number not used in its collection; a pasted item keeps a unique id.
void SVQ_NeedUniqueItemID(TQ_Quarvo& AItem, bool AKeepUnique);
// The text of the number as ValidInfo's message; false.
bool SVQ_Invalid(TTQ_ValidInfo& ValidInfo, int ATextNumber);
// The collection description of the lists of a layer query: the item class, frame option 9, hint text 3256, no
// minimum count.
void SVQ_CollectionInfo(TCollectionOptions& AOptions, TQ_QuarvoClass AItemClass);
// The deletion rule of the enclosing layer query for an item of the list; allowed without one.
bool SVQ_QueryCanDelete(const TQ_Quarvo& AList, TQ_Quarvo* AItem, QString& MessageText);
// The validation of the enclosing layer query for the object; valid without one.
bool SVQ_QueryIsValid(const TQ_Quarvo& AObject, TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo);

} // namespace quarvo
