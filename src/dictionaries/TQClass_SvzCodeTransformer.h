// The layer-description code transformer of object conversions (class 828): dictionaries (826) for one target
// dictionary and one kind of translation ("CODE", "EXACT", "KLAR", "PHRASE", "UPPER"/"LOWER"), each with its rules
// (824), searched in order.
//
// The rules' text form is one line per rule: input code, "§", output code, "§", remarks, without header, quoting or
// escaping. Reading skips what cannot be a rule and never fails.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TStringList;
class TQClass_SvzCodeTransformDictionaries;
class TQClass_SvzCodeTransformItems;

// The separator of the rules' text form (section sign, code 167).
inline constexpr QChar SvzCsvSeparator = QChar(0xA7);

// Class 824: 1 InputCode, 2 OutputCode, 3 AlternativField, 4 AlternativTranslation (derived), 5 Remarks. Display
// name: input code, " --> ", output code; "Code" (1778) while the input code is empty.
class TQClass_SvzCodeTransformItem : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SvzCodeTransformItem, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 824;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }

    QString InputCode() const { return GetPVString(1); }
    void SetInputCode(const QString& Value) { SetPVString(1, Value); }
    QString OutputCode() const { return GetPVString(2); }
    void SetOutputCode(const QString& Value) { SetPVString(2, Value); }
    QString AlternativField() const { return GetPVString(3); }
    QString AlternativTranslation() const { return GetPVString(4); }
    QString Remarks() const { return GetPVString(5); }
    void SetRemarks(const QString& Value) { SetPVString(5, Value); }
};

// Class 825: the rules ("Code list", 3998), in order.
class TQClass_SvzCodeTransformItems : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SvzCodeTransformItems, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 825;
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 132; }

    TQClass_SvzCodeTransformItem* Item(int AIndex) const;
    // Appends a rule per line; skipped are lines without "§", with an empty output (part 1) and whose trimmed input
    // equals the output. The input is trimmed and, with AFirstItemQuota, enclosed in "'" unless it begins with one;
    // the output is kept as it is, the remarks are part 2. Existing rules stay.
    void AddFromCsv(const TStringList& ACsvList, bool AFirstItemQuota);
    // Clears the list and writes one line per rule.
    void SetToCsv(TStringList& ACsvList) const;
};

// Class 826: 1 InputFieldName, 2 OutputFieldName, 3 SvzCodeTransformItems, 4 DictionaryName, 5 Remarks. Display
// name: DictionaryName, " : ", InputFieldName; "Dictionary" (5832) while InputFieldName is empty.
class TQClass_SvzCodeTransformDictionary : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SvzCodeTransformDictionary, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 826;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 64; }

    QString InputFieldName() const { return GetPVString(1); }
    void SetInputFieldName(const QString& Value) { SetPVString(1, Value); }
    QString OutputFieldName() const { return GetPVString(2); }
    void SetOutputFieldName(const QString& Value) { SetPVString(2, Value); }
    TQClass_SvzCodeTransformItems* SvzCodeTransformItems() const {
        return GetObjectAs<TQClass_SvzCodeTransformItems>(3);
    }
    QString DictionaryName() const { return GetPVString(4); }
    void SetDictionaryName(const QString& Value) { SetPVString(4, Value); }
    QString Remarks() const { return GetPVString(5); }
    void SetRemarks(const QString& Value) { SetPVString(5, Value); }
};

// Class 827: the dictionaries ("Data fields", 1119).
class TQClass_SvzCodeTransformDictionaries : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SvzCodeTransformDictionaries, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 827;
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 71; }

    TQClass_SvzCodeTransformDictionary* Dictionary(int AIndex) const;
};

// Class 828: 1 SvzCodeTransformDictionaries ("Transform layer data", 6094).
class TQClass_SvzCodeTransformer : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SvzCodeTransformer, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 828;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 168; }

    TQClass_SvzCodeTransformDictionaries* SvzCodeTransformDictionaries() const {
        return GetObjectAs<TQClass_SvzCodeTransformDictionaries>(1);
    }
};

} // namespace quarvo
