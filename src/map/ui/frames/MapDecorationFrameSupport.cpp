#include "map/ui/frames/MapDecorationFrameSupport.h"

#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFocusEvent>
#include <QMetaObject>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarvo {

namespace {

// Watches one control for the focus and hands the entry on after the focus event.
class TFocusEnterFilter : public QObject {
public:
    TFocusEnterFilter(QObject* AContext, const bool& AInSetup, std::function<void()> AHandler)
        : QObject(AContext), FContext(AContext), FInSetup(AInSetup), FHandler(std::move(AHandler)) {}

    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::FocusIn && !FInSetup) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(Event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                QMetaObject::invokeMethod(
                    FContext,
                    [this] {
                        if (!FInSetup) GuardedCall([&] { FHandler(); });
                    },
                    Qt::QueuedConnection);
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    QObject* FContext;
    const bool& FInSetup;
    std::function<void()> FHandler;
};

} // namespace

void SetupMillimetreSpin(TQuarvoSpinEdit* ASpin, double AMin, double AMax) {
    ASpin->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    ASpin->SetFloatDecimals(1);
    ASpin->SetIncrement(1);
    ASpin->SetMinValue(std::clamp(AMin, MinStoredMillimetres, MaxStoredMillimetres));
    ASpin->SetMaxValue(std::clamp(AMax, MinStoredMillimetres, MaxStoredMillimetres));
}

void ShowTenths(TQuarvoSpinEdit* ASpin, qint16 ATenths) {
    ASpin->SetValue(ATenths / 10.0);
}

qint16 CheckedTenths(const TQuarvoSpinEdit* ASpin) {
    const double tenths = std::round(ASpin->CheckedValue() * 10);
    return qint16(
        std::clamp(tenths, double(std::numeric_limits<qint16>::min()), double(std::numeric_limits<qint16>::max())));
}

void OnFocusEnter(QObject* AContext, QWidget* AControl, const bool& AInSetup, std::function<void()> AHandler) {
    AControl->installEventFilter(new TFocusEnterFilter(AContext, AInSetup, std::move(AHandler)));
}

TQ3PropertyFrame* AddLabelledSubFrame(TQ3PropertyFrame* AOwner, QBoxLayout* ALayout, TQuarvoLabel* ALabel,
                                      const QString& AFrameClassName, const QString& AName) {
    auto* pair = new QVBoxLayout;
    pair->setContentsMargins(0, 0, 0, 0);
    pair->setSpacing(4);
    pair->addWidget(ALabel);
    ALayout->addLayout(pair);
    const TQ3PropertyFrameClass frameClass = FindPropertyFrameClass(AFrameClassName);
    if (!frameClass) return nullptr;
    TQ3PropertyFrame* frame = CreateSubFrame(frameClass, AOwner, AName, 0, 0);
    pair->addWidget(frame);
    return frame;
}

} // namespace quarvo
