// The file choice that the SEP 1 and sounding import windows share: single files, a whole folder or (SEP 1 only) one
// catalogue file, with the label that shows the choice.
#pragma once

#include <QString>

namespace quarvo {

class TStringList;

// The choice codes (the windows' Choose).
inline constexpr quint8 ImportChoiceNothing = 0;
inline constexpr quint8 ImportChoiceFiles = 1;
inline constexpr quint8 ImportChoiceFolder = 2;
inline constexpr quint8 ImportChoiceCatalogue = 3;

// The open dialog for several existing files with the filter line, starting in AStartFolder. True when files were
// chosen: AFiles then holds them; false leaves AFiles as it was.
bool ChooseImportFiles(const QString& AFilter, const QString& AStartFolder, TStringList& AFiles);
// The label of the choice: text 2454 "not selected" for none, the first file followed by "  ..." for single files,
// the folder for a folder, the file for a catalogue.
QString ImportChoiceText(quint8 AChoose, const TStringList& AFiles, const QString& AFolder);

} // namespace quarvo
