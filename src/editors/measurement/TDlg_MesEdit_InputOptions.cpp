/*
 * Shows a modal dialog in which the user edits the input, view and ruler options of one
 * measurement data type. The constructor builds the pages, sets the texts, loads the values and
 * only then connects the signals. OK copies the controls into the two options objects and writes
 * the values of the data type to the user registry, in a section named after its descriptor. The
 * ruler page takes part only when the data type supports a time line ruler. The page last open is
 * kept in a global index that the next dialog starts from.
 */
#include "editors/measurement/TDlg_MesEdit_InputOptions.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "editors/measurement/TQClass_MesEdit_DatTypOptions.h"
#include "editors/measurement/TQClass_MesEdit_Options.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <limits>

namespace quarvo {

namespace {

// These must match the order of the addTab calls in the constructor. They also serve for the tab
// texts, the help numbers and the remembered page, so a page put in between shifts them all.
constexpr int PageIndexInput = 0;
constexpr int PageIndexView = 1;
constexpr int PageIndexRuler = 2;

// The colour names of the three rule edits, in the order green, blue, red.
const QString RuleColorNames[] = {QStringLiteral("green"), QStringLiteral("blue"), QStringLiteral("red")};

// Makes a spin edit that runs from 0 to AMax in steps of 1. AParent owns it.
TQuarvoSpinEdit* StepEdit(QWidget* AParent, double AMax) {
    auto* edit = new TQuarvoSpinEdit(AParent);
    edit->SetMinValue(0);
    edit->SetMaxValue(AMax);
    edit->SetIncrement(1);
    return edit;
}

} // namespace

// The options and the data type are held by reference and must outlive the dialog. The order of
// the calls counts: SetControlText uses controls from all three pages, so the pages are built
// first, and ShowOptions checks the record default against the number of items SetControlText has
// put into the list.
TDlg_MesEdit_InputOptions::TDlg_MesEdit_InputOptions(TQClass_MesEdit_Options& AOptions,
                                                     TQClass_MesEdit_DatTypOptions& ADatTypOptions,
                                                     TQClass_MeasurementDataType& ADataType, QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), LBDataType(new QLabel(this)), OptionPages(new TQuarvoPageControl(this)),
      PageInput(new TQuarvoTabSheet), PageView(new TQuarvoTabSheet), PageRuler(new TQuarvoTabSheet),
      ButtonOK(new TQuarvoButton(this)), ButtonCancel(new TQuarvoButton(this)), ButtonHelp(new TQuarvoButton(this)),
      FOptions(AOptions), FDatTypOptions(ADatTypOptions), FDataType(ADataType) {
    setObjectName(QStringLiteral("Dlg_MesEdit_InputOptions"));
    OptionPages->setObjectName(QStringLiteral("OptionPages"));
    PageInput->setObjectName(QStringLiteral("PageInput"));
    PageView->setObjectName(QStringLiteral("PageView"));
    PageRuler->setObjectName(QStringLiteral("PageRuler"));
    // All three page tabs stay readable: the dialog widens to them rather than scrolling them.
    OptionPages->setUsesScrollButtons(false);
    // The sheets are created without a parent and pass to OptionPages here. Their titles stay
    // empty until SetControlText.
    OptionPages->addTab(PageInput, QString());
    OptionPages->addTab(PageView, QString());
    OptionPages->addTab(PageRuler, QString());
    BuildInputPage();
    BuildViewPage();
    BuildRulerPage();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonHelp);
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LBDataType);
    layout->addWidget(OptionPages, 1);
    layout->addLayout(buttons);
    ButtonOK->setDefault(true);
    resize(381, 359);

    SetControlText();
    LBDataType->setText(FDataType.DisplayNameCLDefault());
    // The ruler tab is hidden, not removed, so its index stays valid for the calls that use it.
    OptionPages->setTabVisible(PageIndexRuler, RulerPageVisible());
    ShowOptions();
    // The remembered index may come from a dialog for another data type. If it is 2 and this type
    // has no ruler page, the input page opens instead, as it does for an index outside 0 to 2.
    int page = MesEditInputOptionsPageIndex;
    if (page < PageIndexInput || page > PageIndexRuler || (page == PageIndexRuler && !RulerPageVisible()))
        page = PageIndexInput;
    OptionPages->setCurrentIndex(page);

    // The combo box reports -1 when nothing is selected; the record default then keeps its value.
    connect(CmB_Defaults, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
        GuardedCall([&] {
            if (AIndex >= 0) FDatTypOptions.SetRecordDefault(qint16(AIndex));
        });
    });
    connect(BtRulerReset, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtRulerResetClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this,
            [this] { GuardedCall([&] { PostClassHelpRequest(GetHelpID()); }); });
}

void TDlg_MesEdit_InputOptions::BuildInputPage() {
    GBx_TimeRecord = new TQuarvoGroupBox(PageInput);
    CBx_FastInput = new TQuarvoCheckBox(GBx_TimeRecord);
    LBInc = new QLabel(GBx_TimeRecord);
    // Years are limited only by the range of int and days stop at 365. Months, hours and minutes
    // stop one short of the next larger unit: 11, 23 and 59.
    SEdYear = StepEdit(GBx_TimeRecord, std::numeric_limits<int>::max());
    SEdMonth = StepEdit(GBx_TimeRecord, 11);
    SEdDay = StepEdit(GBx_TimeRecord, 365);
    SEdHour = StepEdit(GBx_TimeRecord, 23);
    SEdMinute = StepEdit(GBx_TimeRecord, 59);
    auto* steps = new QGridLayout(GBx_TimeRecord);
    steps->addWidget(CBx_FastInput, 0, 0, 1, 4);
    steps->addWidget(LBInc, 1, 0, 1, 4);
    // Each edit is paired with the text number of its label. The order here sets the position in
    // the grid.
    const std::pair<quint16, TQuarvoSpinEdit*> fields[] = {
        {6731, SEdYear}, {6590, SEdMonth}, {6425, SEdDay}, {6498, SEdHour}, {3401, SEdMinute}};
    int index = 0;
    for (const auto& [text, edit] : fields) {
        auto* label = new QLabel(GetText(text) + QLatin1Char(':'), GBx_TimeRecord);
        label->setBuddy(edit);
        // The check box and the heading take rows 0 and 1, and the fields follow two to a row,
        // each as label and edit. The hour has index 3: row 2 + 3 / 2 = 3 and column (3 % 2) * 2 =
        // 2, so its label is in column 2 and its edit in column 3.
        const int row = 2 + index / 2;
        const int column = (index % 2) * 2;
        steps->addWidget(label, row, column);
        steps->addWidget(edit, row, column + 1);
        ++index;
    }
    // Columns 1 and 3 hold the edits; they share the spare width while the labels keep theirs.
    steps->setColumnStretch(1, 1);
    steps->setColumnStretch(3, 1);

    GBDefaults = new TQuarvoGroupBox(PageInput);
    CmB_Defaults = new TQuarvoCBDropDownList(GBDefaults);
    auto* defaults = new QVBoxLayout(GBDefaults);
    defaults->addWidget(CmB_Defaults);

    auto* page = new QVBoxLayout(PageInput);
    page->addWidget(GBx_TimeRecord);
    page->addWidget(GBDefaults);
    page->addStretch(1);
}

void TDlg_MesEdit_InputOptions::BuildViewPage() {
    GBxFont = new TQuarvoGroupBox(PageView);
    Edt_Color1 = new TQuarvoEdit(GBxFont);
    Edt_Color2 = new TQuarvoEdit(GBxFont);
    Edt_Color3 = new TQuarvoEdit(GBxFont);
    auto* colors = new QGridLayout(GBxFont);
    // Here the order only sets the rows. Which colour an edit stands for follows from
    // RuleColorNames, where Edt_Color1 is green, Edt_Color2 blue and Edt_Color3 red.
    const std::pair<quint16, TQuarvoEdit*> edits[] = {{6400, Edt_Color1}, {6399, Edt_Color2}, {6401, Edt_Color3}};
    int row = 0;
    for (const auto& [text, edit] : edits) {
        auto* label = new QLabel(GetText(text), GBxFont);
        label->setBuddy(edit);
        colors->addWidget(label, row, 0);
        // The row is raised only after the label and the edit have both used it.
        colors->addWidget(edit, row++, 1);
    }
    colors->setColumnStretch(1, 1);

    GBx_Frame = new TQuarvoGroupBox(PageView);
    CBx_BelowLimitColor = new TQuarvoCheckBox(GBx_Frame);
    auto* frame = new QVBoxLayout(GBx_Frame);
    frame->addWidget(CBx_BelowLimitColor);

    auto* page = new QVBoxLayout(PageView);
    page->addWidget(GBxFont);
    page->addWidget(GBx_Frame);
    page->addStretch(1);
}

// Built even when the tab stays hidden, because SetControlText sets the texts of these controls in
// any case.
void TDlg_MesEdit_InputOptions::BuildRulerPage() {
    GBRulerType = new TQuarvoGroupBox(PageRuler);
    // The three buttons share one parent, which makes them a single choice in Qt: checking one
    // clears the others.
    RBbuttoncalendar = new TQuarvoRadioButton(GBRulerType);
    RBbuttonedit = new TQuarvoRadioButton(GBRulerType);
    RBedit = new TQuarvoRadioButton(GBRulerType);
    auto* type = new QVBoxLayout(GBRulerType);
    type->addWidget(RBbuttoncalendar);
    type->addWidget(RBbuttonedit);
    type->addWidget(RBedit);

    GBRulerOptions = new TQuarvoGroupBox(PageRuler);
    CBUseRuler = new TQuarvoCheckBox(GBRulerOptions);
    LBSaveRange = new QLabel(GBRulerOptions);
    CBBetweenMesPoints = new TQuarvoCheckBox(GBRulerOptions);
    CBBetweenDataType = new TQuarvoCheckBox(GBRulerOptions);
    BtRulerReset = new TQuarvoButton(GBRulerOptions);
    auto* options = new QVBoxLayout(GBRulerOptions);
    options->addWidget(CBUseRuler);
    options->addWidget(LBSaveRange);
    options->addWidget(CBBetweenMesPoints);
    options->addWidget(CBBetweenDataType);
    options->addWidget(BtRulerReset, 0, Qt::AlignLeft);

    auto* page = new QVBoxLayout(PageRuler);
    page->addWidget(GBRulerType);
    page->addWidget(GBRulerOptions);
    page->addStretch(1);
}

void TDlg_MesEdit_InputOptions::SetControlText() {
    setWindowTitle(GetText(2253));
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
    ButtonHelp->setText(GetText(2684));
    OptionPages->setTabText(PageIndexInput, GetText(5232));
    OptionPages->setTabText(PageIndexView, GetText(5814));
    OptionPages->setTabText(PageIndexRuler, GetText(4155));
    GBx_TimeRecord->setTitle(GetText(6307));
    CBx_FastInput->setText(GetText(6307));
    LBInc->setText(GetText(6316) + QLatin1Char(':'));
    GBDefaults->setTitle(GetText(7448));
    // Refilling the list changes the selection, so the old index is put back afterwards and
    // signals are blocked meanwhile; otherwise the connected handler would store a passing index
    // as the record default. On the first call the index is -1, and the list stays without a
    // selection until ShowOptions.
    const int selected = CmB_Defaults->currentIndex();
    const QSignalBlocker block(CmB_Defaults);
    CmB_Defaults->clear();
    // The position of an item is the number stored as the record default. Reordering these texts
    // would change the meaning of values already saved.
    for (const quint16 text : {quint16(7420), quint16(7421), quint16(7856), quint16(7857)})
        CmB_Defaults->addItem(GetText(text));
    CmB_Defaults->setCurrentIndex(selected);
    GBxFont->setTitle(GetText(6468));
    GBx_Frame->setTitle(GetText(7412));
    CBx_BelowLimitColor->setText(GetText(7411));
    GBRulerType->setTitle(GetText(4390));
    RBbuttoncalendar->setText(GetText(4391));
    RBbuttonedit->setText(GetText(4393));
    RBedit->setText(GetText(4394));
    GBRulerOptions->setTitle(GetText(2253));
    CBUseRuler->setText(GetText(3449));
    LBSaveRange->setText(GetText(4414) + QLatin1Char(':'));
    CBBetweenMesPoints->setText(GetText(4459));
    CBBetweenDataType->setText(GetText(4460));
    BtRulerReset->setText(GetText(4411));
}

// Decides alike for the tab, the loading, the saving and the choice of page, so the ruler controls
// are written back only if they were loaded.
bool TDlg_MesEdit_InputOptions::RulerPageVisible() const {
    return FDataType.INFO_SupportsTimeLineRuler();
}

void TDlg_MesEdit_InputOptions::ShowOptions() {
    CBx_FastInput->setChecked(FDatTypOptions.FastInput());
    SEdYear->SetIntValue(FDatTypOptions.TimeSpanYear);
    SEdMonth->SetIntValue(FDatTypOptions.TimeSpanMonth);
    SEdDay->SetIntValue(FDatTypOptions.TimeSpanDay);
    SEdHour->SetIntValue(FDatTypOptions.TimeSpanHour);
    SEdMinute->SetIntValue(FDatTypOptions.TimeSpanMinute);
    {
        const QSignalBlocker block(CmB_Defaults);
        const int recordDefault = FDatTypOptions.RecordDefault();
        // A stored value outside the list leaves the combo box without a selection, and OK then
        // keeps that value.
        if (recordDefault >= 0 && recordDefault < CmB_Defaults->count()) CmB_Defaults->setCurrentIndex(recordDefault);
    }
    CBx_BelowLimitColor->setChecked(FDatTypOptions.BelowLimitColor());
    TQuarvoEdit* const colorEdits[] = {Edt_Color1, Edt_Color2, Edt_Color3};
    if (const TQClass_StringList* rules = FDatTypOptions.ColorList()) {
        // A rule reads "<colour>;<conditions>" and is split at its first semicolon only:
        // "green;A;B" puts "A;B" into the green edit. The colour is compared without regard to
        // case, an unknown one is passed over, and of two rules with the same colour the later one
        // shows. A rule without a semicolon empties its edit.
        for (int r = 0; r < rules->Count(); ++r) {
            const QString rule = rules->GetString(r);
            const int separator = rule.indexOf(QLatin1Char(';'));
            const QString name = separator < 0 ? rule : rule.left(separator);
            for (int c = 0; c < int(std::size(RuleColorNames)); ++c)
                if (SameText(name, RuleColorNames[c]))
                    colorEdits[c]->setText(separator < 0 ? QString() : rule.mid(separator + 1));
        }
    }
    // The controls below belong to the hidden page and keep their initial state; ButtonOKClick
    // skips them under the same condition.
    if (!RulerPageVisible()) return;
    CBUseRuler->setChecked(FDatTypOptions.CurrentUserUseRuler());
    CBBetweenMesPoints->setChecked(FDatTypOptions.SaveRulerRangeBetweenMesPoints());
    CBBetweenDataType->setChecked(FOptions.SaveRulerRangeBetweenDataType());
    switch (FOptions.RulerRangeEditType()) {
    case TMesEditRulerRangeEditType::tlre_buttonedit:
        RBbuttonedit->setChecked(true);
        break;
    case TMesEditRulerRangeEditType::tlre_edit:
        RBedit->setChecked(true);
        break;
    default:
        RBbuttoncalendar->setChecked(true);
        break;
    }
}

// Each value goes into its options object first and is then written to the registry from there, so
// the registry gets what the object holds.
void TDlg_MesEdit_InputOptions::ButtonOKClick() {
    const QString key = MesEditRegistryKey + QLatin1Char('\\') + MesEditRegistrySection;
    const QString section = FDataType.Descriptor();
    // Opened before the first write and committed after the last one, just before the dialog
    // closes.
    TRegistryWriteBatch batch;
    FDatTypOptions.SetFastInput(CBx_FastInput->isChecked());
    UserRegWriteBool(key, section, QStringLiteral("FastInput"), FDatTypOptions.FastInput());
    const std::pair<TQuarvoSpinEdit*, int*> steps[] = {{SEdYear, &FDatTypOptions.TimeSpanYear},
                                                       {SEdMonth, &FDatTypOptions.TimeSpanMonth},
                                                       {SEdDay, &FDatTypOptions.TimeSpanDay},
                                                       {SEdHour, &FDatTypOptions.TimeSpanHour},
                                                       {SEdMinute, &FDatTypOptions.TimeSpanMinute}};
    // Runs parallel to the steps above: entry i names the registry value of step i, so both lists
    // must change together.
    const char* const stepNames[] = {"FastInput_Year", "FastInput_Month", "FastInput_Day", "FastInput_Hour",
                                     "FastInput_Minute"};
    for (int i = 0; i < int(std::size(steps)); ++i) {
        *steps[i].second = steps[i].first->CheckedIntValue();
        UserRegWriteInteger(key, section, QLatin1String(stepNames[i]), *steps[i].second);
    }
    // Without a selection the record default stays as it was, and that value is written back.
    if (CmB_Defaults->currentIndex() >= 0) FDatTypOptions.SetRecordDefault(qint16(CmB_Defaults->currentIndex()));
    UserRegWriteInteger(key, section, QStringLiteral("Defaults"), FDatTypOptions.RecordDefault());
    // The default record is stored as text only for this choice. For the others an earlier
    // DefaultValues entry is left untouched.
    if (FDatTypOptions.RecordDefault() == MesEditRecordDefaultStored) {
        TStringList lines;
        FDataType.EDIT_GetDefaultRecordText(static_cast<TObject*>(FDatTypOptions.DataDefaults()), lines);
        UserRegWriteString(key, section, QStringLiteral("DefaultValues"), lines.Text());
    }
    FDatTypOptions.SetBelowLimitColor(CBx_BelowLimitColor->isChecked());
    UserRegWriteBool(key, section, QStringLiteral("BelowLimitColor"), FDatTypOptions.BelowLimitColor());

    if (TQClass_StringList* rules = FDatTypOptions.ColorList()) {
        // The list is rebuilt from the three edits, in the order green, blue, red. A blank edit
        // adds no rule, and the conditions are stored in upper case.
        rules->FreeAll();
        const TQuarvoEdit* const colorEdits[] = {Edt_Color1, Edt_Color2, Edt_Color3};
        for (int c = 0; c < int(std::size(colorEdits)); ++c) {
            const QString conditions = Trim(colorEdits[c]->text());
            if (!conditions.isEmpty()) rules->AddString(RuleColorNames[c] + QLatin1Char(';') + UpperCase(conditions));
        }
        // The number in the name is the place in the list, not the colour. With only blue and red
        // filled, Color0 holds the blue rule, Color1 the red one and Color2 an empty text. All
        // three are written so that a rule the user has cleared does not remain in the registry.
        for (int i = 0; i < 3; ++i)
            UserRegWriteString(key, section, QStringLiteral("Color%1").arg(i),
                               i < rules->Count() ? rules->GetString(i) : QString());
    }

    // On a hidden page these controls were never loaded, and reading them would replace the stored
    // options with their initial state.
    if (RulerPageVisible()) {
        if (RBbuttonedit->isChecked())
            FOptions.SetRulerRangeEditType(TMesEditRulerRangeEditType::tlre_buttonedit);
        else if (RBedit->isChecked())
            FOptions.SetRulerRangeEditType(TMesEditRulerRangeEditType::tlre_edit);
        else
            FOptions.SetRulerRangeEditType(TMesEditRulerRangeEditType::tlre_buttoncalendar);
        FDatTypOptions.SetSaveRulerRangeBetweenMesPoints(CBBetweenMesPoints->isChecked());
        // When the range is no longer kept between measuring points, both dates go back to -1, so
        // the range used last is not carried on.
        if (!FDatTypOptions.SaveRulerRangeBetweenMesPoints()) {
            FDataType.LastUserRulerMinDate = -1;
            FDataType.LastUserRulerMaxDate = -1;
        }
        UserRegWriteBool(key, section, QStringLiteral("SaveControllerRange"),
                         FDatTypOptions.SaveRulerRangeBetweenMesPoints());
        // This option sits in FOptions, not with the data type. Its remembered range is therefore
        // the one in the global measurement description, which may be absent.
        FOptions.SetSaveRulerRangeBetweenDataType(CBBetweenDataType->isChecked());
        if (!FOptions.SaveRulerRangeBetweenDataType() && QuarvoMeasurementDescription) {
            QuarvoMeasurementDescription->LastUserRulerMinDate = -1;
            QuarvoMeasurementDescription->LastUserRulerMaxDate = -1;
        }
        FDatTypOptions.SetCurrentUserUseRuler(CBUseRuler->isChecked());
        UserRegWriteBool(key, section, QStringLiteral("UseTimeRangeController"), FDatTypOptions.CurrentUserUseRuler());
    }
    batch.Commit();
    done(mrOk);
}

// Resets through the global description when there is one, otherwise only the dates of this data
// type. The dialog then closes with mrOk without passing through ButtonOKClick, so the other
// controls are not read; FRulerReset lets the caller tell this exit from a plain OK.
void TDlg_MesEdit_InputOptions::BtRulerResetClick() {
    if (QuarvoMeasurementDescription) {
        QuarvoMeasurementDescription->GUI_FullTimeRulerReset(&FDataType);
    } else {
        FDataType.LastUserRulerMinDate = -1;
        FDataType.LastUserRulerMaxDate = -1;
    }
    FRulerReset = true;
    done(mrOk);
}

// The help number follows the page that is open at the moment of the call; the input page is the
// default case.
int TDlg_MesEdit_InputOptions::GetHelpID() {
    switch (OptionPages->currentIndex()) {
    case PageIndexView:
        return 3850;
    case PageIndexRuler:
        return 10815;
    default:
        return 3851;
    }
}

// The modes count the pages from 1: 2 opens the view page and 3 the ruler page. Any other mode
// opens the input page, and so does 3 when the data type has no ruler.
void TDlg_MesEdit_InputOptions::SetHelpCtrlMode(int AMode) {
    if (AMode == 2)
        OptionPages->setCurrentIndex(PageIndexView);
    else if (AMode == 3 && RulerPageVisible())
        OptionPages->setCurrentIndex(PageIndexRuler);
    else
        OptionPages->setCurrentIndex(PageIndexInput);
}

// OK, Cancel and the ruler reset all end here, so the open page is remembered even when the user
// cancels.
void TDlg_MesEdit_InputOptions::done(int AResult) {
    MesEditInputOptionsPageIndex = OptionPages->currentIndex();
    TQuarvoDlgForm::done(AResult);
}

// Returns true for OK and for a ruler reset alike; RulerReset tells them apart. It is set on every
// result, so after a cancel it is overwritten too.
bool ExecuteMesEditInputOptionsDlg(TQClass_MesEdit_Options& AOptions, TQClass_MesEdit_DatTypOptions& ADatTypOptions,
                                   TQClass_MeasurementDataType& ADataType, bool& RulerReset) {
    TDlg_MesEdit_InputOptions dialog(AOptions, ADatTypOptions, ADataType);
    dialog.MoveToParentCenter();
    const int result = ExecModal(dialog);
    RulerReset = dialog.RulerReset();
    return result == mrOk;
}

} // namespace quarvo
