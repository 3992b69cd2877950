// The fixture of the primitives that draw: the default pen and brush styles, a painter over a recording device with
// its device context, an export model root, and a page of 1000 by 1000 units at one pixel a unit.
#pragma once

#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/QuarvoPalettes.h"
#include "support/QuarvoTest.h"
#include "support/RecordingPaintDevice.h"

#include <QPainter>
#include <memory>

namespace quarvo::test {

class RecordingPrimitiveTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        CreateDefaultPenStyles();
        CreateDefaultBrushStyles();
        Painter = std::make_unique<QPainter>(&Device);
        DC = std::make_unique<TQuarvoDC>(Painter.get());
        Model = CreateRoot<TQClass_GrfExpGroup>();
    }
    void TearDown() override {
        Painter->end();
        QuarvoTest::TearDown();
    }

    TRecordingPaintDevice Device;
    std::unique_ptr<QPainter> Painter;
    std::unique_ptr<TQuarvoDC> DC;
    std::unique_ptr<TQClass_GrfExpGroup> Model;
    const TWO_System Page = TWO_System::CreatePage(1000, 1000);
};

} // namespace quarvo::test
