// The drawing surface on a layout-list page: the page owns a layout list and shows one of its layouts; reports of
// the list are walked through; the object of the object-manager tree goes into the first frame of the layout shown.
#include "window/TQGPaintForm.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_QuickViewLayout.h"
#include "document/TQClass_QuickViewLayouts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "platform/LeastForm.h"
#include "platform/Paths.h"
#include "runtime/ui/TQAction.h"
#include "shell/TDlg_TGProp.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"

#include <QApplication>
#include <QScopeGuard>

#include <limits>

namespace quarvo {

namespace {

const QString LayoutListSection = QStringLiteral("LayoutList");

bool SameCanonicalFile(const QString& A, const QString& B) {
    const QString Left = CanonicalGraphicFileName(A);
    return !Left.isEmpty() && Left == CanonicalGraphicFileName(B);
}

// The rest of AName after the prefix (letter case ignored), or a null string when it does not begin with it.
QString AfterPrefix(const QString& AName, const QString& APrefix) {
    if (!AName.startsWith(APrefix, Qt::CaseInsensitive)) return QString();
    return AName.mid(APrefix.size());
}

} // namespace

void TQGPaintForm::ShowListLayout(TQClass_Graphic* ALayout, QObject* AMsgWinHandle) {
    MsgWinHandle = AMsgWinHandle;
    // EnableBackSteps: the surface keeps undo steps of the layouts it shows (ShowGraphic prepares them).
    AllowBackStep = true;
    ShowGraphic(ALayout);
    ALayout->Q4_ResetAllSelection();
    // a sign library that cannot be read leaves its signs drawn as they can be; the layout is shown all the same
    try {
        ALayout->LoadUsedSgnTabs(QString());
    } catch (const std::exception&) {
    }
    GRFLayLst->ActLayoutNumb = ALayout->LListID();
}

void TQGPaintForm::ShowListLayoutOrFirst(int LListID) {
    if (TQClass_Graphic* Layout = GRFLayLst->GetLayoutByLListID(LListID, true)) {
        ShowListLayout(Layout, MsgWinHandle);
        FullScreenRedraw();
    } else {
        ResetGraph();
    }
}

void TQGPaintForm::InitLayoutListPage(const QString& FileName, QIODevice* S, int LayoutNr, QObject* AMsgWinHandle) {
    std::unique_ptr<TQClass_LayoutList> Fresh;
    TQClass_LayoutList* List = GRFLayLst.get();
    if (!List || !SameCanonicalFile(List->GetClassFileName(), FileName)) {
        // The new list is complete before the page gives up what it shows.
        Fresh = CreateRoot<TQClass_LayoutList>();
        if (S) {
            TQuarvoStream Stream;
            Stream.CopyFrom(*S, 0);
            Stream.SetPosition(0);
            Fresh->LoadQuarvoClassFromStream(Stream);
        } else {
            Fresh->LoadQuarvoClassFromFile(FileName, true);
        }
        Fresh->SetClassFileName(S ? FileName : ResolveFileCase(FileName));
        List = Fresh.get();
    }
    if (List->LayoutCount() == 0) throw EQuarvoError::CreateResFmt(1590, {FileName});
    TQClass_Graphic* Layout = List->GetLayoutByLListID(LayoutNr, true);
    if (Fresh) {
        if (GRFLayLst) SetObjectToFirstFrame(nullptr);
        CheckFreeGraphic();
        GRFLayLst = std::move(Fresh);
    } else if (Layout != ShownGraphic) {
        SetObjectToFirstFrame(nullptr);
        CheckFreeGraphic();
    }
    ShowListLayout(Layout, AMsgWinHandle);
    ZoomToPage();
    FullScreenRedraw();
    CheckIsReport(Layout->LListID());
}

bool TQGPaintForm::IsLayoutListPageWithSingleFrames() const {
    return IsLayoutListPage() && Graphic_HasSingleFrames();
}

int TQGPaintForm::LayoutListLayoutCount() const {
    return GRFLayLst ? GRFLayLst->LayoutCount() : 0;
}

int TQGPaintForm::ActLayoutNumbofLayoutList() const {
    return GRFLayLst ? GRFLayLst->ActLayoutNumb : 0;
}

void TQGPaintForm::SetLayoutListFileName(const QString& AName) {
    if (GRFLayLst) GRFLayLst->SetClassFileName(AName);
}

void TQGPaintForm::SetLayoutListADCName(const QString& AName) {
    if (GRFLayLst) GRFLayLst->ADCName = AName;
}

void TQGPaintForm::SetBadLayoutList(bool Value) {
    if (GRFLayLst) GRFLayLst->BadLayoutList = Value;
}

void TQGPaintForm::ChangeLayout(int NewLayoutNumb, QObject* AMsgWinHandle) {
    if (!GRFLayLst) return;
    TQClass_Graphic* Layout = GRFLayLst->GetLayoutByLListID(NewLayoutNumb, true);
    if (!Layout) return;
    if (ShownGraphic && ShownGraphic->IsBadGraph) GRFLayLst->BadLayoutList = true;
    SetObjectToFirstFrame(nullptr);
    CheckFreeGraphic();
    ShowListLayout(Layout, AMsgWinHandle);
    FullScreenRedraw();
    if (IsDefaultList()) UserRegWriteInteger(GRFMainRegKey, LayoutListSection, QStringLiteral("Index"), NewLayoutNumb);
}

void TQGPaintForm::SetNewLayout(int NewLayoutNumb, TQ_Quarvo* QOMClass) {
    ChangeLayout(NewLayoutNumb, MsgWinHandle);
    SetObjectToFirstFrame(QOMClass);
    SetGraphic_BadGraph(false);
    ZoomToPage();
}

int TQGPaintForm::TrySetLayoutByName(const QString& AName) {
    if (!GRFLayLst) return -1;
    if (const QString Layout = AfterPrefix(AName, QStringLiteral("LAYOUT:")); !Layout.isNull())
        return GRFLayLst->GetLListIDByName(Layout);
    const QString Report = AfterPrefix(AName, QStringLiteral("REPORT:"));
    if (Report.isNull()) return -1;
    const TQClass_LayoutReports* Reports = GRFLayLst->Reports();
    ActReport = Reports ? Reports->GetReportIdxByName(Report) : -1;
    if (ActReport >= 0) UserRegWriteString(GRFMainRegKey, LayoutListSection, QStringLiteral("Report"), Report);
    return GRFLayLst->GetFirstLayoutIdxOfReport(ActReport);
}

void TQGPaintForm::SetLayListLayoutByDesc(const QString& LocTypeDesc) {
    if (!GRFLayLst || !QuarvoConfig) return;
    const int Id = GRFLayLst->GetLListIDByName(QuarvoConfig->LayoutTypesList.Values(LocTypeDesc));
    if (Id < 0) return;
    if (!ShownGraphic || ShownGraphic->LListID() != Id) ChangeLayout(Id, MsgWinHandle);
    CheckIsReport(Id);
}

int TQGPaintForm::AddToLayoutList(TQGPaintForm* FromWin, const QString& ReserveName) {
    if (!GRFLayLst || !FromWin || !FromWin->ShownGraphic) return -1;
    // the copy is freed when the list does not take it
    std::unique_ptr<TQClass_Graphic> Copy = FromWin->ShownGraphic->GetCopyOfGraphic(true, false);
    if (Copy && Copy->Description().isEmpty()) Copy->SetDescription(ReserveName);
    const int Id = GRFLayLst->AddLayout(std::move(Copy));
    CheckIsReport(Id);
    return Id;
}

void TQGPaintForm::DeleteLayoutInLayoutList(int ANumb) {
    if (!GRFLayLst) return;
    TQClass_Graphic* Layout = GRFLayLst->GetLayoutByLListID(ANumb, false);
    if (!Layout || Layout != ShownGraphic) {
        GRFLayLst->DeleteLayout(ANumb);
        return;
    }
    // The shown layout is forgotten before the list frees it; the first of the others takes its place.
    SetObjectToFirstFrame(nullptr);
    CheckFreeGraphic();
    GRFLayLst->DeleteLayout(ANumb);
    ShowListLayoutOrFirst(-1);
}

void TQGPaintForm::ConfigureLayoutList() {
    if (!GRFLayLst) return;
    const int Shown = GRFLayLst->ActLayoutNumb;
    SetObjectToFirstFrame(nullptr);
    CheckFreeGraphic();
    FullScreenRedraw();
    const auto ShowAgain = qScopeGuard([&] { ShowListLayoutOrFirst(Shown); });
    QWidget* Active = QApplication::activeWindow();
    const QPoint Centre = Active ? Active->geometry().center() : QPoint();
    if (ExecutePropertiesDialog(GRFLayLst.get(), GRFLayLst->GetClassFileName(), nullptr, Centre,
                                TEW_PosType::ewpt_Center, {}, 800, 600, 400, nullptr, QEvent::None))
        GRFLayLst->BadLayoutList = true;
}

void TQGPaintForm::StoreLayoutList(const QString& FileName) {
    if (!GRFLayLst) return;
    GRFLayLst->SaveToFileExt(FileName);
    SetGraphic_BadGraph(false);
    if (IsDefaultList())
        UserRegWriteString(GRFMainRegKey, LayoutListSection, QStringLiteral("Default"), GRFLayLst->GetClassFileName());
    // The quick view holds its own copy of a list it shows: its tree is dropped, to be built from the stored lists
    // when next needed.
    if (GlobalQVLayouts &&
        GlobalQVLayouts->FindARootFolder(TQVLayoutFolderType::qvlft_LayoutList, GRFLayLst->GetClassFileName())) {
        GlobalQVLayouts->Config()->REGSave(QVLConfigRegOption::CRG_FullSave);
        ReplaceGlobalQVLayouts(nullptr);
    }
}

void TQGPaintForm::StoreLayoutListToStream(QIODevice& S) {
    if (GRFLayLst) GRFLayLst->SaveQuarvoClassToStream(S);
}

bool TQGPaintForm::IsSystemQLL() const {
    if (!GRFLayLst || !QuarvoConfig) return false;
    const TQClass_QuarvoConfigSystem* System = QuarvoConfig->GetConfigSystem();
    return System && System->FileIsSystemLayoutList(GRFLayLst->GetClassFileName());
}

bool TQGPaintForm::IsDefaultList() const {
    return GRFLayLst && SameCanonicalFile(GRFLayLst->GetClassFileName(), GetDefaultLayoutListName());
}

bool TQGPaintForm::CanClosePage() const {
    if (!GRFLayLst) return !Graphic_BadGraph();
    if (IsSystemQLL()) return true;
    return !Graphic_BadGraph() && !GRFLayLst->BadLayoutList;
}

// ---- reports ----

void TQGPaintForm::CheckIsReport(int LayoutLLID) {
    if (!GRFLayLst) {
        ActReport = -1;
        return;
    }
    const QString Name = UserRegReadString(GRFMainRegKey, LayoutListSection, QStringLiteral("Report"), QString());
    const TQClass_LayoutReports* Reports = GRFLayLst->Reports();
    const int Index = Reports && !Name.isEmpty() ? Reports->GetReportIdxByName(Name) : -1;
    if (Index < 0) return;
    const TQClass_IDList* IDs = Reports->Report(Index)->LayoutIDs();
    if (IDs && LayoutLLID >= 0 && IDs->HasID(quint32(LayoutLLID))) {
        ActReport = Index;
        return;
    }
    ActReport = -1;
    UserRegWriteString(GRFMainRegKey, LayoutListSection, QStringLiteral("Report"), QString());
}

TQClass_LayoutReport* TQGPaintForm::GetActReport() const {
    const TQClass_LayoutReports* Reports = GRFLayLst ? GRFLayLst->Reports() : nullptr;
    return Reports && ActReport >= 0 && ActReport < Reports->Count() ? Reports->Report(ActReport) : nullptr;
}

void TQGPaintForm::CheckEmptyReport() {
    if (!CanPrintReport()) ActReport = -1;
}

bool TQGPaintForm::CanPrintReport() const {
    const TQClass_LayoutReport* Report = GetActReport();
    return Report && Report->LayoutIDs() && Report->LayoutIDs()->Count() > 0;
}

int TQGPaintForm::GetReportLayoutIdx(bool Wie) const {
    const TQClass_LayoutReport* Report = GetActReport();
    const TQClass_IDList* IDs = Report ? Report->LayoutIDs() : nullptr;
    if (!IDs || !GRFLayLst) return -1;
    const int Position = IDs->IndexOfID(quint32(GRFLayLst->ActLayoutNumb)) + (Wie ? 1 : -1);
    return Position >= 0 && Position < IDs->Count() ? Position : -1;
}

int TQGPaintForm::ChangeReportLayout(bool Wie) const {
    const int Position = GetReportLayoutIdx(Wie);
    return Position < 0 ? -1 : int(GetActReport()->LayoutIDs()->GetID(Position));
}

// ---- the end of a page, quick-view work and the objects of the tree ----

void TQGPaintForm::BeforeDestroy() {
    if (ShownGraphic) ShownGraphic->GraphicStates.Exclude(TGraphicState::gsta_InRemoveFromUI);
    if (!GRFLayLst) return;
    SetMsgWinHandle(nullptr);
    {
        QString Token;
        TQAction::ProgressOwnerLock(true, Token);
        const auto Release = qScopeGuard([&] { TQAction::ProgressOwnerLock(false, Token); });
        SetObjectToFirstFrame(nullptr);
    }
    (void)GraphToNull();
    GRFLayLst.reset();
}

void TQGPaintForm::StartQVWork(TQ_Quarvo* PQVLAYOUT, TQ_Quarvo* QOMClass) {
    auto* QVLayout = dynamic_cast<TQClass_QVLayout*>(PQVLAYOUT);
    if (!QVLayout || !ShownGraphic) return;
    if (TQClass_LayoutList* Parent = QVLayout->ParentQLL()) {
        // The page reads the list afresh from its file: the quick view's list and layout stay with the quick view.
        auto Fresh = CreateRoot<TQClass_LayoutList>();
        {
            QString Token;
            TQAction::ProgressOwnerLock(true, Token);
            const auto Release = qScopeGuard([&] { TQAction::ProgressOwnerLock(false, Token); });
            Fresh->LoadQuarvoClassFromFile(Parent->GetClassFileName(), true);
        }
        Fresh->SetClassFileName(ResolveFileCase(Parent->GetClassFileName()));
        AddToGraphicHistory(Fresh->GetClassFileName());
        const int ID = ShownGraphic->LListID();
        Fresh->ActLayoutNumb = ID;
        TQClass_Graphic* Layout = Fresh->GetLayoutByLListID(ID, false);
        if (!Layout) throw EQuarvoError::CreateResFmt(3304, {QString::number(ID)});
        TQClass_Graphic* QuickLayout = ShownGraphic == FOwnedGraphic.get() ? nullptr : ShownGraphic;
        CheckFreeGraphic();
        GRFLayLst = std::move(Fresh);
        ShowGraphic(Layout);
        CurrentQVLayout = nullptr;
        try {
            SetObjectToFirstFrame(QOMClass);
        } catch (...) {
            // an ordinary page again, showing the quick-view layout it showed before
            ShownGraphic = nullptr;
            GRFLayLst.reset();
            if (QuickLayout) {
                SetQuickLayout(QuickLayout);
                CurrentQVLayout = QVLayout;
            } else {
                ResetGraph();
            }
            throw;
        }
    } else {
        // The page works on a copy of what the quick view shows; the quick view keeps its own prepared document.
        std::unique_ptr<TQClass_Graphic> Work = ShownGraphic->CreateCopy<TQClass_Graphic>();
        Work->SetClassFileName(ShownGraphic->GetClassFileName());
        Work->SetGraphicOption(TQClass_Graphic::OptionQuickLayout, false);
        Work->CALC_Initialization();
        CheckFreeGraphic();
        TakeGraphic(std::move(Work));
        CurrentQVLayout = nullptr;
        // a layout of a reference list is read through the list only: its file is not offered for opening
        if (!QVLayout->ParentQLC() && !QVLayout->FileName.isEmpty()) AddToGraphicHistory(QVLayout->FileName);
    }
    SetMsgWinHandle(MsgWinHandle);
    ZoomToPage();
    if (AllowBackStep) ShownGraphic->PrepareBackFunction();
    ShownGraphic->Q4_SelectionChangedUnselectAll();
    ShownGraphic->SetGRLPagesC();
    ShownGraphic->Q4_ShowActLayer();
    FullScreenRedraw();
}

void TQGPaintForm::SetObjectToFirstFrame(TQ_Quarvo* QOMClass) {
    if (QAction) QAction->Start(1494, 100, {TQDActionOption::qdaOpt_AllowCancel});
    const auto Stop = qScopeGuard([] {
        if (QAction) QAction->Stop();
    });
    if (ShownGraphic) ShownGraphic->SetObjectToFirstFrame(QOMClass);
    FullScreenRedraw();
}

void TQGPaintForm::UpdateJoinedObjectFromQOM(TQ_Quarvo* QOMObject) {
    if (!ShownGraphic) return;
    // the refresh runs also when the document fails
    const auto Refresh = qScopeGuard([this] {
        ShownGraphic->Q4_RefreshSelectedObjName();
        ShownGraphic->Q4_CoordChangedUnknown();
        ShownGraphic->SetGRLPagesC();
        ShownGraphic->IsBadGraph = true;
        FullScreenRedraw();
    });
    ShownGraphic->UpdateJoinedObjectFromQOM(QOMObject);
}

bool TQGPaintForm::HasJoinedLoc(const QString& APrjID, const QString& ALocID) const {
    bool Number = false;
    const int LocID = ALocID.toInt(&Number);
    if (!ShownGraphic || !Number || LocID < std::numeric_limits<qint16>::min() ||
        LocID > std::numeric_limits<qint16>::max())
        return false;
    return ShownGraphic->HasJoinedLoc(APrjID, qint16(LocID));
}

} // namespace quarvo
