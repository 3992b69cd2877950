/*
 * Lists groups, types and names as a three-level tree and hides the names that fail the current
 * filter. Changes to the search text, the category or the check box lead to BuildTree, which
 * refills the whole tree through FillTree and then expands it. FillTree asks NameVisible about
 * each name row, and NameVisible reads the filter controls and the row's own texts. Each row
 * carries its object as data, which is how a double click finds the name to select. FInSetup keeps
 * the handlers quiet while the page fills its own controls.
 */
#include "admin/frames/TQFRM_DataSequenceTypesHolder.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_DataSequenceTypes.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/frames/FrameSetupScope.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_DataSequenceTypesHolder)

namespace {

constexpr int GroupImage = 9;
constexpr int TypeImage = 205;
constexpr int NameImage = 21;
// Used both as the caption of the fourth column and as the fourth search category.
const QString FdbbCaption = QStringLiteral("FDBB-ID");

} // namespace

TQFRM_DataSequenceTypesHolder::TQFRM_DataSequenceTypesHolder(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    setObjectName(QStringLiteral("TQFRM_DataSequenceTypesHolder"));
    SetAlignClient(true);
    auto* Main = new QVBoxLayout(this);
    auto* Strip = new QHBoxLayout;
    lbl_SearchCategory = new QLabel(GetTextColon(1693), this);
    lbl_SearchCategory->setObjectName(QStringLiteral("lbl_SearchCategory"));
    ddl_SearchCategory = new QComboBox(this);
    ddl_SearchCategory->setObjectName(QStringLiteral("ddl_SearchCategory"));
    tbx_search = new QLineEdit(this);
    tbx_search->setObjectName(QStringLiteral("tbx_search"));
    cbx_ShowEmpty = new QCheckBox(GetText(1783), this);
    cbx_ShowEmpty->setObjectName(QStringLiteral("cbx_ShowEmpty"));
    Strip->addWidget(lbl_SearchCategory);
    Strip->addWidget(ddl_SearchCategory);
    Strip->addWidget(tbx_search, 1);
    Strip->addWidget(cbx_ShowEmpty);
    Main->addLayout(Strip);
    Tree = new TQuarvoCxTreeList(this);
    Tree->setObjectName(QStringLiteral("Tree"));
    Tree->SimpleView();
    // These two columns exist for any holder; SetPropertyClassObject relies on the count of 2 to
    // tell whether the others were added.
    Tree->AddColumn(quint16(2174), 300);
    Tree->AddColumn(quint16(5519), 70);
    Main->addWidget(Tree, 1);
    connect(tbx_search, &QLineEdit::textChanged, this, [this] {
        if (FInSetup) return;
        GuardedCall([&] {
            // Stores the text for the next time the page is set up. The filter itself reads the
            // edit, so the tree is rebuilt even without a holder.
            if (TQClass_DataSequenceTypesHolder* H = Holder()) H->SearchCondition = tbx_search->text().trimmed();
            BuildTree();
        });
    });
    connect(ddl_SearchCategory, &QComboBox::currentIndexChanged, this, [this] {
        if (FInSetup) return;
        GuardedCall([&] { BuildTree(); });
    });
    connect(cbx_ShowEmpty, &QCheckBox::clicked, this, [this] {
        if (FInSetup) return;
        GuardedCall([&] {
            // The search text has no effect while the box is checked, so its edit is disabled. The
            // text stays in place and filters again once the box is unchecked.
            tbx_search->setEnabled(!cbx_ShowEmpty->isChecked());
            BuildTree();
        });
    });
    connect(Tree, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& AIndex) {
        GuardedCall([&] {
            const TQuarvoCxTreeListNode* Node = Tree->NodeOfIndex(AIndex);
            // Group and type rows carry other classes, so the cast gives null and the double click
            // selects nothing in the system tree.
            if (auto* Name = Node ? dynamic_cast<TQClass_DataSequenceNameObj*>(Node->Data()) : nullptr)
                SelectTVNode(Name, false);
        });
    });
}

TQClass_DataSequenceTypesHolder* TQFRM_DataSequenceTypesHolder::Holder() const {
    return dynamic_cast<TQClass_DataSequenceTypesHolder*>(GetPropertyClassObject());
}

void TQFRM_DataSequenceTypesHolder::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_DataSequenceTypesHolder* H = Holder();
    FIsQ1 = H && H->IsQ1();
    // The count check keeps a second binding from adding the two columns again.
    if (FIsQ1 && Tree->ColumnCount() == 2) {
        Tree->AddColumn(quint16(9322), 110);
        Tree->AddColumn(FdbbCaption, 70);
    }
    // Clearing and filling the combo box changes its index and would rebuild the tree in between;
    // under this scope it is built once, at the end.
    TFrameSetupScope Setup(FInSetup);
    ddl_SearchCategory->clear();
    // The order must match the tree columns, because NameVisible uses the chosen index as the
    // column number: index 2 searches the text in column 2.
    ddl_SearchCategory->addItems({GetText(2174), GetText(5519), GetText(9322), FdbbCaption});
    ddl_SearchCategory->setCurrentIndex(0);
    BuildTree();
}

void TQFRM_DataSequenceTypesHolder::SetupEdits() {
    TFrameSetupScope Setup(FInSetup);
    if (const TQClass_DataSequenceTypesHolder* H = Holder()) tbx_search->setText(H->SearchCondition);
}

bool TQFRM_DataSequenceTypesHolder::NameVisible(const TQuarvoCxTreeListNode& ANode) const {
    const QString Search = tbx_search->text().trimmed();
    // A combo box without a selection reports -1, which is taken as column 0.
    const int Column = qMax(0, ddl_SearchCategory->currentIndex());
    // Tested before the search text, so the check box overrides a text that is still in the edit.
    if (cbx_ShowEmpty->isChecked()) return ANode.Texts(Column).isEmpty();
    if (Search.isEmpty()) return true;
    return ContainsTextIgnoreCase(Search, ANode.Texts(Column));
}

void TQFRM_DataSequenceTypesHolder::BuildTree() {
    // Decided once for the whole build; a search text of blanks only counts as no filter.
    const bool Filtered = !tbx_search->text().trimmed().isEmpty() || cbx_ShowEmpty->isChecked();
    FillTree(Filtered);
    // the rows are expanded once the list shows them
    for (int i = 0; i < Tree->Root()->Count(); ++i) {
        TQuarvoCxTreeListNode* GroupNode = Tree->Root()->Items(i);
        GroupNode->SetExpanded(true);
        // Types are opened only under a filter, to bring the matching names into view; without one
        // they stay closed below their open group.
        for (int t = 0; Filtered && t < GroupNode->Count(); ++t) GroupNode->Items(t)->SetExpanded(true);
    }
}

void TQFRM_DataSequenceTypesHolder::FillTree(bool AFiltered) {
    Tree->BeginUpdate();
    // The destructor ends the update on every way out, including the early return without a holder
    // and an exception while filling.
    struct TEndUpdate {
        TQuarvoCxTreeList* List;
        ~TEndUpdate() { List->EndUpdate(); }
    } EndUpdate{Tree};
    Tree->Clear();
    const TQClass_DataSequenceTypesHolder* H = Holder();
    // The tree has already been cleared, so an unbound page shows no rows left over from before.
    if (!H) return;
    for (TQClass_DataSequenceTypes* Group : {H->DataSequenceTypesCPT(), H->DataSequenceTypesDP(), H->DataSequenceTypesGD()}) {
        // A group without types gets no row at all.
        if (!Group || Group->Count() == 0) continue;
        TQuarvoCxTreeListNode* GroupNode = Tree->Root()->AddChild();
        GroupNode->SetTexts(0, Group->GetUserClassName());
        GroupNode->SetImageIndex(GroupImage);
        GroupNode->SetData(Group);
        for (int t = 0; t < Group->Count(); ++t) {
            TQClass_DataSequenceType* Type = Group->DataSequenceType(t);
            if (!Type) continue;
            TQuarvoCxTreeListNode* TypeNode = GroupNode->AddChild();
            TypeNode->SetTexts(0, Type->Name());
            TypeNode->SetImageIndex(TypeImage);
            TypeNode->SetData(Type);
            bool AnyVisible = false;
            const TQClass_DataSequenceNameObjs* Names = Type->DataSequenceNameObjs();
            for (int n = 0; Names && n < Names->Count(); ++n) {
                TQClass_DataSequenceNameObj* Name = Names->NameObj(n);
                if (!Name) continue;
                TQuarvoCxTreeListNode* NameNode = TypeNode->AddChild();
                NameNode->SetTexts(0, Name->SNDName());
                NameNode->SetTexts(1, Name->DisplayName());
                // the filter columns 2 and 3 are held also where they are not shown
                NameNode->SetTexts(2, Name->ParDesc());
                NameNode->SetTexts(3, Name->FDBB_ID());
                NameNode->SetImageIndex(NameImage);
                NameNode->SetData(Name);
                // NameVisible reads the row's texts, so it can be asked only after they are set.
                const bool Visible = NameVisible(*NameNode);
                NameNode->SetVisible(Visible);
                AnyVisible = AnyVisible || Visible;
            }
            // Under a filter a type without a matching name disappears: with names "A" and "B" and
            // only "B" matching, the type stays and "A" is hidden. Unfiltered, a type without
            // names remains visible, although AnyVisible is false for it.
            if (AFiltered) TypeNode->SetVisible(AnyVisible);
        }
    }
}

} // namespace quarvo
