// Date and time texts as SQLite's datetime() writes them.
#pragma once

#include "platform/DateTime.h"

#include <QString>

namespace quarvo {

// "YYYY-MM-DD HH:MM:SS": year from characters 1-4, month 6-7, day 9-10, hour 12-13, minute 15-16 and second 18-19;
// the separators are not looked at. A text that does not give a valid date and time (too short, not digits, a
// month 13, a 30 February, an hour 24) gives 0, the date base of 30 December 1899. Never raises.
TDateTime DateTimeFromSQLiteText(const QString& AText);

} // namespace quarvo
