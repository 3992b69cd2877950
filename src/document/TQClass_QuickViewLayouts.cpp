/*
 * Builds and keeps a tree of layouts that can be previewed, fed from layout list files (.QLL,
 * .QLC) and from directories of .QLO files. PrepareFromConfig restores the configuration, adds a
 * root folder per list, prepares their graphics, and then scans the directories, which prepare
 * their own. Entries hold plain pointers into the loaded lists, so folders must be freed before
 * the lists they show. The same tree also resolves textual layout references and, in favoured
 * mode, shows the resolved entries instead of its folders. One tree is global; when another
 * replaces it, registered handlers are told before the old one is deleted.
 */
#include "document/TQClass_QuickViewLayouts.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_StringList.h"
#include "database/object/DocumentProgress.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_LayoutReferenceList.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_FavouredLayouts.h"
#include "queries/objectqueries/TQClass_QQResult.h"

#include <map>
#include "runtime/io/QuarvoFiles.h"
#include "shell/TQOM_Elementar.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QVLayoutsConfig)
QUARVO_CLASS_IMPL(TQClass_QVLayoutFolderObjects)
QUARVO_CLASS_IMPL(TQClass_QVLayoutFolder)
QUARVO_CLASS_IMPL(TQClass_QVLayoutFolders)
QUARVO_CLASS_IMPL(TQClass_QVLayouts)
QUARVO_CLASS_IMPL(TQFrame_QVLayoutsFavoured)
QUARVO_CLASS_IMPL(TQFrame_QVLayoutsVYRAPrint)

namespace {

using enum TQVLayoutFolderType;

const QString RegistryRoot = QStringLiteral("ChildWindows\\GRFMAIN");

// QString::left returns the whole string when it is shorter than the prefix, so a short text
// simply compares unequal. An empty prefix matches every text.
bool StartsWithText(const QString& AText, const QString& APrefix) {
    return SameText(AText.left(APrefix.size()), APrefix);
}

// The caption of the progress of building the tree: text 1997 "Please wait".
constexpr quint16 BuildProgressCaption = 1997;
// Folders of this length or longer are shortened for the progress window's action line.
constexpr int ShownFolderLength = 40;

// The name as the progress window's action line, optionally one step further; nothing while no progress runs.
void ShowBuildStep(const QString& AName, bool AAdvance) {
    if (!QAction || QAction->UsageCnt() == 0) return;
    if (AAdvance)
        QAction->SetActionTxtInc(AName);
    else
        QAction->SetActionTxt(AName);
}

// Brings a directory name into one form for comparison: "C:\Layouts" and "C:/Layouts/" both end up
// with forward slashes and a closing delimiter. FindFolder relies on this on both sides of its
// comparison.
QString WithTrailingDelimiter(const QString& AName) {
    return IncludeTrailingPathDelimiter(QString(AName).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

// Gives the objects sort values 1, 2, ... in key order (keys case ignored, equal keys in list order) and sorts the
// collection by them.
void SortByKeys(TQ_Quarvo& ACollection, const std::function<QString(TQ_Quarvo*)>& AKey) {
    // The pairs are collected before anything moves, so reordering the collection cannot disturb
    // the loop over its items. Items that are not TQ_Quarvo objects get no key and no sort value.
    std::vector<std::pair<QString, TQ_Quarvo*>> keyed;
    for (TQ_Object* item : ACollection.Items())
        if (auto* object = dynamic_cast<TQ_Quarvo*>(item)) keyed.emplace_back(AKey(object), object);
    // The sort must be stable: with keys "b", "a", "B" the result is "a", "b", "B", as the two
    // equal keys keep the order they had.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return CompareText(a.first, b.first) < 0; });
    // Position i is filled from the front, so the object still to be placed is found at i or later
    // and positions 0 to i-1 stay as they are. Objects without a key drift behind the sorted ones.
    // The index is looked up anew each time because every move shifts the others.
    for (int i = 0; i < int(keyed.size()); ++i) ACollection.MoveItem(ACollection.IndexOf(keyed[i].second), i);
    for (int i = 0; i < int(keyed.size()); ++i) keyed[i].second->SortID = i + 1;
}

} // namespace

// ---- TQClass_QVLayoutsConfig ----

namespace {
// A missing INI list counts as an empty one, which lets callers pass nullptr when there is no
// QuarvoConfig.
bool InIniList(const TStringList* AIniList, const QString& AName) {
    if (!AIniList) return false;
    for (const QString& entry : *AIniList)
        if (SameText(entry, AName)) return true;
    return false;
}

// The entries of the list that the INI list does not name.
void RemoveIniEntries(TQClass_StringList& AList, const TStringList* AIniList) {
    // Works on a copy and sets the remaining entries back in one go, so the list is not changed
    // while it is being read. With a null INI list everything is kept.
    TStringList items;
    AList.GetItems(items, false);
    TStringList kept;
    for (const QString& item : items)
        if (!InIniList(AIniList, item)) kept.Add(item);
    AList.SetItems(kept);
}

// An empty list has no strings to write, so its section is erased and cleared instead. Otherwise
// the strings of an earlier save would remain and come back with the next REGRestore.
void WriteListKey(const TQClass_StringList& AList, const QString& ASection) {
    TStringList items;
    AList.GetItems(items, false);
    if (items.Count() == 0) {
        UserRegEraseSection(RegistryRoot, ASection);
        UserRegClearSection(RegistryRoot, ASection);
    } else {
        AList.REGWriteStrings(RegistryRoot, ASection);
    }
}

// Counterpart of RemoveIniEntries: entries named by the INI list are put back after the user's own
// ones. AExists decides what counts as present, a file for layout lists and a directory for
// folders; absent entries and those already in the list are left out.
template <class F>
void AppendExistingIniEntries(TQClass_StringList& AList, const TStringList* AIniList, F AExists) {
    if (!AIniList) return;
    for (const QString& entry : *AIniList)
        if (AExists(entry) && !AList.HasString(entry, true)) AList.AddString(entry);
}
} // namespace

// The numbers given to InitQuarvoClass are the slots that LayoutLists() and LayoutFolders() read,
// so both places must change together. The configured layout folder is added as a first entry only
// if slot 2 was set up and a QuarvoConfig exists.
void TQClass_QVLayoutsConfig::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_StringList::Class(), 1);
    if (InitQuarvoClass(TQClass_StringList::Class(), 2) && QuarvoConfig)
        LayoutFolders()->AddString(QuarvoConfig->GetConfigSystem()->LayoutFolder());
}

void TQClass_QVLayoutsConfig::InitRuntime() {
    inherited::InitRuntime();
    AutoFullScreenType = QVLConfigAutoFullScreenType::qvft_never;
}

void TQClass_QVLayoutsConfig::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoQuickViewClipboard(ClipboardInfo);
}

TQClass_StringList* TQClass_QVLayoutsConfig::LayoutLists() const {
    return GetObjectAs<TQClass_StringList>(1);
}

TQClass_StringList* TQClass_QVLayoutsConfig::LayoutFolders() const {
    return GetObjectAs<TQClass_StringList>(2);
}

bool TQClass_QVLayoutsConfig::IsListFromIniFile(const QString& AName) const {
    return QuarvoConfig && InIniList(&QuarvoConfig->SystemLayoutLists, AName);
}

bool TQClass_QVLayoutsConfig::IsFolderFromIniFile(const QString& AName) const {
    return QuarvoConfig && InIniList(&QuarvoConfig->SystemLayoutFolders, AName);
}

// Stores the layout in two ways: as an object for the running session and as three strings that
// can be saved. A layout without a parent list is identified by its file name alone, with list and
// parent left empty. A list layout gets the list's file name, its folder as "REPORT:" or "GROUP:"
// plus name, and its own name. Passing nullptr forgets the object but keeps the strings.
void TQClass_QVLayoutsConfig::MerkeLastLayout(TQClass_QVLayout* ALayout) {
    LastLayoutObject = ALayout;
    if (!ALayout) return;
    if (!ALayout->ParentQLL() && !ALayout->ParentQLC()) {
        LastLayoutList.clear();
        LastLayoutParent.clear();
        LastLayout = ALayout->FileName;
        return;
    }
    LastLayoutList =
        ALayout->ParentQLL() ? ALayout->ParentQLL()->GetClassFileName() : ALayout->ParentQLC()->GetClassFileName();
    // Stays empty for a layout in the all-layouts folder. AddLayoutListFolder passes an empty
    // parent for that folder too, so the saved strings match again when the tree is rebuilt.
    LastLayoutParent.clear();
    if (const TQClass_QVLayoutFolder* folder = ALayout->ParentFolder()) {
        if (folder->LayoutFolderType == TQVLayoutFolderType::qvlft_report)
            LastLayoutParent = QStringLiteral("REPORT:") + folder->FolderName();
        else if (folder->LayoutFolderType == TQVLayoutFolderType::qvlft_group)
            LastLayoutParent = QStringLiteral("GROUP:") + folder->FolderName();
    }
    LastLayout = ALayout->GetUserClassName();
}

// The parent is part of the comparison because one layout can appear under several reports and
// groups of the same list. Without it the wrong one of these entries could be taken as the last
// one.
bool TQClass_QVLayoutsConfig::IsLastLayout(const QString& AList, const QString& AParent, const QString& ALayout) const {
    return SameText(LastLayoutList, AList) && SameText(LastLayoutParent, AParent) && SameText(LastLayout, ALayout);
}

// Entries that come from the INI file are dropped before saving, so the registry holds only the
// user's own. This changes the lists in memory as well, not just what is written; REGRestore
// appends the INI entries again.
void TQClass_QVLayoutsConfig::REGSave(QVLConfigRegOption AOption) {
    RemoveIniEntries(*LayoutFolders(), QuarvoConfig ? &QuarvoConfig->SystemLayoutFolders : nullptr);
    RemoveIniEntries(*LayoutLists(), QuarvoConfig ? &QuarvoConfig->SystemLayoutLists : nullptr);
    // Only a full save writes the two lists and uses the section "QVLayoutOptions". With another
    // option just the last layout and the full screen mode are written, to the section
    // "LayoutList", so the two kinds of saved state do not overwrite each other.
    QString options = QStringLiteral("LayoutList");
    if (AOption == QVLConfigRegOption::CRG_FullSave) {
        WriteListKey(*LayoutLists(), QStringLiteral("QVLayoutLists"));
        WriteListKey(*LayoutFolders(), QStringLiteral("QVLayoutFolders"));
        options = QStringLiteral("QVLayoutOptions");
    }
    UserRegWriteString(RegistryRoot, options, QStringLiteral("QVLastLayoutList"), LastLayoutList);
    UserRegWriteString(RegistryRoot, options, QStringLiteral("QVLastLayoutParent"), LastLayoutParent);
    UserRegWriteString(RegistryRoot, options, QStringLiteral("QVLastLayout"), LastLayout);
    UserRegWriteInteger(RegistryRoot, options, QStringLiteral("QVFullScreenMode"), int(AutoFullScreenType));
}

void TQClass_QVLayoutsConfig::REGRestore(QVLConfigRegOption AOption) {
    // Only the strings can be restored here. The object is found later, while AddLayoutListFolder
    // and AddFolder build entries and compare them with these strings.
    LastLayoutObject = nullptr;
    QString options = QStringLiteral("LayoutList");
    if (AOption == QVLConfigRegOption::CRG_FullSave) {
        // A section that does not exist leaves the list as it is, so the default folder added in
        // InitProperties survives when nothing was ever saved.
        if (UserRegSectionExists(RegistryRoot, QStringLiteral("QVLayoutLists")))
            LayoutLists()->REGReadStrings(RegistryRoot, QStringLiteral("QVLayoutLists"));
        if (UserRegSectionExists(RegistryRoot, QStringLiteral("QVLayoutFolders")))
            LayoutFolders()->REGReadStrings(RegistryRoot, QStringLiteral("QVLayoutFolders"));
        options = QStringLiteral("QVLayoutOptions");
    }
    LastLayoutList = UserRegReadString(RegistryRoot, options, QStringLiteral("QVLastLayoutList"), QString());
    LastLayoutParent = UserRegReadString(RegistryRoot, options, QStringLiteral("QVLastLayoutParent"), QString());
    LastLayout = UserRegReadString(RegistryRoot, options, QStringLiteral("QVLastLayout"), QString());
    // A missing value reads as 3. A stored number outside 0 to 3, say 7, is ignored and the
    // present mode is kept, so no invalid enum value can arise from the registry.
    const int mode = UserRegReadInteger(RegistryRoot, options, QStringLiteral("QVFullScreenMode"), 3);
    if (mode >= 0 && mode <= 3) AutoFullScreenType = QVLConfigAutoFullScreenType(mode);
    if (!QuarvoConfig) return;
    // Must follow the reading of the lists, since it skips the entries that they already contain.
    // Files and directories that do not exist at the moment are not added.
    AppendExistingIniEntries(*LayoutLists(), &QuarvoConfig->SystemLayoutLists,
                             [](const QString& AName) { return QFileInfo(ResolveFileCase(AName)).isFile(); });
    AppendExistingIniEntries(*LayoutFolders(), &QuarvoConfig->SystemLayoutFolders,
                             [](const QString& AName) { return QFileInfo(ResolveFileCase(AName)).isDir(); });
}

// ---- TQClass_QVLayoutFolderObjects ----

void TQClass_QVLayoutFolderObjects::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoQuickViewClipboard(ClipboardInfo);
}

// Looks only at direct children, not into subfolders. The name is compared without regard to case,
// and the first match wins if names occur twice.
TQClass_QVLayout* TQClass_QVLayoutFolderObjects::FindChildLayout(const QString& AName) const {
    for (TQ_Object* item : Items())
        if (auto* layout = dynamic_cast<TQClass_QVLayout*>(item))
            if (SameText(layout->GetUserClassName(), AName)) return layout;
    return nullptr;
}

// ---- TQClass_QVLayoutFolder ----

void TQClass_QVLayoutFolder::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitQuarvoClass(TQClass_QVLayoutFolderObjects::Class(), 2);
}

void TQClass_QVLayoutFolder::InitRuntime() {
    inherited::InitRuntime();
    // Plain folder is the default kind. AddFolder and AddSingleLayoutFile rely on it and never set
    // the kind themselves, while the code for lists overwrites it.
    LayoutFolderType = qvlft_folder;
    SpecialImageIndex = -1;
}

void TQClass_QVLayoutFolder::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoQuickViewClipboard(ClipboardInfo);
}

// Shows only the last part of the path. "C:\Layouts\Office\" loses its closing separator, the last
// remaining one is at index 10, and the text from 11 on is "Office". A name without separators
// gives -1 as the cut and is returned whole.
QString TQClass_QVLayoutFolder::GetUserClassName() const {
    QString name = FolderName();
    while (name.endsWith(QLatin1Char('\\')) || name.endsWith(QLatin1Char('/'))) name.chop(1);
    const qsizetype cut = std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
    return name.mid(cut + 1);
}

int TQClass_QVLayoutFolder::GetImageIndex() const {
    // The value -1, set in InitRuntime, means that no special image was chosen and the kind of the
    // folder decides.
    if (SpecialImageIndex != -1) return SpecialImageIndex;
    switch (LayoutFolderType) {
    case qvlft_LayoutList: return 144;
    case qvlft_report: return 266;
    default: return 129;
    }
}

void TQClass_QVLayoutFolder::TreeViewUI_CreateChildNodes() {
    for (TQ_Object* item : FolderObjects()->Items())
        if (auto* entry = dynamic_cast<TQ_Quarvo*>(item)) TreeViewUI_AddChildClass(entry);
}

TQClass_QVLayoutFolderObjects* TQClass_QVLayoutFolder::FolderObjects() const {
    return GetObjectAs<TQClass_QVLayoutFolderObjects>(2);
}

// Lists one line per direct child. A name of 45 characters becomes its first 40 plus "...", while
// one of exactly 40 is shown in full.
QString TQClass_QVLayoutFolder::GetThumbPreviewText() const {
    QString text;
    for (TQ_Object* item : FolderObjects()->Items()) {
        const auto* entry = dynamic_cast<TQ_Quarvo*>(item);
        if (!entry) continue;
        QString name = entry->GetUserClassName();
        if (name.size() > 40) name = name.left(40) + QStringLiteral("...");
        text += QStringLiteral(" - ") + name + QStringLiteral("\r\n");
    }
    return text;
}

// Advances the progress by one step per layout and none per folder. This fits callers that set the
// maximum to LayoutCount + 1, as LayoutCount grows by one for each layout entry that is added.
void TQClass_QVLayoutFolder::PrepareLayouts() {
    for (TQ_Object* item : FolderObjects()->Items()) {
        if (auto* layout = dynamic_cast<TQClass_QVLayout*>(item)) {
            ShowBuildStep(layout->GetUserClassName(), true);
            layout->PrepareQVGraphic();
        } else if (auto* folder = dynamic_cast<TQClass_QVLayoutFolder*>(item)) {
            folder->PrepareLayouts();
        }
    }
}

TQClass_QVLayout* TQClass_QVLayoutFolder::AddLayout() {
    return FolderObjects()->AddClassToCollection<TQClass_QVLayout>();
}

// Sets the kind, name and source before ImmediateCalculate is touched, because the registry
// section of that option is derived from SourceName.
TQClass_QVLayoutFolder* TQClass_QVLayoutFolder::AddSubFolder(TQVLayoutFolderType AKind, const QString& AName,
                                                             const QString& ASource) {
    auto* folder = FolderObjects()->AddClassToCollection<TQClass_QVLayoutFolder>();
    folder->LayoutFolderType = AKind;
    folder->SetFolderName(AName);
    folder->SourceName = ASource;
    // the report, group and all-layouts folders of the lists share the value of the empty source name, and every
    // new one starts it afresh
    if (ASource.isEmpty()) folder->SetImmediateCalculate(true);
    return folder;
}

// Searches depth first in the order of the children, so a file that occurs more than once is found
// at its first place. Only FileName is compared, ignoring case; separators are not unified here.
TQClass_QVLayout* TQClass_QVLayoutFolder::FindLayoutFile(const QString& AFileName) const {
    for (TQ_Object* item : FolderObjects()->Items()) {
        if (auto* layout = dynamic_cast<TQClass_QVLayout*>(item)) {
            if (SameText(layout->FileName, AFileName)) return layout;
        } else if (auto* folder = dynamic_cast<TQClass_QVLayoutFolder*>(item)) {
            if (TQClass_QVLayout* found = folder->FindLayoutFile(AFileName)) return found;
        }
    }
    return nullptr;
}

// Tests the folder itself first and then goes down into the subfolders. Names are compared as
// paths with unified separators, so the caller need not care about a closing delimiter. The
// const_cast lets a const search hand out a folder that can be changed.
TQClass_QVLayoutFolder* TQClass_QVLayoutFolder::FindFolder(const QString& AFolderName) const {
    if (SameText(WithTrailingDelimiter(FolderName()), WithTrailingDelimiter(AFolderName)))
        return const_cast<TQClass_QVLayoutFolder*>(this);
    for (TQ_Object* item : FolderObjects()->Items())
        if (auto* folder = dynamic_cast<TQClass_QVLayoutFolder*>(item))
            if (TQClass_QVLayoutFolder* found = folder->FindFolder(AFolderName)) return found;
    return nullptr;
}

// Resolves a reference within one list folder. "REPORT:Invoice" looks for the report folder
// "Invoice", returns its first entry and hands the folder itself out in AParentReport.
// "LAYOUT:Cover" looks for "Cover" in the all-layouts folder only. A text with neither prefix
// finds nothing.
TQClass_QVLayout* TQClass_QVLayoutFolder::FindLayoutListLayout(const QString& AName,
                                                               TQClass_QVLayoutFolder*& AParentReport) const {
    AParentReport = nullptr;
    static const QString reportPrefix = QStringLiteral("REPORT:");
    static const QString layoutPrefix = QStringLiteral("LAYOUT:");
    for (TQ_Object* item : FolderObjects()->Items()) {
        auto* folder = dynamic_cast<TQClass_QVLayoutFolder*>(item);
        if (!folder) continue;
        if (StartsWithText(AName, reportPrefix)) {
            if (folder->LayoutFolderType != qvlft_report || !SameText(folder->FolderName(), AName.mid(reportPrefix.size())))
                continue;
            // Set before the entries are looked at, so a report without layouts still reaches the
            // caller although the returned layout is null.
            AParentReport = folder;
            TQClass_QVLayoutFolderObjects* entries = folder->FolderObjects();
            return entries->Count() > 0 ? dynamic_cast<TQClass_QVLayout*>(entries->At(0)) : nullptr;
        }
        // Returns from the loop even when the name is not found. The all-layouts folder holds the
        // layouts of the whole list, so searching on in reports or groups would bring nothing
        // more.
        if (StartsWithText(AName, layoutPrefix) && folder->LayoutFolderType == qvlft_allLayouts)
            return folder->FolderObjects()->FindChildLayout(AName.mid(layoutPrefix.size()));
    }
    return nullptr;
}

// The leading letter puts folders before layouts: folder "Office" has the key "AOffice" and layout
// "Alpha" has "ZAlpha", so "Office" comes first. Within each kind the visible name decides.
void TQClass_QVLayoutFolder::ResortFolderObjects() {
    SortByKeys(*FolderObjects(), [](TQ_Quarvo* AEntry) {
        return (Is<TQClass_QVLayoutFolder>(AEntry) ? QStringLiteral("A") : QStringLiteral("Z")) +
               AEntry->GetUserClassName();
    });
}

// True as soon as one layout exists at any depth. Folders that contain nothing but empty folders
// therefore count as empty.
bool TQClass_QVLayoutFolder::HasLayouts() const {
    for (TQ_Object* item : FolderObjects()->Items()) {
        if (dynamic_cast<TQClass_QVLayout*>(item)) return true;
        if (auto* folder = dynamic_cast<TQClass_QVLayoutFolder*>(item); folder && folder->HasLayouts()) return true;
    }
    return false;
}

// Runs from the last entry to the first, because AtFree(i) shifts only the entries behind i, which
// are already done. A folder without layouts at any depth goes with its whole subtree; one that
// has layouts is kept and cleaned inside. The folder on which this is called always stays.
void TQClass_QVLayoutFolder::RemoveEmptyFolders() {
    TQClass_QVLayoutFolderObjects* entries = FolderObjects();
    for (int i = entries->Count() - 1; i >= 0; --i) {
        auto* folder = dynamic_cast<TQClass_QVLayoutFolder*>(entries->At(i));
        if (!folder) continue;
        if (folder->HasLayouts()) folder->RemoveEmptyFolders();
        else entries->AtFree(i);
    }
}

void TQClass_QVLayoutFolder::CheckLayoutSnippets(const QString& AbsoluteName) {
    for (TQ_Object* item : FolderObjects()->Items()) {
        // Layouts whose graphic is not there are passed over, as there is nothing to check in
        // them.
        if (auto* folder = dynamic_cast<TQClass_QVLayoutFolder*>(item))
            folder->CheckLayoutSnippets(AbsoluteName);
        else if (auto* layout = dynamic_cast<TQClass_QVLayout*>(item); layout && layout->Graphic())
            layout->Graphic()->LAYOUTSNIPPETS_CheckChanges(AbsoluteName, false);
    }
}

namespace {
// A backslash separates levels in a registry path, so the separators of the source name are
// replaced to keep it a single level. "C:\Layouts\A" leads to
// "QVLayoutOptions\FolderOptions\C:_Layouts_A".
QString FolderOptionsSection(const QString& ASourceName) {
    QString source = ASourceName;
    source.replace(QLatin1Char('\\'), QLatin1Char('_')).replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("QVLayoutOptions\\FolderOptions\\") + source;
}
} // namespace

// Read from the registry on each call and not cached, so a change made through one folder is seen
// at once by others with the same SourceName. A missing value counts as true.
bool TQClass_QVLayoutFolder::ImmediateCalculate() const {
    return UserRegReadInteger(RegistryRoot, FolderOptionsSection(SourceName), QStringLiteral("ImmediateCalculate"), 1) != 0;
}

void TQClass_QVLayoutFolder::SetImmediateCalculate(bool Value) {
    UserRegWriteInteger(RegistryRoot, FolderOptionsSection(SourceName), QStringLiteral("ImmediateCalculate"),
                        Value ? 1 : 0);
}

// ---- TQClass_QVLayoutFolders ----

void TQClass_QVLayoutFolders::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoQuickViewClipboard(ClipboardInfo);
}

// Returns null for an index out of range, which lets callers ask for Folder(0) without first
// testing whether the tree has folders.
TQClass_QVLayoutFolder* TQClass_QVLayoutFolders::Folder(int Index) const {
    return Index >= 0 && Index < Count() ? dynamic_cast<TQClass_QVLayoutFolder*>(At(Index)) : nullptr;
}

// ---- TQClass_QVLayouts ----

TQClass_QVLayouts::~TQClass_QVLayouts() {
    // the entries point into the lists: free them first
    FreeObject(3);
}

// The slot numbers are shared with Config(), LayoutLists(), LayoutFolders() and QOMObjects(), and
// the destructor frees slot 3 by its number. Renumbering one of them means changing all these
// places.
void TQClass_QVLayouts::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QVLayoutsConfig::Class(), 1);
    InitQuarvoClass(TQClass_LayoutLists::Class(), 2);
    InitQuarvoClass(TQClass_QVLayoutFolders::Class(), 3);
    InitQuarvoClass(TQClass_QQResult::Class(), 4);
}

void TQClass_QVLayouts::InitRuntime() {
    inherited::InitRuntime();
    // Holds the lists loaded from .QLC files. They are kept apart from LayoutLists(), which takes
    // only those from .QLL files.
    FRuntimeQLCs = CreateRuntime<TQClass_LayoutReferenceLists>(this);
}

void TQClass_QVLayouts::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoQuickViewClipboard(ClipboardInfo);
}

QString TQClass_QVLayouts::GetUserClassName() const {
    return GetText(ShowFavouredLayouts ? 1058 : 3511);
}

// The print frame takes precedence: if both flags are set, the favoured frame is not used.
TQ_QuarvoClass TQClass_QVLayouts::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    if (ShowVYRAPrintLayouts) return TQFrame_QVLayoutsVYRAPrint::Class();
    if (ShowFavouredLayouts) return TQFrame_QVLayoutsFavoured::Class();
    return inherited::GetFrameClass(ReferenzType);
}

// A folder takes its frame from the mode of the tree it belongs to, so that selecting a folder
// does not leave the print frame. Without a parent tree the inherited choice applies.
TQ_QuarvoClass TQClass_QVLayoutFolder::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    if (const auto* Tree = GetParentClass<TQClass_QVLayouts>(); Tree && Tree->ShowVYRAPrintLayouts)
        return TQFrame_QVLayoutsVYRAPrint::Class();
    return inherited::GetFrameClass(ReferenzType);
}

void TQClass_QVLayouts::TreeViewUI_CreateChildNodes() {
    TreeViewUI_RefreshNodeName();
    TreeViewUI_RefreshImage();
    if (ShowFavouredLayouts) {
        // Favoured entries are layouts and reports that live inside the folders. The node
        // connections of the folders are cleared first, as these entries now hang directly below
        // the root and the folders themselves are not shown.
        LayoutFolders()->TreeViewUI_ClearChildsConnection();
        for (const TFavouredEntry& entry : ActiveFavouredLayouts)
            if (entry.Object) TreeViewUI_AddChildClass(entry.Object);
        return;
    }
    for (TQ_Object* item : LayoutFolders()->Items())
        if (auto* folder = dynamic_cast<TQ_Quarvo*>(item)) TreeViewUI_AddChildClass(folder);
}

// The order of preference is the remembered layout, then the first root folder, then the root
// itself. In favoured mode the folders have no nodes, so the choice falls straight to the root.
void TQClass_QVLayouts::CheckSelectDefaultNode() {
    if (TQ_Quarvo* last = Config()->LastLayoutObject) {
        last->TreeViewUI_SelectNode();
        return;
    }
    TreeViewUI_ExpandNode(false);
    if (TQClass_QVLayoutFolder* first = LayoutFolders()->Folder(0); first && !ShowFavouredLayouts)
        first->TreeViewUI_SelectNode();
    else
        TreeViewUI_SelectNode();
}

TQClass_QVLayoutsConfig* TQClass_QVLayouts::Config() const {
    return GetObjectAs<TQClass_QVLayoutsConfig>(1);
}

TQClass_LayoutLists* TQClass_QVLayouts::LayoutLists() const {
    return GetObjectAs<TQClass_LayoutLists>(2);
}

TQClass_QVLayoutFolders* TQClass_QVLayouts::LayoutFolders() const {
    return GetObjectAs<TQClass_QVLayoutFolders>(3);
}

TQClass_QQResult* TQClass_QVLayouts::QOMObjects() const {
    return GetObjectAs<TQClass_QQResult>(4);
}

// The order of the steps matters. The configuration must be restored before its lists are read,
// and the lists must be added before LayoutCount can serve as the maximum for preparing them.
// Directories come last because AddFolder prepares each file during its scan.
void TQClass_QVLayouts::PrepareFromConfig(TStringList& AErrors) {
    TQClass_QVLayoutsConfig* config = Config();
    config->REGRestore(QVLConfigRegOption::CRG_FullSave);
    TStringList names;
    config->LayoutLists()->GetItems(names, false);
    // stopped on every path
    const TDocumentProgress progress(BuildProgressCaption, names.Count() + 1, {TQDActionOption::qdaOpt_AllowCancel});
    LayoutCount = 0;
    // Exceptions are caught per name, so one unreadable list or directory puts its message into
    // AErrors and the remaining names are still processed.
    const auto eachCollecting = [&AErrors](const TStringList& ANames, const std::function<void(const QString&)>& AAdd) {
        for (const QString& name : ANames) {
            try {
                AAdd(name);
            } catch (const std::exception& E) {
                ErrorLinesToStrings(E, AErrors);
            }
        }
    };
    const auto addList = [this, &progress](const QString& AName) {
        progress.Next(AName);
        AddLayoutList(AName);
    };
    eachCollecting(names, addList);
    // a user whose configuration yields no list is offered the layout lists of the graphic history
    if (LayoutFolders()->Count() == 0 && QuarvoConfig) {
        TStringList history;
        for (const QString& name : QuarvoConfig->GraphicHistoryList)
            if (SameText(ExtractFileExt(name), QStringLiteral(".QLL")) ||
                SameText(ExtractFileExt(name), QStringLiteral(".QLC")))
                history.Add(name);
        // The steps for the configured names have already been taken, so the maximum covers those
        // and the history entries. With 2 names and 3 history files it is 6.
        progress.SetMax(names.Count() + history.Count() + 1);
        eachCollecting(history, addList);
    }
    // LayoutCount now holds the entries counted while adding the lists. Lists with 30 and 12
    // entries give a maximum of 43.
    progress.SetMax(LayoutCount + 1);
    // Has to run before the directories are added. It walks through every root folder present, so
    // running it later would prepare the graphics from the directory scan a second time.
    PrepareAllLayouts();
    names.Clear();
    config->LayoutFolders()->GetItems(names, false);
    progress.SetMax(names.Count() + 1);
    eachCollecting(names, [this, &progress](const QString& AName) {
        progress.SetText(ShortenFileName(AName, ShownFolderLength));
        AddFolder(AName);
    });
}

TQClass_QVLayoutFolder* TQClass_QVLayouts::AddLayoutList(const QString& AFileName) {
    if (!QFileInfo(ResolveFileCase(ToLocalPath(AFileName))).isFile()) return nullptr;
    const QString ext = ExtractFileExt(AFileName);
    if (SameText(ext, QStringLiteral(".QLC"))) {
        auto* list = FRuntimeQLCs->AddClassToCollection<TQClass_LayoutReferenceList>();
        list->LoadQuarvoClassFromFile(AFileName, true);
        // Must come before RuntimeLayouts() is read below, since the entries take their graphics
        // from that collection.
        list->PrepareRuntimeLayouts();
        auto* root = LayoutFolders()->AddClassToCollection<TQClass_QVLayoutFolder>();
        root->LayoutFolderType = qvlft_LayoutList;
        root->SourceName = AFileName;
        root->SetFolderName(ChangeFileExt(ExtractFileName(AFileName), QString()));
        TQClass_LayoutCollection* layouts = list->RuntimeLayouts();
        TQClass_LayoutReports* reports = list->LayoutReports();
        for (int r = 0; reports && r < reports->Count(); ++r) {
            const TQClass_LayoutReport* report = reports->Report(r);
            if (!report) continue;
            TQClass_QVLayoutFolder* folder = root->AddSubFolder(qvlft_report, report->Name(), QString());
            const TQClass_IDList* ids = report->LayoutIDs();
            for (int i = 0; ids && i < ids->Count(); ++i) {
                ++LayoutCount;
                // The IDs in a report count from 1, the runtime layouts from 0: ID 5 means index
                // 4. An ID that leads to no valid layout is passed over, while the report folder
                // stays.
                const int index = int(ids->GetID(i)) - 1;
                if (!list->GetIsValidLayout(index) || !layouts) continue;
                TQClass_QVLayout* layout = folder->AddLayout();
                layout->SetParentLayoutList(list);
                // For a .QLC list this is the index counted from 0. For a .QLL list
                // AddLayoutListFolder stores the ID of the layout within the list instead, so the
                // two must not be compared with each other.
                layout->LayoutListID = index;
                layout->PLLGraphic = layouts->Layout(index);
                layout->FileName = layout->PLLGraphic ? layout->PLLGraphic->GetClassFileName() : QString();
            }
        }
        return root;
    }
    if (SameText(ext, QStringLiteral(".QLL"))) {
        auto loaded = CreateRoot<TQClass_LayoutList>();
        loaded->LoadQuarvoClassFromFile(AFileName, true);
        // The plain pointer is taken before ownership moves into LayoutLists(). Since the list is
        // inserted only after loading has succeeded, a failed load leaves neither a list nor a
        // folder behind.
        TQClass_LayoutList* list = loaded.get();
        LayoutLists()->Insert(std::move(loaded));
        return AddLayoutListFolder(*list);
    }
    return nullptr;
}

// Creates one folder per report, one per group and a last one with all layouts. A layout that is
// in two reports and one group thus appears four times, each time as its own entry with the same
// PLLGraphic. AConfig, if given, takes the place of the tree's own configuration when looking for
// the last layout.
TQClass_QVLayoutFolder* TQClass_QVLayouts::AddLayoutListFolder(TQClass_LayoutList& AList,
                                                               TQClass_QVLayoutsConfig* AConfig) {
    TQClass_QVLayoutsConfig* config = AConfig ? AConfig : Config();
    auto* root = LayoutFolders()->AddClassToCollection<TQClass_QVLayoutFolder>();
    root->LayoutFolderType = qvlft_LayoutList;
    root->SourceName = AList.GetClassFileName();
    root->SetFolderName(AList.GetUserClassName());
    // DeleteRunTimeFolder uses this pointer to find the list that has to be freed along with the
    // folder.
    root->PLayoutList = &AList;
    const auto addEntry = [&](TQClass_QVLayoutFolder* AFolder, int AID, const QString& AParent) {
        // An ID without a layout in the list is left out silently. A report or group whose IDs all
        // fail stays as an empty folder.
        TQClass_Graphic* document = AList.GetLayoutByLListID(AID, false);
        if (!document) return;
        ++LayoutCount;
        TQClass_QVLayout* layout = AFolder->AddLayout();
        layout->SetParentLayoutList(&AList);
        layout->LayoutListID = AID;
        layout->PLLGraphic = document;
        // The parent text must be built just as in MerkeLastLayout, for example "REPORT:Invoice",
        // or the last layout would not be recognised. If several entries match, the one added last
        // is kept.
        if (config->IsLastLayout(AList.GetClassFileName(), AParent, layout->GetUserClassName()))
            config->LastLayoutObject = layout;
    };
    const auto addIDs = [&](const TQClass_LayoutIDsEntry* AEntry, TQVLayoutFolderType AKind, const QString& APrefix) {
        if (!AEntry) return;
        TQClass_QVLayoutFolder* folder = root->AddSubFolder(AKind, AEntry->Name(), QString());
        const TQClass_IDList* ids = AEntry->LayoutIDs();
        for (int i = 0; ids && i < ids->Count(); ++i) addEntry(folder, int(ids->GetID(i)), APrefix + AEntry->Name());
    };
    for (int r = 0; r < AList.Reports()->Count(); ++r)
        addIDs(AList.Reports()->Report(r), qvlft_report, QStringLiteral("REPORT:"));
    for (int g = 0; g < AList.LayoutGroups()->Count(); ++g)
        addIDs(AList.LayoutGroups()->Group(g), qvlft_group, QStringLiteral("GROUP:"));
    TQClass_QVLayoutFolder* all = root->AddSubFolder(qvlft_allLayouts, GetText(3514), QString());
    AList.PAllQVLayoutsFolder = all;
    // Takes each layout by its own list ID and leaves the parent text empty, which stands for the
    // all-layouts folder in the comparison with the last layout.
    for (TQ_Quarvo* document : ChildrenByUserName(*AList.Layouts()))
        if (auto* graphic = dynamic_cast<TQClass_Graphic*>(document)) addEntry(all, graphic->LListID(), QString());
    return root;
}

// Returns null if the directory does not exist. The folder keeps the name as the caller gave it,
// while the scan uses the resolved path. SourceName must stay the given name, because
// FindARootFolder looks the folder up by it later.
TQClass_QVLayoutFolder* TQClass_QVLayouts::AddFolder(const QString& AFolderName) {
    const QString path = ResolveFileCase(ToLocalPath(AFolderName));
    if (!QFileInfo(path).isDir()) return nullptr;
    auto* root = LayoutFolders()->AddClassToCollection<TQClass_QVLayoutFolder>();
    root->SetFolderName(AFolderName);
    root->SourceName = AFolderName;
    // nothing more once the user has cancelled in the progress window; the tree keeps what was scanned
    const std::function<void(TQClass_QVLayoutFolder*, const QString&)> scan = [&](TQClass_QVLayoutFolder* AFolder,
                                                                                 const QString& APath) {
        if (ProgressCancelled) return;
        TStringList subFolders;
        GetFolderFileList(APath, subFolders, false, false);
        // Subfolders are scanned before the files of this directory. Each gets its path as both
        // name and source, which is what allows FindFolder to search by path at every level.
        for (int i = 0; i < subFolders.Count(); ++i)
            scan(AFolder->AddSubFolder(qvlft_folder, subFolders[i], subFolders[i]), subFolders[i]);
        TStringList files;
        FindFilesByMasks(APath, QStringLiteral("*.QLO"), files, false);
        ShowBuildStep(ShortenFileName(APath, ShownFolderLength), false);
        if (ProgressCancelled) return;
        // Created only after the recursion into the subfolders has returned, so the scans of
        // nested directories do not hold progress objects inside one another.
        const TDocumentProgress progress(BuildProgressCaption, files.Count() + 1,
                                         {TQDActionOption::qdaOpt_AllowCancel});
        for (int i = 0; i < files.Count(); ++i) {
            ++LayoutCount;
            TQClass_QVLayout* layout = AFolder->AddLayout();
            layout->FileName = files[i];
            progress.Next(layout->GetUserClassName());
            layout->PrepareQVGraphic();
            // An empty LastLayoutList means that the last layout was a single file, and LastLayout
            // then holds its file name. Without this test a file could be compared with the name
            // of a list layout.
            if (Config()->LastLayoutList.isEmpty() && SameText(Config()->LastLayout, files[i]))
                Config()->LastLayoutObject = layout;
            // Checked after each file, so the file in hand is finished and only the following ones
            // are dropped.
            if (ProgressCancelled) break;
        }
    };
    scan(root, path);
    // Waits until the whole scan is over, since a folder can be judged empty only once its
    // subfolders and files have been read. The root remains even if no file was found.
    root->RemoveEmptyFolders();
    return root;
}

// Always adds a new entry; a caller that wants no duplicates must call FindLayoutFile first, as
// COMLayoutNeeded does. The directory's folder is reused if the tree has one and otherwise created
// as a root, so a second file from the same directory lands beside the first.
TQClass_QVLayout* TQClass_QVLayouts::AddSingleLayoutFile(const QString& AFileName) {
    const QString folderName = ExtractFilePath(AFileName);
    TQClass_QVLayoutFolder* folder = FindFolder(folderName);
    if (!folder) {
        folder = LayoutFolders()->AddClassToCollection<TQClass_QVLayoutFolder>();
        folder->SetFolderName(folderName);
        folder->SourceName = folderName;
    }
    TQClass_QVLayout* layout = folder->AddLayout();
    // The file name has to be set before PrepareQVGraphic, as it is all that tells this entry
    // which layout it stands for.
    layout->FileName = AFileName;
    layout->PrepareQVGraphic();
    return layout;
}

// Adds one folder to a tree that already exists and returns null if the source was not found. For
// a directory AddFolder has already prepared the layouts, so only lists are prepared afterwards.
TQClass_QVLayoutFolder* TQClass_QVLayouts::AddRunTimeFolder(TQVLayoutFolderType AKind, const QString& AName) {
    // only the scan of a folder can be cancelled
    const TDocumentProgress progress(BuildProgressCaption, 2,
                                     AKind == qvlft_folder ? TQDActionOptions{TQDActionOption::qdaOpt_AllowCancel}
                                                           : TQDActionOptions{});
    progress.SetText(AName);
    // Starts again at 0, so that the maximum set below counts the entries of the new folder and
    // not those of the rest of the tree.
    LayoutCount = 0;
    TQClass_QVLayoutFolder* root = AKind == qvlft_folder ? AddFolder(AName) : AddLayoutList(AName);
    // only the new folder is prepared: entries already in the tree keep their graphics and loaders
    if (root && AKind != qvlft_folder) {
        progress.SetMax(LayoutCount + 1);
        root->PrepareLayouts();
    }
    ResortRootFolders();
    return root;
}

// Does nothing if no root has this kind and source name.
void TQClass_QVLayouts::DeleteRunTimeFolder(TQVLayoutFolderType AKind, const QString& AName) {
    TQClass_QVLayoutFolder* root = FindARootFolder(AKind, AName);
    if (!root) return;
    // The remembered layout may lie in the folder about to be freed. It is forgotten in every
    // case, even if it belongs to another folder.
    Config()->LastLayoutObject = nullptr;
    // Read before the folder is freed. The folder goes first and the list after it, because the
    // entries point to the list and its graphics.
    TQClass_LayoutList* list = root->PLayoutList;
    LayoutFolders()->AtFree(LayoutFolders()->IndexOf(root));
    if (list) {
        TQClass_LayoutLists* lists = LayoutLists();
        if (const int index = lists->IndexOf(list); index >= 0) lists->AtFree(index);
    }
}

// The name is used again after the old folder has been freed, so AName must not refer to a string
// owned by that folder, such as its SourceName; pass a copy.
TQClass_QVLayoutFolder* TQClass_QVLayouts::RefreshRunTimeFolder(TQVLayoutFolderType AKind, const QString& AName) {
    DeleteRunTimeFolder(AKind, AName);
    return AddRunTimeFolder(AKind, AName);
}

// Carries a saved layout over to its other entries in the same .QLL list, such as those under
// reports, groups and all layouts. Nothing happens for a layout without such a list or without a
// graphic.
void TQClass_QVLayouts::CheckRefreshLayoutListLayout(TQClass_QVLayout& ASaved) {
    TQClass_LayoutList* list = ASaved.ParentQLL();
    const TQClass_Graphic* source = ASaved.Graphic();
    if (!list || !source) return;
    TQClass_QVLayoutFolder* root = FindARootFolder(qvlft_LayoutList, list->GetClassFileName());
    if (!root) return;
    const std::function<void(TQClass_QVLayoutFolder*)> refresh = [&](TQClass_QVLayoutFolder* AFolder) {
        for (TQ_Object* item : AFolder->FolderObjects()->Items()) {
            if (auto* folder = dynamic_cast<TQClass_QVLayoutFolder*>(item)) {
                refresh(folder);
            } else if (auto* layout = dynamic_cast<TQClass_QVLayout*>(item)) {
                // The saved entry itself is skipped, as it already has the new graphic. Both list
                // and ID must agree, since the ID is meaningful only within its list.
                if (layout == &ASaved || layout->ParentQLL() != list || layout->LayoutListID != ASaved.LayoutListID)
                    continue;
                // Each entry receives a copy of its own, so entries do not share one graphic. The
                // const_cast is needed because GetCopyOfGraphic is not a const method.
                layout->ReplaceGraphic(const_cast<TQClass_Graphic*>(source)->GetCopyOfGraphic(true, false));
            }
        }
    };
    refresh(root);
}

void TQClass_QVLayouts::CheckLayoutSnippets(const QString& AbsoluteName) {
    // Only directory roots are visited; the entries below list folders are left alone.
    for (TQ_Object* item : LayoutFolders()->Items())
        if (auto* folder = dynamic_cast<TQClass_QVLayoutFolder*>(item);
            folder && folder->LayoutFolderType == qvlft_folder)
            folder->CheckLayoutSnippets(AbsoluteName);
}

// List folders get the prefix "A" and the rest "Z", so lists stand above directories whatever
// their names are. Inside both groups the visible name decides.
void TQClass_QVLayouts::ResortRootFolders() {
    SortByKeys(*LayoutFolders(), [](TQ_Quarvo* AEntry) {
        const auto* folder = dynamic_cast<TQClass_QVLayoutFolder*>(AEntry);
        const bool list = folder && folder->LayoutFolderType == qvlft_LayoutList;
        return (list ? QStringLiteral("A") : QStringLiteral("Z")) + AEntry->GetUserClassName();
    });
}

void TQClass_QVLayouts::PrepareAllLayouts() {
    for (TQ_Object* item : LayoutFolders()->Items())
        if (auto* folder = dynamic_cast<TQClass_QVLayoutFolder*>(item)) folder->PrepareLayouts();
}

// Kind and source name must both match. The names are compared as text without regard to case, but
// unlike in FindFolder the separators are not unified: "C:/A.QLL" does not find "C:\A.QLL".
TQClass_QVLayoutFolder* TQClass_QVLayouts::FindARootFolder(TQVLayoutFolderType AKind, const QString& ASourceName) const {
    for (TQ_Object* item : LayoutFolders()->Items())
        if (auto* folder = dynamic_cast<TQClass_QVLayoutFolder*>(item))
            if (folder->LayoutFolderType == AKind && SameText(folder->SourceName, ASourceName)) return folder;
    return nullptr;
}

// Searches the directory roots only. A file that is merely referred to by a list is not found here
// and would get an entry of its own.
TQClass_QVLayout* TQClass_QVLayouts::FindLayoutFile(const QString& AFileName) const {
    for (TQ_Object* item : LayoutFolders()->Items())
        if (auto* folder = dynamic_cast<TQClass_QVLayoutFolder*>(item); folder && folder->LayoutFolderType == qvlft_folder)
            if (TQClass_QVLayout* found = folder->FindLayoutFile(AFileName)) return found;
    return nullptr;
}

TQClass_QVLayoutFolder* TQClass_QVLayouts::FindFolder(const QString& AFolderName) const {
    for (TQ_Object* item : LayoutFolders()->Items())
        if (auto* folder = dynamic_cast<TQClass_QVLayoutFolder*>(item); folder && folder->LayoutFolderType == qvlft_folder)
            if (TQClass_QVLayoutFolder* found = folder->FindFolder(AFolderName)) return found;
    return nullptr;
}

// Turns a reference into a layout and extends the tree if necessary. It accepts a file name,
// "LAYOUT:name" or "REPORT:name", the last two optionally followed by "|" and the list file. Empty
// text gives null; a missing file or an unknown layout raises an exception. For a report the
// result is its first layout, with the report folder in AParentReport.
TQClass_QVLayout* TQClass_QVLayouts::COMLayoutNeeded(const QString& AText, bool RefreshTree,
                                                     TQClass_QVLayoutFolder*& AParentReport) {
    AParentReport = nullptr;
    if (AText.isEmpty()) return nullptr;
    const auto fileExists = [](const QString& AName) {
        return QFileInfo(ResolveFileCase(ToLocalPath(AName))).isFile();
    };
    if (!StartsWithText(AText, QStringLiteral("LAYOUT:")) && !StartsWithText(AText, QStringLiteral("REPORT:"))) {
        if (!fileExists(AText)) throw EQuarvoError::CreateResFmt(1686, {AText});
        // Looks in the tree first, so asking repeatedly for the same file does not add further
        // entries.
        if (TQClass_QVLayout* found = FindLayoutFile(AText)) return found;
        TQClass_QVLayout* added = AddSingleLayoutFile(AText);
        if (RefreshTree) TreeViewUI_RefreshChildNodes(false);
        return added;
    }
    // "LAYOUT:Cover|C:\Lists\Sales.QLL" has the bar at index 12: the left 12 characters are the
    // layout part and the text from 13 on names the list file.
    const qsizetype bar = AText.indexOf(QLatin1Char('|'));
    const QString layoutPart = bar < 0 ? AText : AText.left(bar);
    TQClass_QVLayout* layout = nullptr;
    if (bar >= 0) {
        const QString listFile = AText.mid(bar + 1);
        TQClass_QVLayoutFolder* root = FindARootFolder(qvlft_LayoutList, listFile);
        if (!root) {
            if (!fileExists(listFile)) throw EQuarvoError::CreateResFmt(1686, {listFile});
            // The list is not in the tree yet, so it is loaded together with its graphics. This
            // can add a root folder even if the layout is then not found in it.
            root = AddRunTimeFolder(qvlft_LayoutList, listFile);
            if (RefreshTree) TreeViewUI_RefreshChildNodes(false);
        }
        if (root) layout = root->FindLayoutListLayout(layoutPart, AParentReport);
    } else {
        // Without a list file every list folder is tried in the order of the tree, and the first
        // one that has the layout wins. No list is loaded in this case.
        for (TQ_Object* item : LayoutFolders()->Items()) {
            auto* folder = dynamic_cast<TQClass_QVLayoutFolder*>(item);
            if (!folder || folder->LayoutFolderType != qvlft_LayoutList) continue;
            if ((layout = folder->FindLayoutListLayout(layoutPart, AParentReport))) break;
        }
    }
    if (!layout) throw EQuarvoError::CreateResFmt(3304, {layoutPart});
    return layout;
}

// An object of another type, or null, ends the connection and empties the result. Otherwise
// AppendData is handed on, so the node's method decides between adding and replacing.
void TQClass_QVLayouts::QVLayoutsHandleDataFromQOMObject(TQ_Quarvo* AObject, bool AppendData) {
    auto* node = dynamic_cast<TQOM_Elementar*>(AObject);
    if (!node) {
        QOMNode = nullptr;
        QOMObjects()->Clear();
        return;
    }
    QOMNode = node;
    node->AddObjectsToQueryResult(*QOMObjects(), AppendData);
}

// Resolves the favoured entries one by one. A failing entry puts its message into AErrors and is
// missing from ActiveFavouredLayouts, while the others keep their order.
void TQClass_QVLayouts::FavouredLayoutsNeeded(TQClass_FavouredLayouts* ALayouts, TStringList& AErrors) {
    ActiveFavouredLayouts.clear();
    for (int i = 0; ALayouts && i < ALayouts->Count(); ++i) {
        const TQClass_FavouredLayout* favoured = ALayouts->FavouredLayout(i);
        if (!favoured) continue;
        const QString parameter = favoured->GetCOMParameter();
        try {
            TQClass_QVLayoutFolder* report = nullptr;
            // The tree display is not refreshed for each entry; one refresh after the loop covers
            // everything that was added.
            TQClass_QVLayout* layout = COMLayoutNeeded(parameter, false, report);
            if (!layout && !report) continue;
            // For a report the folder is stored and not its first layout, so that the tree shows
            // the report with its children. The cast gives both branches a common type.
            ActiveFavouredLayouts.push_back({parameter, report ? static_cast<TQ_Quarvo*>(report) : layout});
        } catch (const std::exception& E) {
            ErrorLinesToStrings(E, AErrors);
        }
    }
    // HandleFavouredLayouts compares this text to see whether the same favoured set has been
    // passed again.
    LastFavouredLayouts = ALayouts ? ALayouts->GetFullIdent() : QString();
    TreeViewUI_RefreshChildNodes(false);
}

// Switches favoured mode on, off or to another set, then selects a start node and decides on full
// screen. Null ALayouts means off, and does nothing if the mode was not on. Passing the same set
// again does not resolve it anew, but the start layout is still selected.
void TQClass_QVLayouts::HandleFavouredLayouts(TQClass_FavouredLayouts* ALayouts, TStringList& AErrors,
                                              bool& DoAutoFullScreen) {
    using enum QVLConfigAutoFullScreenType;
    DoAutoFullScreen = false;
    TQClass_QVLayoutsConfig* config = Config();
    if (!ALayouts) {
        if (!ShowFavouredLayouts) return;
        ActiveFavouredLayouts.clear();
        // The mode must be off before the refresh, because TreeViewUI_CreateChildNodes reads the
        // flag to choose between favoured entries and folders.
        ShowFavouredLayouts = false;
        LastFavouredLayouts.clear();
        TreeViewUI_RefreshChildNodes(false);
        // Cleared so that CheckSelectDefaultNode selects the first folder and does not return to a
        // layout from the favoured view.
        config->LastLayoutObject = nullptr;
        CheckSelectDefaultNode();
        return;
    }
    if (!ShowFavouredLayouts) {
        config->LastLayoutObject = nullptr;
        // Set before FavouredLayoutsNeeded, which refreshes the tree at its end and would
        // otherwise show the folders once more.
        ShowFavouredLayouts = true;
        FavouredLayoutsNeeded(ALayouts, AErrors);
    } else if (!SameText(ALayouts->GetFullIdent(), LastFavouredLayouts)) {
        config->LastLayoutObject = nullptr;
        FavouredLayoutsNeeded(ALayouts, AErrors);
    }
    if (config->AutoFullScreenType == qvft_ever) DoAutoFullScreen = true;
    TQ_Quarvo* start = nullptr;
    // Takes the first favoured entry that is marked as start layout and was also resolved. If the
    // first marked one failed to load, the loop goes on to the next.
    for (int i = 0; i < ALayouts->Count() && !start; ++i) {
        const TQClass_FavouredLayout* favoured = ALayouts->FavouredLayout(i);
        if (!favoured || !favoured->IsStartLayout()) continue;
        for (const TFavouredEntry& entry : ActiveFavouredLayouts)
            if (SameText(entry.COMParameter, favoured->GetCOMParameter())) {
                start = entry.Object;
                break;
            }
    }
    if (!start) {
        // Without a start layout only the mode qvft_ever leads to full screen, as the two start
        // modes are tested further down.
        CheckSelectDefaultNode();
        return;
    }
    if (auto* report = dynamic_cast<TQClass_QVLayoutFolder*>(start)) {
        report->TreeViewUI_ExpandNode(false);
        TQClass_QVLayoutFolderObjects* entries = report->FolderObjects();
        // A report is not shown by itself: its first entry is selected, and the report node only
        // if it has no entries.
        auto* first = entries->Count() > 0 ? dynamic_cast<TQ_Quarvo*>(entries->At(0)) : nullptr;
        (first ? first : report)->TreeViewUI_SelectNode();
    } else {
        start->TreeViewUI_SelectNode();
    }
    // Null when the start entry is a report. Such a start still counts for qvft_startlayout but
    // not for qvft_startportallayout, which needs a layout that is a portal.
    const auto* layout = dynamic_cast<TQClass_QVLayout*>(start);
    if (config->AutoFullScreenType == qvft_startlayout ||
        (config->AutoFullScreenType == qvft_startportallayout && layout && layout->IsPortalLayout()))
        DoAutoFullScreen = true;
}

namespace {

// A static inside the function is created on first use, so handlers can be registered from other
// static initialisers without depending on their order.
std::map<int, TQVLayoutsReleaseHandler>& QVLayoutsReleaseHandlers() {
    static std::map<int, TQVLayoutsReleaseHandler> handlers;
    return handlers;
}

} // namespace

// Takes ownership of the new tree; passing null just removes the present one. The handlers run
// while the old tree still exists, so they can let go of pointers into it before it is deleted.
void ReplaceGlobalQVLayouts(std::unique_ptr<TQClass_QVLayouts> ATree) {
    if (GlobalQVLayouts && GlobalQVLayouts != ATree.get()) {
        // a copy: a handler may remove itself
        const std::map<int, TQVLayoutsReleaseHandler> handlers = QVLayoutsReleaseHandlers();
        // The map is ordered by number, so handlers are called in the order in which they were
        // registered.
        for (const auto& [number, handler] : handlers) handler(*GlobalQVLayouts);
    }
    delete GlobalQVLayouts;
    GlobalQVLayouts = ATree.release();
}

// Returns the number needed for removal. Counting starts at 1 and goes on after removals, so a
// number kept too long does not hit a handler registered later.
int AddQVLayoutsReleaseHandler(TQVLayoutsReleaseHandler AHandler) {
    static int last = 0;
    QVLayoutsReleaseHandlers()[++last] = std::move(AHandler);
    return last;
}

// An unknown or already removed number has no effect, as std::map::erase then finds nothing.
void RemoveQVLayoutsReleaseHandler(int ANumber) {
    QVLayoutsReleaseHandlers().erase(ANumber);
}

} // namespace quarvo
