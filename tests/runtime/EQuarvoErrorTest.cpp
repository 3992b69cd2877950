#include "runtime/EQuarvoError.h"
#include "runtime/text/TQClass_StringResources.h"
#include "support/QuarvoTest.h"

using namespace quarvo;

class EQuarvoErrorTest : public QuarvoTest {};

TEST_F(EQuarvoErrorTest, TextsComeFromTheEmbeddedTable) {
    EXPECT_EQ(GetText(1631), QStringLiteral("The file has an internal error (bad block)."));
    EXPECT_EQ(GetText(0), QString());
    EXPECT_EQ(GetText(65535), QString());
}

TEST_F(EQuarvoErrorTest, CreatedFromATextNumber) {
    const EQuarvoError e = EQuarvoError::CreateRes(1631);
    EXPECT_EQ(e.QDError(), 1631);
    EXPECT_EQ(e.Message, QStringLiteral("The file has an internal error (bad block)."));
    EXPECT_EQ(e.Errors().ToQStringList(), QStringList{e.Message});
    EXPECT_EQ(e.ErrorCategorie(), TQuarvoErrorCategorie::EC_Unknown);
    EXPECT_EQ(e.ErrorHelpClassID(), -1);
    EXPECT_STREQ(e.what(), "The file has an internal error (bad block).");

    const EQuarvoError f = EQuarvoError::CreateResFmt(3208, {QStringLiteral("X")}, TQuarvoErrorCategorie::EC_IOError);
    EXPECT_EQ(f.Message, QStringLiteral("Class X not found."));
    EXPECT_EQ(f.ErrorCategorie(), TQuarvoErrorCategorie::EC_IOError);
    EXPECT_EQ(EQuarvoError::CreateRes(1631, 55).ErrorHelpClassID(), 55);
    EXPECT_EQ(EQuarvoError::CreateRes(0).Message, QString());   // an unknown number: empty message and line
    EXPECT_EQ(int(TQuarvoErrorCategorie::EC_ValidationError), 12);
}
