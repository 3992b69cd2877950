// The statistical charts of one measured parameter over the objects of a graphic: the histogram (intervals and
// their counts) and the box plot (quartiles, whiskers and outliers). Besides their stored settings they hold the
// run-time state of one calculation: the values handed over by the measurement-data loader, the time range of the
// collected data and the statistics that Calculate computes once after a reset. Nothing here raises: too few
// values leave the statistics uncomputed with a message in Protokoll.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"
#include "tables/TQClass_Table.h"

#include <memory>
#include <vector>

namespace quarvo {

class TQClass_QDChartAxis;
class TQClass_QDChartDataSource;
class TQClass_QDChartParameter;
class TQClass_QDChartParameters;
class TQClass_QDTimeAxisRange;
class TQClass_SignOutLine;
class TStringList;

enum class QDHis_IntervalType : quint8 { QDHis_Auto = 0, QDHis_Width = 1, QDHis_Count = 2 };

// Class 1417: 1 IntervalWidth (real, 0), 2 IntervalCount (32 bits, 0), 3 IntervalType (QDHis_Auto), 4 QDChartAxis,
// 5 SigDecimals (byte, 0). Text 1279 "X-axis", image 124, change 203.
class TQClass_XAxisHistogram : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_XAxisHistogram, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1417;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 124; }
    quint16 GetClassChangeMsg() const override { return 203; }

    double IntervalWidth() const { return GetPVReal(1); }
    void SetIntervalWidth(double Value) { SetPVReal(1, Value); }
    qint32 IntervalCount() const { return GetPVInt32(2); }
    void SetIntervalCount(qint32 Value) { SetPVInt32(2, Value); }
    QDHis_IntervalType IntervalType() const { return QDHis_IntervalType(GetPVByte(3)); }
    void SetIntervalType(QDHis_IntervalType Value) { SetPVByte(3, quint8(Value)); }
    TQClass_QDChartAxis* QDChartAxis() const;
    // The title translations of the axis' parameter.
    void TreeViewUI_CreateChildNodes() override;
    quint8 SigDecimals() const { return GetPVByte(5); }
    void SetSigDecimals(quint8 Value) { SetPVByte(5, Value); }
};

// Class 1418: 1 ValueType (byte, 0; kept, read by no calculation), 2 QDChartAxis. Text 1275 "Y-axis", image 7.
class TQClass_YAxisHistogram : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_YAxisHistogram, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1418;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 7; }
    quint16 GetClassChangeMsg() const override { return 203; }

    quint8 ValueType() const { return GetPVByte(1); }
    TQClass_QDChartAxis* QDChartAxis() const;
    // The title translations of the axis' parameter, and the value-axis settings.
    void TreeViewUI_CreateChildNodes() override;
};

// Class 1419: 1 QDChartDataSource, 2 XAxisHistogram, 3 YAxisHistogram, 4 QDTimeAxisRange, 5 QDChartParameter,
// 6 SignOutLine (sort ids 1, 2, 3, 4, -, 5). Text 10459 "Histogram", image 519, change 203.
class TQClass_QDChartHistogram : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartHistogram, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1419;
    ~TQClass_QDChartHistogram() override;
    void InitProperties() override;
    void InitRuntime() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 519; }
    quint16 GetClassChangeMsg() const override { return 203; }

    TQClass_QDChartDataSource* QDChartDataSource() const;
    TQClass_XAxisHistogram* XAxisHistogram() const;
    TQClass_YAxisHistogram* YAxisHistogram() const;
    TQClass_QDTimeAxisRange* QDTimeAxisRange() const;
    TQClass_QDChartParameter* QDChartParameter() const;
    TQClass_SignOutLine* SignOutLine() const;

    void ClearElementPictures();
    // Widens the collected time range (the first call after a reset sets it) and gives the final range of the
    // time range settings; false when it cannot be computed.
    bool UpdateTimeStamps(TDateTime AStart, TDateTime AEnd, TDateTime& AFinalStart, TDateTime& AFinalEnd);
    // Every record of ATable (the value in field 0) joins the result table; the smaller decimals are kept.
    void AddToResultTable(const TQClass_Table* ATable, int ADecimals);
    // The intervals and their value tables and the axes' ranges, once after a reset.
    void Calculate();
    // The data-type prefixes of the parameter's formula (the list cleared first).
    void GetUsedDatTypes(TStringList& AList) const;

    TQClass_Table* ResultTable() const { return FResultTable.get(); }
    int IntervalTableCount() const { return int(FIntervalTables.size()); }
    TQClass_Table* IntervalTable(int AIndex) const;

    quint8 FDigitsData = 255;
    TDateTime FMinTimeStamp = 0;
    TDateTime FMaxTimeStamp = 0;
    bool FElementPicturesCleared = true;
    QString Protokoll;

private:
    std::unique_ptr<TQClass_Table> FResultTable;
    std::vector<std::unique_ptr<TQClass_Table>> FIntervalTables;
};

// Classes 1426 and 1427: 1 QDChartAxis. Texts 1279 "X-axis" (image 124) and 1275 "Y-axis" (image 7).
class TQClass_XAxisBoxplot : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_XAxisBoxplot, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1426;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 124; }
    quint16 GetClassChangeMsg() const override { return 203; }
    TQClass_QDChartAxis* QDChartAxis() const;
    // The title translations of the axis' parameter.
    void TreeViewUI_CreateChildNodes() override;
    // The axis object was created while the properties were declared (a new box plot).
    bool FWasInitialized = false;
};

class TQClass_YAxisBoxplot : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_YAxisBoxplot, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1427;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 7; }
    quint16 GetClassChangeMsg() const override { return 203; }
    TQClass_QDChartAxis* QDChartAxis() const;
    // The title translations of the axis' parameter, and the value-axis settings.
    void TreeViewUI_CreateChildNodes() override;
};

// Class 1416: 1 QDChartDataSource, 2 XAXisBoxplot, 3 YAXisBoxplot, 4 QDTimeAxisRange, 5 QDChartParameters (the
// calculation uses the first). Text 10458 "Boxplot", image 551, change 203.
class TQClass_QDChartBoxplot : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartBoxplot, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1416;
    ~TQClass_QDChartBoxplot() override;
    void InitProperties() override;
    void InitRuntime() override;
    // A new box plot's x axis is a category axis from 0 to 1 without divisions; an empty parameter list gets one
    // parameter.
    void AfterInitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 551; }
    quint16 GetClassChangeMsg() const override { return 203; }

    TQClass_QDChartDataSource* QDChartDataSource() const;
    TQClass_XAxisBoxplot* XAXisBoxplot() const;
    TQClass_YAxisBoxplot* YAXisBoxplot() const;
    TQClass_QDTimeAxisRange* QDTimeAxisRange() const;
    TQClass_QDChartParameters* QDChartParameters() const;
    // The data source, the first parameter, the time range and the two axes.
    void TreeViewUI_CreateChildNodes() override;

    void ClearElementPictures();
    bool UpdateTimeStamps(TDateTime AStart, TDateTime AEnd, TDateTime& AFinalStart, TDateTime& AFinalEnd);
    void AddToResultTable(const TQClass_Table* ATable);
    // Quartiles, fences, whiskers, outliers and the y axis' range, once after a reset.
    void Calculate();
    // The x axis' category labels: the title of parameter i (from 1) of n at i / (n + 1).
    void PrepareCategoriesLabels();
    void GetUsedDatTypes(TStringList& AList) const;

    TQClass_Table* ResultTable() const { return FResultTable.get(); }

    double FQuantile25 = 0;
    double FQuantile50 = 0;
    double FQuantile75 = 0;
    double FWhiskerTop = 0;
    double FWhiskerBottom = 0;
    std::vector<double> FSymbolValues;
    bool FCalcDone = false;
    TDateTime FMinTimeStamp = 0;
    TDateTime FMaxTimeStamp = 0;
    bool FElementPicturesCleared = true;
    QString Protokoll;

private:
    std::unique_ptr<TQClass_Table> FResultTable;
};

} // namespace quarvo
