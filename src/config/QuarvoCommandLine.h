// The command line of the desktop program: a few switches and an optional file, read into the start-up record.
#pragma once

#include <QString>
#include <QStringList>

namespace quarvo {

// The start-up record, filled by ReadStartInfo.
struct QUARVO_StartInfo {
    bool StartAsTray = false;    // start hidden in the notification area
    QString AF_Folder;           // program-data folder that holds the INI file, with a trailing "/"
    QString LoadGraphicFile;     // an existing file named on the command line, opened after start-up
    QString ExecuteMethod;       // text of a command to run after start-up
    QString ApplicationEXE;      // full path of the program file
    bool StartAsService = false; // run as the service instance
};

// Fills Info from Arguments, the command-line arguments after the program file. Every field is reset first and
// ApplicationEXE becomes the program's own path. Each argument is stripped of one pair of single, then of double
// quotes (StripQuotes); then the first rule that matches applies:
//   "-ti..."     StartAsTray (the switches "-ti", "-af" and "-em" are matched in exact case);
//   "-af<dir>"   AF_Folder := the folder (a local path by ToLocalPath) with a trailing "/", when it exists;
//   "-em<text>"  ExecuteMethod := the text;
//   "-Service"   (any case) StartAsService := IsServiceMachine();
//   an existing file: LoadGraphicFile := its local path;
// anything else is ignored. A later argument of a kind overwrites an earlier one. Never raises.
void ReadStartInfo(QUARVO_StartInfo& Info, const QStringList& Arguments);
// The same for the program's own command line.
void ReadStartInfo(QUARVO_StartInfo& Info);

} // namespace quarvo
