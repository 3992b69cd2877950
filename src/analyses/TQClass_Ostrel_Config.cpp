#include "analyses/TQClass_Ostrel_Config.h"

#include "analyses/OstrelClassSupport.h"
#include "analyses/TQClass_Ostrel_Analyses.h"
#include "analyses/TQClass_Ostrel_FoundationClasses.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoStreams.h"
#include "core/TQ_Property.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_OstrelUnits.h"
#include "platform/XmlTree.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_Ostrel_Config)

void TQClass_Ostrel_Config::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_InputProperties::Class(), 1, 2);
    InitQuarvoClass(TQClass_Ostrel_Analyses::Class(), 3, 6);
    InitQuarvoClass(TQClass_Dictionary::Class(), 4, 3);
    InitQuarvoClass(TQClass_Ostrel_FoundationClasses::Class(), 5, 5);
    InitQuarvoClass(TQClass_Ostrel_UnitConfig::Class(), 6, 1);
    InitProperty<TQ_PropertyString>(7);
    InitQuarvoClass(TQClass_Dictionary::Class(), 8, 4);
}

void TQClass_Ostrel_Config::InitRuntime() {
    inherited::InitRuntime();
    DefaultUnitSystemGUID = OstrelDefaultUnitSystemGUID;
}

void TQClass_Ostrel_Config::AfterInitProperties() {
    inherited::AfterInitProperties();
    if (TQClass_Dictionary* Types = DictionaryGroundType(); Types && Types->Description()) {
        Types->Description()->SetDescriptor(QStringLiteral("$GEGTYPE"));
        Types->Description()->SetDisplayName(QStringLiteral("Ground unit name"));
        Types->Description()->SetDefaultStandard(9);
    }
    if (TQClass_Dictionary* Behaviours = DictionaryGroundBehaviour(); Behaviours && Behaviours->Description()) {
        Behaviours->Description()->SetDescriptor(QStringLiteral("$GEGBEHA"));
        Behaviours->Description()->SetDisplayName(GetText(4985));
        Behaviours->Description()->SetDefaultStandard(9);
    }
    if (TQClass_Ostrel_FoundationClasses* Classes = Ostrel_FoundationClasses()) Classes->PreparePreDefinedFoundations();
}

QString TQClass_Ostrel_Config::GetUserClassName() const {
    return GetText(4959);
}

void TQClass_Ostrel_Config::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

TQClass_InputProperties* TQClass_Ostrel_Config::InputProperties() const {
    return OstrelInputProperties(this);
}

TQClass_Dictionary* TQClass_Ostrel_Config::DictionaryGroundType() const {
    return GetObjectAs<TQClass_Dictionary>(4);
}

TQClass_Dictionary* TQClass_Ostrel_Config::DictionaryGroundBehaviour() const {
    return OstrelGroundBehaviourDictionary(this);
}

TQClass_Ostrel_UnitConfig* TQClass_Ostrel_Config::Ostrel_UnitConfig() const {
    return OstrelUnitConfig(this);
}

TQClass_Ostrel_Analyses* TQClass_Ostrel_Config::Ostrel_Analyses() const {
    return GetObjectAs<TQClass_Ostrel_Analyses>(3);
}

TQClass_Ostrel_FoundationClasses* TQClass_Ostrel_Config::Ostrel_FoundationClasses() const {
    return GetObjectAs<TQClass_Ostrel_FoundationClasses>(5);
}

TXmlNode* AddOstrelObjectElement(TXmlNode* AParent, const QString& AResultName, bool AWriteResult,
                                 bool AUseInObjectIds, const TOstrelElementNames& ANames) {
    TXmlNode* Node = AParent->AddChild(AWriteResult ? AResultName : AResultName + QStringLiteral("Generator"));
    if (AWriteResult) {
        Node->SetAttribute(QStringLiteral("variation"), ANames.Variation);
        Node->SetAttribute(QStringLiteral("tree-name"), ANames.TreeName);
        Node->SetAttribute(QStringLiteral("full-name"), ANames.FullName);
    } else if (AUseInObjectIds) {
        Node->SetAttribute(QStringLiteral("use-in-object-ids"), QStringLiteral("yes"));
    }
    Node->SetAttribute(QStringLiteral("name"), ANames.Name);
    Node->SetAttribute(QStringLiteral("guid"), ANames.GUID);
    return Node;
}

TQClass_Ostrel_Config* OstrelConfigOf(const TQ_Quarvo* AObject) {
    if (auto* Enclosing = dynamic_cast<TQClass_Ostrel_Config*>(EnclosingOstrelConfig(AObject))) return Enclosing;
    return dynamic_cast<TQClass_Ostrel_Config*>(OstrelConfigRoot());
}

void TQClass_Ostrel_Config::PrepareUnitFieldDef() {
    if (TQClass_InputProperties* Properties = InputProperties()) Properties->PrepareUnitFieldDef();
}

QString TQClass_Ostrel_Config::UnitSystemName(const QString& AGUID) const {
    const TQClass_Ostrel_UnitConfig* Units = Ostrel_UnitConfig();
    const TQClass_Ostrel_UnitSystem* System =
        Units && Units->OstrelUnitSystems() ? Units->OstrelUnitSystems()->FindUnitSystem(AGUID) : nullptr;
    return System ? System->GetUserClassName() : QString();
}

void TQClass_Ostrel_Config::RemoveUnitSystem(const QString& AGUID) {
    if (TQClass_InputProperties* Properties = InputProperties()) Properties->RemoveUnitSystem(AGUID);
}

void TQClass_Ostrel_Config::CopyUnitSystem(const QString& ASourceGUID, const QString& ADestGUID) {
    if (TQClass_InputProperties* Properties = InputProperties()) Properties->CopyUnitSystem(ASourceGUID, ADestGUID);
}

namespace {
// The owner of the global instance; OstrelConfig points at it while it lives.
std::unique_ptr<TQClass_Ostrel_Config> OwnedOstrelConfig;
} // namespace

void LoadOstrelConfig() {
    QUARVO_LEAST_FORM("the kernel configuration file OstrelConfig.set (LoadConfigFile) and its dictionaries");
    if (!OwnedOstrelConfig) OwnedOstrelConfig = CreateRoot<TQClass_Ostrel_Config>();
    OstrelConfig = OwnedOstrelConfig.get();
    SetOstrelConfigRoot(OstrelConfig);
    OstrelConfig->PrepareUnitFieldDef();
}

void FreeOstrelConfig() {
    if (OstrelConfigRoot() == OstrelConfig) SetOstrelConfigRoot(nullptr);
    OstrelConfig = nullptr;
    OwnedOstrelConfig.reset();
}

} // namespace quarvo
