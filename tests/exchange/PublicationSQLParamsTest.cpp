// The parameters of a publication put into its statements on every database of the tests: texts as string
// literals with their quotes doubled, numbers with a decimal point, dates as the driver's literals, the replace kind
// as entered; a parameter whose name begins another's leaves the longer one alone.
#include "core/TTQ_ValidInfo.h"
#include "exchange/TQClass_SQLParam.h"
#include "exchange/publications/TQClass_Publication.h"
#include "exchange/publications/TQClass_PublicationMethod.h"
#include "exchange/publications/TQClass_SQLExecute.h"
#include "tables/TQDO_CommandSetRecords.h"

#include "database/CommandSetTestSupport.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

using namespace quarvo;
using namespace quarvo::test;
using enum TQuarvoFieldType;

namespace {

const QString TableName = QStringLiteral("QUARVO_PUBT");

} // namespace

class PublicationSQLParamsTest : public CommandSetDatabaseTest {
protected:
    void SetUp() override {
        CommandSetDatabaseTest::SetUp();
        // A skip or a fatal failure in the base ends only the base's SetUp, so both are checked
        // here before the table is created.
        if (IsSkipped() || HasFatalFailure()) return;
        TQDO_DF_TabDef def;
        AddEntry(def, "NAME", quarft_Text, 20);
        AddEntry(def, "D", quarft_Double, 10);
        AddEntry(def, "D2", quarft_Double, 10);
        AddEntry(def, "DT", quarft_Date, 10);
        CreateTable(TableName, def);
        // The rows are chosen so that each condition separates them: two share a name with an
        // apostrophe but differ in D and in the date, and the third has another name and the only
        // D2 of 3.
        Insert(QStringLiteral("it's a well"), 2, 1, QDate(2026, 3, 14));
        Insert(QStringLiteral("it's a well"), 1, 1, QDate(2026, 3, 15));
        Insert(QStringLiteral("other"), 2, 3, QDate(2026, 3, 14));
        Method = CreateRoot<TQClass_PublicationMethodUserConfig>();
    }
    // Values are bound and not written into the statement, so the apostrophe and the date reach
    // the table without the replacement that is under test.
    void Insert(const QString& AName, double AD, double AD2, const QDate& ADate) {
        QSqlQuery query(Db->QDO_SqlDatabase());
        ASSERT_TRUE(query.prepare(QStringLiteral("INSERT INTO ") + Table(TableName) +
                                  QStringLiteral(" (NAME, D, D2, DT) VALUES (?, ?, ?, ?)")));
        query.addBindValue(AName);
        query.addBindValue(AD);
        query.addBindValue(AD2);
        query.addBindValue(ADate);
        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    }
    // A statement refers to the parameter by the word for its kind followed by AExt, as in
    // %STRINGPARAMNAME. The input field definition is created before the value is set. The
    // returned reference points into the method's parameter list and is valid as long as the
    // parameter stays there.
    TQClass_SQLParam& Param(TSQLParamType AType, const QString& AExt, const QString& AValue) {
        TQClass_SQLParam* param = Method->PublicationConfig()->SQLParamsDef()->SQLParams()->AddParam(AType, AExt);
        param->CreateInputFieldDef();
        param->SetInputValue(AValue);
        return *param;
    }
    // The names the statement finds, trimmed.
    QStringList Names(const QString& ACondition) {
        // Each call replaces the parameters afresh, so a test can change a value and ask again.
        const QString sql = Method->AssignSQLParams(
            *Db, QStringLiteral("SELECT NAME FROM ") + Table(TableName) + QStringLiteral(" WHERE ") + ACondition +
                     QStringLiteral(" ORDER BY NAME"));
        QStringList names;
        for (const QString& name : Column(sql)) names << name.trimmed();
        return names;
    }
    std::unique_ptr<TQClass_PublicationMethodUserConfig> Method;
};

TEST_P(PublicationSQLParamsTest, TextsNumbersAndNamesThatBeginOthersAreReplacedOnce) {
    Param(TSQLParamType::SQLParamType_String, QStringLiteral("NAME"), QStringLiteral("it's a well"));
    // Entered with a decimal comma; the statement must contain 1.5.
    Param(TSQLParamType::SQLParamType_Numeric, QStringLiteral("D"), QStringLiteral("1,5"));
    Param(TSQLParamType::SQLParamType_Numeric, QStringLiteral("D2"), QStringLiteral("2"));
    // The lower-case name must be found as well. D also begins D2: replacing it inside the longer
    // name would turn "%NUMERICPARAMD2" into 1.52 instead of 2.
    const QString condition =
        QStringLiteral("NAME = %STRINGPARAMNAME AND D > %numericparamD AND D2 < %NUMERICPARAMD2");
    EXPECT_TRUE(Method->AssignSQLParams(*Db, condition).endsWith(QStringLiteral("D > 1.5 AND D2 < 2")))
        << Method->AssignSQLParams(*Db, condition);
    // Only the first row passes: the second has D = 1, which is not above 1.5, and the third fails
    // on both its name and its D2 of 3.
    EXPECT_EQ(Names(condition), QStringList{QStringLiteral("it's a well")});
}

TEST_P(PublicationSQLParamsTest, AValueIsNotReadAgainForTheNamesOfOtherParameters) {
    // The value of A is the very text that stands for B. It must end up as a plain string literal;
    // a second pass over the result would put B's literal inside A's.
    Param(TSQLParamType::SQLParamType_String, QStringLiteral("A"), QStringLiteral("%STRINGPARAMB"));
    Param(TSQLParamType::SQLParamType_String, QStringLiteral("B"), QStringLiteral("other"));
    EXPECT_EQ(Names(QStringLiteral("NAME = %STRINGPARAMB OR NAME = %STRINGPARAMA")), QStringList{QStringLiteral("other")});
}

TEST_P(PublicationSQLParamsTest, ADateBecomesTheDriversDateLiteral) {
    // Entered as day, month and year with dots. The rows of 14 March match and the one of 15 March
    // does not.
    Param(TSQLParamType::SQLParamType_Date, QStringLiteral("DAY"), QStringLiteral("14.03.2026"));
    EXPECT_EQ(Names(QStringLiteral("DT = %DATEPARAMDAY")), (QStringList{QStringLiteral("it's a well"), QStringLiteral("other")}));
}

TEST_P(PublicationSQLParamsTest, AReplaceValueMayHoldAListButNoFurtherStatement) {
    // The same comma that is a decimal sign in a numeric parameter stays a list separator here,
    // giving D2 IN (1,3). All three rows match, and the shared name appears twice.
    TQClass_SQLParam& list = Param(TSQLParamType::SQLParamType_Replace, QStringLiteral("LIST"), QStringLiteral("1,3"));
    TTQ_ValidInfo info;
    EXPECT_TRUE(list.ValidInputValue(info));
    EXPECT_EQ(Names(QStringLiteral("D2 IN (%REPLACEPARAMLIST)")),
              (QStringList{QStringLiteral("it's a well"), QStringLiteral("it's a well"), QStringLiteral("other")}));
    // Changes the parameter already in the method's list, since the reference points to it.
    list.SetInputValue(QStringLiteral("1; DELETE FROM x"));
    EXPECT_FALSE(list.ValidInputValue(info));
    // Only the end of the message is compared, so the text before the blank line is left open.
    EXPECT_TRUE(info.ErrorMessage.endsWith(QStringLiteral("\r\n\r\nInvalid value"))) << info.ErrorMessage;
}

QUARVO_INSTANTIATE_DATABASES(PublicationSQLParamsTest);
