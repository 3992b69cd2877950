// The layer view of the object data editor through the real main window: the layer mask of a borehole and the
// sub-layer switch refused for a layer table that keeps no components.
#include "editors/EditorTestSupport.h"

#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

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
    ASSERT_FALSE(Layers->TableStructure()->GetDescription()->IsLayerDataTableWithComponents());
    if (Layers->RecordCount() == 0) Layers->AppendRecord();
    Form->RebuildViews(false);
    ASSERT_NE(Form->MaskEditor(), nullptr);
    TQuarvoMaskEditor* MainLayers = Form->MaskEditor();
    ASSERT_NE(MainLayers->CurrentRecord(), nullptr) << "the view shows a main layer";
    EXPECT_TRUE(Form->ToolButton(171)->isChecked());
    Form->Action_SubLayers(true);
    EXPECT_EQ(Form->LayersCurrentLayerID(), -1);
    EXPECT_EQ(Form->MaskEditor(), MainLayers) << "the main layers stay shown";
    EXPECT_TRUE(Form->ToolButton(171)->isChecked());
    EXPECT_FALSE(Form->ToolButton(172)->isChecked());
}

} // namespace
