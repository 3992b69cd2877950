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

class TQClass_Database;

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
// The records of a run and its protocol stand or fall together: the protocol waits beside the report file (its
// name + ".pending") while the records commit with a job mark of the database, and becomes the report afterwards.
// A run whose transaction meets a free-id conflict with another user (QDO_IsFreeIDConflict) is rolled back and runs
// again from its beginning, up to QDO_FreeIDRestarts runs in all; the protocol is that of the run that ended.
void RunMesAutoImport(const QString& AParams);
// Settles what a run that ended on the way (killed, the machine off) left beside the report file, as the next run
// into the database does before it writes: the waiting protocol becomes the report when its records committed
// (its mark is in the database) and goes otherwise. A protocol of a run into another database stays for that one.
// A file that cannot be written raises (EFCreateError, EWriteError), a database error raises the connection's.
void FinishMesAutoImportProtocol(TQClass_Database& ADatabase, const QString& AReportFile);

void RegisterMesAutoImportClass();

} // namespace quarvo
