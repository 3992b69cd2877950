// The editor's coordinate transformation and the coordinate-system chooser it opens.
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "definitions/QuarvoEPSGCodes.h"
#include "editors/objectdata/TDLG_CoordCalculator.h"
#include "editors/objectdata/TDlgSelectEPSGCode.h"
#include "objects/SmallObjectTypes.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Key and section under which the target code is stored as "EPSGCode". The calculator takes its
// target from there, and the chooser reads its starting entry from it and writes the choice back.
const QString RegKey = QStringLiteral("ChildWindows");
const QString RegSection = QStringLiteral("GoogleMaps");

class CoordCalculatorTest : public QuarvoTest {
protected:
    // An object of a type with the coordinates in 25832; with a map-geometry table on request.
    std::unique_ptr<TQClass_QuarvoObject> Object(const QString& AType, bool AWKTGeometry) {
        TQClass_ObjectType* type = Types.Type(AType);
        Types.Table(type, AType + QStringLiteral("HEAD"), 1, "LOCHEAD", OptMain,
                    {{"XCOORD", "N", 20, 4}, {"YCOORD", "N", 20, 4}, {"EPSG", "C", 10, 0}});
        // This table alone makes the difference between the two kinds of object: with it,
        // IsWKTObject() answers true and the dialog does not offer its result for taking over.
        if (AWKTGeometry) Types.Table(type, AType + QStringLiteral("GEOM"), 34, "", 0, {{"WKT", "C", 200, 0}});
        auto object = Types.NewObject(AType);
        object->GENDATA_SetFieldContent(QStringLiteral("XCOORD"), QStringLiteral("500000"), true);
        object->GENDATA_SetFieldContent(QStringLiteral("YCOORD"), QStringLiteral("5650000"), true);
        object->GENDATA_SetFieldContent(QStringLiteral("EPSG"), QStringLiteral("25832"), true);
        return object;
    }
    // Holds the types of the objects. The objects are locals of the tests and are destroyed before
    // this member.
    SmallObjectTypes Types;
};

} // namespace

TEST_F(CoordCalculatorTest, ConvertsTheObjectsPointIntoTheStoredTargetAndOkTakesItOverUnlessItHasWKT) {
    double x = 0;
    double y = 0;
    // The expected values come from the conversion function itself, so the test checks what the
    // dialog does with them rather than the mathematics.
    ASSERT_TRUE(ConvertCoordinate2D(25832, 4326, 500000, 5650000, x, y));
    for (const bool wkt : {false, true}) {
        SCOPED_TRACE(wkt ? "WKT geometry" : "plain object");
        auto object = Object(wkt ? QStringLiteral("TWKT") : QStringLiteral("TPLAIN"), wkt);
        TDLG_CoordCalculator dialog;
        // A new dialog counts as cancelled until OK is pressed.
        EXPECT_EQ(dialog.result(), mrCancel);
        dialog.SetupEdits(*object);
        EXPECT_EQ(dialog.IsWKTObject(), wkt);
        EXPECT_EQ(dialog.Edit_SourceEPSG->text(), QStringLiteral("25832"));
        EXPECT_FALSE(dialog.LB_SourceCSName->text().isEmpty());
        // Nothing has been stored in the registry in this test, so the target falls back to 4326.
        EXPECT_EQ(dialog.BtnEdit_EPSG->text(), QStringLiteral("4326")) << "the default target";
        EXPECT_FALSE(dialog.ButtonOK->isEnabled());
        if (wkt) {
            EXPECT_TRUE(dialog.Edit_InputX->text().isEmpty()) << "the pair is not the object's geometry";
            EXPECT_FALSE(dialog.Btn_Calculate->isEnabled());
            dialog.Edit_InputX->setText(QStringLiteral("500000"));
            dialog.Edit_InputY->setText(QStringLiteral("5650000"));
            // The pair was set by the program, so the controls are refreshed by hand before
            // Btn_Calculate is expected to be enabled.
            dialog.RefreshControls();
        }
        ASSERT_TRUE(dialog.Btn_Calculate->isEnabled());
        dialog.Btn_Calculate->click();
        // The result is read back from the text of the output edit. The expected value takes the
        // same way through the text, so digits lost there do not count as a difference.
        EXPECT_DOUBLE_EQ(dialog.XCOORD(), TextToFloatOrNaN(FloatToStrGeneralPoint(x)));
        EXPECT_DOUBLE_EQ(dialog.YCOORD(), TextToFloatOrNaN(FloatToStrGeneralPoint(y)));
        // An independent check: an easting of 500000 lies on the central meridian of UTM zone 32,
        // which is 9 degrees east.
        EXPECT_NEAR(dialog.XCOORD(), 9.0, 1e-6);
        EXPECT_EQ(dialog.EPSGCode(), 4326);
        // The calculation works for both objects, but for one with WKT geometry the result is for
        // reading and cannot be taken over.
        EXPECT_EQ(dialog.ButtonOK->isEnabled(), !wkt);
    }
}

TEST_F(CoordCalculatorTest, TheTargetComesFromTheRegistryAndAPointThatDoesNotConvertKeepsOkDisabled) {
    // Written before SetupEdits(), which fills in the target.
    UserRegWriteInteger(RegKey, RegSection, QStringLiteral("EPSGCode"), 31467);
    auto object = Object(QStringLiteral("TPLAIN"), false);
    object->GENDATA_SetFieldContent(QStringLiteral("EPSG"), QStringLiteral("999999"), true);
    TDLG_CoordCalculator dialog;
    dialog.SetupEdits(*object);
    EXPECT_EQ(dialog.BtnEdit_EPSG->text(), QStringLiteral("31467"));
    // The source code 999999 cannot be converted from. The click leaves the output empty, and
    // without an output there is nothing for OK to take over.
    dialog.Btn_Calculate->click();
    EXPECT_TRUE(dialog.Edit_OutputX->text().isEmpty());
    EXPECT_FALSE(dialog.ButtonOK->isEnabled());
}

TEST_F(CoordCalculatorTest, TheChooserOpensAtTheStoredCodeSearchesByNameAndKeepsTheChoice) {
    UserRegWriteInteger(RegKey, RegSection, QStringLiteral("EPSGCode"), 25832);
    // Looked up by code instead of written out, so the test does not depend on the wording of the
    // name.
    const QString name = GetCoordinateSystemByEPSG(25832)->Name;
    ScopedValue<TExecModalHandler> handler(ExecModalHandler, [&](QDialog& ADialog) {
        auto& dialog = dynamic_cast<TDlgSelectEPSGCode&>(ADialog);
        EXPECT_EQ(dialog.LBInfo->text(), GetText(11137));
        EXPECT_FALSE(dialog.CBx_DontShow->isVisibleTo(&dialog)) << "forced";
        EXPECT_EQ(dialog.ListView_AllSystems->SelectedName(), name);
        EXPECT_TRUE(dialog.ButtonOK->isEnabled());
        // A search without a hit empties the list and takes the selection with it, so OK has to be
        // disabled.
        dialog.Edit_Search->setText(QStringLiteral("no such system at all"));
        EXPECT_EQ(dialog.ListView_AllSystems->ItemCount(), 0);
        EXPECT_FALSE(dialog.ButtonOK->isEnabled());
        // Mixed upper and lower case on purpose: the search must find the name regardless. The
        // check for at least one entry matters because the loop after it would pass on an empty
        // list.
        dialog.Edit_Search->setText(QStringLiteral("utm ZONE 33n"));
        EXPECT_GE(dialog.ListView_AllSystems->ItemCount(), 1);
        for (int i = 0; i < dialog.ListView_AllSystems->ItemCount(); ++i)
            EXPECT_TRUE(dialog.ListView_AllSystems->Item(i)->Texts(0).toUpper().contains(QStringLiteral("UTM ZONE 33N")));
        // The entry is found by its code, although the list was searched by name.
        dialog.ListView_AllSystems->TrySelectItemByDesc(QStringLiteral("25833"));
        dialog.ButtonOK->click();
        return dialog.result();
    });
    int code = -1;
    ASSERT_TRUE(SelectEPSGCode(11137, true, code));
    EXPECT_EQ(code, 25833);
    EXPECT_EQ(UserRegReadInteger(RegKey, RegSection, QStringLiteral("EPSGCode"), 0), 25833);

    // Cancel leaves the code; "don't show" once, and an unforced call answers the stored code without a dialog
    ScopedValue<TExecModalHandler> cancel(ExecModalHandler, [&](QDialog& ADialog) {
        auto& dialog = dynamic_cast<TDlgSelectEPSGCode&>(ADialog);
        EXPECT_TRUE(dialog.CBx_DontShow->isVisibleTo(&dialog));
        // The tick is kept even though the dialog is then cancelled: the next unforced call opens
        // no dialog.
        dialog.CBx_DontShow->setChecked(true);
        dialog.ButtonCancel->click();
        return dialog.result();
    });
    code = -1;
    EXPECT_FALSE(SelectEPSGCode(11137, false, code));
    // Cancel does not hand out the stored 25833 either; the caller's value stays as it was.
    EXPECT_EQ(code, -1);
    bool shown = false;
    ScopedValue<TExecModalHandler> none(ExecModalHandler, [&](QDialog&) {
        shown = true;
        return int(mrCancel);
    });
    // Answers true with the stored code, as if it had just been chosen; the handler is not
    // reached.
    EXPECT_TRUE(SelectEPSGCode(11137, false, code));
    EXPECT_EQ(code, 25833);
    EXPECT_FALSE(shown);
    // Forcing overrides the remembered tick. The handler answers mrCancel, hence false.
    EXPECT_FALSE(SelectEPSGCode(11137, true, code)) << "a forced call shows the dialog";
    EXPECT_TRUE(shown);
}
