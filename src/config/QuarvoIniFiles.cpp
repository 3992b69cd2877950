#include "config/QuarvoIniFiles.h"

#include "base/QuarvoStringLists.h"
#include "platform/CodePages.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace quarvo {

// ---------------------------------------------------------------------------------------------------------------
// TCustomIniFile

int TCustomIniFile::ReadInteger(const QString& Section, const QString& Ident, int Default) const {
    QString text = ReadString(Section, Ident, QString());
    if (text.size() > 2 && text[0] == QLatin1Char('0') && (text[1] == QLatin1Char('x') || text[1] == QLatin1Char('X')))
        text = QLatin1Char('$') + text.mid(2);
    return StrToIntDef(text, Default);
}

void TCustomIniFile::WriteInteger(const QString& Section, const QString& Ident, int Value) {
    WriteString(Section, Ident, IntToStr(Value));
}

bool TCustomIniFile::ReadBool(const QString& Section, const QString& Ident, bool Default) const {
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(const QString& Section, const QString& Ident, bool Value) {
    WriteString(Section, Ident, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TCustomIniFile::SectionExists(const QString& Section) const {
    TStringList names;
    ReadSection(Section, names);
    return names.Count() > 0;
}

bool TCustomIniFile::ValueExists(const QString& Section, const QString& Ident) const {
    TStringList names;
    ReadSection(Section, names);
    return names.IndexOf(Ident) >= 0;
}

// ---------------------------------------------------------------------------------------------------------------
// TIniFile: the file as a list of lines that keep their bytes until a write changes them.

namespace {

bool SameName(const QString& A, const QString& B) {
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

enum class TLineKind { Blank, Comment, Header, Data };

// A trimmed data line split at its first "=": the name and the value, both trimmed (the whole text and no value
// without one).
void SplitDataLine(const QString& Text, QString* Name, QString* Value) {
    const qsizetype eq = Text.indexOf(QLatin1Char('='));
    if (Name) *Name = eq < 0 ? Text : Trim(Text.left(eq));
    if (Value) *Value = eq < 0 ? QString() : Trim(Text.mid(eq + 1));
}

// What a line of INI text is; Name and Value are filled for headers (Name) and data lines.
TLineKind ClassifyLine(const QString& Line, QString* Name = nullptr, QString* Value = nullptr) {
    const QString text = Trim(Line);
    if (text.isEmpty()) return TLineKind::Blank;
    if (text[0] == QLatin1Char(';')) return TLineKind::Comment;
    if (text[0] == QLatin1Char('[')) {
        if (Name) {
            const qsizetype close = text.indexOf(QLatin1Char(']'));
            *Name = Trim(text.mid(1, close < 0 ? -1 : close - 1));
        }
        return TLineKind::Header;
    }
    SplitDataLine(text, Name, Value);
    return TLineKind::Data;
}

// The normal form of a data line: "name=value", or the trimmed line when it has no "=". The line is taken as data
// whatever it begins with: in memory a line "[" or "[a" that does not close its bracket is a line of the section.
QString DataLineText(const QString& Line) {
    QString name;
    QString value;
    SplitDataLine(Trim(Line), &name, &value);
    return Line.contains(QLatin1Char('=')) ? name + QLatin1Char('=') + value : name;
}

bool HasLineEnd(const QString& Text) {
    return Text.contains(QLatin1Char('\r')) || Text.contains(QLatin1Char('\n'));
}

// Raises when "Ident=Value" in the section could not be read back as written: a line end in any of the three
// would split the line (and could add sections or names), a "]" ends the header early, and a name with "=" or
// one that reads as a header or a comment is never found again.
void CheckWritable(const QString& Section, const QString& Ident, const QString& Value) {
    const QString name = Trim(Ident);
    const bool badName = HasLineEnd(Ident) || Ident.contains(QLatin1Char('=')) ||
                         name.startsWith(QLatin1Char('[')) || name.startsWith(QLatin1Char(';'));
    if (HasLineEnd(Section) || Section.contains(QLatin1Char(']')) || badName || HasLineEnd(Value))
        throw EIniFileException(
            QStringLiteral("The value \"%1\" of the section \"%2\" cannot be written: a section or value name "
                           "or a value must not hold a line end, a section name no \"]\", a value name no \"=\" "
                           "nor begin with \"[\" or \";\"")
                .arg(Ident, Section));
}

class TIniText {
public:
    // The file's content; a missing file gives no lines.
    static TIniText Load(const QString& FileName);
    void Save(const QString& FileName) const;

    int Count() const { return int(FLines.size()); }
    const QString& Text(int Index) const { return FLines[size_t(Index)].Text; }

    // The index of the first header of the section, -1 when missing.
    int FindSection(const QString& Section) const {
        QString name;
        for (int i = 0; i < Count(); ++i)
            if (ClassifyLine(Text(i), &name) == TLineKind::Header && SameName(name, Section)) return i;
        return -1;
    }
    // The index after the section's last line (the next header or the end).
    int SectionEnd(int Header) const {
        int i = Header + 1;
        while (i < Count() && ClassifyLine(Text(i)) != TLineKind::Header) ++i;
        return i;
    }
    // The first data line of the name in the section, -1 when missing.
    int FindKey(int Header, const QString& Ident) const {
        QString name;
        for (int i = Header + 1, end = SectionEnd(Header); i < end; ++i)
            if (ClassifyLine(Text(i), &name) == TLineKind::Data && SameName(name, Ident)) return i;
        return -1;
    }

    // Sets the value of the name: its line is rewritten (keeping the name as the file spells it), else a line is
    // added after the section's last data line, else a section is appended at the end.
    void Write(const QString& Section, const QString& Ident, const QString& Value) {
        int header = FindSection(Section);
        if (header < 0) {
            InsertLine(Count(), QLatin1Char('[') + Section + QLatin1Char(']'));
            InsertLine(Count(), Ident + QLatin1Char('=') + Value);
            return;
        }
        const int key = FindKey(header, Ident);
        if (key >= 0) {
            QString name;
            ClassifyLine(Text(key), &name);
            SetLine(key, name + QLatin1Char('=') + Value);
            return;
        }
        int after = header;
        for (int i = header + 1, end = SectionEnd(header); i < end; ++i)
            if (ClassifyLine(Text(i)) == TLineKind::Data) after = i;
        InsertLine(after + 1, Ident + QLatin1Char('=') + Value);
    }
    // Removes the section's header and lines, and those of every later section of the same name (which would
    // otherwise be read in its place); false when it is missing.
    bool Erase(const QString& Section) {
        bool erased = false;
        for (int header = FindSection(Section); header >= 0; header = FindSection(Section)) {
            FLines.erase(FLines.begin() + header, FLines.begin() + SectionEnd(header));
            erased = true;
        }
        return erased;
    }
    bool DeleteKey(const QString& Section, const QString& Ident) {
        const int header = FindSection(Section);
        const int key = header < 0 ? -1 : FindKey(header, Ident);
        if (key < 0) return false;
        FLines.erase(FLines.begin() + key);
        return true;
    }

private:
    enum class TEncoding { Utf8, Ansi, Utf16LE };
    struct TLine {
        QString Text;
        QByteArray Raw; // the bytes as read (without the line end), while the line is unchanged
        bool HasRaw = false;
        QString Eol; // "\r\n", "\n", "\r", or "" for a last line without line end
    };

    void SetLine(int Index, const QString& Text) {
        TLine& line = FLines[size_t(Index)];
        line.Text = Text;
        line.HasRaw = false;
    }
    void InsertLine(int Index, const QString& Text) {
        if (Index > 0 && FLines[size_t(Index - 1)].Eol.isEmpty()) FLines[size_t(Index - 1)].Eol = DefaultEol();
        TLine line;
        line.Text = Text;
        line.Eol = DefaultEol();
        FLines.insert(FLines.begin() + Index, std::move(line));
    }
    // The line end of the first line that has one; CR LF without any.
    QString DefaultEol() const {
        for (const TLine& line : FLines)
            if (!line.Eol.isEmpty()) return line.Eol;
        return QStringLiteral("\r\n");
    }
    QString Decode(const QByteArray& Bytes) const {
        if (FEncoding == TEncoding::Ansi) return DecodeAnsi(Bytes, FCodePage);
        // each line is decoded on its own: a byte order mark that begins a line is a character of it, not the mark
        // of a text (QString::fromUtf8 would drop it, and the line would not read back as written)
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return decoder.decode(Bytes);
    }
    QByteArray Encode(const QString& Text) const {
        switch (FEncoding) {
        case TEncoding::Ansi:
            return EncodeAnsi(Text, FCodePage);
        case TEncoding::Utf16LE: {
            QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::Stateless);
            return encoder.encode(Text);
        }
        case TEncoding::Utf8:
        default:
            return Text.toUtf8();
        }
    }
    void AddLine(QString Text, QByteArray Raw, bool HasRaw, QString Eol) {
        FLines.push_back(TLine{std::move(Text), std::move(Raw), HasRaw, std::move(Eol)});
    }

    std::vector<TLine> FLines;
    TEncoding FEncoding = TEncoding::Utf8;
    int FCodePage = CP_ACP;
    QByteArray FBom;
};

TIniText TIniText::Load(const QString& FileName) {
    TIniText result;
    QFile file(ResolveFileCase(FileName));
    if (!file.open(QIODevice::ReadOnly)) return result;
    QByteArray bytes = file.readAll();

    if (bytes.startsWith("\xFF\xFE")) {
        // UTF-16: the text is split after decoding, and every line is written back from its text.
        result.FEncoding = TEncoding::Utf16LE;
        result.FBom = bytes.left(2);
        QStringDecoder decoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
        const QString text = decoder.decode(bytes.mid(2));
        qsizetype start = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] != QLatin1Char('\r') && text[i] != QLatin1Char('\n')) continue;
            const qsizetype eolLength =
                (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ? 2 : 1;
            result.AddLine(text.mid(start, i - start), {}, false, text.mid(i, eolLength));
            i += eolLength - 1;
            start = i + 1;
        }
        if (start < text.size()) result.AddLine(text.mid(start), {}, false, QString());
        return result;
    }

    if (bytes.startsWith("\xEF\xBB\xBF")) {
        result.FBom = bytes.left(3);
        bytes.remove(0, 3);
    } else {
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder.decode(bytes); // the decoder converts only into a text
        Q_UNUSED(text);
        if (decoder.hasError()) {
            result.FEncoding = TEncoding::Ansi;
            result.FCodePage = SystemAnsiCodePage();
        }
    }
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        const qsizetype eolLength = (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
        const QByteArray raw = bytes.mid(start, i - start);
        result.AddLine(result.Decode(raw), raw, true, QString::fromLatin1(bytes.mid(i, eolLength)));
        i += eolLength - 1;
        start = i + 1;
    }
    if (start < bytes.size()) {
        const QByteArray raw = bytes.mid(start);
        result.AddLine(result.Decode(raw), raw, true, QString());
    }
    return result;
}

void TIniText::Save(const QString& FileName) const {
    QByteArray bytes = FBom;
    for (const TLine& line : FLines) {
        bytes += line.HasRaw ? line.Raw : Encode(line.Text);
        bytes += Encode(line.Eol);
    }
    try {
        SaveFileReplacing(FileName, bytes);
    } catch (const EStreamError&) {
        throw EIniFileException(QStringLiteral("Unable to write to %1").arg(FileName));
    }
}

} // namespace

QString TIniFile::ReadString(const QString& Section, const QString& Ident, const QString& Default) const {
    const TIniText text = TIniText::Load(FileName());
    const int header = text.FindSection(Section);
    const int key = header < 0 ? -1 : text.FindKey(header, Ident);
    if (key < 0) return Default;
    QString name;
    QString value;
    ClassifyLine(text.Text(key), &name, &value);
    return value;
}

void TIniFile::WriteString(const QString& Section, const QString& Ident, const QString& Value) {
    CheckWritable(Section, Ident, Value);
    TIniText text = TIniText::Load(FileName());
    text.Write(Section, Ident, Value);
    text.Save(FileName());
}

void TIniFile::ReadSection(const QString& Section, TStringList& Strings) const {
    Strings.Clear();
    const TIniText text = TIniText::Load(FileName());
    const int header = text.FindSection(Section);
    if (header < 0) return;
    QString name;
    for (int i = header + 1, end = text.SectionEnd(header); i < end; ++i)
        if (ClassifyLine(text.Text(i), &name) == TLineKind::Data) Strings.Add(name);
}

void TIniFile::ReadSections(TStringList& Strings) const {
    Strings.Clear();
    const TIniText text = TIniText::Load(FileName());
    QString name;
    for (int i = 0; i < text.Count(); ++i)
        if (ClassifyLine(text.Text(i), &name) == TLineKind::Header && text.FindSection(name) == i) Strings.Add(name);
}

void TIniFile::ReadSectionValues(const QString& Section, TStringList& Strings) const {
    Strings.Clear();
    const TIniText text = TIniText::Load(FileName());
    const int header = text.FindSection(Section);
    if (header < 0) return;
    for (int i = header + 1, end = text.SectionEnd(header); i < end; ++i)
        if (ClassifyLine(text.Text(i)) == TLineKind::Data) Strings.Add(DataLineText(text.Text(i)));
}

void TIniFile::EraseSection(const QString& Section) {
    TIniText text = TIniText::Load(FileName());
    if (text.Erase(Section)) text.Save(FileName());
}

void TIniFile::DeleteKey(const QString& Section, const QString& Ident) {
    TIniText text = TIniText::Load(FileName());
    if (text.DeleteKey(Section, Ident)) text.Save(FileName());
}

void TIniFile::ReplaceSection(const QString& Section, const std::vector<std::pair<QString, QString>>& Values) {
    for (const auto& [name, value] : Values) CheckWritable(Section, name, value);
    TIniText text = TIniText::Load(FileName());
    const bool erased = text.Erase(Section);
    for (const auto& [name, value] : Values) text.Write(Section, name, value);
    if (erased || !Values.empty()) text.Save(FileName());
}

// ---------------------------------------------------------------------------------------------------------------
// TMemIniFile

TMemIniFile::TSection* TMemIniFile::FindSection(const QString& Section) const {
    for (const auto& section : FSections)
        if (SameName(section->Name, Section)) return section.get();
    return nullptr;
}

TMemIniFile::TSection& TMemIniFile::AddSection(const QString& Section) {
    if (TSection* section = FindSection(Section)) return *section;
    FSections.push_back(std::make_unique<TSection>());
    FSections.back()->Name = Section;
    return *FSections.back();
}

QString TMemIniFile::ReadString(const QString& Section, const QString& Ident, const QString& Default) const {
    const TSection* section = FindSection(Section);
    const int index = section ? section->Lines.IndexOfName(Ident) : -1;
    return index < 0 ? Default : section->Lines.ValueFromIndex(index);
}

void TMemIniFile::WriteString(const QString& Section, const QString& Ident, const QString& Value) {
    TStringList& lines = AddSection(Section).Lines;
    const QString line = Ident + QLatin1Char('=') + Value;
    const int index = lines.IndexOfName(Ident);
    if (index >= 0)
        lines.SetStrings(index, line);
    else
        lines.Add(line);
}

void TMemIniFile::ReadSection(const QString& Section, TStringList& Strings) const {
    Strings.Clear();
    if (const TSection* section = FindSection(Section))
        for (int i = 0; i < section->Lines.Count(); ++i) Strings.Add(section->Lines.Names(i));
}

void TMemIniFile::ReadSections(TStringList& Strings) const {
    Strings.Clear();
    for (const auto& section : FSections) Strings.Add(section->Name);
}

void TMemIniFile::ReadSectionValues(const QString& Section, TStringList& Strings) const {
    Strings.Clear();
    if (const TSection* section = FindSection(Section)) Strings.AddStrings(section->Lines);
}

void TMemIniFile::EraseSection(const QString& Section) {
    for (auto it = FSections.begin(); it != FSections.end(); ++it)
        if (SameName((*it)->Name, Section)) {
            FSections.erase(it);
            return;
        }
}

void TMemIniFile::DeleteKey(const QString& Section, const QString& Ident) {
    if (TSection* section = FindSection(Section)) {
        const int index = section->Lines.IndexOfName(Ident);
        if (index >= 0) section->Lines.Delete(index);
    }
}

void TMemIniFile::Clear() {
    FSections.clear();
}

void TMemIniFile::SetStrings(const TStringList& List) {
    Clear();
    TSection* section = nullptr;
    for (const QString& line : List) {
        const QString text = Trim(line);
        if (text.isEmpty() || text[0] == QLatin1Char(';')) continue;
        if (text[0] == QLatin1Char('[') && text.back() == QLatin1Char(']')) {
            section = &AddSection(Trim(text.mid(1, text.size() - 2)));
        } else if (section) {
            section->Lines.Add(DataLineText(text));
        }
    }
}

void TMemIniFile::GetStrings(TStringList& List) const {
    List.Clear();
    for (const auto& section : FSections) {
        List.Add(QLatin1Char('[') + section->Name + QLatin1Char(']'));
        List.AddStrings(section->Lines);
        List.Add(QString());
    }
}

// ---------------------------------------------------------------------------------------------------------------
// TExtIniFile

void TExtIniFile::WriteSectionValues(const QString& Section, const TStringList& Strings) {
    std::vector<std::pair<QString, QString>> values;
    for (const QString& line : Strings) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            values.emplace_back(line, QString());
        else
            values.emplace_back(line.left(eq), line.mid(eq + 1));
    }
    ReplaceSection(Section, values);
}

void TExtIniFile::WriteSectionValues(const QString& Section, const QString& S) {
    TStringList lines;
    lines.Add(S);
    WriteSectionValues(Section, lines);
}

void TExtIniFile::ReadSectionValuesReduced(const QString& ASection, TStringList* AStringList) const {
    if (!AStringList) return;
    ReadSectionValues(ASection, *AStringList);
    StringsValuesOnly(*AStringList);
}

QString TExtIniFile::ReadSectionFirstLine(const QString& Section) const {
    TStringList lines;
    ReadSectionValues(Section, lines);
    return lines.Count() > 0 ? lines[0] : QString();
}

bool TExtIniFile::ReadBool(const QString& Section, const QString& Ident, bool Default) const {
    const QString value = ReadString(Section, Ident, Default ? QStringLiteral("true") : QStringLiteral("false"));
    if (SameText(value, QStringLiteral("true")) || value == QLatin1String("1")) return true;
    if (SameText(value, QStringLiteral("false")) || value == QLatin1String("0")) return false;
    return Default;
}

// ---------------------------------------------------------------------------------------------------------------
// TExtMemIniFile

void TExtMemIniFile::SetStringsFromString(const QString& AString) {
    TStringList lines;
    lines.SetText(AString);
    SetStrings(lines);
}

QString TExtMemIniFile::GetSectionString(const QString& Section) const {
    TStringList lines;
    ReadSectionValues(Section, lines);
    return QLatin1Char('[') + Section + QStringLiteral("]\r\n") + lines.Text();
}

void TExtMemIniFile::CheckSectionParams(const QString& Section, const QString& ParamName, TStringList& AList) const {
    ReadSectionValues(Section, AList);
    const QString prefix = AnsiUpperCase(ParamName);
    for (int i = AList.Count() - 1; i >= 0; --i)
        if (!AnsiUpperCase(AList[i]).startsWith(prefix)) AList.Delete(i);
    StringsValuesOnly(AList);
}

void TExtMemIniFile::ReadListOfStrings(const QString& Section, const QString& IdentPrefix, TStringList& Strings,
                                       int Entries) const {
    Strings.Clear();
    for (int i = 0; i < Entries; ++i) {
        const QString value = ReadString(Section, IdentPrefix + QString::number(i), QString());
        if (!value.isEmpty()) Strings.Add(value);
    }
}

QString TExtMemIniFile::Text() const {
    TStringList lines;
    GetStrings(lines);
    return lines.Text();
}

} // namespace quarvo
