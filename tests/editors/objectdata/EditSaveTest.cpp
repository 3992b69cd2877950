// Editing in the object data editor through the real main window: edit mode, saving, the questions before a save,
// a failing write, undo, the project defaults, the record commands, the syntax check and the map preview, each read
// back from the database where it writes.
#include "editors/ServerEditorTestSupport.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/TQDOBASDatabase.h"
#include "database/TQDOLogger.h"
#include "definitions/TQClass_Mask.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/objectdata/IQuarvoGeometrieEditorPanel.h"
#include "editors/objectdata/TDlgBaseEdit_CreateGroup.h"
#include "editors/objectdata/TDlg_NewBarCodeRecord.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/Messages.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQuarvoMethodHandler.h"
#include "tables/TQClass_CodeScanConfig.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QLineEdit>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Counts the main window's code 4 (data of a command changed).
class TDataChangedCounter : public QObject {
public:
    int Count = 0;
    bool eventFilter(QObject*, QEvent* AEvent) override {
        // The type is tested before the cast, since the filter sees events of other classes as
        // well, for which the cast would be invalid.
        if (AEvent->type() == QuarvoMQ3Message() && static_cast<QuarvoMessageEvent*>(AEvent)->WParam == 4) ++Count;
        // False lets the window handle the event as usual; the counter just listens.
        return false;
    }
};

// Base of the cases below. It replaces the modal dialogs with scripted answers, logs their texts
// in Shown and counts the window's change messages. A test sets Answers before the action that
// asks, acts through Type and Click, and then compares three things: the object in the editor, the
// stored row (StoredName) and the number of questions (Asked).
class EditSaveFixture : public ServerEditorTest {
protected:
    void SetUp() override {
        ServerEditorTest::SetUp();
        // A skip or fatal failure inside the base SetUp returns from that function alone, so it is
        // checked here before the window is used.
        if (IsSkipped() || HasFatalFailure()) return;
        // Questions are answered by their text number; everything else is confirmed.
        ExecModalHandler = [this](QDialog& ADialog) {
            // The text is logged before an answer is looked up, so Asked also counts questions
            // answered with No or Abort. QHash has no fixed order, so the texts registered in one
            // test must differ within the part that Start returns.
            const QString Text = DialogText(ADialog);
            Shown << Text;
            for (auto It = Answers.begin(); It != Answers.end(); ++It)
                if (Text.contains(Start(It.key()))) return It.value();
            return int(mrOk);
        };
        Window->installEventFilter(&DataChanged);
    }

    // The editor open on the borehole in the general-data mask.
    TBAS_EDITOR& OpenBorehole(int ANumber) {
        StartAt(Borehole(ANumber), TMethodIdent::CWT_BASEditor);
        TBAS_EDITOR* Form = Editor();
        // Throws instead of asserting, because gtest's ASSERT macros need a function that returns
        // void and this one returns a reference.
        if (!Form || !Form->MaskEditor()) throw Exception(QStringLiteral("no general-data mask"));
        return *Form;
    }
    // Looks the control up by field name at each call. Saving builds the views again, so a
    // reference taken before a save must not be used after it; call Field again instead.
    static QLineEdit& Field(TBAS_EDITOR& AForm, const QString& AName) {
        const TQClass_MaskItem_Edit* Item = AForm.MaskEditor()->InputMask()->FindItem_Edit(AName);
        auto* Edit = Item ? qobject_cast<QLineEdit*>(Item->EditComponent) : nullptr;
        if (!Edit) throw Exception(QStringLiteral("no field ") + AName);
        return *Edit;
    }
    // Types the text into the field, as the user does: focus, the text, leaving the field posts it.
    static void Type(TBAS_EDITOR& AForm, const QString& AName, const QString& AText) {
        QLineEdit& Edit = Field(AForm, AName);
        Edit.setFocus();
        Edit.selectAll();
        // Replaces the selected text. Focus stays in the field afterwards, and Click does not move
        // it by itself, so a test that types and then clicks also covers text that is still in an
        // open field.
        Edit.insert(AText);
    }
    static void Click(TBAS_EDITOR& AForm, int ATag) {
        // A disabled button ignores click(), which would let a test go on as if the command had
        // run. The failure is recorded here, but it leaves this helper only, not the calling test.
        ASSERT_TRUE(AForm.ToolButton(ATag)->isEnabled()) << ATag;
        AForm.ToolButton(ATag)->click();
        QCoreApplication::processEvents();
    }
    // The borehole's long name as stored.
    QString StoredName(int ANumber) {
        // Loads into a new object with a new loader, so the result comes from the database and not
        // from the object held by the editor. For a borehole that has been deleted the call
        // throws, which the undo test relies on.
        auto Loader = CreateRoot<TQClass_DBData_Object>();
        auto Object = TQClass_QuarvoObject::Database_Create(&Database());
        Loader->OBJECT_LoadData(Database(), *Object, EditorProjectID, ANumber);
        return Object->GENDATA_GetLongName();
    }
    // Counts dialogs since the start of the test, not since the last action. Expected values
    // therefore add up: a question asked in two steps gives 1 after the first and 2 after the
    // second.
    int Asked(int AText) const {
        const QString Text = Start(AText);
        return int(std::count_if(Shown.begin(), Shown.end(), [&](const QString& S) { return S.contains(Text); }));
    }

    // The start of the text of the number, before any place holder, as the dialog's label shows it.
    static QString Start(int AText) {
        const QString Text = GetText(quint16(AText));
        // Cuts at the first place holder or at 30 characters, whichever comes first: a '%' at
        // position 12 leaves 12 characters, a text of 50 without one leaves 30. The cut may end in
        // a space, which simplified() removes. A text number used here needs words before its
        // first '%', since an empty string is contained in any dialog text.
        return Text.left(qMin(30, int(Text.indexOf(QLatin1Char('%')) < 0 ? Text.size() : Text.indexOf(QLatin1Char('%')))))
            .simplified();
    }

    // Text number to modal result. An entry stays in force until it is overwritten, and a question
    // without an entry is answered with mrOk.
    QHash<int, int> Answers;
    TDataChangedCounter DataChanged;
};

// The cases that read back what the database wrote run on every database system.
class EditSaveServerTest : public EditSaveFixture {};

class EditSaveTest : public EditSaveFixture {
protected:
    // Runs these cases once, on SQLite, rather than once for each database named in the
    // instantiation below.
    QString DatabaseSystem() const override { return QStringLiteral("SQLite"); }
};

// Goes through three ways to save: message 67 to the main window, the save button with nothing
// changed, and the end of edit mode. DataChanged shows which of the first two really wrote: it
// goes to 1 with the first and stays there with the second.
TEST_P(EditSaveServerTest, AnEditedNameIsSavedReadBackAndASecondSaveWritesNothing) {
    TBAS_EDITOR& Form = OpenBorehole(1);
    EXPECT_FALSE(Form.ToolButton(103)->isEnabled()) << "saving needs edit mode";
    Click(Form, 102);
    ASSERT_TRUE(Form.IsInEditMode());
    EXPECT_TRUE(Form.ToolButton(102)->isChecked());
    EXPECT_EQ(Form.ToolButton(102)->toolTip(), GetText(2445));
    Type(Form, QStringLiteral("LONGNAME"), QStringLiteral("BH 1 north"));

    // code 67 of the main window saves the open editor
    PostMessage(Window.get(), QuarvoMQ3Message(), 67, 0);
    // PostMessage only queues the message, so the save happens in here; without this call the old
    // name would still be stored.
    QCoreApplication::processEvents();
    EXPECT_EQ(StoredName(1), QStringLiteral("BH 1 north"));
    EXPECT_TRUE(Form.IsInEditMode()) << "saving keeps the edit mode";
    ASSERT_NE(Form.MaskEditor(), nullptr) << "the views are built again";
    EXPECT_EQ(Field(Form, QStringLiteral("LONGNAME")).text(), QStringLiteral("BH 1 north"));
    EXPECT_EQ(DataChanged.Count, 1);

    // nothing changed: no statement, no question, no code 4
    QDO_StartLog();
    // Taken after logging has started, so that equal text afterwards means the second save added
    // no entry at all.
    const QString Before = QDOLogger->LogFile().Text();
    const int Dialogs = int(Shown.size());
    Click(Form, 103);
    EXPECT_EQ(QDOLogger->LogFile().Text(), Before);
    EXPECT_EQ(Shown.size(), Dialogs);
    EXPECT_EQ(DataChanged.Count, 1);

    // ending the edit mode saves the next change (automatic saving: no question)
    Type(Form, QStringLiteral("LONGNAME"), QStringLiteral("BH 1 south"));
    Click(Form, 102);
    EXPECT_FALSE(Form.IsInEditMode());
    EXPECT_FALSE(Form.ToolButton(102)->isChecked());
    EXPECT_EQ(StoredName(1), QStringLiteral("BH 1 south"));
    EXPECT_EQ(Asked(2120), 0);
}

TEST_F(EditSaveTest, WithoutAutomaticSavingEndingAsksAndNoDiscardsWhileUndoAsksAndReloads) {
    // The configuration is shared beyond this test, so the old value has to come back even when an
    // assertion leaves the test early.
    const ScopedValue AutoSave(QuarvoConfig->GetConfigDatabase()->AutoSave, false);
    TBAS_EDITOR& Form = OpenBorehole(2);
    Click(Form, 102);
    Type(Form, QStringLiteral("LONGNAME"), QStringLiteral("BH 2 changed"));
    // No to 2120 ends edit mode and throws the edit away: "BH 2 changed" reaches neither the
    // database nor the object, which is loaded afresh.
    Answers[2120] = mrNo;
    Click(Form, 102);
    EXPECT_EQ(Asked(2120), 1);
    EXPECT_FALSE(Form.IsInEditMode());
    EXPECT_EQ(StoredName(2), QStringLiteral("BH 2"));
    EXPECT_EQ(Form.QuarvoObject()->GENDATA_GetLongName(), QStringLiteral("BH 2")) << "the object was loaded again";
    EXPECT_EQ(DataChanged.Count, 0);

    // undo: No keeps the edits, Yes drops them; the database never changes
    Click(Form, 102);
    Type(Form, QStringLiteral("LONGNAME"), QStringLiteral("BH 2 again"));
    // In contrast to 2120 above, No to the undo question means carry on: edit mode and "BH 2
    // again" both stay. Yes then drops the edit and leaves edit mode.
    Answers[2137] = mrNo;
    Click(Form, 104);
    EXPECT_TRUE(Form.IsInEditMode());
    EXPECT_EQ(Form.QuarvoObject()->GENDATA_GetLongName(), QStringLiteral("BH 2 again"));
    Answers[2137] = mrYes;
    Click(Form, 104);
    EXPECT_EQ(Asked(2137), 2);
    EXPECT_FALSE(Form.IsInEditMode());
    EXPECT_EQ(Form.QuarvoObject()->GENDATA_GetLongName(), QStringLiteral("BH 2"));
    EXPECT_EQ(Field(Form, QStringLiteral("LONGNAME")).text(), QStringLiteral("BH 2"));
    EXPECT_EQ(StoredName(2), QStringLiteral("BH 2"));

    // Yes to 2120 saves
    Click(Form, 102);
    Type(Form, QStringLiteral("LONGNAME"), QStringLiteral("BH 2 kept"));
    Answers[2120] = mrYes;
    Click(Form, 102);
    EXPECT_EQ(StoredName(2), QStringLiteral("BH 2 kept"));
    // Still 1 at the end, because neither the discarded edit nor the two undo rounds reported a
    // change; the one save did.
    EXPECT_EQ(DataChanged.Count, 1);
}

TEST_P(EditSaveServerTest, AFailedWriteKeepsTheEditsAndTheNextSaveAsksAbortOrRetry) {
    TBAS_EDITOR& Form = OpenBorehole(3);
    Click(Form, 102);
    Type(Form, QStringLiteral("LONGNAME"), QStringLiteral("BH 3 lost?"));
    // Makes the connection read-only, so the save fails in the database layer while the editor
    // still holds a valid, changed object.
    Database().Connection().SetStatusFlag(QDO_Status_ReadOnly);
    Click(Form, 102);
    EXPECT_EQ(Asked(2017), 1) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Form.IsInEditMode()) << "the edit mode stays";
    EXPECT_TRUE(Form.ToolButton(102)->isChecked());
    EXPECT_EQ(Form.QuarvoObject()->GENDATA_GetLongName(), QStringLiteral("BH 3 lost?"));
    EXPECT_EQ(Field(Form, QStringLiteral("LONGNAME")).text(), QStringLiteral("BH 3 lost?"));
    // This flag outlives the failed save and is what makes the next one ask 2119 first. It has to
    // be seen together with the kept edits: the user still has something to save.
    EXPECT_TRUE(Database().LastSaveObjectFailed());
    EXPECT_EQ(DataChanged.Count, 0) << "a failed save reports nothing";

    // Abort clears the flag and writes nothing; the edits stay for the next save
    Database().Connection().SetStatusFlag(0);
    Answers[2119] = mrAbort;
    QDO_StartLog();
    // Later checks look only at what follows this length, so writes logged earlier cannot be
    // mistaken for new ones. "EXECCMDSET:" marks a write in the log; the reads done by StoredName
    // do not count.
    const QString Before = QDOLogger->LogFile().Text();
    Click(Form, 103);
    EXPECT_EQ(Asked(2119), 1);
    EXPECT_FALSE(Database().LastSaveObjectFailed());
    EXPECT_FALSE(QDOLogger->LogFile().Text().mid(Before.size()).contains(QStringLiteral("EXECCMDSET:")));
    EXPECT_EQ(StoredName(3), QStringLiteral("BH 3"));
    EXPECT_EQ(DataChanged.Count, 0);
    // Abort has cleared the flag, so this save goes straight through. The count of 2119 stays at 1
    // and the edit that was kept since the first failure is finally written.
    Click(Form, 103);
    EXPECT_EQ(Asked(2119), 1) << "asked once only";
    EXPECT_TRUE(QDOLogger->LogFile().Text().mid(Before.size()).contains(QStringLiteral("EXECCMDSET:")))
        << "the log sees a write";
    EXPECT_EQ(StoredName(3), QStringLiteral("BH 3 lost?"));

    // Retry after another failure writes without a further question
    Type(Form, QStringLiteral("LONGNAME"), QStringLiteral("BH 3 retried"));
    Database().Connection().SetStatusFlag(QDO_Status_ReadOnly);
    // Fails again and sets the flag anew. No question comes here, because the save before it
    // succeeded; 2119 is asked by the next click, after the connection has become writable, which
    // brings the count to 2.
    Click(Form, 103);
    Database().Connection().SetStatusFlag(0);
    Answers[2119] = mrRetry;
    Click(Form, 103);
    EXPECT_EQ(Asked(2119), 2);
    EXPECT_EQ(StoredName(3), QStringLiteral("BH 3 retried"));
}

INSTANTIATE_TEST_SUITE_P(Databases, EditSaveServerTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& AInfo) { return std::string(AInfo.param); });

TEST_F(EditSaveTest, UndoOfAnObjectJustCreatedDeletesItFromDatabaseAndTree) {
    const int Number = AddBorehole(QStringLiteral("BH new"));
    Query().Refresh(false, false);
    TQOMDB_Object& Node = Borehole(Number);
    // Set before the editor's undo is used: with this mark undo asks 2295 and deletes the object,
    // where an ordinary object gets 2137 and is loaded again.
    Node.JustCreatedLoc = true;
    TBAS_EDITOR& Form = OpenBorehole(Number);
    Click(Form, 102);
    Answers[2295] = mrNo;
    Click(Form, 104);
    EXPECT_TRUE(Form.IsInEditMode());
    ASSERT_NE(Query().GetLocationNode(EditorProjectID, Number), nullptr);
    Answers[2295] = mrYes;
    Click(Form, 104);
    EXPECT_EQ(Asked(2295), 2);
    EXPECT_EQ(Query().GetLocationNode(EditorProjectID, Number), nullptr);
    EXPECT_THROW(StoredName(Number), std::exception) << "its registry row is gone";
    // A neighbour is read as well, to show that the deletion was limited to the new borehole.
    EXPECT_EQ(StoredName(1), QStringLiteral("BH 1"));
}

TEST_F(EditSaveTest, BackToTheQueryGridAsksToSaveAndRefreshesItsRow) {
    const ScopedValue AutoSave(QuarvoConfig->GetConfigDatabase()->AutoSave, false);
    StartAt(Query(), TMethodIdent::CWT_GeneralDataGrid);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    ASSERT_NE(Form->GenDataGrid(), nullptr);
    // The focused row decides which object the general-data editor loads after the switch.
    Form->GenDataGrid()->SetFocusedQuarvoRecordIndex(0);
    QCoreApplication::processEvents();
    Form->ChangeEditorType(TObjectEditorType::GenData_Editor);
    ASSERT_NE(Form->MaskEditor(), nullptr);
    // Name and number are read from the loaded object, so the test does not depend on which
    // borehole the query lists first.
    const QString Name = Form->QuarvoObject()->GENDATA_GetLongName();
    const int Number = int(Form->QuarvoObject()->ObjectID());
    Click(*Form, 102);
    Type(*Form, QStringLiteral("LONGNAME"), Name + QStringLiteral(" edited"));

    // Here No cancels the change of view and keeps the edit, whereas No on ending edit mode
    // discards it. The tool buttons must follow: 151 stays down and 192 is up, although the grid
    // was requested.
    Answers[2120] = mrNo;
    Form->ChangeEditorType(TObjectEditorType::GenDataGrid_Editor);
    EXPECT_EQ(Form->CurrentEditorType(), TObjectEditorType::GenData_Editor) << "No keeps the kind";
    EXPECT_TRUE(Form->ToolButton(151)->isChecked());
    EXPECT_FALSE(Form->ToolButton(192)->isChecked());
    EXPECT_EQ(StoredName(Number), Name);

    Answers[2120] = mrYes;
    Form->ChangeEditorType(TObjectEditorType::GenDataGrid_Editor);
    EXPECT_EQ(Asked(2120), 2);
    EXPECT_EQ(Form->ReadyEditorType(), TObjectEditorType::GenDataGrid_Editor);
    EXPECT_EQ(StoredName(Number), Name + QStringLiteral(" edited"));
    const TQClass_Table* Summary = Form->SummaryGenDataTable();
    const int Field = Summary->FindFieldIndex(QStringLiteral("LONGNAME"));
    // The summary table belongs to the grid and not to the edited object, so its first row shows
    // the new name only if the save also refreshed it.
    EXPECT_EQ(Summary->GetRecord(0)->GetValue(Field), Name + QStringLiteral(" edited"));
}

TEST_F(EditSaveTest, TheProjectDefaultsAreEditedInTheMaskStoredAndFillOnlyEmptyFields) {
    TBAS_EDITOR& Form = OpenBorehole(1);
    EXPECT_FALSE(Form.ToolButton(119)->isEnabled()) << "defaults need edit mode";
    Click(Form, 102);
    Click(Form, 119);
    ASSERT_TRUE(Form.EditGeneralDefaults());
    // A global switch, not a member of the form. It must be off again after the defaults edit
    // ends, both by its own button and by a save, or required fields would go unchecked elsewhere.
    EXPECT_TRUE(SuspendRequiredFieldChecks);
    EXPECT_EQ(Form.MaskEditor()->QuarvoObject, Form.DefaultQuarvoObject());
    EXPECT_FALSE(Form.ToolButton(103)->isEnabled()) << "no save while the defaults are edited";
    EXPECT_EQ(Form.ToolButton(119)->toolTip(), GetText(2446));
    EXPECT_TRUE(Form.CaptionPanel()->Caption().contains(GetText(2210)));
    // One default for a filled field and one for an empty field. After Yes to 2680, LONGNAME is
    // still "BH 1" while CLIENT, empty before, becomes "City works".
    Type(Form, QStringLiteral("LONGNAME"), QStringLiteral("Default name"));
    Type(Form, QStringLiteral("CLIENT"), QStringLiteral("City works"));
    EXPECT_EQ(Form.QuarvoObject()->GENDATA_GetLongName(), QStringLiteral("BH 1")) << "the object is not edited";

    Answers[2680] = mrYes;
    Click(Form, 119);
    EXPECT_EQ(Asked(2680), 1);
    EXPECT_FALSE(Form.EditGeneralDefaults());
    EXPECT_FALSE(SuspendRequiredFieldChecks);
    EXPECT_EQ(Form.MaskEditor()->QuarvoObject, Form.QuarvoObject());
    EXPECT_EQ(Form.QuarvoObject()->GENDATA_GetLongName(), QStringLiteral("BH 1")) << "a filled field keeps its value";
    EXPECT_EQ(Form.QuarvoObject()->GENDATA_GetFieldContent(QStringLiteral("CLIENT")), QStringLiteral("City works"))
        << "an empty field is filled";
    EXPECT_EQ(Field(Form, QStringLiteral("CLIENT")).text(), QStringLiteral("City works"));

    // the defaults are stored for the project
    auto Loader = CreateRoot<TQClass_DBData_Object>();
    // A separate object loaded from the database, since the one in the form would show the typed
    // defaults even if they had never been stored.
    auto Defaults = TQClass_QuarvoObject::Database_Create(&Database());
    ASSERT_TRUE(Loader->LOCDEF_LoadDefaults(Database(), EditorProjectID, QStringLiteral("QVBORE"), *Defaults));
    EXPECT_EQ(Defaults->GENDATA_GetFieldContent(QStringLiteral("CLIENT")), QStringLiteral("City works"));

    // a save ends a running defaults edit first (the save tool is disabled meanwhile: code 67 saves)
    Click(Form, 119);
    Answers[2680] = mrNo;
    PostMessage(Window.get(), QuarvoMQ3Message(), 67, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Asked(2680), 2);
    EXPECT_FALSE(Form.EditGeneralDefaults());
    EXPECT_FALSE(SuspendRequiredFieldChecks);
}

TEST_F(EditSaveTest, RecordCommandsOfTheSampleGridAreSavedWithTheObject) {
    TBAS_EDITOR& Form = OpenBorehole(1);
    Form.ChangeEditorType(TObjectEditorType::Sample_Editor);
    ASSERT_NE(Form.ObjectGrid(), nullptr);
    EXPECT_FALSE(Form.ToolButton(122)->isEnabled()) << "no new record outside edit mode";
    Click(Form, 102);
    ASSERT_TRUE(Form.ObjectGrid()->DataEditMode());
    TQClass_Table* Samples = Form.QuarvoObject()->TABLES_FindTable(QStringLiteral("QVBSMPL"));
    ASSERT_NE(Samples, nullptr);
    const int Before = Samples->RecordCount();
    const int Top = Samples->FindFieldIndex(QStringLiteral("INVZBEG"));
    const int Bottom = Samples->FindFieldIndex(QStringLiteral("INVZEND"));
    ASSERT_GE(Top, 0);
    // Adds samples from 1.5 to 2.0 and from 3.0 to 3.5. Each ends below its start and they do not
    // overlap, so the grid's validation has no reason to refuse them.
    for (const double Depth : {1.5, 3.0}) {
        Click(Form, 122);
        TQClass_Record* Added = Form.ObjectGrid()->FocusedQuarvoRecord();
        ASSERT_NE(Added, nullptr);
        Added->SetValueReal(Top, Depth);
        Added->SetValueReal(Bottom, Depth + 0.5);
        // The values went straight into the record, past the cell editors, so the grid has to be
        // told that the row was modified.
        Form.ObjectGrid()->State_SetEditModified();
    }
    // Closes the row that is still being edited; the validity check and the record count after it
    // refer to posted data.
    Form.ObjectGrid()->PostDataEdit();
    EXPECT_TRUE(Form.ObjectGrid()->QuarvoRootLevelView()->ViewValidMessage({})) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Samples->RecordCount(), Before + 2);
    Click(Form, 103);
    EXPECT_EQ(Form.ReadyEditorType(), TObjectEditorType::Sample_Editor) << "the view is built again";
    auto Loader = CreateRoot<TQClass_DBData_Object>();
    auto Object = TQClass_QuarvoObject::Database_Create(&Database());
    Loader->OBJECT_LoadData(Database(), *Object, EditorProjectID, 1);
    ASSERT_NE(Object->TABLES_FindTable(QStringLiteral("QVBSMPL")), nullptr);
    EXPECT_EQ(Object->TABLES_FindTable(QStringLiteral("QVBSMPL"))->RecordCount(), Before + 2);
}

// A measurement data editor in edit mode that ends it when asked, or keeps it.
class TEditingMeasurements : public TQuarvoMethodForm {
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool IsInEditMode() override { return Editing; }
    // Counts the request even when it is refused. With Keep set the form stays in edit mode, which
    // stands for a measurement editor that cannot finish.
    void Action_EditEnd(bool) override {
        ++Ends;
        if (!Keep) Editing = false;
    }
    // Static, because the form is created by the registered factory and the test needs to set it
    // up beforehand. The values outlast a test, so the test sets all three at its start.
    static inline bool Editing = true;
    static inline bool Keep = true;
    static inline int Ends = 0;
};

TEST_F(EditSaveTest, TheMeasurementEditorEndsItsEditModeFirstOrThisEditorStaysReadOnly) {
    const TScopedMethodWindowClasses Fake(
        {"TMES_Editor"}, [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TEditingMeasurements(AOwner); });
    // The method classes are registered again so that the handler takes the fake class for
    // "TMES_Editor".
    QuarvoMethodHandler->UnRegisterMethodClasses();
    QuarvoMethodHandler->RegisterMethodClasses(nullptr);
    TEditingMeasurements::Editing = true;
    TEditingMeasurements::Keep = true;
    TEditingMeasurements::Ends = 0;
    TBAS_EDITOR& Form = OpenBorehole(1);
    StartAt(Borehole(1), TMethodIdent::CWT_MESEditor);
    ASSERT_NE(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_MESEditor), nullptr);
    // The other editor keeps its edit mode, so this one must not enter its own, and the button has
    // to come up again after the click. With Keep off the second click ends the other edit mode
    // first and then succeeds.
    Form.ToolButton(102)->click();
    EXPECT_EQ(TEditingMeasurements::Ends, 1);
    EXPECT_FALSE(Form.IsInEditMode());
    EXPECT_FALSE(Form.ToolButton(102)->isChecked());
    TEditingMeasurements::Keep = false;
    Form.ToolButton(102)->click();
    EXPECT_EQ(TEditingMeasurements::Ends, 2);
    EXPECT_TRUE(Form.IsInEditMode());
}

TEST_F(EditSaveTest, AnInvalidFieldBlocksSavingAndTheCheckSaysWhy) {
    TBAS_EDITOR& Form = OpenBorehole(1);
    EXPECT_FALSE(Form.ToolButton(125)->isEnabled()) << "the check needs edit mode";
    Click(Form, 102);
    Click(Form, 125);
    EXPECT_EQ(Asked(1642), 1) << "a valid record";
    Type(Form, QStringLiteral("LONGNAME"), QStringLiteral("BH 1 checked"));
    // February 2020 had 29 days, so the 31st is a well-formed text that is no date. The check must
    // report 1645 for it, and the count of 1642 must stay at 1.
    Field(Form, QStringLiteral("DRILLBEG")).setText(QStringLiteral("31.02.2020"));
    Click(Form, 125);
    EXPECT_EQ(Asked(1642), 1);
    EXPECT_EQ(Asked(1645), 1) << "the field's error";
    // neither saving nor ending the edit mode goes past it, and nothing is written
    Click(Form, 103);
    Click(Form, 102);
    EXPECT_TRUE(Form.IsInEditMode());
    EXPECT_TRUE(Form.ToolButton(102)->isChecked());
    EXPECT_EQ(StoredName(1), QStringLiteral("BH 1"));
    // The valid name has reached the object in memory although nothing was stored: the wrong date
    // blocks the save as a whole, not the posting of other fields.
    EXPECT_EQ(Form.QuarvoObject()->GENDATA_GetLongName(), QStringLiteral("BH 1 checked"));
    Field(Form, QStringLiteral("DRILLBEG")).setText(QStringLiteral("28.02.2020"));
    Click(Form, 102);
    EXPECT_FALSE(Form.IsInEditMode());
    EXPECT_EQ(StoredName(1), QStringLiteral("BH 1 checked"));
}

TEST_F(EditSaveTest, AnotherNodeSavesTheEditsFirstAndAFailedWriteKeepsTheNode) {
    TBAS_EDITOR& Form = OpenBorehole(1);
    Click(Form, 102);
    Type(Form, QStringLiteral("LONGNAME"), QStringLiteral("BH 1 left"));
    Database().Connection().SetStatusFlag(QDO_Status_ReadOnly);
    // Selecting another node saves the current object first. As that write fails, the editor
    // refuses the change and keeps BH 1 with its edit.
    Borehole(2).TreeViewUI_SelectNode();
    QCoreApplication::processEvents();
    EXPECT_EQ(Asked(2017), 1) << Shown.join(QLatin1Char('\n')).toStdString();
    ASSERT_NE(Form.QuarvoObject(), nullptr);
    EXPECT_EQ(Form.QuarvoObject()->GENDATA_GetLongName(), QStringLiteral("BH 1 left")) << "the editor keeps its node";
    ASSERT_NE(Form.MaskEditor(), nullptr);
    Database().Connection().SetStatusFlag(0);
    // The failed save is still remembered, so the second attempt asks 2119 before it writes. Retry
    // stores BH 1, and then the editor moves on to BH 2.
    Answers[2119] = mrRetry;
    Borehole(2).TreeViewUI_SelectNode();
    QCoreApplication::processEvents();
    EXPECT_EQ(StoredName(1), QStringLiteral("BH 1 left"));
    EXPECT_EQ(Form.QuarvoObject()->GENDATA_GetLongName(), QStringLiteral("BH 2"));
    EXPECT_TRUE(Form.IsInEditMode()) << "the edit mode goes on with the next object";
}

TEST_F(EditSaveTest, TheGroupButtonOfTheQueryGridGroupsItsFilteredRows) {
    StartAt(Query(), TMethodIdent::CWT_GeneralDataGrid);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    ASSERT_NE(Form->GenDataGrid(), nullptr);
    int Rows = -1;
    // Takes the place of the fixture's handler until the end of the test. It is declared after
    // Rows, which it refers to, and so is removed before Rows goes away. The cast to a reference
    // throws if a different dialog appears.
    const ScopedValue<TExecModalHandler> Handler(ExecModalHandler, [&](QDialog& ADialog) {
        auto& Dialog = dynamic_cast<TDlgBaseEdit_CreateGroup&>(ADialog);
        Rows = int(Dialog.Records.size());
        Dialog.EDName->setText(QStringLiteral("All three"));
        Dialog.ButtonOK->click();
        return Dialog.result();
    });
    const int Before = Objects().Count();
    Click(*Form, 191);
    EXPECT_EQ(Rows, 3);
    EXPECT_EQ(Objects().Count(), Before + 1);
}

// A map preview that counts what the editor asks of it.
class TFakeMapPanel : public IQuarvoGeometrieEditorPanel {
public:
    // The parent widget owns the new widget through Qt's parent-child rule; the panel keeps a
    // plain pointer and does not delete it.
    explicit TFakeMapPanel(QWidget* AParent) : FWidget(new QWidget(AParent)) {}
    QWidget* Widget() override { return FWidget; }
    void SetupControls() override {}
    void SetupEdits(TQClass_QuarvoObject*) override {}
    void PostDataEdit() override { ++Posts; }
    void SetInputEnabled(bool AEnabled) override { Input = AEnabled; }
    void UpdateDisplaySettings() override {}
    void UpdateCoordinatesByQuarvoObject(TQClass_QuarvoObject*) override {}
    void LanguageChanged() override {}
    bool Busy() const override { return IsBusy; }
    // Static for the same reason as in the fake measurement editor: the factory creates the panel
    // inside the form, out of the test's reach.
    static inline int Posts = 0;
    static inline bool Input = false;
    static inline bool IsBusy = false;

private:
    QWidget* FWidget;
};

TEST_F(EditSaveTest, TheMapPreviewHasItsSplitterTakesInputInEditModeAndABusyMapKeepsTheNode) {
    const ScopedValue Factory(GeometrieEditorPanelFactory,
                              decltype(GeometrieEditorPanelFactory)([](QWidget* AParent) {
                                  return std::make_unique<TFakeMapPanel>(AParent);
                              }));
    TFakeMapPanel::Posts = 0;
    TFakeMapPanel::IsBusy = false;
    TBAS_EDITOR& Form = OpenBorehole(1);
    Form.ToolButton(189)->setChecked(true);
    // setChecked() does not emit clicked(), so the views are rebuilt explicitly to make the
    // preview appear or, at the end, disappear.
    Form.RebuildViews(false);
    ASSERT_TRUE(Form.PNMapPreview()->isVisibleTo(&Form));
    TQuarvoPreviewSplitter* Splitter = Form.BottomPreviewSplitter();
    EXPECT_TRUE(Splitter->isVisibleTo(&Form));
    EXPECT_EQ(Splitter->Target, Form.PNMapPreview());
    EXPECT_EQ(Splitter->height(), 3);
    const int Height = Form.PNMapPreview()->height();
    // A negative distance is a drag upwards and adds to the height, here 40. The drag by 10000
    // downwards would make it negative, so it stops at the minimum of 100.
    Splitter->DragBy(-40);
    EXPECT_EQ(Form.PNMapPreview()->height(), Height + 40) << "up makes the preview higher";
    Splitter->DragBy(10000);
    EXPECT_EQ(Form.PNMapPreview()->height(), 100) << "at least 100 high";

    EXPECT_FALSE(TFakeMapPanel::Input);
    Click(Form, 102);
    EXPECT_TRUE(TFakeMapPanel::Input);
    Type(Form, QStringLiteral("LONGNAME"), QStringLiteral("BH 1 mapped"));
    // A busy map blocks the change of node before anything is saved; the edit waits in the form
    // until the map is free and the save button is clicked.
    TFakeMapPanel::IsBusy = true;
    Borehole(2).TreeViewUI_SelectNode();
    QCoreApplication::processEvents();
    EXPECT_EQ(Form.QuarvoObject()->GENDATA_GetLongName(), QStringLiteral("BH 1 mapped")) << "a busy map keeps the node";
    TFakeMapPanel::IsBusy = false;
    Click(Form, 103);
    // Shows that the save also asked the map to post its edits. The exact number is left open, as
    // other steps may post too.
    EXPECT_GT(TFakeMapPanel::Posts, 0);
    EXPECT_EQ(StoredName(1), QStringLiteral("BH 1 mapped"));

    Form.ToolButton(189)->setChecked(false);
    Form.RebuildViews(false);
    EXPECT_FALSE(Splitter->isVisibleTo(&Form)) << "no preview, no splitter";
}

TEST_F(EditSaveTest, F8AddsASampleForAScannedCode) {
    // samples of the borehole type take a scanned code as their name
    TQClass_TableStructure* Samples = QuarvoObjectTypeDefinitions->FindDefinitionsCoreStructure(QStringLiteral("QVBSMPL"));
    ASSERT_NE(Samples, nullptr);
    // These definitions are shared by the borehole type and not owned by the editor, so they are
    // set before it opens, and new records by scan are switched off again at the end.
    Samples->GetCodeScanConfig()->SetNewRecordCodeField(QStringLiteral("INVNAME"));
    Samples->GetCodeScanConfig()->SetNewRecord(true);
    TBAS_EDITOR& Form = OpenBorehole(1);
    Form.ChangeEditorType(TObjectEditorType::Sample_Editor);
    ASSERT_TRUE(Form.ToolButton(190)->isVisibleTo(&Form));
    EXPECT_FALSE(Form.KeyDown(Qt::Key_F8, Qt::NoModifier)) << "no new record outside edit mode";
    Click(Form, 102);
    const ScopedValue<TExecModalHandler> Scanner(ExecModalHandler, [](QDialog& ADialog) {
        auto& Dialog = dynamic_cast<TDlg_NewBarCodeRecord&>(ADialog);
        // Feeds the dialog one character at a time, as a scanner that acts as a keyboard does. The
        // carriage return ends the code and is not part of the stored name "S-17".
        for (const QChar C : QStringLiteral("S-17\r")) Dialog.HandleKey(0, QString(C));
        return Dialog.result();
    });
    EXPECT_TRUE(Form.KeyDown(Qt::Key_F8, Qt::NoModifier));
    const TQClass_Table* Table = Form.QuarvoObject()->TABLES_FindTable(QStringLiteral("QVBSMPL"));
    ASSERT_NE(Table, nullptr);
    ASSERT_EQ(Table->RecordCount(), 1);
    EXPECT_EQ(Table->GetRecord(0)->GetValue(QStringLiteral("INVNAME")), QStringLiteral("S-17"));
    Samples->GetCodeScanConfig()->SetNewRecord(false);
}

TEST_F(EditSaveTest, UndoInTheQueryGridAsksOnlyForAModifiedRow) {
    StartAt(Query(), TMethodIdent::CWT_GeneralDataGrid);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    ASSERT_NE(Form->GenDataGrid(), nullptr);
    Form->GenDataGrid()->SetFocusedQuarvoRecordIndex(0);
    Click(*Form, 102);
    ASSERT_TRUE(Form->GenDataGrid()->DataEditMode());
    // The grid is in edit mode but no row was changed, so undo leaves at once without asking 7839.
    Click(*Form, 104);
    EXPECT_EQ(Asked(7839), 0);
    EXPECT_FALSE(Form->IsInEditMode());
    EXPECT_FALSE(Form->GenDataGrid()->DataEditMode());

    Click(*Form, 102);
    // Marks the row as modified without changing a value, which is enough for undo to ask. No
    // keeps edit mode, Yes ends it, so the count reaches 2.
    Form->GenDataGrid()->State_SetEditModified();
    Answers[7839] = mrNo;
    Click(*Form, 104);
    EXPECT_TRUE(Form->IsInEditMode());
    Answers[7839] = mrYes;
    Click(*Form, 104);
    EXPECT_EQ(Asked(7839), 2);
    EXPECT_FALSE(Form->IsInEditMode());
    EXPECT_EQ(Form->QuarvoObject(), nullptr) << "no object is loaded";
}

} // namespace
