// TQuarvoTreeSEP3: the parse tree of one SEP3 layer description ("fS,u(gs)-mS"), the code record of one of its
// nodes (TSEP3_NodeCodeInfo), the syntax checks, the translation into plain text and the component shares of a
// layer. A run-time object only: its user creates it (CreateRuntime), fills it with CreateTreeSEP3 or CreateTree,
// reads it and frees it; it is never stored.
//
// Node texts: U+00A5 the description root (the single top-level node), U+00B6 an enumeration (","), "-" a
// transition ("-", and "+" or "/" where the dictionary lists them as delimiters), U+009C an attribute bracket (the
// last child of the element it describes), U+009F a blank or the content of "()"; every other node is a code as
// written. While a check runs, a transition under test reads U+00C3 and a bracket under test U+00C4; both are
// turned back before the check returns.
//
// Failure behaviour: nothing raises on ordinary input. A dictionary that is not loaded or an empty string leaves
// the tree as it was. A malformed string still gives a tree, which the checks report. A string whose parentheses
// nest deeper than MaxBracketDepth, or whose tree would nest deeper than MaxTreeDepth, gives the root with one
// leaf holding the whole string, and CheckSyntaxSEP3 reports text 2650 at the root. Checks report by text number
// in TTQ_ValidInfo and by the returned node; messages are built only by GetErrorMsg and GetErrorMsgKAB.
#pragma once

#include "base/Q3_TC.h"
#include "platform/EnumSet.h"
#include "runtime/QuarvoLayerSigns.h"
#include "tables/TQuarvo_FormelTree.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace quarvo {

class TDictionaryQueryRestriction;
class TQClass_Dictionary;
class TQClass_DictionaryCode;
class TQClass_QuarvoTreeNode;
class TStringList;
class TTQ_ValidInfo;
class TWBO_GAnteile;

enum class QuarvoFormulaType : quint8 { Empty, SEP3Syntax };
QUARVO_ENUM_RANGE(QuarvoFormulaType, Empty, SEP3Syntax)

// The unit that a translation appends to plain numbers.
enum class TCurrentNumberUnit : quint8 { NumberUnitMeter, NumberUnitGrad, NumberUnitEmpty };
QUARVO_ENUM_RANGE(TCurrentNumberUnit, NumberUnitMeter, NumberUnitEmpty)

// What kind of entry a node holds.
enum class TSEP3_CodeType : quint8 { sct_Unknown, sct_Code, sct_Zahl, sct_GradZahl, sct_ProzentZahl, sct_Munsell };
QUARVO_ENUM_RANGE(TSEP3_CodeType, sct_Unknown, sct_Munsell)

enum class TSEP3_CheckOption : quint8 { cop_NoTrennzeichen };
QUARVO_ENUM_RANGE(TSEP3_CheckOption, cop_NoTrennzeichen, cop_NoTrennzeichen)
using TSEP3_CheckOptions = EnumSet<TSEP3_CheckOption>;

// The node texts of the tree.
namespace sep3 {
inline constexpr QChar RootChar = QChar(0x00A5);
inline constexpr QChar EnumChar = QChar(0x00B6);
inline constexpr QChar TransChar = QLatin1Char('-');
inline constexpr QChar AttribChar = QChar(0x009C);
inline constexpr QChar BlankChar = QChar(0x009F);
inline constexpr QChar AttribOpChar = QChar(0x00AE);
inline constexpr QChar TransTestChar = QChar(0x00C3);
inline constexpr QChar AttribTestChar = QChar(0x00C4);
// Tree order over the tree's nodes in constant time a step: the next sibling, the first node after the subtree,
// the next node (children first); none at the end.
TQClass_QuarvoTreeNode* NextSibling(const TQClass_QuarvoTreeNode* ANode);
TQClass_QuarvoTreeNode* NextAfterSubtree(const TQClass_QuarvoTreeNode* ANode);
TQClass_QuarvoTreeNode* NextNode(const TQClass_QuarvoTreeNode* ANode);
// The loaded dictionary of that descriptor (without regard to case) in the program's registration; none.
TQClass_Dictionary* LoadedDictionary(const QString& ADescriptor);
} // namespace sep3

// The meaning of one node. Owns Restriction and DictCode; Node refers into the tree.
class TSEP3_NodeCodeInfo : public TObject {
public:
    TSEP3_NodeCodeInfo();
    ~TSEP3_NodeCodeInfo() override;
    TSEP3_NodeCodeInfo(const TSEP3_NodeCodeInfo&) = delete;
    TSEP3_NodeCodeInfo& operator=(const TSEP3_NodeCodeInfo&) = delete;

    // Copies the code's values and types (not its definitions) into DictCode, sets CodeFound, and TypOK when the
    // code has a type.
    void SetDictCode(const TQClass_DictionaryCode& Code);
    // False unless TypOK and DicDesc is loaded; true when one of DictCode's types has that type option there.
    bool NormTypeInCodeTypeList(quint8 NormType) const;

    QString TheCode;
    TSEP3_CodeType TheType = TSEP3_CodeType::sct_Unknown;
    bool HasSZ = false;
    QString DicDesc;
    std::unique_ptr<TDictionaryQueryRestriction> Restriction;
    int Err = 0;
    QChar FZ = QLatin1Char(' ');
    int Zahl = 0;
    QChar GGZ = QLatin1Char(' ');
    // The copy of the code found, or the types given to a number; an empty code until then (made on first use:
    // most records of a check are of structure nodes and never need one).
    TQClass_DictionaryCode* DictCode() const;
    // The code for reading: DictCode, or, in the records that a check or translation makes for itself, the
    // dictionary's own code until a copy is asked for.
    const TQClass_DictionaryCode& FoundCode() const;
    bool CodeFound = false;
    bool TypOK = false;
    TQClass_QuarvoTreeNode* Node = nullptr;
    QString CodeLong;
    QString Klar;
    QString AlterDict;

private:
    friend class TQuarvoTreeSEP3;
    // SetDictCode without the copy: the record refers to the code, whose dictionary outlives the record.
    void ReferToCode(const TQClass_DictionaryCode& Code);
    mutable std::unique_ptr<TQClass_DictionaryCode> FDictCode;
    const TQClass_DictionaryCode* FReferred = nullptr;
};
using TSEP3_NodeCodeInfoList = std::vector<std::unique_ptr<TSEP3_NodeCodeInfo>>;

class TQuarvoTreeSEP3 : public TQuarvo_FormelTree {
    QUARVO_CLASS(TQuarvoTreeSEP3, TQuarvo_FormelTree)
public:
    // Deeper nesting of parentheses in the string is refused before building.
    static constexpr int MaxBracketDepth = 256;
    // A finished tree deeper than this (long "~" chains, thousands of attribute groups behind one code) is refused.
    static constexpr int MaxTreeDepth = 1024;

    // SetOpNames, an empty function list, an empty expression, QuarvoType Empty, NumberUnitMeter.
    void InitRuntime() override;
    // Slot 1 "~", 2 "-", 3 U+00AE, 4 to 11 "~", 12 U+00B6, 13 and 14 "~".
    void SetOpNames() override;

    // ---- the tree (TQuarvoTreeSEP3.cpp)
    void CreateTreeSEP3(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK, bool AIsSubLayer);
    // CreateTreeSEP3; TeilStringIndex has no effect.
    void CreateTree(const QString& DictionaryDesc, const QString& Inhalt, double AOK, double AUK, bool AIsSubLayer,
                    int TeilStringIndex = 0);
    void ChangeToSublayer() { IsSubLayer = true; }
    void ChangeInhalt(const QString& AnInhalt) { OriExpression = AnInhalt; }
    bool IsDepthInLayerBounds(double ADepth) const { return OK <= ADepth && ADepth <= UK; }
    double GetDepthFromObThickness(double AThickness) const;
    double GetDepthFromUnThickness(double AThickness) const;
    // The description root; none before a build.
    TQClass_QuarvoTreeNode* RootNode() const;
    // The text U+009C, U+00C4 or the interface-language text 4044; false for none.
    bool NodeIsAttributChar(const TQClass_QuarvoTreeNode* ANode) const;
    // A proper ancestor is an attribute bracket.
    bool IsAttribut(const TQClass_QuarvoTreeNode* ANode) const;
    int CountParentAtt(const TQClass_QuarvoTreeNode* ANode) const;
    // The first direct child whose text is U+009C (U+00C4 is not found).
    bool HasDirectAttribut(const TQClass_QuarvoTreeNode* ANode, TQClass_QuarvoTreeNode*& AttNode) const;
    // HasDirectAttribut of the node, else of its parent when that is an enumeration or a transition.
    bool HasAttribut(const TQClass_QuarvoTreeNode* ANode, TQClass_QuarvoTreeNode*& AttNode) const;
    // The next node in tree order, the subtree of an attribute bracket skipped; none at the end.
    TQClass_QuarvoTreeNode* DoNextSkipAtt(const TQClass_QuarvoTreeNode* ANode) const;
    // Nodetyp a marker: the text equals it; else a decimal type identifier that the node's code must have (a
    // Nodetyp that is no number raises EConvertError for a code with types).
    bool CheckTyp(const TQClass_QuarvoTreeNode* ANode, const QString& Nodetyp);
    // The codes reached from the first child of AParent by DoNextSkipAtt while below AParent.
    std::vector<TQClass_QuarvoTreeNode*> CodeWalk(const TQClass_QuarvoTreeNode* AParent) const;

    // ---- code information (TQuarvoTreeSEP3_CodeInfo.cpp)
    QString GetDicDesc(const QString& TheCode, bool& HasSZ) const;
    bool GetNodeCodeInfo(TQClass_QuarvoTreeNode* ANode, quint8 TranslateTRC, TWB_WhatText TranslateTXWhat,
                         TSEP3_NodeCodeInfo& NodeCodeInfo) const;
    bool GetNodeCodeInfo(TQClass_QuarvoTreeNode* ANode, TSEP3_NodeCodeInfo& NodeCodeInfo) const;
    // GetNodeCodeInfo in plain text with a record that refers to the dictionary's code instead of copying it, for
    // a record read at once while the dictionary stays loaded; without the translation of a single code (its Klar
    // and CodeLong are the code, with number and mark; the rest of the record is as GetNodeCodeInfo's).
    bool ReadNodeCodeInfo(TQClass_QuarvoTreeNode* ANode, TSEP3_NodeCodeInfo& NodeCodeInfo) const;
    void GetSubCodeList(const TQClass_QuarvoTreeNode* ParentNode, const TQClass_QuarvoTreeNode* ExcludeThisNode,
                        TSEP3_NodeCodeInfoList& CodeList) const;
    bool IsSubLayerNode(TQClass_QuarvoTreeNode* ANode) const;
    static bool CodeQuantOK(const TSEP3_NodeCodeInfo& NodeCodeInfo, const TStringList& ListQuant);
    static bool CodeFZOK(const TSEP3_NodeCodeInfo& NodeCodeInfo, const TStringList& ListFZ);
    static bool CodeMatching(const TSEP3_NodeCodeInfo& NodeCodeInfo, const TQClass_Dictionary* TheDic,
                             const QString& SearchString, const TStringList& ListQuant, const TStringList& ListFZ);
    static bool CodeMatchingInList(const TSEP3_NodeCodeInfoList& CodeList, const TQClass_Dictionary* TheDic,
                                   const QString& SearchString, const TStringList& ListQuant,
                                   const TStringList& ListFZ);
    static bool NodeCodeMatchingInList(const TSEP3_NodeCodeInfo& NodeCodeInfo, const TQClass_Dictionary* TheDic,
                                       const TStringList& ListDef, const TStringList& ListQuant,
                                       const TStringList& ListFZ);

    // ---- syntax checks (TQuarvoTreeSEP3_Checks.cpp)
    TQClass_QuarvoTreeNode* CheckSyntax(const QString& DictionaryDesc, bool DictionaryKA4, const QString& Inhalt,
                                        TTQ_ValidInfo& ValidInfo);
    TQClass_QuarvoTreeNode* CheckSyntaxSEP3(TTQ_ValidInfo& ValidInfo, TSEP3_CheckOptions ACheckOptions = {});
    TQClass_QuarvoTreeNode* CheckTrennzeichen(TTQ_ValidInfo& ValidInfo);
    TQClass_QuarvoTreeNode* CheckKlammer(TTQ_ValidInfo& ValidInfo);
    TQClass_QuarvoTreeNode* CheckFormalCodes(TTQ_ValidInfo& ValidInfo);
    TQClass_QuarvoTreeNode* CheckUebergang(TTQ_ValidInfo& ValidInfo);
    TQClass_QuarvoTreeNode* CheckAttribut(TTQ_ValidInfo& ValidInfo);
    TQClass_QuarvoTreeNode* CheckAufzahl(TTQ_ValidInfo& ValidInfo);
    TQClass_QuarvoTreeNode* CheckSARTFld(TTQ_ValidInfo& ValidInfo);
    QString GetErrorMsg(const TTQ_ValidInfo& ValidInfo) const;
    QString GetErrorMsgKAB(const TTQ_ValidInfo& ValidInfo) const;
    bool FillErrorShowList(const TTQ_ValidInfo& ValidInfo, TStringList& List);

    // ---- translation and shares (TQuarvoTreeSEP3_Translate.cpp)
    QString Translate(const QString& DictionaryDesc, bool DictionaryKA4, const QString& Inhalt, quint8 TranslateTRC,
                      TWB_WhatText TranslateTXWhat, bool TranslateNodeChars, bool AppendBlanks);
    // Captions 4041 to 4044 and 2651 in place of the markers; the tree is for display afterwards.
    void ReplaceNodeChars(bool DictionaryKA4);
    void GenerateDelimiterInfo();
    void GAnteile(const QString& DictionaryDesc, const QString& Inhalt, quint8 TranslateTRC,
                  TWBO_GAnteile& AGAnteile, TConsistencyRefs& Konsistenz);

    QuarvoFormulaType QuarvoType = QuarvoFormulaType::Empty;
    QString OriExpression;
    QString DefDict;
    double OK = 0;
    double UK = 0;
    bool IsSubLayer = false;
    TCurrentNumberUnit CurrentNumberUnit = TCurrentNumberUnit::NumberUnitMeter;
    // The published property "Dictionary".
    const QString& Dictionary() const { return DefDict; }
    void SetDictionary(const QString& Value) { DefDict = Value; }
    // The last build refused the string as nested too deeply.
    bool TooDeep() const { return FTooDeep; }

private:
    // The interval test of the attribute check; 0 when passed, else the text number (ErrorMessage for 4052 from a
    // number that does not read).
    int CheckInterval(TQClass_QuarvoTreeNode* ANumberNode, TTQ_ValidInfo& ValidInfo) const;
    // The plain-text records of the code nodes, made once per node for the checks after the formal one (each
    // check reads the same records); emptied by every build and every check run. None for a structure node.
    const TSEP3_NodeCodeInfo* PlainRecord(TQClass_QuarvoTreeNode* ANode);
    // GetNodeCodeInfo; with AReferToCode the record refers to the dictionary's code instead of copying it (for
    // records that do not leave the operation that makes them).
    // Without AWithTexts the code of a single-code dictionary is not translated.
    bool FillCodeInfo(TQClass_QuarvoTreeNode* ANode, quint8 TranslateTRC, TWB_WhatText TranslateTXWhat,
                      TSEP3_NodeCodeInfo& NodeCodeInfo, bool AReferToCode, bool AWithTexts = true) const;
    // PlainRecord of every code reached by CodeWalk.
    std::vector<const TSEP3_NodeCodeInfo*> PlainCodes(const TQClass_QuarvoTreeNode* AParent);
    bool FTooDeep = false;
    std::unordered_map<const TQClass_QuarvoTreeNode*, std::unique_ptr<TSEP3_NodeCodeInfo>> FPlainRecords;
};

// A temporary tree's Translate.
QString TranslateSEP3(const QString& DictionaryDesc, bool DictionaryKA4, const QString& Inhalt, quint8 TranslateTRC,
                      TWB_WhatText TranslateTXWhat, bool TranslateNodeChars, bool AppendBlanks);
// A temporary tree's GAnteile.
void CalculateSEP3GAnteile(const QString& DictionaryDesc, const QString& Inhalt, quint8 TranslateTRC,
                           TWBO_GAnteile& AGAnteile, TConsistencyRefs& Konsistenz);
} // namespace quarvo
