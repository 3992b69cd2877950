// The measuring-point key taken apart and rebuilt, and the condition of its object run on SQLite.
#include "editors/measurement/TQClass_Invid.h"

#include "base/EQuarvoError.h"
#include "platform/Exceptions.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

// Builds a fresh root object for each call and hands its ownership to the caller. In the one-line
// checks below the temporary lives until the end of the full expression, so calling a method
// straight on the result is valid.
std::unique_ptr<TQClass_Invid> Key(const QString& AKey) {
    auto Invid = CreateRoot<TQClass_Invid>();
    Invid->SetInvid(AKey);
    return Invid;
}

} // namespace

// The expectations fix the layout: characters 1 to 6 are the project, 7 to 10 the location number,
// 11 to 13 the type and the last three the counter. ABC1230042GWM007 thus splits into ABC123,
// 0042, GWM and 007.
TEST(InvidTest, TheKeyIsTakenApartByPosition) {
    struct TCase {
        QString Key, PrjId;
        int Locid;
        QString InvTyp;
    };
    // Short or unreadable keys do not throw here. A location that is cut off or not numeric (00,
    // WXYZ) gives -1, and a key one character short (GWM07) yields an empty type although its
    // letters are present.
    const TCase Cases[] = {
        {QStringLiteral("ABC1230042GWM007"), QStringLiteral("ABC123"), 42, QStringLiteral("GWM")},
        {QString(), QString(), -1, QString()},
        {QStringLiteral("ABC1230042GWM07"), QStringLiteral("ABC123"), 42, QString()},
        {QStringLiteral("ABC123WXYZGWM007"), QStringLiteral("ABC123"), -1, QStringLiteral("GWM")},
        {QStringLiteral("ABC12300"), QStringLiteral("ABC123"), -1, QString()},
        {QStringLiteral("ABC"), QStringLiteral("ABC"), -1, QString()},
    };
    for (const TCase& Case : Cases) {
        auto Invid = Key(Case.Key);
        EXPECT_EQ(Invid->PrjId(), Case.PrjId) << Case.Key.toStdString();
        EXPECT_EQ(Invid->Locid(), Case.Locid) << Case.Key.toStdString();
        EXPECT_EQ(Invid->InvTyp(), Case.InvTyp) << Case.Key.toStdString();
        EXPECT_TRUE(Invid->HasSameInvTyp(Case.InvTyp));
    }
    EXPECT_EQ(Key(QStringLiteral("ABC1230042GWM007"))->Nr(), 7);
    // Unlike the location with its -1, a counter that is no number (0A7) raises a conversion
    // error.
    EXPECT_THROW(Key(QStringLiteral("ABC1230042GWM0A7"))->Nr(), EConvertError);
    EXPECT_TRUE(Key(QStringLiteral("ABC1230042GWM007"))->HasSameInvid(QStringLiteral("ABC1230042GWM007")));
    EXPECT_FALSE(Key(QStringLiteral("ABC1230042GWM007"))->HasSameInvid(QStringLiteral("abc1230042GWM007")));
}

TEST(InvidTest, TheCounterIsWrittenWithThreeDigitsAndALargerOneIsRefused) {
    auto Invid = Key(QStringLiteral("ABC1230042GWM007"));
    Invid->SetNr(12);
    EXPECT_EQ(Invid->Invid(), QStringLiteral("ABC1230042GWM012"));
    // A negative counter is ignored without an error, so the key keeps 012.
    Invid->SetNr(-1);
    EXPECT_EQ(Invid->Invid(), QStringLiteral("ABC1230042GWM012"));
    Invid->SetNr(999);
    EXPECT_EQ(Invid->Invid(), QStringLiteral("ABC1230042GWM999"));
    // 1234 would need a fourth digit and lengthen the key. The call throws and must leave the old
    // key in place.
    EXPECT_THROW(Invid->SetNr(1234), EQuarvoError);
    EXPECT_EQ(Invid->Invid(), QStringLiteral("ABC1230042GWM999"));
}

TEST(InvidTest, TheObjectConditionBindsTheKeysValuesAndMatchesOnlyItsObject) {
    // The first six characters, quote and blank included, are the project. If the clause pasted
    // them into its text, the quote would end the SQL literal early.
    auto Invid = Key(QStringLiteral("A'B OR0042GWM007"));
    const TQDO_SQLClause Clause = Invid->GetClauselPrjIDLocId();
    EXPECT_FALSE(Clause.Text().contains(QLatin1Char('\'')));
    EXPECT_EQ(Clause.Values(), (QVariantList{QStringLiteral("A'B OR"), 42}));

    {
        // The inner block destroys the query and the database handle before removeDatabase runs,
        // because Qt requires that no handle to the connection is left by then.
        QSqlDatabase Db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("invid_test"));
        Db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(Db.open());
        QSqlQuery Q(Db);
        ASSERT_TRUE(Q.exec(QStringLiteral("CREATE TABLE T (PRJ_ID VARCHAR(6), LOCID INTEGER)")));
        // One row matches both values, one differs in the project and one in the location, so a
        // count of 1 proves that both parts of the condition take effect.
        for (const auto& [Prj, Loc] : std::initializer_list<std::pair<QString, int>>{
                 {QStringLiteral("A'B OR"), 42}, {QStringLiteral("A"), 42}, {QStringLiteral("A'B OR"), 43}}) {
            Q.prepare(QStringLiteral("INSERT INTO T VALUES (?, ?)"));
            Q.addBindValue(Prj);
            Q.addBindValue(Loc);
            ASSERT_TRUE(Q.exec());
        }
        Q.prepare(QStringLiteral("SELECT COUNT(*) FROM T WHERE ") + Clause.Text());
        // The placeholders are numbered from 0 in the order of Values: :W0 takes the project, :W1
        // the location.
        for (int i = 0; i < Clause.Values().size(); ++i)
            Q.bindValue(QStringLiteral(":W%1").arg(i), Clause.Values()[i]);
        ASSERT_TRUE(Q.exec()) << Clause.Text().toStdString();
        ASSERT_TRUE(Q.next());
        EXPECT_EQ(Q.value(0).toInt(), 1);
        Db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("invid_test"));

    EXPECT_EQ(Key(QStringLiteral("ABC123WXYZGWM007"))->GetClauselPrjIDLocId().Values().value(1).toInt(), -1);
}
