// The simple checks of an input text that the validation indicator of the edit controls shows: each sets an image
// index of the shared property image list (-1: no icon, 364 PR_OKHacken: valid, 420 PR_Warning: invalid) and a hint
// that says what is wrong. File and folder tests follow links. They never raise.
#pragma once

#include <QString>

namespace quarvo {

// Empty text: -1; an existing file: 364; otherwise 420 and the hint text 3692 formatted with the text.
void EditCheckFileName(const QString& AText, int& AImageIndex, QString& AHint);
// Empty text: -1; an existing file: 420 and the hint text 10105 formatted with the text; otherwise 364.
void EditCheckFileNameNotExists(const QString& AText, int& AImageIndex, QString& AHint);
// Empty text: -1; an existing folder: 364; otherwise 420 and the hint text 8212 formatted with the text.
void EditCheckFolderName(const QString& AText, int& AImageIndex, QString& AHint);
// A text that is not empty (blanks count as content): 364; an empty one: 420 and the hint text 10382.
void EditCheckNotEmpty(const QString& AText, int& AImageIndex, QString& AHint);

} // namespace quarvo
