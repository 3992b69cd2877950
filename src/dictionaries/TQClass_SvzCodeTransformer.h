// The layer-description code transformer of object conversions (class 828): dictionaries (826) for one target
// dictionary and one kind of translation ("CODE", "EXACT", "KLAR", "PHRASE", "UPPER"/"LOWER"), each with its rules
// (824), searched in order.
//
// The rules' text form is one line per rule: input code, "§", output code, "§", remarks, without header, quoting or
// escaping. Reading skips what cannot be a rule and never fails.
//
// Codes are compared with case everywhere; the look-up of a dictionary by its three names ignores case. Look-ups
// that find nothing give an empty text or none and raise nothing. Only ReplacePhrase raises, for a pattern that
// does not compile (11321) or rules that make a shorter text longer than 65,536 characters (11320), and
// ImportDictCodeTransformer, for a file that cannot be read.
#pragma once

#include "core/TQ_Quarvo.h"

#include <exception>

namespace quarvo {

class TStringList;
class TQClass_SvzCodeTransformDictionaries;
class TQClass_SvzCodeTransformItems;

// The separator of the rules' text form (section sign, code 167).
inline constexpr QChar SvzCsvSeparator = QChar(0xA7);

// An error that ReplacePhrase raised for its rules (11320, 11321), not for the data it was given: the conversions
// report it for the object whose text met the rules and go on with the next object.
bool IsPhraseRuleError(const std::exception& E);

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
    // Derived by the dictionary: set only by it.
    QString AlternativTranslation() const { return GetPVString(4); }
    void SetAlternativTranslation(const QString& Value) { SetPVString(4, Value); }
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
    // The first rule whose input equals ACode exactly; none otherwise.
    TQClass_SvzCodeTransformItem* FindTransformItem(const QString& ACode) const;
    bool HasTransformation(const QString& ACode) const { return FindTransformItem(ACode) != nullptr; }
    // The output of FindTransformItem's rule, AAlternative then its AlternativTranslation; without a rule an empty
    // text, and AAlternative keeps the caller's value.
    QString ConvertCode(const QString& ACode, QString& AAlternative) const;
    // The list cleared, then the input of every rule whose output begins with ADestClass (with case), in order.
    void GetListForDestinationClass(const QString& ADestClass, TStringList& AList) const;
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

    // Each rule's AlternativTranslation: the outputs, joined by ",", of the other rules with the same input and
    // another output, in order. Runs on creation and after every load, not when rules are added later.
    void AfterInitProperties() override;

    // The operations of the rules (TQClass_SvzCodeTransformItems).
    TQClass_SvzCodeTransformItem* FindTransformItem(const QString& ACode) const;
    QString ConvertCode(const QString& ACode, QString& AAlternative) const;
    void GetListForDestinationClass(const QString& ADestClass, TStringList& AList) const;
    // For the first rule whose input occurs in ACode (with case), ACode with every occurrence replaced by its
    // output; an empty text when no input occurs (an empty input never does).
    QString ConvertCodeParts(const QString& ACode) const;
    // Both lists cleared, then the inputs and the outputs in rule order.
    void GetLists(TStringList& ASrcList, TStringList& ADstList) const;
    // Every rule applied in order to the text, each to what the rules before it left; one line per replacement
    // into AnActionList ("found|replacement"). An input "RE:pattern" is a regular expression (with case): each
    // match, searched after the previous replacement, is replaced by the output with its group references "\1"
    // or "$1" (0 to 9: the whole match and the captured texts) expanded, and logged as "match|replacement
    // (input)". Any other input is a phrase: every occurrence replaced by the output; the output "->" deletes it
    // and then tidies "()", ",,", ";,", "(," in this order. Independently the form "'(" + bare input + ")'" (the
    // input without one enclosing pair of single and then of double quotes) is replaced by the output as it is.
    // A pattern that does not compile raises, naming the input; the lines of the rules before it stay in
    // AnActionList.
    QString ReplacePhrase(const QString& AInpString, TStringList& AnActionList) const;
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

    // The first dictionary whose InputFieldName, OutputFieldName and DictionaryName equal ATypeIn, ATypeOut and
    // ATabName without regard to case; none otherwise.
    TQClass_SvzCodeTransformDictionary* GetDictionary(const QString& ATypeIn, const QString& ATypeOut,
                                                      const QString& ATabName) const;
    // Appends the dictionaries of a table-transformer class file (TQClass_DictCodeTransformer): per dictionary its
    // InputFieldName, OutputFieldName, InputTableName as DictionaryName and Remarks, per item its input and output
    // code. The file is read whole first: a file that is missing (3692) or damaged (1631) raises, wrapped in 1686,
    // and appends nothing. Importing twice appends twice.
    void ImportDictCodeTransformer(const QString& AFileName);
};

} // namespace quarvo
