// The small pieces the dictionary frames share: change handlers that keep quiet while a frame fills its controls,
// the set-up scope, and the label-and-edit grid of a frame's top.
#pragma once

#include "runtime/ui/QuarvoGuardedCall.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLineEdit>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <functional>
#include <initializer_list>
#include <utility>

namespace quarvo::dictionaryframes {

inline void OnText(QObject* AContext, QLineEdit* AEdit, const bool& AInSetup, std::function<void()> AHandler) {
    QObject::connect(AEdit, &QLineEdit::textChanged, AContext, [&AInSetup, AHandler] {
        if (!AInSetup) GuardedCall([&] { AHandler(); });
    });
}

inline void OnClick(QObject* AContext, QAbstractButton* AButton, const bool& AInSetup, std::function<void()> AHandler) {
    QObject::connect(AButton, &QAbstractButton::clicked, AContext, [&AInSetup, AHandler] {
        if (!AInSetup) GuardedCall([&] { AHandler(); });
    });
}

// Label and edit side by side, one row each, in a grid filling the frame's top.
inline QGridLayout* LabelEditGrid(QWidget* AFrame, std::initializer_list<std::pair<QWidget*, QWidget*>> ARows) {
    auto* Outer = new QVBoxLayout(AFrame);
    auto* Grid = new QGridLayout;
    int Row = 0;
    for (const auto& [Label, Edit] : ARows) {
        Grid->addWidget(Label, Row, 0);
        Grid->addWidget(Edit, Row, 1);
        ++Row;
    }
    Grid->setColumnStretch(1, 1);
    Outer->addLayout(Grid);
    Outer->addStretch(1);
    return Grid;
}

// The frame as high as its laid-out controls need: the frame handler stacks frames by their height.
inline void FitHeight(QWidget* AFrame) {
    const int Height = AFrame->sizeHint().height();
    AFrame->setMinimumHeight(Height);
    AFrame->resize(AFrame->width(), Height);
}

// Runs AFill with the set-up flag raised.
template <class F> void InSetup(bool& AInSetup, F&& AFill) {
    AInSetup = true;
    const auto Done = qScopeGuard([&AInSetup] { AInSetup = false; });
    AFill();
}

} // namespace quarvo::dictionaryframes
