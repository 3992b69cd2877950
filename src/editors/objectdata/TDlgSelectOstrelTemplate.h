// The kernel template: for a new object of the calculation kernel's action type ("Q1GRACTN") the user chooses the
// foundation that becomes the kernel configuration's template; for any other object type the dialog only confirms.
// The foundations come from the kernel configuration of the geotechnical analyses through OstrelTemplateSource;
// while that is unbound or the program has no configuration, the tree stays empty and OK stays disabled for the
// action type, so no such object is created without a template.
#pragma once

#include "shell/Q3BForm.h"

#include <memory>
#include <vector>

namespace quarvo {

class TQ_Quarvo;
class TQuarvoButton;
class TQuarvoTreeView;

// The object type of the calculation kernel's actions.
inline const QString OstrelActionObjectType = QStringLiteral("Q1GRACTN");

// The foundations of the kernel configuration as the dialog lists them.
class IOstrelTemplateSource {
public:
    virtual ~IOstrelTemplateSource() = default;
    // A copy of the configuration's foundation classes, with the project's action objects (of the database) that
    // name one of its types added to that type's pre-defined foundations as project templates; none without a
    // configuration.
    virtual std::unique_ptr<TQ_Quarvo> FoundationClasses(TQ_Quarvo* ADatabase, const QString& AProjectID) = 0;
    // The nodes below a node of that copy: below the copy its active classes, below a class its types, below a type
    // its foundations; none below a foundation.
    virtual std::vector<TQ_Quarvo*> Children(const TQ_Quarvo* ANode) const = 0;
    virtual bool IsFoundation(const TQ_Quarvo* ANode) const = 0;
    // The foundation becomes the configuration's template for new action objects.
    virtual void SetFoundationTemplate(const TQ_Quarvo& AFoundation) = 0;
};
// Bound by the geotechnical analyses at start-up; none before.
inline IOstrelTemplateSource* OstrelTemplateSource = nullptr;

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
    // The copy the tree shows; none for another type or without a source.
    std::unique_ptr<TQ_Quarvo> FoundationClasses;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    bool FirstActivate = true;
    // The foundation of the selected node; none.
    TQ_Quarvo* SelectedFoundation() const;
};

// True on OK; for the action type the chosen foundation has become the template.
bool SelectOstrelTemplateDialog(TQ_Quarvo* ADatabase, const QString& AProjectID, const QString& ADescriptor);

} // namespace quarvo
