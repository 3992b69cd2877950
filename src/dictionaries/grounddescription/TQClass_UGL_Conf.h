// The configuration of the ground-description standards of one "*.UGL" file of the system library: its standards
// with their numbered properties (each typed by a dictionary), ground types, mask headers, translation style sheets,
// sample types, description types and default text macros, and the version history of the file. The file is the
// binary class stream "QUARVO-UGLCONFIG" 1.1; an older file without header (8-bit texts) is read as well and is
// written back with the header and UTF-16 texts.
//
// From a configuration come the layer table of its ground-description table (the system structure "LOCDEPTN" plus
// the description fields and one text field per property) and the names built from it. Nothing here raises for
// missing data: a missing "LOCDEPTN" gives no structure, an empty dictionary descriptor and no variable names; a
// missing standard, property or link gives none, 0 or an empty text.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

#include <QList>
#include <QString>

#include <memory>

namespace quarvo {

class TQClass_FieldDef;
class TQClass_FieldDefs;
class TQClass_MaskItem_Label;
class TQClass_TableStructure;
class TStringList;
class TTQ_ValidInfo;
class TQClass_UGL_Conf_Standard;
class TQClass_UGL_Conf_TransStyleSheets;
class TQClass_UGL_Conf_DescriptionType;

// Class 1661: 1 ChangeDateTime (default now), 2 User (default the logged-on user).
class TQClass_HistoryItem : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_HistoryItem, TQ_Quarvo)
public:
    void InitProperties() override;
    // "dd.mm.yyyy hh:mm:ss (user)".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }
    double ChangeDateTime() const { return GetPVTDateTime(1); }
    void SetChangeDateTime(double Value) { SetPVTDateTime(1, Value); }
    QString User() const { return GetPVString(2); }
    void SetUser(const QString& Value) { SetPVString(2, Value); }
};

// Class 1662: the history items.
class TQClass_HistoryItems : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_HistoryItems, TQ_Quarvo)
public:
    void InitProperties() override;
    int GetImageIndex() const override { return 132; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
};

// Class 1663: 1 StreamGUID (the version stamp copied into generated descriptions), 2 HistoryItems.
class TQClass_VersionHistory : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_VersionHistory, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 553; }
    // In object trees the history items themselves.
    void TreeViewUI_CreateChildNodes() override;
    QString StreamGUID() const { return GetPVString(1); }
    void SetStreamGUID(const QString& Value) { SetPVString(1, Value); }
    TQClass_HistoryItems* HistoryItems() const { return GetObjectAs<TQClass_HistoryItems>(2); }
};

// Class 547: 1 PropertyID, 2 the plain name of older files, 3 Dictionary, 4 Delimiters (default ",-()"),
// 5 Name_LocalizeStrings.
class TQClass_UGL_Conf_Property : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_Conf_Property, TQ_Quarvo)
public:
    void InitProperties() override;
    // A plain name becomes the automatic entry of the names when they have none.
    void AfterInitProperties() override;
    void InitHelp() override;
    // "[PropertyID]  Name".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }
    void GetJSONExportPropertyNames(TStringList& AList) const override;

    quint16 PropertyID() const { return GetPVWord16(1); }
    void SetPropertyID(quint16 Value) { SetPVWord16(1, Value); }
    QString PlainName() const { return GetPVString(2); }
    void SetPlainName(const QString& Value) { SetPVString(2, Value); }
    QString Dictionary() const { return GetPVString(3); }
    void SetDictionary(const QString& Value) { SetPVString(3, Value); }
    QString Delimiters() const { return GetPVString(4); }
    void SetDelimiters(const QString& Value) { SetPVString(4, Value); }
    TQClass_LocalizeStrings* Name_LocalizeStrings() const { return GetObjectAs<TQClass_LocalizeStrings>(5); }
    // The automatic entry of the names when there are any, else the plain name.
    QString Name() const;
};

// Class 548: the properties of a standard.
class TQClass_UGL_Conf_Properties : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_Conf_Properties, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 132; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_UGL_Conf_Property* Property(int AIndex) const;
    // The property of that number; none when there is none.
    TQClass_UGL_Conf_Property* FindProperty(quint16 APropertyID) const;
    // Appends every PropertyID as decimal text.
    void GetGUIDList(TStringList& List) const;
    // The PropertyID of the first property whose automatic name is "BGS Code" (any case); 0 when none.
    quint16 GetBGSCode() const;
};

// Class 589: 1 PropertyID, 2 MainRequired (false), 3 SubRequired (false), 4 MainVisible (true), 5 SubVisible (true).
class TQClass_UGL_Conf_PropertyLink : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_Conf_PropertyLink, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // "[PropertyID]", then a blank and the property's Name when the property exists.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }
    void GetJSONExportPropertyNames(TStringList& AList) const override;

    quint16 PropertyID() const { return GetPVWord16(1); }
    void SetPropertyID(quint16 Value) { SetPVWord16(1, Value); }
    bool MainRequired() const { return GetPVBoolean(2); }
    void SetMainRequired(bool Value) { SetPVBoolean(2, Value); }
    bool SubRequired() const { return GetPVBoolean(3); }
    void SetSubRequired(bool Value) { SetPVBoolean(3, Value); }
    bool MainVisible() const { return GetPVBoolean(4); }
    void SetMainVisible(bool Value) { SetPVBoolean(4, Value); }
    bool SubVisible() const { return GetPVBoolean(5); }
    void SetSubVisible(bool Value) { SetPVBoolean(5, Value); }
    // The property of the same number in the nearest enclosing properties collection (class 548), found through
    // the enclosing standard; none when there is none.
    TQClass_UGL_Conf_Property* UGL_Conf_Property() const;
    QString StructureFieldName() const { return QString::number(PropertyID()); }
};

// Class 590: the property links of a ground type.
class TQClass_UGL_Conf_PropertyLinks : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_Conf_PropertyLinks, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 132; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_UGL_Conf_PropertyLink* PropertyLink(int AIndex) const;
    // The link of that property number; none when there is none.
    TQClass_UGL_Conf_PropertyLink* FindPropertyLink(quint16 APropertyID) const;
    // Appends every PropertyID as decimal text.
    void GetPropertyIDList(TStringList& List) const;
};

// Class 1313: 1 GUID (the header's number), 2 MaskItem_Label.
class TQClass_UGL_Conf_MaskHeader : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_Conf_MaskHeader, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // "[GUID]  " + the label's caption in the interface language.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 21; }
    quint16 GUID() const { return GetPVWord16(1); }
    void SetGUID(quint16 Value) { SetPVWord16(1, Value); }
    TQClass_MaskItem_Label* MaskItem_Label() const;
};

// Class 1314: the mask headers of a ground type.
class TQClass_UGL_Conf_MaskHeaders : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_Conf_MaskHeaders, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 21; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
};

// Class 549: 1 GroundTypeID, 2 the plain name of older files, 3 Code, 4 UGL_Conf_PropertyLinks,
// 5 ClassNameDescriptionMacro, 6 Name_LocalizeStrings, 7 MaskHeaders.
class TQClass_UGL_Conf_GroundType : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_Conf_GroundType, TQ_Quarvo)
public:
    void InitProperties() override;
    void AfterInitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 63; }
    void GetJSONExportPropertyNames(TStringList& AList) const override;

    quint16 GroundTypeID() const { return GetPVWord16(1); }
    void SetGroundTypeID(quint16 Value) { SetPVWord16(1, Value); }
    QString PlainName() const { return GetPVString(2); }
    void SetPlainName(const QString& Value) { SetPVString(2, Value); }
    QString Code() const { return GetPVString(3); }
    void SetCode(const QString& Value) { SetPVString(3, Value); }
    TQClass_UGL_Conf_PropertyLinks* UGL_Conf_PropertyLinks() const {
        return GetObjectAs<TQClass_UGL_Conf_PropertyLinks>(4);
    }
    QString ClassNameDescriptionMacro() const { return GetPVString(5); }
    void SetClassNameDescriptionMacro(const QString& Value) { SetPVString(5, Value); }
    TQClass_LocalizeStrings* Name_LocalizeStrings() const { return GetObjectAs<TQClass_LocalizeStrings>(6); }
    TQClass_UGL_Conf_MaskHeaders* MaskHeaders() const { return GetObjectAs<TQClass_UGL_Conf_MaskHeaders>(7); }
    QString Name() const;
};

// Class 550: the ground types of a standard.
class TQClass_UGL_Conf_GroundTypes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_Conf_GroundTypes, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 211; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_UGL_Conf_GroundType* GroundType(int AIndex) const;
    // Clears the list, then each ground type's name in the data-input language, the ground type as object.
    void AddIPItemNames(TStringList& List) const;
};

// Class 596: 1 Content (the XSL text). Child number 1 of its set is the main-layer sheet, 2 the sub-layer sheet.
class TQClass_UGL_Conf_TransStyleSheet : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_Conf_TransStyleSheet, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 2659 for the child number 1, else 2660.
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    QString Content() const { return GetPVString(1); }
    void SetContent(const QString& Value) { SetPVString(1, Value); }
};

// Class 597: 1 MainLayerXSL, 2 SubLayerXSL, 3 Name, 4 MacroName, 5 TranslateTRC (byte).
class TQClass_UGL_Conf_TransStyleSheets : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_Conf_TransStyleSheets, TQ_Quarvo)
public:
    void InitProperties() override;
    // Inside the extended collection the Name (text 1042 when empty), elsewhere text 5850.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 50; }
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    TQClass_UGL_Conf_TransStyleSheet* MainLayerXSL() const { return GetObjectAs<TQClass_UGL_Conf_TransStyleSheet>(1); }
    TQClass_UGL_Conf_TransStyleSheet* SubLayerXSL() const { return GetObjectAs<TQClass_UGL_Conf_TransStyleSheet>(2); }
    QString Name() const { return GetPVString(3); }
    void SetName(const QString& Value) { SetPVString(3, Value); }
    QString MacroName() const { return GetPVString(4); }
    void SetMacroName(const QString& Value) { SetPVString(4, Value); }
    quint8 TranslateTRC() const { return GetPVByte(5); }
    void SetTranslateTRC(quint8 Value) { SetPVByte(5, Value); }
};

// Class 880: the further named style-sheet sets of a standard.
class TQClass_UGL_Conf_ExtendedTransStyleSheets : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_Conf_ExtendedTransStyleSheets, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 88; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_UGL_Conf_TransStyleSheets* Sheets(int AIndex) const;
};

// Class 622: 1 SampleTypes.
class TQClass_UGL_Conf_Samples : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_Conf_Samples, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 77; }
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    QString SampleTypes() const { return GetPVString(1); }
    void SetSampleTypes(const QString& Value) { SetPVString(1, Value); }
};

// Class 1267: 1 DescriptionTypeName, 2 DescriptionTypeStylesheetRef, 3 DescriptionTypeDataSourceMacro,
// 4 BoreholeFullTextMacro, 5 TranslateTRC (16 bits, default 9).
class TQClass_UGL_Conf_DescriptionType : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_Conf_DescriptionType, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // DescriptionTypeName, or text 5684 when empty.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 349; }
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    // False with text 5604 (no name), 5605 (no style sheet) or 5606 (no macro); then the answer of the enclosing
    // configuration (class 563), true without one.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    QString DescriptionTypeName() const { return GetPVString(1); }
    void SetDescriptionTypeName(const QString& Value) { SetPVString(1, Value); }
    QString DescriptionTypeStylesheetRef() const { return GetPVString(2); }
    void SetDescriptionTypeStylesheetRef(const QString& Value) { SetPVString(2, Value); }
    QString DescriptionTypeDataSourceMacro() const { return GetPVString(3); }
    void SetDescriptionTypeDataSourceMacro(const QString& Value) { SetPVString(3, Value); }
    QString BoreholeFullTextMacro() const { return GetPVString(4); }
    void SetBoreholeFullTextMacro(const QString& Value) { SetPVString(4, Value); }
    qint16 TranslateTRC() const { return GetPVInt16(5); }
    void SetTranslateTRC(qint16 Value) { SetPVInt16(5, Value); }
    // The enclosing standard's Name, a blank and DescriptionTypeName; empty outside a standard.
    QString DescriptionTypeFullName() const;
};

// Class 1268: the description types of a standard.
class TQClass_UGL_Conf_DescriptionTypes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_Conf_DescriptionTypes, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 169; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_UGL_Conf_DescriptionType* DescriptionType(int AIndex) const;
};

// Class 1328: 1 TranslateLanguage (16 bits, default 9), 2 FullTextMacro.
class TQClass_UGL_Conf_DefaultMacro : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_Conf_DefaultMacro, TQ_Quarvo)
public:
    void InitProperties() override;
    // The name of the translation standard TranslateLanguage.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 50; }
    qint16 TranslateLanguage() const { return GetPVInt16(1); }
    void SetTranslateLanguage(qint16 Value) { SetPVInt16(1, Value); }
    QString FullTextMacro() const { return GetPVString(2); }
    void SetFullTextMacro(const QString& Value) { SetPVString(2, Value); }
};

// Class 1329: the default text macros of a standard (order not significant).
class TQClass_UGL_Conf_DefaultMacros : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_Conf_DefaultMacros, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 23; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // The FullTextMacro of the first item of that language; empty when none.
    QString FindMacro(qint16 TranslateLanguage) const;
};

// Class 551, one standard: 1 StandardID, 2 Name, 3 UGL_Conf_Properties, 4 UGL_Conf_GroundTypes,
// 5 InterbeddedDictionary, 6 UGL_Conf_TransStyleSheets, 7 UGL_Conf_Samples, 8 UGL_Conf_ExtendedTransStyleSheets,
// 9 UnitSymbolDictionary, 10 UGL_Conf_DescriptionTypes, 11 ClassLanguage (default 9), 12 UGL_Conf_DefaultMacros.
class TQClass_UGL_Conf_Standard : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_Conf_Standard, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // "[StandardID]  Name".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 169; }
    void GetJSONExportPropertyNames(TStringList& AList) const override;

    quint16 StandardID() const { return GetPVWord16(1); }
    void SetStandardID(quint16 Value) { SetPVWord16(1, Value); }
    QString Name() const { return GetPVString(2); }
    void SetName(const QString& Value) { SetPVString(2, Value); }
    TQClass_UGL_Conf_Properties* UGL_Conf_Properties() const { return GetObjectAs<TQClass_UGL_Conf_Properties>(3); }
    TQClass_UGL_Conf_GroundTypes* UGL_Conf_GroundTypes() const {
        return GetObjectAs<TQClass_UGL_Conf_GroundTypes>(4);
    }
    QString InterbeddedDictionary() const { return GetPVString(5); }
    void SetInterbeddedDictionary(const QString& Value) { SetPVString(5, Value); }
    TQClass_UGL_Conf_TransStyleSheets* UGL_Conf_TransStyleSheets() const {
        return GetObjectAs<TQClass_UGL_Conf_TransStyleSheets>(6);
    }
    TQClass_UGL_Conf_Samples* UGL_Conf_Samples() const { return GetObjectAs<TQClass_UGL_Conf_Samples>(7); }
    TQClass_UGL_Conf_ExtendedTransStyleSheets* UGL_Conf_ExtendedTransStyleSheets() const {
        return GetObjectAs<TQClass_UGL_Conf_ExtendedTransStyleSheets>(8);
    }
    QString UnitSymbolDictionary() const { return GetPVString(9); }
    void SetUnitSymbolDictionary(const QString& Value) { SetPVString(9, Value); }
    TQClass_UGL_Conf_DescriptionTypes* UGL_Conf_DescriptionTypes() const {
        return GetObjectAs<TQClass_UGL_Conf_DescriptionTypes>(10);
    }
    qint32 ClassLanguage() const { return GetPVInt32(11); }
    void SetClassLanguage(qint32 Value) { SetPVInt32(11, Value); }
    TQClass_UGL_Conf_DefaultMacros* UGL_Conf_DefaultMacros() const {
        return GetObjectAs<TQClass_UGL_Conf_DefaultMacros>(12);
    }

    // One text field of length 254 per property, "UGL_" + StandardID (4 digits) + "_" + PropertyID (4 digits), long
    // name "Name - property name"; with a dictionary Field_Dic and Field_Opt 4, else Field_Opt 0.
    void AddPropertiesToFieldDefs(TQClass_FieldDefs& AFieldDefs) const;
    // Per extended set whose MacroName is not yet a field: a text field of length 254 named MacroName, long name the
    // set's Name, group "%UGLStyleSheet".
    void AddSpecialTranslationStyleFields(TQClass_FieldDefs& AFieldDefs) const;
    // Per extended set "-}   Name [MacroName]".
    void AddSpecialTranslationStyleFieldNames(TStringList& AList) const;
    // Text 7766 + " [$GEOLDESC$]", then per extended set "Name [MacroName]".
    void GetTranslationStyleNames(TStringList& AList) const;
    // The lines appended to the message of a failed transformation with this sheet.
    QString GetStyleSheetErrorDescription(const TQClass_UGL_Conf_TransStyleSheet* ATransStyleSheet) const;
};

// Class 562: the standards of a configuration.
class TQClass_UGL_Conf_Standards : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_Conf_Standards, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 168; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_UGL_Conf_Standard* Standard(int AIndex) const;
    // Clears the list, then each standard's Name with the standard as object.
    void AddItemNames(TStringList& AList) const;
};

// Class 563, the content of one "*.UGL" file: 1 UGL_Conf_Standards, 2 VersionHistory.
class TQClass_UGL_Conf : public TQ_Quarvo, public IQuarvoStream, public IQuarvoChangeTracker {
    QUARVO_CLASS(TQClass_UGL_Conf, TQ_Quarvo)
public:
    ~TQClass_UGL_Conf() override;
    void InitProperties() override;
    void InitRuntime() override;
    void InitHelp() override;
    void AssignRuntime(TQ_Quarvo* Source) override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }
    // In object trees only the standards.
    void TreeViewUI_CreateChildNodes() override;

    // "QUARVO-UGLCONFIG" 1.1; after a read without header once an empty identifier 0.0 (WithOutStreamVersion is
    // cleared by that answer).
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // A stream starting with the identifier is checked (1633 for another identifier, 1627 for a newer version) and
    // read with UTF-16 texts; any other stream is read as an older file with 8-bit texts (the string mode is given
    // back on every exit).
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    // Always false: writing adds no history item.
    bool Modified() const override { return false; }
    // A new history item (now, the logged-on user).
    void DoCommit() override;
    // Runs ClassIsValid of the description types: 5619 for a name used twice in one standard, 5628 for a macro used
    // twice in the file (both without regard to case).
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    TQClass_UGL_Conf_Standards* UGL_Conf_Standards() const { return GetObjectAs<TQClass_UGL_Conf_Standards>(1); }
    TQClass_VersionHistory* VersionHistory() const { return GetObjectAs<TQClass_VersionHistory>(2); }
    TQClass_UGL_Conf_Standard* Standard(int AIndex) const;
    int StandardCount() const;

    // Per standard in order: its ClassLanguage into AUGLLanguages (when given and missing), the interbedded and the
    // unit-symbol dictionary when set, the dictionary of every property that has one. Nothing is removed.
    void GetDictionaryList(TStringList& AList, QList<int>* AUGLLanguages) const;
    // The layer table of the configuration; none without the system structure "LOCDEPTN". The caller owns it.
    std::unique_ptr<TQClass_TableStructure> CreateLayerTableStructure(bool AddStandardProperties,
                                                                      const TQClass_FieldDef* DepthUnitFieldDef) const;
    // Field_Dic of that field of the layer table with the standard properties; empty without field or structure.
    QString GetDictionaryDescriptor(const QString& FieldName) const;
    // The dictionary fields of that table as layer-query variables, qualified with APrefix when given.
    void GetVUVVarNames(TStringList& AList, const QString& APrefix = QString()) const;
    void AddSpecialTranslationStyleFields(TQClass_FieldDefs& AFieldDefs) const;
    void AddSpecialTranslationStyleFieldNames(TStringList& AList) const;
    bool HasDescriptionTypes() const;
    int CountDescriptionTypes() const;
    // The first description type over the standards whose data-source macro equals AMacro exactly (the case counts,
    // as in the value search of a collection); none when missing.
    TQClass_UGL_Conf_DescriptionType* FindDescriptionType(const QString& AMacro) const;
    // Clears the list, then the data-source macro of every description type.
    void GetDescriptionTypeList(TStringList& AList) const;
    // One entry per description type (the type as object): its full name; with AWithDescriptor followed by
    // " [" + ConfDescriptor + ":" + macro + "]".
    void AddDescriptionTypesNames(TStringList& AList, bool AWithDescriptor) const;

    // Run-time data.
    mutable bool WithOutStreamVersion = false;
    QString ConfDescriptor;
    TStringList* UserTranslationStyles() const { return FUserTranslationStyles.get(); }

private:
    std::unique_ptr<TStringList> FUserTranslationStyles;
};

} // namespace quarvo
