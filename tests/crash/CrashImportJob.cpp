// The automatic measurement import killed while it runs: the run imports a file of readings of three measuring
// points into the data type CRI of "Site", updating the records found by date and time, and writes its protocol to
// the report file. Content 0 is the file of 60 readings with the values A, content 1 the file of the first 40 of
// them with the values B (the other 20 keep A). After a kill the database holds the readings of one file whole, and
// the report is the protocol of the run that wrote them: as many record lines as the file has rows, its first row's
// values, and the closing line of a completed run.
#include "CrashJobFixture.h"

#include "base/QuarvoTexts.h"
#include "base/QuarvoStrings.h"
#include "core/TQClass_StringList.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "exchange/import/TFunc_MesAutoImport.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "platform/CodePages.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "platform/DateTime.h"
#include "platform/StringList.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <map>

namespace quarvo::crash {

namespace {

// Links four places that have to name the same data type: the DatType line of the import
// parameters, the type added to the database, and the lookups of AddReading and StoredReadingRows.
const QString DataType = QStringLiteral("CRI");
constexpr int Points = 3;
// With three points, 60 rows fill 20 days, so DayOf runs from 1 to 20 May; past 93 rows the day
// would leave the month. PartRows has to stay below this number, as the rows above it are the ones
// that keep their old values.
constexpr int FullRows = 60;
constexpr int PartRows = 40;

int RowsOf(int AContent) {
    return AContent == 0 ? FullRows : PartRows;
}
// Point 1 gives P000010001BH1000: six characters of project, four of number, then the inventory
// type at position 10, where AddReading cuts it out.
QString PointINVID(int APoint) {
    return QStringLiteral("P00001%1BH1000").arg(APoint, 4, 10, QLatin1Char('0'));
}
// Row k: point k mod 3 on day k div 3 of May 2024 at 10:00.
int PointOf(int ARow) {
    return ARow % Points + 1;
}
// Rows 0, 1 and 2 share 1 May with points 1 to 3, row 3 starts 2 May with point 1. So no two rows
// have the same point and day, which the maps keyed by both rely on.
TDateTime DayOf(int ARow) {
    return EncodeDate(2024, 5, ARow / Points + 1);
}
// The ranges do not meet: 0.5 to 59.5 for content 0, 1000.25 to 1039.25 for content 1. Halves and
// quarters are exact in binary, so two decimals give the same text on both sides of the
// comparison.
double ReadingOf(int AContent, int ARow) {
    return AContent == 0 ? ARow + 0.5 : 1000 + ARow + 0.25;
}
QString DecimalComma(double AValue) {
    return QString::number(AValue, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}
// The source values of a row as the file holds them.
QStringList SourceRow(int AContent, int ARow) {
    return {QStringLiteral("W%1").arg(PointOf(ARow)), FormatDateTime(QStringLiteral("dd.mm.yyyy"), DayOf(ARow)),
            QStringLiteral("10:00"), DecimalComma(ReadingOf(AContent, ARow)), ContentText(AContent, ARow)};
}

std::map<QString, QString> ExpectedReadings(int AContent) {
    std::map<QString, QString> rows;
    for (int k = 0; k < FullRows; ++k) {
        // Importing content 1 leaves rows 40 to 59 as the first import wrote them. With content 1,
        // row 39 is expected as 1039.25|B 39 Ü and row 40 as 40.50|A 40 Ü, both on 14 May.
        const int content = k < RowsOf(AContent) ? AContent : 0;
        rows[PointINVID(PointOf(k)) + u'|' + FormatDateTime(QStringLiteral("dd.mm.yyyy"), DayOf(k))] =
            QString::number(ReadingOf(content, k), 'f', 2) + u'|' + ContentText(content, k);
    }
    return rows;
}

class TMesImportJob final : public TDatabaseJob {
public:
    TMesImportJob(const QString& AKind, const QString& AFolder, const QString& AServer)
        : FFolder(AFolder), FSite(JobDatabase(AKind, AFolder, AServer, QStringLiteral("Site"))), FInstallation(AFolder) {}

    void Prepare() override {
        // Make comes before LoadLibrary, which reads the system library that Make generates and
        // loads it just once.
        FInstallation.Make({FSite});
        MakeEmptyDatabase(FSite);
        FInstallation.LoadLibrary();
        {
            auto database = OpenJobDatabase(FSite);
            AddJobProject(*database, QStringLiteral("P00001"));
            AddReadingsDataType(*database);
        }
        for (int content = 0; content < 2; ++content) {
            QString text = QStringLiteral("WELL;DATE;TIME;READ;NOTE\r\n");
            for (int k = 0; k < RowsOf(content); ++k) text += SourceRow(content, k).join(u';') + QStringLiteral("\r\n");
            QFile file(ImportFile(content));
            // the reader takes a file without byte-order mark in the system's ANSI code page
            if (!file.open(QIODevice::WriteOnly) || file.write(EncodeAnsi(text, SystemAnsiCodePage())) < 0)
                throw TJobCheckFailure("no import file");
        }
        for (const QString& file : {Report(), Report() + QStringLiteral(".pending")}) QFile::remove(file);
        FInstallation.Window();
        // Content 1 is defined on top of content 0, since its file lacks the last 20 rows, so the
        // database has to start from the full import.
        Save(0);
        if (Check() != 0) throw TJobCheckFailure("the first import did not write content 0");
    }
    void BeforeSaves() override { FInstallation.Window(); }
    void Save(int AContent) override { RunMesAutoImport(Params(AContent)); }
    int Check() override {
        FInstallation.LoadLibrary();
        auto database = OpenJobDatabase(FSite);
        // A kill can come after the readings are stored and before the report is in place. A
        // waiting protocol is therefore finished first; after that the report can be compared with
        // the readings.
        FinishMesAutoImportProtocol(*database, Report());
        if (QFileInfo::exists(Report() + QStringLiteral(".pending"))) throw TJobCheckFailure("a protocol still waits");
        const std::map<QString, QString> stored = StoredReadings(*database);
        // The whole map is compared, so ten rows of B among rows of A match neither content and
        // raise. The content found here also decides which protocol is demanded.
        const int content = WhichOf(stored, ExpectedReadings, "the readings");
        CheckProtocol(content);
        return content;
    }

private:
    QString ImportFile(int AContent) const { return FFolder + QStringLiteral("/readings%1.csv").arg(AContent); }
    QString Report() const { return FFolder + QStringLiteral("/report.txt"); }
    QString Params(int AContent) const {
        QString text = QStringLiteral("[Params]\nImpRepFile=") + Report() + QStringLiteral("\nDatabase=Site\nDatType=") +
                       DataType + QStringLiteral("\nImpType=CSV\nImpDatFile=") + ImportFile(AContent) +
                       QStringLiteral("\n[DataSource]\nMesPointLink=WELL\n[MesPointLink]\n");
        // Writes lines such as P000010001BH1000='W1', which tie the value of the WELL column to a
        // measuring point; SourceRow builds the same W names.
        for (int p = 1; p <= Points; ++p) text += PointINVID(p) + QStringLiteral("='W%1'\n").arg(p);
        return text + QStringLiteral("[ParameterLink]\nSMPDATE=DATE\nSMPTIME=TIME\nREADING=READ\nREMARK=NOTE\n"
                                     "[ImportOptions]\nUpdateRecords=1\nUpdateType=Replace\n");
    }
    // The report is the protocol of the run of the content: one record line per row of its file, the first with
    // that row's values, and the completed closing line.
    void CheckProtocol(int AContent) const {
        if (!QFileInfo::exists(Report())) throw TJobCheckFailure("there is no protocol");
        const QStringList lines = LoadTextFileUTF8(Report()).split(QStringLiteral("\r\n"));
        const QRegularExpression recordLine(QStringLiteral("^\\d{6}: "));
        QStringList records;
        for (const QString& line : lines)
            if (recordLine.match(line).hasMatch()) records << line;
        // The count has to be exact: a report holding the protocols of both runs one after the
        // other would have 100 record lines and fail. It also ensures that records.first() below
        // has an element.
        if (records.size() != RowsOf(AContent))
            throw TJobCheckFailure("the protocol has " + std::to_string(records.size()) + " record lines for content " +
                                   std::to_string(AContent));
        QString first = SourceRow(AContent, 0).join(QStringLiteral("; "));
        // The present first rows are 34 and 37 characters long, so they stay uncut; the limit
        // matters once the source values grow past 50.
        if (first.size() > 50) first = first.left(50) + QStringLiteral("...");
        // Row 0 differs between the contents in reading and letter, 0,50 and A against 1000,25 and
        // B, so this one line is enough to tell the runs apart.
        if (records.first() != QStringLiteral("000001: ") + first)
            throw TJobCheckFailure("the protocol belongs to another run: " + records.first().toStdString());
        const QString completed = GetText(8954) + u' ';
        if (std::none_of(lines.begin(), lines.end(), [&](const QString& ALine) { return ALine.startsWith(completed); }))
            throw TJobCheckFailure("the protocol does not end as completed");
    }

    QString FFolder;
    TJobDatabase FSite;
    TJobInstallation FInstallation;
};

} // namespace

void AddReadingsDataType(TQClass_Database& ADatabase, const QString& AInvType) {
    auto source = CreateRoot<TQClass_MeasurementDescription>();
    // The inventory type is entered first because the lookup by AInvType further down dereferences
    // what it finds.
    source->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>()->SetDescriptor(AInvType);
    auto* type = source->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    type->SetDescriptor(DataType);
    type->SetDisplayName(QStringLiteral("Crash readings"));
    auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
    group->SetDescriptor(QStringLiteral("G1"));
    quint32 id = 0;
    for (const auto& [name, letter, length, decimals] :
         {std::tuple{"READING", "N", 12, 2}, std::tuple{"REMARK", "C", 40, 0}}) {
        TQClass_FieldDef* field = group->ParamDefs()->AddField(QLatin1String(name), QLatin1String(letter), length, decimals);
        field->SetField_Grp(QStringLiteral("G1"));
        // The field is already counted here, so READING gets position 1 and REMARK position 2, the
        // same as their parameter ids.
        field->SetField_Cnt(quint16(group->ParamDefs()->Count()));
        field->SetParam_ID(++id);
    }
    source->InvTypes()->FindInvType(AInvType)->DataTypes()->AddString(DataType);
    TStringList invTypes;
    invTypes.Add(AInvType);
    if (!ADatabase.MEASUREMENTS_ROOT_AddDataType(*type, {}, invTypes, nullptr))
        throw TJobCheckFailure("the data type was not added");
}

void AddReading(TQClass_Database& ADatabase, const QString& AINVID, TDateTime ADay, double AReading,
                const QString& ARemark) {
    const TQClass_MeasurementDataType* type = ADatabase.MeasurementDescription()->DATATYPE_ROOT_FindDataType(DataType);
    if (!type) throw TJobCheckFailure("the database has no data type CRI");
    auto table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs& fields = *table->TableStructure()->GetFieldDefs();
    type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable, fields);
    // Types with time stamps turn SMPDATE into a time stamp field, which is why the date is
    // written in one of two ways below.
    if (type->INFO_UseTimeStamp()) fields.MES_ChangeSMPDateField(true);
    TQClass_Record& record = *table->TableData()->AppendRecord();
    record.SetValue(QStringLiteral("INVID"), AINVID);
    record.SetValue(QStringLiteral("INVTYPE"), AINVID.mid(10, 3));
    const int date = table->FindFieldIndex(QStringLiteral("SMPDATE"));
    if (fields.FieldDef(date)->IsTimeStampField())
        record.SetValueTimeStamp(date, ADay);
    else
        record.SetValueDate(date, ADay);
    record.SetValueReal(table->FindFieldIndex(QStringLiteral("READING")), AReading);
    record.SetValue(table->FindFieldIndex(QStringLiteral("REMARK")), ARemark);
    record.SetRecordState(TRecordState::trst_new);
    if (!CreateRoot<TQClass_DBData_Measurements>()->InsertMesTableData(ADatabase, *type, *table, 2393,
                                                                       {TMESSaveOption::msop_NewSMPID}))
        throw TJobCheckFailure("the reading was not written");
}

std::vector<std::pair<QString, QString>> StoredReadingRows(TQClass_Database& ADatabase) {
    const TQClass_MeasurementDataType* type =
        ADatabase.MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(DataType);
    if (!type) throw TJobCheckFailure("the database has no data type CRI");
    auto entries = CreateRoot<TQClass_DBData_DataTypes>();
    TQClass_DBData_DataType& entry = *entries->NeedMesdataDataType(*type, true);
    if (!entry.LoadDataType(ADatabase, *type, ADatabase.Connection().QDO_SingleJoker(16), {}))
        throw TJobCheckFailure("the readings did not load");
    const TQClass_Table& table = *entry.LoadedDataTypeTable();
    const int reading = table.FindFieldIndex(QStringLiteral("READING"));
    const int remark = table.FindFieldIndex(QStringLiteral("REMARK"));
    std::vector<std::pair<QString, QString>> rows;
    for (int r = 0; r < table.RecordCount(); ++r) {
        const TQClass_Record& record = *table.GetRecord(r);
        // INVID and date are taken from the fixed columns 0 and 4, the two parameters by name, so
        // a change in the leading columns of the loaded table has to be followed here. Row 0 of
        // content 0 comes out as P000010001BH1000|01.05.2024 and 0.50|A 0 Ü.
        rows.emplace_back(record.GetValue(0) + u'|' + FormatDateTime(QStringLiteral("dd.mm.yyyy"), record.GetValueDate(4)),
                          QString::number(record.GetValueReal(reading), 'f', 2) + u'|' + record.GetValue(remark));
    }
    return rows;
}

std::map<QString, QString> StoredReadings(TQClass_Database& ADatabase) {
    std::map<QString, QString> rows;
    // emplace leaves an existing entry alone and reports it, so a duplicate raises instead of
    // overwriting the first. The key has no time of day: two readings of one point on one day
    // collide even at different hours.
    for (const auto& [key, values] : StoredReadingRows(ADatabase))
        if (!rows.emplace(key, values).second) throw TJobCheckFailure("a reading is stored twice: " + key.toStdString());
    return rows;
}

std::unique_ptr<TDatabaseJob> NewMesImportJob(const QString& AKind, const QString& AFolder, const QString& AServer) {
    return std::make_unique<TMesImportJob>(AKind, AFolder, AServer);
}

} // namespace quarvo::crash
