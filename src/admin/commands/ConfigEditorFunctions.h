// The configuration editors of the system tree: each edits one piece of the system configuration in the properties
// dialog and writes it back to its file only on OK. The edited object is a copy of the global object or an object
// freshly read from its file (a missing file gives the defaults), so Cancel leaves the program as it was.
//
// "Lock-dependent" editors follow the edit lock of system objects (SystemEdit of the system configuration): with the
// lock closed they open read-only ("Close" in place of OK) and never write. Load and write errors pass on to the
// shell's error dialog; members that write before they take over (the paper sizes, the local dictionary options)
// keep the old global object on a write error.
//
// Every node of another class is refused silently; the refusals that say why are named at their class.
#pragma once

#include "core/TQ_Quarvo.h"
#include "shell/Q3BForm.h"

#include <QString>

class QPushButton;

namespace quarvo {

class TQClass_DictionaryRegistrationItem;
class TQClass_ObjectType;
class TQuarvoListBox;

// What the members share: the dialog call with the member's caption, position, options and sizes.
class TConfigEditorFunction : public TQuarvoMethodForm {
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;

protected:
    // SystemEdit of the system configuration; off without a configuration.
    static bool SystemEditOn();
    // The options, with read-only added while the edit lock is closed.
    static TPropertyEditOptions LockDependent(TPropertyEditOptions AOptions);
    // The properties dialog on the object, at the command's top-left point or centred on the command; true on OK.
    bool EditInDialog(TQ_Quarvo* AObject, const QString& ACaption, bool ACentred, TPropertyEditOptions AOptions,
                      int AWidth, int AHeight, int APanelWidth);
};

// 157: the unit systems (the user ones and the three predefined ones), lock-dependent. OK replaces the global
// holder's content and writes QUARVOUNITSSYSTEMS.SYS without the predefined ones.
class TFunc_EditUnitSystems : public TConfigEditorFunction {
public:
    using TConfigEditorFunction::TConfigEditorFunction;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// 82: the data-sequence types of an object type; OK writes the object type's file and the definitions read their
// data-sequence types again.
class TFunc_EditDataSequenceTypes : public TConfigEditorFunction {
public:
    using TConfigEditorFunction::TConfigEditorFunction;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    QString FObjectTypeDesc;
};

// 136: the global users and groups themselves, lock-dependent. Refused with 2570 while another command window is
// open. OK writes UsersAndGroups.set, its folder created when missing.
class TFunc_EditQuarvoUsersConfiguration : public TConfigEditorFunction {
public:
    using TConfigEditorFunction::TConfigEditorFunction;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// 140: the standard SEP3 conversion. A missing standard file is offered for download from the update server
// (nothing happens unless the box is ticked and the dialog confirmed); a file that cannot be read raises with 6100
// added.
class TFunc_EditSep3ConvertConfig : public TConfigEditorFunction {
public:
    using TConfigEditorFunction::TConfigEditorFunction;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// 127: the XML template configuration, editable also while the lock is closed (then captioned 4884).
class TFunc_EditXMLConfiguration : public TConfigEditorFunction {
public:
    using TConfigEditorFunction::TConfigEditorFunction;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// 143: the conversion rules of one object type, the configuration folder's descriptor + ".CNV". A descriptor that
// is no plain file name is refused.
class TFunc_EditObjConvertConfig : public TConfigEditorFunction {
public:
    using TConfigEditorFunction::TConfigEditorFunction;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    QString FObjectTypeDesc;
};

// 151: the user paper sizes, lock-dependent. OK writes PAPERSIZES.SYS first and only then takes the sizes over.
class TFunc_EditPaperSizes : public TConfigEditorFunction {
public:
    using TConfigEditorFunction::TConfigEditorFunction;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// 75: the local options of every registered dictionary. OK writes descriptor + ".dril" in the system library only
// for the items whose options changed, and takes those over.
class TFunc_DRIL_Edit : public TConfigEditorFunction {
public:
    using TConfigEditorFunction::TConfigEditorFunction;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// 76: the local options of one dictionary, edited on the node's own copy of its registration item. OK takes them
// over into the global item of that descriptor and writes its ".dril" when they differ.
class TFunc_DRIL_EditSingle : public TConfigEditorFunction {
public:
    using TConfigEditorFunction::TConfigEditorFunction;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    TQClass_DictionaryRegistrationItem* FItem = nullptr;
};

// 78: the properties of a defined object type, shown read-only with OK kept. Only the two creation flags are taken
// over, only while the lock is open and only when one of them changed; the definitions are then written.
class TFunc_ObjectTypeSystem : public TConfigEditorFunction {
public:
    using TConfigEditorFunction::TConfigEditorFunction;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    TQClass_ObjectType* FObjectType = nullptr;
};

// 81: the measurement units of the unit-bearing table structures of a defined object type, sorted. Refused with
// 8783 while a database is open. OK writes the fields back into the definitions, which are then written.
class TFunc_EditObjectTypeUnits : public TConfigEditorFunction {
public:
    using TConfigEditorFunction::TConfigEditorFunction;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    QString FObjectTypeDesc;
};

// 65 (modal): the list of the loaded ground-description configurations; the chosen one is shown read-only in a copy
// and nothing is saved. With exactly one configuration the list is skipped. Refused with 2570 while another command
// window is open.
class TMethSystemEditUGLConfig : public TQuarvoMethodForm {
public:
    explicit TMethSystemEditUGLConfig(QWidget* AOwner = nullptr);
    bool PrepareNode() override;
    bool ExecuteWithoutShow() override { return FEditSingleConfig; }
    void ExecuteModalOK(bool& TreeFocus) override;

    TQuarvoListBox* UGLList = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    bool FEditSingleConfig = false;
};

// The window classes of the members above (and of 135 beside them).
void RegisterConfigEditorFunctions();

} // namespace quarvo
