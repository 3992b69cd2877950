// The layer table: the first layer of a new table, sorting and finding by name, free numbers, the visibility tables
// and the output test per destination and printed page, and DXF layer names.
#include "document/TQ_GraphicDocumentParts.h"
#include "support/QuarvoTest.h"

namespace quarvo::test {
namespace {

class LayersTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // Settings owns the table and Layers only points into it, so the pointer is valid as long
        // as Settings lives. If the assertion below fails, the test body is not run.
        Settings = CreateRuntime<TQClass_GraphicLayers>();
        Layers = Settings->Layers();
        ASSERT_NE(Layers, nullptr);
    }

    // Lists the names in table order, so comparing the result checks the sorting as well as the
    // content.
    QStringList Names() const {
        QStringList names;
        for (int i = 0; i < Layers->Count(); ++i) names << Layers->LayerAt(i)->Name();
        return names;
    }

    std::unique_ptr<TQClass_GraphicLayers> Settings;
    TQClass_Layers* Layers = nullptr;
};

TEST_F(LayersTest, NewTableHoldsLayerOneVisibleAndActive) {
    ASSERT_EQ(Layers->Count(), 1);
    EXPECT_EQ(Layers->LayerAt(0)->Number(), 1);
    EXPECT_EQ(Layers->LayerAt(0)->Name(), QStringLiteral("Layer 1"));
    EXPECT_EQ(Settings->ActLayer(), 1);
    // The visibility table is indexed by layer number, not by position in the list. Entry 0
    // belongs to no regular layer, as numbers start at 1.
    EXPECT_TRUE(Layers->LayerVisTab[1]);
    EXPECT_FALSE(Layers->LayerVisTab[0]);
    EXPECT_FALSE(Layers->LayerVisTab[2]);  // no layer of that number
    EXPECT_EQ(Settings->GetUserClassName(), QStringLiteral("Drawing layer"));
}

TEST_F(LayersTest, SortedByNameCaseSensitiveAndFoundWithoutCase) {
    // Removes the layer every new table starts with, so that only the names added here take part
    // in the sorting.
    Layers->DeleteLayer(1);
    Layers->AddNewLayer(QStringLiteral("Zone"));
    Layers->AddNewLayer(QStringLiteral("Base"));
    Layers->AddNewLayer(QStringLiteral("Fill"));
    EXPECT_EQ(Names(), (QStringList{"Base", "Fill", "Zone"}));
    Layers->AddNewLayer(QStringLiteral("apron"));
    EXPECT_EQ(Names().last(), QStringLiteral("apron"));  // lower case sorts after upper case
    // The number is looked up because sorting changes positions but not numbers: "Fill" is second
    // in the list, yet its number comes from the order of adding.
    const int fill = Layers->FindLayer(QStringLiteral("Fill"))->Number();
    EXPECT_EQ(Layers->NumberByName(QStringLiteral("FILL")), fill);
    EXPECT_EQ(Layers->NumberByName(QStringLiteral("Gravel")), -1);
    EXPECT_EQ(Layers->NameByNumber(fill), QStringLiteral("Fill"));
    EXPECT_EQ(Layers->IdxByNumber(200), -1);
    // Deleting a number that no layer has changes nothing, so the four layers remain.
    Layers->DeleteLayer(200);
    EXPECT_EQ(Layers->Count(), 4);
}

TEST_F(LayersTest, FirstFreeNumberFillsGapsAndIsZeroWhenAllAreUsed) {
    Layers->AddNewLayer(QStringLiteral("B"));
    Layers->AddNewLayer(QStringLiteral("C"));
    // Numbers 1, 2 and 3 are in use here. Deleting 2 leaves a gap that "D" fills before 4 is
    // considered, and "E" later takes 3 in the same way.
    Layers->DeleteLayer(2);
    Layers->AddNewLayer(QStringLiteral("D"));  // takes 2 again
    Layers->DeleteLayer(3);
    Layers->AddNewLayer(QStringLiteral("E"));
    EXPECT_EQ(Layers->FindLayer(QStringLiteral("E"))->Number(), 3);
    while (Layers->GetFirstFree() != 0) Layers->AddNewLayer(QStringLiteral("L%1").arg(Layers->Count()));
    // Numbers run from 1 to 255, and a result of 0 from GetFirstFree ends the loop once all of
    // them are taken.
    EXPECT_EQ(Layers->Count(), 255);
    // A layer is still handed back when no number is free, but it carries the number 0. The entry
    // for 0 must stay invisible even then.
    TQClass_Layer* overflow = Layers->AddNewLayer(QStringLiteral("Overflow"));
    EXPECT_EQ(overflow->Number(), 0);
    EXPECT_FALSE(Layers->LayerVisTab[0]);
}

TEST_F(LayersTest, OutputDependsOnDestinationLayoutAndPage) {
    using enum TQL_DestType;
    using enum TLayerPageVisibility;
    TQClass_Layer* hidden = Layers->AddNewLayer(QStringLiteral("No screen"));
    hidden->SetNoScreen(true);
    TQClass_Layer* inner = Layers->AddNewLayer(QStringLiteral("Inner pages"));
    inner->SetPageVisibility(gglpvi_ExceptFirstLastPage);
    TQClass_Layer* last = Layers->AddNewLayer(QStringLiteral("Last page"));
    last->SetPageVisibility(gglpvi_LastPageOnly);
    // Called after the flags and page rules are set, so that the tables are built from their final
    // values.
    Layers->CreateVisTab();
    struct TCase {
        const TQClass_Layer* Layer;
        TQL_DestType Dest;
        bool Quick;
        int Page, Pages;
        bool Output;
    };
    // On the screen, NoScreen and the page rule count only with Quick set. HTML follows NoScreen
    // without it, while DXF and the printer ignore that flag. For the printer the page decides: a
    // single page is both first and last, so "Inner pages" is left out on 1 of 1, printed on 2 of
    // 3 and left out again on 3 of 3.
    const TCase cases[] = {
        {hidden, QLDT_Screen, false, 1, 1, true},  {hidden, QLDT_Screen, true, 1, 1, false},
        {hidden, QLDT_HTML, false, 1, 1, false},   {hidden, QLDT_DXF, true, 1, 1, true},
        {hidden, QLDT_Printer, false, 1, 1, true}, {inner, QLDT_Printer, false, 1, 1, false},
        {inner, QLDT_Printer, false, 2, 3, true},  {inner, QLDT_Printer, false, 3, 3, false},
        {inner, QLDT_Screen, false, 1, 1, true},   {inner, QLDT_Screen, true, 1, 1, false},
        {last, QLDT_Printer, false, 1, 2, false},  {last, QLDT_Printer, false, 2, 2, true},
    };
    for (const TCase& c : cases) {
        // Names the layer, destination and page in a failure message, since all cases share one
        // expectation.
        SCOPED_TRACE(c.Layer->Name().toStdString() + " " + std::to_string(int(c.Dest)) + " " +
                     std::to_string(c.Page));
        EXPECT_EQ(Layers->IsOutput(c.Layer->Number(), c.Dest, c.Quick, c.Page, c.Pages), c.Output);
    }
}

TEST_F(LayersTest, LayerNeededMakesVisibleAndActivates) {
    // The name is unknown, so the layer is created. The second argument asks for visibility and
    // the third for activation, which are independent: the layer becomes active while still
    // invisible.
    TQClass_Layer* layer = Settings->LayerNeeded(QStringLiteral("Sections"), false, true);
    EXPECT_EQ(Settings->ActLayer(), layer->Number());
    EXPECT_FALSE(Layers->LayerVisTab[layer->Number()]);
    // The name is found regardless of case and the same object comes back, now made visible. No
    // second layer is added, so the count below is "Layer 1" plus this one.
    EXPECT_EQ(Settings->LayerNeeded(QStringLiteral("SECTIONS"), true, false), layer);
    EXPECT_TRUE(Layers->LayerVisTab[layer->Number()]);
    EXPECT_EQ(Layers->Count(), 2);
}

TEST_F(LayersTest, ImageAndDxfNameOfALayer) {
    TQClass_Layer* layer = Layers->AddNewLayer(QStringLiteral("Top soil/Fill (2019)"));
    // Each space, slash and parenthesis becomes one underscore and runs are not merged, so the
    // space and the opening parenthesis before 2019 give two.
    EXPECT_EQ(layer->DXFName(), QStringLiteral("Top_soil_Fill__2019_"));
    EXPECT_EQ(layer->GetImageIndex(), -1);
    // The flags add up from here on and none is taken back, so each new image index also shows
    // which flag takes precedence over those set before it.
    layer->SetNoPrinter(true);
    EXPECT_EQ(layer->GetImageIndex(), 354);
    layer->SetNoScreen(true);
    EXPECT_EQ(layer->GetImageIndex(), 195);
    layer->SetSitePlanLayer(true);
    EXPECT_EQ(layer->GetImageIndex(), 94);
    layer->SetSectionObjectLayer(true);
    EXPECT_EQ(layer->GetImageIndex(), 167);
    // The site plan flag still answers true although the image now follows the section object
    // flag: the precedence concerns the image only.
    EXPECT_TRUE(Layers->IsSitePlanLayer(layer->Number()));
    EXPECT_FALSE(Layers->IsEmbeddedLayoutLayer(layer->Number()));
}

} // namespace
} // namespace quarvo::test
