#include "runtime/QuarvoLayerSigns.h"

#include <gtest/gtest.h>

using namespace quarvo;
using enum TLayerSignType;

namespace {

constexpr TColor White = 0x00FFFFFF;
constexpr TColor Red = 0x000000FF;
constexpr TColor Blue = 0x00FF0000;

TCodeSignRef Sign(int Index, quint8 Quantity, TColor Back = White, TColor Fore = 0) {
    return TCodeSignRef{Index, Quantity, Back, Fore, 0, 0};
}

TLayerSign Layer(std::initializer_list<TCodeSignRef> Main, std::initializer_list<TCodeSignRef> Sub = {}) {
    TLayerSign l;
    for (const TCodeSignRef& s : Main) l.MainSigns[l.MainSignsC++] = s;
    for (const TCodeSignRef& s : Sub) l.SubSigns[l.SubSignsC++] = s;
    return l;
}

} // namespace

TEST(QuarvoLayerSignsTest, DrawSignResetAndEquality) {
    TDrawSign a;
    a.MainSign[2].Index = 9;
    a.AddSign[3] = 4;
    a.Transparent = true;
    a.Reset();
    EXPECT_EQ(a.MainSignC, 0);
    for (const TSignQ& s : a.MainSign) {
        EXPECT_EQ(s.Index, 0);
        EXPECT_EQ(s.Quantity, 1);
    }
    EXPECT_EQ(a.SubSign.Quantity, 1);
    EXPECT_EQ(a.BackColor, 0x00FFFFFFu);
    EXPECT_EQ(a.SignColor, 0u);
    EXPECT_FALSE(a.Transparent);
    EXPECT_EQ(a.AddSign[3], 0);

    TDrawSign b = a;
    b.Transparent = true;
    b.MainSign[1].Index = 5; // behind the count
    EXPECT_TRUE(a.EqualWith(b));
    b.MainSignC = 1;
    EXPECT_FALSE(a.EqualWith(b));
    a.MainSignC = 1;
    EXPECT_TRUE(a.EqualWith(b));
    b.SubSign.Quantity = 2;
    EXPECT_FALSE(a.EqualWith(b));
    b = a;
    b.AddSignC = 1;
    EXPECT_FALSE(a.EqualWith(b));
    b = a;
    b.SignColor = Red;
    EXPECT_FALSE(a.EqualWith(b));
}

TEST(QuarvoLayerSignsTest, CreateMainSign) {
    // Without main signs: the reset draw sign, white and black.
    TLayerSign empty;
    empty.AddSigns = {7, 8, 0, 0};
    empty.AddSignsC = 2;
    TDrawSign d = empty.CreateMainSign(0);
    EXPECT_EQ(d.MainSignC, 0);
    EXPECT_EQ(d.BackColor, White);
    EXPECT_EQ(d.SignColor, 0u);
    EXPECT_EQ(d.AddSignC, 2); // additional signs whatever the offset
    EXPECT_EQ(d.AddSign[1], 8);

    // Signs that show nothing are skipped; the colours come from the sign at the offset.
    TLayerSign l = Layer({Sign(3, 1, Red, Blue), Sign(0, 1), Sign(0, 2, Blue)});
    d = l.CreateMainSign(0);
    EXPECT_EQ(d.MainSignC, 2);
    EXPECT_EQ(d.MainSign[0].Index, 3);
    EXPECT_EQ(d.MainSign[1].Index, 0);
    EXPECT_EQ(d.MainSign[1].Quantity, 2);
    EXPECT_EQ(d.BackColor, Red);
    EXPECT_EQ(d.SignColor, Blue);

    // An empty sign at the offset with later signs keeps white and black.
    d = l.CreateMainSign(1);
    EXPECT_EQ(d.MainSignC, 1);
    EXPECT_EQ(d.BackColor, White);
    EXPECT_EQ(d.SignColor, 0u);

    // An empty sign at the offset and nothing after it gives its own colours.
    TLayerSign blank = Layer({Sign(0, 1, White, Red)});
    d = blank.CreateMainSign(0);
    EXPECT_EQ(d.MainSignC, 0);
    EXPECT_EQ(d.SignColor, Red);
    EXPECT_EQ(l.CreateMainSign(5).MainSignC, 0);
}

TEST(QuarvoLayerSignsTest, AddSubSignByShare) {
    const struct {
        quint8 Share;
        int Index;
        quint8 Quantity;
    } cases[] = {{9, 0, 1}, {10, 12, 2}, {15, 12, 2}, {16, 12, 1}, {100, 12, 1}};
    for (const auto& c : cases) {
        TDrawSign d;
        d.Reset();
        Layer({}, {Sign(12, c.Share)}).AddSubSign(d);
        EXPECT_EQ(d.SubSign.Index, c.Index) << int(c.Share);
        EXPECT_EQ(d.SubSign.Quantity, c.Quantity) << int(c.Share);
    }
    TDrawSign d;
    d.Reset();
    Layer({}, {Sign(0, 50)}).AddSubSign(d);
    EXPECT_EQ(d.SubSign.Index, 0);
}

TEST(QuarvoLayerSignsTest, CalcSubSignsRefs) {
    const TLayerSign l = Layer({}, {Sign(1, 30), Sign(2, 40), Sign(3, 20)});
    TSubSignsRefs refs;
    EXPECT_EQ(l.CalcSubSignsRefs(50, refs), 50);
    ASSERT_EQ(refs.SubSignsC, 2);
    EXPECT_EQ(refs.SubSigns[0].Index, 1);
    EXPECT_EQ(refs.SubSigns[1].Index, 3);
    EXPECT_EQ(l.CalcSubSignsRefs(20, refs), 20);
    ASSERT_EQ(refs.SubSignsC, 1);
    EXPECT_EQ(refs.SubSigns[0].Index, 3);

    // Shares of 0 and 100 and signs without a number are never collected.
    const TLayerSign odd = Layer({}, {Sign(1, 0), Sign(2, 100), Sign(0, 10), Sign(4, 99)});
    EXPECT_EQ(odd.CalcSubSignsRefs(100, refs), 99);
    ASSERT_EQ(refs.SubSignsC, 1);
    EXPECT_EQ(refs.SubSigns[0].Index, 4);

    // Equality of the collected lists ignores the percents.
    TSubSignsRefs other = refs;
    other.SubSigns[0].Percent = 40;
    EXPECT_TRUE(refs.EqualWith(other));
    other.SubSigns[0].BackColor = Red;
    EXPECT_FALSE(refs.EqualWith(other));
}

TEST(QuarvoLayerSignsTest, CreateFromDrawSignAndColours) {
    TDrawSign d;
    d.Reset();
    d.MainSignC = 3;
    d.MainSign[0] = {5, 1};
    d.MainSign[1] = {-1, 1}; // a negative sign number is not taken
    d.MainSign[2] = {0, 3};
    d.SubSign = {8, 2};
    d.BackColor = Red;
    d.SignColor = Blue;
    d.AddSignC = 1;
    TLayerSign l = Layer({Sign(1, 1), Sign(2, 1), Sign(3, 1)}, {Sign(4, 50), Sign(5, 20)});
    l.AddSignsC = 0;
    l.CreateFromDrawSign(d);
    ASSERT_EQ(l.MainSignsC, 2);
    EXPECT_EQ(l.MainSigns[0].Index, 5);
    EXPECT_EQ(l.MainSigns[1].Index, 0);
    EXPECT_EQ(l.MainSigns[1].Quantity, 3);
    EXPECT_EQ(l.MainSigns[1].BackColor, Red);
    EXPECT_EQ(l.MainSigns[1].SignColor, Blue);
    ASSERT_EQ(l.SubSignsC, 1);
    EXPECT_EQ(l.SubSigns[0].Index, 8);
    EXPECT_EQ(l.SubSigns[0].Quantity, 2);
    EXPECT_EQ(l.AddSignsC, 0); // additional signs are not taken over

    EXPECT_EQ(l.GetMainBackColor(), Red);
    l.MainSigns[0].Quantity = 0;
    EXPECT_EQ(l.GetMainBackColor(), White);

    TLayerSign m = Layer({Sign(0, 1), Sign(4, 1), Sign(0, 1, Blue)});
    m.MergeSignAndBackColor(Red);
    EXPECT_EQ(m.MainSigns[0].BackColor, White); // shows nothing: unchanged
    EXPECT_EQ(m.MainSigns[1].BackColor, Red);
    EXPECT_EQ(m.MainSigns[2].BackColor, Red);

    TLayerSign none;
    none.MergeSignAndBackColor(Blue);
    ASSERT_EQ(none.MainSignsC, 1);
    EXPECT_EQ(none.MainSigns[0].Index, 0);
    EXPECT_EQ(none.MainSigns[0].Quantity, 1);
    EXPECT_EQ(none.MainSigns[0].BackColor, Blue);
    EXPECT_EQ(none.MainSigns[0].Percent, 100);
    EXPECT_EQ(none.GetMainBackColor(), Blue);
}

TEST(QuarvoLayerSignsTest, LayerEqualityByMode) {
    const TLayerSign a = Layer({Sign(3, 1)}, {Sign(7, 30), Sign(8, 30)});
    const TLayerSign b = Layer({Sign(3, 1)}, {Sign(7, 12), Sign(9, 30)});
    const TLayerSign other = Layer({Sign(4, 1)});

    for (TLayerSignType mode : {dlogst_auto, dlogst_firstmainprozent, dlogst_mainprozent})
        EXPECT_TRUE(a.EqualWith(other, 50, mode));
    EXPECT_TRUE(a.EqualWith(b, 50, dlogst_maincols));
    EXPECT_FALSE(a.EqualWith(other, 50, dlogst_maincols));
    // merge: share 30 gives Quantity 1, share 12 gives 2.
    EXPECT_FALSE(a.EqualWith(b, 50, dlogst_merge));
    // nen: the sub signs collected up to the break must agree.
    EXPECT_FALSE(a.EqualWith(b, 50, dlogst_nen));
    EXPECT_TRUE(a.EqualWith(Layer({Sign(3, 1)}, {Sign(7, 30), Sign(9, 30)}), 40, dlogst_nen));

    // The additional signs take part through CreateMainSign.
    TLayerSign c = a, d = a;
    c.AddSigns[0] = 1;
    c.AddSignsC = 1;
    d.AddSigns[0] = 2;
    d.AddSignsC = 1;
    EXPECT_FALSE(c.EqualWith(d, 50, dlogst_merge));
    d.AddSigns[0] = 1;
    EXPECT_TRUE(c.EqualWith(d, 50, dlogst_merge));
}

TEST(QuarvoLayerSignsTest, ConsistencyPairsAndGroundwaterSizes) {
    TConsistencyRefs a, b;
    ClearSymbolPair(a);
    ClearSymbolPair(b);
    EXPECT_EQ(a[1].FillSign.BackColor, White);
    a[0].LegendText = "Clay";
    EXPECT_TRUE(ConsistencyRefsEqual(a, b)); // legend texts are not compared
    a[1].SymbolNr = 2;
    EXPECT_FALSE(ConsistencyRefsEqual(a, b));
    ClearSymbolPair(a);
    EXPECT_TRUE(a[0].LegendText.isEmpty());
    a[0].FillSign.SubSign.Index = 3;
    EXPECT_FALSE(ConsistencyRefsEqual(a, b));

    for (quint8 style : {0, 1, 3, 255}) {
        EXPECT_EQ(GroundwaterSignWidth(style), 15);
        EXPECT_EQ(GroundwaterSignHeight(style), 30);
    }
    EXPECT_EQ(GroundwaterSignWidth(2), 30);
    EXPECT_EQ(GroundwaterSignHeight(2), 20);
}
