// A data-sequence import filter: the description of a text file from which data sequences of an object are
// imported (its depth column, the columns of its series, its decimal separator and a reduction), with the run-time
// state of one import. The list of filters belongs to the data import.
//
// Reading a series that does not exist gives an empty name or 0 decimals, and writing it changes nothing.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_Table;

// The filter named by the descriptor that the built-in fluorescence-sounding filter carries.
inline constexpr QLatin1String DataSeqFilterFluorescenceSounding{"ROSTSOND"};
// The descriptor of the user-defined filter.
inline constexpr QLatin1String DataSeqFilterFree{"SONDUSER"};

// What an import does with data sequences that already exist.
enum class TImportDataSeqMode : quint8 {
    idsqm_UpdateCurrent,
    idsqm_ErrorWhenExisting,
    idsqm_KeepExisting,
    idsqm_OverwriteExisting,
};
QUARVO_ENUM_RANGE(TImportDataSeqMode, idsqm_UpdateCurrent, idsqm_OverwriteExisting)

// The start values of the minimum and maximum of a reduction group.
inline constexpr double DataSeqReductionUnset = 1.7e38;

// Class 941, one column of an import file: 1 SeriesName, 2 Decimals (8 bits, 2). A series added to a filter is
// named text 1746 "Series", a blank and its position counted from 1.
class TQClass_DataSeqImportSerie : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSeqImportSerie, TQ_Quarvo)
public:
    void InitProperties() override;
    void AfterAddCollectionItem() override;

    QString SeriesName() const { return GetPVString(1); }
    void SetSeriesName(const QString& Value) { SetPVString(1, Value); }
    quint8 Decimals() const { return GetPVByte(2); }
    void SetDecimals(quint8 Value) { SetPVByte(2, Value); }
    // Text 1746, a blank and the position (from 1) in its collection.
    void SetDefaultName();

    // DepthOffset, DataTable, RecordCount and CurrentReduction back to zero or none, no parameter description,
    // SkipImport cleared.
    void ResetRuntimeParams();

    // ---- run-time data of one import (not stored)
    double DepthOffset = 0;
    TQClass_Table* DataTable = nullptr;   // the sequence's temporary table; owned by the object
    int RecordCount = 0;
    int CurrentReduction = 0;
    QString UniplotParamDescription;
    double MaxS = 0;
    double MinS = 0;
    double MinST = 0;
    double MaxST = 0;
    bool FirstWert = false;
    bool LastIstDa = false;
    double LastWert = 0;
    double LastTiefe = 0;
    double PrevWert = 0;
    double PrevTiefe = 0;
    bool SkipImport = false;
};

// Class 942: the owning collection of series.
class TQClass_DataSeqImportSeries : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSeqImportSeries, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_DataSeqImportSerie* Serie(int Index) const;
};

// Class 939: 1 Descriptor, 2 DisplayName, 3 Options (32 bits), 4 IsUniPlot (one byte), 5 DepthColumn (16 bits, 1),
// 6 DataStart (16 bits, 2), 7 DecimalDelimiter ("."), 8 Reduction (16 bits, 1), 9 ImportSeries.
class TQClass_DataSeqImportFilter : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSeqImportFilter, TQ_Quarvo)
public:
    void InitProperties() override;
    // ResetRuntimeParams.
    void AfterInitProperties() override;

    QString Descriptor() const { return GetPVString(1); }
    void SetDescriptor(const QString& Value) { SetPVString(1, Value); }
    QString DisplayName() const { return GetPVString(2); }
    void SetDisplayName(const QString& Value) { SetPVString(2, Value); }
    quint32 Options() const { return GetPVWord32(3); }
    void SetOptions(quint32 Value) { SetPVWord32(3, Value); }
    // A self-describing file (its header names the series).
    bool IsUniPlot() const { return GetPVBoolean(4); }
    void SetIsUniPlot(bool Value) { SetPVBoolean(4, Value); }
    // The column of the depth, from 1.
    qint16 DepthColumn() const { return GetPVInt16(5); }
    void SetDepthColumn(qint16 Value) { SetPVInt16(5, Value); }
    // The column of the first series; series i (from 0) reads column DataStart + i.
    qint16 DataStart() const { return GetPVInt16(6); }
    void SetDataStart(qint16 Value) { SetPVInt16(6, Value); }
    QString DecimalDelimiter() const { return GetPVString(7); }
    void SetDecimalDelimiter(const QString& Value) { SetPVString(7, Value); }
    qint16 Reduction() const { return GetPVInt16(8); }
    void SetReduction(qint16 Value) { SetPVInt16(8, Value); }
    TQClass_DataSeqImportSeries* ImportSeries() const;

    // Empty file name, prefix and current descriptor, UsedReduction 1, idsqm_ErrorWhenExisting, a blank as second
    // decimal separator, and ResetRuntimeParams of every series.
    void ResetRuntimeParams();
    // The first character of DecimalDelimiter; a null character when it is empty.
    QChar DecimalDelimiterC() const;
    // The number of series; setting appends named series or removes series from the end (a negative count removes
    // none).
    int SeriesCount() const;
    void SetSeriesCount(int Value);
    QString GetSeriesName(int Index) const;
    void SetSeriesName(int Index, const QString& Value);
    quint8 GetSeriesDecimals(int Index) const;
    void SetSeriesDecimals(int Index, quint8 Value);
    void SetAllSeriesDecimals(quint8 Value);
    // Every series: MinS 1.7e38, MaxS -1.7e38, CurrentReduction 0, FirstWert true, LastIstDa false.
    void ResetReduction();
    // IsUniPlot, DataStart 4, DepthColumn 2, DecimalDelimiter ".", Reduction 1.
    void PrepareBasicUniplot();
    // Series names "title, description": the title stays the name and the description becomes the series'
    // UniplotParamDescription; then equal names (ignoring case) are numbered " (1)", " (2)", ... in order.
    void CheckUniplotParamDescription();
    // The descriptor is "SONDUSER" (ignoring case).
    bool IsFreeFilter() const;
    // SeriesNamePrefix + the series' name (a series without name is named by its position first).
    QString BuildSeriesName(TQClass_DataSeqImportSerie* ADataSeqImportSerie);

    // ---- run-time data of one import (not stored)
    QString ImportFileName;
    QString SeriesNamePrefix;
    QString ImportCurrentDesc;
    qint16 UsedReduction = 1;
    TImportDataSeqMode ImportDataSeqMode = TImportDataSeqMode::idsqm_ErrorWhenExisting;
    QChar AlternatDecChar = QLatin1Char(' ');
    // The base line of the fluorescence curves WV+ and WV-.
    double DizeBaseLine = 0;
};

} // namespace quarvo
