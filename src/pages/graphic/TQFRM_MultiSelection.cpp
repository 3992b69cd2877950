/*
 * Builds two property pages for a selection of several elements. The first is a shell: its
 * constructor looks up two other pages by class name and stacks them in one panel, and the page
 * then hands its object and its SetupEdits calls on to whichever of them exist. The second asks
 * the selection which group operations are possible and turns the answers into enabled or greyed
 * rows with a status text. FInSetup links filling and clicking: the constructors clear it last,
 * SetupEdits raises it while it runs, and a button click posts its code while it is clear.
 */
#include "pages/graphic/TQFRM_MultiSelection.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_MultiSelectedObjects.h"
#include "platform/Format.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"

#include <QFont>
#include <QVBoxLayout>

namespace quarvo {

// ---- the selection ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_MultiSelection)

TQFRM_MultiSelection::TQFRM_MultiSelection(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    resize(300, 120);
    auto* Page = new QVBoxLayout(this);
    Page->setContentsMargins(0, 0, 0, 0);
    FramePanel = new TQuarvoPanel(this);
    FramePanel->setObjectName(QStringLiteral("FramePanel"));
    FramePanel->resize(width(), 10);
    Page->addWidget(FramePanel);
    Page->addStretch(1);
    // the layer part at the top, the bevel below it and the drawing order 2 pixels lower
    auto* Column = new QVBoxLayout(FramePanel);
    Column->setContentsMargins(0, 0, 0, 0);
    Column->setSpacing(0);
    // The look-up gives null when no page is registered under that name. The member then stays
    // null and the column closes up, so the loops further down test each part before they use it.
    if (TQ3PropertyFrameClass Layer = FindPropertyFrameClass(QStringLiteral("TQFRM_OtherLayer"))) {
        OtherLayerFrame = CreateLinkedSubFrame(Layer, FramePanel, QStringLiteral("SubFrameLayer"), 0, 0, this);
        Column->addWidget(OtherLayerFrame);
    }
    BV1 = new TQuarvoBevel(FramePanel);
    BV1->setObjectName(QStringLiteral("BV1"));
    BV1->setFixedHeight(2);
    Column->addWidget(BV1);
    Column->addSpacing(2);
    if (TQ3PropertyFrameClass Order = FindPropertyFrameClass(QStringLiteral("TQFRM_ZReihenfolge"))) {
        ZReiheFrame = CreateLinkedSubFrame(Order, FramePanel, QStringLiteral("SubFrameZReihe"), 0, 0, this);
        Column->addWidget(ZReiheFrame);
    }
    // The height comes from the panel's layout, so this has to follow the adding of both parts;
    // the 10 pixels given to the panel above are just a start.
    resize(width(), FramePanel->sizeHint().height());
    FInSetup = false;
}

// The parts receive the same object and the same handler as this page, not the page itself as
// their handler.
void TQFRM_MultiSelection::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    TQ3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    for (TQ3PropertyFrame* Sub : {OtherLayerFrame, ZReiheFrame})
        if (Sub) Sub->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TQFRM_MultiSelection::SetupEdits() {
    const ScopedValue<bool> Setup(FInSetup, true);
    for (TQ3PropertyFrame* Sub : {OtherLayerFrame, ZReiheFrame})
        if (Sub) Sub->SetupEdits();
}

// ---- the group operations ----

QUARVO_FRAME_CLASS_IMPL(TQFRM_MultiSelectionGroup)

TQFRM_MultiSelectionGroup::TQFRM_MultiSelectionGroup(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    struct TRowDef {
        const char* Name;
        int Image;
        quint16 Caption;
        quint16 Code;
    };
    // The order must match TRow, because Rows is filled by index here and read by the enum
    // elsewhere. Code 263 is left out of the series: the page parameters post it for a changed
    // paper.
    const TRowDef Defs[] = {{"btn_Group", 62, 1529, 260},
                            {"btn_DGroup", 667, 1530, 261},
                            {"btn_Join", 678, 1574, 262},
                            {"btn_Sperre", 668, 1531, 264},
                            {"btn_EntSperre", 669, 1532, 265}};
    constexpr int RowHeight = 52;
    resize(300, 8 + 5 * RowHeight);
    for (int i = 0; i < 5; ++i) {
        const TRowDef& D = Defs[i];
        const int Top = 8 + i * RowHeight;
        TRowControls& R = Rows[size_t(i)];
        R.Button = new TQuarvoSpeedButton(this);
        R.Button->setObjectName(QLatin1String(D.Name));
        // The click handler outlives Defs, so the code is copied into it by value; a captured
        // reference to D would dangle.
        const quint16 Code = D.Code;
        R.Button->QuarvoSetup(8, Top, 0, 0, D.Caption, D.Image, [this, Code](QWidget*) {
            if (!FInSetup) GuardedCall([&] { PropertyChange(Code); });
        });
        R.Button->setFixedSize(25, 25);
        R.Caption = new TQuarvoLabel(this);
        R.Caption->SetCaption(GetText(D.Caption));
        QFont Bold = R.Caption->font();
        Bold.setBold(true);
        R.Caption->setFont(Bold);
        R.Caption->setGeometry(40, Top + 4, 250, 16);
        R.Status = new TQuarvoLabel(this);
        R.Status->setObjectName(QLatin1String(D.Name) + QStringLiteral("_Status"));
        R.Status->setGeometry(40, Top + 24, 250, 16);
        // The line lies 46 pixels below the row's top, between the status text ending at 40 and
        // the next row at 52. The last row has none.
        if (i < 4) {
            auto* Bevel = new TQuarvoBevel(this);
            Bevel->setGeometry(8, Top + RowHeight - 6, 284, 2);
        }
    }
    btn_Group = Rows[rowGroup].Button;
    btn_DGroup = Rows[rowDGroup].Button;
    btn_Join = Rows[rowJoin].Button;
    btn_Sperre = Rows[rowSperre].Button;
    btn_EntSperre = Rows[rowEntSperre].Button;
    FInSetup = false;
}

// The page's object need not be the selection itself; the selection is reached through
// GetParentClass. Without an object the result is null.
TQClass_MultiSelectedObjects* TQFRM_MultiSelectionGroup::Selection() const {
    TQ_Quarvo* Object = GetPropertyClassObject();
    return Object ? Object->GetParentClass<TQClass_MultiSelectedObjects>() : nullptr;
}

void TQFRM_MultiSelectionGroup::ShowRow(TRow ARow, bool APossible, quint16 AStatus, int ACount) {
    const TRowControls& R = Rows[size_t(ARow)];
    for (QWidget* W : {static_cast<QWidget*>(R.Button), static_cast<QWidget*>(R.Caption),
                       static_cast<QWidget*>(R.Status)})
        W->setEnabled(APossible);
    R.Status->SetCaption(Format(GetText(AStatus), {ACount}));
}

// Without a selection the rows keep their former state. Count is an output of each test and is
// zeroed before the next, so no row can show the count of the one before. The order of the tests
// is free, since ShowRow goes by the enum.
void TQFRM_MultiSelectionGroup::SetupEdits() {
    const ScopedValue<bool> Setup(FInSetup, true);
    const TQClass_MultiSelectedObjects* S = Selection();
    if (!S) return;
    int Count = 0;
    bool Possible = S->CanCreateGroup(Count);
    ShowRow(rowGroup, Possible, Possible ? 3121 : 3119, Count);
    Count = 0;
    Possible = S->CanDestroyGroup(Count);
    // A refusal has two texts: with Count at 2, say, 3120 is shown, and with 0 it is 3123.
    ShowRow(rowDGroup, Possible, Possible ? 3122 : (Count > 0 ? 3120 : 3123), Count);
    Count = 0;
    Possible = S->CanDisableGrpElements(Count);
    ShowRow(rowSperre, Possible, Possible ? 3121 : 3124, Count);
    Count = 0;
    Possible = S->CanEnableGrpElements(Count);
    ShowRow(rowEntSperre, Possible, Possible ? 3122 : 3123, Count);
    Count = 0;
    Possible = S->CanJoinGroups(Count);
    ShowRow(rowJoin, Possible, Possible ? 3122 : 3125, Count);
}

void RegisterMultiSelectionPages() {
    for (TQ3PropertyFrameClass Frame : {TQFRM_MultiSelection::Class(), TQFRM_MultiSelectionGroup::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
