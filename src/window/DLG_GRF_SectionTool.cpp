/*
 * Lets the user settle the fill of one result sign while two source fills are shown beside it. The
 * three fill boxes store no picture: they paint on demand through ShowSign, so a handler changes
 * the shared sign FResSign and then calls ResSign->update() to make the change visible. Double
 * clicks, palette choices and the property dialog write straight into that sign, which belongs to
 * the caller. SetGraphic and SetResultSign have to come before the dialog is run, because without
 * a result sign the handlers return at once. ExecuteSectionToolDlg keeps that order and reports
 * whether OK closed the dialog.
 */
#include "window/DLG_GRF_SectionTool.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_UserPalette.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TSGN_SgnReg.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/TDlg_TGProp.h"
#include "ui/controls/SignBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <functional>

namespace quarvo {

namespace {

constexpr int HelpClass = 7426;
// The fill boxes map this square of world units onto their client area.
constexpr int WorldSide = 200;
constexpr int BoxSide = 100;

// A box that draws itself through the dialog and reports double clicks.
class TFillBox : public QWidget {
public:
    TFillBox(QWidget* AParent, std::function<void(QPainter&)> APaint, std::function<void()> ADoubleClick)
        : QWidget(AParent), FPaint(std::move(APaint)), FDoubleClick(std::move(ADoubleClick)) {}

protected:
    // The painter lives just for this event, so a callback may draw with it but must not keep a
    // reference to it.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        GuardedCall([&] { FPaint(painter); });
    }
    void mouseDoubleClickEvent(QMouseEvent*) override {
        GuardedCall([&] { FDoubleClick(); });
    }

private:
    std::function<void(QPainter&)> FPaint;
    std::function<void()> FDoubleClick;
};

// The fill box and the colour box differ in their style alone, so what they share is set here
// once.
TSignBox* PaletteBox(QWidget* AParent, TSignStyle AStyle) {
    auto* box = new TSignBox(AParent);
    box->SetShowNames(true);
    box->SetSgnStyle(AStyle);
    box->SetColRowCnt(2, 3);
    return box;
}

} // namespace

TDlgSectionTool::TDlgSectionTool(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setObjectName(QStringLiteral("DlgSectionTool"));
    setWindowTitle(GetText(3268));
    resize(506, 394);
    // The lambdas capture the dialog and read LeftSign and LeftItem() when they run. The box
    // pointer is therefore already assigned at the first paint, and a change in the section tool's
    // items shows at the next repaint.
    LeftSign = new TFillBox(
        this, [this](QPainter& P) { ShowSign(LeftSign, P, LeftItem()); }, [this] { GetSignFromMon(LeftItem()); });
    LeftSign->setObjectName(QStringLiteral("LeftSign"));
    LeftSign->setGeometry(8, 8, BoxSide, BoxSide);
    RightSign = new TFillBox(
        this, [this](QPainter& P) { ShowSign(RightSign, P, RightItem()); }, [this] { GetSignFromMon(RightItem()); });
    RightSign->setObjectName(QStringLiteral("RightSign"));
    RightSign->setGeometry(506 - 8 - BoxSide, 8, BoxSide, BoxSide);
    // Passing no item is how this box asks ShowSign for the result instead of a layer.
    ResSign = new TFillBox(
        this, [this](QPainter& P) { ShowSign(ResSign, P, nullptr); }, [this] { EditResult(); });
    ResSign->setObjectName(QStringLiteral("ResSign"));
    ResSign->setGeometry((506 - BoxSide) / 2, 250, BoxSide, BoxSide);
    LB1 = new QLabel(GetText(3273), this);
    LB1->setWordWrap(true);
    LB1->setGeometry(8, 112, BoxSide, 44);
    LB2 = new QLabel(GetText(3273), this);
    LB2->setWordWrap(true);
    LB2->setGeometry(506 - 8 - BoxSide, 112, BoxSide, 44);

    // There may be no active palette; the group then gets an empty title, and the change handlers
    // look the palette up again and do nothing without one.
    TQClass_UserPalette* palette = ActiveUserPalette();
    GBPalette = new QGroupBox(palette ? palette->GetUserClassName() : QString(), this);
    GBPalette->setObjectName(QStringLiteral("GBPalette"));
    GBPalette->setGeometry(124, 4, 258, 236);
    LBSign = new QLabel(GetText(1561) + QLatin1Char('/') + GetText(1031) + QLatin1Char(':'), GBPalette);
    LBSign->setGeometry(8, 18, 120, 16);
    SignBox = PaletteBox(GBPalette, TSignStyle::sbsUsrFill);
    SignBox->setObjectName(QStringLiteral("SignBox"));
    SignBox->setGeometry(8, 36, 118, 192);
    LBColor = new QLabel(GetText(3161) + QLatin1Char(':'), GBPalette);
    LBColor->setGeometry(132, 18, 120, 16);
    ColorBox = PaletteBox(GBPalette, TSignStyle::sbsUsrColor);
    ColorBox->setObjectName(QStringLiteral("ColorBox"));
    ColorBox->setGeometry(132, 36, 118, 192);

    // the edit button sits left of the others
    BTEdit = new QPushButton(GetText(2427) + QStringLiteral("..."), this);
    BTEdit->setObjectName(QStringLiteral("BTEdit"));
    BTEdit->setGeometry(8, 362, 90, 24);
    BTOK = new QPushButton(GetText(1559), this);
    BTOK->setObjectName(QStringLiteral("BTOK"));
    BTOK->setDefault(true);
    // The right-hand buttons step by 84 pixels, 80 for the button and 4 for the gap, which puts
    // them at x = 246, 330 and 414.
    BTOK->setGeometry(506 - 8 - 3 * 84, 362, 80, 24);
    BTCancel = new QPushButton(GetText(1560), this);
    BTCancel->setObjectName(QStringLiteral("BTCancel"));
    BTCancel->setGeometry(506 - 8 - 2 * 84, 362, 80, 24);
    BTHelp = new QPushButton(GetText(2684), this);
    BTHelp->setObjectName(QStringLiteral("BTHelp"));
    BTHelp->setGeometry(506 - 8 - 84, 362, 80, 24);

    connect(SignBox, &TSignBox::SgnChange, this, [this] { GuardedCall([&] { SignBoxChange(); }); });
    connect(ColorBox, &TSignBox::SgnChange, this, [this] { GuardedCall([&] { ColorBoxChange(); }); });
    connect(BTEdit, &QPushButton::clicked, this, [this] { GuardedCall([&] { EditResult(); }); });
    connect(BTOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(BTCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(BTHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TDlgSectionTool::SetGraphic(TQClass_Graphic* AGraphic) {
    FGraphic = AGraphic;
    update();
}

// Only the pointer is kept, so the sign must outlive the dialog's use of it. A null sign leaves
// the result box white.
void TDlgSectionTool::SetResultSign(TQClass_SignOutLine* AResSign) {
    FResSign = AResSign;
    ResSign->update();
}

TQO_SectionToolItem* TDlgSectionTool::LeftItem() const {
    const TQO_SectionTool* tool = FGraphic ? FGraphic->SectionTool() : nullptr;
    return tool && tool->SectionToolItems.Count() > 0 ? tool->SectionToolItems.Item(0) : nullptr;
}

// A missing document or section tool gives a count of 0 and so no item. With three items this is
// index 2; with a single one it is index 0, the same item that LeftItem returns.
TQO_SectionToolItem* TDlgSectionTool::RightItem() const {
    const TQO_SectionTool* tool = FGraphic ? FGraphic->SectionTool() : nullptr;
    const int count = tool ? tool->SectionToolItems.Count() : 0;
    return count > 0 ? tool->SectionToolItems.Item(count - 1) : nullptr;
}

// The base class paints first, so that its background cannot cover the lines.
void TDlgSectionTool::paintEvent(QPaintEvent* Event) {
    TQuarvoDlgForm::paintEvent(Event);
    // the lines from below both layer boxes to the sides of the result, round the palette
    QPainter painter(this);
    painter.setPen(QPen(Qt::darkGray, 1));
    // The coordinates come from the child widgets, so the lines follow when a box is moved. With
    // the present geometry the left line runs from (57,159) down to (57,299) and across to
    // (202,299), one pixel short of the result box and below the palette group, which ends at y =
    // 239.
    const QRect result = ResSign->geometry();
    const int y = result.center().y();
    const int left = LeftSign->geometry().center().x();
    const int right = RightSign->geometry().center().x();
    const int below = LB1->geometry().bottom() + 4;
    painter.drawPolyline(QPolygon({QPoint(left, below), QPoint(left, y), QPoint(result.left() - 1, y)}));
    painter.drawPolyline(QPolygon({QPoint(right, below), QPoint(right, y), QPoint(result.right() + 1, y)}));
}

void TDlgSectionTool::ShowSign(QWidget* ABox, QPainter& APainter, TQO_SectionToolItem* AItem) {
    APainter.fillRect(ABox->rect(), Qt::white);
    // The device side is 2 pixels smaller than the box, so 200 world units cover 98 pixels of a
    // 100 pixel box.
    TWO_System world(0, 0, WorldSide, WorldSide, 0, 0, ABox->width() - 2, ABox->height() - 2, true, FitType::Center);
    TQuarvoDC dc(&APainter);
    const TRect square{0, 0, WorldSide, WorldSide};
    const TSGN_SgnReg* registry = SignRegistry();
    // The return stands outside the registry test: without a registry a layer box stays white
    // instead of falling through and showing the result as if it were the layer.
    if (AItem) {
        if (registry)
            registry->DINFillRect(&dc, nullptr, world, 0, QString(), false, square, AItem->SignTab, AItem->LayerSign, 1,
                                  nullptr, nullptr, true, false, false, AItem->SignMergeTRC, AItem->BreakProz);
        return;
    }
    if (!FResSign) return;
    FResSign->DrawRectangle(dc, nullptr, world, 0, square, true);
    // A vector fill needs a second step, the hatch from the sign table. It comes after
    // DrawRectangle, because in the other order the rectangle would be drawn over it.
    TQClass_MergedSign* defs = FResSign->Sign() ? FResSign->Sign()->SignDefs() : nullptr;
    if (registry && defs && defs->SignType() == TQLBT_FillType::FTQL_Vector) {
        // The converted corners may arrive in descending order, depending on the axis direction.
        // normalized() swaps them, since a rectangle of negative size would make an empty region
        // and no hatch would appear.
        const QRegion region(
            QRect(QPoint(world.ConWX(0), world.ConWY(0)), QPoint(world.ConWX(WorldSide), world.ConWY(WorldSide)))
                .normalized());
        registry->FillWithHatch(&dc, world, region, defs->SignTab(), FResSign->Sign()->DrawSign(), false, false, 0, 1,
                                0, nullptr);
    }
}

// A double click without an item or a result sign has no effect. Setting the type to vector also
// steers the other methods: ShowSign then adds the hatch, and ColorBoxChange changes the
// background colour.
void TDlgSectionTool::GetSignFromMon(TQO_SectionToolItem* AItem) {
    if (!AItem || !FResSign || !FResSign->Sign()) return;
    const TDrawSign draw = AItem->LayerDrawSign();
    TQClass_GraphicSign* sign = FResSign->Sign();
    sign->SignDefs()->SetSignType(TQLBT_FillType::FTQL_Vector);
    sign->SignDefs()->SetSignTab(AItem->SignTab);
    sign->BuildFromDrawSign(draw);
    ResSign->update();
}

void TDlgSectionTool::SignBoxChange() {
    TQClass_UserPalette* palette = ActiveUserPalette();
    if (!palette || !FResSign || !FResSign->Sign()) return;
    // The selection is shared state outside the dialog and is written first, because the next call
    // is given no index and relies on it.
    UserPaletteSelection = {TSignStyle::sbsUsrFill, SignBox->SgnIndex()};
    palette->SelectedGraphicSignToSign(FResSign->Sign(), TQL_OType::QLOT_DrawPolyLine);
    ResSign->update();
}

void TDlgSectionTool::ColorBoxChange() {
    TQClass_UserPalette* palette = ActiveUserPalette();
    if (!palette || !FResSign || !FResSign->Sign()) return;
    // As in SignBoxChange, the selection must be set before SelectedColor() is asked, or the
    // colour of the previous selection would be used.
    UserPaletteSelection = {TSignStyle::sbsUsrColor, ColorBox->SgnIndex()};
    const TColor color = palette->SelectedColor();
    TQClass_GraphicSign* sign = FResSign->Sign();
    // The sign type decides which colour is replaced, so the same click acts differently after a
    // layer's fill has been taken over: the result is then a vector fill and gets a new
    // background.
    if (sign->SignDefs()->SignType() == TQLBT_FillType::FTQL_Vector)
        sign->Colors()->SetBackColor(color);
    else
        sign->Colors()->SetSignColor(color);
    sign->Colors()->SetUserDefined(true);
    ResSign->update();
}

void TDlgSectionTool::EditResult() {
    if (!FResSign || !FResSign->Sign()) return;
    TQClass_GraphicSign* sign = FResSign->Sign();
    ExecutePropertiesDialog(sign, sign->GetUserClassName(), sign->SignDefs(), mapToGlobal(rect().center()),
                            TEW_PosType::ewpt_Center, {}, 560, 580, 280, nullptr, QEvent::None);
    // The repaint does not depend on how the property dialog ended, as its outcome is not looked
    // at here.
    ResSign->update();
}

void TDlgSectionTool::CallHelp() {
    PostClassHelpRequest(HelpClass);
}

// Both objects are used by pointer until ExecModal returns. The handlers change AResSign at once,
// so the return value tells how the dialog was closed and not whether the sign was changed.
bool ExecuteSectionToolDlg(TQClass_Graphic* AGraphic, TQClass_SignOutLine* AResSign) {
    TDlgSectionTool dialog;
    dialog.SetGraphic(AGraphic);
    dialog.SetResultSign(AResSign);
    dialog.MoveToParentCenter();
    return ExecModal(dialog) == mrOk;
}

} // namespace quarvo
