// Small control helpers that the grain-size configuration pages and the regression setting pages share.
#pragma once

#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/grain/GrainPageKit.h"
#include "runtime/ui/QuarvoControls.h"

#include <QString>
#include <QVBoxLayout>

namespace quarvo::analysispages {

// A label of that name with its text.
inline TQuarvoLabel* PageLabel(QWidget* AParent, const char* AName, const QString& AText) {
    auto* Label = NamedWidget<TQuarvoLabel>(AParent, AName);
    Label->setText(AText);
    return Label;
}

// The panel filling the page, and the column layout inside the panel.
inline QVBoxLayout* PageLayout(QWidget* APage, QWidget* APanel) {
    auto* Outer = new QVBoxLayout(APage);
    Outer->setContentsMargins(0, 0, 0, 0);
    Outer->addWidget(APanel);
    return new QVBoxLayout(APanel);
}

using grainpages::FitPage;

} // namespace quarvo::analysispages
