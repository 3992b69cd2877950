/*
 * Shows the quick-view item in FPropQuarvo on five small pages and writes user changes back to it.
 * SetupEdits casts that item to the type the page handles and fills the controls. A change handler
 * stores the new value in the item and then calls PropertyChange with a code. Both sides share
 * FInSetup: controls are filled inside InSetup, so the handlers, which do nothing while the flag
 * is raised, don't store what the page itself has just written. Help mode uses the same guard to
 * show sample values without touching the item.
 */
#include "pages/quickview/TQFRM_QVC_TimeReportPages.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "charts/quickview/TQClass_QVC_Charts.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "pages/charts/TGRF_QDTimeAxisTime.h"
#include "pages/quickview/TQFRM_QVC_ScalePages.h"
#include "platform/StringList.h"
#include "reports/TQClass_QVC_Reports.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "tables/TQClass_CompLists.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_QVC_TimeLineAxisRange)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QVC_TimeLineStartRelative)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QVC_TimeLineTimeAxisScale)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QVC_ListComparison)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QVC_MesProgram)

TDateTime HelpModeTimeLineStart(TDateTime ADate) {
    // For a date in 2024 the first of February 2023 is a Wednesday, day 4, so toThursday is 1. The
    // first Thursday is 2 February, its Monday 30 January, and one week on gives 6 February 2023.
    // Adding 7 before the modulo keeps the distance from going negative when the month starts on a
    // Friday or Saturday.
    quint16 year = 0, month = 0, day = 0;
    DecodeDate(ADate, year, month, day);
    const TDateTime first = EncodeDate(year - 1, 2, 1);
    // DayOfWeek: 1 Sunday ... 5 Thursday
    const int toThursday = (5 - DayOfWeek(first) + 7) % 7;
    // the Monday of the week of the first Thursday, one week on
    return first + toThursday - 3 + 7;
}

namespace {

// AMaxLength limits the characters typed, not the value, so it has to fit the digits of AMax: 3
// for 255, 2 for 50.
void SetupSpin(TQuarvoSpinEdit* AEdit, int AMin, int AMax, int AMaxLength) {
    AEdit->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    AEdit->SetMinValue(AMin);
    AEdit->SetMaxValue(AMax);
    AEdit->SetIncrement(1);
    AEdit->setMaxLength(AMaxLength);
    AEdit->setMinimumHeight(AEdit->GetMinHeight());
}

// Creating the layout with APage installs it on the page, so a page can have this called once. The
// stretch at the end takes up spare height and keeps the rows together at the top.
QVBoxLayout* StackedRows(QWidget* APage, std::initializer_list<QWidget*> AControls) {
    auto* layout = new QVBoxLayout(APage);
    for (QWidget* control : AControls) layout->addWidget(control);
    layout->addStretch(1);
    return layout;
}

// Sorts its own copy and appends it, so the caller clears the box first. Names that differ only in
// case keep their incoming order, because the sort is stable.
void AddSorted(QComboBox* ACombo, QStringList AItems) {
    std::stable_sort(AItems.begin(), AItems.end(),
                     [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
    ACombo->addItems(AItems);
}

QStringList Lines(const TStringList& AList) {
    QStringList lines;
    for (int i = 0; i < AList.Count(); ++i) lines << AList.Strings(i);
    return lines;
}

// Gives null when there is no measurement description or the descriptor is empty, so callers test
// the result before using it.
const TQClass_MeasurementDataType* SystemDataType(const QString& ADescriptor) {
    return QuarvoMeasurementDescription && !ADescriptor.isEmpty()
               ? QuarvoMeasurementDescription->DATATYPE_COMPLEX_FindDataType(ADescriptor)
               : nullptr;
}

// The five units offered, in list order; positions 0, 1, 2 and 4 store themselves, 3 and none months.
constexpr quint16 UnitTexts[] = {3401, 3389, 3390, 3391, 3392};

} // namespace

// ---- time axis range

TQFRM_QVC_TimeLineAxisRange::TQFRM_QVC_TimeLineAxisRange(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBStartDate(NamedWidget<TQuarvoLabel>(this, "LBStartDate")),
      EdVon(NamedWidget<TQuarvoButtonEdit>(this, "EdVon")), LBEndDate(NamedWidget<TQuarvoLabel>(this, "LBEndDate")),
      EdBis(NamedWidget<TQuarvoButtonEdit>(this, "EdBis")) {
    LBStartDate->setText(GetTextColon(3393));
    LBEndDate->setText(GetTextColon(3396));
    StackedRows(this, {LBStartDate, EdVon, LBEndDate, EdBis});
    FitHeight(this);
    // Start and end edit get the same wiring. isEnd is captured by value, so each handler keeps
    // its own side after the loop has ended.
    for (bool isEnd : {false, true}) {
        TQuarvoButtonEdit* edit = isEnd ? EdBis : EdVon;
        SetupPointInTimeEdit(*edit);
        OnFocusEnter(this, edit, FInSetup, [this, isEnd] { GuardedCall([&] { EditTime(isEnd); }); });
        connect(edit, &TQuarvoButtonEdit::ButtonClick, this, [this, isEnd] {
            // Entering the edit and pressing its button both lead to EditTime, so a time is chosen
            // in the dialog.
            if (!FInSetup) GuardedCall([&] { EditTime(isEnd); });
        });
    }
}

// An item of another type, or none, leaves the edits as they are.
void TQFRM_QVC_TimeLineAxisRange::SetupEdits() {
    const auto* item = dynamic_cast<TQClass_QVC_TimeLineAxisRange*>(FPropQuarvo);
    if (!item) return;
    InSetup(FInSetup, [&] {
        EdVon->setText(DateTimeToText(item->StartAbsolute()));
        EdBis->setText(DateTimeToText(item->EndAbsolute()));
    });
}

void TQFRM_QVC_TimeLineAxisRange::EditTime(bool AEnd) {
    auto* item = dynamic_cast<TQClass_QVC_TimeLineAxisRange*>(FPropQuarvo);
    if (!item) return;
    TQuarvoButtonEdit* edit = AEnd ? EdBis : EdVon;
    TDateTime value = AEnd ? item->EndAbsolute() : item->StartAbsolute();
    // The dialog starts from the stored time and returns the new one in the same variable.
    // Cancelling leaves here, before the item, the text or the chart is touched.
    if (!ExecuteTimeAxisTimeDialog(value, edit->mapToGlobal(QPoint(0, 0)))) return;
    if (AEnd)
        item->SetEndAbsolute(value);
    else
        item->SetStartAbsolute(value);
    // The item already holds the new time when the text is set and the change is posted, so
    // whoever handles 203 reads the new value.
    InSetup(FInSetup, [&] { edit->setText(DateTimeToText(value)); });
    PropertyChange(203);
}

void TQFRM_QVC_TimeLineAxisRange::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    quint16 year = 0, month = 0, day = 0;
    DecodeDate(Date(), year, month, day);
    // On a day in 2024 the sample range runs from 6 February 2023 to 1 January 2024, so the start
    // lies before the end whatever the day.
    InSetup(FInSetup, [&] {
        EdVon->setText(DateTimeToText(HelpModeTimeLineStart(Date())));
        EdBis->setText(DateTimeToText(EncodeDate(year, 1, 1)));
    });
}

// ---- the last n units

TQFRM_QVC_TimeLineStartRelative::TQFRM_QVC_TimeLineStartRelative(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB1(NamedWidget<TQuarvoLabel>(this, "LB1")),
      EDStartRel(NamedWidget<TQuarvoSpinEdit>(this, "EDStartRel")),
      DRStartRel(NamedWidget<TQuarvoCBDropDownList>(this, "DRStartRel")) {
    LB1->setText(GetTextColon(3572));
    SetupSpin(EDStartRel, 1, 255, 3);
    for (quint16 text : UnitTexts) DRStartRel->addItem(GetText(text));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LB1);
    auto* row = new QHBoxLayout;
    row->addWidget(EDStartRel);
    row->addWidget(DRStartRel, 1);
    layout->addLayout(row);
    layout->addStretch(1);
    FitHeight(this);
    // RoundedSpinValue limits the number before the cast to a byte. Three digits allow 300 to be
    // typed, which is stored as 255; a bare cast would make it 44.
    OnText(this, EDStartRel, FInSetup, [this] {
        auto* item = dynamic_cast<TQClass_QVC_TimeLineStartRelative*>(FPropQuarvo);
        if (!item) return;
        item->SetStartRelative(quint8(RoundedSpinValue(*EDStartRel)));
        PropertyChange(203);
    });
    connect(DRStartRel, &QComboBox::currentIndexChanged, this, [this](int AItem) {
        auto* item = dynamic_cast<TQClass_QVC_TimeLineStartRelative*>(FPropQuarvo);
        if (FInSetup || !item) return;
        GuardedCall([&] {
            // The list position is cast straight to TTimeRange, so the order of UnitTexts and the
            // values of the enumeration belong together. Qt reports -1 when no entry is selected,
            // and that must not reach the cast.
            item->SetStartRelativeType((AItem == 0 || AItem == 1 || AItem == 2 || AItem == 4)
                                           ? static_cast<TTimeRange>(AItem)
                                           : TTimeRange::tiaxrt_months);
            PropertyChange(203);
        });
    });
}

void TQFRM_QVC_TimeLineStartRelative::SetupEdits() {
    const auto* item = dynamic_cast<TQClass_QVC_TimeLineStartRelative*>(FPropQuarvo);
    if (!item) return;
    InSetup(FInSetup, [&] {
        EDStartRel->SetIntValue(item->StartRelative());
        const int unit = int(item->StartRelativeType());
        // A stored unit beyond the five texts, 5 for instance, shows no selection. The guard
        // matters here: without it the handler would take the -1 and overwrite the stored unit
        // with months.
        DRStartRel->setCurrentIndex(unit < int(std::size(UnitTexts)) ? unit : -1);
    });
}

void TQFRM_QVC_TimeLineStartRelative::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // The sample is the number 5 with the fourth unit of the list.
    InSetup(FInSetup, [&] {
        EDStartRel->SetIntValue(5);
        DRStartRel->setCurrentIndex(3);
    });
}

// ---- divisions of the time axis

TQFRM_QVC_TimeLineTimeAxisScale::TQFRM_QVC_TimeLineTimeAxisScale(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBMain(NamedWidget<TQuarvoLabel>(this, "LBMain")),
      EdMain(NamedWidget<TQuarvoSpinEdit>(this, "EdMain")), LBHelp(NamedWidget<TQuarvoLabel>(this, "LBHelp")),
      EdHelp(NamedWidget<TQuarvoSpinEdit>(this, "EdHelp")) {
    setWindowTitle(GetText(5507));
    LBMain->setText(GetTextColon(8323));
    LBHelp->setText(GetText(1227));
    // The main division starts at 2, while the help division may be 0. Both end at 50, which fits
    // the byte they are stored in.
    SetupSpin(EdMain, 2, 50, 2);
    SetupSpin(EdHelp, 0, 50, 2);
    LabelEditGrid(this, {{LBMain, EdMain}, {LBHelp, EdHelp}});
    FitHeight(this);
    // The two divisions post different codes, 202 for the main one and 201 for the help one, so
    // the handlers can't be merged without passing the code along.
    OnText(this, EdMain, FInSetup, [this] {
        auto* item = dynamic_cast<TQClass_QVC_TimeLineTimeAxisScale*>(FPropQuarvo);
        if (!item) return;
        item->SetMainTick(quint8(RoundedSpinValue(*EdMain)));
        PropertyChange(202);
    });
    OnText(this, EdHelp, FInSetup, [this] {
        auto* item = dynamic_cast<TQClass_QVC_TimeLineTimeAxisScale*>(FPropQuarvo);
        if (!item) return;
        item->SetHelpTick(quint8(RoundedSpinValue(*EdHelp)));
        PropertyChange(201);
    });
}

void TQFRM_QVC_TimeLineTimeAxisScale::SetupEdits() {
    const auto* item = dynamic_cast<TQClass_QVC_TimeLineTimeAxisScale*>(FPropQuarvo);
    if (!item) return;
    InSetup(FInSetup, [&] {
        EdMain->SetIntValue(item->MainTick());
        EdHelp->SetIntValue(item->HelpTick());
    });
}

void TQFRM_QVC_TimeLineTimeAxisScale::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Sample divisions, 10 main and 4 help, both within the ranges set in the constructor.
    InSetup(FInSetup, [&] {
        EdMain->SetIntValue(10);
        EdHelp->SetIntValue(4);
    });
}

// ---- comparison list

TQFRM_QVC_ListComparison::TQFRM_QVC_ListComparison(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB2(NamedWidget<TQuarvoLabel>(this, "LB2")),
      CBx_GroupList(NamedWidget<TQuarvoCBDropDown>(this, "CBx_GroupList")), LB3(NamedWidget<TQuarvoLabel>(this, "LB3")),
      CBx_List(NamedWidget<TQuarvoCBDropDown>(this, "CBx_List")) {
    LB2->setText(GetText(6955) + QLatin1Char(':'));
    LB3->setText(GetText(6954) + QLatin1Char(':'));
    // Both boxes must be editable for setEditText to work, as Qt ignores that call on a box
    // without a line edit. SetupEdits and the help mode rely on it.
    for (QComboBox* combo : {static_cast<QComboBox*>(CBx_GroupList), static_cast<QComboBox*>(CBx_List)})
        combo->setEditable(true);
    StackedRows(this, {LB2, CBx_GroupList, LB3, CBx_List});
    FitHeight(this);
    // Runs for a picked group and for each typed character. A new group always replaces the list
    // name too, since the old name belonged to the previous group.
    connect(CBx_GroupList, &QComboBox::currentTextChanged, this, [this] {
        auto* item = dynamic_cast<TQClass_QVC_ListComparison*>(FPropQuarvo);
        if (FInSetup || !item) return;
        GuardedCall([&] {
            item->SetListGroup(CBx_GroupList->currentText());
            // Refilling changes the text of CBx_List several times. The guard keeps that box's own
            // handler quiet, so the intermediate names aren't stored and 203 is posted once, after
            // group and list name are both in the item.
            InSetup(FInSetup, [&] {
                FillLists(CBx_GroupList->currentText());
                // A group that isn't listed, such as a half-typed one, has no lists, so the list
                // name becomes empty; otherwise the first list of the group is taken.
                if (CBx_List->count() == 0)
                    CBx_List->setEditText(QString());
                else
                    CBx_List->setCurrentIndex(0);
            });
            item->SetListname(CBx_List->currentText());
            PropertyChange(203);
        });
    });
    connect(CBx_List, &QComboBox::currentTextChanged, this, [this] {
        auto* item = dynamic_cast<TQClass_QVC_ListComparison*>(FPropQuarvo);
        if (FInSetup || !item) return;
        GuardedCall([&] {
            item->SetListname(CBx_List->currentText());
            PropertyChange(203);
        });
    });
}

// Clearing and adding entries changes the box's text, so this is called inside InSetup. An unknown
// data type, or one without comparison lists, leaves the box empty.
void TQFRM_QVC_ListComparison::FillGroups() {
    CBx_GroupList->clear();
    const auto* item = dynamic_cast<TQClass_QVC_ListComparison*>(FPropQuarvo);
    const TQClass_MeasurementDataType* type = item ? SystemDataType(item->DataType) : nullptr;
    if (!type || !type->CompareLists()) return;
    TStringList groups;
    type->CompareLists()->GROUPS_GetList(groups);
    CBx_GroupList->addItems(Lines(groups));
}

// The group comes as a parameter because SetupEdits passes the stored one and the handler the one
// just entered. Clearing comes before the checks, so an unknown group doesn't keep the lists of
// the last one. Call it inside InSetup, like FillGroups.
void TQFRM_QVC_ListComparison::FillLists(const QString& AGroup) {
    CBx_List->clear();
    const auto* item = dynamic_cast<TQClass_QVC_ListComparison*>(FPropQuarvo);
    const TQClass_MeasurementDataType* type = item ? SystemDataType(item->DataType) : nullptr;
    const TQClass_CompListGroup* group =
        type && type->CompareLists() ? type->CompareLists()->GROUP_Get(AGroup) : nullptr;
    if (!group) return;
    TStringList names;
    group->COMPLIST_GetListNames(names);
    CBx_List->addItems(Lines(names));
}

void TQFRM_QVC_ListComparison::SetupEdits() {
    const auto* item = dynamic_cast<TQClass_QVC_ListComparison*>(FPropQuarvo);
    if (!item) return;
    InSetup(FInSetup, [&] {
        // The lists are filled before the texts are set, because Qt selects the first entry added
        // to an empty box and would replace the stored text with it.
        FillGroups();
        FillLists(item->ListGroup());
        // free texts are shown as stored, listed or not
        CBx_GroupList->setEditText(item->ListGroup());
        CBx_List->setEditText(item->Listname());
    });
}

void TQFRM_QVC_ListComparison::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Only the edit texts change here; entries already in the lists stay.
    InSetup(FInSetup, [&] {
        CBx_GroupList->setEditText(GetText(6955) + QStringLiteral(" 1"));
        CBx_List->setEditText(GetText(6954) + QStringLiteral(" 1"));
    });
}

// ---- measurement program

TQFRM_QVC_MesProgram::TQFRM_QVC_MesProgram(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB2(NamedWidget<TQuarvoLabel>(this, "LB2")),
      CBx_DatType(NamedWidget<TQuarvoCBDropDownList>(this, "CBx_DatType")), LB3(NamedWidget<TQuarvoLabel>(this, "LB3")),
      CBx_Mesprog(NamedWidget<TQuarvoCBDropDownList>(this, "CBx_Mesprog")),
      AllParameters(GetTextInAngleBrackets(6367)) {
    LB2->setText(GetTextColon(6420));
    LB3->setText(GetTextColon(6124));
    StackedRows(this, {LB2, CBx_DatType, LB3, CBx_Mesprog});
    FitHeight(this);
    connect(CBx_DatType, &QComboBox::currentIndexChanged, this, [this] {
        auto* item = dynamic_cast<TQClass_QVC_MesProgram*>(FPropQuarvo);
        if (FInSetup || !item) return;
        GuardedCall([&] {
            // The order counts: FillPrograms reads data type and program back from the item, so
            // both are stored first. The emptied program makes it select the placeholder, and the
            // program of the old data type is dropped.
            item->SetDatType(CBx_DatType->SelectedDescriptor());
            item->SetMesProgram(QString());
            InSetup(FInSetup, [&] { FillPrograms(); });
            PropertyChange(203);
        });
    });
    connect(CBx_Mesprog, &QComboBox::currentIndexChanged, this, [this] {
        auto* item = dynamic_cast<TQClass_QVC_MesProgram*>(FPropQuarvo);
        if (FInSetup || !item) return;
        GuardedCall([&] {
            const QString text = CBx_Mesprog->currentText();
            // Compares the text and not the position. With nothing selected the text is empty,
            // which also stores an empty program.
            item->SetMesProgram(text == AllParameters ? QString() : text);
            PropertyChange(203);
        });
    });
}

// Without a known data type the box stays empty, even without the placeholder. Callers raise
// FInSetup, as filling the box changes its index.
void TQFRM_QVC_MesProgram::FillPrograms() {
    CBx_Mesprog->clear();
    const auto* item = dynamic_cast<TQClass_QVC_MesProgram*>(FPropQuarvo);
    const TQClass_MeasurementDataType* type = item ? SystemDataType(item->DatType()) : nullptr;
    if (!type) return;
    TStringList programs;
    type->MESPROGRAMS_GetList(programs);
    AddSorted(CBx_Mesprog, Lines(programs));
    // Inserted after sorting, so the placeholder stays on top: programs "b" and "A" give the
    // placeholder, "A", "b".
    CBx_Mesprog->insertItem(0, AllParameters);
    // A stored program missing from the list gives -1 and so an empty selection, while the item
    // keeps its name.
    CBx_Mesprog->setCurrentIndex(item->MesProgram().isEmpty() ? 0 : CBx_Mesprog->findText(item->MesProgram()));
}

void TQFRM_QVC_MesProgram::SetupEdits() {
    const auto* item = dynamic_cast<TQClass_QVC_MesProgram*>(FPropQuarvo);
    if (!item) return;
    InSetup(FInSetup, [&] {
        CBx_DatType->clear();
        TStringList types;
        if (QuarvoMeasurementDescription && QuarvoMeasurementDescription->DataTypes())
            QuarvoMeasurementDescription->DataTypes()->ROOT_GetDataTypeNames(types);
        AddSorted(CBx_DatType, Lines(types));
        int selected = -1;
        // Entries carry the descriptor in their last square brackets, so a stored "WL" selects an
        // entry such as "Level [WL]". The search ends at the first match.
        for (int i = 0; i < CBx_DatType->count() && selected < 0; ++i)
            if (LastBracketContent(CBx_DatType->itemText(i), QLatin1Char('['), QLatin1Char(']')) == item->DatType())
                selected = i;
        // Needed without a match too: -1 removes the selection Qt made when the first entry was
        // added.
        CBx_DatType->setCurrentIndex(selected);
        CBx_DatType->setEnabled(item->WithDatTypeSelect && !ShowDisabled());
        // Takes the data type from the item and not from the box, so the programs appear even if
        // no entry matched.
        FillPrograms();
    });
}

void TQFRM_QVC_MesProgram::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // The samples are added as real entries and selected, replacing the lists. The next SetupEdits
    // with an item clears them again.
    InSetup(FInSetup, [&] {
        CBx_DatType->clear();
        CBx_DatType->addItem(GetText(6420) + QStringLiteral(" 1"));
        CBx_DatType->setCurrentIndex(0);
        CBx_Mesprog->clear();
        CBx_Mesprog->addItem(GetText(6124) + QStringLiteral(" 1"));
        CBx_Mesprog->setCurrentIndex(0);
    });
}

} // namespace quarvo
