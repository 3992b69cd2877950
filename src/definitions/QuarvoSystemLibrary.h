// The system library: the global holders of the program's definitions (object types, dictionaries, masks, the
// measurement description, unit systems, configurations ...), created and filled from their files in a fixed order
// once at start-up (LoadSystemLibrary) and freed in a fixed order at shut-down (FreeSystemLibrary); and the global
// roots that the main window creates before them (CreateGlobalRoots, FreeGlobalRoots).
//
// Hook table. Most holders belong to other subsystems, so the loader reaches every holder through one table of
// slots (SystemLibraryHooks), one slot per action in the loader's order. The folder that owns a holder binds its
// slots in its registration function (RegisterClassIds_<folder>); an empty slot is skipped, so the loader runs with
// whatever is built. The loader's own work (the folder check, the registry values, the final flag) needs no slot.
//
// All of it runs on the user-interface thread.
#pragma once

#include "core/legacy/LegacyObjectTypes.h"
#include "definitions/QuarvoGlobalRoots.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>

namespace quarvo {

class TQClass_ObjectTypeDefinitions;

// The slots, in the order in which CreateGlobalRoots, FreeGlobalRoots, RegisterLegacyStreamClasses,
// LoadSystemLibrary and FreeSystemLibrary run them. The number in a comment is the loader's step.
enum class TSystemLibraryHook : quint8 {
    // CreateGlobalRoots
    slh_CreateTranslationTypes,
    slh_CreateApplication,
    slh_CreateStructureDefinition,
    slh_CreateSystemStructures,
    slh_CreateTempFolderList,
    slh_CreateTempFilesToDelete,
    slh_CreateHTTPClient,
    slh_CreateQuickViewLayouts,
    slh_CreateDefaultColorPalette,
    slh_CreateDefaultPenStyles,
    slh_CreateDefaultBrushStyles,
    // FreeGlobalRoots
    slh_FreeApplication,
    slh_FreeStructureDefinition,
    slh_FreeSystemStructures,
    slh_FreeTempFolderList,
    slh_FreeTempFilesToDelete,
    slh_FreeHTTPClient,
    slh_FreeQuickViewLayouts,
    slh_FreeDefaultColorPalette,
    slh_FreeDefaultPenStyles,
    slh_FreeDefaultBrushStyles,
    slh_FreeTranslationTypes,
    // RegisterLegacyStreamClasses
    slh_RegisterLegacyStreamClasses,
    // LoadSystemLibrary
    slh_CreateObjectTypeDefinitions,  // 1
    slh_CreateDictionaryRegistration, // 1
    slh_CreateUGLConfigs,             // 1
    slh_CreateInputMaskRegistration,  // 1
    slh_CreateMeasurementDescription, // 1
    slh_CreateSystemQueries,          // 1
    slh_LoadObjectTypeDefinitions,    // 3: LTPDEF.SYS and what follows on the definitions
    slh_CreateObjectTypeUpdates,      // 4
    slh_LoadDictionaryRegistration,   // 5: DICREG.SYS and the run-time dictionaries
    slh_LoadUGLConfigs,               // 5: the ground-description configurations
    slh_PrepareUGLConfigs,            // 5: their user settings and dictionaries
    slh_SortDictionaryRegistration,   // 6
    slh_LoadInputMaskRegistration,    // 7: MSKREG.SYS
    slh_LoadMeasurementDescription,   // 8
    slh_CreateMesValueExtensions,     // 9
    slh_InitMesValueExtensions,       // 9: a failure frees the holder (slh_FreeMesValueExtensions)
    slh_StartSymbolLibraries,         // 10
    slh_StartSignLibraries,           // 10
    slh_StartACADColors,              // 10
    slh_StartUserPalettes,            // 10
    slh_LoadUsersAndGroups,           // 11
    slh_LoadMethodRestrictions,       // 11
    slh_LoadSystemQueries,            // 12
    slh_LoadOstrelConfig,             // 13
    slh_LoadGrainConfiguration,       // 14
    slh_CreateDataSeqImportFilters,   // 15
    slh_LoadDataSeqImportFilters,     // 15: SONIFLTR.SYS; a failure runs slh_DefaultDataSeqImportFilters
    slh_DefaultDataSeqImportFilters,  // 15: holder reset to its defaults with the built-in filters
    slh_LoadImportExportFilters,      // 16: IMEXFLTR.SYS (LoadImportExportFilters)
    slh_LoadLayerQueries,             // 17
    slh_LoadPublications,             // 18
    slh_LoadSystemPaperSizes,         // 19
    slh_LoadUnitConversion,           // 20
    slh_LoadUnitSystems,              // 21
    slh_ConnectSystemLibraryEvents,   // 23
    // FreeSystemLibrary
    slh_FreeDictionaryRegistration,
    slh_FreeInputMaskRegistration,
    slh_FreeObjectTypeDefinitions,
    slh_FreeObjectTypeUpdates,
    slh_FreeImportExportFilters,
    slh_FreeDataSeqImportFilters,
    slh_FreeUGLConfigs,
    slh_FreeOstrelConfig,
    slh_FreeUsersAndGroups,
    slh_FreeMethodRestrictions,
    slh_FreeGrainConfiguration,
    slh_FreeSymbolLibraries,
    slh_FreeSignLibraries,
    slh_FreeACADColors,
    slh_FreeUserPalettes,
    slh_FreeLayerQueries,
    slh_FreePublications,
    slh_FreeSystemQueries,
    slh_FreeMeasurementDescription,
    slh_FreeMesValueExtensions,
    slh_FreeSystemPaperSizes,
    slh_FreeUnitConversion,
    slh_FreeUnitSystems,
};
inline constexpr int SystemLibraryHookCount = int(TSystemLibraryHook::slh_FreeUnitSystems) + 1;

using TSystemLibraryStep = std::function<void()>;

class TSystemLibraryHooks {
public:
    TSystemLibraryStep& operator[](TSystemLibraryHook AHook) { return FSlots[size_t(AHook)]; }
    const TSystemLibraryStep& operator[](TSystemLibraryHook AHook) const { return FSlots[size_t(AHook)]; }
    // Runs the slot; an empty slot is skipped. What the slot raises passes on.
    void Run(TSystemLibraryHook AHook) const;
    // Runs the slots from AFirst to ALast in order.
    void RunRange(TSystemLibraryHook AFirst, TSystemLibraryHook ALast) const;

private:
    std::array<TSystemLibraryStep, SystemLibraryHookCount> FSlots;
};

// The program's hook table.
TSystemLibraryHooks& SystemLibraryHooks();
// Binds the slots of the holders that the data definitions own or start: the registration of the older-generation
// classes, the object-type definitions (steps 1 and 3 and its free slot), the pending object-type updates (step 4
// and its free slot), the import and export filters (step 16
// and the free slot), the users and groups (step 11), the unit
// conversion (step 20), and the translation types, the system structures, the temporary-files list and the HTTP
// client of the global roots, and the input-mask registration (steps 1 and 7 and its free slot). Called by
// RegisterClassIds_definitions.
void BindSystemLibraryHooks_definitions();

// ---- the holders and values of the system library
// The object-type definitions of the system library; nil until the loader creates them.
inline TQClass_ObjectTypeDefinitions* QuarvoObjectTypeDefinitions = nullptr;
// The import and export filters (IMEXFLTR.SYS), an object of the older-generation class library; nil until loaded.
inline TSVO_SEPFltrs* QuarvoImportExportFilters = nullptr;
// False until LoadSystemLibrary has finished; it stays false when the loader fails.
inline bool SystemLibraryLoaded = false;
// The edit dimension of input masks (registry ChildWindows\LOCEDIT, EditOptions, EditDimension; default 0).
inline int EditDimension = 0;
// The identifier (GUID text) of the user's unit system, empty for the database units (registry UserSettings\,
// UnitConversion\, UnitSystem; default empty).
inline QString CurrentUnitSystem;
// On the system library: the descriptor of the object type of the object created last.
inline QString LastCreatedObjectType;

// The folder of the system library from the configuration (ending with "/"); empty without configuration.
QString SystemLibraryFolder();

// Registers the older-generation classes under their old class numbers (before CreateGlobalRoots):
// RegisterOlderGenerationClasses, once per process.
void RegisterLegacyStreamClasses();
// Loads the system library in steps 1 to 24. With AVisibleStart the application processes pending events after
// the steps 3, 5, 7, 8, 9, 10, 11, 12, 13, 14 and 15, so that the splash window keeps painting.
//   2: a missing system library folder raises text 5032 with CR LF CR LF and the folder, before any file is read.
//   7: EditDimension is read; 22: CurrentUnitSystem is read; 24: SystemLibraryLoaded becomes true.
// Only the steps 9 and 15 catch errors (silently: step 9 frees its holder, step 15 falls back to the built-in
// filters); any other error ends the load with the holders filled so far.
void LoadSystemLibrary(bool AVisibleStart);
// Frees the holders of the system library in the shut-down order.
void FreeSystemLibrary();

// Reads IMEXFLTR.SYS of the system library folder ("Quarvo20-IXFLTS" 0.1) with the older-generation reader
// (LoadStreamObjectFromFile) while the stream string mode is the single-byte form (0), restored to 3 also on
// failure. A missing file raises 1626, a broken one 1630, a wrong identifier 1629, each under 1686 with the file
// name; a root of another class gives 1630 under 1686.
std::unique_ptr<TSVO_SEPFltrs> LoadImportExportFilters();
// Copies IMEXFLTR.SYS from ASourceFolder to ADestinationFolder when the source exists and the destination is
// missing or not newer; after a copy, with AReload and loaded filters, the filters are read again and replace the
// old object.
void RefreshImportExportFilters(const QString& ASourceFolder, const QString& ADestinationFolder, bool AReload);
// The last step of the loader: the input-mask registration asks the object-type definitions for the language of
// its masks (FindMaskTranslationID), the dictionary registration asks the measurement description whether a
// dictionary is in use (GLOBAL_Event_DictionaryUsed), then the holders' events of slh_ConnectSystemLibraryEvents.
void ConnectSystemLibraryEvents();

} // namespace quarvo
