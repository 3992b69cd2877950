// A code dictionary: the vocabulary of a coded field, with its description, codes, parameters, code types and class
// tree, stored as the dictionary file (descriptor + ".QSD": "Quarvo20-DICSTM" 2.2, older class number 2049, or class
// XML). Loaded dictionaries live in the dictionary registration's cache.
//
// The code list is kept sorted by code (ordinal, with regard to case) after every load and refresh; a search by code
// halves it. Look-ups give none, false or an empty text for what the dictionary does not hold.
#pragma once

#include "base/QuarvoLanguages.h"
#include "base/Q3_TC.h"
#include "core/QuarvoClassFiles.h"
#include "core/QuarvoCollections.h"
#include "core/TQ_Quarvo.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "platform/StringList.h"
#include "tables/IQuarvoDictionaries.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <vector>

namespace quarvo {

class TDictionaryQueryHelper;
class TIntegerList;
class TDictionaryQueryRestriction;
class TQClass_QuarvoTree;
class TQuarvoMemTable;
class TStringList;
class TWBO_DIC;

// What a dictionary's description tells the search dialogs: a copy of the stored description (class 879)
// taken by TQClass_Dictionary::GetDescription.
struct TDictionaryDescription {
    QString Descriptor;
    QString DisplayName;
    quint16 DefaultStandard = 0;
    // A layer-description dictionary (SEP) and a key dictionary (KA).
    bool IsSEP = false;
    bool IsKA = false;
    // A code may stand only once in a multi-code entry.
    bool UniqueCodeInput = false;
    // The character that separates the codes of a multi-code entry; none when it is null.
    QChar Dic_CutDef;
    // The translation setting of the clear texts: the description's default standard.
    int TranslateSetting = 0;
};

// Class 879: 1 Descriptor, 2 DisplayName, 3 Options (32 bits), 4 DefaultStandard (16 bits), 5 Delimiters.
// Option bits: 0-2 the dictionary kind, 3 codes may not be changed, 4 SEP3, 5 external and internal codes,
// 6 concatenated codes, 7 recoding, 8 the first delimiter separates the main component, 9 no plain text, 10 KA4,
// 11 stored as class XML, 12 unique codes in one entry.
class TQClass_DictionaryDescription : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictionaryDescription, TQ_Quarvo)
public:
    void InitProperties() override;
    // PrepareDelimiters.
    void AfterInitProperties() override;
    // "Descriptor", "DisplayName", "Options", "DefaultStandard", "Delimiters".
    void GetJSONExportPropertyNames(TStringList& AList) const override;

    QString Descriptor() const { return GetPVString(1); }
    void SetDescriptor(const QString& Value) { SetPVString(1, Value); }
    QString DisplayName() const { return GetPVString(2); }
    void SetDisplayName(const QString& Value) { SetPVString(2, Value); }
    quint32 Options() const { return GetPVWord32(3); }
    void SetOptions(quint32 Value) { SetPVWord32(3, Value); }
    quint16 DefaultStandard() const { return GetPVWord16(4); }
    void SetDefaultStandard(quint16 Value) { SetPVWord16(4, Value); }
    QString Delimiters() const { return GetPVString(5); }
    // Stores the delimiters and prepares them.
    void SetDelimiters(const QString& Value);

    bool AllowCodeChange() const { return !GetItemOption(3, 3); }
    bool IsSEP3() const { return GetItemOption(3, 4); }
    bool UseExtIntCodes() const { return GetItemOption(3, 5); }
    bool IsKA4() const { return GetItemOption(3, 10); }
    bool ClassXMLFormat() const { return GetItemOption(3, 11); }
    bool UniqueCodeInput() const { return GetItemOption(3, 12); }
    bool AllowConcatCode() const { return GetItemOption(3, 6); }
    bool UseRecode() const { return GetItemOption(3, 7); }
    // Quoted plain text may be entered: option bit 9 is clear.
    bool AllowKlartext() const { return !GetItemOption(3, 9); }
    // The descriptor begins with "%IMD" or is "$GEGTYPE" or "$GEGBEHA" (without regard to case): the dictionary
    // exists only in memory.
    bool IsInMem() const;
    // Bits 3, 4, 10, 11 and 12 of ASystemOptions replace those of Options; the other bits stay.
    void SetSystemOptions(quint32 ASystemOptions);
    // S holds no blank.
    static bool CheckSpaces(const QString& S);

    // Dic_CutChar: the characters of Delimiters. With option bit 8 Dic_CutMain is the first and Dic_CutDef the second
    // (each when there is one); otherwise Dic_CutMain is 0 and Dic_CutDef the first (0 without delimiters).
    void PrepareDelimiters();
    QVector<QChar> Dic_CutChar;
    QChar Dic_CutMain;
    QChar Dic_CutDef;
};

// One entry of the long references: the default long text of a code and the code's index in the code list.
class TDictionaryCodesLongItem : public TObject {
public:
    TDictionaryCodesLongItem(QString ADefaultLong, int ACodeItemIndex)
        : DefaultLong(std::move(ADefaultLong)), CodeItemIndex(ACodeItemIndex) {}
    QString DefaultLong;
    int CodeItemIndex;
};

// The order of the long references: DefaultLong compared ordinally, with regard to case.
struct TDictionaryCodesLongComparer {
    static int Compare(const TDictionaryCodesLongItem* ALeft, const TDictionaryCodesLongItem* ARight);
};

// The default long texts of the codes, sorted by TDictionaryCodesLongComparer; of equal texts the code first in
// code order comes first. The items refer to codes by index and own nothing of them.
class TDictionaryCodesLongReferences : public TQuarvoObjectSortedCollection<TDictionaryCodesLongItem> {
public:
    TDictionaryCodesLongReferences();
    // Halving search: true and the position of the first equal item when found, else false and the position where
    // the text would be inserted (0 to Count).
    bool Search(const QString& ADefaultLong, int& AIndex) const;
};

// Class 737: the codes, kept sorted by code.
class TQClass_DictionaryCodes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictionaryCodes, TQ_Quarvo)
public:
    ~TQClass_DictionaryCodes() override { DoneRuntime(); }
    void InitProperties() override;
    // Empty runtime indexes.
    void InitRuntime() override;
    // Frees the long references, the extended-code list and the language list.
    void DoneRuntime() override;
    // PrepareRuntimes.
    void AfterInitProperties() override;
    // Text 4071 "List of codes".
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    // Frame option 9, item class TQClass_DictionaryCode, hint 3256, at least one item.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_DictionaryCode* Code(int AIndex) const;
    // Sorts the codes by code (ordinal, with regard to case; sort ids 1, 2, 3 ... in the new order) and prepares
    // the long references and the language list.
    void PrepareRuntimes();
    // The standards that at least one code has a definition for, in order of first appearance.
    void PrepareLanguageList();
    // One long item per code, in code order, inserted into the sorted LongReferences; a code without a default
    // definition gives an empty text.
    void PrepareLongReferences();
    // Every code whose last character is a decimal digit, into ExtIntCodes.
    void PrepareExtIntCodes();
    // Appends a code with its default definition, long text and norm text; neither sorts nor refreshes.
    TQClass_DictionaryCode* CODE_Add(const QString& ACode, const QString& ALong, const QString& ANorm);
    // Room for ACount more codes, before they are added.
    void ReserveCodes(int ACount) { ReserveItems(Count() + ACount); }
    // Frees the code (found with regard to case) and rebuilds the extended-code list (when the dictionary uses
    // it), the long references and the language list; nothing when it is missing.
    void CODE_DeleteCode(const QString& ACode);
    // Clears CodeCategories of every code.
    void RemoveCodeCategories();
    // Any code has SyntaxOptionMeasurementPoint.
    bool HasSyntaxOptionMeasurementPoint() const;

    // ---- searches; none, -1 or an empty text for what the list does not hold
    // The first code equal to ACode by halving the sorted list: with regard to case, or with an ASCII comparison
    // without case when AIgnoreCase. The list's order stays the case-sensitive one, so a search without case finds
    // or misses a code that differs from the key in case by where the halving lands: it is a look-up for input,
    // never a test of uniqueness.
    TQClass_DictionaryCode* FindCode(const QString& ACode, bool AIgnoreCase) const;
    // The position of the first code equal to ACode (with regard to case), or where it would be inserted.
    bool SearchCodeIndex(const QString& ACode, int& AIndex) const;
    // FindCode.
    TQClass_DictionaryCode* SEARCH_SearchCode(const QString& ACode, bool IgnoreCase) const {
        return FindCode(ACode, IgnoreCase);
    }
    // The index of the first code in code order whose default long text equals the text (with regard to case),
    // found in the long references; -1 for an empty text and when none has it.
    int SEARCH_CodeIndexByDefaultLong(const QString& ADefaultLong) const;
    TQClass_DictionaryCode* SEARCH_CodeByDefaultLong(const QString& ADefaultLong) const;
    // The first code in code order whose input-language long text equals the text; none for an empty text.
    TQClass_DictionaryCode* SEARCH_CodeByInputLong(const QString& AInputLong) const;
    // The first code whose default norm text equals the text; none for an empty text.
    TQClass_DictionaryCode* SEARCH_SearchCodeByDefaultNormText(const QString& ANormText) const;
    // Where a list stands for the key being typed: 0 for an empty key; by long text the code of the first long
    // item not smaller than the key, else the position of the code or of its insertion; always within 0 to
    // Count - 1 (0 for an empty list).
    int GetNearestIndex(const QString& AKey, bool SearchLong) const;

    // The runtime indexes, current after loading and after PrepareRuntimes (the extended codes after
    // PrepareExtIntCodes).
    TDictionaryCodesLongReferences LongReferences;
    // Sorted, with regard to case, duplicates ignored.
    TStringList ExtIntCodes;
    // The numbers of the standards that at least one code has a definition for, in order of first appearance.
    QVector<quint16> Languages;

private:
    bool UsesExtIntCodes() const;
};

// Class 920: 1 ParamDefStandard (16 bits), 2 the stored content, 3 Norm, 4 Content_LocalizeStrings.
class TQClass_DictionaryParamDef : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictionaryParamDef, TQ_Quarvo)
public:
    void InitProperties() override;
    // As a code definition: a stored content without localised contents gives one, in the resource language of
    // the standard.
    void AfterInitProperties() override;
    // Text 3469 "not defined".
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    // "ParamDefStandard", "Content", "Norm".
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    quint16 ParamDefStandard() const { return GetPVWord16(1); }
    void SetParamDefStandard(quint16 Value) { SetPVWord16(1, Value); }
    QString Norm() const { return GetPVString(3); }
    void SetNorm(const QString& Value) { SetPVString(3, Value); }
    // As Long of a code definition.
    QString Content() const;
    void SetContent(const QString& Value);
    QString ContentStream() const { return GetPVString(2); }
    // As SetLongStream of a code definition.
    void SetContentStream();
    TQClass_LocalizeStrings* Content_LocalizeStrings() const;
};

// Class 921: the definitions of one parameter.
class TQClass_DictionaryParamDefs : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictionaryParamDefs, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 1795 "Languages".
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    // Frame option 9, item class TQClass_DictionaryParamDef, hint 3256, at least one item.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_DictionaryParamDef* ParamDef(int AIndex) const;
    // The first definition of the standard; none when there is none.
    TQClass_DictionaryParamDef* FindParamDef(quint16 AStandard) const;
    // The definition of the default standard (GetLanguageID); none when there is none.
    TQClass_DictionaryParamDef* DefaultParamDef() const;
    // As the same operations of the code definitions.
    void CheckDefaultItem();
    TQClass_DictionaryParamDef* LanguageParamDefNeeded(quint16 ATranslateLanguage);
    void RemoveParamDef(quint16 ATranslateLanguage);
    void CopyParamDef(quint16 AFromTRC, quint16 AToTRC);
    // The definition found for AFromLanguage gets the standard AToLanguage; nothing without one.
    void ChangeParamDefLanguage(quint16 AFromLanguage, quint16 AToLanguage);
    // Content and Norm of the definition of the standard, of the default definition for 0; empty without one.
    QString ParamContent(quint16 ATranslateLanguage) const;
    QString ParamNorm(quint16 ATranslateLanguage) const;
};

// Class 922: 1 ParamName, 2 ParamDefs.
class TQClass_DictionaryParam : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictionaryParam, TQ_Quarvo)
public:
    void InitProperties() override;
    // The new parameter gets the definition of its dictionary's default standard.
    void AfterAddCollectionItem() override;
    QString GetUserClassName() const override { return ParamName(); }
    int GetImageIndex() const override;
    // "ParamName", "ParamDefs".
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    QString ParamName() const { return GetPVString(1); }
    void SetParamName(const QString& Value) { SetPVString(1, Value); }
    TQClass_DictionaryParamDefs* ParamDefs() const { return GetObjectAs<TQClass_DictionaryParamDefs>(2); }
    // Content of the default definition; empty, and writing does nothing, without one.
    QString DefaultContent() const;
    void SetDefaultContent(const QString& Value);
    // The name begins with "$TRNUMB" (without regard to case).
    bool IsTRNUMBVar() const;
};

// Class 923: the named parameters.
class TQClass_DictionaryParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictionaryParams, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 4071 "List of codes".
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    // Frame option 9, item class TQClass_DictionaryParam, hint 3256, at least one item.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_DictionaryParam* Param(int AIndex) const;
    // The first parameter of the name (without regard to case); none when there is none.
    TQClass_DictionaryParam* FindParam(const QString& AParamName) const;
    // ParamContent and ParamNorm of the first parameter of the name; empty when there is none.
    QString GetParamContent(const QString& AParamName, quint16 ATranslateLanguage) const;
    QString GetParamNorm(const QString& AParamName, quint16 ATranslateLanguage) const;
};

// Class 925: 1 TypeID (32 bits), 2 TypeName, 3 TypeOption (32 bits), 4 TypeTypes.
class TQClass_DictionaryTypeParam : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictionaryTypeParam, TQ_Quarvo)
public:
    void InitProperties() override;
    // TypeName, text 1778 "Code" when it is empty.
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    // "TypeID", "TypeName", "TypeOption", "TypeTypes".
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    quint32 TypeID() const { return GetPVWord32(1); }
    void SetTypeID(quint32 Value) { SetPVWord32(1, Value); }
    QString TypeName() const { return GetPVString(2); }
    void SetTypeName(const QString& Value) { SetPVString(2, Value); }
    quint32 TypeOption() const { return GetPVWord32(3); }
    void SetTypeOption(quint32 Value) { SetPVWord32(3, Value); }
    TQClass_DictionaryCodeTypes* TypeTypes() const { return GetObjectAs<TQClass_DictionaryCodeTypes>(4); }
};

// Class 926: the code types.
class TQClass_DictionaryTypeParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictionaryTypeParams, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 4071 "List of codes".
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    // Frame option 9, item class TQClass_DictionaryTypeParam, hint 3256, at least one item.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_DictionaryTypeParam* TypeParam(int AIndex) const;
    // The first type parameter with the identifier, the name (without regard to ASCII case) or the type option;
    // none when there is none.
    TQClass_DictionaryTypeParam* FindParamByID(quint32 ATypeID) const;
    TQClass_DictionaryTypeParam* FindParamByTypeName(const QString& AName) const;
    TQClass_DictionaryTypeParam* FindParamByTypeOption(quint32 AOption) const;
};

class TQClass_DictionaryTreeNode;

// The node types of the class tree.
enum class TDictTreeNodeType : quint8 { dicttn_class, dicttn_code };
QUARVO_ENUM_RANGE(TDictTreeNodeType, dicttn_class, dicttn_code)

// Class 587: tree nodes, in display order.
class TQClass_DictionaryTreeNodes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictionaryTreeNodes, TQ_Quarvo)
public:
    void InitProperties() override;
    // Frame option 9, item class TQClass_DictionaryTreeNode, hint 3256, no least number of items.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_DictionaryTreeNode* Node(int AIndex) const;
    // A new last node of that type and name.
    TQClass_DictionaryTreeNode* AddNode(TDictTreeNodeType ANodeType, const QString& ANodeName);
};

// Class 586: 1 NodeType (byte, TDictTreeNodeType; default dicttn_code), 2 NodeName (a class's shown name, a code
// node's code), 3 NodeData (a class's class data, the key of class restrictions), 4 ChildNodes, 5 NodeCategories
// (comma-separated input categories). A code node names its code only by text: a name that is no code selects
// nothing.
class TQClass_DictionaryTreeNode : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictionaryTreeNode, TQ_Quarvo)
public:
    void InitProperties() override;
    // NodeName; when it is empty text 1778 "Code" for a code node and text 5843 "Class node" for a class node.
    QString GetUserClassName() const override;
    // PR_Dictionary for the root (a node outside a node list), else PR_Parameter for a code node and PR_LocType for
    // a class node.
    int GetImageIndex() const override;
    // The child nodes.
    void TreeViewUI_CreateChildNodes() override;
    // The dictionary above answers (valid without one).
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    // "NodeType", "NodeName", "NodeData", "ChildNodes", "NodeCategories".
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    TDictTreeNodeType NodeType() const { return static_cast<TDictTreeNodeType>(GetPVByte(1)); }
    void SetNodeType(TDictTreeNodeType Value) { SetPVByte(1, quint8(Value)); }
    bool IsClassNode() const { return NodeType() == TDictTreeNodeType::dicttn_class; }
    QString NodeName() const { return GetPVString(2); }
    void SetNodeName(const QString& Value) { SetPVString(2, Value); }
    QString NodeData() const { return GetPVString(3); }
    void SetNodeData(const QString& Value) { SetPVString(3, Value); }
    TQClass_DictionaryTreeNodes* ChildNodes() const { return GetObjectAs<TQClass_DictionaryTreeNodes>(4); }
    QString NodeCategories() const { return GetPVString(5); }
    void SetNodeCategories(const QString& Value) { SetPVString(5, Value); }
    // As CodeHasInputCategory of a code, with NodeCategories.
    bool NodeHasInputCategory(const QString& AInputCategory) const;
    // Clears the list and adds the NodeName of every ancestor node, the parent first and the root last.
    void GetParentNodeNameList(TStringList& AList) const;
};

// Class 588: 1 RootNode; a new root node is a class node.
class TQClass_DictionaryTree : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictionaryTree, TQ_Quarvo)
public:
    void InitProperties() override;
    // "RootNode".
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    TQClass_DictionaryTreeNode* RootNode() const { return GetObjectAs<TQClass_DictionaryTreeNode>(1); }
    // The class node whose NodeData equals the class data (with regard to case): depth first, parents before
    // children, not below a match; of several matches the last one visited. None when there is none.
    TQClass_DictionaryTreeNode* GetTreeClassEntryByClassData(const QString& AClassData) const;
    // Every code node named AOldCode (with regard to case) is named ANewCode; the editor calls it when a code's text
    // changes.
    void CodeChanged(const QString& AOldCode, const QString& ANewCode);
};

// Class 878: children 1 Description, 2 Codes, 3 Params, 4 TypeParams, 5 DictionaryTree.
class TQClass_Dictionary : public TQ_Quarvo, public IQuarvoDictionary, public IQuarvoStream {
    QUARVO_CLASS(TQClass_Dictionary, TQ_Quarvo)
public:
    void InitProperties() override;
    // After the children: the extended-code list with option bit 5, then the number range of the parameters.
    void AfterInitProperties() override;
    // Text 7787 "Dictionary", a blank and the display name.
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    // The code list, then the root node of the class tree.
    void TreeViewUI_CreateChildNodes() override;
    // A code node with a name must name a code of the dictionary (with regard to case); else ErrorMessage becomes
    // text 1857, a colon unless it ends with one, a blank and the node name. Every other object is valid.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    // "Description", "Codes", "Params", "TypeParams", "DictionaryTree".
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    // DefaultStandard of the description.
    int GetLanguageID() const override;
    // "Quarvo20-DICSTM" 2.2, older class number 2049.
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // Checks the header against "Quarvo20-DICSTM" 2.2. A file of major version 1 or lower holds a dictionary of the
    // older file format: it is read with single-byte texts and converted (AssignFromOlderDictionary); a file that
    // holds no such dictionary raises EQuarvoError 1631, and so does a dictionary with a text that class XML cannot
    // carry (a control character other than tab and line ends, an unpaired surrogate, U+FFFE or U+FFFF), so that
    // every dictionary that loads can be stored as class XML.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    // Fills the dictionary from a dictionary of the older file format: description, codes with their long texts,
    // signs, graphics, grammar and types per standard, parameters, code types and the class tree; then the run-time
    // lists. An index of a default long text outside the long-text table raises the collection's index error.
    void AssignFromOlderDictionary(const TWBO_DIC& AOld);

    TQClass_DictionaryDescription* Description() const { return GetObjectAs<TQClass_DictionaryDescription>(1); }
    TQClass_DictionaryCodes* Codes() const { return GetObjectAs<TQClass_DictionaryCodes>(2); }
    TQClass_DictionaryParams* Params() const { return GetObjectAs<TQClass_DictionaryParams>(3); }
    TQClass_DictionaryTypeParams* TypeParams() const { return GetObjectAs<TQClass_DictionaryTypeParams>(4); }
    TQClass_DictionaryTree* DictionaryTree() const { return GetObjectAs<TQClass_DictionaryTree>(5); }

    // Fills a new dictionary: the description (the delimiters prepared), one code "D" with the long text "Dummy"
    // for the standard, and a class node named after the display name as the tree's root.
    void PrepareEmptyDictionary(const QString& ADescriptor, const QString& ADisplayName, const QString& ADelimiters,
                                quint32 AOptions, quint16 AClassLanguage);
    // Prepares the codes again after changes: sorted, long references and language list (PrepareRuntimes), and the
    // extended-code list with option bit 5. The language list follows the operations on standards.
    void REFRESH_CodesRuntimes();

    // ---- description standards and long texts (TQClass_DictionaryLanguages.cpp)
    // The default standard becomes ANewTRC; definitions keep their standards. The long references are stale until
    // REFRESH_CodesRuntimes.
    void ChangeDefaultLanguage(quint16 ANewTRC);
    // CopyCodeDef of every code and CopyParamDef of every parameter, then the language list.
    void CopyLanguage(quint16 AFromTRC, quint16 AToTRC);
    // RemoveCodeDef of every code and RemoveParamDef of every parameter; the standard leaves the language list.
    void RemoveLanguage(quint16 atrc);
    // For each code and parameter with definitions of both standards: the localised text of AFromTRC's resource
    // language in the AToTRC definition becomes the stored text of the AFromTRC definition (an empty one removes
    // it).
    void CopyResLanguage(quint16 AFromTRC, quint16 AToTRC);
    // Of the first code only: whether a definition belongs to a standard of another resource language than atrc's;
    // the list gets each such definition. An empty dictionary answers false.
    bool HasDifferentResourceLanguage(quint16 atrc) const;
    void GetDifferentResourceLanguageList(quint16 atrc, std::vector<TQClass_DictionaryCodeDef*>& AList) const;
    // Walks the codes: false at the first code without a definition for atrc, true at the first definition whose
    // graphic has a symbol; false at the end.
    bool HasSymbol(quint16 atrc) const;
    // SetLongStream of every code's and SetContentStream of every parameter's default definition: the stored texts
    // follow the localised texts of the default standard. Run before each save.
    void LocalizeToStream();
    // The names of the listed types joined with ","; an identifier that no type parameter has adds an empty name,
    // so that it shows as an empty place once a name stands before it ("Sand,,Kies").
    QString TYPES_GetTypeNames(const TQClass_IDList& ATypes) const;

    // The line-break percentage of the dictionary's signs: the parameter "$TRNUMBP" of the default standard as an
    // integer (0 when it is no whole number), 60 when it is missing or empty.
    int PARAMS_GetBreakProzent() const override;
    // ---- parameters (TQClass_DictionaryParameters.cpp); each gives 0 or an empty text without its parameter.
    // For ANumber 1 to 9 the content of "$TRNUMB" + ANumber in the default standard as an integer (0 when it is no
    // whole number); 0 for other numbers.
    int PARAMS_GetProzent(int ANumber) const;
    // For ANumber 1 to 9 the norm of "$TRNUMB" + ANumber for the standard; empty for other numbers.
    QString PARAMS_GetNormExtension(int ANumber, quint16 ATranslateLanguage) const;
    // The word for the number (up to 9) in the number type: the content of "$TRCODE" + number + the type's letter
    // (none for dctnu_Empty, A Menge1, B Anteil1, C Anteil2, D Menge2, E Qualitaet, F Menge3).
    QString PARAMS_GetNumberTranslation(int ANumber, quint16 ATranslateLanguage,
                                        TDictCodeTranslateNumberType ANumberType) const;
    // The words for "+", "-" and "/": the content of "$TRPLUS", "$TRMINUS", "$TRSLASH" with ATXWhat, else the norm.
    QString PARAMS_GetPlusTranslation(quint16 ATranslateLanguage, bool ATXWhat) const;
    QString PARAMS_GetMinusTranslation(quint16 ATranslateLanguage, bool ATXWhat) const;
    QString PARAMS_GetSlashTranslation(quint16 ATranslateLanguage, bool ATXWhat) const;
    // False for an empty code or one the dictionary lacks (with regard to case); else whether the code has the type.
    bool TYPES_CodeHasType(const QString& ACode, quint32 ATypeNumber) const override;
    // ---- code types (TQClass_DictionaryParameters.cpp); 0, an empty text or false for a type the dictionary lacks.
    // TypeID of the type of that name (without regard to ASCII case), of the first type with that option.
    quint32 TYPES_GetTypeID(const QString& ATypeName) const;
    quint32 TYPES_GetTypeIDByTypeOption(quint32 ATypeOption) const;
    // TypeOption and TypeName of the type with that identifier.
    quint32 TYPES_GetTypeOptionOfType(quint32 ATypID) const;
    QString TYPES_GetCodeTypeName(quint32 ATypID) const;
    // Whether the code (with regard to case) has the named type in its list ATypeListNr (0 Types, 1 Transitions,
    // else Attributes); false when the code or the type is missing.
    bool TYPES_CodeHasTypeNameInList(const QString& ACode, const QString& ATypeName, quint8 ATypeListNr) const;
    // The first of the types 1 to 20 that the code has, -1 when it has none. AAttemtSubNumbering is set when the
    // found type's own types hold 99 (samples of that type are numbered with sub-numbers).
    int TYPES_GetSampleTypeNumber(const QString& ATestType, bool& AAttemtSubNumbering) const;
    // Lists the codes that may stand where one of the types is expected: first text 4007, 4020 or 4021 for a type of
    // option 4, 5 or 6 (each once), then each code whose list ACompareList (0 Types, 1 Transitions, else Attributes)
    // holds one of the types, in code order: the code with AOnlyCodes, else its default long text and the code in
    // parentheses. ATypes are decimal identifiers; an entry that is no number raises the integer conversion error.
    void TYPES_GetCodesByTypeList(quint8 ACompareList, const TStringList& ATypes, TStringList& AList,
                                  bool AOnlyCodes) const;
    // One line per identifier, in order: the type's name, or the identifier when no type has it; with
    // AWithDescNumb followed by a tab and the identifier in square brackets.
    void TYPES_GetTypeList(const TQClass_IDList& ATypes, TStringList& AList, bool AWithDescNumb) const;
    // Adds the identifier of every type of option 4 (numerical data) to the three lists of ATypes.
    void TYPES_DefineNumberType(TQClass_DictionaryCodeTypes& ATypes) const;
    // The code whose text equals ACode without regard to ASCII case, by the halving of FindCode (which of codes
    // that differ only in case it finds depends on where the halving lands); none when it finds none.
    IQuarvoDictionaryCode* FindCodeByCode(const QString& ACode) const override;
    // The codes as a table: two text fields of 255 characters named ACodeField and ADisplayField, one row per code
    // with the code and its default long text.
    void GetDictionaryAsTable(const QString& ACodeField, const QString& ADisplayField, TQuarvoMemTable& ATable) const;

    // Look-ups by code (with regard to case): the code's norm text; whether it marks a measurement point or a
    // point of a well design. Empty or false for a missing code.
    QString DefaultNormText(const QString& ACode) const;
    bool CODEIsMeasurementPointCode(const QString& ACode) const;
    bool CODEIsWellDesignPoint(const QString& ACode) const;
    // Appends the default long text of every code with the code as object, in code order.
    void GetDefaultLongs(TStringList& AList) const;
    // The long texts of a drop-down list, each with its code as object; AList is cleared first. The texts are the
    // default long texts, or with dicblo_DefineListLanguage those of the list language's standards (the default
    // ones when the list language is that of the default standard). With dicblo_OrderByTreeStructure and a tree
    // below the root: the codes of the code nodes in tree order (depth first, parents first), the restriction not
    // applied. Else sorted without regard to case: the codes of the restriction's ClassNodes (else all) that begin
    // with its CodeStartsWith and have its InputCategory. With dicblo_AddEmptyEntry an empty text comes first; a
    // text already listed gets a blank and its code in square brackets.
    void GetDefaultLongs(TStringList& AList, TDictionaryBuildListOptions ABuildOptions,
                         const TDictionaryQueryRestriction* ARestriction, TResourceLanguage AListLanguage) const;

    // ---- the code-search dialogs
    // The stored description as the dialogs read it.
    TDictionaryDescription GetDescription() const;
    // The code of that text by halving the code list, with or without regard to ASCII case (see FindCode); none
    // when there is none.
    TQClass_DictionaryCode* SEARCH_SearchCode(const QString& ACode, bool IgnoreCase) const;
    // Whether the code exists (with regard to case).
    bool SEARCH_CODEExists(const QString& ACode) const;
    // The first code (in code order) whose default norm text equals ANormText; none for an empty text.
    TQClass_DictionaryCode* SEARCH_SearchCodeByDefaultNormText(const QString& ANormText) const;
    // Fills the query's three lists from the candidate codes: those the restriction's class expression selects
    // (ClassNodes, in its order; CodeStartsWith is not applied then), else every code beginning with CodeStartsWith
    // in code order. Codes without the restriction's InputCategory are skipped. Each gives its code, its long text
    // in the query's list language (AddLongToList) and its norm text when it has one (a repeated norm text is
    // listed once and sets DuplDinCodes).
    void SEARCH_FillQueryHelper(TDictionaryQueryHelper& AQueryHelper) const;
    // Fills a query of the data-input language: ADinCodesEmpty when no code has a norm text; false when a norm text
    // occurs twice.
    bool SEARCH_UniqueDinCodes(bool& ADinCodesEmpty) const;
    // ---- the class tree (TQClass_DictionaryClassTree.cpp)
    // The dictionary's class tree has nodes below its root.
    bool TREE_HasTree() const;
    // Appends the code of every code node of the subtree (the start node included), depth first, parents before
    // children; names that are no code are skipped, a code met twice is appended twice. The list refers to the
    // dictionary's codes and does not own them.
    void TREE_GetTreeNodeCodes(const TQClass_DictionaryTreeNode* AStartNode,
                               std::vector<TQClass_DictionaryCode*>& ANodeCodes) const;
    // Appends the codes a class expression selects. The expression is tab-separated: an operator, then the class
    // data of each class (parts trimmed, empty parts dropped). "U" unites the classes' codes, any other operator
    // intersects them; class data without a class node adds no class, and fewer than two parts select nothing.
    // The order is tree order within the first class, then the further codes of the following classes.
    void TREE_GetCodesForClassData(const QString& AClassData, std::vector<TQClass_DictionaryCode*>& ACodes) const;
    // The code a code node names (with regard to case); none for a class node or a name that is no code.
    TQClass_DictionaryCode* TREE_GetTreeNodeCode(const TQClass_DictionaryTreeNode* ANode) const;
    // The first code node, depth first, whose name is the code ACode; none when there is none.
    TQClass_DictionaryTreeNode* TREE_GetTreeNodeByCode(const QString& ACode) const;
    // The first node of either type, depth first, whose NodeData equals the text (with regard to case); none when
    // there is none.
    TQClass_DictionaryTreeNode* TREE_GetTreeNodeByNodeData(const QString& ANodeData) const;
    // Clears NodeData of every node, the root included.
    void TREE_ClearNodeData();
    // Frees every node below the root; the root becomes a class node named after the display name, without data.
    void TREE_Reset();
    // TREE_Reset, "%ValidKeys" as the root's data and one code node below the root for every entry of AList that is
    // a code (with regard to case), in order. Empty when every entry was a code; else text 8539 formatted with the
    // last entry that was not.
    QString TREE_BuildValidKeysTree(const TStringList& AList);
    // Appends the codes of the subtrees of the first code node of each listed code (TREE_GetTreeNodeByCode and
    // TREE_GetTreeNodeCodes); a listed code without node adds nothing.
    void GetTreeCodesBelow(const TStringList& ACodes, TStringList& ATreeCodes) const override;
    // The display tree of the code search: the class tree's nodes from the root with their texts (a class its
    // name, a code node its code, a tab and its long text, a name that is no code an empty text) and the
    // dictionary node as data. The query's restriction filters it: a code not beginning with CodeStartsWith is
    // left out; a node without the InputCategory is left out with its subtree unless a code node below has the
    // category, and then shown as a group without data (its code nodes with the default long text only); with
    // ClassNodes only the codes of the query's ShortCodes are shown. With CodeStartsWith or InputCategory the empty
    // class nodes are removed. The tree refers to the dictionary's nodes and must not outlive the dictionary.
    void TREE_GenTree(TQClass_QuarvoTree& ATree, const TDictionaryQueryHelper& AQueryHelper,
                      TResourceLanguage AListLanguage) const;
    // Deletes, one at a time from the first node on, class nodes of the display tree that have no children; the
    // first node itself and group nodes without data stay.
    static void TREE_RemoveEmptyClassNodes(TQClass_QuarvoTree& ATree);

    // ---- the map-sheet dictionary (TQClass_DictionaryMapSheets.cpp): codes whose characters 1 to 4 are the easting
    // and 6 to 9 the northing of a 2 km sheet's lower left corner in kilometres.
    // The first code, in code order, whose sheet holds the point (lower and left edges inside, upper and right edges
    // outside); empty when none does, and at the first code whose characters are no number (point as decimal
    // separator).
    QString PEKO_GetDGK5(double RW, double HW) const;
    // Frees every code and appends, in order, a bare code (its default definition with empty texts) for every code
    // of ASourceDictionary whose Code equals its CodeDB (without regard to ASCII case). The runtime indexes stay as
    // they are: the caller runs REFRESH_CodesRuntimes.
    void PEKO_ReplaceDGK5R(const TQClass_Dictionary& ASourceDictionary);

    // ---- searches (TQClass_DictionarySearch.cpp)
    // The code ACode, or ACode followed by the marker AFZ ("?" or "!"; AFZ becomes a blank when that code is found),
    // with regard to case. With a restriction its EmptyClass is cleared and a code not beginning with its
    // CodeStartsWith is not found; with ClassNodes only the codes of the class expression are searched, and an
    // expression that selects no code sets EmptyClass and finds nothing. The input category plays no part.
    TQClass_DictionaryCode* SEARCH_CODEExt(const QString& ACode, QChar& AFZ,
                                           TDictionaryQueryRestriction* ARestriction) const;
    bool SEARCH_CODEExistExt(const QString& ACode, QChar& AFZ, TDictionaryQueryRestriction* ARestriction) const;
    // With option bit 5: whether ACode is a code ending in a digit; without it always true.
    bool SEARCH_CodeInExtIntCodes(const QString& ACode) const;
    // The database code of ACode (or of ACode followed by a "?" or "!" AFZ when the bare code is missing) when it has
    // one; else ACode.
    QString SEARCH_GetRecodeDB(const QString& ACode, QChar AFZ) const;
    // Whether S is a number with "," or "." as decimal separator; a SEP3 dictionary drops trailing "%" first.
    bool SYNTAX_CheckSimpleNumber(const QString& S) const;
    // A code written as a concatenation of codes, cut greedily from its end into ACodeList in reading order: each
    // entry is a code (with its code as object), a single unknown character (no object) or "=" (the code before it
    // is a modifier).
    void SEARCH_ConcatCodes(const QString& AConcatCode, TDictionaryQueryRestriction* ARestriction,
                            TStringList& ACodeList) const;
    // The adjective form of a colour code text: for the standards 1, 25 and 34 the small "a" and "o" become "ä" and
    // "ö" and "lich" is appended; other standards append "=".
    static QString SEARCH_ReplaceLich(const QString& S, quint16 ATranslateLanguage);
    // The default norm text of the code (with regard to case); empty when missing.
    QString SEARCH_CODEGetDefaultNormText(const QString& ACode) const { return DefaultNormText(ACode); }
    // The default long text of the code (ignoring case when asked); empty when missing. The second form tells
    // whether the text is not empty.
    QString SEARCH_DefaultLong(const QString& ACode, bool AIgnoreCase) const;
    bool SEARCH_DefaultLong(const QString& ACode, QString& AResultLong, bool AIgnoreCase) const;
    // The first code in code order whose default long text equals the text (with regard to case through the long
    // references, none for an empty text; without case, ASCII, by a linear scan, where an empty text finds a code
    // without long text); empty when none does.
    QString SEARCH_CodeStringByDefaultLong(const QString& ADefaultLong, bool IgnoreCase) const;
    QString SEARCH_CodeStringByDefaultLong(const QString& ADefaultLong) const {
        return SEARCH_CodeStringByDefaultLong(ADefaultLong, false);
    }
    bool SEARCH_CodeStringByDefaultLong(const QString& ADefaultLong, QString& AResultCode) const;
    // The definition of the code found by SEARCH_CODEExt (no restriction) for the standard, for the default
    // standard with 0; none for an empty or missing code.
    TQClass_DictionaryCodeDef* SEARCH_CodeDef(const QString& ACode, quint16 ATranslateLanguage, QChar& AFZ) const;
    TQClass_DictionaryCodeDef* SEARCH_CodeDef(const QString& ACode, quint16 ATranslateLanguage) const;
    bool SEARCH_CODEIsMeasurementPointCode(const QString& ACode) const { return CODEIsMeasurementPointCode(ACode); }
    bool SEARCH_CODEIsWellDesignPoint(const QString& ACode) const { return CODEIsWellDesignPoint(ACode); }

    // ---- validation (TQClass_DictionarySearch.cpp): the first failing check sets IsValid false and ErrorMessage;
    // true leaves ValidInfo as it was. The object under test is skipped by identity.
    // 1770 empty code, 1801 a blank in it, 1771 another code of the same text (with regard to case).
    bool VALID_IsValidCode(const TQClass_DictionaryCode* ADictionaryCode, TTQ_ValidInfo& ValidInfo) const;
    // 1769 empty default long text, 1772 another code with the same one (with regard to case).
    bool VALID_IsValidDefaultLong(const TQClass_DictionaryCode* ADictionaryCode, TTQ_ValidInfo& ValidInfo) const;
    // 1771 another type parameter of the same TypeID.
    bool VALID_IsValidTypeParam(const TQClass_DictionaryTypeParam* ADictionaryTypeParam, TTQ_ValidInfo& ValidInfo) const;
    // 1770 empty name, 1771 another parameter of that name (without regard to case).
    bool VALID_IsValidParam(const TQClass_DictionaryParam* ADictionaryParam, TTQ_ValidInfo& ValidInfo) const;
    // The check of a typed long text: ErrorStart and ErrorLength 0 and the restriction's EmptyClass cleared; valid
    // with ALongEdit or an empty text; ErrorNumber 8894 when longer than InFieldMaxLen, 1866 when no code has it
    // (SEARCH_CodeStringByInputLong), each with ErrorLength the text's length.
    bool SYNTAX_CheckLong(const QString& ALongText, bool ALongEdit, TTQ_ValidInfo& ValidInfo) const;
    // The input-language long text of the code (with regard to case); false when it is empty or missing.
    bool SEARCH_InputLong(const QString& ACode, QString& AResultLong) const;
    // The code whose default long text, else input-language long text, equals AInputLong (with regard to case).
    // With class data the found code must be among the codes of that class expression; an expression that selects
    // no code sets AEmptyClass and finds nothing.
    bool SEARCH_CodeStringByInputLong(const QString& AInputLong, const QString& AClassData, QString& AResultCode,
                                      bool& AEmptyClass) const;
    QString SEARCH_CodeStringByInputLong(const QString& AInputLong) const override;
    IQuarvoDictionaryCode* SEARCH_CodeByNormText(const QString& ANormText) const override;
    // Option bit 7: conversions write the codes' DB codes.
    bool UseRecode() const override;
    QString TRANSLATE_MultiCodeInputContent(const QString& AContent) const override;
    // The smallest and largest n from 1 to 9 for which a parameter "$TRNUMB" + n exists, both 0 when none does:
    // FDic_MinZahl and FDic_MaxZahl as PARAMS_PrepareAllowedNumbers left them (after every load and declaration).
    void PARAMS_PrepareAllowedNumbers();
    int Dic_MinZahl() const { return FDic_MinZahl; }
    int Dic_MaxZahl() const { return FDic_MaxZahl; }
    // The standard text of the code for ALanguage (0: the default standard), its long text with ALongText; empty
    // when the code or its definition is missing.
    QString CodeTranslation(const TQClass_DictionaryCode& ACode, quint16 ALanguage, bool ALongText) const;

private:
    // Whether the lists of the list language take the default long texts; when not, AStandards are the standards
    // of the list language whose long texts they take.
    bool PrepareListLongTexts(TResourceLanguage AListLanguage, bool ADefineListLanguage, TIntegerList& AStandards) const;
    int FDic_MinZahl = 0;
    int FDic_MaxZahl = 0;
};

} // namespace quarvo
