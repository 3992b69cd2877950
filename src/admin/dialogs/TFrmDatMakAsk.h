// The question before a measurement data type changes its data model (actions 6293 small to large, 6292 large to
// small) or is created in the large data model because its table would have too many columns (7982). A read-only
// data type can only be answered with Cancel; Enter chooses Cancel.
#pragma once

#include "shell/Q3BForm.h"

class QLabel;
class QPushButton;

namespace quarvo {

class TQClass_MeasurementDataType;

class TFrmDatMakAsk : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TFrmDatMakAsk(QWidget* AOwner = nullptr);
    void Prepare(int AAction, const TQClass_MeasurementDataType& ADataType);

    QLabel* LabText = nullptr;
    QLabel* LabDatTyp = nullptr;
    QLabel* LabAsk = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;
};

// True when the user chose to proceed; false for a missing data type.
bool ExecuteDataTypeModelChangeDialog(int AAction, TQ_Quarvo* ADataType);

} // namespace quarvo
