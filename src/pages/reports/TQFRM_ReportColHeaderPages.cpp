/*
 * Edits the header text of a report column and the merge setting of a statistics report, on two
 * independent property pages. Each page receives its object through SetPropertyClassObject, is
 * filled by SetupEdits and from then on writes user changes straight to that object, followed by
 * PropertyChange. FInSetup marks the filling, so that values put into the controls by the program
 * are not taken for user input. The header page works on the column parameters that enclose its
 * property and leaves the formatted text to an embedded sub-page.
 */
#include "pages/reports/TQFRM_ReportColHeaderPages.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQ_GraphicElementar.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "elements/TQClass_ReportCols.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "reports/TQClass_ReportStat.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"
#include "ui/richtext/TQFRM_BasicRTF.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_ReportColHeaderText)
QUARVO_FRAME_CLASS_IMPL(TQFRM_ReportStatLocData)

// ---- column header ----

TQFRM_ReportColHeaderText::TQFRM_ReportColHeaderText(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), RBSimple(NamedWidget<TQuarvoRadioButton>(this, "RBSimple")),
      RBRTF(NamedWidget<TQuarvoRadioButton>(this, "RBRTF")), pan_Memo(NamedPanel(this, "pan_Memo")),
      TextMemo(NamedWidget<TQuarvoMemo>(pan_Memo, "TextMemo")), pan_RTF(NamedPanel(this, "pan_RTF")) {
    RBSimple->setText(GetText(3696));
    RBRTF->setText(GetText(3697));
    auto* memo = new QVBoxLayout(pan_Memo);
    memo->setContentsMargins(0, 0, 0, 0);
    memo->addWidget(TextMemo);
    auto* rich = new QVBoxLayout(pan_RTF);
    rich->setContentsMargins(0, 0, 0, 0);
    // The cast relies on the class passed here being the one that is created; change both
    // together.
    SubFrameRTF = static_cast<TQFRM_BasicRTF*>(
        CreateSubFrame(TQFRM_BasicRTF::Class(), pan_RTF, QStringLiteral("SubFrameRTF"), 0, 0));
    SubFrameRTF->ClientAlignFramePanel();
    rich->addWidget(SubFrameRTF);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(RBSimple);
    kinds->addWidget(RBRTF);
    kinds->addStretch(1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(kinds);
    outer->addWidget(pan_Memo, 1);
    outer->addWidget(pan_RTF, 1);
    pan_RTF->hide();
    SetAlignClient(true);

    // Both buttons share one handler that reads only RBSimple, so it does not matter which of them
    // was clicked. The kind is stored before PropertyChange, so that whoever reacts finds the new
    // value.
    for (TQuarvoRadioButton* button : {RBSimple, RBRTF})
        OnClick(this, button, FInSetup, [this] {
            if (!FColParams) return;
            FColParams->SetUseRTFColumnTitle(!RBSimple->isChecked());
            ShowKind(!RBSimple->isChecked());
            FColParams->ResetTitleTranslation();
            PropertyChange(202);
        });
    connect(TextMemo, &QPlainTextEdit::textChanged, this, [this] {
        // textChanged also fires when SetupEdits calls setPlainText; without the FInSetup test,
        // merely showing a column would store its title again and reset the translation.
        if (FInSetup || !FColParams) return;
        GuardedCall([this] {
            FColParams->SetColumnTitle(MemoTextStored(TextMemo->toPlainText()));
            FColParams->ResetTitleTranslation();
            PropertyChange(203);
        });
    });
}

// The sub-page is given the enclosing parameters, not AProperty itself. This has to run before
// SetupEdits, which does nothing while FColParams is null.
void TQFRM_ReportColHeaderText::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FColParams = chartpages::EnclosingOf<TQClass_ReportColParams>(AProperty);
    if (FColParams) SubFrameRTF->SetPropertyClassObject(FColParams, AParentFrameHandler);
}

void TQFRM_ReportColHeaderText::SetupEdits() {
    if (!FColParams) return;
    InSetup(FInSetup, [&] {
        TextMemo->setPlainText(MemoTextShown(FColParams->ColumnTitle()));
        SubFrameRTF->SetupEdits();
        const bool rich = FColParams->UseRTFColumnTitle();
        (rich ? RBRTF : RBSimple)->setChecked(true);
        // In Qt setChecked does not emit clicked, so the panels are switched here directly.
        ShowKind(rich);
    });
}

// Exactly one of the two panels is left unhidden, whichever was shown before.
void TQFRM_ReportColHeaderText::ShowKind(bool ARich) {
    pan_Memo->setVisible(!ARich);
    pan_RTF->setVisible(ARich);
}

// ---- statistics scope ----

TQFRM_ReportStatLocData::TQFRM_ReportStatLocData(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), GR1(NamedWidget<TQuarvoGroupBox>(this, "GR1")),
      CB1(NamedWidget<TQuarvoCheckBox>(GR1, "CB1")), LB1(NamedWidget<TQuarvoLabel>(GR1, "LB1")) {
    GR1->setTitle(GetText(3731));
    LB1->setText(GetText(3734));
    LB1->SetWordWrap(true);
    auto* row = new QHBoxLayout(GR1);
    row->addWidget(CB1);
    row->addWidget(LB1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(GR1);
    outer->addStretch(1);
    FitHeight(this);
    OnClick(this, CB1, FInSetup, [this] {
        if (!Stat()) return;
        Stat()->SetMergeAllMFrameObjects(CB1->isChecked());
        PropertyChange(203);
    });
}

// The cast is repeated on each call, so the result follows the current property; it is null when
// that is not a statistics report, and callers have to test it.
TQClass_ReportStat* TQFRM_ReportStatLocData::Stat() const {
    return dynamic_cast<TQClass_ReportStat*>(FPropQuarvo);
}

void TQFRM_ReportStatLocData::SetupEdits() {
    TQClass_ReportStat* stat = Stat();
    if (!stat) return;
    InSetup(FInSetup, [&] {
        CB1->setChecked(stat->MergeAllMFrameObjects());
        const auto* element = dynamic_cast<const TQClass_GraphicElementar*>(stat->GetParentGraphicElementar());
        // A missing or different parent element counts as lying outside a frame.
        const bool inFrame = element && element->INFO_IsPartOfMFrame();
        CB1->setEnabled(inFrame);
        if (!inFrame) {
            // Box and stored value are cleared together, so a disabled box cannot hide an active
            // setting: a stored true outside a frame is shown unchecked and becomes false.
            CB1->setChecked(false);
            stat->SetMergeAllMFrameObjects(false);
        }
    });
}

} // namespace quarvo
