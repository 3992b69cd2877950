// The run of an analysis execution: the input check, earlier results and the kernel run.
#include "analyses/TQClass_OstrelO_AnalyseExecute.h"
#include "base/EQuarvoError.h"
#include "platform/LeastForm.h"

namespace quarvo {

namespace {

[[noreturn]] void KernelRunNotAvailable() {
    QUARVO_LEAST_FORM("running an analysis with the external kernel");
    throw EQuarvoError::CreateStr(
        QStringLiteral("Running an analysis with the calculation kernel is not available yet."));
}

} // namespace

bool TQClass_OstrelO_AnalyseExecute::CanExecute() { KernelRunNotAvailable(); }

bool TQClass_OstrelO_AnalyseExecute::HasAnalysisResults() { KernelRunNotAvailable(); }

void TQClass_OstrelO_AnalyseExecute::DeleteAnalysisResults() { KernelRunNotAvailable(); }

int TQClass_OstrelO_AnalyseExecute::ExecuteAnalyse(const QString& DebugXMLFileName, const QPoint& MsgPos) {
    Q_UNUSED(DebugXMLFileName);
    Q_UNUSED(MsgPos);
    KernelRunNotAvailable();
}

} // namespace quarvo
