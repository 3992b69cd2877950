// What every drawing routine of the diagram element shares: lines and texts given in chart coordinates (or in page
// units already converted), drawn on the device or recorded into the export block, on the element's layer. A point
// whose coordinate is not finite is skipped: one bad value must not end the paint.
#pragma once

#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartTemplate.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "document/TQ_GraphicBasic.h"
#include "elements/TQClass_DrawText.h"
#include "graphics/TWO_System.h"
#include "primitives/TQClass_Line.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>

namespace quarvo {

class TChartPainter {
public:
    TChartPainter(TQClass_DrawQDChart& AChart, TQuarvoDC* ADrawDC, TQ_Quarvo* ABlock, TWO_System* AWorld,
                  TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt)
        : FChart(AChart), FDC(ADrawDC), FBlock(ABlock), FWorld(AWorld), FChartWorld(AChartWorld), FDrawOpt(ADrawOpt),
          FLayer(AChart.GetBasic()->Layer()) {
        const TQClass_QDChartParams* Params = AChart.QDChartParams();
        if (Params && FWorld && FChartWorld) Template = Params->ChartTemplate();
    }

    const TQClass_QDChartTemplate* Template = nullptr; // none: nothing to draw

    static bool Finite(std::initializer_list<double> AValues) {
        for (double V : AValues)
            if (!std::isfinite(V)) return false;
        return true;
    }
    // A lies beyond B by more than the comparison tolerance.
    static bool Beyond(double A, double B) {
        return A > B && std::abs(A - B) > 1e-12 * std::max({1.0, std::abs(A), std::abs(B)});
    }
    int WX(double X) const { return FChartWorld->ConWX(X); }
    int WY(double Y) const { return FChartWorld->ConWY(Y); }
    quint8 Layer() const { return FLayer; }
    TQuarvoDC* DC() const { return FDC; }
    TQ_Quarvo* Block() const { return FBlock; }
    TWO_System* World() const { return FWorld; }
    TWO_System* ChartWorld() const { return FChartWorld; }
    const TQL_DrawOptions& DrawOpt() const { return FDrawOpt; }

    // A line between two points in page units.
    void WorldLine(const TQClass_Line* ALine, int X1, int Y1, int X2, int Y2) const {
        if (!ALine) return;
        if (FDC)
            ALine->DrawWorld(*FDC, FBlock, *FWorld, FLayer, X1, Y1, X2, Y2);
        else if (FBlock)
            ALine->DrawExpWorld(FBlock, FLayer, X1, Y1, X2, Y2);
    }
    // A line between two chart points.
    void Line(const TQClass_Line* ALine, double X1, double Y1, double X2, double Y2) const {
        if (!ALine || !Finite({X1, Y1, X2, Y2})) return;
        WorldLine(ALine, WX(X1), WY(Y1), WX(X2), WY(Y2));
    }
    // A temporary text of the element's layer in AFont (none: the default font) turned by AAngle.
    std::unique_ptr<TQClass_DrawText> NewText(const TQClass_Font* AFont, quint16 AAngle = 0) const {
        auto Label = CreateRuntime<TQClass_DrawText>();
        Label->PrepareSimpleText(&FChart, FLayer, AFont);
        if (AAngle != 0)
            if (TQClass_Font* Font = Label->GetFont()) Font->SetFontAngle(AAngle);
        return Label;
    }
    // AText with its reference point at (AX, AY) in page units.
    TRect WorldText(TQClass_DrawText& ALabel, int AX, int AY, const QString& AText, quint16 AAlign,
                    bool AMeasureOnly = false) const {
        return ALabel.AlignedTextOut(FDC, FBlock, FWorld, FDrawOpt, AAlign, false, AX, AY, AText, AMeasureOnly);
    }
    void Text(const TQClass_TextDrawOption* AOption, double X, double Y, const QString& AText, quint16 AAlign) const {
        if (!AOption || !Finite({X, Y})) return;
        std::unique_ptr<TQClass_DrawText> Label = NewText(AOption->Font());
        WorldText(*Label, WX(X), WY(Y), AText, AAlign);
    }

private:
    TQClass_DrawQDChart& FChart;
    TQuarvoDC* FDC;
    TQ_Quarvo* FBlock;
    TWO_System* FWorld;
    TWO_System* FChartWorld;
    const TQL_DrawOptions& FDrawOpt;
    quint8 FLayer;
};

} // namespace quarvo
