// The settings of the ternary chart, the XY chart and the three hydrochemical classification charts (Piper, Durov
// 1996, formation chart). Settings only; nothing here raises.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_DiagParams;
class TQClass_QDChartAxis;
class TQClass_QDChartParameter;
class TStringList;

// Class 311, the ternary chart: 1 LeftEdge, 2 UpperEdge, 3 RightEdge (corner parameters, sort ids 1 to 3). Text
// 6643 "Triangle", image 115, change 203.
class TQClass_QDChartTriangle : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartTriangle, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 311;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 115; }
    quint16 GetClassChangeMsg() const override { return 203; }

    TQClass_QDChartParameter* LeftEdge() const;
    TQClass_QDChartParameter* UpperEdge() const;
    TQClass_QDChartParameter* RightEdge() const;
    // All three corner formulas hold more than blanks.
    bool EdgesDefined() const;
    // Clears the list, then the data types of the left, the right and the upper corner.
    void GetUsedDatTypes(TStringList& AList) const;
};

// Class 348, the XY chart: 1 XAxis, 2 YAxis (sort ids 1, 2), 3 FixedGrid. Text 7548 "XY-diagram", image 123,
// change 203.
class TQClass_QDChartXY : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartXY, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 348;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 123; }
    quint16 GetClassChangeMsg() const override { return 203; }

    TQClass_QDChartAxis* XAxis() const;
    TQClass_QDChartAxis* YAxis() const;
    bool FixedGrid() const { return GetPVBoolean(3); }
    void SetFixedGrid(bool Value) { SetPVBoolean(3, Value); }
    // The y formula holds more than blanks, and so does the x formula unless the records build the x categories.
    bool AxisDefined() const;
    // Clears the list, then the data types of the x and of the y parameter.
    void GetUsedDatTypes(TStringList& AList) const;
    // Both formulas hold "$>DS:" (data sequences against each other).
    bool UseDataSequenceData() const;
    // Appends the data-sequence names of the x, then of the y parameter.
    void GetDataSequenceNames(TStringList& AList) const;
    // Both formulas hold "$>DYM:" (dynamic measurement data).
    bool UseDynamicMeasurementData() const;

private:
    QString XFormula() const;
    QString YFormula() const;
};

// The hydrochemical classification charts: 1 Params (the water-analysis parameters, sort id 1); the Piper chart
// adds 2 UseIonBalance (true), handed to the classification of each sample. Change 203.
class TQClass_QDChartPiper : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartPiper, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 362;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 136; }
    quint16 GetClassChangeMsg() const override { return 203; }

    TQClass_DiagParams* Params() const;
    bool UseIonBalance() const { return GetPVBoolean(2); }
    void SetUseIonBalance(bool Value) { SetPVBoolean(2, Value); }
};

class TQClass_QDChartDurov : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartDurov, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 363;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 137; }
    quint16 GetClassChangeMsg() const override { return 203; }

    TQClass_DiagParams* Params() const;
};

class TQClass_QDChartGenese : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartGenese, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 364;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 138; }
    quint16 GetClassChangeMsg() const override { return 203; }

    TQClass_DiagParams* Params() const;
};

} // namespace quarvo
