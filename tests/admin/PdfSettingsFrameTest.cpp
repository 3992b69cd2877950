// The property page of the PDF settings: the track bar's right end stands for quality 0, edits reach the settings at
// once, and the print preview's settings dialog writes them to the registry on OK only.
#include "admin/TQFRM_PDF_Settings.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "elements/TQClass_PDF_Settings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"
#include "window/Dlg_PrintPreview.h"

#include <QCoreApplication>
#include <QDialog>
#include <QSlider>

namespace quarvo::test {
namespace {

class PdfSettingsFrameTest : public QuarvoTest {
protected:
    std::unique_ptr<TQFRM_PDF_Settings> FrameOn(TQClass_PDF_Settings& ASettings) {
        auto frame = std::make_unique<TQFRM_PDF_Settings>(nullptr);
        frame->SetPropertyClassObject(&ASettings, nullptr);
        frame->SetupEdits();
        return frame;
    }
};

TEST_F(PdfSettingsFrameTest, TheTrackBarsRightEndStandsForQualityZero) {
    struct Case {
        int Stored;
        int Shown;
    };
    for (const Case c : {Case{0, 100}, Case{80, 80}, Case{1, 1}, Case{99, 99}}) {
        auto settings = CreateRoot<TQClass_PDF_Settings>();
        settings->SetQuality(quint8(c.Stored));
        auto frame = FrameOn(*settings);
        EXPECT_EQ(frame->TrackBar_Quality->value(), c.Shown) << c.Stored;
        EXPECT_EQ(settings->Quality(), c.Stored) << "showing changes nothing";
    }
    auto settings = CreateRoot<TQClass_PDF_Settings>();
    auto frame = FrameOn(*settings);
    frame->TrackBar_Quality->setValue(100);
    EXPECT_EQ(settings->Quality(), 0);
    frame->TrackBar_Quality->setValue(42);
    EXPECT_EQ(settings->Quality(), 42);
    frame->SetHelpCtrlClassMode(true);
    EXPECT_EQ(frame->TrackBar_Quality->value(), 80);
    EXPECT_EQ(settings->Quality(), 42) << "the help picture changes no setting";
}

TEST_F(PdfSettingsFrameTest, EditsReachTheSettingsAtOnceAndLeaveThePasswordProtection) {
    auto settings = CreateRoot<TQClass_PDF_Settings>();
    settings->SetUseEncryption(true);
    auto frame = FrameOn(*settings);
    EXPECT_EQ(frame->LB_Author->text(), GetText(2048) + QLatin1Char(':'));
    EXPECT_EQ(frame->cbx_AsImage->text(), GetText(10582));
    frame->Edit_Author->setText(QStringLiteral("Ann Author"));
    EXPECT_EQ(settings->Author(), QStringLiteral("Ann Author"));
    frame->cbx_AsImage->click();
    EXPECT_TRUE(settings->AsImage());
    EXPECT_TRUE(settings->UseEncryption());
}

TEST_F(PdfSettingsFrameTest, ThePreviewsDialogStoresTheSettingsOnOkOnly) {
    RegisterProgramPropertyFrames();
    TDlgPrintPreview preview(nullptr);
    const auto editAuthor = [&](const QString& AAuthor, int AResult) {
        int frames = 0;
        ExecModalHandler = [&](QDialog& ADialog) {
            ADialog.show();
            QCoreApplication::processEvents();
            // the frame classes carry no meta-object of their own: find the page by its C++ type
            for (QFrame* child : ADialog.findChildren<QFrame*>())
                if (auto* frame = dynamic_cast<TQFRM_PDF_Settings*>(child)) {
                    ++frames;
                    frame->Edit_Author->setText(AAuthor);
                }
            ADialog.hide();
            return AResult;
        };
        preview.EditPDFSettings();
        ExecModalHandler = nullptr;
        return frames;
    };
    EXPECT_EQ(editAuthor(QStringLiteral("Cancelled"), int(QDialog::Rejected)), 1) << "the dialog shows the page";
    auto stored = CreateRoot<TQClass_PDF_Settings>();
    EXPECT_FALSE(stored->LoadUserSettings() && stored->Author() == QStringLiteral("Cancelled"));
    EXPECT_EQ(editAuthor(QStringLiteral("Kept"), int(QDialog::Accepted)), 1);
    ASSERT_TRUE(stored->LoadUserSettings());
    EXPECT_EQ(stored->Author(), QStringLiteral("Kept"));
}

} // namespace
} // namespace quarvo::test
