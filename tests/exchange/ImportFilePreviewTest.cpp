// The import-file preview panel in a test dialog (CSV and workbook fixtures, the selection, deleting rows and reading
// them again, a damaged workbook that gives the owner's controls back), the format-options dialog and the selection
// dialog of the database file an export writes into.
#include "exchange/import/QuarvoImportFilePreview.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_Quarvo.h"
#include "database/TQDODatabase.h"
#include "exchange/import/QuarvoImportHelper.h"
#include "exchange/import/TDlg_QuarvoImport_DataSourceOptions.h"
#include "exchange/import/TQClass_QMesImport.h"
#include "exchange/publications/TFrmSelectAccessDB.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/MethodTestSupport.h"
#include "support/PdfTools.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_QMesImportRecordInfo.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Fixture that stands in for the user. Modal dialogs end up in the handler set in SetUp, where
// ChosenFile answers file dialogs, OnDialog takes the others, and whatever remains is kept as
// message text. Tests therefore set these members before the call that opens a dialog.
class ImportFilePreviewTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // File dialogs are tested first, so OnDialog is not called for them. Without OnDialog a
        // dialog counts as a message: its text goes to Messages and the answer is Yes, which lets
        // a confirmation pass unattended.
        ExecModalHandler = [this](QDialog& ADialog) -> int {
            if (auto* files = qobject_cast<QFileDialog*>(&ADialog)) {
                // An empty ChosenFile plays the user who cancels the file dialog.
                if (ChosenFile.isEmpty()) return int(QDialog::Rejected);
                files->selectFile(ChosenFile);
                return int(QDialog::Accepted);
            }
            if (OnDialog) return OnDialog(ADialog);
            Messages << DialogText(ADialog);
            return int(mrYes);
        };
        // Errors handed to the bridge are collected instead of shown, so a test can count them.
        QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) { Errors << QString::fromUtf8(E.what()); };
        Owner.resize(700, 500);
        Preview = new TQuarvoImportFilePreview(&Owner);
        Start = new QPushButton(QStringLiteral("Start"), &Owner);
        auto* column = new QVBoxLayout(&Owner);
        column->addWidget(Preview);
        column->addWidget(Start);
        // the owner's controls are off while a workbook loads
        Preview->ImportHelper()->OnStartOpen = [this](TQuarvoImportHelper*) { Start->setEnabled(false); };
        // Runs after a failed load as well as a good one. Finished therefore counts ended loads,
        // not successful ones.
        Preview->OnFinishExcelOpen = [this](TQuarvoImportFilePreview*) {
            Start->setEnabled(true);
            ++Finished;
        };
        Owner.show();
    }
    // The handler captures this fixture, so it must not stay installed once the fixture is gone.
    void TearDown() override { ExecModalHandler = nullptr; }
    // Writes in binary mode, so the \r\n in the fixtures reaches the disk unchanged. The file is
    // closed when the function returns, before the panel reads it. A failed write marks the test
    // as failed but still returns the path.
    QString Written(const QString& AName, const QByteArray& ABytes) {
        const QString path = Folder.filePath(AName);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(ABytes) == ABytes.size());
        return path;
    }
    // Returns -1 when there is no grid, which keeps that case apart from a grid with 0 rows.
    int GridRows() const {
        return Preview->TableGrid ? Preview->TableGrid->QuarvoRootLevelView()->MainView()->model()->rowCount() : -1;
    }
    // Runs the event loop until ACount loads have ended or five seconds have passed. The count is
    // cumulative within a test: the second load is awaited with 2, not 1.
    bool WaitForFinish(int ACount) {
        QElapsedTimer timer;
        timer.start();
        while (Finished < ACount && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return Finished >= ACount;
    }
    // Declared before Owner and so destroyed after it: the files outlive the panel that reads
    // them.
    QTemporaryDir Folder;
    QDialog Owner;
    TQuarvoImportFilePreview* Preview = nullptr;
    QPushButton* Start = nullptr;
    QString ChosenFile;
    std::function<int(QDialog&)> OnDialog;
    QStringList Messages;
    QStringList Errors;
    int Finished = 0;
};

TEST_F(ImportFilePreviewTest, ATextFileShowsItsRowsAndDeletedRowsComeBackWithTheNextRead) {
    // isHidden tells whether the widget itself was hidden, independent of whether its parents are
    // visible.
    EXPECT_TRUE(Preview->PNTable->isHidden());
    EXPECT_EQ(Preview->LBFile->Caption(), QStringLiteral("<Choose an import file>"));
    int changes = 0;
    Preview->OnChange = [&](TQuarvoImportFilePreview*) { ++changes; };
    ChosenFile = Written(QStringLiteral("levels.csv"), "ID;DEPTH [m]\r\nB1;2.5\r\nB2;3\r\nB3;4\r\n");
    // Button 1 opens the file dialog, which the handler answers with ChosenFile.
    Preview->SpeedButtonClick(1);
    EXPECT_EQ(Preview->ImportFile(), ChosenFile);
    EXPECT_EQ(Preview->TableList->count(), 6);
    EXPECT_FALSE(Preview->PNTableOptions->isHidden());
    EXPECT_EQ(Preview->DateFormat(), QStringLiteral("DD.MM.YYYY"));
    // A text file's import table is picked by its separator. With ";" the first of the four lines
    // gives the headings and the other three become rows.
    Preview->SetImportTable(QStringLiteral(";"));
    EXPECT_EQ(GridRows(), 3);
    // the unit of a heading stays in the text column's heading
    EXPECT_EQ(Preview->TableGrid->QuarvoRootLevelView()->ColumnCaption(1), QStringLiteral("DEPTH [m]"));
    EXPECT_GT(changes, 1);
    // No row has been selected by the test, yet the selection is not empty. That changes below,
    // after SetSelectAllRecords(false).
    EXPECT_FALSE(Preview->EmptySelection());

    Preview->SetAllowDelete(true);
    EXPECT_TRUE(Preview->BTAll->isHidden());
    EXPECT_FALSE(Preview->BTDelete->isHidden());
    // Receives the number of records left in the table, not the number removed.
    int deleted = 0;
    Preview->OnAfterDeleteRecords = [&](TQuarvoImportFilePreview*, TQClass_Table* ATable) { deleted = ATable->RecordCount(); };
    QTableView* view = Preview->TableGrid->QuarvoRootLevelView()->MainView();
    // Clearing first makes row 0 the only selected row, so exactly one of the three records goes
    // and two remain.
    view->clearSelection();
    view->selectRow(0);
    Preview->SpeedButtonClick(3);
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(Preview->ImportHelper()->ImportData()->RecordCount(), 2);
    // Deleting changed only the loaded data. The refresh reads the file again and all three rows
    // are back.
    Preview->RefreshPreview();
    EXPECT_EQ(GridRows(), 3);

    // a name the list lacks leaves the grid
    Preview->SetImportTable(QStringLiteral("#"));
    EXPECT_EQ(GridRows(), 3);
    Preview->SetSelectAllRecords(false);
    Preview->RefreshPreview();
    // Earlier messages are dropped so that the check below sees only what EmptySelection shows.
    // Besides returning true, it reports text 4158.
    Messages.clear();
    EXPECT_TRUE(Preview->EmptySelection());
    EXPECT_TRUE(Messages.join(QString()).contains(GetText(4158))) << Messages.join(QLatin1Char('/')).toStdString();

    // a table without records shows text 4157 in place of a grid
    Preview->SetImportFile(Written(QStringLiteral("empty.csv"), "ID;DEPTH\r\n"));
    Preview->SetImportTable(QStringLiteral(";"));
    EXPECT_EQ(Preview->TableGrid, nullptr);
    EXPECT_EQ(Preview->LBInfo->Caption(), GetText(4157));
}

TEST_F(ImportFilePreviewTest, AWorkbookLoadsAndADamagedOneGivesTheControlsBack) {
    const QString book = Folder.filePath(QStringLiteral("sheet.xlsx"));
    // An assertion, because the rest of the test depends on the generated workbook.
    ASSERT_EQ(RunPdfTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/make_xlsx.py"), book})
                  .ExitCode,
              0);
    Preview->SetImportFile(book);
    // SetImportFile returns while the workbook is still loading, so this must be checked before
    // WaitForFinish processes events.
    EXPECT_FALSE(Start->isEnabled());
    ASSERT_TRUE(WaitForFinish(1));
    EXPECT_TRUE(Start->isEnabled());
    EXPECT_EQ(Preview->TableList->count(), 2);
    Preview->SetImportTable(QStringLiteral("Data"));
    EXPECT_EQ(GridRows(), 2);

    // The content begins with the signature of a zip archive, the container of xlsx files, but no
    // workbook follows.
    Preview->SetImportFile(Written(QStringLiteral("damaged.xlsx"), "PK\x03\x04 not a workbook"));
    EXPECT_FALSE(Start->isEnabled());
    // The good workbook was load 1, this one is load 2.
    ASSERT_TRUE(WaitForFinish(2));
    EXPECT_TRUE(Start->isEnabled());
    // The two tables of the previous workbook must not stay in the list.
    EXPECT_EQ(Preview->TableList->count(), 0);
    // The failure arrives through the bridge, not as an exception from SetImportFile, and it is
    // reported once.
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains(QStringLiteral("damaged.xlsx")));
}

TEST_F(ImportFilePreviewTest, AnAccessFileShowsItsTablesWithoutHeaderNorDateFormat) {
    const QString file = Folder.filePath(QStringLiteral("site.mdb"));
    const TToolRun made = RunPdfTool(QStringLiteral("/usr/bin/python3"),
                                     {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/make_mdb.py"), file});
    ASSERT_EQ(made.ExitCode, 0) << made.Output;
    // Unlike a workbook, a database file has its tables listed when the call returns, so nothing
    // is awaited.
    Preview->SetImportFile(file);
    EXPECT_TRUE(Preview->PNTableOptions->isHidden());
    EXPECT_EQ(Preview->DateFormat(), QString());
    ASSERT_EQ(Preview->TableList->count(), 2);
    EXPECT_EQ(Preview->TableList->itemText(0), QStringLiteral("Borehole"));
    Preview->SetImportTable(QStringLiteral("Borehole"));
    EXPECT_EQ(GridRows(), 3);
    TQuarvoCxTableView* view = Preview->TableGrid->QuarvoRootLevelView();
    QStringList captions;
    for (int c = 0; c < view->ColumnCount(); ++c) captions << view->ColumnCaption(c);
    // Searches all captions, so the test does not depend on the column order.
    EXPECT_TRUE(captions.contains(QStringLiteral("Depth [m]"))) << captions.join(QLatin1Char('/'));

    // Here the error is thrown by the call itself. The grid of the table shown before is gone
    // afterwards.
    EXPECT_ANY_THROW(Preview->SetImportFile(Written(QStringLiteral("old.mdb"), "no database")));
    EXPECT_EQ(Preview->TableGrid, nullptr);
    EXPECT_TRUE(Preview->PNTableOptions->isHidden());
    EXPECT_EQ(Preview->DateFormat(), QString());
    Preview->SetImportFile(Folder.filePath(QStringLiteral("ways.shp")));
    // The options panel and the date format follow separate rules: this file type shows the panel
    // but has no date format.
    EXPECT_FALSE(Preview->PNTableOptions->isHidden());
    EXPECT_EQ(Preview->DateFormat(), QString());
}

// The format options of a by-column layout over the fields SMP, PAR and VAL.
class DataSourceOptionsTest : public ImportFilePreviewTest {
protected:
    void SetUp() override {
        ImportFilePreviewTest::SetUp();
        Source = CreateRoot<TQClass_QMesImportDataSource>();
        Source->SetImportFormat(TQMesImportFormat::qmipfo_ldm);
        Source->OptionsLDM()->GroupFields()->AddString(QStringLiteral("SMP"));
        Source->OptionsLDM()->SetParameterField(QStringLiteral("PAR"));
        Source->OptionsLDM()->SetValueField(QStringLiteral("VAL"));
        Fields = CreateRoot<TQClass_FieldDefs>();
        // The names match those set in the options above, so the dialog can find each configured
        // field among the definitions.
        for (const char* name : {"SMP", "PAR", "VAL"}) Fields->AddTextFieldDef(QString::fromLatin1(name), 20, QString());
    }
    // Opens the options dialog and runs AActions on it in place of a user. The dialog's own result
    // becomes the modal result, and the return value is that of ExecuteDataSourceOptionsDialog:
    // true only when the options were changed.
    bool Execute(const std::function<void(TDlg_QuarvoImport_DataSourceOptions&)>& AActions) {
        OnDialog = [&](QDialog& ADialog) -> int {
            auto* dialog = dynamic_cast<TDlg_QuarvoImport_DataSourceOptions*>(&ADialog);
            // Any other dialog is a message raised by the options dialog. Its text is kept and it
            // is answered with OK.
            if (!dialog) {
                Messages << DialogText(ADialog);
                return int(mrOk);
            }
            OnDialog = nullptr;
            AActions(*dialog);
            return dialog->result();
        };
        return ExecuteDataSourceOptionsDialog(Source.get(), Fields.get(), TQuarvoImportFileType::qift_xls2007);
    }
    std::unique_ptr<TQClass_QMesImportDataSource> Source;
    std::unique_ptr<TQClass_FieldDefs> Fields;
};

TEST_F(DataSourceOptionsTest, OkWithoutChangeIsNoChangeAndRefusalsKeepTheDialogOpen) {
    EXPECT_FALSE(Execute([](TDlg_QuarvoImport_DataSourceOptions& D) {
        EXPECT_EQ(D.GetHelpID(), 8823);
        EXPECT_FALSE(D.RBOCT->isEnabled());
        EXPECT_TRUE(D.RBLDM->isChecked());
        D.BtnOK->click();
    }));
    const auto refuse = [this](TDlg_QuarvoImport_DataSourceOptions& D) {
        // the grouping field also as parameter field
        D.CBParamField->setCurrentIndex(D.CBParamField->findText(QStringLiteral("SMP")));
        D.BtnOK->click();
        // A result of 0 means that neither OK nor Cancel has closed the dialog. Both texts come in
        // a single message.
        EXPECT_EQ(D.result(), 0);
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Messages[0].contains(GetText(8965)) && Messages[0].contains(GetText(8966))) << Messages[0].toStdString();
        D.BtnCancel->click();
    };
    EXPECT_FALSE(Execute(refuse));
    // The choice of SMP was made only in the dialog; Source still holds PAR.
    EXPECT_EQ(Source->OptionsLDM()->ParameterField(), QStringLiteral("PAR"));
    Messages.clear();
    EXPECT_FALSE(Execute([this](TDlg_QuarvoImport_DataSourceOptions& D) {
        // Unchecks the only grouping field, which OK refuses with text 8962.
        D.LDMGroupFields->Root()->Items(0)->SetChecked(false);
        D.BtnOK->click();
        EXPECT_EQ(D.result(), 0);
        EXPECT_TRUE(Messages.join(QString()).contains(GetText(8962)));
        // Switches the format and then cancels. Neither this nor the unchecked field may reach
        // Source, as the two checks after the call confirm.
        D.RBSDM->click();
        D.BtnCancel->click();
    }));
    EXPECT_EQ(Source->ImportFormat(), TQMesImportFormat::qmipfo_ldm);
    EXPECT_EQ(Source->OptionsLDM()->GroupFields()->Count(), 1);
    EXPECT_TRUE(Execute([](TDlg_QuarvoImport_DataSourceOptions& D) {
        D.RBSDM->click();
        EXPECT_FALSE(D.CBParamField->isEnabled());
        D.BtnOK->click();
    }));
    EXPECT_EQ(Source->ImportFormat(), TQMesImportFormat::qmipfo_sdm);
}

TEST_F(ImportFilePreviewTest, TheDatabaseDialogRefusesMissingChoicesAndCreatesAnOpenableFile) {
    // The text holds database and table separated by "|". Here the database part is empty and the
    // table is T1.
    QString text = QStringLiteral("|T1");
    OnDialog = [&](QDialog& ADialog) -> int {
        auto* dialog = dynamic_cast<TFrmSelectAccessDB*>(&ADialog);
        if (!dialog) {
            Messages << DialogText(ADialog);
            return int(mrOk);
        }
        OnDialog = nullptr;
        EXPECT_EQ(dialog->Edt_Table->text(), QStringLiteral("T1"));
        ChosenFile = Folder.filePath(QStringLiteral("chosen.sqlite"));
        dialog->Btn_DBSelect->click();
        ChosenFile.clear();
        dialog->Btn_DBSelect->click();   // cancelled: no database again
        // First refused OK, because the cancelled selection left no database.
        dialog->BtnOK->click();
        dialog->Edt_Table->setText(QStringLiteral("my table"));
        dialog->RdB_DBCreate->click();
        EXPECT_FALSE(dialog->Btn_DBSelect->isEnabled());
        ChosenFile = Folder.filePath(QStringLiteral("new.sqlite"));
        dialog->Btn_DBCreate->click();
        // Second refused OK: a database is now named, but the table name contains a space.
        dialog->BtnOK->click();
        dialog->Edt_Table->setText(QString());
        // Third refused OK, with an empty table name. Only the fourth, with RESULTS, is accepted.
        dialog->BtnOK->click();
        dialog->Edt_Table->setText(QStringLiteral("RESULTS"));
        dialog->BtnOK->click();
        return dialog->result();
    };
    ASSERT_TRUE(SelectAccessDB(7648, true, text));
    // One message for each refused OK, in the order of the clicks.
    EXPECT_EQ(Messages, QStringList({GetText(7659), GetText(7658), GetText(2495)}));
    const QString created = Folder.filePath(QStringLiteral("new.sqlite"));
    EXPECT_EQ(text, created + QStringLiteral("|RESULTS"));
    TQDODatabase database;
    // Opening the new file shows that the dialog created a usable SQLite database and did not just
    // return a path.
    database.QDO_OpenConnection(TQDODatabase::QDO_SQLiteConnectionString(created), QString(), true);
    EXPECT_TRUE(database.IsOpen());
    database.QDO_CloseDataBase();

    // Cancel leaves the text
    OnDialog = [](QDialog&) { return int(mrCancel); };
    QString kept = QStringLiteral("a.sqlite");
    EXPECT_FALSE(SelectAccessDB(7648, false, kept));
    EXPECT_EQ(kept, QStringLiteral("a.sqlite"));
}

} // namespace
