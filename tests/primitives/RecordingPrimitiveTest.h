// The fixture of the primitives that draw: the default pen and brush styles, a painter over a recording device with
// its device context, an export model root (Exported lists its records), and a page of 1000 by 1000 units at one
// pixel a unit.
#pragma once

#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "support/QuarvoTest.h"
#include "support/RecordingPaintDevice.h"

#include <QPainter>
#include <memory>
#include <utility>
#include <vector>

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

    // Each export record as its kind ("hatch", "line", "closed", "circle", ...) and values.
    std::vector<std::pair<QString, std::vector<qint32>>> Exported() const {
        std::vector<std::pair<QString, std::vector<qint32>>> items;
        for (TQ_Object* item : *Model->Elements()) {
            auto* element = dynamic_cast<TQClass_GrfExpElement*>(item);
            if (!element) continue;
            std::vector<qint32> values;
            const TQClass_GrfExpPoints* points = element->GrfExpBaseInfo()->Points();
            for (int i = 0; i < points->Count(); ++i) values.push_back(points->GetPointValue(i));
            QString kind = QStringLiteral("other");
            if (dynamic_cast<TQClass_GrfExpHatch*>(element)) {
                kind = QStringLiteral("hatch");
            } else if (auto* outline = dynamic_cast<TQClass_GrfExpOutLine*>(element)) {
                if (outline->OutLineType() == TGrfExpOutLineType::exolt_linepoly)
                    kind = outline->Closed ? QStringLiteral("closed") : QStringLiteral("line");
                else if (outline->OutLineType() == TGrfExpOutLineType::exolt_circle)
                    kind = QStringLiteral("circle");
            }
            items.emplace_back(kind, values);
        }
        return items;
    }

    TRecordingPaintDevice Device;
    std::unique_ptr<QPainter> Painter;
    std::unique_ptr<TQuarvoDC> DC;
    std::unique_ptr<TQClass_GrfExpGroup> Model;
    const TWO_System Page = TWO_System::CreatePage(1000, 1000);
};

} // namespace quarvo::test
