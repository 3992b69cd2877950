/*
 * Builds two property frames and moves values between their controls and the object held in
 * FPropQuarvo. SetupEdits fills the controls from that object; in the record frame, the handlers
 * write each user change straight back to it. FInSetup separates the two directions: while it is
 * set, the connected signals are ignored. Each access casts the object anew, so an object that is
 * null or of another type leaves the frame without effect on it.
 */
#include "exchange/import/TQFRM_MesImportOptions.h"

#include "base/QuarvoTexts.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "exchange/import/TQClass_MesImportOptions.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QHBoxLayout>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_QMesImportOptionsrecords)
QUARVO_FRAME_CLASS_IMPL(TQFRM_MesImportParam)

// ---- record options ----

TQFRM_QMesImportOptionsrecords::TQFRM_QMesImportOptionsrecords(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBAddRecords(NamedWidget<TQuarvoCheckBox>(this, "CBAddRecords")),
      CBUpdateRecords(NamedWidget<TQuarvoCheckBox>(this, "CBUpdateRecords")),
      PNSearchField(NamedWidget<TQuarvoPanel>(this, "PNSearchField")),
      LBSearchField(NamedWidget<TQuarvoLabel>(PNSearchField, "LBSearchField")),
      CBSearchField(NamedWidget<TQuarvoCBDropDownList>(PNSearchField, "CBSearchField")),
      RBIgnore(NamedWidget<TQuarvoRadioButton>(this, "RBIgnore")),
      RBUpdateFull(NamedWidget<TQuarvoRadioButton>(this, "RBUpdateFull")),
      RBUpdatePart(NamedWidget<TQuarvoRadioButton>(this, "RBUpdatePart")) {
    // The label and the list are created with PNSearchField as parent, so the panel must stay
    // declared before them in the class: members are initialised in declaration order, not in the
    // order of the initialiser list.
    PNSearchField->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(8, 8, 8, 8);
    Layout->addWidget(CBAddRecords);
    Layout->addWidget(CBUpdateRecords);
    auto* Search = new QHBoxLayout(PNSearchField);
    Search->setContentsMargins(0, 0, 0, 0);
    Search->setSpacing(8);
    Search->addWidget(LBSearchField);
    Search->addWidget(CBSearchField, 1);
    Layout->addWidget(PNSearchField);
    for (TQuarvoRadioButton* Button : {RBIgnore, RBUpdateFull, RBUpdatePart}) {
        auto* Row = new QHBoxLayout;
        Row->addSpacing(23);
        Row->addWidget(Button, 1);
        Layout->addLayout(Row);
    }
    Layout->addStretch(1);

    CBAddRecords->setText(GetText(8898));
    CBUpdateRecords->setText(GetText(8899));
    LBSearchField->SetCaption(GetTextColon(1693));
    // The position of the entries carries their meaning: SetupEdits and CBSearchFieldChange treat
    // 0 as the sample date and 1 as the sample name, so a reordering has to be made there too.
    CBSearchField->addItem(GetText(1944) + QStringLiteral("/") + GetText(1945));
    CBSearchField->addItem(GetText(1943));
    RBIgnore->setText(GetText(8902));
    RBUpdateFull->setText(GetText(8900));
    RBUpdatePart->setText(GetText(8901));

    connect(CBAddRecords, &QCheckBox::clicked, this, [this] {
        if (!FInSetup) GuardedCall([&] { CBAddRecordsClick(); });
    });
    connect(CBUpdateRecords, &QCheckBox::clicked, this, [this] {
        if (!FInSetup) GuardedCall([&] { CBUpdateRecordsClick(); });
    });
    // Unlike clicked, this signal also fires when code changes the index. The list is therefore
    // filled before the connection is made, and SetupEdits relies on FInSetup to keep its own
    // setCurrentIndex from reaching the handler.
    connect(CBSearchField, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { CBSearchFieldChange(); });
    });
    for (TQuarvoRadioButton* Button : {RBIgnore, RBUpdateFull, RBUpdatePart})
        connect(Button, &QRadioButton::clicked, this, [this] {
            if (!FInSetup) GuardedCall([&] { Execute_UpdateTypeClick(); });
        });
}

TQClass_QMesImportOptionsRecords* TQFRM_QMesImportOptionsrecords::Options() const {
    return dynamic_cast<TQClass_QMesImportOptionsRecords*>(FPropQuarvo);
}

void TQFRM_QMesImportOptionsrecords::SetupEdits() {
    TQClass_QMesImportOptionsRecords* O = Options();
    if (!O) return;
    FInSetup = true;
    // Clears the flag on every way out, including an exception; if it stayed set, later clicks
    // would be ignored.
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    switch (O->UpdateType()) {
    case TQMesImportRecordUpdateType::qmirup_Replace: RBUpdateFull->setChecked(true); break;
    case TQMesImportRecordUpdateType::qmirup_Extend: RBUpdatePart->setChecked(true); break;
    default: RBIgnore->setChecked(true); break;
    }
    CBAddRecords->setChecked(O->AddRecords());
    CBUpdateRecords->setChecked(O->UpdateRecords());
    // A stored key other than the date selects entry 1. Without FInSetup, a move from 0 to 1 here
    // would run CBSearchFieldChange and overwrite that key with the sample name.
    CBSearchField->setCurrentIndex(O->SearchBy() == TQMesImportRecordSearchBy::qmirsb_SmpDate ? 0 : 1);
    SetState();
}

void TQFRM_QMesImportOptionsrecords::SetState() {
    // Reads the stored option, not the check box, so a handler must store the new value before it
    // calls this.
    const bool On = Options() && Options()->UpdateRecords();
    // Disabling leaves the selection and the stored update type untouched, so they reappear
    // unchanged when updating is switched on again. CBAddRecords is left out because adding does
    // not depend on updating.
    for (QWidget* Control : std::initializer_list<QWidget*>{LBSearchField, CBSearchField, RBUpdateFull, RBUpdatePart,
                                                            RBIgnore})
        Control->setEnabled(On);
}

void TQFRM_QMesImportOptionsrecords::CBAddRecordsClick() {
    if (Options()) Options()->SetAddRecords(CBAddRecords->isChecked());
}

void TQFRM_QMesImportOptionsrecords::CBUpdateRecordsClick() {
    if (!Options()) return;
    Options()->SetUpdateRecords(CBUpdateRecords->isChecked());
    SetState();
}

void TQFRM_QMesImportOptionsrecords::CBSearchFieldChange() {
    if (!Options()) return;
    Options()->SetSearchBy(CBSearchField->currentIndex() == 0 ? TQMesImportRecordSearchBy::qmirsb_SmpDate
                                                             : TQMesImportRecordSearchBy::qmirsb_SmpName);
}

void TQFRM_QMesImportOptionsrecords::Execute_UpdateTypeClick() {
    if (!Options()) return;
    // One handler serves all three buttons and reads their state instead of the sender; with
    // neither update button checked the result is Ignore.
    Options()->SetUpdateType(RBUpdateFull->isChecked()   ? TQMesImportRecordUpdateType::qmirup_Replace
                             : RBUpdatePart->isChecked() ? TQMesImportRecordUpdateType::qmirup_Extend
                                                         : TQMesImportRecordUpdateType::qmirup_Ignore);
}

// ---- parameter link ----

TQFRM_MesImportParam::TQFRM_MesImportParam(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB1(NamedWidget<TQuarvoLabel>(this, "LB1")),
      Edit_DisplayName(NamedWidget<TQuarvoEdit>(this, "Edit_DisplayName")), LB2(NamedWidget<TQuarvoLabel>(this, "LB2")),
      LB3(NamedWidget<TQuarvoLabel>(this, "LB3")) {
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(8, 8, 8, 8);
    for (QWidget* Control : std::initializer_list<QWidget*>{LB1, Edit_DisplayName, LB2, LB3}) Layout->addWidget(Control);
    Layout->addStretch(1);
    LB1->SetCaption(GetText(2051) + QLatin1Char(':'));
    LB2->SetCaption(GetText(1708) + QLatin1Char(':'));
    LB3->SetCaption(GetText(3831) + QLatin1Char(':'));
    FInSetup = false;
}

// Null when no object is set or it has another type; SetupEdits then returns early and the edit
// keeps its previous text.
TQClass_MesImportParam* TQFRM_MesImportParam::Param() const {
    return dynamic_cast<TQClass_MesImportParam*>(FPropQuarvo);
}

void TQFRM_MesImportParam::SetupEdits() {
    if (!Param()) return;
    FInSetup = true;
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    Edit_DisplayName->setText(Param()->SourceField());
}

} // namespace quarvo
