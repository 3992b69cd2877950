// The transform items of the XML templates: each node and attribute of a template owns one item (class 672) that
// says how its text is computed when the template runs for one site object, with one settings sub-item per kind.
// All nine sub-items always exist; only the one of the item's type is used, and changing the type keeps the
// settings of the others.
//
// An item is meant for one evaluation: the run evaluates every node copy once, and the code transformation empties
// its key list after its lookup, so a second evaluation of the same copy gives an empty text.
//
// Failure behaviour: macro, condition and key lookups never raise; an empty macro result, a condition that is not a
// true formula, a missing key or a missing record give an empty text. A coordinate transformation whose codes or
// numbers do not read, or whose codes the converter cannot resolve, gives an empty text. The common-parent search
// raises 8506 (dictionary not loaded) or 8507 (dictionary without code tree) only when two or more codes were found,
// or on preparation with DoRaiseExceptions. Errors of the layer-query evaluation pass through.
#pragma once

#include "core/TQ_Quarvo.h"
#include "exchange/publications/TQClass_XML_KeyLists.h"
#include "platform/EnumSet.h"

#include <QString>

#include <array>
#include <memory>

namespace quarvo {

class TLTO_CalculatedLocTypeVars;
class TQClass_Dictionary;
class TQClass_QuarvoObject;
class TQClass_Record;
class TQClass_Table;
class TQClass_XML_Document;
class TQClass_XML_Node;

enum class TTransformItemType : quint8 {
    Transform_Simple = 0,
    Transform_SingleLayerQuery = 1,
    Transform_Nothing = 2,
    Transform_Table = 3,
    Transform_Macro = 4,
    Transform_LithoSEP3 = 5,
    Transform_LayerGenerator = 6,
    Transform_Coord = 7,
    Transform_LithoSachsen = 8,
    Transform_SubLayer = 9,
    Transform_ColorSEP3 = 10,
    Transform_GeneseSEP3 = 11,
    Transform_PiezoGenerator = 12,
    Transform_Piezo = 13,
    Transform_WKTCoords = 14,
    Transform_TreeMatch = 15,
};

enum class TItemListType : quint8 { ilt_Internal = 0, ilt_LinkedDBTable = 1 };
enum class TGeneratorType : quint8 { gt_multiplyMyself = 0, gt_multiplySubnodes = 1 };
enum class TSourceTableType : quint8 { stt_QuarvoTable = 0, stt_ExternalTable = 1 };
enum class TZCOORDOption : quint8 { zco_Use3D = 0, zco_use2D = 1 };
enum class TSEP3ColorTarget : quint8 { s3ct_Color = 0, s3ct_Mixture = 1 };

// A type with its caption (a text number) and its image.
struct TTransformItemTypeInfo {
    TTransformItemType Type;
    quint16 Caption;
    int Image;
};
// The sixteen types in the order in which the template editor lists them.
extern const std::array<TTransformItemTypeInfo, 16> TransformItemTypes;
// The row of the type; none for a value outside the table.
const TTransformItemTypeInfo* FindTransformItemType(TTransformItemType AType);

// What every transformation receives, by value: the current record (none at the root), the run's calculated
// variables (none outside a run) and the table the current layer record belongs to.
struct TCallParam {
    TQClass_Record* Rec = nullptr;
    const TLTO_CalculatedLocTypeVars* CalcVars = nullptr;
    TQClass_Table* MasterTab = nullptr;
};

// A row of the lithology table that the lithology generators produce.
struct TLithoMapping {
    QString FldName;
    double Percentage = 0;
    double PercentageFrom = 0;
    double PercentageTo = 0;
};

class TQClass_XML_TransformItem;

// The common part of the sub-items: "Transformation settings" (8492), image 33; the item above.
class TQClass_XML_TransformSubItem : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_XML_TransformSubItem, TQ_Quarvo)
public:
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }
    // The item this sub-item belongs to; none outside an item.
    TQClass_XML_TransformItem* OwnerItem() const;
};

// A sub-item with a run-time key list (not stored): made empty with the sub-item, copied with it, freed with it.
class TQClass_XML_TransformKeyedSubItem : public TQClass_XML_TransformSubItem {
    QUARVO_CLASS(TQClass_XML_TransformKeyedSubItem, TQClass_XML_TransformSubItem)
public:
    void InitRuntime() override;
    void AssignRuntime(TQ_Quarvo* Source) override;
    TQClass_XML_TransformNodes* RuntimeNodes() const { return FRuntimeNodes.get(); }
    // True when the run-time list holds at least one pair.
    bool RuntimeNodesPrepared() const { return FRuntimeNodes && FRuntimeNodes->Count() > 0; }
    // The run-time list, when it holds pairs.
    void TreeViewUI_CreateChildNodes() override;

protected:
    // The key-list loader fills the run-time list with the named list (only an empty list, and only inside a
    // template document).
    void LoadRuntimeNodes(const QString& AListName, bool DoRaiseExceptions);

private:
    std::unique_ptr<TQClass_XML_TransformNodes> FRuntimeNodes;
};

// Class 678 (help 5585): 1 SourceTable, 2 MacroText, 3 InternalTransformNodes, 4 ItemListType (ilt_Internal),
// 5 KeyListDescriptor, 6 MacroCondition.
class TQClass_XML_TransformItem_Simple : public TQClass_XML_TransformKeyedSubItem {
    QUARVO_CLASS(TQClass_XML_TransformItem_Simple, TQClass_XML_TransformKeyedSubItem)
public:
    static constexpr quint16 ClassNumber = 678;
    void InitProperties() override;
    void InitHelp() override;
    void AssignRuntime(TQ_Quarvo* Source) override;
    // The internal list for ilt_Internal, the run-time list for ilt_LinkedDBTable.
    void TreeViewUI_CreateChildNodes() override;

    QString SourceTable() const { return GetPVString(1); }
    void SetSourceTable(const QString& Value) { SetPVString(1, Value); }
    QString MacroText() const { return GetPVString(2); }
    void SetMacroText(const QString& Value) { SetPVString(2, Value); }
    TQClass_XML_TransformNodes* InternalTransformNodes() const;
    TItemListType ItemListType() const { return TItemListType(GetPVByte(4)); }
    void SetItemListType(TItemListType Value) { SetPVByte(4, quint8(Value)); }
    QString KeyListDescriptor() const { return GetPVString(5); }
    void SetKeyListDescriptor(const QString& Value) { SetPVString(5, Value); }
    QString MacroCondition() const { return GetPVString(6); }
    void SetMacroCondition(const QString& Value) { SetPVString(6, Value); }

    bool UseLinkedDBTable() const { return ItemListType() == TItemListType::ilt_LinkedDBTable; }
    // The internal list, the run-time list, or none for any other list type.
    TQClass_XML_TransformNodes* TransformNodesForUse() const;
    void InitRuntimeTransformNodes(bool DoRaiseExceptions) { LoadRuntimeNodes(KeyListDescriptor(), DoRaiseExceptions); }
    // The DestKey of the pair whose SourceKey equals the key (binary search, exact); then the list in use is
    // emptied, found or not.
    QString TransformKeys(const QString& AKey);
    void ClearMemory();
};

// Class 651 (help 5581): 1 SourceTable, 2 GeneratorType (gt_multiplySubnodes), 3 RecordCondition,
// 4 SourceTableType (stt_QuarvoTable), 5 CheckRecordCount (false).
class TQClass_XML_TransformItem_Table : public TQClass_XML_TransformSubItem {
    QUARVO_CLASS(TQClass_XML_TransformItem_Table, TQClass_XML_TransformSubItem)
public:
    static constexpr quint16 ClassNumber = 651;
    void InitProperties() override;
    void InitHelp() override;
    QString SourceTable() const { return GetPVString(1); }
    void SetSourceTable(const QString& Value) { SetPVString(1, Value); }
    TGeneratorType GeneratorType() const { return TGeneratorType(GetPVByte(2)); }
    void SetGeneratorType(TGeneratorType Value) { SetPVByte(2, quint8(Value)); }
    QString RecordCondition() const { return GetPVString(3); }
    void SetRecordCondition(const QString& Value) { SetPVString(3, Value); }
    TSourceTableType SourceTableType() const { return TSourceTableType(GetPVByte(4)); }
    void SetSourceTableType(TSourceTableType Value) { SetPVByte(4, quint8(Value)); }
    bool CheckRecordCount() const { return GetPVBoolean(5); }
    void SetCheckRecordCount(bool Value) { SetPVBoolean(5, Value); }
};

// Class 652 (help 5606): 1 SingleCondition, 2 DestKey. Shows its DestKey, or 5761 when that is empty.
class TQClass_XML_TransformItem_SingleLayerQuery : public TQClass_XML_TransformSubItem {
    QUARVO_CLASS(TQClass_XML_TransformItem_SingleLayerQuery, TQClass_XML_TransformSubItem)
public:
    static constexpr quint16 ClassNumber = 652;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    QString SingleCondition() const { return GetPVString(1); }
    void SetSingleCondition(const QString& Value) { SetPVString(1, Value); }
    QString DestKey() const { return GetPVString(2); }
    void SetDestKey(const QString& Value) { SetPVString(2, Value); }
};

// Class 653 ("Single conditions", 5762; image 260; help 5604): the conditions in stored order.
class TQClass_XML_TransformItem_SingleLayerQuerys : public TQClass_XML_TransformSubItem {
    QUARVO_CLASS(TQClass_XML_TransformItem_SingleLayerQuerys, TQClass_XML_TransformSubItem)
public:
    static constexpr quint16 ClassNumber = 653;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 260; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_XML_TransformItem_SingleLayerQuery* Condition(int AIndex) const;
    TQClass_XML_TransformItem_SingleLayerQuery* AddCondition(const QString& ASingleCondition, const QString& ADestKey);
};

// Class 654 (help 5589): 1 SourceField, 2 XML_TransformItem_SingleLayerQuerys.
class TQClass_XML_TransformItem_SLQ : public TQClass_XML_TransformSubItem {
    QUARVO_CLASS(TQClass_XML_TransformItem_SLQ, TQClass_XML_TransformSubItem)
public:
    static constexpr quint16 ClassNumber = 654;
    void InitProperties() override;
    void InitHelp() override;
    QString SourceField() const { return GetPVString(1); }
    void SetSourceField(const QString& Value) { SetPVString(1, Value); }
    TQClass_XML_TransformItem_SingleLayerQuerys* XML_TransformItem_SingleLayerQuerys() const;
    // Frees all conditions.
    void ClearMemory();
};

// Class 655 (help 5591): 1 MacroText, 2 MacroCondition.
class TQClass_XML_TransformItem_Macro : public TQClass_XML_TransformSubItem {
    QUARVO_CLASS(TQClass_XML_TransformItem_Macro, TQClass_XML_TransformSubItem)
public:
    static constexpr quint16 ClassNumber = 655;
    void InitProperties() override;
    void InitHelp() override;
    QString MacroText() const { return GetPVString(1); }
    void SetMacroText(const QString& Value) { SetPVString(1, Value); }
    QString MacroCondition() const { return GetPVString(2); }
    void SetMacroCondition(const QString& Value) { SetPVString(2, Value); }
    void ClearMemory() { SetMacroText(QString()); }
};

// Class 1029 (help 8503): 1 Macro_SourceEPSG, 2 Macro_SourceCoordX, 3 Macro_SourceCoordY, 4 Macro_SourceCoordZ,
// 5 Macro_DestEPSG, 6 KeyListDescriptor, 7 ZCoordOption (zco_Use3D).
class TQClass_XML_TransformItem_Coord : public TQClass_XML_TransformKeyedSubItem {
    QUARVO_CLASS(TQClass_XML_TransformItem_Coord, TQClass_XML_TransformKeyedSubItem)
public:
    static constexpr quint16 ClassNumber = 1029;
    void InitProperties() override;
    void InitHelp() override;
    QString Macro_SourceEPSG() const { return GetPVString(1); }
    void SetMacro_SourceEPSG(const QString& Value) { SetPVString(1, Value); }
    QString Macro_SourceCoordX() const { return GetPVString(2); }
    void SetMacro_SourceCoordX(const QString& Value) { SetPVString(2, Value); }
    QString Macro_SourceCoordY() const { return GetPVString(3); }
    void SetMacro_SourceCoordY(const QString& Value) { SetPVString(3, Value); }
    QString Macro_SourceCoordZ() const { return GetPVString(4); }
    void SetMacro_SourceCoordZ(const QString& Value) { SetPVString(4, Value); }
    QString Macro_DestEPSG() const { return GetPVString(5); }
    void SetMacro_DestEPSG(const QString& Value) { SetPVString(5, Value); }
    QString KeyListDescriptor() const { return GetPVString(6); }
    void SetKeyListDescriptor(const QString& Value) { SetPVString(6, Value); }
    TZCOORDOption ZCoordOption() const { return TZCOORDOption(GetPVByte(7)); }
    void SetZCoordOption(TZCOORDOption Value) { SetPVByte(7, quint8(Value)); }

    void InitRuntimeTransformNodes(bool DoRaiseExceptions);
    // "X Y Z" (3-D) or "X Y" with the untransformed Z when a Z macro is given (2-D); empty at every failed step.
    QString DoTransform_Coord(TCallParam AParam);
};

// Class 658 (help 8581): 1 Target (s3ct_Color), 2 KeyListDescriptor.
class TQClass_XML_TransformItem_ColorSEP3 : public TQClass_XML_TransformKeyedSubItem {
    QUARVO_CLASS(TQClass_XML_TransformItem_ColorSEP3, TQClass_XML_TransformKeyedSubItem)
public:
    static constexpr quint16 ClassNumber = 658;
    void InitProperties() override;
    void InitHelp() override;
    TSEP3ColorTarget Target() const { return TSEP3ColorTarget(GetPVByte(1)); }
    void SetTarget(TSEP3ColorTarget Value) { SetPVByte(1, quint8(Value)); }
    QString KeyListDescriptor() const { return GetPVString(2); }
    void SetKeyListDescriptor(const QString& Value) { SetPVString(2, Value); }
    void InitRuntimeTransformNodes(bool DoRaiseExceptions);
};

// Class 1123 (help 8571): 1 KeyListDescriptor.
class TQClass_XML_TransformItem_GeneseSEP3 : public TQClass_XML_TransformKeyedSubItem {
    QUARVO_CLASS(TQClass_XML_TransformItem_GeneseSEP3, TQClass_XML_TransformKeyedSubItem)
public:
    static constexpr quint16 ClassNumber = 1123;
    void InitProperties() override;
    void InitHelp() override;
    QString KeyListDescriptor() const { return GetPVString(1); }
    void SetKeyListDescriptor(const QString& Value) { SetPVString(1, Value); }
    void InitRuntimeTransformNodes(bool DoRaiseExceptions);
};

// Class 1124 (help 8591): 1 MacroText.
class TQClass_XML_TransformItem_WKTCoords : public TQClass_XML_TransformSubItem {
    QUARVO_CLASS(TQClass_XML_TransformItem_WKTCoords, TQClass_XML_TransformSubItem)
public:
    static constexpr quint16 ClassNumber = 1124;
    void InitProperties() override;
    void InitHelp() override;
    QString MacroText() const { return GetPVString(1); }
    void SetMacroText(const QString& Value) { SetPVString(1, Value); }
};

// Class 1125 (help 8595): 1 MacroText, 2 Separator (","), 3 DicDescriptor, 4 KeyListDescriptor.
class TQClass_XML_TransformItem_TreeMatch : public TQClass_XML_TransformKeyedSubItem {
    QUARVO_CLASS(TQClass_XML_TransformItem_TreeMatch, TQClass_XML_TransformKeyedSubItem)
public:
    static constexpr quint16 ClassNumber = 1125;
    void InitProperties() override;
    void InitHelp() override;
    QString MacroText() const { return GetPVString(1); }
    void SetMacroText(const QString& Value) { SetPVString(1, Value); }
    QString Separator() const { return GetPVString(2); }
    void SetSeparator(const QString& Value) { SetPVString(2, Value); }
    QString DicDescriptor() const { return GetPVString(3); }
    void SetDicDescriptor(const QString& Value) { SetPVString(3, Value); }
    QString KeyListDescriptor() const { return GetPVString(4); }
    void SetKeyListDescriptor(const QString& Value) { SetPVString(4, Value); }

    // The run-time list from KeyListDescriptor (when given); with the flag the dictionary is then fetched as the
    // search would fetch it, raising its errors.
    void PrepareTransformItem(bool DoRaiseExceptions);
    QString DoTreeMatch(TCallParam AParam);
    // The nearest common ancestor name of the first two codes in the dictionary's code tree; empty with fewer than
    // two codes, a code without tree node or no common ancestor.
    QString GetSameParent(const TQClass_Dictionary& ADictionary, const TStringList& ACodes) const;
    // The dictionaries with a code tree: a loaded one as its descriptor, another as "name [descriptor]" (it is
    // loaded for the test and unloaded again).
    void LoadPossibleDictionaries(TStringList& AList) const;

private:
    TQClass_Dictionary& GetTreeDictionary() const;
};

// Class 672 (help 5561): 1 TransformType (Transform_Nothing), 2 XML_TransformItem_Table, 3 UseForExport (true),
// 4 XML_TransformItem_SLQ, 5 XML_TransformItem_Simple, 6 XML_TransformItem_Macro, 7 XML_TransformItem_Coord,
// 8 XML_TransformItem_ColorSEP3, 9 XML_TransformItem_GeneseSEP3, 10 XML_TransformItem_WKTCoords,
// 11 XML_TransformItem_TreeMatch.
class TQClass_XML_TransformItem : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_XML_TransformItem, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 672;
    void InitProperties() override;
    void InitHelp() override;
    // "Transformation: " + the caption of the type.
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    // The sub-item of the current type, for the types that have settings.
    void TreeViewUI_CreateChildNodes() override;

    TTransformItemType TransformType() const { return TTransformItemType(GetPVByte(1)); }
    void SetTransformType(TTransformItemType Value) { SetPVByte(1, quint8(Value)); }
    bool UseForExport() const { return GetPVBoolean(3); }
    void SetUseForExport(bool Value) { SetPVBoolean(3, Value); }
    TQClass_XML_TransformItem_Table* XML_TransformItem_Table() const;
    TQClass_XML_TransformItem_SLQ* XML_TransformItem_SLQ() const;
    TQClass_XML_TransformItem_Simple* XML_TransformItem_Simple() const;
    TQClass_XML_TransformItem_Macro* XML_TransformItem_Macro() const;
    TQClass_XML_TransformItem_Coord* XML_TransformItem_Coord() const;
    TQClass_XML_TransformItem_ColorSEP3* XML_TransformItem_ColorSEP3() const;
    TQClass_XML_TransformItem_GeneseSEP3* XML_TransformItem_GeneseSEP3() const;
    TQClass_XML_TransformItem_WKTCoords* XML_TransformItem_WKTCoords() const;
    TQClass_XML_TransformItem_TreeMatch* XML_TransformItem_TreeMatch() const;

    // The site object of the enclosing document; none without one.
    TQClass_QuarvoObject* LocObj() const;

    // Record macros of AParam.Rec first (when given), then the object's general macros; the text itself without
    // a site object.
    QString TranslateMacro(const QString& AText, const TCallParam& AParam) const;
    // The macro translation when the condition is empty or translates to a true formula; else empty.
    QString InternalTransform_Macro(const QString& AMacroText, const QString& AConditionText,
                                    const TCallParam& AParam) const;
    QString DoTransform_Simple(TCallParam AParam);
    QString DoTransform_SingleLayerQuery(TCallParam AParam);
    QString DoTransform_Macro(TCallParam AParam);
    QString DoTransform_WKTCoords(TCallParam AParam);

    // The fields a layer-query source field may take here: the fields of the nearest table node's table, or the
    // three bracketed lithology fields under a lithology node; the list is left as it is otherwise.
    void GetPossibleFieldNames(TStringList& AList) const;
    // Releases what the sub-items the type does not use hold.
    void OptimizeMemory();
};

} // namespace quarvo
