#include "runtime/text/QuarvoIdentifiers.h"

#include "platform/SysUtils.h"

#include <unordered_map>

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

} // namespace quarvo
