#include "database/TQDODatabase.h"

#include <gtest/gtest.h>

#include "support/QuarvoTest.h"

using namespace quarvo;

TEST(TQDODatabaseTest, ProviderIsUnknownUntilOpened) {
    EXPECT_EQ(TQDODatabase().ProviderType(), TQDO_ProviderType::ProviderType_Unknown);
    EXPECT_EQ(int(TQDO_ProviderType::ProviderType_Firebird), 7);
    EXPECT_EQ(int(TQDO_DataBaseType::REM_Database), 3);
}

TEST(TQDODatabaseTest, MaskPassword) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"DriverID=PG;Server=h;USER_NAME=anna;PASSWORD=x;y", "DriverID=PG;Server=h;USER_NAME=anna;PASSWORD=*****;y"},
        {"FireDACConnection=DriverID=MSSQL; Password = geheim ;Database=db",
         "FireDACConnection=DriverID=MSSQL; Password =*****;Database=db"},
        {"DriverID=SQLite;Database=/data/password.db", "DriverID=SQLite;Database=/data/password.db"},
        {"DriverID=SQLite;Database=a.db", "DriverID=SQLite;Database=a.db"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QDO_MaskPassword(QString::fromLatin1(c.text)), QString::fromLatin1(c.shown)) << c.text;
}
