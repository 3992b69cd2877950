// What the report pages share: change handlers of lists and memos that keep quiet while a page fills its controls,
// and the enclosing report definition of a settings object.
#pragma once

#include "pages/charts/DataSeqPageSupport.h"
#include "reports/TQClass_Report.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"

#include <QComboBox>
#include <QPlainTextEdit>

#include <functional>

namespace quarvo::reportpages {

// AHandler after the user picked another entry of the list, not while AInSetup is raised.
inline void OnIndex(QObject* AContext, QComboBox* AList, const bool& AInSetup, std::function<void()> AHandler) {
    QObject::connect(AList, &QComboBox::currentIndexChanged, AContext, [&AInSetup, AHandler] {
        if (!AInSetup) GuardedCall([&] { AHandler(); });
    });
}
// AHandler after the text of an editable list changed, typed or picked.
inline void OnListText(QObject* AContext, QComboBox* AList, const bool& AInSetup, std::function<void()> AHandler) {
    QObject::connect(AList, &QComboBox::currentTextChanged, AContext, [&AInSetup, AHandler] {
        if (!AInSetup) GuardedCall([&] { AHandler(); });
    });
}
inline void OnMemoText(QObject* AContext, QPlainTextEdit* AMemo, const bool& AInSetup, std::function<void()> AHandler) {
    QObject::connect(AMemo, &QPlainTextEdit::textChanged, AContext, [&AInSetup, AHandler] {
        if (!AInSetup) GuardedCall([&] { AHandler(); });
    });
}

// The unit label behind a length edit.
inline TQuarvoLabel* MillimetreLabel(QWidget* AParent) {
    auto* label = new TQuarvoLabel(AParent);
    label->setText(QStringLiteral("mm"));
    return label;
}

// The report definition above the object; none without one.
inline TQClass_Report* OwningReport(const TQ_Quarvo* AObject) {
    return chartpages::EnclosingOf<TQClass_Report>(AObject);
}
// 203 when the report above the object has footer lines, else 202: a width change reaches the footers' cells.
inline quint16 WidthChangeCode(const TQ_Quarvo* AObject) {
    const TQClass_Report* report = OwningReport(AObject);
    return report && report->HasFooters() ? 203 : 202;
}

} // namespace quarvo::reportpages
