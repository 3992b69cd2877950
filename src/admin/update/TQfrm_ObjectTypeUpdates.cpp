/*
 * Shows the object-type updates of the attached list as rows with a tick, the installed version
 * and the offered one. SetupEdits rebuilds the rows from the list, and each row keeps a pointer to
 * its update, which GetUpdates and the hints read back. A tick changed by the user is reported
 * through PropertyChange, while FInBuildTree silences the changes made during a rebuild. The rows
 * must be rebuilt when the list's entries change, since the pointers refer to them directly.
 */
#include "admin/update/TQfrm_ObjectTypeUpdates.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeUpdates.h"
#include "definitions/TQClass_ObjectTypeVersionOptionSets.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QEvent>
#include <QHeaderView>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQfrm_ObjectTypeUpdates)

namespace {

constexpr int RowImage = 171;
// The columns' shares of the list's width.
constexpr int ColumnShares[] = {70, 15, 15};

// Keeps the columns at their shares of the list's width whenever it changes.
class TColumnShares : public QObject {
public:
    // Owned by the list and freed with it. The viewport is watched because its width is the space
    // the columns really have, without frame and scroll bar.
    explicit TColumnShares(TQuarvoCxTreeList* AList) : QObject(AList), FList(AList) {
        AList->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
        if (AEvent->type() == QEvent::Resize) {
            const int Width = FList->viewport()->width();
            // ColumnShares has three entries, so the list must not get a fourth column without a
            // share. Division rounds down: a width of 400 gives 280, 60 and 60, while 333 gives
            // 233, 49 and 49 and leaves 2 pixels over.
            for (int Column = 0; Column < FList->ColumnCount(); ++Column)
                FList->setColumnWidth(Column, Width * ColumnShares[Column] / 100);
        }
        // Passed on, so that the list still handles the resize itself.
        return QObject::eventFilter(AWatched, AEvent);
    }

private:
    TQuarvoCxTreeList* FList;
};

// A missing object type, or one with an empty descriptor, yields an empty text, so its version
// cell stays blank.
QString VersionOf(const TQClass_ObjectType* AObjectType) {
    return AObjectType && !AObjectType->Descriptor().isEmpty() ? AObjectType->VersionStr() : QString();
}

} // namespace

TQfrm_ObjectTypeUpdates::TQfrm_ObjectTypeUpdates(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    setObjectName(QStringLiteral("TQfrm_ObjectTypeUpdates"));
    // in the properties dialog the list takes the whole frame panel
    SetAlignClient(true);
    FramePanel = new TQuarvoPanel(this);
    FramePanel->setObjectName(QStringLiteral("FramePanel"));
    FramePanel->SetPanelStyle(TQuarvoPanelStyle::qps_GroupBox);
    pan_Info = new TQuarvoPanel(FramePanel);
    pan_Info->setObjectName(QStringLiteral("pan_Info"));
    // at least its designed 41 pixels, and as high as the wrapped explanation needs
    pan_Info->setMinimumHeight(41);
    lbl_Info = new TQuarvoLabel(pan_Info);
    lbl_Info->setObjectName(QStringLiteral("lbl_Info"));
    lbl_Info->setWordWrap(true);
    lbl_Info->setText(GetText(8795));
    auto* InfoLayout = new QVBoxLayout(pan_Info);
    InfoLayout->setContentsMargins(4, 2, 4, 2);
    InfoLayout->addWidget(lbl_Info);
    pan_Tree = new TQuarvoPanel(FramePanel);
    pan_Tree->setObjectName(QStringLiteral("pan_Tree"));
    auto* PanelLayout = new QVBoxLayout(FramePanel);
    PanelLayout->setContentsMargins(0, 0, 0, 0);
    PanelLayout->setSpacing(0);
    PanelLayout->addWidget(pan_Info);
    PanelLayout->addWidget(pan_Tree, 1);
    auto* FrameLayout = new QVBoxLayout(this);
    FrameLayout->setContentsMargins(0, 0, 0, 0);
    FrameLayout->addWidget(FramePanel);

    CxTreeList = new TQuarvoCxTreeList(pan_Tree);
    CxTreeList->setObjectName(QStringLiteral("CxTreeList"));
    auto* TreeLayout = new QVBoxLayout(pan_Tree);
    TreeLayout->setContentsMargins(0, 0, 0, 0);
    TreeLayout->addWidget(CxTreeList);
    CxTreeList->SimpleView();
    CxTreeList->setRootIsDecorated(false);
    // The order of the three columns has to match ColumnShares and the text indexes 0 to 2 in
    // SetupEdits.
    CxTreeList->AddColumn(quint16(2516));
    CxTreeList->AddColumn(quint16(2806));
    CxTreeList->AddColumn(quint16(8784));
    new TColumnShares(CxTreeList);
    // The hint is the same in each column of a row; a row without an update gets none.
    CxTreeList->OnGetCellStyle = [](const TQuarvoCxTreeListNode& ANode, int, TQuarvoCxTreeList::TCellStyle& AStyle) {
        if (const auto* Update = dynamic_cast<const TQClass_ObjectTypeUpdate*>(ANode.Data()))
            AStyle.Hint = ChangeHint(*Update);
    };
    connect(CxTreeList, &TQuarvoCxTreeList::NodeCheckChanged, this,
            [this](TQuarvoCxTreeListNode* ANode) { GuardedCall([&] { CheckChanged(ANode); }); });
}

// Null when no object is attached or it is of another class, so callers test the result.
TQClass_ObjectTypeUpdates* TQfrm_ObjectTypeUpdates::Updates() const {
    return dynamic_cast<TQClass_ObjectTypeUpdates*>(GetPropertyClassObject());
}

void TQfrm_ObjectTypeUpdates::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    // Has to run first, because Updates() reads the object that is attached here.
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_ObjectTypeUpdates* List = Updates();
    // The explanation belongs to forced updates, whose rows SetupEdits locks.
    pan_Info->setVisible(List && List->ForceUpdate);
}

void TQfrm_ObjectTypeUpdates::SetupEdits() {
    ScopedValue<bool> Setup(FInSetup, true);
    // SetChecked below can raise NodeCheckChanged; with this flag CheckChanged ignores it, so
    // filling the list does not look like a choice by the user.
    ScopedValue<bool> Building(FInBuildTree, true);
    CxTreeList->BeginUpdate();
    // Ends the update on an exception as well. Being declared after the two flags, it is destroyed
    // before they are restored, so signals raised by EndUpdate are still ignored.
    struct TEndUpdate {
        TQuarvoCxTreeList* List;
        ~TEndUpdate() { List->EndUpdate(); }
    } EndUpdate{CxTreeList};
    CxTreeList->Clear();
    CxTreeList->Root()->SetCheckGroup(true);
    TQClass_ObjectTypeUpdates* List = Updates();
    for (int i = 0; List && i < List->Count(); ++i) {
        TQClass_ObjectTypeUpdate* Update = List->Update(i);
        // Skipped entries shift the rows against the list, which is why a row finds its update
        // through its data and not by its index.
        if (!Update) continue;
        TQuarvoCxTreeListNode* Row = CxTreeList->AddItem();
        Row->SetImageIndex(RowImage);
        const TQClass_ObjectType* Installed = Update->SourceObjectType();
        Row->SetTexts(0, Installed ? Installed->GetUserClassName() : QString());
        Row->SetTexts(1, VersionOf(Installed));
        Row->SetTexts(2, VersionOf(Update->DestObjectType()));
        Row->SetChecked(true);
        Row->SetData(Update);
        // A forced update stays ticked, because its row cannot be changed.
        Row->SetEnabled(!List->ForceUpdate);
    }
}

// Appends to the given list without clearing it. Each ticked row fills a new entry through
// AssignClass: with A and C ticked and B not, two entries are added in the order A, C.
void TQfrm_ObjectTypeUpdates::GetUpdates(TQClass_ObjectTypeUpdates& AObjectTypeUpdates) const {
    for (int i = 0; i < CxTreeList->Root()->Count(); ++i) {
        const TQuarvoCxTreeListNode* Row = CxTreeList->Root()->Items(i);
        if (!Row->Checked()) continue;
        if (const auto* Update = dynamic_cast<const TQClass_ObjectTypeUpdate*>(Row->Data()))
            AObjectTypeUpdates.AddEmptyUpdate()->AssignClass(*Update);
    }
}

// Locked rows of a forced update count too, so they alone are enough to enable the window's
// execute button.
bool TQfrm_ObjectTypeUpdates::HasItemsChecked() const {
    for (int i = 0; i < CxTreeList->Root()->Count(); ++i)
        if (CxTreeList->Root()->Items(i)->Checked()) return true;
    return false;
}

// Asks the offered type for its change log, starting from the installed version, which is empty if
// none is known. Missing option sets or an empty log give no hint; trimming removes the line break
// that Text leaves at the end.
QString TQfrm_ObjectTypeUpdates::ChangeHint(const TQClass_ObjectTypeUpdate& AUpdate) {
    const TQClass_ObjectType* Online = AUpdate.DestObjectType();
    if (!Online || !Online->ObjectTypeVersionOptionSets()) return QString();
    TStringList Lines;
    Online->ObjectTypeVersionOptionSets()->GetChangeLog(VersionOf(AUpdate.SourceObjectType()), Lines);
    return Lines.Count() == 0 ? QString() : Lines.Text().trimmed();
}

void TQfrm_ObjectTypeUpdates::CheckChanged(TQuarvoCxTreeListNode* ANode) {
    Q_UNUSED(ANode);
    if (FInBuildTree) return;
    // Reaches TMethOnlineUpdate::event, which works out the execute button again over all rows, so
    // the changed node itself is not needed.
    PropertyChange(ObjectTypeUpdateCheckChange);
}

} // namespace quarvo
