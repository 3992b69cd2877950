// The layer services of a site object on its ground description: the automatic layer table, depth selections on
// a borehole, the layer texts of the log and the one-layer preview object, of a ground-description layer and of a
// table layer.
#include "definitions/CodeStringsTestSupport.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/grounddescription/GroundDescriptionTestSupport.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "objects/SiteObjectFixture.h"
#include "objects/graphics/TQClass_QuarvoObjectGraphics.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "support/QuarvoTest.h"
#include "support/GroundDescriptionFiles.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"

#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Checks what a site object and its graphics object make of layers: table choice, depth tests,
// previews, pictures, symbol logs and texts. The layers live either in boreholes of a ground
// description, which is the class data of GDTAB, or as records of LAYERS, and the services tell
// them apart by the table name. A name such as GDTAB:$LAB$ narrows the ground description to the
// borehole of one description type. The base fixture installs a configuration and creates the
// object from it; a derived fixture adds dictionary codes with signs and symbols for the drawing
// tests.
const QString GroundTable = QStringLiteral("GDTAB");
const QString Layers = QStringLiteral("LAYERS");

// The fixture type with the ground-description table "GDTAB" (type 2, class data) whose configuration has the
// standard 2 "DIN" with the description types $FIELD$ and $LAB$.
class GroundDescriptionLayersTest : public QuarvoTest {
protected:
    // Works from the table structure over the configuration to the object, so that the object is
    // created with its type already listing GDTAB and the configuration already installed.
    void SetUp() override {
        TQClass_TableStructure* gd = Fixture.Definitions().AddCoreTableStructure(GroundTable);
        gd->GetDescription()->SetTab_Type(2);
        gd->GetDescription()->SetTab_Opt(1u << 10);
        gd->GetFieldDefs()->AddCollectionClassItems(GetSystemStructure(QStringLiteral("LOCDEPTH"))->GetFieldDefs());
        // The two decimals given here show up in the layer texts, where a bottom of 2 reads as
        // 2.00.
        DefinitionsBuilder::Field(gd, QStringLiteral("DEPTHTO"), "N", 20, 2)->SetField_Unit(QStringLiteral("m"));
        Fixture.Definitions()
            .FindObjectType(QLatin1String(SiteObjectFixture::ObjectType), false)
            ->AddCoreTableDescriptor(GroundTable);

        auto conf = CreateRoot<TQClass_UGL_Conf>();
        // AddBorehole gives its boreholes the same standard number 2, which ties them to the
        // ground types and styles defined below.
        TQClass_UGL_Conf_Standard* din = AddStandard(*conf, 2, "DIN", 1);
        // the ground type 1 "Soil" codes its kind through the dictionary KINDS of the coded tests
        AddProperty(*din, 7, "Kind", "KINDS");
        auto* soil = din->UGL_Conf_GroundTypes()->AddClassToCollection<TQClass_UGL_Conf_GroundType>();
        soil->SetGroundTypeID(1);
        soil->SetCode(QStringLiteral("SOIL"));
        // The link gives ground type 1 exactly one property, number 7. SetGroundTypes relies on
        // this when it writes a code into the first property.
        soil->UGL_Conf_PropertyLinks()->AddClassToCollection<TQClass_UGL_Conf_PropertyLink>()->SetPropertyID(7);
        AddDescriptionType(*din, "Field", "$FIELD$");
        AddDescriptionType(*din, "Laboratory", "$LAB$");
        // the special translation style "Stratigraphy" fills the field STRAT with "strat"
        auto* strat = din->UGL_Conf_ExtendedTransStyleSheets()->AddClassToCollection<TQClass_UGL_Conf_TransStyleSheets>();
        strat->SetName(QStringLiteral("Stratigraphy"));
        strat->SetMacroName(QStringLiteral("STRAT"));
        // The template matches the root and writes a constant without reading the layer. A text
        // that contains "strat" thus proves that the style was run for the field.
        strat->MainLayerXSL()->SetContent(QStringLiteral(
            R"x(<?xml version="1.0" encoding="UTF-8"?><xsl:stylesheet version="1.0" )x"
            R"x(xmlns:xsl="http://www.w3.org/1999/XSL/Transform"><xsl:output method="text"/>)x"
            R"x(<xsl:template match="/">strat</xsl:template></xsl:stylesheet>)x"));
        // A fatal failure inside the helper ends just the helper. The wrapper makes SetUp return
        // as well, before an object is created on an incomplete configuration.
        ASSERT_NO_FATAL_FAILURE(InstallUGLConfiguration(Folder.path(), GroundTable, *conf));
        Object = Fixture.NewObject();
    }

    // Each call adds one more borehole to the object's single ground description, so a field and a
    // laboratory borehole can stand side by side. The macro is what a table name with a colon uses
    // to pick one of them.
    TQClass_UGL_Borehole* AddBorehole(TQClass_QuarvoObject& AObject, const char* AMacro) {
        auto* description =
            dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(AObject.TABLES_TableNeeded(GroundTable)->TableClassData());
        EXPECT_NE(description, nullptr);
        auto* borehole = description->UGL_Boreholes()->AddClassToCollection<TQClass_UGL_Borehole>();
        borehole->SetDescriptionTypeMacro(QLatin1String(AMacro));
        borehole->SetStandardID(2);
        return borehole;
    }
    // A layer states just its bottom, and its top is the bottom of the layer before it. Layers
    // must therefore be added from the surface down: bottoms 2 and 5 give 0-2 and 2-5.
    static TQClass_UGL_Layer* AddLayer(TQClass_UGL_Borehole& ABorehole, double ABottom, const char* AText) {
        auto* layer = ABorehole.LayerData()->UGL_Layers()->AddClassToCollection<TQClass_UGL_Layer>();
        layer->SetBottom(ABottom);
        layer->SetDescription(QLatin1String(AText));
        return layer;
    }

    // Members are destroyed in reverse order: the object goes first, then the folder with the
    // configuration, and last the fixture whose definitions the object was made from. Keep this
    // order when adding members.
    SiteObjectFixture Fixture;
    QTemporaryDir Folder;
    std::unique_ptr<TQClass_QuarvoObject> Object;
};

} // namespace

// The answer follows the data: a table qualifies once it holds layers, and the first qualifying
// one wins. Adding a single record to LAYERS is enough to move the result away from GDTAB.
TEST_F(GroundDescriptionLayersTest, TheAutomaticLayerTableCountsTheBoreholeLayers) {
    TQClass_UGL_Borehole* borehole = AddBorehole(*Object, "$FIELD$");
    EXPECT_EQ(Object->LAYERS_AutoFindTable(), QString()); // a borehole without layers, a table without records
    AddLayer(*borehole, 2.0, "Sand");
    EXPECT_EQ(Object->LAYERS_AutoFindTable(), GroundTable);
    // an earlier layer table with records comes first again
    Object->LAYERS_RecordNeeded(Layers, 0, -1, false);
    EXPECT_EQ(Object->LAYERS_AutoFindTable(), Layers);
}

TEST_F(GroundDescriptionLayersTest, ADepthSelectionOnTheGroundDescriptionTestsTheBoreholeLayer) {
    TQClass_UGL_Borehole* field = AddBorehole(*Object, "$FIELD$");
    AddLayer(*field, 2.0, "Sand");
    AddLayer(*field, 5.0, "Clay");
    AddLayer(*AddBorehole(*Object, "$LAB$"), 5.0, "Clay");
    auto preselection = CreateRoot<TQClass_PreSelection>();
    auto* selector = preselection->Selectors()->AddClassToCollection<TQClass_Selector>();
    selector->SetExpressionMacro(QStringLiteral("$GEOLDESC$ = 'Sand'"));
    // The field borehole has Sand from 0 to 2 and Clay from 2 to 5. Depth 2.0 still meets Sand, so
    // a layer includes its bottom. At 6.0 the borehole exists but has no layer, which fails the
    // test, whereas a missing borehole passes it. The plain name GDTAB uses the field borehole,
    // the first one added.
    const std::tuple<const char*, double, bool> cases[] = {
        {"GDTAB", 1.0, true},        {"GDTAB", 2.0, true},       {"GDTAB", 3.0, false},
        {"GDTAB", 6.0, false},       {"GDTAB:$LAB$", 1.0, false}, // the laboratory borehole has clay there
        {"GDTAB:$NONE$", 3.0, true}, // no borehole of that type: nothing to test
    };
    for (const auto& [table, depth, expected] : cases) {
        selector->SetSelectionObject(QLatin1String(table));
        // This holds even for $NONE$: naming the table makes it a depth selection, whether or not
        // a borehole of that type exists.
        ASSERT_TRUE(Object->LAYERS_HasDepthSelection(preselection.get())) << table;
        EXPECT_EQ(Object->LAYERS_CheckDepthSelection(preselection.get(), depth), expected) << table << " " << depth;
    }
}

TEST_F(GroundDescriptionLayersTest, ThePreviewHoldsOneGroundDescriptionLayerScaledToItsHeight) {
    TQClass_UGL_Borehole* source = AddBorehole(*Object, "$LAB$");
    AddLayer(*source, 2.0, "Sand");
    TQClass_UGL_Layer* clay = AddLayer(*source, 6.0, "Clay");
    // A sub-layer without a defined bottom is marked as lying at one depth. The values of
    // undefined depths are still stored, so the test can tell whether they were touched.
    auto addSubLayer = [&](double ATop, bool ATopDefined, double ABottom, bool ABottomDefined) {
        auto* subLayer = clay->UGL_SubLayers()->AddClassToCollection<TQClass_UGL_SubLayer>();
        subLayer->SetAtDefined(!ABottomDefined);
        subLayer->SetTop(ATop);
        subLayer->SetTopDefined(ATopDefined);
        subLayer->SetBottom(ABottom);
        subLayer->SetBottomDefined(ABottomDefined);
    };
    addSubLayer(3.0, true, 4.0, true);
    addSubLayer(5.0, true, 0, false);
    // The undefined top of 9.0 lies outside the layer on purpose: if it were scaled like a real
    // depth, the 9.0 expected below would change.
    addSubLayer(9.0, false, 5.5, true);

    auto preview = Fixture.NewObject();
    // Both objects get a record in LAYERS: the preview must drop its own, and must not take over
    // the one of the source.
    Object->LAYERS_RecordNeeded(Layers, 0, -1, false);
    preview->LAYERS_RecordNeeded(Layers, 0, -1, false);
    for (int run = 0; run < 2; ++run) { // a second change replaces the layer
        // Index 1 counts from zero and picks Clay from 2 to 6 m; the last argument is the height
        // it is scaled to. The layers are passed as a list, because the source could hold several
        // boreholes in the same table.
        preview->LAYERS_LayerPreview_Change(*Object, GroundTable, GroundTable, source->LayerData()->UGL_Layers(), 1,
                                            2.0);
        EXPECT_EQ(preview->TABLES_FindTable(Layers), nullptr); // the other tables are freed
        const auto* data = dynamic_cast<const TQClass_UGL_Borehole*>(preview->TABLES_FindLayerDataClass(GroundTable));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->DescriptionTypeMacro(), QStringLiteral("$LAB$"));
        EXPECT_EQ(data->StandardID(), 2);
        ASSERT_EQ(data->LayerData()->LayerCount(), 1);
        const TQClass_UGL_Layer* layer = data->LayerData()->Layer(0);
        EXPECT_EQ(layer->Description(), QStringLiteral("Clay"));
        EXPECT_EQ(layer->Top(), 0.0);
        EXPECT_EQ(layer->Bottom(), 2.0);
        // the defined depths keep their place in the layer (2 to 6 becomes 0 to 2); the others are left alone
        const std::tuple<double, double> depths[] = {{0.5, 1.0}, {1.5, 0}, {9.0, 1.75}};
        ASSERT_EQ(layer->UGL_SubLayers()->Count(), 3);
        for (int i = 0; i < 3; ++i) {
            // A depth d becomes (d - 2) * 2 / 4, from the layer's top 2, its thickness 4 and the
            // new height 2: 3 gives 0.5, 4 gives 1.0, 5 gives 1.5 and 5.5 gives 1.75.
            EXPECT_DOUBLE_EQ(layer->UGL_SubLayers()->SubLayer(i)->Top(), std::get<0>(depths[i])) << i;
            EXPECT_DOUBLE_EQ(layer->UGL_SubLayers()->SubLayer(i)->Bottom(), std::get<1>(depths[i])) << i;
        }
    }
    EXPECT_EQ(source->LayerData()->Layer(1)->UGL_SubLayers()->SubLayer(0)->Top(), 3.0); // the source is untouched

    // without the draw structure or the source table nothing is drawn
    preview->LAYERS_LayerPreview_Change(*Object, GroundTable, QStringLiteral("NOTAB"),
                                        source->LayerData()->UGL_Layers(), 1, 2.0);
    // The runs above had filled this table, so a change that cannot be carried out still clears
    // the preview and leaves no outdated layer in it.
    EXPECT_EQ(preview->TABLES_FindTable(GroundTable), nullptr);
    preview->LAYERS_LayerPreview_Change(*Object, QStringLiteral("NOTAB"), GroundTable,
                                        source->LayerData()->UGL_Layers(), 1, 2.0);
    EXPECT_EQ(preview->TABLES_FindTable(GroundTable), nullptr);
}

TEST_F(GroundDescriptionLayersTest, ThePreviewHoldsOneTableLayerWithItsComponentsScaled) {
    TQClass_Table* table = Object->TABLES_TableNeeded(Layers);
    const TQClass_TableStructure* structure = table->TableStructure();
    // With -1 as layer number the record becomes a main layer of its own. The text names the
    // depth, so that the copied layer can be recognised later.
    for (const char* depth : {"2", "6"}) {
        TQClass_Record* main = table->CreateLayerRecord(-1, -1);
        main->SetValue(QStringLiteral("DEPTHTO"), QLatin1String(depth));
        main->SetValue(QStringLiteral("PETRO"), QStringLiteral("layer to ") + QLatin1String(depth));
    }
    // Components hang on their main record through its LAYERID. The number is read back from the
    // second main record, found by layer index 1 with -1 for no component.
    const int layerID =
        table->FindRecord(1, -1, structure->GetDepthLayerIDFld(), structure->GetDepthLayerCntFld())
            ->GetValue(QStringLiteral("LAYERID"))
            .toInt();
    for (const auto& [from, to] : {std::pair{"3", "4"}, std::pair{"", "5"}}) {
        TQClass_Record* component = table->CreateLayerRecord(layerID, -1);
        component->SetValue(QStringLiteral("DEPTHFROM"), QLatin1String(from));
        component->SetValue(QStringLiteral("DEPTHTO"), QLatin1String(to));
    }

    auto preview = Fixture.NewObject();
    // No layer list is needed here: the layer and its components are taken from the records of the
    // source table.
    preview->LAYERS_LayerPreview_Change(*Object, Layers, Layers, nullptr, 1, 2.0);
    const TQClass_Table* drawn = preview->TABLES_FindTable(Layers);
    ASSERT_NE(drawn, nullptr);
    // One main record and its two components; the first layer, down to 2, is not copied. The main
    // record stands at index 0 and the components follow in their order.
    ASSERT_EQ(drawn->RecordCount(), 3);
    EXPECT_EQ(drawn->GetRecord(0)->GetValue(QStringLiteral("PETRO")), QStringLiteral("layer to 6"));
    // The new depth is written with two decimals, although the source holds the plain text 6.
    EXPECT_EQ(drawn->GetRecord(0)->GetValue(QStringLiteral("DEPTHTO")), QStringLiteral("2.00"));
    // 2 to 6 becomes 0 to 2; an empty depth stays empty
    const std::pair<const char*, const char*> components[] = {{"0.50", "1.00"}, {"", "1.50"}};
    for (int i = 0; i < 2; ++i) {
        // The scaling is that of the other preview test, with factor 0.5 from the top at 2: 3 and
        // 4 become 0.50 and 1.00, and 5 becomes 1.50. The empty text must not be read as 0, which
        // would give a depth above the layer.
        EXPECT_EQ(drawn->GetRecord(i + 1)->GetValue(QStringLiteral("DEPTHFROM")), QLatin1String(components[i].first));
        EXPECT_EQ(drawn->GetRecord(i + 1)->GetValue(QStringLiteral("DEPTHTO")), QLatin1String(components[i].second));
    }
    EXPECT_EQ(table->GetRecord(0)->GetValue(QStringLiteral("DEPTHTO")), QStringLiteral("2")); // the source is untouched

    preview->LAYERS_LayerPreview_Change(*Object, Layers, Layers, nullptr, 5, 2.0); // no such layer
    // An index without a layer leaves the table in place but empty, unlike an unknown table name,
    // after which the table is missing altogether.
    ASSERT_NE(preview->TABLES_FindTable(Layers), nullptr);
    EXPECT_EQ(preview->TABLES_FindTable(Layers)->RecordCount(), 0);
}

namespace {

// The ground types of the fixture coded in KINDS: "fill" a layer component (sign 7), "clay" a main part (sign 9),
// "sym" a symbol (44, symbol-log group 2), in standard 5.
class CodedGroundDescriptionTest : public GroundDescriptionLayersTest {
protected:
    // The base set-up must run first, since the borehole at the end is added to the object it
    // creates.
    void SetUp() override {
        GroundDescriptionLayersTest::SetUp();
        // Giving up the local ownership keeps the registration alive after this statement;
        // otherwise it would be destroyed at once and the codes could not be looked up while
        // drawing.
        QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
        // In each entry the first part is the code that the layers store, the second the text that
        // appears later as legend text.
        TQClass_Dictionary* kinds =
            AddCodeDictionary(*QuarvoDictionaryRegistration, QStringLiteral("KINDS"),
                              {"fill\tFill\tF", "clay\tClay\tC", "sym\tSymbol\tS"}, QStringLiteral(","));
        // Gives a code its graphic type, sign and symbol. The code must already be in KINDS,
        // because the result of the search is used directly.
        auto define = [&](const char* ACode, int AType, int ASign, int ASymbol) {
            TQClass_DictionaryCode* code = kinds->Codes()->FindCode(QLatin1String(ACode), false);
            TQClass_DictionaryCodeDef* def = code->CodeDefs()->DefaultCodeDef();
            def->Graphic()->SetGraphicType(quint16(AType));
            def->Graphic()->SetSymbolNumber(quint16(ASymbol));
            def->Sign()->SetIntensity(10);
            def->Sign()->SetSign1(quint16(ASign));
            return code;
        };
        define("fill", 2, 7, 0);
        define("clay", 2, 9, 0);
        // The sign is the same 7 as for "fill", so it is the symbol 44 that identifies this code
        // in a symbol log.
        define("sym", 1, 7, 44)->SetSymbolLogGroup(2);
        Borehole = AddBorehole(*Object, "$FIELD$");
    }
    // The description's ground types, one of type 1 per code.
    static void SetGroundTypes(TQClass_UGL_Description* ADescription, std::initializer_list<const char*> ACodes) {
        ASSERT_NE(ADescription, nullptr);
        TQClass_UGL_GroundTypes* types = ADescription->UGL_GroundTypes();
        // Clearing first makes the codes replace what the description held, so the count of ground
        // types equals the count of codes.
        types->FreeAll();
        for (const char* Code : ACodes) {
            auto* type = types->AddClassToCollection<TQClass_UGL_GroundType>();
            type->SetGroundTypeID(1);
            // Creates the property that the configuration links to ground type 1, so the type
            // number has to be set before. The count is checked before the first property is
            // written.
            type->PrepareNeededProperties(1, false);
            ASSERT_EQ(type->UGL_Properties()->Count(), 1);
            type->UGL_Properties()->Property(0)->SetPropValue(QLatin1String(Code));
        }
    }
    // The description text stays empty, so whatever is drawn comes from the codes. As with
    // AddLayer, the calls must go from top to bottom.
    TQClass_UGL_Layer* CodedLayer(double ABottom, std::initializer_list<const char*> ACodes) {
        TQClass_UGL_Layer* layer = AddLayer(*Borehole, ABottom, "");
        SetGroundTypes(layer->UGL_Description(), ACodes);
        return layer;
    }
    // Both depths are defined, so the sub-layer covers a range inside its layer and does not lie
    // at a single depth. The depths are absolute, not counted from the layer's top.
    static TQClass_UGL_SubLayer* CodedSubLayer(TQClass_UGL_Layer& ALayer, double ATop, double ABottom,
                                               std::initializer_list<const char*> ACodes) {
        auto* sub = ALayer.UGL_SubLayers()->AddClassToCollection<TQClass_UGL_SubLayer>();
        sub->SetAtDefined(false);
        sub->SetTop(ATop);
        sub->SetTopDefined(true);
        sub->SetBottom(ABottom);
        sub->SetBottomDefined(true);
        SetGroundTypes(sub->UGL_Description(), ACodes);
        return sub;
    }

    // Set by SetUp and not owned here; it belongs to the ground description of Object.
    TQClass_UGL_Borehole* Borehole = nullptr;
    std::unique_ptr<TQClass_QuarvoObjectGraphics> Graphics = CreateRoot<TQClass_QuarvoObjectGraphics>();
};

} // namespace

TEST_F(CodedGroundDescriptionTest, LayerPicturesCarryTheGroundTypeSignsAndDrawSeveralInterbedded) {
    CodedLayer(2, {"clay"});
    CodedLayer(5, {"fill", "clay"});
    CodedLayer(6, {});
    TSVO_LayerPics pictures;
    pictures.Settings.ATRCDrv = 5;
    EXPECT_TRUE(Graphics->LAYERS_CalculateMergedTablePictures(*Object, GroundTable, pictures));
    EXPECT_EQ(pictures.BreakProz, 73);
    ASSERT_EQ(pictures.Count(), 2); // a layer without ground type gets no picture
    const TSVO_LayerPic& clay = *pictures.At(0);
    EXPECT_EQ(clay.DrawType, TSVO_LayerDrawType::svoldt_mainlayer);
    ASSERT_EQ(clay.FillSign.MainSignsC, 1);
    EXPECT_EQ(clay.FillSign.MainSigns[0].Index, 9);
    // One ground type puts its sign into the layer picture itself. With several, as in the next
    // layer, the picture has no sign of its own and each type gets a part in SubPics.
    EXPECT_EQ(clay.SubPics, nullptr);
    const TSVO_LayerPic& mixed = *pictures.At(1);
    EXPECT_EQ(mixed.DrawType, TSVO_LayerDrawType::svoldt_interbedding);
    EXPECT_EQ(mixed.FillSign.MainSignsC, 0);
    ASSERT_NE(mixed.SubPics, nullptr);
    QStringList subs;
    // Puts legend text, depths, sign and share of a part into one text; a part without a sign
    // would show 0.
    for (const TSVO_ComponentPic* sub : *mixed.SubPics)
        subs << QStringLiteral("%1 %2-%3 %4 %5")
                    .arg(sub->LegendText)
                    .arg(sub->HG)
                    .arg(sub->LG)
                    .arg(sub->FillSign.MainSignsC ? sub->FillSign.MainSigns[0].Index : 0)
                    .arg(sub->Anteil);
    // Sorting makes the comparison independent of the order of the parts.
    subs.sort();
    // the unknown shares are shared out evenly
    EXPECT_EQ(subs, QStringList({QStringLiteral("Clay 2-5 9 50"), QStringLiteral("Fill 2-5 7 50")}));

    // a range cuts the layers it overlaps
    TSVO_LayerPics ranged;
    ranged.Settings.ATRCDrv = 5;
    // The automatic range has to be off for the two limits to count. From 1 to 3, the layer 0-2 is
    // cut to 1-2 and the layer 2-5 to 2-3.
    ranged.Settings.AutoRange = false;
    ranged.Settings.Von = 1;
    ranged.Settings.Bis = 3;
    Graphics->LAYERS_CalculateMergedTablePictures(*Object, GroundTable, ranged);
    ASSERT_EQ(ranged.Count(), 2);
    EXPECT_EQ(std::pair(ranged.At(0)->HG, ranged.At(0)->LG), std::pair(1.0, 2.0));
    EXPECT_EQ(std::pair(ranged.At(1)->HG, ranged.At(1)->LG), std::pair(2.0, 3.0));
    EXPECT_EQ(ranged.At(1)->SubPics->At(0)->HG, 2.0);
}

TEST_F(CodedGroundDescriptionTest, SymbolLogPicturesComeFromTheGroundTypesAndFillTheGapsBetweenSubLayers) {
    TQClass_UGL_Layer* layer = CodedLayer(10, {"fill", "sym"}); // the second ground type yields the symbol
    CodedSubLayer(*layer, 2, 4, {"sym"});
    CodedSubLayer(*layer, 6, 8, {"fill"});
    CodedLayer(12, {"fill"});
    TQOG_SymbolLogPictures plain;
    // The code carries group 2, but the call asks for 17, which is 15 more; the plain 2 at the end
    // of the test finds nothing. Without components the sub-layers are ignored, and the layer from
    // 10 to 12 gets no picture because "fill" has no symbol.
    EXPECT_TRUE(Graphics->LAYERS_CalcSymbolLogPictures(*Object, GroundTable, 17, false, plain, 5));
    ASSERT_EQ(plain.Count(), 1);
    EXPECT_DOUBLE_EQ(plain.At(0)->PictureTop, 0);
    EXPECT_DOUBLE_EQ(plain.At(0)->PictureBottom, 10);
    EXPECT_EQ(plain.At(0)->ConsistencyRefs[0].SymbolNr, 44);
    EXPECT_EQ(plain.At(0)->ConsistencyRefs[0].LegendText, QStringLiteral("Symbol"));

    TQOG_SymbolLogPictures withComponents;
    Graphics->LAYERS_CalcSymbolLogPictures(*Object, GroundTable, 17, true, withComponents, 5);
    QStringList ranges;
    for (const TQOG_SymbolLogPicture* picture : withComponents)
        ranges << QStringLiteral("%1-%2:%3")
                      .arg(picture->PictureTop)
                      .arg(picture->PictureBottom)
                      .arg(picture->ConsistencyRefs[0].SymbolNr);
    // The sub-layer from 2 to 4 has its own symbol and splits the layer, whose symbol fills 0-2
    // and the rest. The one from 6 to 8 yields no symbol, so it does not interrupt the last
    // picture from 4 to 10.
    EXPECT_EQ(ranges.join(QLatin1Char(' ')), QStringLiteral("0-2:44 2-4:44 4-10:44"));

    TQOG_SymbolLogPictures none; // a group below 15 matches no code
    EXPECT_FALSE(Graphics->LAYERS_CalcSymbolLogPictures(*Object, GroundTable, 2, false, none, 5));
}

TEST_F(CodedGroundDescriptionTest, ComponentPicturesOfTheBoreholeLogTypesAreThePlottedSubLayers) {
    TQClass_UGL_Layer* layer = CodedLayer(10, {"clay"});
    TQClass_UGL_SubLayer* lens = CodedSubLayer(*layer, 2, 4, {"fill"});
    lens->SetPlotToGraphic(true);
    lens->SetTransparentGraphic(true);
    // Coded like a drawable part but not marked for plotting, so it must be missing from the
    // result.
    CodedSubLayer(*layer, 6, 8, {"clay"})->SetPlotToGraphic(false);
    TSVO_ComponentPics components;
    components.Settings.ATRCDrv = 5;
    EXPECT_FALSE(Graphics->LAYERS_ComponentsQ1(*Object, GroundTable, components)); // not a borehole-log type
    // the object's own copy of its type, renamed
    auto* type =
        dynamic_cast<TQClass_ObjectType*>(Object->ObjectTypeDefinitions()->ObjectTypes()->CollectionItemClass(0));
    ASSERT_NE(type, nullptr);
    // Renaming the copy changes the descriptor of this object alone. The same call that was
    // refused above now succeeds, so the descriptor decides.
    type->SetDescriptor(QStringLiteral("Q1BORLOG"));
    ASSERT_EQ(Object->ObjectDescriptor(), QStringLiteral("Q1BORLOG"));
    EXPECT_TRUE(Graphics->LAYERS_ComponentsQ1(*Object, GroundTable, components));
    ASSERT_EQ(components.Count(), 1);
    const TSVO_ComponentPic& picture = *components.At(0);
    EXPECT_EQ(picture.DrawType, TSVO_ComponentDrawType::svocdt_layer);
    EXPECT_EQ(std::pair(picture.HG, picture.LG), std::pair(2.0, 4.0));
    EXPECT_TRUE(picture.Transparent);
    ASSERT_EQ(picture.FillSign.MainSignsC, 1);
    // Sign 7 belongs to "fill", the code of the sub-layer, and not to the "clay" around it, which
    // has 9.
    EXPECT_EQ(picture.FillSign.MainSigns[0].Index, 7);
}

TEST_F(GroundDescriptionLayersTest, LayerTextsTakeTheStyleFieldsOfEveryMacroItemForm) {
    TQClass_UGL_Borehole* borehole = AddBorehole(*Object, "$FIELD$");
    AddLayer(*borehole, 2.0, "Sand");
    auto graphics = CreateRoot<TQClass_QuarvoObjectGraphics>();
    // The same style field is written plain, with a separator in brackets, and with a condition
    // before the separator. In the third macro the depth 2.00 is greater than 1, so the separator
    // ": " is printed. The last macro reads the description directly, without a style.
    const char* const macros[][2] = {
        {"$DEPTHTO$ $STRAT$", "2.00 strat"},
        {"$DEPTHTO$$[, ]STRAT$", "2.00, strat"},
        {"$DEPTHTO$$%COND[#DEPTHTO#>1][: ]STRAT$", "2.00: strat"},
        {"$DEPTHTO$ $GEOLDESC$", "2.00 Sand"},
    };
    for (const auto& [macro, expected] : macros) {
        SCOPED_TRACE(macro);
        TSVO_LayerTexts texts;
        // The two zeros followed by true ask for the whole log; a later test passes 3 and 4 with
        // false to get a range.
        graphics->LAYERS_CalculateMacro(*Object, nullptr, GroundTable, 2, QString(), 0, 0, true, {},
                                        QLatin1String(macro), 1, texts, nullptr);
        ASSERT_EQ(texts.Count(), 1);
        EXPECT_EQ(texts.At(0)->TheText, QLatin1String(expected));
    }
}

TEST_F(GroundDescriptionLayersTest, SearchAndReplaceChangesTheGroundDescriptionOfADescriptionType) {
    TQClass_UGL_Borehole* field = AddBorehole(*Object, "$FIELD$");
    TQClass_UGL_Layer* sand = AddLayer(*field, 2.0, "Sand");
    sand->SetGroundUnit(QStringLiteral("Qa"));
    TQClass_UGL_Layer* clay = AddLayer(*field, 5.0, "Clay");
    TQClass_UGL_Layer* lab = AddLayer(*AddBorehole(*Object, "$LAB$"), 2.0, "Sand");
    TQClass_TableData* data = Object->TABLES_FindTable(GroundTable)->TableData();
    struct Case {
        QString Table;
        const char* Field;
        const char* Search;
        int Changes;
    };
    // The cases run one after another on the same layers, so the texts checked at the end hold the
    // sum of all changes. GROUNDUNIT counts 1 because just the sand layer has a unit with an "a",
    // and PETRO finds nothing in the ground description.
    const Case cases[] = {
        {GroundTable + QStringLiteral(":$FIELD$"), "GEOLDESC", "a", 2}, // the first "a" of each layer
        {GroundTable + QStringLiteral(":$FIELD$"), "GROUNDUNIT", "a", 1},
        {GroundTable + QStringLiteral(":$FIELD$"), "GEOLDESC", "x", 0},
        {GroundTable + QStringLiteral(":$FIELD$"), "PETRO", "o", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Field + QStringLiteral(" ") + c.Search);
        // Reset for each case, since an update flag left from the case before would hide that
        // nothing was changed.
        data->WasUpdateC = false;
        // Starts as true, so that the false checked below must have been written by the call.
        bool readOnly = true;
        EXPECT_EQ(Object->TABLES_SearchAndReplace(c.Table, QLatin1String(c.Field), QLatin1String(c.Search),
                                                  QStringLiteral("o"), readOnly, false),
                  c.Changes);
        EXPECT_FALSE(readOnly);
        EXPECT_EQ(data->WasUpdateC, c.Changes > 0);
    }
    EXPECT_EQ(sand->Description(), QStringLiteral("Sond"));
    EXPECT_EQ(clay->Description(), QStringLiteral("Cloy"));
    EXPECT_EQ(sand->GroundUnit(), QStringLiteral("Qo"));
    // The laboratory layer also reads "Sand"; the macro after the colon in the table name keeps it
    // out of the replacement.
    EXPECT_EQ(lab->Description(), QStringLiteral("Sand")); // the other description type is left alone
}

TEST_F(GroundDescriptionLayersTest, LayerTextsOfABoreholeRepeatTheSectionsForItsSubLayers) {
    TQClass_UGL_Borehole* borehole = AddBorehole(*Object, "$FIELD$");
    TQClass_UGL_Layer* sand = AddLayer(*borehole, 2.0, "Sand");
    sand->SetGroundUnit(QStringLiteral("Q"));
    auto* lens = sand->UGL_SubLayers()->AddClassToCollection<TQClass_UGL_SubLayer>();
    lens->SetAtDefined(false);
    lens->SetTop(0.5);
    lens->SetTopDefined(true);
    lens->SetBottom(1.0);
    lens->SetBottomDefined(true);
    lens->SetDescription(QStringLiteral("lens"));
    auto* stone = sand->UGL_SubLayers()->AddClassToCollection<TQClass_UGL_SubLayer>(); // from 1.5 to the bottom
    stone->SetAtDefined(false);
    stone->SetTop(1.5);
    stone->SetTopDefined(true);
    // Neither a bottom nor a single depth is defined, so the bottom of the layer stands in: the
    // texts below show 2.00 for it.
    stone->SetDescription(QStringLiteral("stone"));
    AddLayer(*borehole, 5.0, "Clay");
    auto graphics = CreateRoot<TQClass_QuarvoObjectGraphics>();
    // The section signs split the macro into three parts: the first is for the layer, the second
    // is repeated for each sub-layer with that sub-layer's values, and the third is for the layer
    // again. The sand layer gives "Sand", then ", lens 1.00" and ", stone 2.00", then " [Q]".
    const QString macro = QStringLiteral(u"$GEOLDESC$\u00a7, $GEOLDESC$ $DEPTHTO$\u00a7 [$GROUNDUNIT$]");

    TSVO_LayerTexts joined;
    // The last argument decides where the sub-layer parts go: with nullptr they are joined into
    // the layer's text, with a list they are put there as texts of their own.
    graphics->LAYERS_CalculateMacro(*Object, nullptr, GroundTable, 2, QString(), 0, 0, true, {}, macro, 1, joined,
                                    nullptr);
    ASSERT_EQ(joined.Count(), 2);
    EXPECT_EQ(joined.At(0)->TheText, QStringLiteral("Sand, lens 1.00, stone 2.00 [Q]"));
    EXPECT_EQ(joined.At(0)->LG, 2.0);
    // The layer comes from the ground description and not from a table row, so there is no record
    // to point to.
    EXPECT_EQ(joined.At(0)->LayerRecord, nullptr);
    // Clay has no sub-layers, so the middle part vanishes with its comma. The brackets are fixed
    // text and stay, even though the unit is empty.
    EXPECT_EQ(joined.At(1)->TheText, QStringLiteral("Clay []")); // a sub-layer's values do not stay behind

    TSVO_LayerTexts texts;
    TSVO_SubLayerTexts subs;
    graphics->LAYERS_CalculateMacro(*Object, nullptr, QStringLiteral("GDTAB:$FIELD$"), 2, QString(), 0, 0, true, {},
                                    macro, 1, texts, &subs);
    ASSERT_EQ(texts.Count(), 2);
    // The first and third parts close up once the sub-layer texts go to their own list.
    EXPECT_EQ(texts.At(0)->TheText, QStringLiteral("Sand [Q]"));
    ASSERT_EQ(subs.Count(), 2);
    // The third number is the depth at which the text is placed. For the lens it is the middle of
    // 0.5 and 1.0, which is 0.75. The stone has no bottom of its own, so its text stands at its
    // top, 1.5, and not at the middle, 1.75.
    const std::tuple<double, double, double, const char*> expected[] = {{0.5, 1.0, 0.75, ", lens 1.00"},
                                                                        {1.5, 2.0, 1.5, ", stone 2.00"}};
    for (int i = 0; i < 2; ++i) {
        const auto& [top, bottom, at, text] = expected[i];
        EXPECT_DOUBLE_EQ(subs.At(i)->HG, top) << i;
        EXPECT_DOUBLE_EQ(subs.At(i)->LG, bottom) << i;
        EXPECT_DOUBLE_EQ(subs.At(i)->BeiTiefe, at) << i;
        EXPECT_EQ(subs.At(i)->TheText, QLatin1String(text)) << i;
    }

    // a range takes the layers it overlaps; a description type without borehole gives nothing
    TSVO_LayerTexts inRange;
    // The range from 3 to 4 lies inside the clay from 2 to 5 and does not reach the sand, which
    // ends at 2.
    graphics->LAYERS_CalculateMacro(*Object, nullptr, GroundTable, 2, QString(), 3, 4, false, {}, macro, 1, inRange,
                                    nullptr);
    ASSERT_EQ(inRange.Count(), 1);
    EXPECT_EQ(inRange.At(0)->TheText, QStringLiteral("Clay []"));
    TSVO_LayerTexts none;
    graphics->LAYERS_CalculateMacro(*Object, nullptr, QStringLiteral("GDTAB:$LAB$"), 2, QString(), 0, 0, true, {},
                                    macro, 1, none, nullptr);
    EXPECT_EQ(none.Count(), 0);
}
