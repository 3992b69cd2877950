// The export options: the offered types and their option panels, the coupled resolution and DPI edits, the record
// read back on OK, and the DXF options written to the registry at the moment they change.
#include "core/QuarvoRegistry.h"
#include "pages/graphic/dialogs/DLG_GRF_ExportBild.h"
#include "primitives/TQL_EditorOptions.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// The registry key under which the tests look up the stored options.
const QString Key = QStringLiteral("ChildWindows\\GRFMAIN");

class ExportOptionsDialogTest : public QuarvoTest {
protected:
    // The handler outlives the test, while its lambda refers to local variables of the test body,
    // so it is dropped before the base class cleans up.
    void TearDown() override {
        ExecModalHandler = nullptr;
        QuarvoTest::TearDown();
    }
    // -1 stands for a missing entry. The options checked here store 0, 1 or 100, so it cannot be
    // mistaken for a value.
    int Stored(const char* AName) const {
        return UserRegReadInteger(Key, QStringLiteral("Graphic"), QLatin1String(AName), -1);
    }
};

TEST_F(ExportOptionsDialogTest, EachTypeShowsItsOptions) {
    TDLG_GRF_ExportBild Dialog;
    // The record is filled before Activate, which reads it, picks the list item and writes the
    // corrected type back.
    Dialog.WorkEP.FileType = TExportFileType::eft_WMF;
    Dialog.Activate();
    EXPECT_EQ(Dialog.CbxFileTypes->count(), 6);
    EXPECT_EQ(Dialog.CbxFileTypes->currentIndex(), 0) << "WMF is not offered: DXF";
    EXPECT_EQ(Dialog.WorkEP.FileType, TExportFileType::eft_DXF);
    // One list item with the type it stands for, the panel that should show and the two edits that
    // should be enabled.
    struct Case {
        int Item;
        TExportFileType Type;
        bool Bitmap, DXF, None, Color, Quality;
    };
    using enum TExportFileType;
    // DXF comes last because item 0 is already selected after Activate, and choosing the same
    // index again sends no change. EMF shows none of the three panels; only PDF shows the one that
    // says there are no options.
    for (const Case& C : {Case{5, eft_EMF, false, false, false, false, false},
                          Case{4, eft_PDF, false, false, true, false, false},
                          Case{1, eft_BMP, true, false, false, true, false},
                          Case{2, eft_JPG, true, false, false, true, true},
                          Case{3, eft_PNG, true, false, false, false, false},
                          Case{0, eft_DXF, false, true, false, false, false}}) {
        Dialog.CbxFileTypes->setCurrentIndex(C.Item);
        EXPECT_EQ(Dialog.WorkEP.FileType, C.Type) << C.Item;
        // The dialog is not shown here, so isVisible would be false for every panel; isHidden
        // tells which ones were switched off.
        EXPECT_EQ(!Dialog.PanelBitmapOptions->isHidden(), C.Bitmap) << C.Item;
        EXPECT_EQ(!Dialog.PanelDXFOptions->isHidden(), C.DXF) << C.Item;
        EXPECT_EQ(!Dialog.PanelNoOptions->isHidden(), C.None) << C.Item;
        EXPECT_EQ(Dialog.RGColor->isEnabled(), C.Color) << C.Item;
        EXPECT_EQ(Dialog.TQu->isEnabled(), C.Quality) << C.Item;
    }
}

TEST_F(ExportOptionsDialogTest, ResolutionAndDPIFollowEachOtherAndOKReturnsTheChoice) {
    TQL_ExportParams Params;
    Params.FileType = TExportFileType::eft_JPG;
    // 2540 hundredths of a centimetre are ten inches, so the resolution is ten times the DPI: 300
    // gives 3000, 1500 gives back 150, and 200 gives 2000.
    Params.CurMaxSize = 2540;
    Params.DPI = 300;
    Params.ColRes = 2;
    Params.JPGCom = 40;
    QString ShownRes;
    ExecModalHandler = [&](QDialog& D) {
        auto& Dialog = static_cast<TDLG_GRF_ExportBild&>(D);
        ShownRes = Dialog.EDRes->text();
        // Each edit writes the other one, and the checks in between show that the value just typed
        // is not overwritten on the way back.
        Dialog.EDRes->setText(QStringLiteral("1500"));
        EXPECT_EQ(Dialog.EDDPI->text(), QStringLiteral("150"));
        Dialog.EDDPI->setText(QStringLiteral("200"));
        EXPECT_EQ(Dialog.EDRes->text(), QStringLiteral("2000"));
        // The index of the colour item is the value stored as ColRes, so item 4 comes back as 4.
        Dialog.RGColorItems[4]->setChecked(true);
        Dialog.TQu->setValue(90);
        EXPECT_EQ(Dialog.Lc->text(), QStringLiteral("90"));
        Dialog.ButtonOK->click();
        return D.result();
    };
    ASSERT_TRUE(ExecuteExportOptionsDialog(Params));
    EXPECT_EQ(ShownRes, QStringLiteral("3000"));
    EXPECT_EQ(Params.MaxRes, 2000);
    EXPECT_EQ(Params.ColRes, 4);
    EXPECT_EQ(Params.JPGCom, 90);
    EXPECT_EQ(Params.DPI, 300) << "DPI is not written back";

    // a preset resolution gives the DPI
    TDLG_GRF_ExportBild Preset;
    Preset.WorkEP.CurMaxSize = 1270;
    // Here the size is five inches, and the preset of 600 divided by 5 gives 120 DPI.
    Preset.WorkEP.PortalResolution = 600;
    Preset.Activate();
    EXPECT_EQ(Preset.EDDPI->text(), QStringLiteral("120"));
}

TEST_F(ExportOptionsDialogTest, DXFOptionsAreWrittenAtOnceAlsoWhenCancelled) {
    // Any scale but 1 and 10 counts as cm, and the 7 itself must survive until the user clicks.
    DXFExportScale = 7;
    ExecModalHandler = [&](QDialog& D) {
        auto& Dialog = static_cast<TDLG_GRF_ExportBild&>(D);
        EXPECT_TRUE(Dialog.RBcm->isChecked()) << "a scale other than 1 or 10 shows cm";
        EXPECT_TRUE(Dialog.RBDXFBlocks->isChecked());
        EXPECT_EQ(Stored("DXFExportScale"), -1) << "opening writes nothing";
        Dialog.RBDXFLiniear->click();
        Dialog.CBDXFRemSolid->click();
        // cm is already checked, so going over mm makes the click on it a real change. That
        // replaces the 7 with 100.
        Dialog.RBmm->click();
        Dialog.RBcm->click();
        Dialog.ButtonCancel->click();
        return D.result();
    };
    TQL_ExportParams Params;
    // Cancel gives false and leaves the record alone, but the DXF options have already been stored
    // by their own clicks.
    EXPECT_FALSE(ExecuteExportOptionsDialog(Params));
    EXPECT_FALSE(DXFExportBlockStructure);
    EXPECT_EQ(Stored("DXFExportBlockStructure"), 0);
    EXPECT_TRUE(DXFRemoveSolids);
    EXPECT_EQ(Stored("DXFRemoveSolids"), 1);
    EXPECT_EQ(DXFExportScale, 100);
    EXPECT_EQ(Stored("DXFExportScale"), 100);
    // Loads the variables from the registry again, which shows that the stored entries are read
    // back under the same names.
    ReadEditorOptions();
    EXPECT_FALSE(DXFExportBlockStructure);
    EXPECT_EQ(DXFExportScale, 100);
}

} // namespace
} // namespace quarvo::test
