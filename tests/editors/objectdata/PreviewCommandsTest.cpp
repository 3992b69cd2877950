// The preview commands of the object data editor opened from the real main window: the layer-query preview starts
// at the layer shown and the editor follows the layer chosen there (its button is shown only for the object types
// of layer queries, the command itself runs for any layer table); the map preview button shows and hides the map
// panel made by the map's factory, keeps its state for the user and hands the object to the panel a moment later.
#include "editors/EditorTestSupport.h"

#include "core/QuarvoRegistry.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "editors/objectdata/IQuarvoGeometrieEditorPanel.h"
#include "editors/objectdata/TDLGSVQ.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Drives the preview commands on a real editor form, opened on a borehole by StartAt and fetched
// with Editor(). The layer-query test answers the modal preview through ExecModalHandler and then
// reads the current record of the mask. The map test puts its own GeometrieEditorPanelFactory in
// place, clicks the tool button and reads what the editor did from the counters of TTestMapPanel.
// Since the panel gets its object with a delay, that test has to wait before it checks.
class PreviewCommandsTest : public EditorTest {};

// A map panel that remembers what the editor asked of it.
class TTestMapPanel : public IQuarvoGeometrieEditorPanel {
public:
    explicit TTestMapPanel(QWidget* AParent) : FWidget(new QWidget(AParent)) {}
    QWidget* Widget() override { return FWidget; }
    void SetupControls() override { ++ControlsSetUp; }
    // Every call adds an entry, also for the same object again, so the size of the list is the
    // number of set-ups.
    void SetupEdits(TQClass_QuarvoObject* AObject) override { Shown << AObject; }
    void PostDataEdit() override {}
    void SetInputEnabled(bool) override {}
    void UpdateDisplaySettings() override {}
    void UpdateCoordinatesByQuarvoObject(TQClass_QuarvoObject*) override {}
    void LanguageChanged() override { ++LanguageChanges; }
    bool Busy() const override { return false; }

    int ControlsSetUp = 0;
    int LanguageChanges = 0;
    QList<TQClass_QuarvoObject*> Shown;

private:
    // Child of the parent given to the constructor, which deletes it under Qt's ownership rules;
    // the panel itself only points to it.
    QWidget* FWidget;
};

// Reads the state kept for the user rather than the button. A value not yet stored reads as false,
// the same as a hidden panel.
bool MapPreviewState() {
    return UserRegReadBool(QLatin1String(EditorRegistryKey), QLatin1String(EditorRegistrySection),
                           QStringLiteral("MapPreview"), false);
}

} // namespace

TEST_F(PreviewCommandsTest, TheLayerQueryPreviewStartsAtTheShownLayerAndTheEditorFollowsTheChoice) {
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    Form->ChangeEditorType(TObjectEditorType::Layer_Editor);
    ASSERT_EQ(Form->ReadyEditorType(), TObjectEditorType::Layer_Editor) << Shown.join('\n').toStdString();
    TQClass_Table* Layers = Form->QuarvoObject()->TABLES_FindTable(QuarvoInputMaskRegistration->LastUsedLayerTable);
    ASSERT_NE(Layers, nullptr);
    while (Layers->RecordCount() < 3) Layers->AppendRecord();
    // The records were appended directly to the table, so the views are rebuilt before the mask is
    // sent to one of them. The mask editor is fetched again afterwards instead of being held
    // across the rebuild.
    Form->RebuildViews(false);
    ASSERT_NE(Form->MaskEditor(), nullptr);
    // Indexes count from zero, so this is the third layer, which the loop above made sure exists.
    // It also leaves a layer before it for the step back in the preview.
    Form->MaskEditor()->SetCurrentRecordIndex(2);
    Form->MaskEditor()->ShowData(false);
    Form->SetControlStatus();
    // Drops messages from the preparation, so the check at the end covers the preview alone.
    Shown.clear();

    // Values no check expects, so a preview that never opens fails the test.
    int StartLayer = -1, Queries = -1;
    QString Table;
    // Cancel has to come first: it leaves the editor on index 2, where the second round must start
    // again. After OK the editor stands on 1, and the check of StartLayer would fail.
    for (const int Answer : {int(mrCancel), int(mrOk)}) {
        ExecModalHandler = [&](QDialog& ADialog) {
            auto* Preview = qobject_cast<TDLGSVQ*>(&ADialog);
            if (!Preview) {
                Shown << DialogText(ADialog);
                return int(mrOk);
            }
            StartLayer = Preview->DLGActDS;
            Table = Preview->DLGDesc;
            Queries = Preview->COB_VUV1->count();
            // Steps from layer 2 to 1 under both answers, so only the answer decides whether the
            // editor follows.
            Preview->ButtonPrevClick();
            return Answer;
        };
        Form->Action_LayerQueryPreview();
        QCoreApplication::processEvents();
        EXPECT_EQ(StartLayer, 2);
        EXPECT_EQ(Table.compare(QuarvoInputMaskRegistration->LastUsedLayerTable, Qt::CaseInsensitive), 0)
            << Table.toStdString();
        EXPECT_EQ(Queries, 0) << "no layer queries are registered";
        // Cancel keeps the layer shown; OK shows the layer the preview went to.
        EXPECT_EQ(Form->MaskEditor()->CurrentRecordIndex(), Answer == mrOk ? 1 : 2);
    }
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join('\n').toStdString();
}

TEST_F(PreviewCommandsTest, TheMapPreviewButtonShowsTheFactorysPanelAndRemembersItsState) {
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    ASSERT_EQ(Form->ReadyEditorType(), TObjectEditorType::GenData_Editor);
    ASSERT_FALSE(Form->ToolButton(189)->isEnabled()) << "no map user interface, no map preview";
    EXPECT_FALSE(Form->PNMapPreview()->isVisibleTo(Form));

    // Watches the panel after the factory has handed its ownership to the editor.
    TTestMapPanel* Panel = nullptr;
    // Declared after Panel and therefore destroyed before it, so the factory that refers to Panel
    // is gone from the global before the variable is.
    const ScopedValue Factory(GeometrieEditorPanelFactory,
                              std::function<std::unique_ptr<IQuarvoGeometrieEditorPanel>(QWidget*)>(
                                  [&](QWidget* AParent) -> std::unique_ptr<IQuarvoGeometrieEditorPanel> {
                                      auto Made = std::make_unique<TTestMapPanel>(AParent);
                                      Panel = Made.get();
                                      return Made;
                                  }));
    // Replacing the factory does not touch the form, so the button states are worked out again
    // here.
    Form->SetControlStatus();
    ASSERT_TRUE(Form->ToolButton(189)->isEnabled()) << "the borehole's general data carry coordinates";

    Form->ToolButton(189)->click();
    ASSERT_TRUE(Form->ToolButton(189)->isChecked());
    ASSERT_NE(Panel, nullptr);
    EXPECT_EQ(Panel->ControlsSetUp, 1);
    EXPECT_TRUE(Form->PNMapPreview()->isVisibleTo(Form));
    EXPECT_TRUE(MapPreviewState());
    EXPECT_TRUE(Panel->Shown.isEmpty()) << "the panel gets the object only after the pause";
    // Must stay longer than the editor's pause, and it runs the event loop so that the delayed
    // hand-over can happen.
    QTest::qWait(1300);
    ASSERT_EQ(Panel->Shown.size(), 1);
    EXPECT_EQ(Panel->Shown.first(), Form->QuarvoObject());
    Form->LanguageChanged();
    EXPECT_EQ(Panel->LanguageChanges, 1) << "the map preview speaks the new language too";

    Form->ToolButton(189)->click();
    EXPECT_FALSE(Form->ToolButton(189)->isChecked());
    EXPECT_FALSE(Form->PNMapPreview()->isVisibleTo(Form));
    EXPECT_FALSE(MapPreviewState());
    // Waits as long as before, so a set-up still pending after the hide would have had time to
    // show in the list.
    QTest::qWait(1300);
    EXPECT_EQ(Panel->Shown.size(), 1) << "a hidden panel is not set up again";
    EXPECT_EQ(Panel->ControlsSetUp, 1) << "the panel is made once";
}
