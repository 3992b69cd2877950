// The record events of the layer view through the real main window: the layer preview under the layer mask follows
// the mask's layer and moves the mask when the user picks a row in it, the layer mask's record check reaches the
// site object's layer rules, its post reaches the object, and the keys of the layer mask.
#include "LayerViewTestSupport.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/objectdata/QuarvoLayerPreview.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoSelectDialogs.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QApplication>
#include <QSignalSpy>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class LayerViewEventsTest : public LayerViewTest {
protected:
    // The layer view of borehole 1 with three layers to 1, 2 and 3 m.
    TBAS_EDITOR& OpenLayers() {
        TBAS_EDITOR& Form = OpenLayerView(1);
        while (Layers->RecordCount() < 3) Layers->AppendRecord();
        for (int i = 0; i < 3; ++i) Layers->GetRecord(i)->SetValue(QStringLiteral("DEPTH"), QString::number(i + 1));
        Form.RebuildViews(false);
        if (!Form.MaskEditor()) throw Exception(QStringLiteral("no layer mask"));
        return Form;
    }
};

TEST_F(LayerViewEventsTest, ThePreviewAndTheLayerMaskFollowEachOther) {
    TBAS_EDITOR& Form = OpenLayers();
    ASSERT_TRUE(Form.ToolButton(126)->isChecked()) << "the preview is on at a first start";
    ASSERT_TRUE(Form.PNLayerPreview()->isVisibleTo(&Form));
    TLayerPreviewCxGrid& Preview = *Form.LayerPreviewGrid();
    ASSERT_EQ(Preview.model()->rowCount(), 3);
    EXPECT_EQ(Preview.FocusedRecord(), Layers->GetRecord(0));

    // the mask moves: the preview follows
    Form.Action_Navigate(TEditorNavigation::engd_GotoLast);
    ASSERT_EQ(Form.MaskEditor()->CurrentRecordIndex(), 2);
    EXPECT_EQ(Preview.FocusedRecord(), Layers->GetRecord(2));

    // the user picks a row of the preview: the mask follows, and the preview stays on that row
    Preview.setCurrentIndex(Preview.model()->index(1, 0));
    ASSERT_NE(Form.MaskEditor(), nullptr);
    EXPECT_EQ(Form.MaskEditor()->CurrentRecordIndex(), 1);
    EXPECT_EQ(Preview.FocusedRecord(), Layers->GetRecord(1));

    // F4 switches the preview off and on
    EXPECT_TRUE(Form.KeyDown(Qt::Key_F4, Qt::NoModifier));
    EXPECT_FALSE(Form.PNLayerPreview()->isVisibleTo(&Form));
    EXPECT_TRUE(Form.KeyDown(Qt::Key_F4, Qt::NoModifier));
    EXPECT_TRUE(Form.PNLayerPreview()->isVisibleTo(&Form));
}

// Leaving a layer through the preview in edit mode with an empty mask goes back to the main layers and shows the
// table again; "empty" is what the mask shows, not the whole record: a value in a field the mask has no control for
// (a default, a formula result) leaves the mask empty. A write-protected table lets the user leave an empty layer
// that is not the last one (no "more layers follow" check).
TEST_F(LayerViewEventsTest, LeavingALayerWithAnEmptyMaskShowsTheTableAgain) {
    TBAS_EDITOR& Form = OpenLayers();
    TLayerPreviewCxGrid& Preview = *Form.LayerPreviewGrid();
    Preview.setCurrentIndex(Preview.model()->index(1, 0));
    TQuarvoMaskEditor& Mask = *Form.MaskEditor();
    ASSERT_EQ(Mask.CurrentRecordIndex(), 1);
    // the mask's fields emptied, a value in a field the mask has no control for
    TQClass_Record* Layer = Layers->GetRecord(1);
    for (int p = 0; p < Mask.InputMask()->MaskPages()->Count(); ++p)
        for (TMaskItem_Edit_Enumerator It = Mask.InputMask()->MaskPages()->Page(p)->GetEnumerator(); It.MoveNext();)
            if (Layers->FindFieldIndex(It.Current()->FieldName()) >= 0) Layer->SetValue(It.Current()->FieldName(), {});
    TQClass_FieldDefs* Fields = Layers->TableStructure()->GetFieldDefs();
    Fields->AddField(QStringLiteral("UNSHOWN"), QStringLiteral("C"), 10, 0);
    Layer->SetValue(Fields->Count() - 1, QStringLiteral("1"));
    ASSERT_FALSE(Layers->RecordEmpty(Layer));
    // the object type's layer table write-protected
    TQClass_ObjectTypeDefinitions* Defs =
        Database().ObjectTypeDefinitions() ? Database().ObjectTypeDefinitions() : QuarvoObjectTypeDefinitions;
    TQClass_TableStructure* TypeLayers =
        Defs->FindObjectTypeDataStructure(Form.QuarvoObject()->ObjectDescriptor(), QStringLiteral("QVBLAYER"));
    ASSERT_NE(TypeLayers, nullptr);
    TQClass_TableDescription* Description = TypeLayers->GetDescription();
    Description->SetTab_Opt(Description->Tab_Opt() | (1u << 4));
    Form.SetEditMode(true);

    QSignalSpy Resets(Preview.model(), &QAbstractItemModel::modelReset);
    Preview.setCurrentIndex(Preview.model()->index(0, 0));
    EXPECT_GE(Resets.count(), 1) << "the preview shows the table again";
    ASSERT_NE(Form.MaskEditor(), nullptr);
    EXPECT_EQ(Form.MaskEditor()->CurrentRecordIndex(), 0);
    EXPECT_EQ(Preview.FocusedRecord(), Layers->GetRecord(0));
    Description->SetTab_Opt(Description->Tab_Opt() & ~(1u << 4));
}

TEST_F(LayerViewEventsTest, TheLayerMasksRecordCheckIsTheObjectsLayerRule) {
    TBAS_EDITOR& Form = OpenLayers();
    Form.SetEditMode(true);
    TQuarvoMaskEditor& Mask = *Form.MaskEditor();
    Form.Action_Navigate(TEditorNavigation::engd_GotoLast);
    ASSERT_EQ(Mask.CurrentRecordIndex(), 2);
    // the last layer ends above the one before it: the object's layer rule, not the field's own check
    Mask.SetFieldContent(QStringLiteral("DEPTH"), QStringLiteral("1.5"));
    ASSERT_EQ(Layers->GetRecord(2)->GetValue(QStringLiteral("DEPTH")), QStringLiteral("1.5"));
    EXPECT_FALSE(Mask.ValidateRecord()) << "the mask's record check reaches the object's layer rules";
    EXPECT_EQ(Mask.ValidInfo().ErrorMessage, GetText(1845));
    Mask.OnRecordValidate = nullptr;
    EXPECT_TRUE(Mask.ValidateRecord()) << "without the object the field checks alone pass the layer";
}

// The record check asks what the record lets the user edit, not whether the controls are enabled at the moment: a
// window disabled around it (as the busy window disables the main window) changes nothing, and neither does a
// second call.
TEST_F(LayerViewEventsTest, TheLayerMasksRecordCheckDependsOnTheRecordAlone) {
    TBAS_EDITOR& Form = OpenLayers();
    Form.SetEditMode(true);
    TQuarvoMaskEditor& Mask = *Form.MaskEditor();
    Form.Action_Navigate(TEditorNavigation::engd_GotoLast);
    // no control keeps a text of its own: a focused one would commit it when the window is disabled
    if (QWidget* Focus = QApplication::focusWidget()) Focus->clearFocus();
    Mask.SetFieldContent(QStringLiteral("DEPTH"), QStringLiteral("1.5"));
    QWidget* Window = Mask.window();
    for (const bool Enabled : {true, false, true}) {
        SCOPED_TRACE(Enabled ? "enabled" : "window disabled");
        Window->setEnabled(Enabled);
        for (int Call = 1; Call <= 2; ++Call) {
            EXPECT_FALSE(Mask.ValidateRecord()) << "call " << Call;
            EXPECT_EQ(Mask.ValidInfo().ErrorMessage, GetText(1845)) << "call " << Call;
        }
    }
    Mask.SetFieldContent(QStringLiteral("DEPTH"), QStringLiteral("4"));
    Window->setEnabled(false);
    EXPECT_TRUE(Mask.ValidateRecord()) << Mask.ValidInfo().ErrorMessage.toStdString();
    Window->setEnabled(true);
}

TEST_F(LayerViewEventsTest, APreviewRowIsRefusedWhenThePostRemovesTheEmptyLastLayer) {
    TBAS_EDITOR& Form = OpenLayers();
    Form.SetEditMode(true);
    Form.Action_Navigate(TEditorNavigation::engd_GotoLast);
    // next from the last layer makes a new empty one
    Form.Action_Navigate(TEditorNavigation::engd_GotoNext);
    ASSERT_EQ(Layers->RecordCount(), 4) << Shown.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(Form.MaskEditor()->CurrentRecordIndex(), 3);

    TLayerPreviewCxGrid& Preview = *Form.LayerPreviewGrid();
    Preview.setCurrentIndex(Preview.model()->index(0, 0));
    EXPECT_EQ(Layers->RecordCount(), 3) << "the post removed the empty layer";
    ASSERT_NE(Form.MaskEditor(), nullptr);
    EXPECT_EQ(Form.MaskEditor()->CurrentRecordIndex(), 2) << "the mask stays on the layer before it";
    EXPECT_EQ(Preview.model()->rowCount(), 3);
    EXPECT_EQ(Preview.FocusedRecord(), Layers->GetRecord(2));
}

TEST_F(LayerViewEventsTest, PostingTheLayerMaskReachesTheObjectAndInsertIsAlwaysTheEditorsKey) {
    TBAS_EDITOR& Form = OpenLayers();
    TQuarvoMaskEditor& Mask = *Form.MaskEditor();
    ASSERT_TRUE(Mask.OnRecordPost) << "the editor takes the layer mask's posts";
    int Posts = 0;
    TQClass_Record* Posted = nullptr;
    const auto Bound = Mask.OnRecordPost;
    Mask.OnRecordPost = [&](TQClass_Table* ATable, TQClass_Record* ARecord) {
        ++Posts;
        Posted = ARecord;
        Bound(ATable, ARecord);
    };
    Form.QOMEvent_PostDataEdit();
    EXPECT_EQ(Posts, 0) << "nothing is posted outside edit mode";

    Form.SetEditMode(true);
    Form.QOMEvent_PostDataEdit();
    EXPECT_EQ(Posts, 1);
    EXPECT_EQ(Posted, Layers->GetRecord(0));

    // Insert belongs to the editor in the layer mask, also when no layer may be added (read mode) ...
    Form.SetEditMode(false);
    const int Before = Layers->RecordCount();
    EXPECT_TRUE(Form.KeyDown(Qt::Key_Insert, Qt::NoModifier));
    EXPECT_EQ(Layers->RecordCount(), Before);
    // ... but not with Shift, and Ctrl+K does nothing for a table without sub-layers
    EXPECT_FALSE(Form.KeyDown(Qt::Key_Insert, Qt::ShiftModifier));
    Form.KeyDown(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(Form.LayersCurrentLayerID(), -1);
}

TEST_F(LayerViewEventsTest, TheLayerTableChoiceOffersTheLayerTablesAndCancelKeepsTheView) {
    TBAS_EDITOR& Form = OpenLayers();
    EXPECT_EQ(Form.ToolButton(116)->toolTip(), GetText(2139));
    TQuarvoMaskEditor* Before = Form.MaskEditor();
    QString Caption;
    int Entries = -1;
    bool Preselected = false;
    const ScopedValue<TExecModalHandler> Handler(ExecModalHandler, [&](QDialog& ADialog) {
        auto& Dialog = dynamic_cast<TDlgSelDesc&>(ADialog);
        Caption = Dialog.windowTitle();
        Entries = Dialog.DescView->TopLevelCount();
        const TQuarvoTreeNode* Layer = Dialog.DescView->FindItemByDesc(QStringLiteral("QVBLAYER"));
        Preselected = Layer && Dialog.DescView->CurrentNode() == Layer;
        return mrCancel;
    });
    Form.Action_SelectTable();
    EXPECT_EQ(Caption, GetText(2139));
    EXPECT_EQ(Entries, 1) << "the borehole's one layer table; its samples and well tables are no layer tables";
    EXPECT_TRUE(Preselected) << "the last used layer table is preselected";
    EXPECT_EQ(Form.MaskEditor(), Before) << "a cancelled choice keeps the view";
    EXPECT_EQ(QuarvoInputMaskRegistration->LastUsedLayerTable, QStringLiteral("QVBLAYER"));
}

} // namespace
