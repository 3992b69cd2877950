// Values that would end or widen a statement if they were pasted into it (quotes, backslashes, comment and
// statement ends, a NUL, a line break, the LIKE wildcards) go through every condition helper and every reader and
// writer that takes a condition, on every database of the fixture: each finds exactly its own row, and a delete by
// such a value removes only that row.
#include "database/TQDOBASDatabase.h"

#include "core/TQuarvoStream.h"
#include "platform/StringList.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQDO_CommandSetRecords.h"

#include "CommandSetTestSupport.h"

using namespace quarvo;
using namespace quarvo::test;
using enum TQuarvoFieldType;
using enum TReadTableContentOption;
using enum TQDO_FieldDataType;

namespace {

const QString Host = QStringLiteral("QUARVO_HOST");
// Every row has the same object id: only the project id tells the rows apart.
constexpr int ObjectID = 7;

const QStringList& HostileValues() {
    static const QStringList values = {QStringLiteral("'"),
                                       QStringLiteral("\\"),
                                       QStringLiteral("--"),
                                       QStringLiteral(";"),
                                       QString(reinterpret_cast<const QChar*>(u"a\0b"), 3),
                                       QStringLiteral("a\r\nb"),
                                       QStringLiteral("%"),
                                       QStringLiteral("_"),
                                       QStringLiteral("' OR '1'='1"),
                                       QStringLiteral("A")};
    return values;
}

} // namespace

class BoundValuesTest : public CommandSetDatabaseTest {
protected:
    BoundValuesTest() {
        Db = std::make_unique<TQDOBASDatabase>(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
    }
    TQDOBASDatabase& Bas() const { return static_cast<TQDOBASDatabase&>(*Db); }

    // PostgreSQL keeps no NUL in a text: that value is left out there.
    QStringList Values() const {
        QStringList values = HostileValues();
        if (Postgres()) values.removeIf([](const QString& V) { return V.contains(QChar(0)); });
        return values;
    }

    int Count(const TQDO_SQLClause& ACondition) { return Bas().GetRecordCount(Host, QStringLiteral("*"), ACondition); }

    // QUARVO_HOST with one row per value, written through the location insert command with the project id bound:
    // LOCID 7, RECID its number from 1, INVID project id + "0007" + "ABCDEF", NAME and ProjectGUID from the value.
    void CreateRows() {
        auto structure = CreateRoot<TQClass_TableStructure>();
        TQClass_FieldDefs& F = *structure->GetFieldDefs();
        F.AddIntFieldDef(QStringLiteral("LOCID"), QString());
        F.AddIntFieldDef(QStringLiteral("RECID"), QString());
        F.AddTextFieldDef(QStringLiteral("INVID"), 40, QString());
        F.AddTextFieldDef(QStringLiteral("NAME"), 40, QString());
        F.AddTextFieldDef(QStringLiteral("ProjectGUID"), 40, QString());
        F.AddTextFieldDef(QStringLiteral("PRJ_ID"), 40, QString());
        F.AddTypedFieldDef(QStringLiteral("PIC"), QString(), quarft_Blob, 0);
        Bas().CreateTableInDB(F, Host);
        TQDO_DF_ExecuteCommandSet set;
        const QStringList values = Values();
        for (int r = 0; r < values.size(); ++r) {
            const QString& v = values[r];
            auto command = TQDOBASDatabase::LOCATION_CreateInsertCmd(*structure, Table(Host), v, true, ObjectID, 4);
            TQDO_DF_DataRecord& row = *command->AppendRecord();
            row.ColEntries[1] = QString::number(r + 1);
            row.ColEntries[2] = v + QStringLiteral("0007ABCDEF");
            row.ColEntries[3] = QStringLiteral("N") + v;
            row.ColEntries[4] = QStringLiteral("G") + v;
            set.CommandSet.Add(std::move(command));
        }
        Bas().QDO_ExecuteCommandSet(set);
        Structure = std::move(structure);
    }

    std::unique_ptr<TQClass_TableStructure> Structure;
};

TEST_P(BoundValuesTest, EachValueFindsItsOwnRowThroughEveryCondition) {
    CreateRows();
    const QStringList values = Values();
    ASSERT_EQ(Count({}), values.size());
    for (int r = 0; r < values.size(); ++r) {
        const QString& v = values[r];
        SCOPED_TRACE(v.toUtf8().toPercentEncoding().toStdString());
        const QString recid = QString::number(r + 1);
        const TQDO_SQLClause project = TQDOBASDatabase::SQL_GetProjectIDCondition(v);
        const TQDO_SQLClause object = TQDOBASDatabase::SQL_GetObjectIDCondition(v, ObjectID);
        const TQDO_SQLClause joker = Bas().SQL_GetINVIDJoker(v, ObjectID);
        const TQDO_SQLClause name = QDO_ClauseWithValue({}, QStringLiteral("(NAME = %1)"), QStringLiteral("N") + v);
        for (const TQDO_SQLClause& condition :
             {project, TQDOBASDatabase::SQL_GetProjectGUIDCondition(QStringLiteral("G") + v), object, joker, name,
              QDO_ClauseAnd(object, joker)}) {
            EXPECT_EQ(Count(condition), 1) << condition.Text().toStdString();
            QString value;
            EXPECT_EQ(Bas().GetFieldValue(Host, QStringLiteral("RECID"), condition, value), 1);
            EXPECT_EQ(value, recid);
        }

        TStringList names;
        EXPECT_EQ(Bas().ReadFieldValues(Host, QStringLiteral("NAME"), joker, names), 1);
        EXPECT_EQ(names.ToQStringList(), QStringList({QStringLiteral("N") + v}));
        auto full = CreateRoot<TQClass_Table>();
        EXPECT_EQ(Bas().ReadFullTableContent(Host, *full, {rtcoo_ExpandStructure}, object), 1);
        auto part = CreateRoot<TQClass_Table>();
        EXPECT_EQ(Bas().ReadUnstructuredTableData(Host, QStringLiteral("RECID, INVID"), joker, QStringLiteral("RECID"),
                                                  false, *part, {}),
                  1);
        EXPECT_EQ(part->GetRecord(0)->GetValue(0), recid);
        EXPECT_EQ(Bas().GetFreeID(Host, QStringLiteral("RECID"), project), r + 2);

        // Blobs by the condition.
        TQuarvoStream in(v.toUtf8());
        Bas().QDO_PutBlobData(Table(Host), QStringLiteral("PIC"), object, qdoft_Blob, in);
    }
    for (int r = 0; r < values.size(); ++r) {
        TQuarvoStream out;
        EXPECT_TRUE(Bas().QDO_GetBlobData(Table(Host), QStringLiteral("PIC"),
                                          TQDOBASDatabase::SQL_GetProjectIDCondition(values[r]), out));
        EXPECT_EQ(out.Bytes(), values[r].toUtf8());
    }

    // The location update narrows by the bound condition: one row changes.
    const QString& changed = values[0];
    auto update = TQDOBASDatabase::LOCATION_CreateUpdateCmd(
        *Structure, Table(Host), TQDOBASDatabase::SQL_GetObjectIDCondition(changed, ObjectID), 3);
    TQDO_DF_DataRecord& row = *update->AppendRecord();
    row.ColEntries[1] = QStringLiteral("1");
    row.ColEntries[2] = QStringLiteral("I");
    row.ColEntries[3] = QStringLiteral("changed");
    TQDO_DF_ExecuteCommandSet updates;
    updates.CommandSet.Add(std::move(update));
    Bas().QDO_ExecuteCommandSet(updates);
    EXPECT_EQ(Count(QDO_ClauseWithValue({}, QStringLiteral("(NAME = %1)"), QStringLiteral("changed"))), 1);
    EXPECT_EQ(Count(QDO_ClauseWithValue({}, QStringLiteral("(NAME = %1) AND (RECID = 1)"), QStringLiteral("changed"))),
              1);
}

TEST_P(BoundValuesTest, ADeleteByAValueRemovesOnlyItsRow) {
    CreateRows();
    const QStringList values = Values();
    for (int r = 0; r < values.size(); ++r) {
        const QString& v = values[r];
        SCOPED_TRACE(v.toUtf8().toPercentEncoding().toStdString());
        // In turn: a delete at once by the project, one in a set by the inventory pattern.
        if (r % 2 == 0) {
            Bas().DeleteTableData(Host, TQDOBASDatabase::SQL_GetProjectIDCondition(v));
        } else {
            TQDO_DF_ExecuteCommandSet set;
            Bas().DeleteTableData4ECS(Host, Bas().SQL_GetINVIDJoker(v, ObjectID), set);
            Bas().QDO_ExecuteCommandSet(set);
        }
        EXPECT_EQ(Count({}), values.size() - r - 1);
        EXPECT_EQ(Count(TQDOBASDatabase::SQL_GetProjectIDCondition(v)), 0);
        if (r + 1 < values.size()) {
            EXPECT_EQ(Count(TQDOBASDatabase::SQL_GetProjectIDCondition(values[r + 1])), 1);
        }
    }
}

TEST_P(BoundValuesTest, ATextWithANulIsKeptWholeOrRefusedNeverCut) {
    // Where the system keeps a NUL in a text, the first test reads the value back whole; PostgreSQL cannot, and its
    // refusal must reach the caller instead of a value cut at the NUL.
    if (!Postgres()) GTEST_SKIP() << "the systems that keep a NUL are covered by the round trips above";
    CreateRows();
    const int rows = Count({});
    const QString nul(reinterpret_cast<const QChar*>(u"a\0b"), 3);
    auto command = TQDOBASDatabase::LOCATION_CreateInsertCmd(*Structure, Table(Host), nul, true, ObjectID, 4);
    TQDO_DF_DataRecord& row = *command->AppendRecord();
    row.ColEntries[1] = QStringLiteral("99");
    row.ColEntries[2] = QStringLiteral("X0007ABCDEF");
    row.ColEntries[3] = nul;
    TQDO_DF_ExecuteCommandSet set;
    set.CommandSet.Add(std::move(command));
    EXPECT_TRUE(QuarvoErrorOf([&] { Bas().QDO_ExecuteCommandSet(set); }));
    EXPECT_EQ(Count({}), rows);
    EXPECT_EQ(Count(TQDOBASDatabase::SQL_GetProjectIDCondition(QStringLiteral("a"))), 0);
}

TEST_P(BoundValuesTest, LiteralsThatTheLayerFormsReadBackAsWritten) {
    // A statement that must hold a value (a query parameter's default, a user's parameter value) gets it as the
    // server reads it: a quote or a backslash at the end cannot end the literal early or run it on.
    // Firebird gives a literal the type CHAR, which its driver reads back padded to four bytes a character: the cast
    // to VARCHAR reads the literal itself.
    const auto select = [this](const QString& ALiteral) {
        if (!Firebird()) return QStringLiteral("SELECT ") + ALiteral;
        return QStringLiteral("SELECT CAST(") + ALiteral + QStringLiteral(" AS VARCHAR(40)) FROM RDB$DATABASE");
    };
    for (const QString& v : Values()) {
        if (v.contains(QChar(0))) continue;   // a NUL cannot stand in a statement's text
        SCOPED_TRACE(v.toStdString());
        QString condition;
        for (const QString& literal : {Db->QDO_FormatSQLParameter(v, quarft_Text), Db->QDO_TextLiteral(v),
                                       Db->QDO_FormatPortalParameter(v, quarft_Text, condition)})
            EXPECT_EQ(Column(select(literal)), QStringList({v})) << literal.toStdString();
    }
}

TEST_P(BoundValuesTest, NamesThatAreNotPlainAreRefusedBeforeAnyStatement) {
    CreateRows();
    const TQDO_SQLClause all;
    TStringList list;
    QString value;
    auto table = CreateRoot<TQClass_Table>();
    TQDO_DF_ExecuteCommandSet set;
    TQuarvoStream blob;
    const std::vector<std::function<void()>> calls = {
        [&] { Bas().GetRecordCount(QStringLiteral("QUARVO_HOST --"), QStringLiteral("*"), all); },
        [&] { Bas().GetRecordCount(Host, QStringLiteral("NAME) FROM X;"), all); },
        [&] { Bas().ReadFieldValues(Host, QStringLiteral("NAME,PIC"), all, list); },
        [&] { Bas().GetFieldValue(QStringLiteral("X'"), QStringLiteral("NAME"), all, value); },
        [&] { Bas().ReadFullTableContent(QStringLiteral("A B"), *table, {rtcoo_ExpandStructure}, all); },
        [&] {
            Bas().ReadUnstructuredTableData(Host, QStringLiteral("*"), all, QStringLiteral("1; DROP"), false, *table,
                                            {});
        },
        [&] { Bas().GetFreeID(Host, QStringLiteral("RECID\n"), all); },
        [&] { Bas().DeleteTableData(QStringLiteral("QUARVO_HOST;"), all); },
        [&] { Bas().DeleteTableData4ECS(QStringLiteral("QUARVO_HOST WHERE 1=1"), all, set); },
        [&] {
            Bas().QDO_PutBlobData(QStringLiteral("GEO.QUARVO_HOST.X"), QStringLiteral("PIC"), all, qdoft_Blob, blob);
        },
        [&] { Bas().QDO_GetBlobData(Table(Host), QStringLiteral("PIC FROM X"), all, blob); },
    };
    for (size_t i = 0; i < calls.size(); ++i) EXPECT_THROW(calls[i](), std::exception) << i;
    EXPECT_EQ(set.CommandSet.Count(), 0);
    EXPECT_EQ(Count({}), Values().size());
}

QUARVO_INSTANTIATE_DATABASES(BoundValuesTest);
