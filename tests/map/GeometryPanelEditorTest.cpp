// The geometry panel inside the object data editor opened from the real main window, on each database system: the
// map user interface fills the editor's factory, the map button shows the panel with the borehole's point, and a
// point moved on the map reaches the borehole's XCOORD, YCOORD and EPSG, is saved and read back to full precision.
#include "editors/ServerEditorTestSupport.h"

#include "editors/objectdata/IQuarvoGeometrieEditorPanel.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "map/convert/TVYRAFormatConverter.h"
#include "map/editor/TGeometryEditor.h"
#include "map/ui/geometry/TQuarvoGeometrieEditorPanel.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"

#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class GeometryPanelEditorTest : public ServerEditorTest {};

TEST_P(GeometryPanelEditorTest, APointMovedInTheMapPreviewIsSavedAndReadBack) {
    const ScopedValue Factory(GeometrieEditorPanelFactory, decltype(GeometrieEditorPanelFactory){});
    const ScopedValue<TExecModalHandler> Answers(ExecModalHandler, [](QDialog&) { return int(mrOk); });
    RegisterGeometrieEditorPanel();
    StartAt(Borehole(1), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    Form->SetControlStatus();
    ASSERT_TRUE(Form->ToolButton(189)->isEnabled()) << "the map user interface makes the map preview";
    Form->ToolButton(189)->click();
    QTest::qWait(1300);
    auto* Panel = Form->PNMapPreview()->findChild<TQuarvoGeometrieEditorPanel*>();
    ASSERT_NE(Panel, nullptr);
    ASSERT_NE(Panel->Editor(), nullptr);
    EXPECT_TRUE(Panel->IsPointObject()) << "the borehole type keeps no map-geometry table";

    Form->ToolButton(102)->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(Form->IsInEditMode());
    TQClass_QuarvoEditObject* Object = Form->QuarvoObject();
    Object->GENDATA_SetFieldContent(QStringLiteral("EPSG"), QStringLiteral("31467"), true);
    Panel->UpdateCoordinatesByQuarvoObject(Object);
    // the user puts the point on the map: the editor reports it in its own system
    TVYRAFormatConverter Converter;
    double X = 0, Y = 0;
    ASSERT_TRUE(Converter.CoordConvert2D(31467, 3785, 3512345.67, 5403210.12, X, Y));
    Panel->Editor()->Setup(QStringLiteral("POINT(%1 %2)").arg(QString::number(X, 'g', 17), QString::number(Y, 'g', 17)),
                           true);
    Panel->Editor()->OnChangeGeometryEvent(Panel->Editor()->GetWKTString());
    EXPECT_NEAR(Object->GENDATA_GetX(), 3512345.67, 1e-6);
    EXPECT_EQ(Object->GENDATA_GetEPSG(), 31467);

    Form->ToolButton(103)->click();
    QCoreApplication::processEvents();
    auto Loader = CreateRoot<TQClass_DBData_Object>();
    auto Stored = TQClass_QuarvoObject::Database_Create(&Database());
    Loader->OBJECT_LoadData(Database(), *Stored, EditorProjectID, 1);
    EXPECT_NEAR(Stored->GENDATA_GetX(), 3512345.67, 1e-6);
    EXPECT_NEAR(Stored->GENDATA_GetY(), 5403210.12, 1e-6);
    EXPECT_EQ(Stored->GENDATA_GetEPSG(), 31467);
}

INSTANTIATE_TEST_SUITE_P(Databases, GeometryPanelEditorTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& AInfo) { return std::string(AInfo.param); });

} // namespace
