// The polyline import on a document: a line file read into pending polylines, placed as centimetres on the paper or
// through the page's projection with the unit factor, points that cannot be placed, the polylines added to the
// document, a file that cannot be opened, and the question before pending polylines are dropped.
#include "base/QuarvoTexts.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "pages/DLG_GRF_ImportPoly.h"
#include "definitions/TQClass_GraphicSign.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TQClass_SignOutLine.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/PdfTools.h"
#include "support/QuarvoTest.h"
#include "support/RaisedErrorText.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "window/DLG_GRF_LayoutSelect.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// Each case reads a small line file into the dialog and then checks the pending polylines, the
// buttons and labels, and what has reached the document. The fixture hands the dialog a raw
// pointer to a document it owns itself, so the dialog has to be destroyed first. Modal boxes do
// not wait for a user: a handler stores their text in Messages and returns Answer, which a case
// sets before the step that asks. Loading places the points at once, and a changed projection or
// unit factor takes effect on them through the recalculate button.
class ImportPolyDialogTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Doc = CreateRoot<TQClass_Graphic>();
        Dialog = std::make_unique<TDLG_GRF_ImportPoly>();
        Dialog->SetQuarvoGrafik(Doc.get());
        ExecModalHandler = [this](QDialog& ADialog) {
            QString Text;
            // A box may spread its text over several labels, so they are joined and the white
            // space is collapsed before a case searches for a message.
            for (const QLabel* Label : ADialog.findChildren<QLabel*>()) Text += Label->text();
            Messages << Text.simplified();
            return Answer;
        };
    }
    void TearDown() override {
        // The handler captures the fixture, so it is removed first. The dialog then goes while the
        // document it points to is still alive.
        ExecModalHandler = nullptr;
        Dialog.reset();
        QuarvoTest::TearDown();
    }
    // Polyline 5 of two points, then a polyline of one point; the file's last "END" closes nothing.
    QString WriteLines(const QString& ASecond = QStringLiteral("1.5D+01 2.5")) const {
        const QString Path = Folder.filePath(QStringLiteral("lines.lin"));
        QFile File(Path);
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        // The content mixes what the reader has to accept: "end" in either case, a header with or
        // without coordinates after the number, and a D exponent, where 1.5D+01 means 15.
        File.write(QStringLiteral("5 3500000 5800000\n10 20\n30 40\nend\n7\n%1\nEND\nEND\n").arg(ASecond).toLatin1());
        return Path;
    }
    QList<QPoint> PagePoints(int AIndex) const {
        QList<QPoint> Points;
        const auto* Poly = Dialog->NewPolys()->ElementAt(AIndex);
        // Object 3 of a polyline is its point list. Its points are whole paper units of a tenth of
        // a millimetre.
        const auto* List = Poly->GetObjectAs<TQClass_PolyPoints>(3);
        for (int i = 0; i < List->Count(); ++i) Points << QPoint(List->PointAt(i)->X(), List->PointAt(i)->Y());
        return Points;
    }
    QTemporaryDir Folder;
    std::unique_ptr<TQClass_Graphic> Doc;
    std::unique_ptr<TDLG_GRF_ImportPoly> Dialog;
    QStringList Messages;
    int Answer = mrOk;
};

TEST_F(ImportPolyDialogTest, PolylinesArePlacedAsCentimetresOrThroughTheProjectionAndAdded) {
    // A factor other than 1 is set before loading, so that a wrong use of it would show in the
    // centimetre positions below.
    Dialog->REDel->SetValue(2);
    Dialog->LoadFile(WriteLines());
    ASSERT_EQ(Dialog->NewPolys()->Count(), 2);
    EXPECT_EQ(Dialog->LBPolyC->text(), QStringLiteral("2"));
    EXPECT_EQ(Dialog->LBPntC->text(), QStringLiteral("3"));
    EXPECT_TRUE(Dialog->BTNimmPl->isEnabled());
    // without the projection the unit factor does not count
    EXPECT_EQ(PagePoints(0), (QList<QPoint>{{1000, 2000}, {3000, 4000}}));
    // 15 cm and 2.5 cm become 1500 and 250, a hundred units to the centimetre.
    EXPECT_EQ(PagePoints(1), (QList<QPoint>{{1500, 250}}));
    EXPECT_EQ(Dialog->NewPolys()->ElementAt(0)->GetOutLine()->Color(), 255) << "red while pending";
    // the preview draws them over the page
    const QImage Preview = Dialog->ST1Mon->grab().toImage();
    // Pure red pixels are counted rather than compared at fixed places, because the scale of the
    // preview is not part of what is checked.
    int Red = 0;
    for (int y = 0; y < Preview.height(); ++y)
        for (int x = 0; x < Preview.width(); ++x) Red += Preview.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_GT(Red, 10);

    // the projection: world 0 at paper 100, 0.01 world units a tenth of a millimetre, file units times 2
    TQClass_ProjectionParams& P = *Doc->GraphicPage()->ProjectionParams();
    P.SetUseProjection(true);
    P.SetPaperPosX(100);
    P.SetScaleX(0.01);
    P.SetScaleY(0.01);
    P.SetYDirectionDown(true);
    Dialog->BTNewCalc->click();
    // Worked for the first point: 10 * 2 / 0.01 + 100 = 2100 across and 20 * 2 / 0.01 = 4000 down.
    // The second gives 30 * 2 / 0.01 + 100 = 6100 and 8000.
    EXPECT_EQ(PagePoints(0), (QList<QPoint>{{2100, 4000}, {6100, 8000}}));
    EXPECT_TRUE(Messages.isEmpty());

    Dialog->BTNimmPl->click();
    EXPECT_TRUE(Dialog->WasImported);
    // After the import the dialog has no pending list left, so the polylines are read from the
    // document from here on.
    EXPECT_EQ(Dialog->NewPolys(), nullptr);
    ASSERT_EQ(Doc->GraphicObjects()->Count(), 2);
    const TQClass_GraphicElementar* Added = Doc->GraphicObjects()->ElementAt(0);
    EXPECT_EQ(Added->GetOutLine()->Color(), 0) << "black in the document";
    EXPECT_EQ(Added->GetObjectAs<TQClass_PolyPoints>(3)->PointAt(1)->X(), 6100);
    // The parent has to be the document's own collection, not the list that held the polyline
    // while it was pending.
    EXPECT_EQ(Added->GetParentClass<TQClass_GraphicObjects>(), Doc->GraphicObjects());
    EXPECT_TRUE(Doc->IsBadGraph);
    EXPECT_FALSE(Dialog->BTNimmPl->isEnabled());
}

TEST_F(ImportPolyDialogTest, ASignTableBesideTheFileFillsThePolylinesAndKeepsTheirOutlines) {
    // the companion database holds the sign table "lines": polyline 5 a brush of pattern 3 with BKCOL -1
    const QString Companion = Folder.filePath(QStringLiteral("lines.MDB"));
    // The database must lie beside the line file before LoadFile runs, with the same base name.
    // Its extension is in capitals here.
    const TToolRun Run = RunPdfTool(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/make_mdb.py"), Companion,
                                     QStringLiteral("signs"), QStringLiteral("lines")});
    ASSERT_EQ(Run.ExitCode, 0) << Run.Output.toStdString();
    Dialog->LoadFile(WriteLines());
    ASSERT_EQ(Dialog->NewPolys()->Count(), 2);
    EXPECT_TRUE(Dialog->UngResult.HasSignDefs);
    const TQClass_GraphicElementar* Five = Dialog->NewPolys()->ElementAt(0);
    const TQClass_GraphicSign* Sign = Five->GetSignOutLine()->Sign();
    EXPECT_EQ(Sign->SignDefs()->SignType(), TQLBT_FillType::FTQL_Brush);
    EXPECT_EQ(Sign->SignDefs()->MainSign(1)->Index(), 3);
    // The -1 in BKCOL comes out as white, not as a colour with all 32 bits set.
    EXPECT_EQ(Sign->Colors()->BackColor(), 0xFFFFFFu);
    // The colours are noted before the import, because an import without a sign table turns the
    // outlines black.
    QList<TColor> Outlines;
    for (int i = 0; i < 2; ++i) {
        Outlines << Dialog->NewPolys()->ElementAt(i)->GetOutLine()->Color();
        EXPECT_NE(Outlines.last(), 255) << "no red outline with a sign table";
    }
    Dialog->BTNimmPl->click();
    ASSERT_EQ(Doc->GraphicObjects()->Count(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Doc->GraphicObjects()->ElementAt(i)->GetOutLine()->Color(), Outlines[i]) << "not recoloured";
}

TEST_F(ImportPolyDialogTest, PointsThatCannotBePlacedKeepThePolylinesFromTheDocument) {
    Doc->GraphicPage()->ProjectionParams()->SetUseProjection(true);
    // 1E300 is a valid double but far outside the range of an integer paper coordinate. Both
    // polylines stay pending, yet the button that adds them is locked.
    Dialog->LoadFile(WriteLines(QStringLiteral("1E300 5")));
    ASSERT_EQ(Dialog->NewPolys()->Count(), 2);
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(GetText(1445))) << Messages[0].toStdString();
    EXPECT_FALSE(Dialog->BTNimmPl->isEnabled());
    // a unit factor of 0 counts as 1; the points still do not fit
    Dialog->REDel->SetValue(0);
    EXPECT_EQ(Dialog->DelUnit, 1.0);
    Dialog->BTNewCalc->click();
    EXPECT_FALSE(Dialog->BTNimmPl->isEnabled());
    // without the projection they are centimetres and fit
    Doc->GraphicPage()->ProjectionParams()->SetUseProjection(false);
    Dialog->BTNewCalc->click();
    EXPECT_FALSE(Dialog->BTNimmPl->isEnabled()) << "1E300 cm do not fit either";
    EXPECT_EQ(Doc->GraphicObjects()->Count(), 0);
}

TEST_F(ImportPolyDialogTest, AFileThatCannotBeOpenedLeavesNothingPending) {
    Dialog->LoadFile(WriteLines());
    const QString Missing = Folder.filePath(QStringLiteral("missing.lin"));
    // The first load left two polylines pending, so the checks below show that a failed load
    // clears the old list, file name and label too.
    const QString Error = ErrorText([&] { Dialog->LoadFile(Missing); });
    EXPECT_TRUE(Error.contains(Missing)) << Error.toStdString();
    EXPECT_EQ(Dialog->NewPolys(), nullptr);
    EXPECT_TRUE(Dialog->FName.isEmpty());
    EXPECT_TRUE(Dialog->LBFName->text().isEmpty());
    EXPECT_FALSE(Dialog->BTNimmPl->isEnabled());
}

TEST_F(ImportPolyDialogTest, ClosingWithPendingPolylinesAsksFirst) {
    // The dialog must be visible first, otherwise isVisible() could not tell a refused close from
    // an accepted one.
    Dialog->show();
    Dialog->LoadFile(WriteLines());
    Answer = mrNo;
    Dialog->BTEnd->click();
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(GetText(1448)));
    EXPECT_TRUE(Dialog->isVisible()) << "No keeps the dialog";
    Answer = mrYes;
    // The second attempt goes through reject() instead of the button, so both ways out are
    // covered.
    Dialog->reject();
    EXPECT_FALSE(Dialog->isVisible());
    EXPECT_FALSE(Dialog->WasImported);
    EXPECT_EQ(Doc->GraphicObjects()->Count(), 0);
}

} // namespace
} // namespace quarvo::test
