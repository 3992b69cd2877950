// The quick-view layout (class 432): one leaf of the quick-view layout tree with the graphic document shown for it,
// where the layout comes from (a layout file, a layout of a layout list, a layout of a layout-reference list) and
// its run-time state; and the background loader (TQVLoader) that reads layout files for the thumbnail view.
//
// Layouts of lists are copied from the list in memory when prepared. A layout file is read lazily: the thumbnail
// view asks ExecuteGraphicLoader, which starts a loader thread while fewer than five loaders exist and the hold flag
// is off, else a retry timer of 100 ms. Loaders run one at a time (QVLoaderLock). The worker reads the file's bytes
// only; parsing, the document's preparation and the thumbnail run on the user-interface thread in a blocking
// hand-over while the worker still holds the lock, so no program-wide state is touched off that thread. The result
// reaches the layout in LoadGraphicDone on the user-interface thread.
//
// A load that fails never raises to the user: the layout keeps the message lines in LoadException (newest first),
// has no graphic, counts as calculated and shows the error frame. A running loader is never cancelled; a layout
// freed while its loader runs detaches the hand-back, and the loader frees the graphic it no longer hands back.
// Everything but TQVLoader::Execute runs on the user-interface thread.
#pragma once

#include "core/TQClass_StringList.h"
#include "core/TQ_Quarvo.h"

#include <QImage>
#include <QString>
#include <QThread>
#include <functional>
#include <memory>
#include <vector>

class QMutex;
class QTimer;

namespace quarvo {

class TQClass_Graphic;
class TQClass_LayoutList;
class TQClass_LayoutReferenceList;
class TQClass_QQResult;
class TQClass_QVLayout;
class TQClass_QVLayoutFolder;
class TQClass_QVLayouts;
class TQVLoader;

// The entry of the thumbnail view that waits for a layout's thumbnail (the graphics window's list item).
class TQVThumbListItem {
public:
    virtual ~TQVThumbListItem() = default;
    virtual void SetCaption(const QString& ACaption) = 0;
    // Makes the view draw the item again (which asks ExecuteGraphicLoader again).
    virtual void Redraw() = 0;
};

// The number of loaders created and not yet handed back; user-interface thread only.
inline int RunningQVLoaders = 0;
// While set no new loader starts; the thumbnail view sets it after a refill, the first retry tick clears it.
inline bool HoldQVLoaders = false;
// Serialises the loaders; made with the global roots (slh_CreateQuickViewLayouts), freed with them.
inline QMutex* QVLoaderLock = nullptr;

// The steps of a loader, reported to QVLoaderTrace when it is set (diagnostics): the read of the bytes on the worker
// thread, and the parse on the user-interface thread.
enum class TQVLoaderStep : quint8 { qvls_ReadStart, qvls_ReadEnd, qvls_ParseStart, qvls_ParseEnd };
// Called from the worker thread for the read steps: it must be safe to call from any thread.
inline std::function<void(TQVLoaderStep)> QVLoaderTrace;

// Quick-view objects offer no clipboard operations.
void NoQuickViewClipboard(TTG_ClipboardInfo& ClipboardInfo);

// The frame class of a layout without a graphic: the frame registry maps it to TQFRM_QVErrorLayout.
class TQFrame_QVErrorLayout : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_QVErrorLayout, TQ_Quarvo)
};

class TQClass_QVLayout : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QVLayout, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 432;
    // Detaches running loaders (they then free the graphic), then frees the timer, graphic and id list.
    ~TQClass_QVLayout() override;

    void InitRuntime() override;
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The graphic's Description; else for a list layout the list layout's name ("???" when missing or unnamed);
    // else the file name without folder and extension.
    QString GetUserClassName() const override;
    // 287 for a portal layout, else 145.
    int GetImageIndex() const override { return IsPortalLayout() ? 287 : 145; }
    // TQFrame_QVErrorLayout without a graphic, else the registered frame of the class.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;
    // "Objects to display" (3513).
    QString GetFrameMainCaption() const override;
    // 3690, a blank and 3691, wrapped at 60 characters.
    QString GetFrameMainHint() const override;

    // ---- loading and thumbnails ----
    // A new empty graphic; a list or reference-list layout is copied in and prepared at once. A failure leaves no
    // graphic, the lines in LoadException and the layout marked calculated.
    void PrepareQVGraphic();
    // QView_PrepareGraphic, SingleFrameCount, calculated.
    void PrepareGraphicForQV();
    // 0: ready (or a list layout), draw the thumbnail; 1: waiting or loading; 2: a loader was just started.
    int ExecuteGraphicLoader(TQVThumbListItem* ListItem);
    // The retry tick: clears HoldQVLoaders, then ExecuteGraphicLoader without a list item.
    void QVListItemTimerHit();
    // The hand-back of a loader; ignored unless the sender is a TQVLoader of this layout.
    void LoadGraphicDone(QThread* Sender);
    // False when calculated; else loads now through a loader of its own, waits for its hand-back (serving the
    // blocking hand-overs of all loaders meanwhile) and answers true.
    bool GraphicNeeded();
    // Frees the retry timer and forgets the list item.
    void RemoveFromListItem();
    // The thumbnail of the graphic, else of PLLGraphic; a null image when neither exists.
    QImage ThumbNeeded();

    // ---- tree, frame and objects ----
    bool IsPortalLayout() const;
    // Empties the graphic's object frames and clears ManualDataCalculated.
    void BeforeLeaveNode();
    // The tree's object-manager objects; outside a tree a plain error "IERR:ParentLayouts".
    TQClass_QQResult* QOMObjects() const;
    // True outside a tree or without a folder; for a list layout the setting of the list's root folder, else of
    // the parent folder.
    bool ImmediateCalculate() const;
    // Assigns the tree's objects to the graphic; the result text without its first character, at most 255.
    QString AssignQVQOMObjects(bool AllowAssignStartObjectOnly);
    bool HasMFrame() const;
    void RedrawAllMFrameDataSequences();
    void Print() {}
    // Empty for a layout of a layout list, else FileName.
    QString LayoutFileName() const;
    void SetParentLayoutList(TQClass_LayoutList* AList) { FParentQLL = AList; }
    void SetParentLayoutList(TQClass_LayoutReferenceList* AList) { FParentQLC = AList; }
    TQClass_LayoutList* ParentQLL() const { return FParentQLL; }
    TQClass_LayoutReferenceList* ParentQLC() const { return FParentQLC; }
    // The folder that holds the entry (its collection's owner); none outside a folder.
    TQClass_QVLayoutFolder* ParentFolder() const;
    // The tree the entry lies in; none outside one.
    TQClass_QVLayouts* ParentLayouts() const;

    // ---- saving ----
    // Stores the edited graphic as this layout: into the list's layout and the whole list file, or into the
    // layout file; with RefreshGraphic the layout shows a fresh copy. A list layout whose id is gone raises the
    // plain error "IERR:LayoutListID" and writes nothing. Write errors propagate after the quick-layout flag of
    // the own graphic was restored.
    void SaveQVWork(TQClass_Graphic& SourceGraphic, bool RefreshGraphic);
    // The folder of FileName, then NewName with the characters not allowed in file names as "_", then ".QLO".
    QString GetSaveAsNewFileName(const QString& NewName) const;
    // The list's folder of all layouts for a list layout, else the parent folder; none.
    TQClass_QVLayoutFolder* GetSaveAsFolder() const;
    // The save-as folder holds a layout entry of that name (case ignored).
    bool HasSaveAsNewName(const QString& NewName) const;
    // Stores the edited graphic as a new layout named NewName beside this one: added to the list and the whole list
    // file written, or written to GetSaveAsNewFileName; a new entry in the save-as folder shows a copy and is
    // remembered as the last layout. None without a save-as folder. Write errors propagate; nothing is added then.
    TQClass_QVLayout* SaveQVWorkAs(TQClass_Graphic& SourceGraphic, const QString& NewName);

    TQClass_Graphic* Graphic() const { return GGraphic.get(); }
    // The entry shows AGraphic from now on (linked to the entry's layout list), prepared for the quick view.
    void ReplaceGraphic(std::unique_ptr<TQClass_Graphic> AGraphic);

    // ---- run-time fields ----
    bool InGraphicLoader = false;
    QString FileName;
    int LayoutListID = -1;
    bool GGraphicCalculated = false;
    TQVThumbListItem* QVListItem = nullptr;   // not owned
    TQClass_Graphic* PLLGraphic = nullptr;    // not owned
    int SingleFrameCount = 0;
    int ObjectStartIndex = 0;
    QString LoadException;
    bool ManualDataCalculated = false;

    bool HasRetryTimer() const { return QVListItemTimer != nullptr; }

private:
    // Creates, binds and starts a loader for the graphic and FileName.
    TQVLoader* StartLoader();
    void FreeRetryTimer();

    TQClass_LayoutList* FParentQLL = nullptr;
    TQClass_LayoutReferenceList* FParentQLC = nullptr;
    // Shared with running loaders: a loader keeps the graphic it fills alive past the layout.
    std::shared_ptr<TQClass_Graphic> GGraphic;
    struct TDeleteLater {
        void operator()(QTimer* ATimer) const;
    };
    std::unique_ptr<QTimer, TDeleteLater> QVListItemTimer;
    std::unique_ptr<TQClass_IDList> FIDList;
    std::vector<TQVLoader*> FLoaders;   // the loaders not yet handed back
};

// The loader thread. It frees itself (deleteLater) once its hand-back has run on the user-interface thread.
class TQVLoader : public QThread {
public:
    // Stores graphic and file name, increments RunningQVLoaders; the thread starts at once unless CreateSuspended.
    // ALayout receives the hand-back (none: the loader only frees the graphic afterwards).
    TQVLoader(std::shared_ptr<TQClass_Graphic> Graphic, const QString& FileName, TQClass_QVLayout* ALayout,
              bool CreateSuspended);
    ~TQVLoader() override;

    TQClass_Graphic* FGGraphic() const { return FGraphic.get(); }
    QString FFileName;
    QString LoadException;   // message lines of a failure, newest first
    TQClass_QVLayout* FLayout = nullptr;   // hand-back target, cleared when the layout goes first

protected:
    void run() override { Execute(); }
    // Under QVLoaderLock: reads the file's bytes, then parses and prepares on the user-interface thread.
    virtual void Execute();

private:
    // On the user-interface thread: parse the bytes into the graphic and prepare it, or make the thumbnail of what
    // the graphic holds; failures become LoadException.
    void HandOver(bool ReadOK, const QByteArray& Bytes);

    std::shared_ptr<TQClass_Graphic> FGraphic;
};

// The global roots' part of the quick view: the lock (slh_CreateQuickViewLayouts), and at the end the global tree
// freed, the running loaders waited for, then the lock freed (slh_FreeQuickViewLayouts).
void CreateQuickViewLayouts();
void FreeQuickViewLayouts();
void BindSystemLibraryHooks_QuickViewLayouts();

} // namespace quarvo
