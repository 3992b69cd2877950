// A log with fixed pictures for the depth calculation of a frame's master, used by its tests and benchmark.
#pragma once

#include "document/DocumentTestClasses.h"

#include <utility>
#include <vector>

namespace quarvo::test {

// A log with fixed pictures (top and bottom depths in metres) whose texts take the picture's interval, or a fixed
// height when one is given; it records the heights it was asked to place and where on the device each picture began.
class TPictureLog : public TTestElementKind<TQL_OType::QLOT_DrawLog> {
    QUARVO_CLASS(TPictureLog, TTestElementKind<TQL_OType::QLOT_DrawLog>)
public:
    QString GetUserClassName() const override { return QStringLiteral("Picture log"); }
    bool HasPict() const override { return !Pictures.empty(); }
    int PictCount() const override { return int(Pictures.size()); }
    double PictHG(int Nr) const override { return Nr < PictCount() ? Pictures[Nr].first : 0; }
    double PictLG(int Nr) const override { return Nr < PictCount() ? Pictures[Nr].second : 0; }
    double GetMaxTiefe() const override { return Pictures.empty() ? 0 : Pictures.back().second; }
    void GetSumAndMae(double& SumM, double& Maecht) const override {
        SumM = Sum;
        Maecht = Thickness;
    }
    // keeps what HandleProblemInfo wrote
    void GetProblemInfo(TQL_ProblemInfo&) override {}
    bool CalculatePlace(TQuarvoDC*, TWO_System*, int PictNr, double PictHigh, QString&) override {
        Placed.emplace_back(PictNr, PictHigh);
        PlacedTops.push_back(ScreenRealPictureBegin);
        ScreenActTextBegin = TextHeight > 0 ? ScreenActTextBegin + TextHeight : ScreenActTextEnd;
        return true;
    }
    std::vector<std::pair<double, double>> Pictures;
    std::vector<std::pair<int, double>> Placed;
    std::vector<int> PlacedTops;
    double Sum = 0;
    double Thickness = 0;
    int TextHeight = 0;
};

inline QUARVO_CLASS_IMPL(TPictureLog)

} // namespace quarvo::test
