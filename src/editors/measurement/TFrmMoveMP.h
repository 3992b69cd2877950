// The move of a measuring point (command 116, only with the special function NetworkKolven): started on a
// measuring-point node below a measuring-point query, it lists the query's other measuring points; OK moves the
// node's measuring point onto the chosen one, whose data is overwritten (MeasuringPointMove.h).
//
// Refusals (other command windows open, a wrong register type, inconsistent tables, Cancel on the question) change
// nothing; an error of the move itself closes the progress window, is shown and leaves the window open, with both
// measuring points as they were.
#pragma once

#include "editors/management/ManagementForm.h"

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace quarvo {

class TQClass_QQResultObject;
class TQOMDB_MesQuery;

class TFrmMoveMP : public TManagementMethodForm {
public:
    explicit TFrmMoveMP(QWidget* AOwner = nullptr);

    bool PrepareNode() override;
    // OK is enabled while the list has an entry.
    void SetControlStatus() override;
    void BtnOkClick();

    QLabel* LBHelp = nullptr;
    QLabel* LabMeasurementPoint = nullptr;
    QLineEdit* Edt_MeasurementPoint = nullptr;
    QLabel* LabMeasurementPointDestination = nullptr;
    QListWidget* LBxMeasurementPoints = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;

    // Called with the text number of each step of the move before it runs (tests make a step fail).
    std::function<void(quint16)> OnMoveStep;

private:
    // The result object of each list entry, in list order (owned by the query).
    std::vector<TQClass_QQResultObject*> FTargets;
    TQOMDB_MesQuery* FQueryNode = nullptr;
    // Shows the move's refusal as an error under caption 7633; false.
    bool Refuse(quint16 AText, const QStringList& AArgs = {});
    void RunMove();
};

// True while the configuration's special function NetworkKolven is on.
bool MoveMesPointEnabled();

} // namespace quarvo
