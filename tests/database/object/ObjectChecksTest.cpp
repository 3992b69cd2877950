/*
 * Checks the database object's questions about other objects: whether one lies at the same
 * coordinates, which archive number comes next, and which GUIDs two databases share. SetUp
 * registers the type BORE through Define and builds the registry and general-data tables by hand;
 * Object then writes one row into both, and the tests put their questions to Database. The asking
 * object is named by its identifier and its own row does not count, so one question can have
 * different answers for different askers.
 */
#include "DatabaseObjectTestSupport.h"

#include "database/QDO_SQLText.h"
#include "definitions/TQClass_ObjectType.h"
#include "tables/TQClass_CopyGUIDsDiffs.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableDescription.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class ObjectChecksTest : public DatabaseObjectTestBase {
protected:
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        if (SetUpStopped()) return;
        Define(*Database->ObjectTypeDefinitions());
        TQDO_DF_TabDef objects;
        AddEntry(objects, "PRJ_ID", TQuarvoFieldType::quarft_Text, 6);
        AddEntry(objects, "LOCID", TQuarvoFieldType::quarft_Int);
        AddEntry(objects, "INVID", TQuarvoFieldType::quarft_Text, 16);
        AddEntry(objects, "XCOORD", TQuarvoFieldType::quarft_Double, 20);
        AddEntry(objects, "YCOORD", TQuarvoFieldType::quarft_Double, 20);
        AddEntry(objects, "LONGNAME", TQuarvoFieldType::quarft_Text, 80);
        CreateTable(QStringLiteral("QUARVO_LOC_LOCREG"), objects);
        TQDO_DF_TabDef general;
        AddEntry(general, "PRJ_ID", TQuarvoFieldType::quarft_Text, 6);
        AddEntry(general, "LOCID", TQuarvoFieldType::quarft_Int);
        AddEntry(general, "LONGNAME", TQuarvoFieldType::quarft_Text, 80);
        AddEntry(general, "TK25", TQuarvoFieldType::quarft_Text, 10);
        AddEntry(general, "ARFACHEXT", TQuarvoFieldType::quarft_Text, 10);
        // A text field of 20 characters, as the archive number is in the stored object types.
        AddEntry(general, "ARNUM", TQuarvoFieldType::quarft_Text, 20);
        AddEntry(general, "QUARVOGUID", TQuarvoFieldType::quarft_Text, 38);
        CreateTable(QStringLiteral("QUARVO_LOC_BOREGEN"), general);
    }

    // The object type BORE with its general-data table.
    static void Define(TQClass_ObjectTypeDefinitions& ADefinitions) {
        // Takes the definitions as a parameter so that the test with two databases can give its
        // source the same type as the fixture's Database.
        auto* objectType = ADefinitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
        objectType->SetDescriptor(QStringLiteral("BORE"));
        TQClass_TableStructure* structure = ADefinitions.AddCoreTableStructure(QStringLiteral("BOREGEN"));
        structure->GetDescription()->SetTab_Type(1);
        for (const char* field : {"PRJ_ID", "LONGNAME", "TK25", "ARFACHEXT", "QUARVOGUID"})
            structure->GetFieldDefs()->AddTextFieldDef(QString::fromLatin1(field), 80, QString::fromLatin1(field));
        structure->GetFieldDefs()->AddTextFieldDef(QStringLiteral("ARNUM"), 20, QStringLiteral("ARNUM"));
        objectType->AddCoreTableDescriptor(QStringLiteral("BOREGEN"));
    }

    // Writes one object as a registry row and a general-data row that share PRJ_ID and LOCID.
    // AARNUM is a QVariant so that a test can store a number or a text in the text field ARNUM;
    // ARFACHEXT is fixed to 'A', which is why the questions below pass "A".
    void Object(const char* APrjID, int ALocID, double AX, double AY, const char* AName, const char* ATK25,
                QVariant AARNUM, const char* AGUID) {
        // The number is padded to four digits: project "ABC123" and number 1 give
        // "ABC1230001XYZ000", the form in which the tests name the asking object.
        const QString id = QString::fromLatin1(APrjID) + QStringLiteral("%1XYZ000").arg(ALocID, 4, 10, QLatin1Char('0'));
        Db->QDO_ExecuteBound(
            QDO_SQLText(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_LOC_LOCREG")) +
                            QStringLiteral(" (PRJ_ID, LOCID, INVID, XCOORD, YCOORD, LONGNAME) VALUES "
                                           "(:W0, :W1, :W2, :W3, :W4, :W5)"),
                        {QString::fromLatin1(APrjID), ALocID, id, AX, AY, QString::fromLatin1(AName)}));
        Db->QDO_ExecuteBound(
            QDO_SQLText(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_LOC_BOREGEN")) +
                            QStringLiteral(" (PRJ_ID, LOCID, LONGNAME, TK25, ARFACHEXT, ARNUM, QUARVOGUID) "
                                           "VALUES (:W0, :W1, :W2, :W3, 'A', :W4, :W5)"),
                        {QString::fromLatin1(APrjID), ALocID, QString::fromLatin1(AName), QString::fromLatin1(ATK25),
                         AARNUM, QString::fromLatin1(AGUID)}));
    }
};

TEST_P(ObjectChecksTest, CoordinatesAndArchiveNumbersOfTheOtherObjects) {
    Object("ABC123", 1, 3500000.25, 5700000.5, "B1", "5215", 4, "{G1}");
    Object("ABC123", 2, 3500100.0, 5700000.5, "B2", "5215", 9, "{G2}");
    QString name;
    // The asker is B1 itself, so its own coordinates are no duplicate and the name stays empty.
    EXPECT_FALSE(Database->OBJECT_HasDuplicateCoordinates(QStringLiteral("ABC1230001XYZ000"), 3500000.25, 5700000.5, name));
    EXPECT_TRUE(name.isEmpty());
    // Number 3 is not stored, so here B1 is another object at the same place and its name comes
    // back.
    EXPECT_TRUE(Database->OBJECT_HasDuplicateCoordinates(QStringLiteral("ABC1230003XYZ000"), 3500000.25, 5700000.5, name));
    EXPECT_EQ(name, QStringLiteral("B1"));

    // Numbers 4 and 9 are taken on sheet 5215, so an object that holds neither gets 9 + 1 = 10.
    EXPECT_EQ(Database->OBJECT_GetNextARNUM(QStringLiteral("BORE"), QStringLiteral("ABC1230003XYZ000"),
                                            QStringLiteral("5215"), QStringLiteral("A")),
              10);
    // Object 2 holds the 9 itself. Without its own row the largest is 4, and the answer is 5.
    EXPECT_EQ(Database->OBJECT_GetNextARNUM(QStringLiteral("BORE"), QStringLiteral("ABC1230002XYZ000"),
                                            QStringLiteral("5215"), QStringLiteral("A")),
              5);
    // With no entry for the sheet the numbering starts at 1.
    EXPECT_EQ(Database->OBJECT_GetNextARNUM(QStringLiteral("BORE"), QStringLiteral("ABC1230003XYZ000"),
                                            QStringLiteral("9999"), QStringLiteral("A")),
              1);
    EXPECT_TRUE(Database->OBJECT_HasARNUM(QStringLiteral("BORE"), QStringLiteral("ABC1230003XYZ000"),
                                          QStringLiteral("5215"), QStringLiteral("A"), 9));
    // The 9 belongs to the asker, so it does not count as taken by another object.
    EXPECT_FALSE(Database->OBJECT_HasARNUM(QStringLiteral("BORE"), QStringLiteral("ABC1230002XYZ000"),
                                           QStringLiteral("5215"), QStringLiteral("A"), 9));

    int written = 0;
    // The callback receives the number that the call then returns. It stores nothing here, so the
    // two rows still hold 4 and 9 and the result is 10 again.
    EXPECT_EQ(Database->OBJECT_WriteWithNextARNUM(QStringLiteral("BORE"), QStringLiteral("ABC1230003XYZ000"),
                                                  QStringLiteral("5215"), QStringLiteral("A"),
                                                  [&](int ANumber) { written = ANumber; }),
              10);
    EXPECT_EQ(written, 10);
}

TEST_P(ObjectChecksTest, TheNextArchiveNumberFollowsTheLargestNumberNotTheLastText) {
    // As texts "9" sorts above "10"; the next number after 9 and 10 is 11, and an entry that is no number is passed over.
    Object("ABC123", 1, 3500000.0, 5700000.0, "B1", "5215", QStringLiteral("9"), "{G1}");
    Object("ABC123", 2, 3500100.0, 5700000.0, "B2", "5215", QStringLiteral("10"), "{G2}");
    // Number 3 is left out because the questions below are asked as object 3, which must not have
    // a row of its own.
    Object("ABC123", 4, 3500200.0, 5700000.0, "B4", "5215", QStringLiteral("X"), "{G4}");
    EXPECT_EQ(Database->OBJECT_GetNextARNUM(QStringLiteral("BORE"), QStringLiteral("ABC1230003XYZ000"),
                                            QStringLiteral("5215"), QStringLiteral("A")),
              11);
    EXPECT_TRUE(Database->OBJECT_HasARNUM(QStringLiteral("BORE"), QStringLiteral("ABC1230003XYZ000"),
                                          QStringLiteral("5215"), QStringLiteral("A"), 10));
}

TEST_P(ObjectChecksTest, SharedGuidsOfTwoDatabasesAreCollected) {
    Object("ABC123", 1, 1, 1, "B1", "1", 1, "{G1}");
    Object("ABC123", 2, 2, 2, "B2", "1", 2, "{G2}");
    // Counts among the target's three GUIDs below, but lies outside the project that the
    // comparison is asked for.
    Object("XYZ999", 1, 3, 3, "Other project", "1", 3, "{G3}");

    // The source: a second database object on a database of its own (a copy made through the same connection
    // kind is enough: the tables are read by name).
    auto source = CreateRoot<TQClass_Database>();
    source->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("SOURCE"));
    // The source reads the same tables through a connection of its own, so the GUIDs it finds are
    // those of the target.
    OpenSecondConnection(source->Connection(), SecondConnectionString());
    Define(*source->ObjectTypeDefinitions());

    QHash<QString, quint8> guids;
    Database->OBJECT_GetHeadTabGUIDs(guids);
    EXPECT_EQ(guids.size(), 3);

    // The source's objects of the project against all of the target: the same database as its own source shares
    // ABC123's two.
    auto diffs = CreateRoot<TQClass_CopyGUIDsDiffs>();
    // False means that GUIDs are shared: {G1} and {G2} are found on both sides and give one entry
    // each, while {G3} belongs to the other project.
    EXPECT_FALSE(Database->OBJECT_QuarvoGUIDSOK(*source, *diffs, QStringLiteral("ABC123")));
    ASSERT_EQ(diffs->Count(), 2);
    EXPECT_EQ(static_cast<TQClass_CopyGUIDsDiff*>(diffs->CollectionItemClass(0))->TypeObject(), 1);
    // Emptied so that the count after the next call shows what that call alone collects.
    diffs->FreeAll();
    // A project without objects has no GUID to share, so the result is true and the list stays
    // empty.
    EXPECT_TRUE(Database->OBJECT_QuarvoGUIDSOK(*source, *diffs, QStringLiteral("NONE00")));
    EXPECT_EQ(diffs->Count(), 0);
}

QUARVO_INSTANTIATE_DATABASES(ObjectChecksTest);

} // namespace
