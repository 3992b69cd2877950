// A foundation of the geotechnical analyses (810): its foundation type from the kernel configuration, its parameter
// values, one value set per section, and the analysis types chosen for it. The pre-defined foundations of a
// foundation type are a list of them (813).
//
// No operation raises: without a kernel configuration, or with a type GUID it does not hold, FoundationType is
// none.
#pragma once

#include "analyses/OstrelAnalysesOwner.h"
#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_InputPropertiesValues;
class TQClass_InputPropertiesValuesCollection;
class TQClass_OstrelO_Analyses;
class TQClass_Ostrel_FoundationType;

// Class 810: 1 Name, 2 GUID (new), 3 InputPropertiesValues, 4 SubInputPropertyValues, 5 FoundationTypeGUID, 6
// Comment, 7 TreeName, 8 OstrelO_Analyses (807), 9 UnitSystemGUID (the built-in default kernel unit system), 10
// IsConfigCustom (byte), 11 VariationName, 12 FullName, 13 ConfigVersion. Image 341.
class TQClass_OstrelO_Foundation : public TQ_Quarvo, public IOstrelAnalysesOwner {
    QUARVO_CLASS(TQClass_OstrelO_Foundation, TQ_Quarvo)
public:
    void InitProperties() override;
    // A generator shows Name (text 1042 when empty); a result its TreeName, else Name.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 341; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    QString GUID() const { return GetPVString(2); }
    TQClass_InputPropertiesValues* InputPropertiesValues() const;
    TQClass_InputPropertiesValuesCollection* SubInputPropertyValues() const;
    QString FoundationTypeGUID() const { return GetPVString(5); }
    void SetFoundationTypeGUID(const QString& Value) { SetPVString(5, Value); }
    QString TreeName() const { return GetPVString(7); }
    TQClass_OstrelO_Analyses* OstrelO_Analyses() const;
    QString UnitSystemGUID() const { return GetPVString(9); }

    // The type with FoundationTypeGUID over all foundation classes of the kernel configuration; none.
    TQClass_Ostrel_FoundationType* FoundationType() const;
    // A pre-defined foundation (a foundation type on the parent chain) or one whose owning site object's OBJECTOPT
    // is 1.
    bool IsGenerator() const override;
    void PrepareProperties() override;

    // True when the stored data had no analyses list and it was made new.
    bool AnalysesAdded = false;
};

// Class 813: the pre-defined foundations of a foundation type. Text 4354, image 374; the GUID (property 2) is unique.
class TQClass_OstrelO_Foundations : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_OstrelO_Foundations, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 374; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_OstrelO_Foundation* Foundation(int AIndex) const;
};

} // namespace quarvo
