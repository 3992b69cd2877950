// The Schoeller diagram: a line chart whose x axis lists its parameters as categories over a (usually logarithmic)
// value axis. Settings and the category labels; nothing here raises.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_LocalizeStrings;
class TQClass_ValueAxisParams;
class TStringList;

// Offered by the Schoeller chart to its parameters: a parameter added or removed lays the x axis out again.
class IQuarvoQDChartSchoeller {
public:
    QUARVO_INTERFACE(IQuarvoQDChartSchoeller, "{6B0E3C52-9A41-4D8B-8E57-0F2A91C4D3E7}")
    virtual void SetXAxis() = 0;

protected:
    ~IQuarvoQDChartSchoeller() = default;
};

// Class 899: 1 Formula, 2 Title (translated by child 3), 3 Title_LocalizeStrings (sort id 1). Its title, else its
// formula, else 3050 "Parameter"; image 110, help 7158.
class TQClass_SchoellerChartParam : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SchoellerChartParam, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 899;
    void InitProperties() override;
    void InitRuntime() override;
    void AfterInitProperties() override;
    void InitHelp() override;
    // The chart lays its x axis out for one more category.
    void AfterAddCollectionItem() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }

    QString Formula() const { return GetPVString(1); }
    void SetFormula(const QString& Value) { SetPVString(1, Value); }
    QString Title() const;
    void SetTitle(const QString& Value);
    TQClass_LocalizeStrings* Title_LocalizeStrings() const;

    double RuntimeValue = 0;
};

// Class 900, the parameters: a collection of TQClass_SchoellerChartParam. Text 3700 "Parameter list", image 132,
// help 7157.
class TQClass_SchoellerChartParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SchoellerChartParams, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 900;
    void InitProperties() override;
    void InitHelp() override;
    // The chart lays its x axis out for one category less.
    void AfterDeleteCollectionItem(int ItemClassGUID) override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 132; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_SchoellerChartParam* Param(int Index) const;
    // Appends the data types of every parameter's formula, in order (no duplicates, not cleared).
    void GetUsedDatTypes(TStringList& AList) const;
};

// Class 901: 1 SchoellerChartParams (sort id 3), 2 ValueAxisParamsX, 3 ValueAxisParamsY (sort id 4), 4 StartOnAxis
// (true), 5 EndOnAxis (true), 6 XAxisLabel, 7 YAxisLabel (translated by children 8 and 9, sort ids 1 and 2). New
// axes: x linear from 0 to 1 without divisions, y logarithmic from 0.1 to 100 with 2 main and 8 help divisions, one
// decimal each. Text 5610 "Schoeller diagram", image 355, help 7156.
class TQClass_QDChartSchoeller : public TQ_Quarvo, public IQuarvoQDChartSchoeller {
    QUARVO_CLASS(TQClass_QDChartSchoeller, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 901;
    void InitProperties() override;
    void AfterInitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 355; }

    TQClass_SchoellerChartParams* SchoellerChartParams() const;
    TQClass_ValueAxisParams* ValueAxisParamsX() const;
    TQClass_ValueAxisParams* ValueAxisParamsY() const;
    bool StartOnAxis() const { return GetPVBoolean(4); }
    void SetStartOnAxis(bool Value) { SetPVBoolean(4, Value); }
    bool EndOnAxis() const { return GetPVBoolean(5); }
    void SetEndOnAxis(bool Value) { SetPVBoolean(5, Value); }
    QString XAxisLabel() const;
    void SetXAxisLabel(const QString& Value);
    QString YAxisLabel() const;
    void SetYAxisLabel(const QString& Value);
    TQClass_LocalizeStrings* XAxisLabel_LocalizeStrings() const;
    TQClass_LocalizeStrings* YAxisLabel_LocalizeStrings() const;

    // The x axis holds one category per parameter, with the two end flags.
    void SetXAxis() override;
    // The x axis labels: an empty one at 0 without StartOnAxis, each parameter's title at its category, an empty
    // one after them without EndOnAxis, and an empty one more when only one label stands.
    void PrepareCategoriesLabels();

    QString Protokoll;

private:
    bool FWasInitialized = false;
};

} // namespace quarvo
