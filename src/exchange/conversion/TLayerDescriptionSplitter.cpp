/*
 * Splits a layer text into two parallel lists, where delimiter i stands between code i and code i
 * + 1, and joins them again after editing. SetText has to come first; it also records the last
 * ";", by which CheckMainRock separates main from secondary rocks. The repairs rewrite list
 * entries in place, while DeleteRange removes entries from both lists and then determines the last
 * ";" anew. The rock spellings come from the caller through two lists paired by index.
 */
#include "exchange/conversion/TLayerDescriptionSplitter.h"

#include "base/QuarvoTexts.h"
#include "platform/Format.h"

namespace quarvo {

namespace {

// A marker for the second argument of DeleteRange; it is compared with the argument and not looked
// up among the codes.
const QString OnlyOne = QStringLiteral("ldsDelOnlyOne");

} // namespace

// Main and secondary spellings may differ in case alone, so a look-up that ignored case could not
// tell which form a code has.
TLayerDescriptionSplitter::TLayerDescriptionSplitter() {
    m_Uppers.SetCaseSensitive(true);
    m_Lowers.SetCaseSensitive(true);
    m_Codes.SetCaseSensitive(true);
    m_Delimiters.SetCaseSensitive(true);
}

// The bracket setting is consulted only while SetText runs; changing it later does not split the
// present text again.
bool TLayerDescriptionSplitter::IsDelimiter(QChar C) const {
    if (C == QLatin1Char(';') || C == QLatin1Char(',') || C == QLatin1Char('-')) return true;
    return m_UseBrackets && (C == QLatin1Char('(') || C == QLatin1Char(')'));
}

// "a,b;c" gives the codes "a", "b", "c", the delimiters "," and ";", and 1 as the index of the
// last ";". Neighbouring delimiters produce an empty code between them.
void TLayerDescriptionSplitter::SetText(const QString& AText) {
    m_Codes.Clear();
    m_Delimiters.Clear();
    if (AText.isEmpty()) return;
    m_Semikolon = -1;
    QString Code;
    for (const QChar C : AText) {
        if (!IsDelimiter(C)) {
            Code += C;
            continue;
        }
        m_Codes.Add(Code);
        Code.clear();
        m_Delimiters.Add(QString(C));
        if (C == QLatin1Char(';')) m_Semikolon = m_Delimiters.Count() - 1;
    }
    // Added even when empty, as after "a;", because this keeps one code more than delimiters.
    m_Codes.Add(Code);
}

QString TLayerDescriptionSplitter::GetText() const {
    QString Result;
    const int Last = m_Codes.Count() - 1;
    for (int i = 0; i <= Last; ++i) {
        Result += m_Codes.Strings(i);
        if (i >= m_Delimiters.Count()) continue;
        if (i < Last || m_Delimiters.Strings(i) == QLatin1String(")")) Result += m_Delimiters.Strings(i);
    }
    return Result;
}

bool TLayerDescriptionSplitter::CheckMainRock(TStringList& AnActionList) {
    bool Changed = false;
    const auto ToUpper = [&](int i) {
        const int k = m_Lowers.IndexOf(m_Codes.Strings(i));
        // The caller fills both lists separately, so an entry may lack its partner; such a code
        // stays unchanged.
        if (k < 0 || k >= m_Uppers.Count()) return false;
        AnActionList.Add(Format(quarvo::GetText(9122), {m_Codes.Strings(i), m_Uppers.Strings(k)}));
        m_Codes.SetStrings(i, m_Uppers.Strings(k));
        return Changed = true;
    };
    if (m_Codes.Count() == 0) return false;
    const int s = m_Semikolon < m_Delimiters.Count() ? m_Semikolon : -1;
    if (s < 0) return ToUpper(0);
    // Delimiter s follows code s, so code s still belongs to the main rocks.
    for (int i = 0; i <= s && i < m_Codes.Count(); ++i) ToUpper(i);
    for (int i = s + 1; i < m_Codes.Count(); ++i) {
        const int k = m_Uppers.IndexOf(m_Codes.Strings(i));
        // Only the unbroken run of main-rock spellings after the ";" is rewritten; the first other
        // code ends it.
        if (k < 0 || k >= m_Lowers.Count()) break;
        AnActionList.Add(Format(quarvo::GetText(9271), {m_Codes.Strings(i), m_Lowers.Strings(k)}));
        m_Codes.SetStrings(i, m_Lowers.Strings(k));
        Changed = true;
    }
    return Changed;
}

// Works from left to right on the codes as already changed, so a repair carries on through a
// chain: "u2-3-4" becomes "u2-u3-u4" and "Z:a-b-c" becomes "Z:a-Z:b-Z:c". New brackets go into the
// code texts, not into the delimiters; they count as delimiters only after another split.
bool TLayerDescriptionSplitter::CheckUebergang(TStringList&) {
    bool Changed = false;
    const int Count = m_Codes.Count();
    const auto DelimiterIs = [&](int i, QChar C) {
        return i >= 0 && i < m_Delimiters.Count() && m_Delimiters.Strings(i) == QString(C);
    };
    const auto CloseBracket = [&](int i) {
        const int Target = DelimiterIs(i, QLatin1Char('-')) && i + 1 < Count ? i + 1 : i;
        m_Codes.SetStrings(Target, m_Codes.Strings(Target) + QLatin1Char(')'));
    };
    for (int i = 0; i < Count; ++i) {
        QString Code = m_Codes.Strings(i);
        // "u2-3": the number of a transition repeats the code before it
        if (i > 0 && Code.size() == 1 && Code.at(0).isDigit() && Code.at(0).unicode() < 128 &&
            DelimiterIs(i - 1, QLatin1Char('-'))) {
            QString Previous;
            for (const QChar C : m_Codes.Strings(i - 1))
                if (C < QLatin1Char('1') || C > QLatin1Char('9')) Previous += C;
            Code = Previous + Code;
            m_Codes.SetStrings(i, Code);
            Changed = true;
        }
        // "Z:l:a" becomes "du(a)" and "Z:l:a-b" becomes "du(a-b)". With nothing after the prefix,
        // "Z:l:-b" becomes "duh(b)".
        if (Code.startsWith(QLatin1String("Z:l:"))) {
            const bool Alone = Code.size() == 4;
            m_Codes.SetStrings(i, QStringLiteral("du(") + Code.mid(4));
            if (DelimiterIs(i, QLatin1Char('-')) && i + 1 < Count) {
                m_Codes.SetStrings(i + 1, m_Codes.Strings(i + 1) + QLatin1Char(')'));
                if (Alone) {
                    m_Codes.SetStrings(i, QStringLiteral("duh("));
                    // Emptied instead of deleted, so that the indexes of both lists still match.
                    m_Delimiters.SetStrings(i, QString());
                }
            } else {
                m_Codes.SetStrings(i, m_Codes.Strings(i) + QLatin1Char(')'));
            }
            Changed = true;
        } else if (Code.startsWith(QLatin1String("Z:FL:")) || Code.startsWith(QLatin1String("Z:Fl:"))) {
            // The second colon gives way to the bracket: "Z:FL:a-b" becomes "Z:FL(a-b)". This must
            // be tested before the general prefix below, which would match as well.
            m_Codes.SetStrings(i, Code.left(4) + QLatin1Char('(') + Code.mid(5));
            CloseBracket(i);
            Changed = true;
        } else if (Code.size() >= 2 && Code.at(1) == QLatin1Char(':') && DelimiterIs(i, QLatin1Char('-')) &&
                   i + 1 < Count && !m_Codes.Strings(i + 1).contains(QLatin1Char(':'))) {
            m_Codes.SetStrings(i + 1, Code.left(2) + m_Codes.Strings(i + 1));
            Changed = true;
        }
    }
    return Changed;
}

QString TLayerDescriptionSplitter::FindPreviousInAufz(const QString& ACode) const {
    int i = m_Codes.IndexOf(ACode);
    // Covers both a code that is not found (-1) and the first one, which has nothing before it.
    if (i <= 0) return QString();
    // In "a,voe,b" the search for "b" steps over "voe" and returns "a".
    if (m_Codes.Strings(i - 1) == QLatin1String("voe")) --i;
    if (i < 1) return QString();
    if (i - 1 < m_Delimiters.Count() && m_Delimiters.Strings(i - 1) == QLatin1String(","))
        return m_Codes.Strings(i - 1);
    return QString();
}

void TLayerDescriptionSplitter::ChangeCode(const QString& AOldCode, const QString& ANewCode) {
    for (int i = 0; i < m_Codes.Count(); ++i)
        if (m_Codes.Strings(i) == AOldCode) m_Codes.SetStrings(i, ANewCode);
}

// In "a,b,c,d" the range from "b" to "d" leaves "a,d". If the second code never appears outside
// brackets, everything up to the end is removed.
void TLayerDescriptionSplitter::DeleteRange(const QString& AFirstCode, const QString& ASecondCode) {
    const int First = m_Codes.IndexOf(AFirstCode);
    if (First < 0) return;
    // Removes code i and delimiter d; returns the delimiter.
    const auto RemoveWith = [&](int i, int d) {
        const QString Delimiter = m_Delimiters.Strings(d);
        m_Codes.Delete(i);
        m_Delimiters.Delete(d);
        return Delimiter;
    };
    // One code with the delimiter after it, the last one with the delimiter before it.
    const auto RemoveCode = [&](int i) -> QString {
        // The returned delimiter lets the caller count the brackets that vanish with the codes.
        if (i < m_Delimiters.Count()) return RemoveWith(i, i);
        if (i > 0) return RemoveWith(i, i - 1);
        m_Codes.SetStrings(i, QString());
        return QString();
    };
    const auto Depth = [](const QString& ADelimiter) {
        return ADelimiter == QLatin1String("(") ? 1 : ADelimiter == QLatin1String(")") ? -1 : 0;
    };
    int Level = Depth(RemoveCode(First));
    if (ASecondCode != OnlyOne) {
        while (First < m_Codes.Count() && !(m_Codes.Strings(First) == ASecondCode && Level < 1)) {
            // RemoveCode can only blank the last remaining code, not delete it, so without this
            // exit the loop would not end.
            if (m_Codes.Count() == 1) {
                m_Codes.SetStrings(First, QString());
                break;
            }
            Level += Depth(RemoveCode(First));
        }
    }
    // Brackets without partner, and pairs left empty, go; the codes on both sides of a removed delimiter join.
    const auto Join = [&](int d) {
        m_Codes.SetStrings(d, m_Codes.Strings(d) + m_Codes.Strings(d + 1));
        m_Codes.Delete(d + 1);
        m_Delimiters.Delete(d);
    };
    // Each join shifts the indexes, so the scan starts afresh; it ends because every repeat has
    // removed a delimiter. Deleting "b" from "a(b)" takes the ")" along, and the "(" left over is
    // joined away, leaving "a".
    for (bool Again = true; Again;) {
        Again = false;
        QList<int> Open;
        for (int d = 0; d < m_Delimiters.Count() && !Again; ++d) {
            if (m_Delimiters.Strings(d) == QLatin1String("(")) {
                Open.append(d);
            } else if (m_Delimiters.Strings(d) == QLatin1String(")")) {
                if (Open.isEmpty()) {
                    Join(d);
                    Again = true;
                } else if (Open.last() == d - 1 && m_Codes.Strings(d).isEmpty()) {
                    // The higher index goes first, so d - 1 is still correct for the second join.
                    Join(d);
                    Join(d - 1);
                    Again = true;
                } else {
                    Open.removeLast();
                }
            }
        }
        if (!Again && !Open.isEmpty()) {
            Join(Open.last());
            Again = true;
        }
    }
    int NonEmpty = 0;
    for (int i = 0; i < m_Codes.Count(); ++i)
        if (!m_Codes.Strings(i).isEmpty()) ++NonEmpty;
    if (NonEmpty == 1) {
        QString Code;
        for (int i = 0; i < m_Codes.Count(); ++i) Code += m_Codes.Strings(i);
        m_Codes.Clear();
        m_Delimiters.Clear();
        m_Codes.Add(Code);
    }
    // Removals have shifted the delimiters, and CheckMainRock relies on this index.
    m_Semikolon = -1;
    for (int d = 0; d < m_Delimiters.Count(); ++d)
        if (m_Delimiters.Strings(d) == QLatin1String(";")) m_Semikolon = d;
}

} // namespace quarvo
