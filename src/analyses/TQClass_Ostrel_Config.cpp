/*
 * Holds the root object of the kernel configuration, reads and writes its file and manages the one
 * global instance. LoadOstrelConfig creates the instance, registers it as root, loads the file and
 * then prepares unit fields, dictionaries and hooks; FreeOstrelConfig takes these links back
 * before it destroys the object. Objects inside a configuration find it through OstrelConfigOf,
 * which falls back to the registered root. Most getters tolerate a missing child object by
 * returning null, and the methods built on them then do nothing or give an empty text.
 */
#include "analyses/TQClass_Ostrel_Config.h"

#include "analyses/OstrelClassSupport.h"
#include "analyses/TQClass_Ostrel_Analyses.h"
#include "analyses/TQClass_Ostrel_FoundationClasses.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoStreams.h"
#include "core/TQ_Property.h"
#include "core/TQuarvoStream.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_UnitSystems.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_OstrelUnits.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "platform/Paths.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "platform/XmlTree.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/QuarvoGuardedCall.h"

#include <QFileInfo>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_Ostrel_Config)

void TQClass_Ostrel_Config::InitProperties() {
    inherited::InitProperties();
    // The second argument is the property number and the third the sort id; by sort id the
    // children run 6, 1, 4, 8, 5, 3. Properties 4 and 8 hold the same class, so only the number
    // tells the two dictionaries apart.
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
    WithOutStreamVersion = false;
    // This default stays in force until LoadConfigFile finds a unit system with the wanted name.
    DefaultUnitSystemGUID = OstrelDefaultUnitSystemGUID;
}

void TQClass_Ostrel_Config::AfterInitProperties() {
    inherited::AfterInitProperties();
    // Runs once the child objects exist, because the descriptions being filled belong to them. The
    // descriptor set here is also the key by which PrepareDictionaries unloads an earlier
    // registration.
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

TSTMIdf TQClass_Ostrel_Config::GetStmIdf(quint16& OldStreamClassID) const {
    WithOutStreamVersion = false;
    return StreamIdentifierRecord(TStreamIdentifier::stmid_OSTRELCONFIG, OldStreamClassID);
}

void TQClass_Ostrel_Config::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 OldStreamClassID = 0;
    const TSTMIdf Idf = StreamIdentifierRecord(TStreamIdentifier::stmid_OSTRELCONFIG, OldStreamClassID);
    // Both header checks below read from the stream, and the inherited load expects to begin at
    // the header itself, so the position is put back to this point after each of them.
    const qint64 Start = S.Position();
    // The flag is stored before the throw, so it still tells the reason on the object after a
    // failed load.
    WithOutStreamVersion = !S.HasCorrectHeader(Idf);
    S.SetPosition(Start);
    if (WithOutStreamVersion) throw EQuarvoError::CreateRes(4356);
    // a version above ours raises 1627; the low byte holds the major version
    const quint16 Version = S.CheckStream(Idf);
    S.SetPosition(Start);
    // Only the low byte counts: 0x0103 gives 3 and takes the plain load, whereas 0x0502 gives 2
    // and takes the older path although it is the larger number.
    if ((Version & 0xFF) >= 3) {
        inherited::LoadQuarvoClassFromStream(S);
        return;
    }
    // Major versions below 3 are read with StreamStringMode 0. Mode must outlive the inherited
    // call, and its scope keeps the setting from reaching later loads of other streams.
    ScopedValue<quint8> Mode(StreamStringMode, quint8(0));
    inherited::LoadQuarvoClassFromStream(S);
}

QString OstrelConfigFileName() {
    return QuarvoConfig ? QuarvoConfig->GetConfigSystem()->OstrelConfFile() : QString();
}

void TQClass_Ostrel_Config::LoadConfigFile() {
    const QString Name = OstrelConfigFileName();
    // An empty name or an absent file is no error: the method returns and the object stays as it
    // was.
    if (Name.isEmpty()) return;
    const QString File = ResolveFileCase(Name);
    if (!QFileInfo::exists(File)) return;
    LoadQuarvoClassFromFile(File, false);
    // Reset before the search, so that a repeated load whose systems lack the wanted name does not
    // keep the GUID chosen by the previous one.
    DefaultUnitSystemGUID = OstrelDefaultUnitSystemGUID;
    // QuarvoConfig cannot be null here, because without it the file name would have been empty and
    // the method would have returned above.
    const QString Wanted = QuarvoConfig->OstrelDefaultUnitSystem;
    const TQClass_Ostrel_UnitConfig* Units = Ostrel_UnitConfig();
    const TQClass_Ostrel_UnitSystems* Systems = Units ? Units->OstrelUnitSystems() : nullptr;
    // The setting names the system by Name, compared without regard to case, and the GUID is taken
    // from the first match. A missing list ends the loop at once and leaves the default.
    for (int i = 0; Systems && i < Systems->Count(); ++i)
        if (const TQClass_Ostrel_UnitSystem* System = Systems->UnitSystem(i);
            System && SameText(System->Name(), Wanted)) {
            DefaultUnitSystemGUID = System->GUID();
            break;
        }
}

void TQClass_Ostrel_Config::SaveConfigFile() {
    const QString File = OstrelConfigFileName();
    ForceFileFolder(File);
    SaveQuarvoClassToFile(File);
}

void TQClass_Ostrel_Config::PrepareDictionaries() {
    if (!QuarvoDictionaryRegistration) return;
    for (TQClass_Dictionary* Dictionary : {DictionaryGroundType(), DictionaryGroundBehaviour()}) {
        if (!Dictionary || !Dictionary->Description()) continue;
        // An entry registered earlier under this descriptor has to go first, so that a repeated
        // load replaces it instead of adding a second one.
        QuarvoDictionaryRegistration->UnLoadDictionary(Dictionary->Description()->Descriptor());
        // The registration takes ownership of what it is given, while the original must remain
        // part of the configuration; hence a separate root object is filled and moved in. Copy is
        // empty after the move.
        auto Copy = CreateRoot<TQClass_Dictionary>();
        Copy->AssignClass(Dictionary);
        QuarvoDictionaryRegistration->AddLoadedDictionary(std::move(Copy));
    }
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

// For the result name "Layer" this adds an element Layer with the variation and both long names
// when writing results, otherwise LayerGenerator. AUseInObjectIds has an effect only in the second
// case. Both forms end with name and guid. AParent must not be null.
TXmlNode* AddOstrelObjectElement(TXmlNode* AParent, const QString& AResultName, bool AWriteResult, bool AUseInObjectIds,
                                 const TOstrelElementNames& ANames) {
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

// The enclosing configuration comes first, so an object in a configuration other than the global
// one resolves against its own data. Null is returned when there is neither an enclosing
// configuration nor a registered root.
TQClass_Ostrel_Config* OstrelConfigOf(const TQ_Quarvo* AObject) {
    if (auto* Enclosing = dynamic_cast<TQClass_Ostrel_Config*>(EnclosingOstrelConfig(AObject))) return Enclosing;
    return dynamic_cast<TQClass_Ostrel_Config*>(OstrelConfigRoot());
}

void TQClass_Ostrel_Config::PrepareUnitFieldDef() {
    if (TQClass_InputProperties* Properties = InputProperties()) Properties->PrepareUnitFieldDef();
}

// Missing units, a missing system list and an unknown GUID all give the same empty text, so a
// caller cannot tell them apart.
QString TQClass_Ostrel_Config::UnitSystemName(const QString& AGUID) const {
    const TQClass_Ostrel_UnitConfig* Units = Ostrel_UnitConfig();
    const TQClass_Ostrel_UnitSystem* System =
        Units && Units->OstrelUnitSystems() ? Units->OstrelUnitSystems()->FindUnitSystem(AGUID) : nullptr;
    return System ? System->GetUserClassName() : QString();
}

// Passes the removal on to the input properties only; the system's entry in the unit configuration
// is not touched here.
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

void BindOstrelConfigHooks() {
    // The hooks read the global pointer when they are called instead of capturing it, so they
    // follow a replaced instance and do nothing, or give an empty text, when there is none.
    OstrelConfigVersionHook = [] { return OstrelConfig ? OstrelConfig->ConfigFileVersion() : QString(); };
    OstrelUnitSystemHooks.RemoveUnitSystem = [](const QString& AGUID) {
        if (OstrelConfig) OstrelConfig->RemoveUnitSystem(AGUID);
    };
    OstrelUnitSystemHooks.CopyUnitSystem = [](const QString& ASourceGUID, const QString& ADestGUID) {
        if (OstrelConfig) OstrelConfig->CopyUnitSystem(ASourceGUID, ADestGUID);
    };
}

void LoadOstrelConfig() {
    // A repeated call loads into the instance that already exists, so pointers to it stay valid
    // unless the load fails.
    if (!OwnedOstrelConfig) OwnedOstrelConfig = CreateRoot<TQClass_Ostrel_Config>();
    OstrelConfig = OwnedOstrelConfig.get();
    // Registered before the load, so that a lookup through OstrelConfigOf during reading can
    // already find this configuration.
    SetOstrelConfigRoot(OstrelConfig);
    try {
        OstrelConfig->LoadConfigFile();
    } catch (const std::exception& E) {
        // a file that cannot be read must not end the start: the run goes on with an empty configuration
        if (OstrelConfigRoot() == OstrelConfig) SetOstrelConfigRoot(nullptr);
        // Discards whatever the failed load had already filled in. The assignment destroys the old
        // instance, which is why the root had to be withdrawn first and both pointers are set
        // again right after.
        OwnedOstrelConfig = CreateRoot<TQClass_Ostrel_Config>();
        OstrelConfig = OwnedOstrelConfig.get();
        SetOstrelConfigRoot(OstrelConfig);
        // Shown last, when the replacement is in place, so code running while the message is open
        // meets a valid instance.
        ShowApplicationException(E);
    }
    // These steps stand after the try block because the empty replacement needs them as much as a
    // loaded configuration does.
    OstrelConfig->PrepareUnitFieldDef();
    OstrelConfig->PrepareDictionaries();
    BindOstrelConfigHooks();
}

void FreeOstrelConfig() {
    // Everything that leads to the instance is cut before reset destroys it, so nothing called
    // during the destruction reaches it through a hook or the global pointer. A root that belongs
    // to another configuration is left registered. A later LoadOstrelConfig starts with a new
    // instance.
    OstrelConfigVersionHook = nullptr;
    OstrelUnitSystemHooks = {};
    if (OstrelConfigRoot() == OstrelConfig) SetOstrelConfigRoot(nullptr);
    OstrelConfig = nullptr;
    OwnedOstrelConfig.reset();
}

} // namespace quarvo
