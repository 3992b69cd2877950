/*
 * Registers the program's commands and opens their windows. Each command has two entries under the
 * same identifier: a reference with its show type, pictures and placement, and a window class
 * entry with the factory that builds the window. RegisterMethodClasses fills both lists from a
 * fixed table, and the plug-in configuration appends more. ShowQuarvoMethod looks up both entries
 * and takes the docked or the modal path, which share SetUpMethodForm. Window classes must have
 * been registered by name before the table is read, since the factory is copied into the entry at
 * that moment. Commands given as number or text reach the windows through messages to the main
 * form.
 */
#include "shell/TQuarvoMethodHandler.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/QuarvoIniFiles.h"
#include "config/TQClass_QuarvoConfig.h"
#include "config/TQClass_UsersAndGroups.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/IQuarvoGraphicsWindow.h"
#include "shell/TDockedFormContainer.h"
#include "shell/TQClass_PluginConfiguration.h"
#include "shell/TQuarvoMethods.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>

namespace quarvo {

namespace {

// The standard plug-in picture of the command image list.
constexpr int PluginImage = int(CDB_MethodImages::MI_Plugin);

QHash<QString, TQ3MethodClass>& MethodWindowClasses() {
    // A local static is built at the first call, so a window class may register itself during
    // static initialisation, whatever the order of the source files.
    static QHash<QString, TQ3MethodClass> Classes;
    return Classes;
}

// The picture file of a plug-in, 48 x 48, scaled to the command list's size with white made transparent, appended
// to the command image list; its index, or -1 when it cannot be read or there is no list.
int AppendPluginImage(const QString& AFile) {
    // The check comes before the file is read, so nothing is loaded when there is no list to take
    // the picture.
    if (!MethodImages48 || AFile.isEmpty()) return -1;
    QImage Picture(AFile);
    if (Picture.isNull()) return -1;
    // The aspect ratio is ignored, so a picture that is not square is stretched to the square
    // size.
    Picture = Picture.scaled(MethodImageSize, MethodImageSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .convertToFormat(QImage::Format_ARGB32);
    QPixmap Pixmap = QPixmap::fromImage(Picture);
    // The mask is made after the scaling and takes out pixels that are exactly white by then.
    // Smooth scaling blends colours at the edges, and those mixed pixels stay visible.
    Pixmap.setMask(Pixmap.createMaskFromColor(Qt::white, Qt::MaskInColor));
    MethodImages48->append(QIcon(Pixmap));
    // The index is that of the entry just added: with 170 pictures before, the list now has 171
    // and the result is 170.
    return int(MethodImages48->size()) - 1;
}

} // namespace

TQuarvoMethodVCLForm* TQuarvoMethodVCLForms::FindMethodVCLForm(int AMethodIdent) const {
    // Only the low byte counts, so 260 is looked up as 4. A caller that must refuse such numbers
    // has to check the range first, as IsMethodRegistered does.
    const auto Ident = static_cast<TMethodIdent>(quint8(AMethodIdent & 0xFF));
    // The first match wins when an identifier was added more than once. The result points into the
    // list and ends with UnRegisterMethodClasses.
    for (int i = 0; i < Count(); ++i)
        if (Item(i)->MethodIdent == Ident) return Item(i);
    return nullptr;
}

void RegisterMethodWindowClass(const QString& AClassName, TQ3MethodClass AFactory) {
    // A second registration under the same name replaces the first. Commands registered earlier
    // keep the factory they were given, because each entry holds its own copy; a new factory
    // reaches them only when the commands are registered again.
    MethodWindowClasses().insert(AClassName, std::move(AFactory));
}

void UnRegisterMethodWindowClass(const QString& AClassName) {
    // This takes the name out of the table for later registrations. Entries made before keep their
    // factory and can still open the window.
    MethodWindowClasses().remove(AClassName);
}

TQ3MethodClass FindMethodWindowClass(const QString& AClassName) {
    // An unknown name gives an empty factory rather than an error. The command is still registered
    // with it, and ShowQuarvoMethod later treats the empty factory as a window that is not built.
    return MethodWindowClasses().value(AClassName);
}

QString MethodNotBuiltText(TMethodIdent AMethodIdent) {
    // The text number is the one that ExecuteMethodNumber raises for an unregistered command, so
    // both cases read alike to the user.
    return GetTextFmt(2469, {int(AMethodIdent)});
}

// ---- the registration table ----

const std::vector<TMethodRegistration>& BuiltInMethodRegistrations() {
    using M = TMethodIdent;
    using S = TMethodSpecialSwitch;
    // Function commands have a window class too. ShowQuarvoMethod sends them down the modal path,
    // where the window is created and executed but not shown.
    constexpr auto Function = TMethodShowType::CWS_Function;
    constexpr auto Modal = TMethodShowType::CWS_Modal;
    constexpr auto Docked = TMethodShowType::CWS_NoModal;
    // For opening, both docked types are equal: ShowQuarvoMethod sends either one to
    // ShowDockedMethod. The difference is kept in the reference and handed to the window as
    // MShowType.
    constexpr auto DockedObj = TMethodShowType::CWS_NoModalObj;
    constexpr auto Act = TQ3MethodTree::MTT_Act;
    constexpr auto DB = TQ3MethodTree::MTT_DB;
    constexpr auto Sys = TQ3MethodTree::MTT_SYS;
    // The form decides how much of a row reaches AddMethod. A short row drops its save type,
    // registry name and sizes, a PosSave row passes the save type as well, and a full row passes
    // everything. A value entered in a column that the form drops has no effect.
    constexpr auto Short = TMethodRegistrationForm::ro_Short;
    constexpr auto PosSave = TMethodRegistrationForm::ro_PosSave;
    constexpr auto Full = TMethodRegistrationForm::ro_Full;
    // The rows are built once and stay until the program ends. Class names must match the
    // registered names letter by letter. Neither class name nor VUID is a key: TMES_Editor serves
    // both CWT_MESEditor and CWT_GTEditor, and 39 stands in the rows of CWT_CreateLoc and
    // CWT_CreateLocFunc. Only the identifier tells such rows apart.
    constexpr auto SaveNone = TMethodPosSaveType::MPS_None;
    constexpr auto SaveAll = TMethodPosSaveType::MPS_All;
    // clang-format off
    static const std::vector<TMethodRegistration> Rows = {
        {M::CWT_Refresh, "TFunc_Refresh_Tree", Function, Act, 42, 0, 191, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_OpenDatabase, "TFunc_OpenDatabase", Function, DB, -1, 5, 237, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_CloseDatabase, "TFunc_CloseDataBase", Function, DB, -1, 6, 25, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_DatabaseActions, "TMethDatabaseActions", Modal, DB, -1, 165, 563, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ProjectCopyAll, "TMethProjectCopyAll", Modal, DB, -1, 61, 104, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_DBPropertys, "TMethDatabaseProperties", Modal, DB, -1, 0, 106, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_DatabaseConfig, "TMethDatabaseConfig", Modal, DB, -1, 0, 343, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_DatabaseAddObjects, "TMethDatabaseAddObjects", DockedObj, DB, 37, 20, 105, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ProjectConvert, "TFunc_CallQuarvoProjectConvert", Function, DB, 31, 109, 103, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_DBConnectionCreate, "TMethDatabaseCreateConnection", Modal, DB, 29, 97, 100, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_DBConnectionDelete, "TMethDatabaseDeleteConnection", Modal, DB, 30, 99, 102, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ObjectTypeUpdatesDB, "TMeth_ObjectTypeUpdatesDB", Modal, DB, -1, 159, 543, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_WebMap, "TMethWebMap", Docked, DB, 61, 156, 11, PosSave, SaveAll, "", -1, -1, S::sf_None},
        {M::CWT_MapsManager, "TMethMapsManager", Docked, DB, -1, 94, 94, PosSave, SaveAll, "", -1, -1, S::sf_None},
        {M::CWT_VYRA, "TMethVYRA", Docked, DB, -1, 55, 190, PosSave, SaveAll, "", -1, -1, S::sf_None},
        {M::CWT_RebuildVYRA, "TFunc_RebuildVYRA", Function, DB, -1, 55, 190, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ProjectCreate, "TMethProjectCreate", Modal, DB, -1, 1, 100, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ProjectOpen, "TFunc_ProjectOpen", Function, DB, -1, 2, 101, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ProjectClose, "TFunc_ProjectClose", Function, DB, -1, 3, 99, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ProjectDelete, "TMethProjectDelete", Modal, DB, -1, 4, 102, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ProjectCopy, "TMethProjectCopy", Modal, DB, 58, 16, 103, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ProjectAddObj, "TMethProjectAddObjects", DockedObj, DB, 63, 20, 105, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ProjectAddObjF, "TFunc_ProjectAddObjects", Function, DB, 59, 20, 105, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ObjectCalculateFormulas, "TMeth_ObjectCalculateFormulas", Modal, DB, -1, 160, 542, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_CompareQuarvoObjects, "TMethCompareQuarvoObjects", DockedObj, DB, 71, 72, 456, PosSave, SaveAll, "", -1, -1, S::sf_None},
        {M::CWT_AddLocQuery, "TFunc_AddObjectQuery", Function, DB, -1, 12, 90, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_FuncAddObjectGroup, "TFunc_AddObjectGroup", Function, DB, -1, 14, 193, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_DelLocQuery, "TMethDeleteObjectQuery", Modal, DB, -1, 13, 102, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_DelLocGroup, "TMethDeleteObjectGroup", Modal, DB, -1, 15, 102, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_BuildLocQuery, "TMethBuildObjectQuery", Modal, DB, -1, 8, 33, Full, SaveAll, "OBJECTQUERY", 650, 600, S::sf_None},
        {M::CWT_BuildLocGroup, "TMethBuildObjectGroup", DockedObj, DB, -1, 10, 33, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ImportObjectGroup, "TMeth_ImportObjectGroup", Modal, DB, 68, 158, 130, Full, SaveAll, "OBJECTGROUPIMPORT", 700, 980, S::sf_None},
        {M::CWT_NewSystemQuery, "TMethNewSystemQuery", Modal, Sys, -1, 12, 100, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_EditSystemQuery, "TFunc_EditSystemQuery", Function, Sys, -1, 8, 33, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_CompareSystemQueries, "TFunc_CompareSystemQueries", Function, Sys, -1, 8, 33, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_DuplQG, "TFunc_DuplicateObjectQuery", Function, DB, -1, 44, 192, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_RefreshQONames, "TFunc_RefreshGroupObjectNames", Function, DB, -1, 0, 191, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_AddToLocGroup, "TFunc_AddObjectsToGroup", Function, DB, -1, 11, 193, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_NewQParams, "TFunc_NewQueryParams", Function, DB, 40, 43, 92, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_CalcSyn, "TMethClassAndCalc", Modal, DB, 19, 46, 46, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_DuplQGProjekt, "TMethDuplicateObjectQuery", Modal, DB, -1, 44, 192, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_Func_CloseQueryNode, "TFunc_CloseQueryNode", Function, DB, -1, 0, 155, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_TARV_ImportExtData, "TMeth_TARV_ImportExtData", Modal, DB, 15, 95, 105, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_TARV_MoveToArchiv, "TMeth_TARV_MoveToArchive", Modal, DB, 16, 83, 128, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_KUBSA_ImportExtData, "TMeth_KUBSA_ImportExtData", Modal, DB, -1, 95, 105, Short, SaveNone, "", -1, -1, S::sf_MIRTDOLKImportExtData},
        {M::CWT_KQ_ImportToArchive, "TMeth_KQ_ImportToArchive", Modal, DB, -1, 95, 105, Short, SaveNone, "", -1, -1, S::sf_NetworkKQ},
        {M::CWT_CreateLoc, "TMethLocationCreate", Modal, DB, 39, 7, 100, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_CreateLocFunc, "TFunc_LocationCreate", Function, DB, 39, 7, 100, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_DeleteLoc, "TMethLocationDelete", Modal, DB, 35, 9, 102, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_DeleteAllLocs, "TMethLocationDeleteAll", Modal, DB, 36, 9, 102, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_DuplicateLocDlg, "TMethLocationDuplicate", Modal, DB, 17, 31, 128, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_BASEditor, "TBAS_EDITOR", Docked, DB, 1, 25, 97, PosSave, SaveAll, "", -1, -1, S::sf_None},
        {M::CWT_GeneralDataGrid, "TFunc_BaseEditQuery", Function, DB, 62, 25, 97, PosSave, SaveAll, "", -1, -1, S::sf_None},
        {M::CWT_GrfMain, "TGRF_MAIN", Docked, DB, 2, 26, 59, PosSave, SaveAll, "", -1, -1, S::sf_None},
        {M::CWT_SwitchToQll, "TFunc_ShowLayoutlist", Function, DB, 2, 26, 59, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_StartSchnitt, "TFunc_StartSection", Function, DB, 5, 18, 167, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_StartLageplan, "TFunc_StartLageplan", Function, DB, 6, 21, 94, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_DocumentImport, "TMethImportDocuments", Modal, DB, 47, 132, 74, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ImportSEP, "TMethImport_SEP1", Modal, DB, -1, 32, 130, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_SampleMixer, "TSampleMixer", Modal, DB, -1, 57, 250, Short, SaveNone, "", -1, -1, S::sf_NetworkPelkana},
        {M::CWT_ImportQueries, "TImportQueriesDlg", Docked, DB, -1, 17, 130, Short, SaveNone, "", -1, -1, S::sf_DBSep3Convert},
        {M::CWT_ImportSondis, "TMethImportSon2Loc", Modal, DB, 20, 67, 57, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ImportGeneralData, "TMeth_Import_MeasurementData", Modal, DB, 45, 121, 107, Full, SaveAll, "OBJECTIMPORT", 700, 935, S::sf_None},
        {M::CWT_SysPass, "TSysPass", Modal, Sys, -1, 41, 175, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_Shutdown, "TFunc_System_Shutdown", Function, Sys, -1, 0, 0, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_OnlineUpdate, "TMethOnlineUpdate", Modal, Sys, 44, 126, 360, Full, SaveNone, "OnlineUpdate", 224, 518, S::sf_None},
        {M::CWT_EditUGLConfig, "TMethSystemEditUGLConfig", Modal, Sys, -1, 113, 23, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_UnitSystemsConfig, "TFunc_EditUnitSystems", Function, Sys, -1, 113, 23, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_DataSequenceTypes, "TFunc_EditDataSequenceTypes", Function, Sys, -1, 155, 23, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_SystemConfig, "TFunc_EditSystemConfig", Function, Sys, -1, 117, 45, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_SendSysData, "TMethSendSysData", Modal, Sys, -1, 56, 303, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_OnlineObjectTypeUpdateForce, "TFunc_OnlineObjectTypeUpdateForce", Function, Sys, -1, 126, 360, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ManagLT, "TLTManager", Modal, Sys, -1, 38, 214, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_DeleteLT, "TLTDelete", Modal, Sys, -1, 40, 102, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_DeleteLTs, "TLTsDelete", Modal, Sys, -1, 40, 102, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_LTProp, "TFunc_ObjectTypeSystem", Function, Sys, -1, 39, 33, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ObjectTypeUnits, "TFunc_EditObjectTypeUnits", Function, Sys, -1, 39, 33, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ExportLT, "TLTExport", Modal, Sys, -1, 116, 303, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_DRIL_Edit, "TFunc_DRIL_Edit", Function, Sys, -1, 28, 334, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_DRIL_EditSingle, "TFunc_DRIL_EditSingle", Function, Sys, -1, 28, 334, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_EditDic, "TMeth_EditDictionary", Docked, Sys, -1, 27, 14, PosSave, SaveAll, "", -1, -1, S::sf_None},
        {M::CWT_ExportDic, "TFunc_ExportDictionary", Function, Sys, -1, 30, 130, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ExportAllDictionaries, "TMeth_ExportAllDictionaries", Modal, Sys, -1, 30, 130, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ExtDicProp, "TExtDicProp", Modal, Sys, -1, 27, 14, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_SEP3Dict, "TSEP3DictDlg", Modal, Sys, -1, 71, 168, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_DeleteDictionary, "TMeth_Dictionary_Delete", Modal, Sys, -1, 124, 102, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_EditSgn, "TMethEditSignAndSymb", Docked, Sys, -1, 58, 200, PosSave, SaveAll, "", -1, -1, S::sf_None},
        {M::CWT_ImportSig, "TImportPatterns", Modal, Sys, -1, 87, 201, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ExportCGMSymbols, "TMeth_ExportCGMSymbols", Modal, Sys, -1, 125, 201, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_QLQPath, "TMeth_QLQ_Path", Modal, Sys, -1, 84, 33, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_QLQNew, "TQLQNewDlg", Modal, Sys, -1, 85, 100, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_QLQDelete, "TQLQDeleteDlg", Modal, Sys, -1, 86, 102, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_QLQManager, "TMeth_QLQ_Manager", Modal, DB, -1, 84, 22, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_QLQEdit, "TMeth_SVQEditor", Docked, Sys, -1, 84, 33, PosSave, SaveAll, "", -1, -1, S::sf_None},
        {M::CWT_NewPublication, "TMeth_NewPublication", Modal, Sys, -1, 147, 100, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_EditPublication, "TFunc_EditPublication", Function, Sys, -1, 148, 33, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_DeletePublication, "TMeth_DeletePublication", Modal, Sys, -1, 149, 102, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_Publication, "TMeth_Publication", Modal, DB, 60, 150, 492, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ADCManager, "TADCMan", Modal, DB, 41, 88, 157, Full, SaveAll, "DOCMANAGER", 600, 860, S::sf_None},
        {M::CWT_StartADCManager, "TFunc_StartAdcManager", Function, DB, 41, 88, 157, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ADCPreview, "TADCPreview", Docked, DB, 7, 19, 221, PosSave, SaveAll, "", -1, -1, S::sf_None},
        {M::CWT_ADCStartMethod, "TFunc_StartDocumentMethod", Function, DB, 8, 88, 157, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_FuncADCShowPDF, "TFunc_ADCShowPDF", Function, DB, -1, 91, 266, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_FuncADCShowADCL, "TFunc_ADCShowADCL", Function, DB, -1, 22, 106, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ADCRTF, "TMETH_RTFEditor", Docked, DB, -1, 107, 14, PosSave, SaveAll, "", -1, -1, S::sf_None},
        {M::CWT_PUSNIMPEXT, "TPUSN_ImpExt", Modal, DB, -1, 20, 105, Short, SaveNone, "", -1, -1, S::sf_NetworkWESKB},
        {M::CWT_TARVDict, "TTARVDictDlg", Modal, Sys, -1, 71, 168, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_BORV_UpdateArchive, "TMeth_BORV_UpdateArchive", Modal, DB, -1, 95, 105, Short, SaveNone, "", -1, -1, S::sf_NetworkPEKO},
        {M::CWT_MESEditor, "TMES_Editor", Docked, DB, 3, 33, 98, PosSave, SaveAll, "", -1, -1, S::sf_None},
        {M::CWT_GTEditor, "TMES_Editor", Docked, DB, 3, 33, 98, PosSave, SaveAll, "", -1, -1, S::sf_None},
        {M::CWT_MesDatTypDelete, "TDatTypDelete", Modal, Sys, -1, 111, 102, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_DeleteDTs, "TDTsDelete", Modal, Sys, -1, 111, 102, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_MesDB_DTM, "TFunc_DBDataTypeManager", Function, DB, 38, 35, 111, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_MeasurementDataType, "TFunc_EditMeasurementDatatype", Function, Sys, -1, 35, 41, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_CompareDataTypesSys, "TFunc_CompareDataTypesSys", Function, Sys, -1, 153, 33, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ExportDT, "TDTExport", Modal, Sys, -1, 133, 303, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ImportDT, "TDTImport", Modal, Sys, -1, 134, 213, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ImportMeasurementData, "TMeth_Import_MeasurementData", Modal, DB, 27, 50, 130, Full, SaveAll, "MESIMPORT", 700, 980, S::sf_None},
        {M::CWT_KolvenImportWst, "TMeth_KolvenImportWst", Modal, DB, 27, 50, 130, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_AddSelection, "TFuncDBCreateEditSelection", Function, DB, -1, 64, 100, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_EditSelection, "TFuncDBCreateEditSelection", Function, DB, -1, 63, 33, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_DelSelection, "TFrmDeleteSelection", Modal, DB, -1, 65, 102, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_DuplSelection, "TDuplicateSelection", Function, DB, -1, 66, 121, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_MesAutoImport, "TFunc_MesAutoImport", Function, DB, -1, 0, 0, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_MesvalExtension, "TFunc_EditMesvalExtension", Function, Sys, -1, 78, 205, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_MoveMP, "TFrmMoveMP", Modal, DB, -1, 96, 316, Short, SaveNone, "", -1, -1, S::sf_NetworkKolven},
        {M::CWT_PluginConfig, "TFunc_EditPluginConfig", Function, Sys, -1, 75, 341, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_SystemDatabaseConfig, "TFunc_EditSystemDBConfig", Function, Sys, -1, 167, 563, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_AddSystemDatabaseConfig, "TMeth_AddSystemDatabaseConfig", Modal, Sys, -1, 166, 565, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ImortSystemDatabaseConfigs, "TMeth_ImportSystemDatabaseConfigs", Modal, Sys, -1, 165, 563, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_DeleteConfigFile, "TMeth_DeleteConfigFile", Modal, Sys, -1, 168, 566, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_GrainConfiguration, "TFunc_EditGrainConfiguration", Function, Sys, -1, 47, 323, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_GrainConfigurationImport, "TGrainConfigurationImport", Modal, Sys, -1, 38, 214, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_PaperSizes, "TFunc_EditPaperSizes", Function, Sys, -1, 141, 443, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_XMLConfig, "TFunc_EditXMLConfiguration", Function, Sys, 43, 82, 270, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_OstrelConfig, "TFunc_EditOstrelConfiguration", Function, Sys, -1, 122, 33, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_QuarvoUsersConfig, "TFunc_EditQuarvoUsersConfiguration", Function, Sys, -1, 89, 310, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_MethodRestrictionConfig, "TMeth_QuarvoMethodRestrictionConfig", Modal, Sys, -1, 169, 208, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_Sep3ConvertConfig, "TFunc_EditSep3ConvertConfig", Function, Sys, -1, 119, 33, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_ObjConvertConfig, "TFunc_EditObjConvertConfig", Function, Sys, -1, 127, 33, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_GraphicWindow10, "TMethGraphicWindow10", Modal, DB, 50, 78, 205, Short, SaveNone, "", -1, -1, S::sf_None},
        {M::CWT_CheckImportValues, "TMethCheckImportValues", Modal, DB, 53, 140, 130, Short, SaveNone, "", -1, -1, S::sf_None},
    };
    // clang-format on
    return Rows;
}

bool MethodRegistrationAllowed(const TMethodRegistration& ARow, const TQClass_QuarvoConfigSpecialFunctions* ASwitches) {
    // Rows without a switch are decided first, so they are registered even when there is no
    // configuration.
    if (ARow.Switch == TMethodSpecialSwitch::sf_None) return true;
    // Without a configuration every row that names a switch is left out, for example CWT_MoveMP
    // with sf_NetworkKolven.
    if (!ASwitches) return false;
    switch (ARow.Switch) {
    case TMethodSpecialSwitch::sf_MIRTDOLKImportExtData:
        return ASwitches->ShowMethod_MIRTDOLKImportExtData();
    case TMethodSpecialSwitch::sf_NetworkKQ:
        return ASwitches->NetworkKQ;
    case TMethodSpecialSwitch::sf_NetworkPelkana:
        return ASwitches->NetworkPelkana;
    case TMethodSpecialSwitch::sf_DBSep3Convert:
        return ASwitches->DBSep3Convert;
    case TMethodSpecialSwitch::sf_NetworkWESKB:
        return ASwitches->NetworkWESKB;
    case TMethodSpecialSwitch::sf_NetworkPEKO:
        return ASwitches->NetworkPEKO;
    case TMethodSpecialSwitch::sf_NetworkKolven:
        return ASwitches->NetworkKolven;
    // This value has already returned above. The case keeps the switch complete, so that a
    // compiler can warn when a new switch value has no case.
    case TMethodSpecialSwitch::sf_None:
        break;
    }
    // A switch value without a case of its own would arrive here and register its command whatever
    // the configuration says. A new value therefore needs its case above.
    return true;
}

// ---- TQuarvoMethodHandler ----

TQuarvoMethodHandler::TQuarvoMethodHandler()
    : FMethods(std::make_unique<TQuarvoMethods>()), FStartupMethods(std::make_unique<TQuarvoObjectCollection>()) {
    // The handler owns both collections, and the globals only borrow them for code that works
    // without the handler, such as InternalExecuteMethodParams. Creating a second handler points
    // the globals at its collections.
    QuarvoMethods = FMethods.get();
    QuarvoStartupMethods = FStartupMethods.get();
}

TQuarvoMethodHandler::~TQuarvoMethodHandler() {
    // The globals are cleared in the destructor body, before the members are destroyed, so they do
    // not outlive the collections. The comparison spares the globals if a newer handler has set
    // them.
    if (QuarvoMethods == FMethods.get()) QuarvoMethods = nullptr;
    if (QuarvoStartupMethods == FStartupMethods.get()) QuarvoStartupMethods = nullptr;
}

void TQuarvoMethodHandler::AddMethod(TMethodIdent AMethodIdent, TQ3MethodClass AMethodClass,
                                     TMethodShowType AMethodShowType, TQ3MethodTree AMethodTree, qint32 AMethodVUID,
                                     quint8 AMethodImage, quint16 APopupImage, TMethodPosSaveType APosSaveType,
                                     const QString& ARegistryName, qint32 ADefaultHeight, qint32 ADefaultWidth) {
    // The two entries belong together: ShowQuarvoMethod opens nothing if either is missing. There
    // is no check for duplicates, so registering the table twice adds second entries for each
    // identifier.
    QuarvoMethodVCLForms.Add(std::make_unique<TQuarvoMethodVCLForm>(AMethodIdent, std::move(AMethodClass)));
    FMethods->MethodReferenzes.Add(
        std::make_unique<TQ3_MethodReferenz>(AMethodIdent, AMethodShowType, AMethodTree, AMethodVUID, AMethodImage,
                                             APopupImage, APosSaveType, ARegistryName, ADefaultHeight, ADefaultWidth));
}

void TQuarvoMethodHandler::AddMethod(TMethodIdent AMethodIdent, TQ3MethodClass AMethodClass,
                                     TMethodShowType AMethodShowType, TQ3MethodTree AMethodTree, qint32 AMethodVUID,
                                     quint8 AMethodImage, quint16 APopupImage, TMethodPosSaveType APosSaveType) {
    // The value -1 for height and width means that there is no default size; PlaceModalMethodForm
    // then leaves the window's own size.
    AddMethod(AMethodIdent, std::move(AMethodClass), AMethodShowType, AMethodTree, AMethodVUID, AMethodImage,
              APopupImage, APosSaveType, QString(), -1, -1);
}

void TQuarvoMethodHandler::AddMethod(TMethodIdent AMethodIdent, TQ3MethodClass AMethodClass,
                                     TMethodShowType AMethodShowType, TQ3MethodTree AMethodTree, qint32 AMethodVUID,
                                     quint8 AMethodImage, quint16 APopupImage) {
    // A command registered this way is opened without a default size and, when modal, without a
    // size grip, since both depend on MPS_All.
    AddMethod(AMethodIdent, std::move(AMethodClass), AMethodShowType, AMethodTree, AMethodVUID, AMethodImage,
              APopupImage, TMethodPosSaveType::MPS_None);
}

void TQuarvoMethodHandler::UnRegisterMethodClasses() {
    // The kept windows go first, before the references and factories they were opened with.
    // Afterwards any pointer taken from FindMethodReferenz or FindMethodVCLForm is invalid and
    // must be looked up again. Plug-in commands are in the same lists and go too, so
    // PLUGINS_ReadNetDLLConfig has to run again after a new registration.
    FMethods->FreeKeptMethodForms();
    FMethods->MethodReferenzes.FreeAll();
    QuarvoMethodVCLForms.FreeAll();
}

void TQuarvoMethodHandler::RegisterMethodClasses() {
    // A missing configuration is passed on as null, which leaves out the commands that depend on a
    // switch.
    RegisterMethodClasses(QuarvoConfig ? QuarvoConfig->GetConfigSpecialFunctions() : nullptr);
}

void TQuarvoMethodHandler::RegisterMethodClasses(const TQClass_QuarvoConfigSpecialFunctions* ASwitches) {
    for (const TMethodRegistration& Row : BuiltInMethodRegistrations()) {
        if (!MethodRegistrationAllowed(Row, ASwitches)) continue;
        // An empty factory does not skip the row. For such a command IsMethodRegistered gives true
        // and IsMethodBuilt gives false, and opening it calls OnMethodNotBuilt.
        TQ3MethodClass Class = FindMethodWindowClass(QString::fromLatin1(Row.WindowClassName));
        // Each form calls the AddMethod overload that takes just its columns; the shorter
        // overloads fill in the rest and end in the longest one.
        switch (Row.Form) {
        case TMethodRegistrationForm::ro_Short:
            AddMethod(Row.MethodIdent, std::move(Class), Row.ShowType, Row.Tree, Row.VUID, Row.Image, Row.PopupImage);
            break;
        case TMethodRegistrationForm::ro_PosSave:
            AddMethod(Row.MethodIdent, std::move(Class), Row.ShowType, Row.Tree, Row.VUID, Row.Image, Row.PopupImage,
                      Row.PosSaveType);
            break;
        case TMethodRegistrationForm::ro_Full:
            AddMethod(Row.MethodIdent, std::move(Class), Row.ShowType, Row.Tree, Row.VUID, Row.Image, Row.PopupImage,
                      Row.PosSaveType, QString::fromLatin1(Row.RegistryName), Row.DefaultHeight, Row.DefaultWidth);
            break;
        }
    }
}

void TQuarvoMethodHandler::PLUGINS_ReadNetDLLConfig() {
    // The container lives only during this call, which is why the registration below stores copies
    // of the configurations.
    auto Container = CreateRoot<TQClass_PluginContainer>();
    // A configuration that cannot be read registers no plug-in: it is named in the log, and the start goes on.
    try {
        Container->InitFromConfig();
    } catch (const Exception& E) {
        qWarning("The plug-in configuration is skipped: %s", E.what());
        // Returning here also drops a container that was filled in part, so a broken configuration
        // does not leave half of its plug-ins registered.
        return;
    }
    PLUGINS_RegisterConfigurations(*Container);
}

void TQuarvoMethodHandler::PLUGINS_RegisterConfigurations(const TQClass_PluginContainer& AContainer) {
    const TQClass_PluginConfigurations* Configs = AContainer.PluginConfigurations();
    // A container without a list of configurations registers nothing and is not an error.
    if (!Configs) return;
    for (int i = 0; i < Configs->Count(); ++i) {
        const TQClass_PluginConfiguration* Config = Configs->Item(i);
        // Server plug-ins get no command in the program, so they are sorted out before the user
        // and the settings are checked.
        if (Config->PluginType() == TPluginType::pt_ServerPlugin) continue;
        // A configuration without restrictions is open to every user. The check is made once, at
        // registration: if another user becomes the current one, the plug-ins must be registered
        // again to match.
        if (const TQClass_UserRestrictions* Restrictions = Config->UserRestrictions())
            if (!Restrictions->GetCurrentUserAllowed()) continue;
        if (!Config->SettingValid()) continue;
        std::unique_ptr<TQ3_MethodReferenz> Ref;
        QString ClassName;
        // The type chooses the identifier, the window class and the save type. A new plug-in type
        // needs a case here that sets Ref and ClassName, because the steps after the switch use
        // Ref without a test.
        switch (Config->PluginType()) {
        case TPluginType::pt_QuarvoMonitored:
            Ref = std::make_unique<TQ3_MethodReferenz>(TMethodIdent::CWT_ExecuteNETPlugin, TMethodShowType::CWS_Modal,
                                                       TQ3MethodTree::MTT_Act, -1, 0, 0, TMethodPosSaveType::MPS_None);
            ClassName = QStringLiteral("TMeth_ExecuteNETPlugin");
            break;
        case TPluginType::pt_ExePlugin:
            Ref = std::make_unique<TQ3_MethodReferenz>(TMethodIdent::CWT_ExecuteExePlugin, TMethodShowType::CWS_Modal,
                                                       TQ3MethodTree::MTT_Act, -1, 0, 0, TMethodPosSaveType::MPS_None);
            ClassName = QStringLiteral("TMeth_ExecuteExePlugin");
            break;
        case TPluginType::pt_WPF:
            // Unlike the other two kinds, this one is registered with MPS_All, so ShowModalMethod
            // gives its window a size grip.
            Ref = std::make_unique<TQ3_MethodReferenz>(TMethodIdent::CWT_ExecuteWPFPlugin, TMethodShowType::CWS_Modal,
                                                       TQ3MethodTree::MTT_Act, -1, 0, 0, TMethodPosSaveType::MPS_All);
            ClassName = QStringLiteral("TMeth_ExecuteWPFPlugin");
            break;
        case TPluginType::pt_ServerPlugin:
            // This continue belongs to the loop, not to the switch: it goes on to the next
            // configuration and skips the registration below.
            continue;
        }
        // The reference gets its own copy, since the container that holds Config is gone soon
        // after this call.
        auto Copy = CreateRoot<TQClass_PluginConfiguration>();
        Copy->AssignClass(Config);
        const int Image = AppendPluginImage(Copy->DLLFile());
        // A picture that is missing or unreadable gives -1, and the plug-in then shares the
        // standard picture. The index must be set before the copy is moved into the reference.
        Copy->ImageIndex = Image >= 0 ? Image : PluginImage;
        Ref->SetPluginConfig(std::move(Copy));
        // The identifier is read before Ref is moved into the list, because Ref is empty
        // afterwards.
        const TMethodIdent Ident = Ref->MethodIdent;
        FMethods->MethodReferenzes.Add(std::move(Ref));
        // Plug-ins of one kind share an identifier: two program plug-ins give two references under
        // CWT_ExecuteExePlugin, each with its own configuration. Their window class entries name
        // the same class, so it does not matter that FindMethodVCLForm finds the first.
        QuarvoMethodVCLForms.Add(std::make_unique<TQuarvoMethodVCLForm>(Ident, FindMethodWindowClass(ClassName)));
    }
}

bool TQuarvoMethodHandler::IsMethodRegistered(int AMethodID) const {
    // Numbers from outside are refused here instead of being cut to a byte: 260 is not registered,
    // although its low byte 4 may be.
    if (AMethodID < 0 || AMethodID > 255) return false;
    return FMethods->MethodReferenzes.FindMethodReferenz(static_cast<TMethodIdent>(AMethodID)) != nullptr;
}

bool TQuarvoMethodHandler::IsMethodBuilt(TMethodIdent AMethodIdent) const {
    // These are the conditions ShowQuarvoMethod sets before it creates a window: an entry, a
    // factory in it and a reference. A true result does not promise that the command opens, as an
    // exclusive command may still block it.
    const TQuarvoMethodVCLForm* Entry = QuarvoMethodVCLForms.FindMethodVCLForm(int(AMethodIdent));
    return Entry && Entry->MethodVCLFormClass && FMethods->MethodReferenzes.FindMethodReferenz(AMethodIdent);
}

// ---- opening ----

void TQuarvoMethodHandler::SetUpMethodForm(TQuarvoMethodForm* AForm, TMethodIdent MethodIdent, int AGlbIndex,
                                           TQ_Quarvo* MethodParams, const TQ3OnCreateProc& OnCreate) {
    // The reference is used without a test, so the caller must have made sure that the identifier
    // is registered. ShowQuarvoMethod does this before it takes either path.
    const TQ3_MethodReferenz* Ref = FMethods->MethodReferenzes.FindMethodReferenz(MethodIdent);
    AForm->MIdent = MethodIdent;
    AForm->MPositionType = Ref->MPosSaveType;
    // ShowModalMethod reads the show type back from the window to choose between showing a dialog
    // and running a function, so this must be set before that choice.
    AForm->MShowType = Ref->MethodShowType;
    AForm->QOMDB_Databases = QOMDB_DatabasesRoot;
    AForm->QOMSY_System = QOMSY_SystemRoot;
    AForm->GlobalMethodIndex = AGlbIndex;
    AForm->AssignStartParams(MethodParams);
    // The hook runs after the fields and start parameters are set, so it can change them, and
    // before the window is shown or receives its object.
    if (OnCreate) {
        try {
            OnCreate(AForm);
        } catch (const std::exception&) {
            // A creation hook only sets fields of a particular window class; its failure does not stop the start.
        }
    }
}

TQuarvoMethodForm* TQuarvoMethodHandler::ShowQuarvoMethod(TMethodIdent MethodIdent, int AGlbIndex, const QPoint& APos,
                                                          TEW_PosType APosType, TQOM_Elementar* QOMClass,
                                                          const TQ3OnCreateProc& OnCreate, TQ_Quarvo* MethodParams) {
    // A null result has several meanings: the command is blocked, not registered, not built or
    // refused by its window, or it was modal and has already ended. Callers can't take null for a
    // failure.
    if (!FMethods->CheckExclusiveMethods()) return nullptr;
    // A command has one open window at a time. When it is open already, it comes to the front and
    // gets the new start parameters; the position, the object and the creation hook of this call
    // are not used.
    if (TQuarvoMethodForm* Open = FMethods->FindMethodForm(MethodIdent)) {
        Open->BringMeToFront();
        Open->AssignStartParams(MethodParams);
        return Open;
    }
    const TQ3_MethodReferenz* Ref = FMethods->MethodReferenzes.FindMethodReferenz(MethodIdent);
    const TQuarvoMethodVCLForm* Entry = QuarvoMethodVCLForms.FindMethodVCLForm(int(MethodIdent));
    // Both entries are needed, and a command missing in either list is left without a message. The
    // OnMethodNotBuilt hook is for commands that are registered but have no factory.
    if (!Ref || !Entry) return nullptr;
    if (!Entry->MethodVCLFormClass) {
        // a window class that no subsystem registered (one the configuration names, or one a test took away)
        if (OnMethodNotBuilt) OnMethodNotBuilt(MethodIdent);
        return nullptr;
    }
    // Only the docked path can return a window, as it stays open after the call.
    if (Ref->MethodShowType == TMethodShowType::CWS_NoModal || Ref->MethodShowType == TMethodShowType::CWS_NoModalObj)
        return ShowDockedMethod(MethodIdent, AGlbIndex, QOMClass, OnCreate, MethodParams, Entry->MethodVCLFormClass);
    // The call returns when the dialog has been closed or the function has run. The window is
    // closed by then, so there is nothing to hand back.
    ShowModalMethod(MethodIdent, AGlbIndex, APos, APosType, QOMClass, OnCreate, MethodParams,
                    Entry->MethodVCLFormClass);
    return nullptr;
}

TQuarvoMethodForm* TQuarvoMethodHandler::ShowDockedMethod(TMethodIdent MethodIdent, int AGlbIndex,
                                                          TQOM_Elementar* QOMClass, const TQ3OnCreateProc& OnCreate,
                                                          TQ_Quarvo* MethodParams, const TQ3MethodClass& AClass) {
    // The window in front is noted before the new one takes its place. With an empty container, or
    // a form of another kind, the cast gives null and the value becomes CWT_Unknown.
    const auto* Shown = qobject_cast<TQuarvoMethodForm*>(GetContainerForm());
    CurrentDockedMethod = Shown ? Shown->MIdent : TMethodIdent::CWT_Unknown;
    TQuarvoMethodForm* Form = nullptr;
    TQuarvoMethodForm* Result = nullptr;
    try {
        // the window kept when the command closed last is opened again as a new one would be
        Form = FMethods->TakeKeptMethodForm(MethodIdent);
        if (Form)
            Form->ReopenKept();
        else
            Form = AClass(MainFormContainer);
        if (Form) {
            // A kept window is set up in the same way as a new one, so that nothing from its last
            // use remains in the identifier, parameters or object index.
            SetUpMethodForm(Form, MethodIdent, AGlbIndex, MethodParams, OnCreate);
            // The window may refuse to open, and it is asked after the set-up because it can then
            // look at its parameters.
            if (Form->CanShowNoModalMethod()) {
                // The order matters: the window is shown, then initialised, then given the object.
                // The result of TreeViewChange is not used here, while on the modal path a false
                // result stops the command.
                Form->ShowEffectForm(nullptr);
                Form->InitAfterShow();
                Form->TreeViewChange(QOMClass);
                Result = Form;
            } else {
                // A refused window is taken out of the container before it is released, so that
                // the container keeps no pointer to it. Result stays null.
                DockedFormContainer::RemoveForm(Form);
                Form->Release();
            }
        }
    } catch (...) {
        // The list of active commands is refreshed after a failure too, because the window may
        // have been added to it before the error.
        PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_RefreshActiveMethodList, 0);
        // The failing step may already have freed the window. The search only compares pointers,
        // so it can be made with a pointer that is no longer valid; the window is touched only if
        // it is still listed.
        if (Form && ScreenMethodForms().contains(Form)) {
            DockedFormContainer::RemoveForm(Form);
            Form->Release();
        }
        // A bare throw passes on the original exception with its type, which the error display
        // needs to tell an EQuarvoError from others.
        throw;
    }
    PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_RefreshActiveMethodList, 0);
    return Result;
}

void TQuarvoMethodHandler::ShowModalMethod(TMethodIdent MethodIdent, int AGlbIndex, const QPoint& APos,
                                           TEW_PosType APosType, TQOM_Elementar* QOMClass,
                                           const TQ3OnCreateProc& OnCreate, TQ_Quarvo* MethodParams,
                                           const TQ3MethodClass& AClass) {
    // The flag starts as true, so the tree gets the focus back even if the dialog is cancelled,
    // the object is refused or an error is raised before ExecuteModalOK.
    bool Refresh = true;
    const auto Finish = [&] {
        // The window is looked up by its identifier and not by the pointer, because it may have
        // closed itself by now. In that case only the focus message remains to be sent.
        if (FMethods->HasMethodForm(MethodIdent)) FMethods->CloseQuarvoMethod(MethodIdent);
        if (Refresh) PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_FocusTree, 0);
    };
    try {
        TQuarvoMethodForm* Form = AClass(nullptr);
        if (Form) {
            SetUpMethodForm(Form, MethodIdent, AGlbIndex, MethodParams, OnCreate);
            // The window's own field is tested, which SetUpMethodForm filled from the reference.
            // Function commands take the other branch.
            if (Form->MShowType == TMethodShowType::CWS_Modal) {
                const TQ3_MethodReferenz* Ref = FMethods->MethodReferenzes.FindMethodReferenz(MethodIdent);
                // Size and position are set before the window gets its object and is initialised,
                // so both steps already meet the final size.
                PlaceModalMethodForm(*Form, *Ref, APos, APosType);
                // A false result means that the window does not accept the object: the command
                // ends here without being shown or executed, and Finish closes the window.
                if (Form->TreeViewChange(QOMClass)) {
                    Form->setSizeGripEnabled(Ref->MPosSaveType == TMethodPosSaveType::MPS_All);
                    Form->InitAfterShow();
                    // A window may decide that there is nothing to ask. It is then executed at
                    // once, as if the user had confirmed it.
                    if (Form->ExecuteWithoutShow()) {
                        Form->ExecuteModalOK(Refresh);
                    } else {
                        Form->AddModalTransition();
                        // The window may be closed and freed while it is shown (code 1 of the command message).
                        const QPointer<TQuarvoMethodForm> Shown(Form);
                        // Shown is tested after ExecModal has returned. A QPointer becomes null
                        // when its object is destroyed, so a window freed during the modal loop is
                        // not used again, even if the loop ended with mrOk.
                        if (ExecModal(*Form) == mrOk && Shown) Form->ExecuteModalOK(Refresh);
                    }
                }
            } else if (Form->TreeViewChange(QOMClass)) {
                // A function command is positioned but not shown; its work is done in
                // ExecuteModalOK, and only when the object is accepted.
                Form->MoveToPosition(APos, APosType);
                Refresh = true;
                Form->ExecuteModalOK(Refresh);
            }
        }
    } catch (...) {
        // The window is closed before the error goes on to the caller, so no half-open window is
        // left behind when the message appears.
        Finish();
        throw;
    }
    Finish();
}

int NearestScreenIndex(const QPoint& AP, const QList<QRect>& AScreens) {
    // The result -1 is kept for an empty list of screens.
    int Nearest = -1;
    qint64 Shortest = 0;
    for (int i = 0; i < AScreens.size(); ++i) {
        const QRect& Screen = AScreens[i];
        // The distance is 0 inside the screen's span and otherwise counts to its nearest edge.
        // With screens at x 0 to 1919 and 1920 to 3839, both with y 0 to 1079, the point (2000,
        // -50) gives 81 and 50 for the first, squared sum 9061, and 0 and 50 for the second, 2500;
        // the second is nearest.
        const qint64 Dx = AP.x() < Screen.left() ? Screen.left() - AP.x() : qMax(0, AP.x() - Screen.right());
        const qint64 Dy = AP.y() < Screen.top() ? Screen.top() - AP.y() : qMax(0, AP.y() - Screen.bottom());
        // The squares are enough for a comparison, so no root is taken. They are computed in 64
        // bits, since the square of a large coordinate does not fit into 32.
        const qint64 Distance = Dx * Dx + Dy * Dy;
        // The first screen is accepted without a comparison, as Shortest holds no distance yet. On
        // a tie the earlier screen stays.
        if (Nearest < 0 || Distance < Shortest) {
            Nearest = i;
            Shortest = Distance;
        }
    }
    return Nearest;
}

void PlaceModalMethodForm(TQuarvoMethodForm& AForm, const TQ3_MethodReferenz& ARef, QPoint APos, TEW_PosType APosType) {
    // The default size needs both numbers and MPS_All. CWT_OnlineUpdate, for example, has sizes in
    // its row but is registered with MPS_None, so its window keeps its own size. The resize must
    // come first, because the fitting below uses the window's height and width.
    if (ARef.MPosSaveType == TMethodPosSaveType::MPS_All && ARef.DefaultHeight != -1 && ARef.DefaultWidth != -1)
        AForm.resize(ARef.DefaultWidth, ARef.DefaultHeight);
    // A position in the reference wins over the one the caller asked for, and the position type
    // changes with it. If one of the two values is -1, the caller's position stays.
    if (ARef.DefaultTop != -1 && ARef.DefaultLeft != -1) {
        APos = QPoint(ARef.DefaultLeft, ARef.DefaultTop);
        APosType = TEW_PosType::ewpt_TopLeft;
    }
    // Only a top-left position is fitted to a screen; other types are passed to MoveToPosition as
    // they came.
    if (APosType == TEW_PosType::ewpt_TopLeft) {
        const QList<QScreen*> Screens = QGuiApplication::screens();
        QList<QRect> Geometries;
        for (const QScreen* Screen : Screens) Geometries << Screen->geometry();
        // The screen is chosen by its full geometry, so a point on a task bar still belongs to
        // that screen. The window is then fitted into the available area, which leaves such bars
        // out.
        const int Nearest = NearestScreenIndex(APos, Geometries);
        // Without a screen the position is left unchanged.
        if (const QScreen* Screen = Nearest < 0 ? nullptr : Screens[Nearest]) {
            const QRect Area = Screen->availableGeometry();
            // Bottom and Right are the first coordinates beyond the area. QRect's bottom() and
            // right() would give one less.
            const int Bottom = Area.y() + Area.height();
            const int Right = Area.x() + Area.width();
            // The window is moved up just as far as needed: with Bottom 1040, height 600 and y 700
            // it would end at 1300, so y becomes 440. With a height of 1200 the difference is
            // -160, and y becomes 0, which keeps the title bar in reach.
            if (APos.y() + AForm.height() > Bottom) APos.setY(qMax(0, Bottom - AForm.height()));
            if (APos.x() + AForm.width() > Right) APos.setX(qMax(0, Right - AForm.width()));
        }
    }
    AForm.MoveToPosition(APos, APosType);
}

TQuarvoMethodForm* TQuarvoMethodHandler::GraphicMethodNeeded() {
    // An open window is handled here and not left to ShowQuarvoMethod, which would not run the
    // creation hook for it. The quick view is therefore switched off directly.
    if (TQuarvoMethodForm* Graphic = FMethods->FindMethodForm(TMethodIdent::CWT_GrfMain)) {
        Graphic->BringMeToFront();
        if (auto* Window = dynamic_cast<IQuarvoGraphicsWindow*>(Graphic)) Window->QuickView_Off(true);
        return Graphic;
    }
    // The hook runs during the set-up, before the window is shown, so a new window does not start
    // with the quick view. A window without the graphics interface is left as it is.
    const TQ3OnCreateProc ClearStartWithQV = [](TQuarvoMethodForm* TheChild) {
        if (auto* Window = dynamic_cast<IQuarvoGraphicsWindow*>(TheChild)) Window->SetStartWithQV(false);
    };
    // CWT_GrfMain is a docked command, so the position is not used and the new window is returned.
    // The result is null if the command is blocked, not built or refused.
    return ShowQuarvoMethod(TMethodIdent::CWT_GrfMain, -1, QPoint(), TEW_PosType::ewpt_Ignore, nullptr,
                            ClearStartWithQV, nullptr);
}

// ---- command texts ----

void InternalExecuteMethodParams(int AMethodID, const QString& AMethodParams) {
    // The start is posted, so the command opens after this function has returned and the main form
    // handles its messages.
    const auto Start = [](TMethodIdent AIdent) {
        PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_StartMethod, LPARAM(AIdent));
    };
    // These numbers are a list of their own, translated case by case, while ExecuteMethodNumber
    // posts its number directly as the identifier. The parameters are used by case 2 alone.
    switch (AMethodID) {
    case 1:
        Start(TMethodIdent::CWT_BASEditor);
        break;
    case 3:
        Start(TMethodIdent::CWT_MESEditor);
        break;
    case 8:
        Start(TMethodIdent::CWT_ADCManager);
        break;
    case 56:
        Start(TMethodIdent::CWT_ADCStartMethod);
        break;
    case 2: {
        // With the graphics window open, the command that switches to the layout list is started
        // instead of opening the window.
        const bool Open = QuarvoMethods && QuarvoMethods->HasMethodForm(TMethodIdent::CWT_GrfMain);
        // SendMessage waits until the command has been handled, unlike the posted starts above.
        // The window has to exist before the parameters can be given to it.
        SendMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_StartMethod,
                    LPARAM(Open ? TMethodIdent::CWT_SwitchToQll : TMethodIdent::CWT_GrfMain));
        // Waiting messages are handled before the window gets its parameters. This can run other
        // code, so QuarvoMethods and the window are looked up again afterwards.
        QCoreApplication::processEvents();
        if (AMethodParams.isEmpty() || !QuarvoMethods) break;
        auto* Graphic = dynamic_cast<IQuarvoGraphicsWindow*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
        // The window may have been refused or closed, or may lack the graphics interface; the
        // parameters are then dropped.
        if (!Graphic) break;
        TExtMemIniFile Params;
        Params.SetStringsFromString(AMethodParams);
        // The parameters are read as the text of an ini file. With a section [Method] and the
        // entry Name=ZoomCrossSection the window opens a graphic file; SameText ignores case, so
        // other spellings in capitals or small letters match too.
        if (SameText(Params.ReadString(QStringLiteral("Method"), QStringLiteral("Name"), QString()),
                     QStringLiteral("ZoomCrossSection"))) {
            Graphic->COM_OpenGraphicFile(Params);
            break;
        }
        // Any other text goes to the quick view in its original form, not as the parsed ini
        // object.
        Graphic->QuickView_COMLayoutNeeded(AMethodParams);
    }
    default:
        // Unknown numbers are ignored without a message, whereas ExecuteMethodNumber raises an
        // error for them.
        break;
    }
}

void ExecuteMethodNumber(int AMethodID, const QString& AParams) {
    // The check comes before the parameters are stored, so a refused command leaves those of an
    // earlier one in place. It asks only for registration: a command without a factory passes and
    // is reported when it is opened.
    if (!QuarvoMethodHandler || !QuarvoMethodHandler->IsMethodRegistered(AMethodID))
        throw EQuarvoError::CreateResFmt(2469, {AMethodID});
    // The message carries just the number, so the parameters wait in this variable and must be set
    // before it is posted. There is one place for them: a second call before the first message is
    // handled replaces the text.
    PendingMethodParams = AParams;
    PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_StartMethod, AMethodID);
}

void ExecuteMethodText(const QString& AText) {
    // Only the first comma separates. "42, a,b" gives the number 42 and the parameters " a,b":
    // blanks around the number are removed, while the parameters keep their leading blank and
    // further commas.
    const int Comma = AText.indexOf(QLatin1Char(','));
    const QString Number = (Comma < 0 ? AText : AText.left(Comma)).trimmed();
    // Without a comma the whole text is the number, and the parameters are empty, which also
    // clears what an earlier command left.
    ExecuteMethodNumber(StrToInt(Number), Comma < 0 ? QString() : AText.mid(Comma + 1));
}

} // namespace quarvo
