/*
 * Offers the SEP export as a choice between single files and one catalogue, and ties the method's
 * run events to this window. SetupEdits fills the radio buttons from the method and installs the
 * handlers; a later click stores the new choice in the method. Before a run, BeforeExecute reads
 * that stored choice, asks for a folder or a catalogue file and hands the answer over in
 * FOutputDestination. After the run, FCancel and CutValues decide which message appears.
 */
#include "exchange/publications/TQFRM_PublicationMethodExportSEP.h"

#include "base/QuarvoTexts.h"
#include "exchange/publications/PublicationFrameParts.h"
#include "exchange/publications/TQClass_PublicationMethodExportSEP.h"
#include "exchange/publications/TQFRM_PublicationMethodExportAGS.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"

#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_PublicationMethodExportSEP)

using namespace publicationframes;

// The class declares FramePanel ahead of the controls, so it exists when they take it as parent;
// keep that order.
TQFRM_PublicationMethodExportSEP::TQFRM_PublicationMethodExportSEP(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(MakeFramePanel(this)), LBHint(Named(new TQuarvoLabel(FramePanel), "LBHint")),
      RBSingleFile(Named(new TQuarvoRadioButton(FramePanel), "RBSingleFile")),
      RBCatalog(Named(new TQuarvoRadioButton(FramePanel), "RBCatalog")) {
    LBHint->SetCaption(GetText(2376) + QLatin1Char(' ') + GetText(10447));
    LBHint->setWordWrap(true);
    RBSingleFile->setText(GetText(2247));
    RBCatalog->setText(GetText(2212));
    auto* layout = new QVBoxLayout(FramePanel);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(LBHint);
    layout->addWidget(RBSingleFile);
    layout->addWidget(RBCatalog);
    layout->addStretch(1);
    // One handler serves both buttons because it reads their state, not the sender. Qt emits
    // clicked for user actions but not for setChecked, so filling the frame writes nothing back.
    for (TQuarvoRadioButton* button : {RBSingleFile, RBCatalog})
        connect(button, &QRadioButton::clicked, this, Guarded(FInSetup, [this] { RBCatalogClick(); }));
    FramePanel->resize(400, 140);
}

// Null while FPropQuarvo is unset or holds another class; the callers test for it.
TQClass_PublicationMethodExportSEP* TQFRM_PublicationMethodExportSEP::Method() const {
    return dynamic_cast<TQClass_PublicationMethodExportSEP*>(FPropQuarvo);
}

void TQFRM_PublicationMethodExportSEP::SetupEdits() {
    TQClass_PublicationMethodExportSEP* method = Method();
    if (!method) return;
    FInSetup = true;
    // Runs before FExportProgressBegin is assigned, so the handler given below stands whatever
    // this call has set.
    BindExportProgressEvents(*method, 2374);
    // the busy window starts with the query step
    method->FExportProgressBegin = [](int AMaxCount) {
        if (!QAction) return;
        QAction->Start(GetText(2374), AMaxCount, {TQDActionOption::qdaOpt_AllowCancel});
        QAction->SetActionTxtInc(GetText(2370));
    };
    method->FBeforeExecute = [this](TObject*, bool& AllowExecute) { BeforeExecute(AllowExecute); };
    method->FAfterExecute = [method](TObject*) {
        // FCancel still holds what the run left, since BeforeExecute clears it at the start and
        // not here.
        const quint16 closing = method->FCancel ? 2411 : 7321;
        const TStringList& cut = method->CutValues();
        if (cut.Count() == 0) {
            MsgDlgRes(closing, 2374, TMsgDlgType::mtInformation);
            return;
        }
        // the files are written, but not every value whole
        QStringList lines{GetText(closing), QString(), GetText(11322)};
        for (int i = 0; i < cut.Count(); ++i) lines << cut.Strings(i);
        MsgDlg(lines.join(QLatin1Char('\n')), GetText(2374), TMsgDlgType::mtWarning);
    };
    const bool catalog = method->GetExportType() == TExportSEPType::texpst_Catalog;
    RBCatalog->setChecked(catalog);
    RBSingleFile->setChecked(!catalog);
    FInSetup = false;
}

void TQFRM_PublicationMethodExportSEP::RBCatalogClick() {
    if (TQClass_PublicationMethodExportSEP* method = Method())
        method->SetExportType(RBSingleFile->isChecked() ? TExportSEPType::texpst_SingleFiles
                                                        : TExportSEPType::texpst_Catalog);
}

void TQFRM_PublicationMethodExportSEP::BeforeExecute(bool& AllowExecute) {
    // Refused until a target is known, so both early returns below leave the run disallowed.
    AllowExecute = false;
    TQClass_PublicationMethodExportSEP* method = Method();
    if (!method) return;
    // a run cancelled before must not stop this one at its first object
    method->FCancel = false;
    QString target;
    bool chosen = false;
    if (method->GetExportType() == TExportSEPType::texpst_Catalog) {
        // Keeps the description before the first bar and replaces the pattern: "Text|*.abc" would
        // become "Text|*.KHY".
        const QString filter = GetText(2219).section(QLatin1Char('|'), 0, 0) + QStringLiteral("|*.KHY");
        chosen = ExecuteSaveDialogFilter(filter, target, QStringLiteral("ExportSEP"), false);
    } else {
        chosen = SelectFolderDlg(WithColon(1658), target, QStringLiteral("ExportSEP"), 0);
    }
    if (!chosen) return;
    method->FOutputDestination = target;
    AllowExecute = true;
}

} // namespace quarvo
