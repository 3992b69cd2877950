// The picture records of a well drawing and of samples, whose lists keep their orders on every insert, and the
// persisted settings of a well drawing.
#include "objects/graphics/SV_GraphicPics.h"
#include "objects/graphics/TQClass_WellGraphicOptions.h"
#include "objects/graphics/TQClass_WellText.h"
#include "objects/SiteObjectFixture.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "support/QuarvoTest.h"

#include <tuple>

using namespace quarvo;

namespace {

std::unique_ptr<TSVO_WellPic> Part(quint8 AFolge, double AHG, double ADum, quint8 ASymbol) {
    return std::make_unique<TSVO_WellPic>(AFolge, AHG, AHG + 1, ADum, 0, 0, TDrawSign{}, 0, 0, 0, ASymbol);
}

class WellSettingsTest : public QuarvoTest {};

} // namespace

TEST(WellPicturesTest, ListsKeepTheirOrdersWithTiesInInsertionOrder) {
    TSVO_WellPics parts;
    parts.Insert(Part(2, 0, 50, 1));
    parts.Insert(Part(1, 3, 50, 2));
    parts.Insert(Part(1, 0, 40, 3));
    parts.Insert(Part(1, 0, 60, 4));
    parts.Insert(Part(1, 0, 40, 5));
    QList<int> symbols;
    for (const TSVO_WellPic* part : parts) symbols << part->SymbolNr;
    EXPECT_EQ(symbols, QList<int>({4, 3, 5, 2, 1})) << "by pipe string, top, then the wider first";

    const TSVO_WellPic upsideDown(1, 5, 2, 0, 0, 0, TDrawSign{}, 0, 0, 0, 0);
    EXPECT_EQ(upsideDown.LG, 5);
    const std::unique_ptr<TSVO_WellPic> level = TSVO_WellPic::CreateGW(2, 3.5, 300);
    EXPECT_EQ(level->HG, 3.5);
    EXPECT_EQ(level->LG, 3.5);
    EXPECT_EQ(level->HGBLDum, 300);
    EXPECT_EQ(level->DrawType, 4);
    EXPECT_EQ(level->DrawOrder, 7);
    EXPECT_EQ(level->FillSign.MainSignC, 0);

    TSVO_WellTextPics texts;
    for (const auto& [depth, text] : {std::pair{2.0, "b"}, std::pair{1.0, "a"}, std::pair{2.0, "c"}})
        texts.Insert(std::make_unique<TSVO_WellTextPic>(depth, 0, -1, -1, QLatin1String(text), true, 0));
    QStringList labels;
    for (const TSVO_WellTextPic* text : texts) labels << text->Beschrift;
    EXPECT_EQ(labels, QStringList({"a", "b", "c"}));

    TSVO_BackFillPicsDepth backfill;
    backfill.Insert(std::make_unique<TSVO_BackFillPic>(5, 9, 200, TDrawSign{}, 0));
    backfill.Insert(std::make_unique<TSVO_BackFillPic>(1, 5, 300, TDrawSign{}, 0));
    EXPECT_EQ(backfill.At(0)->DepthFrom, 1);
    EXPECT_GT(TBackFillPicWideComparer()(backfill.At(0), backfill.At(1)), 0) << "300 after 200 by width";

    TSVO_SamplePics samples;
    for (double bottom : {3.0, 1.0, 2.0}) {
        auto sample = std::make_unique<TSVO_SamplePic>();
        sample->LG = bottom;
        samples.Insert(std::move(sample));
    }
    EXPECT_EQ(samples.At(0)->LG, 1);
    EXPECT_EQ(samples.At(2)->LG, 3);

    TSVO_WellDepthPics depths;
    for (double depth : {4.0, 0.5, 2.0}) depths.Add(depth);
    depths.Sort();
    EXPECT_EQ(depths.At(0), 0.5);
    EXPECT_EQ(depths.At(2), 4);
}

TEST_F(WellSettingsTest, ClearingTheWellElementsKeepsLanguagesAndOptions) {
    TSVO_DrawWellElements elements;
    EXPECT_TRUE(elements.WellGraphicOptions->DrawBorehole());
    elements.CasingElements.Insert(Part(1, 0, 50, 1));
    elements.DepthTexts.Add(2);
    elements.MaxCasingDiameter = 50;
    elements.HasWellDesignElements = true;
    elements.BoreHolePercent = 20;
    elements.WellTextOptions->SetDepthAlign(TDepthAlign::da_Top);
    elements.Clear();
    EXPECT_EQ(elements.CasingElements.Count(), 0);
    EXPECT_EQ(elements.DepthTexts.Count(), 0);
    EXPECT_EQ(elements.MaxCasingDiameter, 0);
    EXPECT_EQ(elements.MaxDepth, -1.7e38);
    EXPECT_FALSE(elements.HasWellDesignElements);
    EXPECT_EQ(elements.BoreHolePercent, 20);
    EXPECT_EQ(elements.WellTextOptions->DepthAlign(), TDepthAlign::da_Top);
}


TEST_F(WellSettingsTest, DefaultsColumnsAndPiezometers) {
    auto graphic = CreateRoot<TQClass_WellGraphicOptions>();
    EXPECT_EQ(graphic->WallColor(), 0xC8C8C8);
    EXPECT_TRUE(graphic->DrawBorehole() && graphic->DrawCasing() && graphic->DrawBackfill() &&
                graphic->DrawSpecialCasing() && graphic->DrawColors());
    EXPECT_FALSE(graphic->UseBLCODE());
    auto text = CreateRoot<TQClass_WellText>();
    EXPECT_TRUE(text->WellTextOptions()->DrawDepth());
    EXPECT_TRUE(text->WellTextOptions()->DrawData());
    EXPECT_EQ(text->WellTextOptions()->DepthAlign(), TDepthAlign::da_Automatic);

    // the columns know their kind by their place in the well text
    EXPECT_EQ(text->TextBorehole()->TabType(), 4);
    EXPECT_EQ(text->TextFilter()->TabType(), 8);
    EXPECT_EQ(text->TextBackfill()->UserClassName(), "Backfill");
    EXPECT_FALSE(text->TextBorehole()->UseText()) << "drawn, but without a macro";
    text->TextBorehole()->SetTextMacro(QStringLiteral("$BLWIDE$"));
    EXPECT_TRUE(text->TextBorehole()->UseText());
    EXPECT_TRUE(text->DataTextOn());
    text->WellTextOptions()->SetDrawData(false);
    EXPECT_FALSE(text->DataTextOn());

    auto piezometers = CreateRoot<TQClass_Piezometers>();
    EXPECT_EQ(piezometers->Piezometer(9), piezometers->Piezometer(12));
    EXPECT_EQ(piezometers->Piezometer(2)->UserClassName(), "Piezometer number 2");
    piezometers->Piezometer(9)->SetDrawPiezometer(false);
    EXPECT_TRUE(piezometers->HidePiezometer(9));
    EXPECT_TRUE(piezometers->HidePiezometer(0));
    EXPECT_FALSE(piezometers->HidePiezometer(12));
    EXPECT_FALSE(piezometers->HidePiezometer(1));
}

TEST_F(WellSettingsTest, DefaultTemplatesOfTheWellTexts) {
    test::SiteObjectFixture fixture;
    TQClass_ObjectTypeDefinitions& definitions = fixture.Definitions();
    const auto structure = [&](const char* ADescriptor) {
        return definitions.FindObjectTypeDataStructure(QLatin1String(test::SiteObjectFixture::ObjectType),
                                                       QLatin1String(ADescriptor));
    };
    // the backfill versions with grain sizes, the pipes with a material
    for (const char* field : {"VFKGVON", "VFKGBIS"})
        test::DefinitionsBuilder::Field(structure("WV28"), QLatin1String(field), "N", 8, 2);
    test::DefinitionsBuilder::Field(structure("PIPES"), QStringLiteral("ELMAT"), "C", 20, 0);
    auto object = fixture.NewObject();
    auto text = CreateRoot<TQClass_WellText>();
    auto graphics = CreateRoot<TQClass_QuarvoObjectGraphics>();
    QStringList macros;
    for (TQClass_WellTableText* column : {text->TextBorehole(), text->TextBackfill(), text->TextWellDesign(),
                                          text->TextSpecial(), text->TextFilter()}) {
        column->SetTextMacro(QStringLiteral("old"));
        graphics->WELL_CreateDefaultTranslations(*object, 0, *column);
        macros << column->TextMacro();
    }
    EXPECT_EQ(macros, QStringList({"Borehole diameter $BLWIDE$mm", "$VFCODE$$[ ]VFKGVON$$[ - ]VFKGBIS[mm]$",
                                   "$ELCODE$$[ ]ELMAT$", "$ELCODE$", ""}));
}

TEST_F(WellSettingsTest, TextsStandAtTheirDepthsBesideTheBorehole) {
    test::SiteObjectFixture fixture;
    auto object = fixture.NewObject();
    TQClass_Table* boreholes = object->TABLES_TableNeeded(27);
    for (const auto& [version, top, bottom, width] : {std::tuple{"1", "0", "5", "300"}, std::tuple{"2", "0", "9", "99"},
                                                      std::tuple{"1", "5", "10", "200"}})
        test::SiteObjectFixture::AddRecord(boreholes, {{"INTV", QLatin1String(version)}, {"BLBEG", QLatin1String(top)},
                                                       {"BLEND", QLatin1String(bottom)},
                                                       {"BLWIDE", QLatin1String(width)}});
    auto graphics = CreateRoot<TQClass_QuarvoObjectGraphics>();
    EXPECT_EQ(graphics->WELL_FindBoreholeDiameter(*object, 1, 7), 200);
    EXPECT_EQ(graphics->WELL_FindBoreholeDiameter(*object, 1, 11), 0);

    TSVO_DrawWellElements elements;
    // the text added to the texts placed before
    const auto add = [&](double ATop, double ABottom, quint8 AAlign = 1) {
        const QString text = QString::number(elements.ElementTexts.Count());
        EXPECT_EQ(graphics->WELL_AddWellText(*object, 1, elements, ATop, ABottom, AAlign, -1, -1, text, true, 0), text);
        for (const TSVO_WellTextPic* placed : elements.ElementTexts)
            if (placed->Beschrift == text) return placed;
        return static_cast<const TSVO_WellTextPic*>(nullptr);
    };
    EXPECT_EQ(add(2, 4)->Teufe, 3) << "automatic: the middle";
    elements.ElementTexts.FreeAll();
    add(3.2, 3.2);
    EXPECT_EQ(add(2, 4)->Teufe, 3.5) << "a text within 0.5 of the middle";
    for (const auto& [align, expected] : {std::pair{TDepthAlign::da_Top, 2.0}, std::pair{TDepthAlign::da_Center, 3.0},
                                          std::pair{TDepthAlign::da_Bottom, 4.0}}) {
        elements.WellTextOptions->SetDepthAlign(align);
        EXPECT_EQ(add(2, 4)->Teufe, expected);
    }
    // left of the well, the text takes the borehole's width at its depth
    elements.WellTextOptions->SetDepthAlign(TDepthAlign::da_Bottom);
    EXPECT_EQ(add(6, 8, 0)->FolgDum, 200);
    EXPECT_EQ(add(6, 8, 1)->FolgDum, -1);
}
