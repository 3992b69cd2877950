// The data-type manager (command 110): on a database node it opens the properties dialog over the database's
// measurement data types, whose frames write every change to the database as they go. Each opening resets the
// record and value counts, sorts the data types by name and asks again before the first edit of a system
// parameter (ConfirmSysConfig = 1). A database without a project shows 7625 and opens nothing; a read-only
// database, or one whose state does not allow the manager, is refused here as well as in the node's command list.
#pragma once

#include "shell/Q3BForm.h"

namespace quarvo {

class TQClass_Database;

class TFunc_DBDataTypeManager : public TQuarvoMethodForm {
    Q_OBJECT
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    TQClass_Database* Database = nullptr;
};

} // namespace quarvo
