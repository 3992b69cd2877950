// Table data: the record-id bookkeeping that tells inserted, updated and deleted rows apart, free ids and layer
// counters, searches and column contents, and reducing a table by a selection; the table's structure look-up.
#include "tables/TQClass_TableData.h"

#include "base/EQuarvoError.h"
#include "definitions/DefinitionsTestSupport.h"
#include "runtime/ui/TQAction.h"
#include "support/QuarvoTest.h"
#include "tables/RecordTableFixture.h"
#include "tables/TQClass_MesValueExtension.h"
#include "tables/TQDO_CommandSetRecords.h"

using namespace quarvo;
using quarvo::test::MakeTable;
using quarvo::test::Reloaded;

namespace {

class TableDataTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Table = MakeTable({{"ID", "N", 10, 0}, {"NAME", "C", 20, 0}, {"DEPTH", "N", 10, 2}});
        Data = Table->TableData();
    }

    // One record per id, with the id also as value of field 0 and the NAME "r" + id.
    void AddRecords(std::initializer_list<int> Ids) {
        for (int id : Ids) {
            TQClass_Record* record = Data->AppendRecord(id, false);
            record->SetValueInt(0, id);
            record->SetValue(1, QStringLiteral("r%1").arg(id));
        }
    }

    std::vector<int> RecordIDs() const {
        std::vector<int> ids;
        for (int i = 0; i < Data->Count(); ++i) ids.push_back(Data->Record(i)->RecordID);
        return ids;
    }

    QStringList Column(int FieldIndex) const {
        QStringList texts;
        for (int i = 0; i < Data->Count(); ++i) texts.append(Data->Record(i)->GetValue(FieldIndex));
        return texts;
    }

    std::unique_ptr<TQClass_Table> Table;
    TQClass_TableData* Data = nullptr;
};

// A site object that shares one structure with the tables below it.
class TestSiteObject : public TQ_Quarvo, public IQuarvoObject {
    QUARVO_CLASS(TestSiteObject, TQ_Quarvo)
public:
    TQClass_TableStructure* FindSharedTableStructure(const QString& ADescriptor) const override {
        return ADescriptor == QLatin1String("LOCLAYER") ? Shared.get() : nullptr;
    }
    void UpdateRecordFromGrid(TObject*, TObject*, TObject*) override {}
    std::unique_ptr<TQClass_TableStructure> Shared = CreateRoot<TQClass_TableStructure>();
};
QUARVO_CLASS_IMPL(TestSiteObject)

} // namespace

TEST_F(TableDataTest, DuplicateIdsAreRenumberedAndCountAsInserted) {
    AddRecords({5, 5, 7});
    Data->Record(1)->SetRecordState(TRecordState::trst_update);
    Data->RecordIDs_Create();
    EXPECT_TRUE(Data->DuplRecIDsLoaded);
    EXPECT_EQ(Data->RecordIDs()->Count(), 0);
    EXPECT_EQ(RecordIDs(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Data->RecordIDs_RecordWasInserted(Data->Record(1)));
    EXPECT_FALSE(Data->RecordIDs_RecordWasInserted(Data->Record(0)));
    EXPECT_FALSE(Data->RecordIDs_HasDeletedRecords());
}

// The stored ids come out as a list sorted by its own comparison of their texts, whatever the order of the records,
// and each is found in it.
TEST_F(TableDataTest, TheStoredIdsAreASortedListOfTheirTexts) {
    const std::initializer_list<int> ids{2, 10, 1, -3, 100, 19, 0, -12, 2147483647, -2147483647 - 1, 9, 1000000000};
    AddRecords(ids);
    Data->RecordIDs_Create();
    TStringList expected;
    for (const int id : ids) expected.Add(QString::number(id));
    expected.SetSorted(true);
    ASSERT_EQ(Data->RecordIDs()->Count(), int(ids.size()));
    for (int i = 0; i < expected.Count(); ++i) EXPECT_EQ((*Data->RecordIDs())[i], expected[i]) << i;
    for (const int id : ids) EXPECT_TRUE(Data->RecordIDs_RecordIdInList(id)) << id;
    EXPECT_FALSE(Data->RecordIDs_RecordIdInList(11));
}

TEST_F(TableDataTest, TheIdsAsReadTellInsertedUpdatedAndDeletedRowsApart) {
    AddRecords({1, 2, 3});
    Data->RecordIDs_Create();
    EXPECT_FALSE(Data->DuplRecIDsLoaded);
    EXPECT_FALSE(Data->RecordIDs_HasDelUpdIns());

    TQClass_Record* added = Data->AppendRecord(Data->RecordIDs_GetFreeRecordID(), true);
    EXPECT_EQ(added->RecordID, 4);
    EXPECT_TRUE(Data->RecordIDs_RecordWasInserted(added));
    EXPECT_TRUE(Data->RecordIDs_HasInsertedRecords());
    EXPECT_FALSE(Data->RecordIDs_HasUpdatedRecords());
    EXPECT_FALSE(Data->RecordIDs_HasDeletedRecords());
    EXPECT_TRUE(Data->RecordIDs_HasDelUpdIns());

    Data->DeleteRecord(0);
    EXPECT_TRUE(Data->RecordIDs_HasDeletedRecords());
    EXPECT_FALSE(Data->RecordIDs_HasUpdatedRecords());
    Data->DeleteRecord(Data->Count() - 1);
    EXPECT_TRUE(Data->RecordIDs_HasDelUpdIns()) << "a deleted row alone";
    Data->Record(0)->SetValue(1, QStringLiteral("plain"));
    EXPECT_FALSE(Data->RecordIDs_HasUpdatedRecords()) << "SetValue leaves the state";
    Data->Record(0)->SetValueCheckUpdate(1, QStringLiteral("changed"));
    EXPECT_TRUE(Data->RecordIDs_HasUpdatedRecords());
    EXPECT_FALSE(Data->RecordIDs_HasInsertedRecords());
    // a new record on a freed id is an update of that id
    TQClass_Record* reused = Data->AppendRecord(Data->RecordIDs_GetFreeRecordID(), true);
    EXPECT_EQ(reused->RecordID, 1);
    EXPECT_TRUE(Data->RecordIDs_RecordWasUpdated(reused));
    EXPECT_FALSE(Data->RecordIDs_HasDeletedRecords());

    // after a save the state as saved becomes the state as read
    Data->RecordIDs_Create();
    Data->ResetUpdateFlags();
    EXPECT_FALSE(Data->RecordIDs_HasDelUpdIns());
    Data->RecordIDs_SetAllRecordsAsNewInserted();
    EXPECT_TRUE(Data->WasUpdateC);
    EXPECT_TRUE(Data->RecordIDs_RecordWasInserted(Data->Record(0)));
}

// New records only (an import before its first save): no stored ids, nothing deleted, every changed record is
// inserted.
TEST_F(TableDataTest, ATableWithoutStoredIdsHasOnlyInsertedRecords) {
    AddRecords({1, 2, 3});
    EXPECT_FALSE(Data->RecordIDs_HasDeletedRecords());
    EXPECT_FALSE(Data->RecordIDs_RecordIdInList(1));
    EXPECT_FALSE(Data->RecordIDs_HasDelUpdIns()) << "records as read";
    Data->Record(2)->SetRecordState(TRecordState::trst_update);
    EXPECT_TRUE(Data->RecordIDs_HasDelUpdIns());
    EXPECT_TRUE(Data->RecordIDs_RecordWasInserted(Data->Record(2)));
    EXPECT_FALSE(Data->RecordIDs_HasUpdatedRecords());
}

TEST_F(TableDataTest, TheFreeIdIsTheFirstGap) {
    struct Case {
        std::initializer_list<int> Ids;
        int Free;
    };
    const Case cases[] = {{{1, 2, 3}, 4}, {{2, 3}, 1}, {{1, 3, 4}, 2}, {{}, 1}, {{4, 1, 2}, 3}};
    for (const Case& c : cases) {
        Data->ClearRecords();
        AddRecords(c.Ids);
        EXPECT_EQ(Data->RecordIDs_GetFreeRecordID(), c.Free);
    }
}

TEST_F(TableDataTest, FirstAndLastSelectOneRow) {
    AddRecords({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    struct Case {
        const char* Selection;
        int Index;
    };
    const Case cases[] = {{"%first", 0},  {"%FIRST+x", 0}, {"%FIRST+2", 2}, {"%LAST", 9},
                          {"%LAST-3", 6}, {"%LAST+1", 9},  {"%last-x", 9},  {"ABC", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(Data->CalculateFirstLastRecordIndex(QLatin1String(c.Selection)), c.Index) << c.Selection;

    Data->MakeSelection(Table->TableStructure()->GetFieldDefs(), QStringLiteral("%LAST-3"), QLatin1Char('%'),
                        QLatin1Char('_'));
    EXPECT_EQ(Column(1), QStringList{QStringLiteral("r7")});
    EXPECT_EQ(RecordIDs(), std::vector<int>{7});
    Data->MakeSelection(nullptr, QStringLiteral("%FIRST+20"), QLatin1Char('%'), QLatin1Char('_'));
    EXPECT_EQ(Data->Count(), 0);
}

TEST_F(TableDataTest, ASelectionConditionKeepsTheMatchingRecords) {
    AddRecords({1, 2, 3, 4});
    Data->MakeSelection(Table->TableStructure()->GetFieldDefs(), QStringLiteral("$ID$ >= 2 and $NAME$ <> 'r3'"),
                        QLatin1Char('%'), QLatin1Char('_'));
    EXPECT_EQ(RecordIDs(), (std::vector<int>{2, 4}));

    // a cancel stops the loop and keeps the rest
    ProgressCancelled = true;
    Data->MakeSelection(Table->TableStructure()->GetFieldDefs(), QStringLiteral("$ID$ > 100"), QLatin1Char('%'),
                        QLatin1Char('_'));
    EXPECT_EQ(Data->Count(), 2);
}

TEST_F(TableDataTest, ARejectedConditionRaisesWithTheReducedText) {
    AddRecords({1, 2, 3});
    Data->Record(0)->SetValue(2, QStringLiteral("3"));
    Data->Record(1)->SetValue(2, QStringLiteral("abc"));
    Data->Record(2)->SetValue(2, QStringLiteral("7"));
    try {
        Data->MakeSelection(Table->TableStructure()->GetFieldDefs(), QStringLiteral("$DEPTH$ > 5"), QLatin1Char('%'),
                            QLatin1Char('_'));
        FAIL() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.QDError(), 3291);
        EXPECT_EQ(E.Message, QStringLiteral("Logical condition error:\r\n\r\n$DEPTH$ > 5\r\n\r\nreduced to:\r\n\r\n"
                                            "'abc' > 5"));
    }
    EXPECT_EQ(RecordIDs(), (std::vector<int>{2, 3})) << "the record removed before the failure stays removed";

    // a condition that does not even reach a reduced text names only the selection
    try {
        Data->MakeSelection(Table->TableStructure()->GetFieldDefs(), QStringLiteral("$NOSUCH$ = 1"), QLatin1Char('%'),
                            QLatin1Char('_'));
        FAIL() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Message, QStringLiteral("Logical condition error:\r\n\r\n$NOSUCH$ = 1\r\n\r\nreduced to:\r\n\r\n"
                                            "$NOSUCH$ = 1"));
    }
}

TEST_F(TableDataTest, TheBusyWindowIsStoppedAlsoWhenTheSelectionFails) {
    QAction = new TQAction;
    AddRecords({1, 2});
    Data->Record(0)->SetValue(2, QStringLiteral("abc"));
    EXPECT_THROW(Data->MakeSelection(Table->TableStructure()->GetFieldDefs(), QStringLiteral("$DEPTH$ > 5"),
                                     QLatin1Char('%'), QLatin1Char('_')),
                 EQuarvoError);
    EXPECT_EQ(QAction->UsageCnt(), 0);
    Data->MakeSelection(Table->TableStructure()->GetFieldDefs(), QStringLiteral("$ID$ = 2"), QLatin1Char('%'),
                        QLatin1Char('_'));
    EXPECT_EQ(QAction->UsageCnt(), 0);
    EXPECT_EQ(RecordIDs(), std::vector<int>{2});
}

TEST_F(TableDataTest, ColumnContentsAndLayerCounters) {
    AddRecords({1, 2, 3, 4});
    Data->Record(0)->SetValue(1, QStringLiteral("a"));
    Data->Record(1)->SetValue(1, QString());
    Data->Record(2)->SetValue(1, QStringLiteral("a"));
    Data->Record(3)->SetValue(1, QStringLiteral("b"));
    using enum TSVO_TableFieldContentListOption;
    TStringList list;
    EXPECT_EQ(Data->GetFieldContentList(1, list, {tfclo_distinct, tfclo_ignoreempty}, -1, -1), 2);
    EXPECT_EQ(list.ToQStringList(), (QStringList{"a", "b"}));
    EXPECT_EQ(Data->GetFieldContentText(1, {}, 1, 2), QStringLiteral("\r\na\r\n"));
    EXPECT_EQ(Data->GetMaxFieldContentLen(1), 1);

    for (int i = 0; i < 4; ++i) Data->Record(i)->SetValueInt(2, i + 5);
    double minValue = 0;
    double maxValue = 0;
    Data->GetMinMaxValue(2, minValue, maxValue);
    EXPECT_EQ(minValue, 0);
    EXPECT_EQ(maxValue, 8);
    EXPECT_EQ(Data->GetRealContentList(2, 0), QStringLiteral("5,6,7,8"));

    EXPECT_EQ(Data->LAYER_GetFreeLayerID(0), 5);
    Data->Record(3)->SetValueInt(0, 1);
    Data->Record(2)->SetValueInt(0, 0);
    Data->Record(1)->SetValueInt(0, 4);
    EXPECT_EQ(Data->LAYER_GetFreeLayerID(0), 5);
    EXPECT_EQ(Data->LAYER_GetFreeLayerCntr(1, 0, 2), 9);
    EXPECT_EQ(Data->LAYER_GetFreeLayerCntr(3, 0, 2), 0);
    Data->ClearRecords();
    EXPECT_EQ(Data->LAYER_GetFreeLayerID(0), 0);
}

TEST_F(TableDataTest, SearchesTakeTheFirstHitInRowOrder) {
    AddRecords({1, 2, 3});
    Data->Record(2)->SetValue(1, QStringLiteral("R1"));
    EXPECT_EQ(Data->FindRecordIndexByFieldValue(1, QStringLiteral("R1")), 2);
    EXPECT_EQ(Data->FindRecordIndexBySameFieldValue(1, QStringLiteral("R1")), 0);
    EXPECT_EQ(Data->FindRecordIndexByFieldValue(0, 2), 1);
    EXPECT_EQ(Data->FindRecordByFieldValue(0, 3.0), Data->Record(2));
    EXPECT_EQ(Data->FindRecordByFieldValue(1, QStringLiteral("r1"), 1, -1), nullptr);
    EXPECT_EQ(Data->FindRecordIndexByFieldValue(7, QStringLiteral("x")), -1);
    Data->Record(1)->RecordSelected = true;
    EXPECT_EQ(Data->FindSelectedRecordByFieldValue(1, QStringLiteral("r2")), Data->Record(1));
    EXPECT_EQ(Data->SelectedCount(), 1);

    Data->DeleteRecordsByFieldValue(1, QStringLiteral("r1"));
    EXPECT_EQ(RecordIDs(), std::vector<int>{2});
}

TEST_F(TableDataTest, CopiesTakeValuesAndIdsAndTheTagOnlyWhenGiven) {
    AddRecords({3, 4});
    Data->Record(0)->GetValueExtWrite(1)->SetMesChar(QStringLiteral("<"));
    auto other = MakeTable({{"ID", "N", 10, 0}, {"NAME", "C", 20, 0}});
    int tag = 0;
    other->TableData()->AppendRecords(Data);
    other->TableData()->AppendRecords(Data, &tag);
    ASSERT_EQ(other->RecordCount(), 4);
    EXPECT_EQ(other->GetRecord(1)->GetValue(1), QStringLiteral("r4"));
    EXPECT_EQ(other->GetRecord(1)->RecordID, 4);
    EXPECT_EQ(other->GetRecord(0)->QuarvoTag, nullptr);
    EXPECT_EQ(other->GetRecord(2)->QuarvoTag, &tag);
    EXPECT_NE(other->GetRecord(2)->GetValueExtRead(1), nullptr);

    TQDO_DF_DataRecords rows;
    Data->AssignDataToQDO(rows);
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows.At(1)->RecID, 4);
    EXPECT_EQ(rows.At(1)->GetStringValue(1), QStringLiteral("r4"));
    other->TableData()->AssignDataFromQDO(rows, false);
    EXPECT_EQ(other->RecordCount(), 2);
    EXPECT_EQ(other->GetRecord(0)->RecordID, 3);

    // the run-time copy of the table data takes the ids as read
    Data->RecordIDs_Create();
    other->TableData()->AssignClass(Data);
    EXPECT_EQ(other->TableData()->RecordIDs()->Count(), 2);
}

TEST_F(TableDataTest, AStoredTableLoadsItsRecords) {
    AddRecords({1, 2});
    Data->Record(1)->SetRecordState(TRecordState::trst_update);
    Table->SetDataDescriptor(QStringLiteral("LOCLAYER"));
    auto loaded = Reloaded(*Table);
    ASSERT_EQ(loaded->RecordCount(), 2);
    EXPECT_EQ(loaded->GetRecord(1)->GetValue(QStringLiteral("NAME")), QStringLiteral("r2"));
    EXPECT_EQ(loaded->GetRecord(1)->RecordState(), TRecordState::trst_update);
    EXPECT_EQ(loaded->TableDescriptor(), QStringLiteral("LOCLAYER"));
    EXPECT_EQ(loaded->TableStructure()->GetFieldDefs()->Count(), 3);

    int calls = 0;
    loaded->TableData()->WorkAllRecords([&calls](TQClass_Record* ARecord) { calls += ARecord->GetValueInt(0); });
    EXPECT_EQ(calls, 3);
    loaded->TableData()->WorkAllRecords({});
}

TEST_F(TableDataTest, ATableWithoutOwnStructureTakesTheSiteObjectsOne) {
    auto site = CreateRoot<TestSiteObject>();
    site->Shared->GetFieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
    auto* table = static_cast<TQClass_Table*>(site->AddClassToCollection(TQClass_Table::Class()));
    table->ClearTableStructureInstance();
    table->SetDataDescriptor(QStringLiteral("LOCLAYER"));
    EXPECT_EQ(table->TableStructure(), site->Shared.get());
    TQClass_Record* record = table->AppendRecord();
    record->SetValue(QStringLiteral("DEPTH"), QStringLiteral("2.5"));
    EXPECT_EQ(record->GetValue(0), QStringLiteral("2.5"));

    table->SetDataDescriptor(QStringLiteral("OTHER"));
    EXPECT_THROW(table->TableStructure(), Exception);
    auto alone = CreateRoot<TQClass_Table>();
    alone->ClearTableStructureInstance();
    try {
        alone->TableStructure();
        FAIL() << "no error";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message, QStringLiteral("IERR:QZ20170731"));
    }
}
