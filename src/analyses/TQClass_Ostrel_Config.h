// The kernel configuration of the geotechnical analyses (class 793): the kernel's input properties, analyses,
// dictionaries of ground types and ground behaviours, foundation classes, units and unit systems, and a version
// text. One global instance exists while the program runs, made and freed by the system-library loader; the
// measurement editors reach it through OstrelConfigRoot(). After every declaration of its properties (a new
// configuration and a loaded one) the pre-defined foundations of its foundation types are brought up to date.
//
// Its file is OstrelConfig.set in the configuration folder: a class stream with the header "QUARVO-OSTRELCONFIG"
// 3.3. Files of major version 2 or lower hold their texts in the single-byte form.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"

#include <QString>

#include <memory>

namespace quarvo {

class TQClass_Dictionary;
class TQClass_InputProperties;
class TQClass_Ostrel_Analyses;
class TQClass_Ostrel_FoundationClasses;
class TQClass_Ostrel_UnitConfig;

inline const QString OstrelDefaultUnitSystemGUID = QStringLiteral("{023F5472-502D-4222-B303-084E59527B23}");

// Class 793: 1 InputProperties (sort id 2), 3 Ostrel_Analyses (801, sort id 6), 4 DictionaryGroundType (sort id 3), 5
// Ostrel_FoundationClasses (665, sort id 5), 6 Ostrel_UnitConfig (sort id 1), 7 ConfigFileVersion, 8
// DictionaryGroundBehaviour (sort id 4). Text 4959, image 70.
class TQClass_Ostrel_Config : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_Ostrel_Config, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    // The descriptions of the two dictionaries: "$GEGTYPE" "Ground unit name" and "$GEGBEHA" text 4985, both with
    // the default standard 9. Then PreparePreDefinedFoundations of the foundation classes.
    void AfterInitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 70; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // "QUARVO-OSTRELCONFIG" 3.3 with old class id 0, also after a load that found no header (that load was
    // refused, so nothing of a headerless form is kept); clears WithOutStreamVersion.
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // A stream without the header raises text 4356; one newer than 3.3 raises 1627. Major version 2 or lower is read
    // with single-byte texts; the string mode is given back on every exit.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    // Loads the configuration file when it exists (errors reach the caller), then takes the kernel unit system
    // named by the INI's Ostrel DefaultUnitSystem (letter case ignored) as DefaultUnitSystemGUID, else the built-in
    // GUID. Without the file nothing changes.
    void LoadConfigFile();
    // Writes the configuration file, its folder made first. The file changes only when all was written.
    void SaveConfigFile();
    // The two dictionaries replace those of the same descriptors in the program's dictionary registration, as
    // copies.
    void PrepareDictionaries();

    TQClass_InputProperties* InputProperties() const;
    TQClass_Dictionary* DictionaryGroundType() const;
    TQClass_Dictionary* DictionaryGroundBehaviour() const;
    TQClass_Ostrel_UnitConfig* Ostrel_UnitConfig() const;
    QString ConfigFileVersion() const { return GetPVString(7); }
    void SetConfigFileVersion(const QString& Value) { SetPVString(7, Value); }
    TQClass_Ostrel_Analyses* Ostrel_Analyses() const;
    TQClass_Ostrel_FoundationClasses* Ostrel_FoundationClasses() const;

    // Field definitions of the input properties take the units of the kernel units.
    void PrepareUnitFieldDef();
    // The name of the kernel unit system with that GUID; empty.
    QString UnitSystemName(const QString& AGUID) const;
    void RemoveUnitSystem(const QString& AGUID);
    void CopyUnitSystem(const QString& ASourceGUID, const QString& ADestGUID);

    QString DefaultUnitSystemGUID;
    // Set when the last load found no stream header.
    mutable bool WithOutStreamVersion = false;
    // The foundation every new action object starts from (a TQClass_OstrelO_Foundation); none until one is chosen.
    std::unique_ptr<TQ_Quarvo> FoundationTemplate;
};

// The global instance, made by slh_LoadOstrelConfig and freed by slh_FreeOstrelConfig; none before and after.
inline TQClass_Ostrel_Config* OstrelConfig = nullptr;
// The configuration file's full name; empty without the program's configuration.
QString OstrelConfigFileName();
// The start-up step: makes the global instance (when there is none), links it for the editors and the unit
// systems, loads the file, prepares the units of the input properties and publishes the dictionaries. A file that
// cannot be read is shown as the program's error; the run goes on with an empty configuration. Then binds the hooks
// (BindOstrelConfigHooks).
void LoadOstrelConfig();
// Also unbinds the hooks that LoadOstrelConfig bound.
void FreeOstrelConfig();
// The editors' configuration version and the unit systems' copy and removal answered by the global instance.
void BindOstrelConfigHooks();

} // namespace quarvo
