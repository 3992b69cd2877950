// Quick-view work on a page of the graphics window: a quick-view layout shown on the page becomes an editable
// document (a list layout through the list read afresh from its file, a layout file as the page's own copy), and a
// stored layout list that the quick view shows drops the quick-view tree.
#include "window/GraphicsWindowTestSupport.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_StringList.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_QuickViewLayouts.h"

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class QuickViewWorkTest : public GraphicsWindowTest {
protected:
    void SetUp() override {
        GraphicsWindowTest::SetUp();
        CreateQuickViewLayouts();
        Tree = CreateRoot<TQClass_QVLayouts>();
    }
    void TearDown() override {
        Surface().ResetGraph(); // the quick layouts go with the tree
        Tree.reset();
        GraphicsWindowTest::TearDown();
    }

    // A list of the layouts "Sheet A" (id 1) ... saved under the name; its path.
    QString WriteList(const QString& AName, int ALayouts) const {
        auto List = CreateRoot<TQClass_LayoutList>();
        for (int i = 1; i <= ALayouts; ++i) {
            auto Layout = CreateRoot<TQClass_Graphic>();
            Layout->SetIsLayout(true);
            Layout->SetDescription(QStringLiteral("Sheet ") + QChar(u'A' + i - 1));
            Layout->SetLListID(quint16(i));
            Layout->OBJECTS_AddRectangle(Layout->GraphicObjects(), 500, 500, 1000, 1000, 1, nullptr);
            List->AtInsertLayout(List->LayoutCount(), std::move(Layout));
        }
        const QString Path = PathOf(AName);
        List->SaveQuarvoClassToFile(Path);
        return Path;
    }
    // The entry of the all-layouts folder of the list's root with that name.
    static TQClass_QVLayout* AllLayoutsEntry(TQClass_QVLayoutFolder& ARoot, const QString& AName) {
        TQClass_QVLayoutFolder* Parent = nullptr;
        return ARoot.FindLayoutListLayout(QStringLiteral("LAYOUT:") + AName, Parent);
    }
    TQGPaintForm& Surface() const { return *Window->GetActGRFPage()->GRFWin; }
    void ShowQuickLayout(TQClass_QVLayout& AEntry) const {
        Surface().SetQuickLayout(AEntry.Graphic());
        Surface().CurrentQVLayout = &AEntry;
    }

    std::unique_ptr<TQClass_QVLayouts> Tree;
};

TEST_F(QuickViewWorkTest, AListLayoutIsEditedInTheListReadAfreshAndAMissingOneKeepsTheQuickView) {
    const QString Path = WriteList(QStringLiteral("Sheets.QLL"), 3);
    TQClass_QVLayoutFolder* Root = Tree->AddLayoutList(Path);
    ASSERT_NE(Root, nullptr);
    Tree->PrepareAllLayouts();
    TQClass_QVLayout* Entry = AllLayoutsEntry(*Root, QStringLiteral("Sheet B"));
    ASSERT_NE(Entry, nullptr);
    TQClass_Graphic* Quick = Entry->Graphic();
    ShowQuickLayout(*Entry);

    Surface().StartQVWork(Entry, nullptr);
    TQGPaintForm& Page = Surface();
    ASSERT_TRUE(Page.IsLayoutListPage());
    EXPECT_NE(Page.GRFLayLst.get(), Root->PLayoutList) << "the page reads its own list";
    EXPECT_EQ(Page.ActLayoutNumbofLayoutList(), 2);
    ASSERT_NE(Page.Graphic(), nullptr);
    EXPECT_EQ(Page.Graphic()->Description(), QStringLiteral("Sheet B"));
    EXPECT_FALSE(Page.Graphic()->IsQuickLayout());
    EXPECT_TRUE(Page.Graphic_CanEdit());
    EXPECT_EQ(Page.CurrentQVLayout, nullptr);
    EXPECT_EQ(Entry->Graphic(), Quick) << "the quick view keeps its layout";
    EXPECT_EQ(History().value(0), QStringLiteral("Sheets.QLL"));

    // the list file lost the layout meanwhile: 3304 with the id, and the page shows the quick layout again
    Page.BeforeDestroy();
    WriteList(QStringLiteral("Sheets.QLL"), 1);
    ShowQuickLayout(*Entry);
    EXPECT_EQ(ErrorLines([&] { Page.StartQVWork(Entry, nullptr); }),
              QStringList({GetTextFmt(3304, {QStringLiteral("2")})}));
    EXPECT_FALSE(Page.IsLayoutListPage());
    EXPECT_EQ(Page.Graphic(), Quick);
    EXPECT_EQ(Page.CurrentQVLayout, Entry);
}

TEST_F(QuickViewWorkTest, ALayoutFileBecomesThePagesOwnEditableCopy) {
    const QString File = WriteLayout(QStringLiteral("Plan.QLO"), QStringLiteral("Plan"));
    TQClass_QVLayout* Entry = Tree->AddSingleLayoutFile(File);
    ASSERT_TRUE(Entry->GraphicNeeded());
    ASSERT_NE(Entry->Graphic(), nullptr);
    TQClass_Graphic* Quick = Entry->Graphic();
    ShowQuickLayout(*Entry);
    EXPECT_FALSE(Surface().Graphic_CanEdit());

    Surface().StartQVWork(Entry, nullptr);
    TQGPaintForm& Page = Surface();
    EXPECT_FALSE(Page.IsLayoutListPage());
    ASSERT_NE(Page.Graphic(), nullptr);
    EXPECT_NE(Page.Graphic(), Quick);
    EXPECT_EQ(Page.Graphic()->Description(), QStringLiteral("Plan"));
    EXPECT_TRUE(Page.Graphic_CanEdit());
    EXPECT_EQ(Page.GetGraphicFullFileName(), File);
    EXPECT_EQ(Entry->Graphic(), Quick);
    EXPECT_TRUE(Quick->IsQuickLayout());
    EXPECT_EQ(History().value(0), QStringLiteral("Plan.QLO"));
    // the page owns the copy: a new document frees it, the quick view's layout stays
    Page.ResetGraph();
    EXPECT_TRUE(Entry->Graphic()->IsQuickLayout());
}

TEST_F(QuickViewWorkTest, StoringAListOfTheQuickViewDropsTheTreeAfterSavingItsSettings) {
    const QString Path = WriteList(QStringLiteral("Shown.QLL"), 2);
    const QString Other = WriteList(QStringLiteral("Other.QLL"), 1);
    Window->LoadFile(Path, false, true, true);
    ASSERT_TRUE(Surface().IsLayoutListPage());

    auto Global = CreateRoot<TQClass_QVLayouts>();
    Global->AddLayoutList(Other);
    Global->Config()->LastLayout = QStringLiteral("Sheet A");
    ReplaceGlobalQVLayouts(std::move(Global));
    Surface().StoreLayoutList(Path);
    EXPECT_NE(GlobalQVLayouts, nullptr) << "a list the quick view does not show leaves the tree";

    GlobalQVLayouts->AddLayoutList(Path);
    Surface().StoreLayoutList(Path);
    EXPECT_EQ(GlobalQVLayouts, nullptr);
    EXPECT_EQ(UserRegReadString(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("QVLayoutOptions"),
                                QStringLiteral("QVLastLayout"), QString()),
              QStringLiteral("Sheet A"));
}

} // namespace
} // namespace quarvo::test
