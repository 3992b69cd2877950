// The statements that write an object's table back: their texts and order, their parameter rows, the update split
// of Microsoft Access and the batches of a replaced table.
#include "database/QDO_ObjectTables.h"

#include "database/QDO_CommandSets.h"
#include "database/TQDOBASDatabase.h"

#include "CommandSetTestSupport.h"

#include <QScopeGuard>

#include <functional>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A connection that says it reaches Microsoft Access (there is no such driver here).
class AccessConnection : public TQDOBASDatabase {
public:
    using TQDOBASDatabase::TQDOBASDatabase;
    TQDO_ProviderType ProviderType() const override { return TQDO_ProviderType::ProviderType_MSAccess; }
};

std::unique_ptr<TQDO_DF_DataRecord> Row(int ARecID, std::initializer_list<std::pair<int, const char*>> AValues) {
    auto row = std::make_unique<TQDO_DF_DataRecord>(ARecID);
    for (const auto& [field, value] : AValues) row->SetStringValue(field, QLatin1String(value));
    return row;
}

void Fields(TQDO_ObjectTableChanges& AChanges, int ACount) {
    for (int i = 0; i < ACount; ++i)
        AddEntry(AChanges.Fields, i == 0 ? "LOCID" : i == 1 ? "RECID" : qPrintable(QStringLiteral("F%1").arg(i)),
                 TQuarvoFieldType::quarft_Text);
}

TEST(QDO_ObjectTablesTest, DeletesThenOneUpdateThenOneInsertWithoutBlobFields) {
    TQDOBASDatabase db(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
    TQDO_ObjectTableChanges changes;
    changes.PrefixTableName = QStringLiteral("QUARVO_LOC_LAYERS");
    Fields(changes, 5);
    changes.Fields.At(3)->FldType = TQuarvoFieldType::quarft_Blob;
    changes.DeletedIDs = {4, 9};
    changes.Updated.Add(Row(2, {{2, "clay"}}));
    changes.Inserted.Add(Row(6, {{2, "sand"}, {4, "x"}}));
    changes.Inserted.Add(Row(7, {}));
    TQDO_DF_ExecuteCommandSet set;
    QDO_AppendObjectTableChanges(db, QStringLiteral("P00'01"), 7, changes, set);

    QStringList statements;
    for (const TQDO_DF_ExecuteCommand* command : set.CommandSet) statements << command->SQLCmd;
    EXPECT_EQ(statements,
              QStringList({"DELETE FROM QUARVO_LOC_LAYERS WHERE (PRJ_ID = :W0) AND (LOCID = :W1) AND RECID = 4",
                           "DELETE FROM QUARVO_LOC_LAYERS WHERE (PRJ_ID = :W0) AND (LOCID = :W1) AND RECID = 9",
                           "UPDATE QUARVO_LOC_LAYERS SET F2 = :P2,F4 = :P4\r\n"
                           "WHERE (PRJ_ID = :W0) AND (LOCID = :W1) AND (RECID = :P1)",
                           "INSERT INTO QUARVO_LOC_LAYERS (PRJ_ID,LOCID,RECID,F2,F4)\r\n"
                           "VALUES (:W0,:W1,:P1,:P2,:P4)"}));
    // the object condition and the inserted rows' project id and object number are bound (the insert's text is the
    // same for every object); every row carries its record id as value 1
    EXPECT_EQ(set.CommandSet.At(2)->ClauseValues, QVariantList({QStringLiteral("P00'01"), 7}));
    EXPECT_EQ(set.CommandSet.At(3)->ClauseValues, QVariantList({QStringLiteral("P00'01"), 7}));
    ASSERT_EQ(set.CommandSet.At(2)->DataRecords.Count(), 1);
    EXPECT_EQ(set.CommandSet.At(2)->DataRecords.At(0)->GetStringValue(1), "2");
    EXPECT_EQ(set.CommandSet.At(2)->DataRecords.At(0)->GetStringValue(2), "clay");
    ASSERT_EQ(set.CommandSet.At(3)->DataRecords.Count(), 2);
    EXPECT_EQ(set.CommandSet.At(3)->DataRecords.At(1)->GetStringValue(1), "7");
    EXPECT_EQ(set.CommandSet.At(3)->TabDef.Count(), 5);
    EXPECT_EQ(changes.Updated.Count() + changes.Inserted.Count(), 0);

    // mirror rows: the fields up to 5 only; nothing changed gives no statement
    TQDO_ObjectTableChanges mirror;
    mirror.PrefixTableName = QStringLiteral("QUARVO_LOC_PRBREG");
    Fields(mirror, 8);
    mirror.LastField = 5;
    mirror.Inserted.Add(Row(1, {{7, "not written"}}));
    TQDO_DF_ExecuteCommandSet mirrorSet;
    QDO_AppendObjectTableChanges(db, QStringLiteral("P1"), 3, mirror, mirrorSet);
    ASSERT_EQ(mirrorSet.CommandSet.Count(), 1);
    EXPECT_TRUE(mirrorSet.CommandSet.At(0)->SQLCmd.endsWith(QStringLiteral(":P4,:P5)")));
    TQDO_DF_ExecuteCommandSet none;
    QDO_AppendObjectTableChanges(db, QStringLiteral("P1"), 3, mirror, none);
    EXPECT_EQ(none.CommandSet.Count(), 0);

    // names that are not plain are refused before any statement exists
    TQDO_ObjectTableChanges bad;
    bad.PrefixTableName = QStringLiteral("QUARVO_LOC;--");
    Fields(bad, 3);
    bad.DeletedIDs = {1};
    EXPECT_THROW(QDO_AppendObjectTableChanges(db, QStringLiteral("P1"), 3, bad, none), std::exception);
}

// The insert of an object's rows has one text for every object of its table: each text follows the table and its
// fields as they are at that call (a field renamed in place, made a blob, added; fewer fields; another table).
TEST(QDO_ObjectTablesTest, TheInsertFollowsTheTableAndItsFieldsAtEveryCall) {
    TQDOBASDatabase db(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
    TQDO_ObjectTableChanges changes;
    Fields(changes, 4);
    struct Step {
        const char* Table;
        std::function<void()> Change;
        int LastField;
        const char* Names;
        const char* Values;
    };
    const Step steps[] = {
        {"QUARVO_LOC_A", [] {}, -1, "LOCID,RECID,F2,F3", ":W1,:P1,:P2,:P3"},
        {"QUARVO_LOC_A", [] {}, -1, "LOCID,RECID,F2,F3", ":W1,:P1,:P2,:P3"},
        {"QUARVO_LOC_A", [&] { changes.Fields.At(3)->FldName = QStringLiteral("G3"); }, -1, "LOCID,RECID,F2,G3",
         ":W1,:P1,:P2,:P3"},
        {"QUARVO_LOC_A", [&] { changes.Fields.At(2)->FldType = TQuarvoFieldType::quarft_Blob; }, -1, "LOCID,RECID,G3",
         ":W1,:P1,:P3"},
        {"QUARVO_LOC_A", [&] { AddEntry(changes.Fields, "F4", TQuarvoFieldType::quarft_Text); }, -1,
         "LOCID,RECID,G3,F4", ":W1,:P1,:P3,:P4"},
        {"QUARVO_LOC_A", [] {}, 3, "LOCID,RECID,G3", ":W1,:P1,:P3"},
        {"QUARVO_LOC_B", [] {}, -1, "LOCID,RECID,G3,F4", ":W1,:P1,:P3,:P4"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.Table << " " << step.Names);
        step.Change();
        changes.PrefixTableName = QLatin1String(step.Table);
        changes.LastField = step.LastField;
        changes.Inserted.Add(Row(1, {}));
        TQDO_DF_ExecuteCommandSet set;
        QDO_AppendObjectTableChanges(db, QStringLiteral("P1"), 3, changes, set);
        ASSERT_EQ(set.CommandSet.Count(), 1);
        EXPECT_EQ(set.CommandSet.At(0)->SQLCmd, QStringLiteral("INSERT INTO %1 (PRJ_ID,%2)\r\nVALUES (:W0,%3)")
                                                    .arg(QLatin1String(step.Table), QLatin1String(step.Names),
                                                         QLatin1String(step.Values)));
    }
}

TEST(QDO_ObjectTablesTest, AccessUpdatesInGroupsOf127Fields) {
    AccessConnection db(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
    TQDO_ObjectTableChanges changes;
    changes.PrefixTableName = QStringLiteral("QUARVO_LOC_WIDE");
    Fields(changes, 300);
    changes.Updated.Add(Row(3, {{2, "a"}, {299, "z"}}));
    TQDO_DF_ExecuteCommandSet set;
    QDO_AppendObjectTableChanges(db, QStringLiteral("P1"), 3, changes, set);
    ASSERT_EQ(set.CommandSet.Count(), 3);
    // the groups 2-128, 129-255 and 256-299, every field once, every group with the row
    const std::pair<int, int> groups[] = {{2, 128}, {129, 255}, {256, 299}};
    for (int g = 0; g < 3; ++g) {
        const QString sql = set.CommandSet.At(g)->SQLCmd;
        const QString set_ = sql.section(QStringLiteral("\r\n"), 0, 0);
        EXPECT_EQ(set_.count(QLatin1Char('=')), groups[g].second - groups[g].first + 1);
        EXPECT_TRUE(set_.contains(QStringLiteral(" SET F%1 = :P%1,").arg(groups[g].first)));
        EXPECT_TRUE(set_.endsWith(QStringLiteral("F%1 = :P%1").arg(groups[g].second)));
        EXPECT_TRUE(sql.endsWith(QStringLiteral("AND (RECID = :P1)")));
        ASSERT_EQ(set.CommandSet.At(g)->DataRecords.Count(), 1);
        EXPECT_EQ(set.CommandSet.At(g)->DataRecords.At(0)->GetStringValue(1), "3");
    }

    // 127 fields after the first two stay one statement; so do 300 fields on any other system
    TQDO_ObjectTableChanges narrow;
    narrow.PrefixTableName = QStringLiteral("QUARVO_LOC_NARROW");
    Fields(narrow, 130);
    narrow.Updated.Add(Row(1, {}));
    TQDO_DF_ExecuteCommandSet one;
    QDO_AppendObjectTableChanges(db, QStringLiteral("P1"), 3, narrow, one);
    EXPECT_EQ(one.CommandSet.Count(), 1);
    TQDOBASDatabase other(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
    changes.Updated.Add(Row(3, {}));
    TQDO_DF_ExecuteCommandSet whole;
    QDO_AppendObjectTableChanges(other, QStringLiteral("P1"), 3, changes, whole);
    EXPECT_EQ(whole.CommandSet.Count(), 1);
}

} // namespace
