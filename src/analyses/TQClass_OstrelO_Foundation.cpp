#include "analyses/TQClass_OstrelO_Foundation.h"

#include "analyses/OstrelClassSupport.h"
#include "analyses/TQClass_OstrelO_Analyses.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "analyses/TQClass_Ostrel_FoundationClasses.h"
#include "base/QuarvoTexts.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/LeastForm.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_OstrelO_Foundation)
QUARVO_CLASS_IMPL(TQClass_OstrelO_Foundations)

// ---- foundation

void TQClass_OstrelO_Foundation::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitGUIDProperty(*this, 2);
    InitQuarvoClass(TQClass_InputPropertiesValues::Class(), 3);
    InitQuarvoClass(TQClass_InputPropertiesValuesCollection::Class(), 4);
    for (int Ident : {5, 6, 7}) InitProperty<TQ_PropertyString>(Ident);
    AnalysesAdded = InitQuarvoClass(TQClass_OstrelO_Analyses::Class(), 8);
    if (InitProperty<TQ_PropertyString>(9)) SetPVString(9, OstrelDefaultUnitSystemGUID);
    InitBooleanProperty(*this, 10, false);
    for (int Ident : {11, 12, 13}) InitProperty<TQ_PropertyString>(Ident);
}

QString TQClass_OstrelO_Foundation::GetUserClassName() const {
    if (!IsGenerator()) return TreeName().isEmpty() ? Name() : TreeName();
    return Name().isEmpty() ? GetText(1042) : Name();
}

void TQClass_OstrelO_Foundation::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

TQClass_InputPropertiesValues* TQClass_OstrelO_Foundation::InputPropertiesValues() const {
    return GetObjectAs<TQClass_InputPropertiesValues>(3);
}

TQClass_InputPropertiesValuesCollection* TQClass_OstrelO_Foundation::SubInputPropertyValues() const {
    return GetObjectAs<TQClass_InputPropertiesValuesCollection>(4);
}

TQClass_OstrelO_Analyses* TQClass_OstrelO_Foundation::OstrelO_Analyses() const {
    return GetObjectAs<TQClass_OstrelO_Analyses>(8);
}

TQClass_Ostrel_FoundationType* TQClass_OstrelO_Foundation::FoundationType() const {
    const TQClass_Ostrel_Config* Config = OstrelConfigOf(this);
    const TQClass_Ostrel_FoundationClasses* Classes = Config ? Config->Ostrel_FoundationClasses() : nullptr;
    return Classes ? Classes->FoundFoundationType(FoundationTypeGUID()) : nullptr;
}

bool TQClass_OstrelO_Foundation::IsGenerator() const {
    if (HasAsParent(TQClass_Ostrel_FoundationType::Class())) return true;
    auto* Owner = GetParentClass<TQClass_QuarvoObject>();
    return Owner && Owner->GENDATA_GetFieldContentInteger(QStringLiteral("OBJECTOPT")) == 1;
}

void TQClass_OstrelO_Foundation::PrepareProperties() {
    QUARVO_LEAST_FORM("the parameter lists of a foundation from its chosen norms (PrepareProperties)");
}

// ---- foundations

void TQClass_OstrelO_Foundations::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_OstrelO_Foundation::Class());
}

QString TQClass_OstrelO_Foundations::GetUserClassName() const {
    return GetText(4354);
}

void TQClass_OstrelO_Foundations::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

void TQClass_OstrelO_Foundations::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CatalogueCollectionOptions(CollectionOptions, TQClass_OstrelO_Foundation::Class(), 2);
}

TQClass_OstrelO_Foundation* TQClass_OstrelO_Foundations::Foundation(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_OstrelO_Foundation*>(At(AIndex)) : nullptr;
}

} // namespace quarvo
