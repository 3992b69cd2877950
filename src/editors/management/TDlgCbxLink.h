// A small question with a text, a link and one check box (the download of a missing standard file). The link opens
// its address with the desktop; the box's state counts only when the dialog is closed with OK.
#pragma once

#include "shell/Q3BForm.h"

class QPushButton;

namespace quarvo {

class TQuarvoCheckBox;
class TQuarvoLabel;

class TDlgCbxLink : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgCbxLink(QWidget* AOwner = nullptr);
    QString LinkAddress() const { return FLinkAddress; }
    void SetLinkAddress(const QString& Value) { FLinkAddress = Value; }

    TQuarvoLabel* Lbl = nullptr;
    TQuarvoLabel* lbl_Link = nullptr;
    TQuarvoCheckBox* cbx = nullptr;
    QPushButton* ButtonOK = nullptr;
    bool TheBool = false;

protected:
    // A click on the link opens its address; the dialog stays open.
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    QString FLinkAddress;
};

// The dialog with these texts and the box at ADefault; the box's state when closed with OK, else ADefault.
bool ExecuteCheckBoxLinkDialog(const QString& ACaption, const QString& ACheckBoxText, const QString& ALabelText,
                               const QString& ALinkText, const QString& ALinkAddress, bool ADefault);

} // namespace quarvo
