// The system-wide grain-size configuration: sieve sets, hydrometers, dispersing agents, naming rules, area curves,
// Koehn fraction sets and default reading times, one persisted tree kept in the file "GrainConf.qxc" of the
// configuration folder ("QUARVO-GRAINCONFIG" 1.1). The global object (QuarvoGrainConfiguration) is created and
// loaded once at start-up and freed at shut-down; it is only read during analyses.
//
// Loading: a missing file leaves the configuration empty and reports nothing; an unreadable one raises the class
// file reader's errors (1629, 1631, 1686 with the file name; 1627 for a newer version) and leaves LoadedFromFile
// false. A file without stream header (older files) is read with one-byte strings and is written back with the
// header. Loading changes no file.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_GrainConfAreometerDefaultTimesSets;
class TQClass_GrainConfAreometers;
class TQClass_GrainConfCurvesAreas;
class TQClass_GrainConfDispersions;
class TQClass_GrainConfFilterSets;
class TQClass_GrainConfIdents;

// Class 691: children 1 FilterSets, 2 Areometers, 3 Dispersions, 4 Idents, 5 CurvesAreas, 6 KoehnSets,
// 7 AreometerDefaultTimesSets. Text 5775, image 323, help 6318.
class TQClass_GrainConfiguration : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_GrainConfiguration, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 691;
    void InitProperties() override;
    void InitRuntime() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 323; }
    // A stream that starts with the header of "QUARVO-GRAINCONFIG" is checked (1627 for a newer version) and read;
    // any other is read as an older file without header, its strings in the one-byte form.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    // "QUARVO-GRAINCONFIG" 1.1, old class id 0; an empty identifier while a file without header is read. Either
    // way the flag WithOutStreamVersion is cleared.
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;

    // Loads the global configuration from the configuration folder once (see the file comment); no global object
    // or no configuration: nothing.
    static void LoadConfigFile();

    TQClass_GrainConfFilterSets* GetFilterSets() const;
    TQClass_GrainConfAreometers* GetAreometers() const;
    TQClass_GrainConfDispersions* GetDispersions() const;
    TQClass_GrainConfIdents* GetIdents() const;
    TQClass_GrainConfCurvesAreas* GetCurvesAreas() const;
    TQClass_GrainConfFilterSets* GetKoehnSets() const;
    TQClass_GrainConfAreometerDefaultTimesSets* GetAreometerDefaultTimesSets() const;

    // Set once the file has been read.
    bool LoadedFromFile = false;
    // Set while a file without stream header is read.
    mutable bool WithOutStreamVersion = false;
};

// The program's grain-size configuration; nil until start-up creates it.
inline TQClass_GrainConfiguration* QuarvoGrainConfiguration = nullptr;

// Binds the start-up slots of the grain-size configuration: create and load it (an unreadable file is reported
// once through the start-up's error display and leaves the empty configuration), free it.
void BindSystemLibraryHooks_grain();

// Writes the empty grain-size configuration into the configuration's "GrainConf.qxc" when the file is missing (the
// writer of a new installation: the sample pages of the measurement editor need the file). An existing file is never
// changed; nothing without configuration. Raises the error of the save when the file cannot be written.
void WriteMissingGrainConfFile(const QString& ADataFolder);

} // namespace quarvo
