#include "runtime/io/TPTO_Protokoll.h"

#include <algorithm>

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "platform/Paths.h"
#include "runtime/ui/TQuarvoUIBridge.h"

namespace quarvo {

namespace {

constexpr int MaxUnderlineLength = 50;

QString Underline(QChar LineChar, const QString& Entry) {
    return QString(std::min<qsizetype>(Entry.length(), MaxUnderlineLength), LineChar);
}

// Every LF that no CR precedes becomes CR LF; a CR LF stays as it is (a CR CR LF would show as a stray CR or an
// extra empty line in the protocol window and the saved file).
QString WithCRLF(const QString& Line) {
    QString result;
    result.reserve(Line.length());
    for (qsizetype i = 0; i < Line.length(); ++i) {
        if (Line[i] == QLatin1Char('\n') && (i == 0 || Line[i - 1] != QLatin1Char('\r'))) result += QLatin1Char('\r');
        result += Line[i];
    }
    return result;
}

} // namespace

void TPTO_Protokoll::Add(const QString& AEntry) {
    FProtokolllist.Add(AEntry);
}

void TPTO_Protokoll::Add(quint16 ResourceID) {
    FProtokolllist.Add(GetText(ResourceID));
}

void TPTO_Protokoll::AddUnderline(QChar LineChar) {
    if (FProtokolllist.Count() == 0) return;
    FProtokolllist.Add(Underline(LineChar, FProtokolllist[FProtokolllist.Count() - 1]));
}

void TPTO_Protokoll::AddEmptyLine() {
    FProtokolllist.Add(QString());
}

void TPTO_Protokoll::AddEmptyLines(int N) {
    for (int i = 0; i < N; ++i) AddEmptyLine();
}

void TPTO_Protokoll::AddUnderEmptyLine(QChar LineChar) {
    AddUnderline(LineChar);
    AddEmptyLine();
}

void TPTO_Protokoll::AddList(const TStringList& AList, const QString& ABanner) {
    for (const QString& line : AList) FProtokolllist.Add(ABanner + line);
}

void TPTO_Protokoll::AddListDown(const TStringList& AList, const QString& ABanner) {
    for (int i = AList.Count() - 1; i >= 0; --i) FProtokolllist.Add(ABanner + AList[i]);
}

void TPTO_Protokoll::InsertWithUnderline(int AInsertPos, QChar ALineChar, const QString& AEntry, bool AWithEmptyLine) {
    FProtokolllist.Insert(AInsertPos, AEntry);
    FProtokolllist.Insert(AInsertPos + 1, Underline(ALineChar, AEntry));
    if (AWithEmptyLine) FProtokolllist.Insert(AInsertPos + 2, QString());
}

void TPTO_Protokoll::InserList(int AInsertPos, const TStringList& AList) {
    for (int i = 0; i < AList.Count(); ++i) FProtokolllist.Insert(AInsertPos + i, AList[i]);
}

void TPTO_Protokoll::Clear() {
    FProtokolllist.Clear();
    ConvCRLF = false;
}

// UTF-8 with a byte-order mark, the text encoding of this platform: names of any script survive, where the ANSI
// code page would turn those outside it into "?". The automatic import's report, the protocol that other programs
// read, is committed in the same form.
void TPTO_Protokoll::SaveToFile() {
    ChangeCRLF();
    SaveTextFileUTF8(SaveName, FProtokolllist.Text());
}

void TPTO_Protokoll::ChangeCRLF() {
    if (ConvCRLF) return;
    for (int i = 0; i < FProtokolllist.Count(); ++i) {
        const QString& line = FProtokolllist[i];
        if (line.contains(QLatin1Char('\n'))) FProtokolllist.SetStrings(i, WithCRLF(line));
    }
    ConvCRLF = true;
}

void TPTO_Protokoll::Show(const QString& ACaption, const QString& AComment) {
    ChangeCRLF();
    if (const auto& show = QuarvoUIBridge().UIOnShowProtokoll) show(FProtokolllist, ACaption, AComment);
}

} // namespace quarvo
