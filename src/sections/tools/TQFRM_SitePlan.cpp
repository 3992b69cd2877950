// The site-plan page of TQFRM_SitePlan.h.
#include "sections/tools/TQFRM_SitePlan.h"

#include "base/QuarvoTexts.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/siteplan/TQClass_SitePlanParams.h"
#include "sections/tools/SectionPageSupport.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

// Binds one site plan to a page whose text and check handlers write each edit straight to the plan
// and then report a code through PropertyChange. SetupEdits carries the data the other way, from
// plan to controls, with FInSetup raised so that filling a control is not taken for an edit. Each
// handler fetches the plan afresh through SitePlan() and returns when there is none. The
// drawing-order frame is optional, is bound together with the page and is filled after the page's
// own controls.
QUARVO_FRAME_CLASS_IMPL(TQFRM_SitePlan)

TQFRM_SitePlan::TQFRM_SitePlan(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    resize(360, 380);
    auto* page = new QVBoxLayout(this);
    auto* name = new QGridLayout;
    LBName = new TQuarvoLabel(this);
    LBName->SetCaption(GetTextColon(2051));
    EDName = new TQuarvoEdit(this);
    name->addWidget(LBName, 0, 0);
    name->addWidget(EDName, 0, 1);
    page->addLayout(name);
    TQuarvoLabel* steps[4] = {};
    AddStepLabels(this, page, {1439, 1449, 4419, 1453}, steps);
    P1 = steps[0];
    P2 = steps[1];
    P3 = steps[2];
    P4 = steps[3];
    BTS = new QPushButton(GetText(4299), this);
    BTA = new QPushButton(GetText(4489), this);
    CBKPage = new TQuarvoCheckBox(this);
    CBKPage->setText(GetText(1368));
    CBUseInLayoutOverview = new TQuarvoCheckBox(this);
    CBUseInLayoutOverview->setText(GetText(4709));
    for (QWidget* w : std::initializer_list<QWidget*>{BTS, BTA, CBKPage, CBUseInLayoutOverview}) page->addWidget(w);
    SubFrameZReihe = AddDrawingOrderFrame(this, page);
    page->addStretch(1);

    // textChanged and toggled also fire when the program sets a value, hence the FInSetup test in
    // these three slots.
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { NameChange(); });
    });
    connect(CBKPage, &QCheckBox::toggled, this, [this] {
        if (!FInSetup) GuardedCall([&] { PageChange(); });
    });
    connect(CBUseInLayoutOverview, &QCheckBox::toggled, this, [this] {
        if (!FInSetup) GuardedCall([&] { LayoutOverviewChange(); });
    });
    // clicked comes from a press and not from setText or setEnabled, so the two buttons need no
    // FInSetup test.
    connect(BTS, &QPushButton::clicked, this, [this] { GuardedCall([&] { StartStop(); }); });
    connect(BTA, &QPushButton::clicked, this, [this] { GuardedCall([&] { BreakUp(); }); });
}

TQClass_SitePlan* TQFRM_SitePlan::SitePlan() const {
    return dynamic_cast<TQClass_SitePlan*>(GetPropertyClassObject());
}

void TQFRM_SitePlan::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    TQ3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The sub frame shows the same plan, so it must be bound here before SetupEdits passes the
    // call on to it.
    if (SubFrameZReihe) SubFrameZReihe->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TQFRM_SitePlan::SetupEdits() {
    TQClass_SitePlan* plan = SitePlan();
    if (!plan) return;
    {
        const ScopedValue<bool> setup(FInSetup, true);
        EDName->setText(plan->SitePlanName());
        // WorkStarted decides the caption: the button offers 2730 while a construction runs and
        // 4299, the constructor's caption, otherwise.
        BTS->setText(GetText(plan->WorkStarted ? 2730 : 4299));
        BTA->setEnabled(plan->CanBreakoff());
        CBKPage->setChecked(plan->GetSitePlanParams()->KonfigurePage());
        CBKPage->setEnabled(plan->AllowPreparePage());
        CBUseInLayoutOverview->setChecked(plan->UseInLayoutOverview());
        if (SubFrameZReihe) SubFrameZReihe->SetupEdits();
    }
    // Ends setup mode whatever the flag held when the method was entered.
    FInSetup = false;
}

void TQFRM_SitePlan::NameChange() {
    TQClass_SitePlan* plan = SitePlan();
    if (!plan) return;
    // Only the stored name loses its trailing blanks. Typing "North " stores "North" while the
    // field keeps the blank, so the next word can follow it.
    plan->SetSitePlanName(TrimRight(EDName->text()));
    plan->CheckSitePlanLayers(nullptr);
    RefreshClassName();
    PropertyChange(293);
}

void TQFRM_SitePlan::PageChange() {
    TQClass_SitePlan* plan = SitePlan();
    if (!plan) return;
    plan->GetSitePlanParams()->SetKonfigurePage(CBKPage->isChecked());
    // Code 235 needs both the checked box and at least one object. Unchecking the box on a plan
    // with three objects reports 293, as does checking it on an empty plan.
    PropertyChange(CBKPage->isChecked() && plan->GetSitePlanObjects()->Count() > 0 ? 235 : 293);
}

void TQFRM_SitePlan::LayoutOverviewChange() {
    TQClass_SitePlan* plan = SitePlan();
    if (!plan) return;
    plan->SetUseInLayoutOverview(CBUseInLayoutOverview->isChecked());
    PropertyChange(293);
}

void TQFRM_SitePlan::StartStop() {
    TQClass_SitePlan* plan = SitePlan();
    if (!plan) return;
    // The call switches WorkStarted, so everything below reads the new state: first the captions
    // and buttons, then the code, 237 after a stop and 236 after a start.
    plan->SitePlanStartStop();
    SetupEdits();
    if (!plan->WorkStarted) {
        PropertyChange(237);
        return;
    }
    // A start without any objects moves the tree selection to the empty object list before 236 is
    // reported.
    if (plan->GetSitePlanObjects()->Count() == 0) SelectTVNode(plan->GetSitePlanObjects(), false);
    PropertyChange(236);
}

void TQFRM_SitePlan::BreakUp() {
    if (!SitePlan()) return;
    const QString question =
        GetText(4569) + QStringLiteral("\n\n") + GetText(4570) + QStringLiteral("\n\n") + GetText(5839);
    if (MsgDlgButtons(question, GetText(4489), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                      TMsgDlgType::mtConfirmation) != mrYes)
        return;
    // This method does not touch the plan itself. The confirmed break-up goes out as code 242, and
    // only the button is disabled here.
    PropertyChange(242);
    BTA->setEnabled(false);
}

} // namespace quarvo
