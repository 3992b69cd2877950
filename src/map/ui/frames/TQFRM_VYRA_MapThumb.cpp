/*
 * Shows a map's stored preview and replaces it with a fresh snapshot on request. SetupEdits reads
 * the stored picture from the model and scales it to the square, while BTThumbClick has the model
 * draw into a bitmap that already has the square's size. The click handler first resets the stored
 * picture, then blanks the display, and fills it again only if the snapshot succeeds.
 */
#include "map/ui/frames/TQFRM_VYRA_MapThumb.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "runtime/ui/QuarvoControls.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

namespace {

// Side of the square in pixels, shared by the image control, the scaling of stored pictures and
// the snapshot bitmap, so a snapshot fits without scaling.
constexpr int ThumbSize = 128;

} // namespace

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_MapThumb)

TQFRM_VYRA_MapThumb::TQFRM_VYRA_MapThumb(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBThumb(NamedWidget<TQuarvoLabel>(this, "LBThumb")),
      ThumbImage(NamedWidget<TQuarvoImage>(this, "ThumbImage")), BTThumb(NamedWidget<TQuarvoButton>(this, "BTThumb")) {
    SetAlignClient(true);
    LBThumb->setText(GetTextColon(3577));
    BTThumb->setText(GetText(3581));
    ThumbImage->setFixedSize(ThumbSize, ThumbSize);
    ThumbImage->setAlignment(Qt::AlignCenter);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LBThumb);
    outer->addWidget(ThumbImage);
    outer->addWidget(BTThumb, 0, Qt::AlignLeft);
    outer->addStretch(1);
    FitHeight(this);
    OnClick(this, BTThumb, FInSetup, [this] { BTThumbClick(); });
}

TQClass_VYRA_MapThumb* TQFRM_VYRA_MapThumb::Thumb() const {
    return dynamic_cast<TQClass_VYRA_MapThumb*>(FPropQuarvo);
}

void TQFRM_VYRA_MapThumb::SetupEdits() {
    TQClass_VYRA_MapThumb* thumb = Thumb();
    if (!thumb) return;
    InSetup(FInSetup, [&] {
        // the placeholder when nothing readable is stored
        QImage image;
        thumb->GetPreviewImage(image);
        // proportional and stretched into the picture's square
        ThumbImage->setPixmap(image.isNull()
                                  ? QPixmap()
                                  : QPixmap::fromImage(image.scaled(ThumbSize, ThumbSize, Qt::KeepAspectRatio,
                                                                    Qt::SmoothTransformation)));
    });
}

void TQFRM_VYRA_MapThumb::BTThumbClick() {
    TQClass_VYRA_MapThumb* thumb = Thumb();
    if (FInSetup || !thumb) return;
    thumb->PreviewImageClear();
    thumb->PreviewImageNeeded();
    ThumbImage->setPixmap(QPixmap());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor on every way out, including an exception from the snapshot;
    // the override would otherwise stay on for the whole application.
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    QImage bitmap(ThumbSize, ThumbSize, QImage::Format_RGB32);
    // A new QImage of a given size has undefined content, so areas the snapshot does not paint
    // need this white ground.
    bitmap.fill(Qt::white);
    if (thumb->GetCurrentMapSnapshot(bitmap)) ThumbImage->setPixmap(QPixmap::fromImage(bitmap));
    // Paints at once, while the wait cursor is still shown, instead of waiting for the event loop.
    ThumbImage->repaint();
}

} // namespace quarvo
