/*
 * Keeps the saved grid views as a tree of objects with numbered properties: a user view holds the
 * views, and each view holds its columns, its filter and its recently used filters. The
 * InitProperties methods declare the slots that the accessors in the header read and write by the
 * same numbers, and set the defaults. The collection classes name their item class and hand out
 * typed items. All look-ups by name go through FindView; the ViewNeeded methods build on it and
 * append what is missing.
 */
#include "ui/grid/TQClass_QuarvoCxUserView.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Property.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

#include <QVariant>

namespace quarvo {

// Each class declared with QUARVO_CLASS in the header has its line here and its number in
// RegisterQuarvoCxUserViewClasses; a new class needs both.
QUARVO_CLASS_IMPL(TQClass_QuarvoCxColumn)
QUARVO_CLASS_IMPL(TQClass_QuarvoCxColumns)
QUARVO_CLASS_IMPL(TQClass_QuarvoCxFilter)
QUARVO_CLASS_IMPL(TQClass_QuarvoCxFilters)
QUARVO_CLASS_IMPL(TQClass_QuarvoCxView)
QUARVO_CLASS_IMPL(TQClass_QuarvoCxViews)
QUARVO_CLASS_IMPL(TQClass_QuarvoCxUserView)

// ---------------------------------------------------------------------------------------------------------------
// Columns

void TQClass_QuarvoCxColumn::InitProperties() {
    inherited::InitProperties();
    // Number and type must agree with the accessors: slot 1 is read by GetPVString, slot 2 by
    // GetPVInt32.
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyInt32>(2);
    // The default is written only when InitProperty answers true; on false the current value
    // stays.
    if (InitProperty<TQ_PropertyByte>(3)) SetVisible(true);
    if (InitProperty<TQ_PropertyInt32>(4)) SetWidth(-1);
    if (InitProperty<TQ_PropertyInt32>(5)) SetGroupIndex(-1);
    InitProperty<TQ_PropertyByte>(6);
    if (InitProperty<TQ_PropertyInt32>(7)) SetSortIndex(-1);
    InitProperty<TQ_PropertyByte>(8);
    InitProperty<TQ_PropertyString>(9);
    InitProperty<TQ_PropertyByte>(10);
}

QVariant TQClass_QuarvoCxColumn::GetSortValue() const {
    // A number rather than text, so column 2 sorts before column 10.
    return QVariant(qint32(ColIndex()));
}

void TQClass_QuarvoCxColumns::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QuarvoCxColumn::Class());
}

void TQClass_QuarvoCxColumns::AfterInitProperties() {
    inherited::AfterInitProperties();
    // Items with ColIndex 2, 0, 1 end up as 0, 1, 2, so Column(0) is the one with ColIndex 0.
    // SetColIndex does not sort, so later changes leave the order as it is.
    SortUp(false);
}

void TQClass_QuarvoCxColumns::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    // Must name the class that InitProperties loads and Column casts to.
    CollectionOptions.CollectionClass = TQClass_QuarvoCxColumn::Class();
}

TQClass_QuarvoCxColumn* TQClass_QuarvoCxColumns::Column(int AIndex) const {
    // The cast gives null for an item of another class, so callers have to test the result.
    return dynamic_cast<TQClass_QuarvoCxColumn*>(CollectionItemClass(AIndex));
}

// ---------------------------------------------------------------------------------------------------------------
// Filters

void TQClass_QuarvoCxFilter::InitProperties() {
    inherited::InitProperties();
    // This class serves twice: as the view's own filter in slot 3 and as the item of its recently
    // used filters in slot 5.
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
}

void TQClass_QuarvoCxFilters::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QuarvoCxFilter::Class());
}

void TQClass_QuarvoCxFilters::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_QuarvoCxFilter::Class();
}

TQClass_QuarvoCxFilter* TQClass_QuarvoCxFilters::Filter(int AIndex) const {
    return dynamic_cast<TQClass_QuarvoCxFilter*>(CollectionItemClass(AIndex));
}

// ---------------------------------------------------------------------------------------------------------------
// One view

void TQClass_QuarvoCxView::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitQuarvoClass(TQClass_QuarvoCxColumns::Class(), 2);
    InitQuarvoClass(TQClass_QuarvoCxFilter::Class(), 3);
    InitProperty<TQ_PropertyByte>(4);
    InitQuarvoClass(TQClass_QuarvoCxFilters::Class(), 5);
    InitProperty<TQ_PropertyByte>(6);
    InitProperty<TQ_PropertyByte>(7);
    InitProperty<TQ_PropertyByte>(8);
    // The only flag of a view that starts as true; the other flags get no default here.
    if (InitProperty<TQ_PropertyByte>(9)) SetFieldUnitsInHeader(true);
}

QString TQClass_QuarvoCxView::GUIViewName() const {
    return IsAutoSaveUserView() ? QStringLiteral("<") + GetText(8808) + QStringLiteral(">") : ViewName();
}

QString TQClass_QuarvoCxView::HeaderNamesMenuCaption() const {
    return CapitalizeFirst(GetText(ShortNamesInHeader() ? 6301 : 6312));
}

QString TQClass_QuarvoCxView::HeaderUnitsMenuCaption() const {
    return GetText(FieldUnitsInHeader() ? 5291 : 5290);
}

// ResetProperties clears the name too, so the three values are copied out first and written back
// afterwards. Without its name a named view would pass for the default view, and FindView would no
// longer find it. Pointers to the columns or filters taken before the call must not be used after
// it.
void TQClass_QuarvoCxView::Reset() {
    const QString name = ViewName();
    const bool shortNames = ShortNamesInHeader();
    const bool units = FieldUnitsInHeader();
    ResetProperties();
    SetViewName(name);
    SetShortNamesInHeader(shortNames);
    SetFieldUnitsInHeader(units);
}

// ---------------------------------------------------------------------------------------------------------------
// The views

void TQClass_QuarvoCxViews::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QuarvoCxView::Class());
}

void TQClass_QuarvoCxViews::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_QuarvoCxView::Class();
}

TQClass_QuarvoCxView* TQClass_QuarvoCxViews::View(int AIndex) const {
    return dynamic_cast<TQClass_QuarvoCxView*>(CollectionItemClass(AIndex));
}

void TQClass_QuarvoCxViews::GetViewNames(TStringList& List, bool AddAutoSaveUserView) const {
    List.Clear();
    for (int i = 0; i < Count(); ++i) {
        TQClass_QuarvoCxView* view = View(i);
        if (!view || (view->IsAutoSaveUserView() && !AddAutoSaveUserView)) continue;
        List.AddObject(view->GUIViewName(), view);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The user's views of one table view

void TQClass_QuarvoCxUserView::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitQuarvoClass(TQClass_QuarvoCxViews::Class(), 2);
    InitProperty<TQ_PropertyString>(3);
}

TSTMIdf TQClass_QuarvoCxUserView::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_CxUserView, OldStreamClassID);
}

// Compares the stored ViewName, not the displayed one, so an empty name finds the default view and
// its "<...>" caption does not. If two views share a name, the first wins.
TQClass_QuarvoCxView* TQClass_QuarvoCxUserView::FindView(const QString& ViewName) const {
    const TQClass_QuarvoCxViews* views = Views();
    if (!views) return nullptr;
    for (int i = 0; i < views->Count(); ++i) {
        TQClass_QuarvoCxView* view = views->View(i);
        if (view && AnsiSameText(view->ViewName(), ViewName)) return view;
    }
    return nullptr;
}

TQClass_QuarvoCxView* TQClass_QuarvoCxUserView::DefaultViewNeeded() {
    if (TQClass_QuarvoCxView* view = FindView(QString())) return view;
    // The new view is left unnamed, so the next FindView with an empty name returns it and no
    // second one is appended.
    return Views()->AddClassToCollection<TQClass_QuarvoCxView>();
}

// The default view is created even when LastView names another one. A LastView that matches no
// view is left as it stands.
TQClass_QuarvoCxView* TQClass_QuarvoCxUserView::ViewNeeded() {
    TQClass_QuarvoCxView* defaultView = DefaultViewNeeded();
    if (LastView().isEmpty()) return defaultView;
    TQClass_QuarvoCxView* view = FindView(LastView());
    return view ? view : defaultView;
}

TQClass_QuarvoCxView* TQClass_QuarvoCxUserView::ViewNeeded(const QString& ViewName) {
    if (ViewName.isEmpty()) return DefaultViewNeeded();
    if (TQClass_QuarvoCxView* view = FindView(ViewName)) return view;
    auto* view = Views()->AddClassToCollection<TQClass_QuarvoCxView>();
    // A freshly appended view has no name and would count as a default view until this line.
    // Asking for "a" when "A" exists never gets here, as FindView ignores case.
    view->SetViewName(ViewName);
    return view;
}

// An empty name deletes the default view; DefaultViewNeeded appends a new one when next asked.
// LastView is not touched, so if it named the deleted view, ViewNeeded() falls back to the default
// view.
void TQClass_QuarvoCxUserView::DeleteView(const QString& ViewName) {
    if (TQClass_QuarvoCxView* view = FindView(ViewName)) Views()->FreeCollectionItem(view);
}

// The numbers are those the header states for each class and do not follow the order of the
// definitions above: the view, 1083, comes before the filter, 1084.
void RegisterQuarvoCxUserViewClasses() {
    RegisterQuarvoClass(TQClass_QuarvoCxColumn::Class(), 1081);
    RegisterQuarvoClass(TQClass_QuarvoCxColumns::Class(), 1082);
    RegisterQuarvoClass(TQClass_QuarvoCxView::Class(), 1083);
    RegisterQuarvoClass(TQClass_QuarvoCxFilter::Class(), 1084);
    RegisterQuarvoClass(TQClass_QuarvoCxFilters::Class(), 1085);
    RegisterQuarvoClass(TQClass_QuarvoCxViews::Class(), 1086);
    RegisterQuarvoClass(TQClass_QuarvoCxUserView::Class(), 1087);
}

} // namespace quarvo
