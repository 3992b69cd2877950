// The entry frames of a ground description in the object data editor of the running main window: selecting a
// ground-description borehole or one of its layers in the class editor shows that node's frame.
#include "editors/EditorTestSupport.h"

#include "admin/frames/TQFRM_UGL_Borehole.h"
#include "admin/frames/TQFRM_UGL_Layer.h"
#include "definitions/DefinitionsTestSupport.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/grounddescription/GroundDescriptionTestSupport.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "ui/controls/QuarvoEditControls.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// QVBORE gets the ground-description table "GDTAB" whose configuration has standard 7 with the description type
// "Field"; borehole 1 is opened in the layer view with one ground-description borehole of one layer.
class GroundDescriptionFramesWindowTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // A skip or fatal failure in the base SetUp leaves only that function, so control returns
        // here and must not go on without a usable editor environment.
        if (IsSkipped() || HasFatalFailure()) return;
        TQClass_TableStructure* Structure = Database().ObjectTypeDefinitions()->AddStructure_PrepareForGraphic(
            QStringLiteral("QVBORE"), QStringLiteral("GDTAB"), QStringLiteral("GDTAB"), 2, 0, 1u << 10);
        ASSERT_NE(Structure, nullptr);
        // A structure with fewer than three fields is filled anew: it is cleared first, so that no
        // field occurs twice, then gets the fields of LOCDEPTH and the additional DEPTHTO. With
        // three or more fields it stays as it is.
        if (Structure->GetFieldDefs()->Count() < 3) {
            Structure->GetFieldDefs()->Clear();
            Structure->GetFieldDefs()->AddCollectionClassItems(
                GetSystemStructure(QStringLiteral("LOCDEPTH"))->GetFieldDefs());
            DefinitionsBuilder::Field(Structure, QStringLiteral("DEPTHTO"), "N", 20, 2);
        }
        auto File = std::make_unique<TUGLFile>();
        // The descriptor repeats the name of the table structure; the same "GDTAB" is used again
        // for the last used layer table and for finding the table in the opened object. Change
        // them together.
        File->UGL_Descriptor = QStringLiteral("GDTAB");
        File->UGL_Conf = CreateRoot<TQClass_UGL_Conf>();
        // Standard 7 and the macro $FIELD$ are the keys by which the borehole below refers to this
        // entry, while "DIN" and "Field" are the names that the test reads in the frame.
        AddDescriptionType(*AddStandard(*File->UGL_Conf, 7, "DIN", 1), "Field", "$FIELD$");
        // The move hands the file over to Configs; File is empty afterwards and must not be used.
        Configs.Add(std::move(File));
        // The global pointer is exchanged before the editor starts, so that the editor works with
        // this configuration from the beginning. The old pointer is kept for TearDown.
        SavedConfigs = QuarvoUGLConfigs;
        QuarvoUGLConfigs = &Configs;
        // FramesOf switches to the layer view without naming a table, so the choice has to be set
        // beforehand.
        QuarvoInputMaskRegistration->LastUsedLayerTable = QStringLiteral("GDTAB");

        StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
        ASSERT_NE(Editor(), nullptr);
        // The table is taken from the editor's own object and not from a separately loaded one, so
        // the borehole and layer added below are those the class editor shows. A failed assertion
        // here ends SetUp, and GoogleTest then does not run the test body.
        TQClass_Table* Table = Editor()->QuarvoObject()->TABLES_TableNeeded(QStringLiteral("GDTAB"));
        ASSERT_NE(Table, nullptr);
        auto* Data = dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(Table->TableClassData());
        ASSERT_NE(Data, nullptr);
        // GDBorehole and GDLayer only point to items created in the collections of the edited
        // object; the fixture does not delete them.
        GDBorehole = Data->UGL_Boreholes()->AddClassToCollection<TQClass_UGL_Borehole>();
        GDBorehole->SetStandardID(7);
        GDBorehole->SetDescriptionTypeMacro(QStringLiteral("$FIELD$"));
        GDLayer = GDBorehole->LayerData()->UGL_Layers()->AddClassToCollection<TQClass_UGL_Layer>();
        GDLayer->SetBottom(2.0);
    }
    void TearDown() override {
        // TearDown also runs after SetUp has returned early. SavedConfigs is then still null and
        // the global pointer was never exchanged, so restoring without this check would overwrite
        // it with null. After a full SetUp the restore is needed because Configs is destroyed with
        // the fixture.
        if (QuarvoUGLConfigs == &Configs) QuarvoUGLConfigs = SavedConfigs;
        EditorTest::TearDown();
    }
    // The frames shown after selecting the node of AObject in the class editor of the layer view.
    std::vector<TQ3PropertyFrame*> FramesOf(TQ_Quarvo* AObject) {
        TBAS_EDITOR& Form = *Editor();
        Form.ChangeEditorType(TObjectEditorType::Layer_Editor);
        std::vector<TQ3PropertyFrame*> Frames;
        // Without a class editor the result is empty, FrameOfClass then finds nothing, and the
        // test fails at its null check instead of dereferencing a null pointer.
        if (!Form.ClassEditor()) return Frames;
        TQuarvoFrameHandler* Handler = Form.ClassEditor()->FrameHandler();
        // The selection decides which frames are active, so the list must be read after it. Panels
        // that hold no property frame are left out.
        Handler->DoTVSelectNodeByObject(AObject);
        for (TQuarvoCaptionPanel* Panel : Handler->ActivePropertyFrames())
            if (TQ3PropertyFrame* Frame = TQuarvoFrameHandler::PanelFrame(Panel)) Frames.push_back(Frame);
        return Frames;
    }
    // Returns the first frame that is of class TFrame or derived from it, and null if there is
    // none, also for an empty list.
    template <class TFrame>
    static TFrame* FrameOfClass(const std::vector<TQ3PropertyFrame*>& AFrames) {
        for (TQ3PropertyFrame* Frame : AFrames)
            if (auto* Found = dynamic_cast<TFrame*>(Frame)) return Found;
        return nullptr;
    }
    TUGLConfigs Configs;
    TUGLConfigs* SavedConfigs = nullptr;
    TQClass_UGL_Borehole* GDBorehole = nullptr;
    TQClass_UGL_Layer* GDLayer = nullptr;
};

TEST_F(GroundDescriptionFramesWindowTest, ABoreholeAndItsLayerShowTheirFramesInTheClassEditor) {
    // The checks on this frame are finished before FramesOf is called again, since selecting the
    // layer changes the active frames.
    const auto* BoreholeFrame = FrameOfClass<TQFRM_UGL_Borehole>(FramesOf(GDBorehole));
    ASSERT_NE(BoreholeFrame, nullptr);
    ASSERT_EQ(BoreholeFrame->CB1->count(), 2) << "the description's own standard, then the standard's type";
    EXPECT_EQ(BoreholeFrame->CB1->itemText(1), QStringLiteral("DIN Field"));
    // The entry "DIN Field" is offered but not current, although the borehole carries the macro
    // $FIELD$.
    EXPECT_EQ(BoreholeFrame->CB1->currentText(), QStringLiteral("DIN"));

    const auto* LayerFrame = FrameOfClass<TQFRM_UGL_Layer>(FramesOf(GDLayer));
    ASSERT_NE(LayerFrame, nullptr);
    // This is the bottom set in SetUp; 2.0 has an exact binary form, so the values can be compared
    // without a tolerance.
    EXPECT_EQ(LayerFrame->EDUK->Value(), 2.0);
}

} // namespace
