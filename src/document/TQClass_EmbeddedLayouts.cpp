#include "document/TQClass_EmbeddedLayouts.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_Property.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_Interfaces.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFiles.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_EmbeddedLayoutLayer)
QUARVO_CLASS_IMPL(TQClass_EmbeddedLayout)
QUARVO_CLASS_IMPL(TQClass_EmbeddedLayouts)
QUARVO_CLASS_IMPL(TQClass_EmbeddedLayoutsConfig)

namespace {

// The graphic interface of the document that holds the object; none outside one.
IQuarvoGraphic* HostGraphic(const TQ_Quarvo& AObject) {
    IQuarvoGraphic* graphic = nullptr;
    return AObject.ParentSupports(graphic) ? graphic : nullptr;
}

void AppendLine(QString& AText, const QString& ALine) {
    if (!AText.isEmpty()) AText += QStringLiteral("\r\n");
    AText += ALine;
}

} // namespace

// ---- the layer of an embedded layout

void TQClass_EmbeddedLayoutLayer::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyInt32>(1)) SetOptions(7);
}

void TQClass_EmbeddedLayoutLayer::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(10424);
}

QString TQClass_EmbeddedLayoutLayer::GetUserClassName() const {
    return GetText(2019);
}

// ---- one embedded layout

TQClass_EmbeddedLayout::~TQClass_EmbeddedLayout() = default;

void TQClass_EmbeddedLayout::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetIsActive(true);
    if (InitProperty<TQ_PropertyByte>(3)) SetForeGround(false);
    if (InitProperty<TQ_PropertyByte>(4)) SetFitToDestination(false);
    InitQuarvoClass(TQClass_EmbeddedLayoutLayer::Class(), 5, 1);
    InitProperty<TQ_PropertyString>(6);
    InitProperty<TQ_PropertyString>(7);
    if (InitProperty<TQ_PropertyByte>(8)) SetAddFrameQueries(true);
}

void TQClass_EmbeddedLayout::InitRuntime() {
    inherited::InitRuntime();
    FEmbeddedChildLayouts = CreateRuntime<TQClass_QuarvoCollection>(this);
}

void TQClass_EmbeddedLayout::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(10422);
}

void TQClass_EmbeddedLayout::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    if (const auto* source = dynamic_cast<const TQClass_EmbeddedLayout*>(Source)) {
        CurrentLayerID = source->CurrentLayerID;
        CurrentMessage = source->CurrentMessage;
    }
}

QString TQClass_EmbeddedLayout::GetUserClassName() const {
    if (!Name().isEmpty()) return Name();
    if (!LayoutFileName().isEmpty()) return LayoutFileName();
    return GetText(1993);
}

int TQClass_EmbeddedLayout::GetImageIndex() const {
    if (!IsActive()) return 481;
    return CurrentMessage.isEmpty() ? 482 : 483;
}

void TQClass_EmbeddedLayout::ExecutePasteFromClipboard(TQ_Quarvo* PasteClass, int InsertOption) {
    const auto* pasted = dynamic_cast<const TQClass_EmbeddedLayout*>(PasteClass);
    if (pasted && static_cast<TClipInsertOption>(InsertOption) == TClipInsertOption::tclpo_PasteClass) {
        if (IQuarvoGraphic* graphic = HostGraphic(*this)) graphic->LAYOUTSNIPPETS_RemoveLayout(this);
        inherited::ExecutePasteFromClipboard(PasteClass, InsertOption);
        SetLayoutFileName(GetRelativeLayoutFileName(AbsoluteFileName()));
        return;
    }
    inherited::ExecutePasteFromClipboard(PasteClass, InsertOption);
}

void TQClass_EmbeddedLayout::BeforeTQStore() {
    inherited::BeforeTQStore();
    RefreshAbsoluteLayoutFileName();
}

TQClass_EmbeddedLayoutLayer* TQClass_EmbeddedLayout::LayoutLayer() const {
    return GetObjectAs<TQClass_EmbeddedLayoutLayer>(5);
}

TQClass_Graphic* TQClass_EmbeddedLayout::HostDocument() const {
    return GetParentClass<TQClass_Graphic>();
}

QString TQClass_EmbeddedLayout::GetRelativeLayoutFileName(const QString& FileName) const {
    const TQClass_Graphic* host = HostDocument();
    if (!host || host->GetClassFileName().isEmpty()) return FileName;
    return GetRelativeFileName(host->GetClassFileName(), FileName);
}

QString TQClass_EmbeddedLayout::GetAbsoluteLayoutFileName() const {
    const TQClass_Graphic* host = HostDocument();
    if (!host || host->GetClassFileName().isEmpty()) return LayoutFileName();
    return GetAbsoluteFileName(host->GetClassFileName(), LayoutFileName());
}

void TQClass_EmbeddedLayout::RefreshAbsoluteLayoutFileName() {
    const QString name = GetAbsoluteLayoutFileName();
    if (name != AbsoluteFileName()) SetAbsoluteFileName(name);
}

void TQClass_EmbeddedLayout::AddMessage(const QString& AMessage) {
    AppendLine(CurrentMessage, AMessage);
}

void TQClass_EmbeddedLayout::BuildSummaryMessage() {
    // A refusal or error deep in the tree (a cycle beside the root is refused where it closes) sits on the entry
    // that met it: every child collects its own children first, so the root's entry shows them all.
    for (TQ_Object* item : FEmbeddedChildLayouts->Items())
        if (auto* child = dynamic_cast<TQClass_EmbeddedLayout*>(item)) {
            child->BuildSummaryMessage();
            if (!child->CurrentMessage.isEmpty()) AddMessage(child->CurrentMessage);
        }
}

bool TQClass_EmbeddedLayout::DependingOn(const QString& AbsoluteName) const {
    QSet<QString> visited;
    return DependingOn(AbsoluteName, visited);
}

bool TQClass_EmbeddedLayout::DependingOn(const QString& AbsoluteName, QSet<QString>& AVisited) const {
    if (AnsiSameText(AbsoluteFileName(), AbsoluteName)) return true;
    // a name already on the walk adds nothing new: its children are (or are being) searched
    const QString key = AbsoluteFileName().toUpper();
    if (!key.isEmpty()) {
        if (AVisited.contains(key)) return false;
        AVisited.insert(key);
    }
    for (TQ_Object* item : FEmbeddedChildLayouts->Items())
        if (const auto* child = dynamic_cast<const TQClass_EmbeddedLayout*>(item);
            child && child->DependingOn(AbsoluteName, AVisited))
            return true;
    return false;
}

bool TQClass_EmbeddedLayout::HasChildLayoutName(const QString& AbsoluteName) const {
    for (TQ_Object* item : FEmbeddedChildLayouts->Items())
        if (const auto* child = dynamic_cast<const TQClass_EmbeddedLayout*>(item);
            child && child->DependingOn(AbsoluteName))
            return true;
    return false;
}

// ---- the list

void TQClass_EmbeddedLayouts::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_EmbeddedLayout::Class());
}

void TQClass_EmbeddedLayouts::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(10422);
}

QString TQClass_EmbeddedLayouts::GetUserClassName() const {
    return GetText(1992);
}

QString TQClass_EmbeddedLayouts::GetClipboardName() const {
    return GetText(1993);
}

void TQClass_EmbeddedLayouts::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(64);
    CollectionOptions.CollectionFrameButton = TCollectionFrameButtons::FromUInt64(59);
    CollectionOptions.CollectionClass = TQClass_EmbeddedLayout::Class();
    CollectionOptions.PropsMsg = 301;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

void TQClass_EmbeddedLayouts::ExecutePasteFromClipboard(TQ_Quarvo* PasteClass, int InsertOption) {
    RefreshAbsoluteLayoutFileNames();
    if (IQuarvoGraphic* graphic = HostGraphic(*this)) graphic->LAYOUTSNIPPETS_RemoveLayouts();
    inherited::ExecutePasteFromClipboard(PasteClass, InsertOption);
    for (int i = 0; i < Count(); ++i)
        if (TQClass_EmbeddedLayout* layout = Layout(i))
            layout->SetLayoutFileName(layout->GetRelativeLayoutFileName(layout->AbsoluteFileName()));
}

void TQClass_EmbeddedLayouts::BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) {
    inherited::BeforeDeleteCollectionItem(Item, ItemRemoved);
    if (dynamic_cast<TQClass_EmbeddedLayout*>(Item))
        if (IQuarvoGraphic* graphic = HostGraphic(*this)) graphic->LAYOUTSNIPPETS_RemoveLayout(Item);
}

void TQClass_EmbeddedLayouts::BeforeTQStore() {
    inherited::BeforeTQStore();
    RefreshAbsoluteLayoutFileNames();
}

TQClass_EmbeddedLayout* TQClass_EmbeddedLayouts::Layout(int Index) const {
    return dynamic_cast<TQClass_EmbeddedLayout*>(CollectionItemClass(Index));
}

TQClass_EmbeddedLayout* TQClass_EmbeddedLayouts::AddLayout(const QString& ALayoutFileName) {
    auto* layout = AddClassToCollection<TQClass_EmbeddedLayout>();
    layout->SetLayoutFileName(ALayoutFileName);
    layout->RefreshAbsoluteLayoutFileName();
    return layout;
}

bool TQClass_EmbeddedLayouts::HasActiveLayouts() const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_EmbeddedLayout* layout = Layout(i); layout && layout->IsActive()) return true;
    return false;
}

bool TQClass_EmbeddedLayouts::HasLayoutName(const QString& AbsoluteName) const {
    const auto* host = GetParentClass<TQClass_Graphic>();
    return host && AnsiSameText(host->GetClassFileName(), AbsoluteName);
}

void TQClass_EmbeddedLayouts::RefreshAbsoluteLayoutFileNames() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_EmbeddedLayout* layout = Layout(i)) layout->RefreshAbsoluteLayoutFileName();
}

// ---- the configuration

void TQClass_EmbeddedLayoutsConfig::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_EmbeddedLayouts::Class(), 1);
}

TQClass_EmbeddedLayouts* TQClass_EmbeddedLayoutsConfig::EmbeddedLayouts() const {
    return GetObjectAs<TQClass_EmbeddedLayouts>(1);
}

} // namespace quarvo
