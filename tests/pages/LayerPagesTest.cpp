// The drawing layers page with its properties dialog, and the page parameters with the page sizes dialog and the
// paper format page, each opened through the frame registry in the page host on a layout document.
#include "pages/PageHost.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQuarvoStream.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_MultiSelectedObjects.h"
#include "document/TQClass_PageParams.h"
#include "document/TQClass_SystemPaperSizes.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawCircle.h"
#include "pages/graphic/TQFRM_ElementList.h"
#include "pages/graphic/TQFRM_ElementarBasic.h"
#include "pages/graphic/TQFRM_Layers.h"
#include "pages/graphic/TQFRM_MultiSelection.h"
#include "pages/graphic/TQFRM_PageParams.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoImages.h"
#include "support/SystemLibraryFixture.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QApplication>
#include <QPushButton>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Pages are opened on a layout document through the page host, driven by their controls, and
// checked against both the document and the change codes they post. Dialogs are answered from a
// queue that is filled before the click that opens them, so the order of queuing must match the
// order in which the dialogs appear, including a message box raised from inside another dialog.
// Reading the posted messages also empties them, so each check covers just the steps since the
// previous one. A page is deleted before its document goes. The page parameter cases build on the
// layer fixture and add a temporary library folder and their own system paper sizes.
void Ok(TQuarvoValueDlgForm& AForm) {
    QTest::mouseClick(AForm.OkCancelPanel->OkButton(), Qt::LeftButton);
}

// A message box answered with AResult after its text was kept.
std::function<int(QDialog&)> Message(QString& AText, int AResult = mrOk) {
    // The text is captured by reference, so the caller's string has to live until the box has been
    // answered.
    return [&AText, AResult](QDialog& D) {
        // the box wraps long lines
        AText = TPageHost::DialogText(D).simplified();
        // The result is returned directly, without pressing a button in the box.
        return AResult;
    };
}

// The host is declared before the document and is therefore destroyed after it. That is why the
// cases delete their page themselves: a page left in the host would outlive the layers it was
// opened on.
class LayerPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Document = CreateRoot<TQClass_Graphic>();
        Document->SetIsLayout(true);
    }
    TQClass_GraphicLayers* Settings() const { return Document->GraphicLayers(); }
    TQClass_Layers* Layers() const { return Settings()->Layers(); }
    // The layer goes straight into the document, past the page, so no change code is posted.
    // Layers are visible unless the caller passes other options; 0 gives an invisible one.
    TQClass_Layer* Add(const QString& AName, qint32 AOptions = TQClass_Layer::OptionVisible) {
        TQClass_Layer* Layer = Layers()->AddNewLayer(AName);
        Layer->SetOptions(AOptions);
        return Layer;
    }
    void AddElements(const TQClass_Layer* ALayer, int ACount) {
        for (int i = 0; i < ACount; ++i) {
            auto* Circle = Document->GraphicObjects()->AddClassToCollection<TQClass_DrawCircle>();
            // An element refers to its layer by number, not by pointer. The object counts and the
            // deletion of a layer's elements rest on this number.
            Circle->GetBasic()->SetLayer(ALayer->Number());
        }
    }
    static QStringList Names(const TQFRM_Layers& APage) {
        QStringList Names;
        for (TQuarvoCxTreeListNode* Node : APage.TreeLayers->AllNodes()) Names << Node->Texts(0);
        return Names;
    }
    static void Select(TQFRM_Layers& APage, const QStringList& ANames) {
        // The old selection is cleared first, so the result is exactly the named layers. Names
        // that are not in the tree are ignored.
        APage.TreeLayers->clearSelection();
        for (TQuarvoCxTreeListNode* Node : APage.TreeLayers->AllNodes())
            if (ANames.contains(Node->Texts(0))) Node->SetSelected(true);
        // Lets pending events run, so that the button states have followed the selection before a
        // case reads them.
        QCoreApplication::processEvents();
    }
    // The layer dialog answered by typing each name and pressing OK until it closes; AMore runs before the last
    // OK. The messages that a refused OK shows take the answers queued after this one.
    void AnswerLayerDialog(const QStringList& ANames, std::function<void(TGRF_LayerProperties&)> AMore = {}) {
        // The names and the extra step are captured by value, because the answer runs after this
        // call has returned.
        Host.AnswerNextDialog([this, ANames, AMore](QDialog& D) {
            auto& Form = static_cast<TGRF_LayerProperties&>(D);
            // Kept before anything is typed, so a case can check the name the dialog proposes.
            DialogName = Form.EdName->text();
            // Stops at the first accepted OK. With {"TEXT", "Notes"} and TEXT taken, the first
            // round is refused and the second closes the dialog.
            for (int i = 0; i < ANames.size() && Form.result() != mrOk; ++i) {
                Form.EdName->setText(ANames[i]);
                if (AMore && i == ANames.size() - 1) AMore(Form);
                Ok(Form);
                // Read after OK, so it shows whether a refusal left the typed text in place.
                Kept << Form.EdName->text();
            }
            // If every name was refused the dialog is cancelled, so the case fails in its checks
            // instead of waiting for input.
            return Form.result() == mrOk ? mrOk : mrCancel;
        });
    }

    TPageHost Host;
    std::unique_ptr<TQClass_Graphic> Document;
    QString DialogName;
    QStringList Kept;
};

TEST_F(LayerPagesTest, OrdinaryLayersComeFirstByNameThenTheSpecialOnesWithCountsAndButtonStates) {
    // "Layer 1" is the document's own first layer and its current one
    TQClass_Layer* Beta = Add(QStringLiteral("beta"));
    Add(QStringLiteral("Alpha"), TQClass_Layer::OptionVisible | TQClass_Layer::OptionNoPrinter);
    Add(QStringLiteral("Section"), TQClass_Layer::OptionVisible | TQClass_Layer::OptionSectionObjectLayer);
    Add(QStringLiteral("Embedded"), TQClass_Layer::OptionVisible | TQClass_Layer::OptionEmbeddedLayoutLayer);
    Add(QStringLiteral("Plan"), TQClass_Layer::OptionSitePlanLayer);
    // Beta gets two elements so that the count column has something other than zero to show.
    AddElements(Beta, 2);
    auto* Page = Host.Open<TQFRM_Layers>(Settings());
    ASSERT_NE(Page, nullptr);
    // The ordinary names sort without regard to case, as "beta" after "Layer 1" shows. The special
    // layers follow by kind, not in the order they were added: the plan was added after the
    // embedded layer but stands before it.
    EXPECT_EQ(Names(*Page), (QStringList{"Alpha", "Layer 1", "beta", "Section", "Plan", "Embedded"}));
    const std::vector<TQuarvoCxTreeListNode*> Nodes = Page->TreeLayers->AllNodes();
    EXPECT_EQ(Nodes[1]->ImageIndex(), 14) << "the current layer";
    EXPECT_EQ(Nodes[3]->ImageIndex(), 167);
    EXPECT_EQ(Nodes[2]->Texts(TQFRM_Layers::ColObjects), QStringLiteral("2"));
    EXPECT_FALSE(Nodes[4]->Checked()) << "the invisible site-plan layer";
    // A mark that is off leaves the cell without a value, while a set one holds a number, such as
    // 1 in the screen column.
    EXPECT_FALSE(Nodes[0]->Values(TQFRM_Layers::ColPrinter).isValid()) << "Alpha is not printed";
    EXPECT_EQ(Nodes[0]->Values(TQFRM_Layers::ColScreen), QVariant(1));
    EXPECT_TRUE(Page->TreeLayers->isColumnHidden(TQFRM_Layers::ColPrinter));

    // The states expected for one selection. Rename shares the flag of Delete, and Backward that
    // of Forward.
    struct Case {
        QStringList Selected;
        bool Delete, Current, Forward, Zoom;
    };
    // Delete stays enabled for the current layer "Layer 1"; the refusal comes as a message when it
    // is used. For two selected layers the buttons in the table are all off, and Add stays
    // available throughout.
    const Case Cases[] = {
        {{"beta"}, true, true, true, true},
        {{"Layer 1"}, true, false, true, true},
        {{"Section"}, false, false, true, true},
        {{"Embedded"}, false, false, false, true},
        {{"Alpha", "beta"}, false, false, false, false},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Selected.join(QLatin1Char(',')).toStdString());
        Select(*Page, c.Selected);
        EXPECT_EQ(Page->SB_Delete->isEnabled(), c.Delete);
        EXPECT_EQ(Page->SB_Rename->isEnabled(), c.Delete);
        EXPECT_EQ(Page->SB_ActLayer->isEnabled(), c.Current);
        EXPECT_EQ(Page->SB_Forward->isEnabled(), c.Forward);
        EXPECT_EQ(Page->SB_Backward->isEnabled(), c.Forward);
        EXPECT_EQ(Page->SB_Zoom->isEnabled(), c.Zoom);
        EXPECT_TRUE(Page->SB_Add->isEnabled());
    }
    // the extended settings switch on and off
    Page->SB_Advanced->click();
    EXPECT_FALSE(Page->TreeLayers->isColumnHidden(TQFRM_Layers::ColQuickSetting));
    Page->SB_Advanced->click();
    EXPECT_TRUE(Page->TreeLayers->isColumnHidden(TQFRM_Layers::ColQuickSetting));
    EXPECT_FALSE(Page->SB_Advanced->isChecked());
    // Selecting layers and showing the extra columns touches just the view, so nothing may be
    // posted.
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    delete Page;
}

TEST_F(LayerPagesTest, TheOptionColumnsShowTheirImagesInTheHeader) {
    GLOBAL_Images = new TGLOBAL_Images;   // freed by the reset after each test
    auto* Page = Host.Open<TQFRM_Layers>(Settings());
    ASSERT_NE(Page, nullptr);
    // The option columns are hidden until the extended settings are on, and a hidden section has
    // no width to look at.
    Page->SB_Advanced->click();
    // The window is shown and its events run so that the header has its final layout before the
    // picture is taken.
    Host.Window.show();
    QCoreApplication::processEvents();
    QHeaderView* Header = Page->TreeLayers->header();
    const QImage Shot = Header->grab().toImage();
    // One vertical strip of the header, without three pixels at the top and bottom so that border
    // lines do not count.
    const auto PixelColumn = [&](int X) {
        QList<QRgb> Pixels;
        for (int Y = 3; Y < Shot.height() - 3; ++Y) Pixels << Shot.pixel(X, Y);
        return Pixels;
    };
    // the right end of the name column shows the header's bare face
    const QList<QRgb> Bare =
        PixelColumn(Header->sectionPosition(TQFRM_Layers::ColName) + Header->sectionSize(TQFRM_Layers::ColName) - 8);
    // Any strip that differs from the bare face counts as an image. The 17 strips from 4 to 20
    // pixels into the section keep clear of the separator at its left edge.
    for (const int Column : {TQFRM_Layers::ColPrinter, TQFRM_Layers::ColScreen, TQFRM_Layers::ColQuickSetting}) {
        bool Drawn = false;
        for (int X = Header->sectionPosition(Column) + 4; X < Header->sectionPosition(Column) + 21; ++X)
            Drawn = Drawn || PixelColumn(X) != Bare;
        EXPECT_TRUE(Drawn) << "no image in the header of column " << Column;
    }
    Host.Window.hide();
    delete Page;
}

TEST_F(LayerPagesTest, ANewLayerGetsTheFirstFreeNumberAndAnExistingNameInAnyCaseIsRefused) {
    TQClass_Layer* Text = Add(QStringLiteral("Text"));
    auto* Page = Host.Open<TQFRM_Layers>(Settings());
    ASSERT_NE(Page, nullptr);
    QString Refusal;
    // The first OK is refused because "TEXT" equals "Text" apart from case. The settings are made
    // just before the second OK, so they belong to the accepted layer.
    AnswerLayerDialog({QStringLiteral("TEXT"), QStringLiteral("Notes")}, [](TGRF_LayerProperties& Form) {
        Form.CBPrinter->setChecked(false);
        Form.CBPages->setCurrentIndex(4);
        Form.CBQuickSetting->setChecked(true);
    });
    // Queued after the layer dialog, since the refusal box opens while that dialog is still
    // running.
    Host.AnswerNextDialog(Message(Refusal));
    Page->SB_Add->click();
    EXPECT_EQ(Host.PendingAnswers(), 0);
    // A new layer starts with a proposed name from the text table, not with an empty field.
    EXPECT_EQ(DialogName, GetText(1084));
    EXPECT_TRUE(Refusal.contains(GetText(1090))) << Refusal.toStdString();
    EXPECT_EQ(Kept.first(), QStringLiteral("TEXT")) << "the dialog keeps the input";
    TQClass_Layer* Notes = Layers()->FindLayer(QStringLiteral("Notes"));
    ASSERT_NE(Notes, nullptr);
    EXPECT_EQ(Notes->Number(), 3) << "1 and 2 were taken";
    EXPECT_TRUE(Notes->Visible());
    EXPECT_TRUE(Notes->NoPrinter());
    EXPECT_FALSE(Notes->NoScreen());
    EXPECT_TRUE(Notes->QuickSetting());
    // Entry 4 of the page list, chosen in the dialog above, stands for the first page only.
    EXPECT_EQ(Notes->PageVisibility(), TLayerPageVisibility::gglpvi_FirstPageOnly);
    // The page selects the new layer, so the next action applies to it.
    EXPECT_EQ(Page->SelectedLayer(), Notes);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(270)});

    // Cancel adds nothing
    Host.AnswerNextDialog([](QDialog&) { return mrCancel; });
    Page->SB_Add->click();
    EXPECT_EQ(Layers()->Count(), 3);
    EXPECT_EQ(Host.Posted(), TPageMessages{});

    // 254 layers: the one free number; 255: message 1089 and no dialog
    for (int Number = 4; Layers()->Count() < 255; ++Number) Add(QStringLiteral("L%1").arg(Number, 3, 10, QLatin1Char('0')));
    // The layers were filled up to 255, and removing "Text" frees number 2 in the middle. The next
    // layer must take that gap, as no number is left at the end.
    Layers()->DeleteLayer(Text->Number());
    ASSERT_EQ(Layers()->GetFirstFree(), 2);
    AnswerLayerDialog({QStringLiteral("Last")});
    Page->SB_Add->click();
    ASSERT_NE(Layers()->FindLayer(QStringLiteral("Last")), nullptr);
    EXPECT_EQ(Layers()->FindLayer(QStringLiteral("Last"))->Number(), 2);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(270)});
    // With 255 layers the message comes in place of the layer dialog. Had the dialog opened, this
    // answer would have kept its text and the check for 1089 would fail.
    Host.AnswerNextDialog(Message(Refusal));
    Page->SB_Add->click();
    EXPECT_TRUE(Refusal.contains(GetText(1089))) << Refusal.toStdString();
    EXPECT_EQ(Layers()->Count(), 255);
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    delete Page;
}

TEST_F(LayerPagesTest, TheDialogRefusesEmptyAndTakenNamesButAcceptsItsOwnUnchangedName) {
    Add(QStringLiteral("Text"));
    TQClass_Layer* Own = Add(QStringLiteral("Own"), TQClass_Layer::OptionVisible | TQClass_Layer::OptionNoScreen);
    // Gives the layer settings that differ from the defaults, so the checks after LoadLayer show
    // that the dialog reads them from the layer.
    Own->SetPageVisibility(TLayerPageVisibility::gglpvi_ExceptLastPage);
    struct Case {
        const char* Name;
        quint16 Refusal;
    };
    // "OWN" is refused even though it is the layer's own name in another case; just the exact name
    // passes. The last case renames the layer, blanks included, so it has to stay last.
    const Case Cases[] = {{"", 1643}, {"text", 1090}, {"OWN", 1090}, {"Own", 0}, {" Own 2 ", 0}};
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.Name);
        TGRF_LayerProperties Form;
        // The form needs the layer list for the name check and the layer to edit. Both are set
        // before LoadLayer fills the controls.
        Form.Layers = Layers();
        Form.CurrentLayer = Own;
        Form.LoadLayer();
        EXPECT_FALSE(Form.CBScreen->isChecked());
        EXPECT_TRUE(Form.CBPrinter->isChecked());
        EXPECT_EQ(Form.CBPages->currentIndex(), 2);
        QString Refusal;
        if (c.Refusal) Host.AnswerNextDialog(Message(Refusal));
        Form.EdName->setText(QLatin1String(c.Name));
        // Changed together with the name, so a refused OK that still wrote something would show in
        // the layer's screen option.
        Form.CBScreen->setChecked(true);
        Ok(Form);
        EXPECT_EQ(Host.PendingAnswers(), 0);
        if (c.Refusal) {
            EXPECT_TRUE(Refusal.contains(GetText(c.Refusal))) << Refusal.toStdString();
            // No result means the dialog stays open for another try.
            EXPECT_EQ(Form.result(), mrNone);
            EXPECT_TRUE(Own->NoScreen()) << "nothing written";
        } else {
            EXPECT_EQ(Form.result(), mrOk);
            EXPECT_EQ(Own->Name(), QLatin1String(c.Name)) << "stored as typed";
            EXPECT_FALSE(Own->NoScreen());
            // Puts the option back, because the next case expects the screen box unchecked again.
            Own->SetNoScreen(true);
        }
    }
}

TEST_F(LayerPagesTest, DeletingAsksPerLayerWithElementsAndRefusesTheCurrentAndSpecialLayers) {
    TQClass_Layer* Full = Add(QStringLiteral("Full"));
    // A layer, which hides the fixture's string list of the same name in this test.
    TQClass_Layer* Kept = Add(QStringLiteral("Kept"));
    Add(QStringLiteral("Empty"));
    Add(QStringLiteral("Section"), TQClass_Layer::OptionVisible | TQClass_Layer::OptionSectionObjectLayer);
    Add(QStringLiteral("Plan"), TQClass_Layer::OptionVisible | TQClass_Layer::OptionSitePlanLayer);
    AddElements(Full, 2);
    AddElements(Kept, 1);
    auto* Page = Host.Open<TQFRM_Layers>(Settings());
    ASSERT_NE(Page, nullptr);
    // refusals: the message of the first refused layer in tree order, nothing asked
    const std::pair<QStringList, quint16> Refused[] = {
        {{"Layer 1"}, 3108}, {{"Empty", "Section"}, 4291}, {{"Plan", "Section"}, 4291}, {{"Plan"}, 4348}};
    // "Plan" with "Section" gives 4291, the message of "Section", because that layer stands
    // earlier in the tree. "Empty" could be deleted alone, but one refused layer stops the whole
    // selection.
    for (const auto& [Selected, Text] : Refused) {
        Select(*Page, Selected);
        QString Refusal;
        Host.AnswerNextDialog(Message(Refusal));
        // The handler is called directly, because the button is disabled for several layers or a
        // special one and Qt ignores click() on a disabled button.
        Page->SB_DeleteClick();
        EXPECT_TRUE(Refusal.contains(GetText(Text))) << Refusal.toStdString();
    }
    EXPECT_EQ(Layers()->Count(), 6);
    // No to the first question deletes nothing
    Select(*Page, {"Full", "Kept", "Empty"});
    QString Question;
    // The first question covers the whole selection. After No the questions about single layers do
    // not follow, so one answer is enough.
    Host.AnswerNextDialog(Message(Question, mrNo));
    Page->SB_DeleteClick();
    EXPECT_TRUE(Question.contains(GetText(3109)));
    EXPECT_EQ(Layers()->Count(), 6);
    EXPECT_EQ(Host.Posted(), TPageMessages{});

    // Yes; then Yes for "Full" and No for "Kept": "Empty" goes without a question
    QString Second;
    QString Third;
    // Three answers in the order of the questions: the whole selection, then "Full", then "Kept".
    // A No to a single layer spares that layer and the rest still goes.
    Host.AnswerNextDialog(Message(Question, mrYes));
    Host.AnswerNextDialog(Message(Second, mrYes));
    Host.AnswerNextDialog(Message(Third, mrNo));
    Page->SB_DeleteClick();
    EXPECT_EQ(Host.PendingAnswers(), 0);
    EXPECT_TRUE(Second.contains(QStringLiteral("'Full' contains 2"))) << Second.toStdString();
    EXPECT_TRUE(Third.contains(QStringLiteral("'Kept' contains 1"))) << Third.toStdString();
    EXPECT_EQ(Names(*Page), (QStringList{"Kept", "Layer 1", "Section", "Plan"}));
    // Three elements before, two of them on "Full", leave the one on "Kept".
    EXPECT_EQ(Document->GraphicObjects()->Count(), 1) << "the elements of the deleted layer went with it";
    // Two layers were deleted, but the page posts a single change for the whole action.
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(271)});
    delete Page;
}

TEST_F(LayerPagesTest, TheCurrentLayerStaysVisibleAndTheOtherActionsPostTheirCodes) {
    TQClass_Layer* Hidden = Add(QStringLiteral("Hidden"), 0);
    TQClass_Layer* Other = Add(QStringLiteral("Other"));
    auto* Page = Host.Open<TQFRM_Layers>(Settings());
    ASSERT_NE(Page, nullptr);
    TQuarvoCxTreeListNode* Current = Page->NodeOfLayer(Layers()->ByNumber(1));
    ASSERT_NE(Current, nullptr);
    // unchecking the current layer: 3111, and the box is checked again
    QString Refusal;
    Host.AnswerNextDialog(Message(Refusal));
    // Setting the check on the node and then calling the handler stands for a user's click on the
    // box.
    Current->SetChecked(false);
    Page->NodeChecked(Current);
    EXPECT_TRUE(Refusal.contains(GetText(3111)));
    EXPECT_TRUE(Current->Checked());
    EXPECT_TRUE(Layers()->ByNumber(1)->Visible());
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    // an invisible layer cannot become current: 1093
    Select(*Page, {"Hidden"});
    Host.AnswerNextDialog(Message(Refusal));
    Page->SB_ActLayer->click();
    EXPECT_TRUE(Refusal.contains(GetText(1093)));
    // Still the document's first layer: the refusal changed nothing.
    EXPECT_EQ(Settings()->ActLayer(), 1);
    // a visible one can, with its image
    Select(*Page, {"Other"});
    Page->SB_ActLayer->click();
    EXPECT_EQ(Settings()->ActLayer(), Other->Number());
    EXPECT_EQ(Page->NodeOfLayer(Other)->ImageIndex(), 14);
    // The layer that was current falls back to the image of its own kind, so a single node carries
    // the mark.
    EXPECT_EQ(Current->ImageIndex(), Layers()->ByNumber(1)->GetImageIndex());
    EXPECT_FALSE(Page->SB_ActLayer->isEnabled());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(271)});

    TQuarvoCxTreeListNode* HiddenNode = Page->NodeOfLayer(Hidden);
    HiddenNode->SetChecked(true);
    Page->NodeChecked(HiddenNode);
    EXPECT_TRUE(Hidden->Visible());
    // The table of visible layers, indexed by layer number, has to follow the layer's own flag.
    EXPECT_TRUE(Layers()->LayerVisTab[Hidden->Number()]);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(271)});

    // the marks of a double-clicked cell
    Select(*Page, {"Hidden"});
    // The column of the double-clicked cell decides which option is switched. The printer mark was
    // on, so it goes off and the cell loses its value.
    Page->TreeDoubleClick(Page->TreeLayers->IndexOfNode(HiddenNode).siblingAtColumn(TQFRM_Layers::ColPrinter));
    EXPECT_TRUE(Hidden->NoPrinter());
    EXPECT_FALSE(HiddenNode->Values(TQFRM_Layers::ColPrinter).isValid());
    Page->TreeDoubleClick(Page->TreeLayers->IndexOfNode(HiddenNode).siblingAtColumn(TQFRM_Layers::ColQuickSetting));
    EXPECT_TRUE(Hidden->QuickSetting());
    // The quick setting column marks a set option with 2, where the screen column uses 1.
    EXPECT_EQ(HiddenNode->Values(TQFRM_Layers::ColQuickSetting), QVariant(2));
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(293), TPageHost::Change(293)}));

    Page->SB_Forward->click();
    // The layer to act on travels in the settings object, while the posted code says what to do
    // with it. Zoom below passes its layer the same way.
    EXPECT_EQ(Settings()->SelectedLayer, Hidden->Number());
    Page->SB_Backward->click();
    Page->SB_Zoom->click();
    EXPECT_EQ(Settings()->ZoomToLayer, Hidden->Number());
    Page->CBAllLayers->click();
    EXPECT_TRUE(Settings()->UseAllLayers());
    // One code for each click, in order: forward 258, backward 259, zoom 267 and the switch for
    // all layers 273.
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(258), TPageHost::Change(259), TPageHost::Change(267),
                                            TPageHost::Change(273)}));
    delete Page;
}

// ---- page parameters ----

class PageParamsPagesTest : public LayerPagesTest {
protected:
    void SetUp() override {
        LayerPagesTest::SetUp();
        ASSERT_TRUE(Library.isValid());
        // The formats file is written to a temporary folder, so the cases leave the real library
        // alone.
        UseSystemLibraryFolder(Library.path());
        QuarvoConfig->GetConfigSystem()->SystemEdit = true;
    }
    // The configuration is global and one case locks it, so editing is allowed again for whatever
    // runs next.
    void TearDown() override { QuarvoConfig->GetConfigSystem()->SystemEdit = true; }
    TQClass_PageParams* Params() const { return Document->GraphicPage()->PageParams(); }
    TQClass_PaperSize* Paper() const { return Params()->PaperSize(); }
    // Writes the paper directly, past the page. An open page shows the new values after
    // SetupEdits.
    void SetPaper(const QString& AName, double AWidth, double AHeight, bool AUser = false) {
        Paper()->SetName(AName);
        Paper()->SetWidth(AWidth);
        Paper()->SetHeight(AHeight);
        Paper()->SetIsUserDefined(AUser);
    }
    // The page sizes dialog answered with the two values.
    void AnswerSizes(const QString& AWidth, const QString& AHeight) {
        Host.AnswerNextDialog([AWidth, AHeight](QDialog& D) {
            auto& Form = static_cast<TGRF_PageSizes&>(D);
            Form.show();
            Form.REX->setText(AWidth);
            Form.REY->setText(AHeight);
            Ok(Form);
            // A refused size leaves the form without a result, and the dialog then counts as
            // cancelled.
            return Form.result() == mrOk ? mrOk : mrCancel;
        });
    }
    QStringList GraphicFormats() const {
        QStringList Names;
        for (int i = 0; i < Params()->PaperSizes()->Count(); ++i) Names << Params()->PaperSizes()->PaperSizeAt(i)->Name();
        return Names;
    }

    QTemporaryDir Library;
    std::unique_ptr<TQClass_SystemPaperSizes> System = CreateRoot<TQClass_SystemPaperSizes>();
    // Replaces the global list for the life of the fixture. It is declared after System, so the
    // old pointer is back before the list it covers is freed.
    ScopedValue<TQClass_SystemPaperSizes*> Global{QuarvoSystemPaperSizes, System.get()};
};

TEST_F(PageParamsPagesTest, AFormatIsStoredInTheChosenOrientationAndTheSameOrientationPostsNothing) {
    // Sizes are in centimetres. Wider than high means landscape, which is how the page decides on
    // the orientation button.
    SetPaper(QStringLiteral("A4"), 29.7, 21);
    auto* Page = Host.Open<TQFRM_PageParams>(Params());
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(Page->ddl_PaperSizes->currentText(), QStringLiteral("A4"));
    EXPECT_TRUE(Page->rbt_AlignLandscape->isChecked());
    EXPECT_FALSE(Page->EDX->isEnabled());
    EXPECT_FALSE(Page->btn_AddToSystem->isEnabled());
    EXPECT_EQ(Page->EDX->text(), QStringLiteral("29.70"));
    // Opening the page notes the current width, 29.7 cm as 2970, as the old size.
    EXPECT_EQ(Params()->OldPageSizeX, 2970);

    const int A3 = Page->ddl_PaperSizes->findText(QStringLiteral("A3"));
    ASSERT_GE(A3, 0);
    Page->ddl_PaperSizes->setCurrentIndex(A3);
    // Setting the index from code does not emit activated(), which QComboBox sends for a user's
    // choice, so the signal is emitted by hand.
    emit Page->ddl_PaperSizes->activated(A3);
    EXPECT_EQ(Paper()->Name(), QStringLiteral("A3"));
    // A3 is 29.7 by 42 upright. With landscape chosen the sides are swapped before storing.
    EXPECT_DOUBLE_EQ(Paper()->Width(), 42.0);
    EXPECT_DOUBLE_EQ(Paper()->Height(), 29.7);
    EXPECT_EQ(Params()->PageSizeX(), 4200);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(263)});

    // Landscape is already chosen, so the sides stay and no change goes out.
    Page->rbt_AlignLandscape->click();
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    Page->rbt_AlignPortrait->click();
    EXPECT_DOUBLE_EQ(Paper()->Width(), 29.7);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(263)});

    // "Custom" only unlocks the edits
    Page->cbx_UserDefined->click();
    EXPECT_TRUE(Page->EDX->isEnabled());
    EXPECT_FALSE(Page->ddl_PaperSizes->isEnabled());
    // The paper keeps its known format until a size is entered, so it cannot be saved as a custom
    // format yet.
    EXPECT_FALSE(Paper()->IsUserDefined());
    EXPECT_FALSE(Page->btn_AddToSystem->isEnabled());
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    delete Page;
}

TEST_F(PageParamsPagesTest, ACustomSizeIsRecognisedAsAKnownFormatOrReplacesTheGraphicsEarlierCustomFormat) {
    SetPaper(QStringLiteral("A4"), 21, 29.7);
    auto* Page = Host.Open<TQFRM_PageParams>(Params());
    ASSERT_NE(Page, nullptr);
    Page->cbx_UserDefined->click();
    // 29.7 by 21 is A4 turned
    AnswerSizes(QStringLiteral("29.7"), QStringLiteral("21"));
    // Enter in the width field opens the sizes dialog, which takes the answer queued before it.
    Enter(Page->EDX);
    EXPECT_EQ(Host.PendingAnswers(), 0);
    // The size matches A4 with its sides swapped, so the paper takes that format's name and is not
    // kept as a custom one.
    EXPECT_FALSE(Paper()->IsUserDefined());
    EXPECT_EQ(Paper()->Name(), QStringLiteral("A4"));
    EXPECT_EQ(Page->ddl_PaperSizes->currentText(), QStringLiteral("A4"));
    EXPECT_TRUE(Page->rbt_AlignLandscape->isChecked());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(263)});

    // two custom sizes: the second replaces the first in the graphic's formats
    for (const auto& [Width, Height] : {std::pair{"25", "35"}, std::pair{"26.5", "36"}}) {
        AnswerSizes(QLatin1String(Width), QLatin1String(Height));
        Enter(Page->EDY);
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(263)});
    }
    EXPECT_TRUE(Paper()->IsUserDefined());
    EXPECT_EQ(Paper()->Name(), GetText(1219));
    // The name for custom formats occurs once, although two custom sizes were entered.
    EXPECT_EQ(GraphicFormats().count(GetText(1219)), 1);
    EXPECT_DOUBLE_EQ(Params()->PaperSizes()->Find(26.5, 36) ? 1.0 : 0.0, 1.0);
    EXPECT_EQ(Params()->PageSizeX(), 2650);
    EXPECT_EQ(Page->EDX->text(), QStringLiteral("26.50"));
    EXPECT_TRUE(Page->btn_AddToSystem->isEnabled());

    // OK without a change, and Cancel, change nothing
    AnswerSizes(QStringLiteral("26.5"), QStringLiteral("36"));
    // The same values as stored count as no change, even when the dialog is closed with OK.
    Enter(Page->EDX);
    Host.AnswerNextDialog([](QDialog&) { return mrCancel; });
    Enter(Page->EDX);
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    delete Page;
}

TEST_F(PageParamsPagesTest, ThePageSizesDialogAcceptsOneToAThousandCentimetres) {
    // Both limits are allowed and a hundredth beyond them is refused. Just the height varies; the
    // width stays at a valid 21.00.
    const std::pair<const char*, quint16> Cases[] = {
        {"0.99", 1054}, {"1000.01", 1054}, {"1", 0}, {"1000", 0}};
    for (const auto& [Value, Refusal] : Cases) {
        SCOPED_TRACE(Value);
        TGRF_PageSizes Form;
        // The form works in hundredths of a centimetre and shows centimetres, so 2100 appears as
        // 21.00.
        Form.FX = 2100;
        Form.FY = 2970;
        // Field 2 is the height and should take the focus. Where no widget has the focus at all,
        // as in an inactive window, the check lets that pass.
        Form.DefField = 2;
        Form.show();
        EXPECT_EQ(Form.REX->text(), QStringLiteral("21.00"));
        EXPECT_TRUE(Form.REY->hasFocus() || QApplication::focusWidget() == nullptr);
        Form.REY->setText(QLatin1String(Value));
        QString Text;
        if (Refusal) Host.AnswerNextDialog(Message(Text));
        Ok(Form);
        EXPECT_EQ(Host.PendingAnswers(), 0);
        if (Refusal) {
            EXPECT_TRUE(Text.contains(GetText(Refusal))) << Text.toStdString();
            EXPECT_EQ(Form.result(), mrNone);
            EXPECT_EQ(Form.REY->text(), QLatin1String(Value)) << "the input stays";
        } else {
            // The accepted limits come back as 100 and 100000.
            EXPECT_EQ(Form.FY, qRound(QString::fromLatin1(Value).toDouble() * 100));
        }
    }
}

TEST_F(PageParamsPagesTest, SaveFormatWritesTheUserFormatsFileAndRefusesANameInUse) {
    SetPaper(GetText(1219), 25, 35, true);
    // The graphic's own formats get a copy of the custom paper, so that saving has an entry to
    // rename there.
    Params()->PaperSizes()->AddClassCopyToCollection(Paper());
    auto* Page = Host.Open<TQFRM_PageParams>(Params());
    ASSERT_NE(Page, nullptr);
    ASSERT_TRUE(Page->btn_AddToSystem->isEnabled());
    // Queues the name for the next save. The text is set in the dialog and OK returned as its
    // result, without a click.
    const auto Name = [this](const QString& AName) {
        Host.AnswerNextDialog([AName](QDialog& D) {
            auto& Form = static_cast<TFRM_Dlg_String&>(D);
            Form.EDString->setText(AName);
            return mrOk;
        });
    };
    Name(QStringLiteral("Poster  "));
    Page->btn_AddToSystem->click();
    EXPECT_EQ(Host.PendingAnswers(), 0);
    const QString File = SystemPaperSizesFileName();
    ASSERT_TRUE(QFile::exists(File));
    ASSERT_EQ(System->PaperSizes()->Count(), 1);
    // The two blanks typed after the name are cut off before it is stored.
    EXPECT_EQ(System->PaperSizes()->PaperSizeAt(0)->Name(), QStringLiteral("Poster"));
    EXPECT_EQ(Paper()->Name(), QStringLiteral("Poster"));
    EXPECT_FALSE(Paper()->IsUserDefined());
    // The graphic's custom entry now bears the new name, and no second entry was added beside it.
    EXPECT_EQ(GraphicFormats(), QStringList{"Poster"});
    EXPECT_EQ(Page->ddl_PaperSizes->currentText(), QStringLiteral("Poster"));
    // Saving a format gives the paper a name but leaves its size alone, so no page change is
    // posted.
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    // the file read by the independent reader
    QProcess Dump;
    // The script reads the file without the program's own loading code, so an error made alike in
    // writing and reading would still show.
    Dump.start(QStringLiteral("python3"),
               {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/classstream_dump.py"), QStringLiteral("--header"), File});
    ASSERT_TRUE(Dump.waitForFinished(20000));
    const QString Listing = QString::fromUtf8(Dump.readAllStandardOutput());
    EXPECT_EQ(Dump.exitCode(), 0) << Dump.readAllStandardError().toStdString();
    EXPECT_TRUE(Listing.contains(QStringLiteral("id=\"Quarvo-SystemPaperSizes\""))) << Listing.toStdString();
    EXPECT_TRUE(Listing.contains(QStringLiteral("value=\"Poster\""))) << Listing.toStdString();
    // Properties 2 and 3 hold the width and height in centimetres, 25 and 35 here.
    EXPECT_TRUE(Listing.contains(QStringLiteral("prop ident=2 code=8 value=25"))) << Listing.toStdString();
    EXPECT_TRUE(Listing.contains(QStringLiteral("prop ident=3 code=8 value=35"))) << Listing.toStdString();

    // a name in use, in any case: 1036, nothing changed
    QFile Written(File);
    ASSERT_TRUE(Written.open(QIODevice::ReadOnly));
    // The bytes are kept to show that a refused name does not even rewrite the file with the same
    // content.
    const QByteArray Before = Written.readAll();
    Written.close();
    SetPaper(GetText(1219), 30, 40, true);
    // The paper was changed past the page, so the page has to read it again before the save button
    // is used.
    Page->SetupEdits();
    QString Refusal;
    Name(QStringLiteral("POSTER"));
    // Two answers are queued: one for the name and one for the refusal that follows it.
    Host.AnswerNextDialog(Message(Refusal));
    Page->btn_AddToSystem->click();
    EXPECT_TRUE(Refusal.contains(GetText(1036).replace(QStringLiteral("%s"), QStringLiteral("POSTER"))))
        << Refusal.toStdString();
    ASSERT_TRUE(Written.open(QIODevice::ReadOnly));
    EXPECT_EQ(Written.readAll(), Before);
    Written.close();
    EXPECT_EQ(System->PaperSizes()->Count(), 1);
    EXPECT_EQ(Paper()->Name(), GetText(1219));

    // a write that fails raises and leaves the formats and the paper as they were
    UseSystemLibraryFolder(Library.filePath(QStringLiteral("Before/a/file")));
    // A plain file now stands where the path needs a folder, so neither the folders below it nor
    // the formats file can be created.
    QFile(Library.filePath(QStringLiteral("Before"))).open(QIODevice::WriteOnly);
    Name(QStringLiteral("Board"));
    Host.AnswerNextDialog(Message(Refusal));
    Page->btn_AddToSystem->click();
    EXPECT_EQ(Host.PendingAnswers(), 0);
    // "Board" must not stay in the system list when its file could not be written, and the paper
    // stays a custom one.
    EXPECT_EQ(System->PaperSizes()->Count(), 1);
    EXPECT_EQ(Paper()->Name(), GetText(1219));
    EXPECT_TRUE(Paper()->IsUserDefined());
    delete Page;

    // a locked system configuration disables the button with its hint
    QuarvoConfig->GetConfigSystem()->SystemEdit = false;
    // The page is opened anew after the configuration was locked, so the button takes its state
    // from the locked configuration.
    Page = Host.Open<TQFRM_PageParams>(Params());
    EXPECT_FALSE(Page->btn_AddToSystem->isEnabled());
    EXPECT_EQ(Page->btn_AddToSystem->toolTip(), GetText(8689));
    delete Page;
}

TEST_F(PageParamsPagesTest, ThePaperFormatPageShowsInchesWhileTheFormatKeepsCentimetres) {
    TQClass_PaperSize* A4 = Params()->PaperSizes()->AddPaperSize(QStringLiteral("A4"), 21, 29.7);
    auto* Page = Host.Open<TQFRM_PaperSize>(A4);
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(Page->tbx_Width->text(), QStringLiteral("21.0"));
    Page->rbt_Us->click();
    // 21 / 2.54 is 8.2677 and 29.7 / 2.54 is 11.6929, shown with two decimals. Metric values are
    // shown with one.
    EXPECT_EQ(Page->tbx_Width->text(), QStringLiteral("8.27"));
    EXPECT_EQ(Page->tbx_Height->text(), QStringLiteral("11.69"));
    // the document saved while inches are shown keeps centimetres
    TQuarvoStream Stream;
    Stream.open(QIODevice::ReadWrite);
    Document->SaveQuarvoClassToStream(Stream);
    auto Copy = CreateRoot<TQClass_Graphic>();
    // The stream stands at its end after saving and has to be rewound before the copy is read.
    Stream.SetPosition(0);
    Copy->LoadQuarvoClassFromStream(Stream);
    const TQClass_PaperSize* Stored = Copy->GraphicPage()->PageParams()->PaperSizes()->PaperSizeAt(0);
    ASSERT_NE(Stored, nullptr);
    EXPECT_DOUBLE_EQ(Stored->Width(), 21);
    EXPECT_DOUBLE_EQ(Stored->Height(), 29.7);
    // a typed inch value is stored in centimetres
    Page->tbx_Width->setText(QStringLiteral("10"));
    // 10 inches times 2.54.
    EXPECT_DOUBLE_EQ(A4->Width(), 25.4);
    Page->tbx_Width->setText(QStringLiteral("8.27"));
    EXPECT_TRUE(Page->FrameIsValid(true));
    // 8.27 * 2.54 is 21.0058, not 21: the typed, rounded value is what counts. A second conversion
    // during validation would multiply it again.
    EXPECT_NEAR(A4->Width(), 21.0058, 1e-9) << "validation converts nothing";
    A4->SetWidth(21);
    Page->rbt_Metric->click();
    EXPECT_EQ(Page->tbx_Width->text(), QStringLiteral("21.0"));
    EXPECT_EQ(Page->tbx_Height->text(), QStringLiteral("29.7"));
    // Neither the switch of units nor the typed widths post anything on this page; the new name
    // below does.
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    Page->tbx_Name->setText(QStringLiteral("A4 office"));
    EXPECT_EQ(A4->Name(), QStringLiteral("A4 office"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(208)});
    delete Page;
}

// Each page through the registry with one stored value, one change and its code.
TEST_F(PageParamsPagesTest, EachPageShowsTheStoredValueAndStoresOneChangeWithItsCode) {
    // Both pointers are filled by the preparing step of their case. The other steps capture them
    // by reference and so see the object once it exists.
    TQClass_Layer* Notes = nullptr;
    TQClass_PaperSize* Board = nullptr;
    // Each entry gives the page name, the object to open, a preparing step, a check of what is
    // shown, one change, a check of what is stored, and the expected code. The cases share one
    // document and run in order: the third expects the A5 format that the second left in the
    // graphic.
    const TPageCase Cases[] = {
        {"TQFRM_Layers", [this] { return Settings(); },
         [&] { Notes = Add(QStringLiteral("Notes")); },
         [&](QWidget* P) {
             auto* Page = static_cast<TQFRM_Layers*>(P);
             EXPECT_EQ(Names(*Page), (QStringList{"Layer 1", "Notes"}));
         },
         [&](QWidget* P) {
             auto* Page = static_cast<TQFRM_Layers*>(P);
             TQuarvoCxTreeListNode* Node = Page->NodeOfLayer(Notes);
             Node->SetChecked(false);
             Page->NodeChecked(Node);
         },
         [&] { EXPECT_FALSE(Notes->Visible()); }, 271},
        {"TQFRM_PageParams", [this] { return Params(); }, [this] { SetPaper(QStringLiteral("A5"), 14.8, 21); },
         [](QWidget* P) { EXPECT_EQ(static_cast<TQFRM_PageParams*>(P)->ddl_PaperSizes->currentText(), QStringLiteral("A5")); },
         [](QWidget* P) { static_cast<TQFRM_PageParams*>(P)->rbt_AlignLandscape->click(); },
         [this] { EXPECT_EQ(Params()->PageSizeX(), 2100); }, 263},
        {"TQFRM_PageParams", [this] { return Params(); }, [] {},
         [](QWidget* P) { EXPECT_FALSE(static_cast<TQFRM_PageParams*>(P)->cbx_AsQuicksetting->isChecked()); },
         [](QWidget* P) { static_cast<TQFRM_PageParams*>(P)->cbx_AsQuicksetting->click(); },
         [this] {
             EXPECT_TRUE(Params()->AllowQuickConfig());
             EXPECT_EQ(GraphicFormats(), QStringList{"A5"});
         },
         293},
        {"TQFRM_PaperSize", [&] { return Board; },
         [&] { Board = Params()->PaperSizes()->AddPaperSize(QStringLiteral("Board"), 50, 70); },
         [](QWidget* P) { EXPECT_EQ(static_cast<TQFRM_PaperSize*>(P)->tbx_Name->text(), QStringLiteral("Board")); },
         [](QWidget* P) { static_cast<TQFRM_PaperSize*>(P)->tbx_Name->setText(QStringLiteral("Wall")); },
         [&] { EXPECT_EQ(Board->Name(), QStringLiteral("Wall")); }, 208},
    };
    ExpectPageCases(Host, Cases);

    // the element list, the multiple selection and its group operations on two circles of layer 1
    TQClass_GraphicElementar* Second = nullptr;
    const auto Circles = [&] {
        // the selection holds the earlier circles without owning them: it lets go of them before they are freed
        if (Document->Q4_MultiSelected) Document->Q4_MultiSelected->Clear();
        // Starts again from an empty document for each case, so the two circles are the only
        // elements.
        Document->GraphicObjects()->FreeAll();
        for (int i = 0; i < 2; ++i) {
            auto* Circle = Document->GraphicObjects()->AddClassToCollection<TQClass_DrawCircle>();
            Circle->SetElementPosition(100 * i, 0, 100 * i + 50, 50);
            Circle->GetBasic()->SetLayer(1);
            Circle->GetBasic()->SetSelected(true);
            // After the loop this points to the later circle, which the element list moves to the
            // front.
            Second = Circle;
        }
        // The circles were marked selected directly, so the document has to rebuild its multiple
        // selection from these marks before a page can open on it.
        Document->Q4_SelectionChangedSelectUnknown();
    };
    // Evaluated when the case runs, since the selection is brought up to date by the preparing
    // step and may not exist before it.
    const auto Multi = [this] { return static_cast<TQ_Quarvo*>(Document->Q4_MultiSelected.get()); };
    const TPageCase More[] = {
        {"TQFRM_GroupElements", [this] { return Document->GraphicObjects(); }, Circles,
         [](QWidget* P) { EXPECT_EQ(static_cast<TQFRM_GroupElements*>(P)->GroupView->ItemCount(), 2); },
         [](QWidget* P) {
             auto* Page = static_cast<TQFRM_GroupElements*>(P);
             // The second entry is moved up by one place, which puts its circle at index 0 of the
             // document.
             Page->GroupView->Item(1)->SetSelected(true);
             Page->SB_UpClick();
         },
         [&] { EXPECT_EQ(Document->GraphicObjects()->ElementAt(0), Second); }, 291},
        {"TQFRM_MultiSelection", Multi, Circles,
         [](QWidget* P) { EXPECT_NE(static_cast<TQFRM_MultiSelection*>(P)->ZReiheFrame, nullptr); },
         [](QWidget* P) {
             static_cast<TQFRM_ZReihenfolge*>(static_cast<TQFRM_MultiSelection*>(P)->ZReiheFrame)->BtVor->click();
         },
         [] {}, 256},
        {"TQFRM_MultiSelectionGroup", [&] { return Document->Q4_MultiSelected->GroupFunctions(); }, Circles,
         [](QWidget* P) { EXPECT_TRUE(static_cast<TQFRM_MultiSelectionGroup*>(P)->btn_Group->isEnabled()); },
         [](QWidget* P) { static_cast<TQFRM_MultiSelectionGroup*>(P)->btn_Group->click(); }, [] {}, 260},
    };
    ExpectPageCases(Host, More);

    const QStringList Ours{"TQFRM_Layers",         "TQFRM_PageParams",          "TQFRM_PaperSize",
                           "TQFRM_MultiSelection", "TQFRM_MultiSelectionGroup", "TQFRM_GraphicUnitSystems",
                           "TQFRM_GroupElements",  "TQFRM_HintProtokoll",       "TQFRM_HintEigenschaften",
                           "TQFRM_HintElementInfo"};
    // A registration whose frame class is missing would be listed here under its name. None of the
    // names above may be among them.
    for (const TUnresolvedFrameRegistration& Missing : UnresolvedPropertyFrameRegistrations())
        for (const QString& Name : Missing.MissingNames) EXPECT_FALSE(Ours.contains(Name)) << Name.toStdString();
}

} // namespace
} // namespace quarvo::test
