// Picture masks: the empty text of a mask and whether a text fills it completely.
#include "support/QuarvoTest.h"

#include "runtime/text/QuarvoEditMask.h"

namespace quarvo::test {
namespace {

class EditMaskTest : public QuarvoTest {};

TEST_F(EditMaskTest, PartsAndEmptyText) {
    const TQuarvoEditMask mask(QStringLiteral("!99/99/0000;1; "));
    EXPECT_EQ(mask.Picture(), QStringLiteral("!99/99/0000"));
    EXPECT_TRUE(mask.SaveLiterals());
    EXPECT_EQ(mask.Blank(), QLatin1Char(' '));
    EXPECT_EQ(mask.EmptyText(), QStringLiteral("  /  /    "));

    const TQuarvoEditMask plain(QStringLiteral(">LL\\-000"));
    EXPECT_TRUE(plain.SaveLiterals());
    EXPECT_EQ(plain.Blank(), QLatin1Char('_'));
    EXPECT_EQ(plain.EmptyText(), QStringLiteral("__-___"));
}

TEST_F(EditMaskTest, FilledCompletely) {
    struct Case {
        const char* Mask;
        const char* Text;
        bool Filled;
    };
    const Case cases[] = {
        {"LL\\-000;1;_", "AB-123", true},
        {"LL\\-000;1;_", "AB-12_", false},    // a required digit missing
        {"LL\\-000;1;_", "A1-123", false},    // a digit where a letter belongs
        {"LL\\-000;1;_", "AB+123", false},    // the literal out of place
        {"LL\\-000;1;_", "AB-1234", false},   // too long
        {"LL\\-000;0;_", "AB123", true},      // literals not saved: the text without them
        {"99:99;1; ", " 7:30", true},         // optional places may stay blank
        {"#0.0;1;_", "-5.5", true},
        {"#0.0;1;_", "x5.5", false},
        {"aaCc;1;_", "1b__", false},          // C is required
        {"aaCc;1;_", "1b%_", true},
        {"_0;1;_", " 4", true},               // "_" is a blank literal
        {"", "", true},
        {"", "x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Mask) + " / " + c.Text);
        EXPECT_EQ(TQuarvoEditMask(QLatin1String(c.Mask)).FilledCompletely(QLatin1String(c.Text)), c.Filled);
    }
}

} // namespace
} // namespace quarvo::test
