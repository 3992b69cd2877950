// The dialog "Load configuration": which parts of a loaded import configuration the open import job takes (data
// source, measuring-point links, parameter links, execution options). All four boxes start checked.
#pragma once

#include "shell/Q3BForm.h"

namespace quarvo {

class TQClass_QMesImport;
class TQuarvoButton;
class TQuarvoCheckBox;
class TQuarvoGroupBox;

class TDLG_QMesImport_LoadConfig : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDLG_QMesImport_LoadConfig(QWidget* AOwner = nullptr);

    int GetHelpID() override { return 8817; }

    TQuarvoGroupBox* GB;
    TQuarvoCheckBox* CBDataSource;
    TQuarvoCheckBox* CBMespoint;
    TQuarvoCheckBox* CBParameter;
    TQuarvoCheckBox* CBExecute;
    TQuarvoButton* ButtonHelp;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;
};

// On OK the job's LoadConfigs become the checked parts (empty when none is) and the answer is true; any other close
// answers false and leaves LoadConfigs as they were.
bool ExecuteLoadConfigDialog(TQClass_QMesImport& ALoadedJob);

} // namespace quarvo
