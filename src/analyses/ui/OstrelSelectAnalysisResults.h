// The modal choice of earlier analysis results for a post-processing analysis execution, for the model classes
// (this header includes no widget header).
#pragma once

#include <QString>

namespace quarvo {

class TQClass_Database;
class TQClass_OstrelO_AnalyseExecute;

// The results of the database's projects grouped by project, generator and analysis type, the execution's chosen
// ones ticked; on OK the ticked ones replace the execution's chosen results. True after OK.
bool SelectAnalysisResultsDialog(TQClass_Database* ADatabase, const QString& AProjectID,
                                 TQClass_OstrelO_AnalyseExecute* AAnalyseExecute);

} // namespace quarvo
