#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/QuarvoGlobalRoots.h"
#include "definitions/TQClass_DataSeqImportFiltersDefs.h"
#include "definitions/QuarvoObjectTypeInstallation.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoSystemHelpers.h"
#include "config/TQClass_QuarvoConfig.h"
#include "config/TQClass_UsersAndGroups.h"
#include "core/QuarvoClassFiles.h"
#include "core/QuarvoRegistry.h"
#include "core/QuarvoStreams.h"
#include "core/TQClass_TranslationTypes.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyObjectTypes.h"
#include "core/legacy/QL3_SClasses.h"
#include "core/legacy/RegisterOlderGenerationClasses.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MesValueExtensions.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeUpdates.h"
#include "definitions/TQClass_UnitSystems.h"
#include "platform/Paths.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/io/TQuarvoHTTP.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_StructureDefinition.h"
#include "tables/TQClass_SystemStructures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quarvo {

namespace {

using enum TSystemLibraryHook;

const QString ImportExportFiltersFile = QStringLiteral("IMEXFLTR.SYS");

// A new object in place of a global one; the old one is freed after the new one exists.
template <class T> void ReplaceGlobal(T*& AGlobal, std::unique_ptr<T> ANew) {
    delete AGlobal;
    AGlobal = ANew.release();
}

template <class T> void FreeGlobal(T*& AGlobal) {
    delete AGlobal;
    AGlobal = nullptr;
}

// Step 3: LTPDEF.SYS into the definitions, then the steps that follow on them.
void LoadObjectTypeDefinitions() {
    TQClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions;
    if (!definitions) return;
    definitions->LoadQuarvoClassFromFile(SystemLibraryFolder() + QStringLiteral("LTPDEF.SYS"), true);
    definitions->CheckObjectTypeStructures();
    definitions->InitalizeInputCategories();
    definitions->LoadDataSequenceTypes();
    definitions->ConvertDynamicUnitToUCSSystem();
}

// Step 8: INVDEF.SYS, then the repairs of a loaded description.
void LoadMeasurementDescription() {
    TQClass_MeasurementDescription* description = QuarvoMeasurementDescription;
    if (!description) return;
    description->DESCRIPTION_LoadFromFolder(SystemLibraryFolder());
    description->DataTypes()->FIXInvalidFieldDefGroup();
    description->COMPLEX_PARAMID_RepairAll();
    description->DATATYPE_COMPLEX_ConvertDynamicUnitToUCSSystem();
}

// Step 5: DICREG.SYS of the system library folder; the dictionaries registered at run time only are none.
void LoadDictionaryRegistration() {
    TQClass_DictionaryRegistration* registration = QuarvoDictionaryRegistration;
    if (!registration) return;
    registration->LoadQuarvoClassFromFile(SystemLibraryFolder() + QStringLiteral("DICREG.SYS"), true);
}

// Step 20: the unit conversion from the configuration folder, else downloaded and saved there (a failed download
// leaves it empty). With a configuration, UnitConversionFileURL is first set to the update server's
// "/quarvo/ZOVURODAVADORADODEVU.ZUD", or emptied without an update server.
void LoadUnitConversion() {
    if (QuarvoConfig) {
        const QString server = QuarvoConfig->GetConfigSystem()->UpdateServer;
        UnitConversionFileURL = server.isEmpty() ? QString() : server + UnitConversionFilePath;
    }
    ReplaceGlobal(QuarvoUnitSystem, CreateRoot<TQClass_QUnitSystem>());
    const QString fileName = TQClass_QUnitSystem::ConversionFileName();
    if (!fileName.isEmpty() && QFileInfo(ResolveFileCase(fileName)).isFile())
        QuarvoUnitSystem->LoadQuarvoClassFromFile(fileName, true);
    else
        QuarvoUnitSystem->TryDownloadAndSave();
}

// Runs the step; when it raises, the error is dropped and ARecovery runs instead.
void RunOrRecover(const TSystemLibraryHooks& Hooks, TSystemLibraryHook AStep, TSystemLibraryHook ARecovery) {
    try {
        Hooks.Run(AStep);
    } catch (const std::exception&) {
        Hooks.Run(ARecovery);
    }
}

void BindGlobalRoots(TSystemLibraryHooks& Hooks) {
    Hooks[slh_CreateTranslationTypes] = [] {
        ReplaceGlobal(GlobalTranslationTypes, CreateRoot<TQClass_TranslationTypes>());
    };
    Hooks[slh_CreateStructureDefinition] = CreateStructureDefinition;
    Hooks[slh_CreateSystemStructures] = CreateSystemStructures;
    Hooks[slh_CreateTempFolderList] = [] { ReplaceGlobal(TempFolderList, std::make_unique<TStringList>()); };
    Hooks[slh_CreateTempFilesToDelete] = [] { ReplaceGlobal(TempFilesToDelete, std::make_unique<TStringList>()); };
    Hooks[slh_CreateHTTPClient] = [] { ReplaceGlobal(QuarvoHTTP, std::make_unique<TQuarvoHTTP>()); };
    Hooks[slh_FreeStructureDefinition] = FreeStructureDefinition;
    Hooks[slh_FreeSystemStructures] = FreeSystemStructures;
    Hooks[slh_FreeTempFolderList] = [] {
        if (TempFolderList)
            for (const QString& folder : *TempFolderList)
                if (!folder.isEmpty()) QDir(folder).removeRecursively();
        FreeGlobal(TempFolderList);
    };
    Hooks[slh_FreeTempFilesToDelete] = [] {
        if (TempFilesToDelete)
            for (const QString& fileName : *TempFilesToDelete) TryDeleteFile(fileName);
        FreeGlobal(TempFilesToDelete);
    };
    Hooks[slh_FreeHTTPClient] = [] { FreeGlobal(QuarvoHTTP); };
    Hooks[slh_FreeTranslationTypes] = [] { FreeGlobal(GlobalTranslationTypes); };
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// The hook table

void TSystemLibraryHooks::Run(TSystemLibraryHook AHook) const {
    if (const TSystemLibraryStep& step = (*this)[AHook]) step();
}

void TSystemLibraryHooks::RunRange(TSystemLibraryHook AFirst, TSystemLibraryHook ALast) const {
    for (int hook = int(AFirst); hook <= int(ALast); ++hook) Run(TSystemLibraryHook(hook));
}

TSystemLibraryHooks& SystemLibraryHooks() {
    static TSystemLibraryHooks hooks;
    return hooks;
}

void BindSystemLibraryHooks_definitions() {
    TSystemLibraryHooks& hooks = SystemLibraryHooks();
    BindGlobalRoots(hooks);
    BindSystemLibraryHooks_DataSeqImportFilters();
    hooks[slh_CreateObjectTypeDefinitions] = [] {
        ReplaceGlobal(QuarvoObjectTypeDefinitions, CreateRoot<TQClass_ObjectTypeDefinitions>());
    };
    hooks[slh_LoadObjectTypeDefinitions] = LoadObjectTypeDefinitions;
    hooks[slh_LoadUsersAndGroups] = [] {
        ReplaceGlobal(QuarvoUsersAndGroups, CreateRoot<TQClass_UsersAndGroups>());
        TQClass_UsersAndGroups::LoadConfigFile();
    };
    hooks[slh_LoadUnitConversion] = LoadUnitConversion;
    hooks[slh_FreeObjectTypeDefinitions] = [] { FreeGlobal(QuarvoObjectTypeDefinitions); };
    hooks[slh_CreateObjectTypeUpdates] = [] {
        ReplaceGlobal(QuarvoObjectTypeUpdates, CreateRoot<TQClass_ObjectTypeUpdates>());
    };
    hooks[slh_FreeObjectTypeUpdates] = [] { FreeGlobal(QuarvoObjectTypeUpdates); };
    hooks[slh_CreateDictionaryRegistration] = [] {
        ReplaceGlobal(QuarvoDictionaryRegistration, CreateRoot<TQClass_DictionaryRegistration>());
    };
    hooks[slh_LoadDictionaryRegistration] = LoadDictionaryRegistration;
    hooks[slh_SortDictionaryRegistration] = [] {
        QuarvoDictionaryRegistration->SortRegistrationItems();
        QuarvoDictionaryRegistration->PrepareRussianGrammatik();
    };
    hooks[slh_FreeDictionaryRegistration] = [] { FreeGlobal(QuarvoDictionaryRegistration); };
    hooks[slh_RegisterLegacyStreamClasses] = RegisterOlderGenerationClasses;
    hooks[slh_LoadImportExportFilters] = [] { ReplaceGlobal(QuarvoImportExportFilters, LoadImportExportFilters()); };
    hooks[slh_FreeImportExportFilters] = [] { FreeGlobal(QuarvoImportExportFilters); };
    hooks[slh_FreeUsersAndGroups] = [] { FreeGlobal(QuarvoUsersAndGroups); };
    hooks[slh_FreeUnitConversion] = [] { FreeGlobal(QuarvoUnitSystem); };
    hooks[slh_LoadUnitSystems] = [] {
        ReplaceGlobal(QuarvoUnitSystemsHolder, CreateRoot<TQClass_UnitSystemsHolder>());
        QuarvoUnitSystemsHolder->LoadStandard(SystemLibraryFolder());
    };
    hooks[slh_FreeUnitSystems] = [] { FreeGlobal(QuarvoUnitSystemsHolder); };
    hooks[slh_CreateMesValueExtensions] = [] {
        ReplaceGlobal(QuarvoMesValueExtensions, CreateRoot<TQClass_MesValueExtensions>());
    };
    hooks[slh_InitMesValueExtensions] = [] { QuarvoMesValueExtensions->Initialize(SystemLibraryFolder()); };
    hooks[slh_FreeMesValueExtensions] = [] { FreeGlobal(QuarvoMesValueExtensions); };
    hooks[slh_CreateInputMaskRegistration] = [] {
        ReplaceGlobal(QuarvoInputMaskRegistration, CreateRoot<TQClass_InputMaskRegistration>());
    };
    hooks[slh_LoadInputMaskRegistration] = [] {
        QuarvoInputMaskRegistration->LoadQuarvoClassFromFile(SystemLibraryFolder() + QStringLiteral("MSKREG.SYS"),
                                                             true);
    };
    hooks[slh_FreeInputMaskRegistration] = [] { FreeGlobal(QuarvoInputMaskRegistration); };
    hooks[slh_CreateMeasurementDescription] = [] {
        ReplaceGlobal(QuarvoMeasurementDescription, CreateRoot<TQClass_MeasurementDescription>());
    };
    hooks[slh_LoadMeasurementDescription] = LoadMeasurementDescription;
    hooks[slh_FreeMeasurementDescription] = [] { FreeGlobal(QuarvoMeasurementDescription); };
}

// ---------------------------------------------------------------------------------------------------------------
// The loader

QString SystemLibraryFolder() {
    return QuarvoConfig ? QuarvoConfig->GetConfigSystem()->SyslibFolder : QString();
}

void RegisterLegacyStreamClasses() {
    SystemLibraryHooks().Run(slh_RegisterLegacyStreamClasses);
}

void LoadSystemLibrary(bool AVisibleStart) {
    const TSystemLibraryHooks& hooks = SystemLibraryHooks();
    const auto pump = [AVisibleStart] {
        if (AVisibleStart) AppProcessMessages();
    };
    SystemLibraryLoaded = false;

    // 1: the empty holders
    hooks.RunRange(slh_CreateObjectTypeDefinitions, slh_CreateSystemQueries);
    // 2: the folder, before any file is read
    const QString folder = SystemLibraryFolder();
    if (folder.isEmpty() || !QFileInfo(ResolveFileCase(folder)).isDir())
        throw EQuarvoError::CreateResFmt(5032, {QStringLiteral("\r\n\r\n") + folder});
    // an object-type installation killed while its files moved in is undone before they are read
    FinishInterruptedInstallation(ResolveFileCase(folder));
    // 3 to 8
    hooks.Run(slh_LoadObjectTypeDefinitions);
    pump();
    hooks.Run(slh_CreateObjectTypeUpdates);
    hooks.RunRange(slh_LoadDictionaryRegistration, slh_PrepareUGLConfigs);
    pump();
    hooks.Run(slh_SortDictionaryRegistration);
    hooks.Run(slh_LoadInputMaskRegistration);
    EditDimension = UserRegReadInteger(QStringLiteral("ChildWindows\\LOCEDIT"), QStringLiteral("EditOptions"),
                                       QStringLiteral("EditDimension"), 0);
    pump();
    hooks.Run(slh_LoadMeasurementDescription);
    pump();
    // 9: a failed initialisation leaves the holder empty for the run, silently
    hooks.Run(slh_CreateMesValueExtensions);
    RunOrRecover(hooks, slh_InitMesValueExtensions, slh_FreeMesValueExtensions);
    pump();
    // 10 to 14
    hooks.RunRange(slh_StartSymbolLibraries, slh_StartUserPalettes);
    pump();
    hooks.RunRange(slh_LoadUsersAndGroups, slh_LoadMethodRestrictions);
    pump();
    hooks.Run(slh_LoadSystemQueries);
    pump();
    hooks.Run(slh_LoadOstrelConfig);
    pump();
    hooks.Run(slh_LoadGrainConfiguration);
    pump();
    // 15: a failed load gives the built-in filters, silently
    hooks.Run(slh_CreateDataSeqImportFilters);
    RunOrRecover(hooks, slh_LoadDataSeqImportFilters, slh_DefaultDataSeqImportFilters);
    pump();
    // 16 to 21
    hooks.RunRange(slh_LoadImportExportFilters, slh_LoadUnitSystems);
    // 22 to 24
    CurrentUnitSystem = UserRegReadString(QStringLiteral("UserSettings\\"), QStringLiteral("UnitConversion\\"),
                                          QStringLiteral("UnitSystem"), QString());
    ConnectSystemLibraryEvents();
    SystemLibraryLoaded = true;
}

void FreeSystemLibrary() {
    SystemLibraryHooks().RunRange(slh_FreeDictionaryRegistration, slh_FreeUnitSystems);
}

std::unique_ptr<TSVO_SEPFltrs> LoadImportExportFilters() {
    ScopedValue<quint8> stringMode(StreamStringMode, 0);
    const QString fileName = SystemLibraryFolder() + ImportExportFiltersFile;
    std::unique_ptr<TSObject> root =
        LoadStreamObjectFromFile(StreamIdentifier(TStreamIdentifier::stmid_IXFLTS).Idf, fileName, 1630);
    if (auto* filters = dynamic_cast<TSVO_SEPFltrs*>(root.get())) {
        root.release();
        return std::unique_ptr<TSVO_SEPFltrs>(filters);
    }
    // a file with the right header whose root is another class (or none)
    throw EQuarvoError::CreateEResFmt(EQuarvoError::CreateRes(1630), 1686, {fileName});
}

void RefreshImportExportFilters(const QString& ASourceFolder, const QString& ADestinationFolder, bool AReload) {
    const bool copied =
        CopyFileByMode(ASourceFolder + ImportExportFiltersFile, ADestinationFolder + ImportExportFiltersFile, 0);
    if (!copied || !AReload || !QuarvoImportExportFilters) return;
    ReplaceGlobal(QuarvoImportExportFilters, LoadImportExportFilters());
}

void ConnectSystemLibraryEvents() {
    // the language of the masks is that of the object type or table that offers them
    if (QuarvoInputMaskRegistration)
        QuarvoInputMaskRegistration->OnGLOBAL_ObjectTypeDefinitions_MaskTranslationID = [](const QString& ALink) {
            return QuarvoObjectTypeDefinitions ? QuarvoObjectTypeDefinitions->FindMaskTranslationID(ALink) : -1;
        };
    // whether a dictionary is in use, before the registration deletes it
    if (QuarvoDictionaryRegistration)
        QuarvoDictionaryRegistration->OnGLOBAL_MeasurementDescription_DictionaryUsed =
            [](const TQClass_DictionaryRegistrationItem& AItem) {
                return QuarvoMeasurementDescription && QuarvoMeasurementDescription->GLOBAL_Event_DictionaryUsed(AItem);
            };
    SystemLibraryHooks().Run(slh_ConnectSystemLibraryEvents);
}

} // namespace quarvo
