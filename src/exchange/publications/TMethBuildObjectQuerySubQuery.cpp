// The sub-query step of the object query builder (TMethBuildObjectQuery.h): name, field tree and values, the
// condition tree with its edit row and extended properties, the views, drag and drop, and the test run.
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "database/TQDOBASDatabase.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_QQWhere.h"
#include "dictionaries/TDictionaryQueryHelper.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "exchange/publications/TMethBuildObjectQuery.h"
#include "exchange/publications/QueryBuilderControls.h"
#include "platform/DateTime.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQOMQuery.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "shell/TDlgSearchCode.h"
#include "tables/IQuarvoDictionaries.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_QUnitSystem.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QDrag>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHelpEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// The most values the value list shows, and the most objects the test lists.
constexpr int MaxFieldValues = 256;
// Caps only the names listed after a test. The run itself isn't given this number, so a query that
// finds more objects still finds them all.
constexpr int MaxTestObjects = 50;

// A tree view that starts its drags with data of its own.
class TDragTreeView : public TQuarvoTreeView {
public:
    using TQuarvoTreeView::TQuarvoTreeView;
    // Called anew at each drag start, so the data matches the node that is current at that moment.
    // An unset function or a null result means that no drag starts.
    std::function<std::unique_ptr<QMimeData>()> MakeData;

protected:
    // Replaces the base view's startDrag entirely. The base version removes the dragged rows after
    // a move; here the result of exec is ignored and the nodes stay until the drop handler changes
    // the objects and rebuilds the tree.
    void startDrag(Qt::DropActions) override {
        GuardedCall([this] {
            std::unique_ptr<QMimeData> data = MakeData ? MakeData() : nullptr;
            if (!data) return;
            auto* drag = new QDrag(this);
            // QDrag takes ownership of the data, hence release(). Keeping the unique_ptr's
            // ownership would delete the data twice.
            drag->setMimeData(data.release());
            drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
        });
    }
};

// The value list: a drag carries the selected value.
class TValueListWidget : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void startDrag(Qt::DropActions) override {
        GuardedCall([this] {
            // Without a current item, as in an empty list, no drag starts.
            QListWidgetItem* item = currentItem();
            if (!item) return;
            auto* drag = new QDrag(this);
            drag->setMimeData(QueryValueMimeData(item->text()).release());
            drag->exec(Qt::CopyAction, Qt::CopyAction);
        });
    }
};

template <class T>
T* Named(QWidget* AParent, const char* AName) {
    return NewQueryBuilderControl<T>(AParent, AName);
}

// A null node, a node without data and data of another class all give null. Handlers can therefore
// pass Selected() or NodeAt() unchecked and test a single result.
TQ_Quarvo* NodeObject(const TQuarvoTreeNode* ANode) {
    return ANode ? dynamic_cast<TQ_Quarvo*>(ANode->Data()) : nullptr;
}

// Null counts as "not a T", because dynamic_cast of a null pointer yields null. RefreshEditRow
// relies on this when nothing is selected.
template <class T>
bool Is(const TQ_Quarvo* AObject) {
    return dynamic_cast<const T*>(AObject) != nullptr;
}

// The list's nodes built again and the list expanded.
void RefreshListNode(TQ_Quarvo& AList) {
    // The old child nodes go before the new ones are built. Node pointers taken earlier must not
    // be used after this call; callers hold on to the objects instead and select them again
    // through SelectWhereObject.
    AList.TreeViewUI_DeleteChildNodes();
    AList.TreeViewUI_RefreshChildNodes(true);
}

} // namespace

std::unique_ptr<QMimeData> QueryFieldMimeData(const QString& AQualifiedName) {
    auto data = std::make_unique<QMimeData>();
    data->setData(QueryFieldMimeType, AQualifiedName.toUtf8());
    return data;
}

std::unique_ptr<QMimeData> QueryTableMimeData(const QStringList& AQualifiedNames) {
    auto data = std::make_unique<QMimeData>();
    // One name per line in UTF-8; S3TV_WhereDragDrop splits at the same character and skips empty
    // parts. A table without fields thus gives an empty payload and adds nothing.
    data->setData(QueryTableMimeType, AQualifiedNames.join(QLatin1Char('\n')).toUtf8());
    return data;
}

std::unique_ptr<QMimeData> QueryValueMimeData(const QString& AValue) {
    auto data = std::make_unique<QMimeData>();
    data->setData(QueryValueMimeType, AValue.toUtf8());
    return data;
}

std::unique_ptr<QMimeData> QueryNodeMimeData() {
    auto data = std::make_unique<QMimeData>();
    // The payload stays empty since the presence of the format is the whole message. The drop
    // reads the dragged node from S3TV_Where itself, which works only because DragFromOwnView
    // admits this format from that tree alone.
    data->setData(QueryNodeMimeType, QByteArray());
    return data;
}

QString PrepareQueryConditionValue(const QString& AValue, const QString& ATypeLetter) {
    // Text, memo and date letters share one rule: C with A1 gives 'A1'. The comparison is exact,
    // so a lower-case letter falls through and leaves the value as it is.
    if (ATypeLetter == QLatin1String("C") || ATypeLetter == QLatin1String("M") || ATypeLetter == QLatin1String("D"))
        return QLatin1Char('\'') + AValue + QLatin1Char('\'');
    // Works on a copy because replace changes the string in place. 12,5 becomes 12.5.
    if (ATypeLetter == QLatin1String("N")) return QString(AValue).replace(QLatin1Char(','), QLatin1Char('.'));
    return AValue;
}

QString LastBracketText(const QString& AText) {
    const int close = int(AText.lastIndexOf(QLatin1Char(']')));
    if (close < 0) return {};
    // The search for "[" runs backwards from the closing bracket, so an opening bracket behind it
    // is not taken. In "Depth [TVD]" the brackets stand at 6 and 10, and mid(7, 3) gives TVD. "A]
    // [B" gives an empty text.
    const int open = int(AText.lastIndexOf(QLatin1Char('['), close));
    if (open < 0) return {};
    return AText.mid(open + 1, close - open - 1);
}

// Creates the controls, their layouts and the event filters, but connects no signals; ConnectStep3
// does that. Values set here therefore reach none of the change handlers.
void TMethBuildObjectQuery::BuildStep3() {
    PN3_Step = Named<QWidget>(this, "PN3_Step");
    QWidget* p = PN3_Step;
    S3LB_TeilName = Named<QLabel>(p, "S3LB_TeilName");
    S3ED_TeilName = Named<QLineEdit>(p, "S3ED_TeilName");
    S3ED_TeilName->setMaxLength(100);
    S3LB_Tabs = Named<QLabel>(p, "S3LB_Tabs");
    auto* fields = Named<TDragTreeView>(p, "S3TV_Fields");
    // The lambda reads the member S3TV_Fields when a drag starts, not now, so it may be set up
    // before the member is assigned below.
    fields->MakeData = [this]() -> std::unique_ptr<QMimeData> {
        TQuarvoTreeNode* node = S3TV_Fields->CurrentNode();
        if (!node) return nullptr;
        // Level 0 is a table. Its drag carries the names of its child nodes: a node [WELL] with
        // the children [NAME] and [DEPTH] gives WELL.NAME and WELL.DEPTH.
        if (node->Level() == 0) {
            QStringList names;
            for (int i = 0; i < node->Count(); ++i) names << QualifiedFieldName(node->Items(i));
            return QueryTableMimeData(names);
        }
        return QueryFieldMimeData(QualifiedFieldName(node));
    };
    S3TV_Fields = fields;
    S3TV_Fields->setHeaderHidden(true);
    S3TV_Fields->setDragEnabled(true);
    // The field tree only gives drags; it never takes a drop, so its nodes can't be rearranged by
    // mouse.
    S3TV_Fields->setDragDropMode(QAbstractItemView::DragOnly);
    S3BO_Werte = Named<TValueListWidget>(p, "S3BO_Werte");
    S3BO_Werte->setDragEnabled(true);
    S3BO_Werte->setDragDropMode(QAbstractItemView::DragOnly);
    S3BO_Werte->setMouseTracking(true);
    S3BT_Werte = Named<QPushButton>(p, "S3BT_Werte");
    S3CB_AutoValues = Named<QCheckBox>(p, "S3CB_AutoValues");
    S3RB_Where = Named<QRadioButton>(p, "S3RB_Where");
    S3RB_PrevSQL = Named<QRadioButton>(p, "S3RB_PrevSQL");
    S3PN_Where = Named<QWidget>(p, "S3PN_Where");
    MEPreview = Named<QPlainTextEdit>(p, "MEPreview");
    MEPreview->setReadOnly(true);
    MEAltSQL = Named<QPlainTextEdit>(p, "MEAltSQL");
    S3Bt_SQLTest = Named<QPushButton>(p, "S3Bt_SQLTest");
    LBTestRes = Named<QListWidget>(p, "LBTestRes");

    QWidget* w = S3PN_Where;
    auto* where = Named<TDragTreeView>(w, "S3TV_Where");
    where->MakeData = [] { return QueryNodeMimeData(); };
    S3TV_Where = where;
    S3TV_Where->setHeaderHidden(true);
    S3TV_Where->setDragEnabled(true);
    // This tree is both source and target: fields arrive from the field tree, and its own columns
    // and result fields are reordered by dragging them onto each other.
    S3TV_Where->setDragDropMode(QAbstractItemView::DragDrop);
    S3TV_Where->viewport()->setAcceptDrops(true);
    S3TV_Where->setMouseTracking(true);
    PN_WhereEdit = Named<QWidget>(w, "PN_WhereEdit");
    S3LB_Bed = Named<QLabel>(PN_WhereEdit, "S3LB_Bed");
    S3ED_Clausel = Named<QLineEdit>(PN_WhereEdit, "S3ED_Clausel");
    S3BT_Dict = Named<QPushButton>(PN_WhereEdit, "S3BT_Dict");
    S3BT_Dict->setText(QStringLiteral("..."));
    S3BT_Delete = Named<QPushButton>(PN_WhereEdit, "S3BT_Delete");
    S3BT_Delete->setText(QStringLiteral("X"));
    auto* editRow = new QHBoxLayout(PN_WhereEdit);
    editRow->setContentsMargins(0, 0, 0, 0);
    editRow->addWidget(S3LB_Bed);
    editRow->addWidget(S3ED_Clausel, 1);
    editRow->addWidget(S3BT_Dict);
    editRow->addWidget(S3BT_Delete);

    GBExtPropsParam = Named<QGroupBox>(w, "GBExtPropsParam");
    CBParamRequired = Named<QCheckBox>(GBExtPropsParam, "CBParamRequired");
    LBDefault = Named<QLabel>(GBExtPropsParam, "LBDefault");
    EDDefaultValue = Named<QLineEdit>(GBExtPropsParam, "EDDefaultValue");
    S3BT_DictParam = Named<QPushButton>(GBExtPropsParam, "S3BT_DictParam");
    S3BT_DictParam->setText(QStringLiteral("..."));
    CBDistance = Named<QCheckBox>(GBExtPropsParam, "CBDistance");
    EDDistance = Named<QDoubleSpinBox>(GBExtPropsParam, "EDDistance");
    EDDistance->setDecimals(2);
    EDDistance->setSingleStep(100);
    // The box clamps and rounds what it is given, so a stored distance outside 0 to 10000000, or
    // with more than two decimals, is shown altered. The stored value stays as it was until the
    // user edits the box, because RefreshExtProps fills it with FInSetup set.
    EDDistance->setRange(0, 10000000);
    auto* param = new QGridLayout(GBExtPropsParam);
    param->addWidget(CBParamRequired, 0, 0, 1, 3);
    param->addWidget(LBDefault, 1, 0);
    param->addWidget(EDDefaultValue, 1, 1);
    param->addWidget(S3BT_DictParam, 1, 2);
    param->addWidget(CBDistance, 2, 0);
    param->addWidget(EDDistance, 2, 1);
    GBExtPropsOrder = Named<QGroupBox>(w, "GBExtPropsOrder");
    CBQOM = Named<QCheckBox>(GBExtPropsOrder, "CBQOM");
    CBDB = Named<QCheckBox>(GBExtPropsOrder, "CBDB");
    auto* order = new QVBoxLayout(GBExtPropsOrder);
    order->addWidget(CBQOM);
    order->addWidget(CBDB);
    GBExtPropsWhere = Named<QGroupBox>(w, "GBExtPropsWhere");
    RBOr = Named<QRadioButton>(GBExtPropsWhere, "RBOr");
    RBAnd = Named<QRadioButton>(GBExtPropsWhere, "RBAnd");
    auto* andOr = new QHBoxLayout(GBExtPropsWhere);
    andOr->addWidget(RBOr);
    andOr->addWidget(RBAnd);
    PNExtPropsVisual = Named<QWidget>(w, "PNExtPropsVisual");
    LBMacro = Named<QLabel>(PNExtPropsVisual, "LBMacro");
    MemoMacro = Named<QPlainTextEdit>(PNExtPropsVisual, "MemoMacro");
    LBUpdateMacro = Named<QLabel>(PNExtPropsVisual, "LBUpdateMacro");
    MemoUpdateMacro = Named<QPlainTextEdit>(PNExtPropsVisual, "MemoUpdateMacro");
    auto* visual = new QVBoxLayout(PNExtPropsVisual);
    visual->setContentsMargins(0, 0, 0, 0);
    visual->addWidget(LBMacro);
    visual->addWidget(MemoMacro);
    visual->addWidget(LBUpdateMacro);
    visual->addWidget(MemoUpdateMacro);
    auto* whereLayout = new QVBoxLayout(w);
    whereLayout->setContentsMargins(0, 0, 0, 0);
    whereLayout->addWidget(S3TV_Where, 1);
    whereLayout->addWidget(PN_WhereEdit);
    whereLayout->addWidget(GBExtPropsParam);
    whereLayout->addWidget(GBExtPropsOrder);
    whereLayout->addWidget(GBExtPropsWhere);
    whereLayout->addWidget(PNExtPropsVisual);

    auto* grid = new QGridLayout(p);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(S3LB_TeilName, 0, 0);
    grid->addWidget(S3ED_TeilName, 0, 1, 1, 2);
    auto* left = new QVBoxLayout;
    left->addWidget(S3LB_Tabs);
    left->addWidget(S3TV_Fields, 2);
    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(S3BT_Werte);
    valueRow->addWidget(S3CB_AutoValues);
    left->addLayout(valueRow);
    left->addWidget(S3BO_Werte, 1);
    grid->addLayout(left, 1, 0, 2, 1);
    auto* views = new QHBoxLayout;
    views->addWidget(S3RB_Where);
    views->addWidget(S3RB_PrevSQL);
    views->addStretch();
    grid->addLayout(views, 1, 1, 1, 2);
    auto* right = new QVBoxLayout;
    right->addWidget(S3PN_Where, 1);
    right->addWidget(MEPreview, 1);
    right->addWidget(MEAltSQL, 1);
    auto* test = new QHBoxLayout;
    test->addWidget(S3Bt_SQLTest, 0, Qt::AlignTop);
    test->addWidget(LBTestRes, 1);
    right->addLayout(test);
    grid->addLayout(right, 2, 1, 1, 2);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    LBTestRes->setMaximumHeight(90);

    // The tree and the multi-line edit receive drag events at their viewport, the line edits at
    // the widget itself. The filter must sit on exactly these objects, since eventFilter tells the
    // targets apart by comparing the pointers.
    for (QWidget* target : {S3TV_Where->viewport(), static_cast<QWidget*>(S3ED_Clausel), MEAltSQL->viewport(),
                            static_cast<QWidget*>(EDDefaultValue)}) {
        target->setAcceptDrops(true);
        target->installEventFilter(this);
    }
    S3TV_Where->viewport()->installEventFilter(this);
    // The value list is watched for its tool tips only; it is no drop target.
    S3BO_Werte->viewport()->installEventFilter(this);
}

// Each handler runs inside GuardedCall so that an exception doesn't pass through Qt's event loop.
// Radio buttons and check boxes use clicked, which setChecked doesn't emit. textChanged and
// valueChanged also fire when code sets a value, so the handlers behind them must test FInSetup,
// directly or through WriteSelected.
void TMethBuildObjectQuery::ConnectStep3() {
    const auto guarded = [this](void (TMethBuildObjectQuery::*AHandler)()) {
        return [this, AHandler] { GuardedCall([this, AHandler] { (this->*AHandler)(); }); };
    };
    connect(S3ED_TeilName, &QLineEdit::textChanged, this, guarded(&TMethBuildObjectQuery::S3ED_TeilNameChange));
    connect(S3TV_Fields, &TQuarvoTreeView::NodeSelectionChanged, this,
            guarded(&TMethBuildObjectQuery::S3TV_FieldsChange));
    connect(S3BT_Werte, &QPushButton::clicked, this, guarded(&TMethBuildObjectQuery::S3BT_WerteClick));
    connect(S3CB_AutoValues, &QCheckBox::clicked, this, guarded(&TMethBuildObjectQuery::S3CB_AutoValuesClick));
    connect(S3RB_Where, &QRadioButton::clicked, this, guarded(&TMethBuildObjectQuery::S3RB_ViewClick));
    connect(S3RB_PrevSQL, &QRadioButton::clicked, this, guarded(&TMethBuildObjectQuery::S3RB_ViewClick));
    connect(S3TV_Where, &TQuarvoTreeView::NodeSelectionChanged, this,
            guarded(&TMethBuildObjectQuery::S3TV_WhereClick));
    connect(S3TV_Where, &TQuarvoTreeView::NodeDoubleClicked, this,
            guarded(&TMethBuildObjectQuery::S3TV_WhereDblClick));
    connect(S3ED_Clausel, &QLineEdit::textChanged, this, guarded(&TMethBuildObjectQuery::S3ED_ClauselChange));
    connect(S3BT_Delete, &QPushButton::clicked, this, guarded(&TMethBuildObjectQuery::S3BT_DeleteClick));
    // The two dictionary buttons share one handler; the flag tells whether the code goes to the
    // condition (false) or to the default value (true).
    connect(S3BT_Dict, &QPushButton::clicked, this, [this] { GuardedCall([this] { S3BT_DictClick(false); }); });
    connect(S3BT_DictParam, &QPushButton::clicked, this, [this] { GuardedCall([this] { S3BT_DictClick(true); }); });
    connect(CBParamRequired, &QCheckBox::clicked, this, guarded(&TMethBuildObjectQuery::CBParamRequiredClick));
    connect(CBDistance, &QCheckBox::clicked, this, guarded(&TMethBuildObjectQuery::CBDistanceClick));
    connect(EDDefaultValue, &QLineEdit::textChanged, this, guarded(&TMethBuildObjectQuery::EDDefaultValueChange));
    connect(EDDistance, &QDoubleSpinBox::valueChanged, this, guarded(&TMethBuildObjectQuery::EDDistanceChange));
    connect(CBQOM, &QCheckBox::clicked, this, guarded(&TMethBuildObjectQuery::CBOrderClick));
    connect(CBDB, &QCheckBox::clicked, this, guarded(&TMethBuildObjectQuery::CBOrderClick));
    connect(RBOr, &QRadioButton::clicked, this, guarded(&TMethBuildObjectQuery::RBAndOrClick));
    connect(RBAnd, &QRadioButton::clicked, this, guarded(&TMethBuildObjectQuery::RBAndOrClick));
    connect(MemoMacro, &QPlainTextEdit::textChanged, this, guarded(&TMethBuildObjectQuery::MemoMacroChange));
    connect(MemoUpdateMacro, &QPlainTextEdit::textChanged, this,
            guarded(&TMethBuildObjectQuery::MemoUpdateMacroChange));
    connect(S3Bt_SQLTest, &QPushButton::clicked, this, guarded(&TMethBuildObjectQuery::S3Bt_SQLTestClick));
}

// Serves two jobs for the watched controls: tool tips computed on demand, and drags. A true result
// ends the event here, so the control's own handling of it doesn't run; everything else goes on to
// the base form.
bool TMethBuildObjectQuery::eventFilter(QObject* AWatched, QEvent* AEvent) {
    const QEvent::Type type = AEvent->type();
    if (type == QEvent::ToolTip && (AWatched == S3BO_Werte->viewport() || AWatched == S3TV_Where->viewport())) {
        auto* help = static_cast<QHelpEvent*>(AEvent);
        // Filled inside the guarded call and empty at the start, so if the hint can't be computed
        // the tool tip is hidden instead of showing something stale.
        QString hint;
        GuardedCall([&] {
            if (AWatched == S3BO_Werte->viewport()) {
                QListWidgetItem* item = S3BO_Werte->itemAt(help->pos());
                hint = ValueHint(item ? S3BO_Werte->row(item) : -1);
            } else {
                hint = WhereHint(S3TV_Where->NodeAt(help->pos()));
            }
        });
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, static_cast<QWidget*>(AWatched));
        return true;
    }
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return TQuarvoMethodForm::eventFilter(AWatched, AEvent);
    // One cast covers all three types, because the drag-enter and drag-move events derive from
    // QDropEvent.
    auto* drag = static_cast<QDropEvent*>(AEvent);
    const QMimeData* data = drag->mimeData();
    if (!data) return false;
    // Fields, values and nodes come only from the window's own views: a field name becomes part of a statement, so
    // data of these kinds from another program is refused.
    if (!DragFromOwnView(*data, drag->source())) {
        // This also refuses plain text dragged within or between the edits, since it carries none
        // of the four kinds. Ignoring alone would not be enough: returning true keeps the edit
        // from inserting the text by its own drop handling.
        drag->ignore();
        return true;
    }
    bool accepted = false;
    bool handled = true;
    GuardedCall([&] {
        // The target node and the answer are worked out again for every event, including the drop
        // itself. Nothing is remembered from the last move, so a drop can't act on a node that the
        // mouse has already left.
        if (AWatched == S3TV_Where->viewport()) {
            TQuarvoTreeNode* target = S3TV_Where->NodeAt(drag->position().toPoint());
            accepted = S3TV_WhereDragOver(*data, target);
            if (accepted && type == QEvent::Drop) S3TV_WhereDragDrop(*data, target);
        } else if (AWatched == S3ED_Clausel) {
            accepted = S3ED_ClauselDragOver(*data);
            if (accepted && type == QEvent::Drop) S3ED_ClauselDragDrop(*data);
        } else if (AWatched == MEAltSQL->viewport()) {
            accepted = MEAltSQLDragOver(*data);
            if (accepted && type == QEvent::Drop) MEAltSQLDragDrop(*data);
        } else if (AWatched == EDDefaultValue) {
            accepted = EDDefaultValueDragOver(*data);
            if (accepted && type == QEvent::Drop) EDDefaultValueDragDrop(*data);
        } else {
            // A watched control that is not a drop target falls back to the base form's handling.
            handled = false;
        }
    });
    if (!handled) return TQuarvoMethodForm::eventFilter(AWatched, AEvent);
    if (accepted)
        drag->acceptProposedAction();
    else
        drag->ignore();
    return true;
}

// The source is the object given to QDrag, which is the view and not its viewport. A drag from
// another program has no source object here, so the comparison fails. Data without one of the four
// formats is refused at the end.
bool TMethBuildObjectQuery::DragFromOwnView(const QMimeData& AData, const QObject* ASource) const {
    if (AData.hasFormat(QueryFieldMimeType) || AData.hasFormat(QueryTableMimeType)) return ASource == S3TV_Fields;
    if (AData.hasFormat(QueryValueMimeType)) return ASource == S3BO_Werte;
    if (AData.hasFormat(QueryNodeMimeType)) return ASource == S3TV_Where;
    return false;
}

// ---- loading and storing

void TMethBuildObjectQuery::LoadSubQuery() {
    if (!SingleQuery) return;
    // Held while the controls are filled, because setText and setPlainText emit the same signals
    // as typing and would write the values straight back into the sub-query.
    FInSetup = true;
    S3ED_TeilName->setText(SingleQuery->QueryName());
    const bool userSQL = SingleQuery->QueryType() == TQQ_SingleQueryType::qqsqt_UserSQL;
    if (userSQL) {
        MEAltSQL->setPlainText(SingleQuery->UserSQL()->SQL());
        S3RB_PrevSQL->setChecked(true);
    } else {
        // The alternative command belongs to one query type only. The edit is emptied for the
        // others so that the text of the sub-query loaded before doesn't remain in it.
        MEAltSQL->clear();
        S3RB_Where->setChecked(true);
    }
    S3CB_AutoValues->setChecked(SingleQuery->PreviewTableValues());
    // The view is emptied before FFieldTree is replaced below, so no node is left pointing into
    // the old tree when that is destroyed.
    S3TV_Fields->Clear();
    S3BO_Werte->clear();
    // Forgetting the field name makes ShowFieldValues read again even if the new sub-query offers
    // a field with the same qualified name.
    OldFldList.clear();
    LastWerteHint = -1;
    FFieldTree = CreateRoot<TQClass_QuarvoTree>();
    // Lowered before the field tree is built, so an error in there doesn't leave the change
    // handlers switched off.
    FInSetup = false;
    if (Database) {
        QQQOMQuery->BuildTableParameters(*Database, *SingleQuery, *FFieldTree, {}, GetQuarvoCurrentUnitSystem());
        FFieldTree->ItemsToTreeView(S3TV_Fields->TreeViewHandler(), true);
    }
    RebuildWhereTree();
    LBTestRes->clear();
    BtnAssign->setEnabled(true);
    // Comes last because it depends on the query type and on the radio button chosen above, and
    // may build the SQL preview from the loaded sub-query.
    ShowView();
}

void TMethBuildObjectQuery::RebuildWhereTree() {
    // Needs a SingleQuery; LoadSubQuery checks for it before calling.
    FInSetup = true;
    S3TV_Where->Clear();
    // The nodes have just been removed from the view, so the objects must drop their links to them
    // before they are given new ones.
    SingleQuery->TreeViewUI_ClearConnection();
    LastWhereHint = nullptr;
    // The flag is on only while the tree is being built. The catch block takes back both flags
    // before passing the error on; otherwise the sub-query would stay in this mode and the window
    // would ignore all edits.
    SingleQuery->QOMBuildMethod = true;
    try {
        SingleQuery->TreeViewUI_AddRootClassTree(S3TV_Where->TreeViewHandler());
    } catch (...) {
        SingleQuery->QOMBuildMethod = false;
        FInSetup = false;
        throw;
    }
    SingleQuery->QOMBuildMethod = false;
    SingleQuery->TreeViewUI_ExpandNode(false);
    FInSetup = false;
    RefreshEditRow();
}

void TMethBuildObjectQuery::StoreSubQuery() {
    // Names, conditions and columns are written to the sub-query as they are edited. The
    // alternative command has no change handler and lives only in MEAltSQL until this method runs,
    // so it must be called before anything uses the command, as S3Bt_SQLTestClick does.
    if (!SingleQuery) return;
    if (SingleQuery->QueryType() == TQQ_SingleQueryType::qqsqt_UserSQL)
        SingleQuery->UserSQL()->SetSQL(TrimRight(MEAltSQL->toPlainText()));
    SingleQuery->SetPreviewTableValues(S3CB_AutoValues->isChecked());
}

// ---- name, views, values

void TMethBuildObjectQuery::S3ED_TeilNameChange() {
    if (FInSetup || !SingleQuery) return;
    QString name = TrimRight(S3ED_TeilName->text());
    // A name of spaces only also ends up empty after trimming and gets the standard text. The edit
    // itself is left alone, so the user can clear it and type a new name.
    if (name.isEmpty()) name = GetText(1955);
    SingleQuery->SetQueryName(name);
    SingleQuery->TreeViewUI_RefreshNodeName();
}

void TMethBuildObjectQuery::ShowView() {
    // The second radio button has two meanings: for an alternative command it shows the editable
    // MEAltSQL, for other types the read-only MEPreview. Its caption changes accordingly, and
    // exactly one of the three views is visible.
    const bool userSQL = SingleQuery && SingleQuery->QueryType() == TQQ_SingleQueryType::qqsqt_UserSQL;
    if (userSQL) {
        S3RB_Where->setText(GetText(1950));
        S3RB_PrevSQL->setText(GetText(1949));
    } else {
        S3RB_Where->setText(GetText(1948) + QStringLiteral("/") + GetText(1950));
        S3RB_PrevSQL->setText(GetText(1951));
    }
    const bool where = S3RB_Where->isChecked();
    S3PN_Where->setVisible(where);
    MEAltSQL->setVisible(!where && userSQL);
    MEPreview->setVisible(!where && !userSQL);
    // The statement is built each time this view is shown and not while conditions are edited, so
    // the preview reflects the tree as it was at the last switch.
    if (!where && !userSQL && SingleQuery && Database) {
        // Emptied first, so a statement that can't be built doesn't leave the previous one
        // standing as if it were current.
        MEPreview->clear();
        MEPreview->setPlainText(QQQOMQuery->GetExecuteSQL(
            *Database, *SingleQuery, TheProjekt ? TheProjekt->DatabaseProject_ProjectID() : QString(),
            WorkQuery->QueryResultType(),
            {TQQ_QueryBuildSQLOption::qbusqlo_Preview, TQQ_QueryBuildSQLOption::qbusqlo_Execute}));
    }
}

void TMethBuildObjectQuery::S3RB_ViewClick() {
    if (FInSetup) return;
    ShowView();
}

QString TMethBuildObjectQuery::QualifiedFieldName(const TQuarvoTreeNode* ANode) const {
    // Takes both names from the node captions, so it depends on each caption ending with its name
    // in square brackets. "Wells [WELL]" above "Depth [TVD]" gives WELL.TVD.
    if (!ANode || !ANode->Parent()) return {};
    return LastBracketText(ANode->Parent()->Texts(0)) + QLatin1Char('.') + LastBracketText(ANode->Texts(0));
}

void TMethBuildObjectQuery::ShowFieldValues(bool AFocus) {
    if (!SingleQuery || !Database) return;
    const QString name = QualifiedFieldName(S3TV_Fields->Selected());
    // The values of this field are already listed, so the database isn't asked again. An empty
    // name, from a table node or no selection, doesn't take this way out and goes on to clear the
    // list.
    if (name == OldFldList && !name.isEmpty()) {
        if (AFocus) S3BO_Werte->setFocus();
        return;
    }
    S3BO_Werte->clear();
    LastWerteHint = -1;
    if (!name.isEmpty()) {
        TStringList values;
        if (SingleQuery->QueryType() == TQQ_SingleQueryType::qqsqt_UserTemplate) {
            // Only the first point separates table and field: WELL.TVD is read as table WELL and
            // field TVD. Sub-queries of the other types look up pool and variable from the object
            // type definitions instead.
            const int point = int(name.indexOf(QLatin1Char('.')));
            Database->Connection().ReadFieldValues(name.left(point), name.mid(point + 1), {}, values);
        } else {
            QString pool;
            QString tabVar;
            TQClass_ObjectTypeDefinitions::GetPoolAndTabVar(name, pool, tabVar);
            Database->SQL_GetValueList(TheProjekt ? TheProjekt->DatabaseProject_ProjectID() : QString(), pool, tabVar,
                                       {}, true, values);
        }
        // Sorting comes before the cut, so a field with more values shows the first 256 in sort
        // order and not the first ones read.
        values.Sort();
        for (int i = 0; i < values.Count() && i < MaxFieldValues; ++i) S3BO_Werte->addItem(values.Strings(i));
    }
    // Set only once the list is filled, so a read that fails is repeated at the next request for
    // that field. ValueHint also uses this name to find the dictionary of the listed values.
    OldFldList = name;
    if (AFocus) S3BO_Werte->setFocus();
}

void TMethBuildObjectQuery::S3BT_WerteClick() {
    ShowFieldValues(true);
}

void TMethBuildObjectQuery::S3TV_FieldsChange() {
    if (FInSetup || !SingleQuery) return;
    if (SingleQuery->PreviewTableValues()) {
        ShowFieldValues(false);
    } else {
        // The name must go together with the list. If it stayed, a later click on S3BT_Werte for
        // the same field would find it unchanged and leave the emptied list as it is.
        OldFldList.clear();
        S3BO_Werte->clear();
    }
}

void TMethBuildObjectQuery::S3CB_AutoValuesClick() {
    if (FInSetup || !SingleQuery) return;
    SingleQuery->SetPreviewTableValues(S3CB_AutoValues->isChecked());
    // Switching on reads the values at once for the field already selected. Switching off leaves
    // the present list standing until another field is selected.
    if (SingleQuery->PreviewTableValues()) ShowFieldValues(false);
}

// ---- field definitions

QString TMethBuildObjectQuery::FieldTypeLetter(const QString& AQualifiedName) const {
    if (AQualifiedName.isEmpty() || !Database || !SingleQuery) return {};
    // The definition is filled into a temporary object, so asking for the type changes neither the
    // sub-query nor the field tree.
    auto field = CreateRoot<TQClass_FieldDef>();
    if (!QQQOMQuery->FieldDefNeeded(*Database, *SingleQuery, AQualifiedName, *field)) return {};
    return field->Field_Type();
}

QString TMethBuildObjectQuery::FieldDictionary(const QString& AQualifiedName) const {
    if (AQualifiedName.isEmpty() || !Database || !SingleQuery) return {};
    auto field = CreateRoot<TQClass_FieldDef>();
    if (!QQQOMQuery->FieldDefNeeded(*Database, *SingleQuery, AQualifiedName, *field) || !field->IsDicField())
        return {};
    IQuarvoDictionaryRegistration* registration = GetQuarvoDictionaryRegistration();
    // Without a registration, or with a dictionary it can't use, the result is empty just as for a
    // field without one. The dictionary buttons are then disabled and no hints are translated.
    return registration && registration->CanUseDictionary(field->Field_Dic()) ? field->Field_Dic() : QString();
}

QString TMethBuildObjectQuery::ValueHint(int ARow) {
    // The cache knows only the row number. Code that refills the list must therefore set
    // LastWerteHint back to -1, or a row would keep the hint of a value that no longer stands
    // there.
    if (ARow == LastWerteHint) return FWerteHintText;
    LastWerteHint = ARow;
    FWerteHintText.clear();
    QListWidgetItem* item = S3BO_Werte->item(ARow);
    // The dictionary is that of OldFldList, the field whose values are listed, and not that of the
    // field tree's present selection.
    const QString dictionary = item ? FieldDictionary(OldFldList) : QString();
    if (IQuarvoDictionaryRegistration* registration = GetQuarvoDictionaryRegistration(); registration && !dictionary.isEmpty())
        FWerteHintText = registration->TRANSLATE_Content(item->text(), dictionary, 0, 2, 2048, false, -1);
    return FWerteHintText;
}

QString TMethBuildObjectQuery::WhereHint(TQuarvoTreeNode* ANode) {
    // The cache compares node addresses, and a rebuilt tree may reuse the address of a deleted
    // node. For that reason RebuildWhereTree, RefreshEditRow and S3ED_ClauselChange reset
    // LastWhereHint.
    if (ANode == LastWhereHint) return FWhereHintText;
    LastWhereHint = ANode;
    FWhereHintText.clear();
    auto* condition = dynamic_cast<TQClass_QQAnd*>(NodeObject(ANode));
    const QString descriptor = condition ? FieldDictionary(condition->FieldName()) : QString();
    IQuarvoDictionaryRegistration* registration = GetQuarvoDictionaryRegistration();
    auto* dictionary = registration && !descriptor.isEmpty()
                           ? dynamic_cast<TQClass_Dictionary*>(registration->GetDictionaryByDescriptor(descriptor))
                           : nullptr;
    // Past this point the condition is not null either: a dictionary is looked up only with a
    // descriptor, and a descriptor comes only from a condition.
    if (!dictionary) return FWhereHintText;
    TStringList codes;
    condition->GetCodeList(codes);
    QStringList lines;
    // A condition may hold several codes; each gets a line of its own in the hint.
    for (int i = 0; i < codes.Count(); ++i) lines << dictionary->SEARCH_DefaultLong(codes.Strings(i), true);
    FWhereHintText = lines.join(QLatin1Char('\n'));
    return FWhereHintText;
}

QString TMethBuildObjectQuery::SelectedFieldTypeLetter() const {
    return FieldTypeLetter(QualifiedFieldName(S3TV_Fields->Selected()));
}

// ---- the condition tree

void TMethBuildObjectQuery::SelectWhereObject(TQ_Quarvo* AObject) {
    if (!AObject) return;
    AObject->TreeViewUI_SelectNode();
    // Called directly so that the edit row fits the object without depending on a selection signal
    // from the tree.
    RefreshEditRow();
}

void TMethBuildObjectQuery::S3TV_WhereClick() {
    if (FInSetup) return;
    RefreshEditRow();
}

void TMethBuildObjectQuery::S3TV_WhereDblClick() {
    TQ_Quarvo* object = NodeObject(S3TV_Where->Selected());
    if (auto* visual = dynamic_cast<TQClass_QQVisual*>(object)) {
        // A display column runs through three states with each double click: unsorted, ascending,
        // descending, then unsorted again. A sort column below has no unsorted state and just
        // changes direction.
        switch (visual->SortType()) {
        case TQQ_VisualSort::qqvs_NoSort: visual->SetSortType(TQQ_VisualSort::qqvs_AscSort); break;
        case TQQ_VisualSort::qqvs_AscSort: visual->SetSortType(TQQ_VisualSort::qqvs_DescSort); break;
        default: visual->SetSortType(TQQ_VisualSort::qqvs_NoSort); break;
        }
        visual->TreeViewUI_RefreshImage();
        QueryChanged = true;
    } else if (auto* order = dynamic_cast<TQClass_QQOrder*>(object)) {
        order->SetSortType(order->SortType() == TQQ_OrderSort::qqvo_AscSort ? TQQ_OrderSort::qqvo_DescSort
                                                                            : TQQ_OrderSort::qqvo_AscSort);
        order->TreeViewUI_RefreshImage();
        QueryChanged = true;
    }
}

bool TMethBuildObjectQuery::S3TV_WhereDragOver(const QMimeData& AData, TQuarvoTreeNode* ATarget) const {
    TQ_Quarvo* target = NodeObject(ATarget);
    if (!target || !SingleQuery) return false;
    // A field is taken over every node but the root. What becomes of it depends on the kind of
    // node and is decided in S3TV_WhereDragDrop.
    if (AData.hasFormat(QueryFieldMimeType)) return target != SingleQuery;
    if (AData.hasFormat(QueryTableMimeType))
        return Is<TQClass_QQResultFields>(target) || Is<TQClass_QQResultField>(target);
    if (AData.hasFormat(QueryNodeMimeType)) {
        // Only display columns, sort columns and result fields can be moved, each onto its own
        // kind. Conditions and their terms match none of the pairs, so they can't be reordered by
        // dragging.
        TQ_Quarvo* source = NodeObject(S3TV_Where->CurrentNode());
        if (!source || source == target) return false;
        return (Is<TQClass_QQVisual>(source) && Is<TQClass_QQVisual>(target)) ||
               (Is<TQClass_QQOrder>(source) && Is<TQClass_QQOrder>(target)) ||
               (Is<TQClass_QQResultField>(source) && Is<TQClass_QQResultField>(target));
    }
    return false;
}

void TMethBuildObjectQuery::RenumberSiblings(TQ_Quarvo& AList) {
    // The sort IDs are taken from the list's present order, so the item must already have been
    // moved when this is called.
    AList.SetSortIDsByOrder();
    RefreshListNode(AList);
}

void TMethBuildObjectQuery::S3TV_WhereDragDrop(const QMimeData& AData, TQuarvoTreeNode* ATarget) {
    if (!S3TV_WhereDragOver(AData, ATarget)) return;
    TQ_Quarvo* target = NodeObject(ATarget);
    QueryChanged = true;
    if (AData.hasFormat(QueryNodeMimeType)) {
        TQ_Quarvo* source = NodeObject(S3TV_Where->CurrentNode());
        TQ_Quarvo* list = source->ParentQuarvo;
        // A move works only within one list. Without a common parent the two positions below would
        // refer to different lists.
        if (!list || target->ParentQuarvo != list) return;
        // in front of the target, also when moved downwards (the target moves up once the source is taken out)
        const int from = list->IndexOf(source);
        const int to = list->IndexOf(target);
        // With A B C D, dragging A onto C gives from 0 and to 2, so A goes to 1: B A C D. Dragging
        // D onto B gives from 3 and to 1, so D goes to 1: A D B C.
        list->MoveItem(from, from < to ? to - 1 : to);
        RenumberSiblings(*list);
        SelectWhereObject(source);
        return;
    }
    if (AData.hasFormat(QueryTableMimeType)) {
        TQClass_QQResultFields* results = SingleQuery->ResultFields();
        const QStringList names = QString::fromUtf8(AData.data(QueryTableMimeType)).split(QLatin1Char('\n'),
                                                                                        Qt::SkipEmptyParts);
        // Names already in the list are skipped without regard to case, and the check includes
        // those added in this loop. With WELL.NAME present, dropping WELL.NAME and WELL.DEPTH adds
        // only the second.
        for (const QString& name : names) {
            bool present = false;
            for (int i = 0; i < results->Count() && !present; ++i)
                present = results->ResultField(i)->FieldName().compare(name, Qt::CaseInsensitive) == 0;
            if (!present) results->AddResultField(name);
        }
        RefreshListNode(*results);
        SelectWhereObject(results);
        return;
    }
    const QString name = QString::fromUtf8(AData.data(QueryFieldMimeType));
    TQClass_QQWhere* where = SingleQuery->Where();
    // The drop target decides which term gets the new condition: the root of the conditions starts
    // a new term, a term takes it itself, and a condition passes it to the term it belongs to.
    TQClass_QQOr* term = nullptr;
    if (target == where) {
        term = where->AddOr();
    } else if (auto* asOr = dynamic_cast<TQClass_QQOr*>(target)) {
        term = asOr;
    } else if (Is<TQClass_QQAnd>(target)) {
        term = target->GetParentClass<TQClass_QQOr>();
    }
    if (term) {
        // The condition starts with an empty text. The tree is rebuilt first, then the term is
        // opened and the new condition selected, and the focus moves to S3ED_Clausel so that the
        // user can type the comparison at once.
        TQClass_QQAnd* condition = term->AddAnd(name, QString(), true);
        RefreshListNode(*where);
        term->TreeViewUI_ExpandNode(false);
        SelectWhereObject(condition);
        S3ED_Clausel->setFocus();
        return;
    }
    if (Is<TQClass_QQVisuals>(target) || Is<TQClass_QQVisual>(target)) {
        // The column under the mouse only tells which list is meant; its position is not used.
        // Unlike result fields, no check for an already present field is made here, and the same
        // holds for sort columns below.
        TQClass_QQVisual* visual = SingleQuery->Visuals()->AddVisual(name);
        RefreshListNode(*SingleQuery->Visuals());
        SelectWhereObject(visual);
        return;
    }
    if (Is<TQClass_QQOrders>(target) || Is<TQClass_QQOrder>(target)) {
        TQClass_QQOrder* order = SingleQuery->Orders()->AddOrder(name);
        RefreshListNode(*SingleQuery->Orders());
        SelectWhereObject(order);
        return;
    }
    if (Is<TQClass_QQResultFields>(target) || Is<TQClass_QQResultField>(target)) {
        TQClass_QQResultFields* results = SingleQuery->ResultFields();
        bool present = false;
        for (int i = 0; i < results->Count() && !present; ++i)
            present = results->ResultField(i)->FieldName().compare(name, Qt::CaseInsensitive) == 0;
        if (!present) results->AddResultField(name);
        RefreshListNode(*results);
        SelectWhereObject(results);
        return;
    }
    // Reached when a field is dropped on a node that belongs to none of these lists; nothing is
    // added to the sub-query.
    RefreshEditRow();
}

// ---- the edit row and the extended properties

void TMethBuildObjectQuery::RefreshEditRow() {
    // Nodes may have been built again, and a condition's codes may have changed.
    LastWhereHint = nullptr;
    // The former value is put back at the end, not simply false, so a caller that is itself in
    // set-up stays protected.
    const bool setup = FInSetup;
    FInSetup = true;
    TQ_Quarvo* object = NodeObject(S3TV_Where->Selected());
    // The node of all display columns has no text of its own to edit; RefreshExtProps shows the
    // two macro edits for it instead.
    PN_WhereEdit->setVisible(!Is<TQClass_QQVisuals>(object));
    // Off for every kind of node; only the branch for a condition turns it on again, when the
    // field has a usable dictionary.
    S3BT_Dict->setEnabled(false);
    if (auto* condition = dynamic_cast<TQClass_QQAnd*>(object)) {
        S3LB_Bed->setEnabled(true);
        S3LB_Bed->setText(GetText(2405));
        S3ED_Clausel->setText(condition->Condition());
        S3ED_Clausel->setEnabled(true);
        S3BT_Dict->setEnabled(FieldHasDictionary(condition->FieldName()));
        S3BT_Delete->setEnabled(true);
        S3BT_Delete->setToolTip(GetText(2403));
    } else if (auto* visual = dynamic_cast<TQClass_QQVisual*>(object)) {
        S3LB_Bed->setEnabled(true);
        S3LB_Bed->setText(GetTextColon(1958));
        S3ED_Clausel->setText(visual->ExtendText());
        S3ED_Clausel->setEnabled(true);
        S3BT_Delete->setEnabled(true);
        S3BT_Delete->setToolTip(GetText(4921));
    } else {
        S3ED_Clausel->clear();
        S3ED_Clausel->setEnabled(false);
        S3LB_Bed->setEnabled(false);
        if (Is<TQClass_QQOr>(object) || Is<TQClass_QQOrder>(object)) S3LB_Bed->setText(GetText(2405));
        // A term, a sort column and a result field have no editable text but can be deleted. The
        // root and the list nodes can't, which matches the cases S3BT_DeleteClick handles.
        const bool deletable = Is<TQClass_QQOr>(object) || Is<TQClass_QQOrder>(object) ||
                               Is<TQClass_QQResultField>(object);
        S3BT_Delete->setEnabled(deletable);
        S3BT_Delete->setToolTip(Is<TQClass_QQOr>(object)            ? GetText(2403)
                                : Is<TQClass_QQOrder>(object)       ? GetText(4922)
                                : Is<TQClass_QQResultField>(object) ? GetText(4923)
                                                                    : QString());
    }
    FInSetup = setup;
    RefreshExtProps();
}

void TMethBuildObjectQuery::RefreshExtProps() {
    const bool setup = FInSetup;
    FInSetup = true;
    TQ_Quarvo* object = NodeObject(S3TV_Where->Selected());
    auto* condition = dynamic_cast<TQClass_QQAnd*>(object);
    auto* order = dynamic_cast<TQClass_QQOrder*>(object);
    // The four panels exclude each other, as each belongs to another kind of node. With a display
    // column, a term or a result field selected, all of them are hidden.
    GBExtPropsParam->setVisible(condition != nullptr);
    GBExtPropsOrder->setVisible(order != nullptr);
    GBExtPropsWhere->setVisible(Is<TQClass_QQWhere>(object));
    PNExtPropsVisual->setVisible(Is<TQClass_QQVisuals>(object));
    if (condition) {
        // Whether a condition is a parameter may change with its text, so S3ED_ClauselChange calls
        // this method after each change. For other conditions the panel stays visible but is
        // disabled.
        const bool param = condition->IsParam();
        CBParamRequired->setChecked(condition->ParamRequired());
        EDDefaultValue->setText(condition->DefaultValue());
        CBDistance->setChecked(condition->AddDistanceValue());
        EDDistance->setValue(condition->DistanceValue());
        GBExtPropsParam->setEnabled(param);
        CBParamRequired->setEnabled(param);
        LBDefault->setEnabled(param);
        EDDefaultValue->setEnabled(param);
        S3BT_DictParam->setEnabled(param && FieldHasDictionary(condition->FieldName()));
        // A distance makes sense only for a numeric field, so the type letter must be N.
        CBDistance->setEnabled(param && FieldTypeLetter(condition->FieldName()) == QLatin1String("N"));
        // Reads the state of CBDistance and must therefore follow the lines that set its tick and
        // its enabling.
        EDDistance->setEnabled(CBDistance->isEnabled() && CBDistance->isChecked());
    } else if (order) {
        CBQOM->setChecked(order->UseQOM());
        CBDB->setChecked(order->UseDB());
    } else if (Is<TQClass_QQWhere>(object)) {
        RBAnd->setChecked(SingleQuery->AndTree());
        RBOr->setChecked(!SingleQuery->AndTree());
    } else if (Is<TQClass_QQVisuals>(object)) {
        MemoMacro->setPlainText(SingleQuery->VisualMacro());
        MemoUpdateMacro->setPlainText(SingleQuery->VisualUpdateMacro());
    }
    FInSetup = setup;
}

void TMethBuildObjectQuery::S3ED_ClauselChange() {
    if (FInSetup) return;
    TQ_Quarvo* object = NodeObject(S3TV_Where->Selected());
    if (auto* condition = dynamic_cast<TQClass_QQAnd*>(object)) {
        // Trailing spaces are cut from the stored condition but not from the edit. RefreshEditRow
        // must not be called from here: it would write the trimmed text back and swallow the space
        // a user has just typed.
        condition->SetCondition(TrimRight(S3ED_Clausel->text()));
        condition->TreeViewUI_RefreshNodeName();
        // The term's caption names its conditions.
        if (auto* term = condition->GetParentClass<TQClass_QQOr>()) term->TreeViewUI_RefreshNodeName();
        LastWhereHint = nullptr;
        QueryChanged = true;
        // The new text may have turned the condition into a parameter or back, which enables or
        // disables the fields of the panel.
        RefreshExtProps();
    } else if (auto* visual = dynamic_cast<TQClass_QQVisual*>(object)) {
        // The text of a display column is stored as typed, with its trailing spaces.
        visual->SetExtendText(S3ED_Clausel->text());
        visual->TreeViewUI_RefreshNodeName();
        QueryChanged = true;
    }
}

void TMethBuildObjectQuery::S3BT_DeleteClick() {
    TQ_Quarvo* object = NodeObject(S3TV_Where->Selected());
    if (!object || !SingleQuery) return;
    TQClass_QQWhere* where = SingleQuery->Where();
    TQ_Quarvo* list = object->ParentQuarvo;
    if (auto* condition = dynamic_cast<TQClass_QQAnd*>(object)) {
        // The term is fetched while the condition still exists. The nodes are removed before the
        // objects, because each node points to its object; after FreeI neither the condition nor
        // the object pointer may be used.
        TQClass_QQOr* term = condition->GetParentClass<TQClass_QQOr>();
        where->TreeViewUI_DeleteChildNodes();
        term->Ands()->FreeI(condition);
        // A term without conditions is not kept. Deleting the last condition removes its term as
        // well.
        if (term->Ands()->Count() == 0) where->FreeI(term);
        where->TreeViewUI_RefreshChildNodes(true);
    } else if (Is<TQClass_QQOr>(object)) {
        where->TreeViewUI_DeleteChildNodes();
        where->FreeI(object);
        where->TreeViewUI_RefreshChildNodes(true);
    } else if (list && (Is<TQClass_QQVisual>(object) || Is<TQClass_QQOrder>(object) ||
                        Is<TQClass_QQResultField>(object))) {
        list->TreeViewUI_DeleteChildNodes();
        list->FreeI(object);
        list->TreeViewUI_RefreshChildNodes(true);
    } else {
        return;
    }
    QueryChanged = true;
    RefreshEditRow();
}

void TMethBuildObjectQuery::S3BT_DictClick(bool AParamButton) {
    auto* condition = dynamic_cast<TQClass_QQAnd*>(NodeObject(S3TV_Where->Selected()));
    if (!condition || !Database || !SingleQuery) return;
    auto field = CreateRoot<TQClass_FieldDef>();
    if (!QQQOMQuery->FieldDefNeeded(*Database, *SingleQuery, condition->FieldName(), *field) || !field->IsDicField())
        return;
    TStringList dictionaries;
    dictionaries.Add(field->Field_Dic());
    // The dictionary must be loaded before it is asked for by its descriptor below.
    Database->QueryLoadDictionaries(dictionaries, {});
    IQuarvoDictionaryRegistration* registration = GetQuarvoDictionaryRegistration();
    auto* dictionary =
        registration ? dynamic_cast<TQClass_Dictionary*>(registration->GetDictionaryByDescriptor(field->Field_Dic()))
                     : nullptr;
    if (!dictionary) return;
    TDictionaryQueryHelper helper;
    helper.InpFldType = TVAL_InpFldType::TVQC_Single;
    if (!ExecuteSearchDicCode(dictionary, helper)) return;
    // A code picked in the dialog comes first; without one, the text typed there is taken. If both
    // are empty, nothing changes.
    const QString code = helper.SingleResult.isEmpty() ? helper.EditText : helper.SingleResult;
    if (code.isEmpty()) return;
    // The default value is replaced by the bare code, while the condition gets it appended in
    // quotes: "= " with the code A1 becomes "= 'A1'". FInSetup is not set here, so setText fires
    // the change handlers, which store the new text.
    if (AParamButton)
        EDDefaultValue->setText(code);
    else
        S3ED_Clausel->setText(S3ED_Clausel->text() + QLatin1Char('\'') + code + QLatin1Char('\''));
}

template <class T, class F>
void TMethBuildObjectQuery::WriteSelected(F&& AWrite) {
    // The selected object is looked up at every call. If it is not a T, nothing is written and the
    // query doesn't count as changed.
    if (FInSetup) return;
    if (auto* object = dynamic_cast<T*>(NodeObject(S3TV_Where->Selected()))) {
        AWrite(*object);
        QueryChanged = true;
    }
}

void TMethBuildObjectQuery::CBParamRequiredClick() {
    WriteSelected<TQClass_QQAnd>([this](TQClass_QQAnd& ACondition) {
        ACondition.SetParamRequired(CBParamRequired->isChecked());
    });
}

void TMethBuildObjectQuery::CBDistanceClick() {
    WriteSelected<TQClass_QQAnd>([this](TQClass_QQAnd& ACondition) {
        ACondition.SetAddDistanceValue(CBDistance->isChecked());
        // The distance can be edited only while its box is ticked; RefreshExtProps applies the
        // same rule when a condition is selected.
        EDDistance->setEnabled(CBDistance->isEnabled() && CBDistance->isChecked());
    });
}

void TMethBuildObjectQuery::EDDefaultValueChange() {
    WriteSelected<TQClass_QQAnd>([this](TQClass_QQAnd& ACondition) {
        ACondition.SetDefaultValue(TrimRight(EDDefaultValue->text()));
        // A parameter value held from earlier must not outlive the default it was based on.
        ACondition.RuntimeParam.clear();
    });
}

void TMethBuildObjectQuery::EDDistanceChange() {
    WriteSelected<TQClass_QQAnd>(
        [this](TQClass_QQAnd& ACondition) { ACondition.SetDistanceValue(EDDistance->value()); });
}

void TMethBuildObjectQuery::CBOrderClick() {
    WriteSelected<TQClass_QQOrder>([this](TQClass_QQOrder& AOrder) {
        // Both boxes use this handler, so both settings are written whichever one was clicked.
        AOrder.SetUseQOM(CBQOM->isChecked());
        AOrder.SetUseDB(CBDB->isChecked());
    });
}

void TMethBuildObjectQuery::RBAndOrClick() {
    if (FInSetup || !SingleQuery) return;
    SingleQuery->SetAndTree(RBAnd->isChecked());
    QueryChanged = true;
    // The terms are built again so that the tree shows the new combination. The panel with these
    // buttons belongs to the parent node, which itself stays in place.
    RefreshListNode(*SingleQuery->Where());
}

void TMethBuildObjectQuery::MemoMacroChange() {
    // The test is needed because RefreshExtProps fills this edit with setPlainText, which emits
    // textChanged as well.
    if (FInSetup || !SingleQuery) return;
    SingleQuery->SetVisualMacro(TrimRight(MemoMacro->toPlainText()));
    QueryChanged = true;
}

void TMethBuildObjectQuery::MemoUpdateMacroChange() {
    if (FInSetup || !SingleQuery) return;
    SingleQuery->SetVisualUpdateMacro(TrimRight(MemoUpdateMacro->toPlainText()));
    QueryChanged = true;
}

// ---- values and fields dropped on the edits

bool TMethBuildObjectQuery::S3ED_ClauselDragOver(const QMimeData& AData) const {
    // S3ED_Clausel is also enabled for a display column, but a value makes sense only in a
    // condition, so the selected node is checked too.
    if (!AData.hasFormat(QueryValueMimeType) || !S3ED_Clausel->isEnabled()) return false;
    return dynamic_cast<TQClass_QQAnd*>(NodeObject(S3TV_Where->Selected())) != nullptr;
}

void TMethBuildObjectQuery::S3ED_ClauselDragDrop(const QMimeData& AData) {
    if (!S3ED_ClauselDragOver(AData) || !S3RB_Where->isChecked()) return;
    // The type letter comes from the field selected in the field tree, not from the field of the
    // condition.
    const QString value =
        PrepareQueryConditionValue(QString::fromUtf8(AData.data(QueryValueMimeType)), SelectedFieldTypeLetter());
    // The value is appended behind a space: ">=" and the numeric value 12,5 give ">= 12.5", "="
    // and the text A1 give "= 'A1'". S3ED_ClauselChange then stores the result.
    S3ED_Clausel->setText(S3ED_Clausel->text() + QLatin1Char(' ') + value);
}

bool TMethBuildObjectQuery::MEAltSQLDragOver(const QMimeData& AData) const {
    if (AData.hasFormat(QueryValueMimeType)) return true;
    // Only a field is taken, not a table; a table node has no parent.
    return AData.hasFormat(QueryFieldMimeType) && S3TV_Fields->Selected() && S3TV_Fields->Selected()->Parent();
}

void TMethBuildObjectQuery::MEAltSQLDragDrop(const QMimeData& AData) {
    if (!MEAltSQLDragOver(AData) || !MEAltSQL->isVisible()) return;
    QString text;
    if (AData.hasFormat(QueryValueMimeType))
        text = PrepareQueryConditionValue(QString::fromUtf8(AData.data(QueryValueMimeType)), SelectedFieldTypeLetter());
    else
        text = QLatin1Char(' ') + QString::fromUtf8(AData.data(QueryFieldMimeType)) + QLatin1Char(' ');
    // textCursor() returns a copy, but inserting through it still changes the document. Selected
    // text is replaced.
    MEAltSQL->textCursor().insertText(text);
    MEAltSQL->setFocus();
}

bool TMethBuildObjectQuery::EDDefaultValueDragOver(const QMimeData& AData) const {
    return AData.hasFormat(QueryValueMimeType) && EDDefaultValue->isEnabled();
}

void TMethBuildObjectQuery::EDDefaultValueDragDrop(const QMimeData& AData) {
    // In contrast to the condition, the value replaces the whole default and gets no quotes.
    if (!EDDefaultValueDragOver(AData)) return;
    QString value = QString::fromUtf8(AData.data(QueryValueMimeType));
    QString letter = SelectedFieldTypeLetter();
    // With no field type known, the value is treated as text and taken over unchanged.
    if (letter.isEmpty()) letter = QStringLiteral("C");
    if (letter == QLatin1String("N")) {
        value.replace(QLatin1Char(','), QLatin1Char('.'));
    } else if (letter == QLatin1String("D")) {
        TDateTime date = 0;
        // A date is rewritten in the standard form of DateToStr. A text that is no date empties
        // the default value instead of being stored.
        value = TryStrToDate(value, date) ? DateToStr(date) : QString();
    }
    EDDefaultValue->setText(value);
}

// ---- the test

void TMethBuildObjectQuery::S3Bt_SQLTestClick() {
    if (!SingleQuery || !Database) return;
    // Must come first: an alternative command still exists only in the edit, and the run would
    // otherwise use the text stored before.
    StoreSubQuery();
    LBTestRes->clear();
    // The test writes into the result of the whole working query, although only one sub-query is
    // run. The old result, the parameters and the counter are reset first so that nothing from an
    // earlier run is listed or counted.
    WorkQuery->ClearResult();
    SingleQuery->Where()->ClearParams();
    SingleQuery->Inserted = 0;
    QQQOMQuery->ExecuteQOMSingleQuery(*Database, *SingleQuery, TheProjekt ? TheProjekt->ProjectParams() : nullptr, {},
                                      GetQuarvoCurrentUnitSystem(), {TConvertValuesOption::usccvop_FormatValues});
    const TQClass_QQResultObjects& objects = *WorkQuery->QueryResult()->Objects();
    for (int i = 0; i < objects.Count() && i < MaxTestObjects; ++i)
        LBTestRes->addItem(objects.ResultObject(i)->VisName());
    // The message gets the full count and the limit of the list. With 120 objects found, 50 names
    // are listed and the message receives 120 and 50.
    MsgDlgFmt(GetText(2406), {SingleQuery->Inserted, MaxTestObjects}, GetText(2370), TMsgDlgType::mtInformation);
}

} // namespace quarvo
