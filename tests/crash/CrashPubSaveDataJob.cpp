// The publication elements that save data, killed while they write: a publication run on the database "Site" whose
// elements each collect the rows of a statement (3,000 rows of the letter A, or 2,000 of B) and save them, in turn
// into an Excel workbook, a CSV file and the table EXPORTROWS of a database file, as a user's run with those targets
// does. After a kill each target holds the rows of one run or of the other whole: the workbook opens with all its
// rows, the text is whole, the table has all its rows. The content read back is that of the workbook.
#include "CrashFileJobs.h"
#include "CrashJobFixture.h"

#include "database/QDO_ExportDatabase.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TExcelAdapter.h"
#include "exchange/publications/TQClass_Publication.h"
#include "exchange/publications/TQClass_PublicationElement.h"
#include "exchange/publications/TQClass_PublicationMethod.h"
#include "exchange/publications/TQClass_SQLExecute.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoExecModal.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace quarvo::crash {

namespace {

const QString Table = QStringLiteral("EXPORTROWS");

// The statement of the content's rows.
QString RowsStatement(int AContent) {
    return QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1) "
                          "SELECT I AS K, '%2 line ' || I || ' Ü' AS T FROM N")
        .arg(AContent == 0 ? 3000 : 2000)
        .arg(AContent == 0 ? u'A' : u'B');
}

class TPubSaveDataJob final : public TDatabaseJob {
public:
    explicit TPubSaveDataJob(const QString& AFolder)
        : FFolder(AFolder), FSite(JobDatabase(QStringLiteral("pubsavedata"), AFolder, QString(), QStringLiteral("Site"))),
          FInstallation(AFolder) {}

    void Prepare() override {
        FInstallation.Make({FSite});
        MakeEmptyDatabase(FSite);
        QDir(Out()).removeRecursively();
        BeforeSaves();
        // what each target reads back after a run of either content, and after the first again
        QString read[2];
        for (const int content : {0, 1, 0}) {
            Save(content);
            const QString now = Workbook() + u'\f' + Text() + u'\f' + TableRows();
            if (!read[content].isEmpty() && read[content] != now)
                throw TJobCheckFailure("the same run gives other targets");
            read[content] = now;
        }
        for (int content = 0; content < 2; ++content) {
            QFile file(ExpectedFile(content));
            if (!file.open(QIODevice::WriteOnly)) throw TJobCheckFailure("cannot write the expected targets");
            file.write(read[content].toUtf8());
        }
    }
    void BeforeMeasure(int AFirst) override {
        BeforeSaves();
        if (Check() == AFirst) Save(1 - AFirst);
    }
    void BeforeSaves() override {
        if (FDatabase) return;
        FInstallation.LoadLibrary();
        // the question before the table of the database file is replaced
        FInstallation.OnDialog = [](QDialog&) { return int(mrYes); };
        FDatabase = OpenJobDatabase(FSite);
    }
    void Save(int AContent) override {
        auto publication = CreateRoot<TQClass_Publication>();
        TQClass_PublicationElements& elements = *publication->Elements();
        const auto collect = [&] {
            auto* sql = elements.AddClassToCollection<TQClass_PublicationElementSQLExecute>();
            sql->SetSelectData(true);
            sql->SQLExecute()->SQLCommands()->AddCommand(TQDO_ProviderType::ProviderType_Unknown, RowsStatement(AContent));
        };
        const auto save = [&](TExportFileFormat AFormat, const QString& ATarget) {
            auto* element = elements.AddClassToCollection<TQClass_PublicationElementSaveData>();
            element->SetExportFormat(AFormat);
            element->SetExportHeaderType(TExportHeaderType::meh_Shortname);
            element->ExportFileNameLocalizeStrings()->SetString(TResourceLanguage::gstr_english, ATarget);
        };
        collect();
        save(TExportFileFormat::meff_Excel, Out() + QStringLiteral("rows.xlsx"));
        collect();
        save(TExportFileFormat::meff_CSV, Out() + QStringLiteral("rows.csv"));
        collect();
        save(TExportFileFormat::meff_Access, Out() + QStringLiteral("rows.sqlite|") + Table);
        auto method = CreateRoot<TQClass_PublicationMethodUserConfig>();
        method->PublicationConfig()->AssignClass(publication.get());
        method->Database = FDatabase.get();
        method->BeforeCreateUserUI();
        // a configured database target keeps its table name
        for (int i = 0; i < method->PublicationConfig()->Elements()->Count(); ++i)
            if (auto* element =
                    dynamic_cast<TQClass_PublicationElementSaveData*>(method->PublicationConfig()->Elements()->Element(i));
                element && element->ExportFormat() == TExportFileFormat::meff_Access)
                element->SetUserFileName(Out() + QStringLiteral("rows.sqlite|") + Table);
        method->Execute();
    }
    int Check() override {
        const int content = WhichOf(Workbook(), [this](int C) { return Expected(C, 0); }, "the workbook's rows");
        WhichOf(Text(), [this](int C) { return Expected(C, 1); }, "the CSV file's text");
        WhichOf(TableRows(), [this](int C) { return Expected(C, 2); }, "the database file's table");
        return content;
    }

private:
    QString Out() const { return FFolder + QStringLiteral("/out/"); }
    QString ExpectedFile(int AContent) const { return FFolder + QStringLiteral("/expected%1.txt").arg(AContent); }
    QString Expected(int AContent, int APart) const {
        QFile file(ExpectedFile(AContent));
        if (!file.open(QIODevice::ReadOnly)) throw TJobCheckFailure("the expected targets are missing");
        return QString::fromUtf8(file.readAll()).section(u'\f', APart, APart);
    }
    // The cells of the workbook, one row a line.
    QString Workbook() const {
        TExcelAdapter workbook;
        workbook.LoadFromFile(Out() + QStringLiteral("rows.xlsx"));
        QString rows;
        for (int r = 0; r < workbook.RowCount(); ++r) {
            for (int c = 0; c < workbook.ColumnCount(); ++c) rows += workbook.GetCellValue(r, c) + u'|';
            rows += u'\n';
        }
        return workbook.ActiveWorkSheetCaption() + u'\n' + rows;
    }
    QString Text() const {
        QFile file(Out() + QStringLiteral("rows.csv"));
        if (!file.open(QIODevice::ReadOnly)) throw TJobCheckFailure("the CSV file is missing");
        return QString::fromUtf8(file.readAll());
    }
    QString TableRows() const {
        const QString name = Out() + QStringLiteral("rows.sqlite");
        if (!QFileInfo::exists(name)) throw TJobCheckFailure("the database file is missing");
        TQDOBASDatabase connection(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("CHECKEXPORT"));
        QDO_OpenExportDatabase(connection, name);
        QString rows;
        {
            QSqlQuery query(connection.QDO_SqlDatabase());
            if (!query.exec(QStringLiteral("SELECT K, T FROM ") + Table + QStringLiteral(" ORDER BY K")))
                throw TJobCheckFailure("the table cannot be read: " + query.lastError().text().toStdString());
            while (query.next()) rows += query.value(0).toString() + u'|' + query.value(1).toString() + u'\n';
        }
        connection.QDO_CloseDataBase();
        return rows;
    }

    QString FFolder;
    TJobDatabase FSite;
    TJobInstallation FInstallation;
    std::unique_ptr<TQClass_Database> FDatabase;
};

} // namespace

std::unique_ptr<TDatabaseJob> NewPubSaveDataJob(const QString& AFolder) {
    return std::make_unique<TPubSaveDataJob>(AFolder);
}

} // namespace quarvo::crash
