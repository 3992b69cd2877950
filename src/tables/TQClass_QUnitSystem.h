// The catalogue of measurement units: units grouped into unit types, each unit with localised names, a symbol
// (German and Russian only) and a defining expression in the unit-expression language. The catalogue is the
// symbol source of the unit algebra: it answers whether and how a value converts from one unit to another, names
// units in every language and proposes display decimals after a conversion.
//
// The one global instance (QuarvoUnitSystem) is created and loaded at start-up by the system-library loader from
// the conversion file "ZOVURODAVADORADODEVU.ZUD" in the configuration folder, or downloaded when that file is
// missing; the unit-system window updates it from the update server.
//
// Downloads. The address of the conversion file is the setting UnitConversionFileURL; it is fetched over HTTPS
// only, and an empty address means that no download takes place. A downloaded stream is loaded into a new catalogue
// first: the global instance and the local file change only when the whole stream loaded, and the file is replaced
// whole or not at all.
#pragma once

#include "core/TQ_Quarvo.h"
#include "tables/QuarvoUnitAlgebra.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QIODevice;

namespace quarvo {

class TQClass_LocalizeStrings;
class TQClass_QUnitSystem;
class TQClass_QUnitSystem_Units;
class TStringList;
class TTQ_ValidInfo;
// Defined with the multilingual texts (runtime/text/TQClass_LocalizeStrings.h).
enum class TBuildLocalizeStringType : quint8;

// The name of the conversion file in the configuration folder, and the path its address ends with.
inline constexpr QLatin1String UnitConversionFileName{"ZOVURODAVADORADODEVU.ZUD"};
inline constexpr QLatin1String UnitConversionFilePath{"/quarvo/ZOVURODAVADORADODEVU.ZUD"};

// The address of the conversion file on the update server (https://<server>/quarvo/ZOVURODAVADORADODEVU.ZUD); set at
// start-up from the update server's address. Empty: no download.
inline QString UnitConversionFileURL;

// Fetches the conversion file into the stream in place of the HTTP client: true when it arrived. Tests install
// one; empty in the program.
using TUnitConversionDownload = std::function<bool(const QString& AURL, QIODevice& AStream)>;
inline TUnitConversionDownload UnitConversionDownloadHandler;

// One unit (class 1144): 1 NameLocalizeStrings (the long name), 2 SymbolLocalizeStrings (German and Russian
// entries only), 3 Expression (empty only for an SI base unit).
class TQClass_QUnitSystem_Unit : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QUnitSystem_Unit, TQ_Quarvo)
public:
    void InitProperties() override;
    // Clears the symbol entries of every language other than German (1) and Russian (5).
    void AfterInitProperties() override;
    // The long name in the user language; text 3469 "not defined" when empty.
    QString GetUserClassName() const override;
    // The user class name followed by the symbol in the user language.
    QVariant GetSortValue() const override;
    int GetImageIndex() const override { return 110; }
    // An empty German symbol, or an empty Expression with a German symbol that is no SI base unit (m, kg, s, A, K,
    // mol, cd without regard to case), fails with text 1035; otherwise the enclosing catalogue decides.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    TQClass_LocalizeStrings* NameLocalizeStrings() const;
    TQClass_LocalizeStrings* SymbolLocalizeStrings() const;
    QString Expression() const { return GetPVString(3); }
    void SetExpression(const QString& Value) { SetPVString(3, Value); }

    // The symbol by the rules of the multilingual text; without arguments the German symbol.
    QString UnitShortName(TBuildLocalizeStringType ABuildLocalizeStringType, TResourceLanguage ALanguage) const;
    QString UnitShortName() const;
    QString UnitLongName(TBuildLocalizeStringType ABuildLocalizeStringType, TResourceLanguage ALanguage) const;
    // The symbol entries that the symbol dictionary holds: German, then Russian.
    QString GermanSymbol() const;
    QString RussianSymbol() const;
};

// The units of a group (class 1145), sorted by sort value whenever they are set up.
class TQClass_QUnitSystem_Units : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QUnitSystem_Units, TQ_Quarvo)
public:
    void InitProperties() override;
    void AfterInitProperties() override;
    // Item class TQClass_QUnitSystem_Unit, frame option 9, hint 3256, no minimum count.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // No clipboard operations.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The enclosing catalogue forgets the removed unit.
    void AfterDeleteCollectionItem(int ItemClassGUID) override;
    // Text 4583 "Measurement units".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 401; }

    TQClass_QUnitSystem_Unit* Unit(int Index) const;
};

// A unit type (class 1146): 1 NameLocalizeStrings, 2 Units, 3 Invisible.
class TQClass_QUnitSystem_UnitsGroup : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QUnitSystem_UnitsGroup, TQ_Quarvo)
public:
    void InitProperties() override;
    // The name in the user language.
    QString GetUserClassName() const override;
    QVariant GetSortValue() const override;
    int GetImageIndex() const override { return 509; }

    TQClass_LocalizeStrings* NameLocalizeStrings() const;
    TQClass_QUnitSystem_Units* Units() const;
    bool Invisible() const { return GetPVBoolean(3); }
    void SetInvisible(bool Value) { SetPVBoolean(3, Value); }
};

// The unit types (class 1147).
class TQClass_QUnitSystem_UnitsGroups : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QUnitSystem_UnitsGroups, TQ_Quarvo)
public:
    void InitProperties() override;
    // Item class TQClass_QUnitSystem_UnitsGroup, frame option 9, hint 3256, no minimum count.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // No clipboard operations.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The enclosing catalogue forgets the units of the removed group.
    void AfterDeleteCollectionItem(int ItemClassGUID) override;
    // Text 8708 "Unit types".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }

    TQClass_QUnitSystem_UnitsGroup* Group(int Index) const;
};

// The catalogue (class 1141): 1 UnitGroups, 2 Version (1). Stored with the stream identifier "QUARVO-UNITSYSTEM".
class TQClass_QUnitSystem : public TQ_Quarvo, public IQuarvoStream, public SymbolSource {
    QUARVO_CLASS(TQClass_QUnitSystem, TQ_Quarvo)
public:
    void InitProperties() override;
    // Rebuilds the symbol dictionary (after creation, loading and assignment).
    void AfterInitProperties() override;
    void BeforeConnectFrame() override;
    // "QUARVO-UNITSYSTEM" 3.3, no older class number.
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // Text 8718 "Conversion system".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 385; }
    // For a unit being edited: the symbol dictionary is rebuilt, and a symbol used twice fails with text 8775.
    // Other objects are valid.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    // SymbolSource: a known symbol and the unit's Expression. The Russian symbol of a unit answers the unit's German
    // symbol, so that it expands into the same units (a base unit's two symbols convert into each other).
    bool LookupSymbol(const QString& ASymbol, QString& AExpression) override;

    TQClass_QUnitSystem_UnitsGroups* UnitGroups() const;
    quint32 Version() const { return GetPVWord32(2); }
    void SetVersion(quint32 Value) { SetPVWord32(2, Value); }
    // At least one group.
    bool HasUnitDefinitions() const;

    // Clears the dictionary, then adds for every group and unit in order the German and then the Russian symbol,
    // when not empty. A symbol already present ends the rebuild with false; the units after it are not added.
    bool BuildSymbolDictionary();

    // ---- finding units (symbols are compared exactly)
    TQClass_QUnitSystem_Unit* FindUnit(const QString& ASymbol) const;
    bool UnitExist(const QString& ASymbol) const { return FindUnit(ASymbol) != nullptr; }
    TQClass_QUnitSystem_UnitsGroup* GetUnitsGroup(const QString& ASymbol) const;
    // The group's user class name; empty for an unknown symbol.
    QString GetUnitsGroupName(const QString& ASymbol) const;
    // The unit's long / short name; the symbol itself when it is unknown. The forms with a translation type take
    // the text language of that type (German without translation types) and read it as the given language.
    QString GetUnitSymbolLongname(const QString& ASymbol, TBuildLocalizeStringType ABuildLocalizeStringType,
                                  TResourceLanguage ALanguage) const;
    QString GetUnitSymbolLongname(const QString& ASymbol, quint16 ATranslationType) const;
    QString GetUnitSymbolShortname(const QString& ASymbol, TBuildLocalizeStringType ABuildLocalizeStringType,
                                   TResourceLanguage ALanguage) const;
    QString GetUnitSymbolShortname(const QString& ASymbol, quint16 ATranslationType) const;
    // Both symbols known and standing for the same unit (a unit's German and Russian symbols do).
    bool SameUnit(const QString& ASymbol1, const QString& ASymbol2) const;
    // For every unit whose symbol (languages 1 to 12) contains the search text: its group's name, its user class
    // name and the symbol, as three entries.
    void FindUnits(const QString& ASearchText, TStringList& AList) const;
    // Appends the short name (with the unit as object) of every unit of the reference unit's group whose German
    // symbol the reference converts to; nothing for an unknown reference.
    void GetConvertibleUnits(TStringList& AList, const QString& AReferenceSymbol,
                             TBuildLocalizeStringType ABuildLocalizeStringType, TResourceLanguage ALanguage);

    // ---- conversions (affine constants handed out belong to the caller)
    // Both symbols non-empty and ConvertUnitExpressions succeeds. The answer of a pair of texts is kept and given
    // again while every list on the way from this catalogue to each unit that the conversion looked up is unchanged
    // (their ItemsVersion and ChildrenVersion) and the symbol dictionary has not been rebuilt.
    bool IsConvertable(const QString& ASource, const QString& ATarget);
    bool IsConvertable(const QString& ASource, const QString& ATarget, std::unique_ptr<TAffineConstant>& AAffine);
    // True with the conversion when it converts and changes values; else false and none.
    bool NeedTransformation(const QString& ASource, const QString& ATarget, std::unique_ptr<TAffineConstant>& AAffine);
    // The conversion, or none with AFound false (an empty symbol or no conversion; the protocol has the reason).
    std::unique_ptr<TAffineConstant> GetConversionFactor(const QString& ASource, const QString& ATarget, bool& AFound,
                                                         TUnitConversionProtocol& Protocol);
    // The value converted; false, ATargetValue untouched, when there is no conversion.
    bool Convert(const QString& ASource, const QString& ATarget, double AValue, double& ATargetValue);
    // The source text converted and written with up to 12 significant digits and "." into ATargetText; without a
    // conversion the prior target text is written back in that form. Texts are read with "," or "." (NaN when no
    // number).
    bool Convert(const QString& ASource, const QString& ATarget, const QString& ASourceText, QString& ATargetText);
    // The display decimals after converting a value shown with ASourceDecimals, clamped to 0..15.
    int GetDestinationDecimals(const QString& ASource, const QString& ATarget, int ASourceDecimals);

    // Sorts the groups, then the units of every group, by sort value.
    void DoSort();

    // ---- the conversion file
    // ConfigFolder + "ZOVURODAVADORADODEVU.ZUD"; empty without configuration.
    static QString ConversionFileName();
    // Downloads the conversion file (holding the progress owner token, so that no download display shows). When the
    // whole stream loaded, this catalogue takes it over and saves it to ConversionFileName (a failed save is
    // ignored). Any failure changes nothing. True when the catalogue was taken over.
    bool TryDownloadAndSave();
    // The download button of the unit-system window, on the global instance: downloads the conversion file (a
    // failed transfer raises the HTTP client's error; without address nothing happens); a stream that does not load
    // raises its error. Only a catalogue of a higher Version is saved to ConversionFileName, taken over and
    // reported with text 5644; otherwise text 8781 reports that the definitions are up to date.
    void UserUpdateFile();
    // Writes "UnitsTest.csv" (UTF-8) into the temporary folder: the conversion of 1 from every unit to every other
    // unit of its group.
    void Test_Units();
    // The path Test_Units writes.
    static QString UnitsTestFileName();

private:
    // The change counters of an object on the way to a unit that a kept conversion looked up.
    struct TListVersion {
        const TQ_Quarvo* List;
        quint32 Items;
        quint32 Children;
    };
    // A kept answer of IsConvertable: whether the pair converts and with which map, and for every unit looked up
    // the counters of the objects from this catalogue down to the unit's symbols, each list before its items.
    struct TKeptConversion {
        bool Found = false;
        double Offset = 0;
        double Factor = 1;
        std::vector<TListVersion> Lists;
    };
    // The kept answer of the pair, or none when there is none or a list on its way changed.
    const TKeptConversion* KeptConversion(const QString& ASource, const QString& ATarget) const;
    void KeepConversion(const QString& ASource, const QString& ATarget, const TAffineConstant* AAffine,
                        const std::vector<const TQClass_QUnitSystem_Unit*>& AUnits);

    QHash<QString, TQClass_QUnitSystem_Unit*> FSymbols; // not owning
    QHash<std::pair<QString, QString>, TKeptConversion> FConversions;
};

// The program's unit catalogue; nil until the system-library loader creates it.
inline TQClass_QUnitSystem* QuarvoUnitSystem = nullptr;

// The identifier of the unit system the user works in, kept by the system library (definitions/), which registers
// its reader at start-up (RegisterClassIds_definitions).
inline QString (*QuarvoCurrentUnitSystemReader)() = nullptr;
// The current unit system as the reader gives it; empty (the database units) without a reader.
inline QString GetQuarvoCurrentUnitSystem() {
    return QuarvoCurrentUnitSystemReader ? QuarvoCurrentUnitSystemReader() : QString();
}

} // namespace quarvo
