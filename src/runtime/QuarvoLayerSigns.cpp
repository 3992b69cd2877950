#include "runtime/QuarvoLayerSigns.h"

#include <algorithm>

namespace quarvo {

namespace {

// The used entries of an array: the count, within 0 and the array's size.
template <class T, size_t N> int Used(const std::array<T, N>&, int Count) {
    return std::clamp(Count, 0, int(N));
}

// A sign that shows something: a sign number or a back colour other than white.
bool ShowsSomething(const TCodeSignRef& Sign) {
    return Sign.Index != 0 || Sign.BackColor != LayerSignWhite;
}

} // namespace

// ---- TDrawSign -------------------------------------------------------------------------------------------------

void TDrawSign::Reset() {
    MainSignC = 0;
    for (TSignQ& s : MainSign) s = TSignQ{0, 1};
    SubSign = TSignQ{0, 1};
    BackColor = LayerSignWhite;
    SignColor = 0;
    Transparent = false;
    AddSign.fill(0);
    AddSignC = 0;
}

bool TDrawSign::EqualWith(const TDrawSign& Other) const {
    if (MainSignC != Other.MainSignC) return false;
    for (int i = 0; i < Used(MainSign, MainSignC); ++i)
        if (MainSign[i].Index != Other.MainSign[i].Index || MainSign[i].Quantity != Other.MainSign[i].Quantity)
            return false;
    if (SubSign.Index != Other.SubSign.Index || SubSign.Quantity != Other.SubSign.Quantity) return false;
    if (BackColor != Other.BackColor || SignColor != Other.SignColor) return false;
    if (AddSignC != Other.AddSignC) return false;
    for (int i = 0; i < Used(AddSign, AddSignC); ++i)
        if (AddSign[i] != Other.AddSign[i]) return false;
    return true;
}

// ---- TSubSignsRefs ---------------------------------------------------------------------------------------------

bool TSubSignsRefs::EqualWith(const TSubSignsRefs& Other) const {
    if (SubSignsC != Other.SubSignsC) return false;
    for (int i = 0; i < Used(SubSigns, SubSignsC); ++i) {
        const TCodeSignRef& a = SubSigns[i];
        const TCodeSignRef& b = Other.SubSigns[i];
        if (a.Index != b.Index || a.Quantity != b.Quantity || a.BackColor != b.BackColor || a.SignColor != b.SignColor)
            return false;
    }
    return true;
}

// ---- TLayerSign ------------------------------------------------------------------------------------------------

void TLayerSign::Reset() {
    MainSignsC = 0;
    SubSignsC = 0;
    AddSignsC = 0;
    MainLegendSignsC = 0;
    SubLegendSignsC = 0;
}

TDrawSign TLayerSign::CreateMainSign(int Offset) const {
    TDrawSign result;
    result.Reset();
    const int used = Used(MainSigns, MainSignsC);
    if (Offset >= 0 && Offset < used) {
        for (int i = Offset; i < used; ++i) {
            const TCodeSignRef& sign = MainSigns[i];
            if (!ShowsSomething(sign)) continue;
            result.MainSign[result.MainSignC++] = TSignQ{sign.Index, sign.Quantity};
            if (i == Offset) {
                result.BackColor = sign.BackColor;
                result.SignColor = sign.SignColor;
            }
        }
        if (result.MainSignC == 0) {
            result.BackColor = MainSigns[Offset].BackColor;
            result.SignColor = MainSigns[Offset].SignColor;
        }
    }
    result.AddSign = AddSigns;
    result.AddSignC = AddSignsC;
    return result;
}

void TLayerSign::AddSubSign(TDrawSign& DrawSign) const {
    if (SubSignsC < 1) return;
    const TCodeSignRef& first = SubSigns[0];
    if (first.Index == 0 || first.Quantity <= 9) return;
    DrawSign.SubSign.Index = first.Index;
    DrawSign.SubSign.Quantity = first.Quantity < 16 ? 2 : 1;
}

int TLayerSign::CalcSubSignsRefs(int BreakPercent, TSubSignsRefs& SubSignsRefs) const {
    SubSignsRefs.SubSignsC = 0;
    int sum = 0;
    for (int i = 0; i < Used(SubSigns, SubSignsC); ++i) {
        const TCodeSignRef& sign = SubSigns[i];
        if (sign.Index == 0 || sign.Quantity < 1 || sign.Quantity > 99) continue;
        if (sum + sign.Quantity > BreakPercent) continue;
        SubSignsRefs.SubSigns[SubSignsRefs.SubSignsC++] = sign;
        sum += sign.Quantity;
    }
    return sum;
}

void TLayerSign::CreateFromDrawSign(const TDrawSign& DrawSign) {
    Reset();
    for (int i = 0; i < Used(DrawSign.MainSign, DrawSign.MainSignC) && MainSignsC < int(MainSigns.size()); ++i) {
        const TSignQ& sign = DrawSign.MainSign[i];
        if (sign.Index < 0) continue;
        TCodeSignRef& target = MainSigns[MainSignsC++];
        target.Index = sign.Index;
        target.Quantity = sign.Quantity;
        target.BackColor = DrawSign.BackColor;
        target.SignColor = DrawSign.SignColor;
    }
    if (DrawSign.SubSign.Index != 0) {
        TCodeSignRef& target = SubSigns[SubSignsC++];
        target.Index = DrawSign.SubSign.Index;
        target.Quantity = DrawSign.SubSign.Quantity;
        target.BackColor = DrawSign.BackColor;
        target.SignColor = DrawSign.SignColor;
    }
}

TColor TLayerSign::GetMainBackColor() const {
    if (MainSignsC > 0 && MainSigns[0].Quantity != 0) return MainSigns[0].BackColor;
    return LayerSignWhite;
}

void TLayerSign::MergeSignAndBackColor(TColor Color) {
    if (MainSignsC > 0) {
        for (int i = 0; i < Used(MainSigns, MainSignsC); ++i)
            if (ShowsSomething(MainSigns[i])) MainSigns[i].BackColor = Color;
        return;
    }
    TCodeSignRef& sign = MainSigns[0];
    sign.Index = 0;
    sign.Quantity = 1;
    sign.BackColor = Color;
    sign.Percent = 100;
    sign.StartPercent = 0;
    MainSignsC = 1;
}

bool TLayerSign::EqualWith(const TLayerSign& Other, int BreakPercent, TLayerSignType Mode) const {
    TDrawSign mine = CreateMainSign(0);
    TDrawSign theirs = Other.CreateMainSign(0);
    switch (Mode) {
    case TLayerSignType::dlogst_merge:
        AddSubSign(mine);
        Other.AddSubSign(theirs);
        return mine.EqualWith(theirs);
    case TLayerSignType::dlogst_nen: {
        if (!mine.EqualWith(theirs)) return false;
        TSubSignsRefs myRefs, theirRefs;
        if (CalcSubSignsRefs(BreakPercent, myRefs) != Other.CalcSubSignsRefs(BreakPercent, theirRefs)) return false;
        return myRefs.EqualWith(theirRefs);
    }
    case TLayerSignType::dlogst_maincols:
        return mine.EqualWith(theirs);
    default: // dlogst_auto, dlogst_firstmainprozent, dlogst_mainprozent and stored values past the last member
        return true;
    }
}

// ---- consistency references and groundwater signs ---------------------------------------------------------------

bool ConsistencyRefsEqual(const TConsistencyRefs& A, const TConsistencyRefs& B) {
    for (size_t i = 0; i < A.size(); ++i)
        if (A[i].DrawType != B[i].DrawType || A[i].SymbolNr != B[i].SymbolNr || !A[i].FillSign.EqualWith(B[i].FillSign))
            return false;
    return true;
}

void ClearSymbolPair(TConsistencyRefs& Refs) {
    for (TConsistencyRef& ref : Refs) {
        ref.DrawType = 0;
        ref.SymbolNr = 0;
        ref.FillSign.Reset();
        ref.LegendText.clear();
    }
}

int GroundwaterSignWidth(quint8 Style) {
    return Style == 2 ? 30 : 15;
}

int GroundwaterSignHeight(quint8 Style) {
    return Style == 2 ? 20 : 30;
}

} // namespace quarvo
