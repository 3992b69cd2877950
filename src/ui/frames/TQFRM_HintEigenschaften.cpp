#include "ui/frames/TQFRM_HintEigenschaften.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoControls.h"

#include <QSize>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_HintEigenschaften)

TQFRM_HintEigenschaften::TQFRM_HintEigenschaften(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(new TQuarvoPanel(this)), LBHint(new TQuarvoLabel(FramePanel)) {
    FramePanel->setObjectName(QStringLiteral("FramePanel"));
    FramePanel->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    LBHint->setObjectName(QStringLiteral("LBHint"));
    LBHint->SetWordWrap(true);
    LBHint->SetCaption(GetText(3044));
    auto* frameLayout = new QVBoxLayout(this);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(FramePanel);
    auto* layout = new QVBoxLayout(FramePanel);
    layout->addWidget(LBHint);
    layout->addStretch(1);
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

} // namespace quarvo
