// What the property pages share: shown lengths rounded to stored whole numbers, and multi-line texts stored with
// one CR per line break and shown with CR LF.
#include "ui/frames/PropertyPageSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace quarvo {
namespace {

TEST(PropertyPageSupport, ScaledRoundTakesHalvesToTheEvenNeighbourAndKeepsInsideTheRange) {
    struct Case {
        double Value, Factor;
        qint32 Expected;
    };
    const Case cases[] = {{2.5, 10, 25},
                          {0.25, 10, 2},
                          {0.35, 10, 4},
                          {-0.25, 10, -2},
                          {-3.4, 10, -34},
                          {1e300, 10, std::numeric_limits<qint32>::max()},
                          {-1e300, 10, std::numeric_limits<qint32>::min()},
                          {std::numeric_limits<double>::quiet_NaN(), 10, 0}};
    for (const Case& c : cases) EXPECT_EQ(ScaledRound(c.Value, c.Factor), c.Expected) << c.Value;
}

TEST(PropertyPageSupport, MemoTextsAreStoredWithOneCRPerBreakAndShownWithCRLF) {
    struct Case {
        const char* Shown;
        const char* Stored;
    };
    const Case cases[] = {{"a\r\nb", "a\rb"},     {"a\nb\rc", "a\rb\rc"}, {"a  \r\n\r\n", "a"},
                          {"a\n\n b", "a\r\r b"}, {" \r\n ", ""},         {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(MemoTextStored(QLatin1String(c.Shown)), QLatin1String(c.Stored)) << c.Shown;
    EXPECT_EQ(MemoTextShown(QStringLiteral("a\rb\r\rc")), QStringLiteral("a\r\nb\r\n\r\nc"));
    // a text stored by an older writer with CR LF or LF is shown with single breaks
    EXPECT_EQ(MemoTextShown(QStringLiteral("a\r\nb\nc")), QStringLiteral("a\r\nb\r\nc"));
    EXPECT_EQ(MemoTextStored(MemoTextShown(QStringLiteral("x\ry"))), QStringLiteral("x\ry"));
}

} // namespace
} // namespace quarvo
