// Comparison lists: their entries, look-ups, grid rows, validation, the upgrade of old entries, their class files,
// and bringing a measured value into the unit of a list entry.
#include "RecordTableFixture.h"
#include "UnitCatalogueFixture.h"

#include "core/TTQ_ValidInfo.h"
#include "platform/StringList.h"
#include "tables/IQuarvoMeasurementDataType.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_FieldDef.h"

#include <QTemporaryDir>
#include <cmath>

namespace quarvo::test {
namespace {

// A measurement data type that answers long names "long of <name>".
class DataTypeFixture : public TQ_Quarvo, public IQuarvoMeasurementDataType {
    QUARVO_CLASS(DataTypeFixture, TQ_Quarvo)
public:
    // The prefix shows in a result that the text came through this interface and not from the
    // entry's own name: NO3 becomes "long of NO3".
    QString MESPARAM_DATTYPE_GetFieldLongDisplay(const QString& AFieldName) const override {
        return QStringLiteral("long of ") + AFieldName;
    }
    bool INFO_FrameCanEdit() const override { return true; }
};
QUARVO_CLASS_IMPL(DataTypeFixture)

class CompListsTest : public QuarvoTest {
protected:
    // Each test starts with the same small tree: the group "Soil" holds the list "Z0", which holds
    // one entry, NO3 with the value 50 in µg/l. The tests change these objects directly.
    void SetUp() override {
        QuarvoTest::SetUp();
        Group = CreateRoot<TQClass_CompListGroup>();
        Group->SetGroupName(QStringLiteral("Soil"));
        List = Group->CompLists()->AddClassToCollection<TQClass_CompList>();
        List->SetListName(QStringLiteral("Z0"));
        Entry = List->CompListFields()->AddClassToCollection<TQClass_CompListField>();
        Entry->SetFieldName(QStringLiteral("NO3"));
        Entry->SetFieldUnitSymbol(QStringLiteral("µg/l"));
        Entry->SetValue(50);
    }

    // The group is the root that the fixture owns. List and Entry are plain pointers into its
    // collections, so they may be used only while Group lives and must not be deleted.
    std::unique_ptr<TQClass_CompListGroup> Group;
    TQClass_CompList* List = nullptr;
    TQClass_CompListField* Entry = nullptr;
};

TEST_F(CompListsTest, NewEntriesAndLookUps) {
    auto entry = CreateRoot<TQClass_CompListField>();
    // -1 stands for decimals that were not set, which keeps 0 free as a real number of decimals.
    // The upgrade test below puts an entry back into this state.
    EXPECT_EQ(entry->Decimals(), -1);
    EXPECT_TRUE(entry->FieldName().isEmpty());
    EXPECT_TRUE(entry->FieldUnitSymbol().isEmpty());
    ASSERT_NE(entry->Field_Unused(), nullptr);

    EXPECT_EQ(Group->COMPLIST_Get(QStringLiteral("Z0")), List);
    EXPECT_EQ(Group->COMPLIST_Get(QStringLiteral("Z9")), nullptr);
    EXPECT_EQ(List->FIELD_Get(QStringLiteral("NO3")), Entry);
    EXPECT_TRUE(List->HasField(QStringLiteral("NO3")));
    EXPECT_FALSE(List->HasField(QStringLiteral("PB")));
    TStringList names;
    // Both calls write into the same list, and the second adds to it without clearing: the list
    // name Z0 stays in front of the field name NO3.
    Group->COMPLIST_GetListNames(names);
    List->CompListFields()->FIELD_GetNameList(names);
    EXPECT_EQ(names.CommaText(), QStringLiteral("Z0,NO3"));
    // Compares pointers: the group hands out its own collection of lists, not a copy.
    EXPECT_EQ(Group->NamedCollectionItems(), Group->CompLists());
    EXPECT_EQ(Group->GetDescriptor(), QStringLiteral("Soil"));
}

TEST_F(CompListsTest, NamesAndValidation) {
    EXPECT_EQ(List->GetUserClassName(), QStringLiteral("Z0"));
    EXPECT_EQ(Group->CompLists()->GetUserClassName(), QStringLiteral("Listen"));
    auto* second = Group->CompLists()->AddClassToCollection<TQClass_CompList>();
    // A list without a name shows a general class name, while the named one above shows its own
    // name.
    EXPECT_EQ(second->GetUserClassName(), QStringLiteral("List"));
    TTQ_ValidInfo info;
    // The new list goes through three states: without a name it fails with 6936, with the name of
    // its sibling Z0 with 5668, and with the unused name Z1 it is valid.
    EXPECT_FALSE(second->ClassIsValid(second, info));
    EXPECT_EQ(info.ErrorNumber, 6936);
    second->SetListName(QStringLiteral("Z0"));
    EXPECT_FALSE(second->ClassIsValid(second, info));
    EXPECT_EQ(info.ErrorNumber, 5668);
    second->SetListName(QStringLiteral("Z1"));
    TTQ_ValidInfo valid;
    EXPECT_TRUE(second->ClassIsValid(second, valid));

    // Duplicate group names can only be found among siblings, so two groups are put under a common
    // parent; the group of the fixture is a root of its own.
    auto groups = CreateRoot<TQ_Quarvo>();
    auto* a = static_cast<TQClass_CompListGroup*>(groups->AddClassToCollection(TQClass_CompListGroup::Class()));
    auto* b = static_cast<TQClass_CompListGroup*>(groups->AddClassToCollection(TQClass_CompListGroup::Class()));
    EXPECT_EQ(a->GetUserClassName(), QStringLiteral("List group"));
    EXPECT_FALSE(a->ClassIsValid(a, info));
    EXPECT_EQ(info.ErrorNumber, 5667);
    // Setting the user class name of a group sets its group name. That gives a the name G, which b
    // already bears, so b now fails with 5666, where the unnamed a failed with 5667.
    a->SetUserClassName(QStringLiteral("G"));
    b->SetGroupName(QStringLiteral("G"));
    EXPECT_EQ(a->GroupName(), QStringLiteral("G"));
    EXPECT_FALSE(b->ClassIsValid(b, info));
    EXPECT_EQ(info.ErrorNumber, 5666);
}

TEST_F(CompListsTest, GridRowsThroughTheRecordInterface) {
    auto type = CreateRoot<DataTypeFixture>();
    // The long name comes from the data type above the entry in the tree, so the group is copied
    // below the type. The entry filled into the record must be taken from this copy; the fixture's
    // Entry has no such type above it and its long name stays empty, as checked further down.
    auto* group = static_cast<TQClass_CompListGroup*>(type->AddClassCopyToCollection(Group.get()));
    TQClass_CompListField* entry = group->CompLists()->List(0)->CompListFields()->Field(0);
    entry->SetValue(0.1234567890123456);
    entry->SetDecimals(3);
    // The columns stand in another order than the entry's properties and include one the entry
    // does not know. Values must therefore find their column by name, and OTHER must keep its
    // text.
    auto table = MakeTable({{"CLF_LONG", "C", 40, 0}, {"CLF_NAME", "C", 10, 0}, {"CLF_VALUE", "N", 20, 6},
                            {"CLF_UNIT", "C", 10, 0}, {"OTHER", "C", 10, 0}, {"DEC", "N", 2, 0}});
    TQClass_Record* record = table->AppendRecord();
    record->SetValue(4, QStringLiteral("kept"));
    entry->CollectionItemToRecord(record);
    EXPECT_EQ(record->GetValue(0), QStringLiteral("long of NO3"));
    EXPECT_EQ(record->GetValue(1), QStringLiteral("NO3"));
    // The value is written with twelve decimals: neither the 6 decimals of the column nor the 3
    // display decimals of the entry shorten it.
    EXPECT_EQ(record->GetValue(2), QStringLiteral("0.123456789012"));
    EXPECT_EQ(record->GetValue(3), QStringLiteral("µg/l"));
    EXPECT_EQ(record->GetValue(4), QStringLiteral("kept"));
    EXPECT_EQ(record->GetValue(5), QStringLiteral("3"));
    EXPECT_TRUE(Entry->FieldLong().isEmpty());

    // The way back fills the fixture's Entry, which still holds NO3, 50 and µg/l, so each value
    // found afterwards must come from the record. The decimal comma in "2,5" is read as 2.5.
    record->SetValue(1, QStringLiteral("PB"));
    record->SetValue(2, QStringLiteral("2,5"));
    record->SetValue(3, QStringLiteral("mg/kg"));
    record->SetValue(5, QStringLiteral("1"));
    Entry->CollectionItemFromRecord(record);
    EXPECT_EQ(Entry->FieldName(), QStringLiteral("PB"));
    EXPECT_EQ(Entry->Value(), 2.5);
    EXPECT_EQ(Entry->FieldUnitSymbol(), QStringLiteral("mg/kg"));
    EXPECT_EQ(Entry->Decimals(), 1);
    // Another object than a record changes nothing.
    Entry->CollectionItemFromRecord(List);
    EXPECT_EQ(Entry->FieldName(), QStringLiteral("PB"));
}

TEST_F(CompListsTest, ClassFileRoundTripAndTheUpgradeOfOldEntries) {
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("COMPLIST.SYS"));
    Group->SaveQuarvoClassToFile(fileName);
    auto loaded = CreateRoot<TQClass_CompListGroup>();
    loaded->LoadQuarvoClassFromFile(fileName, true);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(Group.get()));

    // An entry of an earlier version holds only its embedded field definition.
    Entry->SetFieldName(QString());
    // With name and unit empty and the decimals at -1, the embedded definition is the one place
    // left that holds them. Its values 1 and 10 are the field name and the unit, as the loaded
    // entry shows.
    Entry->SetFieldUnitSymbol(QString());
    Entry->SetDecimals(-1);
    Entry->Field_Unused()->SetPVString(1, QStringLiteral("SO4"));
    Entry->Field_Unused()->SetPVString(10, QStringLiteral("mg/l"));
    Group->SaveQuarvoClassToFile(fileName);
    auto upgraded = CreateRoot<TQClass_CompListGroup>();
    upgraded->LoadQuarvoClassFromFile(fileName, true);
    const TQClass_CompListField* entry = upgraded->CompLists()->List(0)->CompListFields()->Field(0);
    EXPECT_EQ(entry->FieldName(), QStringLiteral("SO4"));
    EXPECT_EQ(entry->FieldUnitSymbol(), QStringLiteral("mg/l"));
    // The expected number is asked from the embedded definition, so the test does not depend on
    // which decimals that definition yields for mg/l.
    EXPECT_EQ(entry->Decimals(), Entry->Field_Unused()->GetDatabaseUnitDisplayDecimals());
}

TEST_F(CompListsTest, CompareValueInTheUnitOfTheEntry) {
    auto field = CreateRoot<TQClass_FieldDef>();
    field->SetPVString(10, QStringLiteral("mg/l"));
    double value = -1;
    // Without a unit catalogue nothing compares.
    EXPECT_FALSE(Group->LISTCOMPARE_TryGetRecordCompareValue(2, field.get(), Entry, value));
    // Installed here and not in SetUp, because the call before it must run without a catalogue.
    InstallUnitCatalogue();
    EXPECT_TRUE(Group->LISTCOMPARE_TryGetRecordCompareValue(2, field.get(), Entry, value));
    // 2 mg/l are 2000 µg/l, the unit of the entry. The result went through a conversion factor,
    // hence the tolerance; with equal units below, 2.5 must come back exactly.
    EXPECT_NEAR(value, 2000, 1e-9);
    Entry->SetFieldUnitSymbol(QStringLiteral("mg/l"));
    EXPECT_TRUE(Group->LISTCOMPARE_TryGetRecordCompareValue(2.5, field.get(), Entry, value));
    EXPECT_EQ(value, 2.5);
    // A concentration cannot be brought into metres. The -1 set here shows that a failed call
    // leaves the caller's variable as it was.
    value = -1;
    Entry->SetFieldUnitSymbol(QStringLiteral("m"));
    EXPECT_FALSE(Group->LISTCOMPARE_TryGetRecordCompareValue(2, field.get(), Entry, value));
    EXPECT_EQ(value, -1);
}

} // namespace
} // namespace quarvo::test
