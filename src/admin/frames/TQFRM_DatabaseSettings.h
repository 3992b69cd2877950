// The three property pages of a system database connection: the connection page (connection string with its
// editor, schema, node behaviour in the object manager, database group, stored account, the further settings lines),
// the document-archive page and the page of one document type. Every edit goes into the object at once; nothing here
// writes the connection file. The stored password is shown masked and revealed only while its button is held; it
// never goes to a hint or the clipboard.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_DatabaseSettings;
class TQClass_DatabaseSettingsDocType;
class TQClass_DatabaseSettingsDocuments;
class TQuarvoBevel;
class TQuarvoButtonEdit;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoRadioButton;
class TQuarvoSpeedButton;
class TQuarvoSpinEdit;

class TQFRM_DatabaseSettings : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DatabaseSettings, TQ3PropertyFrame)
public:
    explicit TQFRM_DatabaseSettings(QWidget* AOwner);
    // Stores the object, then connects every bound control to its property.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // Only the sample connection string in its edit.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_DatabaseSettings* Settings() const;

    TQuarvoLabel* LB_ConnectionString;
    TQuarvoButtonEdit* BtnEdit_ConnectionString;
    TQuarvoLabel* LB_Schema;
    TQuarvoEdit* Edit_Schema;
    TQuarvoCheckBox* Check_AutoOpen;
    TQuarvoCheckBox* Check_HideLocationTypes;
    TQuarvoCheckBox* Check_HideEmptyLocationTypes;
    TQuarvoCheckBox* Check_HideMesPointTypes;
    TQuarvoCheckBox* Check_HideEmptyMesPointTypes;
    TQuarvoCheckBox* Check_HideDBSysQueries;
    TQuarvoLabel* LB_Group;
    TQuarvoCBDropDownList* Cbx_DatabaseGroup;
    TQuarvoSpeedButton* Btn_ClearZIVGroup;
    TQuarvoCheckBox* Check_UseStoredPassword;
    TQuarvoLabel* LB_UserName;
    TQuarvoEdit* Edit_UserName;
    TQuarvoLabel* LB_Password;
    TQuarvoEdit* Edit_Password;
    TQuarvoSpeedButton* Btn_ShowPassword;
    TQuarvoMemo* Memo_Compatibility;

    void BtnEdit_ConnectionStringChange();
    void BtnEdit_ConnectionStringButtonClick();
    void Check_UseStoredPasswordClick();
    void Btn_ClearZIVGroupClick();
    void Memo_CompatibilityChange();

private:
    // User name and password edits with UseStoredPassword; the group list with at least one group.
    void SetControlsEnabled();
    bool FBound = false;
};

class TQFRM_DatabaseSettingsDocuments : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DatabaseSettingsDocuments, TQ3PropertyFrame)
public:
    explicit TQFRM_DatabaseSettingsDocuments(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_DatabaseSettingsDocuments* Documents() const;

    TQuarvoCheckBox* Check_AllowDocuments;
    TQuarvoGroupBox* Group_DocOnNodes;
    TQuarvoCheckBox* Check_DB;
    TQuarvoCheckBox* Check_Project;
    TQuarvoCheckBox* Check_Object;
    TQuarvoCheckBox* Check_Measurement;
    TQuarvoCheckBox* Check_RegisteredDocTypesOnly;
    TQuarvoGroupBox* Group_AllowInsert;
    TQuarvoCheckBox* Check_AllowURL;
    TQuarvoCheckBox* Check_AllowLinks;
    TQuarvoCheckBox* Check_NullDocs;
};

class TQFRM_DatabaseSettingsDocType : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DatabaseSettingsDocType, TQ3PropertyFrame)
public:
    // Validity is the document type's own check.
    explicit TQFRM_DatabaseSettingsDocType(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_DatabaseSettingsDocType* DocType() const;

    TQuarvoLabel* LB_DocExtension;
    TQuarvoEdit* Edit_DocExtension;
    TQuarvoLabel* LB_Compression;
    TQuarvoRadioButton* RB_Userdefined;
    TQuarvoRadioButton* RB_CompressedOnly;
    TQuarvoRadioButton* RB_UnCompressedOnly;
    TQuarvoCheckBox* Check_AllowStoreDB;
    TQuarvoCheckBox* Check_AllowLinks;
    TQuarvoCheckBox* Check_AllowEdit;
    TQuarvoLabel* LB_MaxDBSize;
    TQuarvoSpinEdit* SpinEdit_MaxDBSize;
    TQuarvoLabel* LB_PossibleDescriptors;
    TQuarvoEdit* Edit_DocDescriptors;

    // A name used by another type of the list (also in another case, since the name is stored in upper case) is
    // refused with 1036 and the old name returns; otherwise it is stored in upper case.
    void Edit_DocExtensionChange();
    void RB_Click();
    void Check_AllowStoreDBClick();
    void SpinEdit_MaxDBSizeChange();
};

} // namespace quarvo
