/*
 * Builds the property pages on which a single query and its parts are edited: conditions,
 * displayed fields and their macros, sort order, result fields, the template's options, join,
 * where and destination fields, and user SQL with its field mapping. A page is tied to an object
 * by SetPropertyClassObject. The object is then copied into the controls by SetupEdits, or by
 * SetPropertyClassObject itself on the field mapping page, and from there the change handlers
 * write the controls back into the object. A flag, FInSetup or FLoading, keeps the two directions
 * apart while code fills the controls. Handlers store the new value before they refresh a name,
 * image, child node or enabled state that depends on it.
 */
#include "queries/ui/TQFRM_QQSingleQuery.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_QQWhere.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "queries/sql/TQClass_QQQueryHelper.h"
#include "runtime/io/TPTO_Protokoll.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/QuarvoValueListEditor.h"
#include "ui/frames/TQFRM_Collection.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSize>
#include <QVBoxLayout>

#include <array>

namespace quarvo {

// A page class declared with QUARVO_FRAME_CLASS has its counterpart line here, so a new page in
// this file needs one as well.
QUARVO_FRAME_CLASS_IMPL(TQFRM_QQSingleQuery)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QQAnd)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QQVisual)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QQVisuals)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QQOrder)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QQResultField)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QQTemplateDef)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QQTemplateJoin)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QQTemplateWhereFields)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QQTemplateDestFields)
QUARVO_FRAME_CLASS_IMPL(TQFRM_QQUserSQL)
QUARVO_FRAME_CLASS_IMPL(TQFRM_UserSQLFieldMapping)

namespace {

// Cuts blanks from the end only. isSpace also covers tabs and line breaks, so "Wells \n" becomes
// "Wells" while " Wells" keeps its leading blank. Text made of blanks alone ends as an empty
// string; the isEmpty test must stay first because back() may not be called on an empty string.
QString WithoutTrailingBlanks(QString AText) {
    while (!AText.isEmpty() && AText.back().isSpace()) AText.chop(1);
    return AText;
}

void Name(QWidget* AWidget, const char* AName) {
    AWidget->setObjectName(QLatin1String(AName));
}

// A label above its edit in the grid's next two rows.
void AddLabelled(QGridLayout* AGrid, TQuarvoLabel* ALabel, QWidget* AEdit) {
    // The row is read once, before the label goes in, because adding the label raises rowCount().
    // An empty QGridLayout already counts one row, so in a new grid the first label lands in row 1
    // and its edit in row 2, and the next pair takes rows 3 and 4.
    const int row = AGrid->rowCount();
    AGrid->addWidget(ALabel, row, 0);
    AGrid->addWidget(AEdit, row + 1, 0);
}

// The rows of the destination grid with their properties and help samples.
struct TDestRow {
    // The text in the key column, by which ValueListChange finds the row's property again. It must
    // be unique in the table and free of "=", because the rows are handed to the grid as
    // "key=value".
    const char* Key;
    // The number passed to GetPVString and SetPVString. It does not follow the row position:
    // GEOWKT stands in the sixth row but is property 8.
    int Property;
    // Used by SetHelpCtrlClassMode alone; it is shown in the grid while FInSetup is set.
    const char* Sample;
};
// The order here is the order of the rows on the page and can be changed freely, since values are
// matched by key. The array size is written out: a further row needs a larger number to compile,
// and a size above the number of rows would leave entries with a null key.
constexpr std::array<TDestRow, 8> DestRows = {{{"PRJ_ID", 1, "QUARVO_LOC_LOCREG.PRJ_ID"},
                                               {"LOCID", 2, "QUARVO_LOC_LOCREG.LOCID"},
                                               {"INVID", 3, ""},
                                               {"XCOORD", 4, "QUARVO_LOC_LOCREG.XCOORD"},
                                               {"YCOORD", 5, "QUARVO_LOC_LOCREG.YCOORD"},
                                               {"GEOWKT", 8, ""},
                                               {"OID", 6, "QUARVO_LOC_LOCREG.INVID"},
                                               {"EPSG", 7, "QUARVO_LOC_LOCREG.EPSG"}}};

} // namespace

// ---- TQFRM_QQSingleQuery

TQFRM_QQSingleQuery::TQFRM_QQSingleQuery(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), LBName(new TQuarvoLabel(FramePanel)),
      EDName(new TQuarvoEdit(FramePanel)), GBType(new TQuarvoGroupBox(FramePanel)),
      RBTemplate(new TQuarvoRadioButton(GBType)), RBUserSQL(new TQuarvoRadioButton(GBType)),
      GBTree(new TQuarvoGroupBox(FramePanel)), RBOr(new TQuarvoRadioButton(GBTree)),
      RBAnd(new TQuarvoRadioButton(GBTree)), LBDescription(new TQuarvoLabel(FramePanel)),
      EDDescription(new TQuarvoMemo(FramePanel)), BTSQL1(new TQuarvoButton(FramePanel)) {
    // The controls belong to their Qt parents, so nothing here deletes them. FramePanel and the
    // two group boxes must stay declared in the class ahead of the controls that take them as
    // parent, because members are initialised in declaration order. Radio buttons exclude each
    // other within one parent, and separate group boxes are what keeps the choice of type
    // independent of the choice between or and and.
    Name(EDName, "EDName");
    Name(RBTemplate, "RBTemplate");
    Name(RBUserSQL, "RBUserSQL");
    Name(GBTree, "GBTree");
    Name(RBOr, "RBOr");
    Name(RBAnd, "RBAnd");
    Name(EDDescription, "EDDescription");
    Name(BTSQL1, "BTSQL1");
    auto* grid = new QGridLayout(FramePanel);
    AddLabelled(grid, LBName, EDName);
    grid->addWidget(GBType, grid->rowCount(), 0);
    grid->addWidget(GBTree, grid->rowCount(), 0);
    AddLabelled(grid, LBDescription, EDDescription);
    grid->addWidget(BTSQL1, grid->rowCount(), 0, Qt::AlignLeft);
    // Gives spare height to the description memo. The name pair fills rows 1 and 2, the groups
    // rows 3 and 4, the description pair rows 5 and 6 and the button row 7; rowCount() is then 8,
    // and 8 - 2 is the memo's row. A widget added below the button would shift this sum.
    grid->setRowStretch(grid->rowCount() - 2, 1);
    auto* type = new QVBoxLayout(GBType);
    type->addWidget(RBTemplate);
    type->addWidget(RBUserSQL);
    auto* tree = new QHBoxLayout(GBTree);
    tree->addWidget(RBOr);
    tree->addWidget(RBAnd);

    LBName->SetCaption(GetTextColon(2051));
    GBType->setTitle(GetText(5909));
    RBTemplate->setText(GetText(5910));
    RBUserSQL->setText(GetText(1949));
    GBTree->setTitle(GetText(1406));
    RBOr->setText(GetText(2401));
    RBAnd->setText(GetText(2402));
    LBDescription->SetCaption(GetTextColon(3491));
    BTSQL1->setText(GetText(1951));

    // Ties the handlers to FInSetup. textChanged is also emitted when code calls setText or
    // setPlainText, so without the flag filling the page would write back into the object and
    // report changes nobody made.
    const TQueryPageGuard guarded(FInSetup);
    connect(EDName, &QLineEdit::textChanged, this, guarded([this] { EDNameChange(); }));
    // clicked comes from the user, not from setChecked, unlike toggled. One click thus runs the
    // handler once, although two buttons change their state.
    for (TQuarvoRadioButton* button : {RBTemplate, RBUserSQL})
        connect(button, &QRadioButton::clicked, this, guarded([this] { RBTypeClick(); }));
    for (TQuarvoRadioButton* button : {RBOr, RBAnd})
        connect(button, &QRadioButton::clicked, this, guarded([this] { RBTreeClick(); }));
    connect(EDDescription, &QPlainTextEdit::textChanged, this, guarded([this] { EDDescriptionChange(); }));
    // The preview button is not filled by SetupEdits, so it needs no FInSetup guard and goes
    // straight through GuardedCall.
    connect(BTSQL1, &QPushButton::clicked, this, [this] { GuardedCall([this] { BTSQL1Click(); }); });
    // The panel is at least 400 wide and as high as its layout asks for: a hint of 310 x 220 gives
    // 400 x 220, a hint of 520 x 220 stays as it is.
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

// The cast yields nullptr both when no object is set and when the object is of another class, so
// callers test the result before they use it.
TQClass_QQSingleQuery* TQFRM_QQSingleQuery::SingleQuery() const {
    return dynamic_cast<TQClass_QQSingleQuery*>(GetPropertyClassObject());
}

// Copies the object into the controls. Without a matching object it returns early and leaves the
// controls as they are. A query type other than user SQL is shown as template, and EnableEdits
// follows at the end to match the controls to the type.
void TQFRM_QQSingleQuery::SetupEdits() {
    TQClass_QQSingleQuery* single = SingleQuery();
    if (!single) return;
    FInSetup = true;
    EDName->setText(single->QueryName());
    (single->QueryType() == TQQ_SingleQueryType::qqsqt_UserSQL ? RBUserSQL : RBTemplate)->setChecked(true);
    (single->AndTree() ? RBAnd : RBOr)->setChecked(true);
    EDDescription->setPlainText(single->QueryDescription());
    EnableEdits();
    FInSetup = false;
}

// Reads the type from the object and not from the radio buttons, so a handler that changes the
// type must store it before calling this. The and/or choice and the SQL preview are open for a
// template query and closed for user SQL or when there is no object.
void TQFRM_QQSingleQuery::EnableEdits() {
    const TQClass_QQSingleQuery* single = SingleQuery();
    const bool structured = single && single->QueryType() != TQQ_SingleQueryType::qqsqt_UserSQL;
    // The casts give the list a single element type. A group box pointer mixed with radio button
    // pointers would leave the type of the initializer list undeducible.
    for (QWidget* w : {static_cast<QWidget*>(GBTree), static_cast<QWidget*>(RBOr), static_cast<QWidget*>(RBAnd)})
        w->setEnabled(structured);
    BTSQL1->setEnabled(structured);
}

// Runs at every keystroke. The stored name loses its trailing blanks but the edit is not
// rewritten, so a user can type "Wells " on the way to "Wells north" while the object briefly
// holds "Wells". The name is stored before the class name is refreshed and the change reported.
void TQFRM_QQSingleQuery::EDNameChange() {
    if (TQClass_QQSingleQuery* single = SingleQuery()) {
        single->SetQueryName(WithoutTrailingBlanks(EDName->text()));
        RefreshClassName();
        PropertyChange(SingleQueryNameChangeCode);
    }
}

void TQFRM_QQSingleQuery::RBTypeClick() {
    TQClass_QQSingleQuery* single = SingleQuery();
    if (!single) return;
    single->SetQueryType(RBUserSQL->isChecked() ? TQQ_SingleQueryType::qqsqt_UserSQL
                                                : TQQ_SingleQueryType::qqsqt_UserTemplate);
    // Must come after SetQueryType, so that the child nodes are refreshed with the new type
    // already in place. The same holds for EnableEdits below, which asks the object for its type.
    single->TreeViewUI_RefreshChildNodes(true);
    EnableEdits();
    PropertyChange(SingleQueryPartChangeCode);
}

// The flag concerns how the conditions are linked, so the child nodes of the where part are
// refreshed and not those of the whole query. The flag has to be stored first for the refresh to
// meet the new value.
void TQFRM_QQSingleQuery::RBTreeClick() {
    TQClass_QQSingleQuery* single = SingleQuery();
    if (!single) return;
    single->SetAndTree(RBAnd->isChecked());
    single->Where()->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(SingleQueryLayoutChangeCode);
}

// Trailing blank lines of the memo are dropped from the stored text, while line breaks inside it
// and leading blanks stay.
void TQFRM_QQSingleQuery::EDDescriptionChange() {
    if (TQClass_QQSingleQuery* single = SingleQuery()) {
        single->SetQueryDescription(WithoutTrailingBlanks(EDDescription->toPlainText()));
        PropertyChange(SingleQueryLayoutChangeCode);
    }
}

// Shows the SQL that the template produces, once for the project level and once for the database
// level, in one protocol window. The text comes from the object, not from the controls; this works
// without a save step because the handlers write each edit to the object at once. EnableEdits
// closes the button for user SQL, as the preview is built from a template.
void TQFRM_QQSingleQuery::BTSQL1Click() {
    TQClass_QQSingleQuery* single = SingleQuery();
    if (!single) return;
    TPTO_Protokoll protocol;
    auto builder = CreateRoot<TQClass_QQQueryHelper>();
    // Writes one section: a heading with the level's name, an underline, then the SQL. It captures
    // by reference, so both sections go into the same protocol through the same builder, and it
    // may not outlive this method.
    const auto level = [&](quint16 ALevelText, TQQ_QueryDestNodeLevel ALevel) {
        protocol.Add(GetText(3479) + QLatin1Char(' ') + GetTextColon(ALevelText));
        protocol.AddUnderEmptyLine(u'_');
        protocol.Add(builder->GetUserTemplatePreviewSQL(*single, ALevel));
    };
    level(2084, TQQ_QueryDestNodeLevel::qqqnl_project);
    protocol.AddEmptyLines(2);
    level(2324, TQQ_QueryDestNodeLevel::qqqnl_database);
    protocol.Show(GetText(1951), GetText(3467) + QStringLiteral(": ") + single->QueryName());
}

// Fills the page with sample values for the help. FInSetup is raised because setText emits
// textChanged, and EDNameChange would otherwise store the sample as the name of an object that is
// set.
void TQFRM_QQSingleQuery::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    FInSetup = true;
    EDName->setText(GetText(3467) + QStringLiteral(" 1"));
    RBOr->setChecked(true);
    FInSetup = false;
}

// ---- TQFRM_QQAnd

TQFRM_QQAnd::TQFRM_QQAnd(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), LBFieldName(new TQuarvoLabel(FramePanel)),
      EDFieldName(new TQuarvoEdit(FramePanel)), LBCondition(new TQuarvoLabel(FramePanel)),
      EDCondition(new TQuarvoEdit(FramePanel)), GBParam(new TQuarvoGroupBox(FramePanel)),
      CBParamRequired(new TQuarvoCheckBox(GBParam)), LBDefault(new TQuarvoLabel(GBParam)),
      EDDefaultValue(new TQuarvoEdit(GBParam)), LBFormat(new TQuarvoLabel(GBParam)),
      CBDistance(new TQuarvoCheckBox(GBParam)), EDDistance(new TQuarvoSpinEdit(GBParam)) {
    Name(EDFieldName, "EDFieldName");
    Name(EDCondition, "EDCondition");
    Name(GBParam, "GBParam");
    Name(CBParamRequired, "CBParamRequired");
    Name(LBDefault, "LBDefault");
    Name(EDDefaultValue, "EDDefaultValue");
    Name(LBFormat, "LBFormat");
    Name(CBDistance, "CBDistance");
    Name(EDDistance, "EDDistance");
    // The distance is a decimal number with two places between 0 and 10000000, stepped by 100. A
    // negative distance is not offered, as the caption shows it as applying in both directions, "+
    // -".
    EDDistance->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    EDDistance->SetFloatDecimals(2);
    EDDistance->SetIncrement(100);
    EDDistance->SetMinValue(0);
    EDDistance->SetMaxValue(10000000);
    LBFormat->SetWordWrap(true);

    auto* grid = new QGridLayout(FramePanel);
    AddLabelled(grid, LBFieldName, EDFieldName);
    AddLabelled(grid, LBCondition, EDCondition);
    grid->addWidget(GBParam, grid->rowCount(), 0);
    // rowCount() is the index of the row after the last one, and setting its stretch creates it.
    // The two pairs fill rows 1 to 4 and the group row 5, so the empty row 6 takes the spare
    // height and the controls stay together at the top.
    grid->setRowStretch(grid->rowCount(), 1);
    auto* param = new QGridLayout(GBParam);
    param->addWidget(CBParamRequired, 0, 0, 1, 2);
    param->addWidget(LBDefault, 1, 0, 1, 2);
    param->addWidget(EDDefaultValue, 2, 0, 1, 2);
    param->addWidget(LBFormat, 3, 0, 1, 2);
    param->addWidget(CBDistance, 4, 0);
    param->addWidget(EDDistance, 4, 1);

    LBFieldName->SetCaption(GetTextColon(3470));
    LBCondition->SetCaption(GetTextColon(1948));
    GBParam->setTitle(GetText(5924));
    CBParamRequired->setText(GetText(5923));
    LBDefault->SetCaption(GetTextColon(5925));
    // Two tabs line up the samples behind words of differing length. The samples are fixed here,
    // while the words in front of them come from the text table.
    const QString tabs = QStringLiteral("\t\t");
    LBFormat->SetCaption(GetTextColon(3376) + QStringLiteral("\n\n") + GetTextColon(3444) + tabs +
                         QStringLiteral("9.87\n") + GetTextColon(3445) + tabs + QStringLiteral("ABcd\n") +
                         GetTextColon(3446) + tabs + QStringLiteral("DD.MM.YYYY"));
    CBDistance->setText(GetText(4345) + QStringLiteral(" ( + - )"));

    const TQueryPageGuard guarded(FInSetup);
    connect(EDFieldName, &QLineEdit::textChanged, this, guarded([this] { EDFieldNameChange(); }));
    connect(EDCondition, &QLineEdit::textChanged, this, guarded([this] { EDConditionChange(); }));
    connect(CBParamRequired, &QCheckBox::clicked, this, guarded([this] { CBParamRequiredClick(); }));
    connect(EDDefaultValue, &QLineEdit::textChanged, this, guarded([this] { EDDefaultValueChange(); }));
    connect(CBDistance, &QCheckBox::clicked, this, guarded([this] { CBDistanceClick(); }));
    connect(EDDistance, &QLineEdit::textChanged, this, guarded([this] { EDDistanceChange(); }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_QQAnd* TQFRM_QQAnd::Condition() const {
    return dynamic_cast<TQClass_QQAnd*>(GetPropertyClassObject());
}

// EnableEdits comes last because it reads the check state of CBDistance. Called before that box is
// set, it would open or close the distance edit by the state left over from the previous object.
void TQFRM_QQAnd::SetupEdits() {
    TQClass_QQAnd* condition = Condition();
    if (!condition) return;
    FInSetup = true;
    EDFieldName->setText(condition->FieldName());
    EDCondition->setText(condition->Condition());
    CBParamRequired->setChecked(condition->ParamRequired());
    EDDefaultValue->setText(condition->DefaultValue());
    CBDistance->setChecked(condition->AddDistanceValue());
    EDDistance->SetValue(condition->DistanceValue());
    EnableEdits();
    FInSetup = false;
}

// Whether the condition is a parameter is asked of the object, so a changed condition must be
// stored before this runs. Without an object the parameter controls are all disabled.
void TQFRM_QQAnd::EnableEdits() {
    const TQClass_QQAnd* condition = Condition();
    const bool param = condition && condition->IsParam();
    for (QWidget* w :
         {static_cast<QWidget*>(CBParamRequired), static_cast<QWidget*>(LBDefault),
          static_cast<QWidget*>(EDDefaultValue), static_cast<QWidget*>(LBFormat), static_cast<QWidget*>(CBDistance)})
        w->setEnabled(param);
    // The distance needs both a parameter and a checked box. A condition that is no parameter
    // closes the edit even while the box is still checked, and the check mark itself is left alone
    // so that it applies again if the condition becomes a parameter.
    EDDistance->setEnabled(param && CBDistance->isChecked());
}

void TQFRM_QQAnd::EDFieldNameChange() {
    if (TQClass_QQAnd* condition = Condition()) {
        condition->SetFieldName(EDFieldName->text().trimmed());
        RefreshClassName();
        PropertyChange(SingleQueryPartChangeCode);
    }
}

// Each keystroke can turn the condition into a parameter or back, so the parameter group is
// enabled anew after the trimmed text is stored and not just when the page is filled.
void TQFRM_QQAnd::EDConditionChange() {
    if (TQClass_QQAnd* condition = Condition()) {
        condition->SetCondition(EDCondition->text().trimmed());
        RefreshClassName();
        EnableEdits();
        PropertyChange(SingleQueryPartChangeCode);
    }
}

void TQFRM_QQAnd::CBParamRequiredClick() {
    if (TQClass_QQAnd* condition = Condition()) {
        condition->SetParamRequired(CBParamRequired->isChecked());
        PropertyChange(SingleQueryPartChangeCode);
    }
}

// The default value is stored as typed, without trimming, because blanks can be part of a value.
// The field name and the condition above are trimmed.
void TQFRM_QQAnd::EDDefaultValueChange() {
    TQClass_QQAnd* condition = Condition();
    if (!condition) return;
    condition->SetDefaultValue(EDDefaultValue->text());
    // The enclosing where part drops its parameters, so that none are kept from before the new
    // default. A condition without such a parent has nothing to clear.
    if (auto* where = condition->GetParentClass<TQClass_QQWhere>()) where->ClearParams();
    PropertyChange(SingleQueryPartChangeCode);
}

void TQFRM_QQAnd::CBDistanceClick() {
    if (TQClass_QQAnd* condition = Condition()) {
        condition->SetAddDistanceValue(CBDistance->isChecked());
        PropertyChange(SingleQueryPartChangeCode);
        EnableEdits();
    }
}

void TQFRM_QQAnd::EDDistanceChange() {
    if (TQClass_QQAnd* condition = Condition()) {
        // The number goes through the control's LimitValue before it is stored, since this handler
        // runs at every keystroke and meets half-typed numbers. The text in the edit is not
        // corrected here.
        condition->SetDistanceValue(EDDistance->LimitValue(EDDistance->Value()));
        PropertyChange(SingleQueryPartChangeCode);
    }
}

// The sample texts are set with FInSetup raised, so neither EDFieldNameChange nor
// EDConditionChange stores them. EnableEdits is not called on this path, as the handler that would
// call it is held back too.
void TQFRM_QQAnd::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    FInSetup = true;
    EDFieldName->setText(QStringLiteral("QUARVO_LOC_LOCREG.XCOORD"));
    EDCondition->setText(QStringLiteral(">=1000"));
    FInSetup = false;
}

// ---- TQFRM_QQVisual

TQFRM_QQVisual::TQFRM_QQVisual(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), LBFieldName(new TQuarvoLabel(FramePanel)),
      EDFieldName(new TQuarvoEdit(FramePanel)), LBExtendText(new TQuarvoLabel(FramePanel)),
      EDExtendText(new TQuarvoEdit(FramePanel)), GBSort(new TQuarvoGroupBox(FramePanel)),
      RBAsc(new TQuarvoRadioButton(GBSort)), RBDesc(new TQuarvoRadioButton(GBSort)),
      RBUn(new TQuarvoRadioButton(GBSort)) {
    Name(EDFieldName, "EDFieldName");
    Name(EDExtendText, "EDExtendText");
    Name(RBAsc, "RBAsc");
    Name(RBDesc, "RBDesc");
    Name(RBUn, "RBUn");
    auto* grid = new QGridLayout(FramePanel);
    AddLabelled(grid, LBFieldName, EDFieldName);
    AddLabelled(grid, LBExtendText, EDExtendText);
    grid->addWidget(GBSort, grid->rowCount(), 0);
    grid->setRowStretch(grid->rowCount(), 1);
    auto* sort = new QVBoxLayout(GBSort);
    for (QWidget* w : {RBAsc, RBDesc, RBUn}) sort->addWidget(w);
    LBFieldName->SetCaption(GetTextColon(3470));
    LBExtendText->SetCaption(GetTextColon(1958));
    GBSort->setTitle(GetText(2042));
    RBAsc->setText(GetText(1959));
    RBDesc->setText(GetText(1960));
    RBUn->setText(GetText(3472));
    const TQueryPageGuard guarded(FInSetup);
    connect(EDFieldName, &QLineEdit::textChanged, this, guarded([this] { EDFieldNameChange(); }));
    connect(EDExtendText, &QLineEdit::textChanged, this, guarded([this] { EDExtendTextChange(); }));
    for (TQuarvoRadioButton* button : {RBAsc, RBDesc, RBUn})
        connect(button, &QRadioButton::clicked, this, guarded([this] { RBSortClick(); }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_QQVisual* TQFRM_QQVisual::Visual() const {
    return dynamic_cast<TQClass_QQVisual*>(GetPropertyClassObject());
}

// Besides filling the controls, this marks the sort buttons when the page is compared with another
// object. The buttons need their own marking because the difference lies in which of them is
// checked.
void TQFRM_QQVisual::SetupEdits() {
    TQClass_QQVisual* visual = Visual();
    if (!visual) return;
    FInSetup = true;
    EDFieldName->setText(visual->FieldName());
    EDExtendText->setText(visual->ExtendText());
    // Maps a sort type to its button. A value that is neither ascending nor descending falls to
    // RBUn, which matches RBSortClick, where no other checked button means no sort.
    const auto buttonOf = [this](TQQ_VisualSort ASort) {
        return ASort == TQQ_VisualSort::qqvs_AscSort ? RBAsc : ASort == TQQ_VisualSort::qqvs_DescSort ? RBDesc : RBUn;
    };
    buttonOf(visual->SortType())->setChecked(true);
    // Marks from the object shown before are removed first, since the code below only adds marks.
    for (QWidget* w : {RBAsc, RBDesc, RBUn}) MarkDiffering(w, false);
    // With this object ascending and the other descending, RBAsc and RBDesc are both marked, so
    // the user sees the two values that differ, and RBUn stays unmarked. Equal sort types, or no
    // object to compare with, leave the three buttons unmarked.
    if (const TQClass_QQVisual* other = ComparedObject(*this, *visual);
        other && other->SortType() != visual->SortType()) {
        MarkDiffering(buttonOf(visual->SortType()), true);
        MarkDiffering(buttonOf(other->SortType()), true);
    }
    FInSetup = false;
}

void TQFRM_QQVisual::EDFieldNameChange() {
    if (TQClass_QQVisual* visual = Visual()) {
        visual->SetFieldName(EDFieldName->text().trimmed());
        RefreshClassName();
        PropertyChange(SingleQueryPartChangeCode);
    }
}

// The text is stored untrimmed, so a leading blank such as in " m" is kept. The class name is
// refreshed here as it is for the field name.
void TQFRM_QQVisual::EDExtendTextChange() {
    if (TQClass_QQVisual* visual = Visual()) {
        visual->SetExtendText(EDExtendText->text());
        RefreshClassName();
        PropertyChange(SingleQueryPartChangeCode);
    }
}

// A sort change refreshes the class image, whereas the two text edits refresh the class name. The
// new type has to be stored before the refresh.
void TQFRM_QQVisual::RBSortClick() {
    if (TQClass_QQVisual* visual = Visual()) {
        visual->SetSortType(RBAsc->isChecked()    ? TQQ_VisualSort::qqvs_AscSort
                            : RBDesc->isChecked() ? TQQ_VisualSort::qqvs_DescSort
                                                  : TQQ_VisualSort::qqvs_NoSort);
        RefreshClassImage();
        PropertyChange(SingleQueryPartChangeCode);
    }
}

void TQFRM_QQVisual::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    FInSetup = true;
    EDFieldName->setText(QStringLiteral("QUARVO_LOC_LOCREG.ZCOORDE"));
    EDExtendText->setText(QStringLiteral("m"));
    RBAsc->setChecked(true);
    FInSetup = false;
}

// ---- TQFRM_QQVisuals

TQFRM_QQVisuals::TQFRM_QQVisuals(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), LBMacro(new TQuarvoLabel(FramePanel)),
      MemoMacro(new TQuarvoMemo(FramePanel)), LBMacroUpdate(new TQuarvoLabel(FramePanel)),
      MemoMacroUpdate(new TQuarvoMemo(FramePanel)), CollectionFrame(new TQFRM_Collection(FramePanel)) {
    SetAlignClient(true);
    Name(MemoMacro, "MemoMacro");
    Name(MemoMacroUpdate, "MemoMacroUpdate");
    Name(CollectionFrame, "CollectionFrame");
    auto* layout = new QVBoxLayout(FramePanel);
    for (QWidget* w : {static_cast<QWidget*>(LBMacro), static_cast<QWidget*>(MemoMacro),
                       static_cast<QWidget*>(LBMacroUpdate), static_cast<QWidget*>(MemoMacroUpdate)})
        layout->addWidget(w);
    // The stretch of 1 gives the collection the height that remains, as the two macro memos are
    // capped at 60.
    layout->addWidget(CollectionFrame, 1);
    MemoMacro->setMaximumHeight(60);
    MemoMacroUpdate->setMaximumHeight(60);
    LBMacro->SetCaption(GetText(1142) + QStringLiteral(" - ") + GetTextColon(2384));
    LBMacroUpdate->SetCaption(GetText(1142) + QStringLiteral(" - ") + GetTextColon(1735));
    const TQueryPageGuard guarded(FInSetup);
    connect(MemoMacro, &QPlainTextEdit::textChanged, this, guarded([this] { MemoMacroChange(); }));
    connect(MemoMacroUpdate, &QPlainTextEdit::textChanged, this, guarded([this] { MemoMacroUpdateChange(); }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

// The page serves two objects: the embedded collection page edits AProperty itself, while the
// macros belong to the single query above it. Both are set here, so a change of object has to pass
// through this method.
void TQFRM_QQVisuals::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    CollectionFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
    // A plain pointer that the page does not own. It is looked up again with each new object and
    // becomes null when there is no object or no enclosing single query.
    FSingleQuery = AProperty ? AProperty->GetParentClass<TQClass_QQSingleQuery>() : nullptr;
}

// Without an enclosing single query the memos are emptied, so they do not go on showing the macros
// of the object before. The collection page is filled only when it has an object.
void TQFRM_QQVisuals::SetupEdits() {
    FInSetup = true;
    if (CollectionFrame->GetPropertyClassObject()) CollectionFrame->SetupEdits();
    MemoMacro->setPlainText(FSingleQuery ? FSingleQuery->VisualMacro() : QString());
    MemoMacroUpdate->setPlainText(FSingleQuery ? FSingleQuery->VisualUpdateMacro() : QString());
    FInSetup = false;
}

// Stores into the enclosing single query, not into the object of the page; trailing blanks and
// blank lines are cut.
void TQFRM_QQVisuals::MemoMacroChange() {
    if (FSingleQuery) FSingleQuery->SetVisualMacro(WithoutTrailingBlanks(MemoMacro->toPlainText()));
    PropertyChange(SingleQueryPartChangeCode);
}

void TQFRM_QQVisuals::MemoMacroUpdateChange() {
    if (FSingleQuery) FSingleQuery->SetVisualUpdateMacro(WithoutTrailingBlanks(MemoMacroUpdate->toPlainText()));
    PropertyChange(SingleQueryPartChangeCode);
}

// ---- TQFRM_QQOrder

TQFRM_QQOrder::TQFRM_QQOrder(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), LBFieldName(new TQuarvoLabel(FramePanel)),
      EDFieldName(new TQuarvoEdit(FramePanel)), GBSort(new TQuarvoGroupBox(FramePanel)),
      RBAsc(new TQuarvoRadioButton(GBSort)), RBDesc(new TQuarvoRadioButton(GBSort)),
      GBUse(new TQuarvoGroupBox(FramePanel)), CBQOM(new TQuarvoCheckBox(GBUse)), CBDB(new TQuarvoCheckBox(GBUse)) {
    Name(EDFieldName, "EDFieldName");
    Name(RBAsc, "RBAsc");
    Name(RBDesc, "RBDesc");
    Name(CBQOM, "CBQOM");
    Name(CBDB, "CBDB");
    auto* grid = new QGridLayout(FramePanel);
    AddLabelled(grid, LBFieldName, EDFieldName);
    grid->addWidget(GBSort, grid->rowCount(), 0);
    grid->addWidget(GBUse, grid->rowCount(), 0);
    grid->setRowStretch(grid->rowCount(), 1);
    auto* sort = new QVBoxLayout(GBSort);
    sort->addWidget(RBAsc);
    sort->addWidget(RBDesc);
    auto* use = new QVBoxLayout(GBUse);
    use->addWidget(CBQOM);
    use->addWidget(CBDB);
    LBFieldName->SetCaption(GetText(3470) + QLatin1Char(':'));
    GBSort->setTitle(GetText(2042));
    RBAsc->setText(GetText(1959));
    RBDesc->setText(GetText(1960));
    GBUse->setTitle(GetText(3586));
    CBQOM->setText(GetText(3587));
    CBDB->setText(GetText(3588));
    const TQueryPageGuard guarded(FInSetup);
    connect(EDFieldName, &QLineEdit::textChanged, this, guarded([this] { EDFieldNameChange(); }));
    for (TQuarvoRadioButton* button : {RBAsc, RBDesc})
        connect(button, &QRadioButton::clicked, this, guarded([this] { RBSortClick(); }));
    for (TQuarvoCheckBox* box : {CBQOM, CBDB})
        connect(box, &QCheckBox::clicked, this, guarded([this] { CBUseClick(); }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_QQOrder* TQFRM_QQOrder::Order() const {
    return dynamic_cast<TQClass_QQOrder*>(GetPropertyClassObject());
}

// There are two buttons for the sort, so a type other than ascending is shown as descending.
// RBSortClick reads them the same way.
void TQFRM_QQOrder::SetupEdits() {
    TQClass_QQOrder* order = Order();
    if (!order) return;
    FInSetup = true;
    EDFieldName->setText(order->FieldName());
    (order->SortType() == TQQ_OrderSort::qqvo_AscSort ? RBAsc : RBDesc)->setChecked(true);
    CBQOM->setChecked(order->UseQOM());
    CBDB->setChecked(order->UseDB());
    FInSetup = false;
}

void TQFRM_QQOrder::EDFieldNameChange() {
    if (TQClass_QQOrder* order = Order()) {
        order->SetFieldName(EDFieldName->text().trimmed());
        RefreshClassName();
        PropertyChange(SingleQueryPartChangeCode);
    }
}

void TQFRM_QQOrder::RBSortClick() {
    if (TQClass_QQOrder* order = Order()) {
        order->SetSortType(RBAsc->isChecked() ? TQQ_OrderSort::qqvo_AscSort : TQQ_OrderSort::qqvo_DescSort);
        RefreshClassImage();
        PropertyChange(SingleQueryPartChangeCode);
    }
}

// Serves both boxes and writes both flags whichever was clicked. They are independent: both may be
// set, or neither.
void TQFRM_QQOrder::CBUseClick() {
    if (TQClass_QQOrder* order = Order()) {
        order->SetUseQOM(CBQOM->isChecked());
        order->SetUseDB(CBDB->isChecked());
        PropertyChange(SingleQueryPartChangeCode);
    }
}

// ---- TQFRM_QQResultField

TQFRM_QQResultField::TQFRM_QQResultField(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), LBFieldName(new TQuarvoLabel(FramePanel)),
      EDFieldName(new TQuarvoEdit(FramePanel)) {
    Name(EDFieldName, "EDFieldName");
    auto* grid = new QGridLayout(FramePanel);
    AddLabelled(grid, LBFieldName, EDFieldName);
    grid->setRowStretch(grid->rowCount(), 1);
    LBFieldName->SetCaption(GetTextColon(3470));
    const TQueryPageGuard guarded(FInSetup);
    connect(EDFieldName, &QLineEdit::textChanged, this, guarded([this] { EDFieldNameChange(); }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_QQResultField* TQFRM_QQResultField::ResultField() const {
    return dynamic_cast<TQClass_QQResultField*>(GetPropertyClassObject());
}

// The flag is raised and lowered inside the branch, so without a result field the edit and the
// flag stay untouched.
void TQFRM_QQResultField::SetupEdits() {
    if (TQClass_QQResultField* field = ResultField()) {
        FInSetup = true;
        EDFieldName->setText(field->FieldName());
        FInSetup = false;
    }
}

void TQFRM_QQResultField::EDFieldNameChange() {
    if (TQClass_QQResultField* field = ResultField()) {
        field->SetFieldName(EDFieldName->text().trimmed());
        RefreshClassName();
        PropertyChange(SingleQueryPartChangeCode);
    }
}

// ---- TQFRM_QQTemplateDef

TQFRM_QQTemplateDef::TQFRM_QQTemplateDef(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), CBDistinct(new TQuarvoCheckBox(FramePanel)),
      LB1(new TQuarvoLabel(FramePanel)), CBIgnoreSQLE(new TQuarvoCheckBox(FramePanel)) {
    Name(CBDistinct, "CBDistinct");
    Name(LB1, "LB1");
    Name(CBIgnoreSQLE, "CBIgnoreSQLE");
    auto* grid = new QGridLayout(FramePanel);
    // The text stands in a label beside the box because a check box caption does not wrap.
    // CBDistinct itself therefore has no text and is aligned to the top, level with the first line
    // of the label.
    LB1->SetWordWrap(true);
    grid->addWidget(CBDistinct, 0, 0, Qt::AlignTop);
    grid->addWidget(LB1, 0, 1);
    grid->addWidget(CBIgnoreSQLE, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    LB1->SetCaption(GetText(3585));
    CBIgnoreSQLE->setText(GetText(3600));
    const TQueryPageGuard guarded(FInSetup);
    connect(CBDistinct, &QCheckBox::clicked, this, guarded([this] { CBDistinctClick(); }));
    connect(CBIgnoreSQLE, &QCheckBox::clicked, this, guarded([this] { CBIgnoreSQLEClick(); }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_QQTemplateDef* TQFRM_QQTemplateDef::TemplateDef() const {
    return dynamic_cast<TQClass_QQTemplateDef*>(GetPropertyClassObject());
}

void TQFRM_QQTemplateDef::SetupEdits() {
    if (TQClass_QQTemplateDef* def = TemplateDef()) {
        FInSetup = true;
        CBDistinct->setChecked(def->QOMDistinct());
        CBIgnoreSQLE->setChecked(def->IgnoreSQLError());
        FInSetup = false;
    }
}

void TQFRM_QQTemplateDef::CBDistinctClick() {
    if (TQClass_QQTemplateDef* def = TemplateDef()) {
        def->SetQOMDistinct(CBDistinct->isChecked());
        PropertyChange(SingleQueryPartChangeCode);
    }
}

// Reports the layout change code, where CBDistinctClick reports the part code; keep the two apart
// when a further option is added.
void TQFRM_QQTemplateDef::CBIgnoreSQLEClick() {
    if (TQClass_QQTemplateDef* def = TemplateDef()) {
        def->SetIgnoreSQLError(CBIgnoreSQLE->isChecked());
        PropertyChange(SingleQueryLayoutChangeCode);
    }
}

// ---- TQFRM_QQTemplateJoin

TQFRM_QQTemplateJoin::TQFRM_QQTemplateJoin(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), EDFrom(new TQuarvoMemo(FramePanel)) {
    Name(EDFrom, "EDFrom");
    auto* layout = new QVBoxLayout(FramePanel);
    layout->addWidget(EDFrom);
    const TQueryPageGuard guarded(FInSetup);
    connect(EDFrom, &QPlainTextEdit::textChanged, this, guarded([this] { EDFromChange(); }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_QQTemplateJoin* TQFRM_QQTemplateJoin::TemplateJoin() const {
    return dynamic_cast<TQClass_QQTemplateJoin*>(GetPropertyClassObject());
}

void TQFRM_QQTemplateJoin::SetupEdits() {
    if (TQClass_QQTemplateJoin* join = TemplateJoin()) {
        FInSetup = true;
        EDFrom->setPlainText(join->From());
        FInSetup = false;
    }
}

// The join may be typed over several lines but is stored as one. The memo keeps its line breaks
// until SetupEdits runs again and shows the stored line.
void TQFRM_QQTemplateJoin::EDFromChange() {
    if (TQClass_QQTemplateJoin* join = TemplateJoin()) {
        QString from = EDFrom->toPlainText();
        // The pair "\r\n" is replaced first so that it yields one blank: "A\r\nB" becomes "A B".
        // Replacing the single characters first would give two. A blank line, "\n\n", still leaves
        // two blanks, and trimmed() below clears the ends.
        from.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
        join->SetFrom(from.trimmed());
        PropertyChange(SingleQueryPartChangeCode);
    }
}

void TQFRM_QQTemplateJoin::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    FInSetup = true;
    EDFrom->setPlainText(QStringLiteral("QUARVO_LOC_LOCREG"));
    FInSetup = false;
}

// ---- TQFRM_QQTemplateWhereFields

TQFRM_QQTemplateWhereFields::TQFRM_QQTemplateWhereFields(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), LBProjectIDField(new TQuarvoLabel(FramePanel)),
      EDProjectIDField(new TQuarvoEdit(FramePanel)), LBLocationIDField(new TQuarvoLabel(FramePanel)),
      EDLocationIDField(new TQuarvoEdit(FramePanel)), LBInvIDField(new TQuarvoLabel(FramePanel)),
      EDInvIDField(new TQuarvoEdit(FramePanel)) {
    Name(EDProjectIDField, "EDProjectIDField");
    Name(EDLocationIDField, "EDLocationIDField");
    Name(EDInvIDField, "EDInvIDField");
    auto* grid = new QGridLayout(FramePanel);
    AddLabelled(grid, LBProjectIDField, EDProjectIDField);
    AddLabelled(grid, LBLocationIDField, EDLocationIDField);
    AddLabelled(grid, LBInvIDField, EDInvIDField);
    grid->setRowStretch(grid->rowCount(), 1);
    LBProjectIDField->SetCaption(GetText(3470) + QStringLiteral(" PRJ_ID:"));
    LBLocationIDField->SetCaption(GetText(3470) + QStringLiteral(" LOCID:"));
    LBInvIDField->SetCaption(GetText(3470) + QStringLiteral(" INVID:"));
    const TQueryPageGuard guarded(FInSetup);
    for (TQuarvoEdit* edit : {EDProjectIDField, EDLocationIDField, EDInvIDField})
        connect(edit, &QLineEdit::textChanged, this, guarded([this] { EDFieldChange(); }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_QQTemplateWhereFields* TQFRM_QQTemplateWhereFields::WhereFields() const {
    return dynamic_cast<TQClass_QQTemplateWhereFields*>(GetPropertyClassObject());
}

// FInSetup matters doubly here, because the three edits share one handler that writes all three
// fields. Without it, setting the first edit would run EDFieldChange and store the old text of the
// other two over the new object's values before they are read.
void TQFRM_QQTemplateWhereFields::SetupEdits() {
    if (TQClass_QQTemplateWhereFields* fields = WhereFields()) {
        FInSetup = true;
        EDProjectIDField->setText(fields->WherePRJIDField());
        EDLocationIDField->setText(fields->WhereLOCIDField());
        EDInvIDField->setText(fields->WhereINVIDField());
        FInSetup = false;
    }
}

// Stores all three fields on a change in one of them, which is harmless as the other two edits
// already show what the object holds. One change is reported for the three.
void TQFRM_QQTemplateWhereFields::EDFieldChange() {
    if (TQClass_QQTemplateWhereFields* fields = WhereFields()) {
        fields->SetWherePRJIDField(EDProjectIDField->text().trimmed());
        fields->SetWhereLOCIDField(EDLocationIDField->text().trimmed());
        fields->SetWhereINVIDField(EDInvIDField->text().trimmed());
        PropertyChange(SingleQueryPartChangeCode);
    }
}

void TQFRM_QQTemplateWhereFields::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    FInSetup = true;
    EDProjectIDField->setText(QStringLiteral("QUARVO_LOC_LOCREG.PRJ_ID"));
    EDLocationIDField->setText(QStringLiteral("QUARVO_LOC_LOCREG.LOCID"));
    EDInvIDField->setText(QStringLiteral("QUARVO_LOC_LOCREG.INVID"));
    FInSetup = false;
}

// ---- TQFRM_QQTemplateDestFields

TQFRM_QQTemplateDestFields::TQFRM_QQTemplateDestFields(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), ValueList(new TQuarvoValueListEditor(FramePanel)) {
    SetAlignClient(true);
    Name(ValueList, "ValueList");
    auto* layout = new QVBoxLayout(FramePanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ValueList);
    ValueList->SetShowButtons(false);
    ValueList->setShowGrid(true);
    ValueList->SetColSizing(true);
    ValueList->SetEditing(true);
    ValueList->horizontalHeader()->setSectionsMovable(false);
    ValueList->setHorizontalHeaderLabels({GetText(3852), GetText(3995)});
    const TQueryPageGuard guarded(FInSetup);
    connect(ValueList, &TQuarvoValueListEditor::StringsChange, this, guarded([this] { ValueListChange(); }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_QQTemplateDestFields* TQFRM_QQTemplateDestFields::DestFields() const {
    return dynamic_cast<TQClass_QQTemplateDestFields*>(GetPropertyClassObject());
}

// Builds one "key=value" line per entry of DestRows, so the rows appear in the table's order and
// are present even when the object holds no value for them.
void TQFRM_QQTemplateDestFields::SetupEdits() {
    TQClass_QQTemplateDestFields* fields = DestFields();
    if (!fields) return;
    FInSetup = true;
    QStringList lines;
    for (const TDestRow& row : DestRows)
        lines << QLatin1String(row.Key) + QLatin1Char('=') + fields->GetPVString(row.Property);
    ValueList->SetStrings(lines);
    ValueList->setHorizontalHeaderLabels({GetText(3852), GetText(3995)});
    ValueList->SetShowDeleteImages(true);
    FInSetup = false;
}

// Writes the whole grid back on each change, as the signal does not say here which row was edited.
// A row "EPSG" with the value " 4326 " ends in SetPVString(7, "4326"). A key that is not in
// DestRows changes nothing.
void TQFRM_QQTemplateDestFields::ValueListChange() {
    TQClass_QQTemplateDestFields* fields = DestFields();
    if (!fields) return;
    // Reading starts at row 1 and ends at RowCount() - 1. Rows are matched by key and not by
    // position, and as keys are unique in the table a row sets at most one property.
    for (int row = 1; row < ValueList->RowCount(); ++row)
        for (const TDestRow& dest : DestRows)
            if (ValueList->Keys(row) == QLatin1String(dest.Key))
                fields->SetPVString(dest.Property, ValueList->Values(row).trimmed());
    PropertyChange(SingleQueryPartChangeCode);
}

// Uses the samples of DestRows in place of the object's values. With FInSetup raised the grid's
// change signal does not carry them into the object.
void TQFRM_QQTemplateDestFields::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    FInSetup = true;
    QStringList lines;
    for (const TDestRow& row : DestRows) lines << QLatin1String(row.Key) + QLatin1Char('=') + QLatin1String(row.Sample);
    ValueList->SetStrings(lines);
    FInSetup = false;
}

// ---- TQFRM_QQUserSQL

TQFRM_QQUserSQL::TQFRM_QQUserSQL(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), EDSQL(new TQuarvoMemo(FramePanel)) {
    SetAlignClient(true);
    Name(EDSQL, "EDSQL");
    EDSQL->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(FramePanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(EDSQL);
    const TQueryPageGuard guarded(FInSetup);
    connect(EDSQL, &QPlainTextEdit::textChanged, this, guarded([this] { EDSQLChange(); }));
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_QQUserSQL* TQFRM_QQUserSQL::UserSQL() const {
    return dynamic_cast<TQClass_QQUserSQL*>(GetPropertyClassObject());
}

void TQFRM_QQUserSQL::SetupEdits() {
    if (TQClass_QQUserSQL* sql = UserSQL()) {
        FInSetup = true;
        EDSQL->setPlainText(sql->SQL());
        FInSetup = false;
    }
}

// Blanks and line breaks at both ends are cut, but those inside stay, so the statement keeps its
// layout, unlike the join text, which is folded into one line.
void TQFRM_QQUserSQL::EDSQLChange() {
    if (TQClass_QQUserSQL* sql = UserSQL()) {
        sql->SetSQL(EDSQL->toPlainText().trimmed());
        PropertyChange(SingleQueryPartChangeCode);
    }
}

void TQFRM_QQUserSQL::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    FInSetup = true;
    EDSQL->setPlainText(QStringLiteral("SELECT COUNT(xxx) AS XCOUNT FROM yyy"));
    FInSetup = false;
}

// ---- TQFRM_UserSQLFieldMapping

TQFRM_UserSQLFieldMapping::TQFRM_UserSQLFieldMapping(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), FVLEditor(new TQuarvoValueListEditor(FramePanel)) {
    SetAlignClient(true);
    Name(FVLEditor, "FVLEditor");
    auto* layout = new QVBoxLayout(FramePanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FVLEditor);
    FVLEditor->SetShowButtons(false);
    // The user makes up the rows here, so keys can be edited, added and deleted but must be
    // unique. The destination grid, by contrast, has a fixed set of keys.
    FVLEditor->SetKeyOptions(
        {TKeyOption::keyEdit, TKeyOption::keyAdd, TKeyOption::keyDelete, TKeyOption::keyUnique});
    FVLEditor->setColumnWidth(0, 150);
    FVLEditor->setColumnWidth(1, 105);
    FVLEditor->setHorizontalHeaderLabels({GetText(2324), GetText(8604)});
    // This page uses its own flag because it is filled in SetPropertyClassObject and not in
    // SetupEdits. The test sits before GuardedCall, so loading does not reach FVLEditorChange.
    connect(FVLEditor, &TQuarvoValueListEditor::StringsChange, this, [this] {
        if (!FLoading) GuardedCall([this] { FVLEditorChange(); });
    });
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 0)));
}

TQClass_UserSQLFieldMapping* TQFRM_UserSQLFieldMapping::FieldMapping() const {
    return dynamic_cast<TQClass_UserSQLFieldMapping*>(GetPropertyClassObject());
}

// The object must be set by the inherited method first, as FieldMapping() reads it back. An object
// of another class, or none, leaves the editor empty.
void TQFRM_UserSQLFieldMapping::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_UserSQLFieldMapping* mapping = FieldMapping();
    FLoading = true;
    // An empty mapping is handled apart, because splitting an empty string gives one empty entry
    // and so a blank row. In the pattern "\r\n" stands first, so that the pair counts as one
    // break: "A=1\r\nB=2" gives two lines, where "\r" first would put an empty line between them.
    FVLEditor->SetStrings(mapping && !mapping->FieldMapping().isEmpty()
                              ? mapping->FieldMapping().split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))
                              : QStringList());
    FVLEditor->setHorizontalHeaderLabels({GetText(2324), GetText(8604)});
    FLoading = false;
}

// Joins the rows with "\r\n", one of the breaks that SetPropertyClassObject splits at, so a stored
// mapping loads as the same lines. An editor without rows stores an empty string, which loads as
// no rows again.
void TQFRM_UserSQLFieldMapping::FVLEditorChange() {
    if (TQClass_UserSQLFieldMapping* mapping = FieldMapping())
        mapping->SetFieldMapping(FVLEditor->Strings().join(QLatin1String("\r\n")));
}

} // namespace quarvo
