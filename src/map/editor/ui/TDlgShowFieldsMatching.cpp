/*
 * Lets the user choose one field of one map layer as the source for a general-data field and
 * returns it as "layer.field". ShowFieldsMatching hands in the map and the field definition, fills
 * the dialog and runs it; both must be set before FormShow, which builds the tree from them.
 * Layers stand at the top level of the tree with their fields below, so having a parent is what
 * marks a node as a field. The search, selection changes and clicks end in UpdateOK, which ties
 * the OK button to a selected field node.
 */
#include "map/editor/ui/TDlgShowFieldsMatching.h"

#include "base/QuarvoTexts.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/layers/TQClass_VYRA_LayerElementar.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "tables/TQClass_FieldDef.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// Whether a layer field of the kind can fill the general-data field.
bool FieldKindSuits(const TQClass_FieldDef& AFieldDef, TGIS_FieldType AType) {
    const QString type = AFieldDef.Field_Type();
    if (type == QLatin1String("C")) return AType == TGIS_FieldType::String;
    if (type != QLatin1String("N")) return false;
    // An "N" field counts as integer with no decimals and a length of at most 10. Length 10 with 0
    // decimals takes Number fields alone; length 12 with 0 decimals, or length 8 with 2, also
    // takes Float.
    const bool integer = AFieldDef.Field_Dec() == 0 && AFieldDef.Field_Len() <= 10;
    return AType == TGIS_FieldType::Number || (!integer && AType == TGIS_FieldType::Float);
}

} // namespace

TDlgShowFieldsMatching::TDlgShowFieldsMatching(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), SearchBox1(new TQuarvoEdit(this)), TreeView1(new TQuarvoTreeView(this)),
      btnOK(new TQuarvoButton(this)), btnCancel(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("DlgShowFieldsMatching"));
    SearchBox1->setObjectName(QStringLiteral("SearchBox1"));
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    btnOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SearchBox1);
    layout->addWidget(TreeView1, 1);
    layout->addLayout(buttons);
    resize(360, 420);
    // The search box has no signal connected here; its key releases arrive through eventFilter.
    SearchBox1->installEventFilter(this);
    connect(TreeView1, &TQuarvoNodeView::NodeSelectionChanged, this, [this] { UpdateOK(); });
    connect(TreeView1, &TQuarvoNodeView::NodeClicked, this, [this] { UpdateOK(); });
    connect(TreeView1, &TQuarvoNodeView::NodeDoubleClicked, this, [this] { GuardedCall([&] { OKClick(); }); });
    connect(btnOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { OKClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        // ResultStr is public, so it is emptied here for callers that read it after a cancel.
        ResultStr.clear();
        done(mrCancel);
    });
    btnOK->setEnabled(false);
}

void TDlgShowFieldsMatching::showEvent(QShowEvent* Event) {
    TQuarvoDlgForm::showEvent(Event);
    // ShowFieldsMatching has already called FormShow once; it rebuilds everything from scratch, so
    // running it again here does not double the nodes.
    GuardedCall([&] { FormShow(); });
}

bool TDlgShowFieldsMatching::eventFilter(QObject* Watched, QEvent* Event) {
    // On the release the edit has already handled the key press, so its text includes the typed
    // character. The event still goes on to the base class.
    if (Watched == SearchBox1 && Event->type() == QEvent::KeyRelease) GuardedCall([&] { SearchFieldNode(); });
    return TQuarvoDlgForm::eventFilter(Watched, Event);
}

void TDlgShowFieldsMatching::FormShow() {
    ResultStr.clear();
    setWindowTitle(GetText(1119));
    btnCancel->setText(GetText(7058));
    btnOK->setText(GetText(1651));
    FillTree();
    UpdateOK();
}

void TDlgShowFieldsMatching::FillTree() {
    // Clearing comes before the early returns, so a missing map, a missing field or an unsupported
    // kind leaves an empty tree rather than an old one.
    TreeView1->Clear();
    if (!QuarvoMap || !FieldDef) return;
    const QString type = FieldDef->Field_Type();
    if (type != QLatin1String("C") && type != QLatin1String("N")) return;
    TQuarvoNodeTreeModel* model = TreeView1->NodeModel();
    for (int i = 0; i < QuarvoMap->LayerCount(); ++i) {
        // The cast gives null for layers of other classes, and these are skipped like layers
        // without a vector layer behind them.
        const auto* layer = dynamic_cast<const TQClass_VYRA_LayerElementarVector*>(QuarvoMap->GetLayer(i));
        const TGIS_LayerVector* shapes = layer && layer->IsVectorLayer() ? layer->TatukVectorLayer() : nullptr;
        if (!shapes) continue;
        TQuarvoTreeNode* layerNode = nullptr;
        for (int f = 0; f < shapes->FieldCount(); ++f) {
            const TGIS_FieldInfo info = shapes->FieldInfo(f);
            if (!FieldKindSuits(*FieldDef, info.FieldType)) continue;
            // The layer node is made with the first suitable field, so a layer without one does
            // not appear in the tree.
            if (!layerNode)
                layerNode = model->Insert(nullptr, -1, std::make_unique<TQuarvoTreeNode>(layer->DisplayName()));
            model->Insert(layerNode, -1, std::make_unique<TQuarvoTreeNode>(info.Name));
        }
    }
    TreeView1->FullExpand();
}

void TDlgShowFieldsMatching::SearchFieldNode() {
    const QString search = UpperCase(SearchBox1->text());
    TQuarvoTreeNode* found = nullptr;
    // ForEach visits the remaining nodes even after a hit; the test on found keeps the first one.
    // The test on Parent() leaves out layer nodes, so a layer whose name matches is not selected.
    TreeView1->NodeModel()->ForEach([&](TQuarvoTreeNode* ANode) {
        // an empty search text is found nowhere
        if (!found && !search.isEmpty() && ANode->Parent() && UpperCase(ANode->Texts(0)).contains(search))
            found = ANode;
    });
    TreeView1->SetCurrentNode(found);
    // Without a match no earlier selection may stay, or OK would return a field that the search
    // text does not fit.
    if (!found) TreeView1->clearSelection();
    UpdateOK();
}

TQuarvoTreeNode* TDlgShowFieldsMatching::SelectedFieldNode() const {
    TQuarvoTreeNode* node = TreeView1->Selected();
    // FillTree inserts layers without a parent and fields below them, so a node without a parent
    // is a layer and no valid choice.
    return node && node->Parent() ? node : nullptr;
}

void TDlgShowFieldsMatching::UpdateOK() {
    btnOK->setEnabled(SelectedFieldNode() != nullptr);
}

void TDlgShowFieldsMatching::OKClick() {
    const TQuarvoTreeNode* node = SelectedFieldNode();
    // Field "DEPTH" below layer "Wells" gives "Wells.DEPTH". The names are joined unescaped, so a
    // layer name with a dot gives a text with several dots. A double click gets here without
    // passing the button's enabled state, hence the check for null.
    ResultStr = node ? node->Parent()->Texts(0) + QLatin1Char('.') + node->Texts(0) : QString();
    done(mrOk);
}

QString ShowFieldsMatching(QWidget* AOwner, TQClass_VYRA_Map* AMap, const TQClass_FieldDef* AFieldDef) {
    TDlgShowFieldsMatching dialog(AOwner);
    dialog.QuarvoMap = AMap;
    dialog.FieldDef = AFieldDef;
    dialog.FormShow();
    // Any result but mrOk gives an empty text, so closing the window counts as a cancel even
    // though only the Cancel button empties ResultStr.
    if (ExecModal(dialog) != mrOk) return {};
    return dialog.ResultStr;
}

} // namespace quarvo
