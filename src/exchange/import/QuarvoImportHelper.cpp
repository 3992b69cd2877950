/*
 * Reads one chosen file into an in-memory table in two steps: SetSelectedFile fills the list of
 * entries, and SetSelectedTable reads one of them with the reader for the file's type. Workbooks
 * alone load on a pool thread; FLoad holds the load's state and the queued hand-back has just a
 * weak pointer to it. FinishOpen is the one place where a load's sheet list is taken, once per
 * load. Both setters wait for a running load first, because the worker uses the adapter through a
 * plain pointer. The transforms swap the table and keep the previous one for RestoreOriginalData.
 */
#include "exchange/import/QuarvoImportHelper.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Quarvo.h"
#include "database/TQDOBASDatabase.h"
#include "definitions/TExcelAdapter.h"
#include "map/convert/TVYRAFormatConverter.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_QMesImportRecordInfo.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQDO_CommandSetRecords.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPromise>
#include <QThreadPool>

#include <exception>

namespace quarvo {

namespace {

const QString AccessConnectionName = QStringLiteral("MDBIMPORT");

// Gives null for a table without a structure, so callers test the result before they loop over the
// fields.
TQClass_FieldDefs* FieldsOf(const TQClass_Table& ATable) {
    const TQClass_TableStructure* structure = ATable.TableStructure();
    return structure ? structure->FieldDefs() : nullptr;
}

std::unique_ptr<TQClass_Table> NewTable() {
    return CreateRoot<TQClass_Table>();
}

} // namespace

// One workbook load: the worker fills Failure when the load raised; Taken is set once the sheet list was handed
// over (by the queued hand-back or by a caller that waited).
struct TQuarvoImportHelper::TLoadState {
    QFuture<void> Future;
    // Written by the worker before it finishes the promise and read after that, so it needs no
    // lock of its own.
    std::exception_ptr Failure;
    bool Taken = false;
};

TQuarvoImportFileType ImportFileTypeOfName(const QString& AFileName) {
    const QString extension = ExtractFileExt(AFileName);
    if (SameText(extension, QStringLiteral(".XLS"))) return TQuarvoImportFileType::qift_xls;
    if (SameText(extension, QStringLiteral(".XLSX"))) return TQuarvoImportFileType::qift_xls2007;
    if (SameText(extension, QStringLiteral(".MDB")) || SameText(extension, QStringLiteral(".ACCDB")))
        return TQuarvoImportFileType::qift_mdb;
    if (SameText(extension, QStringLiteral(".SHP"))) return TQuarvoImportFileType::qift_shp;
    // Text is the fallback: data.csv, data.log and a name without an extension all end here.
    return TQuarvoImportFileType::qift_txt;
}

TQuarvoImportHelper::TQuarvoImportHelper()
    : FTableListLabel(GetText(1137) + QLatin1Char(':')),
      FFileFilter(QStringLiteral("*.xls;*.xlsx;*.mdb;*.accdb;*.txt;*.csv;*.shp;|*.xls;*.xlsx;*.mdb;*.accdb;*.txt;*.csv;*.shp;")) {}

TQuarvoImportHelper::~TQuarvoImportHelper() {
    // The adapter belongs to a running load until it ends; the hand-back then finds its state gone.
    if (FLoad) FLoad->Future.waitForFinished();
}

bool TQuarvoImportHelper::HasImportData() const {
    if (!FTableData || FTableData->RecordCount() == 0) return false;
    const TQClass_FieldDefs* fields = FieldsOf(*FTableData);
    return fields && fields->Count() > 0;
}

void TQuarvoImportHelper::ClearTables() {
    FTableData.reset();
    FOriginalTableData.reset();
    FOriginalStructure.reset();
}

void TQuarvoImportHelper::WaitForOpen() {
    if (!FLoad || FLoad->Taken) return;
    FLoad->Future.waitForFinished();
    // The error is not shown on this path: SetSelectedTable raises it again from the stored
    // Failure, and SetSelectedFile drops it with the load.
    FinishOpen(*FLoad, false);
}

void TQuarvoImportHelper::FinishOpen(TLoadState& AState, bool AShowError) {
    if (AState.Taken) return;
    // Set before OnFinishOpen is called, so that a handler that selects a sheet passes WaitForOpen
    // without entering this method again for the same load.
    AState.Taken = true;
    FTableNames.Clear();
    if (!AState.Failure && FExcelAdapter) FExcelAdapter->GetSheets(FTableNames);
    if (AState.Failure && AShowError) {
        try {
            std::rethrow_exception(AState.Failure);
        } catch (const std::exception& E) {
            ShowApplicationException(E);
        }
    }
    // This stays the last step, as the handler may choose another file and so free AState.
    if (OnFinishOpen) OnFinishOpen(this);
}

void TQuarvoImportHelper::SetSelectedFile(const QString& AFileName) {
    // Has to come before the adapter is freed below, since the worker loads through it. The wait
    // may also call OnFinishOpen for the old workbook, so the fields are cleared after it.
    WaitForOpen();
    // A hand-back of the old workbook that is still queued now finds its weak pointer empty and
    // cannot fill the new file's list.
    FLoad.reset();
    ClearTables();
    FSelectedTable.clear();
    FSelectedFile.clear();
    FSelectedFileType = TQuarvoImportFileType::qift_noselected;
    FTableNames.Clear();

    FSelectedFile = AFileName;
    FSelectedFileType = ImportFileTypeOfName(AFileName);
    FExcelAdapter.reset();
    switch (FSelectedFileType) {
    case TQuarvoImportFileType::qift_xls:
    case TQuarvoImportFileType::qift_xls2007:
        FTableListLabel = GetText(1137) + QLatin1Char(':');
        // Returns while the workbook still loads; FTableNames stays empty until FinishOpen runs.
        OpenExcelFile();
        break;
    case TQuarvoImportFileType::qift_mdb: {
        FTableListLabel = GetText(1137) + QLatin1Char(':');
        // the connection goes when the list is read or its reading failed
        std::unique_ptr<TQDOBASDatabase> database = OpenImportDB();
        database->GetTableNames_AccessOnly(FTableNames);
        break;
    }
    case TQuarvoImportFileType::qift_shp: FTableNames.Add(ExtractFileName(AFileName)); break;
    default:
        FTableListLabel = GetText(1791) + QLatin1Char(':');
        // The entries of a text file are separators. Two of them are offered by their texts 6213
        // and 8977, which ReadSelectedTable compares again to get a tab and a blank, so both
        // places must use the same numbers.
        for (const QString& separator : {QStringLiteral(","), QStringLiteral(";"), QStringLiteral("/"), QStringLiteral("\\"),
                                         GetText(6213), GetText(8977)})
            FTableNames.Add(separator);
        break;
    }
}

void TQuarvoImportHelper::OpenExcelFile() {
    FExcelAdapter = std::make_unique<TExcelAdapter>();
    // FLoad is not set yet, so a handler that calls WaitForOpen returns at once.
    if (OnStartOpen) OnStartOpen(this);
    auto state = std::make_shared<TLoadState>();
    // QPromise cannot be copied; the shared pointer lets the task carry it and keeps it alive
    // until the task ends.
    auto promise = std::make_shared<QPromise<void>>();
    state->Future = promise->future();
    FLoad = state;
    // The task gets the adapter's address and a copy of the file name, so the worker reads no
    // member of the helper.
    TExcelAdapter* adapter = FExcelAdapter.get();
    const QString file = FSelectedFile;
    std::weak_ptr<TLoadState> handBack = state;
    TQuarvoImportHelper* helper = this;
    promise->start();
    QThreadPool::globalInstance()->start([adapter, file, promise, handBack, helper] {
        std::exception_ptr failure;
        try {
            adapter->LoadFromFile(file);
        } catch (...) {
            failure = std::current_exception();
        }
        // Stored before finish(), because finish() releases a waiting caller that reads the
        // failure next. The shared pointer locked here is gone by then, so the worker does not
        // prolong the state's life.
        if (const auto loading = handBack.lock()) loading->Failure = failure;
        promise->finish();
        // The helper waits for this task before it frees the adapter or itself, so the state outlives the
        // task when it is still there; the hand-back runs on the user-interface thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [handBack, helper] {
                GuardedCall([&] {
                    // A state that is still there shows that the helper is too, as FLoad is its
                    // lasting owner; the plain helper pointer is not used before this test.
                    const auto loaded = handBack.lock();
                    if (loaded && !loaded->Taken) helper->FinishOpen(*loaded, true);
                });
            },
            Qt::QueuedConnection);
    });
}

std::unique_ptr<TQDOBASDatabase> TQuarvoImportHelper::OpenImportDB() const {
    auto database = std::make_unique<TQDOBASDatabase>(TQDO_DataBaseType::FDC_DataBase, AccessConnectionName);
    database->QDO_OpenMSAccessDataBase(FSelectedFile);
    return database;
}

void TQuarvoImportHelper::SetSelectedTable(const QString& AEntry) {
    WaitForOpen();
    ClearTables();
    // AEntry may refer to FSelectedTable itself, as SetFirstLineHeader passes it, so the member
    // must not be cleared before this assignment.
    FSelectedTable = AEntry;
    if (FSelectedFile.isEmpty() || FSelectedFileType == TQuarvoImportFileType::qift_noselected) return;
    // A text file goes on with an empty entry and is read with a null separator; a shape file does
    // not use the entry at all.
    if (AEntry.isEmpty() && FSelectedFileType != TQuarvoImportFileType::qift_txt &&
        FSelectedFileType != TQuarvoImportFileType::qift_shp)
        return;
    // Several readers fill FTableData in place, so a failure can leave a partly read table; it is
    // freed before the error goes on to the caller.
    try {
        ReadSelectedTable();
    } catch (...) {
        ClearTables();
        FSelectedTable.clear();
        throw;
    }
}

void TQuarvoImportHelper::ReadSelectedTable() {
    FTableData = NewTable();
    FOriginalStructure = CreateRoot<TQClass_FieldDefs>();
    switch (FSelectedFileType) {
    case TQuarvoImportFileType::qift_xls:
    case TQuarvoImportFileType::qift_xls2007: {
        // The worker's error reaches the caller here, on the thread that picked the sheet.
        if (FLoad && FLoad->Failure) std::rethrow_exception(FLoad->Failure);
        if (!FExcelAdapter) break;
        auto sheet = NewTable();
        FExcelAdapter->SheetToTable(FSelectedTable, FFirstLineHeader, *sheet);
        FTableData = std::move(sheet);
        // Short and long names are made equal for both kinds of source: a sheet's field takes its
        // long name as its name, a database field below takes its name as its long name.
        if (TQClass_FieldDefs* fields = FieldsOf(*FTableData))
            for (int i = 0; i < fields->Count(); ++i) fields->FieldDef(i)->SetField_Name(fields->FieldDef(i)->Field_Long());
        FTableData->DeleteLastEmptyRecords();
        break;
    }
    case TQuarvoImportFileType::qift_mdb: {
        std::unique_ptr<TQDOBASDatabase> database = OpenImportDB();
        database->ReadUnstructuredTableData(FSelectedTable, QStringLiteral("*"), {}, QString(), false, *FTableData,
                                            {TReadTableContentOption::rtcoo_DetectDateTimeFields});
        database.reset();
        if (TQClass_FieldDefs* fields = FieldsOf(*FTableData))
            for (int i = 0; i < fields->Count(); ++i) fields->FieldDef(i)->SetField_Long(fields->FieldDef(i)->Field_Name());
        break;
    }
    case TQuarvoImportFileType::qift_shp: {
        TVYRAFormatConverter converter;
        converter.GISFileToTable(FSelectedFile, *FTableData);
        break;
    }
    default: {
        // Apart from the two named entries just the first character counts: the entry ";" gives a
        // semicolon, and so would ";x".
        QChar separator;
        if (FSelectedTable == GetText(6213)) separator = QLatin1Char('\t');
        else if (FSelectedTable == GetText(8977)) separator = QLatin1Char(' ');
        else separator = FSelectedTable.isEmpty() ? QChar() : FSelectedTable.front();
        FTableData->ReadFromASCII(FSelectedFile, separator, FFirstLineHeader);
        break;
    }
    }
    TQClass_FieldDefs* fields = FieldsOf(*FTableData);
    if (fields) {
        // Units are detected before the copy is made, so the copy shows the fields as they stand
        // afterwards. The transforms replace FTableData but leave this copy alone.
        fields->DetectImportUnits();
        FOriginalStructure->AssignClass(fields);
    }
}

void TQuarvoImportHelper::SetFirstLineHeader(bool Value) {
    if (Value == FFirstLineHeader) return;
    FFirstLineHeader = Value;
    // These are the types whose readers use FFirstLineHeader. The re-read also drops a transformed
    // table and its original, since SetSelectedTable clears both.
    const bool rereads = FSelectedFileType == TQuarvoImportFileType::qift_xls ||
                         FSelectedFileType == TQuarvoImportFileType::qift_xls2007 ||
                         FSelectedFileType == TQuarvoImportFileType::qift_txt ||
                         FSelectedFileType == TQuarvoImportFileType::qift_log ||
                         FSelectedFileType == TQuarvoImportFileType::qift_oct;
    if (rereads && !FSelectedTable.isEmpty()) SetSelectedTable(FSelectedTable);
}

void TQuarvoImportHelper::GetSourceFieldNames(TStringList& AList) const {
    AList.Clear();
    if (!FTableData) return;
    if (const TQClass_FieldDefs* fields = FieldsOf(*FTableData))
        for (int i = 0; i < fields->Count(); ++i) AList.Add(fields->FieldDef(i)->Field_Name());
    // The cast gives null when the class data is missing or of another type; the list then holds
    // the table's own fields alone.
    if (const auto* classFields = dynamic_cast<const TQClass_FieldDefs*>(FTableData->TableClassData()))
        for (int i = 0; i < classFields->Count(); ++i) AList.Add(classFields->FieldDef(i)->Field_Name());
}

void TQuarvoImportHelper::TransformDataSourceLDM(const TQClass_QMesImportDataSourceLDM* AOptions) {
    if (!FTableData) return;
    // Built in a table of its own, so that a layout that does not fit leaves FTableData as it was.
    auto transformed = NewTable();
    if (!transformed->TransformLDMTable(FTableData.get(), AOptions)) return;
    FOriginalTableData = std::move(FTableData);
    FTableData = std::move(transformed);
    if (TQClass_FieldDefs* fields = FieldsOf(*FTableData)) fields->DetectImportUnits();
}

void TQuarvoImportHelper::TransformDataSourceOctoware() {
    auto transformed = NewTable();
    // Works from the file, not from FTableData, so no entry has to be read before;
    // RestoreOriginalData then has nothing to give back.
    if (!transformed->TransformOctowareTable(FSelectedFile)) return;
    FOriginalTableData = std::move(FTableData);
    FTableData = std::move(transformed);
}

void TQuarvoImportHelper::RestoreOriginalData() {
    if (!FOriginalTableData) return;
    // The move empties FOriginalTableData, so a second call does nothing until another transform
    // has run.
    FTableData = std::move(FOriginalTableData);
}

QString TQuarvoImportHelper::GetFieldContents(const QString& AFieldName) const {
    if (!FTableData) return {};
    const int field = FTableData->FindFieldIndex(AFieldName);
    if (field < 0) return {};
    QStringList values;
    // The limit counts records, not values: if four of the first ten are empty, six values are
    // shown, even when later records have more.
    for (int r = 0; r < FTableData->RecordCount() && r < 10; ++r) {
        const QString value = FTableData->GetRecord(r)->GetValue(field);
        if (!value.isEmpty()) values << value;
    }
    QString text = AFieldName + QStringLiteral("  ") + GetText(4716) + QStringLiteral(": ") + values.join(QStringLiteral("; "));
    // The length includes the field name: a text of 120 characters stays whole, one of 130 becomes
    // 123 with the dots.
    if (text.size() > 120) text = text.left(120) + QStringLiteral("...");
    return text;
}

} // namespace quarvo
