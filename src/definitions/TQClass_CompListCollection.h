// The comparison lists of the system library per data type, the companion file COMPLIST.SYS of an older measurement
// description. Class files carry "Quarvo20-CompListObj" 2.2 (old stream class 2109); a stream of major version 1 or
// lower is read through the older-generation classes and converted.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_CompListGroups;
class TBWO_CompListObj;

// The comparison lists of one data type (class 839): 1 DatTyp, 2 Groups, 3 Options.
class TQClass_CompListDatTyp : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_CompListDatTyp, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    QString DatTyp() const { return GetPVString(1); }
    void SetDatTyp(const QString& Value) { SetPVString(1, Value); }
    TQClass_CompListGroups* GetGroups() const;
    quint32 Options() const { return GetPVWord32(3); }
    void SetOptions(quint32 Value) { SetPVWord32(3, Value); }
};

// The comparison lists of all data types (class 840), an owning list of TQClass_CompListDatTyp.
class TQClass_CompListCollection : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_CompListCollection, TQ_Quarvo)
public:
    void InitProperties() override;
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // A current stream through the class-stream reader; an older-generation one (major version 1 or lower) read
    // with single-byte texts and converted. The string mode is restored on every path.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    TQClass_CompListDatTyp* Entry(int AIndex) const;

private:
    void AssignFromLegacy(const TBWO_CompListObj& ALegacy);
};

} // namespace quarvo
