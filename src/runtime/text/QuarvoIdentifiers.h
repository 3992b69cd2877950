// Quarvo.Identifiers: small text helpers shared by many subsystems.
#pragma once

#include <QString>

namespace quarvo {

// The edit distance of A and B: the least number of single-character insertions, deletions and substitutions that
// turn A into B. Characters (UTF-16 code units) are compared exactly, so "Abc" and "abc" are 1 apart.
int LevenshteinDistance(const QString& A, const QString& B);

} // namespace quarvo
