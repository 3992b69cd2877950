// The dictionary registration: the code dictionaries the program knows, where each comes from, and the one cache of
// the dictionaries loaded in the running program. The system library creates the one global registration at
// start-up (QuarvoDictionaryRegistration) and reads DICREG.SYS ("Quarvo20-DICREG" 2.2, older class number 2051) from
// its folder. Without a global registration callers answer as for a dictionary that is not loaded: translations
// leave the content as it is, dictionary look-ups give none.
//
// Descriptors compare without regard to case everywhere. Look-ups never load and answer none, false or an empty text
// for what the registration does not hold. A dictionary file is the system library folder + descriptor + ".QSD"; a
// descriptor holding "/", "\" or ".." names no file: it is not loadable, and saving it raises the save error.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"
#include "definitions/TQClass_QQWhere.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/IQuarvoDictionaries.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace quarvo {

class TDictionaryParseHelper;
class TStringList;
class TTQ_ValidInfo;

// Class 1429: 1 GQWhere, 2 VisibleCondition, 3 ReloadTableStructureName.
class TQClass_DRI_DBOption : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DRI_DBOption, TQ_Quarvo)
public:
    void InitProperties() override;
    // The condition on the records of the dictionary table.
    TQClass_QQWhere* GQWhere() const { return GetObjectAs<TQClass_QQWhere>(1); }
    // The record condition a record must pass for the dictionary to offer codes; empty: every record does.
    QString VisibleCondition() const { return GetPVString(2); }
    void SetVisibleCondition(const QString& Value) { SetPVString(2, Value); }
    QString ReloadTableStructureName() const { return GetPVString(3); }
    void SetReloadTableStructureName(const QString& Value) { SetPVString(3, Value); }
};

// Class 1431: 1 LinkInfoBaseURL, 2 UseLinkInfo (byte).
class TQClass_DRIL_LinkInfo : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DRIL_LinkInfo, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // Text 10548.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 190; }
    QString LinkInfoBaseURL() const { return GetPVString(1); }
    void SetLinkInfoBaseURL(const QString& Value) { SetPVString(1, Value); }
    bool UseLinkInfo() const { return GetPVByte(2) != 0; }
    void SetUseLinkInfo(bool Value) { SetPVByte(2, Value ? 1 : 0); }
    // The base address + "DictionaryItemInfo?Dictionary=" + ADicDesc + "&Code=" + ACode, nothing encoded.
    QString GetURL(const QString& ADicDesc, const QString& ACode) const;
};

// Class 1430, the local part of a registration item (descriptor + ".dril", "Quarvo-DicRegItemLocal" 1.1):
// 1 DRIL_LinkInfo; the display names at run time.
class TQClass_DictionaryRegistrationItemLocal : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_DictionaryRegistrationItemLocal, TQ_Quarvo)
public:
    ~TQClass_DictionaryRegistrationItemLocal() override;
    void InitProperties() override;
    void InitRuntime() override;
    void InitHelp() override;
    void AssignRuntime(TQ_Quarvo* Source) override;
    // The display name in the automatic language.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 334; }
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    TQClass_DRIL_LinkInfo* DRIL_LinkInfo() const { return GetObjectAs<TQClass_DRIL_LinkInfo>(1); }
    TQClass_LocalizeStrings* DisplayName_LocalizeStrings() const { return FDisplayName_LocalizeStrings.get(); }

private:
    std::unique_ptr<TQClass_LocalizeStrings> FDisplayName_LocalizeStrings;
};

// Class 1432: the local options of every registered dictionary, one TQClass_DictionaryRegistrationItemLocal per
// item ("local dictionary options", 10547, also the list hint); may be empty.
class TQClass_DictionaryRegistrationItemLocals : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictionaryRegistrationItemLocals, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1432;
    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_DictionaryRegistrationItemLocal* Entry(int AIndex) const;
    // Appends, in the order of the program's registration items, a copy of each item's local options (an item
    // without them adds empty options); the collection is not emptied first. Nothing without a registration.
    void SetFromGlobalDicReg();
};

// Class 928: 1 Descriptor, 2 DisplayName (older files), 3 Options (32 bits), 4 DefaultStandard (16 bits),
// 5 Delimiters, 6 IsDatabaseDictionary (byte), 7 DatabaseSource, 8 DatabaseFieldCode, 9 DatabaseFieldLong,
// 10 DatabaseFieldNorm, 11 DisplayName_LocalizeStrings, 12 DRI_DBOption. Option bits: 0-2 the dictionary type,
// 3 codes may not be changed, 4 SEP3, 10 KA4, 11 stored as class XML, 12 unique codes in one entry.
class TQClass_DictionaryRegistrationItem : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictionaryRegistrationItem, TQ_Quarvo)
public:
    ~TQClass_DictionaryRegistrationItem() override;
    void InitProperties() override;
    // The run-time fields cleared and the local part created.
    void InitRuntime() override;
    // An item with a display name but no localised names keeps the name as their automatic entry.
    void AfterInitProperties() override;
    void AssignRuntime(TQ_Quarvo* Source) override;
    // AddDRIL.
    void AfterLoad() override;
    QString GetUserClassName() const override { return DisplayNameCLDefault(); }
    // A new run-time dictionary without codes whose description takes the item's descriptor, display name,
    // options, default standard and delimiters.
    std::unique_ptr<TQClass_Dictionary> CreateDictionaryOfItem() const;
    int GetImageIndex() const override { return 169; }
    int GetLanguageID() const override { return DefaultStandard(); }
    QString GetDescriptor() const override { return Descriptor(); }
    QVariant GetSortValue() const override { return DisplayNameCLDefault(); }
    // "Descriptor", "DisplayName_LocalizeStrings".
    void GetJSONExportPropertyNames(TStringList& AList) const override;

    QString Descriptor() const { return GetPVString(1); }
    void SetDescriptor(const QString& Value) { SetPVString(1, Value); }
    QString DisplayName() const { return GetPVString(2); }
    void SetDisplayName(const QString& Value) { SetPVString(2, Value); }
    quint32 Options() const { return GetPVWord32(3); }
    void SetOptions(quint32 Value) { SetPVWord32(3, Value); }
    quint16 DefaultStandard() const { return GetPVWord16(4); }
    void SetDefaultStandard(quint16 Value) { SetPVWord16(4, Value); }
    QString Delimiters() const { return GetPVString(5); }
    void SetDelimiters(const QString& Value) { SetPVString(5, Value); }
    bool IsDatabaseDictionary() const { return GetPVByte(6) != 0; }
    void SetIsDatabaseDictionary(bool Value) { SetPVByte(6, Value ? 1 : 0); }
    QString DatabaseSource() const { return GetPVString(7); }
    void SetDatabaseSource(const QString& Value) { SetPVString(7, Value); }
    QString DatabaseFieldCode() const { return GetPVString(8); }
    void SetDatabaseFieldCode(const QString& Value) { SetPVString(8, Value); }
    QString DatabaseFieldLong() const { return GetPVString(9); }
    void SetDatabaseFieldLong(const QString& Value) { SetPVString(9, Value); }
    QString DatabaseFieldNorm() const { return GetPVString(10); }
    void SetDatabaseFieldNorm(const QString& Value) { SetPVString(10, Value); }
    TQClass_LocalizeStrings* DisplayName_LocalizeStrings() const;
    TQClass_DRI_DBOption* DRI_DBOption() const { return GetObjectAs<TQClass_DRI_DBOption>(12); }

    quint8 DRI_DictionaryType() const { return quint8(Options() & 7); }
    bool AllowCodeChange() const { return !GetItemOption(3, 3); }
    bool IsSEP3() const { return GetItemOption(3, 4); }
    bool IsKA4() const { return GetItemOption(3, 10); }
    bool ClassXMLFormat() const { return GetItemOption(3, 11); }
    bool UniqueCodeInput() const { return GetItemOption(3, 12); }
    // The automatic entry of the localised names when there are any, else DisplayName.
    QString DisplayNameCLDefault() const;
    // The name in the data-input language, DisplayNameCLDefault when it has none.
    QString DisplayNameIPLocalized() const;
    bool Dic_UGLDict() const { return !Dic_UGLConfigDescriptor.isEmpty(); }
    TQClass_DictionaryRegistrationItemLocal* DictionaryRegistrationItemLocal() const { return FLocal.get(); }
    // Reads the local part from the system library folder + descriptor + ".dril" when that file exists (a file that
    // cannot be read leaves it empty); its display names become a copy of the item's, or the item's name as their
    // English entry when the item has no localised names.
    void AddDRIL();

    // Run-time data: set by the database that loads a database dictionary, and by the ground-description
    // standards.
    bool Dic_DatabaseSuccLoad = false;
    QString Dic_DatabaseLoadError;
    QString Dic_DatabaseName;
    QString Dic_UGLConfigDescriptor;

private:
    std::unique_ptr<TQClass_DictionaryRegistrationItemLocal> FLocal;
};

// Class 929: the registration items.
class TQClass_DictionaryRegistrationItems : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictionaryRegistrationItems, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 168; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // Passed to the registration (class 930) on the parent chain; allowed and nothing without one.
    bool CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const override;
    void BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) override;
    TQClass_DictionaryRegistrationItem* Item(int AIndex) const;
};

// Whether the measurement description uses the dictionary of the item.
using TDictionaryUsedEvent = std::function<bool(const TQClass_DictionaryRegistrationItem& AItem)>;

// Class 930: 1 RegistrationItems. The loaded dictionaries are owned by the registration and freed with it.
class TQClass_DictionaryRegistration : public TQ_Quarvo, public IQuarvoDictionaryRegistration, public IQuarvoStream {
    QUARVO_CLASS(TQClass_DictionaryRegistration, TQ_Quarvo)
public:
    // "RegistrationItems".
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    // The loaded dictionary whose descriptor equals ADescriptor without regard to case; none when it is not loaded.
    // Never loads.
    TQClass_Dictionary* GetDictionaryByDescriptor(const QString& ADescriptor) const override;
    // The SEP3 option of the registration item of the descriptor; false without item.
    bool IsSEP3Dictionary(const QString& ADescriptor) const override;
    // Coded content as text of the dictionary: ALanguage 0 is the dictionary's default standard, ATranslateType 0
    // the standard texts and 2 the long texts; option bits 0x800 spaces after punctuation, 0x1000 plain texts only.
    // A dictionary that is not loaded leaves the content unchanged; a code it lacks is written as it stands; a SEP3
    // dictionary's content is translated by its syntax tree (empty with 0x1000).
    QString TRANSLATE_Content(const QString& AContent, const QString& ADictionaryDesc, quint16 ALanguage,
                              int ATranslateType, quint32 AOptions, bool AUseSEP, int ASEPCommandIndex) const override;
    // The in-field marks: every code of the content that ValidateCode refuses under AValidInfo's restriction gets
    // an error mark, a code outside the restriction's input category a warning; the rest of a code demanding a
    // depth is skipped up to its ")". The content is cut with AValidInfo's SEP1 settings. With the user's edit
    // option SpellCheckerWord a refused code that ends at the cursor at the end of the content (the word being
    // typed) is not marked. Nothing for a dictionary that is not loaded.
    void ValidateCodeSpell(const QString& AContent, const QString& ADictionaryDesc, const TTQ_ValidInfo& AValidInfo,
                           TQuarvoEditSpellChecker& ASpellChecker) const override;
    // AContent with the database codes of its codes (TQClass_Dictionary::SEARCH_GetRecodeDB), SEP prefixes,
    // extensions and quoted texts as they stand. A field dictionary that is not loaded leaves the content unchanged.
    QString EDIT_RecodeCodes(const QString& AContent, const QString& ADictionaryDesc, bool AUseSEP,
                             int ASEPDefault) const override;
    // The sample-type number of the test type in the loaded dictionary (TQClass_Dictionary::TYPES_GetSampleTypeNumber);
    // 0 when the test type has none or the dictionary is not loaded.
    int TYPES_GetSampleTypeNumber(const QString& ADictionaryDesc, const QString& ATestType,
                                  bool& AUseSubNumbering) const override;
    // The groundwater statement of the parser's current piece, a code of symbol-log group 2 with a definition for
    // AStandard (0: the default standard) followed by "(value;addition)": the value (a leading "+" negates it), the
    // graphic type and sign colour of the definition (-1 for none, 0xFFFFFF), the code's long text, the addition
    // text ("/" becomes a carriage return) and the whole statement; the parenthesised part is consumed. False (the
    // colour -1) for any other piece or a value that is no number.
    bool TRANSLATE_GroundWater(quint16 AStandard, TDictionaryParseHelper& AParser, double& AValue, int& ADrawType,
                               qint64& ADrawColor, QString& APlainText, QString& AAdditionText,
                               QString& AWholeStatement) const;

    // ---- code strings: validation and translation. None of these raises for bad content.
    // Checks AContent against ValidInfo.InFieldDictionary within its restriction: input types 3 and 4 take a long
    // text, type 2 several codes (the multi-code check), others one code. Empty content and a dictionary that is
    // not loaded are valid (but for types 3 and 4). A failure sets IsValid false, ErrorNumber, ErrorStart,
    // ErrorLength and ErrorMessage. Several codes of a SEP3 dictionary are checked by its syntax tree.
    bool ValidateDictionary(int AInputType, const QString& AContent, TTQ_ValidInfo& ValidInfo) const override;
    // The check of the parser's current piece: codes of kinds 3 to 12 must be codes of their dictionary (within the
    // restriction) or plain numbers (error 1857); a colour piece (kind 7 or "S3FARBE") of a concatenating
    // dictionary may also be a colour notation. With UniqueCodeInput a code met twice fails (text 3492). Takes over
    // the code's SyntaxOptionColon and SyntaxOptionParenthesis into the parser.
    bool ValidateCode(TDictionaryParseHelper& AParser, TTQ_ValidInfo& ValidInfo) const;
    // ValidateDictionary for several codes of the dictionary with at most 254 characters; AMessage is the failure's
    // message.
    bool ValidateMultiCode(const QString& AContent, const QString& ADictionaryDesc, QString& AMessage) const;
    // Text 2803 with InFieldDictionary: the restriction left no code.
    static QString ValidateMessage_EmptyClass(const TTQ_ValidInfo& ValidInfo);
    QString TRANSLATE_Content(const QString& AContent, const QString& ADictionaryDesc, quint16 ALanguage,
                              int ATranslateType, quint32 AOptions) const;

    ~TQClass_DictionaryRegistration() override;
    void InitProperties() override;
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // Checks the header against "Quarvo20-DICREG" 2.2 and reads the items. The older format (major version 1 or
    // lower) is read by the older-generation reader with single-byte texts (the string mode is given back on every
    // exit); each record becomes an item with descriptor, display name (automatic entry of the localised names),
    // options, default standard, delimiters, database flag, table, code, long-text and standard-text fields. A
    // stream that cannot be read leaves the registration as it was.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    // The deletion of an item in the editors: refused with text 2059 when the measurement description uses the
    // dictionary (OnGLOBAL_MeasurementDescription_DictionaryUsed).
    bool CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const override;
    // Deletes the dictionary file of the item (failures ignored) and writes DICREG.SYS without the item.
    void BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) override;

    // ---- registration items
    TQClass_DictionaryRegistrationItems* RegistrationItems() const;
    TQClass_DictionaryRegistrationItem* GetRegistrationItemByDescriptor(const QString& ADescriptor) const;
    // The item whose DisplayName (property 2) equals the name.
    TQClass_DictionaryRegistrationItem* GetRegistrationItemByDisplayName(const QString& AName) const;
    // A new item (no check for an existing descriptor): descriptor, options, default standard, delimiters, the
    // display name as automatic entry of its localised names (or a copy of ADisplayNames), the configuration of the
    // ground-description standard, then its local part (AddDRIL).
    TQClass_DictionaryRegistrationItem* AddRegistrationItem(const QString& ADescriptor, const QString& ADisplayName,
                                                            const QString& ADelimiters, quint32 AOptions,
                                                            quint16 AClassLanguage,
                                                            const QString& AUGLConfigDescriptor);
    TQClass_DictionaryRegistrationItem* AddRegistrationItem(const QString& ADescriptor, const QString& ADelimiters,
                                                            quint32 AOptions, quint16 AClassLanguage,
                                                            const TQClass_LocalizeStrings& ADisplayNames,
                                                            const QString& AUGLConfigDescriptor);
    // Assigns AItem over the item of its descriptor; nothing without one.
    void UpdateObjectRegistrationItem(const TQClass_DictionaryRegistrationItem& AItem);
    void RemoveRegistrationItemByDescriptor(const QString& ADescriptor);
    // The file of a dictionary in the folder; empty for a descriptor that names no file (blank, or holding "/", "\"
    // or "..").
    static QString DictionaryFileName(const QString& AFolder, const QString& ADescriptor);
    QString GetDictionaryName(const QString& ADescriptor) const;
    QString GetDictionaryNameIPLocalized(const QString& ADescriptor) const;
    bool IsKA4Dictionary(const QString& ADescriptor) const;
    QString DatabaseLoadError(const QString& ADescriptor) const;
    // One line per item: its display name, a blank and its descriptor in square brackets, the item as object.
    void GetDictionaryNameDescList(TStringList& AList) const;
    QString GetDictionary_ReloadTableStructureName(const QString& ADescriptor) const;
    // Sorts the items by descriptor.
    void SortRegistrationItems();

    // ---- loaded dictionaries
    // With an item: loaded and not a database dictionary whose load failed; without: loaded and in memory only.
    bool CanUseDictionary(const QString& ADescriptor) const override;
    void UnLoadDictionary(const QString& ADescriptor);
    // Takes the dictionary into the cache under its description's descriptor; a dictionary of that descriptor
    // loaded before is unloaded first.
    TQClass_Dictionary* AddLoadedDictionary(std::unique_ptr<TQClass_Dictionary> ADictionary);
    // Unloads every database dictionary and clears the item's Dic_DatabaseName.
    void UnLoadDatabaseDictionaries();
    // Moves from AList into ADetected (when given; removed from AList in any case) every descriptor whose item's
    // source is among ASourceTypes: 1 binary file, 2 database, 4 class-XML file. Unregistered descriptors stay.
    void DetectDictionaries(TStringList& AList, int ASourceTypes, TStringList* ADetected) const;
    // Appends the descriptors of the loaded database dictionaries read from the table.
    void FindLoadedDBDictionaries(const QString& ATableName, TStringList& AList) const;
    // A new dictionary in the cache (one of the descriptor is unloaded first): each line of AItems is code, long
    // text and optionally norm text, separated by tabs; a line needs a code and a long text, and a repeated code
    // (with regard to case) is skipped. A long text that an earlier code has gets " [code]" appended.
    TQClass_Dictionary* CreateInMemDic(const QString& ADescriptor, const QString& AName, quint16 AStandard,
                                       const TStringList& AItems);
    // The default long texts of the loaded dictionary (an empty first entry when asked); only that entry when it is
    // not loaded.
    void GetDefaultLongs(const QString& ADescriptor, TStringList& AList, bool AAddEmptyEntry) const override;
    // Appends each standard that the codes of the loaded dictionaries use, once.
    void QOTEONLY_GetLanguageList(QVector<quint16>& AList) const;
    // Code look-ups in the loaded dictionary: empty or false when it is not loaded or lacks the code.
    QString GetDefaultNormText(const QString& ACode, const QString& ADictionaryDesc) const;
    bool CODEIsMeasurementPointCode(const QString& ACode, const QString& ADictionaryDesc) const;
    bool CODEIsWellDesignPoint(const QString& ACode, const QString& ADictionaryDesc) const;

    // ---- files
    // Writes AFolder + "DICREG.SYS" (whole or not at all).
    void SaveDictionaryRegistration(const QString& AFolder);
    // Writes the loaded dictionary to AFolder + descriptor + ".QSD", as class XML with its option, else binary; its
    // stored long texts first follow the localised ones of the default standard (LocalizeToStream).
    // Any failure raises with the line 1868 (the display name); the dictionary stays as it was. Nothing when it is
    // not loaded.
    void SaveDictionary(const QString& ADescriptor, const QString& AFolder);
    // Nothing without ASourceRegistration. The busy window shows one step per descriptor; for each: the file
    // ASourceFolder + descriptor + ".QSD" is copied to ADestFolder when the target is missing or the source is not
    // older (a descriptor that names no file copies nothing); with a source item, this registration's item (made as
    // a copy when missing) takes the source item, keeping its own table and fields when it is a database
    // dictionary and the source item names a table.
    void CopyDictionariesByList(const TStringList& ADescriptors, const TQClass_DictionaryRegistration* ASourceRegistration,
                                const QString& ASourceFolder, const QString& ADestFolder);
    // A dictionary of the ground-description standard written to AFileName as binary class file: empty, with the
    // descriptor, name and language; type 1 without delimiters and options 0, every other type with the delimiters
    // and the options 560. A loaded dictionary of the descriptor is unloaded, so that the next use reads the file.
    void UGL_CreateDictionary(int AType, const QString& AFileName, const QString& ADescriptor, const QString& AName,
                              const QString& ADelimiters, quint16 ALanguage);
    // In the loaded dictionaries SGZUSA, KEVZUSA and LBZUSA the groundwater codes (gw 1, gwf 2, gws 3, gwr 4, gwa 11,
    // gwg 12, sik 13, ow 14) get the symbol-log group 2 and that graphic type in their default definition (made
    // when missing); the code "c" is deleted from S3SART. Dictionaries that are not loaded and missing codes are
    // skipped.
    void SEP3_PrepareDicsForConv();
    // For the item of the descriptor, or for every item with an empty descriptor: a dictionary with the item's
    // description and the one code "D" "Dummy", written to AFolder + descriptor + ".QSD" when that file is missing.
    void CreateEmptyFiles(const QString& AFolder, const QString& ADescriptor);
    // The definition of one code for drawing it: none (ASign reset, ATopDepthOnly false) for an empty code, a
    // dictionary that is not loaded or a code it lacks (with regard to case). Otherwise ATopDepthOnly is the code's
    // option, and the definition is that of ALanguage (0: the dictionary's default standard); with a definition
    // ASign is its fill.
    TQClass_DictionaryCodeDef* SIGN_CalculateSingleSign(const QString& ACode, const QString& ADictionaryDesc,
                                                        quint16 ALanguage, TDrawSign& ASign,
                                                        bool& ATopDepthOnly) const;
    // The EPSG check of a loaded dictionary: every code whose trimmed text is no integer or is not in AEPSGCodes is
    // removed. When any was removed the user is asked (Yes/No, caption text 1732) whether to save the corrected
    // dictionary into AFolder; the removed codes are named comma-separated, cut to 120 characters with "...". An
    // empty AEPSGCodes (the known codes are not available) removes nothing. Nothing when it is not loaded.
    void EPSG_CheckDictionary(const QString& ADescriptor, const QString& AFolder, const QList<int>& AEPSGCodes);
    // The five adjective endings (texts 9235, 9235, 9236, 9237, 9238) and the soft ending (9234).
    void PrepareRussianGrammatik();
    QString RussianEndings[5];
    QString RussianSoftEnding;

    TDictionaryUsedEvent OnGLOBAL_MeasurementDescription_DictionaryUsed;

    // Whether the registration has an item of the descriptor.
    bool HasRegistrationItem(const QString& ADescriptor) const;
    // The loaded dictionary of the descriptor, read from its file on first use. None for a blank descriptor, one
    // beginning with "$", a database dictionary or a descriptor that names no file, without touching a file. With
    // the item's ClassXMLFormat the file is read as class XML and, when that fails, as binary class file. The
    // dictionary takes the asked descriptor and, with an item, its display name, its system options and (for a
    // ground-description dictionary) its delimiters. A file that is missing or cannot be read raises with the line
    // 1745 (the descriptor); nothing joins the cache then. A dictionary that the global definitions name as EPSG
    // dictionary gets the EPSG check with the EPSG codes that the definitions list (VYRAGetAllEPGSCodes); what that
    // list raises passes on.
    TQClass_Dictionary* LoadStreamDictionary(const QString& ADescriptor);

    // ---- asked by the measurement data types
    // The facts of a dictionary that the object-identity column of the measurement editor takes: false when the
    // registration has no dictionary of the descriptor; else its description's display name, the length of its
    // longest default long text and whether it has DIN codes and they are unique (SEARCH_UniqueDinCodes).
    bool DICT_GetIdentityColumnFacts(const QString& ADescriptor, QString& ADisplayName, int& ALongestLongText,
                                     bool& AUniqueDinCodes) const;

private:
    bool ValidateMultiCodeContent(const TQClass_Dictionary& ADictionary, const QString& AContent,
                                  TTQ_ValidInfo& ValidInfo) const;

    std::vector<std::unique_ptr<TQClass_Dictionary>> FLoadedDictionaries;
    // Key: the descriptor in upper case.
    QHash<QString, TQClass_Dictionary*> FLoadedByDescriptor;
};

// The program's registration; nil until the system library creates it.
inline TQClass_DictionaryRegistration* QuarvoDictionaryRegistration = nullptr;

// The program's loaded dictionary of the descriptor; nil without registration, for an empty descriptor or when the
// registration does not hold it.
inline TQClass_Dictionary* FindLoadedDictionary(const QString& ADescriptor) {
    return !ADescriptor.isEmpty() && QuarvoDictionaryRegistration
               ? QuarvoDictionaryRegistration->GetDictionaryByDescriptor(ADescriptor)
               : nullptr;
}

} // namespace quarvo
