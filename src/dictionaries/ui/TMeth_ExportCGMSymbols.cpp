/*
 * Exports the symbol library of one tree node. PrepareNode has to find the node first; the OK
 * button then loads the library, has the registry write it, reports the folder and closes the
 * form.
 */
#include "dictionaries/ui/TMeth_ExportCGMSymbols.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/TSGN_SgnReg.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/tree/TQOMSY_System.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

TMeth_ExportCGMSymbols::TMeth_ExportCGMSymbols(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("Meth_ExportCGMSymbols"));
    resize(440, 240);
    setWindowTitle(GetText(4182));
    TracingCaption->setText(GetText(4182));
    SetMethodPicture(125);
    LBCaption = AddLabel(QStringLiteral("LBCaption"), GetText(4182));
    LBHelp = AddLabel(QStringLiteral("LBHelp"), GetText(4183));
    Body->addStretch(1);
    AddButtonPair(ButtonOK, QStringLiteral("ButtonOK"), 1651, ButtonCancel, QStringLiteral("ButtonCancel"), 1652,
                  false, [this] { ButtonOKClick(); });
}

bool TMeth_ExportCGMSymbols::PrepareNode() {
    // A node of another class makes the cast null, so the method answers false and the OK button
    // later returns without doing anything.
    SymbolTab = dynamic_cast<TQOMSY_Symbol*>(QOMClass());
    return SymbolTab != nullptr;
}

void TMeth_ExportCGMSymbols::ButtonOKClick() {
    if (!SymbolTab || !QuarvoConfig || !QuarvoConfig->GetConfigSystem()) return;
    const QString Folder = QuarvoConfig->GetConfigSystem()->CGMLibFolder();
    LoadSymbolLib(SymbolTab->SymDesc, false);
    // Throwing here skips the export, the message and done(mrOk), so success is neither reported
    // nor returned.
    if (!QuarvoSymbolRegistry) throw EQuarvoError::CreateResFmt(1614, {SymbolTab->SymDesc});
    QuarvoSymbolRegistry->ExportSymbolsToCGM(SymbolTab->SymDesc, Folder);
    MsgDlgResFmt(4184, {Folder}, 4182, TMsgDlgType::mtInformation);
    done(mrOk);
}

} // namespace quarvo
