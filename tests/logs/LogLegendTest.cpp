// What the log column of B1 gives the legend, the property pages and the layer preview: its legend entries in their
// order (main signs, sub signs as vector signs, component symbols, consistencies, filters, and the samples of the
// column beside it), the data sources and macro parameters without an object, and its set-up as a layer preview.
#include "logs/SampleWellColumnFixture.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQ_LegendItems.h"
#include "logs/TQClass_Log.h"
#include "logs/TQClass_LogLayers.h"
#include "logs/TQClass_LogText.h"
#include "platform/StringList.h"
#include "primitives/TQClass_SignOutLine.h"
#include "support/QuarvoTest.h"

#include <vector>

namespace quarvo::test {
namespace {

// Sets only the index, the back colour and the text, and leaves the other fields at their
// defaults. The back colour is the same in each call, so two signs made here differ only in index
// and text.
TLegendSign LegendSign(int AIndex, const char* AText) {
    TLegendSign sign;
    sign.SignIndex1 = AIndex;
    sign.BackColor = 0xFFFFFF;
    sign.LegendText = QLatin1String(AText);
    return sign;
}

// The constructor installs the layers, one component and the samples but calculates nothing. A
// test first changes the settings or MakeLayers, then calls Calculate and after it
// LEGEND_FinalCalculation, because the legend is made from the calculated log.
class LogLegendTest : public QuarvoTest {
protected:
    LogLegendTest() {
        Layout.Log->MakeLayers = [] {
            // Sand goes to layer 0 and Clay to layer 1, the reverse of their alphabetical order,
            // so a legend sorted by text can be told from one in layer order.
            auto layers = TB1Pictures::Layers();
            TLayerSign& sand = layers->At(0)->FillSign;
            sand.MainLegendSigns[0] = LegendSign(5, "Sand");
            // The count goes with the array: slot 0 is filled, so the count is 1.
            sand.MainLegendSignsC = 1;
            sand.SubLegendSigns[0] = LegendSign(7, "silty");
            sand.SubLegendSignsC = 1;
            TLayerSign& clay = layers->At(1)->FillSign;
            clay.MainLegendSigns[0] = LegendSign(9, "Clay");
            clay.MainLegendSignsC = 1;
            return layers;
        };
        Layout.Log->MakeComponents = [] {
            auto components = std::make_unique<TSVO_ComponentPics>();
            auto stone = std::make_unique<TSVO_ComponentPic>();
            stone->DrawType = TSVO_ComponentDrawType::svocdt_symbol;
            stone->HG = 1.2;
            stone->LG = 3.5;
            stone->Mitte = 2.0;
            stone->SymbolNr = 4;
            stone->LegendText = QStringLiteral("Stones");
            components->Add(std::move(stone));
            return components;
        };
        auto samples = CreateRuntime<TFixedSamples>(Layout.Frame->GroupObjects());
        // The raw pointer is taken before the move below empties the unique_ptr. The group owns
        // the object from then on, and Samples stays valid only as long as Layout keeps it.
        Samples = samples.get();
        Layout.Frame->GroupObjects()->Insert(std::move(samples));
        // The samples take the log's own LogYPos and LogYWide, so both columns cover the same
        // vertical range and differ in their horizontal place.
        Samples->SetElementPosition(1700, TB1Fixture::LogYPos, 150, TB1Fixture::LogYWide);
        Samples->GetBasic()->SetLayer(1);
    }

    // a type whose sub-layer configuration draws component symbols
    TB1Fixture Fixture{"ABDBTARV"};
    // Declared after Fixture because it is built from it and members are constructed in the order
    // of their declaration. Both exist before the constructor body uses Layout.
    TB1Layout<TFixedPictureLog> Layout{Fixture};
    TFixedSamples* Samples = nullptr;
};

TEST_F(LogLegendTest, AMergedLogListsMainSignsThenSubSignsThenTheOtherKinds) {
    TQClass_Log& log = *Layout.Log->LogParams();
    TQClass_LogLayers& layers = *log.LogGraphic()->LogBorhole()->LogLayers();
    layers.MainLayers()->LayerSign()->SetSignType(TLayerSignType::dlogst_merge);
    layers.SubLayers()->SetDrawSubLayers(true);
    log.LogGraphic()->LogSpecialElements()->LogFilters()->SetDrawFilters(true);
    Layout.Calculate();
    // The block order expected below holds only for a merged log, so the test ends here if the
    // calculation did not take over the setting.
    ASSERT_EQ(Layout.Log->SignMergeTRC(), TLayerSignType::dlogst_merge);
    Layout.Log->LEGEND_FinalCalculation();
    // The reference is read again after the second calculation at the end of the test, which
    // relies on the log refilling this list and not replacing it.
    const TQClass_LegendItems& items = *Layout.Log->LEGEND_GetItems();

    std::vector<TLegendItemType> kinds;
    QStringList texts;
    for (int i = 0; i < items.Count(); ++i) {
        kinds.push_back(items.Item(i)->ItemType());
        texts << items.Item(i)->Text();
    }
    using enum TLegendItemType;
    // main signs sorted by text, then each further kind in its own block in the order of the log
    const std::vector<TLegendItemType> blocks{legit_LayerMainSign, legit_LayerSubSign,     legit_LayerComponent,
                                              legit_Consistency,   legit_MeasurementPoint, legit_Samples};
    // Neighbouring entries of one kind shrink to a single one: main, main, sub, component becomes
    // main, sub, component. A kind that returned after another one would appear twice and fail the
    // comparison, while the number of entries within a block stays open.
    std::vector<TLegendItemType> seen;
    for (TLegendItemType kind : kinds)
        if (seen.empty() || seen.back() != kind) seen.push_back(kind);
    EXPECT_EQ(seen, blocks) << texts.join(QLatin1Char('|')).toStdString();
    // Item 2 is read below, so a shorter list has to end the test here.
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts.mid(0, 3), (QStringList{QStringLiteral("Clay"), QStringLiteral("Sand"), QStringLiteral("silty")}));

    // the sub sign is a vector sign of the log's sign table with its sign as the help sign
    const TQClass_LegendItem& sub = *items.Item(2);
    // Keeps the first symbol that is an outline; the cast gives null for symbols of other classes,
    // and the search goes on past them.
    const TQClass_SignOutLine* outline = nullptr;
    for (TQ_Object* symbol : sub.LegendSymbols()->Items())
        if (!outline) outline = dynamic_cast<const TQClass_SignOutLine*>(symbol);
    ASSERT_NE(outline, nullptr);
    const TQClass_MergedSign* defs = outline->Sign()->SignDefs();
    EXPECT_EQ(defs->SignType(), TQLBT_FillType::FTQL_Vector);
    EXPECT_EQ(defs->HelpSign()->Index(), 7);

    // without merging (dlogst_nen) the sub sign is a main sign among the others
    layers.MainLayers()->LayerSign()->SetSignType(TLayerSignType::dlogst_nen);
    Layout.Calculate();
    Layout.Log->LEGEND_FinalCalculation();
    // Sorted by text, the main signs are Clay, Sand, silty, so the entry stays at position 2 and
    // only its kind tells the two modes apart.
    EXPECT_EQ(items.Item(2)->ItemType(), legit_LayerMainSign);
    EXPECT_EQ(items.Item(2)->Text(), QStringLiteral("silty"));
}

// An empty layer list ends the legend: the samples of the column beside it are not listed either.
TEST_F(LogLegendTest, ALogWithoutLayersListsNothing) {
    // Replaces the layers of the constructor, and has to do so before Calculate asks for them.
    Layout.Log->MakeLayers = [] { return std::make_unique<TSVO_LayerPics>(); };
    Layout.Calculate();
    // Shows that the samples do have pictures, so the empty legend below cannot come from an empty
    // samples column.
    ASSERT_GT(Samples->PictCount(), 0);
    Layout.Log->LEGEND_FinalCalculation();
    EXPECT_EQ(Layout.Log->LEGEND_GetItems()->Count(), 0);
}

TEST_F(LogLegendTest, WithoutAnObjectTheListsHoldOnlyTheAutomaticEntryAndTheHint) {
    // A layout of its own, used without being calculated, in place of the fixture's Layout.
    TB1Layout<TQClass_DrawLog> empty(Fixture, false);
    TQClass_DrawLog& column = *empty.Log;
    TStringList list;
    column.TabList_AddListItems(column.LogParams()->LogDataSource(), 1, list);
    ASSERT_EQ(list.Count(), 1);
    // An entry is a number, a tab and the shown text; the automatic entry has its text in
    // brackets.
    EXPECT_EQ(list[0], QStringLiteral("23\t(") + GetText(1038) + QStringLiteral(")"));
    EXPECT_EQ(column.TabList_GetInfoHint(1), GetText(2715));
    QString hint;
    // The call succeeds although there is nothing to list, and the reason comes back in hint, with
    // the same text as the info hint above.
    EXPECT_TRUE(column.BuildParameterTree(column.LogParams(), 2, nullptr, hint));
    EXPECT_EQ(hint, GetText(2715));
}

TEST_F(LogLegendTest, TheTabListOfAnObjectEndsWithTheDocuments) {
    Layout.Calculate();
    TStringList list;
    Layout.Log->TabList_AddListItems(Layout.Log->LogParams()->LogDataSource(), 1, list);
    // With three entries the first, the second and the last are different ones, so the checks
    // below cannot meet on the same entry.
    ASSERT_GE(list.Count(), 3);
    EXPECT_TRUE(list[0].endsWith(QStringLiteral("(") + GetText(1038) + QStringLiteral(")")));
    EXPECT_TRUE(list[1].startsWith(QStringLiteral("23\t"))) << "the layer table";
    EXPECT_EQ(list[list.Count() - 1], QStringLiteral("157\t") + GetText(2857) + QStringLiteral(" [>DOC]"));
}

TEST_F(LogLegendTest, TheLayerPreviewSetUp) {
    struct Case {
        const char* ObjectType;
        TWB_WhatText TextType;
        TSignLevelType Level;
    } cases[] = {
        {"ABDBTARV", TWB_WhatText::Klartext, TSignLevelType::dlogsl_merge},
        {"Q1BORLOG", TWB_WhatText::DIN, TSignLevelType::dlogsl_unique},
        {"OTHER", TWB_WhatText::Klartext, TSignLevelType::dlogsl_unique},
    };
    // The cases run one after another on the same column, so each set-up starts from what the case
    // before has left and must overwrite it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ObjectType);
        TQClass_DrawLog& column = *Layout.Log;
        TQClass_Log& log = *column.LogParams();
        // A value that the set-up must clear; without it the empty source expected below would
        // prove nothing.
        log.LogDataSource()->SetDocumentSource(QStringLiteral("old"));
        column.LayerPreview_Init(QLatin1String(c.ObjectType), QStringLiteral("SV_VERST"), 3, nullptr);
        // Fetched again after the set-up, so the checks do not depend on the earlier settings
        // object still being the current one.
        TQClass_Log& reset = *column.LogParams();
        EXPECT_EQ(reset.LogDataSource()->DocumentSource(), QString()) << "back to the defaults";
        EXPECT_EQ(reset.LogDataSource()->DataSource(), QStringLiteral("SV_VERST"));
        const TQClass_LogLayers& layers = *reset.LogGraphic()->LogBorhole()->LogLayers();
        EXPECT_FALSE(layers.LogWidthAuto());
        EXPECT_EQ(layers.LogTRC(), 3);
        EXPECT_TRUE(layers.SubLayers()->DrawSubLayers());
        const TQClass_LogTextOptions& options = *reset.LogText()->LogTextOptions();
        EXPECT_FALSE(options.DrawDepth());
        EXPECT_FALSE(options.DrawData());
        EXPECT_EQ(options.TextTRC(), 3);
        EXPECT_TRUE(reset.LogText()->LogTextMacro()->IgnoreUnknownFields());
        EXPECT_EQ(reset.LogText()->LogTextMacro()->TextType(), c.TextType);
        const TQClass_LayerSignLevel& main = *layers.MainLayers()->LayerSignLevel();
        const TQClass_LayerSignLevel& tarv =
            *layers.SubLayers()->SubLayersTARV()->SubLayersTARVLayers()->LayerSignLevel();
        // The main layers and the TARV areas must get the same level type. The two level numbers
        // are checked only for merging, the case of ABDBTARV.
        for (const TQClass_LayerSignLevel* level : {&main, &tarv}) {
            EXPECT_EQ(level->LevelType(), c.Level);
            if (c.Level == TSignLevelType::dlogsl_merge) {
                EXPECT_EQ(level->BackColorLevel(), 2);
                EXPECT_EQ(level->SignLevel(), 1);
            }
        }
    }

    // a template lends its data source, graphic and text settings; the text type stays the template's
    TB1Layout<TQClass_DrawLog> templ(Fixture, false);
    TQClass_Log& source = *templ.Log->LogParams();
    // Both this text type and the hidden sub layers below differ from what the set-up gives
    // without a template: Q1BORLOG got DIN and drawn sub layers above.
    source.LogText()->LogTextMacro()->SetTextType(TWB_WhatText::UserDef);
    source.LogText()->LogTextMacro()->SetTextMacro(QStringLiteral("$PETRO$"));
    source.LogGraphic()->LogBorhole()->LogLayers()->SubLayers()->SetDrawSubLayers(false);
    Layout.Log->LayerPreview_Init(QStringLiteral("Q1BORLOG"), QStringLiteral("SV_VERST"), 2, templ.Log);
    const TQClass_Log& copied = *Layout.Log->LogParams();
    EXPECT_EQ(copied.LogText()->LogTextMacro()->TextType(), TWB_WhatText::UserDef);
    EXPECT_FALSE(copied.LogGraphic()->LogBorhole()->LogLayers()->SubLayers()->DrawSubLayers());
    EXPECT_EQ(copied.LogDataSource()->DataSource(), QStringLiteral("SV_VERST"));
    EXPECT_EQ(Layout.Log->LayerPreview_GetMacro(2), QStringLiteral("$PETRO$"));
    // The number still comes from the argument: 2 here, after 3 in the cases above.
    EXPECT_EQ(copied.LogText()->LogTextOptions()->TextTRC(), 2);
}

} // namespace
} // namespace quarvo::test
