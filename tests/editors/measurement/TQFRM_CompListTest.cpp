// The comparison-list frames over a list of data type QGW of a copy of the default system description.
#include "editors/measurement/TQFRM_CompList.h"

#include "MeasurementEditorTestSupport.h"
#include "base/QuarvoTexts.h"
#include "platform/FormatSettings.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQClass_FieldDefs.h"
#include "ui/grid/QuarvoCxGridModels.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Gives each test a list with a single known value, AS = 0.01 mg/l with three decimals, and a
// temporary folder that is deleted together with the fixture. Type and List are plain pointers
// that the fixture does not delete.
class CompListFrameTest : public MeasurementConfigTest {
protected:
    void SetUp() override {
        MeasurementConfigTest::SetUp();
        // as the program makes them at start-up
        if (!QuarvoSystemStructures) CreateSystemStructures();
        Type = DataType(QStringLiteral("QGW"));
        ASSERT_NE(Type, nullptr);
        // Group, list and value are created from the outside in, since each is added to a
        // collection of the one before.
        auto* Group = Type->CompareLists()->AddClassToCollection<TQClass_CompListGroup>();
        Group->SetGroupName(QStringLiteral("Drinking water"));
        List = Group->CompLists()->AddClassToCollection<TQClass_CompList>();
        List->SetListName(QStringLiteral("Limits 2023"));
        List->SetStand(QStringLiteral("01.01.2023"));
        List->SetShort(QStringLiteral("DW23"));
        auto* Value = List->CompListFields()->AddClassToCollection<TQClass_CompListField>();
        Value->SetFieldName(QStringLiteral("AS"));
        Value->SetValue(0.01);
        Value->SetDecimals(3);
        Value->SetFieldUnitSymbol(QStringLiteral("mg/l"));
        // The import and export tests write into this folder, so a folder that could not be
        // created ends the test at once.
        ASSERT_TRUE(Folder.isValid());
    }
    // Builds the frame over the list as it is at the time of the call, so a test adds further
    // values before calling it. The caller owns the frame, which has no parent widget.
    std::unique_ptr<TQFRM_CompList> Frame() {
        auto F = std::make_unique<TQFRM_CompList>(nullptr);
        F->SetPropertyClassObject(List, nullptr);
        F->SetupEdits();
        return F;
    }
    // The same binding order for the frame of a single value. The value need not be one of the
    // list's: a test also passes one it has just created and owns.
    std::unique_ptr<TQfrm_CompListField> FieldFrame(TQClass_CompListField* AField) {
        auto F = std::make_unique<TQfrm_CompListField>(nullptr);
        F->SetPropertyClassObject(AField, nullptr);
        F->SetupEdits();
        return F;
    }
    // File dialogs choose AFile; every other window is recorded and answered with MessageAnswer.
    void AnswerFiles(const QString& AFile) {
        // The file name is captured by value because the handler runs long after this method has
        // returned. MessageAnswer is read through this on each call, so a test can change its
        // answer without installing the handler again.
        ExecModalHandler = [this, AFile](QDialog& D) {
            if (auto* Files = qobject_cast<QFileDialog*>(&D)) {
                Files->selectFile(AFile);
                return int(QDialog::Accepted);
            }
            Messages << MessageRecord(D);
            return MessageAnswer;
        };
    }

    TQClass_MeasurementDataType* Type = nullptr;
    TQClass_CompList* List = nullptr;
    QTemporaryDir Folder;
};

} // namespace

TEST_F(CompListFrameTest, TheExportIsPlainTextThatAnotherReaderUnderstands) {
    auto F = Frame();
    const QString File = Folder.filePath(QStringLiteral("export.txt"));
    AnswerFiles(File);
    F->btn_ExportClick();
    QProcess Python;
    // An independent reader opens the file as Latin-1 and joins its lines with a bar, so a single
    // comparison covers the order, the number and the content of the lines.
    Python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys\nlines=open(sys.argv[1],encoding='latin-1').read().splitlines()\n"
                                 "print('|'.join(lines))"),
                  File});
    // Also fails if the interpreter cannot be started or needs more than 30 seconds.
    ASSERT_TRUE(Python.waitForFinished(30000));
    // The marker comes first, then group, list name, date and short name, then one line per value.
    // The value 0.01 is written with its three decimals as 0.010, followed by the unit in square
    // brackets.
    EXPECT_EQ(QString::fromUtf8(Python.readAllStandardOutput()).trimmed(),
              QStringLiteral("[COMPLIST]|Drinking water|Limits 2023|01.01.2023|DW23|AS=0.010[mg/l]"));
}

TEST_F(CompListFrameTest, AnImportWithoutTheMarkerIsRefusedAndLeavesTheListAlone) {
    auto F = Frame();
    const QString File = Folder.filePath(QStringLiteral("bad.txt"));
    QFile Out(File);
    ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
    // The content begins with the group name where an export has [COMPLIST]. The rest follows the
    // order of an export, with the date and the short name left empty.
    Out.write("Drinking water\nOther\n\n\nAS=5[mg/l]\n");
    // Closing writes the buffered text to disk before the import reads it.
    Out.close();
    AnswerFiles(File);
    // Answering No ends the import after its question, so exactly one message is recorded.
    MessageAnswer = mrNo;
    F->btn_ImportClick();
    EXPECT_EQ(Messages, (QStringList{GetText(6921) + QLatin1Char('|') + GetText(7381)}));
    MessageAnswer = mrYes;
    Messages.clear();
    F->btn_ImportClick();
    // With Yes the question comes again and the refusal follows as the second message.
    ASSERT_EQ(Messages.size(), 2);
    EXPECT_TRUE(Messages.value(1).contains(GetText(7380))) << Messages.join(QLatin1Char('\n')).toStdString();
    // Name, number of values and the value itself are checked, because an import that cleared the
    // list before noticing the missing marker would lose them.
    EXPECT_EQ(List->ListName(), QStringLiteral("Limits 2023"));
    ASSERT_EQ(List->CompListFields()->Count(), 1);
    EXPECT_DOUBLE_EQ(List->CompListFields()->Field(0)->Value(), 0.01);
}

TEST_F(CompListFrameTest, AnUnfinishedNumberOnlyMarksTheEditUntilTheFrameIsConfirmed) {
    TQClass_CompListField* Value = List->CompListFields()->Field(0);
    // TEMPW is a field that QGW knows, so the result of FrameIsValid below depends on the number
    // alone.
    Value->SetFieldName(QStringLiteral("TEMPW"));
    auto F = FieldFrame(Value);
    EXPECT_EQ(F->tbx_CompValue->text(), QStringLiteral("0.010"));
    EXPECT_EQ(F->tbx_Decimals->text(), QStringLiteral("3"));
    ExecModalHandler = [this](QDialog& D) {
        Messages << MessageRecord(D);
        return 1;
    };
    // Both texts are beginnings of valid numbers, such as -5 or 1e-3, and appear while a user is
    // still typing. They mark the edit and leave the stored 0.01 alone, without opening a window.
    for (const char* Text : {"-", "1e"}) {
        F->tbx_CompValue->setText(QLatin1String(Text));
        EXPECT_EQ(F->tbx_CompValue->Notify()->ImageIndex(), 93) << Text;
        EXPECT_EQ(F->tbx_CompValue->Notify()->ValidationImage()->toolTip(), GetText(6927));
        EXPECT_DOUBLE_EQ(Value->Value(), 0.01);
    }
    EXPECT_TRUE(Messages.isEmpty());
    // Confirming is the point at which the same text is reported in a message, and the frame
    // refuses to be left.
    EXPECT_FALSE(F->FrameIsValid(true));
    EXPECT_EQ(Messages, (QStringList{GetText(6926) + QLatin1Char('|') + GetText(6927)}));
    // Once the number is complete it is stored at once as 0.001, before any confirmation.
    F->tbx_CompValue->setText(QStringLiteral("1e-3"));
    EXPECT_DOUBLE_EQ(Value->Value(), 0.001);
    EXPECT_TRUE(F->FrameIsValid(true));
}

TEST_F(CompListFrameTest, ANewValueNeedsAFreeKnownFieldName) {
    std::unique_ptr<TQ_Quarvo> New = CreateRuntime(TQClass_CompListField::Class(), List);
    auto* Value = static_cast<TQClass_CompListField*>(New.get());
    // A new value holds -1 decimals, which the edit displays as 0.
    EXPECT_EQ(Value->Decimals(), -1);
    auto F = FieldFrame(Value);
    EXPECT_EQ(F->tbx_Decimals->text(), QStringLiteral("0"));
    ExecModalHandler = [this](QDialog& D) {
        Messages << MessageRecord(D);
        return 1;
    };
    // An empty name, a name already used in the list and a name unknown to the data type have a
    // text each. The lower-case as collides with the existing AS, so the search for duplicates
    // ignores case.
    const std::pair<QString, quint16> Cases[] = {
        {QString(), 6931}, {QStringLiteral("as"), 6930}, {QStringLiteral("NOSUCH"), 6932}};
    for (const auto& [Name, Text] : Cases) {
        // Cleared in every round so that the comparison below proves exactly one message per name.
        Messages.clear();
        F->tbx_FieldName->setText(Name);
        EXPECT_FALSE(F->FrameIsValid(true)) << Name.toStdString();
        EXPECT_EQ(Messages, (QStringList{GetText(6926) + QLatin1Char('|') + GetText(Text)}));
    }
    // The name is stored in capitals however it was typed.
    F->tbx_FieldName->setText(QStringLiteral("tempw"));
    EXPECT_EQ(Value->FieldName(), QStringLiteral("TEMPW"));
    EXPECT_TRUE(F->FrameIsValid(true));
}

TEST_F(CompListFrameTest, TheButtonsMoveAndDeleteValuesAndNeedTheRights) {
    // PB is added before the frame is built and so becomes the second row, behind AS.
    auto* Second = List->CompListFields()->AddClassToCollection<TQClass_CompListField>();
    Second->SetFieldName(QStringLiteral("PB"));
    auto F = Frame();
    ASSERT_EQ(F->ValueTable()->RecordCount(), 2);
    F->ValueGrid->SetFocusedQuarvoRecordIndex(1);
    EXPECT_EQ(F->FocusedIndex(), 1);
    EXPECT_FALSE(F->Btn_Down->isEnabled());
    // The last row cannot move further down: the call changes nothing. Moving up then exchanges
    // the two, giving PB, AS.
    F->MoveFocused(1);
    EXPECT_EQ(List->CompListFields()->Field(1)->FieldName(), QStringLiteral("PB"));
    F->MoveFocused(-1);
    EXPECT_EQ(List->CompListFields()->Field(0)->FieldName(), QStringLiteral("PB"));
    EXPECT_EQ(F->ValueTable()->GetRecord(0)->GetValue(1), QStringLiteral("PB"));
    // The focus follows the moved value. Deletion works on the focused row, so PB goes and AS
    // remains.
    EXPECT_EQ(F->FocusedIndex(), 0);
    F->Btn_DeleteClick();
    ASSERT_EQ(List->CompListFields()->Count(), 1);
    EXPECT_EQ(List->CompListFields()->Field(0)->FieldName(), QStringLiteral("AS"));
    // what is no column of the grid survives the round trip
    EXPECT_EQ(List->CompListFields()->Field(0)->Decimals(), 3);

    ScopedValue<bool> NoRights(QuarvoConfig->GetConfigSystem()->SystemEdit, false);
    // The buttons take their state from the rights when SetupEdits runs, so it has to be repeated
    // after the flag has changed.
    F->SetupEdits();
    EXPECT_FALSE(F->btn_Import->isEnabled());
    EXPECT_FALSE(F->Btn_Add->isEnabled());
    EXPECT_TRUE(F->tbx_Short->isReadOnly());
    // Calling the handler directly goes past the disabled button, so the handler itself has to
    // respect the missing right.
    F->Btn_DeleteClick();
    EXPECT_EQ(List->CompListFields()->Count(), 1);
}

TEST_F(CompListFrameTest, AValueTypedIntoItsCellReachesTheListOnlyWithTheRights) {
    auto F = Frame();
    TQuarvoCxTableView& View = *F->ValueGrid->QuarvoRootLevelView();
    // Types as a user does: opens the cell's editor, empties it, sends the keys and leaves with
    // Tab, which commits the text. It returns false if the cell opened no editor. Inside this test
    // the name hides the fixture's Type.
    const auto Type = [&](const QString& AText) {
        const QModelIndex Index = View.ViewModel()->index(0, View.ColumnByFieldName(QStringLiteral("CLF_VALUE")));
        View.MainView()->setCurrentIndex(Index);
        View.MainView()->edit(Index);
        auto* Editor = qobject_cast<QLineEdit*>(View.MainView()->indexWidget(Index));
        if (!Editor) return false;
        Editor->selectAll();
        QTest::keyClick(Editor, Qt::Key_Delete);
        QTest::keyClicks(Editor, AText);
        QTest::keyClick(Editor, Qt::Key_Tab);
        return true;
    };
    ASSERT_TRUE(Type(QStringLiteral("0.05")));
    ASSERT_EQ(List->CompListFields()->Count(), 1);
    EXPECT_DOUBLE_EQ(List->CompListFields()->Field(0)->Value(), 0.05);
    // Writing the value back from the grid must not lose the unit of the same record.
    EXPECT_EQ(List->CompListFields()->Field(0)->FieldUnitSymbol(), QStringLiteral("mg/l"));

    ScopedValue<bool> NoRights(QuarvoConfig->GetConfigSystem()->SystemEdit, false);
    // The editor still opens and takes the text, but the list keeps 0.05. SetupEdits is not called
    // in between, so the right has to be looked up when the value is written.
    ASSERT_TRUE(Type(QStringLiteral("0.5")));
    EXPECT_DOUBLE_EQ(List->CompListFields()->Field(0)->Value(), 0.05);
}

TEST_F(CompListFrameTest, AComparisonThatFoundOtherValuesColoursTheGridRed) {
    auto F = Frame();
    EXPECT_FALSE(F->ShowsValueDifferences());
    TQClass_CompListFields* Values = List->CompListFields();
    // The state is entered on the collection of values, not on the list. Equal classes leave the
    // grid as it is, and differing children turn it red.
    for (const auto& [State, Red] : {std::pair{TClassCompareState::ccmpst_SameClass, false},
                                    std::pair{TClassCompareState::ccmpst_SameClassChildsDifferent, true}}) {
        List->Compare_QuarvoCompareNeeded();
        Values->Compare_QuarvoCompareNeeded();
        Values->Compare_CompareInfo()->FCompareState = State;
        F->SetupEdits();
        EXPECT_EQ(F->ShowsValueDifferences(), Red) << int(State);
        TColor Background = 0, Text = 0;
        QString Font;
        TQuarvoCxFontStyles Style;
        // The drawing handler is called directly with a record of the grid, so no painting is
        // needed. Text starts at 0 and must come back as pure red in the second round only.
        F->ValueGrid->QGrid_OnCellDrawOptions(F->ValueGrid->QuarvoRootLevelView(), F->ValueTable()->GetRecord(0),
                                              nullptr, 1, false, Background, Text, Font, Style);
        EXPECT_EQ(Text == RGBColor(255, 0, 0), Red);
        List->Compare_QuarvoCompareClear();
    }
}
