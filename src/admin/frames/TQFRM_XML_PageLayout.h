// What the template, ground-description, document-import and dictionary-link pages share while they build their
// controls: a column of captioned controls in the frame's panel and the descriptor inside the last square brackets of
// a list line. Named controls and change handlers that keep still while a page fills its controls are the
// publication frames' own.
#pragma once

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "exchange/publications/PublicationFrameParts.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/frames/FrameSetupScope.h"

#include <QFrame>
#include <QString>
#include <QVBoxLayout>

namespace quarvo::xmlpages {

using publicationframes::Guarded;
using publicationframes::Named;

// The frame's panel ("FramePanel") with a column layout, filling the frame.
inline QVBoxLayout* MakeColumn(QFrame* AFrame, TQuarvoPanel*& APanel) {
    APanel = Named(new TQuarvoPanel(AFrame), "FramePanel");
    APanel->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    auto* outer = new QVBoxLayout(AFrame);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(APanel);
    auto* column = new QVBoxLayout(APanel);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(3);
    return column;
}

// A label with its caption, added to the column.
inline TQuarvoLabel* AddLabel(QVBoxLayout* AColumn, const char* AName, const QString& ACaption) {
    auto* label = Named(new TQuarvoLabel(AColumn->parentWidget()), AName);
    label->SetCaption(ACaption);
    AColumn->addWidget(label);
    return label;
}

// A control named AName under its label, added to the column.
template <class T> T* AddCaptioned(QVBoxLayout* AColumn, TQuarvoLabel*& ALabel, const char* ALabelName,
                                   const QString& ACaption, const char* AName) {
    ALabel = AddLabel(AColumn, ALabelName, ACaption);
    auto* control = Named(new T(AColumn->parentWidget()), AName);
    AColumn->addWidget(control);
    return control;
}

template <class T> T* AddControl(QVBoxLayout* AColumn, const char* AName) {
    auto* control = Named(new T(AColumn->parentWidget()), AName);
    AColumn->addWidget(control);
    return control;
}

// A text number as a label caption: with a colon unless it ends with one.
inline QString LabelText(quint16 AText) {
    return GetTextColon(AText);
}

// The text with a colon added unless it ends with one.
inline QString ColonAdded(QString AText) {
    if (!AText.endsWith(QLatin1Char(':'))) AText += QLatin1Char(':');
    return AText;
}

// The text inside the last pair of square brackets ("Borehole [ABDBSEP3]" gives "ABDBSEP3"); empty without one.
inline QString LastBracketContent(const QString& ALine) {
    return ::quarvo::LastBracketContent(ALine, QLatin1Char('['), QLatin1Char(']'));
}

// The setup flag set for a scope and cleared on every way out (the ground-description frames' own).
using TSetupScope = TFrameSetupScope;

} // namespace quarvo::xmlpages
