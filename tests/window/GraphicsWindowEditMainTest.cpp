// Drawing and undoing in the graphics window started from the real main window: a rectangle drawn with the mouse,
// its position in the status bar, Ctrl+Z and Ctrl+Shift+Z seen in the pixels of the surface; the Dutch keys of undo
// and redo; the projection model, the polyline import and the layer-boundary import from the menus, each one undo
// step.
#include "editors/EditorTestSupport.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "pages/DLG_GRF_ImportGOK.h"
#include "pages/DLG_GRF_ImportPoly.h"
#include "pages/DLG_GRF_ProjectionSystem.h"
#include "platform/Messages.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_PolyPoints.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionParams.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace quarvo::test {

// A single-object frame that notes what the property panel holds while a node is put into it.
class TPanelNotingFrame : public TQClass_SObjectFrame {
    QUARVO_CLASS(TPanelNotingFrame, TQClass_SObjectFrame)
public:
    // Notes the panel's object before the base class connects anything, so the entry shows the
    // state in the middle of the replacement. The base result is returned unchanged, so the frame
    // otherwise fills as usual.
    bool DATA_ConnectDataClass(TQ_Quarvo* ADataClass, TQClass_QQSingleQuery* AQOMSingleQuery,
                               quint8 AConnectOptions) override {
        if (Panel) HeldMeanwhile.push_back(Panel->PropertyObject());
        return TQClass_SObjectFrame::DATA_ConnectDataClass(ADataClass, AQOMSingleQuery, AConnectOptions);
    }
    // Not owned. While it is null, connects are passed on without being noted.
    TQuarvoFrameHandler* Panel = nullptr;
    // One entry per connect made while Panel is set. A null entry means the panel held no object
    // at that moment.
    std::vector<TQ_Quarvo*> HeldMeanwhile;
};
QUARVO_CLASS_IMPL(TPanelNotingFrame)

namespace {

class GraphicsWindowEditMainTest : public EditorTest {
protected:
    // The handlers set by the tests capture local variables by reference, and those are gone by
    // now. The handler must be cleared before the base teardown, or a dialog opened there would
    // call into dead variables.
    void TearDown() override {
        ExecModalHandler = nullptr;
        EditorTest::TearDown();
    }
    // The graphics window with a new empty page in front.
    TGRF_MAIN* OpenWindow() {
        StartGraphicsAt(Borehole(1));
        auto* Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
        if (!Graphic) return nullptr;
        // Ctrl+N changes the active page, so callers ask for GetActGRFPage() only after this
        // method has returned.
        QTest::keyClick(Graphic->GetActGRFPage()->GRFWin->viewport(), Qt::Key_N, Qt::ControlModifier);
        QCoreApplication::processEvents();
        return Graphic;
    }
    // The surface's pixels in the rectangle's area.
    static QImage Area(TQGPaintForm* S, const QRect& AArea) {
        // repaint() paints at once instead of queueing, so the image shows the current state.
        // AArea is in viewport coordinates, and two images compare equal only if they were taken
        // with the same rectangle.
        S->viewport()->repaint();
        return S->viewport()->grab().toImage().copy(AArea);
    }
    // A rectangle from A to B with the rectangle tool; the pointer tool afterwards.
    static void DrawRectangle(TGRF_MAIN* W, const QPoint& A, const QPoint& B) {
        W->ToolButton(1055)->click();
        TQGPaintForm* S = W->GetActGRFPage()->GRFWin;
        QWidget* Port = S->viewport();
        QTest::mousePress(Port, Qt::LeftButton, Qt::NoModifier, A);
        S->MouseTimerTick(); // the drag delay is over
        // The drag goes through the midpoint before it reaches B: from (200,150) to (320,260) the
        // first move is to (260,205).
        QTest::mouseMove(Port, (A + B) / 2);
        QTest::mouseMove(Port, B);
        QTest::mouseRelease(Port, Qt::LeftButton, Qt::NoModifier, B);
        QCoreApplication::processEvents();
    }
};

TEST_F(GraphicsWindowEditMainTest, ARectangleDrawnWithTheMouseGoesWithUndoAndComesBackWithRedo) {
    TGRF_MAIN* Graphic = OpenWindow();
    ASSERT_NE(Graphic, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    TQGPaintForm* S = Graphic->GetActGRFPage()->GRFWin;
    const QPoint A(200, 150), B(320, 260);
    // Four pixels are added on each side so that the outline and the marks on it fall inside: x
    // runs from 196 to 324 and y from 146 to 264.
    const QRect Around = QRect(A, B).adjusted(-4, -4, 4, 4);
    // Has to be taken before the drawing, as all later images are compared with it.
    const QImage Background = Area(S, Around);

    DrawRectangle(Graphic, A, B);
    ASSERT_EQ(S->Graphic()->GraphicObjects()->Count(), 1);
    const QImage Drawn = Area(S, Around);
    EXPECT_NE(Drawn, Background) << "the rectangle's outline and marks";
    EXPECT_FALSE(Graphic->StatusPanelText(1).trimmed().isEmpty()) << "its position in panel 1";

    QTest::keyClick(S->viewport(), Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    // The surface is read again from the active page, so the checks apply to what is in front
    // after the undo.
    S = Graphic->GetActGRFPage()->GRFWin;
    EXPECT_EQ(S->Graphic()->GraphicObjects()->Count(), 0);
    // The images must match exactly, so a selection mark left behind would fail here even though
    // the element is gone.
    EXPECT_EQ(Area(S, Around), Background) << "undo removed it";

    QTest::keyClick(S->viewport(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(S->Graphic()->GraphicObjects()->Count(), 1);
    // Compared with the background and not with Drawn, so the redone rectangle may carry other
    // marks than right after drawing.
    EXPECT_NE(Area(S, Around), Background) << "redo brought it back";
}

TEST_F(GraphicsWindowEditMainTest, DutchKeysUndoWithZAndRedoWithY) {
    TGRF_MAIN* Graphic = OpenWindow();
    ASSERT_NE(Graphic, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    DrawRectangle(Graphic, QPoint(200, 150), QPoint(320, 260));
    TQGPaintForm* S = Graphic->GetActGRFPage()->GRFWin;
    ASSERT_EQ(S->Graphic()->GraphicObjects()->Count(), 1);
    // Hands the key straight to the form's key handler, independent of focus. The result is the
    // handler's own answer whether it used the key.
    const auto Key = [&](int AKey, Qt::KeyboardModifiers AMods) {
        QKeyEvent Event(QEvent::KeyPress, AKey, AMods);
        return Graphic->FormKeyDown(&Event);
    };
    // The language is global and is set back at the end of the test. Only EXPECT checks stand in
    // between: a failing ASSERT would return early and leave later tests running in Dutch.
    CurrentUILanguage = TResourceLanguage::gstr_dutch;
    EXPECT_TRUE(Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier)) << "Ctrl+Shift+Z undoes in Dutch";
    EXPECT_EQ(S->Graphic()->GraphicObjects()->Count(), 0);
    EXPECT_TRUE(Key(Qt::Key_Y, Qt::ControlModifier));
    EXPECT_EQ(S->Graphic()->GraphicObjects()->Count(), 1);
    EXPECT_TRUE(Key(Qt::Key_Z, Qt::ControlModifier));
    EXPECT_EQ(S->Graphic()->GraphicObjects()->Count(), 0);
    // The last key was an undo that emptied the page, so redo (106) is available and undo (105) is
    // not.
    EXPECT_TRUE(Graphic->MenuItemEnabled(106));
    EXPECT_FALSE(Graphic->MenuItemEnabled(105));
    CurrentUILanguage = TResourceLanguage::gstr_english;
}

// The projection model and the polyline import from their menu entries: Cancel changes nothing, OK and an import
// change the document as one undo step each, which Ctrl+Z takes back.
TEST_F(GraphicsWindowEditMainTest, TheProjectionModelAndThePolylineImportAreOneUndoStepEach) {
    TGRF_MAIN* Graphic = OpenWindow();
    ASSERT_NE(Graphic, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    TQGPaintForm* S = Graphic->GetActGRFPage()->GRFWin;
    // Goes through S on each call, and S is captured by reference. After an undo, once S has been
    // read again, this gives the parameters of the restored page and not a pointer kept from
    // before.
    const auto Projection = [&] { return S->Graphic()->GraphicPage()->ProjectionParams(); };
    ASSERT_FALSE(Projection()->UseProjection());
    // Captured by reference, so one handler serves both the Cancel run and the OK run.
    int Answer = mrCancel;
    ExecModalHandler = [&](QDialog& ADialog) {
        auto* Dialog = qobject_cast<TDLG_GRF_ProjectionSystem*>(&ADialog);
        if (!Dialog) return int(mrCancel);
        // The edits are made in both runs, so the Cancel run shows that changed fields are
        // dropped, not merely that an untouched dialog does nothing.
        Dialog->CBIsOn->click();
        Dialog->EdPapX->SetValue(5);
        if (Answer == mrOk) Dialog->ButtonOK->click();
        return Answer;
    };
    ASSERT_TRUE(Graphic->MenuItemEnabled(218));
    Graphic->CommandAction(218)->trigger();
    EXPECT_FALSE(Projection()->UseProjection()) << "Cancel leaves the page";
    EXPECT_FALSE(S->CanDoBackStep());
    Answer = mrOk;
    Graphic->CommandAction(218)->trigger();
    EXPECT_TRUE(Projection()->UseProjection());
    // The 5 entered in the dialog is stored as 500, a factor of 100.
    EXPECT_EQ(Projection()->PaperPosX(), 500);
    EXPECT_TRUE(S->Graphic()->GetBackStepMenuName().contains(GetText(1541)))
        << S->Graphic()->GetBackStepMenuName().toStdString();

    const QString Lines = FTempFolder.filePath(QStringLiteral("Lines.lin"));
    QFile File(Lines);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("1\n1 2\n3 4\nEND\nEND\n");
    File.close();
    ExecModalHandler = [&](QDialog& ADialog) {
        auto* Dialog = qobject_cast<TDLG_GRF_ImportPoly*>(&ADialog);
        if (!Dialog) return int(mrCancel);
        Dialog->LoadFile(Lines);
        // The button puts the polyline into the document while the dialog is still open, which is
        // why the import counts although the handler returns Cancel.
        Dialog->BTNimmPl->click();
        Dialog->BTEnd->click();
        return int(mrCancel);
    };
    Graphic->CommandAction(1016)->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(S->Graphic()->GraphicObjects()->Count(), 1);
    EXPECT_TRUE(S->Graphic()->GetBackStepMenuName().contains(GetText(1542)));

    // Undo runs backwards: the first Ctrl+Z removes only the polyline and leaves the projection
    // on, the second takes back the projection. One shared step would fail the check in between.
    QTest::keyClick(S->viewport(), Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    S = Graphic->GetActGRFPage()->GRFWin;
    EXPECT_EQ(S->Graphic()->GraphicObjects()->Count(), 0);
    EXPECT_TRUE(Projection()->UseProjection());
    QTest::keyClick(S->viewport(), Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    S = Graphic->GetActGRFPage()->GRFWin;
    EXPECT_FALSE(Projection()->UseProjection()) << "the page before the projection model";
}

TEST_F(GraphicsWindowEditMainTest, LayerBoundariesAreCutWithTheMasterSectionInOneUndoStep) {
    TGRF_MAIN* Graphic = OpenWindow();
    ASSERT_NE(Graphic, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    TQGPaintForm* S = Graphic->GetActGRFPage()->GRFWin;
    auto* Section = dynamic_cast<TQClass_Section*>(S->Graphic()->SECTION_Master());
    ASSERT_NE(Section, nullptr);
    EXPECT_FALSE(Graphic->MenuItemEnabled(1017)) << "no section line yet";
    // Two legs of 100 m with a right angle at (100,0), so positions along the line run from 0 to
    // 200 m.
    for (const auto& [X, Y] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}})
        Section->GetSectionPoints()->AddPoint(X, Y, 0, 0, QString(), -1);
    Section->CalcSectionPointsDistance();
    Section->GetSectionParams()->GetScaleParams()->SetScale(100);
    Section->GetSectionParams()->PrepareProjectionParams(*S->Graphic()->GraphicPage()->ProjectionParams(), 52.5);
    ASSERT_TRUE(Graphic->MenuItemEnabled(1017));

    // The file is closed when the local QFile goes out of scope, so its content is on disk before
    // a dialog reads it. EXPECT is used because ASSERT cannot stand in a lambda that returns a
    // value.
    const auto Write = [&](const char* AName, const QByteArray& AText) {
        const QString Path = FTempFolder.filePath(QLatin1String(AName));
        QFile File(Path);
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(AText);
        return Path;
    };
    // two points on the line (at the highest top, and 1 m lower 90 m on), one before it and one beyond its end
    const QString Surface = Write("Surface.pnt", "1 10 3 52.5\n2 -5 -1 50\n3 100 50 51.5\n4 101 120 40\nEND\n");
    const QString Beside = Write("Beside.pnt", "1 500 500 0\n2 600 600 0\nEND\n");
    QString File;
    // File and Act are captured by reference by the handler below. Each phase sets them and
    // triggers the menu command again.
    std::function<void(TDLG_GRF_ImportGOK&)> Act;
    ExecModalHandler = [&](QDialog& ADialog) {
        auto* Dialog = qobject_cast<TDLG_GRF_ImportGOK*>(&ADialog);
        // Warnings and questions raised by the import dialog arrive here too. Their text is kept
        // in Shown for the checks, and they are answered with Yes.
        if (!Dialog) {
            Shown << DialogText(ADialog);
            return int(mrYes);
        }
        Dialog->LoadFile(File);
        if (Act) Act(*Dialog);
        Dialog->BTEnd->click();
        return int(mrCancel);
    };
    const auto Elements = [&] { return S->Graphic()->GraphicObjects(); };
    // Gives an empty list for a null element or one without points, so a comparison fails instead
    // of crashing.
    const auto PagePoints = [](TQClass_GraphicElementar* AElement) {
        std::vector<TPoint> Points;
        const auto* Poly = AElement ? AElement->GetObjectAs<TQClass_PolyPoints>(3) : nullptr;
        for (int i = 0; Poly && i < Poly->Count(); ++i) Points.push_back(Poly->PointAt(i)->Point());
        return Points;
    };
    // Point 1 meets the first leg at 10 m, point 3 the second leg at 100 + 50 = 150 m. The 140 m
    // between them become 2000 - 600 = 1400 page units, 10 per metre. The heights 52.5 and 51.5
    // differ by 1 m, which becomes 100 units, and y grows downwards. The reference height 52.5
    // passed above lies at y = 500.
    const std::vector<TPoint> Expected{{600, 500}, {2000, 600}};

    // points off the line: the warning, nothing added, no undo step
    File = Beside;
    Act = [&](TDLG_GRF_ImportGOK& ADialog) { EXPECT_FALSE(ADialog.BTNimmPl->isEnabled()); };
    Graphic->CommandAction(1017)->trigger();
    // Stops the test before last() is called on an empty list.
    ASSERT_FALSE(Shown.isEmpty());
    EXPECT_TRUE(Shown.last().contains(GetText(1499))) << Shown.last().toStdString();
    EXPECT_EQ(Elements()->Count(), 0);
    EXPECT_FALSE(S->CanDoBackStep());

    // the boundary, red while pending, goes in black
    File = Surface;
    Act = [&](TDLG_GRF_ImportGOK& ADialog) {
        // Inside this lambda a failing ASSERT leaves only the lambda. The handler still closes the
        // dialog.
        ASSERT_NE(ADialog.NewPoly(), nullptr);
        EXPECT_EQ(PagePoints(ADialog.NewPoly()), Expected);
        // TColor keeps red in its lowest byte, so 255 is pure red.
        EXPECT_EQ(ADialog.NewPoly()->GetOutLine()->Color(), TColor(255));
        // Counts all points read from the file, while only two of them lie along the line and form
        // the boundary.
        EXPECT_EQ(ADialog.LBPntC->text(), QStringLiteral("4"));
        // the plan shows the section line in blue and the points read in red
        const QImage Plan = ADialog.MonLine->grab().toImage();
        // One pixel of exactly this colour is enough; blended edge pixels do not count.
        const auto Has = [&](QRgb AColor) {
            for (int y = 0; y < Plan.height(); ++y)
                for (int x = 0; x < Plan.width(); ++x)
                    if (Plan.pixel(x, y) == AColor) return true;
            return false;
        };
        EXPECT_TRUE(Has(qRgb(0, 0, 255)));
        EXPECT_TRUE(Has(qRgb(255, 0, 0)));
        // Taking the boundary over clears the pending one, so closing the dialog afterwards has
        // nothing left to ask about.
        ADialog.BTNimmPl->click();
        EXPECT_EQ(ADialog.NewPoly(), nullptr);
    };
    Graphic->CommandAction(1017)->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(Elements()->Count(), 1);
    TQClass_GraphicElementar* Boundary = Elements()->ElementAt(0);
    EXPECT_EQ(PagePoints(Boundary), Expected);
    EXPECT_EQ(Boundary->GetOutLine()->Color(), TColor(0));
    EXPECT_TRUE(Boundary->GetBasic()->Style() & TQClass_GraphicBasic::StyleFixed);
    EXPECT_TRUE(S->Graphic()->GetBackStepMenuName().contains(GetText(1543)));

    // anchor points: one 5 mm symbol on each point, the boundary itself stays out
    Act = [&](TDLG_GRF_ImportGOK& ADialog) { ADialog.BtNummPt->click(); };
    Graphic->CommandAction(1017)->trigger();
    QCoreApplication::processEvents();
    // The boundary from the previous run plus two symbols. The points before and beyond the line
    // get none.
    ASSERT_EQ(Elements()->Count(), 3);
    for (int i = 0; i < 2; ++i) {
        // Element 0 is the boundary, so the symbols start at index 1, in the order of the points.
        TQClass_GraphicElementar* Symbol = Elements()->ElementAt(1 + i);
        // a symbol stands centred on its position
        const TRect& R = Symbol->ExtR;
        EXPECT_EQ((TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}), Expected[i]);
        // 50 units for 5 mm, so one page unit is 0.1 mm. Around x = 600 the symbol reaches from
        // 575 to 625.
        EXPECT_EQ(R.Width(), 50);
    }

    // closing with a pending boundary asks first; the answer Yes drops it
    const int Questions = int(Shown.size());
    // Without an action the boundary built by LoadFile is still pending when the handler clicks
    // BTEnd, and the question comes back through the same handler.
    Act = nullptr;
    Graphic->CommandAction(1017)->trigger();
    ASSERT_EQ(int(Shown.size()), Questions + 1);
    EXPECT_TRUE(Shown.last().contains(GetText(1498)));
    EXPECT_EQ(Elements()->Count(), 3);

    // The dropped boundary left no undo step of its own: the first Ctrl+Z already reaches the
    // anchor points and goes from 3 elements to 1.
    QTest::keyClick(S->viewport(), Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    S = Graphic->GetActGRFPage()->GRFWin;
    EXPECT_EQ(S->Graphic()->GraphicObjects()->Count(), 1) << "undo takes the anchor points back in one step";
}

// The tree's node dropped on the frame the property panel shows: the panel lets go of the frame while its objects
// are replaced and shows it again afterwards.
TEST_F(GraphicsWindowEditMainTest, ANodeDroppedOnTheShownFrameFillsItWhileThePanelLetsGo) {
    TGRF_MAIN* Graphic = OpenWindow();
    ASSERT_NE(Graphic, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    TQGPaintForm* S = Graphic->GetActGRFPage()->GRFWin;
    TQClass_Graphic& Doc = *S->Graphic();
    auto* Frame = Doc.GraphicObjects()->AddClassToCollection<TPanelNotingFrame>();
    Frame->SetElementPosition(500, 1800, 1000, 1000);
    Doc.Q4_SelectedElement = Frame;
    Graphic->Props_Show();
    // Set only after Props_Show(), so that connects made before the drop are not noted.
    Frame->Panel = Graphic->GraphicFrameHandler();
    // The panel must hold the frame beforehand, otherwise the null noted during the drop would
    // prove nothing.
    ASSERT_EQ(Frame->Panel->PropertyObject(), Frame);
    // The drop target has to be set before the message is sent. The checks follow directly because
    // SendMessage returns only after the message has been handled.
    S->DragDropDest = TQGPaintForm::IdentityOf(Frame);
    SendMessage(Graphic, RegisterWindowMessage(QStringLiteral("Quarvo-MQG")), 14, 0);
    // Exactly one null entry is expected: an empty list would mean the frame was never connected,
    // and a second entry that it was connected twice.
    EXPECT_EQ(Frame->HeldMeanwhile, std::vector<TQ_Quarvo*>{nullptr}) << "the panel let go during the drop";
    EXPECT_EQ(Frame->Panel->PropertyObject(), Frame) << "and shows the frame again";
}

} // namespace
} // namespace quarvo::test
