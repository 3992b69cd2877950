#include "pages/charts/DataSeqPageSupport.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/QuarvoValueDialogs.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace quarvo::chartpages {

namespace {

class TLabelClickFilter : public QObject {
public:
    TLabelClickFilter(QObject* AContext, const bool& AInSetup, std::function<void()> AHandler)
        : QObject(AContext), FInSetup(AInSetup), FHandler(std::move(AHandler)) {}

    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::MouseButtonRelease && !FInSetup &&
            static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
            auto* label = qobject_cast<QWidget*>(Watched);
            if (label && label->isEnabled()) GuardedCall([&] { FHandler(); });
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    const bool& FInSetup;
    std::function<void()> FHandler;
};

} // namespace

void SetupTenthsSpin(TQuarvoSpinEdit* ASpin, double AMin, double AMax) {
    ASpin->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    ASpin->SetFloatDecimals(1);
    ASpin->SetIncrement(1);
    ASpin->SetMinValue(AMin);
    ASpin->SetMaxValue(AMax);
}

void ShowTenths(TQuarvoSpinEdit* ASpin, int ATenths) {
    ASpin->SetValue(ATenths / 10.0);
}

qint16 StoredTenths(const TQuarvoSpinEdit* ASpin) {
    return qint16(std::clamp<qint32>(ScaledRound(ASpin->CheckedValue(), 10), std::numeric_limits<qint16>::min(),
                                     std::numeric_limits<qint16>::max()));
}

void SetupIntSpin(TQuarvoSpinEdit* ASpin, int AMin, int AMax) {
    ASpin->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    ASpin->SetIncrement(1);
    ASpin->SetMinValue(AMin);
    ASpin->SetMaxValue(AMax);
}

bool ExecuteBreakDistanceDialog(double& AValue, QWidget* ALabel) {
    return ExecuteRealDialog(AValue, GetText(3233) + QLatin1Char(':'), QStringLiteral("[m] :"), 0.1, 10000.0, 2, 1.0,
                             ALabel->mapToGlobal(QPoint(0, 0)));
}

void OnLabelClick(QObject* AContext, QWidget* ALabel, const bool& AInSetup, std::function<void()> AHandler) {
    ALabel->installEventFilter(new TLabelClickFilter(AContext, AInSetup, std::move(AHandler)));
}

} // namespace quarvo::chartpages
