// The scripts kept for the outside surface-interpolation program: one script with its display name, description,
// text and the format of the temporary CSV file written for it, and the list of scripts that the script container
// holds as its child 3. Nothing here runs a script.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

// How the temporary CSV file of a script is written: by United States conventions or by the regional settings.
enum class TSurferCSVTempFileFormat : quint8 { sctf_US, sctf_LocalSettings };

// Class 659: 1 DisplayName, 2 DescriptionText, 3 Script (strings), 4 CSVTempFileFormat (byte, sctf_US). Image 276,
// help class 7284.
class TQClass_CommandScript : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_CommandScript, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 659;
    void InitProperties() override;
    void InitHelp() override;
    // The display name; "Script" (5740) when it is empty.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 276; }

    QString DisplayName() const { return GetPVString(1); }
    void SetDisplayName(const QString& AValue) { SetPVString(1, AValue); }
    QString DescriptionText() const { return GetPVString(2); }
    void SetDescriptionText(const QString& AValue) { SetPVString(2, AValue); }
    QString Script() const { return GetPVString(3); }
    void SetScript(const QString& AValue) { SetPVString(3, AValue); }
    // A stored byte beyond the enumeration reads as it stands; callers compare with the two members.
    TSurferCSVTempFileFormat CSVTempFileFormat() const { return TSurferCSVTempFileFormat(GetPVByte(4)); }
    void SetCSVTempFileFormat(TSurferCSVTempFileFormat AValue) { SetPVByte(4, quint8(AValue)); }
};

// Class 660: the scripts. Text 5739 "Script assemblage", image 277; frame option 1, hint 3256, may be empty.
class TQClass_CommandScripts : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_CommandScripts, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 660;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 277; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    // The script at the index; an index outside the list raises the list's range error.
    TQClass_CommandScript* Script(int AIndex) const;
};

} // namespace quarvo
