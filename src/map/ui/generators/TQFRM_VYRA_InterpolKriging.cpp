/*
 * Offers the semivariance models in a list and draws a small graph for each model that has one.
 * The constructor renders the graphs once through SemivarianceModelPicture; afterwards
 * ShowModelPicture merely switches their visibility. A selection by the user is stored in the
 * kriging parameters and then shown, whereas SetupEdits goes the other way and has to switch the
 * picture itself, because FInSetup keeps the change handler quiet.
 */
#include "map/ui/generators/TQFRM_VYRA_InterpolKriging.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/generators/TQClass_VYRA_Interpolation.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace quarvo {

using namespace dictionaryframes;

std::span<const TEnumerationPropertyItem> InterpolationSemivarianceItems() {
    using S = TVYRA_InterpolationSemivariance;
    // Static, because the returned span only refers to the array and must stay valid after the
    // call. Each entry carries its enum number, so the list order is free to differ from the
    // enum's.
    static const TEnumerationPropertyItem items[] = {
        {int(S::sv_Exponential), 3927, {}, 0}, {int(S::sv_Gaussian), 10280, {}, 0},
        {int(S::sv_Spherical), 10281, {}, 0},  {int(S::sv_Circular), 10282, {}, 0},
        {int(S::sv_Linear), 10283, {}, 0},     {int(S::sv_PowerLaw), 10278, {}, 0},
    };
    return items;
}

namespace {

// The semivariance of the model at the distance H, both relative to the range (sill 1); the linear model rises
// without a sill.
double Semivariance(TVYRA_InterpolationSemivariance AModel, double H) {
    using S = TVYRA_InterpolationSemivariance;
    // Each model starts at 0 for H = 0. The spherical and circular models reach the sill exactly
    // at H = 1, while the exponential and Gaussian ones only approach it: at H = 1 both give 1 -
    // exp(-3), about 0.95.
    switch (AModel) {
    case S::sv_Exponential:
        return 1 - std::exp(-3 * H);
    case S::sv_Gaussian:
        return 1 - std::exp(-3 * H * H);
    case S::sv_Spherical:
        // Beyond the range the cubic would fall again, so the value is held at 1. At H = 0.5 it
        // gives 0.75 - 0.0625 = 0.6875.
        return H >= 1 ? 1 : 1.5 * H - 0.5 * H * H * H;
    case S::sv_Circular:
        // The test for H >= 1 also keeps acos and the square root within their domain; beyond 1
        // they would give NaN. At H = 0.5 the result is about 0.61.
        return H >= 1 ? 1 : 1 - 2 / std::numbers::pi * std::acos(H) + 2 / std::numbers::pi * H * std::sqrt(1 - H * H);
    case S::sv_Linear:
        return H;
    case S::sv_PowerLaw:
        break;
    }
    // Reached by the power law, for which SemivarianceModelPicture returns before it asks for a
    // value.
    return 0;
}

} // namespace

QImage SemivarianceModelPicture(TVYRA_InterpolationSemivariance AModel, QSize ASize) {
    if (AModel == TVYRA_InterpolationSemivariance::sv_PowerLaw || ASize.isEmpty()) return {};
    QImage image(ASize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the background must be filled before anything is
    // painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Margins of 12 pixels left and below and 6 above and to the right. For 160 x 100 pixels the
    // plot is 142 x 82, from (12, 6) to (154, 88).
    const QRectF plot(12, 6, ASize.width() - 18, ASize.height() - 18);
    // the range is at 70 % of the width, the sill at 80 % of the height
    const double range = plot.width() * 0.7;
    // At a plot height of 82 the sill lies 65.6 above the axis, and the rest leaves room for the
    // linear model to rise past it.
    const double sill = plot.height() * 0.8;
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.setPen(QPen(QColor(160, 160, 160), 1, Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), plot.bottom() - sill), QPointF(plot.right(), plot.bottom() - sill));
    painter.drawLine(QPointF(plot.left() + range, plot.bottom()), QPointF(plot.left() + range, plot.top()));
    QPainterPath curve;
    const int steps = int(plot.width());
    // One sample per pixel of width, both ends included. At a plot width of 142 the range is 99.4,
    // so the last sample has H of about 1.43.
    for (int i = 0; i <= steps; ++i) {
        const double x = plot.left() + i;
        // Image coordinates grow downwards, hence the subtraction from the bottom. The limit keeps
        // the linear model inside the plot: at H = 1.43 it would rise to about 94 of 82 pixels, so
        // it runs flat along the top from H = 1.25.
        const double y = plot.bottom() - std::min(Semivariance(AModel, i / range) * sill, plot.height());
        if (i == 0)
            curve.moveTo(x, y);
        else
            curve.lineTo(x, y);
    }
    // Drawn last, so that the curve lies over the axes and the dashed guides.
    painter.setPen(QPen(QColor(0, 0, 200), 2));
    painter.drawPath(curve);
    return image;
}

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_InterpolKriging)

TQFRM_VYRA_InterpolKriging::TQFRM_VYRA_InterpolKriging(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_SemivarianceModel(NamedWidget<TQuarvoLabel>(this, "LB_SemivarianceModel")),
      CB_SemivarianceModel(NamedWidget<TQuarvoCBDropDownList>(this, "CB_SemivarianceModel")),
      Panel_Image(NamedWidget<TQuarvoPanel>(this, "Panel_Image")),
      Img_Circular(NamedWidget<TQuarvoImage>(Panel_Image, "Img_Circular")),
      Img_Linear(NamedWidget<TQuarvoImage>(Panel_Image, "Img_Linear")),
      Img_Exponential(NamedWidget<TQuarvoImage>(Panel_Image, "Img_Exponential")),
      Img_Gaussian(NamedWidget<TQuarvoImage>(Panel_Image, "Img_Gaussian")),
      Img_Spherical(NamedWidget<TQuarvoImage>(Panel_Image, "Img_Spherical")) {
    using S = TVYRA_InterpolationSemivariance;
    LB_SemivarianceModel->setText(GetTextColon(10284));
    CB_SemivarianceModel->SetupEnumerationItems(InterpolationSemivarianceItems(), -1);
    const QSize pictureSize(160, 100);
    // The power law has no entry, as it has no picture. A further model with a graph needs an
    // entry here and a line in ShowModelPicture.
    const std::pair<TQuarvoImage*, S> pictures[] = {{Img_Circular, S::sv_Circular},
                                                    {Img_Linear, S::sv_Linear},
                                                    {Img_Exponential, S::sv_Exponential},
                                                    {Img_Gaussian, S::sv_Gaussian},
                                                    {Img_Spherical, S::sv_Spherical}};
    // Panel_Image is the parent of the five pictures, so it must stay declared before them in the
    // class: members are initialized in the order of declaration.
    auto* images = new QHBoxLayout(Panel_Image);
    images->setContentsMargins(0, 0, 0, 0);
    for (const auto& [image, model] : pictures) {
        image->setPixmap(QPixmap::fromImage(SemivarianceModelPicture(model, pictureSize)));
        image->setFixedSize(pictureSize);
        images->addWidget(image);
    }
    images->addStretch(1);
    // The fixed height keeps the frame's layout steady when the power law hides all pictures.
    Panel_Image->setFixedHeight(pictureSize.height());

    auto* row = new QHBoxLayout;
    row->addWidget(LB_SemivarianceModel);
    row->addWidget(CB_SemivarianceModel, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(row);
    outer->addWidget(Panel_Image);
    outer->addStretch(1);
    FitHeight(this);

    // Connected after the list is filled, so that the filling does not reach the handler.
    connect(CB_SemivarianceModel, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { CB_SemivarianceModelChange(); });
    });
}

TQClass_VYRA_InterpolKriging* TQFRM_VYRA_InterpolKriging::Kriging() const {
    return dynamic_cast<TQClass_VYRA_InterpolKriging*>(FPropQuarvo);
}

void TQFRM_VYRA_InterpolKriging::SetupEdits() {
    const TQClass_VYRA_InterpolKriging* kriging = Kriging();
    if (!kriging) return;
    InSetup(FInSetup, [&] {
        CB_SemivarianceModel->SelectEnumerationItem(int(kriging->Semivariance()));
        ShowModelPicture(kriging->Semivariance());
    });
}

void TQFRM_VYRA_InterpolKriging::CB_SemivarianceModelChange() {
    TQClass_VYRA_InterpolKriging* kriging = Kriging();
    if (!kriging) return;
    // The selected item's number is the enum value itself, as set up in
    // InterpolationSemivarianceItems.
    const auto model = TVYRA_InterpolationSemivariance(CB_SemivarianceModel->SelectedEnumerationItem());
    kriging->SetSemivariance(model);
    ShowModelPicture(model);
}

void TQFRM_VYRA_InterpolKriging::ShowModelPicture(TVYRA_InterpolationSemivariance AModel) {
    using S = TVYRA_InterpolationSemivariance;
    // Every picture is set on each call, so the result does not depend on the model shown before.
    Img_Circular->setVisible(AModel == S::sv_Circular);
    Img_Linear->setVisible(AModel == S::sv_Linear);
    Img_Exponential->setVisible(AModel == S::sv_Exponential);
    Img_Gaussian->setVisible(AModel == S::sv_Gaussian);
    Img_Spherical->setVisible(AModel == S::sv_Spherical);
}

void TQFRM_VYRA_InterpolKriging::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Clearing the list changes its current index; without FInSetup the handler would run and
    // store a model. The text shown is the one of the exponential entry, and the picture matches
    // it.
    InSetup(FInSetup, [&] {
        CB_SemivarianceModel->clear();
        CB_SemivarianceModel->SetQuarvoHelpText(GetText(3927));
        ShowModelPicture(TVYRA_InterpolationSemivariance::sv_Exponential);
    });
}

} // namespace quarvo
