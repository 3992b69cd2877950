// The editing frames of an object type in the definitions of the default system library: the object-type editor
// (and where it opens instead of the overview), the variables grid with its buttons and translations, the read-only
// variable views of an object-type comparison and the input-category frame.
#include "admin/frames/TQFRM_ObjectType.h"
#include "admin/frames/TQFRM_ObjectTypeInputCategory.h"
#include "admin/frames/TQFRM_ObjectTypeVars.h"

#include "admin/ObjectTypeEditorFixture.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_Compare_ObjectType.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeDefinitionsHolder.h"
#include "definitions/TQClass_ObjectTypeInputCategories.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "definitions/TQClass_ObjectTypeVersionOptionSets.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/ui/BoundFrame.h"
#include "platform/ScopedValue.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/PropertiesDialogRunner.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/dialogs/TQFRM_LocalizeStrings.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Binds each frame to a live definition object, drives its controls or calls its methods, and then
// reads the object back, so what counts is the stored property and not the look of a widget. The
// shared state is a fresh object type, added to the loaded definitions beside one that came with
// the library; the second fixture gives it three variables in a fixed order. Two tests run the
// whole properties dialog instead, where a handler set beforehand takes the place of the modal
// loop and must close the form. A frame shows what was stored when it was bound, so tests store
// first and bind afterwards, and bind a second frame to see a later state.
class ObjectTypeEditorTest : public ObjectTypeDefinitionsTest {
protected:
    void SetUp() override {
        // Must come first, since the base creates Holder and the definitions read in the next
        // line. The assertion below it ends this method on failure, and googletest then skips the
        // test body, so no test runs with Existing or Edited still null.
        ObjectTypeDefinitionsTest::SetUp();
        Types = Holder->ObjectTypeDefinitions()->ObjectTypes();
        ASSERT_GE(Types->Count(), 2);
        // Taken before the new type is added, so that index 0 is a type with the library's own
        // tables and options. The dialog tests need such a type, while the writing tests change
        // Edited.
        Existing = Types->ObjectType(0);
        Edited = Types->AddClassToCollection<TQClass_ObjectType>();
        Edited->SetDescriptor(QStringLiteral("TSTOT"));
        Edited->DisplayName_LocalizeStrings()->SetUIString(QStringLiteral("Test type"));
    }
    // The rows of a list whose caption ends with "[descriptor]" or equals it.
    static TQuarvoCxTreeListNode* RowEndingWith(const TQuarvoCxTreeList& AList, const QString& AText) {
        // The first match in list order wins. A search text with a leading blank, such as "
        // [TSTOT]", also demands a name before the bracket, whereas "[GONE]" matches a row that
        // consists of nothing else.
        for (TQuarvoCxTreeListNode* node : AList.AllNodes())
            if (node->Texts(0).endsWith(AText)) return node;
        return nullptr;
    }
    static QStringList Captions(const TQuarvoCxTreeList& AList) {
        QStringList result;
        for (const TQuarvoCxTreeListNode* node : AList.AllNodes()) result << node->Texts(0);
        return result;
    }
    // Does by hand what a click on the check box amounts to. The state is set before the signal
    // goes out, so a slot that reads the node already finds the new value; with the order reversed
    // it would store the old one.
    static void UserCheck(TQuarvoCxTreeList& AList, TQuarvoCxTreeListNode& ANode, bool AChecked) {
        ANode.SetChecked(AChecked);
        emit AList.NodeCheckChanged(&ANode);
    }

    // Borrowed pointers into the definitions behind Holder. They are null until SetUp and must not
    // be used once the base TearDown has reset Holder.
    TQClass_ObjectTypes* Types = nullptr;
    TQClass_ObjectType* Existing = nullptr;
    TQClass_ObjectType* Edited = nullptr;
};

// ---- the object-type editor ----

TEST_F(ObjectTypeEditorTest, TheEditorOpensInTheDefinitionsTreeAndTheOverviewElsewhere) {
    // The frame depends on where the type hangs. Inside the holder's tree it answers with its own
    // class, the editor; in the copy made below, which is a root without a holder, the same kind
    // of object answers with the system overview.
    EXPECT_EQ(Edited->GetFrameClass(nullptr), TQClass_ObjectType::Class());
    auto Definitions = Holder->ObjectTypeDefinitions()->CreateRootClassCopy<TQClass_ObjectTypeDefinitions>();
    EXPECT_EQ(Definitions->ObjectTypes()->ObjectType(0)->GetFrameClass(nullptr), TQFrame_ObjectTypeSystem::Class());

    QStringList Messages;
    int Answer = mrOk;
    QStringList Shown;
    // Has to be set before the dialog is started, because the call further down comes back only
    // after the handler has run. The lambda fills Shown by reference, so the results can be
    // checked once the form is gone.
    ExecModalHandler = PropertiesDialogHandler(
        [&](TDlg_TGProp& Form) {
            // the frames have no meta-object of their own: findChildren would take every frame
            for (QFrame* Child : Form.findChildren<QFrame*>())
                if (auto* Frame = dynamic_cast<TQFRM_ObjectType*>(Child);
                    Frame && Frame->isVisible() && Frame->GetPropertyClassObject() == Existing)
                    Shown << QString::number(Frame->OptionsList->Root()->Count()) + QLatin1Char('/') +
                                 QString::number(Frame->TablesList->Root()->Count() > 0);
            // Ends the form after the frames have been read, while they still exist. The cancel
            // result keeps the run to looking only.
            Form.done(mrCancel);
        },
        Messages, Answer);
    ExecutePropertiesDialog(Holder.get(), QString(), Existing, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, 900, 600,
                            300, nullptr, QEvent::None);
    // One entry means that exactly one visible editor was bound to Existing. "9/1" reads as nine
    // option rows, and 1 for the true result of the comparison that asks whether the tables list
    // has rows.
    EXPECT_EQ(Shown, QStringList{QStringLiteral("9/1")});
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
}

// A double click on a row of the tables list (checked and disabled) selects its table structure in the tree.
TEST_F(ObjectTypeEditorTest, ADoubleClickOnADisabledTableRowSelectsItsStructure) {
    QStringList Messages;
    int Answer = mrOk;
    // Both pointers are only compared after the dialog and not followed, so it does not matter
    // what closing the form does to the objects.
    const TQ_Quarvo* Wanted = nullptr;
    const TQ_Quarvo* Selected = nullptr;
    ExecModalHandler = PropertiesDialogHandler(
        [&](TDlg_TGProp& Form) {
            for (QFrame* Child : Form.findChildren<QFrame*>())
                if (auto* Frame = dynamic_cast<TQFRM_ObjectType*>(Child);
                    Frame && Frame->isVisible() && Frame->GetPropertyClassObject() == Existing) {
                    const std::vector<TQuarvoCxTreeListNode*> Rows = Frame->TablesList->AllNodes();
                    // Without a row there is nothing to click. The break still leads to the
                    // closing of the form, and the test then fails at the null check of Wanted
                    // instead of hanging in the dialog.
                    if (Rows.empty()) break;
                    TQuarvoCxTreeListNode* Row = Rows.front();
                    EXPECT_FALSE(Row->Enabled());
                    // Read before the double click, because the selection it causes may replace
                    // the frame together with its rows. After the click only the form itself is
                    // asked.
                    Wanted = static_cast<const TQ_Quarvo*>(Row->Data());
                    // visualRect gives viewport coordinates, which is why the double click goes to
                    // the viewport and not to the list widget. The centre of the cell stays clear
                    // of its edges.
                    const QRect Cell = Frame->TablesList->visualRect(Frame->TablesList->IndexOfNode(Row));
                    QTest::mouseDClick(Frame->TablesList->viewport(), Qt::LeftButton, {}, Cell.center());
                    // Lets posted events run, so that a selection which is not carried out
                    // directly within the click has taken place before it is read.
                    QCoreApplication::processEvents();
                    Selected = Form.ClassEditPanel->FrameHandler()->FrameSelectedClass();
                    break;
                }
            Form.done(mrCancel);
        },
        Messages, Answer);
    ExecutePropertiesDialog(Holder.get(), QString(), Existing, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, 900, 600,
                            300, nullptr, QEvent::None);
    ASSERT_NE(Wanted, nullptr);
    EXPECT_EQ(Selected, Wanted);
}

TEST_F(ObjectTypeEditorTest, ControlsWriteTheirPropertiesAtOnce) {
    // Stored before the frame is bound, since the dictionaries button is expected to be enabled
    // from the start and that needs a list that is not empty.
    Edited->ObjectTypeDictionaries()->AddString(QStringLiteral("QSOIL"));
    auto F = Bound<TQFRM_ObjectType>(Edited);
    EXPECT_EQ(F->tbx_Desc->maxLength(), 8);
    EXPECT_EQ(F->tbx_DisplayName->text(), QStringLiteral("Test type"));
    // The new type has no version sets, and the box then shows "1.0.0". The version test further
    // down adds a set and sees its number in the box instead.
    EXPECT_EQ(F->tbx_Version->text(), QStringLiteral("1.0.0"));

    // Nothing is posted and no focus changes between setting the text and reading the property, so
    // the write has to hang on the change of the text itself.
    F->tbx_Desc->setText(QStringLiteral("TST2"));
    EXPECT_EQ(Edited->Descriptor(), QStringLiteral("TST2"));
    F->tbx_DisplayName->setText(QStringLiteral("Renamed"));
    EXPECT_EQ(Edited->DisplayNameCLDefault(), QStringLiteral("Renamed"));
    F->cbx_CanInstall->click();
    EXPECT_TRUE(Edited->CanInstall());

    // options: bit i of the row carrying i
    ASSERT_EQ(F->OptionsList->Root()->Count(), 9);
    // The row is found by the number it carries and not by its position, so the order of the
    // options in the list is free to change. Checking the row with number 4 must give 1 << 4 = 16;
    // comparing the whole value also shows that no other bit was touched.
    for (TQuarvoCxTreeListNode* Row : F->OptionsList->AllNodes())
        if (Row->StateIndex() == 4) UserCheck(*F->OptionsList, *Row, true);
    EXPECT_EQ(Edited->Options(), 1u << 4);

    // the dictionaries button empties property 9 and is disabled then
    EXPECT_TRUE(F->btn_ObjectTypeDictionaries->isEnabled());
    F->btn_ObjectTypeDictionaries->click();
    EXPECT_EQ(Edited->ObjectTypeDictionaries()->Count(), 0);
    EXPECT_FALSE(F->btn_ObjectTypeDictionaries->isEnabled());
    // A second frame on the same object shows that the disabled state is worked out from the
    // stored list, and is not just left behind by the click in the first frame.
    EXPECT_FALSE(Bound<TQFRM_ObjectType>(Edited)->btn_ObjectTypeDictionaries->isEnabled());
}

TEST_F(ObjectTypeEditorTest, UnknownLinksAndDataTypesStayVisibleUntilUnchecked) {
    // One link without an object type behind it, one real link and one data type that does not
    // exist. A stored entry that cannot be resolved still gets a checked row, which gives the user
    // a way to remove it; if it were hidden, it would stay in the list unnoticed.
    Edited->LinkedObjectTypes()->AddString(QStringLiteral("GONE"));
    Edited->LinkedObjectTypes()->AddString(Existing->Descriptor());
    Edited->SystemDataTypes()->AddString(QStringLiteral("NODT"));
    auto F = Bound<TQFRM_ObjectType>(Edited);

    TQuarvoCxTreeListNode* Gone = RowEndingWith(*F->LinkedObjectTypesList, QStringLiteral("[GONE]"));
    ASSERT_NE(Gone, nullptr);
    // With no object to supply a name, the caption is the bracketed descriptor alone, without the
    // blank that separates name and descriptor in the known row below.
    EXPECT_EQ(Gone->Texts(0), QStringLiteral("[GONE]"));
    EXPECT_TRUE(Gone->Checked());
    EXPECT_EQ(Gone->ImageIndex(), 420);
    TQuarvoCxTreeListNode* Known =
        RowEndingWith(*F->LinkedObjectTypesList, QLatin1Char('[') + Existing->Descriptor() + QLatin1Char(']'));
    ASSERT_NE(Known, nullptr);
    EXPECT_TRUE(Known->Checked());
    EXPECT_EQ(Known->Texts(0), Existing->DisplayNameCLDefault() + QStringLiteral(" [") + Existing->Descriptor() + "]");
    // every object type is offered, the edited one included
    EXPECT_NE(RowEndingWith(*F->LinkedObjectTypesList, QStringLiteral(" [TSTOT]")), nullptr);

    // Only the unchecked descriptor may go. The real link is asked for as well, because a
    // write-back that rebuilt the list wrongly could lose it along with the unknown one.
    UserCheck(*F->LinkedObjectTypesList, *Gone, false);
    EXPECT_FALSE(Edited->LinkedObjectTypes()->HasString(QStringLiteral("GONE"), false));
    EXPECT_TRUE(Edited->LinkedObjectTypes()->HasString(Existing->Descriptor(), false));

    // the stored unknown data type comes first (checked first)
    ASSERT_GT(F->SystemDataTypesList->Root()->Count(), 0);
    TQuarvoCxTreeListNode* First = F->SystemDataTypesList->Root()->Items(0);
    EXPECT_EQ(First->Texts(0), QStringLiteral("[NODT]"));
    EXPECT_TRUE(First->Checked());
    EXPECT_EQ(First->ImageIndex(), 420);
    // Starts at 1 because row 0 is the stored entry. Nothing else was stored, so each row after it
    // has to be unchecked.
    for (int i = 1; i < F->SystemDataTypesList->Root()->Count(); ++i)
        EXPECT_FALSE(F->SystemDataTypesList->Root()->Items(i)->Checked()) << i;
    UserCheck(*F->SystemDataTypesList, *First, false);
    EXPECT_EQ(Edited->SystemDataTypes()->Count(), 0);
    // A library may offer no data types of its own, in which case the checking direction has no
    // row to work on and is left out.
    if (F->SystemDataTypesList->Root()->Count() > 1) {
        TQuarvoCxTreeListNode* Offered = F->SystemDataTypesList->Root()->Items(1);
        UserCheck(*F->SystemDataTypesList, *Offered, true);
        ASSERT_EQ(Edited->SystemDataTypes()->Count(), 1);
        // What gets stored is the text between the brackets and not the caption: a row "Name
        // [ABC]" puts "ABC" into the list.
        EXPECT_TRUE(Offered->Texts(0).endsWith(QLatin1Char('[') + Edited->SystemDataTypes()->GetString(0) + "]"));
    }
}

TEST_F(ObjectTypeEditorTest, ADocumentDescriptionShowsNoLinksDataTypesOrStandards) {
    Edited->LinkedObjectTypes()->AddString(Existing->Descriptor());
    Edited->SystemDataTypes()->AddString(QStringLiteral("NODT"));
    Edited->TRCList()->AddID(1);
    // A control taken before the option is set. It shows that ID 1 does produce a row, so that the
    // zero expected below comes from the option and not from an ID the list does not know.
    EXPECT_GT(Bound<TQFRM_ObjectType>(Edited)->TRCList->Root()->Count(), 0);
    // The frame is bound again after this, because the lists are judged as they are filled for the
    // new option. Only the display is checked; the test says nothing about whether the stored
    // links and data types are kept.
    Edited->SetItemOption(3, 7, true);
    auto F = Bound<TQFRM_ObjectType>(Edited);
    EXPECT_EQ(F->LinkedObjectTypesList->Root()->Count(), 0);
    EXPECT_EQ(F->SystemDataTypesList->Root()->Count(), 0);
    EXPECT_EQ(F->TRCList->Root()->Count(), 0);
}

TEST_F(ObjectTypeEditorTest, TwoObjectTypesOfOneNameAreToldApartByTheirDescriptors) {
    // Gets the same display name as Edited, so "Test type" alone would stand in the list twice.
    // The descriptor in the caption is all that tells the user which of the two rows is which.
    auto* Twin = Types->AddClassToCollection<TQClass_ObjectType>();
    Twin->SetDescriptor(QStringLiteral("TWIN"));
    Twin->DisplayName_LocalizeStrings()->SetUIString(QStringLiteral("Test type"));
    // Captions copies the texts, so they outlive the frame, which is a temporary and is gone at
    // the end of this statement.
    const QStringList Shown = Captions(*Bound<TQFRM_ObjectType>(Edited)->LinkedObjectTypesList);
    EXPECT_TRUE(Shown.contains(QStringLiteral("Test type [TSTOT]")));
    EXPECT_TRUE(Shown.contains(QStringLiteral("Test type [TWIN]")));
}

TEST_F(ObjectTypeEditorTest, TheVersionMustBeOneToThreeWholeNumbers) {
    QStringList Messages;
    // Answers each message box with OK and records its text, so that a refused version can be
    // checked together with the message shown for it.
    ExecModalHandler = [&](QDialog& D) {
        Messages << MessageRecord(D);
        return int(mrOk);
    };
    auto F = Bound<TQFRM_ObjectType>(Edited);
    // Remembered to show that checking a version, valid or not, leaves the options of the type as
    // they were.
    const quint32 Options = Edited->Options();
    // One, two and three parts pass. The refused cases are an empty text, a fourth part and a part
    // that is not a number.
    const struct {
        const char* Version;
        bool Valid;
    } Cases[] = {{"1", true}, {"1.2", true}, {"1.2.3", true}, {"", false}, {"1.2.3.4", false}, {"1.x", false}};
    for (const auto& Case : Cases) {
        // Emptied in each round, so a refused version has to bring exactly one message and an
        // accepted one none, whatever the round before recorded.
        Messages.clear();
        EXPECT_EQ(F->CheckVersion(QLatin1String(Case.Version), true), Case.Valid) << Case.Version;
        EXPECT_EQ(Messages, Case.Valid ? QStringList() : QStringList{GetText(1635) + "|" + GetText(8751).simplified()})
            << Case.Version;
    }
    // With false as second argument the check refuses silently. The last round of the loop, "1.x",
    // left one message in the list, so the size must still be 1 afterwards.
    EXPECT_FALSE(F->CheckVersion(QStringLiteral("1.x"), false));
    EXPECT_EQ(Messages.size(), 1);
    EXPECT_EQ(Edited->Options(), Options);
    // the object type's own version: the highest readable one of its version sets
    auto* Set = Edited->ObjectTypeVersionOptionSets()->AddClassToCollection<TQClass_ObjectTypeVersionOptionSet>();
    Set->SetVersionStr(QStringLiteral("2.1"));
    auto G = Bound<TQFRM_ObjectType>(Edited);
    EXPECT_EQ(G->tbx_Version->text(), QStringLiteral("2.1"));
    EXPECT_TRUE(G->FrameIsValid(true));
}

// ---- the variables ----

class ObjectTypeVarsEditorTest : public ObjectTypeEditorTest {
protected:
    void SetUp() override {
        ObjectTypeEditorTest::SetUp();
        Vars = Edited->ObjectTypeVars();
        // Clears whatever a new type brings along, so that the indexes are fixed for the tests: 0
        // is CALC of kind 1, 1 is TEXT of kind 7 and 2 is MACRO of kind 15.
        Vars->FreeAll();
        AddVar("CALC", "Calculated", 1, 0);
        AddVar("TEXT", "Log text", 7, 0);
        AddVar("MACRO", "Macro", 15, 0);
    }
    // Sets the plain name in property 2 and keeps it apart from the translations. The German text
    // is given to each variable as a marker: if it is missing after the grid has written its rows
    // back, the write-back has lost the translations. The returned pointer should not be kept
    // across a write-back, which may replace the variables.
    TQClass_ObjectTypeVar* AddVar(const char* ADesc, const char* AName, int AType, int ALanguage) {
        auto* Var = Vars->AddClassToCollection<TQClass_ObjectTypeVar>();
        Var->SetDescriptor(QLatin1String(ADesc));
        Var->SetPVString(2, QLatin1String(AName));
        Var->SetVarType(AType);
        Var->SetVarLanguage(qint16(ALanguage));
        Var->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_german, QStringLiteral("Deutsch"));
        return Var;
    }
    // Reads the collection and not the grid, so a changed order here proves that the rows have
    // been written back.
    QStringList Descriptors() const {
        QStringList Result;
        for (int i = 0; i < Vars->Count(); ++i) Result << Vars->Var(i)->Descriptor();
        return Result;
    }
    // Shows the frame at a real size and lets the events run before handing it over, since the
    // tests go on to focus rows and edit cells. The caller has to keep the pointer for as long as
    // it uses the grid.
    std::unique_ptr<TQFRM_ObjectTypeVars> Show() {
        auto F = Bound<TQFRM_ObjectTypeVars>(Vars);
        F->resize(800, 600);
        F->show();
        QCoreApplication::processEvents();
        return F;
    }

    TQClass_ObjectTypeVars* Vars = nullptr;
};

TEST_F(ObjectTypeVarsEditorTest, TheGridShowsOneTaggedRowPerVariableInTheFieldOrder) {
    auto F = Show();
    ASSERT_NE(F->VarsTable(), nullptr);
    ASSERT_EQ(F->VarsTable()->RecordCount(), 3);
    const TQClass_Record* Second = F->VarsTable()->GetRecord(1);
    // The tag ties a grid row to its variable. The kind is held as text in the record, hence "7"
    // in field 2 and not a number.
    EXPECT_EQ(Second->QuarvoTag, Vars->Var(1));
    EXPECT_EQ(Second->GetValue(0), QStringLiteral("TEXT"));
    EXPECT_EQ(Second->GetValue(2), QStringLiteral("7"));
    // Columns and record fields are numbered differently. The first column shows field 2, the
    // kind, and the language is field 4 but stands in column 3, so a record must be addressed by
    // field and not by the column seen on screen.
    std::vector<int> Fields;
    TQuarvoCxTableView* View = F->Grid->QuarvoRootLevelView();
    for (int c = 0; c < View->ColumnCount(); ++c) Fields.push_back(View->ColumnFieldIndex(c));
    EXPECT_EQ(Fields, (std::vector<int>{2, 0, 1, 4, 3}));
    EXPECT_EQ(F->grp_Localize->title(), GetText(1880));
    // the type dictionary decodes the stored caption
    const TQClass_Dictionary* Types = FindLoadedDictionary(QStringLiteral("%IMDVTY"));
    ASSERT_NE(Types, nullptr);
    EXPECT_EQ(Types->SEARCH_DefaultLong(QStringLiteral("28"), false),
              QStringLiteral("Makros GENERELLES Überschreiben von Datenfeldinhalten"));
    // the grid shows the captions of kind and language
    EXPECT_EQ(F->VarsTable()->Edit_ContentToDisplayControl(Second, 2), QStringLiteral("Well: Standard-Bohrlochtext"));
    EXPECT_EQ(F->VarsTable()->Edit_ContentToDisplayControl(Second, 4), QStringLiteral("Standardsprache der Objektart"));
    ASSERT_NE(FindLoadedDictionary(QStringLiteral("%IMDVTL")), nullptr);
    EXPECT_EQ(FindLoadedDictionary(QStringLiteral("%IMDVTL"))->SEARCH_DefaultLong(QStringLiteral("0"), false),
              QStringLiteral("Standardsprache der Objektart"));
}

TEST_F(ObjectTypeVarsEditorTest, LanguageEditingAndBoldRowsFollowTheVariableKind) {
    auto F = Show();
    TQClass_Table& T = *F->VarsTable();
    // Three outcomes are covered: kinds 7, 5 and 14 let the language be edited, kinds 1 and 12 are
    // shown bold, and kinds 15 and 13 are neither. No kind in the table is both.
    const struct {
        int Type;
        bool LanguageEditable;
        bool Bold;
    } Cases[] = {{7, true, false},  {5, true, false},   {14, true, false}, {15, false, false},
                 {1, false, true},  {12, false, true},  {13, false, false}};
    for (const auto& Case : Cases) {
        // Only the cell is overwritten and nothing is posted, so the variable behind the row keeps
        // kind 1. The answers have to follow the record, otherwise the language cell would react
        // only after the row had been stored.
        T.GetRecord(0)->SetValue(2, QString::number(Case.Type));
        EXPECT_EQ(F->CanEditCell(T.GetRecord(0), 4), Case.LanguageEditable) << Case.Type;
        EXPECT_TRUE(F->CanEditCell(T.GetRecord(0), 3)) << Case.Type;
        EXPECT_EQ(F->CellBold(T.GetRecord(0), 0), Case.Bold) << Case.Type;
        EXPECT_EQ(F->CellBold(T.GetRecord(0), 1), Case.Bold) << Case.Type;
        EXPECT_FALSE(F->CellBold(T.GetRecord(0), 3)) << Case.Type;
    }
    // the grid asks the frame
    T.GetRecord(0)->SetValue(2, QStringLiteral("15"));
    // Both answers are asked for through the grid, since a grid that ignored the frame and gave a
    // fixed answer would still match one of them.
    EXPECT_FALSE(F->Grid->State_CanEditCell(T.GetRecord(0), 4));
    T.GetRecord(0)->SetValue(2, QStringLiteral("7"));
    EXPECT_TRUE(F->Grid->State_CanEditCell(T.GetRecord(0), 4));
}

TEST_F(ObjectTypeVarsEditorTest, InsertingAddsAVariableAtOnceAndMovesWriteTheRowsBack) {
    auto F = Show();
    F->Grid->AppendRecord();
    ASSERT_EQ(F->VarsTable()->RecordCount(), 4);
    EXPECT_EQ(Vars->Count(), 4);
    // The variable exists as soon as the row does, and the row already carries it as its tag.
    // Without that tie the new row would have nothing to edit until the next write-back.
    EXPECT_EQ(F->VarsTable()->GetRecord(3)->QuarvoTag, Vars->Var(3));
    F->VarsTable()->GetRecord(3)->SetValue(0, QStringLiteral("NEW"));
    F->Grid->CancelDataEdit(false);
    F->Grid->BeginDataEdit();

    // the first row up: nothing moves, but the table is written back
    F->Grid->SetFocusedQuarvoRecordIndex(0);
    F->Btn_MoveUpClick();
    // The expected list is cut to the number of variables present: with four of them NEW is asked
    // for too, with three only the older ones are.
    EXPECT_EQ(Descriptors(), (QStringList{"CALC", "TEXT", "MACRO", "NEW"}).mid(0, Vars->Count()));
    // the translations box edits the focused row's variable, never one the write-back freed
    const auto TranslationsOfFocused = [&]() -> const TQ_Quarvo* {
        // Looks the variable up again on each call, because a write-back gives the records new
        // tags. The result is null when no row is focused or the tag is no variable.
        const TQClass_Record* Focused = F->Grid->FocusedQuarvoRecord();
        const auto* Var = Focused ? dynamic_cast<const TQClass_ObjectTypeVar*>(
                                        static_cast<const TQ_Quarvo*>(Focused->QuarvoTag))
                                  : nullptr;
        return Var ? Var->DisplayName_LocalizeStrings() : nullptr;
    };
    // Row 0 is CALC, so moving it down turns CALC, TEXT, MACRO into TEXT, CALC, MACRO, and the
    // focus goes along to index 1. A second press would therefore move the same variable on.
    F->Grid->SetFocusedQuarvoRecordIndex(0);
    F->Btn_MoveDownClick();
    EXPECT_EQ(Descriptors().mid(0, 3), (QStringList{"TEXT", "CALC", "MACRO"}));
    EXPECT_EQ(F->Grid->FocusedQuarvoRecordIndex(), 1);
    ASSERT_NE(F->SubFrameLoc, nullptr);
    EXPECT_EQ(F->SubFrameLoc->GetPropertyClassObject(), TranslationsOfFocused());
    const int Last = F->VarsTable()->RecordCount() - 1;
    const QStringList Before = Descriptors();
    // The lower edge: the last row has nothing below it, so the order must come out as it went in.
    F->Grid->SetFocusedQuarvoRecordIndex(Last);
    F->Btn_MoveDownClick();
    EXPECT_EQ(Descriptors(), Before);
    // the records carry the new variables, whose translations survived
    for (int i = 0; i < Vars->Count(); ++i) EXPECT_EQ(F->VarsTable()->GetRecord(i)->QuarvoTag, Vars->Var(i)) << i;
    EXPECT_EQ(Vars->Var(0)->DisplayName_LocalizeStrings()->GetString(TResourceLanguage::gstr_german),
              QStringLiteral("Deutsch"));

    // Row 0 is TEXT after the move above, so CALC and MACRO are left in front. The translations
    // box has to switch to the row that now has the focus, as the variable it was editing is gone.
    F->Grid->SetFocusedQuarvoRecordIndex(0);
    F->Btn_DeleteClick();
    EXPECT_EQ(Descriptors().mid(0, 2), (QStringList{"CALC", "MACRO"}));
    ASSERT_NE(F->SubFrameLoc, nullptr);
    EXPECT_EQ(F->SubFrameLoc->GetPropertyClassObject(), TranslationsOfFocused());
    EXPECT_EQ(Vars->Count(), F->VarsTable()->RecordCount());
}

TEST_F(ObjectTypeVarsEditorTest, APostedNameBecomesThePlainNameAndTheInterfaceTranslation) {
    auto F = Show();
    F->Grid->SetFocusedQuarvoRecordIndex(1);
    QCoreApplication::processEvents();
    ASSERT_NE(F->SubFrameLoc, nullptr);
    EXPECT_EQ(F->SubFrameLoc->objectName(), QStringLiteral("SubFrameLoc"));
    EXPECT_EQ(F->SubFrameLoc->GetPropertyClassObject(), Vars->Var(1)->DisplayName_LocalizeStrings());

    F->VarsTable()->GetRecord(1)->SetValue(1, QStringLiteral("Renamed text"));
    F->RecordPosted();
    // Posting drops the translations frame, so a pointer to it taken before must not be used
    // afterwards. The variable is likewise fetched by index again in the next line.
    EXPECT_EQ(F->SubFrameLoc, nullptr);
    const TQClass_ObjectTypeVar* Var = Vars->Var(1);
    EXPECT_EQ(Var->GetPVString(2), QStringLiteral("Renamed text"));
    // One typed name lands in two places, the plain name and the text of the interface language.
    // The German text is left alone, so renaming in the grid does not overwrite the other
    // translations.
    EXPECT_EQ(Var->DisplayName_LocalizeStrings()->GetUIString(CurrentUILanguage), QStringLiteral("Renamed text"));
    EXPECT_EQ(Var->DisplayName_LocalizeStrings()->GetString(TResourceLanguage::gstr_german), QStringLiteral("Deutsch"));
    EXPECT_TRUE(F->FrameIsValid(true));
}

TEST_F(ObjectTypeVarsEditorTest, AVariableNamedOnlyByTranslationsKeepsItsNameThroughAWriteBack) {
    // The plain name is empty and the name exists only as a translation. As the fourth variable it
    // is row 3, where the grid must fall back to the translated text; the write-back then must not
    // replace that name with the empty one.
    TQClass_ObjectTypeVar* Translated = AddVar("TRANS", "", 3, 0);
    Translated->DisplayName_LocalizeStrings()->SetUIString(QStringLiteral("Translated name"));
    auto F = Show();
    EXPECT_EQ(F->VarsTable()->GetRecord(3)->GetValue(1), QStringLiteral("Translated name"));
    F->WriteTableBack();
    EXPECT_EQ(Vars->Var(3)->DisplayNameCLDefault(), QStringLiteral("Translated name"));
    EXPECT_EQ(Vars->Var(3)->DisplayName_LocalizeStrings()->GetString(TResourceLanguage::gstr_german),
              QStringLiteral("Deutsch"));
}

TEST_F(ObjectTypeVarsEditorTest, TwoStandardsOfOneNameGetTheirIdsInTheLanguageDictionary) {
    // Works on a copy, since the global list is kept from test to test and the renaming below
    // would otherwise stay in it.
    auto Standards = GlobalTranslationTypes->CreateRootClassCopy<TQClass_TranslationTypes>();
    auto* First = dynamic_cast<TQClass_TranslationType*>(Standards->CollectionItemClass(0));
    auto* Second = dynamic_cast<TQClass_TranslationType*>(Standards->CollectionItemClass(1));
    ASSERT_TRUE(First && Second);
    Second->SetTranslationName(First->TranslationName());
    // Puts the copy in place of the global list until the end of the test. It is declared after
    // Standards and so destroyed before it, which means the old pointer is back before the copy is
    // freed.
    ScopedValue<TQClass_TranslationTypes*> Guard(GlobalTranslationTypes, Standards.get());
    // The dictionaries take their entries from the global list, so they have to be built again
    // after the swap for the renamed entry to show up.
    CreateObjectTypeVarDictionaries();
    const TQClass_Dictionary* Languages = FindLoadedDictionary(QStringLiteral("%IMDVTL"));
    ASSERT_NE(Languages, nullptr);
    // The first of the two keeps the bare name and only the later one gets its number added, for
    // example "Name" and "Name [5]". Both can then be told apart in the language column.
    EXPECT_EQ(Languages->SEARCH_DefaultLong(QString::number(First->TranslationID()), false), First->TranslationName());
    EXPECT_EQ(Languages->SEARCH_DefaultLong(QString::number(Second->TranslationID()), false),
              First->TranslationName() + QStringLiteral(" [") + QString::number(Second->TranslationID()) + "]");
}

// ---- the comparison views ----

TEST_F(ObjectTypeVarsEditorTest, AComparisonShowsTheVariablesReadOnly) {
    auto Compared = CreateRoot<TQClass_Compare_ObjectType>();
    auto* ComparedVars = Compared->GetObjectAs<TQClass_ObjectTypeVars>(4);
    ASSERT_NE(ComparedVars, nullptr);
    // Fills the comparison's own collection from Vars. The variable added next is the fourth, and
    // its 14-character descriptor has to appear in full in the single view.
    ComparedVars->AssignClass(Vars);
    auto* Long = ComparedVars->AddClassToCollection<TQClass_ObjectTypeVar>();
    Long->SetDescriptor(QStringLiteral("LONGDESCRIPTOR"));
    Long->SetVarType(7);
    Long->SetVarLanguage(2);
    Long->SetObjectTypeVarValue(QStringLiteral("value"));

    EXPECT_EQ(ComparedVars->GetFrameClass(nullptr), TQFrame_ObjectTypeVarsCompare::Class());
    EXPECT_NE(Vars->GetFrameClass(nullptr), TQFrame_ObjectTypeVarsCompare::Class());
    EXPECT_EQ(FindPropertyFrameClass(QStringLiteral("TQFRM_ObjectTypeVarsCompare")),
              TQFRM_ObjectTypeVarsCompare::Class());

    // the dictionaries exist although no editor ran
    QuarvoDictionaryRegistration->UnLoadDictionary(QStringLiteral("%IMDVTY"));
    auto G = Bound<TQFRM_ObjectTypeVarsCompare>(ComparedVars);
    EXPECT_NE(FindLoadedDictionary(QStringLiteral("%IMDVTY")), nullptr);
    ASSERT_EQ(G->VarsTable()->RecordCount(), 4);
    EXPECT_EQ(G->findChildren<TQuarvoSpeedButton*>().size(), 0);
    for (QFrame* Child : G->findChildren<QFrame*>()) EXPECT_EQ(dynamic_cast<TQFRM_LocalizeStrings*>(Child), nullptr);
    // Goes the whole way an edit would take, with the value set, the row posted and the frame
    // validated. CALC must still be stored at the end, so none of these steps may write back here.
    G->VarsTable()->GetRecord(0)->SetValue(0, QStringLiteral("CHANGED"));
    G->Grid->PostDataEdit();
    G->FrameIsValid(true);
    EXPECT_EQ(ComparedVars->Var(0)->Descriptor(), QStringLiteral("CALC"));

    auto V = Bound<TQFRM_ObjectTypeVar>(Long);
    EXPECT_EQ(V->tbx_Desc->text(), QStringLiteral("LONGDESCRIPTOR"));
    // The single view shows the stored numbers as they are, 7 and 2, whereas the grid shows their
    // captions.
    EXPECT_EQ(V->tbx_Type->text(), QStringLiteral("7"));
    EXPECT_EQ(V->tbx_Language->text(), QStringLiteral("2"));
    EXPECT_EQ(V->mem_Value->toPlainText(), QStringLiteral("value"));
    // The box accepts the text, but nothing is connected to store it. In the editing frames the
    // same call changes the property at once.
    V->tbx_Desc->setText(QStringLiteral("X"));
    EXPECT_EQ(Long->Descriptor(), QStringLiteral("LONGDESCRIPTOR"));
}

// ---- the input categories ----

TEST_F(ObjectTypeEditorTest, ACategoryCodeIsStoredTrimmedAndCaptionedWithItsName) {
    auto* Category = Edited->InputCategories()->AddClassToCollection<TQClass_ObjectTypeInputCategory>();
    Category->SetCategoryName(QStringLiteral("Field"));
    auto F = Bound<TQFRM_ObjectTypeInputCategory>(Category);
    EXPECT_EQ(F->LBCode->text(), GetTextColon(1778));
    // The code is trimmed on its way into the property, while the user is still typing. The
    // caption below is put together from code and name, so stray blanks would otherwise show up in
    // the tree.
    F->EDCode->setText(QStringLiteral("  F1 "));
    EXPECT_EQ(Category->CategoryCode(), QStringLiteral("F1"));
    EXPECT_EQ(Category->GetUserClassName(), QStringLiteral("F1: Field"));
    F->EDName->setText(QStringLiteral(" Lab "));
    // Blanks around the name do not reach the caption either: " Lab " gives "F1: Lab".
    EXPECT_EQ(Category->GetUserClassName(), QStringLiteral("F1: Lab"));
    EXPECT_EQ(Category->GetImageIndex(), 334);
}

} // namespace
