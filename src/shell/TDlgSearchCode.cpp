// The dictionary-code search dialog of TDlgSearchCode.h.
#include "shell/TDlgSearchCode.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TDictionaryQueryHelper.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "tables/IQuarvoDictionaries.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

namespace {

QString WithColon(quint16 AIdent) {
    return GetText(AIdent) + QLatin1Char(':');
}

// The plain-text translation of codes by the dictionary registration; the codes themselves while no
// registration knows the dictionary.
QString TranslateCodes(const TQClass_Dictionary& ADictionary, const TDictionaryQueryHelper& AQueryHelper,
                       const QString& ACodes) {
    IQuarvoDictionaryRegistration* registration = GetQuarvoDictionaryRegistration();
    if (!registration) return ACodes;
    const TDictionaryDescription description = ADictionary.GetDescription();
    return registration->TRANSLATE_Content(ACodes, description.Descriptor, description.DefaultStandard, 2, 2048,
                                           AQueryHelper.IsSEPCompatible, AQueryHelper.SEPDefWB);
}

// These numbers also index Texts() of the rows, so they must match the order of the AddColumn
// calls in the constructor.
constexpr int ColCode = 0;
constexpr int ColText = 1;
// $800000: the colour of the rows that stand for a class.
const QColor ClassRowColour{0, 0, 128};

// The tree view's cells: the code column bold, the rows of classes (and rows without a dictionary node) navy
// while they are not selected.
class TDictionaryViewDelegate : public QStyledItemDelegate {
public:
    // The view is the delegate's Qt parent and deletes it, so FView stays valid for as long as the
    // delegate is used.
    explicit TDictionaryViewDelegate(TQuarvoCxTreeList* AView) : QStyledItemDelegate(AView), FView(AView) {}

protected:
    void initStyleOption(QStyleOptionViewItem* AOption, const QModelIndex& AIndex) const override {
        // The base class fills font and palette from the model, so the changes must come after it.
        QStyledItemDelegate::initStyleOption(AOption, AIndex);
        if (AIndex.column() == ColCode) AOption->font.setBold(true);
        const TQuarvoCxTreeListNode* node = FView->NodeOfIndex(AIndex);
        const auto* treeNode = node ? dynamic_cast<const TQClass_DictionaryTreeNode*>(node->Data()) : nullptr;
        if (!(AOption->state & QStyle::State_Selected) && (!treeNode || treeNode->IsClassNode()))
            AOption->palette.setColor(QPalette::Text, ClassRowColour);
    }

private:
    TQuarvoCxTreeList* FView;
};

// SearchCodeFullText decides between a match anywhere and a match at the start, both without
// regard to case: "rau" finds "Braun" only in full-text mode, "bra" finds it in both.
bool TextMatches(const QString& AText, const QString& ASearch) {
    return SearchCodeFullText ? AText.contains(ASearch, Qt::CaseInsensitive)
                              : AText.startsWith(ASearch, Qt::CaseInsensitive);
}

// The line carries the code object, which ItemCode reads back. ACode may be null: the line then
// shows text alone, as for an unknown code in the multi-code list.
void AddCodeItem(TQuarvoListView& AList, const QString& AText, const TQClass_DictionaryCode* ACode) {
    AList.AddObject(AText, const_cast<TQClass_DictionaryCode*>(ACode));
}

// A list of code lines: one column, no header, one line selected at a time.
void PrepareCodeList(TQuarvoListView& AList) {
    AList.setHeaderHidden(true);
    AList.setSelectionMode(QAbstractItemView::SingleSelection);
    AList.setEditTriggers(QAbstractItemView::NoEditTriggers);
}

} // namespace

// Builds the controls, their texts and the connections. Nothing is read from a dictionary yet,
// since TheDic and QueryHelper are set after construction; FormActivate does the filling.
TDlgSearchCode::TDlgSearchCode(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), PN1(new QWidget(this)), LabelCode(new QLabel(PN1)), LabelKlar(new QLabel(PN1)),
      PN2(new QWidget(this)), LBSel(new QLabel(PN2)), LBMultiLong(new TQuarvoListView(PN2)), BtPlus(new TQuarvoButton(PN2)),
      BtMin(new TQuarvoButton(PN2)), GB1(new QGroupBox(this)), RBKlar(new QRadioButton(GB1)),
      RBCode(new QRadioButton(GB1)), RBNorm(new QRadioButton(GB1)), GB2(new QGroupBox(this)),
      RBListe(new QRadioButton(GB2)), RBTree(new QRadioButton(GB2)), CBAll(new QCheckBox(GB2)),
      Label1(new QLabel(this)), LBEdit(new TQuarvoEdit(this)), CBFull(new QCheckBox(this)),
      LBKlar(new TQuarvoListView(this)), TVBorder(new QWidget(this)), DictionaryView(new TQuarvoCxTreeList(TVBorder)), ResLab(new QLabel(this)), ResLabel(new QLabel(this)), DinLab(new QLabel(this)),
      DinLabel(new QLabel(this)), lbl_Link(new QLabel(this)), ButtonHelp(new TQuarvoButton(this)),
      ButtonOK(new TQuarvoButton(this)), ButtonCancel(new TQuarvoButton(this)), StatBar(new QStatusBar(this)) {
    setObjectName(QStringLiteral("DlgSearchCode"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The size is shared between runs: the destructor stores the last one in the same two
    // variables.
    resize(SearchCodeDialogWidth, SearchCodeDialogHeight);

    // PN1: the current code and its text.
    auto* pn1 = new QVBoxLayout(PN1);
    auto* bevel = new QFrame(PN1);
    bevel->setFrameShape(QFrame::HLine);
    LabelKlar->setWordWrap(true);
    LabelKlar->setMinimumHeight(57);
    pn1->addWidget(LabelCode);
    pn1->addWidget(bevel);
    pn1->addWidget(LabelKlar);
    // PN1 and PN2 both start hidden, and FormActivate shows one of them: PN2 in multi mode,
    // otherwise PN1.
    PN1->setVisible(false);

    // PN2: the multi-code list.
    auto* pn2 = new QGridLayout(PN2);
    LBMultiLong->setMinimumHeight(72);
    for (TQuarvoButton* button : {BtPlus, BtMin}) button->setFixedSize(24, 24);
    BtPlus->SetQuarvoImage(154);
    BtMin->SetQuarvoImage(93);
    pn2->addWidget(LBSel, 0, 0, 1, 2);
    pn2->addWidget(LBMultiLong, 1, 0, 2, 1);
    pn2->addWidget(BtPlus, 1, 1);
    pn2->addWidget(BtMin, 2, 1);
    PN2->setVisible(false);

    // PNOptions: what to search for, and the view options.
    auto* gb1 = new QVBoxLayout(GB1);
    for (QRadioButton* button : {RBKlar, RBCode, RBNorm}) gb1->addWidget(button);
    GB1->setFixedWidth(225);
    auto* gb2 = new QVBoxLayout(GB2);
    for (QWidget* w : std::initializer_list<QWidget*>{RBListe, RBTree, CBAll}) gb2->addWidget(w);
    // The choice between list and tree appears once FormActivate has found that the dictionary
    // offers a tree.
    RBListe->setVisible(false);
    RBTree->setVisible(false);
    auto* options = new QHBoxLayout;
    options->addWidget(GB1);
    options->addWidget(GB2);

    // PNSearch.
    LBEdit->setMaxLength(80);
    Label1->setBuddy(LBEdit);
    auto* search = new QHBoxLayout;
    search->addWidget(Label1);
    search->addWidget(LBEdit, 1);
    search->addWidget(CBFull);

    PrepareCodeList(*LBKlar);
    PrepareCodeList(*LBMultiLong);
    // In a Qt item view the tooltip events arrive at the viewport and not at the view itself, so
    // the filter has to sit there.
    LBKlar->viewport()->installEventFilter(this);
    LBKlar->setMouseTracking(true);

    DictionaryView->AlignMargins(TVBorder, 0, 0, 0, 0);
    DictionaryView->AddColumn(quint16(1778), 50);
    DictionaryView->AddColumn(quint16(1798), 30);
    DictionaryView->header()->setStretchLastSection(true);
    DictionaryView->SimpleView();
    DictionaryView->SetImages(nullptr);
    DictionaryView->setItemDelegate(new TDictionaryViewDelegate(DictionaryView));
    TVBorder->setVisible(false);

    // PNResult.
    auto* result = new QGridLayout;
    result->addWidget(ResLab, 0, 0);
    result->addWidget(ResLabel, 0, 1);
    result->addWidget(DinLab, 1, 0);
    result->addWidget(DinLabel, 1, 1);
    result->addWidget(lbl_Link, 2, 0, 1, 2);
    result->setColumnStretch(1, 1);
    lbl_Link->setCursor(Qt::PointingHandCursor);
    QPalette linkPalette = lbl_Link->palette();
    linkPalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lbl_Link->setPalette(linkPalette);
    lbl_Link->setVisible(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (TQuarvoButton* button : {ButtonHelp, ButtonOK, ButtonCancel}) {
        button->setFixedSize(100, 24);
        buttons->addWidget(button);
    }
    ButtonOK->setDefault(true);

    StatBar->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PN1);
    layout->addWidget(PN2);
    layout->addLayout(options);
    layout->addLayout(search);
    // LBKlar and TVBorder share this place with the same stretch. SetTreeView shows one and hides
    // the other, and the hidden one takes no space.
    layout->addWidget(LBKlar, 1);
    layout->addWidget(TVBorder, 1);
    layout->addLayout(result);
    layout->addLayout(buttons);
    layout->addWidget(StatBar);

    setWindowTitle(GetText(1747));
    GB1->setTitle(WithColon(1693));
    RBKlar->setText(GetText(1798));
    RBCode->setText(GetText(1778));
    RBNorm->setText(GetText(1833) + QStringLiteral(" / ") + GetText(2801));
    GB2->setTitle(GetText(2253));
    CBFull->setText(GetText(2611));
    LBSel->setText(WithColon(2453));
    Label1->setText(GetText(1748));
    ResLab->setText(WithColon(1749));
    DinLab->setText(WithColon(1833));
    // The target "link" is a mere placeholder that makes the label clickable; the handler of
    // linkActivated opens FLink instead. The text is escaped because the label reads it as HTML.
    lbl_Link->setText(QStringLiteral("<a href=\"link\">%1</a>").arg(GetText(2598).toHtmlEscaped()));
    RBTree->setText(GetText(3169));
    RBListe->setText(GetText(3170));
    CBAll->setText(GetText(3002));
    ButtonOK->setText(GetText(1750));
    ButtonCancel->setText(GetText(1652));
    ButtonHelp->setText(GetText(2684));

    // Wraps a body without parameters in GuardedCall. Qt lets a functor take fewer arguments than
    // the signal sends, so the same wrapper serves signals with and without arguments.
    const auto guarded = [this](auto Body) { return [this, Body] { GuardedCall([&] { Body(); }); }; };
    connect(ButtonOK, &QPushButton::clicked, this, guarded([this] { ButtonOKClick(); }));
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, guarded([this] { CallHelp(); }));
    connect(BtPlus, &QPushButton::clicked, this, guarded([this] { BtPlusClick(); }));
    connect(BtMin, &QPushButton::clicked, this, guarded([this] { BtMinClick(); }));
    connect(LBKlar, &TQuarvoNodeView::CurrentNodeChanged, this, guarded([this] {
                // FInSetup is set while list or tree is being rebuilt. Without the test ShowRes
                // would run in the middle of it for a half-filled list; BauListAuf calls ShowRes
                // itself at its end.
                if (!FInSetup) ShowRes();
            }));
    connect(LBKlar, &TQuarvoNodeView::NodeDoubleClicked, this, guarded([this] {
                // In multi mode the double click collects the code and the dialog stays open.
                // Otherwise it accepts at once, with ResString already set by ShowRes when the
                // line became current.
                if (MultiMode())
                    BtPlusClick();
                else if (LBKlar->CurrentNode())
                    done(mrOk);
            }));
    // The connection belongs to the selection model the view has now. Giving the view another
    // model later would replace that object and end the updates.
    connect(DictionaryView->selectionModel(), &QItemSelectionModel::selectionChanged, this, guarded([this] {
                if (!FInSetup) ShowRes();
            }));
    connect(DictionaryView, &QTreeView::doubleClicked, this, guarded([this] {
                // In single mode a double click in the tree does not accept the code; that takes
                // the OK button.
                if (MultiMode()) BtPlusClick();
            }));
    for (QRadioButton* button : {RBListe, RBTree})
        connect(button, &QRadioButton::toggled, this, [this, button](bool AChecked) {
            // A switch between the two buttons sends toggled twice, once for the button going off
            // and once for the one going on. The test for AChecked lets the view change once.
            GuardedCall([&] {
                if (AChecked && !FInSetup) SetTreeView(button == RBTree);
            });
        });
    connect(LBMultiLong, &TQuarvoNodeView::NodeClicked, this, [this](TQuarvoTreeNode* AItem) {
        GuardedCall([&] {
            // The line's text is turned back into a code, which is then selected in whichever view
            // is active, list or tree.
            if (!TheDic || !AItem) return;
            const TQClass_DictionaryCode* code =
                TheDic->SEARCH_SearchCode(TheDic->SEARCH_CodeStringByInputLong(AItem->Texts(0)), false);
            if (TreeViewActive())
                SelectTreeCode(code);
            else
                SelectCode(code);
        });
    });
    // The mode numbers are shared with modeButtons in FormActivate and with the lists in
    // BauListAuf: 0 long texts, 1 codes, 2 norm codes. All three places must keep the same order.
    const std::pair<QRadioButton*, int> modes[] = {{RBKlar, 0}, {RBCode, 1}, {RBNorm, 2}};
    for (const auto& entry : modes)
        connect(entry.first, &QRadioButton::toggled, this, [this, mode = entry.second](bool AChecked) {
            GuardedCall([&] {
                // FormActivate checks one of these buttons itself; FInActivate is still set then,
                // so the list is not built a second time.
                if (AChecked && !FInSetup && !FInActivate) SetListMode(mode);
            });
        });
    connect(CBFull, &QCheckBox::toggled, this, [this](bool AChecked) {
        GuardedCall([&] {
            if (FInSetup || FInActivate) return;
            // Stored outside the dialog, so that the next run starts with the same setting.
            SearchCodeFullText = AChecked;
            BauListAuf();
        });
    });
    connect(CBAll, &QCheckBox::toggled, this, guarded([this] {
                if (FInSetup || FInActivate) return;
                // The order is fixed: the query is filled again with or without the category, the
                // tree is generated from it, and BauListAuf then rebuilds the list and filters the
                // new tree.
                GenerateList();
                if (CanShowTree()) GenerateTree();
                BauListAuf();
            }));
    connect(LBEdit, &QLineEdit::textChanged, this, guarded([this] {
                if (!FInSetup && !FInActivate) BauListAuf();
            }));
    connect(lbl_Link, &QLabel::linkActivated, this, guarded([this] {
                if (IsOpenableDictionaryLink(FLink)) ShellOpenFile(FLink);
            }));
}

// Members are destroyed before the Qt base class deletes the child widgets, so without Clear the
// view would outlive the tree that its rows point to.
TDlgSearchCode::~TDlgSearchCode() {
    // The view's rows refer to the display tree: empty it first.
    DictionaryView->Clear();
    SearchCodeDialogWidth = width();
    SearchCodeDialogHeight = height();
}

// Both options are needed: sido_EditMultiLong alone is not enough. ExecuteSearchDicCode sets the
// pair for the type TVQK_Multi. Without a query helper the dialog works in single mode.
bool TDlgSearchCode::MultiMode() const {
    return QueryHelper && QueryHelper->SIDOptions.Contains(TSIDOption::sido_EditMultiLong) &&
           QueryHelper->SIDOptions.Contains(TSIDOption::sido_GetLong);
}

TQClass_DictionaryCode* TDlgSearchCode::ItemCode(const TQuarvoTreeNode* AItem) {
    return dynamic_cast<TQClass_DictionaryCode*>(ItemData(AItem));
}

// RunDictionaryCodeSearch has already called FormActivate before the dialog is shown, and the
// second call from here returns at once. A dialog shown without that step is filled here.
void TDlgSearchCode::showEvent(QShowEvent* Event) {
    GuardedCall([&] {
        TQuarvoDlgForm::showEvent(Event);
        FormActivate();
    });
}

// Fills the dialog from TheDic, QueryHelper, TheCodes and TheTranslation, which must be set
// before. It takes effect once: FInActivate is cleared near the end and ends later calls in the
// first line. Until then it keeps the handlers for mode, full text, category and search text
// quiet, so that setting the controls here does not rebuild the list again and again.
void TDlgSearchCode::FormActivate() {
    if (!FInActivate || FInSetup) return;
    if (MultiMode()) {
        PN2->setVisible(true);
        LBMultiLong->Clear();
        // Empty parts are skipped, so "A1,,B2" gives two lines. A code the dictionary does not
        // know is shown as it stands, without a code object, and ButtonOKClick leaves such a line
        // out of its result.
        for (const QString& part : TheCodes.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            TQClass_DictionaryCode* code = TheDic ? TheDic->SEARCH_SearchCode(part, false) : nullptr;
            AddCodeItem(*LBMultiLong, code ? code->TranslationInputLong() : part, code);
        }
    } else {
        PN1->setVisible(true);
    }
    if (TheDic && QueryHelper) {
        // The registration's name of the dictionary; a dictionary that no registration holds gives its own.
        const TDictionaryDescription description = TheDic->GetDescription();
        QString name = QuarvoDictionaryRegistration
                           ? QuarvoDictionaryRegistration->GetDictionaryNameIPLocalized(description.Descriptor)
                           : QString();
        if (name.isEmpty()) name = description.DisplayName;
        setWindowTitle(GetText(1747) + QStringLiteral(": ") + name);
        CanShowNorm = GenerateList();
        if (!CanShowNorm) {
            RBNorm->setEnabled(false);
            // The mode is carried over from an earlier run, perhaps for a dictionary with norm
            // codes; here it falls back to the long texts.
            if (SearchCodeListMode == 2) SearchCodeListMode = 0;
        }
        BauListAuf();
        LabelCode->setText(TheCodes);
        LabelKlar->setText(TheTranslation);
        const bool tree = CanShowTree();
        // The tree is generated at once although the list is shown first, because the path hints
        // over the list lines need it as well.
        if (tree) GenerateTree();
        RBTree->setVisible(tree);
        RBListe->setVisible(tree);
        {
            const bool wasInSetup = FInSetup;
            // Under FInSetup the checked button does not call SetTreeView. The former value is put
            // back instead of false, so that an outer setup phase stays in force.
            FInSetup = true;
            RBListe->setChecked(true);
            FInSetup = wasInSetup;
        }
        // This needs the filled list, so it must follow BauListAuf. An unknown code selects
        // nothing.
        if (TQClass_DictionaryCode* code = TheDic->SEARCH_SearchCode(TheCodes, false)) SelectCode(code);
    } else {
        LabelCode->clear();
        LabelKlar->clear();
    }
    // The box lifts the restriction to the input category, so it is shown only when the query has
    // one.
    CBAll->setVisible(QueryHelper && !QueryHelper->Restriction.InputCategory.isEmpty());
    QRadioButton* modeButtons[] = {RBKlar, RBCode, RBNorm};
    if (SearchCodeListMode >= 0 && SearchCodeListMode <= 2) modeButtons[SearchCodeListMode]->setChecked(true);
    CBFull->setChecked(SearchCodeFullText);
    // From here on the handlers react to the user. The setChecked calls above have to stay before
    // this line.
    FInActivate = false;
    ShowRes();
    // Tells the user why the list is empty: the query is restricted to certain classes and no code
    // was found in them.
    if (TheDic && QueryHelper && !QueryHelper->Restriction.ClassNodes.isEmpty() && QueryHelper->ShortCodes.Count() == 0)
        MsgDlgFmt(GetText(2803), {TheDic->GetDescription().DisplayName}, GetText(1747), TMsgDlgType::mtInformation);
}

// Fills the code lists of the query, without the category while CBAll is checked. The category is
// put back on both ways out, also when the fill throws, because the query belongs to the caller
// and ShowRes still shows the category. The result tells whether the norm codes can be offered:
// there must be some, and no duplicates among them.
bool TDlgSearchCode::GenerateList() {
    if (!TheDic || !QueryHelper) return false;
    const QString category = QueryHelper->Restriction.InputCategory;
    if (CBAll->isChecked()) QueryHelper->Restriction.InputCategory.clear();
    try {
        TheDic->SEARCH_FillQueryHelper(*QueryHelper);
    } catch (...) {
        QueryHelper->Restriction.InputCategory = category;
        throw;
    }
    QueryHelper->Restriction.InputCategory = category;
    return !QueryHelper->DuplDinCodes && QueryHelper->DINCodes.Count() > 0;
}

bool TDlgSearchCode::CanShowTree() const {
    return TheDic && QueryHelper && TheDic->TREE_HasTree() &&
           !QueryHelper->SIDOptions.Contains(TSIDOption::sido_DisableTreeSearch);
}

// Both conditions count, since a checked RBTree means nothing for a dictionary without a tree.
// ChosenCode, ShowRes and ButtonOKClick use this to decide which view holds the choice.
bool TDlgSearchCode::TreeViewActive() const {
    return RBTree->isChecked() && CanShowTree();
}

// Builds the display tree anew and copies it into the view. FInSetup keeps the selection handler
// quiet meanwhile, and both it and the category are restored when generation throws.
void TDlgSearchCode::GenerateTree() {
    if (!TheDic || !QueryHelper) return;
    const bool wasInSetup = FInSetup;
    FInSetup = true;
    const QString category = QueryHelper->Restriction.InputCategory;
    try {
        DictionaryView->Clear();
        // The view is cleared first, because its rows point to nodes of the old tree, which this
        // assignment replaces.
        FTree = CreateRoot<TQClass_QuarvoTree>();
        if (CBAll->isChecked()) QueryHelper->Restriction.InputCategory.clear();
        TheDic->TREE_GenTree(*FTree, *QueryHelper, CurrentUILanguage);
        QueryHelper->Restriction.InputCategory = category;
        DictionaryView->BuildFromQuarvoTree(
            FTree.get(), {TQuarvoTreeBuildOption::gtbo_NameDescriptor, TQuarvoTreeBuildOption::gtbo_DescTab});
    } catch (...) {
        QueryHelper->Restriction.InputCategory = category;
        FInSetup = wasInSetup;
        throw;
    }
    FInSetup = wasInSetup;
}

TQClass_DictionaryCode* TDlgSearchCode::RowCode(const TQuarvoCxTreeListNode* ANode) const {
    if (!ANode || !TheDic) return nullptr;
    return TheDic->TREE_GetTreeNodeCode(dynamic_cast<const TQClass_DictionaryTreeNode*>(ANode->Data()));
}

// Hides the tree rows that do not fit the search text. For a class K with the rows "A1 Ash" and
// "B2 Beech", the search "ash" keeps A1 and K and hides B2, while "oak" hides both rows and then K
// too. Blanks around the search text are ignored here, and an empty text shows all rows again.
void TDlgSearchCode::FilterTree() {
    const QString search = Trim(LBEdit->text());
    const std::vector<TQuarvoCxTreeListNode*> rows = DictionaryView->AllNodes();
    if (search.isEmpty()) {
        for (TQuarvoCxTreeListNode* row : rows) row->SetVisible(true);
    } else {
        const auto matches = [&](const TQuarvoCxTreeListNode* ARow) {
            return TextMatches(ARow->Texts(ColCode), search) || TextMatches(ARow->Texts(ColText), search);
        };
        // Rows with children are kept for now, because whether they stay depends on their
        // children, which the loop below examines.
        for (TQuarvoCxTreeListNode* row : rows) row->SetVisible(row->HasChildren() || matches(row));
        // Classes left without a visible row are hidden in turn; a code row with children stays when it matches.
        bool changed = true;
        // Hiding a class can take the last visible child from the class above it, so the passes
        // repeat until one changes nothing. The loop ends because rows are only hidden in it and
        // not shown again.
        while (changed) {
            changed = false;
            for (TQuarvoCxTreeListNode* row : rows) {
                if (!row->Visible() || !row->HasChildren()) continue;
                bool childVisible = false;
                for (int i = 0; i < row->Count() && !childVisible; ++i) childVisible = row->Items(i)->Visible();
                if (childVisible || (RowCode(row) && matches(row))) continue;
                row->SetVisible(false);
                changed = true;
            }
        }
    }
    DictionaryView->expandAll();
}

// Compares the code strings and not the objects. The first matching row wins when the code stands
// under several classes. Without a code or a match the selection stays as it is.
void TDlgSearchCode::SelectTreeCode(const TQClass_DictionaryCode* ACode) {
    if (!ACode) return;
    for (TQuarvoCxTreeListNode* row : DictionaryView->AllNodes())
        if (RowCode(row) && row->Texts(ColCode) == ACode->Code()) {
            row->SetSelected(true);
            DictionaryView->setCurrentIndex(DictionaryView->IndexOfNode(row));
            DictionaryView->scrollTo(DictionaryView->IndexOfNode(row));
            return;
        }
}

TQClass_DictionaryCode* TDlgSearchCode::ChosenCode() const {
    return TreeViewActive() ? RowCode(DictionaryView->Selected()) : ItemCode(LBKlar->CurrentNode());
}

void TDlgSearchCode::SetTreeView(bool ATreeView) {
    // Remembered at the start, because the selection changes below can run ShowRes, which
    // overwrites FResCode.
    const TQClass_DictionaryCode* chosen = FResCode;
    LBKlar->setVisible(!ATreeView);
    TVBorder->setVisible(ATreeView);
    // The three search kinds concern the list only, so they are disabled beside the tree. On the
    // way back RBNorm is enabled only if the dictionary has usable norm codes.
    GB1->setEnabled(!ATreeView);
    RBKlar->setEnabled(!ATreeView);
    RBCode->setEnabled(!ATreeView);
    RBNorm->setEnabled(!ATreeView && CanShowNorm);
    if (ATreeView) {
        SelectTreeCode(chosen);
        DictionaryView->setFocus();
    } else {
        SelectCode(chosen);
        // When the chosen code is not in the list, the first line becomes current, so that OK has
        // something to accept.
        if (!LBKlar->CurrentNode() && LBKlar->ItemCount() > 0) LBKlar->SetCurrentNode(LBKlar->Item(0));
    }
    ShowRes();
}

// Gives the way from the top class to the code, one level per line and each three blanks deeper.
// For code "A12" with text "Oak" in class "A" with text "Wood" the lines are "A - Wood" and, after
// three blanks, "A12 - Oak". The rows are collected upwards from the code, hence the prepend. A
// code without a row in the tree gives an empty text.
QString TDlgSearchCode::TreePathHint(const TQClass_DictionaryCode* ACode) const {
    if (!ACode) return QString();
    for (const TQuarvoCxTreeListNode* row : DictionaryView->AllNodes()) {
        if (RowCode(row) != ACode) continue;
        QStringList lines;
        for (const TQuarvoCxTreeListNode* node = row; node; node = node->Parent()) {
            if (!node->Parent()) break;  // the invisible root
            QString line = node->Texts(ColCode);
            if (!node->Texts(ColText).isEmpty()) line += QStringLiteral(" - ") + node->Texts(ColText);
            lines.prepend(line);
        }
        for (int i = 0; i < lines.size(); ++i) lines[i].prepend(QString(3 * i, QLatin1Char(' ')));
        return lines.join(QLatin1Char('\n'));
    }
    return QString();
}

bool TDlgSearchCode::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AWatched == LBKlar->viewport() && AEvent->type() == QEvent::ToolTip) {
        GuardedCall([&] {
            const auto* help = static_cast<QHelpEvent*>(AEvent);
            const TQuarvoTreeNode* item = LBKlar->NodeAt(help->pos());
            // -1 stands for the area below the lines. Hiding the old hint when the line changes
            // makes Qt show the next one at the new place.
            const int index = item ? item->Index() : -1;
            if (index != LastHintIndex) QToolTip::hideText();
            LastHintIndex = index;
            const QString hint = CanShowTree() ? TreePathHint(ItemCode(item)) : QString();
            if (hint.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), hint, LBKlar, QRect(), 8000);
        });
        // True ends the handling here, so that Qt does not show a hint of its own; other events go
        // on to the base class.
        return true;
    }
    return TQuarvoDlgForm::eventFilter(AWatched, AEvent);
}

// Rebuilds the list for the current mode and search text, selects the former code again if it is
// still there, filters the tree by the same text and refreshes the result. It is the common last
// step after a change of mode, search text, full-text setting or category.
void TDlgSearchCode::BauListAuf() {
    if (!QueryHelper) return;
    // Read before Clear, which removes the line that holds it.
    const TQClass_DictionaryCode* selected = ItemCode(LBKlar->CurrentNode());
    {
        const bool wasInSetup = FInSetup;
        FInSetup = true;
        LBKlar->Clear();
        TStringList visible;
        // Without a search text the mode picks one whole list; a mode outside 0 to 2 leaves it
        // empty. With a text the query helper makes the selection. The text is not trimmed here,
        // so a single blank already counts as a search.
        if (LBEdit->text().isEmpty()) {
            const TStringList* lists[] = {&QueryHelper->LongCodes, &QueryHelper->ShortCodes, &QueryHelper->DINCodes};
            if (SearchCodeListMode >= 0 && SearchCodeListMode <= 2) visible.Assign(*lists[SearchCodeListMode]);
        } else {
            QueryHelper->GetVisibleList(LBEdit->text(), visible);
        }
        for (int i = 0; i < visible.Count(); ++i)
            AddCodeItem(*LBKlar, visible.Strings(i), static_cast<TQClass_DictionaryCode*>(visible.Objects(i)));
        // The lines in the order of their texts by the locale, without regard to case, as a sorted list shows them.
        LBKlar->NodeModel()->SortChildren(nullptr, [](const TQuarvoTreeNode* A, const TQuarvoTreeNode* B) {
            return AnsiCompareText(A->Texts(0), B->Texts(0)) < 0;
        });
        FInSetup = wasInSetup;
    }
    // The handlers are active again at this point. If the code was filtered out, nothing is
    // selected here, and the ShowRes at the end brings the result up to date.
    if (selected) SelectCode(selected);
    {
        const bool wasInSetup = FInSetup;
        FInSetup = true;
        FilterTree();
        FInSetup = wasInSetup;
    }
    ShowRes();
}

// Compares the code objects themselves, unlike SelectTreeCode. When no line holds the code, the
// current line stays.
void TDlgSearchCode::SelectCode(const TQClass_DictionaryCode* ACode) {
    for (int i = 0; i < LBKlar->ItemCount(); ++i)
        if (ItemCode(LBKlar->Item(i)) == ACode) {
            LBKlar->SetCurrentNode(LBKlar->Item(i));
            LBKlar->ScrollToNode(LBKlar->Item(i));
            return;
        }
}

void TDlgSearchCode::SetListMode(int AMode) {
    SearchCodeListMode = AMode;
    BauListAuf();
}

// Derives the outcome of the dialog from the current choice: FResCode, ResString, the result
// labels and the link. ButtonOKClick does not compute a single result again, so each change of the
// selection has to end up here.
void TDlgSearchCode::ShowRes() {
    QString status = GetText(3940) + QStringLiteral(": ") + QString::number(LBKlar->ItemCount());
    if (QueryHelper && !CBAll->isChecked() && !QueryHelper->Restriction.InputCategory.isEmpty())
        status += QStringLiteral("   -   ") + QueryHelper->Restriction.InputCategoryName;
    StatBar->showMessage(status);

    // Code, result text and link are reset before the test below, so that nothing of the former
    // choice remains when no code is chosen now.
    FResCode = ChosenCode();
    ResString.clear();
    FLink.clear();
    lbl_Link->setVisible(false);
    if (!FResCode) {
        ResLabel->clear();
        DinLabel->clear();
        return;
    }
    const bool getLong = QueryHelper && QueryHelper->SIDOptions.Contains(TSIDOption::sido_GetLong);
    if (TreeViewActive()) {
        ResLabel->setText(FResCode->Code());
        DinLabel->setText(FResCode->DefaultNormText());
        // Selected() cannot be null here: with the tree active FResCode came from that very row.
        const QString rowText = DictionaryView->Selected()->Texts(ColText);
        // Without sido_GetLong the result is the code. With it the row's text is taken, or the
        // code's long text when the row has none.
        ResString = !getLong ? FResCode->Code() : !rowText.isEmpty() ? rowText : FResCode->TranslationInputLong();
    } else {
        const TQuarvoTreeNode* item = LBKlar->CurrentNode();
        // The label shows what the list does not: beside the long texts of mode 0 the code, beside
        // the codes of the other modes the long text.
        if (SearchCodeListMode == 0)
            ResLabel->setText(FResCode->Code());
        else
            ResLabel->setText(FResCode->TranslationInputLong());
        DinLabel->setText(FResCode->DefaultNormText());
        // With sido_GetLong the result is a long text: the line itself in mode 0, otherwise the
        // label just set. Without it the result is a code: the label in mode 0, the line in mode
        // 1, and in mode 2, where the line shows a norm code, the code of the object.
        if (getLong)
            ResString = SearchCodeListMode == 0 ? item->Texts(0) : ResLabel->text();
        else if (SearchCodeListMode == 0)
            ResString = ResLabel->text();
        else if (SearchCodeListMode == 1)
            ResString = item->Texts(0);
        else
            ResString = FResCode->Code();
    }
    ShowLink();
}

void TDlgSearchCode::ShowLink() {
    // Any missing step on the way from the dictionary to its link information ends the function,
    // and the link stays hidden as ShowRes left it.
    if (!TheDic || !FResCode || !QuarvoDictionaryRegistration) return;
    const QString descriptor = TheDic->GetDescription().Descriptor;
    const TQClass_DictionaryRegistrationItem* item = QuarvoDictionaryRegistration->GetRegistrationItemByDescriptor(descriptor);
    const TQClass_DictionaryRegistrationItemLocal* local = item ? item->DictionaryRegistrationItemLocal() : nullptr;
    const TQClass_DRIL_LinkInfo* linkInfo = local ? local->DRIL_LinkInfo() : nullptr;
    if (!linkInfo || !linkInfo->UseLinkInfo()) return;
    // Descriptor and code enter the address percent-encoded, so that no character of theirs changes its meaning.
    FLink = linkInfo->GetURL(QString::fromLatin1(QUrl::toPercentEncoding(descriptor)),
                             QString::fromLatin1(QUrl::toPercentEncoding(FResCode->Code())));
    lbl_Link->setToolTip(FLink);
    lbl_Link->setVisible(true);
}

// Takes the current choice into the multi-code list, with ResString as the text and FResCode as
// its object. Where the dictionary demands unique codes, the objects are compared and not the
// texts, so the same code is recognised even if it was added under another text.
void TDlgSearchCode::BtPlusClick() {
    if (!FResCode || ResString.isEmpty()) return;
    if (TheDic && TheDic->GetDescription().UniqueCodeInput)
        for (int i = 0; i < LBMultiLong->ItemCount(); ++i)
            if (ItemCode(LBMultiLong->Item(i)) == FResCode) {
                MsgDlgResFmt(3492, {ResString}, 3189, TMsgDlgType::mtInformation);
                return;
            }
    AddCodeItem(*LBMultiLong, ResString, FResCode);
}

void TDlgSearchCode::BtMinClick() {
    if (TQuarvoTreeNode* item = LBMultiLong->CurrentNode()) LBMultiLong->NodeModel()->Remove(item);
}

// In multi mode the result of ShowRes is replaced by the codes of the collected lines: A1, a line
// without a code object, and B2 give "A1,B2". An empty list is accepted too and gives an empty
// result, which is how a field can be emptied.
void TDlgSearchCode::ButtonOKClick() {
    if (MultiMode()) {
        QStringList codes;
        for (int i = 0; i < LBMultiLong->ItemCount(); ++i)
            if (const TQClass_DictionaryCode* code = ItemCode(LBMultiLong->Item(i))) codes << code->Code();
        ResString = codes.join(QLatin1Char(','));
        done(mrOk);
        return;
    }
    // In single mode OK needs a chosen row or line; a class row without a code keeps the dialog
    // open. ResString has been set by ShowRes.
    if (TreeViewActive() ? RowCode(DictionaryView->Selected()) != nullptr : LBKlar->CurrentNode() != nullptr)
        done(mrOk);
}

// Fills the dialog with sample lines and needs no dictionary. FInSetup stays set on purpose of
// this mode: FormActivate then returns at once and the guarded handlers do nothing, so the sample
// content is not replaced.
void TDlgSearchCode::SetHelpCtrlClassMode() {
    FInSetup = true;
    LBKlar->Clear();
    for (int i = 1; i <= 8; ++i) LBKlar->AddSimpleItem(GetText(1160) + QLatin1Char(' ') + QString::number(i));
    RBKlar->setChecked(true);
    PN1->setVisible(true);
    LabelCode->setText(QStringLiteral("CODE2"));
    LabelKlar->setText(GetText(1160) + QStringLiteral(" 2"));
    ResLabel->setText(QStringLiteral("CODE1"));
    DinLabel->setText(QStringLiteral("N1"));
}

// ---- entry functions ----

bool RunDictionaryCodeSearch(TQClass_Dictionary* ADictionary, const QString& ACodes, const QString& AText,
                             TDictionaryQueryHelper* AQueryHelper, QString& AResult, TQClass_DictionaryCode*& ACode) {
    TDlgSearchCode dialog;
    dialog.MoveToParentCenter();
    dialog.TheDic = ADictionary;
    dialog.TheCodes = ACodes;
    dialog.TheTranslation = AText;
    dialog.QueryHelper = AQueryHelper;
    // Called before the modal run, so that the dialog is complete before it appears. The five
    // assignments above must come first.
    dialog.FormActivate();
    const int result = ExecModal(dialog);
    // Read while the dialog still exists, and also after Cancel. Callers must therefore go by the
    // returned value and not by a filled AResult or ACode.
    AResult = dialog.ResString;
    ACode = dialog.FResCode;
    return result == mrOk;
}

// Runs the search for an input field and writes the choice back into the query. The field type
// decides twice: first which options apply and whether the field data or the edit text supplies
// the codes, then how the result goes back. After Cancel the options are restored and the texts
// stay untouched.
bool ExecuteSearchDicCode(TQClass_Dictionary* ADictionary, TDictionaryQueryHelper& AQueryHelper) {
    const TVAL_InpFldType type = AQueryHelper.InpFldType;
    TSIDOptions options = AQueryHelper.SIDOptions;
    if (type == TVAL_InpFldType::TVQK_Single || type == TVAL_InpFldType::TVQK_SingleNorm ||
        type == TVAL_InpFldType::TVQK_Multi)
        options.Include(TSIDOption::sido_GetLong);
    if (type == TVAL_InpFldType::TVQK_Multi) options.Include(TSIDOption::sido_EditMultiLong);

    QString codes;
    QString text;
    // With sido_GetLong the edit shows long texts, so the codes come from FieldData. Otherwise the
    // user types the codes themselves, and their text has to be translated for the dialog.
    if (options.Contains(TSIDOption::sido_GetLong)) {
        codes = AQueryHelper.FieldData;
        text = TrimRight(AQueryHelper.EditText);
        // For this type FieldData holds a norm text, which is looked up to get the real code. If
        // it is not found, the dialog starts with the field's own values.
        if (type == TVAL_InpFldType::TVQK_SingleNorm && ADictionary)
            if (const TQClass_DictionaryCode* code = ADictionary->SEARCH_SearchCodeByDefaultNormText(codes)) {
                codes = code->Code();
                text = code->DefaultLong();
            }
    } else {
        codes = TrimRight(AQueryHelper.EditText);
        if (ADictionary) text = TranslateCodes(*ADictionary, AQueryHelper, codes);
    }

    // The dialog works on the query with the options of this run; a cancelled run leaves the query as it was.
    const TSIDOptions savedOptions = AQueryHelper.SIDOptions;
    AQueryHelper.SIDOptions = options;
    QString result;
    TQClass_DictionaryCode* code = nullptr;
    bool applied = false;
    try {
        applied = RunDictionaryCodeSearch(ADictionary, codes, text, &AQueryHelper, result, code);
    } catch (...) {
        AQueryHelper.SIDOptions = savedOptions;
        throw;
    }
    // Only Cancel and an exception put the options back; after OK the query keeps the options of
    // this run.
    if (!applied) {
        AQueryHelper.SIDOptions = savedOptions;
        return false;
    }

    AQueryHelper.QK_MultiChanged = false;
    AQueryHelper.SingleResult = result;
    if (type == TVAL_InpFldType::TVQC_Single || type == TVAL_InpFldType::TVQK_Single ||
        type == TVAL_InpFldType::TVQK_SingleNorm) {
        AQueryHelper.EditText = result;
        // For TVQC_Single the edit and the field both hold the code. The other two types show the
        // long text and store the code, or nothing when there is none. The caret goes behind the
        // text: "Oak" gives EditSelStart 3.
        AQueryHelper.FieldData = type == TVAL_InpFldType::TVQC_Single ? result : (code ? code->Code() : QString());
        AQueryHelper.EditSelStart = int(result.size());
        AQueryHelper.EditSelLength = 0;
    } else if (type == TVAL_InpFldType::TVKK_NoEditC || type == TVAL_InpFldType::TVKK_NoEditK ||
               type == TVAL_InpFldType::TVKK_EditK) {
        // A choice list holds one value, shown as its long text: the chosen code (type 6) or that long text (types
        // 7 and 8) replaces what the field held.
        const QString shown = code ? code->TranslationInputLong() : result;
        AQueryHelper.EditText = shown;
        AQueryHelper.FieldData = type == TVAL_InpFldType::TVKK_NoEditC ? (code ? code->Code() : result) : shown;
        AQueryHelper.EditSelStart = int(shown.size());
        AQueryHelper.EditSelLength = 0;
    } else if (options.Contains(TSIDOption::sido_GetLong)) {
        // The result is the comma-separated list of codes. It is stored as it is, while the edit
        // shows its translation, and QK_MultiChanged reports the change.
        AQueryHelper.FieldData = result;
        AQueryHelper.QK_MultiChanged = true;
        AQueryHelper.EditText = ADictionary ? TranslateCodes(*ADictionary, AQueryHelper, result) : result;
    } else {
        // The codes are typed into the shown text: the result goes in at the caret.
        QString shown = AQueryHelper.EditText;
        // The stored caret may lie outside the text, and insert and at below need a position
        // within it.
        int caret = std::clamp(AQueryHelper.EditSelStart, 0, int(shown.size()));
        // A text that is selected as a whole is replaced by the result instead of being added to.
        if (!shown.isEmpty() && AQueryHelper.EditSelStart == 0 && AQueryHelper.EditSelLength >= shown.size()) {
            shown = result;
            caret = int(shown.size());
        } else {
            QString inserted = result;
            const TDictionaryDescription description = ADictionary ? ADictionary->GetDescription() : TDictionaryDescription();
            const QChar cut = description.Dic_CutDef;
            // The cut character keeps neighbouring codes apart; it is not added for SEP
            // dictionaries, without a defined character or in an empty text. With "+" as the
            // character, result "B2" and text "A1": caret 2 gives "A1+B2" with the new caret at 5,
            // and caret 0 gives "B2+A1" with the caret at 3. For "A1+" with caret 3 the character
            // is already there, and the text becomes "A1+B2".
            if (!description.IsSEP && !cut.isNull() && !shown.isEmpty()) {
                // At the very start the cut character goes behind the code, which keeps it apart from the text.
                if (caret == 0)
                    inserted += cut;
                else if (shown.at(caret - 1) != cut)
                    inserted.prepend(cut);
            }
            shown.insert(caret, inserted);
            caret = std::min(caret + int(inserted.size()), int(shown.size()));
        }
        AQueryHelper.EditText = shown;
        AQueryHelper.EditSelStart = caret;
        AQueryHelper.EditSelLength = 0;
        AQueryHelper.FieldData = shown;
    }
    return true;
}

// Searches without an input field: the helper lives for this call only and carries no restrictions
// beyond what its constructor sets. AResult is written after Cancel as well, so it counts only
// when the function returns true.
bool SearchDictionaryCode(TQClass_Dictionary* ADictionary, const QString& ACodes, TSIDOptions AOptions,
                          QString& AResult) {
    TDictionaryQueryHelper helper;
    helper.SIDOptions = AOptions;
    const QString text = ADictionary ? TranslateCodes(*ADictionary, helper, ACodes) : ACodes;
    TQClass_DictionaryCode* code = nullptr;
    return RunDictionaryCodeSearch(ADictionary, ACodes, text, &helper, AResult, code);
}

void AddSearchedDicCodeToEdit(TQClass_Dictionary* ADictionary, QLineEdit* AEdit) {
    if (!ADictionary) {
        MsgDlgRes(2737, 4084, TMsgDlgType::mtWarning);
        return;
    }
    QString result;
    if (!SearchDictionaryCode(ADictionary, AEdit->text(), TSIDOptions(), result)) return;
    // The found code is appended after a comma, whatever the caret position: "A1" and the result
    // "B2" give "A1,B2". An empty edit takes the result alone.
    AEdit->setText(AEdit->text().isEmpty() ? result : AEdit->text() + QLatin1Char(',') + result);
}

// Decides by the scheme alone. An empty link or one without a scheme gives false, as does any
// scheme other than these three, for example mailto.
bool IsOpenableDictionaryLink(const QString& ALink) {
    const QString scheme = QUrl(ALink).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("file");
}

} // namespace quarvo
