// The projection dialog on a page: the edits write the page at once (a drawing-area coordinate above 120 cm is
// refused), the unit grids are read back on Refresh and OK only, the corner labels follow the projection and the
// chosen unit list, and the preview shows the page.
#include "base/QuarvoTexts.h"
#include "document/TQClass_GraphicPage.h"
#include "pages/DLG_GRF_ProjectionSystem.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoCxEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

namespace quarvo::test {
namespace {

// Types into the projection dialog and checks what reaches the page behind it, its unit lists,
// corner labels and preview. SetUp hands the dialog a plain pointer to Page and fills the edits
// with InitEdits, which a test has to call again after changing the page directly. The modal
// handler stores the label texts of a message in Messages and answers OK, so a refusal does not
// block the run. TearDown clears that handler, which refers to the fixture, and drops the dialog
// before the page.
class ProjectionSystemDialogTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Page = CreateRoot<TQClass_GraphicPage>();
        Dialog = std::make_unique<TDLG_GRF_ProjectionSystem>();
        Dialog->SetWorkPrjSys(Page.get());
        Dialog->InitEdits();
        ExecModalHandler = [this](QDialog& ADialog) {
            for (const QLabel* Label : ADialog.findChildren<QLabel*>()) Messages << Label->text();
            return int(mrOk);
        };
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        Dialog.reset();
        QuarvoTest::TearDown();
    }
    // The keys arrive one by one, so an edit that reacts to each change sees 1 and 15 on the way
    // to 150.
    static void Type(TQuarvoNumericEdit* AEdit, const QString& AText) {
        AEdit->clear();
        QTest::keyClicks(AEdit, AText);
    }
    // The table takes ownership of the new items and deletes those they replace.
    static void SetRow(QTableWidget* AGrid, int ARow, const QString& AFactor, const QString& AName) {
        AGrid->setItem(ARow, 0, new QTableWidgetItem(AFactor));
        AGrid->setItem(ARow, 1, new QTableWidgetItem(AName));
    }
    // Gives each unit as factor, blank, name, so a unit without a name ends in a blank.
    // QString::number keeps six significant digits, which suits short factors; exact ones have to
    // be compared as numbers.
    static QStringList Units(const TQClass_ProjectionUnits& AUnits) {
        QStringList List;
        for (int i = 0; i < AUnits.Count(); ++i)
            List << QString::number(AUnits.UnitAt(i)->ProjectionUnitFactor()) + QLatin1Char(' ') +
                        AUnits.UnitAt(i)->ProjectionUnitName();
        return List;
    }
    TQClass_ProjectionParams& Params() const { return *Page->ProjectionParams(); }
    std::unique_ptr<TQClass_GraphicPage> Page;
    std::unique_ptr<TDLG_GRF_ProjectionSystem> Dialog;
    QStringList Messages;
};

TEST_F(ProjectionSystemDialogTest, EditsWriteThePageAtOnceAndADrawingAreaBeyond120CmIsRefused) {
    Type(Dialog->EdPapX, QStringLiteral("150"));
    EXPECT_TRUE(Messages.join(QLatin1Char('\n')).contains(GetText(1241)))
        << Messages.join(QLatin1Char('\n')).toStdString();
    // A refused entry goes back to 0, not to the last accepted number typed on the way.
    EXPECT_EQ(Params().PaperPosX(), 0);
    EXPECT_EQ(Dialog->EdPapX->Value(), 0);
    Messages.clear();
    // The limit itself is allowed. The page holds hundredths of a centimetre, so 120 is stored as
    // 12000 and 2.5 as 250.
    Type(Dialog->EdPapX, QStringLiteral("120"));
    EXPECT_EQ(Params().PaperPosX(), 12000);
    Type(Dialog->EDPapY, QStringLiteral("2.5"));
    EXPECT_EQ(Params().PaperPosY(), 250);
    EXPECT_TRUE(Messages.isEmpty());

    // Scales are entered in percent and stored as a factor: 50 becomes 0.5, and a stored 0.25 is
    // shown as 25.
    Type(Dialog->EdScaleX, QStringLiteral("50"));
    EXPECT_DOUBLE_EQ(Params().ScaleX(), 0.5);
    Type(Dialog->EDPrjY, QStringLiteral("5800000.25"));
    EXPECT_DOUBLE_EQ(Params().WorldPosY(), 5800000.25);
    Dialog->CBToDown->click();
    EXPECT_FALSE(Params().YDirectionDown());
    Dialog->CBIsOn->click();
    EXPECT_TRUE(Params().UseProjection());

    // the edits show what the page holds when the dialog starts
    Params().SetScaleY(0.25);
    Dialog->InitEdits();
    EXPECT_DOUBLE_EQ(Dialog->EdScaleY->Value(), 25);
    EXPECT_EQ(Dialog->EdPapX->Value(), 120);
}

TEST_F(ProjectionSystemDialogTest, TheUnitGridsAreReadBackOnRefreshSortedAndWithoutUnusableRows) {
    QTableWidget* Grid = Dialog->SGPosUnits;
    Grid->clearContents();
    SetRow(Grid, 0, QString(), QStringLiteral("empty"));
    SetRow(Grid, 1, QStringLiteral("abc"), QStringLiteral("text"));
    SetRow(Grid, 2, QStringLiteral("0"), QStringLiteral("zero"));
    SetRow(Grid, 3, QStringLiteral(" 1,5 "), QStringLiteral("comma"));
    SetRow(Grid, 4, QStringLiteral("0.01"), QStringLiteral("cm"));
    SetRow(Grid, 5, QStringLiteral("1000"), QStringLiteral("kilometres of the map sheet"));
    // Row 18 lies far below the other filled rows, so reading must not stop at the first empty
    // one.
    SetRow(Grid, 18, QStringLiteral("1.5"), QStringLiteral("point"));
    EXPECT_EQ(Units(*Page->PositionUnits()), QStringList{QStringLiteral("100 ")}) << "nothing read before Refresh";

    Dialog->BTAktu->click();
    const QStringList Read = Units(*Page->PositionUnits());
    ASSERT_EQ(Read.size(), 4) << Read.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Read[0], QStringLiteral("1000 kilometres of the ma")) << "20 characters of the name";
    // Equal factors are both kept. Their order among themselves is left open, so just the start of
    // each text is compared.
    EXPECT_TRUE(Read[1].startsWith(QStringLiteral("1.5 ")) && Read[2].startsWith(QStringLiteral("1.5 ")));
    EXPECT_EQ(Read[3], QStringLiteral("0.01 cm"));
    EXPECT_EQ(Units(*Page->SizeUnits()),
              (QStringList{QStringLiteral("100000 km"), QStringLiteral("100 m"), QStringLiteral("1 cm")}))
        << "the size grid as it was filled";
}

TEST_F(ProjectionSystemDialogTest, AUnitFactorSurvivesTheGridUnchanged) {
    // This local hides the fixture's function of the same name. The factors are compared as
    // doubles, without tolerance, so the grid text has to carry their full precision.
    TQClass_ProjectionUnits* Units = Page->PositionUnits();
    Units->FreeAll();
    for (const double Factor : {0.3048006096012192, 3e-11, 1234567.125}) Units->AddUnit(Factor, QStringLiteral("u"));
    Dialog->InitEdits();
    Dialog->BTAktu->click();
    QList<double> Read;
    for (int i = 0; i < Units->Count(); ++i) Read << Units->UnitAt(i)->ProjectionUnitFactor();
    EXPECT_EQ(Read, (QList<double>{1234567.125, 0.3048006096012192, 3e-11}));
    EXPECT_EQ(Dialog->SGPosUnits->item(2, 0)->text(), QStringLiteral("0.00000000003")) << "a point, no exponent";
}

TEST_F(ProjectionSystemDialogTest, TheCornerLabelsFollowTheProjectionAndTheChosenUnits) {
    Page->PageParams()->SetPageSizeX(2100);
    Params().SetWorldPosX(3500000);
    Params().SetScaleX(0.01);
    Dialog->InitEdits();
    // the projection off: centimetres on the paper
    EXPECT_EQ(Dialog->LBX2->text(), QStringLiteral("X: 21.00 cm"));
    Dialog->CBIsOn->click();
    EXPECT_EQ(Dialog->LBX1->text(), QStringLiteral("X: 35000.00 ")) << "the one position unit, factor 100";
    // The right edge is 3500000 + 2100 * 0.01 = 3500021, which the position unit's factor 100
    // turns into 35000.21. With the size units, km has the factor 100000, giving 35.00.
    EXPECT_EQ(Dialog->LBX2->text(), QStringLiteral("X: 35000.21 "));
    Dialog->RBSize->click();
    EXPECT_EQ(Dialog->LBX2->text(), QStringLiteral("X: 35.00 km"));
}

TEST_F(ProjectionSystemDialogTest, ThePreviewShowsThePageCentredInItsBox) {
    // Shown first so that the box has its final layout when it is grabbed.
    Dialog->show();
    const QImage Box = Dialog->MonBox->grab().toImage();
    const QRgb Page = Dialog->palette().color(QPalette::Dark).rgb();
    EXPECT_EQ(Box.pixel(55, 55), Page);
    EXPECT_NE(Box.pixel(3, 55), Page) << "a portrait page leaves the sides free";
    EXPECT_EQ(Box.pixel(55, 3), Page);
}

} // namespace
} // namespace quarvo::test
