/*
 * Holds a drawing or layout as a tree of numbered child objects and ties together its storage,
 * layers, page, sections and site plans. Loading runs from LoadFromFileExt through
 * LoadFromFileContent to LoadQuarvoClassFromStream, which reads into a temporary document and
 * moves the children over only after everything was read. Saving runs from SaveToFile to
 * SaveQuarvoClassToStream, which lifts merged embedded layouts out for the write and puts them
 * back; GetCopyOfGraphic joins both stream methods in memory. Sections and site plans work on the
 * document's one layer list, whose visibility table must be rebuilt after a change. The selection
 * and editing fields point into the element tree, so they are cleared before elements are freed.
 */
#include "document/TQClass_Graphic.h"
#include "document/TQClass_QLLink.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoFrameKeys.h"
#include "core/QuarvoStreams.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Property.h"
#include "core/TQuarvoStream.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQClass_MultiSelectedObjects.h"
#include "document/TQClass_Picture.h"
#include "document/TQClass_QVConfigTree.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementBuilders.h"
#include "document/TQ_GraphicEditing.h"
#include "document/TQ_GraphicElementar.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "document/TQ_OlderDocumentConverter.h"
#include "document/TQuarvoPrinter.h"
#include "graphics/TWO_System.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/ui/TQAction.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <functional>
#include <atomic>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_Graphic)
QUARVO_CLASS_IMPL(TQFrame_GraphicLayout)
QUARVO_CLASS_IMPL(TQFrame_GraphicReadOnly)
QUARVO_CLASS_IMPL(TQFrame_LegendMacroAsText)

namespace {

// Class numbers serve two purposes: 201 and 202 are looked for among a document's parents, while
// 223 and 299 create the document's own section and site plan, which are then used through
// IQuarvoSection and IQuarvoSitePlan.
constexpr quint16 LayoutCollectionClassNumber = 201;
constexpr quint16 LayoutListClassNumber = 202;
constexpr quint16 SectionClassNumber = 223;
constexpr quint16 SitePlanClassNumber = 299;
constexpr quint16 GraphicOldStreamClassID = 3000;

// The message code that asks the document's window to repaint it.
constexpr WPARAM MsgRepaint = 16;
// The window zooms to the page.
constexpr WPARAM MsgZoomToPage = 34;

// One counter for the whole process, built on first use. It holds the number given out last, so
// with the start value 0 the first session gets 1.
std::atomic<quint16>& SessionCounter() {
    static std::atomic<quint16> counter{0};
    return counter;
}

// The window notification "Quarvo-MQG".
void PostToWindow(QObject* AWindow, WPARAM ACode, LPARAM AArgument) {
    // Without a window the notification is dropped, so documents that are loaded or changed
    // without a view can use the same code.
    if (AWindow) PostMessage(AWindow, RegisterWindowMessage(QStringLiteral("Quarvo-MQG")), ACode, AArgument);
}

// The busy window is the user interface thread's; a loader thread reads without it.
bool OnUserInterfaceThread() {
    // Without an application object the answer is false as well, so no busy window is started
    // then.
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

// Sets the number given out last, not the next one: after 41 the next session gets 42, after 65535
// it gets 1.
void SetGraphicSessionCounter(quint16 Value) {
    SessionCounter().store(Value);
}

// Gives out a number from 1 to 65535 and skips 0, which ResetEditingState uses for a document
// without a session. After 65535 comes 1, so numbers repeat in a long run.
quint16 NextGraphicSessionID() {
    std::atomic<quint16>& counter = SessionCounter();
    quint16 current = counter.load();
    quint16 next = 0;
    // When another thread took a number in between, the exchange fails and reloads current, and
    // next is worked out again. Two threads therefore can't get the same step of the counter.
    do {
        next = current == 65535 ? 1 : quint16(current + 1);
    } while (!counter.compare_exchange_weak(current, next));
    return next;
}

TQClass_Graphic::~TQClass_Graphic() = default;

// ---- inherited operations ----

void TQClass_Graphic::InitProperties() {
    // The numbers are the slots by which the accessors below fetch the children, for example 4 in
    // GraphicLayers and 16 in ObjectTypeDefinitionsCache. A slot changed here must change there
    // too. The defaults for 1 to 3 are written only when InitProperty answers true.
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyWord16>(1)) SetLListID(0);
    if (InitProperty<TQ_PropertyWord32>(2)) SetPVWord32(2, 0);
    if (InitProperty<TQ_PropertyString>(3)) SetDescription(QString());
    InitQuarvoClass(TQClass_GraphicLayers::Class(), 4);
    InitQuarvoClass(TQClass_GraphicPage::Class(), 5);
    InitQuarvoClass(TQClass_GraphicObjects::Class(), 6);
    // Slots 8 and 9 hold the document's own section and site plan; 13 and 14 hold the collections
    // of further ones. OwnAndFurther reads them as these pairs.
    InitQuarvoClassByNumber(*this, SectionClassNumber, 8);
    InitQuarvoClassByNumber(*this, SitePlanClassNumber, 9);
    InitQuarvoClass(TQClass_GraphicQVConfig::Class(), 10);
    InitQuarvoClass(TQClass_GraphicExtConfig::Class(), 11);
    InitQuarvoClass(TQClass_GraphicAttributes::Class(), 12);
    InitQuarvoClass(TQClass_Sections::Class(), 13);
    InitQuarvoClass(TQClass_Siteplans::Class(), 14);
    InitQuarvoClass(TQClass_GraphicUnitSystems::Class(), 15);
    InitQuarvoClass(TQClass_ObjectTypeDefinitionsCache::Class(), 16);
}

// The order matters: ResetEditingState empties Q4_MultiSelected, which is therefore created first,
// and it sets SessionID to 0, so CreateSessionID has to come last.
void TQClass_Graphic::InitRuntime() {
    inherited::InitRuntime();
    ExceptionStack.Clear();
    Q4_MultiSelected = CreateRuntimeClass<TQClass_MultiSelectedObjects>();
    FLinkMapItems = CreateRuntimeClass<TQClass_LinkMapItems>();
    FADCObjectsCache = CreateRuntimeClass<TQClass_DocumentsOfObjects>();
    // The same page size that GetPageSizeX and GetPageSizeY answer when there are no page
    // parameters.
    UIScreenWorld = std::make_unique<TWO_System>(TWO_System::CreatePage(2100, 2970));
    FRenderContext = TQuarvoRenderContext::RC_Display;
    ResetEditingState();
    CreateSessionID();
}

// Puts the run-time fields back to those of a new, unnamed document without selection. It frees no
// elements and leaves SessionID at 0, so a caller that goes on using the document has to call
// CreateSessionID afterwards, as InitRuntime does.
void TQClass_Graphic::ResetEditingState() {
    CurrentElementName.clear();
    IsBadGraph = false;
    IsBadQVCGraph = false;
    IsChangedGraph = false;
    IsNewGraph = true;
    SessionID = 0;
    QVLayoutList = nullptr;
    GraphicStates = {};
    Q4_ActPrnPage = 1;
    FClassFileName.clear();
    Q4_SingleSelectedGroup = nullptr;
    Q4_PolyStarted = false;
    Q4_LastPolyPointOK = false;
    Q4_MouseLButtonOK = false;
    Q4_FirstMouseMove = true;
    Q4_ActCorner = 0;
    Q4_ActByX = Q4_ActByY = Q4_OldByX = Q4_OldByY = 0;
    AlignLeftShown = AlignTopShown = AlignRightShown = AlignBottomShown = false;
    UIEditOverlay = TGraphicEditOverlay();
    Q4_SelectedElement = nullptr;
    Q4_CountSelected = 0;
    // The container is emptied, not replaced, so pointers to it stay valid.
    if (Q4_MultiSelected) Q4_MultiSelected->Clear();
    PrintFrameResolution = 1000;
    // the layout bit is stored: only a document of this run that was never declared from stored data has none yet
    if (!LoadedQuarvo()) SetGraphicOption(OptionLayout, false);
}

// A new document starts as page 1 of 1 and not as a quick layout, so IsTiledQuickLayout is false
// until the option is set and more than one frame is counted.
void TQClass_Graphic::AfterInitProperties() {
    inherited::AfterInitProperties();
    if (TQClass_GraphicPage* page = GraphicPage()) {
        page->PageInformation.PageCount = 1;
        page->PageInformation.CurrentPage = 1;
    }
    SetGraphicOption(OptionQuickLayout, false);
}

void TQClass_Graphic::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(33);
}

// A description given by the user wins; without one the text depends on IsLayout, so the same
// document can change its title when it is put under a layout collection.
QString TQClass_Graphic::GetUserClassName() const {
    const QString description = Description();
    if (!description.isEmpty()) return description;
    return GetText(IsLayout() ? 3032 : 1169);
}

// Resets the caller's record to its defaults, whatever class is asked for, so no values from an
// earlier use remain in it.
void TQClass_Graphic::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

int TQClass_Graphic::GetHelpClassID(TQ_Quarvo* ReferenzType) const {
    if (ReferenzType && ReferenzType->IsClassType(LayoutListClassNumber)) return 3728;
    return 33;
}

// The order of the list is the order of the tree nodes. The page itself gets no node, its
// parameters stand in for it. Missing children are skipped, and a document that can't be edited
// adds no nodes here.
void TQClass_Graphic::TreeViewUI_CreateChildNodes() {
    if (!CanEdit()) return;
    const TQClass_GraphicPage* page = GraphicPage();
    for (TQ_Quarvo* child : {static_cast<TQ_Quarvo*>(page ? page->PageParams() : nullptr),
                             static_cast<TQ_Quarvo*>(GraphicLayers()), GetObjectAs<TQ_Quarvo>(10),
                             GetObjectAs<TQ_Quarvo>(13), GetObjectAs<TQ_Quarvo>(14),
                             static_cast<TQ_Quarvo*>(GraphicExtConfig()), static_cast<TQ_Quarvo*>(GraphicObjects()),
                             static_cast<TQ_Quarvo*>(GraphicUnitSystems())})
        if (child) TreeViewUI_AddChildClass(child);
}

TQ_Quarvo* TQClass_Graphic::TreeViewUI_DefaultClass() const {
    return GraphicLayers();
}

// The cases are tried by rank: read-only first, then the layout frame under a layout list, then
// the inherited choice. A frame class that isn't found by its name lets the search fall through to
// the next case instead of answering an empty class.
TQ_QuarvoClass TQClass_Graphic::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    if (!CanEdit())
        if (const TQ_QuarvoClass readOnly = FindFrameKeyClass(QStringLiteral("TQFrame_GraphicReadOnly"))) return readOnly;
    if (ReferenzType && ReferenzType->IsClassType(LayoutListClassNumber))
        if (const TQ_QuarvoClass layout = FindFrameKeyClass(QStringLiteral("TQFrame_GraphicLayout"))) return layout;
    return inherited::GetFrameClass(ReferenzType);
}

namespace {

// Visits the element and, for a group or frame, the elements inside it at any depth, until ATest answers true;
// answers whether it did.
bool AnyElement(TQClass_GraphicElementar* AElement, const std::function<bool(TQClass_GraphicElementar&)>& ATest) {
    // The element is tested before its children, and the first true ends the whole walk. A test
    // that answers false for every element turns this into a plain visit of the whole branch,
    // which is how BeforeLayoutListLost uses it.
    if (!AElement) return false;
    if (ATest(*AElement)) return true;
    for (TQClass_GraphicElementar* child :
         graphic_editing::TopLevel(TQClass_GraphicObjects::GroupObjectsOf(AElement)))
        if (AnyElement(child, ATest)) return true;
    return false;
}

} // namespace

// A top-level group with at least one element at any depth whose data depend on the language is
// refreshed as a whole. Everything else only has its drawing recalculated, which spares the data
// refresh.
void TQClass_Graphic::UI_LanguageChanged() {
    for (TQClass_GraphicElementar* element : graphic_editing::TopLevel(GraphicObjects())) {
        auto* group = dynamic_cast<TQClass_GraphicGroup*>(element);
        const auto needsRefresh = [](TQClass_GraphicElementar& AChild) {
            return AChild.LanguageChangedNeedsDATARefresh();
        };
        if (group && AnyElement(group, needsRefresh))
            group->DATA_Refresh(true);
        else
            element->CalcDrawCanvas();
    }
    SetGRLPagesC();
}

// The stream identifier follows IsLayout, so a document under a layout collection is written with
// the layout identifier even when its own layout bit is clear. The old class number that
// StreamIdentifierRecord fills in is replaced by the fixed one for both kinds.
TSTMIdf TQClass_Graphic::GetStmIdf(quint16& OldStreamClassID) const {
    TSTMIdf idf = StreamIdentifierRecord(IsLayout() ? TStreamIdentifier::stmid_CADSHB : TStreamIdentifier::stmid_CADGRF,
                                         OldStreamClassID);
    OldStreamClassID = GraphicOldStreamClassID;
    return idf;
}

// ---- children ----

TQClass_GraphicLayers* TQClass_Graphic::GraphicLayers() const {
    return GetObjectAs<TQClass_GraphicLayers>(4);
}

TQClass_GraphicPage* TQClass_Graphic::GraphicPage() const {
    return GetObjectAs<TQClass_GraphicPage>(5);
}

TQClass_GraphicObjects* TQClass_Graphic::GraphicObjects() const {
    return GetObjectAs<TQClass_GraphicObjects>(6);
}

TQClass_GraphicExtConfig* TQClass_Graphic::GraphicExtConfig() const {
    return GetObjectAs<TQClass_GraphicExtConfig>(11);
}

TQClass_GraphicUnitSystems* TQClass_Graphic::GraphicUnitSystems() const {
    return GetObjectAs<TQClass_GraphicUnitSystems>(15);
}

TQClass_GraphicQVConfig* TQClass_Graphic::QVConfig() const {
    return GetObjectAs<TQClass_GraphicQVConfig>(10);
}

// The switch is a named entry in the extended parameters, and its value is compared without regard
// to case. Without a configuration or parameter list the function counts as off.
bool TQClass_Graphic::AdHocSpecialFunctionWESKGeothermic() const {
    const TQClass_GraphicExtConfig* config = GraphicExtConfig();
    const TQClass_StringList* parameters = config ? config->GraphicExtParameters() : nullptr;
    return parameters &&
           SameText(parameters->GetValue(QStringLiteral("SpecialFunction")), QStringLiteral("WESKGEOTHERMIE"));
}

bool TQClass_Graphic::QView_HasQVClassHandler(TQ_Quarvo* Config) {
    return QView_GetQVClassHandler(Config) != nullptr;
}

TQClass_ObjectTypeDefinitionsCache* TQClass_Graphic::ObjectTypeDefinitionsCache() const {
    return GetObjectAs<TQClass_ObjectTypeDefinitionsCache>(16);
}

// ---- derived properties ----

bool TQClass_Graphic::IsLayout() const {
    // The stored bit 0 or a parent of class 201 is enough. Code that saves and restores the option
    // must therefore read the bit itself, as GetCopyOfGraphic does, and not this answer.
    return (GraphicOptions() & 1) != 0 || HasAsParent(LayoutCollectionClassNumber);
}

bool TQClass_Graphic::IsTiledQuickLayout() const {
    const TQClass_GraphicPage* page = GraphicPage();
    return IsQuickLayout() && page && page->PageInformation.Tiled_SingleFrameCount > 1;
}

// Bit is a position, not a mask, and must be below 32. With options 5, setting bit 1 gives 5 | 2 =
// 7, and clearing bit 0 gives 5 & ~1 = 4; the other bits keep their values.
void TQClass_Graphic::SetGraphicOption(quint8 Bit, bool Value) {
    const quint32 bit = quint32(1) << Bit;
    const quint32 options = GraphicOptions();
    SetPVWord32(2, Value ? options | bit : options & ~bit);
}

// Codes above 7 are answered with false before the set is asked, so a value cast from a larger
// number can't reach it.
bool TQClass_Graphic::HasGraphicState(TGraphicState State) const {
    return quint8(State) <= 7 && GraphicStates.Contains(State);
}

// ---- the class stream ----

bool TQClass_Graphic::EmbeddedLayoutsActive() const {
    // loaded content is taken out whatever the settings say now
    const TQClass_Layers* layers = GraphicLayers() ? GraphicLayers()->Layers() : nullptr;
    // One marked layer is enough. When there is none, SaveQuarvoClassToStream writes the document
    // directly, without the removal and return of content.
    for (int i = 0; layers && i < layers->Count(); ++i)
        if (const TQClass_Layer* layer = layers->LayerAt(i);
            layer && layer->HasOption(TQClass_Layer::OptionEmbeddedLayoutLayer))
            return true;
    return false;
}

// Moves the elements on embedded layout layers, then those layers, into ATaken, which holds the
// bare pointers until RestoreEmbeddedContent takes them back. Each item is noted as soon as it
// leaves its list, so after an exception the part already moved can still be restored.
void TQClass_Graphic::TakeOutEmbeddedContent(TTakenOut& ATaken) {
    TQClass_Layers* layers = GraphicLayers() ? GraphicLayers()->Layers() : nullptr;
    TQClass_GraphicObjects* elements = GraphicObjects();
    if (!layers || !elements) return;
    std::vector<int> embeddedLayers;
    for (int i = 0; i < layers->Count(); ++i)
        if (const TQClass_Layer* layer = layers->LayerAt(i);
            layer && layer->HasOption(TQClass_Layer::OptionEmbeddedLayoutLayer))
            embeddedLayers.push_back(layer->Number());
    // Elements are matched by the layer number in their basic data; one without basic data stays
    // in the document. The numbers were collected beforehand, so the test doesn't search the layer
    // list for each element.
    const auto onEmbeddedLayer = [&](const TQ_Object* AItem) {
        const auto* element = dynamic_cast<const TQClass_GraphicElementar*>(AItem);
        const TQClass_GraphicBasic* basic = element ? element->GetBasic() : nullptr;
        return basic && std::find(embeddedLayers.begin(), embeddedLayers.end(), basic->Layer()) != embeddedLayers.end();
    };
    // from the back, so that the noted positions stay those of the full lists
    for (int i = elements->Count() - 1; i >= 0; --i)
        if (onEmbeddedLayer(elements->At(i))) ATaken.Elements.emplace_back(i, elements->AtDelete(i));
    // the remaining groups keep what was merged into them from embedded layouts (frame children and frame queries)
    for (int i = 0; i < elements->Count(); ++i)
        if (auto* group = dynamic_cast<TQClass_GraphicGroup*>(elements->At(i))) {
            // The group is noted before its buffer is filled, so that RestoreEmbeddedContent also
            // reaches a group whose saving was interrupted by an exception.
            ATaken.Groups.push_back(group);
            group->EMDLAYOUTS_SaveToBuffer(embeddedLayers);
        }
    for (int i = layers->Count() - 1; i >= 0; --i)
        if (const TQClass_Layer* layer = layers->LayerAt(i);
            layer && layer->HasOption(TQClass_Layer::OptionEmbeddedLayoutLayer))
            ATaken.Layers.emplace_back(i, layers->AtDelete(i));
}

// The counterpart of TakeOutEmbeddedContent, in this order: layers, elements, then the groups'
// buffers. The lists in ATaken are emptied, so a second call has nothing left to insert.
void TQClass_Graphic::RestoreEmbeddedContent(TTakenOut& ATaken) {
    const auto putBack = [](TQ_Quarvo* AList, std::vector<std::pair<int, TQ_Object*>>& AItems) {
        // in ascending positions again: each goes back where it stood
        for (auto it = AItems.rbegin(); it != AItems.rend(); ++it) {
            // The noted pointer is cleared as ownership passes to item, so an exception during the
            // insertion can't leave two owners. Example: from A, X, B, Y the removal noted Y at 3,
            // then X at 1. The reverse walk inserts X at 1 and then Y at 3, which gives the old
            // order again.
            std::unique_ptr<TQ_Object> item(std::exchange(it->second, nullptr));
            // A position beyond the end of the list becomes an insertion at its end: 7 in a list
            // of 5 items becomes 5. Without a list the item is destroyed when it leaves the scope.
            if (AList) AList->AtInsert(std::min(it->first, AList->Count()), std::move(item));
        }
        AItems.clear();
    };
    putBack(GraphicLayers() ? GraphicLayers()->Layers() : nullptr, ATaken.Layers);
    putBack(GraphicObjects(), ATaken.Elements);
    for (TQClass_GraphicGroup* group : ATaken.Groups) group->EMDLAYOUTS_RestoreFromBuffer();
    ATaken.Groups.clear();
}

// What is written leaves out merged embedded layouts, while the document in memory has them again
// afterwards. They are put back after a failed write too, before the exception goes on to the
// caller. During the write the lists are incomplete, so nothing else may use the document at that
// moment.
void TQClass_Graphic::SaveQuarvoClassToStream(QIODevice& S) {
    if (!EmbeddedLayoutsActive()) {
        inherited::SaveQuarvoClassToStream(S);
        return;
    }
    TTakenOut taken;
    try {
        TakeOutEmbeddedContent(taken);
        inherited::SaveQuarvoClassToStream(S);
    } catch (...) {
        RestoreEmbeddedContent(taken);
        throw;
    }
    RestoreEmbeddedContent(taken);
}

// Replaces all children of this document by those of ASource and leaves ASource empty. Pointers
// into the old elements are cleared and the drag outline is erased before FreeAll, since
// afterwards they would refer to destroyed objects.
void TQClass_Graphic::TakeOverContent(TQClass_Graphic& ASource) {
    // the elements go: nothing of the editing state may point at them any more
    Q4_SelectedElement = nullptr;
    Q4_SingleSelectedGroup = nullptr;
    Q4_CountSelected = 0;
    if (Q4_MultiSelected) Q4_MultiSelected->Clear();
    Q4_MouseLButtonOK = false;
    Q4_PolyStarted = false;
    Q4_LastPolyPointOK = false;
    EraseDragOutline();
    FreeAll();
    // Items are taken from the front, one at a time, so they arrive in their old sequence, and the
    // source no longer owns them when it is destroyed.
    while (ASource.Count() > 0) {
        std::unique_ptr<TQ_Object> item(ASource.AtDelete(0));
        // The child must get its new parent, because it would otherwise still point to the
        // temporary document, which ends with the load. Lookups such as HasAsParent depend on this
        // link.
        if (auto* child = dynamic_cast<TQ_Quarvo*>(item.get())) child->ParentQuarvo = this;
        Insert(std::move(item));
    }
}

// Reads a document of either kind and replaces the content of this one. Until TakeOverContent
// runs, only the temporary document has changed, so a damaged stream leaves the present content as
// it was. Failures reach the caller with message 1631 added.
void TQClass_Graphic::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    bool asLayout = false;
    bool convertedOlder = false;
    quint16 version = 0;
    try {
        quint16 oldStreamClassID = 0;
        try {
            version = S.CheckStream(StreamIdentifierRecord(TStreamIdentifier::stmid_CADGRF, oldStreamClassID));
        } catch (const EQuarvoError& E) {
            // Only error 1633 leads to a second try with the layout identifier; other errors go
            // straight to the outer handler. Which of the two identifiers matched decides the
            // layout flag further down.
            if (E.QDError() != 1633) throw;
            version = S.CheckStream(StreamIdentifierRecord(TStreamIdentifier::stmid_CADSHB, oldStreamClassID));
            asLayout = true;
        }
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 1, 1631, {}, TQuarvoErrorCategorie::EC_IOError, -1);
    }
    // The main version is in the low byte and the sub-version in the high byte. For example,
    // 0x1000 gives main version 0 and sub-version 16, and 0x0F00 gives 0 and 15.
    const quint8 versionHi = quint8(version & 0xFF);
    const quint8 versionLo = quint8(version >> 8);
    // the element readers of older versions may consult either identifier
    for (TStreamIdentifier row : {TStreamIdentifier::stmid_CADGRF, TStreamIdentifier::stmid_CADSHB}) {
        // Both rows are overwritten with the version of the stream at hand. The guard that follows
        // resets them on every way out, so that a later read or write doesn't start from the
        // version of this file.
        StreamIdentifier(row).Idf.STM_LVHi = versionHi;
        StreamIdentifier(row).Idf.STM_LVLo = versionLo;
    }
    const auto resetVersions = qScopeGuard([] { ResetLayoutStreamVersions(); });
    try {
        // The temporary document carries the version before reading starts, so code that runs on
        // it during the load can ask for it.
        auto fresh = CreateRoot<TQClass_Graphic>();
        fresh->FLoadedVersionHi = versionHi;
        fresh->FLoadedVersionLo = versionLo;
        // The identifier check has moved the position; the readers below start from the beginning
        // of the stream again.
        S.SetPosition(0);
        // Three ways by version: 0.0 to 0.15 go through the converter, 0.16 is read directly but
        // with string mode 0, and all others are read directly with the mode as it stands.
        // ScopedValue puts the string mode back even when reading fails.
        if (versionHi == 0 && versionLo <= 15) {
            ConvertOlderDocument(S, *fresh);
            convertedOlder = true;
        } else if (versionHi == 0 && versionLo == 16) {
            ScopedValue mode(StreamStringMode, quint8(0));
            // The qualified call is needed: fresh is of this same class, so an unqualified call
            // would enter this method again without end.
            fresh->inherited::LoadQuarvoClassFromStream(S);
        } else {
            fresh->inherited::LoadQuarvoClassFromStream(S);
        }
        // The flag follows the identifier that was found, not the option bit in the stored data.
        fresh->SetIsLayout(asLayout);
        // everything was read: the document takes over the content
        TakeOverContent(*fresh);
        // The version fields aren't children, so TakeOverContent doesn't bring them along. The new
        // session number tells the loaded content from what the document held before.
        FLoadedVersionHi = versionHi;
        FLoadedVersionLo = versionLo;
        CreateSessionID();
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 1, 1631, {}, TQuarvoErrorCategorie::EC_IOError, -1);
    }
    // The size is that of the whole stream. Messages from before are dropped first, so that the
    // hint about converted charts, added next, isn't cleared again.
    TheSize = qint32(S.Size());
    ExceptionStack.Clear();
    // converted time-series charts of the older generation ask the user to check their axes
    if (convertedOlder && Q4_CountElementsByType(TQL_OType::QLOT_DrawQDChart) > 0) ExceptionStack.Add(GetText(3438));
    // From here GetShortFileName answers with the file name instead of the text for a new
    // document; a caller that knows the name sets it after this method, as LoadFromFileContent
    // does.
    IsNewGraph = false;
}

// ---- files ----

void TQClass_Graphic::SaveToFile(const QString& FileName) {
    // An empty description is filled from the file name up to its first dot: "Plan.v2.QLO" gives
    // "Plan". This has to happen before writing, because the description is part of what is
    // stored. If saving fails, the old description returns.
    const QString oldDescription = Description();
    if (oldDescription.isEmpty()) {
        const QString name = ExtractFileName(FileName);
        const int dot = int(name.indexOf(QLatin1Char('.')));
        SetDescription(dot < 0 ? name : name.left(dot));
    }
    qint64 size = 0;
    try {
        // The size is read inside the callback, where the device is at hand and its position is
        // the end of the data just written.
        SaveFileReplacing(FileName, [this, &size](QIODevice& File) {
            SaveQuarvoClassToStream(File);
            size = File.pos();
        });
    } catch (...) {
        SetDescription(oldDescription);
        throw;
    }
    // The size, the state flags and the file name change only after the file was replaced, so a
    // failed save leaves the document marked as changed and under its old name.
    TheSize = qint32(size);
    IsBadGraph = false;
    IsBadQVCGraph = false;
    IsNewGraph = false;
    FClassFileName = FileName;
}

// Reads the whole file into memory and passes it on to LoadFromFileContent. Errors get message
// 1632 with the file name in the inner handler; the outer one then ends the busy window and passes
// the exception on.
void TQClass_Graphic::LoadFromFileExt(const QString& AFileName, QObject* AMsgWinHandle) {
    // Decided once and kept, so that Stop is called exactly when Start was.
    const bool busyWindow = QAction && OnUserInterfaceThread();
    if (busyWindow) QAction->Start(quint16(1078), 0);
    try {
        try {
            // The path is first matched to the spelling on disk. The isFile test then turns away
            // folders as well as missing files, with the name as the caller gave it in the
            // message.
            const QString path = ResolveFileCase(AFileName);
            if (!QFileInfo(path).isFile()) throw EQuarvoError::CreateResFmt(3692, {AFileName});
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
            LoadFromFileContent(AFileName, file.readAll(), AMsgWinHandle);
        } catch (const std::exception& E) {
            ReRaiseWithMessageRes(E, 2, 1632, {AFileName}, TQuarvoErrorCategorie::EC_IOError, -1);
        }
    } catch (...) {
        if (busyWindow) QAction->Stop();
        throw;
    }
    if (busyWindow) QAction->Stop();
}

// The file name and window are taken over only after a successful load. CALC_Initialization comes
// last because it needs the new content, and by then the name and the window are in place too.
void TQClass_Graphic::LoadFromFileContent(const QString& AFileName, const QByteArray& ABytes, QObject* AMsgWinHandle) {
    TQuarvoStream stream(ABytes);
    stream.SetPosition(0);
    LoadQuarvoClassFromStream(stream);
    FClassFileName = AFileName;
    MsgWinHandle = AMsgWinHandle;
    CALC_Initialization();
}

// Copies the document by writing it to memory and loading it again. The copy therefore has no
// parent, no selection and none of the merged embedded layout content, which the save leaves out.
// The caller owns the result.
std::unique_ptr<TQClass_Graphic> TQClass_Graphic::GetCopyOfGraphic(bool AsLayout, bool LayoutListLost) {
    // The bit itself is read, not IsLayout: for a document that is a layout only through its
    // parent, writing back IsLayout would set a bit that was clear before.
    const bool wasLayout = (GraphicOptions() & 1) != 0;
    TQuarvoStream stream;
    try {
        // The bit is cleared only for the time of the write and returns to its old value on
        // success and on failure.
        SetGraphicOption(OptionLayout, false);
        SaveQuarvoClassToStream(stream);
    } catch (...) {
        SetGraphicOption(OptionLayout, wasLayout);
        throw;
    }
    SetGraphicOption(OptionLayout, wasLayout);
    stream.SetPosition(0);
    auto copy = CreateRoot<TQClass_Graphic>();
    copy->LoadQuarvoClassFromStream(stream);
    // Loading has set the flag from the stream identifier, so the wanted kind has to be set
    // afterwards.
    copy->SetIsLayout(AsLayout);
    copy->CreateSessionID();
    // The copy has no parent and can't find the layout list by itself, so the list above the
    // original is used to fill in its pictures.
    if (LayoutListLost)
        if (TQ_Quarvo* list = GetParentClass(LayoutListClassNumber)) copy->BeforeLayoutListLost(list);
    copy->Q4_ResetAllSelection();
    return copy;
}

// Makes the document independent of the layout list: each picture that only names an entry of the
// list gets that entry's data, type and sub-type. Elements inside groups are reached as well. An
// argument that isn't a layout list changes nothing.
void TQClass_Graphic::BeforeLayoutListLost(TQ_Quarvo* LayoutList) {
    const auto* list = dynamic_cast<const TQClass_LayoutList*>(LayoutList);
    if (!list) return;
    const auto takeListPicture = [list](TQClass_GraphicElementar& AElement) {
        // variable pictures are pictures too
        const TQL_OType kind = TQClass_MultiSelectedObjects::KindOf(&AElement);
        if (kind != TQL_OType::QLOT_DrawPicture && kind != TQL_OType::QLOT_DrawVarPicture) return false;
        // child 2 of a picture element is its picture
        const TQClass_Picture* picture = AElement.GetObjectAs<TQClass_Picture>(2);
        TQClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr;
        // Only pictures that refer to the list are touched; pictures with data of their own keep
        // them.
        if (!source || source->PictureType() != TGraphPictureType::gpt_Layoutlist) return false;
        const TQClass_LayoutListPicture* entry = list->GetLayoutListPictureByName(source->DataSourceName());
        const TQClass_Picture* listed = entry ? entry->Picture() : nullptr;
        const TQClass_PictureDataSource* listedSource = listed ? listed->PictureDataSource() : nullptr;
        const TQuarvoStream* listedData = listedSource ? listedSource->PictureData() : nullptr;
        // An entry that isn't found, or has no data, leaves the picture with its reference by
        // name.
        if (!listedData) return false;
        try {
            // The bytes come first and the type follows, so the picture stops being a list
            // reference only once it has its own data. If a step fails, the type becomes empty, so
            // that half-copied data aren't taken for a picture, and the error goes on.
            source->PictureDataNeeded()->SetBytes(listedData->Bytes());
            source->SetPictureType(listedSource->PictureType());
            source->SetPictureSubType(listedSource->PictureSubType());
            source->ClearPRDATA();
        } catch (...) {
            source->SetPictureType(TGraphPictureType::gpt_empty);
            throw;
        }
        // False keeps AnyElement walking; true would end the walk at the first replaced picture
        // and leave the others in that branch unchanged.
        return false;
    };
    for (TQClass_GraphicElementar* element : graphic_editing::TopLevel(GraphicObjects()))
        AnyElement(element, takeListPicture);
}

void TQClass_Graphic::CreateSessionID() {
    SessionID = NextGraphicSessionID();
}

// A new document answers with a text, since it has no file name of its own yet.
QString TQClass_Graphic::GetShortFileName() const {
    if (IsNewGraph) return GetText(1042);
    return ExtractFileName(FClassFileName);
}

// Builds a name that can be used for a print file: the description, else the short file name
// without extension. Listed characters each become an underscore, so "Site 1/2: A.B" becomes "Site
// 1_2_ A_B". The extension is cut off first, since its dot would otherwise become an underscore
// too.
QString TQClass_Graphic::GetPrintFileName() const {
    QString name = Description();
    if (name.isEmpty()) name = ChangeFileExt(GetShortFileName(), QString());
    static const QString replaced = QStringLiteral("?<>|\"'*.,/\\:;");
    for (QChar& c : name)
        if (replaced.contains(c)) c = QLatin1Char('_');
    return name;
}

// ---- IQuarvoObjectTypeDefinitionsCache ----

TQClass_ObjectTypeDefinitions* TQClass_Graphic::AddDifferentObjectTypeDefinitions(
    const TQClass_ObjectTypeDefinitions* ASourceDefinition, TObjectTypeDefinitionsCacheOptions ACacheOptions,
    QString& AResultGUID) {
    TQClass_ObjectTypeDefinitionsCache* cache = ObjectTypeDefinitionsCache();
    if (!cache) {
        // The result is cleared so that the caller doesn't go on with an identifier from an
        // earlier call.
        AResultGUID.clear();
        return nullptr;
    }
    return cache->AddDifferentObjectTypeDefinitions(ASourceDefinition, ACacheOptions, AResultGUID);
}

TQClass_ObjectTypeDefinitions* TQClass_Graphic::FindObjectTypeDefinitions(const QString& AGUID) const {
    const TQClass_ObjectTypeDefinitionsCache* cache = ObjectTypeDefinitionsCache();
    return cache ? cache->FindObjectTypeDefinitions(AGUID) : nullptr;
}

// ---- IQuarvoGraphic ----

bool TQClass_Graphic::GetPortalEnabled() {
    const TQClass_GraphicExtConfig* config = GraphicExtConfig();
    return config && config->EnablePortalFunctions();
}

void TQClass_Graphic::PostGraphicRefresh() {
    PostToWindow(MsgWinHandle, MsgRepaint, 1);
}

QString TQClass_Graphic::GetUnitSystemName() {
    const TQClass_GraphicUnitSystems* units = GraphicUnitSystems();
    return units ? units->DefaultUnitSystem() : QString();
}

// A layout list among the parents has precedence; QVLayoutList is the fallback and may be null, as
// it is after ResetEditingState.
TQ_Quarvo* TQClass_Graphic::GetPictureLayoutList() {
    if (TQ_Quarvo* list = GetParentClass(LayoutListClassNumber)) return list;
    return QVLayoutList;
}

namespace {

// Null stands for missing layer settings, a missing layer list and an unknown number alike. The
// queries built on it then answer with an empty name or false.
const TQClass_Layer* LayerOf(const TQClass_Graphic& AGraphic, int LayerNumber) {
    const TQClass_GraphicLayers* settings = AGraphic.GraphicLayers();
    return settings && settings->Layers() ? settings->Layers()->ByNumber(LayerNumber) : nullptr;
}

bool LayerHas(const TQClass_Graphic& AGraphic, int LayerNumber, qint32 AOption) {
    const TQClass_Layer* layer = LayerOf(AGraphic, LayerNumber);
    return layer && layer->HasOption(AOption);
}

} // namespace

QString TQClass_Graphic::LAYER_GetName(int LayerNumber) {
    const TQClass_Layer* layer = LayerOf(*this, LayerNumber);
    return layer ? layer->Name() : QString();
}

int TQClass_Graphic::LAYER_GetNumber(const QString& AName) {
    const TQClass_GraphicLayers* settings = GraphicLayers();
    return settings && settings->Layers() ? settings->Layers()->NumberByName(AName) : -1;
}

quint8 TQClass_Graphic::LAYER_ActLayer() {
    const TQClass_GraphicLayers* settings = GraphicLayers();
    return settings ? settings->ActLayer() : 0;
}

// The number is checked against 0 to 255 before it is used as an index. The answer comes from the
// prepared table and not from the layer, so after a change of visibility CreateVisTab has to run
// first, as in SECTION_SetVisibility.
bool TQClass_Graphic::LAYER_IsVisible(int LayerNumber) {
    const TQClass_GraphicLayers* settings = GraphicLayers();
    const TQClass_Layers* layers = settings ? settings->Layers() : nullptr;
    return layers && LayerNumber >= 0 && LayerNumber <= 255 && layers->LayerVisTab[size_t(LayerNumber)];
}

bool TQClass_Graphic::LAYER_IsSectionObjectLayer(int LayerNumber) {
    return LayerHas(*this, LayerNumber, TQClass_Layer::OptionSectionObjectLayer);
}

bool TQClass_Graphic::LAYER_IsSitePlanLayer(int LayerNumber) {
    return LayerHas(*this, LayerNumber, TQClass_Layer::OptionSitePlanLayer);
}

bool TQClass_Graphic::LAYER_IsEmbeddedLayoutLayer(int LayerNumber) {
    return LayerHas(*this, LayerNumber, TQClass_Layer::OptionEmbeddedLayoutLayer);
}

// Layers filled by a section, a site plan or an embedded layout aren't edited by hand. A number
// without a layer has none of these options and is therefore answered with true.
bool TQClass_Graphic::LAYER_IsEditable(int LayerNumber) {
    return !LAYER_IsSectionObjectLayer(LayerNumber) && !LAYER_IsSitePlanLayer(LayerNumber) &&
           !LAYER_IsEmbeddedLayoutLayer(LayerNumber);
}

// The active layer counts even when it is hidden. Other layers count only when all layers are in
// use and the layer is visible: with active layer 2, layer 5 is a work layer only under both
// conditions.
bool TQClass_Graphic::LAYER_IsWorkLayer(int LayerNumber) {
    if (!LAYER_IsEditable(LayerNumber)) return false;
    return LayerNumber == LAYER_ActLayer() || (LAYER_AllEnabled() && LAYER_IsVisible(LayerNumber));
}

bool TQClass_Graphic::LAYER_AllEnabled() {
    const TQClass_GraphicLayers* settings = GraphicLayers();
    return settings && settings->UseAllLayers();
}

void TQClass_Graphic::LAYER_Delete(int LayerNumber) {
    TQClass_GraphicLayers* settings = GraphicLayers();
    TQClass_Layers* layers = settings ? settings->Layers() : nullptr;
    // An unknown number changes nothing.
    if (TQClass_Layer* layer = layers ? layers->ByNumber(LayerNumber) : nullptr) layers->FreeI(layer);
}

// Renames a layer or creates one, and answers its number, or 0 without a layer list. Number 0 asks
// for a new layer; a number that isn't found creates one too, so callers must go on with the
// number returned. Value has no effect when an existing layer is renamed.
int TQClass_Graphic::LAYER_SetName(int LayerNumber, const QString& Name, int Value) {
    TQClass_GraphicLayers* settings = GraphicLayers();
    TQClass_Layers* layers = settings ? settings->Layers() : nullptr;
    if (!layers) return 0;
    if (TQClass_Layer* layer = LayerNumber != 0 ? layers->ByNumber(LayerNumber) : nullptr) {
        layer->SetName(Name);
        return layer->Number();
    }
    TQClass_Layer* layer = layers->AddNewLayer(Name);
    // Value is the number of the option bit the new layer gets; -1, or a number outside the 32 bits of the
    // options, gives none
    if (Value >= 0 && Value <= 31) {
        // Value is a bit position: 3 sets the option 1 << 3 = 8. The table is built anew after the
        // option is set, so that it takes the option into account.
        layer->SetOption(qint32(quint32(1) << Value), true);
        layers->CreateVisTab();
    }
    return layer->Number();
}

// Unlike GraphicPage, this also brings the page information up to date with the quick layout state
// and the link map before it answers. Code that reads those fields needs this call, not the plain
// accessor.
TQClass_GraphicPage* TQClass_Graphic::GetGraphicPage() {
    TQClass_GraphicPage* page = GraphicPage();
    if (page) {
        page->PageInformation.IsTiledQuickLayout = IsTiledQuickLayout();
        if (FLinkMapItems) {
            page->PageInformation.LinkMapItemsPageNumber = FLinkMapItems->PageNumber;
            page->PageInformation.PortalServiceQuery = FLinkMapItems->ServiceQuery;
        }
    }
    return page;
}

int TQClass_Graphic::GetPageSizeX() {
    const TQClass_GraphicPage* page = GraphicPage();
    return page && page->PageParams() ? page->PageParams()->PageSizeX() : 2100;
}

int TQClass_Graphic::GetPageSizeY() {
    const TQClass_GraphicPage* page = GraphicPage();
    return page && page->PageParams() ? page->PageParams()->PageSizeY() : 2970;
}

bool TQClass_Graphic::LAYER_IsOutput(int LayerNumber, TQL_DestType OutDest) {
    const TQClass_GraphicLayers* settings = GraphicLayers();
    const TQClass_Layers* layers = settings ? settings->Layers() : nullptr;
    if (!layers) return false;
    const TQClass_GraphicPage* page = GraphicPage();
    // a page that has not been paginated yet counts as the one page there is
    const int current = std::max(1, page ? page->PageInformation.CurrentPage : 1);
    // The count is raised to at least the current page, so the pair passed on is consistent: page
    // 0 of 0 becomes 1 of 1, and page 3 of 1 becomes 3 of 3.
    const int count = std::max(current, page ? page->PageInformation.PageCount : 1);
    return layers->IsOutput(LayerNumber, OutDest, IsQuickLayout(), current, count);
}

// The document's own section is asked first, then the further ones, and the first match ends the
// search. Clearing the name at the start removes what the caller's string held before.
void TQClass_Graphic::GetSectionSceneName(int Layer, int SceneID, QString& Name) {
    Name.clear();
    if (IQuarvoSection* master = SECTION_Master(); master && master->FindSectionSceneName(Layer, SceneID, Name))
        return;
    for (IQuarvoSection* section : SECTION_SubSections())
        if (section->FindSectionSceneName(Layer, SceneID, Name)) return;
}

// The rectangle grows to enclose each added one, so that a single update covers several changed
// elements.
void TQClass_Graphic::AddRectToUpdNew(const TRect& ARect) {
    Q4_UpdRectNew = UnionRect(Q4_UpdRectNew, ARect);
}

void TQClass_Graphic::AddRectToUpdOld(const TRect& ARect) {
    Q4_UpdRectOld = UnionRect(Q4_UpdRectOld, ARect);
}

void TQClass_Graphic::SetSortIDsByOrder() {
    if (TQClass_GraphicObjects* elements = GraphicObjects()) elements->SetSortIDsByOrder();
}

namespace {

// The smallest standard paper that holds the size (format indices up to 6); when the page size changes and the
// page may change, the page is laid out again and the window zooms to it. Otherwise the old size is kept.
bool FitPageToSize(TQClass_Graphic& AGraphic, TQClass_PageParams& AParams, int AWidth, int AHeight) {
    // The paper is looked up before anything is changed, so a size beyond the accepted formats
    // leaves the parameters untouched.
    qint32 index = 0;
    bool turned = false;
    FindDINPaperFormat(AWidth, AHeight, index, turned);
    if (index > 6) return false;
    // The old size is kept for two uses: to see whether the standard format really changed the
    // page, and to go back to it when the document doesn't allow a new page.
    const qint32 oldX = AParams.PageSizeX();
    const qint32 oldY = AParams.PageSizeY();
    AParams.SetPageSize(AWidth, AHeight);
    AParams.SetDefaultPageSizes(index, turned);
    if (AParams.PageSizeX() == oldX && AParams.PageSizeY() == oldY) return false;
    if (!AGraphic.CanSetNewPage()) {
        AParams.SetPageSize(oldX, oldY);
        return false;
    }
    // The page is laid out before the window is told to zoom, so that the window finds the new
    // size.
    AGraphic.SetNewPage();
    PostToWindow(AGraphic.MsgWinHandle, MsgZoomToPage, 0);
    return true;
}

} // namespace

// Without an own section, page parameters or a needed size nothing happens. Otherwise the
// projection is prepared even when the page keeps its size, because the section may need it all
// the same; the answer tells only whether the page changed.
bool TQClass_Graphic::SECTION_FitPageSize() {
    IQuarvoSection* master = SECTION_Master();
    TQClass_GraphicPage* page = GraphicPage();
    TQClass_PageParams* params = page ? page->PageParams() : nullptr;
    int width = 0;
    int height = 0;
    if (!master || !params || !master->SECTION_GetPageSizeNeeded(width, height)) return false;
    const bool changed = FitPageToSize(*this, *params, width, height);
    if (TQ_Quarvo* projection = page->ProjectionParams()) master->SECTION_PreparePageProjection(*projection);
    return changed;
}

// Only the further sections are asked; objects in the document's own section don't make this true.
bool TQClass_Graphic::SECTION_HasObjects() {
    for (IQuarvoSection* section : SECTION_SubSections())
        if (section->SchnittBrgC() > 0) return true;
    return false;
}

TQClass_Section* TQClass_Graphic::SECTION_ByLayer(int ALayerID) {
    if (IQuarvoSection* master = SECTION_Master(); master && master->IsLayerOfSection(ALayerID))
        return master->AsSection();
    for (IQuarvoSection* section : SECTION_SubSections())
        if (section->IsLayerOfSection(ALayerID)) return section->AsSection();
    return nullptr;
}

namespace {

// The document's own item (child AMaster) and then the items of its collection (child AList).
std::vector<TQ_Quarvo*> OwnAndFurther(const TQClass_Graphic& AGraphic, int AMaster, int AList) {
    // Empty slots are left out, so the callers need no null check. The own item comes first, which
    // makes it win in searches that stop at the first match. The pairs in use are 8 with 13 for
    // sections and 9 with 14 for site plans.
    std::vector<TQ_Quarvo*> items;
    if (auto* master = dynamic_cast<TQ_Quarvo*>(AGraphic.GetObject(AMaster))) items.push_back(master);
    if (const auto* list = AGraphic.GetObjectAs<TQ_Quarvo>(AList))
        for (int i = 0; i < list->Count(); ++i)
            if (auto* item = dynamic_cast<TQ_Quarvo*>(list->At(i))) items.push_back(item);
    return items;
}

} // namespace

void TQClass_Graphic::ChangeInternalDocumentLinks(TQ_Quarvo* ChangeInfo) {
    // the object frames, then the sections (own first) and the site plans (own first)
    if (TQClass_GraphicObjects* elements = GraphicObjects())
        for (int i = 0; i < elements->Count(); ++i)
            if (TQClass_GraphicElementar* element = elements->ElementAt(i);
                element &&
                (dynamic_cast<TQClass_SObjectFrame*>(element) || dynamic_cast<TQClass_MObjectFrame*>(element)))
                element->ChangeInternalDocumentLinks(ChangeInfo);
    for (TQ_Quarvo* section : OwnAndFurther(*this, 8, 13)) section->ChangeInternalDocumentLinks(ChangeInfo);
    for (TQ_Quarvo* plan : OwnAndFurther(*this, 9, 14)) plan->ChangeInternalDocumentLinks(ChangeInfo);
}

// Answers the item as a general object, for use as a link target; SECTION_ByLayer gives the
// section itself.
TQ_Quarvo* TQClass_Graphic::SECTION_LinkTargetByLayer(int LayerID) {
    for (TQ_Quarvo* item : OwnAndFurther(*this, 8, 13))
        if (auto* section = dynamic_cast<IQuarvoSection*>(item); section && section->IsLayerOfSection(LayerID))
            return item;
    return nullptr;
}

// Names are compared without regard to case; among equal names the document's own plan is found
// first.
TQ_Quarvo* TQClass_Graphic::SITEPLAN_LinkTargetByName(const QString& Name) {
    for (TQ_Quarvo* item : OwnAndFurther(*this, 9, 14))
        if (auto* plan = dynamic_cast<IQuarvoSitePlan*>(item);
            plan && plan->SitePlanName().compare(Name, Qt::CaseInsensitive) == 0)
            return item;
    return nullptr;
}

bool TQClass_Graphic::SITEPLAN_FitPageSize() {
    auto* master = dynamic_cast<IQuarvoSitePlan*>(GetObject(9));
    TQClass_GraphicPage* page = GraphicPage();
    TQClass_PageParams* params = page ? page->PageParams() : nullptr;
    int width = 0;
    int height = 0;
    if (!master || !params) return false;
    // The page is fitted only when the plan names a needed size. In contrast to
    // SECTION_FitPageSize, the projection is prepared even when it names none.
    const bool changed =
        master->SITEPLAN_GetPageSizeNeeded(width, height) && FitPageToSize(*this, *params, width, height);
    if (TQ_Quarvo* projection = page->ProjectionParams()) master->SITEPLAN_PreparePageProjection(*projection);
    return changed;
}

bool TQClass_Graphic::SITEPLAN_HasObjects() {
    // the further site plans (child 14); the document's own plan does not count
    if (const auto* list = GetObjectAs<TQ_Quarvo>(14))
        for (int i = 0; i < list->Count(); ++i)
            if (auto* plan = dynamic_cast<IQuarvoSitePlan*>(list->At(i)); plan && plan->SitePlanObjectCount() > 0)
                return true;
    return false;
}

// Switches all layers of a section at once. Layers already in the wanted state are passed over,
// and when none changes, the document isn't marked as changed and no repaint is asked for.
void TQClass_Graphic::SECTION_SetVisibility(IQuarvoSection& ASection, bool AVisible) {
    auto numbers = CreateRoot<TQClass_IDList>();
    ASection.GetLayerNumbers(*numbers);
    TQClass_Layers* layers = GraphicLayers() ? GraphicLayers()->Layers() : nullptr;
    if (!layers) return;
    bool changed = false;
    for (int i = 0; i < numbers->Count(); ++i)
        if (TQClass_Layer* layer = layers->ByNumber(int(numbers->GetID(i))); layer && layer->Visible() != AVisible) {
            layer->SetVisible(AVisible);
            changed = true;
        }
    if (!changed) return;
    // The table has to be rebuilt before the repaint is posted, since LAYER_IsVisible reads it.
    // IsBadGraph marks the change until a successful save clears it.
    layers->CreateVisTab();
    IsBadGraph = true;
    PostToWindow(MsgWinHandle, MsgRepaint, 1);
}

namespace {

// The layers lose the option that marks them as a section's or site plan's own; the element tree follows.
void ReleaseLayers(TQClass_Graphic& AGraphic, const TQClass_IDList& ANumbers, qint32 AOption) {
    // Once the option is gone, LAYER_IsEditable no longer rules the layer out on its account, and
    // the elements drawn by the section or plan can be edited like others. The elements and the
    // layers themselves stay.
    TQClass_Layers* layers = AGraphic.GraphicLayers() ? AGraphic.GraphicLayers()->Layers() : nullptr;
    if (layers)
        for (int i = 0; i < ANumbers.Count(); ++i)
            if (TQClass_Layer* layer = layers->ByNumber(int(ANumbers.GetID(i)))) layer->SetOption(AOption, false);
    if (TQClass_GraphicObjects* elements = AGraphic.GraphicObjects()) elements->TreeViewUI_RefreshChildNodes(false);
}

} // namespace

// The section reports its layer numbers as it is broken off; they are collected first because the
// layers are released by these numbers afterwards.
void TQClass_Graphic::SECTION_BreakOff(IQuarvoSection& ASection) {
    auto numbers = CreateRoot<TQClass_IDList>();
    ASection.BreakOffSection(*numbers);
    ReleaseLayers(*this, *numbers, TQClass_Layer::OptionSectionObjectLayer);
}

void TQClass_Graphic::SITEPLAN_BreakOff(IQuarvoSitePlan& ASitePlan) {
    auto numbers = CreateRoot<TQClass_IDList>();
    ASitePlan.BreakOffSitePlan(*numbers);
    ReleaseLayers(*this, *numbers, TQClass_Layer::OptionSitePlanLayer);
}

namespace {

// The owner's layers, in its order, each layer's top-level elements to the front or the back of the list.
void ArangeLayers(TQClass_Graphic& AGraphic, const TQClass_IDList& ANumbers, TArangeDirection ADirection) {
    // The layers are moved one after another, so their order matters: for layers 3 and 5 moved to
    // the front, 5 goes last and ends up before 3.
    TRect unused;
    for (int i = 0; i < ANumbers.Count(); ++i) {
        const int layer = int(ANumbers.GetID(i));
        if (ADirection == TArangeDirection::ardir_Forward)
            TQClass_Graphic::OBJECTS_ArangeElementsForward(AGraphic.GraphicObjects(), layer, unused);
        else
            TQClass_Graphic::OBJECTS_ArangeElementsBackward(AGraphic.GraphicObjects(), layer, unused);
    }
    AGraphic.IsBadGraph = true;
}

} // namespace

void TQClass_Graphic::SECTION_Arange(IQuarvoSection& ASection, TArangeDirection ADirection) {
    auto numbers = CreateRoot<TQClass_IDList>();
    ASection.GetLayerNumbers(*numbers);
    ArangeLayers(*this, *numbers, ADirection);
}

void TQClass_Graphic::SITEPLAN_Arange(IQuarvoSitePlan& ASitePlan, TArangeDirection ADirection) {
    auto numbers = CreateRoot<TQClass_IDList>();
    ASitePlan.GetLayerNumbers(*numbers);
    ArangeLayers(*this, *numbers, ADirection);
}

std::vector<IQuarvoSitePlan*> TQClass_Graphic::SITEPLAN_All() const {
    // the document's own plan (child 9) first, then the further plans (child 14) in their order
    std::vector<IQuarvoSitePlan*> plans;
    // The pointers refer to plans that belong to the document, so the vector must not be kept
    // beyond a change of the plans. A missing plan leaves no gap in the result.
    if (auto* master = dynamic_cast<IQuarvoSitePlan*>(GetObject(9))) plans.push_back(master);
    if (const auto* list = GetObjectAs<TQ_Quarvo>(14))
        for (int i = 0; i < list->Count(); ++i)
            if (auto* plan = dynamic_cast<IQuarvoSitePlan*>(list->At(i))) plans.push_back(plan);
    return plans;
}

// Plans without a name are left out; names that occur twice are both added here.
void TQClass_Graphic::SITEPLAN_AddNames(TStringList& AList) {
    for (IQuarvoSitePlan* plan : SITEPLAN_All())
        if (const QString name = plan->SitePlanName(); !name.isEmpty()) AList.Add(name);
}

// When several plans have the same name apart from case, the document's own plan is answered
// before the further ones.
TQClass_SitePlan* TQClass_Graphic::SITEPLAN_ByName(const QString& AName) {
    for (IQuarvoSitePlan* plan : SITEPLAN_All())
        if (plan->SitePlanName().compare(AName, Qt::CaseInsensitive) == 0) return plan->AsSitePlan();
    return nullptr;
}

void TQClass_Graphic::SITEPLAN_ObjectsFromLayoutOverview(TQClass_QQResult* AResult) {
    for (IQuarvoSitePlan* plan : SITEPLAN_All()) plan->ObjectsFromLayoutOverview(AResult);
}

void TQClass_Graphic::SITEPLAN_ScaleChanged(TQClass_SitePlan*) {
    // only the document's own plan serves the quick view: its scale and frame start go into the scale
    // configurations, then the window shows them; without such a configuration the window has nothing to show
    auto* plan = dynamic_cast<IQuarvoSitePlan*>(GetObject(9));
    if (!plan) return;
    TQClass_QVConfigs* configs = QView_Configs();
    // The call stands before "|| prepared" so that it runs for every matching configuration. The
    // other way round, the first success would skip the remaining ones.
    bool prepared = false;
    for (int i = 0; configs && i < configs->Count(); ++i)
        if (auto* config = dynamic_cast<TQ_Quarvo*>(configs->At(i));
            config && config->IsClassType(QVCSiteplanScaleClassNumber) && plan->QView_IAmQVClassHandler(config))
            prepared = plan->QView_PrepareConfigClass(config) || prepared;
    if (prepared) PostToWindow(MsgWinHandle, 26, 10);
}

TQClass_GraphicAttributes* TQClass_Graphic::GetGraphicAttributes() {
    return GetObjectAs<TQClass_GraphicAttributes>(12);
}

void TQClass_Graphic::PORTAL_AddLayoutQVCNames(TQ_Quarvo* DestinationLayout, TStringList& List) {
    // the destination of a link: its layout beside this document, when it is there
    const auto* link = dynamic_cast<const TQClass_QLLink*>(DestinationLayout);
    QString name;
    // A document without a file name has no folder to search in. For the document "plans/a.QLO"
    // and the destination "b", the file "plans/b.QLO" must exist; otherwise the list stays as it
    // is.
    if (!link || !link->GetDestinationLayout(name) || name.isEmpty() || GetClassFileName().isEmpty()) return;
    if (!QFileInfo::exists(ExtractFilePath(GetClassFileName()) + name + QStringLiteral(".QLO"))) return;
    QView_ListLayoutClasses(name, List);
}

} // namespace quarvo

namespace quarvo {

// Built on first use, so code that runs during the start of the program already gets a finished
// object. All callers share the same one.
TQuarvoElementBuilders& QuarvoElementBuilders() {
    static TQuarvoElementBuilders Builders;
    return Builders;
}

} // namespace quarvo
