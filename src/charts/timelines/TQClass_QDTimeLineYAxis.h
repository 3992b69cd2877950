// A value axis of a time-line chart: its drawing switches, its translated title and its value-axis parameters.
// Nothing here raises.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_LocalizeStrings;
class TQClass_ValueAxisParams;

// Class 385: 1 DrawAxis (true), 2 DrawTicks (false), 3 Title (empty), 4 AxisParams (prepared for charts),
// 5 Title_LocalizeStrings. The chart holds the left axis as its child 2 ("Left Y-axis", image 7) and the right one
// as child 3 ("Right Y-axis", image 135). Change 202.
class TQClass_QDTimeLineYAxis : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDTimeLineYAxis, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 385;
    void InitProperties() override;
    // A title without translations gains one in the interface language.
    void AfterInitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 202; }

    bool DrawAxis() const { return GetPVBoolean(1); }
    void SetDrawAxis(bool Value) { SetPVBoolean(1, Value); }
    bool DrawTicks() const { return GetPVBoolean(2); }
    void SetDrawTicks(bool Value) { SetPVBoolean(2, Value); }
    // The interface language's translation (falling back as translations do) when there are any, else property 3;
    // a new title goes to property 3 and to the interface language's translation.
    QString Title() const;
    void SetTitle(const QString& Value);
    TQClass_ValueAxisParams* AxisParams() const;
    TQClass_LocalizeStrings* Title_LocalizeStrings() const;
    // Switches the value-axis parameters to (or, with ARestore, back from) the fixed scale of stacked percentages.
    void SetForStackPercent(bool ARestore);
};

} // namespace quarvo
