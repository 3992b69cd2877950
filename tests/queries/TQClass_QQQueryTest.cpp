#include "queries/TQClass_QQQuery.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

QByteArray Stored(TQ_Quarvo& AObject) {
    TQuarvoStream stream;
    AObject.SaveQuarvoClassToStream(stream);
    return stream.data();
}

TEST(ObjectQuery, NewQueryStoresUnderItsHeaderAndLoadsBack) {
    auto query = CreateRoot<TQClass_QQQuery>();
    EXPECT_EQ(query->QueryName(), GetText(1955));
    EXPECT_EQ(query->QueryType(), TQQ_QueryType::qqqqt_User);
    query->SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_group);
    query->SetQueryResultType(TQQ_QueryResultType::qqqrt_mes);
    query->SetReplaceDefaultQuarvoQuery(true);
    query->SetDefaultQuarvoQueryName(QStringLiteral("2316"));
    const QByteArray bytes = Stored(*query);
    // Old class number 3606, the identifier, version 5.5.
    EXPECT_TRUE(bytes.startsWith(QByteArray::fromHex("160e1400") + QByteArray("Quarvo30-LOCMESQUERY") +
                                 QByteArray::fromHex("0505")));

    auto loaded = CreateRoot<TQClass_QQQuery>();
    TQuarvoStream stream(bytes);
    loaded->LoadQuarvoClassFromStream(stream);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(query.get()));
    EXPECT_EQ(loaded->QueryResultType(), TQQ_QueryResultType::qqqrt_mes);
    EXPECT_EQ(loaded->DefaultQuarvoQueryName(), QStringLiteral("2316"));

    // A copy takes the run-time descriptor of a default query along.
    query->ObjectDescriptor = QStringLiteral("BORE");
    loaded->AssignClass(query.get());
    EXPECT_EQ(loaded->ObjectDescriptor, QStringLiteral("BORE"));
}

TEST(ObjectQuery, StreamsBelowVersionFourAreRefused) {
    QByteArray bytes = Stored(*CreateRoot<TQClass_QQQuery>());
    bytes[24] = 3; // the high byte of the version
    auto query = CreateRoot<TQClass_QQQuery>();
    query->SetQueryName(QStringLiteral("kept"));
    TQuarvoStream stream(bytes);
    try {
        query->LoadQuarvoClassFromStream(stream);
        FAIL() << "a stream of version 3 must be refused";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.QDError(), 1631);
    }
    EXPECT_EQ(query->QueryName(), QStringLiteral("kept"));
}

} // namespace
