// INI files: section header lines in square brackets, each followed by its name=value lines.
//
// TIniFile works on a file on disk by the private-profile rules that Windows-written files expect: section and
// value names are compared without regard to case, the value is the text after the first "=" (blanks around names
// and values are dropped; nothing is unescaped and no list is split), lines whose first non-blank character is ";"
// are comments, and the first of two equal sections or names wins. There is no copy in memory: every read reads the
// file as it is now, and every write reaches the file at once. A write changes only the lines it concerns: every
// other line, comment, blank line and line end stays byte for byte as it was (a file in UTF-8, with or without byte
// order mark, in the system's ANSI code page or in UTF-16 with byte order mark keeps its encoding; new lines take
// the file's first line end, CR LF in a new file). The file name is matched without regard to case (ResolveFileCase)
// on every access. A missing file reads as empty; a write that cannot be completed raises EIniFileException and
// leaves the file as it was. So does a write that could not be read back as written: a line end in the section
// name, the value name or the value, a "]" in the section name, or a value name that holds "=" or begins with "["
// or ";".
//
// TMemIniFile holds INI text in memory only, by the rules of the platform's in-memory INI class: when text is taken
// in, lines are trimmed, blank and comment lines dropped, and blanks around the first "=" removed; a section's lines
// are then kept as they stand.
//
// TExtIniFile and TExtMemIniFile add the program's helpers to these two.
#pragma once

#include "platform/Exceptions.h"
#include "platform/StringList.h"

#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace quarvo {

QUARVO_DECLARE_EXCEPTION(EIniFileException, Exception, "INI file error")

class TCustomIniFile {
public:
    explicit TCustomIniFile(const QString& FileName) : FFileName(FileName) {}
    virtual ~TCustomIniFile() = default;
    TCustomIniFile(const TCustomIniFile&) = delete;
    TCustomIniFile& operator=(const TCustomIniFile&) = delete;

    const QString& FileName() const { return FFileName; }

    // The value, or Default when the section or the name is missing (an empty value present gives "").
    virtual QString ReadString(const QString& Section, const QString& Ident, const QString& Default) const = 0;
    virtual void WriteString(const QString& Section, const QString& Ident, const QString& Value) = 0;
    // A value "0x1F" is read as hexadecimal; a value that is no integer gives Default.
    int ReadInteger(const QString& Section, const QString& Ident, int Default) const;
    void WriteInteger(const QString& Section, const QString& Ident, int Value);
    // Reads the integer (Default as 1 or 0): any value but 0 is true.
    virtual bool ReadBool(const QString& Section, const QString& Ident, bool Default) const;
    // Writes "1" or "0".
    void WriteBool(const QString& Section, const QString& Ident, bool Value);

    // The value names of the section, in order. The readers clear Strings first.
    virtual void ReadSection(const QString& Section, TStringList& Strings) const = 0;
    // The section names, in order.
    virtual void ReadSections(TStringList& Strings) const = 0;
    // The section's lines "name=value" (a line without "=" as it stands), in order.
    virtual void ReadSectionValues(const QString& Section, TStringList& Strings) const = 0;
    // Removes the section with all its lines (in a file, every section of that name); nothing when it is missing.
    virtual void EraseSection(const QString& Section) = 0;
    // Removes the line of the name; nothing when it is missing.
    virtual void DeleteKey(const QString& Section, const QString& Ident) = 0;
    // Writes what is pending to the file.
    virtual void UpdateFile() = 0;

    // True when the section holds at least one line.
    bool SectionExists(const QString& Section) const;
    bool ValueExists(const QString& Section, const QString& Ident) const;

private:
    QString FFileName;
};

class TIniFile : public TCustomIniFile {
public:
    explicit TIniFile(const QString& FileName) : TCustomIniFile(FileName) {}

    QString ReadString(const QString& Section, const QString& Ident, const QString& Default) const override;
    void WriteString(const QString& Section, const QString& Ident, const QString& Value) override;
    void ReadSection(const QString& Section, TStringList& Strings) const override;
    void ReadSections(TStringList& Strings) const override;
    void ReadSectionValues(const QString& Section, TStringList& Strings) const override;
    void EraseSection(const QString& Section) override;
    void DeleteKey(const QString& Section, const QString& Ident) override;
    // Every write has reached the file already: nothing to do.
    void UpdateFile() override {}

protected:
    // In one write of the file: removes the section, then writes each (name, value) in order as WriteString would.
    void ReplaceSection(const QString& Section, const std::vector<std::pair<QString, QString>>& Values);
};

class TMemIniFile : public TCustomIniFile {
public:
    TMemIniFile() : TCustomIniFile(QString()) {}

    QString ReadString(const QString& Section, const QString& Ident, const QString& Default) const override;
    // Replaces the line of the name by "Ident=Value", or appends it (and the section when it is missing).
    void WriteString(const QString& Section, const QString& Ident, const QString& Value) override;
    void ReadSection(const QString& Section, TStringList& Strings) const override;
    void ReadSections(TStringList& Strings) const override;
    // The section's lines as they are kept.
    void ReadSectionValues(const QString& Section, TStringList& Strings) const override;
    void EraseSection(const QString& Section) override;
    void DeleteKey(const QString& Section, const QString& Ident) override;
    // There is no file: nothing to do.
    void UpdateFile() override {}

    void Clear();
    // Replaces the content by the lines of List: each line is trimmed; blank lines and lines that begin with ";"
    // are dropped; "[name]" opens a section (a repeated name continues the section already there); other lines
    // belong to the open section (lines before the first section are dropped), with the blanks around their first
    // "=" removed.
    void SetStrings(const TStringList& List);
    // Per section: the line "[name]", its lines, and an empty line.
    void GetStrings(TStringList& List) const;

private:
    struct TSection {
        QString Name;
        TStringList Lines;
    };
    TSection* FindSection(const QString& Section) const;
    TSection& AddSection(const QString& Section);
    std::vector<std::unique_ptr<TSection>> FSections;
};

class TExtIniFile : public TIniFile {
public:
    using TIniFile::TIniFile;

    // Removes the section, then writes each line: a line with "=" is split at its first "=" into name and value, a
    // line without "=" becomes a name with an empty value. One write of the file.
    void WriteSectionValues(const QString& Section, const TStringList& Strings);
    void WriteSectionValues(const QString& Section, const QString& S);
    // The section's lines with each line replaced by its value (the text after the first "=", "" without one).
    // Nothing for a missing list.
    void ReadSectionValuesReduced(const QString& ASection, TStringList* AStringList) const;
    // The first name=value line of the section; "" for an empty or missing section.
    QString ReadSectionFirstLine(const QString& Section) const;
    // "true" or "1" (a-z without regard to case) is true, "false" or "0" false, anything else gives Default.
    bool ReadBool(const QString& Section, const QString& Ident, bool Default) const override;
};

class TExtMemIniFile : public TMemIniFile {
public:
    // Replaces the whole content by the lines of AString (split at CR LF, CR or LF).
    void SetStringsFromString(const QString& AString);
    // "[" + Section + "]" CR LF, then each of the section's lines followed by CR LF.
    QString GetSectionString(const QString& Section) const;
    // AList := the section's lines that begin with ParamName (both upper-cased by the user's locale for the
    // test), each reduced to its value (the text after the first "=").
    void CheckSectionParams(const QString& Section, const QString& ParamName, TStringList& AList) const;
    // Strings := the non-empty values of IdentPrefix + "0" ... IdentPrefix + (Entries - 1); missing or empty
    // entries are skipped.
    void ReadListOfStrings(const QString& Section, const QString& IdentPrefix, TStringList& Strings, int Entries) const;
    // The whole content as text (GetStrings, lines ended by CR LF).
    QString Text() const;
};

} // namespace quarvo
