// The register rows of many objects read in blocks of bound ids, on each of the four systems: the rows of one read
// per object, object after object, also past a block's end, for an object listed twice and for one that is missing.
#include "DatabaseObjectTestSupport.h"

#include "database/QDO_SQLText.h"
#include "database/object/QuarvoRegisterRows.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class RegisterRowsTest : public DatabaseObjectTestBase {
protected:
    // 230 objects in two projects; object 7 of "AB0001" has a second row (a well screen).
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        if (SetUpStopped()) return;
        TQDO_DF_TabDef registry;
        AddEntry(registry, "PRJ_ID", TQuarvoFieldType::quarft_Text, 6);
        AddEntry(registry, "LOCID", TQuarvoFieldType::quarft_Int);
        AddEntry(registry, "INVID", TQuarvoFieldType::quarft_Text, 16);
        AddEntry(registry, "XCOORD", TQuarvoFieldType::quarft_Double);
        AddEntry(registry, "EPSG", TQuarvoFieldType::quarft_Int);
        CreateTable(QStringLiteral("QUARVO_LOC_LOCREG"), registry);
        const auto add = [&](const QString& AProject, int AObject, const QString& AType) {
            Db->QDO_ExecuteBound(QDO_SQLText(
                QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_LOC_LOCREG")) +
                    QStringLiteral(" (PRJ_ID, LOCID, INVID, XCOORD, EPSG) VALUES (:W0, :W1, :W2, :W3, :W4)"),
                {AProject, AObject, AProject + QStringLiteral("%1").arg(AObject, 4, 10, QLatin1Char('0')) + AType,
                 3500000.5 + AObject, 31467}));
        };
        for (int i = 1; i <= 200; ++i) add(QStringLiteral("AB0001"), i, QStringLiteral("???000"));
        for (int i = 1; i <= 30; ++i) add(QStringLiteral("CD0002"), i, QStringLiteral("???000"));
        add(QStringLiteral("AB0001"), 7, QStringLiteral("FIL001"));
    }
    // A record's values as one text.
    static QString RowText(const TQClass_Table& ATable, int ARow) {
        QStringList values;
        for (int f = 0; f < ATable.TableStructure()->GetFieldDefs()->Count(); ++f)
            values << ATable.GetRecord(ARow)->GetValue(f);
        return values.join(QLatin1Char('|'));
    }
};

TEST_P(RegisterRowsTest, BlocksGiveTheRowsOfOneReadPerObjectInTheOrderOfTheList) {
    // both projects mixed, past the first block of 200, one object twice and one that does not exist
    QList<QPair<QString, int>> objects;
    for (int i = 1; i <= 200; i += 3) objects.append({QStringLiteral("CD0002"), 1 + i % 30});
    for (int i = 200; i >= 1; --i) objects.append({QStringLiteral("AB0001"), i});
    objects.append({QStringLiteral("AB0001"), 7});
    objects.append({QStringLiteral("AB0001"), 999});
    auto blocks = CreateRoot<TQClass_Table>();
    QList<int> counts;
    OBJECT_ReadREGTableRows(*Database, QStringLiteral("LOC_LOCREG"), *blocks, objects, &counts);
    ASSERT_EQ(counts.size(), objects.size());

    int at = 0;
    for (int i = 0; i < objects.size(); ++i) {
        auto single = CreateRoot<TQClass_Table>();
        Database->OBJECT_ReadREGTable(QStringLiteral("LOC_LOCREG"), *single, objects[i].first, objects[i].second,
                                      {TReadTableContentOption::rtcoo_ExpandStructure}, QString());
        ASSERT_EQ(counts[i], single->RecordCount()) << i;
        // the rows of an object in a sorted order: neither read orders them
        QStringList expected;
        QStringList found;
        for (int r = 0; r < single->RecordCount(); ++r) {
            expected << RowText(*single, r);
            found << RowText(*blocks, at + r);
        }
        std::sort(expected.begin(), expected.end());
        std::sort(found.begin(), found.end());
        ASSERT_EQ(found, expected) << i;
        at += counts[i];
    }
    EXPECT_EQ(at, blocks->RecordCount());
    EXPECT_EQ(counts[counts.size() - 2], 2);
    EXPECT_EQ(counts.last(), 0);
}

TEST_P(RegisterRowsTest, AnEmptyListReadsNothing) {
    auto rows = CreateRoot<TQClass_Table>();
    QList<int> counts{5};
    OBJECT_ReadREGTableRows(*Database, QStringLiteral("LOC_LOCREG"), *rows, {}, &counts);
    EXPECT_TRUE(counts.isEmpty());
    EXPECT_EQ(rows->RecordCount(), 0);
    EXPECT_EQ(rows->TableStructure()->GetFieldDefs()->Count(), 0);
}

QUARVO_INSTANTIATE_DATABASES(RegisterRowsTest);

} // namespace
