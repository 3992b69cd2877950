/*
 * Sets up and reads the edits that data-sequence pages share and wires their handlers. The objects
 * keep tenths of a millimetre as whole numbers, so ShowTenths and StoredTenths are the two
 * directions of one conversion. A page's AInSetup flag runs through the rest: handlers stay quiet
 * while it is raised, and EnterBreakDistance raises it itself around its own write to the field.
 */
#include "pages/charts/DataSeqPageSupport.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "logs/TQClass_ValueAxisParams.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/QuarvoValueDialogs.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace quarvo::chartpages {

namespace {

// Watches the events of a widget and runs the handler on a left release. AContext owns the filter,
// so the handler may use what lives as long as AContext.
class TLabelClickFilter : public QObject {
public:
    TLabelClickFilter(QObject* AContext, const bool& AInSetup, std::function<void()> AHandler)
        : QObject(AContext), FInSetup(AInSetup), FHandler(std::move(AHandler)) {}

    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::MouseButtonRelease && !FInSetup &&
            static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
            auto* label = qobject_cast<QWidget*>(Watched);
            // An event filter sees the mouse event before the widget rejects it for being
            // disabled, so the enabled state has to be tested here.
            if (label && label->isEnabled()) GuardedCall([&] { FHandler(); });
        }
        // The click is passed on, not consumed, so the label still gets it.
        return QObject::eventFilter(Watched, Event);
    }

private:
    // A reference, so that each click reads the flag's present state; the page's variable must
    // outlive the filter.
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
    // Dividing by 10.0 keeps the decimal: 125 shows as 12.5, where a whole-number division would
    // give 12.
    ASpin->SetValue(ATenths / 10.0);
}

qint16 StoredTenths(const TQuarvoSpinEdit* ASpin) {
    // Limiting comes before the narrowing cast, which would otherwise wrap: 12.3 becomes 123, but
    // 4000.0 gives 40000 and is stored as 32767. The explicit qint32 widens the 16-bit limits for
    // the comparison.
    return qint16(std::clamp<qint32>(ScaledRound(ASpin->CheckedValue(), 10), std::numeric_limits<qint16>::min(),
                                     std::numeric_limits<qint16>::max()));
}

void SetupIntSpin(TQuarvoSpinEdit* ASpin, int AMin, int AMax) {
    ASpin->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    ASpin->SetIncrement(1);
    ASpin->SetMinValue(AMin);
    ASpin->SetMaxValue(AMax);
}

void ApplyValueAxisStepLimits(const TQClass_ValueAxisParams& AParams, TQuarvoSpinEdit* AStep, double AFrom,
                              double ATo) {
    // AFrom and ATo play no part on a logarithmic axis.
    if (AParams.LogScale()) {
        AStep->SetMinValue(1);
        AStep->SetMaxValue(100);
        return;
    }
    AStep->SetMaxValue(1000000);
    // A user range from 0 to 500 gives a least step of 5, which keeps the axis to at most 100
    // divisions; an automatic range sets no lower bound but 0.
    AStep->SetMinValue(AParams.UserRange() ? (ATo - AFrom) / 100.0 : 0.0);
}

bool ExecuteBreakDistanceDialog(double& AValue, QWidget* ALabel) {
    return ExecuteRealDialog(AValue, GetText(3233) + QLatin1Char(':'), QStringLiteral("[m] :"), 0.1, 10000.0, 2, 1.0,
                             ALabel->mapToGlobal(QPoint(0, 0)));
}

void EnterBreakDistance(TQ3PropertyFrame* APage, TQuarvoSpinEdit* AField, QWidget* ALabel, bool& AInSetup,
                        double AStored, const std::function<void(double)>& AStore) {
    double distance = AStored;
    if (ExecuteBreakDistanceDialog(distance, ALabel)) {
        AStore(distance);
        {
            // The flag is raised just for this write, so the field's handler does not store the
            // value a second time; it is back to its former state before the change is posted.
            const ScopedValue<bool> guard(AInSetup, true);
            AField->SetValue(distance);
        }
        APage->PropertyChange(203);
    }
    APage->SetFocusToTreeView();
}

QHBoxLayout* AddTableDecimals(TQ3PropertyFrame* APage, TQuarvoCheckBox* ASwitch, TQuarvoSpinEdit* ACount,
                              const bool& AInSetup) {
    ASwitch->setText(GetTextColon(1226));
    SetupIntSpin(ACount, 0, 5);
    ACount->setMaxLength(1);
    auto* row = new QHBoxLayout;
    row->addWidget(ASwitch);
    row->addWidget(ACount);
    row->addStretch(1);
    // Both handlers look up the table at each change instead of keeping a pointer, since the
    // page's object can be another one or none by then.
    dictionaryframes::OnClick(APage, ASwitch, AInSetup, [APage, ASwitch, ACount] {
        auto* table = dynamic_cast<TQClass_DataSeqTable*>(APage->GetPropertyClassObject());
        if (!table) return;
        table->SetUseDecimals(ASwitch->isChecked());
        ACount->setEnabled(ASwitch->isChecked());
        APage->PropertyChange(202);
    });
    dictionaryframes::OnText(APage, ACount, AInSetup, [APage, ACount] {
        auto* table = dynamic_cast<TQClass_DataSeqTable*>(APage->GetPropertyClassObject());
        if (!table) return;
        table->SetDecimals(quint8(ACount->CheckedIntValue()));
        APage->PropertyChange(202);
    });
    return row;
}

// Sets the enabled state itself because the click handler that otherwise does it is quiet during
// setup. The caller has to raise the flag; this function does not.
void ShowTableDecimals(const TQClass_DataSeqTable& ATable, TQuarvoCheckBox* ASwitch, TQuarvoSpinEdit* ACount) {
    ASwitch->setChecked(ATable.UseDecimals());
    ACount->SetIntValue(ATable.Decimals());
    ACount->setEnabled(ATable.UseDecimals());
}

void OnLabelClick(QObject* AContext, QWidget* ALabel, const bool& AInSetup, std::function<void()> AHandler) {
    ALabel->installEventFilter(new TLabelClickFilter(AContext, AInSetup, std::move(AHandler)));
}

} // namespace quarvo::chartpages
