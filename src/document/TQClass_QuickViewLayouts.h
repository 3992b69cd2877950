// The quick-view layout tree: the root (class 434) with its layout lists, root folders and the object-manager
// objects; folders (433) of layout lists, reports, groups, all layouts of a list, and of the file system; the
// folder entries (435) and the root folders (439). The tree is built on the user-interface thread and never stored.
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

namespace quarvo {

class TQClass_LayoutList;
class TQClass_LayoutLists;
class TQClass_StringList;
class TQClass_LayoutReferenceLists;
class TQClass_QVLayoutFolders;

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

    QString FolderName() const { return GetPVString(1); }
    void SetFolderName(const QString& Value) { SetPVString(1, Value); }
    TQClass_QVLayoutFolderObjects* FolderObjects() const;

    // For every entry " - ", its name cut to 40 characters ("..." when longer) and a line break.
    QString GetThumbPreviewText() const;
    // PrepareQVGraphic on every layout entry here and below.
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
    // The registry value "ImmediateCalculate" of the folder's source; missing or any number but 0 reads true.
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

// Class 434: 1 Config (442), 2 LayoutLists (438), 3 LayoutFolders (439), 4 QOMObjects.
class TQClass_QVLayouts : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QVLayouts, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 434;
    ~TQClass_QVLayouts() override;
    void InitProperties() override;
    void InitRuntime() override;
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // "Available layouts" (3511).
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 95; }
    void TreeViewUI_CreateChildNodes() override;

    TQClass_QVLayoutsConfig* Config() const;
    TQClass_LayoutLists* LayoutLists() const;
    TQClass_QVLayoutFolders* LayoutFolders() const;
    TQClass_QQResult* QOMObjects() const;
    TQClass_LayoutReferenceLists* RuntimeQLCs() const { return FRuntimeQLCs.get(); }

    // Restores the configuration (CRG_FullSave), then the configured lists and folders as root folders in that
    // order; a list or folder that fails adds its message lines to AErrors and the build goes on.
    void PrepareFromConfig(TStringList& AErrors);
    // A ".QLL" or ".QLC" file as a new root folder; none for a missing file or another extension. Load errors
    // propagate (a failed list is not kept).
    TQClass_QVLayoutFolder* AddLayoutList(const QString& AFileName);
    // The root folder of a loaded list with its report, group and all-layouts folders.
    TQClass_QVLayoutFolder* AddLayoutListFolder(TQClass_LayoutList& AList);
    // A file-system folder with its layout files and sub-folders (empty ones removed); none when missing.
    TQClass_QVLayoutFolder* AddFolder(const QString& AFolderName);
    // One layout file in the folder of its path (a new root folder when there is none).
    TQClass_QVLayout* AddSingleLayoutFile(const QString& AFileName);
    // A list or folder added while the tree is shown: only the new root folder is prepared, existing entries
    // (loading ones included) stay as they are; the root folders are re-sorted.
    TQClass_QVLayoutFolder* AddRunTimeFolder(TQVLayoutFolderType AKind, const QString& AName);
    // List root folders before all others, each group by name.
    void ResortRootFolders();
    void PrepareAllLayouts();

    TQClass_QVLayoutFolder* FindARootFolder(TQVLayoutFolderType AKind, const QString& ASourceName) const;
    TQClass_QVLayout* FindLayoutFile(const QString& AFileName) const;
    TQClass_QVLayoutFolder* FindFolder(const QString& AFolderName) const;

    // The layout an outside text names: a layout file, or "LAYOUT:"/"REPORT:" name, optionally "|" and a list
    // file (added as a run-time root when the tree lacks it). 1686 for a missing file, 3304 when nothing is found.
    TQClass_QVLayout* COMLayoutNeeded(const QString& AText, bool RefreshTree, TQClass_QVLayoutFolder*& AParentReport);

    int LayoutCount = 0;
    TQ_Quarvo* QOMNode = nullptr;   // the object-manager node whose objects are in QOMObjects; not owned

private:
    std::unique_ptr<TQClass_LayoutReferenceLists> FRuntimeQLCs;
};

// The global tree of the graphics window; none until the quick view is first switched on.
inline TQClass_QVLayouts* GlobalQVLayouts = nullptr;
// The global tree replaced (none frees it); its running loaders are detached and finish on their own.
void ReplaceGlobalQVLayouts(std::unique_ptr<TQClass_QVLayouts> ATree);

} // namespace quarvo
