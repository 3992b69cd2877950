/*
 * Computes the text that one template node or attribute receives, from macros, key lists, layer
 * conditions, coordinates or a dictionary tree. An item holds one settings object per kind of
 * transformation, and its type number selects the one that applies. Macro texts are translated
 * against the site object of the enclosing document and, where there is one, the current record.
 * Key lists kept at run time must be loaded during preparation, because the transformations only
 * look keys up in them. Input that cannot be used mostly gives an empty text, while a dictionary
 * that is missing or has no tree raises.
 */
#include "exchange/publications/TQClass_XML_TransformItem.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStringLists.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "exchange/publications/TQClass_XML_Document.h"
#include "map/convert/TVYRAFormatConverter.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/FormatSettings.h"
#include "platform/SysUtils.h"
#include "queries/layerqueries/TQ_SVQ_Clausel.h"
#include "tables/TQClass_Record.h"
#include "tables/TQuarvo_FormelTree.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_XML_TransformSubItem)
QUARVO_CLASS_IMPL(TQClass_XML_TransformKeyedSubItem)
QUARVO_CLASS_IMPL(TQClass_XML_TransformItem_Simple)
QUARVO_CLASS_IMPL(TQClass_XML_TransformItem_Table)
QUARVO_CLASS_IMPL(TQClass_XML_TransformItem_SingleLayerQuery)
QUARVO_CLASS_IMPL(TQClass_XML_TransformItem_SingleLayerQuerys)
QUARVO_CLASS_IMPL(TQClass_XML_TransformItem_SLQ)
QUARVO_CLASS_IMPL(TQClass_XML_TransformItem_Macro)
QUARVO_CLASS_IMPL(TQClass_XML_TransformItem_Coord)
QUARVO_CLASS_IMPL(TQClass_XML_TransformItem_ColorSEP3)
QUARVO_CLASS_IMPL(TQClass_XML_TransformItem_GeneseSEP3)
QUARVO_CLASS_IMPL(TQClass_XML_TransformItem_WKTCoords)
QUARVO_CLASS_IMPL(TQClass_XML_TransformItem_TreeMatch)
QUARVO_CLASS_IMPL(TQClass_XML_TransformItem)

using enum TTransformItemType;

// Each row holds the type, the number of its caption text and its image index; GetUserClassName
// and GetImageIndex read them through FindTransformItemType. The array size is fixed, so a new
// type needs both a row and a larger size.
const std::array<TTransformItemTypeInfo, 16> TransformItemTypes = {{
    {Transform_Nothing, 1326, 1},
    {Transform_Simple, 5710, 46},
    {Transform_Macro, 5729, 50},
    {Transform_Table, 5712, 71},
    {Transform_LayerGenerator, 8260, 28},
    {Transform_SubLayer, 8488, 44},
    {Transform_LithoSEP3, 5737, 71},
    {Transform_LithoSachsen, 8437, 71},
    {Transform_SingleLayerQuery, 5711, 22},
    {Transform_Coord, 8226, 350},
    {Transform_ColorSEP3, 8487, 68},
    {Transform_GeneseSEP3, 8493, 50},
    {Transform_PiezoGenerator, 8494, 82},
    {Transform_Piezo, 8495, 81},
    {Transform_WKTCoords, 8501, 50},
    {Transform_TreeMatch, 8505, 127},
}};

// Null for a type without a row. The callers then fall back to the bare caption 5705 and to image
// 1.
const TTransformItemTypeInfo* FindTransformItemType(TTransformItemType AType) {
    for (const TTransformItemTypeInfo& Info : TransformItemTypes)
        if (Info.Type == AType) return &Info;
    return nullptr;
}

namespace {

// The numbers identify the properties inside their class and must match the ones its getters and
// setters use.
void DeclareStrings(TQ_Quarvo& AObject, std::initializer_list<int> ANumbers) {
    for (int Number : ANumbers) AObject.InitProperty<TQ_PropertyString>(Number);
}

// The site object's translation for the record (its record macros) and then for its general data.
QString TranslateOn(TQClass_QuarvoObject& AObject, const QString& AText, const TCallParam& AParam) {
    // Kind is demanded by both translation calls and not evaluated here.
    int Kind = 0;
    QString Result = AText;
    const int Language = int(CurrentUILanguage);
    // Record macros are resolved first, and the general translation then works on that result.
    // Without a record only the general step runs, so record macros are not resolved by the first
    // one.
    if (AParam.Rec)
        Result = AObject.TRANSLATE_RecordData(Result, Language, CurrentUnitSystem, AParam.Rec,
                                              AParam.Rec->TableStructure(), AParam.CalcVars, Kind, QString(), {});
    return AObject.TRANSLATE_GeneralData(Result, Language, CurrentUnitSystem, AParam.CalcVars, Kind, QString(), {});
}

// A formula that cannot be evaluated counts as not fulfilled. The text then stays empty and no
// error reaches the node.
bool ConditionHolds(const QString& AFormula) {
    try {
        return EvaluateConditionFormula(AFormula);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// The sub-items

QString TQClass_XML_TransformSubItem::GetUserClassName() const {
    return GetText(8492);
}

// Null when the parent is not a transformation item; the coordinate and tree-match methods then
// give an empty text.
TQClass_XML_TransformItem* TQClass_XML_TransformSubItem::OwnerItem() const {
    return dynamic_cast<TQClass_XML_TransformItem*>(ParentQuarvo);
}

void TQClass_XML_TransformKeyedSubItem::InitRuntime() {
    inherited::InitRuntime();
    // The list is created empty with the object and filled later by LoadRuntimeNodes, so it can be
    // present without holding pairs.
    FRuntimeNodes = CreateRuntimeClass<TQClass_XML_TransformNodes>();
}

void TQClass_XML_TransformKeyedSubItem::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    const auto* Keyed = dynamic_cast<const TQClass_XML_TransformKeyedSubItem*>(Source);
    // A source of another class, or one without a list, leaves the present list untouched.
    if (!Keyed || !Keyed->FRuntimeNodes) return;
    if (!FRuntimeNodes) FRuntimeNodes = CreateRuntimeClass<TQClass_XML_TransformNodes>();
    // The loaded pairs go along with a copy. This matters for table nodes: the lists are loaded
    // into the template during preparation, and the copies made per record do not load them again.
    FRuntimeNodes->AssignClass(Keyed->FRuntimeNodes.get());
    // The parent is set to this object after the assignment, so that a search upwards from the
    // list starts at the new owner and not at the source.
    FRuntimeNodes->ParentQuarvo = this;
}

void TQClass_XML_TransformKeyedSubItem::TreeViewUI_CreateChildNodes() {
    // The list is shown once it has been prepared; before that the tree has no child here.
    if (RuntimeNodesPrepared()) TreeViewUI_AddChildClass(FRuntimeNodes.get());
}

void TQClass_XML_TransformKeyedSubItem::LoadRuntimeNodes(const QString& AListName, bool DoRaiseExceptions) {
    // InitNodesFromDB leaves a list that holds pairs alone, so a changed list name has no effect
    // until the list has been emptied.
    if (FRuntimeNodes) FRuntimeNodes->InitNodesFromDB(AListName, DoRaiseExceptions);
}

// ---- code transformation

void TQClass_XML_TransformItem_Simple::InitProperties() {
    inherited::InitProperties();
    DeclareStrings(*this, {1, 2});
    // Object 3 is the internal list that InternalTransformNodes reads back under the same number.
    // The default below makes this list the one in use.
    InitQuarvoClass(TQClass_XML_TransformNodes::Class(), 3);
    if (InitProperty<TQ_PropertyByte>(4)) SetItemListType(TItemListType::ilt_Internal);
    DeclareStrings(*this, {5, 6});
}

void TQClass_XML_TransformItem_Simple::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(5585);
}

void TQClass_XML_TransformItem_Simple::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    if (RuntimeNodes()) RuntimeNodes()->ParentQuarvo = this;
}

void TQClass_XML_TransformItem_Simple::TreeViewUI_CreateChildNodes() {
    // The tree shows the list that belongs to the chosen list type, so internal pairs are hidden
    // while a linked table is selected.
    if (ItemListType() == TItemListType::ilt_Internal) TreeViewUI_AddChildClass(InternalTransformNodes());
    else if (UseLinkedDBTable() && RuntimeNodes()) TreeViewUI_AddChildClass(RuntimeNodes());
}

TQClass_XML_TransformNodes* TQClass_XML_TransformItem_Simple::InternalTransformNodes() const {
    return GetObjectAs<TQClass_XML_TransformNodes>(3);
}

// Both the lookup and ClearMemory go through this choice, so they work on the same list. Any other
// list type gives null, which means an empty result and nothing to clear.
TQClass_XML_TransformNodes* TQClass_XML_TransformItem_Simple::TransformNodesForUse() const {
    switch (ItemListType()) {
    case TItemListType::ilt_Internal:
        return InternalTransformNodes();
    case TItemListType::ilt_LinkedDBTable:
        return RuntimeNodes();
    default:
        return nullptr;
    }
}

// With the pairs A to 1 and B to 2, key "B" gives "2". An unknown key gives an empty text, not the
// key itself. FindSorted is a binary search, so the list in use must be sorted by SourceKey.
QString TQClass_XML_TransformItem_Simple::TransformKeys(const QString& AKey) {
    QString Result;
    TQClass_XML_TransformNodes* Nodes = TransformNodesForUse();
    if (!AKey.isEmpty() && Nodes)
        if (const TQClass_XML_TransformNode* Pair = Nodes->FindSorted(AKey)) Result = Pair->DestKey();
    // Pair points into the list, so its DestKey is taken before the list is emptied. A second call
    // on the same item finds no pairs; a run computes a finished node or attribute list once,
    // guarded by WasTransformed and AttributesFinished.
    ClearMemory();
    return Result;
}

// Empties only the list selected by the list type; pairs in the other one stay.
void TQClass_XML_TransformItem_Simple::ClearMemory() {
    if (TQClass_XML_TransformNodes* Nodes = TransformNodesForUse()) Nodes->FreeAll();
}

// ---- table generation

void TQClass_XML_TransformItem_Table::InitProperties() {
    // A new item multiplies the sub-nodes, reads a table of the program and does not check the
    // record count. TransformTable and PrepareItem branch on these three settings.
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetGeneratorType(TGeneratorType::gt_multiplySubnodes);
    InitProperty<TQ_PropertyString>(3);
    if (InitProperty<TQ_PropertyByte>(4)) SetSourceTableType(TSourceTableType::stt_QuarvoTable);
    if (InitProperty<TQ_PropertyByte>(5)) SetCheckRecordCount(false);
}

void TQClass_XML_TransformItem_Table::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(5581);
}

// ---- layer-query conditions

void TQClass_XML_TransformItem_SingleLayerQuery::InitProperties() {
    inherited::InitProperties();
    DeclareStrings(*this, {1, 2});
}

void TQClass_XML_TransformItem_SingleLayerQuery::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(5606);
}

QString TQClass_XML_TransformItem_SingleLayerQuery::GetUserClassName() const {
    // A condition is listed under the key it produces; text 5761 stands in while that key is
    // empty.
    return DestKey().isEmpty() ? GetText(5761) : DestKey();
}

void TQClass_XML_TransformItem_SingleLayerQuerys::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_XML_TransformItem_SingleLayerQuery::Class());
}

void TQClass_XML_TransformItem_SingleLayerQuerys::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(5604);
}

QString TQClass_XML_TransformItem_SingleLayerQuerys::GetUserClassName() const {
    return GetText(5762);
}

void TQClass_XML_TransformItem_SingleLayerQuerys::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_XML_TransformItem_SingleLayerQuery::Class();
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

// Null when the entry at that index is not a condition; callers that walk the list test for it.
TQClass_XML_TransformItem_SingleLayerQuery* TQClass_XML_TransformItem_SingleLayerQuerys::Condition(int AIndex) const {
    return dynamic_cast<TQClass_XML_TransformItem_SingleLayerQuery*>(CollectionItemClass(AIndex));
}

// The new condition goes into the collection, and its position counts:
// DoTransform_SingleLayerQuery uses the index of the matching condition to find the DestKey.
TQClass_XML_TransformItem_SingleLayerQuery* TQClass_XML_TransformItem_SingleLayerQuerys::AddCondition(
    const QString& ASingleCondition, const QString& ADestKey) {
    auto* Item = AddClassToCollection<TQClass_XML_TransformItem_SingleLayerQuery>();
    Item->SetSingleCondition(ASingleCondition);
    Item->SetDestKey(ADestKey);
    return Item;
}

void TQClass_XML_TransformItem_SLQ::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitQuarvoClass(TQClass_XML_TransformItem_SingleLayerQuerys::Class(), 2);
}

void TQClass_XML_TransformItem_SLQ::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(5589);
}

TQClass_XML_TransformItem_SingleLayerQuerys* TQClass_XML_TransformItem_SLQ::XML_TransformItem_SingleLayerQuerys() const {
    return GetObjectAs<TQClass_XML_TransformItem_SingleLayerQuerys>(2);
}

void TQClass_XML_TransformItem_SLQ::ClearMemory() {
    // Removes the conditions but leaves the source field, which is a property of its own.
    XML_TransformItem_SingleLayerQuerys()->FreeAll();
}

// ---- macro

void TQClass_XML_TransformItem_Macro::InitProperties() {
    inherited::InitProperties();
    DeclareStrings(*this, {1, 2});
}

void TQClass_XML_TransformItem_Macro::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(5591);
}

// ---- coordinates

void TQClass_XML_TransformItem_Coord::InitProperties() {
    inherited::InitProperties();
    DeclareStrings(*this, {1, 2, 3, 4, 5, 6});
    // Height conversion is the default, so a new item writes three numbers.
    if (InitProperty<TQ_PropertyByte>(7)) SetZCoordOption(TZCOORDOption::zco_Use3D);
}

void TQClass_XML_TransformItem_Coord::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8503);
}

void TQClass_XML_TransformItem_Coord::InitRuntimeTransformNodes(bool DoRaiseExceptions) {
    // Without a list name nothing is loaded, and the source code from the macro is used as it
    // stands.
    if (!KeyListDescriptor().isEmpty()) LoadRuntimeNodes(KeyListDescriptor(), DoRaiseExceptions);
}

QString TQClass_XML_TransformItem_Coord::DoTransform_Coord(TCallParam AParam) {
    const TQClass_XML_TransformItem* Item = OwnerItem();
    if (!Item) return QString();
    // The macros are translated without a condition, which the empty second argument stands for.
    const auto Translate = [&](const QString& AMacro) { return Item->InternalTransform_Macro(AMacro, {}, AParam); };
    QString Source = Translate(Macro_SourceEPSG());
    // A code without a pair stays as it is, unlike in TransformKeys. With a pair "zone3" to
    // "31467" the macro text "zone3" is read as 31467, while a plain "31467" works without a pair.
    if (!Source.isEmpty() && !KeyListDescriptor().isEmpty() && RuntimeNodes())
        if (const TQClass_XML_TransformNode* Pair = RuntimeNodes()->FindSorted(Source)) Source = Pair->DestKey();
    int SourceEPSG = 0, DestEPSG = 0;
    // Both codes must be whole numbers after the lookup. The key list applies to the source code
    // and not to the destination code.
    if (!TryStrToInt(Source, SourceEPSG) || !TryStrToInt(Translate(Macro_DestEPSG()), DestEPSG)) return QString();
    double X = 0, Y = 0, Z = 0;
    // The texts are read with the global settings. During a run their decimal separator is ".", so
    // "3,5" is not a number there and the whole result is empty.
    if (!TryStrToFloat(Translate(Macro_SourceCoordX()), X, FormatSettings) ||
        !TryStrToFloat(Translate(Macro_SourceCoordY()), Y, FormatSettings))
        return QString();
    // HasZ says that a height macro is set, not that it gives a number. A macro that is set but
    // yields no number empties the whole result.
    const bool HasZ = !Macro_SourceCoordZ().isEmpty();
    if (HasZ && !TryStrToFloat(Translate(Macro_SourceCoordZ()), Z, FormatSettings)) return QString();
    TVYRAFormatConverter Converter;
    double OutX = 0, OutY = 0, OutZ = 0;
    // In this mode the height is written as it was read, without conversion, and is left out when
    // no height macro is set: the result has two or three numbers.
    if (ZCoordOption() == TZCOORDOption::zco_use2D) {
        // a code the converter cannot resolve gives no coordinates, and so an empty text
        if (!Converter.CoordConvert2D(SourceEPSG, DestEPSG, X, Y, OutX, OutY)) return QString();
        QString Result = FloatToStrGeneralLocal(OutX) + QLatin1Char(' ') + FloatToStrGeneralLocal(OutY);
        if (HasZ) Result += QLatin1Char(' ') + FloatToStrGeneralLocal(Z);
        return Result;
    }
    // Without a height macro Z is 0 here. It is converted along with X and Y, and the third number
    // is written in any case.
    if (!Converter.CoordConvert3D(SourceEPSG, DestEPSG, X, Y, Z, OutX, OutY, OutZ)) return QString();
    return FloatToStrGeneralLocal(OutX) + QLatin1Char(' ') + FloatToStrGeneralLocal(OutY) + QLatin1Char(' ') +
           FloatToStrGeneralLocal(OutZ);
}

// ---- SEP3 colours and genesis terms

void TQClass_XML_TransformItem_ColorSEP3::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetTarget(TSEP3ColorTarget::s3ct_Color);
    InitProperty<TQ_PropertyString>(2);
}

void TQClass_XML_TransformItem_ColorSEP3::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8581);
}

void TQClass_XML_TransformItem_ColorSEP3::InitRuntimeTransformNodes(bool DoRaiseExceptions) {
    // With an empty list name the runtime list keeps its state, and DoRaiseExceptions has nothing
    // to report.
    if (!KeyListDescriptor().isEmpty()) LoadRuntimeNodes(KeyListDescriptor(), DoRaiseExceptions);
}

void TQClass_XML_TransformItem_GeneseSEP3::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
}

void TQClass_XML_TransformItem_GeneseSEP3::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8571);
}

void TQClass_XML_TransformItem_GeneseSEP3::InitRuntimeTransformNodes(bool DoRaiseExceptions) {
    if (!KeyListDescriptor().isEmpty()) LoadRuntimeNodes(KeyListDescriptor(), DoRaiseExceptions);
}

// ---- WKT coordinate lists

void TQClass_XML_TransformItem_WKTCoords::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
}

void TQClass_XML_TransformItem_WKTCoords::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8591);
}

// ---- common parent in a dictionary tree

void TQClass_XML_TransformItem_TreeMatch::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    // The default separator is a comma; DoTreeMatch uses only the first character of what is set
    // here.
    if (InitProperty<TQ_PropertyString>(2)) SetSeparator(QStringLiteral(","));
    DeclareStrings(*this, {3, 4});
}

void TQClass_XML_TransformItem_TreeMatch::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8595);
}

// The dictionary is fetched for its exceptions alone, so a wrong one is reported before the run.
// In a silent preparation this check is left out, and the same exception comes up in DoTreeMatch,
// where TransformSelf writes it into the node's text.
void TQClass_XML_TransformItem_TreeMatch::PrepareTransformItem(bool DoRaiseExceptions) {
    if (!KeyListDescriptor().isEmpty()) LoadRuntimeNodes(KeyListDescriptor(), DoRaiseExceptions);
    if (DoRaiseExceptions) GetTreeDictionary();
}

TQClass_Dictionary& TQClass_XML_TransformItem_TreeMatch::GetTreeDictionary() const {
    // A dictionary already in memory is preferred, and loading is tried only for a name that is
    // set. A load that fails is treated like an unknown dictionary, so both end in error 8506.
    TQClass_Dictionary* Dictionary = FindLoadedDictionary(DicDescriptor());
    if (!Dictionary && QuarvoDictionaryRegistration && !DicDescriptor().isEmpty()) {
        try {
            Dictionary = QuarvoDictionaryRegistration->LoadStreamDictionary(DicDescriptor());
        } catch (const std::exception&) {
            Dictionary = nullptr;
        }
    }
    if (!Dictionary) throw EQuarvoError::CreateResFmt(8506, {DicDescriptor()});
    // A dictionary without a tree cannot answer a question about parents, so it is refused with
    // 8507. Callers get a reference and need no null check.
    if (!Dictionary->TREE_HasTree())
        throw EQuarvoError::CreateResFmt(
            8507, {Dictionary->Description()->DisplayName() + QStringLiteral(" [") + DicDescriptor() +
                   QLatin1Char(']')});
    return *Dictionary;
}

QString TQClass_XML_TransformItem_TreeMatch::DoTreeMatch(TCallParam AParam) {
    const TQClass_XML_TransformItem* Item = OwnerItem();
    if (MacroText().isEmpty() || !Item) return QString();
    const QString Text = Item->InternalTransform_Macro(MacroText(), {}, AParam);
    if (Text.isEmpty()) return QString();
    TStringList Parts;
    // Only the first character separates: with ", " the text is cut at the comma.
    const QString Sep = Separator().left(1);
    // With no separator the whole trimmed text is one part, so a code that contains commas stays
    // in one piece.
    if (Sep.isEmpty()) {
        if (const QString Whole = Trim(Text); !Whole.isEmpty()) Parts.Add(Whole);
    } else {
        SplitTextByChar(Text, Sep.at(0), Parts, true, true);
    }
    if (Parts.Count() == 0) return QString();
    TStringList Found;
    // The search is linear and exact. The first pair with the key decides, even if its DestKey is
    // empty, and parts without a usable pair drop out instead of ending the match.
    for (int i = 0; i < Parts.Count(); ++i) {
        if (!RuntimeNodes()) break;
        for (int k = 0; k < RuntimeNodes()->Count(); ++k) {
            const TQClass_XML_TransformNode* Pair = RuntimeNodes()->Node(k);
            if (!Pair || Pair->SourceKey() != Parts.Strings(i)) continue;
            if (!Pair->DestKey().isEmpty()) Found.Add(Pair->DestKey());
            break;
        }
    }
    if (Found.Count() == 0) return QString();
    // A single code is its own answer, so the dictionary is not needed. With more codes
    // GetTreeDictionary may raise, and TransformSelf turns that into the node's text.
    if (Found.Count() == 1) return Found.Strings(0);
    return GetSameParent(GetTreeDictionary(), Found);
}

QString TQClass_XML_TransformItem_TreeMatch::GetSameParent(const TQClass_Dictionary& ADictionary,
                                                          const TStringList& ACodes) const {
    if (ACodes.Count() < 2) return QString();
    TStringList Lists[2];
    // A code that is not in the tree ends the comparison with an empty text, since no common
    // parent can be named.
    for (int i = 0; i < 2; ++i) {
        const TQClass_DictionaryTreeNode* Node = ADictionary.TREE_GetTreeNodeByCode(ACodes.Strings(i));
        if (!Node) return QString();
        Node->GetParentNodeNameList(Lists[i]);
    }
    // The order of the first list decides. The lists "Sandstone, Clastic, Rock" and "Claystone,
    // Clastic, Rock" give "Clastic", the first name of the first list that the second one holds
    // too. Names are compared, not tree nodes.
    for (int i = 0; i < Lists[0].Count(); ++i)
        for (int k = 0; k < Lists[1].Count(); ++k)
            if (Lists[0].Strings(i) == Lists[1].Strings(k)) return Lists[0].Strings(i);
    return QString();
}

void TQClass_XML_TransformItem_TreeMatch::LoadPossibleDictionaries(TStringList& AList) const {
    // The list is cleared before the registration is tested, so without a registration the caller
    // gets an empty list and not its old entries.
    AList.Clear();
    if (!QuarvoDictionaryRegistration) return;
    TStringList Registered;
    QuarvoDictionaryRegistration->GetDictionaryNameDescList(Registered);
    for (int i = 0; i < Registered.Count(); ++i) {
        const QString Entry = Registered.Strings(i);
        // The descriptor is taken from the last pair of square brackets of the entry; an entry
        // without one is skipped.
        const QString Descriptor = LastBracketContent(Entry, QLatin1Char('['), QLatin1Char(']'));
        if (Descriptor.isEmpty()) continue;
        // Dictionaries already in memory are handled here and left with "continue", so they do not
        // reach the unloading at the end of the loop, which could take them away from whoever uses
        // them.
        if (const TQClass_Dictionary* Loaded = FindLoadedDictionary(Descriptor)) {
            if (Loaded->TREE_HasTree()) AList.Add(Descriptor);
            continue;
        }
        const TQClass_Dictionary* Dictionary = nullptr;
        try {
            Dictionary = QuarvoDictionaryRegistration->LoadStreamDictionary(Descriptor);
        } catch (const std::exception&) {
            // One dictionary that cannot be loaded does not stop the search; it is missing from
            // the list.
            continue;
        }
        if (!Dictionary) continue;
        if (Dictionary->TREE_HasTree())
            AList.Add(Dictionary->Description()->DisplayName() + QStringLiteral(" [") + Descriptor +
                      QLatin1Char(']'));
        // A dictionary loaded just for this question is released again, after its tree and its
        // display name have been read.
        QuarvoDictionaryRegistration->UnLoadDictionary(Descriptor);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The item

void TQClass_XML_TransformItem::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetTransformType(Transform_Nothing);
    // The settings objects of all kinds are declared whatever the type, so changing the type does
    // not discard them. The numbers must match those in the accessors further down, which fetch
    // each object by its number.
    InitQuarvoClass(TQClass_XML_TransformItem_Table::Class(), 2);
    if (InitProperty<TQ_PropertyByte>(3)) SetUseForExport(true);
    InitQuarvoClass(TQClass_XML_TransformItem_SLQ::Class(), 4);
    InitQuarvoClass(TQClass_XML_TransformItem_Simple::Class(), 5);
    InitQuarvoClass(TQClass_XML_TransformItem_Macro::Class(), 6);
    InitQuarvoClass(TQClass_XML_TransformItem_Coord::Class(), 7);
    InitQuarvoClass(TQClass_XML_TransformItem_ColorSEP3::Class(), 8);
    InitQuarvoClass(TQClass_XML_TransformItem_GeneseSEP3::Class(), 9);
    InitQuarvoClass(TQClass_XML_TransformItem_WKTCoords::Class(), 10);
    InitQuarvoClass(TQClass_XML_TransformItem_TreeMatch::Class(), 11);
}

void TQClass_XML_TransformItem::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(5561);
}

QString TQClass_XML_TransformItem::GetUserClassName() const {
    const TTransformItemTypeInfo* Info = FindTransformItemType(TransformType());
    // A type with a row in TransformItemTypes gives "caption: type"; otherwise the caption stands
    // alone.
    return Info ? GetText(5705) + QStringLiteral(": ") + GetText(Info->Caption) : GetText(5705);
}

int TQClass_XML_TransformItem::GetImageIndex() const {
    const TTransformItemTypeInfo* Info = FindTransformItemType(TransformType());
    return Info ? Info->Image : 1;
}

void TQClass_XML_TransformItem::TreeViewUI_CreateChildNodes() {
    // Only the settings of the selected type appear in the tree. Types without a case, such as the
    // layer generator, leave Child null and show no child.
    TQ_Quarvo* Child = nullptr;
    switch (TransformType()) {
    case Transform_Simple:
        Child = XML_TransformItem_Simple();
        break;
    case Transform_SingleLayerQuery:
        Child = XML_TransformItem_SLQ();
        break;
    case Transform_Table:
        Child = XML_TransformItem_Table();
        break;
    case Transform_Macro:
        Child = XML_TransformItem_Macro();
        break;
    case Transform_Coord:
        Child = XML_TransformItem_Coord();
        break;
    case Transform_ColorSEP3:
        Child = XML_TransformItem_ColorSEP3();
        break;
    case Transform_GeneseSEP3:
        Child = XML_TransformItem_GeneseSEP3();
        break;
    case Transform_WKTCoords:
        Child = XML_TransformItem_WKTCoords();
        break;
    case Transform_TreeMatch:
        Child = XML_TransformItem_TreeMatch();
        break;
    default:
        break;
    }
    if (Child) TreeViewUI_AddChildClass(Child);
}

TQClass_XML_TransformItem_Table* TQClass_XML_TransformItem::XML_TransformItem_Table() const {
    return GetObjectAs<TQClass_XML_TransformItem_Table>(2);
}
TQClass_XML_TransformItem_SLQ* TQClass_XML_TransformItem::XML_TransformItem_SLQ() const {
    return GetObjectAs<TQClass_XML_TransformItem_SLQ>(4);
}
TQClass_XML_TransformItem_Simple* TQClass_XML_TransformItem::XML_TransformItem_Simple() const {
    return GetObjectAs<TQClass_XML_TransformItem_Simple>(5);
}
TQClass_XML_TransformItem_Macro* TQClass_XML_TransformItem::XML_TransformItem_Macro() const {
    return GetObjectAs<TQClass_XML_TransformItem_Macro>(6);
}
TQClass_XML_TransformItem_Coord* TQClass_XML_TransformItem::XML_TransformItem_Coord() const {
    return GetObjectAs<TQClass_XML_TransformItem_Coord>(7);
}
TQClass_XML_TransformItem_ColorSEP3* TQClass_XML_TransformItem::XML_TransformItem_ColorSEP3() const {
    return GetObjectAs<TQClass_XML_TransformItem_ColorSEP3>(8);
}
TQClass_XML_TransformItem_GeneseSEP3* TQClass_XML_TransformItem::XML_TransformItem_GeneseSEP3() const {
    return GetObjectAs<TQClass_XML_TransformItem_GeneseSEP3>(9);
}
TQClass_XML_TransformItem_WKTCoords* TQClass_XML_TransformItem::XML_TransformItem_WKTCoords() const {
    return GetObjectAs<TQClass_XML_TransformItem_WKTCoords>(10);
}
TQClass_XML_TransformItem_TreeMatch* TQClass_XML_TransformItem::XML_TransformItem_TreeMatch() const {
    return GetObjectAs<TQClass_XML_TransformItem_TreeMatch>(11);
}

TQClass_QuarvoObject* TQClass_XML_TransformItem::LocObj() const {
    // The site object is found by going up to the enclosing document at each call, so an item
    // outside a document has none.
    const auto* Document = GetParentClass<TQClass_XML_Document>();
    return Document ? Document->LocObj() : nullptr;
}

QString TQClass_XML_TransformItem::TranslateMacro(const QString& AText, const TCallParam& AParam) const {
    TQClass_QuarvoObject* Object = LocObj();
    // Without a site object the text comes back unchanged, with its macros still in it.
    return Object ? TranslateOn(*Object, AText, AParam) : AText;
}

QString TQClass_XML_TransformItem::InternalTransform_Macro(const QString& AMacroText, const QString& AConditionText,
                                                           const TCallParam& AParam) const {
    // An empty condition counts as fulfilled. Otherwise the condition's macros are replaced first
    // and the result is evaluated: where a macro gives 7, "macro > 5" is evaluated as "7 > 5". The
    // text itself is translated only after the condition holds.
    if (AConditionText.isEmpty()) return TranslateMacro(AMacroText, AParam);
    if (!ConditionHolds(TranslateMacro(AConditionText, AParam))) return QString();
    return TranslateMacro(AMacroText, AParam);
}

QString TQClass_XML_TransformItem::DoTransform_Simple(TCallParam AParam) {
    TQClass_XML_TransformItem_Simple* Simple = XML_TransformItem_Simple();
    // A condition that fails gives an empty key, and with it an empty result. TransformKeys is
    // called all the same and empties the list.
    const QString Value = InternalTransform_Macro(Simple->MacroText(), Simple->MacroCondition(), AParam);
    return Simple->TransformKeys(Value);
}

QString TQClass_XML_TransformItem::DoTransform_SingleLayerQuery(TCallParam AParam) {
    // The conditions are tested against one record, so outside a table or layer there is nothing
    // to compute.
    if (!AParam.Rec) return QString();
    const TQClass_XML_TransformItem_SLQ* SLQ = XML_TransformItem_SLQ();
    const TQClass_XML_TransformItem_SingleLayerQuerys* Conditions = SLQ->XML_TransformItem_SingleLayerQuerys();
    // The definitions are gathered in list order because the index that comes back is used for
    // Conditions too. The two match as long as each entry of the list is a condition.
    TStringList Definitions;
    for (int i = 0; i < Conditions->Count(); ++i)
        if (const auto* Condition = Conditions->Condition(i)) Definitions.Add(Condition->SingleCondition());
    auto Clause = CreateRoot<TQClass_SVQ_Clausel>();
    const int Index =
        Clause->ExecuteSingleClausel(AParam.Rec, AParam.Rec->TableStructure(), SLQ->SourceField(), Definitions);
    // An index outside the list, negative ones included, means that there is no key to return.
    if (Index < 0 || Index >= Conditions->Count()) return QString();
    return Conditions->Condition(Index)->DestKey();
}

QString TQClass_XML_TransformItem::DoTransform_Macro(TCallParam AParam) {
    const TQClass_XML_TransformItem_Macro* Macro = XML_TransformItem_Macro();
    return InternalTransform_Macro(Macro->MacroText(), Macro->MacroCondition(), AParam);
}

QString TQClass_XML_TransformItem::DoTransform_WKTCoords(TCallParam AParam) {
    QString Result = TranslateMacro(XML_TransformItem_WKTCoords()->MacroText(), AParam);
    if (Result.isEmpty()) return Result;
    // Takes what stands between the first "(" and the next ")": "LINESTRING(1 2,3 4)" gives "1 2,3
    // 4" and, with the comma replaced below, "1 2 3 4". A text without "(" is used whole, and one
    // whose bracket is not closed gives an empty text.
    const qsizetype Open = Result.indexOf(QLatin1Char('('));
    if (Open >= 0) {
        const qsizetype Close = Result.indexOf(QLatin1Char(')'), Open + 1);
        Result = Close < 0 ? QString() : Result.mid(Open + 1, Close - Open - 1);
    }
    return Trim(Result).replace(QLatin1Char(','), QLatin1Char(' '));
}

void TQClass_XML_TransformItem::GetPossibleFieldNames(TStringList& AList) const {
    const TQClass_XML_Node* Found = nullptr;
    // The search goes upwards and stops at the nearest node that supplies records, so with nested
    // tables the inner one decides. The node this item belongs to is tested as well, if it lies on
    // the way.
    for (const TQ_Quarvo* Parent = ParentQuarvo; Parent && !Found; Parent = Parent->ParentQuarvo) {
        const auto* Node = dynamic_cast<const TQClass_XML_Node*>(Parent);
        if (!Node) continue;
        const TTransformItemType Type = Node->XML_TransformItem()->TransformType();
        if (Type == Transform_Table || Type == Transform_LithoSEP3 || Type == Transform_LithoSachsen) Found = Node;
    }
    // Without such a node, or with no table name below, the caller's list is left as it was.
    if (!Found) return;
    const TQClass_XML_TransformItem* Item = Found->XML_TransformItem();
    // The two rock types work with these three fixed field names, which replace the list's
    // content; no definitions are asked.
    if (Item->TransformType() != Transform_Table) {
        AList.Clear();
        for (const char* Field : {"[ROCKNAME]", "[PERCENTAGE]", "[ROCKCOLOR]"}) AList.Add(QLatin1String(Field));
        return;
    }
    const QString Table = Item->XML_TransformItem_Table()->SourceTable();
    if (Table.isEmpty()) return;
    // The global definitions are the fallback; those of the document's own database take
    // precedence when it has them.
    const TQClass_ObjectTypeDefinitions* Definitions = QuarvoObjectTypeDefinitions;
    const auto* Document = Found->GetParentClass<TQClass_XML_Document>();
    if (Document && Document->Database() && Document->Database()->ObjectTypeDefinitions())
        Definitions = Document->Database()->ObjectTypeDefinitions();
    if (Definitions) Definitions->GetFieldNamesExt(Table, AList, {});
}

// Clears settings that the selected type does not use. Anything removed is gone for good, so
// switching the type afterwards finds no conditions or no key pairs. For the code transformation
// this covers the list chosen by its list type.
void TQClass_XML_TransformItem::OptimizeMemory() {
    if (TransformType() != Transform_SingleLayerQuery) XML_TransformItem_SLQ()->ClearMemory();
    if (TransformType() != Transform_Simple) XML_TransformItem_Simple()->ClearMemory();
    if (TransformType() != Transform_Macro) XML_TransformItem_Macro()->ClearMemory();
}

} // namespace quarvo
