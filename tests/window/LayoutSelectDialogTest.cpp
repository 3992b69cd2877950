// The layout selection of a layout-list page: OK only on a layout, the report index of a layout in a report folder
// and -1 outside, Cancel keeping the caller's values, the last chosen layout selected again, the thumbnails of a
// folder, and the preview paint box with and without a document.
#include "base/QuarvoTexts.h"
#include "platform/Messages.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "document/QuickViewTreeFixture.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "support/QuarvoTest.h"
#include "window/DLG_GRF_LayoutSelect.h"
#include "window/QV_ThumbView.h"

#include <QCoreApplication>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

namespace quarvo::test {
namespace {

// Three layouts get the ids 1 (Log A), 2 (Log B) and 3 (Plan), and the reports Other (index 0) and
// Print (index 1) both hold the ids 2 and 1. The numbers expected in the tests follow from this,
// so a change here changes them. In a report folder child 0 is layout 2 and child 1 is layout 1.
class LayoutSelectDialogTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        List = CreateRoot<TQClass_LayoutList>();
        int id = 0;
        for (const char* name : {"Log A", "Log B", "Plan"}) {
            auto layout = QuickViewTestLayout(QString::fromLatin1(name), 2, 0x0000FF);
            // The increment comes before the use, so the ids start at 1 and no layout gets 0.
            layout->SetLListID(quint16(++id));
            // Inserting at the current count appends, which keeps the list order equal to the id
            // order; the move hands the layout to the list.
            List->AtInsertLayout(List->LayoutCount(), std::move(layout));
        }
        List->SetClassFileName(QStringLiteral("/data/Logs.QLL"));
        for (const char* name : {"Other", "Print"}) {
            auto* report = List->Reports()->AddClassToCollection<TQClass_LayoutReport>();
            report->NamedIDs()->SetName(QString::fromLatin1(name));
            // The ids run against the list order so that a child index cannot pass for an id.
            // Since both reports hold the same two layouts, the id alone does not tell the report;
            // the chosen tree node has to.
            report->LayoutIDs()->AddIDs({2, 1});
        }
    }
    void TearDown() override {
        // The handler is shared between tests and may hold references to locals of the test body,
        // so it must not stay installed after it.
        ExecModalHandler = nullptr;
        QuarvoTest::TearDown();
    }
    // With AChild -1 the folder node itself is returned. An unknown caption gives null, which
    // Select and the assertions catch; AChild is not checked here against the number of children.
    static TQuarvoTreeNode* Node(TDlg_Grf_SelectLayoutFromLayoutList& D, const QString& AFolder, int AChild) {
        TQuarvoTreeNode* folder = D.LLTV->FindNodeByCaption(AFolder, true, false);
        return folder && AChild >= 0 ? folder->Items(AChild) : folder;
    }
    // The change method is called by hand after the node is set, so the dialog's reaction does not
    // hang on a signal. A failed assertion leaves just this helper, and the calling test runs on.
    static void Select(TDlg_Grf_SelectLayoutFromLayoutList& D, TQuarvoTreeNode* ANode) {
        ASSERT_NE(ANode, nullptr);
        D.LLTV->SetCurrentNode(ANode);
        D.LLTVChange();
    }
    // The dialogs get a plain pointer to this list. They are locals of the test bodies and are
    // gone before the fixture frees it.
    std::unique_ptr<TQClass_LayoutList> List;
};

// The refused OK has to come before the accepted one: once a layout is accepted, the result and
// the id no longer hold their starting values and could not show that a folder changes nothing.
TEST_F(LayoutSelectDialogTest, OkOnlyOnALayoutAndItsReportIndex) {
    TDlg_Grf_SelectLayoutFromLayoutList dialog;
    EXPECT_EQ(dialog.size(), QSize(928, 588));
    EXPECT_EQ(dialog.windowTitle(), GetText(1423));
    // The list is assigned before FormActivate, which is called directly because this dialog is
    // never shown.
    dialog.LayoutList = List.get();
    dialog.FormActivate();
    EXPECT_EQ(dialog.LBC->text(), List->GetUserClassName());
    // without a remembered layout the list's folder is selected, its thumbnails shown
    ASSERT_NE(dialog.LLTV->Selected(), nullptr);
    EXPECT_EQ(dialog.LLTV->Selected()->Data(), dialog.ThumbsObject());
    EXPECT_FALSE(dialog.ButtonOK->isEnabled());
    // The tests ask isHidden, not isVisible: in a dialog that is not shown, isVisible is false for
    // its children whatever the dialog has chosen.
    EXPECT_FALSE(dialog.QVThumbView->isHidden());
    EXPECT_TRUE(dialog.GraphicBox->isHidden());

    // a folder: OK disabled, and accepting (as a double click does) changes nothing
    Select(dialog, Node(dialog, QStringLiteral("Print"), -1));
    EXPECT_FALSE(dialog.ButtonOK->isEnabled());
    EXPECT_EQ(dialog.QVThumbView->model()->rowCount(), 2) << "the report's two layouts";
    dialog.ButtonOKClick();
    EXPECT_EQ(dialog.result(), int(mrNone));
    EXPECT_EQ(dialog.ActLListID, -1);

    // a layout of the second report: the preview shows it and OK gives its id and report 1
    Select(dialog, Node(dialog, QStringLiteral("Print"), 1));
    // Child 1 of Print is the second entry of the ids 2 and 1, so layout 1 is expected below, with
    // report index 1 because Print was added after Other.
    EXPECT_TRUE(dialog.ButtonOK->isEnabled());
    EXPECT_TRUE(dialog.QVThumbView->isHidden());
    EXPECT_FALSE(dialog.GraphicBox->isHidden());
    // The pointers are compared: the preview shows the list's own layout, not a copy.
    EXPECT_EQ(dialog.GraphicBox->QuarvoGraphic, List->GetLayoutByLListID(1, false));
    dialog.ButtonOKClick();
    EXPECT_EQ(dialog.result(), int(mrOk));
    EXPECT_EQ(dialog.ActLListID, 1);
    EXPECT_EQ(dialog.ReportIdx, 1);

    // the next dialog on the list starts at the layout chosen last
    TDlg_Grf_SelectLayoutFromLayoutList again;
    again.LayoutList = List.get();
    again.FormActivate();
    // Layout 1 also stands under Other. Landing on the node under Print shows that the report is
    // remembered along with the layout id.
    EXPECT_EQ(again.LLTV->Selected(), Node(again, QStringLiteral("Print"), 1));
    EXPECT_TRUE(again.ButtonOK->isEnabled());
}

TEST_F(LayoutSelectDialogTest, ALayoutOutsideAReportGivesMinusOneAlsoFromItsThumbnail) {
    TDlg_Grf_SelectLayoutFromLayoutList dialog;
    dialog.LayoutList = List.get();
    // A valid report index is set beforehand, so the -1 at the end must have been written by the
    // choice and cannot be a leftover.
    dialog.ReportIdx = 0;
    dialog.FormActivate();
    Select(dialog, Node(dialog, GetText(3514), -1));
    // This must hold before the next step, since index(2, 0) is invalid in a model with fewer than
    // three rows.
    ASSERT_EQ(dialog.QVThumbView->model()->rowCount(), 3);
    // the thumbnails are sorted by name: "Plan" is the third
    dialog.QVThumbView->setCurrentIndex(dialog.QVThumbView->model()->index(2, 0));
    // The handler takes no argument and works on the current thumbnail, so the current index has
    // to be set first.
    dialog.ThumbsDblClick();
    EXPECT_EQ(dialog.result(), int(mrOk));
    EXPECT_EQ(dialog.ActLListID, 3);
    EXPECT_EQ(dialog.ReportIdx, -1);
    EXPECT_EQ(dialog.LLTV->Selected(), Node(dialog, GetText(3514), 2)) << "the tree follows the thumbnail";
}

TEST_F(LayoutSelectDialogTest, CancelKeepsTheCallersValuesAndOkTakesTheChosenOnes) {
    // Neither 7 nor 5 occurs in the list, whose ids are 1 to 3 and report indexes 0 and 1. Values
    // that survive the cancel therefore cannot come from a selection in the dialog.
    int id = 7;
    int report = 5;
    ExecModalHandler = [](QDialog&) { return int(mrCancel); };
    EXPECT_FALSE(SelectLayoutFromLayoutList(*List, id, report, QPoint(-30000, -30000)));
    EXPECT_EQ(id, 7);
    EXPECT_EQ(report, 5);

    ExecModalHandler = [&](QDialog& ADialog) {
        // The cast is unchecked and relies on SelectLayoutFromLayoutList running no other dialog
        // through the handler.
        auto& dialog = static_cast<TDlg_Grf_SelectLayoutFromLayoutList&>(ADialog);
        EXPECT_EQ(dialog.ActLListID, 7) << "the dialog starts with the caller's values";
        EXPECT_EQ(dialog.ReportIdx, 5);
        dialog.FormActivate();
        Select(dialog, Node(dialog, QStringLiteral("Other"), 0));
        dialog.ButtonOKClick();
        return dialog.result();
    };
    EXPECT_TRUE(SelectLayoutFromLayoutList(*List, id, report, QPoint(0, 0)));
    // Child 0 of Other is the first of the ids 2 and 1, hence layout 2 in report 0.
    EXPECT_EQ(id, 2);
    EXPECT_EQ(report, 0);
    EXPECT_EQ(List->PAllQVLayoutsFolder, nullptr) << "the list forgets the dialog's folder";
}

// A folder's layouts stand in the quick view's thumbnail cells of 240 pixels, two columns in the right panel: framed
// cells on the light blue, the current one on the darker blue; a double click on a layout's cell accepts it.
TEST_F(LayoutSelectDialogTest, AFoldersLayoutsShowAsThumbnailCellsChosenByMouseAndKeys) {
    TDlg_Grf_SelectLayoutFromLayoutList dialog;
    dialog.LayoutList = List.get();
    dialog.show();
    // Pending events are run so that the shown tree has its geometry before visualRect is asked
    // for the place to click.
    QCoreApplication::processEvents();
    TQuarvoTreeNode* all = Node(dialog, GetText(3514), -1);
    ASSERT_NE(all, nullptr);
    // A real click is used here in place of Select, so the dialog must react through the tree's
    // own signals. visualRect gives viewport coordinates, hence the viewport as the target.
    QTest::mouseClick(dialog.LLTV->viewport(), Qt::LeftButton, {},
                      dialog.LLTV->visualRect(dialog.LLTV->IndexOfNode(all)).center());
    ASSERT_EQ(dialog.LLTV->Selected(), all);
    ASSERT_EQ(dialog.ThumbsObject(), all->Data());
    QListView* view = dialog.QVThumbView;
    EXPECT_FALSE(view->isHidden());
    ASSERT_EQ(view->model()->rowCount(), 3);
    QCoreApplication::processEvents();
    const auto cell = [&](int ARow) { return view->visualRect(view->model()->index(ARow, 0)).topLeft(); };
    EXPECT_EQ(cell(0), QPoint(0, 0));
    EXPECT_EQ(cell(1), QPoint(240, 0));
    // With two columns the third cell wraps: column 0 at x 0, second row at y 240.
    EXPECT_EQ(cell(2), QPoint(0, 240));
    // the pixel 3 inside the cell is its black frame, 5 inside its background
    const auto pixels = [&](int ARow) {
        // The viewport is grabbed anew at each call, so the colours show the current state. The
        // mask drops the alpha byte, which the expected colours lose as well.
        const QImage shown = view->viewport()->grab().toImage();
        const QPoint corner = cell(ARow);
        return std::pair{shown.pixelColor(corner + QPoint(3, 120)).rgb() & 0xFFFFFF,
                         shown.pixelColor(corner + QPoint(5, 120)).rgb() & 0xFFFFFF};
    };
    const QRgb light = qRgb(206, 239, 255) & 0xFFFFFF;
    const QRgb dark = qRgb(99, 156, 206) & 0xFFFFFF;
    EXPECT_EQ(pixels(2), std::pair(0u, light));

    view->setFocus();
    QTest::keyClick(view, Qt::Key_End);
    EXPECT_EQ(view->currentIndex().row(), 2);
    EXPECT_EQ(pixels(2).second, dark);
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(view->currentIndex().row(), 0);
    // Cell 2 is looked at again after Home to show that the cell left behind loses the darker
    // blue, not just that the new one gains it.
    EXPECT_EQ(pixels(2).second, light);
    EXPECT_EQ(pixels(0).second, dark);
    EXPECT_EQ(dialog.result(), int(mrNone)) << "choosing a thumbnail does not accept";

    // "Plan" is the third
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell(2) + QPoint(120, 120));
    EXPECT_EQ(dialog.result(), int(mrOk));
    EXPECT_EQ(dialog.ActLListID, 3);
    EXPECT_EQ(dialog.LLTV->Selected(), Node(dialog, GetText(3514), 2)) << "the tree follows the thumbnail";
}

// Records the help requests (code 83 of "Quarvo-MQ3") that reach the main window.
class THelpRequests : public QWidget {
public:
    QList<LPARAM> Topics;
    // Messages of this type with another code are swallowed too and leave Topics unchanged; other
    // events go on to QWidget. The event may be cast only after its type has matched, and as that
    // type is registered at run time it cannot be a switch label.
    bool event(QEvent* E) override {
        if (E->type() == RegisterWindowMessage(QStringLiteral("Quarvo-MQ3"))) {
            if (auto* message = static_cast<QuarvoMessageEvent*>(E); message->WParam == 83)
                Topics << message->LParam;
            return true;
        }
        return QWidget::event(E);
    }
};

TEST_F(LayoutSelectDialogTest, F1AndTheHelpButtonAskForTheDialogsTopic) {
    THelpRequests main;
    QWidget* const before = ApplicationMainForm;
    ApplicationMainForm = &main;
    // The order of the locals matters. They are destroyed in reverse, so the dialog goes first,
    // then the old main form is put back, and only then does the widget it pointed to disappear.
    const auto restore = qScopeGuard([before] { ApplicationMainForm = before; });
    TDlg_Grf_SelectLayoutFromLayoutList dialog;
    dialog.LayoutList = List.get();
    dialog.show();
    dialog.FormActivate();
    QTest::keyClick(dialog.LLTV, Qt::Key_F1);
    QTest::mouseClick(dialog.ButtonHelp, Qt::LeftButton);
    QCoreApplication::processEvents();
    // Two entries are expected, one for the key and one for the button; a request sent twice or
    // lost by either would change the count.
    EXPECT_EQ(main.Topics, (QList<LPARAM>{1907, 1907}));
}

TEST_F(LayoutSelectDialogTest, ThePaintBoxIsWhiteWithoutADocumentAndDrawsTheFittedPage) {
    TQL_GraphicPaintBox box;
    box.resize(200, 150);
    box.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(box.PaintBox->size(), QSize(200, 150)) << "the paint box fills the panel";
    // The image starts in the given colour and the paint method draws over it, so pixels still in
    // that colour afterwards are those the method left alone.
    const auto paint = [&](QColor AUnder) {
        QImage image(box.PaintBox->size(), QImage::Format_RGB32);
        image.fill(AUnder);
        QPainter painter(&image);
        box.GraphicPaintBoxPaint(painter);
        return image;
    };
    const auto count = [](const QImage& AImage, QRgb AColour) {
        int n = 0;
        for (int y = 0; y < AImage.height(); ++y)
            for (int x = 0; x < AImage.width(); ++x) n += (AImage.pixel(x, y) & 0xFFFFFF) == (AColour & 0xFFFFFF);
        return n;
    };
    const QImage empty = paint(Qt::red);
    // All 200 x 150 = 30000 pixels must have turned from red to white.
    EXPECT_EQ(count(empty, qRgb(255, 255, 255)), empty.width() * empty.height());
    box.SetTransparentDrawing(true);
    const QImage transparent = paint(Qt::red);
    EXPECT_EQ(count(transparent, qRgb(255, 0, 0)), transparent.width() * transparent.height()) << "nothing drawn";
    box.SetTransparentDrawing(false);

    box.QuarvoGraphic = List->GetLayoutByLListID(1, false);
    const QImage drawn = paint(Qt::green);
    EXPECT_EQ(count(drawn, qRgb(0, 255, 0)), 0) << "the background is white";
    EXPECT_GT(drawn.width() * drawn.height() - count(drawn, qRgb(255, 255, 255)), 1000) << "the layout's boxes";
    // the upright page fills the height inside the 10-pixel inset, centred; only its one-pixel shadow falls below
    const int h = drawn.height();
    const int mid = drawn.width() / 2;
    // With a height of 150 the inset leaves the rows 10 to 139 for the page, and h - 11 is 139.
    EXPECT_NE(drawn.pixel(mid, 10) & 0xFFFFFF, 0xFFFFFFu) << "the outline's top";
    EXPECT_NE(drawn.pixel(mid, h - 11) & 0xFFFFFF, 0xFFFFFFu) << "the outline's bottom";
    // The rows 0, 9, 141 and 149 must be white over the full width. Row 140 is left out because
    // the shadow falls there.
    for (int x = 0; x < drawn.width(); ++x)
        for (int y : {0, 9, h - 9, h - 1}) ASSERT_EQ(drawn.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu) << x << "," << y;
    // Both scans run along the middle row and stop at the centre at the latest, so a blank row
    // ends them too.
    int left = 0;
    while (left < mid && (drawn.pixel(left, h / 2) & 0xFFFFFF) == 0xFFFFFFu) ++left;
    int right = drawn.width() - 1;
    while (right > mid && (drawn.pixel(right, h / 2) & 0xFFFFFF) == 0xFFFFFFu) --right;
    // The two subtractions of 2 cancel out: left and right must add up to 199 within 3. Edges at
    // 54 and 146, for example, give 200 and pass.
    EXPECT_NEAR(left + right - 2, drawn.width() - 1 - 2, 3) << "centred: " << left << ".." << right;
}

} // namespace
} // namespace quarvo::test
