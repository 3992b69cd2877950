/*
 * Manages a list of layouts together with the groups, reports and pictures that belong to it.
 * Groups and reports hold no layouts but their LListID numbers, which the list resolves by search,
 * so ids must be unique, non-zero and kept when a layout's content is replaced. Loading picks a
 * reader by stream version and then runs FirstCalculation, which repairs ids and drops references
 * that lead nowhere. AddLayout and ExchangeLayout set BadLayoutList; a completed load or save
 * clears it. The remaining classes are mostly thin collections whose slot numbers in
 * InitProperties must match their accessors.
 */
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_Picture.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoStreams.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Property.h"
#include "core/TQuarvoStream.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_OlderDocumentConverter.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/TQAction.h"

#include <QScopeGuard>
#include <QSet>
#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_LayoutCollection)
QUARVO_CLASS_IMPL(TQClass_LayoutListPicture)
QUARVO_CLASS_IMPL(TQClass_LayoutListPictures)
QUARVO_CLASS_IMPL(TQClass_NamedIDList)
QUARVO_CLASS_IMPL(TQClass_LayoutIDsEntry)
QUARVO_CLASS_IMPL(TQClass_LayoutGroup)
QUARVO_CLASS_IMPL(TQClass_LayoutReport)
QUARVO_CLASS_IMPL(TQClass_LayoutIDEntryList)
QUARVO_CLASS_IMPL(TQClass_LayoutGroups)
QUARVO_CLASS_IMPL(TQClass_LayoutReports)
QUARVO_CLASS_IMPL(TQClass_LayoutList)
QUARVO_CLASS_IMPL(TQClass_LayoutLists)

namespace {

// The list, its children, groups, reports and pictures share one help topic.
constexpr int LayoutListHelpTopic = 3728;

// None of the layout-list objects offers clipboard operations.
void NoClipboard(TTG_ClipboardInfo& ClipboardInfo) {
    ClipboardInfo = TTG_ClipboardInfo();
}

// Frees the first item of the id list that holds the id; false when none does.
bool RemoveFirstID(TQClass_IDList* AIDs, quint32 AID) {
    return AIDs && AIDs->DeleteID(AID);
}

} // namespace

// Returns a sorted view of the children and leaves the collection's own order alone. The pointers
// still belong to the collection, so the result must not outlive its items. Items that are not a
// TQ_Quarvo are left out.
std::vector<TQ_Quarvo*> ChildrenByUserName(const TQ_Quarvo& ACollection) {
    // Each name is fetched once and kept beside its child, so the sort does not build names again
    // at every comparison.
    std::vector<std::pair<QString, TQ_Quarvo*>> named;
    for (TQ_Object* item : ACollection.Items())
        if (auto* child = dynamic_cast<TQ_Quarvo*>(item)) named.emplace_back(child->GetUserClassName(), child);
    // The stable sort keeps children with equal names in collection order.
    std::stable_sort(named.begin(), named.end(),
                     [](const auto& A, const auto& B) { return AnsiCompareText(A.first, B.first) < 0; });
    std::vector<TQ_Quarvo*> sorted;
    sorted.reserve(named.size());
    for (const auto& entry : named) sorted.push_back(entry.second);
    return sorted;
}

// ---- TQClass_LayoutCollection ----

void TQClass_LayoutCollection::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Graphic::Class());
}

void TQClass_LayoutCollection::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(LayoutListHelpTopic);
}

QString TQClass_LayoutCollection::GetUserClassName() const {
    return GetText(3514);
}

void TQClass_LayoutCollection::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_hidebuttons};
    CollectionOptions.CollectionClass = TQClass_Graphic::Class();
    CollectionOptions.MinItemCount = 1;
    CollectionOptions.HintRes = 3256;
}

void TQClass_LayoutCollection::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboard(ClipboardInfo);
}

void TQClass_LayoutCollection::TreeViewUI_CreateChildNodes() {
    // Nodes appear by name, so a node's place in the tree is not an index for Layout().
    for (TQ_Quarvo* layout : ChildrenByUserName(*this)) TreeViewUI_AddChildClass(layout);
}

void TQClass_LayoutCollection::ListViewUI_AddClasses(TQ_Quarvo* ListViewClasses) {
    if (!ListViewClasses) return;
    for (TQ_Quarvo* layout : ChildrenByUserName(*this)) ListViewClasses->AddToCollector(layout);
}

TQClass_Graphic* TQClass_LayoutCollection::Layout(int Index) const {
    // Any index outside the list gives null, so callers such as GetLayoutByLListID can ask for
    // layout 0 of an empty list.
    if (Index < 0 || Index >= Count()) return nullptr;
    return dynamic_cast<TQClass_Graphic*>(At(Index));
}

void TQClass_LayoutCollection::SetAllToLayoutStyle() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_Graphic* layout = Layout(i)) layout->SetIsLayout(true);
}

// Compares every pair without regard to case, so "Plan" and "PLAN" clash, and so do two empty
// names. An empty collection counts as unique.
bool TQClass_LayoutCollection::IsLayoutNamesUnique() const {
    std::vector<QString> names;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_Graphic* layout = Layout(i)) names.push_back(layout->GetUserClassName());
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j)
            if (AnsiSameText(names[i], names[j])) return false;
    return true;
}

// ---- TQClass_LayoutListPicture and TQClass_LayoutListPictures ----

void TQClass_LayoutListPicture::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitQuarvoClass(TQClass_Picture::Class(), 2);
}

void TQClass_LayoutListPicture::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(LayoutListHelpTopic);
}

void TQClass_LayoutListPicture::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboard(ClipboardInfo);
}

TQClass_Picture* TQClass_LayoutListPicture::Picture() const {
    return GetObjectAs<TQClass_Picture>(2);
}

void TQClass_LayoutListPictures::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_LayoutListPicture::Class());
}

void TQClass_LayoutListPictures::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(LayoutListHelpTopic);
}

QString TQClass_LayoutListPictures::GetUserClassName() const {
    return GetText(2710);
}

void TQClass_LayoutListPictures::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_LayoutListPicture::Class();
}

void TQClass_LayoutListPictures::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboard(ClipboardInfo);
}

// Gives null when the item is not a layout-list picture, so callers test the result before using
// it.
TQClass_LayoutListPicture* TQClass_LayoutListPictures::Entry(int Index) const {
    return dynamic_cast<TQClass_LayoutListPicture*>(CollectionItemClass(Index));
}

// ---- TQClass_NamedIDList, groups and reports ----

void TQClass_NamedIDList::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitQuarvoClass(TQClass_IDList::Class(), 2);
}

void TQClass_NamedIDList::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboard(ClipboardInfo);
}

// Slot 2 is the id list set up in InitProperties; the name is in slot 1.
TQClass_IDList* TQClass_NamedIDList::IDs() const {
    return GetObjectAs<TQClass_IDList>(2);
}

void TQClass_LayoutIDsEntry::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_NamedIDList::Class(), 1);
}

void TQClass_LayoutIDsEntry::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(LayoutListHelpTopic);
}

// An entry is displayed under the name stored in its named id list, not under a fixed text.
QString TQClass_LayoutIDsEntry::GetUserClassName() const {
    return Name();
}

void TQClass_LayoutIDsEntry::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboard(ClipboardInfo);
}

void TQClass_LayoutIDsEntry::ListViewUI_AddClasses(TQ_Quarvo* ListViewClasses) {
    // The entry knows only numbers, so it passes them up to an owner that can find the layouts for
    // them.
    ListViewUI_AddClassesByIDs(ListViewClasses, LayoutIDs());
}

void TQClass_LayoutIDsEntry::ListViewUI_AddClassesByIDs(TQ_Quarvo* ListViewClasses, TQ_Quarvo* IDList) {
    // a report of a layout-reference list (1235) shows the layouts of its references
    static constexpr quint16 LayoutReferenceListClassNumber = 1235;
    // An enclosing layout list takes precedence; the reference list is tried only when there is
    // none. An entry with neither above it adds nothing to the view.
    TQ_Quarvo* owner = GetParentClass(TQClass_LayoutList::ClassNumber);
    if (!owner) owner = GetParentClass(LayoutReferenceListClassNumber);
    if (owner && ListViewClasses && IDList) owner->ListViewUI_AddClassesByIDs(ListViewClasses, IDList);
}

TQClass_NamedIDList* TQClass_LayoutIDsEntry::NamedIDs() const {
    return GetObjectAs<TQClass_NamedIDList>(1);
}

// Reaches the ids through the named list in slot 1 and gives null when that is absent. The loops
// over groups and reports pass this result on to helpers that accept null.
TQClass_IDList* TQClass_LayoutIDsEntry::LayoutIDs() const {
    const TQClass_NamedIDList* named = NamedIDs();
    return named ? named->IDs() : nullptr;
}

QString TQClass_LayoutIDsEntry::Name() const {
    const TQClass_NamedIDList* named = NamedIDs();
    return named ? named->Name() : QString();
}

void TQClass_LayoutIDEntryList::InitProperties() {
    inherited::InitProperties();
    // The entry class decides what the collection holds, and nothing is loaded when there is none.
    // GetCollectionClassInfo reports the same class, so what is loaded and what is offered for
    // editing agree.
    if (const TQ_QuarvoClass entry = EntryClass()) LoadClassCollection(entry);
}

void TQClass_LayoutIDEntryList::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(LayoutListHelpTopic);
}

QString TQClass_LayoutIDEntryList::GetUserClassName() const {
    return GetText(NameTextID());
}

void TQClass_LayoutIDEntryList::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons,
                                               TCollectionFrameOption::tcfb_hideworkbutton};
    CollectionOptions.CollectionClass = EntryClass();
    CollectionOptions.HintRes = 3256;
}

void TQClass_LayoutIDEntryList::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboard(ClipboardInfo);
}

TQClass_LayoutGroup* TQClass_LayoutGroups::Group(int Index) const {
    return dynamic_cast<TQClass_LayoutGroup*>(CollectionItemClass(Index));
}

TQClass_LayoutReport* TQClass_LayoutReports::Report(int Index) const {
    return dynamic_cast<TQClass_LayoutReport*>(CollectionItemClass(Index));
}

// Answers the position in the collection, not an id. Case is ignored, and with several reports of
// one name the first is found.
int TQClass_LayoutReports::GetReportIdxByName(const QString& AName) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_LayoutReport* report = Report(i); report && AnsiSameText(report->Name(), AName)) return i;
    return -1;
}

TQClass_LayoutReport* TQClass_LayoutReports::GetReportByName(const QString& AName) const {
    // An unknown name reaches Report as -1, so the lookup below it has to cope with an index
    // outside the collection.
    return Report(GetReportIdxByName(AName));
}

// ---- TQClass_LayoutList ----

void TQClass_LayoutList::InitProperties() {
    inherited::InitProperties();
    // These slot numbers are the ones Layouts, LayoutListPictures, LayoutGroups and Reports read.
    InitQuarvoClass(TQClass_LayoutCollection::Class(), 1);
    InitQuarvoClass(TQClass_LayoutListPictures::Class(), 2);
    InitQuarvoClass(TQClass_LayoutGroups::Class(), 3);
    InitQuarvoClass(TQClass_LayoutReports::Class(), 4);
}

void TQClass_LayoutList::InitRuntime() {
    inherited::InitRuntime();
    ADCName.clear();
    BadLayoutList = false;
    ActLayoutNumb = 0;
    PAllQVLayoutsFolder = nullptr;
}

void TQClass_LayoutList::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(LayoutListHelpTopic);
}

// Copies only the name and the BadLayoutList flag here. ActLayoutNumb and PAllQVLayoutsFolder are
// not taken over from the source.
void TQClass_LayoutList::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    if (const auto* source = dynamic_cast<const TQClass_LayoutList*>(Source)) {
        ADCName = source->ADCName;
        BadLayoutList = source->BadLayoutList;
    }
}

QString TQClass_LayoutList::GetUserClassName() const {
    // The file name takes precedence over ADCName, so a list gets a new display name once
    // SaveToFileExt has stored it.
    if (!FClassFileName.isEmpty()) return FileNameWithoutExt(FClassFileName);
    return ADCName;
}

void TQClass_LayoutList::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboard(ClipboardInfo);
}

void TQClass_LayoutList::TreeViewUI_CreateChildNodes() {
    // This order is the order of the nodes and differs from the slot numbers. The casts give the
    // braced list one common element type.
    for (TQ_Quarvo* child : {static_cast<TQ_Quarvo*>(Layouts()), static_cast<TQ_Quarvo*>(Reports()),
                             static_cast<TQ_Quarvo*>(LayoutGroups()), static_cast<TQ_Quarvo*>(LayoutListPictures())})
        if (child) TreeViewUI_AddChildClass(child);
}

void TQClass_LayoutList::ListViewUI_AddClassesByIDs(TQ_Quarvo* ListViewClasses, TQ_Quarvo* IDList) {
    const auto* ids = dynamic_cast<const TQClass_IDList*>(IDList);
    if (!ListViewClasses || !ids) return;
    // Layouts are added in the order of the ids, and an id without a layout is skipped rather than
    // replaced by the first layout.
    for (int i = 0; i < ids->Count(); ++i)
        if (TQClass_Graphic* layout = GetLayoutByLListID(int(ids->GetID(i)), false))
            ListViewClasses->AddToCollector(layout);
}

TSTMIdf TQClass_LayoutList::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_LAYLST, OldStreamClassID);
}

void TQClass_LayoutList::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 oldStreamClassID = 0;
    const quint16 version = S.CheckStream(StreamIdentifierRecord(TStreamIdentifier::stmid_LAYLST, oldStreamClassID));
    // The major number is in the low byte and the minor number in the high byte: 0x1000 is read as
    // version 0.16.
    const quint8 versionHi = quint8(version & 0xFF);
    const quint8 versionLo = quint8(version >> 8);
    // the element readers of older versions consult the version of the list's layouts
    for (TStreamIdentifier row :
         {TStreamIdentifier::stmid_LAYLST, TStreamIdentifier::stmid_CADSHB, TStreamIdentifier::stmid_CADGRF}) {
        StreamIdentifier(row).Idf.STM_LVHi = versionHi;
        StreamIdentifier(row).Idf.STM_LVLo = versionLo;
    }
    // The rows changed above are shared beyond this list, so they are reset however the function
    // ends, including by an exception. The guard runs at the end of the function, so
    // FirstCalculation still sees the versions of the stream.
    const auto resetVersions = qScopeGuard([] { ResetLayoutStreamVersions(); });
    // The version check has already read from the stream; the chosen reader starts again at the
    // beginning.
    S.SetPosition(0);
    // Versions 0.0 to 0.15 go through the converter. Version 0.16 uses the normal reader with
    // string mode 0, which ScopedValue puts back afterwards, and everything newer is read
    // directly.
    if (versionHi == 0 && versionLo <= 15) {
        ConvertOlderDocument(S, *this);
    } else if (versionHi == 0 && versionLo == 16) {
        ScopedValue mode(StreamStringMode, quint8(0));
        inherited::LoadQuarvoClassFromStream(S);
    } else {
        inherited::LoadQuarvoClassFromStream(S);
    }
    // Reached only when reading succeeded; after an exception neither the ids nor BadLayoutList
    // are touched here.
    FirstCalculation();
    BadLayoutList = false;
}

TQClass_LayoutCollection* TQClass_LayoutList::Layouts() const {
    return GetObjectAs<TQClass_LayoutCollection>(1);
}

TQClass_LayoutListPictures* TQClass_LayoutList::LayoutListPictures() const {
    return GetObjectAs<TQClass_LayoutListPictures>(2);
}

TQClass_LayoutGroups* TQClass_LayoutList::LayoutGroups() const {
    return GetObjectAs<TQClass_LayoutGroups>(3);
}

TQClass_LayoutReports* TQClass_LayoutList::Reports() const {
    return GetObjectAs<TQClass_LayoutReports>(4);
}

int TQClass_LayoutList::LayoutCount() const {
    const TQClass_LayoutCollection* layouts = Layouts();
    return layouts ? layouts->Count() : 0;
}

int TQClass_LayoutList::IndexOfLayout(const TQClass_Graphic* ALayout) const {
    const TQClass_LayoutCollection* layouts = Layouts();
    return layouts && ALayout ? layouts->IndexOf(ALayout) : -1;
}

// Takes a position, not an LListID, and leaves the ids in groups and reports as they are;
// DeleteLayout is the method that removes those too.
void TQClass_LayoutList::AtFreeLayout(int Index) {
    if (TQClass_LayoutCollection* layouts = Layouts()) layouts->AtFree(Index);
}

void TQClass_LayoutList::AtInsertLayout(int Index, std::unique_ptr<TQClass_Graphic> ALayout) {
    TQClass_LayoutCollection* layouts = Layouts();
    if (!layouts || !ALayout) return;
    // The parent is set before the move, because the pointer is empty afterwards. The layout keeps
    // the LListID it came with, unlike in AddLayout.
    ALayout->ParentQuarvo = layouts;
    layouts->AtInsert(Index, std::move(ALayout));
}

// Takes ownership and answers the new LListID, not the position. On -1 the layout has not been
// added and is destroyed with the parameter.
int TQClass_LayoutList::AddLayout(std::unique_ptr<TQClass_Graphic> ALayout) {
    TQClass_LayoutCollection* layouts = Layouts();
    if (!layouts || !ALayout) return -1;
    // Chosen before the insertion, so the id the layout brought along does not count as used.
    const int id = GetFreeLListID();
    ALayout->SetLListID(quint16(id));
    ALayout->ParentQuarvo = layouts;
    layouts->Insert(std::move(ALayout));
    BadLayoutList = true;
    return id;
}

void TQClass_LayoutList::ExchangeLayout(TQClass_Graphic* AOld, const TQClass_Graphic* ANew) {
    if (!AOld || !ANew || AOld == ANew) return;
    // AssignClass takes over the content of the other layout, so id and parent are saved before it
    // and put back after it. Groups and reports thus still refer to this layout, and pointers to
    // it stay valid.
    const quint16 id = AOld->LListID();
    TQ_Quarvo* parent = AOld->ParentQuarvo;
    AOld->AssignClass(ANew);
    AOld->SetLListID(id);
    AOld->ParentQuarvo = parent;
    BadLayoutList = true;
}

void TQClass_LayoutList::DeleteLayout(int LListID) {
    TQClass_Graphic* layout = GetLayoutByLListID(LListID, false);
    if (!layout) return;
    // The references must go with the layout because GetFreeLListID hands out the lowest free
    // number again. With ids 1, 2 and 3, deleting 2 makes the next added layout number 2, and a
    // reference left in a report would then show that new layout.
    if (const TQClass_LayoutGroups* groups = LayoutGroups())
        for (int i = 0; i < groups->Count(); ++i)
            if (const TQClass_LayoutGroup* group = groups->Group(i)) RemoveFirstID(group->LayoutIDs(), quint32(LListID));
    if (const TQClass_LayoutReports* reports = Reports())
        for (int i = 0; i < reports->Count(); ++i)
            if (const TQClass_LayoutReport* report = reports->Report(i))
                RemoveFirstID(report->LayoutIDs(), quint32(LListID));
    // Layouts() cannot be null here, since the layout was found through it.
    Layouts()->FreeI(layout);
}

TQClass_Graphic* TQClass_LayoutList::GetLayoutByLListID(int LListID, bool AFirstAsDefault) const {
    const TQClass_LayoutCollection* layouts = Layouts();
    if (!layouts) return nullptr;
    for (int i = 0; i < layouts->Count(); ++i)
        if (TQClass_Graphic* layout = layouts->Layout(i); layout && int(layout->LListID()) == LListID) return layout;
    // With AFirstAsDefault an unknown id gives the first layout, or null when the list is empty.
    // Callers that resolve references pass false, so that a missing layout is not mistaken for
    // another one.
    return AFirstAsDefault ? layouts->Layout(0) : nullptr;
}

// Compares the description exactly, case included, unlike the searches for reports and pictures.
// Layouts without a description are passed over, so an empty name gives -1.
int TQClass_LayoutList::GetLListIDByName(const QString& AName) const {
    const TQClass_LayoutCollection* layouts = Layouts();
    if (!layouts) return -1;
    for (int i = 0; i < layouts->Count(); ++i)
        if (const TQClass_Graphic* layout = layouts->Layout(i);
            layout && !layout->Description().isEmpty() && layout->Description() == AName)
            return layout->LListID();
    return -1;
}

int TQClass_LayoutList::GetFreeLListID() const {
    QSet<int> used;
    if (const TQClass_LayoutCollection* layouts = Layouts())
        for (int i = 0; i < layouts->Count(); ++i)
            if (const TQClass_Graphic* layout = layouts->Layout(i)) used.insert(layout->LListID());
    // Starts at 1 because FirstCalculation treats 0 as not assigned. Gaps are filled first: 1, 2
    // and 4 in use give 3.
    int id = 1;
    while (used.contains(id)) ++id;
    return id;
}

TQClass_LayoutListPicture* TQClass_LayoutList::GetLayoutListPictureByName(const QString& AName) const {
    const TQClass_LayoutListPictures* pictures = LayoutListPictures();
    // An empty name finds nothing, even if a picture without a name is in the list.
    if (AName.isEmpty() || !pictures) return nullptr;
    for (int i = 0; i < pictures->Count(); ++i)
        if (TQClass_LayoutListPicture* entry = pictures->Entry(i); entry && AnsiSameText(entry->PictureName(), AName))
            return entry;
    return nullptr;
}

TQClass_Picture* TQClass_LayoutList::GetPictureByName(const QString& AName) const {
    const TQClass_LayoutListPicture* entry = GetLayoutListPictureByName(AName);
    return entry ? entry->Picture() : nullptr;
}

// Appends to the list without clearing it, and takes over empty and repeated names as they are.
void TQClass_LayoutList::GetImageNames(TStringList& AList) const {
    if (const TQClass_LayoutListPictures* pictures = LayoutListPictures())
        for (int i = 0; i < pictures->Count(); ++i)
            if (const TQClass_LayoutListPicture* entry = pictures->Entry(i)) AList.Add(entry->PictureName());
}

// Compares each further layout with the first one, exactly and without allowing for rotation: 2100
// by 2970 and 2970 by 2100 differ. Without a report, or without a layout for its first id, the
// answer is true. Later ids that have no layout are ignored.
bool TQClass_LayoutList::EqualReportPageSizes(const TQClass_LayoutReport* AReport) const {
    TQClass_Graphic* first = GetFirstLayoutOfReport(AReport);
    if (!first) return true;
    const int width = first->GetPageSizeX();
    const int height = first->GetPageSizeY();
    // Neither the report nor its id list can be null here, because a first layout was found
    // through them.
    const TQClass_IDList* ids = AReport->LayoutIDs();
    for (int i = 1; i < ids->Count(); ++i)
        if (TQClass_Graphic* layout = GetLayoutByLListID(int(ids->GetID(i)), false);
            layout && (layout->GetPageSizeX() != width || layout->GetPageSizeY() != height))
            return false;
    return true;
}

// The number returned is the LListID stored first in the report, not a position in the layout
// collection. It is -1 for a null report or an empty id list.
int TQClass_LayoutList::GetFirstLayoutIdxOfReport(const TQClass_LayoutReport* AReport) const {
    const TQClass_IDList* ids = AReport ? AReport->LayoutIDs() : nullptr;
    return ids && ids->Count() > 0 ? int(ids->GetID(0)) : -1;
}

int TQClass_LayoutList::GetFirstLayoutIdxOfReport(int AReportIndex) const {
    const TQClass_LayoutReports* reports = Reports();
    return GetFirstLayoutIdxOfReport(reports ? reports->Report(AReportIndex) : nullptr);
}

TQClass_Graphic* TQClass_LayoutList::GetFirstLayoutOfReport(const TQClass_LayoutReport* AReport) const {
    const int id = GetFirstLayoutIdxOfReport(AReport);
    return id < 0 ? nullptr : GetLayoutByLListID(id, false);
}

// Brings a freshly read list into a consistent state. The ids are settled first, because the
// references in groups and reports are then checked against them.
void TQClass_LayoutList::FirstCalculation() {
    TQClass_LayoutCollection* layouts = Layouts();
    if (!layouts) return;
    QSet<int> seen;
    for (int i = 0; i < layouts->Count(); ++i) {
        TQClass_Graphic* layout = layouts->Layout(i);
        if (!layout) continue;
        // The first holder of an id keeps it and later ones are renumbered. Ids 3, 0, 3 become 3,
        // 1, 2. GetFreeLListID looks at the whole collection, so a new id does not collide with a
        // layout further on that has not been visited yet.
        if (layout->LListID() == 0 || seen.contains(layout->LListID())) layout->SetLListID(quint16(GetFreeLListID()));
        seen.insert(layout->LListID());
        layout->CreateSessionID();
        layout->SetIsLayout(true);
        try {
            layout->CALC_Initialization();
        } catch (const std::exception&) {
            // a layout whose calculation cannot start stays in the list as it was read
        }
    }
    const auto dropMissing = [this](TQClass_IDList* AIDs) {
        if (!AIDs) return;
        // Runs backwards because removing an item moves the later ones down, and a forward loop
        // would skip the item after each removal.
        for (int i = AIDs->Count() - 1; i >= 0; --i)
            if (!GetLayoutByLListID(int(AIDs->GetID(i)), false)) AIDs->AtFree(i);
    };
    if (const TQClass_LayoutGroups* groups = LayoutGroups())
        for (int i = 0; i < groups->Count(); ++i)
            if (const TQClass_LayoutGroup* group = groups->Group(i)) dropMissing(group->LayoutIDs());
    if (const TQClass_LayoutReports* reports = Reports())
        for (int i = 0; i < reports->Count(); ++i)
            if (const TQClass_LayoutReport* report = reports->Report(i)) dropMissing(report->LayoutIDs());
}

void TQClass_LayoutList::SaveToFileExt(const QString& AFileName) {
    // Read once, so that Stop is called exactly when Start was.
    const bool busyWindow = QAction != nullptr;
    if (busyWindow) {
        QAction->Start(quint16(1377), 2);
        QAction->SetActionResInc(1377);
    }
    try {
        // Must come before the write, so that the layout style is part of what is stored.
        if (TQClass_LayoutCollection* layouts = Layouts()) layouts->SetAllToLayoutStyle();
        SaveQuarvoClassToFile(AFileName);
        // File name and flag change only after the write has succeeded. After a failure the list
        // keeps its former name and its BadLayoutList value.
        FClassFileName = AFileName;
        BadLayoutList = false;
    } catch (...) {
        if (busyWindow) QAction->Stop();
        // The busy window is closed first, then the same exception goes on to the caller, who has
        // to report the failure.
        throw;
    }
    if (busyWindow) QAction->Stop();
}

// ---- TQClass_LayoutLists ----

void TQClass_LayoutLists::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_LayoutList::Class());
}

void TQClass_LayoutLists::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    // Must name the same class that InitProperties loads, so that items added to the collection
    // are layout lists too.
    CollectionOptions.CollectionClass = TQClass_LayoutList::Class();
}

} // namespace quarvo
