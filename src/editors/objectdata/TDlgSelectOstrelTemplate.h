// The kernel template: for a new object of the calculation kernel's action type ("Q1GRACTN") the user chooses the
// foundation that becomes the kernel configuration's template; for any other object type the dialog only confirms.
// The foundations come from the kernel configuration of the geotechnical analyses; while the program has none, the
// tree stays empty and OK stays disabled for the action type, so no such object is created without a template.
#pragma once

#include "shell/Q3BForm.h"

namespace quarvo {

class TQ_Quarvo;
class TQuarvoButton;
class TQuarvoTreeView;

// The object type of the calculation kernel's actions.
inline const QString OstrelActionObjectType = QStringLiteral("Q1GRACTN");

class TDlgSelectOstrelTemplate : public TQuarvoSubForm {
    Q_OBJECT
public:
    explicit TDlgSelectOstrelTemplate(QWidget* AOwner = nullptr);
    ~TDlgSelectOstrelTemplate() override;

    // The tree of the foundations (empty for another type), then the button state.
    void BuildTree();
    // Another type: OK disabled. The action type: OK while the selected node carries a foundation.
    void RefreshControls();
    // Another type: OK at once. The action type: with a selected foundation, that becomes the template, and OK.
    void ButtonOKClick();

    TQuarvoTreeView* TVTemplates;
    TQuarvoButton* BtOK;
    TQuarvoButton* BTCancel;

    QString Descriptor;
    QString ProjectID;
    TQ_Quarvo* Database = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    bool FirstActivate = true;
    // The selected node carries a foundation (none while the program has no kernel configuration).
    bool SelectedFoundation() const;
};

// True on OK; for the action type the chosen foundation has become the template.
bool SelectOstrelTemplateDialog(TQ_Quarvo* ADatabase, const QString& AProjectID, const QString& ADescriptor);

} // namespace quarvo
