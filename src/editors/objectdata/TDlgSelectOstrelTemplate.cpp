// The kernel template of TDlgSelectOstrelTemplate.h.
#include "editors/objectdata/TDlgSelectOstrelTemplate.h"

#include "base/QuarvoTexts.h"
#include "platform/LeastForm.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

TDlgSelectOstrelTemplate::TDlgSelectOstrelTemplate(QWidget* AOwner)
    : TQuarvoSubForm(AOwner), TVTemplates(new TQuarvoTreeView(this)), BtOK(new TQuarvoButton(this)),
      BTCancel(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("DlgSelectOstrelTemplate"));
    setWindowTitle(GetTextColon(4078));
    TVTemplates->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TVTemplates->setHeaderHidden(true);
    BtOK->setText(GetText(1651));
    BTCancel->setText(GetText(1652));
    BtOK->setDefault(true);
    auto* buttons = NewRightAlignedRow({BtOK, BTCancel});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TVTemplates, 1);
    layout->addLayout(buttons);
    resize(360, 400);
    connect(TVTemplates, &TQuarvoNodeView::NodeSelectionChanged, this,
            [this] { GuardedCall([&] { RefreshControls(); }); });
    connect(TVTemplates, &TQuarvoNodeView::NodeDoubleClicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(BtOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(BTCancel, &QPushButton::clicked, this, [this] { GuardedCall([&] { done(mrCancel); }); });
}

TDlgSelectOstrelTemplate::~TDlgSelectOstrelTemplate() = default;

void TDlgSelectOstrelTemplate::showEvent(QShowEvent* Event) {
    TQuarvoSubForm::showEvent(Event);
    GuardedCall([&] {
        if (FirstActivate) BuildTree();
    });
}

void TDlgSelectOstrelTemplate::BuildTree() {
    FirstActivate = false;
    TVTemplates->Clear();
    if (Descriptor.compare(OstrelActionObjectType, Qt::CaseInsensitive) == 0) {
        QUARVO_LEAST_FORM("the foundation classes of the kernel configuration (geotechnical analyses)");
        // Without the kernel configuration there are no foundation classes to list.
    }
    RefreshControls();
}

bool TDlgSelectOstrelTemplate::SelectedFoundation() const {
    QUARVO_LEAST_FORM("the foundation classes of the kernel configuration (geotechnical analyses)");
    return false;
}

void TDlgSelectOstrelTemplate::RefreshControls() {
    BtOK->setEnabled(Descriptor.compare(OstrelActionObjectType, Qt::CaseInsensitive) == 0 && SelectedFoundation());
}

void TDlgSelectOstrelTemplate::ButtonOKClick() {
    if (Descriptor.compare(OstrelActionObjectType, Qt::CaseInsensitive) != 0) {
        done(mrOk);
        return;
    }
    if (SelectedFoundation()) done(mrOk);
}

bool SelectOstrelTemplateDialog(TQ_Quarvo* ADatabase, const QString& AProjectID, const QString& ADescriptor) {
    TDlgSelectOstrelTemplate dialog(nullptr);
    dialog.Database = ADatabase;
    dialog.ProjectID = AProjectID;
    dialog.Descriptor = ADescriptor;
    dialog.BuildTree();
    dialog.MoveToParentCenter();
    return ExecModal(dialog) == mrOk;
}

} // namespace quarvo
