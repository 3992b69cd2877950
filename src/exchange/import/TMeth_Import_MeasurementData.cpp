/*
 * Runs the window that imports rows of a file into the database as measurement values, as samples
 * or as general data of objects, in up to four steps: data source, object link, parameter link and
 * execution. PrepareNode derives the import mode from the tree node, and the mode then decides
 * which texts, lists and options the shared pages show. FMesImport holds the whole job, and the
 * pages are views that write the user's choices into it and are filled from it again. ShowStep
 * frees the grids of the last step and builds those of the next; the execute step builds a preview
 * that Execute_ExecuteNowClick then writes. FInSetup marks the times when code, not the user,
 * changes the controls, so handlers that check it do nothing.
 */
#include "exchange/import/TMeth_Import_MeasurementData.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "config/QuarvoIniFiles.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_StringList.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "exchange/import/DLG_QMesImport_LoadConfig.h"
#include "exchange/import/FRM_QMesImportOptionsValidation.h"
#include "exchange/import/ImportLinkDragDrop.h"
#include "exchange/import/QuarvoImportFilePreview.h"
#include "exchange/import/QuarvoImportHelper.h"
#include "exchange/import/TQClass_MesImportOptions.h"
#include "exchange/import/TQClass_QMesImportLinks.h"
#include "platform/DateTime.h"
#include "platform/Format.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/io/TPTO_Protokoll.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQOM_Elementar.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/QuarvoValueDialogs.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQuarvoMethods.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_QMesImportRecordInfo.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

namespace {

// The table type of the sample tables of an object type.
constexpr int SampleTableType = 9;

// TColor values are blue-green-red: the invalid-link colour #FFC7CE, and the unnecessary factor's grey #808080.
constexpr TColor clInvalidLink = 0xCEC7FF;
// A parameter that is no field of the data type, and a column that the by-column layout moved out of the table.
constexpr TColor clLinkOutsideType = 0xFF0000;
// All three bytes are equal, so this value reads the same in blue-green-red and in red-green-blue
// order.
constexpr TColor clFactorGray = 0x808080;
// The low byte C0 is red, 50 is green and the high byte 4D is blue. BuildExecuteStep writes the
// same colour as a style sheet text for its legend, so a change here has to be made there too.
constexpr TColor clNotPlausible = 0x4D50C0; // #C0504D

// Lets the window repaint and take clicks while a long build runs in the interface thread. Any
// slot can run inside this call, so a caller must have its members in a consistent state first;
// BuildPreview, for example, has set FExecutePreview to null by then.
void ProcessPendingMessages() {
    QCoreApplication::processEvents();
}

// The columns of the named fields placed first, in the order given; a name without column is passed over.
void MoveColumnsToFront(TQuarvoCxTableView& AView, const QStringList& AFields) {
    // The sections of the header are moved, not the fields of the table, so field indexes used by
    // the drawing and hint handlers stay as they are.
    QHeaderView* Header = AView.MainView()->horizontalHeader();
    int Place = 0;
    // Place goes up only when a column was found, so the placed columns leave no gap. With the
    // fields A, B and C and no column for B, A moves to place 0 and C to place 1. visualIndex is
    // asked anew each time, because an earlier move may have shifted the column.
    for (const QString& Field : AFields)
        if (const int Column = AView.ColumnByFieldName(Field); Column >= 0)
            Header->moveSection(Header->visualIndex(Column), Place++);
}

// Makes a button whose click runs AClick through GuardedCall, like the other slots of this window
// that can raise an error. The callers pass lambdas that hold the form's pointer; the buttons are
// children of its panels and go with it.
TQuarvoButton* NewButton(QWidget* AParent, quint16 AText, const std::function<void()>& AClick) {
    auto* Button = new TQuarvoButton(AParent);
    Button->setText(GetText(AText));
    // The button is also the context of the connection, so the connection ends when the button is
    // deleted. AClick is copied into the lambda, because the reference would not outlive this
    // call.
    QObject::connect(Button, &QPushButton::clicked, Button, [AClick] { GuardedCall(AClick); });
    return Button;
}

TQuarvoLabel* NewLabel(QWidget* AParent, const QString& ACaption) {
    auto* Label = new TQuarvoLabel(AParent);
    Label->SetCaption(ACaption);
    return Label;
}

// The search rule of the lists: a trimmed empty search lists everything, else the text contains it without case.
bool MatchesSearch(const QString& AText, const QString& ASearch) {
    // For example, the search " ph " is trimmed to "ph" and then finds "pH value" and "Phosphate";
    // a search of blanks alone finds everything. Only the search is trimmed, not the text.
    const QString Search = ASearch.trimmed();
    return Search.isEmpty() || AText.contains(Search, Qt::CaseInsensitive);
}

// A list box of one column that lists what is still free.
TQuarvoCxTreeList* NewListBox(QWidget* AParent, quint16 ACaption) {
    // The ascending order is set up once here, so the refresh methods can add their entries in
    // whatever order the job delivers them.
    auto* List = new TQuarvoCxTreeList(AParent);
    List->PrepareAsListBox(ACaption, TQuarvoColumnSortOrder::cso_Ascending);
    return List;
}

// Returns the text of the first selected entry, or an empty string if nothing is selected. The
// link handlers take the empty string as "no source column chosen" and make no link.
QString SelectedText(const TQuarvoCxTreeList* AList) {
    const auto Nodes = AList->SelectedNodes();
    return Nodes.empty() ? QString() : Nodes.front()->Texts(0);
}

} // namespace

// The order matters: InitMethodForm makes the job and the controls, and CreateHintsAndTags returns
// at once without a job and writes to controls that have to exist. The texts set here belong to
// the job's starting mode; PrepareNode sets them again for the real one.
TMeth_Import_MeasurementData::TMeth_Import_MeasurementData(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    setObjectName(QStringLiteral("TMeth_Import_MeasurementData"));
    InitMethodForm();
    CreateHintsAndTags();
}

// Clean-up sits in DoneMethodForm, which does nothing on a second call, so it does no harm if it
// has already run before the destructor.
TMeth_Import_MeasurementData::~TMeth_Import_MeasurementData() {
    DoneMethodForm();
}

// FMesImport doubles as the mark that the form is set up, so a second call returns before it could
// build a second set of controls. DoneMethodForm resets it and thereby opens the way for a new
// setup.
void TMeth_Import_MeasurementData::InitMethodForm() {
    if (FMesImport) return;
    FDataEditNodeInfo = CreateRoot<TQClass_DataEditNodeInfo>();
    // The job must exist before BuildLayout, because BuildExecuteStep hands its validation options
    // to the options frame while the page is built.
    FMesImport = CreateRoot<TQClass_QMesImport>();
    BuildLayout();
    // A changed validation option rebuilds the preview only while the execute page is visible; on
    // other pages the next ShowStep builds it anyway. The FInSetup test keeps a loaded
    // configuration, which assigns the options as a block, from starting builds in between.
    FMesImport->Options()->Validation()->OnOptionsValidationChanged = [this](auto&&...) {
        if (!FInSetup && PNExecute->isVisible()) BuildPreview();
    };
    // the progress shows and the cancel button is heard ten times a second: handling the events at every row would
    // cost more than building the row
    FMesImport->OnPreviewProgress = [this, Shown = QElapsedTimer()](int ACurrent, int ACount) mutable {
        // Calls within 100 ms of the last one shown are dropped, except the call for the last row.
        // With calls at 0, 40 and 120 ms, the first and third are shown. The timer lives in the
        // lambda and is invalid before its first use, so the very first call passes.
        if (Shown.isValid() && Shown.elapsed() < 100 && ACurrent < ACount) return;
        Shown.start();
        LBBuildPreview->SetCaption(GetText(8919) + QLatin1Char('\n') + Format(GetText(3293), {ACurrent, ACount}));
        ProcessPendingMessages();
    };
}

// Undoes the setup in the reverse order of dependence: first the grids, which show tables of the
// job, then what was registered outside this window, and last the job itself. Without a job there
// is nothing to undo.
void TMeth_Import_MeasurementData::DoneMethodForm() {
    if (!FMesImport) return;
    FreeGrids();
    // The dictionary registration is global, so it may be gone already when the program closes;
    // hence the test of the pointer.
    if (FDatabase && QuarvoDictionaryRegistration)
        QuarvoDictionaryRegistration->UnLoadDictionary(ImportMesPointDictionaryDesc);
    // PrepareSampleImport added a data type to the measurement description of the database, which
    // is not owned by this window. It is taken out again here, and the flag makes sure that this
    // happens only if this window added it.
    if (FSampleDataTypeAdded && FDatabase && FDatabase->MeasurementDescription())
        FDatabase->MeasurementDescription()->DATATYPE_COMPLEX_DeleteDataType(QStringLiteral("$SI"));
    FSampleDataTypeAdded = false;
    FMesImport.reset();
    FDataEditNodeInfo.reset();
}

// ---- layout

void TMeth_Import_MeasurementData::BuildLayout() {
    // Creates all four pages at once; ShowStep later just switches between them, while the link
    // and preview grids are made on demand. The pages are therefore there from the start, and code
    // may fill the controls of a page that is not showing.
    resize(980, 700);
    PNTop = new TQuarvoPanel(this);
    ImageMethod = new QLabel(PNTop);
    // The image list is a global pointer that can be null or shorter than expected; the window
    // then simply has no picture.
    if (MethodImages48 && MethodImages48->size() > 50) ImageMethod->setPixmap(MethodImages48->at(50).pixmap(48, 48));
    // Makes one of the step buttons. They are checkable and exclusive among the children of PNTop,
    // so checking one releases the others, and ShowStep needs to check just the button of its own
    // step.
    const auto StepButton = [this](int AImage) {
        auto* Button = new TQuarvoSpeedButton(PNTop);
        Button->SetImageIndex(AImage);
        Button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        Button->setCheckable(true);
        Button->setAutoExclusive(true);
        Button->setMinimumSize(110, 48);
        // The signal is clicked and not toggled: Qt sends clicked for a user's click but not for
        // setChecked, so ShowStep can check a button without calling TB_ClassClick and thus itself
        // again.
        connect(Button, &QToolButton::clicked, this, [this, Button] { GuardedCall([&] { TB_ClassClick(Button); }); });
        return Button;
    };
    Btn_DataSource = StepButton(25);
    TB_MesPointLink = StepButton(250);
    TB_ParameterLink = StepButton(132);
    TB_Execute = StepButton(374);
    LBHelp = new TQuarvoLabel(PNTop);
    LBHelp->SetWordWrap(true);
    auto* Top = new QHBoxLayout(PNTop);
    Top->addWidget(ImageMethod);
    for (QWidget* W : std::initializer_list<QWidget*>{Btn_DataSource, TB_MesPointLink, TB_ParameterLink, TB_Execute})
        Top->addWidget(W);
    Top->addWidget(LBHelp, 1);

    SplittPanel = new QStackedWidget(this);
    PNDataSource = new TQuarvoPanel(SplittPanel);
    FImportFilePreview = new TQuarvoImportFilePreview(PNDataSource);
    FillParent(PNDataSource, FImportFilePreview);
    FImportFilePreview->SetQuarvoRegKey(QStringLiteral("ImportMeasurementData"));
    FImportFilePreview->SetSelectAllRecords(false);
    FImportFilePreview->SetAllowDelete(true);
    FImportFilePreview->SetFormatOptionsVisible(true);
    // The preview panel reports a new file, table or header setting here;
    // DataSource_OnDataSourceChange carries it over into the job, on which the link pages build
    // their lists.
    FImportFilePreview->OnChange = [this](TQuarvoImportFilePreview*) { DataSource_OnDataSourceChange(); };
    FImportFilePreview->OnAfterDeleteRecords = [this](TQuarvoImportFilePreview*, TQClass_Table*) {
        DataSource_OnAfterDeleteRecords();
    };
    // The panel gets the data source object of the job itself, so both work with one set of source
    // options and none have to be copied back from the panel.
    FImportFilePreview->OnGetOptionsClass = [this](TQuarvoImportFilePreview*) { return FMesImport->DataSource(); };
    // Counterpart of OnStartOpen below: the three panels that were disabled when the opening began
    // are enabled again. The two lists of widgets have to stay the same, or a panel would remain
    // disabled.
    FImportFilePreview->OnFinishExcelOpen = [this](TQuarvoImportFilePreview*) {
        for (QWidget* W : std::initializer_list<QWidget*>{SplittPanel, PNTop, PNBottom}) W->setEnabled(true);
    };
    // While a file is being opened the steps and buttons are locked, so that no step can be built
    // on half-read data. PNBottom is made further down; the lambda reads the member when it runs,
    // so no file may be opened before BuildLayout is through.
    FImportFilePreview->ImportHelper()->OnStartOpen = [this](TQuarvoImportHelper*) {
        for (QWidget* W : std::initializer_list<QWidget*>{SplittPanel, PNTop, PNBottom}) W->setEnabled(false);
    };
    connect(FImportFilePreview->EditDateFormat(), &QLineEdit::textChanged, this,
            [this] { GuardedCall([&] { DataSource_OnDateFormatChange(); }); });
    // The pages go in step order, but they are later chosen by widget and not by index, so the
    // order has no effect on ShowStep or GetHelpID.
    SplittPanel->addWidget(PNDataSource);
    SplittPanel->addWidget(BuildMesPointStep());
    SplittPanel->addWidget(BuildParameterStep());
    SplittPanel->addWidget(BuildExecuteStep());

    PNBottom = new TQuarvoPanel(this);
    BTLoadConfig = NewButton(PNBottom, 8943, [this] { BTLoadConfigClick(); });
    BTSaveConfig = NewButton(PNBottom, 8944, [this] { BTSaveConfigClick(); });
    ButtonHelp = NewButton(PNBottom, 2684, [this] { CallHelp(); });
    ButtonCancel = NewButton(PNBottom, 1659, [this] { done(mrCancel); });
    auto* Bottom = new QHBoxLayout(PNBottom);
    Bottom->addWidget(BTLoadConfig);
    Bottom->addWidget(BTSaveConfig);
    Bottom->addStretch(1);
    Bottom->addWidget(ButtonHelp);
    Bottom->addWidget(ButtonCancel);

    auto* Column = new QVBoxLayout(this);
    Column->addWidget(PNTop);
    Column->addWidget(SplittPanel, 1);
    Column->addWidget(PNBottom);
    SplittPanel->setCurrentWidget(PNDataSource);
    Btn_DataSource->setChecked(true);
}

// Builds the page that links rows to their target. It serves two modes: measuring points are
// paired by hand, while objects to update are matched by a field of their general data. The
// controls of both are made here, and RefreshObjectLinkStep swaps them for the second mode.
QWidget* TMeth_Import_MeasurementData::BuildMesPointStep() {
    PNMesPointLink = new TQuarvoPanel(SplittPanel);
    auto* Grid = new QGridLayout(PNMesPointLink);
    LBMesPointListDB = NewLabel(PNMesPointLink, QString());
    BTMesPointAuto = NewButton(PNMesPointLink, 8880, [this] { MesPointLink_Auto(); });
    // Stays hidden for measurement data. RefreshObjectLinkStep shows it in general-data mode,
    // where it names the field of the object that is compared with the source column.
    CBMesPointLinkDBField = new TQuarvoCBDropDownList(PNMesPointLink);
    CBMesPointLinkDBField->hide();
    LBLinkPrevHint = NewLabel(PNMesPointLink, Format(GetText(6032), {20}) + QLatin1Char(':'));
    LBLinkPrevHint->hide();
    FMesPointListDB = NewListBox(PNMesPointLink, 2379);
    LBMesPointListData = NewLabel(PNMesPointLink, GetText(3141) + QLatin1Char(':'));
    CBMesPointLinkField = new TQuarvoCBDropDownList(PNMesPointLink);
    FMesPointListData = NewListBox(PNMesPointLink, 3141);
    LBMesPointLinks = NewLabel(PNMesPointLink, GetText(8879) + QLatin1Char(':'));
    BTMesPointDelete = NewButton(PNMesPointLink, 1324, [this] { MesPointLink_Delete(); });
    BTMesPointDeleteAll = NewButton(PNMesPointLink, 8882, [this] { MesPointLink_DeleteAll(); });
    BTMesPointImport = NewButton(PNMesPointLink, 2303, [this] { MesPointLink_ImportClick(); });
    PNMesPointsLinks = new TQuarvoPanel(PNMesPointLink);
    // The panel needs a layout although it is still empty: NewLinkGrid adds its grid through
    // AParent->layout() and would otherwise call into a null pointer.
    new QVBoxLayout(PNMesPointsLinks);
    EDMesPointDBSearch = new TQuarvoEdit(PNMesPointLink);
    EDMesPointDataSearch = new TQuarvoEdit(PNMesPointLink);
    BTMesPointDeleteInvalid = new TQuarvoSpeedButton(PNMesPointLink);
    BTMesPointDeleteInvalid->SetImageIndex(93);
    BTMesPointDeleteInvalid->setToolTip(GetText(8883));
    connect(BTMesPointDeleteInvalid, &QToolButton::clicked, this,
            [this] { GuardedCall([&] { MesPointLink_DeleteInvalid(); }); });
    auto* Legend = new QLabel(GetText(8884), PNMesPointLink);
    // The same colour as clInvalidLink, there written as 0xCEC7FF in blue-green-red order. The
    // legend explains the rows that the grid handlers paint with that constant, so both must
    // change together.
    Legend->setStyleSheet(QStringLiteral("background-color: #FFC7CE; padding: 2px;"));

    Grid->addWidget(LBMesPointListDB, 0, 0);
    Grid->addWidget(BTMesPointAuto, 1, 0);
    // Shares cell (1,0) with BTMesPointAuto. That works because one of the two is hidden in either
    // mode.
    Grid->addWidget(CBMesPointLinkDBField, 1, 0);
    Grid->addWidget(FMesPointListDB, 2, 0);
    Grid->addWidget(EDMesPointDBSearch, 3, 0);
    Grid->addWidget(LBMesPointListData, 0, 1);
    Grid->addWidget(CBMesPointLinkField, 1, 1);
    Grid->addWidget(FMesPointListData, 2, 1);
    Grid->addWidget(EDMesPointDataSearch, 3, 1);
    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(LBMesPointLinks);
    Buttons->addWidget(LBLinkPrevHint);
    Buttons->addStretch(1);
    Buttons->addWidget(BTMesPointDelete);
    Buttons->addWidget(BTMesPointDeleteAll);
    Buttons->addWidget(BTMesPointImport);
    Grid->addLayout(Buttons, 0, 2, 2, 1);
    Grid->addWidget(PNMesPointsLinks, 2, 2);
    auto* Bottom = new QHBoxLayout;
    Bottom->addWidget(BTMesPointDeleteInvalid);
    Bottom->addWidget(Legend);
    Bottom->addStretch(1);
    Grid->addLayout(Bottom, 3, 2);
    Grid->setColumnStretch(2, 2);

    connect(CBMesPointLinkField, &QComboBox::currentTextChanged, this,
            [this] { GuardedCall([&] { MesPointLink_FieldChange(); }); });
    connect(CBMesPointLinkDBField, &QComboBox::currentIndexChanged, this,
            [this] { GuardedCall([&] { MesPointLink_GenDataFieldChange(); }); });
    // A double click in either list links the entries selected in both, so it does not matter
    // which list the user chooses from last.
    for (TQuarvoCxTreeList* List : {FMesPointListDB, FMesPointListData})
        connect(List, &QAbstractItemView::doubleClicked, this,
                [this] { GuardedCall([&] { MesPointLink_OnDblClick(); }); });
    // One object for each direction, and a drop ends in the same method as a double click. They
    // are kept in a member because PrepareGenDataNode has to delete them when the page may not be
    // paired by hand.
    FMesPointPairing = {
        new TImportLinkDragDrop(FMesPointListDB, FMesPointListData, [this] { MesPointLink_OnDblClick(); }),
        new TImportLinkDragDrop(FMesPointListData, FMesPointListDB, [this] { MesPointLink_OnDblClick(); })};
    // Typing a search refills the two lists and keeps the grid (true), so the focused link and the
    // scroll position are not lost with every letter.
    for (TQuarvoEdit* Edit : {EDMesPointDBSearch, EDMesPointDataSearch})
        connect(Edit, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { RefreshMesPointLinkStep(true); }); });
    return PNMesPointLink;
}

// Builds the page that links columns of the file to parameters or general-data fields. Its layout
// mirrors the object-link page: what is free in the database on the left, the free columns in the
// middle, the links made on the right.
QWidget* TMeth_Import_MeasurementData::BuildParameterStep() {
    PNParameterLink = new TQuarvoPanel(SplittPanel);
    auto* Grid = new QGridLayout(PNParameterLink);
    LBParameterDB = NewLabel(PNParameterLink, QString());
    CBDataObjectType = new TQuarvoCBDropDownList(PNParameterLink);
    LBMesEditDataType = NewLabel(PNParameterLink, QString());
    LBMesEditDataType->hide();
    FParameterListDB = new TQuarvoCxTreeList(PNParameterLink);
    FParameterListDB->PrepareAsListBox(3050, TQuarvoColumnSortOrder::cso_Ascending);
    // The second column holds the short field name. It is more than display:
    // ParameterLink_OnDblClick finds the field by it and the cell style tests it, so Texts(1) of a
    // node must stay the field name.
    FParameterListDB->AddColumn(3470, 85);
    LBParameterDataSource = NewLabel(PNParameterLink, GetText(3141) + QLatin1Char(':'));
    BTParameterAuto = NewButton(PNParameterLink, 8880, [this] { ParameterLink_Auto(); });
    FParameterListData = NewListBox(PNParameterLink, 3141);
    LBParameterLinks = NewLabel(PNParameterLink, GetText(8879) + QLatin1Char(':'));
    BTParameterDelete = NewButton(PNParameterLink, 1324, [this] { ParameterLink_Delete(); });
    BTParameterDeleteAll = NewButton(PNParameterLink, 8882, [this] { ParameterLink_DeleteAll(); });
    BTParameterImport = NewButton(PNParameterLink, 2303, [this] { ParameterLink_ImportClick(); });
    PNParameterLinks = new TQuarvoPanel(PNParameterLink);
    // As on the object-link page, the empty layout is what NewLinkGrid puts its grid into.
    new QVBoxLayout(PNParameterLinks);
    EDParameterSearch = new TQuarvoEdit(PNParameterLink);
    EDParameterDataSearch = new TQuarvoEdit(PNParameterLink);
    BTParameterDeleteInvalid = new TQuarvoSpeedButton(PNParameterLink);
    BTParameterDeleteInvalid->SetImageIndex(93);
    BTParameterDeleteInvalid->setToolTip(GetText(8883));
    connect(BTParameterDeleteInvalid, &QToolButton::clicked, this,
            [this] { GuardedCall([&] { ParameterLink_DeleteInvalid(); }); });
    auto* Legend = new QLabel(GetText(8884), PNParameterLink);
    Legend->setStyleSheet(QStringLiteral("background-color: #FFC7CE; padding: 2px;"));

    auto* Left = new QHBoxLayout;
    // The combo box and the label stand for the same thing, the chosen type. When the type is
    // fixed by the node or by the start parameters, the combo box is hidden and the label names
    // the type instead.
    Left->addWidget(CBDataObjectType, 1);
    Left->addWidget(LBMesEditDataType, 1);
    Grid->addWidget(LBParameterDB, 0, 0);
    Grid->addLayout(Left, 1, 0);
    Grid->addWidget(FParameterListDB, 2, 0);
    Grid->addWidget(EDParameterSearch, 3, 0);
    Grid->addWidget(LBParameterDataSource, 0, 1);
    Grid->addWidget(BTParameterAuto, 1, 1);
    Grid->addWidget(FParameterListData, 2, 1);
    Grid->addWidget(EDParameterDataSearch, 3, 1);
    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(LBParameterLinks);
    Buttons->addStretch(1);
    Buttons->addWidget(BTParameterDelete);
    Buttons->addWidget(BTParameterDeleteAll);
    Buttons->addWidget(BTParameterImport);
    Grid->addLayout(Buttons, 0, 2, 2, 1);
    Grid->addWidget(PNParameterLinks, 2, 2);
    auto* Bottom = new QHBoxLayout;
    Bottom->addWidget(BTParameterDeleteInvalid);
    Bottom->addWidget(Legend);
    Bottom->addStretch(1);
    Grid->addLayout(Bottom, 3, 2);
    Grid->setColumnStretch(2, 2);

    connect(CBDataObjectType, &QComboBox::currentIndexChanged, this,
            [this] { GuardedCall([&] { ParameterLink_DataObjectTypeChange(); }); });
    for (TQuarvoCxTreeList* List : {FParameterListDB, FParameterListData})
        connect(List, &QAbstractItemView::doubleClicked, this,
                [this] { GuardedCall([&] { ParameterLink_OnDblClick(); }); });
    // Unlike the pairing of the object-link page these two are not kept in a member, since
    // parameters are paired by hand in all modes and nothing has to remove them.
    new TImportLinkDragDrop(FParameterListDB, FParameterListData, [this] { ParameterLink_OnDblClick(); });
    new TImportLinkDragDrop(FParameterListData, FParameterListDB, [this] { ParameterLink_OnDblClick(); });
    for (TQuarvoEdit* Edit : {EDParameterSearch, EDParameterDataSearch})
        connect(Edit, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { RefreshParameterLinkStep(true); }); });
    // The colour depends on the field name in column 1, whichever cell is being drawn, so a row
    // has one colour throughout.
    FParameterListDB->OnGetCellStyle = [this](const TQuarvoCxTreeListNode& ANode, int, auto& AStyle) {
        ParameterListDB_CellStyle(ANode.Texts(1), AStyle.TextColor);
    };
    FParameterListData->OnGetCellStyle = [this](const TQuarvoCxTreeListNode& ANode, int, auto& AStyle) {
        ParameterListData_CellStyle(ANode.Texts(0), AStyle.TextColor, AStyle.Hint);
    };
    return PNParameterLink;
}

// Builds the execute page: record options, validation options, counts and, above them, a stack
// with the preview grid and the protocol. The controls get no values from the job here;
// SetupExecuteOptions sets them each time the step is shown, and the handlers below carry the
// user's changes back and rebuild the preview.
QWidget* TMeth_Import_MeasurementData::BuildExecuteStep() {
    PNExecute = new TQuarvoPanel(SplittPanel);
    CBAddRecords = new TQuarvoCheckBox(PNExecute);
    CBAddRecords->setText(GetText(8898));
    CBUpdateRecords = new TQuarvoCheckBox(PNExecute);
    CBUpdateRecords->setText(GetText(8899));
    LBSearchField = NewLabel(PNExecute, GetTextColon(1693));
    CBSearchField = new TQuarvoCBDropDownList(PNExecute);
    // The order of the two entries is fixed by code elsewhere: entry 0 stands for the search by
    // date and entry 1 for the search by name, both in the handler below and in
    // SetupExecuteOptions.
    CBSearchField->addItem(GetText(1944) + QStringLiteral("/") + GetText(1945));
    CBSearchField->addItem(GetText(1943));
    RBUpdateFull = new TQuarvoRadioButton(PNExecute);
    RBUpdateFull->setText(GetText(8900));
    RBUpdatePart = new TQuarvoRadioButton(PNExecute);
    RBUpdatePart->setText(GetText(8901));
    RBIgnore = new TQuarvoRadioButton(PNExecute);
    RBIgnore->setText(GetText(8902));
    SB_Work_RecordOptions = new TQuarvoSpeedButton(PNExecute);
    SB_Work_RecordOptions->SetImageIndex(33);
    SB_Work_RecordOptions->setToolTip(GetText(3230));
    connect(SB_Work_RecordOptions, &QToolButton::clicked, this,
            [this] { GuardedCall([&] { SB_Work_RecordOptionsClick(); }); });
    CBOptionsDetailProtocol = new TQuarvoCheckBox(PNExecute);
    CBOptionsDetailProtocol->setText(GetText(6196));
    BTSaveProtocol = NewButton(PNExecute, 8956, [this] { Execute_SaveProtocolClick(); });
    CBShowAllParams = new TQuarvoCheckBox(PNExecute);
    CBShowAllParams->setText(GetText(8984));
    CBPreviewFilter = new TQuarvoCBDropDownList(PNExecute);
    // One entry for each filter of the table, in its order, because Execute_CBPreviewFilterChange
    // uses the index of the entry directly as the index into QMesImportRecStateFilters. Sorting
    // this list would pick wrong filters.
    for (const TQMesImportRecStateFilter& Filter : QMesImportRecStateFilters)
        CBPreviewFilter->addItem(GetText(Filter.LongText));
    LBCountNew = NewLabel(PNExecute, QString());
    LBCountUpdate = NewLabel(PNExecute, QString());
    LBCountKeep = NewLabel(PNExecute, QString());
    LBCountNoImport = NewLabel(PNExecute, QString());
    LBBuildPreview = NewLabel(PNExecute, GetText(8919));
    QFont Bold = LBBuildPreview->font();
    Bold.setBold(true);
    LBBuildPreview->setFont(Bold);
    LBBuildPreview->setAlignment(Qt::AlignCenter);
    LBBuildPreview->hide();
    // Only raises the global flag; the click gets through because the progress handler processes
    // events between rows. BuildPreview clears the flag before it starts and again when it ends,
    // so an old click cannot stop the next build.
    BTCancelPreview = NewButton(PNExecute, 1652, [] { ProgressCancelled = true; });
    BTCancelPreview->setFixedWidth(200);
    BTCancelPreview->hide();
    BTProtokoll = NewButton(PNExecute, 8946, [this] { Execute_ProtocolClick(); });
    BTExecuteNow = NewButton(PNExecute, 8930, [this] { Execute_ExecuteNowClick(); });
    PCExecute = new QStackedWidget(PNExecute);
    PNExecuteGrid = new TQuarvoPanel(PCExecute);
    PNExecutePreview = new TQuarvoPanel(PNExecuteGrid);
    auto* PreviewLayout = new QVBoxLayout(PNExecutePreview);
    PreviewLayout->setContentsMargins(8, 3, 5, 5);
    // shown in the middle of the area while the preview is built; the grid follows them
    PreviewLayout->addWidget(LBBuildPreview, 0, Qt::AlignCenter);
    PreviewLayout->addWidget(BTCancelPreview, 0, Qt::AlignCenter);
    PNExecuteProtocol = new TQuarvoPanel(PCExecute);
    LBProtocol = NewLabel(PNExecuteProtocol, GetTextColon(6634));
    MemoProtocol = new TQuarvoMemo(PNExecuteProtocol);
    MemoProtocol->setReadOnly(true);
    auto* ProtocolPage = new QVBoxLayout(PNExecuteProtocol);
    ProtocolPage->addWidget(LBProtocol);
    ProtocolPage->addWidget(MemoProtocol, 1);
    auto* SaveRow = new QHBoxLayout;
    SaveRow->addStretch(1);
    SaveRow->addWidget(BTSaveProtocol);
    ProtocolPage->addLayout(SaveRow);
    PCExecute->addWidget(PNExecuteGrid);
    PCExecute->addWidget(PNExecuteProtocol);

    CBShowLegend = new TQuarvoCheckBox(PNExecute);
    CBShowLegend->setText(GetText(4879));
    // A missing registry value counts as 1, so the legend shows until the user switches it off.
    // The handler of the check box is connected further down, so setting the state here writes
    // nothing back.
    CBShowLegend->setChecked(UserRegReadInteger(QStringLiteral("ChildWindows"), QStringLiteral("Import"),
                                                QStringLiteral("ShowLegend"), 1) == 1);
    PNLegend = new TQuarvoPanel(PNExecuteGrid);
    auto* Legend = new QGridLayout(PNLegend);
    Legend->setContentsMargins(8, 2, 5, 2);
    // One legend entry. Label is the address of a member that is to receive the text label, or
    // null if nobody needs the label later.
    struct TSwatch {
        const char* Colour;
        quint16 Text;
        QLabel** Label;
    };
    // Only the fourth entry keeps its label, because UpdateExecuteControls changes its text with
    // the update type and greys it while no records are updated.
    const TSwatch Swatches[] = {{"#FFFFFF", 8910, nullptr}, {"#D7E4BC", 8911, nullptr},
                                {"#A6C26B", 8912, nullptr}, {"#B2A1C7", 8913, &LBEL_Override},
                                {"#C0504D", 8916, nullptr}, {"#D99795", 8917, nullptr},
                                {"#95B3D7", 8933, nullptr}};
    int Place = 0;
    for (const TSwatch& Swatch : Swatches) {
        auto* Colour = new QLabel(PNLegend);
        Colour->setFixedSize(24, 14);
        Colour->setStyleSheet(
            QStringLiteral("background-color: %1; border: 1px solid #808080;").arg(QLatin1String(Swatch.Colour)));
        auto* Text = new QLabel(GetText(Swatch.Text), PNLegend);
        if (Swatch.Label) *Swatch.Label = Text;
        // Four entries in a row, each taking two grid columns, one for the colour and one for the
        // text. The sixth entry has Place 5, so it goes to row 5 / 4 = 1 and to columns 2 * (5 %
        // 4) = 2 and 3.
        Legend->addWidget(Colour, Place / 4, 2 * (Place % 4));
        Legend->addWidget(Text, Place / 4, 2 * (Place % 4) + 1);
        ++Place;
    }
    PNLegend->setVisible(CBShowLegend->isChecked());

    pan_OptionsValidation = new TQuarvoPanel(PNExecute);
    FOptionsValidationFrame = new TQFRM_QMesImportOptionsValidation(pan_OptionsValidation);
    FOptionsValidationFrame->setObjectName(QStringLiteral("OptionsValidationFrame"));
    FillParent(pan_OptionsValidation, FOptionsValidationFrame);
    // The frame edits the validation object of the job itself and not a copy. A change made there
    // reaches OnOptionsValidationChanged, set in InitMethodForm, which rebuilds the preview.
    FOptionsValidationFrame->SetPropertyClassObject(FMesImport->Options()->Validation(), nullptr);

    // the preview page: its title row, the preview area and the legend
    auto* GridPage = new QVBoxLayout(PNExecuteGrid);
    auto* Title = new QHBoxLayout;
    Title->addWidget(NewLabel(PNExecuteGrid, GetText(8923) + QLatin1Char(':')));
    Title->addWidget(CBPreviewFilter);
    Title->addSpacing(15);
    Title->addWidget(CBShowLegend);
    Title->addSpacing(15);
    Title->addWidget(CBShowAllParams);
    Title->addStretch(1);
    GridPage->addLayout(Title);
    GridPage->addWidget(PNExecutePreview, 1);
    GridPage->addWidget(PNLegend);

    GBExecute = new QGroupBox(GetText(2303), PNExecute);
    auto* ExecuteLayout = new QVBoxLayout(GBExecute);
    ExecuteLayout->addWidget(PCExecute);

    GBRecordOptions = new QGroupBox(GetText(8903), PNExecute);
    auto* RecordLayout = new QVBoxLayout(GBRecordOptions);
    auto* AddRow = new QHBoxLayout;
    AddRow->addWidget(CBAddRecords);
    AddRow->addStretch(1);
    AddRow->addWidget(SB_Work_RecordOptions);
    RecordLayout->addLayout(AddRow);
    RecordLayout->addWidget(CBUpdateRecords);
    auto* SearchRow = new QHBoxLayout;
    SearchRow->addWidget(LBSearchField);
    SearchRow->addWidget(CBSearchField, 1);
    RecordLayout->addLayout(SearchRow);
    for (QWidget* W : std::initializer_list<QWidget*>{RBUpdateFull, RBUpdatePart, RBIgnore}) RecordLayout->addWidget(W);
    RecordLayout->addStretch(1);

    GBFieldOptions = new QGroupBox(GetText(3675), PNExecute);
    auto* FieldLayout = new QVBoxLayout(GBFieldOptions);
    FieldLayout->addWidget(pan_OptionsValidation);

    GBExecuteNow = new QGroupBox(GetText(4899) + QLatin1Char('/') + GetText(5963), PNExecute);
    auto* NowLayout = new QVBoxLayout(GBExecuteNow);
    for (QWidget* W : std::initializer_list<QWidget*>{LBCountNew, LBCountUpdate, LBCountKeep, LBCountNoImport,
                                                      CBOptionsDetailProtocol})
        NowLayout->addWidget(W);
    NowLayout->addStretch(1);
    auto* NowButtons = new QHBoxLayout;
    NowButtons->addWidget(BTProtokoll);
    NowButtons->addWidget(BTExecuteNow);
    NowLayout->addLayout(NowButtons);

    auto* Column = new QVBoxLayout(PNExecute);
    Column->addWidget(GBExecute, 1);
    auto* OptionsRow = new QHBoxLayout;
    OptionsRow->addWidget(GBRecordOptions);
    OptionsRow->addWidget(GBFieldOptions);
    OptionsRow->addWidget(GBExecuteNow, 1);
    Column->addLayout(OptionsRow);

    // The pattern of the option handlers: leave when code sets the control, else store the value
    // in the job first and then rebuild, since the build reads the options from the job. Without
    // the FInSetup test, SetupExecuteOptions would start a build for each control it sets.
    connect(CBAddRecords, &QCheckBox::toggled, this, [this](bool AOn) {
        if (FInSetup) return;
        GuardedCall([&] {
            FMesImport->Options()->Records()->SetAddRecords(AOn);
            BuildPreview();
        });
    });
    connect(CBUpdateRecords, &QCheckBox::toggled, this, [this](bool AOn) {
        if (FInSetup) return;
        GuardedCall([&] {
            FMesImport->Options()->Records()->SetUpdateRecords(AOn);
            BuildPreview();
        });
    });
    // Entry 1 is the search by name; any other index, also -1 for no entry, falls back to the
    // search by date.
    connect(CBSearchField, &QComboBox::currentIndexChanged, this, [this](int AEntry) {
        if (FInSetup) return;
        GuardedCall([&] {
            FMesImport->Options()->Records()->SetSearchBy(AEntry == 1 ? TQMesImportRecordSearchBy::qmirsb_SmpName
                                                                      : TQMesImportRecordSearchBy::qmirsb_SmpDate);
            BuildPreview();
        });
    });
    for (TQuarvoRadioButton* Button : {RBUpdateFull, RBUpdatePart, RBIgnore})
        connect(Button, &QRadioButton::toggled, this, [this](bool AOn) {
            // Choosing another radio button sends toggled twice, once for the button going off and
            // once for the one going on. Skipping the first leaves one rebuild per choice.
            if (FInSetup || !AOn) return;
            GuardedCall([&] {
                FMesImport->Options()->Records()->SetUpdateType(
                    RBUpdateFull->isChecked()   ? TQMesImportRecordUpdateType::qmirup_Replace
                    : RBUpdatePart->isChecked() ? TQMesImportRecordUpdateType::qmirup_Extend
                                                : TQMesImportRecordUpdateType::qmirup_Ignore);
                BuildPreview();
            });
        });
    // Just stores the choice; unlike its neighbours this handler calls no BuildPreview.
    connect(CBOptionsDetailProtocol, &QCheckBox::toggled, this, [this](bool AOn) {
        if (!FInSetup) FMesImport->Options()->Validation()->SetDetailProtocol(AOn);
    });
    // The state is read when BuildPreview decides on the visible columns of a new grid and is not
    // part of the job's options. That is why nothing is stored here and the preview is simply
    // built again.
    connect(CBShowAllParams, &QCheckBox::toggled, this, [this] {
        if (!FInSetup) GuardedCall([&] { BuildPreview(); });
    });
    connect(CBShowLegend, &QCheckBox::toggled, this, [this](bool AOn) {
        PNLegend->setVisible(AOn);
        // a help picture shows the legend without changing the user's choice
        if (!FHelpCapture)
            UserRegWriteInteger(QStringLiteral("ChildWindows"), QStringLiteral("Import"), QStringLiteral("ShowLegend"),
                                AOn ? 1 : 0);
    });
    // Needs no FInSetup test: the method leaves at once while there is no preview grid, and
    // BuildPreview applies the chosen entry to each new grid itself.
    connect(CBPreviewFilter, &QComboBox::currentIndexChanged, this,
            [this] { GuardedCall([&] { Execute_CBPreviewFilterChange(); }); });
    return PNExecute;
}

// ---- modes and texts

bool TMeth_Import_MeasurementData::IsMesDataImport() const {
    // Samples count as measurement data too, so code that must tell them apart has to ask
    // IsSampleImport as well. In the undefined mode this is false, and so is IsGenDataImport
    // outside a help picture.
    const TQMesImportMode Mode = FMesImport->ImportMode();
    return Mode == TQMesImportMode::QMesImportMesData_MesData || Mode == TQMesImportMode::QMesImportMesData_Samples;
}
bool TMeth_Import_MeasurementData::IsSampleImport() const {
    return FMesImport->ImportMode() == TQMesImportMode::QMesImportMesData_Samples;
}
bool TMeth_Import_MeasurementData::IsGenDataImport() const {
    // True for new objects and for objects to update. The help flag is asked as well, so a
    // general-data picture keeps its texts and pages whatever the mode of the job says.
    const TQMesImportMode Mode = FMesImport->ImportMode();
    return Mode == TQMesImportMode::QMesImportGenData_NewObjects ||
           Mode == TQMesImportMode::QMesImportGenData_UpdateObjects || FInHelpGenDataImport;
}

QString TMeth_Import_MeasurementData::JobCaption() const {
    return GetText(FMesImport->MethodCaptionID());
}

// Sets the texts that depend on the mode, which is why PrepareNode and SetHelpCtrlClassMode call
// it again after they have changed the mode. Without a job it leaves, as JobCaption asks the job
// for the text.
void TMeth_Import_MeasurementData::CreateHintsAndTags() {
    if (!FMesImport) return;
    setWindowTitle(JobCaption());
    Btn_DataSource->setText(GetText(3141));
    TB_ParameterLink->setText(GetText(8888));
    TB_Execute->setText(GetText(2303));
    LBHelp->SetCaption(GetText(8935) + QLatin1Char(' ') + GetText(8938) + QLatin1Char(' ') + GetText(8936) +
                       QLatin1Char(' ') + GetText(8937));
    SetModeCaptions();
}

// The second and third step reuse the same buttons, labels and lists for measuring points or
// parameters on one side and for objects or general-data fields on the other; this gives them the
// wording of the current mode.
void TMeth_Import_MeasurementData::SetModeCaptions() {
    const bool GenData = IsGenDataImport();
    TB_MesPointLink->setText(GetText(GenData ? 4140 : 6509));
    TB_MesPointLink->SetImageIndex(GenData ? 249 : 250);
    LBMesPointListDB->SetCaption(GetText(GenData ? 1408 : 2379) + QLatin1Char(':'));
    FMesPointListDB->SetListBoxColumnCaption(GenData ? 1408 : 2379);
    LBParameterDB->SetCaption(GetText(GenData ? 2516 : 6420) + QLatin1Char(':'));
}

// Each mode has four topics in step order, and the page on show picks one. In measurement mode the
// parameter page gives Topics[2], which is 8820; a page that is none of the first three counts as
// the execute page.
int TMeth_Import_MeasurementData::GetHelpID() {
    static const int MesData[] = {8818, 8819, 8820, 8821};
    static const int GenData[] = {10893, 10898, 10903, 10908};
    const int* Topics = IsGenDataImport() ? GenData : MesData;
    QWidget* Current = SplittPanel->currentWidget();
    if (Current == PNDataSource) return Topics[0];
    if (Current == PNMesPointLink) return Topics[1];
    if (Current == PNParameterLink) return Topics[2];
    return Topics[3];
}

// Fills the window with made-up contents for a help picture. Modes 1 to 4 are the steps for
// measurement data, 5 to 8 those for general data; other values are ignored. AMode 7, for example,
// is above 4 and so means general data, and (7 - 1) % 4 = 2 selects the parameter link.
void TMeth_Import_MeasurementData::SetHelpCtrlClassMode(int AMode) {
    if (AMode < 1 || AMode > 8) return;
    // From here on the preview comes from BuildHelpPreview, links are not painted as invalid, and
    // the legend switch is not written to the registry. The flag has to be set before ShowStep,
    // which already builds grids and preview.
    FHelpCapture = true;
    FInHelpGenDataImport = AMode > 4;
    FMesImport->SetImportMode(FInHelpGenDataImport ? TQMesImportMode::QMesImportGenData_UpdateObjects
                                                   : TQMesImportMode::QMesImportMesData_MesData);
    CreateHintsAndTags();
    TQClass_QMesImportMesPointLink& Points = *FMesImport->MesPointLink();
    TQClass_QMesImportParameterLink& Params = *FMesImport->ParameterLink();
    const QString Column = QStringLiteral("MESPOINT");
    {
        // Clearing and filling the combo boxes changes their current entry; the guard keeps the
        // change handlers from refreshing a page whose sample data is not complete yet.
        ScopedValue Guard(FInSetup, true);
        CBMesPointLinkField->clear();
        CBMesPointLinkField->addItem(Column);
        CBDataObjectType->clear();
        CBDataObjectType->addItem(GetText(FInHelpGenDataImport ? 2516 : 6420));
    }
    Points.SetLinkField(Column);
    Points.LinkItems()->ClearRecords();
    Points.AddLink(QStringLiteral("P 1"), QStringLiteral("Point 1"));
    Points.AddLink(QStringLiteral("P 2"), QStringLiteral("Point 2"));
    Params.LinkItems()->ClearRecords();
    Params.DataSourceItems().Clear();
    auto Fields = CreateRoot<TQClass_FieldDefs>();
    // Makes two fields, PAR 1 and PAR 2, and links them to the columns PAR1 and PAR2 with the
    // factors 1 and 10. The columns also go into the source items.
    for (int i = 1; i <= 2; ++i) {
        TQClass_FieldDef* Field = Fields->AddField(QStringLiteral("PAR %1").arg(i), QStringLiteral("N"), 10, 3);
        Field->SetField_Long(QStringLiteral("Parameter %1").arg(i));
        Params.DataSourceItems().Add(QStringLiteral("PAR%1").arg(i));
        Params.AddLink(Field, QStringLiteral("PAR%1").arg(i), i == 1 ? QStringLiteral("1") : QStringLiteral("10"));
    }
    // ShowStep clears and refills the lists of its page, so the extra sample entries have to be
    // added after it; added before, they would be gone from the picture.
    switch ((AMode - 1) % 4) {
    case 0:
        ShowStep(FMesImport->DataSource());
        break;
    case 1:
        ShowStep(FMesImport->MesPointLink());
        FMesPointListDB->AddListBoxText(QStringLiteral("P 3"));
        FMesPointListData->AddListBoxText(QStringLiteral("Point 3"));
        FMesPointListData->AddListBoxText(QStringLiteral("Point 4"));
        break;
    case 2:
        ShowStep(FMesImport->ParameterLink());
        FParameterListDB->AddListBoxText(QStringLiteral("Parameter 3"))->SetTexts(1, QStringLiteral("PAR 3"));
        FParameterListData->AddListBoxText(QStringLiteral("PAR3"));
        break;
    default:
        // Switches the legend on for the picture. The handler then runs, but as FHelpCapture is
        // set it does not overwrite the user's setting.
        CBShowLegend->setChecked(true);
        ShowStep(FMesImport->Options());
        break;
    }
}

// The one place that decides which table the preview shows. The drawing code asks here too, so its
// field indexes fit the table in the grid during a help picture as well. The result can be null
// when no preview has been built.
TQClass_Table* TMeth_Import_MeasurementData::PreviewTable() const {
    return FHelpCapture ? FHelpPreview.get() : FMesImport->ImportData();
}

// Makes a table of seven sample rows on the system structure DATTABS plus three parameters, with
// rows that show the different states of cells. It is made anew at each call and kept in
// FHelpPreview, because the grid goes on showing it.
void TMeth_Import_MeasurementData::BuildHelpPreview() {
    FHelpPreview = CreateRoot<TQClass_Table>();
    if (QuarvoSystemStructures)
        QuarvoSystemStructures->GetSystemStructureWithExt(QStringLiteral("DATTABS"), FHelpPreview->TableStructure());
    TQClass_FieldDefs& Fields = *FHelpPreview->TableStructure()->GetFieldDefs();
    // The index of the first parameter, taken before the fields are added. Values and cell states
    // below address the parameters as First + 0 to First + 2.
    const int First = Fields.Count();
    for (int i = 1; i <= 3; ++i) {
        TQClass_FieldDef* Field = Fields.AddField(QStringLiteral("PAR%1").arg(i), QStringLiteral("C"), 20, 0);
        Field->SetField_Long(GetText(6157) + QStringLiteral(" %1").arg(i));
        // BuildPreview shows a parameter only if its ValueCount is 1, unless all parameters are
        // asked for. Without this line the three sample columns would be hidden.
        Field->ValueCount = 1;
    }
    const int Date = FHelpPreview->FindFieldIndex(QStringLiteral("SMPDATE"));
    // Row 3 has no date and is marked as invalid there, row 5 has an unreadable value in the
    // second parameter, and row 1 shows a calculated value in the third. The numbers run on: row 2
    // gets 1.5 + 2 = 3.5, then 13.5 and 23.5.
    for (int r = 0; r < 7; ++r) {
        TQClass_Record& Record = *FHelpPreview->AppendRecord();
        if (Date >= 0 && r != 3) Record.SetValue(Date, QDate(2030, 5, 1 + r).toString(QStringLiteral("dd.MM.yyyy")));
        for (int i = 0; i < 3; ++i) Record.SetValue(First + i, FloatToStrGeneralPoint(1.5 + r + i * 10));
        auto Info = CreateRoot<TQClass_QMesImportRecordInfo>();
        Info->SetRecordState(TQMesImportRecordState::qmirs_NewImport);
        if (r == 1) Info->ValueInfos()->AddUpdateInfo(First + 2, TQMesImportValueUpdateState::qmius_Calculate);
        if (r == 3 && Date >= 0)
            Info->ValueInfos()->AddValidInfo(Date, TQMesImportValueValidState::qmivs_IsInValidEmpty, GetText(1944));
        if (r == 5) {
            Record.SetValue(First + 1, QStringLiteral("n.d."));
            Info->ValueInfos()->AddValidInfo(First + 1, TQMesImportValueValidState::qmivs_IsInValid, GetText(6157));
        }
        // The record takes over the info object, so Info is empty afterwards; all states have to
        // be entered before this line.
        Record.SetRecordClassData(std::move(Info));
    }
}

// ---- accepting a node

bool TMeth_Import_MeasurementData::PrepareNode() {
    // Accepts or refuses the tree node and sets up the job for it. A refusal returns false, in
    // some cases after a message to the user, and the first step is shown only when everything is
    // in place. The mode and the database are then already set in the job, so a false result means
    // that the window must not be used.
    TQOM_Elementar* Node = QOMClass();
    if (!Node) return false;
    FDatabase = Node->GetDatabase();
    if (!FDatabase) return false;
    // A measuring query is kept out here, since it takes the same mode as a single measuring point
    // and not one of the object-query modes.
    const bool ObjectQuery = dynamic_cast<TQOMDB_ObjectQuery*>(Node) && !dynamic_cast<TQOMDB_MesQuery*>(Node);
    // Measuring points and measuring queries lead to measurement values, object lists and database
    // nodes to new objects. An object query fits two methods, and MIdent decides: the general-data
    // import updates the objects found, any other call imports samples for them. All other nodes
    // leave the mode undefined.
    TQMesImportMode Mode = TQMesImportMode::QMesImport_Undefined;
    if (dynamic_cast<TQOMDB_MesPoint*>(Node) || dynamic_cast<TQOMDB_MesQuery*>(Node))
        Mode = TQMesImportMode::QMesImportMesData_MesData;
    else if (ObjectQuery)
        Mode = MIdent == TMethodIdent::CWT_ImportGeneralData ? TQMesImportMode::QMesImportGenData_UpdateObjects
                                                             : TQMesImportMode::QMesImportMesData_Samples;
    else if (dynamic_cast<TQOMDB_Objects*>(Node) || dynamic_cast<TQOMDB_Database*>(Node))
        Mode = TQMesImportMode::QMesImportGenData_NewObjects;
    // The mode has to be set before the branches below, as IsGenDataImport and IsSampleImport read
    // it from the job.
    FMesImport->SetImportMode(Mode);
    FMesImport->SetDatabase(FDatabase);
    if (Mode == TQMesImportMode::QMesImport_Undefined) return false;
    // Comes before the Prepare methods, which ask the node for its DataEdit information.
    Node->DataEdit_Prepare();
    if (IsGenDataImport() ? !PrepareGenDataNode(*Node) : !PrepareMesDataNode(*Node)) return false;
    if (!Node->PRJ_ID().isEmpty()) FMesImport->SetCurrentProjectID(Node->PRJ_ID());
    SetStepButtons();
    CreateHintsAndTags();
    ShowStep(FMesImport->DataSource());
    return true;
}

// Checks step by step that a measurement or sample import has what it needs: a description with
// data types, measuring points and at least one type that can be imported. The first thing missing
// is reported, and the result is false.
bool TMeth_Import_MeasurementData::PrepareMesDataNode(TQOM_Elementar& ANode) {
    const TQClass_MeasurementDescription* Description = FDatabase->MeasurementDescription();
    if (IsSampleImport()) {
        // PrepareSampleImport reads the object type and the investigation types out of this
        // information, so it has to be fetched first. Here the first type only is wanted, while
        // the import of values below asks for all of them.
        ANode.DataEdit_GetNodeInfo(*FDataEditNodeInfo, TNodeInvTypeCollection::ColNodeInvTypeFirstOnly);
        if (!Description || !PrepareSampleImport()) {
            MsgDlg(GetText(8979) + QLatin1Char('\n') + GetText(8980), GetText(6125), TMsgDlgType::mtInformation);
            return false;
        }
        // samples are only added
        FMesImport->Options()->Records()->SetAddRecords(true);
        FMesImport->Options()->Records()->SetUpdateRecords(false);
    } else {
        if (!Description || Description->DataTypes()->Count() == 0) {
            MsgDlg(GetText(5160), JobCaption(), TMsgDlgType::mtInformation);
            return false;
        }
        ANode.DataEdit_GetNodeInfo(*FDataEditNodeInfo, TNodeInvTypeCollection::ColNodeInvTypeAll);
    }
    const QString NoPoints = GetText(8889) + QLatin1Char('\n') + GetText(8890);
    // The order of the conditions counts: without investigation types PrepareMesPoints is not
    // tried at all. Both cases give the same message, as in both there is no point to import to.
    if (FDataEditNodeInfo->NodeInvTypes()->Count() == 0 || !PrepareMesPoints(ANode)) {
        MsgDlg(NoPoints, JobCaption(), TMsgDlgType::mtInformation);
        return false;
    }
    if (!FillDataTypeList()) {
        MsgDlg(GetText(6137), JobCaption(), TMsgDlgType::mtInformation);
        return false;
    }
    // With several points the user has to say which row belongs to which. A single measuring point
    // is itself the target of all rows, so it is given to the job directly and the link step is
    // hidden.
    FUsesLinkStep = true;
    if (auto* Point = dynamic_cast<TQOMDB_MesPoint*>(&ANode)) {
        FMesImport->SetDestinationMesPoint(Point->INV_ID());
        FUsesLinkStep = false;
    }
    return true;
}

// Prepares the import of general data. New objects need no link step, and their type is chosen
// from a list. For an update the type comes from the node, and the objects are found by a field,
// so the link step is shown but cannot be paired by hand.
bool TMeth_Import_MeasurementData::PrepareGenDataNode(TQOM_Elementar& ANode) {
    FImportFilePreview->SetFormatOptionsVisible(false);
    // the link step only shows the assignment of the first rows: its lists cannot be paired, neither by a drag
    // nor by a double click
    for (TQuarvoCxTreeList* List : {FMesPointListDB, FMesPointListData}) {
        List->unsetCursor();
        List->viewport()->setAcceptDrops(false);
        // Removes all connections of this signal to the form, not the first one alone.
        // MesPointLink_OnDblClick tests the mode as well, so a call by another way makes no link
        // either.
        disconnect(List, &QAbstractItemView::doubleClicked, this, nullptr);
    }
    // The vector holds plain pointers; clearing it right after the deletion leaves none of them
    // dangling.
    qDeleteAll(FMesPointPairing);
    FMesPointPairing.clear();
    // The mode leaves no choice: either records are added or they are updated. ShowStep sets the
    // same pair again before the execute step, because a configuration loaded in between may have
    // replaced the options.
    const bool New = FMesImport->ImportMode() == TQMesImportMode::QMesImportGenData_NewObjects;
    FMesImport->Options()->Records()->SetAddRecords(New);
    FMesImport->Options()->Records()->SetUpdateRecords(!New);
    if (New) {
        FUsesLinkStep = false;
        FillObjectTypeList();
        return true;
    }
    // The update works on one object type, hence the first only. Without a type there are no
    // fields to link, and the node is refused with a message.
    ANode.DataEdit_GetNodeInfo(*FDataEditNodeInfo, TNodeInvTypeCollection::ColNodeInvTypeFirstOnly);
    const QString ObjectType = FDataEditNodeInfo->ObjectTypeDesc();
    if (ObjectType.isEmpty()) {
        MsgDlg(GetText(6026) + QLatin1Char('\n') + GetText(6027), JobCaption(), TMsgDlgType::mtInformation);
        return false;
    }
    FUsesLinkStep = true;
    // Must precede FillGenDataFieldList, which looks up the structure of exactly this type in the
    // job.
    FMesImport->ParameterLink()->SetDataObjectTypeDesc(ObjectType);
    FillGenDataFieldList();
    const TQClass_ObjectTypeDefinitions* Definitions = FDatabase->ObjectTypeDefinitions();
    // The type may be unknown to the definitions; the label then stays empty, and the import goes
    // on with the descriptor alone.
    const TQClass_ObjectType* Type = Definitions ? Definitions->FindObjectType(ObjectType, false) : nullptr;
    LBMesEditDataType->SetCaption(Type ? Type->GetUserClassName() : QString());
    LBMesEditDataType->show();
    CBDataObjectType->hide();
    return true;
}

// Lists the general-data fields by which objects to update can be found. The entry shows the long
// name with the field name in brackets, and the field name is also stored as item data, from which
// the handler reads it; the visible text is never taken apart.
void TMeth_Import_MeasurementData::FillGenDataFieldList() {
    ScopedValue Guard(FInSetup, true);
    CBMesPointLinkDBField->clear();
    const TQClass_ObjectTypeDefinitions* Definitions = FDatabase ? FDatabase->ObjectTypeDefinitions() : nullptr;
    const TQClass_TableStructure* General =
        Definitions ? Definitions->FindObjectTypeCoreStructure(FMesImport->ParameterLink()->DataObjectTypeDesc(), 1,
                                                               false, -1)
                    : nullptr;
    if (!General) return;
    const QString Chosen = FMesImport->MesPointLink()->GenDataField();
    const TQClass_FieldDefs& Fields = *General->GetFieldDefs();
    // Begins at index 2, so the first two fields of the core structure are not offered for finding
    // an object.
    for (int i = 2; i < Fields.Count(); ++i) {
        const TQClass_FieldDef* Field = Fields.FieldDef(i);
        CBMesPointLinkDBField->addItem(Field->Field_Long() + QStringLiteral(" [") + Field->Field_Name() +
                                           QLatin1Char(']'),
                                       Field->Field_Name());
        // Restores the choice held by the job. Field names are compared without case, so a name
        // saved in another spelling is found as well.
        if (Field->Field_Name().compare(Chosen, Qt::CaseInsensitive) == 0)
            CBMesPointLinkDBField->setCurrentIndex(CBMesPointLinkDBField->count() - 1);
    }
}

void TMeth_Import_MeasurementData::MesPointLink_GenDataFieldChange() {
    // An index of -1 appears when the list is emptied; there is no field to take over then.
    if (FInSetup || CBMesPointLinkDBField->currentIndex() < 0) return;
    FMesImport->MesPointLink()->SetGenDataField(CBMesPointLinkDBField->currentData().toString());
    RefreshMesPointLinkStep(true);
}

// Offers the object types of the system-wide definitions for new objects. If the definitions are
// missing, the list stays empty, and no type is set.
void TMeth_Import_MeasurementData::FillObjectTypeList() {
    ScopedValue Guard(FInSetup, true);
    CBDataObjectType->clear();
    std::vector<std::pair<QString, QString>> Entries;
    if (QuarvoObjectTypeDefinitions)
        if (const TQClass_ObjectTypes* Types = QuarvoObjectTypeDefinitions->ObjectTypes())
            for (int i = 0; i < Types->Count(); ++i)
                Entries.emplace_back(Types->ObjectType(i)->GetUserClassName(), Types->ObjectType(i)->Descriptor());
    SetDataObjectTypeEntries(Entries);
}

// Looks for the sample table of the object type and hands it to the job; the result is false if
// there is none or if its description names no investigation type. The caller must have fetched
// the node information and checked that the database has a measurement description, as the end of
// this method uses it untested.
bool TMeth_Import_MeasurementData::PrepareSampleImport() {
    // Cleared first, because FSampleINVTypeDesc is the test for success at the end; a value left
    // from an earlier node would let the check pass.
    FSampleINVTypeDesc.clear();
    FSampleTableDesc.clear();
    const QString ObjectType = FDataEditNodeInfo->ObjectTypeDesc();
    const TQClass_ObjectTypeDefinitions* Definitions = FDatabase->ObjectTypeDefinitions();
    if (FDataEditNodeInfo->NodeInvTypes()->Count() > 0 && Definitions) {
        if (const TQClass_TableStructure* Samples =
                Definitions->FindObjectTypeDataStructure(ObjectType, SampleTableType, false, -1)) {
            // The structure found belongs to the definitions of the database. The job takes
            // ownership of what it is given, so it gets a copy.
            auto Copy = CreateRoot<TQClass_TableStructure>();
            Copy->AssignClass(Samples);
            if (const TQClass_TableDescription* Desc = Samples->GetDescription())
                FSampleINVTypeDesc = Desc->Tab_InvestigationType();
            FSampleTableDesc = Samples->StructureDescriptor();
            FMesImport->SetSampleTableStructure(std::move(Copy));
            FMesImport->PrepareSampleDataStructure(*FDatabase, ObjectType);
        }
    }
    if (FSampleINVTypeDesc.isEmpty()) return false;
    // The description gets an extra, empty data type that stands for the sample import. The flag
    // set next makes DoneMethodForm remove it, so the two lines belong together.
    FDatabase->MeasurementDescription()->DATATYPE_AddEmptyDataTypeSampleImport(FSampleINVTypeDesc);
    FSampleDataTypeAdded = true;
    return true;
}

// Collects the objects of the executed query as lines of identifier, tab and visible name, the
// form PrepareMesPoints takes apart. Without an executed query no line is added, and the caller
// then reports that there are no points.
void TMeth_Import_MeasurementData::AddSampleMesPoints(TQOM_Elementar& ANode, TStringList& ALines) {
    TQClass_QQQuery* Query = ANode.ExecutedObjectQueryNeeded();
    const TQClass_ObjectTypeDefinitions* Definitions = FDatabase->ObjectTypeDefinitions();
    if (!Query || !Query->IsExecuted() || !Definitions) return;
    const TQClass_QQResultObjects& Objects = *Query->QueryResult()->Objects();
    for (int i = 0; i < Objects.Count(); ++i) {
        const TQClass_QQResultObject& Object = *Objects.ResultObject(i);
        const TObjectLOCRegistryItem* Entry = FDatabase->OBJECT_LOCRegistryItemNeeded(Object.PRJID(), Object.LocationID());
        // Objects that are not registered, or whose type has no sample table of this kind, are
        // left out, as a sample could not be stored for them.
        if (!Entry || !Definitions->FindObjectTypeDataStructure(Entry->ObjectType(), FSampleTableDesc)) continue;
        ALines.Add(Object.INVID() + QLatin1Char('\t') + Object.VisName());
    }
}

// Gathers the measuring points as lines "code, tab, name", removes empty and repeated codes and
// gives the rest to the job. False means that no point is left.
bool TMeth_Import_MeasurementData::PrepareMesPoints(TQOM_Elementar& ANode) {
    TStringList Names;
    if (IsSampleImport()) {
        AddSampleMesPoints(ANode, Names);
    } else {
        const TQClass_MESEditInvTypes& Types = *FDataEditNodeInfo->NodeInvTypes();
        for (int i = 0; i < Types.Count(); ++i) {
            TStringList InvIDs;
            TStringList TypeNames;
            ANode.MESEdit_GetInvIDList(*Types.Entry(i), InvIDs, TypeNames);
            // The second list is the one used; its lines are read as code and name below.
            for (int k = 0; k < TypeNames.Count(); ++k) Names.Add(TypeNames.Strings(k));
        }
    }
    TStringList Lines;
    QStringList Seen;
    for (int k = 0; k < Names.Count(); ++k) {
        const QString Line = Names.Strings(k);
        const QString Code = Line.section(QLatin1Char('\t'), 0, 0);
        // A point can be reached through more than one investigation type and would then be listed
        // twice. The first line of a code wins: of "P1, tab, Well" and "P1, tab, Shaft" only the
        // first is kept. Codes are compared with case.
        if (Code.isEmpty() || Seen.contains(Code)) continue;
        Seen << Code;
        // The job works with codes, while the list shows names; RefreshMesPointLinkStep looks up
        // the name of a code here.
        FMesPointNames.insert(Code, Line.section(QLatin1Char('\t'), 1, 1));
        Lines.Add(Line);
    }
    if (Lines.Count() == 0) return false;
    FMesImport->MesPointLink()->SetupMesPoints(Lines);
    return true;
}

// Takes the parameters of a caller that has already fixed the data type. Parameters of another
// class are ignored. The list is not copied: FMesEditParameters points into the caller's object,
// and Execute_ExecuteNowClick writes its result there, so the list has to live as long as the
// import can run.
void TMeth_Import_MeasurementData::AssignStartParams(TQ_Quarvo* Params) {
    auto* List = dynamic_cast<TQClass_StringList*>(Params);
    if (!List) return;
    FMesEditParameters = List;
    FMesImport->ParameterLink()->SetDataObjectTypeDesc(List->GetValue(QStringLiteral("DATATYPE")));
    // An empty value leaves PARSMPID as it is. Text that is not a number would give 0, the result
    // of toInt on failure.
    const QString ParentSample = List->GetValue(QStringLiteral("PARSMPID"));
    if (!ParentSample.isEmpty()) FMesImport->PARSMPID = ParentSample.toInt();
    LBMesEditDataType->SetCaption(List->GetValue(QStringLiteral("Name")));
    LBMesEditDataType->show();
    CBDataObjectType->hide();
    // With the parameters set, FillDataTypeList offers just the given type. If the database is not
    // known yet, PrepareNode fills the list later by way of PrepareMesDataNode.
    if (FDatabase) FillDataTypeList();
}

void TMeth_Import_MeasurementData::SetStepButtons() {
    TB_MesPointLink->setVisible(FUsesLinkStep);
}

// ---- steps

void TMeth_Import_MeasurementData::FreeExecutePreview() {
    // Deleting the widget also takes it out of its parent's layout. The pointer is set to null
    // because the filter handler and a later call of this method rely on it; deleting a null
    // pointer does nothing.
    delete FExecutePreview;
    FExecutePreview = nullptr;
}

// After this, the refresh methods find no grid and build a new one, even if they are asked to keep
// it.
void TMeth_Import_MeasurementData::FreeGrids() {
    delete FMesPointLinks;
    FMesPointLinks = nullptr;
    delete FParameterLinks;
    FParameterLinks = nullptr;
    FreeExecutePreview();
}

// Switches to the step that belongs to the given part of the job; anything other than the data
// source or the two link objects counts as the execute step. Page, button, help text and contents
// change together here, so steps should not be switched by setting the page alone.
void TMeth_Import_MeasurementData::ShowStep(TQ_Quarvo* AStepObject) {
    // Objects to update are found by the value of the link column, so one value in several rows
    // would point to the same object more than once. The test stands before FreeGrids, so the page
    // on show keeps its grid when the step is refused.
    if (FMesImport->ImportMode() == TQMesImportMode::QMesImportGenData_UpdateObjects &&
        AStepObject == FMesImport->Options() &&
        FMesImport->HasDuplicateObjectTypeLinkItems(FImportFilePreview->ImportHelper()->ImportData())) {
        MsgDlg(Format(GetText(4632), {FMesImport->MesPointLink()->LinkField()}) + QLatin1Char('\n') + GetText(4633),
               JobCaption(), TMsgDlgType::mtInformation);
        return;
    }
    // One step's grids are live at a time. The tables they show belong to the job and keep their
    // contents, so nothing the user linked is lost by this.
    FreeGrids();
    setWindowTitle(JobCaption());
    const bool GenData = IsGenDataImport();
    if (GenData && MethodImages48 && MethodImages48->size() > 121)
        ImageMethod->setPixmap(MethodImages48->at(121).pixmap(48, 48));
    if (AStepObject == FMesImport->DataSource()) {
        SplittPanel->setCurrentWidget(PNDataSource);
        Btn_DataSource->setChecked(true);
        if (GenData)
            LBHelp->SetCaption(
                GetText(FMesImport->ImportMode() == TQMesImportMode::QMesImportGenData_NewObjects ? 4161 : 4150) +
                QLatin1Char(' ') + GetText(4151) + QLatin1Char(' ') + GetText(4152));
        else
            LBHelp->SetCaption(GetText(8935) + QLatin1Char(' ') + GetText(8938) + QLatin1Char(' ') + GetText(8936) +
                               QLatin1Char(' ') + GetText(8937));
    } else if (AStepObject == FMesImport->MesPointLink()) {
        SplittPanel->setCurrentWidget(PNMesPointLink);
        TB_MesPointLink->setChecked(true);
        // measurement points are linked by hand, objects to update by a field of their general data
        LBHelp->SetCaption(GenData ? GetText(6033) + QLatin1Char(' ') + GetText(6034)
                                   : GetText(8886) + QLatin1Char(' ') +
                                         Format(GetText(8885), {GetText(2379), GetText(3141)}));
        // The grid has just been freed, and false says so: lists and grid are built from the job
        // as it is now, including changes of the data source made since the last visit.
        RefreshMesPointLinkStep(false);
    } else if (AStepObject == FMesImport->ParameterLink()) {
        SplittPanel->setCurrentWidget(PNParameterLink);
        TB_ParameterLink->setChecked(true);
        const QString Pair = GetText(8892);
        if (FMesImport->ImportMode() == TQMesImportMode::QMesImportGenData_NewObjects)
            LBHelp->SetCaption(GetText(4153) + QLatin1Char(' ') + Format(Pair, {GetText(2516), GetText(3141)}));
        else if (GenData)
            LBHelp->SetCaption(Format(Pair, {GetText(1982), GetText(3141)}));
        else
            LBHelp->SetCaption(GetText(8891) + QLatin1Char(' ') + Format(Pair, {GetText(6420), GetText(3141)}));
        RefreshParameterLinkStep(false);
    } else {
        SplittPanel->setCurrentWidget(PNExecute);
        TB_Execute->setChecked(true);
        LBHelp->SetCaption(GetText(8971) + QLatin1Char(' ') + GetText(8972) + QLatin1Char(' ') + GetText(8975) +
                           QLatin1Char(' ') + Format(GetText(8973), {GetText(8930)}));
        // Validation, search field, ignoring and the extra record options concern measurement
        // records, so general data is shown without them.
        for (QWidget* W : std::initializer_list<QWidget*>{GBFieldOptions, CBShowAllParams, LBSearchField,
                                                          CBSearchField, RBIgnore, SB_Work_RecordOptions})
            W->setVisible(!GenData);
        if (GenData) {
            // the mode decides the record options
            const bool New = FMesImport->ImportMode() == TQMesImportMode::QMesImportGenData_NewObjects;
            FMesImport->Options()->Records()->SetAddRecords(New);
            FMesImport->Options()->Records()->SetUpdateRecords(!New);
            // The objects found by the query must be in the job before the preview is built,
            // because the rows to update are compared with them. For new objects the call does
            // nothing.
            CheckBuildQueryContent();
        }
        // Goes back from the protocol of an earlier execution to the grid. This has to come before
        // SetupExecuteOptions, whose BuildPreview enables the controls according to the page on
        // show.
        ShowPreviewPage(false);
        SetupExecuteOptions();
    }
}

// The data source button has two uses: if its page is already showing and no data is loaded, it
// opens the file dialog; otherwise it goes to the page. The other buttons go to their step.
void TMeth_Import_MeasurementData::TB_ClassClick(TQuarvoSpeedButton* AButton) {
    if (AButton == Btn_DataSource) {
        if (SplittPanel->currentWidget() == PNDataSource && !FImportFilePreview->ImportHelper()->HasImportData())
            FImportFilePreview->OpenFile();
        else
            ShowStep(FMesImport->DataSource());
    } else if (AButton == TB_MesPointLink) {
        ShowStep(FMesImport->MesPointLink());
    } else if (AButton == TB_ParameterLink) {
        ShowStep(FMesImport->ParameterLink());
    } else {
        ShowStep(FMesImport->Options());
    }
}

// ---- data source

void TMeth_Import_MeasurementData::DataSource_OnDataSourceChange() {
    // Carries a change of the file, table or header setting into the job and refills what depends
    // on the column names. Links already made are not deleted, so they can be used for the next
    // file of the same layout.
    if (FInSetup) return;
    TQuarvoImportHelper& Helper = *FImportFilePreview->ImportHelper();
    FMesImport->DataSource()->SetFirstLineHeader(FImportFilePreview->FirstLineHeader());
    FMesImport->DataSource()->SetTableName(Helper.SelectedTable());
    {
        // Clearing the box changes its text to empty; unguarded, the handler would take that as a
        // new link field. The guard ends with the block and is set again for the filling below.
        ScopedValue Guard(FInSetup, true);
        CBMesPointLinkField->clear();
    }
    TQClass_QMesImportMesPointLink& Points = *FMesImport->MesPointLink();
    TQClass_QMesImportParameterLink& Params = *FMesImport->ParameterLink();
    if (Helper.HasImportData()) {
        TStringList Names;
        Helper.GetSourceFieldNames(Names);
        // This list keeps the order of the source, in which the columns go into the parameter
        // items below. Only the copy made for the combo box is sorted.
        QStringList Sorted;
        for (int i = 0; i < Names.Count(); ++i) Sorted << Names.Strings(i);
        const TQClass_Table* Table = Helper.ImportData();
        // The link field survives a change of file if the new table has a column of that name;
        // otherwise the first column takes its place. With "MESPOINT" chosen, a new file without
        // it and with "ID" in front gives "ID". The data must have at least one column.
        if (Points.LinkField().isEmpty() || Table->FindFieldIndex(Points.LinkField()) < 0)
            Points.SetLinkField(Table->TableStructure()->GetFieldDefs()->FieldDef(0)->Field_Name());
        {
            ScopedValue Guard(FInSetup, true);
            QStringList Items = Sorted;
            Items.sort(Qt::CaseInsensitive);
            CBMesPointLinkField->addItems(Items);
            CBMesPointLinkField->setCurrentIndex(CBMesPointLinkField->findText(Points.LinkField()));
        }
        // Comes after the link field is settled, as everywhere in this class: a changed link field
        // is followed by a new setup of the source items.
        Points.SetupDataSourceItems(Table);
        Params.DataSourceItems().Clear();
        for (const QString& Name : Sorted) Params.DataSourceItems().Add(Name);
        Params.CheckDataSourceUnits();
    } else {
        // Without data there is nothing left to link to, so the source items of both link parts
        // are emptied.
        Points.DataSourceItems().Clear();
        Params.DataSourceItems().Clear();
    }
    setWindowTitle(JobCaption() + QStringLiteral(": ") + FImportFilePreview->ImportFile());
}

void TMeth_Import_MeasurementData::DataSource_OnDateFormatChange() {
    if (!FInSetup) FMesImport->DataSource()->SetDateFormat(FImportFilePreview->EditDateFormat()->text());
}

void TMeth_Import_MeasurementData::DataSource_OnAfterDeleteRecords() {
    // Deleted rows may have held the last occurrence of a value in the link column, so the source
    // values are collected again from what remains.
    if (!FInSetup) FMesImport->MesPointLink()->SetupDataSourceItems(FImportFilePreview->ImportHelper()->ImportData());
}

// ---- link grids

TQuarvoCxGrid* TMeth_Import_MeasurementData::NewLinkGrid(TQuarvoPanel* AParent, TQClass_Table* ATable,
                                                         const QString& ASortField) {
    // Makes the grid for a table of links. The parent needs a layout, and the table has to outlive
    // the grid; it belongs to the job, and DoneMethodForm frees the grids first. A sort field that
    // the table lacks is passed over.
    auto* Grid = new TQuarvoCxGrid(AParent);
    AParent->layout()->addWidget(Grid);
    Grid->WithoutCustomization();
    TQuarvoCxTableView* View = Grid->QuarvoRootLevelView();
    View->Initialize(ATable, false);
    if (View->GroupByBox()) View->GroupByBox()->hide();
    const int SortColumn = ATable->FindFieldIndex(ASortField);
    if (SortColumn >= 0) View->SortByColumn(SortColumn);
    View->MainView()->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Grid->show();
    return Grid;
}

// ---- measuring-point link

void TMeth_Import_MeasurementData::RefreshMesPointLinkStep(bool AKeepGrid) {
    // Lists the points and source values that have no link yet and shows the links made. With
    // AKeepGrid an existing grid is told of the new data and keeps its focus; otherwise it is
    // built anew. Objects to update have their own version.
    if (IsGenDataImport()) {
        RefreshObjectLinkStep(AKeepGrid);
        return;
    }
    TQClass_QMesImportMesPointLink& Points = *FMesImport->MesPointLink();
    // The update brackets keep the list from repainting and sorting after each single entry.
    FMesPointListDB->BeginUpdate();
    FMesPointListDB->Clear();
    // Has to be emptied along with the list, because its pairs hold pointers to the nodes that
    // Clear has just deleted.
    FMesPointCodes.clear();
    for (int i = 0; i < Points.INVIDs().Count(); ++i) {
        const QString Code = Points.INVIDs().Strings(i);
        if (Points.HasMesPointQuarvo(Code)) continue;
        // A code without a known name shows itself. The search below works on the text shown, so
        // such a point is found by its code.
        const QString Name = FMesPointNames.value(Code, Code);
        if (!MatchesSearch(Name, EDMesPointDBSearch->text())) continue;
        // Remembers which node stands for which code. Names may occur twice, so the code could not
        // be found again from the text of an entry.
        FMesPointCodes.emplace_back(FMesPointListDB->AddListBoxText(Name), Code);
    }
    FMesPointListDB->EndUpdate();
    FMesPointListData->BeginUpdate();
    FMesPointListData->Clear();
    for (int i = 0; i < Points.DataSourceItems().Count(); ++i) {
        const QString Value = Points.DataSourceItems().Strings(i);
        if (Points.HasMesPointDataSource(Value) || !MatchesSearch(Value, EDMesPointDataSearch->text())) continue;
        FMesPointListData->AddListBoxText(Value);
    }
    FMesPointListData->EndUpdate();
    if (AKeepGrid && FMesPointLinks) {
        FMesPointLinks->QuarvoRootLevelView()->DataChanged();
    } else {
        delete FMesPointLinks;
        FMesPointLinks = NewLinkGrid(PNMesPointsLinks, Points.LinkItems(), QStringLiteral("$%MESPOINTLINK"));
        FMesPointLinks->QGrid_OnCellDrawOptions = [this](TQuarvoCxTableView*, TQClass_Record* R, TQClass_FieldDef*, int,
                                                         bool, TColor& Background, TColor& Text, QString&,
                                                         TQuarvoCxFontStyles&) {
            Text = clBlack;
            // The test runs at each drawing, so a link turns red or normal as soon as the data
            // source or the points change and the grid repaints. In a help picture the sample
            // links fit no real data and are not marked.
            if (R && !FHelpCapture && !FMesImport->MesPointLink()->IsValidLink(R)) Background = clInvalidLink;
        };
        FMesPointLinks->QGrid_OnFocusedRecordChanged = [this](auto&&...) { UpdateMesPointButtons(); };
    }
    UpdateMesPointButtons();
}

void TMeth_Import_MeasurementData::CheckBuildQueryContent() {
    // Loads the present general data of the query's objects into the job. It matters for the
    // update of objects alone; in the other modes, or without a node or a query, nothing happens.
    TQOM_Elementar* Node = QOMClass();
    if (FMesImport->ImportMode() != TQMesImportMode::QMesImportGenData_UpdateObjects || !Node) return;
    if (TQClass_QQQuery* Query = Node->ExecutedObjectQueryNeeded())
        FMesImport->CheckBuildQueryContent(FDatabase, *Query);
}

void TMeth_Import_MeasurementData::RefreshObjectLinkStep(bool AKeepGrid) {
    // The object-link page in general-data mode. Both lists are for information and show all
    // values, not just the free ones, and the grid shows how the first rows of the file were
    // assigned by the chosen field.
    TQClass_QMesImportMesPointLink& Points = *FMesImport->MesPointLink();
    // The buttons for links made by hand have no meaning here. The field box takes the place of
    // the hidden button in the same grid cell.
    for (QWidget* W : std::initializer_list<QWidget*>{BTMesPointAuto, BTMesPointDelete, BTMesPointDeleteAll,
                                                      BTMesPointImport})
        W->hide();
    CBMesPointLinkDBField->show();
    LBLinkPrevHint->show();
    // The list of objects below is read from the query content, so it must be loaded first.
    CheckBuildQueryContent();
    QStringList Objects;
    // If the content has no such field, the list stays empty instead of reading from column -1.
    if (const TQClass_Table* Content = FMesImport->QueryContent())
        if (const int Field = Content->FindFieldIndex(Points.GenDataField()); Field >= 0)
            for (int i = 0; i < Content->RecordCount(); ++i) Objects << Content->GetRecord(i)->GetValue(Field);
    // Several objects can share one value; the list names it once.
    Objects.removeDuplicates();
    Objects.sort(Qt::CaseInsensitive);
    FMesPointListDB->BeginUpdate();
    FMesPointListDB->Clear();
    // These entries stand for values and not for points, so no codes are kept; what is left of an
    // earlier filling would point to deleted nodes.
    FMesPointCodes.clear();
    for (const QString& Value : Objects)
        if (MatchesSearch(Value, EDMesPointDBSearch->text())) FMesPointListDB->AddListBoxText(Value);
    FMesPointListDB->EndUpdate();
    FMesPointListData->BeginUpdate();
    FMesPointListData->Clear();
    for (int i = 0; i < Points.DataSourceItems().Count(); ++i)
        if (MatchesSearch(Points.DataSourceItems().Strings(i), EDMesPointDataSearch->text()))
            FMesPointListData->AddListBoxText(Points.DataSourceItems().Strings(i));
    FMesPointListData->EndUpdate();
    // Writes the assignment into the same link table that holds the links made by hand in the
    // other mode. It runs before the grid is told of new data or created, so the grid shows the
    // current field and column.
    if (FImportFilePreview->ImportHelper()->HasImportData())
        FMesImport->BuildObjectTypeLinkPreview(FImportFilePreview->ImportHelper()->ImportData());
    if (AKeepGrid && FMesPointLinks) {
        FMesPointLinks->QuarvoRootLevelView()->DataChanged();
    } else {
        delete FMesPointLinks;
        FMesPointLinks = NewLinkGrid(PNMesPointsLinks, Points.LinkItems(), QStringLiteral("$%MESPOINTLINK"));
        FMesPointLinks->QGrid_OnCellDrawOptions = [this](TQuarvoCxTableView*, TQClass_Record* R, TQClass_FieldDef*,
                                                         int, bool, TColor& Background, TColor& Text, QString&,
                                                         TQuarvoCxFontStyles&) {
            Text = clBlack;
            // An empty first column marks a row for which no object was found.
            if (R && !FHelpCapture && R->GetValue(0).isEmpty()) Background = clInvalidLink;
        };
        FMesPointLinks->QuarvoRootLevelView()->SetColumnCaption(0, GetText(2385));
        FMesPointLinks->QGrid_OnFocusedRecordChanged = [this](auto&&...) { UpdateMesPointButtons(); };
    }
    UpdateMesPointButtons();
}

// Called after each refresh and each change of focus. Deleting one link needs a focused row, while
// the other two need just some link.
void TMeth_Import_MeasurementData::UpdateMesPointButtons() {
    const int Rows = FMesImport->MesPointLink()->LinkItems()->RecordCount();
    BTMesPointDelete->setEnabled(FMesPointLinks && FMesPointLinks->FocusedQuarvoRecord());
    BTMesPointDeleteAll->setEnabled(Rows > 0);
    BTMesPointDeleteInvalid->setEnabled(Rows > 0);
}

void TMeth_Import_MeasurementData::MesPointLink_FieldChange() {
    if (FInSetup) return;
    TQClass_QMesImportMesPointLink& Points = *FMesImport->MesPointLink();
    const QString Field = CBMesPointLinkField->currentText();
    // Nothing to do when the text matches the job, as after a refill that restored the same
    // column; this saves collecting the source values again.
    if (Field == Points.LinkField()) return;
    Points.SetLinkField(Field);
    if (FImportFilePreview->ImportHelper()->HasImportData())
        Points.SetupDataSourceItems(FImportFilePreview->ImportHelper()->ImportData());
    // the general-data modes rebuild their assignment preview with the refresh
    RefreshMesPointLinkStep(true);
}

void TMeth_Import_MeasurementData::MesPointLink_OnDblClick() {
    // In general-data mode the assignment is calculated from the file, so a link added by hand has
    // no place there.
    if (IsGenDataImport()) return;
    const auto Selected = FMesPointListDB->SelectedNodes();
    const QString Source = SelectedText(FMesPointListData);
    if (Selected.empty() || Source.isEmpty()) return;
    // Looks for the code by the node and not by its text, because two points may have the same
    // name.
    for (const auto& [Node, Code] : FMesPointCodes)
        if (Node == Selected.front()) {
            FMesImport->MesPointLink()->AddLink(Code, Source);
            // The refresh empties FMesPointCodes, the vector this loop runs over, and with it the
            // string that Code refers to. So the link must be added before, and the method has to
            // return right after it.
            RefreshMesPointLinkStep(true);
            return;
        }
}

void TMeth_Import_MeasurementData::MesPointLink_Auto() {
    // True means that links were made; the grid is then built anew and not just updated. Otherwise
    // the user is told, and lists and grid stay as they are.
    if (FMesImport->MesPointLink()->AutoLink()) {
        delete FMesPointLinks;
        FMesPointLinks = nullptr;
        RefreshMesPointLinkStep(false);
    } else {
        MsgDlgRes(8881, 8880, TMsgDlgType::mtInformation);
    }
}

void TMeth_Import_MeasurementData::MesPointLink_Delete() {
    if (!FMesPointLinks) return;
    const int Index = FMesPointLinks->FocusedQuarvoRecordIndex();
    // No focused row gives a negative index; the button is disabled then, but the test also covers
    // other ways into this method.
    if (Index < 0) return;
    FMesImport->MesPointLink()->LinkItems()->DeleteRecord(Index);
    RefreshMesPointLinkStep(true);
}

void TMeth_Import_MeasurementData::MesPointLink_DeleteAll() {
    FMesImport->MesPointLink()->LinkItems()->ClearRecords();
    RefreshMesPointLinkStep(true);
}

void TMeth_Import_MeasurementData::MesPointLink_DeleteInvalid() {
    // The result tells whether anything was deleted; if not, a message says so. The refresh
    // follows in both cases.
    if (!FMesImport->MesPointLink()->DeleteInvalid()) MsgDlgRes(8887, 8883, TMsgDlgType::mtInformation);
    RefreshMesPointLinkStep(true);
}

// Reads links from a file that may also name the column they refer to. If the current data has
// this column, it becomes the link field; an unknown or missing name leaves the field as it is,
// while the links are taken over all the same.
void TMeth_Import_MeasurementData::MesPointLink_ImportClick() {
    TQClass_QMesImportMesPointLink& Points = *FMesImport->MesPointLink();
    TStringList Lines;
    if (ReadLinkFile(Points.LinkItems()->RecordCount(), QStringLiteral("Import measure links"), Lines)) {
        const QString Field = Points.ImportLinks(Lines, false);
        const int Entry = Field.isEmpty() ? -1 : CBMesPointLinkField->findText(Field);
        if (Entry >= 0) {
            Points.SetLinkField(Field);
            {
                // With the guard the combo box just follows the job. The handler would find the
                // field unchanged and leave anyway; the source values are therefore collected
                // explicitly below.
                ScopedValue Guard(FInSetup, true);
                CBMesPointLinkField->setCurrentIndex(Entry);
            }
            if (FImportFilePreview->ImportHelper()->HasImportData())
                Points.SetupDataSourceItems(FImportFilePreview->ImportHelper()->ImportData());
        }
        RefreshMesPointLinkStep(true);
    }
    UpdateMesPointButtons();
}

// Reads the lines of one section of a link file. If links exist, the user has to agree first, and
// No is the default. False means that the user declined or cancelled, and ALines is then
// untouched; a file that cannot be opened raises an error instead.
bool TMeth_Import_MeasurementData::ReadLinkFile(int ARows, const QString& ASection, TStringList& ALines) {
    if (ARows > 0 && MsgDlgButtons(GetText(8959) + QStringLiteral("\n\n") + GetText(5839), GetText(2303),
                                   TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                                   TMsgDlgType::mtConfirmation) != mrYes)
        return false;
    TEIO_OpenName Dialog;
    Dialog.Filters.Add(GetText(8958));
    if (!Dialog.Execute(this)) return false;
    QFile File(Dialog.FileName);
    if (!File.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(1044, {Dialog.FileName});
    TExtMemIniFile Ini;
    // The file is read as UTF-8 text and parsed in memory; nothing is written back to it.
    Ini.SetStringsFromString(QString::fromUtf8(File.readAll()));
    Ini.ReadSectionValues(ASection, ALines);
    return true;
}

// ---- parameter link

const TQClass_MeasurementDataType* TMeth_Import_MeasurementData::ChosenDataType() const {
    // The measurement data type chosen in the job, or null without a database, a description or a
    // matching type. In general-data mode the same member of the job names an object type, so
    // callers have to expect null and test for it.
    if (!FDatabase || !FDatabase->MeasurementDescription()) return nullptr;
    return FDatabase->MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(
        FMesImport->ParameterLink()->DataObjectTypeDesc());
}

// Offers the data types that can be imported for the chosen node and returns false if there is
// none. The candidates come from one of three sources: the type given by the caller, the types of
// the sample investigation, or all types possible for the node. FDatabase must be set.
bool TMeth_Import_MeasurementData::FillDataTypeList() {
    ScopedValue Guard(FInSetup, true);
    CBDataObjectType->clear();
    const TQClass_MeasurementDescription* Description = FDatabase->MeasurementDescription();
    if (!Description) return false;
    TQClass_QMesImportParameterLink& Params = *FMesImport->ParameterLink();
    QStringList Descriptors;
    if (FMesEditParameters) {
        Descriptors << Params.DataObjectTypeDesc();
    } else if (IsSampleImport()) {
        if (const TQClass_MeasurementInvType* Samples = Description->InvTypes()->FindInvType(FSampleINVTypeDesc))
            for (int i = 0; i < Samples->DataTypes()->Count(); ++i) Descriptors << Samples->DataTypes()->GetString(i);
    } else {
        TStringList Possible;
        Description->INVTYPES_AddPossibleDataTypes(*FDataEditNodeInfo->NodeInvTypes(), Possible);
        for (int i = 0; i < Possible.Count(); ++i) Descriptors << Possible.Strings(i);
    }
    Descriptors.removeDuplicates();
    std::vector<std::pair<QString, QString>> Entries;
    for (const QString& Descriptor : Descriptors) {
        const TQClass_MeasurementDataType* Type = Description->DATATYPE_COMPLEX_FindDataType(Descriptor);
        // Subordinate types are offered only if the caller fixed the type, as it can then also
        // name the parent sample. Unknown types and those not meant for import are dropped in any
        // case.
        if (!Type || !Type->INFO_CanImportData() || (!FMesEditParameters && !Type->INFO_IsRootDataType())) continue;
        // the name in the interface language: the plain name is only that of older files
        Entries.emplace_back(Type->DisplayNameCLDefault(), Type->Descriptor());
    }
    return SetDataObjectTypeEntries(Entries);
}

// Fills the type box in order of name and makes box and job agree. Both callers empty the box and
// hold FInSetup before they call, because setting the entry would otherwise run the change
// handler. False means that there is nothing to choose.
bool TMeth_Import_MeasurementData::SetDataObjectTypeEntries(std::vector<std::pair<QString, QString>>& AEntries) {
    TQClass_QMesImportParameterLink& Params = *FMesImport->ParameterLink();
    std::sort(AEntries.begin(), AEntries.end(),
              [](const auto& A, const auto& B) { return QString::compare(A.first, B.first, Qt::CaseInsensitive) < 0; });
    for (const auto& [Name, Descriptor] : AEntries) CBDataObjectType->addItem(Name, Descriptor);
    if (CBDataObjectType->count() == 0) return false;
    int Index = -1;
    for (int i = 0; i < CBDataObjectType->count(); ++i)
        if (CBDataObjectType->itemData(i).toString().compare(Params.DataObjectTypeDesc(), Qt::CaseInsensitive) == 0)
            Index = i;
    // The type of the job is kept if the list has it. Otherwise the first entry is taken and
    // written to the job: for "water" and "Air" the order is Air, water, so an unknown type is
    // replaced by that of Air.
    if (Index < 0) {
        Index = 0;
        Params.SetDataObjectTypeDesc(CBDataObjectType->itemData(0).toString());
    }
    CBDataObjectType->setCurrentIndex(Index);
    return true;
}

void TMeth_Import_MeasurementData::ParameterLink_DataObjectTypeChange() {
    if (FInSetup || CBDataObjectType->currentIndex() < 0) return;
    FMesImport->ParameterLink()->SetDataObjectTypeDesc(CBDataObjectType->currentData().toString());
    // Links made for the previous type are checked against the new one before the page shows them.
    // The grid is kept, since its table is the same.
    FMesImport->ParameterLink()->CheckLinks();
    RefreshParameterLinkStep(true);
}

void TMeth_Import_MeasurementData::ParameterListDB_CellStyle(const QString& AFieldName, QColor& ATextColor) const {
    // Colours a listed parameter that the data type itself does not define, such as a sample field
    // added by RefreshParameterLinkStep. Object types have no such distinction.
    if (IsGenDataImport()) return;
    const TQClass_MeasurementDataType* Type = ChosenDataType();
    if (!Type || !Type->FIELDDEFS_DATTYPE_FindFieldDef(AFieldName)) ATextColor = TColorToQColor(clLinkOutsideType);
}

void TMeth_Import_MeasurementData::ParameterListData_CellStyle(const QString& AColumn, QColor& ATextColor,
                                                               QString& AHint) const {
    // Gives each source column a hint with contents from the file and colours those that need
    // attention. Without loaded data the standard look stays.
    const TQuarvoImportHelper& Helper = *FImportFilePreview->ImportHelper();
    if (!Helper.HasImportData()) return;
    AHint = Helper.GetFieldContents(AColumn);
    const TQClass_Table& Data = *Helper.ImportData();
    // The table carries the columns that were moved out of it as field definitions in its class
    // data. If nothing was moved, the cast gives null and the test is skipped.
    if (const auto* Moved = dynamic_cast<const TQClass_FieldDefs*>(Data.TableClassData());
        Moved && Moved->FindFieldIndex(AColumn) >= 0) {
        ATextColor = TColorToQColor(clLinkOutsideType);
        return;
    }
    // A column that the user has hidden in the preview of the file is shown in grey, but it can
    // still be linked.
    if (TQuarvoCxGrid* Grid = FImportFilePreview->QuarvoCxGrid())
        if (TQuarvoCxTableView* View = Grid->QuarvoRootLevelView();
            View && View->ColumnByFieldName(AColumn) >= 0 && !View->IsColumnVisible(AColumn))
            ATextColor = TColorToQColor(clGrayText);
}

// Sets up the fields of the chosen type in the job, then lists the fields and columns that have no
// link yet. AKeepGrid works as on the object-link page.
void TMeth_Import_MeasurementData::RefreshParameterLinkStep(bool AKeepGrid) {
    TQClass_QMesImportParameterLink& Params = *FMesImport->ParameterLink();
    if (FDatabase && IsGenDataImport()) {
        Params.SetupObjectTypeFields(FMesImport->GetImportObjectTypeDefinitions(), Params.DataObjectTypeDesc());
    } else if (FDatabase) {
        Params.SetupDataTypeFields(ChosenDataType(),
                                   FMesImport->DataSource()->ImportFormat() == TQMesImportFormat::qmipfo_ldm);
        // A sample import offers the fields of the sample table besides the parameters. They have
        // to be added before CheckLinks, or links to them would be judged against an incomplete
        // list of fields.
        if (IsSampleImport() && FMesImport->SampleTableStructure())
            Params.AddSampleTableFields(FMesImport->SampleTableStructure(), FMesImport->SupportedSmpFields());
        Params.CheckLinks();
        Params.CheckDataSourceUnits();
    }
    FParameterListDB->BeginUpdate();
    FParameterListDB->Clear();
    if (const TQClass_FieldDefs* Fields = Params.DataObjectTypeFields())
        for (int i = 0; i < Fields->Count(); ++i) {
            const TQClass_FieldDef* Field = Fields->FieldDef(i);
            if (Params.HasDatabaseParameter(Field->Field_Name())) continue;
            const QString Search = EDParameterSearch->text();
            // The search applies to the long and the short name, and one match is enough, so a
            // parameter can be found by either.
            if (!MatchesSearch(Field->Field_Long(), Search) && !MatchesSearch(Field->Field_Name(), Search)) continue;
            TQuarvoCxTreeListNode* Node = FParameterListDB->AddListBoxText(Field->Field_Long());
            Node->SetTexts(1, Field->Field_Name());
        }
    FParameterListDB->EndUpdate();
    FParameterListData->BeginUpdate();
    FParameterListData->Clear();
    for (int i = 0; i < Params.DataSourceItems().Count(); ++i) {
        const QString Column = Params.DataSourceItems().Strings(i);
        // A column that already has a link is not offered again, so it leaves this list as soon as
        // it is linked.
        if (Params.HasParameterDataSource(Column) || !MatchesSearch(Column, EDParameterDataSearch->text())) continue;
        FParameterListData->AddListBoxText(Column);
    }
    FParameterListData->EndUpdate();
    if (AKeepGrid && FParameterLinks) {
        FParameterLinks->QuarvoRootLevelView()->DataChanged();
    } else {
        delete FParameterLinks;
        FParameterLinks = NewLinkGrid(PNParameterLinks, Params.LinkItems(), QStringLiteral("$%PARAMETERLINKLONG"));
        // the database side of a link before its source side, whatever the order of the stored link table
        MoveColumnsToFront(*FParameterLinks->QuarvoRootLevelView(),
                           {QStringLiteral("$%PARAMETERLINKLONG"), QStringLiteral("$%PARAMETERLINKSHORT"),
                            QStringLiteral("$%PARAMETERLINKUNIT"), QStringLiteral("$%PARAMETERLINKSOURCE"),
                            QStringLiteral("$%PARAMETERLINKSOURCEUNIT"), QStringLiteral("$%PARAMETERLINKFACTOR")});
        FParameterLinks->QGrid_OnCellDrawOptions = [this](TQuarvoCxTableView*, TQClass_Record* R, TQClass_FieldDef* F,
                                                          int, bool, TColor& Background, TColor& Text, QString&,
                                                          TQuarvoCxFontStyles& Style) {
            Text = clBlack;
            if (!R) return;
            const TQClass_QMesImportParameterLink& Links = *FMesImport->ParameterLink();
            if (!FHelpCapture && !Links.IsValidLink(R)) Background = clInvalidLink;
            // Where the job can convert the units of a link itself, the factor is not needed; it
            // is drawn in grey italics, and ParameterLink_OnCellClick does not let it be edited.
            if (F && F->Field_Name() == QLatin1String("$%PARAMETERLINKFACTOR") && Links.ParameterUCSConvertable(R)) {
                Text = clFactorGray;
                Style.Include(TQuarvoCxFontStyle::fsItalic);
            }
        };
        FParameterLinks->QGrid_OnFocusedRecordChanged = [this](auto&&...) { UpdateParameterButtons(); };
        // The cell's corner is given in coordinates of the grid's viewport and is turned into
        // screen coordinates here, so that the dialog can open at the cell.
        FParameterLinks->QGrid_OnCellClick = [this](TQuarvoCxTableView* View, TQClass_Record* R, int Field,
                                                    const QRect& Cell) {
            ParameterLink_OnCellClick(R, Field, View->MainView()->viewport()->mapToGlobal(Cell.topLeft()));
        };
    }
    UpdateParameterButtons();
}

void TMeth_Import_MeasurementData::UpdateParameterButtons() {
    const int Rows = FMesImport->ParameterLink()->LinkItems()->RecordCount();
    BTParameterDelete->setEnabled(FParameterLinks && FParameterLinks->FocusedQuarvoRecord());
    BTParameterDeleteAll->setEnabled(Rows > 0);
    BTParameterDeleteInvalid->setEnabled(Rows > 0);
}

// Links the selected parameter with the selected column; drag and drop ends here as well. Nothing
// happens unless both lists have a selection.
void TMeth_Import_MeasurementData::ParameterLink_OnDblClick() {
    const auto Selected = FParameterListDB->SelectedNodes();
    const QString Source = SelectedText(FParameterListData);
    if (Selected.empty() || Source.isEmpty()) return;
    TQClass_QMesImportParameterLink& Params = *FMesImport->ParameterLink();
    const TQClass_FieldDefs* Fields = Params.DataObjectTypeFields();
    if (!Fields) return;
    const QString FieldName = Selected.front()->Texts(1);
    for (int i = 0; i < Fields->Count(); ++i)
        if (Fields->FieldDef(i)->Field_Name() == FieldName) {
            const TQClass_FieldDef* Field = Fields->FieldDef(i);
            // A numeric field starts with the neutral factor 1, so its values are taken as they
            // are. Other fields have no factor, and their cell stays empty.
            Params.AddLink(Field, Source, Field->IsNumeric() ? QStringLiteral("1") : QString());
            // The refresh sets up the fields of the type again, so Fields and Field must not be
            // used after it; the return ends the loop over them.
            RefreshParameterLinkStep(true);
            return;
        }
}

// Lets the user edit the factor of a link. A click does something only in the factor column, for a
// numeric field, and where the units are not converted automatically; in all other cases the
// method returns without a word.
void TMeth_Import_MeasurementData::ParameterLink_OnCellClick(TQClass_Record* ARecord, int AFieldIndex,
                                                             const QPoint& ACellTopLeft) {
    TQClass_QMesImportParameterLink& Params = *FMesImport->ParameterLink();
    const int FactorField = Params.LinkItems()->FindFieldIndex(QStringLiteral("$%PARAMETERLINKFACTOR"));
    // AFieldIndex < 0 is tested on its own, because a missing factor column would give FactorField
    // the value -1 and the comparison alone would then match.
    if (!ARecord || AFieldIndex < 0 || AFieldIndex != FactorField) return;
    const TQClass_FieldDefs* Fields = Params.DataObjectTypeFields();
    const TQClass_FieldDef* Field =
        Fields ? Fields->FindFieldDef(ARecord->GetValue(Params.LinkItems()->FindFieldIndex(
                     QStringLiteral("$%PARAMETERLINKSHORT"))))
               : nullptr;
    if (!Field || !Field->IsNumeric() || Params.ParameterUCSConvertable(ARecord)) return;
    double Factor = TextToFloatOrNaN(ARecord->GetValue(FactorField));
    // a factor that does not read starts the dialog at the neutral factor
    if (std::isnan(Factor)) Factor = 1;
    if (!ExecuteRealDialog(Factor, Field->Field_Long(), GetText(6461) + QLatin1Char(':'), 0, 0, 4, 1.0, ACellTopLeft))
        return;
    // Writes the factor as text straight into the link table of the job, so no separate step takes
    // it over; the grid only has to redraw.
    ARecord->SetValue(FactorField, FloatToStrGeneralPoint(Factor));
    if (FParameterLinks) FParameterLinks->QuarvoRootLevelView()->DataChanged();
}

void TMeth_Import_MeasurementData::ParameterLink_ImportClick() {
    TQClass_QMesImportParameterLink& Params = *FMesImport->ParameterLink();
    TStringList Lines;
    if (ReadLinkFile(Params.LinkItems()->RecordCount(),
                     IsGenDataImport() ? QStringLiteral("Import columns") : QStringLiteral("Import parameter links"),
                     Lines)) {
        Params.ImportLinks(Lines);
        RefreshParameterLinkStep(true);
    }
    UpdateParameterButtons();
}

void TMeth_Import_MeasurementData::ParameterLink_Auto() {
    // Works like the automatic link of measuring points: new links give a new grid, none give a
    // message.
    if (FMesImport->ParameterLink()->AutoLink()) {
        delete FParameterLinks;
        FParameterLinks = nullptr;
        RefreshParameterLinkStep(false);
    } else {
        MsgDlgRes(8881, 8880, TMsgDlgType::mtInformation);
    }
}

void TMeth_Import_MeasurementData::ParameterLink_Delete() {
    if (!FParameterLinks) return;
    const int Index = FParameterLinks->FocusedQuarvoRecordIndex();
    if (Index < 0) return;
    // The index refers to the link table. The refresh after it puts the parameter and its column
    // back into the lists of free entries.
    FMesImport->ParameterLink()->LinkItems()->DeleteRecord(Index);
    RefreshParameterLinkStep(true);
}

void TMeth_Import_MeasurementData::ParameterLink_DeleteAll() {
    FMesImport->ParameterLink()->LinkItems()->ClearRecords();
    RefreshParameterLinkStep(true);
}

void TMeth_Import_MeasurementData::ParameterLink_DeleteInvalid() {
    if (!FMesImport->ParameterLink()->DeleteInvalid()) MsgDlgRes(8887, 8883, TMsgDlgType::mtInformation);
    RefreshParameterLinkStep(true);
}

// ---- execution

void TMeth_Import_MeasurementData::ShowPreviewPage(bool AProtocol) {
    // Changes the page and nothing else. UpdateExecuteControls reads the current page to decide
    // what is enabled, so it has to run after this.
    PCExecute->setCurrentWidget(AProtocol ? PNExecuteProtocol : PNExecuteGrid);
}

// Brings the controls in line with the job and then builds the preview once. It is used when the
// step opens, after the options dialog and after a configuration was loaded.
void TMeth_Import_MeasurementData::SetupExecuteOptions() {
    {
        // The guard ends with this block, before BuildPreview. While it holds, the handlers of the
        // controls neither write back to the job nor start builds of their own.
        ScopedValue Guard(FInSetup, true);
        const TQClass_QMesImportOptionsRecords& Records = *FMesImport->Options()->Records();
        CBAddRecords->setChecked(Records.AddRecords());
        CBUpdateRecords->setChecked(Records.UpdateRecords());
        // Counterpart of the handler in BuildExecuteStep: date is entry 0, name is entry 1.
        CBSearchField->setCurrentIndex(Records.SearchBy() == TQMesImportRecordSearchBy::qmirsb_SmpDate ? 0 : 1);
        switch (Records.UpdateType()) {
        case TQMesImportRecordUpdateType::qmirup_Replace:
            RBUpdateFull->setChecked(true);
            break;
        case TQMesImportRecordUpdateType::qmirup_Extend:
            RBUpdatePart->setChecked(true);
            break;
        default:
            RBIgnore->setChecked(true);
            break;
        }
        CBOptionsDetailProtocol->setChecked(FMesImport->Options()->Validation()->DetailProtocol());
        FOptionsValidationFrame->SetupEdits();
    }
    BuildPreview();
}

// The dialog edits the record options of the job directly. If it is confirmed, the controls and
// the preview follow; if not, the page is left alone.
void TMeth_Import_MeasurementData::SB_Work_RecordOptionsClick() {
    if (ExecutePropertiesDialog(FMesImport->Options()->Records(), GetText(8903), nullptr,
                                GBRecordOptions->mapToGlobal(QPoint(0, 0)), TEW_PosType::ewpt_TopLeft, {}, -1, -1, -1,
                                nullptr, QEvent::None))
        SetupExecuteOptions();
}

// Builds the preview table from the file, the links and the options, and shows it in a new grid
// with the counts below. Nothing is written to the database by the grid code here. On an error the
// waiting display is cleared before the error goes on to the caller, and the page then has no
// complete preview.
void TMeth_Import_MeasurementData::BuildPreview() {
    LBBuildPreview->show();
    BTCancelPreview->show();
    ProgressCancelled = false;
    // The old grid shows the table that is about to be rebuilt, so it has to go first. The events
    // processed next let the waiting text and the cancel button appear before the work starts.
    FreeExecutePreview();
    ProcessPendingMessages();
    // Runs on both ways out, so the waiting text never stays behind after an error. It also puts
    // back the plain caption, which the progress handler has replaced by one with row numbers.
    const auto Finish = [this] {
        LBBuildPreview->hide();
        LBBuildPreview->SetCaption(GetText(8919));
        BTCancelPreview->hide();
        ProgressCancelled = false;
        UpdateExecuteControls();
    };
    try {
        TQClass_Table* Table = FImportFilePreview->ImportHelper()->ImportData();
        if (FHelpCapture)
            BuildHelpPreview();
        else if (IsGenDataImport())
            FMesImport->BuildObjectTypeImportData(FDatabase, Table);
        else
            FMesImport->BuildDataTypeImportData(FDatabase, Table);
        if (TQClass_Table* Preview = PreviewTable()) {
            // the values as read, with every decimal, not rounded to the fields' display decimals
            if (TQClass_TableDescription* Description = Preview->TableStructure()->GetDescription())
                Description->AllwaysShowContentDecimals = true;
            FExecutePreview = new TQuarvoCxGrid(PNExecutePreview);
            // Hidden until columns, order and filter are set, so the user does not see the grid
            // being rearranged.
            FExecutePreview->hide();
            PNExecutePreview->layout()->addWidget(FExecutePreview);
            FExecutePreview->WithoutCustomization();
            FExecutePreview->QGrid_OnCellDrawOptions = [this](TQuarvoCxTableView*, TQClass_Record* R, TQClass_FieldDef*,
                                                              int Field, bool, TColor& Background, TColor& Text,
                                                              QString&, TQuarvoCxFontStyles&) {
                Execute_OnCellDrawOptions(R, Field, Background, Text);
            };
            FExecutePreview->QGrid_OnCellHint = [this](TQuarvoCxTableView*, TQClass_Record* R, int Field,
                                                       QString& Hint) { Hint = Execute_CellHint(R, Field); };
            TQuarvoCxTableView* View = FExecutePreview->QuarvoRootLevelView();
            View->SetHandleExtMesValComments(true);
            View->Initialize(Preview, false);
            View->SetHeaderUnits(true);
            if (View->GroupByBox()) View->GroupByBox()->hide();
            const TQClass_FieldDefs& Fields = *Preview->TableStructure()->GetFieldDefs();
            // Keys and states that the import needs but the user does not. The columns stay in the
            // grid and are merely hidden, so the view can still work with their values.
            static const QStringList Hidden = {
                QStringLiteral("PRJ_ID"),   QStringLiteral("LOCID"),      QStringLiteral("RECID"),
                QStringLiteral("INVIDMI"),  QStringLiteral("INVTYPE"),    QStringLiteral("SMPID"),
                QStringLiteral("PARSMPID"), QStringLiteral("QUARVOGUID"), MesImportWriteStateField,
                MesImportValidStateField,   MesImportUpdateStateField};
            const TQClass_MeasurementDataType* Type = ChosenDataType();
            const TQClass_FieldDefs* Parameters = FMesImport->ParameterLink()->DataObjectTypeFields();
            // a sample import shows the object and then the sample fields it supports first
            const bool Samples = IsSampleImport() && FMesImport->SampleTableStructure();
            QStringList Front;
            if (Samples && Fields.FindFieldIndex(QStringLiteral("INVID")) >= 0) Front << QStringLiteral("INVID");
            for (int i = 0; i < Fields.Count(); ++i) {
                const TQClass_FieldDef& Field = *Fields.FieldDef(i);
                const QString Name = Field.Field_Name();
                // Names that begin with # are fields of the sample. They are shown in a sample
                // import if the job supports them, and hidden otherwise.
                const bool SampleField = Samples && Name.startsWith(QLatin1Char('#')) &&
                                         FMesImport->SupportedSmpFields().IndexOf(Name) >= 0;
                if (SampleField) Front << Name;
                bool Visible = !Hidden.contains(Name) && (SampleField || !Name.startsWith(QLatin1Char('#')));
                // Name and date are hidden if the data type does without them, so the user does
                // not look for missing values there.
                if (Type && Name == QLatin1String("SMPNAME") &&
                    (Type->Option_WithoutName() || Type->INFO_IsGeotechnical()))
                    Visible = false;
                if (Type && Name == QLatin1String("SMPDATE") && Type->Option_WithoutDateTime()) Visible = false;
                const bool Parameter = Parameters && Parameters->FindFieldIndex(Name) >= 0 &&
                                       Name != QLatin1String("SMPDATE") && Name != QLatin1String("SMPNAME");
                // Unless all parameters are asked for, a parameter column shows only if its
                // ValueCount is 1. Date and name are not treated as parameters here, since the
                // rules above have decided on them.
                if (Visible && Parameter && !CBShowAllParams->isChecked()) Visible = Field.ValueCount == 1;
                View->SetColumnVisible(Name, Visible);
            }
            // Done after the loop, when the list is complete: first the object, then the sample
            // fields in table order.
            MoveColumnsToFront(*View, Front);
            QHeaderView* Header = View->MainView()->horizontalHeader();
            // With a hundred columns or more the fitting is left out, and the columns keep their
            // standard width.
            if (Fields.Count() < 100) {
                // fitted to the first rows: measuring every row of a long file costs more than building it
                Header->setResizeContentsPrecision(50);
                Header->resizeSections(QHeaderView::ResizeToContents);
            }
            // A new grid has no filter, while the filter box keeps its entry from the last
            // preview; this applies it again.
            Execute_CBPreviewFilterChange();
            FExecutePreview->show();
        }
        // The sample rows are not counted by the job, so the number of new records is set by hand
        // for the picture.
        if (FHelpCapture) FMesImport->CountNewRecords = FHelpPreview->RecordCount();
        LBCountNew->SetCaption(GetText(8926) + QStringLiteral(": ") + QString::number(FMesImport->CountNewRecords));
        LBCountUpdate->SetCaption(GetText(8927) + QStringLiteral(": ") +
                                  QString::number(FMesImport->CountUpdateRecords));
        LBCountKeep->SetCaption(GetText(8928) + QStringLiteral(": ") + QString::number(FMesImport->CountKeepRecords));
        LBCountNoImport->SetCaption(GetText(8925) + QStringLiteral(": ") +
                                    QString::number(FMesImport->CountNoImportRecords));
    } catch (...) {
        Finish();
        throw;
    }
    Finish();
}

// Sets what can be operated in the current state. After an execution the protocol is on show, and
// options, counts and the execute button are locked until the preview returns, so the same import
// cannot be started twice in a row from here.
void TMeth_Import_MeasurementData::UpdateExecuteControls() {
    const bool Protocol = PCExecute->currentWidget() == PNExecuteProtocol;
    CBAddRecords->setEnabled(!Protocol && !IsGenDataImport());
    // Samples are only added and the general-data modes fix both options, so the choice to update
    // is left to the import of measurement values.
    CBUpdateRecords->setEnabled(!Protocol && !IsGenDataImport() && !IsSampleImport());
    const TQClass_QMesImportOptionsRecords& Records = *FMesImport->Options()->Records();
    // The legend names the same colour differently, depending on whether a value is added to an
    // existing record or replaces it.
    LBEL_Override->setText(GetText(Records.UpdateType() == TQMesImportRecordUpdateType::qmirup_Extend ? 8914 : 8913));
    LBEL_Override->setEnabled(Records.UpdateRecords());
    for (QWidget* W :
         std::initializer_list<QWidget*>{LBSearchField, CBSearchField, RBUpdateFull, RBUpdatePart, RBIgnore})
        W->setEnabled(Records.UpdateRecords() && !Protocol);
    CBOptionsDetailProtocol->setEnabled(!Protocol);
    SB_Work_RecordOptions->setEnabled(!Protocol && !IsSampleImport());
    CBOptionsDetailProtocol->setVisible(!IsSampleImport());
    BTSaveProtocol->setEnabled(Protocol);
    const TQClass_MeasurementDataType* Type = ChosenDataType();
    // Type can be null, for instance in general-data mode; the frame is then told that there is
    // neither date nor name nor a change protocol.
    FOptionsValidationFrame->SetState(Protocol, Type && Type->Option_WithDateTime(), Type && Type->Option_WithName(),
                                      Type && Type->Option_RecordChangeProtocol());
    for (QWidget* W : std::initializer_list<QWidget*>{LBCountNew, LBCountUpdate, LBCountKeep, LBCountNoImport,
                                                      BTProtokoll, BTExecuteNow})
        W->setEnabled(!Protocol);
}

void TMeth_Import_MeasurementData::Execute_CBPreviewFilterChange() {
    // The handler also runs when the filter box changes while no preview exists; the entry is then
    // picked up by the next BuildPreview.
    if (!FExecutePreview) return;
    TQuarvoCxTableView* View = FExecutePreview->QuarvoRootLevelView();
    const int Entry = CBPreviewFilter->currentIndex();
    // a new grid has no filter: clearing it would run the whole preview through the filter again
    if (View->State_HasActiveFilter()) View->ClearFilter();
    // Entry 0 is the one without a filter, and -1 means that nothing is chosen. The upper bound
    // protects the table should the box ever hold more entries than it.
    if (Entry <= 0 || Entry >= int(std::size(QMesImportRecStateFilters))) return;
    const TQMesImportRecStateFilter& Filter = QMesImportRecStateFilters[Entry];
    View->SetFilter(QLatin1String(Filter.FieldName), TQuarvoCxFilterOperator::fo_Equal, QString::number(Filter.Code),
                    GetText(Filter.LongText));
}

// Chooses the colours of a preview cell. The start is grey text on white, which remains for rows
// that will not be imported and for rows without information. An implausible row is coloured as a
// whole, while new and updated rows are coloured cell by cell.
void TMeth_Import_MeasurementData::Execute_OnCellDrawOptions(TQClass_Record* ARecord, int AFieldIndex,
                                                             TColor& ABackground, TColor& AText) const {
    ABackground = clWhite;
    AText = clGrayText;
    const auto* Info =
        ARecord ? dynamic_cast<const TQClass_QMesImportRecordInfo*>(ARecord->RecordClassData()) : nullptr;
    if (!Info) return;
    switch (Info->RecordState()) {
    case TQMesImportRecordState::qmirs_NotPlausible:
        ABackground = clNotPlausible;
        AText = clWhite;
        break;
    case TQMesImportRecordState::qmirs_NewImport:
    case TQMesImportRecordState::qmirs_UpdateImport: {
        const TQClass_Table* Preview = PreviewTable();
        const TQClass_FieldDef* Field =
            Preview && AFieldIndex >= 0 ? Preview->TableStructure()->GetFieldDefs()->FieldDef(AFieldIndex) : nullptr;
        // The second argument tells whether this column has received values from the file at all.
        // A negative index gives no field and therefore false.
        Info->GetCellDrawInfo(AFieldIndex, Field && Field->ValueCount > 0, ABackground, AText);
        break;
    }
    default:
        break;
    }
}

// Finds the hint from the general to the particular. A row that is not imported explains itself as
// a whole; otherwise the cell's own message comes first, and failing that a standard text for new,
// changed or unchanged records.
QString TMeth_Import_MeasurementData::Execute_CellHint(TQClass_Record* ARecord, int AFieldIndex) const {
    const auto* Info =
        ARecord ? dynamic_cast<const TQClass_QMesImportRecordInfo*>(ARecord->RecordClassData()) : nullptr;
    if (!Info) return QString();
    if (!Info->IsImporting())
        return Info->GetRecordStateText(FMesImport->Options()->Records()->UpdateRecords(), IsGenDataImport());
    if (const TQClass_QMesImportRecordValueInfo* Value = Info->ValueInfos()->FindValueInfo(AFieldIndex)) {
        const QString Hint = Value->GetCellHint();
        if (!Hint.isEmpty()) return Hint;
    }
    if (Info->RecordState() == TQMesImportRecordState::qmirs_NewImport) return GetText(8949);
    return GetText(Info->ValueInfos()->HasUpdateState(TQMesImportValueUpdateState::qmius_Update) ? 8950 : 8957);
}

// Shows the protocol the import would give, without executing it. ProtocolPreview runs first, as
// it fills the lines that are read from the job afterwards.
void TMeth_Import_MeasurementData::Execute_ProtocolClick() {
    FMesImport->ProtocolPreview(FImportFilePreview->ImportHelper()->ImportData());
    TPTO_Protokoll Protocol;
    for (int i = 0; i < FMesImport->ImportProtocol().Count(); ++i)
        Protocol.Add(FMesImport->ImportProtocol().Strings(i));
    Protocol.Show(JobCaption(), GetText(6634));
}

// Asks for confirmation, writes the import to the database, shows the protocol and tells the rest
// of the program. The counts come from the last preview; if it has neither new nor updated
// records, there is nothing to write, and the user is told so.
void TMeth_Import_MeasurementData::Execute_ExecuteNowClick() {
    if (FMesImport->CountNewRecords + FMesImport->CountUpdateRecords == 0) {
        MsgDlg(GetText(8931), JobCaption(), TMsgDlgType::mtInformation);
        return;
    }
    if (MsgDlgButtons(GetText(8932) + QStringLiteral("\n\n") + GetText(5839), JobCaption(),
                      TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                      TMsgDlgType::mtConfirmation) != mrYes)
        return;
    QString Closing;
    try {
        // The grid shows the table the execution works with, so it is removed before the data
        // changes. On success the protocol takes its place, on failure the preview is built again.
        FreeExecutePreview();
        ProcessPendingMessages();
        const bool Completed = IsGenDataImport() ? ExecuteGenDataImport()
                                                 : FMesImport->ExecuteDataTypeImportData(
                                                       FImportFilePreview->ImportHelper()->ImportData());
        // A run that did not complete is no error: it has its own closing text, and the protocol
        // and the notices below follow just the same.
        Closing = GetText(Completed ? 8954 : 8955);
        QStringList Lines;
        for (int i = 0; i < FMesImport->ImportProtocol().Count(); ++i) Lines << FMesImport->ImportProtocol().Strings(i);
        MemoProtocol->setPlainText(Lines.join(QLatin1Char('\n')));
        // The page must change before the controls are updated, since they are locked or released
        // by the page on show.
        ShowPreviewPage(true);
        UpdateExecuteControls();
        // An open measurement editor may still show the old values, so the message gets an extra
        // remark. If the editor itself started this import, it learns of the result by its
        // parameters, and the remark is left out.
        if (!FMesEditParameters && QuarvoMethods && QuarvoMethods->FindMethodForm(TMethodIdent::CWT_MESEditor))
            Closing += QStringLiteral("\n\n") + Format(GetText(8968), {GetText(6200), GetText(6210)});
        MsgDlg(Closing, JobCaption(), TMsgDlgType::mtInformation);
        ObjDataChanged();
        if (auto* Point = dynamic_cast<TQOMDB_MesPoint*>(QOMClass())) Point->DBMesEditChange(nullptr);
        // Tells the caller that an import was executed. It is reached only if nothing before
        // raised an error, so without the entry the caller knows that nothing was finished.
        if (FMesEditParameters) FMesEditParameters->SetValue(QStringLiteral("EXECUTE"), QStringLiteral("1"));
    } catch (...) {
        // The preview grid is already gone at this point. Page and preview are restored first, so
        // the user can correct the options and try again, and then the error goes on to the
        // guarded call that reports it.
        ShowPreviewPage(false);
        BuildPreview();
        throw;
    }
}

// Executes the import of general data. New objects are collected in a group query, named with the
// current date and time, so that the user finds them again in the tree. An update needs no group,
// and the job then gets a null pointer.
bool TMeth_Import_MeasurementData::ExecuteGenDataImport() {
    std::unique_ptr<TQClass_QQQuery> Group;
    if (FMesImport->ImportMode() == TQMesImportMode::QMesImportGenData_NewObjects) {
        Group = CreateRoot<TQClass_QQQuery>();
        Group->SetQueryResultType(TQQ_QueryResultType::qqqrt_loc);
        Group->SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_group);
        Group->SetQueryName(GetText(1597) + QLatin1Char(' ') + DateTimeToStr(Now()));
    }
    const bool Completed =
        FMesImport->ExecuteObjectTypeImportData(FImportFilePreview->ImportHelper()->ImportData(), Group.get());
    // Runs even if the import did not complete, so objects that were created up to then appear in
    // the tree as well.
    if (TQOM_Elementar* Node = QOMClass()) {
        if (Group) Node->AddObjectsQuery(*Group);
        // The import may have brought objects of a type that the project did not have before, so
        // the project node is asked to check for it.
        if (TQOMDB_Project* Project = Node->GetProjektKnoten())
            Project->CheckForNewLTP(FMesImport->ParameterLink()->DataObjectTypeDesc());
    }
    return Completed;
}

void TMeth_Import_MeasurementData::Execute_SaveProtocolClick() {
    TEIO_SaveName Dialog;
    Dialog.Filters.Add(GetText(3736));
    Dialog.UpdateDefaultExt();
    if (!Dialog.Execute(this)) return;
    QFile File(Dialog.FileName);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EQuarvoError::CreateResFmt(1044, {Dialog.FileName});
    // The text box separates lines with a line feed alone; the file gets carriage return and line
    // feed. Two lines "A" and "B" become A, CR, LF, B. An existing file is replaced, as it was
    // opened with Truncate.
    File.write(MemoProtocol->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toUtf8());
}

// ---- configuration files

void TMeth_Import_MeasurementData::BTSaveConfigClick() {
    TEIO_SaveName Dialog;
    Dialog.Filters.Add(GetText(8893));
    Dialog.UpdateDefaultExt();
    if (Dialog.Execute(this)) SaveConfiguration(Dialog.FileName);
}

void TMeth_Import_MeasurementData::SaveConfiguration(const QString& AFileName) {
    // The whole job is saved in one go. Which parts of it are used again is decided when the file
    // is loaded.
    FMesImport->SaveQuarvoClassToFile(AFileName);
}

void TMeth_Import_MeasurementData::BTLoadConfigClick() {
    TEIO_OpenName Dialog;
    Dialog.Filters.Add(GetText(8893));
    if (Dialog.Execute(this)) LoadConfiguration(Dialog.FileName);
}

// Loads a configuration. A file with the ending INI in any case is read as import parameters;
// anything else is a saved job, from which the user picks the parts to take over. Parts not chosen
// stay as they are in the current job.
void TMeth_Import_MeasurementData::LoadConfiguration(const QString& AFileName) {
    if (QFileInfo(AFileName).suffix().compare(QLatin1String("INI"), Qt::CaseInsensitive) == 0) {
        PrepareFromParams(AFileName);
        return;
    }
    // The file is read into a job of its own. If reading fails or the user cancels, the current
    // job has not been touched.
    auto Loaded = CreateRoot<TQClass_QMesImport>();
    Loaded->LoadQuarvoClassFromFile(AFileName, true);
    if (!ExecuteLoadConfigDialog(*Loaded)) return;
    const TQMesImportLoadConfigs Parts = Loaded->LoadConfigs;
    const bool TakeSource = Parts.Contains(TQMesImportLoadConfig::qmilcfg_DataSource);
    const bool TakePoints = Parts.Contains(TQMesImportLoadConfig::qmilcfg_MesPointLinks);
    const bool TakeParams = Parts.Contains(TQMesImportLoadConfig::qmilcfg_ParameterLinks);
    TQuarvoImportHelper& Helper = *FImportFilePreview->ImportHelper();
    {
        // Links, fields and options change one after the other here. With the guard no handler
        // refreshes a page or builds a preview from a half-loaded state; the refresh follows once
        // at the end.
        ScopedValue Guard(FInSetup, true);
        if (TakeSource) {
            // The preview panel has a guard of its own. It keeps the panel from reacting to each
            // of the settings below; RefreshPreview does that later in one step.
            ScopedValue PreviewGuard(FImportFilePreview->FInSetup, true);
            TQClass_QMesImportDataSource& Source = *FMesImport->DataSource();
            Source.AssignClass(Loaded->DataSource());
            FImportFilePreview->SetFirstLineHeader(Source.FirstLineHeader());
            FImportFilePreview->EditDateFormat()->setText(Source.DateFormat());
            // The saved table is selected if the open file has one of this name. Otherwise the
            // current table stays selected.
            const int Entry = FImportFilePreview->TableListDropDown()->findText(Source.TableName());
            if (Entry >= 0) FImportFilePreview->TableListDropDown()->setCurrentIndex(Entry);
        }
        if (TakePoints) {
            TQClass_QMesImportMesPointLink& Points = *FMesImport->MesPointLink();
            Points.LinkItems()->AssignClass(Loaded->MesPointLink()->LinkItems());
            Points.SetLinkField(Loaded->MesPointLink()->LinkField());
            Points.SetGenDataField(Loaded->MesPointLink()->GenDataField());
            Points.SetupColumnWidths();
            // If the loaded link field is not a column of the open file, findText gives -1, and
            // the box shows no entry, while the job keeps the loaded name.
            CBMesPointLinkField->setCurrentIndex(CBMesPointLinkField->findText(Points.LinkField()));
            if (Helper.HasImportData()) Points.SetupDataSourceItems(Helper.ImportData());
        }
        if (TakeParams) {
            TQClass_QMesImportParameterLink& Params = *FMesImport->ParameterLink();
            Params.SetDataObjectTypeDesc(Loaded->ParameterLink()->DataObjectTypeDesc());
            Params.LinkItems()->AssignClass(Loaded->ParameterLink()->LinkItems());
            Params.CheckDataSourceUnits();
            if (IsMesDataImport()) {
                const int Entry = CBDataObjectType->findData(Params.DataObjectTypeDesc());
                if (Entry >= 0) CBDataObjectType->setCurrentIndex(Entry);
            }
        }
        if (Parts.Contains(TQMesImportLoadConfig::qmilcfg_Options)) {
            FMesImport->Options()->AssignClass(Loaded->Options());
            // A configuration may have been saved by another kind of import. For samples the two
            // options are forced again, so that loaded options cannot switch on updating.
            if (IsSampleImport()) {
                FMesImport->Options()->Records()->SetAddRecords(true);
                FMesImport->Options()->Records()->SetUpdateRecords(false);
            }
        }
    }
    // After the guards have ended, so that the panel and this form react to the new source
    // settings as to a change made by the user. It comes before the link pages are refreshed, as
    // their lists depend on the columns of the source.
    if (TakeSource) FImportFilePreview->RefreshPreview();
    QWidget* Current = SplittPanel->currentWidget();
    // Only the page on show has to be refreshed; the others are filled from the job when ShowStep
    // opens them. False asks for a new grid, because the contents of the link table were replaced
    // as a whole.
    if (TakePoints && Current == PNMesPointLink) RefreshMesPointLinkStep(false);
    if (TakeParams && Current == PNParameterLink) RefreshParameterLinkStep(false);
    if (Current == PNExecute) {
        ShowPreviewPage(false);
        SetupExecuteOptions();
    }
}

// Sets up the job from a parameter file and passes the file and table it names to the preview
// panel. A file that cannot be opened raises an error; errors in its contents are shown together
// in one message, and the window's own settings are then left as they were.
void TMeth_Import_MeasurementData::PrepareFromParams(const QString& AFileName) {
    QFile File(AFileName);
    if (!File.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(1044, {AFileName});
    const QString Text = QString::fromUtf8(File.readAll());
    TStringList Errors;
    // The job is given a local copy of the pointer, and FDatabase is set only after the errors
    // were checked, so parameters with errors cannot change the database this window works with.
    TQClass_Database* Database = FDatabase;
    FMesImport->InitializeFromParams(Database, Text, Errors);
    if (Errors.Count() > 0) {
        QStringList Lines;
        for (int i = 0; i < Errors.Count(); ++i) Lines << Errors.Strings(i);
        MsgDlg(Lines.join(QLatin1Char('\n')), JobCaption(), TMsgDlgType::mtError);
        return;
    }
    FDatabase = Database;
    // The file comes before the table, since a table can be chosen only within a file. The list of
    // types follows at the end, when the database is settled.
    FImportFilePreview->SetImportFile(FMesImport->ParamsImportFile());
    FImportFilePreview->SetImportTable(FMesImport->ParamsImportTable());
    FillDataTypeList();
}

// Registers the window under its class name with a function that creates it, so other code can
// open it by name without including this class.
void RegisterMeasurementImportWindowClass() {
    RegisterMethodWindowClass(
        QStringLiteral("TMeth_Import_MeasurementData"),
        [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMeth_Import_MeasurementData(AOwner); });
}

} // namespace quarvo
