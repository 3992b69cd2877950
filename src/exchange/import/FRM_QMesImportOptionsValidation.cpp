/*
 * Lays out five check boxes, a date edit and a name edit by hand and binds them to the options
 * object behind FPropQuarvo. SetupEdits carries values from the options to the controls, and the
 * connected handlers carry user input back and then call Changed. FInSetup separates the two
 * directions: while it is set, the handlers return at once. The name edit is the exception, as an
 * event filter on its focus opens a dialog instead of taking typed text.
 */
#include "exchange/import/FRM_QMesImportOptionsValidation.h"

#include "base/QuarvoTexts.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "exchange/import/TQClass_MesImportOptions.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/QuarvoValueDialogs.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QEvent>
#include <QScopeGuard>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_QMesImportOptionsValidation)

namespace {

// Opens the name dialog when the edit gets the focus.
class TFocusFilter : public QObject {
public:
    TFocusFilter(QObject* AParent, std::function<void()> AOnFocus) : QObject(AParent), FOnFocus(std::move(AOnFocus)) {}
    bool eventFilter(QObject*, QEvent* AEvent) override {
        // The call is queued so that the dialog opens after Qt has finished delivering the focus
        // event. The filter is the context object and a child of the edit, so a pending call is
        // dropped if the edit is destroyed first. Returning false below lets the edit process the
        // event as usual.
        if (AEvent->type() == QEvent::FocusIn) QMetaObject::invokeMethod(this, FOnFocus, Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void()> FOnFocus;
};

} // namespace

TQFRM_QMesImportOptionsValidation::TQFRM_QMesImportOptionsValidation(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBOptionsCutText(NamedWidget<TQuarvoCheckBox>(this, "CBOptionsCutText")),
      CBOptionsIgnorePlausi(NamedWidget<TQuarvoCheckBox>(this, "CBOptionsIgnorePlausi")),
      CBOptionsAutoDate(NamedWidget<TQuarvoCheckBox>(this, "CBOptionsAutoDate")),
      EdAutoDate(NamedWidget<TQuarvoDateEdit>(this, "EdAutoDate")),
      CBOptionsAutoName(NamedWidget<TQuarvoCheckBox>(this, "CBOptionsAutoName")),
      EDAutoName(NamedWidget<TQuarvoEdit>(this, "EDAutoName")),
      CBOptionsCalcRecordChanges(NamedWidget<TQuarvoCheckBox>(this, "CBOptionsCalcRecordChanges")) {
    setMinimumSize(289, 113);
    const int Tops[] = {4, 27, 50, 73, 96};
    TQuarvoCheckBox* Boxes[] = {CBOptionsCutText, CBOptionsIgnorePlausi, CBOptionsAutoDate, CBOptionsAutoName,
                                CBOptionsCalcRecordChanges};
    // Tops and Boxes run in parallel, so a further check box needs an entry in both arrays and a
    // higher loop limit.
    for (int i = 0; i < 5; ++i) {
        Boxes[i]->move(8, Tops[i]);
        Boxes[i]->resize(190, 19);
    }
    EdAutoDate->setGeometry(203, 46, 82, 21);
    EDAutoName->setGeometry(203, 69, 82, 21);
    CBOptionsCutText->setText(GetText(8929));
    CBOptionsIgnorePlausi->setText(GetText(8934));
    CBOptionsAutoDate->setText(GetTextColon(8941));
    CBOptionsAutoName->setText(GetTextColon(8942));
    CBOptionsCalcRecordChanges->setText(GetText(8989));

    // Binds a box to the setter that stores its state. The clicked signal comes from user action
    // and not from setChecked, and the options are looked up again at each click because the frame
    // may by then show another object or none.
    const auto OnClick = [this](TQuarvoCheckBox* ABox, void (TQClass_QMesImportOptionsValidation::*ASet)(bool)) {
        connect(ABox, &QCheckBox::clicked, this, [this, ABox, ASet] {
            if (FInSetup || !Options()) return;
            GuardedCall([&] {
                (Options()->*ASet)(ABox->isChecked());
                Changed();
            });
        });
    };
    OnClick(CBOptionsCutText, &TQClass_QMesImportOptionsValidation::SetCutText);
    OnClick(CBOptionsIgnorePlausi, &TQClass_QMesImportOptionsValidation::SetIgnorePlausibilityErrors);
    OnClick(CBOptionsAutoDate, &TQClass_QMesImportOptionsValidation::SetUseAutoDate);
    OnClick(CBOptionsAutoName, &TQClass_QMesImportOptionsValidation::SetUseAutoName);
    OnClick(CBOptionsCalcRecordChanges, &TQClass_QMesImportOptionsValidation::SetCalcRecordChanges);
    connect(EdAutoDate, &QLineEdit::textChanged, this, [this] {
        // Unlike clicked, textChanged also fires when SetupEdits sets the text, so the FInSetup
        // test matters here. A half-typed date is not valid and is not stored; the options keep
        // the last valid date until the text is complete.
        if (FInSetup || !Options() || !EdAutoDate->IsValid()) return;
        GuardedCall([&] {
            Options()->SetAutoDate(EdAutoDate->QuarvoDate());
            Changed();
        });
    });
    EDAutoName->installEventFilter(new TFocusFilter(EDAutoName, [this] { GuardedCall([&] { EDAutoNameEnter(); }); }));
}

TQClass_QMesImportOptionsValidation* TQFRM_QMesImportOptionsValidation::Options() const {
    // Null when no object is set or when it is of another class; the callers test for this before
    // they use the result.
    return dynamic_cast<TQClass_QMesImportOptionsValidation*>(FPropQuarvo);
}

void TQFRM_QMesImportOptionsValidation::Changed() {
    if (Options() && Options()->OnOptionsValidationChanged) Options()->OnOptionsValidationChanged(Options());
}

void TQFRM_QMesImportOptionsValidation::SetupEdits() {
    TQClass_QMesImportOptionsValidation* O = Options();
    if (!O) return;
    FInSetup = true;
    // The guard clears FInSetup on every way out, also when a getter throws; otherwise the frame
    // would ignore user input from then on.
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    CBOptionsCutText->setChecked(O->CutText());
    CBOptionsIgnorePlausi->setChecked(O->IgnorePlausibilityErrors());
    CBOptionsAutoDate->setChecked(O->UseAutoDate());
    CBOptionsAutoName->setChecked(O->UseAutoName());
    CBOptionsCalcRecordChanges->setChecked(O->CalcRecordChanges());
    EdAutoDate->SetQuarvoDate(O->AutoDate());
    EDAutoName->setText(O->AutoName());
    SetState();
}

void TQFRM_QMesImportOptionsValidation::SetState() {
    CBOptionsCalcRecordChanges->setEnabled(Options() && Options()->CalcRecordChangesEnabled());
}

void TQFRM_QMesImportOptionsValidation::SetState(bool AProtocolShows, bool AWithDateTime, bool AWithName,
                                                 bool ARecordChangeProtocol) {
    Q_UNUSED(ARecordChangeProtocol);
    CBOptionsCutText->setEnabled(!AProtocolShows);
    CBOptionsIgnorePlausi->setEnabled(!AProtocolShows);
    CBOptionsAutoDate->setEnabled(AWithDateTime && !AProtocolShows);
    EdAutoDate->setEnabled(AWithDateTime && !AProtocolShows);
    CBOptionsAutoName->setEnabled(AWithName && !AProtocolShows);
    EDAutoName->setEnabled(AWithName && !AProtocolShows);
    // Runs last because the record-changes box depends on the options alone. With AWithDateTime
    // false and no protocol shown, the date box and its edit are disabled while the boxes for
    // cutting and plausibility stay enabled.
    SetState();
}

void TQFRM_QMesImportOptionsValidation::EDAutoNameEnter() {
    TQClass_QMesImportOptionsValidation* O = Options();
    if (!O) return;
    QString Name = O->AutoName();
    if (ExecuteStringDialog(Name, GetTextColon(8942), false, EDAutoName->mapToGlobal(QPoint(0, 0)), 40)) {
        EDAutoName->setText(Name);
        // No handler listens to the text of EDAutoName, so the new name has to be written to the
        // options here.
        O->SetAutoName(Name);
        Changed();
    }
    // The focus leaves the edit whether or not a name was accepted, so that the next click on the
    // edit raises a new FocusIn and opens the dialog again.
    CBOptionsAutoName->setFocus();
}

void RegisterMesImportValidationFrameClass() {
    RegisterPropertyFrameClass(TQFRM_QMesImportOptionsValidation::Class());
}

} // namespace quarvo
