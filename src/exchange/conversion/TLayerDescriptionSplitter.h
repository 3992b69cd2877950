// The splitter of one field text of an older layer description: the text cut into its codes and the delimiters
// between them (";", ",", "-", and "(" and ")" while UseBrackets is set; blanks are part of the codes), two repairs
// of writing mistakes (main and secondary rocks in the wrong case; abbreviated transitions and colon prefixes), and
// the text put together again. After SetText of a non-empty text there is one more code than delimiters.
//
// Nothing raises: look-ups that find nothing leave the codes as they are.
#pragma once

#include "platform/StringList.h"

namespace quarvo {

class TLayerDescriptionSplitter : public TObject {
public:
    TLayerDescriptionSplitter();

    // The main-rock spellings; entry k belongs to entry k of Lowers, the secondary-rock spelling of that rock.
    // Both are searched exactly, the first equal entry wins.
    TStringList& Uppers() { return m_Uppers; }
    TStringList& Lowers() { return m_Lowers; }
    bool UseBrackets() const { return m_UseBrackets; }
    void SetUseBrackets(bool Value) { m_UseBrackets = Value; }

    const TStringList& Codes() const { return m_Codes; }
    const TStringList& Delimiters() const { return m_Delimiters; }
    // The index in Delimiters of the text's last ";", -1 without; an empty text keeps the previous value.
    int Semikolon() const { return m_Semikolon; }

    void SetText(const QString& AText);
    // The codes with the delimiters between them; a ")" after the last code is kept. Rebuilds a split text as it was.
    QString GetText() const;
    // Before the last ";" only main rocks, directly after it only secondary rocks: codes written in the other form
    // are replaced, one line (9122, 9271) per change into AnActionList. Without ";" only the first code is checked.
    // True when a code changed.
    bool CheckMainRock(TStringList& AnActionList);
    // "u2-3" becomes "u2-u3"; the prefixes "Z:l:", "Z:FL:", "Z:Fl:" become brackets; a one-letter prefix such as
    // "Z:" before a "-" is carried over to the next code. True when a code changed. The list is not written.
    bool CheckUebergang(TStringList& AnActionList);
    // The code before ACode in a "," enumeration (a "voe" before ACode is passed over); empty otherwise.
    QString FindPreviousInAufz(const QString& ACode) const;
    // Every code equal to AOldCode becomes ANewCode.
    void ChangeCode(const QString& AOldCode, const QString& ANewCode);
    // Removes the first code equal to AFirstCode with one neighbouring delimiter and, unless ASecondCode is
    // "ldsDelOnlyOne", the codes after it up to the next ASecondCode outside brackets opened in between (which
    // stays); a bracket pair left empty goes too, and a single remaining code keeps no delimiters.
    void DeleteRange(const QString& AFirstCode, const QString& ASecondCode);

private:
    bool IsDelimiter(QChar C) const;

    TStringList m_Uppers;
    TStringList m_Lowers;
    TStringList m_Codes;
    TStringList m_Delimiters;
    int m_Semikolon = -1;
    bool m_UseBrackets = true;
};

} // namespace quarvo
