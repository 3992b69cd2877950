/*
 * Holds four texts and an owned list of computations in property slots 1 to 5, and looks up a
 * computation's name by its type through that list.
 */
#include "map/ui/interpolation/TQ_InterpolSrfMonitoring.h"

#include "core/TQ_Property.h"
#include "map/ui/interpolation/TQ_InterpolSrfProcess.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_InterpolSrfMonitoring)

void TQClass_InterpolSrfMonitoring::InitProperties() {
    inherited::InitProperties();
    for (int ident = 1; ident <= 4; ++ident) InitProperty<TQ_PropertyString>(ident);
    InitQuarvoClass(TQClass_InterpolSrfProcesses::Class(), 5, 1);
}

QString TQClass_InterpolSrfMonitoring::GetUserClassName() const {
    return QStringLiteral("Monitoring");
}

TQClass_InterpolSrfProcesses* TQClass_InterpolSrfMonitoring::Processes() const {
    return GetObjectAs<TQClass_InterpolSrfProcesses>(5);
}

QString TQClass_InterpolSrfMonitoring::GetProcessName(const QString& ATyp) const {
    const TQClass_InterpolSrfProcesses* processes = Processes();
    // The comparison is exact, unlike the SameText lookup of labels. Entries that Process returns
    // as null are skipped, and a match with an empty Name gives the same result as no match.
    for (int i = 0; i < processes->Count(); ++i)
        if (const TQClass_InterpolSrfProcess* process = processes->Process(i); process && process->Typ() == ATyp)
            return process->Name();
    return QString();
}

} // namespace quarvo
