// The data-source, draw-option and bar-code pages of the pictures on B1's layout: each opened through the frame registry, showing
// the stored value and writing one change with its code; the raster group of an object graphic; the rotation read
// back from any stored angle; a picture loaded from a PNG file, saved back byte for byte, and given up for the
// layout list only after a confirmation.
#include "logs/DrawLogFixture.h"
#include "pages/PageHost.h"

#include "document/TQClass_Picture.h"
#include "document/TQClass_PictureBarCodeOptions.h"
#include "base/QuarvoTexts.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawPicture.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "core/TQuarvoStream.h"
#include "pages/pictures/TDlgVarPictADC.h"
#include "pages/pictures/TQFRM_PicturePages.h"
#include "primitives/TSJPGImageDrawing.h"
#include "runtime/ui/QuarvoControls.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QPushButton>
#include <QTemporaryDir>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Drives the picture property pages against live picture objects and compares the widgets, the
// stored values and the posted change messages. AddPicture puts an element into the layout's
// frame, Host opens the page for one of the picture's option objects, and the test then clicks and
// reads back. Layout is built from Fixture, so Fixture has to stay declared before it. Reading
// Host.Posted() also empties it, so each comparison covers what was posted since the last reading.
// A dialog's answer has to be queued before the click that opens the dialog.
class PicturePagesTest : public ::testing::Test {
protected:
    TB1Fixture Fixture;
    TB1Layout<> Layout{Fixture};
    TPageHost Host;

    // T is the element class, a fixed or a variable picture, and must offer GetPicture(). The
    // returned reference points into an element held by the layout's frame, so it must not be used
    // after the element is gone. Each call adds a further element, which lets one test change
    // several pictures independently.
    template <class T> TQClass_Picture& AddPicture() {
        auto* element = Layout.Frame->GroupObjects()->template AddClassToCollection<T>();
        element->SetElementPosition(200, 200, 1400, 800);
        element->GetBasic()->SetLayer(1);
        return *element->GetPicture();
    }
};

// The rows share a few objects, so a row without preparation sees what an earlier row left behind.
// The object-graphic row relies on this: its macro field is expected to be enabled under the
// source kind that the row before it has set.
TEST_F(PicturePagesTest, EachPageOpensForItsObjectShowsTheStoredValueAndWritesAChangeWithItsCode) {
    TQClass_PictureDrawOptions& options = *AddPicture<TQClass_DrawPicture>().PictureDrawOptions();
    TQClass_Picture& stored = AddPicture<TQClass_DrawPicture>();
    TQClass_Picture& variable = AddPicture<TQClass_DrawVarPicture>();
    TQClass_PictureDataSource& source = *variable.PictureDataSource();
    // The accessor returns a more general type, hence the cast. The assertion below has to come
    // before the table runs, because the bar-code rows dereference this pointer.
    auto* barCode = dynamic_cast<TQClass_PictureBarCodeOptions*>(variable.PictureBarCodeOptions());
    ASSERT_TRUE(barCode);
    // Stands in both for a preparation that is not needed and for a check of stored values, as in
    // the BTPage row, where the posted code is the whole result.
    const auto nothing = [] {};
    // A row reads: page class, object to edit, preparation, check of what is shown, the change,
    // check of what is stored, expected code. In the rotation row the preparation stores 2000,
    // which lies between 1800 and 2699 and so checks RB180; clicking RBMinus90 then stores 2700
    // and posts 201.
    const TPageCase cases[] = {
        {"TQFRM_PictureDrawOptions", [&] { return &options; }, nothing,
         [](QWidget* P) {
             EXPECT_TRUE(Button(P, "RBOpaque")->isChecked());
             EXPECT_TRUE(Button(P, "BTPage")->isEnabled());
         },
         [](QWidget* P) { Button(P, "RBTC")->click(); },
         [&] {
             // Transparency by colour is a flag of its own: choosing it leaves the general
             // transparent flag off, so the two must not be read as one setting.
             EXPECT_FALSE(options.Transparent());
             EXPECT_TRUE(options.TransparentByColor());
         },
         201},
        {"TQFRM_PictureDrawOptions", [&] { return &options; }, nothing, [](QWidget*) {},
         [](QWidget* P) { Button(P, "BTPage")->click(); }, nothing, 214},
        {"TQFRM_PictureDataSource", [&] { return stored.PictureDataSource(); }, nothing,
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RBFile")->isChecked()); },
         [](QWidget* P) { Button(P, "RBLayoutList")->click(); },
         [&] { EXPECT_EQ(stored.PictureDataSource()->PictureType(), TGraphPictureType::gpt_Layoutlist); }, 202},
        {"TQFRM_VarPicture", [&] { return &source; },
         [&] { source.SetVarPictureSource(TGraphVarPictureSource::gvps_BarCode); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RBBarCode")->isChecked()); },
         [](QWidget* P) { Button(P, "CBRepeat")->click(); },
         [&] { EXPECT_FALSE(source.ShowSingleDocOnEveryPage()); }, 201},
        {"TQFRM_VarPicture", [&] { return &source; },
         [&] { source.SetVarPictureSource(TGraphVarPictureSource::gvps_adc); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "CBPrintIcon")->isEnabled()); },
         [](QWidget* P) { Button(P, "CBPrintIcon")->click(); }, [&] { EXPECT_TRUE(source.PrintIcon()); }, 293},
        // an object graphic has no macro, standard or repeat
        {"TQFRM_VarPicture", [&] { return &source; }, nothing,
         [](QWidget* P) { EXPECT_TRUE(Control<QWidget>(P, "EDMacro")->isEnabled()); },
         [](QWidget* P) {
             // The controls have to go grey within the open page as soon as the choice changes,
             // not just when the page is opened again.
             Button(P, "RBClass")->click();
             for (const char* name : {"EDMacro", "CBL_TRC", "CBRepeat", "CBPrintIcon"})
                 EXPECT_FALSE(Control<QWidget>(P, name)->isEnabled()) << name;
         },
         [&] { EXPECT_EQ(source.VarPictureSource(), TGraphVarPictureSource::gvps_classdata); }, 203},
        {"TQFRM_PictureBarCodeOptions", [&] { return barCode; }, [&] { barCode->SetRotationAngle(2000); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RB180")->isChecked()); },
         [](QWidget* P) { Button(P, "RBMinus90")->click(); }, [&] { EXPECT_EQ(barCode->RotationAngle(), 2700); }, 201},
        {"TQFRM_PictureBarCodeOptions", [&] { return barCode; }, nothing,
         [](QWidget* P) { EXPECT_EQ(Control<QComboBox>(P, "DRType")->count(), 14); },
         [](QWidget* P) { Control<QComboBox>(P, "DRType")->setCurrentIndex(13); },
         [&] { EXPECT_EQ(barCode->BarCodeSymbology(), TBarCodeSymbology(13)); }, 201},
    };
    ExpectPageCases(Host, cases);
    // Ties the number 13 of the last row to a real symbology: the list has 14 entries, index 0 to
    // 13, and its index is stored directly as the enum value. Reordering either the list or the
    // enum would store the wrong code type.
    EXPECT_EQ(BarCodeSymbologyName(TBarCodeSymbology(13)), QStringLiteral("QR-Code"));
}

TEST_F(PicturePagesTest, AnObjectGraphicDisablesTheRasterGroup) {
    TQClass_Picture& variable = AddPicture<TQClass_DrawVarPicture>();
    for (const auto& [source, enabled] : {std::pair{TGraphVarPictureSource::gvps_file, true},
                                          std::pair{TGraphVarPictureSource::gvps_classdata, false}}) {
        // The source is set before the page is opened, so the group's state comes from the page's
        // own set-up. A file source leaves the group usable, class data switches it off.
        variable.PictureDataSource()->SetVarPictureSource(source);
        auto* page = Host.Open<TQFRM_PictureDrawOptions>(variable.PictureDrawOptions());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->GBRastOpt->isEnabled(), enabled);
        EXPECT_EQ(page->RBTC->isEnabled(), enabled);
        delete page;
    }
}

TEST_F(PicturePagesTest, APictureIsLoadedSavedByteForByteAndGivenUpForTheLayoutListOnlyOnYes) {
    TQClass_PictureDataSource& source = *AddPicture<TQClass_DrawPicture>().PictureDataSource();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The extension is in capitals while the filter pattern checked below is in small letters, so
    // the load has to recognise the file type regardless of case.
    const QString png = dir.filePath(QStringLiteral("Site.PNG"));
    // Width and height differ, so a mix-up of the two would show when the size of the saved copy
    // is read.
    QImage image(37, 21, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(png, "PNG"));
    QFile original(png);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // The reference is the file as it lies on disk, not the image's pixels: a picture that was
    // decoded and encoded again could look the same and still fail the comparisons below.
    const QByteArray bytes = original.readAll();
    // Queues the answer to the next file dialog. The inner lambda runs after this call has
    // returned, so it copies the name and the pointer; the string behind AFilter must still exist
    // when the dialog opens. A dialog of another kind is reported and rejected, so the page
    // carries on without a file.
    const auto answerFile = [&](const QString& AName, QString* AFilter = nullptr) {
        Host.AnswerNextDialog([=](QDialog& D) {
            auto* files = qobject_cast<QFileDialog*>(&D);
            EXPECT_TRUE(files);
            if (!files) return int(QDialog::Rejected);
            if (AFilter) *AFilter = files->nameFilters().join(QLatin1Char('|'));
            files->selectFile(AName);
            return int(QDialog::Accepted);
        });
    };

    auto* page = Host.Open<TQFRM_PictureDataSource>(&source);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->RBFile->isChecked());
    EXPECT_FALSE(page->BtDelete->isEnabled());
    EXPECT_FALSE(page->BTSave->isEnabled());
    QString filter;
    answerFile(png, &filter);
    page->BtLoad->click();
    EXPECT_TRUE(filter.contains(QStringLiteral("*.emf;*.qgf;*.jpeg;*.jpg;*.bmp;*.png;*.tiff;*.ico;*.pcx;*.tif")))
        << filter.toStdString();
    EXPECT_NE(source.PictureType(), TGraphPictureType::gpt_empty);
    // Stops the test here if nothing was stored, because the next line reads through the pointer.
    ASSERT_TRUE(source.PictureData());
    EXPECT_EQ(source.PictureData()->data(), bytes);
    EXPECT_TRUE(page->BtDelete->isEnabled());
    EXPECT_TRUE(page->BTSave->isEnabled());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});

    // saved back: the same bytes, read as the same picture; nothing posted
    const QString copy = dir.filePath(QStringLiteral("Copy.png"));
    answerFile(copy);
    page->BTSave->click();
    QFile saved(copy);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), bytes);
    EXPECT_EQ(QImageReader(copy).size(), QSize(37, 21));
    EXPECT_EQ(Host.Posted(), TPageMessages{});

    // the layout list asks first: No keeps "File" and the bytes, Yes empties the picture and stores kind 5
    const TGraphPictureType loaded = source.PictureType();
    QString asked;
    // Captures by reference because the text has to come back out. That holds as long as the
    // dialog opens during the click below, while the variable still exists.
    Host.AnswerNextDialog([&](QDialog& D) {
        asked = TPageHost::DialogText(D);
        return int(mrNo);
    });
    page->RBLayoutList->click();
    // Blanks and line breaks are taken out of both texts, so the wrapping of the message in the
    // dialog plays no part in the comparison.
    EXPECT_TRUE(asked.remove(QRegularExpression(QStringLiteral("\\s")))
                    .contains(QString(GetText(5828)).remove(QRegularExpression(QStringLiteral("\\s")))));
    // The click had already moved the mark to the layout list, so after a No the page has to set
    // it back to the file button itself.
    EXPECT_TRUE(page->RBFile->isChecked());
    EXPECT_EQ(source.PictureType(), loaded);
    EXPECT_EQ(source.PictureData()->data(), bytes);
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    Host.AnswerNextDialog([](QDialog&) { return int(mrYes); });
    page->RBLayoutList->click();
    EXPECT_EQ(source.PictureType(), TGraphPictureType::gpt_Layoutlist);
    // A missing data object and an empty one both count as an emptied picture.
    EXPECT_EQ(source.PictureData() ? source.PictureData()->size() : 0, 0);
    EXPECT_FALSE(page->BtDelete->isEnabled());
    EXPECT_FALSE(page->BTSave->isEnabled());
    EXPECT_FALSE(page->BtLoad->isEnabled());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(202)});
    // No answer left over means that each expected dialog really opened; a dialog that was skipped
    // would leave its answer in the queue.
    EXPECT_EQ(Host.PendingAnswers(), 0);
    delete page;
}

TEST_F(PicturePagesTest, AFileThatIsNoPictureKeepsTheStoredOneAndPostsNothing) {
    TQClass_PictureDataSource& source = *AddPicture<TQClass_DrawPicture>().PictureDataSource();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString broken = dir.filePath(QStringLiteral("Broken.png"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture");
    // Closing writes the buffered text out, so the page finds the full content when it reads the
    // file.
    file.close();
    auto* page = Host.Open<TQFRM_PictureDataSource>(&source);
    ASSERT_TRUE(page);
    // Two dialogs follow one click, first the file choice and then the message, and their answers
    // are queued in that order.
    Host.AnswerNextDialog([=](QDialog& D) {
        if (auto* files = qobject_cast<QFileDialog*>(&D)) {
            files->selectFile(broken);
            return int(QDialog::Accepted);
        }
        return int(mrOk);
    });
    // the error message of the refused file
    Host.AnswerNextDialog([](QDialog&) { return int(mrOk); });
    page->BtLoad->click();
    EXPECT_EQ(source.PictureType(), TGraphPictureType::gpt_empty);
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    delete page;
}

// Without an object, project or database only "Database" is offered: the link is corrected before the dialog shows,
// the tree stays empty and OK does nothing; the same for a data source outside any element.
TEST_F(PicturePagesTest, TheDocumentDialogWithoutObjectOffersOnlyTheDatabaseAndAnEmptyTree) {
    auto element = CreateRoot<TQClass_DrawVarPicture>();
    auto loose = CreateRoot<TQClass_PictureDataSource>();
    for (TQClass_PictureDataSource* source : {element->GetPicture()->PictureDataSource(), loose.get()}) {
        for (const bool levelsShown : {true, false}) {
            // Opening the dialog changes the link to the database, so it is set back in each of
            // the four rounds; otherwise later rounds would start with the corrected value.
            source->SetPictureADCLink(TGraphPictureADCLink::gpadcl_invid);
            source->SetPictureSourceMacro(QStringLiteral("Old"));
            // The checks sit inside the handler. Without this flag a dialog that never opened
            // would skip them unnoticed.
            bool came = false;
            Host.AnswerNextDialog([&](QDialog& ADialog) {
                auto* D = qobject_cast<TDlgVarPictADC*>(&ADialog);
                EXPECT_TRUE(D);
                if (!D) return int(mrCancel);
                came = true;
                EXPECT_EQ(source->PictureADCLink(), TGraphPictureADCLink::gpadcl_database);
                // isVisible() is true just for widgets on a shown window, so the dialog is shown
                // before the panel is checked.
                D->show();
                EXPECT_EQ(D->PNSel->isVisible(), levelsShown);
                EXPECT_TRUE(D->RBADCDB->isChecked());
                EXPECT_TRUE(D->RBADCDB->isEnabled());
                for (QRadioButton* level : {D->RBADCInv, D->RBADCLoc, D->RBADCPrj}) EXPECT_FALSE(level->isEnabled());
                EXPECT_EQ(D->ADCTreeView->TopLevelCount(), 0);
                EXPECT_FALSE(D->ButtonOK->isEnabled());
                // The handler is called directly because a disabled button ignores clicks. Result
                // 0 is also what a rejected dialog reports, so it takes the visibility check below
                // to tell that the dialog stayed open.
                D->ButtonOKClick();
                EXPECT_EQ(D->result(), 0);
                EXPECT_TRUE(D->isVisible());
                return int(mrCancel);
            });
            EXPECT_FALSE(ExecuteVarPictureDocumentDialog(*source, levelsShown));
            EXPECT_TRUE(came);
            EXPECT_EQ(source->PictureSourceMacro(), QStringLiteral("Old"));
        }
    }
}

// The button numbers do not follow the angles: 0, 900, 1800 and 2700 belong to buttons 0, 1, 3 and
// 2. An angle in between falls to the step below it, so 1799 still reads as button 1 and 1800 as
// button 3.
TEST(PictureRotation, StoredAnglesReadAsTheNearestLowerChoiceAndChoicesStoreTheirAngle) {
    const std::pair<qint16, int> reads[] = {{0, 0},    {899, 0},  {900, 1},  {1799, 1},
                                            {1800, 3}, {2699, 3}, {2700, 2}, {3599, 2}};
    for (const auto& [angle, button] : reads) EXPECT_EQ(BarCodeRotationButton(angle), button) << angle;
    // Turns each button into its angle and back, so the two functions cannot drift apart.
    for (int button = 0; button < 4; ++button)
        EXPECT_EQ(BarCodeRotationButton(BarCodeRotationAngle(button)), button) << button;
}

} // namespace
} // namespace quarvo::test
