/*
 * Keeps layouts as single files that a list refers to by relative path and id, and converts a
 * layout list into that form. A reference works out its real path from the class file name of the
 * list above it, so that name must be set before paths are stored or layouts loaded. Each
 * reference owns the graphic it has loaded, while the list owns a second collection of run-time
 * copies. Reports hold reference ids, which is why deleting a reference also touches the reports
 * and the conversion carries the layout ids over.
 */
#include "document/TQClass_LayoutReferenceList.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_Property.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/io/QuarvoFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_LayoutReference)
QUARVO_CLASS_IMPL(TQClass_LayoutReferences)
QUARVO_CLASS_IMPL(TQClass_LayoutReferenceList)
QUARVO_CLASS_IMPL(TQClass_LayoutReferenceLists)

namespace {

constexpr int LayoutListHelpTopic = 3728;

// The stored form of a relative path keeps "\" as its delimiter.
QString StoredPathForm(const QString& APath) {
    // Works on a copy, so "Set/Cover.QLO" becomes "Set\Cover.QLO" and the caller's string stays as
    // it was. GetRealFileName turns the delimiters back.
    QString stored = APath;
    stored.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return stored;
}

// The file name without folder, cut before its first "."; empty when it has none.
QString NameBeforeFirstDot(const QString& AFileName) {
    // The folder is cut off first, so dots in folder names don't count. "/data/Set.v2.qlr" gives
    // "Set", not "Set.v2".
    const QString name = ExtractFileName(AFileName);
    const int dot = int(name.indexOf(QLatin1Char('.')));
    return dot < 0 ? QString() : name.left(dot);
}

} // namespace

// ---- TQClass_LayoutReference ----

TQClass_LayoutReference::~TQClass_LayoutReference() = default;

void TQClass_LayoutReference::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyWord16>(2);
}

// Tries to load the graphic as soon as the properties exist. Without an enclosing list, a list
// file name or an existing file this does nothing, and AddLayoutRuntimeInstance can be called
// again later.
void TQClass_LayoutReference::AfterInitProperties() {
    inherited::AfterInitProperties();
    AddLayoutRuntimeInstance();
}

// Gives an added reference an id through the interface of its parent; under a parent without that
// interface the id stays as it is. AddLayoutReferenceFromQLL sets its own id after adding, so that
// one wins.
void TQClass_LayoutReference::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    IQuarvoLayoutReferences* references = nullptr;
    if (ParentSupports(references)) SetID(quint16(references->GetFreeID()));
}

void TQClass_LayoutReference::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(LayoutListHelpTopic);
}

// The loaded graphic supplies the name. Without one the path is shown behind a label, so the name
// changes once the layout is loaded or cleared, and with it the place in views sorted by name.
QString TQClass_LayoutReference::GetUserClassName() const {
    if (FReferencedLayout) return FReferencedLayout->GetUserClassName();
    return GetText(8953) + QStringLiteral(": ") + GetRealFileName();
}

// Image 490 marks a reference whose path is empty or leads to no file. Outside a list no path can
// be worked out, so the normal image 489 is shown. The file system is asked on each call.
int TQClass_LayoutReference::GetImageIndex() const {
    if (!ReferenceList()) return 489;
    const QString path = GetRealFileName();
    return !path.isEmpty() && QFileInfo(ResolveFileCase(path)).isFile() ? 489 : 490;
}

QVariant TQClass_LayoutReference::GetSortValue() const {
    return QVariant(int(ID()));
}

TQClass_LayoutReferenceList* TQClass_LayoutReference::ReferenceList() const {
    return GetParentClass<TQClass_LayoutReferenceList>();
}

// Resolves the stored path against the file of the list: with the list at "/data/Set.qlr",
// "Set\Cover.QLO" becomes "/data/Set/Cover.QLO". Empty means that the path, the list or the list's
// file name is not there; callers test for it.
QString TQClass_LayoutReference::GetRealFileName() const {
    const QString stored = RelativeFileName();
    const TQClass_LayoutReferenceList* list = ReferenceList();
    if (stored.isEmpty() || !list || list->GetClassFileName().isEmpty()) return QString();
    QString local = stored;
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return GetAbsoluteFileName(ToLocalPath(list->GetClassFileName()), local);
}

// Does nothing without a list that has a file name, because a relative path needs that base. A
// path that differs from the stored one only in case is not written, so the stored spelling stays.
void TQClass_LayoutReference::SetRealFileName(const QString& Value) {
    const TQClass_LayoutReferenceList* list = ReferenceList();
    if (Value.isEmpty() || !list || list->GetClassFileName().isEmpty()) return;
    const QString relative = StoredPathForm(GetRelativeFileName(ToLocalPath(list->GetClassFileName()), Value));
    if (relative.compare(RelativeFileName(), Qt::CaseInsensitive) != 0)
        SetRelativeFileName(relative);
}

// Loads at most once: an existing graphic is kept, so ClearLayoutRuntimeInstance must come first
// to read a changed file again.
void TQClass_LayoutReference::AddLayoutRuntimeInstance() {
    const TQClass_LayoutReferenceList* list = ReferenceList();
    if (!list || list->GetClassFileName().isEmpty() || FReferencedLayout) return;
    const QString path = GetRealFileName();
    if (path.isEmpty() || !QFileInfo(ResolveFileCase(path)).isFile()) return;
    // The graphic is loaded into a local owner and handed over only afterwards. If loading raises,
    // the reference still has no layout instead of a half-read one.
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->LoadFromFileExt(path);
    FReferencedLayout = std::move(layout);
}

void TQClass_LayoutReference::ClearLayoutRuntimeInstance() {
    FReferencedLayout.reset();
}

// ---- TQClass_LayoutReferences ----

void TQClass_LayoutReferences::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_LayoutReference::Class());
}

void TQClass_LayoutReferences::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(LayoutListHelpTopic);
}

QString TQClass_LayoutReferences::GetUserClassName() const {
    return GetText(3511);
}

void TQClass_LayoutReferences::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_SpecialButtonSet};
    // button set 521: add, delete and the import of a folder
    CollectionOptions.CollectionFrameButton = TCollectionFrameButtons::FromUInt64(521);
    CollectionOptions.CollectionClass = TQClass_LayoutReference::Class();
}

// The reports belong to the list and not to this collection, so the call is passed up. Without an
// enclosing list there are no report ids to remove.
void TQClass_LayoutReferences::BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) {
    if (TQClass_LayoutReferenceList* list = GetParentClass<TQClass_LayoutReferenceList>())
        list->BeforeDeleteCollectionItem(Item, ItemRemoved);
}

bool TQClass_LayoutReferences::ImportCollectionClass() {
    TQClass_LayoutReferenceList* list = GetParentClass<TQClass_LayoutReferenceList>();
    if (!list) return false;
    // The dialog starts in the folder of the list file; a cancelled dialog leaves the collection
    // unchanged and answers false.
    QString folder = ExtractFilePath(ToLocalPath(list->GetClassFileName()));
    if (!SelectFolder(GetText(1658), folder, QString())) return false;
    TStringList files;
    FindFilesByMasks(folder, QStringLiteral("*.QLO"), files, false);
    for (int i = 0; i < files.Count(); ++i) {
        auto* reference = AddClassToCollection<TQClass_LayoutReference>();
        // The path must be set before the load, which reads the file through GetRealFileName.
        reference->SetRealFileName(files.Strings(i));
        reference->AddLayoutRuntimeInstance();
    }
    TreeViewUI_RefreshChildNodes(false);
    return true;
}

// Only the presentation is sorted. The collection keeps its own order, so a position in the tree
// is no index for Reference.
void TQClass_LayoutReferences::TreeViewUI_CreateChildNodes() {
    for (TQ_Quarvo* reference : ChildrenByUserName(*this)) TreeViewUI_AddChildClass(reference);
}

void TQClass_LayoutReferences::ListViewUI_AddClasses(TQ_Quarvo* ListViewClasses) {
    if (!ListViewClasses) return;
    for (TQ_Quarvo* reference : ChildrenByUserName(*this)) ListViewClasses->AddToCollector(reference);
}

// The smallest positive id not in use: with 1, 2 and 4 taken it gives 3. Gaps are filled, so the
// id of a deleted reference can be given out again; BeforeDeleteCollectionItem therefore has to
// take it out of the reports first.
int TQClass_LayoutReferences::GetFreeID() {
    QSet<int> used;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_LayoutReference* reference = Reference(i)) used.insert(reference->ID());
    int id = 1;
    while (used.contains(id)) ++id;
    return id;
}

TQClass_LayoutReference* TQClass_LayoutReferences::Reference(int Index) const {
    return dynamic_cast<TQClass_LayoutReference*>(CollectionItemClass(Index));
}

// Keeps the id the layout had in its layout list, so report ids copied from there still find their
// page. The id is stored in 16 bits and must lie within 0 to 65535 to stay the same. The graphic
// itself is not loaded here.
TQClass_LayoutReference* TQClass_LayoutReferences::AddLayoutReferenceFromQLL(const QString& ALayoutFileName,
                                                                             int AOldLListID) {
    auto* reference = AddClassToCollection<TQClass_LayoutReference>();
    reference->SetRealFileName(ALayoutFileName);
    reference->SetID(quint16(AOldLListID));
    return reference;
}

// With duplicate ids the first reference in list order is found.
TQClass_LayoutReference* TQClass_LayoutReferences::ReferenceByID(int AID) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_LayoutReference* reference = Reference(i); reference && int(reference->ID()) == AID)
            return reference;
    return nullptr;
}

// ---- TQClass_LayoutReferenceList ----

TQClass_LayoutReferenceList::~TQClass_LayoutReferenceList() = default;

void TQClass_LayoutReferenceList::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_LayoutReferences::Class(), 1, 1);
    InitQuarvoClass(TQClass_LayoutReports::Class(), 2, 2);
}

// A repeated call keeps the existing collection and its layouts. The parent link lets a run-time
// layout reach this list when it looks upwards, although the collection is not one of the list's
// properties.
void TQClass_LayoutReferenceList::InitRuntime() {
    inherited::InitRuntime();
    if (!FRuntimeLayouts) {
        FRuntimeLayouts = CreateRoot<TQClass_LayoutCollection>();
        FRuntimeLayouts->ParentQuarvo = this;
    }
}

void TQClass_LayoutReferenceList::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(LayoutListHelpTopic);
}

QString TQClass_LayoutReferenceList::GetUserClassName() const {
    return FClassFileName.isEmpty() ? GetText(1552) : Displayname();
}

QString TQClass_LayoutReferenceList::Displayname() const {
    return NameBeforeFirstDot(FClassFileName);
}

// Follows the order of the ids. An id without a reference, or whose reference has no loaded
// layout, is skipped, so the view can show fewer entries than there are ids.
void TQClass_LayoutReferenceList::ListViewUI_AddClassesByIDs(TQ_Quarvo* ListViewClasses, TQ_Quarvo* IDList) {
    const auto* ids = dynamic_cast<const TQClass_IDList*>(IDList);
    const TQClass_LayoutReferences* references = LayoutReferences();
    if (!ListViewClasses || !ids || !references) return;
    for (int i = 0; i < ids->Count(); ++i)
        if (const TQClass_LayoutReference* reference = references->ReferenceByID(int(ids->GetID(i)));
            reference && reference->ReferencedLayout())
            ListViewClasses->AddToCollector(reference->ReferencedLayout());
}

// Must run while the item still exists, since its id is read here. The removal flag is left
// untouched, so the deletion itself remains with the caller.
void TQClass_LayoutReferenceList::BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool&) {
    const auto* reference = dynamic_cast<const TQClass_LayoutReference*>(Item);
    const TQClass_LayoutReports* reports = LayoutReports();
    if (!reference || !reports) return;
    for (int i = 0; i < reports->Count(); ++i)
        if (const TQClass_LayoutReport* report = reports->Report(i))
            if (TQClass_IDList* ids = report->LayoutIDs()) ids->DeleteID(reference->ID());
}

TSTMIdf TQClass_LayoutReferenceList::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_LayoutReferenceList, OldStreamClassID);
}

TQClass_LayoutReferences* TQClass_LayoutReferenceList::LayoutReferences() const {
    return GetObjectAs<TQClass_LayoutReferences>(1);
}

TQClass_LayoutReports* TQClass_LayoutReferenceList::LayoutReports() const {
    return GetObjectAs<TQClass_LayoutReports>(2);
}

bool TQClass_LayoutReferenceList::GetIsValidLayout(int Index) const {
    const TQClass_LayoutReferences* references = LayoutReferences();
    const TQClass_LayoutReference* reference = references ? references->Reference(Index) : nullptr;
    return reference && reference->ReferencedLayout();
}

// Rebuilds the run-time copies from the references. InitRuntime must have created the collection,
// and pointers to earlier run-time layouts are invalid afterwards. The sort reorders the
// references themselves, so indexes taken before the call may no longer fit.
void TQClass_LayoutReferenceList::PrepareRuntimeLayouts() {
    FRuntimeLayouts->FreeAll();
    TQClass_LayoutReferences* references = LayoutReferences();
    if (!references) return;
    references->SortUp(false);
    for (int i = 0; i < references->Count(); ++i) {
        const TQClass_LayoutReference* reference = references->Reference(i);
        TQClass_Graphic* loaded = reference ? reference->ReferencedLayout() : nullptr;
        // A reference without a loaded layout gets an empty graphic as placeholder. Layout i thus
        // belongs to reference i, and GetIsValidLayout(i) tells a real page from a placeholder.
        std::unique_ptr<TQClass_Graphic> layout =
            loaded ? loaded->GetCopyOfGraphic(true, false) : CreateRoot<TQClass_Graphic>();
        layout->ParentQuarvo = FRuntimeLayouts.get();
        FRuntimeLayouts->Insert(std::move(layout));
    }
}

// ---- TQClass_LayoutReferenceLists ----

void TQClass_LayoutReferenceLists::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_LayoutReferenceList::Class());
}

void TQClass_LayoutReferenceLists::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons};
    CollectionOptions.CollectionClass = TQClass_LayoutReferenceList::Class();
}

// ---- TQClass_LayoutList::SaveTOQLR ----

void TQClass_LayoutList::SaveTOQLR(const QString& AFileName) {
    // "/data/Set.qlr" gives the folder "/data/Set/". A name without "." gives the list's own
    // folder, which normally exists and so ends in error 10059.
    const QString folder = ExtractFilePath(AFileName) + NameBeforeFirstDot(AFileName) + QLatin1Char('/');
    if (FolderExists(folder)) throw EQuarvoError::CreateResFmt(10059, {folder});
    ForceFileFolder(folder);
    auto references = CreateRoot<TQClass_LayoutReferenceList>();
    // Has to precede the adding of references: without a file name on the list, SetRealFileName
    // would drop every path.
    references->SetClassFileName(AFileName);
    TQClass_LayoutCollection* layouts = Layouts();
    if (!layouts) return;
    // names that differ only in characters the file names replace would write one file twice
    QSet<QString> fileNames;
    for (int i = 0; i < layouts->Count(); ++i)
        if (const TQClass_Graphic* layout = layouts->Layout(i))
            fileNames.insert(ValidFileName(layout->GetUserClassName()).toCaseFolded());
    // Both checks come before the first layout is written. An item that is no graphic adds no file
    // name, so the sizes differ and the export is refused as well.
    if (!layouts->IsLayoutNamesUnique() || fileNames.size() != layouts->Count())
        throw EQuarvoError::CreateRes(5646);
    for (int i = 0; i < layouts->Count(); ++i) {
        TQClass_Graphic* layout = layouts->Layout(i);
        if (!layout) continue;
        const QString file = folder + ValidFileName(layout->GetUserClassName()) + QStringLiteral(".QLO");
        layout->SaveQuarvoClassToFile(file);
        references->LayoutReferences()->AddLayoutReferenceFromQLL(file, layout->LListID());
    }
    // The reports are copied with their ids unchanged, which works because each reference took
    // over the id of its layout. Groups and pictures are not transferred, as a reference list has
    // no child for them.
    if (const TQClass_LayoutReports* reports = Reports())
        references->LayoutReports()->AddCollectionClassItems(reports);
    // Written last, so the list file appears only after every layout file it refers to has been
    // saved.
    references->SaveQuarvoClassToFile(AFileName);
}

} // namespace quarvo
