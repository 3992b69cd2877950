// The pages of a text output's parts: each opened through the frame registry for its object or key, showing the
// stored value and writing one change with its code; the word-wrap style bit of the element above; the text frame
// of a rich text without its intermediate lines; the help display.
#include "pages/PageHost.h"
#include "support/QuarvoTest.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "document/TQ_GraphicBasic.h"
#include "elements/TQClass_DrawText.h"
#include "pages/textfont/TQFRM_TextFontPages.h"
#include "primitives/TQClass_TextOut.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QCheckBox>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Drives the property pages of one root text output and checks both directions, from object to
// control and back. SetUp creates the output, and the three raw pointers borrow its parts, so they
// are valid only while Output lives. Outside the help display, a page gets its object first, then
// fills its controls; after that a test changes a control and reads the object again.
// Host.Posted() hands over the messages since its previous call, so a comparison covers just the
// steps in between, and a forgotten call would mix them with the next step.
class TextFontPagesTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Output = CreateRoot<TQClass_TextOut>();
        Params = Output->TextParams();
        Frame = Output->TextFrame();
        Font = Output->Font();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the three
        // pointers without checking them again.
        ASSERT_TRUE(Params && Frame && Font);
    }
    // setText replaces the whole content at once and emits textChanged but not textEdited. No
    // Enter key or loss of focus follows, so the value has to be stored on the change itself.
    static void Type(QWidget* APage, const char* AEdit, const char* AText) {
        Control<QLineEdit>(APage, AEdit)->setText(QString::fromUtf8(AText));
    }
    static QString Shown(QWidget* APage, const char* AEdit) { return Control<QLineEdit>(APage, AEdit)->text(); }
    static QPlainTextEdit* Memo(QWidget* APage) { return Control<QPlainTextEdit>(APage, "TextMemo"); }
    // isVisibleTo asks whether the control would be visible if the page were shown, so it also
    // works on a page that never appears on screen and takes hidden parents below the page into
    // account.
    static bool ShownOnPage(QWidget* APage, const char* AName) { return Control<QWidget>(APage, AName)->isVisibleTo(APage); }

    TPageHost Host;
    std::unique_ptr<TQClass_TextOut> Output;
    TQClass_TextParams* Params = nullptr;
    TQClass_TextFrame* Frame = nullptr;
    TQClass_Font* Font = nullptr;
};

TEST_F(TextFontPagesTest, EachPageShowsTheStoredValueAndStoresOneChangeWithItsCode) {
    const auto nothing = [] {};
    const auto params = [&] { return Params; };
    const auto frame = [&] { return Frame; };
    const auto font = [&] { return Font; };
    const TPageCase cases[] = {
        // the simple text: CR between lines, trailing blanks and empty lines dropped
        {"TQFRM_SimpleText", params, [&] { Params->SetText(QStringLiteral("One\rTwo")); },
         [](QWidget* P) { EXPECT_EQ(Memo(P)->toPlainText(), QStringLiteral("One\nTwo")); },
         [](QWidget* P) { Memo(P)->setPlainText(QStringLiteral("First\nSecond  \n\n")); },
         [&] { EXPECT_EQ(Params->Text(), QStringLiteral("First\rSecond")); }, 202},
        {"TQFRM_SimpleText", params, [&] { Params->SetWordBreakBy(250); },
         [](QWidget* P) { EXPECT_EQ(Shown(P, "EdBreakBy"), QStringLiteral("2.50")); },
         [](QWidget* P) { Type(P, "EdBreakBy", "0"); },
         [&] { EXPECT_EQ(Params->WordBreakBy(), 100) << "limited to 1 cm"; }, 202},
        {"TQFRM_SimpleText", params, nothing, [](QWidget*) {}, [](QWidget* P) { Type(P, "EdBreakBy", "12.345"); },
         [&] { EXPECT_EQ(Params->WordBreakBy(), 1234) << "halves to the even neighbour"; }, 202},
        {"TQFRM_SimpleText", params, nothing,
         [](QWidget* P) { EXPECT_FALSE(Button(P, "CBAllowQV")->isChecked()); },
         [](QWidget* P) { Button(P, "CBAllowQV")->click(); }, [&] { EXPECT_TRUE(Params->AllowQuickConfig()); },
         293},
        // the text frame: whole millimetres, stored in tenths, limited to 1000 mm
        {"TQFRM_TextFrame", frame, [&] { Frame->SetMargins(30, 40, 50, 60); },
         [](QWidget* P) {
             // The four margins differ on purpose of the check: an edit tied to the wrong side
             // would show another number. 30 tenths of a millimetre read as 3, without decimals.
             EXPECT_EQ(Shown(P, "EDLeft"), QStringLiteral("3"));
             EXPECT_EQ(Shown(P, "EDTop"), QStringLiteral("4"));
             EXPECT_EQ(Shown(P, "EDRight"), QStringLiteral("5"));
             EXPECT_EQ(Shown(P, "EDBottom"), QStringLiteral("6"));
         },
         [](QWidget* P) { Type(P, "EDTop", "12"); }, [&] { EXPECT_EQ(Frame->TopMargin(), 120); }, 201},
        {"TQFRM_TextFrame", frame, nothing, [](QWidget*) {}, [](QWidget* P) { Type(P, "EDBottom", "1500"); },
         [&] { EXPECT_EQ(Frame->BottomMargin(), 10000); }, 201},
        {"TQFRM_TextFrame", frame, nothing, [](QWidget*) {}, [](QWidget* P) { Type(P, "EDLeft", "-"); },
         [&] { EXPECT_EQ(Frame->LeftMargin(), 0); }, 201},
        {"TQFRM_TextFrame", frame, nothing, [](QWidget*) {}, [](QWidget* P) { Type(P, "EDRight", "7"); },
         [&] { EXPECT_EQ(Frame->RightMargin(), 70); }, 201},
        // the font of a rich text: the alignment word is replaced as a whole
        {"TQFRM_FontRTFOptions", font,
         [&] {
             // The output is switched to rich text before the page opens for its font; the switch
             // stays on for the font rows below.
             Params->SetAsRTF(true);
             // 6 | 8 gives 14, which checks RB5. Clicking the already checked radio button toggles
             // nothing and only emits clicked, yet it must store 8. Merely setting the bit would
             // leave 14 | 8 = 14. In the next row RB4 takes 2 to 0 in the same way.
             Font->SetTextAlign(6 | 8);
         },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RB5")->isChecked()); },
         [](QWidget* P) { Button(P, "RB5")->click(); },
         [&] { EXPECT_EQ(Font->TextAlign(), 8) << "bottom of a centre-bottom font is exactly 8"; }, 202},
        {"TQFRM_FontRTFOptions", font, [&] { Font->SetTextAlign(2); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RB4")->isChecked()); },
         [](QWidget* P) { Button(P, "RB4")->click(); }, [&] { EXPECT_EQ(Font->TextAlign(), 0); }, 202},
        {"TQFRM_FontRTFOptions", font, [&] { Font->SetTransparent(true); },
         [](QWidget* P) { EXPECT_FALSE(Button(P, "CBOpaque")->isChecked()); },
         [](QWidget* P) { Button(P, "CBOpaque")->click(); }, [&] { EXPECT_FALSE(Font->Transparent()); }, 201},
    };
    // The lambdas refer to the test object and to locals by reference, so the table has to be used
    // within this test.
    ExpectPageCases(Host, cases);
}

TEST_F(TextFontPagesTest, TheAngleIsShownInWholeDegreesAndStoredInTenthsUpTo359) {
    // the composite page opens for its key
    const TQ3PropertyFrameClass composite = QuarvoFrameClasses().FindClassType(TQFrame_FontBasicAngle::Class());
    ASSERT_TRUE(composite);
    EXPECT_EQ(composite->Name, QStringLiteral("TQFRM_FontBasicAngle"));
    // 455 tenths are 45.5 degrees and show as 45: the fraction is cut off, since rounding a half
    // to the even neighbour would give 46.
    Font->SetFontAngle(455);
    Font->SetFontSize(14);
    auto* page = dynamic_cast<TQFRM_FontBasicAngle*>(composite->Create(&Host.Window));
    ASSERT_TRUE(page);
    page->SetPropertyClassObject(Font, &Host.Handler);
    page->SetupEdits();
    // Discards whatever opening the page has posted, so that the first comparison in the loop sees
    // only its own change.
    Host.Posted();
    EXPECT_EQ(page->BasicFrame->objectName(), QStringLiteral("SubFrameBasic"));
    EXPECT_EQ(page->AngleFrame->objectName(), QStringLiteral("SubFrameAngle"));
    // The angle part starts at or below the bottom of the basic part; the - 1 allows an overlap of
    // one pixel, for instance for borders that share a line.
    EXPECT_GE(page->AngleFrame->y(), page->BasicFrame->y() + page->BasicFrame->height() - 1);
    EXPECT_EQ(page->AngleFrame->EdAngle->text(), QStringLiteral("45"));
    EXPECT_EQ(page->BasicFrame->EdSize->text(), QStringLiteral("14")) << "both parts are filled";
    const struct {
        const char* Typed;
        int Stored;
    } cases[] = {{"360", 3590}, {"90", 900}, {"12.5", 120}, {"-5", 0}};
    // Input is limited to 0 to 359 whole degrees and then multiplied by ten: 360 becomes 359 and
    // is stored as 3590, 12.5 becomes 12 and is stored as 120, and -5 ends at 0. One setText must
    // post exactly one change.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        page->AngleFrame->EdAngle->setText(QLatin1String(c.Typed));
        EXPECT_EQ(Font->FontAngle(), c.Stored);
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});
    }
    delete page;
}

TEST_F(TextFontPagesTest, WordWrapSetsAndClearsTheStyleBitOfTheElementAndEnablesTheBreakLength) {
    auto text = CreateRoot<TQClass_DrawText>();
    TQClass_TextParams* params = text->GetTextParams();
    // Declared after the text, the page is destroyed before the parameters it edits, and before
    // its parent window, which must not delete an object on the stack.
    TQFRM_SimpleText page(&Host.Window);
    page.SetPropertyClassObject(params, &Host.Handler);
    page.SetupEdits();
    EXPECT_FALSE(page.EdBreakBy->isEnabled());
    // A lambda rather than a stored value, because the bit has to be read anew after each click.
    const auto style = [&] { return text->GetBasic()->Style() & 8; };
    page.CBWordBreak->click();
    EXPECT_TRUE(params->WordBreak());
    EXPECT_TRUE(style());
    EXPECT_TRUE(page.EdBreakBy->isEnabled() && page.LBBy->isEnabled() && page.LBCm->isEnabled());
    page.CBWordBreak->click();
    EXPECT_FALSE(params->WordBreak());
    EXPECT_FALSE(style());
    EXPECT_FALSE(page.EdBreakBy->isEnabled());
    // Posted() was not called after SetupEdits, so exactly two messages also prove that filling
    // the controls posted nothing.
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(202), TPageHost::Change(202)}));

    // without an element only the flag changes
    auto* plain = Host.Open<TQFRM_SimpleText>(Params);
    // Params belongs to a root text output with no drawing element above it, so there is no style
    // to update; the flag and the message must come all the same.
    ASSERT_TRUE(plain);
    plain->CBWordBreak->click();
    EXPECT_TRUE(Params->WordBreak());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});
    delete plain;
}

TEST_F(TextFontPagesTest, ARichTextsFrameOffersOnlyTheOutlineWithoutAGap) {
    // The text kind is set before the page opens. Both pages get the same size and an activated
    // layout, because positions are only comparable, and only computed without showing the page,
    // after that.
    const auto layoutOf = [&](bool ARich) {
        Params->SetAsRTF(ARich);
        auto* page = Host.Open<TQFRM_TextFrame>(Frame);
        page->resize(320, 600);
        page->layout()->activate();
        return page;
    };
    TQFRM_TextFrame* both = layoutOf(false);
    ASSERT_TRUE(both && both->TextLineFrame && both->TextBorderFrame);
    EXPECT_TRUE(ShownOnPage(both, "LBTL") && ShownOnPage(both, "SubFrameTextLine"));
    EXPECT_EQ(both->TextLineFrame->GetPropertyClassObject(), Frame->TextLine());
    EXPECT_EQ(both->TextBorderFrame->GetPropertyClassObject(), Frame->TextBorder());
    // mapTo converts the label's origin to page coordinates, whatever widget it lies in. The value
    // is taken before the second call switches the text to rich.
    const int top = both->LBTL->mapTo(both, QPoint()).y();
    // The distance from the bottom edge of the outline part to the margin panel; the rich page
    // must keep it, or the hidden parts would have left a hole.
    const int gap = both->MarginPanel->y() - (both->TextBorderFrame->y() + both->TextBorderFrame->height());

    TQFRM_TextFrame* rich = layoutOf(true);
    ASSERT_TRUE(rich);
    EXPECT_FALSE(ShownOnPage(rich, "LBTL"));
    EXPECT_FALSE(ShownOnPage(rich, "SubFrameTextLine"));
    EXPECT_EQ(rich->LBTB->y(), top) << "the outline moves up to where the intermediate lines began";
    EXPECT_EQ(rich->TextBorderFrame->y(), rich->LBTB->y() + rich->LBTB->height());
    EXPECT_EQ(rich->MarginPanel->y() - (rich->TextBorderFrame->y() + rich->TextBorderFrame->height()), gap);
    EXPECT_EQ(gap, 10);
    delete both;
    delete rich;
}

TEST_F(TextFontPagesTest, TheHelpDisplay) {
    TQFRM_SimpleText text(&Host.Window);
    // Help mode is set without any object, so the contents below are samples that the pages supply
    // themselves.
    text.SetHelpCtrlClassMode(true);
    EXPECT_EQ(text.TextMemo->toPlainText(), GetText(1008));
    EXPECT_EQ(text.EdBreakBy->Value(), 5);
    // The expectation fails if even one of the three is enabled, so all of them must be disabled.
    EXPECT_FALSE(text.LBBy->isEnabled() || text.EdBreakBy->isEnabled() || text.LBCm->isEnabled());
    TQFRM_TextFrame frame(&Host.Window);
    frame.SetHelpCtrlClassMode(true);
    for (TQuarvoSpinEdit* edit : {frame.EDTop, frame.EDBottom, frame.EDLeft, frame.EDRight})
        EXPECT_EQ(edit->Value(), 2);
    TQFRM_FontRTFOptions options(&Host.Window);
    options.SetHelpCtrlClassMode(true);
    EXPECT_TRUE(options.RB4->isChecked());
    // Filling edits, memo and radio buttons with samples must not count as a change by the user,
    // on any of the three pages.
    EXPECT_EQ(Host.Posted(), TPageMessages{});
}

} // namespace
} // namespace quarvo::test
