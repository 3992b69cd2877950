/*
 * Checks how a table exchanges records with a collection of objects, and how it finds the
 * identifiers that two tables share. The first test sends list objects into records and back, with
 * each record's QuarvoTag leading to the item it stands for. The other tests fill a destination
 * and a source table, call QuarvoGUIDSOK on the destination and read the entries it adds to a
 * diffs collection. With a name column in both tables, the call returns false when an identifier
 * is shared, and each entry joins that identifier with the name from either side.
 */
#include "tables/TQClass_Table.h"

#include "support/QuarvoTest.h"
#include "tables/RecordTableFixture.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_CopyGUIDsDiffs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableData.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class TableCollectionsTest : public QuarvoTest {};

TEST_F(TableCollectionsTest, ACollectionGoesIntoATableAndBackWithWhatIsNoColumn) {
    auto lists = CreateRoot<TQClass_CompLists>();
    for (const char* name : {"Z0", "Z1.1", "Z2"}) {
        auto* list = lists->AddClassToCollection<TQClass_CompList>();
        list->SetListName(QString::fromLatin1(name));
        list->SetShort(QStringLiteral("short ") + QString::fromLatin1(name));
        list->SetOptions(7);
        auto* entry = list->CompListFields()->AddClassToCollection<TQClass_CompListField>();
        entry->SetFieldName(QStringLiteral("PB"));
        entry->SetValue(1.5);
    }
    // A separate copy taken before the table writes anything back, so the comparison after the
    // round trip has a state that the trip cannot have altered.
    auto original = CreateRoot<TQClass_CompLists>();
    original->AssignClass(lists.get());

    // Columns: ListName, Short, Options; the entries (a child) are no column and must survive.
    auto table = MakeTable({{"LISTNAME", "C", 40, 0}, {"SHORT", "C", 40, 0}, {"OPTIONS", "N", 10, 0}});
    // The numbers choose members of the list class and pair up with the columns by position: 1
    // (ListName) fills column 0, 2 (Short) column 1 and 6 (Options) column 2. One record is made
    // for each item, in collection order, so "Z1.1" is record 1 and its options read "7" as text.
    table->CollectionClassToTable(lists.get(), {1, 2, 6});
    ASSERT_EQ(table->RecordCount(), 3);
    EXPECT_EQ(table->GetRecord(1)->GetValue(0), QStringLiteral("Z1.1"));
    EXPECT_EQ(table->GetRecord(1)->GetValue(2), QStringLiteral("7"));
    // The tag holds the item itself, not a copy, which ties a record to its object for the way
    // back.
    EXPECT_EQ(table->GetRecord(0)->QuarvoTag, lists->CollectionItemClass(0));

    // The cells are unchanged here, so writing them back must alter nothing. The items also have
    // to stay the same objects: the tag of record 2 still leads to item 2 afterwards.
    table->CollectionTableToClass(lists.get(), {1, 2, 6});
    EXPECT_TRUE(lists->Compare_ClassIdenticalWith(original.get()));
    EXPECT_EQ(table->GetRecord(2)->QuarvoTag, lists->CollectionItemClass(2));

    // A changed cell reaches its item.
    table->GetRecord(0)->SetValue(1, QStringLiteral("changed"));
    // The items are updated in place. Were item 0 built anew from its three cells, its child entry
    // would be gone and the count below would be 0 instead of 1.
    table->CollectionTableToClass(lists.get(), {1, 2, 6});
    EXPECT_EQ(static_cast<TQClass_CompList*>(lists->CollectionItemClass(0))->Short(), QStringLiteral("changed"));
    EXPECT_EQ(static_cast<TQClass_CompList*>(lists->CollectionItemClass(0))->CompListFields()->Count(), 1);

    // A child object is no column.
    EXPECT_THROW(table->CollectionClassToTable(lists.get(), {4}), Exception);
}

TEST_F(TableCollectionsTest, SharedIdentifiersAreReportedBeforeCopying) {
    // Builds a table from pairs of name and identifier. The PRJ_NAME column makes the resulting
    // entries type 0; tables with LONGNAME, as in the next test, give type 1.
    const auto projects = [](std::initializer_list<std::pair<const char*, const char*>> ARows) {
        auto table = MakeTable({{"PRJ_NAME", "C", 40, 0}, {"QUARVOGUID", "C", 38, 0}});
        for (const auto& [name, guid] : ARows) {
            TQClass_Record* record = table->AppendRecord();
            record->SetValue(0, QString::fromLatin1(name));
            record->SetValue(1, QString::fromLatin1(guid));
        }
        return table;
    };
    // Only {A} occurs on both sides. The rows with an empty identifier, "Empty" and "No id", must
    // not match each other, so one entry is expected and not two.
    auto destination = projects({{"Harbour", "{A}"}, {"Bridge", "{B}"}, {"Empty", ""}});
    auto source = projects({{"Harbour copy", "{A}"}, {"Canal", "{C}"}, {"No id", ""}});
    auto diffs = CreateRoot<TQClass_CopyGUIDsDiffs>();
    EXPECT_FALSE(destination->QuarvoGUIDSOK(*source, *diffs));
    ASSERT_EQ(diffs->Count(), 1);
    const auto* diff = static_cast<const TQClass_CopyGUIDsDiff*>(diffs->CollectionItemClass(0));
    EXPECT_EQ(diff->TypeObject(), 0);
    EXPECT_EQ(diff->GUID(), QStringLiteral("{A}"));
    EXPECT_EQ(diff->DestName(), QStringLiteral("Harbour"));
    EXPECT_EQ(diff->SourceName(), QStringLiteral("Harbour copy"));
    EXPECT_TRUE(diff->IsEqualGUID());

    // Without a name column the check reports nothing: even a table compared with itself, where
    // {A} is surely on both sides, gives true.
    auto unnamed = MakeTable({{"QUARVOGUID", "C", 38, 0}});
    unnamed->AppendRecord()->SetValue(0, QStringLiteral("{A}"));
    EXPECT_TRUE(unnamed->QuarvoGUIDSOK(*unnamed, *diffs));
}

TEST_F(TableCollectionsTest, AnIdentifierHeldTwiceIsReportedOnceWithTheSourcesLastRecord) {
    // The name carries the row number and the identifier comes from the list, so an expected text
    // such as "dest 37" shows which record supplied the name.
    const auto objects = [](const QString& APrefix, const QList<int>& AIds) {
        auto table = MakeTable({{"LONGNAME", "C", 80, 0}, {"QUARVOGUID", "C", 38, 0}});
        for (int k = 0; k < AIds.size(); ++k) {
            TQClass_Record* record = table->AppendRecord();
            record->SetValue(0, APrefix + QString::number(k));
            record->SetValue(1, QStringLiteral("{%1}").arg(AIds[k]));
        }
        return table;
    };
    // more rows than the first size of the look-up table, the shared identifiers spread over both tables
    QList<int> own, source;
    // Rows 0 to 39 hold the identifiers of the same number, then 7 and 37 come again in rows 40
    // and 41. The source holds 35 to 59 in rows 0 to 24, then 36 again in row 25 and 3 in row 26.
    // Shared are therefore 3 and 35 to 39, while the doubled 7 is not in the source at all.
    for (int k = 0; k < 40; ++k) own << k;
    own << 7 << 37;
    for (int k = 35; k < 60; ++k) source << k;
    source << 36 << 3;
    auto destination = objects(QStringLiteral("dest "), own);
    auto sourceTable = objects(QStringLiteral("source "), source);
    auto diffs = CreateRoot<TQClass_CopyGUIDsDiffs>();
    EXPECT_FALSE(destination->QuarvoGUIDSOK(*sourceTable, *diffs));
    // Each entry is flattened to one text, so that a single comparison covers the identifiers,
    // both names, the order and the number of entries. {37} must appear once and with "dest 37",
    // the first of its two destination records, not "dest 41".
    QStringList found;
    for (int i = 0; i < diffs->Count(); ++i) {
        const TQClass_CopyGUIDsDiff& diff = *diffs->Diff(i);
        EXPECT_EQ(diff.TypeObject(), 1);
        found << diff.GUID() + QLatin1Char(' ') + diff.DestName() + QLatin1Char(' ') + diff.SourceName();
    }
    // in the destination's record order; {36} with the source's later record
    EXPECT_EQ(found, QStringList({"{3} dest 3 source 26", "{35} dest 35 source 0", "{36} dest 36 source 25",
                                  "{37} dest 37 source 2", "{38} dest 38 source 3", "{39} dest 39 source 4"}));
}

// A list of records that holds another object too: the object counts as a row without values, and the records
// around it are read as before.
TEST_F(TableCollectionsTest, AnItemThatIsNoRecordIsPassedOver) {
    const auto objects = [](const QString& APrefix, int AFirst, int ACount) {
        auto table = MakeTable({{"LONGNAME", "C", 80, 0}, {"QUARVOGUID", "C", 38, 0}});
        for (int k = AFirst; k < AFirst + ACount; ++k) {
            TQClass_Record* record = table->AppendRecord();
            record->SetValue(0, APrefix + QString::number(k));
            record->SetValue(1, QStringLiteral("{%1}").arg(k));
        }
        return table;
    };
    // The destination holds 0 to 49 and the source 45 to 94, which leaves 45 to 49 as the shared
    // identifiers.
    auto destination = objects(QStringLiteral("dest "), 0, 50);
    auto source = objects(QStringLiteral("source "), 45, 50);
    for (TQClass_Table* table : {destination.get(), source.get()}) {
        // The foreign object goes in at position 1, so nearly all records come after it and would
        // be missed or misread if the scan stopped there or took it for a record. Its value {46}
        // is a shared identifier on purpose: it must neither add an entry nor replace the names
        // found for the real record 46.
        auto* other = table->TableData()->InsertClassToCollection(1, TQClass_RecordValue::Class());
        static_cast<TQClass_RecordValue*>(other)->SetValue(QStringLiteral("{46}"));
    }
    auto diffs = CreateRoot<TQClass_CopyGUIDsDiffs>();
    EXPECT_FALSE(destination->QuarvoGUIDSOK(*source, *diffs));
    QStringList found;
    for (int i = 0; i < diffs->Count(); ++i)
        found << diffs->Diff(i)->GUID() + QLatin1Char(' ') + diffs->Diff(i)->DestName() + QLatin1Char(' ') +
                     diffs->Diff(i)->SourceName();
    EXPECT_EQ(found, QStringList({"{45} dest 45 source 45", "{46} dest 46 source 46", "{47} dest 47 source 47",
                                  "{48} dest 48 source 48", "{49} dest 49 source 49"}));
}

TEST_F(TableCollectionsTest, TheNamesOfTheEntriesComeFromTheirRecordsWhateverTheOrderOfTheValues) {
    // The two tables have their columns in opposite order, so the positions of name and identifier
    // must be found for each table separately.
    auto destination = MakeTable({{"LONGNAME", "C", 80, 0}, {"QUARVOGUID", "C", 38, 0}});
    auto source = MakeTable({{"QUARVOGUID", "C", 38, 0}, {"LONGNAME", "C", 80, 0}});
    TQClass_Record* record = destination->AppendRecord();
    record->SetValue(1, QStringLiteral("{A}")); // the identifier before the name
    record->SetValue(0, QStringLiteral("Well A"));
    destination->AppendRecord()->SetValue(1, QStringLiteral("{B}")); // no name
    // The source lists {B} before {A}, yet the entries below are expected as {A}, {B}, which is
    // the destination's order.
    record = source->AppendRecord();
    record->SetValue(1, QStringLiteral("Source B"));
    record->SetValue(0, QStringLiteral("{B}"));
    record = source->AppendRecord();
    record->SetValue(0, QStringLiteral("{A}"));
    record->SetValue(1, QStringLiteral("Source A"));
    auto diffs = CreateRoot<TQClass_CopyGUIDsDiffs>();
    EXPECT_FALSE(destination->QuarvoGUIDSOK(*source, *diffs));
    ASSERT_EQ(diffs->Count(), 2);
    EXPECT_EQ(diffs->Diff(0)->GUID(), QStringLiteral("{A}"));
    EXPECT_EQ(diffs->Diff(0)->DestName(), QStringLiteral("Well A"));
    EXPECT_EQ(diffs->Diff(0)->SourceName(), QStringLiteral("Source A"));
    EXPECT_EQ(diffs->Diff(1)->GUID(), QStringLiteral("{B}"));
    // A record without a name is still reported, with an empty name on its side.
    EXPECT_EQ(diffs->Diff(1)->DestName(), QString());
    EXPECT_EQ(diffs->Diff(1)->SourceName(), QStringLiteral("Source B"));
}

// Identifiers in the usual GUID form are compared as 128-bit values, all others as texts: either way only the same
// text is the same identifier.
TEST_F(TableCollectionsTest, IdentifiersAreSharedOnlyWhenTheirTextsAreEqual) {
    const QString guid = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
    struct TCase {
        QString Own;
        QString Source;
        bool Shared;
    };
    const std::vector<TCase> cases = {
        {guid, guid, true},
        {guid.toLower(), guid.toLower(), true},
        {guid, guid.toLower(), false}, // another letter case is another text
        {QStringLiteral("{01234567-8901-2345-6789-012345678901}"),
         QStringLiteral("{01234567-8901-2345-6789-012345678901}"), true}, // digits only
        {QStringLiteral("{0a1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}"),
         QStringLiteral("{0a1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}"), true}, // both letter cases: compared as text
        {QStringLiteral("{0a1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}"), guid, false},
        {QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8FG}"),
         QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8FG}"), true}, // no hex digit
        {QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8FG}"),
         QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F0}"), false},
        {QStringLiteral("{0A1B2C3D+4E5F-6071-8293-A4B5C6D7E8F9}"), guid, false}, // no dash
        {QStringLiteral("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9"), guid, false},   // no braces
        {QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F\u0669}"),
         QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F\u0669}"),
         true}, // a character beyond Latin-1 (a digit of another script)
        {QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F\u0669}"),
         QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}"), false},
    };
    // Each case gets fresh tables and a fresh diffs collection, so no entry of one case can be
    // counted in the next.
    for (const TCase& c : cases) {
        SCOPED_TRACE((c.Own + QStringLiteral(" / ") + c.Source).toStdString());
        auto own = MakeTable({{"PRJ_NAME", "C", 40, 0}, {"QUARVOGUID", "C", 38, 0}});
        auto source = MakeTable({{"PRJ_NAME", "C", 40, 0}, {"QUARVOGUID", "C", 38, 0}});
        // other identifiers around it, so that the look-up table has more than a few slots
        for (int k = 0; k < 20; ++k) {
            // The filler identifiers differ between the tables only in their last digit, for k = 7
            // "{00000007-0000-0000-0000-000000000000}" against the same with F at the end. None of
            // them is shared, so the case alone decides the count, and a comparison that
            // overlooked the last digit would show up as extra entries.
            own->AppendRecord()->SetValue(
                1, QStringLiteral("{%1-0000-0000-0000-000000000000}").arg(k, 8, 10, QLatin1Char('0')));
            source->AppendRecord()->SetValue(
                1, QStringLiteral("{%1-0000-0000-0000-00000000000F}").arg(k, 8, 10, QLatin1Char('0')));
        }
        TQClass_Record* record = own->AppendRecord();
        record->SetValue(0, QStringLiteral("Own"));
        record->SetValue(1, c.Own);
        record = source->AppendRecord();
        record->SetValue(0, QStringLiteral("Source"));
        record->SetValue(1, c.Source);
        auto diffs = CreateRoot<TQClass_CopyGUIDsDiffs>();
        // The call answers whether the identifiers are free of clashes, hence the negation: a
        // shared pair must give false and one entry, any other pair true and none.
        EXPECT_EQ(own->QuarvoGUIDSOK(*source, *diffs), !c.Shared);
        ASSERT_EQ(diffs->Count(), c.Shared ? 1 : 0);
        if (c.Shared) {
            EXPECT_EQ(diffs->Diff(0)->GUID(), c.Own);
            EXPECT_EQ(diffs->Diff(0)->DestName(), QStringLiteral("Own"));
            EXPECT_EQ(diffs->Diff(0)->SourceName(), QStringLiteral("Source"));
        }
    }
}

} // namespace
