// What the steps of the conversion of an older (SEP1) layer description into SEP3 share: the layer under
// conversion and its sub-layers, the SEP1 texts of a layer before conversion, the field keys ("P:" ... "Z:", "E:",
// "I:") and the operator nodes of the SEP3 parse tree, the errata, the three message lists and the report of a
// sub-layer. The converter works on a parse tree, a statistic, options and a code transformer of its caller; it
// owns only its layers, its lists and its splitter.
//
// Nothing here raises: look-ups with an unknown key or descriptor give empty texts.
#pragma once

#include "core/QuarvoCollections.h"
#include "exchange/conversion/TLayerDescriptionSplitter.h"
#include "platform/StringList.h"

#include <QStringList>

#include <memory>

namespace quarvo {

class TLayerStatistic;
class TQClass_Dictionary;
class TQClass_ObjectConvertOptions;
class TQClass_QuarvoTree;
class TQClass_QuarvoTreeNode;
class TQClass_Record;
class TQClass_SvzCodeTransformer;
class TQuarvoTreeSEP3;
class TSEP3_NodeCodeInfo;

enum class TLayerType : quint8 { ltMainLayer, ltSubLayer };

// How a sub-layer was found relative to its key code.
enum class TDirections : quint8 { Direction_Forward, Direction_Backward, Direction_ChildUp, Direction_ChildDown };

// One layer under conversion.
class TSchicht : public TObject {
public:
    explicit TSchicht(TLayerType ALayerType) : FLayerType(ALayerType) {}

    const QString& Schicht() const { return FSchicht; }
    void SetSchicht(const QString& Value) { FSchicht = Value; }
    // One line per field key with foreign entries ("P:T,u"), and the depth lines "DF:", "DT:".
    TStringList& Errata() { return FErrata; }
    const TStringList& Errata() const { return FErrata; }
    TLayerType LayerType() const { return FLayerType; }
    qint32 Fehler() const { return FFehler; }
    void SetFehler(qint32 Value) { FFehler = Value; }
    // The SEP1 text of the layer before conversion.
    const QString& Original() const { return FOriginal; }
    void SetOriginal(const QString& Value) { FOriginal = Value; }

    // Empties Schicht and Errata; Fehler, Original and LayerType stay.
    void Clear();
    // The first line of Errata that begins with AWBLink; a new line holding AWBLink alone when none does.
    qint32 GetWBLinkIndex(const QString& AWBLink);
    // AText added to the key's line: right after the key for the first entry, after ALinker for later ones.
    void AddErratum(const QString& AWBLink, const QString& ALinker, const QString& AText);

private:
    QString FSchicht;
    TStringList FErrata;
    TLayerType FLayerType;
    qint32 FFehler = 0;
    QString FOriginal;
};

// A sub-layer found inside a layer.
class TSubSchicht : public TSchicht {
public:
    TSubSchicht();
    ~TSubSchicht() override;

    TDirections FoundBy() const { return FFoundBy; }
    void SetFoundBy(TDirections Value) { FFoundBy = Value; }
    // The key code of the sub-layer (a code of "S3SART").
    const QString& SARTKey() const { return FSARTKey; }
    void SetSARTKey(const QString& Value) { FSARTKey = Value; }
    bool HasTree() const { return FTreeNode != nullptr; }
    const QString& FehlerText() const { return FFehlerText; }
    void SetFehlerText(const QString& Value) { FFehlerText = Value; }
    const QString& FehlerTyp() const { return FFehlerTyp; }
    void SetFehlerTyp(const QString& Value) { FFehlerTyp = Value; }
    // The descriptor of the dictionary of the field in which the sub-layer was found.
    const QString& SrcFieldDictionary() const { return FSrcFieldDc; }
    void SetSrcFieldDictionary(const QString& Value) { FSrcFieldDc = Value; }
    const QString& ActText() const { return FActText; }
    void SetActText(const QString& Value) { FActText = Value; }
    const QString& KlarText() const { return FKlarText; }
    void SetKlarText(const QString& Value) { FKlarText = Value; }

    // Forward "key,text", backward "text,key", child up "text(key)", child down "keytext".
    QString GetSubLayerString() const;
    // Stores a copy of the node with its subtree, replacing a stored one.
    void SetTreeAndNode(const TQClass_QuarvoTreeNode* ANode);
    // With a stored subtree: the tree emptied, a root "¥" with one child holding the stored subtree, that child in
    // ANode; the stored subtree is handed over, so a second call does nothing. Without one nothing changes.
    void GetTreeAndNode(TQClass_QuarvoTree& ATreeView, TQClass_QuarvoTreeNode*& ANode);
    // The report of the sub-layer, lines joined by CR LF: the heading 9108 with its underline, 9109 and Original,
    // then the error texts (9110), the clear texts (9107) and the actions (9111) where there are any.
    QString GetMessageText() const;

private:
    TDirections FFoundBy = TDirections::Direction_Forward;
    QString FSARTKey;
    std::unique_ptr<TQClass_QuarvoTreeNode> FTreeNode;
    QString FFehlerText;
    QString FFehlerTyp;
    QString FSrcFieldDc;
    QString FActText;
    QString FKlarText;
};

// The sub-layers of the current layer, in the order of insertion (owned).
class TSchichtList : public TQuarvoObjectCollection {
public:
    TSubSchicht* Item(int AIndex) const { return static_cast<TSubSchicht*>(At(AIndex)); }
    TSubSchicht* AddSchicht(const QString& ASartKey, const QString& ASubschicht, TDirections ADirection,
                            const QString& ADictionary);
    void Clear() { FreeAll(); }
};

// The SEP1 field texts of a layer before conversion.
struct TOriginalLayer {
    QString Petro;
    QString Genes;
    QString Strat;
    QString Farb;
    QString Zusatz;
    QString Bemerk;
    QString Ergbem;
    QString BeschBg;
    QString BeschBv;
    QString Gruppe;
    QString Kalk;
    bool KeepPetro = false;
    bool KeepGenes = false;
    bool KeepStrat = false;
};

class TSEP3TreeConverter : public TObject {
public:
    // The tree, the statistic, the options and the transformer stay the caller's; options and transformer may be
    // none. Fills the splitter's case lists from the transformer (LoadSplitterCaseLists).
    TSEP3TreeConverter(TQuarvoTreeSEP3* ATree, TLayerStatistic* ALayerStatistic,
                       TQClass_ObjectConvertOptions* AObjectConvertOptions, TQClass_SvzCodeTransformer* ASvzTransformer,
                       bool AWithInterpretation);
    ~TSEP3TreeConverter() override;
    TSEP3TreeConverter(const TSEP3TreeConverter&) = delete;
    TSEP3TreeConverter& operator=(const TSEP3TreeConverter&) = delete;

    // The field-key table: the field name and the dictionary of a key ("P:" ...), the message prefix of a
    // dictionary descriptor ("S3PETRO" -> "Petrografie => "); exact, empty for anything else.
    static QString FieldKeyName(const QString& AKey);
    static QString FieldKeyDictionary(const QString& AKey);
    static QString FieldPrefix(const QString& ADescriptor);
    // The node's text begins with one of the nine keys that have a dictionary.
    static bool HasFieldKey(const TQClass_QuarvoTreeNode* ANode);
    // Root, enumeration, transition or attribute (not blank); false for no node.
    static bool IsOperatorText(const QString& AText);
    static bool IsOperatorNode(const TQClass_QuarvoTreeNode* ANode);
    // The message word of an operator (9279, 9274, 9275, 9278), else the text itself; empty for no node.
    static QString OperatorTextName(const QString& AText);
    static QString NodeKindText(const TQClass_QuarvoTreeNode* ANode);

    TSchicht& Hauptschicht() { return *FHauptschicht; }
    TSchichtList& SubschichtList() { return *FSubschichtList; }
    qint32 SubLayerCount() const { return FSubschichtList->Count(); }
    TQClass_SvzCodeTransformer* SvzCodeTransformer() const { return FSvzCodeTransformer; }
    void SetSvzCodeTransformer(TQClass_SvzCodeTransformer* Value) { FSvzCodeTransformer = Value; }
    TQClass_ObjectConvertOptions* ConvertOptions() const { return FObjectConvertOptions; }
    void SetConvertOptions(TQClass_ObjectConvertOptions* Value) { FObjectConvertOptions = Value; }
    TStringList& KlarList() { return *FKlarList; }
    TStringList& ErrList() { return *FErrList; }
    TStringList& ActList() { return *FActList; }
    const TOriginalLayer& Original() const { return FOriginal; }
    TLayerStatistic* StatisticObj() const { return FLayerStatistic; }
    void SetStatisticObj(TLayerStatistic* Value) { FLayerStatistic = Value; }
    TLayerDescriptionSplitter& Splitter() { return *FSplitter; }
    bool WithInterpretation() const { return FWithInterpretation; }
    // The dictionary of the field being converted (not owned); its descriptor chooses the message prefix.
    TQClass_Dictionary* Dictionary() const { return FDictionary; }
    void SetDictionary(TQClass_Dictionary* Value) { FDictionary = Value; }

    // Before a new layer: the tree emptied, the main layer cleared, the statistic's HSErrCode 0 and its
    // SubSchichtError empty.
    void ResetLayer();
    // The splitter's Uppers and Lowers refilled from the transformer's "UPPER"/"LOWER" dictionary of "S3PETRO";
    // without transformer or dictionary both stay.
    void LoadSplitterCaseLists();
    // The numbered text, formatted with the argument (a "|" splits it into a subject and a value), behind the field
    // prefix of the current dictionary, appended to ATargetList.
    void AddConversionMessage(quint16 ATextNumber, const QString& AArgument, TStringList& ATargetList) const;

    // ---- code rules (TSEP3TreeConverter_Rules.cpp). Without a transformer or the transform dictionary of the
    // current descriptor each returns its input (false) and writes nothing.
    // The descriptor of the current dictionary; empty without one.
    QString CurrentDescriptor() const;
    // The EXACT rule for the whole text (9124).
    QString ApplyExactRules(const QString& AInput);
    // The PHRASE rules inside the text, one message per replacement (9124) or deletion (9127) in their order.
    QString ApplyPhraseRules(const QString& AInput);
    // The CODE rules on every code node: ">!" removed without conversion, a last "?" put back behind the result,
    // a keyed node by the rules of its key's dictionary, colours by parts (9277, 9281); true when a text changed.
    bool ApplyCodeRules();
    // The target of the current dictionary's CODE rule for the code; empty without one. No message.
    QString TransformCode(const QString& ACode) const;
    // "Eo", "Eoe" and "H" of "S3GENES" (with case).
    static bool IsKeptGeneseCode(const QString& ADescriptor, const QString& ACode);

    // ---- node tests and searches (TSEP3TreeConverter_NodeTests.cpp). A missing node, a node without code
    // information, a descriptor of no loaded dictionary or an unknown type name give false or none. Lists: 0 the
    // types, 1 the transition types, 2 the attribute types.
    bool NodeHasTypeNameIn(const QString& ADescriptor, TQClass_QuarvoTreeNode* ANode, const QString& ATypeName,
                           quint8 AList) const;
    static bool CodeHasTypeName(const QString& ADescriptor, const QString& ACode, const QString& ATypeName,
                                quint8 AList);
    bool NodeHasAnyTypeName(const QString& ADescriptor, TQClass_QuarvoTreeNode* ANode, const QStringList& ATypeNames,
                            quint8 AList) const;
    bool NodeHasTypeName(TQClass_QuarvoTreeNode* ANode, const QString& ATypeName, quint8 AList) const;
    // In list 0 of the named dictionary, of the current one for an empty descriptor.
    bool NodeIsOfType(TQClass_QuarvoTreeNode* ANode, const QString& ADescriptor, const QString& ATypeName) const;
    bool PrecededByType(TQClass_QuarvoTreeNode* ANode, const QString& ADescriptor, const QString& ATypeName) const;
    // The code exists in the named dictionary, in the current one for an empty descriptor.
    bool NodeCodeExists(TQClass_QuarvoTreeNode* ANode, const QString& ADescriptor) const;
    bool IsPetHCode(TQClass_QuarvoTreeNode* ANode) const;
    // AText tested in the node's place; the node's text is put back.
    bool IsPetHText(TQClass_QuarvoTreeNode* ANode, const QString& AText) const;
    // The code (after a field key, in its dictionary) has "grad", "tiefe" or "zahl" among its attribute types.
    bool IsNumberKindCode(TQClass_QuarvoTreeNode* ANode) const;
    // The attribute's code may be written as attribute of the owner's (a transition or enumeration owner by its
    // first element); both read in ADescriptor's dictionary, or as the tree chooses for an empty one.
    bool IsAllowedAttribute(TQClass_QuarvoTreeNode* AOwner, TQClass_QuarvoTreeNode* AAttribute,
                            const QString& ADescriptor) const;
    bool IsAllowedAttributeOfOwner(TQClass_QuarvoTreeNode* ANode) const;
    bool FirstAttributeAllowed(TQClass_QuarvoTreeNode* ANode) const;
    // Under the root, in a top-level enumeration, or in a transition inside a top-level enumeration.
    static bool IsTopLevelCode(const TQClass_QuarvoTreeNode* ANode);
    static bool IsFirstCode(const TQClass_QuarvoTreeNode* ANode);
    static bool HasAttributeNode(const TQClass_QuarvoTreeNode* ANode);
    // The node before it in tree order is its parent attribute node: the node is the first attribute of a code.
    static bool FollowsAttributeNode(const TQClass_QuarvoTreeNode* ANode);
    // The first element of the node's attribute (of its last attribute for an enumeration) is a sub-layer code.
    bool ContainsSubLayerNode(TQClass_QuarvoTreeNode* ANode) const;
    bool IsSubLayerQualifier(TQClass_QuarvoTreeNode* ACandidate, TQClass_QuarvoTreeNode* ANode) const;
    bool IsDepthAttribute(TQClass_QuarvoTreeNode* ANode) const;
    static bool RepeatsPrevious(const TQClass_QuarvoTreeNode* ANode, const TQClass_QuarvoTreeNode* AAnchor);
    static bool NotLeadingText(int AFlag, const TQClass_QuarvoTreeNode* ANode, const QString& AText);
    // A number with comma or point, neither a degree nor a percent number nor with the sign "%".
    bool IsPlainNumber(TQClass_QuarvoTreeNode* ANode) const;
    bool IsDepthInLayer(TQClass_QuarvoTreeNode* ANode) const;
    bool IsNumberRange(TQClass_QuarvoTreeNode* ANode) const;
    static bool StartsWithQn(const TQClass_QuarvoTreeNode* ANode);
    static bool IsCOrB(const TQClass_QuarvoTreeNode* ANode);
    static bool EndsWithDigit1To5(const TQClass_QuarvoTreeNode* ANode);
    // A transition's children joined by "-", an enumeration's by ",", else the node's text; bracketed on request.
    static QString SubtreeText(const TQClass_QuarvoTreeNode* ANode, bool AInParentheses);
    static QString OwnerWithAttributeText(const TQClass_QuarvoTreeNode* ANode);
    TQClass_QuarvoTreeNode* FindAttributeTarget(TQClass_QuarvoTreeNode* ANode) const;
    bool FindAllowedAttributeChild(TQClass_QuarvoTreeNode* ANode, TQClass_QuarvoTreeNode*& AResult) const;
    // The match made last: in the farthest previous sibling that holds one.
    TQClass_QuarvoTreeNode* FindTypedInPreviousSiblings(TQClass_QuarvoTreeNode* ANode, const QString& ATypeName) const;
    static TQClass_QuarvoTreeNode* FindInSubtree(const TQClass_QuarvoTreeNode* ANode, const QString& AText);
    // The code (after a field key) has the main-component type 29.
    bool IsMainComponent(TQClass_QuarvoTreeNode* ANode) const;
    bool TreeHasMainComponent() const;
    bool SubtreeHasMainComponent(TQClass_QuarvoTreeNode* ANode) const;
    int CountMainComponents() const;
    // The SEP3 code text of the tree, or of the part below AStart; decorates the tree it renders.
    static QString TreeToText(TQClass_QuarvoTree& ATree, TQClass_QuarvoTreeNode* AStart = nullptr);
    // QuarvoTree rendered from a copy; the tree stays as it is.
    QString CurrentTreeText() const;

    // ---- tree edits and special rules (TSEP3TreeConverter_TreeEdits.cpp)
    void AttachAsAttribute(TQClass_QuarvoTreeNode* ATarget, TQClass_QuarvoTreeNode* AAttribute);
    void InsertIntoEnumeration(TQClass_QuarvoTreeNode* ANode, TQClass_QuarvoTreeNode* AEnumeration);
    void AttachAttributeWithFollowers(TQClass_QuarvoTreeNode* ATarget, TQClass_QuarvoTreeNode* AAttribute);
    void AddToEnumeration(TQClass_QuarvoTreeNode* ACode, TQClass_QuarvoTreeNode* AOther);
    void MakeAttributeOfNext(TQClass_QuarvoTreeNode* ANode);
    void SwapWithFirstAttribute(TQClass_QuarvoTreeNode* ANode);
    void MoveBeforeAndSwap(TQClass_QuarvoTreeNode* ANode, TQClass_QuarvoTreeNode* AOther);
    static void LiftIntoPlace(TQClass_QuarvoTreeNode* ANode, TQClass_QuarvoTreeNode* AOld);
    static void ReplaceKeepingText(TQClass_QuarvoTreeNode* ANode, TQClass_QuarvoTreeNode* AOld);
    static void MoveBehind(TQClass_QuarvoTreeNode* ANode, TQClass_QuarvoTreeNode* AOther);
    static void SwapWithGrandparentText(TQClass_QuarvoTreeNode* ANode);
    static void TransitionParentToEnumeration(TQClass_QuarvoTreeNode* ANode);
    static QString AppendAttributeText(const QString& AText, const QString& AAttributeText);
    void ConvertGeneseBo();
    void DeleteEtNodes();
    bool RemovePetroGeneticTerm(TQClass_QuarvoTreeNode* ANode);
    bool MergeQnNumber(TQClass_QuarvoTreeNode* ANode);
    bool MergeSARTAttribute(TQClass_QuarvoTreeNode* AA, TQClass_QuarvoTreeNode* AB) const;
    void BuildSARTNode(TSubSchicht* ASubLayer, TQClass_QuarvoTreeNode* ANode);
    static QString RenameSEP1Code(const QString& ACode);
    QString CollectPetHCodes() const;
    QString TakeGenesePGCodes();

    // ---- foreign entries into the errata (TSEP3TreeConverter_Errata.cpp)
    void ExtractTypedEntries(const QString& ATarget, TSchicht& ALayer);
    void ExtractKeyedEntries(const QString& AKey, TSchicht& ALayer, bool AOnlyTopLevel);
    TQClass_QuarvoTreeNode* ExtractDepthRange(TSubSchicht& ASubLayer, TQClass_QuarvoTreeNode* ANode);
    TQClass_QuarvoTreeNode* ExtractDepthNode(TSubSchicht& ASubLayer, TQClass_QuarvoTreeNode* ANode);
    static QString StripTrailingMark(const QString& AText);

    // ---- the passes (TSEP3TreeConverter_Passes.cpp)
    void ExtractForeignEntries(TSchicht& ALayer);
    void ReplaceClearTexts();
    QString ChooseCodeAlternative(TQClass_QuarvoTreeNode* ANode, const QString& ACode);
    QString ApplyAmpersand(TQClass_QuarvoTreeNode* ANode, const QString& AText);
    void MergeStratAttribute();
    bool TreeHasCode(const QString& ACode) const;
    // The node's text parsed in the current dictionary, its subtree put in the node's place.
    void ReparseNodeText(TQClass_QuarvoTreeNode* ANode);

    // ---- building a layer from a SEP1 field text (TSEP3TreeConverter_Build.cpp). ADefDict is the descriptor of the
    // field's dictionary (an unknown one converts nothing); the result is the main layer's Schicht, empty when the
    // check leaves an error (HSErrCode of the statistic). Nothing is reported by raising; an exception of a pass
    // goes to the caller.
    // First pass: cleaned, parsed, rewritten by the rule passes, sub-layers cut out; no check.
    void CreateTreeSEP1SEP3Prepare(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK);
    // Second pass over the first pass's text: checked and repaired.
    void CreateTreeSEP1SEP3Modify(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK);
    // Both passes in one run.
    void CreateTreeSEP1SEP3(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK);
    // The text parsed with depths 0 and 0, the code rules applied, rendered.
    QString CreateTreeSEPModify(const QString& ADefDict, const QString& AInhalt);
    // None for an index out of range.
    TSubSchicht* GetSubLayer(int AIndex) const;
    void ClearSubLayers();
    TQClass_ObjectConvertOptions* GetConvertOptions() const { return FObjectConvertOptions; }
    TQClass_SvzCodeTransformer* GetSvzCodeTransformer() const { return FSvzCodeTransformer; }
    // Inside single quotes blank, ",", "-", "(" and ")" become U+00CA to U+00CE, and back.
    static void MaskQuotedText(QString& AText);
    static void UnmaskQuotedText(QString& AText);
    void UnmaskTreeTexts();
    // ";" as ",", a lone outer bracket pair, separators at the ends, unmatched leading "(", blanks and doubled
    // separators removed.
    static void CleanDelimiters(QString& AText);
    void BuildLayerPrepare(const QString& AText, double AOK, double AUK);
    void BuildLayerModify(const QString& AText, double AOK, double AUK);
    void BuildLayer(const QString& AText, double AOK, double AUK);
    // "enl" becomes "en", "bst" becomes "bsv".
    void RenameOldCodes();
    // False (9299, the field's Keep flag of Original set, the sub-layers dropped) when options forbid extracting
    // the sub-layers found.
    bool SubLayersAllowed();
    // The texts of the code nodes, each once, in tree order; the list emptied first.
    void CollectCodes(TStringList& AList) const;

    // ---- checking and repair (TSEP3TreeConverter_Check.cpp)
    // The error number left after the repairs, 0 when the tree passes. With APrepare the code rules and the
    // foreign-entry pass run first. Ends when a round changes neither the node nor the error, or after more rounds
    // than four times the tree's nodes (at least 20).
    qint32 CheckAndRepairTree(TSchicht& ALayer, bool APrepare);
    void ReduceQuantifier(TQClass_QuarvoTreeNode* ANode);
    bool TryReduceQuantifier(TQClass_QuarvoTreeNode* ANode);
    bool SplitSmPrefix(TQClass_QuarvoTreeNode* ANode);
    bool SplitColonAttribute(TQClass_QuarvoTreeNode* ANode);
    bool ThicknessToDepth(TQClass_QuarvoTreeNode* ANode);
    // "12.5%" becomes "12%" (half to even); false for a text that is no number.
    static bool RoundPercentage(TQClass_QuarvoTreeNode* ANode);
    void RemoveDepthEntry(TQClass_QuarvoTreeNode* ANode);

    // ---- sub-layers (TSEP3TreeConverter_SubLayers.cpp)
    void FindSubLayers();
    bool ExtractSubLayer(TQClass_QuarvoTreeNode* AFormer, TQClass_QuarvoTreeNode*& AContinue);
    QString CollectSubLayerText(TDirections ADirection, TQClass_QuarvoTreeNode*& AFormer);
    bool IsSubLayerBoundary(TQClass_QuarvoTreeNode* ANode) const;
    void DeleteFollowingSiblings(TQClass_QuarvoTreeNode* ANode);
    // Every stored sub-layer converted on its own; the three message lists hold the last one's afterwards.
    void MakeSublayers(double AOK, double AUK);

    // ---- petrography from genesis and the report (TSEP3TreeConverter_Report.cpp)
    // True when a main rock was derived from the genesis and both texts changed.
    bool ExtractPetroFromGenese(QString& APetro, QString& AGenese);
    static bool IsTopsoilGenese(const QString& AText);
    // Quoted passages moved into the clear-text list; true when there was one.
    bool ExtractQuotedTexts(QString& AText);
    // The eleven texts from the record's fields ALayerOffset + 3 ... + 13; the Keep flags cleared.
    void SetOriginal(const TQClass_Record& ADS, int ALayerOffset);
    void GetOriginal(TQClass_Record& ADS, int ALayerOffset) const;
    // The eleven texts joined by "/".
    QString OrgSchichtText() const;
    // The report with CR LF; empties the clear-text and action lists, keeps the error list.
    QString GetMessageText(const QString& AErrorMessage);
    // The lines of AConvertList for the codes of the tree; ASubSVList owns the string lists of the sub-list keys
    // (its OwnsObjects is set).
    void GetVUKEText(TStringList& ASVList, TStringList& ASubSVList, const TStringList& AConvertList, quint8 AModus);

    TQuarvoTreeSEP3* QuarvoTree = nullptr;

private:
    void StartConversion(const QString& ADefDict, const QString& Inhalt);
    void PrepareText(bool AWithMainRockCorrection);
    // The layer reset and the tree built from the text; false for an empty text.
    bool StartLayer(const QString& AText, double AOK, double AUK);
    void CollectPetrographyCodes();
    TQClass_QuarvoTreeNode* CheckTree(qint32& AError);
    void Repair(qint32 AError, TQClass_QuarvoTreeNode* ANode, TSchicht& ALayer);
    void RepairNotAllowedAttribute(TQClass_QuarvoTreeNode* ANode, TSchicht& ALayer);
    void RepairAttributeOnly(TQClass_QuarvoTreeNode* ANode, TSchicht& ALayer);
    void RemoveIncompleteEntry(qint32 AError, TQClass_QuarvoTreeNode* ANode);
    QString TreeToTextOf(TQClass_QuarvoTreeNode* ANode) const;
    void Report(quint16 ATextNumber, const QString& AArgument);
    static QString OwnerText(const QString& AOwner, const QString& AAttribute);
    // Depth ranges and depth numbers inside the layer regrouped under "lg"; the node where the search goes on.
    void WrapRangeAsLayer(TQClass_QuarvoTreeNode*& ARange, bool& AWrapped);
    void WrapDepthAsLayer(TQClass_QuarvoTreeNode*& ANode, bool& AWrapped);

    // The code information of a node (the tree's arguments 1 and 2), read in ADictionary when one is given.
    bool CodeInfo(TQClass_QuarvoTreeNode* ANode, TSEP3_NodeCodeInfo& AInfo,
                  const QString& ADictionary = QString()) const;
    // The numbered text formatted with the arguments behind the current field prefix, into ActList.
    void AddAction(quint16 ATextNumber, const QStringList& AArguments, const QString& ASuffix = QString());
    // 9280 for the text and the key's field.
    void AddExtractAction(const QString& AText, const QString& AKey);

    TQClass_Dictionary* FDictionary = nullptr;
    std::unique_ptr<TSchicht> FHauptschicht;
    QString FInpString;
    TQClass_SvzCodeTransformer* FSvzCodeTransformer = nullptr;
    TQClass_ObjectConvertOptions* FObjectConvertOptions = nullptr;
    std::unique_ptr<TStringList> FKlarList;
    std::unique_ptr<TStringList> FErrList;
    std::unique_ptr<TStringList> FActList;
    TOriginalLayer FOriginal;
    bool FWithInterpretation = false;
    std::unique_ptr<TSchichtList> FSubschichtList;
    TLayerStatistic* FLayerStatistic = nullptr;
    std::unique_ptr<TLayerDescriptionSplitter> FSplitter;
};

} // namespace quarvo
