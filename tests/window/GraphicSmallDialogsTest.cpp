// The small dialogs of the graphics window: the fill-pattern dialog (values back on OK, unchanged on Cancel, the
// colour box showing the chosen colour, the sample), the choice of a replacement link database (OK only on a
// selected database), and the media player (the 4:3 display fit, pause and resume before the end of the medium, a
// file that is no medium, and its close notice with the file deleted on request).
#include "editors/EditorTestSupport.h"

#include "base/QuarvoTexts.h"
#include "platform/Messages.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TSGN_SgnReg.h"
#include "primitives/ui/QuarvoColorDialog.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQuarvoUIHandler.h"
#include "support/QuarvoTest.h"
#include "ui/controls/SignBox.h"
#include "window/DLG_GRF_ChooseLinkDB.h"
#include "window/DLG_GRF_Raster.h"
#include "window/TGraphMPlay.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMediaPlayer>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QVideoWidget>

namespace quarvo::test {
namespace {

// Sets up the shared brush styles, colour palette and sign registry that the pattern and colour
// boxes take their entries from.
class GraphicSmallDialogsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // The brush styles are global and may remain from an earlier test, so they are made only
        // when missing.
        if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
        CreateDefaultColorPalette();
        // A new registry replaces the old one, so no signs from an earlier test are carried over.
        // Deleting a null pointer does nothing.
        delete QuarvoSignRegistry;
        QuarvoSignRegistry = new TSGN_SgnReg;
        RegisterPaletteEntrySource();
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        QuarvoTest::TearDown();
    }
};

TEST_F(GraphicSmallDialogsTest, TheFillPatternDialogGivesItsValuesOnOkOnly) {
    const TColor Green = GetColorByIndex(QString(), 2);
    const TColor Blue = GetColorByIndex(QString(), 4);
    // The checks below tell foreground from background by these two colours, so they must differ.
    ASSERT_NE(Green, Blue);
    qint32 Index = 1;
    TColor Sign = Green;
    TColor Back = 0xFFFFFF;
    // Runs in place of the modal loop. The dialog is operated through its members, and the
    // returned value is what ExecuteRasterDlg sees as the dialog's result.
    ExecModalHandler = [&](QDialog& ADialog) {
        auto& Dialog = static_cast<TDlgRaster&>(ADialog);
        EXPECT_EQ(Dialog.size(), QSize(386, 365));
        // Activation is called by hand here and turns the passed values into box positions, the
        // colour Green back into its palette index 2.
        Dialog.FormActivate();
        EXPECT_EQ(Dialog.SignBox->SgnIndex(), 1);
        EXPECT_EQ(Dialog.SColorBox->SgnIndex(), 2) << "the foreground colour's index";
        Dialog.SignBox->SetSgnIndex(3);
        // The change handler is called explicitly after the index is set, as it would run after a
        // choice by the user.
        Dialog.SignBoxChange();
        // "Background" only shows that colour; a colour chosen then becomes the background
        Dialog.RBFCBack->setChecked(true);
        Dialog.RBFCClick();
        // The flag tells which colour the box edits; false means the background. White is still in
        // BackColor at this point, so the switch alone altered nothing.
        EXPECT_FALSE(Dialog.IFillMod);
        EXPECT_EQ(Dialog.BackColor, 0xFFFFFFu);
        Dialog.SColorBox->SetSgnIndex(4);
        Dialog.SColorBoxChange();
        Dialog.ButtonOK->click();
        return Dialog.result();
    };
    ASSERT_TRUE(ExecuteRasterDlg(Index, Sign, Back, QPoint(100, 100)));
    EXPECT_EQ(Index, 3);
    // The colour was chosen after the switch to the background, so the foreground keeps Green
    // while Back goes from white to Blue.
    EXPECT_EQ(Sign, Green);
    EXPECT_EQ(Back, Blue);

    ExecModalHandler = [&](QDialog& ADialog) {
        auto& Dialog = static_cast<TDlgRaster&>(ADialog);
        Dialog.FormActivate();
        // Pattern and colour are both changed before Cancel, so a value that leaked out would show
        // in the checks below.
        Dialog.SignBox->SetSgnIndex(0);
        Dialog.SignBoxChange();
        Dialog.SColorBox->SetSgnIndex(1);
        Dialog.SColorBoxChange();
        Dialog.ButtonCancel->click();
        return Dialog.result();
    };
    EXPECT_FALSE(ExecuteRasterDlg(Index, Sign, Back, QPoint(100, 100)));
    EXPECT_EQ(Index, 3);
    EXPECT_EQ(Sign, Green);
    EXPECT_EQ(Back, Blue);
}

TEST_F(GraphicSmallDialogsTest, TheSampleIsAnOutlinedFillInsideAWhiteMargin) {
    TDlgRaster Dialog;
    Dialog.SignIndex = 1; // solid
    Dialog.SignColor = 0x0000FF;
    Dialog.BackColor = 0xFFFFFF;
    EXPECT_EQ(Dialog.MonBox->size(), QSize(135, 109));
    QImage Image(Dialog.MonBox->size(), QImage::Format_RGB32);
    // Green occurs nowhere in the expected picture, so a margin the dialog failed to paint would
    // not pass as white.
    Image.fill(Qt::green);
    {
        QPainter Painter(&Image);
        Dialog.MonBoxPaint(Painter);
    }
    // The mask drops the alpha byte, which is set in an RGB32 pixel, and leaves the colour alone.
    EXPECT_EQ(Image.pixel(3, 3) & 0xFFFFFF, 0xFFFFFFu) << "white margin";
    EXPECT_EQ(Image.pixel(8, 50) & 0xFFFFFF, 0x000000u) << "thin black outline 8 pixels in";
    // Together with the pixel at 8 this fixes the edge: x = 7 still belongs to the margin, x = 8
    // is the outline.
    EXPECT_EQ(Image.pixel(7, 50) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_NE(Image.pixel(60, 50) & 0xFFFFFF, 0xFFFFFFu) << "the fill inside";
}

// The main window over the database "Site": the dialog lists it.
class LinkDatabaseChoiceTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        RegisterGraphicLinkDatabaseDialog();
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        EditorTest::TearDown();
    }
};

TEST_F(LinkDatabaseChoiceTest, OkNeedsASelectedDatabaseAndAVanishedNameSelectsNone) {
    struct Case {
        const char* Preset;
        bool Selected;
    };
    // Selected is the expected answer to three questions: whether the list has a selection,
    // whether OK is enabled, and whether the call reports success. A name that is not in the list
    // and an empty one behave alike.
    for (const Case& C : {Case{"Gone", false}, Case{"", false}, Case{"Site", true}}) {
        SCOPED_TRACE(C.Preset);
        QString Hint;
        ExecModalHandler = [&](QDialog& ADialog) {
            auto& Dialog = dynamic_cast<TDlg_Grf_ChooseLinkDB&>(ADialog);
            Dialog.FormShow();
            Hint = Dialog.LBHint->text();
            EXPECT_EQ(Dialog.DBListView->GetFirstSelected() != nullptr, C.Selected);
            EXPECT_EQ(Dialog.ButtonOK->isEnabled(), C.Selected);
            // The handler is called even while OK is disabled; without a selection it must not end
            // the dialog with mrOk.
            Dialog.ButtonOKClick();
            if (Dialog.result() == mrOk) return Dialog.result();
            // a database chosen in the list allows OK
            Dialog.DBListView->SelectItemByCaption(QStringLiteral("Site"));
            Dialog.DBListViewClick();
            EXPECT_TRUE(Dialog.ButtonOK->isEnabled());
            // Cancelling with "Site" selected shows that a selection alone does not reach the
            // caller's name.
            return int(mrCancel);
        };
        QString Name = QString::fromLatin1(C.Preset);
        EXPECT_EQ(TQuarvoUIHandler::ChooseGraphicLinkDatabase(QStringLiteral("Old site"), Name), C.Selected);
        // The hint joins two texts with a space, the first naming the database that is to be
        // replaced.
        EXPECT_EQ(Hint, GetTextFmt(4589, {QStringLiteral("Old site")}) + QLatin1Char(' ') + GetText(4590));
        EXPECT_EQ(Name, QString::fromLatin1(C.Preset)) << "the name is the chosen database's, or unchanged";
    }
}

TEST(GraphMPlayFitTest, TheDisplayIsFittedFourToThreeWithTenPixelMargins) {
    struct Case {
        QSize Panel;
        QRect Display;
    };
    // The 4:3 area is fitted into the panel first and the margins are then taken off it. A 600 x
    // 300 panel holds 400 x 300, centred at x = 100; less 10 pixels on each side this gives 380 x
    // 280 at (110, 10). For 170 x 120 the area is 160 x 120 at x = 5, which leaves 140 x 100 at
    // (15, 10).
    for (const Case& C : {Case{{400, 300}, {10, 10, 380, 280}}, Case{{400, 600}, {10, 160, 380, 280}},
                          Case{{600, 300}, {110, 10, 380, 280}}, Case{{170, 120}, {15, 10, 140, 100}}})
        EXPECT_EQ(TGraphMPlay::FitRect(C.Panel), C.Display) << C.Panel.width() << "x" << C.Panel.height();
}

TEST_F(GraphicSmallDialogsTest, AfterPauseAndResumeOnlyTheEndOfTheMediumStopsAndRewinds) {
    TGraphMPlay Player;
    Player.BTPlayClick();
    ASSERT_TRUE(Player.IsInPlay);
    EXPECT_TRUE(Player.MediaTimer->isActive());
    // Play and pause take turns in one place. isHidden is used because the window is not shown
    // here, and isVisible would be false for both buttons.
    EXPECT_TRUE(Player.BTPlay->isHidden());
    Player.BTPauseClick();
    EXPECT_TRUE(Player.IsInPause);
    EXPECT_TRUE(Player.BTPause->isHidden());
    Player.BTPlayClick();
    EXPECT_FALSE(Player.IsInPause);
    EXPECT_TRUE(Player.AfterResume);
    // the player reports playing again: that only ends the resume
    emit Player.VidPlay->playbackStateChanged(QMediaPlayer::PlayingState);
    EXPECT_TRUE(Player.IsInPlay);
    EXPECT_FALSE(Player.AfterResume);
    Player.MediaTrackBar->setMaximum(1000);
    // InSetTrack marks a move of the track bar as the program's own. Without it a new value counts
    // as a move by the user.
    Player.InSetTrack = true;
    Player.MediaTrackBar->setValue(700);
    Player.InSetTrack = false;
    emit Player.VidPlay->mediaStatusChanged(QMediaPlayer::EndOfMedia);
    EXPECT_FALSE(Player.IsInPlay);
    EXPECT_FALSE(Player.MediaTimer->isActive());
    EXPECT_EQ(Player.MediaTrackBar->value(), 0) << "rewound";
    EXPECT_FALSE(Player.BTPlay->isHidden()) << "play stands in place again";
    EXPECT_TRUE(Player.BTPause->isHidden());
    // a second end while stopped changes nothing
    Player.MediaTrackBar->setMaximum(1000);
    // The bar is placed at 300 so that a wrong second rewind would show: it would fall back to 0.
    Player.InSetTrack = true;
    Player.MediaTrackBar->setValue(300);
    Player.InSetTrack = false;
    emit Player.VidPlay->mediaStatusChanged(QMediaPlayer::EndOfMedia);
    EXPECT_EQ(Player.MediaTrackBar->value(), 300);
    // play starts the medium again
    Player.BTPlay->click();
    EXPECT_TRUE(Player.IsInPlay);
    EXPECT_TRUE(Player.BTPlay->isHidden());
}

// Stop, and a track moved by the user while paused, leave play in place to start the medium again.
TEST_F(GraphicSmallDialogsTest, AfterStopOrAMovedTrackWhilePausedPlayStartsTheMediumAgain) {
    TGraphMPlay Player;
    Player.MediaTrackBar->setMaximum(1000);
    Player.BTPlayClick();
    Player.BTStopClick();
    EXPECT_FALSE(Player.IsInPlay);
    EXPECT_FALSE(Player.BTPlay->isHidden()) << "after stop";
    EXPECT_TRUE(Player.BTPause->isHidden());
    Player.BTPlayClick();
    Player.BTPauseClick();
    ASSERT_TRUE(Player.IsInPause);
    // A slider's default maximum is 99, so the range is widened or the 400 below would be cut
    // down.
    Player.MediaTrackBar->setMaximum(1000);
    // InSetTrack is not set, so this is taken as the user's move. It ends play and pause together,
    // and the next play starts anew instead of resuming.
    Player.MediaTrackBar->setValue(400); // as the user drags it
    EXPECT_FALSE(Player.IsInPlay);
    EXPECT_FALSE(Player.IsInPause);
    EXPECT_FALSE(Player.BTPlay->isHidden()) << "after the track moved while paused";
    Player.BTPlayClick();
    EXPECT_TRUE(Player.IsInPlay);
}

// Stands for the window that opened the player and collects the codes of its notices.
class NoticeReceiver : public QObject {
public:
    bool event(QEvent* Event) override {
        // The event type is registered at run time under this name, which is also what makes the
        // cast below valid. Other events keep their normal handling.
        if (Event->type() != RegisterWindowMessage(QStringLiteral("Quarvo-MQG"))) return QObject::event(Event);
        Codes << int(static_cast<QuarvoMessageEvent*>(Event)->WParam);
        return true;
    }
    QList<int> Codes;
};

TEST_F(GraphicSmallDialogsTest, AFileThatIsNoMediumIsRefusedAndClosingDeletesItWhenAsked) {
    QTemporaryDir Folder;
    const QString Path = Folder.filePath(QStringLiteral("note.wav"));
    {
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        // The name says sound but the content is text, so the refusal rests on what the file
        // holds, not on its absence as with the missing one.
        File.write("this is plain text, not a sound");
    }
    // Declared before the player, so the receiver still exists when the player is destroyed.
    NoticeReceiver Window;
    TGraphMPlay Player;
    EXPECT_EQ(Player.size(), QSize(595, 486));
    EXPECT_FALSE(Player.PlayDocument(Folder.filePath(QStringLiteral("missing.wav")), false, &Window));
    // True asks for the file to be deleted on closing. The request holds although the file was
    // refused.
    EXPECT_FALSE(Player.PlayDocument(Path, true, &Window));
    EXPECT_TRUE(QFile::exists(Path)) << "the file stays until the player closes";
    // The window has to be shown and its events processed, so that the panel has its final size
    // before the fit is compared.
    Player.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(Player.VidView->geometry(), TGraphMPlay::FitRect(Player.PVideo->size())) << "fitted on every resize";
    Player.close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFile::exists(Path));
    // One notice with code 18 comes from the closing; the two refused calls add none.
    EXPECT_EQ(Window.Codes, QList<int>({18}));
}

} // namespace
} // namespace quarvo::test
