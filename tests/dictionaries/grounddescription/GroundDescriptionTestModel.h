// A ground description held as class data of a table "GDTAB" whose configuration is loaded from the test's system
// library: standard 2 "DIN" with three description types ($FIELD$, $LAB$, $FINAL$), an interbedded dictionary and
// the ground types 1 "Soil" (properties 7 required, 8) and 2 "Rock" (properties 8, 9); standard 5 "EC7" without
// description types. DIN's default style sheets write "to " + the bottom for a layer and "remark" for a sub-layer.
// The table's own structure has "DEPTHTO" (metres, shown in feet in "{US}") and "SMPLENGTH".
#pragma once

#include "definitions/QuarvoSystemLibrary.h"
#include "dictionaries/grounddescription/GroundDescriptionTestSupport.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "support/StreamRoundTrip.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/UnitCatalogueFixture.h"

#include <QFile>

namespace quarvo::test {

// AddDepthField ties its "ft" view to this unit system. Tests should use this constant to select
// it, so that both sides keep the same spelling.
inline const QString FeetSystem = QStringLiteral("{US}");

// Links are added in the order of ALinks, so a caller can reach the first ID again as
// PropertyLink(0). The new type is returned for further setup and belongs to the standard's
// collection.
inline TQClass_UGL_Conf_GroundType* AddGroundType(TQClass_UGL_Conf_Standard& AStandard, quint16 AID,
                                                  const char* AName, std::initializer_list<quint16> ALinks) {
    auto* type = AStandard.UGL_Conf_GroundTypes()->AddClassToCollection<TQClass_UGL_Conf_GroundType>();
    type->SetGroundTypeID(AID);
    type->Name_LocalizeStrings()->SetString(TResourceLanguage::gstr_automatic, QLatin1String(AName));
    for (quint16 id : ALinks)
        type->UGL_Conf_PropertyLinks()->AddClassToCollection<TQClass_UGL_Conf_PropertyLink>()->SetPropertyID(id);
    return type;
}

// Builds the configuration in memory only; SetUp writes it to a file and loads it from there, so
// the tests work with what survived storing and reading.
inline std::unique_ptr<TQClass_UGL_Conf> MakeModelConfiguration() {
    auto conf = CreateRoot<TQClass_UGL_Conf>();
    TQClass_UGL_Conf_Standard* din = AddStandard(*conf, 2, "DIN", 1);
    din->SetInterbeddedDictionary(QStringLiteral("INTER"));
    AddProperty(*din, 7, "Main component", "SOILMAIN");
    AddProperty(*din, 8, "Colour", "COLOUR");
    AddProperty(*din, 9, "Weathering", "");
    // PropertyLink(0) is the link to property 7, the first ID in {7, 8}. Reordering that list
    // would move the required flag to the colour.
    AddGroundType(*din, 1, "Soil", {7, 8})
        ->UGL_Conf_PropertyLinks()
        ->PropertyLink(0)
        ->SetMainRequired(true);
    AddGroundType(*din, 2, "Rock", {8, 9});
    AddDescriptionType(*din, "Field", "$FIELD$");
    AddDescriptionType(*din, "Laboratory", "$LAB$");
    AddDescriptionType(*din, "Final", "$FINAL$");
    // Wraps a template body in a complete stylesheet. The text output method keeps an XML
    // declaration out of the result, and the body replaces the single %1.
    auto textSheet = [](const char* ATemplate) {
        return QStringLiteral(R"x(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">)x"
                              R"x(<xsl:output method="text"/><xsl:template match="/">%1</xsl:template></xsl:stylesheet>)x")
            .arg(QLatin1String(ATemplate));
    };
    // The blank after "to" survives because XSLT strips only text nodes made up entirely of white
    // space. A MAINLAYER with To="4.5" gives "to 4.5".
    din->UGL_Conf_TransStyleSheets()->MainLayerXSL()->SetContent(
        textSheet(R"x(to <xsl:value-of select="MAINLAYER/@To"/>)x"));
    din->UGL_Conf_TransStyleSheets()->SubLayerXSL()->SetContent(textSheet("remark"));
    AddStandard(*conf, 5, "EC7", 5);
    return conf;
}

// Gives each test a fresh table whose ground description finds its configuration under the name
// "GDTAB". That name links three places: the file written in SetUp, the load call and the table
// description set in NewTable. Tests start with no boreholes and add them through the helpers or
// FillTwoBoreholes.
class GroundDescriptionModelTest : public EmptyDictionaryLibraryTest {
protected:
    void SetUp() override {
        EmptyDictionaryLibraryTest::SetUp();
        CreateSystemStructures();
        // Has to come before the first use of QuarvoUGLConfigs below.
        SystemLibraryHooks().Run(TSystemLibraryHook::slh_CreateUGLConfigs);
        // The name is appended directly, so Folder must already end in a separator.
        QFile file(Folder + QStringLiteral("GDTAB.UGL"));
        // A fatal failure in SetUp skips the test body, while TearDown still runs.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(StoredBytes(*MakeModelConfiguration()));
        // Closing flushes the bytes to disk; without it the load in the next step could read an
        // incomplete file.
        file.close();
        QuarvoUGLConfigs->CheckLoadUGL(Folder, QStringLiteral("GDTAB"));
        ASSERT_NE(QuarvoUGLConfigs->FindUGL(QStringLiteral("GDTAB")), nullptr);
        InstallMetreFootUnits();
        Table = NewTable();
        // The cast is unchecked and relies on NewTable having attached exactly this class.
        GD = static_cast<TQClass_UGL_ObjectGroundDescription*>(Table->TableClassData());
    }

    // Undoes SetUp in reverse: the system structures go first, then what the base class set up.
    void TearDown() override {
        FreeSystemStructures();
        EmptyDictionaryLibraryTest::TearDown();
    }

    // With AWithDepthFields false the table has the same name and class data but neither DEPTHTO
    // nor SMPLENGTH, for cases where no field supplies a unit or decimals.
    static std::unique_ptr<TQClass_Table> NewTable(bool AWithDepthFields = true) {
        auto table = CreateRoot<TQClass_Table>();
        table->TableStructure()->GetDescription()->SetTab_Desc(QStringLiteral("GDTAB"));
        if (AWithDepthFields) {
            AddDepthField(*table, "DEPTHTO", 2);
            AddDepthField(*table, "SMPLENGTH", 3);
        }
        // Attached last, when the table already has its name and its depth fields.
        table->SetTableClassData(Create<TQClass_UGL_ObjectGroundDescription>());
        return table;
    }
    // The field itself is in metres; the extra view only adds feet for the system "{US}".
    // ADecimals is 2 for DEPTHTO and 3 for SMPLENGTH, which lets a test tell the two apart by
    // their rounding.
    static void AddDepthField(TQClass_Table& ATable, const char* AName, int ADecimals) {
        auto* field = ATable.TableStructure()->GetFieldDefs()->AddClassToCollection<TQClass_FieldDef>();
        field->SetField_Name(QLatin1String(AName));
        field->SetField_Type(QStringLiteral("N"));
        field->SetField_Len(20);
        field->SetField_Dec(quint8(ADecimals));
        field->SetField_Unit(QStringLiteral("m"));
        field->SetField_Fmt();
        auto* view = field->Field_ParameterViews()->AddClassToCollection<TQClass_ParameterView>();
        view->SetUnitSymbol(QStringLiteral("ft"));
        view->UnitSystems()->AddString(FeetSystem);
    }

    TQClass_UGL_Boreholes* Boreholes() const { return GD->UGL_Boreholes(); }
    // The macro should be one of those in the configuration, such as "$LAB$". The method can be
    // const because it changes the ground description behind GD, not the fixture.
    TQClass_UGL_Borehole* AddBorehole(const char* AMacro) const {
        auto* borehole = Boreholes()->AddClassToCollection<TQClass_UGL_Borehole>();
        borehole->SetDescriptionTypeMacro(QLatin1String(AMacro));
        return borehole;
    }
    // Only the bottom is given, and layers are appended as they come, so add them from top to
    // bottom, as FillTwoBoreholes does with 2.0 and then 4.5.
    static TQClass_UGL_Layer* AddLayer(TQClass_UGL_LayerData& AData, double ABottom, const char* AText = "") {
        auto* layer = AData.UGL_Layers()->AddClassToCollection<TQClass_UGL_Layer>();
        layer->SetBottom(ABottom);
        layer->SetDescription(QString::fromUtf8(AText));
        return layer;
    }
    // Each depth has its own flag, so a depth of 0 can be told from a missing one. An at sub-layer
    // passes its depth as the top and 0 with false for the bottom.
    static TQClass_UGL_SubLayer* AddSubLayer(TQClass_UGL_Layer& ALayer, bool AAt, double ATop, bool ATopDefined,
                                             double ABottom, bool ABottomDefined) {
        auto* subLayer = ALayer.UGL_SubLayers()->AddClassToCollection<TQClass_UGL_SubLayer>();
        subLayer->SetAtDefined(AAt);
        subLayer->SetTop(ATop);
        subLayer->SetTopDefined(ATopDefined);
        subLayer->SetBottom(ABottom);
        subLayer->SetBottomDefined(ABottomDefined);
        return subLayer;
    }
    static TQClass_UGL_Sample* AddSample(TQClass_UGL_Borehole& ABorehole, double ATop, double ABottom) {
        auto* sample = ABorehole.Samples()->AddClassToCollection<TQClass_UGL_Sample>();
        sample->SampleTop = ATop;
        sample->SampleBottom = ABottom;
        return sample;
    }

    // Two boreholes: $FIELD$ with layers to 2.0 ("Sand", one sub-layer from 0.5 to 1.0 and an at sub-layer at
    // 1.5) and to 4.5 (interbedded "wl" of Soil and Rock with a colour), and $LAB$ with one layer to 3.0.
    void FillTwoBoreholes() const {
        TQClass_UGL_Borehole* field = AddBorehole("$FIELD$");
        TQClass_UGL_Layer* sand = AddLayer(*field->LayerData(), 2.0, "Sand,\r\nfine");
        sand->SetGroundUnit(QStringLiteral("Q"));
        sand->UGL_Description()->MainGroundType()->SetGroundTypeID(1);
        // Must follow the ground type ID and precede Property(0), which has no entry to return
        // until the properties are prepared. Soil's first property is 7, so "S" becomes the main
        // component.
        sand->UGL_Description()->MainGroundType()->PrepareNeededProperties(1, true);
        sand->UGL_Description()->MainGroundType()->UGL_Properties()->Property(0)->SetPropValue(QStringLiteral("S"));
        AddSubLayer(*sand, false, 0.5, true, 1.0, true)->SetDescription(QStringLiteral("lens"));
        AddSubLayer(*sand, true, 1.5, true, 0, false);
        TQClass_UGL_Layer* mixed = AddLayer(*field->LayerData(), 4.5, "Clay with sand");
        mixed->UGL_Description()->SetInterbeddedCode(QStringLiteral("wl"));
        // Makes room for the ground types that the interbedded code calls for. It therefore stands
        // between setting "wl" and the access to GroundType(0) and GroundType(1), which nothing
        // here adds by hand.
        mixed->UGL_Description()->CheckGroundTypeCount();
        mixed->UGL_Description()->UGL_GroundTypes()->GroundType(0)->SetGroundTypeID(1);
        mixed->UGL_Description()->UGL_GroundTypes()->GroundType(1)->SetGroundTypeID(2);
        mixed->UGL_Description()->UGL_GroundTypes()->GroundType(1)->PrepareNeededProperties(2, true);
        mixed->SetUserDefinedDescription(true);
        TQClass_UGL_Borehole* lab = AddBorehole("$LAB$");
        AddLayer(*lab->LayerData(), 3.0, "Gravel");
    }

    std::unique_ptr<TQClass_Table> Table;
    // Points into Table and does not own anything; it becomes invalid when a test replaces the
    // table or its class data.
    TQClass_UGL_ObjectGroundDescription* GD = nullptr;
};

} // namespace quarvo::test
