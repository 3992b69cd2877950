// Summary tables of samples with the ground description of their borehole: a borehole type whose sample table is a
// "Q1SAMPLE" structure and whose ground description (GDTAB) has the standard 2 with the description type $FIELD$.
// Sample 2 lies from 1 to 4 and has three layers (sand to 1.5, clay to 3, gravel to 4); its two SMP records lie at
// 1.5 and 3. The standard has the special style "Short" (field SHORTDESC), which writes a layer's depths.
#include "MesDataFixture.h"

#include "definitions/QuarvoSystemLibrary.h"
#include "dictionaries/grounddescription/GroundDescriptionTestSupport.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "support/StreamRoundTrip.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class SampleGroundDescriptionTest : public MesDataFixture {
protected:
    void SetUp() override {
        MesDataFixture::SetUp();
        if (SetUpStopped()) return;
        TQClass_ObjectType* type = Builder.ObjectType(QStringLiteral("GDBORE"));
        Structure(type, "GDGEN", 1, "LOCHEAD", 1)->GetDescription()->SetTab_InvestigationType(QStringLiteral("BRG"));
        Structure(type, "Q1SAMPLE", 9, "LOCPRBS", 0)->GetDescription()->SetTab_InvestigationType(QStringLiteral("PRB"));
        TQClass_TableStructure* ground = Structure(type, "GDTAB", 2, "LOCDEPTH", 1u << 10);
        DefinitionsBuilder::Field(ground, QStringLiteral("DEPTHTO"), "N", 20, 2);
        Builder.Definitions->AddRuntimeObjectTypeVars();

        auto conf = CreateRoot<TQClass_UGL_Conf>();
        TQClass_UGL_Conf_Standard* standard = AddStandard(*conf, 2, "DIN", 1);
        AddDescriptionType(*standard, "Field", "$FIELD$");
        auto* style =
            standard->UGL_Conf_ExtendedTransStyleSheets()->AddClassToCollection<TQClass_UGL_Conf_TransStyleSheets>();
        style->SetName(QStringLiteral("Short"));
        style->SetMacroName(QStringLiteral("SHORTDESC"));
        style->MainLayerXSL()->SetContent(QStringLiteral(
            R"x(<?xml version="1.0" encoding="UTF-8"?><xsl:stylesheet version="1.0" )x"
            R"x(xmlns:xsl="http://www.w3.org/1999/XSL/Transform"><xsl:output method="text"/>)x"
            R"x(<xsl:template match="/*">short <xsl:value-of select="concat(@From, '-', @To)"/></xsl:template>)x"
            R"x(</xsl:stylesheet>)x"));
        QFile file(Folder.filePath(QStringLiteral("GDTAB.UGL")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(StoredBytes(*conf));
        file.close();
        SystemLibraryHooks().Run(TSystemLibraryHook::slh_CreateUGLConfigs);
        QuarvoUGLConfigs->CheckLoadUGL(Folder.path() + QLatin1Char('/'), QStringLiteral("GDTAB"));
        ASSERT_NE(QuarvoUGLConfigs->FindUGL(QStringLiteral("GDTAB")), nullptr);

        Borehole = TQClass_QuarvoObject::Empty_Create();
        Borehole->RUNTIME_Initialisation(QStringLiteral("P00001"), 7, Builder.Definitions.get(),
                                         QStringLiteral("GDBORE"));
        SiteObjectFixture::AddRecord(Borehole->TABLES_TableNeeded(QStringLiteral("Q1SAMPLE")),
                                     {{"INVID", Sample(2)}, {"INVZBEG", QStringLiteral("1")},
                                      {"INVZEND", QStringLiteral("4")}});
        auto* description = dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(
            Borehole->TABLES_TableNeeded(QStringLiteral("GDTAB"))->TableClassData());
        ASSERT_NE(description, nullptr);
        auto* borehole = description->UGL_Boreholes()->AddClassToCollection<TQClass_UGL_Borehole>();
        borehole->SetDescriptionTypeMacro(QStringLiteral("$FIELD$"));
        borehole->SetStandardID(2);
        borehole->UGL_PrepareSamples();
        ASSERT_EQ(borehole->Samples()->Count(), 1);
        TQClass_UGL_Layers* layers = borehole->Samples()->Sample(0)->LayerData()->UGL_Layers();
        for (const auto& [bottom, text] : {std::pair{0.5, "Sand"}, std::pair{2.0, "Clay"}, std::pair{3.0, "Gravel"}}) {
            auto* layer = layers->AddClassToCollection<TQClass_UGL_Layer>();
            layer->SetBottom(bottom);
            layer->SetDescription(QLatin1String(text));
        }
    }
    void TearDown() override {
        Borehole.reset();
        MesDataFixture::TearDown();
    }
    TQClass_TableStructure* Structure(TQClass_ObjectType* AType, const char* ADescriptor, int ATableType,
                                      const char* ASystem, quint32 AOptions) {
        TQClass_TableStructure* structure = Builder.Table(AType, QLatin1String(ADescriptor), ATableType, AOptions);
        structure->GetFieldDefs()->AddCollectionClassItems(GetSystemStructure(QLatin1String(ASystem))->GetFieldDefs());
        return structure;
    }

    DefinitionsBuilder Builder;
    QTemporaryDir Folder;
    std::unique_ptr<TQClass_QuarvoObject> Borehole;
};

TEST_P(SampleGroundDescriptionTest, EachRowTakesTheLayerOfItsDepthAndUnusedLayersAddRows) {
    Load({Sample(2)}, {"SMP"});
    const TStringList ids = List_({Sample(2)});
    const TStringList types = List_({QStringLiteral("SMP")});
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "with the empty layers" : "measured rows only");
        auto result = CreateRoot<TQClass_Table>();
        TSVO_InterpretationTypes options;
        if (empty) options.Include(TSVO_InterpretationType::tsvo_AddEmptyMesDS);
        List->MakeSummaryTable(Borehole.get(), 9, ids, types, nullptr, QString(), options, *result);
        QStringList rows;
        for (int r = 0; r < result->RecordCount(); ++r) {
            const TQClass_Record& row = *result->GetRecord(r);
            rows << row.GetValue(QStringLiteral("SMP:SMPNAME")) + QLatin1Char('|') +
                        row.GetValue(QStringLiteral("%GEOLDESC")) + QLatin1Char('|') +
                        row.GetValue(QStringLiteral("%GEOLDESC_FROM")) + QLatin1Char('|') +
                        row.GetValue(QStringLiteral("%GEOLDESC_TO"));
        }
        QStringList expected = {"S2A|Clay|1.50|3.00", "S2B|Gravel|3.00|4.00"};
        if (empty) expected << "|Sand|1.00|1.50";
        EXPECT_EQ(rows, expected);
    }
}

TEST_P(SampleGroundDescriptionTest, SpecialStylesAddTheirFieldsAndFillThemPerLayer) {
    using enum TSVO_InterpretationType;
    Load({Sample(2)}, {"SMP"});
    const TStringList ids = List_({Sample(2)});
    const TStringList types = List_({QStringLiteral("SMP")});
    auto result = CreateRoot<TQClass_Table>();
    List->MakeSummaryTable(Borehole.get(), 9, ids, types, nullptr, QString(), {tsvo_AddEmptyMesDS}, *result);
    EXPECT_EQ(result->FindFieldIndex(QStringLiteral("SHORTDESC")), -1);

    List->MakeSummaryTable(Borehole.get(), 9, ids, types, nullptr, QString(),
                           {tsvo_AddEmptyMesDS, tsvo_TranslateSpecialStyleSheets}, *result);
    const int field = result->FindFieldIndex(QStringLiteral("SHORTDESC"));
    ASSERT_EQ(field, result->FindFieldIndex(QStringLiteral("%GEOLDESC_GROUNDUNIT")) + 1);
    EXPECT_EQ(result->TableStructure()->GetFieldDefs()->FieldDef(field)->Field_Long(), QStringLiteral("Short"));
    QStringList rows;
    for (int r = 0; r < result->RecordCount(); ++r)
        rows << result->GetRecord(r)->GetValue(QStringLiteral("SMP:SMPNAME")) + QLatin1Char('|') +
                    result->GetRecord(r)->GetValue(field);
    EXPECT_EQ(rows, QStringList({"S2A|short 1.50-3.00", "S2B|short 3.00-4.00", "|short 1.00-1.50"}));
}

QUARVO_INSTANTIATE_DATABASES(SampleGroundDescriptionTest);

} // namespace
