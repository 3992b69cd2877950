// The forced object-type update (command 163, function, system tree, on the object-types node): at start-up, when
// critical object types have newer versions on the update server, the main window starts it (code 82). It shows the
// pending updates of the system library in the properties dialog in their forced mode (every update checked and
// locked). OK leaves the accepted updates in the list for the start-up; any other end shuts the program down.
// Refused while a database is open.
#pragma once

#include "shell/Q3BForm.h"

namespace quarvo {

class TFunc_OnlineObjectTypeUpdateForce : public TQuarvoMethodForm {
    Q_OBJECT
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    // 8783 while a database is open; otherwise only the object-types node.
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

void RegisterOnlineObjectTypeUpdateForceClass();

} // namespace quarvo
