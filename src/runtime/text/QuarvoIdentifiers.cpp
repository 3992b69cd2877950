#include "runtime/text/QuarvoIdentifiers.h"

#include "platform/SysUtils.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace quarvo {

namespace {

// The match of the text's rest from TextPos against the pattern's rest from PatternPos. A multi wildcard tries the
// text's rests from the current one on; each pair of rests is worked out once, so runs of wildcards do not make the
// work grow exponentially.
class TWildcardMatcher {
public:
    TWildcardMatcher(const QString& Text, const QString& Pattern, QChar Multi, QChar Single)
        : FText(Text), FPattern(Pattern), FMulti(Multi), FSingle(Single) {}

    bool Match(qsizetype TextPos, qsizetype PatternPos) {
        const quint64 key = quint64(TextPos) * quint64(FPattern.size() + 1) + quint64(PatternPos);
        if (const auto found = FKnown.find(key); found != FKnown.end()) return found->second;
        const bool result = Run(TextPos, PatternPos);
        FKnown.emplace(key, result);
        return result;
    }

private:
    bool Run(qsizetype t, qsizetype p) {
        while (t < FText.size() && p < FPattern.size()) {
            const QChar c = FPattern[p];
            if (c == FSingle || (c != FMulti && c == FText[t])) {
                ++t;
                ++p;
            } else if (c == FMulti) {
                ++p;
                // The text drops characters while its rest does not match the pattern's rest; an emptied text
                // ends the loop.
                while (t < FText.size() && !Match(t, p)) ++t;
                if (t < FText.size()) return true;
            } else {
                return false;
            }
        }
        if (t == FText.size() && p == FPattern.size()) return true;
        return p == FPattern.size() - 1 && FPattern[p] == FMulti;
    }

    const QString& FText;
    const QString& FPattern;
    QChar FMulti;
    QChar FSingle;
    std::unordered_map<quint64, bool> FKnown;
};

} // namespace

bool MatchWildcard(const QString& Text, const QString& Pattern, QChar Multi, QChar Single, bool CaseSensitive) {
    const QString text = CaseSensitive ? Text : AnsiUpperCase(Text);
    const QString pattern = CaseSensitive ? Pattern : AnsiUpperCase(Pattern);
    return TWildcardMatcher(text, pattern, Multi, Single).Match(0, 0);
}

int LevenshteinDistance(const QString& A, const QString& B) {
    const qsizetype n = A.size(), m = B.size();
    if (n == 0) return int(m);
    if (m == 0) return int(n);
    // One row of the distance table: Row[j] is the distance of the first i characters of A to the first j of B.
    std::vector<int> row(size_t(m) + 1);
    for (qsizetype j = 0; j <= m; ++j) row[size_t(j)] = int(j);
    for (qsizetype i = 1; i <= n; ++i) {
        int diagonal = row[0];   // distance of A[0, i-1) to B[0, j-1)
        row[0] = int(i);
        for (qsizetype j = 1; j <= m; ++j) {
            const int above = row[size_t(j)];
            const int substitution = diagonal + (A[i - 1] == B[j - 1] ? 0 : 1);
            row[size_t(j)] = std::min({above + 1, row[size_t(j - 1)] + 1, substitution});
            diagonal = above;
        }
    }
    return row[size_t(m)];
}

} // namespace quarvo
