// The data-type commands of the system tree, started through the real main window on a system library of the test's
// own (they write INVDEF.SYS into it).
#include "../management/ManagementTestSupport.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "editors/measurement/DataTypeCommands.h"
#include "exchange/compare/TDlg_CompareClasses.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "shell/TDlg_TGProp.h"
#include "shell/tree/TQOMSY_System.h"
#include "shell/TQuarvoUIHandler.h"
#include "support/RegisteredHooks.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QPushButton>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A file that cannot be opened gives the same empty array as an empty file. Two failed reads would
// therefore compare as equal, so a test that relies on "unchanged" should first know that the
// bytes are not empty.
QByteArray FileBytes(const QString& AFile) {
    QFile File(AFile);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// The file names the built-in data type (descriptors are stored as UTF-16 or single-byte texts).
bool HoldsBuiltIn(const QByteArray& ABytes) {
    const QString Descriptor = QStringLiteral("G78");
    // The second search takes the descriptor's in-memory UTF-16 units, two bytes each: "G78"
    // becomes six bytes, 47 00 37 00 38 00 on a little-endian machine. Both searches are plain
    // substring searches, so a longer descriptor that contains "G78" would count as a hit too.
    return ABytes.contains(Descriptor.toLatin1()) ||
           ABytes.contains(QByteArray(reinterpret_cast<const char*>(Descriptor.utf16()), Descriptor.size() * 2));
}

// Names only, sorted, so that two lists taken at different times can be compared directly. A
// dictionary that was rewritten under the same name does not show up here.
QStringList DictionaryFiles(const QString& AFolder) {
    return QDir(AFolder).entryList({QStringLiteral("*.QSD"), QStringLiteral("*.qsd")}, QDir::Files, QDir::Name);
}

// Fixture with a private system library in a temporary folder. The tests change the installed
// QuarvoMeasurementDescription through commands and then compare three views of it: the object in
// memory, the description read back by Stored() and the raw bytes of INVDEF.SYS.
class DataTypeCommandTest : public ManagementTest {
protected:
    // The order matters: the library is generated and made current before it is loaded, and it is
    // loaded before the window opens, because the system tree is built over it.
    void SetUp() override {
        ManagementTest::SetUp();
        FreeSystemLibrary();
        // The trailing slash is needed, since InvDef() appends the file name directly to this
        // text.
        Syslib = Own.path() + QStringLiteral("/SYSLIB/");
        GenerateDefaultSystemLibrary(Syslib);
        UseSystemLibraryFolder(Syslib);
        LoadSystemLibrary(false);
        SetSystemEdit(true);
        OpenWindow();
        // The window's start read the configuration again.
        UseSystemLibraryFolder(Syslib);
        // The flag set before OpenWindow() comes from the same configuration, so it has to be set
        // again as well; the tests start with system editing on.
        SetSystemEdit(true);
        Window->SystemTree()->TopLevelNode(0)->SetExpanded(true);
    }
    // Writes to the global configuration object, so the value holds for the following commands
    // until it is set again. The tests switch it between two passes of a loop.
    void SetSystemEdit(bool AOn) { QuarvoConfig->GetConfigSystem()->SystemEdit = AOn; }
    // Throws instead of returning null, so callers can use the reference unchecked. A missing node
    // and a node of another class end in the same error, because dynamic_cast passes null through.
    // The expansion comes before the return because UserDataTypeNode() walks the child items.
    TQOMSY_DataTypes& DataTypesNode() const {
        auto* Node = dynamic_cast<TQOMSY_DataTypes*>(Window->SystemRoot()->GetSystemClass(TQOMSY_DataTypes::Class()));
        if (!Node) throw Exception(QStringLiteral("no data-types node"));
        Node->TreeViewUI_ExpandNode(false);
        return *Node;
    }
    // The first data-type node of a data type that is not built in.
    TQOMSY_DataType& UserDataTypeNode() const {
        // Children that are not data-type nodes are skipped. The result depends on the present
        // tree: after an uninstall the first match can be another data type, so fetch the node
        // again after a command that removes one.
        for (TQ_Object* Item : DataTypesNode().Items())
            if (auto* Node = dynamic_cast<TQOMSY_DataType*>(Item); Node && Node->DataTypeDesc != QLatin1String("G78"))
                return *Node;
        throw Exception(QStringLiteral("no data-type node"));
    }
    QString InvDef() const { return Syslib + QStringLiteral("INVDEF.SYS"); }
    // The description as the folder holds it.
    std::unique_ptr<TQClass_MeasurementDescription> Stored() const {
        auto Description = CreateRoot<TQClass_MeasurementDescription>();
        Description->DESCRIPTION_LoadFromFolder(Syslib);
        return Description;
    }
    // The properties dialog is answered by APropertiesAnswer after AEdit changed the edited object.
    void AnswerProperties(int AAnswer, std::function<void(TQ_Quarvo&)> AEdit = {}) {
        // Replaces the handler for all modal dialogs until the next assignment. AAnswer and AEdit
        // are captured by value because the handler runs after this method has returned; whatever
        // AEdit itself holds by reference must still live when the command is started.
        ExecModalHandler = [this, AAnswer, AEdit](QDialog& Dialog) -> int {
            if (auto* Form = dynamic_cast<TQuarvoMethodForm*>(&Dialog)) return OnWindow ? OnWindow(*Form) : int(mrCancel);
            if (auto* Properties = dynamic_cast<TDlg_TGProp*>(&Dialog)) {
                // Kept for comparing addresses and for telling that a dialog opened at all; the
                // tests never dereference it after the command.
                Edited = Properties->WorkParams;
                Caption = Properties->windowTitle();
                // isHidden() tells whether the button itself was hidden, whereas isVisible() would
                // also depend on the dialog being on screen.
                OKVisible = !Properties->ButtonOK->isHidden();
                // The edit is applied whatever the answer is, so a test can change the object and
                // then cancel, and see that the change goes nowhere.
                if (AEdit) AEdit(*Properties->WorkParams);
                return AAnswer;
            }
            if (auto* Files = qobject_cast<QFileDialog*>(&Dialog)) {
                // An empty choice stands for a user who cancels the folder dialog; a comparison
                // test has to set FolderChoice before it starts the command.
                if (FolderChoice.isEmpty()) return int(QDialog::Rejected);
                Files->setDirectory(FolderChoice);
                Files->selectFile(FolderChoice);
                return int(QDialog::Accepted);
            }
            // What is left is treated as a message: its text is collected for the test and it is
            // confirmed with OK.
            Messages << DialogText(Dialog);
            return int(mrOk);
        };
    }

    // Removes the folder and its contents when the fixture is destroyed, so each test starts from
    // a newly generated library.
    QTemporaryDir Own;
    QString Syslib;
    TQ_Quarvo* Edited = nullptr;
    QString Caption;
    QString FolderChoice;
    bool OKVisible = false;
};

} // namespace

TEST_F(DataTypeCommandTest, SettingsOpenOnTheInstalledDataTypeAndCancelChangesNothing) {
    TQOMSY_DataType& Node = UserDataTypeNode();
    const QString Descriptor = Node.DataTypeDesc;
    const QByteArray Before = FileBytes(InvDef());
    // Without these two checks the later comparison could pass on a file that was never written,
    // and the built-in data type could have been in the file from the start.
    ASSERT_FALSE(Before.isEmpty());
    ASSERT_FALSE(HoldsBuiltIn(Before));
    QString EditedDescriptor;
    AnswerProperties(mrCancel, [&](TQ_Quarvo& AObject) {
        auto& DataType = dynamic_cast<TQClass_MeasurementDataType&>(AObject);
        EditedDescriptor = DataType.Descriptor();
        // Together with the Cancel answer this is the probe: had the command handed out the
        // installed object itself, a data type XXCANCEL would be found afterwards.
        DataType.SetDescriptor(QStringLiteral("XXCANCEL"));
    });
    StartOn(Node, TMethodIdent::CWT_MeasurementDataType);
    EXPECT_EQ(EditedDescriptor, Descriptor);
    EXPECT_EQ(Caption, GetText(6438));
    EXPECT_TRUE(OKVisible);
    // The dialog edits a work copy, never the installed data type.
    EXPECT_NE(Edited, QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(Descriptor));
    EXPECT_EQ(FileBytes(InvDef()), Before);
    EXPECT_NE(QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(Descriptor), nullptr);
    EXPECT_EQ(QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("XXCANCEL")), nullptr);
}

TEST_F(DataTypeCommandTest, RenamingStoresWithoutTheBuiltInDataTypeAndRenamesTheNode) {
    TQOMSY_DataType& Node = UserDataTypeNode();
    // A copy, because the command changes DataTypeDesc of this very node.
    const QString Old = Node.DataTypeDesc;
    // The built-in data type is present in memory before the rename. Its absence from the file at
    // the end therefore comes from the way the description is stored, and the check after the
    // rename shows that storing did not drop it from memory.
    ASSERT_NE(QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("G78")), nullptr);
    AnswerProperties(mrOk, [](TQ_Quarvo& AObject) {
        dynamic_cast<TQClass_MeasurementDataType&>(AObject).SetDescriptor(QStringLiteral("XRN"));
    });
    StartOn(Node, TMethodIdent::CWT_MeasurementDataType);
    // Read through the reference taken before the command: the existing node has to be updated in
    // place, not replaced by a new one.
    EXPECT_EQ(Node.DataTypeDesc, QStringLiteral("XRN"));
    EXPECT_NE(QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("XRN")), nullptr);
    EXPECT_EQ(QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(Old), nullptr);
    EXPECT_NE(QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("G78")), nullptr);
    // The memory checks above would also pass if nothing had been saved; the reloaded description
    // proves that the new name reached the folder and the old one left it.
    const auto Loaded = Stored();
    EXPECT_NE(Loaded->DATATYPE_ROOT_FindDataType(QStringLiteral("XRN")), nullptr);
    EXPECT_EQ(Loaded->DATATYPE_ROOT_FindDataType(Old), nullptr);
    EXPECT_FALSE(HoldsBuiltIn(FileBytes(InvDef())));
}

TEST_F(DataTypeCommandTest, ANewDataTypeCancelledOrWithoutSystemEditingLeavesTheDescription) {
    const QByteArray Before = FileBytes(InvDef());
    const int Count = QuarvoMeasurementDescription->DataTypes()->Count();
    // Two ways to the same result. With system editing on, the dialog can be confirmed but is
    // cancelled; with it off, the OK button is hidden and the handler still answers OK. In both
    // passes XNEW must reach neither the list nor the file.
    for (const bool SystemEdit : {true, false}) {
        SCOPED_TRACE(SystemEdit);
        SetSystemEdit(SystemEdit);
        // Without system editing the dialog only shows: even an OK must not store.
        AnswerProperties(SystemEdit ? mrCancel : mrOk, [](TQ_Quarvo& AObject) {
            dynamic_cast<TQClass_MeasurementDataType&>(AObject).SetDescriptor(QStringLiteral("XNEW"));
        });
        StartOn(DataTypesNode(), TMethodIdent::CWT_MeasurementDataType);
        ASSERT_NE(Edited, nullptr);
        EXPECT_EQ(OKVisible, SystemEdit);
        EXPECT_EQ(QuarvoMeasurementDescription->DataTypes()->Count(), Count);
        EXPECT_EQ(FileBytes(InvDef()), Before);
        // Cleared so that the assertion in the second pass proves that a dialog opened again and
        // does not see the pointer of the first.
        Edited = nullptr;
    }
}

TEST_F(DataTypeCommandTest, UninstallingOneDataTypeKeepsTheDictionaryFilesWhenAskedAndNeedsSystemEditing) {
    const QStringList Dictionaries = DictionaryFiles(Syslib);
    // The refused pass comes first, as the other one removes the data type. Node and descriptor
    // are fetched inside the loop, and the descriptor is copied because it is needed after its
    // node may be gone.
    for (const bool SystemEdit : {false, true}) {
        SCOPED_TRACE(SystemEdit);
        SetSystemEdit(SystemEdit);
        TQOMSY_DataType& Node = UserDataTypeNode();
        const QString Descriptor = Node.DataTypeDesc;
        QString Name;
        OnWindow = [&](TQuarvoMethodForm& AForm) {
            auto& Form = dynamic_cast<TDatTypDelete&>(AForm);
            Name = Form.LTName->text();
            EXPECT_TRUE(Form.CB1->isChecked());
            // The box starts ticked; clearing it asks to keep the dictionary files, which the
            // comparison with Dictionaries at the end of the pass confirms.
            Form.CB1->setChecked(false);
            Form.ButtonOK->click();
            return int(mrOk);
        };
        StartOn(Node, TMethodIdent::CWT_MesDatTypDelete);
        // The display name can be looked up only while the data type is installed, so the form's
        // label is compared in the pass that leaves it there.
        EXPECT_EQ(Name, QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(Descriptor)
                            ? QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(Descriptor)->DisplayNameCLDefault()
                            : Name);
        // "Is gone" must equal "editing was allowed": with SystemEdit false the lookup still finds
        // the data type and gives false == false, with true it finds nothing and gives true ==
        // true. The next line asks the same of the stored files.
        EXPECT_EQ(QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(Descriptor) == nullptr, SystemEdit);
        EXPECT_EQ(Stored()->DATATYPE_ROOT_FindDataType(Descriptor) == nullptr, SystemEdit);
        EXPECT_NE(QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("G78")), nullptr);
        EXPECT_EQ(DictionaryFiles(Syslib), Dictionaries);
    }
}

TEST_F(DataTypeCommandTest, UninstallingSeveralListsChangeableDataTypesAndEnablesUninstallOnlyWhenTicked) {
    int Listed = 0;
    QStringList Removed;
    OnWindow = [&](TQuarvoMethodForm& AForm) {
        auto& Form = dynamic_cast<TDTsDelete&>(AForm);
        // The list has one top node with the data types as its children; each child carries its
        // data type in Data().
        TQuarvoTreeNode* Root = Form.TV->TopLevelNode(0);
        EXPECT_EQ(Root->Texts(0), GetText(2380));
        Listed = Root->Count();
        for (int i = 0; i < Root->Count(); ++i) {
            auto* DataType = dynamic_cast<TQClass_MeasurementDataType*>(Root->Items(i)->Data());
            // A system data type may be offered only if it can be changed. A row without a data
            // type fails as well, since the null pointer ends the condition.
            EXPECT_TRUE(DataType && (!DataType->Option_System() || DataType->CanChangeSystemDT()));
        }
        EXPECT_FALSE(Form.ButtonOK->isEnabled());
        // Toggling the top node carries over to the children: state 1 on each row is the ticked
        // state. The second toggle takes all ticks away, and the OK button has to follow both
        // times.
        Form.TV->ToggleNodeState(Root);
        for (int i = 0; i < Root->Count(); ++i) EXPECT_EQ(Root->Items(i)->StateIndex(), 1);
        EXPECT_TRUE(Form.ButtonOK->isEnabled());
        Form.TV->ToggleNodeState(Root);
        EXPECT_FALSE(Form.ButtonOK->isEnabled());
        // One data type, its dictionaries kept.
        Form.TV->ToggleNodeState(Root->Items(0));
        // The descriptor is copied before the click, because the uninstall takes the data type out
        // of the description and the row's pointer must not be used afterwards.
        Removed << dynamic_cast<TQClass_MeasurementDataType*>(Root->Items(0)->Data())->Descriptor();
        Form.CB1->setChecked(false);
        Form.ButtonOK->click();
        return int(mrOk);
    };
    const QStringList Dictionaries = DictionaryFiles(Syslib);
    StartOn(DataTypesNode(), TMethodIdent::CWT_DeleteDTs);
    // The checks inside the handler loop over the rows and would prove nothing on an empty list.
    ASSERT_GT(Listed, 0);
    ASSERT_EQ(Removed.size(), 1);
    EXPECT_EQ(QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(Removed[0]), nullptr);
    EXPECT_EQ(Stored()->DATATYPE_ROOT_FindDataType(Removed[0]), nullptr);
    EXPECT_EQ(DictionaryFiles(Syslib), Dictionaries);
    EXPECT_EQ(Messages, QStringList{GetText(8754)});
}

TEST_F(DataTypeCommandTest, SeveralAndValueExtensionsNeedSystemEditingEvenWhenStartedDirectly) {
    SetSystemEdit(false);
    StartOn(DataTypesNode(), TMethodIdent::CWT_DeleteDTs);
    StartOn(DataTypesNode(), TMethodIdent::CWT_MesvalExtension);
    // Both commands have to stop before they open a form; starting them directly does not get
    // round the system editing setting.
    EXPECT_EQ(WindowsShown, 0);
    EXPECT_EQ(Edited, nullptr);
}

TEST_F(DataTypeCommandTest, ComparisonStoresIntoTheSystemLibraryOnlyWhenConfirmed) {
    // The compared folder: a copy of the installed data types, one of them renamed.
    QTemporaryDir Other;
    {
        // The block ends the copy's life once it is saved, so the command can see the other folder
        // only through its files.
        auto Copy = Stored();
        dynamic_cast<TQClass_MeasurementDataType*>(Copy->DataTypes()->Items().front())
            ->SetDescriptor(QStringLiteral("XCMP"));
        Copy->DESCRIPTION_SaveToFolder(Other.path() + QStringLiteral("/"));
    }
    const QByteArray OtherBefore = FileBytes(Other.filePath(QStringLiteral("INVDEF.SYS")));
    // No properties dialog is expected here; the handler is installed for its file dialog branch,
    // which answers with FolderChoice.
    AnswerProperties(mrCancel);
    for (const bool Confirm : {false, true}) {
        SCOPED_TRACE(Confirm);
        FolderChoice = Other.path();
        // Starts as true so that a command that never calls the comparison fails the check below.
        bool SawBuiltIn = true;
        // Takes the place of the comparison dialog; the return value says whether the user
        // confirmed. The left side is the one the command may store.
        QuarvoUIBridge().UIOnCompareClasses = [&](TQ_Quarvo* ALeft, TQ_Quarvo* ARight, const QString&, const QString&,
                                                  const QString&, const QString&, const QString&, int) {
            auto* Left = dynamic_cast<TQClass_MeasurementDescription*>(ALeft);
            auto* Right = dynamic_cast<TQClass_MeasurementDescription*>(ARight);
            SawBuiltIn = Left->DATATYPE_ROOT_FindDataType(QStringLiteral("G78")) ||
                         Right->DATATYPE_ROOT_FindDataType(QStringLiteral("G78"));
            // The user takes over the new entry.
            Left->DataTypes()->AddClassCopyToCollection(Right->DATATYPE_ROOT_FindDataType(QStringLiteral("XCMP")));
            return Confirm;
        };
        StartOn(DataTypesNode(), TMethodIdent::CWT_CompareDataTypesSys);
        EXPECT_FALSE(SawBuiltIn);
        EXPECT_NE(QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("G78")), nullptr);
        // The declined pass runs first, when XCMP cannot have been stored by an earlier one. The
        // left description was changed in both passes, so only the confirmation decides what
        // reaches the folder.
        EXPECT_EQ(Stored()->DATATYPE_ROOT_FindDataType(QStringLiteral("XCMP")) != nullptr, Confirm);
        EXPECT_FALSE(HoldsBuiltIn(FileBytes(InvDef())));
        EXPECT_EQ(FileBytes(Other.filePath(QStringLiteral("INVDEF.SYS"))), OtherBefore);
    }
}

// The comparison with another folder through the real compare-classes dialog: the changed data type in bold red,
// the one only the folder holds in grey bold italic; synchronising the changed one and OK installs it, Cancel after
// the same action leaves the installed description as it was.
// The data type of the description's own list with that descriptor.
const TQClass_MeasurementDataType* ListedDataType(const TQClass_MeasurementDescription& ADescription,
                                                  const QString& ADescriptor) {
    // Searches the collection itself and returns a pointer into it, which is valid only as long as
    // the description lives.
    for (TQ_Object* Item : ADescription.DataTypes()->Items())
        if (auto* DataType = dynamic_cast<TQClass_MeasurementDataType*>(Item); DataType && DataType->Descriptor() == ADescriptor)
            return DataType;
    return nullptr;
}

TEST_F(DataTypeCommandTest, CompareDialogInstallsTheSynchronizedDataTypeOnlyWithOK) {
    // The bridge as the started program binds it, with the dialogs that their subsystems registered.
    RestoreRegisteredHooks();
    BindUIHandler(QuarvoUIBridge());
    QTemporaryDir Other;
    QString Changed;
    {
        auto Copy = Stored();
        auto* First = dynamic_cast<TQClass_MeasurementDataType*>(Copy->DataTypes()->Items().front());
        Changed = First->Descriptor();
        // The copy is taken before the original is changed, so the folder ends up with two
        // differences: XAD, which is new, and the data type Changed with its sort direction
        // reversed.
        auto* Added = dynamic_cast<TQClass_MeasurementDataType*>(Copy->DataTypes()->AddClassCopyToCollection(First));
        Added->SetDescriptor(QStringLiteral("XAD"));
        First->SetSortFieldDown(!First->SortFieldDown());
        Copy->DESCRIPTION_SaveToFolder(Other.path() + QStringLiteral("/"));
    }
    const QByteArray Before = FileBytes(InvDef());
    // The temporary description lives until the end of this statement, long enough to read the
    // flag; a pointer kept from it would dangle.
    const bool Down = ListedDataType(*Stored(), Changed)->SortFieldDown();
    AnswerProperties(mrCancel);
    for (const int Answer : {int(mrCancel), int(mrOk)}) {
        SCOPED_TRACE(Answer);
        FolderChoice = Other.path();
        bool Seen = false;
        // The handler from AnswerProperties is kept and called for every dialog other than the
        // comparison, so the folder choice still works.
        const TExecModalHandler Properties = ExecModalHandler;
        ExecModalHandler = [&](QDialog& ADialog) -> int {
            auto* Dialog = dynamic_cast<TDlg_CompareClasses*>(&ADialog);
            if (!Dialog) return Properties(ADialog);
            Seen = true;
            Dialog->show();
            std::map<QString, TQuarvoCxTreeListNode*> Rows;
            for (TQuarvoCxTreeListNode* Node : Dialog->ClassCompareView->TreeList()->AllNodes())
                if (auto* DataType = dynamic_cast<TQClass_MeasurementDataType*>(Node->Data()))
                    Rows[DataType->Descriptor()] = Node;
            EXPECT_TRUE(Rows.count(Changed) && Rows.count(QStringLiteral("XAD")));
            // Operator [] of a map inserts a null entry for a missing key, which the code below
            // would pass on as a row. Cancelling ends the dialog after the failed expectation.
            if (!Rows.count(Changed) || !Rows.count(QStringLiteral("XAD"))) return int(mrCancel);
            const TCompareStateLook ChangedLook = Dialog->ClassCompareView->CellLook(Rows[Changed], 0);
            EXPECT_EQ(CompareLeftState(Rows[Changed]->Data()), TClassCompareState::ccmpst_SameClassPropsDifferent);
            // The low byte of the colour is red, so 0x0000FF is pure red here, not blue.
            EXPECT_EQ(ChangedLook.Color, TColor(0x0000FF));
            EXPECT_TRUE(ChangedLook.Bold);
            const TCompareStateLook AddedLook = Dialog->ClassCompareView->CellLook(Rows[QStringLiteral("XAD")], 0);
            EXPECT_EQ(CompareLeftState(Rows[QStringLiteral("XAD")]->Data()), TClassCompareState::ccmpst_MissingClass);
            EXPECT_EQ(AddedLook.Color, TColor(0xC0C0C0));
            EXPECT_TRUE(AddedLook.Bold && AddedLook.Italic);
            // Only the selected row is synchronised, so the selection is emptied first; XAD stays
            // out and must still be missing after OK.
            Dialog->ClassCompareView->TreeList()->clearSelection();
            Rows[Changed]->SetSelected(true);
            Dialog->btn_Action_SyncSelected->click();
            EXPECT_TRUE(Dialog->UserAction);
            Dialog->hide();
            return Answer;
        };
        StartOn(DataTypesNode(), TMethodIdent::CWT_CompareDataTypesSys);
        EXPECT_TRUE(Seen);
        const TQClass_MeasurementDataType* Installed = ListedDataType(*QuarvoMeasurementDescription, Changed);
        ASSERT_NE(Installed, nullptr);
        // Down is the value before the comparison and the folder holds its opposite. With Down
        // false, OK has to install true, so "differs" is true; after Cancel the flag is still
        // false and "differs" is false.
        EXPECT_EQ(Installed->SortFieldDown() != Down, Answer == mrOk);
        EXPECT_EQ(QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("XAD")), nullptr);
        if (Answer == mrCancel) EXPECT_EQ(FileBytes(InvDef()), Before);
        else {
            const auto Saved = Stored();
            const TQClass_MeasurementDataType* StoredType = ListedDataType(*Saved, Changed);
            ASSERT_NE(StoredType, nullptr);
            EXPECT_NE(StoredType->SortFieldDown(), Down);
        }
        // The handler above refers to variables of this pass, so it must not stay installed; the
        // next pass would also wrap it once more.
        ExecModalHandler = Properties;
    }
}
