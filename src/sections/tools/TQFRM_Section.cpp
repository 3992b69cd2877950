// The section page of TQFRM_Section.h.
#include "sections/tools/TQFRM_Section.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_Graphic.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionParams.h"
#include "sections/tools/SectionPageSupport.h"
#include "sections/tools/TDlg_CrossSection_ObjectLinkType.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// The answer BreakUp needs from the message box; any other result leaves the section as it is.
constexpr quint16 mrYes = 6;

} // namespace

QUARVO_FRAME_CLASS_IMPL(TQFRM_Section)

TQFRM_Section::TQFRM_Section(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    resize(360, 420);
    auto* page = new QVBoxLayout(this);
    auto* name = new QGridLayout;
    LBName = new TQuarvoLabel(this);
    LBName->SetCaption(GetTextColon(2051));
    EDName = new TQuarvoEdit(this);
    name->addWidget(LBName, 0, 0);
    name->addWidget(EDName, 0, 1);
    page->addLayout(name);
    // AddStepLabels fills an array of four, while the page keeps its captions in separate fields,
    // so the pointers are copied over in step order.
    TQuarvoLabel* steps[4] = {};
    AddStepLabels(this, page, {1321, 4292, 4293, 1334}, steps);
    P1 = steps[0];
    P2 = steps[1];
    P3 = steps[2];
    P4 = steps[3];
    BTS = new QPushButton(GetText(4299), this);
    BTO = new QPushButton(GetText(2253), this);
    BTA = new QPushButton(GetText(4301), this);
    BTR = new QPushButton(GetText(4615), this);
    CBKPage = new TQuarvoCheckBox(this);
    CBKPage->setText(GetText(1368));
    BTVis = new QPushButton(GetText(5938), this);
    BTUnVis = new QPushButton(GetText(4629), this);
    // The element type is spelled out because the list mixes push buttons and a check box, from
    // which no common pointer type would be deduced. The list order is the order on the page.
    for (QWidget* w : std::initializer_list<QWidget*>{BTS, BTO, BTA, BTR, CBKPage}) page->addWidget(w);
    auto* visibility = new QHBoxLayout;
    visibility->addWidget(BTVis);
    visibility->addWidget(BTUnVis);
    page->addLayout(visibility);
    // This can be null, so every use of SubFrameZReihe tests it first.
    SubFrameZReihe = AddDrawingOrderFrame(this, page);
    page->addStretch(1);

    // textChanged and toggled are also emitted when SetupEdits fills the controls. FInSetup keeps
    // those signals from being written back and reported as edits by the user.
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { NameChange(); });
    });
    connect(CBKPage, &QCheckBox::toggled, this, [this] {
        if (!FInSetup) GuardedCall([&] { PageChange(); });
    });
    // clicked is not emitted by setText, setEnabled or setChecked, so the buttons need no FInSetup
    // test.
    connect(BTS, &QPushButton::clicked, this, [this] { GuardedCall([&] { StartStop(); }); });
    connect(BTO, &QPushButton::clicked, this, [this] { GuardedCall([&] { Options(); }); });
    connect(BTA, &QPushButton::clicked, this, [this] { GuardedCall([&] { BreakUp(); }); });
    connect(BTR, &QPushButton::clicked, this, [this] { GuardedCall([&] { Refresh(); }); });
    connect(BTVis, &QPushButton::clicked, this, [this] { GuardedCall([&] { SetVisibility(true); }); });
    connect(BTUnVis, &QPushButton::clicked, this, [this] { GuardedCall([&] { SetVisibility(false); }); });
}

// Null when the page has no object or one of another class. The section is looked up anew on each
// call, so handlers always act on the object the page holds at that moment.
TQClass_Section* TQFRM_Section::Section() const {
    return dynamic_cast<TQClass_Section*>(GetPropertyClassObject());
}

// The drawing-order frame gets the same object as the page; otherwise SetupEdits would refill it
// for a different one.
void TQFRM_Section::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    TQ3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    if (SubFrameZReihe) SubFrameZReihe->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TQFRM_Section::SetupEdits() {
    TQClass_Section* section = Section();
    if (!section) return;
    {
        const ScopedValue<bool> setup(FInSetup, true);
        EDName->setText(section->SectionName());
        BTS->setText(GetText(section->WorkStarted ? 2730 : 4299));
        BTA->setEnabled(section->CanBreakoff());
        CBKPage->setChecked(section->GetSectionParams()->KonfigurePage());
        CBKPage->setEnabled(section->AllowPreparePage());
        if (SubFrameZReihe) {
            SubFrameZReihe->SetupEdits();
            // The nested frame is put in edit mode only when SchnittBrgC is above zero.
            SubFrameZReihe->SetFrameEditMode(section->SchnittBrgC() > 0);
        }
    }
    // Cleared explicitly, so the page takes edits from here on whatever value the flag had on
    // entry.
    FInSetup = false;
}

void TQFRM_Section::NameChange() {
    TQClass_Section* section = Section();
    if (!section) return;
    // Runs on every change of the text. Only trailing blanks are dropped, and the edit is not
    // rewritten here: "Cut 1 " is stored as "Cut 1" while the typed blank stays for the next word.
    // The name is stored first because the layer check and the refreshed node name after it are
    // not handed the new text.
    section->SetSectionName(TrimRight(EDName->text()));
    section->CheckSectionLayerNames();
    RefreshClassName();
    PropertyChange(293);
}

void TQFRM_Section::PageChange() {
    TQClass_Section* section = Section();
    if (!section) return;
    section->GetSectionParams()->SetKonfigurePage(CBKPage->isChecked());
    // The comparison and the && bind before the ?:. Switched on with two points this reports 228,
    // with one point 293; switched off it reports 293 for any number of points.
    PropertyChange(CBKPage->isChecked() && section->GetSectionPoints()->Count() > 1 ? 228 : 293);
}

void TQFRM_Section::StartStop() {
    TQClass_Section* section = Section();
    if (!section) return;
    // Remembered before the call, because comparing the state before and after is the only way
    // this method learns whether the start or stop took place.
    const bool wasStarted = section->WorkStarted;
    if (wasStarted)
        section->SectionStop(&ExecuteObjectLinkTypeDialog);
    else
        section->SectionStart();
    // Done before the early return, so the caption of BTS and the enabled states match the section
    // after a cancelled stop as well.
    SetupEdits();
    // a cancelled stop leaves the construction running and reports nothing
    if (section->WorkStarted == wasStarted) return;
    if (!section->WorkStarted) {
        PropertyChange(231);
        return;
    }
    // After a start the tree moves to the first list that is still empty, objects before points.
    // With one object and no points the points are selected; with both filled the selection stays.
    if (section->GetSectionObjects()->Count() == 0)
        SelectTVNode(section->GetSectionObjects(), false);
    else if (section->GetSectionPoints()->Count() == 0)
        SelectTVNode(section->GetSectionPoints(), false);
    PropertyChange(230);
}

void TQFRM_Section::Options() {
    // The page sends no change code of its own here, whatever the dialog's outcome.
    if (TQClass_Section* section = Section()) section->FinishSection(true, &ExecuteObjectLinkTypeDialog);
}

void TQFRM_Section::BreakUp() {
    if (!Section()) return;
    const QString question =
        GetText(4302) + QStringLiteral("\n\n") + GetText(4303) + QStringLiteral("\n\n") + GetText(5839);
    if (MsgDlgButtons(question, GetText(4301), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                      TMsgDlgType::mtConfirmation) != mrYes)
        return;
    // The button is locked before the report, so a second click cannot ask for the same break-up;
    // the next SetupEdits sets it again from CanBreakoff. The break-up itself is not done here,
    // only requested with code 229.
    BTA->setEnabled(false);
    PropertyChange(229);
}

void TQFRM_Section::Refresh() {
    if (Section()) PropertyChange(232);
}

void TQFRM_Section::SetVisibility(bool AVisible) {
    TQClass_Section* section = Section();
    if (!section) return;
    // Visibility is handled by the graphic above the section; a section without one is left alone,
    // and no change code is sent.
    if (auto* graphic = section->GetParentClass<TQClass_Graphic>()) graphic->SECTION_SetVisibility(*section, AVisible);
}

} // namespace quarvo
