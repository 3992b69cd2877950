// The property frames of a map layer's basics, a query's layer configuration and a layer's export options, and
// the layer style dialog that Build opens: what is loaded and written, the enabled states and the change codes.
#include "dictionaries/ui/BoundFrame.h"
#include "elements/TQClass_VYRA_LayerConfig.h"
#include "map/MapFrameTestSupport.h"
#include "map/MapTestFixture.h"
#include "map/MapTestSupport.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_Layer.h"
#include "map/layers/TQClass_VYRA_LayerQuery.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "map/ui/TQuarvoCRSDialog.h"
#include "map/ui/TQuarvoLayerStyleDialog.h"
#include "map/ui/frames/TQFRM_VYRA_LayerBasic.h"
#include "map/ui/frames/TQFRM_VYRA_LayerConfig.h"
#include "map/ui/frames/TQFRM_VYRA_LayerExportOptions.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "tables/TQClass_Table.h"

#include "base/QuarvoTexts.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/MethodTestSupport.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QTest>

namespace quarvo::test {
namespace {

// The fixture keeps the table, map and viewer as members because the layer that QueryLayer returns
// is a plain pointer into a set-up that has to last for the whole test. Tests that need no query
// layer leave the three members empty and work on root objects of their own.
class LayerFramesTest : public MapFrameTest {
protected:
    // A query layer over the borehole rows on a map rendered into a viewer.
    TQClass_VYRA_LayerQuery* QueryLayer() {
        // The order matters: the map gets its EPSG code and is rendered into a viewer that already
        // has a size, and only then is the layer prepared. The layer thus joins a map that is
        // already on show, and the Build test can expect TatukLayer to be there at once.
        Map = CreateRoot<TQClass_VYRA_Map>();
        Map->MapSettings()->SetEPSGCode(31467);
        View = std::make_shared<IGIS_Viewer>();
        View->SetSize(QSize(400, 300));
        Map->RenderMap(View, nullptr, TVYRA_LoadMode::UseCompleteLoading);
        Rows = BoreholeRows();
        return Map->PrepareQuarvoQueryLayerFromTable(Rows.get());
    }

    // Members are destroyed in reverse order, so the fixture drops its share of the view first,
    // then the map, then the rows. The layer was prepared from the bare pointer Rows.get(), so the
    // table has to be declared before the map to outlive it.
    std::unique_ptr<TQClass_Table> Rows;
    std::unique_ptr<TQClass_VYRA_Map> Map;
    std::shared_ptr<IGIS_Viewer> View;
};

TEST_F(LayerFramesTest, ALayerAndEachSettingsObjectGetTheirFrames) {
    RegisterTestFileLayer();
    auto map = CreateRoot<TQClass_VYRA_Map>();
    auto* layer = map->VYRA_Layers()->AddClassToCollection<TTestFileLayer>();
    auto config = CreateRoot<TQClass_VYRA_LayerConfig>();
    // The layer and its LayerBasic object lead to the same frame class, so the frame has to accept
    // either one as its object. The tests below use both ways: one binds the basics directly,
    // another binds the layer.
    EXPECT_EQ(QuarvoFrameClasses().FindClass(layer, nullptr), TQFRM_VYRA_LayerBasic::Class());
    EXPECT_EQ(QuarvoFrameClasses().FindClass(layer->LayerBasic(), nullptr), TQFRM_VYRA_LayerBasic::Class());
    EXPECT_EQ(QuarvoFrameClasses().FindClass(config.get(), nullptr), TQFRM_VYRA_LayerConfig::Class());
    ASSERT_NE(config->ExportOptions(), nullptr);
    EXPECT_EQ(QuarvoFrameClasses().FindClass(config->ExportOptions(), nullptr), TQFRM_VYRA_LayerExportOptions::Class());
    // The list of unresolved registrations is searched for these three names instead of being
    // expected to be empty, so a frame of another area that can't be resolved doesn't fail this
    // test.
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        for (const char* name : {"TQFRM_VYRA_LayerBasic", "TQFRM_VYRA_LayerConfig", "TQFRM_VYRA_LayerExportOptions"})
            EXPECT_FALSE(pair.MissingNames.contains(QLatin1String(name))) << name;
}

TEST_F(LayerFramesTest, OnlySelectableKindsLoadTheSelectionSwitchAndOnlyShapeFilesTheOverviewMap) {
    struct TCase {
        TVYRALayerType Type;
        bool Selectable;
        bool MiniMap;
    };
    // One row for each combination that occurs: a shape file has both switches, GeoJSON and the
    // datapool have selection without the overview map, and the raster, WMS and lt_ALL rows have
    // neither. No row has the overview map without selection.
    const TCase cases[] = {{TVYRALayerType::lt_SHP, true, true},
                           {TVYRALayerType::lt_GEOJSON, true, false},
                           {TVYRALayerType::lt_QuarvoDatapool, true, false},
                           {TVYRALayerType::lt_TIFF, false, false},
                           {TVYRALayerType::lt_WMS, false, false},
                           {TVYRALayerType::lt_ALL, false, false}};
    for (const TCase& c : cases) {
        auto basic = CreateRoot<TQClass_VYRA_LayerBasic>();
        basic->SetLayerType(c.Type);
        // The stored flag is true for each kind, so an unchecked box can only mean that the flag
        // was not loaded. For lt_TIFF the box is expected disabled and unchecked although the
        // object says true.
        basic->SetObjectsSelectable(true);
        auto frame = Bound<TQFRM_VYRA_LayerBasic>(basic.get());
        const int type = int(c.Type);
        EXPECT_EQ(frame->CB_Selectable->isEnabled(), c.Selectable) << type;
        // a kind without selectable objects leaves the box as it was made: not loaded
        EXPECT_EQ(frame->CB_Selectable->isChecked(), c.Selectable) << type;
        EXPECT_EQ(frame->CB_UseForMiniMap->isEnabled(), c.MiniMap) << type;
        // Setting up the frame must not write back. If the unchecked box of a TIFF layer were
        // stored, the flag would turn false here merely because the frame was opened.
        EXPECT_TRUE(basic->ObjectsSelectable()) << type;
    }
}

TEST_F(LayerFramesTest, TheBoxesWriteTheBasicsOfTheLayerAndTheOverviewMapReports309) {
    RegisterTestFileLayer();
    auto map = CreateRoot<TQClass_VYRA_Map>();
    auto* layer = map->VYRA_Layers()->AddClassToCollection<TTestFileLayer>();
    TQClass_VYRA_LayerBasic* basic = layer->LayerBasic();
    basic->SetLayerConfigString(QStringLiteral("Area.Color=GRAY\nMarker.Size=120"));
    // The frame is bound to the layer, yet the checks below read the layer's LayerBasic object:
    // edits have to pass through to the basics and not stop at the layer.
    auto frame = Handled<TQFRM_VYRA_LayerBasic>(layer);
    EXPECT_TRUE(frame->Memo_ConfigString->isReadOnly());
    EXPECT_EQ(frame->Memo_ConfigString->toPlainText(), basic->LayerConfigString());
    EXPECT_TRUE(PostedCodes().isEmpty()); // the set-up reports nothing

    // The click turns a loaded, checked box off. The value is stored, but no change code follows,
    // unlike the overview map box below, which reports 309.
    frame->CB_Selectable->click();
    EXPECT_FALSE(basic->ObjectsSelectable());
    EXPECT_TRUE(PostedCodes().isEmpty());
    frame->CB_UseForMiniMap->click();
    EXPECT_TRUE(basic->UseForMiniMap());
    EXPECT_EQ(PostedCodes(), QList<LPARAM>{309});
    // Read-only stops the user's typing but not setPlainText, so a text set by the program still
    // counts as a change and reports 312. The codes were not cleared, so 309 from the click before
    // stands first in the list.
    frame->Memo_ConfigString->setPlainText(QStringLiteral("[TatukGIS Layer]"));
    EXPECT_EQ(PostedCodes(), (QList<LPARAM>{309, 312}));
}

TEST_F(LayerFramesTest, TheConfigurationTextIsWrittenAtEveryChange) {
    auto config = CreateRoot<TQClass_VYRA_LayerConfig>();
    config->SetLayerConfigString(QStringLiteral("Area.Color=GRAY"));
    auto frame = Handled<TQFRM_VYRA_LayerConfig>(config.get());
    EXPECT_EQ(frame->Memo1->toPlainText(), QStringLiteral("Area.Color=GRAY"));
    EXPECT_EQ(frame->LB1->text(), GetTextColon(4874));
    // setPlainText replaces the whole text in one step, so one 312 is expected. The list also
    // shows that loading the first text into the memo during set-up posted nothing.
    frame->Memo1->setPlainText(QStringLiteral("Area.Color=RED"));
    EXPECT_EQ(config->LayerConfigString(), QStringLiteral("Area.Color=RED"));
    EXPECT_EQ(PostedCodes(), QList<LPARAM>{312});
}

TEST_F(LayerFramesTest, BuildOutsideAQueryLayerShowsTheHintAndChangesNothing) {
    // The configuration is created as a root object, with no query layer above it, so Build has no
    // layer to take a style from.
    auto config = CreateRoot<TQClass_VYRA_LayerConfig>();
    config->SetLayerConfigString(QStringLiteral("Area.Color=GRAY"));
    auto frame = Handled<TQFRM_VYRA_LayerConfig>(config.get());
    QStringList shown;
    // Title and text are joined by a bar so that one entry records the whole dialog. The check for
    // "Building not possible|" then matches the complete title and not just its beginning.
    ExecModalHandler = [&](QDialog& ADialog) {
        shown << ADialog.windowTitle() + QLatin1Char('|') + DialogText(ADialog);
        return int(mrOk);
    };
    frame->Btn_Build->click();
    // ASSERT leaves the test here when no dialog was shown, since shown[0] below would reach into
    // an empty list. A second dialog would fail the count as well.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Building not possible|"))) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(GetText(4887))) << shown[0].toStdString();
    EXPECT_EQ(config->LayerConfigString(), QStringLiteral("Area.Color=GRAY"));
    EXPECT_TRUE(PostedCodes().isEmpty());
}

TEST_F(LayerFramesTest, BuildInAQueryLayerTakesTheChosenStyleIntoTheLayerTheQueryAndTheText) {
    TQClass_VYRA_LayerQuery* layer = QueryLayer();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->TatukLayer(), nullptr) << layer->ErrorText().toStdString();
    // This configuration belongs to the query of a prepared layer. That is the difference from the
    // root configuration in the test before, where Build ends with the hint.
    auto* config = dynamic_cast<TQClass_VYRA_LayerConfig*>(layer->QQQuery()->VYRA_LayerConfig());
    ASSERT_NE(config, nullptr);
    auto frame = Handled<TQFRM_VYRA_LayerConfig>(config);

    // cancelled: the style stays, and the text is built anew from the layer as the map shows it
    const QString style = layer->TatukLayer()->Params().Text();
    // A text that the layer's style does not contain is put in first. When it is gone after Build,
    // the memo must have been filled from the layer again, even though the dialog was cancelled.
    frame->Memo1->setPlainText(QStringLiteral("Area.Color=RED"));
    // The edit above has posted its own 312. It is dropped here, so the single 312 expected below
    // belongs to Build alone.
    ClearCodes();
    ExecModalHandler = [](QDialog&) { return int(mrCancel); };
    QTest::mouseClick(frame->Btn_Build, Qt::LeftButton);
    EXPECT_EQ(layer->TatukLayer()->Params().Text(), style);
    const QString rebuilt = layer->LayerBasic()->LayerConfigString();
    EXPECT_FALSE(rebuilt.isEmpty());
    EXPECT_FALSE(rebuilt.contains(QStringLiteral("Area.Color=RED")));
    EXPECT_EQ(frame->Memo1->toPlainText(), rebuilt);
    EXPECT_EQ(config->LayerConfigString(), rebuilt);
    EXPECT_EQ(PostedCodes(), QList<LPARAM>{312});
    ClearCodes();

    int opened = 0;
    // Only a style dialog is counted and filled in; any other dialog is cancelled, so it can't
    // pass for the expected one. The values go into the dialog's own fields, and mrOk then makes
    // Build take them over.
    ExecModalHandler = [&](QDialog& ADialog) {
        auto* dialog = qobject_cast<TQuarvoLayerStyleDialog*>(&ADialog);
        if (!dialog) return int(mrCancel);
        ++opened;
        dialog->SP_MarkerSize->setText(QStringLiteral("300"));
        dialog->ED_MarkerColor->setText(QStringLiteral("0xFF00FF00"));
        return int(mrOk);
    };
    frame->Btn_BuildClick();
    EXPECT_EQ(opened, 1);
    // The typed 300 is followed to each place it must reach: the line Marker.Size=300 in the
    // layer's text, the number 300 in the live layer's parameters, and the same full text in the
    // query's configuration and in the memo.
    const QString text = layer->LayerBasic()->LayerConfigString();
    EXPECT_TRUE(text.contains(QStringLiteral("Marker.Size=300"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Marker.Color=0xFF00FF00"))) << text.toStdString();
    EXPECT_EQ(layer->TatukLayer()->Params().IntValue(QStringLiteral("Marker.Size"), 0), 300);
    EXPECT_EQ(config->LayerConfigString(), text);
    EXPECT_EQ(frame->Memo1->toPlainText(), text);
    // Build changes the text in several places but reports it once. A second 312 would mean that
    // filling the memo and storing the text each posted a code.
    EXPECT_EQ(PostedCodes(), QList<LPARAM>{312});
}

TEST_F(LayerFramesTest, TheStyleDialogWritesOnlyWhatChangedAndKeepsEveryOtherLine) {
    TGIS_ParamsList params;
    // The text holds an entry with an empty value, a colour and a comment line, the kinds of line
    // that would get lost or reshaped if Apply rebuilt the list from the dialog's fields.
    const QString text = QStringLiteral("Area.Bitmap=\nArea.Color=0xFF808080\n; note\n");
    params.SetText(text);
    TQuarvoLayerStyleDialog dialog;
    dialog.Prepare(params);
    EXPECT_EQ(dialog.ED_AreaColor->text(), QStringLiteral("0xFF808080"));
    dialog.Apply(params);
    EXPECT_EQ(params.Text(), text); // nothing changed, nothing written

    // Two fields without an entry in the list are changed. Both entries must appear, while the
    // three old lines keep their wording and their place at the front.
    dialog.SP_LineWidth->setText(QStringLiteral("4"));
    dialog.CB_MarkerStyle->setCurrentIndex(dialog.CB_MarkerStyle->findText(QStringLiteral("Cross")));
    dialog.Apply(params);
    EXPECT_EQ(params.IntValue(QStringLiteral("Line.Width"), 0), 4);
    EXPECT_EQ(params.Value(QStringLiteral("Marker.Style")), QStringLiteral("Cross"));
    EXPECT_TRUE(params.Text().startsWith(QStringLiteral("Area.Bitmap=\nArea.Color=0xFF808080\n; note\n")))
        << params.Text().toStdString();
    // The dialog also has a marker size field, but it was not touched. Its entry must stay absent,
    // or Apply would fix a value in the layer that nobody chose.
    EXPECT_FALSE(params.Contains(QStringLiteral("Marker.Size")));

    // a colour is picked in the colour dialog, opened at the colour shown; cancelling keeps it
    QColor opened;
    ExecModalHandler = [&](QDialog& ADialog) {
        auto* colors = qobject_cast<QColorDialog*>(&ADialog);
        if (!colors) return int(mrCancel);
        // The colour is read before it is replaced, since it is the proof that the dialog opened
        // at the edit's value: 0xFF808080 has the opaque alpha FF in front, followed by red, green
        // and blue of 80 each. The new colour 12, 34, 56 comes back in the same form as
        // 0xFF123456.
        opened = colors->currentColor();
        colors->setCurrentColor(QColor(0x12, 0x34, 0x56));
        return int(mrOk);
    };
    dialog.ED_AreaColor->Button()->click();
    EXPECT_EQ(opened, QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(dialog.ED_AreaColor->text(), QStringLiteral("0xFF123456"));
    ExecModalHandler = [](QDialog&) { return int(mrCancel); };
    dialog.ED_AreaColor->Button()->click();
    EXPECT_EQ(dialog.ED_AreaColor->text(), QStringLiteral("0xFF123456"));
}

TEST_F(LayerFramesTest, TheEPSGEditFollowsTheDefinedSystemAndKeepsItsCode) {
    auto options = CreateRoot<TQClass_VYRA_LayerExportOptions>();
    EXPECT_EQ(options->DefaultEPSG(), 4326);
    options->SetExportType(TVYRALayerExportOption::leo_UseDefault);
    // A code other than the initial 4326 is stored, so the edit can show 25832 only if it was
    // loaded from the object.
    options->SetDefaultEPSG(25832);
    auto frame = Bound<TQFRM_VYRA_LayerExportOptions>(options.get());
    EXPECT_TRUE(frame->RB_UseDefault->isChecked());
    EXPECT_TRUE(frame->BtnEdit_EPSG->isEnabled());
    EXPECT_EQ(frame->BtnEdit_EPSG->text(), QStringLiteral("25832"));

    // Leaving the defined system greys the edit but must not clear its code: 25832 has to be there
    // again when the user switches back.
    frame->RB_AskUser->click();
    EXPECT_EQ(options->ExportType(), TVYRALayerExportOption::leo_AskUser);
    EXPECT_FALSE(frame->BtnEdit_EPSG->isEnabled());
    EXPECT_EQ(options->DefaultEPSG(), 25832);
    frame->RB_UseMapSystem->click();
    EXPECT_EQ(options->ExportType(), TVYRALayerExportOption::leo_UseMapSystem);
    frame->RB_UseDefault->click();
    EXPECT_EQ(options->ExportType(), TVYRALayerExportOption::leo_UseDefault);
    EXPECT_TRUE(frame->BtnEdit_EPSG->isEnabled());

    // Starts at -1, which is none of the codes used here. ChooseCRSCode puts the code the dialog
    // opened with into it, so a dialog that did not open, or opened at another system, fails the
    // check for 25832.
    int opened = -1;
    ExecModalHandler = ChooseCRSCode(3857, opened);
    frame->BtnEdit_EPSGClick();
    EXPECT_EQ(opened, 25832);
    EXPECT_EQ(options->DefaultEPSG(), 3857);
    EXPECT_EQ(frame->BtnEdit_EPSG->text(), QStringLiteral("3857"));

    ExecModalHandler = [](QDialog&) { return int(mrCancel); };
    frame->BtnEdit_EPSGClick();
    EXPECT_EQ(options->DefaultEPSG(), 3857);
    EXPECT_EQ(frame->BtnEdit_EPSG->text(), QStringLiteral("3857"));
}

TEST_F(LayerFramesTest, HelpViewsShowTheirSamples) {
    auto basic = CreateRoot<TQClass_VYRA_LayerBasic>();
    auto config = CreateRoot<TQClass_VYRA_LayerConfig>();
    auto options = CreateRoot<TQClass_VYRA_LayerExportOptions>();
    auto basicFrame = Bound<TQFRM_VYRA_LayerBasic>(basic.get());
    auto configFrame = Bound<TQFRM_VYRA_LayerConfig>(config.get());
    auto optionsFrame = Bound<TQFRM_VYRA_LayerExportOptions>(options.get());
    // Cleared by hand, so a checked box after the switch to help mode can only come from the
    // sample.
    basicFrame->CB_Selectable->setChecked(false);
    basicFrame->SetHelpCtrlClassMode(true);
    configFrame->SetHelpCtrlClassMode(true);
    optionsFrame->SetHelpCtrlClassMode(true);
    EXPECT_TRUE(basicFrame->CB_Selectable->isChecked());
    const QStringList lines = configFrame->Memo1->toPlainText().split(QLatin1Char('\n'));
    // The count is asserted before first and last are read, which need a list with entries. A line
    // break at the end of the sample would add an empty eleventh entry and fail here too.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines.first(), QStringLiteral("[TatukGIS Layer]"));
    EXPECT_EQ(lines.last(), QStringLiteral("Area.OutlineSymbol="));
    EXPECT_TRUE(optionsFrame->RB_UseMapSystem->isChecked());
    EXPECT_EQ(optionsFrame->BtnEdit_EPSG->text(), QStringLiteral("4326"));
    // the samples are not written into the objects
    EXPECT_TRUE(config->LayerConfigString().isEmpty());
}

} // namespace
} // namespace quarvo::test
