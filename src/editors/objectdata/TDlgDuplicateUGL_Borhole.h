// The ground-description duplicate: the user chooses the ground description into which a borehole's ground
// description is duplicated.
#pragma once

#include "shell/Q3BForm.h"

namespace quarvo {

class TQuarvoButton;
class TQuarvoLabel;
class TQuarvoListView;
class TStringList;

class TDlgDuplicateUGL_Borhole : public TQuarvoSubForm {
    Q_OBJECT
public:
    explicit TDlgDuplicateUGL_Borhole(QWidget* AOwner = nullptr);

    // The lines "display text [descriptor]" into the list, the first selected; the label names the source.
    void Fill(const QString& ASourceDescriptionName, const TStringList& APossibleDescriptionTypes);
    // OK is enabled while a row is selected.
    void RefreshControls();
    void ButtonOKClick();

    TQuarvoLabel* LB1;
    TQuarvoListView* DescView;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;
};

// True on OK with the chosen descriptor in ADestinationDescriptionTypeMacro; false with it unchanged on Cancel.
bool DuplicateDescriptionTypeDialog(const QString& ASourceDescriptionName,
                                    const TStringList& APossibleDescriptionTypes,
                                    QString& ADestinationDescriptionTypeMacro);

} // namespace quarvo
