// The two commands of the grain-size configuration's system-tree node: editing the program's global configuration
// in the properties dialog (command 129), which writes GrainConf.qxc on OK, and the import window (command 130),
// which adds the items of another configuration file that the installed one lacks and writes the file.
#pragma once

#include "editors/management/ManagementForm.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace quarvo {

class TQClass_GrainConfiguration;

class TFunc_EditGrainConfiguration : public TQuarvoMethodForm {
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    // Only the grain-size configuration node.
    bool PrepareNode() override;
    // Error 5811 with the file name while the configuration was not loaded from its file; else the dialog, and OK
    // writes the whole configuration to the file. A failed write is the program's error; the edits stay in memory.
    void ExecuteModalOK(bool& TreeFocus) override;
};

class TGrainConfigurationImport : public TManagementMethodForm {
public:
    explicit TGrainConfigurationImport(QWidget* AOwner = nullptr);
    void CreateHintsAndTags() override;
    bool PrepareNode() override { return true; }
    void SetHelpCtrlClassMode() override {}
    int GetHelpID() override { return 7069; }

    // The file choice: a file that loads as a grain-size configuration enables OK, any other disables it and shows
    // 5455 in red.
    void Btn_QXCClick();
    // Merges the chosen file into the global configuration and writes it; 1043 in black after the write.
    void ButtonOKClick();
    // The choice of a file, as the file dialog gives it.
    void ChooseFile(const QString& AFileName);

    QString FileName;
    QLabel* LBHelp = nullptr;
    QLabel* lbl_QXC = nullptr;
    QLabel* lbl_Status = nullptr;
    QToolButton* Btn_QXC = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    void ShowStatus(quint16 AText, int AColor);
};

// Adds every item of the source's collections whose property 1 the target's collection lacks, collection by
// collection in the order sieve sets, hydrometers, dispersing agents, rules, curve areas, Koehn sets, reading times.
void MergeGrainConfiguration(TQClass_GrainConfiguration& ATarget, const TQClass_GrainConfiguration& ASource);

// The window classes of both commands and the pages of the configuration's items.
void RegisterGrainConfigurationCommands();

} // namespace quarvo
