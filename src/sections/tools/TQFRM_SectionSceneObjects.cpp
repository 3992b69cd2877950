// The scene-objects page of TQFRM_SectionSceneObjects.h.
#include "sections/tools/TQFRM_SectionSceneObjects.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionSceneSettings.h"
#include "sections/TQClass_SectionScenes.h"
#include "sections/tools/SectionPageSupport.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QListView>
#include <QVBoxLayout>

namespace quarvo {

// The usable objects of the section, each checked while it shows the page's scene.
class TSectionSceneObjectsModel : public QAbstractListModel {
public:
    // The page is kept so that a click on a check box can be passed back to it. The model itself
    // never changes an object.
    TSectionSceneObjectsModel(TQFRM_SectionSceneObjects* APage, QObject* AParent)
        : QAbstractListModel(AParent), FPage(APage) {}
    // Objects and scene ID are exchanged together inside one reset, so a view cannot ask for the
    // new objects' check marks with the old scene's ID. The reset also makes the view drop its
    // current row.
    void Reset(std::vector<TQClass_SectionObject*> AObjects, quint32 ASceneID) {
        beginResetModel();
        Objects = std::move(AObjects);
        SceneID = ASceneID;
        endResetModel();
    }
    void RowsChanged() {
        // An empty list has no first or last index to name, so nothing is emitted. Only the check
        // marks are announced, since names do not change here.
        if (!Objects.empty()) emit dataChanged(index(0), index(int(Objects.size()) - 1), {Qt::CheckStateRole});
    }
    int rowCount(const QModelIndex& AParent) const override { return AParent.isValid() ? 0 : int(Objects.size()); }
    QVariant data(const QModelIndex& AIndex, int ARole) const override {
        const TQClass_SectionObject* object = ObjectAt(AIndex);
        if (!object) return {};
        if (ARole == Qt::DisplayRole) return object->LongName();
        // The check mark is not stored in the model. It is read from the object's scene IDs at
        // each request, so it cannot differ from the data; RowsChanged merely makes the view ask
        // again.
        if (ARole == Qt::CheckStateRole) return object->GetSceneIDs()->HasID(SceneID) ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& AIndex) const override {
        return ObjectAt(AIndex) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable : Qt::NoItemFlags;
    }
    bool setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole) override {
        if (ARole != Qt::CheckStateRole || !ObjectAt(AIndex)) return false;
        const int row = AIndex.row();
        const bool checked = AValue.toInt() == Qt::Checked;
        // The page makes the change and calls RowsChanged itself, so no dataChanged is emitted
        // here.
        GuardedCall([&] { FPage->SetObjectChecked(row, checked); });
        return true;
    }
    TQClass_SectionObject* ObjectAt(const QModelIndex& AIndex) const {
        // Invalid indexes and rows past the end give null, which the other methods use as their
        // range check.
        return AIndex.isValid() && AIndex.row() < int(Objects.size()) ? Objects[size_t(AIndex.row())] : nullptr;
    }

    // Borrowed pointers, replaced at the next Reset. They must not be used after the section has
    // deleted an object.
    std::vector<TQClass_SectionObject*> Objects;
    quint32 SceneID = 0;

private:
    TQFRM_SectionSceneObjects* FPage;
};

QUARVO_FRAME_CLASS_IMPL(TQFRM_SectionSceneObjects)

TQFRM_SectionSceneObjects::TQFRM_SectionSceneObjects(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    resize(330, 360);
    auto* page = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    BtnAll = new TQuarvoButton(this);
    BtnAll->SetQuarvoImage(644);
    BtnAll->setToolTip(GetText(1400));
    BtnNone = new TQuarvoButton(this);
    BtnNone->SetQuarvoImage(93);
    BtnNone->setToolTip(GetText(1401));
    buttons->addWidget(BtnAll);
    buttons->addWidget(BtnNone);
    buttons->addStretch(1);
    page->addLayout(buttons);
    CLObjects = new QListView(this);
    FModel = new TSectionSceneObjectsModel(this, this);
    CLObjects->setModel(FModel);
    CLObjects->setSelectionMode(QAbstractItemView::SingleSelection);
    page->addWidget(CLObjects, 1);
    auto* position = new QGroupBox(GetText(2471), this);
    auto* grid = new QGridLayout(position);
    const auto label = [position](const QString& AText) {
        auto* l = new TQuarvoLabel(position);
        l->SetCaption(AText);
        return l;
    };
    LBPosition = label(QStringLiteral("X:"));
    EdOX = SectionPageSpin(position, 1, -10000, 10000, 1);
    LBY = label(QStringLiteral("Y:"));
    EdOY = SectionPageSpin(position, 1, -10000, 10000, 1);
    LBYUnit = label(QStringLiteral("mm"));
    grid->addWidget(LBPosition, 0, 0);
    grid->addWidget(EdOX, 0, 1);
    grid->addWidget(label(QStringLiteral("mm")), 0, 2);
    grid->addWidget(LBY, 1, 0);
    grid->addWidget(EdOY, 1, 1);
    grid->addWidget(LBYUnit, 1, 2);
    grid->setColumnStretch(3, 1);
    page->addWidget(position);

    connect(BtnAll, &QPushButton::clicked, this, [this] { GuardedCall([&] { SetAllChecked(true); }); });
    connect(BtnNone, &QPushButton::clicked, this, [this] { GuardedCall([&] { SetAllChecked(false); }); });
    // setModel created this selection model, so the connection has to come after it and would have
    // to be made again for another model. FInSetup is not tested, because ShowPosition writes
    // nothing to the object.
    connect(CLObjects->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { GuardedCall([&] { ShowPosition(); }); });
    for (TQuarvoSpinEdit* edit : {EdOX, EdOY})
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (!FInSetup) GuardedCall([&] { PositionChange(); });
        });
}

TQFRM_SectionSceneObjects::~TQFRM_SectionSceneObjects() = default;

TQClass_SectionScene* TQFRM_SectionSceneObjects::Scene() const {
    // The frame holds a node below the scene, so the scene is found upwards from it, and the
    // section upwards from the scene.
    const TQ_Quarvo* node = GetPropertyClassObject();
    return node ? node->GetParentClass<TQClass_SectionScene>() : nullptr;
}

TQClass_Section* TQFRM_SectionSceneObjects::Section() const {
    const TQClass_SectionScene* scene = Scene();
    return scene ? scene->GetParentClass<TQClass_Section>() : nullptr;
}

const std::vector<TQClass_SectionObject*>& TQFRM_SectionSceneObjects::Objects() const {
    return FModel->Objects;
}

void TQFRM_SectionSceneObjects::SetupEdits() {
    TQClass_Section* section = Section();
    const TQClass_SectionScene* scene = Scene();
    std::vector<TQClass_SectionObject*> objects;
    // Without a section or scene the list stays empty, but the setup still runs, so the page is
    // cleared and does not keep earlier objects.
    if (section && scene) {
        TQClass_SectionObjects* all = section->GetSectionObjects();
        // Sorted before copying, because row numbers on the page are positions in the copied list.
        // Unusable objects are left out, so a row is not an index into the section's own list.
        all->SortUp(false);
        for (int i = 0; i < all->Count(); ++i)
            if (TQClass_SectionObject* object = all->Object(i); object && object->CanUsedForConstruction())
                objects.push_back(object);
    }
    {
        const ScopedValue<bool> setup(FInSetup, true);
        // Must come before ShowPosition, which takes the scene ID from the model.
        FModel->Reset(std::move(objects), scene ? scene->ID() : 0);
        const TQL_OType kind = scene ? scene->SceneObjectType() : TQL_OType::QLOT_Null;
        using K = TQL_OType;
        // Also has to be settled before ShowPosition, which uses it to enable EdOY. The list of
        // kinds is this page's own and includes the section object info.
        FYAllowed = kind == K::QLOT_DrawVarText || kind == K::QLOT_DrawSymbol || kind == K::QLOT_DrawQDChart ||
                    kind == K::QLOT_DrawReport || kind == K::QLOT_DrawSectionObjectInfo;
        LBY->setEnabled(FYAllowed);
        LBYUnit->setEnabled(FYAllowed);
        // A model reset clears the current row without emitting currentChanged, so the position is
        // refreshed by hand. With no row selected it becomes 0 and 0, disabled.
        ShowPosition();
    }
    FInSetup = false;
}

bool TQFRM_SectionSceneObjects::ObjectChecked(int ARow) const {
    // A row out of range yields an empty variant, which converts to 0 and so counts as unchecked.
    return FModel->data(FModel->index(ARow), Qt::CheckStateRole).toInt() == Qt::Checked;
}

int TQFRM_SectionSceneObjects::SelectedRow() const {
    const QModelIndex current = CLObjects->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TQFRM_SectionSceneObjects::SelectRow(int ARow) {
    // Moving the current row emits currentChanged, which leads to ShowPosition. A row of -1 gives
    // an invalid index and so clears the current row.
    CLObjects->setCurrentIndex(FModel->index(ARow));
}

void TQFRM_SectionSceneObjects::SetObjectChecked(int ARow, bool AChecked) {
    TQClass_SectionObject* object = FModel->ObjectAt(FModel->index(ARow));
    if (!object || !Scene()) return;
    TQClass_IDList* ids = object->GetSceneIDs();
    // Both calls tell whether the list really changed. Checking an object that already has the
    // scene returns false, and nothing is reported.
    const bool changed = AChecked ? ids->AddNotExistingID(FModel->SceneID) : ids->DeleteID(FModel->SceneID);
    // Comes before the early return, so the view reads the true state again even when nothing
    // changed.
    FModel->RowsChanged();
    if (!changed) return;
    PropertyChange(227);
    // Pending events run here and can re-enter this page, even refill it. Keep this call last:
    // object and ids may no longer be valid after it.
    QCoreApplication::processEvents();
}

void TQFRM_SectionSceneObjects::SetAllChecked(bool AChecked) {
    if (!Scene()) return;
    // Collects the changes for a single report. With 20 objects of which 3 lack the scene,
    // checking all sends code 227 once, not three times.
    bool changed = false;
    for (TQClass_SectionObject* object : FModel->Objects) {
        TQClass_IDList* ids = object->GetSceneIDs();
        // The call stands first in the condition so that it runs for every object. Joining it as
        // "changed || call" would skip the rest after the first change.
        if (AChecked ? ids->AddNotExistingID(FModel->SceneID) : ids->DeleteID(FModel->SceneID)) changed = true;
    }
    FModel->RowsChanged();
    if (changed) PropertyChange(227);
}

void TQFRM_SectionSceneObjects::ShowPosition() {
    const TQClass_SectionObject* object = FModel->ObjectAt(CLObjects->currentIndex());
    // Stays 0 when no object is selected. Positions are in tenths of a millimetre, so 125 shows as
    // 12.5.
    qint32 x = 0;
    qint32 y = 0;
    if (object) object->GetScenePositions()->GetPosition(FModel->SceneID, x, y);
    // Without the flag, showing a position would trigger PositionChange and store the half-updated
    // pair for the newly selected object.
    const ScopedValue<bool> setup(FInSetup, true);
    EdOX->SetValue(x / 10.0);
    EdOY->SetValue(y / 10.0);
    EdOX->setEnabled(object != nullptr);
    EdOY->setEnabled(object != nullptr && FYAllowed);
}

void TQFRM_SectionSceneObjects::PositionChange() {
    TQClass_SectionObject* object = FModel->ObjectAt(CLObjects->currentIndex());
    if (!object || !Scene()) return;
    // Showing a position uses GetPosition on a const object; only a real edit asks for the entry
    // to write to. Merely selecting rows therefore never comes through here.
    TQClass_SectionObjectScenePosition* position = object->GetScenePositions()->PositionNeed(FModel->SceneID);
    // Both values are written whichever edit changed, and a disabled EdOY passes on the value it
    // shows. An entry of 12.5 is stored as 125.
    position->SetX(ScaledRound(EdOX->CheckedValue(), 10));
    position->SetY(ScaledRound(EdOY->CheckedValue(), 10));
    PropertyChange(228);
}

} // namespace quarvo
