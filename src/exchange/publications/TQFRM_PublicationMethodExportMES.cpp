/*
 * Edits the settings of a measurement export to Excel, Access or CSV and writes each change
 * straight into the method or into the option object of its format. SetPropertyClassObject fills
 * the lists for data types and unit systems, and SetupEdits then loads the method's values;
 * FInSetup is raised in both so that the guarded handlers do not answer to it. UpdateOptionGroups
 * is the common end of most changes: it shows the option box of the current format, refits the
 * height and reports the change. The Access target takes a path of its own, because file and table
 * are chosen together in one dialog. The parameter selection belongs to a data type and is dropped
 * when the user changes that type.
 */
#include "exchange/publications/TQFRM_PublicationMethodExportMES.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_UnitSystems.h"
#include "editors/measurement/TDlgSelectParameters.h"
#include "exchange/publications/PublicationFrameParts.h"
#include "exchange/publications/TFrmSelectAccessDB.h"
#include "exchange/publications/TQClass_ExportOptions.h"
#include "exchange/publications/TQClass_PublicationMethodExportMES.h"
#include "platform/StringList.h"
#include "runtime/Q3_TCConstants.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQOM_Elementar.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <array>

namespace quarvo {

using namespace publicationframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_PublicationMethodExportMES)

namespace {

// The headings the lists offer, without the user-defined one.
const std::array<TEnumerationPropertyItem, 5> HeaderItems = {{{0, 3721, QString(), 0},
                                                             {1, 6312, QString(), 0},
                                                             {2, 6312, QStringLiteral(" - "), 5290},
                                                             {3, 6301, QString(), 0},
                                                             {4, 6301, QStringLiteral(" - "), 5290}}};

// Gives an empty icon while the images are not loaded or the index lies past their end, so the
// page can still be built. Negative indexes are not tested and must not be passed.
QIcon ProgramImage(int AIndex) {
    if (GLOBAL_Images && AIndex < GLOBAL_Images->VIL_PropertyImages_Classic.size())
        return GLOBAL_Images->VIL_PropertyImages_Classic[AIndex];
    return QIcon();
}

// Creates, names and captions a box in one expression, which lets the constructor do all of it in
// its initialiser list.
TQuarvoCheckBox* CheckBox(QWidget* AParent, const char* AName, quint16 AText) {
    auto* box = Named(new TQuarvoCheckBox(AParent), AName);
    box->setText(GetText(AText));
    return box;
}

TQuarvoLabel* Label(QWidget* AParent, const char* AName, quint16 AText) {
    auto* label = Named(new TQuarvoLabel(AParent), AName);
    label->setText(WithColon(AText));
    return label;
}

} // namespace

// The class's declaration order decides the order of construction: FramePanel must precede the
// group boxes, and each group box the controls that take it as parent.
TQFRM_PublicationMethodExportMES::TQFRM_PublicationMethodExportMES(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(MakeFramePanel(this)),
      gbDataTypes(Named(new TQuarvoGroupBox(FramePanel), "gbDataTypes")),
      cbDataTypes(Named(new TQuarvoCBDropDownList(gbDataTypes), "cbDataTypes")),
      btn_SelectParameters(Named(new QPushButton(gbDataTypes), "btn_SelectParameters")),
      gbFormat(Named(new TQuarvoGroupBox(FramePanel), "gbFormat")),
      RB_Excel(Named(new TQuarvoRadioButton(gbFormat), "RB_Excel")),
      RB_Access(Named(new TQuarvoRadioButton(gbFormat), "RB_Access")),
      RB_CSV(Named(new TQuarvoRadioButton(gbFormat), "RB_CSV")), ImgExcel(Named(new TQuarvoImage(gbFormat), "ImgExcel")),
      ImgAccess(Named(new TQuarvoImage(gbFormat), "ImgAccess")), ImgCSV(Named(new TQuarvoImage(gbFormat), "ImgCSV")),
      lbl_UnitSystem(Label(gbFormat, "lbl_UnitSystem", 8621)),
      cbUnitSystem(Named(new TQuarvoCBDropDownList(gbFormat), "cbUnitSystem")),
      gbOptionsExcel(Named(new TQuarvoGroupBox(FramePanel), "gbOptionsExcel")),
      lbOptEDestFile(Label(gbOptionsExcel, "lbOptEDestFile", 10099)),
      bteOptDestFile_Excel(Named(new TQuarvoButtonEdit(gbOptionsExcel), "bteOptDestFile_Excel")),
      lbOpHeader_Excel(Label(gbOptionsExcel, "lbOpHeader_Excel", 3590)),
      cbExcelHeader(Named(new TQuarvoCBDropDownList(gbOptionsExcel), "cbExcelHeader")),
      cbOpIDFields_Excel(CheckBox(gbOptionsExcel, "cbOpIDFields_Excel", 2493)),
      cbOpVisName_Excel(CheckBox(gbOptionsExcel, "cbOpVisName_Excel", 8742)),
      cbOpObjFields_Excel(CheckBox(gbOptionsExcel, "cbOpObjFields_Excel", 2142)),
      cbOpExcelSheets(CheckBox(gbOptionsExcel, "cbOpExcelSheets", 6123)),
      cbOpExcelStart(CheckBox(gbOptionsExcel, "cbOpExcelStart", 8374)),
      gbOptionsAccess(Named(new TQuarvoGroupBox(FramePanel), "gbOptionsAccess")),
      lbOptADestFile(Label(gbOptionsAccess, "lbOptADestFile", 10099)),
      bteOptDestFile_Access(Named(new TQuarvoButtonEdit(gbOptionsAccess), "bteOptDestFile_Access")),
      lbOptATable(Label(gbOptionsAccess, "lbOptATable", 1173)),
      cbOpIDFields_Access(CheckBox(gbOptionsAccess, "cbOpIDFields_Access", 2493)),
      cbOpVisName_Access(CheckBox(gbOptionsAccess, "cbOpVisName_Access", 8742)),
      cbOpObjFields_Access(CheckBox(gbOptionsAccess, "cbOpObjFields_Access", 2142)),
      gbOptionsCSV(Named(new TQuarvoGroupBox(FramePanel), "gbOptionsCSV")),
      lbOptDestFile_CSV(Label(gbOptionsCSV, "lbOptDestFile_CSV", 10099)),
      bteOptDestFile_CSV(Named(new TQuarvoButtonEdit(gbOptionsCSV), "bteOptDestFile_CSV")),
      lbOpHeader_CSV(Label(gbOptionsCSV, "lbOpHeader_CSV", 3590)),
      cbCSVHeader(Named(new TQuarvoCBDropDownList(gbOptionsCSV), "cbCSVHeader")),
      cbOpIDFields_CSV(CheckBox(gbOptionsCSV, "cbOpIDFields_CSV", 2493)),
      cbOpObjFields_CSV(CheckBox(gbOptionsCSV, "cbOpObjFields_CSV", 2142)),
      cbOpVisName_CSV(CheckBox(gbOptionsCSV, "cbOpVisName_CSV", 8742)) {
    auto* layout = new QVBoxLayout(FramePanel);
    // One layout holds all three option boxes; a hidden one takes no room, so the shown box moves
    // up beneath the format box.
    for (QWidget* group : {gbDataTypes, gbFormat, gbOptionsExcel, gbOptionsAccess, gbOptionsCSV}) layout->addWidget(group);
    layout->addStretch(1);
    gbDataTypes->setTitle(GetText(6420));
    gbFormat->setTitle(GetText(10098));
    for (TQuarvoGroupBox* group : {gbOptionsExcel, gbOptionsAccess, gbOptionsCSV}) group->setTitle(WithColon(6611));
    btn_SelectParameters->setText(GetText(8346));
    auto* types = new QHBoxLayout(gbDataTypes);
    types->addWidget(cbDataTypes, 1);
    types->addWidget(btn_SelectParameters);

    auto* format = new QGridLayout(gbFormat);
    const std::array<std::pair<TQuarvoRadioButton*, TQuarvoImage*>, 3> formats = {
        {{RB_Excel, ImgExcel}, {RB_Access, ImgAccess}, {RB_CSV, ImgCSV}}};
    // Text number and picture index for each format, in the same order as the array above; both
    // are read with one index, so a new format needs an entry in each.
    const std::array<std::pair<quint16, int>, 3> formatTexts = {{{3611, 496}, {10100, 497}, {5698, 503}}};
    for (int i = 0; i < 3; ++i) {
        formats[i].first->setText(GetText(formatTexts[i].first));
        formats[i].second->setPixmap(ProgramImage(formatTexts[i].second).pixmap(16, 16));
        // Each format takes two columns, picture then button: Excel uses 0 and 1, Access 2 and 3,
        // CSV 4 and 5. The unit row below spans the same six columns.
        format->addWidget(formats[i].second, 0, 2 * i);
        format->addWidget(formats[i].first, 0, 2 * i + 1);
    }
    format->addWidget(lbl_UnitSystem, 1, 0, 1, 2);
    format->addWidget(cbUnitSystem, 1, 2, 1, 4);

    // the column right of the boxes holds the file boxes' check marks
    const auto fileRow = [](QGridLayout* AGrid, int ARow, QWidget* ALabel, QWidget* AEdit) {
        AGrid->addWidget(ALabel, ARow, 0);
        AGrid->addWidget(AEdit, ARow, 1);
        AGrid->setColumnMinimumWidth(2, 21);
    };
    auto* excel = new QGridLayout(gbOptionsExcel);
    fileRow(excel, 0, lbOptEDestFile, bteOptDestFile_Excel);
    fileRow(excel, 1, lbOpHeader_Excel, cbExcelHeader);
    // Rows 0 and 1 are taken by the file and the heading, so the check boxes start at row 2. The
    // Access box has its table label in row 1 and starts there as well.
    int row = 2;
    for (QWidget* box : {static_cast<QWidget*>(cbOpIDFields_Excel), static_cast<QWidget*>(cbOpVisName_Excel),
                         static_cast<QWidget*>(cbOpObjFields_Excel), static_cast<QWidget*>(cbOpExcelSheets),
                         static_cast<QWidget*>(cbOpExcelStart)})
        excel->addWidget(box, row++, 0, 1, 2);
    auto* access = new QGridLayout(gbOptionsAccess);
    fileRow(access, 0, lbOptADestFile, bteOptDestFile_Access);
    access->addWidget(lbOptATable, 1, 0, 1, 2);
    row = 2;
    for (QWidget* box : {cbOpIDFields_Access, cbOpVisName_Access, cbOpObjFields_Access}) access->addWidget(box, row++, 0, 1, 2);
    auto* csv = new QGridLayout(gbOptionsCSV);
    fileRow(csv, 0, lbOptDestFile_CSV, bteOptDestFile_CSV);
    fileRow(csv, 1, lbOpHeader_CSV, cbCSVHeader);
    row = 2;
    for (QWidget* box : {cbOpIDFields_CSV, cbOpObjFields_CSV, cbOpVisName_CSV}) csv->addWidget(box, row++, 0, 1, 2);

    // The handlers below cast the list position straight to TExportHeaderType, so the order of
    // HeaderItems has to match the values of that enumeration.
    cbExcelHeader->SetupEnumerationItems(HeaderItems, -1);
    cbCSVHeader->SetupEnumerationItems(HeaderItems, -1);
    for (TQuarvoButtonEdit* edit : {bteOptDestFile_Excel, bteOptDestFile_Access, bteOptDestFile_CSV})
        edit->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    // the workbook and the text file are written new; the database must exist (its dialog creates a new one)
    bteOptDestFile_Excel->Notify()->SetCheckMethod(TSimpleCheckMethod::scm_FileNameNotExists);
    bteOptDestFile_CSV->Notify()->SetCheckMethod(TSimpleCheckMethod::scm_FileNameNotExists);
    bteOptDestFile_Access->Notify()->SetCheckMethod(TSimpleCheckMethod::scm_FileName);
    // Lets eventFilter see the focus entering this box, which opens the database dialog without a
    // click on its button.
    bteOptDestFile_Access->installEventFilter(this);

    connect(cbDataTypes, &QComboBox::currentIndexChanged, this, Guarded(FInSetup, [this] { cbDataTypesChange(); }));
    // A change of format toggles two buttons. Going from Excel to CSV, the signal of the Excel
    // button returns at once because it is no longer checked, and only the CSV button sets the
    // format.
    for (TQuarvoRadioButton* button : {RB_Excel, RB_Access, RB_CSV})
        connect(button, &QRadioButton::toggled, this, Guarded(FInSetup, [this, button] {
                    if (!button->isChecked() || !Method()) return;
                    Method()->SetOutputFormat(button == RB_Excel    ? TExportFileFormat::meff_Excel
                                              : button == RB_Access ? TExportFileFormat::meff_Access
                                                                    : TExportFileFormat::meff_CSV);
                    UpdateOptionGroups();
                }));
    // The list position is translated to the unit system's GUID, so the entries must stand in the
    // order of the unit systems themselves. SetPropertyClassObject adds them unsorted from
    // GetAsList for that reason.
    connect(cbUnitSystem, &QComboBox::currentIndexChanged, this, Guarded(FInSetup, [this] {
                if (Method() && QuarvoUnitSystemsHolder && QuarvoUnitSystemsHolder->UnitSystems())
                    Method()->SetUnitSystem(QuarvoUnitSystemsHolder->UnitSystems()->GetUnitGUID(cbUnitSystem->currentIndex()));
            }));
    // the file dialogs act also while the frame fills
    connect(bteOptDestFile_Excel, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([this] { bteOptDestFile_ExcelButtonClick(); }); });
    connect(bteOptDestFile_CSV, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([this] { bteOptDestFile_CSVButtonClick(); }); });
    connect(bteOptDestFile_Access, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([this] { bteOptDestFile_AccessButtonClick(); }); });
    // Typed names and names set by the file dialog both arrive here, so the button handler only
    // has to set the text. The Access box has no such connection; its dialog handler writes file
    // and table into the options itself.
    connect(bteOptDestFile_Excel, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!Method()) return;
                Method()->GetExportOptions_Excel()->SetOutFileName(bteOptDestFile_Excel->text());
                PropertyChange(340);
            }));
    connect(bteOptDestFile_CSV, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!Method()) return;
                Method()->GetExportOptions_CSV()->SetOutFileName(bteOptDestFile_CSV->text());
                PropertyChange(340);
            }));
    // Index -1 means that nothing is selected, as after a value the list does not offer; it must
    // not be cast to a heading type.
    connect(cbExcelHeader, &QComboBox::currentIndexChanged, this, Guarded(FInSetup, [this] {
                if (Method() && cbExcelHeader->currentIndex() >= 0)
                    Method()->GetExportOptions_Excel()->SetHeaderType(TExportHeaderType(cbExcelHeader->currentIndex()));
            }));
    connect(cbCSVHeader, &QComboBox::currentIndexChanged, this, Guarded(FInSetup, [this] {
                if (Method() && cbCSVHeader->currentIndex() >= 0)
                    Method()->GetExportOptions_CSV()->SetHeaderType(TExportHeaderType(cbCSVHeader->currentIndex()));
            }));
    // Ties a check box to a setter of the method. Each of the three options has a box in every
    // format group, and these write the same method value, so the option does not depend on the
    // format.
    const auto bindBox = [this](TQuarvoCheckBox* ABox, void (TQClass_PublicationMethodExportMES::*ASetter)(bool)) {
        connect(ABox, &QCheckBox::toggled, this, Guarded(FInSetup, [this, ABox, ASetter] {
                    if (Method()) (Method()->*ASetter)(ABox->isChecked());
                }));
    };
    for (TQuarvoCheckBox* box : {cbOpIDFields_Excel, cbOpIDFields_Access, cbOpIDFields_CSV})
        bindBox(box, &TQClass_PublicationMethodExportMES::SetExportIdFields);
    for (TQuarvoCheckBox* box : {cbOpObjFields_Excel, cbOpObjFields_Access, cbOpObjFields_CSV})
        bindBox(box, &TQClass_PublicationMethodExportMES::SetExportObjectFields);
    for (TQuarvoCheckBox* box : {cbOpVisName_Excel, cbOpVisName_Access, cbOpVisName_CSV})
        bindBox(box, &TQClass_PublicationMethodExportMES::SetExportVisName);
    // This option and the next exist for Excel alone and live in its option object, not in the
    // method.
    connect(cbOpExcelSheets, &QCheckBox::toggled, this, Guarded(FInSetup, [this] {
                if (Method()) Method()->GetExportOptions_Excel()->SetMesPointWorkSheets(cbOpExcelSheets->isChecked());
            }));
    connect(cbOpExcelStart, &QCheckBox::toggled, this, Guarded(FInSetup, [this] {
                if (Method()) Method()->GetExportOptions_Excel()->SetStartExcel(cbOpExcelStart->isChecked());
            }));
    connect(btn_SelectParameters, &QPushButton::clicked, this, Guarded(FInSetup, [this] { btn_SelectParametersClick(); }));
    // Takes the layout's preferred size but at least 400 in width: a hint of 350 by 600 becomes
    // 400 by 600, one of 450 by 600 stays.
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

bool TQFRM_PublicationMethodExportMES::eventFilter(QObject* AWatched, QEvent* AEvent) {
    // Entering the database box opens its dialog, once the event is done; the focus that comes back when a window
    // (that dialog among them) closes does not open it again.
    if (AWatched == bteOptDestFile_Access && AEvent->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(AEvent)->reason();
        // The zero timer runs the dialog from the event loop, after the box has finished taking
        // the focus. With the frame as context object the call is dropped if the frame is
        // destroyed first.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, [this] { GuardedCall([this] { bteOptDestFile_AccessButtonClick(); }); });
    }
    // The event is passed on in any case, so the box still receives its focus normally.
    return TQ3PropertyFrame::eventFilter(AWatched, AEvent);
}

// Null without an object or with one of another class; handlers that can fire before a method is
// set rely on this test.
TQClass_PublicationMethodExportMES* TQFRM_PublicationMethodExportMES::Method() const {
    return dynamic_cast<TQClass_PublicationMethodExportMES*>(GetPropertyClassObject());
}

// Fills the lists only; the method's values follow in SetupEdits. The inherited call has to come
// first, since Method() asks for the property it takes over.
void TQFRM_PublicationMethodExportMES::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TQClass_PublicationMethodExportMES* method = Method();
    if (!method) return;
    FInSetup = true;
    cbDataTypes->clear();
    FDataTypeDescriptors.clear();
    TStringList types;
    // Without an object class the data-type list stays empty.
    if (method->QOMClass) method->QOMClass->MESExport_GetDataTypesList(types);
    for (int i = 0; i < types.Count(); ++i) cbDataTypes->addItem(types.Strings(i));
    cbUnitSystem->clear();
    const TQClass_UnitSystems* systems = QuarvoUnitSystemsHolder ? QuarvoUnitSystemsHolder->UnitSystems() : nullptr;
    if (systems && systems->Count() > 0) {
        TStringList names;
        systems->GetAsList(names);
        for (int i = 0; i < names.Count(); ++i) cbUnitSystem->addItem(names.Strings(i));
        // A preselection from the program's current unit system; it does not reach the method,
        // because FInSetup is up, and SetupEdits replaces it with the method's own.
        cbUnitSystem->setCurrentIndex(systems->GetIndex(CurrentUnitSystem));
    } else {
        // With no unit systems there is nothing to choose, so label and list are hidden;
        // SetupEdits reads that state to skip the selection.
        lbl_UnitSystem->hide();
        cbUnitSystem->hide();
    }
    FInSetup = false;
}

// Loads each control from the method with the handlers held off. The option boxes are switched
// only at the end, when the format is known and FInSetup is down again.
void TQFRM_PublicationMethodExportMES::SetupEdits() {
    TQClass_PublicationMethodExportMES* method = Method();
    if (!method) return;
    FInSetup = true;
    // Reports the number of exported items after a run, but stays silent after a cancel and when
    // the workbook is opened in Excel anyway. StartExcel counts only for the Excel format: a CSV
    // run shows the message even if that option is set.
    method->FAfterExecute = [method](TObject*) {
        if (ProgressCancelled) return;
        if (method->GetOutputFormat() == TExportFileFormat::meff_Excel && method->GetExportOptions_Excel()->StartExcel())
            return;
        MsgDlgFmt(GetText(7321) + QLatin1Char(' ') + GetText(6266), {QString::number(method->FExportCount)}, GetText(7207),
                  TMsgDlgType::mtInformation);
    };
    cbDataTypes->SetSelectedDescriptor(method->DataTypeDescriptor());
    // Reads the selection back, so that the method ends up with what the list shows even if its
    // stored type is not offered. The setter is called directly, as cbDataTypesChange would also
    // clear the parameter selection.
    method->SetDataTypeDescriptor(cbDataTypes->SelectedDescriptor());
    RB_Excel->setChecked(method->GetOutputFormat() == TExportFileFormat::meff_Excel);
    RB_Access->setChecked(method->GetOutputFormat() == TExportFileFormat::meff_Access);
    RB_CSV->setChecked(method->GetOutputFormat() == TExportFileFormat::meff_CSV);
    // The boxes of all three formats get the same value, including those in hidden groups, so a
    // later change of format shows the right state.
    for (TQuarvoCheckBox* box : {cbOpIDFields_Excel, cbOpIDFields_Access, cbOpIDFields_CSV})
        box->setChecked(method->ExportIdFields());
    for (TQuarvoCheckBox* box : {cbOpObjFields_Excel, cbOpObjFields_Access, cbOpObjFields_CSV})
        box->setChecked(method->ExportObjectFields());
    for (TQuarvoCheckBox* box : {cbOpVisName_Excel, cbOpVisName_Access, cbOpVisName_CSV})
        box->setChecked(method->ExportVisName());
    const TQClass_ExportOptions_Excel* excel = method->GetExportOptions_Excel();
    cbOpExcelSheets->setChecked(excel->MesPointWorkSheets());
    cbOpExcelStart->setChecked(excel->StartExcel());
    bteOptDestFile_Excel->setText(excel->OutFileName());
    cbExcelHeader->SelectEnumerationItem(int(excel->GetHeaderType()));
    const TQClass_ExportOptions_CSV* csv = method->GetExportOptions_CSV();
    bteOptDestFile_CSV->setText(csv->OutFileName());
    cbCSVHeader->SelectEnumerationItem(int(csv->GetHeaderType()));
    const TQClass_ExportOptions_Access* access = method->GetExportOptions_Access();
    bteOptDestFile_Access->setText(access->OutFileName());
    // The table name has no edit control; it is appended to the label and changes only through the
    // database dialog.
    lbOptATable->setText(WithColon(1173) + QLatin1Char(' ') + access->Tablename());
    // isHidden tells whether the list was hidden on purpose. isVisible would also be false while
    // the page itself is not on screen yet, and the method's unit system would then not be shown.
    if (const TQClass_UnitSystems* systems = QuarvoUnitSystemsHolder ? QuarvoUnitSystemsHolder->UnitSystems() : nullptr;
        systems && !cbUnitSystem->isHidden())
        cbUnitSystem->setCurrentIndex(systems->GetIndex(method->UnitSystem()));
    FInSetup = false;
    // Called after FInSetup is down, so that listeners told through PropertyChange find a fully
    // loaded page.
    UpdateOptionGroups();
}

// Shows the Excel options whatever format the method has, and for either value of the argument.
// The next UpdateOptionGroups goes back to the box of the real format.
void TQFRM_PublicationMethodExportMES::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    gbOptionsExcel->show();
    gbOptionsAccess->hide();
    gbOptionsCSV->hide();
    AdjustFrameHandlerHeight();
}

// The order matters: visibility first, because the height is fitted to the shown boxes, and the
// notice last, when the page has its final size.
void TQFRM_PublicationMethodExportMES::UpdateOptionGroups() {
    const TQClass_PublicationMethodExportMES* method = Method();
    if (!method) return;
    const TExportFileFormat format = method->GetOutputFormat();
    gbOptionsExcel->setVisible(format == TExportFileFormat::meff_Excel);
    gbOptionsAccess->setVisible(format == TExportFileFormat::meff_Access);
    gbOptionsCSV->setVisible(format == TExportFileFormat::meff_CSV);
    AdjustFrameHandlerHeight();
    PropertyChange(340);
}

// The list must name the same boxes as the constructor's layout; one left out here would not count
// towards the height.
void TQFRM_PublicationMethodExportMES::AdjustFrameHandlerHeight() {
    publicationframes::FitPanelToShownGroups(this, FramePanel,
                                             {gbDataTypes, gbFormat, gbOptionsExcel, gbOptionsAccess, gbOptionsCSV});
}

// Parameters chosen for the old type mean nothing for the new one. An empty descriptor marks the
// selection as not made, which is what btn_SelectParametersClick tests for.
void TQFRM_PublicationMethodExportMES::cbDataTypesChange() {
    TQClass_PublicationMethodExportMES* method = Method();
    if (!method) return;
    method->SetDataTypeDescriptor(cbDataTypes->SelectedDescriptor());
    method->ParameterSelection()->SetDescriptor(QString());
    UpdateOptionGroups();
}

// The box is set only when the dialog is confirmed; its change signal then carries the name into
// the Excel options.
void TQFRM_PublicationMethodExportMES::bteOptDestFile_ExcelButtonClick() {
    QString file = bteOptDestFile_Excel->text();
    if (ExecuteSaveDialogFilter(GetText(8844), file, QStringLiteral("ExportMES"), false)) bteOptDestFile_Excel->setText(file);
}

// Works like the Excel button and hands the dialog the same "ExportMES" key; the name reaches the
// CSV options through the box's change signal.
void TQFRM_PublicationMethodExportMES::bteOptDestFile_CSVButtonClick() {
    QString file = bteOptDestFile_CSV->text();
    if (ExecuteSaveDialogFilter(GetText(4690), file, QStringLiteral("ExportMES"), false)) bteOptDestFile_CSV->setText(file);
}

// The dialog takes and returns file and table in one text parted by a bar. Cancelling leaves
// options and box as they were.
void TQFRM_PublicationMethodExportMES::bteOptDestFile_AccessButtonClick() {
    TQClass_PublicationMethodExportMES* method = Method();
    if (!method) return;
    TQClass_ExportOptions_Access* access = method->GetExportOptions_Access();
    QString text = access->OutFileName() + QLatin1Char('|') + access->Tablename();
    if (!SelectAccessDB(7206, true, text)) return;
    // From "D:/mes.mdb|Values" the part before the first bar gives the file and all the rest gives
    // the table. A table name could thus contain a bar itself, a file name could not.
    const QString file = text.section(QLatin1Char('|'), 0, 0);
    const QString table = text.section(QLatin1Char('|'), 1);
    FInSetup = true;
    bteOptDestFile_Access->setText(file);
    FInSetup = false;
    // The options are set before UpdateOptionGroups sends its notice, so listeners already read
    // the new file and table.
    access->SetOutFileName(file);
    access->SetTablename(table);
    lbOptATable->setText(WithColon(1173) + QLatin1Char(' ') + table);
    UpdateOptionGroups();
}

// Edits the method's own selection object in place, which is why a cancelled dialog has to be
// undone by hand. Without a method, a database, a measurement description or a known data type the
// click does nothing.
void TQFRM_PublicationMethodExportMES::btn_SelectParametersClick() {
    TQClass_PublicationMethodExportMES* method = Method();
    const TQClass_MeasurementDescription* description =
        method && method->Database ? method->Database->MeasurementDescription() : nullptr;
    const TQClass_MeasurementDataType* dataType =
        description ? description->DATATYPE_ROOT_FindDataType(method->DataTypeDescriptor()) : nullptr;
    if (!dataType) return;
    TQClass_MeasurementDataType* selection = method->ParameterSelection();
    std::unique_ptr<TQClass_MeasurementDataType> previous;
    // An earlier selection is of use only if it belongs to the data type now chosen; one for
    // another type, or an empty one, is not kept. The copy must be taken before the next
    // assignment overwrites the selection.
    if (!selection->Descriptor().isEmpty() && selection->Descriptor() == dataType->Descriptor()) {
        previous = CreateRoot<TQClass_MeasurementDataType>();
        previous->AssignClass(selection);
    }
    // The dialog starts from the complete data type, while the earlier choice goes in separately
    // and is null on a first visit.
    selection->AssignClass(dataType);
    if (ExecuteSelectParametersDataType(dataType->DisplayNameCLDefault(), GetText(8347), *selection,
                                        previous.get(), true))
        return;
    // Cancelled: an earlier choice is put back. If there was none, the descriptor is emptied
    // again; otherwise the full type just assigned would pass for a choice the user made.
    if (previous)
        selection->AssignClass(previous.get());
    else
        selection->SetDescriptor(QString());
}

// Registration happens when this function is called, not when the program loads, so the call has
// to come before the page is looked up by its class.
void RegisterPublicationMethodExportMESFrame() {
    RegisterPropertyFrameClass(TQFRM_PublicationMethodExportMES::Class());
}

} // namespace quarvo
