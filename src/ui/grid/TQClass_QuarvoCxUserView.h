// The saved views of one grid table view: one unnamed default view, which holds the layout last used when no named
// view was chosen, and any number of named views, each with its columns, filter, recently used filters, footer and
// header settings. The user-view object is stored as a binary class stream of its own ("Quarvo-QuarvoCxUserView").
//
// View names are compared without regard to case. No look-up raises: a missing name gives none, and ViewNeeded
// answers with the default view when LastView names no view.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TStringList;

enum class TQuarvoCxSortOrder : quint8 { gcx_soNone, gcx_soAscending, gcx_soDescending };
QUARVO_ENUM_RANGE(TQuarvoCxSortOrder, gcx_soNone, gcx_soDescending)

enum class TQuarvoCxSummaryKind : quint8 { gcx_skNone, gcx_skSum, gcx_skMin, gcx_skMax, gcx_skCount, gcx_skAverage };
QUARVO_ENUM_RANGE(TQuarvoCxSummaryKind, gcx_skNone, gcx_skAverage)

// Class 1081: 1 FieldName, 2 ColIndex (32 bits), 3 Visible (byte, true), 4 Width (32 bits, -1 keeps the width),
// 5 GroupIndex (-1), 6 SortOrder (byte), 7 SortIndex (-1), 8 FooterSummaryKind (byte), 9 UserEditUnitSymbol,
// 10 UserEditUnitDecimals (byte). Its sort value is ColIndex.
class TQClass_QuarvoCxColumn : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoCxColumn, TQ_Quarvo)
public:
    void InitProperties() override;
    QVariant GetSortValue() const override;

    QString FieldName() const { return GetPVString(1); }
    void SetFieldName(const QString& Value) { SetPVString(1, Value); }
    int ColIndex() const { return GetPVInt32(2); }
    void SetColIndex(int Value) { SetPVInt32(2, Value); }
    bool Visible() const { return GetPVBoolean(3); }
    void SetVisible(bool Value) { SetPVBoolean(3, Value); }
    int Width() const { return GetPVInt32(4); }
    void SetWidth(int Value) { SetPVInt32(4, Value); }
    int GroupIndex() const { return GetPVInt32(5); }
    void SetGroupIndex(int Value) { SetPVInt32(5, Value); }
    TQuarvoCxSortOrder SortOrder() const { return static_cast<TQuarvoCxSortOrder>(GetPVByte(6)); }
    void SetSortOrder(TQuarvoCxSortOrder Value) { SetPVByte(6, quint8(Value)); }
    int SortIndex() const { return GetPVInt32(7); }
    void SetSortIndex(int Value) { SetPVInt32(7, Value); }
    TQuarvoCxSummaryKind FooterSummaryKind() const { return static_cast<TQuarvoCxSummaryKind>(GetPVByte(8)); }
    void SetFooterSummaryKind(TQuarvoCxSummaryKind Value) { SetPVByte(8, quint8(Value)); }
    QString UserEditUnitSymbol() const { return GetPVString(9); }
    void SetUserEditUnitSymbol(const QString& Value) { SetPVString(9, Value); }
    quint8 UserEditUnitDecimals() const { return GetPVByte(10); }
    void SetUserEditUnitDecimals(quint8 Value) { SetPVByte(10, Value); }
};

// Class 1082: the columns, sorted ascending by ColIndex each time they are declared or loaded.
class TQClass_QuarvoCxColumns : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoCxColumns, TQ_Quarvo)
public:
    void InitProperties() override;
    void AfterInitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_QuarvoCxColumn* Column(int AIndex) const;
};

// Class 1084: 1 FilterHex ("Hex:" and two upper-case hexadecimal digits per byte of the filter's stored form;
// empty: no criteria), 2 FilterText (the filter as the user reads it).
class TQClass_QuarvoCxFilter : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoCxFilter, TQ_Quarvo)
public:
    void InitProperties() override;
    QString FilterHex() const { return GetPVString(1); }
    void SetFilterHex(const QString& Value) { SetPVString(1, Value); }
    QString FilterText() const { return GetPVString(2); }
    void SetFilterText(const QString& Value) { SetPVString(2, Value); }
};

// Class 1085: the recently used filters, in order.
class TQClass_QuarvoCxFilters : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoCxFilters, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_QuarvoCxFilter* Filter(int AIndex) const;
};

// Class 1083: 1 ViewName (empty for the default view), 2 Columns (child), 3 Filter (child), 4 FilterActive,
// 5 MRUFilters (child), 6 FooterVisible, 7 GroupByBoxVisible, 8 ShortNamesInHeader (false), 9 FieldUnitsInHeader
// (true); the flags are bytes.
class TQClass_QuarvoCxView : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoCxView, TQ_Quarvo)
public:
    void InitProperties() override;

    QString ViewName() const { return GetPVString(1); }
    void SetViewName(const QString& Value) { SetPVString(1, Value); }
    TQClass_QuarvoCxColumns* Columns() const { return GetObjectAs<TQClass_QuarvoCxColumns>(2); }
    TQClass_QuarvoCxFilter* Filter() const { return GetObjectAs<TQClass_QuarvoCxFilter>(3); }
    bool FilterActive() const { return GetPVBoolean(4); }
    void SetFilterActive(bool Value) { SetPVBoolean(4, Value); }
    TQClass_QuarvoCxFilters* MRUFilters() const { return GetObjectAs<TQClass_QuarvoCxFilters>(5); }
    bool FooterVisible() const { return GetPVBoolean(6); }
    void SetFooterVisible(bool Value) { SetPVBoolean(6, Value); }
    bool GroupByBoxVisible() const { return GetPVBoolean(7); }
    void SetGroupByBoxVisible(bool Value) { SetPVBoolean(7, Value); }
    bool ShortNamesInHeader() const { return GetPVBoolean(8); }
    void SetShortNamesInHeader(bool Value) { SetPVBoolean(8, Value); }
    bool FieldUnitsInHeader() const { return GetPVBoolean(9); }
    void SetFieldUnitsInHeader(bool Value) { SetPVBoolean(9, Value); }

    // The default view has no name.
    bool IsAutoSaveUserView() const { return ViewName().isEmpty(); }
    // "<" text 8808 ">" for the default view, else ViewName.
    QString GUIViewName() const;
    // What a click on the header items switches to: text 6301 (with short names) or 6312, first letter upper case;
    // text 5291 (with units) or 5290.
    QString HeaderNamesMenuCaption() const;
    QString HeaderUnitsMenuCaption() const;
    // Every property back to its default and every child freed, but ViewName and the two header flags kept.
    void Reset();
};

// Class 1086: the views, no properties of their own.
class TQClass_QuarvoCxViews : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoCxViews, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_QuarvoCxView* View(int AIndex) const;
    // Clears the list, then one line per view in order (GUIViewName, the view as object); the default view only
    // with AddAutoSaveUserView.
    void GetViewNames(TStringList& List, bool AddAutoSaveUserView) const;
};

// Class 1087: 1 RelationName, 2 Views (child), 3 LastView (the current view's name; empty: the default view).
class TQClass_QuarvoCxUserView : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_QuarvoCxUserView, TQ_Quarvo)
public:
    void InitProperties() override;
    // "Quarvo-QuarvoCxUserView", no older class number.
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;

    QString RelationName() const { return GetPVString(1); }
    void SetRelationName(const QString& Value) { SetPVString(1, Value); }
    TQClass_QuarvoCxViews* Views() const { return GetObjectAs<TQClass_QuarvoCxViews>(2); }
    QString LastView() const { return GetPVString(3); }
    void SetLastView(const QString& Value) { SetPVString(3, Value); }

    // The view without a name, appended when there is none.
    TQClass_QuarvoCxView* DefaultViewNeeded();
    // The default view made sure of, then the view named LastView, or the default view when there is none.
    TQClass_QuarvoCxView* ViewNeeded();
    // The default view for an empty name; else the view of that name, appended when there is none.
    TQClass_QuarvoCxView* ViewNeeded(const QString& ViewName);
    // The view of that name (the default view for an empty name) or none.
    TQClass_QuarvoCxView* FindView(const QString& ViewName) const;
    // Frees the view of that name; nothing when there is none.
    void DeleteView(const QString& ViewName);
};

void RegisterQuarvoCxUserViewClasses();

} // namespace quarvo
