// The object type: what an object (a borehole, a well, a measuring point ...) consists of: its core tables, its
// variables, input categories, dictionaries, linked object types and versions. TQClass_ObjectTypes is the owning
// collection of object types inside the object-type definitions, where every object type is found by its
// descriptor (without regard to case).
#pragma once

#include "base/Q3_TC.h"
#include "core/QuarvoCollections.h"
#include "core/TQ_Quarvo.h"
#include "definitions/TQClass_DataSequenceTypes.h"
#include "tables/TQClass_TableStructure.h"

#include <QString>
#include <memory>

namespace quarvo {

class TQClass_IDList;
class TQClass_LocalizeStrings;
class TQClass_ObjectTypeInputCategories;
class TQClass_ObjectTypeVars;
class TQClass_ObjectTypeVersionOptionSets;
class TQClass_StringList;
class TStringList;

// The object type on a child's parent chain: the children of an object type find it through this interface.
class IQuarvoObjectType {
public:
    QUARVO_INTERFACE(IQuarvoObjectType, "{908FE923-2AD2-4D12-BB0F-B569A588D9A8}")
    // The object type's descriptor.
    virtual QString GetDescriptor() const = 0;

protected:
    ~IQuarvoObjectType() = default;
};

// One groundwater calculation of an object type: a data table and the kind of calculation made on it.
class TObjectTypeGWaterCalculation : public TObject {
public:
    QString TableDesciptor;
    TGWaterCalculation CalculationType = TGWaterCalculation::GWaterCalculation_None;
};

// The groundwater calculations of an object type, owning its records.
class TObjectTypeGWaterCalculations : public TQuarvoObjectCollectionBase<TObjectTypeGWaterCalculation> {
public:
    // The first calculation whose table descriptor equals the given one without regard to case; none otherwise.
    TObjectTypeGWaterCalculation* FindCalculation(const QString& ATableDesciptor) const;
    // The table descriptor of the only calculation when there is exactly one; empty otherwise.
    QString GetGWSingleTableDesc() const;
};

// Class 818. Stored items: 1 Descriptor, 2 the plain display name of older data, 3 Options (32 bits),
// 4 CoreTableNames, 5 ObjectTypeVars, 6 DisplayName_LocalizeStrings, 8 InputCategories, 9 ObjectTypeDictionaries,
// 10 LinkedObjectTypes, 12 ObjectTypeVersionOptionSets, 13 CanInstall (one byte), 14 the plain link information of
// older data, 15 SystemDataTypes, 16 TRCList, 17 LinkInfo_LocalizeStrings. Numbers 7 and 11 are not used.
//
// Option bits of Options (bit 0 the lowest): 0 obsolete system object type, 1 accepts SEP 1 texts, 2 CanCreate,
// 3 objects must be linked to other objects, 4 CanCreateMesProgramms, 5 IsGraphicAttribute, 6 HasDynamicUnits,
// 7 IsDocumentDescription, 8 AllowOnMobileDevices. Every bit is kept, also those without accessor.
class TQClass_ObjectType : public TQ_Quarvo, public IQuarvoObjectType {
    QUARVO_CLASS(TQClass_ObjectType, TQ_Quarvo)
public:
    ~TQClass_ObjectType() override;

    void InitProperties() override;
    // The run-time state back to its start and the run-time objects created.
    void InitRuntime() override;
    // An object type with a plain display name and no localised names stores the plain name as the automatic
    // localised entry, so that data of older versions gain a localised name on loading.
    void AfterInitProperties() override;
    void InitHelp() override;
    // DisplayNameCLDefault; inside an object-type definitions holder (class 1256) followed directly by the
    // descriptor in square brackets.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 171; }
    // The language that the object-type definitions (class 951) on the parent chain give this child; -1 without.
    int GetLanguageID() const override;
    QString GetDescriptor() const override { return Descriptor(); }
    // "Descriptor", "DisplayNameCLDefault", "Options", "CoreTableNames", "ObjectTypeVars",
    // "DisplayName_LocalizeStrings", "ObjectTypeDictionaries", "LinkedObjectTypes", "VersionStr",
    // "SystemDataTypes", "TRCList".
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    // No clipboard operations.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The user class name.
    QVariant GetSortValue() const override;
    // The descriptor.
    bool CollectionCompareItemID(QString& ID) const override;
    void TreeViewUI_CreateChildNodes() override;
    // Inside an object-type definitions holder (class 1256) its own class, so that the object-type editor opens in
    // the editing tree of the definitions; elsewhere TQFrame_ObjectTypeSystem (the overview), whatever the
    // reference class.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;

    // ---- stored items
    QString Descriptor() const { return GetPVString(1); }
    void SetDescriptor(const QString& Value) { SetPVString(1, Value); }
    quint32 Options() const { return GetPVWord32(3); }
    void SetOptions(quint32 Value) { SetPVWord32(3, Value); }
    TQClass_StringList* CoreTableNames() const;
    TQClass_ObjectTypeVars* ObjectTypeVars() const;
    TQClass_LocalizeStrings* DisplayName_LocalizeStrings() const;
    TQClass_ObjectTypeInputCategories* InputCategories() const;
    // The codes of the input categories joined by ",".
    QString GetInputCategoriesCodes() const;
    TQClass_StringList* ObjectTypeDictionaries() const;
    TQClass_StringList* LinkedObjectTypes() const;
    TQClass_ObjectTypeVersionOptionSets* ObjectTypeVersionOptionSets() const;
    bool CanInstall() const { return GetPVBoolean(13); }
    void SetCanInstall(bool Value) { SetPVBoolean(13, Value); }
    TQClass_StringList* SystemDataTypes() const;
    TQClass_IDList* TRCList() const;
    TQClass_LocalizeStrings* LinkInfo_LocalizeStrings() const;

    // ---- option bits
    bool CanCreate() const { return GetItemOption(3, 2); }
    void SetCanCreate(bool Value) { SetItemOption(3, 2, Value); }
    bool CanCreateMesProgramms() const { return GetItemOption(3, 4); }
    void SetCanCreateMesProgramms(bool Value) { SetItemOption(3, 4, Value); }
    bool IsGraphicAttribute() const { return GetItemOption(3, 5); }
    bool HasDynamicUnits() const { return GetItemOption(3, 6); }
    bool IsDocumentDescription() const { return GetItemOption(3, 7); }
    bool AllowOnMobileDevices() const { return GetItemOption(3, 8); }
    // Neither bit 5 nor bit 7.
    bool AllowCreateObject() const { return !IsGraphicAttribute() && !IsDocumentDescription(); }
    // Clears the list and adds the captions of the nine option bits in bit order.
    static void GetOptionList(TStringList& AList);

    // ---- names, categories, versions
    // The localised display name in the interface language when there is any localised name; else property 2.
    QString DisplayNameCLDefault() const;
    // The localised display name in the data-input language, DisplayNameCLDefault when there is none.
    QString DisplayNameIPLocalized() const;
    // The same rule as DisplayNameCLDefault for the link information (properties 17 and 14).
    QString LinkInfo() const;
    // The name of the input category whose code equals CurrentInputCategory (with regard to case); empty when none.
    QString CurrentInputCategoryName() const;
    // The highest version of the version option sets; "1.0.0" when there is none or none is higher.
    QString VersionStr() const;
    // VersionStr is lower than the given version; equal, higher or unreadable versions give false.
    bool VersionIsLower(const QString& AVersionStr) const;
    // A version option set after the given version is marked as an error.
    bool HasErrorSinceVersion(const QString& AVersionStr) const;
    // Hands a version text read from a database to the version option sets.
    void PrepareVersionStrFromDB(const QString& AVersionStr);
    // Loads the data-sequence types of the descriptor into the holder (descriptor + "_SNDTYPES.SYS" of the system
    // library folder); a missing file leaves it empty.
    void LoadDataSequenceTypes();
    // General data (0): unless bit 7 or bit 5 is set; documents (10): bit 7 set and bit 5 clear; else false.
    bool CanUseMask(TQuarvoMaskType AMaskType) const;

    // ---- core table names (compared without regard to case)
    // Replaces the core table names.
    void SetCoreTableDescriptors(const TStringList& Items);
    void AddCoreTableDescriptor(const QString& AAddDescriptor);
    // Appends the new name only when the search name is present.
    void AddCoreTableDescriptorCondition(const QString& ASearchDescriptor, const QString& AAddDescriptor);
    // Replaces the first name equal to the search name; nothing when absent.
    void ReplaceCoreTableDescriptor(const QString& ASearchDescriptor, const QString& AReplaceDescriptor);
    // Removes the first name equal to it.
    void DeleteCoreTableDescriptor(const QString& ADeleteDescriptor);

    // ---- run-time data (not stored; created with the object and freed with it)
    // The data-sequence types of this object type, created with it; empty until LoadDataSequenceTypes.
    TQClass_DataSequenceTypesHolder* DataSequenceTypesHolder() const { return FDataSequenceTypesHolder.get(); }
    TQClass_TableStructures* SystemViewTableStructures() const { return FSystemViewTableStructures.get(); }
    TQClass_TableStructures* DerivativeTablesStructures() const { return FDerivativeTablesStructures.get(); }
    TObjectTypeGWaterCalculations* ObjectTypeGWaterCalculations() const { return FObjectTypeGWaterCalculations.get(); }
    TQClass_InputMasksRef* InputMasksRef() const { return FInputMasksRef.get(); }
    QString LastLoadedDefaultsID;
    bool DICSIGNLoaded = false;
    QString CurrentInputCategory;
    bool SystemInputCategory = false;

private:
    std::unique_ptr<TQClass_TableStructures> FSystemViewTableStructures;
    std::unique_ptr<TQClass_TableStructures> FDerivativeTablesStructures;
    std::unique_ptr<TObjectTypeGWaterCalculations> FObjectTypeGWaterCalculations;
    std::unique_ptr<TQClass_InputMasksRef> FInputMasksRef;
    std::unique_ptr<TQClass_DataSequenceTypesHolder> FDataSequenceTypesHolder;
};

// The key under which the frame registry finds the system frame of object types.
class TQFrame_ObjectTypeSystem : public TQClass_ObjectType {
    QUARVO_CLASS(TQFrame_ObjectTypeSystem, TQClass_ObjectType)
};

// Class 819: the object types in stored order; no properties of its own.
class TQClass_ObjectTypes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ObjectTypes, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 1982 "Object types".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 170; }
    // No clipboard operations.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // Item class TQClass_ObjectType with the frame options {tcfb_SearchPanel}.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // The three deletion steps are passed to the object-type definitions (class 951) on the parent chain; without
    // them deletion is allowed and nothing else happens.
    bool CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const override;
    void BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) override;
    void AfterDeleteCollectionItem(int ItemClassGUID) override;

    TQClass_ObjectType* ObjectType(int AIndex) const;
    // The object type whose descriptor equals ADescriptor without regard to case; none when there is none.
    TQClass_ObjectType* ObjectTypeByDescriptor(const QString& ADescriptor) const;
    // For every object type: with AKeepOldReference appends the new descriptor to its core table names, otherwise
    // replaces the old descriptor by the new one.
    void SetTableDescs(const QString& AOldDesc, const QString& ANewDesc, bool AKeepOldReference);
    // Removes the descriptor from the core table names of every object type.
    void DeleteTable(const QString& ATableDesc);
    // Replaces the old dictionary descriptor by the new one (without regard to case) in every object type.
    void ChangeDictionaryItemDescriptor(const QString& AOldDesc, const QString& ANewDesc);
    // Clears option bit 6 of every object type.
    void RemoveDynamicUnits();
    // Empties the dictionaries of every object type.
    void RemoveAllOTDictionaries();
    // Empties the core table names of every object type.
    void RemoveCoreTableNames();
};

} // namespace quarvo
