/*
 * Checks, against a real database, how stored data sequences are read back, how duplicated
 * registrations are found and how they are merged. The fixture registers one object type in the
 * definitions and creates the matching registry table; the tests then insert rows straight through
 * SQL and call the OBJECT_ methods of Database on them. Definitions and table must agree by name,
 * because the methods are given only the short name BOREDS while the rows live in
 * QUARVO_LOC_BOREDS. The merge test builds on its own steps in order: check, failed repair,
 * successful repair, check again.
 */
#include "DatabaseObjectTestSupport.h"
#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "database/QDO_SQLText.h"
#include "definitions/TQClass_ObjectType.h"
#include "platform/CodePages.h"
#include "runtime/io/QuarvoZip.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableDescription.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class DataSequencesTest : public DatabaseObjectTestBase {
protected:
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        // A skip or fatal assertion inside the base SetUp returns only from that function, so this
        // override has to leave by itself before it uses Database.
        if (SetUpStopped()) return;

        // One object type with its data-sequence registry table.
        TQClass_ObjectTypeDefinitions& definitions = *Database->ObjectTypeDefinitions();
        auto* objectType = definitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
        objectType->SetDescriptor(QStringLiteral("BORE"));
        definitions.AddCoreTableStructure(QStringLiteral("BOREDS"))->GetDescription()->SetTab_Type(10);
        objectType->AddCoreTableDescriptor(QStringLiteral("BOREDS"));

        // No entry is declared as a key, and the merge test relies on that: it stores two rows
        // with the same PRJ_ID, LOCID and SNDID. PRJ_ID is six characters wide, just enough for
        // ABC123.
        TQDO_DF_TabDef registry;
        AddEntry(registry, "PRJ_ID", TQuarvoFieldType::quarft_Text, 6);
        AddEntry(registry, "LOCID", TQuarvoFieldType::quarft_Int);
        AddEntry(registry, "RECID", TQuarvoFieldType::quarft_Int);
        AddEntry(registry, "SNDID", TQuarvoFieldType::quarft_Int);
        AddEntry(registry, "SNDNAME", TQuarvoFieldType::quarft_Text, 40);
        AddEntry(registry, "SNDUNIT", TQuarvoFieldType::quarft_Text, 10);
        AddEntry(registry, "SNDDATA", TQuarvoFieldType::quarft_Blob, 0);
        CreateTable(QStringLiteral("QUARVO_LOC_BOREDS"), registry);
    }
    // Project ABC123 and location 1 are fixed in the statement; the list fills :W0 to :W4 in
    // order. An empty QVariant leaves the name or unit NULL, which Concat later shows as '-'.
    void AddSequence(int ARecId, int ASndId, const QVariant& AName, const QVariant& AUnit, const QByteArray& AData) {
        Db->QDO_ExecuteBound(
            QDO_SQLText(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_LOC_BOREDS")) +
                            QStringLiteral(" (PRJ_ID, LOCID, RECID, SNDID, SNDNAME, SNDUNIT, SNDDATA) VALUES "
                                           "('ABC123', 1, :W0, :W1, :W2, :W3, :W4)"),
                        {ARecId, ASndId, AName, AUnit, AData}));
    }

    // The object register and the project manager that the duplicate check joins.
    void AddRegisterAndProject() {
        // PRJ_ID and LOCID repeat the literals used by AddSequence; with other values the joins
        // would find no project or object name for the duplicates.
        TQDO_DF_TabDef objects;
        AddEntry(objects, "PRJ_ID", TQuarvoFieldType::quarft_Text, 6);
        AddEntry(objects, "LOCID", TQuarvoFieldType::quarft_Int);
        AddEntry(objects, "LONGNAME", TQuarvoFieldType::quarft_Text, 80);
        CreateTable(QStringLiteral("QUARVO_LOC_LOCREG"), objects);
        Db->QDO_ExecDirect(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_LOC_LOCREG")) +
                           QStringLiteral(" (PRJ_ID, LOCID, LONGNAME) VALUES ('ABC123', 1, 'Borehole B1')"));
        TQDO_DF_TabDef projects;
        AddEntry(projects, "PRJ_ID", TQuarvoFieldType::quarft_Text, 6);
        AddEntry(projects, "PRJ_NAME", TQuarvoFieldType::quarft_Text, 80);
        CreateTable(QStringLiteral("LOCPRMGR"), projects);
        Db->QDO_ExecDirect(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("LOCPRMGR")) +
                           QStringLiteral(" (PRJ_ID, PRJ_NAME) VALUES ('ABC123', 'Harbour')"));
    }

    // Sorting by RECID fixes the order, so whole lists can be compared.
    QStringList Rows() {
        return Column(QStringLiteral("SELECT ") + Concat() + QStringLiteral(" FROM ") +
                      Table(QStringLiteral("QUARVO_LOC_BOREDS")) + QStringLiteral(" ORDER BY RECID"));
    }
    // RECID/SNDID/SNDNAME/SNDUNIT as one text.
    QString Concat() const {
        // MySQL by default reads || as a logical OR, hence CONCAT. Either way a NULL operand can
        // turn the whole text NULL, so the two nullable columns go through COALESCE: record 9
        // becomes "9/3/CPT 3/-".
        if (MySQL())
            return QStringLiteral("CONCAT(RECID, '/', SNDID, '/', COALESCE(SNDNAME, '-'), '/', COALESCE(SNDUNIT, '-'))");
        return QStringLiteral("CAST(RECID AS VARCHAR(10)) || '/' || CAST(SNDID AS VARCHAR(10)) || '/' || "
                              "COALESCE(SNDNAME, '-') || '/' || COALESCE(SNDUNIT, '-')");
    }
    // The 2 is the SNDID, not the RECID, so the same call works before and after a merge that
    // renumbers the record.
    QByteArray Series() {
        return Database->OBJECT_ReadDataSequenceBlob(QStringLiteral("ABC123"), 1, 2, QStringLiteral("BOREDS")).toUtf8();
    }
};

TEST_P(DataSequencesTest, ASeriesIsReadFromTheFirstEntryOfItsArchive) {
    AddSequence(1, 2, {}, {}, ZippedSeries(QStringLiteral("Höhe 2,5 m")));
    AddSequence(3, 4, {}, {}, QByteArray());
    // An archive without entries: the end record alone.
    AddSequence(5, 6, {}, {}, QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    // The umlaut and the decimal comma must survive zipping, storage and decoding unchanged.
    EXPECT_EQ(Database->OBJECT_ReadDataSequenceBlob(QStringLiteral("ABC123"), 1, 2, QStringLiteral("BOREDS")),
              QStringLiteral("Höhe 2,5 m"));
    // Two cases give an empty text without an error: SNDID 4 has a row with an empty blob, and
    // location 2 has no row at all.
    EXPECT_EQ(Database->OBJECT_ReadDataSequenceBlob(QStringLiteral("ABC123"), 1, 4, QStringLiteral("BOREDS")), QString());
    EXPECT_EQ(Database->OBJECT_ReadDataSequenceBlob(QStringLiteral("ABC123"), 2, 2, QStringLiteral("BOREDS")), QString());
    // The 22 bytes stored for SNDID 6 (4 of signature, 18 zeros) form a complete zip end record
    // that counts no entries, so this raises where the empty blob did not. The catch is written
    // out because EXPECT_THROW would not check the error number.
    try {
        Database->OBJECT_ReadDataSequenceBlob(QStringLiteral("ABC123"), 1, 6, QStringLiteral("BOREDS"));
        FAIL() << "an archive without entries must raise";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.QDError(), 2916);
    }
}

TEST_P(DataSequencesTest, DuplicatedRegistrationsAreFoundAndMergedWithoutLosingTheSeries) {
    AddRegisterAndProject();
    // Records 7 and 8 share SNDID 2 and form the duplicate group. The unit is only in 7 and the
    // longer series only in 8, so a correct merge has to take from both. Record 9 is alone under
    // SNDID 3 and must stay as it is.
    AddSequence(7, 2, {}, QStringLiteral("m"), ZippedSeries(QStringLiteral("short")));
    AddSequence(8, 2, {}, {}, ZippedSeries(QStringLiteral("a much longer series of depths and values")));
    AddSequence(9, 3, QStringLiteral("CPT 3"), {}, ZippedSeries(QStringLiteral("single")));
    // a type this database does not use yet has no registry table: it is passed over
    TQClass_ObjectTypeDefinitions& definitions = *Database->ObjectTypeDefinitions();
    auto* unused = definitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    unused->SetDescriptor(QStringLiteral("UNUSED"));
    definitions.AddCoreTableStructure(QStringLiteral("UNUSEDDS"))->GetDescription()->SetTab_Type(10);
    unused->AddCoreTableDescriptor(QStringLiteral("UNUSEDDS"));

    TStringList found;
    // False means duplicates were found. The group yields three strings: project, object and
    // sequence. Both names are NULL, so the sequence appears as SNDNAME followed by its SNDID, 2.
    EXPECT_FALSE(Database->OBJECT_CheckDataSequenceRegistrations(found));
    EXPECT_EQ(found.ToQStringList(),
              QStringList({QStringLiteral("Harbour"), QStringLiteral("Borehole B1"), QStringLiteral("SNDNAME2")}));
    // With unique location IDs the first string is the project's ID instead of its name. The list
    // is cleared first so that value(0) can only come from the second call.
    Database->Connection().SetUniqueLocationID(true);
    found.Clear();
    EXPECT_FALSE(Database->OBJECT_CheckDataSequenceRegistrations(found));
    EXPECT_EQ(found.ToQStringList().value(0), QStringLiteral("ABC123"));

    // A failure between deleting the group and writing the merged row leaves both rows.
    DataSequenceRepairHook = [] { throw EQuarvoError::CreateStr(QStringLiteral("injected")); };
    EXPECT_THROW(Database->OBJECT_RepairDataSequences(), EQuarvoError);
    // Three rows mean that the delete of records 7 and 8 was undone along with the failed repair.
    EXPECT_EQ(Rows().size(), 3);
    // The hook outlives the call, so it must be reset or the next repair would throw as well.
    DataSequenceRepairHook = nullptr;

    Database->OBJECT_RepairDataSequences();
    // The group is now one row with RECID 2, the generated name and the unit from record 7; it
    // sorts ahead of the untouched record 9.
    EXPECT_EQ(Rows(), QStringList({QStringLiteral("2/2/SNDNAME2/m"), QStringLiteral("9/3/CPT 3/-")}));
    EXPECT_EQ(Series(), QByteArray("a much longer series of depths and values"));
    found.Clear();
    EXPECT_TRUE(Database->OBJECT_CheckDataSequenceRegistrations(found));
    EXPECT_EQ(found.Count(), 0);
    // The copy file is expected on SQLite only; the other databases skip this check.
    if (Sqlite()) {
        EXPECT_TRUE(QFileInfo::exists(Database->OBJECT_DataSequenceCopyName()));
    }
}

QUARVO_INSTANTIATE_DATABASES(DataSequencesTest);

} // namespace
