/*
 * Compares the measurement data types of two databases before a copy and lets the user decide what
 * is added to the destination. CheckDataTypeDiffs settles the simple cases itself and otherwise
 * opens the dialog through ShowDataTypeDiffsDialog. FillDialog turns the differences into rows and
 * four counters, and those counters steer the legend, the boxes and the OK button. ButtonOKClick
 * turns the boxes back into options, which reach the caller only after OK.
 */
#include "editors/management/TDlg_ShowDataTypeDiffs.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// The pictures of the kinds of difference: data type missing, parameter missing, unit, long name.
int DiffImage(TMeasurementDataTypeDiffType AType) {
    // These image numbers are repeated in the constructor for the legend pictures; change both
    // together, or the legend no longer explains the rows. Kinds not named here share the
    // long-name picture, just as FillDialog counts them under CName.
    switch (AType) {
    case TMeasurementDataTypeDiffType::measdtdt_DataTypeMissing: return 122;
    case TMeasurementDataTypeDiffType::measdtdt_ParameterMissing: return 110;
    case TMeasurementDataTypeDiffType::measdtdt_ParameterUnitDiff: return 93;
    default: return 420;
    }
}

QLabel* NewPicture(QWidget* AParent, const QString& AName, int AImage) {
    auto* Label = new QLabel(AParent);
    Label->setObjectName(AName);
    Label->setFixedSize(16, 16);
    // With no images loaded or too short a list the label stays blank but keeps its 16 by 16
    // pixels, so the legend stays aligned.
    if (GLOBAL_Images && AImage < GLOBAL_Images->VIL_PropertyImages_Classic.size())
        Label->setPixmap(GLOBAL_Images->VIL_PropertyImages_Classic.at(AImage).pixmap(16, 16));
    return Label;
}

TQuarvoLabel* NewText(QWidget* AParent, const QString& AName, quint16 AText) {
    auto* Label = new TQuarvoLabel(AParent);
    Label->setObjectName(AName);
    Label->SetCaption(GetText(AText));
    return Label;
}

TQuarvoCheckBox* NewBox(QWidget* AParent, const QString& AName, quint16 AText) {
    auto* Box = new TQuarvoCheckBox(AParent);
    Box->setObjectName(AName);
    Box->setText(GetText(AText));
    return Box;
}

QPushButton* NewButton(QWidget* AParent, const QString& AName, quint16 AText) {
    auto* Button = new QPushButton(GetText(AText), AParent);
    Button->setObjectName(AName);
    return Button;
}

} // namespace

TDlg_ShowDataTypeDiffs::TDlg_ShowDataTypeDiffs(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setObjectName(QStringLiteral("Dlg_ShowDataTypeDiffs"));
    setWindowTitle(GetText(4681));
    setFixedSize(819, 555);
    MethodIcon = new QLabel(this);
    MethodIcon->setObjectName(QStringLiteral("MethodIcon"));
    MethodIcon->setFixedSize(48, 48);
    // The same precaution as in NewPicture: without images the icon label stays empty.
    if (GLOBAL_Images && !GLOBAL_Images->VIL_MethodsModern.isEmpty())
        MethodIcon->setPixmap(GLOBAL_Images->VIL_MethodsModern.at(0).pixmap(48, 48));
    LBHelp = NewText(this, QStringLiteral("LBHelp"), 4682);
    LBHelp->SetAutoSize(false);
    LBHelp->SetWordWrap(true);
    auto* Bevel = new TQuarvoBevel(this);
    // The legend pictures use the numbers from DiffImage: 122 missing data type, 110 missing
    // parameter, 93 unit, 420 long name.
    LIm4 = NewPicture(this, QStringLiteral("LIm4"), 122);
    LL4 = NewText(this, QStringLiteral("LL4"), 5171);
    CBAddDataTypes = NewBox(this, QStringLiteral("CBAddDataTypes"), 5173);
    CBSkipEmptyDataTypes = NewBox(this, QStringLiteral("CBSkipEmptyDataTypes"), 4154);
    LIm1 = NewPicture(this, QStringLiteral("LIm1"), 110);
    LL1 = NewText(this, QStringLiteral("LL1"), 4683);
    CBAddParameters = NewBox(this, QStringLiteral("CBAddParameters"), 5174);
    LIm2 = NewPicture(this, QStringLiteral("LIm2"), 93);
    LL2 = NewText(this, QStringLiteral("LL2"), 4685);
    LT2 = NewText(this, QStringLiteral("LT2"), 4686);
    LIm3 = NewPicture(this, QStringLiteral("LIm3"), 420);
    LL3 = NewText(this, QStringLiteral("LL3"), 4687);
    LT3 = NewText(this, QStringLiteral("LT3"), 4688);
    LV = new TQuarvoCxTreeList(this);
    LV->setObjectName(QStringLiteral("LV"));
    LV->SimpleView();
    // FillDialog addresses these columns by position: 0 carries the picture only, 1 the data type,
    // 2 the parameter, 3 the description. Inserting a column means shifting the indexes there.
    LV->AddColumn(2854);
    LV->AddColumn(6420, 210);
    LV->AddColumn(6462, 240);
    LV->AddColumn(4676, 260);
    LV->setRootIsDecorated(false);
    LV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ButtonHelp = NewButton(this, QStringLiteral("ButtonHelp"), 2684);
    ButtonSave = NewButton(this, QStringLiteral("ButtonSave"), 6966);
    ButtonCancel = NewButton(this, QStringLiteral("ButtonCancel"), 1652);
    ButtonOK = NewButton(this, QStringLiteral("ButtonOK"), 4680);
    ButtonOK->setDefault(true);
    connect(ButtonHelp, &QPushButton::clicked, this, [] { PostClassHelpRequest(8607); });
    connect(ButtonSave, &QPushButton::clicked, this, [this] { ButtonSaveClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    // OK goes through ButtonOKClick instead of closing directly, because the choice may first need
    // a confirmation.
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });

    auto* Layout = new QVBoxLayout(this);
    auto* Header = new QHBoxLayout;
    Header->addWidget(MethodIcon);
    Header->addWidget(LBHelp, 1);
    Layout->addLayout(Header);
    Layout->addWidget(Bevel);
    // Pictures stand in grid column 0 and texts in column 1; the boxes and notes take the rows
    // below their heading, also in column 1, so that they line up under it.
    auto* Legend = new QGridLayout;
    Legend->addWidget(LIm4, 0, 0);
    Legend->addWidget(LL4, 0, 1);
    Legend->addWidget(CBAddDataTypes, 1, 1);
    Legend->addWidget(CBSkipEmptyDataTypes, 2, 1);
    Legend->addWidget(LIm1, 3, 0);
    Legend->addWidget(LL1, 3, 1);
    Legend->addWidget(CBAddParameters, 4, 1);
    Legend->addWidget(LIm2, 5, 0);
    Legend->addWidget(LL2, 5, 1);
    Legend->addWidget(LT2, 6, 1);
    Legend->addWidget(LIm3, 7, 0);
    Legend->addWidget(LL3, 7, 1);
    Legend->addWidget(LT3, 8, 1);
    Legend->setColumnStretch(1, 1);
    Layout->addLayout(Legend);
    Layout->addWidget(LV, 1);
    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(ButtonHelp);
    Buttons->addWidget(ButtonSave);
    Buttons->addStretch(1);
    Buttons->addWidget(ButtonCancel);
    Buttons->addWidget(ButtonOK);
    Layout->addLayout(Buttons);
}

void TDlg_ShowDataTypeDiffs::FillDialog(const TQClass_MeasurementDataTypeDiffs& ADiffs) {
    // Only the address is kept, for SaveToFile later; ADiffs must therefore outlive the use of the
    // dialog.
    DataTypeDiffs = &ADiffs;
    LV->BeginUpdate();
    LV->Clear();
    // Reset together with the list, so that a second call does not add to the old counts.
    CMissingDataTypes = CMissingParams = CUnit = CName = 0;
    for (int i = 0; i < ADiffs.Count(); ++i) {
        const TQClass_MeasurementDataTypeDiff& Diff = *ADiffs.Diff(i);
        TQuarvoCxTreeListNode* Row = LV->AddItem();
        Row->SetImageIndex(DiffImage(Diff.DataTypeDiffType()));
        Row->SetTexts(1, Diff.DataTypeName());
        Row->SetTexts(2, Diff.SourceParameterName());
        Row->SetTexts(3, Diff.DiffDescription());
        // Each difference raises exactly one counter, so the four counts add up to the number of
        // rows: 2 missing data types, 1 missing parameter and 1 unit difference give 4 rows and a
        // long-name count of 0.
        switch (Diff.DataTypeDiffType()) {
        case TMeasurementDataTypeDiffType::measdtdt_DataTypeMissing: ++CMissingDataTypes; break;
        case TMeasurementDataTypeDiffType::measdtdt_ParameterMissing: ++CMissingParams; break;
        case TMeasurementDataTypeDiffType::measdtdt_ParameterUnitDiff: ++CUnit; break;
        default: ++CName; break;
        }
    }
    LV->EndUpdate();
    // The caption is built anew from the text number instead of being extended, so refilling does
    // not append a second count. Three missing parameters put " (3)" after text 4683.
    const auto Counted = [](TQuarvoLabel* ALabel, quint16 AText, int ACount) {
        ALabel->SetCaption(GetText(AText) + QStringLiteral(" (") + QString::number(ACount) + QLatin1Char(')'));
    };
    Counted(LL4, 5171, CMissingDataTypes);
    Counted(LL1, 4683, CMissingParams);
    Counted(LL2, 4685, CUnit);
    Counted(LL3, 4687, CName);
    LL4->setEnabled(CMissingDataTypes > 0);
    // A box can be used only if there is something to add, and then it starts ticked. With a count
    // of 0 it is both disabled and unticked, a state that ButtonOKClick must not take for a
    // refusal.
    CBAddDataTypes->setEnabled(CMissingDataTypes > 0);
    CBAddDataTypes->setChecked(CMissingDataTypes > 0);
    LL1->setEnabled(CMissingParams > 0);
    CBAddParameters->setEnabled(CMissingParams > 0);
    CBAddParameters->setChecked(CMissingParams > 0);
    LL2->setEnabled(CUnit > 0);
    LT2->setEnabled(CUnit > 0);
    LL3->setEnabled(CName > 0);
    LT3->setEnabled(CName > 0);
    // values of a parameter with another unit cannot be copied
    ButtonOK->setEnabled(CUnit == 0);
}

void TDlg_ShowDataTypeDiffs::ButtonOKClick() {
    // Works on a copy, so that answering No to the warning leaves AddObjectOptions as it was.
    TAddObjectOptions Options = AddObjectOptions;
    bool Warning = false;
    // With nothing missing the option is included without a warning, although the box is unticked.
    // With 3 missing items and the box cleared, the option is taken out and the warning is due;
    // with the box ticked it is included.
    const auto Choose = [&](int ACount, const TQuarvoCheckBox* ABox, TAddObjectOption AOption) {
        if (ACount == 0 || ABox->isChecked()) {
            Options.Include(AOption);
        } else {
            Options.Exclude(AOption);
            Warning = true;
        }
    };
    Choose(CMissingDataTypes, CBAddDataTypes, TAddObjectOption::MeasurementOption_AddMissingDataTypes);
    Choose(CMissingParams, CBAddParameters, TAddObjectOption::MeasurementOption_AddMissingMesParameters);
    if (CBSkipEmptyDataTypes->isChecked()) Options.Include(TAddObjectOption::MeasurementOption_SkipEmptyDataTypes);
    // The question appears once, even if both boxes were cleared. Its default button is No, and
    // any answer other than Yes returns to the open dialog, where the boxes can still be changed.
    if (Warning && MsgDlgButtons(GetText(5169) + QStringLiteral("\n\n") + GetText(5172), GetText(4681),
                                 {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                                 TMsgDlgType::mtWarning) != mrYes)
        return;
    AddObjectOptions = Options;
    done(mrOk);
}

void TDlg_ShowDataTypeDiffs::SaveToFile(const QString& AFileName) const {
    // QSaveFile writes to a temporary file and replaces the target only in commit, so an existing
    // file survives a failure on the way. In text mode the line feed becomes the platform's line
    // ending.
    QSaveFile File(AFileName);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Text))
        throw EFCreateError(QStringLiteral("Cannot create the file \"%1\"").arg(AFileName));
    const QString Separator(FormatSettings.ListSeparator);
    // DataTypeDiffs is null until FillDialog has run; the loop is then skipped and an empty file
    // is written.
    for (int i = 0; DataTypeDiffs && i < DataTypeDiffs->Count(); ++i) {
        const TQClass_MeasurementDataTypeDiff& Diff = *DataTypeDiffs->Diff(i);
        // The fields run opposite to the list columns, description first. With a semicolon as the
        // list separator a line reads description;parameter;data type.
        const QString Line = Diff.DiffDescription() + Separator + Diff.SourceParameterName() + Separator +
                             Diff.DataTypeName() + QLatin1Char('\n');
        File.write(Line.toUtf8());
    }
    // An earlier failed write also makes commit return false, so this one test covers the writes
    // in the loop.
    if (!File.commit()) throw EFCreateError(QStringLiteral("Cannot write the file \"%1\"").arg(AFileName));
}

void TDlg_ShowDataTypeDiffs::ButtonSaveClick() {
    QString FileName;
    // If the file dialog is left without a choice, nothing is written. The differences dialog
    // stays open after saving.
    if (ExecuteSaveDialogFilter(GetText(4690), FileName, QString(), false)) SaveToFile(FileName);
}

bool ShowDataTypeDiffsDialog(const TQClass_MeasurementDataTypeDiffs& ADiffs, const QString& ADestinationName,
                             TAddObjectOptions& AOptions) {
    // The dialog lives on the stack and its modal run ends before this function returns, so its
    // pointer to ADiffs stays valid throughout.
    TDlg_ShowDataTypeDiffs Dialog(QApplication::activeWindow());
    Dialog.FillDialog(ADiffs);
    Dialog.LBHelp->SetCaption(GetText(4682) + QStringLiteral(" - ") + GetTextColon(2361) + QLatin1Char(' ') +
                              ADestinationName);
    // The caller's options are the starting point, so choices that this dialog does not offer come
    // back unchanged.
    Dialog.AddObjectOptions = AOptions;
    if (ExecModal(Dialog) != mrOk) return false;
    AOptions = Dialog.AddObjectOptions;
    return true;
}

bool CheckDataTypeDiffs(TQClass_Database& ASource, TQClass_Database& ADestination, const TStringList& AObjectTypes,
                        TAddObjectOptions& AOptions) {
    // Compares the addresses of the two objects, not database names: the shortcut applies when the
    // caller passes the same object twice.
    if (&ASource == &ADestination) return true;
    const TQClass_MeasurementDescription* Source = ASource.MeasurementDescription();
    const TQClass_MeasurementDescription* Destination = ADestination.MeasurementDescription();
    // Without a measurement description on both sides there is nothing to compare; the copy may go
    // on with AOptions untouched.
    if (!Source || !Destination) return true;
    TStringList DataTypes;
    // Narrows the comparison to the data types used by the chosen object types; differences
    // elsewhere in the source do not bring up the dialog.
    Source->DATATYPE_ROOT_ObjectTypesDataTypes(*ASource.ObjectTypeDefinitions(), AObjectTypes, DataTypes);
    auto Diffs = CreateRoot<TQClass_MeasurementDataTypeDiffs>();
    // The direction matters: the destination is asked what it lacks or defines differently
    // compared with the source.
    Destination->CalculateDataTypeDiffs(*Source, DataTypes, *Diffs);
    if (Diffs->Count() == 0) return true;
    return ShowDataTypeDiffsDialog(*Diffs, ADestination.DatabaseName(), AOptions);
}

} // namespace quarvo
