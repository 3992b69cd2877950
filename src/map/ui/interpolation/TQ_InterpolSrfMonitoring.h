// A monitoring set of surface computations: the database and folders it works with and its computations.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_InterpolSrfProcesses;

// Class 1495: 1 Database, 2 MonitoringPath, 3 DataPath, 4 DatPraefix (strings), 5 Processes (owned, created, shown
// in the tree). User class name "Monitoring".
class TQClass_InterpolSrfMonitoring : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InterpolSrfMonitoring, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1495;
    void InitProperties() override;
    QString GetUserClassName() const override;

    QString Database() const { return GetPVString(1); }
    void SetDatabase(const QString& AValue) { SetPVString(1, AValue); }
    QString MonitoringPath() const { return GetPVString(2); }
    void SetMonitoringPath(const QString& AValue) { SetPVString(2, AValue); }
    QString DataPath() const { return GetPVString(3); }
    void SetDataPath(const QString& AValue) { SetPVString(3, AValue); }
    QString DatPraefix() const { return GetPVString(4); }
    void SetDatPraefix(const QString& AValue) { SetPVString(4, AValue); }
    TQClass_InterpolSrfProcesses* Processes() const;

    // Name of the first computation whose Typ equals the text (with regard to case); empty when none does.
    QString GetProcessName(const QString& ATyp) const;
};

} // namespace quarvo
