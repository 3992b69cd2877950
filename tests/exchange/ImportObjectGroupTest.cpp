// The object-group import: links between import columns and location fields, the preview of one, several or no
// matching objects on the four database systems, the adding into a group with its protocol, and the class file.
#include "../database/object/DatabaseObjectTestSupport.h"

#include "base/QuarvoTexts.h"
#include "database/QDO_SQLText.h"
#include "exchange/import/TQClass_ImportObjectGroup.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// An import table with text columns of these names and the rows' values.
std::unique_ptr<TQClass_Table> ImportTable(const QStringList& AColumns, const QList<QStringList>& ARows) {
    auto table = CreateRoot<TQClass_Table>();
    for (const QString& column : AColumns)
        table->TableStructure()->GetFieldDefs()->AddTextFieldDef(column, 40, column + QStringLiteral(" long"));
    for (const QStringList& values : ARows) {
        TQClass_Record* record = table->AppendRecord();
        for (int i = 0; i < values.size(); ++i) record->SetValue(i, values[i]);
    }
    return table;
}

// The states of the preview rows, in order.
QStringList States(const TQClass_ImportObjectGroup& AJob) {
    QStringList states;
    for (int i = 0; i < AJob.ImportData()->RecordCount(); ++i)
        states << AJob.ImportData()->GetRecord(i)->GetValue(AJob.StateFieldIndex());
    return states;
}

// A column of the preview rows, in order.
QStringList Values(const TQClass_ImportObjectGroup& AJob, int AField) {
    QStringList values;
    for (int i = 0; i < AJob.ImportData()->RecordCount(); ++i) values << AJob.ImportData()->GetRecord(i)->GetValue(AField);
    return values;
}

// A job linking the location table's fields to import columns (field, column pairs).
std::unique_ptr<TQClass_ImportObjectGroup> Job(const QString& ATableDesc, const QStringList& AFields,
                                               const QList<std::pair<QString, QString>>& ALinks,
                                               const QStringList& AColumns) {
    auto job = CreateRoot<TQClass_ImportObjectGroup>();
    TQClass_ImportObjectGroupObjectLink* link = job->ObjectLink();
    link->SetTableDesc(ATableDesc);
    auto structure = CreateRoot<TQClass_TableStructure>();
    for (const QString& field : AFields) structure->GetFieldDefs()->AddTextFieldDef(field, 20, field + QStringLiteral(" name"));
    link->SetupTableFields(structure.get());
    for (const QString& column : AColumns) link->DataSourceItems().Add(column);
    for (const auto& [field, column] : ALinks) link->AddLink(field, column);
    return job;
}

class ImportObjectGroupTest : public DatabaseObjectTestBase {
protected:
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        if (SetUpStopped()) return;
        Database->PRJMAN_Prepare();
        Database->STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QStringLiteral("PRJDEFS"),
                                             TDDLAction::tddl_CheckOrCreate, {}, QString());
        CreateObjectRegister();
        TQDO_DF_TabDef bore;
        AddEntry(bore, "PRJ_ID", TQuarvoFieldType::quarft_Text, 6);
        AddEntry(bore, "LOCID", TQuarvoFieldType::quarft_Int);
        AddEntry(bore, "RECID", TQuarvoFieldType::quarft_Int);
        AddEntry(bore, "BCODE", TQuarvoFieldType::quarft_Text, 20);
        CreateTable(QStringLiteral("QUARVO_LOC_BORE"), bore);
        auto params = CreateRoot<TQClass_ProjectParams>();
        QString error;
        ASSERT_TRUE(Database->PRJMAN_PrepareProjectParams(*params, QStringLiteral("HRB001"), QStringLiteral("Harbour"),
                                                          QStringLiteral("Ann"), {}, {}, {}, {}, {}, {}, {}, {}, error))
            << error.toStdString();
        Database->PROJECT_Create(*params);
        // HRB001: B1 "abc", B2 and B3 "X", B4 to B6 "Y"; HRB002: object 1 again
        const QStringList codes{"abc", "X", "X", "Y", "Y", "Y"};
        for (int i = 0; i < codes.size(); ++i) InsertObject(QStringLiteral("HRB001"), i + 1, codes[i]);
        InsertObject(QStringLiteral("HRB002"), 1, QStringLiteral("other"));
    }

    void InsertObject(const QString& APrjID, int ALocID, const QString& ACode) {
        Db->QDO_ExecuteBound(QDO_SQLText(
            QStringLiteral("INSERT INTO ") + Db->QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")) +
                QStringLiteral(" (PRJ_ID, LOCID, LOCTYPE, INVID, LONGNAME) VALUES (:W0, :W1, 'BORE', :W2, :W3)"),
            {APrjID, ALocID, APrjID + QStringLiteral("%1").arg(ALocID, 4, 10, QLatin1Char('0')) + QStringLiteral("XYZ000"),
             QStringLiteral("B%1").arg(ALocID)}));
        Db->QDO_ExecuteBound(QDO_SQLText(
            QStringLiteral("INSERT INTO ") + Db->QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_BORE")) +
                QStringLiteral(" (PRJ_ID, LOCID, RECID, BCODE) VALUES (:W0, :W1, 1, :W2)"),
            {APrjID, ALocID, ACode}));
    }
};

TEST_P(ImportObjectGroupTest, OneSeveralOrNoMatchingObjectsGiveTheirStatesAndJoinTheGroupOnce) {
    const auto table = ImportTable({"Name", "Code"}, {{"first", "ABC"}, {"two", "X"}, {"three", "Y"}, {"none", "Q"}});
    const struct {
        bool CaseSensitive;
        QStringList States;
    } cases[] = {
        {false, {"1", "2", "2", "2", "2", "2", "3"}},
        // with equal case only, "ABC" finds no "abc"
        {true, {"3", "2", "2", "2", "2", "2", "3"}},
    };
    for (const auto& c : cases) {
        auto job = Job(QStringLiteral("BORE"), {"BCODE"}, {{"BCODE", "Code"}}, {"Name", "Code"});
        job->Options()->SetMatchCaseSensitive(c.CaseSensitive);
        job->BuildImportData(*Database, table.get(), QStringLiteral("HRB001"));
        EXPECT_EQ(States(*job), c.States) << c.CaseSensitive;
        EXPECT_EQ(job->ObjectsFounded(), true);
    }
    auto job = Job(QStringLiteral("BORE"), {"BCODE"}, {{"BCODE", "Code"}}, {"Name", "Code"});
    job->Options()->SetMatchCaseSensitive(false);
    job->BuildImportData(*Database, table.get(), QStringLiteral("HRB001"));
    // the select's columns, the linked import column, the state
    ASSERT_EQ(job->QueryFieldCount(), 4);
    const TQClass_FieldDefs* fields = job->ImportData()->TableStructure()->GetFieldDefs();
    ASSERT_EQ(fields->Count(), 6);
    EXPECT_EQ(fields->GetFieldName(4), QStringLiteral("Code"));
    EXPECT_EQ(fields->FieldDef(4)->Field_Long(), GetTextColon(3141) + QStringLiteral("Code long"));
    EXPECT_EQ(fields->GetFieldName(5), QStringLiteral("IMPOBJECTGROUPSTATE"));
    EXPECT_EQ(fields->FieldDef(5)->Field_Long(), GetText(5990));
    EXPECT_EQ(Values(*job, 1), (QStringList{"1", "2", "3", "4", "5", "6", ""}));
    EXPECT_EQ(Values(*job, 2), (QStringList{"B1", "B2", "B3", "B4", "B5", "B6", ""}));
    EXPECT_EQ(Values(*job, 4), (QStringList{"ABC", "X", "X", "Y", "Y", "Y", "Q"}));

    auto group = CreateRoot<TQClass_QQQuery>();
    group->SetPVString(1, QStringLiteral("Imported"));
    job->ExecuteImportData(QStringLiteral("/data/objects.csv"), *group);
    EXPECT_EQ(group->QueryResult()->Objects()->Count(), 6);
    EXPECT_EQ(job->ImportProtocol().ToQStringList(),
              (QStringList{GetTextColon(7584), "", "/data/objects.csv", "", GetTextColon(4509), "", "Imported", "",
                           GetTextFmt(4517, {6}), "", GetTextFmt(4520, {1})}));
    // a second run adds nothing and counts nothing
    job->ExecuteImportData(QStringLiteral("/data/objects.csv"), *group);
    EXPECT_EQ(group->QueryResult()->Objects()->Count(), 6);
    EXPECT_EQ(job->ImportProtocol().Strings(8), GetTextFmt(4517, {0}));
}

TEST_P(ImportObjectGroupTest, TheRegisterInAnyCaseSelectsAloneAndTheProjectIdIsBound) {
    const auto table = ImportTable({"Id", "Title"}, {{"1", "B1"}, {"4", "B4"}});
    const struct {
        const char* Project;
        QStringList States;
    } cases[] = {
        {"", {"2", "2", "1"}},            // object 1 stands in both projects
        {"HRB001", {"1", "1"}},
        {"P'01", {"3", "3"}},             // bound: a quote is part of the value
    };
    for (const auto& c : cases) {
        // a link to LOCID and one to LONGNAME: the register columns are selected once and still match
        auto job = Job(QStringLiteral("locreg"), {"LOCID", "LONGNAME"}, {{"LOCID", "Id"}, {"longname", "Title"}},
                       {"Id", "Title"});
        EXPECT_TRUE(job->BuildSelectFieldList().isEmpty());
        const qsizetype logged = LogLines().size();
        job->BuildImportData(*Database, table.get(), QLatin1String(c.Project));
        EXPECT_EQ(States(*job), c.States) << c.Project;
        EXPECT_EQ(job->QueryFieldCount(), 3);
        EXPECT_EQ(job->RecordMatchItems().Count(), 2);
        const QStringList statements = LogLines().mid(logged);
        EXPECT_FALSE(statements.join('\n').contains(QStringLiteral("JOIN"), Qt::CaseInsensitive)) << c.Project;
        EXPECT_EQ(statements.join('\n').contains(QStringLiteral("WHERE")), *c.Project != 0) << c.Project;
    }
}

TEST_P(ImportObjectGroupTest, WithoutUsableLinksEveryRecordHasStateThreeAndReadErrorsLeaveNoRows) {
    const auto table = ImportTable({"Name"}, {{"a"}, {"b"}});
    // the link's column is not in the import table, and the other link's field is not in the location table
    auto job = Job(QStringLiteral("BORE"), {"BCODE"}, {{"BCODE", "Code"}, {"DEPTH", "Name"}}, {"Name", "Code"});
    job->BuildImportData(*Database, table.get(), QString());
    EXPECT_EQ(States(*job), (QStringList{"3", "3"}));
    EXPECT_EQ(job->RecordMatchItems().Count(), 0);
    EXPECT_FALSE(job->ObjectsFounded());

    job->BuildImportData(*Database, nullptr, QString());
    EXPECT_EQ(job->ImportData()->RecordCount(), 0);

    auto missing = Job(QStringLiteral("NOSUCH"), {"BCODE"}, {{"BCODE", "Name"}}, {"Name"});
    EXPECT_THROW(missing->BuildImportData(*Database, table.get(), QString()), EQuarvoError);
    EXPECT_EQ(missing->ImportData()->RecordCount(), 0);
    // a table descriptor that is no plain name is refused before any statement is sent
    auto foreign = Job(QStringLiteral("BORE x; DROP"), {"BCODE"}, {{"BCODE", "Name"}}, {"Name"});
    EXPECT_THROW(foreign->BuildImportData(*Database, table.get(), QString()), Exception);
}

QUARVO_INSTANTIATE_DATABASES(ImportObjectGroupTest);

// The links and the class file, without a database.
class ImportObjectGroupLinksTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        CreateSystemStructures();
    }
    void TearDown() override {
        FreeSystemStructures();
        QuarvoTest::TearDown();
    }
};

TEST_F(ImportObjectGroupLinksTest, AutoLinkTakesTheFirstColumnByNameOrLongNameOnce) {
    auto job = Job(QStringLiteral("LOCREG"), {}, {}, {"Depth name", "bcode", "Other"});
    TQClass_ImportObjectGroupObjectLink* link = job->ObjectLink();
    auto structure = CreateRoot<TQClass_TableStructure>();
    for (const char* name : {"RECID", "BCODE", "DEPTH", "EPSG", "LOCKINFO"})
        structure->GetFieldDefs()->AddTextFieldDef(QLatin1String(name), 20, QString::fromLatin1(name).toLower() + QStringLiteral(" name"));
    link->SetupTableFields(structure.get());
    EXPECT_EQ(link->TableFields().Count(), 2) << "RECID, EPSG and LOCKINFO cannot be linked";

    EXPECT_TRUE(link->AutoLink());
    ASSERT_EQ(link->LinkItems()->RecordCount(), 2);
    EXPECT_EQ(link->GetTableFieldName(QStringLiteral("BCODE")), QStringLiteral("BCODE"));
    EXPECT_EQ(link->GetDataSourceFieldName(QStringLiteral("depth")), QStringLiteral("Depth name"));
    EXPECT_EQ(link->LinkItems()->GetRecord(1)->GetValue(0), QStringLiteral("depth name"));
    EXPECT_FALSE(link->AutoLink()) << "a second run adds nothing";
    EXPECT_EQ(link->LinkItems()->RecordCount(), 2);

    // a link whose column left the file is deleted
    link->AddLink(QStringLiteral("BCODE"), QStringLiteral("Gone"));
    EXPECT_FALSE(link->IsValidLink(link->LinkItems()->GetRecord(2)));
    EXPECT_TRUE(link->DeleteInvalid());
    EXPECT_EQ(link->LinkItems()->RecordCount(), 2);
    EXPECT_FALSE(link->DeleteInvalid());
}

TEST_F(ImportObjectGroupLinksTest, TheClassFileKeepsItsLinksAndTakesTheCurrentLinkStructure) {
    auto job = Job(QStringLiteral("BORE"), {}, {{"BCODE", "Code"}}, {});
    job->DataSource()->SetTableName(QStringLiteral("Sheet1"));
    job->Options()->SetMatchCaseSensitive(false);
    EXPECT_EQ(job->DataSource()->DateFormat(), QStringLiteral("DD.MM.YYYY"));
    EXPECT_TRUE(job->DataSource()->FirstLineHeader());
    const QByteArray first = StoredBytes(*job);
    EXPECT_TRUE(first.startsWith(ClassFileHeader("QUARVO-IMPORTOBJECTGROUPCFG", 1, 1)));
    EXPECT_EQ(StoredBytes(*job), first);
    const auto back = Reloaded(*job);
    EXPECT_TRUE(back->Compare_ClassIdenticalWith(job.get()));
    EXPECT_EQ(StoredBytes(*back), first);
    EXPECT_EQ(back->ObjectLink()->GetTableFieldName(QStringLiteral("code")), QStringLiteral("BCODE"));

    // a file whose link table has an older structure of two fields loads with the three built-in fields
    TQClass_FieldDefs* fields = job->ObjectLink()->LinkItems()->TableStructure()->GetFieldDefs();
    fields->FreeAll();
    fields->AddTextFieldDef(QStringLiteral("OLDLONG"), 50, QStringLiteral("Old"));
    fields->AddTextFieldDef(QStringLiteral("OLDSHORT"), 10, QStringLiteral("Old"));
    const auto older = Reloaded(*job);
    const TQClass_FieldDefs* loaded = older->ObjectLink()->LinkItems()->TableStructure()->GetFieldDefs();
    ASSERT_EQ(loaded->Count(), 3);
    EXPECT_EQ(loaded->GetFieldName(0), QStringLiteral("$%OBJECTLINKLONG"));
    EXPECT_EQ(loaded->GetFieldName(2), QStringLiteral("$%OBJECTLINKSOURCE"));
    EXPECT_EQ(older->ObjectLink()->GetDataSourceFieldName(QStringLiteral("BCODE")), QStringLiteral("Code"));
}

} // namespace
