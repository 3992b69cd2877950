// The physical tables of an object type: LOC_ tables with PRJ_ID (class data with the QUARVOCL columns), their
// DEF_ and HIS_ companions, checked once per structure, and the question about a DEF table that does not match.
#include "DatabaseObjectTestSupport.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QDialog>
#include <QLabel>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class ObjectTypePhysicalTablesTest : public DatabaseObjectTestBase {
protected:
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        if (SetUpStopped()) return;
        TQClass_ObjectTypeDefinitions& definitions = *Database->ObjectTypeDefinitions();
        auto* type = definitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("T"));
        const auto addTable = [&](const char* ADescriptor, int AType, quint32 AOptions) {
            TQClass_TableStructure* structure = definitions.AddCoreTableStructure(QLatin1String(ADescriptor));
            structure->GetDescription()->SetTab_Type(quint16(AType));
            structure->GetDescription()->SetTab_Opt(AOptions);
            structure->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
            structure->GetFieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
            structure->GetFieldDefs()->AddField(QStringLiteral("VAL"), QStringLiteral("C"), 20, 0);
            type->AddCoreTableDescriptor(QLatin1String(ADescriptor));
        };
        addTable("THEAD", 1, 1u << 9); // history
        addTable("TCLS", 2, 1u << 10); // class data
    }

    QStringList Columns(const char* ATable) {
        auto structure = CreateRoot<TQClass_TableStructure>();
        Database->Connection().CreateTabStructureFromTable(QStringLiteral("QUARVO_") + QLatin1String(ATable),
                                                           *structure, {});
        QStringList names;
        for (int i = 0; i < structure->GetFieldDefs()->Count(); ++i)
            names << structure->GetFieldDefs()->GetFieldName(i).toUpper();
        return names;
    }
};

TEST_P(ObjectTypePhysicalTablesTest, TablesAreCheckedOnceAndABrokenDefaultTableIsAskedAboutOnce) {
    Database->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("T"));
    EXPECT_EQ(Columns("LOC_THEAD"), QStringList({"PRJ_ID", "LOCID", "RECID", "VAL"}));
    EXPECT_EQ(Columns("DEF_THEAD"), QStringList({"PRJ_ID", "LOCID", "RECID", "VAL"}));
    EXPECT_TRUE(Columns("HIS_THEAD").contains(QStringLiteral("VAL")));
    EXPECT_EQ(Columns("LOC_TCLS"), QStringList({"PRJ_ID", "LOCID", "RECID", "QCLASSID", "QCLASSDATA"}));
    const qsizetype sets = LogLinesStartingWith(QStringLiteral("DDLCMDSET:"));
    Database->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("T"));
    EXPECT_EQ(LogLinesStartingWith(QStringLiteral("DDLCMDSET:")), sets);
    EXPECT_EQ(Database->ObjectTypeDefinitions()->FindDefinitionsCoreStructure(QStringLiteral("THEAD"))
                  ->GetFieldDefs()
                  ->FieldDef(0)
                  ->Field_Name(),
              QStringLiteral("LOCID"));

    // The default table loses a column; the definitions are loaded anew: one question, "No" keeps the table.
    Database->Connection().AlterTableDropField(QStringLiteral("QUARVO_DEF_THEAD"), QStringLiteral("VAL"));
    for (TQClass_TableStructure* structure :
         Database->ObjectTypeDefinitions()->ObjectTypeCoreStructures(QStringLiteral("T"), -1))
        structure->StructurePhysicalChecked = false;
    QStringList questions;
    ExecModalHandler = [&](QDialog& d) {
        questions << d.findChild<QLabel*>(QStringLiteral("Message"))->text().simplified();
        return 7;
    };
    Database->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("T"));
    Database->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("T"));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.at(0), GetTextFmt(10419, {QStringLiteral("THEAD")}) + QLatin1Char(' ') + GetText(10455));
    EXPECT_EQ(Columns("DEF_THEAD"), QStringList({"PRJ_ID", "LOCID", "RECID"}));
    EXPECT_EQ(Database->ObjectTypeDefinitions()->FindDefinitionsCoreStructure(QStringLiteral("THEAD"))
                  ->DefaultTableFieldDefs,
              nullptr);
}

// The rows of an object, and of a part of a project's objects, are read by project id and number: each object table
// has an index on both, also when it was made before the index was defined.
TEST_P(ObjectTypePhysicalTablesTest, ObjectTablesHaveAnIndexOnProjectAndNumberAlsoWhenMadeBeforeIt) {
    // whether the table ("QUARVO_" + the name) has its index on project id and number
    const auto indexed = [&](const char* ATable) {
        const QString table = QStringLiteral("QUARVO_") + QLatin1String(ATable);
        TStringList list;
        Db->QDO_TableGetIndexList(table, list);
        for (int i = 0; i < list.Count(); ++i)
            if (list[i].compare(table + QStringLiteral("_C1"), Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    Database->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("T"));
    EXPECT_TRUE(indexed("LOC_THEAD"));
    EXPECT_TRUE(indexed("LOC_TCLS"));

    // a table of an older database: the index goes, a row stays; the next check of the definitions makes it again
    Db->QDO_TableDropAllIndex(QStringLiteral("QUARVO_LOC_THEAD"));
    ASSERT_FALSE(indexed("LOC_THEAD"));
    Insert(QStringLiteral("LOC_THEAD"), QStringLiteral("PRJ_ID, LOCID, RECID, VAL"),
           {QStringLiteral("AAA001"), 7, 1, QStringLiteral("kept")});
    for (TQClass_TableStructure* structure :
         Database->ObjectTypeDefinitions()->ObjectTypeCoreStructures(QStringLiteral("T"), -1))
        structure->StructurePhysicalChecked = false;
    Database->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("T"));
    EXPECT_TRUE(indexed("LOC_THEAD"));
    EXPECT_EQ(Column(QStringLiteral("SELECT VAL FROM ") + Table(QStringLiteral("QUARVO_LOC_THEAD"))),
              QStringList({QStringLiteral("kept")}));

    // SQLite plans the statement of a part of a project's objects over the index, not over all the project's rows
    if (!Postgres() && !MySQL() && !Firebird()) {
        QSqlQuery plan(Db->QDO_SqlDatabase());
        ASSERT_TRUE(plan.exec(QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM QUARVO_LOC_THEAD WHERE (PRJ_ID = "
                                             "'AAA001') AND (LOCID IN (7, 8, 9)) ORDER BY LOCID, RECID")));
        QStringList steps;
        while (plan.next()) steps << plan.value(3).toString();
        EXPECT_TRUE(steps.join(' ').contains(QStringLiteral("QUARVO_LOC_THEAD_C1 (PRJ_ID=? AND LOCID=?)")))
            << steps.join('\n').toStdString();
    }
}

TEST_P(ObjectTypePhysicalTablesTest, DocumentDescriptionTablesHaveNoProjectId) {
    TQClass_ObjectTypeDefinitions& definitions = *Database->ObjectTypeDefinitions();
    auto* type = definitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("AD_FOTO"));
    TQClass_TableStructure* structure = definitions.AddCoreTableStructure(QStringLiteral("ADFOTO"));
    structure->GetDescription()->SetTab_Type(33);
    structure->GetFieldDefs()->AddField(QStringLiteral("ADC_ID"), QStringLiteral("N"), 10, 0);
    structure->GetFieldDefs()->AddField(QStringLiteral("CAPTION"), QStringLiteral("C"), 80, 0);
    type->AddCoreTableDescriptor(QStringLiteral("ADFOTO"));
    Database->OBJECTTYPE_CheckObjectTypeADCTables(QStringLiteral("AD_FOTO"));
    EXPECT_EQ(Columns("ADC_ADFOTO"), QStringList({"ADC_ID", "CAPTION"}));
}

QUARVO_INSTANTIATE_DATABASES(ObjectTypePhysicalTablesTest);

} // namespace
