// The statistic options of a data-sequence series: the statistic functions (minimum, maximum, mean, linear trend,
// tolerance bound, transformation) with their result lines. Complete stored classes; a series holds none of them
// and always reads as a normal series.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/StringList.h"

#include <memory>

namespace quarvo {

class TQClass_SignOutLine;

// Class 772, one statistic function: 1 StatisticMethod (lin_trend), 2 CombinePerGU (false), 3 CombineField
// ("$Q1GROUND.GROUNDUNIT$"), 4 SignOutLine, 5 Tolerance (percent, 16 bits, 5). Named by its method, image 318.
class TQClass_DataSeqStatistic : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSeqStatistic, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 772;
    enum class TStatisticMethod : quint8 {
        stm_min,
        stm_max,
        stm_mean,
        lin_trend,
        lin_toleranceBound,
        lin_transformation,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 318; }

    TStatisticMethod GetStatisticMethod() const { return TStatisticMethod(GetPVByte(1)); }
    void SetStatisticMethod(TStatisticMethod Value) { SetPVByte(1, quint8(Value)); }
    bool CombinePerGU() const { return GetPVBoolean(2); }
    void SetCombinePerGU(bool Value) { SetPVBoolean(2, Value); }
    QString CombineField() const { return GetPVString(3); }
    void SetCombineField(const QString& Value) { SetPVString(3, Value); }
    TQClass_SignOutLine* SignOutLine() const;
    qint16 Tolerance() const { return GetPVInt16(5); }
    void SetTolerance(qint16 Value) { SetPVInt16(5, Value); }
};

// Class 773, the statistic functions, at least one; image 319.
class TQClass_DataSeqStatistics : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSeqStatistics, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 773;
    void InitProperties() override;
    // An empty collection gets one function; the sort ids follow the order.
    void AfterInitProperties() override;
    int GetImageIndex() const override { return 319; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_DataSeqStatistic* Statistic(int AIndex) const;
};

// Class 774: 1 DataSeqStatistics (sort id 1), with a run-time protocol. Text 1469 "Processing options", image 46.
class TQClass_DataSeqStatisticOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSeqStatisticOptions, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 774;
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 46; }

    TQClass_DataSeqStatistics* DataSeqStatistics() const;
    TStringList* Protokoll() const { return FProtokoll.get(); }

private:
    std::unique_ptr<TStringList> FProtokoll;
};

} // namespace quarvo
