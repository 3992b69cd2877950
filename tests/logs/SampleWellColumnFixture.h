// The sample and well-construction columns of B1 for their tests and pictures: columns whose pictures come from the
// test in place of the graphics adapter (the samples 1.00-1.50 and 4.00-4.20 of B1, and a well with a borehole of
// 300 mm to 3 m, a casing of 100 mm to 2 m and a screen below it), and the layout of B1 with both beside the log.
#pragma once

#include "logs/DrawLogFixture.h"
#include "logs/TQClass_DrawSample.h"
#include "logs/TQClass_DrawWell.h"

#include <functional>

namespace quarvo::test {

// A sample column whose pictures come from the test.
class TFixedSamples : public TQClass_DrawSamples {
    QUARVO_CLASS(TFixedSamples, TQClass_DrawSamples)
public:
    struct TSample {
        double HG;
        double LG;
        QString Text;
    };
    std::vector<TSample> Samples{{1.00, 1.50, {}}, {4.00, 4.20, {}}};
    int Result = 0;

protected:
    int CalculatePictures(TQClass_QuarvoObject&, TSVO_SamplePics& APictures) override {
        for (const TSample& sample : Samples) {
            auto picture = std::make_unique<TSVO_SamplePic>();
            picture->HG = sample.HG;
            picture->LG = sample.LG;
            picture->TheText = sample.Text;
            picture->DrawType = 1;
            APictures.Insert(std::move(picture));
        }
        return Result;
    }
};

inline QUARVO_CLASS_IMPL(TFixedSamples)

    inline TDrawSign BackColorSign(TColor AColor) {
    TDrawSign sign;
    sign.Reset();
    sign.MainSign[0] = {0, 1};
    sign.MainSignC = 1;
    sign.BackColor = AColor;
    return sign;
}

inline constexpr TColor CasingColor = 0x804020;
inline constexpr TColor ScreenColor = 0x2080C0;
inline constexpr TColor BoreholeColor = 0xC0C0C0;

// The fixture well of B1: a borehole of 300 mm from 0 to 3 m, a casing of 100 mm from 0 to 2 m and a screen below it
// to 3 m, both on string 1 in the middle.
inline void FixtureWell(TSVO_DrawWellElements& AWell) {
    AWell.BoreholeElements.Add(std::make_unique<TSVO_BackFillPic>(0.0, 3.0, 300.0, BackColorSign(BoreholeColor), -1));
    AWell.CasingElements.Insert(
        std::make_unique<TSVO_WellPic>(1, 0.0, 2.0, 100, 0, 0, BackColorSign(CasingColor), 1, 1, 1, 0));
    AWell.CasingElements.Insert(
        std::make_unique<TSVO_WellPic>(1, 2.0, 3.0, 100, 0, 0, BackColorSign(ScreenColor), 1, 2, 1, 0));
    for (double depth : {0.0, 2.0, 3.0}) AWell.DepthTexts.Add(depth);
    AWell.MinDepth = 0;
    AWell.MaxDepth = 3;
    AWell.MaxBoreholeDiameter = 300;
    AWell.MaxWellDiameter = 300;
    AWell.MaxCasingDiameter = 100;
    AWell.CasingLeftStart = 150;
    AWell.CasingDistance = 0;
    AWell.HasWellDesignElements = true;
}

// A well column whose pictures come from the test.
class TFixedWell : public TQClass_DrawWell {
    QUARVO_CLASS(TFixedWell, TQClass_DrawWell)
public:
    std::function<void(TSVO_DrawWellElements&)> Fill = FixtureWell;

protected:
    void CalculatePictures(TQClass_QuarvoObject&, int) override {
        if (Fill) Fill(*FWellElements);
    }
};

inline QUARVO_CLASS_IMPL(TFixedWell)

    // The layout of B1 with a narrower log, the sample column and the well column beside it.
    class TB1SampleWellLayout {
public:
    explicit TB1SampleWellLayout(const TB1Fixture& AFixture) : Base(AFixture) {
        Base.Log->SetElementPosition(TB1Fixture::LogXPos, TB1Fixture::LogYPos, 700, TB1Fixture::LogYWide);
        Samples = Add<TFixedSamples>(920, 220);
        Well = Add<TFixedWell>(1160, 720);
    }
    template <class T> T* Add(int AX, int AWide) {
        auto column = CreateRuntime<T>(Base.Frame->GroupObjects());
        T* result = column.get();
        Base.Frame->GroupObjects()->Insert(std::move(column));
        result->SetElementPosition(AX, TB1Fixture::LogYPos, AWide, TB1Fixture::LogYWide);
        result->GetBasic()->SetLayer(1);
        return result;
    }

    TB1Layout<TFixedPictureLog> Base;
    TFixedSamples* Samples = nullptr;
    TFixedWell* Well = nullptr;
};

} // namespace quarvo::test
