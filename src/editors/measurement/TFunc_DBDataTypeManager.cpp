/*
 * Opens a database's measurement data types in the properties dialog once the node has passed the
 * checks. PrepareNode sets Database only after the last check, and ExecuteModalOK opens nothing
 * without it, so a refused node cannot reach the dialog.
 */
#include "editors/measurement/TFunc_DBDataTypeManager.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "editors/measurement/TQFRM_MeasurementParameterGroupsDB.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TDlg_TGProp.h"
#include "shell/tree/TQOMDB_Database.h"

namespace quarvo {

bool TFunc_DBDataTypeManager::PrepareNode() {
    // Cleared first, so that a refusal does not leave the database of an earlier node in place.
    Database = nullptr;
    auto* Node = dynamic_cast<TQOMDB_Database*>(QOMClass());
    if (!Node) return false;
    TQClass_Database* Found = Node->GetDatabase();
    // the frames drop tables and columns: the state is checked here too, not only by the node's command list
    if (!Found || Found->INFO_StateIsReadOnly() || !Found->INFO_StateAllowDataTypeManager()) return false;
    if (Found->INFO_IsEmptyDatabase()) {
        MsgDlgRes(7625, 6208, TMsgDlgType::mtInformation);
        return false;
    }
    Database = Found;
    return true;
}

void TFunc_DBDataTypeManager::ExecuteModalOK(bool& TreeFocus) {
    // Set before the early return, so the caller gets it even when no dialog opens.
    TreeFocus = true;
    TQClass_MeasurementDescription* Description = Database ? Database->MeasurementDescription() : nullptr;
    if (!Description) return;
    Description->DESCRIPTION_COMPLEX_ResetValueCount();
    Description->DESCRIPTION_ROOT_ResetRecordCount();
    TQClass_MeasurementDataTypes* Types = Description->DataTypes();
    Types->SortUpByValue(2, false);
    UserRegWriteInteger(QLatin1String(DataTypeManagerRegistryKey) + QLatin1Char('\\'),
                        QLatin1String(DataTypeManagerRegistrySection), QStringLiteral("ConfirmSysConfig"), 1);
    // The frames write changes as they are made, so Cancel could not take them back; the options
    // leave out that button and the backup.
    ExecutePropertiesDialog(Types, GetText(6208), nullptr, pos(), TEW_PosType::ewpt_TopLeft,
                            {TPropertyEditOption::trpop_EffectDesign, TPropertyEditOption::trpop_EditWithoutBackup,
                             TPropertyEditOption::trpop_RemoveTopPanel, TPropertyEditOption::trpop_NoCancelButton},
                            1100, 800, 300, nullptr, QEvent::None);
}

} // namespace quarvo
