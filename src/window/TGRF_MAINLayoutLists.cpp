// The graphics window's commands on the layout list of a page and on layout collections (.QLC files), the start
// of the cross-section and the site plan of the active document, its attribution, and the three functions of the
// database tree that start the window's work.
#include "window/TGRF_MAIN.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_LayoutReferenceList.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_Interfaces.h"
#include "platform/Messages.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoMethods.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/DLG_GRF_GISAttributDef.h"
#include "window/TFunc_GraphicStart.h"
#include "window/TGRF_Page.h"
#include "window/TGraphicsWindowHooks.h"
#include "window/TQGPaintForm.h"

#include <QScopeGuard>
#include <QToolButton>

namespace quarvo {

namespace {

// The file dialogs of layout collections offer one filter.
QString CollectionFilter() {
    return GetText(10058);
}

// The layout list's file name with the extension ".QLC" in place of its own.
QString CollectionFileNameOf(const QString& AListFileName) {
    const int Dot = AListFileName.lastIndexOf(QLatin1Char('.'));
    const int Slash =
        std::max(AListFileName.lastIndexOf(QLatin1Char('/')), AListFileName.lastIndexOf(QLatin1Char('\\')));
    const QString Base = Dot > Slash ? AListFileName.left(Dot) : AListFileName;
    return Base + QStringLiteral(".QLC");
}

// A query of objects; a query of measuring points is none.
bool IsObjectQueryNode(const TQOM_Elementar* ANode) {
    return dynamic_cast<const TQOMDB_ObjectQuery*>(ANode) && !dynamic_cast<const TQOMDB_MesQuery*>(ANode);
}

[[noreturn]] void StartNotAvailable(const QString& AOperation) {
    throw EQuarvoError::CreateStr(QStringLiteral("%1 is not available yet.").arg(AOperation));
}

} // namespace

// ---- layout-list pages ----

bool TGRF_MAIN::SetNewLayoutListLayout(TGRF_Page& APage, int NewLayoutNumb, bool AssignQOMData) {
    StopPropsElementConnection();
    const auto Restart = qScopeGuard([this] {
        SetControlStatus();
        SetControlText();
        StartPropsElementConnection();
    });
    // the objects of the selected node, as the layout-list pages show them
    TQClass_QQResult* Objects = AssignQOMData ? FNodeObjects.get() : nullptr;
    const bool HasObjects = Objects && Objects->Objects() && Objects->Objects()->Count() > 0;
    if (APage.GRFWin) APage.GRFWin->SetNewLayout(NewLayoutNumb, HasObjects ? Objects : nullptr);
    return true;
}

void TGRF_MAIN::DoSelectLayout(TGRF_Page& APage) {
    if (!APage.GRFWin || !APage.GRFWin->IsLayoutListPage()) return;
    QToolButton* Button = ToolButton(220);
    const QPoint At = Button ? Button->mapToGlobal(QPoint(0, 0)) : mapToGlobal(QPoint(0, 0));
    const int Chosen = APage.GRFWin->CallLayoutListManager(At);
    if (Chosen == -1) {
        APage.GRFWin->CheckEmptyReport();
        SetControlStatus();
        return;
    }
    SetNewLayoutListLayout(APage, Chosen, true);
}

void TGRF_MAIN::DoReportLayout(TGRF_Page& APage, bool Wie) {
    if (!APage.GRFWin) return;
    const int Layout = APage.GRFWin->ChangeReportLayout(Wie);
    if (Layout != -1) SetNewLayoutListLayout(APage, Layout, true);
}

void TGRF_MAIN::DoEditQllConfig(TGRF_Page& APage) {
    if (!APage.GRFWin || !APage.GRFWin->IsLayoutListPage()) return;
    StopPropsElementConnection();
    const int Shown = APage.GRFWin->ActLayoutNumbofLayoutList();
    const auto ShowAgain = qScopeGuard([&] {
        SetNewLayoutListLayout(APage, Shown, true);
        StartPropsElementConnection();
    });
    APage.GRFWin->ConfigureLayoutList();
}

void TGRF_MAIN::DoEditQLLConvert(TGRF_Page& APage) {
    if (!APage.GRFWin || !APage.GRFWin->GRFLayLst) return;
    TQClass_LayoutList& List = *APage.GRFWin->GRFLayLst;
    QString FileName = CollectionFileNameOf(List.GetClassFileName());
    if (!ExecuteSaveDialogFilter(CollectionFilter(), FileName, QStringLiteral("ExportQLL"), false)) return;
    List.SaveTOQLR(FileName);
}

void TGRF_MAIN::DoEditQLC() {
    QString FileName;
    if (!ExecuteOpenDialog(CollectionFilter(), FileName, QString())) return;
    EditQLC(FileName);
}

void TGRF_MAIN::DoNewQLC() {
    QString FileName;
    if (!ExecuteSaveDialogFilter(CollectionFilter(), FileName, QString(), false)) return;
    CreateRoot<TQClass_LayoutReferenceList>()->SaveQuarvoClassToFile(FileName);
    EditQLC(FileName);
}

void TGRF_MAIN::EditQLC(const QString& AFileName) {
    auto List = CreateRoot<TQClass_LayoutReferenceList>();
    List->LoadQuarvoClassFromFile(AFileName, true);
    List->PrepareRuntimeLayouts();
    const TPropertyEditOptions Options{TPropertyEditOption::trpop_EffectDesign,
                                       TPropertyEditOption::trpop_ConfirmAbort};
    if (ExecutePropertiesDialog(List.get(), QString(), nullptr, GetCenterPos(), TEW_PosType::ewpt_Center, Options, 800,
                                600, 250, nullptr, QEvent::None))
        List->SaveQuarvoClassToFile(AFileName);
}

// ---- cross-sections and site plans ----

void TGRF_MAIN::DoGeoProfil(bool CallFromQOM) {
    StartSectionWork(false, CallFromQOM);
}

void TGRF_MAIN::DoLageplan(bool CallFromQOM) {
    StartSectionWork(true, CallFromQOM);
}

void TGRF_MAIN::StartSectionWork(bool SitePlan, bool CallFromQOM) {
    QuickView_Off(false);
    TGRF_Page* Page = GetActGRFPage();
    if (!Page || !Page->GRFWin) return;
    const auto Refresh = qScopeGuard([this] {
        PostShowMethods();
        SetControlStatus();
        SetControlText();
    });
    // A layout list keeps its layout: the work goes to a new page after it.
    if (Page->GRFWin->IsLayoutListPage()) DoFileNew(true);
    // The property panel shows the document, whose tree holds the section, the site plan and their objects.
    TQClass_Graphic* Doc = ShowDocumentInProps();
    if (!Doc) return;
    const auto SelectInTree = [this](TQ_Quarvo* AObject) {
        if (AObject && FGraphicFrameHandler) FGraphicFrameHandler->DoTVSelectNodeByObject(AObject);
    };
    const TGraphicsWindowHooks& Hooks = GraphicsWindowHooks();
    if (!SitePlan) {
        // A section in work is only selected: no second start.
        if (IQuarvoSection* Master = Doc->SECTION_Master(); Master && Master->SECTION_WorkStarted()) {
            SelectInTree(dynamic_cast<TQ_Quarvo*>(Master));
            return;
        }
        if (!Hooks.SectionStart) StartNotAvailable(QStringLiteral("The start of the cross-section (SectionStart)"));
        SelectInTree(Hooks.SectionStart(*Doc));
    } else {
        if (Hooks.SitePlanWorkStarted && Hooks.SitePlanWorkStarted(*Doc)) {
            if (Hooks.MainSitePlan) SelectInTree(Hooks.MainSitePlan(*Doc));
            return;
        }
        if (!Hooks.SitePlanStartStop)
            StartNotAvailable(QStringLiteral("The start of the site plan (SitePlanStartStop)"));
        SelectInTree(Hooks.SitePlanStartStop(*Doc));
    }
    // The objects tool takes the section or the site plan with the node selected in the database tree.
    if (CallFromQOM) PostMessage(this, RegisterWindowMessage(QStringLiteral("Quarvo-MQG")), SitePlan ? 37 : 35, 0);
}

void TGRF_MAIN::ObjectsToolTakesStartNode(bool SitePlan) {
    TGRF_Page* Page = GetActGRFPage();
    TQClass_Graphic* Doc = Page ? Page->Graphic() : nullptr;
    if (!Doc) return;
    const TGraphicsWindowHooks& Hooks = GraphicsWindowHooks();
    if (SitePlan) {
        if (Tool_SitePlanObjects && Hooks.SitePlanObjectsToolAddNode)
            Hooks.SitePlanObjectsToolAddNode(*Tool_SitePlanObjects, *Doc, QOMClass());
    } else if (Tool_CrossSectionObjects && Hooks.CrossSectionObjectsToolAddNode) {
        Hooks.CrossSectionObjectsToolAddNode(*Tool_CrossSectionObjects, *Doc, QOMClass());
    }
}

void TGRF_MAIN::DoSectionToolEnd() {
    if (TGRF_Page* Page = GetActGRFPage(); Page && Page->GRFWin) Page->GRFWin->SectionToolEnd();
    ResetDrawTool();
}

// Binds ATool through ABind to the selected object and shows it, centred on the active window the first time and
// kept inside the screen (its stored place may lie on another monitor); hides it when the hook does not take the
// object. True when it is shown.
bool TGRF_MAIN::ToolFollowsTree(TQuarvoToolDlg* ATool, const TToolBindHook& ABind, TQ_Quarvo* ASelected) {
    if (!ATool) return false;
    if (!ABind || !ASelected || !ABind(*ATool, ASelected)) {
        ATool->hide();
        return false;
    }
    if (!FToolsShownOnce.contains(ATool)) {
        FToolsShownOnce.insert(ATool);
        ATool->MoveToParentCenter();
    }
    ATool->show();
    KeepWindowInsideScreen(*ATool);
    ATool->raise();
    return true;
}

void TGRF_MAIN::CrossSection_HandleTVChange(TQ_Quarvo* ASelected) {
    const TGraphicsWindowHooks& Hooks = GraphicsWindowHooks();
    // the objects node shows the objects tool, the points node the line tool, never both
    if (ToolFollowsTree(Tool_CrossSectionObjects, Hooks.BindCrossSectionObjectsTool, ASelected)) {
        if (Tool_CrossSectionLine) Tool_CrossSectionLine->hide();
        return;
    }
    ToolFollowsTree(Tool_CrossSectionLine, Hooks.BindCrossSectionLineTool, ASelected);
}

void TGRF_MAIN::SitePlan_HandleTVChange(TQ_Quarvo* ASelected) {
    ToolFollowsTree(Tool_SitePlanObjects, GraphicsWindowHooks().BindSitePlanObjectsTool, ASelected);
}

bool TGRF_MAIN::CrossSection_CanShowMethod() {
    if (QuickView_Visible()) return true;
    TGRF_Page* Page = GetActGRFPage();
    TQClass_Graphic* Doc = Page ? Page->Graphic() : nullptr;
    if (!Doc) return true;
    IQuarvoSection* Master = Doc->SECTION_Master();
    return !Doc->SECTION_HasObjects() && !(Master && Master->SECTION_WorkStarted());
}

void TGRF_MAIN::DoAttribute() {
    TGRF_Page* Page = GetActGRFPage();
    TQClass_Graphic* Doc = Page ? Page->Graphic() : nullptr;
    if (!Doc) return;
    TQClass_GraphicAttributes* Attributes = Doc->GetGraphicAttributes();
    TQClass_ObjectTypeDescription* Type = Attributes ? Attributes->ObjectTypeDescription() : nullptr;
    QString Descriptor = Type ? Type->Descriptor() : QString();
    if (ExecuteAttrStrDlg(Descriptor)) Doc->ATTRIBUTES_ChangeLTPDescriptor(Descriptor);
}

// ---- the start functions of the database tree ----

bool TFunc_ShowLayoutlist::PrepareNode() {
    const TQOM_Elementar* Node = QOMClass();
    return dynamic_cast<const TQOMDB_Object*>(Node) || dynamic_cast<const TQOMDB_MesPoint*>(Node) ||
           dynamic_cast<const TQOMDB_ObjectQuery*>(Node);
}

void TFunc_ShowLayoutlist::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = false;
    auto* Window =
        QuarvoMethods ? qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain)) : nullptr;
    if (!Window) return;
    Window->BringMeToFront();
    Window->QuickView_On();
}

bool TFunc_StartSection::PrepareNode() {
    return IsObjectQueryNode(QOMClass());
}

void TFunc_StartSection::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = false;
    PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_StartGeoProfil, 0);
}

bool TFunc_StartLageplan::PrepareNode() {
    return IsObjectQueryNode(QOMClass());
}

void TFunc_StartLageplan::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = false;
    PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_StartLageplan, 0);
}

void RegisterGraphicStartFunctions() {
    RegisterMethodWindowClass(QStringLiteral("TFunc_ShowLayoutlist"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_ShowLayoutlist(AOwner); });
    RegisterMethodWindowClass(QStringLiteral("TFunc_StartSection"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_StartSection(AOwner); });
    RegisterMethodWindowClass(QStringLiteral("TFunc_StartLageplan"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_StartLageplan(AOwner); });
}

} // namespace quarvo
