/*
 * Edits a filter condition as text, with coloured syntax and two completion lists: the layer's
 * field names and the values of one field. Connecting a layer reads both in advance, and the
 * helpers then work on these stored lists without asking the layer again. Ctrl+Space opens the
 * names at once, while a comparison character starts a timer that opens the values when it ends.
 * Both lists put the chosen entry into the text through the same method. The edit can be moved
 * into another parent, so its lifetime may differ from the panel's, and the destructor allows for
 * that.
 */
#include "map/ui/frames/QuarvoVYRAConditionPanel.h"

#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/layers/TQClass_VYRA_LayerElementar.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoGuardedCall.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringListModel>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

namespace {

constexpr int ProposalWidth = 262;
constexpr int ValueDelay = 500;
constexpr int MaxFieldValues = 100;
// Matches an optional dotted prefix, a name, optional blanks and a single comparison character,
// which is therefore the last character of the match.
const QString ComparisonPattern = QStringLiteral(R"((?i)(\w*\.){0,}\w*\s*[=><])");

// A list of entries whose one column is headed by the proposal's title.
class TProposalModel : public QStringListModel {
public:
    TProposalModel(const QString& ATitle, QObject* AParent) : QStringListModel(AParent), FTitle(ATitle) {}
    QVariant headerData(int ASection, Qt::Orientation AOrientation, int ARole) const override {
        // The base model would show the section's number here.
        if (ASection == 0 && AOrientation == Qt::Horizontal && ARole == Qt::DisplayRole) return FTitle;
        return QStringListModel::headerData(ASection, AOrientation, ARole);
    }

private:
    QString FTitle;
};

// QPlainTextEdit has no completer support of its own, so the completer is only attached to the
// edit as its widget: the panel has to open the list with complete() and insert the chosen entry
// itself.
QCompleter* NewProposal(QPlainTextEdit* AEdit, QStringListModel* AModel) {
    auto* completer = new QCompleter(AModel, AEdit);
    completer->setWidget(AEdit);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchStartsWith);
    auto* view = new QTreeView;
    view->setRootIsDecorated(false);
    view->header()->setStretchLastSection(true);
    view->setFont(AEdit->font());
    view->setStyleSheet(QStringLiteral("QTreeView { background: palette(tool-tip-base); } "
                                       "QHeaderView::section { background: #A6CAF0; }"));
    // The completer takes ownership of the view, which is why the view is made without a parent.
    completer->setPopup(view);
    view->setHeaderHidden(false);
    return completer;
}

} // namespace

// Turns a field value into the form it needs inside a condition. Texts and dates are quoted with
// inner quotes doubled, so Baker's Lane becomes 'Baker''s Lane'; a float gets a decimal point, so
// 3,5 becomes 3.5; numbers and booleans stay as they are.
QString ConditionLiteral(const QString& AValue, TGIS_FieldType AFieldType) {
    switch (AFieldType) {
    case TGIS_FieldType::String:
    case TGIS_FieldType::Date: {
        QString quoted = AValue;
        quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + quoted + QLatin1Char('\'');
    }
    case TGIS_FieldType::Float: {
        QString value = AValue;
        return value.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    case TGIS_FieldType::Number:
    case TGIS_FieldType::Boolean:
        break;
    }
    return AValue;
}

// Numbers fuchsia, quoted texts in the hot-track colour, the layer's field names green.
class TQuarvoConditionHighlighter : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;
    QStringList TableNames;
    QColor StringColor = QColor(0, 102, 204);

protected:
    // A later format replaces an earlier one, so the order of the three passes matters: quoted
    // texts come last, and a number or field name inside quotes ends in the text colour. Each
    // block is coloured on its own, with no state carried over from the one before.
    void highlightBlock(const QString& AText) override {
        static const QRegularExpression numbers(QStringLiteral(R"(\b\d+(\.\d+)?\b)"));
        static const QRegularExpression words(QStringLiteral(R"([A-Za-z_][\w.]*)"));
        // The closing quote is optional, so a text still being typed is coloured up to the end of
        // the block. A doubled quote stays inside its text.
        static const QRegularExpression strings(QStringLiteral(R"('([^']|'')*'?)"));
        for (auto it = numbers.globalMatch(AText); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            setFormat(int(m.capturedStart()), int(m.capturedLength()), QColor(0xFF, 0x00, 0xFF));
        }
        for (auto it = words.globalMatch(AText); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // The word is looked up whole, with its dots: "Roads.Width" turns green only if the
            // list holds exactly that name.
            if (TableNames.contains(m.captured(), Qt::CaseInsensitive))
                setFormat(int(m.capturedStart()), int(m.capturedLength()), QColor(0x00, 0x80, 0x00));
        }
        for (auto it = strings.globalMatch(AText); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            setFormat(int(m.capturedStart()), int(m.capturedLength()), StringColor);
        }
    }
};

TQuarvoVYRAConditionPanel::TQuarvoVYRAConditionPanel(QWidget* AOwner) : TQuarvoPanel(AOwner) {
    setAutoFillBackground(false);
    setVisible(false);
    FMemo_Condition = new QPlainTextEdit(this);
    FMemo_Condition->setObjectName(QStringLiteral("FMemo_Condition"));
    FMemo_Condition->setToolTip(GetText(8215) + QLatin1Char(' ') + GetText(2936) + GetText(8216) + QLatin1Char(' ') +
                                GetText(8214));
    FMemo_Condition->setPlainText(QString());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FMemo_Condition);
    FSyntaxHighlighter = new TQuarvoConditionHighlighter(FMemo_Condition->document());
    FSyntaxHighlighter->StringColor = palette().color(QPalette::Link);

    FValueItems = new TProposalModel(GetText(5008) + QStringLiteral("..."), this);
    FTableItems = new TProposalModel(GetText(1119) + QStringLiteral("..."), this);
    // The completers are children of the edit and go with it, while their two models and the timer
    // are children of the panel.
    FValueHelper = NewProposal(FMemo_Condition.data(), FValueItems);
    FTableHelper = NewProposal(FMemo_Condition.data(), FTableItems);
    FValueTimer = new QTimer(this);
    // Starting a running timer begins its interval again, so several comparison characters in
    // quick succession open the list once.
    FValueTimer->setSingleShot(true);
    FValueTimer->setInterval(ValueDelay);
    connect(FValueTimer, &QTimer::timeout, this, [this] { GuardedCall([&] { ValueHelperExecute(); }); });
    for (QCompleter* helper : {FValueHelper, FTableHelper})
        connect(helper, qOverload<const QString&>(&QCompleter::activated), this,
                [this](const QString& AText) { GuardedCall([&] { InsertCompletion(AText); }); });

    FMemo_Condition->installEventFilter(this);
    // Connected after the initial text is set, so construction reports no change.
    connect(FMemo_Condition, &QPlainTextEdit::textChanged, this, [this] {
        GuardedCall([&] {
            if (OnConditionChange) OnConditionChange(this);
        });
    });
}

TQuarvoVYRAConditionPanel::~TQuarvoVYRAConditionPanel() {
    // The timer and both callbacks are silenced first, so that nothing set off by the deletions
    // below calls into an owner or a panel that is going away.
    FValueTimer->stop();
    OnConditionChange = nullptr;
    OnKeyDown = nullptr;
    // The edit is already gone if the parent given in SetupEdits was destroyed first; the guarded
    // pointer is then null and the deletes below do nothing.
    if (FMemo_Condition) {
        FMemo_Condition->disconnect(this);
        FMemo_Condition->removeEventFilter(this);
    }
    // the highlighter leaves the edit's document before the edit (with its two lists) goes
    delete FSyntaxHighlighter.data();
    delete FMemo_Condition.data();
}

// Moves the edit out of this panel into AParent, using the layout found there or making one
// without margins. A null parent leaves the edit where it is.
void TQuarvoVYRAConditionPanel::SetupEdits(QWidget* AParent) {
    if (!AParent) return;
    FMemo_Condition->setParent(AParent);
    if (!AParent->layout()) {
        auto* layout = new QVBoxLayout(AParent);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    AParent->layout()->addWidget(FMemo_Condition);
    FMemo_Condition->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Qt hides a widget when its parent changes, so it must be shown again.
    FMemo_Condition->show();
}

// Can be called again for another layer, since the earlier lists are dropped first. A null layer
// leaves both lists empty and removes the field colouring.
void TQuarvoVYRAConditionPanel::ConnectLayer(TQClass_VYRA_LayerElementarVector* ALayer) {
    FLayer = ALayer;
    FFieldNames.clear();
    // Entry i of the value lists belongs to field name i, so both are cleared together and filled
    // in the same order.
    FFieldValuePreview.clear();
    if (FLayer) {
        const TStringList& names = FLayer->FieldNames();
        for (int i = 0; i < names.Count(); ++i) FFieldNames << names.Strings(i);
    }
    if (FSyntaxHighlighter) {
        FSyntaxHighlighter->TableNames = FFieldNames;
        FSyntaxHighlighter->rehighlight();
    }
    FTableItems->setStringList(FFieldNames);
    if (!FLayer) return;
    for (const QString& name : FFieldNames) {
        TStringList values;
        FLayer->GetFieldValues(name, QString(), values, true, MaxFieldValues);
        TGIS_FieldInfo info;
        // a field without field information ends the value lists
        if (!FLayer->GetFieldInfo(name, info)) break;
        QStringList literals;
        // The values are stored as finished literals, so a chosen entry can go into the condition
        // unchanged.
        for (int i = 0; i < values.Count(); ++i) literals << ConditionLiteral(values.Strings(i), info.FieldType);
        // Literals that differ only in case count as equal, and the stable sort keeps them in the
        // order the layer gave.
        std::stable_sort(literals.begin(), literals.end(),
                         [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
        FFieldValuePreview.push_back(literals);
    }
}

QString TQuarvoVYRAConditionPanel::ConditionText() const {
    return FMemo_Condition->toPlainText();
}

void TQuarvoVYRAConditionPanel::SetConditionText(const QString& AValue) {
    // This emits textChanged, so OnConditionChange is called as it is for typing.
    FMemo_Condition->setPlainText(AValue);
}

bool TQuarvoVYRAConditionPanel::Disabled() const {
    return !FMemo_Condition->isEnabled();
}

void TQuarvoVYRAConditionPanel::SetDisabled(bool AValue) {
    FMemo_Condition->setEnabled(!AValue);
}

// Opens the value list for the field compared just before the caret and returns true only if it
// did. Text and caret are read when the timer ends, not when the key was pressed, so typing on to
// "Width =5" in the meantime leaves no comparison at the caret and no list opens.
bool TQuarvoVYRAConditionPanel::ValueHelperExecute() {
    if (!FLayer) return false;
    const QString text = FMemo_Condition->toPlainText();
    const int caret = FMemo_Condition->textCursor().position();
    const QString match = RegExMatchEndingAt(text, ComparisonPattern, caret);
    if (match.isEmpty()) return false;
    // Drops the comparison character and the blanks: "Width >" gives "Width".
    const QString field = match.left(match.size() - 1).trimmed();
    qsizetype index = -1;
    for (qsizetype i = 0; i < FFieldNames.size() && index < 0; ++i)
        if (FFieldNames[i].compare(field, Qt::CaseInsensitive) == 0) index = i;
    // The value lists can be fewer than the names, because ConnectLayer stops at a field without
    // information; a later field has no entry here.
    if (index < 0 || index >= qsizetype(FFieldValuePreview.size())) return false;
    FValueItems->setStringList(FFieldValuePreview[size_t(index)]);
    // An empty prefix offers all the values, and it also tells InsertCompletion that there is
    // nothing to replace.
    FValueHelper->setCompletionPrefix(QString());
    QRect at = FMemo_Condition->cursorRect();
    at.setWidth(ProposalWidth);
    FValueHelper->complete(at);
    return true;
}

// Offers the field names that begin with the word left of the caret, without regard to case; with
// no word there, all of them.
void TQuarvoVYRAConditionPanel::TableHelperExecute() {
    FTableItems->setStringList(FFieldNames);
    FTableHelper->setCompletionPrefix(WordBeforeCaret());
    QRect at = FMemo_Condition->cursorRect();
    at.setWidth(ProposalWidth);
    FTableHelper->complete(at);
}

// Walks left from the caret over letters, digits, underscores and dots. With the caret at the end
// of "Area > Roads.Wi" the result is "Roads.Wi"; after a blank or at the start of the text it is
// empty.
QString TQuarvoVYRAConditionPanel::WordBeforeCaret() const {
    const QString text = FMemo_Condition->toPlainText();
    int start = FMemo_Condition->textCursor().position();
    while (start > 0 && (text[start - 1].isLetterOrNumber() || text[start - 1] == QLatin1Char('_') ||
                         text[start - 1] == QLatin1Char('.')))
        --start;
    return text.mid(start, FMemo_Condition->textCursor().position() - start);
}

void TQuarvoVYRAConditionPanel::InsertCompletion(const QString& AText) {
    QTextCursor cursor = FMemo_Condition->textCursor();
    // The sender tells which list was used, so this relies on being reached through a completer's
    // signal; any other call takes the prefix of the field names.
    const QString prefix = qobject_cast<QCompleter*>(sender()) == FValueHelper ? FValueHelper->completionPrefix()
                                                                               : FTableHelper->completionPrefix();
    // Selects the typed prefix so that the insertion replaces it: "wi" becomes "Width" in the
    // list's spelling. With an empty prefix nothing is selected and the entry goes in at the
    // caret.
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, int(prefix.size()));
    cursor.insertText(AText);
    FMemo_Condition->setTextCursor(cursor);
}

bool TQuarvoVYRAConditionPanel::eventFilter(QObject* AWatched, QEvent* AEvent) {
    // the type first: while the edit is being destroyed it still sends events, and reading the guarded pointer then
    // would treat the half-destroyed widget as an edit
    if (AEvent->type() == QEvent::KeyPress && AWatched == FMemo_Condition) {
        auto* key = static_cast<QKeyEvent*>(AEvent);
        bool consumed = false;
        GuardedCall([&] {
            // The owner's handler sees the key first, also for Ctrl+Space.
            if (OnKeyDown) OnKeyDown(this, key);
            if (key->key() == Qt::Key_Space && key->modifiers().testFlag(Qt::ControlModifier)) {
                TableHelperExecute();
                consumed = true;
            } else if (key->text() == QLatin1String("=") || key->text() == QLatin1String(">") ||
                       key->text() == QLatin1String("<")) {
                // the value list opens half a second after a comparison character
                FValueTimer->start();
            }
        });
        // Ctrl+Space stops here and does not reach the edit. A comparison character passes on, so
        // it is already in the text when the timer ends and ValueHelperExecute looks for it.
        if (consumed) return true;
    }
    return TQuarvoPanel::eventFilter(AWatched, AEvent);
}

} // namespace quarvo
