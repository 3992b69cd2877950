// The picture-effect pages: each opened through the frame registry, showing the stored value and writing one
// change with its code; the inverted track bars with their value labels; the offsets and limits; the effect nodes
// that the effects switch shows and hides in the tree.
#include "pages/PageHost.h"
#include "support/QuarvoTest.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_Picture.h"
#include "pages/effects/TQFRM_PictureEffectPages.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "ui/controls/SignBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Checks that the picture-effect pages convert, limit and store what their controls hold, using
// one effects object, its four effects and a separate URL option. A table run by ExpectPageCases
// covers single changes. Two further tests open pages themselves, for the labels beside the track
// bars and for the tree nodes behind the effects switch. The conversions lie between control and
// object: offsets are stored in tenths of the number shown, and the two transparency bars show 255
// minus the stored value.
class PictureEffectPagesTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Effects = CreateRoot<TQClass_PictureEffects>();
        Url = CreateRoot<TQClass_PictureCreateFromURL>();
        // The four effects are borrowed from Effects and stay usable only as long as it lives; the
        // fixture does not delete them.
        Shadow = Effects->EffectShadow();
        Coloring = Effects->EffectColoring();
        Vignette = Effects->EffectVignette();
        Transparency = Effects->EffectTransparency();
        // Stops the test before its body runs if an effect is absent, since the pages are opened
        // over these pointers unchecked.
        ASSERT_TRUE(Shadow && Coloring && Vignette && Transparency);
    }
    // Takes the edit's name because the shadow page has two, EDX and EDY. The text must differ
    // from the one shown, or QLineEdit signals no change and nothing is stored.
    static void Type(QWidget* APage, const char* AEdit, const char* AText) {
        Control<QLineEdit>(APage, AEdit)->setText(QString::fromUtf8(AText));
    }
    static QString Shown(QWidget* APage, const char* AEdit) { return Control<QLineEdit>(APage, AEdit)->text(); }
    // QSlider::setValue keeps the value within the bar's range and signals valueChanged only for a
    // new value, so a row has to move the bar away from where it stands.
    static QSlider* Track(QWidget* APage, const char* AName) { return Control<QSlider>(APage, AName); }
    static QString Caption(QWidget* APage, const char* AName) { return Control<QLabel>(APage, AName)->text(); }

    TPageHost Host;
    std::unique_ptr<TQClass_PictureEffects> Effects;
    std::unique_ptr<TQClass_PictureCreateFromURL> Url;
    // Null until SetUp has run; gtest builds a new fixture for each test, so no effect carries
    // over from one test to the next.
    TQClass_PictureEffectShadow* Shadow = nullptr;
    TQClass_PictureEffectColoring* Coloring = nullptr;
    TQClass_PictureEffectVignette* Vignette = nullptr;
    TQClass_PictureEffectTransparency* Transparency = nullptr;
};

TEST_F(PictureEffectPagesTest, EachPageShowsTheStoredValueAndStoresOneChangeWithItsCode) {
    // Such rows count on creation values, such as a saturation of 239, or on what an earlier row
    // left. The second EDD row finds the dimension at 1, stored by the row before, and so checks
    // no shown value.
    const auto nothing = [] {};
    const auto shadow = [&] { return Shadow; };
    const auto coloring = [&] { return Coloring; };
    const auto vignette = [&] { return Vignette; };
    const auto transparency = [&] { return Transparency; };
    // Offsets are scaled by ten: -15 shows as "-1.5". Typing 600 would give 6000 and is limited to
    // 5000, while 0.25 gives 2.5 and rounds to the even 2, not up to 3. The vignette's dimension
    // is kept within 1 to 500, so 0 stores 1 and 900 stores 500.
    const TPageCase cases[] = {
        {"TQFRM_PictureEffects", [&] { return Effects.get(); }, nothing,
         [](QWidget* P) { EXPECT_FALSE(Button(P, "CBUseEffects")->isChecked()); },
         [](QWidget* P) { Button(P, "CBUseEffects")->click(); }, [&] { EXPECT_TRUE(Effects->UseEffects()); }, 216},
        // the shadow: its switch and colour 217, its offsets 202, its transparency 201
        {"TQFRM_PictureEffectShadow", shadow, nothing,
         [](QWidget* P) { EXPECT_FALSE(Button(P, "CBDrawShadow")->isChecked()); },
         [](QWidget* P) { Button(P, "CBDrawShadow")->click(); }, [&] { EXPECT_TRUE(Shadow->DrawShadow()); }, 217},
        {"TQFRM_PictureEffectShadow", shadow, [&] { Shadow->SetXOffset(-15); },
         [](QWidget* P) { EXPECT_EQ(Shown(P, "EDX"), QStringLiteral("-1.5")); },
         [](QWidget* P) { Type(P, "EDX", "600"); }, [&] { EXPECT_EQ(Shadow->XOffset(), 5000) << "limited"; }, 202},
        {"TQFRM_PictureEffectShadow", shadow, [&] { Shadow->SetYOffset(20); },
         [](QWidget* P) { EXPECT_EQ(Shown(P, "EDY"), QStringLiteral("2.0")); },
         [](QWidget* P) { Type(P, "EDY", "0.25"); },
         [&] { EXPECT_EQ(Shadow->YOffset(), 2) << "halves to the even neighbour"; }, 202},
        {"TQFRM_PictureEffectShadow", shadow, [&] { Shadow->SetAlpha(100); },
         [](QWidget* P) {
             // The bar runs against the stored alpha: 255 - 100 = 155. The way back is the same,
             // so moving it to 200 stores 255 - 200 = 55.
             EXPECT_EQ(Track(P, "TBAlpha")->value(), 155);
             // The label repeats the bar's 155, not the stored 100.
             EXPECT_EQ(Caption(P, "LBT"), GetText(4916) + QStringLiteral(" (155):"));
         },
         [](QWidget* P) { Track(P, "TBAlpha")->setValue(200); },
         [&] { EXPECT_EQ(Shadow->Alpha(), 55); }, 201},
        {"TQFRM_PictureEffectShadow", shadow, nothing, [](QWidget*) {},
         [](QWidget* P) {
             auto* box = Control<TQuarvoGDIComboBox>(P, "ColorBox");
             // Setting the colour and emitting Change together stand for a choice by hand; the
             // colour has to be in the box first.
             box->SetGDIColor(TColor(0x0000FF));
             emit box->Change();
         },
         [&] { EXPECT_EQ(Shadow->Color(), TColor(0x0000FF)); }, 217},
        // the colouring
        {"TQFRM_PictureEffectColoring", coloring, nothing,
         [](QWidget* P) { EXPECT_FALSE(Button(P, "CBColoring")->isChecked()); },
         [](QWidget* P) { Button(P, "CBColoring")->click(); }, [&] { EXPECT_TRUE(Coloring->Coloring()); }, 218},
        {"TQFRM_PictureEffectColoring", coloring, [&] { Coloring->SetHue(120); },
         [](QWidget* P) { EXPECT_EQ(Caption(P, "LBHue"), GetText(8865) + QStringLiteral(" (120):")); },
         [](QWidget* P) { Track(P, "TBHue")->setValue(30); }, [&] { EXPECT_EQ(Coloring->Hue(), 30); }, 218},
        {"TQFRM_PictureEffectColoring", coloring, nothing,
         [](QWidget* P) { EXPECT_EQ(Track(P, "TBSat")->value(), 239); },
         [](QWidget* P) { Track(P, "TBSat")->setValue(64); }, [&] { EXPECT_EQ(Coloring->Saturation(), 64); }, 218},
        {"TQFRM_PictureEffectColoring", coloring, nothing,
         [](QWidget* P) { EXPECT_EQ(Track(P, "TBBri")->minimum(), -255); },
         [](QWidget* P) { Track(P, "TBBri")->setValue(-100); },
         [&] { EXPECT_EQ(Coloring->Brightness(), -100); }, 218},
        // the vignette
        {"TQFRM_PictureEffectVignette", vignette, nothing,
         [](QWidget* P) { EXPECT_EQ(Shown(P, "EDD"), QStringLiteral("10")); },
         [](QWidget* P) { Type(P, "EDD", "0"); }, [&] { EXPECT_EQ(Vignette->Dimension(), 1); }, 219},
        {"TQFRM_PictureEffectVignette", vignette, nothing, [](QWidget*) {},
         [](QWidget* P) { Type(P, "EDD", "900"); }, [&] { EXPECT_EQ(Vignette->Dimension(), 500); }, 219},
        {"TQFRM_PictureEffectVignette", vignette, nothing,
         [](QWidget* P) { EXPECT_FALSE(Button(P, "CBDrawVignette")->isChecked()); },
         [](QWidget* P) { Button(P, "CBDrawVignette")->click(); }, [&] { EXPECT_TRUE(Vignette->DrawVignette()); },
         219},
        // the transparency
        {"TQFRM_PictureEffectTransparency", transparency, [&] { Transparency->SetTransparency(55); },
         [](QWidget* P) {
             // Inverted like the shadow's bar: 255 - 55 = 200. Moving it to 0 reaches the other
             // end and stores 255.
             EXPECT_EQ(Track(P, "TBTransp")->value(), 200);
             EXPECT_EQ(Caption(P, "LBT"), GetText(4916) + QStringLiteral(" (200):"));
         },
         [](QWidget* P) { Track(P, "TBTransp")->setValue(0); },
         [&] { EXPECT_EQ(Transparency->Transparency(), 255); }, 220},
        {"TQFRM_PictureEffectTransparency", transparency, nothing,
         [](QWidget* P) { EXPECT_FALSE(Button(P, "CBUseTransparency")->isChecked()); },
         [](QWidget* P) { Button(P, "CBUseTransparency")->click(); },
         [&] { EXPECT_TRUE(Transparency->UseTransparency()); }, 220},
        // the URL option
        {"TQFRM_PictureCreateFromURL", [&] { return Url.get(); }, nothing,
         [](QWidget* P) { EXPECT_EQ(Button(P, "CBCreate")->text(), QStringLiteral("TODO")); },
         [](QWidget* P) { Button(P, "CBCreate")->click(); }, [&] { EXPECT_TRUE(Url->CreateFromURL()); }, 203},
    };
    // Runs the rows in order and deletes each page after its checks. A page that does not open
    // ends the whole table, while a wrong value or code only fails its row.
    ExpectPageCases(Host, cases);
}

TEST_F(PictureEffectPagesTest, TheValueLabelsFollowTheTrackBarsAsReadBack) {
    auto* shadow = Host.Open<TQFRM_PictureEffectShadow>(Shadow);
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->TBAlpha->tickInterval(), 32);
    shadow->TBAlpha->setValue(200);
    EXPECT_EQ(shadow->LBT->text(), GetText(4916) + QStringLiteral(" (200):"));
    delete shadow;
    // every change renews all three labels of the colouring
    auto* coloring = Host.Open<TQFRM_PictureEffectColoring>(Coloring);
    ASSERT_TRUE(coloring);
    // Set on the object and not through its bar. The brightness bar moves next, so the saturation
    // label can read 7 only if that change renews it from the object as well.
    Coloring->SetSaturation(7);
    coloring->TBBri->setValue(-100);
    EXPECT_EQ(coloring->LBSat->text(), GetText(8866) + QStringLiteral(" (7):"));
    EXPECT_EQ(coloring->LBBri->text(), GetText(8867) + QStringLiteral(" (-100):"));
    delete coloring;
}

TEST_F(PictureEffectPagesTest, TheEffectsSwitchShowsAndHidesTheFourEffectNodes) {
    TQuarvoTreeView tree;
    // The effects object needs its node before the switch is clicked, because the test counts the
    // child nodes below it. The count starts at 0, as the effects are off at creation.
    Effects->TreeViewUI_AddRootClassTree(tree.TreeViewHandler());
    EXPECT_EQ(Effects->TreeViewUI_ChildCount(), 0);
    auto* page = Host.Open<TQFRM_PictureEffects>(Effects.get());
    ASSERT_TRUE(page);
    page->CBUseEffects->click();
    // One node each for shadow, colouring, vignette and transparency.
    EXPECT_EQ(Effects->TreeViewUI_ChildCount(), 4);
    EXPECT_TRUE(Shadow->TreeViewUI_HasConnection());
    page->CBUseEffects->click();
    EXPECT_EQ(Effects->TreeViewUI_ChildCount(), 0);
    // Only the node is gone. The shadow object itself lives on in Effects, which is why it can
    // still be asked.
    EXPECT_FALSE(Shadow->TreeViewUI_HasConnection());
    // Posted is called once, after both clicks, so it returns both messages. The outer parentheses
    // keep the macro from splitting the list at its comma.
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(216), TPageHost::Change(216)}));
    delete page;
}

} // namespace
} // namespace quarvo::test
