// Small persisted lists, so that a list of texts or of record IDs can be a numbered child of any persisted object
// and travel with it: the string list, the ID list, one string as an object and an untyped collection.
//
// TQClass_StringList: its items are TQ_PropertyString values in list order (a string added at run time has the
// number 0, a loaded one keeps its number). Besides plain strings it holds name=value lines (a name, "=" and a
// value) and conditions (a condition type, "=" and a value).
//
// Indexes are 0-based; an index outside the list raises EArgumentOutOfRangeException. Comparisons "ignoring case"
// fold the letters A to Z only (SameText), also for the name operations; the condition operations compare under the
// user's locale (AnsiUpperCase). Without an IgnoreCase flag the comparison is exact.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QChar>
#include <QString>
#include <initializer_list>

namespace quarvo {

class TIntegerList;
class TStringList;

class TQClass_StringList : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_StringList, TQ_Quarvo)
public:
    // Collects the loaded string items.
    void InitProperties() override;
    // A property collection of TQ_PropertyString.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // Text 1946 "Tables" when the direct owner is an object type (class number 818), else empty.
    QString GetUserClassName() const override;
    // 476 under an object type, else 0.
    int GetImageIndex() const override;
    // Adds every string item to the list-view collector.
    void ListViewUI_AddClasses(TQ_Quarvo* ListViewClasses) override;

    void AddString(const QString& Value);
    // Inserts a new string at Idx; -1 (or an index past the end) appends.
    void AtInsertString(int Idx, const QString& Value);
    QString GetString(int Index) const;
    void SetString(int Index, const QString& Value);

    // Every string followed by CR LF; empty for an empty list.
    QString Text() const;
    // Frees all items and appends one string per line of Value (split at CR LF, LF or CR).
    void SetText(const QString& Value);

    // Frees the first equal string; nothing when there is none.
    void DeleteString(const QString& AValue, bool AIgnoreCase);
    bool HasString(const QString& AValue, bool AIgnoreCase) const;
    // Position of the first equal string; -1 when none.
    int IndexOfString(const QString& Value, bool IgnoreCase) const;
    // Replaces the first string equal to AOldValue; nothing when none.
    void ReplaceString(const QString& AOldValue, const QString& ANewValue, bool IgnoreCase);

    // Among the strings that hold "=", the first whose text before the first "=" equals Name ignoring case; -1
    // when none.
    int IndexOfName(const QString& Name) const;
    // The text after the first "=" of the string IndexOfName finds; empty when none.
    QString GetValue(const QString& Name) const;
    // A non-empty Value: Name + "=" + Value replaces the found string or is appended. An empty Value frees the found
    // string.
    void SetValue(const QString& Name, const QString& Value);
    // Appends, inside one update bracket, the non-empty name of every string that holds "=".
    void GetParamList(TStringList& List) const;

    // Appends all strings in order; with IgnoreDuplicates a string that Items already holds (by its own search) is
    // skipped.
    void GetItems(TStringList& Items, bool IgnoreDuplicates) const;
    // Frees all items, then appends every line of Items.
    void SetItems(const TStringList& Items);
    void AddItems(const TStringList& Items);
    // With ANoDuplicate each line is appended only when the list does not yet hold it (exact comparison, tested
    // line by line, so a repeated line of AItems is added once).
    void AddItems(const TStringList& AItems, bool ANoDuplicate);

    // Appends to List the text after the first "=" ("" when none) of every string that begins with ConditionType;
    // returns List's count afterwards.
    int GetConditionList(const QString& ConditionType, TStringList& List) const;
    // True when the list holds no condition of the type; else whether AValue equals one of the condition values.
    bool ConditionOR(const QString& ConditionType, const QString& AValue) const;
    // True when the list holds no condition of the type; else whether every condition value has, among its parts
    // separated by ",", a non-empty part that occurs inside AValue.
    bool ConditionContains(const QString& ConditionType, const QString& AValue) const;

    // The strings as the values E0, E1, ... of the erased key Path\Section below the user registry root.
    void REGWriteStrings(const QString& Path, const QString& Section) const;
    // The values E0, E1, ... of that key, at most 100, up to the first missing one, replace the list (an empty value
    // is an empty line).
    void REGReadStrings(const QString& Path, const QString& Section);

private:
    TQ_PropertyString* StringItem(int Index) const;
};

// A list of unsigned 32-bit record IDs: TQ_PropertyWord32 items in list order. Indexes are 0-based; an index
// outside the list raises EArgumentOutOfRangeException. It offers nothing for the clipboard.
class TQClass_IDList : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_IDList, TQ_Quarvo)
public:
    // Collects the loaded ID items.
    void InitProperties() override;
    // A property collection of TQ_PropertyWord32.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // Passes the collector with this list to ListViewUI_AddClassesByIDs of the nearest owner that is a layout group
    // (class number 213), else of the nearest layout report (214); nothing when there is neither.
    void ListViewUI_AddClasses(TQ_Quarvo* ListViewClasses) override;

    void AddID(quint32 ID);
    void AddIDs(std::initializer_list<quint32> IDs);
    // Inserts at Idx; -1 (or an index past the end) appends.
    void AtInsertID(int Idx, quint32 ID);
    // False when the ID is present; else appends it.
    bool AddNotExistingID(quint32 ID);
    // Each value in order: AddID with duplicates allowed, else AddNotExistingID.
    void AddFromList(const TIntegerList& AList, bool ADuplicatesAllowed);
    // Frees the first item with the ID; false when there is none.
    bool DeleteID(quint32 ID);
    bool HasID(quint32 ID) const;
    int IndexOfID(quint32 ID) const;
    quint32 GetID(int Index) const;
    // False (and nothing changed) when AIndex is not a position of the list.
    bool SetIDValueAt(int AIndex, quint32 AValue);

    // The IDs as unsigned decimals joined by the separator; empty for an empty list.
    QString GetSeparatedIDs(QChar Separator) const;
    // Frees all items, then appends the parts of IDs split at the separator, each trimmed, empty parts dropped,
    // converted as 32-bit signed integers. With IgnoreExceptions a part that does not convert is skipped; without,
    // it raises EConvertError, the parts before it added. SortIDs sorts the result ascending as signed values.
    void SetSeparatedIDs(const QString& IDs, QChar Separator, bool IgnoreExceptions, bool SortIDs);
    // Frees all items, then appends every line that converts to a 32-bit signed integer; other lines are skipped.
    void SetIDsFromList(const TStringList& List);
    // Clears the list, then adds each ID as an unsigned decimal.
    void GetIDsToList(TStringList& List) const;
    // Appends all IDs in order.
    void CopyIds(TIntegerList& ADestinationList) const;
};

// One string as an object; its user name is the string.
class TQClass_String : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_String, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override { return StringValue(); }

    QString StringValue() const { return GetPVString(1); }
    void SetStringValue(const QString& Value) { SetPVString(1, Value); }
};

// An untyped collection of persisted objects of any registered class.
class TQClass_QuarvoCollection : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QuarvoCollection, TQ_Quarvo)
public:
    // Collects the loaded child objects of every registered class.
    void InitProperties() override;
    // Item class TQ_Quarvo, frame options {tcfb_allbuttons, tcfb_hideworkbutton}, hint text 3256, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    int GetImageIndex() const override { return 58; }

    // Adds a TQClass_String item per line, in order, holding the line.
    void BuildStringCollection(const TStringList& Items);
};

} // namespace quarvo
