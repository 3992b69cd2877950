// The database structure window through the real main window: a database whose borehole type is older than the
// system library's is refused on opening, code 85 starts the window for it, and the checked update changes the
// database's tables; a failing update leaves them as they were.
#include "admin/commands/TMeth_ObjectTypeUpdatesDB.h"

#include "admin/MainWindowMessages.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_ObjectType.h"
#include "editors/management/ManagementTestSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QCheckBox>
#include <QPushButton>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Runs the structure update from the refused opening to the closing of its window, on a real
// database. OpenOutdated prepares the outdated database and hands the started window to a
// callback, so the first two tests check the window from inside that callback and look at the
// messages it left behind afterwards. The last test opens a current database and starts the same
// window by its command. Recorded collects the codes sent to the main window, Errors the
// exceptions handed to the UI; tests clear them before a step whose own effect is to be seen.
constexpr WPARAM ObjectTypeUpdatesCode = 85;
constexpr WPARAM CloseDatabaseCode = 81;

class StructureUpdateCommandTest : public ManagementTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ManagementTest::SetUp();
        QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) {
            Errors << QString::fromUtf8(E.what());
        };
    }
    // The system library's borehole type becomes a required update: a higher version marked as an error, and a
    // new field of its general-data table; with AUnconvertible also LONGNAME, which holds the objects' names, as a
    // number.
    static void NewerBoreholeType(bool AUnconvertible) {
        TQClass_ObjectType* Type = QuarvoObjectTypeDefinitions->FindObjectType(BoreholeType, false);
        ASSERT_NE(Type, nullptr);
        // This version is what the row must show as the new one before the update and as the
        // database's own after it.
        Type->PrepareVersionStrFromDB(QStringLiteral("99.0.0"));
        TQClass_TableStructure* Head =
            QuarvoObjectTypeDefinitions->FindObjectTypeCoreStructure(BoreholeType, QStringLiteral("QVBHEAD"));
        ASSERT_NE(Head, nullptr);
        TQClass_FieldDefs& Fields = *Head->GetFieldDefs();
        Fields.AddField(QStringLiteral("NEWF"), QStringLiteral("C"), 12, 0)->SetField_Cnt(Fields.Count() + 1);
        if (AUnconvertible) Fields.FindFieldDef(QStringLiteral("LONGNAME"))->SetField_Type(QStringLiteral("N"));
    }
    bool HeadHasNewField() const {
        TQDOBASDatabase& Db = Database().Connection();
        // Asks the database itself: the definitions in memory already contain NEWF once
        // NewerBoreholeType has run and would prove nothing about the table.
        return Db.QDO_FieldExists(Db.QDO_GetPrefixTabName(QStringLiteral("LOC_QVBHEAD")), QStringLiteral("NEWF"));
    }
    // Makes the database with two boreholes, opens the main window on it and asks it to open the database, which
    // it refuses with code 85; the window that code starts is handed to AOnWindow.
    void OpenOutdated(bool AUnconvertible, const std::function<int(TMeth_ObjectTypeUpdatesDB&)>& AOnWindow) {
        UseSystem(QLatin1String(GetParam()));
        // Returning here leaves AOnWindow uncalled, which is why the tests look at their Checked
        // flag before they test what follows the closing.
        if (SetUpStopped()) return;
        MakeDatabase(2);
        // Must come after MakeDatabase: raised earlier, the definitions would already shape the
        // new tables and nothing would be outdated.
        NewerBoreholeType(AUnconvertible);
        OpenWindow();
        // Installed before the command starts, so that code 85 is already recorded when the
        // window's callback asks for it.
        Window->installEventFilter(&Recorded);
        QuarvoUIBridge().UIOnShowObjectTypeVersion = [](TQ_Quarvo*) {};
        OnWindow = [&](TQuarvoMethodForm& AForm) {
            auto* Form = dynamic_cast<TMeth_ObjectTypeUpdatesDB*>(&AForm);
            EXPECT_NE(Form, nullptr) << AForm.objectName().toStdString();
            EXPECT_TRUE(Recorded.HasCode(ObjectTypeUpdatesCode)) << "started by code 85";
            return Form ? AOnWindow(*Form) : int(mrCancel);
        };
        StartOn(Site(), TMethodIdent::CWT_OpenDatabase);
        // Code 85 reaches the main window through the event loop, and handling it may post more;
        // several passes let the chain run out before the windows are counted.
        for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
        EXPECT_EQ(WindowsShown, 1);
    }
    static TQuarvoCxTreeListNode* OnlyRow(TMeth_ObjectTypeUpdatesDB& AForm) {
        EXPECT_EQ(AForm.OTList->Root()->Count(), 1);
        // A missing row gives null, on which the tests cancel the window instead of going on.
        return AForm.OTList->Root()->Count() > 0 ? AForm.OTList->Root()->Items(0) : nullptr;
    }
    static int CloseWith(TMeth_ObjectTypeUpdatesDB& AForm) {
        AForm.ButtonCancel->click();
        return AForm.result();
    }

    TMainWindowMessages Recorded;
    QStringList Errors;
};

TEST_P(StructureUpdateCommandTest, TheRequiredUpdateChangesTheTablesMarksTheRowAndAsksForTheReopening) {
    bool Checked = false;
    OpenOutdated(false, [&](TMeth_ObjectTypeUpdatesDB& AForm) {
        Checked = true;
        EXPECT_EQ(AForm.windowTitle(), GetText(8799) + QStringLiteral(": Site"));
        EXPECT_TRUE(AForm.pan_NothingToDo->isHidden());
        TQuarvoCxTreeListNode* Row = OnlyRow(AForm);
        if (!Row) return int(mrCancel);
        EXPECT_EQ(Row->ImageIndex(), ObjectTypeUpdateRequiredImage);
        EXPECT_EQ(Row->Texts(2), QStringLiteral("99.0.0"));
        // The text is a whole number with an "s" behind it: "12s" loses its last character and is
        // read as 12.
        EXPECT_TRUE(Row->Texts(4).endsWith(QLatin1Char('s'))) << Row->Texts(4).toStdString();
        EXPECT_TRUE(Row->Texts(4).chopped(1).toInt() >= 0);
        EXPECT_FALSE(Row->Checked());
        EXPECT_FALSE(AForm.ButtonOK->isEnabled());
        // "Recalculate formula" checks and locks the rows; unchecking unlocks them and keeps the marks
        AForm.cbx_ExecuteFormula->click();
        EXPECT_TRUE(Row->Checked());
        EXPECT_FALSE(Row->Enabled());
        EXPECT_TRUE(AForm.ButtonOK->isEnabled());
        AForm.cbx_ExecuteFormula->click();
        EXPECT_TRUE(Row->Enabled());
        EXPECT_TRUE(Row->Checked());
        // Checking rows leaves the tables alone, so the field found after the click on OK comes
        // from the update itself.
        EXPECT_FALSE(HeadHasNewField());
        AForm.ButtonOK->click();
        EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(HeadHasNewField());
        // Row is still the node fetched before the update, so the window has to mark it in place
        // and not rebuild its list.
        EXPECT_EQ(Row->ImageIndex(), ObjectTypeUpdateDoneImage);
        EXPECT_EQ(Row->Texts(1), QStringLiteral("99.0.0"));
        EXPECT_EQ(Row->Texts(3), GetText(10403));
        EXPECT_FALSE(Row->Enabled());
        EXPECT_FALSE(AForm.ButtonOK->isEnabled());
        EXPECT_TRUE(Messages.contains(GetText(5644))) << Messages.join(QLatin1Char('\n')).toStdString();
        // Dropped here so that a close code found at the end can stem from nothing but the
        // closing.
        Recorded.Received.clear();
        const int Result = CloseWith(AForm);
        // The Cancel button reports mrOk once an update has been carried out; in the failing case
        // below the same click gives mrCancel.
        EXPECT_EQ(Result, int(mrOk));
        return Result;
    });
    if (!Checked) return;
    QCoreApplication::processEvents();
    EXPECT_TRUE(Recorded.Has(CloseDatabaseCode, 0));
}

TEST_P(StructureUpdateCommandTest, AFailingUpdateUndoesEverythingAndClosingLeavesTheDatabaseClosed) {
    bool Checked = false;
    OpenOutdated(true, [&](TMeth_ObjectTypeUpdatesDB& AForm) {
        Checked = true;
        TQuarvoCxTreeListNode* Row = OnlyRow(AForm);
        if (!Row) return int(mrCancel);
        Row->SetChecked(true);
        // The row was checked from code and not by a click, so the button is brought up to date by
        // hand; click() on a disabled button does nothing.
        AForm.UpdateOKButton();
        AForm.ButtonOK->click();
        EXPECT_EQ(Errors.size(), 1);
        EXPECT_TRUE(Errors.value(0).contains(GetText(10431) + QLatin1Char(' ') + GetText(8645)))
            << Errors.value(0).toStdString();
        // NEWF could be added without trouble; that it is missing shows that the failure of
        // LONGNAME takes the whole update back.
        EXPECT_FALSE(HeadHasNewField());
        EXPECT_EQ(Row->ImageIndex(), ObjectTypeUpdateRequiredImage);
        Messages.clear();
        Recorded.Received.clear();
        const int Result = CloseWith(AForm);
        EXPECT_EQ(Result, int(mrCancel));
        EXPECT_EQ(Messages, QStringList{GetTextFmt(8797, {QStringLiteral("Site")})});
        EXPECT_FALSE(Site().DatabaseIsOpen());
        return Result;
    });
    if (!Checked) return;
    QCoreApplication::processEvents();
    EXPECT_FALSE(Recorded.Has(CloseDatabaseCode, 0));
}

TEST_P(StructureUpdateCommandTest, AnUpToDateDatabaseShowsOnlyTheNothingToDoTextAndNoUpdateButton) {
    UseSystem(QLatin1String(GetParam()));
    if (SetUpStopped()) return;
    MakeDatabase(1);
    OpenWindow();
    // The definitions stay unchanged in this test, so the opening succeeds and the window has to
    // be started by its own command further down.
    StartOn(Site(), TMethodIdent::CWT_OpenDatabase);
    ASSERT_TRUE(Site().DatabaseIsOpen());
    bool Checked = false;
    OnWindow = [&](TQuarvoMethodForm& AForm) {
        auto& Form = dynamic_cast<TMeth_ObjectTypeUpdatesDB&>(AForm);
        Checked = true;
        EXPECT_FALSE(Form.pan_NothingToDo->isHidden());
        EXPECT_TRUE(Form.pan_Info->isHidden());
        EXPECT_EQ(Form.lbl_NothingToDo->text(), GetText(10408));
        EXPECT_FALSE(Form.ButtonOK->isEnabled());
        EXPECT_EQ(Form.OTList->Root()->Count(), 0);
        return CloseWith(Form);
    };
    StartOn(Site(), TMethodIdent::CWT_ObjectTypeUpdatesDB);
    EXPECT_TRUE(Checked);
    EXPECT_TRUE(Site().DatabaseIsOpen());
}

// The name reaches UseSystem through GetParam; three tests on four systems make twelve runs.
INSTANTIATE_TEST_SUITE_P(Systems, StructureUpdateCommandTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"));

} // namespace
