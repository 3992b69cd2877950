// An analysis object prepared for drawing (SQLite): its names, kernel data, ground model and foundation sections as
// general-data fields and tables, the ground model in the graphic's unit system.
#include "analyses/KernelConfigFixture.h"
#include "analyses/KernelObjectsFixture.h"
#include "analyses/TQClass_OstrelO_AnalyseExecute.h"
#include "analyses/TQClass_OstrelO_Analyses.h"
#include "analyses/TQClass_OstrelO_Foundation.h"
#include "analyses/TQClass_OstrelO_GroundMass.h"
#include "analyses/TQClass_Ostrel_Analyse_Models.h"
#include "analyses/TQClass_Ostrel_Analyses.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "base/QuarvoTexts.h"
#include "editors/ServerEditorTestSupport.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_InputPropertyRef.h"
#include "editors/measurement/TQClass_InputPropertyValue.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "platform/DateTime.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/UnitCatalogueFixture.h"

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Sends stored objects through a SQLite database and prepares the loaded execution for drawing. A
// test writes a pile, sometimes a ground model, and an execution that refers to them by GUID;
// Generator then reads the execution back, and QObjectClassData_PrepareForGraphic adds fields and
// tables to its site object. The configuration is shared through SetOstrelConfigRoot, so it has to
// be in place before the first object is written. Kept owns what was read, which is why tests can
// work with plain pointers.
class AnalysisGraphicDataTest : public ServerEditorTest {
protected:
    QString DatabaseSystem() const override { return QStringLiteral("SQLite"); }
    void SetUp() override {
        ServerEditorTest::SetUp();
        // A skip or a fatal failure in the base SetUp leaves only that function, so it has to be
        // checked here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        // The object types are registered before any test adds objects of them.
        for (const char* Type : {"Q1GRGRM", "Q1GRACTN", "Q1GRANLY"})
            ASSERT_TRUE(Database().OBJECTTYPE_Register(QLatin1String(Type), nullptr, {})) << Type;
        InstallMetreFootUnits();
        Config = CreateRoot<TQClass_Ostrel_Config>();
        FillKernelConfig(*Config);
        // the bottom of a ground unit in metres, shown in feet in the US customary system
        TQClass_InputProperty* Bottom = AddBottomDepthProperty(*Config);
        TQClass_FieldDef* Field = Bottom->FieldDef();
        Field->SetField_Name(QStringLiteral("GMM_ZBOT"));
        Field->SetField_Type(QStringLiteral("N"));
        // The depth is defined in metres with four decimals. The view added below replaces unit
        // and decimals for the US customary system, so a bottom of 1 m, about 3.2808 ft, appears
        // as "3.28".
        Field->SetField_Len(20);
        Field->SetField_Dec(4);
        Field->SetField_Unit(QStringLiteral("m"));
        auto* View = Field->Field_ParameterViews()->AddClassToCollection<TQClass_ParameterView>();
        View->SetUnitSymbol(QStringLiteral("ft"));
        View->SetViewDecimals(2);
        // Ties the view to one unit system; a graphic prepared with that system's GUID gets feet.
        View->UnitSystems()->AddString(USCustomaryUnitSystem);
        Config->InputProperties()->FindProperty(QStringLiteral("{P1}"))->SetPVString(3, QStringLiteral("Load"));
        // the load of each section of a pile
        Config->Ostrel_Analyses()
            ->FindAnalysis(QStringLiteral("{B}"))
            ->GetModels()
            ->FindModel(QStringLiteral("{MB}"))
            ->Ostrel_Norms()
            ->Norm(0)
            ->Foundations()
            ->FDType(0)
            ->FoundationSectionPropertyRefs()
            ->AddClassToCollection<TQClass_InputPropertyRef>()
            ->SetGUID(QStringLiteral("{P1}"));
        // Passes a plain pointer while Config keeps the ownership, so TearDown has to withdraw it
        // before Config is destroyed.
        SetOstrelConfigRoot(Config.get());
    }
    // Withdraws the shared configuration and frees the loaded objects before the base fixture is
    // taken down. GoogleTest calls this after a skipped SetUp as well, when Config may be null and
    // Kept empty.
    void TearDown() override {
        SetOstrelConfigRoot(nullptr);
        Kept.clear();
        ServerEditorTest::TearDown();
    }

    // Supplies this fixture's database and project and returns the GUID of the new object. The
    // call is qualified with test:: because the member hides the free function of the same name.
    template <class T> QString AddKernelObject(const char* AType, const std::function<void(T&)>& ASet) {
        return test::AddKernelObject<T>(Database(), EditorProjectID, AType, QString(), ASet);
    }
    // The GUID is set before the entry is completed, so that AfterNewUserCollectionItem finds the
    // analysis type already named.
    static void ChooseAnalyses(TQClass_OstrelO_Analyses* AList) {
        auto* Added = AList->AddClassToCollection<TQClass_OstrelO_Analyse>();
        Added->SetGUID(QStringLiteral("{B}"));
        Added->AfterNewUserCollectionItem();
    }
    // A pile whose section i holds the load i + 1; without a type when ATypeGUID is empty.
    QString AddFoundation(const QString& ATypeGUID, int ASections) {
        // ASet runs on the foundation inside AddKernelObject, so all values are set through this
        // callback.
        return AddKernelObject<TQClass_OstrelO_Foundation>("Q1GRACTN", [&](TQClass_OstrelO_Foundation& AFoundation) {
            AFoundation.SetName(QStringLiteral("Pile"));
            AFoundation.SetFoundationTypeGUID(ATypeGUID);
            ChooseAnalyses(AFoundation.OstrelO_Analyses());
            for (int i = 0; i < ASections; ++i)
                AFoundation.SubInputPropertyValues()->AddClassToCollection<TQClass_InputPropertiesValues>();
            // Has to come between the two loops: the sections must exist before they can be
            // prepared, and the value of {P1} is looked up only once they are.
            AFoundation.PrepareProperties();
            for (int i = 0; i < ASections; ++i) {
                TQClass_InputPropertyValue* Load =
                    AFoundation.SubInputPropertyValues()->Values(i)->GetPropertyValueByGUID(QStringLiteral("{P1}"));
                // Leaves the callback alone, not AddFoundation; it protects the use of the pointer
                // in the next statement.
                ASSERT_NE(Load, nullptr);
                Load->SetInputValue(QString::number(i + 1));
            }
        });
    }
    QString AddGroundMass() {
        return AddKernelObject<TQClass_OstrelO_GroundMass>("Q1GRGRM", [](TQClass_OstrelO_GroundMass& AMass) {
            AMass.SetName(QStringLiteral("Clay site"));
            auto* Unit = AMass.OstrelO_GroundUnits()->AddClassToCollection<TQClass_OstrelO_GroundUnit>();
            Unit->SetGroundType(QStringLiteral("Clay"));
            AMass.PrepareProperties();
            // Set after PrepareProperties, in the same order as the loads of a pile. The 1 is in
            // metres, the unit of the field definition.
            Unit->SetBottom(1);
        });
    }
    // The generator of the ground models and foundations, loaded whole.
    // AUnknownAnalysis adds, after the configured one, an analysis whose type the configuration does not hold.
    TQClass_QuarvoObject* Generator(const QString& AGroundModels, const QString& AFoundations,
                                    bool AUnknownAnalysis = false) {
        const QString GUID = AddKernelObject<TQClass_OstrelO_AnalyseExecute>(
            "Q1GRANLY", [&](TQClass_OstrelO_AnalyseExecute& AExecution) {
                AExecution.SetName(QStringLiteral("Run"));
                ChooseB(AExecution);
                if (AUnknownAnalysis) {
                    // Added after {B}, so it is the last analysis, the one whose name the graphic
                    // shows.
                    auto* Unknown = AExecution.OstrelO_Analyses()->AddClassToCollection<TQClass_OstrelO_Analyse>();
                    Unknown->SetGUID(QStringLiteral("{NO-SUCH-ANALYSIS}"));
                    // Prepares the properties again, since the list of analyses has grown.
                    AExecution.PrepareProperties();
                }
                AExecution.SetGroundMassGUIDs(AGroundModels);
                AExecution.SetActionGUIDs(AFoundations);
            });
        // Stays null when no loaded execution has the GUID, so callers assert the result before
        // using it.
        TQClass_QuarvoObject* Found = nullptr;
        // Reads the executions of the project, which may include one from an earlier call, and
        // picks the new one by GUID. The objects live in Kept until TearDown, so a pointer
        // returned earlier can still be used after another call.
        for (TQClass_QuarvoObject* Site : ReadKernelObjects(Database(), EditorProjectID, "Q1GRANLY", 1, Kept))
            if (ExecutionOf(*Site)->GUID() == GUID) Found = Site;
        return Found;
    }
    // Tells a missing field from an empty one, which the content alone does not show.
    static bool HasField(const TQClass_QuarvoObject& AObject, const char* AName) {
        return AObject.TABLES_FindGenDataStructure()->GetFieldDefs()->HasField(QLatin1String(AName));
    }
    static QString Field(TQClass_QuarvoObject& AObject, const char* AName) {
        return AObject.GENDATA_GetFieldContent(QLatin1String(AName));
    }

    std::unique_ptr<TQClass_Ostrel_Config> Config;
    // Declared after Config and therefore destroyed before it, as members go in reverse order.
    std::vector<std::unique_ptr<TQ_Quarvo>> Kept;
};

// Covers what is missing: no foundation type, no sections, a ground model GUID that matches
// nothing, no kernel run and an empty unit system. The preparation has to go through and leave out
// just the parts that have no source.
TEST_F(AnalysisGraphicDataTest, NamesKernelDataAndAFoundationWithoutTypeOrGroundModel) {
    TQClass_QuarvoObject* Object = Generator(QStringLiteral("{NO-SUCH-MODEL}"), AddFoundation(QString(), 0));
    ASSERT_NE(Object, nullptr);
    ExecutionOf(*Object)->QObjectClassData_PrepareForGraphic(&Database(), QString());

    EXPECT_EQ(Field(*Object, "%ANALYSIS_NAME"), QStringLiteral("Run"));
    EXPECT_EQ(Object->TABLES_FindGenDataStructure()->GetFieldDefs()->FindFieldDef(QStringLiteral("%ANALYSIS_TREE_NAME"))
                  ->Field_Long(),
              QStringLiteral("Analysis tree name"));
    EXPECT_EQ(Field(*Object, "%ANALYSISTYPENAME"), QStringLiteral("Bearing")) << "the last analysis";
    // an analysis whose type the configuration lacks is named as the tree names it
    TQClass_QuarvoObject* Unknown = Generator(QStringLiteral("{NO-SUCH-MODEL}"), AddFoundation(QString(), 0), true);
    ASSERT_NE(Unknown, nullptr);
    ExecutionOf(*Unknown)->QObjectClassData_PrepareForGraphic(&Database(), QString());
    // This execution holds two analyses, {B} and then the unknown one. The field takes the last,
    // so it shows the fallback text and not "Bearing".
    EXPECT_EQ(Field(*Unknown, "%ANALYSISTYPENAME"), GetText(4974));
    EXPECT_EQ(Field(*Object, "%Bearing"), QStringLiteral("NBearing")) << "the norms of the model";
    EXPECT_TRUE(HasField(*Object, "%LOAD")) << "the input value";
    EXPECT_TRUE(HasField(*Object, "%KERNELRUN"));
    EXPECT_EQ(Field(*Object, "%KERNELRUN"), QString()) << "no run yet";
    // the foundation without type is there, its type name empty; no ground model could be loaded
    EXPECT_EQ(Field(*Object, "%FOUNDATION_NAME"), QStringLiteral("Pile"));
    // The field is checked for its presence first, as an empty content would not prove that it was
    // added.
    EXPECT_TRUE(HasField(*Object, "%FOUNDATIONTYPENAME"));
    EXPECT_EQ(Field(*Object, "%FOUNDATIONTYPENAME"), QString());
    // A ground model that cannot be loaded leaves no trace at all: no field, no table structure
    // and no table.
    EXPECT_FALSE(HasField(*Object, "%GROUNDMODEL_NAME"));
    EXPECT_EQ(Object->TABLES_FindDataStructure(QStringLiteral("%GROUNDMODEL")), nullptr);
    EXPECT_EQ(Object->TABLES_FindTable(QStringLiteral("%GROUNDMODEL")), nullptr);
}

// Twelve sections are the smallest number that separates three cases: the first ten with numbered
// fields, an eleventh without one, and a last one that differs from it.
TEST_F(AnalysisGraphicDataTest, SectionsGroundModelAndItsUnitSystem) {
    TQClass_QuarvoObject* Object = Generator(AddGroundMass(), AddFoundation(QStringLiteral("{T}"), 12));
    ASSERT_NE(Object, nullptr);
    // Run time and kernel name are set on the loaded object and not stored, so they have to be in
    // place before the preparation. The text puts the day first: 2 January 2027 becomes
    // "02.01.2027".
    ExecutionOf(*Object)->SetPVTDateTime(17, EncodeDate(2027, 1, 2) + EncodeTime(10, 20, 30, 0));
    ExecutionOf(*Object)->SetPVString(13, QStringLiteral("Fixture kernel"));
    ExecutionOf(*Object)->QObjectClassData_PrepareForGraphic(&Database(), USCustomaryUnitSystem);
    EXPECT_EQ(Field(*Object, "%KERNELRUN"), QStringLiteral("02.01.2027 10:20:30"));
    EXPECT_EQ(Field(*Object, "%KERNELNAME"), QStringLiteral("Fixture kernel"));

    // sections 01 to 10 and the last one, the twelfth
    EXPECT_EQ(Field(*Object, "%FOUNDATIONTYPENAME"), QStringLiteral("Pile"));
    // Section numbers are padded to two digits, so 3 gives "%FOUNDATION_SEC03_LOAD". The leading
    // per cent sign is followed by a letter and is not a place marker for arg. Contents are
    // compared as numbers, which leaves the number format open.
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(Object->GENDATA_GetFieldContent(QStringLiteral("%FOUNDATION_SEC%1_LOAD").arg(i, 2, 10, QLatin1Char('0'))).toDouble(),
                  i);
    // The load of section 11 has no general-data field of its own, but the table below has a
    // record for every section.
    EXPECT_FALSE(HasField(*Object, "%FOUNDATION_SEC11_LOAD"));
    EXPECT_EQ(Field(*Object, "%FOUNDATION_SECLAST_LOAD").toDouble(), 12);
    EXPECT_EQ(Object->TABLES_FindGenDataStructure()->GetFieldDefs()->FindFieldDef(QStringLiteral("%FOUNDATION_SEC02_LOAD"))
                  ->Field_Long(),
              QStringLiteral("Foundation Section 02 Load"));
    const TQClass_Table* Sections = Object->TABLES_FindTable(QStringLiteral("%FOUNDATION"));
    ASSERT_NE(Sections, nullptr);
    // Unlike the general-data fields, the table is not cut off after ten sections.
    EXPECT_EQ(Sections->RecordCount(), 12);
    const int Load = Sections->FindFieldIndex(QStringLiteral("%FOUNDATION_LOAD"));
    ASSERT_GE(Load, 0);
    // Records count from 0, so record 11 is the twelfth section with the load 12.
    EXPECT_EQ(Sections->GetRecordFieldData(11, Load).toDouble(), 12);

    // the ground model: one record per unit, its bottom of 1 m in feet
    EXPECT_EQ(Field(*Object, "%GROUNDMODEL_NAME"), QStringLiteral("Clay site"));
    const TQClass_Table* Units = Object->TABLES_FindTable(QStringLiteral("%GROUNDMODEL"));
    ASSERT_NE(Units, nullptr);
    ASSERT_EQ(Units->RecordCount(), 1);
    // One metre is about 3.2808 ft, rounded to the two decimals of the view. The unit stands in a
    // column of its own, so value and unit must change together.
    EXPECT_EQ(Units->GetRecordFieldData(0, Units->FindFieldIndex(QStringLiteral("DEPTH"))), QStringLiteral("3.28"));
    EXPECT_EQ(Units->GetRecordFieldData(0, Units->FindFieldIndex(QStringLiteral("DEPTH_UNIT"))), QStringLiteral("ft"));
    EXPECT_EQ(Units->GetRecordFieldData(0, Units->FindFieldIndex(QStringLiteral("GROUNDUNIT"))), QStringLiteral("Clay"));
    const TQClass_FieldDef* Behaviour =
        Units->TableStructure()->GetFieldDefs()->FindFieldDef(QStringLiteral("GROUNDBEHAV"));
    ASSERT_NE(Behaviour, nullptr);
    // Checks the definition of the column, its dictionary and width, and not a content.
    EXPECT_EQ(Behaviour->Field_Dic(), QStringLiteral("$GEGBEHA"));
    EXPECT_EQ(Behaviour->Field_Cnt(), 5);

    // the foundation core table holds a copy of the foundation
    const TQClass_Table* Core = Object->TABLES_FindTable(QStringLiteral("Q1GRACTN"));
    ASSERT_NE(Core, nullptr);
    // The cast succeeds only if the table's class data exists and really is a foundation.
    EXPECT_NE(dynamic_cast<const TQClass_OstrelO_Foundation*>(Core->TableClassData()), nullptr);

    // a second preparation adds nothing twice
    const int Count = Object->TABLES_FindGenDataStructure()->GetFieldDefs()->Count();
    ExecutionOf(*Object)->QObjectClassData_PrepareForGraphic(&Database(), USCustomaryUnitSystem);
    EXPECT_EQ(Object->TABLES_FindGenDataStructure()->GetFieldDefs()->Count(), Count);
    // The table is looked up anew instead of using Units, so the check holds even if the second
    // preparation replaces the table.
    EXPECT_EQ(Object->TABLES_FindTable(QStringLiteral("%GROUNDMODEL"))->RecordCount(), 1);
}

} // namespace
} // namespace quarvo::test
