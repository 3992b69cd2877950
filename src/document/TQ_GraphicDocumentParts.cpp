/*
 * Implements the parts a graphic document is made of: its layers, its element list with searches
 * and enumerators, and its settings for quick view, overview, attributes, sections, site plans and
 * units. The classes set up their numbered properties and children in InitProperties and give a
 * default only where InitProperty asks for one. Layer flags are copied by CreateVisTab into tables
 * indexed by layer number, which IsOutput reads, so a changed flag counts there only after a
 * rebuild. The element list keeps elements in drawing order and searches its own items, while the
 * enumerators and mouse searches also look into groups. An element has to be forgotten by the
 * document before it is freed.
 */
#include "document/TQ_GraphicDocumentParts.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Property.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "document/TQClass_EmbeddedLayouts.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_PortalConfig.h"
#include "document/TQClass_QVC_Elementar.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicElementar.h"
#include "document/TQ_Interfaces.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/LeastForm.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QSet>
#include <limits>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_Layer)
QUARVO_CLASS_IMPL(TQClass_Layers)
QUARVO_CLASS_IMPL(TQClass_GraphicLayers)
QUARVO_CLASS_IMPL(TQClass_GraphicObjects)
QUARVO_CLASS_IMPL(TQClass_GraphicExtConfig)
QUARVO_CLASS_IMPL(TQClass_GraphicLayoutOverviewConfig)
QUARVO_CLASS_IMPL(TQClass_QVConfigs)
QUARVO_CLASS_IMPL(TQClass_GraphicQVClass)
QUARVO_CLASS_IMPL(TQClass_GraphicQVClasses)
QUARVO_CLASS_IMPL(TQClass_GraphicQVConfig)
QUARVO_CLASS_IMPL(TQClass_ObjectTypeDescription)
QUARVO_CLASS_IMPL(TQClass_GraphicAttributes)
QUARVO_CLASS_IMPL(TQClass_DocumentSceneCollection)
QUARVO_CLASS_IMPL(TQClass_Sections)
QUARVO_CLASS_IMPL(TQClass_Siteplans)
QUARVO_CLASS_IMPL(TQClass_SectionLayerInfo)
QUARVO_CLASS_IMPL(TQClass_SectionLayerInfos)
QUARVO_CLASS_IMPL(TQClass_GraphicUnitSystems)

void InitQuarvoClassByNumber(TQ_Quarvo& AOwner, quint16 AClassNumber, quint8 AClassIdent, int ASortID) {
    // The child's class is looked up in the registry at run time, so this code needs only its
    // number. When the class is not registered, the owner simply goes without the child, provided
    // that nothing is stored for it.
    if (const TQ_QuarvoClass cls = QuarvoClassRegistry().GetQuarvoClass(AClassNumber)) {
        AOwner.InitQuarvoClass(cls, AClassIdent, ASortID);
        return;
    }
    // Stored data for a class that cannot be created raises an error, because going on would
    // silently drop that part of the document.
    if (AOwner.LoaderHasClass(AClassIdent))
        throw EQuarvoError::CreateResFmt(3208, {QString::number(AClassNumber)});
}

// For a child that the owner cannot take at all: raises when the loader has data under that
// number, and does nothing otherwise.
void RefuseStoredChild(TQ_Quarvo& AOwner, const QString& AClassName, quint8 AClassIdent) {
    if (AOwner.LoaderHasClass(AClassIdent)) throw EQuarvoError::CreateResFmt(3208, {AClassName});
}

void LoadClassCollectionByNumber(TQ_Quarvo& AOwner, quint16 AClassNumber) {
    // The same rule as for a single child: an unregistered item class is accepted as long as the
    // collection has no stored items.
    if (const TQ_QuarvoClass cls = QuarvoClassRegistry().GetQuarvoClass(AClassNumber)) {
        AOwner.LoadClassCollection(cls);
        return;
    }
    // the items of a collection are stored under number 0
    if (AOwner.LoaderHasClass(0)) throw EQuarvoError::CreateResFmt(3208, {QString::number(AClassNumber)});
}

// ---- layers ----

void TQClass_Layer::InitProperties() {
    // The numbers identify the properties, so an existing one must keep its number and type; a new
    // property needs a number of its own.
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetNumber(0);
    if (InitProperty<TQ_PropertyString>(2)) SetName(QString());
    // A new layer is visible and has no other option set, so it is neither a special layer nor
    // kept from screen or printer.
    if (InitProperty<TQ_PropertyInt32>(3)) SetOptions(OptionVisible);
    if (InitProperty<TQ_PropertyByte>(4)) SetPageVisibility(TLayerPageVisibility::gglpvi_AllPages);
}

void TQClass_Layer::InitRuntime() {
    inherited::InitRuntime();
    // The object count is not a property; it starts at 0 for each instance.
    ObjCount = 0;
}

int TQClass_Layer::GetImageIndex() const {
    // The first match wins. A special layer shows its kind even when its output is restricted, and
    // a layer kept from both screen and printer shows the image for the screen.
    if (SectionObjectLayer()) return 167;
    if (SitePlanLayer()) return 94;
    if (EmbeddedLayoutLayer()) return 482;
    if (NoScreen()) return 195;
    if (NoPrinter()) return 354;
    return -1;
}

QVariant TQClass_Layer::GetSortValue() const {
    // Layers are sorted by name, so the position in the list says nothing about the number. Use
    // IdxByNumber to get from one to the other.
    return Name();
}

bool TQClass_Layer::CollectionCompareItemID(QString& ID) const {
    // The name identifies a layer when collections are compared, not its number, which may differ
    // between two documents.
    ID = Name();
    return true;
}

QString TQClass_Layer::DXFName() const {
    return MakeFieldIdentifier(Name());
}

// Pages count from 1. With 3 pages, gglpvi_ExceptFirstLastPage leaves only page 2. On a single
// page, which is first and last at once, each of the three exceptions hides the layer and both
// "only" kinds show it.
bool TQClass_Layer::ShownOnPage(int APage, int APageCount) const {
    using enum TLayerPageVisibility;
    const TLayerPageVisibility kind = PageVisibility();
    if (APage == 1 && (kind == gglpvi_ExceptFirstPage || kind == gglpvi_ExceptFirstLastPage)) return false;
    if (APage == APageCount && (kind == gglpvi_ExceptLastPage || kind == gglpvi_ExceptFirstLastPage)) return false;
    // The exceptions have been dealt with above, so what remains is one of the two "only" kinds or
    // a layer that is shown.
    if (kind == gglpvi_FirstPageOnly) return APage == 1;
    if (kind == gglpvi_LastPageOnly) return APage == APageCount;
    return true;
}

void TQClass_Layers::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Layer::Class());
}

void TQClass_Layers::AfterInitProperties() {
    inherited::AfterInitProperties();
    // A document always has at least one layer after loading. The number 1 matches the active
    // layer that TQClass_GraphicLayers sets by default.
    if (Count() == 0) {
        auto* layer = AddClassToCollection<TQClass_Layer>();
        layer->SetNumber(1);
        layer->SetName(GetText(1079));
    }
    SortUp(false);
    // The tables are derived from the layers, so they can be built only when the layers are loaded
    // and the default layer exists.
    CreateVisTab();
}

int TQClass_Layers::IdxByNumber(int LayerNumber) const {
    // Searches the list, as numbers may have gaps and the order is by name. Returns -1 for an
    // unknown number, and the first match if a number occurs twice.
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_Layer* layer = LayerAt(i); layer && layer->Number() == LayerNumber) return i;
    return -1;
}

TQClass_Layer* TQClass_Layers::ByNumber(int LayerNumber) const {
    const int index = IdxByNumber(LayerNumber);
    return index < 0 ? nullptr : LayerAt(index);
}

QString TQClass_Layers::NameByNumber(int LayerNumber) const {
    const TQClass_Layer* layer = ByNumber(LayerNumber);
    return layer ? layer->Name() : QString();
}

TQClass_Layer* TQClass_Layers::FindLayer(const QString& AName) const {
    // Upper and lower case are not distinguished, so two names that differ only in case mean the
    // same layer for LayerNeeded too.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_Layer* layer = LayerAt(i); layer && SameText(layer->Name(), AName)) return layer;
    return nullptr;
}

bool TQClass_Layers::NumberByName(const QString& AName, int& LayerNumber) const {
    const TQClass_Layer* layer = FindLayer(AName);
    // For an unknown name LayerNumber is left as the caller set it; only the return value tells
    // whether it is valid. The overload below returns -1 instead.
    if (!layer) return false;
    LayerNumber = layer->Number();
    return true;
}

int TQClass_Layers::NumberByName(const QString& AName) const {
    int number = -1;
    return NumberByName(AName, number) ? number : -1;
}

// The smallest unused number from 1 to 255: with 1, 2 and 4 taken it is 3. Zero is not handed out
// as a layer number; it is the answer when all are taken.
int TQClass_Layers::GetFirstFree() const {
    // A layer number is a byte, so 256 entries cover every possible index.
    std::array<bool, 256> used{};
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_Layer* layer = LayerAt(i)) used[layer->Number()] = true;
    for (int number = 1; number <= 255; ++number)
        if (!used[size_t(number)]) return number;
    return 0;
}

int TQClass_Layers::CountQVCLayers() const {
    int count = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_Layer* layer = LayerAt(i); layer && layer->QuickSetting()) ++count;
    return count;
}

TQClass_Layer* TQClass_Layers::AddNewLayer(const QString& AName) {
    const int number = GetFirstFree();
    auto* layer = AddClassToCollection<TQClass_Layer>();
    layer->SetNumber(quint8(number));
    layer->SetName(AName);
    // Sorting may move the new layer to any position, so callers should keep the returned pointer
    // or the number and not an index taken earlier.
    SortUp(false);
    CreateVisTab();
    return layer;
}

TQClass_Layer* TQClass_Layers::LayerNeeded(const QString& AName) {
    // An existing layer is returned as it is; only a missing one is created, with the next free
    // number.
    TQClass_Layer* layer = FindLayer(AName);
    return layer ? layer : AddNewLayer(AName);
}

void TQClass_Layers::DeleteLayer(int ALayerNumber) {
    // An unknown number is ignored. The elements that lie on the layer are not touched here.
    if (TQClass_Layer* layer = ByNumber(ALayerNumber)) FreeI(layer);
}

bool TQClass_Layers::IsSpecialLayer(int LayerNumber, qint32 Option) const {
    // A number without a layer has no option, so the three tests below are false for it.
    const TQClass_Layer* layer = ByNumber(LayerNumber);
    return layer && layer->HasOption(Option);
}

bool TQClass_Layers::IsSectionObjectLayer(int LayerNumber) const {
    return IsSpecialLayer(LayerNumber, TQClass_Layer::OptionSectionObjectLayer);
}

bool TQClass_Layers::IsSitePlanLayer(int LayerNumber) const {
    return IsSpecialLayer(LayerNumber, TQClass_Layer::OptionSitePlanLayer);
}

bool TQClass_Layers::IsEmbeddedLayoutLayer(int LayerNumber) const {
    return IsSpecialLayer(LayerNumber, TQClass_Layer::OptionEmbeddedLayoutLayer);
}

void TQClass_Layers::CreateVisTab() {
    // These values stand for numbers without a layer: not visible, but not kept from screen or
    // printer. Each rebuild starts from them, so nothing remains of a layer that was deleted or
    // renumbered.
    LayerVisTab.fill(false);
    LayerScreenTab.fill(true);
    LayerPrinterTab.fill(true);
    for (int i = 0; i < Count(); ++i) {
        const TQClass_Layer* layer = LayerAt(i);
        // Number 0 is not given to the tables; its entries keep the values set above.
        if (!layer || layer->Number() == 0) continue;
        const size_t number = layer->Number();
        LayerVisTab[number] = layer->Visible();
        LayerScreenTab[number] = !layer->NoScreen();
        LayerPrinterTab[number] = !layer->NoPrinter();
    }
}

// Tells whether a layer goes to the given output. The output tables are asked first, and the page
// rule is added for the printer and for quick layouts only. Whether the layer is visible is not
// tested here.
bool TQClass_Layers::IsOutput(int LayerNumber, TQL_DestType OutDest, bool IsQuickLayout, int APage,
                              int APageCount) const {
    // The tables end at 255, so any other number is refused before it can be used as an index.
    if (LayerNumber < 0 || LayerNumber > 255) return false;
    const size_t number = size_t(LayerNumber);
    bool output = true;
    switch (OutDest) {
    case TQL_DestType::QLDT_Printer: output = LayerPrinterTab[number]; break;
    case TQL_DestType::QLDT_HTML: output = LayerScreenTab[number]; break;
    case TQL_DestType::QLDT_DXF: output = true; break;
    // A layer marked as not for the screen disappears only in a quick layout. While the document
    // is being edited it stays on the screen, otherwise it could not be worked on.
    case TQL_DestType::QLDT_Screen: output = IsQuickLayout ? LayerScreenTab[number] : true; break;
    }
    // The screen outside a quick layout, and likewise HTML and DXF there, do not follow the page
    // rule; for example a layer for the first page only still goes to DXF on page 2.
    if (!output || !(OutDest == TQL_DestType::QLDT_Printer || IsQuickLayout)) return output;
    const TQClass_Layer* layer = ByNumber(LayerNumber);
    // A number without a layer has no page rule that could hide it.
    return !layer || layer->ShownOnPage(APage, APageCount);
}

void TQClass_GraphicLayers::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_Layers::Class(), 1);
    // Number 1 is the layer that an empty layer list receives, so the active layer exists in a new
    // document.
    if (InitProperty<TQ_PropertyByte>(2)) SetActLayer(1);
    if (InitProperty<TQ_PropertyByte>(3)) SetUseAllLayers(false);
}

void TQClass_GraphicLayers::InitRuntime() {
    inherited::InitRuntime();
    IsQVC = false;
}

QString TQClass_GraphicLayers::GetUserClassName() const {
    return GetText(1083);
}

TQClass_Layer* TQClass_GraphicLayers::LayerNeeded(const QString& AName, bool Visible, bool Activate) {
    TQClass_Layers* layers = Layers();
    if (!layers) return nullptr;
    TQClass_Layer* layer = layers->LayerNeeded(AName);
    // The visibility is set on an existing layer too, so the call can hide or show a layer the
    // document already had.
    layer->SetVisible(Visible);
    // Needed even after a layer was added: AddNewLayer builds the tables before the visibility is
    // set, and for a layer that was found they have not been rebuilt at all.
    layers->CreateVisTab();
    if (Activate) SetActLayer(layer->Number());
    return layer;
}

// ---- the element list ----

void TQClass_GraphicObjects::InitProperties() {
    inherited::InitProperties();
    // The list is open to any class below TQ_Quarvo, since the elements of a document have many
    // classes. That is why ElementAt has to cast.
    LoadClassCollection(TQ_Quarvo::Class());
}

QString TQClass_GraphicObjects::GetUserClassName() const {
    // an element list inside an element is a group's
    constexpr quint16 ElementClassNumber = 110;
    return GetText(HasAsParent(ElementClassNumber) ? 3094 : 3096);
}

void TQClass_GraphicObjects::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1904);
}

TQClass_GraphicElementar* TQClass_GraphicObjects::ElementAt(int Index) const {
    // Null for an item that is not a graphic element; the loops over the list test for that.
    return dynamic_cast<TQClass_GraphicElementar*>(At(Index));
}

bool TQClass_GraphicObjects::IsGroupElement(const TQClass_GraphicElementar* AElement) {
    // What makes an element a group is the interface it implements, not its kind number, so object
    // frames that implement it count as groups. A null element is no group.
    return dynamic_cast<const IQuarvoGraphicGroup*>(AElement) != nullptr;
}

TQClass_GraphicObjects* TQClass_GraphicObjects::GroupObjectsOf(TQClass_GraphicElementar* AElement) {
    auto* group = dynamic_cast<IQuarvoGraphicGroup*>(AElement);
    // Null for plain elements and for null, so callers can use the result as the test for a group.
    return group ? group->GetGroupObjects() : nullptr;
}

bool TQClass_GraphicObjects::IsListedElement(TQClass_GraphicElementar* AElement) {
    // Elements in section, site plan and embedded layout layers are left out of the tree and,
    // through CanDeleteCollectionItem, cannot be deleted from it either.
    if (!AElement || AElement->ElementInSectionObjectLayer() || AElement->ElementInSitePlanLayer() ||
        AElement->ElementInEmbeddedLayoutLayer())
        return false;
    // A group on a hidden layer stays listed while it has visible children, as they could not be
    // reached otherwise.
    return AElement->ElementInVisibleLayer() || AElement->ElementHasVisibleChilds();
}

void TQClass_GraphicObjects::TreeViewUI_CreateChildNodes() {
    if (!TreeViewUI_HasConnection()) return;
    // When two documents are compared, every element is shown, hidden ones and those in special
    // layers included, so that no difference is left out.
    const bool all = Compare_HasCompareInfo();
    for (int i = 0; i < Count(); ++i) {
        TQClass_GraphicElementar* element = ElementAt(i);
        if (!element || (!all && !IsListedElement(element))) continue;
        const TQClass_GraphicObjects* children = GroupObjectsOf(element);
        // Plain elements get a simple entry. A group gets a node, and its direct children are
        // added below it by the same rule; groups inside it are not opened further here.
        if (!children) {
            TreeViewUI_AddChildClass(element);
            continue;
        }
        TreeViewUI_AddChildNode(element, nullptr);
        for (int c = 0; c < children->Count(); ++c)
            if (TQClass_GraphicElementar* child = children->ElementAt(c); child && (all || IsListedElement(child)))
                element->TreeViewUI_AddChildClass(child);
    }
}

void TQClass_GraphicObjects::DrawAll(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                                     const TQL_DrawOptions& DrawOpt) {
    // Drawing an element may lead back to this list. The inner call returns at once, so the list
    // is not drawn again inside its own pass.
    if (InDrawToDevice) return;
    // The mark is taken back on every way out; if it stayed set after an exception, the list would
    // never be drawn again.
    const ScopedValue<bool> running(InDrawToDevice, true);
    // The copy gives all elements of the pass the same options, whatever happens to the caller's
    // set while drawing.
    const TQL_DrawOptions options = DrawOpt;
    // elements added while drawing (a map's overlay pictures, drawn at once by their manager) are not drawn again in
    // this pass; one removed shortens it
    const int count = Count();
    // The first limit excludes elements added during the pass, the second protects the index when
    // elements are removed.
    for (int i = 0; i < count && i < Count(); ++i)
        if (TQClass_GraphicElementar* element = ElementAt(i)) element->CheckDraw(DrawDC, ParentClass, World, options);
}

void TQClass_GraphicObjects::DeleteGraphicSubElements() {
    // Runs backwards because freeing an item moves those behind it forward. Removed are the
    // elements that are listed here but have another parent; the list's own elements stay.
    for (int i = Count() - 1; i >= 0; --i)
        if (auto* element = dynamic_cast<TQ_Quarvo*>(At(i)); element && element->ParentQuarvo != this) AtFree(i);
}

void TQClass_GraphicObjects::ForgetInDocument(const TQClass_GraphicElementar* AElement) const {
    // A list that does not belong to a document has nobody to tell, and a null element is ignored.
    if (TQClass_Graphic* document = AElement ? GetParentClass<TQClass_Graphic>() : nullptr)
        document->Q4_ForgetElement(AElement);
}

void TQClass_GraphicObjects::FreeElement(TQClass_GraphicElementar* AElement) {
    // Only an element of this list is freed. One that sits in a group has to be freed through the
    // list of that group.
    if (!AElement || IndexOf(AElement) < 0) return;
    // Must come before the element is freed; the document could otherwise keep a pointer to an
    // element that no longer exists.
    ForgetInDocument(AElement);
    FreeI(AElement);
}

void TQClass_GraphicObjects::BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) {
    inherited::BeforeDeleteCollectionItem(Item, ItemRemoved);
    // Elements deleted as collection items take this way instead of FreeElement, so the document
    // has to be told here as well.
    ForgetInDocument(dynamic_cast<TQClass_GraphicElementar*>(Item));
}

bool TQClass_GraphicObjects::CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const {
    // An element that the tree does not show cannot be deleted, so nothing hidden is lost unseen;
    // the caller gets a text for the refusal. A null item or one of another class is refused too.
    if (IsListedElement(dynamic_cast<TQClass_GraphicElementar*>(Item))) {
        MessageText.clear();
        return true;
    }
    MessageText = GetText(2059);
    return false;
}

namespace {

TQL_OType KindOf(const TQClass_GraphicElementar& AElement) {
    const TQClass_GraphicBasic* basic = AElement.GetBasic();
    // An element without a basic part gets kind 0 here.
    return basic ? basic->GetIdent() : TQL_OType(0);
}

int LayerOf(const TQClass_GraphicElementar& AElement) {
    const TQClass_GraphicBasic* basic = AElement.GetBasic();
    // -1 lies outside the range of layer numbers, so an element without a basic part matches no
    // layer.
    return basic ? basic->Layer() : -1;
}

QString NameOf(const TQClass_GraphicElementar& AElement) {
    const TQClass_GraphicBasic* basic = AElement.GetBasic();
    return basic ? basic->ElementName() : QString();
}

// The list's elements that pass ATest, in list order.
template <typename Test>
void CollectElements(const TQClass_GraphicObjects& AList, TQ_Quarvo* ADestination, Test ATest) {
    // Without a destination nothing is collected. Only the list's own items are tested; the
    // children of groups are left out.
    if (!ADestination) return;
    for (int i = 0; i < AList.Count(); ++i)
        if (TQClass_GraphicElementar* element = AList.ElementAt(i); element && ATest(*element))
            ADestination->AddToCollector(element);
}

// Left and top edges belong to a rectangle, right and bottom do not.
bool RectHolds(const TRect& R, const TPoint& P) {
    // In a rectangle from 0 to 10, the position 0 lies inside and 10 outside, so two rectangles
    // that touch never both hold the same point.
    return P.X >= R.Left && P.X < R.Right && P.Y >= R.Top && P.Y < R.Bottom;
}

} // namespace

int TQClass_GraphicObjects::CountByType(TQL_OType WhatType) const {
    int count = 0;
    // Counts the list's own items only; elements inside groups are counted by the lists of those
    // groups.
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_GraphicElementar* element = ElementAt(i); element && KindOf(*element) == WhatType) ++count;
    return count;
}

TQClass_GraphicElementar* TQClass_GraphicObjects::FindByName(TQL_OType WhatType, const QString& AName) const {
    // Case is ignored and the first match in list order is returned. Names need not be unique; the
    // variant with a layer tells apart equal names on different layers.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_GraphicElementar* element = ElementAt(i);
            element && KindOf(*element) == WhatType && SameText(NameOf(*element), AName))
            return element;
    return nullptr;
}

TQClass_GraphicElementar* TQClass_GraphicObjects::FindByNameAndLayer(TQL_OType WhatType, const QString& AName,
                                                                     int ALayer) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_GraphicElementar* element = ElementAt(i); element && KindOf(*element) == WhatType &&
                                                                SameText(NameOf(*element), AName) &&
                                                                LayerOf(*element) == ALayer)
            return element;
    return nullptr;
}

void TQClass_GraphicObjects::CollectObjects(TQ_Quarvo* Destination, TQL_OType ObjectType, int ObjectLayer) const {
    CollectElements(*this, Destination, [&](const TQClass_GraphicElementar& E) {
        return KindOf(E) == ObjectType && LayerOf(E) == ObjectLayer;
    });
}

void TQClass_GraphicObjects::CollectObjects(TQ_Quarvo* Destination, const TQL_OTypes& ObjectTypes) const {
    CollectElements(*this, Destination,
                    [&](const TQClass_GraphicElementar& E) { return ObjectTypes.Contains(KindOf(E)); });
}

void TQClass_GraphicObjects::CollectObjects(TQ_Quarvo* Destination, const QString& ObjectName) const {
    CollectElements(*this, Destination,
                    [&](const TQClass_GraphicElementar& E) { return SameText(NameOf(E), ObjectName); });
}

void TQClass_GraphicObjects::CollectObjects(TQ_Quarvo* Destination, const QString& ObjectName,
                                            const QString& LayerIDList) const {
    QSet<int> layers;
    // The list holds layer numbers separated by commas. "1, 3,x" gives layers 1 and 3: blanks
    // around a number are allowed and parts that are no number are dropped. An empty list matches
    // no layer, so nothing is collected.
    for (const QString& part : LayerIDList.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = part.trimmed().toInt(&ok);
        if (ok) layers.insert(number);
    }
    CollectElements(*this, Destination, [&](const TQClass_GraphicElementar& E) {
        return SameText(NameOf(E), ObjectName) && layers.contains(LayerOf(E));
    });
}

TQClass_GraphicElementar* TQClass_GraphicObjects::ELEMENTS_FindMostLeft(const TQL_OTypes& AElementTypes,
                                                                        bool AOnlySelected) const {
    TQClass_GraphicElementar* found = nullptr;
    qint32 foundX = std::numeric_limits<qint32>::max();
    for (int i = 0; i < Count(); ++i) {
        TQClass_GraphicElementar* element = ElementAt(i);
        const TQClass_GraphicBasic* basic = element ? element->GetBasic() : nullptr;
        if (!basic || !AElementTypes.Contains(basic->GetIdent()) || (AOnlySelected && !basic->Selected())) continue;
        // Only a smaller position replaces the element found so far, so of several elements at the
        // same position the first in the list is returned.
        if (basic->XPos() < foundX) {
            found = element;
            foundX = basic->XPos();
        }
    }
    return found;
}

void TQClass_GraphicObjects::ChangeLayer(quint8 NewLayer) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_GraphicElementar* element = ElementAt(i)) element->ChangeLayer(NewLayer, false);
}

// Finds the group under the mouse. With Ctrl any point inside the group counts, without it only a
// band along its border, so that a click in the middle can reach the elements inside.
TQClass_GraphicElementar* TQClass_GraphicObjects::GetSelectableGroupByMouse(bool CtrlPress, const TPoint& MousePos,
                                                                            int ASelWide) const {
    // Runs backwards because DrawAll draws from the front: the last element lies on top and has to
    // be hit first.
    for (int i = Count() - 1; i >= 0; --i) {
        TQClass_GraphicElementar* element = ElementAt(i);
        if (!element || !IsGroupElement(element) || !element->ElementInWorkLayer()) continue;
        const TRect& r = element->ExtR;
        if (CtrlPress) {
            if (RectHolds(r, MousePos)) return element;
            continue;
        }
        // For a group from 100 to 200 and a width of 5, the outer rectangle runs from 95 to 205
        // and the inner one from 105 to 195. A click at 103 selects the group; one at 150 does
        // not, unless it is near the top or bottom edge.
        const TRect outer{r.Left - ASelWide, r.Top - ASelWide, r.Right + ASelWide, r.Bottom + ASelWide};
        // For a group narrower than twice the width, the right edge falls before the left one.
        // Such a rectangle holds no point, so the whole small group can be clicked.
        const TRect inner{r.Left + ASelWide, r.Top + ASelWide, r.Right - ASelWide, r.Bottom - ASelWide};
        if (RectHolds(outer, MousePos) && !RectHolds(inner, MousePos)) return element;
    }
    return nullptr;
}

// Finds the single element under the mouse, topmost first. A group itself is never returned, only
// its children; GetSelectableGroupByMouse is there for the group.
TQClass_GraphicElementar* TQClass_GraphicObjects::GetSelectableElementByMouse(const TPoint& MousePos, int ASelWide,
                                                                              bool OnlySubElements) const {
    for (int i = Count() - 1; i >= 0; --i) {
        TQClass_GraphicElementar* element = ElementAt(i);
        if (!element) continue;
        if (OnlySubElements) {
            // Sub-elements are listed here but belong to another parent, the same sign by which
            // DeleteGraphicSubElements knows them.
            if (element->ParentQuarvo != this && element->IsSelectableOnPoint(MousePos, ASelWide)) return element;
            continue;
        }
        if (IsGroupElement(element)) {
            if (const TQClass_GraphicObjects* children = GroupObjectsOf(element))
                for (int c = children->Count() - 1; c >= 0; --c)
                    if (TQClass_GraphicElementar* child = children->ElementAt(c);
                        child && child->IsSelectableOnPoint(MousePos, ASelWide))
                        return child;
            // When no child was hit, the search goes on with the elements below the group, so an
            // empty spot in a group does not block them.
            continue;
        }
        if (element->IsSelectableOnPoint(MousePos, ASelWide)) return element;
    }
    return nullptr;
}

// ---- the enumerators ----

bool TAllElementsEnumerator::MoveNext() {
    // FGroupIndex holds the state: -2 is outside a group, -1 is on the group itself, and from 0 on
    // it is the child's index. A list of a line, a group of two texts and another line gives line,
    // group, first text, second text, line. Groups inside a group are returned as children, but
    // their own children are not visited.
    if (FGroupIndex >= -1) {
        ++FGroupIndex;
        const TQClass_GraphicObjects* children = TQClass_GraphicObjects::GroupObjectsOf(FGraphicObjects->ElementAt(FElementIndex));
        if (children && FGroupIndex <= children->Count() - 1) return true;
        // The children are used up, or the group has none; the walk goes on with the next element
        // of the list in the same call.
        FGroupIndex = -2;
    }
    ++FElementIndex;
    if (FElementIndex >= FGraphicObjects->Count()) return false;
    // The group itself is returned first; the next call raises the index to 0 and begins with its
    // children.
    if (TQClass_GraphicObjects::IsGroupElement(FGraphicObjects->ElementAt(FElementIndex))) FGroupIndex = -1;
    return true;
}

// Valid only after MoveNext has returned true, because the index stands past the last element once
// the walk has ended.
TQClass_GraphicElementar* TAllElementsEnumerator::GetCurrent() const {
    TQClass_GraphicElementar* element = FGraphicObjects->ElementAt(FElementIndex);
    if (FGroupIndex >= 0)
        if (const TQClass_GraphicObjects* children = TQClass_GraphicObjects::GroupObjectsOf(element))
            return children->ElementAt(FGroupIndex);
    return element;
}

bool TListElementsEnumerator::MoveNext() {
    // The index is advanced before each test, so elements that are not accepted are skipped and
    // the next call begins behind the one returned. A null entry may reach AcceptElement, so each
    // filter has to cope with null.
    while (++FElementIndex < FGraphicObjects->Count())
        if (AcceptElement(FGraphicObjects->ElementAt(FElementIndex))) return true;
    return false;
}

TQClass_GraphicElementar* TListElementsEnumerator::GetCurrent() const {
    return FGraphicObjects->ElementAt(FElementIndex);
}

bool TGroupElementsEnumerator::AcceptElement(const TQClass_GraphicElementar* AElement) const {
    return TQClass_GraphicObjects::IsGroupElement(AElement);
}

bool TFrameElementsEnumerator::AcceptElement(const TQClass_GraphicElementar* AElement) const {
    // Accepts by kind, not by class: the element needs a basic part that names one of the two
    // object frame kinds.
    const TQClass_GraphicBasic* basic = AElement ? AElement->GetBasic() : nullptr;
    return basic &&
           (basic->GetIdent() == TQL_OType::QLOT_SObjectFrame || basic->GetIdent() == TQL_OType::QLOT_MObjectFrame);
}

// ---- further configuration ----

void TQClass_GraphicExtConfig::InitProperties() {
    inherited::InitProperties();
    // The child objects are set up whether or not their function is switched on; the switches, all
    // off by default, decide whether the tree shows them. Settings therefore need not be lost when
    // a function is switched off.
    if (InitProperty<TQ_PropertyByte>(1)) SetEnablePortalFunctions(false);
    InitQuarvoClass(TQClass_QLGraphicPortalConfig::Class(), 2);
    InitQuarvoClass(TQClass_StringList::Class(), 3);
    if (InitProperty<TQ_PropertyByte>(4)) SetPVBoolean(4, false);
    InitQuarvoClass(TQClass_GraphicLayoutOverviewConfig::Class(), 5);
    if (InitProperty<TQ_PropertyByte>(6)) SetEnableEmbeddedLayouts(false);
    InitQuarvoClass(TQClass_EmbeddedLayoutsConfig::Class(), 7);
}

void TQClass_GraphicExtConfig::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8766);
}

void TQClass_GraphicExtConfig::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_GraphicExtConfig::TreeViewUI_CreateChildNodes() {
    if (!TreeViewUI_HasConnection()) return;
    if (EnablePortalFunctions())
        if (TQClass_QLGraphicPortalConfig* portal = QLGraphicPortalConfig()) TreeViewUI_AddChildClass(portal);
    // The parameter list has no switch of its own; a SortID other than 0 puts it into the tree.
    if (TQClass_StringList* parameters = GraphicExtParameters(); parameters && parameters->SortID != 0)
        TreeViewUI_AddChildClass(parameters);
    if (LayoutOverviewConfiguration())
        if (TQClass_GraphicLayoutOverviewConfig* overview = GetLayoutOverviewConfig())
            TreeViewUI_AddChildClass(overview);
    // The tree shows the embedded layouts themselves and leaves out the configuration object that
    // holds them.
    if (EnableEmbeddedLayouts())
        if (TQClass_EmbeddedLayoutsConfig* config = EmbeddedLayoutsConfig(); config && config->EmbeddedLayouts())
            TreeViewUI_AddChildClass(config->EmbeddedLayouts());
}

TQClass_QLGraphicPortalConfig* TQClass_GraphicExtConfig::QLGraphicPortalConfig() const {
    return GetObjectAs<TQClass_QLGraphicPortalConfig>(2);
}

TQClass_EmbeddedLayoutsConfig* TQClass_GraphicExtConfig::EmbeddedLayoutsConfig() const {
    return GetObjectAs<TQClass_EmbeddedLayoutsConfig>(7);
}

QString TQClass_GraphicExtConfig::GetUserClassName() const {
    return GetText(5912);
}

TQClass_StringList* TQClass_GraphicExtConfig::GraphicExtParameters() const {
    return GetObjectAs<TQClass_StringList>(3);
}

TQClass_GraphicLayoutOverviewConfig* TQClass_GraphicExtConfig::GetLayoutOverviewConfig() const {
    return GetObjectAs<TQClass_GraphicLayoutOverviewConfig>(5);
}

void TQClass_GraphicLayoutOverviewConfig::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetObjectCondition(QString());
}

void TQClass_GraphicLayoutOverviewConfig::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8772);
}

QString TQClass_GraphicLayoutOverviewConfig::GetUserClassName() const {
    return GetText(8876);
}

// Offers the fields that an object condition can use, taken from the type of the object in the
// first single-object frame. The result is true in every case; when no object is loaded, the tree
// just gets no entries.
bool TQClass_GraphicLayoutOverviewConfig::BuildParameterTree(TQ_Quarvo*, int, TQClass_QuarvoTree* Tree,
                                                             QString& InfoHint) {
    InfoHint.clear();
    IQuarvoGraphic* graphic = nullptr;
    // The configuration reaches its document through the IQuarvoGraphic interface of a parent, so
    // outside a document there is nothing to offer.
    if (!Tree || !ParentSupports(graphic)) return true;
    TQClass_QuarvoObject* object = graphic->GetFirstFrameQuarvoObject();
    const TQClass_ObjectTypeDefinitions* definitions = object ? object->QuarvoObjectDefinitions() : nullptr;
    if (!definitions) return true;
    using enum TLTO_BuildFieldListOption;
    const QString type = object->ObjectDescriptor();
    // Two calls fill the same tree for the same object type, each with its own option, so the
    // entries of the second are added to those of the first.
    definitions->BuildObjectTypeParameters(Tree, nullptr, type, QString(), -1, -1, {lbtvo_addallheadtables}, QString());
    definitions->BuildObjectTypeParameters(Tree, nullptr, type, QString(), 3, -1, {lbtvo_locvars}, QString());
    return true;
}

// ---- the quick-view configuration ----

void TQClass_GraphicQVClass::InitProperties() {
    inherited::InitProperties();
    // 0 stands for an entry without a class until AddQVClass or loading sets the number.
    if (InitProperty<TQ_PropertyWord16>(1)) SetQVClassID(0);
}

namespace {

// The user name and image of a temporary instance of the class with that number; "unknown" and -1 without one.
void RegisteredClassAppearance(quint16 AClassNumber, QString& AName, int& AImageIndex) {
    // These values remain when the class is not registered, so an entry for an unknown class can
    // still be shown in a list.
    AName = GetText(2893);
    AImageIndex = -1;
    if (!QuarvoClassRegistry().GetQuarvoClass(AClassNumber)) return;
    // Name and image are virtual, so an instance is needed to ask for them. It is freed on return,
    // and a new one is made for each request.
    const std::unique_ptr<TQ_Quarvo> instance = QuarvoClassRegistry().CreateQuarvoClassByGUID(AClassNumber);
    AName = instance->GetUserClassName();
    AImageIndex = instance->GetImageIndex();
}

} // namespace

QString TQClass_GraphicQVClass::GetUserClassName() const {
    QString name;
    int image = -1;
    RegisteredClassAppearance(QVClassID(), name, image);
    return name;
}

int TQClass_GraphicQVClass::GetImageIndex() const {
    QString name;
    int image = -1;
    RegisteredClassAppearance(QVClassID(), name, image);
    return image;
}

TQClass_GraphicQVClasses::~TQClass_GraphicQVClasses() = default;

void TQClass_GraphicQVClasses::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_GraphicQVClass::Class());
}

void TQClass_GraphicQVClasses::InitRuntime() {
    inherited::InitRuntime();
    // The configurations exist only at run time and belong to this object; the collection itself
    // holds just the class numbers.
    FQVConfigs = CreateRuntime<TQClass_QVConfigs>(this);
}

void TQClass_GraphicQVClasses::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(2896);
}

QString TQClass_GraphicQVClasses::GetUserClassName() const {
    return GetText(3512);
}

void TQClass_GraphicQVClasses::TreeViewUI_CreateChildNodes() {
    if (!TreeViewUI_HasConnection() || !FQVConfigs) return;
    // The tree shows the runtime configurations, not the entries of the collection. Each gets its
    // node first and then adds its own children, which need that node.
    for (TQ_Object* item : *FQVConfigs)
        if (auto* config = dynamic_cast<TQ_Quarvo*>(item)) {
            TreeViewUI_AddChildNode(config, nullptr);
            config->TreeViewUI_CreateChildNodes();
        }
}

TQClass_GraphicQVClass* TQClass_GraphicQVClasses::FindQVClass(const QString& AClassName) const {
    // The name is turned into its class number first, as the entries store nothing but the number.
    const quint16 number = QuarvoClassRegistry().GetQuarvoClassGUID(AClassName);
    for (int i = 0; i < Count(); ++i)
        if (TQClass_GraphicQVClass* entry = QVClassAt(i); entry && entry->QVClassID() == number) return entry;
    return nullptr;
}

TQClass_GraphicQVClass* TQClass_GraphicQVClasses::AddQVClass(quint16 AClassNumber) {
    // Does not look for an existing entry; a caller that wants each class once has to ask
    // FindQVClass before.
    auto* entry = AddClassToCollection<TQClass_GraphicQVClass>();
    entry->SetQVClassID(AClassNumber);
    return entry;
}

void TQClass_GraphicQVClasses::AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars* CalculatedLocTypeVars) {
    if (!FQVConfigs) return;
    // Configurations that do not derive from TQClass_QVC_Elementar have no variables to add and
    // are passed over.
    for (TQ_Object* item : *FQVConfigs)
        if (auto* config = dynamic_cast<TQClass_QVC_Elementar*>(item))
            config->AddCalculatedLocTypeVars(CalculatedLocTypeVars);
}

void TQClass_GraphicQVConfig::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GraphicQVClasses::Class(), 1);
    constexpr quint16 PictureClassNumber = 147;
    // The picture is set up by class number, so a program without that class can still open a
    // configuration as long as no picture is stored in it.
    InitQuarvoClassByNumber(*this, PictureClassNumber, 2);
    if (InitProperty<TQ_PropertyString>(3)) SetComments(QString());
    if (InitProperty<TQ_PropertyByte>(4)) SetSaveQVWriteProtect(false);
}

QString TQClass_GraphicQVConfig::GetUserClassName() const {
    return GetText(3512);
}

// Reads a parameter from the comment text, where a line of the form name=value holds one. With the
// line "Scale=100", asking for "scale" gives "100". Lines without an equals sign are plain
// comment, the first matching line wins, and an unknown name gives an empty string.
QString TQClass_GraphicQVConfig::GetCommentParam(const QString& AName) const {
    TStringList lines;
    lines.SetText(Comments());
    for (int i = 0; i < lines.Count(); ++i)
        if (lines.Strings(i).contains(QLatin1Char('=')) && SameText(lines.Names(i), AName))
            return lines.ValueFromIndex(i);
    return QString();
}

// ---- the graphic attributes ----

void TQClass_ObjectTypeDescription::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetDescriptor(QString());
    if (InitProperty<TQ_PropertyString>(2)) SetDisplayName(QString());
    if (InitProperty<TQ_PropertyWord32>(3)) SetOptions(0);
}

void TQClass_GraphicAttributes::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_ObjectTypeDescription::Class(), 1);
    // Both children have the same class and differ only by number: 2 is for lines, 3 for
    // polylines.
    InitQuarvoClass(TQClass_TableStructure::Class(), 2);
    InitQuarvoClass(TQClass_TableStructure::Class(), 3);
}

TQClass_TableStructure* TQClass_GraphicAttributes::LineAttributes() const {
    return GetObjectAs<TQClass_TableStructure>(2);
}

TQClass_TableStructure* TQClass_GraphicAttributes::PolylineAttributes() const {
    return GetObjectAs<TQClass_TableStructure>(3);
}

bool TQClass_GraphicAttributes::Defined() const {
    // The attributes count as defined once an object type has been named, even if that type
    // brought no attribute table.
    const TQClass_ObjectTypeDescription* description = ObjectTypeDescription();
    return description && !description->Descriptor().isEmpty();
}

void TQClass_GraphicAttributes::SetFromObjectType(const TQClass_ObjectType& AObjectType) {
    // Both structures are emptied first. A type that has only one of the tables, or none, would
    // otherwise keep the attributes of the former type.
    ResetQuarvoClass(TQClass_TableStructure::Class(), 2);
    ResetQuarvoClass(TQClass_TableStructure::Class(), 3);
    if (TQClass_ObjectTypeDescription* description = ObjectTypeDescription()) {
        description->SetDescriptor(AObjectType.Descriptor());
        description->SetOptions(AObjectType.Options());
        description->SetDisplayName(AObjectType.DisplayNameCLDefault());
    }
    // The definitions that the type itself belongs to come first; the global ones serve only a
    // type without such a parent. With neither, the description is set and both structures stay
    // empty.
    const TQClass_ObjectTypeDefinitions* definitions = AObjectType.GetParentClass<TQClass_ObjectTypeDefinitions>();
    if (!definitions) definitions = QuarvoObjectTypeDefinitions;
    if (!definitions) return;
    constexpr int AttributeTableType = 25;
    constexpr quint32 LineOption = 2;
    constexpr quint32 PolylineOption = 1;
    for (TQClass_TableStructure* structure :
         definitions->ObjectTypeCoreStructures(AObjectType.Descriptor(), AttributeTableType)) {
        const TQClass_TableDescription* tableDescription = structure ? structure->Description() : nullptr;
        if (!tableDescription) continue;
        // The option is compared as a whole value, so a table with the value 3 is taken for
        // neither. If several tables have the same option, the last one remains.
        if (tableDescription->Tab_Opt() == LineOption)
            LineAttributes()->AssignClass(structure);
        else if (tableDescription->Tab_Opt() == PolylineOption)
            PolylineAttributes()->AssignClass(structure);
    }
}

void TQClass_GraphicAttributes::SetNewLTPDescriptor(const QString& ADescriptor) {
    // An unknown descriptor, or missing global definitions, leaves the present attributes as they
    // are.
    if (!QuarvoObjectTypeDefinitions) return;
    if (const TQClass_ObjectType* objectType = QuarvoObjectTypeDefinitions->FindObjectType(ADescriptor, false))
        SetFromObjectType(*objectType);
}

// ---- sections and site plans ----

void TQClass_DocumentSceneCollection::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    using enum TCollectionFrameOption;
    using enum TCollectionFrameButton;
    CollectionOptions.CollectionFrameOption = {tcfb_SpecialButtonSet, tcfb_DisableMultiSelect};
    CollectionOptions.CollectionFrameButton = {tcfbtn_Add, tcfbtn_Duplicate, tcfbtn_Delete};
    // The item class comes from the derived collection by number, so sections and site plans share
    // these settings.
    CollectionOptions.CollectionClass = QuarvoClassRegistry().GetQuarvoClass(ItemClassNumber());
    CollectionOptions.PropsMsg = 293;
    CollectionOptions.HintRes = 3256;
    // The collection may be emptied completely, as the document's own definition is kept outside
    // it.
    CollectionOptions.MinItemCount = 0;
}

// Gives the definitions as the user sees them: the document's own first, then those of the
// collection. They are numbered on the way, so calling this changes SortID. With an own definition
// and two items the numbers are 1, 2 and 3; without an own one the items get 1 and 2.
std::vector<TQ_Quarvo*> TQClass_DocumentSceneCollection::ShownDefinitions() {
    std::vector<TQ_Quarvo*> shown;
    const auto* document = dynamic_cast<TQClass_Graphic*>(ParentQuarvo);
    // Without a document as direct parent the result is empty, even if the collection has items.
    if (!document) return shown;
    if (auto* own = document->GetObjectAs<TQ_Quarvo>(OwnIdent())) {
        own->SortID = 1;
        shown.push_back(own);
    }
    for (TQ_Object* item : Items())
        if (auto* definition = dynamic_cast<TQ_Quarvo*>(item)) {
            definition->SortID = int(shown.size()) + 1;
            shown.push_back(definition);
        }
    return shown;
}

void TQClass_DocumentSceneCollection::TreeViewUI_CreateChildNodes() {
    if (!TreeViewUI_HasConnection()) return;
    for (TQ_Quarvo* definition : ShownDefinitions()) TreeViewUI_AddChildClass(definition);
}

void TQClass_DocumentSceneCollection::ListViewUI_AddClasses(TQ_Quarvo* ListViewClasses) {
    for (TQ_Quarvo* definition : ShownDefinitions()) ListViewClasses->AddToCollector(definition);
}

bool TQClass_DocumentSceneCollection::EnableDeleteCollectionItem(TQ_Quarvo* Item) const {
    // The document's own definition is shown in the list but is not an item of the collection, so
    // it cannot be deleted here.
    return Item && IndexOf(Item) >= 0;
}

bool TQClass_DocumentSceneCollection::CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const {
    MessageText.clear();
    // A definition that no object uses is deleted without asking.
    if (!Item || ItemObjectCount(Item) < 1) return true;
    // The question is made of three texts with consecutive numbers, so a derived class names only
    // the first and the other two must follow it directly.
    const quint16 first = ConfirmationTextID();
    const QString question = GetText(first) + QStringLiteral("\n\n") + GetText(first + 1) + QStringLiteral("\n\n") +
                             GetText(first + 2);
    // No is the preselected button, and anything but Yes keeps the definition.
    return MsgDlgButtons(question, GetText(1732), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                         TMsgDlgType::mtConfirmation) == mrYes;
}

void TQClass_Sections::InitProperties() {
    inherited::InitProperties();
    // An unregistered section class is tolerated while the document has no stored sections.
    LoadClassCollectionByNumber(*this, ItemClassNumber());
}

void TQClass_Sections::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7393);
}

QString TQClass_Sections::GetUserClassName() const {
    return GetText(4310);
}

int TQClass_Sections::ItemObjectCount(TQ_Quarvo* Item) const {
    auto* section = dynamic_cast<IQuarvoSection*>(Item);
    // An item that is not a section counts as unused, so it is deleted without a question.
    return section ? section->SchnittBrgC() : 0;
}

void TQClass_Sections::BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool&) {
    // The section gets the chance to undo its own ties while it still exists; the removal follows
    // after this call.
    if (auto* section = dynamic_cast<IQuarvoSection*>(Item)) section->BeforeDelete();
}

void TQClass_Siteplans::InitProperties() {
    inherited::InitProperties();
    LoadClassCollectionByNumber(*this, ItemClassNumber());
}

void TQClass_Siteplans::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7432);
}

QString TQClass_Siteplans::GetUserClassName() const {
    return GetText(4571);
}

int TQClass_Siteplans::ItemObjectCount(TQ_Quarvo* Item) const {
    auto* sitePlan = dynamic_cast<IQuarvoSitePlan*>(Item);
    // As with sections, 0 means that CanDeleteCollectionItem does not ask.
    return sitePlan ? sitePlan->SitePlanObjectCount() : 0;
}

void TQClass_Siteplans::BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool&) {
    // Called while the site plan is still whole, so it can let go of what belongs to it before it
    // is removed.
    if (auto* sitePlan = dynamic_cast<IQuarvoSitePlan*>(Item)) sitePlan->BeforeDelete();
}

void TQClass_SectionLayerInfo::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
    constexpr quint16 SignOutLineClassNumber = 106;
    // The line settings are created by class number with sort position 1; stored settings for an
    // unregistered class raise an error.
    InitQuarvoClassByNumber(*this, SignOutLineClassNumber, 2, 1);
}

void TQClass_SectionLayerInfo::SetUserClassName(const QString& AName) {
    // An empty name is replaced by a standard text at the time of setting, so the text is stored
    // in the language then in use and does not change later.
    SetPVString(1, AName.isEmpty() ? GetText(1042) : AName);
}

void TQClass_SectionLayerInfos::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_SectionLayerInfo::Class());
}

QString TQClass_SectionLayerInfos::GetUserClassName() const {
    return GetText(3908);
}

void TQClass_SectionLayerInfos::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    // All standard buttons are offered, so no single ones are listed, unlike in the collections of
    // sections and site plans.
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons};
    CollectionOptions.CollectionFrameButton = {};
    CollectionOptions.CollectionClass = TQClass_SectionLayerInfo::Class();
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

void TQClass_GraphicUnitSystems::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetPVBoolean(1, false);
    InitQuarvoClass(TQClass_StringList::Class(), 2);
    // An empty name means that no default unit system has been chosen; the layer preview sets the
    // current one before it draws.
    if (InitProperty<TQ_PropertyString>(3)) SetDefaultUnitSystem(QString());
    if (InitProperty<TQ_PropertyByte>(4)) SetPVBoolean(4, false);
}

QString TQClass_GraphicUnitSystems::GetUserClassName() const {
    return GetText(8385);
}

void TQClass_GraphicUnitSystems::AfterInitProperties() {
    inherited::AfterInitProperties();
    // Cleared after the properties are in place, so that setting them up does not count as a
    // change of the default.
    QVCDefaultUnitSystemChanged = false;
}

void TQClass_GraphicUnitSystems::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(11025);
}

TQClass_StringList* TQClass_GraphicUnitSystems::UnitSystemGUIDs() const {
    return GetObjectAs<TQClass_StringList>(2);
}

// ---- none of the configuration children is offered on the clipboard ----

void TQClass_Layer::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    // Resetting the structure discards whatever the caller had in it, so the answer does not
    // depend on its former content. The requested class is not looked at; the same holds for the
    // methods below.
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_Layers::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_GraphicLayers::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_GraphicObjects::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_GraphicQVClass::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_GraphicQVClasses::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_GraphicQVConfig::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_ObjectTypeDescription::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_GraphicAttributes::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_DocumentSceneCollection::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_SectionLayerInfo::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_SectionLayerInfos::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_GraphicUnitSystems::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

} // namespace quarvo
