// TQClass_StringList: a list of strings that is a persisted object, so that it can be a numbered child of any
// persisted object and travel with it. Its items are TQ_PropertyString values in list order (a string added at run
// time has the number 0, a loaded one keeps its number). Besides plain strings it holds name=value lines (a name,
// "=" and a value) and conditions (a condition type, "=" and a value).
//
// Indexes are 0-based; an index outside the list raises EArgumentOutOfRangeException. Comparisons "ignoring case"
// fold the letters A to Z only (SameText), also for the name operations; the condition operations compare under the
// user's locale (AnsiUpperCase). Without an IgnoreCase flag the comparison is exact.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TStringList;

class TQClass_StringList : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_StringList, TQ_Quarvo)
public:
    // Collects the loaded string items.
    void InitProperties() override;
    // A property collection of TQ_PropertyString.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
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

} // namespace quarvo
