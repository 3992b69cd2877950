// The property frame of the kriging parameters (class 1380): the semivariance model and a small graph of each model,
// of which exactly the current model's shows (none for the power law). No change is reported: the generator reads
// the model when it runs.
#pragma once

#include "runtime/Q3_TCConstants.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <QImage>

#include <span>

namespace quarvo {

class TQClass_VYRA_InterpolKriging;
class TQuarvoCBDropDownList;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoPanel;
enum class TVYRA_InterpolationSemivariance : quint8;

// The semivariance models in their list order: exponential, Gaussian, spherical, circular, linear, power law.
std::span<const TEnumerationPropertyItem> InterpolationSemivarianceItems();
// The graph of the model's semivariance over the distance, ASize pixels; a null image for the power law, which has
// no sill to draw against.
QImage SemivarianceModelPicture(TVYRA_InterpolationSemivariance AModel, QSize ASize);

class TQFRM_VYRA_InterpolKriging : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_InterpolKriging, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_InterpolKriging(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_VYRA_InterpolKriging* Kriging() const;

    void CB_SemivarianceModelChange();
    // Shows exactly the picture of the model (none for the power law).
    void ShowModelPicture(TVYRA_InterpolationSemivariance AModel);

    TQuarvoLabel* LB_SemivarianceModel;
    TQuarvoCBDropDownList* CB_SemivarianceModel;
    TQuarvoPanel* Panel_Image;
    TQuarvoImage* Img_Circular;
    TQuarvoImage* Img_Linear;
    TQuarvoImage* Img_Exponential;
    TQuarvoImage* Img_Gaussian;
    TQuarvoImage* Img_Spherical;
};

} // namespace quarvo
