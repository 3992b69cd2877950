/*
 * Builds the dialog at fixed coordinates and ties its controls to one page, reached through
 * FWorkPrjSys. InitEdits carries data from the page to the controls; the handlers made in
 * ConnectEdits carry each change back and then have UpdateLabels recompute the corner texts.
 * FInInit separates the two directions, so that loading the controls does not count as editing.
 * The unit grids have no change handler and travel through FillGrid and ReadGrid instead.
 * ExecuteProjectionSystemDialog lends the dialog a caller's page for one modal run and takes it
 * back at the end.
 */
#include "pages/DLG_GRF_ProjectionSystem.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_GraphicPage.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoCxEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <cmath>

namespace quarvo {

namespace {

constexpr int HelpTopic = 3383;

// Hands its painting to the dialog's MonBoxPaint, which knows the page. The owner pointer needs no
// check because the box is a descendant of the dialog and is deleted with it.
class TMonBox : public QWidget {
public:
    TMonBox(TDLG_GRF_ProjectionSystem* AOwner, QWidget* AParent) : QWidget(AParent), FOwner(AOwner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter Painter(this);
        GuardedCall([&] { FOwner->MonBoxPaint(Painter); });
    }

private:
    TDLG_GRF_ProjectionSystem* FOwner;
};

// The parent owns the label, so callers that need no later access, as for "X:" and "cm", can drop
// the returned pointer.
QLabel* Label(const QString& AText, QWidget* AParent, int X, int Y, int W = 60) {
    auto* L = new QLabel(AText, AParent);
    L->setGeometry(X, Y, W, 20);
    return L;
}

TQuarvoNumericEdit* NumberEdit(const char* AName, int ADecimals, int AMaxLength, QWidget* AParent, int X, int Y) {
    auto* E = new TQuarvoNumericEdit(AParent);
    E->setObjectName(QLatin1String(AName));
    E->DefineFloatInput(ADecimals, true, false, false);
    E->setMaxLength(AMaxLength);
    E->setGeometry(X, Y, 100, 22);
    return E;
}

// The height leaves room for the header and five rows of 20 pixels; the other 14 of the 19 rows
// are reached by scrolling. The two columns take 150 of the 172 pixels, and the rest is for the
// scroll bar, which is kept visible.
QTableWidget* UnitGrid(const char* AName, QWidget* AParent, int X, int Y) {
    auto* G = new QTableWidget(TDLG_GRF_ProjectionSystem::UnitRows, 2, AParent);
    G->setObjectName(QLatin1String(AName));
    G->setHorizontalHeaderLabels({GetText(1261), GetText(1262)});
    G->verticalHeader()->hide();
    G->horizontalHeader()->setDefaultSectionSize(75);
    G->horizontalHeader()->setFixedHeight(20);
    G->verticalHeader()->setDefaultSectionSize(20);
    G->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    G->setGeometry(X, Y, 172, 5 * 20 + 22);
    return G;
}

// The factor as the grid shows it: a decimal point, no exponent, the fewest digits that read back as the same
// factor (a fixed number of decimals would round small factors to 0 and long ones to other values).
QString FactorText(double AFactor) {
    return QString::number(AFactor, 'f', QLocale::FloatingPointShortest);
}

} // namespace

// FOwnPage is declared before FWorkPrjSys in the class, so it is already built when its pointer is
// taken here. Swapping the two members would read an empty pointer. FWorkPrjSys is thus not null
// from the start, and the methods use it without a check.
TDLG_GRF_ProjectionSystem::TDLG_GRF_ProjectionSystem(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), FOwnPage(CreateRoot<TQClass_GraphicPage>()), FWorkPrjSys(FOwnPage.get()) {
    setObjectName(QStringLiteral("DLG_GRF_ProjectionSystem"));
    setWindowTitle(GetText(1267));
    // The controls have fixed positions and no layout, so a resized window would only show empty
    // space or cut them off.
    setFixedSize(598, 446);

    GBPrjParams = new QGroupBox(GetText(1251), this);
    GBPrjParams->setObjectName(QStringLiteral("GBPrjParams"));
    GBPrjParams->setGeometry(8, 8, 582, 136);
    LBVorlage = Label(GetText(1252) + QLatin1Char(':'), GBPrjParams, 32, 20, 130);
    LBProjektion = Label(GetText(1253), GBPrjParams, 172, 20, 130);
    LBPrjScale = Label(GetText(1254), GBPrjParams, 312, 20, 100);
    Label(QStringLiteral("X:"), GBPrjParams, 10, 44, 20);
    EdPapX = NumberEdit("EdPapX", 2, 8, GBPrjParams, 32, 42);
    Label(QStringLiteral("cm"), GBPrjParams, 136, 44, 30);
    EDPrjX = NumberEdit("EDPrjX", 4, 20, GBPrjParams, 172, 42);
    Label(QStringLiteral("cm"), GBPrjParams, 276, 44, 30);
    EdScaleX = NumberEdit("EdScaleX", 2, 20, GBPrjParams, 312, 42);
    CBToRight = new QCheckBox(GetText(1258), GBPrjParams);
    CBToRight->setObjectName(QStringLiteral("CBToRight"));
    CBToRight->setGeometry(418, 42, 160, 22);
    Label(QStringLiteral("Y:"), GBPrjParams, 10, 74, 20);
    EDPapY = NumberEdit("EDPapY", 2, 9, GBPrjParams, 32, 72);
    Label(QStringLiteral("cm"), GBPrjParams, 136, 74, 30);
    EDPrjY = NumberEdit("EDPrjY", 4, 20, GBPrjParams, 172, 72);
    Label(QStringLiteral("cm"), GBPrjParams, 276, 74, 30);
    EdScaleY = NumberEdit("EdScaleY", 2, 20, GBPrjParams, 312, 72);
    CBToDown = new QCheckBox(GetText(1259), GBPrjParams);
    CBToDown->setObjectName(QStringLiteral("CBToDown"));
    CBToDown->setGeometry(418, 72, 160, 22);
    CBIsOn = new QCheckBox(GetText(1260), GBPrjParams);
    CBIsOn->setObjectName(QStringLiteral("CBIsOn"));
    CBIsOn->setGeometry(32, 104, 250, 22);

    GBUnits = new QGroupBox(GetText(1255), this);
    GBUnits->setObjectName(QStringLiteral("GBUnits"));
    GBUnits->setGeometry(8, 152, 422, 252);
    LBUPos = Label(GetText(1256), GBUnits, 8, 20, 172);
    SGPosUnits = UnitGrid("SGPosUnits", GBUnits, 8, 42);
    LBUSize = Label(GetText(1257), GBUnits, 214, 20, 172);
    SGSizeUnits = UnitGrid("SGSizeUnits", GBUnits, 214, 42);

    GB3 = new QGroupBox(GetText(1270), this);
    GB3->setObjectName(QStringLiteral("GB3"));
    GB3->setGeometry(438, 152, 152, 252);
    RBPos = new QRadioButton(GetText(1256), GB3);
    RBPos->setObjectName(QStringLiteral("RBPos"));
    RBPos->setGeometry(8, 20, 136, 20);
    // Set before UpdateLabels first runs, which takes the size units whenever this button is not
    // checked.
    RBPos->setChecked(true);
    RBSize = new QRadioButton(GetText(1257), GB3);
    RBSize->setObjectName(QStringLiteral("RBSize"));
    RBSize->setGeometry(8, 40, 136, 20);
    LBX1 = Label(QString(), GB3, 8, 62, 136);
    LBY1 = Label(QString(), GB3, 8, 78, 136);
    MonBox = new TMonBox(this, GB3);
    MonBox->setObjectName(QStringLiteral("MonBox"));
    MonBox->setGeometry(21, 98, 110, 110);
    LBX2 = Label(QString(), GB3, 8, 208, 136);
    LBY2 = Label(QString(), GB3, 8, 224, 136);
    LBX2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LBY2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    BTAktu = new QPushButton(GetText(1269), this);
    BTAktu->setObjectName(QStringLiteral("BTAktu"));
    BTAktu->setGeometry(438, 412, 80, 24);

    ButtonHelp = new QPushButton(GetText(2684), this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    ButtonHelp->setGeometry(8, 412, 80, 24);
    ButtonOK = new QPushButton(GetText(1651), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonOK->setGeometry(262, 412, 80, 24);
    ButtonCancel = new QPushButton(GetText(1652), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setGeometry(346, 412, 80, 24);

    ConnectEdits();
    // The clicked signal comes once per user action. With toggled, both buttons of the pair would
    // report each switch and the labels would be computed twice.
    connect(RBPos, &QRadioButton::clicked, this, [this] { GuardedCall([&] { UpdateLabels(); }); });
    connect(RBSize, &QRadioButton::clicked, this, [this] { GuardedCall([&] { UpdateLabels(); }); });
    connect(BTAktu, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTAktuClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    InitEdits();
}

// Defined here because the header only forward-declares TQClass_GraphicPage, and deleting FOwnPage
// needs the full type.
TDLG_GRF_ProjectionSystem::~TDLG_GRF_ProjectionSystem() = default;

// Only redirects the pointer. The controls keep the values of the former page until InitEdits is
// called, so the two calls belong together when the dialog stays in use.
void TDLG_GRF_ProjectionSystem::SetWorkPrjSys(TQClass_GraphicPage* APage) {
    FWorkPrjSys = APage ? APage : FOwnPage.get();
}

void TDLG_GRF_ProjectionSystem::ConnectEdits() {
    // Wires one number edit to one setter. FWorkPrjSys is read when the text changes, not when the
    // connection is made, so SetWorkPrjSys needs no reconnecting. The signal also comes for text
    // set by code, which is why FInInit is tested first.
    const auto Edit = [this](TQuarvoNumericEdit* AEdit, auto AApply) {
        connect(AEdit, &QLineEdit::textChanged, this, [this, AEdit, AApply] {
            if (FInInit) return;
            GuardedCall([&] {
                AApply(*FWorkPrjSys->ProjectionParams(), AEdit->Value());
                UpdateLabels();
            });
        });
    };
    // The paper edits do not use the common helper, since their value must pass a limit and be
    // converted before it is stored.
    connect(EdPapX, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { PaperChange(EdPapX, true); }); });
    connect(EDPapY, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { PaperChange(EDPapY, false); }); });
    Edit(EDPrjX, [](TQClass_ProjectionParams& P, double V) { P.SetWorldPosX(V); });
    Edit(EDPrjY, [](TQClass_ProjectionParams& P, double V) { P.SetWorldPosY(V); });
    // The edit shows the scale times 100: an input of 150 is stored as 1.5, and InitEdits
    // multiplies by 100 again.
    Edit(EdScaleX, [](TQClass_ProjectionParams& P, double V) { P.SetScaleX(V / 100); });
    Edit(EdScaleY, [](TQClass_ProjectionParams& P, double V) { P.SetScaleY(V / 100); });
    // Takes the setter as a member pointer, so one lambda serves all three boxes. The toggled
    // signal also comes from setChecked in InitEdits, hence the same FInInit test.
    const auto Check = [this](QCheckBox* ABox, void (TQClass_ProjectionParams::*ASet)(bool)) {
        connect(ABox, &QCheckBox::toggled, this, [this, ABox, ASet] {
            if (FInInit) return;
            GuardedCall([&] {
                (FWorkPrjSys->ProjectionParams()->*ASet)(ABox->isChecked());
                UpdateLabels();
            });
        });
    };
    Check(CBToRight, &TQClass_ProjectionParams::SetXDirectionRight);
    Check(CBToDown, &TQClass_ProjectionParams::SetYDirectionDown);
    Check(CBIsOn, &TQClass_ProjectionParams::SetUseProjection);
}

void TDLG_GRF_ProjectionSystem::PaperChange(TQuarvoNumericEdit* AEdit, bool AIsX) {
    if (FInInit) return;
    const double Value = AEdit->Value();
    // Exactly 120 is still accepted.
    if (Value > MaxPaperCm) {
        MsgDlg(GetText(1241), GetText(1635), TMsgDlgType::mtWarning);
        // the edit's own change stores the 0
        AEdit->SetValue(0);
        // By now the nested call for the 0 has stored it and refreshed the labels. Going on would
        // store the refused number after all, as Value still holds it.
        return;
    }
    TQClass_ProjectionParams& P = *FWorkPrjSys->ProjectionParams();
    // Centimetres become hundredths of a centimetre, which are tenths of a millimetre: 12.34 gives
    // 1234. Rounding matters because 0.29 * 100 is slightly below 29 in floating point and would
    // be cut to 28.
    const qint32 Tenths = qint32(std::lround(Value * 100));
    if (AIsX)
        P.SetPaperPosX(Tenths);
    else
        P.SetPaperPosY(Tenths);
    UpdateLabels();
}

void TDLG_GRF_ProjectionSystem::InitEdits() {
    // Without the flag, filling the first edit would already write back to the page and refresh
    // the labels while the other controls still show old values.
    FInInit = true;
    const TQClass_ProjectionParams& P = *FWorkPrjSys->ProjectionParams();
    // Dividing by 100.0 keeps the fraction: 1234 is shown as 12.34, where a whole-number division
    // would give 12.
    EdPapX->SetValue(P.PaperPosX() / 100.0);
    EDPapY->SetValue(P.PaperPosY() / 100.0);
    EDPrjX->SetValue(P.WorldPosX());
    EDPrjY->SetValue(P.WorldPosY());
    EdScaleX->SetValue(P.ScaleX() * 100);
    EdScaleY->SetValue(P.ScaleY() * 100);
    CBToRight->setChecked(P.XDirectionRight());
    CBToDown->setChecked(P.YDirectionDown());
    CBIsOn->setChecked(P.UseProjection());
    FillGrid(SGPosUnits, FWorkPrjSys->PositionUnits());
    FillGrid(SGSizeUnits, FWorkPrjSys->SizeUnits());
    FInInit = false;
    // The handlers skipped their label refresh during loading, so it is done once here.
    UpdateLabels();
}

void TDLG_GRF_ProjectionSystem::FillGrid(QTableWidget* AGrid, const TQClass_ProjectionUnits* AUnits) {
    AGrid->clearContents();
    // A missing list counts as empty and leaves the grid blank.
    const int Count = AUnits ? std::min(AUnits->Count(), UnitRows) : 0;
    for (int i = 0; i < Count; ++i) {
        const TQClass_ProjectionUnit* Unit = AUnits->UnitAt(i);
        if (!Unit) continue;
        AGrid->setItem(i, 0, new QTableWidgetItem(FactorText(Unit->ProjectionUnitFactor())));
        AGrid->setItem(i, 1, new QTableWidgetItem(Unit->ProjectionUnitName()));
    }
}

void TDLG_GRF_ProjectionSystem::ReadGrid(const QTableWidget* AGrid, TQClass_ProjectionUnits* AUnits) {
    if (!AUnits) return;
    // The list is emptied first, as the rows below are appended; otherwise each Refresh would add
    // the same units again.
    AUnits->FreeAll();
    for (int Row = 0; Row < UnitRows; ++Row) {
        // A cell that was never filled has no item, so both columns are tested for null.
        const QTableWidgetItem* FactorItem = AGrid->item(Row, 0);
        QString FactorText = FactorItem ? FactorItem->text().trimmed() : QString();
        FactorText.replace(QLatin1Char(','), QLatin1Char('.'));
        bool Ok = false;
        const double Factor = FactorText.toDouble(&Ok);
        if (!Ok || Factor == 0 || !std::isfinite(Factor)) continue;
        const QTableWidgetItem* NameItem = AGrid->item(Row, 1);
        // The name is cut before it is trimmed, so a blank at the cut is removed too and the
        // result may be shorter than 20 characters.
        AUnits->AddUnit(Factor, NameItem ? NameItem->text().left(20).trimmed() : QString());
    }
}

void TDLG_GRF_ProjectionSystem::UpdateUnits() {
    ReadGrid(SGPosUnits, FWorkPrjSys->PositionUnits());
    ReadGrid(SGSizeUnits, FWorkPrjSys->SizeUnits());
}

// Works from the page's lists, not from the grids, so a unit typed into a grid has no effect here
// until UpdateUnits has run. Without page parameters both corners fall on position 0 and show the
// same coordinates.
void TDLG_GRF_ProjectionSystem::UpdateLabels() {
    const TQClass_GraphicPage& Page = *FWorkPrjSys;
    const TQClass_ProjectionUnits* Units = RBPos->isChecked() ? Page.PositionUnits() : Page.SizeUnits();
    const qint32 Width = Page.PageParams() ? Page.PageParams()->PageSizeX() : 0;
    const qint32 Height = Page.PageParams() ? Page.PageParams()->PageSizeY() : 0;
    LBX1->setText(QStringLiteral("X") + Page.GetKoordTxt(0, Page.GetWX(0), Units));
    LBY1->setText(QStringLiteral("Y") + Page.GetKoordTxt(0, Page.GetWY(0), Units));
    LBX2->setText(QStringLiteral("X") + Page.GetKoordTxt(Width, Page.GetWX(Width), Units));
    LBY2->setText(QStringLiteral("Y") + Page.GetKoordTxt(Height, Page.GetWY(Height), Units));
}

void TDLG_GRF_ProjectionSystem::MonBoxPaint(QPainter& APainter) {
    const TQClass_PageParams* Params = FWorkPrjSys->PageParams();
    const double Width = Params ? Params->PageSizeX() : 0;
    const double Height = Params ? Params->PageSizeY() : 0;
    if (Width <= 0 || Height <= 0) return;
    // the page centred into the box, less one pixel on the right and at the bottom
    const QSizeF Area(MonBox->width() - 1, MonBox->height() - 1);
    // The smaller ratio makes the whole page fit. For a page of 2100 by 2970 in the box of 110
    // pixels, the area is 109 by 109, the scale 109 / 2970, and the page about 77 by 109 pixels,
    // starting 16 pixels from the left.
    const double Scale = std::min(Area.width() / Width, Area.height() / Height);
    const QSizeF Size(Width * Scale, Height * Scale);
    const QRectF Page(QPointF((Area.width() - Size.width()) / 2, (Area.height() - Size.height()) / 2), Size);
    APainter.setPen(Qt::black);
    APainter.setBrush(palette().color(QPalette::Dark));
    APainter.drawRect(Page.toRect());
}

// The lists must be rebuilt before the labels are computed from them. The grids are not refilled,
// so rows stay where they were typed. The focus then moves to OK, so Enter accepts the dialog.
void TDLG_GRF_ProjectionSystem::BTAktuClick() {
    UpdateUnits();
    UpdateLabels();
    ButtonOK->setFocus();
}

void TDLG_GRF_ProjectionSystem::ButtonOKClick() {
    UpdateUnits();
    done(mrOk);
}

void TDLG_GRF_ProjectionSystem::CallHelp() {
    PostClassHelpRequest(HelpTopic);
}

void TDLG_GRF_ProjectionSystem::SetHelpCtrlClassMode() {
    SetWorkPrjSys(nullptr);
    InitEdits();
}

// Cancel does not restore APage, as the edits have already gone into it; a caller that wants to
// discard changes passes a copy.
bool ExecuteProjectionSystemDialog(QWidget* AParent, TQClass_GraphicPage& APage) {
    TDLG_GRF_ProjectionSystem Dialog(AParent ? AParent->window() : QApplication::activeWindow());
    // Declared after Dialog and therefore run before its destructor, on every way out: the dialog
    // is back on its own page before it is torn down.
    const auto Release = qScopeGuard([&] { Dialog.SetWorkPrjSys(nullptr); });
    Dialog.SetWorkPrjSys(&APage);
    Dialog.InitEdits();
    // With neither a parent nor an active window there is nothing to centre over, and the dialog
    // is not moved.
    if (QWidget* Over = Dialog.parentWidget())
        Dialog.MoveToPosition(Over->mapToGlobal(Over->rect().center()), TEW_PosType::ewpt_Center);
    return ExecModal(Dialog) == mrOk;
}

} // namespace quarvo
