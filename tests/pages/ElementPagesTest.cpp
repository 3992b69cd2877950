// The base page of a graphic element (name, layer dialog, drawing order) and its position pages (the coordinate
// dialog, fix states, anchors and coordinate origins, axis lengths), each opened through the frame registry on a
// built layout, with the codes the graphics window would receive.
#include "pages/GraphicPagesTestSupport.h"

#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/model/TQClass_QDChart.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_MultiSelectedObjects.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LegendItems.h"
#include "elements/TQClass_DrawCircle.h"
#include "elements/TQClass_DrawText.h"
#include "elements/TQ_DrawGraphicLegend.h"
#include "pages/graphic/TQFRM_BasicRectPos.h"
#include "pages/graphic/TQFRM_ElementarBasic.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace quarvo::test {
namespace {

// Adds text elements and layer access to the base fixture. Posted() hands out the codes gathered
// since its previous call and starts afresh, so the order of the checks matters: each expected
// list covers just the steps since the last read.
class ElementPagesTest : public GraphicPagesTest {
protected:
    // The element is put on layer 1, which the layer tests below count on as the starting layer.
    // The name is set afterwards on the basic part, where the page reads and stores it.
    TQClass_DrawText* AddText(const QString& AName) {
        TQClass_DrawText* Text =
            Document->OBJECTS_AddText(Document->GraphicObjects(), 500, 600, 1, QStringLiteral("Text"), 0, nullptr);
        Text->GetBasic()->SetElementName(AName);
        return Text;
    }
    TQClass_Layers* Layers() const { return Document->GraphicLayers()->Layers(); }
};

TEST_F(ElementPagesTest, ARenameStoresTheNameWithoutTrailingBlanksAndPosts208) {
    TQClass_DrawText* Text = AddText(QStringLiteral("Title"));
    auto* Page = Open<TQFRM_ElementarBasic>(Text);
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(Page->EDName->text(), QStringLiteral("Title"));
    EXPECT_FALSE(Page->EDName->isReadOnly());
    EXPECT_EQ(Page->OtherLayerFrame->objectName(), QStringLiteral("SubFrameLayer"));
    EXPECT_EQ(Page->ZReiheFrame->objectName(), QStringLiteral("SubFrameZReihe"));
    // Setting the text is enough to store the name; no Enter or loss of focus is needed. Only the
    // blanks at the end go: two leading blanks, Head and three trailing blanks become two blanks
    // and Head.
    Page->EDName->setText(QStringLiteral("  Head   "));
    EXPECT_EQ(Text->GetBasic()->ElementName(), QStringLiteral("  Head"));
    EXPECT_EQ(Posted(), QList<int>{208});

    // The 208 of the rename was taken by the check above, so this list holds one code for each
    // button, in click order.
    Page->ZReiheFrame->BtVor->click();
    Page->ZReiheFrame->BtNach->click();
    EXPECT_EQ(Posted(), (QList<int>{256, 257}));
}

TEST_F(ElementPagesTest, ANameOthersReferToIsReadOnlyAndEnteringItNamesThem) {
    // links between elements are looked up inside their group
    auto* Group = Document->GraphicObjects()->AddClassToCollection<TQClass_GraphicGroup>();
    auto* Text = Group->GroupObjects()->AddClassToCollection<TQClass_DrawText>();
    Text->GetBasic()->SetElementName(QStringLiteral("Source"));
    for (const char* Name : {"First legend", "Second legend"}) {
        auto* Legend = Group->GroupObjects()->AddClassToCollection<TQClass_DrawGraphicLegend>();
        Legend->GetBasic()->SetElementName(QLatin1String(Name));
        // The legend refers to the text by its name, which is why the page must not let that name
        // be edited freely.
        Legend->GetGraphicLegend()->LegendOptions()->SetSourceElementName(QStringLiteral("Source"));
    }
    auto* Page = Open<TQFRM_ElementarBasic>(Text);
    ASSERT_NE(Page, nullptr);
    EXPECT_TRUE(Page->EDName->isReadOnly());
    QString Shown;
    // The handler runs in place of the modal loop and its return value serves as the answer. The
    // text has to be read in here, while the dialog still exists.
    ExecModalHandler = [&](QDialog& D) {
        Shown = DialogText(D);
        return 1;
    };
    // Called directly, so the test needs neither a shown window nor real keyboard focus.
    Page->EDNameEnter();
    // The names come one per line in the order the legends were added, set off by an empty line
    // before and after.
    EXPECT_TRUE(Shown.contains(QStringLiteral("element: \n\nFirst legend\nSecond legend\n\nHence")))
        << Shown.toStdString();
    EXPECT_EQ(Text->GetBasic()->ElementName(), QStringLiteral("Source"));
    EXPECT_TRUE(Posted().isEmpty());
}

TEST_F(ElementPagesTest, TheLayerDialogOffersOrdinaryLayersAndMovesTheElement) {
    TQClass_DrawText* Text = AddText(QStringLiteral("T"));
    TQClass_Layer* Second = Layers()->AddNewLayer(QStringLiteral("Second"));
    Second->SetVisible(false);
    // Each of the next three layers carries one special mark. They exist only to be left out of
    // the list, which is checked as a whole further down.
    Layers()->AddNewLayer(QStringLiteral("Section objects"))->SetSectionObjectLayer(true);
    Layers()->AddNewLayer(QStringLiteral("Site plan"))->SetSitePlanLayer(true);
    Layers()->AddNewLayer(QStringLiteral("Snippet"))->SetEmbeddedLayoutLayer(true);
    auto* Page = Open<TQFRM_ElementarBasic>(Text);
    ASSERT_NE(Page, nullptr);
    TQFRM_OtherLayer* Layer = Page->OtherLayerFrame;
    EXPECT_EQ(Layer->ActLayerNr, 1);
    EXPECT_EQ(Layer->LBAuf->Caption(), Layers()->NameByNumber(1));

    QStringList Offered;
    // The start values are the wrong answers: -1 is no layer number, and a check mark that stays
    // true fails the test if the item called Second is never met.
    int Image14 = -1;
    bool SecondChecked = true;
    ExecModalHandler = [&](QDialog& D) {
        // A cast to a reference throws when some other dialog opens, so a wrong dialog cannot pass
        // unnoticed.
        auto& Dialog = dynamic_cast<TGRF_SelectLayer&>(D);
        for (int i = 0; i < Dialog.LayerView->count(); ++i) {
            QListWidgetItem* Item = Dialog.LayerView->item(i);
            Offered << Item->text();
            // An item keeps its layer number under UserRole and its image index under the role
            // after it. Image 14 marks the current layer, so the number found beside it must be 1.
            if (Item->data(Qt::UserRole + 1).toInt() == 14) Image14 = Item->data(Qt::UserRole).toInt();
            if (Item->text() == QStringLiteral("Second")) {
                SecondChecked = Item->checkState() == Qt::Checked;
                Dialog.LayerView->setCurrentItem(Item);
            }
        }
        Dialog.BtOKClick();
        // Returns what the dialog's own OK handler has set, so the test follows the real outcome
        // of the click instead of dictating it.
        return D.result();
    };
    Layer->BTOtherLayer->click();
    EXPECT_EQ(Offered, (QStringList{Layers()->NameByNumber(1), QStringLiteral("Second")}));
    EXPECT_EQ(Image14, 1) << "the current layer";
    EXPECT_FALSE(SecondChecked) << "a hidden layer has no check mark";
    // The page leaves the number of the chosen layer in ChgLayer of the layer list and posts 274.
    // The test looks at this handover, not at the layer stored in the element.
    EXPECT_EQ(Layers()->ChgLayer, Second->Number());
    EXPECT_EQ(Layer->LBAuf->Caption(), QStringLiteral("Second"));
    EXPECT_EQ(Posted(), QList<int>{274});

    // the shown layer again, a cancel, and OK without a selection: nothing
    ExecModalHandler = [&](QDialog& D) {
        // OK is pressed on the item the dialog preselects, which by now is the layer called
        // Second.
        auto& Dialog = dynamic_cast<TGRF_SelectLayer&>(D);
        Dialog.BtOKClick();
        return D.result();
    };
    Layer->BTOtherLayer->click();
    // 2 is the answer of a cancelled dialog; its list is not touched at all.
    ExecModalHandler = [](QDialog&) { return 2; };
    Layer->BTOtherLayer->click();
    ExecModalHandler = [&](QDialog& D) {
        auto& Dialog = dynamic_cast<TGRF_SelectLayer&>(D);
        // Qt keeps the current item and the selection apart, so both are cleared to get a dialog
        // with nothing chosen.
        Dialog.LayerView->setCurrentItem(nullptr);
        Dialog.LayerView->clearSelection();
        Dialog.BtOKClick();
        return D.result();
    };
    Layer->BTOtherLayer->click();
    // One read covers all three clicks above, so a code from any of them would fail here.
    EXPECT_TRUE(Posted().isEmpty());
}

TEST_F(ElementPagesTest, AMultiSelectionOnTwoLayersShowsNoLayerAndTheDialogSelectsNone) {
    TQClass_DrawText* A = AddText(QStringLiteral("A"));
    TQClass_DrawText* B = AddText(QStringLiteral("B"));
    A->GetBasic()->SetSelected(true);
    B->GetBasic()->SetSelected(true);
    // Builds the multi-selection object from the two selected texts. It has to run after both are
    // marked, otherwise there would be no count of 2 to check.
    Document->Q4_SelectionChangedSelectUnknown();
    TQClass_MultiSelectedObjects* Multi = Document->Q4_MultiSelected.get();
    ASSERT_NE(Multi, nullptr);
    ASSERT_EQ(Multi->Count(), 2);
    // The second text changes its layer only after the selection was built, so the frame must work
    // out the common layer from the elements when its edits are set up.
    B->GetBasic()->SetLayer(Layers()->AddNewLayer(QStringLiteral("Other"))->Number());
    // The frame is made by hand here instead of through the registry, so the object and the
    // handler have to be set before SetupEdits reads them.
    TQFRM_OtherLayer Layer(&Window);
    Layer.SetPropertyClassObject(Multi, &Handler);
    Layer.SetupEdits();
    // -1 stands for elements that lie on different layers; with both on one layer its number would
    // be shown.
    EXPECT_EQ(Layer.ActLayerNr, -1);
    // Starts as true, so the test fails if the dialog never opens.
    bool Selected = true;
    ExecModalHandler = [&](QDialog& D) {
        Selected = dynamic_cast<TGRF_SelectLayer&>(D).LayerView->currentItem() != nullptr;
        return 2;
    };
    Layer.BTOtherLayer->click();
    EXPECT_FALSE(Selected);
}

// ---- position ----

class PositionPageTest : public ElementPagesTest {
protected:
    // The position page belongs to the basic part of an element, while the name and layer page
    // above is opened with the element itself.
    TQFRM_BasicRectPos* OpenPosition(TQClass_GraphicElementar* AElement) {
        return Open<TQFRM_BasicRectPos>(AElement->GetBasic());
    }
    // Enters a coordinate field; the dialog is answered by AAnswer.
    void Enter(TQFRM_BasicRectPos* APage, int AField, std::function<void(TGRF_BasicRectPos&)> AAnswer) {
        // The answer works the dialog through its own OK and Cancel handlers and the result is
        // read afterwards. CoordinateEnter comes back only when this has run, so values caught
        // inside the answer can be checked right after Enter. The tests use field 1 for X1, 2 for
        // Y1, 3 for X2 and 4 for Y2.
        ExecModalHandler = [&](QDialog& D) {
            auto& Dialog = dynamic_cast<TGRF_BasicRectPos&>(D);
            AAnswer(Dialog);
            return D.result();
        };
        APage->CoordinateEnter(AField);
    }
};

TEST_F(PositionPageTest, TheDialogMovesTheElementOnlyOnAChangedOk) {
    TQClass_GraphicElementar* Box = Document->OBJECTS_AddRectangle(Document->GraphicObjects(), 300, 400, 1000, 700,
                                                                   1, nullptr);
    auto* Page = OpenPosition(Box);
    ASSERT_NE(Page, nullptr);
    EXPECT_FALSE(Page->PNAxis->isVisibleTo(Page)) << "no axes outside XY diagrams and time lines";
    // The element stores hundredths of a centimetre and the page shows centimetres: 300 becomes
    // 3.0, and the height of 700 becomes 7.0. For a rectangle the second pair of fields holds the
    // size, not the opposite corner.
    EXPECT_DOUBLE_EQ(Page->REX1->Value(), 3.0);
    EXPECT_DOUBLE_EQ(Page->REY2->Value(), 7.0);
    // A reference to the record on the document's page, which the dialog and the window share, so
    // later changes show up here without fetching it again.
    TQL_ObjPKoord& Record = Document->GraphicPage()->ObjPosPoint;

    double Min = 0, Max = 0, X2Min = 0;
    QList<int> WhileOpen;
    Enter(Page, 1, [&](TGRF_BasicRectPos& D) {
        Min = D.REX1->MinValue();
        Max = D.REY1->MaxValue();
        X2Min = D.REX2->MinValue();
        // Typing alone already posts 255 for the preview; no button has been pressed when
        // WhileOpen is taken.
        D.REX1->setText(QStringLiteral("5.00"));
        // This read also empties the list, so the check after the dialog sees only what OK itself
        // posts.
        WhileOpen = Posted();
        Record.ChangeStatus = 1;   // as the window does once it has drawn the outline
        D.BtOKClick();
    });
    // The limits come from the page size in centimetres: 21.0 times 1.5 is 31.5 to the left, and
    // 29.7 times 1.5 is 44.55 downwards.
    EXPECT_DOUBLE_EQ(Min, -31.5) << "A4 portrait: 1.5 page widths";
    EXPECT_DOUBLE_EQ(Max, 44.55);
    EXPECT_DOUBLE_EQ(X2Min, 0.01) << "a rectangle's size starts at 0.01 cm";
    EXPECT_EQ(WhileOpen, QList<int>{255});
    // The record holds hundredths again, so the typed 5.00 arrives as 500, both as the new point
    // and as the object's point, while the untouched height stays 700.
    EXPECT_EQ(Record.NewPointX1, 500);
    EXPECT_EQ(Record.ObjPointX1, 500);
    EXPECT_EQ(Record.ObjPointY2, 700);
    EXPECT_DOUBLE_EQ(Page->REX1->Value(), 5.0);
    EXPECT_EQ(Posted(), (QList<int>{255, 250})) << "the outline erased, then the move";

    // cancel, and OK with the values unchanged: no move, the outline erased
    Enter(Page, 2, [&](TGRF_BasicRectPos& D) {
        D.REY1->setText(QStringLiteral("9"));
        Record.ChangeStatus = 1;
        D.BtCancelClick();
    });
    // Cancel turns the 1 of a drawn outline into 2. The first 255 below belongs to the typing and
    // the second to the erasing.
    EXPECT_EQ(Record.ChangeStatus, 2);
    EXPECT_EQ(Posted(), (QList<int>{255, 255}));
    // Nothing is typed here, so there is no preview either and not even a 255 appears.
    Enter(Page, 3, [&](TGRF_BasicRectPos& D) { D.BtOKClick(); });
    EXPECT_TRUE(Posted().isEmpty());

    // an empty field refuses OK; a value beyond the range is held at its end
    bool ClosedEmpty = true;
    // The refused OK leaves the result unaccepted and the dialog usable, so the same answer can go
    // on with a value. 99 is then cut to the upper limit of 44.55 and stored as 4455.
    Enter(Page, 4, [&](TGRF_BasicRectPos& D) {
        D.REY2->clear();
        D.BtOKClick();
        ClosedEmpty = D.result() == QDialog::Accepted;
        D.REY2->setText(QStringLiteral("99"));
        D.BtOKClick();
    });
    EXPECT_FALSE(ClosedEmpty);
    EXPECT_EQ(Record.ObjPointY2, 4455);
}

TEST_F(PositionPageTest, LabelsAndRangesFollowTheElementClass) {
    TQClass_GraphicElementar* Line =
        Document->OBJECTS_AddLine(Document->GraphicObjects(), 100, 100, 500, 500, 1, nullptr);
    auto* Circle = Document->GraphicObjects()->AddClassToCollection<TQClass_DrawCircle>();
    TQClass_DrawText* Text = AddText(QStringLiteral("T"));
    // What the page should show for one element class. X2Min tells a coordinate from a size: the
    // second point of a line may lie off the page at -31.5, whereas a radius or a width begins at
    // 0.01.
    struct Row {
        TQClass_GraphicElementar* Element;
        QString X1, X2;
        bool Y1Shown, Y2Shown;
        double X2Min;
    };
    const Row Rows[] = {
        {Line, QStringLiteral("X1:"), QStringLiteral("X2:"), true, true, -31.5},
        {Circle, QStringLiteral("X - centre:"), QStringLiteral("Radius:"), true, false, 0.01},
        {Text, QStringLiteral("anchor point  X / Y:"), QStringLiteral("Width:"), false, true, 0.01},
    };
    for (const Row& R : Rows) {
        // The page is fetched anew for every row, as its labels depend on the element it was
        // opened for.
        auto* Page = OpenPosition(R.Element);
        ASSERT_NE(Page, nullptr);
        EXPECT_EQ(Page->LBX1->Caption(), R.X1) << R.X1.toStdString();
        EXPECT_EQ(Page->LBX2->Caption(), R.X2);
        // isVisibleTo asks whether the label would show if the page did. isVisible would be false
        // throughout, since the window is not shown in this test. The text has one label for both
        // coordinates, so its Y1 label is hidden.
        EXPECT_EQ(Page->LBY1->isVisibleTo(Page), R.Y1Shown) << R.X1.toStdString();
        EXPECT_EQ(Page->REY2->isVisibleTo(Page), R.Y2Shown) << R.X1.toStdString();
        double X2Min = 0;
        Enter(Page, 3, [&](TGRF_BasicRectPos& D) {
            X2Min = D.REX2->MinValue();
            D.BtCancelClick();
        });
        EXPECT_DOUBLE_EQ(X2Min, R.X2Min) << R.X1.toStdString();
    }
    // the radius only when the circle scales both ways
    Circle->GetBasic()->SetStyle(Circle->GetBasic()->Style() & ~TQClass_GraphicBasic::StyleScaleV);
    auto* Page = OpenPosition(Circle);
    EXPECT_FALSE(Page->REX2->isEnabled());
}

TEST_F(PositionPageTest, FixStatesChangeTheStyleAndPostTheirCodes) {
    TQClass_GraphicElementar* Box = Document->OBJECTS_AddRectangle(Document->GraphicObjects(), 0, 0, 100, 100, 1,
                                                                   nullptr);
    TQClass_GraphicBasic* B = Box->GetBasic();
    // 31 makes the element movable and scalable both ways and the fixed bit is added to it, so the
    // page has to open with the fully fixed state checked and the fields locked.
    B->SetStyle(31 | TQClass_GraphicBasic::StyleFixed);
    auto* Page = OpenPosition(Box);
    ASSERT_NE(Page, nullptr);
    EXPECT_TRUE(Page->RBAll->isChecked());
    EXPECT_FALSE(Page->REX1->isEnabled());
    // This state is stored by the page itself: the fixed bit goes, and so do vertical moving and
    // scaling, while the horizontal ones stay. Only the Y field is locked afterwards.
    Page->RBVert->click();
    EXPECT_FALSE(Box->IsFixed());
    EXPECT_FALSE(Box->CanMoveV());
    EXPECT_FALSE(Box->CanScaleV());
    EXPECT_TRUE(Box->CanMoveH());
    EXPECT_TRUE(Box->CanScaleH());
    EXPECT_FALSE(Page->REY1->isEnabled());
    EXPECT_TRUE(Page->REX1->isEnabled());
    EXPECT_EQ(Posted(), QList<int>{253});
    Page->RBAll->click();
    EXPECT_EQ(Posted(), QList<int>{251});
    // The test sets the fixed bit itself, so that RBNo starts from a fixed element.
    B->SetStyle(B->Style() | TQClass_GraphicBasic::StyleFixed);
    Page->RBNo->click();
    EXPECT_EQ(Posted(), QList<int>{252}) << "unfixing is the window's work";
}

TEST_F(PositionPageTest, AnchorsResetTheOriginAndChooseTheAlignmentButtons) {
    TQClass_GraphicElementar* Box = Document->OBJECTS_AddRectangle(Document->GraphicObjects(), 0, 0, 100, 100, 1,
                                                                   nullptr);
    TQClass_GraphicBasic* B = Box->GetBasic();
    auto* Page = OpenPosition(Box);
    ASSERT_NE(Page, nullptr);
    // Gives one character per alignment button in the order of AlignButtons, 1 for enabled, so a
    // whole row of states compares as one string.
    auto Enabled = [&] {
        QString S;
        for (TQuarvoSpeedButton* Button : Page->AlignButtons) S += Button->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return S;
    };
    auto Pressed = [&] {
        QString S;
        for (TQuarvoSpeedButton* Button : Page->AlignButtons) S += Button->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        return S;
    };
    // buttons: top, vertical centre, bottom, left, horizontal centre, right
    struct Row {
        TGraphicAnchorType Type;
        quint8 Anchors;
        const char* Enabled;
    };
    const Row Rows[] = {
        {TGraphicAnchorType::at_LeftTop, 3, "010010"}, {TGraphicAnchorType::at_Top, 7, "111000"},
        {TGraphicAnchorType::at_Bottom, 13, "111000"}, {TGraphicAnchorType::at_Left, 11, "000111"},
        {TGraphicAnchorType::at_Right, 14, "000111"},  {TGraphicAnchorType::at_Center, 15, "000000"},
    };
    for (const Row& R : Rows) {
        // Puts a real origin back before each click. Without it the 255 left by the previous row
        // would hide an anchor that fails to reset it.
        B->SetCoordinateOrigin(4);
        // The anchor buttons are indexed by the enum value, so their order in the page has to
        // follow the enum.
        Page->AnchorButtons[size_t(R.Type)]->click();
        EXPECT_EQ(B->Anchors(), R.Anchors);
        EXPECT_EQ(B->CoordinateOrigin(), 255);
        EXPECT_EQ(Enabled(), QLatin1String(R.Enabled)) << int(R.Anchors);
        EXPECT_EQ(Pressed(), QStringLiteral("000000"));
        EXPECT_EQ(Posted(), QList<int>{254});
    }

    // anchored left, top and right: "bottom" without a horizontal part stores 14, again 255
    Page->AnchorButtons[size_t(TGraphicAnchorType::at_Top)]->click();
    // Index 2 is the bottom button, one of the three that a top anchor leaves enabled.
    Page->AlignButtons[2]->click();
    EXPECT_EQ(B->CoordinateOrigin(), 14);
    EXPECT_EQ(Pressed(), QStringLiteral("001000"));
    // A second click on the pressed button releases it, and with no alignment left the origin
    // falls back to 255.
    Page->AlignButtons[2]->click();
    EXPECT_EQ(B->CoordinateOrigin(), 255);
    // a corner anchor keeps the other direction's part
    Page->AnchorButtons[size_t(TGraphicAnchorType::at_LeftTop)]->click();
    // The corner anchor has reset the origin to 255, so horizontal centre on its own gives 9.
    // Vertical centre then joins it, the pair is stored as 4 and both buttons stay pressed.
    Page->AlignButtons[4]->click();
    EXPECT_EQ(B->CoordinateOrigin(), 9);
    Page->AlignButtons[1]->click();
    EXPECT_EQ(B->CoordinateOrigin(), 4);
    EXPECT_EQ(Pressed(), QStringLiteral("010010"));
    // The two codes come from the two anchor clicks since the loop; the alignment clicks in
    // between add none.
    EXPECT_EQ(Posted(), (QList<int>{254, 254})) << "alignments post nothing";

    // The dynamic mode locks all six alignment buttons, even the two centres that the corner
    // anchor had enabled.
    Page->cbx_dynamic->click();
    EXPECT_TRUE(B->AnchorDynamic());
    EXPECT_EQ(Enabled(), QStringLiteral("000000"));
    EXPECT_TRUE(Posted().isEmpty());
}

TEST_F(PositionPageTest, AnObjectFramePageHasNoAxesAndLocksItsElements) {
    TQClass_GraphicElementar* Box = Document->OBJECTS_AddRectangle(Document->GraphicObjects(), 0, 0, 100, 100, 1,
                                                                   nullptr);
    TQFRM_ComplexGroupPos Page(&Window);
    // Made by hand, so the object and handler must be set before SetupEdits, which passes them on
    // to the inner frames.
    Page.SetPropertyClassObject(Box->GetBasic(), &Handler);
    Page.SetupEdits();
    EXPECT_EQ(Page.PosFrame->objectName(), QStringLiteral("SubFramePos"));
    EXPECT_FALSE(Page.PosFrame->PNAxis->isVisibleTo(&Page));
    // Each button posts its own code, 264 for locking and 265 for unlocking.
    Page.GrpFrame->Btn_Lock->click();
    Page.GrpFrame->Btn_UnLock->click();
    EXPECT_EQ(Posted(), (QList<int>{264, 265}));
}

TEST_F(PositionPageTest, ACoordinateDialogOpensWhenTheUserEntersAFieldNotWhenTheWindowIsActivated) {
    TQClass_GraphicElementar* Box = Document->OBJECTS_AddRectangle(Document->GraphicObjects(), 300, 400, 1000, 700,
                                                                   1, nullptr);
    Box->GetBasic()->SetStyle(31);   // movable and scalable both ways
    auto* Page = OpenPosition(Box);
    ASSERT_NE(Page, nullptr);
    QList<int> Fields;
    ExecModalHandler = [&](QDialog& D) {
        Fields << dynamic_cast<TGRF_BasicRectPos&>(D).DefField;
        // Notes which field the dialog was opened for and cancels, so the element keeps its
        // values.
        return 2;
    };
    // An artificial focus event with the reason Qt gives when a window becomes active, as opposed
    // to a click or the Tab key.
    QFocusEvent Activated(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(Page->REX1, &Activated);
    // Lets an opening that was put off to the event loop take place; without it the empty list
    // would prove little.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Fields.isEmpty()) << "the focus of an activated window opened the dialog";
    // A real click moves the focus only in an active window, so the test waits for the activation
    // before it goes on.
    Window.show();
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    // Activation may already have put the focus here, and then the click would bring no new focus
    // event.
    Page->REY1->clearFocus();
    QTest::mouseClick(Page->REY1, Qt::LeftButton);
    QCoreApplication::processEvents();
    // Exactly one entry: the click opens the dialog once, for field 2, which is Y1.
    EXPECT_EQ(Fields, QList<int>{2});
    Window.hide();
}

TEST_F(PositionPageTest, OnlyTheHelpModeFillsInSampleValues) {
    TQClass_GraphicElementar* Box = Document->OBJECTS_AddRectangle(Document->GraphicObjects(), 300, 400, 1000, 700,
                                                                   1, nullptr);
    auto* Page = OpenPosition(Box);
    ASSERT_NE(Page, nullptr);
    // Switching the mode off must leave the element's own values in place, so 3.0 is still shown.
    Page->SetHelpCtrlClassMode(false);
    EXPECT_DOUBLE_EQ(Page->REX1->Value(), 3.0);
    // The sample values only fill the fields: nothing is posted, so the window is not asked to
    // move anything.
    Page->SetHelpCtrlClassMode(true);
    EXPECT_DOUBLE_EQ(Page->REX1->Value(), 10.1);
    EXPECT_DOUBLE_EQ(Page->REY2->Value(), 16.44);
    EXPECT_TRUE(Posted().isEmpty());
}

TEST_F(PositionPageTest, EnteringAnAxisFieldOpensTheNumberDialogOnceAndTakesItsValue) {
    auto* Chart = AddTestChild<TQClass_DrawQDChart>(Document->GraphicObjects());
    // The axis panel appears only for XY diagrams and time lines, so the type has to be set before
    // the page is opened.
    Chart->QDChart()->SetChartType(TCTO_DiagrammTyp::gdtXY);
    Chart->GetBasic()->SetXPos(100);
    Chart->GetBasic()->SetYPos(100);
    Chart->GetBasic()->SetXWide(1000);
    Chart->GetBasic()->SetYWide(800);
    auto* Page = OpenPosition(Chart);
    ASSERT_NE(Page, nullptr);
    Window.show();
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    ASSERT_TRUE(Page->PNAxis->isVisible());
    int Opened = 0;
    ExecModalHandler = [&](QDialog& D) {
        ++Opened;
        // Types into the first line edit found in the number dialog. If there were none, the field
        // would not reach 6 and the check below would fail.
        auto* Field = D.findChild<QLineEdit*>();
        if (Field) Field->setText(QStringLiteral("6"));
        return 1;
    };
    // the activated window may have given the field the focus already
    Page->REXAxis->clearFocus();
    // Clicks only after the focus has been taken away, so the click counts as a new entry into the
    // field.
    QTest::mouseClick(Page->REXAxis, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Opened, 1);
    EXPECT_DOUBLE_EQ(Page->REXAxis->Value(), 6.0);
    // the focus given back when the dialog's window closes is no new entry
    QFocusEvent Back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    // Repeats what happens after a modal dialog closes: the window becomes active again and its
    // field regains the focus. If that counted as an entry, the dialog would open without end.
    QCoreApplication::sendEvent(Page->REXAxis, &Back);
    QCoreApplication::processEvents();
    EXPECT_EQ(Opened, 1) << "the dialog reopened on the returning focus";
    // Only asks that 250 is among the codes; others may stand beside it.
    EXPECT_TRUE(Posted().contains(250)) << "the new axis length is shown on the page";
    Window.hide();
}

TEST_F(PositionPageTest, WithoutAnElementThePageStaysAsCreated) {
    // A basic part made on its own, with no graphic element around it for the page to work on.
    auto Loose = CreateRoot<TQClass_GraphicBasic>();
    TQFRM_BasicRectPos Page(&Window);
    Page.SetPropertyClassObject(Loose.get(), &Handler);
    Page.SetupEdits();
    EXPECT_FALSE(Page.PNAxis->isVisibleTo(&Page));
    // Field entry, anchor and fix state are the three ways in which the page otherwise opens a
    // dialog or posts a code. Each must stay without effect here.
    Page.CoordinateEnter(1);
    Page.AnchorButtons[3]->click();
    Page.RBAll->click();
    EXPECT_TRUE(Posted().isEmpty());
}

} // namespace
} // namespace quarvo::test
