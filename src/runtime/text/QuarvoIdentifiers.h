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

} // namespace quarvo
