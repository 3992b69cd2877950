// Importing data sequences of a site object from text files: plain column files (numbers, or ".csv" at the list
// separator) and the self-describing curve-plot exports (UNIPLOT text with parameter description, and the
// Marwistel CPT ASCII export), each filter series into one data sequence, thinned by the reduction.
#include "base/EQuarvoError.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_DataSeqImportFilter.h"
#include "objects/site/QuarvoDataSequenceFields.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace quarvo {

namespace {

using namespace dataseq;

// The depth field of the values structure, for its display decimals.
constexpr int DepthFieldPosition = 3;
// Stands in when the object type has no values structure, or one with too few fields to hold the
// depth field.
constexpr int DefaultDepthDecimals = 2;
// The greatest depth of a self-describing file before its first row.
constexpr double NoDepthYet = -2147483647.0;
// Distance of the gap record that ProcessRowAt puts below the last value when a cell holds no
// number; self-describing files get it too, as they share that method.
constexpr double ColumnFileGap = 0.01;
// Distance of the gap record between two blocks or tests of a self-describing file, written by
// BreakAllSeries.
constexpr double BlockGap = 0.001;
// The count is tested before a series is added, so 128 are taken and the next one raises. The
// added test name series counts as well.
constexpr int MaxSelfDescribingSeries = 128;
// A series with exactly this name takes texts: where a cell is no number, ProcessRowAt writes the
// cell itself instead of a gap.
const QString TestNameSeries = QStringLiteral("TestName");
const QString MissingCurrentSequence = QStringLiteral("internal Error: 515A/191109");

// A number of the file: empty or "NaN" is none; the filter's separators become "."; a text with an exponent is
// kept to be written as it stands.
struct TReadNumber {
    bool IsNumber = false;
    double Value = 0;
    // Kept because fixed decimals would lose a small value: 1.5E-7 with 4 decimals would become
    // "0.0000". Values written from a reduction group go without it and get the fixed decimals.
    std::optional<QString> ExponentText;
};

// The whole content of the device; a read error raises EReadError.
QByteArray ReadAllChecked(QIODevice& ADevice) {
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const qint64 n = ADevice.read(buffer, sizeof buffer);
        if (n < 0) throw EReadError();
        if (n == 0) {
            // Reading 0 bytes ends a random-access device, but a sequential one may just have
            // nothing ready yet, so it is waited for without a time limit.
            if (ADevice.atEnd() || ADevice.isSequential() == false) break;
            if (!ADevice.waitForReadyRead(-1)) break;
            continue;
        }
        bytes.append(buffer, n);
    }
    return bytes;
}

// The lines of the file's text (BOM, else UTF-8 when valid, else the system code page).
TStringList LinesOf(QIODevice& ADevice) {
    QByteArray bytes = ReadAllChecked(ADevice);
    // The buffer reads from bytes without owning them, so bytes has to be declared first and
    // outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TStringList lines;
    lines.LoadFromStream(buffer);
    return lines;
}

// Characters AFrom to ATo (counted from 1) of the line.
QString Chars(const QString& ALine, int AFrom, int ATo) {
    // Both ends count: 6 to 14 becomes mid(5, 9). A line that ends earlier gives a shorter or
    // empty text, which ReadNumber then takes as no number.
    return ALine.mid(AFrom - 1, ATo - AFrom + 1);
}

// QString::number(AValue, 'f', ADecimals) without its detour through the locale's number writer, which a record
// of a long file pays twice: the exact value |AValue| * 10^ADecimals (the product and its rounding error, which
// std::fma gives exactly) rounded to a whole number, halves away from zero, and written with the decimal point. A
// negative value keeps its sign when it rounds to zero, a negative zero has none, as the platform writes them.
// Products from 2^50 (a quarter or more apart from their neighbours) and non-finite values are left to the platform.
QString FixedText(double AValue, int ADecimals) {
    // Powers of ten up to 1e15 are exact doubles, so the rounding error taken below belongs to the
    // product alone and not to the scale.
    static constexpr double Scales[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (ADecimals >= 0 && ADecimals <= 15 && std::isfinite(AValue)) {
        const double magnitude = std::fabs(AValue);
        const double product = magnitude * Scales[ADecimals];
        if (product < 0x1p50) {
            // 2.675 is stored slightly below its decimal value, yet times 100 it rounds to exactly
            // 267.5. The error is then negative, the sum below falls under zero, and the text is
            // "2.67"; without the error it would be "2.68".
            const double error = std::fma(magnitude, Scales[ADecimals], -product);
            double whole = std::floor(product);
            // product - whole - 0.5 is exact where it can matter (a fraction from 1/4), and the sum keeps the sign
            // of the exact fraction less one half
            if ((product - whole - 0.5) + error >= 0) whole += 1;
            quint64 digits = quint64(whole);
            // Filled from its end. Below 2^50 there are at most 16 digits, so with point and sign
            // 40 characters are ample.
            char text[40];
            char* const end = text + sizeof text;
            char* first = end;
            for (int i = 0; i < ADecimals; ++i) {
                *--first = char('0' + digits % 10);
                digits /= 10;
            }
            if (ADecimals > 0) *--first = '.';
            // Runs at least once so that a digit stands before the point: 0.05 with 2 decimals has
            // the whole number 5, the loop above writes "05", and this one adds the leading 0.
            do {
                *--first = char('0' + digits % 10);
                digits /= 10;
            } while (digits != 0);
            if (AValue < 0) *--first = '-';
            return QString::fromLatin1(first, qsizetype(end - first));
        }
    }
    return QString::number(AValue, 'f', ADecimals);
}

// ALine counts from 1. The exception is caught by the callers' handlers, which put the file name
// to it.
[[noreturn]] void FailInLine(int ALine) {
    throw EQuarvoError::CreateStr(GetText(2079) + QLatin1Char(' ') + QString::number(ALine),
                                  TQuarvoErrorCategorie::EC_IOError);
}

// One import run of a filter into an object. The filter's settings and its series to import are read once, when
// the run is made after the import is prepared: a row reads them for every value.
class TDataSeqTextImport {
public:
    TDataSeqTextImport(TQClass_QuarvoObject& AObject, TQClass_DataSeqImportFilter& AFilter) {
        const TQClass_TableStructure* values = AObject.TABLES_FindDataStructure(ValuesType);
        FDepthDecimals =
            values && values->GetFieldDefs()->Count() > DepthFieldPosition
                ? values->GetFieldDefs()->GetNumericDisplayDecimals(DepthFieldPosition,
                                                                   TFieldUnitType::FieldUnitSystemUnit, QString())
                : DefaultDepthDecimals;
        // A full group leaves two records, its minimum and its maximum, so it takes twice the
        // reduction in values: with reduction 5, ten values become two records. Zero or a negative
        // reduction counts as 1.
        FGroupSize = 2 * std::max<int>(1, AFilter.UsedReduction);
        FReduce = AFilter.UsedReduction >= 2;
        FDecimalSeparator = AFilter.DecimalDelimiterC();
        FAlternateSeparator = AFilter.AlternatDecChar;
        FCommaValues = FDecimalSeparator == QLatin1Char(',');
        FDepthColumn = AFilter.DepthColumn();
        const int dataStart = AFilter.DataStart();
        // The column comes from the place in the whole list, so a skipped series still occupies
        // its column: with data from column 3 and series 0 skipped, series 1 reads column 4.
        for (int i = 0; i < AFilter.SeriesCount(); ++i) {
            TQClass_DataSeqImportSerie* s = AFilter.ImportSeries()->Serie(i);
            if (!s || s->SkipImport || !s->DataTable) continue;
            FSeries.push_back({s, dataStart + i, s->Decimals(), s->SeriesName() == TestNameSeries});
        }
    }

    // Text that does not parse, and infinite values, also come back as no number; nothing is
    // raised. With "," as separator, "1,5" is read as 1.5.
    TReadNumber ReadNumber(const QString& AText) const {
        TReadNumber result;
        QString text = TrimLeft(AText);
        if (text.isEmpty() || text == QLatin1String("NaN")) return result;
        if (!FDecimalSeparator.isNull() && FDecimalSeparator != QLatin1Char('.'))
            text.replace(FDecimalSeparator, QLatin1Char('.'));
        // A blank as alternate separator stands for none; replacing it would put points into the
        // padding of fixed-width cells.
        if (FAlternateSeparator != QLatin1Char(' ') && FAlternateSeparator != QLatin1Char('.'))
            text.replace(FAlternateSeparator, QLatin1Char('.'));
        bool ok = false;
        const double value = ReadPlatformDouble(QStringView(text).trimmed(), ok);
        if (!ok || !std::isfinite(value)) return result;
        result.IsNumber = true;
        result.Value = value;
        if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c == u'E' || c == u'e'; }))
            result.ExponentText = text.trimmed();
        return result;
    }

    // A record of the series at the depth; no value text writes a record without value (a gap record).
    void WriteRecord(TQClass_DataSeqImportSerie& S, double ADepth, const std::optional<QString>& AValueText,
                     double AValue) {
        TQClass_Record* record = S.DataTable->AppendRecord();
        // The numbering goes on from the count that DATASEQ_PrepareImport sets to 1; gap records
        // take a number too.
        record->RecordID = S.RecordCount++;
        record->SetRecordState(TRecordState::trst_update);
        // The stored depth is less the offset, while PrevTiefe below keeps the depth of the file.
        // Comparisons with PrevTiefe therefore need file depths.
        record->SetValue(FieldDEPTH, FixedText(ADepth - S.DepthOffset, FDepthDecimals));
        // A gap record moves PrevTiefe but leaves PrevWert at the last real value.
        if (AValueText) {
            QString value = *AValueText;
            if (FCommaValues) value.replace(QLatin1Char('.'), QLatin1Char(','));
            record->SetValue(FieldSNDVALUE, value);
            S.PrevWert = AValue;
        }
        S.PrevTiefe = ADepth;
    }

    void WriteValue(TQClass_DataSeqImportSerie& S, int ADecimals, double ADepth, double AValue,
                    const std::optional<QString>& AExponentText) {
        // Drops a point equal to the one just written. The reduction relies on this, since the
        // first value, a group's extremes and the last value of a series can be the same point.
        if (!S.FirstWert && ADepth == S.PrevTiefe && AValue == S.PrevWert) return;
        WriteRecord(S, ADepth, AExponentText ? AExponentText : FixedText(AValue, ADecimals), AValue);
        S.FirstWert = false;
    }

    // A record without value AGap below the last record when that one has a value; the depth written (before
    // the offset), or nothing.
    std::optional<double> WriteGap(TQClass_DataSeqImportSerie& S, double AGap) {
        const TQClass_Table* table = S.DataTable;
        if (!table || table->RecordCount() == 0) return std::nullopt;
        const TQClass_Record* last = table->GetRecord(table->RecordCount() - 1);
        // A run of empty cells thus yields a single gap record, and a series without records does
        // not begin with one.
        if (last->GetValueEmpty(FieldSNDVALUE)) return std::nullopt;
        // The offset is added back because WriteRecord takes it off again: stored 10.00, gap 0.01
        // and offset 1.5 give 11.51 here and 10.01 in the record.
        const double depth = last->GetValueReal(FieldDEPTH) + AGap + S.DepthOffset;
        WriteRecord(S, depth, std::nullopt, 0);
        return depth;
    }

    // Writes the extremes in order of depth, so the records keep the course of the curve. With
    // groups of four and the values 5, 9, 2, 4 at depths 1 to 4, the first row has already written
    // (1, 5); the flush adds (2, 9) and (3, 2), and FinishReduction ends the series with (4, 4).
    void FlushGroup(TQClass_DataSeqImportSerie& S, int ADecimals) {
        // With a single value minimum and maximum are the same point, so one record will do.
        if (S.CurrentReduction == 1) {
            WriteValue(S, ADecimals, S.MinST, S.MinS, std::nullopt);
        } else if (S.MaxST <= S.MinST) {
            WriteValue(S, ADecimals, S.MaxST, S.MaxS, std::nullopt);
            WriteValue(S, ADecimals, S.MinST, S.MinS, std::nullopt);
        } else {
            WriteValue(S, ADecimals, S.MinST, S.MinS, std::nullopt);
            WriteValue(S, ADecimals, S.MaxST, S.MaxS, std::nullopt);
        }
        S.CurrentReduction = 0;
        // The extremes go back to their start marks, so that the next group's values are not
        // measured against those of this one.
        S.MinS = DataSeqReductionUnset;
        S.MaxS = -DataSeqReductionUnset;
    }

    // One row; AColumn(c) gives the text of column c (from 1).
    template <class ColumnFn>
    void ProcessRow(ColumnFn AColumn) {
        const TReadNumber depth = ReadNumber(AColumn(FDepthColumn));
        // A row without a readable depth is dropped as a whole and makes no gap; title and unit
        // lines of column files pass through here.
        if (!depth.IsNumber) return;
        ProcessRowAt(depth.Value, AColumn);
    }

    // Separate from ProcessRow because the self-describing import reads the depth itself first, to
    // leave out rows that do not go deeper.
    template <class ColumnFn>
    void ProcessRowAt(double ADepth, ColumnFn AColumn) {
        for (const TSerieRun& run : FSeries) {
            TQClass_DataSeqImportSerie* s = run.Serie;
            const QString text = AColumn(run.Column);
            const TReadNumber value = ReadNumber(text);
            if (!value.IsNumber) {
                if (run.TestName) {
                    // The test name is written once per depth, and in any case as the first record
                    // of the series.
                    if (s->FirstWert || ADepth != s->PrevTiefe) {
                        WriteRecord(*s, ADepth, TrimLeft(text), 0);
                        s->FirstWert = false;
                    }
                } else {
                    WriteGap(*s, ColumnFileGap);
                }
                continue;
            }
            if (!FReduce) {
                WriteValue(*s, run.Decimals, ADepth, value.Value, value.ExponentText);
                continue;
            }
            ++s->CurrentReduction;
            // The comparison is strict, so of equal extremes the first one in the group gives the
            // depth.
            if (value.Value < s->MinS) {
                s->MinS = value.Value;
                s->MinST = ADepth;
            }
            if (value.Value > s->MaxS) {
                s->MaxS = value.Value;
                s->MaxST = ADepth;
            }
            // The first value is written at once, so a reduced series starts at its true first
            // depth even when that value is no extreme of its group.
            if (s->FirstWert) WriteValue(*s, run.Decimals, ADepth, value.Value, value.ExponentText);
            // Remembered for FinishReduction, which ends the series at its true last depth.
            s->LastWert = value.Value;
            s->LastTiefe = ADepth;
            s->LastIstDa = true;
            if (s->CurrentReduction >= FGroupSize) FlushGroup(*s, run.Decimals);
        }
    }

    // Has to follow the last row of a reduced import: values of a group not yet full exist only in
    // the series' running fields until then. Without reduction each value was written straight
    // away and nothing is left to do.
    void FinishReduction() {
        if (!FReduce) return;
        for (const TSerieRun& run : FSeries) {
            TQClass_DataSeqImportSerie* s = run.Serie;
            if (s->CurrentReduction > 0) FlushGroup(*s, run.Decimals);
            // If the flush has just written this very point, WriteValue drops the repetition.
            if (s->LastIstDa) WriteValue(*s, run.Decimals, s->LastTiefe, s->LastWert, std::nullopt);
        }
    }

    // A gap record for every series; the greatest depth raised to the highest depth written.
    void BreakAllSeries(double AGap, double& AGreatestDepth) {
        // Raising the greatest depth makes the caller skip rows that are not below the gap record.
        // With no offset, after a value at 12.34 the gap lies at 12.341, so a row at 12.34 is
        // passed over and one at 12.35 is taken.
        for (const TSerieRun& run : FSeries)
            if (const std::optional<double> depth = WriteGap(*run.Serie, AGap))
                AGreatestDepth = std::max(AGreatestDepth, *depth);
    }

    void ShowLine(int ALine) {
        // QAction is the program's own progress object here, not Qt's class of that name; it may
        // be null, and then no progress is shown.
        if (QAction) QAction->SetActionTxt(GetText(2079) + QLatin1Char(' ') + QString::number(ALine));
    }

    int DepthDecimals() const { return FDepthDecimals; }

private:
    // A series that the run imports, with the column it reads.
    struct TSerieRun {
        TQClass_DataSeqImportSerie* Serie;
        // Counted from 1, as the column functions expect it.
        int Column;
        int Decimals;
        bool TestName;
    };

    int FDepthDecimals = DefaultDepthDecimals;
    // Number of values per group, twice the reduction.
    int FGroupSize = 2;
    bool FReduce = false;
    // A null character means that no decimal separator is replaced when reading.
    QChar FDecimalSeparator;
    QChar FAlternateSeparator;
    // The records get values with a decimal comma when the filter reads them so; depths are
    // written with a point.
    bool FCommaValues = false;
    int FDepthColumn = 1;
    std::vector<TSerieRun> FSeries;
};

// The busy window for the run of an import, stopped on every path.
class TImportProgress {
public:
    explicit TImportProgress(const QString& ACaption) {
        if (QAction) QAction->Start(ACaption, 1000);
    }
    ~TImportProgress() {
        if (QAction) QAction->Stop();
    }
    // A copy would stop the window a second time when it is destroyed.
    TImportProgress(const TImportProgress&) = delete;
    TImportProgress& operator=(const TImportProgress&) = delete;
};

bool IsCsvFile(const QString& AFileName) {
    // Without a point section returns the whole name, so a file called just "csv" would pass this
    // comparison; the second condition rules it out.
    return ExtractFileName(AFileName).section(QLatin1Char('.'), -1).compare(QLatin1String("csv"),
                                                                            Qt::CaseInsensitive) == 0 &&
           ExtractFileName(AFileName).contains(QLatin1Char('.'));
}

// The key of a parameter line is one of the skipped ones (ignoring case).
bool IsSkippedKey(const QString& AKey, bool AMarwistel) {
    for (const char* key : {"COLUMN ID", "REC", "DEPTH", "TIME"})
        if (AKey.compare(QLatin1String(key), Qt::CaseInsensitive) == 0) return true;
    // The test ID needs no series of its own from the parameter list, as the Marwistel import adds
    // the test name series and fills it with the ID of each row.
    return AMarwistel && AKey.compare(QLatin1String("Test ID"), Qt::CaseInsensitive) == 0;
}

bool Contains(const QString& ALine, const char* AText) {
    return ALine.contains(QLatin1String(AText), Qt::CaseInsensitive);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------

void TQClass_QuarvoObject::DATASEQ_Import(TQClass_DataSeqImportFilter* ImportFilter) {
    if (!ImportFilter) return;
    if (SameText(ImportFilter->Descriptor(), DataSeqFilterFluorescenceSounding))
        DATASEQ_ImportKELU(ImportFilter);
    else
        DATASEQ_ImportASCII(ImportFilter);
}

void TQClass_QuarvoObject::DATASEQ_ImportASCII(TQClass_DataSeqImportFilter* ImpFilter) {
    if (!ImpFilter) return;
    const QString fileName = ImpFilter->ImportFileName;
    QFile file(ResolveFileCase(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        try {
            // Thrown and caught on the spot so that a file that cannot be opened is reported
            // through the same message 2082 as a failure while reading.
            throw EQuarvoError::CreateResFmt(1686, {fileName}, TQuarvoErrorCategorie::EC_IOError);
        } catch (const std::exception& E) {
            ReRaiseWithMessageRes(E, 2, 2082, {fileName}, TQuarvoErrorCategorie::EC_IOError, -1);
        }
    }
    DATASEQ_ImportASCII(ImpFilter, file, fileName);
}

// Gives each series to import its table and marks the others SkipImport. It has to run before a
// TDataSeqTextImport is made, because that object picks its series by these two fields.
void TQClass_QuarvoObject::DATASEQ_PrepareImport(TQClass_DataSeqImportFilter* ImportFilter) {
    TQClass_DataSeqImportFilter& filter = *ImportFilter;
    TQClass_DataSeqImportSeries* series = filter.ImportSeries();
    if (filter.ImportDataSeqMode != TImportDataSeqMode::idsqm_UpdateCurrent) {
        const TQClass_TableStructure* reg = TABLES_FindDataStructure(RegisterType);
        const bool withParDesc =
            filter.IsUniPlot() && reg && reg->GetFieldDefs()->HasField(QStringLiteral("PARDESC"));
        // The names are all checked before the loop below creates or clears a table, so the error
        // for existing sequences leaves the object's data as they were and lists every name
        // concerned.
        QStringList names;
        QStringList existing;
        for (int i = 0; i < series->Count(); ++i) {
            names << filter.BuildSeriesName(series->Serie(i));
            if (DATASEQ_IsRegistered(names.last())) existing << names.last();
        }
        if (filter.ImportDataSeqMode == TImportDataSeqMode::idsqm_ErrorWhenExisting && !existing.isEmpty())
            throw EQuarvoError::CreateResFmt(5601, {existing.join(QLatin1Char(','))});
        for (int i = 0; i < series->Count(); ++i) {
            TQClass_DataSeqImportSerie* s = series->Serie(i);
            s->SkipImport = false;
            QString descriptor;
            if (DATASEQ_IsRegistered(names[i], descriptor)) {
                if (filter.ImportDataSeqMode == TImportDataSeqMode::idsqm_KeepExisting) {
                    // Goes on without a table, so the existing records stay untouched.
                    s->SkipImport = true;
                    continue;
                }
                // A sequence can be registered while the object holds no table for it; a temporary
                // table is then added under the registered version.
                s->DataTable = DATASEQ_GetTable(descriptor);
                if (!s->DataTable)
                    s->DataTable = TTABS_AddTempTable(DataSequences, CATTABS_GetTableVersion(descriptor), names[i]);
                if (filter.ImportDataSeqMode == TImportDataSeqMode::idsqm_OverwriteExisting) {
                    s->DataTable->ClearRecords();
                    // The register record is marked along with the cleared table, so that it is
                    // saved again too.
                    if (TQClass_Record* record = DATASEQ_ReturnSndRegRecord(descriptor))
                        record->SetRecordState(TRecordState::trst_update);
                }
            } else {
                s->DataTable = DATASEQ_CreateNew(names[i]);
            }
            // an object type without data-sequence tables cannot take the series
            if (!s->DataTable) throw EQuarvoError::CreateStr(MissingCurrentSequence);
            s->RecordCount = 1;
            if (withParDesc) {
                // Looked up again because the descriptor above stays empty for a sequence that was
                // only just created.
                QString descriptorNow;
                DATASEQ_IsRegistered(names[i], descriptorNow);
                if (TQClass_Record* record = DATASEQ_ReturnSndRegRecord(descriptorNow))
                    record->SetValue(QStringLiteral("PARDESC"), s->UniplotParamDescription);
            }
        }
    } else {
        // Updating the current sequence takes one series: the first of the filter, or a blank one
        // when the filter has none. The others are skipped but keep their columns.
        if (series->Count() == 0) series->AddClassToCollection<TQClass_DataSeqImportSerie>();
        for (int i = 1; i < series->Count(); ++i) series->Serie(i)->SkipImport = true;
        TQClass_DataSeqImportSerie* first = series->Serie(0);
        first->SkipImport = false;
        // Here the table must already exist; unlike in the other modes none is created for it.
        first->DataTable = DATASEQ_GetTable(filter.ImportCurrentDesc);
        if (!first->DataTable) throw EQuarvoError::CreateStr(MissingCurrentSequence);
        first->DataTable->ClearRecords();
        first->RecordCount = 1;
    }
    // Comes after both branches, so a series added just above is already in the collection.
    filter.ResetReduction();
}

void TQClass_QuarvoObject::DATASEQ_ImportASCII(TQClass_DataSeqImportFilter* ImpFilter, QIODevice& ADevice,
                                               const QString& AFileName) {
    if (!ImpFilter) return;
    TImportProgress progress(AFileName);
    try {
        // the whole file first: a read error fails the import with the file's name (2082) before any sequence is
        // prepared, where ending quietly would leave a part of the file imported without a word
        TStringList lines = LinesOf(ADevice);
        if (!ImpFilter->IsUniPlot()) {
            // Prepared before the run object is made, which reads tables and skip marks once in
            // its constructor.
            DATASEQ_PrepareImport(ImpFilter);
            TDataSeqTextImport run(*this, *ImpFilter);
            if (lines.Count() == 0) return;
            const bool csv = IsCsvFile(AFileName);
            TNumberListTokens tokens;
            for (int l = 0; l < lines.Count(); ++l) {
                run.ShowLine(l + 1);
                const QString& line = lines.Strings(l);
                if (line.isEmpty()) continue;
                if (csv) {
                    // The tokens are reused from line to line: after "1;2;3" a line "4;5" would
                    // otherwise still show 3 in its third column.
                    tokens.fill(QString());
                    const QStringList parts = line.split(FormatSettings.ListSeparator);
                    // Cells beyond the size of the token list are left out.
                    for (qsizetype p = 0; p < parts.size() && p < NumberListTokenCount; ++p)
                        tokens[size_t(p)] = parts[p].trimmed();
                } else {
                    SplitNumberList(line, ImpFilter->DecimalDelimiterC(), tokens, false);
                }
                // A column outside the token list gives an empty text, which is read as no number
                // and so makes a gap rather than an access out of range.
                run.ProcessRow([&tokens](int AColumn) {
                    return AColumn >= 1 && AColumn <= NumberListTokenCount ? tokens[size_t(AColumn - 1)] : QString();
                });
            }
            // Before the removal of empty sequences, as the values still held back by the
            // reduction become records here.
            run.FinishReduction();
            if (ImpFilter->ImportDataSeqMode == TImportDataSeqMode::idsqm_ErrorWhenExisting)
                DATASEQ_DeleteEmptySndTables();
        } else {
            try {
                DATASEQ_ImportSelfDescribing(ImpFilter, lines, AFileName);
            } catch (const std::exception& E) {
                // The message gets 1686 here and then 2082 from the outer handler, which catches
                // what is thrown on.
                ReRaiseWithMessageRes(E, 2, 1686, {AFileName}, TQuarvoErrorCategorie::EC_IOError, -1);
            }
            // The self-describing import has already updated the summary table and the calculated
            // tables itself.
            return;
        }
        if (QAction) QAction->SetActionRes(2080);
        TTABS_UpdateSummaryTable(DataSequences);
        TABLES_CalculateUpdated();
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 2, 2082, {AFileName}, TQuarvoErrorCategorie::EC_IOError, -1);
    }
}

void TQClass_QuarvoObject::DATASEQ_ImportSelfDescribing(TQClass_DataSeqImportFilter* ImpFilter,
                                                        const TStringList& ALines, const QString& AFileName) {
    // Works on a filter of its own, since the file lists its own series. From the caller's filter
    // come the name prefix, the mode and the current sequence; its reduction and series are not
    // used.
    auto temporary = CreateRoot<TQClass_DataSeqImportFilter>();
    TQClass_DataSeqImportFilter& filter = *temporary;
    filter.SetDescriptor(QStringLiteral("DUNIPLOT"));
    filter.SetDisplayName(GetText(9140));
    filter.PrepareBasicUniplot();
    filter.AlternatDecChar = QLatin1Char(',');
    // Without reduction the rows are written as they come, so this import needs no
    // FinishReduction.
    filter.UsedReduction = 1;
    filter.SeriesNamePrefix = ImpFilter->SeriesNamePrefix;
    filter.ImportDataSeqMode = ImpFilter->ImportDataSeqMode;
    filter.ImportCurrentDesc = ImpFilter->ImportCurrentDesc;
    filter.ImportFileName = AFileName;
    TQClass_DataSeqImportSeries* series = filter.ImportSeries();

    bool valid = false;
    bool marwistel = false;
    bool inParameters = false;
    QString testName;
    int dataTableLine = -1;
    for (int l = 0; l < ALines.Count() && dataTableLine < 0; ++l) {
        const QString& line = ALines.Strings(l);
        if (Contains(line, "UNIPLOT") || Contains(line, "MARWISTEL")) valid = true;
        // The whole line must match, including case; it switches to the other layout of parameters
        // and rows.
        if (valid && line == QLatin1String("Marwistel-Quarvo CPT ASCII Export")) marwistel = true;
        // Takes everything after the first colon, so "Test Name: A:1" gives "A:1".
        if (Contains(line, "Test Name")) testName = line.section(QLatin1Char(':'), 1).trimmed();
        if (Contains(line, "TABLE DESCRIPTION")) inParameters = true;
        // Tested before the line is read as a parameter, so the heading of the data does not
        // become a series.
        if (Contains(line, "DATA TABLE")) {
            dataTableLine = l;
            break;
        }
        if (!valid || !inParameters) continue;
        QString name;
        if (marwistel) {
            // A Marwistel parameter line has its key in the first 11 characters and the name from
            // the 13th up to "[". A key "QC" padded to 12 characters and followed by "Cone [MPa]"
            // gives the name "Cone".
            if (!line.contains(QLatin1Char('[')) || !line.contains(QLatin1Char(']'))) continue;
            if (IsSkippedKey(line.left(11).trimmed(), true)) continue;
            const QString rest = line.mid(12);
            name = rest.left(rest.indexOf(QLatin1Char('['))).trimmed();
        } else {
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            // A line without a colon has an empty key and is passed over.
            const QString key = colon < 0 ? QString() : line.left(colon).trimmed();
            if (key.isEmpty() || IsSkippedKey(key, false)) continue;
            name = line.mid(colon + 1).trimmed();
        }
        if (series->Count() >= MaxSelfDescribingSeries)
            throw EQuarvoError::CreateResFmt(1787, {AFileName, MaxSelfDescribingSeries});
        auto* serie = series->AddClassToCollection<TQClass_DataSeqImportSerie>();
        serie->SetSeriesName(name);
        serie->SetDecimals(4);
    }
    if (dataTableLine >= 0) {
        // Added after the parameters, so the test name takes the last column; the column functions
        // below answer that column with the name instead of text from the row.
        if (!testName.isEmpty() || marwistel) {
            if (series->Count() >= MaxSelfDescribingSeries)
                throw EQuarvoError::CreateResFmt(1787, {AFileName, MaxSelfDescribingSeries});
            auto* serie = series->AddClassToCollection<TQClass_DataSeqImportSerie>();
            serie->SetSeriesName(TestNameSeries);
            serie->SetDecimals(4);
        }
        filter.CheckUniplotParamDescription();
        // Raises in ErrorWhenExisting mode before a row is read. The run object must be made after
        // it.
        DATASEQ_PrepareImport(&filter);
        TDataSeqTextImport run(*this, filter);
        // Counted after the preparation, which may have added a series.
        const int seriesCount = filter.SeriesCount();
        // With data from column 3 and four series this is column 6.
        const int lastSeriesColumn = filter.DataStart() + seriesCount - 1;
        double greatest = NoDepthYet;
        if (marwistel) {
            QString previousId;
            // The rows start at the fifth line after the heading; the four lines between are not
            // looked at.
            for (int l = dataTableLine + 5; l < ALines.Count(); ++l) {
                run.ShowLine(l + 1);
                const QString line = ALines.Strings(l);
                if (line.trimmed().isEmpty()) {
                    // the data end here; rows after an empty line would be lost without a word
                    for (int rest = l + 1; rest < ALines.Count(); ++rest)
                        if (!ALines.Strings(rest).trimmed().isEmpty()) FailInLine(rest + 1);
                    break;
                }
                const QString trimmed = TrimLeft(line);
                const qsizetype idEnd = std::min(trimmed.indexOf(QLatin1Char(' ')) < 0 ? trimmed.size()
                                                                                       : trimmed.indexOf(QLatin1Char(' ')),
                                                 trimmed.size());
                const QString testId = trimmed.left(idEnd);
                // A new test ID breaks the curves, so that the last value of one test is not
                // joined to the first of the next.
                if (!previousId.isEmpty() && testId != previousId) run.BreakAllSeries(BlockGap, greatest);
                previousId = testId;
                // Trimmed, so the 15-character cells count from the first character of the depth:
                // depth at 0, column 3 at 15, column 4 at 30, column 5 at 45.
                const QString rest = trimmed.mid(idEnd).trimmed();
                const QString depthText = rest.mid(0, 15);
                const auto column = [&](int AColumn) -> QString {
                    if (AColumn == 2) return depthText;
                    if (depthText.isEmpty()) return QString();
                    if (AColumn == lastSeriesColumn) return testId;
                    if (AColumn == 3) return rest.mid(15, 15);
                    return AColumn >= 4 ? rest.mid(30 + 15 * (AColumn - 4), 15) : QString();
                };
                const TReadNumber depth = run.ReadNumber(depthText);
                // Depths must increase strictly over the whole file, across tests as well; a row
                // that goes no deeper than the rows and gap records before it is skipped.
                if (!depth.IsNumber || depth.Value <= greatest) continue;
                greatest = depth.Value;
                run.ProcessRowAt(depth.Value, column);
            }
        } else {
            bool pendingBreak = false;
            for (int l = dataTableLine + 1; l < ALines.Count(); ++l) {
                run.ShowLine(l + 1);
                const QString line = TrimRight(ALines.Strings(l));
                // A data row is told from titles and empty lines by a number in its first five
                // characters.
                const bool dataRow = !line.isEmpty() && run.ReadNumber(line.left(5)).IsNumber;
                if (!dataRow) {
                    // A later block may bring another name; the column function refers to this
                    // variable, so the following rows get the new one.
                    if (Contains(line, "Test Name")) testName = line.section(QLatin1Char(':'), 1).trimmed();
                    // The break waits for the next data row: several text lines together make one
                    // gap, and text after the last row makes none.
                    pendingBreak = true;
                    continue;
                }
                if (pendingBreak) {
                    run.BreakAllSeries(BlockGap, greatest);
                    pendingBreak = false;
                }
                const QString depthText = Chars(line, 6, 14);
                const auto column = [&](int AColumn) -> QString {
                    if (AColumn == 1) return Chars(line, 1, 5);
                    if (AColumn == 2) return depthText;
                    if (depthText.trimmed().isEmpty()) return QString();
                    if (AColumn == lastSeriesColumn && !testName.isEmpty()) return testName;
                    if (AColumn == 3) return Chars(line, 15, 24);
                    // From column 4 the cells are 11 wide: column 4 covers characters 25 to 35,
                    // column 5 covers 36 to 46.
                    return AColumn >= 4 ? Chars(line, 25 + 11 * (AColumn - 4), 35 + 11 * (AColumn - 4)) : QString();
                };
                const TReadNumber depth = run.ReadNumber(depthText);
                if (!depth.IsNumber) {
                    // the data end at this row; further data rows would be lost without a word
                    for (int rest = l + 1; rest < ALines.Count(); ++rest) {
                        const QString later = TrimRight(ALines.Strings(rest));
                        // The line reported is the one without a depth, where reading stopped, not
                        // the later row that shows there is more data.
                        if (!later.isEmpty() && run.ReadNumber(later.left(5)).IsNumber) FailInLine(l + 1);
                    }
                    break;
                }
                if (depth.Value <= greatest) continue;
                greatest = depth.Value;
                run.ProcessRowAt(depth.Value, column);
            }
        }
        // A gap record separates two stretches of values, so one left at the end of a series has
        // nothing to separate and is removed.
        for (int i = 0; i < seriesCount; ++i) {
            TQClass_DataSeqImportSerie* s = series->Serie(i);
            if (!s || s->SkipImport || !s->DataTable || s->DataTable->RecordCount() == 0) continue;
            if (s->DataTable->GetRecord(s->DataTable->RecordCount() - 1)->GetValueEmpty(FieldSNDVALUE))
                s->DataTable->DeleteRecord(s->DataTable->RecordCount() - 1);
        }
        // Sequences that got no record are removed before the summary is built from the remaining
        // ones.
        DATASEQ_DeleteEmptySndTables();
        if (QAction) QAction->SetActionRes(2080);
        TTABS_UpdateSummaryTable(DataSequences);
        TABLES_CalculateUpdated();
    }
    // Neither word was found up to the data table heading, or in the whole file when it has no
    // such heading.
    if (!valid) throw EQuarvoError::CreateResFmt(1938, {QStringLiteral("UNIPLOT/MARWISTEL")});
}

} // namespace quarvo
