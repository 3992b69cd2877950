// Small control helpers that the grain-size configuration pages and the regression setting pages share.
#pragma once

#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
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

// The page's height fitted to its content, and the panel given the page's size: the frame handler keeps the panel's
// height when it places the page, and the layout has not sized the panel of a page not yet shown.
inline void FitPage(QWidget* APage, QWidget* APanel) {
    dictionaryframes::FitHeight(APage);
    APanel->resize(APage->size());
}

} // namespace quarvo::analysispages
