// References to input-parameter definitions of the kernel configuration (by GUID), as the kernel's analyses, norms,
// foundation types and its ground model list them, and the ground model itself: the references of the ground mass
// and, per ground behaviour, those of a ground unit with that behaviour.
//
// No operation raises: a reference whose GUID names no definition, or one outside the kernel configuration, finds
// none and shows an empty name.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_InputProperty;
class TStringList;

enum class TPropRefSeriesValueCheck : quint8 {
    prrsvch_none,
    prrsvch_increase,
    prrsvch_decrease,
    prrsvch_increase_equal,
    prrsvch_decrease_equal
};
enum class TPropAutomaticType : quint8 { prautot_without, prautot_all, prautot_mixed };

// Class 786: 1 GUID (of the definition), 2 SeriesValueCheck, 3 AllowAutomaticValue, 4 AutomaticValueIsDefault; the
// run-time CurrentAutomaticType. Shown by the definition's macro name, image 339.
class TQClass_InputPropertyRef : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InputPropertyRef, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 339; }

    QString GUID() const { return GetPVString(1); }
    void SetGUID(const QString& Value) { SetPVString(1, Value); }
    TPropRefSeriesValueCheck SeriesValueCheck() const { return TPropRefSeriesValueCheck(GetPVByte(2)); }
    void SetSeriesValueCheck(TPropRefSeriesValueCheck Value) { SetPVByte(2, quint8(Value)); }
    bool AllowAutomaticValue() const { return GetPVBoolean(3); }
    bool AutomaticValueIsDefault() const { return GetPVBoolean(4); }

    // The definition of the enclosing kernel configuration with the reference's GUID; none.
    TQClass_InputProperty* GetOstrelInputProperty() const;
    // The display names and objects of the enclosing kernel configuration's definitions; nothing outside one.
    void GetOstrelParameters(TStringList& AList) const;

    TPropAutomaticType CurrentAutomaticType = TPropAutomaticType::prautot_without;
};

// Class 787: the references. Its name is text 3772 behind the prefix of its owner (a foundation type 4938 or 4353,
// a ground behaviour 5984, the ground model 5065, a norm or analysis 4974). Image 340.
class TQClass_InputPropertyRefs : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InputPropertyRefs, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 340; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_InputPropertyRef* Ref(int AIndex) const;
    // Each reference's CurrentAutomaticType from the references of the summary with its GUID: without automatic
    // values when none allows them (or none is there), all when all do, mixed otherwise; ShouldShowAutoCheckBox
    // when any reference gets a type other than without.
    void CalculateAutomaticType(const TQClass_InputPropertyRefs& SummaryRefs);

    bool ShouldShowAutoCheckBox = false;
};

// Class 794: 1 GBehaviourCode ("f"), 2 InputPropertyRefs (sort id 1), 3 DisplayOrder. Shown by the code's long text
// in the kernel configuration's ground-behaviour dictionary, "?" without one; image 40.
class TQClass_Ostrel_Analyse_GM_GBehaviour : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_Analyse_GM_GBehaviour, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 40; }

    QString GBehaviourCode() const { return GetPVString(1); }
    TQClass_InputPropertyRefs* InputPropertyRefs() const;
};

// Class 795: the ground behaviours. Text 4859, image 40.
class TQClass_Ostrel_Analyse_GM_GBehaviours : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_Analyse_GM_GBehaviours, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 40; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
};

// Class 623: the ground model, 1 GMInputPropertyRefs (sort id 1), 2 GroundBehaviours (sort id 2). Text 5065,
// image 28.
class TQClass_Ostrel_Analyse_GM : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_Analyse_GM, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 28; }

    TQClass_InputPropertyRefs* GMInputPropertyRefs() const;
    TQClass_Ostrel_Analyse_GM_GBehaviours* GroundBehaviours() const;
};

} // namespace quarvo
