// The laboratory sieves of the grain-size configuration: sets of sieves (also used for the Koehn fraction sets)
// and the sieves of a set. A new set has one empty sieve. No operation raises for missing data.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_GrainConfFilter;
class TQClass_GrainConfFilters;

// Class 697: the sieve sets (child 1 of the configuration) or the Koehn fraction sets (child 6); a collection of
// TQClass_GrainConfFilterSet. Text 5776 as child 1, else 5374; image 288, help 6318.
class TQClass_GrainConfFilterSets : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainConfFilterSets, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 697;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 288; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
};

// Class 696: 1 FilterSetName, 2 Filters. The name, else text 5777; image 288, help 6318. An empty name is invalid
// (1643).
class TQClass_GrainConfFilterSet : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainConfFilterSet, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 696;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 288; }
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    QString FilterSetName() const { return GetPVString(1); }
    void SetFilterSetName(const QString& Value) { SetPVString(1, Value); }
    TQClass_GrainConfFilters* GetFilters() const;
};

// Class 692: the sieves of a set, a collection of TQClass_GrainConfFilter with at least one item (one empty sieve
// when there is none). Text 5778, image 144.
class TQClass_GrainConfFilters : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainConfFilters, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 692;
    void InitProperties() override;
    void AfterInitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 144; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_GrainConfFilter* Filter(int Index) const;
    // Walks the sieves in list order and frees each one whose mesh size equals (within the default tolerance)
    // that of the sieve kept before it; the first comparison is against -1.
    void RemoveDuplicates();
};

// Class 694: one sieve, 1 FilterNumber (byte), 2 FilterDiameter (mesh size in mm; the sort value). Text 5779.
class TQClass_GrainConfFilter : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrainConfFilter, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 694;
    void InitProperties() override;
    QString GetUserClassName() const override;
    QVariant GetSortValue() const override;

    quint8 FilterNumber() const { return GetPVByte(1); }
    void SetFilterNumber(quint8 Value) { SetPVByte(1, Value); }
    double FilterDiameter() const { return GetPVReal(2); }
    void SetFilterDiameter(double Value) { SetPVReal(2, Value); }
};

// Equal within the default tolerance of real comparisons: |A - B| <= max(min(|A|, |B|) * 1e-12, 1e-12); NaN
// equals only NaN.
bool GrainSameValue(double A, double B);

} // namespace quarvo
