// The protocol of a long-running command (import, conversion, archive update, plug-in run): text lines with
// underlined headings, empty lines between blocks and lists of items behind a banner. At the end it is shown
// through the user-interface bridge, saved to a text file, or both. A line may itself hold line breaks.
#pragma once

#include "platform/ClassInfo.h"
#include "platform/StringList.h"

#include <QChar>
#include <QString>

namespace quarvo {

class TPTO_Protokoll : public TObject {
public:
    TPTO_Protokoll() = default;
    TPTO_Protokoll(const TPTO_Protokoll&) = delete;
    TPTO_Protokoll& operator=(const TPTO_Protokoll&) = delete;

    void Add(const QString& AEntry);
    // Appends the program's text of that number.
    void Add(quint16 ResourceID);
    // Appends LineChar repeated as often as the last line is long, at most 50 times; nothing without lines.
    void AddUnderline(QChar LineChar);
    void AddEmptyLine();
    // N empty lines; none for N <= 0.
    void AddEmptyLines(int N);
    // AddUnderline, then AddEmptyLine.
    void AddUnderEmptyLine(QChar LineChar);
    // ABanner + line for every line of AList, first to last / last to first.
    void AddList(const TStringList& AList, const QString& ABanner);
    void AddListDown(const TStringList& AList, const QString& ABanner);
    // AEntry at AInsertPos, its underline (ALineChar repeated min(length of AEntry, 50) times) after it and, with
    // AWithEmptyLine, an empty line after that. A position outside 0..GetCount() raises EListError.
    void InsertWithUnderline(int AInsertPos, QChar ALineChar, const QString& AEntry, bool AWithEmptyLine);
    // The lines of AList at AInsertPos, in their order.
    void InserList(int AInsertPos, const TStringList& AList);
    // Removes every line and allows ChangeCRLF to run again.
    void Clear();
    void SetSaveName(const QString& ASaveName) { SaveName = ASaveName; }
    // ChangeCRLF, then writes the lines to the file SaveName as UTF-8 with a byte-order mark, every line ended by
    // CR LF, replacing an existing file only when the whole protocol was written. EFCreateError when the file
    // cannot be created, EWriteError when writing fails.
    void SaveToFile();
    // Once per filling: every line feed that follows no carriage return becomes CR LF. Lines added afterwards keep
    // their bare line feeds until Clear.
    void ChangeCRLF();
    int GetCount() const { return FProtokolllist.Count(); }
    // ChangeCRLF, then shows the lines through the bridge's UIOnShowProtokoll; nothing without it.
    void Show(const QString& ACaption, const QString& AComment);

    const TStringList& Lines() const { return FProtokolllist; }
    TStringList& Lines() { return FProtokolllist; }

    // The file that SaveToFile writes; empty until set.
    QString SaveName;
    // Set once ChangeCRLF has converted the lines; cleared by Clear.
    bool ConvCRLF = false;

private:
    TStringList FProtokolllist;
};

} // namespace quarvo
