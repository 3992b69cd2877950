/*
 * Puts the program's global variables, hook tables and shared objects back to fixed start values,
 * so that what one test leaves behind does not reach the next. The first reset copies the hooks
 * that the registrations bound, then empties their tables; RestoreRegisteredHooks writes that copy
 * back for a test that wants the real bindings. The order of calls matters: the registrations come
 * first, then the first reset, then whatever a test binds for itself, because a later reset wipes
 * it. The remaining helpers give tests a fixed time of day and the paths of their fixture files.
 */
#include "support/QuarvoTest.h"
#include "archive/TADCMan.h"
#include "dictionaries/ui/TImportPatterns.h"
#include "support/RegisteredHooks.h"
#include "queries/QuarvoQueryHooks.h"
#include "queries/ui/QueryWindowHooks.h"
#include "queries/macros/TQClass_MacroParser.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoRootPath.h"
#include "base/QuarvoSystemHelpers.h"
#include "charts/grain/TQ_GrainConfiguration.h"
#include "config/TQClass_QuarvoConfig.h"
#include "config/TQClass_UsersAndGroups.h"
#include "core/QuarvoClassFiles.h"
#include "core/QuarvoRegistry.h"
#include "document/TQClass_UserPalette.h"
#include "document/TQClass_Graphic.h"
#include "graphics/TWO_System.h"
#include "document/TQClass_SystemPaperSizes.h"
#include "document/TQuarvoPrinter.h"
#include "window/Dlg_PrintPreview.h"
#include "elements/TQClass_DrawText.h"
#include "elements/TQClass_PDF_Settings.h"
#include "core/QuarvoStreams.h"
#include "core/TQClass_TranslationTypes.h"
#include "core/legacy/LegacyObjectTypes.h"
#include "core/legacy/QL3_SClasses.h"
#include "database/QDO_CommandSets.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_ACADColors.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "primitives/TQL_EditorOptions.h"
#include "primitives/TQ_RenderCanvas.h"
#include "database/TQDODatabase.h"
#include "window/TGRF_MAIN.h"
#include "database/TQDOLogger.h"
#include "database/object/TQClass_Database.h"
#include "document/TQClass_QuickViewLayouts.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "runtime/QuarvoMemoryLoad.h"
#include "editors/objectdata/IQuarvoGeometrieEditorPanel.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "editors/objectdata/TDlgGetAusbau.h"
#include "dictionaries/TDictionaryQueryHelper.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "editors/measurement/TDlg_MesEdit_InputOptions.h"
#include "definitions/QuarvoEPSGCodes.h"
#include "map/convert/RegisterMapConvertHooks.h"
#include "map/layers/TQClass_VYRA_LayerADC.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DataSeqImportFiltersDefs.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_GraphicSign.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_MesValueExtensions.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeUpdates.h"
#include "definitions/TQClass_UnitSystems.h"
#include "definitions/TSGN_SgnReg.h"
#include "objects/graphics/QuarvoGeothermicLookups.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/DateTime.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/objectqueries/TQClass_QQSystemQuery.h"
#include "runtime/Q3_TCConstants.h"
#include "runtime/QuarvoSecretStore.h"
#include "definitions/QuarvoGlobalRoots.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/io/QuarvoZip.h"
#include "runtime/io/TQClass_HTTP_ProxyConfig.h"
#include "runtime/io/TQuarvoHTTP.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/TQAction.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/Q3BForm.h"
#include "shell/QuarvoComponentTexts.h"
#include "shell/QuarvoHelpObjects.h"
#include "shell/TDlg_QuarvoHelp.h"
#include "shell/TQClass_MethodRestrictionConfig.h"
#include "shell/TQuarvoErrorDlg.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "shell/TQuarvoUIHandler.h"
#include "exchange/publications/TQClass_ODTChangeProtocol.h"
#include "exchange/publications/TQClass_Publication.h"
#include "shell/tree/TQOMSY_System.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_StructureDefinition.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "ui/QuarvoKitTexts.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"
#include "ui/grid/TQuarvoCxGrid.h"

#include <QDateTime>
#include <QFile>
#include <QGuiApplication>

#include <functional>
#include <memory>

namespace {

// The hooks that the registration functions bound into the tables that every reset empties, kept at the first reset
// (the test main runs it right after the registrations).
struct TRegisteredHooks {
    // A copy by value, so emptying the live table leaves it intact. ResetGlobalState takes the
    // login dialog out of it at each reset, RestoreRegisteredHooks the whole table.
    quarvo::TQuarvoUIHandlerHooks UIHandler;
    std::function<std::unique_ptr<quarvo::TQ_QuarvoHelper>()> HelperFactory;
    // Only the address is kept, not the object: the publications object must live for as long as a
    // test may restore it.
    quarvo::ISystemTreePublications* Publications = nullptr;
    std::function<bool(quarvo::TQClass_ODTChangeProtocols&)> ODTChangeProtocol;
};

// The copy is made at the first call and never again, so the moment of that call decides what
// counts as registered. Later calls return the same copy, whatever the live tables hold by then.
const TRegisteredHooks& RegisteredHooks() {
    // The values are matched to the fields by position, so a field added to or moved in
    // TRegisteredHooks needs the same change here.
    static const TRegisteredHooks hooks{quarvo::QuarvoUIHandlerHooks(), quarvo::QuarvoHelperFactory,
                                        quarvo::QuarvoSystemPublications, quarvo::ShowODTChangeProtocol};
    return hooks;
}

} // namespace

namespace quarvo::test {

// ADD_FAILURE marks the test as failed but does not stop it, so one test can report several such
// changes. The place it reports is this function, not the writer; AWhat is what tells them apart.
void FailOnSharedObjectChange(const QString& AWhat) {
    ADD_FAILURE() << AWhat << " (a writer takes its own copy first)";
}

// Overwrites all four bindings, including any that the test set itself before the call, so a test
// that wants one hook of its own sets it afterwards. The effect lasts until the next reset, which
// empties the tables again.
void RestoreRegisteredHooks() {
    QuarvoUIHandlerHooks() = RegisteredHooks().UIHandler;
    QuarvoHelperFactory = RegisteredHooks().HelperFactory;
    QuarvoSystemPublications = RegisteredHooks().Publications;
    ShowODTChangeProtocol = RegisteredHooks().ODTChangeProtocol;
}

} // namespace quarvo::test

namespace testing {

// Can run any number of times: objects are deleted and their pointers set to null at once, and
// hooks kept in statics are written back from there. The order of the lines matters where one step
// reads what a later one clears.
void ResetGlobalState() {
    using namespace quarvo;
    // The result is not used; the call is made so that the copy exists before the lines below
    // empty the tables. Without it the copy would first be made in the middle of the reset, with
    // the user-interface table already empty.
    RegisteredHooks();
    // a change of an object that several owners share fails the test (a test that looks for such changes sets its
    // own handler and puts this one back)
    SharedObjectChangeHandler = test::FailOnSharedObjectChange;
    FormatSettings = InvariantFormatSettings();
    // Undoes UseFixedClock, so a test that wants the fixed time calls it after the reset, not
    // before.
    WallClock = nullptr;
    QuarvoUIBridge() = TQuarvoUIBridge();
    QuarvoUIHandlerHooks() = TQuarvoUIHandlerHooks();
    // The login to a server database is the program's own dialog, shown through ExecModal like any other; a test
    // answers it there or binds the bridge's login itself.
    QuarvoUIHandlerHooks().DatabaseLoginDialog = RegisteredHooks().UIHandler.DatabaseLoginDialog;
    QuarvoQueryHooks() = TQuarvoQueryHooks();
    QueryWindowHooks() = TQueryWindowHooks();
    CoordinateServiceFailureShown = false;
    // every test's databases are checked anew
    TQClass_Database::STRUCTURE_ForgetCheckedSystemTables();
    GraphicEditorSnap = true;
    GraphicEditorShowPolyPoints = false;
    GraphicEditorPropsRight = false;
    LineHalfWide = 2;
    TerrainElevationAtPoint = nullptr;
    QuarvoErrorDlg = nullptr;
    // Left empty, as are the help's factory and the system publications further down: a test that
    // needs the registered ones calls RestoreRegisteredHooks.
    ShowODTChangeProtocol = nullptr;
    FreeHelpWindow();
    QuarvoHelperFactory = nullptr;
    // the map user interface fills it when it registers: a test that wants the real map preview registers it again
    GeometrieEditorPanelFactory = nullptr;
    QuarvoHelper = nullptr;
    HelpFullTextCancelled = false;
    ClearKitTexts();
    QuarvoCxGridEmptyViewText.clear();
    QuarvoCxGridSearchDialog = nullptr;
    QuarvoCxGridDuplicateDialog = nullptr;
    QuarvoCxGridEditUnitDialog = nullptr;
    QuarvoCxGridSearchDicCode = nullptr;
    QuarvoCxGridSep3ErrorDialog = nullptr;
    QuarvoCxGridSep3TreeDialog = nullptr;
    QuarvoCxGridSpellCheckOn = nullptr;
    SetSmartDateWordResolver(nullptr);
    if (QuarvoQtTranslator) {
        // Taken out of the application's list while the object still exists. The null afterwards
        // makes the next reset skip this block.
        QCoreApplication::removeTranslator(QuarvoQtTranslator);
        delete QuarvoQtTranslator;
        QuarvoQtTranslator = nullptr;
    }
    // The busy window first: it enables the window it disabled, which may be the main window.
    delete quarvo::QAction;
    // The pattern of the whole function: deleting a null pointer does nothing, so a test that
    // never made the object is fine, and setting null at once keeps the next reset from deleting
    // the same object twice.
    quarvo::QAction = nullptr;
    delete QuarvoApplication;
    QuarvoApplication = nullptr;
    ProgressCancelled = false;
    GetMemoryLoadPercentHook = nullptr;
    OstrelConfigVersionHook = nullptr;
    OstrelUnitSystemHooks = {};
    SuspendRequiredFieldChecks = false;
    ProgressBusy = false;
    ProgressWindowEnabled = false;
    ProgressOwnerToken.clear();
    ProgressOwnerLocked = false;
    ReplaceGlobalQVLayouts(nullptr);
    RunningQVLoaders = 0;
    HoldQVLoaders = false;
    QVLoaderTrace = nullptr;
    ApplicationMainForm = nullptr;
    SilentAutomation = false;
    ExecModalHandler = nullptr;
    LocaleDateOrder = {0, 1, 2};
    LocaleDateFormatText = QStringLiteral("DD/MM/YYYY");
    DoneQuarvoConfig();
    CurrentProgramDataFolder.clear();
    CurrentLongHelpShortCut = 112;
    CurrentSyslibFolder.clear();
    CurrentUserInterfaceEffects = true;
    FreeTransitionEffects();
    MainFormContainer = nullptr;
    CurrentDockedMethod = TMethodIdent::CWT_Unknown;
    MesEditInputOptionsPageIndex = 0;
    GetAusbauLastDatabase.clear();
    GetAusbauLastProject.clear();
    StartUpFinished = false;
    SpellChecker = false;
    SpellCheckerWord = false;
    AutomationStart = false;
    AutomationErrorCode = 0;
    AutomationErrorText.clear();
    AutomationErrorDetails.clear();
    MQ3_Message = QEvent::None;
    MQG_Message = QEvent::None;
    QClassPropertyChange_Message = QEvent::None;
    CFQuarvoGraph.clear();
    CFQuarvoClass.clear();
    // This pointer and the next two are only cleared; the reset does not delete what they point
    // to.
    QuarvoMethodHandler = nullptr;
    QuarvoMethods = nullptr;
    QuarvoStartupMethods = nullptr;
    QOMPendingDocumentEntry.clear();
    ADCManagerStartFinderID.clear();
    MethodPlaceHolder = nullptr;
    QOMDB_DatabasesRoot = nullptr;
    QOMSY_SystemRoot = nullptr;
    delete QuarvoMethodRestrictions;
    QuarvoMethodRestrictions = nullptr;
    delete QuarvoSystemQueries;
    QuarvoSystemQueries = nullptr;
    delete QuarvoLayerQueries;
    QuarvoLayerQueries = nullptr;
    DefaultSignTable.clear();
    CurrentLayerQueryFileName.clear();
    CurrentLayerQueryClassNumber = -1;
    // Cleared without a delete, since the kept copy still holds this address and may write it
    // back. The publications list below is deleted.
    QuarvoSystemPublications = nullptr;
    delete QuarvoPublications;
    QuarvoPublications = nullptr;
    PendingMethodParams.clear();
    delete GLOBAL_Images;
    GLOBAL_Images = nullptr;
    MemoryBaseline = 1;
    CurrentUILanguage = TResourceLanguage::gstr_english;
    DataInputLanguage = TResourceLanguage::gstr_automatic;
    DataPreviewTranslationType = 0;
    UGL_AGSExportDescriptionType.clear();
    GlobalTranslationLanguage = 0;
    SearchCodeListMode = 0;
    SearchCodeFullText = true;
    SearchCodeDialogWidth = 550;
    SearchCodeDialogHeight = 550;
    delete GlobalTranslationTypes;
    GlobalTranslationTypes = nullptr;
    delete TempFilesToDelete;
    TempFilesToDelete = nullptr;
    delete TempFolderList;
    TempFolderList = nullptr;
    delete QuarvoHTTP;
    QuarvoHTTP = nullptr;
    // The LL makes the product 64 bits wide: 2 * 1024 * 1024 * 1024 is 2147483648, one more than a
    // 32-bit int can hold.
    MaxZipEntrySize = 2LL * 1024 * 1024 * 1024;
    // No test reaches the user's keyring: the secret store answers as a missing secret service.
    SecretStoreHandler = TSecretStoreHandler{};
    // Forgotten together with its flag below, so that a password given in one test does not carry
    // over into the next.
    ProxyPasswordForRun.reset();
    ProxyPasswordForRunTold = false;
    AppliedDPI = 96;
    ReferencePixelsPerInch = 96;
    // Takes one entry off Qt's stack of override cursors, and only if the flag says that one was
    // set. The flag is cleared further down; clearing it before this line would leave the wait
    // cursor showing in the next test.
    if (WaitCursorOverridden) QGuiApplication::restoreOverrideCursor();
    WaitCursorLevel = 0;
    DataSequenceRepairHook = nullptr;
    TVYRALoaderADC::PrepareLayerHook = nullptr;
    MessageBeepHook = nullptr;
    // the pattern import's reader of sign drawings as the graphic documents register it
    static const auto registeredGraphicSignDefinitionHook = GraphicSignDefinitionHook;
    // At the first reset this writes the hook's own value back and changes nothing; from the
    // second on it undoes what a test bound. The static is filled just once, so a hook changed
    // before the first reset would be kept as the registered one.
    GraphicSignDefinitionHook = registeredGraphicSignDefinitionHook;
    // The sign-entry source and cell drawing as the registration functions set them (the first reset runs after
    // the registrations).
    static TSignEntrySource* const registeredSignEntrySource = SignEntrySource;
    SignEntrySource = registeredSignEntrySource;
    EditMakroWidth = 600;
    EditMakroHeight = 450;
    static const TSignCellDrawHook registeredSignCellDrawHook = SignCellDrawHook;
    // Kept and written back in the same way as the two above, so a test starts with the registered
    // cell drawing and not with an empty hook.
    SignCellDrawHook = registeredSignCellDrawHook;
    FreeUserPalettes();
    UserPaletteSelection = {};
    FreeDefaultPenStyles();
    FreeDefaultBrushStyles();
    FreeDefaultColorPalette();
    FreeACADColors();
    FreeOstrelConfig();
    SetOstrelConfigRoot(nullptr);
    WaitCursorOverridden = false;
    // The registry: the private default file of the test run, empty.
    qunsetenv("QUARVO_REGISTRY_FILE");
    // The variable is unset first because the file's name is asked for only now; the other way
    // round, a file that a test had named could be removed instead. A file that does not exist
    // makes remove return false, which is ignored here.
    QFile::remove(QuarvoRegistryFile());
    StreamStringMode = 3;
    ResetStreamIdentifierLoadVersions();
    ResetEditorOptions();
    OpaqueRect = true;
    SetExportCanvas(nullptr);
    SceneVersionSwitch = false;
    delete CodePageDataTypes;
    CodePageDataTypes = nullptr;
    RussianAdjectiveEndings = {QStringLiteral("ый"), QStringLiteral("ый"), QStringLiteral("ая"), QStringLiteral("ое"),
                               QStringLiteral("ые")};
    RussianAdjectiveEndingIJ = QStringLiteral("ий");
    delete QuarvoUsersAndGroups;
    QuarvoUsersAndGroups = nullptr;
    delete QDOLogger;
    QDOLogger = nullptr;
    // This clock and the next go back to the function Now itself, while WallClock above goes back
    // to null.
    QDOLogClock = &Now;
    QuarvoObjectClock = &Now;
    QDOExecuteBatchHook = nullptr;
    QDOConnectionEditor = nullptr;
    delete QuarvoUnitSystem;
    QuarvoUnitSystem = nullptr;
    UnitConversionFileURL.clear();
    UnitConversionDownloadHandler = nullptr;
    delete QuarvoSystemStructures;
    QuarvoSystemStructures = nullptr;
    delete QuarvoStructureDefinition;
    QuarvoStructureDefinition = nullptr;
    // The hook slots as the registration functions bound them (the first reset runs after the registrations).
    static const TSystemLibraryHooks registeredHooks = SystemLibraryHooks();
    // Unlike the user-interface table, this one is filled again instead of emptied, so a test
    // starts with the library's hooks bound. The static holds a copy, so a test's changes to the
    // live table do not reach it.
    SystemLibraryHooks() = registeredHooks;
    delete QuarvoObjectTypeDefinitions;
    QuarvoObjectTypeDefinitions = nullptr;
    delete QuarvoObjectTypeUpdates;
    QuarvoObjectTypeUpdates = nullptr;
    delete QuarvoUnitSystemsHolder;
    QuarvoUnitSystemsHolder = nullptr;
    delete QuarvoImportExportFilters;
    QuarvoImportExportFilters = nullptr;
    delete QuarvoGrainConfiguration;
    QuarvoGrainConfiguration = nullptr;
    delete QuarvoDataSeqImportFilters;
    QuarvoDataSeqImportFilters = nullptr;
    delete QuarvoMesValueExtensions;
    QuarvoMesValueExtensions = nullptr;
    delete QuarvoMeasurementDescription;
    QuarvoMeasurementDescription = nullptr;
    // Frees the registration that a fixture such as EmptyDictionaryLibraryTest released into this
    // pointer. The fixture's own Registration member points to the same object and must not be
    // used after a reset.
    delete QuarvoDictionaryRegistration;
    QuarvoDictionaryRegistration = nullptr;
    delete QuarvoUGLConfigs;
    QuarvoUGLConfigs = nullptr;
    delete QuarvoSignRegistry;
    QuarvoSignRegistry = nullptr;
    delete QuarvoSymbolRegistry;
    QuarvoSymbolRegistry = nullptr;
    delete QuarvoInputMaskRegistration;
    QuarvoInputMaskRegistration = nullptr;
    // Goes with the deletes above: the flag must not say that the library is loaded once its
    // definitions are gone.
    SystemLibraryLoaded = false;
    EditDimension = 0;
    MaskDisplayFactor = 1.0;
    CurrentUnitSystem.clear();
    LastCreatedObjectType.clear();
    PrintDialogHook = nullptr;
    PrinterSetupDialogHook = nullptr;
    FreeQuarvoPrinter();
    delete QuarvoSystemPaperSizes;
    QuarvoSystemPaperSizes = nullptr;
    GraphicElementPasses = {};
    WorldSystemFitting = false;
    PDFPasswordForRun.reset();
    ForgetPRJCoordinateSystems();
    ForgetGISLookupFiles();
}

} // namespace testing

namespace quarvo::test {

// 14 March 2026, 09:30:00. No time zone is given, so Qt takes it as local time: the date and time
// read the same on every machine, but a conversion to UTC depends on the machine's zone.
QDateTime FixedNow() {
    return QDateTime(QDate(2026, 3, 14), QTime(9, 30));
}

// Stays in force until the next ResetGlobalState sets WallClock back to null.
void UseFixedClock() {
    WallClock = &FixedNow;
}

// The variable is read at each call and nothing checks that the file exists. With QUARVO_FIXTURES
// set to /data/fix, the name a.txt gives /data/fix/a.txt; with the variable unset the folder part
// is empty and the result is /a.txt.
QString FixturePath(const QString& Name) {
    return QString::fromLocal8Bit(qgetenv("QUARVO_FIXTURES")) + QLatin1Char('/') + Name;
}

} // namespace quarvo::test
