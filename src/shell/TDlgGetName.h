// The dialog that asks for one name (of a layout, a query, a group, a configuration entry): it refuses an empty
// name when one is required and a name that the caller's list of taken names already holds.
#pragma once

#include "shell/Q3BForm.h"

namespace quarvo {

class TQuarvoButton;
class TQuarvoEdit;
class TStringList;

class TDlgGetName : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgGetName(QWidget* AOwner = nullptr);

    TQuarvoEdit* ED_Name;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;

    // Names that are taken (not owned), or none. Searched by the list's IndexOf: a binary search when the list is
    // sorted, a linear one otherwise, each by the list's own case rule.
    TStringList* DuplEntrys = nullptr;
    // The name shown at start; after OK the accepted name.
    QString DefName;
    // The name is looked up in DuplEntrys even when it was not changed.
    bool GetNewName = false;
    // An empty name is refused.
    bool Required = false;

    // OK: the text without trailing blanks. Empty and Required: message 1643, the dialog stays open. Changed
    // (exact comparison) or GetNewName: a taken name gives message 1644 and the dialog stays open, else DefName
    // takes the text and the dialog closes with OK. Unchanged: closes with OK, DefName stays.
    void ButtonOKClick();

protected:
    void showEvent(QShowEvent* Event) override;
};

// Asks for a name under the caption of text ACaptionID. True when the user confirmed with OK: then Changed tells
// whether the accepted name differs from the in-name (exactly), and AName is replaced only then. After Cancel the
// result is false and neither AName nor Changed is written.
bool ExecuteInputNameDialog(quint16 ACaptionID, QString& AName, TStringList* ADuplEntrys, bool ARequired,
                            bool AGetNewName, int AMaxLength, bool& Changed);
bool ExecuteInputNameDialog(quint16 ACaptionID, QString& AName, bool ARequired, bool AGetNewName, int AMaxLength);

} // namespace quarvo
