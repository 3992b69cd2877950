/*
 * Edits the head data of a grain-size analysis and decides which sub-analyses it has. A handler
 * writes to the analysis, and most then call Refill, which shows the stored state again and so
 * also takes back a choice the user did not confirm. SetupEdits is more than display: it clears
 * switches that don't fit the analysis kind and fits the page height when the Koehn row appears or
 * goes. FInSetup keeps these fills from running the handlers again. Handlers that change the kind
 * or a switch also have the child nodes of the tree rebuilt.
 */
#include "pages/grain/TQFRM_GrainMain.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "charts/grain/TQ_GrainAlluviumAnalysis.h"
#include "charts/grain/TQ_GrainCalcs.h"
#include "charts/grain/TQ_GrainChartSetup.h"
#include "charts/grain/TQ_GrainConfIdents.h"
#include "charts/grain/TQ_GrainFilterAnalysis.h"
#include "charts/grain/TQ_GrainMain.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/grain/GrainPageKit.h"
#include "platform/DateTime.h"
#include "primitives/TQClass_PolyPoints.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QLineEdit>
#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_GrainMain)

namespace {

const QString DateFormat = QStringLiteral("dd.MM.yyyy");

// A date of 0 shows an empty field: the picker stands on its lowest date, which shows a blank (a display format
// without any section is refused by the picker).
QDateTimeEdit* DatePicker(QWidget* AParent, const char* AName) {
    auto* Picker = new QDateTimeEdit(AParent);
    Picker->setObjectName(QLatin1String(AName));
    Picker->setCalendarPopup(true);
    Picker->setDisplayFormat(DateFormat);
    // The blank is needed: Qt turns the special text off if it is given an empty one.
    Picker->setSpecialValueText(QStringLiteral(" "));
    return Picker;
}

// The lowest date doubles as the mark for no date, so it can't be used as a real one. Only the day
// is compared; a time of day on that date makes no difference.
bool ShowsNoDate(const QDateTimeEdit* APicker) {
    return APicker->date() == APicker->minimumDate();
}

void ShowDate(QDateTimeEdit* APicker, TDateTime ADate) {
    APicker->setDateTime(ADate == 0 ? APicker->minimumDateTime() : ToQDateTime(ADate));
}

// The picker shows the day only: the stored time of day stays.
TDateTime PickedDate(const QDateTimeEdit* APicker, TDateTime AStored) {
    // A stored 12 March 14:30 with 15 March picked gives 15 March 14:30. Without a stored date the
    // time is midnight. The day that ToQDateTime makes from a bare time is dropped, as only time()
    // is used.
    return FromQDateAndTime(APicker->date(), ToQDateTime(AStored == 0 ? 0 : TimeOf(AStored)).time());
}

// True only for OK. Cancel is the default button, so confirming the dialog without a choice keeps
// the data.
bool ConfirmLoss(quint16 AText) {
    return MsgDlgButtonsRes(AText, 3189, {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel}, TMsgDlgBtn::mbCancel,
                            TMsgDlgType::mtConfirmation) == mrOk;
}

} // namespace

// FramePanel is declared first in the class and is therefore built before the widgets that take it
// as parent.
TQFRM_GrainMain::TQFRM_GrainMain(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")),
      lbl_AnalysisType(NamedWidget<TQuarvoLabel>(FramePanel, "lbl_AnalysisType")),
      ddl_AnalysisType(NamedWidget<TQuarvoCBDropDownList>(FramePanel, "ddl_AnalysisType")),
      tbx_Number(NamedWidget<TQuarvoEdit>(FramePanel, "tbx_Number")),
      tbx_Rates(NamedWidget<TQuarvoButtonEdit>(FramePanel, "tbx_Rates")),
      tbx_ExtractionType(NamedWidget<TQuarvoEdit>(FramePanel, "tbx_ExtractionType")),
      tbx_Person(NamedWidget<TQuarvoEdit>(FramePanel, "tbx_Person")),
      dtp_Completed(DatePicker(FramePanel, "dtp_Completed")),
      dtp_ExtractionDate(DatePicker(FramePanel, "dtp_ExtractionDate")),
      mem_Comment(NamedWidget<TQuarvoMemo>(FramePanel, "mem_Comment")),
      lbl_SoilType(NamedWidget<TQuarvoLabel>(FramePanel, "lbl_SoilType")),
      tbx_SoilType(NamedWidget<TQuarvoEdit>(FramePanel, "tbx_SoilType")),
      cbx_FilterPortion(NamedWidget<TQuarvoCheckBox>(FramePanel, "cbx_FilterPortion")),
      cbx_PreSieve(NamedWidget<TQuarvoCheckBox>(FramePanel, "cbx_PreSieve")) {
    auto* Outer = new QVBoxLayout(this);
    Outer->setContentsMargins(0, 0, 0, 0);
    Outer->addWidget(FramePanel);
    auto* Grid = new QGridLayout(FramePanel);
    // Appends below the last row, so the order of the calls is the order on the page.
    const auto Row = [&](QWidget* ALabel, QWidget* AEdit) {
        const int R = Grid->rowCount();
        Grid->addWidget(ALabel, R, 0);
        Grid->addWidget(AEdit, R, 1);
    };
    const auto Caption = [&](quint16 AText) {
        auto* L = new TQuarvoLabel(FramePanel);
        L->setText(GetTextColon(AText));
        return L;
    };
    lbl_AnalysisType->setText(GetTextColon(5325));
    // The order is fixed: SetupEdits and AnalysisTypeChange use the indexes 0, 1 and 2 for sieve,
    // areometer and combined analysis.
    ddl_AnalysisType->addItems({GetText(5794), GetText(5795), GetText(5796)});
    Row(lbl_AnalysisType, ddl_AnalysisType);
    Row(Caption(5319), tbx_Number);
    Row(Caption(5320), tbx_Rates);
    tbx_Rates->Button()->setToolTip(GetText(5378));
    Row(Caption(5321), tbx_ExtractionType);
    Row(Caption(5322), tbx_Person);
    Row(Caption(5323), dtp_Completed);
    Row(Caption(5324), dtp_ExtractionDate);
    Row(Caption(1825), mem_Comment);
    lbl_SoilType->setText(GetText(1822));
    Row(lbl_SoilType, tbx_SoilType);
    Grid->addWidget(cbx_FilterPortion, Grid->rowCount(), 1);
    Grid->addWidget(cbx_PreSieve, Grid->rowCount(), 1);
    cbx_PreSieve->setText(GetText(5695));
    // Starts hidden; SetupEdits shows it for a combined analysis and compares its state before and
    // after to see whether the height must be fitted again.
    cbx_FilterPortion->hide();
    Grid->setColumnStretch(1, 1);
    mem_Comment->setFixedHeight(60);

    connect(ddl_AnalysisType, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
        if (!FInSetup) GuardedCall([&] { AnalysisTypeChange(AIndex); });
    });
    OnClick(this, cbx_FilterPortion, FInSetup, [this] { FilterPortionClick(); });
    OnClick(this, cbx_PreSieve, FInSetup, [this] { PreSieveClick(); });
    // The casts give the list one element type, which the loop needs because the edits are of two
    // classes.
    for (QLineEdit* Edit : {static_cast<QLineEdit*>(tbx_Number), static_cast<QLineEdit*>(tbx_Person),
                            static_cast<QLineEdit*>(tbx_Rates), static_cast<QLineEdit*>(tbx_ExtractionType),
                            static_cast<QLineEdit*>(tbx_SoilType)})
        OnText(this, Edit, FInSetup, [this] { TextChange(); });
    // The memo is no QLineEdit and can't join the loop above, so it stores its text through its
    // own connection.
    connect(mem_Comment, &QPlainTextEdit::textChanged, this, [this] {
        if (FInSetup || !Analysis()) return;
        GuardedCall([&] {
            Analysis()->SetComment(mem_Comment->toPlainText());
            Refill();
        });
    });
    connect(dtp_Completed, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { CompletedChange(); });
    });
    connect(dtp_ExtractionDate, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { ExtractionDateChange(); });
    });
    // Mouse events over the text go to the picker's inner line edit and not to the picker, so the
    // filter has to sit there.
    for (QDateTimeEdit* Picker : {dtp_Completed, dtp_ExtractionDate})
        if (QLineEdit* Edit = Picker->findChild<QLineEdit*>()) Edit->installEventFilter(this);
    connect(tbx_Rates, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([&] { RatesButtonClick(); }); });
    grainpages::FitPage(this, FramePanel);
}

TQClass_GrainMain* TQFRM_GrainMain::Analysis() const {
    return dynamic_cast<TQClass_GrainMain*>(FPropQuarvo);
}

void TQFRM_GrainMain::SetupEdits() {
    TQClass_GrainMain* A = Analysis();
    if (!A) return;
    // Read before the switch below can show or hide the box. isHidden() tells the box's own state,
    // whereas isVisible() would also be false while the page itself is not on screen.
    const bool KoehnShown = !cbx_FilterPortion->isHidden();
    InSetup(FInSetup, [&] {
        cbx_PreSieve->setChecked(A->PreSieve());
        tbx_Number->setText(A->Number());
        tbx_Person->setText(A->Person());
        tbx_ExtractionType->setText(A->ExtractionType());
        tbx_Rates->setText(A->Rates());
        // Refill runs after every keystroke in the memo. Setting the same text again would send
        // the cursor to the start and drop the undo history.
        if (mem_Comment->toPlainText() != A->Comment()) mem_Comment->setPlainText(A->Comment());
        tbx_SoilType->setText(A->SoilType());
        ShowDate(dtp_Completed, A->GetCompleted());
        ShowDate(dtp_ExtractionDate, A->ExtractionDate());
        // Koehn() is cleared for the sieve and areometer kinds, so only a combined analysis can
        // keep it set.
        switch (A->GetAnalysisType()) {
        case TTrialType::an_Filter:
            ddl_AnalysisType->setCurrentIndex(0);
            cbx_FilterPortion->setText(GetText(5799));
            A->SetKoehn(0);
            break;
        case TTrialType::an_Areometer:
            ddl_AnalysisType->setCurrentIndex(1);
            cbx_FilterPortion->hide();
            A->SetPVByte(12, 0);
            A->SetKoehn(0);
            break;
        case TTrialType::an_Combined:
            ddl_AnalysisType->setCurrentIndex(2);
            cbx_FilterPortion->setText(GetText(5369));
            cbx_FilterPortion->show();
            // Read back from the analysis: after an unconfirmed click in FilterPortionClick this
            // returns the box to its former state.
            cbx_FilterPortion->setChecked(A->Koehn() == 1);
            A->SetPVByte(12, 0);
            break;
        default:
            // A kind outside the three leaves the list without a selection.
            ddl_AnalysisType->setCurrentIndex(-1);
        }
    });
    // The Koehn row comes and goes with the kind. The page is placed after its first set-up; a placed page's panel
    // keeps a fixed height, taken again with or without the row.
    const bool Placed = FramePanel->minimumHeight() == FramePanel->maximumHeight();
    // A page not yet placed always goes on to the fitting below; a placed one only if the Koehn
    // row came or went.
    if (Placed && KoehnShown == !cbx_FilterPortion->isHidden()) return;
    // Lifts the fixed height before the panel is measured again; otherwise the old limits would
    // still hold during the fitting.
    FramePanel->setMinimumHeight(0);
    FramePanel->setMaximumHeight(QWIDGETSIZE_MAX);
    grainpages::FitPage(this, FramePanel);
    // Only a page that already stands in its surroundings has to pass its new height on to them.
    if (Placed) {
        AdjustToFramePanel();
        AdjustFrameHandlerHeight();
    }
}

void TQFRM_GrainMain::Refill() {
    SetupEdits();
}

// Kind keeps the former value throughout, both to decide what would be lost and to detect at the
// end whether the kind changed. Choosing the present kind again asks nothing and resets nothing.
void TQFRM_GrainMain::AnalysisTypeChange(int AIndex) {
    TQClass_GrainMain* A = Analysis();
    if (!A || AIndex < 0 || AIndex > 2) return;
    const TTrialType Kind = A->GetAnalysisType();
    switch (AIndex) {
    case 0:
        // An unconfirmed loss leaves the switch with the kind unchanged, and Refill below sets the
        // list back to it.
        if ((Kind == TTrialType::an_Areometer || Kind == TTrialType::an_Combined) && !ConfirmLoss(5328)) break;
        if (Kind == TTrialType::an_Areometer || Kind == TTrialType::an_Combined)
            A->GetAlluviumAnalysis()->ResetProperties();
        A->SetAnalysisType(TTrialType::an_Filter);
        break;
    case 1:
        // Going from sieve or combined to areometer drops the sieve data, the mirror image of case
        // 0, which drops the areometer data.
        if ((Kind == TTrialType::an_Filter || Kind == TTrialType::an_Combined) && !ConfirmLoss(5368)) break;
        if (Kind == TTrialType::an_Filter || Kind == TTrialType::an_Combined)
            A->GetFilterAnalysis()->ResetProperties();
        A->SetPVByte(12, 0);
        A->SetAnalysisType(TTrialType::an_Areometer);
        break;
    // A combined analysis has room for the data of both simple kinds, so there is no question and
    // no reset.
    default:
        A->SetAnalysisType(TTrialType::an_Combined);
        A->SetPVByte(12, 0);
    }
    Refill();
    // Skipped after an unconfirmed change, since the sub-analyses are then the same as before.
    if (A->GetAnalysisType() != Kind) A->TreeViewUI_RefreshChildNodes(true);
}

// The box has two meanings, depending on the kind. For a sieve analysis it sets byte 12; for a
// combined one it chooses between the areometer and the Koehn analysis, and byte 12 stays 0.
void TQFRM_GrainMain::FilterPortionClick() {
    TQClass_GrainMain* A = Analysis();
    if (!A) return;
    if (A->GetAnalysisType() == TTrialType::an_Filter) {
        A->SetKoehn(0);
        A->SetPVByte(12, cbx_FilterPortion->isChecked() ? 1 : 0);
    } else if (A->GetAnalysisType() == TTrialType::an_Combined) {
        A->SetPVByte(12, 0);
        if (cbx_FilterPortion->isChecked()) {
            // Ticking drops the areometer data and unticking drops the Koehn data, each after its
            // own question. The flag and the reset go together, so a refusal changes neither.
            if (ConfirmLoss(5328)) {
                A->SetKoehn(1);
                A->GetAlluviumAnalysis()->ResetProperties();
            }
        } else if (ConfirmLoss(5380)) {
            A->SetKoehn(0);
            A->GetKoehnAnalysis()->ResetProperties();
        }
    }
    // Runs after a refusal too, because the click has already flipped the box and only the stored
    // flag can set it right.
    Refill();
    A->TreeViewUI_RefreshChildNodes(true);
}

// Serves five edits and doesn't know which one changed, so it stores them all, the comment
// included. This relies on SetupEdits having filled each field first; one left blank would
// overwrite its stored text. A new field handled here therefore needs its line in SetupEdits too.
void TQFRM_GrainMain::TextChange() {
    TQClass_GrainMain* A = Analysis();
    if (!A) return;
    A->SetNumber(tbx_Number->text());
    A->SetPerson(tbx_Person->text());
    A->SetComment(mem_Comment->toPlainText());
    A->SetRates(tbx_Rates->text());
    A->SetExtractionType(tbx_ExtractionType->text());
    A->SetSoilType(tbx_SoilType->text());
    Refill();
}

void TQFRM_GrainMain::CompletedChange() {
    TQClass_GrainMain* A = Analysis();
    if (!A) return;
    // A picker standing on no date stores nothing, so the date in the analysis stays.
    if (ShowsNoDate(dtp_Completed)) return;
    A->SetCompleted(PickedDate(dtp_Completed, A->GetCompleted()));
    // The areometer analysis takes its start time from this date, but only while it is in use: for
    // the areometer kind, or for a combined one without Koehn. Reading GetCompleted() back passes
    // on the kept time of day as well.
    if (A->GetAnalysisType() == TTrialType::an_Areometer ||
        (A->GetAnalysisType() == TTrialType::an_Combined && A->Koehn() == 0))
        A->GetAlluviumAnalysis()->SetStartTime(A->GetCompleted());
    Refill();
}

void TQFRM_GrainMain::ExtractionDateChange() {
    TQClass_GrainMain* A = Analysis();
    if (!A) return;
    if (ShowsNoDate(dtp_ExtractionDate)) return;
    A->SetExtractionDate(PickedDate(dtp_ExtractionDate, A->ExtractionDate()));
    Refill();
}

void TQFRM_GrainMain::PreSieveClick() {
    TQClass_GrainMain* A = Analysis();
    if (!A) return;
    A->SetPreSieve(cbx_PreSieve->isChecked());
    // The tree is rebuilt without a Refill, as no other field on the page depends on this switch.
    A->TreeViewUI_RefreshChildNodes(true);
}

void TQFRM_GrainMain::RatesButtonClick() {
    TQClass_GrainMain* A = Analysis();
    if (!A) return;
    // An empty field is filled without asking; text already there is replaced only after a Yes,
    // and No is the default.
    if (!tbx_Rates->text().isEmpty() &&
        MsgDlgButtonsRes(5447, 5378, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                         TMsgDlgType::mtConfirmation) != mrYes)
        return;
    TQClass_GrainChartSetup* Setup = A->GetGrainChartSetup();
    TQClass_GrainConfIdent* Rule = Setup ? Setup->GetIdent() : nullptr;
    // Without a usable rule nothing is written. The exception ends in the GuardedCall around the
    // button's handler, so a direct caller has to deal with it.
    if (!Rule || Rule->GetPVString(1).isEmpty()) throw EQuarvoError::CreateRes(5345);
    A->GetMessVals(nullptr, true);
    TQClass_PolyCurve* Curve = Setup->GetPolyCurve();
    // Without a curve the calculation gets a spline quality of 0 and the curve type of value 0.
    A->SetRates(A->GetGrainCalcs()->CalcKeyName(*Rule, Setup->Quality(), Curve ? Curve->SplineQuality() : 0,
                                                Curve ? Curve->PolyCurveType() : TQuarvoPolyCurveType{}));
    Refill();
}

bool TQFRM_GrainMain::eventFilter(QObject* Watched, QEvent* Event) {
    // a click into a picker that shows a date opens its calendar, as a click on its arrow does
    if (Event->type() == QEvent::MouseButtonRelease)
        for (QDateTimeEdit* Picker : {dtp_Completed, dtp_ExtractionDate})
            if (Watched == Picker->findChild<QLineEdit*>() && !ShowsNoDate(Picker)) {
                // With its calendar popup on, the picker draws its arrow like that of an editable
                // combo box, so the style is asked for the arrow's place in those terms.
                QStyleOptionComboBox Option;
                Option.initFrom(Picker);
                Option.editable = true;
                Option.subControls = QStyle::SC_All;
                const QRect Arrow =
                    Picker->style()->subControlRect(QStyle::CC_ComboBox, &Option, QStyle::SC_ComboBoxArrow, Picker);
                // If the style reports no arrow, the press goes 4 pixels in from the right edge
                // and 4 down: x is 116 for a picker 120 wide.
                const QPointF At = Arrow.isValid() ? QPointF(Arrow.center()) : QPointF(Picker->width() - 4, 4);
                QMouseEvent Press(QEvent::MouseButtonPress, At, Picker->mapToGlobal(At), Qt::LeftButton,
                                  Qt::LeftButton, Qt::NoModifier);
                // Sent to the picker and not to its line edit, so it doesn't come back through
                // this filter. sendEvent returns only after delivery, which is why the event may
                // live on the stack.
                QCoreApplication::sendEvent(Picker, &Press);
            }
    // The release itself is passed on, so the line edit still handles the click in its usual way.
    return TQ3PropertyFrame::eventFilter(Watched, Event);
}

void TQFRM_GrainMain::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Help mode gives blank pickers the present date so that they show something. Done as set-up,
    // it stays on the screen and is not written to the analysis.
    InSetup(FInSetup, [&] {
        for (QDateTimeEdit* Picker : {dtp_Completed, dtp_ExtractionDate})
            if (ShowsNoDate(Picker)) Picker->setDateTime(QDateTime::currentDateTime());
    });
}

} // namespace quarvo
