// The object-type removal (command 159, modal, system tree, on the object-types node): lists the object types of
// the system library with check boxes and removes the checked ones from it, with the dictionaries, ground-description
// configurations and input masks that no remaining object type needs. With "Delete dictionary and mask files."
// ticked (the default) their files are deleted from the system library too; unticked they stay.
//
// Each object type is removed and the library written before the next one: an error reaches the error dialog, the
// object types before it stay removed and the system tree shows the library as it is.
#pragma once

#include "shell/Q3BForm.h"

#include <QStringList>

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;

namespace quarvo {

class TObjectTypeEntries;
class TQClass_QuarvoTree;
class TQuarvoCxTreeList;

class TLTsDelete : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TLTsDelete(QWidget* AOwner = nullptr);
    ~TLTsDelete() override;

    void InitMethodForm() override;
    void DoneMethodForm() override;
    void CreateHintsAndTags() override;
    // Only the object-types node.
    bool PrepareNode() override;
    // The installed object types of the system library, none checked.
    void InitAfterShow() override;

    // "Uninstall" enabled exactly while a node is checked.
    void SetButtonState();
    // The descriptors of the checked nodes that carry an object type, in tree order.
    QStringList CheckedDescriptors() const;
    void ButtonOKClick();

    // ---- controls ----
    QLabel* MethodIcon = nullptr;
    QLabel* TracingLabel = nullptr;
    QLabel* LBHelp = nullptr;
    TQuarvoCxTreeList* TV = nullptr;
    QCheckBox* CB1 = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    // ---- fields ----
    std::unique_ptr<TObjectTypeEntries> FSourceColl;
    std::unique_ptr<TQClass_QuarvoTree> QuarvoTree;

private:
    void RefreshNodes();
};

void RegisterObjectTypeRemovalClass();

} // namespace quarvo
