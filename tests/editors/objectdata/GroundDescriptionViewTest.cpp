// The ground description of a borehole in the layer view: the class editor edits the boreholes of the table's class
// data, and the layer-description style is offered for a borehole whose configuration has no description types.
#include "editors/EditorTestSupport.h"

#include "definitions/DefinitionsTestSupport.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/objectdata/QuarvoLayerPreview.h"
#include "dictionaries/grounddescription/GroundDescriptionTestSupport.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "core/TQClass_StringList.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/Messages.h"
#include "platform/ScopedValue.h"
#include "shell/QuarvoSelectDialogs.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "runtime/ui/QuarvoControls.h"

#include <QApplication>
#include <QPointer>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// QVBORE gets the ground-description table "GDTAB" (type 2, class data) whose configuration has standard 7 with
// one extra style "SHORTDESC"; the editor opens borehole 1 with one ground-description borehole of standard 7.
class GroundDescriptionViewTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        TQClass_TableStructure* Structure = Database().ObjectTypeDefinitions()->AddStructure_PrepareForGraphic(
            QStringLiteral("QVBORE"), QStringLiteral("GDTAB"), QStringLiteral("GDTAB"), 2, 0, 1u << 10);
        ASSERT_NE(Structure, nullptr);
        if (Structure->GetFieldDefs()->Count() < 3) {
            Structure->GetFieldDefs()->Clear();
            Structure->GetFieldDefs()->AddCollectionClassItems(
                GetSystemStructure(QStringLiteral("LOCDEPTH"))->GetFieldDefs());
            DefinitionsBuilder::Field(Structure, QStringLiteral("DEPTHTO"), "N", 20, 2);
        }
        auto File = std::make_unique<TUGLFile>();
        File->UGL_Descriptor = QStringLiteral("GDTAB");
        File->UGL_Conf = CreateRoot<TQClass_UGL_Conf>();
        Conf = File->UGL_Conf.get();
        Configs.Add(std::move(File));
        Standard = Conf->UGL_Conf_Standards()->AddClassToCollection<TQClass_UGL_Conf_Standard>();
        Standard->SetStandardID(7);
        SavedConfigs = QuarvoUGLConfigs;
        QuarvoUGLConfigs = &Configs;
        auto* Sheet =
            Standard->UGL_Conf_ExtendedTransStyleSheets()->AddClassToCollection<TQClass_UGL_Conf_TransStyleSheets>();
        Sheet->SetName(QStringLiteral("Short"));
        Sheet->SetMacroName(QStringLiteral("SHORTDESC"));
        QuarvoInputMaskRegistration->LastUsedLayerTable = QStringLiteral("GDTAB");

        StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
        ASSERT_NE(Editor(), nullptr);
        TQClass_Table* Table = Editor()->QuarvoObject()->TABLES_TableNeeded(QStringLiteral("GDTAB"));
        ASSERT_NE(Table, nullptr);
        auto* Data = dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(Table->TableClassData());
        ASSERT_NE(Data, nullptr);
        GDBorehole = Data->UGL_Boreholes()->AddClassToCollection<TQClass_UGL_Borehole>();
        GDBorehole->SetStandardID(7);
    }
    // The layer view with the ground-description borehole selected in the class editor.
    TBAS_EDITOR& OpenGroundDescription() {
        TBAS_EDITOR& Form = *Editor();
        Form.ChangeEditorType(TObjectEditorType::Layer_Editor);
        EXPECT_EQ(Form.ReadyEditorType(), TObjectEditorType::Layer_Editor);
        if (Form.ClassEditor()) Form.ClassEditor()->FrameHandler()->DoTVSelectNodeByObject(GDBorehole);
        Form.SetControlStatus();
        return Form;
    }
    void TearDown() override {
        if (QuarvoUGLConfigs == &Configs) QuarvoUGLConfigs = SavedConfigs;
        EditorTest::TearDown();
    }
    TUGLConfigs Configs;
    TUGLConfigs* SavedConfigs = nullptr;
    TQClass_UGL_Conf* Conf = nullptr;
    TQClass_UGL_Conf_Standard* Standard = nullptr;
    TQClass_UGL_Borehole* GDBorehole = nullptr;
};

TEST_F(GroundDescriptionViewTest, TheClassEditorEditsTheBoreholesAndTheStyleIsChosenForTheirStandard) {
    TBAS_EDITOR& Form = OpenGroundDescription();
    ASSERT_NE(Form.ClassEditor(), nullptr);
    auto* Data = dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(
        Form.QuarvoObject()->TABLES_FindTable(QStringLiteral("GDTAB"))->TableClassData());
    ASSERT_NE(Data, nullptr);
    EXPECT_EQ(Form.ClassEditor()->FrameHandler()->PropertyObject(), Data->UGL_Boreholes());
    EXPECT_EQ(Form.ClassEditorBorehole(), GDBorehole);

    TQuarvoToolButton* Style = Form.ToolButton(181);
    EXPECT_TRUE(Style->isVisibleTo(&Form));
    EXPECT_FALSE(Style->isEnabled()) << "only in edit mode";
    Form.ToolButton(102)->click();
    Form.ClassEditor()->FrameHandler()->DoTVSelectNodeByObject(GDBorehole);
    Form.SetControlStatus();
    ASSERT_TRUE(Style->isEnabled());

    QString Preselected;
    ScopedValue<TExecModalHandler> Handler(ExecModalHandler, [&](QDialog& ADialog) {
        auto* Dialog = qobject_cast<TDlgSelDesc*>(&ADialog);
        if (!Dialog) return int(mrCancel);
        Preselected = Dialog->SelDesc;
        Dialog->SelDesc = QStringLiteral("SHORTDESC");
        return int(mrOk);
    });
    Style->click();
    EXPECT_EQ(Preselected, QStringLiteral("$GEOLDESC$"));
    EXPECT_EQ(Conf->UserTranslationStyles()->Values(QStringLiteral("7")), QStringLiteral("SHORTDESC"));
}

// The layer preview beside the class editor shows the layers of the selected borehole, its focus and the class
// editor's selection follow each other, and a changed ground-description value marks the layer table updated.
TEST_F(GroundDescriptionViewTest, ThePreviewFollowsTheClassEditorsSelectionAndItsChanges) {
    TQClass_UGL_Layers* Layers = GDBorehole->LayerData()->UGL_Layers();
    for (const double Bottom : {2.0, 5.0}) Layers->AddClassToCollection<TQClass_UGL_Layer>()->SetBottom(Bottom);
    GDBorehole->SetDescriptionTypeMacro(QStringLiteral("FIELD"));
    TBAS_EDITOR& Form = OpenGroundDescription();
    ASSERT_NE(Form.ClassEditor(), nullptr);
    QApplication::processEvents(); // the class editor's selection message
    auto* Preview = Form.findChild<TLayerPreviewCxGrid*>(QStringLiteral("LayerPreviewGrid"));
    ASSERT_NE(Preview, nullptr);
    ASSERT_EQ(Preview->model()->rowCount(), 2);
    EXPECT_EQ(Preview->model()->index(1, 0).data().toString(), Layers->Layer(1)->BottomDisplayText());
    EXPECT_EQ(Preview->DataTableDescriptor(), QStringLiteral("GDTAB"));
    EXPECT_EQ(Preview->DrawTableDescriptor(), QStringLiteral("GDTAB:FIELD"));

    Form.ClassEditor()->FrameHandler()->DoTVSelectNodeByObject(Layers->Layer(1));
    QApplication::processEvents();
    EXPECT_EQ(Preview->FocusedUGL_Layer(), Layers->Layer(1));
    Preview->setCurrentIndex(Preview->model()->index(0, 0));
    QApplication::processEvents();
    EXPECT_EQ(Form.ClassEditor()->FrameHandler()->FrameSelectedClass(), Layers->Layer(0));
    EXPECT_EQ(Preview->FocusedUGL_Layer(), Layers->Layer(0));

    TQClass_Table* Table = Form.QuarvoObject()->TABLES_FindTable(QStringLiteral("GDTAB"));
    Table->TableData()->WasUpdateC = false;
    Layers->Layer(0)->SetBottom(1.0);
    SendMessage(&Form, QClassPropertyChangeMessage(), 100, 296);
    EXPECT_TRUE(Table->TableData()->WasUpdateC);
    EXPECT_EQ(Preview->model()->index(0, 0).data().toString(), Layers->Layer(0)->BottomDisplayText());
}

// The layer view of a ground description is titled with its layer table and shows the layer preview under the
// class editor; without its configuration it shows nothing.
TEST_F(GroundDescriptionViewTest, TheGroundDescriptionIsTitledWithItsTableAndNeedsItsConfiguration) {
    TBAS_EDITOR& Form = OpenGroundDescription();
    ASSERT_NE(Form.ClassEditor(), nullptr);
    EXPECT_TRUE(Form.ToolButton(126)->isChecked());
    EXPECT_TRUE(Form.PNLayerPreview()->isVisibleTo(&Form)) << "the preview stands under the class editor";
    EXPECT_TRUE(Form.CaptionPanel()->Caption().contains(QStringLiteral("    GDTAB")))
        << Form.CaptionPanel()->Caption().toStdString();

    TUGLConfigs None;
    QuarvoUGLConfigs = &None;
    Form.RebuildViews(false);
    QuarvoUGLConfigs = &Configs;
    EXPECT_EQ(Form.ClassEditor(), nullptr);
    EXPECT_EQ(Form.ReadyEditorType(), TObjectEditorType::NoEditor);
}

// A language change builds the class editor's frames again, so that they speak the new language.
TEST_F(GroundDescriptionViewTest, ALanguageChangeBuildsTheClassEditorsFramesAgain) {
    TBAS_EDITOR& Form = OpenGroundDescription();
    ASSERT_NE(Form.ClassEditor(), nullptr);
    QApplication::processEvents();
    TQuarvoFrameHandler* Frames = Form.ClassEditor()->FrameHandler();
    ASSERT_NE(Frames, nullptr);
    ASSERT_NE(Frames->PropertyTreeView(), nullptr);
    ASSERT_NE(Frames->PropertyObject(), nullptr);
    ASSERT_FALSE(Frames->ActivePropertyFrames().empty());
    const QPointer<TQuarvoCaptionPanel> Shown(Frames->ActivePropertyFrames().front());
    Form.LanguageChanged();
    QApplication::processEvents();
    EXPECT_TRUE(Shown.isNull()) << "the frame shown is replaced";
    EXPECT_FALSE(Frames->ActivePropertyFrames().empty());
}

// A configuration with description types takes its styles from them: the button stays hidden; so it does outside
// the layer view.
TEST_F(GroundDescriptionViewTest, NoStyleChoiceWithDescriptionTypesOrOutsideTheLayerView) {
    EXPECT_FALSE(Editor()->ToolButton(181)->isVisibleTo(Editor())) << "general data";
    AddDescriptionType(*Standard, "Field", "$FIELD$");
    ASSERT_TRUE(Conf->HasDescriptionTypes());
    TBAS_EDITOR& Form = OpenGroundDescription();
    ASSERT_NE(Form.ClassEditor(), nullptr);
    EXPECT_FALSE(Form.ToolButton(181)->isVisibleTo(&Form));
    EXPECT_FALSE(Form.ToolButton(181)->isEnabled());
}

} // namespace
