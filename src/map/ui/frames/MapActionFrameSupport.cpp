/*
 * Builds the bottom bar of a map action's property frame and forwards clicks on its back button to
 * the action, which is looked up at each click and not when the bar is made.
 */
#include "map/ui/frames/MapActionFrameSupport.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <QHBoxLayout>

namespace quarvo {

TQuarvoPanel* MakeMapActionBottomPanel(TQ3PropertyFrame* AFrame, std::function<TQClass_VYRA_MapAction*()> AAction,
                                       TQuarvoButton*& ABackButton) {
    auto* panel = new TQuarvoPanel(AFrame);
    panel->setObjectName(QStringLiteral("Panel_Bottom"));
    ABackButton = new TQuarvoButton(panel);
    ABackButton->setObjectName(QStringLiteral("Btn_Back"));
    ABackButton->setText(GetText(7959));
    constexpr int BackImage = 362;
    // A list that is null or too short leaves the button with its text alone.
    if (PropertyImages && PropertyImages->size() > BackImage) {
        QIcon icon = (*PropertyImages)[BackImage];
        if (PropertyImagesDisabled && PropertyImagesDisabled->size() > BackImage)
            icon.addPixmap((*PropertyImagesDisabled)[BackImage].pixmap(PropertyImageSize, PropertyImageSize),
                           QIcon::Disabled);
        ABackButton->setIcon(icon);
    }
    auto* layout = new QHBoxLayout(panel);
    layout->addWidget(ABackButton);
    layout->addStretch(1);
    // AFrame is the context object, so the connection ends with the frame. AAction is captured by
    // value because the lambda outlives this call; a null action or an unset handler makes the
    // click do nothing.
    QObject::connect(ABackButton, &QAbstractButton::clicked, AFrame, [AFrame, AAction] {
        GuardedCall([&] {
            TQClass_VYRA_MapAction* action = AAction();
            if (action && action->OnBackClicked) action->OnBackClicked(AFrame);
        });
    });
    return panel;
}

} // namespace quarvo
