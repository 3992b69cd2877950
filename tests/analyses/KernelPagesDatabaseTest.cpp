// Kernel pages over site objects of a project database: the coordinates page on a ground model's location record
// through its input mask, and the variation count of a run with two analyses.
#include "analyses/KernelConfigFixture.h"
#include "analyses/KernelObjectsFixture.h"
#include "analyses/KernelPagesTestSupport.h"
#include "analyses/TQClass_OstrelO_AnalyseExecute.h"
#include "analyses/TQClass_OstrelO_Analyses.h"
#include "analyses/TQClass_OstrelO_Foundation.h"
#include "analyses/TQClass_OstrelO_GroundMass.h"
#include "analyses/TQClass_OstrelO_ModelNorms.h"
#include "analyses/TQClass_Ostrel_Analyse_Models.h"
#include "analyses/TQClass_Ostrel_Analyses.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "analyses/ui/TQFRM_OstrelO_AnalyseExecute.h"
#include "analyses/ui/TQFRM_OstrelO_GroundPages.h"
#include "definitions/TQClass_Mask.h"
#include "editors/EditorTestSupport.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Checks two kernel pages against objects that have really been written to the test database and
// read back. SetUp registers the object types and makes one configuration current; the helpers
// then save ground models, a foundation and a run whose chosen analyses and norms match. Each test
// loads an object by the GUID of its class data, binds a page to that class data and compares what
// the page shows with what the object holds. The configuration must outlive its registration, and
// loaded objects stay usable only while Kept holds them.
class KernelPagesDatabaseTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so without this check the
        // lines below would run on a half-prepared fixture.
        if (HasFatalFailure()) return;
        for (const char* Type : {"Q1GRGRM", "Q1GRACTN", "Q1GRANLY"})
            ASSERT_TRUE(Database().OBJECTTYPE_Register(QLatin1String(Type), nullptr, {})) << Type;
        Config = CreateRoot<TQClass_Ostrel_Config>();
        FillKernelConfig(*Config);
        AddBottomDepthProperty(*Config);
        // Only the raw pointer is handed over and the fixture stays the owner. The configuration
        // is filled before it becomes current.
        SetOstrelConfigRoot(Config.get());
    }
    // The order matters: the configuration is withdrawn before it is destroyed, so no dangling
    // pointer stays registered, and the loaded objects go before the base class tears down. Config
    // is released last, after everything that might still refer to it.
    void TearDown() override {
        SetOstrelConfigRoot(nullptr);
        Kept.clear();
        EditorTest::TearDown();
        Config.reset();
    }

    // A ground model with one unit; its location fields given by name.
    QString AddGroundMass(const QString& AName, const std::vector<std::pair<const char*, QString>>& ALocation = {}) {
        QString GUID;
        WriteNewObject(
            Database(), EditorProjectID, QStringLiteral("Q1GRGRM"),
            [&](TQClass_QuarvoObject& AObject) {
                for (const auto& [Field, Value] : ALocation)
                    AObject.GENDATA_SetFieldContent(QLatin1String(Field), Value, true);
                TQClass_Table* ClassTable = AObject.GENDATA_GetQuarvoClassTable();
                auto* Mass = dynamic_cast<TQClass_OstrelO_GroundMass*>(ClassTable->TableClassData());
                // ASSERT needs a function returning void, which this callback is. On failure it
                // leaves the callback alone, and AddGroundMass then returns an empty GUID.
                ASSERT_NE(Mass, nullptr);
                Mass->SetName(AName);
                Mass->OstrelO_GroundUnits()->AddClassToCollection<TQClass_OstrelO_GroundUnit>()->SetGroundType(AName);
                ChooseBothWithNorms(*Mass->OstrelO_Analyses());
                // Called once the unit and the analyses are in place; the foundation and the run
                // below also choose their analyses before this call.
                Mass->PrepareProperties();
                // The setters above work on the class data object, so its table data is marked as
                // changed here for the save with slo_CalcUpdateFlags, as AddKernelObject does.
                ClassTable->TableData()->WasUpdateC = true;
                GUID = Mass->GUID();
            },
            {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
        return GUID;
    }
    // The generator of the type whose class data has the GUID, loaded whole, and its class data.
    template <class T> T* Loaded(const char* AType, const QString& AGUID, TQClass_QuarvoObject** RObject = nullptr) {
        // Every call reads the objects anew and appends them to Kept, so two calls give separate
        // copies and an edit to one does not show in the other. The returned pointers stay valid
        // as Kept grows, because only the owning pointers move.
        for (TQClass_QuarvoObject* Object : ReadKernelObjects(Database(), EditorProjectID, AType, 1, Kept))
            if (auto* Data = dynamic_cast<T*>(Object->GENDATA_GetQuarvoClassTable()->TableClassData());
                Data && Data->GUID() == AGUID) {
                if (RObject) *RObject = Object;
                return Data;
            }
        // Without a match RObject is left as it was, so callers set it to null first and check the
        // result.
        return nullptr;
    }
    // Changes the shared configuration although it is const, since constness of the fixture does
    // not reach through the unique_ptr. The GUID also serves as the name.
    void AddNorm(const char* AAnalysis, const char* AModel, const char* AGUID) const {
        TQClass_Ostrel_Analyse* Analysis = Config->Ostrel_Analyses()->FindAnalysis(QLatin1String(AAnalysis));
        ASSERT_NE(Analysis, nullptr);
        TQClass_Ostrel_Analyse_Model* Model = Analysis->GetModels()->FindModel(QLatin1String(AModel));
        ASSERT_NE(Model, nullptr);
        auto* Norm = Model->Ostrel_Norms()->AddClassToCollection<TQClass_Ostrel_Analyse_Norm>();
        Norm->SetGUID(QLatin1String(AGUID));
        Norm->SetName(QLatin1String(AGUID));
    }

    // Analysis B (A comes in front of it) chosen as the user chooses it, A with two norms of its model, B with three:
    // the run offers only ground models and foundations that know the same analyses and norms.
    static void ChooseBothWithNorms(TQClass_OstrelO_Analyses& AAnalyses) {
        // Only {B} is added by hand; the loop below also expects {A}, so
        // AfterNewUserCollectionItem has to bring it in. The GUID is set before that call because
        // it tells which analysis was chosen.
        auto* Added = AAnalyses.AddClassToCollection<TQClass_OstrelO_Analyse>();
        Added->SetGUID(QStringLiteral("{B}"));
        Added->AfterNewUserCollectionItem();
        const std::pair<const char*, QString> Norms[] = {{"{A}", QStringLiteral("{NA},{NA2}")},
                                                         {"{B}", QStringLiteral("{NB},{NB2},{NB3}")}};
        for (const auto& [Analysis, GUIDs] : Norms) {
            TQClass_OstrelO_Analyse* Chosen = AAnalyses.FindAnalyse(QLatin1String(Analysis));
            ASSERT_NE(Chosen, nullptr) << Analysis;
            // Guards the access to entry 0 in the next line.
            ASSERT_GT(Chosen->ModelNorms()->Count(), 0) << Analysis;
            Chosen->ModelNorms()->ModelNorm(0)->SetNormGUIDs(GUIDs);
        }
    }

    std::unique_ptr<TQClass_Ostrel_Config> Config;
    std::vector<std::unique_ptr<TQ_Quarvo>> Kept;
};

TEST_F(KernelPagesDatabaseTest, TheCoordinatesPageEditsTheLocationRecordThroughItsMaskAndIsEmptyWithoutOne) {
    // a ground mass without a location record: no editor, and valid
    {
        auto Mass = CreateRoot<TQClass_OstrelO_GroundMass>();
        // Declared after Mass, so the page is destroyed before the object it is bound to.
        auto Page = KernelPageOn<TQFRM_OstrelO_Coordinates>(Mass->Coordinates());
        EXPECT_EQ(Page->MaskEditor, nullptr);
        EXPECT_TRUE(Page->MaskPanel->findChildren<QWidget*>().isEmpty());
        EXPECT_TRUE(Page->FrameIsValid(true));
    }

    const QString GUID = AddGroundMass(QStringLiteral("Clay"), {{"XCOORD", QStringLiteral("3500123.25")},
                                                                {"YCOORD", QStringLiteral("5930000")},
                                                                {"LATITUDE", QStringLiteral("53.5")}});
    // Receives the site object that owns the loaded class data, so that the end of the test can
    // check both sides of the same copy.
    TQClass_QuarvoObject* Site = nullptr;
    auto* Mass = Loaded<TQClass_OstrelO_GroundMass>("Q1GRGRM", GUID, &Site);
    ASSERT_NE(Mass, nullptr);
    ASSERT_TRUE(Mass->HasCoordinates);
    auto Page = KernelPageOn<TQFRM_OstrelO_Coordinates>(Mass->Coordinates());
    ASSERT_NE(Page->MaskEditor, nullptr) << "the Q1GRCOOR mask of the system library";
    EXPECT_EQ(Page->MaskEditor->parentWidget(), Page->MaskPanel);
    EXPECT_EQ(Page->MaskEditor->pos(), QPoint(6, 10));
    ASSERT_NE(Page->MaskEditor->InputMask(), nullptr);
    // Gives null both when the mask has no item for the field and when the item's component is not
    // a line edit.
    auto Edit = [&](const char* AField) {
        TQClass_MaskItem_Edit* Item = Page->MaskEditor->InputMask()->FindItem_Edit(QLatin1String(AField));
        return Item ? qobject_cast<QLineEdit*>(Item->EditComponent) : nullptr;
    };
    QLineEdit* Easting = Edit("XCOORD");
    ASSERT_NE(Easting, nullptr);
    EXPECT_DOUBLE_EQ(Easting->text().toDouble(), 3500123.25) << Easting->text().toStdString();

    // typed as the user types, the value reaches the ground mass's record and, at validation, the site object
    Easting->setFocus();
    // setText emits neither textEdited nor editingFinished. The record is checked only after
    // FrameIsValid(true), so the test does not show which of the two steps writes it.
    Easting->setText(QStringLiteral("3500200"));
    EXPECT_TRUE(Page->FrameIsValid(true));
    EXPECT_DOUBLE_EQ(Mass->Q1GROOPTTable()->GetRecord(0)->GetValue(QStringLiteral("XCOORD")).toDouble(), 3500200);
    EXPECT_DOUBLE_EQ(Site->GENDATA_GetX(), 3500200);
    // The northing was not edited and must come through the transfer unchanged.
    EXPECT_DOUBLE_EQ(Site->GENDATA_GetY(), 5930000);
}

TEST_F(KernelPagesDatabaseTest, ARunWithTwoAnalysesShowsEachCountAndTheirSum) {
    // two ground models of one variation each and one foundation: a factor of 2 for every analysis; A chooses two
    // norms (4 variations), B three (6 variations)
    AddNorm("{A}", "{MA}", "{NA2}");
    AddNorm("{B}", "{MB}", "{NB2}");
    AddNorm("{B}", "{MB}", "{NB3}");
    // C++ does not fix which operand of + is evaluated first, so either model may be saved first,
    // but Clay's GUID always leads the comma-separated list.
    const QString Masses = AddGroundMass(QStringLiteral("Clay")) + u',' + AddGroundMass(QStringLiteral("Sand"));
    // The models and the foundation are saved before the run, which refers to them by GUID. The
    // callback captures nothing and can still call ChooseBothWithNorms because that is static.
    const QString Foundation = AddKernelObject<TQClass_OstrelO_Foundation>(
        Database(), EditorProjectID, "Q1GRACTN", QStringLiteral("Pile"), [](TQClass_OstrelO_Foundation& AFoundation) {
            AFoundation.SetName(QStringLiteral("Pile"));
            AFoundation.SetFoundationTypeGUID(QStringLiteral("{T}"));
            ChooseBothWithNorms(*AFoundation.OstrelO_Analyses());
            AFoundation.PrepareProperties();
        });
    const QString GUID = AddKernelObject<TQClass_OstrelO_AnalyseExecute>(
        Database(), EditorProjectID, "Q1GRANLY", QStringLiteral("Run"), [&](TQClass_OstrelO_AnalyseExecute& ARun) {
            ARun.SetName(QStringLiteral("Run"));
            ChooseBothWithNorms(*ARun.OstrelO_Analyses());
            ARun.PrepareProperties();
            ARun.SetGroundMassGUIDs(Masses);
            ARun.SetActionGUIDs(Foundation);
        });
    auto* Run = Loaded<TQClass_OstrelO_AnalyseExecute>("Q1GRANLY", GUID);
    ASSERT_NE(Run, nullptr);
    // Two entries although only {B} was added by hand, so {A} survived the save and load as well.
    ASSERT_EQ(Run->OstrelO_Analyses()->Count(), 2);
    auto Page = KernelPageOn<TQFRM_OstrelO_AnalyseExecute>(Run);
    // The page is never shown here, so isVisible would be false in any case; isHidden tells
    // whether the label itself was hidden.
    EXPECT_FALSE(Page->LBVarCount->isHidden());
    // For {A} 2 ground models x 1 foundation x 2 norms = 4, for {B} 2 x 1 x 3 = 6, in the order of
    // the analyses.
    EXPECT_EQ(Page->LBVarCount->text(), QStringLiteral("Count of variations: 4 + 6 = 10"));
    // The whole string is compared, so a dropped GUID or a changed order would fail too.
    EXPECT_EQ(Run->GroundMassGUIDs(), Masses) << "the page keeps the chosen objects that fit the analyses";
    EXPECT_EQ(Run->ActionGUIDs(), Foundation);
}

} // namespace
} // namespace quarvo::test
