// What the two dictionary comparisons share: a dictionary of the system library loaded from its own file (not the
// registration's cached copy), written back to the same file, and the cached copy dropped so that the next use loads
// the new file.
#pragma once

#include <QString>

#include <memory>

namespace quarvo {

class TQClass_Dictionary;

// The dictionary of the descriptor from the system-library folder + descriptor + ".QSD" (class XML when its
// registration item says so). With a registration item the description takes the item's delimiters. A descriptor
// that names no file, and a file that cannot be read, raise EQuarvoError 1745 with the descriptor over the cause.
std::unique_ptr<TQClass_Dictionary> LoadComparedDictionary(const QString& ADescriptor);
// Writes the dictionary to the file it was loaded from and drops the registration's cached copy. A file that cannot
// be written raises EQuarvoError 1868 with the display name over the cause; the cached copy then stays.
void SaveComparedDictionary(TQClass_Dictionary& ADictionary);
// The code reads as a number greater than 0, with "," or "." as the decimal separator.
bool IsPositiveNumberCode(const QString& ACode);

} // namespace quarvo
