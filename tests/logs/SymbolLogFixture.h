// A symbol log beside the log of B1 for the symbol-log tests and pictures: the column takes its pictures from the
// test (each a depth range and the DrawTypes of its two entries) in place of the graphics adapter.
#pragma once

#include "logs/DrawLogFixture.h"
#include "logs/TQClass_DrawSymbolLog.h"
#include "primitives/TQClass_Line.h"

#include <vector>

namespace quarvo::test {

struct TSymbolPicture {
    double Top;
    double Bottom;
    int First;
    int Second = 0;
};

// A symbol log whose pictures come from the test in place of the graphics adapter.
class TFixedSymbolLog : public TQClass_DrawSymbolLog {
    QUARVO_CLASS(TFixedSymbolLog, TQClass_DrawSymbolLog)
public:
    std::vector<TSymbolPicture> Pictures;

protected:
    bool CalculatePictures(TQClass_QuarvoObject&, const QString&, TQOG_SymbolLogPictures& APictures) override {
        for (const TSymbolPicture& p : Pictures) {
            auto picture = std::make_unique<TQOG_SymbolLogPicture>();
            picture->PictureTop = p.Top;
            picture->PictureBottom = p.Bottom;
            picture->ConsistencyRefs[0].DrawType = p.First;
            picture->ConsistencyRefs[1].DrawType = p.Second;
            APictures.Insert(std::move(picture));
        }
        return APictures.Count() > 0;
    }
};

inline QUARVO_CLASS_IMPL(TFixedSymbolLog)

    // The layout of B1 with a symbol log right of the log, its top at the log's, its pen blue.
    class TSymbolLogLayout {
public:
    static constexpr TColor SymbolColor = 0xC00000; // blue
    static constexpr int ColumnX = 1620;

    explicit TSymbolLogLayout(const TB1Fixture& AFixture, int AXWide = 41, bool AWithObject = true)
        : Base(AFixture, AWithObject) {
        auto column = CreateRuntime<TFixedSymbolLog>(Base.Frame->GroupObjects());
        Column = column.get();
        Base.Frame->GroupObjects()->Insert(std::move(column));
        Column->SetElementPosition(ColumnX, TB1Fixture::LogYPos, AXWide, TB1Fixture::LogYWide);
        Column->GetBasic()->SetLayer(1);
        Column->SymbolLogParams()->LineType()->SetColor(SymbolColor);
    }
    QImage Draw(int APage, bool AErrorFrames = false) {
        TQL_DrawOptions options = TB1Layout<TFixedPictureLog>::DefaultOptions();
        options.NoDataScreen = AErrorFrames;
        return Base.DrawElement(*Column, APage, options);
    }
    TB1Layout<TFixedPictureLog> Base;
    TFixedSymbolLog* Column = nullptr;
};

} // namespace quarvo::test
