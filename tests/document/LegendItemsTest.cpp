// Legend entries and legend settings: the grid layout of the entries, compacting collected lists, the groundwater
// entry texts, the object-frame source name, collecting an element's own entries, the help numbers of the settings,
// and storing and loading.
#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/DocumentTestClasses.h"
#include "document/TQ_LegendItems.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_Record.h"

namespace quarvo::test {
namespace {

using LegendItemsTest = QuarvoTest;

// An entry whose only symbol is a line of the colour.
TQClass_LegendItem* AddLineEntry(TQClass_LegendItems& AItems, const QString& AText, TColor AColor,
                                 TLegendItemType AType = TLegendItemType::legit_LayerMainSign) {
    auto* item = AItems.AddClassToCollection<TQClass_LegendItem>();
    item->SetText(AText);
    item->SetItemType(AType);
    // The colour is the only thing that differs between these symbols, so entries of equal colour
    // count as having the same symbol when a list is compacted.
    item->LegendSymbols()->AddClassToCollection<TQClass_Line>()->SetColor(AColor);
    return item;
}

QStringList Texts(const TQClass_LegendItems& AItems) {
    QStringList texts;
    // The texts keep the order of the collection, so comparing the lists checks the sorting as
    // well.
    for (int i = 0; i < AItems.Count(); ++i) texts << AItems.Item(i)->Text();
    return texts;
}

// Defaults: symbol 100 x 50, spaces 50/50, borders 30/20, text right of the symbol. With texts of at most 200 x 40
// a cell is 400 wide and 100 high.
TEST_F(LegendItemsTest, SizesFollowTheGrid) {
    struct Case {
        const char* Name;
        int Entries, AvailableX, SizeX, SizeY;
    };
    // Width is columns x 400 + 2 x 30, less one gap of 50 when there are several columns; height
    // is rows x 100 + 2 x 20 - 50. Seven entries in 1210: three columns need 1200 + 60 - 50 = 1210
    // and just fit, and three rows give 300 + 40 - 50 = 290. At 100 not even one cell fits, but
    // one column is used all the same, so the result is wider than the space offered.
    const Case cases[] = {
        {"empty: borders only, one row counted", 0, 1000, 60, 90},
        {"one entry: no gap taken off", 1, 1000, 460, 90},
        {"seven in three columns", 7, 1210, 1210, 290},
        {"narrower than one cell: one column", 2, 100, 460, 190},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto legend = CreateRoot<TQClass_GraphicLegend>();
        auto items = CreateRoot<TQClass_LegendItems>();
        for (int i = 0; i < c.Entries; ++i) AddLineEntry(*items, QString::number(i), TColor(i));
        // sizeX goes in as the available width and comes back as the width used; sizeY only comes
        // back.
        int sizeX = c.AvailableX, sizeY = 0;
        items->CalculatePositions(*legend, sizeX, sizeY, 200, 40);
        EXPECT_EQ(sizeX, c.SizeX);
        EXPECT_EQ(sizeY, c.SizeY);
    }
}

TEST_F(LegendItemsTest, ZeroCellWidthGivesOneColumn) {
    auto legend = CreateRoot<TQClass_GraphicLegend>();
    TQClass_LegendItemStructure* structure = legend->LegendItemStructure();
    // With symbol width, spaces and the widest text all at 0 a cell has no width, so the number of
    // columns cannot be had by dividing by it. The entries then stand in a single column.
    structure->SetSymbolWidth(0);
    structure->SetSymbolHeight(10);
    TQClass_LegendOptions* options = legend->LegendOptions();
    options->SetElementSpaceX(0);
    options->SetElementSpaceY(0);
    options->SetBorderSpaceX(0);
    options->SetBorderSpaceY(0);
    auto items = CreateRoot<TQClass_LegendItems>();
    for (int i = 0; i < 3; ++i) AddLineEntry(*items, QString::number(i), TColor(i));
    int sizeX = 500, sizeY = 0;
    items->CalculatePositions(*legend, sizeX, sizeY, 0, 0);
    EXPECT_EQ(sizeX, 0);
    // A row is as high as the symbol, 10, with no space added: three rows give 30, and the third
    // entry runs from 20 to 30.
    EXPECT_EQ(sizeY, 30);
    EXPECT_EQ(items->Item(2)->SymbolRect, (TRect{0, 20, 0, 30}));
}

// The second of two entries (text 80 x 20 of at most 200 x 40) stands in the second column.
TEST_F(LegendItemsTest, EntryRectanglesByTextAlign) {
    struct Case {
        quint8 TextAlign;
        TRect Text, Symbol;
    };
    // A value no layout gives, so a rectangle that was never written can be told from a computed
    // one.
    const TRect untouched{-1, -1, -1, -1};
    // For 0 and 1 the second cell starts at 30 + 400 = 430. With 1 the text begins at 530 + 50 =
    // 580 and takes the full 200 x 40; with 0 it ends at 430 + 200 = 630 and keeps its own 80 x
    // 20. Its top is centred on the symbol: 20 + (50 - 20) / 2 = 35. For 2 and 3, text above or
    // below the symbol, a cell is 200 + 50 wide, so the second one starts at 280 and both parts
    // are centred on 380. The value 4 is no known alignment and writes nothing.
    const Case cases[] = {
        {0, {550, 35, 630, 55}, {680, 20, 780, 70}}, // texts right-aligned against the symbol
        {1, {580, 35, 780, 75}, {430, 20, 530, 70}}, // texts start at one x
        {2, {340, 20, 420, 60}, {330, 110, 430, 160}},
        {3, {340, 120, 420, 160}, {330, 20, 430, 70}},
        {4, untouched, untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.TextAlign));
        auto legend = CreateRoot<TQClass_GraphicLegend>();
        legend->LegendItemStructure()->SetTextAlign(c.TextAlign);
        auto items = CreateRoot<TQClass_LegendItems>();
        for (int i = 0; i < 2; ++i) {
            TQClass_LegendItem* item = AddLineEntry(*items, QString::number(i), TColor(i));
            // The text sizes are run-time fields, entered by hand here because CalculatePositions
            // takes them as given and does not measure.
            item->TextSizeX = 80;
            item->TextSizeY = 20;
            item->TextRect = item->SymbolRect = untouched;
        }
        int sizeX = 1000, sizeY = 0;
        items->CalculatePositions(*legend, sizeX, sizeY, 200, 40);
        EXPECT_EQ(items->Item(1)->TextRect, c.Text);
        EXPECT_EQ(items->Item(1)->SymbolRect, c.Symbol);
    }
}

TEST_F(LegendItemsTest, TextSymbolsGiveTheSymbolCell) {
    auto legend = CreateRoot<TQClass_GraphicLegend>();
    auto items = CreateRoot<TQClass_LegendItems>();
    AddLineEntry(*items, QStringLiteral("line"), 1);
    auto* item = items->AddClassToCollection<TQClass_LegendItem>();
    item->LegendSymbols()->AddClassToCollection<TQClass_SymbolText>()->SetSymbolTextValue(QStringLiteral("Depth"));
    EXPECT_FALSE(items->Item(0)->HasTextSymbol());
    EXPECT_TRUE(item->HasTextSymbol());
    // The size of the text symbols belongs to the whole list, so one entry with such a symbol
    // widens every cell from 100 to 300 for the symbol part.
    items->TextSymbolX = 300;
    items->TextSymbolY = 10;
    int sizeX = 2000, sizeY = 0;
    items->CalculatePositions(*legend, sizeX, sizeY, 200, 40);
    // Cell 300 + 200 + 2 * 50 wide: two columns, minus one gap.
    EXPECT_EQ(sizeX, 2 * 600 + 60 - 50);
    // Three columns of 600 would fit into 2000, but no more columns are counted than there are
    // entries.
    EXPECT_EQ(item->SymbolRect.Width(), 300);
}

TEST_F(LegendItemsTest, CompactRemovesSortsAndMergesBySymbol) {
    auto items = CreateRoot<TQClass_LegendItems>();
    AddLineEntry(*items, QStringLiteral("C"), 2);
    AddLineEntry(*items, QStringLiteral("A\r\nB"), 1);
    AddLineEntry(*items, QStringLiteral("A"), 1);
    AddLineEntry(*items, QStringLiteral("C"), 2); // identical with the first
    AddLineEntry(*items, QStringLiteral("a"), 3); // sorts after the capitals
    // Sorting puts "A" before "A\r\nB". Both have colour 1, so they become one entry, in which the
    // line A is not repeated and B is added. The second C falls away, and "a" stays on its own
    // because of its colour.
    items->Compact();
    EXPECT_EQ(Texts(*items), (QStringList{"A\r\nB", "C", "a"}));
}

TEST_F(LegendItemsTest, MergedLinesAreComparedWithTheFirstEntryBeforeTheMerge) {
    auto items = CreateRoot<TQClass_LegendItems>();
    AddLineEntry(*items, QStringLiteral("A"), 1);
    AddLineEntry(*items, QStringLiteral("B\r\nA\r\nB"), 1);
    // The first entry consists of the line A only. The A of the second entry is therefore skipped,
    // but both of its B lines are added, because the second B is not compared with the one just
    // merged in.
    items->Compact();
    EXPECT_EQ(Texts(*items), (QStringList{"A\r\nB\r\nB"}));
}

TEST_F(LegendItemsTest, GroundwaterEntriesByKind) {
    auto items = CreateRoot<TQClass_LegendItems>();
    auto line = CreateRoot<TQClass_Line>();
    // A language is set on purpose so that the check further down can tell whether the call leaves
    // the current language as it was.
    CurrentUILanguage = TResourceLanguage::gstr_france;
    TSVO_GWaterPic pic;
    // These two kinds have no legend entry: the call returns null and adds nothing to the list.
    for (quint8 type : {8, 9}) {
        pic.GWType = type;
        EXPECT_EQ(items->AddGroundwaterLegendSymbol(pic, 0, line.get(), false), nullptr);
    }
    EXPECT_EQ(items->Count(), 0);
    // Kind 5 does get an entry, with a plain dash as its text.
    pic.GWType = 5;
    TQClass_LegendItem* item = items->AddGroundwaterLegendSymbol(pic, 0, line.get(), false);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Text(), QStringLiteral("-"));
    EXPECT_EQ(item->ItemType(), TLegendItemType::legit_Groundwater);
    auto* symbol = dynamic_cast<TQClass_DataSeqSymbol*>(item->LegendSymbols()->CollectionItemClass(0));
    ASSERT_NE(symbol, nullptr);
    // Both sizes are -1 here, unlike a sample's symbol, which has a width of 30.
    EXPECT_EQ(symbol->XWide(), -1);
    EXPECT_EQ(symbol->YWide(), -1);
    EXPECT_EQ(CurrentUILanguage, TResourceLanguage::gstr_france);
    // 19 still has a text of its own, while 20 answers with an empty one instead of failing.
    EXPECT_EQ(TQClass_LegendItems::GroundwaterLegendText(19), GetText(6134));
    EXPECT_EQ(TQClass_LegendItems::GroundwaterLegendText(20), QString());
}

TEST_F(LegendItemsTest, PictureRecordEntries) {
    struct Case {
        int DrawType1, DrawType2;
        QStringList Texts;
    };
    // Each of the two references can give an entry of its own. A DrawType of 0 gives none, so 0
    // and 5 leave only the second; 42 and 42 leave nothing; 3 and 7 give both in their order.
    const Case cases[] = {
        {0, 5, {"second"}},
        {42, 42, {}},
        {3, 7, {"first", "second"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Texts.join(','));
        auto items = CreateRoot<TQClass_LegendItems>();
        TConsistencyRefs refs;
        refs[0].DrawType = c.DrawType1;
        refs[0].LegendText = QStringLiteral("first");
        refs[1].DrawType = c.DrawType2;
        refs[1].LegendText = QStringLiteral("second");
        // The result is the number of entries added, not an entry as with the other Add methods.
        // The line may be null.
        EXPECT_EQ(items->AddConsistencyLegendSymbol(refs, QStringLiteral("signs"), nullptr), c.Texts.size());
        EXPECT_EQ(Texts(*items), c.Texts);
        for (int i = 0; i < items->Count(); ++i)
            EXPECT_EQ(items->Item(i)->ItemType(), TLegendItemType::legit_Consistency);
    }
    auto items = CreateRoot<TQClass_LegendItems>();
    TSVO_SamplePic sample;
    sample.LegendText = QStringLiteral("core sample");
    TQClass_LegendItem* item = items->AddSampleLegendSymbol(sample, QString(), QString(), nullptr);
    EXPECT_EQ(item->Text(), QStringLiteral("core sample"));
    EXPECT_EQ(item->ItemType(), TLegendItemType::legit_Samples);
    auto* symbol = static_cast<TQClass_DataSeqSymbol*>(item->LegendSymbols()->CollectionItemClass(0));
    EXPECT_EQ(std::pair(symbol->XWide(), symbol->YWide()), std::pair(qint16(30), qint16(-1)));
}

// The graphic symbol of the entry's first (data-sequence) symbol.
const TQClass_GraphicSymbol* GraphicSymbolOf(const TQClass_LegendItem* AItem) {
    // Every step passes a null on: no entry, a first symbol of another class or an inner symbol of
    // another class all end in null. One check for null at the caller thus covers the whole chain.
    const auto* seq = AItem ? dynamic_cast<const TQClass_DataSeqSymbol*>(AItem->LegendSymbols()->CollectionItemClass(0))
                            : nullptr;
    return seq ? dynamic_cast<const TQClass_GraphicSymbol*>(seq->Symbol()) : nullptr;
}

TEST_F(LegendItemsTest, DataSequenceSymbolsArePreparedFromTheirSources) {
    auto items = CreateRoot<TQClass_LegendItems>();
    auto line = CreateRoot<TQClass_Line>();
    line->SetColor(0x00FF00);
    auto fill = CreateRoot<TQClass_SignOutLine>();
    fill->SetSolidSingleColor(0x0000FF);
    // The outline gets a colour of its own, apart from the fill's, so the check below shows that
    // the symbol took over the outline from this source.
    fill->OutLine()->SetColor(0x123456);

    const TQClass_GraphicSymbol* component = GraphicSymbolOf(
        items->AddComponentLegendSymbol(QStringLiteral("SYMS"), QStringLiteral("gravel"), 12, 40, 20, fill.get()));
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->SymbolDefs()->SymbTab(), QStringLiteral("SYMS"));
    EXPECT_EQ(component->SymbolDefs()->Index(), 12);
    EXPECT_EQ(component->SignOutLine()->OutLine()->Color(), 0x123456u);
    auto search = CreateRoot<TQClass_SingleSymbol>();
    // The table name is found in another case too, but the index has to be equal: 12 is there, 13
    // is not.
    search->SetSymbTab(QStringLiteral("syms"));
    search->SetIndex(12);
    EXPECT_TRUE(items->HasSymbol(search.get()));
    search->SetIndex(13);
    EXPECT_FALSE(items->HasSymbol(search.get()));

    TDrawSign wellSign;
    TSVO_WellPic well(0, 1, 2, 0, 0, 0, wellSign, 0, 0, 0, 0);
    const TQClass_GraphicSymbol* filter = GraphicSymbolOf(items->AddFilterLegendSymbol(well, QStringLiteral("SGN")));
    ASSERT_NE(filter, nullptr);
    // The table and index of the symbol are fixed for a filter; the sign table passed in goes to
    // the fill instead.
    EXPECT_TRUE(filter->SymbolDefs()->IsSampleTypesSymbol());
    EXPECT_EQ(filter->SymbolDefs()->Index(), 0);
    EXPECT_EQ(filter->SignOutLine()->Sign()->SignDefs()->SignTab(), QStringLiteral("SGN"));

    TConsistencyRefs refs;
    refs[0].DrawType = 3;
    // The second reference gives no entry, so exactly one is added. Only the count comes back, so
    // the entry itself is fetched as the last one of the list.
    refs[1].DrawType = 0;
    ASSERT_EQ(items->AddConsistencyLegendSymbol(refs, QString(), line.get()), 1);
    const TQClass_GraphicSymbol* consistency = GraphicSymbolOf(items->Item(items->Count() - 1));
    ASSERT_NE(consistency, nullptr);
    EXPECT_TRUE(consistency->SymbolDefs()->IsConsistencySymbol());

    TSVO_SamplePic sample;
    const TQClass_GraphicSymbol* sampled =
        GraphicSymbolOf(items->AddSampleLegendSymbol(sample, QString(), QString(), line.get()));
    ASSERT_NE(sampled, nullptr);
    EXPECT_TRUE(sampled->SymbolDefs()->IsSampleTypesSymbol());
    // The green of the line passed in has become the outline of the symbol.
    EXPECT_EQ(sampled->SignOutLine()->OutLine()->Color(), 0x00FF00u);

    TSVO_GWaterPic water;
    water.GWType = 1;
    const TQClass_GraphicSymbol* groundwater =
        GraphicSymbolOf(items->AddGroundwaterLegendSymbol(water, 0, line.get(), false));
    ASSERT_NE(groundwater, nullptr);
    EXPECT_TRUE(groundwater->SymbolDefs()->IsGroundwaterSymbol());
}

// The symbol of a data sequence shows the parts of its graphic symbol in the tree, each with its own help.
TEST_F(LegendItemsTest, ADataSequenceSymbolShowsItsDefinitionThenItsFillAndOutline) {
    GLOBAL_Images = new TGLOBAL_Images;
    auto symbol = CreateRoot<TQClass_DataSeqSymbol>();
    const auto* graphic = dynamic_cast<const TQClass_GraphicSymbol*>(symbol->Symbol());
    // All parts are checked first, because the lines below follow these pointers without asking
    // again.
    ASSERT_TRUE(graphic && graphic->SymbolDefs() && graphic->SignOutLine());
    EXPECT_EQ(symbol->HelpClassID(), 1519);
    EXPECT_EQ(graphic->SymbolDefs()->HelpClassID(), 1523);
    EXPECT_EQ(graphic->SignOutLine()->HelpClassID(), 1525);

    TQuarvoTreeView tree;
    EXPECT_TRUE(symbol->GetTreeViewUI_NodeHasChildren());
    symbol->TreeViewUI_AddRootClassTree(tree.TreeViewHandler());
    // The node is looked up by the object it stands for, not by its caption, so the test does not
    // depend on the language.
    const TQuarvoTreeNode* node = tree.SearchNodeByData(symbol.get(), false);
    ASSERT_NE(node, nullptr);
    // The graphic symbol gets no node of its own; its two parts hang directly below the data
    // sequence symbol.
    ASSERT_EQ(node->Count(), 2);
    // The cast makes both sides pointers to the same base class, so that the addresses can be
    // compared.
    EXPECT_EQ(node->Items(0)->Data(), static_cast<const TObject*>(graphic->SymbolDefs()));
    EXPECT_EQ(node->Items(1)->Data(), static_cast<const TObject*>(graphic->SignOutLine()));
    // The symbol is taken out of the tree while both still exist. The tree was created later and
    // is therefore destroyed first.
    symbol->TreeViewUI_RemoveClass();
}

TEST_F(LegendItemsTest, DisplaySourceElementNameShowsTheObjectFrame) {
    auto options = CreateRoot<TQClass_LegendOptions>();
    // The stored name is a fixed key that does not depend on the language; what the user sees is
    // the text in the current one.
    options->SetSourceElementName(QStringLiteral("%OBJECTFRAMELEGEND"));
    EXPECT_EQ(options->DisplaySourceElementName(), GetText(1032));
    // The way back from the shown text to the key ignores case, so a name typed in capitals is
    // recognised.
    options->SetDisplaySourceElementName(GetText(1032).toUpper());
    EXPECT_EQ(options->SourceElementName(), ObjectFrameLegendName);
    // Any other name passes unchanged in both directions.
    options->SetDisplaySourceElementName(QStringLiteral("Log 1"));
    EXPECT_EQ(options->SourceElementName(), QStringLiteral("Log 1"));
    EXPECT_EQ(options->DisplaySourceElementName(), QStringLiteral("Log 1"));
}

// A rectangle with a list of its own entries.
class TTestLegendProducer : public TTestRectangleElement {
    QUARVO_CLASS(TTestLegendProducer, TTestRectangleElement)
public:
    // The list is created through its class reference and held as the base type. The cast below is
    // valid because Items is never given an object of another class.
    std::unique_ptr<TQ_Quarvo> Items = CreateRoot(TQClass_LegendItems::Class());
    TQClass_LegendItems* LEGEND_GetItems() override { return static_cast<TQClass_LegendItems*>(Items.get()); }
};

QUARVO_CLASS_IMPL(TTestLegendProducer)

TEST_F(LegendItemsTest, CollectingCopiesTheOwnEntriesOfTheAskedTypes) {
    auto producer = CreateRoot<TTestLegendProducer>();
    TQClass_LegendItems* own = producer->LEGEND_GetItems();
    using enum TLegendItemType;
    AddLineEntry(*own, QStringLiteral("main"), 1, legit_LayerMainSign)->TextSizeX = 77;
    AddLineEntry(*own, QStringLiteral("sample"), 2, legit_Samples);
    AddLineEntry(*own, QStringLiteral("sub"), 3, legit_LayerSubSign);
    // This entry was added with a type that is asked for below, so only the overwritten value
    // keeps it from being copied. An unknown value is skipped, not treated as a match.
    own->Item(2)->SetPVByte(3, 9); // no item type
    auto destination = CreateRoot<TQClass_LegendItems>();
    // Of the three entries only the first is copied: the sample's type is not asked for, and the
    // third no longer has a valid type.
    producer->LEGEND_CollectItems(TLegendItemTypes{legit_LayerMainSign, legit_LayerSubSign}, destination.get());
    ASSERT_EQ(Texts(*destination), (QStringList{"main"}));
    EXPECT_EQ(destination->Item(0)->TextSizeX, 0); // run-time fields stay behind
    // Collecting copies; the producer's own list keeps its entries.
    EXPECT_EQ(own->Count(), 3);
}

TEST_F(LegendItemsTest, HelpReachesEveryPartOfTheLegendSettings) {
    auto legend = CreateRoot<TQClass_GraphicLegend>();
    const TQClass_SignOutLine* outline = legend->SignOutline();
    const TQClass_GraphicSign* sign = outline->Sign();
    // The table below calls each part, so all of them have to exist before it is used.
    ASSERT_TRUE(sign && sign->SignDefs() && sign->Colors() && outline->OutLine());
    struct Case {
        const char* Name;
        const TQ_Quarvo* Part;
        int Help;
    };
    // The number depends on where a part is used, not just on its class: the fill and outline part
    // answers 2716 here, but 1525 inside a data sequence symbol.
    const Case cases[] = {
        {"legend", legend.get(), 2701},
        {"options", legend->LegendOptions(), 2696},
        {"item structure", legend->LegendItemStructure(), 2703},
        {"font", legend->LegendItemStructure()->Font(), 2734},
        {"sign outline", outline, 2716},
        {"sign", sign, 2718},
        {"sign definition", sign->SignDefs(), 2720},
        {"sign colours", sign->Colors(), 2722},
        {"outline line", outline->OutLine(), 2724},
    };
    for (const Case& c : cases) EXPECT_EQ(c.Part->HelpClassID(), c.Help) << c.Name;
}

TEST_F(LegendItemsTest, StoredAndLoadedAgainKeepsTheBytes) {
    auto legend = CreateRoot<TQClass_GraphicLegend>();
    EXPECT_EQ(legend->LegendStartOffsetX(), -200);
    EXPECT_EQ(legend->LegendEndOffsetX(), 200);
    EXPECT_EQ(legend->LegendOptions()->FixedWidth(), 500);
    // Values other than the defaults are stored, so a load that skipped them would show up in the
    // comparison.
    legend->LegendOptions()->SetSourceElementName(QStringLiteral("Log 1"));
    legend->LegendItemStructure()->SetTextAlign(3);
    auto items = CreateRoot<TQClass_LegendItems>();
    TQClass_LegendItem* item = AddLineEntry(*items, QStringLiteral("A\r\nB"), 4);
    // The entry now holds three symbols of different classes, so loading has to recreate the right
    // class for each member of the collection.
    item->LegendSymbols()->AddClassToCollection<TQClass_SymbolText>()->SetSymbolTextValue(QStringLiteral("x"));
    item->LegendSymbols()->AddClassToCollection<TQClass_DataSeqSymbol>()->SetXWide(35);
    for (TQ_Quarvo* original : {static_cast<TQ_Quarvo*>(legend.get()), static_cast<TQ_Quarvo*>(items.get())}) {
        TQuarvoStream first;
        original->SaveQuarvoClassToStream(first);
        // The new object has the run-time class of the original, which lets one loop serve both
        // the legend and the entry list.
        auto loaded = CreateRoot(original->ClassType());
        // Saving leaves the stream at its end; without going back to the start, the load would
        // find nothing to read.
        first.SetPosition(0);
        loaded->LoadQuarvoClassFromStream(first);
        TQuarvoStream second;
        loaded->SaveQuarvoClassToStream(second);
        // Equal bytes show that nothing was lost or changed on the way through the object, and the
        // comparison below checks the loaded object itself.
        EXPECT_EQ(second.Bytes(), first.Bytes());
        EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(original));
    }
}

TEST_F(LegendItemsTest, TheLegendClassesAreKnownToTheFrameTable) {
    // Only these four names matter: registrations that lack some other class do not make the test
    // fail, and neither does an empty list.
    for (const char* name :
         {"TQClass_DataSeqSymbol", "TQClass_LegendItemStructure", "TQClass_LegendOptions", "TQClass_GraphicLegend"})
        for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
            EXPECT_FALSE(pair.MissingNames.contains(QLatin1String(name))) << name;
}

} // namespace
} // namespace quarvo::test
