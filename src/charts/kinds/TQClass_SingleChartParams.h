// The parameters of the single charts (one pie or bar chart per row of values) and the rows of a Stiff diagram:
// each parameter computes its value from a record, the list its shares and pie angles and lays out the slices or
// bars in device coordinates. A formula that does not calculate keeps what the evaluator gave; nothing raises.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_FieldDefs;
class TQClass_Line;
class TQClass_LocalizeStrings;
class TQClass_Record;
class TQClass_SignOutLine;
class TQClass_Table;
class TStringList;

// Class 667: 1 Formula, 2 Title (translated by child 7), 3 SignOutLine (a symbol sign when new), 4 LegendShowValue,
// 5 LegendValueDigits (2), 6 LegendShowPercentValue. Its title, else its formula, else 3050 "Parameter"; image 110,
// help 10803 inside a Stiff diagram, else 5484. A new parameter takes the colour of its position in the standard
// palette (red, lime, yellow, blue, fuchsia, aqua, silver, gray, teal, purple, navy, olive, green, maroon, again).
class TQClass_SingleChartParam : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SingleChartParam, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 667;
    void InitProperties() override;
    void InitRuntime() override;
    void AfterInitProperties() override;
    void InitHelp() override;
    void AfterAddCollectionItem() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }
    // The title translations and, outside a Stiff diagram, the sign outline.
    void TreeViewUI_CreateChildNodes() override;

    QString Formula() const { return GetPVString(1); }
    void SetFormula(const QString& Value) { SetPVString(1, Value); }
    QString Title() const;
    void SetTitle(const QString& Value);
    TQClass_SignOutLine* SignOutLine() const;
    bool LegendShowValue() const { return GetPVBoolean(4); }
    void SetLegendShowValue(bool Value) { SetPVBoolean(4, Value); }
    quint8 LegendValueDigits() const { return GetPVByte(5); }
    void SetLegendValueDigits(quint8 Value) { SetPVByte(5, Value); }
    bool LegendShowPercentValue() const { return GetPVBoolean(6); }
    void SetLegendShowPercentValue(bool Value) { SetPVBoolean(6, Value); }
    TQClass_LocalizeStrings* Title_LocalizeStrings() const;

    double m_Value = 0;
    double m_PercentValue = 0;
    double m_Angle = 0;
    qint32 m_xp1 = 0;
    qint32 m_yp1 = 0;
    qint32 m_xp2 = 0;
    qint32 m_yp2 = 0;
};

// Class 668, the parameters: a collection of TQClass_SingleChartParam (inside a Stiff diagram at most two, frame
// option 4). Text 3700 "Parameter list", image 132.
class TQClass_SingleChartParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SingleChartParams, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 668;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 132; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_SingleChartParam* Param(int Index) const;
    // Each value from its formula on the record, then the shares.
    void SetValuesFromRecord(const TQClass_Record& ARecord, const TQClass_FieldDefs* AFieldDefs);
    // Each formula a statistics macro ($FIELD@FUNCTION(format)$): the statistic of that field over the input table
    // (0 for a field the table lacks; a later parameter without a function of its own takes the first one's), then
    // the shares, and one output record with the results. False, and nothing appended, when the first formula is no
    // statistics macro.
    bool PrepareStatisticTable(const TQClass_Table& AInput, TQClass_Table& AOutput);
    // Shares and pie angles of the values above 0: whole degrees (0 below 1), and one degree more or less on the
    // largest angle when they do not add up to 360.
    void CalculateShares();
    // With n parameters: the angle of parameter i into field i, its value into n + i, its share into 2n + i, each
    // with 4 decimals.
    void AttachResultsToRecord(TQClass_Record& ARecord) const;
    // The slices from the top of the circle on, turning by each angle (whole degrees).
    void RecalcCoordinatesPie(const TQClass_Record& AResult, int ACenterX, int ACenterY, int ARadius);
    // The bars side by side, each total width div n wide and as high as its angle against the largest; with no
    // value above 0 every bar is empty.
    void RecalcCoordinatesBar(const TQClass_Record& AResult, int AX, int AY, int AWidth, int AHeight);
    // Appends the data types of every formula, in order.
    void GetUsedDatTypes(TStringList& AList) const;
    // With exactly two parameters their names joined by " - "; else empty.
    QString GetStiffNames() const;
};

// Class 679, the pie layout: 1 Contour (sort id 1), 2 BackGroundOpaque. Text 3312 "Diagram layout", image 116,
// change 202.
class TQClass_QDChartTemplateSingleCharts : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartTemplateSingleCharts, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 679;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 116; }
    quint16 GetClassChangeMsg() const override { return 202; }

    TQClass_Line* Contour() const;
    bool BackGroundOpaque() const { return GetPVBoolean(2); }
    void SetBackGroundOpaque(bool Value) { SetPVBoolean(2, Value); }
};

// Class 1288, one row of a Stiff diagram: 1 SingleChartParams; a new row holds "left" and "right". Inside a Stiff
// diagram its parameters' names, else 7611 "Row" and its position; image 506.
class TQClass_ChartParamsList : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ChartParamsList, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1288;
    void InitProperties() override;
    void AfterInitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 506; }
    void TreeViewUI_CreateChildNodes() override;

    TQClass_SingleChartParams* SingleChartParams() const;
};

// Class 1290, the rows: a collection of TQClass_ChartParamsList. Text 4755 "Rows", image 206.
class TQClass_ChartParamsLists : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ChartParamsLists, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1290;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 206; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_ChartParamsList* Row(int Index) const;
    // The data types of every row's parameters, in order.
    void GetUsedDatTypes(TStringList& AList) const;
};

} // namespace quarvo
