// The measurement-data export through the real main window: at the filter query node of a well with three filters
// (the second without records) "Publish and export" offers "Export measurement data"; its frame takes the method's
// options and the registry settings, and the runs write a workbook (read back by openpyxl) and a CSV file.
#include "editors/measurement/MesEditorFixture.h"

#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "exchange/publications/TMeth_Publication.h"
#include "exchange/publications/TQClass_ExportOptions.h"
#include "exchange/publications/TQClass_PublicationMethodExportMES.h"
#include "exchange/publications/TQFRM_PublicationMethodExportMES.h"
#include "runtime/ui/QuarvoControls.h"
#include "support/PropertiesDialogRunner.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Builds one well with filters and measurement records for each test and drives the publication
// window from inside the handler that takes the place of its modal loop. SetUp fills WellNumber,
// Filters and FilterQuery. A test then calls Export with a callback that sets the options in the
// frame; the window runs the export when the callback is done. Afterwards the test reads the
// written file, the registry and Messages, so these checks belong after Export, while checks on
// the method or frame belong in the callback.
class MeasurementExportTest : public MesEditorFixture {
protected:
    void SetUp() override {
        MesEditorFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the well would be written on an unfinished fixture.
        if (HasFatalFailure()) return;
        AddThreeFilters();
    }

    // A well "GWM 1" with the filters F1 to F3; GWL records: two of F1, none of F2, one of F3.
    void AddThreeFilters() {
        const QStringList names = {QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3")};
        // The first callback fills the new object; the second collects the INVID of its filter
        // rows into Filters, because these ids are assigned at run time and the records below need
        // them.
        WellNumber = WriteNewObject(
            Database(), EditorProjectID, QStringLiteral("QVBORE"),
            [&](TQClass_QuarvoObject& AObject) {
                AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("GWM 1"), true);
                TQClass_Table* screens = AObject.TABLES_TableNeeded(QStringLiteral("QVBSCRN"));
                ASSERT_NE(screens, nullptr);
                for (int i = 0; i < names.size(); ++i) {
                    TQClass_Record* record =
                        screens->TableData()->AppendRecord(screens->TableData()->RecordIDs_GetFreeRecordID(), true);
                    record->SetValue(screens->FindFieldIndex(QStringLiteral("INVID")), AObject.TABLES_GetNewInvID(screens));
                    record->SetValue(screens->FindFieldIndex(QStringLiteral("INVNAME")), names[i]);
                    // The screens follow each other without overlapping: i = 0 gives 4 to 8, i = 1
                    // gives 9 to 13 and i = 2 gives 14 to 18.
                    record->SetValue(screens->FindFieldIndex(QStringLiteral("INVZBEG")), QString::number(4 + 5 * i));
                    record->SetValue(screens->FindFieldIndex(QStringLiteral("INVZEND")), QString::number(8 + 5 * i));
                }
                screens->TableData()->WasUpdateC = true;
            },
            {TPJO_SaveLOCOption::slo_CalcUpdateFlags, TPJO_SaveLOCOption::slo_History},
            [&](TQClass_QuarvoObject& AObject) {
                const TQClass_Table* screens = AObject.TABLES_FindTable(QStringLiteral("QVBSCRN"));
                for (int r = 0; r < screens->RecordCount(); ++r)
                    Filters << screens->GetRecord(r)->GetValue(screens->FindFieldIndex(QStringLiteral("INVID")));
            });
        // Must stand before the records are written, which index Filters[0] and Filters[2]. The
        // tests rely on the row order too: index 0 is F1, index 2 is F3.
        ASSERT_EQ(Filters.size(), 3);
        TStringList invTypes;
        invTypes.Add(QStringLiteral("FIL"));
        const TQClass_MeasurementDataType* system =
            QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("GWL"));
        ASSERT_NE(system, nullptr);
        // The database gets the data type, tied to the type FIL, before records of it are written.
        ASSERT_TRUE(Database().MEASUREMENTS_ROOT_AddDataType(*system, {}, invTypes, nullptr));
        // The three values differ and have exact binary forms, so each can be found in the output
        // by its plain text.
        WriteRecords(QStringLiteral("GWL"), {{Filters[0], "DEPTHW", 2.5}, {Filters[0], "DEPTHW", 2.75},
                                             {Filters[2], "DEPTHW", 3.5}});
        auto& mesPoints = *dynamic_cast<TQOMDB_MesPoints*>(Project().GetMesPointsNode());
        mesPoints.TreeViewUI_ExpandNode(false);
        FilterQuery = AddInvTypeQuery(mesPoints, QStringLiteral("FIL"));
        FilterQuery->TreeViewUI_ExpandNode(false);
    }

    // Starts "Publish and export" at the node, selects the measurement export and hands its method and frame to
    // ADrive; after ADrive the window runs it. Other windows are recorded as "caption|text" and answered with OK.
    void Export(TQOM_Elementar& ANode,
                const std::function<void(TQClass_PublicationMethodExportMES&, TQFRM_PublicationMethodExportMES&)>& ADrive) {
        // Set before StartAt, which opens the window. Dialogs that open while ADrive or the run is
        // active come through this same handler again; the cast tells them from the publication
        // window.
        ExecModalHandler = [&](QDialog& D) {
            auto* form = dynamic_cast<TMeth_Publication*>(&D);
            if (!form) {
                Messages << MessageRecord(D);
                return mrOk;
            }
            // No modal loop runs here, so the window is shown and its events are processed by hand
            // before its method list is searched.
            form->show();
            QCoreApplication::processEvents();
            TQuarvoTreeNode* item = form->MethodListView->FindItemByCaption(GetText(7206), false);
            EXPECT_NE(item, nullptr);
            // The lambda returns a value, which rules out the ASSERT macros; EXPECT reports the
            // failure and the return ends the window without a run.
            if (!item) return mrCancel;
            form->MethodListView->SetCurrentNode(item);
            // The selection has to take effect first, since the method and its frame are looked up
            // next.
            QCoreApplication::processEvents();
            auto* method = dynamic_cast<TQClass_PublicationMethodExportMES*>(form->SelectedMethod());
            TQFRM_PublicationMethodExportMES* frame = nullptr;
            // findChildren goes by Qt's meta-object, so the exact frame type is found by
            // dynamic_cast. If several match, the last one counts.
            for (QFrame* child : form->findChildren<QFrame*>())
                if (auto* found = dynamic_cast<TQFRM_PublicationMethodExportMES*>(child)) frame = found;
            EXPECT_NE(method, nullptr);
            EXPECT_NE(frame, nullptr);
            if (!method || !frame) return mrCancel;
            ADrive(*method, *frame);
            // Lets the changes made by ADrive reach the window before the state of its OK button
            // is checked.
            QCoreApplication::processEvents();
            EXPECT_TRUE(form->Btn_Ok->isEnabled());
            form->Btn_Ok->click();
            QCoreApplication::processEvents();
            form->hide();
            return mrOk;
        };
        StartAt(ANode, TMethodIdent::CWT_Publication);
    }
    // The data type GWL chosen in the frame and the target of the format.
    static void Choose(TQFRM_PublicationMethodExportMES& AFrame, TQuarvoRadioButton* AFormat, TQuarvoButtonEdit* AFile,
                       const QString& AFileName) {
        // Matched by the identifier at the end of the item, so the display name before it does not
        // matter. Without a match the selection stays as it was.
        for (int i = 0; i < AFrame.cbDataTypes->count(); ++i)
            if (AFrame.cbDataTypes->itemText(i).endsWith(QStringLiteral("[GWL]"))) AFrame.cbDataTypes->setCurrentIndex(i);
        AFormat->click();
        AFile->setText(AFileName);
    }
    // Gives one line per row as sheet name, tab, then the cells joined by "|", an empty cell as
    // empty text: cells F1, none, 2.5 become "F1||2.5". On failure the text holds Python's error
    // output, which the row count check of the test then prints.
    static QString WorkbookRows(const QString& AFile) {
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import openpyxl,sys; wb=openpyxl.load_workbook(sys.argv[1]); "
                                     "print('\\n'.join(ws.title+'\\t'+'|'.join('' if c.value is None else str(c.value) "
                                     "for c in row) for ws in wb.worksheets for row in ws.iter_rows()))"),
                      AFile});
        if (!python.waitForFinished(30000) || python.exitCode() != 0)
            return QStringLiteral("failed: ") + QString::fromUtf8(python.readAllStandardError());
        // The line break that print adds would otherwise count as one more row after splitting.
        QString rows = QString::fromUtf8(python.readAllStandardOutput());
        while (rows.endsWith(QLatin1Char('\n'))) rows.chop(1);
        return rows;
    }
    QString PointName(int AIndex) const { return FilterNode(AIndex).GetUserClassName(); }

    // Collects over all Export calls of a test, so it is cleared before a second run whose
    // messages are to be judged alone.
    QStringList Messages;
};

// Exports twice to the same file: first everything on one sheet, then one sheet per point. The
// second run also shows that choices of the first were kept.
TEST_F(MeasurementExportTest, AWorkbookTakesThePointsWithRecordsOnOneSheetOrOneSheetEach) {
    const QString file = QDir::tempPath() + QStringLiteral("/mes/levels.xlsx");
    Export(*FilterQuery, [&](TQClass_PublicationMethodExportMES& AMethod, TQFRM_PublicationMethodExportMES& AFrame) {
        // Checked before Choose clicks a format, so Excel is the format the frame starts with.
        EXPECT_TRUE(AFrame.gbOptionsExcel->isVisibleTo(&AFrame));
        Choose(AFrame, AFrame.RB_Excel, AFrame.bteOptDestFile_Excel, file);
        AFrame.cbOpExcelStart->setChecked(false);
        AFrame.cbExcelHeader->SelectEnumerationItem(int(TExportHeaderType::meh_Shortname));
        // The controls must have passed their values on to the method by now, as OK is clicked
        // right after this callback.
        EXPECT_EQ(AMethod.DataTypeDescriptor(), QStringLiteral("GWL"));
        EXPECT_EQ(AMethod.GetExportOptions_Excel()->OutFileName(), file);
        EXPECT_FALSE(AMethod.GetExportOptions_Excel()->StartExcel());
    });
    QStringList rows = WorkbookRows(file).split(QLatin1Char('\n'));
    ASSERT_EQ(rows.size(), 4) << rows.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(rows[0].contains(QStringLiteral("|LONGNAME|"))) << rows[0].toStdString();
    EXPECT_FALSE(rows[0].contains(QStringLiteral("INVID"))) << "no id fields by default";
    // The bars make this a match on a whole inner cell, so 2.5 is not found in 12.5; a value in
    // the first or last column would not be found.
    EXPECT_EQ(rows.filter(QStringLiteral("|2.5|")).size() + rows.filter(QStringLiteral("|2.75|")).size() +
                  rows.filter(QStringLiteral("|3.5|")).size(),
              3)
        << rows.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(rows.filter(QStringLiteral("|F2|")).size(), 0) << "the point without records adds no row";
    EXPECT_TRUE(Messages.isEmpty() || Messages.last().contains(QStringLiteral("3"))) << Messages.join('\n').toStdString();

    // one sheet per point with records, named after it, each with its heading
    Messages.clear();
    // Without this, a second run that wrote nothing could be judged by the workbook of the first.
    QFile::remove(file);
    Export(*FilterQuery, [&](TQClass_PublicationMethodExportMES& AMethod, TQFRM_PublicationMethodExportMES& AFrame) {
        EXPECT_EQ(AMethod.DataTypeDescriptor(), QStringLiteral("GWL")) << "the registry keeps the data type";
        Choose(AFrame, AFrame.RB_Excel, AFrame.bteOptDestFile_Excel, file);
        AFrame.cbOpExcelSheets->setChecked(true);
        AFrame.cbOpExcelStart->setChecked(false);
    });
    rows = WorkbookRows(file).split(QLatin1Char('\n'));
    QStringList sheets;
    for (const QString& row : rows)
        if (const QString sheet = row.section(QLatin1Char('\t'), 0, 0); !sheets.contains(sheet)) sheets << sheet;
    // a worksheet caption has no ":" (the adapter writes a blank)
    const auto caption = [&](int AIndex) { return PointName(AIndex).replace(QLatin1Char(':'), QLatin1Char(' ')).left(31); };
    // Names are cut to 31 characters, the longest Excel allows for a sheet. F2 is missing from the
    // list, so a point without records gets no empty sheet.
    EXPECT_EQ(sheets, (QStringList{caption(0), caption(2)})) << rows.join(QLatin1Char('\n')).toStdString();
    // F1 gives a heading and two records, F3 a heading and one: 3 + 2 = 5.
    EXPECT_EQ(rows.size(), 5) << "two headings and three records";
    // The default passed is false, so only a value really written as true passes.
    EXPECT_TRUE(UserRegReadBool(QStringLiteral("ChildWindows\\MesExport\\Excel"), QString(),
                                QStringLiteral("MesPointWorkSheets"), false));
}

// Runs the CSV format with the object fields switched off and the visible name switched on, then
// checks the message, the columns and the stored setting.
TEST_F(MeasurementExportTest, ACSVRunReportsItsCountAndTheBoxesChangeTheColumns) {
    const QString file = QDir::tempPath() + QStringLiteral("/mes/levels.csv");
    Export(*FilterQuery, [&](TQClass_PublicationMethodExportMES& AMethod, TQFRM_PublicationMethodExportMES& AFrame) {
        Choose(AFrame, AFrame.RB_CSV, AFrame.bteOptDestFile_CSV, file);
        EXPECT_TRUE(AFrame.gbOptionsCSV->isVisibleTo(&AFrame));
        EXPECT_FALSE(AFrame.gbOptionsExcel->isVisibleTo(&AFrame));
        // the general-data box of the CSV options switches the object fields, not the id fields
        AFrame.cbOpObjFields_CSV->setChecked(false);
        EXPECT_FALSE(AMethod.ExportObjectFields());
        EXPECT_FALSE(AMethod.ExportIdFields());
        AFrame.cbOpVisName_CSV->setChecked(true);
        AFrame.cbCSVHeader->SelectEnumerationItem(int(TExportHeaderType::meh_Shortname));
        EXPECT_EQ(AMethod.GetOutputFormat(), TExportFileFormat::meff_CSV);
    });
    // Comparing the whole list also proves that no other dialog appeared. The count put in for
    // "%s" is that of the records, not of the points.
    EXPECT_EQ(Messages, (QStringList{GetText(7207) + QLatin1Char('|') + GetText(7321) + QLatin1Char(' ') +
                                     QString(GetText(6266)).replace(QStringLiteral("%s"), QStringLiteral("3"))}));
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // A byte order mark left in place would become part of the first heading and break its
    // comparison. Skipping empty parts drops the piece after the last line break.
    const QStringList lines = QString::fromUtf8(csv.readAll()).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n"),
                                                                                         Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    const QStringList heading = lines[0].split(QLatin1Char(','));
    EXPECT_EQ(heading.value(0), QStringLiteral("VISNAME"));
    EXPECT_TRUE(heading.contains(QStringLiteral("LONGNAME")));
    EXPECT_TRUE(heading.contains(QStringLiteral("INVNAME")));
    // On a string list, contains compares whole headings, unlike the substring search on a
    // workbook row.
    for (const char* gone : {"INVID", "SMPID", "INVTYPE", "PARSMPID", "PRJ_ID", "LOCID", "SHORTNAME", "XCOORD", "INVZBEG"})
        EXPECT_FALSE(heading.contains(QLatin1String(gone))) << gone;
    EXPECT_TRUE(lines[1].startsWith(PointName(0))) << lines[1].toStdString();
    EXPECT_TRUE(lines[3].startsWith(PointName(2))) << lines[3].toStdString();
    // The default here is true, so a missing entry would fail the check.
    EXPECT_FALSE(UserRegReadBool(QStringLiteral("ChildWindows\\MesExport"), QString(), QStringLiteral("ExportObjectFields"),
                                 true))
        << "the settings are written after the run";
}

// The file boxes check their names with the edit's own rule; entering the Access box opens the database dialog
// (coming back to the window does not open it again); the parameter dialog is captioned with the data type's name.
TEST_F(MeasurementExportTest, TheFileBoxesCheckTheirNamesAndEnteringTheAccessBoxOpensItsDialog) {
    const QString file = QDir::tempPath() + QStringLiteral("/mes/checked.csv");
    const TQClass_MeasurementDataType* levels =
        Database().MeasurementDescription()->DATATYPE_ROOT_FindDataType(QStringLiteral("GWL"));
    ASSERT_NE(levels, nullptr);
    // Entries have the form "caption|text". Anchoring the start and including the bar counts only
    // full captions: "Export|done" counts for "Export", "Export data|done" does not. Escaping
    // keeps special characters in a caption literal.
    const auto dialogsCaptioned = [&](const QString& ACaption) {
        return Messages.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(ACaption) +
                                                  QStringLiteral("\\|"))).size();
    };
    Export(*FilterQuery, [&](TQClass_PublicationMethodExportMES&, TQFRM_PublicationMethodExportMES& AFrame) {
        const std::pair<TQuarvoButtonEdit*, TSimpleCheckMethod> rules[] = {
            {AFrame.bteOptDestFile_Excel, TSimpleCheckMethod::scm_FileNameNotExists},
            {AFrame.bteOptDestFile_CSV, TSimpleCheckMethod::scm_FileNameNotExists},
            {AFrame.bteOptDestFile_Access, TSimpleCheckMethod::scm_FileName}};
        for (const auto& [edit, rule] : rules) {
            // HasNotify is tested first, so Notify is not used on an edit that has none.
            EXPECT_TRUE(edit->HasNotify() && edit->Notify()->CheckMethod() == rule) << edit->objectName().toStdString();
        }
        AFrame.RB_Access->click();
        // The focus event is sent directly, which lets the test choose its reason and needs no
        // really active window.
        QFocusEvent tabbedIn(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(AFrame.bteOptDestFile_Access, &tabbedIn);
        QCoreApplication::processEvents();
        EXPECT_EQ(dialogsCaptioned(GetText(7206)), 1) << Messages.join(QLatin1Char('\n')).toStdString();
        QFocusEvent windowBack(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(AFrame.bteOptDestFile_Access, &windowBack);
        QCoreApplication::processEvents();
        // Messages still holds the first dialog, so an unchanged count of 1 means that none was
        // added.
        EXPECT_EQ(dialogsCaptioned(GetText(7206)), 1);

        // The parameter dialog needs the chosen data type. Switching to CSV also gives the run
        // that follows this callback a plain file as its target.
        Choose(AFrame, AFrame.RB_CSV, AFrame.bteOptDestFile_CSV, file);
        QTest::mouseClick(AFrame.btn_SelectParameters, Qt::LeftButton);
        EXPECT_EQ(dialogsCaptioned(levels->DisplayNameCLDefault()), 1) << Messages.join(QLatin1Char('\n')).toStdString();
    });
    // The run after the callback may have written this file, though the test does not read it.
    QFile::remove(file);
}

} // namespace
} // namespace quarvo::test
