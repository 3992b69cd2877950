// The main window's handlers of the two trees, the command list and the three menus.
#include "shell/TQuarvoOM.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "database/TQDOLogger.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_UnitSystems.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/LeastForm.h"
#include "platform/ScopedValue.h"
#include "runtime/io/TPTO_Protokoll.h"
#include "runtime/text/TQClass_StringResources.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "runtime/ui/TQAction.h"
#include "shell/IQuarvoGraphicsWindow.h"
#include "shell/QuarvoHelpObjects.h"
#include "shell/QuarvoComponentTexts.h"
#include "shell/QuarvoShutDownHooks.h"
#include "shell/TQOM_Elementar.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TSplashForm.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_Project.h"
#include "shell/tree/TQOMSY_System.h"
#include "tables/TQClass_QUnitSystem.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolTip>

#include <exception>

namespace quarvo {

namespace {

const QString SystemSection = QStringLiteral("System");

QIcon ListIcon(const QList<QIcon>* AList, int AIndex) {
    return AList && AIndex >= 0 && AIndex < AList->size() ? AList->at(AIndex) : QIcon();
}

QIcon PropertyIcon(int AIndex) {
    return ListIcon(PropertyImages, AIndex);
}

// The entry a command-list item or popup item stands for.
const TQ3_Method* EntryOf(const QVariant& AData) {
    return static_cast<const TQ3_Method*>(AData.value<void*>());
}

::QAction* AddMenuItem(QMenu* AMenu, const QString& AName, const QString& ACaption, int AImage) {
    ::QAction* Item = AMenu->addAction(PropertyIcon(AImage), ACaption);
    Item->setObjectName(AName);
    return Item;
}

// "Help for Quarvo..." with F1: the context help of the active command.
void AddHelpItem(QMenu* AMenu, const QString& AName, int AImage) {
    ::QAction* Help = AddMenuItem(AMenu, AName, GetText(3447) + QStringLiteral(" Quarvo..."), AImage);
    Help->setShortcut(QKeySequence(Qt::Key_F1));
    QObject::connect(Help, &::QAction::triggered, AMenu, [] {
        GuardedCall([] {
            if (QuarvoMethods) QuarvoMethods->CallHelp();
        });
    });
}

// The unit systems that the file menu offers, by index; the list of selectable unit systems is not kept yet, so
// the menu offers none.
// The unit systems the user may choose, in their order: each name in the interface language and its GUID (empty
// for the database units). None without the unit systems.
QList<QPair<QString, QString>> SelectableUnitSystems() {
    QList<QPair<QString, QString>> Result;
    if (!QuarvoUnitSystemsHolder) return Result;
    const TQClass_UnitSystems& Systems = *QuarvoUnitSystemsHolder->UnitSystems();
    for (int i = 0; i < Systems.Count(); ++i)
        if (const TQClass_UnitSystem* System = Systems.UnitSystem(i); System && System->CanSelect())
            Result.append({System->CurrentName(), System->GUID()});
    return Result;
}

} // namespace

TQuarvoTreeView* TQuarvoOM::ActiveTree() const {
    return PageControl->currentIndex() == 0 ? DB_TreeView : SY_TreeView;
}

QMenu* TQuarvoOM::TreePopupMenu(const TQuarvoTreeView* ATree) const {
    return ATree == SY_TreeView ? SY_PopupMenu : DB_PopupMenu;
}

void TQuarvoOM::QOM_SetFocus() {
    if (PN_QOM->isVisible()) ActiveTree()->setFocus();
}

QPoint TQuarvoOM::GetCenterPos() const {
    return QPoint(x() + width() / 2, y() + height() / 2);
}

// ---- trees ----

void TQuarvoOM::Init_TreeEvents(TQuarvoTreeView* ATree) {
    ATree->OnChanging = [this](TQuarvoTreeNode*, bool& AllowChange) {
        GuardedCall([&] { QOM_TreeViewOnChanging(AllowChange); });
    };
    connect(ATree, &TQuarvoNodeView::CurrentNodeChanged, this,
            [this](TQuarvoTreeNode* Current) { GuardedCall([&] { QOM_TreeViewOnChange(Current); }); });
    // The tree view lets the node decide on its expansion; the node's commands may change with its children.
    connect(ATree, &TQuarvoNodeView::NodeExpanded, this, [this, ATree](TQuarvoTreeNode* Item) {
        if (FInTreeViewOnExpanding) return;
        const ScopedValue<bool> Guard(FInTreeViewOnExpanding, true);
        GuardedCall([&] {
            if (auto* Node = dynamic_cast<TQOM_Elementar*>(ItemData(Item))) {
                Node->GetMethodList();
                Node->GetPluginMethodList();
            }
            if (ATree == ActiveTree()) QOM_ShowMethods();
        });
    });
    ATree->setMouseTracking(true);
    connect(ATree, &TQuarvoNodeView::NodeEntered, this, [ATree](TQuarvoTreeNode* Item) {
        if (Item == ATree->LastHintNode) return;
        ATree->LastHintNode = Item;
        if (auto* Node = dynamic_cast<TQOM_Elementar*>(ItemData(Item))) {
            QToolTip::hideText();
            ATree->setToolTip(Node->GetHint());
        }
    });
    ATree->viewport()->installEventFilter(this);
}

bool TQuarvoOM::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::Resize && Watched == PNMethodScrollBound) {
        GuardedCall([&] { PNMethodScrollResize(); });
        return false;
    }
    if (Event->type() == QEvent::MouseButtonPress) {
        auto* Mouse = static_cast<QMouseEvent*>(Event);
        if (Mouse->button() == Qt::RightButton) {
            for (TQuarvoTreeView* Tree : {DB_TreeView, SY_TreeView}) {
                if (Tree && Watched == Tree->viewport()) {
                    bool Taken = false;
                    GuardedCall([&] { Taken = QOM_TreeViewOnMouseDown(Tree, Mouse->position().toPoint()); });
                    return Taken;
                }
            }
        }
    }
    return QMainWindow::eventFilter(Watched, Event);
}

void TQuarvoOM::QOM_TreeViewOnChanging(bool& AllowChange) {
    AllowChange = FMethodHandler->Methods().CheckAllowChange(true, true);
}

void TQuarvoOM::QOM_TreeViewOnChange(TQuarvoTreeNode* Node) {
    TQuarvoMethods& Methods = FMethodHandler->Methods();
    const bool RightClick = Methods.QOMRightMouseClick;
    Methods.QOMRightMouseClick = false;
    if (Methods.QOMInNodeChange) return;
    const ScopedValue<bool> Guard(Methods.QOMInNodeChange, true);
    try {
        QOM_ShowMethods();
        Methods.TreeViewChange(Node ? dynamic_cast<TQOM_Elementar*>(ItemData(Node)) : nullptr);
        if (RightClick) TreePopupMenu(ActiveTree())->popup(Methods.QOMRightMousePos);
    } catch (const Exception&) {
        Methods.TreeViewChangeException();
        throw;
    }
}

bool TQuarvoOM::QOM_TreeViewOnMouseDown(TQuarvoTreeView* ATree, const QPoint& APos) {
    TQuarvoTreeNode* Item = ATree->NodeAt(APos);
    if (!Item) return false;
    const QPoint Global = ATree->viewport()->mapToGlobal(APos);
    if (Item == ATree->Selected()) {
        TreePopupMenu(ATree)->popup(Global);
        return true;
    }
    TQuarvoMethods& Methods = FMethodHandler->Methods();
    if (Methods.CheckAllowChange(true, true)) {
        Methods.QOMRightMouseClick = true;
        Methods.QOMRightMousePos = Global;
        ATree->SetCurrentNode(Item);
        Item->SetSelected(true);
        // A selection that did not move leaves no pending click behind.
        Methods.QOMRightMouseClick = false;
    }
    return true;
}

void TQuarvoOM::QOM_MainPageChanging(bool& AllowChange) {
    AllowChange = true;
    if (!DB_TreeView || !SY_TreeView) return;
    AllowChange = FMethodHandler->Methods().CheckAllowChange(true, true);
}

void TQuarvoOM::QOM_MainPageChange() {
    QOM_TreeViewOnChange(ActiveTree()->Selected());
}

// ---- the command list ----

void TQuarvoOM::QOM_ShowMethods() {
    TQuarvoTreeView* Tree = ActiveTree();
    TQOM_Elementar* Node = QOM_GetSelectedNode(Tree);
    if (!Node) return;
    Node->GetMethodList();
    Node->GetPluginMethodList();
    const TQuarvoObjectCollection& Entries = Node->MethodList()->Methods;

    MethodListView->setUpdatesEnabled(false);
    MethodListView->clear();
    for (int i = 0; i < Entries.Count(); ++i) {
        const auto* Entry = static_cast<const TQ3_Method*>(Entries.At(i));
        if (Entry->MethodCallType != TMethodCallType::MCT_Icon || !Entry->MethodQOMVisible) continue;
        auto* Item = new QListWidgetItem(ListIcon(MethodImages48, Entry->MethodImage), Entry->MethodName);
        Item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(const_cast<TQ3_Method*>(Entry))));
        Item->setData(Qt::UserRole + 1, MethIconLeft);
        QOM_MarkUnbuiltMethod(*Item, Entry->MethodIdent);
        MethodListView->addItem(Item);
    }
    MethodListView->setUpdatesEnabled(true);

    QMenu* Popup = TreePopupMenu(Tree);
    Popup->clear();
    const QString Prefix = Tree == SY_TreeView ? QStringLiteral("SYPopup") : QStringLiteral("DBPopup");
    const auto AddEntries = [&](TMethodCallType AType) {
        for (int i = 0; i < Entries.Count(); ++i) {
            const auto* Entry = static_cast<const TQ3_Method*>(Entries.At(i));
            if (Entry->MethodCallType != AType || !Entry->MethodQOMVisible) continue;
            int Image = Entry->PopupImage;
            if (Image == -1) {
                const TQ3_MethodReferenz* Ref =
                    FMethodHandler->Methods().MethodReferenzes.FindMethodReferenz(Entry->MethodIdent);
                Image = Ref ? Ref->PopupImage : -1;
            }
            QString Caption = Entry->MethodName;
            Caption.replace(QLatin1Char('\n'), QLatin1Char(' '));
            ::QAction* Item = AddMenuItem(Popup, Prefix + QString::number(i), Caption, Image);
            QOM_MarkUnbuiltMethod(*Item, Entry->MethodIdent);
            connect(Item, &::QAction::triggered, this,
                    [this, Entry] { GuardedCall([&] { QOM_MethodPopupClick(Entry); }); });
        }
    };
    AddEntries(TMethodCallType::MCT_Popup);
    if (!Popup->isEmpty()) Popup->addSeparator()->setObjectName(Prefix + QStringLiteral("999"));
    AddEntries(TMethodCallType::MCT_Icon);

    TB_Graph->setVisible(true);
    TB_QV->setVisible(true);
    if (Node->IsHiddenMethod(TMethodIdent::CWT_GrfMain)) {
        TB_Graph->setVisible(false);
        TB_QV->setVisible(false);
    }
}

void TQuarvoOM::QOM_StartMethodEntry(const TQ3_Method& AMethod, const QPoint& APos) {
    // The entry belongs to the node's list, which the start rebuilds: take what the start needs first.
    const TMethodIdent Ident = AMethod.MethodIdent;
    const int GlobalIndex = AMethod.GlobalMethodIndex;
    auto* Params = dynamic_cast<TQ_Quarvo*>(AMethod.MethodParams.get());
    QOM_StartMethod(Ident, GlobalIndex, APos, TEW_PosType::ewpt_TopLeft, {}, Params);
}

void TQuarvoOM::QOM_MethodListDblClick(QListWidgetItem* Item) {
    if (!Item) return;
    const TQ3_Method* Entry = EntryOf(Item->data(Qt::UserRole));
    if (!Entry) return;
    const QPoint Pos = MethodListView->viewport()->mapToGlobal(MethodListView->visualItemRect(Item).topLeft());
    QOM_StartMethodEntry(*Entry, Pos);
}

void TQuarvoOM::QOM_MethodPopupClick(const TQ3_Method* AMethod) {
    if (ProgressBusy || !AMethod || !QOM_GetSelectedNode(ActiveTree())) return;
    QOM_StartMethodEntry(*AMethod, QOM_GetSelNodePos());
}

// ---- the tool buttons ----

TQuarvoMethodForm* TQuarvoOM::TB_StartAnTool(TMethodIdent AMethodIdent, const TQ3OnCreateProc& OnCreate) {
    FDatabases->TreeViewUI_ExpandNode(false);
    return FMethodHandler->ShowQuarvoMethod(AMethodIdent, -1, QPoint(-1, -1), TEW_PosType::ewpt_Ignore,
                                            QOM_GetSelectedNode(DB_TreeView), OnCreate, nullptr);
}

void TQuarvoOM::TB_GraphClick() {
    // TB_OnStartGraphic: a new window starts in the editing layout.
    const TQ3OnCreateProc TB_OnStartGraphic = [](TQuarvoMethodForm* TheChild) {
        if (auto* Graphic = dynamic_cast<IQuarvoGraphicsWindow*>(TheChild)) Graphic->SetStartWithQV(false);
    };
    TQuarvoMethodForm* Form = TB_StartAnTool(TMethodIdent::CWT_GrfMain, TB_OnStartGraphic);
    if (auto* Graphic = dynamic_cast<IQuarvoGraphicsWindow*>(Form)) Graphic->QuickView_Off(false);
}

void TQuarvoOM::TB_QVClick() {
    TQuarvoMethodForm* Form = TB_StartAnTool(TMethodIdent::CWT_GrfMain, {});
    // quick view: a window that is open in the editing layout switches to the quick view
    if (auto* Graphic = dynamic_cast<IQuarvoGraphicsWindow*>(Form); Graphic && Form->isVisible())
        Graphic->QuickView_On();
}

// ---- the file menu ----

QMenu* TQuarvoOM::QOM_FileMenuPopup() {
    FilePopup->clear();
    const TStringList& History = QuarvoConfig->ProjectHistoryList;
    for (int i = 0; i < History.Count(); ++i) {
        TPJ_MiniPrjParam Entry;
        Entry.CreateMiniPrjParams(History[i]);
        ::QAction* Item = AddMenuItem(FilePopup, QStringLiteral("CmdFileHist%1").arg(i + 1),
                                      QStringLiteral("%1 -  %2").arg(i + 1).arg(Entry.PrjName), 99);
        Item->setData(i + 1);
        connect(Item, &::QAction::triggered, this, [this, i] { GuardedCall([&] { FileMenuHistClick(i + 1); }); });
    }
    if (History.Count() > 0) FilePopup->addSeparator()->setObjectName(QStringLiteral("CmdFileHistBreak"));

    const QString Current = GetText(TQClass_StringResources::GetLanguageNameResourceID(CurrentUILanguage));
    QMenu* Languages =
        FilePopup->addMenu(PropertyIcon(369), GetText(4319) + QStringLiteral(" (") + Current + QLatin1Char(')'));
    Languages->menuAction()->setObjectName(QStringLiteral("CmdFileLanguage"));
    for (int n = 0; n <= int(TResourceLanguage::gstr_lithuanian); ++n) {
        const auto Language = TResourceLanguage(n);
        if (!AvailableUILanguages.Contains(Language)) continue;
        ::QAction* Item = AddMenuItem(Languages, QStringLiteral("CmdFileLanguage%1").arg(n),
                                      GetText(TQClass_StringResources::GetLanguageNameResourceID(Language)),
                                      TQClass_StringResources::GetLanguageImageIndex(Language));
        const int WindowsNumber = WindowsLanguageNumbers[n];
        Item->setData(WindowsNumber);
        connect(Item, &::QAction::triggered, this, [this, Language, WindowsNumber] {
            GuardedCall([&] {
                FileMenuLanguageClick(WindowsNumber);
                // the data and the system library may hold texts of the language where the program's tables do not
                if (HasUILanguageTexts(Language)) return;
                const QString Name = GetText(TQClass_StringResources::GetLanguageNameResourceID(Language));
                MsgDlgResFmt(11205, {Name, Name}, 4319, TMsgDlgType::mtInformation);
            });
        });
    }
    FilePopup->addSeparator()->setObjectName(QStringLiteral("CmdFileLanguageBreak"));

    if (QuarvoUnitSystem && QuarvoUnitSystem->HasUnitDefinitions()) {
        QMenu* Units = FilePopup->addMenu(PropertyIcon(205), GetText(8385));
        Units->menuAction()->setObjectName(QStringLiteral("CmdUnitSystems"));
        const QList<QPair<QString, QString>> Systems = SelectableUnitSystems();
        for (int i = 0; i < Systems.size(); ++i) {
            ::QAction* Item =
                AddMenuItem(Units, QStringLiteral("CmdUnitSystem%1").arg(i), QLatin1Char('&') + Systems[i].first, -1);
            Item->setData(i);
            Item->setCheckable(true);
            Item->setChecked(Systems[i].second == CurrentUnitSystem);
            connect(Item, &::QAction::triggered, this, [this, i] { GuardedCall([&] { FileMenuUnitSystemClick(i); }); });
        }
        FilePopup->addSeparator();
    }

    AddHelpItem(FilePopup, QStringLiteral("CmdFileHelp"), 177);
    FilePopup->addSeparator()->setObjectName(QStringLiteral("CmdFileHelpBreak"));
    ::QAction* Exit =
        AddMenuItem(FilePopup, QStringLiteral("CmdFileClose"), GetText(1665).section(QLatin1Char('\t'), 0, 0), 256);
    Exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(Exit, &::QAction::triggered, this, [this] { close(); });
    return FilePopup;
}

void TQuarvoOM::FileMenuHistClick(int APosition) {
    if (APosition <= 0 || APosition > QuarvoConfig->ProjectHistoryList.Count()) return;
    FDatabases->TreeViewUI_ExpandNode(false);
    QCoreApplication::processEvents();
    TPJ_MiniPrjParam Entry;
    Entry.CreateMiniPrjParams(QuarvoConfig->ProjectHistoryList[APosition - 1]);
    TQOMDB_Database* Database = FDatabases->OpenDatabase(Entry.DBName);
    if (!Database || !Database->DatabaseIsOpen()) {
        MsgDlgResFmt(2354, {Entry.DBName}, 2355, TMsgDlgType::mtInformation);
        DB_TreeView->setFocus();
        return;
    }
    TQOMDB_Project* Project = nullptr;
    try {
        Project = Database->ProjektNeeded(Entry.PrjIdent);
    } catch (const EQuarvoError&) {
        Project = nullptr;
    }
    if (!Project) {
        MsgDlgResFmt(2356, {Entry.PrjName}, 2355, TMsgDlgType::mtInformation);
        return;
    }
    Project->TreeViewUI_SelectNode();
    for (TQOM_Elementar* Child : {Project->GetLocationsNode(), Project->GetMesPointsNode()})
        if (Child) Child->TreeViewUI_ExpandNode(false);
    DB_TreeView->setFocus();
}

void TQuarvoOM::FileMenuLanguageClick(int AWindowsLanguage) {
    SetUILanguageFromWindowsLanguage(AWindowsLanguage);
    UserRegWriteInteger(QString(), SystemSection, QStringLiteral("UserLId"), AWindowsLanguage);
    LocalizeFormatSettings();
    TQuarvoMethods& Methods = FMethodHandler->Methods();
    Methods.BeforeLanguageChanged();
    // A failing kit localisation leaves the kit's texts as they were; everything else still changes language, and
    // the error is reported at the end.
    std::exception_ptr Failure;
    try {
        LocalizeComponentTexts();
    } catch (...) {
        Failure = std::current_exception();
    }
    Methods.AfterLanguageChanged();
    if (QuarvoObjectTypeDefinitions) QuarvoObjectTypeDefinitions->AddRuntimeObjectTypeVars();
    // The pen, brush and colour palettes are filled again with names in the new language (same indexes).
    SystemLibraryHooks().RunRange(TSystemLibraryHook::slh_CreateDefaultColorPalette,
                                  TSystemLibraryHook::slh_CreateDefaultBrushStyles);
    Init_SetControlResources();
    FDatabases->TreeViewUI_RefreshNodeNames();
    FSystem->TreeViewUI_RefreshNodeNames();
    if (QAction) QAction->LocalizeCaptions();
    Methods.LanguageChanged();
    QOM_ShowMethods();
    QOM_RefreshActiveMethodList();
    // The help archive of the new language.
    if (QuarvoHelper) QuarvoHelper->CheckCurrentHelpZip();
    if (Failure) std::rethrow_exception(Failure);
}

void TQuarvoOM::FileMenuUnitSystemClick(int AIndex) {
    if (!FMethodHandler->Methods().CheckAllowChange(false, true)) return;
    const QList<QPair<QString, QString>> Systems = SelectableUnitSystems();
    CurrentUnitSystem = AIndex >= 0 && AIndex < Systems.size() ? Systems[AIndex].second : QString();
    UserRegWriteString(QStringLiteral("UserSettings\\"), QStringLiteral("UnitConversion\\"),
                       QStringLiteral("UnitSystem"), CurrentUnitSystem);
    FMethodHandler->Methods().UnitSystemChanged();
}

// ---- the info and help menus ----

QMenu* TQuarvoOM::QOM_InfoMenuPopup() {
    InfoPopup->clear();
    ::QAction* Info = AddMenuItem(InfoPopup, QStringLiteral("CmdInfoToQuarvo"),
                                  GetText(1697) + QLatin1Char(' ') + GetText(1273) + QLatin1Char(' ') + windowTitle() +
                                      QStringLiteral("..."),
                                  95);
    Info->setShortcut(QKeySequence(Qt::ALT | Qt::Key_I));
    connect(Info, &::QAction::triggered, this, [] { GuardedCall([] { ShowInfoWindow(); }); });
    InfoPopup->addSeparator()->setObjectName(QStringLiteral("CmdInfoBreak"));
    ::QAction* Log = AddMenuItem(InfoPopup, QStringLiteral("CmdInfoSQL"),
                                 GetText(QDOLogger ? 3077 : 3076) + QStringLiteral("..."), 163);
    Log->setShortcut(QKeySequence(Qt::ALT | Qt::Key_S));
    connect(Log, &::QAction::triggered, this, [this] { GuardedCall([&] { InfoMenuLogClick(); }); });
    return InfoPopup;
}

void TQuarvoOM::InfoMenuLogClick() {
    if (QDOLogger) {
        TPTO_Protokoll Protocol;
        for (int i = 0; i < QDOLogger->LogFile().Count(); ++i) Protocol.Add(QDOLogger->LogFile()[i]);
        QDO_StopLog(QString());
        Protocol.Show(GetText(6634), QString());
        return;
    }
    if (MsgDlgButtons(GetText(5809) + QStringLiteral("\n\n") + GetText(5810), GetText(1732),
                      TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                      TMsgDlgType::mtConfirmation) == mrYes)
        QDO_StartLog();
}

QMenu* TQuarvoOM::QOM_HelpMenuPopup() {
    HelpPopup->clear();
    AddHelpItem(HelpPopup, QStringLiteral("CmdHelpToQuarvo"), 95);
    return HelpPopup;
}

// ---- shut-down ----

bool TQuarvoOM::FormCloseQuery() {
    TQuarvoMethods& Methods = FMethodHandler->Methods();
    bool CanClose = true;
    try {
        CanClose = Methods.CheckAllowChange(true, true);
    } catch (const std::exception&) {
        CanClose = true;
    }
    if (CanClose) {
        TMethodIdent Refusing = TMethodIdent::CWT_Unknown;
        Methods.AllowAllClosing(CanClose, Refusing);
        if (!CanClose && Refusing != TMethodIdent::CWT_Unknown)
            PostMessage(this, MQ3_Message, MQ3_StartMethod, LPARAM(Refusing));
    }
    if (CanClose) {
        Methods.CloseAllQuarvoMethods();
        QOM_RefreshActiveMethodList();
        return true;
    }
    if (isMinimized())
        showNormal();
    else
        raise();
    return false;
}

void TQuarvoOM::Done_WriteRegConfig() {
    if (!QuarvoConfig) return;
    try {
        const QString MainKey = QStringLiteral("ChildWindows\\QUARVOMAIN");
        const QString GraphicKey = QStringLiteral("ChildWindows\\GRFMAIN");
        UserRegWriteStringList(MainKey, QStringLiteral("ProjectHistory"), QStringLiteral("H"),
                               QuarvoConfig->ProjectHistoryList);
        UserRegWriteStringList(GraphicKey, QStringLiteral("GraphicHistory"), QStringLiteral("H"),
                               QuarvoConfig->GraphicHistoryList);
        UserRegWriteSectionValues(GraphicKey, QStringLiteral("LayoutTypes"), QuarvoConfig->LayoutTypesList);
        UserRegWriteSectionValues(QStringLiteral("ChildWindows\\LOCEDIT"), QStringLiteral("Masktypes"),
                                  QuarvoConfig->MaskTypesList);
        if (WriteQuickViewRegConfigHook) WriteQuickViewRegConfigHook();
    } catch (...) {
        // Shut-down goes on whatever the registry refused.
    }
}

} // namespace quarvo
