/*
 * Fills an author edit, a quality slider and a check box from a settings object and copies each
 * user change straight back. SetupEdits carries the object's values into the controls while
 * FInSetup is raised; the control signals run the other way through small handlers that are
 * skipped as long as that flag is set. The object is looked up through Settings() for each
 * transfer, and without one the transfer does nothing.
 */
#include "admin/TQFRM_PDF_Settings.h"

#include "base/QuarvoTexts.h"
#include "elements/TQClass_PDF_Settings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_PDF_Settings)

namespace {

constexpr int QualityMaximum = 100;

// The track bar's position shown in a tool tip above its handle.
void ShowPosition(QSlider& ASlider) {
    // QSlider::initStyleOption is protected, so the fields the style needs to place the handle are
    // filled in by hand.
    QStyleOptionSlider option;
    option.initFrom(&ASlider);
    option.orientation = ASlider.orientation();
    option.minimum = ASlider.minimum();
    option.maximum = ASlider.maximum();
    option.sliderPosition = ASlider.sliderPosition();
    option.sliderValue = ASlider.value();
    // The rectangle is in the slider's own coordinates while QToolTip expects global ones, hence
    // the mapToGlobal below.
    const QRect handle = ASlider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &ASlider);
    QToolTip::showText(ASlider.mapToGlobal(QPoint(handle.center().x(), handle.top())),
                       QString::number(ASlider.sliderPosition()), &ASlider);
}

} // namespace

// Members are initialised in the order of their declaration, so GroupPanel must stay declared
// ahead of the controls that take it as parent.
TQFRM_PDF_Settings::TQFRM_PDF_Settings(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), GroupPanel(new TQuarvoGroupBox(this)), LB_Author(new TQuarvoLabel(GroupPanel)),
      Edit_Author(new TQuarvoEdit(GroupPanel)), LB_Quality(new TQuarvoLabel(GroupPanel)),
      TrackBar_Quality(new QSlider(Qt::Horizontal, GroupPanel)), LB_Low(new TQuarvoLabel(GroupPanel)),
      LB_High(new TQuarvoLabel(GroupPanel)), cbx_AsImage(new TQuarvoCheckBox(GroupPanel)) {
    GroupPanel->setObjectName(QStringLiteral("GroupPanel"));
    Edit_Author->setObjectName(QStringLiteral("Edit_Author"));
    TrackBar_Quality->setObjectName(QStringLiteral("TrackBar_Quality"));
    cbx_AsImage->setObjectName(QStringLiteral("cbx_AsImage"));
    auto* frameLayout = new QVBoxLayout(this);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(GroupPanel);
    frameLayout->addStretch(1);
    auto* grid = new QGridLayout(GroupPanel);
    grid->addWidget(LB_Author, 0, 0, 1, 2);
    grid->addWidget(Edit_Author, 1, 0, 1, 2);
    grid->addWidget(LB_Quality, 2, 0, 1, 2);
    grid->addWidget(TrackBar_Quality, 3, 0, 1, 2);
    grid->addWidget(LB_Low, 4, 0);
    grid->addWidget(LB_High, 4, 1, Qt::AlignRight);
    grid->addWidget(cbx_AsImage, 5, 0, 1, 2);

    LB_Author->SetCaption(GetText(2048) + QLatin1Char(':'));
    LB_Quality->SetCaption(GetText(10583) + QLatin1Char(':'));
    LB_Low->SetCaption(GetText(2642));
    LB_High->SetCaption(GetText(2641));
    LB_High->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cbx_AsImage->setText(GetText(10582));
    // Set before the connections below: raising the minimum moves the slider from Qt's initial 0
    // to 1, and that change must not reach a handler. Position 0 stays out of range because a
    // stored 0 belongs to the right end.
    TrackBar_Quality->setRange(1, QualityMaximum);
    TrackBar_Quality->setTickPosition(QSlider::NoTicks);

    // Turns a member handler into a slot without arguments. FInSetup is tested when the signal
    // arrives, not when the connection is made.
    const auto guarded = [this](void (TQFRM_PDF_Settings::*AHandler)()) {
        return [this, AHandler] {
            if (!FInSetup) GuardedCall([&] { (this->*AHandler)(); });
        };
    };
    connect(Edit_Author, &QLineEdit::textChanged, this, guarded(&TQFRM_PDF_Settings::Edit_AuthorChange));
    connect(TrackBar_Quality, &QSlider::valueChanged, this, guarded(&TQFRM_PDF_Settings::TrackBar_QualityChange));
    // sliderMoved comes only while the user drags the handle, so setValue in SetupEdits brings up
    // no tool tip and no test of FInSetup is needed.
    connect(TrackBar_Quality, &QSlider::sliderMoved, this, [this] { ShowPosition(*TrackBar_Quality); });
    connect(cbx_AsImage, &QCheckBox::clicked, this, guarded(&TQFRM_PDF_Settings::cbx_AsImageClick));
    // the hosting panel takes the frame at the size it has when created
    resize(sizeHint().expandedTo(QSize(400, 0)));
}

// Null when the frame has no object or one of another class; the callers test for it.
TQClass_PDF_Settings* TQFRM_PDF_Settings::Settings() const {
    return dynamic_cast<TQClass_PDF_Settings*>(GetPropertyClassObject());
}

void TQFRM_PDF_Settings::SetupEdits() {
    TQClass_PDF_Settings* settings = Settings();
    if (!settings) return;
    FInSetup = true;
    Edit_Author->setText(settings->Author());
    // A stored 75 shows at 75, a stored 0 at 100.
    TrackBar_Quality->setValue(settings->Quality() != 0 ? int(settings->Quality()) : QualityMaximum);
    cbx_AsImage->setChecked(settings->AsImage());
    FInSetup = false;
}

void TQFRM_PDF_Settings::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Keeps the sample position from being stored in a settings object by TrackBar_QualityChange.
    FInSetup = true;
    TrackBar_Quality->setValue(80);
    FInSetup = false;
}

void TQFRM_PDF_Settings::Edit_AuthorChange() {
    if (TQClass_PDF_Settings* settings = Settings()) settings->SetAuthor(Edit_Author->text());
}

void TQFRM_PDF_Settings::TrackBar_QualityChange() {
    TQClass_PDF_Settings* settings = Settings();
    if (!settings) return;
    const int position = TrackBar_Quality->value();
    // Position 80 is stored as 80, 99 as 99 and 100 as 0. The range of the slider keeps the cast
    // to quint8 free of loss.
    settings->SetQuality(position >= QualityMaximum ? 0 : quint8(position));
}

void TQFRM_PDF_Settings::cbx_AsImageClick() {
    if (TQClass_PDF_Settings* settings = Settings()) settings->SetAsImage(cbx_AsImage->isChecked());
}

} // namespace quarvo
