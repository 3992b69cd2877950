/*
 * Lets the user pick import files and turns the current choice into its label text.
 */
#include "exchange/import/ImportFileChoice.h"

#include "base/QuarvoTexts.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoFileDialogs.h"

namespace quarvo {

bool ChooseImportFiles(const QString& AFilter, const QString& AStartFolder, TStringList& AFiles) {
    QString FileName = AStartFolder;
    // The names go to a local list first, so AFiles is not cleared before the dialog has
    // succeeded.
    TStringList Names;
    if (!ExecuteOpenFilesDialog(AFilter, FileName, QString(), 1, &Names)) return false;
    AFiles.Clear();
    for (const QString& Name : Names) AFiles.Add(Name);
    return true;
}

QString ImportChoiceText(quint8 AChoose, const TStringList& AFiles, const QString& AFolder) {
    if (AChoose == ImportChoiceFiles && AFiles.Count() > 0) return AFiles[0] + QStringLiteral("  ...");
    if (AChoose == ImportChoiceFolder) return AFolder;
    if (AChoose == ImportChoiceCatalogue && AFiles.Count() > 0) return AFiles[0];
    // Also reached for files or a catalogue while AFiles is empty, so AFiles[0] is not read from
    // an empty list.
    return GetText(2454);
}

} // namespace quarvo
