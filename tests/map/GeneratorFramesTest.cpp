// The property frames of the result-layer generators: what each control writes, the change codes that reach the
// host, the method's child node in the properties dialog, the work extent's offered types, the kriging pictures and
// the decimals that re-format the shown values while the stored ones stay.
#include "map/MapFrameTestSupport.h"
#include "map/MapGeneratorsTestSupport.h"

#include "base/QuarvoTexts.h"
#include "map/generators/TQClass_VYRA_Elevation.h"
#include "map/generators/TQClass_VYRA_Interpolation.h"
#include "map/generators/TQClass_VYRA_KeyDateMeasurement.h"
#include "map/generators/TQClass_VYRA_Triangulation.h"
#include "map/generators/VYRA_GridGenerators.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "map/ui/generators/TQFRM_VYRA_Clipping.h"
#include "map/ui/generators/TQFRM_VYRA_ContourLine.h"
#include "map/ui/generators/TQFRM_VYRA_Elevation.h"
#include "map/ui/generators/TQFRM_VYRA_GeneratorWorkExtent.h"
#include "map/ui/generators/TQFRM_VYRA_InterpolIDW.h"
#include "map/ui/generators/TQFRM_VYRA_InterpolKriging.h"
#include "map/ui/generators/TQFRM_VYRA_Interpolation.h"
#include "map/ui/generators/TQFRM_VYRA_KeyDateMeasurement.h"
#include "map/ui/generators/TQFRM_VYRA_Polygonizer.h"
#include "map/ui/generators/TQFRM_VYRA_Triangulation.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TDlg_TGProp.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

namespace quarvo::test {
namespace {

// Extends the map frame fixture with two things: the global modal handler is cleared after a test,
// and the recorded codes are read destructively. An expectation on TakeCodes therefore covers just
// what was posted since the previous call, or since the start of the test.
class GeneratorFramesTest : public MapFrameTest {
protected:
    void TearDown() override {
        // The handlers capture locals of the test body by reference. One left installed would be
        // called by a later modal dialog after those locals are gone. It is cleared before the
        // base teardown so nothing run there can reach it either.
        ExecModalHandler = nullptr;
        MapFrameTest::TearDown();
    }
    // The codes posted since the last call.
    QList<LPARAM> TakeCodes() {
        // The codes arrive as posted messages, so they wait in the event queue until it is
        // processed. Without this step the list would lack the latest ones, and they would turn up
        // in the next call instead.
        QCoreApplication::processEvents();
        // Returns the list and leaves an empty one behind in one step. That is why a bare
        // TakeCodes() with its result ignored works as a way to discard codes.
        return std::exchange(Recorder.Codes, {});
    }
};

// Looks up the frame class for ten objects: seven generators and three child objects of the
// interpolation generator. A new generator frame needs a row in the table to be covered here.
TEST_F(GeneratorFramesTest, EachGeneratorClassGetsItsFrame) {
    auto interpolation = CreateRoot<TQClass_VYRA_Interpolation>();
    auto clipping = CreateRoot<TQClass_VYRA_Clipping>();
    auto contours = CreateRoot<TQClass_VYRA_ContourLine>();
    auto polygons = CreateRoot<TQClass_VYRA_Polygonizer>();
    auto keyDate = CreateRoot<TQClass_VYRA_KeyDateMeasurement>();
    auto elevation = CreateRoot<TQClass_VYRA_Elevation>();
    auto triangulation = CreateRoot<TQClass_VYRA_Triangulation>();
    // The table holds raw pointers into the objects created above, so those roots have to live
    // until the loop is done.
    const std::pair<TQ_Quarvo*, TQ3PropertyFrameClass> pairs[] = {
        {interpolation.get(), TQFRM_VYRA_Interpolation::Class()},
        {interpolation->VYRA_GeneratorWorkExtent(), TQFRM_VYRA_GeneratorWorkExtent::Class()},
        {interpolation->VYRA_InterpolKriging(), TQFRM_VYRA_InterpolKriging::Class()},
        {interpolation->VYRA_InterpolIDW(), TQFRM_VYRA_InterpolIDW::Class()},
        {clipping.get(), TQFRM_VYRA_Clipping::Class()},
        {contours.get(), TQFRM_VYRA_ContourLine::Class()},
        {polygons.get(), TQFRM_VYRA_Polygonizer::Class()},
        {keyDate.get(), TQFRM_VYRA_KeyDateMeasurement::Class()},
        {elevation.get(), TQFRM_VYRA_Elevation::Class()},
        {triangulation.get(), TQFRM_VYRA_Triangulation::Class()},
    };
    QStringList frameNames;
    for (const auto& [object, frame] : pairs) {
        EXPECT_EQ(QuarvoFrameClasses().FindClass(object, nullptr), frame) << frame->Name.toStdString();
        frameNames << frame->Name;
    }
    // A frame class may not be found above and still be listed as unresolved. The two sides are
    // matched by class name, which is why the loop collects the names.
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(frameNames.contains(pair.FrameClassName)) << pair.FrameClassName.toStdString();
}

// The dialog is modal, so its state can be looked at just while it runs. The handler therefore
// does the work and copies what it sees into flags, which are judged after the dialog has
// returned.
TEST_F(GeneratorFramesTest, ChoosingKrigingInTheDialogReplacesTheMethodsChildNode) {
    auto generator = CreateRoot<TQClass_VYRA_Interpolation>();
    ASSERT_EQ(generator->InterpolationType(), TVYRA_InterpolationType::eit_IDW);
    // The flags start at the values that fail the expectations below. If the handler leaves early,
    // or is never called, the test fails instead of passing without having checked anything.
    bool shownBefore = false;
    bool krigingShown = false;
    bool idwShown = true;
    ExecModalHandler = [&](QDialog& D) {
        auto* form = qobject_cast<TDlg_TGProp*>(&D);
        if (!form) return int(mrCancel);
        // The handler takes the place of the modal loop, so it has to show the form and run the
        // pending events itself before it asks for the active property frames.
        form->show();
        QCoreApplication::processEvents();
        const auto panels = form->ClassEditPanel->FrameHandler()->ActivePropertyFrames();
        // Both an empty panel list and a first panel with some other frame end in a null pointer,
        // and the handler then cancels the dialog.
        auto* frame = panels.empty()
                          ? nullptr
                          : dynamic_cast<TQFRM_VYRA_Interpolation*>(TQuarvoFrameHandler::PanelFrame(panels[0]));
        if (!frame) return int(mrCancel);
        // the list in its order: IDW, kriging, spline, heat map
        EXPECT_EQ(frame->CB_InterpolationType->count(), 4);
        EXPECT_EQ(frame->CB_InterpolationType->itemText(1), GetText(10275));
        // Has to be read before the index changes. The tree must hold the node of the current
        // method and not that of the other one, so both halves are needed.
        shownBefore = generator->VYRA_InterpolIDW()->TreeViewUI_HasConnection() &&
                      !generator->VYRA_InterpolKriging()->TreeViewUI_HasConnection();
        // Index 1 is kriging. The events run before the connections are read again, because a
        // change that is still queued would not have reached the tree yet.
        frame->CB_InterpolationType->setCurrentIndex(1);
        QCoreApplication::processEvents();
        krigingShown = generator->VYRA_InterpolKriging()->TreeViewUI_HasConnection();
        idwShown = generator->VYRA_InterpolIDW()->TreeViewUI_HasConnection();
        // The work extent does not depend on the method, so its node has to survive the exchange
        // of the method's node.
        EXPECT_TRUE(generator->VYRA_GeneratorWorkExtent()->TreeViewUI_HasConnection());
        return int(mrOk);
    };
    EXPECT_TRUE(ExecutePropertiesDialog(generator.get(), QString(), nullptr, QPoint(0, 0), TEW_PosType::ewpt_Center, {},
                                        -1, 0, 0, nullptr, QEvent::None));
    EXPECT_TRUE(shownBefore);
    EXPECT_TRUE(krigingShown);
    EXPECT_FALSE(idwShown);
    EXPECT_EQ(generator->InterpolationType(), TVYRA_InterpolationType::eit_Kriging);
}

TEST_F(GeneratorFramesTest, TheFieldListOffersTheLayersNumericFieldsAndKeepsAStoredFieldItLacks) {
    auto rows = GeneratorPointRows(SpreadPoints(5, 100, 100));
    auto viewer = std::make_shared<IGIS_Viewer>();
    auto map = GeneratorPointMap(*rows, viewer);
    map->SetActiveLayer(map->GetLayer(0)->TatukLayer());
    auto generator = CreateRoot<TQClass_VYRA_Interpolation>();
    generator->MapPreview_InitByLayer(map->GetLayer(0));
    // Set before the frame is created, so the first filling of the controls already meets a stored
    // name that the layer does not have.
    generator->SetNumericFieldName(QStringLiteral("GONE"));
    auto frame = Handled<TQFRM_VYRA_Interpolation>(generator.get());
    // findText returns the item's index or -1, so "at least 0" means offered and "below 0" means
    // left out.
    EXPECT_GE(frame->CB_InterpolationField->findText(QStringLiteral("VALUE")), 0);
    EXPECT_LT(frame->CB_InterpolationField->findText(QStringLiteral("INVID")), 0);
    // An unknown stored name shows as no selection with empty text. That empty text must not be
    // written back: the name stays GONE and no code is posted, so merely opening the frame changes
    // nothing.
    EXPECT_EQ(frame->CB_InterpolationField->currentIndex(), -1);
    EXPECT_TRUE(frame->CB_InterpolationField->currentText().isEmpty());
    EXPECT_EQ(generator->NumericFieldName(), QStringLiteral("GONE"));
    EXPECT_TRUE(TakeCodes().isEmpty());

    frame->CB_InterpolationField->setCurrentIndex(frame->CB_InterpolationField->findText(QStringLiteral("VALUE")));
    EXPECT_EQ(generator->NumericFieldName(), QStringLiteral("VALUE"));
    // The edit part accepts any text. TYPED is not an item of the list and is stored all the same.
    frame->CB_InterpolationField->setEditText(QStringLiteral("TYPED"));
    EXPECT_EQ(generator->NumericFieldName(), QStringLiteral("TYPED"));
    const QList<LPARAM> codes = TakeCodes();
    // The loop below would pass on an empty list, so the list is checked first. How many codes the
    // two changes post is left open; what counts is that they are all 314.
    ASSERT_FALSE(codes.isEmpty());
    for (LPARAM code : codes) EXPECT_EQ(code, 314);

    // a stored field that is offered is selected
    generator->SetNumericFieldName(QStringLiteral("VALUE"));
    // Reads the object into the controls again. The setter above changed just the generator, and
    // the frame still shows TYPED until this call.
    frame->SetupEdits();
    EXPECT_EQ(frame->CB_InterpolationField->currentText(), QStringLiteral("VALUE"));
}

// PossibleOptions works as a set of bits. 7 is 1 + 2 + 4; 5 is the same without the 2, and with it
// the current view's button disappears while the other two stay.
TEST_F(GeneratorFramesTest, TheWorkExtentShowsOnlyTheOfferedTypesAndStoresTheCheckedOne) {
    auto generator = CreateRoot<TQClass_VYRA_Interpolation>();
    TQClass_VYRA_GeneratorWorkExtent* extent = generator->VYRA_GeneratorWorkExtent();
    EXPECT_EQ(extent->PossibleOptions, 7);
    ASSERT_EQ(extent->BorderType(), TVYRA_WorkExtentType::wet_currentView);
    {
        // The block ends the use of this first frame before the options change. The second frame
        // is then set up from the new value.
        auto frame = Handled<TQFRM_VYRA_GeneratorWorkExtent>(extent);
        EXPECT_FALSE(frame->RB_currentView->isHidden());
        EXPECT_TRUE(frame->RB_currentView->isChecked());
    }
    extent->PossibleOptions = 5;
    auto frame = Handled<TQFRM_VYRA_GeneratorWorkExtent>(extent);
    EXPECT_FALSE(frame->RB_wholeMap->isHidden());
    EXPECT_TRUE(frame->RB_currentView->isHidden());
    EXPECT_FALSE(frame->RB_inputLayerExtent->isHidden());
    // The stored type is the current view, which is no longer offered. No other button may be
    // checked in its place, since that would show a type that is not stored; the stored one stays
    // until the user picks another.
    for (TQuarvoRadioButton* button : {frame->RB_wholeMap, frame->RB_currentView, frame->RB_inputLayerExtent})
        EXPECT_FALSE(button->isChecked()) << button->objectName().toStdString();
    EXPECT_EQ(extent->BorderType(), TVYRA_WorkExtentType::wet_currentView);

    frame->RB_inputLayerExtent->click();
    EXPECT_EQ(extent->BorderType(), TVYRA_WorkExtentType::wet_inputExtent);
    frame->RB_wholeMap->click();
    EXPECT_EQ(extent->BorderType(), TVYRA_WorkExtentType::wet_wholeMap);
    EXPECT_FALSE(frame->RB_inputLayerExtent->isChecked());
    // Two clicks give two codes. The button that loses its check mark must not report on its own,
    // and setting up the two frames must not have reported either, as no codes were taken before
    // this line.
    EXPECT_EQ(TakeCodes(), (QList<LPARAM>{314, 314}));
}

TEST_F(GeneratorFramesTest, KrigingShowsExactlyThePictureOfTheModelAndNoneForThePowerLaw) {
    using S = TVYRA_InterpolationSemivariance;
    auto generator = CreateRoot<TQClass_VYRA_Interpolation>();
    TQClass_VYRA_InterpolKriging* kriging = generator->VYRA_InterpolKriging();
    ASSERT_EQ(kriging->Semivariance(), S::sv_PowerLaw);
    auto frame = Handled<TQFRM_VYRA_InterpolKriging>(kriging);
    // The power law has no row because it has no picture. The rows are searched by model, so their
    // order does not have to follow the order of the list.
    const std::pair<TQuarvoImage*, S> pictures[] = {{frame->Img_Exponential, S::sv_Exponential},
                                                    {frame->Img_Gaussian, S::sv_Gaussian},
                                                    {frame->Img_Spherical, S::sv_Spherical},
                                                    {frame->Img_Circular, S::sv_Circular},
                                                    {frame->Img_Linear, S::sv_Linear}};
    // Uses isHidden and not isVisible: a child of a window that is not on screen is never visible,
    // while isHidden tells whether the image itself was hidden.
    auto shown = [&] {
        QStringList names;
        for (const auto& [image, model] : pictures)
            if (!image->isHidden()) names << image->objectName();
        return names;
    };
    EXPECT_TRUE(shown().isEmpty());
    // the list in its order; each model's graph is a picture of its own
    ASSERT_EQ(frame->CB_SemivarianceModel->count(), 6);
    EXPECT_EQ(frame->CB_SemivarianceModel->currentText(), GetText(10278));
    QList<QImage> graphs;
    // For these five entries the list index equals the enum value. Each value from 0 to 4 needs a
    // row in pictures, because the result of the search below is dereferenced directly.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        frame->CB_SemivarianceModel->setCurrentIndex(i);
        EXPECT_EQ(kriging->Semivariance(), S(i));
        const auto& [image, model] =
            *std::find_if(std::begin(pictures), std::end(pictures), [i](const auto& p) { return p.second == S(i); });
        EXPECT_EQ(shown(), QStringList{image->objectName()});
        graphs << image->pixmap().toImage();
        EXPECT_FALSE(graphs.back().isNull());
        // Compares the newest graph with all earlier ones. With three graphs j runs over 0 and 1,
        // so after five rounds all ten pairs have been compared and no two models share a picture.
        for (int j = 0; j + 1 < graphs.size(); ++j) EXPECT_NE(graphs[j], graphs.back()) << j;
    }
    // The picture of entry 4 is still shown at this point, so this also proves that the power law
    // hides the one before it.
    frame->CB_SemivarianceModel->setCurrentIndex(5);
    EXPECT_EQ(kriging->Semivariance(), S::sv_PowerLaw);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(SemivarianceModelPicture(S::sv_PowerLaw, QSize(50, 50)).isNull());

    // beyond the range the spherical model lies on its sill: the plot of 160 x 100 spans x 12 .. 154 and y 6 .. 88,
    // the range at 70 % of its width, the sill at 80 % of its height (y 22.4)
    const QImage spherical = SemivarianceModelPicture(S::sv_Spherical, QSize(160, 100));
    // The limits leave room for smoothed line edges, yet keep out white, whose red part is 255.
    auto blue = [&](int x, int y) {
        const QColor c = spherical.pixelColor(x, y);
        return c.blue() > 150 && c.red() < 120;
    };
    // The range ends at x 12 + 0.7 * 142 = 111.4, so column 132 lies beyond it. The sill is at y
    // 88 - 0.8 * 82 = 22.4, between two pixel rows, and either may carry the line.
    EXPECT_TRUE(blue(132, 22) || blue(132, 23));
    // Further down in the same column there must be no blue, otherwise a filled area would pass as
    // a curve.
    EXPECT_FALSE(blue(132, 40));
    // the linear model rises without a sill: at the range's end it is at the sill's height, beyond it higher
    const QImage linear = SemivarianceModelPicture(S::sv_Linear, QSize(160, 100));
    // A straight line from the plot's lower left corner (12, 88) through (111.4, 22.4) is at about
    // y 8.8 in column 132, well above the sill, so the two pictures must differ at this pixel.
    EXPECT_NE(linear.pixelColor(132, 22), spherical.pixelColor(132, 22));
    // No codes were taken earlier in this test, so this covers all the model changes: they are
    // stored without a report.
    EXPECT_TRUE(TakeCodes().isEmpty());
}

TEST_F(GeneratorFramesTest, TheExponentIsStoredWithoutAChange) {
    auto generator = CreateRoot<TQClass_VYRA_Interpolation>();
    TQClass_VYRA_InterpolIDW* idw = generator->VYRA_InterpolIDW();
    auto frame = Handled<TQFRM_VYRA_InterpolIDW>(idw);
    EXPECT_EQ(frame->Edit_Exponent->text(), QStringLiteral("3.0"));
    // The text reaches the object at once, without leaving the edit or confirming it, but unlike
    // in most of the other frames no code follows.
    frame->Edit_Exponent->setText(QStringLiteral("2.5"));
    EXPECT_DOUBLE_EQ(idw->Exponent(), 2.5);
    EXPECT_TRUE(TakeCodes().isEmpty());
}

TEST_F(GeneratorFramesTest, ClippingStoresAnotherLayerNameOnlyAndKeepsAStoredNameItLacks) {
    auto clipping = CreateRoot<TQClass_VYRA_Clipping>();
    clipping->SetPolygonLayerName(QStringLiteral("Cut"));
    auto frame = Handled<TQFRM_VYRA_Clipping>(clipping.get());
    // no map: no layer is offered, and the stored name shows as an empty selection
    EXPECT_EQ(frame->CB_LayerNames->count(), 0);
    EXPECT_TRUE(frame->CB_LayerNames->currentText().isEmpty());
    EXPECT_EQ(clipping->PolygonLayerName(), QStringLiteral("Cut"));

    // CUT differs from the stored Cut in case alone and counts as the same layer. The stored
    // spelling stays and nothing is reported.
    frame->CB_LayerNames->setEditText(QStringLiteral("CUT"));
    EXPECT_EQ(clipping->PolygonLayerName(), QStringLiteral("Cut"));
    EXPECT_TRUE(TakeCodes().isEmpty());
    // A really different name is stored and reported once, even though the list is empty and
    // cannot offer it.
    frame->CB_LayerNames->setEditText(QStringLiteral("Areas"));
    EXPECT_EQ(clipping->PolygonLayerName(), QStringLiteral("Areas"));
    EXPECT_EQ(TakeCodes(), QList<LPARAM>{314});
}

TEST_F(GeneratorFramesTest, ContourDecimalsReformatBaseAndIntervalWhileTheStoredValuesStay) {
    auto contours = CreateRoot<TQClass_VYRA_ContourLine>();
    ASSERT_EQ(contours->Decimals(), 2);
    contours->SetBase(15.3);
    contours->SetInterval(2.55);
    auto frame = Handled<TQFRM_VYRA_ContourLine>(contours.get());
    EXPECT_EQ(frame->SpinEdit_ContourBase->text(), QStringLiteral("15.30"));
    EXPECT_EQ(frame->SpinEdit_ContourInterval->text(), QStringLiteral("2.55"));
    EXPECT_EQ(frame->Edit_AttributeField->text(), QStringLiteral("LINEVALUE"));
    EXPECT_TRUE(frame->Edit_AttributeField->isEnabled());

    // With 0 decimals 15.3 shows as 15. If the new text were written back like typed text, the
    // base would become 15 and the interval would lose its fraction too, so both stored values are
    // checked.
    frame->SpinEdit_Decimals->setText(QStringLiteral("0"));
    EXPECT_EQ(contours->Decimals(), 0);
    EXPECT_EQ(frame->SpinEdit_ContourBase->text(), QStringLiteral("15"));
    EXPECT_DOUBLE_EQ(contours->Base(), 15.3);
    EXPECT_DOUBLE_EQ(contours->Interval(), 2.55);
    // Exactly one code, that of the decimals. Rewriting the interval's text must not report,
    // although typing into the same edit does.
    EXPECT_EQ(TakeCodes(), QList<LPARAM>{315});
    // beyond the limit the decimals stay 8
    frame->SpinEdit_Decimals->setText(QStringLiteral("12"));
    EXPECT_EQ(contours->Decimals(), 8);
    // Discards the code of the change to 8 decimals, so the check on the base below starts from an
    // empty list.
    TakeCodes();

    // the base reports nothing, the interval 315
    frame->SpinEdit_ContourBase->setText(QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(contours->Base(), 10);
    EXPECT_TRUE(TakeCodes().isEmpty());
    frame->SpinEdit_ContourInterval->setText(QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(contours->Interval(), 5);
    EXPECT_EQ(TakeCodes(), QList<LPARAM>{315});

    // unchecking disables the field edit and keeps the field's name
    frame->Cbx_StoreLineValues->click();
    EXPECT_FALSE(contours->UseAttributeField());
    EXPECT_FALSE(frame->Edit_AttributeField->isEnabled());
    EXPECT_EQ(contours->AttributeField(), QStringLiteral("LINEVALUE"));
    frame->Cbx_StoreLineValues->click();
    frame->Edit_AttributeField->setText(QStringLiteral("Z"));
    EXPECT_EQ(contours->AttributeField(), QStringLiteral("Z"));
    // One code for each of the three steps: unchecking, checking again and the new field name.
    EXPECT_EQ(TakeCodes(), (QList<LPARAM>{315, 315, 315}));
}

TEST_F(GeneratorFramesTest, PolygonizerDecimalsReformatTheToleranceAndEachControlReports) {
    auto polygons = CreateRoot<TQClass_VYRA_Polygonizer>();
    polygons->SetTolerance(10.55);
    auto frame = Handled<TQFRM_VYRA_Polygonizer>(polygons.get());
    EXPECT_EQ(frame->SpinEdit_Tolerance->text(), QStringLiteral("10.55"));
    EXPECT_EQ(frame->Edit_AttributeField->text(), QStringLiteral("AREAVALUE"));
    EXPECT_TRUE(frame->Cbx_IgnoreNoData->isChecked());
    EXPECT_FALSE(frame->Cbx_SplitShapes->isChecked());

    // One decimal turns 10.55 into 10.6 on screen, while the tolerance itself keeps 10.55.
    frame->SpinEdit_Decimals->setText(QStringLiteral("1"));
    EXPECT_EQ(polygons->Decimals(), 1);
    EXPECT_EQ(frame->SpinEdit_Tolerance->text(), QStringLiteral("10.6"));
    EXPECT_DOUBLE_EQ(polygons->Tolerance(), 10.55);
    frame->SpinEdit_Tolerance->setText(QStringLiteral("4.5"));
    frame->Edit_AttributeField->setText(QStringLiteral("AREA"));
    frame->Cbx_IgnoreNoData->click();
    frame->Cbx_SplitShapes->click();
    EXPECT_DOUBLE_EQ(polygons->Tolerance(), 4.5);
    EXPECT_EQ(polygons->AttributeField(), QStringLiteral("AREA"));
    EXPECT_FALSE(polygons->IgnoreNoData());
    EXPECT_TRUE(polygons->SplitShapes());
    // Five codes for five changes: decimals, tolerance, field name and the two check boxes. A
    // sixth would mean that the re-formatted tolerance had reported as well.
    EXPECT_EQ(TakeCodes(), (QList<LPARAM>{315, 315, 315, 315, 315}));
}

TEST_F(GeneratorFramesTest, KeyDateToleranceNeverGoesBelowZeroAndOnlyTheParameterReports) {
    auto generator = CreateRoot<TQClass_VYRA_KeyDateMeasurement>();
    generator->SetReferenceDate(EncodeDate(2026, 3, 10));
    generator->SetParameterName(QStringLiteral("GWL:LEVEL"));
    auto frame = Handled<TQFRM_VYRA_KeyDateMeasurement>(generator.get());
    EXPECT_EQ(frame->Spin_Tolerance->text(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(frame->Edit_Date->QuarvoDate(), EncodeDate(2026, 3, 10));
    EXPECT_EQ(frame->BtnEdit_ParameterName->text(), QStringLiteral("GWL:LEVEL"));
    EXPECT_TRUE(TakeCodes().isEmpty());

    // typed text: what the edit then shows and what is stored
    const struct {
        const char* Typed;
        const char* Shown;
        qint32 Stored;
    } cases[] = {{"-3", "0", 0}, {"7", "7", 7}, {"400", "400", 365}, {"-", "-", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        // 1 is not an expected result of any row, so a row whose text is not stored at all fails.
        generator->SetTolerance(1);
        frame->Spin_Tolerance->setText(QLatin1String(c.Typed));
        EXPECT_EQ(frame->Spin_Tolerance->text(), QLatin1String(c.Shown));
        EXPECT_EQ(generator->Tolerance(), c.Stored);
    }

    // The date is stored without a code; the check after the invalid texts covers this change too.
    frame->Edit_Date->SetQuarvoDate(EncodeDate(2025, 12, 24));
    EXPECT_DOUBLE_EQ(generator->ReferenceDate(), EncodeDate(2025, 12, 24));
    // a text that is no date keeps the key date
    frame->Edit_Date->setText(QStringLiteral("31.02.2026"));
    frame->Edit_Date->clear();
    EXPECT_DOUBLE_EQ(generator->ReferenceDate(), EncodeDate(2025, 12, 24));
    EXPECT_TRUE(TakeCodes().isEmpty());

    frame->BtnEdit_ParameterName->setText(QStringLiteral("GWL:TEMP"));
    EXPECT_EQ(generator->ParameterName(), QStringLiteral("GWL:TEMP"));
    EXPECT_EQ(TakeCodes(), QList<LPARAM>{315});
    // without a map there are no measurement descriptions to pick from: the button changes nothing
    frame->BtnEdit_ParameterName->Button()->click();
    EXPECT_EQ(frame->BtnEdit_ParameterName->text(), QStringLiteral("GWL:TEMP"));

    // The sample values 2 and the current date are shown but not stored. The generator's tolerance
    // is still the 0 left by the last row of the table above.
    frame->SetHelpCtrlClassMode(true);
    EXPECT_EQ(frame->Spin_Tolerance->text(), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(frame->Edit_Date->QuarvoDate(), Date());
    EXPECT_EQ(generator->Tolerance(), 0);
    EXPECT_TRUE(TakeCodes().isEmpty());
}

TEST_F(GeneratorFramesTest, ATypedCacheFolderGetsItsDelimiterAtOnceAndAnEmptyOneFallsBackToTheConfiguration) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto generator = CreateRoot<TQClass_VYRA_Elevation>();
    // Read before anything is typed, so this is the folder that applies without one of the
    // generator's own. The emptied edit has to lead back to it further down.
    const QString configured = generator->SRTMCacheFolder();
    auto frame = Handled<TQFRM_VYRA_Elevation>(generator.get());
    EXPECT_EQ(frame->BtnEdit_SRTMCache->text(), configured);
    EXPECT_TRUE(frame->BtnEdit_SRTMCache->toolTip().isEmpty());

    const QString folder = dir.path() + QStringLiteral("/tiles");
    frame->BtnEdit_SRTMCache->setText(folder);
    // The typed path ending in /tiles becomes /tiles/ in both the edit and the generator. The
    // added delimiter changes the text a second time, but one code is all that may be posted.
    EXPECT_EQ(frame->BtnEdit_SRTMCache->text(), folder + QLatin1Char('/'));
    EXPECT_EQ(generator->SRTMCacheFolder(), folder + QLatin1Char('/'));
    EXPECT_EQ(frame->BtnEdit_SRTMCache->toolTip(), generator->SRTMCacheFolderHint());
    EXPECT_EQ(TakeCodes(), QList<LPARAM>{315});
    // typing goes on before the appended delimiter
    frame->BtnEdit_SRTMCache->setFocus();
    // The cursor has to stay in front of the added delimiter. Typing 2 then gives tiles2/; with
    // the cursor at the end it would give tiles/2, a different folder.
    QTest::keyClicks(frame->BtnEdit_SRTMCache, QStringLiteral("2"));
    EXPECT_EQ(frame->BtnEdit_SRTMCache->text(), folder + QStringLiteral("2/"));
    // a folder that ends with either delimiter is kept as typed
    frame->BtnEdit_SRTMCache->setText(QStringLiteral("C:\\SRTM\\"));
    EXPECT_EQ(frame->BtnEdit_SRTMCache->text(), QStringLiteral("C:\\SRTM\\"));
    EXPECT_EQ(generator->SRTMCacheFolderHint(), QStringLiteral("C:\\SRTM\\"));

    // the folder check tells a missing folder from one that exists
    frame->BtnEdit_SRTMCache->setText(folder);
    // The folder has not been created yet. Its image index is kept just for comparison, so the
    // test does not depend on which image stands for which state.
    const int missing = frame->BtnEdit_SRTMCache->Notify()->ImageIndex();
    ASSERT_TRUE(QDir().mkpath(folder));
    // Emptied first, so the folder comes in as a new text and is checked again now that it exists
    // on disk.
    frame->BtnEdit_SRTMCache->setText(QString());
    frame->BtnEdit_SRTMCache->setText(folder);
    EXPECT_NE(frame->BtnEdit_SRTMCache->Notify()->ImageIndex(), missing);

    // emptied, no root folder is stored: the configuration's cache applies
    frame->BtnEdit_SRTMCache->setText(QString());
    EXPECT_TRUE(frame->BtnEdit_SRTMCache->text().isEmpty());
    // The hint gives the generator's own folder, which is now empty, whereas SRTMCacheFolder falls
    // back to the configured one.
    EXPECT_TRUE(generator->SRTMCacheFolderHint().isEmpty());
    EXPECT_EQ(generator->SRTMCacheFolder(), configured);

    // the button's folder dialog starts at the edit's folder; the chosen one goes into the edit
    frame->BtnEdit_SRTMCache->setText(folder);
    QString caption, start;
    // Acts as the user of the folder dialog. For any other dialog it cancels and leaves caption
    // empty, so the check on the caption fails.
    ExecModalHandler = [&](QDialog& D) {
        auto* files = qobject_cast<QFileDialog*>(&D);
        if (!files) return int(mrCancel);
        caption = files->windowTitle();
        start = files->directory().absolutePath();
        files->selectFile(dir.path());
        return int(QDialog::Accepted);
    };
    frame->BtnEdit_SRTMCache->Button()->click();
    EXPECT_EQ(caption, GetText(8427));
    // Compared as QDir and not as text, because the edit's folder ends with a delimiter and
    // absolutePath does not. The folder was created above, so the dialog can start in it.
    EXPECT_EQ(QDir(start), QDir(folder));
    // The chosen folder takes the same way as a typed one and gets its delimiter too.
    EXPECT_EQ(frame->BtnEdit_SRTMCache->text(), dir.path() + QLatin1Char('/'));
    EXPECT_EQ(generator->SRTMCacheFolder(), dir.path() + QLatin1Char('/'));
}

TEST_F(GeneratorFramesTest, TriangulationShowsTheKindsPictureAndTheInputLayersSystem) {
    using T = TVYRA_TriangulationType;
    auto rows = GeneratorPointRows(SpreadPoints(5, 100, 100));
    auto viewer = std::make_shared<IGIS_Viewer>();
    auto map = GeneratorPointMap(*rows, viewer);
    // Declared before the generator, which is given a pointer to it. Locals are destroyed in
    // reverse order, so the window outlives the generator.
    TQuarvo_GisViewerWnd preview(nullptr);
    auto generator = CreateRoot<TQClass_VYRA_Triangulation>();
    generator->SetPreviewGIS(&preview);
    generator->MapPreview_InitByLayer(map->GetLayer(0));
    // With an empty system name the info text below would match without showing anything of the
    // layer.
    ASSERT_FALSE(generator->InputLayerCSName().isEmpty());
    auto frame = Handled<TQFRM_VYRA_Triangulation>(generator.get());

    ASSERT_EQ(frame->CB_TriangulationType->count(), 2);
    EXPECT_EQ(frame->CB_TriangulationType->itemText(0), GetText(10322));
    EXPECT_EQ(frame->CB_TriangulationType->itemText(1), GetText(10323));
    EXPECT_EQ(frame->CB_TriangulationType->currentIndex(), 0);
    EXPECT_EQ(frame->LB_Info->text(), GetText(10325).replace(QStringLiteral("%s"), generator->InputLayerCSName()));
    EXPECT_EQ(frame->Group_Info->title(), GetText(3876));
    EXPECT_FALSE(frame->Img_Delauny->isHidden());
    EXPECT_TRUE(frame->Img_Voronoi->isHidden());

    frame->CB_TriangulationType->setCurrentIndex(1);
    EXPECT_EQ(generator->TriangulationType(), T::tt_voronoi);
    EXPECT_TRUE(frame->Img_Delauny->isHidden());
    EXPECT_FALSE(frame->Img_Voronoi->isHidden());
    EXPECT_EQ(TakeCodes(), QList<LPARAM>{315});

    // the triangles are blue lines on white; the cells are coloured areas with dark borders
    auto count = [](const QImage& AImage, auto APredicate) {
        int n = 0;
        for (int y = 0; y < AImage.height(); ++y)
            for (int x = 0; x < AImage.width(); ++x) n += APredicate(AImage.pixelColor(x, y)) ? 1 : 0;
        return n;
    };
    const QImage triangles = TriangulationPicture(T::tt_delauny, QSize(160, 100));
    const QImage cells = TriangulationPicture(T::tt_voronoi, QSize(160, 100));
    auto blue = [](const QColor& c) { return c.blue() > 150 && c.red() < 100; };
    auto white = [](const QColor& c) { return c == QColor(Qt::white); };
    // Out of 160 * 100 = 16000 pixels, the triangles need more than 500 blue ones and more than
    // 8000 white ones. The cells fill the area, so they have no blue and fewer than 100 white
    // pixels.
    EXPECT_GT(count(triangles, blue), 500);
    EXPECT_GT(count(triangles, white), 160 * 100 / 2);
    EXPECT_EQ(count(cells, blue), 0);
    EXPECT_LT(count(cells, white), 100);

    frame->SetHelpCtrlClassMode(true);
    // The sample selection differs from the stored Voronoi type on purpose of the check below: had
    // the help view written it through, the generator would now hold the other type.
    EXPECT_EQ(frame->CB_TriangulationType->currentText(), QStringLiteral("Delauny"));
    EXPECT_EQ(generator->TriangulationType(), T::tt_voronoi);
}

TEST_F(GeneratorFramesTest, TheHelpViewShowsTheSampleValues) {
    auto contours = CreateRoot<TQClass_VYRA_ContourLine>();
    auto frame = Handled<TQFRM_VYRA_ContourLine>(contours.get());
    frame->SetHelpCtrlClassMode(true);
    EXPECT_EQ(frame->SpinEdit_ContourBase->text(), QStringLiteral("15.30"));
    EXPECT_EQ(frame->Edit_AttributeField->text(), QStringLiteral("Elevation"));
    // the samples are shown, not stored
    EXPECT_EQ(contours->AttributeField(), QStringLiteral("LINEVALUE"));

    auto generator = CreateRoot<TQClass_VYRA_Interpolation>();
    auto interpolation = Handled<TQFRM_VYRA_Interpolation>(generator.get());
    interpolation->SetHelpCtrlClassMode(true);
    EXPECT_EQ(interpolation->CB_InterpolationType->currentText(), GetText(10273));
    // This generator was given no layer, so NOx cannot come from a field list; it is the sample
    // text of the help view.
    EXPECT_EQ(interpolation->CB_InterpolationField->currentText(), QStringLiteral("NOx"));
    EXPECT_EQ(generator->InterpolationType(), TVYRA_InterpolationType::eit_IDW);
}

} // namespace
} // namespace quarvo::test
