/*
 * Keeps graphic documents on the tabs of one window, loading, saving, switching and closing them,
 * with a quick view as the window's second mode. Pages and tabs share one order, so a tab's index
 * is also its page's index. Work that lets events run raises the page's InWork count and finishes
 * with EndPageWork; a close that arrives meanwhile waits or is refused. Code that replaces what a
 * page shows stops the property connection first and restarts it through a scope guard. Node
 * changes in the tree all pass through HandleNodeChange, and the questions to the user come before
 * RemoveGraphicPage, which asks none itself.
 */
#include "window/TGRF_MAIN.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "core/TQ_Quarvo.h"
#include "database/TQDODatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_QuickViewLayouts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "primitives/TQL_EditorOptions.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Project.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/TGRF_Page.h"
#include "window/TGraphMPlay.h"
#include "window/TGraphicsWindowHooks.h"
#include "window/TQGPaintForm.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace quarvo {

namespace {
// Main-window code 6: refresh the command list.
constexpr WPARAM MQ3_ShowMethods = 6;

// The message name is registered at the first call and the type kept, so event can compare every
// arriving event with it cheaply.
QEvent::Type GraphicsWindowMessage() {
    static const QEvent::Type Type = RegisterWindowMessage(QStringLiteral("Quarvo-MQG"));
    return Type;
}

// The four filter lines of the open dialog, in their order.
QString GraphicOpenFilter() {
    return GetText(3084) + QLatin1Char('\n') + GetText(1564) + QLatin1Char('\n') + GetText(1407) + QLatin1Char('\n') +
           GetText(1435);
}

// An archive page of the database (names compared without regard to case).
bool IsArchivePageOf(const TGRF_Page& APage, const QString& ADatabaseName) {
    return APage.ADCObject && SameText(APage.ADCObject->ADCLink_DatabaseName(), ADatabaseName);
}

// Flags the shown graphic as leaving the window before its page is taken down. A page without a
// graphic needs no mark.
void MarkRemoving(TGRF_Page& APage) {
    if (TQClass_Graphic* Shown = APage.Graphic()) Shown->GraphicStates.Include(TGraphicState::gsta_InRemoveFromUI);
}
} // namespace

// One shared set of hooks, returned by reference so that other code can fill it. Any hook may stay
// empty, so each is tested before it is called. The tool hooks are read in InitMethodForm only:
// one set later gives an existing window no tool, while the section hooks are read at every close.
TGraphicsWindowHooks& GraphicsWindowHooks() {
    static TGraphicsWindowHooks Hooks;
    return Hooks;
}

// The order matters: InitMethodForm returns at once while FPageCt is null, so the controls must be
// built before it can create the first page.
TGRF_MAIN::TGRF_MAIN(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    setObjectName(QStringLiteral("GRF_MAIN"));
    BuildControls();
    InitMethodForm();
    CreateHintsAndTags();
    SetControlStatus();
    SetControlText();
}

// DoneMethodForm is called here because the window's members are still alive; once this body has
// ended, a base destructor could no longer reach this class's override.
TGRF_MAIN::~TGRF_MAIN() {
    RemoveQVLayoutsReleaseHandler(FQVReleaseHandler);
    DoneMethodForm();
}

// Builds the window as one column: caption row, upper dock, the middle with the left bar and the
// splitter, then the status bar. No page is added here; the tab signals are connected at the end
// and the first tab comes with InitMethodForm.
void TGRF_MAIN::BuildControls() {
    QFont Font(QStringLiteral("Tahoma"));
    Font.setPointSize(8);
    setFont(Font);
    auto* Main = NewColumnLayout(this);

    MasterTopPanel = new TQuarvoPanel(this);
    MasterTopPanel->setObjectName(QStringLiteral("MasterTopPanel"));
    MasterTopPanel->setFixedHeight(24);
    auto* TopRow = NewRowLayout(MasterTopPanel);
    CaptionPanel = new TQuarvoCaptionPanel(MasterTopPanel);
    CaptionPanel->setObjectName(QStringLiteral("CaptionPanel"));
    CaptionPanel->SetHAlignment(TAlignment::taLeftJustify);
    CaptionPanel->ForceColor(palette().color(QPalette::Midlight));
    TopRow->addWidget(CaptionPanel, 1);
    Main->addWidget(MasterTopPanel);

    Controlbar_DockTop = new QWidget(this);
    Controlbar_DockTop->setObjectName(QStringLiteral("Controlbar_DockTop"));
    Main->addWidget(Controlbar_DockTop);

    auto* Middle = new QHBoxLayout;
    Middle->setContentsMargins(0, 0, 0, 0);
    Middle->setSpacing(0);
    Controlbar_Left = new QWidget(this);
    Controlbar_Left->setObjectName(QStringLiteral("Controlbar_Left"));
    Controlbar_Left->setFixedWidth(40);
    Middle->addWidget(Controlbar_Left);
    PropsHorSplitter = new QSplitter(Qt::Horizontal, this);
    PropsHorSplitter->setObjectName(QStringLiteral("PropsHorSplitter"));
    PNProperties = new TQuarvoPanel(PropsHorSplitter);
    PNProperties->setObjectName(QStringLiteral("PNProperties"));
    PNProperties->resize(260, PNProperties->height());
    PNProperties->setMinimumWidth(255);
    PNProperties->hide();
    PNGraphicSide = new QWidget(PropsHorSplitter);
    PNGraphicSide->setObjectName(QStringLiteral("PNGraphicSide"));
    auto* Side = NewColumnLayout(PNGraphicSide);
    FPageCt = new QTabWidget(PNGraphicSide);
    FPageCt->setObjectName(QStringLiteral("PageCt"));
    FPageCt->setFocusPolicy(Qt::NoFocus);
    FPageCt->tabBar()->setMouseTracking(true);
    Side->addWidget(FPageCt, 1);
    // Adding the two panels explicitly fixes their order: properties at index 0, graphic side at
    // index 1. The stretch factor below relies on it, so that extra width goes to the graphic and
    // not to the properties.
    PropsHorSplitter->addWidget(PNProperties);
    PropsHorSplitter->addWidget(PNGraphicSide);
    PropsHorSplitter->setStretchFactor(1, 1);
    Middle->addWidget(PropsHorSplitter, 1);
    Main->addLayout(Middle, 1);

    MethodStatusBar = new QStatusBar(this);
    MethodStatusBar->setObjectName(QStringLiteral("MethodStatusBar"));
    MethodStatusBar->setFixedHeight(31);
    MethodStatusBar->setSizeGripEnabled(false);
    BuildStatusPanels();
    Main->addWidget(MethodStatusBar);
    BuildCommandControls();
    BuildPropsPanel();
    // quick view
    BuildQuickViewControls();

    // The tab bar reports the click before it switches, so PageCtChanging still finds the old page
    // active. Switches made by code send no click; LoadFile and WechsleGRFPage therefore call
    // PageCtChanging themselves.
    connect(FPageCt->tabBar(), &QTabBar::tabBarClicked, this, [this](int Index) {
        if (Index != FPageCt->currentIndex()) GuardedCall([&] { PageCtChanging(); });
    });
    // While RemoveGraphicPage deletes a tab this signal is ignored, since the pages and tabs may
    // not match at that moment. RemoveGraphicPage calls PageCtChange once itself afterwards.
    connect(FPageCt, &QTabWidget::currentChanged, this, [this] {
        if (!FInPageRemoval) GuardedCall([&] { PageCtChange(); });
    });
}

// ---- the command-window protocol ----

void TGRF_MAIN::InitMethodForm() {
    // The base constructor calls this before the controls exist; the window's own constructor calls it again.
    if (!FPageCt) return;
    // The quick view is the default start. Whoever wants the full window or a file at start must
    // change these two members after construction and before InitAfterShow reads them.
    StartWithQV = true;
    LoadOnStartFile.clear();
    QuickView_HideFullGraphic();
    FilePopupFromTab = false;
    PropConnectionStopped = false;
    PropChangeInWork = false;
    FGRFPages = std::make_unique<TGRF_Pages>();
    FGRFPages->AddGRFPage(0, this, FPageCt);
    const TGraphicsWindowHooks& Hooks = GraphicsWindowHooks();
    // A tool whose hook is empty stays a null pointer, which the later users of the tools allow
    // for.
    if (Hooks.CreateCrossSectionObjectsTool)
        Tool_CrossSectionObjects = Hooks.CreateCrossSectionObjectsTool(ApplicationMainForm);
    if (Hooks.CreateCrossSectionLineTool) Tool_CrossSectionLine = Hooks.CreateCrossSectionLineTool(ApplicationMainForm);
    if (Hooks.CreateSitePlanObjectsTool) Tool_SitePlanObjects = Hooks.CreateSitePlanObjectsTool(ApplicationMainForm);
}

// Takes the window's contents down in order: property panel, documents, tab sheets, tools.
// FGRFPages doubles as the mark that there is something to free, so a second call, such as the
// destructor's after an earlier one, does nothing.
void TGRF_MAIN::DoneMethodForm() {
    if (!FGRFPages) return;
    DonePropsPanel();
    delete FGraphMPlay.data();
    // The pages with their documents, then their tab sheets (their surfaces go with them). The page control reports
    // no page changes meanwhile: the window is going, and what its controls would show (its tree node among them)
    // may be gone already.
    const QSignalBlocker quiet(FPageCt);
    FGRFPages.reset();
    // removeTab only detaches a sheet and leaves it alive, so each one is deleted by hand. Index 0
    // is taken every time because the remaining tabs move down.
    while (FPageCt->count() > 0) {
        QWidget* Sheet = FPageCt->widget(0);
        FPageCt->removeTab(0);
        delete Sheet;
    }
    // The tools were created for the main form, not for this window, so they would outlive it
    // without this. The guarded pointers read null for a tool that is already gone, and deleting
    // null does nothing.
    for (QPointer<TQuarvoToolDlg>* Tool : {&Tool_CrossSectionObjects, &Tool_CrossSectionLine, &Tool_SitePlanObjects})
        delete Tool->data();
    // the custom colours chosen in the colour dialog meanwhile are kept for the next session
    WriteColorDialogColors();
}

// The quick view's help comes first, then the frame's. A frame answers a negative number when it
// has no help of its own; 0 still counts as an answer.
int TGRF_MAIN::GetHelpID() {
    if (QuickView_Visible()) return 149;
    // the shown property frame's help; the window's own while the panel shows no frame
    if (Props_PageActive() && FGraphicFrameHandler)
        if (const int FrameHelp = FGraphicFrameHandler->GetHelpID(); FrameHelp >= 0) return FrameHelp;
    return 33;
}

void TGRF_MAIN::LanguageChanged() {
    TQuarvoMethodForm::LanguageChanged();
    if (FGRFPages) FGRFPages->LanguageChanged();
    if (TGRF_Page* Page = GetActGRFPage(); Page && Page->Graphic()) Page->Graphic()->RefreshStatusBarText();
    PropsLanguageChanged();
    for (const QPointer<TQuarvoToolDlg>& Tool : {Tool_CrossSectionObjects, Tool_CrossSectionLine, Tool_SitePlanObjects})
        if (Tool) Tool->LanguageChanged();
}

// The result tells whether the window can work with the node. The start index is reset before that
// test, so a refused node resets it too.
bool TGRF_MAIN::PrepareNode() {
    // a new node is shown from its first object on
    if (GlobalQVLayouts && GlobalQVLayouts->Config()) GlobalQVLayouts->Config()->LastObjectStartIndex = 0;
    return IsGraphicNode(QOMClass());
}

void TGRF_MAIN::DisplayNode() {
    HandleNodeChange();
}

// Brings the window into its first mode. Starting with the quick view returns early, so neither
// the start file nor the palette is considered then. Otherwise the controls that InitMethodForm
// hid are shown again before the file is loaded.
void TGRF_MAIN::InitAfterShow() {
    Props_PreparePanel();
    FGRFPages->SetMsgWinHandle(this);
    if (StartWithQV) {
        QuickView_SwitchMode();
        return;
    }
    QuickView_ShowFullGraphic();
    if (!LoadOnStartFile.isEmpty()) {
        const QString File = LoadOnStartFile;
        // UseActPage is true, so the file goes into the first, still empty page and InsertPage has
        // no effect. The last false keeps the problems noted during loading from being shown at
        // start.
        GuardedCall([&] { LoadFile(File, true, true, false); });
    }
    try {
        if (UserRegReadBool(GRFMainRegKey, QStringLiteral("UserPalOpt"), QStringLiteral("PalVisible"), false))
            ShowPalette();
    } catch (const std::exception&) {
        // A palette that cannot be shown at the first show is ignored.
    }
}

// A page in work refuses the close but remembers it: the EndPageWork that ends the last work posts
// the close again. A refused question also answers false. The property settings are written only
// once every question has been passed, and before the panel closes.
bool TGRF_MAIN::CanDestroyMethod() {
    if (AnyPageInWork()) {
        FDestroyAfterWork = true;
        return false;
    }
    if (!TryRemoveAllPages()) return false;
    ClosePaletteOnDestroy();
    Props_WriteRegEntries();
    Props_Close();
    return true;
}

void TGRF_MAIN::HandleObjDataChange(quint8 SenderType) {
    if (SenderType != quint8(TMethodIdent::CWT_BASEditor)) return;
    TQOM_Elementar* Node = QOMClass();
    if (!QuickView_Visible() && (dynamic_cast<TQOMDB_Object*>(Node) || dynamic_cast<TQOMDB_MesPoint*>(Node)))
        UpdateJoinedObjects(*Node);
    HandleNodeChange();
}

// Refreshes the pages that use the object, matched by project and object number together.
// Layout-list pages are skipped here because HandleObjDataChange calls HandleNodeChange next,
// which hands them the node's objects anew.
void TGRF_MAIN::UpdateJoinedObjects(TQOM_Elementar& ANode) {
    const QString ProjectID = ANode.PRJ_ID();
    const QString ObjectID = QString::number(ANode.LOC_ID());
    for (int i = 0; i < FGRFPages->Count(); ++i) {
        TGRF_Page* Page = FGRFPages->Page(i);
        if (!Page->GRFWin || Page->GRFWin->IsLayoutListPage() || !Page->GRFWin->HasJoinedLoc(ProjectID, ObjectID))
            continue;
        WithPropsStopped([&] { Page->GRFWin->UpdateJoinedObjectFromQOM(&ANode); });
    }
}

// Looks a document up by database name, without regard to case, and document number, since numbers
// alone need not differ between databases. Answers the first matching page's index, or -1.
int TGRF_MAIN::FindADCPage(const QString& ADatabaseName, int ADocumentID) const {
    for (int i = 0; i < FGRFPages->Count(); ++i) {
        const TQClass_DocumentItem* Item = FGRFPages->Page(i)->ADCObject.get();
        if (Item && SameText(Item->ADCLink_DatabaseName(), ADatabaseName) && Item->ADC_ID() == ADocumentID) return i;
    }
    return -1;
}

// The number must convert as a whole: "17" is looked up, while "17a" or an empty text leaves Ok
// false and answers that the document is not in use.
bool TGRF_MAIN::ADCUsedInMethod(const QString& ADatabaseName, const QString& ADocumentID) {
    bool Ok = false;
    const int ID = ADocumentID.toInt(&Ok);
    return Ok && FindADCPage(ADatabaseName, ID) >= 0;
}

// Runs AWork with the property panel detached from the elements. The guard reattaches it on every
// way out, including an exception, after the controls have been brought up to date; AWork may
// therefore remove pages or return early.
void TGRF_MAIN::WithPropsStopped(const std::function<void()>& AWork) {
    StopPropsElementConnection();
    const auto Finish = qScopeGuard([this] {
        SetControlStatus();
        SetControlText();
        StartPropsElementConnection();
        PostShowMethods();
    });
    AWork();
}

bool TGRF_MAIN::ADCCanDatabaseClose(const QString& ADatabaseName) {
    bool Result = true;
    WithPropsStopped([&] {
        if (QuickView_Visible()) {
            // the quick view lets go of the objects of every database; it shows no archive pages
            QuickView_HandleQOMChange(GetActGRFPage(), nullptr, true, false);
            return;
        }
        // Runs from the last page down, so that removing page i leaves the lower indexes valid.
        // The first refusal ends the loop; archive pages closed before it stay closed.
        for (int i = FGRFPages->Count() - 1; i >= 0 && Result; --i) {
            TGRF_Page* Page = FGRFPages->Page(i);
            if (!IsArchivePageOf(*Page, ADatabaseName)) continue;
            FPageCt->setCurrentIndex(i);
            // A page in work refuses without a question. The removal then looks the index up again
            // by pointer instead of relying on i, as the question may have let other events run.
            Result = Page->InWork == 0 && CanClosePageQuery(*Page);
            if (Result) RemoveGraphicPage(FGRFPages->IndexOf(Page));
        }
    });
    return Result;
}

// The project is gone, so idle pages of its documents are removed without a question. A page in
// work is only noted; its later close runs through ClosePage, which does ask.
void TGRF_MAIN::ADCProjectDelete(const QString& ADatabaseName, const QString& AProjectID) {
    WithPropsStopped([&] {
        for (int i = FGRFPages->Count() - 1; i >= 0; --i) {
            TGRF_Page* Page = FGRFPages->Page(i);
            if (!IsArchivePageOf(*Page, ADatabaseName) || Page->ADCObject->ADCLink_PRJID() != AProjectID) continue;
            FPageCt->setCurrentIndex(i);
            RemovePageWhenIdle(Page);
        }
    });
}

// Answers whether a page now belongs to the document, be it new or shown before. Extra data of
// another class casts to null, and the document's own content is loaded instead.
bool TGRF_MAIN::ADCLoadDocument(TQ_Quarvo* ADocument, TQ_Quarvo* AExtraData) {
    // a graphic instance handed over by the archive belongs to the window from here on, shown or not
    ADCLoadDocumentSurface(ADocument, std::unique_ptr<TQClass_Graphic>(dynamic_cast<TQClass_Graphic*>(AExtraData)));
    auto* Item = dynamic_cast<TQClass_DocumentItem*>(ADocument);
    return Item && FindADCPage(Item->ADCLink_DatabaseName(), Item->ADC_ID()) >= 0;
}

// Answers the surface only when this call has filled it; a document already shown is just brought
// to the front and answers null. Instance is owned here, so it is freed on each early return. The
// content comes from Instance if given, otherwise from the document's stream, read as a layout
// list for type QLL and as a graphic for other types.
TQGPaintForm* TGRF_MAIN::ADCLoadDocumentSurface(TQ_Quarvo* ADocument, std::unique_ptr<TQClass_Graphic> Instance) {
    auto* Item = dynamic_cast<TQClass_DocumentItem*>(ADocument);
    if (!Item) return nullptr;
    StopPropsElementConnection();
    const auto Finish = qScopeGuard([this] {
        SetControlStatus();
        SetControlText();
        StartPropsElementConnection();
    });
    if (const int Shown = FindADCPage(Item->ADCLink_DatabaseName(), Item->ADC_ID()); Shown >= 0) {
        FPageCt->setCurrentIndex(Shown);
        return nullptr;
    }
    TGRF_Page* Page = GetActGRFPage();
    if (!Page) return nullptr;
    // An empty page takes the document, also an archive page left empty by a database that was not open; a page
    // that shows an archived document keeps it, even one without elements.
    const bool ShowsDocument = Page->ADCObject && Page->Graphic() && !Page->Graphic()->IsNewGraph;
    // DoFileNew and the events let through after it can change the active tab, so the page is
    // asked for again and tested again.
    if (Page->GRFWin->IsLayoutListPage() || Page->GRFWin->Graphic_HasElements() || ShowsDocument) {
        DoFileNew(false);
        QCoreApplication::processEvents();
        Page = GetActGRFPage();
        if (!Page) return nullptr;
    }
    // From here on every way out must pass exactly one EndPageWork: the closed database, the
    // failure and the normal end each have theirs. A missing one would leave the page, and with it
    // the window, refusing to close.
    ++Page->InWork;
    try {
        Page->ADCObject = CreateRoot<TQClass_DocumentItem>();
        Page->ADCObject->AssignClass(Item);
        Item->ADC_PRDATA.reset();
        TQClass_Database* Database =
            QuarvoApplication ? QuarvoApplication->Databases()->FindDataBase(Page->ADCObject->ADCLink_DatabaseName())
                              : nullptr;
        // Without an open database the page keeps its ADCObject but gets no content, so it still
        // counts as empty for the next document.
        if (!Database || !Database->QDODatabase() || !Database->QDODatabase()->IsOpen()) {
            EndPageWork(Page);
            return nullptr;
        }
        const QString FileName = Database->DOCUMENTS_GetDocumentFileName(Page->ADCObject->ADC_FILE());
        if (Instance) {
            Page->GRFWin->AssignGraphicInstance(std::move(Instance), FileName);
        } else if (Page->ADCObject->IsFileType(QStringLiteral("QLL"))) {
            if (!Item->ADC_DATA) throw EQuarvoError::CreateStr(QStringLiteral("The document has no content."));
            // The stream may stand anywhere after earlier use, so reading starts from its
            // beginning again.
            Item->ADC_DATA->seek(0);
            InitLayoutListPage(FGRFPages->IndexOf(Page), FileName, Item->ADC_DATA.get(), 0);
            Page->GRFWin->SetLayoutListFileName(FileName);
            Page->GRFWin->SetLayoutListADCName(Page->ADCObject->ADC_NAME());
            if (IsGraphicNode(QOMClass())) HandleNodeChange();
        } else {
            if (!Item->ADC_DATA) throw EQuarvoError::CreateStr(QStringLiteral("The document has no content."));
            Item->ADC_DATA->seek(0);
            Page->GRFWin->LoadGraphFromStream(*Item->ADC_DATA, true, Page->ADCObject->ADCLink_DatabaseName(), FileName);
        }
        PostShowMethods();
    } catch (...) {
        // EndPageWork comes first because it touches the page, which RemoveGraphicPage destroys. A
        // close noted meanwhile does no harm: its timer no longer finds the page and returns.
        EndPageWork(Page);
        RemoveGraphicPage(FGRFPages->IndexOf(Page));
        throw;
    }
    TQGPaintForm* Surface = Page->GRFWin;
    // The document is loaded by now, so problems reported here do not remove the page. They are
    // held back until EndPageWork has run and only then passed on to the caller.
    std::exception_ptr Problems;
    try {
        Surface->EXCEPTION_Show();
    } catch (...) {
        Problems = std::current_exception();
    }
    EndPageWork(Page);
    if (Problems) std::rethrow_exception(Problems);
    return Surface;
}

void TGRF_MAIN::DatabaseOpenEvent(const QString& ADatabaseName) {
    Q_UNUSED(ADatabaseName);
    if (IsGraphicNode(QOMClass())) HandleNodeChange();
}

void TGRF_MAIN::QOMEvent_RemoveObject() {
    // The node goes: the layout-list pages let go of its objects. The quick view lets go of the node only and keeps
    // showing its objects until it takes the next node, so that a refused question for a large node keeps them.
    if (!QuickView_Visible())
        HandleNodeChange(nullptr);
    else if (GlobalQVLayouts)
        GlobalQVLayouts->QOMNode = nullptr;
    TQuarvoMethodForm::QOMEvent_RemoveObject();
}

// Unknown stands for a missing page, surface or graphic alike, and ADCCanAddGrafik turns it into a
// refusal.
TGRFADCAddType TGRF_MAIN::ADCGetGRFDocType() const {
    const TGRF_Page* Page = GetActGRFPage();
    if (!Page || !Page->GRFWin) return TGRFADCAddType::grfad_unknown;
    const bool Archive = Page->IsADCPage();
    if (Page->GRFWin->IsLayoutListPage())
        return Archive ? TGRFADCAddType::grfad_dblayoutlist : TGRFADCAddType::grfad_layoutlist;
    if (!Page->Graphic()) return TGRFADCAddType::grfad_unknown;
    if (Page->Graphic()->IsLayout()) return Archive ? TGRFADCAddType::grfad_dblayout : TGRFADCAddType::grfad_layout;
    return Archive ? TGRFADCAddType::grfad_dbgrafik : TGRFADCAddType::grfad_grafik;
}

// Old data is cleared first, so a refusal never leaves the graphic of an earlier call behind. A
// true answer means that the archive accepts this type and the page has actually delivered data.
bool TGRF_MAIN::ADCCanAddGrafik(const TQClass_Database& ADatabase, TADCAddGraphic& GrafikData) {
    GrafikData.GraphicData.reset();
    GrafikData.AddType = ADCGetGRFDocType();
    TGRF_Page* Page = GetActGRFPage();
    if (!Page || GrafikData.AddType == TGRFADCAddType::grfad_unknown ||
        GrafikData.AddType == TGRFADCAddType::grfad_AssistentRunning)
        return false;
    const bool Layout =
        GrafikData.AddType == TGRFADCAddType::grfad_layout || GrafikData.AddType == TGRFADCAddType::grfad_dblayout;
    TADCAddObjectInfo Info;
    ADatabase.DOCUMENTS_GetTypeInfo(Layout ? QStringLiteral("QLO") : QStringLiteral("QGF"), Info);
    if (!Info.CanAdd) return false;
    Page->GRFWin->GetAddADCGrafData(GrafikData, Page->ADCObject.get());
    return GrafikData.GraphicData != nullptr;
}

// ---- the file hand-over ----

void TGRF_MAIN::COM_OpenGraphicFile(TExtMemIniFile& Params) {
    if (TGRF_Page* Page = GetActGRFPage(); Page && Page->GRFWin) Page->GRFWin->COM_OpenGraphicFile(Params);
    SetControlStatus();
    SetControlText();
}

// ---- pages ----

TGRF_Page* TGRF_MAIN::GetActGRFPage() const {
    // Answers null before InitMethodForm and after DoneMethodForm, so callers test the result.
    return FGRFPages && FPageCt ? FGRFPages->Page(FPageCt->currentIndex()) : nullptr;
}

int TGRF_MAIN::ActivePageIndex() const {
    return FPageCt->currentIndex();
}

// Posted rather than called, so the command list is refreshed after the current work has returned
// to the event loop.
void TGRF_MAIN::PostShowMethods() {
    PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_ShowMethods, 0);
}

void TGRF_MAIN::DoFileNew(bool InsertPage) {
    ResetDrawTool();
    BeforePropsElementDelete();
    // With three pages and the first one active, inserting gives index 1, right behind it;
    // appending gives index 3.
    const int Index = InsertPage ? ActivePageIndex() + 1 : FGRFPages->Count();
    TGRF_Page* Page = FGRFPages->AddGRFPage(Index, this, FPageCt);
    // The page counts as in work until its surface is set up: a close that arrives meanwhile waits for it.
    ++Page->InWork;
    QCoreApplication::processEvents();
    if (Page->GRFWin) Page->GRFWin->NewPageInit(this);
    EndPageWork(Page);
    SetControlStatus();
    SetControlText();
    PostShowMethods();
}

void TGRF_MAIN::DoFileOpen() {
    ResetDrawTool();
    QString FileName;
    if (!ExecuteOpenDialog(GraphicOpenFilter(), FileName, QStringLiteral("Graphics"))) return;
    LoadFile(FileName, false, true, true);
}

// AEntry counts from 1 as in a menu while the list counts from 0, so entry 1 reads element 0.
// Numbers outside the list are ignored.
void TGRF_MAIN::LoadFileFromHistory(int AEntry) {
    ResetDrawTool();
    if (!QuarvoConfig || AEntry < 1 || AEntry > QuarvoConfig->GraphicHistoryList.Count()) return;
    LoadFile(QuarvoConfig->GraphicHistoryList[AEntry - 1], false, true, true);
}

void TGRF_MAIN::AddFileToHistory(const QString& AFileName) {
    AddToGraphicHistory(AFileName);
}

TGRF_Page* TGRF_MAIN::InitLayoutListPage(int Index, const QString& LLFileName, QIODevice* S, int LayoutNr) {
    TGRF_Page* Page = FGRFPages->Page(Index);
    if (!Page || !Page->GRFWin) return nullptr;
    Page->GRFWin->InitLayoutListPage(LLFileName, S, LayoutNr, this);
    return Page;
}

// Hands the node's objects to the layout-list pages. A null node, another kind of node or one
// without objects gives Shown as null, which empties the frames. The result lives on in
// FNodeObjects because the frames point into it; the previous one may be released only after the
// loop has moved every frame over.
void TGRF_MAIN::SetNodeObjectsToLayoutListPages(TQOM_Elementar* ANode) {
    auto Objects = CreateRoot<TQClass_QQResult>();
    if (ANode && IsGraphicNode(ANode)) ANode->AddObjectsToQueryResult(*Objects, false);
    TQ_Quarvo* Shown = Objects->Objects() && Objects->Objects()->Count() > 0 ? Objects.get() : nullptr;
    const TGRF_Page* Active = GetActGRFPage();
    for (int i = 0; i < FGRFPages->Count(); ++i) {
        TGRF_Page* Page = FGRFPages->Page(i);
        if (!Page->GRFWin || !Page->GRFWin->IsLayoutListPage()) continue;
        // The property panel is tied to the active page's elements alone, so only that page needs
        // the connection stopped. The guard restarts it at the end of this pass, also after an
        // exception.
        if (Page == Active) StopPropsElementConnection();
        const auto Restart = qScopeGuard([&] {
            if (Page == Active) StartPropsElementConnection();
        });
        Page->GRFWin->SetObjectToFirstFrame(Shown);
    }
    // Every frame now holds the new objects: the ones shown before can go.
    FNodeObjects = std::move(Objects);
}

// Loads by extension first: .QLL is a layout list at once. Any other file is tried as a graphic
// and, if that fails, as a layout list. The caller must have made sure that there is an active
// page.
void TGRF_MAIN::LoadIntoActivePage(const QString& AFileName) {
    TGRF_Page* Page = GetActGRFPage();
    const auto AsLayoutList = [&] {
        int LayoutNr = 0;
        // Only the default layout list reopens at the layout number kept in the registry; every
        // other list starts at layout 0.
        if (CanonicalGraphicFileName(GetDefaultLayoutListName()) == CanonicalGraphicFileName(AFileName))
            LayoutNr = UserRegReadInteger(GRFMainRegKey, QStringLiteral("LayoutList"), QStringLiteral("Index"), 0);
        InitLayoutListPage(FGRFPages->IndexOf(Page), AFileName, nullptr, LayoutNr);
        if (IsGraphicNode(QOMClass())) HandleNodeChange();
    };
    if (SameText(ExtractFileExt(AFileName), QStringLiteral(".QLL"))) {
        AsLayoutList();
        return;
    }
    try {
        Page->GRFWin->LoadGraphFromFile(AFileName);
    } catch (const Exception& E) {
        // The first error is kept as text, because it is the one reported if the second attempt
        // fails too; the second attempt's own error is dropped.
        TStringList Lines;
        ErrorLinesToStrings(E, Lines);
        try {
            AsLayoutList();
        } catch (const std::exception&) {
            throw EQuarvoError::CreateList(Lines);
        }
    }
}

// A file that is already open is only activated. Otherwise it goes into the active page or a new
// one, and a page whose load fails is removed again, even when it was the active page before the
// call. The history takes the file only after a successful load.
void TGRF_MAIN::LoadFile(const QString& AFileName, bool UseActPage, bool InsertPage, bool ShowLoadExeception) {
    StopPropsElementConnection();
    const auto Finish = qScopeGuard([this] {
        StartPropsElementConnection();
        SetControlStatus();
        SetControlText();
    });
    if (const int Shown = FGRFPages->GetGRFPage(AFileName); Shown >= 0) {
        if (Shown != ActivePageIndex()) PageCtChanging();
        FPageCt->setCurrentIndex(Shown);
        return;
    }
    if (!UseActPage) DoFileNew(InsertPage);
    TGRF_Page* Page = GetActGRFPage();
    if (!Page) return;
    // The count keeps the page alive through processEvents, as removals from outside wait or
    // refuse while it is above zero.
    ++Page->InWork;
    QCoreApplication::processEvents();
    try {
        // The page receiving the file is made active again, should a posted message have changed the tab.
        FPageCt->setCurrentIndex(FGRFPages->IndexOf(Page));
        LoadIntoActivePage(AFileName);
    } catch (...) {
        // As in ADCLoadDocumentSurface, the work ends before the removal, since the page no longer
        // exists afterwards.
        EndPageWork(Page);
        RemoveGraphicPage(FGRFPages->IndexOf(Page));
        throw;
    }
    FPageCt->setTabText(FGRFPages->IndexOf(Page), Page->TabCaption());
    AddFileToHistory(AFileName);
    PostShowMethods();
    std::exception_ptr Problems;
    if (ShowLoadExeception) {
        try {
            Page->GRFWin->EXCEPTION_Show();
        } catch (...) {
            Problems = std::current_exception();
        }
    }
    EndPageWork(Page);
    if (Problems) std::rethrow_exception(Problems);
}

// Removes a page without asking and without looking at InWork; callers settle both beforehand. An
// index without a page does nothing.
void TGRF_MAIN::RemoveGraphicPage(int Index) {
    TGRF_Page* Page = FGRFPages->Page(Index);
    if (!Page) return;
    MarkRemoving(*Page);
    BeforePropsElementDelete();
    // The window is never left without a page: for the last one, a new page is appended first. The
    // old page at 0 and the new one at 1 then leave the new one at 0. DoFileNew lets events run,
    // so the old page is looked up again and may already be gone.
    if (FGRFPages->Count() == 1) {
        DoFileNew(false);
        Index = FGRFPages->IndexOf(Page);
        if (Index < 0) return;
    }
    {
        // The guard is set before the flag, so the flag is cleared even if the deletion throws;
        // left set, it would silence all later tab changes.
        const auto Guard = qScopeGuard([this] { FInPageRemoval = false; });
        FInPageRemoval = true;
        FGRFPages->DeleteGRFPage(Index, FPageCt);
    }
    PageCtChange();
}

void TGRF_MAIN::RemoveActGraphicPage() {
    if (TGRF_Page* Page = GetActGRFPage()) RemovePageWhenIdle(Page);
}

// The list holds a waiting page once, however often its close is requested.
void TGRF_MAIN::RemovePageWhenIdle(TGRF_Page* APage) {
    if (APage->InWork > 0) {
        if (!FCloseAfterWork.contains(APage)) FCloseAfterWork.append(APage);
        return;
    }
    RemoveGraphicPage(FGRFPages->IndexOf(APage));
}

bool TGRF_MAIN::AnyPageInWork() const {
    for (int i = 0; i < FGRFPages->Count(); ++i)
        if (FGRFPages->Page(i)->InWork > 0) return true;
    return false;
}

// Only the outermost work counts as the end: a count of 2 drops to 1 and nothing else happens. At
// zero, a waiting close of this page is started, and a waiting close of the window once no other
// page is in work.
void TGRF_MAIN::EndPageWork(TGRF_Page* APage) {
    if (--APage->InWork > 0) return;
    if (FCloseAfterWork.removeAll(APage) > 0) {
        // The close that waited: asked and run now, after the event that ended the work.
        QPointer<TGRF_MAIN> Self(this);
        // The close is put off by a timer because the caller still uses the page after this call.
        // APage may be deleted by then, so it is only compared by IndexOf until the page is known
        // to exist.
        QTimer::singleShot(0, this, [Self, APage] {
            if (!Self || Self->FGRFPages->IndexOf(APage) < 0) return;
            GuardedCall([&] { Self->ClosePage(APage); });
        });
    }
    if (FDestroyAfterWork && !AnyPageInWork()) {
        FDestroyAfterWork = false;
        PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_CloseMethod, LPARAM(MIdent));
    }
}

void TGRF_MAIN::DoFileClose() {
    if (TGRF_Page* Page = GetActGRFPage()) ClosePage(Page);
}

// Asks about an unfinished section first and about unsaved changes second; a refusal at either
// keeps the page open. During work the close is noted and repeated by EndPageWork.
void TGRF_MAIN::ClosePage(TGRF_Page* APage) {
    if (APage->InWork > 0) {
        if (!FCloseAfterWork.contains(APage)) FCloseAfterWork.append(APage);
        return;
    }
    if (!SectionFinishQuery(*APage)) return;
    if (!APage->CanClosePage() && !PageCloseQuestion(*APage)) return;
    MarkRemoving(*APage);
    WithPropsStopped([&] { RemoveGraphicPage(FGRFPages->IndexOf(APage)); });
}

// True means the page may close, also when there was nothing to save; false comes from a cancelled
// file dialog.
bool TGRF_MAIN::DoFileSave(TGRF_Page& APage) {
    TQClass_Graphic* Shown = APage.Graphic();
    if (APage.GRFWin && APage.GRFWin->IsLayoutListPage()) {
        // The whole list goes back to its file, never the shown layout alone.
        APage.GRFWin->StoreLayoutList(APage.GRFWin->GetGraphicFullFileName());
        return true;
    }
    if (!Shown) return true;
    QString FileName = APage.GRFWin->GetGraphicFullFileName();
    // A new graphic, or one without a file name, needs the dialog, whose filter follows whether it
    // is a layout.
    if (Shown->IsNewGraph || FileName.isEmpty()) {
        TStringList Filters;
        Filters.Add(Shown->IsLayout() ? GetText(1407) : GetText(1564));
        if (!ExecuteSaveDialog(Filters, FileName, QStringLiteral("Graphics"), false)) return false;
    }
    Shown->SaveToFile(FileName);
    // Cleared only after SaveToFile has returned, so a save that throws leaves the graphic marked
    // as changed.
    Shown->IsChangedGraph = false;
    const int Index = FGRFPages->IndexOf(&APage);
    if (Index >= 0) FPageCt->setTabText(Index, APage.TabCaption());
    return true;
}

// Works from the last page down and stops at the first refusal; pages removed until then stay
// removed. Only pages that will raise a question are brought to the front.
bool TGRF_MAIN::TryRemoveAllPages() {
    for (int i = FGRFPages->Count() - 1; i >= 0; --i) {
        TGRF_Page* Page = FGRFPages->Page(i);
        if (PageNeedsCloseCheck(*Page)) {
            FPageCt->setCurrentIndex(i);
            BringMeToFront();
            if (!CanClosePageQuery(*Page)) return false;
        }
        MarkRemoving(*Page);
        // Page 0 is marked but kept, because removing the last page would open a new one. Of three
        // pages, 2 and 1 go here and 0 goes in DoneMethodForm.
        if (i > 0) RemoveGraphicPage(i);
    }
    return true;
}

bool TGRF_MAIN::WechsleGRFPage(bool GoBack) {
    const int Count = FPageCt->count();
    if (Count == 0) return false;
    const int Current = ActivePageIndex();
    // Adding Count again keeps the result from being negative: going back from tab 0 of 3 gives
    // -1, then 2; going forward from tab 2 gives 0. With a single tab Next equals Current and
    // nothing changes.
    const int Next = ((GoBack ? Current - 1 : Current + 1) % Count + Count) % Count;
    if (Next == Current) return false;
    PageCtChanging();
    FPageCt->setCurrentIndex(Next);
    return true;
}

// Archive pages are told apart by where the document is stored and by being a list or not; only
// plain file pages distinguish a layout from a graphic.
TGRFPageIconKind TGRF_MAIN::PageCtGetImageIndex(const TGRF_Page& APage) const {
    const bool List = APage.GRFWin && APage.GRFWin->IsLayoutListPage();
    if (APage.ADCObject) {
        if (APage.ADCObject->StoredInDB())
            return List ? TGRFPageIconKind::pik_DBLayoutList : TGRFPageIconKind::pik_DBDocument;
        return List ? TGRFPageIconKind::pik_LinkLayoutList : TGRFPageIconKind::pik_LinkDocument;
    }
    if (List) return TGRFPageIconKind::pik_FileLayoutList;
    const TQClass_Graphic* Shown = APage.Graphic();
    return Shown && Shown->IsLayout() ? TGRFPageIconKind::pik_FileLayout : TGRFPageIconKind::pik_FileGraphic;
}

// Must run while the old page is still active, so that its drawing tool and property element are
// let go before another page takes over.
void TGRF_MAIN::PageCtChanging() {
    ResetDrawTool();
    BeforePropsElementDelete();
}

void TGRF_MAIN::PageCtChange() {
    // the new page's document tells its selection again: panel 0 and the selection's buttons follow it
    if (TGRF_Page* Page = GetActGRFPage(); Page && Page->GRFWin) Page->GRFWin->SelectionChangedSelectUnknown();
    CheckPropsElement();
    SetControlStatus();
    SetControlText();
    PostShowMethods();
}

// ---- close questions ----

bool TGRF_MAIN::PageNeedsCloseCheck(TGRF_Page& APage) const {
    // Tests the same conditions as CanClosePageQuery but asks nothing, so TryRemoveAllPages can
    // pass over pages that need no answer.
    const TGraphicsWindowHooks& Hooks = GraphicsWindowHooks();
    TQClass_Graphic* Shown = APage.Graphic();
    const bool Section = Shown && Hooks.SectionMustShowFinishDialog && Hooks.SectionMustShowFinishDialog(*Shown);
    return Section || !APage.CanClosePage();
}

// True means the close may go on. That is also the answer without a graphic, without the hooks, or
// when the section needs no finishing.
bool TGRF_MAIN::SectionFinishQuery(TGRF_Page& APage) {
    const TGraphicsWindowHooks& Hooks = GraphicsWindowHooks();
    TQClass_Graphic* Shown = APage.Graphic();
    if (!Shown || !Hooks.SectionMustShowFinishDialog || !Hooks.SectionMustShowFinishDialog(*Shown)) return true;
    BringMeToFront();
    return !Hooks.SectionFinish || Hooks.SectionFinish(*Shown, this);
}

bool TGRF_MAIN::PageCloseQuestion(TGRF_Page& APage) {
    BringMeToFront();
    const quint16 Answer =
        MsgDlgButtons(GetText(3570), APage.GetShortName(), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel},
                      TMsgDlgBtn::mbYes, TMsgDlgType::mtConfirmation);
    // Yes closes only if the save went through, so cancelling the file dialog also keeps the page.
    // No closes without saving, and every other answer keeps it open.
    if (Answer == mrYes) return DoFileSave(APage);
    return Answer == mrNo;
}

bool TGRF_MAIN::CanClosePageQuery(TGRF_Page& APage) {
    if (!SectionFinishQuery(APage)) return false;
    return APage.CanClosePage() || PageCloseQuestion(APage);
}

// ---- the tree ----

bool TGRF_MAIN::IsGraphicNode(const TQOM_Elementar* ANode) {
    // The casts yield null for a null node, so no node at all answers false without a separate
    // test.
    return dynamic_cast<const TQOMDB_Object*>(ANode) || dynamic_cast<const TQOMDB_MesPoint*>(ANode) ||
           dynamic_cast<const TQOMDB_ObjectQuery*>(ANode) || dynamic_cast<const TQOMDB_Project*>(ANode) ||
           dynamic_cast<const TQOMDB_Database*>(ANode);
}

void TGRF_MAIN::HandleNodeChange() {
    HandleNodeChange(QOMClass());
}

// Takes the new node to whichever mode is showing. The layout lists are left alone during the
// quick view, and a null node empties them.
void TGRF_MAIN::HandleNodeChange(TQOM_Elementar* ANode) {
    if (!QuickView_Visible()) SetNodeObjectsToLayoutListPages(ANode);
    // quick view: multiple selection in the tree (Ctrl held) does not update it
    if (!(QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier))
        QuickView_HandleQOMChange(GetActGRFPage(), ANode, true, true);
    SetControlStatus();
    SetControlText();
}

// ---- what other parts of the window complete ----

void TGRF_MAIN::QuickView_ShowFullGraphic() {
    // Counterpart of QuickView_HideFullGraphic: the same three controls must be handled in both,
    // or a part of the full window would stay hidden after the quick view.
    Controlbar_DockTop->show();
    Controlbar_Left->show();
    FPageCt->show();
    // quick view
    QuickView_HideQVControls();
}

void TGRF_MAIN::QuickView_HideFullGraphic() {
    Controlbar_DockTop->hide();
    Controlbar_Left->hide();
    FPageCt->hide();
}

bool TGRF_MAIN::event(QEvent* Event) {
    // Both message types are registered names, and events of these types are taken to be
    // QuarvoMessageEvent, which the cast below relies on; nothing checks it at run time.
    static const QEvent::Type PropChangeMessage = RegisterWindowMessage(QStringLiteral("Quarvo-QClassPropertyChange"));
    const bool Graphic = Event->type() == GraphicsWindowMessage();
    if (Graphic || Event->type() == PropChangeMessage) {
        const auto* Message = static_cast<QuarvoMessageEvent*>(Event);
        GuardedCall([&] {
            if (Graphic)
                HandleGraphicMessage(Message->WParam, Message->LParam);
            else
                HandlePropChangeMessage(Message->WParam, Message->LParam);
        });
        // The message counts as handled whatever its handler did, so the base class never sees
        // these two types.
        return true;
    }
    return TQuarvoMethodForm::event(Event);
}

} // namespace quarvo
