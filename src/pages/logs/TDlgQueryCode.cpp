/*
 * Searches a code dictionary with a text of patterns and shows the hits in a modal list.
 * ShowDictionaryCodeSearch sets the dictionary and the text on the dialog and then calls Activate,
 * which runs FindCodes and hands the rows to the model in one go. FindCodes is static and needs no
 * dialog. Sorting rearranges the model's own rows, so neither the dictionary nor the search is
 * touched by it.
 */
#include "pages/logs/TDlgQueryCode.h"

#include "base/QuarvoStringLists.h"
#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoTexts.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

namespace {

const QString TreeKeyword = QStringLiteral("INTREE");

// The keyword is recognised in any case, although the wildcard match is case-sensitive. A pattern
// starting with it is treated as a tree group and is not compared with the codes.
bool IsTreePattern(const QString& APattern) {
    return APattern.toUpper().startsWith(TreeKeyword);
}

} // namespace

// ---- the rows ----

int TQueryCodeModel::rowCount(const QModelIndex& Parent) const {
    // The list is flat: a valid parent is a row, and rows have no children.
    return Parent.isValid() ? 0 : int(FRows.size());
}

int TQueryCodeModel::columnCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : 2;
}

QVariant TQueryCodeModel::data(const QModelIndex& Index, int Role) const {
    if (Role != Qt::DisplayRole || !Index.isValid() || Index.row() >= int(FRows.size())) return {};
    const TRow& row = FRows[size_t(Index.row())];
    if (Index.column() == 0) return row.Caption;
    // QStringList::value gives an empty string for a missing sub-item, so a short row shows an
    // empty cell.
    return row.SubItems.value(Index.column() - 1);
}

QVariant TQueryCodeModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole) return {};
    return Section == 0 ? GetText(1778) : Section == 1 ? GetText(1160) : QVariant();
}

void TQueryCodeModel::SetRows(std::vector<TRow> ARows) {
    beginResetModel();
    FRows = std::move(ARows);
    endResetModel();
}

void TQueryCodeModel::SortByColumn(int AColumn) {
    // Returns a pointer so that no strings are copied during the sort; null marks a row without
    // this column.
    const auto key = [AColumn](const TRow& ARow) -> const QString* {
        if (AColumn == 0) return &ARow.Caption;
        const int sub = AColumn - 1;
        return sub >= 0 && sub < ARow.SubItems.size() ? &ARow.SubItems[sub] : nullptr;
    };
    beginResetModel();
    // Stable, so rows with equal keys keep their previous order: sorting by code and then by text
    // leaves equal texts ordered by code.
    std::stable_sort(FRows.begin(), FRows.end(), [&key](const TRow& A, const TRow& B) {
        const QString* a = key(A);
        const QString* b = key(B);
        return a && b && QString::localeAwareCompare(*a, *b) < 0;
    });
    endResetModel();
}

// ---- the dialog ----

TDlgQueryCode::TDlgQueryCode(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), Panel1(new TQuarvoPanel(this)), LabelCode(new TQuarvoLabel(Panel1)),
      Bevel1(new TQuarvoBevel(Panel1)), LBHint(new TQuarvoLabel(Panel1)), CodeLV(new QTreeView(this)),
      Codes(new TQueryCodeModel(this)), ButtonOK(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("DlgQueryCode"));
    Panel1->setObjectName(QStringLiteral("Panel1"));
    LabelCode->setObjectName(QStringLiteral("LabelCode"));
    LBHint->setObjectName(QStringLiteral("LBHint"));
    CodeLV->setObjectName(QStringLiteral("CodeLV"));
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    setWindowTitle(GetText(1747));
    LabelCode->setWordWrap(true);
    LBHint->setText(GetText(4383));
    Bevel1->setFrameShape(QFrame::HLine);
    CodeLV->setModel(Codes);
    CodeLV->setRootIsDecorated(false);
    CodeLV->setItemsExpandable(false);
    CodeLV->setUniformRowHeights(true);
    CodeLV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CodeLV->setAlternatingRowColors(false);
    CodeLV->setStyleSheet(QStringLiteral("QTreeView::item { border: 1px solid #d0d0d0; }"));
    CodeLV->header()->setSectionsClickable(true);
    CodeLV->header()->setStretchLastSection(false);
    CodeLV->setColumnWidth(0, 70);
    CodeLV->setColumnWidth(1, 375);
    connect(CodeLV->header(), &QHeaderView::sectionClicked, this,
            [this](int Section) { GuardedCall([&] { SortByColumn(Section); }); });
    ButtonOK->setText(GetText(1651));
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(mrOk); });

    auto* panel = new QVBoxLayout(Panel1);
    panel->addWidget(LabelCode);
    panel->addWidget(Bevel1);
    panel->addWidget(LBHint);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Panel1);
    outer->addWidget(CodeLV, 1);
    outer->addLayout(buttons);
    // a fixed dialog border
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    setFixedSize(480, 400);
}

std::vector<TQClass_DictionaryCode*> TDlgQueryCode::FindCodes(const TQClass_Dictionary& ADictionary,
                                                             const QString& AText) {
    std::vector<TQClass_DictionaryCode*> found;
    // An empty search finds nothing, not the whole dictionary.
    if (AText.isEmpty()) return found;
    TStringList patterns;
    SplitCodeSearchText(AText, patterns);
    if (const TQClass_DictionaryCodes* codes = ADictionary.Codes())
        for (int i = 0; i < codes->Count(); ++i) {
            auto* code = dynamic_cast<TQClass_DictionaryCode*>(codes->At(i));
            if (!code) continue;
            // The loop runs over the patterns inside the loop over the codes and does not stop at
            // a hit. With the codes A1, A2, B1 and the patterns "A%" and "%1" the result is A1,
            // A1, A2, B1.
            for (const QString& pattern : patterns)
                if (!IsTreePattern(pattern) &&
                    MatchWildcard(code->Code(), pattern, QLatin1Char('%'), QLatin1Char('_'), true))
                    found.push_back(code);
        }
    // Tree hits follow all wildcard hits. What comes after the six letters of the keyword is taken
    // as the node's code, in its original case; an unknown node adds nothing, and in a dictionary
    // without a tree these patterns find nothing.
    if (ADictionary.TREE_HasTree())
        for (const QString& pattern : patterns)
            if (IsTreePattern(pattern))
                if (const auto* node = ADictionary.TREE_GetTreeNodeByCode(pattern.mid(TreeKeyword.size())))
                    ADictionary.TREE_GetTreeNodeCodes(node, found);
    return found;
}

// Dictionary and SearchText must be set before the call. It can be called again after changing
// them, as it replaces the whole list; without a dictionary the list becomes empty and the title
// ends after the colon.
void TDlgQueryCode::Activate() {
    LabelCode->setText(SearchText);
    const QString name = Dictionary && Dictionary->Description() ? Dictionary->Description()->DisplayName() : QString();
    setWindowTitle(GetText(1747) + QStringLiteral(": ") + name);
    std::vector<TQueryCodeModel::TRow> rows;
    if (Dictionary)
        for (const TQClass_DictionaryCode* code : FindCodes(*Dictionary, SearchText))
            rows.push_back({code->Code(), {code->DefaultLong()}});
    Codes->SetRows(std::move(rows));
}

void TDlgQueryCode::SortByColumn(int AColumn) {
    SortColumn = AColumn;
    Codes->SortByColumn(AColumn);
}

// The dialog keeps a pointer to the dictionary, which must exist until the modal call returns.
void ShowDictionaryCodeSearch(TQClass_Dictionary& ADictionary, const QString& AText) {
    QWidget* over = FindActiveForm();
    if (!over) over = QApplication::activeWindow();
    TDlgQueryCode dialog(over);
    dialog.Dictionary = &ADictionary;
    dialog.SearchText = AText;
    dialog.Activate();
    // Puts centre on centre in screen coordinates. With the parent's centre at (800, 500) and the
    // dialog's 480 by 400, whose centre is (239, 199), it moves to (561, 301).
    if (over) dialog.move(over->mapToGlobal(over->rect().center()) - dialog.rect().center());
    ExecModal(dialog);
}

void ShowDictionaryCodeSearchForEdit(TQClass_Dictionary* ADictionary, const QLineEdit* AEdit) {
    if (!ADictionary) {
        MsgDlgRes(2737, 4084, TMsgDlgType::mtInformation);
        return;
    }
    // A null edit counts as empty text, so the dialog opens with an empty list.
    ShowDictionaryCodeSearch(*ADictionary, AEdit ? AEdit->text() : QString());
}

} // namespace quarvo
