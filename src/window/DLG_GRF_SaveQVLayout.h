// The question what to do with a changed quick-view layout: save it, save it under another name in the same
// folder, save it in a chosen format and place, or discard the changes. The save-as name is checked before the
// dialog closes: an empty name, a name the folder already has and an existing file are refused with a message and
// the dialog stays open with the name field focused.
#pragma once

#include "shell/Q3BForm.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quarvo {

class TQClass_QVLayout;

enum class TQVLayoutSaveDlgType : quint8 { qvldt_save, qvldt_saveas };

class TDLGGRF_SaveQVLayout : public TQuarvoDlgForm {
    Q_OBJECT
public:
    // The results of ExecuteSaveQVLayoutDlg.
    enum TResult : int { sqr_Cancel = 0, sqr_Discard = 1, sqr_Save = 2, sqr_SaveAs = 3, sqr_SaveAsFree = 4 };
    static constexpr int SourceDisplayLength = 65;

    explicit TDLGGRF_SaveQVLayout(QWidget* AOwner = nullptr);

    // Takes the layout: its name, and its source (the file of its layout list, else its own file) cut to 65
    // characters + "..." with the whole source as hint when longer.
    void SetQVLayout(TQClass_QVLayout* ALayout);
    // The texts and the choices offered for the type.
    void SetDlgType(TQVLayoutSaveDlgType AType);
    // The name edit is enabled (and focused) only while save-as is chosen.
    void RadioChanged();
    // Checks the choice (see above) and closes with OK when it passes.
    void BTOkClick();
    // 1 discard, 2 save, 3 save as, 4 save in a chosen format, by the chosen button.
    int ChosenResult() const;

    TQClass_QVLayout* TheQVLayout = nullptr; // not owned
    QString TheNewName;
    TQVLayoutSaveDlgType TheDlgType = TQVLayoutSaveDlgType::qvldt_save;

    QLabel* LB1;
    QLabel* LB2;
    QLabel* LB3;
    QLabel* LB4;
    QRadioButton* RBSave;
    QLabel* LBSave;
    QRadioButton* RBSaveAs;
    QLabel* LBSaveAs;
    QLineEdit* EDNewName;
    QRadioButton* RBSaveAsFree;
    QLabel* LBSaveAsFree;
    QRadioButton* RBNo;
    QLabel* LBNo;
    QPushButton* BTOk;
    QPushButton* BTCancel;

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

// The question for the layout with the dialog centred on APos: 0 cancelled, 1 discard, 2 save, 3 save under
// ANewName, 4 save in a format and place to be chosen.
int ExecuteSaveQVLayoutDlg(TQVLayoutSaveDlgType AType, TQClass_QVLayout& ALayout, QString& ANewName,
                           const QPoint& APos);

} // namespace quarvo
