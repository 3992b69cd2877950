// The code transformers of table conversions: a transformer (class 568) names a destination and a source table and
// holds field dictionaries (566); each dictionary maps a source field to a destination field and lists its code
// pairs (564). Transformers below a collection of transformers (841) are edited in the tabbed transformer frame.
//
// The code list's text form is one line per item: input code, ";", output code, ";", alternative field, ";" and
// "1" or "0" for UseDescriptionTag, without quoting (a ";" inside a value cannot be written). Reading never fails:
// every line gives an item, a missing part reads as empty.
//
// Codes are compared with case everywhere (ConvertCode, ConvertCodeParts, TranformCode, which also compares the
// dictionary names with case); the look-ups of a dictionary or a transformer by table and field names ignore case
// (A to Z). No look-up raises: a missing dictionary or code gives none or the documented fallback text.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TStringList;
class TQClass_DictCodeTransformDictionaries;
class TQClass_DictCodeTransformItems;

// The collection options of the code-transformer lists: items of AItemClass, all buttons, hint 3256, may be empty.
void CodeTransformListOptions(TCollectionOptions& CollectionOptions, TQ_QuarvoClass AItemClass);

// The frame class of a transformer below a collection of transformers: the frame registry maps it to the
// tabbed transformer frame.
class TQFrame_DictCodeTransformerTabs : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_DictCodeTransformerTabs, TQ_Quarvo)
};

// Class 564: 1 InputCode, 2 OutputCode, 3 AlternativField, 4 UseDescriptionTag (false). Display name: input code,
// " --> ", output code; "Code" (1778) while the input code is empty.
class TQClass_DictCodeTransformItem : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictCodeTransformItem, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 564;
    void InitProperties() override;
    QString GetUserClassName() const override;

    QString InputCode() const { return GetPVString(1); }
    void SetInputCode(const QString& Value) { SetPVString(1, Value); }
    QString OutputCode() const { return GetPVString(2); }
    void SetOutputCode(const QString& Value) { SetPVString(2, Value); }
    QString AlternativField() const { return GetPVString(3); }
    void SetAlternativField(const QString& Value) { SetPVString(3, Value); }
    bool UseDescriptionTag() const { return GetPVBoolean(4); }
    void SetUseDescriptionTag(bool Value) { SetPVBoolean(4, Value); }
};

// Class 565: the code list ("Code list", 3998), in list order.
class TQClass_DictCodeTransformItems : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictCodeTransformItems, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 565;
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;

    TQClass_DictCodeTransformItem* Item(int AIndex) const;
    // One new item per line: the first part trimmed as input code, the second and third as they are; the fourth
    // sets UseDescriptionTag ("1") only when the alternative field is not empty.
    void AddFromCsv(const TStringList& ACsvList);
    // Clears the list and writes one line per item.
    void SetToCsv(TStringList& ACsvList) const;
};

// Class 566: 1 InputFieldName, 2 OutputFieldName, 3 DictCodeTransformItems, 4 InputTableName, 5 NeedDestEmpty,
// 6 DefaultValue, 7 Remarks, 8 AppendContent, 9 LinkedAction. Display name: InputFieldName, "Dictionary" (5832)
// while it is empty.
class TQClass_DictCodeTransformDictionary : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictCodeTransformDictionary, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 566;
    void InitProperties() override;
    QString GetUserClassName() const override;

    QString InputFieldName() const { return GetPVString(1); }
    void SetInputFieldName(const QString& Value) { SetPVString(1, Value); }
    QString OutputFieldName() const { return GetPVString(2); }
    void SetOutputFieldName(const QString& Value) { SetPVString(2, Value); }
    TQClass_DictCodeTransformItems* DictCodeTransformItems() const {
        return GetObjectAs<TQClass_DictCodeTransformItems>(3);
    }
    QString InputTableName() const { return GetPVString(4); }
    void SetInputTableName(const QString& Value) { SetPVString(4, Value); }
    bool NeedDestEmpty() const { return GetPVBoolean(5); }
    void SetNeedDestEmpty(bool Value) { SetPVBoolean(5, Value); }
    QString DefaultValue() const { return GetPVString(6); }
    void SetDefaultValue(const QString& Value) { SetPVString(6, Value); }
    QString Remarks() const { return GetPVString(7); }
    void SetRemarks(const QString& Value) { SetPVString(7, Value); }
    bool AppendContent() const { return GetPVBoolean(8); }
    void SetAppendContent(bool Value) { SetPVBoolean(8, Value); }
    QString LinkedAction() const { return GetPVString(9); }
    void SetLinkedAction(const QString& Value) { SetPVString(9, Value); }
    // Whether the dictionary lies below a collection of transformers (at any depth).
    bool BelowTransformers() const;

    // The output code of the first item whose input code equals ACode exactly; empty when none does.
    QString ConvertCode(const QString& ACode) const;
    // For the first item whose input code occurs in ACode, ACode with every occurrence replaced by its output code
    // (both with case); ACode unchanged when no input code occurs in it (an empty input code never does).
    QString ConvertCodeParts(const QString& ACode) const;
    // Both lists cleared, then the input codes and the output codes in item order.
    void GetLists(TStringList& ASrcList, TStringList& ADstList) const;
    // Appends an item with the two codes, its other properties at their defaults.
    TQClass_DictCodeTransformItem* AddSimpleTransformItem(const QString& AInputCode, const QString& AOutputCode);
};

// Class 567: the field dictionaries ("Data fields", 1119).
class TQClass_DictCodeTransformDictionaries : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictCodeTransformDictionaries, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 567;
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;

    TQClass_DictCodeTransformDictionary* Dictionary(int AIndex) const;

    // Some dictionary's InputTableName equals ADestination exactly.
    bool HasDestination(const QString& ADestination) const;
    // The list cleared, then the InputFieldName of every dictionary whose InputTableName equals ADestination
    // without regard to case, in order.
    void DestinationSrcFieldList(const QString& ADestination, TStringList& AFieldList) const;
    // The list cleared, then for every dictionary whose InputFieldName holds a point: the text before the first
    // point, "|" and its InputTableName, each entry once (compared without regard to case).
    void GetSourceTabList(TStringList& ASrcTabList) const;
};

// Class 568: 1 DictCodeTransformDictionaries, 2 DstTabName, 3 SrcTabName, 4 Name. Display name: Name, "General data
// transformation" (3997) while it is empty.
class TQClass_DictCodeTransformer : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictCodeTransformer, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 568;
    void InitProperties() override;
    QString GetUserClassName() const override;
    // TQFrame_DictCodeTransformerTabs below a collection of transformers, else the class's own frame.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;

    TQClass_DictCodeTransformDictionaries* DictCodeTransformDictionaries() const {
        return GetObjectAs<TQClass_DictCodeTransformDictionaries>(1);
    }
    QString DstTabName() const { return GetPVString(2); }
    void SetDstTabName(const QString& Value) { SetPVString(2, Value); }
    QString SrcTabName() const { return GetPVString(3); }
    void SetSrcTabName(const QString& Value) { SetPVString(3, Value); }
    QString Name() const { return GetPVString(4); }
    void SetName(const QString& Value) { SetPVString(4, Value); }

    // The code through the dictionaries named AInputDictionary (exactly): the output of the first item whose input
    // code equals AInputCode exactly, searched through every dictionary of that name in order. Without a match the
    // output is the input code. With an item's alternative field set, AAlternativField and AUseTags take the
    // item's field and UseDescriptionTag; otherwise they are cleared. An empty input code leaves AAlternativField
    // and AUseTags as the caller set them.
    void TranformCode(const QString& AInputDictionary, const QString& AInputCode, QString& AOutputCode,
                      QString& AAlternativField, bool& AUseTags) const;
    QString TranformCode(const QString& AInputDictionary, const QString& AInputCode) const;
    // The first dictionary whose InputTableName, InputFieldName and OutputFieldName equal ATabName, ATypeIn and
    // ATypeOut without regard to case; none otherwise.
    TQClass_DictCodeTransformDictionary* GetDictionary(const QString& ATypeIn, const QString& ATypeOut,
                                                       const QString& ATabName) const;
};

// Class 841: further table conversions ("further table conversions", 6111).
class TQClass_DictCodeTransformers : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictCodeTransformers, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 841;
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;

    TQClass_DictCodeTransformer* Transformer(int AIndex) const;
    // The first transformer whose DstTabName equals the text without regard to case; none otherwise.
    TQClass_DictCodeTransformer* GetDictTransformer(const QString& ADstTabName) const;
};

} // namespace quarvo
