// The ground description of a site object on each database system: saved as the class data of its
// ground-description table and read back whole through another connection, the database version raised to 3, and
// the site object's services that read it (layer data sources, description types, depth range, unit conversion).
#include "SiteObjectDatabaseTestSupport.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_UnitSystems.h"
#include "dictionaries/grounddescription/GroundDescriptionTestSupport.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "core/TQClass_StringList.h"
#include "platform/StringList.h"
#include "support/GlobalDefinitions.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_Selectors.h"
#include "tables/UnitCatalogueFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Used by all three saves below. Before each of them the test sets WasUpdateC on the table data
// itself, since Fill changes only the class data.
const TPJO_SaveLOCOptions SaveOptions{TPJO_SaveLOCOption::slo_CalcUpdateFlags};

// The fixture type with the ground-description table "GDTAB" (table type 2, class data) whose configuration has
// the description types $FIELD$ and $LAB$; its depths are shown in feet in "{US}".
class GroundDescriptionDatabaseTest : public SiteObjectDatabaseTest {
protected:
    // The order counts: the definitions with GDTAB are completed and made global, the units and
    // the configuration follow, and the database is opened last, when all of them are in place.
    void SetUp() override {
        SiteObjectDatabaseTest::SetUp();
        // A skip or a fatal assertion inside the base's SetUp returns only from that function, so
        // the outcome has to be asked for here before anything is built on it.
        if (SetUpStopped()) return;
        SiteObjectFixture fixture;
        TQClass_ObjectTypeDefinitions& definitions = fixture.Definitions();
        TQClass_TableStructure* gd = definitions.AddCoreTableStructure(QStringLiteral("GDTAB"));
        gd->GetDescription()->SetTab_Type(2);
        gd->GetDescription()->SetTab_Opt(1u << 10);
        gd->GetFieldDefs()->AddCollectionClassItems(GetSystemStructure(QStringLiteral("LOCDEPTH"))->GetFieldDefs());
        TQClass_FieldDef* depth = DefinitionsBuilder::Field(gd, QStringLiteral("DEPTHTO"), "N", 20, 2);
        // The stored depth is in metres, and the view attached below names feet for "{US}".
        // Together with the metre and foot units installed further down, this lets a load in
        // "{US}" turn 2.0 into about 6.56.
        depth->SetField_Unit(QStringLiteral("m"));
        auto* view = depth->Field_ParameterViews()->AddClassToCollection<TQClass_ParameterView>();
        view->SetUnitSymbol(QStringLiteral("ft"));
        view->UnitSystems()->AddString(QStringLiteral("{US}"));
        definitions.FindObjectType(QLatin1String(SiteObjectFixture::ObjectType), false)
            ->AddCoreTableDescriptor(QStringLiteral("GDTAB"));
        // The structure, its fields and its entry in the object type are complete at this point,
        // ahead of the opening of the database.
        SetGlobalObjectTypeDefinitions(definitions);
        InstallMetreFootUnits();

        auto conf = CreateRoot<TQClass_UGL_Conf>();
        TQClass_UGL_Conf_Standard* din = AddStandard(*conf, 2, "DIN", 1);
        // The order of the two types matters: Fill sets no description type on its boreholes, and
        // the first test expects $FIELD$ for the first borehole and $LAB$ for the second.
        AddDescriptionType(*din, "Field", "$FIELD$");
        AddDescriptionType(*din, "Laboratory", "$LAB$");
        // The style sheet writes plain text, the word "to" and the attribute To of the main layer.
        // The third test relies on this form when it expects "to 2.00" for a layer ending at 2.0.
        din->UGL_Conf_TransStyleSheets()->MainLayerXSL()->SetContent(QStringLiteral(
            R"x(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"><xsl:output method="text"/>)x"
            R"x(<xsl:template match="/">to <xsl:value-of select="MAINLAYER/@To"/></xsl:template></xsl:stylesheet>)x"));
        din->UGL_Conf_TransStyleSheets()->SubLayerXSL()->SetContent(
            din->UGL_Conf_TransStyleSheets()->MainLayerXSL()->Content());
        // The file name has to be the table's descriptor with the ending UGL, because the loader
        // below is given only the folder and "GDTAB".
        QFile file(Folder.filePath(QStringLiteral("GDTAB.UGL")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(StoredBytes(*conf));
        // Closing writes out buffered bytes, so the loader that opens the file by its path finds
        // all of it.
        file.close();
        // Has to run before the global QuarvoUGLConfigs is used in the next line.
        SystemLibraryHooks().Run(TSystemLibraryHook::slh_CreateUGLConfigs);
        QuarvoUGLConfigs->CheckLoadUGL(Folder.path() + QLatin1Char('/'), QStringLiteral("GDTAB"));
        // The load call gives no result here, so the lookup is what shows that the configuration
        // was read. A fatal failure in SetUp keeps the test body from running.
        ASSERT_NE(QuarvoUGLConfigs->FindUGL(QStringLiteral("GDTAB")), nullptr);
        Database = OpenDatabase();
    }
    // Two boreholes: $FIELD$ with a layer to 2.0 (a sub-layer at 1.5) and an interbedded one to 4.5, and $LAB$ with
    // a layer to 3.0.
    static void Fill(TQClass_UGL_ObjectGroundDescription& AData) {
        TQClass_UGL_Boreholes* boreholes = AData.UGL_Boreholes();
        auto* field = boreholes->AddClassToCollection<TQClass_UGL_Borehole>();
        auto* lab = boreholes->AddClassToCollection<TQClass_UGL_Borehole>();
        auto* sand = field->LayerData()->UGL_Layers()->AddClassToCollection<TQClass_UGL_Layer>();
        sand->SetBottom(2.0);
        // The apostrophe ends a string in SQL, the angle brackets are markup in XML and the umlaut
        // is outside ASCII, so this text shows up a missing escape or a wrong encoding on the way
        // to the database and back.
        sand->SetDescription(QStringLiteral("Sand, it's \u00e4 <fine>"));
        auto* at = sand->UGL_SubLayers()->AddClassToCollection<TQClass_UGL_SubLayer>();
        at->SetTop(1.5);
        // The depth and the mark that it is defined are separate values, and both are set here.
        at->SetTopDefined(true);
        auto* mixed = field->LayerData()->UGL_Layers()->AddClassToCollection<TQClass_UGL_Layer>();
        mixed->SetBottom(4.5);
        mixed->UGL_Description()->SetInterbeddedCode(QStringLiteral("wl"));
        // Follows the setting of the interbedded code, so that the check sees the new code.
        mixed->UGL_Description()->CheckGroundTypeCount();
        // This layer gets a depth but no description; its text in the third test can therefore
        // only come from the generation.
        lab->LayerData()->UGL_Layers()->AddClassToCollection<TQClass_UGL_Layer>()->SetBottom(3.0);
    }

    // The directory is removed together with the fixture, so each test writes and loads its own
    // configuration file.
    QTemporaryDir Folder;
};

} // namespace

TEST_P(GroundDescriptionDatabaseTest, TwoBoreholesAreSavedAsClassXMLAndReadBackIdentical) {
    auto object = NewSiteObject();
    TQClass_Table* table = object->TABLES_TableNeeded(QStringLiteral("GDTAB"));
    ASSERT_NE(table, nullptr);
    auto* data = dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(table->TableClassData());
    ASSERT_NE(data, nullptr);
    Fill(*data);
    // Fill did not set these macros; they follow from the order of the description types in the
    // configuration. The lookups by "GDTAB:$LAB$" below depend on them.
    ASSERT_EQ(data->UGL_Boreholes()->Borehole(0)->DescriptionTypeMacro(), QStringLiteral("$FIELD$"));
    ASSERT_EQ(data->UGL_Boreholes()->Borehole(1)->DescriptionTypeMacro(), QStringLiteral("$LAB$"));
    table->TableData()->WasUpdateC = true;
    Saver->OBJECT_SaveData(*Database, *object, SaveOptions);
    ASSERT_FALSE(Database->LastSaveObjectFailed());
    EXPECT_GE(Database->CheckedDBVersion(), 3);

    // The object is read through another connection, so nothing held in memory by the saving one
    // can stand in for stored data.
    auto loaded = LoadFresh();
    auto* back = dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(
        loaded->TABLES_FindTableClassData(QStringLiteral("GDTAB"), GroundDescriptionClassID));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->Compare_ClassIdenticalWith(data));
    EXPECT_EQ(back->SaveToClassXMLString(), data->SaveToClassXMLString());
    // The version is checked again on the connection of the fresh load, which shows that it was
    // stored and not merely remembered by the saving connection.
    Fresh.back()->SYSINFO_CheckDBVersion();
    EXPECT_GE(Fresh.back()->CheckedDBVersion(), 3);

    // the services of the object read its ground description
    EXPECT_FALSE(loaded->UGL_Borehole_InvalidConfigFile());
    // The key is the table descriptor, a colon and the macro of the description type. Without a
    // macro the first borehole is returned, and an unknown macro gives null. The pointers are
    // compared, so the result is the object's own borehole and not a copy.
    EXPECT_EQ(loaded->TABLES_FindLayerDataClass(QStringLiteral("GDTAB:$LAB$")), back->UGL_Boreholes()->Borehole(1));
    EXPECT_EQ(loaded->TABLES_FindLayerDataClass(QStringLiteral("GDTAB")), back->UGL_Boreholes()->Borehole(0));
    EXPECT_EQ(loaded->TABLES_FindLayerDataClass(QStringLiteral("GDTAB:$NONE$")), nullptr);
    TStringList names;
    loaded->LAYERS_AddTableNames(names, true);
    // The entry is made of the standard's name, the type's name and the lookup key in brackets.
    EXPECT_GE(names.IndexOf(QStringLiteral("DIN Laboratory [GDTAB:$LAB$]")), 0) << names.Text().toStdString();
    TStringList samples;
    loaded->UGL_AddDescriptionTypesListToSamples(samples, QStringLiteral("SMP"));
    EXPECT_EQ(samples.Count(), 2);
    // Starting at -1 makes sure that the 0.0 expected for the top was really written by the call.
    double top = -1;
    double bottom = -1;
    loaded->LAYERS_UGL_GetMinMaxDepth(top, bottom);
    EXPECT_EQ(top, 0.0);
    // The deepest bottom over both boreholes: 4.5 in the first against 3.0 in the second.
    EXPECT_EQ(bottom, 4.5);

    // a selection on the ground description tests its layers; without layer data it falls to "Q1SRCLAS"
    ASSERT_EQ(Database->ObjectTypeDefinitions()->GroundDescription_GetObjectStructureDescriptor(),
              QStringLiteral("GDTAB"));
    auto selector = CreateRoot<TQClass_Selector>();
    selector->SetSelectionObject(QStringLiteral("GDTAB"));
    selector->SetExpressionMacro(QStringLiteral("$GEOLDESC$='Sand'"));
    QString used;
    const TQClass_TableStructure* structure = loaded->LAYERS_IsDepthSelector(selector.get(), used);
    ASSERT_NE(structure, nullptr);
    EXPECT_EQ(structure->GetStructureDescriptor(), QStringLiteral("GDTAB"));
    EXPECT_EQ(used, QStringLiteral("GDTAB"));
    // Only the first borehole loses its layers; the second still has its layer to 3.0. The answer
    // changes all the same, since a descriptor without a description type goes by the first
    // borehole. The name is still filled in when the result is null.
    back->UGL_Boreholes()->Borehole(0)->LayerData()->UGL_Layers()->FreeAll();
    EXPECT_EQ(loaded->LAYERS_IsDepthSelector(selector.get(), used), nullptr);
    EXPECT_EQ(used, QStringLiteral("Q1SRCLAS"));
}

TEST_P(GroundDescriptionDatabaseTest, ALoadInAUnitSystemConvertsTheStoredDepthsOnce) {
    // The global is a plain pointer, so the smart pointer gives up its ownership here. The GUID
    // set next must equal the name "{US}" in the parameter view of the depth field.
    QuarvoUnitSystemsHolder = CreateRoot<TQClass_UnitSystemsHolder>().release();
    QuarvoUnitSystemsHolder->UnitSystems()->AddClassToCollection<TQClass_UnitSystem>()->SetGUID(QStringLiteral("{US}"));
    auto object = NewSiteObject();
    TQClass_Table* table = object->TABLES_TableNeeded(QStringLiteral("GDTAB"));
    Fill(*static_cast<TQClass_UGL_ObjectGroundDescription*>(table->TableClassData()));
    table->TableData()->WasUpdateC = true;
    Saver->OBJECT_SaveData(*Database, *object, SaveOptions);
    ASSERT_FALSE(Database->LastSaveObjectFailed());

    // The save wrote metres; the unit system is named only for this load, so the conversion
    // happens on reading: 2.0 m become about 6.562 ft and 1.5 m about 4.921 ft.
    auto loaded = LoadFresh(QStringLiteral("{US}"));
    auto* back = dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(
        loaded->TABLES_FindTableClassData(QStringLiteral("GDTAB"), GroundDescriptionClassID));
    ASSERT_NE(back, nullptr);
    const TQClass_UGL_Layer* sand = back->UGL_Boreholes()->Borehole(0)->LayerData()->Layer(0);
    EXPECT_NEAR(sand->Bottom(), 2.0 / 0.3048, 1e-9);
    EXPECT_NEAR(sand->UGL_SubLayers()->SubLayer(0)->Top(), 1.5 / 0.3048, 1e-9);
    // The object is already in "{US}", so asking for it again must change nothing. A second
    // division by 0.3048 would turn 6.56 into about 21.5.
    loaded->UNITSYSTEM_ConvertValues(QStringLiteral("{US}"));
    EXPECT_NEAR(sand->Bottom(), 2.0 / 0.3048, 1e-9);
}

TEST_P(GroundDescriptionDatabaseTest, TheObjectGeneratesItsTextsAndRenamesItsSamples) {
    auto object = NewSiteObject();
    TQClass_Table* table = object->TABLES_TableNeeded(QStringLiteral("GDTAB"));
    auto* data = static_cast<TQClass_UGL_ObjectGroundDescription*>(table->TableClassData());
    Fill(*data);
    // Marks the layer to 4.5 as described by the user without giving it a text, so a generation
    // that leaves it alone is recognised by an empty string.
    data->UGL_Boreholes()->Borehole(0)->LayerData()->Layer(1)->SetUserDefinedDescription(true);
    table->TableData()->WasUpdateC = true;
    Saver->OBJECT_SaveData(*Database, *object, SaveOptions);
    ASSERT_FALSE(Database->LastSaveObjectFailed());

    // Each call loads the object afresh, so the list shows what the generation stored. The texts
    // come borehole by borehole: the layers to 2.0 and 4.5, then the one to 3.0. If the class data
    // is missing, the list stays empty and the comparison fails.
    auto texts = [this] {
        auto loaded = LoadFresh();
        const auto* back = dynamic_cast<const TQClass_UGL_ObjectGroundDescription*>(
            loaded->TABLES_FindTableClassData(QStringLiteral("GDTAB"), GroundDescriptionClassID));
        QStringList list;
        for (int b = 0; back && b < back->UGL_Boreholes()->Count(); ++b)
            for (int l = 0; l < back->UGL_Boreholes()->Borehole(b)->LayerData()->LayerCount(); ++l)
                list << back->UGL_Boreholes()->Borehole(b)->LayerData()->Layer(l)->Description();
        return list;
    };
    // With false the user-defined layer is passed over and stays empty, while the text "Sand..."
    // of the first layer is replaced by "to 2.00".
    Saver->OBJECT_CalculateGeolDesc(*Database, Project, ObjectID, false);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("to 2.00"), QString(), QStringLiteral("to 3.00")}));
    // With true the user-defined layer is generated as well and becomes "to 4.50".
    Saver->OBJECT_CalculateGeolDesc(*Database, Project, ObjectID, true);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("to 2.00"), QStringLiteral("to 4.50"), QStringLiteral("to 3.00")}));

    // The text macro of a description type, the layer names and the unit conversion work on the ground description.
    auto loaded = LoadFresh();
    EXPECT_EQ(loaded->LAYERS_GetDefaultMacro(QStringLiteral("GDTAB"), QStringLiteral("GDTAB:$LAB$"), 0,
                                             TWB_WhatText::Klartext),
              QStringLiteral(u"$GEOLDESC$\\§\\$GEOLDESC$§"));
    // This object was loaded without a unit system, so its depths change from metres to feet here,
    // and all depths used below are in feet.
    loaded->UNITSYSTEM_ConvertValues(QStringLiteral("{US}"));
    auto* back = dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(
        loaded->TABLES_FindTableClassData(QStringLiteral("GDTAB"), GroundDescriptionClassID));
    ASSERT_NE(back, nullptr);
    // The layer table of a description type for layer queries, and the ground units at depths.
    auto layers = CreateRoot<TQClass_Table>();
    loaded->SVQ_GroundDescriptionPrepareTable(QStringLiteral("GDTAB:$FIELD$"), *layers);
    ASSERT_EQ(layers->RecordCount(), 3); // two main layers and the sub-layer of the first
    EXPECT_EQ(layers->GetRecord(1)->GetValue(QStringLiteral("LAYERCNTR")), QStringLiteral("1"));
    auto none = CreateRoot<TQClass_Table>();
    // An unknown description type is no error: the table simply stays without records.
    loaded->SVQ_GroundDescriptionPrepareTable(QStringLiteral("GDTAB:$NONE$"), *none);
    EXPECT_EQ(none->RecordCount(), 0);
    back->UGL_Boreholes()->Borehole(0)->LayerData()->Layer(0)->SetGroundUnit(QStringLiteral("Q"));
    back->UGL_Boreholes()->Borehole(0)->LayerData()->Layer(1)->SetGroundUnit(QStringLiteral("T"));
    auto atDepths = CreateRoot<TQClass_Table>();
    auto depths = CreateRoot<TQClass_Table>();
    // Both tables get the same three text fields. Field 0 holds the depth and field 2 receives the
    // ground unit.
    for (auto* table : {atDepths.get(), depths.get()})
        for (const char* name : {"DEPTH", "X", "UNIT"})
            table->TableStructure()->GetFieldDefs()->AddTextFieldDef(QLatin1String(name), 20, QLatin1String(name));
    // the depths were converted into feet above: the layers end at 6.56 and 14.76
    for (const char* depth : {"1.0", "10.0", "1.5"}) atDepths->AppendRecord()->SetValue(0, QLatin1String(depth));
    // 1.0 and 1.5 lie above 6.56 and get Q, 10.0 lies between 6.56 and 14.76 and gets T. In metres
    // 10.0 would be below the last layer, which ends at 4.5. The depths are not in ascending
    // order, and each record is still matched by its own depth.
    loaded->LAYERS_AddGroundUnitData(*atDepths, *depths, QStringLiteral("$GDTAB.GROUNDUNIT$"));
    EXPECT_EQ(atDepths->GetRecord(0)->GetValue(2), QStringLiteral("Q"));
    EXPECT_EQ(atDepths->GetRecord(1)->GetValue(2), QStringLiteral("T"));
    EXPECT_EQ(atDepths->GetRecord(2)->GetValue(2), QStringLiteral("Q"));
    EXPECT_EQ(depths->RecordCount(), 2); // one range per ground unit, each once

    auto* sample = back->UGL_Boreholes()->Borehole(0)->Samples()->AddClassToCollection<TQClass_UGL_Sample>();
    sample->SetINVID(QStringLiteral("P000010007S00012"));
    // The first six characters are the project and the next four the object number padded with
    // zeros: P00001 and 0007 become P00002 and 0017, while the rest, S00012, is kept.
    loaded->INVID_ChangePRBINVID(QStringLiteral("P00002"), 17);
    EXPECT_EQ(sample->INVID(), QStringLiteral("P000020017S00012"));
}

QUARVO_INSTANTIATE_DATABASES(GroundDescriptionDatabaseTest);
