// The quick-view layout tree: the root (class 434) with its layout lists, root folders and the object-manager
// objects; folders (433) of layout lists, reports, groups, all layouts of a list, and of the file system; the
// folder entries (435) and the root folders (439). The tree is built on the user-interface thread and never stored;
// the build shows its lists, folders and layouts in the program's progress window ("Please wait", text 1997), and
// the user may cancel the scanning of folders there: the tree then keeps what was scanned so far.
//
// Nothing looked up raises for missing data: an unknown kind, name or file gives none. Loading a configured list
// raises its class-stream errors to the caller; COMLayoutNeeded raises 1686 for a missing file and 3304 for a
// layout the list does not hold.
#pragma once

#include "core/TQ_Quarvo.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_LayoutReferenceList.h"
#include "document/TQClass_QuickViewLayout.h"

#include <QString>
#include <functional>
#include <vector>

namespace quarvo {

class TQClass_LayoutList;
class TQClass_LayoutLists;
class TQClass_StringList;
class TQClass_LayoutReferenceLists;
class TQClass_QVLayoutFolders;
class TQClass_FavouredLayouts;
class TQOM_Elementar;

enum class TQVLayoutFolderType : quint8 { qvlft_LayoutList, qvlft_folder, qvlft_report, qvlft_group, qvlft_allLayouts };

enum class QVLConfigRegOption : quint8 { CRG_FullSave, CRG_SingleLL };
enum class QVLConfigAutoFullScreenType : quint8 { qvft_never, qvft_ever, qvft_startlayout, qvft_startportallayout };

// Class 442: 1 LayoutLists (file names of .QLL and .QLC lists), 2 LayoutFolders (created holding the system's layout
// folder). Stored below "ChildWindows\GRFMAIN" of the user registry; the lists and folders of the INI file are
// added when restored and never written.
class TQClass_QVLayoutsConfig : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QVLayoutsConfig, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 442;
    void InitProperties() override;
    void InitRuntime() override;
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;

    TQClass_StringList* LayoutLists() const;
    TQClass_StringList* LayoutFolders() const;
    // Removes the INI entries from both lists, then writes them (CRG_FullSave; "Empty" for an empty list) and the
    // last layout with the full-screen mode to "QVLayoutOptions", or to "LayoutList" for CRG_SingleLL.
    void REGSave(QVLConfigRegOption AOption);
    // Reads what REGSave writes (an existing key replaces its list, the default folder included); a full-screen
    // mode outside 0..3 leaves AutoFullScreenType; then the existing INI lists and folders not yet listed.
    void REGRestore(QVLConfigRegOption AOption);
    bool IsListFromIniFile(const QString& AName) const;
    bool IsFolderFromIniFile(const QString& AName) const;
    // The entry becomes the last shown layout: a layout file by its FileName, a list layout by its list's file
    // name, "REPORT:"/"GROUP:" and the name of its report or group folder, and its name.
    void MerkeLastLayout(TQClass_QVLayout* ALayout);
    // The entry matches the remembered last layout (all three texts, case ignored).
    bool IsLastLayout(const QString& AList, const QString& AParent, const QString& ALayout) const;

    QString LastLayoutList;
    QString LastLayoutParent;
    QString LastLayout;
    TQ_Quarvo* LastLayoutObject = nullptr;   // not owned
    int LastObjectStartIndex = 0;
    QVLConfigAutoFullScreenType AutoFullScreenType = QVLConfigAutoFullScreenType::qvft_never;
};

// Class 435: the entries of a folder, sub-folders and layouts, owned.
class TQClass_QVLayoutFolderObjects : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QVLayoutFolderObjects, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 435;
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The first direct layout entry of that name, case ignored; none.
    TQClass_QVLayout* FindChildLayout(const QString& AName) const;
};

// Class 433: 1 FolderName, 2 FolderObjects.
class TQClass_QVLayoutFolder : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QVLayoutFolder, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 433;
    void InitProperties() override;
    void InitRuntime() override;
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The part of FolderName after its last backslash (or slash), a trailing one ignored.
    QString GetUserClassName() const override;
    // SpecialImageIndex when set, else 144 for a list root, 266 for a report, 129 for the rest.
    int GetImageIndex() const override;
    void TreeViewUI_CreateChildNodes() override;
    // The map-print key below a tree that chooses a map-print layout, else the inherited choice.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;

    QString FolderName() const { return GetPVString(1); }
    void SetFolderName(const QString& Value) { SetPVString(1, Value); }
    TQClass_QVLayoutFolderObjects* FolderObjects() const;

    // For every entry " - ", its name cut to 40 characters ("..." when longer) and a line break.
    QString GetThumbPreviewText() const;
    // PrepareQVGraphic on every layout entry here and below, each one's name a step of a running progress.
    void PrepareLayouts();
    // A new layout entry appended to the entries.
    TQClass_QVLayout* AddLayout();
    TQClass_QVLayoutFolder* AddSubFolder(TQVLayoutFolderType AKind, const QString& AName, const QString& ASource);
    // Layout entries here and below with that FileName, case ignored; none.
    TQClass_QVLayout* FindLayoutFile(const QString& AFileName) const;
    // This folder or one below whose FolderName equals the name, both with a trailing delimiter, case ignored.
    TQClass_QVLayoutFolder* FindFolder(const QString& AFolderName) const;
    // "REPORT:name": the first entry of that report folder (none when it is no layout), AParentReport the folder;
    // "LAYOUT:name": the entry of that name in the all-layouts folder. Prefixes in any case.
    TQClass_QVLayout* FindLayoutListLayout(const QString& AName, TQClass_QVLayoutFolder*& AParentReport) const;
    // Sub-folders first, then layouts, each by name ignoring case.
    void ResortFolderObjects();
    bool HasLayouts() const;
    // Removes every sub-folder, at any depth, without a layout below it; this folder stays.
    void RemoveEmptyFolders();
    // Every loaded layout here and below reloads the layout snippets that depend on the saved file, without
    // recalculating.
    void CheckLayoutSnippets(const QString& AbsoluteName);
    // The registry value "ImmediateCalculate" of the folder's source; missing or any number but 0 reads true. The
    // folders without source (reports, groups and all layouts of a list) share one value, which AddSubFolder sets
    // to true for each new one.
    bool ImmediateCalculate() const;
    void SetImmediateCalculate(bool Value);

    TQVLayoutFolderType LayoutFolderType = TQVLayoutFolderType::qvlft_folder;
    QString SourceName;
    TQClass_LayoutList* PLayoutList = nullptr;   // not owned
    int SpecialImageIndex = -1;
};

// Class 439: the root folders, owned, in display order.
class TQClass_QVLayoutFolders : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QVLayoutFolders, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 439;
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    TQClass_QVLayoutFolder* Folder(int Index) const;
};

// The frame class of the tree and its folders while a map-print layout is chosen: the frame registry maps it to
// TQFRM_HintSelectLayout.
class TQFrame_QVLayoutsVYRAPrint : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_QVLayoutsVYRAPrint, TQ_Quarvo)
};

// The frame class of the tree in favoured mode: the frame registry maps it to TQFRM_QVLayoutsFavoured.
class TQFrame_QVLayoutsFavoured : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_QVLayoutsFavoured, TQ_Quarvo)
};

// Class 434: 1 Config (442), 2 LayoutLists (438), 3 LayoutFolders (439), 4 QOMObjects.
class TQClass_QVLayouts : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QVLayouts, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 434;
    ~TQClass_QVLayouts() override;
    void InitProperties() override;
    void InitRuntime() override;
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // "Favourite layouts" (1058) in favoured mode, else "Available layouts" (3511).
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return ShowFavouredLayouts ? 291 : 95; }
    // TQFrame_QVLayoutsFavoured in favoured mode, else the registered frame of the class.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;
    // In favoured mode the found favoured layouts (entries or report folders) in list order, else the root folders.
    void TreeViewUI_CreateChildNodes() override;
    // The node of the last layout; else the root expanded and its first folder, or the root itself.
    void CheckSelectDefaultNode();

    TQClass_QVLayoutsConfig* Config() const;
    TQClass_LayoutLists* LayoutLists() const;
    TQClass_QVLayoutFolders* LayoutFolders() const;
    TQClass_QQResult* QOMObjects() const;
    TQClass_LayoutReferenceLists* RuntimeQLCs() const { return FRuntimeQLCs.get(); }

    // Restores the configuration (CRG_FullSave), then the configured lists and folders as root folders in that
    // order; when no configured list exists, the layout lists (.QLL, .QLC) of the graphic history take their place.
    // A list or folder that fails adds its message lines to AErrors and the build goes on.
    void PrepareFromConfig(TStringList& AErrors);
    // A ".QLL" or ".QLC" file as a new root folder; none for a missing file or another extension. Load errors
    // propagate (a failed list is not kept).
    TQClass_QVLayoutFolder* AddLayoutList(const QString& AFileName);
    // The root folder of a loaded list with its report, group and all-layouts folders; the entry that AConfig
    // remembers as its last layout (the tree's own configuration when none is given) becomes its LastLayoutObject.
    TQClass_QVLayoutFolder* AddLayoutListFolder(TQClass_LayoutList& AList, TQClass_QVLayoutsConfig* AConfig = nullptr);
    // A file-system folder with its layout files and sub-folders (empty ones removed); none when missing. Once
    // the user has cancelled in the progress window (ProgressCancelled) nothing more is scanned.
    TQClass_QVLayoutFolder* AddFolder(const QString& AFolderName);
    // One layout file in the folder of its path (a new root folder when there is none).
    TQClass_QVLayout* AddSingleLayoutFile(const QString& AFileName);
    // A list or folder added while the tree is shown: only the new root folder is prepared, existing entries
    // (loading ones included) stay as they are; the root folders are re-sorted.
    TQClass_QVLayoutFolder* AddRunTimeFolder(TQVLayoutFolderType AKind, const QString& AName);
    // The root folder of that kind and source goes with its entries, and the layout list of a list root with it
    // (a reference list stays loaded until the tree goes).
    void DeleteRunTimeFolder(TQVLayoutFolderType AKind, const QString& AName);
    TQClass_QVLayoutFolder* RefreshRunTimeFolder(TQVLayoutFolderType AKind, const QString& AName);
    // Every other entry of the saved entry's list layout (same list, same id) shows a fresh copy of its graphic.
    void CheckRefreshLayoutListLayout(TQClass_QVLayout& ASaved);
    // The layouts below the file-system root folders check their layout snippets against the saved file.
    void CheckLayoutSnippets(const QString& AbsoluteName);
    // The tree keeps no jump layouts: nothing to remove.
    void RemoveJumpLayouts() {}
    // List root folders before all others, each group by name.
    void ResortRootFolders();
    void PrepareAllLayouts();

    TQClass_QVLayoutFolder* FindARootFolder(TQVLayoutFolderType AKind, const QString& ASourceName) const;
    TQClass_QVLayout* FindLayoutFile(const QString& AFileName) const;
    TQClass_QVLayoutFolder* FindFolder(const QString& AFolderName) const;

    // The layout an outside text names: a layout file, or "LAYOUT:"/"REPORT:" name, optionally "|" and a list
    // file (added as a run-time root when the tree lacks it). 1686 for a missing file, 3304 when nothing is found.
    TQClass_QVLayout* COMLayoutNeeded(const QString& AText, bool RefreshTree, TQClass_QVLayoutFolder*& AParentReport);

    // ---- the object manager and its favoured layouts ----
    // An object-manager node becomes QOMNode and adds its objects to QOMObjects (appending with AppendData);
    // anything else clears both.
    void QVLayoutsHandleDataFromQOMObject(TQ_Quarvo* AObject, bool AppendData);
    // The layouts of a favoured set into ActiveFavouredLayouts; a layout that cannot be found adds its message lines
    // to AErrors and the next follows. LastFavouredLayouts becomes the set's identity; the children are rebuilt.
    void FavouredLayoutsNeeded(TQClass_FavouredLayouts* ALayouts, TStringList& AErrors);
    // Switches favoured mode on (a set), over (another set) or off (none in favoured mode) and selects the start
    // layout; DoAutoFullScreen tells whether the window should switch to full screen.
    void HandleFavouredLayouts(TQClass_FavouredLayouts* ALayouts, TStringList& AErrors, bool& DoAutoFullScreen);

    struct TFavouredEntry {
        QString COMParameter;
        TQ_Quarvo* Object = nullptr; // the layout entry, or the report folder of a report's layout; not owned
    };
    bool ShowFavouredLayouts = false;
    // The tree offers the map-print layouts to choose one from.
    bool ShowVYRAPrintLayouts = false;
    // Only the favoured layouts may be shown: the page offers no way to the other layouts.
    bool OnlyFavouredLayoutsAllowed = false;
    QString LastFavouredLayouts;
    std::vector<TFavouredEntry> ActiveFavouredLayouts;

    int LayoutCount = 0;
    TQ_Quarvo* QOMNode = nullptr;   // the object-manager node whose objects are in QOMObjects; not owned

private:
    std::unique_ptr<TQClass_LayoutReferenceLists> FRuntimeQLCs;
};

// The global tree of the graphics window; none until the quick view is first switched on.
inline TQClass_QVLayouts* GlobalQVLayouts = nullptr;
// The global tree replaced (none frees it); its running loaders are detached and finish on their own. Every handler
// added below is called with the old tree first, while it still exists.
void ReplaceGlobalQVLayouts(std::unique_ptr<TQClass_QVLayouts> ATree);
// Views that show entries of the global tree let go of them in the handler (the handler's owner removes it with the
// number it was given before the owner goes).
using TQVLayoutsReleaseHandler = std::function<void(TQClass_QVLayouts& AOld)>;
int AddQVLayoutsReleaseHandler(TQVLayoutsReleaseHandler AHandler);
void RemoveQVLayoutsReleaseHandler(int ANumber);

} // namespace quarvo
