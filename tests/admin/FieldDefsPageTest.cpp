// The page of the field definitions of a table structure: the grid over the definitions, its row checks, the
// buttons and what leaving the page writes into the collection.
#include "admin/UserPageHost.h"
#include "admin/frames/TQFRM_FieldDefs_LocStrs.h"
#include "base/QuarvoTexts.h"
#include "core/TTQ_ValidInfo.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/QuarvoShellDialogs.h"
#include "support/PropertiesDialogRunner.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QTableView>

namespace quarvo::test {
namespace {

// Drives the page that edits field definitions through a table: the definitions are shown as
// records, a row that passes its check is written back to the collection, and leaving the page
// checks and writes all of them. The fixture owns the definitions and catches every modal dialog,
// noting it in Messages and replying with Answer; tests that work inside a dialog install a
// handler of their own. Fields must be added before the page is made, as the page takes its rows
// from the collection. Record fields are addressed by number: 1 is the short name, 5 the position,
// 6 the options, 7 the long name, 10 the unit and 11 the format.
class FieldDefsPageTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // The structures are global and may exist already from an earlier test, so they are
        // created only once.
        if (!QuarvoSystemStructures) CreateSystemStructures(); // the grid's structure is the system's "LOCSTRS"
        ExecModalHandler = [this](QDialog& ADialog) {
            Messages << MessageRecord(ADialog);
            return Answer;
        };
    }
    // ACnt is the position by which the grid sorts. The long name is the short one in lower case,
    // so a test can tell which of the two it reads. The definition is returned so that further
    // setters can be chained to it.
    TQClass_FieldDef* Add(const char* AName, const char* AType, int ADec, int ACnt, const char* AUnit = "") {
        TQClass_FieldDef* Def = Defs->AddField(QString::fromLatin1(AName), QString::fromLatin1(AType), 10, ADec,
                                               ACnt, 0, QString::fromLatin1(AName).toLower());
        Def->SetField_Unit(QString::fromLatin1(AUnit));
        return Def;
    }
    // Keeps the order of the collection, so a comparison also shows how the fields were sorted.
    QStringList Names() const {
        QStringList Result;
        for (int i = 0; i < Defs->Count(); ++i) Result << Defs->GetFieldName(i);
        return Result;
    }
    // The row check of the record with the short name typed into it.
    static TTQ_ValidInfo Typed(TQFRM_FieldDefs_LocStrs& APage, int ARow, const QString& AName) {
        TQClass_Record* Record = APage.EditTable()->GetRecord(ARow);
        // Sets the short name directly in the record and then calls the row check, without an
        // editor in the grid. If the check succeeds, the row is written back to Defs as well.
        Record->SetValue(1, AName);
        TTQ_ValidInfo Info;
        APage.Grid_RecordValidate(Record, Info);
        return Info;
    }
    std::unique_ptr<TQClass_FieldDefs> Defs = CreateRoot<TQClass_FieldDefs>();
    QStringList Messages;
    // The reply to every dialog the fixture's handler catches; a test sets it to mrYes where a
    // question has to be confirmed.
    int Answer = mrOk;
};

TEST_F(FieldDefsPageTest, TheGridShowsTheFieldsByPositionAndLeavingThePageWritesThemSortedByPosition) {
    // Added with positions 3, 1 and 2, so the order of adding cannot be mistaken for the sorted
    // order.
    Add("ZTOP", "N", 2, 3);
    Add("SOIL", "C", 0, 1);
    Add("DEPTH", "N", 2, 2);
    auto Page = PageOn<TQFRM_FieldDefs_LocStrs>(*Defs);
    EXPECT_EQ(Page->grp_Localize->title(), GetText(1880));
    EXPECT_EQ(Page->OptionTexts().size(), 25);
    EXPECT_EQ(Page->OptionTexts()[8], QStringLiteral("veraltet"));
    EXPECT_EQ(Page->EditGrid->QuarvoRootLevelView()->ColumnCount(), 12) << "the fields 1 to 12";
    EXPECT_EQ(Page->EditGrid->QuarvoRootLevelView()->ViewSettingsName(),
              QStringLiteral("ChildWindows\\LOCEDIT|ViewSettings|ObjectTable:QOTEditor"));
    TQClass_Table* Table = Page->EditTable();
    ASSERT_EQ(Table->RecordCount(), 3);
    EXPECT_EQ(Table->GetRecord(0)->GetValue(1), QStringLiteral("SOIL"));
    EXPECT_EQ(Table->GetRecord(0)->GetValue(7), QStringLiteral("soil"));
    // Field 0 carries the name too, but it is not among the columns shown, which begin with field
    // 1.
    EXPECT_EQ(Table->GetRecord(2)->GetValue(0), QStringLiteral("ZTOP"));
    // the position of the first row moves it behind the others
    Table->GetRecord(0)->SetValue(5, QStringLiteral("9"));
    Table->GetRecord(0)->SetValue(7, QStringLiteral("Soil group"));
    // The positions are now 9 for SOIL, 2 for DEPTH and 3 for ZTOP, which gives DEPTH, ZTOP, SOIL.
    // The gap between 3 and 9 does no harm.
    EXPECT_TRUE(Page->FrameIsValid(true));
    EXPECT_EQ(Names(), QStringList({"DEPTH", "ZTOP", "SOIL"}));
    EXPECT_EQ(Defs->FindFieldDef(QStringLiteral("SOIL"))->Field_Long(), QStringLiteral("Soil group"));
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
}

TEST_F(FieldDefsPageTest, ARowIsPostedWithAnUpperCaseValidShortNameAndRefusedOtherwise) {
    Add("DEPTH", "N", 2, 1);
    auto Page = PageOn<TQFRM_FieldDefs_LocStrs>(*Defs);
    // The name is trimmed and put in upper case before it is checked: " x " becomes "X". Ten
    // characters are still accepted.
    for (const char* Accepted : {"depth", " x ", "X_1", "ABCDEFGHIJ"}) {
        const TTQ_ValidInfo Info = Typed(*Page, 0, QString::fromUtf8(Accepted));
        EXPECT_TRUE(Info.IsValid) << Accepted;
        EXPECT_EQ(Defs->GetFieldName(0), QString::fromUtf8(Accepted).trimmed().toUpper()) << Accepted;
    }
    // In turn: eleven characters, a digit first, an underscore first, a letter outside A to Z, a
    // blank inside, and nothing at all. The definition keeps "ABCDEFGHIJ", the last name accepted
    // by the loop above, so the order of the two loops matters.
    for (const char* Refused : {"ABCDEFGHIJK", "1A", "_A", "MÜLL", "A B", ""}) {
        const TTQ_ValidInfo Info = Typed(*Page, 0, QString::fromUtf8(Refused));
        EXPECT_FALSE(Info.IsValid) << Refused;
        EXPECT_EQ(Info.ErrorMessage, GetTextFmt(8616, {QString::fromUtf8(Refused).trimmed().toUpper()})) << Refused;
        EXPECT_EQ(Defs->GetFieldName(0), QStringLiteral("ABCDEFGHIJ")) << "a refused row is not written back";
    }
    // "select" is well formed but reserved, which gives a message of its own instead of the one
    // for a malformed name.
    const TTQ_ValidInfo Reserved = Typed(*Page, 0, QStringLiteral("select"));
    EXPECT_FALSE(Reserved.IsValid);
    EXPECT_EQ(Reserved.ErrorMessage, GetTextFmt(5148, {QStringLiteral("SELECT")}));
}

TEST_F(FieldDefsPageTest, TheButtonsFollowTheFocusedRowAndTheTranslationsShowItsLongName) {
    Add("NUM0", "N", 0, 1);
    Add("NUM2", "N", 2, 2);
    // TEXT has two decimals like NUM2, so its disabled unit button shows that the type counts as
    // well as the decimals.
    Add("TEXT", "C", 2, 3)->SetField_Dic(QStringLiteral("SOILS"));
    auto Page = PageOn<TQFRM_FieldDefs_LocStrs>(*Defs);
    struct Case {
        int Row;
        bool Unit;
        bool Dictionary;
    };
    for (const Case c : {Case{1, true, false}, Case{0, false, false}, Case{2, false, true}}) {
        Page->EditGrid->SetFocusedQuarvoRecordIndex(c.Row);
        // The focus handler is called directly with the same record, so the check does not rely on
        // the grid's own notification.
        Page->Grid_FocusedRecordChanged(Page->EditTable()->GetRecord(c.Row));
        EXPECT_EQ(Page->Btn_Unit->isEnabled(), c.Unit) << c.Row;
        EXPECT_EQ(Page->Btn_DictionaryInput->isEnabled(), c.Dictionary) << c.Row;
        ASSERT_NE(Page->SubFrameLoc, nullptr);
        // Compares pointers: the translations page must edit the very strings of the focused
        // definition, not equal ones.
        EXPECT_EQ(Page->SubFrameLoc->GetPropertyClassObject(), Defs->FieldDef(c.Row)->Field_LongLocalizeStrings());
    }
    // writing back replaces the definitions: the translations follow the new one
    Typed(*Page, 2, QStringLiteral("TEXT"));
    EXPECT_EQ(Page->SubFrameLoc->GetPropertyClassObject(), Defs->FieldDef(2)->Field_LongLocalizeStrings());
}

TEST_F(FieldDefsPageTest, AMetreFieldWithoutDisplayUnitsWarnsWhenPostedAndKeepsThePageInvalid) {
    // The two units differ only in case. Only "m" calls for display units; the field with "M"
    // gives no message.
    Add("DEPTH", "N", 2, 1, "m");
    Add("DIAM", "N", 2, 2, "M");
    auto Page = PageOn<TQFRM_FieldDefs_LocStrs>(*Defs);
    const QString Missing = GetTextFmt(9354, {QStringLiteral("depth [DEPTH]")});
    // The missing units do not refuse the row: it is valid and written back, and the message is
    // only shown beside it.
    EXPECT_TRUE(Typed(*Page, 0, QStringLiteral("depth")).IsValid);
    EXPECT_TRUE(Typed(*Page, 1, QStringLiteral("diam")).IsValid);
    EXPECT_EQ(Messages, QStringList({GetText(8369) + u'|' + Missing.simplified()}));
    Messages.clear();
    // What was only a warning when the row was posted now keeps the page from being left.
    EXPECT_FALSE(Page->FrameIsValid(true));
    EXPECT_EQ(Messages, QStringList({GetText(8369) + u'|' + Missing.simplified()}));
    // The definition is fetched from the collection again because posting has replaced the one
    // returned by Add. A single display unit is enough to make the page valid.
    Defs->FieldDef(0)->Field_ParameterViews()->AddClassToCollection<TQClass_ParameterView>()->SetUnitSymbol(
        QStringLiteral("cm"));
    Messages.clear();
    EXPECT_TRUE(Page->FrameIsValid(true));
    EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(FieldDefsPageTest, LeavingThePageRefusesAnInvalidNameAndOnlyWarnsOfAReservedOne) {
    Add("ORDER", "C", 0, 1);
    auto Page = PageOn<TQFRM_FieldDefs_LocStrs>(*Defs);
    // The row check refuses a reserved name, but leaving the page only reports it and returns
    // true, so a structure that already has such a field can still be left.
    EXPECT_TRUE(Page->FrameIsValid(true));
    EXPECT_EQ(Messages, QStringList({GetText(2787) + u'|' + GetTextFmt(5148, {QStringLiteral("ORDER")}).simplified()}));
    // Changes the record without posting the row, so it is the check on leaving that has to find
    // the bad name.
    Page->EditTable()->GetRecord(0)->SetValue(1, QStringLiteral("9x"));
    Messages.clear();
    EXPECT_FALSE(Page->FrameIsValid(true));
    EXPECT_EQ(Messages, QStringList({GetText(2787) + u'|' + GetTextFmt(8616, {QStringLiteral("9X")}).simplified()}));
}

TEST_F(FieldDefsPageTest, ANewRowGetsOptionsZeroAndTheNextPositionAndDeletingTheLastRowEmptiesTheCollection) {
    Add("DEPTH", "N", 2, 1);
    auto Page = PageOn<TQFRM_FieldDefs_LocStrs>(*Defs);
    Page->resize(800, 500);
    Page->show();
    // The steps below use the live grid, with its appending, posting and row selection, so the
    // page gets a size, is shown and handles its pending events first.
    QCoreApplication::processEvents();
    Page->EditGrid->AppendRecord();
    ASSERT_EQ(Page->EditTable()->RecordCount(), 2);
    TQClass_Record* Fresh = Page->EditTable()->GetRecord(1);
    EXPECT_EQ(Fresh->GetValue(6), QStringLiteral("0"));
    // DEPTH has position 1, so the new row gets 2.
    EXPECT_EQ(Fresh->GetValue(5), QStringLiteral("2"));
    Fresh->SetValue(1, QStringLiteral("soil"));
    // Until this call the new name is only in the record; posting runs the row check and adds
    // "SOIL" to the collection in upper case.
    Page->EditGrid->PostDataEdit();
    EXPECT_EQ(Names(), QStringList({"DEPTH", "SOIL"}));
    Answer = mrYes; // the grid asks before it deletes
    // Left is the count expected after each deletion. Row 0 is deleted both times because the
    // remaining row moves up. The second pass is the edge case: an empty table must empty the
    // collection too.
    for (int Left : {1, 0}) {
        Page->EditGrid->SetFocusedQuarvoRecordIndex(0);
        Page->EditGrid->QuarvoRootLevelView()->MainView()->selectRow(0);
        Page->Btn_Delete->click();
        EXPECT_EQ(Defs->Count(), Left);
    }
    EXPECT_EQ(Page->EditTable()->RecordCount(), 0);
}

TEST_F(FieldDefsPageTest, TheOptionsDialogChangesTheCellOnlyWhenItsBitsChanged) {
    Add("DEPTH", "N", 2, 1);
    auto Page = PageOn<TQFRM_FieldDefs_LocStrs>(*Defs);
    bool Tick = false;
    QString Caption;
    ExecModalHandler = [&](QDialog& ADialog) {
        // The cast to a reference throws if any other dialog opens, so a wrong dialog cannot pass
        // unnoticed.
        auto& Form = dynamic_cast<TDlgOptions&>(ADialog);
        Caption = Form.windowTitle();
        Form.show();
        QCoreApplication::processEvents();
        TQuarvoCxTreeListNode* Root = Form.OptionsList->Root()->Items(0);
        EXPECT_EQ(Root->Count(), 25);
        // The cell starts as 5, binary 101, so the first option, bit 0, has to be ticked already.
        EXPECT_TRUE(Root->Items(0)->Checked());
        // Ticking the second option sets bit 1, worth 2, and turns 5 into 7. It goes through the
        // model with the check state role, as a tick in the view does.
        if (Tick)
            Form.OptionsList->model()->setData(Form.OptionsList->IndexOfNode(Root->Items(1)), Qt::Checked,
                                               Qt::CheckStateRole);
        // No modal loop runs here: the OK handler sets the result, which is then returned in place
        // of the one from exec.
        Form.ButtonOKClick();
        Form.hide();
        return Form.result();
    };
    QString Cell = QStringLiteral("5");
    // The return value tells whether the cell was changed, not whether OK was pressed.
    EXPECT_FALSE(Page->Grid_OptionsButton(Cell)) << "OK without a change";
    EXPECT_EQ(Cell, QStringLiteral("5"));
    EXPECT_EQ(Caption, GetText(3675));
    Tick = true;
    EXPECT_TRUE(Page->Grid_OptionsButton(Cell));
    EXPECT_EQ(Cell, QStringLiteral("7"));
}

TEST_F(FieldDefsPageTest, TheDictionaryInputChosenInTheListGoesIntoTheOptionsCell) {
    Add("SOIL", "C", 0, 1)->SetField_Dic(QStringLiteral("SOILS"));
    auto Page = PageOn<TQFRM_FieldDefs_LocStrs>(*Defs);
    Page->show();
    QCoreApplication::processEvents();
    Page->EditGrid->SetFocusedQuarvoRecordIndex(0);
    // The button acts on the focused row, so a grid without focus would make the checks below
    // meaningless.
    ASSERT_EQ(Page->EditGrid->FocusedQuarvoRecordIndex(), 0);
    TQClass_Record* Record = Page->EditTable()->GetRecord(0);
    // Qt uses -1 for a list with nothing selected; -2 therefore remains only if the handler never
    // ran.
    int Preselected = -2;
    // A negative choice makes the handler cancel; otherwise it is the list index to select before
    // OK.
    int Choice = -1;
    ExecModalHandler = [&](QDialog& ADialog) {
        auto& Form = dynamic_cast<TDlgChooseName&>(ADialog);
        Preselected = Form.CBDropDownList_Names->currentIndex();
        if (Choice < 0) return int(mrCancel);
        Form.CBDropDownList_Names->setCurrentIndex(Choice);
        return int(mrOk);
    };
    // A definition apart from the page that translates option bits into an input type, so the test
    // need not know which bits the page sets. It has the same dictionary as the field.
    auto Probe = CreateRoot<TQClass_FieldDef>();
    Probe->SetField_Dic(QStringLiteral("SOILS"));
    Page->Btn_DictionaryInput->click();
    // The list starts at 0 and the types in it at 1, so index 2, chosen below, stands for type 3.
    EXPECT_EQ(Preselected, int(Probe->DictionaryInputType()) - 1);
    EXPECT_EQ(Record->GetValue(6), QStringLiteral("0")) << "cancelled";
    Choice = 2;
    Page->Btn_DictionaryInput->click();
    Probe->SetField_Opt(Record->GetValue(6).toUInt());
    EXPECT_EQ(Probe->DictionaryInputType(), TVAL_InpFldType(3));
}

TEST_F(FieldDefsPageTest, TheDisplayUnitsDialogGivesUnitAndFormatBackAndIsReadOnlyOutsideTheEditMode) {
    Add("DEPTH", "N", 2, 1, "m");
    auto Page = PageOn<TQFRM_FieldDefs_LocStrs>(*Defs);
    Page->show();
    QCoreApplication::processEvents();
    Page->EditGrid->SetFocusedQuarvoRecordIndex(0);
    ASSERT_TRUE(Page->Btn_Unit->isEnabled());
    bool OkShown = false;
    QString Caption;
    ExecModalHandler = PropertiesDialogHandler(
        [&](TDlg_TGProp& AForm) {
            // isHidden tells whether the button itself was hidden; isVisible would also be false
            // while the dialog is not on screen.
            OkShown = !AForm.ButtonOK->isHidden();
            Caption = AForm.windowTitle();
            // Without an OK button the dialog is read-only and is left through Cancel before
            // anything is set.
            if (!OkShown) return AForm.ButtonCancel->click();
            // Changes the definition as a user would in the dialog; after OK the cells for unit
            // and format have to follow it.
            Defs->FieldDef(0)->SetField_Unit(QStringLiteral("cm"));
            Defs->FieldDef(0)->SetField_Fmt(QStringLiteral("0.00"));
            AForm.ButtonOKClick();
        },
        Messages, Answer);
    Page->Btn_Unit->click();
    EXPECT_TRUE(OkShown);
    EXPECT_EQ(Caption, GetText(8354));
    TQClass_Record* Record = Page->EditTable()->GetRecord(0);
    EXPECT_EQ(Record->GetValue(10), QStringLiteral("cm"));
    EXPECT_EQ(Record->GetValue(11), QStringLiteral("0.00"));
    EXPECT_EQ(Defs->FieldDef(0)->Field_Unit(), QStringLiteral("cm"));
    Page->SetFrameEditMode(false);
    // Calls the handler directly, so it is reached whatever state the button has outside the edit
    // mode.
    Page->Btn_UnitClick();
    // OkShown is still true from the first run, so false also proves that the dialog was opened a
    // second time.
    EXPECT_FALSE(OkShown) << "read-only";
    EXPECT_EQ(Defs->FieldDef(0)->Field_Unit(), QStringLiteral("cm"));
}

TEST_F(FieldDefsPageTest, TheFieldDefinitionsOfAStructureOpenThisPage) {
    EXPECT_EQ(FindPropertyFrameClass(QStringLiteral("TQFRM_FieldDefs_LocStrs")), TQFRM_FieldDefs_LocStrs::Class());
    // Finding the page class by name is not enough: the definitions' class must also be absent
    // from the registrations that still have unresolved names.
    for (const TUnresolvedFrameRegistration& Pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_NE(Pair.KeyClassName, QStringLiteral("TQClass_FieldDefs")) << Pair.MissingNames.join(u',').toStdString();
}

} // namespace
} // namespace quarvo::test
