#include "runtime/QuarvoPasswordHash.h"

#include <QStringList>
#include <gtest/gtest.h>

#include "support/QuarvoTest.h"

using namespace quarvo;

TEST(QuarvoPasswordHashTest, HashHasTheStoredFormAndAFreshSalt) {
    const QString a = HashPassword(QStringLiteral("Geheim-42"));
    const QString b = HashPassword(QStringLiteral("Geheim-42"));
    EXPECT_NE(a, b); // a new salt every time
    for (const QString& h : {a, b}) {
        ASSERT_TRUE(h.startsWith(QStringLiteral("$pbkdf2-sha256$200000$"))) << h;
        const QStringList parts = h.split(QLatin1Char('$'));
        ASSERT_EQ(parts.size(), 5) << h; // "", "pbkdf2-sha256", iterations, salt, hash
        EXPECT_EQ(QByteArray::fromBase64(parts[3].toLatin1()).size(), 16);
        EXPECT_EQ(QByteArray::fromBase64(parts[4].toLatin1()).size(), 32);
        EXPECT_FALSE(h.contains(QStringLiteral("Geheim")));
        EXPECT_TRUE(IsPasswordHash(h));
    }
    // Each check derives the key once more (about a second here), so the cases are spread over the two hashes.
    EXPECT_TRUE(VerifyPassword(QStringLiteral("Geheim-42"), a));
    EXPECT_FALSE(VerifyPassword(QStringLiteral("geheim-42"), a));
    EXPECT_FALSE(VerifyPassword(QString(), b));
}

TEST(QuarvoPasswordHashTest, KnownVectorVerifies) {
    // PBKDF2-HMAC-SHA256("password", "salt", 1 round, 32 bytes), the published test vector.
    const QString stored = QStringLiteral("$pbkdf2-sha256$1$") + QString::fromLatin1(QByteArray("salt").toBase64()) +
                           QLatin1Char('$') +
                           QString::fromLatin1(QByteArray::fromHex("120fb6cffcf8b32c43e7225256c4f837"
                                                                   "a86548c92ccc35480805987cb70be17b")
                                                   .toBase64());
    EXPECT_TRUE(VerifyPassword(QStringLiteral("password"), stored));
    EXPECT_FALSE(VerifyPassword(QStringLiteral("passwort"), stored));
}

TEST(QuarvoPasswordHashTest, ClearTextOfOlderFilesComparesExactly) {
    EXPECT_FALSE(IsPasswordHash(QStringLiteral("secret")));
    EXPECT_FALSE(IsPasswordHash(QString()));
    EXPECT_TRUE(VerifyPassword(QStringLiteral("secret"), QStringLiteral("secret")));
    EXPECT_FALSE(VerifyPassword(QStringLiteral("Secret"), QStringLiteral("secret")));
    EXPECT_FALSE(VerifyPassword(QStringLiteral("secret "), QStringLiteral("secret")));
}

TEST(QuarvoPasswordHashTest, DamagedHashesMatchNothing) {
    const QString good = HashPassword(QStringLiteral("x"));
    const QString salt = good.section(QLatin1Char('$'), 3, 3);
    const QString hash = good.section(QLatin1Char('$'), 4, 4);
    const QString cases[] = {
        QStringLiteral("$pbkdf2-sha256$"),
        QStringLiteral("$pbkdf2-sha256$200000$") + salt,                              // no hash part
        QStringLiteral("$pbkdf2-sha256$abc$") + salt + QLatin1Char('$') + hash,       // rounds no number
        QStringLiteral("$pbkdf2-sha256$0$") + salt + QLatin1Char('$') + hash,         // no rounds
        QStringLiteral("$pbkdf2-sha256$999999999$") + salt + QLatin1Char('$') + hash, // too many rounds
        QStringLiteral("$pbkdf2-sha256$200000$!!$") + hash,                           // salt no base64
        QStringLiteral("$pbkdf2-sha256$200000$") + salt + QStringLiteral("$QUJD"),    // hash too short
        good + QStringLiteral("$x"),                                                  // extra part
    };
    for (const QString& stored : cases) {
        EXPECT_TRUE(IsPasswordHash(stored)) << stored;
        EXPECT_FALSE(VerifyPassword(QStringLiteral("x"), stored)) << stored;
        EXPECT_FALSE(VerifyPassword(stored, stored)) << stored; // never taken as clear text
    }
}
