// The alias editor of the document archive on SQLite and the three servers: rows written at once with a free ALIAS_ID,
// the database's alias list following, a picked folder stored without its trailing delimiter.
#include "archive/DocumentManagerTestSupport.h"

#include "archive/TDLG_ADC_EditAliasNames.h"
#include "config/TADCAliasNames.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/grid/TQuarvoCxGrid.h"

#include <QFileDialog>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Works the alias editor through its grid and its handlers RecordPosted and RecordDeleted, then
// compares three places that must agree: the grid's table, the stored rows and the database's
// alias list. The alias tables have to be created first and SetupGrid called before the grid is
// used. StoredIDs reads the rows from the database each time, so it does not depend on what the
// dialog holds.
class AliasNamesDialogTest : public DocumentManagerFixture<ServerEditorTest> {
protected:
    // Reads the rows into a table of its own and gives each as "id=name", from fields 0 and 1,
    // such as "1=SCANS".
    QStringList StoredIDs() {
        auto table = CreateRoot<TQClass_Table>();
        Database().DOCUMENTS_ReadAliasNames(*table);
        QStringList ids;
        for (int i = 0; i < table->RecordCount(); ++i)
            ids << table->GetRecord(i)->GetValue(0) + QLatin1Char('=') + table->GetRecord(i)->GetValue(1);
        return ids;
    }
};

TEST_P(AliasNamesDialogTest, InsertedRowsTakeTheNextFreeIdTheAliasListFollowsAndDeletedRowsGo) {
    Database().DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
    TDLG_ADC_EditAliasNames dialog(Database());
    dialog.SetupGrid();
    ASSERT_NE(dialog.EditGrid, nullptr);
    // The order of insertion decides the ids: SCANS gets 1 and PLANS gets 2.
    for (const char* name : {"SCANS", "PLANS"}) {
        dialog.BtInsert->click();
        TQClass_Record* record = dialog.EditGrid->FocusedQuarvoRecord();
        ASSERT_NE(record, nullptr);
        record->SetValue(1, QLatin1String(name));
        record->SetValue(2, QStringLiteral("C:\\") + QLatin1String(name));
        // the grid posts the new row itself
        dialog.EditGrid->PostDataEdit();
    }
    EXPECT_EQ(StoredIDs(), (QStringList{"1=SCANS", "2=PLANS"}));
    // The alias list is searched by the name between dollar signs, while the row stores the bare
    // name.
    ASSERT_NE(Database().DocumentAliasNames()->GetAlias(QStringLiteral("$PLANS$")), nullptr);
    EXPECT_EQ(Database().DocumentAliasNames()->GetAlias(QStringLiteral("$PLANS$"))->Param, QStringLiteral("C:\\PLANS"));

    // an update keeps the id; a deletion removes the row and the alias
    const auto row = [&](const char* AName) {
        // Finds a row by its present name and returns null if there is none, so a renamed row has
        // to be looked up by the new name.
        for (int i = 0; i < dialog.AliasTab->RecordCount(); ++i)
            if (dialog.AliasTab->GetRecord(i)->GetValue(1) == QLatin1String(AName)) return dialog.AliasTab->GetRecord(i);
        return static_cast<TQClass_Record*>(nullptr);
    };
    ASSERT_TRUE(row("SCANS") && row("PLANS"));
    row("SCANS")->SetValue(1, QStringLiteral("PHOTOS"));
    // The second argument is false for a row that exists already and true for a new one. The
    // renamed row therefore keeps id 1.
    dialog.RecordPosted(*row("PHOTOS"), false);
    dialog.RecordDeleted(*row("PLANS"));
    EXPECT_EQ(StoredIDs(), (QStringList{"1=PHOTOS"}));
    EXPECT_EQ(Database().DocumentAliasNames()->GetAlias(QStringLiteral("$PLANS$")), nullptr);
    EXPECT_NE(Database().DocumentAliasNames()->GetAlias(QStringLiteral("$PHOTOS$")), nullptr);
}

TEST_P(AliasNamesDialogTest, AFailingWriteReachesTheCallerAndTheGridKeepsItsRows) {
    Database().DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
    TDLG_ADC_EditAliasNames dialog(Database());
    dialog.SetupGrid();
    dialog.BtInsert->click();
    TQClass_Record* record = dialog.EditGrid->FocusedQuarvoRecord();
    ASSERT_NE(record, nullptr);
    record->SetValue(1, QStringLiteral("SCANS"));
    // Without its table the next write must fail.
    Database().Connection().QDO_ExecDirect(QStringLiteral("DROP TABLE ") +
                                           Database().Connection().QDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCALIAS")));
    // The handler is called directly, so the exception has to come out of it to the caller and
    // must not be swallowed.
    EXPECT_THROW(dialog.RecordPosted(*record, true), std::exception);
    // The row typed by the user is still in the grid's table after the failure.
    EXPECT_EQ(dialog.AliasTab->RecordCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Systems, AliasNamesDialogTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"));

// The folder button's folder loses its trailing delimiter, whichever the dialog gave.
TEST(AliasNamesFolderTest, APickedFolderIsStoredWithoutItsTrailingDelimiter) {
    // The lone "/" stays as it is, since removing it would leave an empty folder; "C:\Data" has
    // nothing to lose.
    for (const auto& [picked, stored] : {std::pair{"C:\\Data\\", "C:\\Data"}, std::pair{"/srv/scans/", "/srv/scans"},
                                         std::pair{"C:\\Data", "C:\\Data"}, std::pair{"/", "/"}})
        EXPECT_EQ(TDLG_ADC_EditAliasNames::PickedFolder(QLatin1String(picked)), QLatin1String(stored)) << picked;
}

} // namespace
