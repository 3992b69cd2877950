#include "runtime/text/QuarvoIdentifiers.h"
#include "support/QuarvoTest.h"

using namespace quarvo;

TEST(QuarvoIdentifiersTest, MatchWildcard) {
    const struct {
        const char *text, *pattern;
        bool caseSensitive, result;
    } cases[] = {
        {"abc", "a?c", true, true},    {"abc", "abc**", true, false}, // a rest of two multi wildcards does not match
        {"abc", "abc*", true, true},   {"ab", "a**", true, true},
        {"", "**", true, false},       {"abc", "*", true, true},
        {"", "*", true, true},         {"", "", true, true},
        {"a", "", true, false},        {"", "?", true, false},
        {"abc", "*c", true, true},     {"abc", "*b", true, false},
        {"abcbc", "a*bc", true, true}, {"abc", "a?", true, false},
        {"ABC", "a*", false, true},    {"ABC", "a*", true, false},
        {"äbc", "Ä*", false, true}, // the locale's upper case
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchWildcard(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern), u'*', u'?', c.caseSensitive),
                  c.result)
            << c.text << " / " << c.pattern;

    // Many wildcards against a long text that fails late: each pair of rests is tried once.
    const QString text = QString(60, u'a') + u'b';
    EXPECT_FALSE(MatchWildcard(text, QStringLiteral("*a*a*a*a*a*a*a*a*a*a*c"), u'*', u'?', true));
    EXPECT_TRUE(MatchWildcard(text, QStringLiteral("*a*a*a*a*a*a*a*a*a*a*b"), u'*', u'?', true));
}
