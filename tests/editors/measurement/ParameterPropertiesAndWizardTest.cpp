// The property comparison of a database parameter with its system definition, and the add-data-type wizard, on
// every database system.
#include "DatabaseParameterTestSupport.h"

#include "definitions/QuarvoSystemLibrary.h"
#include "editors/measurement/DatabaseParameterImages.h"
#include "editors/measurement/TDlgAddDataTypeToDB.h"
#include "editors/measurement/TDlgFieldDefMesParamDB.h"
#include "platform/ScopedValue.h"
#include "support/KeyboardDialogAnswer.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Puts the data type WQF into the database with one value each in ICNT and NOTE, and opens the
// comparison dialog on it. The tests change the system definitions through SysInt and SysText,
// then check what Btn_SysToDBClick does to the database's own definition and column.
class ParameterPropertiesTest : public DatabaseParameterFixtureOn<ServerEditorTest> {
protected:
    void SetUp() override {
        DatabaseParameterFixtureOn<ServerEditorTest>::SetUp();
        // A skip or a failed ASSERT leaves just the function it stands in, so this SetUp has to
        // ask for itself whether the base one got through; otherwise the lines below would go on
        // with a database that may not be ready.
        if (IsSkipped() || HasFatalFailure()) return;
        // Both definitions go into the system before InstallWQF, which names them as columns to
        // install.
        SysInt = &AddSystemParameter(QStringLiteral("ICNT"), QStringLiteral("N"), 9, 0);
        SysText = &AddSystemParameter(QStringLiteral("NOTE"), QStringLiteral("C"), 20, 0);
        Type = &InstallWQF({QStringLiteral("PH"), QStringLiteral("ICNT"), QStringLiteral("NOTE")});
        // One stored value per parameter is enough to put it under the rules for columns with
        // values; the tests count on exactly 1 here.
        WriteText(QStringLiteral("WQF"), QStringLiteral("ICNT"), QStringLiteral("5"));
        WriteText(QStringLiteral("WQF"), QStringLiteral("NOTE"), QStringLiteral("short note"));
    }
    // Returns the definition of the database type itself, not a copy, with ValueCount freshly
    // counted from the table. It throws because ASSERT macros cannot be used in a function that
    // returns a value.
    TQClass_FieldDef& DBField(const QString& AName) const {
        TQClass_FieldDef* Field = Type->MESPARAM_DATTYPE_FindFieldDef(AName);
        if (!Field) throw Exception(QStringLiteral("no parameter ") + AName);
        Field->ValueCount = Database().MEASUREMENTS_CountFieldValues(*Type, AName);
        return *Field;
    }
    // The inputs must be set before FormShow, which builds the rows from them. FormShow is called
    // directly, so the dialog is never run modally and the test keeps control. ASys may be null
    // for a parameter without a system definition; the dialog keeps plain pointers, so both fields
    // must outlive it.
    std::unique_ptr<TDlgFieldDefMesParamDB> Dialog(TQClass_FieldDef& AField, TQClass_FieldDef* ASys) {
        auto D = std::make_unique<TDlgFieldDefMesParamDB>(nullptr);
        D->DataType = Type;
        D->FieldDef = &AField;
        D->SysField = ASys;
        D->DataBase = &Database();
        D->FormShow();
        return D;
    }
    // The expected text is reduced to single spaces before the search, so line breaks in the text
    // resource do not matter. A message may hold more than the text asked for.
    bool Shown(quint16 AText) const {
        for (const QString& Message : Messages)
            if (Message.contains(GetText(AText).simplified())) return true;
        return false;
    }
    TQClass_MeasurementDataType* Type = nullptr;
    TQClass_FieldDef* SysInt = nullptr;
    TQClass_FieldDef* SysText = nullptr;
};

TEST_P(ParameterPropertiesTest, AnIntegerWithValuesBecomesDoubleButNotBack) {
    TQClass_FieldDef& Field = DBField(QStringLiteral("ICNT"));
    ASSERT_EQ(Field.ValueCount, 1);
    ASSERT_TRUE(Field.IsIntField());
    // The column type is taken before the conversion and later just compared for a difference,
    // since the concrete type may vary among the four database systems.
    const int Before = CatalogueField(QStringLiteral("WQF"), QStringLiteral("ICNT")).metaType().id();
    // The system definition goes from 9,0 to 20,4 while the database still has 9,0. This must
    // happen before the dialog opens, so that row 1 is marked as differing.
    SysInt->SetField_Len(20);
    SysInt->SetField_Dec(4);
    auto D = Dialog(Field, SysInt);
    ASSERT_TRUE(D->SelectRow(1));
    EXPECT_EQ(D->FindRow(1)->ImageIndex(), ParameterImage::Differs);
    ASSERT_TRUE(D->Btn_SysToDB->isEnabled());
    D->Btn_SysToDBClick();
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Field.IsDouble());
    EXPECT_EQ(D->FindRow(1)->ImageIndex(), ParameterImage::Identical);
    // Proves that the column in the database was altered, not merely the definition in memory.
    EXPECT_NE(CatalogueField(QStringLiteral("WQF"), QStringLiteral("ICNT")).metaType().id(), Before);
    // The value written in SetUp must survive the change of the column type.
    EXPECT_EQ(Database().MEASUREMENTS_CountFieldValues(*Type, QStringLiteral("ICNT")), 1);

    // double with values to integer: refused, nothing changes
    SysInt->SetField_Len(9);
    SysInt->SetField_Dec(0);
    // The definition was changed outside the dialog, so the list has to be built again for the
    // rows to compare with 9,0; the row is then selected anew.
    D->BuildList();
    ASSERT_TRUE(D->SelectRow(1));
    D->Btn_SysToDBClick();
    // No message had been recorded up to this click, as checked above, so this one belongs to the
    // refusal.
    EXPECT_TRUE(Shown(5254));
    EXPECT_TRUE(Field.IsDouble());
}

TEST_P(ParameterPropertiesTest, ATextWithValuesGrowsAndRefusesToShrink) {
    TQClass_FieldDef& Field = DBField(QStringLiteral("NOTE"));
    SysText->SetField_Len(40);
    auto D = Dialog(Field, SysText);
    ASSERT_TRUE(D->SelectRow(2));
    D->Btn_SysToDBClick();
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Field.Field_Len(), 40);
    const int Length = CatalogueField(QStringLiteral("WQF"), QStringLiteral("NOTE")).length();
    // A driver may report no length for a column, which Qt gives as a negative number; the check
    // applies where a length is known.
    if (Length > 0) {
        EXPECT_GE(Length, 40);
    }

    // The stored text "short note" has exactly 10 characters and would fit, yet shrinking from 40
    // to 10 is refused: the presence of a value counts, not its length.
    SysText->SetField_Len(10);
    D->BuildList();
    ASSERT_TRUE(D->SelectRow(2));
    D->Btn_SysToDBClick();
    EXPECT_TRUE(Shown(5255));
    EXPECT_EQ(Field.Field_Len(), 40);

    // the length of different field types is not assigned
    Messages.clear();
    SysText->SetField_Type(QStringLiteral("M"));
    D->BuildList();
    ASSERT_TRUE(D->SelectRow(2));
    D->Btn_SysToDBClick();
    // The list was cleared before this click, so exactly one message means that the differing
    // types were reported once and the length 10 against 40 was not reported as well.
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(
        Messages[0].contains(QStringLiteral("It is not possible to assign properties for different field data types.")));
}

// The lambda uses the database name as the suffix of the test name, so a failure shows its system.
// Such suffixes may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Databases, ParameterPropertiesTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

// ---- rows, rights and the system configuration, on SQLite

class ParameterPropertiesSQLiteTest : public ParameterPropertiesTest {
protected:
    // Names the system directly, so that derived tests can be written with TEST_F, which supplies
    // no parameter.
    QString DatabaseSystem() const override { return QStringLiteral("SQLite"); }
};

// A suite name of its own keeps these tests out of the instantiation above: they run once, on
// SQLite.
class PropertyRowsTest : public ParameterPropertiesSQLiteTest {};

TEST_F(PropertyRowsTest, TheListShowsTheRowsOfTheFieldTypeAndNeverRowsThreeSixAndTwelve) {
    auto D = Dialog(DBField(QStringLiteral("NOTE")), SysText);
    // FindRow takes a row's fixed number, not its position in the list, and returns null for a row
    // that is not shown. Rows 4 and 13 are missing for this text parameter.
    for (int Row : {3, 6, 12, 13, 4}) EXPECT_EQ(D->FindRow(Row), nullptr) << Row;
    for (int Row : {1, 2, 7, 9, 10, 11, 29, 14, 15, 16, 25, 26, 27, 28}) EXPECT_NE(D->FindRow(Row), nullptr) << Row;
    // row 28 is shown but neither assigned nor edited
    SysText->SetIsEventField_RecordID(true);
    // The flag now differs between system and database, so a click that did assign row 28 would be
    // seen in the check below.
    D->BuildList();
    ASSERT_TRUE(D->SelectRow(28));
    D->Btn_SysToDBClick();
    EXPECT_FALSE(DBField(QStringLiteral("NOTE")).IsEventField_RecordID());
    EXPECT_EQ(ParamPropertyRowText(10, *SysText), GetText(3026));
    // Row numbers and property or bit numbers are separate: row 19 carries 13. Code that needs the
    // bit has to go through the row table.
    EXPECT_EQ(ParamPropertyRow(19)->PropertyOrBit, 13);
}

TEST_F(PropertyRowsTest, WithoutSystemDefinitionEveryRowIsNeutralAndTheRightsAreNamed) {
    // ScopedValue puts the old right back at the end of the test, also when an ASSERT leaves it
    // early; the configuration is shared with other tests.
    ScopedValue<bool> NoRights(QuarvoConfig->GetConfigSystem()->SystemEdit, false);
    auto D = Dialog(DBField(QStringLiteral("PH")), nullptr);
    for (TQuarvoCxTreeListNode* Node : D->PView->AllNodes()) {
        // Nodes with 0 in value 3 are not compared; the others must show a dash for the system and
        // the neutral image.
        if (Node->Values(3).toInt() == 0) continue;
        EXPECT_EQ(Node->Texts(2), QStringLiteral("-"));
        EXPECT_EQ(Node->ImageIndex(), ParameterImage::Neutral);
    }
    ASSERT_TRUE(D->SelectRow(1));
    EXPECT_FALSE(D->Btn_SysToDB->isEnabled());
    EXPECT_FALSE(D->Btn_EditSysParam->isEnabled());
    D->FormActivate();
    // The second activation must stay silent: a window is activated again whenever the user
    // returns to it, and the notice should come once. That single message carries both texts.
    D->FormActivate();
    ASSERT_EQ(Messages.size(), 1);
    for (quint16 Text : {5261, 2909}) EXPECT_TRUE(Messages[0].contains(GetText(Text).simplified())) << Text;
}

TEST_F(PropertyRowsTest, AFailedSaveOfTheSystemConfigurationLeavesTheSystemDefinition) {
    ScopedValue<bool> Rights(QuarvoConfig->GetConfigSystem()->SystemEdit, true);
    auto D = Dialog(DBField(QStringLiteral("PH")), SystemWQF().MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("PH")));
    TQClass_FieldDef& Sys = *D->SysField;
    const QString Unit = Sys.Field_Unit();
    // Stands in for the user in the edit dialog: it writes the new unit into the first line edit
    // and confirms. A dialog without a line edit gets -1 instead of an OK.
    Drive = [](QDialog& Dialog) {
        const QList<QLineEdit*> Edits = Dialog.findChildren<QLineEdit*>();
        if (Edits.isEmpty()) return -1;
        Edits.first()->setText(QStringLiteral("km/h"));
        return mrOk;
    };
    // the description file cannot be replaced
    const QString File = SystemLibraryFolder() + QStringLiteral("INVDEF.SYS");
    // A folder that is not empty takes the place of the file, so neither writing nor a plain
    // replacement of it can succeed, whatever rights the test runs with.
    QFile::remove(File);
    ASSERT_TRUE(QDir().mkpath(File + QStringLiteral("/blocked")));
    ASSERT_TRUE(D->SelectRow(5));
    // The error has to reach the caller, and the unit entered before the save must be taken back.
    EXPECT_ANY_THROW(D->Btn_EditSysParamClick());
    EXPECT_EQ(Sys.Field_Unit(), Unit);
    // If the unit had been km/h from the start, the comparison above would prove nothing.
    EXPECT_NE(Unit, QStringLiteral("km/h"));
}

// Each row of the system definition opens the pop-up of its kind at a click on the edit button; what the user types
// there at once, and Enter, is the system's new value.
TEST_F(PropertyRowsTest, ATypedValueTakesInThePopUpOfEachKindOfSystemRow) {
    ScopedValue<bool> Rights(QuarvoConfig->GetConfigSystem()->SystemEdit, true);
    auto D = Dialog(DBField(QStringLiteral("NOTE")), SysText);
    TQClass_FieldDef& Sys = *D->SysField;
    ASSERT_TRUE(Sys.Field_Len_Used());
    // the first yes-or-no row that a text parameter shows
    const TParamPropertyRow* OptionRow = nullptr;
    // Takes the first option row of the table that this dialog really shows, so the test does not
    // depend on a fixed row number.
    for (const TParamPropertyRow& Row : ParamPropertyRows())
        if (!OptionRow && Row.Kind == TParamPropertyKind::ppk_Option && D->FindRow(Row.Row)) OptionRow = &Row;
    ASSERT_NE(OptionRow, nullptr);
    const int Bit = OptionRow->PropertyOrBit;
    // The answer before the edit, kept because the test must choose the other one: with yes it
    // presses Down to reach no, with no it presses Up to reach yes.
    const bool Option = Sys.GetOptionBit(Bit);
    // Keeps just the pointer, so the text must outlive the returned function, as a string literal
    // does. The keys go to the widget that has the focus, without the test choosing it.
    const auto Typed = [](const char* AText) {
        return [AText](QWidget& AFocused) { QTest::keyClicks(&AFocused, QLatin1String(AText)); };
    };
    const struct {
        int Row;
        std::function<void(QWidget&)> Keys;
        std::function<bool()> Took;
    } Cases[] = {
        {2, Typed("12"), [&] { return Sys.Field_Len() == 12; }}, // integer
        // yes above no: the arrow to the other answer
        {OptionRow->Row, [&](QWidget& AFocused) { QTest::keyClick(&AFocused, Option ? Qt::Key_Down : Qt::Key_Up); },
         [&] { return Sys.GetOptionBit(Bit) != Option; }},
        {5, Typed("km/h"), [&] { return Sys.Field_Unit() == QStringLiteral("km/h"); }}, // text
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Row);
        int Opened = 0;
        // Set anew in each pass, because the lambda refers to this pass's Opened and C.
        Drive = [&](QDialog& ADialog) {
            ++Opened;
            return AnswerFromKeyboard(ADialog, C.Keys);
        };
        ASSERT_TRUE(D->SelectRow(C.Row));
        // A real mouse click takes the path through the button's signal, unlike the direct handler
        // calls elsewhere; pending events are then processed before the result is checked.
        QTest::mouseClick(D->Btn_EditSysParam, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(Opened, 1);
        EXPECT_TRUE(C.Took()) << D->FindRow(C.Row)->Texts(2).toStdString();
    }
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PropertyRowsTest, AParameterTheSystemLacksIsOfferedToItAndAFailedSaveTakesItOutAgain) {
    ScopedValue<bool> Rights(QuarvoConfig->GetConfigSystem()->SystemEdit, true);
    // NOTE is gone from the system definition but stays in the database, which is the case the
    // dialog offers to repair.
    SystemWQF().MeasurementParameterGroups()->MESPARAM_DeleteParamByFieldName(QStringLiteral("NOTE"));
    ASSERT_EQ(SystemWQF().MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NOTE")), nullptr);

    // the save fails: the system data type keeps its parameters as they were
    const QString File = SystemLibraryFolder() + QStringLiteral("INVDEF.SYS");
    QFile::remove(File);
    ASSERT_TRUE(QDir().mkpath(File + QStringLiteral("/blocked")));
    auto Failing = Dialog(DBField(QStringLiteral("NOTE")), nullptr);
    Failing->FormActivate();
    // The parameter was added for the save and must be gone again after it failed, from the system
    // type as well as from the dialog's SysField. No exception comes out of FormActivate here,
    // unlike the edit click above.
    EXPECT_EQ(SystemWQF().MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NOTE")), nullptr);
    EXPECT_EQ(Failing->SysField, nullptr);
    // The offer comes first; at least one more message must follow after the failed save.
    ASSERT_GE(Messages.size(), 2);
    EXPECT_TRUE(Messages[0].contains(GetText(5262).simplified()));

    // saved: the system definition is there and the rows compare with it
    ASSERT_TRUE(QDir(File).removeRecursively());
    Messages.clear();
    auto D = Dialog(DBField(QStringLiteral("NOTE")), nullptr);
    D->FormActivate();
    ASSERT_NE(D->SysField, nullptr);
    // The same object, not an equal one: the dialog compares with the system's own definition, so
    // later edits act on it.
    EXPECT_EQ(D->SysField, SystemWQF().MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NOTE")));
    EXPECT_TRUE(QFileInfo(File).isFile());
    EXPECT_EQ(D->FindRow(1)->ImageIndex(), ParameterImage::Identical);
}

// ---- the wizard

class AddDataTypeWizardTest : public DatabaseParameterFixtureOn<ServerEditorTest> {
protected:
    // Opens the wizard; ADrive acts on it, and the wizard's own result answers.
    QString RunWizard(const std::function<void(TDlgAddDataTypeToDB&)>& ADrive) {
        // Drive may hold references to ADrive, because the dialog has ended before RunWizard
        // returns. A result of 0 means that the wizard did not close itself, and is turned into a
        // cancel.
        Drive = [&](QDialog& Dialog) {
            auto* Wizard = dynamic_cast<TDlgAddDataTypeToDB*>(&Dialog);
            if (!Wizard) return -1;
            ADrive(*Wizard);
            return Wizard->result() == 0 ? mrCancel : Wizard->result();
        };
        // Gives the descriptor of the installed data type, or an empty string if nothing was
        // installed.
        return ExecuteAddDataTypeDialog(&Database());
    }
    static void Choose(TDlgAddDataTypeToDB& W, const char* AField) {
        TQuarvoCxTreeListNode* Row = W.FindParameterRow(QStringLiteral("WQF"), QLatin1String(AField));
        ASSERT_NE(Row, nullptr) << AField;
        // The tick is set through the model, as a click on the check box does, so the wizard's
        // counter follows it.
        W.ParametersView->model()->setData(W.ParametersView->IndexOfNode(Row), Qt::Checked, Qt::CheckStateRole);
    }
    QStringList WQFParameterColumns(const QString& ASuffix = QStringLiteral("TAB01")) const {
        QStringList Names;
        const QSqlRecord Record = CatalogueRecord(QStringLiteral("WQF"), ASuffix);
        // Keeps the columns that the system type knows as parameters, so other columns of the
        // table drop out. Names are put in upper case because database systems report them
        // differently, for example ph and PH, and sorted so that column order does not matter.
        for (int i = 0; i < Record.count(); ++i)
            if (SystemWQF().MESPARAM_DATTYPE_FindFieldDef(Record.fieldName(i).toUpper()))
                Names << Record.fieldName(i).toUpper();
        Names.sort();
        return Names;
    }
};

TEST_P(AddDataTypeWizardTest, ThreeOfFiveChosenParametersBecomeTheTablesColumns) {
    // TURB brings the parameters on offer to five, the total in the counter texts below.
    AddSystemParameter(QStringLiteral("TURB"), QStringLiteral("N"), 20, 4);
    const QString Created = RunWizard([](TDlgAddDataTypeToDB& W) {
        EXPECT_FALSE(W.SelectDataType(QStringLiteral("GWL")));
        ASSERT_TRUE(W.SelectDataType(QStringLiteral("WQF")));
        W.ButtonNextClick();
        // An ASSERT in here leaves the lambda only. The wizard's result is then still 0, the run
        // counts as cancelled, and the check on Created fails too.
        ASSERT_TRUE(W.OnParameterPage());
        EXPECT_EQ(W.LBCount->text(), GetTextFmt(5217, {0, 5}) + QLatin1Char('.'));
        EXPECT_EQ(W.ButtonNext->text(), GetText(1722));
        for (const char* Field : {"PH", "ECOND", "TURB"}) Choose(W, Field);
        EXPECT_EQ(W.LBCount->text(), GetTextFmt(5217, {3, 5}) + QLatin1Char('.'));
        // The first Next led to the parameter page; this second one installs and closes the
        // wizard.
        W.ButtonNextClick();
    });
    EXPECT_EQ(Created, QStringLiteral("WQF"));
    EXPECT_EQ(WQFParameterColumns(), (QStringList{QStringLiteral("ECOND"), QStringLiteral("PH"), QStringLiteral("TURB")}));
    EXPECT_EQ(DatabaseType(QStringLiteral("WQF")).MESPARAM_DATATYPE_Count(), 3);
}

TEST_P(AddDataTypeWizardTest, TheSecondModelEntryMakesTheLargeModelTables) {
    const QString Created = RunWizard([](TDlgAddDataTypeToDB& W) {
        ASSERT_TRUE(W.SelectDataType(QStringLiteral("WQF")));
        W.ButtonNextClick();
        Choose(W, "PH");
        W.CBModell->setCurrentIndex(1);
        W.ButtonNextClick();
    });
    EXPECT_EQ(Created, QStringLiteral("WQF"));
    EXPECT_TRUE(DatabaseType(QStringLiteral("WQF")).Option_LDM());
    // The large model has its values in the VAL01 table, and the table looked up by default must
    // not exist beside it.
    EXPECT_FALSE(CatalogueRecord(QStringLiteral("WQF"), QStringLiteral("VAL01")).isEmpty());
    EXPECT_TRUE(CatalogueRecord(QStringLiteral("WQF")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Databases, AddDataTypeWizardTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

class AddDataTypeWizardSQLiteTest : public AddDataTypeWizardTest {
protected:
    QString DatabaseSystem() const override { return QStringLiteral("SQLite"); }
};

TEST_F(AddDataTypeWizardSQLiteTest, NothingChosenIsRefusedAndAnInstallationMeanwhileCancels) {
    const QString Created = RunWizard([&](TDlgAddDataTypeToDB& W) {
        ASSERT_TRUE(W.SelectDataType(QStringLiteral("WQF")));
        W.ButtonNextClick();
        // Next with nothing ticked: the wizard reports it and stays on the page.
        W.ButtonNextClick();
        EXPECT_TRUE(W.OnParameterPage());
        // neither list draws root lines
        EXPECT_FALSE(W.DataTypesList->rootIsDecorated());
        EXPECT_FALSE(W.ParametersView->rootIsDecorated());
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Messages[0].contains(GetText(5220).simplified()));
        // a chosen parameter stays visible under any search
        Choose(W, "PH");
        W.EDSearch->setText(QStringLiteral("zzz"));
        EXPECT_NE(W.FindParameterRow(QStringLiteral("WQF"), QStringLiteral("PH")), nullptr);
        EXPECT_EQ(W.FindParameterRow(QStringLiteral("WQF"), QStringLiteral("ECOND")), nullptr);
        // WQF enters the database while the wizard is still open, as when another user installs it
        // meanwhile. The next click must notice this, report it by the type's name and create
        // nothing.
        InstallWQF({});
        W.ButtonNextClick();
    });
    EXPECT_TRUE(Created.isEmpty());
    ASSERT_EQ(Messages.size(), 2);
    EXPECT_TRUE(Messages[1].contains(GetTextFmt(7933, {SystemWQF().DisplayNameCLDefault()}).simplified()));
}

} // namespace
