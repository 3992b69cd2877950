// Applying the picked entry of the active user palette to an element: fonts, lines, fill colours and what an
// element without the matching part answers.
#include "document/DocumentTestClasses.h"
#include "document/TQClass_NamedPalettes.h"
#include "document/TQClass_UserPalette.h"
#include "primitives/QuarvoPalettes.h"
#include "support/QuarvoTest.h"

namespace quarvo::test {
namespace {

// An element whose font (child 2), line (3) and fill with outline (4) are offered only when switched on.
class TPaletteTarget : public TTestElementKind<TQL_OType::QLOT_DrawRectangle> {
    QUARVO_CLASS(TPaletteTarget, TTestElementKind<TQL_OType::QLOT_DrawRectangle>)
public:
    // The base call comes first, then children 3 and 4 get their classes. The getters below read
    // the same numbers back with GetObjectAs, so the indices in both places have to change
    // together.
    void InitProperties() override {
        TTestElementKind::InitProperties();
        InitQuarvoClass(TQClass_Line::Class(), 3, 3);
        InitQuarvoClass(TQClass_SignOutLine::Class(), 4, 4);
    }
    QString GetUserClassName() const override { return QStringLiteral("Palette target"); }
    // The switch hides the font from the caller without removing it: child 2 keeps its values
    // while null is returned, so a test can turn the part on later and read what was assigned.
    TQClass_Font* GetFont() const override { return WithFont ? GetObjectAs<TQClass_Font>(2) : nullptr; }
    TQClass_Line* GetOutLine() const override { return WithLine ? GetObjectAs<TQClass_Line>(3) : nullptr; }
    TQClass_SignOutLine* GetSignOutLine() const override {
        return WithFill ? GetObjectAs<TQClass_SignOutLine>(4) : nullptr;
    }
    // With the three switches at false a new target offers no part, which lets each test begin
    // with a refused assignment.
    bool WithFont = false;
    bool WithLine = false;
    bool WithFill = false;
};

QUARVO_CLASS_IMPL(TPaletteTarget)

class PaletteAssignmentTest : public QuarvoTest {
protected:
    // The palettes are created before the active one is asked for, and the ASSERT ends the set-up
    // early if there is none, because the tests go through Palette without checking it again.
    void SetUp() override {
        QuarvoTest::SetUp();
        CreateUserPalettes();
        Palette = ActiveUserPalette();
        ASSERT_NE(Palette, nullptr);
        Target = AddTestChild<TPaletteTarget>(Frame.get());
        Target->SetElementPosition(0, 0, 100, 100);
    }
    // Frame exists before SetUp runs, since member initialisers run at construction. Palette and
    // Target are plain pointers that SetUp fills in.
    std::unique_ptr<TTestGroup> Frame = CreateRoot<TTestGroup>();
    TQClass_UserPalette* Palette = nullptr;
    TPaletteTarget* Target = nullptr;
};

TEST_F(PaletteAssignmentTest, AColourGoesToTheFillElseTheOutlineElseTheFont) {
    Palette->ColorPalette()->AddColor(QStringLiteral("Red"), 0x0000FF);
    // Index 1 has to reach the red just added, so the palette already holds an entry at index 0.
    UserPaletteSelection = {TSignStyle::sbsUsrColor, 1};
    EXPECT_FALSE(Target->AssignPropsFromPalette()); // nothing to take a colour

    Target->WithFont = true;
    ASSERT_TRUE(Target->AssignPropsFromPalette());
    EXPECT_EQ(Target->GetFont()->FontColor(), 0x0000FFu);

    Target->WithLine = true;
    // The font still holds the red of the previous step. Setting it to 0 lets the check below
    // prove that the outline took the colour and the font was passed over.
    Target->GetFont()->SetFontColor(0);
    ASSERT_TRUE(Target->AssignPropsFromPalette());
    EXPECT_EQ(Target->GetOutLine()->Color(), 0x0000FFu);
    EXPECT_EQ(Target->GetFont()->FontColor(), 0u);

    // a brush fill takes it as its sign colour, a vector fill as its back colour; both become user-defined
    Target->WithFill = true;
    // The font and line stay switched on here, so the fill has to win over both to receive the
    // colour.
    TQClass_GraphicSign* sign = Target->GetSignOutLine()->Sign();
    for (TQLBT_FillType type : {TQLBT_FillType::FTQL_Brush, TQLBT_FillType::FTQL_Vector}) {
        sign->SignDefs()->SetSignType(type);
        sign->Colors()->SetSignColor(0);
        sign->Colors()->SetBackColor(0);
        // The flag and both colours are cleared in each round. Otherwise the second fill type
        // would pass on values left behind by the first.
        sign->Colors()->SetUserDefined(false);
        ASSERT_TRUE(Target->AssignPropsFromPalette());
        const bool brush = type == TQLBT_FillType::FTQL_Brush;
        // The colour that is not meant to change is checked too: for a brush 0x0000FF lands in the
        // sign colour and the back colour stays 0, for a vector fill it is the other way round.
        EXPECT_EQ(sign->Colors()->SignColor(), brush ? 0x0000FFu : 0u);
        EXPECT_EQ(sign->Colors()->BackColor(), brush ? 0u : 0x0000FFu);
        EXPECT_TRUE(sign->Colors()->UserDefined());
    }
}

TEST_F(PaletteAssignmentTest, AFontCopiesItsFaceAndColourButNotItsAngle) {
    TQClass_Font* chosen = Palette->FontPalette()->NamedFont(0)->Font();
    chosen->SetFontName(QStringLiteral("Serif"));
    chosen->SetFontSize(14);
    chosen->SetFontBold(true);
    chosen->SetFontItalic(true);
    chosen->SetFontUnderline(true);
    chosen->SetFontStrikeOut(true);
    chosen->SetFontColor(0x00FF00);
    // The angle is the one setting that must not travel: 900 is set here, and the target's font
    // still answers 0 after the assignment.
    chosen->SetFontAngle(900);
    UserPaletteSelection = {TSignStyle::sbsUsrFont, 0};
    EXPECT_FALSE(Target->AssignPropsFromPalette());

    Target->WithFont = true;
    ASSERT_TRUE(Target->AssignPropsFromPalette());
    const TQClass_Font* font = Target->GetFont();
    EXPECT_EQ(font->FontName(), QStringLiteral("Serif"));
    EXPECT_EQ(font->FontSize(), 14);
    EXPECT_TRUE(font->FontBold() && font->FontItalic() && font->FontUnderline() && font->FontStrikeOut());
    EXPECT_EQ(font->FontColor(), 0x00FF00u);
    EXPECT_EQ(font->FontAngle(), 0);

    // The font stays switched on and the style stays the same, so the refusal can come from the
    // index alone.
    UserPaletteSelection.Index = 5; // past the palette
    EXPECT_FALSE(Target->AssignPropsFromPalette());
}

TEST_F(PaletteAssignmentTest, ALineReplacesTheOutlineAndOtherStylesAssignNothing) {
    Palette->LinePalette()->NamedLine(0)->Line()->SetColor(0x123456);
    Palette->LinePalette()->NamedLine(0)->Line()->SetWidth(3);
    UserPaletteSelection = {TSignStyle::sbsUsrLine, 0};
    EXPECT_FALSE(Target->AssignPropsFromPalette());
    Target->WithLine = true;
    ASSERT_TRUE(Target->AssignPropsFromPalette());
    EXPECT_EQ(Target->GetOutLine()->Color(), 0x123456u);
    EXPECT_EQ(Target->GetOutLine()->Width(), 3);

    // With the font, line and fill all on offer, a false answer in the loop is due to the style
    // and not to a missing part.
    Target->WithFont = true;
    Target->WithFill = true;
    for (TSignStyle style : {TSignStyle::sbsNone, TSignStyle::sbsVector, TSignStyle::sbsBitMap}) {
        UserPaletteSelection = {style, 0};
        EXPECT_FALSE(Target->AssignPropsFromPalette()) << int(style);
    }
    FreeUserPalettes();
    // This is the selection that succeeded above, and the line is still switched on, so what makes
    // the assignment fail now is that the palettes are gone.
    UserPaletteSelection = {TSignStyle::sbsUsrLine, 0};
    EXPECT_FALSE(Target->AssignPropsFromPalette());
}

} // namespace
} // namespace quarvo::test
