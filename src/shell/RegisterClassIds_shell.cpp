/*
 * Fills the registries and hooks through which frames, grids and stored data reach the classes and
 * dialogs of the shell. Classes are entered under fixed numbers, property frames by class alone,
 * and the dialog functions go into the slots of the shared object from QuarvoFrameDialogs and into
 * the QuarvoCxGrid hook variables. The one function runs straight through without conditions, and
 * its assignments replace whatever a hook held before. It creates no form itself: a dialog comes
 * into being when a hook is called.
 */
#include "shell/RegisterClassIds_shell.h"

#include "config/TQClass_ProjectParams.h"
#include "core/QuarvoFrameKeys.h"
#include "core/TQ_ClassRegistry.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "shell/QuarvoTextFrames.h"
#include "shell/TDLG_Sep3Quarvo.h"
#include "shell/TDlgGetName.h"
#include "shell/TDlgSearchCode.h"
#include "shell/TDlgSelectUserEditUnit.h"
#include "shell/TDlg_Edit_DuplicateRecord.h"
#include "shell/TQFRM_HintDblClickSelect.h"
#include "shell/TFRMDLG_NewCollectionItem.h"
#include "shell/TFRM_DLG_Frame.h"
#include "shell/TFunc_ShellCommands.h"
#include "shell/TGRF_ManCollection.h"
#include "shell/TQClass_MethodRestrictionConfig.h"
#include "shell/TQClass_PluginConfiguration.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_Documents.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"
#include "shell/tree/TQOMSY_System.h"
#include "ui/frames/QuarvoFrameDialogs.h"
#include "ui/grid/TQuarvoCxGrid.h"

namespace quarvo {

// Each number stands for one class in this list, so a new class needs a number of its own and an
// existing pair must keep its number. The numbers do not form one run: 1118 is followed by 1168,
// then 1197 to 1200 and 1291 to 1293. The list does not tell whether a number in a gap is free.
void RegisterClassIds_shell() {
    RegisterQuarvoClass(TQClass_PluginConfiguration::Class(), 1542);
    RegisterQuarvoClass(TQClass_PluginConfigurations::Class(), 1543);
    RegisterQuarvoClass(TQClass_PluginContainer::Class(), 1544);
    RegisterQuarvoClass(TQClass_PluginNode::Class(), 1545);
    RegisterQuarvoClass(TQClass_MethodRestriction::Class(), 1675);
    RegisterQuarvoClass(TQClass_MethodRestrictions::Class(), 1676);
    RegisterQuarvoClass(TQClass_MethodRestrictionConfig::Class(), 1677);
    // The nodes of the two trees: their numbers name the node kinds at which a publication is offered.
    RegisterQuarvoClass(TQOMDB_Databases::Class(), 1106);
    RegisterQuarvoClass(TQOMDB_DatabaseGroup::Class(), 1107);
    RegisterQuarvoClass(TQOMDB_Database::Class(), 1108);
    RegisterQuarvoClass(TQOMDB_Project::Class(), 1109);
    RegisterQuarvoClass(TQOMDB_Objects::Class(), 1110);
    RegisterQuarvoClass(TQOMDB_MesPoints::Class(), 1111);
    RegisterQuarvoClass(TQOMDB_ObjectQuery::Class(), 1112);
    RegisterQuarvoClass(TQOMDB_Object::Class(), 1113);
    RegisterQuarvoClass(TQOMDB_MesQuery::Class(), 1114);
    RegisterQuarvoClass(TQOMDB_MesPoint::Class(), 1115);
    RegisterQuarvoClass(TQOMDB_MesSelection::Class(), 1116);
    RegisterQuarvoClass(TQOMDB_Documents::Class(), 1117);
    RegisterQuarvoClass(TQOMDB_DocumentElement::Class(), 1118);
    RegisterQuarvoClass(TQOM_Elementar::Class(), 1168);
    RegisterQuarvoClass(TQOMSY_System::Class(), 1197);
    RegisterQuarvoClass(TQOMSY_ObjectTypes::Class(), 1198);
    RegisterQuarvoClass(TQOMSY_ObjectType::Class(), 1199);
    RegisterQuarvoClass(TQOMSY_Dictionaries::Class(), 1200);
    RegisterQuarvoClass(TQOMSY_Dictionary::Class(), 1291);
    RegisterQuarvoClass(TQOMSY_DataTypes::Class(), 1292);
    RegisterQuarvoClass(TQOMSY_DataType::Class(), 1293);
    RegisterQuarvoClass(TQOMSY_Folder::Class(), 1300);
    RegisterQuarvoClass(TQOM_Quarvo::Class(), 1309);
    // The shell's own commands without a window.
    RegisterShellMethodClasses();
    // Unlike the classes above, frames are registered without a number.
    RegisterPropertyFrameClass(TQFRM_LocalizeString::Class());
    RegisterPropertyFrameClass(TQFRM_StringResourceEntry::Class());
    RegisterPropertyFrameClass(TQFRM_HintDblClickSelect::Class());
    RegisterFrameKeyClass(TQHint_DblClickSelect::Class());
    // The dialogs of the property-frame framework, whose forms live here.
    TQuarvoFrameDialogs& Dialogs = QuarvoFrameDialogs();
    // The reference above matters: a copy would take the four functions and leave the shared
    // object unchanged.
    Dialogs.FrameDialog = ExecuteFrameDialogForm;
    Dialogs.CollectionDialog = ExecuteCollectionDialogForm;
    Dialogs.NewItemDialog = ExecuteNewCollectionItemDialogForm;
    Dialogs.NewItemInstanceDialog = ExecuteNewCollectionItemInstanceDialogForm;
    // The search of the data grid asks for its text with the name-input dialog.
    QuarvoCxGridSearchDialog = [](quint16 ACaptionID, QString& AText, int AMaxLength) {
        // The two false values are ARequired and AGetNewName, so an empty search text is accepted
        // and no list of taken names is consulted. The result is true after OK even when the text
        // stayed the same.
        return ExecuteInputNameDialog(ACaptionID, AText, false, false, AMaxLength);
    };
    QuarvoCxGridDuplicateDialog = ExecuteDuplicateRecordDialog;
    QuarvoCxGridEditUnitDialog = [](TQClass_FieldDef* AFieldDef) { return ExecuteSelectUserEditUnit(AFieldDef); };
    QuarvoCxGridSearchDicCode = ExecuteSearchDicCode;
    QuarvoCxGridSep3ErrorDialog = ExecuteSep3SyntaxErrorDialog;
    QuarvoCxGridSep3TreeDialog = ExecuteSep3TreeDialog;
    // The lambda reads SpellChecker at the time of the call, so the grid sees its value then and
    // not the one at registration.
    QuarvoCxGridSpellCheckOn = [] { return SpellChecker; };
}

} // namespace quarvo
