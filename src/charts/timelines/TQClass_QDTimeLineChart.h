// The time-line chart definition: the time axis along the bottom and a left and a right value axis. The time axis
// keeps its title, its range rules, its scale and its text options; its ticks on calendar boundaries come with the
// time axis' own drawing.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"

namespace quarvo {

class TQClass_LocalizeStrings;
class TQClass_QDTimeAxisRange;
class TQClass_QDTimeAxisScale;
class TQClass_QDTimeAxisText;
class TQClass_QDTimeLineYAxis;
class TQClass_QLConditionLinks;
class TQuarvoDC;
class TStringList;
struct TQL_DrawOptions;
class TWO_System;

// Class 384: 1 Title (single-language, older form), 2 AxisRange (sort id 2), 3 AxisScale (sort id 3), 4 AxisText
// (sort id 4), 5 DrawUpperAxis (byte, false), 6 ConditionLinks, 7 Title_LocalizeStrings (sort id 1). Text 3371
// "Time axis", image 124, change 202.
class TQClass_QDTimeLineAxis : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDTimeLineAxis, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 384;
    void InitProperties() override;
    // A title without translations gains one in the interface language.
    void AfterInitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 124; }
    quint16 GetClassChangeMsg() const override { return 202; }
    // The nodes of the base class, then the condition links when the enclosing diagram element's document has
    // web-portal output.
    void TreeViewUI_CreateChildNodes() override;

    QString Title() const;
    void SetTitle(const QString& Value);
    TQClass_QDTimeAxisRange* AxisRange() const;
    TQClass_QDTimeAxisScale* AxisScale() const;
    TQClass_QDTimeAxisText* AxisText() const;
    bool DrawUpperAxis() const { return GetPVBoolean(5); }
    void SetDrawUpperAxis(bool Value) { SetPVBoolean(5, Value); }
    TQClass_QLConditionLinks* ConditionLinks() const;
    TQClass_LocalizeStrings* Title_LocalizeStrings() const;

    // The extent in AWorld of a representative tick label at its font's angle: in relative text mode the number
    // of whole units between the final start and end (from AFirst and ALast), "." and Decimals zeros; else the
    // current date and time in DateTimeFormat. 0 and 0 without a text font.
    void GetTextExtend(const TWO_System* AWorld, TDateTime AFirst, TDateTime ALast, int& AXWide, int& AYWide);

    // The calendar unit of the main ticks.
    enum class TTimeAxisRounder : quint8 {
        tar_Years100,
        tar_Years50,
        tar_Years20,
        tar_Years10,
        tar_Years5,
        tar_Years2,
        tar_Year,
        tar_Month,
        tar_HalfMonth,
        tar_Day,
        tar_HalfDay,
        tar_Hour,
        tar_HalfHour,
        tar_Minute
    };
    // The ticks for data from AFirst to ALast: the final range, the unit, the step in units, the sub-tick span and
    // the number of main steps. An empty range keeps the previous values. A main-tick count of 1 counts as 0 (the
    // whole range is one step): there is no interval to divide the range by.
    void CalculateDrawing(TDateTime AFirst, TDateTime ALast);
    // The date of tick n and its label; NaN for a date outside the calendar.
    TDateTime GetBetterTickDate(int ATick, QString& ALabel) const;
    // The ticks, labels and grid lines along the bottom of the chart of the enclosing diagram element; nothing
    // without its time-line series or for an empty range. With ALinkMapItems (a TQClass_LinkMapItems) nothing is
    // drawn: every label that would be drawn adds a link-map item at its device rectangle with the parameters the
    // first condition link builds for the label's date and the frame's object ids (AObjectIDs, none: no ids); no
    // item without condition links or when the link builds no parameters.
    void HandleCalcAndDraw(TQuarvoDC* ADrawDC, TQ_Quarvo* AParentClass, TWO_System* AWorld, TWO_System* AChartWorld,
                           const TQL_DrawOptions& ADrawOpt, TQ_Quarvo* ALinkMapItems, const TStringList* AObjectIDs);

    // Run-time values of the tick calculation; EndCounter and Stepper also give the extent of a logarithmic time
    // axis to the curve drawing.
    double StartValue = 0;
    double EndValue = 0;
    TTimeAxisRounder AxisRounder = TTimeAxisRounder::tar_Year;
    int Stepper = 1;
    double HelpStep = 0;
    int EndCounter = 0;
};

// Class 383: 1 TimeAxis (sort id 1), 2 LeftYAxis (sort id 2; a new one draws its ticks), 3 RightYAxis (sort id 3).
// Text 6209 "Time series", image 134, change 203.
class TQClass_QDTimeLineChart : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDTimeLineChart, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 383;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 134; }
    quint16 GetClassChangeMsg() const override { return 203; }

    TQClass_QDTimeLineAxis* TimeAxis() const;
    TQClass_QDTimeLineYAxis* LeftYAxis() const;
    TQClass_QDTimeLineYAxis* RightYAxis() const;
    // The left, then the right value axis switched to (or, with ARestore, back from) stacked percentages.
    void SetYAxisScaleForStackPercent(bool ARestore);
};

} // namespace quarvo
