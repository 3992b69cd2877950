// The pages of the graphic document (description, comment and preview; paper sizes; the extended configuration and
// the layout overview) and of its layout snippets, opened through the frame registry with the codes the window would
// receive; and the registry itself, which finds every frame of these pages.
#include "pages/GraphicPagesTestSupport.h"

#include "core/TQClass_StringList.h"
#include "document/TQClass_EmbeddedLayouts.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_PageParams.h"
#include "document/TQClass_SystemPaperSizes.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "pages/graphic/TQFRM_EmbeddedLayout.h"
#include "pages/graphic/TQFRM_GraphicPages.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "sections/tools/TQFRM_Section.h"
#include "support/SystemLibraryFixture.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace quarvo::test {
namespace {

// Opens a property page on a part of the document, operates its controls as a user would, and
// checks two results: the value stored in the document object and the codes the page posted to the
// window. Posted() hands over the collected codes and starts afresh, so the order of edits and
// checks within a test matters. Pages are mostly tested without showing the window; the snippet
// tests build on the same fixture and add an embedded layout to the document first.
class DocumentPagesTest : public GraphicPagesTest {
protected:
    TQClass_PageParams* Params() const { return Document->GraphicPage()->PageParams(); }
    // Compares the whole text of the first column among the top-level rows. Gives nullptr if there
    // is none and the first row if several share the name.
    QTreeWidgetItem* Node(TQFRM_Graphic_PaperSizes* APage, const QString& AName) const {
        const QList<QTreeWidgetItem*> Found = APage->PaperSizesList->findItems(AName, Qt::MatchExactly, 0);
        return Found.isEmpty() ? nullptr : Found.first();
    }
};

TEST_F(DocumentPagesTest, EveryFrameOfThesePagesIsRegistered) {
    const QStringList Ours = {
        "TQFRM_ElementarBasic", "TQFRM_ZReihenfolge", "TQFRM_BasicRectPos", "TQFRM_ComplexGroupPos",
        "TQFRM_FontBasic", "TQFRM_Font", "TQFRM_FontBasicOpaque", "TQFRM_FontBasicAngleHorAlign",
        "TQFRM_FontBasicSpecialAlign", "TQFRM_BasicLineHorz", "TQFRM_BasicTickLineHorz", "TQFRM_Axis",
        "TQFRM_Graphic", "TQFRM_Graphic_PaperSizes", "TQFRM_GraphicExtConfig", "TQFRM_GraphicLayoutOverviewConfig",
        "TQFRM_EmbeddedLayout", "TQFRM_EmbeddedLayoutLayer"};
    // Other pages may have unresolved names without failing this test; it objects just to names
    // from the list above.
    for (const TUnresolvedFrameRegistration& Missing : UnresolvedPropertyFrameRegistrations())
        for (const QString& Name : Missing.MissingNames) EXPECT_FALSE(Ours.contains(Name)) << Name.toStdString();
    // the section page embeds the drawing order
    TQFRM_Section Page(&Window);
    ASSERT_NE(Page.SubFrameZReihe, nullptr);
    EXPECT_EQ(Page.SubFrameZReihe->FrameClassType()->Name, QStringLiteral("TQFRM_ZReihenfolge"));
}

TEST_F(DocumentPagesTest, TheDocumentPageStoresDescriptionCommentAndPreview) {
    auto* Page = Open<TQFRM_Graphic>(Document.get());
    ASSERT_NE(Page, nullptr);
    // The window is not shown here, so isVisible() would be false for every control.
    // isVisibleTo(Page) tells whether the control would appear if the page did.
    EXPECT_TRUE(Page->LBHint->isVisibleTo(Page));
    EXPECT_FALSE(Page->ThumbImage->isVisibleTo(Page));
    Page->EDName->setText(QStringLiteral(" Site map  "));
    // Blanks at the end are cut, while the leading one stays.
    EXPECT_EQ(Document->Description(), QStringLiteral(" Site map"));
    EXPECT_EQ(Posted(), QList<int>{295});
    Page->EDComments->setPlainText(QStringLiteral("first  \nsecond "));
    // Unlike the description, the comment keeps its trailing blanks, within the text and at its
    // end.
    EXPECT_EQ(Document->QVConfig()->Comments(), QStringLiteral("first  \nsecond "));
    // The 295 from the description is no longer in the list, as the previous Posted() took it.
    EXPECT_EQ(Posted(), QList<int>{293});
    Page->BTThumb->click();
    EXPECT_TRUE(Document->QView_HasStoredThumbNeeded());
    // Creating the preview swaps the two controls: the image appears and the hint goes.
    EXPECT_TRUE(Page->ThumbImage->isVisibleTo(Page));
    EXPECT_FALSE(Page->LBHint->isVisibleTo(Page));
    EXPECT_EQ(Posted(), QList<int>{293});
}

TEST_F(DocumentPagesTest, PaperSizesAreToggledExceptThePagesOwnAndUnknownOnesAreAddedToTheSystem) {
    QTemporaryDir Library;
    // The warning button further down writes the system's paper sizes to a file; this sends it to
    // the temporary folder.
    UseSystemLibraryFolder(Library.path());
    auto System = CreateRoot<TQClass_SystemPaperSizes>();
    // Declared after System and therefore destroyed before it, while the object it refers to still
    // exists.
    const ScopedValue<TQClass_SystemPaperSizes*> Global(QuarvoSystemPaperSizes, System.get());
    // Has to be added before the page opens, because the warning panel and the Board row are
    // checked right after opening.
    Params()->PaperSizes()->AddPaperSize(QStringLiteral("Board"), 33, 44);
    auto* Page = Open<TQFRM_Graphic_PaperSizes>(Params()->PaperSizes());
    ASSERT_NE(Page, nullptr);
    EXPECT_TRUE(Page->pan_Bottom->isVisibleTo(Page)) << "the system lacks the document's own size";
    QTreeWidgetItem* Board = Node(Page, QStringLiteral("Board"));
    ASSERT_NE(Board, nullptr);
    EXPECT_EQ(Board->checkState(0), Qt::Checked);
    EXPECT_EQ(Board->text(1), QStringLiteral("33.00"));
    QTreeWidgetItem* A3 = Node(Page, QStringLiteral("A3"));
    ASSERT_NE(A3, nullptr);
    EXPECT_EQ(A3->checkState(0), Qt::Unchecked);
    int Disabled = 0;
    for (int i = 0; i < Page->PaperSizesList->topLevelItemCount(); ++i)
        if (!(Page->PaperSizesList->topLevelItem(i)->flags() & Qt::ItemIsEnabled)) ++Disabled;
    EXPECT_EQ(Disabled, 1) << "the page's own A4 cannot be taken out";

    // Changing the check state in code makes the tree widget emit itemChanged just as a click
    // does, so the page stores the change. The two changes post 293 once each.
    A3->setCheckState(0, Qt::Checked);
    // Takes the size out of the document but leaves its row in the list, so the same pointer can
    // be checked again later.
    Board->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(Posted(), (QList<int>{293, 293}));
    QStringList Stored;
    // The names are gathered first because the test makes no claim about the order in which sizes
    // are stored.
    for (int i = 0; i < Params()->PaperSizes()->Count(); ++i) Stored << Params()->PaperSizes()->PaperSizeAt(i)->Name();
    EXPECT_TRUE(Stored.contains(QStringLiteral("A3")));
    EXPECT_FALSE(Stored.contains(QStringLiteral("Board")));

    Page->cbx_AllowOrientationChange->click();
    EXPECT_FALSE(Params()->QVC_AllowOrientationChange());
    // The orientation switch is stored without any code being posted, unlike the paper sizes.
    EXPECT_TRUE(Posted().isEmpty());

    // Board was taken out above; it must be in the document again for the button to find a size
    // that the system lacks.
    Board->setCheckState(0, Qt::Checked);
    Page->btn_Warning->click();
    // A count of one shows that A3, which the document now holds as well, is not copied along with
    // Board.
    ASSERT_EQ(System->PaperSizes()->Count(), 1);
    EXPECT_EQ(System->PaperSizes()->PaperSizeAt(0)->Name(), QStringLiteral("Board"));
    EXPECT_TRUE(QFile::exists(SystemPaperSizesFileName()));
    EXPECT_FALSE(Page->pan_Bottom->isVisibleTo(Page));
    // Looked up anew and not through the earlier pointer, so the check also holds if the click
    // rebuilt the rows.
    EXPECT_TRUE(Node(Page, QStringLiteral("Board"))->icon(0).isNull());
}

TEST_F(DocumentPagesTest, TheExtendedConfigurationSwitchesItsParts) {
    TQClass_GraphicExtConfig* Config = Document->GraphicExtConfig();
    auto* Page = Open<TQFRM_GraphicExtConfig>(Config);
    ASSERT_NE(Page, nullptr);
    EXPECT_TRUE(Page->CBELayouts->isVisibleTo(Page));
    Page->CBPortalFunctions->click();
    Page->CBLayoutOverviewConfig->click();
    Page->CBELayouts->click();
    EXPECT_TRUE(Config->EnablePortalFunctions());
    EXPECT_TRUE(Config->LayoutOverviewConfiguration());
    EXPECT_TRUE(Config->EnableEmbeddedLayouts());
    // One code per click, in click order: portal functions 292, layout overview 293, embedded
    // layouts 301.
    EXPECT_EQ(Posted(), (QList<int>{292, 293, 301}));
    Page->EDParams->setPlainText(QStringLiteral("  A=1\nB=2  "));
    // The text is trimmed at both ends and split at the line break, so "  A=1\nB=2  " gives two
    // entries. The count is asserted first because the next lines read entries 0 and 1.
    ASSERT_EQ(Config->GraphicExtParameters()->Count(), 2);
    EXPECT_EQ(Config->GraphicExtParameters()->GetString(0), QStringLiteral("A=1"));
    EXPECT_EQ(Config->GraphicExtParameters()->GetString(1), QStringLiteral("B=2"));

    auto* Overview = Open<TQFRM_GraphicLayoutOverviewConfig>(Config->GetLayoutOverviewConfig());
    ASSERT_NE(Overview, nullptr);
    Overview->EDCondition->setPlainText(QStringLiteral(" $KURZNAME$ = 'B1' "));
    // The condition is stored without its outer blanks; those around the equals sign stay.
    EXPECT_EQ(Config->GetLayoutOverviewConfig()->ObjectCondition(), QStringLiteral("$KURZNAME$ = 'B1'"));
    EXPECT_EQ(Posted(), QList<int>{293});

    // a document of a layout list offers no snippets
    auto List = CreateRoot<TQClass_LayoutList>();
    auto Inner = CreateRoot<TQClass_Graphic>();
    Inner->SetIsLayout(true);
    List->AddLayout(std::move(Inner));
    // Inner is null after the move, so the document is reached through the list that now owns it.
    auto* InList = Open<TQFRM_GraphicExtConfig>(List->Layouts()->Layout(0)->GraphicExtConfig());
    ASSERT_NE(InList, nullptr);
    EXPECT_FALSE(InList->CBELayouts->isVisibleTo(InList));
}

class SnippetPagesTest : public DocumentPagesTest {
protected:
    // Switches embedded layouts on in the document and adds a snippet to its collection. The
    // collection keeps it, so the caller must not delete the returned pointer.
    TQClass_EmbeddedLayout* AddSnippet() {
        Document->GraphicExtConfig()->SetEnableEmbeddedLayouts(true);
        return Document->GraphicExtConfig()
            ->EmbeddedLayoutsConfig()
            ->EmbeddedLayouts()
            ->AddClassToCollection<TQClass_EmbeddedLayout>();
    }
};

TEST_F(SnippetPagesTest, ANewSnippetIsActiveAndPrintedAndNamedByNameOrFile) {
    TQClass_EmbeddedLayout* Snippet = AddSnippet();
    auto* Page = Open<TQFRM_EmbeddedLayout>(Snippet);
    ASSERT_NE(Page, nullptr);
    EXPECT_TRUE(Page->CBActive->isChecked());
    EXPECT_TRUE(Page->CBQueries->isChecked());
    EXPECT_FALSE(Page->CBForeground->isChecked());
    EXPECT_FALSE(Page->CBFit->isChecked());
    auto* Layer = Open<TQFRM_EmbeddedLayoutLayer>(Snippet->LayoutLayer());
    ASSERT_NE(Layer, nullptr);
    EXPECT_TRUE(Layer->CBVisible->isChecked());
    EXPECT_TRUE(Layer->CBScreen->isChecked());
    EXPECT_TRUE(Layer->CBPrinter->isChecked());
    EXPECT_FALSE(Layer->CBQV->isChecked());
    // With neither a name nor a file set, the general term is shown; further down the file name
    // takes its place.
    EXPECT_EQ(Snippet->GetUserClassName(), QStringLiteral("Layout snippet"));

    // an unsaved host refuses a file; entering the field asks as its "..." button does
    EXPECT_EQ(Page->EDFile->ButtonGlyph(), TQuarvoButtonEditGlyph::btglyph_3Dots);
    // A click gives the field keyboard focus only in an active window, so this part needs the
    // window shown and waits for its activation.
    Window.show();
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    QString Shown;
    int Asked = 0;
    ExecModalHandler = [&](QDialog& D) {
        Shown = DialogText(D);
        ++Asked;
        return 1;
    };
    // Four pixels from the left edge lies in the text part, away from the button, so the question
    // comes from entering the field.
    QTest::mouseClick(Page->EDFile, Qt::LeftButton, {}, QPoint(4, Page->EDFile->height() / 2));
    // Lets a question that was put off to the event loop appear before the count is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Asked, 1);
    EXPECT_TRUE(Shown.contains(QStringLiteral("Save the current layout"))) << Shown.toStdString();
    Window.hide();
    EXPECT_TRUE(Snippet->LayoutFileName().isEmpty());

    // a file in the host's folder is stored bare, its full path as hint
    QTemporaryDir Folder;
    // Giving the host a file name is enough for it to count as saved. Neither this file nor the
    // chosen one is created on disk; the test works with their paths.
    Document->SetClassFileName(Folder.filePath(QStringLiteral("Host.QLO")));
    const QString Chosen = Folder.filePath(QStringLiteral("Header.qlo"));
    ExecModalHandler = [&](QDialog& D) -> int {
        auto* Files = qobject_cast<QFileDialog*>(&D);
        // A dialog of another kind, such as the request to save, is refused, so no file would be
        // stored and the checks below would fail.
        if (!Files) return int(QDialog::Rejected);
        Files->selectFile(Chosen);
        return int(QDialog::Accepted);
    };
    Page->EDFileButtonClick();
    EXPECT_EQ(Snippet->LayoutFileName(), QStringLiteral("Header.qlo"));
    EXPECT_EQ(Page->EDFile->text(), QStringLiteral("Header.qlo"));
    EXPECT_EQ(Page->EDFile->toolTip(), Chosen);
    EXPECT_EQ(Snippet->GetUserClassName(), QStringLiteral("Header.qlo"));
    EXPECT_EQ(Posted(), QList<int>{300});
    ExecModalHandler = [](QDialog&) { return int(QDialog::Rejected); };
    Page->EDFileButtonClick();
    EXPECT_TRUE(Posted().isEmpty()) << "a cancelled choice stores nothing";

    // the name, also on the host layer once the snippet is loaded
    TQClass_Layer* Host = Document->GraphicLayers()->Layers()->AddNewLayer(QStringLiteral("snippet layer"));
    // Stands in for loading: this number is how the snippet finds its layer in the host document,
    // and without it the new name would stay in the snippet.
    Snippet->CurrentLayerID = Host->Number();
    Page->EDName->setText(QStringLiteral("Title block  "));
    EXPECT_EQ(Snippet->Name(), QStringLiteral("Title block"));
    EXPECT_EQ(Host->Name(), QStringLiteral("Title block"));
    EXPECT_EQ(Posted(), QList<int>{293});
    Page->CBFit->click();
    EXPECT_TRUE(Snippet->FitToDestination());
    // Fitting posts 300 like the change of file, whereas the name posts 293.
    EXPECT_EQ(Posted(), QList<int>{300});
}

TEST_F(SnippetPagesTest, LayerSettingsReachTheHostLayer) {
    TQClass_EmbeddedLayout* Snippet = AddSnippet();
    TQClass_Layer* Host = Document->GraphicLayers()->Layers()->AddNewLayer(QStringLiteral("snippet layer"));
    auto* Page = Open<TQFRM_EmbeddedLayoutLayer>(Snippet->LayoutLayer());
    ASSERT_NE(Page, nullptr);
    Page->CBQV->click();
    EXPECT_TRUE(Snippet->LayoutLayer()->LayerQuickSetting());
    // The click was stored in the snippet's own layer settings; with CurrentLayerID not yet set
    // there is no host layer to pass it to.
    EXPECT_FALSE(Host->QuickSetting()) << "no host layer before the snippet is loaded";
    Snippet->CurrentLayerID = Host->Number();
    // Remembered so that the check below shows the screen switch leaving the printer setting as it
    // was.
    const bool NoPrinter = Host->NoPrinter();
    Page->CBScreen->click();
    // The box starts checked, so the click clears it. The meaning turns round on the way: the
    // snippet's option bit 2 goes out, and the host layer's NoScreen comes on.
    EXPECT_EQ(Snippet->LayoutLayer()->Options() & 2, 0);
    EXPECT_TRUE(Host->NoScreen());
    EXPECT_EQ(Host->NoPrinter(), NoPrinter);
    // Both clicks are reported here, the one before the host layer was linked included, since
    // Posted() was not read in between.
    EXPECT_EQ(Posted(), (QList<int>{271, 271}));
}

} // namespace
} // namespace quarvo::test
