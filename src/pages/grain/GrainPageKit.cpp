/*
 * Fills choice lists from a configured collection, opens a number dialog when a bound field gains
 * focus, lays out page panels and shows a collection's items as grid rows. A choice list relies on
 * its entries standing in collection order, so Fill comes before Select, and Pick turns a list
 * index straight back into an item. Number dialogs share the page's setup flag by reference, which
 * keeps them closed while controls are being filled. The measurement grid needs Bind before
 * Refresh, because Refresh works on the table that Bind created.
 */
#include "pages/grain/GrainPageKit.h"

#include "base/QuarvoTexts.h"
#include "charts/grain/TQ_GrainAlluviumAnalysis.h"
#include "charts/grain/TQ_GrainFilterAnalysis.h"
#include "charts/grain/TQ_GrainMain.h"
#include "core/TQ_Quarvo.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/QuarvoValueDialogs.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo::grainpages {

// ---- choice list

TGrainChoiceList::TGrainChoiceList(TQuarvoCBDropDownList* AList, std::function<TQ_Quarvo*()> ACollection)
    : FList(AList), FCollection(std::move(ACollection)) {}

int TGrainChoiceList::ConfiguredCount() const {
    const TQ_Quarvo* C = Collection();
    return C ? C->Count() : 0;
}

// Clearing drops the extra entry and the selection too, so Select has to follow to show the stored
// name again. Without a collection the list stays empty.
void TGrainChoiceList::Fill() {
    FList->clear();
    if (const TQ_Quarvo* C = Collection()) {
        TStringList Names;
        C->GetCollectionItemNames(Names);
        for (int i = 0; i < Names.Count(); ++i) FList->addItem(Names[i]);
    }
}

void TGrainChoiceList::Select(const QString& AStoredName) {
    if (AStoredName.isEmpty()) {
        FList->setCurrentIndex(-1);
        return;
    }
    const TQ_Quarvo* C = Collection();
    const int Index = C ? C->CollectionItemIndexByName(AStoredName, false) : -1;
    if (Index >= 0) {
        FList->setCurrentIndex(Index);
        return;
    }
    // The extra entry sits right behind the configured ones. With three configured names they hold
    // indexes 0 to 2 and the extra gets 3: a list of four entries has its last text replaced, a
    // list of three gets one appended, so repeated calls never pile up extras.
    const int Extra = ConfiguredCount();
    if (FList->count() > Extra)
        FList->setItemText(Extra, AStoredName);
    else
        FList->addItem(AStoredName);
    FList->setCurrentIndex(Extra);
}

// The extra entry's index equals Count(), so the upper bound check is what makes it yield no item.
TQ_Quarvo* TGrainChoiceList::Item(int AIndex) const {
    TQ_Quarvo* C = Collection();
    if (!C || AIndex < 0 || AIndex >= C->Count()) return nullptr;
    return C->CollectionItemClass(AIndex);
}

TQ_Quarvo* TGrainChoiceList::Pick(int AIndex) {
    TQ_Quarvo* Picked = Item(AIndex);
    if (Picked) RemoveExtra();
    return Picked;
}

// Removes from the end so that the configured entries keep their indexes. Without a collection the
// configured count is 0 and the list is emptied.
void TGrainChoiceList::RemoveExtra() {
    const int Configured = ConfiguredCount();
    while (FList->count() > Configured) FList->removeItem(FList->count() - 1);
}

// ---- number fields

namespace {

// Watches one field and opens the dialog through a zero timer. AContext owns the filter, and the
// timer is bound to the filter, so a pending opening lapses when the filter is destroyed.
class TNumberDialogFilter : public QObject {
public:
    TNumberDialogFilter(QObject* AContext, TQuarvoSpinEdit* AField, const bool& AInSetup, QWidget* AFocusTarget,
                        std::function<void()> AAfterOk)
        : QObject(AContext), FField(AField), FInSetup(AInSetup), FFocusTarget(AFocusTarget),
          FAfterOk(std::move(AAfterOk)) {}

    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Watched == FField && Event->type() == QEvent::FocusIn && !FInSetup && !FOpen) {
            // after the focus event: the dialog must not run inside the focus change
            QTimer::singleShot(0, this, [this] { Open(); });
        }
        return false;
    }

private:
    void Open() {
        // Checked again because setup may have begun, or another queued opening may have run,
        // since the focus event.
        if (FOpen || FInSetup) return;
        FOpen = true;
        GuardedCall([this] {
            double Value = FField->Value();
            if (ExecuteNumberDialogAtControl(Value, GetText(6969), FField)) {
                FField->SetValue(Value);
                if (FAfterOk) FAfterOk();
            }
        });
        if (FFocusTarget) FFocusTarget->setFocus();
        // Cleared only after the focus has moved on, so a focus event the field gets while the
        // dialog closes does not queue another opening.
        FOpen = false;
    }

    TQuarvoSpinEdit* FField;
    // A reference, not a copy: the filter sees the flag's current state, so the flag must outlive
    // the filter.
    const bool& FInSetup;
    QWidget* FFocusTarget;
    std::function<void()> FAfterOk;
    bool FOpen = false;
};

} // namespace

void BindNumberDialog(QObject* AContext, TQuarvoSpinEdit* AField, const bool& AInSetup, QWidget* AFocusTarget,
                      std::function<void()> AAfterOk) {
    // Every call adds a filter with its own FOpen, so a field should be bound only once.
    AField->installEventFilter(new TNumberDialogFilter(AContext, AField, AInSetup, AFocusTarget, std::move(AAfterOk)));
}

TQuarvoSpinEdit* MassField(QWidget* AParent, const char* AName) {
    auto* Edit = new TQuarvoSpinEdit(AParent);
    Edit->setObjectName(QLatin1String(AName));
    Edit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    Edit->SetFloatDecimals(2);
    return Edit;
}

TQuarvoLabel* TextLabel(QWidget* AParent, const QString& AText) {
    auto* L = new TQuarvoLabel(AParent);
    L->setText(AText);
    return L;
}

QGridLayout* CaptionRows(QWidget* APanel, std::initializer_list<std::pair<QString, QWidget*>> ARows) {
    auto* Grid = new QGridLayout(APanel);
    int Row = 0;
    for (const auto& [Caption, Control] : ARows) {
        Grid->addWidget(TextLabel(APanel, Caption), Row, 0);
        Grid->addWidget(Control, Row++, 1);
    }
    Grid->setColumnStretch(1, 1);
    return Grid;
}

// The order matters: minimum heights first, then the panel's layout, then the page height that
// builds on both, and last the panel, which copies the finished page size.
void FitPage(QWidget* APage, QWidget* AFramePanel) {
    // a spin edit takes its least height when it is first sized, which a page not yet shown has not done
    for (TQuarvoSpinEdit* Spin : APage->findChildren<TQuarvoSpinEdit*>())
        Spin->setMinimumHeight(std::max(Spin->minimumHeight(), Spin->GetMinHeight()));
    // the panel's layout told of controls shown or hidden since it was last measured
    if (QLayout* Layout = AFramePanel->layout()) Layout->activate();
    dictionaryframes::FitHeight(APage);
    AFramePanel->resize(APage->size());
}

void SizeGridPage(QWidget* APage, QWidget* AFramePanel, int AWidth, int AHeight) {
    APage->resize(AWidth, AHeight);
    APage->setMinimumHeight(AHeight);
    AFramePanel->resize(APage->size());
}

void StackPanels(QWidget* APage, TQuarvoPanel* AFramePanel, std::initializer_list<QWidget*> APanels, QWidget* AGrid) {
    auto* Outer = new QVBoxLayout(APage);
    Outer->setContentsMargins(0, 0, 0, 0);
    Outer->addWidget(AFramePanel);
    // the number dialog hands the focus to the frame panel, so that entering a field again opens it again
    AFramePanel->setFocusPolicy(Qt::ClickFocus);
    auto* Panels = new QVBoxLayout(AFramePanel);
    Panels->setContentsMargins(0, 0, 0, 0);
    for (QWidget* Panel : APanels) Panels->addWidget(Panel, Panel == AGrid ? 1 : 0);
}

// Md is stored first because Mu is computed from the value read back. With Md 50 and a density of
// 2.5, Mu is 50 * 1.5 / 2.5 = 30. A parent of another type or a sample without a sieve analysis
// gives Md 0, and a density of 0 skips the division.
void TakeSingleSampleMasses(TQClass_GrainAlluviumAnalysis& AAnalysis) {
    auto* Sample = dynamic_cast<TQClass_GrainMain*>(AAnalysis.ParentQuarvo);
    TQClass_GrainFilterAnalysis* Sieve = Sample ? Sample->GetFilterAnalysis() : nullptr;
    const double Rho = AAnalysis.GrainDensity();
    AAnalysis.SetMd(Sieve ? Sieve->ProbeWeight() : 0);
    AAnalysis.SetMu(Rho == 0 ? 0 : AAnalysis.Md() * (Rho - 1) / Rho);
}

// ---- measurement grid

TGrainMeasurementGrid::TGrainMeasurementGrid(QWidget* APanel, QString AStructure, QList<int> AProperties)
    : FGrid(new TQuarvoCxGrid(APanel)), FStructure(std::move(AStructure)), FProperties(std::move(AProperties)) {
    FGrid->setObjectName(QStringLiteral("RArid"));
    auto* Layout = new QVBoxLayout(APanel);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(FGrid);
    // the rows are the analysis's fixed sieves or readings
    FGrid->QGrid_OnBeforeInsertRecord = [](TObject*, TQClass_Table*, TQClass_Record*, bool& Allow) { Allow = false; };
}

// FTable is a member and is released only after this body has run. The object must be destroyed
// before the panel, which as Qt parent would otherwise delete the grid first.
TGrainMeasurementGrid::~TGrainMeasurementGrid() {
    // the grid's views hold the table: the grid goes first
    delete FGrid;
}

void TGrainMeasurementGrid::Bind(TQ_Quarvo* ACollection, bool AEditable) {
    auto Table = TQClass_Table::CreateFromSystemStructure(FStructure);
    Table->CollectionClassToTable(ACollection, FProperties);
    if (TQClass_TableStructure* S = Table->TableStructure())
        if (TQClass_TableDescription* D = S->GetDescription()) D->SetTab_Type(39);
    TQuarvoCxTableView* View = FGrid->QuarvoRootLevelView();
    View->Initialize(Table.get(), true);
    // The previous table is released here, after the view has been initialized with the new one.
    FTable = std::move(Table);
    View->MainView()->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    FGrid->WithoutCustomization();
    // the rows keep the order of the sieves or readings they are entered in
    View->SetUserSorting(false);
    if (AEditable) FGrid->BeginDataEdit();
}

// Keeps the same table object, so the view stays bound and only needs to be told that the data
// changed. Before the first Bind it does nothing.
void TGrainMeasurementGrid::Refresh(TQ_Quarvo* ACollection) {
    if (!FTable) return;
    FTable->ClearRecords();
    FTable->CollectionClassToTable(ACollection, FProperties);
    FGrid->QuarvoRootLevelView()->DataChanged();
}

} // namespace quarvo::grainpages
