// One axis of a chart (its parameter and its value-axis settings), the measurement parameter of a rose chart, and
// the two key classes through which the property-frame registry offers dedicated editors for the x axis of an XY
// chart and for the axes of a Stiff diagram. Nothing here raises.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_QDChartParameter;
class TQClass_SegmentDef;
class TQClass_ValueAxisParams;
class TStringList;

// Frame key of the x axis of an XY chart; never instantiated or stored.
class TQFrame_XYChartXAxis : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_XYChartXAxis, TQ_Quarvo)
};

// Frame key of the axes of a Stiff diagram; never instantiated or stored.
class TQFrame_StiffChartXAxis : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_StiffChartXAxis, TQ_Quarvo)
};

// Class 349: 1 ChartParameter, 2 AxisParams (sort id 1; new settings take the chart defaults: range 0 to 100,
// three main divisions with four sub-divisions). Change 203.
class TQClass_QDChartAxis : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartAxis, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 349;
    void InitProperties() override;
    // "X-axis" (image 124) for child 1 or inside a Stiff diagram, except in the bottom XY part of a Durov diagram;
    // else "Y-axis" (image 7).
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;
    void TreeViewUI_CreateChildNodes() override;

    TQClass_QDChartParameter* ChartParameter() const;
    TQClass_ValueAxisParams* AxisParams() const;

private:
    bool ShowsXAxisName() const;
};

// The formula of an axis' parameter, empty for none; its data types appended to the list.
QString ChartAxisFormula(const TQClass_QDChartAxis* AAxis);
void AddChartAxisDatTypes(const TQClass_QDChartAxis* AAxis, TStringList& AList);

// Class 1021, a measured value with its value classes (the rose chart): 1 Formula, 2 Title (not translated),
// 3 SegmentDef. Text 3683 "Measurement parameter", image 110.
class TQClass_ValueParam : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ValueParam, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1021;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }
    TObject* GetFrameInfoHandler() override;
    // Only the coloured segment definition.
    void TreeViewUI_CreateChildNodes() override;

    QString Formula() const { return GetPVString(1); }
    void SetFormula(const QString& Value) { SetPVString(1, Value); }
    QString Title() const { return GetPVString(2); }
    void SetTitle(const QString& Value) { SetPVString(2, Value); }
    TQClass_SegmentDef* SegmentDef() const;
};

} // namespace quarvo
