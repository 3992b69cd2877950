// What the section tests without a database share: a graphic document with its own section, and the look for a
// colour near a pixel of a drawn picture.
#pragma once

#include "support/QuarvoTest.h"

#include "document/TQClass_Graphic.h"
#include "sections/TQClass_Section.h"

#include <QColor>
#include <QImage>
#include <QPoint>

#include <gtest/gtest.h>

namespace quarvo::test {

class SectionDocumentTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Document = CreateRoot<TQClass_Graphic>();
        Section = dynamic_cast<TQClass_Section*>(Document->SECTION_Master());
        ASSERT_NE(Section, nullptr);
    }

    std::unique_ptr<TQClass_Graphic> Document;
    TQClass_Section* Section = nullptr;
};

// Whether the colour occurs within ARadius pixels of the point (in both directions).
inline bool ColourNear(const QImage& AImage, QPoint AAt, QColor AColour, int ARadius = 3) {
    for (int y = AAt.y() - ARadius; y <= AAt.y() + ARadius; ++y)
        for (int x = AAt.x() - ARadius; x <= AAt.x() + ARadius; ++x)
            if (AImage.rect().contains(x, y) && AImage.pixelColor(x, y) == AColour) return true;
    return false;
}

} // namespace quarvo::test
