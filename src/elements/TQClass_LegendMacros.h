// The legend texts with macros of a chart or a series: a collection of TQClass_LegendMacro items, the first of which
// is the master legend.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_LegendMacro;

// Class 488. Text 3599 "Legend labeling", image 50, change 203; the collection editor adds items of
// TQClass_LegendMacro (frame option 1, change 203, hint 3256), and the list may be empty.
class TQClass_LegendMacros : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LegendMacros, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 488;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 50; }
    quint16 GetClassChangeMsg() const override { return 203; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_LegendMacro* LegendMacro(int Index) const;
    // The macro of the first item; empty for an empty list.
    QString GetMasterLegendMacro() const;
    // The computed legend text of the item; "?" for an index outside the list.
    QString GetLegendText(int Index) const;
    QString GetMasterLegendText() const { return GetLegendText(0); }
    // Clears the computed text of every item, before a calculation fills them again.
    void ResetLegendTexts();
};

} // namespace quarvo
