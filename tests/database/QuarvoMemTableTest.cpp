// The memory table on every database of the fixture: a whole result read through the connection with its values
// bound, positioning from 0, persisted objects in blob fields, and the JSON form that gives back the same fields,
// values, NULLs and blob bytes.
#include "database/QuarvoMemTable.h"

#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "database/QDO_SQLText.h"
#include "platform/Exceptions.h"
#include "platform/Variants.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDefs.h"

#include "CommandSetTestSupport.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>

using namespace quarvo;
using namespace quarvo::test;
using enum TQuarvoFieldType;

namespace {

// Each call builds a new root object that the caller owns, so two results are separate objects
// with equal content. The tests rely on that when they compare a loaded object with a freshly
// built one.
std::unique_ptr<TQClass_FieldDefs> ThreeFields() {
    auto defs = CreateRoot<TQClass_FieldDefs>();
    defs->AddTextFieldDef(QStringLiteral("NAME"), 40, QStringLiteral("Name"));
    defs->AddIntFieldDef(QStringLiteral("DEPTH"), QStringLiteral("Depth"));
    defs->AddTextFieldDef(QStringLiteral("REMARK"), 200, QString());
    return defs;
}

} // namespace

class QuarvoMemTableTest : public CommandSetDatabaseTest {
protected:
    // QUARVO_M with the columns T, I, D, DT, TS, M, B and three rows (I 1, 2, 3): row 2 is all NULL but I, row 3
    // holds an empty text and empty bytes.
    void CreateRows() {
        TQDO_DF_TabDef def;
        FillAllTypes(def, 40);
        CreateTable(QStringLiteral("QUARVO_M"), def);
        QSqlQuery insert(Db->QDO_SqlDatabase());
        // ASSERT_TRUE leaves the function with a plain return, so CreateRows has to stay void and
        // cannot hand back a result.
        ASSERT_TRUE(insert.prepare(QStringLiteral("INSERT INTO ") + Name() +
                                   QStringLiteral(" (T, I, D, DT, TS, M, B) VALUES (?, ?, ?, ?, ?, ?, ?)")));
        // The NULLs carry a type, so each binding still tells the driver which kind of column it
        // is for. The byte value is built with its length 4 because it starts with a zero byte;
        // without the length it would be read as an empty C string.
        const QVariantList rows[] = {
            {QStringLiteral("it's"), 1, 2.5, QDate(2024, 2, 29), QDateTime(QDate(2024, 3, 1), QTime(13, 14, 15)),
             QStringLiteral("long\r\ntext"), QByteArray("\0\1\2\xff", 4)},
            {QVariant(QMetaType::fromType<QString>()), 2, QVariant(QMetaType::fromType<double>()),
             QVariant(QMetaType::fromType<QDate>()), QVariant(QMetaType::fromType<QDateTime>()),
             QVariant(QMetaType::fromType<QString>()), QVariant(QMetaType::fromType<QByteArray>())},
            {QStringLiteral(""), 3, -0.125, QDate(1899, 12, 30), QDateTime(QDate(2000, 1, 1), QTime(0, 0)),
             QStringLiteral(""), QByteArray("", 0)},
        };
        for (const QVariantList& row : rows) {
            // The statement is prepared once, and each row overwrites all seven bindings by
            // position, so the values must stand in the column order of the INSERT.
            for (int i = 0; i < row.size(); ++i) insert.bindValue(i, row[i]);
            ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
        }
    }
    QString Name() const { return Table(QStringLiteral("QUARVO_M")); }
    TQDO_SQLClause Select(const QString& AWhere, const QVariantList& AValues = {}) const {
        return QDO_SQLText(QStringLiteral("SELECT T, I, D, DT, TS, M, B FROM ") + Name() + QStringLiteral(" WHERE ") +
                               AWhere + QStringLiteral(" ORDER BY I"),
                           AValues);
    }
};

TEST_P(QuarvoMemTableTest, AnEmptyResultHasTheFieldsAndNoRows) {
    CreateRows();
    TQuarvoMemTable table;
    table.ReadFullTable(Select(QStringLiteral("I = :W0"), {99}), *Db);
    ASSERT_EQ(table.FieldCount(), 7);
    QStringList names;
    // Database systems report unquoted column names in different letter case, PostgreSQL for
    // example in lower case, so the names are compared in upper case.
    for (int i = 0; i < table.FieldCount(); ++i) names << table.Fields().fieldName(i).toUpper();
    EXPECT_EQ(names, QStringList({"T", "I", "D", "DT", "TS", "M", "B"}));
    EXPECT_EQ(table.RecordCount(), 0);
    // Without rows the position is -1 and Eof holds at once. A field number in the range 0 to 6
    // still does not raise: it gives an invalid variant.
    EXPECT_EQ(table.RecNo(), -1);
    EXPECT_TRUE(table.Eof());
    EXPECT_TRUE(table.IsBlobField(6));
    EXPECT_FALSE(table.FieldValue(1).isValid());
}

TEST_P(QuarvoMemTableTest, RowsAreReadWithTheirValuesBoundAndCountedFromZero) {
    CreateRows();
    TQuarvoMemTable table;
    // Row 1 passes with "it's". Row 3 passes too, because its empty text is a value and differs
    // from "x'", which leaves two records.
    table.ReadFullTable(Select(QStringLiteral("I >= :W0 AND T <> :W1"), {1, QStringLiteral("x'")}), *Db);
    // Row 2 has a NULL text and drops out of the condition.
    ASSERT_EQ(table.RecordCount(), 2);
    EXPECT_EQ(table.RecNo(), 0);
    EXPECT_EQ(table.FieldValue(0).toString(), QStringLiteral("it's"));
    EXPECT_EQ(table.FieldValue(6).toByteArray(), QByteArray("\0\1\2\xff", 4));
    // Reading again into the same table replaces the two records with three and puts the position
    // back to 0.
    table.ReadFullTable(Select(QStringLiteral("I > :W0"), {0}), *Db);
    ASSERT_EQ(table.RecordCount(), 3);
    EXPECT_EQ(table.RecNo(), 0);
    table.SetRecNo(2);
    EXPECT_EQ(table.RecNo(), 2);
    EXPECT_EQ(table.FieldValue(1).toInt(), 3);
    EXPECT_TRUE(table.FieldValue(0).toString().isEmpty());
    table.SetRecNo(1);
    EXPECT_TRUE(table.FieldValue(6).isNull());
    EXPECT_TRUE(table.FieldValue(0).isNull());
    // From position 1 the first Next goes to 2. The second finds no further row, so it sets Eof
    // and leaves RecNo on the last row instead of moving to 3.
    table.Next();
    table.Next();
    EXPECT_TRUE(table.Eof());
    EXPECT_EQ(table.RecNo(), 2);
    // With three records and seven fields the valid numbers end at 2 and 6, so both the first
    // number past the end and -1 raise.
    EXPECT_THROW(table.SetRecNo(3), EListError);
    EXPECT_THROW(table.SetRecNo(-1), EListError);
    EXPECT_THROW(table.FieldValue(7), EListError);
}

TEST_P(QuarvoMemTableTest, AFailingStatementRaisesAndKeepsTheContent) {
    CreateRows();
    TQuarvoMemTable table;
    // One row is loaded first, so that there is content which the failing read could destroy.
    table.ReadFullTable(Select(QStringLiteral("I = :W0"), {1}), *Db);
    try {
        table.ReadFullTable(
            QDO_SQLText(QStringLiteral("SELECT NOSUCHCOLUMN FROM ") + Name() + QStringLiteral(" WHERE I = :W0"), {5}),
            *Db);
        FAIL() << "no error";
    } catch (const EQuarvoError& E) {
        // The message has to carry the general text and the statement itself, so that a log entry
        // shows what was run.
        EXPECT_TRUE(E.Message.contains(GetText(1405))) << E.Message.toStdString();
        EXPECT_TRUE(E.Message.contains(QStringLiteral("SELECT NOSUCHCOLUMN FROM "))) << E.Message.toStdString();
    }
    EXPECT_EQ(table.RecordCount(), 1);
    EXPECT_EQ(table.FieldCount(), 7);
}

TEST_P(QuarvoMemTableTest, PersistedObjectsMoveThroughBlobFieldsOnly) {
    CreateRows();
    // A blob that the database holds loads as it was stored.
    auto stored = ThreeFields();
    TQuarvoStream bytes;
    stored->SaveQuarvoClassToStream(bytes);
    // Row 2 was inserted with a NULL in B, so whatever is loaded from it below must come from this
    // write. It has to happen before the read that fills the table.
    Db->QDO_PutBlobData(Name(), QStringLiteral("B"), QDO_SQLText(QStringLiteral("I = :W0"), {2}),
                        TQDO_FieldDataType::qdoft_Blob, bytes);
    TQuarvoMemTable table;
    table.ReadFullTable(Select(QStringLiteral("I = :W0"), {2}), *Db);
    ASSERT_EQ(table.RecordCount(), 1);
    auto read = CreateRoot<TQClass_FieldDefs>();
    table.RecordValueToQuarvoClass(6, *read);
    EXPECT_TRUE(read->Compare_ClassIdenticalWith(stored.get()));

    // An object written into the field of the current record comes back identical.
    table.ReadFullTable(Select(QStringLiteral("I = :W0"), {1}), *Db);
    auto source = ThreeFields();
    // The fourth field makes this object differ from the one stored in row 2, so a leftover of the
    // first half of the test cannot pass as the result.
    source->AddTextFieldDef(QStringLiteral("EXTRA"), 12, QString());
    table.RecordValueFromQuarvoClass(6, *source);
    auto back = CreateRoot<TQClass_FieldDefs>();
    table.RecordValueToQuarvoClass(6, *back);
    EXPECT_TRUE(back->Compare_ClassIdenticalWith(source.get()));
    EXPECT_EQ(back->Count(), 4);

    // A text field neither gives nor takes an object.
    auto untouched = ThreeFields();
    // The target already has content, so a call that cleared or overwrote it would show. Both
    // calls on field 0 return quietly instead of raising.
    table.RecordValueToQuarvoClass(0, *untouched);
    EXPECT_TRUE(untouched->Compare_ClassIdenticalWith(ThreeFields().get()));
    table.RecordValueFromQuarvoClass(0, *source);
    EXPECT_EQ(table.FieldValue(0).toString(), QStringLiteral("it's"));
}

TEST_P(QuarvoMemTableTest, TheJSONFormGivesBackFieldsValuesNullsAndBlobBytes) {
    CreateRows();
    TQuarvoMemTable table;
    table.ReadFullTable(Select(QStringLiteral("I > :W0"), {0}), *Db);
    TQuarvoMemTable copy;
    copy.LoadFromJSONString(table.SaveToJSONString());
    ASSERT_EQ(copy.FieldCount(), table.FieldCount());
    ASSERT_EQ(copy.RecordCount(), 3);
    EXPECT_EQ(copy.RecNo(), 0);
    for (int f = 0; f < table.FieldCount(); ++f) {
        EXPECT_EQ(copy.Fields().fieldName(f), table.Fields().fieldName(f));
        // JSON knows fewer types than the table does. If the field types were not kept, a date
        // would come back as a plain text.
        EXPECT_EQ(copy.Fields().field(f).metaType(), table.Fields().field(f).metaType()) << f;
    }
    for (int r = 0; r < 3; ++r) {
        for (int f = 0; f < table.FieldCount(); ++f) {
            const QVariant original = table.Record(r).value(f);
            const QVariant loaded = copy.Record(r).value(f);
            // The NULL state is compared on its own, and values only where there is one, so a NULL
            // in row 2 may not turn into an empty text or a 0.
            EXPECT_EQ(loaded.isNull(), original.isNull()) << r << " " << f;
            if (!original.isNull()) {
                EXPECT_EQ(loaded, original) << r << " " << f;
            }
        }
    }
    EXPECT_EQ(copy.Record(0).value(6).toByteArray(), QByteArray("\0\1\2\xff", 4));
    // Saving the copy gives the same text again, so repeated saving and loading does not drift.
    EXPECT_EQ(copy.SaveToJSONString(), table.SaveToJSONString());
}

QUARVO_INSTANTIATE_DATABASES(QuarvoMemTableTest);

// These tests work on variants and JSON texts alone, so they need no database and run once instead
// of once per database.
class QuarvoMemTableTextTest : public QuarvoTest {};

TEST_F(QuarvoMemTableTextTest, VariantIsBlank) {
    // Blank means invalid, NULL or a text of length 0. A single space is not trimmed away, and 0,
    // 0.0 and false count as values.
    const struct {
        QVariant Value;
        bool Blank;
    } cases[] = {
        {QVariant(), true},
        {VarNull(), true},
        {QVariant(QMetaType::fromType<int>()), true},
        {QVariant(QString()), true},
        {QVariant(QStringLiteral("")), true},
        {QVariant(QStringLiteral(" ")), false},
        {QVariant(0), false},
        {QVariant(0.0), false},
        {QVariant(false), false},
        {QVariant(QStringLiteral("0")), false},
    };
    for (const auto& c : cases) EXPECT_EQ(VariantIsBlank(c.Value), c.Blank) << c.Value.typeName();
}

TEST_F(QuarvoMemTableTextTest, TextsThatAreNoMemoryTableRaiseAndChangeNothing) {
    TQuarvoMemTable table;
    // This table of one row and two fields is the state every refused text has to leave behind.
    // "AAE=" is Base64 for the two bytes 0 and 1.
    table.LoadFromJSONString(
        QStringLiteral(R"({"fields":[{"name":"A","type":"int"},{"name":"B","type":"QByteArray"}],"rows":[[1,"AAE="]]})"));
    ASSERT_EQ(table.RecordCount(), 1);
    EXPECT_EQ(table.FieldValue(1).toByteArray(), QByteArray("\0\1", 2));
    // Each text breaks another rule: no JSON at all, an array instead of an object, an unknown
    // type name, two values for one field, a text in an int field, and a character outside the
    // Base64 alphabet.
    for (const char* text : {"", "[1]", R"({"fields":[{"name":"A","type":"nosuchtype"}],"rows":[]})",
                             R"({"fields":[{"name":"A","type":"int"}],"rows":[[1,2]]})",
                             R"({"fields":[{"name":"A","type":"int"}],"rows":[["x"]]})",
                             R"({"fields":[{"name":"B","type":"QByteArray"}],"rows":[["*"]]})"}) {
        EXPECT_THROW(table.LoadFromJSONString(QString::fromUtf8(text)), EConvertError) << text;
        EXPECT_EQ(table.RecordCount(), 1) << text;
        // The refused texts describe at most one field, so a partly applied load would change this
        // count.
        EXPECT_EQ(table.FieldCount(), 2) << text;
    }
}
