// A layout with three symbol elements of a small test library "TSTSYM" (a filled dot, an open ring, a bar) and the
// registries that draw them. Shared by the symbol element's tests and the picture of ./dev shots.
#pragma once

#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/HalfScalePage.h"
#include "elements/TQClass_DrawSymbol.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQClass_SymbolLib.h"
#include "primitives/TSGN_SgnReg.h"
#include "primitives/TSGN_SymReg.h"

namespace quarvo::test {

inline const QString TestSymbolTable = QStringLiteral("TSTSYM");
inline constexpr int DotSymbol = 9;    // a filled circle of radius 40 about (50, 50)
inline constexpr int RingSymbol = 5;   // an open ellipse over the box
inline constexpr int BarSymbol = 3;    // a line across the middle
inline constexpr TColor DotColor = 0x0000FF;    // red
inline constexpr TColor RingColor = 0xFF0000;   // blue

// The program's symbol and sign registries for the test library while it lives; the ones before come back.
class TTestSymbolRegistries {
public:
    TTestSymbolRegistries() : FSymbols(QuarvoSymbolRegistry), FSigns(QuarvoSignRegistry) {
        auto lib = CreateRoot<TQClass_SymbolLib>();
        TQClass_BasicDrawCommand* bar =
            lib->AddSymbol(BarSymbol, QStringLiteral("Bar"))->EmptyDrawCommands()->AddCommand(TSymDrawType::SymLine);
        bar->Points()->AddPoint(0, 50);
        bar->Points()->AddPoint(100, 50);
        TQClass_BasicDrawCommand* ring = lib->AddSymbol(RingSymbol, QStringLiteral("Ring"))
                                             ->EmptyDrawCommands()
                                             ->AddCommand(TSymDrawType::SymEllipse);
        ring->Points()->AddPoint(0, 0);
        ring->Points()->AddPoint(100, 100);
        TQClass_BasicDrawCommand* dot =
            lib->AddSymbol(DotSymbol, QStringLiteral("Dot"))->FillDrawCommands()->AddCommand(TSymDrawType::SymCircle);
        dot->Points()->AddPoint(50, 50);
        dot->Points()->AddPoint(40, 0);
        FSymbolRegistry.RefreshSymbolLib(TestSymbolTable, std::move(lib));
        QuarvoSymbolRegistry = &FSymbolRegistry;
        QuarvoSignRegistry = &FSignRegistry;
    }
    ~TTestSymbolRegistries() {
        QuarvoSymbolRegistry = FSymbols;
        QuarvoSignRegistry = FSigns;
    }
    TTestSymbolRegistries(const TTestSymbolRegistries&) = delete;
    TTestSymbolRegistries& operator=(const TTestSymbolRegistries&) = delete;

private:
    IQuarvoSymbolRegistry* FSymbols;
    IQuarvoSignRegistry* FSigns;
    TSGN_SymReg FSymbolRegistry;
    TSGN_SgnReg FSignRegistry;
};

// The symbol ANumber of the test library filled with AFill (and outlined in black).
inline void SetTestSymbol(TQClass_GraphicSymbol& ASymbol, int ANumber, TColor AFill) {
    ASymbol.SymbolDefs()->SetSymbTab(TestSymbolTable);
    ASymbol.SymbolDefs()->SetIndex(quint16(ANumber));
    ASymbol.SignOutLine()->SetSolidSingleColor(AFill);
    ASymbol.SignOutLine()->OutLine()->SetColor(0x000000);
}

struct TSymbolLayout {
    std::unique_ptr<TQClass_Graphic> Layout;
    TQClass_DrawSymbol* Dot = nullptr;
    TQClass_DrawSymbol* Ring = nullptr;
    TQClass_DrawSymbol* Bar = nullptr;
};

// The symbol of the test library centred at (AX, AY) of AXWide x AYWide on layer 1.
inline TQClass_DrawSymbol* AddTestSymbolElement(TQClass_GraphicObjects* AList, int ANumber, TColor AFill, int AX,
                                                int AY, int AXWide, int AYWide) {
    auto* symbol = AddTestChild<TQClass_DrawSymbol>(AList);
    symbol->SetElementPosition(AX, AY, AXWide, AYWide);
    symbol->GetBasic()->SetLayer(1);
    SetTestSymbol(*symbol->GetSymbol(), ANumber, AFill);
    symbol->CalcDraw();
    return symbol;
}

inline TSymbolLayout BuildSymbolLayout() {
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    TSymbolLayout L;
    L.Layout = CreateRoot<TQClass_Graphic>();
    L.Layout->SetIsLayout(true);
    L.Layout->GraphicLayers()->Layers()->CreateVisTab();
    TQClass_GraphicObjects* list = L.Layout->GraphicObjects();
    L.Dot = AddTestSymbolElement(list, DotSymbol, DotColor, 500, 500, 400, 400);
    L.Ring = AddTestSymbolElement(list, RingSymbol, RingColor, 1400, 500, 600, 300);
    L.Bar = AddTestSymbolElement(list, BarSymbol, RingColor, 1000, 1200, 1201, 200);
    return L;
}

// The page at half a pixel a unit: white paper and the layout's elements.
inline QImage DrawSymbolLayout(const TSymbolLayout& L) {
    return DrawHalfScalePage(2100, 1500, {L.Layout->GraphicObjects()});
}

} // namespace quarvo::test
