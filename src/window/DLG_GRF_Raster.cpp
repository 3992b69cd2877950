/*
 * Edits a working copy of a pattern index and two colours and shows the result as a live sample.
 * The entry function copies the caller's values into the dialog before it opens, the first show
 * event loads them into the two sign boxes, and they are copied back only after OK. Choices in the
 * boxes go to SignIndex, SignColor and BackColor, and the sample is painted from these fields, not
 * from the boxes. The radio buttons decide which colour the colour box and the colour dialog act
 * on.
 */
#include "window/DLG_GRF_Raster.h"

#include "base/QuarvoTexts.h"
#include "definitions/TSGN_SgnReg.h"
#include "graphics/TQuarvoDC.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/ui/QuarvoColorDialog.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "ui/controls/SignBox.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

namespace quarvo {

namespace {

constexpr int HelpClass = 3061;
constexpr int SampleInset = 8;

// The sample area. It holds no drawing state and passes each paint event on to MonBoxPaint, so
// update() is enough to show changed fields. The painter exists only during the paint event and
// must not be kept.
class TMonBox : public QWidget {
public:
    explicit TMonBox(TDlgRaster* AOwner, QWidget* AParent) : QWidget(AParent), FOwner(AOwner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter Painter(this);
        GuardedCall([&] { FOwner->MonBoxPaint(Painter); });
    }

private:
    TDlgRaster* FOwner;
};

} // namespace

TDlgRaster::TDlgRaster(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setObjectName(QStringLiteral("DlgRaster"));
    setWindowTitle(GetText(1561));
    // Everything is placed by fixed coordinates for this size. The left group ends at 8 + 218 =
    // 226, the monitor group runs from 234 to 378, and 8 pixels remain on the right, so a wider
    // group means moving its neighbours by hand.
    setFixedSize(386, 365);
    GBSignatur = new QGroupBox(GetText(1070), this);
    GBSignatur->setObjectName(QStringLiteral("GBSignatur"));
    GBSignatur->setGeometry(8, 8, 218, 318);
    SignBox = new TSignBox(GBSignatur);
    SignBox->setObjectName(QStringLiteral("SignBox"));
    SignBox->SetSgnStyle(TSignStyle::sbsBitMap);
    SignBox->SetShowNames(true);
    SignBox->SetColRowCnt(3, 4);
    SignBox->setGeometry(8, 20, 202, 176);
    LBColor = new QLabel(GetText(1024), GBSignatur);
    LBColor->setGeometry(8, 202, 100, 16);
    SColorBox = new TSignBox(GBSignatur);
    SColorBox->setObjectName(QStringLiteral("SColorBox"));
    SColorBox->SetSgnStyle(TSignStyle::sbsColor);
    SColorBox->SetShowNames(false);
    SColorBox->SetColrTable(QString());
    SColorBox->SetColRowCnt(1, 3);
    SColorBox->setGeometry(8, 220, 100, 88);
    RBFCSign = new QRadioButton(GetText(1076), GBSignatur);
    RBFCSign->setObjectName(QStringLiteral("RBFCSign"));
    RBFCSign->setGeometry(116, 220, 96, 20);
    RBFCSign->setChecked(true);
    // Both radio buttons have GBSignatur as their parent, and Qt makes radio buttons with the same
    // parent exclude each other. Testing RBFCSign alone therefore tells which colour is being
    // edited.
    RBFCBack = new QRadioButton(GetText(1009), GBSignatur);
    RBFCBack->setObjectName(QStringLiteral("RBFCBack"));
    RBFCBack->setGeometry(116, 242, 96, 20);
    SBtnMore = new QPushButton(GetText(1013), GBSignatur);
    SBtnMore->setObjectName(QStringLiteral("SBtnMore"));
    SBtnMore->setGeometry(116, 276, 90, 24);
    GBMonitor = new QGroupBox(GetText(1028), this);
    GBMonitor->setObjectName(QStringLiteral("GBMonitor"));
    GBMonitor->setGeometry(234, 8, 144, 136);
    MonBox = new TMonBox(this, GBMonitor);
    MonBox->setObjectName(QStringLiteral("MonBox"));
    MonBox->setGeometry(4, 20, 135, 109);
    ButtonOK = new QPushButton(GetText(1559), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonOK->setGeometry(214, 333, 80, 24);
    ButtonCancel = new QPushButton(GetText(1560), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setGeometry(298, 333, 80, 24);
    ButtonHelp = new QPushButton(GetText(2684), this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    ButtonHelp->setGeometry(8, 333, 80, 24);
    ButtonHelp->hide();

    connect(SignBox, &TSignBox::SgnChange, this, [this] { GuardedCall([&] { SignBoxChange(); }); });
    connect(SColorBox, &TSignBox::SgnChange, this, [this] { GuardedCall([&] { SColorBoxChange(); }); });
    connect(RBFCSign, &QRadioButton::clicked, this, [this] { GuardedCall([&] { RBFCClick(); }); });
    connect(RBFCBack, &QRadioButton::clicked, this, [this] { GuardedCall([&] { RBFCClick(); }); });
    connect(SBtnMore, &QPushButton::clicked, this, [this] { GuardedCall([&] { SBtnMoreClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [] { PostClassHelpRequest(HelpClass); });
}

void TDlgRaster::showEvent(QShowEvent* Event) {
    TQuarvoDlgForm::showEvent(Event);
    // The setup runs on the first show only. Repeating it later would put the foreground colour
    // into the colour box even while RBFCBack is checked.
    if (FActivated) return;
    FActivated = true;
    GuardedCall([&] { FormActivate(); });
}

// The fields must hold the caller's values by now. The colour box starts with SignColor because
// RBFCSign is the button checked at construction.
void TDlgRaster::FormActivate() {
    SignBox->SetSgnIndex(SignIndex);
    SColorBox->SetColrTable(QString());
    SelectColorIndex(SignColor);
    MonBox->update();
}

// A colour that is not in the table gives a negative index, and the first cell is selected in its
// place.
void TDlgRaster::SelectColorIndex(TColor AColor) {
    const int Index = GetColorIndexByColor(QString(), AColor);
    SColorBox->SetSgnIndex(Index < 0 ? 0 : Index);
}

void TDlgRaster::SignBoxChange() {
    SignIndex = SignBox->SgnIndex();
    MonBox->update();
}

void TDlgRaster::SColorBoxChange() {
    // While IFillMod is set, the selection was moved by code and not picked by the user. Reading
    // the cell then would replace a mixed colour that is not in the table with the colour of cell
    // 0.
    if (IFillMod) return;
    const TColor Color = GetColorByIndex(QString(), SColorBox->SgnIndex());
    if (RBFCSign->isChecked())
        SignColor = Color;
    else
        BackColor = Color;
    MonBox->update();
}

void TDlgRaster::RBFCClick() {
    IFillMod = true;
    // The guard clears the flag even when the selection throws; a flag left set would make the
    // colour box ignore further choices. The sample needs no repaint here, as switching the button
    // changes neither colour.
    const auto Clear = qScopeGuard([this] { IFillMod = false; });
    SelectColorIndex(RBFCSign->isChecked() ? SignColor : BackColor);
}

void TDlgRaster::SBtnMoreClick() {
    // Target refers to the field itself while Color is a copy, so cancelling the colour dialog
    // leaves the field as it was.
    TColor& Target = RBFCSign->isChecked() ? SignColor : BackColor;
    TColor Color = Target;
    if (!ExecuteColorDialog(this, Color)) return;
    Target = Color;
    IFillMod = true;
    const auto Clear = qScopeGuard([this] { IFillMod = false; });
    SelectColorIndex(Color);
    MonBox->update();
    ButtonOK->setFocus();
}

void TDlgRaster::MonBoxPaint(QPainter& APainter) {
    const QRect Area = MonBox->rect();
    APainter.fillRect(Area, Qt::white);
    if (!QuarvoBrushStylePalette) return;
    // A pen of width 0 is cosmetic: the outline stays one pixel wide at any scale.
    APainter.setPen(QPen(Qt::black, 0, Qt::SolidLine));
    DrawBrushStyleSample(APainter, Area.adjusted(SampleInset, SampleInset, -SampleInset, -SampleInset), SignIndex,
                         BackColor, SignColor);
}

// The background colour comes before the foreground colour here, the reverse of ExecuteRasterDlg.
// Both are TColor, so swapped arguments would still compile.
void DrawBrushStyleSample(QPainter& APainter, const QRect& ARect, int ABrushStyle, TColor ABackColor,
                          TColor ASignColor) {
    if (!QuarvoBrushStylePalette) return;
    TQuarvoDC DC(&APainter);
    QColor OldBKC, OldTextC;
    DC.SelectBrush(QuarvoBrushStylePalette->CreateStyleBrush(DC, ABrushStyle, ABackColor, ASignColor, OldBKC, OldTextC));
    // The two old colours from CreateStyleBrush are handed back on release. The guard is declared
    // after DC, so it runs after the rectangle is drawn and while DC still exists.
    const auto Release = qScopeGuard([&] { TQClass_BrushStylePalette::ReleaseStyleBrush(DC, OldBKC, OldTextC); });
    // right() and bottom() of a QRect name the last pixel inside, so 1 is added to get the edge
    // behind it. For the 135 by 109 sample box the inset area ends at 126, 100, and the call gets
    // 8, 8, 127, 101.
    DC.Rectangle(ARect.left(), ARect.top(), ARect.right() + 1, ARect.bottom() + 1);
}

bool ExecuteRasterDlg(qint32& ASignIndex, TColor& ASignColor, TColor& ABackColor, const QPoint& APosition) {
    TDlgRaster Dialog(QApplication::activeWindow());
    // These fields are set before ExecModal because the first show event loads the boxes from
    // them.
    Dialog.SignIndex = ASignIndex;
    Dialog.SignColor = ASignColor;
    Dialog.BackColor = ABackColor;
    Dialog.MoveToPosition(APosition, TEW_PosType::ewpt_Center);
    if (ExecModal(Dialog) != mrOk) return false;
    ASignIndex = Dialog.SignIndex;
    ASignColor = Dialog.SignColor;
    ABackColor = Dialog.BackColor;
    return true;
}

} // namespace quarvo
