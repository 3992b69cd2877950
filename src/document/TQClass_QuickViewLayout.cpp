/*
 * Fills quick-view layouts with a graphic, on demand and without blocking the thumbnail view, and
 * writes edited graphics back. List layouts are copied from memory in PrepareQVGraphic, while file
 * layouts pass through StartLoader, the worker's Execute, HandOver and finally LoadGraphicDone.
 * GGraphicCalculated is the state the paths share: once it is set, no further load starts, whether
 * the load succeeded or failed. RunningQVLoaders and FLoaders must stay in step, because both the
 * start limit and the shutdown rely on the count returning to zero.
 */
#include "document/TQClass_QuickViewLayout.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoFrameKeys.h"
#include "core/TQClass_StringList.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_LayoutReferenceList.h"
#include "document/TQClass_LinkMapItems.h"
#include "document/TQClass_QuickViewLayouts.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/TQAction.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QTimer>
#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TQFrame_QVErrorLayout)
QUARVO_CLASS_IMPL(TQClass_QVLayout)

namespace {

// Checked by ExecuteGraphicLoader alone. GraphicNeeded starts its loader regardless, so
// RunningQVLoaders can exceed this number.
constexpr int MaxThumbLoaders = 5;
constexpr int RetryInterval = 100;

void Trace(TQVLoaderStep AStep) {
    if (QVLoaderTrace) QVLoaderTrace(AStep);
}

// The message lines of an error, newest first; the plain message for an error without lines.
QString FailureText(const std::exception& E) {
    return ErrorLinesText(E, true);
}

} // namespace

void NoQuickViewClipboard(TTG_ClipboardInfo& ClipboardInfo) {
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_QVLayout::TDeleteLater::operator()(QTimer* ATimer) const {
    // a timer may be freed from its own tick
    ATimer->stop();
    // Deletion waits for the event loop, because QVListItemTimerHit can reach this deleter through
    // FreeRetryTimer while the timer's own timeout signal is still being delivered.
    ATimer->deleteLater();
}

// ---- TQClass_QVLayout ----

TQClass_QVLayout::~TQClass_QVLayout() {
    // the loaders keep their shared graphic and free it after their hand-back, which no longer reaches here
    for (TQVLoader* loader : FLoaders) loader->FLayout = nullptr;
}

void TQClass_QVLayout::InitRuntime() {
    inherited::InitRuntime();
    FileName.clear();
    FParentQLL = nullptr;
    FParentQLC = nullptr;
    LayoutListID = -1;
    GGraphic.reset();
    GGraphicCalculated = false;
    InGraphicLoader = false;
    ManualDataCalculated = false;
    QVListItem = nullptr;
    QVListItemTimer.reset();
    FIDList = CreateRuntime<TQClass_IDList>(this);
}

void TQClass_QVLayout::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoQuickViewClipboard(ClipboardInfo);
}

// The name of a file layout can change when its load ends: before that the graphic has no
// description and "Plan.QLO" shows as "Plan", afterwards a non-empty Description wins.
QString TQClass_QVLayout::GetUserClassName() const {
    if (GGraphic && !GGraphic->Description().isEmpty()) return GGraphic->Description();
    if (FParentQLL) {
        const TQClass_Graphic* layout = FParentQLL->GetLayoutByLListID(LayoutListID, false);
        const QString name = layout ? layout->Description() : QString();
        return name.isEmpty() ? QStringLiteral("???") : name;
    }
    return ChangeFileExt(ExtractFileName(FileName), QString());
}

// The error frame is decided first, so a failed layout gets it even in a tree that shows print
// layouts. When no class is registered under the print-layout key, the inherited choice applies.
TQ_QuarvoClass TQClass_QVLayout::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    if (!GGraphic) return TQFrame_QVErrorLayout::Class();
    // a layout offered for printing a map opens the map's print-layout frame, whose key the map registers
    if (const auto* Tree = GetParentClass<TQClass_QVLayouts>(); Tree && Tree->ShowVYRAPrintLayouts)
        if (TQ_QuarvoClass Key = FindFrameKeyClass(QStringLiteral("TQFrame_VYRA_PrintLayout"))) return Key;
    return inherited::GetFrameClass(ReferenzType);
}

QString TQClass_QVLayout::GetFrameMainCaption() const {
    return GetText(3513);
}

QString TQClass_QVLayout::GetFrameMainHint() const {
    return WrapTextLines(GetText(3690) + QLatin1Char(' ') + GetText(3691), 60);
}

// ---- loading ----

void TQClass_QVLayout::PrepareQVGraphic() {
    // For a layout with neither kind of parent list both branches below are skipped: it keeps an
    // empty graphic and GGraphicCalculated stays as it was, which leaves the file to be read later
    // by ExecuteGraphicLoader or GraphicNeeded.
    GGraphic.reset();
    GGraphic = std::shared_ptr<TQClass_Graphic>(CreateRoot<TQClass_Graphic>());
    try {
        if (FParentQLC) {
            if (PLLGraphic) GGraphic->AssignClass(PLLGraphic);
            PrepareGraphicForQV();
        } else if (FParentQLL) {
            // An id the list no longer knows raises nothing here. The layout then gets an empty
            // graphic that still counts as calculated.
            if (TQClass_Graphic* source = FParentQLL->GetLayoutByLListID(LayoutListID, false)) {
                GGraphic->AssignClass(source);
                GGraphic->QVLayoutList = FParentQLL;
            }
            PrepareGraphicForQV();
        }
    } catch (const std::exception& E) {
        GGraphic.reset();
        LoadException = FailureText(E);
        // a list layout without a graphic is failed, not waiting: drawing it must start no loader
        GGraphicCalculated = true;
    }
}

void TQClass_QVLayout::PrepareGraphicForQV() {
    if (!GGraphic) return;
    GGraphic->QView_PrepareGraphic();
    // Read after the preparation, in the same order as for file layouts, where HandOver prepares
    // and LoadGraphicDone then takes the count.
    SingleFrameCount = GGraphic->SingleFrameCount();
    GGraphicCalculated = true;
}

int TQClass_QVLayout::ExecuteGraphicLoader(TQVThumbListItem* ListItem) {
    if (GGraphicCalculated || FParentQLL) return 0;
    // Stored before any early return, so the latest list item is the one redrawn, even if a loader
    // is already running for an earlier one.
    if (ListItem) QVListItem = ListItem;
    if (InGraphicLoader) return 1;
    // With five loaders running, a sixth layout gets a timer and answers 1. Its ticks come back
    // here every 100 ms and answer 1 again until a hand-back lowers the count to four; the next
    // tick then starts the loader and drops the timer.
    if (RunningQVLoaders >= MaxThumbLoaders || HoldQVLoaders) {
        if (QVListItemTimer) return 1;
        QVListItemTimer.reset(new QTimer);
        QVListItemTimer->setInterval(RetryInterval);
        QObject::connect(QVListItemTimer.get(), &QTimer::timeout, [this] { QVListItemTimerHit(); });
        QVListItemTimer->start();
        return 1;
    }
    InGraphicLoader = true;
    FreeRetryTimer();
    StartLoader()->start();
    return 2;
}

void TQClass_QVLayout::QVListItemTimerHit() {
    // The flag is shared by all layouts, so the first tick of one waiting layout ends the hold for
    // the others too. Passing no list item below keeps the one already remembered.
    HoldQVLoaders = false;
    ExecuteGraphicLoader(nullptr);
}

// Returns the loader connected but not started. The caller starts it, which lets GraphicNeeded add
// its own connection first.
TQVLoader* TQClass_QVLayout::StartLoader() {
    if (!GGraphic) GGraphic = std::shared_ptr<TQClass_Graphic>(CreateRoot<TQClass_Graphic>());
    // The graphic is shared, not handed over: the loader fills the same object the layout already
    // holds.
    auto* loader = new TQVLoader(GGraphic, FileName, this, true);
    FLoaders.push_back(loader);
    // the hand-back runs on the user-interface thread once the thread has ended; then the loader goes
    QObject::connect(loader, &QThread::finished, QCoreApplication::instance(), [loader] {
        if (loader->FLayout) loader->FLayout->LoadGraphicDone(loader);
        else --RunningQVLoaders;
        loader->deleteLater();
    }, Qt::QueuedConnection);
    return loader;
}

void TQClass_QVLayout::LoadGraphicDone(QThread* Sender) {
    auto* loader = dynamic_cast<TQVLoader*>(Sender);
    if (!loader) return;
    const auto it = std::find(FLoaders.begin(), FLoaders.end(), loader);
    // A loader that is not in the list was already handed back. Leaving here keeps the count from
    // being lowered twice.
    if (it == FLoaders.end()) return;
    FLoaders.erase(it);
    loader->FLayout = nullptr;
    --RunningQVLoaders;
    if (!loader->LoadException.isEmpty()) {
        // Drops only the layout's share; the loader holds its own until it is deleted.
        GGraphic.reset();
        LoadException = loader->LoadException;
    } else if (GGraphic) {
        SingleFrameCount = GGraphic->SingleFrameCount();
    }
    // Set before the list item is redrawn, since the redraw asks ExecuteGraphicLoader again and
    // must get 0 instead of starting another load.
    GGraphicCalculated = true;
    InGraphicLoader = false;
    FreeRetryTimer();
    if (TQVThumbListItem* item = QVListItem) {
        // Forgotten before the calls below, so that a new item registered during the redraw is not
        // wiped out afterwards.
        QVListItem = nullptr;
        item->SetCaption(QStringLiteral("_"));
        item->Redraw();
    }
}

// A true answer says that a load was made, not that it worked: after a failure Graphic() is null
// and LoadException holds the reason. Must be called on the user-interface thread.
bool TQClass_QVLayout::GraphicNeeded() {
    if (GGraphicCalculated) return false;
    TQVLoader* loader = StartLoader();
    QEventLoop wait;
    bool done = false;
    // queued after the hand-back's own connection, so it runs once the hand-back has
    QObject::connect(loader, &QThread::finished, &wait, [&] {
        done = true;
        wait.quit();
    }, Qt::QueuedConnection);
    loader->start();
    // A nested event loop is needed because the worker blocks until this thread has run HandOver;
    // a plain wait on the thread would deadlock. Other events are served meanwhile, so callers
    // must expect re-entry.
    if (!done) wait.exec();
    return true;
}

void TQClass_QVLayout::FreeRetryTimer() {
    QVListItemTimer.reset();
}

void TQClass_QVLayout::RemoveFromListItem() {
    FreeRetryTimer();
    QVListItem = nullptr;
}

// Does not start a load. PLLGraphic stands in as long as the layout has no graphic of its own.
QImage TQClass_QVLayout::ThumbNeeded() {
    if (GGraphic) return GGraphic->QView_ThumbNeeded();
    if (PLLGraphic) return PLLGraphic->QView_ThumbNeeded();
    return QImage();
}

// ---- tree, frame and objects ----

bool TQClass_QVLayout::IsPortalLayout() const {
    return GGraphic && GGraphic->GetPortalEnabled();
}

void TQClass_QVLayout::BeforeLeaveNode() {
    if (GGraphic) GGraphic->DATA_ClearObjects();
    ManualDataCalculated = false;
}

TQClass_QVLayouts* TQClass_QVLayout::ParentLayouts() const {
    return GetParentClass<TQClass_QVLayouts>();
}

TQClass_QVLayoutFolder* TQClass_QVLayout::ParentFolder() const {
    return GetParentClass<TQClass_QVLayoutFolder>();
}

TQClass_QQResult* TQClass_QVLayout::QOMObjects() const {
    TQClass_QVLayouts* tree = ParentLayouts();
    if (!tree) throw Exception(QStringLiteral("IERR:ParentLayouts"));
    return tree->QOMObjects();
}

// A folder that cannot be found counts as true as well, both for a list without a root folder and
// for an entry without a parent folder.
bool TQClass_QVLayout::ImmediateCalculate() const {
    TQClass_QVLayouts* tree = ParentLayouts();
    if (!tree) return true;
    const TQClass_QVLayoutFolder* folder =
        FParentQLL ? tree->FindARootFolder(TQVLayoutFolderType::qvlft_LayoutList, FParentQLL->GetClassFileName())
                   : ParentFolder();
    return folder ? folder->ImmediateCalculate() : true;
}

// Without a graphic nothing happens and the result is empty. With a graphic but outside a tree,
// QOMObjects raises its error, after the link map's ServiceQuery has already been cleared.
QString TQClass_QVLayout::AssignQVQOMObjects(bool AllowAssignStartObjectOnly) {
    if (!GGraphic) return QString();
    // the portal's page links of a previous object set must not follow the layout to the new objects
    if (TQClass_LinkMapItems* map = GGraphic->LinkMapItems()) map->ServiceQuery.clear();
    TQ_Quarvo* node = nullptr;
    if (TQClass_QVLayouts* tree = ParentLayouts()) {
        tree->Config()->LastObjectStartIndex = ObjectStartIndex;
        node = tree->QOMNode;
    }
    const QString result = GGraphic->AssignQOMObjects(node, *QOMObjects(), ObjectStartIndex, AllowAssignStartObjectOnly);
    return result.mid(1, 255);
}

bool TQClass_QVLayout::HasMFrame() const {
    return GGraphic && GGraphic->HasMFrames();
}

void TQClass_QVLayout::RedrawAllMFrameDataSequences() {
    if (GGraphic) GGraphic->QView_RedrawAllMFrameDataSequences();
}

QString TQClass_QVLayout::LayoutFileName() const {
    return FParentQLL ? QString() : FileName;
}

// ---- saving ----

void TQClass_QVLayout::SaveQVWork(TQClass_Graphic& SourceGraphic, bool RefreshGraphic) {
    SourceGraphic.SetIsLayout(true);
    SourceGraphic.Q4_ResetAllSelection();
    // Switched off before storing, so that neither the file nor the list's copy carries the
    // quick-layout flag.
    SourceGraphic.SetGraphicOption(TQClass_Graphic::OptionQuickLayout, false);
    // Looks up GGraphic when it is called, not when it is defined. After a refresh the flag
    // therefore goes to the fresh copy, which was taken while the flag was off in the source.
    const auto restoreQuickFlag = [this] {
        if (GGraphic) GGraphic->SetGraphicOption(TQClass_Graphic::OptionQuickLayout, true);
    };
    try {
        if (FParentQLL) {
            TQClass_Graphic* target = FParentQLL->GetLayoutByLListID(LayoutListID, false);
            if (!target) throw Exception(QStringLiteral("IERR:LayoutListID"));
            target->AssignClass(&SourceGraphic);
            FParentQLL->SaveQuarvoClassToFile(FParentQLL->GetClassFileName());
            if (RefreshGraphic) ReplaceGraphic(SourceGraphic.GetCopyOfGraphic(true, false));
            if (GlobalQVLayouts) GlobalQVLayouts->CheckRefreshLayoutListLayout(*this);
        } else {
            SourceGraphic.SaveToFile(FileName);
            if (RefreshGraphic) ReplaceGraphic(SourceGraphic.GetCopyOfGraphic(true, false));
        }
    } catch (...) {
        restoreQuickFlag();
        throw;
    }
    restoreQuickFlag();
    SourceGraphic.IsBadGraph = false;
    SourceGraphic.IsBadQVCGraph = false;
}

// A null graphic leaves the entry empty and returns early, with LoadException and
// GGraphicCalculated untouched. Otherwise the list link is set before the preparation, as in
// PrepareQVGraphic.
void TQClass_QVLayout::ReplaceGraphic(std::unique_ptr<TQClass_Graphic> AGraphic) {
    GGraphic = std::shared_ptr<TQClass_Graphic>(std::move(AGraphic));
    if (!GGraphic) return;
    if (FParentQLL) GGraphic->QVLayoutList = FParentQLL;
    LoadException.clear();
    PrepareGraphicForQV();
}

TQClass_QVLayoutFolder* TQClass_QVLayout::GetSaveAsFolder() const {
    if (FParentQLL) return dynamic_cast<TQClass_QVLayoutFolder*>(FParentQLL->PAllQVLayoutsFolder);
    return ParentFolder();
}

// False also when there is no save-as folder. SaveQVWorkAs does not make this check itself, so a
// caller that must avoid duplicate names asks here first.
bool TQClass_QVLayout::HasSaveAsNewName(const QString& NewName) const {
    const TQClass_QVLayoutFolder* folder = GetSaveAsFolder();
    return folder && folder->FolderObjects()->FindChildLayout(NewName);
}

TQClass_QVLayout* TQClass_QVLayout::SaveQVWorkAs(TQClass_Graphic& SourceGraphic, const QString& NewName) {
    TQClass_QVLayoutFolder* folder = GetSaveAsFolder();
    if (!folder) return nullptr;
    SourceGraphic.SetIsLayout(true);
    SourceGraphic.SetGraphicOption(TQClass_Graphic::OptionQuickLayout, false);
    SourceGraphic.Q4_ResetAllSelection();
    SourceGraphic.SetDescription(NewName);
    int listID = -1;
    QString newFileName;
    if (FParentQLL) {
        // The list receives its own copy, and the id it returns ties the new entry to that copy.
        // The entry shows a second copy made further down.
        listID = FParentQLL->AddLayout(SourceGraphic.GetCopyOfGraphic(true, false));
        try {
            FParentQLL->SaveQuarvoClassToFile(FParentQLL->GetClassFileName());
        } catch (...) {
            // the list in memory stays as its file is
            FParentQLL->DeleteLayout(listID);
            throw;
        }
    } else {
        newFileName = GetSaveAsNewFileName(NewName);
        SourceGraphic.SaveToFile(newFileName);
    }
    // Reached only after the list file or layout file was written, so a failed write leaves no
    // entry in the folder.
    TQClass_QVLayout* entry = folder->AddLayout();
    std::unique_ptr<TQClass_Graphic> shown = SourceGraphic.GetCopyOfGraphic(true, false);
    if (FParentQLL) {
        // Has to precede ReplaceGraphic, which reads the entry's list to link the shown graphic to
        // it.
        entry->SetParentLayoutList(FParentQLL);
        entry->LayoutListID = listID;
        entry->PLLGraphic = FParentQLL->GetLayoutByLListID(listID, false);
        shown->SetLListID(quint16(listID));
        // a layout of the list on its parent chain, without being one of the list's layouts
        shown->ParentQuarvo = FParentQLL->Layouts();
    } else {
        entry->FileName = newFileName;
    }
    entry->ReplaceGraphic(std::move(shown));
    // By now the entry has its graphic and file name or list id, from which GetUserClassName takes
    // the name.
    folder->ResortFolderObjects();
    SourceGraphic.IsBadGraph = false;
    SourceGraphic.IsBadQVCGraph = false;
    if (TQClass_QVLayouts* tree = entry->ParentLayouts()) tree->Config()->MerkeLastLayout(entry);
    return entry;
}

// With FileName "C:/L/Old.QLO" and NewName "A:B" the result is "C:/L/A_B.QLO". The new file always
// lands beside the current one.
QString TQClass_QVLayout::GetSaveAsNewFileName(const QString& NewName) const {
    return ExtractFilePath(FileName) + ValidFileName(NewName) + QStringLiteral(".QLO");
}

// ---- TQVLoader ----

TQVLoader::TQVLoader(std::shared_ptr<TQClass_Graphic> Graphic, const QString& FileName, TQClass_QVLayout* ALayout,
                     bool CreateSuspended)
    : FFileName(FileName), FLayout(ALayout), FGraphic(std::move(Graphic)) {
    // Counted at construction, not at start, and given back only after the finished signal. A
    // loader that is created but never started would hold a slot for good and keep
    // FreeQuickViewLayouts waiting.
    ++RunningQVLoaders;
    if (!CreateSuspended) start();
}

TQVLoader::~TQVLoader() {
    // Destroying a QThread that still runs ends the program, so the destructor waits for the
    // thread's last steps.
    wait();
}

void TQVLoader::Execute() {
    // Held through the blocking hand-over as well, so one loader reads and parses at a time. The
    // user-interface thread must never wait for this lock: the worker may hold it while waiting
    // for that thread.
    QMutexLocker lock(QVLoaderLock);
    bool readOK = false;
    QByteArray bytes;
    if (!FFileName.isEmpty()) {
        Trace(TQVLoaderStep::qvls_ReadStart);
        QFile file(ToLocalPath(FFileName));
        if (file.open(QIODevice::ReadOnly)) {
            bytes = file.readAll();
            // A failed open or read raises nothing here; the false flag tells HandOver to take the
            // other route.
            readOK = file.error() == QFileDevice::NoError;
        }
        Trace(TQVLoaderStep::qvls_ReadEnd);
    }
    // the parse and the preparation touch program-wide state: they run on the user-interface thread
    QMetaObject::invokeMethod(QCoreApplication::instance(), [this, readOK, &bytes] { HandOver(readOK, bytes); },
                              Qt::BlockingQueuedConnection);
}

void TQVLoader::HandOver(bool ReadOK, const QByteArray& Bytes) {
    // a loader whose layout has gone has nobody to hand its result to
    if (!FLayout) return;
    QString token;
    TQAction::ProgressOwnerLock(true, token);
    try {
        if (FFileName.isEmpty()) {
            // Without a file name the graphic is taken as already filled, and only its thumbnail
            // is made.
            FGraphic->QView_CallThumbNeeded();
        } else {
            Trace(TQVLoaderStep::qvls_ParseStart);
            try {
                // a failed read repeats through the normal load, which raises the file's own error
                if (ReadOK) {
                    try {
                        FGraphic->LoadFromFileContent(FFileName, Bytes, nullptr);
                    } catch (const std::exception& E) {
                        ReRaiseWithMessageRes(E, 2, 1632, {FFileName}, TQuarvoErrorCategorie::EC_IOError, -1);
                    }
                } else {
                    FGraphic->LoadFromFileExt(FFileName, nullptr);
                }
                FGraphic->QView_PrepareGraphic();
            } catch (...) {
                Trace(TQVLoaderStep::qvls_ParseEnd);
                throw;
            }
            Trace(TQVLoaderStep::qvls_ParseEnd);
        }
    } catch (const std::exception& E) {
        // Errors stop here, so the progress lock below is released with the token it was taken
        // with, and the worker's blocking call returns normally.
        LoadException = FailureText(E);
        // LoadGraphicDone recognises a failure only by a non-empty text, so an error without
        // message lines must still leave one.
        if (LoadException.isEmpty()) LoadException = QString::fromUtf8(E.what());
    }
    TQAction::ProgressOwnerLock(false, token);
}

// ---- global roots ----

void CreateQuickViewLayouts() {
    if (!QVLoaderLock) QVLoaderLock = new QMutex;
}

void FreeQuickViewLayouts() {
    // Comes first, so that layouts freed with the tree detach their loaders before the wait
    // begins.
    ReplaceGlobalQVLayouts(nullptr);
    // detached loaders still hand over and back: serve them until the last has gone, then free the lock
    while (RunningQVLoaders > 0) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Deletes the finished loaders now. Their destructors wait for the threads, so no worker can
    // still be using the lock when it is freed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete QVLoaderLock;
    QVLoaderLock = nullptr;
}

void BindSystemLibraryHooks_QuickViewLayouts() {
    using enum TSystemLibraryHook;
    TSystemLibraryHooks& hooks = SystemLibraryHooks();
    hooks[slh_CreateQuickViewLayouts] = CreateQuickViewLayouts;
    hooks[slh_FreeQuickViewLayouts] = FreeQuickViewLayouts;
}

} // namespace quarvo
