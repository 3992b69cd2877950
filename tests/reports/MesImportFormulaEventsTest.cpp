// The answers of a measurement-data import job to the formula events of its measurement loader, on each of the
// four systems over the shared measurement fixture: the object type of a linked measuring point read once and kept
// in its link record, another data type of the record's INVID loaded once, and the stored record of an import
// record by its sample id.
#include "reports/MesDataFixture.h"

#include "exchange/import/TQClass_QMesImport.h"
#include "exchange/import/TQClass_QMesImportLinks.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

class MesImportFormulaEventsTest : public MesDataFixture {
protected:
    void SetUp() override {
        MesDataFixture::SetUp();
        if (SetUpStopped()) return;
        Job = CreateRoot<TQClass_QMesImport>();
        Job->SetDatabase(Database.get());
    }
    void TearDown() override {
        Job.reset();
        MesDataFixture::TearDown();
    }
    static qsizetype ObjectRegisterReads() {
        qsizetype Count = 0;
        for (const QString& Line : LogLines())
            if (Line.startsWith(QLatin1String("SELECT")) && Line.contains(QLatin1String("LOC_LOCREG"))) ++Count;
        return Count;
    }

    std::unique_ptr<TQClass_QMesImport> Job;
};

TEST_P(MesImportFormulaEventsTest, TheObjectTypeOfALinkedMeasuringPointIsReadOnce) {
    CreateObjectRegister();
    Db->QDO_ExecDirect(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_LOC_LOCREG")) +
                       QStringLiteral(" (PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, PHYSFILE, ProjectGUID) VALUES "
                                      "('P00001', 7, 'BRG', '") +
                       LocInvid + QStringLiteral("', 0, '20240131', '{G1}')"));
    TQClass_QMesImportMesPointLink& Points = *Job->MesPointLink();
    Points.AddLink(LocInvid, QStringLiteral("B7"));
    Points.AddLink(QStringLiteral("P00001XXXXBRG000"), QStringLiteral("nameless"));

    const qsizetype Before = ObjectRegisterReads();
    EXPECT_EQ(Job->DBData_Measurements()->OnGetQuarvoObjectDescriptor(nullptr, LocInvid), QStringLiteral("BRG"));
    EXPECT_GE(ObjectRegisterReads() - Before, 1);
    EXPECT_EQ(Points.LinkItems()->GetRecord(0)->GetValue(2), QStringLiteral("BRG"));
    // the second answer comes from the link record: without the database it is the same
    const qsizetype AfterFirst = ObjectRegisterReads();
    Job->SetDatabase(nullptr);
    EXPECT_EQ(Job->GetQuarvoObjectDescriptor(LocInvid), QStringLiteral("BRG"));
    Job->SetDatabase(Database.get());
    EXPECT_EQ(Job->GetQuarvoObjectDescriptor(LocInvid), QStringLiteral("BRG"));
    EXPECT_EQ(ObjectRegisterReads(), AfterFirst);
    // no link record, or no object number in the INVID: empty, and nothing is read
    EXPECT_TRUE(Job->GetQuarvoObjectDescriptor(OtherInvid).isEmpty());
    EXPECT_TRUE(Job->GetQuarvoObjectDescriptor(QStringLiteral("P00001XXXXBRG000")).isEmpty());
    EXPECT_EQ(ObjectRegisterReads(), AfterFirst);
}

TEST_P(MesImportFormulaEventsTest, AnotherDataTypeOfTheRecordsINVIDIsLoadedOnce) {
    Job->SetCurrentFormulaRecINVID(LocInvid);
    const qsizetype Before = RegisterReads();
    TQ_Quarvo* First = Job->DBData_Measurements()->OnGetDataTypeData(nullptr, QStringLiteral("LOC"), QStringLiteral("CHM"));
    auto* Entry = dynamic_cast<TQClass_DBData_DataType*>(First);
    ASSERT_NE(Entry, nullptr);
    EXPECT_EQ(RegisterReads() - Before, 1);
    EXPECT_TRUE(Entry->StateLoaded);
    ASSERT_EQ(Entry->LoadedDataTypeTable()->RecordCount(), 1);
    EXPECT_EQ(Entry->LoadedDataTypeTable()->GetRecord(0)->GetValue(QStringLiteral("SMPNAME")), QStringLiteral("C1"));
    EXPECT_EQ(Job->GetDataTypeData(QStringLiteral("CHM")), First);
    EXPECT_EQ(Entry->LoadedDataTypeTable()->RecordCount(), 1);
    EXPECT_EQ(RegisterReads() - Before, 1);

    // another INVID adds its records to the same entry
    Job->SetCurrentFormulaRecINVID(OtherInvid);
    EXPECT_EQ(Job->GetDataTypeData(QStringLiteral("LOC")), Job->GetDataTypeData(QStringLiteral("LOC")));
    EXPECT_EQ(RegisterReads() - Before, 2);
    EXPECT_EQ(Job->GetDataTypeData(QStringLiteral("NOPE")), nullptr);
}

TEST_P(MesImportFormulaEventsTest, TheStoredRecordOfAnImportRecordIsFoundBySampleId) {
    Job->ParameterLink()->SetDataObjectTypeDesc(QStringLiteral("LOC"));
    Job->SetCurrentFormulaRecINVID(LocInvid);
    ASSERT_NE(Job->GetDataTypeData(QStringLiteral("LOC")), nullptr);
    auto Import = CreateRoot<TQClass_Table>();
    Import->TableStructure()->FieldDefs()->AddField(QStringLiteral("SMPID"), QStringLiteral("C"), 10, 0);
    TQClass_Record* Existing = Import->AppendRecord();
    Existing->SetValue(0, QStringLiteral("2"));
    TQClass_Record* New = Import->AppendRecord();
    const TQClass_Record* Stored = Job->DBData_Measurements()->OnGetOriginalRecord(nullptr, Existing);
    ASSERT_NE(Stored, nullptr);
    EXPECT_EQ(Stored->GetValue(QStringLiteral("SMPNAME")), QStringLiteral("L2"));
    EXPECT_EQ(Job->GetOriginalRecord(New), nullptr);
    Existing->SetValue(0, QStringLiteral("99"));
    EXPECT_EQ(Job->GetOriginalRecord(Existing), nullptr);
}

QUARVO_INSTANTIATE_DATABASES(MesImportFormulaEventsTest);

} // namespace
