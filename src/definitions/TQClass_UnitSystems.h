// The unit systems into which values can be shown and converted: one global holder (QuarvoUnitSystemsHolder),
// made at start-up. Which unit a field or a measurement parameter shows in a unit system is held by the parameter
// views of the field definitions and data types; these classes hold the unit systems themselves, the three
// predefined ones, their file in the system library and the exchange of user unit systems in files.
//
// While the program runs, the first three items of the global collection are the predefined unit systems, in this
// order: the database units (empty GUID, text 8774), Metric (text 8600) and US customary (text 8617). They are never
// stored: the file QUARVOUNITSSYSTEMS.SYS ("QUARVO-USERUNITSYSTEM" 1.0) holds only the user unit systems.
//
// No look-up raises for what it does not hold: a missing GUID gives none, -1 or an empty text. GUIDs are compared
// exactly, letter case included. Errors of reading and writing unit-system files reach the caller.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"

#include <QString>

#include <functional>

namespace quarvo {

class TQClass_LocalizeStrings;
class TQClass_MeasurementDescription;
class TQClass_ObjectTypeDefinitions;
class TStringList;

// The kernel configuration of the geotechnical analyses keeps unit settings per unit system too: its input
// properties learn of a removed unit system (before it goes) and of a copy (with the copy's new GUID). Empty until
// the analyses bind them.
struct TOstrelUnitSystemHooks {
    std::function<void(const QString& AGUID)> RemoveUnitSystem;
    std::function<void(const QString& ASourceGUID, const QString& ADestGUID)> CopyUnitSystem;
};
inline TOstrelUnitSystemHooks OstrelUnitSystemHooks;

inline constexpr QLatin1String UnitSystemGUID_Metric{"{75B31B90-E720-4986-83C8-099AAD85F1A7}"};
// The number of predefined unit systems at the front of the global collection.
inline constexpr int PredefinedUnitSystemCount = 3;
// The file of the user unit systems in the system-library folder.
inline constexpr QLatin1String UnitSystemsFileName{"QUARVOUNITSSYSTEMS.SYS"};

// Class 1265: 1 GUID (text; a new GUID when not loaded), 2 Name (localised texts), 3 CreatedBy.
class TQClass_UnitSystem : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UnitSystem, TQ_Quarvo)
public:
    void InitProperties() override;
    // The name in the interface language; text 8621 "Unit system" when that is empty.
    QString GetUserClassName() const override;
    // Invalid with text 7993 while CreatedBy is empty.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    // No clipboard format.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // On the copy a user made (its GUID is still the source's): a new GUID, "Copy of" before the name in every
    // interface language that has one, and the parameter views of the global measurement description and
    // object-type definitions that serve the source serve the copy too.
    void AfterUserDuplicateCollectionItem(TQ_Quarvo* ASourceClass) override;

    QString GUID() const { return GetPVString(1); }
    void SetGUID(const QString& Value) { SetPVString(1, Value); }
    TQClass_LocalizeStrings* Name() const;
    QString CreatedBy() const { return GetPVString(3); }
    void SetCreatedBy(const QString& Value) { SetPVString(3, Value); }
    // The name in the interface language (with the fallbacks of the localised texts).
    QString CurrentName() const;

    // Whether the parent collection counts the GUID among its predefined ones; false without a parent collection.
    bool IsPredefinedUnitSystem() const;
    // Whether the data types of the global measurement description map the GUID or, failing that, a field of the
    // global object-type definitions does; false for what is not loaded.
    bool IsMapped() const;
    // Only the data types of that description are asked.
    bool IsMapped(TQClass_MeasurementDescription& ADescription) const;
    // Only the core structures of the listed object types of those definitions are asked.
    bool IsMapped(const TQClass_ObjectTypeDefinitions& ADefinitions, const TStringList& AObjectTypes) const;
    // The database units (empty GUID) always; any other while something maps it.
    bool CanSelect() const;
};

// Class 1278: the unit systems in the user's order.
class TQClass_UnitSystems : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UnitSystems, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 8385 "Unit systems".
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // The predefined unit systems can be neither deleted nor offered for deletion.
    bool EnableDeleteCollectionItem(TQ_Quarvo* Item) const override;
    bool CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const override;
    // Removes the unit system's GUID from the parameter views of the global measurement description and
    // object-type definitions before it goes.
    void BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) override;
    // The database units cannot be duplicated.
    bool BeforeUserDuplicateCollectionItem(TQ_Quarvo* AItem) override;

    TQClass_UnitSystem* UnitSystem(int AIndex) const;
    // Appends each unit system's current name with the unit system as the line's object, in collection order: a
    // line's position is the collection index.
    void GetAsList(TStringList& AList) const;
    // Inserts the database units, Metric and US customary at the front, in this order.
    void AddPredefinedUnitSystems();
    // Whether the GUID equals that of one of the first three items.
    bool IsPredefinedUnitSystem(const QString& AGUID) const;
    // The first item whose GUID equals the text exactly; none when there is none.
    TQClass_UnitSystem* FindUnitSystem(const QString& AGUID) const;
    // The index of that item; -1 when there is none.
    int GetIndex(const QString& AGUID) const;
    // The GUID of the item at the index; empty out of range.
    QString GetUnitGUID(int AIndex) const;
};

// Class 1279: child 1 UnitSystems. Stream "QUARVO-USERUNITSYSTEM" 1.0.
class TQClass_UnitSystemsHolder : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_UnitSystemsHolder, TQ_Quarvo)
public:
    void InitProperties() override;
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    TQClass_UnitSystems* UnitSystems() const;

    // AddPredefinedUnitSystems of the collection.
    void InitPreDefinedUnitSystems();
    // Frees the first three items (fewer when there are fewer), the third first.
    void DonePreDefinedUnitSystems();
    // The user class name of the first unit system with that GUID; empty when there is none.
    QString GetUnitSystemName(const QString& AGUID) const;

    // Start-up: QUARVOUNITSSYSTEMS.SYS of the folder when it exists, then the predefined unit systems.
    void LoadStandard(const QString& AFolder);
    // Writes the user unit systems to QUARVOUNITSSYSTEMS.SYS of the folder. The predefined ones are taken out for
    // the write and are back at the front afterwards, also when the write fails.
    void SaveStandard(const QString& AFolder);

    // Copies the user unit systems (index 3 on) that the description maps into the file, which is extended when it
    // exists; the file is written only when a unit system was added. True when the file then holds a unit system;
    // false, and the file is neither created nor changed, when it would hold none.
    bool ExportUsedUnitSystems(TQClass_MeasurementDescription& ADescription, const QString& AFileName) const;
    // The same for the user unit systems that a field of the listed object types maps.
    bool ExportUsedUnitSystems(const TQClass_ObjectTypeDefinitions& ADefinitions, const TStringList& AObjectTypes,
                               const QString& AFileName) const;
    // Appends a copy of each unit system of the source file whose GUID this holder does not have; when any was
    // appended, the user unit systems are written to the target file (as SaveStandard writes them). Nothing
    // happens when the source file does not exist.
    void ImportUnitSystems(const QString& ASourceFile, const QString& ATargetFile);

private:
    // Writes the user unit systems to the file, the predefined ones taken out for the write.
    void SaveUserUnitSystems(const QString& AFileName);
};

// The program's holder; none until start-up makes it.
inline TQClass_UnitSystemsHolder* QuarvoUnitSystemsHolder = nullptr;

} // namespace quarvo
