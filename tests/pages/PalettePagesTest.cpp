// The pages of a user palette and its named colours, fonts and lines: each opened through the frame registry,
// showing the stored value and writing one change with its code; the names as stored and shown when empty; the
// palette's switches, which post nothing.
#include "pages/PageHost.h"
#include "support/QuarvoTest.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "document/TQClass_NamedPalettes.h"
#include "document/TQClass_UserPalette.h"
#include "pages/graphic/TQFRM_FontPages.h"
#include "pages/graphic/TQFRM_LinePages.h"
#include "pages/palettes/TQFRM_PalettePages.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Checks the pages of a user palette and of single colour, font and line entries against objects
// the fixture owns. The first test runs a table through ExpectPageCases: a row sets a value on its
// object, Host opens the page over it, a control is changed and the object is read again. The
// second opens the font and line pages itself and looks into their sub-frames. The objects live
// for a whole test, so a later row starts from what the earlier rows left in them.
class PalettePagesTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Palette = CreateRoot<TQClass_UserPalette>();
        Colour = CreateRoot<TQClass_NamedColor>();
        Font = CreateRoot<TQClass_NamedFont>();
        Line = CreateRoot<TQClass_NamedLine>();
        // The tests use the inner font and line with no further check. A fatal failure in SetUp
        // makes gtest skip the test body, so neither is reached as null.
        ASSERT_TRUE(Font->Font() && Line->Line());
    }
    // QLineEdit::setText signals textChanged only when the text differs, so a row must type
    // something other than what the page shows. The table reads the object straight after this, so
    // the page has to store before setText returns.
    static void Type(QWidget* APage, const char* AText) {
        Control<QLineEdit>(APage, "EDName")->setText(QString::fromUtf8(AText));
    }
    static QString Name(QWidget* APage) { return Control<QLineEdit>(APage, "EDName")->text(); }

    // Declared before the entries and therefore destroyed after them. A page is created on Host's
    // window, so the tests delete it while its entry still exists.
    TPageHost Host;
    std::unique_ptr<TQClass_UserPalette> Palette;
    std::unique_ptr<TQClass_NamedColor> Colour;
    std::unique_ptr<TQClass_NamedFont> Font;
    std::unique_ptr<TQClass_NamedLine> Line;
};

TEST_F(PalettePagesTest, EachPageShowsTheStoredValueAndStoresOneChangeWithItsCode) {
    // A row with this step relies on the object's present state: CBSignColor must start checked
    // for its one click to clear the switch.
    const auto nothing = [] {};
    const auto palette = [&] { return Palette.get(); };
    const auto colour = [&] { return Colour.get(); };
    // Open discards the messages queued up to the end of filling, so a row's code counts only the
    // change made by hand. The first row shows "Site", takes "  Site B \t", stores "  Site B" and
    // expects the single message (100, 208).
    const TPageCase cases[] = {
        // names keep their leading blanks and lose trailing blanks and control characters
        {"TQFRM_UserPalette", palette, [&] { Palette->SetPaletteName(QStringLiteral("Site")); },
         [](QWidget* P) { EXPECT_EQ(Name(P), QStringLiteral("Site")); },
         [](QWidget* P) { Type(P, "  Site B \t"); },
         [&] { EXPECT_EQ(Palette->PaletteName(), QStringLiteral("  Site B")); }, 208},
        // the switches take effect when an entry is applied: no code, no redraw
        {"TQFRM_UserPalette", palette, [&] { Palette->SetAssignBackColor(true); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "CBBackColor")->isChecked()); },
         [](QWidget* P) { Button(P, "CBBackColor")->click(); }, [&] { EXPECT_FALSE(Palette->AssignBackColor()); },
         0},
        {"TQFRM_UserPalette", palette, nothing, [](QWidget* P) { EXPECT_TRUE(Button(P, "CBSignColor")->isChecked()); },
         [](QWidget* P) { Button(P, "CBSignColor")->click(); }, [&] { EXPECT_FALSE(Palette->AssignSignColor()); },
         0},
        {"TQFRM_UserPalette", palette, nothing,
         [](QWidget* P) { EXPECT_TRUE(Button(P, "CBSignOutLine")->isChecked()); },
         [](QWidget* P) { Button(P, "CBSignOutLine")->click(); },
         [&] { EXPECT_FALSE(Palette->AssignSymbolOutLine()); }, 0},
        // an empty colour name shows "Color" and stores "untitled"
        {"TQFRM_NamedColor", colour, [&] { Colour->SetEntryName(QString()); },
         [](QWidget* P) { EXPECT_EQ(Name(P), GetText(1031)); }, [](QWidget* P) { Type(P, " "); },
         [&] { EXPECT_EQ(Colour->EntryName(), GetText(1042)); }, 208},
        {"TQFRM_NamedColor", colour, [&] { Colour->SetColor(TColor(0x0000FF)); },
         [](QWidget* P) { EXPECT_EQ(Control<TQuarvoGDIComboBox>(P, "ColorBox")->GDIColor(), TColor(0x0000FF)); },
         [](QWidget* P) {
             auto* box = Control<TQuarvoGDIComboBox>(P, "ColorBox");
             // The colour goes in before the signal, so that a page reading the box on Change
             // finds the new one.
             box->SetGDIColor(TColor(0x00FF00));
             emit box->Change();
         },
         [&] { EXPECT_EQ(Colour->Color(), TColor(0x00FF00)); }, 201},
        // a font or line entry may be unnamed
        {"TQFRM_NamedFont", [&] { return Font.get(); }, [&] { Font->SetEntryName(QStringLiteral("Heading")); },
         [](QWidget* P) { EXPECT_EQ(Name(P), QStringLiteral("Heading")); }, [](QWidget* P) { Type(P, ""); },
         [&] { EXPECT_EQ(Font->EntryName(), QString()); }, 208},
        {"TQFRM_NamedLine", [&] { return Line.get(); }, [&] { Line->SetEntryName(QStringLiteral("Border")); },
         [](QWidget* P) { EXPECT_EQ(Name(P), QStringLiteral("Border")); }, [](QWidget* P) { Type(P, ""); },
         [&] { EXPECT_EQ(Line->EntryName(), QString()); }, 208},
    };
    ExpectPageCases(Host, cases);
}

TEST_F(PalettePagesTest, TheFontAndLineEntriesHandTheirObjectToTheSubFrameBelowTheName) {
    Font->Font()->SetFontSize(14);
    auto* fontPage = Host.Open<TQFRM_NamedFont>(Font.get());
    ASSERT_TRUE(fontPage && fontPage->FontFrame);
    EXPECT_EQ(fontPage->FontFrame->objectName(), QStringLiteral("SubFrameFont"));
    // The same pointer, not an equal font: edits in the sub-frame must reach the entry's own
    // object.
    EXPECT_EQ(fontPage->FontFrame->GetPropertyClassObject(), Font->Font());
    // The cast is unchecked and holds only while this page builds its sub-frame from
    // TQFRM_FontBasic.
    auto* size = static_cast<TQFRM_FontBasic*>(fontPage->FontFrame)->EdSize;
    EXPECT_EQ(size->text(), QStringLiteral("14")) << "the sub-frame is filled";
    size->setText(QStringLiteral("20"));
    EXPECT_EQ(Font->Font()->FontSize(), 20);
    // Exactly one message is expected, so the surrounding page must not add the 208 of its name
    // edit.
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)}) << "the sub-frame reports its own change";
    delete fontPage;

    auto* linePage = Host.Open<TQFRM_NamedLine>(Line.get());
    ASSERT_TRUE(linePage && linePage->LineFrame);
    EXPECT_EQ(linePage->LineFrame->objectName(), QStringLiteral("SubFrameLine"));
    EXPECT_EQ(linePage->LineFrame->GetPropertyClassObject(), Line->Line());
    // Here the class itself is under test, hence a dynamic_cast, which also accepts derived
    // classes.
    EXPECT_TRUE(dynamic_cast<TQFRM_BasicLineHorz*>(linePage->LineFrame));
    delete linePage;
}

} // namespace
} // namespace quarvo::test
