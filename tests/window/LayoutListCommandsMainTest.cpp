// The start functions 45 and 46 through the real main window, and the layout-list commands of the graphics window
// on a layout-list page: the layout chosen in the selection dialog, the report steps, the conversion to a layout
// collection, a new collection opened in the editor, and the system list that cannot be configured or converted.
#include "editors/EditorTestSupport.h"

#include "base/EQuarvoError.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "document/QuickViewTreeFixture.h"
#include "document/TQClass_LayoutReferenceList.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/DLG_GRF_GISAttributDef.h"
#include "window/DLG_GRF_LayoutSelect.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TGraphicsWindowHooks.h"
#include "window/TQGPaintForm.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// The codes of "Quarvo-MQG" that reach the object it watches.
class GraphicCodes : public QObject {
public:
    // Notes the code of each matching event and lets the event go on to the window, so recording
    // leaves the window's behaviour as it is.
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        // The type is checked before the cast on the next line, since other events reaching the
        // filter are no QuarvoMessageEvent and have no WParam.
        if (Event->type() == RegisterWindowMessage(QStringLiteral("Quarvo-MQG")))
            Codes << int(static_cast<QuarvoMessageEvent*>(Event)->WParam);
        // The base implementation returns false, so no event is swallowed here.
        return QObject::eventFilter(Watched, Event);
    }
    // In order of arrival. A test clears the list between two steps to tell which step sent a
    // code.
    QList<int> Codes;
};

// Tests replace the window's hooks and ExecModalHandler by lambdas, then drive the window by start
// functions, command numbers and message codes.
class LayoutListCommandsMainTest : public EditorTest {
protected:
    // The slots as the registrations filled them, back after every test.
    void SetUp() override {
        // Copied before the base SetUp, so that whatever the start or a test body changes in the
        // slots afterwards is undone.
        FHooks = GraphicsWindowHooks();
        EditorTest::SetUp();
    }
    void TearDown() override {
        // Comes before the base TearDown: hooks set by a test capture locals of its body by
        // reference, and those are gone by now. A hook called while the base cleans up would
        // otherwise reach dead variables.
        GraphicsWindowHooks() = FHooks;
        EditorTest::TearDown();
    }
    // Looks the window up on each call, so a closed window gives null and no stale pointer is
    // kept.
    TGRF_MAIN* Graphic() const {
        return qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    }
    // Sheets.qll: layouts 1 "Log A" and 2 "Log B" and the report "Print" of 2 and 1.
    QString WriteList() const {
        auto List = CreateRoot<TQClass_LayoutList>();
        int Id = 0;
        for (const char* Name : {"Log A", "Log B"}) {
            auto Layout = QuickViewTestLayout(QString::fromLatin1(Name), 2, 0x0000FF);
            // The counter is raised first, so "Log A" gets 1 and "Log B" gets 2. The ID must be
            // set before the move below, which leaves Layout empty.
            Layout->SetLListID(quint16(++Id));
            List->AtInsertLayout(List->LayoutCount(), std::move(Layout));
        }
        auto* Report = List->Reports()->AddClassToCollection<TQClass_LayoutReport>();
        Report->NamedIDs()->SetName(QStringLiteral("Print"));
        // The report runs against the list's order on purpose: a step forward goes from layout 2
        // to 1, which a step through the plain list would not do.
        Report->LayoutIDs()->AddIDs({2, 1});
        const QString Path = FTempFolder.path() + QStringLiteral("/Sheets.qll");
        List->SaveQuarvoClassToFile(Path);
        return Path;
    }
    // The graphics window with the list on its active second page.
    TGRF_MAIN* OpenList() {
        // The start gives the window its first page. The list then arrives through the main window
        // as a file dropped from the explorer and takes the second page, index 1.
        StartAt(Borehole(1), TMethodIdent::CWT_GrfMain);
        TGRF_MAIN* Window44 = Graphic();
        if (!Window44) return nullptr;
        Window->QOM_CheckDragDropFromExplorer({WriteList()});
        QCoreApplication::processEvents();
        return Window44;
    }
    // Follows the active page, so the result changes when a command opens or activates another
    // page. It needs an open graphics window, as nothing here checks for null; tests assert the
    // window first.
    TQGPaintForm* Surface() const { return Graphic()->GetActGRFPage()->GRFWin; }
    QString ShownText() const { return Shown.join(QLatin1Char('\n')); }
    // A copy by value, because assignments through GraphicsWindowHooks() must not reach it.
    TGraphicsWindowHooks FHooks;
};

TEST_F(LayoutListCommandsMainTest, Function45NeedsTheOpenWindowAnd46OpensItForTheCrossSection) {
    // without the cross-sections' start the window says so
    GraphicsWindowHooks().SectionStart = nullptr;
    StartAt(Borehole(1), TMethodIdent::CWT_SwitchToQll);
    EXPECT_EQ(Graphic(), nullptr) << "without a graphics window function 45 does nothing";
    StartAt(Borehole(1), TMethodIdent::CWT_StartSchnitt);
    QCoreApplication::processEvents();
    EXPECT_EQ(Graphic(), nullptr) << "46 does not run on an object node";

    // Drops the messages of the refused starts above, so the text checked below can only come from
    // this start.
    Shown.clear();
    StartAt(Query(), TMethodIdent::CWT_StartSchnitt);
    QCoreApplication::processEvents();
    TGRF_MAIN* Window44 = Graphic();
    ASSERT_NE(Window44, nullptr) << ShownText().toStdString();
    EXPECT_FALSE(Window44->StartWithQV) << "the window opens without the quick view";
    EXPECT_TRUE(ShownText().contains(QStringLiteral("is not available yet."))) << ShownText().toStdString();

    // with the window open, 45 keeps the window and switches it into the quick view
    ASSERT_FALSE(Window44->QuickView_Visible());
    StartAt(Borehole(2), TMethodIdent::CWT_SwitchToQll);
    QCoreApplication::processEvents();
    EXPECT_EQ(Graphic(), Window44);
    // The quick view was asserted hidden just before, so function 45 itself must have switched it
    // on.
    EXPECT_TRUE(Window44->QuickView_Visible());
    EXPECT_EQ(Window44->GRFPages().Count(), 1) << "the quick view shows one page";
}

TEST_F(LayoutListCommandsMainTest, TheSectionAndTheSitePlanStartOnTheActiveDocumentAndTellTheirTools) {
    QList<TQClass_Graphic*> Sections, SitePlans;
    // Captured by reference in the hook below, so setting it later changes the hook's answer
    // without installing it again.
    bool SitePlanRuns = false;
    // the start answers the object the property tree selects next
    GraphicsWindowHooks().SectionStart = [&](TQClass_Graphic& ADoc) -> TQ_Quarvo* {
        Sections << &ADoc;
        // The layers object is easy to recognise: the panel must have exactly this object selected
        // after the section starts.
        return ADoc.GraphicLayers();
    };
    GraphicsWindowHooks().SitePlanWorkStarted = [&](TQClass_Graphic&) { return SitePlanRuns; };
    GraphicsWindowHooks().SitePlanStartStop = [&](TQClass_Graphic& ADoc) -> TQ_Quarvo* {
        SitePlans << &ADoc;
        return nullptr;
    };
    StartAt(Query(), TMethodIdent::CWT_StartLageplan);
    QCoreApplication::processEvents();
    TGRF_MAIN* Window44 = Graphic();
    ASSERT_NE(Window44, nullptr) << ShownText().toStdString();
    TQClass_Graphic* Doc = Window44->GetActGRFPage()->Graphic();
    // Comparing the whole list checks two things at once: the hook ran exactly once, and it was
    // given the active document.
    EXPECT_EQ(SitePlans, QList<TQClass_Graphic*>({Doc})) << "code 12 starts the site plan of the active document";
    EXPECT_TRUE(Sections.isEmpty());

    // from the tree (code 11) the objects tool is told with code 35; from the window's own command not
    GraphicCodes Codes;
    // Installed only after the window's start, so codes sent during the start are not recorded.
    Window44->installEventFilter(&Codes);
    Window44->DoGeoProfil(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(Sections, QList<TQClass_Graphic*>({Doc}));
    EXPECT_TRUE(Codes.Codes.contains(35));
    EXPECT_TRUE(Window44->Props_PageActive()) << "the panel shows with the started section";
    EXPECT_EQ(Window44->GraphicFrameHandler()->FrameSelectedClass(), Doc->GraphicLayers());
    Codes.Codes.clear();
    Window44->ExecuteCommand(908);
    QCoreApplication::processEvents();
    // A second entry proves that command 908 did start the section, so the missing code 35 is not
    // the result of a command that did nothing.
    EXPECT_EQ(Sections.size(), 2);
    EXPECT_FALSE(Codes.Codes.contains(35));

    // codes 22 and 23: the section tool is taken and ended again
    Window44->HandleGraphicMessage(22, 0);
    EXPECT_EQ(Surface()->QLObjType, TQL_OType::QLOT_SectionTool);
    EXPECT_TRUE(Window44->ToolButton(231)->isChecked());
    Window44->HandleGraphicMessage(23, 0);
    EXPECT_EQ(Surface()->QLObjType, TQL_OType::QLOT_Null);
    EXPECT_FALSE(Window44->ToolButton(231)->isChecked());

    // a site plan in work is only selected
    SitePlanRuns = true;
    // SitePlanWorkStarted now answers true, so the start hook is not called again: SitePlans keeps
    // its one entry, and code 37 is not sent.
    Window44->DoLageplan(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(SitePlans.size(), 1);
    EXPECT_FALSE(Codes.Codes.contains(37));
    Window44->removeEventFilter(&Codes);
}

TEST_F(LayoutListCommandsMainTest, TheAttributionTakesTheChosenObjectTypeOnOkOnly) {
    StartAt(Borehole(1), TMethodIdent::CWT_GrfMain);
    TGRF_MAIN* Window44 = Graphic();
    ASSERT_NE(Window44, nullptr) << ShownText().toStdString();
    TQClass_Graphic* Doc = Window44->GetActGRFPage()->Graphic();
    ASSERT_NE(Doc, nullptr);
    // A lambda and not a stored value, so each check reads the document as the last command left
    // it.
    const auto Descriptor = [&] { return Doc->GetGraphicAttributes()->ObjectTypeDescription()->Descriptor(); };
    QStringList Offered;
    const auto Choose = [&](int AResult) {
        // AResult is captured by value because the handler runs after Choose has returned, when a
        // reference to the parameter would dangle.
        ExecModalHandler = [&, AResult](QDialog& ADialog) {
            auto* Dialog = dynamic_cast<TDlgAttrStr*>(&ADialog);
            if (!Dialog) return int(mrCancel);
            Offered << Dialog->WorkDesc;
            // The new type is written for Cancel as well as for OK, so only the dialog's result
            // can decide whether the document takes it.
            Dialog->WorkDesc = QStringLiteral("QVBORE");
            return AResult;
        };
    };
    Choose(mrCancel);
    Window44->ExecuteCommand(910);
    // The descriptor is read after the cancelled command, so equality needs both a dialog preset
    // with the document's type and a document left unchanged.
    EXPECT_EQ(Offered, QStringList({Descriptor()}));
    EXPECT_NE(Descriptor(), QStringLiteral("QVBORE")) << "Cancel changes nothing";
    Choose(mrOk);
    Window44->ExecuteCommand(910);
    EXPECT_EQ(Descriptor(), QStringLiteral("QVBORE"));
    EXPECT_TRUE(Doc->IsBadGraph);
}

TEST_F(LayoutListCommandsMainTest, ACrossSectionFromAListPageGoesToANewPageAfterIt) {
    TGRF_MAIN* Window44 = OpenList();
    ASSERT_NE(Window44, nullptr) << ShownText().toStdString();
    ASSERT_EQ(Window44->GRFPages().Count(), 2);
    ASSERT_TRUE(Surface()->IsLayoutListPage());
    // Noted before the start, to compare with the list page once it is no longer the active one.
    const int Layout = Surface()->ActLayoutNumbofLayoutList();
    StartAt(Query(), TMethodIdent::CWT_StartSchnitt);
    QCoreApplication::processEvents();
    ASSERT_EQ(Window44->GRFPages().Count(), 3);
    EXPECT_EQ(Window44->ActivePageIndex(), 2) << "the new page follows the list page and is active";
    EXPECT_FALSE(Surface()->IsLayoutListPage());
    // The list page is still at index 1, because the new page went in behind it. Surface() now
    // means the new page, so the list page is fetched by index.
    const TQGPaintForm* ListPage = Window44->GRFPages().Page(1)->GRFWin;
    ASSERT_TRUE(ListPage->IsLayoutListPage());
    EXPECT_EQ(ListPage->ActLayoutNumbofLayoutList(), Layout) << "the list keeps its layout";
}

TEST_F(LayoutListCommandsMainTest, TheChosenLayoutAndTheReportStepsShowWithTheSelectedObject) {
    TGRF_MAIN* Window44 = OpenList();
    ASSERT_NE(Window44, nullptr) << ShownText().toStdString();
    ASSERT_TRUE(Surface()->IsLayoutListPage());
    EXPECT_EQ(Window44->GetControlStatus(221), 0);
    EXPECT_EQ(Window44->GetControlStatus(222), 0) << "no report is active";

    bool Offered = false;
    ExecModalHandler = [&](QDialog& ADialog) {
        auto* Dialog = dynamic_cast<TDlg_Grf_SelectLayoutFromLayoutList*>(&ADialog);
        if (!Dialog) return int(mrCancel);
        Offered = true;
        // The handler stands in for the user, so it calls the dialog's steps itself and in their
        // order: activation, choice of a node, change, OK.
        Dialog->FormActivate();
        TQuarvoTreeNode* Report = Dialog->LLTV->FindNodeByCaption(QStringLiteral("Print"), true, false);
        // The report's first entry is layout 2, "Log B". If the report is missing, no node is
        // chosen and the checks below fail instead of the test crashing.
        Dialog->LLTV->SetCurrentNode(Report ? Report->Items(0) : nullptr);
        Dialog->LLTVChange();
        Dialog->ButtonOKClick();
        return Dialog->result();
    };
    Window44->ExecuteCommand(220);
    EXPECT_TRUE(Offered);
    EXPECT_EQ(Surface()->ActLayoutNumbofLayoutList(), 2);
    EXPECT_EQ(Surface()->ActReport, 0);
    EXPECT_EQ(Surface()->Graphic()->Description(), QStringLiteral("Log B"));

    // the report runs 2, 1
    EXPECT_EQ(Window44->GetControlStatus(221), 0);
    // Layout 2 is the first of the report's two entries: the step back (221) is off and the step
    // forward (222) is on. After 222 layout 1 is the last entry, and 222 goes off.
    EXPECT_EQ(Window44->GetControlStatus(222), 1);
    Window44->ExecuteCommand(222);
    EXPECT_EQ(Surface()->ActLayoutNumbofLayoutList(), 1);
    EXPECT_EQ(Window44->GetControlStatus(222), 0);
    Window44->ExecuteCommand(221);
    EXPECT_EQ(Surface()->ActLayoutNumbofLayoutList(), 2);

    // nothing chosen: the layout stays
    ExecModalHandler = [](QDialog&) { return int(mrCancel); };
    Window44->ExecuteCommand(220);
    EXPECT_EQ(Surface()->ActLayoutNumbofLayoutList(), 2);

    // a configuration that fails shows the layout of before again
    ExecModalHandler = [](QDialog&) -> int { throw EQuarvoError::CreateStr(QStringLiteral("no configuration")); };
    // The exception must leave the command, but only after the page has its layout back and the
    // property panel's connection is no longer stopped.
    EXPECT_THROW(Window44->ExecuteCommand(232), EQuarvoError);
    EXPECT_EQ(Surface()->ActLayoutNumbofLayoutList(), 2);
    ASSERT_NE(Surface()->Graphic(), nullptr);
    EXPECT_EQ(Surface()->Graphic()->Description(), QStringLiteral("Log B"));
    EXPECT_FALSE(Window44->PropConnectionStopped);
}

TEST_F(LayoutListCommandsMainTest, CollectionsAreConvertedCreatedAndTheSystemListIsNotConfigured) {
    TGRF_MAIN* Window44 = OpenList();
    ASSERT_NE(Window44, nullptr) << ShownText().toStdString();
    ASSERT_TRUE(Surface()->IsLayoutListPage());
    EXPECT_TRUE(Window44->MenuItemEnabled(232));
    EXPECT_TRUE(Window44->MenuItemEnabled(233));

    QString Proposed;
    ExecModalHandler = [&](QDialog& ADialog) {
        auto* Files = qobject_cast<QFileDialog*>(&ADialog);
        if (!Files) return int(mrCancel);
        // value(0) gives an empty string when nothing is selected. The dialog is accepted
        // untouched, so the command's own proposal becomes the target file.
        Proposed = Files->selectedFiles().value(0);
        return int(QDialog::Accepted);
    };
    Window44->ExecuteCommand(233);
    EXPECT_EQ(QFileInfo(Proposed).fileName(), QStringLiteral("Sheets.QLC")) << "only the extension changes";
    auto References = CreateRoot<TQClass_LayoutReferenceList>();
    // Reading the file back shows that the conversion wrote a loadable collection under the
    // proposed name.
    ASSERT_NO_THROW(References->LoadQuarvoClassFromFile(Proposed, true)) << Proposed.toStdString();
    EXPECT_EQ(References->LayoutReferences()->Count(), 2) << "one reference per layout";

    // a new collection is written empty and opens in the collection editor
    const QString NewFile = FTempFolder.path() + QStringLiteral("/New.QLC");
    QStringList Editors;
    QPoint EditorCentre;
    // One command opens two dialogs in turn: the file dialog gets the new name and is accepted,
    // any other dialog is recorded as an editor and cancelled.
    ExecModalHandler = [&](QDialog& ADialog) {
        if (auto* Files = qobject_cast<QFileDialog*>(&ADialog)) {
            Files->selectFile(NewFile);
            return int(QDialog::Accepted);
        }
        Editors << ADialog.metaObject()->className();
        // Measured while the dialog is open, as it need not exist once the command returns.
        EditorCentre = ADialog.pos() + QPoint(ADialog.width() / 2, ADialog.height() / 2);
        return int(mrCancel);
    };
    Window44->ExecuteCommand(235);
    EXPECT_TRUE(QFileInfo::exists(NewFile));
    EXPECT_EQ(Editors.size(), 1) << Editors.join(QLatin1Char(',')).toStdString();
    // the editor stands at the docked window's centre on the screen
    ASSERT_NE(Window44->GetCenterPos(), Window44->geometry().center()) << "the window lies at an offset";
    // The tolerance of 2 allows one pixel on each axis, since halving an odd width or height drops
    // half a pixel.
    EXPECT_LE((EditorCentre - Window44->GetCenterPos()).manhattanLength(), 2)
        << EditorCentre.x() << "," << EditorCentre.y();
    auto Empty = CreateRoot<TQClass_LayoutReferenceList>();
    ASSERT_NO_THROW(Empty->LoadQuarvoClassFromFile(NewFile, true));
    EXPECT_EQ(Empty->LayoutReferences()->Count(), 0);

    // the system layout list: its layouts can be chosen, the list is neither configured nor converted
    QuarvoConfig->GetConfigSystem()->SystemLayoutList = Surface()->GRFLayLst->GetClassFileName();
    // Clears the setting however the body ends, so the temporary file does not stay named as the
    // system list.
    const auto Reset = qScopeGuard([] { QuarvoConfig->GetConfigSystem()->SystemLayoutList.clear(); });
    // Both commands were enabled for this same list at the start of the test. Only the configured
    // name has changed since, so it alone turns them off.
    EXPECT_FALSE(Window44->MenuItemEnabled(232));
    EXPECT_FALSE(Window44->MenuItemEnabled(233));
    EXPECT_TRUE(Window44->MenuItemEnabled(220));
    EXPECT_EQ(Window44->GetControlStatus(220), 1);
}

} // namespace
} // namespace quarvo::test
