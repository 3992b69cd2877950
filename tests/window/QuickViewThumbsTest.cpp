// The thumbnail view of the quick view (its grid, the cells of layouts with and without a thumbnail, selected or
// not), the dialog that renews a layout's preview picture, and the question how to save a changed layout.
#include "base/QuarvoTexts.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_QuickViewLayout.h"
#include "document/TQClass_QuickViewLayouts.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "window/DLG_GRF_SaveQVLayout.h"
#include "window/Dlg_GRF_MakeThumb.h"
#include "window/QV_ThumbView.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// The expected cell backgrounds. They are compared with painted pixels exactly, so a changed
// colour in the view has to be changed here too.
const QColor Unselected(206, 239, 255);
const QColor Selected(99, 156, 206);

// A folder of three layouts: two with a document (white pages), one that could not be loaded (no document).
class QuickViewThumbs : public QuarvoTest {
protected:
    // The folder stands alone, without a global tree. The index of a layout decides its role in
    // the tests: 0 and 2 have a document, 1 has none.
    void SetUp() override {
        QuarvoTest::SetUp();
        Folder = CreateRoot<TQClass_QVLayoutFolder>();
        Folder->SetFolderName(QStringLiteral("C:\\Layouts\\Boreholes"));
        for (int i = 0; i < 3; ++i) {
            TQClass_QVLayout* layout = Folder->AddLayout();
            layout->FileName = QStringLiteral("/layouts/L%1.QLO").arg(i);
            if (i == 1) {
                // Marked as calculated while its document stays null: this is the state of a
                // layout that failed to load, and it gives the cell with the red cross.
                layout->GGraphicCalculated = true;
                continue;
            }
            auto graphic = CreateRoot<TQClass_Graphic>();
            graphic->SetIsLayout(true);
            graphic->SetNewPage(2970, 2100);
            layout->ReplaceGraphic(std::move(graphic));
        }
    }
    void TearDown() override {
        // The handler is global and the tests' lambdas capture their locals by reference, so it
        // must not outlive the test that set it.
        ExecModalHandler = nullptr;
        QuarvoTest::TearDown();
    }
    // Paints one cell into an image of its own, without a shown window. The cell begins at (0, 0),
    // so the pixel positions in the tests are positions within the cell. The grey fill equals none
    // of the expected colours, so a spot that was left unpainted fails the comparison.
    QImage Cell(TQV_ThumbView& AView, int AIndex, bool ASelected) {
        QImage image(AView.ThumbSize(), AView.ThumbSize(), QImage::Format_RGB32);
        image.fill(Qt::gray);
        QPainter painter(&image);
        AView.PaintCell(painter, image.rect(), AIndex, ASelected);
        return image;
    }
    // Owns the layouts. The views and the tests hold plain pointers into it, and it outlives the
    // views, which are locals of the tests.
    std::unique_ptr<TQClass_QVLayoutFolder> Folder;
};

TEST_F(QuickViewThumbs, GridColumnsFollowTheWidthLessTheScrollBar) {
    // 600 less the scroll bar's 17 leaves 583, room for two columns of 255, so item 2 opens the
    // second row. At 800 there are 783, three columns, and item 5 lands in column 2 of row 1.
    EXPECT_EQ(TQV_ThumbView::GridCell(2, 600, 17, 255), QPoint(0, 1));
    EXPECT_EQ(TQV_ThumbView::GridCell(1, 600, 17, 255), QPoint(1, 0));
    EXPECT_EQ(TQV_ThumbView::GridCell(5, 800, 17, 255), QPoint(2, 1));
    // fewer than two columns put every item in column 0
    EXPECT_EQ(TQV_ThumbView::GridCell(3, 400, 17, 255), QPoint(0, 3));
    TQV_ThumbView view;
    EXPECT_EQ(view.ThumbSize(), 255);
    EXPECT_EQ(view.InnerSize(), 240);
    view.SetThumbSize(240);
    EXPECT_EQ(view.iconSize(), QSize(224, 219));
}

TEST_F(QuickViewThumbs, TheFolderFillsOneItemPerLayoutAndClearingDetachesThem) {
    TQV_ThumbView view;
    view.SetQVObject(Folder.get());
    ASSERT_EQ(view.EntryCount(), 3);
    EXPECT_EQ(view.model()->rowCount(), 3);
    // The entry is the folder's own layout object, not a copy.
    EXPECT_EQ(view.Entry(0), Folder->FolderObjects()->At(0));
    // Filling the view with a folder sets this global flag.
    EXPECT_TRUE(HoldQVLoaders);
    view.SetQVObject(nullptr);
    EXPECT_EQ(view.EntryCount(), 0);
    // The flag is global and outlives the view, so it is put back for the tests that follow.
    HoldQVLoaders = false;
}

TEST_F(QuickViewThumbs, CellsShowTheBackgroundTheFrameTheThumbnailOrTheRedCross) {
    TQV_ThumbView view;
    view.SetQVObject(Folder.get());
    const QImage plain = Cell(view, 0, false);
    // Row 100 is read from the left edge inwards: black at 3, white at 4, then the background from
    // 5. The content begins only at 7, so the thumbnail cannot cover these samples.
    EXPECT_EQ(plain.pixelColor(3, 100), QColor(Qt::black));
    EXPECT_EQ(plain.pixelColor(4, 100), QColor(Qt::white));
    EXPECT_EQ(plain.pixelColor(5, 100), Unselected);
    EXPECT_EQ(plain.pixelColor(250, 100), QColor(Qt::black));
    // the white page of the thumbnail in the middle of the content
    EXPECT_EQ(plain.pixelColor(127, 90), QColor(Qt::white));
    EXPECT_EQ(Cell(view, 0, true).pixelColor(5, 100), Selected);

    // no thumbnail: a red cross corner to corner of the content
    const QImage cross = Cell(view, 1, false);
    // The content is a square of 240 that starts at 7. Its diagonals are the points with x = y and
    // those with x + y = 239: (120, 120) lies on the first and (20, 219) on the second, while
    // (120, 20) lies on neither and keeps the background.
    EXPECT_EQ(cross.pixelColor(7 + 120, 7 + 120), QColor(Qt::red));
    EXPECT_EQ(cross.pixelColor(7 + 20, 7 + 219), QColor(Qt::red));
    EXPECT_EQ(cross.pixelColor(7 + 120, 7 + 20), Unselected);
}

TEST_F(QuickViewThumbs, TheViewPaintsItsCellsOnTheGrid) {
    TQV_ThumbView view;
    // This width gives two columns: items 0 and 1 share the first row, and item 2 starts the
    // second at y = 255.
    view.resize(600, 600);
    view.SetQVObject(Folder.get());
    view.show();
    view.selectionModel()->select(view.model()->index(2, 0), QItemSelectionModel::Select);
    // The grab covers the whole widget, so a frame or margin around the cells would shift every
    // position sampled below.
    const QImage grab = view.grab().toImage();
    EXPECT_EQ(grab.pixelColor(5, 100), Unselected);
    EXPECT_EQ(grab.pixelColor(255 + 5, 100), Unselected);
    // The middle of the cross in item 1, whose cell starts at x = 255.
    EXPECT_EQ(grab.pixelColor(7 + 255 + 120, 7 + 120), QColor(Qt::red));
    EXPECT_EQ(grab.pixelColor(5, 255 + 100), Selected);
    view.SetQVObject(nullptr);
    HoldQVLoaders = false;
}

// ---- the preview dialog ----

TEST_F(QuickViewThumbs, ApplyStoresTheNewPreviewAndCancelKeepsWhatWasThere) {
    TQClass_Graphic& graphic = *static_cast<TQClass_QVLayout*>(Folder->FolderObjects()->At(0))->Graphic();
    // Starts without a stored preview, the state in which the dialog shows its hint.
    graphic.QView_ClearThumb();
    QString caption;
    bool hintShown = false;
    // Takes the place of the modal loop: it looks at the finished dialog, and its return value
    // counts as the user's answer.
    ExecModalHandler = [&](QDialog& ADialog) {
        auto& dialog = dynamic_cast<TDlg_GRF_MakeThumb&>(ADialog);
        caption = dialog.windowTitle();
        // isHidden reads the label's own flag, so the answer does not depend on the dialog being
        // on screen.
        hintShown = !dialog.LBHint->isHidden();
        EXPECT_FALSE(dialog.ImNew->pixmap().isNull());
        return int(mrCancel);
    };
    EXPECT_FALSE(ExecuteMakeThumbDlg(graphic, QPoint(400, 300)));
    EXPECT_EQ(caption, GetText(3581));
    EXPECT_TRUE(hintShown);
    // The new picture was already made for the dialog, yet cancelling leaves the document without
    // one.
    EXPECT_TRUE(graphic.ThumbBitmap.isNull());
    EXPECT_FALSE(graphic.QView_HasStoredThumbNeeded());

    ExecModalHandler = [](QDialog&) { return int(mrOk); };
    EXPECT_TRUE(ExecuteMakeThumbDlg(graphic, QPoint(400, 300)));
    EXPECT_TRUE(graphic.QView_HasStoredThumbNeeded());
    const QImage stored = graphic.ThumbBitmap;
    ASSERT_FALSE(stored.isNull());

    // With a preview stored, the hint is gone, and cancelling must keep that picture; the images
    // are compared by content.
    ExecModalHandler = [&](QDialog& ADialog) {
        hintShown = !dynamic_cast<TDlg_GRF_MakeThumb&>(ADialog).LBHint->isHidden();
        return int(mrCancel);
    };
    EXPECT_FALSE(ExecuteMakeThumbDlg(graphic, QPoint(400, 300)));
    EXPECT_FALSE(hintShown);
    EXPECT_EQ(graphic.ThumbBitmap, stored);
}

// ---- the save question ----

TEST_F(QuickViewThumbs, SaveQuestionTextsSourceAndResults) {
    TQClass_QVLayout& layout = *static_cast<TQClass_QVLayout*>(Folder->FolderObjects()->At(0));
    // 70 characters in all. The label shows the first 65 and three dots, and the tooltip keeps the
    // full name.
    layout.FileName = QStringLiteral("/") + QString(69, QLatin1Char('a'));
    TDLGGRF_SaveQVLayout dialog;
    dialog.SetQVLayout(&layout);
    EXPECT_EQ(dialog.windowTitle(), GetText(1732));
    EXPECT_EQ(dialog.LB1->text(), GetText(3558) + QStringLiteral(":"));
    EXPECT_EQ(dialog.LB3->text(),
              GetText(3564) + QStringLiteral(": ") + layout.FileName.left(65) + QStringLiteral("..."));
    EXPECT_EQ(dialog.LB3->toolTip(), layout.FileName);
    EXPECT_TRUE(dialog.RBSave->isChecked());
    // The name field is enabled by RBSaveAs and disabled again when another choice is made.
    EXPECT_FALSE(dialog.EDNewName->isEnabled());
    dialog.RBSaveAs->setChecked(true);
    EXPECT_TRUE(dialog.EDNewName->isEnabled());
    dialog.RBNo->setChecked(true);
    EXPECT_FALSE(dialog.EDNewName->isEnabled());

    dialog.SetDlgType(TQVLayoutSaveDlgType::qvldt_saveas);
    EXPECT_EQ(dialog.windowTitle(), GetText(1675));
    EXPECT_EQ(dialog.LB1->text(), GetText(3569));
    EXPECT_FALSE(dialog.RBSave->isEnabled());
    EXPECT_FALSE(dialog.LBNo->isEnabled());

    // Pairs of button index and expected result. Index 1, saving under a new name, is left out
    // because it needs a valid name; the next test covers it with result 3.
    const std::pair<int, int> results[] = {{0, 2}, {2, 4}, {3, 1}};
    for (const auto& [choice, expected] : results) {
        QString name;
        ExecModalHandler = [&](QDialog& ADialog) {
            auto& d = dynamic_cast<TDLGGRF_SaveQVLayout&>(ADialog);
            QRadioButton* buttons[] = {d.RBSave, d.RBSaveAs, d.RBSaveAsFree, d.RBNo};
            buttons[choice]->setChecked(true);
            d.BTOkClick();
            // Passes on what the OK click decided, instead of a fixed answer.
            return d.result();
        };
        EXPECT_EQ(ExecuteSaveQVLayoutDlg(TQVLayoutSaveDlgType::qvldt_save, layout, name, QPoint(300, 300)), expected);
    }
    ExecModalHandler = [](QDialog&) { return int(mrCancel); };
    QString name;
    // Cancelling gives 0, which callers can tell from the 1 of RBNo.
    EXPECT_EQ(ExecuteSaveQVLayoutDlg(TQVLayoutSaveDlgType::qvldt_save, layout, name, QPoint(300, 300)), 0);
}

TEST_F(QuickViewThumbs, SaveAsRefusesABlankAKnownAndAnExistingNameAndKeepsTheDialogOpen) {
    QTemporaryDir dir;
    TQClass_QVLayout& layout = *static_cast<TQClass_QVLayout*>(Folder->FolderObjects()->At(0));
    // Lies in the same directory as Taken.QLO, so that the name "Taken" typed below meets an
    // existing file.
    layout.FileName = dir.filePath(QStringLiteral("L0.QLO"));
    QFile existing(dir.filePath(QStringLiteral("Taken.QLO")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    const QString known = static_cast<TQClass_QVLayout*>(Folder->FolderObjects()->At(2))->GetUserClassName();

    QStringList messages;
    // Answers the messages that BTOkClick raises. The save dialog itself is not run modally here,
    // its click is called directly.
    ExecModalHandler = [&](QDialog& ADialog) {
        QStringList texts;
        for (const QLabel* label : ADialog.findChildren<QLabel*>()) texts << label->text();
        messages << texts.join(QLatin1Char('|'));
        return int(mrOk);
    };
    TDLGGRF_SaveQVLayout dialog;
    dialog.SetQVLayout(&layout);
    dialog.RBSaveAs->setChecked(true);
    for (const QString& name : {QStringLiteral("   "), known, QStringLiteral("Taken")}) {
        dialog.EDNewName->setText(name);
        dialog.BTOkClick();
        // mrNone means that no answer was accepted, even though the message itself was closed with
        // mrOk.
        EXPECT_EQ(dialog.result(), int(mrNone)) << name.toStdString();
    }
    // One message for each refused name, in the order of the loop: blank, known in the folder,
    // existing as a file.
    ASSERT_EQ(messages.size(), 3);
    EXPECT_TRUE(messages[0].contains(GetText(1643))) << messages[0].toStdString();
    EXPECT_TRUE(messages[1].contains(known) && messages[1].contains(GetText(3567))) << messages[1].toStdString();
    EXPECT_TRUE(messages[2].contains(QStringLiteral("Taken.QLO"))) << messages[2].toStdString();
    // The blanks around the name are cut off before it is stored.
    dialog.EDNewName->setText(QStringLiteral("  Fresh  "));
    dialog.BTOkClick();
    EXPECT_EQ(dialog.result(), int(mrOk));
    EXPECT_EQ(dialog.TheNewName, QStringLiteral("Fresh"));
    EXPECT_EQ(dialog.ChosenResult(), 3);
}

} // namespace
} // namespace quarvo::test
