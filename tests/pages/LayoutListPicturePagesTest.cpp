// The pictures of a layout list and the reference of a layout-reference list: a picture file added under its full
// name, a file that cannot be read leaving the list as it was, and a reference whose typed file name loads the
// referenced layout again on every change.
#include "pages/PageHost.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_LayoutReferenceList.h"
#include "document/TQClass_Picture.h"
#include "pages/layouts/TQFRM_LayoutListPicturePages.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// GoogleTest builds a new fixture object for each test, so no test sees the files or the waiting
// dialog answers of another.
class LayoutListPicturePagesTest : public ::testing::Test {
protected:
    // Builds an answer for a file dialog that runs later. AFile is copied into the lambda, so a
    // temporary may be passed. AFilter is kept as a plain pointer, so the string behind it must
    // live until the dialog has been answered. It receives the name filters joined with "|".
    std::function<int(QDialog&)> Choose(const QString& AFile, QString* AFilter = nullptr) {
        return [AFile, AFilter](QDialog& D) {
            auto* Files = qobject_cast<QFileDialog*>(&D);
            // A dialog of another kind is rejected, so an answer that meets the wrong dialog
            // chooses no file.
            if (!Files) return int(QDialog::Rejected);
            if (AFilter) *AFilter = Files->nameFilters().join(QLatin1Char('|'));
            Files->selectFile(AFile);
            return int(QDialog::Accepted);
        };
    }
    TPageHost Host;
    QTemporaryDir Folder;
};

// A drag inside the list moves the selected pictures before the one under the pointer, and the tree follows.
TEST_F(LayoutListPicturePagesTest, DraggedPicturesMoveBeforeTheDropPosition) {
    auto List = CreateRoot<TQClass_LayoutList>();
    for (const char* Name : {"A", "B", "C"})
        List->LayoutListPictures()->AddClassToCollection<TQClass_LayoutListPicture>()->SetPictureName(
            QLatin1String(Name));
    auto* Page = Host.Open<TQFRM_LayoutListPictures>(List->LayoutListPictures());
    ASSERT_TRUE(Page);
    // Reads the order from the document's collection and not from the tree, so the checks below
    // prove that the drop changed the list itself.
    const auto Names = [&] {
        QStringList Result;
        for (int i = 0; i < List->LayoutListPictures()->Count(); ++i)
            Result << List->LayoutListPictures()->Entry(i)->PictureName();
        return Result;
    };
    // Selects index 2, the entry C. Dropping it at position 0 turns A, B, C into C, A, B.
    Page->PicturesView->selectionModel()->select(Page->PicturesView->IndexOfNode(Page->PicturesView->Item(2)),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Page->DropAt(0);
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")}));
    Page->DropAt(-1); // over no entry
    // Position -1 must not be taken as the start or the end: C is still selected, and the order
    // stays C, A, B.
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")}));
    // The page was opened on a collection that List owns, so it is deleted before List goes out of
    // scope.
    delete Page;
}

TEST_F(LayoutListPicturePagesTest, APictureFileIsAddedUnderItsNameAndAFailedOneLeavesTheList) {
    auto List = CreateRoot<TQClass_LayoutList>();
    QImage Red(8, 6, QImage::Format_RGB32);
    Red.fill(Qt::red);
    const QString Png = Folder.filePath(QStringLiteral("Logo.png"));
    ASSERT_TRUE(Red.save(Png));
    auto* Page = Host.Open<TQFRM_LayoutListPictures>(List->LayoutListPictures());
    ASSERT_TRUE(Page);
    EXPECT_FALSE(Page->SB_Delete->isEnabled());
    QString Filter;
    // The answer has to be queued before the click, because the click itself runs the dialog and
    // returns only after it.
    Host.AnswerNextDialog(Choose(Png, &Filter));
    Page->SB_Add->click();
    ASSERT_EQ(List->LayoutListPictures()->Count(), 1);
    // The filters are joined in dialog order, so a match at the start of the string means that
    // this text opens the first filter.
    EXPECT_TRUE(Filter.startsWith(GetText(1200))) << Filter.toStdString();
    EXPECT_TRUE(Filter.contains(QStringLiteral("*.emf"))) << Filter.toStdString();
    // The stored name is the full path in the temporary folder, not just "Logo.png".
    EXPECT_EQ(List->LayoutListPictures()->Entry(0)->PictureName(), Png);
    EXPECT_EQ(Page->PicturesView->ItemCount(), 1);

    const QString Broken = Folder.filePath(QStringLiteral("Broken.png"));
    QFile Bytes(Broken);
    ASSERT_TRUE(Bytes.open(QIODevice::WriteOnly));
    Bytes.write("no picture");
    // Closing flushes the bytes to disk, so the page meets a file that exists and has content but
    // holds no image.
    Bytes.close();
    // Two answers are queued in the order in which the dialogs come: first the file choice, then
    // the error message that follows the failed load.
    Host.AnswerNextDialog(Choose(Broken));
    Host.AnswerNextDialog([](QDialog&) { return int(mrOk); }); // the program's error
    Page->SB_Add->click();
    EXPECT_EQ(List->LayoutListPictures()->Count(), 1) << "the half-made entry is freed";
    // Zero waiting answers proves that both dialogs really appeared; without the error message one
    // answer would be left over.
    EXPECT_EQ(Host.PendingAnswers(), 0);
    delete Page;

    // the picture page shows the name; a change is stored without trailing blanks
    auto* One = Host.Open<TQFRM_LayoutListPicture>(List->LayoutListPictures()->Entry(0));
    ASSERT_TRUE(One);
    auto* Name = Control<QLineEdit>(One, "EDName");
    EXPECT_EQ(Name->text(), Png);
    // Setting the text is enough to store it, with no Enter or loss of focus: "Logo" with two
    // trailing blanks arrives in the entry as "Logo".
    Name->setText(QStringLiteral("Logo  "));
    EXPECT_EQ(List->LayoutListPictures()->Entry(0)->PictureName(), QStringLiteral("Logo"));
    One->resize(200, 200);
    // grab renders the widget into a pixmap, so the check reads no pixels from the screen. The
    // resize before it gives the page a known size.
    const QImage Shown = One->AMon->grab().toImage();
    EXPECT_EQ(Shown.pixelColor(2, 2), QColor(Qt::white)) << "a white paint box";
    EXPECT_TRUE(List->LayoutListPictures()->Entry(0)->Picture()->PictureDrawOptions()->KeepAspect());
    delete One;
}

TEST_F(LayoutListPicturePagesTest, TypingTheReferenceFileLoadsTheLayoutOnEveryChange) {
    const QString First = Folder.filePath(QStringLiteral("First.QLO"));
    auto Layout = CreateRoot<TQClass_Graphic>();
    Layout->SetIsLayout(true);
    Layout->SetDescription(QStringLiteral("First sheet"));
    Layout->SaveToFile(First);
    auto List = CreateRoot<TQClass_LayoutReferenceList>();
    // The list gets a file name in the same folder as the layout, which is what the relative name
    // is measured from: First.QLO beside Set.QLC becomes plain "First.QLO". The test never writes
    // Set.QLC itself.
    List->SetClassFileName(Folder.filePath(QStringLiteral("Set.QLC")));
    auto* Reference = List->LayoutReferences()->AddClassToCollection<TQClass_LayoutReference>();
    auto* Page = Host.Open<TQFRM_LayoutReference>(Reference);
    ASSERT_TRUE(Page);
    EXPECT_EQ(Reference->ReferencedLayout(), nullptr);
    // setText replaces the whole text in one change, so the complete path arrives at once and the
    // layout must be there when the call returns.
    Page->BtnEdit_LayoutFile->setText(First);
    ASSERT_NE(Reference->ReferencedLayout(), nullptr);
    EXPECT_EQ(Reference->ReferencedLayout()->Description(), QStringLiteral("First sheet"));
    EXPECT_EQ(Reference->RelativeFileName(), QStringLiteral("First.QLO"));
    // A half-typed name is also a file that does not exist, so this case has to clear the
    // reference quietly. The last check makes sure that nothing was posted about it.
    Page->BtnEdit_LayoutFile->setText(Folder.filePath(QStringLiteral("Missing.QLO")));
    EXPECT_EQ(Reference->ReferencedLayout(), nullptr) << "the old layout is freed";
    EXPECT_TRUE(Host.Posted().isEmpty());
    delete Page;
}

} // namespace
} // namespace quarvo::test
