// Identifier, key and version texts, and text matching helpers.
#pragma once

#include <QChar>
#include <QString>

namespace quarvo {

// True when Text matches Pattern, where Multi stands for any run of characters (also none) and Single for exactly
// one character; without CaseSensitive both are compared in the locale's upper-case forms. A rest of the pattern
// that nothing of the text is left for matches only when it is exactly one Multi: "*" matches every text, ""
// only "", and "abc**" does not match "abc".
bool MatchWildcard(const QString& Text, const QString& Pattern, QChar Multi, QChar Single, bool CaseSensitive);

// The edit distance of A and B: the least number of single-character insertions, deletions and substitutions that
// turn A into B. Characters (UTF-16 code units) are compared exactly, so "Abc" and "abc" are 1 apart.
int LevenshteinDistance(const QString& A, const QString& B);

} // namespace quarvo
