// The rules by which the document import derives from a file name the object a document belongs to and either its
// depth interval or a name suffix: regular expressions with named groups, kept in "CoreRegEx.cfg" of the
// configuration folder (stream "Quarvo-DocumentImportRegExStandards" 1.1, or an older form without header).
//
// Failure behaviour: a missing configuration file leaves the rules as they are (LoadConfigFile raises nothing for
// it); a stream with another identifier is read as the headerless form, and a damaged node raises the class-stream
// reader's error. The validity test of a rule looks for the group names in the text and never compiles it.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"
#include "platform/EnumSet.h"

#include <QString>

namespace quarvo {

// The kind of a rule, stored as a byte: the file name carries object name and depth interval, or object name and a
// suffix.
enum class TDIRSType : quint8 { dirs_Depth, dirs_standard };
QUARVO_ENUM_RANGE(TDIRSType, dirs_Depth, dirs_standard)
using TDIRSTypes = EnumSet<TDIRSType>;

// Class 1259, one rule: 1 Name, 2 RegEx (the pattern), 3 Example (a file name for the editor), 4 IsDefault (the rule
// the import preselects), 5 DIRSType (byte, dirs_Depth).
class TQClass_DocumentImportRegExStandard : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DocumentImportRegExStandard, TQ_Quarvo)
public:
    void InitProperties() override;
    // Name, or text 8960 "Import format" when it is empty; also the sort value.
    QString GetUserClassName() const override;
    QVariant GetSortValue() const override;
    // Valid when the pattern holds, without regard to case and anywhere, OBJECTNAME with DEPTHFROM and DEPTHTO
    // (dirs_Depth, else text 5567) or with SUFFIX (dirs_standard, else text 8733).
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    QString RegEx() const { return GetPVString(2); }
    void SetRegEx(const QString& Value) { SetPVString(2, Value); }
    QString Example() const { return GetPVString(3); }
    void SetExample(const QString& Value) { SetPVString(3, Value); }
    bool IsDefault() const { return GetPVBoolean(4); }
    void SetIsDefault(bool Value) { SetPVBoolean(4, Value); }
    // A stored ordinal above the last member reads as that byte cast; callers compare with the members.
    TDIRSType DIRSType() const { return static_cast<TDIRSType>(GetPVByte(5)); }
    void SetDIRSType(TDIRSType Value) { SetPVByte(5, quint8(Value)); }
};

// Class 1260: the collection of rules (it may be empty), display name text 5586 "Import formats".
class TQClass_DocumentImportRegExStandards : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_DocumentImportRegExStandards, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    // "Quarvo-DocumentImportRegExStandards" 1.1; the empty identifier once after a headerless load, so that the
    // next save writes the header.
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // A stream that starts with the identifier has its header checked (1627 for a newer version); any other is read
    // as the headerless form with texts in UTF-16.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    // Sorts the rules ascending by display name; valid.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    TQClass_DocumentImportRegExStandard* Standard(int Index) const;
    // Nothing when a file was loaded before and AForceLoad is false, or when the file does not exist. Else the
    // rules are loaded from the file and, with a non-empty ATypes, every rule whose kind is not in it is removed.
    void LoadConfigFile(const QString& AFileName, TDIRSTypes ATypes, bool AForceLoad);
    // The first rule marked as default loses the mark.
    void RemoveDefault();
    bool WithOutStreamVersion() const { return FWithOutStreamVersion; }
    bool LoadedFromFile() const { return FLoadedFromFile; }

private:
    mutable bool FWithOutStreamVersion = false;
    bool FLoadedFromFile = false;
};

} // namespace quarvo
