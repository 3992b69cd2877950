/*
 * Runs the common flow of a page for an object with a name, unit system, comment, variation count
 * and a list of values. Derived pages supply the object access through virtual methods such as
 * ObjectName and SetUnitSystem, and this class decides when they are called. Binding comes first,
 * then SetupEdits fills the controls, after which each handler writes its change to the object and
 * reports it. FInSetup mutes the handlers while controls are filled.
 */
#include "analyses/ui/TQFRM_OstrelO_NamedObject.h"

#include "analyses/ui/KernelPageSupport.h"
#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"

namespace quarvo {

using namespace dictionaryframes;
using namespace kernelpages;

namespace {
constexpr int LabelLeft = 6;
constexpr int EditWidth = 260;
constexpr int RowHeight = 27;
} // namespace

QUARVO_FRAME_CLASS_IMPL(TQFRM_OstrelO_NamedObject)

TQFRM_OstrelO_NamedObject::TQFRM_OstrelO_NamedObject(QWidget* AOwner, const char* ALabelName, const char* AEditName,
                                                     quint8 AValidFor)
    : TQ3PropertyFrame(AOwner), PNTop(NamedPanel(this, "PNTop")), NameLabel(NamedWidget<TQuarvoLabel>(PNTop, ALabelName)),
      NameEdit(NamedWidget<TQuarvoEdit>(PNTop, AEditName)),
      LBUnitSystem(NamedWidget<TQuarvoLabel>(PNTop, "LBUnitSystem")),
      CBUnitSystem(NamedWidget<TQuarvoCBDropDownList>(PNTop, "CBUnitSystem")),
      LBComment(NamedWidget<TQuarvoLabel>(PNTop, "LBComment")),
      Memo_Comment(NamedWidget<TQuarvoMemo>(PNTop, "Memo_Comment")),
      LBVarCount(NamedWidget<TQuarvoLabel>(PNTop, "LBVarCount")), PNProps(NamedPanel(this, "PNProps")),
      FValidFor(AValidFor) {
    NameLabel->setText(GetTextColon(2051));
    LBUnitSystem->setText(GetTextColon(4586));
    LBComment->setText(GetTextColon(2778));
    NameEdit->setMaxLength(40);
    for (TQuarvoLabel* Label : {NameLabel, LBUnitSystem, LBComment}) Label->adjustSize();
    // The edits share one column, at least 160 and otherwise 12 pixels behind the widest label: a
    // label 170 wide gives 6 + 170 + 12 = 188.
    int EditLeft = 160;
    for (const TQuarvoLabel* Label : {NameLabel, LBUnitSystem, LBComment})
        EditLeft = std::max(EditLeft, LabelLeft + Label->width() + 12);
    NameLabel->move(LabelLeft, 8);
    NameEdit->setGeometry(EditLeft, 5, EditWidth, 22);
    LBUnitSystem->move(LabelLeft, 8 + RowHeight);
    CBUnitSystem->setGeometry(EditLeft, 5 + RowHeight, EditWidth, 22);
    LBComment->move(LabelLeft, 8 + 2 * RowHeight);
    Memo_Comment->setGeometry(EditLeft, 5 + 2 * RowHeight, EditWidth, 50);
    // room for a check box between the memo and the variation label
    LBVarCount->setGeometry(LabelLeft, 10 + 2 * RowHeight + 50 + RowHeight, 400, 18);
    // The variation label sits at 10 + 54 + 50 + 27 = 141 and is 18 high, so the panel becomes 141
    // + 18 + 4 = 163 high and the values start right below it.
    PNTop->setGeometry(0, 0, width(), LBVarCount->y() + LBVarCount->height() + 4);
    PNProps->move(0, PNTop->height());
    SubFrameProps =
        CreateNamedSubFrame("TQFRM_InputPropertiesValues", PNProps, QStringLiteral("SubFrameProps"), 0, 0, this);

    OnText(this, NameEdit, FInSetup, [this] { NameChange(); });
    connect(Memo_Comment, &QPlainTextEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([this] { CommentChange(); });
    });
    connect(CBUnitSystem, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([this] { UnitSystemChange(); });
    });
}

// An object without values leaves the sub-page unbound. Otherwise the values are watched, because
// a changed value can alter the number of variations shown.
void TQFRM_OstrelO_NamedObject::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    if (!SubFrameProps || !Values()) return;
    SubFrameProps->SetPropertyClassObject(Values(), AParentFrameHandler);
    WatchValues(Values(), this, [this] { RefreshVariationCount(); });
    AdjustFrameHandlerHeight();
}

void TQFRM_OstrelO_NamedObject::SetupEdits() {
    if (!FPropQuarvo) return;
    InSetup(FInSetup, [&] {
        const bool Generator = IsGenerator();
        // Outside the generator object the name edit holds the tree name, so it is made read-only;
        // otherwise that text could be written back as the object's own name.
        if (Generator) {
            NameEdit->setText(ObjectName());
            FillUnitSystems(CBUnitSystem, FValidFor, UnitSystemGUID());
        } else {
            NameEdit->setText(ObjectTreeName());
            NameEdit->setReadOnly(true);
            HideUnitSystem(LBUnitSystem, CBUnitSystem, LBComment, Memo_Comment);
        }
        Memo_Comment->setPlainText(FPropQuarvo->GetPVString(CommentProperty()));
        SetupExtra();
        RefreshVariationCount();
        LBVarCount->setVisible(Generator);
        if (SubFrameProps) SubFrameProps->SetupEdits();
    });
}

void TQFRM_OstrelO_NamedObject::RefreshVariationCount() {
    if (FPropQuarvo) LBVarCount->setText(VariationCaption(QString::number(VariationCount())));
}

void TQFRM_OstrelO_NamedObject::NameChange() {
    if (FInSetup || !FPropQuarvo) return;
    // Only the stored name is trimmed. The edit keeps the text as typed, so a space between two
    // words is not lost while the second is still to come.
    SetObjectName(Trim(NameEdit->text()));
    RefreshClassName();
    PropertyChange(296);
    RefreshSiteObject();
}

void TQFRM_OstrelO_NamedObject::CommentChange() {
    if (FInSetup || !FPropQuarvo) return;
    FPropQuarvo->SetPVString(CommentProperty(), Memo_Comment->toPlainText());
    PropertyChange(296);
}

void TQFRM_OstrelO_NamedObject::UnitSystemChange() {
    if (FInSetup || !FPropQuarvo) return;
    // An empty GUID means no usable choice, and the object keeps its unit system.
    if (const QString GUID = ChosenUnitSystemGUID(CBUnitSystem); !GUID.isEmpty()) SetUnitSystem(GUID);
    // The values are shown again for the unit system now set, under FInSetup so that the refill is
    // not taken for input.
    if (SubFrameProps) InSetup(FInSetup, [&] { SubFrameProps->SetupEdits(); });
    RefreshClassNames();
    PropertyChange(296);
}

// Also tidies a stored name that never went through NameChange: "Clay " with 5 characters is
// stored again as "Clay" with 4. A name without outer blanks is left alone and reports no change.
// Blanks never make the page invalid; only the values sub-page decides that.
bool TQFRM_OstrelO_NamedObject::FrameIsValid(bool ShowErrorMessage) {
    if (!FPropQuarvo) return true;
    const QString Stored = ObjectName();
    if (const QString Trimmed = Trim(Stored); Trimmed.size() < Stored.size()) {
        SetObjectName(Trimmed);
        RefreshClassName();
        PropertyChange(296);
        RefreshSiteObject();
    }
    return !SubFrameProps || SubFrameProps->FrameIsValid(ShowErrorMessage);
}

// The page height is the top of PNProps plus the sub-page's height, for example 163 + 200 = 363.
// The inherited method comes last, when the new size is set.
void TQFRM_OstrelO_NamedObject::AdjustFrameHandlerHeight() {
    const int PropsHeight = SubFrameProps ? SubFrameProps->height() : 0;
    PNProps->resize(width(), PropsHeight);
    resize(width(), PNProps->y() + PropsHeight);
    if (TQuarvoPanel* Panel = FindFramePanel()) Panel->resize(Panel->width(), height());
    inherited::AdjustFrameHandlerHeight();
}

// Passes on the width only; the heights set by AdjustFrameHandlerHeight stay.
void TQFRM_OstrelO_NamedObject::resizeEvent(QResizeEvent* Event) {
    inherited::resizeEvent(Event);
    PNTop->resize(width(), PNTop->height());
    PNProps->resize(width(), PNProps->height());
    if (SubFrameProps) SubFrameProps->resize(width(), SubFrameProps->height());
}

} // namespace quarvo
