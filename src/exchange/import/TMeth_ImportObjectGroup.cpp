/*
 * Builds and runs a three-page dialog that turns rows of an imported file into a group of database
 * objects. The first page previews the file, the second links file columns to fields of an object
 * table, and the third matches the rows, shows the result by colour and writes the group. The
 * pages share one job object, FImportObjectGroup, which holds source settings, links and options;
 * the widgets are views of it that are rebuilt when a page opens. PrepareNode has to supply
 * FDatabase before matching can find anything. FInSetup is raised while code fills the widgets, so
 * that change handlers do not write half-loaded values back into the job.
 */
#include "exchange/import/TMeth_ImportObjectGroup.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "exchange/import/ImportLinkDragDrop.h"
#include "exchange/import/QuarvoImportFilePreview.h"
#include "exchange/import/QuarvoImportHelper.h"
#include "exchange/import/TQClass_ImportObjectGroup.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "platform/Types.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// These colours serve both the legend and the cell drawing of the preview grid. Using the same
// constants in both places keeps the legend true to the grid.
constexpr TColor OneFoundColour = RGBColor(215, 228, 188);
constexpr TColor SeveralFoundColour = RGBColor(178, 161, 199);
constexpr TColor InvalidLinkColour = RGBColor(255, 199, 206);
// Field of the link table by which a newly built link grid is sorted. It is looked up by name, and
// a table without it stays unsorted.
const QString LinkSortField = QStringLiteral("$%OBJECTLINKLONG");

// An empty search text matches everything, so a blank search box hides nothing. Case is ignored:
// "long" finds "LONGNAME".
bool MatchesSearch(const QString& AText, const QString& ASearch) {
    return ASearch.isEmpty() || AText.contains(ASearch, Qt::CaseInsensitive);
}

QPushButton* NewButton(QWidget* AParent, const QString& AName, quint16 AText) {
    auto* Button = new QPushButton(GetText(AText), AParent);
    Button->setObjectName(AName);
    // Inside a dialog Qt presses an auto-default button when Enter is hit, so typing in a search
    // or name field and pressing Enter could start an action by accident.
    Button->setAutoDefault(false);
    return Button;
}

// Adds one row with a colour swatch and its text to the given layout. The row layout is created
// without a parent and passes to ALayout on addLayout; both labels belong to AParent.
QLabel* NewLegend(QWidget* AParent, TColor AColour, quint16 AText, QBoxLayout* ALayout) {
    auto* Row = new QHBoxLayout;
    auto* Swatch = new QLabel(AParent);
    Swatch->setFixedSize(16, 16);
    Swatch->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid gray;").arg(TColorToQColor(AColour).name()));
    auto* Text = new QLabel(GetText(AText), AParent);
    Row->addWidget(Swatch);
    Row->addWidget(Text, 1);
    ALayout->addLayout(Row);
    return Text;
}

} // namespace

// The order of construction matters. LBHelp and Pages must exist before ShowPage is called at the
// end, and the link and execute pages are built after the preview because they belong to the same
// stack. The two grids are not created here; they appear when their page is opened.
TMeth_ImportObjectGroup::TMeth_ImportObjectGroup(QWidget* AOwner)
    : TManagementMethodForm(AOwner), FImportObjectGroup(CreateRoot<TQClass_ImportObjectGroup>()) {
    setObjectName(QStringLiteral("Meth_ImportObjectGroup"));
    setWindowTitle(GetText(4484));
    TracingCaption->setText(GetText(4484));
    SetMethodPicture(158);
    LBHelp = AddLabel(QStringLiteral("LBHelp"), QString());

    auto* Main = new QHBoxLayout;
    auto* PageButtons = new QVBoxLayout;
    Btn_DataSource = NewButton(this, QStringLiteral("Btn_DataSource"), 3141);
    Btn_ObjectLink = NewButton(this, QStringLiteral("Btn_ObjectLink"), 4140);
    Btn_Execute = NewButton(this, QStringLiteral("Btn_Execute"), 2303);
    for (QPushButton* Button : {Btn_DataSource, Btn_ObjectLink, Btn_Execute}) PageButtons->addWidget(Button);
    PageButtons->addStretch(1);
    Main->addLayout(PageButtons);
    Pages = new QStackedWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    Main->addWidget(Pages, 1);
    Body->addLayout(Main, 1);

    PNDataSource = new QWidget(Pages);
    PNDataSource->setObjectName(QStringLiteral("PNDataSource"));
    Pages->addWidget(PNDataSource);
    FImportFilePreview = new TQuarvoImportFilePreview(PNDataSource);
    FillParent(PNDataSource, FImportFilePreview);
    FImportFilePreview->SetQuarvoRegKey(QStringLiteral("OBJECTGROUPIMPORT"));
    FImportFilePreview->SetSelectAllRecords(false);
    FImportFilePreview->SetAllowDelete(true);
    FImportFilePreview->SetFormatOptionsVisible(false);
    // Any change the preview reports, such as another file, leads to DataSourceChanged, which
    // copies the header flag, table name and column names into the job.
    FImportFilePreview->OnChange = [this](TQuarvoImportFilePreview*) { DataSourceChanged(); };
    connect(FImportFilePreview->EditDateFormat(), &QLineEdit::textChanged, this, [this](const QString& AText) {
        // While a configuration is loaded the date format is already in the job, so the text set
        // into the edit must not be written back.
        if (!FInSetup) FImportObjectGroup->DataSource()->SetDateFormat(AText);
    });
    BuildLinkPage();
    BuildExecutePage();

    BTLoadConfig = AddButton(QStringLiteral("BTLoadConfig"), 8943);
    BTSaveConfig = AddButton(QStringLiteral("BTSaveConfig"), 8944);
    ButtonClose = AddButton(QStringLiteral("ButtonClose"), 1659);
    // Connects a click to a member function by way of GuardedCall, so an exception from a click
    // handler ends there instead of passing through Qt's signal code. AClick is captured by value
    // because the inner lambda lives on after the constructor returns.
    const auto Guarded = [this](QPushButton* AButton, void (TMeth_ImportObjectGroup::*AClick)()) {
        connect(AButton, &QPushButton::clicked, this, [this, AClick] { GuardedCall([&] { (this->*AClick)(); }); });
    };
    Guarded(Btn_DataSource, &TMeth_ImportObjectGroup::Btn_DataSourceClick);
    Guarded(Btn_ObjectLink, &TMeth_ImportObjectGroup::Btn_ObjectLinkClick);
    Guarded(Btn_Execute, &TMeth_ImportObjectGroup::Btn_ExecuteClick);
    connect(BTLoadConfig, &QPushButton::clicked, this, [this] {
        GuardedCall([&] {
            TEIO_OpenName Dialog;
            Dialog.Filters.Add(GetText(3219) + QStringLiteral("|*.iog"));
            if (Dialog.Execute(this)) LoadConfiguration(Dialog.FileName);
        });
    });
    connect(BTSaveConfig, &QPushButton::clicked, this, [this] {
        GuardedCall([&] {
            TEIO_SaveName Dialog;
            Dialog.Filters.Add(GetText(3219) + QStringLiteral("|*.iog"));
            Dialog.UpdateDefaultExt();
            if (Dialog.Execute(this)) SaveConfiguration(Dialog.FileName);
        });
    });
    connect(ButtonClose, &QPushButton::clicked, this, [this] { done(mrCancel); });
    resize(980, 700);
    setMinimumSize(640, 480);
    // The window starts on the file page with the same help text that Btn_DataSourceClick sets.
    ShowPage(PNDataSource, GetText(8935) + QLatin1Char(' ') + GetText(8938) + QLatin1Char(' ') + GetText(8936) +
                               QLatin1Char(' ') + GetText(8937));
}

TMeth_ImportObjectGroup::~TMeth_ImportObjectGroup() = default;

// Lays out three columns: fields of the object table on the left, file columns in the middle,
// existing links on the right. The lists stay empty until RefreshLinkPage fills them, and the
// connections are made last so that building the widgets triggers no handler.
void TMeth_ImportObjectGroup::BuildLinkPage() {
    PNObjectLink = new QGroupBox(GetText(4140), Pages);
    PNObjectLink->setObjectName(QStringLiteral("PNObjectLink"));
    Pages->addWidget(PNObjectLink);
    auto* Grid = new QGridLayout(PNObjectLink);
    Grid->addWidget(new QLabel(GetTextColon(1946), PNObjectLink), 0, 0);
    CBObjectTables = new QComboBox(PNObjectLink);
    CBObjectTables->setObjectName(QStringLiteral("CBObjectTables"));
    Grid->addWidget(CBObjectTables, 1, 0);
    Grid->addWidget(new QLabel(GetTextColon(3141), PNObjectLink), 0, 1);
    EDSearchDB = new QLineEdit(PNObjectLink);
    EDSearchDB->setObjectName(QStringLiteral("EDSearchDB"));
    EDSearchData = new QLineEdit(PNObjectLink);
    EDSearchData->setObjectName(QStringLiteral("EDSearchData"));
    Grid->addWidget(EDSearchData, 1, 1);
    Grid->addWidget(EDSearchDB, 2, 0);
    FParameterListDB = new TQuarvoListView(PNObjectLink);
    FParameterListDB->setObjectName(QStringLiteral("FParameterListDB"));
    FParameterListDB->SetColumnCount(2);
    FParameterListDB->SetHeaderTexts({GetText(3050), GetText(3470)});
    FParameterListDB->setRootIsDecorated(false);
    FParameterListDB->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FParameterListDB->setSelectionMode(QAbstractItemView::SingleSelection);
    FParameterListDB->setSortingEnabled(true);
    FParameterListDB->sortByColumn(0, Qt::AscendingOrder);
    FParameterListDB->setCursor(Qt::PointingHandCursor);
    Grid->addWidget(FParameterListDB, 3, 0);
    FParameterListData = new QListWidget(PNObjectLink);
    FParameterListData->setObjectName(QStringLiteral("FParameterListData"));
    FParameterListData->setSortingEnabled(true);
    FParameterListData->setCursor(Qt::PointingHandCursor);
    // The column list spans rows 2 and 3, because its search box sits in row 1. On the field side
    // row 1 holds the table choice and row 2 the search box, which leaves row 3 for the list.
    Grid->addWidget(FParameterListData, 2, 1, 2, 1);
    Grid->addWidget(new QLabel(GetTextColon(8879), PNObjectLink), 0, 2);
    PNLinks = new QWidget(PNObjectLink);
    // PNLinks needs its empty layout from the start: RefreshLinkPage adds each new link grid
    // through PNLinks->layout().
    PNLinks->setObjectName(QStringLiteral("PNLinks"));
    (new QVBoxLayout(PNLinks))->setContentsMargins(0, 0, 0, 0);
    Grid->addWidget(PNLinks, 1, 2, 3, 1);
    auto* LinkButtons = new QHBoxLayout;
    BTObjectLinkAuto = NewButton(PNObjectLink, QStringLiteral("BTObjectLinkAuto"), 8880);
    BTObjectLinkDelete = NewButton(PNObjectLink, QStringLiteral("BTObjectLinkDelete"), 1324);
    BTObjectLinkDeleteAll = NewButton(PNObjectLink, QStringLiteral("BTObjectLinkDeleteAll"), 8882);
    BTObjectLinkDeleteInvalid = NewButton(PNObjectLink, QStringLiteral("BTObjectLinkDeleteInvalid"), 8884);
    BTObjectLinkDeleteInvalid->setToolTip(GetText(8883));
    for (QPushButton* Button : {BTObjectLinkAuto, BTObjectLinkDelete, BTObjectLinkDeleteAll, BTObjectLinkDeleteInvalid})
        LinkButtons->addWidget(Button);
    LinkButtons->addStretch(1);
    Grid->addLayout(LinkButtons, 4, 0, 1, 3);
    Grid->setColumnStretch(2, 1);

    // This also fires when code changes the index, which is why FillObjectTables and
    // LoadConfiguration block the combo's signals while they set it.
    connect(CBObjectTables, &QComboBox::currentIndexChanged, this,
            [this] { GuardedCall([&] { ObjectTableChanged(); }); });
    // A search narrows just the two lists, so the link grid is kept and the user does not lose
    // place or sorting in it.
    connect(EDSearchDB, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { RefreshLinkPage(true); }); });
    connect(EDSearchData, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { RefreshLinkPage(true); }); });
    // Dragging works in both directions, from field to column and from column to field. Both
    // drops, like a double click in either list, end in LinkSelected, which takes the pair from
    // the current selection of the two lists and gets no arguments.
    FFieldDrop = new TImportLinkDragDrop(FParameterListDB, FParameterListData, [this] { LinkSelected(); });
    FColumnDrop = new TImportLinkDragDrop(FParameterListData, FParameterListDB, [this] { LinkSelected(); });
    connect(FParameterListDB, &TQuarvoNodeView::NodeDoubleClicked, this,
            [this] { GuardedCall([&] { LinkSelected(); }); });
    connect(FParameterListData, &QListWidget::itemDoubleClicked, this,
            [this] { GuardedCall([&] { LinkSelected(); }); });
    const auto Guarded = [this](QPushButton* AButton, void (TMeth_ImportObjectGroup::*AClick)()) {
        connect(AButton, &QPushButton::clicked, this, [this, AClick] { GuardedCall([&] { (this->*AClick)(); }); });
    };
    Guarded(BTObjectLinkAuto, &TMeth_ImportObjectGroup::BTObjectLinkAutoClick);
    Guarded(BTObjectLinkDelete, &TMeth_ImportObjectGroup::BTObjectLinkDeleteClick);
    Guarded(BTObjectLinkDeleteAll, &TMeth_ImportObjectGroup::BTObjectLinkDeleteAllClick);
    Guarded(BTObjectLinkDeleteInvalid, &TMeth_ImportObjectGroup::BTObjectLinkDeleteInvalidClick);
}

// Builds the options on the left and a second stack on the right. That inner stack holds the
// preview as page 0 and the protocol as page 1; BTExecuteNowClick relies on this order when it
// switches to index 1.
void TMeth_ImportObjectGroup::BuildExecutePage() {
    PNExecute = new QGroupBox(GetText(2303), Pages);
    PNExecute->setObjectName(QStringLiteral("PNExecute"));
    Pages->addWidget(PNExecute);
    auto* Layout = new QHBoxLayout(PNExecute);
    auto* Left = new QVBoxLayout;
    LBBuildPreview = new QLabel(GetText(8919), PNExecute);
    LBBuildPreview->setObjectName(QStringLiteral("LBBuildPreview"));
    LBBuildPreview->hide();
    Left->addWidget(LBBuildPreview);
    Left->addWidget(new QLabel(GetTextColon(8923), PNExecute));
    CBPreviewFilter = new QComboBox(PNExecute);
    CBPreviewFilter->setObjectName(QStringLiteral("CBPreviewFilter"));
    // The combo has one entry per element of ImportObjectGroupFilters, in the same order, because
    // ApplyPreviewFilter uses the entry number as array index. Inserting or sorting entries here
    // alone would apply the wrong filter.
    for (const TImportObjectGroupFilter& Filter : ImportObjectGroupFilters)
        CBPreviewFilter->addItem(GetText(Filter.LongText));
    Left->addWidget(CBPreviewFilter);
    auto* Compare = new QGroupBox(GetText(4487), PNExecute);
    CBCase = new QCheckBox(GetText(2610), Compare);
    CBCase->setObjectName(QStringLiteral("CBCase"));
    (new QVBoxLayout(Compare))->addWidget(CBCase);
    Left->addWidget(Compare);
    auto* Execution = new QGroupBox(GetText(5963), PNExecute);
    auto* ExecutionLayout = new QVBoxLayout(Execution);
    ExecutionLayout->addWidget(new QLabel(GetTextColon(4504), Execution));
    EDGroupName = new QLineEdit(Execution);
    EDGroupName->setObjectName(QStringLiteral("EDGroupName"));
    ExecutionLayout->addWidget(EDGroupName);
    BTExecuteNow = NewButton(Execution, QStringLiteral("BTExecuteNow"), 8930);
    ExecutionLayout->addWidget(BTExecuteNow);
    Left->addWidget(Execution);
    NewLegend(PNExecute, OneFoundColour, 4488, Left);
    NewLegend(PNExecute, SeveralFoundColour, 4499, Left);
    NewLegend(PNExecute, clWhite, 4503, Left);
    Left->addStretch(1);
    Layout->addLayout(Left);

    ExecutePages = new QStackedWidget(PNExecute);
    ExecutePages->setObjectName(QStringLiteral("ExecutePages"));
    PNExecutePreview = new QWidget(ExecutePages);
    // ShowPreviewGrid adds the grid to this layout each time it builds a new one.
    PNExecutePreview->setObjectName(QStringLiteral("PNExecutePreview"));
    (new QVBoxLayout(PNExecutePreview))->setContentsMargins(8, 3, 5, 5);
    ExecutePages->addWidget(PNExecutePreview);
    auto* ProtocolPage = new QWidget(ExecutePages);
    ProtocolPage->setObjectName(QStringLiteral("PNProtocol"));
    auto* ProtocolLayout = new QVBoxLayout(ProtocolPage);
    ProtocolLayout->addWidget(new QLabel(GetTextColon(6634), ProtocolPage));
    MemoProtocoll = new QPlainTextEdit(ProtocolPage);
    MemoProtocoll->setObjectName(QStringLiteral("MemoProtocoll"));
    MemoProtocoll->setReadOnly(true);
    ProtocolLayout->addWidget(MemoProtocoll, 1);
    BTSaveProtocol = NewButton(ProtocolPage, QStringLiteral("BTSaveProtocol"), 8956);
    ProtocolLayout->addWidget(BTSaveProtocol, 0, Qt::AlignRight);
    ExecutePages->addWidget(ProtocolPage);
    Layout->addWidget(ExecutePages, 1);

    connect(CBPreviewFilter, &QComboBox::currentIndexChanged, this,
            [this] { GuardedCall([&] { ApplyPreviewFilter(); }); });
    // The clicked signal comes from the user and not from setChecked, so SetupExecutePage can set
    // the box without starting another match. A real click changes the outcome of the matching,
    // hence the full rebuild of the preview and not just a redraw.
    connect(CBCase, &QCheckBox::clicked, this, [this] {
        GuardedCall([&] {
            if (FInSetup) return;
            FImportObjectGroup->Options()->SetMatchCaseSensitive(CBCase->isChecked());
            BuildPreview();
        });
    });
    connect(BTExecuteNow, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTExecuteNowClick(); }); });
    connect(BTSaveProtocol, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTSaveProtocolClick(); }); });
}

// Fills the dialog with sample content that needs no database and no file: one table, one link
// from LONGNAME to LONGNAME and generated rows. The link comes before the sample data, and the
// page on view is refreshed so that it shows the new state. On the execute page the grid is drawn
// directly with ShowPreviewGrid, since BuildPreview would run the real matching over the sample.
void TMeth_ImportObjectGroup::SetHelpCtrlClassMode() {
    const ScopedValue<bool> Setup(FInSetup, true);
    {
        const QSignalBlocker Block(CBObjectTables);
        CBObjectTables->clear();
        CBObjectTables->addItem(GetText(2142), QStringLiteral("LOCREG"));
    }
    TQClass_ImportObjectGroupObjectLink& Link = *FImportObjectGroup->ObjectLink();
    Link.SetTableDesc(QStringLiteral("LOCREG"));
    Link.LinkItems()->ClearRecords();
    Link.AddLink(QStringLiteral("LONGNAME"), QStringLiteral("LONGNAME"));
    if (Pages->currentWidget() == PNObjectLink) RefreshLinkPage(false);
    FImportObjectGroup->BuildSampleImportData(6);
    if (Pages->currentWidget() == PNExecute) {
        ExecutePages->setCurrentWidget(PNExecutePreview);
        ShowPreviewGrid();
    }
}

int TMeth_ImportObjectGroup::GetHelpID() {
    if (Pages->currentWidget() == PNDataSource) return 10842;
    if (Pages->currentWidget() == PNObjectLink) return 10847;
    // The execute page is the last of the three, and it gives the same help topic for its preview
    // and its protocol.
    return 10852;
}

// Takes the database from the tree node the window was opened on. A node of another type, or one
// without a database, gives false and leaves the table list unfilled. FDatabase must be set before
// FillObjectTables, which reads the object type definitions from it.
bool TMeth_ImportObjectGroup::PrepareNode() {
    auto* Node = dynamic_cast<TQOMDB_Objects*>(QOMClass());
    FDatabase = Node ? Node->GetDatabase() : nullptr;
    if (!FDatabase) return false;
    FillObjectTables();
    return true;
}

void TMeth_ImportObjectGroup::ShowPage(QWidget* APage, const QString& AHelp) {
    Pages->setCurrentWidget(APage);
    LBHelp->setText(AHelp);
}

// Destroys both grids when the page changes. The pointers must be nulled as well: RefreshLinkPage,
// SetLinkButtons and ApplyPreviewFilter test them to learn whether a grid exists. Deleting a null
// pointer does nothing, so the call is fine with one grid or none.
void TMeth_ImportObjectGroup::FreeGrids() {
    delete FObjectLinks;
    FObjectLinks = nullptr;
    delete FExecutePreview;
    FExecutePreview = nullptr;
}

void TMeth_ImportObjectGroup::Btn_DataSourceClick() {
    // A click on the button of the page already on view opens the file dialog as long as no data
    // is loaded. Otherwise the click just goes to the page. The current page has to be read before
    // ShowPage changes it.
    const bool Showing = Pages->currentWidget() == PNDataSource;
    FreeGrids();
    if (Showing && !FImportFilePreview->ImportHelper()->HasImportData()) {
        FImportFilePreview->OpenFile();
        return;
    }
    ShowPage(PNDataSource, GetText(8935) + QLatin1Char(' ') + GetText(8938) + QLatin1Char(' ') + GetText(8936) +
                               QLatin1Char(' ') + GetText(8937));
}

void TMeth_ImportObjectGroup::Btn_ObjectLinkClick() {
    FreeGrids();
    ShowPage(PNObjectLink, GetText(4521) + QLatin1Char(' ') + GetTextFmt(8892, {GetText(1137), GetText(3141)}));
    RefreshLinkPage(false);
}

void TMeth_ImportObjectGroup::Btn_ExecuteClick() {
    FreeGrids();
    ShowPage(PNExecute, GetText(8971) + QLatin1Char(' ') + GetText(4535) + QLatin1Char(' ') + GetText(4536) +
                            QLatin1Char(' ') + GetTextFmt(8973, {GetText(8930)}));
    // The preview must be the inner page before SetupExecutePage runs, because SetExecuteButtons
    // disables the controls while the protocol is showing. Coming back here is therefore also the
    // way to start another run after the first.
    ExecutePages->setCurrentWidget(PNExecutePreview);
    SetupExecutePage();
}

// Brings the job in line with the preview. The file's columns replace the old list, and without
// data the list ends up empty. Existing links are left alone, even if their column is not in the
// new file.
void TMeth_ImportObjectGroup::DataSourceChanged() {
    if (FInSetup) return;
    TQuarvoImportHelper& Helper = *FImportFilePreview->ImportHelper();
    TQClass_ImportObjectGroupDataSource& Source = *FImportObjectGroup->DataSource();
    Source.SetFirstLineHeader(FImportFilePreview->FirstLineHeader());
    Source.SetTableName(FImportFilePreview->ImportTable());
    // A reference to the job's own list, so clearing and filling it here changes the job directly.
    TStringList& Columns = FImportObjectGroup->ObjectLink()->DataSourceItems();
    Columns.Clear();
    if (Helper.HasImportData()) Helper.GetSourceFieldNames(Columns);
    setWindowTitle(GetTextColon(4484) + QLatin1Char(' ') + FImportFilePreview->ImportFile());
}

// Lists the register table first, then the object types of the database whose description has
// Tab_Type 1. Signals are blocked throughout, because clear and addItem move the current index and
// would otherwise run ObjectTableChanged on a half-filled list.
void TMeth_ImportObjectGroup::FillObjectTables() {
    const QSignalBlocker Block(CBObjectTables);
    CBObjectTables->clear();
    if (const TQClass_TableStructure* Register = GetSystemStructure(QStringLiteral("LOCREG"))) {
        const TQClass_TableDescription* Description = Register->GetDescription();
        const QString Name = Description ? Description->DisplayNameCLDefault() : QString();
        // The descriptor is kept as item data and serves as the key, while the visible text is for
        // the user. A missing or empty display name falls back to the descriptor, so the entry is
        // never blank.
        CBObjectTables->addItem(Name.isEmpty() ? QStringLiteral("LOCREG") : Name, QStringLiteral("LOCREG"));
    }
    if (const TQClass_ObjectTypeDefinitions* Definitions = FDatabase ? FDatabase->ObjectTypeDefinitions() : nullptr)
        for (const TQClass_TableStructure* Structure : Definitions->DefinitionsDataStructures())
            if (const TQClass_TableDescription* Description = Structure->GetDescription();
                Description && Description->Tab_Type() == 1)
                CBObjectTables->addItem(Description->DisplayNameCLDefault(), Structure->GetStructureDescriptor());
    if (CBObjectTables->count() == 0) return;
    const QString Chosen = FImportObjectGroup->ObjectLink()->TableDesc();
    int Index = -1;
    for (int i = 0; i < CBObjectTables->count(); ++i)
        if (SameText(CBObjectTables->itemData(i).toString(), Chosen)) Index = i;
    // When the job names no table of this list, the first entry is taken and written into the job,
    // so combo and job agree. With LOCREG as entry 0 and an unknown descriptor in the job, Index
    // goes from -1 to 0 and the job gets LOCREG.
    if (Index < 0) {
        Index = 0;
        FImportObjectGroup->ObjectLink()->SetTableDesc(CBObjectTables->itemData(0).toString());
    }
    CBObjectTables->setCurrentIndex(Index);
}

void TMeth_ImportObjectGroup::ObjectTableChanged() {
    // An index below zero means that the combo has no current entry and so no descriptor to store.
    if (FInSetup || CBObjectTables->currentIndex() < 0) return;
    FImportObjectGroup->ObjectLink()->SetTableDesc(CBObjectTables->currentData().toString());
    RefreshLinkPage(true);
}

// Rebuilds the whole link page from the job: the fields of the chosen table, both lists and the
// link grid. Methods that change links do so in the job and then call this, so no list has to be
// patched by hand. AKeepGrid true reuses an existing grid and tells it that its data changed;
// false replaces it with a new one. If there is no grid yet, one is built in either case.
void TMeth_ImportObjectGroup::RefreshLinkPage(bool AKeepGrid) {
    TQClass_ImportObjectGroupObjectLink& Link = *FImportObjectGroup->ObjectLink();
    // the table of the list that holds the job's descriptor; none when the list lacks it
    const TQClass_TableStructure* Structure = nullptr;
    const QString TableDesc = Link.TableDesc();
    bool Listed = false;
    for (int i = 0; i < CBObjectTables->count(); ++i)
        Listed |= SameText(CBObjectTables->itemData(i).toString(), TableDesc);
    if (Listed) {
        // The register table is a system structure, whereas object types are found in the
        // definitions of the current database. Without a database Structure stays null, and
        // SetupTableFields is still called with it.
        if (SameText(TableDesc, QStringLiteral("LOCREG")))
            Structure = GetSystemStructure(QStringLiteral("LOCREG"));
        else if (const TQClass_ObjectTypeDefinitions* Definitions =
                     FDatabase ? FDatabase->ObjectTypeDefinitions() : nullptr)
            Structure = Definitions->FindDefinitionsDataStructure(TableDesc);
    }
    Link.SetupTableFields(Structure);
    FParameterListDB->Clear();
    const TQClass_FieldDefs& Fields = Link.TableFields();
    for (int i = 0; i < Fields.Count(); ++i) {
        const TQClass_FieldDef* Field = Fields.FieldDef(i);
        // A linked field leaves the left list, and a linked column leaves the middle one. Since
        // both lists are built anew, deleting a link brings its two ends back without further
        // code.
        if (Link.HasParameter(Field->Field_Name())) continue;
        // The search is tried on the long name and on the field name, and the field is skipped
        // when neither contains it.
        if (!MatchesSearch(Field->Field_Long(), EDSearchDB->text()) &&
            !MatchesSearch(Field->Field_Name(), EDSearchDB->text()))
            continue;
        FParameterListDB->AddDescItem(Field->Field_Long(), Field->Field_Name(), nullptr);
    }
    FParameterListData->clear();
    const TStringList& Columns = Link.DataSourceItems();
    // while the helper holds data: its contents of the column as hint; a column hidden in the preview grid in grey
    const TQuarvoImportHelper& Helper = *FImportFilePreview->ImportHelper();
    const TQuarvoCxTableView* SourceView =
        FImportFilePreview->QuarvoCxGrid() ? FImportFilePreview->QuarvoCxGrid()->QuarvoRootLevelView() : nullptr;
    for (int i = 0; i < Columns.Count(); ++i) {
        // Hides columns that already have a link as well as those the search text does not match.
        if (Link.HasParameterDataSource(Columns[i]) || !MatchesSearch(Columns[i], EDSearchData->text())) continue;
        auto* Item = new QListWidgetItem(Columns[i], FParameterListData);
        // Columns may be known while no data is loaded. In that case the item is listed without
        // hint and without grey text.
        if (!Helper.HasImportData()) continue;
        Item->setToolTip(Helper.GetFieldContents(Columns[i]));
        if (SourceView && !SourceView->IsColumnVisible(Columns[i])) Item->setForeground(TColorToQColor(clGrayText));
    }
    if (AKeepGrid && FObjectLinks) {
        FObjectLinks->DataChanged();
    } else {
        delete FObjectLinks;
        FObjectLinks = new TQuarvoCxGrid(PNLinks);
        FObjectLinks->setObjectName(QStringLiteral("FObjectLinks"));
        PNLinks->layout()->addWidget(FObjectLinks);
        FObjectLinks->WithoutCustomization();
        FObjectLinks->QGrid_OnCellDrawOptions = [this](TQuarvoCxTableView*, TQClass_Record* ARecord, TQClass_FieldDef*,
                                                       int, bool, TColor& ABackground, TColor&, QString&,
                                                       TQuarvoCxFontStyles&) {
            // The validity is asked on each drawing, so a row changes colour by itself once the
            // table or its links change.
            if (ARecord && !FImportObjectGroup->ObjectLink()->IsValidLink(ARecord)) ABackground = InvalidLinkColour;
        };
        FObjectLinks->QGrid_OnFocusedRecordChanged = [this](TObject*, TQClass_Table*, TQClass_Record*, int) {
            SetLinkButtons();
        };
        TQuarvoCxTableView* View = FObjectLinks->QuarvoRootLevelView();
        View->Initialize(Link.LinkItems(), false);
        if (View->GroupByBox()) View->GroupByBox()->hide();
        // FindFieldIndex may find nothing, so the sort is applied only for a valid index.
        const int SortColumn = Link.LinkItems()->FindFieldIndex(LinkSortField);
        if (SortColumn >= 0) View->SortByColumn(SortColumn);
        View->MainView()->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        FObjectLinks->show();
    }
    // Needed on both paths, because links may have been added or removed and a new grid may have
    // another focused row.
    SetLinkButtons();
}

// Deleting one link needs a grid with a focused row; the other two buttons need at least one link.
// The button for invalid links does not check whether there are any, and its click handler reports
// it if none was found.
void TMeth_ImportObjectGroup::SetLinkButtons() {
    const int Rows = FImportObjectGroup->ObjectLink()->LinkItems()->RecordCount();
    BTObjectLinkDelete->setEnabled(FObjectLinks && FObjectLinks->QuarvoRootLevelView()->FocusedRow() >= 0);
    BTObjectLinkDeleteAll->setEnabled(Rows > 0);
    BTObjectLinkDeleteInvalid->setEnabled(Rows > 0);
}

// Links the selected field with the selected column and does nothing unless both are chosen. The
// list gives back the field name, which is looked up in the job's table fields because AddLink is
// given the field definition here. Those fields are the ones the last RefreshLinkPage set up.
void TMeth_ImportObjectGroup::LinkSelected() {
    const QString Field = FParameterListDB->SelectedDesc();
    const QListWidgetItem* Column = FParameterListData->currentItem();
    if (Field.isEmpty() || !Column) return;
    TQClass_ImportObjectGroupObjectLink& Link = *FImportObjectGroup->ObjectLink();
    const TQClass_FieldDefs& Fields = Link.TableFields();
    for (int i = 0; i < Fields.Count(); ++i)
        if (SameText(Fields.FieldDef(i)->Field_Name(), Field)) {
            Link.AddLink(*Fields.FieldDef(i), Column->text());
            break;
        }
    RefreshLinkPage(true);
}

void TMeth_ImportObjectGroup::BTObjectLinkAutoClick() {
    // A false result means that no link was added; the page is then left as it is and the user
    // gets a message.
    if (FImportObjectGroup->ObjectLink()->AutoLink())
        RefreshLinkPage(false);
    else
        MsgDlgRes(8881, 8880, TMsgDlgType::mtInformation);
}

void TMeth_ImportObjectGroup::BTObjectLinkDeleteClick() {
    if (!FObjectLinks) return;
    TQuarvoCxTableView* View = FObjectLinks->QuarvoRootLevelView();
    // The focused row is a position in the view, which is sorted and may differ from the order in
    // the table. The row is therefore turned into its record, and the record is searched by
    // pointer in the table to get the index DeleteRecord needs. If view row 0 shows table record
    // 3, the loop stops at i = 3 and deletes that one.
    TQClass_Record* Record = View->RecordOfViewRow(View->FocusedRow());
    TQClass_Table* Links = FImportObjectGroup->ObjectLink()->LinkItems();
    for (int i = 0; Record && i < Links->RecordCount(); ++i)
        if (Links->GetRecord(i) == Record) {
            Links->DeleteRecord(i);
            break;
        }
    RefreshLinkPage(true);
}

void TMeth_ImportObjectGroup::BTObjectLinkDeleteAllClick() {
    FImportObjectGroup->ObjectLink()->LinkItems()->ClearRecords();
    RefreshLinkPage(true);
}

void TMeth_ImportObjectGroup::BTObjectLinkDeleteInvalidClick() {
    // The message appears when nothing was deleted. The page is refreshed either way.
    if (!FImportObjectGroup->ObjectLink()->DeleteInvalid()) MsgDlgRes(8887, 8883, TMsgDlgType::mtInformation);
    RefreshLinkPage(true);
}

bool TMeth_ImportObjectGroup::ProtocolShowing() const {
    return ExecutePages->currentWidget() != PNExecutePreview;
}

// Copies the job's options into the controls and then runs the matching. FInSetup covers just the
// filling and is restored before BuildPreview starts.
void TMeth_ImportObjectGroup::SetupExecutePage() {
    {
        const ScopedValue<bool> Setup(FInSetup, true);
        CBCase->setChecked(FImportObjectGroup->Options()->MatchCaseSensitive());
        // Proposes the file name as group name but keeps a name the user has typed.
        // completeBaseName drops the last suffix alone: "wells.north.csv" gives "wells.north".
        if (EDGroupName->text().isEmpty())
            EDGroupName->setText(QFileInfo(FImportFilePreview->ImportFile()).completeBaseName());
    }
    BuildPreview();
    SetExecuteButtons();
}

// While the protocol is on view the matching option and the execute button are off, so the same
// import cannot be started twice in a row without returning to the preview.
void TMeth_ImportObjectGroup::SetExecuteButtons() {
    CBCase->setEnabled(!ProtocolShowing());
    BTExecuteNow->setEnabled(!ProtocolShowing());
}

// Matches the file's rows against the database and shows the result. The old grid goes first,
// because its view was set up on the table that BuildImportData works on.
void TMeth_ImportObjectGroup::BuildPreview() {
    LBBuildPreview->show();
    delete FExecutePreview;
    FExecutePreview = nullptr;
    // Lets the window paint the waiting label before the long run blocks the event loop.
    QCoreApplication::processEvents();
    // Hides the label and resets the buttons on every way out, including an exception from the
    // matching.
    const auto Done = qScopeGuard([this] {
        LBBuildPreview->hide();
        SetExecuteButtons();
    });
    TQuarvoImportHelper& Helper = *FImportFilePreview->ImportHelper();
    RunWithProgress(4484, 2, {TQDActionOption::qdaOpt_AllowCancel}, [&] {
        if (QAction) QAction->SetActionRes(2370);
        // Without a database there is nothing to match, so the step ends early and ShowPreviewGrid
        // works with whatever the job holds.
        if (!FDatabase) return;
        TQOM_Elementar* Node = QOMClass();
        // A null table stands for a file page without data, and an empty project ID for a window
        // without node.
        FImportObjectGroup->BuildImportData(*FDatabase, Helper.HasImportData() ? Helper.ImportData() : nullptr,
                                            Node ? Node->PRJ_ID() : QString());
    });
    ShowPreviewGrid();
}

// Builds a new grid over the job's import data. It stays hidden until columns, filter and sizes
// are set, which avoids showing the intermediate states.
void TMeth_ImportObjectGroup::ShowPreviewGrid() {
    delete FExecutePreview;
    FExecutePreview = new TQuarvoCxGrid(PNExecutePreview);
    FExecutePreview->setObjectName(QStringLiteral("FExecutePreview"));
    FExecutePreview->hide();
    PNExecutePreview->layout()->addWidget(FExecutePreview);
    FExecutePreview->WithoutCustomization();
    FExecutePreview->QGrid_OnCellDrawOptions = [this](TQuarvoCxTableView*, TQClass_Record* ARecord, TQClass_FieldDef*,
                                                      int, bool, TColor& ABackground, TColor& AText, QString&,
                                                      TQuarvoCxFontStyles&) {
        // The row backgrounds are fixed light colours, so the text is fixed to black to stay
        // readable under any colour scheme.
        AText = clBlack;
        // The state is read from the record through its field index, so colouring works although
        // the column is hidden below. A negative index means that the data has no state field, and
        // the cell keeps its default background.
        const int State = FImportObjectGroup->StateFieldIndex();
        if (!ARecord || State < 0) return;
        switch (ARecord->GetValue(State).toInt()) {
        case ImportObjectGroupStateOne:
            ABackground = OneFoundColour;
            break;
        case ImportObjectGroupStateSeveral:
            ABackground = SeveralFoundColour;
            break;
        default:
            ABackground = clWhite;
        }
    };
    TQuarvoCxTableView* View = FExecutePreview->QuarvoRootLevelView();
    // the values as read, with every decimal, not rounded to the fields' display decimals
    if (TQClass_Table* Data = FImportObjectGroup->ImportData())
        if (TQClass_TableDescription* Description = Data->TableStructure()->GetDescription())
            Description->AllwaysShowContentDecimals = true;
    View->Initialize(FImportObjectGroup->ImportData(), false);
    if (View->GroupByBox()) View->GroupByBox()->hide();
    if (View->FilterBox()) View->FilterBox()->hide();
    View->SetColumnVisible(ImportObjectGroupStateField, false);
    View->MainView()->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    // The filter belongs to the view, so a new grid starts without one and the choice in the combo
    // has to be applied again.
    ApplyPreviewFilter();
    FExecutePreview->show();
}

// Applies the combo's choice to the existing grid. The old filter is cleared first, so entry 0
// simply shows all rows. For entry 2 the view keeps the rows whose field
// ImportObjectGroupFilters[2].FieldName equals that element's Code, and the entry's text serves as
// the caption.
void TMeth_ImportObjectGroup::ApplyPreviewFilter() {
    if (!FExecutePreview) return;
    TQuarvoCxTableView* View = FExecutePreview->QuarvoRootLevelView();
    View->ClearFilter();
    const int Entry = CBPreviewFilter->currentIndex();
    if (Entry <= 0 || Entry >= int(std::size(ImportObjectGroupFilters))) return;
    const TImportObjectGroupFilter& Filter = ImportObjectGroupFilters[Entry];
    View->SetFilter(QLatin1String(Filter.FieldName), TQuarvoCxFilterOperator::fo_Equal, QString::number(Filter.Code),
                    GetText(Filter.LongText));
}

// Runs the import in a fixed order: check that objects were found, check the name, ask the user,
// then execute. Nothing is changed before the user has answered yes.
void TMeth_ImportObjectGroup::BTExecuteNowClick() {
    if (!FImportObjectGroup->ObjectsFounded()) {
        MsgDlgRes(4505, 4484, TMsgDlgType::mtInformation);
        return;
    }
    // A name made of blanks counts as empty. The trimmed text is what becomes the name of the
    // query.
    const QString GroupName = EDGroupName->text().trimmed();
    if (GroupName.isEmpty()) {
        MsgDlgRes(6933, 4484, TMsgDlgType::mtError);
        EDGroupName->setFocus();
        return;
    }
    if (MsgDlgButtons(GetText(8932) + QStringLiteral("\n\n") + GetText(5839), GetText(4484),
                      {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes, TMsgDlgType::mtConfirmation) != mrYes)
        return;
    // The grid is removed before the run because it displays the import data that
    // ExecuteImportData works with. On success the protocol takes its place.
    delete FExecutePreview;
    FExecutePreview = nullptr;
    auto Group = CreateRoot<TQClass_QQQuery>();
    Group->SetQueryResultType(TQQ_QueryResultType::qqqrt_loc);
    Group->SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_group);
    Group->SetQueryName(GroupName);
    try {
        FImportObjectGroup->ExecuteImportData(FImportFilePreview->ImportFile(), *Group);
    } catch (...) {
        // The grid is already gone at this point, so the preview is built again before the
        // exception goes on to GuardedCall. Without this the user would be left with an empty
        // page.
        BuildPreview();
        throw;
    }
    // The group reaches the tree only after the run has finished without an exception.
    if (TQOM_Elementar* Node = QOMClass()) Node->AddObjectsQuery(*Group);
    MemoProtocoll->setPlainText(FImportObjectGroup->ImportProtocol().ToQStringList().join(QLatin1Char('\n')));
    ExecutePages->setCurrentIndex(1);
    // Must follow the page switch, because SetExecuteButtons decides by the inner page on view.
    SetExecuteButtons();
}

void TMeth_ImportObjectGroup::BTSaveProtocolClick() {
    TEIO_SaveName Dialog;
    Dialog.Filters.Add(GetText(3736));
    Dialog.UpdateDefaultExt();
    if (!Dialog.Execute(this)) return;
    // The file is opened without text mode, so Qt does not translate line ends. They are set to CR
    // LF by hand and the text is written as UTF-8: "a", line break, "b" becomes 4 bytes. A file
    // that cannot be opened raises an error with its name.
    QFile File(Dialog.FileName);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EQuarvoError::CreateResFmt(1044, {Dialog.FileName});
    File.write(MemoProtocoll->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toUtf8());
}

void TMeth_ImportObjectGroup::SaveConfiguration(const QString& AFileName) {
    FImportObjectGroup->SaveQuarvoClassToFile(AFileName);
}

// Reads the file into a separate job first and copies it part by part afterwards, so an exception
// while reading leaves the current job and its widgets as they were.
void TMeth_ImportObjectGroup::LoadConfiguration(const QString& AFileName) {
    auto Loaded = CreateRoot<TQClass_ImportObjectGroup>();
    Loaded->LoadQuarvoClassFromFile(AFileName, true);
    {
        const ScopedValue<bool> Setup(FInSetup, true);
        FImportObjectGroup->DataSource()->AssignClass(Loaded->DataSource());
        {
            // The preview has a setup flag of its own. It is raised as well while its controls are
            // set, and it falls back at the end of this inner block.
            const ScopedValue<bool> PreviewSetup(FImportFilePreview->FInSetup, true);
            FImportFilePreview->SetFirstLineHeader(Loaded->DataSource()->FirstLineHeader());
            FImportFilePreview->EditDateFormat()->setText(Loaded->DataSource()->DateFormat());
            if (!Loaded->DataSource()->TableName().isEmpty())
                FImportFilePreview->SetImportTable(Loaded->DataSource()->TableName());
        }
        // The column names describe the file that is open now, not the one used when the
        // configuration was saved. They are copied before AssignClass overwrites the link object
        // and put back afterwards; otherwise the middle list could offer columns the open file
        // does not have.
        TStringList Columns = FImportObjectGroup->ObjectLink()->DataSourceItems();
        FImportObjectGroup->ObjectLink()->AssignClass(Loaded->ObjectLink());
        FImportObjectGroup->ObjectLink()->DataSourceItems() = Columns;
        // Moves the combo to the loaded table without running ObjectTableChanged. If the list
        // lacks that table the combo stays where it is, while the job keeps the loaded descriptor.
        for (int i = 0; i < CBObjectTables->count(); ++i)
            if (SameText(CBObjectTables->itemData(i).toString(), Loaded->ObjectLink()->TableDesc())) {
                const QSignalBlocker Block(CBObjectTables);
                CBObjectTables->setCurrentIndex(i);
            }
        FImportObjectGroup->Options()->AssignClass(Loaded->Options());
    }
    // Runs after both flags are back to their former values, so a change the preview reports now
    // gets through to DataSourceChanged. The open page is refreshed after that, when job and
    // columns are up to date.
    FImportFilePreview->RefreshPreview();
    if (Pages->currentWidget() == PNObjectLink) RefreshLinkPage(false);
    if (Pages->currentWidget() == PNExecute) {
        ExecutePages->setCurrentWidget(PNExecutePreview);
        SetupExecutePage();
    }
}

// Registers a factory under the class name, so the window can be created by name. This has to be
// called before the first such request.
void RegisterImportObjectGroupWindow() {
    RegisterMethodWindowClass(QStringLiteral("TMeth_ImportObjectGroup"), [](QWidget* AOwner) -> TQuarvoMethodForm* {
        return new TMeth_ImportObjectGroup(AOwner);
    });
}

} // namespace quarvo
