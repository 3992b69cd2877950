#include "analyses/TQClass_Ostrel_Config.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoStreams.h"
#include "core/TQ_Property.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_OstrelUnits.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_Ostrel_KeptChild)
QUARVO_CLASS_IMPL(TQClass_Ostrel_Config)

namespace {

// A loaded node with its items as it was read: property items store themselves, child nodes the same way.
void StoreLoadedNode(const TQ_QuarvoLoaded& ANode, quint8 AIdent, TSWriter& W) {
    W.WriteByte(ItemCodeChildObject);
    W.WriteByte(AIdent);
    W.WriteWord(ANode.LoadedQuarvoClassID);
    // the next regular node looks its class number up again
    W.LastNodeClass = nullptr;
    W.WriteInt32(ANode.Count());
    for (TQ_Object* Item : ANode.Items()) {
        if (const auto* Child = dynamic_cast<const TQ_QuarvoLoaded*>(Item))
            StoreLoadedNode(*Child, quint8(Child->Ident()), W);
        else if (Item)
            Item->TQStore(W);
    }
}

} // namespace

void TQClass_Ostrel_KeptChild::TQStore(TSWriter& W) {
    if (StoredNode) {
        StoreLoadedNode(*StoredNode, quint8(Ident()), W);
        return;
    }
    W.WriteByte(ItemCodeChildObject);
    W.WriteByte(quint8(Ident()));
    W.WriteWord(StoredClassNumber);
    W.LastNodeClass = nullptr;
    W.WriteInt32(0);
}

void TQClass_Ostrel_Config::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_InputProperties::Class(), 1, 2);
    QUARVO_LEAST_FORM("the analysis definitions of the kernel configuration (class 801)");
    InitKeptChild(3, 801, 6);
    InitQuarvoClass(TQClass_Dictionary::Class(), 4, 3);
    QUARVO_LEAST_FORM("the foundation classes of the kernel configuration (class 665)");
    InitKeptChild(5, 665, 5);
    InitQuarvoClass(TQClass_Ostrel_UnitConfig::Class(), 6, 1);
    InitProperty<TQ_PropertyString>(7);
    InitQuarvoClass(TQClass_Dictionary::Class(), 8, 4);
}

void TQClass_Ostrel_Config::InitKeptChild(quint8 AIdent, quint16 AClassNumber, int ASortID) {
    if (GetObject(AIdent)) return;
    auto Kept = CreateRoot<TQClass_Ostrel_KeptChild>();
    Kept->StoredClassNumber = AClassNumber;
    if (TQ_QuarvoLoaded* Loaded = LoadedQuarvo()) {
        const int Index = Loaded->IndexOfIdent(AIdent);
        if (Index >= 0) {
            // a stored child node of exactly the loaded class, so the pointer keeps its object
            std::unique_ptr<TQ_Object> Node = Loaded->TakeStoredItem(Index, TQ_QuarvoLoaded::Class());
            if (Node) Kept->StoredNode.reset(static_cast<TQ_QuarvoLoaded*>(Node.release()));
        }
    }
    Kept->SortID = ASortID;
    SetObject(AIdent, std::move(Kept));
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

TQClass_Ostrel_KeptChild* TQClass_Ostrel_Config::KeptChild(int AIdent) const {
    return GetObjectAs<TQClass_Ostrel_KeptChild>(AIdent);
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
