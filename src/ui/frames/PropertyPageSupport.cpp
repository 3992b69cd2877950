#include "ui/frames/PropertyPageSupport.h"

#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QToolButton>
#include <QEvent>
#include <QFocusEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarvo {

namespace {

// A press on the pick button of a button edit gives the edit the focus as well (the button takes none): the
// button's click opens what the entry would.
bool PressedOnOwnButton(const QObject* AControl) {
    const auto* edit = qobject_cast<const TQuarvoButtonEdit*>(AControl);
    return edit && edit->Button()->underMouse();
}

// Watches one control for the focus and hands the entry on after the focus event.
class TFocusEnterFilter : public QObject {
public:
    TFocusEnterFilter(QObject* AContext, const bool& AInSetup, std::function<void()> AHandler)
        : QObject(AContext), FContext(AContext), FInSetup(AInSetup), FHandler(std::move(AHandler)) {}

    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::FocusIn && !FInSetup) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(Event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                !(reason == Qt::MouseFocusReason && PressedOnOwnButton(Watched)))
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

// Every line break as a single CR.
QString WithCRBreaks(const QString& AText) {
    QString text = AText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return text;
}

} // namespace

qint32 ScaledRound(double AValue, double AFactor) {
    const double scaled = std::nearbyint(AValue * AFactor);
    if (!std::isfinite(scaled)) return 0;
    return qint32(
        std::clamp(scaled, double(std::numeric_limits<qint32>::min()), double(std::numeric_limits<qint32>::max())));
}

void OnFocusEnter(QObject* AContext, QWidget* AControl, const bool& AInSetup, std::function<void()> AHandler) {
    AControl->installEventFilter(new TFocusEnterFilter(AContext, AInSetup, std::move(AHandler)));
}

QString MemoTextShown(const QString& AStored) {
    return WithCRBreaks(AStored).replace(QLatin1Char('\r'), QStringLiteral("\r\n"));
}

QString MemoTextStored(const QString& AShown) {
    QString text = WithCRBreaks(AShown);
    qsizetype end = text.size();
    while (end > 0 && (text.at(end - 1).isSpace())) --end;
    return text.left(end);
}

} // namespace quarvo
