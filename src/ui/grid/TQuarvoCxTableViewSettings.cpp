// The view settings of a grid table view: storing the arrangement into a saved view, applying a view, the default
// arrangement, loading and saving the user's views, and the footer summaries.
#include "ui/grid/TQuarvoCxTableView.h"

#include "core/QuarvoRegistry.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "platform/Variants.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldValidate.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/grid/QuarvoCxGridModels.h"
#include "ui/grid/TQClass_QuarvoCxUserView.h"
#include "ui/grid/TQuarvoCxDataSource.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableViewWidgets.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/QuarvoKitTexts.h"

#include <QHeaderView>
#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarvo {

namespace {

// Moves the arrangement of a table view between the screen, saved view objects and the registry,
// and draws the footer summaries. StoreViewSettings and ApplyViewSettings are counterparts, while
// ResetViewSettings builds the default arrangement and stores it. LoadUserView and SaveUserView
// carry the whole set of views to and from the registry. FFooterItems links both halves: applied
// views and the footer menu fill it, UpdateFooterFormats gives its items their formats, and the
// footer paints the text that FooterSummaryText works out. Formats must therefore be renewed after
// the items change.
bool SplitViewSettingsName(const QString& AName, QString& AKey, QString& ASection, QString& AValue) {
    const QStringList parts = AName.split(QLatin1Char('|'));
    // "A|B|C" gives key A, section B and value C. "A|B" fails here, and "A||C" fails at the
    // return, after the outputs were already set, so callers must go by the result.
    if (parts.size() != 3) return false;
    AKey = parts[0];
    ASection = parts[1];
    AValue = parts[2];
    return !AKey.isEmpty() && !ASection.isEmpty() && !AValue.isEmpty();
}

// The one-to-one maps between the stored sort order and the proxy's.
TQuarvoCxSortOrder StoredSortOrder(Qt::SortOrder AOrder) {
    // An unsorted column has no counterpart here; StoreViewSettings writes gcx_soNone for it
    // itself.
    return AOrder == Qt::AscendingOrder ? TQuarvoCxSortOrder::gcx_soAscending : TQuarvoCxSortOrder::gcx_soDescending;
}

// The row under the item views that shows the footer summaries, each under its column.
class TQuarvoCxFooter : public QWidget {
public:
    TQuarvoCxFooter(TQuarvoCxTableView* AOwner, QWidget* Parent) : QWidget(Parent), FOwner(AOwner) {
        setObjectName(QStringLiteral("Footer"));
        // The 8 pixels leave room for the top line and the text margins: a font height of 14 gives
        // a footer of 22.
        setFixedHeight(fontMetrics().height() + 8);
        setAutoFillBackground(true);
        QPalette p = palette();
        // The automatic fill paints with the Window colour, so that role is given the button
        // colour.
        p.setColor(QPalette::Window, p.color(QPalette::Button));
        setPalette(p);
    }

    // The footer cell under a shown column; empty for a hidden one.
    QRect CellRect(int AColumn) const {
        auto* view = AColumn < FOwner->FixedEditCols() ? FOwner->FixedView() : FOwner->MainView();
        // An empty rectangle serves both users: painting skips it, and it contains no click
        // position.
        if (view->isColumnHidden(AColumn) || !view->isVisible()) return QRect();
        // The footer and the item views share the view's container.
        const QPoint origin =
            view->viewport()->mapTo(parentWidget(), QPoint(view->columnViewportPosition(AColumn), 0)) - pos();
        return QRect(origin.x(), 0, view->columnWidth(AColumn), height());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        GuardedPaintCall([&] {
            QPainter painter(this);
            painter.setPen(palette().color(QPalette::Mid));
            painter.drawLine(0, 0, width(), 0);
            painter.setPen(palette().color(QPalette::ButtonText));
            for (int c = 0; c < FOwner->ColumnCount(); ++c) {
                const QString text = FOwner->FooterSummaryText(c);
                // Besides columns without a summary, this passes over those whose minimum, maximum
                // or average has no values to work on.
                if (text.isEmpty()) continue;
                const QRect cell = CellRect(c);
                if (cell.isEmpty()) continue;
                painter.drawText(cell.adjusted(2, 2, -2, -2), Qt::AlignRight | Qt::AlignVCenter, text);
            }
        });
    }
    void contextMenuEvent(QContextMenuEvent* Event) override {
        GuardedCall([&] {
            // A click that lies under no shown column opens no menu.
            for (int c = 0; c < FOwner->ColumnCount(); ++c)
                if (CellRect(c).contains(Event->pos())) {
                    FOwner->PopupFooterMenu(c, Event->globalPos());
                    return;
                }
        });
    }

private:
    // Not owned: the view creates the footer in its own container and passes itself in.
    TQuarvoCxTableView* FOwner;
};

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// The user view in the registry

void TQuarvoCxTableView::LoadUserView() {
    QString key, section, value;
    // A settings name that does not split into three filled parts means that nothing is read;
    // SaveUserView likewise writes nothing then.
    if (!SplitViewSettingsName(FViewSettingsName, key, section, value)) return;
    try {
        FQuarvoCxUserView->LoadQuarvoClassFromStreamRegistry(key, section, value);
    } catch (const std::exception&) {
        // An unreadable stored value leaves the user's views as they were.
    }
}

void TQuarvoCxTableView::SaveUserView() {
    QString key, section, value;
    if (!SplitViewSettingsName(FViewSettingsName, key, section, value)) return;
    try {
        const QString current = FParentGrid ? FParentGrid->CurrentViewSettingsName() : FQuarvoCxUserView->LastView();
        // An empty name stands for the default view, which takes over the present arrangement
        // before saving. A named view is written as it was last stored, without changes made on
        // screen since.
        if (current.isEmpty()) StoreViewSettings(FQuarvoCxUserView->DefaultViewNeeded());
        FQuarvoCxUserView->SaveQuarvoClassToStreamRegistry(key, section, value);
    } catch (const std::exception&) {
        // A failed write leaves the stored views as they were.
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Store, apply, reset

QTableView* TQuarvoCxTableView::BandView(int AColumn) const {
    // Column numbers below FFixedEditCols belong to the fixed band. Both bands use the same
    // numbering, so the number needs no conversion.
    return AColumn < FFixedEditCols ? static_cast<QTableView*>(FFixedView) : static_cast<QTableView*>(FMainView);
}

int TQuarvoCxTableView::ColumnPosition(int AColumn) const {
    if (AColumn < 0 || AColumn >= ColumnCount()) return -1;
    // The position is the one in the header of the column's own band, after any dragging; the
    // column number itself does not change when a column is moved.
    return BandView(AColumn)->horizontalHeader()->visualIndex(AColumn);
}

void TQuarvoCxTableView::StoreViewSettings(TQClass_QuarvoCxView* AView) {
    if (!AView || !FQuarvoCxDataSource) return;
    // Both options are read before Reset, so that clearing AView cannot alter what is written back
    // below.
    const bool shortNames = HeaderShortNames();
    const bool units = HeaderUnits();
    AView->Reset();
    const auto& keys = FSortFilterProxy->SortKeys();
    for (int c = 0; c < ColumnCount(); ++c) {
        // A column without a field gets an entry too, but without a name, unit or decimals.
        auto* entry = AView->Columns()->AddClassToCollection<TQClass_QuarvoCxColumn>();
        const TQClass_FieldDef* field = FQuarvoCxDataSource->FieldDefOf(ColumnFieldIndex(c));
        if (field) entry->SetFieldName(field->Field_Name());
        entry->SetColIndex(ColumnPosition(c));
        entry->SetVisible(!BandView(c)->isColumnHidden(c));
        entry->SetWidth(BandView(c)->columnWidth(c));
        entry->SetGroupIndex(ColumnGroupIndex(c));
        // The place in the key list becomes the sort index. With sort keys on column 4 and then
        // column 2, column 4 stores 0, column 2 stores 1 and the others store -1 with gcx_soNone.
        const auto key = std::find_if(keys.begin(), keys.end(), [c](const auto& k) { return k.Column == c; });
        entry->SetSortOrder(key == keys.end() ? TQuarvoCxSortOrder::gcx_soNone : StoredSortOrder(key->Order));
        entry->SetSortIndex(key == keys.end() ? -1 : int(key - keys.begin()));
        if (field) {
            entry->SetUserEditUnitSymbol(field->UserEditUnitSymbol);
            // The clamp comes before the narrowing cast: 300 is stored as 255, where the bare cast
            // would give 44, and a negative number becomes 0.
            entry->SetUserEditUnitDecimals(quint8(std::clamp(field->UserEditUnitDecimals, 0, 255)));
        }
    }
    AView->SetShortNamesInHeader(shortNames);
    AView->SetFieldUnitsInHeader(units);
    // ApplyViewSettings loads the filter from the hex form alone. The text is a caption made with
    // the present column captions, and the criteria count by field index, hence the conversion to
    // a column.
    AView->Filter()->SetFilterHex(FFilterCriteria.SaveToHex());
    AView->Filter()->SetFilterText(FFilterCriteria.Caption([this](int FieldIndex) {
        return ColumnCaption(FQuarvoCxDataSource->ColumnOfField(FieldIndex));
    }));
    AView->SetFilterActive(FFilterCriteria.Active());
    const QStringList& captions = FFilterCriteria.MRUFilters();
    const QStringList& hexes = FFilterCriteria.MRUFilterHexes();
    for (int i = 0; i < captions.size(); ++i) {
        auto* filter = AView->MRUFilters()->AddClassToCollection<TQClass_QuarvoCxFilter>();
        // The two lists run in parallel; value() yields an empty string if the second one is
        // shorter.
        filter->SetFilterHex(hexes.value(i));
        filter->SetFilterText(captions[i]);
    }
    AView->SetFooterVisible(FooterVisible());
    // The box's own hidden flag is asked, not isVisible, which would also be false while the
    // window around it is not shown.
    AView->SetGroupByBoxVisible(!FGroupByBox->isHidden());
    // Summaries come last because they are written into the column entries made above, found by
    // field name. An item whose column has no field is left out.
    for (const TFooterItem& item : FFooterItems) {
        const TQClass_FieldDef* field = FQuarvoCxDataSource->FieldDefOf(ColumnFieldIndex(item.Column));
        if (!field) continue;
        for (int i = 0; i < AView->Columns()->Count(); ++i)
            if (TQClass_QuarvoCxColumn* entry = AView->Columns()->Column(i);
                entry && SameText(entry->FieldName(), field->Field_Name()))
                entry->SetFooterSummaryKind(item.Kind);
    }
}

void TQuarvoCxTableView::ApplyViewSettings(TQClass_QuarvoCxView* AView) {
    if (!AView || !FQuarvoCxDataSource) return;
    // Keeps FocusedCellChanged quiet while columns move and hide; the scope puts the old value
    // back on leaving, also after an exception.
    const ScopedValue building(FInBuildColumns, true);
    // The items are built anew from the entries, so summaries of the view shown before do not
    // remain.
    FFooterItems.clear();
    std::vector<std::pair<int, TQuarvoCxSortFilterProxy::TSortKey>> sortKeys;   // sort index, key
    std::vector<std::pair<int, int>> groupColumns;                              // group index, column
    for (int i = 0; i < AView->Columns()->Count(); ++i) {
        TQClass_QuarvoCxColumn* entry = AView->Columns()->Column(i);
        const int c = entry ? ColumnByFieldName(entry->FieldName()) : -1;
        // An entry whose field name matches no column is passed over, so a view saved for other
        // fields still applies to those that exist.
        if (c < 0) continue;
        QTableView* view = BandView(c);
        QHeaderView* header = view->horizontalHeader();
        // A stored position is held within the columns at hand: 12 in a table of 10 becomes 9, and
        // -1 becomes 0.
        header->moveSection(header->visualIndex(c), std::clamp(entry->ColIndex(), 0, ColumnCount() - 1));
        view->setColumnHidden(c, !entry->Visible());
        // A width of -1 stands for "not set" and leaves the present width alone.
        if (entry->Width() != -1) view->setColumnWidth(c, entry->Width());
        // Group and sort columns are only collected here, because the entries come in column order
        // and not in the order of grouping or sorting.
        if (entry->GroupIndex() >= 0) groupColumns.emplace_back(entry->GroupIndex(), c);
        if (entry->SortOrder() != TQuarvoCxSortOrder::gcx_soNone)
            sortKeys.push_back({entry->SortIndex(),
                                {c, entry->SortOrder() == TQuarvoCxSortOrder::gcx_soAscending
                                        ? Qt::AscendingOrder
                                        : Qt::DescendingOrder}});
        TQClass_FieldDef* field = FQuarvoCxDataSource->FieldDefOf(ColumnFieldIndex(c));
        if (field && !entry->UserEditUnitSymbol().isEmpty()) {
            TQClass_QUnitSystem* units = QuarvoUnitSystem;
            // A saved unit holds only if the field's own unit converts to it. Otherwise it is
            // cleared in the field and in the entry too, so that it is not tried again. The
            // validation options are prepared anew in both cases, as the unit may have changed.
            if (units && units->IsConvertable(field->Field_Unit(), entry->UserEditUnitSymbol())) {
                field->UserEditUnitSymbol = entry->UserEditUnitSymbol();
                field->UserEditUnitDecimals = entry->UserEditUnitDecimals();
            } else {
                entry->SetUserEditUnitSymbol(QString());
                field->UserEditUnitSymbol.clear();
            }
            field->PrepareValidationOptions();
        }
        if (entry->FooterSummaryKind() != TQuarvoCxSummaryKind::gcx_skNone)
            FFooterItems.push_back({c, entry->FooterSummaryKind(), QString()});
    }
    const int invid = ColumnByFieldName(QStringLiteral("INVID"));
    // Done after the loop, since the moves of other columns could push INVID away from the front
    // of its band again.
    if (invid >= 0) BandView(invid)->horizontalHeader()->moveSection(ColumnPosition(invid), 0);
    // Entries (1, column 2) and (0, column 4) give column 4 as the first key and column 2 as the
    // second. Equal indexes keep the order of the entries.
    std::stable_sort(sortKeys.begin(), sortKeys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TQuarvoCxSortFilterProxy::TSortKey> keys;
    for (const auto& [index, key] : sortKeys) keys.push_back(key);
    std::stable_sort(groupColumns.begin(), groupColumns.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> groups;
    for (const auto& [index, column] : groupColumns) groups.push_back(column);
    SetGroupColumns(groups);
    FSortFilterProxy->SetSortKeys(keys);
    FMainView->horizontalHeader()->setSortIndicatorShown(!keys.empty());
    // The header has a single sort indicator, so it shows the first key only.
    if (!keys.empty()) FMainView->horizontalHeader()->setSortIndicator(keys[0].Column, keys[0].Order);

    FFilterCriteria.LoadFromHex(AView->Filter()->FilterHex());
    FFilterCriteria.SetActive(AView->FilterActive());
    // The view's recent filters join those used before.
    for (int i = 0; i < AView->MRUFilters()->Count(); ++i) {
        const TQClass_QuarvoCxFilter* filter = AView->MRUFilters()->Filter(i);
        // Each recent filter is loaded into a scratch object first. One that cannot be read is
        // dropped, and the active criteria stay untouched by the trial.
        TQuarvoCxFilterCriteria check;
        if (filter && check.LoadFromHex(filter->FilterHex()))
            FFilterCriteria.AppendMRUFilter(filter->FilterText(), filter->FilterHex());
    }
    SetFooterVisible(AView->FooterVisible());
    // A detail view does not show the box, even if the saved view asks for it.
    FGroupByBox->setVisible(IsTopLevel() && AView->GroupByBoxVisible());
    FFixedView->UpdateFixedWidth();
    SetHeaderCaptions(AView->ShortNamesInHeader(), AView->FieldUnitsInHeader());
    SetHeaderStyles();
    FilterChanged();
    // Must follow the loop: the new items have no format yet, and the decimals come from
    // validation options that a changed unit has renewed.
    UpdateFooterFormats();
    if (FParentGrid) FParentGrid->ColumnChartFollow(this);
}

void TQuarvoCxTableView::ApplyCurrentViewSettings() {
    const QString name = FParentGrid ? FParentGrid->CurrentViewSettingsName() : QString();
    // Without a grid the empty name is looked up. If no view is found, the arrangement on screen
    // stays.
    if (TQClass_QuarvoCxView* view = FQuarvoCxUserView->FindView(name)) ApplyViewSettings(view);
}

void TQuarvoCxTableView::ResetViewSettings() {
    if (!FQuarvoCxDataSource) return;
    const ScopedValue building(FInBuildColumns, true);
    for (int c = 0; c < ColumnCount(); ++c) {
        for (QTableView* view : {static_cast<QTableView*>(FFixedView), static_cast<QTableView*>(FMainView)})
            view->horizontalHeader()->moveSection(view->horizontalHeader()->visualIndex(c), c);
        if (TQClass_FieldDef* field = FQuarvoCxDataSource->FieldDefOf(ColumnFieldIndex(c))) {
            field->UserEditUnitSymbol.clear();
            field->UserEditUnitDecimals = 0;
            field->PrepareValidationOptions();
        }
    }
    ApplyFixedBand();
    SetGroupColumns({});
    FSortFilterProxy->SetSortKeys({});
    FMainView->horizontalHeader()->setSortIndicatorShown(false);
    FFooterItems.clear();
    FFilterCriteria.Clear();
    FFilterCriteria.SetActive(false);
    // Applying a view adds to the recent filters; a reset empties them.
    FFilterCriteria.ClearMRUFilters();
    SetFooterVisible(false);
    FGroupByBox->setVisible(IsTopLevel());
    // Stored only after sorting, grouping, filter and footer are cleared, so the default view
    // takes over the cleared state. The empty last view then means that no named view is in use.
    StoreViewSettings(FQuarvoCxUserView->DefaultViewNeeded());
    FQuarvoCxUserView->SetLastView(QString());
    const TQClass_QuarvoCxView* view = FQuarvoCxUserView->DefaultViewNeeded();
    // Short names and units outlast the reset, because StoreViewSettings has just written the
    // options in force into this view.
    SetHeaderCaptions(view->ShortNamesInHeader(), view->FieldUnitsInHeader());
    SetHeaderStyles();
    InitializeColWidths();
    FilterChanged();
    if (FParentGrid) FParentGrid->ColumnChartFollow(this);
}

void TQuarvoCxTableView::CopyHeaderOptionsToStoredViews() {
    TQClass_Table* table = QuarvoTable();
    const TQClass_TableDescription* description = table ? table->TableStructure()->GetDescription() : nullptr;
    // The options are carried over only for tables of this type; for others the method does
    // nothing.
    if (!description || description->Tab_Type() != 17) return;
    const QString key = QStringLiteral("ChildWindows\\MesEdit\\") + table->TableStructure()->GetStructureDescriptor();
    const QString section = QStringLiteral("ViewSettings");
    TStringList values;
    try {
        // Only the names of the values are needed here; each one is loaded by name in the loop.
        UserRegReadSection(key, section, values);
    } catch (const std::exception&) {
        return;
    }
    for (int i = 0; i < values.Count(); ++i) {
        // The try block lies inside the loop, so that one bad value does not keep the rest from
        // being updated.
        try {
            // Each stored set is loaded into an object of its own, so the views this table view is
            // using are not touched.
            auto stored = CreateRoot<TQClass_QuarvoCxUserView>();
            stored->LoadQuarvoClassFromStreamRegistry(key, section, values.Strings(i));
            TQClass_QuarvoCxView* unnamed = stored->FindView(QString());
            // Only the unnamed view takes the options. A set without one is not written back, and
            // named views keep their own.
            if (!unnamed) continue;
            unnamed->SetShortNamesInHeader(HeaderShortNames());
            unnamed->SetFieldUnitsInHeader(HeaderUnits());
            stored->SaveQuarvoClassToStreamRegistry(key, section, values.Strings(i));
        } catch (const std::exception&) {
            // A value that cannot be read or written is left as it is.
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Footer summaries

bool TQuarvoCxTableView::FooterVisible() const {
    // False before the footer is first created, and independent of whether the window around it is
    // shown.
    return FFooter && !FFooter->isHidden();
}

void TQuarvoCxTableView::SetFooterVisible(bool Value) {
    if (!FFooter) {
        // The footer is made when first shown; hiding one that does not exist creates nothing.
        // Later calls only switch its visibility, so the connections below are made once.
        if (!Value) return;
        FFooter = new TQuarvoCxFooter(this, FContainer);
        auto* layout = static_cast<QVBoxLayout*>(FContainer->layout());
        // Inserting at the place of the filter box puts the footer directly above it. The cast
        // relies on the container having a vertical box layout.
        layout->insertWidget(layout->indexOf(FFilterBox), FFooter);
        for (QTableView* view : {static_cast<QTableView*>(FFixedView), static_cast<QTableView*>(FMainView)}) {
            // The cells are placed from the column geometry at painting time, so a repaint is
            // enough after resizing, moving or scrolling. With FFooter as the context, the
            // connections end when it is destroyed.
            connect(view->horizontalHeader(), &QHeaderView::sectionResized, FFooter, [this] { FFooter->update(); });
            connect(view->horizontalHeader(), &QHeaderView::sectionMoved, FFooter, [this] { FFooter->update(); });
            connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, FFooter, [this] { FFooter->update(); });
        }
        // The sums are not kept anywhere; a repaint computes them again from the rows.
        connect(FSortFilterProxy, &QAbstractItemModel::dataChanged, FFooter, [this] { FFooter->update(); });
        connect(FSortFilterProxy, &QAbstractItemModel::layoutChanged, FFooter, [this] { FFooter->update(); });
        connect(FSortFilterProxy, &QAbstractItemModel::modelReset, FFooter, [this] { FFooter->update(); });
    }
    FFooter->setVisible(Value);
}

QWidget* TQuarvoCxTableView::Footer() const {
    return FFooter;
}

void TQuarvoCxTableView::SetFooterSummary(const QString& FieldName, TQuarvoCxSummaryKind AKind) {
    const int column = ColumnByFieldName(FieldName);
    if (column < 0) return;
    // The old item goes before a new one is added, so a column has at most one, which the lookups
    // by column rely on. Choosing gcx_skNone just removes it.
    FFooterItems.erase(std::remove_if(FFooterItems.begin(), FFooterItems.end(),
                                      [column](const TFooterItem& item) { return item.Column == column; }),
                       FFooterItems.end());
    if (AKind != TQuarvoCxSummaryKind::gcx_skNone) FFooterItems.push_back({column, AKind, QString()});
    UpdateFooterFormats();
}

void TQuarvoCxTableView::FooterMenuPopup(int AColumn) {
    if (AColumn < 0 || AColumn >= ColumnCount()) return;
    using enum TQuarvoCxSummaryKind;
    static constexpr std::pair<TQuarvoCxSummaryKind, const char*> Items[] = {
        {gcx_skNone, "None"}, {gcx_skSum, "Sum"},     {gcx_skMin, "Min"},
        {gcx_skMax, "Max"},   {gcx_skCount, "Count"}, {gcx_skAverage, "Average"}};
    // The menu is built once and used for every column; what differs between columns is set
    // further down at each call.
    if (!FFooterMenu) {
        FFooterMenu = new QMenu(FContainer);
        auto* group = new QActionGroup(FFooterMenu);
        for (const auto& [kind, text] : Items) {
            QAction* action = FFooterMenu->addAction(KitText(TKitTextArea::kta_GridMenus, QLatin1String(text)));
            action->setObjectName(QLatin1String(text));
            action->setCheckable(true);
            action->setData(int(kind));
            // An action group is exclusive by default, so one kind is checked at a time.
            group->addAction(action);
            // The column is read from FFooterMenuColumn when the entry is chosen. A captured
            // AColumn would tie the shared menu to the column it was first opened for.
            connect(action, &QAction::triggered, this, [this, kind = kind] {
                GuardedCall([&] {
                    const TQClass_FieldDef* field =
                        FQuarvoCxDataSource ? FQuarvoCxDataSource->FieldDefOf(ColumnFieldIndex(FFooterMenuColumn))
                                            : nullptr;
                    if (field) SetFooterSummary(field->Field_Name(), kind);
                });
            });
        }
    }
    FFooterMenuColumn = AColumn;
    const TQClass_FieldDef* field = FQuarvoCxDataSource ? FQuarvoCxDataSource->FieldDefOf(ColumnFieldIndex(AColumn))
                                                        : nullptr;
    const bool numeric = field && field->FieldTypeNumeric();
    const TQuarvoCxSummaryKind current = FooterSummaryKind(AColumn);
    for (QAction* action : FFooterMenu->actions()) {
        const auto kind = TQuarvoCxSummaryKind(action->data().toInt());
        action->setChecked(kind == current);
        // Text and other non-numeric fields offer only None and Count. Without a field all entries
        // are disabled.
        action->setEnabled(field && (numeric || kind == gcx_skNone || kind == gcx_skCount));
    }
}

void TQuarvoCxTableView::PopupFooterMenu(int AColumn, const QPoint& AGlobalPos) {
    FooterMenuPopup(AColumn);
    // FooterMenuPopup returns early for a column out of range and leaves the earlier column in
    // place. The comparison then keeps the menu of that other column from opening.
    if (FFooterMenu && FFooterMenuColumn == AColumn) FFooterMenu->popup(AGlobalPos);
}

TQuarvoCxSummaryKind TQuarvoCxTableView::FooterSummaryKind(int AColumn) const {
    for (const TFooterItem& item : FFooterItems)
        if (item.Column == AColumn) return item.Kind;
    return TQuarvoCxSummaryKind::gcx_skNone;
}

QString TQuarvoCxTableView::FooterSummaryFormat(int AColumn) const {
    for (const TFooterItem& item : FFooterItems)
        if (item.Column == AColumn) return item.Format;
    return QString();
}

void TQuarvoCxTableView::UpdateFooterFormats() {
    if (!FQuarvoCxDataSource) return;
    for (TFooterItem& item : FFooterItems) {
        if (item.Kind == TQuarvoCxSummaryKind::gcx_skCount) {
            item.Format = QStringLiteral("0");   // a count is a whole number over any field
            continue;
        }
        const TQClass_FieldDef* field = FQuarvoCxDataSource->FieldDefOf(ColumnFieldIndex(item.Column));
        // Without a numeric field there are no decimals to derive, so the item keeps the format it
        // has.
        if (!field || !field->FieldTypeNumeric()) continue;
        QString f = QStringLiteral("0");
        if (field->IsDouble()) {
            const TQClass_FieldValidate* options = field->ValidateOptions();
            // The digits follow the field's largest number of decimals: 3 gives "0.000".
            f = QStringLiteral("0.") + QString(options ? options->ValidateFloatMaxDec() : 0, QLatin1Char('0'));
        } else if (item.Kind == TQuarvoCxSummaryKind::gcx_skAverage) {
            // The average of whole numbers need not be whole: 1 and 2 give 1.50.
            f = QStringLiteral("0.00");
        }
        // Builds one section for positive values and zero and one for negative values, parted by a
        // semicolon. For SUM with two decimals this is "SUM=0.00;SUM=-0.00"; the second section
        // writes the minus sign itself.
        const auto sections = [&f](const char* AName) {
            const QString name = QLatin1String(AName);
            return name + QLatin1Char('=') + f + QLatin1Char(';') + name + QStringLiteral("=-") + f;
        };
        switch (item.Kind) {
        case TQuarvoCxSummaryKind::gcx_skSum: item.Format = sections("SUM"); break;
        case TQuarvoCxSummaryKind::gcx_skMin: item.Format = sections("MIN"); break;
        case TQuarvoCxSummaryKind::gcx_skMax: item.Format = sections("MAX"); break;
        case TQuarvoCxSummaryKind::gcx_skAverage: item.Format = sections("AVG"); break;
        default: break;
        }
    }
    // The item formats have changed, so the texts already painted are out of date.
    if (FFooter) FFooter->update();
}

QString TQuarvoCxTableView::FooterSummaryText(int AColumn) const {
    if (!FQuarvoCxDataSource) return QString();
    const auto item = std::find_if(FFooterItems.begin(), FFooterItems.end(),
                                   [AColumn](const TFooterItem& i) { return i.Column == AColumn; });
    if (item == FFooterItems.end()) return QString();
    const int fieldIndex = ColumnFieldIndex(AColumn);
    int count = 0;
    double sum = 0;
    // The infinities mark "no number seen yet": the first number replaces both, and a bound that
    // is still infinite at the end yields an empty text.
    double minimum = std::numeric_limits<double>::infinity();
    double maximum = -std::numeric_limits<double>::infinity();
    // Only rows that pass the filter count. All of them are read at each call, and the footer
    // calls this for each column when it paints, so work added in this loop is felt on large
    // tables.
    for (int row = 0; row < FilteredRowCount(); ++row) {
        const TQClass_Record* record =
            FQuarvoCxDataSource->GetRecordHandle(FSortFilterProxy->mapToSource(FSortFilterProxy->index(row, 0)).row());
        if (!record) continue;
        const QVariant value = FQuarvoCxDataSource->GetValue(record, fieldIndex);
        // Empty values take no part, not even in the count. The values 4, null and 10 give a count
        // of 2, a sum of 14 and an average of 7.
        if (VarIsClear(value) || VarIsNull(value)) continue;
        ++count;
        // A count works over any field type, so the value is not converted to a number for it.
        if (item->Kind == TQuarvoCxSummaryKind::gcx_skCount || !VarIsNumeric(value)) continue;
        const double v = VarAsDouble(value);
        sum += v;
        minimum = std::min(minimum, v);
        maximum = std::max(maximum, v);
    }
    double result = 0;
    switch (item->Kind) {
    case TQuarvoCxSummaryKind::gcx_skCount: result = count; break;
    // Over no values the sum still shows as 0, whereas minimum, maximum and average return an
    // empty text.
    case TQuarvoCxSummaryKind::gcx_skSum: result = sum; break;
    case TQuarvoCxSummaryKind::gcx_skMin:
        if (!std::isfinite(minimum)) return QString();
        result = minimum;
        break;
    case TQuarvoCxSummaryKind::gcx_skMax:
        if (!std::isfinite(maximum)) return QString();
        result = maximum;
        break;
    case TQuarvoCxSummaryKind::gcx_skAverage:
        // Also guards the division below.
        if (count == 0) return QString();
        result = sum / count;
        break;
    default: return QString();
    }
    // The format is the one left by UpdateFooterFormats. A sum of 14 over a whole-number field
    // reads "SUM=14", while a count is the bare number.
    return FormatFloat(item->Format, result);
}

} // namespace quarvo
