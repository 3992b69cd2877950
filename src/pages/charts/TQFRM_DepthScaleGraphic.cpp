/*
 * Binds the controls of one page to a depth scale graphic and its axis line. Binding hands the
 * graphic to this page and its axis line to the sub-page, SetupEdits then copies the stored values
 * into the controls, and the handlers write each user change back before they post its code.
 * FInSetup is shared by the filling code and the handlers, so that values set by the program are
 * not taken for user input.
 */
#include "pages/charts/TQFRM_DepthScaleGraphic.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_DrawDepthScale.h"
#include "map/ui/frames/MapDecorationFrameSupport.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "primitives/TQClass_Line.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

namespace {

// The picture of a drawing kind: the axis line, with alternating rectangles beside it.
QIcon DrawTypePicture(bool ARectangles) {
    QPixmap picture(16, 32);
    // A new QPixmap has undefined contents, so the background is filled before anything is drawn.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.drawLine(9, 1, 9, 30);
    // The rectangles start at y 1, 9, 17 and 25, each 4 pixels high with a gap of 4, and cover x 4
    // to 8, so they touch the line at x 9.
    if (ARectangles)
        for (int y = 1; y < 30; y += 8) painter.fillRect(4, y, 5, 4, Qt::black);
    return QIcon(picture);
}

} // namespace

QUARVO_FRAME_CLASS_IMPL(TQFRM_DepthScaleGraphic)

TQFRM_DepthScaleGraphic::TQFRM_DepthScaleGraphic(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), RBSimple(NamedWidget<TQuarvoRadioButton>(this, "RBSimple")),
      RBRectangle(NamedWidget<TQuarvoRadioButton>(this, "RBRectangle")), LBL(NamedWidget<TQuarvoLabel>(this, "LBL")),
      EDRectWidth(NamedWidget<TQuarvoSpinEdit>(this, "EDRectWidth")),
      LBAxis(NamedWidget<TQuarvoLabel>(this, "LBAxis")) {
    RBSimple->setIcon(DrawTypePicture(false));
    RBRectangle->setIcon(DrawTypePicture(true));
    for (TQuarvoRadioButton* button : {RBSimple, RBRectangle}) button->setIconSize(QSize(16, 32));
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(RBSimple);
    kinds->addButton(RBRectangle);
    LBL->setText(GetText(1050) + QLatin1Char(':'));
    chartpages::SetupTenthsSpin(EDRectWidth, 0.0, 5.0);
    EDRectWidth->setMaxLength(3);
    LBAxis->setText(GetText(1229) + QLatin1Char(':'));
    auto* unit = new TQuarvoLabel(this);
    unit->setText(QStringLiteral("mm"));
    auto* grid = new QGridLayout;
    grid->addWidget(RBSimple, 0, 0);
    grid->addWidget(RBRectangle, 0, 1);
    grid->addWidget(LBL, 1, 0);
    grid->addWidget(EDRectWidth, 1, 1);
    grid->addWidget(unit, 1, 2);
    grid->setColumnStretch(3, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addWidget(new TQuarvoBevel(this));
    SubFrameAxis =
        AddLabelledSubFrame(this, outer, LBAxis, QStringLiteral("TQFRM_BasicLineHorz"), QStringLiteral("SubFrameAxis"));
    outer->addStretch(1);
    FitHeight(this);

    for (TQuarvoRadioButton* button : {RBSimple, RBRectangle})
        OnClick(this, button, FInSetup, [this] {
            // RBSimple alone decides the kind, so it does not matter which of the two buttons ran
            // the handler.
            if (!Graphic()) return;
            Graphic()->SetDrawType(RBSimple->isChecked() ? TDepthScaleDrawType::dsdt_simple
                                                         : TDepthScaleDrawType::dsdt_rectangles);
            PropertyChange(201);
        });
    OnText(this, EDRectWidth, FInSetup, [this] {
        if (!Graphic()) return;
        // The bound matches the field's upper limit of 5.0 mm: 2.5 is stored as 25 and 5.0 as 50.
        // It is applied before the cast, so the value fits the quint8.
        Graphic()->SetRectangleWidth(quint8(qBound(0, int(chartpages::StoredTenths(EDRectWidth)), 50)));
        PropertyChange(202);
    });
}

TQClass_DepthScaleGraphic* TQFRM_DepthScaleGraphic::Graphic() const {
    return dynamic_cast<TQClass_DepthScaleGraphic*>(FPropQuarvo);
}

void TQFRM_DepthScaleGraphic::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    // The base call comes first because Graphic() reads FPropQuarvo. With an object of another
    // class Graphic() is null, and the sub-page is then given null too instead of keeping the
    // previous axis line.
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    if (SubFrameAxis)
        SubFrameAxis->SetPropertyClassObject(Graphic() ? Graphic()->AxisLine() : nullptr, AParentFrameHandler);
}

void TQFRM_DepthScaleGraphic::SetupEdits() {
    const TQClass_DepthScaleGraphic* graphic = Graphic();
    if (!graphic) return;
    // Any kind other than dsdt_simple shows as rectangles.
    InSetup(FInSetup, [&] {
        (graphic->DrawType() != TDepthScaleDrawType::dsdt_simple ? RBRectangle : RBSimple)->setChecked(true);
        chartpages::ShowTenths(EDRectWidth, graphic->RectangleWidth());
    });
    if (SubFrameAxis) SubFrameAxis->SetupEdits();
}

void TQFRM_DepthScaleGraphic::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Only the display gets a selection here; the graphic is not written.
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { RBSimple->setChecked(true); });
}

} // namespace quarvo
