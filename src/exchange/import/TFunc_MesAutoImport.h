// The automatic measurement import (command 125): a function command of the database tree without controls that
// another program starts through the main window's command message 45. It imports the file named in its parameter
// text (Params) into one measurement data type and writes a run protocol to the report file of the parameters:
// "Start: " with the date and time, underlined, the problems of the parameters or the import's own lines, then
// "End: " alike. Without a report file nothing is written. The parameter text may carry the database password; it
// is never copied into the protocol, a log line or a setting, and the window forgets it after the run.
#pragma once

#include "shell/IQuarvoMesAutoImport.h"
#include "shell/Q3BForm.h"

namespace quarvo {

class TFunc_MesAutoImport : public TQuarvoMethodForm, public IQuarvoMesAutoImport {
    Q_OBJECT
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;

    void SetParams(const QString& AParams) override { Params = AParams; }
    // Every node.
    bool PrepareNode() override { return true; }
    // The whole run; no result and no message. A report folder that cannot be created raises 2759 with the
    // folder; program errors of the run become protocol lines, others pass on.
    void ExecuteModalOK(bool& TreeFocus) override;

    QString Params;
};

// The run itself, for any caller: the protocol is saved to the report file of the parameters when they name one.
void RunMesAutoImport(const QString& AParams);

void RegisterMesAutoImportClass();

} // namespace quarvo
