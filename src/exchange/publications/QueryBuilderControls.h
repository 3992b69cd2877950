// The controls of the object query builder's steps: each made with its parent and its object name; buttons never
// become the window's default button.
#pragma once

#include <QPushButton>
#include <QWidget>

#include <type_traits>

namespace quarvo {

template <class T>
T* NewQueryBuilderControl(QWidget* AParent, const char* AName) {
    auto* widget = new T(AParent);
    widget->setObjectName(QLatin1String(AName));
    if constexpr (std::is_base_of_v<QPushButton, T>) widget->setAutoDefault(false);
    return widget;
}

} // namespace quarvo
