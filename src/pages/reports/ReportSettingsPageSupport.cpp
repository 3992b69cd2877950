/*
 * Builds and serves controls that several settings pages have in common. The functions keep no
 * state: page, edit and object come in as parameters, and the dialogs' results go back into the
 * edit. OnParameterButton ties the parts together by leading a button press or focus entry to
 * EditParameterWithBracketMacro.
 */
#include "pages/reports/ReportSettingsPageSupport.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "pages/logs/LogPageSupport.h"
#include "pages/reports/ReportPageSupport.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoSelectDialogs.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QVBoxLayout>

namespace quarvo::reportpages {

// FitHeight comes last, when the grid is in place and the spin edits have their heights.
void PlaceOnPage(TQ3PropertyFrame* APage, QGridLayout* AGrid) {
    auto* outer = new QVBoxLayout(APage);
    outer->addLayout(AGrid);
    outer->addStretch(1);
    logpages::KeepSpinHeights(APage);
    dictionaryframes::FitHeight(APage);
}

QString AllParamsPlaceHolderText() {
    return QLatin1Char('<') + GetText(6367) + QLatin1Char('>');
}

// Filling changes the box's index and text, so a page with handlers on it raises its setup flag
// first. The type is looked up before the box is cleared, which keeps the old entries on failure.
bool FillProgrammeList(QComboBox* AList, const QString& ADatType, const QString& AStored,
                       const QString& APlaceHolder) {
    const TQClass_MeasurementDataType* type =
        QuarvoMeasurementDescription && !ADatType.isEmpty()
            ? QuarvoMeasurementDescription->DATATYPE_COMPLEX_FindDataType(ADatType)
            : nullptr;
    if (!type) return false;
    AList->clear();
    TStringList names;
    type->MESPROGRAMS_GetList(names);
    AList->addItem(APlaceHolder);
    for (int i = 0; i < names.Count(); ++i) AList->addItem(names.Strings(i));
    // With programmes "A" and "B" a stored "B" selects position 2, after the placeholder at 0; an
    // unlisted "X" gives -1.
    AList->setCurrentIndex(AStored.isEmpty() ? 0 : AList->findText(AStored));
    return true;
}

void SetupDataTypeControls(TQuarvoButtonEdit* AEdit, TQuarvoImage* ALegend, QComboBox* AProgrammes) {
    AEdit->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    ALegend->setFixedSize(16, 16);
    AProgrammes->setEditable(true);
}

void ChooseDataType(TQ3PropertyFrame* APage, TQ_Quarvo* AObject, int APropID, TQuarvoButtonEdit* AEdit,
                    TQuarvoImage* ALegend) {
    if (!AObject) return;
    // The entry goes into the dialog as the current choice and comes back as the new one; after a
    // cancel it is dropped.
    QString entry = AEdit->text();
    if (ExecuteSelectTableDialog(AObject, APropID, ReportImage, {}, GetText(3141), GetText(2380), entry,
                                 APage->GetCenterPos()))
        APage->SetTableListEntry(entry, AEdit, ALegend);
}

// "Lead [Pb] [ Cd ]" gives "Cd".
QString BracketParameter(const QString& AEntry) {
    if (!AEntry.contains(QLatin1Char(']'))) return QString();
    return Trim(LastBracketContent(AEntry, QLatin1Char('['), QLatin1Char(']')));
}

void EditParameterWithBracketMacro(TQ3PropertyFrame* APage, TQ_Quarvo* AObject, TQuarvoButtonEdit* AEdit) {
    const TQClass_Report* report = OwningReport(AObject);
    if (!report || !report->HasSelectedDataSource()) return;
    QString value = AEdit->text();
    if (ExecuteBracketMacroDialog(AObject, 1, GetText(3050), value, APage->GetCenterPos())) AEdit->setText(value);
}

// AInSetup is captured by reference and read at each event, so it must live as long as the
// connection, as a member of the page does.
void OnParameterButton(TQ3PropertyFrame* APage, TQuarvoButtonEdit* AEdit, const bool& AInSetup,
                       std::function<TQ_Quarvo*()> AObject) {
    const auto edit = [APage, AEdit, AObject] {
        // AObject is called at each event, so the handler works on the page's current object and
        // not on the one present when connecting.
        if (TQ_Quarvo* object = AObject()) EditParameterWithBracketMacro(APage, object, AEdit);
        // Also runs without an object or after a cancel. Entering the edit opens the editor, so
        // the focus has to leave before it can be entered again.
        APage->SetFocusToTreeView();
    };
    QObject::connect(AEdit, &TQuarvoButtonEdit::ButtonClick, APage, [&AInSetup, edit] {
        if (!AInSetup) GuardedCall(edit);
    });
    OnFocusEnter(APage, AEdit, AInSetup, edit);
}

} // namespace quarvo::reportpages
