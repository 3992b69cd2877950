// Translation types: the standards after which layer descriptions of boreholes are coded ("DIN (deutsch)",
// "NEN (nederlands)", ...). A translation type decides which sign and symbol tables draw the layers, which language
// the layer texts are in and how borehole logs are laid out.
//
// The set is a fixed table of 42 rows built into the program, held by the one GlobalTranslationTypes that start-up
// creates and that is only read afterwards. The table is never stored.
#pragma once

#include "base/QuarvoLanguages.h"
#include "core/TQ_Quarvo.h"

#include <QString>
#include <map>

namespace quarvo {

class TIntegerList;
class TStringList;
enum class TLayerSignType : quint8;

// The layout family of borehole logs.
enum class TDrawBoreholeOption : quint8 { tdbopt_Din, tdbopt_Nen };
QUARVO_ENUM_RANGE(TDrawBoreholeOption, tdbopt_Din, tdbopt_Nen)

// One translation type (class 932).
class TQClass_TranslationType : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_TranslationType, TQ_Quarvo)
public:
    void InitProperties() override;
    // The display name.
    QString GetUserClassName() const override { return TranslationName(); }

    quint16 TranslationID() const { return GetPVWord16(1); }
    void SetTranslationID(quint16 Value) { SetPVWord16(1, Value); }
    QString TranslationName() const { return GetPVString(2); }
    void SetTranslationName(const QString& Value) { SetPVString(2, Value); }
    // The sign table: a file name without extension in the system library folder; the file ends in ".SGN".
    QString TranslationSignTable() const { return GetPVString(3); }
    void SetTranslationSignTable(const QString& Value) { SetPVString(3, Value); }
    // The symbol table; empty when the standard has none.
    QString TranslationSymbTable() const { return GetPVString(4); }
    void SetTranslationSymbTable(const QString& Value) { SetPVString(4, Value); }
    TDrawBoreholeOption DrawBoreholeOption() const { return static_cast<TDrawBoreholeOption>(GetPVByte(5)); }
    void SetDrawBoreholeOption(TDrawBoreholeOption Value) { SetPVByte(5, quint8(Value)); }
    // The language of the layer texts.
    TResourceLanguage Language() const { return static_cast<TResourceLanguage>(GetPVByte(6)); }
    void SetLanguage(TResourceLanguage Value) { SetPVByte(6, quint8(Value)); }
};

// The table of translation types (class 933). A lookup by an ID without a row answers with the values named at
// each method.
class TQClass_TranslationTypes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_TranslationTypes, TQ_Quarvo)
public:
    // The name that stands for the default sign or symbol table.
    static QString DefaultTableName() { return QStringLiteral("QUARDEF"); }

    // Collects loaded rows, then appends the built-in ones (a table read from a stream therefore holds its loaded
    // rows and the built-in rows after them).
    void InitProperties() override;
    // Item class TQClass_TranslationType.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    // The first row with the ID, or none.
    TQClass_TranslationType* GetTranslationType(quint16 ID) const;
    // Empty without a row.
    QString GetTypeName(quint16 ID) const;
    // Empty without a row.
    QString GetSignTable(quint16 ID) const;
    // The row's symbol table (possibly empty); "QUARDEF" without a row.
    QString GetSymbTable(quint16 ID) const;
    // Both names, each "QUARDEF" when empty.
    void GetSignSymbTables(quint16 ID, QString& SignDesc, QString& SymbDesc) const;
    // The sign table of the interface language's translation type; "QUARDEF" when the language has none, empty when
    // its translation type has no row.
    QString GetCurrentUILanguageSignTable() const;
    // The translation type of a language (automatic: the interface language); 0 for a language without one.
    quint16 GetResourceLanguageTranslationType(TResourceLanguage ResourceLanguage) const;
    // The row's language; German without a row.
    TResourceLanguage GetTranslationTypeResourceLanguage(quint16 ID) const;
    // The row's option; tdbopt_Din without a row.
    TDrawBoreholeOption GetBoreholeOption(quint16 ID) const;
    // dlogst_nen for the Nen option, else dlogst_merge.
    TLayerSignType GetSignMergeType(quint16 ID) const;
    // The log width that borehole logs of the standard start from: 200 for the Nen option, else 100.
    int GetBoreholeLogWide(quint16 ID) const;
    // The text alignment code of the standard's borehole logs: 1 (top) for the Nen option, else 3 (bottom).
    int GetBoreholeTextAlign(quint16 ID) const;
    // As GetInstalledTypeNames.
    void GetTypeNames(TStringList& List) const;
    // "(Automatic)" first, then GetTypeNames.
    void GetTypeNamesAuto(TStringList& List) const;
    // Adds "name [ID]", with the row as the line's object, for each row in table order whose sign table file
    // (system library folder + sign table + ".SGN", any letter case) exists. The list is not cleared first.
    void GetInstalledTypeNames(TStringList& AList) const;
    // Appends the ID of every row of exactly that language, in table order (automatic matches none).
    void PrepareSearchIDs(TResourceLanguage Language, TIntegerList& SearchIDs) const;
    // Appends the 42 built-in rows; rows 11, 34 and 39 take their names and tables from the embedded installation
    // data and stay empty where it has none.
    void PrepareQuarvoTranslationTypes();
};

// The names and tables of the rows 11, 34 and 39, which installation data gives. The data is the text of
// resources/texts/translation-types.tsv: lines "ID<TAB>name<TAB>sign table<TAB>symbol table", "#" comments and
// empty lines skipped. Lines of other IDs are ignored; rows 11 and 34 have no symbol table.
struct TTranslationTypeInstallation {
    QString Name;
    QString SignTable;
    QString SymbTable;
};
std::map<quint16, TTranslationTypeInstallation> ReadTranslationTypeInstallationData(const QString& AData);

// The program's table of translation types; created by CreateGlobalRoots, nil before start-up.
inline TQClass_TranslationTypes* GlobalTranslationTypes = nullptr;

// The translation type in which texts of the interface language are read (English is type 5, not the language's
// own number 2, which is the Dutch standard's type); before start-up the object's own language.
int InterfaceTranslationType();

} // namespace quarvo
