#include "editors/measurement/TQClass_InputPropertyRef.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "platform/StringList.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_InputPropertyRef)
QUARVO_CLASS_IMPL(TQClass_InputPropertyRefs)
QUARVO_CLASS_IMPL(TQClass_Ostrel_Analyse_GM_GBehaviour)
QUARVO_CLASS_IMPL(TQClass_Ostrel_Analyse_GM_GBehaviours)
QUARVO_CLASS_IMPL(TQClass_Ostrel_Analyse_GM)

// ---- one reference

void TQClass_InputPropertyRef::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetSeriesValueCheck(TPropRefSeriesValueCheck::prrsvch_none);
    for (int Ident : {3, 4})
        if (InitProperty<TQ_PropertyByte>(Ident)) SetPVBoolean(Ident, false);
}

void TQClass_InputPropertyRef::InitRuntime() {
    inherited::InitRuntime();
    CurrentAutomaticType = TPropAutomaticType::prautot_without;
}

QString TQClass_InputPropertyRef::GetUserClassName() const {
    const TQClass_InputProperty* Property = GetOstrelInputProperty();
    return Property ? Property->MacroName() : QString();
}

TQClass_InputProperty* TQClass_InputPropertyRef::GetOstrelInputProperty() const {
    const TQClass_InputProperties* List = OstrelInputProperties(EnclosingOstrelConfig(this));
    return List ? List->FindProperty(GUID()) : nullptr;
}

void TQClass_InputPropertyRef::GetOstrelParameters(TStringList& AList) const {
    if (const TQClass_InputProperties* List = OstrelInputProperties(EnclosingOstrelConfig(this)))
        List->GetDisplayNames(AList);
}

// ---- the references

void TQClass_InputPropertyRefs::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_InputPropertyRef::Class());
}

void TQClass_InputPropertyRefs::InitRuntime() {
    inherited::InitRuntime();
    ShouldShowAutoCheckBox = false;
}

QString TQClass_InputPropertyRefs::GetUserClassName() const {
    QString Prefix;
    if (const TQ_Quarvo* FoundationType = GetParentClass(quint16(989)); FoundationType)
        Prefix = GetText(SortID == 1 ? 4938 : 4353);
    else if (HasAsParent(quint16(794)))
        Prefix = GetText(5984);
    else if (HasAsParent(quint16(623)))
        Prefix = GetText(5065);
    else if (HasAsParent(quint16(796)) || HasAsParent(quint16(800)))
        Prefix = GetText(4974);
    return Prefix.isEmpty() ? GetText(3772) : Prefix + u' ' + GetText(3772);
}

void TQClass_InputPropertyRefs::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_InputPropertyRef::Class();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons};
    CollectionOptions.HintRes = 2230;
    CollectionOptions.MinItemCount = 0;
}

TQClass_InputPropertyRef* TQClass_InputPropertyRefs::Ref(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_InputPropertyRef*>(At(AIndex)) : nullptr;
}

void TQClass_InputPropertyRefs::CalculateAutomaticType(const TQClass_InputPropertyRefs& SummaryRefs) {
    using enum TPropAutomaticType;
    ShouldShowAutoCheckBox = false;
    for (int i = 0; i < Count(); ++i) {
        TQClass_InputPropertyRef* R = Ref(i);
        if (!R) continue;
        int All = 0, Allowing = 0;
        for (int j = 0; j < SummaryRefs.Count(); ++j)
            if (const TQClass_InputPropertyRef* S = SummaryRefs.Ref(j); S && S->GUID() == R->GUID()) {
                ++All;
                if (S->AllowAutomaticValue()) ++Allowing;
            }
        R->CurrentAutomaticType = Allowing == 0 ? prautot_without : Allowing == All ? prautot_all : prautot_mixed;
        if (R->CurrentAutomaticType != prautot_without) ShouldShowAutoCheckBox = true;
    }
}

// ---- ground model

void TQClass_Ostrel_Analyse_GM_GBehaviour::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QStringLiteral("f"));
    InitQuarvoClass(TQClass_InputPropertyRefs::Class(), 2, 1);
    InitProperty<TQ_PropertyInt16>(3);
}

QString TQClass_Ostrel_Analyse_GM_GBehaviour::GetUserClassName() const {
    TQ_Quarvo* Config = EnclosingOstrelConfig(this);
    const TQClass_Dictionary* Dictionary = OstrelGroundBehaviourDictionary(Config ? Config : OstrelConfigRoot());
    const QString Long = Dictionary ? Dictionary->SEARCH_DefaultLong(GBehaviourCode(), false) : QString();
    return Long.isEmpty() ? QStringLiteral("?") : Long;
}

TQClass_InputPropertyRefs* TQClass_Ostrel_Analyse_GM_GBehaviour::InputPropertyRefs() const {
    return GetObjectAs<TQClass_InputPropertyRefs>(2);
}

void TQClass_Ostrel_Analyse_GM_GBehaviours::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Ostrel_Analyse_GM_GBehaviour::Class());
}

QString TQClass_Ostrel_Analyse_GM_GBehaviours::GetUserClassName() const {
    return GetText(4859);
}

void TQClass_Ostrel_Analyse_GM_GBehaviours::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_Ostrel_Analyse_GM_GBehaviour::Class();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons,
                                               TCollectionFrameOption::tcfb_hideworkbutton};
    CollectionOptions.HintRes = 0;
    CollectionOptions.MinItemCount = 0;
}

void TQClass_Ostrel_Analyse_GM::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_InputPropertyRefs::Class(), 1, 1);
    InitQuarvoClass(TQClass_Ostrel_Analyse_GM_GBehaviours::Class(), 2, 2);
}

QString TQClass_Ostrel_Analyse_GM::GetUserClassName() const {
    return GetText(5065);
}

TQClass_InputPropertyRefs* TQClass_Ostrel_Analyse_GM::GMInputPropertyRefs() const {
    return GetObjectAs<TQClass_InputPropertyRefs>(1);
}

TQClass_Ostrel_Analyse_GM_GBehaviours* TQClass_Ostrel_Analyse_GM::GroundBehaviours() const {
    return GetObjectAs<TQClass_Ostrel_Analyse_GM_GBehaviours>(2);
}

} // namespace quarvo
