// The "Options" dialog of the measurement data editor, shown offscreen and answered through ExecModal: what it
// shows, what OK writes to the registry and what Cancel and the time-range reset leave alone.
#include "MesEditOptionsFixture.h"

#include "core/QuarvoRegistry.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "editors/measurement/TDlg_MesEdit_InputOptions.h"
#include "editors/measurement/TQClass_MesEdit_DatTypOptions.h"
#include "editors/measurement/TQClass_MesEdit_Options.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"

#include <gtest/gtest.h>

#include <functional>

namespace quarvo::test {
namespace {

// Drives the modal options dialog without a user and checks what is left behind once it closes.
// Run puts a handler into ExecModalHandler, ExecuteMesEditInputOptionsDlg calls it with the
// dialog, and the lambda of the test works on the controls. The effects are then looked for in
// three places: the option objects in memory, the registry section of the data type, and the last
// ruler dates of DataType. SetUp has to come first, because Run dereferences the three objects
// made there.
class MesEditInputOptionsDlgTest : public MesEditOptionsFixture {
protected:
    void SetUp() override {
        MesEditOptionsFixture::SetUp();
        DataType->SetDisplayName(QStringLiteral("Groundwater"));
        Options = CreateRoot<TQClass_MesEdit_Options>();
        // The base SetUp has to set the descriptor before this read, since it names the registry
        // section. With nothing stored, the options start with record default 0 and three empty
        // colour entries.
        TypeOptions = ReadType();
    }
    // Runs the dialog; AAct works on it in place of the user and gives its result.
    bool Run(const std::function<int(TDlg_MesEdit_InputOptions&)>& AAct) {
        // The handler captures locals by reference, so it is valid only while Run is active. The
        // cast to a reference throws std::bad_cast if a dialog of another class is shown.
        ExecModalHandler = [&](QDialog& ADialog) {
            auto& dialog = dynamic_cast<TDlg_MesEdit_InputOptions&>(ADialog);
            const int result = AAct(dialog);
            // A result set by a button click goes before the value of the lambda. Tests that click
            // therefore return mrNone, while those that only look at the controls return mrCancel
            // to close the dialog.
            return dialog.result() != 0 ? dialog.result() : result;
        };
        const bool ok = ExecuteMesEditInputOptionsDlg(*Options, *TypeOptions, *DataType, RulerReset);
        // The handler refers to AAct and must not outlive this call, or a later dialog would run
        // it with a dangling reference.
        ExecModalHandler = nullptr;
        return ok;
    }
    static bool TypeSectionExists() { return UserRegSectionExists(MesEditOptionsKey, MesEditTypeSection); }

    std::unique_ptr<TQClass_MesEdit_Options> Options;
    std::unique_ptr<TQClass_MesEdit_DatTypOptions> TypeOptions;
    // Begins as true, so that a false after OK must have been set by the dialog function.
    bool RulerReset = true;
};

TEST_F(MesEditInputOptionsDlgTest, ShowsTheOptions) {
    TypeOptions->SetFastInput(true);
    TypeOptions->TimeSpanDay = 3;
    TypeOptions->SetRecordDefault(3);
    // Reading from the registry has left three empty entries, which must go before rules are
    // added. The rules are then put in an order other than that of the three edits.
    TypeOptions->ColorList()->FreeAll();
    TypeOptions->ColorList()->AddString(QStringLiteral("RED;PH>8@BU"));
    TypeOptions->ColorList()->AddString(QStringLiteral("Green;PH>=7"));
    TypeOptions->ColorList()->AddString(QStringLiteral("yellow;LF>5"));
    TypeOptions->SetCurrentUserUseRuler(false);
    Options->SetRulerRangeEditType(TMesEditRulerRangeEditType::tlre_buttonedit);
    Options->SetSaveRulerRangeBetweenDataType(true);
    Run([&](TDlg_MesEdit_InputOptions& D) {
        EXPECT_EQ(D.windowTitle(), QStringLiteral("Options"));
        EXPECT_EQ(D.LBDataType->text(), QStringLiteral("Groundwater"));
        EXPECT_TRUE(D.CBx_FastInput->isChecked());
        EXPECT_EQ(D.SEdDay->IntValue(), 3);
        EXPECT_EQ(D.CmB_Defaults->count(), 4);
        EXPECT_EQ(D.CmB_Defaults->currentText(), QStringLiteral("copy last record (same sample)"));
        // The edits are filled by the colour name, without regard to case, and not by position:
        // the "Green" rule at index 1 lands in the first edit and the "RED" rule at index 0 in the
        // third. The yellow rule shows up in none of them, so the second stays empty.
        EXPECT_EQ(D.Edt_Color1->text(), QStringLiteral("PH>=7"));
        EXPECT_EQ(D.Edt_Color2->text(), QString());
        EXPECT_EQ(D.Edt_Color3->text(), QStringLiteral("PH>8@BU"));
        EXPECT_TRUE(D.OptionPages->isTabVisible(2));
        EXPECT_FALSE(D.CBUseRuler->isChecked());
        EXPECT_TRUE(D.RBbuttonedit->isChecked());
        EXPECT_TRUE(D.CBBetweenDataType->isChecked());
        EXPECT_EQ(D.GetHelpID(), 3851);
        D.SetHelpCtrlMode(3);
        EXPECT_EQ(D.GetHelpID(), 10815);
        return mrCancel;
    });
}

TEST_F(MesEditInputOptionsDlgTest, OkWritesTheDataTypeSection) {
    // Set against the later choice in the dialog, so that the stored "0" can only come from the
    // unchecked box.
    TypeOptions->SetSaveRulerRangeBetweenMesPoints(true);
    DataType->LastUserRulerMinDate = 45000;
    DataType->LastUserRulerMaxDate = 45100;
    EXPECT_TRUE(Run([&](TDlg_MesEdit_InputOptions& D) {
        D.CBx_FastInput->setChecked(true);
        D.SEdMonth->SetIntValue(1);
        D.SEdMinute->SetIntValue(30);
        D.CmB_Defaults->setCurrentIndex(2);
        // The text is trimmed and put in upper case before it is stored, giving "PH>8@BU". The
        // case matters, because style letters count only as capitals when the rule is evaluated.
        D.Edt_Color3->setText(QStringLiteral("  ph>8@bu "));
        D.CBx_BelowLimitColor->setChecked(true);
        D.RBedit->setChecked(true);
        D.CBBetweenMesPoints->setChecked(false);
        D.CBUseRuler->setChecked(false);
        D.ButtonOK->click();
        return mrNone;
    }));
    EXPECT_FALSE(RulerReset);
    EXPECT_EQ(Stored(QStringLiteral("FastInput")), QStringLiteral("1"));
    EXPECT_EQ(Stored(QStringLiteral("FastInput_Month")), QStringLiteral("1"));
    EXPECT_EQ(Stored(QStringLiteral("FastInput_Minute")), QStringLiteral("30"));
    EXPECT_EQ(Stored(QStringLiteral("FastInput_Year")), QStringLiteral("0"));
    EXPECT_EQ(Stored(QStringLiteral("Defaults")), QStringLiteral("2"));
    // With record default 2 the texts of the default record are not stored; the next test shows
    // that they are with 1.
    EXPECT_EQ(Stored(QStringLiteral("DefaultValues")), QStringLiteral("<missing>"));
    EXPECT_EQ(Stored(QStringLiteral("BelowLimitColor")), QStringLiteral("1"));
    // Only the red edit filled: the red rule first, then two empty values.
    EXPECT_EQ(Stored(QStringLiteral("Color0")), QStringLiteral("red;PH>8@BU"));
    // Stored gives "<missing>" for an absent value, so an empty text here means that the entry was
    // written, but empty.
    EXPECT_EQ(Stored(QStringLiteral("Color1")), QString());
    EXPECT_EQ(Stored(QStringLiteral("Color2")), QString());
    EXPECT_EQ(Stored(QStringLiteral("SaveControllerRange")), QStringLiteral("0"));
    EXPECT_EQ(Stored(QStringLiteral("UseTimeRangeController")), QStringLiteral("0"));
    // The edit type stays in memory for the editor to write; the data type forgets its own range.
    EXPECT_EQ(Options->RulerRangeEditType(), TMesEditRulerRangeEditType::tlre_edit);
    // The fallback -1 comes back, which shows that OK has not written this value.
    EXPECT_EQ(UserRegReadInteger(QStringLiteral("ChildWindows"), QStringLiteral("MesEdit"),
                                 QStringLiteral("ControllerEditType"), -1),
              -1);
    EXPECT_EQ(DataType->LastUserRulerMinDate, -1);
    EXPECT_EQ(DataType->LastUserRulerMaxDate, -1);
    EXPECT_EQ(TypeOptions->TimeSpanMonth, 1);

    // Read back: the red rule and two empty entries; the walk stops at the first empty one.
    auto back = ReadType();
    ASSERT_EQ(back->ColorList()->Count(), 3);
    EXPECT_EQ(back->ColorList()->GetString(0), QStringLiteral("red;PH>8@BU"));
    EXPECT_EQ(back->RecordDefault(), 2);
    EXPECT_EQ(back->TimeSpanMinute, 30);
    TColor color = 0;
    TFontStyles style;
    // The value 9 meets PH>8, and the letters B and U after the "@" give bold and underline.
    EXPECT_TRUE(back->GetColorByExpr(QStringLiteral("PH"), 9, color, style));
    EXPECT_EQ(color, RGBColor(255, 0, 0));
    EXPECT_TRUE(style == TFontStyles({TFontStyle::fsBold, TFontStyle::fsUnderline}));
    // The green rule goes to index 3, behind the empty entries 1 and 2. The value 1 fails PH>8 and
    // would meet PH>0, but the walk ends at index 1 and never gets there.
    back->ColorList()->AddString(QStringLiteral("green;PH>0"));
    EXPECT_FALSE(back->GetColorByExpr(QStringLiteral("PH"), 1, color, style));
}

TEST_F(MesEditInputOptionsDlgTest, StandardDefaultsKeepTheRecordText) {
    // Value 3 of the default record is the one that appears as SMPNAME in the stored text.
    TypeOptions->DataDefaults()->SetValue(3, QStringLiteral("Sample 1"));
    TypeOptions->SetRecordDefault(1);
    Run([&](TDlg_MesEdit_InputOptions& D) {
        D.ButtonOK->click();
        return mrNone;
    });
    const QString text = Stored(QStringLiteral("DefaultValues"));
    EXPECT_TRUE(text.contains(QStringLiteral("SMPNAME=Sample 1"))) << text;
    auto back = ReadType();
    EXPECT_EQ(back->DataDefaults()->GetValue(3), QStringLiteral("Sample 1"));
}

TEST_F(MesEditInputOptionsDlgTest, CancelWritesNothing) {
    EXPECT_FALSE(Run([&](TDlg_MesEdit_InputOptions& D) {
        D.CmB_Defaults->setCurrentIndex(3);
        D.Edt_Color1->setText(QStringLiteral("PH>7"));
        D.CBx_FastInput->setChecked(true);
        D.ButtonCancel->click();
        return mrNone;
    }));
    // Looks at the whole section instead of single values; this works because nothing in SetUp
    // writes to it.
    EXPECT_FALSE(TypeSectionExists());
    // The defaults list sets its value at once; the rest stays as it was.
    EXPECT_EQ(TypeOptions->RecordDefault(), 3);
    EXPECT_FALSE(TypeOptions->FastInput());
    EXPECT_EQ(TypeOptions->ColorList()->GetString(0), QString());
}

TEST_F(MesEditInputOptionsDlgTest, RulerResetClosesWithoutStoringThePages) {
    DataType->LastUserRulerMinDate = 45000;
    // The reset button counts as a confirmed dialog, so Run gives true although the changes on the
    // pages are dropped.
    EXPECT_TRUE(Run([&](TDlg_MesEdit_InputOptions& D) {
        D.OptionPages->setCurrentIndex(2);
        D.CBx_FastInput->setChecked(true);
        D.CBUseRuler->setChecked(false);
        D.BtRulerReset->click();
        return mrNone;
    }));
    EXPECT_TRUE(RulerReset);
    EXPECT_EQ(DataType->LastUserRulerMinDate, -1);
    EXPECT_FALSE(TypeSectionExists());
    EXPECT_FALSE(TypeOptions->FastInput());
    EXPECT_TRUE(TypeOptions->CurrentUserUseRuler());
    // The next dialog opens on the page last shown.
    Run([&](TDlg_MesEdit_InputOptions& D) {
        EXPECT_EQ(D.OptionPages->currentIndex(), 2);
        return mrCancel;
    });
}

TEST_F(MesEditInputOptionsDlgTest, WithoutTimeLineRulerThePageStaysHiddenAndUnwritten) {
    // The option constant is a bit number, so it is shifted into a mask; the OR keeps the other
    // options of the data type.
    DataType->SetOptions(DataType->Options() | (1u << TQClass_MeasurementDataType::obWithoutDateTime));
    // Presets the page that is about to be hidden as the last one shown, so the dialog has to fall
    // back to page 0.
    MesEditInputOptionsPageIndex = 2;
    TypeOptions->SetCurrentUserUseRuler(true);
    Run([&](TDlg_MesEdit_InputOptions& D) {
        EXPECT_FALSE(D.OptionPages->isTabVisible(2));
        EXPECT_EQ(D.OptionPages->currentIndex(), 0);
        // The box can still be changed from code while its page is hidden; OK must not take over
        // its state.
        D.CBUseRuler->setChecked(false);
        D.ButtonOK->click();
        return mrNone;
    });
    EXPECT_TRUE(TypeOptions->CurrentUserUseRuler());
    // The value is missing while FastInput is there: OK has written the section and left out only
    // what belongs to the hidden page.
    EXPECT_EQ(Stored(QStringLiteral("UseTimeRangeController")), QStringLiteral("<missing>"));
    EXPECT_EQ(Stored(QStringLiteral("FastInput")), QStringLiteral("0"));
}

} // namespace
} // namespace quarvo::test
