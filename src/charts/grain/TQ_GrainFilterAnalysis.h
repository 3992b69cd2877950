// The fraction analyses on a list of sieves: the sieve and pre-sieve analyses (TQClass_GrainFilterAnalysis) and the
// Koehn pipette analysis (TQClass_GrainKoehnAnalysis). The sieve list is a copy of a configured set, sorted from the
// coarsest sieve to the pan (mesh size 0): index 0 is the coarsest sieve, the last index the pan. The recalculations
// derive the cumulative masses and the percentages from the entered masses; with fewer than two sieves nothing is
// computed. No operation raises for missing data.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_GrainFilter;
class TQClass_GrainFilters;
class TQClass_GrainFilterSet;
class TQClass_GrainMain;

// Class 699: one sieve of an analysis. 1 Remainder (mass retained), 2 RemainderPercent (cumulative, in percent),
// 3 Pass (stored only), 4 PassPercent, 5 Diameter (mm, 0 for the pan; the sort value), 6 RemainderSum (cumulative
// mass), 7 SingleRemainderPercent (share of this fraction), 8 PassPercentAll (passing, of the whole sample).
class TQClass_GrainFilter : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainFilter, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 699;
    void InitProperties() override;
    QVariant GetSortValue() const override;

    double Remainder() const { return GetPVReal(1); }
    void SetRemainder(double Value) { SetPVReal(1, Value); }
    double RemainderPercent() const { return GetPVReal(2); }
    void SetRemainderPercent(double Value) { SetPVReal(2, Value); }
    double Pass() const { return GetPVReal(3); }
    void SetPass(double Value) { SetPVReal(3, Value); }
    double PassPercent() const { return GetPVReal(4); }
    void SetPassPercent(double Value) { SetPVReal(4, Value); }
    double Diameter() const { return GetPVReal(5); }
    void SetDiameter(double Value) { SetPVReal(5, Value); }
    double RemainderSum() const { return GetPVReal(6); }
    void SetRemainderSum(double Value) { SetPVReal(6, Value); }
    double SingleRemainderPercent() const { return GetPVReal(7); }
    void SetSingleRemainderPercent(double Value) { SetPVReal(7, Value); }
    double PassPercentAll() const { return GetPVReal(8); }
    void SetPassPercentAll(double Value) { SetPVReal(8, Value); }
};

// Class 700: the sieves, a collection of TQClass_GrainFilter. Text 5794.
class TQClass_GrainFilters : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainFilters, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 700;
    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_GrainFilter* Filter(int Index) const;
};

// Class 705: 1 FilterSetName (the configured set it was copied from), 2 Filters.
class TQClass_GrainFilterSet : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainFilterSet, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 705;
    void InitProperties() override;
    QString FilterSetName() const { return GetPVString(1); }
    void SetFilterSetName(const QString& Value) { SetPVString(1, Value); }
    TQClass_GrainFilters* GetFilters() const;
};

// Class 704: the sieve analysis (child 9 of its sample, text 5794) or the pre-sieve analysis (text 5695); image
// 288, help 11420. 1 NetWeight (dry mass), 2 PortionWeight (mass finer than the finest sieve), 3 FilterSet,
// 4 WetWeight, 5 WetPercent, 6 ProbeWeight (the reference mass of the percentages), 7 Remainder (computed), 8 Loss,
// 9 LargestGrain (10000; computed).
class TQClass_GrainFilterAnalysis : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainFilterAnalysis, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 704;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 288; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void TreeViewUI_CreateChildNodes() override {}
    // Only when the sample's analysis type is a sieve analysis with pre-sieving: no sieves (5367), a cumulative mass
    // below the one before it, the first compared with 0 (5354), a total above NetWeight (5353).
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    double NetWeight() const { return GetPVReal(1); }
    void SetNetWeight(double Value) { SetPVReal(1, Value); }
    double PortionWeight() const { return GetPVReal(2); }
    void SetPortionWeight(double Value) { SetPVReal(2, Value); }
    TQClass_GrainFilterSet* GetFilterSet() const;
    double WetWeight() const { return GetPVReal(4); }
    void SetWetWeight(double Value) { SetPVReal(4, Value); }
    double WetPercent() const { return GetPVReal(5); }
    void SetWetPercent(double Value) { SetPVReal(5, Value); }
    double ProbeWeight() const { return GetPVReal(6); }
    void SetProbeWeight(double Value) { SetPVReal(6, Value); }
    double Remainder() const { return GetPVReal(7); }
    void SetRemainder(double Value) { SetPVReal(7, Value); }
    double Loss() const { return GetPVReal(8); }
    void SetLoss(double Value) { SetPVReal(8, Value); }
    double LargestGrain() const { return GetPVReal(9); }
    void SetLargestGrain(double Value) { SetPVReal(9, Value); }

    // The sieves; nullptr without a sieve set.
    TQClass_GrainFilters* Filters() const;
    // Recomputes the cumulative masses, the percentages, Remainder, LargestGrain and (when the whole sample was
    // sieved) PortionWeight. Inside a sample with pre-sieving the percentages passing of the whole sample carry the
    // pre-sieve's factor PortionWeight / ProbeWeight, and a recalculated pre-sieve recalculates the sieve analysis.
    // Outside a sample the analysis is computed on its own, without pre-sieve factor.
    void RecalcFilterData();
    // The decisive grain diameter in mm: the mean of the two mesh sizes bounding the fraction with the largest
    // share (the finer one on a tie; never the fraction on the coarsest sieve). A sieve list that is no series of
    // doubling mesh sizes (apart from the steps to 16 mm, from 31.5 mm, to 0.063 mm and from 0.125 mm; the pan
    // is not part of the series)
    // asks text 5682 under 2787 with Yes and No, No the default: No, and fewer than two sieves, give 0.
    double CalcDg();

private:
    TQClass_GrainMain* Sample() const;
};

// Class 721: the Koehn pipette analysis, text 5369, image 288. 1 NetWeight (the reference mass), 2 DispWeight
// (entered, not calculated with), 3 FilterSet (the fraction limits), 4 KoehnPercent (1; a stored 0 reads 1).
class TQClass_GrainKoehnAnalysis : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainKoehnAnalysis, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 721;
    void InitProperties() override;
    void AfterInitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 288; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;

    double NetWeight() const { return GetPVReal(1); }
    void SetNetWeight(double Value) { SetPVReal(1, Value); }
    double DispWeight() const { return GetPVReal(2); }
    void SetDispWeight(double Value) { SetPVReal(2, Value); }
    TQClass_GrainFilterSet* GetFilterSet() const;
    double KoehnPercent() const { return GetPVReal(4); }
    void SetKoehnPercent(double Value) { SetPVReal(4, Value); }

    TQClass_GrainFilters* Filters() const;
    // The cumulative masses and percentages of the sieve analysis on NetWeight; PassPercentAll = PassPercent.
    void Recalc();
};

} // namespace quarvo
