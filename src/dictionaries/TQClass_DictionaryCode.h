// One code of a code dictionary (class 736) with its definitions per description standard (739 of 738), and what a
// definition holds: fill sign (888), graphic (919) and grammar hint (918); the type identifiers of a code (924).
//
// Every class here stores its numbered items as the dictionary file holds them. Reading a definition that is missing
// (DefaultLong, DefaultNormText) gives an empty text; writing it does nothing.
#pragma once

#include "base/Q3_TC.h"
#include "base/QuarvoLanguages.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_Quarvo.h"
#include "runtime/QuarvoLayerSigns.h"
#include "tables/IQuarvoDictionaries.h"

#include <QString>

namespace quarvo {

class TIntegerList;
class TQClass_LocalizeStrings;
class TStringList;

// The resource language of a description standard in the program's table of translation types; German for a
// number the table lacks and while there is no table.
TResourceLanguage DictionaryStandardLanguage(quint16 AStandard);
// The standards of a resource language (automatic: the interface language), in table order; none without a table.
void DictionaryLanguageStandards(TResourceLanguage ALanguage, TIntegerList& AStandards);
// What every collection of a dictionary tells the collection editor: frame option 9, the item class, no property
// message, hint 3256 and the least number of items.
void FillDictionaryCollectionInfo(TCollectionOptions& CollectionOptions, TQ_QuarvoClass AItemClass,
                                  quint16 AMinItems);

// Class 888: 1 Intensity (byte), 2 Sign1, 3 Sign2 (16 bits), 4 SignColor, 5 BackColor ($FFFFFF), 6 BarWide (100),
// 7 PercentFormula, 8 Transparent (byte, false).
class TQClass_DictionaryCodeSign : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictionaryCodeSign, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 1561 "Fill".
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    // 10 and above: a main component; below 10 a minor one.
    quint8 Intensity() const { return GetPVByte(1); }
    void SetIntensity(quint8 Value) { SetPVByte(1, Value); }
    quint16 Sign1() const { return GetPVWord16(2); }
    void SetSign1(quint16 Value) { SetPVWord16(2, Value); }
    quint16 Sign2() const { return GetPVWord16(3); }
    void SetSign2(quint16 Value) { SetPVWord16(3, Value); }
    quint32 SignColor() const { return GetPVWord32(4); }
    void SetSignColor(quint32 Value) { SetPVWord32(4, Value); }
    quint32 BackColor() const { return GetPVWord32(5); }
    void SetBackColor(quint32 Value) { SetPVWord32(5, Value); }
    // The relative width of the component's bar, 0 to 100.
    quint8 BarWide() const { return GetPVByte(6); }
    void SetBarWide(quint8 Value) { SetPVByte(6, Value); }
    // How the component's bar is divided: "BBAY_GROBBODEN", "a%-b%" or a list "code[=number],...".
    QString PercentFormula() const { return GetPVString(7); }
    void SetPercentFormula(const QString& Value) { SetPVString(7, Value); }
    bool Transparent() const { return GetPVByte(8) != 0; }
    void SetTransparent(bool Value) { SetPVByte(8, Value ? 1 : 0); }
    // The fill as it is drawn: with Sign2 two main signs (Sign1, 3) and (Sign2, 3), else one (Sign1, 1); the back
    // and sign colours and the transparency of the sign. Intensity, bar width and percentage are not part of it.
    TDrawSign DrawSign() const;
};

// Class 919: 1 GraphicType, 2 SymbolNumber (16 bits), 3 LineStyle, 4 DrawOrder, 5 TextAlign (bytes); all 0.
class TQClass_DictionaryCodeGraphic : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictionaryCodeGraphic, TQ_Quarvo)
public:
    void InitProperties() override;
    quint16 GraphicType() const { return GetPVWord16(1); }
    void SetGraphicType(quint16 Value) { SetPVWord16(1, Value); }
    quint16 SymbolNumber() const { return GetPVWord16(2); }
    void SetSymbolNumber(quint16 Value) { SetPVWord16(2, Value); }
    quint8 LineStyle() const { return GetPVByte(3); }
    void SetLineStyle(quint8 Value) { SetPVByte(3, Value); }
    quint8 DrawOrder() const { return GetPVByte(4); }
    void SetDrawOrder(quint8 Value) { SetPVByte(4, Value); }
    quint8 TextAlign() const { return GetPVByte(5); }
    void SetTextAlign(quint8 Value) { SetPVByte(5, Value); }
    int GetImageIndex() const override;
};

// Class 918: 1 UseGrammar (byte, false), 2 GrammarType (byte, gcgrat_unknown).
class TQClass_DictionaryCodeGrammar : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictionaryCodeGrammar, TQ_Quarvo)
public:
    void InitProperties() override;
    int GetImageIndex() const override;
    // "UseGrammar", "GrammarType".
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    bool UseGrammar() const { return GetPVByte(1) != 0; }
    void SetUseGrammar(bool Value) { SetPVByte(1, Value ? 1 : 0); }
    TCWB_GrammatikType GrammarType() const { return static_cast<TCWB_GrammatikType>(GetPVByte(2)); }
    void SetGrammarType(TCWB_GrammatikType Value) { SetPVByte(2, quint8(Value)); }
};

// Class 924: children 1 Types, 2 Transitions, 3 Attributes (each a TQClass_IDList).
class TQClass_DictionaryCodeTypes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictionaryCodeTypes, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 3469 "not defined".
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    // "Types", "Transitions", "Attributes".
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    TQClass_IDList* Types() const { return GetObjectAs<TQClass_IDList>(1); }
    TQClass_IDList* Transitions() const { return GetObjectAs<TQClass_IDList>(2); }
    TQClass_IDList* Attributes() const { return GetObjectAs<TQClass_IDList>(3); }
    // The list of that number: 0 Types, 1 Transitions, any other Attributes.
    TQClass_IDList* TypeList(quint8 AListNr) const;
    // Any of the three lists holds an identifier.
    bool HasTypeInfo() const;
};

// How a number written after a code is translated (property 5 of a code).
enum class TDictCodeTranslateNumberType : quint8 {
    dctnu_Empty,
    dctnu_Anteil1,
    dctnu_Anteil2,
    dctnu_Menge1,
    dctnu_Menge2,
    dctnu_Qualitaet,
    dctnu_Menge3
};
QUARVO_ENUM_RANGE(TDictCodeTranslateNumberType, dctnu_Empty, dctnu_Menge3)

// Class 738: 1 CodeStandard (16 bits), 2 the stored long text, 3 Norm, 4 Sign, 5 Graphic, 6 Grammar,
// 7 Long_LocalizeStrings.
class TQClass_DictionaryCodeDef : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictionaryCodeDef, TQ_Quarvo)
public:
    void InitProperties() override;
    // A definition whose stored long text is set and that has no localised long text gets one, in the resource
    // language of its standard, with the stored text (files written before localised texts existed).
    void AfterInitProperties() override;
    // The display name of the standard; text 3469 "not defined" for standard 0.
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    // The sign; nothing inside an input parameter definition of the calculation kernel.
    void TreeViewUI_CreateChildNodes() override;
    // "CodeStandard", "Long", "Norm", "Long_LocalizeStrings", "Grammar".
    void GetJSONExportPropertyNames(TStringList& AList) const override;

    quint16 CodeStandard() const { return GetPVWord16(1); }
    void SetCodeStandard(quint16 Value) { SetPVWord16(1, Value); }
    // With localised long texts: the text of the interface language, else English, German, Dutch, else the first
    // entry; the stored long text when that is empty or there are none. Writing sets the stored text and the
    // interface language's entry (an empty text removes that entry).
    QString Long() const;
    void SetLong(const QString& Value);
    // The stored long text, as the binary file holds it.
    QString LongStream() const { return GetPVString(2); }
    // The stored long text becomes the localised text of the standard's resource language when that is not empty.
    void SetLongStream();
    // Long without its trailing comment: the text before the last "[" without trailing blanks; the whole text
    // without "[".
    QString LongWithoutComment() const;
    QString Norm() const { return GetPVString(3); }
    void SetNorm(const QString& Value) { SetPVString(3, Value); }
    TQClass_DictionaryCodeSign* Sign() const { return GetObjectAs<TQClass_DictionaryCodeSign>(4); }
    TQClass_DictionaryCodeGraphic* Graphic() const { return GetObjectAs<TQClass_DictionaryCodeGraphic>(5); }
    TQClass_DictionaryCodeGrammar* Grammar() const { return GetObjectAs<TQClass_DictionaryCodeGrammar>(6); }
    TQClass_LocalizeStrings* Long_LocalizeStrings() const;
};

// Class 739: the definitions of one code, one per description standard.
class TQClass_DictionaryCodeDefs : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictionaryCodeDefs, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 1795 "Languages".
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    // Frame option 9, item class TQClass_DictionaryCodeDef, hint 3256, at least one item.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_DictionaryCodeDef* CodeDef(int AIndex) const;
    // The definition of the default standard (GetLanguageID); none when there is none.
    TQClass_DictionaryCodeDef* DefaultCodeDef() const;
    // Adds the definition of the default standard when there is none.
    void CheckDefaultItem();
    // The first definition of the standard; none when there is none.
    TQClass_DictionaryCodeDef* FindCodeDef(quint16 ATranslateLanguage) const;
    // FindCodeDef, else a new definition of that standard appended.
    TQClass_DictionaryCodeDef* LanguageCodeDefNeeded(quint16 ATranslateLanguage);
    // Frees the definition FindCodeDef finds; nothing without one.
    void RemoveCodeDef(quint16 ATranslateLanguage);
    // With a definition of AFromTRC: appends a copy of it (with its sign, graphic, grammar and localised texts) for
    // AToTRC. A definition of AToTRC that exists stays, and FindCodeDef keeps finding it.
    void CopyCodeDef(quint16 AFromTRC, quint16 AToTRC);
};

// Class 736: 1 Code, 2 CodeDB, 3 CodeBaseOptions (32 bits), 4 CodeDefs, 5 TranslateNumberType (byte),
// 6 CodeGroupOptions (32 bits), 7 SymbolLogGroup (byte), 8 CodeTypes, 9 CodeCategories.
class TQClass_DictionaryCode : public TQ_Quarvo, public IQuarvoDictionaryCode {
    QUARVO_CLASS(TQClass_DictionaryCode, TQ_Quarvo)
public:
    void InitProperties() override;
    // The new code gets the definition of its dictionary's default standard.
    void AfterAddCollectionItem() override;
    QString GetDescriptor() const override { return Code(); }
    QVariant GetSortValue() const override { return Code(); }
    QString GetUserClassName() const override { return Code(); }
    int GetImageIndex() const override;
    // The default long text.
    QString GetCollectionItemListBoxText() const override { return DefaultLong(); }
    // Makes sure of the default definition and shows its sign; nothing inside an input parameter definition of the
    // calculation kernel.
    void TreeViewUI_CreateChildNodes() override;
    // "Code", "CodeBaseOptions", "CodeDefs", "TranslateNumberType", "CodeTypes".
    void GetJSONExportPropertyNames(TStringList& AList) const override;

    QString Code() const override { return GetPVString(1); }
    void SetCode(const QString& Value) { SetPVString(1, Value); }
    QString CodeDB() const { return GetPVString(2); }
    void SetCodeDB(const QString& Value) { SetPVString(2, Value); }
    // The input categories, comma-separated; empty for every category.
    QString CodeCategories() const { return GetPVString(9); }
    void SetCodeCategories(const QString& Value) { SetPVString(9, Value); }
    // True when AInputCategory or the code's categories are empty, else whether AInputCategory is one of them
    // (trimmed, without regard to case).
    bool CodeHasInputCategory(const QString& AInputCategory) const override;
    quint32 CodeBaseOptions() const { return GetPVWord32(3); }
    void SetCodeBaseOptions(quint32 Value) { SetPVWord32(3, Value); }
    TQClass_DictionaryCodeDefs* CodeDefs() const { return GetObjectAs<TQClass_DictionaryCodeDefs>(4); }
    // Bit t - 1 for the code group t.
    quint32 CodeGroupOptions() const { return GetPVWord32(6); }
    void SetCodeGroupOptions(quint32 Value) { SetPVWord32(6, Value); }
    // Bit ABit of CodeGroupOptions.
    bool HasCodeGroupOption(int ABit) const { return GetItemOption(6, ABit); }
    // The code group 1 to 6 of the lowest set bit 0 to 5 of CodeGroupOptions, 0 without one. Writing 1 to 6 stores
    // exactly that group's bit; any other value clears the groups.
    int CodeGroupOptionType() const;
    void SetCodeGroupOptionType(int Value);
    // A consistency code: symbol-log group 1 or 3.
    bool IsKonsistenz() const { return SymbolLogGroup() == 1 || SymbolLogGroup() == 3; }
    TDictCodeTranslateNumberType TranslateNumberType() const {
        return static_cast<TDictCodeTranslateNumberType>(GetPVByte(5));
    }
    void SetTranslateNumberType(TDictCodeTranslateNumberType Value) { SetPVByte(5, quint8(Value)); }
    quint8 SymbolLogGroup() const { return GetPVByte(7); }
    void SetSymbolLogGroup(quint8 Value) { SetPVByte(7, Value); }
    TQClass_DictionaryCodeTypes* CodeTypes() const { return GetObjectAs<TQClass_DictionaryCodeTypes>(8); }
    // The identifier is among the code's Types, among its Attributes.
    bool HasTypeID(quint32 aid) const;
    bool HasAttributeID(quint32 aid) const;
    // One of this code's Types is among the Attributes of the other code: this code may be written as its attribute.
    bool AllowedAttributeOf(const TQClass_DictionaryCode& ADictionaryCode) const;

    // Bits 0 to 3 of CodeBaseOptions: a number after ":" must follow; a depth in parentheses must follow; no
    // delimiter follows the translated code; the codes that follow it are not drawn.
    bool SyntaxOptionColon() const { return GetItemOption(3, 0); }
    void SetSyntaxOptionColon(bool Value) { SetItemOption(3, 0, Value); }
    bool SyntaxOptionParenthesis() const { return GetItemOption(3, 1); }
    void SetSyntaxOptionParenthesis(bool Value) { SetItemOption(3, 1, Value); }
    bool TranslateOptionRemoveSeparator() const { return GetItemOption(3, 2); }
    void SetTranslateOptionRemoveSeparator(bool Value) { SetItemOption(3, 2, Value); }
    bool GraphicOptionRemoveSign() const { return GetItemOption(3, 3); }
    void SetGraphicOptionRemoveSign(bool Value) { SetItemOption(3, 3, Value); }
    // Bit 4 and bit 5 of CodeBaseOptions.
    bool SyntaxOptionMeasurementPoint() const { return GetItemOption(3, 4); }
    void SetSyntaxOptionMeasurementPoint(bool Value) { SetItemOption(3, 4, Value); }
    bool SyntaxOptionWellDesignPoint() const { return GetItemOption(3, 5); }
    void SetSyntaxOptionWellDesignPoint(bool Value) { SetItemOption(3, 5, Value); }
    // Bit 6 of CodeBaseOptions: a comma instead of "+" joins the code to the next one in norm texts.
    bool TranslateOptionUseCommaSeparator() const { return GetItemOption(3, 6); }
    void SetTranslateOptionUseCommaSeparator(bool Value) { SetItemOption(3, 6, Value); }
    // Bit 7 of CodeBaseOptions: the depth of the layer's underside is not part of the text.
    bool TranslateOptionTopDepthOnly() const { return GetItemOption(3, 7); }
    void SetTranslateOptionTopDepthOnly(bool Value) { SetItemOption(3, 7, Value); }

    // The single option word of older dictionary formats: bit 1 no following separator, 5 colon, 6 bracket,
    // 7 exclude the following code, and one bit for the number type (Menge1 2, Anteil1 3, Anteil2 4, Menge2 8,
    // Qualitaet 9, Menge3 10; none for dctnu_Empty or a value past the last member).
    quint32 GetObjectCodeOpt() const;
    // The reverse: bits 1, 5, 6 and 7 set the four options, the number type is that of the first of the bits 3, 4,
    // 2, 8, 9, 10 that is set (dctnu_Empty when none is). The other code options stay.
    void SetObjectCodeOpt(quint32 Value);

    // Long and Norm of the default definition; empty, and writing does nothing, without one.
    QString DefaultLong() const;
    void SetDefaultLong(const QString& Value);
    QString DefaultNormText() const;
    void SetDefaultNormText(const QString& Value);
    // The code's standard text: the default definition's.
    QString Norm() const override { return DefaultNormText(); }
    // The definition of the standard, the default definition for 0: its long text (without the trailing comment
    // with ARemoveComment) and its norm text ("' '" read as one blank); empty without that definition.
    QString TranslationLong(quint16 ATranslateLanguage, bool ARemoveComment) const;
    // With AUseInputLanguage the input-language long text, else with AUseUILanguage the interface-language long
    // text, else TranslationLong of the standard without comment.
    QString TranslationLong(quint16 ATranslateLanguage, bool AUseInputLanguage, bool AUseUILanguage) const;
    QString TranslationNorm(quint16 ATranslateLanguage) const;
    // The first non-empty TranslationLong over the standards, in list order; empty when there is none.
    QString FirstTranslationLong(const TIntegerList& ALongSearchIDs, bool ARemoveComment) const;
    // The long text of the language's standards (without comment), else the default long text without comment:
    // for the data-input language (the interface language while that is automatic) and for the interface language.
    QString TranslationInputLong() const override;
    QString TranslationUILong() const;
    // With AUseDefaultLong the default long text; else the first long text over the standards, the default long
    // text when there is none. Comments are kept.
    QString FindLong(bool AUseDefaultLong, const TIntegerList& ALongSearchIDs) const;
    // Appends FindLong with the code as object; a text the list holds already (by the list's comparison) gets " ["
    // + the code + "]".
    void AddLongToList(bool AUseDefaultLong, const TIntegerList& ALongSearchIDs, TStringList& AList);
    QString DefaultLongText() const override { return DefaultLong(); }

private:
    // The long text of the language's standards without comment, else the default long text without comment.
    QString LanguageLong(TResourceLanguage ALanguage) const;
};

} // namespace quarvo
