/*
 * Runs one of eleven calculation or search methods on the objects of an object query and shows the
 * outcome as a message or protocol. PrepareNode takes the database and project definitions from
 * the tree node and fills the boxes; BuildMethodList then lists the methods this database offers,
 * keeping their codes in AVMethods beside the rows. The selected code drives the rest: LBMethClick
 * shows the method's panel and fills it, RefreshExecuteButton decides whether the method can
 * start, and ButtonExecuteClick checks the input and starts it. Queries that a run creates go
 * through RegisterQuery into the project and the tree.
 */
#include "queries/ui/TMethClassAndCalc.h"
#include "queries/ui/QueryPageSupport.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_DataseqCalculations.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_Mask.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "platform/DateTime.h"
#include "platform/Format.h"
#include "platform/StringList.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/methods/TQClass_QueryMethod_CalcDataSequences.h"
#include "queries/methods/TQClass_QueryMethod_CalcLayerSumTables.h"
#include "queries/methods/TQClass_QueryMethod_CalcNEN.h"
#include "queries/methods/TQClass_QueryMethod_LayerQuery.h"
#include "queries/methods/TQClass_QueryMethod_SearchAndReplace.h"
#include "queries/methods/TQClass_QueryMethod_ValidateLayerData.h"
#include "queries/methods/QueryMethodRun.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/ui/QueryWindowHooks.h"
#include "runtime/io/TPTO_Protokoll.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TDlgSearchCode.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

namespace {

// The length of a layer-query result name.
constexpr int ResultNameLength = 34;

// The field of the input mask that takes the search value of the general data.
const QString SearchForField = QStringLiteral("$%Searchfor$");
// The search value of the empty entries; the protocol shows it empty.
const QString EmptyEntries = QStringLiteral("* *");

// The text of the last square brackets of the entry; empty without them.
QString LastBracketText(const QString& AEntry) {
    // Searching from the end lets a name contain brackets itself: "Sand [fine] [12]" gives "12".
    // An entry with no closing bracket after the last opening one, such as "Sand [12", gives an
    // empty text.
    const qsizetype Open = AEntry.lastIndexOf(QLatin1Char('['));
    const qsizetype Close = AEntry.lastIndexOf(QLatin1Char(']'));
    if (Open < 0 || Close <= Open) return {};
    return AEntry.mid(Open + 1, Close - Open - 1);
}

// Leading blanks stay, so "  ab  " becomes "  ab"; a search value may therefore begin with blanks.
QString TrimRight(const QString& AText) {
    QString Result = AText;
    while (!Result.isEmpty() && Result.back().isSpace()) Result.chop(1);
    return Result;
}

// A value that starts with a single quote ends with one.
QString CloseQuote(const QString& AValue) {
    // "'ab" becomes "'ab'", while "ab" and a lone "'" come back unchanged, the latter because it
    // both starts and ends with the quote.
    if (AValue.startsWith(QLatin1Char('\'')) && !AValue.endsWith(QLatin1Char('\'')))
        return AValue + QLatin1Char('\'');
    return AValue;
}

QFrame* NewPanel(QWidget* AParent, const char* AName) {
    auto* Panel = new QFrame(AParent);
    Panel->setObjectName(QLatin1String(AName));
    return Panel;
}

// Returns the widget it names, so that creation and naming fit into one assignment and the static
// type is kept.
template <typename W>
W* Named(W* AWidget, const char* AName) {
    AWidget->setObjectName(QLatin1String(AName));
    return AWidget;
}

QLabel* NewLabel(QWidget* AParent, const char* AName, bool AWrap = false) {
    auto* Label = Named(new QLabel(AParent), AName);
    Label->setWordWrap(AWrap);
    return Label;
}

QComboBox* NewDropDownList(QWidget* AParent, const char* AName) {
    auto* Box = Named(new QComboBox(AParent), AName);
    Box->setEditable(false);
    return Box;
}

// Appends the line to the sorted box at its place.
void AddSorted(QComboBox& ABox, const QString& AText) {
    // A linear walk that relies on the box being sorted already, so a box filled this way must get
    // all its entries through here. Equal texts are passed over, which places a duplicate behind
    // the one already there.
    int Index = 0;
    while (Index < ABox.count() && QString::localeAwareCompare(ABox.itemText(Index), AText) <= 0) ++Index;
    ABox.insertItem(Index, AText);
}

// The date and time of names and messages.
QString NowText() { return DateTimeToStr(Now()); }

} // namespace

// The order matters: InitMethodForm and CreateHintsAndTags write to the widgets that BuildForm
// creates. The method list stays empty until PrepareNode or SetHelpCtrlClassMode builds it.
TMethClassAndCalc::TMethClassAndCalc(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    setObjectName(QStringLiteral("MethClassAndCalc"));
    BuildForm();
    InitMethodForm();
    CreateHintsAndTags();
}

// In a destructor the call binds to this class's DoneMethodForm, so the mask editor is deleted
// while the record, structure and mask it refers to still exist.
TMethClassAndCalc::~TMethClassAndCalc() { DoneMethodForm(); }

// Creates and connects the widgets but fills no box. Several handlers end in RefreshExecuteButton,
// which uses ButtonExecute, and that button is created near the end; an entry added to a connected
// box in here would reach the handler too early.
void TMethClassAndCalc::BuildForm() {
    setFixedSize(440, 503);
    auto* Main = new QVBoxLayout(this);
    Main->setContentsMargins(0, 0, 0, 0);
    Main->setSpacing(0);

    auto* Top = NewPanel(this, "PNTop");
    Top->setFixedHeight(62);
    auto* TopRow = new QHBoxLayout(Top);
    MethodIcon = NewLabel(Top, "MethodIcon");
    MethodIcon->setFixedSize(48, 48);
    LBHelp = NewLabel(Top, "LBHelp", true);
    TopRow->addWidget(MethodIcon);
    TopRow->addWidget(LBHelp, 1);
    Main->addWidget(Top);

    auto* Methods = NewPanel(this, "PNMethods");
    Methods->setFixedHeight(173);
    auto* MethodsColumn = new QVBoxLayout(Methods);
    LMeth = NewLabel(Methods, "LMeth");
    LBMeth = Named(new QListWidget(Methods), "LBMeth");
    MethodsColumn->addWidget(LMeth);
    MethodsColumn->addWidget(LBMeth, 1);
    Main->addWidget(Methods);
    connect(LBMeth, &QListWidget::currentRowChanged, this, [this] { GuardedCall([&] { LBMethClick(); }); });

    auto* Middle = new QVBoxLayout;
    Middle->setContentsMargins(8, 4, 8, 4);
    Main->addLayout(Middle, 1);

    PNSyntax = NewPanel(this, "PNSyntax");
    auto* SyntaxColumn = new QVBoxLayout(PNSyntax);
    SYLBDesc = NewLabel(PNSyntax, "SYLBDesc", true);
    SyntaxColumn->addWidget(SYLBDesc);
    SyntaxColumn->addStretch(1);

    PNRepl = NewPanel(this, "PNRepl");
    auto* ReplGrid = new QGridLayout(PNRepl);
    ReplGrid->setContentsMargins(0, 0, 0, 0);
    RPLBDesc = NewLabel(PNRepl, "RPLBDesc", true);
    LBSVZ = NewLabel(PNRepl, "LBSVZ");
    CBTabs = NewDropDownList(PNRepl, "CBTabs");
    LBFieldNames = NewLabel(PNRepl, "LBFieldNames");
    CBFields = NewDropDownList(PNRepl, "CBFields");
    LBSearch = NewLabel(PNRepl, "LBSearch");
    EDSearch = Named(new QLineEdit(PNRepl), "EDSearch");
    LBReplace = NewLabel(PNRepl, "LBReplace");
    EdReplace = Named(new QLineEdit(PNRepl), "EdReplace");
    Panel_EditMask = NewPanel(PNRepl, "Panel_EditMask");
    Panel_EditMask->setFixedSize(415, 101);
    Panel_EditMask->hide();
    ReplGrid->addWidget(RPLBDesc, 0, 0, 1, 2);
    ReplGrid->addWidget(LBSVZ, 1, 0);
    ReplGrid->addWidget(CBTabs, 1, 1);
    ReplGrid->addWidget(LBFieldNames, 2, 0);
    ReplGrid->addWidget(CBFields, 2, 1);
    ReplGrid->addWidget(LBSearch, 3, 0);
    ReplGrid->addWidget(EDSearch, 3, 1);
    ReplGrid->addWidget(LBReplace, 4, 0);
    ReplGrid->addWidget(EdReplace, 4, 1);
    ReplGrid->setRowStretch(5, 1);
    ReplGrid->addWidget(Panel_EditMask, 6, 0, 1, 2);
    ReplGrid->setColumnStretch(1, 1);
    // The activated signal comes for a choice of the user and not for an index set in code, so
    // code that changes the table calls CBTabsClick itself. CBFields below uses
    // currentIndexChanged, which fires in both cases and has to be blocked while the box is
    // filled.
    connect(CBTabs, &QComboBox::activated, this, [this] { GuardedCall([&] { CBTabsClick(); }); });
    connect(CBFields, &QComboBox::currentIndexChanged, this, [this] { GuardedCall([&] { CBFieldsChange(); }); });

    PNNen = NewPanel(this, "PNNen");
    auto* NenColumn = new QVBoxLayout(PNNen);
    LBCalcNen = NewLabel(PNNen, "LBCalcNen", true);
    LBCalcNenOK = NewLabel(PNNen, "LBCalcNenOK", true);
    NenColumn->addWidget(LBCalcNen);
    NenColumn->addWidget(LBCalcNenOK);
    NenColumn->addStretch(1);

    PNQLQ = NewPanel(this, "PNQLQ");
    auto* QLQColumn = new QVBoxLayout(PNQLQ);
    QLQColumn->setContentsMargins(0, 0, 0, 0);
    PNQLQ_Top = NewPanel(PNQLQ, "PNQLQ_Top");
    auto* QLQTop = new QGridLayout(PNQLQ_Top);
    QLQTop->setContentsMargins(0, 0, 0, 0);
    LBCalcQLQ = NewLabel(PNQLQ_Top, "LBCalcQLQ", true);
    LB_QLQ1 = NewLabel(PNQLQ_Top, "LB_QLQ1");
    COB_QLQ1 = NewDropDownList(PNQLQ_Top, "COB_QLQ1");
    LB_QLQ2 = NewLabel(PNQLQ_Top, "LB_QLQ2");
    COB_QLQ2 = NewDropDownList(PNQLQ_Top, "COB_QLQ2");
    QLQTop->addWidget(LBCalcQLQ, 0, 0, 1, 2);
    QLQTop->addWidget(LB_QLQ1, 1, 0);
    QLQTop->addWidget(COB_QLQ1, 1, 1);
    QLQTop->addWidget(LB_QLQ2, 2, 0);
    QLQTop->addWidget(COB_QLQ2, 2, 1);
    QLQTop->setColumnStretch(1, 1);
    PNQLQ_BottomQLQ = NewPanel(PNQLQ, "PNQLQ_BottomQLQ");
    auto* QLQBottom = new QGridLayout(PNQLQ_BottomQLQ);
    QLQBottom->setContentsMargins(0, 0, 0, 0);
    LB_QLQ3 = NewLabel(PNQLQ_BottomQLQ, "LB_QLQ3");
    ED_QLQ1 = Named(new QLineEdit(PNQLQ_BottomQLQ), "ED_QLQ1");
    // Both edits for a result name, this one and QLQEdSCom, share the limit, since either text
    // goes to RunLayerQuery as the result name.
    ED_QLQ1->setMaxLength(ResultNameLength);
    CB_QLQLocQ1 = Named(new QCheckBox(PNQLQ_BottomQLQ), "CB_QLQLocQ1");
    QLQBottom->addWidget(LB_QLQ3, 0, 0);
    QLQBottom->addWidget(ED_QLQ1, 0, 1);
    QLQBottom->addWidget(CB_QLQLocQ1, 1, 1);
    QLQBottom->setColumnStretch(1, 1);
    QLQColumn->addWidget(PNQLQ_Top);
    QLQColumn->addWidget(PNQLQ_BottomQLQ);
    QLQColumn->addStretch(1);
    connect(COB_QLQ1, &QComboBox::currentIndexChanged, this, [this] { GuardedCall([&] { COB_QLQ1Change(); }); });
    connect(COB_QLQ2, &QComboBox::currentIndexChanged, this, [this] { GuardedCall([&] { RefreshExecuteButton(); }); });

    PNQLQSingle = NewPanel(this, "PNQLQSingle");
    auto* SingleGrid = new QGridLayout(PNQLQSingle);
    SingleGrid->setContentsMargins(0, 0, 0, 0);
    LBCalcQLQSingle = NewLabel(PNQLQSingle, "LBCalcQLQSingle", true);
    LBCalcQLQSFields = NewLabel(PNQLQSingle, "LBCalcQLQSFields");
    CBQLQSingleFields = NewDropDownList(PNQLQSingle, "CBQLQSingleFields");
    LBCalcQLQSCode = NewLabel(PNQLQSingle, "LBCalcQLQSCode");
    EdQLQSCode = Named(new QLineEdit(PNQLQSingle), "EdQLQSCode");
    CalcQLQDict = Named(new QPushButton(PNQLQSingle), "CalcQLQDict");
    CalcQLQDictWild = Named(new QPushButton(PNQLQSingle), "CalcQLQDictWild");
    LBCalcQLQSCom = NewLabel(PNQLQSingle, "LBCalcQLQSCom");
    QLQEdSCom = Named(new QLineEdit(PNQLQSingle), "QLQEdSCom");
    QLQEdSCom->setMaxLength(ResultNameLength);
    CB_QLQLocQ2 = Named(new QCheckBox(PNQLQSingle), "CB_QLQLocQ2");
    // The single condition offers the object query by default. Its counterpart CB_QLQLocQ1 is set
    // by LBMethClick each time a method is selected, because there the default depends on the
    // method.
    CB_QLQLocQ2->setChecked(true);
    auto* CodeRow = new QHBoxLayout;
    CodeRow->addWidget(EdQLQSCode, 1);
    CodeRow->addWidget(CalcQLQDict);
    CodeRow->addWidget(CalcQLQDictWild);
    SingleGrid->addWidget(LBCalcQLQSingle, 0, 0, 1, 2);
    SingleGrid->addWidget(LBCalcQLQSFields, 1, 0);
    SingleGrid->addWidget(CBQLQSingleFields, 1, 1);
    SingleGrid->addWidget(LBCalcQLQSCode, 2, 0);
    SingleGrid->addLayout(CodeRow, 2, 1);
    SingleGrid->addWidget(LBCalcQLQSCom, 3, 0);
    SingleGrid->addWidget(QLQEdSCom, 3, 1);
    SingleGrid->addWidget(CB_QLQLocQ2, 4, 1);
    SingleGrid->setRowStretch(5, 1);
    SingleGrid->setColumnStretch(1, 1);
    // Shares the handler of COB_QLQ1. With the single condition selected, FillOperations has
    // nothing to list and the refresh of the execute button is what counts.
    connect(CBQLQSingleFields, &QComboBox::currentIndexChanged, this, [this] { GuardedCall([&] { COB_QLQ1Change(); }); });
    connect(EdQLQSCode, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { RefreshExecuteButton(); }); });
    connect(CalcQLQDict, &QPushButton::clicked, this, [this] { GuardedCall([&] { CalcQLQDictClick(); }); });
    connect(CalcQLQDictWild, &QPushButton::clicked, this, [this] { GuardedCall([&] { CalcQLQDictWildClick(); }); });

    PNHint = NewPanel(this, "PNHint");
    auto* HintColumn = new QVBoxLayout(PNHint);
    TheHint = NewLabel(PNHint, "TheHint", true);
    HintColumn->addWidget(TheHint);
    HintColumn->addStretch(1);

    PNDataSeq = NewPanel(this, "PNDataSeq");
    auto* DataSeqColumn = new QVBoxLayout(PNDataSeq);
    DataSeqColumn->setContentsMargins(0, 0, 0, 0);
    LBDSCalc = NewLabel(PNDataSeq, "LBDSCalc", true);
    TemplateLV = Named(new QTreeWidget(PNDataSeq), "TemplateLV");
    TemplateLV->setColumnCount(1);
    TemplateLV->setHeaderHidden(true);
    TemplateLV->setRootIsDecorated(false);
    TemplateLV->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    TemplateLV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Sorting makes the row of a template differ from its place in the configuration, which is why
    // InitMethodForm stores that place in each item.
    TemplateLV->setSortingEnabled(true);
    TemplateLV->sortByColumn(0, Qt::AscendingOrder);
    DataSeqColumn->addWidget(LBDSCalc);
    DataSeqColumn->addWidget(TemplateLV, 1);
    connect(TemplateLV, &QTreeWidget::itemSelectionChanged, this, [this] { GuardedCall([&] { RefreshExecuteButton(); }); });

    // The panels share one place in the layout. They start hidden, and LBMethClick shows at most
    // one of them; a panel added here must also be added to the list there and to MethodPanel.
    for (QFrame* Panel : {PNSyntax, PNRepl, PNNen, PNQLQ, PNQLQSingle, PNHint, PNDataSeq}) {
        Middle->addWidget(Panel, 1);
        Panel->hide();
    }

    auto* Bottom = NewPanel(this, "PNBottom");
    Bottom->setFixedHeight(37);
    auto* Buttons = new QHBoxLayout(Bottom);
    Buttons->setContentsMargins(8, 0, 8, 0);
    ButtonHelp = Named(new QPushButton(Bottom), "ButtonHelp");
    ButtonExecute = Named(new QPushButton(Bottom), "ButtonExecute");
    ButtonCancel = Named(new QPushButton(Bottom), "ButtonCancel");
    for (QPushButton* Button : {ButtonHelp, ButtonExecute, ButtonCancel}) {
        Button->setFixedSize(105, 24);
        // Without auto-default, moving the focus to Help or Cancel does not take the default role
        // away from ButtonExecute.
        Button->setAutoDefault(false);
    }
    ButtonExecute->setDefault(true);
    Buttons->addWidget(ButtonHelp);
    Buttons->addStretch(1);
    Buttons->addWidget(ButtonExecute);
    Buttons->addWidget(ButtonCancel);
    Main->addWidget(Bottom);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonHelpClick(); }); });
    connect(ButtonExecute, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonExecuteClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonCancelClick(); }); });
}

// Sets the texts that hold for the whole life of the form. Those that follow the method, such as
// RPLBDesc, TheHint and the final caption of LB_QLQ2, are set in LBMethClick.
void TMethClassAndCalc::CreateHintsAndTags() {
    if (!ButtonExecute) return;
    setWindowTitle(GetText(2542));
    ButtonExecute->setText(GetText(6436));
    ButtonCancel->setText(GetText(1659));
    ButtonHelp->setText(GetText(2684));
    LBHelp->setText(GetText(2544));
    LMeth->setText(GetTextColon(2472));
    SYLBDesc->setText(GetText(2543));
    LBSVZ->setText(GetTextColon(1946));
    LBFieldNames->setText(GetText(2178));
    LBSearch->setText(GetTextColon(1693));
    LBReplace->setText(GetTextColon(1694));
    LBCalcNen->setText(GetText(2547));
    LBCalcNenOK->setText(GetText(2268));
    LBCalcQLQ->setText(GetText(4415));
    LB_QLQ1->setText(GetTextColon(4084));
    LB_QLQ2->setText(GetTextColon(4392));
    LB_QLQ3->setText(GetTextColon(4435));
    LBCalcQLQSingle->setText(GetText(4415));
    LBCalcQLQSFields->setText(GetText(2178));
    LBCalcQLQSCode->setText(GetTextColon(4115));
    LBCalcQLQSCom->setText(GetTextColon(4435));
    CB_QLQLocQ1->setText(GetText(4434));
    CB_QLQLocQ2->setText(GetText(4434));
    LBDSCalc->setText(GetText(4081));
}

// Brings the form into the state before a node is known: icons and data-sequence templates are
// loaded, and everything PrepareNode derives from a node is cleared. The templates come from the
// configuration and not from the database, so they can be listed this early.
void TMethClassAndCalc::InitMethodForm() {
    if (!ButtonExecute) return;
    if (GLOBAL_Images && 46 < GLOBAL_Images->VIL_PropertyImages_Classic.size())
        MethodIcon->setPixmap(GLOBAL_Images->VIL_PropertyImages_Classic.at(46).pixmap(32, 32));
    CalcQLQDict->setIcon(PropertyImage(197));
    CalcQLQDictWild->setIcon(PropertyImage(652));
    CalcQLQDict->setToolTip(GetText(1747));
    CalcQLQDictWild->setToolTip(GetText(5932));
    TemplateLV->clear();
    if (QuarvoConfig && QuarvoConfig->DataseqCalculations) {
        const TQClass_DataseqCalculations& Templates = *QuarvoConfig->DataseqCalculations;
        for (int i = 0; i < Templates.Count(); ++i) {
            // An entry of another class is skipped, which leaves a gap between list rows and
            // configuration places.
            const auto* Template = dynamic_cast<const TQClass_DataseqCalculation*>(Templates.Items()[size_t(i)]);
            if (!Template) continue;
            auto* Item = new QTreeWidgetItem(TemplateLV, {Template->GetUserClassName()});
            // Stores the place in the configuration, not the row. With "B" at 0 and "A" at 1 the
            // sorted list shows "A" first, and that item still carries 1 for ButtonExecuteClick.
            Item->setData(0, Qt::UserRole, i);
        }
    }
    FDatabase = nullptr;
    FProject = nullptr;
    FPrjDefItem = nullptr;
    FPrjDefItems = nullptr;
    FPrjDefsPool.clear();
    FGaugeCaption = 0;
    AVMethods.clear();
    FTabDesc.clear();
    FTabDescFull.clear();
    FSQLQLocType.clear();
    FSQLQField.clear();
    FSQLQFieldL.clear();
    FGDDesc.clear();
}

void TMethClassAndCalc::DoneMethodForm() { FreeEditMask(); }

// The single condition has a help id of its own; the other methods, and a list without a
// selection, share 155.
int TMethClassAndCalc::GetHelpID() { return SelectedMethod() == 4 ? 1688 : 155; }

// Binds the form to the object query selected in the tree and fills everything that depends on its
// database. Returns false when the node is no object query or yields no project definitions; the
// boxes and the method list are then left as they were.
bool TMethClassAndCalc::PrepareNode() {
    auto* Node = dynamic_cast<TQOMDB_ObjectQuery*>(QOMClass());
    if (!Node) return false;
    // Fills the database, the definition item, the item collection and the pool in one call. The
    // code below uses FDatabase without a further check, so it depends on a true result meaning
    // that a database was set.
    if (!Node->GetObjectPrjDefInfo(FDatabase, FPrjDefItem, FPrjDefItems, FPrjDefsPool)) return false;
    FNode = Node;
    FProject = Node->GetProjekt();
    // Clearing and filling this box fires COB_QLQ1Change. FillOperations copes with that, since it
    // tests for a method between 5 and 8 and for an empty text before it asks for operations.
    COB_QLQ1->clear();
    if (QuarvoLayerQueries) {
        TStringList Queries;
        try {
            QuarvoLayerQueries->GetLayerQueriesList(Queries);
        } catch (const std::exception&) {
            // a registry that cannot list its files offers no layer query
        }
        // Qt selects the first entry put into an empty box and keeps it selected when others are
        // inserted ahead of it. With "B" listed before "A", the box shows A, B and has B selected.
        for (int i = 0; i < Queries.Count(); ++i) AddSorted(*COB_QLQ1, Queries[i]);
    }
    CBQLQSingleFields->clear();
    const TQClass_ObjectTypeDefinitions* Definitions = FDatabase->ObjectTypeDefinitions();
    if (Definitions) {
        TStringList Fields;
        Definitions->GetLayerQueryFields(Fields);
        for (int i = 0; i < Fields.Count(); ++i) AddSorted(*CBQLQSingleFields, Fields[i]);
        // Must be known before LBMethClick runs below, because CBTabsClick compares the table
        // entries with this descriptor.
        FGDDesc = Definitions->GroundDescription_GetObjectStructureDescriptor();
    }
    BuildMethodList();
    if (LBMeth->count() > 0) LBMeth->setCurrentRow(0);
    // Called directly as well, because the row signal comes only when the row changes. When the
    // signal has already run the handler, the second pass fills the same boxes again.
    LBMethClick();
    return true;
}

// Adds code and text together, so that entry n of AVMethods always belongs to row n of the list.
// SelectedMethod and SelectMethod translate between the two and depend on it.
void TMethClassAndCalc::AddMethod(int ACode, const QString& AText) {
    AVMethods << ACode;
    LBMeth->addItem(AText);
}

// Codes are fixed, rows are not: methods the database cannot run are left out. With layer queries
// and NLBSGRCL but no calculated table, the rows hold 0, 1, 2, 4, 5, 6, 7, 8, 3, 10, so row 3 is
// method 4. Other code must therefore test the code and not the row. A missing database is allowed
// and leaves out methods 4 to 9.
void TMethClassAndCalc::BuildMethodList() {
    // Keeps LBMethClick from running while the list is being emptied and AVMethods still holds the
    // former codes.
    const QSignalBlocker Blocker(LBMeth);
    LBMeth->clear();
    AVMethods.clear();
    const TQClass_ObjectTypeDefinitions* Definitions = FDatabase ? FDatabase->ObjectTypeDefinitions() : nullptr;
    AddMethod(0, GetText(1635));
    AddMethod(1, GetText(6194));
    AddMethod(2, GetText(6195));
    // Method 9 works on calculated tables, so it is offered when at least one such table of type 2
    // exists.
    if (Definitions &&
        Definitions->CountTables(QString(), QueryMethodTabSet({2}), {TLTO_BuildTableListOption::lbtlo_OnlyCalculatedTables}) > 0)
        AddMethod(9, GetText(5904));
    if (Definitions && Definitions->HasQLQTypes()) {
        const QString Prefix = GetText(4084) + QLatin1Char(' ');
        AddMethod(4, Prefix + GetText(4085));
        AddMethod(5, Prefix + GetText(4392));
        AddMethod(6, Prefix + GetText(4522));
        AddMethod(7, Prefix + GetText(4466));
        AddMethod(8, Prefix + GetText(4523));
    }
    if (QuarvoObjectTypeDefinitions && QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("NLBSGRCL"), false))
        AddMethod(3, GetText(2265));
    AddMethod(10, GetTextColon(2171) + QLatin1Char(' ') + GetText(3525));
}

int TMethClassAndCalc::SelectedMethod() const {
    const int Row = LBMeth->currentRow();
    // No selected row gives -1, which MethodPanel maps to no panel and RefreshExecuteButton to a
    // disabled button.
    return Row >= 0 && Row < AVMethods.size() ? AVMethods.at(Row) : -1;
}

// Returns false, with the selection unchanged, when the method is not in the list. The direct call
// of LBMethClick covers the case that the row is already the current one and Qt sends no signal.
bool TMethClassAndCalc::SelectMethod(int ACode) {
    const int Row = int(AVMethods.indexOf(ACode));
    if (Row < 0) return false;
    LBMeth->setCurrentRow(Row);
    LBMethClick();
    return true;
}

// Methods that differ only in their captions or lists share a panel: 1 and 2 the replace panel, 5
// to 8 the layer-query panel. LBMethClick adapts the shared panel after showing it.
QFrame* TMethClassAndCalc::MethodPanel(int ACode) const {
    switch (ACode) {
    case 0: return PNSyntax;
    case 1:
    case 2: return PNRepl;
    case 3: return PNNen;
    case 4: return PNQLQSingle;
    case 5:
    case 6:
    case 7:
    case 8: return PNQLQ;
    case 9: return PNHint;
    case 10: return PNDataSeq;
    default: return nullptr;
    }
}

// Sets the form up for the selected method. It also runs when a method is selected again, which
// refills the table box and clears the result name of methods 5 to 8.
void TMethClassAndCalc::LBMethClick() {
    const int Code = SelectedMethod();
    QFrame* Shown = MethodPanel(Code);
    for (QFrame* Panel : {PNSyntax, PNRepl, PNNen, PNQLQ, PNQLQSingle, PNHint, PNDataSeq})
        Panel->setVisible(Panel == Shown);
    static const QHash<int, quint16> Captions = {{0, 1635}, {1, 1692}, {2, 1692}, {3, 2265}, {4, 4084}, {5, 4084},
                                                 {6, 4084}, {7, 4084}, {8, 4084}, {9, 5904}, {10, 3525}};
    // This text number becomes the title of the later messages and protocols, so a new method
    // needs an entry in the table above; without one the title number is 0.
    FGaugeCaption = Captions.value(Code, 0);
    // the general data take their values in the input mask
    for (QWidget* Control : std::initializer_list<QWidget*>{LBSearch, EDSearch, LBReplace, EdReplace})
        Control->setVisible(Code != 2);
    // Method 2 keeps its mask here because FillTables below leads through CBTabsClick to
    // CBFieldsChange, which replaces it anyway.
    if (Code != 2) FreeEditMask();
    if (Code == 1) {
        RPLBDesc->setText(GetText(2545));
        // The numbers are the table types offered for replacing in layer-like data; the branch
        // below offers type 1, the one that BuildEditMask accepts.
        FillTables({2, 18, 19});
    } else if (Code == 2) {
        RPLBDesc->setText(GetText(6193));
        FillTables({1});
    } else if (Code >= 5 && Code <= 8) {
        PNQLQ_BottomQLQ->show();
        static const quint16 Labels[] = {4392, 4522, 4466, 4523};
        // Methods 5 to 8 index the array from 0, so method 7 takes entry 2, which is 4466.
        // FillOperations and ButtonExecuteClick use the same offset, and the arrays must keep the
        // same order.
        LB_QLQ2->setText(GetTextColon(Labels[Code - 5]));
        FillOperations();
        ED_QLQ1->clear();
        // The object query is preset for the calculation (8) and off for 5 to 7; an earlier choice
        // of the user is overwritten.
        CB_QLQLocQ1->setChecked(Code == 8);
    } else if (Code == 9) {
        TheHint->setText(GetText(5905) + QStringLiteral("\n\n") + GetText(5906));
    }
    RefreshExecuteButton();
}

// Fills the table box with the types given, selects the first entry and carries the change on to
// the fields. Without a database the box stays empty, and CBTabsClick then empties the field box
// too.
void TMethClassAndCalc::FillTables(std::initializer_list<int> ATableTypes) {
    {
        const QSignalBlocker Blocker(CBTabs);
        CBTabs->clear();
        if (FDatabase && FDatabase->ObjectTypeDefinitions()) {
            TStringList Tables;
            FDatabase->ObjectTypeDefinitions()->AddTableNames(
                QString(), Tables, QueryMethodTabSet(ATableTypes),
                {TLTO_BuildTableListOption::lbtlo_UGL_AddDescriptionTypes});
            for (int i = 0; i < Tables.Count(); ++i) CBTabs->addItem(Tables[i]);
        }
        if (CBTabs->count() > 0) CBTabs->setCurrentIndex(0);
    }
    CBTabsClick();
}

// Derives the table descriptors from the chosen entry and lists the fields that may be replaced.
void TMethClassAndCalc::CBTabsClick() {
    const QString Bracket = LastBracketText(CBTabs->currentText());
    // A ground-description table can be listed once per description type. With FGDDesc "G", the
    // entry "Layers [G:A]" gives FTabDesc "G", under which the structure is found, and
    // FTabDescFull "G:A", which method 1 hands to the replacement. For other tables both are the
    // same.
    if (!FGDDesc.isEmpty() && Bracket.startsWith(FGDDesc + QLatin1Char(':'))) {
        FTabDesc = FGDDesc;
        FTabDescFull = Bracket;
    } else {
        FTabDesc = Bracket;
        FTabDescFull = Bracket;
    }
    {
        // Without the blocker, each change of the current field during filling would reach
        // CBFieldsChange, and method 2 would build and discard a mask editor every time. One call
        // at the end does the work.
        const QSignalBlocker Blocker(CBFields);
        CBFields->clear();
        const TQClass_ObjectTypeDefinitions* Definitions = FDatabase ? FDatabase->ObjectTypeDefinitions() : nullptr;
        const TQClass_TableStructure* Structure =
            Definitions && !FTabDesc.isEmpty() ? Definitions->FindDefinitionsCoreStructure(FTabDesc) : nullptr;
        if (Structure && Structure->FieldDefs()) {
            const bool General = Structure->Description() && Structure->Description()->Tab_Type() == 1;
            // The leading fields are not offered: the first two of a table of type 1, and in other
            // tables everything up to and including the lower depth. With that depth at index 3
            // the list starts at index 4.
            const int First = General ? 2 : Structure->GetDepthToFldNr() + 1;
            const TQClass_FieldDefs& Fields = *Structure->FieldDefs();
            for (int f = std::max(First, 0); f < Fields.Count(); ++f) AddSorted(*CBFields, Fields.FieldDef(f)->Field_Name());
        }
        // Sorted insertion can move the entry that was added first down the list, so the top row
        // is chosen explicitly.
        if (CBFields->count() > 0) CBFields->setCurrentIndex(0);
    }
    CBFieldsChange();
}

// A mask is built for one field and its validation, so a change of field discards it. Only method
// 2 gets a new one; method 1 uses the two plain edits.
void TMethClassAndCalc::CBFieldsChange() {
    FreeEditMask();
    if (SelectedMethod() == 2) BuildEditMask();
}

// May be called at any time and repeatedly, as all pointers are cleared. Afterwards ReadEditMask
// returns false until BuildEditMask has succeeded again.
void TMethClassAndCalc::FreeEditMask() {
    if (Panel_EditMask) Panel_EditMask->hide();
    // the editor refers to the record, the structure and the mask: it goes first
    delete FEditNote;
    FEditNote = nullptr;
    // The record was appended to FDummyTable, so the pointer is just dropped before the table
    // goes; nothing here deletes the record itself.
    FDummyRecord = nullptr;
    FDummyTable.reset();
    FWorkStruc.reset();
    FMask.reset();
}

// Builds a small input mask for the search and replace values of one field, with the editor that
// suits the field. Both values live in one record of a temporary table: the replace value under
// the field's own name, the search value in an extra field. When a condition is not met it returns
// early, leaving the panel hidden and FEditNote null. CBFieldsChange has freed the former mask
// before this runs.
void TMethClassAndCalc::BuildEditMask() {
    const TQClass_ObjectTypeDefinitions* Definitions = FDatabase ? FDatabase->ObjectTypeDefinitions() : nullptr;
    const TQClass_TableStructure* Structure =
        Definitions && !FTabDesc.isEmpty() ? Definitions->FindDefinitionsCoreStructure(FTabDesc) : nullptr;
    if (!Structure || !Structure->Description() || Structure->Description()->Tab_Type() != 1 ||
        !Structure->FieldDefs() || CBFields->currentIndex() < 0)
        return;
    const QString FieldName = CBFields->currentText();
    const int FieldIndex = Structure->FieldDefs()->FindFieldIndex(FieldName);
    const TQClass_FieldDef* Field = FieldIndex >= 0 ? Structure->FieldDefs()->FieldDef(FieldIndex) : nullptr;
    if (!Field) return;

    FWorkStruc = CreateRoot<TQClass_TableStructure>();
    // Works on a copy, because the extra search field must not enter the structure of the database
    // definitions.
    FWorkStruc->AssignClass(Structure);
    if (FWorkStruc->GetFieldDefs()->FindFieldIndex(SearchForField) < 0)
        FWorkStruc->GetFieldDefs()->AddField(SearchForField, QStringLiteral("C"), Field->Field_Len(), 0);

    FMask = CreateRoot<TQClass_Mask>();
    FMask->MaskType = TQuarvoMaskType::qmaskt_SearchAndReplace;
    FMask->SetDescriptor(FTabDesc);
    FMask->SetWidth(qint16(Panel_EditMask->width()));
    FMask->SetHeight(qint16(Panel_EditMask->height()));
    auto* Page = FMask->MaskPages()->AddClassToCollection<TQClass_MaskPage>();
    Page->CaptionLocalizeStrings()->SetupNew(GetText(1692));
    const auto AddLabel = [&](quint16 AText, int ATop) {
        auto* Label = Page->MaskItems()->AddClassToCollection<TQClass_MaskItem_Label>();
        Label->Position()->SetBounds(10, ATop, 150, 20);
        Label->LabelLocalizeStrings()->SetupNew(GetTextColon(AText));
    };
    // The panel is 415 wide, which gives edits of 225: they start at 170 and end at 395, leaving
    // 20 at the right.
    const int EditWidth = FMask->Width() - 190;
    const auto AddEdit = [&](const QString& AFieldName, int ATop) {
        auto* Edit = Page->MaskItems()->AddClassToCollection<TQClass_MaskItem_Edit>();
        Edit->Position()->SetBounds(170, ATop, EditWidth, 20);
        Edit->SetFieldName(AFieldName);
        Edit->SetEnabled(true);
        return Edit;
    };
    AddLabel(1693, 5);
    AddLabel(1694, 35);
    // No validation type is set for the search edit here, unlike for the replace edit;
    // PrepareGeneralDataValues later looks for "*" and "?" in its text.
    AddEdit(SearchForField, 5);
    TQClass_MaskItem_Edit* Replace = AddEdit(FieldName, 35);
    // the replace value validates as the field does
    if (Field->IsDicField()) {
        Replace->SetValidationType(TVAL_VType::VDictV);
        Replace->EditValidDictionary()->SetDictionaryInputType(TVAL_InpFldType::TVQC_Single);
        // The result is not needed here; the call has the database load the dictionary before the
        // editor that validates against it is created.
        FDatabase->DICTIONARY_LoadDictionary(Field->Field_Dic(), {});
    } else if (Field->IsDateField() || Field->IsTimeStampField()) {
        Replace->SetValidationType(TVAL_VType::VPxPV);
    } else {
        Replace->SetValidationType(TVAL_VType::VNoV);
    }

    FDummyTable = CreateRoot<TQClass_Table>();
    // The table takes its structure from the extended copy, so the search field has to be added
    // before this point; otherwise the record would have no place for the search value.
    FDummyTable->TableStructure()->AssignClass(FWorkStruc.get());
    FDummyRecord = FDummyTable->AppendRecord();
    FEditNote = TQuarvoMaskEditor::CreateQuarvoPanelDS(Panel_EditMask, FWorkStruc.get(), FDummyRecord, FTabDesc,
                                                       FMask.get(), true, false);
    Panel_EditMask->show();
}

// Fetches both values and the field name from the mask. On false the three outputs are untouched
// and ButtonExecuteClick ends the run.
bool TMethClassAndCalc::ReadEditMask(QString& ASearch, QString& AReplace, QString& AField) {
    if (CBFields->currentIndex() < 0 || !FEditNote || !FDummyRecord) return false;
    if (!FEditNote->CheckSyntax(false)) return false;
    // The order is fixed: syntax check, then posting, then reading. The values below come from the
    // record and not from the edits, so they would be out of date without posting first.
    FEditNote->PostDataEdit();
    AField = CBFields->currentText();
    ASearch = FDummyRecord->GetValue(SearchForField);
    AReplace = FDummyRecord->GetValue(AField);
    return true;
}

// Brings the values of method 2 into the form the replacement expects and asks for consent where
// the search covers a lot. It changes ASearch and AReplace in place; on false the caller must not
// start the replacement. Dates are checked first, so no question is asked about input that fails
// anyway.
bool TMethClassAndCalc::PrepareGeneralDataValues(const TQClass_TableStructure& AStructure, const QString& AField,
                                                 QString& ASearch, QString& AReplace) {
    const TQClass_FieldDefs* Fields = AStructure.FieldDefs();
    const TQClass_FieldDef* Field = Fields ? Fields->FieldDef(Fields->FindFieldIndex(AField)) : nullptr;
    if (Field && Field->IsDateField()) {
        // a date in the program's form becomes dd.mm.yyyy and must fit the field
        const auto CheckedDate = [&](QString& AValue) {
            TDateTime Date = 0;
            // A date typed as 5 March 2020 in the program's form becomes "05.03.2020". A text that
            // is no date stays as it is and is left to the field's own check below.
            if (TryStrToDate(AValue, Date)) AValue = FormatDateTime(QStringLiteral("dd.mm.yyyy"), Date);
            QString Error;
            if (Field->CheckValue(AValue, Error)) return true;
            MsgDlg(Error, GetText(6299), TMsgDlgType::mtWarning);
            return false;
        };
        if (!CheckedDate(AReplace)) return false;
        // An empty search value or one with wildcards cannot be a complete date, so it skips the
        // conversion and the check. The replace value is checked in every case, even when empty.
        if (!ASearch.isEmpty() && !ASearch.contains(QLatin1Char('*')) && !ASearch.contains(QLatin1Char('?')) &&
            !CheckedDate(ASearch))
            return false;
    }
    const TMsgDlgButtons YesNo{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
    // A lone "*" needs a confirmation, and every answer but Yes ends the run. Patterns such as
    // "a*" pass without a question.
    if (ASearch == QLatin1String("*"))
        return MsgDlgButtonsRes(6191, 1635, YesNo, TMsgDlgBtn::mbNo, TMsgDlgType::mtConfirmation) == mrYes;
    if (ASearch.isEmpty()) {
        if (MsgDlgButtonsRes(6199, 1635, YesNo, TMsgDlgBtn::mbNo, TMsgDlgType::mtConfirmation) != mrYes) return false;
        // After consent the empty text is replaced by the marker for empty entries.
        // RunSearchAndReplace recognises the same constant and shows it as empty again in the
        // protocol.
        ASearch = EmptyEntries;
    }
    return true;
}

// Lists the operations of the chosen layer query that fit the method. For a method outside 5 to 8,
// or without a chosen query, the box is left empty. The signal is blocked, so the callers refresh
// the execute button themselves.
void TMethClassAndCalc::FillOperations() {
    const QSignalBlocker Blocker(COB_QLQ2);
    COB_QLQ2->clear();
    const int Code = SelectedMethod();
    if (Code < 5 || Code > 8 || !QuarvoLayerQueries || COB_QLQ1->currentText().isEmpty()) return;
    static const TSVQ_Operation Kinds[] = {TSVQ_Operation::qlqo_class, TSVQ_Operation::qlqo_general,
                                           TSVQ_Operation::qlqo_abfolge, TSVQ_Operation::qlqo_calculation};
    TStringList Operations;
    // Each method asks for its own kind, for example method 6 for Kinds[1], qlqo_general.
    // Calculations are further limited to those on the normal basis.
    QuarvoLayerQueries->GetOperations(COB_QLQ1->currentText(), Kinds[Code - 5], Operations,
                                      Code == 8 ? TSVQ_CalculationBasis::qlcb_normal : TSVQ_CalculationBasis::qlcb_all);
    for (int i = 0; i < Operations.Count(); ++i) AddSorted(*COB_QLQ2, Operations[i]);
    if (COB_QLQ2->count() > 0) COB_QLQ2->setCurrentIndex(0);
}

void TMethClassAndCalc::COB_QLQ1Change() {
    FillOperations();
    RefreshExecuteButton();
}

// Enables the execute button according to what the method needs: a chosen operation for 5 to 8, a
// field and a code for 4, a template for 10. The others are enabled once selected, and their input
// is checked in ButtonExecuteClick. Code that fills a box with signals blocked has to call this
// afterwards.
void TMethClassAndCalc::RefreshExecuteButton() {
    const int Code = SelectedMethod();
    bool Enabled = Code >= 0;
    if (Code >= 5 && Code <= 8) Enabled = COB_QLQ2->currentIndex() >= 0 && !COB_QLQ2->currentText().trimmed().isEmpty();
    else if (Code == 4) Enabled = CBQLQSingleFields->currentIndex() >= 0 && !EdQLQSCode->text().trimmed().isEmpty();
    else if (Code == 10) Enabled = !TemplateLV->selectedItems().isEmpty();
    ButtonExecute->setEnabled(Enabled);
    // The slot is read at every refresh, so the button follows a dialog that is registered after
    // this form was built.
    CalcQLQDictWild->setEnabled(bool(QueryWindowHooks().ShowDictionaryCodes));
}

// Finds the dictionary for the field of the single condition and, on the way, notes table and
// field in the FSQLQ members. ButtonExecuteClick needs both: a null result ends the run, and the
// members go into the clause. A caller that wants current members has to call this again after a
// change of field or code.
TQClass_Dictionary* TMethClassAndCalc::SingleConditionDictionary() {
    if (CBQLQSingleFields->currentIndex() < 0 || !FDatabase) return nullptr;
    const QString Entry = CBQLQSingleFields->currentText();
    const QString Bracket = LastBracketText(Entry);
    const TQClass_ObjectTypeDefinitions* Definitions = FDatabase->ObjectTypeDefinitions();
    const qsizetype Dot = Bracket.indexOf(QLatin1Char('.'));
    if (Dot < 0) {
        // a field of the ground-description standard: its dictionary comes with the configuration of the
        // ground-description table
        FSQLQField = Bracket;
        if (Definitions)
            if (const TQClass_ObjectType* Owner = Definitions->FindObjectTypeByTable(FGDDesc))
                FSQLQLocType = Owner->Descriptor();
        return QuarvoUGLConfigs && !FGDDesc.isEmpty() ? QuarvoUGLConfigs->GetDictionary(FGDDesc, Bracket) : nullptr;
    }
    // "Colour [LAY.COL]" splits at the first dot into table "LAY" and field "COL".
    FSQLQLocType = Bracket.left(Dot);
    FSQLQField = Bracket.mid(Dot + 1);
    // The label joins the entry without its bracket, a linking word and the quoted code. For
    // "Colour [LAY.COL]" and the code "br" it starts with "Colour" and ends with "'br'". It holds
    // the code as it is at the time of the call.
    FSQLQFieldL = TrimRight(Entry.left(Entry.lastIndexOf(QLatin1Char('[')))) + QLatin1Char(' ') + GetText(4433) +
                  QStringLiteral(" '") + TrimRight(EdQLQSCode->text()) + QLatin1Char('\'');
    const TQClass_TableStructure* Structure =
        Definitions ? Definitions->GetLayerQueryTableStructure(FSQLQLocType) : nullptr;
    const TQClass_FieldDef* Field = Structure && Structure->FieldDefs() ? Structure->FieldDefs()->FieldDef(
                                                                              Structure->FieldDefs()->FindFieldIndex(FSQLQField))
                                                                        : nullptr;
    // A field without a dictionary yields none, so the two code buttons do nothing for it.
    if (!Field || Field->Field_Dic().isEmpty()) return nullptr;
    return FDatabase->DICTIONARY_LoadDictionary(Field->Field_Dic(), {});
}

void TMethClassAndCalc::CalcQLQDictClick() {
    // When the code in the edit changes, its textChanged signal refreshes the execute button, so
    // nothing more is needed here.
    if (TQClass_Dictionary* Dictionary = SingleConditionDictionary()) AddSearchedDicCodeToEdit(Dictionary, EdQLQSCode);
}

void TMethClassAndCalc::CalcQLQDictWildClick() {
    const TQueryShowDictionaryCodes& Show = QueryWindowHooks().ShowDictionaryCodes;
    // Tested before the dictionary is looked up, so nothing is loaded when no dialog is there to
    // show it.
    if (!Show) return;
    if (TQClass_Dictionary* Dictionary = SingleConditionDictionary()) Show(*Dictionary, EdQLQSCode->text());
}

// Returns the node's query with its result, or null when there is no node or the query has not
// been executed. ButtonExecuteClick then stops without a message.
TQClass_QQQuery* TMethClassAndCalc::ExecutedQuery() {
    if (!FNode) return nullptr;
    TQClass_QQQuery* Query = FNode->ExecutedObjectQueryNeeded();
    return Query && Query->IsExecuted() ? Query : nullptr;
}

// Checks in stages and returns at the first failure: the values of methods 1 and 2, the write
// protection of the project, then the result names and the condition of the layer queries. The
// query's result is requested after these checks, and the method runs last. Some methods make
// further checks inside the switch.
void TMethClassAndCalc::ButtonExecuteClick() {
    if (!FDatabase) return;
    const int Code = SelectedMethod();
    QString Search, Replace, Field;
    if (Code == 1) {
        if (CBFields->currentIndex() < 0) return;
        // Trailing blanks go before the test, so a search text of blanks counts as empty and is
        // refused. The replace text may be empty.
        Search = TrimRight(EDSearch->text());
        if (Search.isEmpty()) {
            MsgDlg(GetText(1696), GetText(1635), TMsgDlgType::mtWarning);
            return;
        }
        // Closes an opening quote left without its partner: "'a" is searched as "'a'".
        Search = CloseQuote(Search);
        Replace = CloseQuote(TrimRight(EdReplace->text()));
        Field = CBFields->currentText();
    } else if (Code == 2) {
        if (!ReadEditMask(Search, Replace, Field)) return;
    }
    // Without a project node there is no project to ask about, and the test is skipped.
    if (FProject && FDatabase->PROJECT_IsReadOnly(FNode->PRJ_ID())) {
        MsgDlg(GetText(2624), GetText(FGaugeCaption), TMsgDlgType::mtWarning);
        return;
    }
    if (Code >= 5 && Code <= 8 && TrimRight(ED_QLQ1->text()).isEmpty()) {
        MsgDlg(GetText(4431), GetText(FGaugeCaption), TMsgDlgType::mtWarning);
        return;
    }
    if (Code == 4) {
        // Called for its effect as well as its result: it renews table, field and label with the
        // code now in the edit, and case 4 below builds the clause from them.
        if (!SingleConditionDictionary()) return;
        if (EdQLQSCode->text().contains(QLatin1Char(':'))) {
            MsgDlg(GetText(4449), GetText(1635), TMsgDlgType::mtWarning);
            return;
        }
        if (TrimRight(QLQEdSCom->text()).isEmpty()) {
            MsgDlg(GetText(4431), GetText(FGaugeCaption), TMsgDlgType::mtWarning);
            return;
        }
    }
    TQClass_QQQuery* Query = ExecutedQuery();
    if (!Query) return;
    switch (Code) {
    case 0: {
        auto Group = CreateRoot<TQClass_QQQuery>();
        Group->SetQueryName(GetText(1859) + QLatin1Char(' ') + NowText());
        Group->SetQueryResultType(TQQ_QueryResultType::qqqrt_loc);
        Group->SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_group);
        // Execute gets the new group along with the query and returns a count. The group goes into
        // the project only when that count is at least 1; otherwise it ends with this block.
        const int Count = TQClass_QueryMethod_ValidateLayerData::Execute(*FDatabase, *Query, *Group, nullptr);
        if (Count < 1) {
            MsgDlg(GetText(1642), GetText(2187), TMsgDlgType::mtInformation);
        } else {
            RegisterQuery(*Group);
            MsgDlgResFmt(2541, {Count, Group->QueryName()}, 2187, TMsgDlgType::mtInformation);
        }
        break;
    }
    case 1:
    case 2: {
        const TQClass_TableStructure* Structure =
            FDatabase->ObjectTypeDefinitions() ? FDatabase->ObjectTypeDefinitions()->FindDefinitionsCoreStructure(FTabDesc)
                                               : nullptr;
        if (!Structure) return;
        if (Code == 1) {
            // Takes the full descriptor, such as "G:A", so that the description type chosen in the
            // table box reaches the replacement. Method 2 passes the plain descriptor, wildcards
            // and table type 1 only.
            RunSearchAndReplace(*Query, FTabDescFull, Search, Replace, Field, {1, 2, 18, 19}, false, QString());
            break;
        }
        if (!PrepareGeneralDataValues(*Structure, Field, Search, Replace)) return;
        // The data are reported as changed when at least one value was replaced.
        if (RunSearchAndReplace(*Query, FTabDesc, Search, Replace, Field, {1}, true, QStringLiteral(" ")) > 0)
            ObjDataChanged();
        break;
    }
    case 3:
        TQClass_QueryMethod_CalcNEN::Execute(*FDatabase, *Query);
        MsgDlg(GetText(2267), GetText(2265), TMsgDlgType::mtInformation);
        break;
    case 4: {
        // Builds a temporary layer query with a single clause and runs it as a classification with
        // id 1. It belongs to this block, so RunLayerQuery must be finished with it when it
        // returns. An error group is not asked for.
        auto LayerQuery = CreateRoot<TQClass_SVQ_LayerQuery>();
        LayerQuery->MakeSingleClausel(FSQLQLocType, QString(), FSQLQField, FSQLQFieldL,
                                      TrimRight(EdQLQSCode->text()), 0, 0, 0);
        RunLayerQuery(*Query, *LayerQuery, TSVQ_Operation::qlqo_class, 1, 1, TrimRight(QLQEdSCom->text()), false,
                      CB_QLQLocQ2->isChecked(), Code);
        break;
    }
    case 5:
    case 6:
    case 7:
    case 8: {
        if (!QuarvoLayerQueries) return;
        const QString File = QuarvoLayerQueries->GetIndexFileName(COB_QLQ1->currentText());
        TQClass_SVQ_LayerQuery* LayerQuery = QuarvoLayerQueries->LoadLayerQuery(File, true);
        if (!LayerQuery) return;
        bool Ok = false;
        // The id stands in the last bracket of the entry: "Aquifer [12]" gives 12. Text that is no
        // integer ends the run.
        const int OperationID = LastBracketText(COB_QLQ2->currentText()).toInt(&Ok);
        if (!Ok) return;
        static const TSVQ_Operation Kinds[] = {TSVQ_Operation::qlqo_class, TSVQ_Operation::qlqo_general,
                                               TSVQ_Operation::qlqo_abfolge, TSVQ_Operation::qlqo_calculation};
        // The id comes from a list that was filled earlier, so it is looked up again in the query
        // just loaded, in the collection that belongs to the method.
        const bool Found = Code == 5   ? LayerQuery->FindClassification(OperationID) != nullptr
                           : Code == 6 ? LayerQuery->FindGeneralisation(OperationID) != nullptr
                           : Code == 7 ? LayerQuery->FindProfileType(OperationID) != nullptr
                                       : LayerQuery->FindCalculation(OperationID) != nullptr;
        if (!Found) return;
        RunLayerQuery(*Query, *LayerQuery, Kinds[Code - 5], OperationID, 0, TrimRight(ED_QLQ1->text()), true,
                      CB_QLQLocQ1->isChecked(), Code);
        break;
    }
    case 9:
        TQClass_QueryMethod_CalcLayerSumTables::Execute(*FDatabase, *Query);
        MsgDlg(GetText(2267), GetText(5904), TMsgDlgType::mtInformation);
        break;
    case 10: {
        const QList<QTreeWidgetItem*> Selected = TemplateLV->selectedItems();
        if (Selected.isEmpty() || !QuarvoConfig || !QuarvoConfig->DataseqCalculations) return;
        const auto& Templates = QuarvoConfig->DataseqCalculations->Items();
        // Reads the configuration place stored by InitMethodForm, not the row, and checks it
        // against the present number of templates before use.
        const int Index = Selected.front()->data(0, Qt::UserRole).toInt();
        if (Index < 0 || size_t(Index) >= Templates.size()) return;
        const auto* Template = dynamic_cast<const TQClass_DataseqCalculation*>(Templates[size_t(Index)]);
        if (!Template) return;
        TQClass_QueryMethod_CalcDataSequences::Execute(*FDatabase, *Query, *Template);
        MsgDlg(GetText(2862), GetText(3525), TMsgDlgType::mtInformation);
        break;
    }
    default: break;
    }
}

// Runs the replacement and shows its protocol, also when nothing was replaced. Returns the number
// of replacements, which method 2 uses to decide whether the data have changed.
int TMethClassAndCalc::RunSearchAndReplace(TQClass_QQQuery& AQuery, const QString& ATabDesc, const QString& ASearch,
                                           const QString& AReplace, const QString& AField,
                                           std::initializer_list<int> ATableTypes, bool AWithWildCard,
                                           const QString& ASeparator) {
    TPTO_Protokoll Protocol;
    int WriteProtected = 0;
    const int Count = TQClass_QueryMethod_SearchAndReplace::Execute(*FDatabase, AQuery, ATabDesc, AField, ASearch,
                                                                    AReplace, QueryMethodTabSet(ATableTypes),
                                                                    Protocol.Lines(), WriteProtected, AWithWildCard);
    TStringList Head;
    Head.Add(Format(GetText(2188), {Count, AWithWildCard && ASearch == EmptyEntries ? QString() : ASearch}));
    if (WriteProtected > 0) Head.Add(Format(GetText(2625), {WriteProtected}));
    Head.Add(QString(60, QLatin1Char('_')));
    Head.Add(ASeparator);
    // The head contains the counts, which are known only after the run, while Execute has already
    // written its lines. It is therefore inserted at the top instead of being added first.
    Protocol.InserList(0, Head);
    Protocol.Show(GetText(FGaugeCaption), GetText(1653));
    return Count;
}

// Runs one operation of a layer query, registers the queries it leads to and shows a protocol.
// Methods 4 to 8 share it: 5 to 8 ask for an error group, 4 does not, and the object query depends
// on the check box of the panel.
void TMethClassAndCalc::RunLayerQuery(TQClass_QQQuery& AQuery, TQClass_SVQ_LayerQuery& ALayerQuery,
                                      TSVQ_Operation AOperation, int AOperationID, int AOption,
                                      const QString& AResultName, bool AWithErrorGroup, bool AWithObjectQuery,
                                      int ACode) {
    auto Errors = CreateRoot<TQClass_QQQuery>();
    Errors->SetQueryName(GetText(4416) + QLatin1Char(' ') + NowText());
    Errors->SetQueryResultType(TQQ_QueryResultType::qqqrt_loc);
    Errors->SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_group);
    quint16 RunID = 0;
    // Execute returns a count and sets RunID, which names the run in the protocol and ties the
    // object query below to its results.
    const int Count = TQClass_QueryMethod_LayerQuery::Execute(*FDatabase, AQuery, FPrjDefsPool, *FPrjDefItems,
                                                              ALayerQuery, AOperation, AOperationID, Errors.get(),
                                                              AResultName, AOption, RunID);
    TPTO_Protokoll Protocol;
    Protocol.Add(Format(GetText(4418), {int(RunID)}));
    // The group is kept when the caller asked for it and it has entries, so a run without errors
    // leaves no empty query in the project.
    if (AWithErrorGroup && Count > 0) {
        RegisterQuery(*Errors);
        Protocol.AddEmptyLine();
        Protocol.Add(Format(GetText(4417), {Count, Errors->QueryName()}));
    }
    if (AWithObjectQuery) {
        auto Found = CreateRoot<TQClass_QQQuery>();
        // The run number keeps results of the same name apart: "Clay" with run 17 becomes "Clay
        // [17]".
        Found->SetQueryName(AResultName + QStringLiteral(" [") + QString::number(RunID) + QLatin1Char(']'));
        Found->SetQueryResultType(TQQ_QueryResultType::qqqrt_loc);
        Found->SetQueryType(TQQ_QueryType::qqqqt_User);
        // The calculation, method 8, is the one case that passes false here, and it also has its
        // own protocol text below.
        Found->InitQLQQuery(RunID, ACode != 8);
        RegisterQuery(*Found);
        Protocol.AddEmptyLine();
        Protocol.Add(Format(GetText(ACode == 8 ? 4549 : 4432), {AResultName}));
    }
    Protocol.Show(GetText(FGaugeCaption), GetText(1653));
}

// Stores the query in the project definitions and then adds its node to the tree. The callers own
// the query they pass and release it soon afterwards, so the tree gets the definition item that
// the database returns and not the query.
void TMethClassAndCalc::RegisterQuery(const TQClass_QQQuery& AQuery) {
    if (!FPrjDefItems) return;
    TQClass_PrjDefItem* Item = FDatabase->QUERY_AddQuery(AQuery, FPrjDefsPool, *FPrjDefItems);
    TQOM_Elementar* Objects = nullptr;
    // The nearest objects node wins, starting with the form's own node and going up through its
    // parents.
    for (TQOM_Elementar* Node = FNode; Node && !Objects; Node = Node->ParentKnoten())
        if (dynamic_cast<TQOMDB_Objects*>(Node)) Objects = Node;
    // Without an objects node above, the locations node of the enclosing database takes the new
    // entry. If there is none either, the query is stored but not shown in the tree.
    if (!Objects && FNode)
        for (TQOM_Elementar* Node = FNode; Node; Node = Node->ParentKnoten())
            if (auto* Database = dynamic_cast<TQOMDB_Database*>(Node)) {
                Objects = Database->GetLocationsNode();
                break;
            }
    if (Objects && Item) Objects->AddLocQueryKnoten(Item, -1);
}

// Puts the form into a fixed sample state: mode 1 shows the single condition, any other mode the
// search and replace with sample entries. It also works without PrepareNode, since the method list
// can be built without a database; what is then missing is added by hand.
void TMethClassAndCalc::SetHelpCtrlClassMode(int AMode) {
    if (AVMethods.isEmpty()) BuildMethodList();
    if (AMode == 1) {
        if (!AVMethods.contains(4)) {
            // the single condition stands before the layer-query methods, NEN 5104 and the data sequences
            qsizetype Row = AVMethods.size();
            // The smallest row among the methods present decides. With the codes 0, 1, 2, 10 the
            // single condition goes to row 3, giving 0, 1, 2, 4, 10; with none of the three it
            // goes to the end.
            for (int Code : {5, 3, 10})
                if (AVMethods.contains(Code)) Row = std::min(Row, AVMethods.indexOf(Code));
            const QSignalBlocker Blocker(LBMeth);
            // Code and text are inserted at the same row, with signals blocked, because the two
            // lists do not match between the two calls.
            AVMethods.insert(Row, 4);
            LBMeth->insertItem(int(Row), GetText(4084) + QLatin1Char(' ') + GetText(4085));
        }
        SelectMethod(4);
        return;
    }
    if (!SelectMethod(1)) return;
    // Matches the start of the entry, since a table entry may carry its descriptor in brackets
    // behind the name. A table that is not offered is added with its name alone.
    int Table = CBTabs->findText(GetText(1158), Qt::MatchStartsWith);
    if (Table < 0) {
        CBTabs->addItem(GetText(1158));
        Table = CBTabs->count() - 1;
    }
    CBTabs->setCurrentIndex(Table);
    // Has to run before the field box is overwritten below; called later, it would replace the
    // sample field with the fields of the table.
    CBTabsClick();
    CBFields->clear();
    CBFields->addItem(GetText(1822));
    EDSearch->setText(QStringLiteral("qx"));
    EdReplace->setText(QStringLiteral("qw"));
}

void TMethClassAndCalc::ButtonCancelClick() { done(2); }

void TMethClassAndCalc::ButtonHelpClick() { CallHelp(); }

} // namespace quarvo
