// Embedded layouts: the layout files a layout embeds are loaded onto layers of their own at every refresh, their
// object frames merged into the document's first one (with copies of their frame queries when the entry asks), and
// never stored with the document. A layout that embeds itself, directly or through other embedded layouts, is
// refused with a message instead of being loaded again.
#include "document/TQClass_Graphic.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "document/TQClass_EmbeddedLayouts.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicEditing.h"
#include "document/TQ_GraphicElementar.h"
#include "platform/Format.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace quarvo {

namespace {

using namespace graphic_editing;

// Loads each active entry of the embedded layout list into a temporary document, which goes
// through the same steps for its own entries, and moves the resulting elements onto one new layer
// here. The layer number kept in the entry ties the parts together: the moved elements and the
// copied frame queries carry it, and removal finds them by it. A refresh therefore removes first
// and loads afterwards. The outermost document holds the path of files being loaded, shared by the
// nested loads, and it alone builds the summary messages.
constexpr quint16 GraphicClassNumber = 135;

bool IsFrame(const TQClass_GraphicElementar* AElement) {
    const TQL_OType kind = TQClass_MultiSelectedObjects::KindOf(AElement);
    return kind == TQL_OType::QLOT_SObjectFrame || kind == TQL_OType::QLOT_MObjectFrame;
}

// Takes the item out of its list and hands it over to the destination at the position (-1: appended).
void MoveInto(TQ_Quarvo& ASource, int AIndex, TQ_Quarvo& ADestination, int APosition) {
    // The unique_ptr owns the item between the two lists. The parent is switched before the
    // insertion, because the source list can belong to a temporary document that is destroyed soon
    // after. A position at or past the end appends too: with 3 items, position 3 goes through
    // Insert.
    std::unique_ptr<TQ_Object> item(ASource.AtDelete(AIndex));
    if (auto* child = dynamic_cast<TQ_Quarvo*>(item.get())) child->ParentQuarvo = &ADestination;
    if (APosition < 0 || APosition >= ADestination.Count())
        ADestination.Insert(std::move(item));
    else
        ADestination.AtInsert(APosition, std::move(item));
}

TQClass_QQSingleQueries* FrameQueriesOf(TQClass_GraphicElementar* AFrame) {
    auto* group = dynamic_cast<TQClass_GraphicGroup*>(AFrame);
    return group ? group->GetDATA_FrameQueries() : nullptr;
}

// Copies of the frame queries of the embedded frame join the target's, marked with the embedded layout's layer.
void AddFrameQueryCopies(TQClass_GraphicElementar& AFrame, TQClass_GraphicElementar& ATarget, int ALayer) {
    TQClass_QQSingleQueries* source = FrameQueriesOf(&AFrame);
    TQClass_QQSingleQueries* target = FrameQueriesOf(&ATarget);
    // Nothing is copied when either side has no query list. The layer number on the copy is what
    // removal passes on to find it again; without the mark the copy could not be told from the
    // target's own queries.
    for (int i = 0; source && target && i < source->Count(); ++i)
        if (auto* copy = dynamic_cast<TQClass_QQSingleQuery*>(target->AddClassCopyToCollection(source->SingleQuery(i))))
            copy->EmbeddedLayoutLayer = ALayer;
}

} // namespace

TQClass_EmbeddedLayouts* TQClass_Graphic::EMDLAYOUTS_List() const {
    const TQClass_GraphicExtConfig* config = GraphicExtConfig();
    // Object 7 of the extended configuration holds the list. The result is null when the
    // configuration or that object is absent, so callers test it before they walk.
    const auto* layouts = config ? config->GetObjectAs<TQClass_EmbeddedLayoutsConfig>(7) : nullptr;
    return layouts ? layouts->EmbeddedLayouts() : nullptr;
}

bool TQClass_Graphic::EMDLAYOUTS_Active() const {
    const TQClass_GraphicExtConfig* config = GraphicExtConfig();
    const TQClass_EmbeddedLayouts* list = EMDLAYOUTS_List();
    // Three conditions must hold together: the switch in the configuration is on, a list exists,
    // and the list has an active layout.
    return config && config->EnableEmbeddedLayouts() && list && list->HasActiveLayouts();
}

TQClass_Graphic* TQClass_Graphic::EMDLAYOUTS_Root() {
    // Temporary documents are created with the root as their parent, at whatever depth the load
    // runs, so one step up is enough. A document without an enclosing graphic is its own root.
    auto* parent = dynamic_cast<TQClass_Graphic*>(GetParentClass(GraphicClassNumber));
    return parent ? parent : this;
}

void TQClass_Graphic::EMDLAYOUTS_AddMessage(const QString& AMessage) {
    // Without a current entry there is nowhere to put the message, and it is dropped. The file
    // name in the text is that of the document holding the entry, not of the layout that was
    // refused.
    if (!ParentEmbeddedLayout) return;
    ParentEmbeddedLayout->AddMessage(GetText(2015) + QStringLiteral(": ") + AnsiQuotedStr(FClassFileName, '"') +
                                     QStringLiteral(":\n") + AMessage);
}

void TQClass_Graphic::EMDLAYOUTS_LoadLayouts() {
    TQClass_EmbeddedLayouts* list = EMDLAYOUTS_List();
    if (!EMDLAYOUTS_Active() || !list) return;
    for (int i = 0; i < list->Count(); ++i) {
        // Cleared for each entry so that EMDLAYOUTS_LoadLayout sets it to the entry at hand;
        // otherwise the messages of the second entry would go to the first.
        ParentEmbeddedLayout = nullptr;
        if (TQClass_EmbeddedLayout* entry = list->Layout(i); entry && entry->IsActive()) EMDLAYOUTS_LoadLayout(*entry);
    }
}

void TQClass_Graphic::EMDLAYOUTS_LoadLayout(TQClass_EmbeddedLayout& Entry) {
    Entry.CurrentMessage.clear();
    if (Entry.LayoutFileName().isEmpty()) return;
    // The absolute name is stored in the entry first and then read back, so the path test, the
    // load and the messages work with the same name.
    Entry.SetAbsoluteFileName(Entry.GetAbsoluteLayoutFileName());
    const QString file = Entry.AbsoluteFileName();
    TQClass_Graphic* root = EMDLAYOUTS_Root();
    // In a walk over the list the entry is still unset here. Messages of this load then go to the
    // entry itself.
    if (!ParentEmbeddedLayout) ParentEmbeddedLayout = &Entry;
    const TQClass_EmbeddedLayouts* rootList = root->EMDLAYOUTS_List();
    // a file already on the path of the running load would load without end, whether or not it is the root's own
    const auto onPath =
        std::any_of(root->FEmbeddedLoadPath.begin(), root->FEmbeddedLoadPath.end(),
                    [&](const QString& AName) { return AName.compare(file, Qt::CaseInsensitive) == 0; });
    if ((rootList && rootList->HasLayoutName(QFileInfo(file).absoluteFilePath())) || onPath) {
        EMDLAYOUTS_AddMessage(Format(GetText(2003), {AnsiQuotedStr(file, '"')}));
    } else {
        // The path holds only the files whose load is still running. If B embeds C and C embeds B,
        // the path is B, C when B comes up again, and B is refused.
        root->FEmbeddedLoadPath.push_back(file);
        // Popping in a guard keeps the path right when the load throws as well. Since a finished
        // file leaves the path, two entries may embed the same file one after the other.
        const auto popPath = qScopeGuard([root] { root->FEmbeddedLoadPath.pop_back(); });
        std::unique_ptr<TQClass_Graphic> temp = CreateRuntime<TQClass_Graphic>(root);
        // Gives the temporary document a receiver for messages that arise before it walks its own
        // list.
        temp->ParentEmbeddedLayout = &Entry;
        try {
            // the first calculation of the embedded layout loads its own embedded layouts
            temp->LoadFromFileExt(file, nullptr);
            EMDLAYOUTS_MergeLayout(Entry, *temp);
        } catch (const std::exception& E) {
            // A failed load or merge becomes a message of the entry, so the remaining entries are
            // still loaded.
            EMDLAYOUTS_AddMessage(ErrorLinesText(E, false));
        }
    }
    if (this == root) Entry.BuildSummaryMessage();
}

void TQClass_Graphic::EMDLAYOUTS_MergeLayout(TQClass_EmbeddedLayout& Entry, TQClass_Graphic& ATemp) {
    // the entries of the embedded layout, with their own child lists, for the dependency tests and the messages
    if (TQClass_EmbeddedLayouts* childList = ATemp.EMDLAYOUTS_List())
        for (int i = 0; i < childList->Count(); ++i)
            if (TQClass_EmbeddedLayout* child = childList->Layout(i)) {
                // The temporary document is destroyed after the merge, so its entries are copied
                // and the copies handed to this entry. The grandchildren are moved over rather
                // than copied, which keeps the whole tree below the entry.
                std::unique_ptr<TQ_Quarvo> copy = child->CreateRootClassCopy();
                auto* entryCopy = dynamic_cast<TQClass_EmbeddedLayout*>(copy.get());
                if (!entryCopy) continue;
                entryCopy->AssignRuntime(child);
                entryCopy->EmbeddedChildLayouts()->MoveCollectionItems(child->EmbeddedChildLayouts());
                Entry.EmbeddedChildLayouts()->Insert(std::move(copy));
            }
    ATemp.DATA_ClearObjects();
    TQClass_Layers* layers = GraphicLayers() ? GraphicLayers()->Layers() : nullptr;
    TQClass_GraphicObjects* elements = GraphicObjects();
    TQClass_GraphicObjects* embedded = ATemp.GraphicObjects();
    // The child entries are already taken over at this point, so they remain even when there is
    // nothing to merge into.
    if (!layers || !elements || !embedded) return;
    TQClass_Layer* layer = layers->AddNewLayer(Entry.GetUserClassName());
    if (!layer || layer->Number() == 0)
        throw EQuarvoError::CreateStr(QStringLiteral("The document has no free layer for the embedded layout."));
    layer->SetEmbeddedLayoutLayer(true);
    if (const TQClass_EmbeddedLayoutLayer* settings = Entry.LayoutLayer()) {
        // The entry stores what is allowed while the layer stores what is barred, hence the
        // negation for screen and printer. LAYOUTSNIPPETS_LayerOptionChanged does the reverse.
        layer->SetVisible(settings->LayerVisible());
        layer->SetNoScreen(!settings->LayerScreen());
        layer->SetNoPrinter(!settings->LayerPrinter());
        layer->SetOption(TQClass_Layer::OptionQuickSetting, settings->LayerQuickSetting());
    }
    layers->CreateVisTab();
    // Done while the elements are still together in the embedded document. Elements it took over
    // from its own embedded layouts change layer too, so one number covers them.
    for (TQClass_GraphicElementar* element : TopLevel(embedded)) element->ChangeLayer(layer->Number(), false);
    Entry.CurrentLayerID = layer->Number();
    // The page is changed before the loop below empties the embedded document; afterwards it would
    // have no elements left to go with the new page.
    if (Entry.FitToDestination()) ATemp.SetNewPage(GetPageSizeX(), GetPageSizeY());

    TQClass_GraphicElementar* target = nullptr;
    for (TQClass_GraphicElementar* element : TopLevel(elements))
        if (IsFrame(element)) {
            target = element;
            break;
        }
    // Background elements are inserted from index 0 upwards, which keeps their order and puts them
    // before the existing ones: a and b merged into x, y give a, b, x, y. In the foreground they
    // are appended: x, y, a, b.
    int position = 0;
    const bool front = Entry.ForeGround();
    // Every pass takes the element at index 0 out of the list, by moving or by freeing it, so the
    // loop ends.
    while (embedded->Count() > 0) {
        TQClass_GraphicElementar* element = embedded->ElementAt(0);
        TQClass_GraphicObjects* frameChildren =
            IsFrame(element) ? TQClass_GraphicObjects::GroupObjectsOf(element) : nullptr;
        if (!frameChildren || !target) {
            // A document without a frame takes over the first embedded one whole, and the embedded
            // frames after it are merged into that one.
            if (frameChildren) target = element;
            MoveInto(*embedded, 0, *elements, front ? -1 : position);
            if (!front) ++position;
            continue;
        }
        TQClass_GraphicObjects* targetChildren = TQClass_GraphicObjects::GroupObjectsOf(target);
        // The target grows to the rectangle that encloses both frames.
        target->SetElementPosition(UnionRect(target->ExtR, element->ExtR));
        int childIndex = 0;
        while (targetChildren && frameChildren->Count() > 0) {
            MoveInto(*frameChildren, 0, *targetChildren, front ? -1 : childIndex);
            ++childIndex;
        }
        if (targetChildren) targetChildren->SetSortIDsByOrder();
        if (Entry.AddFrameQueries()) AddFrameQueryCopies(*element, *target, layer->Number());
        // The frame is freed only after its queries have been copied, since the copying reads them
        // from it.
        embedded->AtFree(0);
    }
    elements->SetSortIDsByOrder();
}

void TQClass_Graphic::LAYOUTSNIPPETS_RemoveLayout(TQ_Quarvo* Layout) {
    auto* entry = dynamic_cast<TQClass_EmbeddedLayout*>(Layout);
    // A layer of -1 means that nothing is loaded for the entry, which makes a second removal
    // harmless.
    if (!entry || entry->CurrentLayerID == -1) return;
    const int layer = entry->CurrentLayerID;
    OBJECTS_DeleteByLayer(layer);
    for (TQClass_GraphicElementar* element : TopLevel(GraphicObjects()))
        if (TQClass_QQSingleQueries* queries = IsFrame(element) ? FrameQueriesOf(element) : nullptr)
            queries->RemoveEmbeddedLayoutQueries(layer);
    if (TQClass_Layers* layers = GraphicLayers() ? GraphicLayers()->Layers() : nullptr;
        layers && layers->ByNumber(layer)) {
        layers->DeleteLayer(layer);
        layers->CreateVisTab();
    }
    entry->CurrentLayerID = -1;
    entry->CurrentMessage.clear();
    // Each merge adds its child entries to this list, so without emptying it they would pile up
    // with every refresh.
    entry->EmbeddedChildLayouts()->FreeAll();
}

void TQClass_Graphic::LAYOUTSNIPPETS_RemoveLayouts() {
    TQClass_EmbeddedLayouts* list = EMDLAYOUTS_List();
    // Inactive entries are included, so one that was switched off since the last load loses its
    // layer as well.
    for (int i = 0; list && i < list->Count(); ++i) LAYOUTSNIPPETS_RemoveLayout(list->Layout(i));
}

void TQClass_Graphic::LAYOUTSNIPPETS_RefreshLayouts() {
    // Loading gives each entry a new layer and overwrites its number, so the old layer has to go
    // while the number is still known.
    LAYOUTSNIPPETS_RemoveLayouts();
    EMDLAYOUTS_LoadLayouts();
}

void TQClass_Graphic::LAYOUTSNIPPETS_LayerOptionChanged(const TQClass_Layer& ALayer) {
    TQClass_EmbeddedLayouts* list = EMDLAYOUTS_List();
    for (int i = 0; list && i < list->Count(); ++i) {
        TQClass_EmbeddedLayout* entry = list->Layout(i);
        TQClass_EmbeddedLayoutLayer* settings = entry ? entry->LayoutLayer() : nullptr;
        // Entries that are not loaded hold -1 and match no layer. Writing the options back into
        // the entry lets them survive a refresh, which creates the layer anew from these settings.
        if (!settings || entry->CurrentLayerID != int(ALayer.Number())) continue;
        settings->SetLayerVisible(ALayer.Visible());
        settings->SetLayerScreen(!ALayer.NoScreen());
        settings->SetLayerPrinter(!ALayer.NoPrinter());
        settings->SetLayerQuickSetting(ALayer.QuickSetting());
    }
}

bool TQClass_Graphic::LAYOUTSNIPPETS_CheckChanges(const QString& AbsoluteName, bool ReCalculation) {
    TQClass_EmbeddedLayouts* list = EMDLAYOUTS_List();
    bool reloaded = false;
    for (int i = 0; list && i < list->Count(); ++i) {
        TQClass_EmbeddedLayout* entry = list->Layout(i);
        if (!entry) continue;
        // an inactive entry ends the walk, and nothing is recalculated
        if (!entry->IsActive()) return reloaded;
        if (!entry->DependingOn(AbsoluteName)) continue;
        LAYOUTSNIPPETS_RemoveLayout(entry);
        // Reset as in the full walk, so that the messages go to the entry being reloaded.
        ParentEmbeddedLayout = nullptr;
        EMDLAYOUTS_LoadLayout(*entry);
        reloaded = true;
    }
    // Several reloaded entries share one recalculation at the end of the walk.
    if (ReCalculation && reloaded) FullReCalculation(true);
    return reloaded;
}

} // namespace quarvo
