/*
 * Provides the property pages on which an object query, its configurations and its frame queries
 * are edited. SetupEdits copies the object's values into the controls, and each change handler
 * writes its control's value straight back and reports it through PropertyChange. Both directions
 * share FInSetup: it is set while controls are filled by code, and the handlers are connected
 * through a guard made from it. The object is fetched and cast anew for each step, so a page
 * without a fitting object does nothing. The last frame holds no values of its own and passes a
 * child object on to a nested collection frame.
 */
#include "queries/ui/TQFRM_QQQuery.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQConfig.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQFRM_Collection.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSize>
#include <QVBoxLayout>

#include <cmath>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_QQQuery)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QQConfig)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QQConfigSysExecute)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QQConfigQOM)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QQFrameQueries)

namespace {

// A word-wrapped label beside its check box.
void AddLabelledBox(QGridLayout* AGrid, int ARow, TQuarvoLabel* ALabel, QWidget* AControl) {
    // The control goes into the left column and its label into the right one. A wrapped label can
    // take several lines, so the control is aligned to the first of them. Callers give column 1
    // the stretch, so that the label gets the spare width.
    ALabel->SetWordWrap(true);
    AGrid->addWidget(AControl, ARow, 0, Qt::AlignTop);
    AGrid->addWidget(ALabel, ARow, 1);
}

} // namespace

// ---- TQFRM_QQQuery

TQFRM_QQQuery::TQFRM_QQQuery(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), GBQueryType(new TQuarvoGroupBox(FramePanel)),
      RBTSys(new TQuarvoRadioButton(GBQueryType)), CBSeq(new TQuarvoCheckBox(GBQueryType)),
      RBTSysTemplate(new TQuarvoRadioButton(GBQueryType)), GBResultType(new TQuarvoGroupBox(FramePanel)),
      RBResLoc(new TQuarvoRadioButton(GBResultType)), RBResMes(new TQuarvoRadioButton(GBResultType)),
      CBAllowForeignObjects(new TQuarvoCheckBox(GBResultType)), GBName(new TQuarvoGroupBox(FramePanel)),
      EDName(new TQuarvoEdit(GBName)), CBReplaceDefQuery(new TQuarvoCheckBox(GBName)),
      LBRepName(new TQuarvoLabel(GBName)), EDRepName(new TQuarvoEdit(GBName)) {
    // Members are initialised in the order of their declaration, not in that of the initialiser
    // list. FramePanel and the group boxes therefore have to be declared ahead of the controls
    // that take them as parent.
    const std::pair<QWidget*, const char*> names[] = {{GBQueryType, "GBQueryType"},
                                                      {RBTSys, "RBTSys"},
                                                      {CBSeq, "CBSeq"},
                                                      {RBTSysTemplate, "RBTSysTemplate"},
                                                      {GBResultType, "GBResultType"},
                                                      {RBResLoc, "RBResLoc"},
                                                      {RBResMes, "RBResMes"},
                                                      {CBAllowForeignObjects, "CBAllowForeignObjects"},
                                                      {GBName, "GBName"},
                                                      {EDName, "EDName"},
                                                      {CBReplaceDefQuery, "CBReplaceDefQuery"},
                                                      {LBRepName, "LBRepName"},
                                                      {EDRepName, "EDRepName"}};
    for (const auto& [widget, name] : names) widget->setObjectName(QLatin1String(name));
    for (const auto& [widget, tag] : {std::pair<QObject*, int>{RBTSys, 2},
                                      {RBTSysTemplate, 2},
                                      {RBResLoc, 4},
                                      {RBResMes, 4},
                                      {CBAllowForeignObjects, 10},
                                      {CBReplaceDefQuery, 13},
                                      {LBRepName, 14}})
        SetTag(widget, tag);

    auto* layout = new QVBoxLayout(FramePanel);
    for (QWidget* box : {GBQueryType, GBResultType, GBName}) layout->addWidget(box);
    layout->addStretch(1);
    auto* type = new QVBoxLayout(GBQueryType);
    type->addWidget(RBTSys);
    auto* sequence = new QHBoxLayout;
    // CBSeq is indented below RBTSys because it belongs to that choice: EnableEdits turns it off
    // for a template query.
    sequence->addSpacing(17);
    sequence->addWidget(CBSeq);
    type->addLayout(sequence);
    type->addWidget(RBTSysTemplate);
    // Radio buttons with the same parent exclude one another. The type pair and the result pair
    // need separate group boxes, or choosing a result would clear the type.
    auto* result = new QVBoxLayout(GBResultType);
    for (QWidget* w : {static_cast<QWidget*>(RBResLoc), static_cast<QWidget*>(RBResMes),
                       static_cast<QWidget*>(CBAllowForeignObjects)})
        result->addWidget(w);
    auto* name = new QVBoxLayout(GBName);
    for (QWidget* w : {static_cast<QWidget*>(EDName), static_cast<QWidget*>(CBReplaceDefQuery),
                       static_cast<QWidget*>(LBRepName), static_cast<QWidget*>(EDRepName)})
        name->addWidget(w);

    GBQueryType->setTitle(GetText(3485));
    RBTSys->setText(GetText(3486));
    CBSeq->setText(GetText(2143));
    RBTSysTemplate->setText(GetText(3487));
    GBResultType->setTitle(GetText(3476));
    RBResLoc->setText(GetText(2330));
    RBResMes->setText(GetText(6593));
    CBAllowForeignObjects->setText(GetText(1663));
    GBName->setTitle(GetText(3475));
    CBReplaceDefQuery->setText(GetText(4237));
    LBRepName->SetCaption(GetTextColon(4238));

    // The flag matters most for the text fields: textChanged is also emitted by setText, while
    // clicked is not emitted by setChecked. Without it, filling the page would look like typing.
    const TQueryPageGuard guarded(FInSetup);
    for (TQuarvoRadioButton* button : {RBTSys, RBTSysTemplate})
        connect(button, &QRadioButton::clicked, this, guarded([this] { RBTSysClick(); }));
    for (TQuarvoRadioButton* button : {RBResLoc, RBResMes})
        connect(button, &QRadioButton::clicked, this, guarded([this] { RBResultClick(); }));
    connect(EDName, &QLineEdit::textChanged, this, guarded([this] { EDNameChange(); }));
    connect(CBAllowForeignObjects, &QCheckBox::clicked, this, guarded([this] { CBAllowForeignObjectsClick(); }));
    connect(CBSeq, &QCheckBox::clicked, this, guarded([this] { CBSeqClick(); }));
    connect(CBReplaceDefQuery, &QCheckBox::clicked, this, guarded([this] { CBReplaceDefQueryClick(); }));
    connect(EDRepName, &QLineEdit::textChanged, this, guarded([this] { EDRepNameChange(); }));
    // The panel takes its preferred size but is at least 400 wide: a hint of 320 x 250 gives 400 x
    // 250, and one of 450 x 250 stays as it is.
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

// Null when the page has no object or one of another class, so every user of this method tests the
// result.
TQClass_QQQuery* TQFRM_QQQuery::Query() const {
    return dynamic_cast<TQClass_QQQuery*>(GetPropertyClassObject());
}

void TQFRM_QQQuery::SetupEdits() {
    TQClass_QQQuery* query = Query();
    if (!query) return;
    // Stays set until all controls are filled. Otherwise the first setText could write back to the
    // query and report a change the user never made.
    FInSetup = true;
    EDName->setText(query->QueryName());
    (query->QueryResultType() == TQQ_QueryResultType::qqqrt_mes ? RBResMes : RBResLoc)->setChecked(true);
    (query->QueryType() == TQQ_QueryType::qqqqt_SysExecute ? RBTSys : RBTSysTemplate)->setChecked(true);
    // The sequence setting is kept by the query's Queries() object, not by the query itself.
    CBSeq->setChecked(query->Queries()->ExecuteSequence());
    CBAllowForeignObjects->setChecked(query->AllowForeignObjects());
    CBReplaceDefQuery->setChecked(query->ReplaceDefaultQuarvoQuery());
    EDRepName->setText(query->DefaultQuarvoQueryName());
    EnableEdits();
    // There may be no object to compare with, and then the mark is set to false. Of all the
    // settings on this page, the execution sequence is the one that is compared.
    const TQClass_QQQuery* other = ComparedObject(*this, *query);
    MarkDiffering(CBSeq, other && other->Queries()->ExecuteSequence() != query->Queries()->ExecuteSequence());
    FInSetup = false;
}

// Reads the query and not the check boxes, so a handler has to store its value before it calls
// this method. For a template query with replacement switched on, the name and the sequence box
// are disabled while the replacement name can be edited.
void TQFRM_QQQuery::EnableEdits() {
    const TQClass_QQQuery* query = Query();
    // Without a query this is false, and the && in the next two lines then keeps the null pointer
    // from being used.
    const bool enabled = ShowEnabled() && query;
    const bool executable = enabled && query->QueryType() == TQQ_QueryType::qqqqt_SysExecute;
    const bool replaces = enabled && query->ReplaceDefaultQuarvoQuery();
    EDName->setEnabled(executable);
    CBSeq->setEnabled(executable);
    LBRepName->setEnabled(replaces);
    EDRepName->setEnabled(replaces);
}

void TQFRM_QQQuery::RBTSysClick() {
    TQClass_QQQuery* query = Query();
    if (!query) return;
    // Both type buttons lead here. Testing one of them is enough, because the two exclude each
    // other. The type is stored first, since EnableEdits and the child nodes depend on it.
    query->SetQueryType(RBTSys->isChecked() ? TQQ_QueryType::qqqqt_SysExecute : TQQ_QueryType::qqqqt_SysTemplate);
    EnableEdits();
    // the configuration shows or hides its placement part
    query->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(QueryPageChangeCode);
}

void TQFRM_QQQuery::RBResultClick() {
    if (TQClass_QQQuery* query = Query()) {
        // Serves both result buttons in the same way: if RBResLoc is not checked, RBResMes is.
        query->SetQueryResultType(RBResLoc->isChecked() ? TQQ_QueryResultType::qqqrt_loc
                                                        : TQQ_QueryResultType::qqqrt_mes);
        PropertyChange(QueryPageChangeCode);
    }
}

void TQFRM_QQQuery::EDNameChange() {
    if (TQClass_QQQuery* query = Query()) {
        // Spaces at the end are cut from the stored name but not from the field, so the user can
        // type on after a space: "Plan " is stored as "Plan" until the next letter follows. Spaces
        // at the start are kept.
        QString name = EDName->text();
        while (name.endsWith(u' ')) name.chop(1);
        query->SetQueryName(name);
        PropertyChange(QueryPageChangeCode);
    }
}

void TQFRM_QQQuery::CBAllowForeignObjectsClick() {
    if (TQClass_QQQuery* query = Query()) {
        query->SetAllowForeignObjects(CBAllowForeignObjects->isChecked());
        PropertyChange(QueryPageChangeCode);
    }
}

void TQFRM_QQQuery::CBSeqClick() {
    if (TQClass_QQQuery* query = Query()) {
        // Written to the same object from which SetupEdits reads and compares the value.
        query->Queries()->SetExecuteSequence(CBSeq->isChecked());
        PropertyChange(QueryPageChangeCode);
    }
}

void TQFRM_QQQuery::CBReplaceDefQueryClick() {
    if (TQClass_QQQuery* query = Query()) {
        // Must be stored before EnableEdits, which asks the query whether the replacement name can
        // be edited.
        query->SetReplaceDefaultQuarvoQuery(CBReplaceDefQuery->isChecked());
        PropertyChange(QueryPageChangeCode);
        EnableEdits();
    }
}

void TQFRM_QQQuery::EDRepNameChange() {
    if (TQClass_QQQuery* query = Query()) {
        // Unlike the query name, this one loses white space at both ends. The field itself keeps
        // what was typed.
        query->SetDefaultQuarvoQueryName(EDRepName->text().trimmed());
        PropertyChange(QueryPageChangeCode);
    }
}

// Fills the page with sample values and needs no query. The flag is set as in SetupEdits, because
// setText would otherwise count as an edit.
void TQFRM_QQQuery::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    FInSetup = true;
    // Makes the panel half as wide again: a width of 400 gives a minimum of 600.
    FramePanel->setMinimumWidth(FramePanel->width() + FramePanel->width() / 2);
    RBTSys->setChecked(true);
    RBResLoc->setChecked(true);
    EDName->setText(GetText(5488) + QStringLiteral(" 1"));
    FInSetup = false;
}

// ---- TQFRM_QQConfig

TQFRM_QQConfig::TQFRM_QQConfig(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), LBLocTypes(new TQuarvoLabel(FramePanel)),
      EDLocTypes(new TQuarvoMemo(FramePanel)) {
    LBLocTypes->setObjectName(QStringLiteral("LBLocTypes"));
    EDLocTypes->setObjectName(QStringLiteral("EDLocTypes"));
    EDLocTypes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(FramePanel);
    layout->addWidget(LBLocTypes);
    layout->addWidget(EDLocTypes, 1);
    LBLocTypes->SetCaption(GetText(3478) + QStringLiteral(" / ") + GetTextColon(2147));
    const TQueryPageGuard guarded(FInSetup);
    // textChanged is also emitted when the text is set by code, so both SetupEdits and the help
    // mode raise the flag before they fill the memo.
    connect(EDLocTypes, &QPlainTextEdit::textChanged, this, guarded([this] { EDLocTypesChange(); }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

// Null for a missing object or one of another class; SetupEdits and the change handler then do
// nothing.
TQClass_QQConfig* TQFRM_QQConfig::Config() const {
    return dynamic_cast<TQClass_QQConfig*>(GetPropertyClassObject());
}

void TQFRM_QQConfig::SetupEdits() {
    TQClass_QQConfig* config = Config();
    if (!config) return;
    FInSetup = true;
    EDLocTypes->setPlainText(LinesText(*config->QueryConditions()));
    const TQClass_QQConfig* other = ComparedObject(*this, *config);
    // The conditions are compared as one text, so a single different line, or the same lines in
    // another order, marks the whole memo.
    MarkDiffering(EDLocTypes, other && other->QueryConditions()->Text() != config->QueryConditions()->Text());
    FInSetup = false;
}

void TQFRM_QQConfig::EDLocTypesChange() {
    if (TQClass_QQConfig* config = Config()) {
        // The complete list is written again on every change of the text, so the configuration
        // also goes through the unfinished states while a line is being typed.
        SetLinesText(*config->QueryConditions(), EDLocTypes->toPlainText());
        PropertyChange(QueryPageChangeCode);
    }
}

void TQFRM_QQConfig::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    FInSetup = true;
    // A sample condition, shown without a configuration behind it.
    EDLocTypes->setPlainText(QStringLiteral("LOCTYPE=ENISOBOR"));
    FInSetup = false;
}

// ---- TQFRM_QQConfigSysExecute

TQFRM_QQConfigSysExecute::TQFRM_QQConfigSysExecute(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), GBNodeType(new TQuarvoGroupBox(FramePanel)),
      RB1(new TQuarvoRadioButton(GBNodeType)), RB2(new TQuarvoRadioButton(GBNodeType)),
      RB3(new TQuarvoRadioButton(GBNodeType)), RB4(new TQuarvoRadioButton(GBNodeType)),
      RB5(new TQuarvoRadioButton(GBNodeType)), RB6(new TQuarvoRadioButton(GBNodeType)),
      LBCondition(new TQuarvoLabel(FramePanel)), EDCondition(new TQuarvoMemo(FramePanel)),
      LBE(new TQuarvoLabel(FramePanel)), CBResE(new TQuarvoCheckBox(FramePanel)), LBSo(new TQuarvoLabel(FramePanel)),
      EDSortOrder(new TQuarvoSpinEdit(FramePanel)) {
    // RB1 to RB6 share GBNodeType as parent, which makes them one exclusive group: checking one
    // clears the others.
    const std::pair<QWidget*, const char*> names[] = {{GBNodeType, "GBNodeType"},
                                                      {RB1, "RB1"},
                                                      {RB2, "RB2"},
                                                      {RB3, "RB3"},
                                                      {RB4, "RB4"},
                                                      {RB5, "RB5"},
                                                      {RB6, "RB6"},
                                                      {LBCondition, "LBCondition"},
                                                      {EDCondition, "EDCondition"},
                                                      {LBE, "LBE"},
                                                      {CBResE, "CBResE"},
                                                      {LBSo, "LBSo"},
                                                      {EDSortOrder, "EDSortOrder"}};
    for (const auto& [widget, name] : names) widget->setObjectName(QLatin1String(name));
    SetTag(EDCondition, 2);
    SetTag(LBE, 3);
    SetTag(LBSo, 4);
    EDCondition->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The sort order is a whole number from 0 to 1000000, changed in steps of 1.
    EDSortOrder->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    EDSortOrder->SetMinValue(0);
    EDSortOrder->SetMaxValue(1000000);
    EDSortOrder->SetIncrement(1);

    auto* layout = new QVBoxLayout(FramePanel);
    layout->addWidget(GBNodeType);
    auto* nodes = new QVBoxLayout(GBNodeType);
    // The position links three things: the caption, the button from NodeButton and the numeric
    // value of TQQ_QueryParentNodeType. The third caption, 2084, belongs to RB3 and to the value
    // 2, so changing the order here would label the buttons wrongly.
    const quint16 captions[] = {2324, 3481, 2084, 3482, 2385, 6681};
    for (int i = 0; i < 6; ++i) {
        NodeButton(i)->setText(GetText(captions[i]));
        nodes->addWidget(NodeButton(i));
    }
    layout->addWidget(LBCondition);
    layout->addWidget(EDCondition, 1);
    auto* grid = new QGridLayout;
    AddLabelledBox(grid, 0, LBE, CBResE);
    AddLabelledBox(grid, 1, LBSo, EDSortOrder);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    GBNodeType->setTitle(GetTextColon(3479));
    LBCondition->SetCaption(GetTextColon(3480));
    LBE->SetCaption(GetText(3504));
    LBSo->SetCaption(GetTextColon(3506));

    const TQueryPageGuard guarded(FInSetup);
    for (int i = 0; i < 6; ++i)
        connect(NodeButton(i), &QRadioButton::clicked, this, guarded([this] { RBNodeClick(); }));
    connect(EDCondition, &QPlainTextEdit::textChanged, this, guarded([this] { EDConditionChange(); }));
    connect(CBResE, &QCheckBox::clicked, this, guarded([this] { CBResEClick(); }));
    // Connected to the text and not to a finished value, so the sort order is stored again with
    // every character typed.
    connect(EDSortOrder, &QLineEdit::textChanged, this, guarded([this] { EDSortOrderChange(); }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

// Turns a node type's number into its button. AIndex must lie between 0 and 5, because operator[]
// of std::array makes no range check.
TQuarvoRadioButton* TQFRM_QQConfigSysExecute::NodeButton(int AIndex) const {
    const std::array<TQuarvoRadioButton*, 6> buttons = {RB1, RB2, RB3, RB4, RB5, RB6};
    return buttons[size_t(AIndex)];
}

// Null when the page shows nothing or an object of another class. The methods below rely on that
// and leave early.
TQClass_QQConfigSysExecute* TQFRM_QQConfigSysExecute::Config() const {
    return dynamic_cast<TQClass_QQConfigSysExecute*>(GetPropertyClassObject());
}

void TQFRM_QQConfigSysExecute::SetupEdits() {
    TQClass_QQConfigSysExecute* config = Config();
    if (!config) return;
    FInSetup = true;
    // Values above 5 have no button of their own and are shown as the last one: 7 becomes 5. The
    // configuration keeps its real value until a button is clicked.
    const int node = std::min(int(config->ParentNodeType()), 5);
    NodeButton(node)->setChecked(true);
    EDCondition->setPlainText(LinesText(*config->NodeConditions()));
    CBResE->setChecked(config->OnlyIfResultsExists());
    EDSortOrder->SetIntValue(config->OrderID());
    // All marks are taken off first, because an object shown earlier may have marked other
    // buttons.
    for (int i = 0; i < 6; ++i) MarkDiffering(NodeButton(i), false);
    if (const TQClass_QQConfigSysExecute* other = ComparedObject(*this, *config);
        other && other->ParentNodeType() != config->ParentNodeType()) {
        // Both sides of a difference are marked: with 1 here and 4 in the compared object, RB2 and
        // RB5 are.
        MarkDiffering(NodeButton(node), true);
        MarkDiffering(NodeButton(std::min(int(other->ParentNodeType()), 5)), true);
    }
    FInSetup = false;
}

void TQFRM_QQConfigSysExecute::RBNodeClick() {
    TQClass_QQConfigSysExecute* config = Config();
    if (!config) return;
    // The last button is the fallback and is not asked itself. The loop runs downwards, so the
    // lowest checked button would win; with RB3 checked, node goes from 5 to 2.
    int node = 5;
    for (int i = 4; i >= 0; --i)
        if (NodeButton(i)->isChecked()) node = i;
    config->SetParentNodeType(static_cast<TQQ_QueryParentNodeType>(node));
    PropertyChange(QueryPageChangeCode);
}

void TQFRM_QQConfigSysExecute::EDConditionChange() {
    if (TQClass_QQConfigSysExecute* config = Config()) {
        // Replaces all conditions with the memo's present text, on each change and not just when
        // the field is left.
        SetLinesText(*config->NodeConditions(), EDCondition->toPlainText());
        PropertyChange(QueryPageChangeCode);
    }
}

void TQFRM_QQConfigSysExecute::CBResEClick() {
    if (TQClass_QQConfigSysExecute* config = Config()) {
        config->SetOnlyIfResultsExists(CBResE->isChecked());
        PropertyChange(QueryPageChangeCode);
    }
}

void TQFRM_QQConfigSysExecute::EDSortOrderChange() {
    if (TQClass_QQConfigSysExecute* config = Config()) {
        // Rounds to the nearest whole number where a plain cast would cut off the fraction: 6.9999
        // gives 7 and not 6.
        config->SetOrderID(int(std::lround(EDSortOrder->CheckedValue())));
        PropertyChange(QueryPageChangeCode);
    }
}

// ---- TQFRM_QQConfigQOM

TQFRM_QQConfigQOM::TQFRM_QQConfigQOM(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), LBG(new TQuarvoLabel(FramePanel)),
      CBAllowOpenChildNodes(new TQuarvoCheckBox(FramePanel)), LBD(new TQuarvoLabel(FramePanel)),
      CBDetailsForChildsNodes(new TQuarvoCheckBox(FramePanel)), GBMethods(new TQuarvoGroupBox(FramePanel)),
      LBQ(new TQuarvoLabel(GBMethods)), EDListQ(new TQuarvoEdit(GBMethods)), LBR(new TQuarvoLabel(GBMethods)),
      EDListR(new TQuarvoEdit(GBMethods)) {
    const std::pair<QWidget*, const char*> names[] = {
        {LBG, "LBG"}, {CBAllowOpenChildNodes, "CBAllowOpenChildNodes"},
        {LBD, "LBD"}, {CBDetailsForChildsNodes, "CBDetailsForChildsNodes"},
        {LBQ, "LBQ"}, {EDListQ, "EDListQ"},
        {LBR, "LBR"}, {EDListR, "EDListR"}};
    for (const auto& [widget, name] : names) widget->setObjectName(QLatin1String(name));
    for (const auto& [widget, tag] : {std::pair<QObject*, int>{LBG, 1}, {LBD, 2}, {LBQ, 3}, {LBR, 4}})
        SetTag(widget, tag);
    auto* layout = new QVBoxLayout(FramePanel);
    auto* grid = new QGridLayout;
    // The two rows differ in meaning but not in build: each box stands on the left and its text is
    // a separate label, which can wrap where a check box caption would not.
    AddLabelledBox(grid, 0, LBG, CBAllowOpenChildNodes);
    AddLabelledBox(grid, 1, LBD, CBDetailsForChildsNodes);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addWidget(GBMethods);
    layout->addStretch(1);
    auto* methods = new QGridLayout(GBMethods);
    methods->addWidget(LBQ, 0, 0);
    methods->addWidget(EDListQ, 0, 1);
    methods->addWidget(LBR, 1, 0);
    methods->addWidget(EDListR, 1, 1);

    LBG->SetCaption(GetText(5813));
    LBD->SetCaption(GetText(5815));
    GBMethods->setTitle(GetText(4877));
    LBQ->SetCaption(GetTextColon(1062));
    LBR->SetCaption(GetTextColon(1091));

    const TQueryPageGuard guarded(FInSetup);
    // Both boxes share one handler, which stores both values whichever was clicked.
    for (TQuarvoCheckBox* box : {CBAllowOpenChildNodes, CBDetailsForChildsNodes})
        connect(box, &QCheckBox::clicked, this, guarded([this] { CheckBoxClick(); }));
    connect(EDListQ, &QLineEdit::textChanged, this, guarded([this] { EDListQChange(); }));
    connect(EDListR, &QLineEdit::textChanged, this, guarded([this] { EDListRChange(); }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

// Null for no object or one of another class, in which case neither SetupEdits nor a handler
// touches anything.
TQClass_QQConfigQOM* TQFRM_QQConfigQOM::Config() const {
    return dynamic_cast<TQClass_QQConfigQOM*>(GetPropertyClassObject());
}

void TQFRM_QQConfigQOM::SetupEdits() {
    TQClass_QQConfigQOM* config = Config();
    if (!config) return;
    FInSetup = true;
    CBAllowOpenChildNodes->setChecked(config->AllowOpenChildNodes());
    CBDetailsForChildsNodes->setChecked(config->DetailsForChildsNodes());
    // Each method list is edited as one line of IDs with commas between them, such as "3,17,20".
    // The handlers read the lines back with the same separator, so the two sides must be changed
    // together.
    EDListQ->setText(config->MethodListQuery()->GetSeparatedIDs(u','));
    EDListR->setText(config->MethodListResultObjects()->GetSeparatedIDs(u','));
    FInSetup = false;
}

void TQFRM_QQConfigQOM::CheckBoxClick() {
    if (TQClass_QQConfigQOM* config = Config()) {
        // The box that was not clicked still shows the value SetupEdits gave it, so writing it
        // again changes nothing.
        config->SetAllowOpenChildNodes(CBAllowOpenChildNodes->isChecked());
        config->SetDetailsForChildsNodes(CBDetailsForChildsNodes->isChecked());
        PropertyChange(QueryPageChangeCode);
    }
}

void TQFRM_QQConfigQOM::EDListQChange() {
    if (TQClass_QQConfigQOM* config = Config()) {
        // The list is read again from the whole line at every change. The field is not rewritten
        // from the result, so an unfinished entry such as "12," stays as typed.
        config->MethodListQuery()->SetSeparatedIDs(EDListQ->text(), u',', false, false);
        PropertyChange(QueryPageChangeCode);
    }
}

void TQFRM_QQConfigQOM::EDListRChange() {
    if (TQClass_QQConfigQOM* config = Config()) {
        // Works like EDListQChange, but on the list of methods for the result objects.
        config->MethodListResultObjects()->SetSeparatedIDs(EDListR->text(), u',', false, false);
        PropertyChange(QueryPageChangeCode);
    }
}

// Shows both boxes checked as a sample, with no configuration needed; the two lists are left
// untouched.
void TQFRM_QQConfigQOM::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    FInSetup = true;
    CBAllowOpenChildNodes->setChecked(true);
    CBDetailsForChildsNodes->setChecked(true);
    FInSetup = false;
}

// ---- TQFRM_QQFrameQueries

TQFRM_QQFrameQueries::TQFRM_QQFrameQueries(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), BTRefresh(new TQuarvoButton(FramePanel)),
      BV(new TQuarvoBevel(FramePanel)), CollectionFrame(new TQFRM_Collection(FramePanel)) {
    BTRefresh->setObjectName(QStringLiteral("BTRefresh"));
    BV->setObjectName(QStringLiteral("BV"));
    CollectionFrame->setObjectName(QStringLiteral("CollectionFrame"));
    BTRefresh->setText(GetText(5922));
    auto* layout = new QVBoxLayout(FramePanel);
    layout->addWidget(BTRefresh, 0, Qt::AlignLeft);
    layout->addWidget(BV);
    layout->addWidget(CollectionFrame, 1);
    const TQueryPageGuard guarded(FInSetup);
    connect(BTRefresh, &QPushButton::clicked, this, guarded([this] { BTRefreshClick(); }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

// Two frames are served by one call: this one keeps the frame queries, the nested one gets their
// collection. Without an object the nested frame is given null, so it does not go on showing the
// collection it had before.
void TQFRM_QQFrameQueries::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // child 1 of the frame queries is their single-query collection
    CollectionFrame->SetPropertyClassObject(AProperty ? AProperty->GetObjectAs<TQ_Quarvo>(1) : nullptr,
                                            AParentFrameHandler);
}

void TQFRM_QQFrameQueries::SetupEdits() {
    FInSetup = true;
    // The nested frame is filled only if it was given a collection. FInSetup here covers this
    // frame's own button; it is not the nested frame's flag.
    if (CollectionFrame->GetPropertyClassObject()) CollectionFrame->SetupEdits();
    FInSetup = false;
}

// Changes no data itself. It reports a code of its own instead of QueryPageChangeCode, so the
// receiver can tell a request to refresh from an edit.
void TQFRM_QQFrameQueries::BTRefreshClick() {
    PropertyChange(FrameQueriesRefreshCode);
}

} // namespace quarvo
