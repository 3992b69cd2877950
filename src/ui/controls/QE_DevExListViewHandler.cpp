/*
 * Lets objects fill a flat tree list without knowing the widget: they hold rows as opaque void*
 * items, which Row turns back into nodes. List gives the attached control on each call, so the
 * handler has no state of its own. Filling and deleting in bulk run inside WithinUpdate. An item
 * pointer is good until its row is deleted or the list is cleared.
 */
#include "ui/controls/QE_DevExListViewHandler.h"

#include "base/QuarvoStrings.h"
#include "platform/StringList.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QItemSelectionModel>

namespace quarvo {

namespace {
// The cast is unchecked: Item must be a pointer that Add of this handler returned, or another row
// of the same list.
TQuarvoCxTreeListNode* Row(void* Item) {
    return static_cast<TQuarvoCxTreeListNode*>(Item);
}
} // namespace

TQuarvoCxTreeList* TQE_DevExListViewHandler::List() const {
    return static_cast<TQuarvoCxTreeList*>(UIListView());
}

int TQE_DevExListViewHandler::GetItemsCount() const {
    return List()->Root()->Count();
}

void TQE_DevExListViewHandler::BeginUpdate() {
    List()->BeginUpdate();
}

void TQE_DevExListViewHandler::EndUpdate() {
    List()->EndUpdate();
}

void* TQE_DevExListViewHandler::Add(TObject* QuarvoClass, int, const QString& Name, const QString&, int ImageIndex) {
    TQuarvoCxTreeListNode* row = List()->AddItem();
    row->SetTexts(0, Name);
    row->SetData(QuarvoClass);
    row->SetImageIndex(ImageIndex);
    return row;
}

void TQE_DevExListViewHandler::AddSubItems(void* Item, const QString& S1, const QString& S2) {
    Row(Item)->SetTexts(0, S1);
    // An empty S2 leaves cell 1 with the text it has, so this method cannot blank that cell.
    if (!S2.isEmpty()) Row(Item)->SetTexts(1, S2);
}

void TQE_DevExListViewHandler::SetImageIndex(void* Item, int Idx) {
    Row(Item)->SetImageIndex(Idx);
}

int TQE_DevExListViewHandler::GetImageIndex(void* Item) const {
    return Row(Item)->ImageIndex();
}

void TQE_DevExListViewHandler::Clear() {
    List()->Clear();
}

bool TQE_DevExListViewHandler::IsSelected(void* Item) const {
    return Row(Item)->Selected();
}

void TQE_DevExListViewHandler::Select(void* Item, bool Value) {
    Row(Item)->SetSelected(Value);
}

void TQE_DevExListViewHandler::GetSelectedClasses(std::vector<TObject*>& Classes) const {
    // A row can be hidden and still be selected; such rows are left out here although IsSelected
    // answers true for them.
    for (TQuarvoCxTreeListNode* row : List()->SelectedNodes())
        if (row->Visible()) Classes.push_back(row->Data());
}

bool TQE_DevExListViewHandler::IsVisible(void* Item) const {
    return Row(Item)->Visible();
}

void TQE_DevExListViewHandler::DeleteItems(const std::vector<void*>& Items) {
    WithinUpdate(*this, [&] {
        // The data goes first on all listed rows, so that whatever a deletion sets off finds no
        // object behind a row that is about to go.
        for (void* item : Items) Row(item)->SetData(nullptr);
        for (void* item : Items) List()->DeleteNode(Row(item));
    });
}

void TQE_DevExListViewHandler::UnSelectAll() {
    List()->clearSelection();
}

bool TQE_DevExListViewHandler::GetMovedItems(int, TIntegerList&) const {
    return false;
}

void TQE_DevExListViewHandler::SelectMovedItems(int, const TIntegerList&) {}

void TQE_DevExListViewHandler::AddDescItem(const QString& AName, const QString& ADescriptor, TObject* AData) {
    TQuarvoCxTreeListNode* row = List()->AddItem();
    row->SetTexts(0, AName);
    row->SetTexts(1, ADescriptor);
    row->SetData(AData);
}

void TQE_DevExListViewHandler::AddDescItems(const TStringList& List) {
    WithinUpdate(*this, [&] {
        for (int i = 0; i < List.Count(); ++i) {
            const QString& line = List.Strings(i);
            // The name is cut before the bracket and the descriptor taken from the last bracket
            // pair, each from the same unchanged line.
            AddDescItem(CopyBeforeCharOrTab(line, QLatin1Char('['), false),
                        LastBracketContent(line, QLatin1Char('['), QLatin1Char(']')), List.Objects(i));
        }
    });
}

} // namespace quarvo
