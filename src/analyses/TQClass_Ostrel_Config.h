// The kernel configuration of the geotechnical analyses (class 793): the kernel's input properties, analyses,
// dictionaries of ground types and ground behaviours, foundation classes, units and unit systems, and a version
// text. One global instance exists while the program runs, made and freed by the system-library loader; the
// measurement editors reach it through OstrelConfigRoot().
//
// The analyses (801) and foundation classes (665) are not built yet: their children are kept as they were read and
// written back unchanged, and a new configuration writes them as empty nodes of their class numbers.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/LeastForm.h"

#include <QString>

#include <memory>

namespace quarvo {

class TQClass_Dictionary;
class TQClass_InputProperties;
class TQClass_Ostrel_UnitConfig;

inline const QString OstrelDefaultUnitSystemGUID = QStringLiteral("{023F5472-502D-4222-B303-084E59527B23}");

// A child of a class this program does not build yet: the stored node as it was read (none for a new one), written
// back item for item under its class number.
class TQClass_Ostrel_KeptChild : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_KeptChild, TQ_Quarvo)
public:
    void TQStore(TSWriter& W) override;

    quint16 StoredClassNumber = 0;
    std::unique_ptr<TQ_QuarvoLoaded> StoredNode;
};

// Class 793: 1 InputProperties (sort id 2), 3 Ostrel_Analyses (801, sort id 6), 4 DictionaryGroundType (sort id 3), 5
// Ostrel_FoundationClasses (665, sort id 5), 6 Ostrel_UnitConfig (sort id 1), 7 ConfigFileVersion, 8
// DictionaryGroundBehaviour (sort id 4). Text 4959, image 70.
class TQClass_Ostrel_Config : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_Config, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    // The descriptions of the two dictionaries: "$GEGTYPE" "Ground unit name" and "$GEGBEHA" text 4985, both with
    // the default standard 9.
    void AfterInitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 70; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;

    TQClass_InputProperties* InputProperties() const;
    TQClass_Dictionary* DictionaryGroundType() const;
    TQClass_Dictionary* DictionaryGroundBehaviour() const;
    TQClass_Ostrel_UnitConfig* Ostrel_UnitConfig() const;
    QString ConfigFileVersion() const { return GetPVString(7); }
    // The kept child of 3 (801) or 5 (665).
    TQClass_Ostrel_KeptChild* KeptChild(int AIdent) const;

    // Field definitions of the input properties take the units of the kernel units.
    void PrepareUnitFieldDef();
    // The name of the kernel unit system with that GUID; empty.
    QString UnitSystemName(const QString& AGUID) const;
    void RemoveUnitSystem(const QString& AGUID);
    void CopyUnitSystem(const QString& ASourceGUID, const QString& ADestGUID);

    QString DefaultUnitSystemGUID;

private:
    void InitKeptChild(quint8 AIdent, quint16 AClassNumber, int ASortID);
};

// The global instance, made by slh_LoadOstrelConfig and freed by slh_FreeOstrelConfig; none before and after.
inline TQClass_Ostrel_Config* OstrelConfig = nullptr;
// Makes the global instance (when there is none) and links it for the editors; reading the configuration file
// comes later.
void LoadOstrelConfig();
void FreeOstrelConfig();

} // namespace quarvo
