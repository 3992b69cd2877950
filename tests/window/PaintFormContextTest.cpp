// The context menu of the drawing surface (its items by element kind), the blinking highlight (its sizes over the
// timer ticks, no marks left behind), the conversion of object frames, the drops of object-manager nodes, and the
// element identities that keep the surface away from elements removed meanwhile.
#include "window/PaintFormFixture.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQClass_SObjectFrame.h"
#include "graphics/TWO_System.h"
#include "primitives/TQL_EditorOptions.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

namespace quarvo::test {
namespace {

// The fixture puts documents of its own on the surface and works them through page coordinates,
// direct timer ticks and prepared dialog answers. In its standard document element 0 is the
// rectangle and element 1 the frame, and the tests rely on these indexes.
class PaintFormContextTest : public PaintFormTest {
protected:
    // A graphic (not a layout) with the rectangle of the fixture at (500, 500)-(1500, 1500) and a single-object
    // frame at (500, 1800)-(1500, 2800).
    static std::unique_ptr<TQClass_Graphic> FrameGraphic() {
        auto doc = RectangleLayout();
        doc->SetIsLayout(false);
        auto* frame = doc->GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>();
        // The last two values are width and height: 500 + 1000 gives the right edge 1500 and 1800
        // + 1000 the lower edge 2800.
        frame->SetElementPosition(500, 1800, 1000, 1000);
        frame->GetBasic()->SetLayer(1);
        return doc;
    }
    // The surface takes over the document, and pointers to elements of the previous one must not
    // be followed afterwards. Zooming to the page brings the page points used for the clicks into
    // the viewport.
    void Show(std::unique_ptr<TQClass_Graphic> ADoc) {
        Surface->AssignGraphicInstance(std::move(ADoc), QString());
        Surface->ZoomToPage();
        Deliver();
    }
    // The document is fetched at each call because Show and undo can put another one on the
    // surface. For the same reason neither this reference nor an Element pointer should be kept
    // across such a step.
    TQClass_Graphic& Doc() const { return *Surface->Graphic(); }
    TQClass_GraphicElementar* Element(int AIndex) const { return Doc().GraphicObjects()->ElementAt(AIndex); }
    // The conversion is built anew for each call, so it follows the current zoom and scroll
    // position. A pixel computed before a zoom is no longer valid after it.
    QPoint Pixel(int AX, int AY) const {
        const auto world = Surface->CreateScreenWorld();
        return QPoint(world->ConWX(AX), world->ConWY(AY));
    }
    // A right click at the page point; the captions of the items the menu shows (none when it did not open).
    QStringList RightClick(int AX, int AY) {
        QTest::mousePress(Surface->viewport(), Qt::RightButton, Qt::NoModifier, Pixel(AX, AY));
        QTest::mouseRelease(Surface->viewport(), Qt::RightButton, Qt::NoModifier, Pixel(AX, AY));
        QStringList shown;
        // An empty result can mean that the menu did not open or that it opened without a visible
        // item; callers cannot tell these apart.
        if (!Surface->PopupMenu->isVisible()) return shown;
        for (QAction* item : Surface->PopupMenu->actions())
            if (item->isVisible()) shown << item->text();
        // An open popup would catch the following mouse events, so it is closed before the next
        // click.
        Surface->PopupMenu->close();
        return shown;
    }
    // The timer's handler is called directly, which makes the number of steps exact and saves
    // waiting for the interval.
    void Ticks(int N) {
        for (int i = 0; i < N; ++i) Surface->HighlightTimerTick();
    }
    // Answers the next confirmation with the button.
    static void Answer(int AResult) {
        // The result is captured by value, as the handler outlives this call. It stays installed,
        // and answers further dialogs as well, until another one replaces it or TearDown removes
        // it.
        ExecModalHandler = [AResult](QDialog&) { return AResult; };
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        PaintFormTest::TearDown();
    }
};

TEST_F(PaintFormContextTest, TheMenuShowsTheItemsOfTheElementKind) {
    // All eight actions exist from the start; the kind of the element decides just which of them
    // are visible.
    EXPECT_EQ(Surface->PopupMenu->actions().size(), 8);
    const QStringList names = {"PopCmdRefresh",  "PopCmdInput",    "PopCmdLayerSelEnd",      "PopCmdExcel",
                               "PopCmdExplorer", "PopCmdToSFrame", "PopCmdPrintSystemFrame", "PopCmdCSV"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Surface->PopupMenu->actions()[i]->objectName(), names[i]);

    struct TCase {
        const char* What;
        QString RectangleName;
        bool Multi;
        bool Quick;
        int X, Y;
        QStringList Shown;
    };
    // The expected captions come from the same text table as the menu, so the comparison does not
    // depend on the language.
    const QString refresh = GetText(2043), convert = GetText(4003), copy = GetText(5875);
    // frames are hit at their border
    const TCase cases[] = {
        {"an editable single-object frame", QString(), false, false, 500, 2300, {refresh, convert}},
        {"an editable multi-object frame", QString(), true, false, 500, 2300, {refresh, convert}},
        {"a frame of a quick layout", QString(), false, true, 500, 2300, {convert}},
        {"the system print frame", QStringLiteral("system print frame"), false, false, 1000, 1000, {copy}},
        {"the same name with a capital letter", QStringLiteral("System print frame"), false, false, 1000, 1000, {}},
        {"a plain rectangle", QString(), false, false, 1000, 1000, {}},
    };
    for (const TCase& c : cases) {
        auto doc = FrameGraphic();
        doc->GraphicObjects()->ElementAt(0)->GetBasic()->SetElementName(c.RectangleName);
        if (c.Multi) {
            // The single-object frame is removed before the multi-object frame is added, so that
            // the new one again stands at index 1 with the same border.
            doc->GraphicObjects()->AtFree(1);
            auto* multi = doc->GraphicObjects()->AddClassToCollection<TQClass_MObjectFrame>();
            multi->SetElementPosition(500, 1800, 1000, 1000);
            multi->GetBasic()->SetLayer(1);
        }
        if (c.Quick) doc->SetGraphicOption(TQClass_Graphic::OptionQuickLayout, true);
        Show(std::move(doc));
        QStringList shown;
        if (c.Quick) {
            // a quick layout's search finds no group under the mouse: the frame is given
            Surface->FRightElement = TQGPaintForm::IdentityOf(Element(1));
            Surface->PopupMenuPopup();
            for (QAction* item : Surface->PopupMenu->actions())
                if (item->isVisible()) shown << item->text();
        } else {
            shown = RightClick(c.X, c.Y);
        }
        EXPECT_EQ(shown, c.Shown) << c.What;
        // the element blinks through one turn when the menu offers anything
        EXPECT_EQ(Surface->HighlightedElement() != nullptr, !c.Shown.isEmpty()) << c.What;
        if (Surface->HighlightedElement()) {
            // One turn ends by itself after six ticks; the next test lists the sizes.
            EXPECT_EQ(Surface->HighlightLoopStop, 1);
        }
        // The highlight is ended before the next case replaces the document, so each case starts
        // without one.
        Surface->ClearHighlightElement();
    }
}

TEST_F(PaintFormContextTest, TheHighlightRunsItsSizesOverTheTicksAndLeavesTheScreenAsItWas) {
    Show(FrameGraphic());
    PaintNow();
    // A deep copy is taken, so later drawing into the back buffer cannot alter the picture
    // compared against.
    const QImage before = Surface->BackBuffer().copy();
    TQClass_GraphicElementar* rectangle = Element(0);
    // The size lists below start from this value. If the marker width changes, they have to be
    // worked out again.
    ASSERT_EQ(MarkerWide, 3);

    struct TCase {
        int LoopStop;
        std::vector<int> Sizes;
    };
    // From 3 the size climbs to 5 and falls to 1. Loop stop 1 passes one turning point, the 5, and
    // ends at the next 1 after 6 ticks. Loop stop 3 passes three, 5, 1 and 5, and ends after 14.
    const TCase cases[] = {{1, {4, 5, 4, 3, 2, 1}}, {3, {4, 5, 4, 3, 2, 1, 2, 3, 4, 5, 4, 3, 2, 1}}};
    for (const TCase& c : cases) {
        Surface->SetHighlightElement(rectangle, c.LoopStop);
        ASSERT_TRUE(Surface->Graphic5Timer->isActive());
        EXPECT_EQ(Surface->Graphic5Timer->interval(), 100);
        EXPECT_EQ(Surface->ActHighlightSize, 3);
        EXPECT_EQ(rectangle->GetSelectionColor(), HighlightColor);
        EXPECT_NE(Surface->BackBuffer(), before) << "the marks blink";
        std::vector<int> sizes;
        // The starting size 3 is not recorded, since each size is read after its tick. The tick
        // that ends the highlight still leaves size 1 behind, which is the last entry.
        while (Surface->HighlightedElement()) {
            Ticks(1);
            sizes.push_back(Surface->ActHighlightSize);
            // The longest list has 14 entries, so the limit of 20 stops the loop if the highlight
            // should not end.
            ASSERT_LE(sizes.size(), 20u);
        }
        EXPECT_EQ(sizes, c.Sizes) << "loop stop " << c.LoopStop;
        EXPECT_FALSE(Surface->Graphic5Timer->isActive());
        EXPECT_EQ(rectangle->GetSelectionColor(), DefaultSelectionColor);
        EXPECT_EQ(Surface->BackBuffer(), before) << "an unselected element ends without marks";
    }
}

TEST_F(PaintFormContextTest, ASelectedElementEndsWithItsSelectionMarks) {
    Show(FrameGraphic());
    TQClass_GraphicElementar* rectangle = Element(0);
    Doc().SetSelectionToThis(rectangle);
    // Selecting changes the document; the surface must be redrawn before the copy, or the
    // reference picture would lack the selection marks.
    Surface->FullScreenRedraw();
    PaintNow();
    const QImage selected = Surface->BackBuffer().copy();
    Surface->SetHighlightElement(rectangle, 1);
    // Three ticks lead over 4 and 5 back to 4, in the middle of the turn; the three further ones
    // below pass 3 and 2 and end it at 1.
    Ticks(3);
    EXPECT_NE(Surface->BackBuffer(), selected);
    Ticks(3);
    EXPECT_EQ(Surface->HighlightedElement(), nullptr);
    EXPECT_EQ(Surface->BackBuffer(), selected) << "the marks of size 2 in the default colour again";
}

TEST_F(PaintFormContextTest, ConvertingAFrameAsksAndADeclinedQuestionKeepsTheFrame) {
    Show(FrameGraphic());
    // The right click is needed for more than its result: it sets the element that ChangeFrameType
    // converts.
    ASSERT_EQ(RightClick(500, 2300).size(), 2);
    QString asked;
    ExecModalHandler = [&asked](QDialog& ADialog) {
        if (auto* message = ADialog.findChild<QLabel*>(QStringLiteral("Message"))) asked = message->text();
        return mrNo;
    };
    TQClass_GraphicElementar* frame = Element(1);
    EXPECT_FALSE(Surface->ChangeFrameType());
    EXPECT_EQ(Element(1), frame);
    EXPECT_TRUE(dynamic_cast<TQClass_SObjectFrame*>(Element(1)));
    // the message dialog wraps long lines
    EXPECT_EQ(asked.simplified(),
              (Format(GetText(4004), {GetText(1032), GetText(2998)}) + QStringLiteral("\r\n\r\n") + GetText(4006))
                  .simplified());

    Answer(mrYes);
    EXPECT_TRUE(Surface->ChangeFrameType());
    // The new frame stands at index 1 like the old one. The local pointer still names the replaced
    // frame and is not used from here on.
    EXPECT_TRUE(dynamic_cast<TQClass_MObjectFrame*>(Element(1))) << "the frame is now a multi-object frame";
    EXPECT_EQ(Surface->RightElement(), nullptr) << "the replaced frame is forgotten";
    // back again: the texts the other way round
    RightClick(500, 2300);
    ExecModalHandler = [&asked](QDialog& ADialog) {
        if (auto* message = ADialog.findChild<QLabel*>(QStringLiteral("Message"))) asked = message->text();
        // The first refusal was a No; this one shows that closing the question with Cancel keeps
        // the frame as well.
        return mrCancel;
    };
    EXPECT_FALSE(Surface->ChangeFrameType());
    EXPECT_TRUE(asked.simplified().startsWith(Format(GetText(4004), {GetText(2998), GetText(1032)}).simplified()));
}

TEST_F(PaintFormContextTest, ElementsRemovedMeanwhileAreNeverTouched) {
    // a right click, then the element goes on each removal path; the menu and the highlight find nothing
    struct TCase {
        const char* What;
        std::function<void()> Remove;
    };
    const TCase cases[] = {
        {"delete", [this] { Surface->DeleteSelected(false); }},
        {"cut", [this] { Surface->DeleteSelected(true); }},
        {"the document deletes without the surface", [this] { Doc().DeleteGraphicElements(-1, false); }},
        {"undo", [this] { Surface->GetFromBackStream(0); }},
        {"another document", [this] { Show(RectangleLayout()); }},
    };
    for (const TCase& c : cases) {
        Surface->AllowBackStep = true;
        Show(FrameGraphic());
        Surface->EnableBackSteps();
        // A step is stored while the frame is still there, which gives the undo case something to
        // return to. Even so, the identities taken afterwards must not find a frame in the
        // restored document.
        Doc().StoreToBackStream(QString(), 1520, false);
        // Delete and cut work on the selection, so the frame has to be selected for them to remove
        // it.
        Doc().SetSelectionToThis(Element(1));
        ASSERT_FALSE(RightClick(500, 2300).isEmpty()) << c.What;
        ASSERT_NE(Surface->RightElement(), nullptr);
        Surface->SetHighlightElement(Surface->RightElement(), 3);
        // Now the right click, the highlight and the drop target all hold the same frame, and one
        // removal must clear all three.
        Surface->DragDropCheckSetToSingleFrame();
        ASSERT_NE(Surface->DragDropDestElement(), nullptr);
        c.Remove();
        EXPECT_EQ(Surface->RightElement(), nullptr) << c.What;
        EXPECT_EQ(Surface->HighlightedElement(), nullptr) << c.What;
        EXPECT_EQ(Surface->DragDropDestElement(), nullptr) << c.What;
        // The ticks, the menu and the queries below run without an element on purpose: they must
        // cope with one that vanished between two events.
        Ticks(3);
        Surface->PopupMenuPopup();
        for (QAction* item : Surface->PopupMenu->actions()) {
            EXPECT_FALSE(item->isVisible()) << c.What << " " << item->objectName().toStdString();
        }
        EXPECT_FALSE(Surface->ChangeFrameType()) << c.What;
        EXPECT_FALSE(Surface->DOCUMENTS_CanPlaySelectedElement()) << c.What;
        EXPECT_TRUE(Surface->DOCUMENTS_GetSelectedObjectScreenRect().IsEmpty()) << c.What;
    }
}

TEST_F(PaintFormContextTest, DropTargetsFollowThePageKind) {
    Show(FrameGraphic());
    // Starting from true proves that the refusal is written by the call.
    bool accept = true;
    // no tree as the source: refused
    EXPECT_EQ(Surface->CheckDragOver(nullptr, Pixel(500, 2300), accept), nullptr);
    EXPECT_FALSE(accept);
    // the first single-object frame without a mouse position; none keeps the previous one
    EXPECT_TRUE(Surface->DragDropCheckSetToSingleFrame());
    EXPECT_EQ(Surface->DragDropDestElement(), Element(1));
    Show(RectangleLayout());
    // The earlier target went with its document, so one is set by hand. The rectangle is no frame
    // and could not have been found by the search, which shows that the failed search left it in
    // place.
    Surface->DragDropDest = TQGPaintForm::IdentityOf(Element(0));
    EXPECT_FALSE(Surface->DragDropCheckSetToSingleFrame());
    EXPECT_EQ(Surface->DragDropDestElement(), Element(0));
}

} // namespace
} // namespace quarvo::test
