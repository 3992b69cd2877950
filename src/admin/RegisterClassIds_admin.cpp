#include "admin/RegisterClassIds_admin.h"

#include "admin/TFunc_EditSystemConfig.h"
#include "admin/TQClass_DatabaseActions.h"
#include "admin/TQClass_QuarvoDeveloperDocumentation.h"
#include "admin/TQFRM_PDF_Settings.h"
#include "admin/TQFRM_PluginPages.h"
#include "admin/commands/ConfigEditorFunctions.h"
#include "admin/commands/DatabaseFunctions.h"
#include "admin/commands/TMethDatabaseActions.h"
#include "admin/frames/TQFRM_DatabaseActions.h"
#include "admin/commands/Meth_DatabaseAddObjects.h"
#include "admin/commands/Meth_DatabaseConfig.h"
#include "admin/commands/Meth_SystemDatabaseConfigs.h"
#include "admin/commands/TLTManager.h"
#include "admin/commands/TMethSendSysData.h"
#include "admin/commands/TMeth_ObjectTypeUpdatesDB.h"
#include "admin/commands/TLTsDelete.h"
#include "admin/commands/TFunc_OnlineObjectTypeUpdateForce.h"
#include "admin/commands/TDlg_ShowODTChangeProtocol.h"
#include "admin/frames/TQFRM_Update.h"
#include "exchange/publications/TQClass_ODTChangeProtocol.h"
#include "core/QuarvoFrameKeys.h"
#include "definitions/TQClass_ObjectTypeUpdates.h"
#include "admin/commands/TMeth_QuarvoMethodRestrictionConfig.h"
#include "admin/commands/TSysPass.h"
#include "admin/dialogs/EditConnectionStringDialog.h"
#include "admin/dialogs/TDlgDBOpenDataSequenceError.h"
#include "admin/dialogs/TDlgShowObjectTypeVersion.h"
#include "admin/dialogs/TDlg_Sys_ObjectTypeWeb.h"
#include "admin/dialogs/TFrmDatMakAsk.h"
#include "admin/dialogs/TQDOLoginDialog.h"
#include "admin/frames/TQFRM_DRIL_LinkInfo.h"
#include "admin/frames/TQFRM_DataSequenceNameObj.h"
#include "admin/frames/TQFRM_DataSequenceType.h"
#include "admin/frames/TQFRM_DataSequenceTypesHolder.h"
#include "admin/frames/TQFRM_DatabaseSettings.h"
#include "admin/frames/TQFRM_DatabaseSettingsDDL.h"
#include "admin/frames/TQFRM_DocumentImportRegExStandard.h"
#include "admin/frames/TQFRM_FieldDefs_LocStrs.h"
#include "admin/frames/TQFRM_FieldDependency.h"
#include "admin/frames/TQFRM_InputMaskRegistrationItem.h"
#include "admin/frames/TQFRM_InputMasksRef.h"
#include "admin/frames/TQFRM_InputPropertiesValues.h"
#include "admin/frames/TQFRM_InputPropertyDefinitions.h"
#include "admin/frames/TQFRM_InputPropertyValue.h"
#include "admin/frames/TQFRM_Mask.h"
#include "admin/frames/TQFRM_MaskItem_Edit.h"
#include "admin/frames/TQFRM_MaskItem_EditValid.h"
#include "admin/frames/TQFRM_MaskItem_Label.h"
#include "admin/frames/TQFRM_ObjectConversion.h"
#include "admin/frames/TQFRM_ObjectType.h"
#include "admin/frames/TQFRM_ObjectTypeInputCategory.h"
#include "admin/frames/TQFRM_ObjectTypeVars.h"
#include "admin/frames/TQFRM_ObjectTypeVersionOptionSet.h"
#include "admin/frames/TQFRM_TableStructure.h"
#include "admin/frames/TQFRM_UGL_Borehole.h"
#include "admin/frames/TQFRM_UGL_Conf_Pages.h"
#include "admin/frames/TQFRM_UGL_GroundType.h"
#include "admin/frames/TQFRM_UGL_Layer.h"
#include "admin/frames/TQFRM_UnitSystems.h"
#include "admin/frames/TQFRM_UserClassName.h"
#include "admin/frames/TQFRM_UserRestrictions.h"
#include "admin/frames/TQFRM_UsersAndGroups.h"
#include "admin/frames/TQFRM_XML_TemplatePages.h"
#include "admin/frames/TQFRM_XML_TransformMethodPages.h"
#include "admin/frames/TQFRM_XML_TransformNode.h"
#include "admin/frames/TQfrm_ObjectTypeSystem.h"
#include "admin/update/TMethOnlineUpdate.h"
#include "admin/update/TQfrm_ObjectTypeUpdates.h"
#include "archive/TDlgAddADCReg.h"
#include "config/TQClass_SystemConfig.h"
#include "core/TQ_ClassRegistry.h"
#include "database/TQDODatabase.h"
#include "shell/TQClass_MethodRestrictionConfig.h"
#include "shell/TQuarvoUIHandler.h"

namespace quarvo {

void RegisterClassIds_admin() {
    RegisterPropertyFrameClass(TQFRM_PDF_Settings::Class());
    // the object conversions with their options, and the name of named signs, symbols and section layers
    RegisterPropertyFrameClass(TQFRM_ObjectConversion::Class());
    RegisterPropertyFrameClass(TQFRM_ObjectConvertOptions::Class());
    RegisterPropertyFrameClass(TQFRM_UserClassName::Class());
    // the pages of the online update's build lists, and the replacement protocol of a report run
    RegisterPropertyFrameClass(TQFRM_Update::Class());
    RegisterPropertyFrameClass(TQFRM_BuildUpdate::Class());
    RegisterPropertyFrameClass(TQFRM_UpdateAction::Class());
    ShowODTChangeProtocol = ExecuteShowODTChangeProtocol;
    // the ground-description entry frames
    RegisterPropertyFrameClass(TQFRM_UGL_Borehole::Class());
    RegisterPropertyFrameClass(TQFRM_UGL_Layer::Class());
    RegisterPropertyFrameClass(TQFRM_UGL_GroundType::Class());
    // the input values of the analyses
    RegisterPropertyFrameClass(TQFRM_InputPropertiesValues::Class());
    RegisterPropertyFrameClass(TQFRM_InputPropertyValue::Class());
    // the definitions under the kernel configuration's input properties and the references to them
    RegisterPropertyFrameClass(TQFRM_InputPropertyString::Class());
    RegisterPropertyFrameClass(TQFRM_InputPropertyFileName::Class());
    RegisterPropertyFrameClass(TQFRM_InputPropertyDependence::Class());
    RegisterPropertyFrameClass(TQFRM_InputPropertyRef::Class());
    // the items of input masks: input fields with their validation parameters, texts, radio buttons and buttons
    RegisterPropertyFrameClass(TQFRM_MaskItem_Edit::Class());
    RegisterPropertyFrameClass(TQFRM_MaskItem_EditValidFloat::Class());
    RegisterPropertyFrameClass(TQFRM_MaskItem_EditValidRange::Class());
    RegisterPropertyFrameClass(TQFRM_MaskItem_EditValidFormat::Class());
    RegisterPropertyFrameClass(TQFRM_MaskItem_EditValidLookup::Class());
    RegisterPropertyFrameClass(TQFRM_MaskItem_EditValidDictionary::Class());
    RegisterPropertyFrameClass(TQFRM_MaskItem_Label::Class());
    RegisterPropertyFrameClass(TQFRM_MaskItem_Radio::Class());
    RegisterPropertyFrameClass(TQFRM_MaskItem_Button::Class());
    RegisterDatabaseFunctionClasses();
    RegisterDatabaseConfigClass();
    RegisterDatabaseAddObjectsClass();
    // the developer documentation of the persisted classes
    RegisterQuarvoClass(TQClass_QuarvoPropertyDescription::Class(), 1036);
    RegisterQuarvoClass(TQClass_QuarvoPropertyDescriptions::Class(), 1037);
    RegisterQuarvoClass(TQClass_QuarvoClassDescription::Class(), 1038);
    RegisterQuarvoClass(TQClass_QuarvoClassDescriptions::Class(), 1039);
    RegisterQuarvoClass(TQClass_QuarvoClassDescriptionRef::Class(), 1040);
    RegisterQuarvoClass(TQClass_QuarvoSubClassDescriptions::Class(), 1121);
    RegisterQuarvoClass(TQClass_QuarvoDeveloperDocumentation::Class(), 1122);
    // the online update window and its object-type updates
    RegisterOnlineUpdateClass();
    RegisterPropertyFrameClass(TQfrm_ObjectTypeUpdates::Class());
    // the database settings, login, users and groups, restrictions and field-definition pages
    QuarvoUIHandlerHooks().DatabaseLoginDialog = ExecuteDatabaseLoginDialog;
    QDOConnectionEditor = EditConnectionStringDialog;
    RegisterPropertyFrameClass(TQFRM_DatabaseSettings::Class());
    RegisterPropertyFrameClass(TQFRM_DatabaseSettingsDocuments::Class());
    RegisterPropertyFrameClass(TQFRM_DatabaseSettingsDocType::Class());
    // the system password and the connections of the system databases with their DDL page
    RegisterSysPassClass();
    RegisterSystemDatabaseConfigClasses();
    RegisterPropertyFrameClass(TQFRM_DatabaseSettingsDDL::Class());
    RegisterPropertyFrameClass(TQFRM_User::Class());
    RegisterPropertyFrameClass(TQFRM_UserGroup::Class());
    RegisterPropertyFrameClass(TQFRM_UserRestrictions::Class());
    RegisterPropertyFrameClass(TQFRM_FieldDependencyDef::Class());
    RegisterPropertyFrameClass(TQFRM_FieldDependency::Class());
    RegisterPropertyFrameClass(TQFRM_FieldDefs_LocStrs::Class());
    // the preferences and the method restrictions
    RegisterQuarvoClass(TQClass_User_Config::Class(), 863);
    RegisterQuarvoClass(TQClass_SystemConfig::Class(), 1408);
    BindSystemLibraryHooks_MethodRestrictions();
    RegisterSystemConfigCommand();
    RegisterPluginPages();
    // the database actions and the list of database settings
    RegisterQuarvoClass(TQClass_DatabaseActions::Class(), 1664);
    RegisterQuarvoClass(TQClass_DatabaseAction::Class(), 1665);
    RegisterQuarvoClass(TQClass_DatabaseAction_ADC_Optimize::Class(), 1666);
    RegisterQuarvoClass(TQClass_DatabaseSettingsList::Class(), 1673);
    RegisterQuarvoClass(TQClass_DatabaseAction_QueryGroupRestrictionView::Class(), 1674);
    // the window of the database actions and the frames of its actions
    RegisterDatabaseActionsClass();
    RegisterPropertyFrameClass(TQFRM_DatabaseAction_QueryGroupRestrictionView::Class());
    RegisterPropertyFrameClass(TQFRM_DatabaseAction_ADC_Optimize::Class());
    // the object types: installer, database structure, dialogs of the lower layers, system pages
    RegisterObjectTypeUpdatesDBClass();
    RegisterObjectTypeInstallerClass();
    // the removal of object types and the forced update of critical ones
    RegisterObjectTypeRemovalClass();
    RegisterOnlineObjectTypeUpdateForceClass();
    // the pending updates have no class number: their list is the key of its frame in the forced update's dialog
    RegisterFrameKeyClass(TQClass_ObjectTypeUpdates::Class());
    ShowObjectTypeInstallerHook = [](QWidget* AParent, const QStringList&) { ShowObjectTypeInstaller(AParent); };
    QuarvoUIHandlerHooks().ObjectTypeDownloadDialog = ExecuteInstallObjectTypeDialog;
    QuarvoUIHandlerHooks().DatatypeModelChangeQuestion = ExecuteDataTypeModelChangeDialog;
    QuarvoUIHandlerHooks().ObjectTypeVersionDialog = ShowObjectTypeVersionDialog;
    QuarvoUIHandlerHooks().DataSequenceErrorDialog = ExecuteDataSequenceRepairDialog;
    RegisterPropertyFrameClass(TQfrm_ObjectTypeSystem::Class());
    RegisterPropertyFrameClass(TQFRM_ObjectTypeVersionOptionSet::Class());
    RegisterPropertyFrameClass(TQFRM_DataSequenceTypesHolder::Class());
    RegisterPropertyFrameClass(TQFRM_DataSequenceType::Class());
    RegisterPropertyFrameClass(TQFRM_DataSequenceNameObj::Class());
    // the editing frames of the object-type definitions
    RegisterPropertyFrameClass(TQFRM_ObjectType::Class());
    RegisterPropertyFrameClass(TQFRM_ObjectTypeVars::Class());
    RegisterPropertyFrameClass(TQFRM_ObjectTypeVarsCompare::Class());
    RegisterPropertyFrameClass(TQFRM_ObjectTypeVar::Class());
    RegisterPropertyFrameClass(TQFRM_ObjectTypeInputCategory::Class());
    RegisterPropertyFrameClass(TQFRM_TableStructure::Class());
    RegisterPropertyFrameClass(TQFRM_TableDescription::Class());
    RegisterPropertyFrameClass(TQFRM_TableStructuresRef::Class());
    // the input masks: the mask lists of object types and structures, the registered masks, masks, pages and
    // item positions
    RegisterPropertyFrameClass(TQFRM_InputMasksRef::Class());
    RegisterPropertyFrameClass(TQFRM_InputMaskRegistrationItem::Class());
    RegisterPropertyFrameClass(TQFRM_Mask::Class());
    RegisterPropertyFrameClass(TQFRM_MaskPage::Class());
    RegisterPropertyFrameClass(TQFRM_MaskItem_Position::Class());
    // the pages of the XML export templates and their transform methods
    RegisterXMLTemplatePages();
    RegisterXMLTransformMethodPages();
    // the ground-description standard pages, the document-import rule page and the dictionary link page
    RegisterUGLConfPages();
    RegisterPropertyFrameClass(TQFRM_DocumentImportRegExStandard::Class());
    RegisterPropertyFrameClass(TQFRM_DRIL_LinkInfo::Class());
    // the configuration editors of the system tree, the method restrictions and the system-file export
    RegisterConfigEditorFunctions();
    RegisterMethodRestrictionConfigClass();
    RegisterSendSysDataClass();
    // the pages of the unit-systems editor and the value-transform pair of the XML templates
    RegisterPropertyFrameClass(TQFRM_Unitsystems::Class());
    RegisterPropertyFrameClass(TQfrm_UnitSystem::Class());
    RegisterPropertyFrameClass(TQFRM_XML_TransformNode::Class());
}

} // namespace quarvo
