// Comparison lists: reference values of measurement parameters (the limit or guide values of a regulation) against
// which measured values are compared. A list group holds named lists; a list holds one entry per parameter field
// with the reference value, its unit and the decimals to show. The groups belong to a measurement data type.
//
// Look-ups by a name that no item carries give none; a comparison value needs the global unit catalogue
// (QuarvoUnitSystem) and fails (false) without it or for units it cannot convert.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_FieldDef;
class TStringList;
class TTQ_ValidInfo;

// Class 833: 1 Field_Unused (child field definition, the form of earlier versions, read only to fill 7, 8 and 6),
// 2 Value (the reference value, real), 6 Decimals (signed 32 bits, -1 for the default), 7 FieldName,
// 8 FieldUnitSymbol (the unit of Value). Entries that carry neither a name nor a unit take name, unit and display
// decimals (in the database unit) from the embedded definition once their properties are set up (an empty embedded
// definition leaves them as they are).
class TQClass_CompListField : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_CompListField, TQ_Quarvo)
public:
    void InitProperties() override;
    void AfterInitProperties() override;
    // Grid rows through IQuarvoRecord (nothing for another object): 0 FieldLong, 1 FieldName, 2 Value (general
    // notation, 12 significant digits), 3 FieldUnitSymbol, 5 Decimals; field 4 is not written. Reading takes 1, 2
    // (as a real), 3 and 5 (as an integer).
    void CollectionItemToRecord(TQ_Quarvo* DestinationRecord) override;
    void CollectionItemFromRecord(TQ_Quarvo* SourceRecord) override;

    TQClass_FieldDef* Field_Unused() const;
    double Value() const { return GetPVReal(2); }
    void SetValue(double AValue) { SetPVReal(2, AValue); }
    int Decimals() const { return GetPVInt32(6); }
    void SetDecimals(int AValue) { SetPVInt32(6, AValue); }
    QString FieldName() const { return GetPVString(7); }
    void SetFieldName(const QString& AValue) { SetPVString(7, AValue); }
    QString FieldUnitSymbol() const { return GetPVString(8); }
    void SetFieldUnitSymbol(const QString& AValue) { SetPVString(8, AValue); }
    // The long name of the field from the nearest IQuarvoMeasurementDataType above; empty without one.
    QString FieldLong() const;
};

// Class 834: the entries of a list; frame option 1, no property-change message, at least one item.
class TQClass_CompListFields : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_CompListFields, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_CompListField* Field(int AIndex) const;
    // The entry whose FieldName equals the name; none when there is none.
    TQClass_CompListField* FIELD_Get(const QString& AFieldName) const;
    // Appends the FieldName of every entry.
    void FIELD_GetNameList(TStringList& AList) const;
};

// Class 835: 1 ListName, 2 Short (short name), 3 Stand (version or date of the reference), 4 CompListFields (child),
// 6 Options (unsigned 32 bits). Image 145, help class 8081.
class TQClass_CompList : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_CompList, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // ListName; text 6954 "List" when empty.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 145; }
    // Empty ListName: text 6936; a ListName another list of the collection carries: text 5668.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    // ListName; true.
    bool CollectionCompareItemID(QString& ID) const override;
    // The list's comparison frame when its entries compare as the same class with different children.
    const ClassInfo* GetDisplayCompareFrame() const override;

    QString ListName() const { return GetPVString(1); }
    void SetListName(const QString& AValue) { SetPVString(1, AValue); }
    QString Short() const { return GetPVString(2); }
    void SetShort(const QString& AValue) { SetPVString(2, AValue); }
    QString Stand() const { return GetPVString(3); }
    void SetStand(const QString& AValue) { SetPVString(3, AValue); }
    TQClass_CompListFields* CompListFields() const;
    quint32 Options() const { return GetPVWord32(6); }
    void SetOptions(quint32 AValue) { SetPVWord32(6, AValue); }

    TQClass_CompListField* FIELD_Get(const QString& AFieldName) const;
    bool HasField(const QString& AFieldName) const { return FIELD_Get(AFieldName) != nullptr; }
};

// Class 836: the lists of a group; frame option 8 while the configuration allows system editing, else 4; no
// property-change message; at least one item; order not significant. Text 6302, help class 8081.
class TQClass_CompLists : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_CompLists, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;

    TQClass_CompList* List(int AIndex) const;
    // The list whose ListName equals the name; none when there is none.
    TQClass_CompList* COMPLIST_Get(const QString& AListName) const;
};

// Class 837: 1 GroupName, 2 Short, 3 CompLists (child), 5 Options (unsigned 32 bits). Image 144, help class 8081;
// the descriptor is GroupName. The lists are the group's named items and the children of its tree node.
class TQClass_CompListGroup : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_CompListGroup, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // GroupName; text 6955 "List group" when empty. Setting it writes GroupName.
    QString GetUserClassName() const override;
    void SetUserClassName(const QString& AName) override { SetGroupName(AName); }
    QString GetDescriptor() const override { return GroupName(); }
    int GetImageIndex() const override { return 144; }
    // Empty GroupName: text 5667; a GroupName another group of the collection carries: text 5666.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    // GroupName; true.
    bool CollectionCompareItemID(QString& ID) const override;
    TQ_Quarvo* NamedCollectionItems() const override;
    bool GetTreeViewUI_NodeHasChildren() const override;
    void TreeViewUI_CreateChildNodes() override;

    QString GroupName() const { return GetPVString(1); }
    void SetGroupName(const QString& AValue) { SetPVString(1, AValue); }
    QString Short() const { return GetPVString(2); }
    void SetShort(const QString& AValue) { SetPVString(2, AValue); }
    TQClass_CompLists* CompLists() const;
    quint32 Options() const { return GetPVWord32(5); }
    void SetOptions(quint32 AValue) { SetPVWord32(5, AValue); }

    TQClass_CompList* COMPLIST_Get(const QString& AListName) const;
    // Appends the ListName of every list.
    void COMPLIST_GetListNames(TStringList& AList) const;
    // The measured value (in the unit of the field definition) in the unit of the entry: unchanged for the same
    // unit, converted for convertible units; false (the output left alone) otherwise and without a unit catalogue.
    bool LISTCOMPARE_TryGetRecordCompareValue(double RecordValue, const TQClass_FieldDef* RecordFieldDef,
                                              const TQClass_CompListField* CompListField,
                                              double& RecordCompareValue) const;
};

} // namespace quarvo
