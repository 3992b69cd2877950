// The SEP3 syntax dialog of TDLG_Sep3Quarvo.h.
#include "shell/TDLG_Sep3Quarvo.h"

#include "base/QuarvoTexts.h"
#include "core/TTQ_ValidInfo.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "core/TQClass_QuarvoTree.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "tables/IQuarvoDictionaries.h"

#include <QCursor>
#include <QLabel>
#include <QListWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace quarvo {

namespace {
// The clear-text kind of the hints and translations: the long texts.
constexpr TWB_WhatText ClearTextKind = TWB_WhatText::Klartext;

// The captions that ReplaceNodeChars gives the structure nodes.
bool IsStructureCaption(const QString& AText) {
    // The comparison is by text alone. A caption that ReplaceNodeChars newly gives to structure
    // nodes has to be added here, or ShowNodeHint would look it up as a code.
    for (const quint16 caption : {4041, 4042, 4043, 4044, 2651})
        if (AText == GetText(caption)) return true;
    return false;
}
} // namespace

// Members are initialised in the order of their declaration in the class: SEP3V comes before TV,
// and PanSyn before Lf and LSyn1, which take them as parents. Moving a child above its parent in
// the header would pass on an uninitialised pointer.
TDLG_Sep3Quarvo::TDLG_Sep3Quarvo(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), Lh(new QLabel(this)), SEP3V(new QWidget(this)), TV(new TQuarvoTreeView(SEP3V)),
      PanSyn(new QFrame(this)), Lf(new QLabel(PanSyn)), LSyn1(new QLabel(PanSyn)), LBCodes(new QListWidget(this)),
      ButtonOK(new TQuarvoButton(this)), ButtonHelp(new TQuarvoButton(this)),
      FTree(CreateRuntime<TQuarvoTreeSEP3>()) {
    setObjectName(QStringLiteral("DLG_Sep3Quarvo"));
    setFixedSize(542, 362);
    Lh->setGeometry(8, 4, 288, 28);
    Lh->setWordWrap(true);
    SEP3V->setGeometry(7, 35, 289, 292);
    auto* treeLayout = new QVBoxLayout(SEP3V);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    treeLayout->addWidget(TV);
    TV->setHeaderHidden(true);
    TV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TV->setIndentation(19);
    // Qt reports mouse moves without a pressed button only while tracking is on, and the hints of
    // ShowNodeHint depend on these moves.
    TV->setMouseTracking(true);
    // PanSyn is declared as a plain QWidget but created as a QFrame above, which is what makes
    // this cast valid.
    auto* panel = static_cast<QFrame*>(PanSyn);
    panel->setGeometry(306, 35, 227, 142);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    Lf->move(4, 6);
    QFont bold = Lf->font();
    bold.setBold(true);
    Lf->setFont(bold);
    QPalette navy = Lf->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    Lf->setPalette(navy);
    LSyn1->setGeometry(4, 30, 220, 105);
    LSyn1->setWordWrap(true);
    LSyn1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LBCodes->setGeometry(306, 184, 227, 143);
    LBCodes->setSortingEnabled(true);
    ButtonOK->setGeometry(443, 333, 91, 24);
    ButtonOK->setDefault(true);
    ButtonHelp->setVisible(false);

    // These texts suit the error display. ExecuteSep3TreeDialog replaces the window title and the
    // heading Lf after construction, and ExecuteSep3SyntaxErrorDialog extends the title by the
    // field's name.
    setWindowTitle(GetText(1635));
    Lh->setText(GetText(4023));
    Lf->setText(GetText(4024));
    Lf->adjustSize();
    ButtonOK->setText(GetText(1651));
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(TV, &TQuarvoNodeView::NodeEntered, this, [this](TQuarvoTreeNode* AItem) {
        GuardedCall([&] { ShowNodeHint(AItem); });
    });
}

// Defined here because the header only forward-declares TQuarvoTreeSEP3, and the unique_ptr needs
// the complete type to delete it.
TDLG_Sep3Quarvo::~TDLG_Sep3Quarvo() = default;

void TDLG_Sep3Quarvo::showEvent(QShowEvent* Event) {
    TQuarvoDlgForm::showEvent(Event);
    TV->setFocus();
}

// The view, LastHintNode and FNodes have to be renewed together: the map's keys and the hint node
// point to items of the old view content, which Clear removes.
void TDLG_Sep3Quarvo::CopyTree() {
    TV->Clear();
    TV->LastHintNode = nullptr;
    FNodes.clear();
    // Depth first with a stack of (node, parent item): the parse tree may be deep.
    std::vector<std::pair<TQClass_QuarvoTreeNode*, TQuarvoTreeNode*>> stack;
    // A missing child list counts as empty, since the loop then starts at -1. Children are pushed
    // last to first so that they are popped in their own order: for A, B, C the stack gives A
    // first, and A's children land above B, so the whole subtree of A is inserted before B.
    const auto pushChildren = [&](const TQClass_QuarvoTreeNodes* AList, TQuarvoTreeNode* AParent) {
        for (int i = AList ? AList->Count() - 1 : -1; i >= 0; --i) stack.emplace_back(AList->Node(i), AParent);
    };
    pushChildren(FTree->Items(), nullptr);
    while (!stack.empty()) {
        // The pair is copied before pop_back, because pushChildren may reallocate the stack while
        // node and item are still in use.
        const auto [node, parent] = stack.back();
        stack.pop_back();
        TQuarvoTreeNode* item = TV->NodeModel()->Insert(parent, -1, std::make_unique<TQuarvoTreeNode>(node->Text()));
        FNodes.emplace(item, node);
        pushChildren(node->Items(), item);
    }
    TV->expandAll();
}

// FNodes is keyed by view item, so this direction searches it linearly. The result is null for a
// null node and for a node that the last CopyTree did not copy.
TQuarvoTreeNode* TDLG_Sep3Quarvo::ItemOfNode(const TQClass_QuarvoTreeNode* ANode) const {
    if (!ANode) return nullptr;
    for (const auto& [item, node] : FNodes)
        if (node == ANode) return const_cast<TQuarvoTreeNode*>(item);
    return nullptr;
}

TQClass_QuarvoTreeNode* TDLG_Sep3Quarvo::NodeOfItem(const TQuarvoTreeNode* AItem) const {
    const auto found = FNodes.find(AItem);
    return found == FNodes.end() ? nullptr : found->second;
}

// The order at the end counts: CheckSyntax builds the tree, ReplaceNodeChars puts the captions
// into its nodes, and CopyTree then shows them. ANode points into FTree, so ItemOfNode can find
// its item only after the copy. The two early returns leave tree and view as they were. With
// InFieldMaxLen 5, a text of 6 characters gives ErrorNumber 8894, ErrorStart 0 and ErrorLength 6.
bool TDLG_Sep3Quarvo::CheckString(const TQClass_Dictionary& ADictionary, const QString& AText,
                                  TTQ_ValidInfo& AValidInfo, TQClass_QuarvoTreeNode*& ANode) {
    AValidInfo.ErrorLength = 0;
    AValidInfo.ErrorStart = 0;
    ANode = nullptr;
    if (AText.isEmpty()) return true;
    if (AText.size() > AValidInfo.InFieldMaxLen) {
        AValidInfo.ErrorNumber = 8894;
        AValidInfo.ErrorLength = int(AText.size());
        return false;
    }
    const TDictionaryDescription description = ADictionary.GetDescription();
    FIsKA = description.IsKA;
    ANode = FTree->CheckSyntax(description.Descriptor, FIsKA, AText, AValidInfo);
    FTree->ReplaceNodeChars(FIsKA);
    CopyTree();
    return ANode != nullptr;
}

void TDLG_Sep3Quarvo::ShowNodeHint(TQuarvoTreeNode* AItem) {
    if (!AItem || AItem == TV->LastHintNode) return;
    TV->LastHintNode = AItem;
    QToolTip::hideText();
    TSEP3_NodeCodeInfo info;
    TQClass_QuarvoTreeNode* node = NodeOfItem(AItem);
    // The tests run from left to right, so the code lookup is reached only for a known node
    // without a structure caption. When a test fails, the item gets an empty hint.
    const bool isCode = node && !IsStructureCaption(node->Text()) && FTree->GetNodeCodeInfo(node, 0, ClearTextKind, info);
    AItem->SetToolTip(isCode ? info.Klar : QString());
}

void ExecuteSep3SyntaxErrorDialog(TTQ_ValidInfo& AValidInfo) {
    IQuarvoDictionaryRegistration* registration = GetQuarvoDictionaryRegistration();
    auto* dictionary = registration ? dynamic_cast<TQClass_Dictionary*>(
                                          registration->GetDictionaryByDescriptor(AValidInfo.InFieldDictionary))
                                    : nullptr;
    // The way out for three cases: no registration object, no dictionary for the descriptor, or a
    // dictionary that is not a TQClass_Dictionary.
    if (!dictionary) return;
    TDLG_Sep3Quarvo dialog;
    dialog.MoveToParentCenter();
    TQClass_QuarvoTreeNode* node = nullptr;
    // The result is not needed, as the dialog opens either way. The call also writes the error
    // position into the caller's AValidInfo, and the message and the code list below are made from
    // that.
    dialog.CheckString(*dictionary, AValidInfo.InLayerFieldData, AValidInfo, node);
    // Without a node from the check there is no item, and no node is selected here.
    if (TQuarvoTreeNode* item = dialog.ItemOfNode(node)) dialog.TV->SetCurrentNode(item);
    const bool isKA = dictionary->GetDescription().IsKA;
    TQuarvoTreeSEP3* tree = dialog.Tree();
    // With 8894 CheckString returned before parsing, so the tree has no message to give and the
    // text comes from the validation information.
    if (AValidInfo.ErrorNumber == 8894)
        dialog.LSyn1->setText(AValidInfo.ValidMessageByErrorNumber());
    else
        // The message separates its texts by single carriage returns, which a label does not break at.
        dialog.LSyn1->setText((isKA ? tree->GetErrorMsgKAB(AValidInfo) : tree->GetErrorMsg(AValidInfo))
                                  .replace(QLatin1Char('\r'), QLatin1Char('\n')));
    dialog.setWindowTitle(GetText(1635) + QStringLiteral(" : ") + AValidInfo.InFieldLongName);
    TStringList codes;
    const bool hasCodes = tree->FillErrorShowList(AValidInfo, codes);
    for (int i = 0; i < codes.Count(); ++i) dialog.LBCodes->addItem(codes.Strings(i));
    // For a KA dictionary the list stays hidden even when codes were found.
    dialog.LBCodes->setVisible(hasCodes && !isKA);
    ExecModal(dialog);
}

void ExecuteSep3TreeDialog(const TQClass_Dictionary& ADictionary, const QString& AText) {
    TDLG_Sep3Quarvo dialog;
    dialog.MoveToParentCenter();
    dialog.setWindowTitle(GetText(4048));
    dialog.Lf->setText(GetText(1798));
    dialog.LBCodes->setVisible(false);
    const TDictionaryDescription description = ADictionary.GetDescription();
    dialog.LSyn1->setText(dialog.Tree()->Translate(description.Descriptor, description.IsKA, AText,
                                                   quint8(description.TranslateSetting), ClearTextKind, true, false));
    // This must follow Translate, which fills the dialog's tree as it translates; copied earlier,
    // the view would stay empty.
    dialog.CopyTree();
    ExecModal(dialog);
}

} // namespace quarvo
