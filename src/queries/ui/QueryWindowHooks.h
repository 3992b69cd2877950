// Slots through which the windows of the queries reach dialogs above them. Each subsystem fills its slot from its
// registration function at start-up; while a slot is empty the window offers no control for it.
#pragma once

#include <QString>

#include <functional>

namespace quarvo {

class TQClass_Dictionary;

// Shows the codes of the dictionary that match the text in the code list dialog.
using TQueryShowDictionaryCodes = std::function<void(TQClass_Dictionary& ADictionary, const QString& AText)>;

struct TQueryWindowHooks {
    TQueryShowDictionaryCodes ShowDictionaryCodes;
};

// The one table; a function-local static, filled at start-up.
TQueryWindowHooks& QueryWindowHooks();

} // namespace quarvo
