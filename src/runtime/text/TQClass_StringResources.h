// The numbered text tables: every text the program shows is looked up by its number.
#pragma once

#include <QString>

namespace quarvo {

// The text with that number; empty for 0 and for a number that no table holds.
QString GetText(quint16 Ident);

} // namespace quarvo
