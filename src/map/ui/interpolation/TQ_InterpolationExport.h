// The script export of surface interpolations: the settings of the outside interpolation program (script host,
// start option, scripts) kept in the file "InterpolationTemplates.set" of the configuration folder, a class file
// with the stream identifier "Quarvo20-InterpolationExport" 3.3.
//
// A file of major version 2 or lower is not read. The user is asked (10127 under 1732) whether it may be moved to a
// backup, which names the first free one of "InterpolationTemplates.bak", ".bak1", ".bak2", ...; on Yes the file is
// moved there and the object keeps its defaults, so that the next UpdateToFile writes the new format. Any other
// answer, and a move that fails, raise 1044 "The file %s could not be opened." with the template file, and the file
// stays where it is.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_CommandScripts;
class TQClass_SurferScriptContainer;

// Class 959: 1 ScriptContainer (owned, created). Text 4951 "Interpolation", image 338.
class TQClass_InterpolationExport : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_InterpolationExport, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 959;
    void InitProperties() override;
    void InitRuntime() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 338; }
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    QString GetClassFileName() const override { return FClassFileName; }
    void SetClassFileName(const QString& Value) override { FClassFileName = Value; }
    // Checks the header (another identifier raises 1633, a newer version 1627); an outdated stream is handled as
    // the header comment says, any other is read.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    TQClass_SurferScriptContainer* ScriptContainer() const;
    // The container's scripts.
    TQClass_CommandScripts* Scripts() const;

    // Whether the template file exists; when it does the object loads itself from it. What the reading raises
    // passes on and leaves ScriptsOK false; an outdated file moved to its backup counts as read (the defaults
    // stay). False without a configuration.
    bool Prepare();
    // Creates the configuration folder when missing (2759 when it cannot) and saves the object to the template file.
    void UpdateToFile();
    // False after the run-time initialisation; true after a Prepare that found and read the file.
    bool ScriptsOK() const { return FScriptsOK; }

    // The file of the configuration folder; empty without a configuration.
    static QString TemplateFileName();
    // The first name of FileName with the extension ".bak", ".bak1", ".bak2", ... under which no file exists (names
    // compared without regard to case); empty when all up to ".bak9999" are taken.
    static QString FreeBackupName(const QString& FileName);

private:
    void BackupOutdatedFile();

    bool FScriptsOK = false;
    // Set while the refusal of an outdated file travels out of the file reading.
    bool FOutdatedRefused = false;
    QString FClassFileName;
};

} // namespace quarvo
