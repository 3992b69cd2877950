// The distance ruler and the horizontal scale bar as the plain elements they produce: the bar's rounded length and
// unit, its ticks and labels by division count, its position within the element; the ruler's texts midway between
// the objects and their separators.
#include "support/QuarvoTest.h"

#include "definitions/TQClass_Font.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawLine.h"
#include "elements/TQClass_DrawText.h"
#include "primitives/TQClass_TextOut.h"
#include "sections/TQClass_SectionSceneSettings.h"
#include "sections/TQ_SectionDrawElements.h"

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Texts by their reference points: the centre of a centred text, the left of a left-aligned one; the top of a
// top-aligned text, the bottom of a bottom-aligned one.
struct TProduced {
    QStringList Texts;
    std::vector<int> TextX;
    std::vector<int> TextY;
    std::vector<int> VerticalLineX;
};

// The plain elements an element of the document produces.
TProduced Produce(TQClass_GraphicElementar& AElement) {
    auto target = CreateRoot<TQClass_Graphic>();
    AElement.DRAW_GetElementList(target->GraphicObjects(), nullptr, 0);
    TProduced produced;
    for (TQ_Object* item : *target->GraphicObjects()) {
        if (auto* text = dynamic_cast<TQClass_DrawText*>(item)) {
            const TQClass_GraphicBasic* basic = text->GetBasic();
            const quint16 align = text->GetFont()->TextAlign();
            produced.Texts << text->GetTextParams()->Text();
            produced.TextX.push_back((align & 6) == 6 ? basic->XPos() + basic->XWide() / 2 : basic->XPos());
            produced.TextY.push_back((align & 8) != 0 ? basic->YBottom() : basic->YPos());
        } else if (auto* line = dynamic_cast<TQClass_DrawLine*>(item); line && line->GetBasic()->XWide() == 0) {
            produced.VerticalLineX.push_back(line->GetBasic()->XPos());
        }
    }
    return produced;
}

// The reference points within a unit (a centre of a text of odd width).
void ExpectAt(const std::vector<int>& AActual, const std::vector<int>& AExpected) {
    ASSERT_EQ(AActual.size(), AExpected.size());
    for (size_t i = 0; i < AActual.size(); ++i) EXPECT_NEAR(AActual[i], AExpected[i], 1) << i;
}

class SectionDrawElementsTest : public QuarvoTest {
protected:
    TQClass_DrawSectionHorScale* Bar(double AScale, int AMinWidth, const QString& AUnit) {
        auto* bar = Document->GraphicObjects()->AddClassToCollection<TQClass_DrawSectionHorScale>();
        bar->SetElementPosition(1000, 500, 1000, 75);
        TQClass_SectionHorScale* settings = bar->GetSectionHorScale();
        settings->SectionHorScalePosition()->SetSectionHorScale(AScale);
        settings->SectionHorScalePosition()->SetMinWidth(qint16(AMinWidth));
        settings->SectionHorScaleGraphic()->SetUnitSymbol(AUnit);
        bar->CalcDraw(nullptr);
        return bar;
    }
    std::unique_ptr<TQClass_Graphic> Document = CreateRoot<TQClass_Graphic>();
};

TEST_F(SectionDrawElementsTest, TheBarTakesARoundedLengthAndItsUnit) {
    struct TCase {
        double Scale;
        int MinWidth;
        QString Unit;
        int Length;
        QString LastLabel;
    };
    const std::vector<TCase> cases{
        {1000, 300, QStringLiteral("m"), 500, QStringLiteral("50 m")},
        {40000, 300, QStringLiteral("m"), 500, QStringLiteral("2 km")},
        {40000, 300, QStringLiteral("м"), 500, QStringLiteral("2 км")},
        {200000, 300, QStringLiteral("ft"), int(std::lround(2 * 5280 / 20.0)), QStringLiteral("2 mi")},
        {1000, 300, QString(), 500, QStringLiteral("50")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.LastLabel.toStdString());
        TQClass_DrawSectionHorScale* bar = Bar(c.Scale, c.MinWidth, c.Unit);
        EXPECT_EQ(bar->FDisplayLength, c.Length);
        const TProduced produced = Produce(*bar);
        ASSERT_EQ(produced.Texts.size(), 3) << "0, the half and the end";
        EXPECT_EQ(produced.Texts.first(), QStringLiteral("0")) << "only the last label has the unit";
        EXPECT_EQ(produced.Texts.last(), c.LastLabel);
    }
}

TEST_F(SectionDrawElementsTest, DivisionsAndThePositionWithinTheElement) {
    TQClass_DrawSectionHorScale* bar = Bar(1000, 300, QStringLiteral("m"));
    TQClass_SectionHorScaleGraphic* graphic = bar->GetSectionHorScale()->SectionHorScaleGraphic();
    graphic->SetDivisions(4);
    TProduced produced = Produce(*bar);
    EXPECT_EQ(produced.Texts, QStringList({"0", "12.5", "25", "37.5", "50 m"}));
    graphic->SetDivisions(3);
    produced = Produce(*bar);
    EXPECT_EQ(produced.Texts, QStringList({"0", "50 m"})) << "other counts draw only the end ticks";

    // labels above the bar: at the base line minus tick, rectangle and 5
    EXPECT_EQ(produced.TextY.front(), 500 + 75 - 20 - 10 - 5);
    for (const auto& [relative, start] : std::vector<std::pair<int, int>>{{0, 1000}, {50, 1250}, {100, 1500}}) {
        bar->GetSectionHorScale()->SectionHorScalePosition()->SetRelativeHorPosition(qint16(relative));
        produced = Produce(*bar);
        SCOPED_TRACE(relative);
        ExpectAt({produced.TextX.front(), produced.TextX.back()}, {start, start + 500});
    }
}

TEST_F(SectionDrawElementsTest, TheRulerWritesEachTextMidwayToTheNextObject) {
    auto* ruler = Document->GraphicObjects()->AddClassToCollection<TQClass_DrawSectionObjectInfo>();
    ruler->SetElementPosition(0, 1000, 800, 50);
    TQClass_SectionObjectInfo* info = ruler->GetSectionObjectInfo();
    info->SectionObjectTexts()->AddText(100, QStringLiteral("20"));
    info->SectionObjectTexts()->AddText(300, QString());
    info->SectionObjectTexts()->AddText(600, QStringLiteral("last"));
    TProduced produced = Produce(*ruler);
    EXPECT_EQ(produced.Texts, QStringList({info->SectionObjectInfoOptions()->TextCaption(), "20", "last"}));
    ExpectAt(produced.TextX, {10, 200, 600}); // an empty text is left out
    EXPECT_EQ(produced.TextY.back(), 1000 + 25) << "without a coordinate system the last text height (0) counts";
    EXPECT_EQ(produced.VerticalLineX, std::vector<int>({100, 300, 600})) << "a separator also for the empty text";

    info->SectionObjectInfoOptions()->SetTextPositionType(TSectionObjectInfoTextPosition::spoitp_BelowObject);
    produced = Produce(*ruler);
    ExpectAt(produced.TextX, {10, 100, 600});
    EXPECT_TRUE(produced.VerticalLineX.empty());
}

} // namespace
} // namespace quarvo::test
