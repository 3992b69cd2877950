#include "shell/RegisterClassIds_shell.h"

#include "core/QuarvoFrameKeys.h"
#include "core/TQ_ClassRegistry.h"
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
#include "ui/frames/QuarvoFrameDialogs.h"
#include "ui/grid/TQuarvoCxGrid.h"

namespace quarvo {

void RegisterClassIds_shell() {
    RegisterQuarvoClass(TQClass_PluginConfiguration::Class(), 1542);
    RegisterQuarvoClass(TQClass_PluginConfigurations::Class(), 1543);
    RegisterQuarvoClass(TQClass_PluginContainer::Class(), 1544);
    RegisterQuarvoClass(TQClass_PluginNode::Class(), 1545);
    RegisterQuarvoClass(TQClass_MethodRestriction::Class(), 1675);
    RegisterQuarvoClass(TQClass_MethodRestrictions::Class(), 1676);
    RegisterQuarvoClass(TQClass_MethodRestrictionConfig::Class(), 1677);
    // The shell's own commands without a window.
    RegisterShellMethodClasses();
    RegisterPropertyFrameClass(TQFRM_LocalizeString::Class());
    RegisterPropertyFrameClass(TQFRM_StringResourceEntry::Class());
    RegisterPropertyFrameClass(TQFRM_HintDblClickSelect::Class());
    RegisterFrameKeyClass(TQHint_DblClickSelect::Class());
    // The dialogs of the property-frame framework, whose forms live here.
    TQuarvoFrameDialogs& Dialogs = QuarvoFrameDialogs();
    Dialogs.FrameDialog = ExecuteFrameDialogForm;
    Dialogs.CollectionDialog = ExecuteCollectionDialogForm;
    Dialogs.NewItemDialog = ExecuteNewCollectionItemDialogForm;
    Dialogs.NewItemInstanceDialog = ExecuteNewCollectionItemInstanceDialogForm;
    // The search of the data grid asks for its text with the name-input dialog.
    QuarvoCxGridSearchDialog = [](quint16 ACaptionID, QString& AText, int AMaxLength) {
        return ExecuteInputNameDialog(ACaptionID, AText, false, false, AMaxLength);
    };
    QuarvoCxGridDuplicateDialog = ExecuteDuplicateRecordDialog;
    QuarvoCxGridEditUnitDialog = [](TQClass_FieldDef* AFieldDef) { return ExecuteSelectUserEditUnit(AFieldDef); };
    QuarvoCxGridSearchDicCode = ExecuteSearchDicCode;
    QuarvoCxGridSep3ErrorDialog = ExecuteSep3SyntaxErrorDialog;
    QuarvoCxGridSep3TreeDialog = ExecuteSep3TreeDialog;
    QuarvoCxGridSpellCheckOn = [] { return SpellChecker; };
}

} // namespace quarvo
