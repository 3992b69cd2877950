// The grid export of the object data editor opened on the borehole query from the real main window: the export
// button writes the query grid's rows as a workbook that an independent reader opens, and the offer to open the
// file is answered with No.
#include "editors/EditorTestSupport.h"

#include "base/QuarvoTexts.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/grid/TQuarvoCxGrid.h"

#include <QDir>
#include <QFileDialog>
#include <QProcess>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class GridExportCommandTest : public EditorTest {};

} // namespace

TEST_F(GridExportCommandTest, TheQueryGridGoesToAWorkbookWithEveryBorehole) {
    StartAt(Query(), TMethodIdent::CWT_GeneralDataGrid);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    ASSERT_NE(Form->GenDataGrid(), nullptr) << Shown.join('\n').toStdString();
    ASSERT_TRUE(Form->ToolButton(185)->isEnabled());
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const QString File = Folder.filePath(QStringLiteral("boreholes.xlsx"));
    QStringList Asked;
    const ScopedValue<TExecModalHandler> Handler(ExecModalHandler, [&](QDialog& ADialog) {
        if (auto* Files = qobject_cast<QFileDialog*>(&ADialog)) {
            Files->selectFile(File);
            return int(QDialog::Accepted);
        }
        Asked << DialogText(ADialog);
        return int(mrNo);
    });
    Form->ToolButton(185)->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_TRUE(Asked.first().contains(GetText(8848))) << Asked.first().toStdString();
    ASSERT_TRUE(QFile::exists(File)) << QDir(Folder.path()).entryList(QDir::Files).join(',').toStdString();

    // An independent reader (the system's Python with openpyxl, which ./dev installs) finds the three names.
    QProcess Python;
    Python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import openpyxl,sys; ws=openpyxl.load_workbook(sys.argv[1]).worksheets[0]; "
                                 "print('\\n'.join('|'.join(str(c.value) for c in row) for row in ws.iter_rows()))"),
                  File});
    ASSERT_TRUE(Python.waitForFinished(30000));
    ASSERT_EQ(Python.exitCode(), 0) << Python.readAllStandardError().toStdString();
    const QString Rows = QString::fromUtf8(Python.readAllStandardOutput());
    for (const char* Name : {"BH 1", "BH 2", "BH 3"}) EXPECT_TRUE(Rows.contains(QLatin1String(Name))) << Rows.toStdString();
}
