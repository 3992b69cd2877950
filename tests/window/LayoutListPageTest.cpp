// Layout-list pages of the graphics window: reading a list into a page (once per file, a bad or empty list keeps
// the page as it was), changing its layout, the remembered report and layout in the registry, the close test and
// the list written back when the page is saved.
#include "window/GraphicsWindowTestSupport.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_StringList.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "runtime/ui/QuarvoExecModal.h"

#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

const QString LayoutListSection = QStringLiteral("LayoutList");

// Tests keep a list page in the reference Page while other pages become active, whereas Surface
// and Shown follow the active page at each call.
class LayoutListPageTest : public GraphicsWindowTest {
protected:
    // A list of the layouts "Sheet A" (id 1), "Sheet B" (2) and "Sheet C" (3) with the report "Logs" of B and C,
    // saved under the name. Its path.
    QString WriteList(const QString& AName, int ALayouts = 3) const {
        auto List = CreateRoot<TQClass_LayoutList>();
        // Layouts are appended in the order of their ids, so id 1 is Sheet A and id 3 gives 'A' +
        // 3 - 1, Sheet C.
        for (int i = 1; i <= ALayouts; ++i) {
            auto Layout = CreateRoot<TQClass_Graphic>();
            Layout->SetIsLayout(true);
            Layout->SetDescription(QStringLiteral("Sheet ") + QChar(u'A' + i - 1));
            Layout->SetLListID(quint16(i));
            Layout->OBJECTS_AddRectangle(Layout->GraphicObjects(), 500, 500, 1000, 1000, 1, nullptr);
            List->AtInsertLayout(List->LayoutCount(), std::move(Layout));
        }
        // The report names the ids 2 and 3 whatever the number of layouts is, so tests that walk
        // through it need the default count of three. A count of 0 gives a list without layouts or
        // reports.
        if (ALayouts > 0) {
            auto* Report = List->Reports()->AddClassToCollection<TQClass_LayoutReport>();
            Report->NamedIDs()->SetName(QStringLiteral("Logs"));
            Report->LayoutIDs()->AddIDs({2, 3});
        }
        const QString Path = PathOf(AName);
        List->SaveQuarvoClassToFile(Path);
        return Path;
    }
    TQGPaintForm& Surface() const { return *Window->GetActGRFPage()->GRFWin; }
    QString Shown() const {
        return Surface().Graphic() ? Surface().Graphic()->Description() : QStringLiteral("(none)");
    }
    // A missing value and an empty one both read as an empty string, so a cleared entry can be
    // compared with QString().
    static QString Registry(const QString& AIdent) {
        return UserRegReadString(GRFMainRegKey, LayoutListSection, AIdent, QString());
    }
};

TEST_F(LayoutListPageTest, AListFileOpensIntoALayoutListPageOnce) {
    const QString Path = WriteList(QStringLiteral("Lists.QLL"));
    Window->LoadFile(Path, false, true, true);
    ASSERT_EQ(PageCount(), 2);
    TQGPaintForm& Page = Surface();
    ASSERT_TRUE(Page.IsLayoutListPage());
    EXPECT_EQ(Page.LayoutListLayoutCount(), 3);
    EXPECT_EQ(Shown(), QStringLiteral("Sheet A")) << "any list but the default one starts with its first layout";
    EXPECT_EQ(Page.ActLayoutNumbofLayoutList(), 1);
    EXPECT_EQ(Page.GetShortPageName(), QStringLiteral("Lists"));
    EXPECT_EQ(Window->PageCt()->tabText(1), QStringLiteral("<Lists>"));
    EXPECT_EQ(Page.GetGraphicFullFileName(), Path);
    EXPECT_EQ(Window->PageCtGetImageIndex(*Window->GetActGRFPage()), TGRFPageIconKind::pik_FileLayoutList);
    EXPECT_EQ(History(), QStringList({QStringLiteral("Lists.QLL")}));

    // the same file again, named in other case: its page is activated, nothing is read again
    const TQClass_LayoutList* List = Page.GRFLayLst.get();
    // The new page becomes active, so index 1 below proves that loading went back to the existing
    // page. The count of 3 is the first page, the list and this one.
    Window->DoFileNew(false);
    Window->LoadFile(PathOf(QStringLiteral("lists.qll")), false, true, true);
    EXPECT_EQ(PageCount(), 3);
    EXPECT_EQ(Active(), 1);
    // and on the page itself
    Page.ChangeLayout(2, Window.get());
    Page.InitLayoutListPage(PathOf(QStringLiteral("LISTS.qll")), nullptr, 3, Window.get());
    EXPECT_EQ(Page.GRFLayLst.get(), List);
    EXPECT_EQ(Shown(), QStringLiteral("Sheet C"));

    // a second file whose name differs only in case is another list
    // (the program's writer replaces a case variant: the second file comes by renaming)
    const QString Other = PathOf(QStringLiteral("lists.QLL"));
    // QFile::rename does not overwrite, so this step needs a file system that tells names apart by
    // case. The earlier lists.qll led to the page of Lists.QLL while no file had that exact name;
    // lists.QLL does exist and gets its own page.
    ASSERT_TRUE(QFile::rename(WriteList(QStringLiteral("Single.QLL"), 1), Other));
    Window->LoadFile(Other, false, true, true);
    EXPECT_EQ(PageCount(), 4);
    EXPECT_EQ(Surface().LayoutListLayoutCount(), 1);
}

TEST_F(LayoutListPageTest, AListThatCannotBeShownKeepsThePageAsItWas) {
    const QString Sheet = WriteLayout(QStringLiteral("Sheet.QLO"), QStringLiteral("Plain"));
    const QString Empty = WriteList(QStringLiteral("Empty.QLL"), 0);
    const QString Broken = PathOf(QStringLiteral("Broken.QLL"));
    {
        QFile File(Broken);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("not a layout list");
    }
    Window->LoadFile(Sheet, true, false, false);
    for (const QString& Path : {Empty, Broken}) {
        SCOPED_TRACE(Path.toStdString());
        // The list is offered to the page directly, past the window, so the page itself has to
        // refuse it and keep the document loaded above.
        const QStringList Lines = ErrorLines([&] { Surface().InitLayoutListPage(Path, nullptr, 0, Window.get()); });
        if (Path == Empty) {
            EXPECT_EQ(Lines, QStringList({GetTextFmt(1590, {Path})}));
        }
        EXPECT_FALSE(Surface().IsLayoutListPage());
        EXPECT_EQ(Shown(), QStringLiteral("Plain"));
    }
    // through the window, the page made for the list goes again
    ErrorLines([&] { Window->LoadFile(Empty, false, true, true); });
    EXPECT_EQ(PageCount(), 1);
    EXPECT_EQ(Shown(), QStringLiteral("Plain"));
}

TEST_F(LayoutListPageTest, TheDefaultListRemembersItsLayoutAndTheReport) {
    const QString Path = WriteList(QStringLiteral("Default.QLL"));
    // Both values must be stored before the load, which reads them: Default makes this path the
    // default list, and Index 2 picks Sheet B instead of the first layout.
    UserRegWriteString(GRFMainRegKey, LayoutListSection, QStringLiteral("Default"), Path);
    UserRegWriteInteger(GRFMainRegKey, LayoutListSection, QStringLiteral("Index"), 2);
    Window->LoadFile(Path, false, true, true);
    TQGPaintForm& Page = Surface();
    EXPECT_TRUE(Page.IsDefaultList());
    EXPECT_EQ(Shown(), QStringLiteral("Sheet B")) << "the default list opens at its remembered layout";

    // an id that no layout has shows the first layout, and is remembered all the same
    Page.ChangeLayout(99, Window.get());
    EXPECT_EQ(Shown(), QStringLiteral("Sheet A"));
    EXPECT_EQ(UserRegReadInteger(GRFMainRegKey, LayoutListSection, QStringLiteral("Index"), 0), 99);

    // Result is the id of the layout found or -1; ActReport is the index of the active report, -1
    // for none.
    struct Case {
        const char* Name;
        int Result;
        int ActReport;
    };
    // The cases run in order on one page and ActReport carries over. report:Logs yields 2, the
    // first id of the report, and sets index 0. The two layout names and the name without a prefix
    // leave that 0 alone, even when they find nothing. The unknown report resets it to -1. Upper
    // or lower case in the prefix makes no difference.
    const Case Cases[] = {
        {"report:Logs", 2, 0}, {"LAYOUT:Sheet C", 3, 0}, {"Layout:Sheet X", -1, 0},
        {"Sheet A", -1, 0},    {"REPORT:None", -1, -1},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(Page.TrySetLayoutByName(QString::fromUtf8(C.Name)), C.Result);
        EXPECT_EQ(Page.ActReport, C.ActReport);
    }
    // The failed lookup of REPORT:None ended the active report but left the remembered name.
    EXPECT_EQ(Registry(QStringLiteral("Report")), QStringLiteral("Logs"));

    // walking through the report
    Page.TrySetLayoutByName(QStringLiteral("REPORT:logs"));
    Page.ChangeLayout(2, Window.get());
    Page.CheckIsReport(2);
    EXPECT_EQ(Page.ActReport, 0);
    EXPECT_TRUE(Page.CanPrintReport());
    // Returns the id of the neighbour in {2, 3} without showing it: forward from 2 gives 3, and
    // the backward call still starts from 2 and finds nothing, hence -1. Moving on takes a
    // separate ChangeLayout.
    EXPECT_EQ(Page.ChangeReportLayout(true), 3);
    EXPECT_EQ(Page.ChangeReportLayout(false), -1);
    Page.ChangeLayout(3, Window.get());
    EXPECT_EQ(Page.GetReportLayoutIdx(true), -1) << "the last layout has no next one";
    // This is a position in the report and not an id: 0 stands for layout 2.
    EXPECT_EQ(Page.GetReportLayoutIdx(false), 0);

    // a layout outside the remembered report ends it
    Page.CheckIsReport(1);
    EXPECT_EQ(Page.ActReport, -1);
    EXPECT_EQ(Registry(QStringLiteral("Report")), QString());
    EXPECT_EQ(Page.GetActReport(), nullptr);
}

TEST_F(LayoutListPageTest, TheLayoutOfAnObjectTypeIsChosenByTheConfiguration) {
    Window->LoadFile(WriteList(QStringLiteral("Types.QLL")), false, true, true);
    TQGPaintForm& Page = Surface();
    ASSERT_TRUE(Page.IsLayoutListPage());
    QuarvoConfig->LayoutTypesList.Add(QStringLiteral("BH=Sheet C"));
    QuarvoConfig->LayoutTypesList.Add(QStringLiteral("CPT=Sheet X"));
    // The configuration outlives the test, so the guard empties the list however the function is
    // left.
    const auto forget = qScopeGuard([] { QuarvoConfig->LayoutTypesList.Clear(); });
    struct Case {
        const char* Descriptor;
        const char* Shown;
    };
    // The order matters: the list opens at Sheet A and BH switches it to Sheet C. The other two
    // find no layout to switch to, so Sheet C after them means that the shown layout was kept.
    const Case Cases[] = {
        {"BH", "Sheet C"},
        {"CPT", "Sheet C"}, // the list holds no such layout
        {"WELL", "Sheet C"}, // no layout for the type
    };
    for (const Case& C : Cases) {
        Page.SetLayListLayoutByDesc(QString::fromUtf8(C.Descriptor));
        EXPECT_EQ(Shown(), QString::fromUtf8(C.Shown)) << C.Descriptor;
    }
    EXPECT_EQ(Page.ActLayoutNumbofLayoutList(), 3);
}

TEST_F(LayoutListPageTest, AnotherPagesDocumentJoinsTheListAsANewLayout) {
    Window->LoadFile(WriteList(QStringLiteral("Joined.QLL")), false, true, true);
    TQGPaintForm& Page = Surface();
    ASSERT_TRUE(Page.IsLayoutListPage());
    Window->DoFileNew(false);
    TQGPaintForm& Other = Surface();
    ASSERT_NE(&Other, &Page);
    Other.Graphic()->OBJECTS_AddRectangle(Other.Graphic()->GraphicObjects(), 100, 100, 200, 200, 1, nullptr);
    Page.GRFLayLst->BadLayoutList = false;

    // The other document has no description yet, so the given name is used. The list holds the ids
    // 1 to 3, which makes the new one 4.
    const int Id = Page.AddToLayoutList(&Other, QStringLiteral("Reserve"));
    EXPECT_EQ(Id, 4);
    EXPECT_TRUE(Page.GRFLayLst->BadLayoutList);
    const TQClass_Graphic* Added = Page.GRFLayLst->GetLayoutByLListID(Id, false);
    ASSERT_NE(Added, nullptr);
    EXPECT_NE(Added, Other.Graphic()) << "a copy";
    EXPECT_TRUE(Added->IsLayout());
    EXPECT_EQ(Added->Description(), QStringLiteral("Reserve"));
    EXPECT_EQ(Added->GraphicObjects()->Count(), 1);

    // a description of its own stays
    Other.Graphic()->SetDescription(QStringLiteral("Own"));
    // The same document is added again as a further layout, so the list ends with 3 + 2 = 5. This
    // time the given name yields to the document's description.
    const int NamedId = Page.AddToLayoutList(&Other, QStringLiteral("Reserve"));
    const TQClass_Graphic* Named = Page.GRFLayLst->GetLayoutByLListID(NamedId, false);
    ASSERT_NE(Named, nullptr);
    EXPECT_EQ(Named->Description(), QStringLiteral("Own"));
    EXPECT_EQ(Page.LayoutListLayoutCount(), 5);
}

TEST_F(LayoutListPageTest, AChangedListAsksBeforeItClosesUnlessItIsTheSystemList) {
    const QString Path = WriteList(QStringLiteral("Sheets.QLL"));
    Window->LoadFile(Path, false, true, true);
    TQGPaintForm& Page = Surface();
    EXPECT_TRUE(Page.CanClosePage());
    Page.ChangeLayout(3, Window.get());
    EXPECT_TRUE(Page.CanClosePage()) << "changing the shown layout changes nothing";
    // The mark is set on the shown layout and reaches the list when that layout is left, so
    // ChangeLayout has to come before the check of BadLayoutList.
    Page.Graphic()->IsBadGraph = true;
    Page.ChangeLayout(1, Window.get());
    EXPECT_TRUE(Page.GRFLayLst->BadLayoutList) << "a layout left with changes marks the list";
    EXPECT_FALSE(Page.CanClosePage());
    QuarvoConfig->GetConfigSystem()->SystemLayoutList = Path;
    EXPECT_TRUE(Page.IsSystemQLL());
    EXPECT_TRUE(Page.CanClosePage());
    // Must be undone before the close below, which would otherwise ask nothing and leave Asked
    // empty.
    QuarvoConfig->GetConfigSystem()->SystemLayoutList.clear();

    // Yes writes the whole list back to its file, not the shown layout alone
    Page.GRFLayLst->DeleteLayout(2);
    QStringList Asked;
    // Each dialog adds its title, so the comparison below also proves that there was a single
    // question.
    ExecModalHandler = [&](QDialog& Dialog) {
        Asked << Dialog.windowTitle();
        return int(mrYes);
    };
    Window->DoFileClose();
    ExecModalHandler = nullptr;
    EXPECT_EQ(Asked, QStringList({QStringLiteral("Sheets")}));
    EXPECT_EQ(PageCount(), 1);
    auto Stored = CreateRoot<TQClass_LayoutList>();
    Stored->LoadQuarvoClassFromFile(Path, true);
    ASSERT_EQ(Stored->LayoutCount(), 2);
    EXPECT_EQ(Stored->Layouts()->Layout(0)->Description(), QStringLiteral("Sheet A"));
    EXPECT_EQ(Stored->Layouts()->Layout(1)->Description(), QStringLiteral("Sheet C"));
}

TEST_F(LayoutListPageTest, ConfiguringTheListShowsTheSameLayoutAgain) {
    Window->LoadFile(WriteList(QStringLiteral("Sheets.QLL")), false, true, true);
    TQGPaintForm& Page = Surface();
    Page.ChangeLayout(2, Window.get());
    struct Case {
        const char* Name;
        int Answer;
        bool Bad;
    };
    // Cancel has to run before OK, because OK leaves BadLayoutList set and nothing in the loop
    // resets it.
    for (const Case C : {Case{"Cancel", mrCancel, false}, Case{"OK", mrOk, true}}) {
        SCOPED_TRACE(C.Name);
        QList<QSize> Sizes;
        bool NothingShown = false;
        ExecModalHandler = [&](QDialog& Dialog) {
            Sizes << Dialog.size();
            // Sampled while the dialog runs, since the layout is shown again by the time
            // ConfigureLayoutList returns.
            NothingShown = Page.Graphic() == nullptr;
            return C.Answer;
        };
        Page.ConfigureLayoutList();
        ExecModalHandler = nullptr;
        EXPECT_EQ(Sizes, QList<QSize>({QSize(800, 600)}));
        EXPECT_TRUE(NothingShown) << "the dialog edits the list while no layout of it is shown";
        EXPECT_EQ(Shown(), QStringLiteral("Sheet B"));
        EXPECT_EQ(Page.GRFLayLst->BadLayoutList, C.Bad);
    }
    // the layout went in the dialog: the first one is shown
    ExecModalHandler = [&](QDialog&) {
        // Acts as a user who removes the shown layout in the dialog. Id 2 cannot be found again
        // afterwards, so Sheet A takes its place.
        Page.GRFLayLst->DeleteLayout(2);
        return int(mrOk);
    };
    Page.ConfigureLayoutList();
    ExecModalHandler = nullptr;
    EXPECT_EQ(Shown(), QStringLiteral("Sheet A"));
    // deleting the shown layout shows the first of the others
    Page.ChangeLayout(3, Window.get());
    Page.DeleteLayoutInLayoutList(3);
    EXPECT_EQ(Page.LayoutListLayoutCount(), 1);
    EXPECT_EQ(Shown(), QStringLiteral("Sheet A"));
}

TEST_F(LayoutListPageTest, SaveAsWritesTheWholeListUnderTheNewNameAndThePageFollowsIt) {
    const QString Path = WriteList(QStringLiteral("Lists.QLL"));
    const auto ReadAll = [](const QString& AFile) {
        QFile F(AFile);
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
    };
    // Taken before the load, so a write to the source file by either the load or the save would
    // show in the last comparison.
    const QByteArray Before = ReadAll(Path);
    Window->LoadFile(Path, false, true, true);
    ASSERT_TRUE(Surface().IsLayoutListPage());
    const QString Copy = PathOf(QStringLiteral("Copy.QLL"));
    ExecModalHandler = [&](QDialog& ADialog) {
        auto* Files = qobject_cast<QFileDialog*>(&ADialog);
        if (!Files) return int(mrCancel);
        Files->selectFile(Copy);
        return int(QDialog::Accepted);
    };
    Window->ExecuteCommand(1004);
    ExecModalHandler = nullptr;
    auto Reread = CreateRoot<TQClass_LayoutList>();
    // Reading the copy back from disk and finding three layouts shows that more than the shown one
    // was written.
    Reread->LoadQuarvoClassFromFile(Copy, true);
    EXPECT_EQ(Reread->LayoutCount(), 3);
    EXPECT_EQ(Surface().GetGraphicFullFileName(), Copy);
    EXPECT_EQ(ReadAll(Path), Before) << "the list it came from stays as it was";
}

} // namespace
} // namespace quarvo::test
