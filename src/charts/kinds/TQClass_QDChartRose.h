// The rose chart: records sorted into angle sectors and value classes, and per sector radial bars stacked by value
// class, each in its class's gradient colour, with a legend of the value classes. The diagram element does not
// draw it yet; its calculation stands on its own (connect the input table, calculate, read the result).
#pragma once

#include "core/TQ_Quarvo.h"
#include "elements/TQClass_WorldPoints3D.h"
#include "tables/TQClass_Table.h"

#include <functional>
#include <memory>
#include <vector>

namespace quarvo {

class TQClass_AngleParam;
class TQClass_Font;
class TQClass_QDChartDataSource;
class TQClass_QuarvoObject;
class TQClass_Record;
class TQClass_TableStructure;
class TQClass_ValueParam;
class TStringList;

// Class 1023, the legend of the value classes: 1 DrawLegend (true), 2 XOffset (12), 3 YOffset (0), 4 XWidth (30),
// 5 YHeight (300), 6 Decimals (1), 7 Align (2), 8 LegendText (the font, sort id 1). Text 1335 "Legend", image 400.
class TQClass_Chart_ValueLegend : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Chart_ValueLegend, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1023;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 400; }

    bool DrawLegend() const { return GetPVBoolean(1); }
    void SetDrawLegend(bool Value) { SetPVBoolean(1, Value); }
    qint16 XOffset() const { return GetPVInt16(2); }
    qint16 YOffset() const { return GetPVInt16(3); }
    qint16 XWidth() const { return GetPVInt16(4); }
    qint16 YHeight() const { return GetPVInt16(5); }
    quint8 Decimals() const { return GetPVByte(6); }
    quint8 Align() const { return GetPVByte(7); }
    TQClass_Font* LegendText() const;
};

// The sector of a rose with ASectors sectors that holds the angle (degrees): sector k runs from
// round(k a - a / 2) to round(k a + a / 2) with a = 360 / ASectors, rounded to whole degrees (halves to even) and
// taken modulo 360, the upper bound not included; -1 for an angle in none (below 0 or above 360).
int RoseSectorOf(double AAngle, int ASectors);

// Class 964: 1 DataSource, 2 AngleParam (its segment count the sectors, 8), 3 ValueParam (its coloured segment
// count the value classes, 15), 4 Legend (sort ids 1 to 4). Text 8191 "Rosechart", image 386.
class TQClass_QDChartRose : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartRose, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 964;
    ~TQClass_QDChartRose() override;
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 386; }

    TQClass_QDChartDataSource* DataSource() const;
    TQClass_AngleParam* AngleParam() const;
    TQClass_ValueParam* ValueParam() const;
    TQClass_Chart_ValueLegend* Legend() const;
    int AngleSegmentCount() const;
    int ValueSegmentCount() const;
    // One record per bar piece: "X1", "Y1" ... "X4", "Y4" (its corners) and "Color".
    TQClass_Table* ResultTable() const { return FResultTable.get(); }
    int CircleCount() const { return FCircleCount; }

    // The records of all objects, not owned.
    void ConnectInputData(TQClass_Table* ATable) { FInputTable = ATable; }
    // The formula translated on a record, as the site object does it.
    using TTranslate =
        std::function<QString(const QString& AFormula, TQClass_Record& ARecord, TQClass_TableStructure* AStructure)>;
    // Sorts the input records into sectors and value classes and builds the bars; records whose angle or value is
    // no number are skipped, and without a classified value there are no bars and the scale stays as it was.
    void Calculate(const TTranslate& ATranslate);
    // Calculate with the site object's translation in the current language and unit system.
    void Calculate(TQClass_QuarvoObject& ATranslator);
    void ClearResults();
    // The point (AX, AY) turned by k * 360 / n for each of the n sectors.
    void CalcSegmentPoints(double AX, double AY);
    TQClass_WorldPoint3D* GetAngleSemgentPoint(int AIndex) const;
    // The lower border of value class AIndex.
    double GetBorderValue(int AIndex) const;
    // The radius of percentage ring AIndex and its name ("10%").
    double GetCircleRadius(int AIndex) const;
    QString GetCircleRadiusName(int AIndex) const;
    // Clears the list, then the data types of the angle formula and of the value formula.
    void GetUsedDatTypes(TStringList& AList) const;

    // ---- run-time results of the last calculation ----
    double FMin = 0;
    double FMax = 0;
    double FMaxPercent = 0;     // the largest sector share rounded up to a multiple of 5
    double FEchtMaxPercent = 0; // the largest sector share
    int FCircleCount = 0;
    int FValue_MESCount = 0;
    // One table per sector: "ROSE_TranslatedMESValue" and "ROSE_CValueSegment$".
    const TQClass_Table* SegmentTable(int AIndex) const;

private:
    std::unique_ptr<TQClass_WorldPoints3D> FSegmentPoints;
    TQClass_Table* FInputTable = nullptr;
    std::unique_ptr<TQClass_Table> FResultTable;
    std::vector<std::unique_ptr<TQClass_Table>> FSegmentTables;
};

} // namespace quarvo
