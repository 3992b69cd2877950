// The export of a symbol library as clear-text CGM files (command 85): the library of the symbol node, loaded from
// the system library, writes one file a symbol into the configuration's CGM folder.
#pragma once

#include "editors/management/ManagementForm.h"

class QLabel;
class QPushButton;

namespace quarvo {

class TQOMSY_Symbol;

class TMeth_ExportCGMSymbols : public TManagementMethodForm {
public:
    explicit TMeth_ExportCGMSymbols(QWidget* AOwner = nullptr);

    bool PrepareNode() override;
    // Loads the library (1614 when it cannot be), writes its symbols and tells where (4184).
    void ButtonOKClick();

    // The symbol node to export (not owned).
    TQOMSY_Symbol* SymbolTab = nullptr;
    QLabel* LBCaption = nullptr;
    QLabel* LBHelp = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

} // namespace quarvo
