// The scenes of the shell: the main window with its two trees, the splash window, the error dialog, the help window
// and the property-frame dialog.
#include "ShotScenes.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoLanguages.h"
#include "config/TQClass_ProjectParams.h"
#include "config/TQClass_QuarvoConfig.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/text/TQClass_StringResources.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/QuarvoShellDialogs.h"
#include "shell/QuarvoValueDialogs.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQuarvoErrorDlg.h"
#include "shell/TQuarvoOM.h"
#include "shell/TSplashForm.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_Project.h"
#include "ui/frames/QuarvoFrameDialogs.h"

#include <QTabWidget>

namespace quarvo::shots {

namespace {

using TNodeTest = std::function<bool(const TQuarvoTreeView&, const TQuarvoTreeNode*)>;

template <class T> TNodeTest NodeOf() {
    return [](const TQuarvoTreeView& Tree, const TQuarvoTreeNode* Item) {
        return Tree.NodeIsObjectClass(Item, T::Class());
    };
}

// Expands the node as a click on its button would (its children are read on the first expansion). An error of the
// expansion leaves the node collapsed and is shown as the program shows errors, which the run reports.
void Expand(TQuarvoTreeView& Tree, TQuarvoTreeNode* Item) {
    Item->SetExpanded(true);
    Settle();
}

// Depth-first from the item (itself included), down to Depth levels below it: the first item that passes Wanted.
// Each item on the way that passes Descend is expanded; one that led to nothing wanted is collapsed again.
TQuarvoTreeNode* FindExpanding(TQuarvoTreeView& Tree, TQuarvoTreeNode* Item, int Depth, const TNodeTest& Wanted,
                               const TNodeTest& Descend) {
    if (Wanted(Tree, Item)) return Item;
    if (Depth == 0 || !Descend(Tree, Item)) return nullptr;
    const bool WasExpanded = Item->Expanded();
    Expand(Tree, Item);
    for (int i = 0; i < Item->Count(); ++i)
        if (TQuarvoTreeNode* Found = FindExpanding(Tree, Item->Items(i), Depth - 1, Wanted, Descend)) return Found;
    if (!WasExpanded) Item->SetExpanded(false);
    return nullptr;
}

TQuarvoTreeNode* FindExpanding(TQuarvoTreeView& Tree, int Depth, const TNodeTest& Wanted, const TNodeTest& Descend) {
    for (int i = 0; i < Tree.TopLevelCount(); ++i)
        if (TQuarvoTreeNode* Found = FindExpanding(Tree, Tree.TopLevelNode(i), Depth, Wanted, Descend)) return Found;
    return nullptr;
}

void ShowPage(TQuarvoOM& Window, int Page) {
    if (auto* Pages = Window.findChild<QTabWidget*>(QStringLiteral("MainPageControl"))) Pages->setCurrentIndex(Page);
    Settle();
}

void Select(TQuarvoTreeView& Tree, TQuarvoTreeNode* Item) {
    if (!Item) return;
    Tree.SetCurrentNode(Item);
    Tree.ScrollToNode(Item);
    Settle();
}

// The numbered text 4711 with its German and English wording, the program's frames registered.
std::unique_ptr<TQClass_StringResourceEntry> SiltText() {
    RegisterProgramPropertyFrames();
    auto Entry = CreateRoot<TQClass_StringResourceEntry>();
    Entry->SetResourceID(4711);
    Entry->SetResourceString(TResourceLanguage::gstr_german, QStringLiteral("Schluff, tonig, feinsandig"));
    Entry->SetResourceString(TResourceLanguage::gstr_english, QStringLiteral("Silt, clayey, fine sandy"));
    return Entry;
}

} // namespace

// The database page: the databases expanded down to the first project, the project and the way to its first object
// expanded, that object selected (its commands in the list). A database without project shows expanded as it is.
QImage MainWindowScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    ShowPage(Window, 0);
    TQuarvoTreeView& Tree = *Window.DatabaseTree();
    const TNodeTest Any = [](const TQuarvoTreeView&, const TQuarvoTreeNode*) { return true; };
    const TNodeTest DatabaseLevels = [](const TQuarvoTreeView& T, const TQuarvoTreeNode* I) {
        return T.NodeIsObjectClass(I, TQOMDB_Databases::Class()) ||
               T.NodeIsObjectClass(I, TQOMDB_DatabaseGroup::Class()) ||
               T.NodeIsObjectClass(I, TQOMDB_Database::Class());
    };
    TQuarvoTreeNode* Shown = nullptr;
    if (TQuarvoTreeNode* Project = FindExpanding(Tree, 3, NodeOf<TQOMDB_Project>(), DatabaseLevels)) {
        Expand(Tree, Project);
        Shown = FindExpanding(Tree, Project, 3, NodeOf<TQOMDB_Object>(), Any);
        if (!Shown) Shown = Project;
    } else {
        // No project yet: the databases as they are, the first one selected.
        Shown = FindExpanding(Tree, 3, NodeOf<TQOMDB_Database>(), DatabaseLevels);
        if (Shown) Expand(Tree, Shown);
    }
    Select(Tree, Shown ? Shown : Tree.TopLevelNode(0));
    return Picture(Window);
}

// The system page: the system library's root and each of its branches expanded one level, the first branch's first
// entry selected.
QImage SystemTreeScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    ShowPage(Window, 1);
    TQuarvoTreeView& Tree = *Window.SystemTree();
    TQuarvoTreeNode* First = nullptr;
    for (int i = 0; i < Tree.TopLevelCount(); ++i) {
        TQuarvoTreeNode* Root = Tree.TopLevelNode(i);
        Expand(Tree, Root);
        for (int k = 0; k < Root->Count(); ++k) {
            Expand(Tree, Root->Items(k));
            if (!First && Root->Items(k)->Count() > 0) First = Root->Items(k)->Items(0);
        }
    }
    Select(Tree, First ? First : Tree.TopLevelNode(0));
    if (TQuarvoTreeNode* Top = Tree.TopLevelNode(0)) Tree.ScrollToNode(Top);
    const QImage Image = Picture(Window);
    ShowPage(Window, 0);
    return Image;
}

QImage SplashScene(TShotSession&) {
    TSplashForm Splash;
    Splash.show();
    return Picture(Splash);
}

// An error of two lines (a file that could not be opened, then the database that was not found): the newest line
// shown, Previous and Next to page through them.
QImage ErrorDialogScene(TShotSession&) {
    TQuarvoErrorDlg Dialog;
    const EQuarvoError Cause = EQuarvoError::CreateResFmt(1044, {QStringLiteral("/data/projects/Archive.sqlite")});
    const EQuarvoError Error = EQuarvoError::CreateEResFmt(Cause, 2354, {QStringLiteral("Archive")});
    return PictureOfModal([&] { Dialog.ShowException(Error); });
}

// The frame dialog over a numbered text with its German and English wording, the hint line shown.
QImage PropertyFrameDialogScene(TShotSession&) {
    const std::unique_ptr<TQClass_StringResourceEntry> Entry = SiltText();
    return PictureOfModal([&] {
        ExecuteFrameDialog(Entry.get(), QPoint(40, 40), 420, {TPropertyDlgEditOption::pdeop_ShowHint},
                           QStringLiteral("Text 4711"));
    });
}

// The properties dialog over a numbered text: its tree at the left, the text's frame at the right.
QImage PropertiesDialogScene(TShotSession&) {
    const std::unique_ptr<TQClass_StringResourceEntry> Entry = SiltText();
    return PictureOfModal([&] {
        ExecutePropertiesDialog(Entry.get(), QStringLiteral("Text 4711"), nullptr, QPoint(40, 40),
                                TEW_PosType::ewpt_TopLeft, {}, -1, 0, 0, nullptr, QEvent::None);
    });
}

// The multilingual text dialog over a text with its German and English wording.
QImage MultilingualTextDialogScene(TShotSession&) {
    auto Text = CreateRoot<TQClass_LocalizeStrings>();
    Text->SetString(TResourceLanguage::gstr_german, QStringLiteral("Ton"));
    Text->SetString(TResourceLanguage::gstr_english, QStringLiteral("clay"));
    return PictureOfModal([&] { ExecuteLocalizeStringsDialog(QStringLiteral("Name"), Text.get(), QPoint(40, 40)); });
}

// The options dialog with three options, the first and the third ticked.
QImage OptionsDialogScene(TShotSession&) {
    quint32 Bits = 0b101;
    return PictureOfModal([&] {
        ExecuteOptionsDialog(
            QStringLiteral("Options"),
            {QStringLiteral("Show layers"), QStringLiteral("Show samples"), QStringLiteral("Show groundwater levels")},
            Bits);
    });
}

} // namespace quarvo::shots
