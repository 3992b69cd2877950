#pragma once
// What a run of the file exchanger takes from outside: its command-line switches, the language of its messages and
// its own path. The exchanger shares no code with the desktop program, so its messages are fixed texts of its own.
//
// Nothing here raises: a missing switch gives std::nullopt, an unknown language the English texts, a path without
// the exchanger's own name the whole path.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The longest switch value; the rest of a longer one is dropped.
inline constexpr qsizetype MaxSwitchValueLength = 666;

// The value of the switch AName among AArguments (the command line without the program's own name). An argument
// counts only when it starts with "-" or "/"; the name ends before its first "=", or, without one, before its
// first ":"; an argument with neither is skipped. Names are compared without regard to the case of ASCII letters;
// the first counting argument of that name gives its value, at most MaxSwitchValueLength characters. The value is
// given as written: turning "\" into "/" is the caller's.
std::optional<QString> ReadSwitchValue(const QStringList& AArguments, QStringView AName);

// The four messages of a run, in one language.
struct TExchangeTexts {
    QString BackupFailed;
    QString Replacing; // "%s": the program file
    QString Successful;
    QString CopyFailed; // "%s", "%s": the new file, the program file
};

// The texts of language ANumber: German for 0, English for every other number. (The desktop program numbers its
// interface languages 0 automatic, 1 German, 2 English, so a German interface gets the English texts.)
TExchangeTexts SetLanguageTexts(int ANumber);

// The texts for the value of the "Language" switch: SetLanguageTexts of a whole number, the English texts for
// anything else or no value.
TExchangeTexts LanguageTextsOf(const std::optional<QString>& AValue);

// ATemplate with each "%s" replaced, in order, by the next of AValues (a "%s" inside a value stays as it is).
QString FillPlaceholders(const QString& ATemplate, const QStringList& AValues);

// The two files that the Source switch names: the new program file in the update folder and the backup copy of the
// program file in the backup folder, and whether the name keeps both inside their folders.
struct TSourceFiles {
    QString NewFile;    // AUpdateFolder joined with the name; the name alone for an empty AUpdateFolder
    QString BackupFile; // ABackupFolder (with its closing "/") followed by the name
    bool Inside = false;
};

// The files of ASource (its "\" already turned into "/") in the update folder and the backup folder. Inside is false
// for a name that could lead out of either folder: an empty name, an absolute one (a leading "/"), or one with a ".."
// part; the joined names are then only texts for a message. Nothing is looked up on disk.
TSourceFiles SourceFilesOf(const QString& ASource, const QString& AUpdateFolder, const QString& ABackupFolder);

// The program folder: AOwnPath with its first "BIN/QuarvoFileExchange" (and a ".exe" right after it), compared
// without regard to case, removed; the folder keeps its trailing "/". A path without that name is given whole.
QString ProgramFolderOf(const QString& AOwnPath);
