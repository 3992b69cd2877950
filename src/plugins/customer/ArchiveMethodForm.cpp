#include "plugins/customer/ArchiveMethodForm.h"

#include "base/QuarvoTexts.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "plugins/customer/ArchiveRun.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "runtime/io/TPTO_Protokoll.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "shell/tree/TQOMDB_Database.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace quarvo {

TArchiveMethodForm::TArchiveMethodForm(QWidget* AOwner, const QString& AName, QSize AClientSize, int AListHeight)
    : TQuarvoMethodForm(AOwner) {
    setObjectName(AName);
    setFixedSize(AClientSize);
    FLayout = new QVBoxLayout(this);
    FLayout->setSpacing(4);

    auto* Header = new QHBoxLayout;
    MethodIcon = new QLabel(this);
    MethodIcon->setObjectName(QStringLiteral("MethodIcon"));
    MethodIcon->setFixedSize(48, 48);
    LBHelp = new QLabel(this);
    LBHelp->setObjectName(QStringLiteral("LBHelp"));
    LBHelp->setWordWrap(true);
    Header->addWidget(MethodIcon, 0, Qt::AlignTop);
    Header->addWidget(LBHelp, 1);
    FLayout->addLayout(Header);

    LBDB = new QLabel(this);
    LBDB->setObjectName(QStringLiteral("LBDB"));
    FLayout->addWidget(LBDB);
    DBListView = NewDatabaseListView(this);
    connect(DBListView, &TQuarvoNodeView::NodeClicked, this, [this] { GuardedCall([&] { DBListViewClick(); }); });
    if (AListHeight > 0) {
        DBListView->setFixedHeight(AListHeight);
        FLayout->addWidget(DBListView);
    } else {
        FLayout->addWidget(DBListView, 1);
    }
    FBodyEnd = FLayout->count();

    auto* Buttons = new QHBoxLayout;
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    Buttons->addStretch(1);
    Buttons->addWidget(ButtonOK);
    Buttons->addWidget(ButtonCancel);
    FLayout->addLayout(Buttons);
}

TArchiveMethodForm::~TArchiveMethodForm() {
    DoneMethodForm();
}

void TArchiveMethodForm::DoneMethodForm() {
    FDBData_Object.reset();
}

void TArchiveMethodForm::AddToBody(QWidget* AControl) {
    FLayout->insertWidget(FBodyEnd++, AControl);
}

void TArchiveMethodForm::AddToBody(QLayout* ALayout) {
    FLayout->insertLayout(FBodyEnd++, ALayout);
}

void TArchiveMethodForm::SetFrameTexts(const QString& AHelp, quint16 ACancelText) {
    LBHelp->setText(AHelp);
    LBDB->setText(GetTextColon(9116));
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(ACancelText));
}

void TArchiveMethodForm::InitFrame(int AMethodImage) {
    if (MethodImages48 && AMethodImage < MethodImages48->size())
        MethodIcon->setPixmap(MethodImages48->at(AMethodImage).pixmap(48, 48));
    DBListView->SetImages(PropertyImages);
    ButtonOK->setEnabled(false);
    FDBData_Object = CreateRoot<TQClass_DBData_Object>();
}

bool TArchiveMethodForm::AcceptArchiveNode(TQClass_Database*& ASource) {
    DBListView->Clear();
    if (!ArchiveAcceptNode(QOMClass(), DBListView->ListViewHandler(), ASource)) return false;
    DBKnoten = QOMClass();
    return true;
}

TQOMDB_Database* TArchiveMethodForm::ChosenTarget() {
    auto* Target = DBListView->SelectedObjectClass<TQOMDB_Database>();
    ButtonOK->setEnabled(Target != nullptr);
    return Target;
}

bool TArchiveMethodForm::RunIntoTarget(TQOMDB_Database* ATargetNode, const TQClass_Database* ASource, quint16 ACaption,
                                       const std::function<void(TPTO_Protokoll&)>& ARun) {
    if (!ATargetNode || !ASource) return false;
    ATargetNode->TreeViewUI_ExpandNode(false);
    FTarget = ATargetNode->GetDatabase();
    if (!FTarget) return false;
    TPTO_Protokoll Protocol;
    auto Query = CreateRoot<TQClass_QQQuery>();
    FProtocol = &Protocol;
    FQuery = Query.get();
    {
        const auto Reset = qScopeGuard([this] {
            FProtocol = nullptr;
            FQuery = nullptr;
        });
        ARun(Protocol);
    }
    Protocol.Show(GetText(ACaption), GetText(1653));
    return true;
}

} // namespace quarvo
