// The layer view of the object data editor through the real main window: the layer mask of a borehole and the
// sub-layer switch refused for a layer table that keeps no components.
#include "editors/EditorTestSupport.h"

#include "base/QuarvoTexts.h"
#include "definitions/DefinitionsTestSupport.h"
#include "definitions/MaskTestSupport.h"
#include "objects/SiteObjectFixture.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableData.h"

#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Checks which mask the object data editor shows and which numbered buttons stay down when the
// user switches layers, moves to another object or duplicates a version. Each test opens an object
// with StartAt, asks for the layer view with ChangeEditorType and asserts ReadyEditorType before
// it works with the view. The global QuarvoInputMaskRegistration is shared state: its last used
// table and masks steer what comes up, so a test changes it before the StartAt it should affect.
// Shown collects the message texts, which explain a failed opening and are themselves the result
// in the last test.
class LayerViewsTest : public EditorTest {};

TEST_F(LayerViewsTest, ALayerTableWithoutComponentsRefusesTheSubLayersAndKeepsTheMainLayers) {
    const int Number = AddBorehole(QStringLiteral("Layered"));
    StartAt(Borehole(Number), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    Form->ChangeEditorType(TObjectEditorType::Layer_Editor);
    ASSERT_EQ(Form->ReadyEditorType(), TObjectEditorType::Layer_Editor) << Shown.join(QLatin1Char('\n')).toStdString();
    ASSERT_NE(Form->MaskEditor(), nullptr);
    // one main layer, shown again
    TQClass_Table* Layers = Form->QuarvoObject()->TABLES_FindTable(QuarvoInputMaskRegistration->LastUsedLayerTable);
    ASSERT_NE(Layers, nullptr);
    // The refusal below depends on this: with a table that keeps components the switch to the
    // sub-layers could succeed.
    ASSERT_FALSE(Layers->TableStructure()->GetDescription()->IsLayerDataTableWithComponents());
    // The record goes straight into the table, past the editor, so the views are rebuilt before
    // the mask is asked for its record.
    if (Layers->RecordCount() == 0) Layers->AppendRecord();
    Form->RebuildViews(false);
    ASSERT_NE(Form->MaskEditor(), nullptr);
    // Taken only after RebuildViews, because the check at the end compares pointers and a rebuild
    // may put another mask editor in place.
    TQuarvoMaskEditor* MainLayers = Form->MaskEditor();
    ASSERT_NE(MainLayers->CurrentRecord(), nullptr) << "the view shows a main layer";
    EXPECT_TRUE(Form->ToolButton(171)->isChecked());
    Form->Action_SubLayers(true);
    // -1 stands for the main layers; a switch that went through would leave the ID of a main layer
    // here.
    EXPECT_EQ(Form->LayersCurrentLayerID(), -1);
    EXPECT_EQ(Form->MaskEditor(), MainLayers) << "the main layers stay shown";
    EXPECT_TRUE(Form->ToolButton(171)->isChecked());
    EXPECT_FALSE(Form->ToolButton(172)->isChecked());
}

// Moving to another object keeps the title-data button of the layers while both use the same layer table, and puts
// it down when the layer table changes.
TEST_F(LayerViewsTest, AnotherObjectKeepsTheTitleDataButtonForTheSameLayerTable) {
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    Form->ChangeEditorType(TObjectEditorType::Layer_Editor);
    ASSERT_EQ(Form->ReadyEditorType(), TObjectEditorType::Layer_Editor) << Shown.join(QLatin1Char('\n')).toStdString();
    // The choice has to differ from the title data, which come first for a new layer table;
    // otherwise a kept button could not be told from one that was reset.
    Form->Action_LayerTitleData(false);
    ASSERT_TRUE(Form->ToolButton(170)->isChecked());
    StartAt(Borehole(2), TMethodIdent::CWT_BASEditor);
    // The same form serves the next object, so the name is what proves that the move took place
    // before the buttons are read.
    ASSERT_EQ(Form->QuarvoObject()->GENDATA_GetLongName(), QStringLiteral("BH 2"));
    EXPECT_FALSE(Form->ToolButton(169)->isChecked()) << "the same layer table";
    EXPECT_TRUE(Form->ToolButton(170)->isChecked());
    // another layer table before: the title data come first
    QuarvoInputMaskRegistration->LastUsedLayerTable = QStringLiteral("OTHERLAY");
    // The remembered name now differs from the borehole's layer table, so this move counts as a
    // change of table and drops the earlier choice: 169 goes down and 170 comes up.
    StartAt(Borehole(3), TMethodIdent::CWT_BASEditor);
    ASSERT_EQ(Form->QuarvoObject()->GENDATA_GetLongName(), QStringLiteral("BH 3"));
    EXPECT_TRUE(Form->ToolButton(169)->isChecked());
    EXPECT_FALSE(Form->ToolButton(170)->isChecked());
}

// The layer descriptions of an object type in versions titled in "S3SCHTIT": an interpretation is made only from the
// first data collection, the version the title mask shows.
TEST_F(LayerViewsTest, AnInterpretationIsDuplicatedFromTheFirstDataCollectionShown) {
    // Brings its own definitions. They are changed first and registered with the editor's database
    // afterwards, so the type arrives there with its versioned layer titles.
    SiteObjectFixture Versioned;
    TQClass_TableStructure* Titles = Versioned.Definitions().FindDefinitionsCoreStructure(QStringLiteral("LAYTITLE"));
    ASSERT_NE(Titles, nullptr);
    // The new descriptor is needed in two places, in the table's description and in the object
    // type's list of core tables; with one of them left out the type would refer to a name its
    // table does not carry.
    Titles->GetDescription()->SetTab_Desc(QStringLiteral("S3SCHTIT"));
    DefinitionsBuilder::Field(Titles, QStringLiteral("INTGRUPPE"), "C", 20, 0);
    Versioned.Definitions()
        .FindObjectType(QLatin1String(SiteObjectFixture::ObjectType), false)
        ->ReplaceCoreTableDescriptor(QStringLiteral("LAYTITLE"), QStringLiteral("S3SCHTIT"));
    ASSERT_TRUE(
        Database().OBJECTTYPE_Register(QLatin1String(SiteObjectFixture::ObjectType), &Versioned.Definitions(), {}));
    // a title form of the versions, loaded already and used last
    TQClass_InputMaskRegistration* Reg = QuarvoInputMaskRegistration;
    auto* Item = Reg->RegistrationItems()->AddClassToCollection<TQClass_InputMaskRegistrationItem>();
    Item->SetDescriptor(QStringLiteral("TITMASK"));
    Item->SetMaskType(TQuarvoMaskType::qmaskt_GeneralDataLayerData);
    Reg->AddToMaskLists(QStringLiteral("S3SCHTIT"), QStringLiteral("TITMASK"));
    Reg->SaveRegistration();
    std::unique_ptr<TQClass_Mask> Mask = SimpleMask(QStringLiteral("TITMASK"), {"INTGRUPPE"});
    Reg->LoadedInputMasks()->AddClassCopyToCollection(Mask.get());
    // The array is indexed by mask type, so this must be the type given to the registration item
    // above.
    Reg->LastUsedMasks[size_t(TQuarvoMaskType::qmaskt_GeneralDataLayerData)] = QStringLiteral("TITMASK");
    // a revision first, then the first data collection
    const int Number = WriteNewObject(
        Database(), EditorProjectID, QLatin1String(SiteObjectFixture::ObjectType),
        [](TQClass_QuarvoObject& AObject) {
            AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("V 1"), true);
            // Version number and group disagree on purpose of the check: version 1 is "REV" and
            // version 2 is "ERST", so taking the lowest version for the first data collection
            // would pick the wrong one.
            for (const auto& [Version, Group] : {std::pair{1, "REV"}, std::pair{2, "ERST"}}) {
                int Index = -1;
                // Index comes back as the position of the version's record in the master table,
                // which the lines below use to fill in the group.
                AObject.CATTABS_VersionNeeded(TCategorieTableType::CatT_LayerDescription, Version, Index);
                TQClass_Table* Master = AObject.CATTABS_FindMasterTable(TCategorieTableType::CatT_LayerDescription);
                Master->GetRecord(Index)->SetValue(QStringLiteral("INTGRUPPE"), QLatin1String(Group));
                // Record and table are both marked as changed, so that the save has the group to
                // write.
                Master->GetRecord(Index)->SetRecordState(TRecordState::trst_update);
                Master->TableData()->WasUpdateC = true;
            }
        },
        {TPJO_SaveLOCOption::slo_CalcUpdateFlags, TPJO_SaveLOCOption::slo_History});
    TQOMDB_Object* Node = Query(QString()).GetLocationNode(EditorProjectID, Number);
    ASSERT_NE(Node, nullptr);
    StartAt(*Node, TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    Form->ChangeEditorType(TObjectEditorType::Layer_Editor);
    ASSERT_EQ(Form->ReadyEditorType(), TObjectEditorType::Layer_Editor) << Shown.join(QLatin1Char('\n')).toStdString();
    ASSERT_NE(Form->MaskEditor(), nullptr);
    // The view opens on the title data of version 1, the revision, so the test still has to step
    // to the first data collection.
    ASSERT_EQ(Form->MaskEditor()->EdType, TTITEdType::MSKEdLayerGeneralData);
    ASSERT_EQ(Form->MaskEditor()->CurrentCategorieVersion(), 1);
    QTest::mouseClick(Form->ToolButton(102), Qt::LeftButton);
    ASSERT_TRUE(Form->InEditMode());
    QTest::mouseClick(Form->ToolButton(121), Qt::LeftButton);
    ASSERT_EQ(Form->MaskEditor()->CurrentCategorieVersion(), 2) << "the first data collection";
    // Drops the messages of the opening and the stepping, so that first() below is what the click
    // on button 123 raised.
    Shown.clear();
    QTest::mouseClick(Form->ToolButton(123), Qt::LeftButton);
    ASSERT_FALSE(Shown.isEmpty());
    // Text 4457 must be absent and text 2742 present. Comparing 40 characters is enough to
    // recognise 4457 even if the message differs further on.
    EXPECT_FALSE(Shown.first().contains(GetText(4457).left(40))) << Shown.first().toStdString();
    EXPECT_TRUE(Shown.first().contains(GetText(2742))) << Shown.first().toStdString();
}

} // namespace
