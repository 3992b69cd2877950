// Editing in the data grid, offscreen with real keys: cells are checked before they are written, a record is
// checked before it is posted, and a refused record's message comes once the post has unwound.
#include "base/EQuarvoError.h"
#include "core/TQ_Quarvo.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_TableDatabaseDictionary.h"
#include "definitions/MaskTestSupport.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoKeys.h"
#include "support/QuarvoTest.h"
#include "support/SystemLibraryFixture.h"
#include "dictionaries/TDictionaryQueryHelper.h"
#include "tables/IQuarvoObject.h"
#include "tables/RecordTableFixture.h"
#include "tables/UnitCatalogueFixture.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldValidate.h"
#include "tables/TQClass_MesValueExtension.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/GridModelTesters.h"
#include "ui/grid/QuarvoCxGridModels.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"
#include "ui/grid/TQuarvoCxTableViewWidgets.h"

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QDialog>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QWheelEvent>
#include <QTest>

using namespace quarvo;
using quarvo::test::MakeTable;

namespace {

class GridEditTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Table = MakeTable({{"CODE", "C", 10, 0}, {"NAME", "C", 30, 0}, {"DEPTH", "N", 20, 2}, {"DAY", "D", 10, 0}});
        const char* longs[] = {"Code", "Name", "Depth", "Day"};
        for (int i = 0; i < 4; ++i)
            Table->TableStructure()->GetFieldDefs()->FieldDef(i)->SetField_Long(QLatin1String(longs[i]));
        Table->TableStructure()->PrepareValidationOptions();
        for (int i = 0; i < 10; ++i) {
            TQClass_Record* record = Table->AppendRecord();
            record->SetValue(0, QStringLiteral("C%1").arg(i));
            record->SetValue(1, QStringLiteral("N%1").arg(i));
            record->SetValueReal(2, 3.14159);
            record->SetValueDate(3, EncodeDate(2024, 1, 1) + i);
        }
        Window.resize(900, 500);
        Grid = new TQuarvoCxGrid(&Window);
        Grid->AlignClientMargins(0, 0, 0, 0);
        Window.show();
        Root = Grid->QuarvoRootLevelView();
        Root->Initialize(Table.get(), false);
        quarvo::test::AttachGridModelTesters(Root);
        QApplication::processEvents();
        Grid->BeginDataEdit();
        ExecModalHandler = [this](QDialog& Dialog) {
            QString text;
            for (const QLabel* label : Dialog.findChildren<QLabel*>()) text += label->text();
            Dialogs << Dialog.windowTitle() + QLatin1Char('|') + text;
            AtDialog << qMakePair(Root->FocusedQuarvoRecord(), Root->FocusedFieldIndex());
            return Answer;
        };
    }
    void TearDown() override {
        Grid->ReleaseViews();
        QuarvoTest::TearDown();
    }
    // Opens the editor of a cell of the main band (or the band given) and gives it the text as typed.
    QLineEdit* Type(int ARow, int AField, const QString& AText, QTableView* ABand = nullptr) {
        QTableView* view = ABand ? ABand : Root->MainView();
        const QModelIndex index = Root->ViewModel()->index(ARow, Root->ColumnByFieldName(FieldName(AField)));
        view->setCurrentIndex(index);
        view->edit(index);
        auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(index));
        if (!editor) return nullptr;
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, AText);
        return editor;
    }
    QString FieldName(int AField) const {
        return Table->TableStructure()->GetFieldDefs()->FieldDef(AField)->Field_Name();
    }
    TQClass_Record* Record(int ARow) const { return Table->GetRecord(ARow); }

    std::unique_ptr<TQClass_Table> Table;
    // The table of a detail level, when a test adds one; the views let go of it in TearDown.
    std::unique_ptr<TQClass_Table> Details;
    QWidget Window;
    TQuarvoCxGrid* Grid = nullptr;
    TQuarvoCxTableView* Root = nullptr;
    // Every dialog is answered with Answer; its title and text, and the focused record and field then, are kept.
    int Answer = mrOk;
    QStringList Dialogs;
    QList<QPair<TQClass_Record*, int>> AtDialog;
};

TEST_F(GridEditTest, AnImpossibleDateIsRefusedWithItsMessageAndTheCellKeepsTheRecordUnchanged) {
    const QString before = Record(0)->GetValue(3);
    QLineEdit* editor = Type(0, 3, QStringLiteral("31.02.2024"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Tab);
    ASSERT_EQ(Dialogs.size(), 1);
    EXPECT_EQ(Root->ValidInfo().ErrorMessage, QStringLiteral("Data field: Day\r\nContent: 31.02.2024\r\n\r\n"
                                                             "The date 31.02.2024 is invalid!"));
    EXPECT_TRUE(Dialogs[0].startsWith(QStringLiteral("Input control|Data field: Day")));
    EXPECT_EQ(Record(0)->GetValue(3), before);
    // The editor stays open with the text as typed; a second failure within 500 ms shows no second message.
    ASSERT_EQ(Root->MainView()->indexWidget(Root->MainView()->currentIndex()), editor);
    EXPECT_EQ(editor->text(), QStringLiteral("31.02.2024"));
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(Dialogs.size(), 1);
    // Cleared, the field is emptied without a date check.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(Dialogs.size(), 1);
    EXPECT_EQ(Record(0)->GetValue(3), QString());
}

TEST_F(GridEditTest, TypedValuesAreStoredInTheTablesForm) {
    QLineEdit* editor = Type(1, 3, QStringLiteral("1.2.2021"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_TRUE(Dialogs.isEmpty());
    EXPECT_EQ(Record(1)->GetValue(3), QStringLiteral("01.02.2021"));
    // A real value shown with two decimals keeps every decimal when the cell is passed through untouched.
    QTableView* view = Root->MainView();
    const QModelIndex depth = Root->ViewModel()->index(2, Root->ColumnByFieldName(QStringLiteral("DEPTH")));
    view->setCurrentIndex(depth);
    view->edit(depth);
    auto* number = qobject_cast<QLineEdit*>(view->indexWidget(depth));
    ASSERT_NE(number, nullptr);
    QTest::keyClick(number, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(Record(2)->GetValueReal(2), 3.14159);
    number = Type(2, 2, QStringLiteral("2.5"));
    ASSERT_NE(number, nullptr);
    QTest::keyClick(number, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(Record(2)->GetValueReal(2), 2.5);
}

TEST_F(GridEditTest, TextCellsTakeTheCharacterCaseOfTheirField) {
    const auto caseOf = [this](int AField, TMaskItem_Edit_CharCase ACase) {
        Table->TableStructure()->GetFieldDefs()->FieldDef(AField)->ValidateOptions()->SetInputCharCase(ACase);
    };
    caseOf(0, TMaskItem_Edit_CharCase::miechc_Uppercase);
    caseOf(1, TMaskItem_Edit_CharCase::miechc_Lowercase);
    Root->Initialize(Table.get(), false);
    Grid->BeginDataEdit();
    QLineEdit* editor = Type(0, 0, QStringLiteral("bh-1a"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("BH-1A"));
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(Record(0)->GetValue(0), QStringLiteral("BH-1A"));
    editor = Type(0, 1, QStringLiteral("Clay"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(Record(0)->GetValue(1), QStringLiteral("clay"));
    // a text that reached the editor without typing is stored in the field's case too
    editor = Type(1, 0, QString());
    ASSERT_NE(editor, nullptr);
    editor->setText(QString::fromUtf8("größe"));
    editor->setModified(true);
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(Record(1)->GetValue(0), QString::fromUtf8("GRÖßE"));
    EXPECT_TRUE(Dialogs.isEmpty()) << Dialogs.join(QLatin1Char('\n')).toStdString();
}

TEST_F(GridEditTest, TheOwnersCellCheckRefusesAndTheFieldChangeEventSeesTheWrittenValue) {
    QStringList changed;
    Grid->QGrid_OnCellValidate = [](TQuarvoCxTableView*, TQClass_Record*, int, const QString& CellText, TDateTime,
                                    TTQ_ValidInfo& ValidInfo) {
        if (CellText == QStringLiteral("bad")) {
            ValidInfo.IsValid = false;
            ValidInfo.ErrorMessage = QStringLiteral("not here");
        }
    };
    Grid->QGrid_OnFieldContentChanged = [&](TObject*, TQClass_Table*, TQClass_Record* Record, int FieldIndex,
                                            TQClass_IDList&, TQClass_IDList&, QString&) {
        changed << Record->GetValue(FieldIndex);
    };
    Record(3)->RecordReadOnlyType = TRecordReadOnlyType::rroyt_ReadOnlyConditionTrue;
    QLineEdit* editor = Type(3, 1, QStringLiteral("bad"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Tab);
    ASSERT_EQ(Dialogs.size(), 1);
    EXPECT_EQ(Dialogs[0], QStringLiteral("Input control|not here"));
    EXPECT_EQ(Record(3)->GetValue(1), QStringLiteral("N3"));
    EXPECT_TRUE(changed.isEmpty());
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("good"));
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(Record(3)->GetValue(1), QStringLiteral("good"));
    EXPECT_EQ(changed, QStringList{QStringLiteral("good")});
    EXPECT_EQ(Record(3)->RecordReadOnlyType, TRecordReadOnlyType::rroyt_NotCalculated);
}

TEST_F(GridEditTest, ARefusedRecordIsNotPostedAndItsMessageComesAfterThePostWithRecordAndFieldFocused) {
    int posts = 0;
    Grid->QGrid_OnRecordValidate = [](TObject*, TQClass_Table*, TQClass_Record* Record, TQClass_IDList*,
                                      TTQ_ValidInfo& ValidInfo) {
        if (Record->GetValue(1).isEmpty()) {
            ValidInfo.IsValid = false;
            ValidInfo.InFieldIndex = 1;
            ValidInfo.ErrorMessage = QStringLiteral("Name required");
        }
    };
    Grid->QGrid_OnRecordPost = [&](TObject*, TQClass_Table*, TQClass_Record*, TQuarvoRecord_PostType) { ++posts; };
    QLineEdit* editor = Type(4, 1, QString());
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(Record(4)->GetValue(1), QString());
    // Leaving the row: no exception box, no message yet.
    Root->MainView()->setCurrentIndex(Root->ViewModel()->index(6, 0));
    EXPECT_TRUE(Dialogs.isEmpty());
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(Root->EditState(), TQuarvoCxEditState::cxes_Editing);
    QApplication::processEvents();
    ASSERT_EQ(Dialogs.size(), 1);
    EXPECT_EQ(Dialogs[0], QStringLiteral("Input control|Name required"));
    EXPECT_EQ(AtDialog[0].first, Record(4));
    EXPECT_EQ(AtDialog[0].second, 1);
    // Filled in, the record posts as an update.
    Record(4)->SetValue(1, QStringLiteral("named"));
    Root->Post();
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(Root->EditState(), TQuarvoCxEditState::cxes_Browse);
}

TEST_F(GridEditTest, ARecordWarningIsShownAfterAPostThatWentThrough) {
    TQuarvoRecord_PostType postType = TQuarvoRecord_PostType::RecordPost_Update;
    int posts = 0;
    Grid->QGrid_OnRecordWarning = [](TObject*, TQClass_Table*, TQClass_Record*, TTQ_ValidInfo& ValidInfo) {
        ValidInfo.IsValid = false;
        ValidInfo.IsWarning = true;
        ValidInfo.ErrorMessage = QStringLiteral("check the depth");
    };
    Grid->QGrid_OnRecordPost = [&](TObject*, TQClass_Table*, TQClass_Record*, TQuarvoRecord_PostType Type) {
        postType = Type;
        ++posts;
    };
    Grid->AppendRecord();
    Root->Post();
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(postType, TQuarvoRecord_PostType::RecordPost_Insert);
    EXPECT_TRUE(Dialogs.isEmpty());
    QApplication::processEvents();
    ASSERT_EQ(Dialogs.size(), 1);
    EXPECT_EQ(Dialogs[0], QStringLiteral("Input control|check the depth"));
}

TEST_F(GridEditTest, ValidatingTheFocusedOrEveryRecordFocusesTheFirstInvalidOne) {
    EXPECT_TRUE(Grid->ViewValidMessage({TQuarvoCxValidationOption::gcxv_ValidShowOKMessage}));
    ASSERT_EQ(Dialogs.size(), 1);
    EXPECT_EQ(Dialogs[0], QStringLiteral("Input control|No syntax errors found."));
    Grid->QGrid_OnRecordValidate = [this](TObject*, TQClass_Table*, TQClass_Record* Record, TQClass_IDList*,
                                          TTQ_ValidInfo& ValidInfo) {
        if (Record == this->Record(7)) {
            ValidInfo.IsValid = false;
            ValidInfo.InFieldIndex = 2;
            ValidInfo.ErrorMessage = QStringLiteral("depth missing");
        }
    };
    Root->SetFocusedQuarvoRecordIndex(0);
    EXPECT_FALSE(Grid->HasValidMessage({}));
    EXPECT_TRUE(Grid->HasValidMessage({TQuarvoCxValidationOption::gcxv_ValidAllRecords}));
    QTest::qWait(550);   // past the pause after the first message
    EXPECT_FALSE(Grid->ViewValidMessage(
        {TQuarvoCxValidationOption::gcxv_ValidShowOKMessage, TQuarvoCxValidationOption::gcxv_ValidAllRecords}));
    ASSERT_EQ(Dialogs.size(), 2);
    EXPECT_EQ(Dialogs[1], QStringLiteral("Input control|depth missing"));
    EXPECT_EQ(AtDialog[1].first, Record(7));
    // Outside edit mode everything is valid.
    Grid->EndDataEdit();
    EXPECT_FALSE(Grid->HasValidMessage({TQuarvoCxValidationOption::gcxv_ValidAllRecords}));
}

TEST_F(GridEditTest, AMultipleDeleteAsksOnceAndALockedRecordStopsIt) {
    Answer = mrNo;
    int afterDeletes = 0;
    Grid->QGrid_OnAfterDeleteRecord = [&](TObject*, TQClass_Table*) { ++afterDeletes; };
    Root->SetMultiSelect(true);
    QItemSelectionModel* selection = Root->MainView()->selectionModel();
    const auto select = [&](std::initializer_list<int> ARows) {
        selection->clearSelection();
        for (const int row : ARows)
            selection->select(Root->ViewModel()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    select({2, 4, 6});
    QTest::keyClick(Root->MainView(), Qt::Key_Delete);   // a plain Delete deletes nothing
    EXPECT_TRUE(Dialogs.isEmpty());
    QTest::keyClick(Root->MainView(), Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(Dialogs.size(), 1);
    EXPECT_TRUE(Dialogs[0].startsWith(QStringLiteral("Delete records|You are about to delete 3 record(s).")));
    EXPECT_EQ(Table->RecordCount(), 10);
    // No deletes none and drops the selection of several rows.
    EXPECT_FALSE(selection->hasSelection());
    Answer = mrYes;
    select({2, 4, 6});
    QTest::keyClick(Root->MainView(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Dialogs.size(), 2);
    EXPECT_EQ(Table->RecordCount(), 7);
    EXPECT_EQ(afterDeletes, 3);
    // A record with measurement values is refused; the deletion stops there.
    Record(1)->RecordLockType = TRecordLockType::rlockt_HasMeasurements;
    select({1, 3});
    Grid->DeleteRecord();
    ASSERT_EQ(Dialogs.size(), 4);
    EXPECT_TRUE(Dialogs[3].startsWith(QStringLiteral("Remove line|This data record describes a measurement point")));
    EXPECT_TRUE(QString(Dialogs[3]).simplified().replace(QLatin1Char('\n'), QLatin1Char(' ')).endsWith(
        QStringLiteral("associated records (Measurement values) exist.")));
    EXPECT_EQ(Table->RecordCount(), 7);
    EXPECT_FALSE(selection->hasSelection());
}

TEST_F(GridEditTest, AddingIsRefusedUnderAFilterAndACancelledNewRecordCountsAsDeleted) {
    int afterDeletes = 0;
    QList<TQClass_Record*> inserted;
    Grid->QGrid_OnAfterDeleteRecord = [&](TObject*, TQClass_Table*) { ++afterDeletes; };
    Grid->QGrid_OnAfterInsertRecord = [&](TObject*, TQClass_Table*, TQClass_Record* Record, bool) {
        inserted << Record;
    };
    Root->SetFilter(QStringLiteral("CODE"), TQuarvoCxFilterOperator::fo_Equal, QStringLiteral("C1"), QStringLiteral("C1"));
    QTest::keyClick(Root->MainView(), Qt::Key_Insert);
    ASSERT_EQ(Dialogs.size(), 1);
    EXPECT_TRUE(Dialogs[0].startsWith(QStringLiteral("Add record|Records can not be added until a filter is active.")));
    EXPECT_EQ(Table->RecordCount(), 10);
    Root->ClearFilter();
    Grid->AppendRecord();
    ASSERT_EQ(Table->RecordCount(), 11);
    EXPECT_EQ(inserted, QList<TQClass_Record*>{Record(10)});
    Root->Cancel();
    EXPECT_EQ(Table->RecordCount(), 10);
    EXPECT_EQ(afterDeletes, 1);
    // The owner's veto adds nothing, silently.
    Grid->QGrid_OnBeforeInsertRecord = [](TObject*, TQClass_Table*, TQClass_Record*, bool& Allow) { Allow = false; };
    Grid->AppendRecord();
    EXPECT_EQ(Table->RecordCount(), 10);
    EXPECT_EQ(Dialogs.size(), 1);
}

TEST_F(GridEditTest, ACancelledEditPutsBackTheRecordsValuesAndALaterPostWritesOnlyWhatWasKept) {
    QStringList posted;
    Grid->QGrid_OnRecordPost = [&](TObject*, TQClass_Table*, TQClass_Record* Record, TQuarvoRecord_PostType) {
        posted << Record->GetValue(1) + QLatin1Char('|') + QString::number(Record->GetValueReal(2));
    };
    // Escape on the grid, and the grid's own cancel as the editors' Undo calls it.
    const struct {
        const char* Way;
        std::function<void()> Cancel;
    } ways[] = {{"Escape", [&] { QTest::keyClick(Root->MainView(), Qt::Key_Escape); }},
                {"CancelDataEdit", [&] { Grid->CancelDataEdit(false); }}};
    for (const auto& way : ways) {
        posted.clear();
        const QString depth = Record(2)->GetValue(2);
        Record(2)->SetRecordState(TRecordState::trst_read);
        QLineEdit* editor = Type(2, 1, QStringLiteral("typed"));
        ASSERT_NE(editor, nullptr) << way.Way;
        QTest::keyClick(editor, Qt::Key_Return);
        editor = Type(2, 2, QStringLiteral("7.5"));
        ASSERT_NE(editor, nullptr) << way.Way;
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_EQ(Record(2)->GetValue(1), QStringLiteral("typed")) << way.Way;
        way.Cancel();
        EXPECT_EQ(Record(2)->GetValue(1), QStringLiteral("N2")) << way.Way;
        EXPECT_EQ(Record(2)->GetValue(2), depth) << way.Way;
        EXPECT_EQ(Record(2)->RecordState(), TRecordState::trst_read) << way.Way;
        EXPECT_EQ(Root->ViewModel()->index(2, Root->ColumnByFieldName(FieldName(1))).data().toString(),
                  QStringLiteral("N2"))
            << way.Way;
        // The next edit of the record starts from the restored values: its post carries only that edit.
        editor = Type(2, 2, QStringLiteral("8"));
        ASSERT_NE(editor, nullptr) << way.Way;
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClick(Root->MainView(), Qt::Key_Return);
        EXPECT_EQ(posted, QStringList{QStringLiteral("N2|8")}) << way.Way;
        EXPECT_EQ(Root->EditState(), TQuarvoCxEditState::cxes_Browse) << way.Way;
        // A cancel after that post leaves the posted values.
        way.Cancel();
        EXPECT_EQ(Record(2)->GetValueReal(2), 8.0) << way.Way;
        Record(2)->SetValue(2, depth);
    }
    EXPECT_TRUE(Dialogs.isEmpty()) << Dialogs.join(QLatin1Char('\n')).toStdString();
}

TEST_F(GridEditTest, TabOnTheLastCellAppendsOnlyAfterAnEditAndTheKeysMoveAndValidate) {
    QTableView* view = Root->MainView();
    const int lastColumn = Root->ColumnByFieldName(QStringLiteral("DAY"));
    QLineEdit* editor = Type(9, 3, QStringLiteral("3.3.2023"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Tab);
    ASSERT_EQ(Table->RecordCount(), 11);
    EXPECT_EQ(Record(9)->GetValue(3), QStringLiteral("03.03.2023"));
    EXPECT_EQ(Grid->FocusedQuarvoRecord(), Record(10));
    EXPECT_EQ(Root->EditState(), TQuarvoCxEditState::cxes_Inserting);
    // On the untouched new record Tab and Down stay put.
    view->setCurrentIndex(Root->ViewModel()->index(10, lastColumn));
    QTest::keyClick(view, Qt::Key_Tab);
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(Table->RecordCount(), 11);
    EXPECT_EQ(Grid->FocusedQuarvoRecord(), Record(10));
    Root->Cancel();
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Grid->FocusedQuarvoRecord(), Record(0));
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Grid->FocusedQuarvoRecord(), Record(9));
    QTest::keyClick(view, Qt::Key_F3);
    ASSERT_EQ(Dialogs.size(), 1);
    EXPECT_EQ(Dialogs[0], QStringLiteral("Input control|No syntax errors found."));
    Root->SetMultiSelect(true);
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    std::vector<TQClass_Record*> selected;
    EXPECT_EQ(Root->GetSelectedRecords(selected), 10);
}

// The colour drawn at a point of a cell of the main or the fixed band.
QColor CellPixel(QTableView* AView, const QModelIndex& AIndex, const QPoint& AOffsetFromTopRight) {
    const QImage image = AView->viewport()->grab().toImage();
    const QRect rect = AView->visualRect(AIndex);
    return image.pixelColor(rect.topRight() + AOffsetFromTopRight);
}

TEST_F(GridEditTest, CellsArePaintedInTheColoursOfTheirRowBandAndState) {
    QTableView* main = Root->MainView();
    QTableView* fixed = Root->FixedView();
    const int name = Root->ColumnByFieldName(QStringLiteral("NAME"));
    const int code = Root->ColumnByFieldName(QStringLiteral("CODE"));
    Table->TableStructure()->GetFieldDefs()->FieldDef(0)->SetIsLastFixedCol(true);
    Root->Initialize(Table.get(), false);
    Grid->BeginDataEdit();
    QApplication::processEvents();
    ASSERT_FALSE(fixed->isColumnHidden(code));
    Root->MainView()->setCurrentIndex(Root->ViewModel()->index(5, name));
    Root->MainView()->selectionModel()->select(Root->ViewModel()->index(5, name),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const QPoint inside(-3, 3);
    const struct {
        QTableView* View;
        int Row;
        int Column;
        QColor Expected;
    } cases[] = {
        {main, 2, name, QColor(0xFF, 0xFF, 0xFF)},   // even
        {main, 3, name, QColor(0xF4, 0xF4, 0xF4)},   // odd
        {fixed, 2, code, QColor(0xFF, 0xFB, 0xF0)},  // $F0FBFF
        {fixed, 3, code, QColor(0xFF, 0xF5, 0xDB)},  // $DBF5FF
        {main, 5, name, QColor(0xD8, 0xDC, 0xED)},   // selected
        {fixed, 5, code, QColor(0xD8, 0xDC, 0xED)},  // selected odd fixed row
    };
    for (const auto& c : cases)
        EXPECT_EQ(CellPixel(c.View, Root->ViewModel()->index(c.Row, c.Column), inside), c.Expected)
            << c.Row << " " << c.Column;
}

TEST_F(GridEditTest, TextsAreGreyOutsideEditModeAndOnReadOnlyCells) {
    QTableView* main = Root->MainView();
    // The text colour of a cell: the darkest pixel it has.
    const auto darkest = [&](int ARow, int AColumn) {
        const QImage image = main->viewport()->grab().toImage();
        // Left of the column's button.
        const QRect rect = main->visualRect(Root->ViewModel()->index(ARow, AColumn)).adjusted(1, 1, -20, -1);
        int best = 255;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) best = std::min(best, qGray(image.pixel(x, y)));
        return best;
    };
    const int name = Root->ColumnByFieldName(QStringLiteral("NAME"));
    const int day = Root->ColumnByFieldName(QStringLiteral("DAY"));
    Grid->QGrid_OnCanEditCell = [](TObject*, TQClass_Table*, TQClass_Record*, int FieldIndex, bool& Allow) {
        if (FieldIndex == 3) Allow = false;
    };
    main->setCurrentIndex(Root->ViewModel()->index(8, name));
    QApplication::processEvents();
    EXPECT_LT(darkest(2, name), 40);
    EXPECT_GT(darkest(2, day), 80);
    Grid->EndDataEdit();
    QApplication::processEvents();
    EXPECT_GT(darkest(2, name), 80);
}

TEST_F(GridEditTest, TheRedMarkOfACommentShowsOnlyWhenCommentsAreHandledAndItsHintIsTheComment) {
    QTableView* main = Root->MainView();
    const int depth = Root->ColumnByFieldName(QStringLiteral("DEPTH"));
    Record(2)->GetValueExtWrite(2)->SetExtensionValue(7, QStringLiteral("estimated"));
    const QModelIndex cell = Root->ViewModel()->index(2, depth);
    main->setCurrentIndex(Root->ViewModel()->index(7, depth));
    QApplication::processEvents();
    EXPECT_NE(CellPixel(main, cell, QPoint(-1, 0)), QColor(Qt::red));
    Root->SetHandleExtMesValComments(true);
    main->viewport()->update();
    QApplication::processEvents();
    EXPECT_EQ(CellPixel(main, cell, QPoint(-1, 0)), QColor(Qt::red));
    EXPECT_EQ(CellPixel(main, cell, QPoint(-1, 1)), QColor(Qt::red));
    // The hints: the comment on the mark, the owner's hint elsewhere.
    Grid->QGrid_OnCellHint = [](TQuarvoCxTableView*, TQClass_Record*, int, QString& Hint) { Hint = QStringLiteral("owner"); };
    auto* delegate = qobject_cast<TQuarvoCxColumnDelegate*>(main->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    const QRect rect = main->visualRect(cell);
    QRect hintRect = rect;
    EXPECT_EQ(delegate->CellHint(cell, rect.topRight() + QPoint(-2, 2), hintRect), QStringLiteral("estimated"));
    EXPECT_EQ(hintRect.left(), rect.left() + rect.width() + 10);
    EXPECT_EQ(hintRect.width(), 150);
    hintRect = rect;
    EXPECT_EQ(delegate->CellHint(cell, rect.center(), hintRect), QStringLiteral("owner"));
    EXPECT_EQ(hintRect.left(), rect.left() + rect.width() - 3);
}

TEST_F(GridEditTest, ADetailRowShowsTheCommentMarkAndTheConfigurationOfItsLevel) {
    Details = MakeTable({{"MCODE", "C", 10, 0}, {"VAL", "N", 10, 2}});
    TQClass_Record* value = Details->AppendRecord();
    value->SetValue(0, QStringLiteral("C0"));
    value->SetValue(1, QStringLiteral("1.5"));
    value->GetValueExtWrite(1)->SetExtensionValue(7, QStringLiteral("estimated"));
    TQuarvoCxTableView* pattern = Grid->AddDetailTableView(Grid->QuarvoRootLevel()->AddChildLevel());
    pattern->SetHandleExtMesValComments(true);
    pattern->SetViewConfiguration(CreateRoot<TQClass_StringList>());
    pattern->Initialize(Details.get(), 0, 0, true);
    ASSERT_TRUE(Root->SetMasterRowExpanded(0, true));
    TQuarvoCxTableView* detail = Root->DetailViewOfRow(0);
    ASSERT_NE(detail, nullptr);
    QApplication::processEvents();
    const QModelIndex cell = detail->ViewModel()->index(0, detail->ColumnByFieldName(QStringLiteral("VAL")));
    EXPECT_EQ(CellPixel(detail->MainView(), cell, QPoint(-1, 0)), QColor(Qt::red));
    EXPECT_TRUE(detail->HandleExtMesValComments());
    EXPECT_EQ(detail->ViewConfiguration(), pattern->ViewConfiguration());
}

TEST_F(GridEditTest, AMemoCellShowsItsWholeTextAsHintUnlessTheOwnerGivesOne) {
    Table->TableStructure()->GetFieldDefs()->FieldDef(1)->ValidateOptions()->SetValidateType(TVAL_VType::VMemoV);
    const QString text = QStringLiteral("Fine sand, medium dense, with a few thin layers of silt");
    Record(2)->SetValue(1, text);
    Root->Initialize(Table.get(), false);
    Grid->BeginDataEdit();
    QApplication::processEvents();
    auto* delegate = qobject_cast<TQuarvoCxColumnDelegate*>(Root->MainView()->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    const QModelIndex cell = Root->ViewModel()->index(2, Root->ColumnByFieldName(QStringLiteral("NAME")));
    const struct {
        const char* Owner;   // none: no QGrid_OnCellHint
        QString Hint;
    } cases[] = {{nullptr, text}, {"", text}, {"owner", QStringLiteral("owner")}};
    for (const auto& c : cases) {
        Grid->QGrid_OnCellHint = nullptr;
        if (c.Owner)
            Grid->QGrid_OnCellHint = [&c](TQuarvoCxTableView*, TQClass_Record*, int, QString& Hint) {
                Hint = QLatin1String(c.Owner);
            };
        QRect rect = Root->MainView()->visualRect(cell);
        EXPECT_EQ(delegate->CellHint(cell, rect.center(), rect), c.Hint) << (c.Owner ? c.Owner : "none");
    }
    // Another column without an owner's hint has none.
    const QModelIndex code = Root->ViewModel()->index(2, Root->ColumnByFieldName(QStringLiteral("CODE")));
    QRect rect = Root->MainView()->visualRect(code);
    Grid->QGrid_OnCellHint = nullptr;
    EXPECT_EQ(delegate->CellHint(code, rect.center(), rect), QString());
}

TEST_F(GridEditTest, AMemoCellEditsItsLinesInTheDropDownMemoOfItsBlobEditor) {
    Table->TableStructure()->GetFieldDefs()->FieldDef(1)->ValidateOptions()->SetValidateType(TVAL_VType::VMemoV);
    Record(0)->SetValue(1, QStringLiteral("first\r\nsecond"));
    const QString longText(40000, QLatin1Char('m'));
    Record(1)->SetValue(1, longText);
    Root->Initialize(Table.get(), false);
    Grid->BeginDataEdit();
    QApplication::processEvents();
    const int column = Root->ColumnByFieldName(QStringLiteral("NAME"));
    EXPECT_EQ(Root->ColumnButtonGlyph(column), QStringLiteral("BTNDOWN"));
    QTableView* main = Root->MainView();
    const auto open = [&](int ARow) {
        const QModelIndex index = Root->ViewModel()->index(ARow, column);
        main->setCurrentIndex(index);
        main->edit(index);
        return qobject_cast<TQuarvoCxBlobEdit*>(main->indexWidget(index));
    };
    // The editor holds the whole text and drops its memo down only on F2.
    TQuarvoCxBlobEdit* blob = open(0);
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->text(), QStringLiteral("first\r\nsecond"));
    EXPECT_FALSE(blob->Popup()->isVisible());
    QTest::keyClick(blob, Qt::Key_F2);
    ASSERT_TRUE(blob->Popup()->isVisible());
    EXPECT_EQ(blob->Memo()->toPlainText(), QStringLiteral("first\nsecond"));
    // A line added in the memo and taken with OK is written with the text's line breaks.
    blob->Memo()->moveCursor(QTextCursor::End);
    QTest::keyClick(blob->Memo(), Qt::Key_Return);
    QTest::keyClicks(blob->Memo(), QStringLiteral("third"));
    QTest::mouseClick(blob->OKButton(), Qt::LeftButton);
    EXPECT_FALSE(blob->Popup()->isVisible());
    EXPECT_EQ(blob->text(), QStringLiteral("first\r\nsecond\r\nthird"));
    QTest::keyClick(blob, Qt::Key_Tab);
    EXPECT_EQ(Record(0)->GetValue(1), QStringLiteral("first\r\nsecond\r\nthird"));
    // Escape drops the memo's changes; a text longer than a line edit's usual limit is kept whole.
    blob = open(1);
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->text().size(), longText.size());
    QTest::keyClick(blob, Qt::Key_F2);
    blob->Memo()->moveCursor(QTextCursor::End);
    QTest::keyClicks(blob->Memo(), QStringLiteral("xy"));
    QTest::keyClick(blob->Memo(), Qt::Key_Escape);
    EXPECT_FALSE(blob->Popup()->isVisible());
    EXPECT_EQ(blob->text(), longText);
    QTest::keyClick(blob, Qt::Key_F2);
    blob->Memo()->moveCursor(QTextCursor::End);
    QTest::keyClicks(blob->Memo(), QStringLiteral("x"));
    QTest::mouseClick(blob->OKButton(), Qt::LeftButton);
    QTest::keyClick(blob, Qt::Key_Tab);
    EXPECT_EQ(Record(1)->GetValue(1), longText + QLatin1Char('x'));
    EXPECT_TRUE(Dialogs.isEmpty());
}

TEST_F(GridEditTest, TheLongHelpOfTheFocusedFieldComesFromTheMaskWithCtrlAndTheHelpKey) {
    QTableView* view = Root->MainView();
    view->setCurrentIndex(Root->ViewModel()->index(1, Root->ColumnByFieldName(QStringLiteral("NAME"))));
    QTest::keyClick(view, Qt::Key_F1, Qt::ControlModifier);   // no mask, no help
    EXPECT_TRUE(Dialogs.isEmpty());
    auto mask = CreateRoot<TQClass_Mask>();
    auto* item = mask->MaskPages()->AddClassToCollection<TQClass_MaskPage>()->MaskItems()
                     ->AddClassToCollection<TQClass_MaskItem_Edit>();
    item->SetFieldName(QStringLiteral("NAME"));
    item->ShortHelpLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("short"));
    item->LongHelpLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("The sample's name."));
    Root->SetGridMask(mask.get());
    EXPECT_EQ(Root->GetFieldShortHelp(), QStringLiteral("short"));
    QTest::keyClick(view, Qt::Key_F1, Qt::ControlModifier);
    ASSERT_EQ(Dialogs.size(), 1);
    EXPECT_EQ(Dialogs[0], QStringLiteral("Name|The sample's name."));
    view->setCurrentIndex(Root->ViewModel()->index(1, Root->ColumnByFieldName(QStringLiteral("DEPTH"))));
    EXPECT_EQ(Root->GetFieldShortHelp(), QString());
    Root->SetGridMask(nullptr);
}

TEST_F(GridEditTest, TheFieldHelpComesFromTheGridMaskRegisteredForTheTable) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    quarvo::test::UseSystemLibraryFolder(folder.path());
    auto mask = quarvo::test::SimpleMask(QStringLiteral("GRIDM"), {});
    TQClass_MaskItem_Edit* item =
        quarvo::test::AddMaskEdit(*mask->MaskPages()->Page(0), QStringLiteral("NAME"));
    item->ShortHelpLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("The sample's name"));
    mask->SaveQuarvoClassToFile(folder.path() + QStringLiteral("/GRIDM.QBM"));
    QuarvoInputMaskRegistration = CreateRoot<TQClass_InputMaskRegistration>().release();   // freed with the globals
    QuarvoInputMaskRegistration->AddToMaskLists(Table->TableStructure()->GetStructureDescriptor(), QStringLiteral("GRIDM"));
    Root->Initialize(Table.get(), false);
    QApplication::processEvents();
    Root->MainView()->setCurrentIndex(Root->ViewModel()->index(1, Root->ColumnByFieldName(QStringLiteral("NAME"))));
    EXPECT_EQ(Grid->GetEditShortHelp(), QStringLiteral("The sample's name"));
    Root->MainView()->setCurrentIndex(Root->ViewModel()->index(1, Root->ColumnByFieldName(QStringLiteral("CODE"))));
    EXPECT_EQ(Grid->GetEditShortHelp(), QString());
}

TEST_F(GridEditTest, ADuplicateStandsRightAfterItsSourceOrAtTheEnd) {
    QList<bool> offeredDetails;
    QuarvoCxGridDuplicateDialog = [&](bool ShowDetails, bool& AsLast, bool&) {
        offeredDetails << ShowDetails;
        AsLast = false;   // "Insert as next"
        return true;
    };
    QList<QPair<TQClass_Record*, TQClass_Record*>> duplicated;
    Grid->QGrid_OnAfterDuplicateRecord = [&](TQuarvoCxTableView*, TQClass_Record* NewRecord, TQClass_Record* Source,
                                             bool) { duplicated << qMakePair(NewRecord, Source); };
    QTableView* view = Root->MainView();
    view->setCurrentIndex(Root->ViewModel()->index(4, Root->ColumnByFieldName(QStringLiteral("NAME"))));
    QTest::keyClick(view, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(Table->RecordCount(), 11);
    EXPECT_EQ(Record(5)->GetValue(1), QStringLiteral("N4"));
    EXPECT_EQ(Record(6)->GetValue(1), QStringLiteral("N5"));
    EXPECT_EQ(Grid->FocusedQuarvoRecord(), Record(5));
    EXPECT_EQ(Root->EditState(), TQuarvoCxEditState::cxes_Browse);
    ASSERT_EQ(duplicated.size(), 1);
    EXPECT_EQ(duplicated[0].first, Record(5));
    EXPECT_EQ(duplicated[0].second, Record(4));
    EXPECT_EQ(offeredDetails, QList<bool>{false});
    // The last record's copy is appended.
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(Table->RecordCount(), 12);
    EXPECT_EQ(Record(11)->GetValue(1), QStringLiteral("N9"));
    EXPECT_EQ(Root->DuplicateRecordSource(), nullptr);
}

TEST_F(GridEditTest, LeavingAColumnChecksItsStoredContentAndTheOwnerHearsOfEachMove) {
    QList<QPair<TQClass_Record*, int>> records;
    QList<int> items;
    Grid->QGrid_OnFocusedRecordChanged = [&](TObject*, TQClass_Table*, TQClass_Record* Record, int FieldIndex) {
        records << qMakePair(Record, FieldIndex);
    };
    Grid->QGrid_OnFocusedItemChanged = [&](TObject*, TQClass_Table*, TQClass_Record*, int FieldIndex) {
        items << FieldIndex;
    };
    QTableView* view = Root->MainView();
    const int depth = Root->ColumnByFieldName(QStringLiteral("DEPTH"));
    const int day = Root->ColumnByFieldName(QStringLiteral("DAY"));
    view->setCurrentIndex(Root->ViewModel()->index(3, depth));
    ASSERT_FALSE(records.isEmpty());
    EXPECT_EQ(records.back(), qMakePair(Record(3), 2));
    view->setCurrentIndex(Root->ViewModel()->index(3, day));
    EXPECT_EQ(items.back(), 3);
    // A stored value the table refuses keeps the focus in its column.
    Record(3)->SetValue(3, QStringLiteral("no date"));
    const int before = items.size();
    view->setCurrentIndex(Root->ViewModel()->index(3, depth));
    ASSERT_EQ(Dialogs.size(), 1);
    EXPECT_TRUE(Dialogs[0].startsWith(QStringLiteral("Input control|")));
    EXPECT_EQ(Root->FocusedFieldIndex(), 3);
    EXPECT_EQ(items.size(), before);
}

TEST_F(GridEditTest, F6OnAnEmptyDictionaryCellSaysThereIsNoTreeToShow) {
    QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
    TStringList items;
    items.Add(QStringLiteral("sa\tSand"));
    QuarvoDictionaryRegistration->CreateInMemDic(QStringLiteral("SOIL"), QStringLiteral("SOIL"), 5, items);
    TQClass_FieldDef* field = Table->TableStructure()->GetFieldDefs()->FieldDef(1);
    field->SetField_Dic(QStringLiteral("SOIL"));
    field->ValidateOptions()->SetValidateType(TVAL_VType::VDictV);
    Root->Initialize(Table.get(), false);
    Grid->BeginDataEdit();
    QTableView* view = Root->MainView();
    const QModelIndex index = Root->ViewModel()->index(0, Root->ColumnByFieldName(QStringLiteral("NAME")));
    view->setCurrentIndex(index);
    view->edit(index);
    auto* edit = qobject_cast<QLineEdit*>(view->indexWidget(index));
    ASSERT_NE(edit, nullptr);
    edit->clear();
    QTest::keyClick(edit, Qt::Key_F6);
    ASSERT_EQ(Dialogs.size(), 1);
    EXPECT_EQ(Dialogs[0].simplified(), QStringLiteral("Tree structure of the input.|The input field is empty or "
                                                      "cannot be displayed in a tree structure."));
}

TEST_F(GridEditTest, AnImmediateChangeFieldStoresEachKeystrokeWithoutTheCellCheckAndKeepsTheCaretAndTheBlanks) {
    int cellChecks = 0;
    Grid->QGrid_OnCellValidate = [&](TQuarvoCxTableView*, TQClass_Record*, int, const QString&, TDateTime,
                                     TTQ_ValidInfo&) { ++cellChecks; };
    Table->TableStructure()->GetFieldDefs()->FieldDef(1)->ValidateOptions()->SetValidateImmediateChangeEvent(true);
    Root->Initialize(Table.get(), false);
    Grid->BeginDataEdit();
    QLineEdit* editor = Type(0, 1, QStringLiteral("a"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Record(0)->GetValue(1), QStringLiteral("a"));
    QTest::keyClick(editor, Qt::Key_B);
    EXPECT_EQ(Record(0)->GetValue(1), QStringLiteral("ab"));
    // Typed in the middle, the caret stays after the new character.
    editor->setCursorPosition(1);
    QTest::keyClick(editor, Qt::Key_X);
    EXPECT_EQ(Record(0)->GetValue(1), QStringLiteral("axb"));
    EXPECT_EQ(editor->text(), QStringLiteral("axb"));
    EXPECT_EQ(editor->cursorPosition(), 2);
    // A blank before the next word stays in the editor, although the record keeps no blank at the end.
    editor->end(false);
    QTest::keyClick(editor, Qt::Key_Space);
    EXPECT_EQ(editor->text(), QStringLiteral("axb "));
    EXPECT_EQ(editor->cursorPosition(), 4);
    QTest::keyClick(editor, Qt::Key_C);
    EXPECT_EQ(Record(0)->GetValue(1), QStringLiteral("axb c"));
    EXPECT_EQ(cellChecks, 0);
    EXPECT_EQ(Root->EditState(), TQuarvoCxEditState::cxes_Editing);
    // Leaving the cell checks it in full.
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(cellChecks, 1);
    EXPECT_EQ(Record(0)->GetValue(1), QStringLiteral("axb c"));
}

TEST_F(GridEditTest, AValueTypedInTheColumnsUnitIsStoredInTheBasicUnit) {
    test::InstallUnitCatalogue();
    TQClass_FieldDef* depth = Table->TableStructure()->GetFieldDefs()->FieldDef(2);
    depth->SetField_Unit(QStringLiteral("m"));
    depth->UserEditUnitSymbol = QStringLiteral("cm");
    Table->TableStructure()->PrepareValidationOptions();
    Root->Initialize(Table.get(), false);
    Grid->BeginDataEdit();
    QLineEdit* editor = Type(1, 2, QStringLiteral("250"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_TRUE(Dialogs.isEmpty());
    EXPECT_NEAR(Record(1)->GetValueReal(2), 2.5, 1e-9);
}

TEST_F(GridEditTest, TheUnitChosenForAColumnIsShownInItsHeaderAndTakesTypedValues) {
    test::InstallUnitCatalogue();
    TQClass_FieldDef* depth = Table->TableStructure()->GetFieldDefs()->FieldDef(2);
    depth->SetField_Unit(QStringLiteral("m"));
    Table->TableStructure()->PrepareValidationOptions();
    Root->Initialize(Table.get(), false);
    const int column = Root->ColumnByFieldName(QStringLiteral("DEPTH"));
    QList<TQClass_FieldDef*> asked;
    bool confirm = false;
    QuarvoCxGridEditUnitDialog = [&](TQClass_FieldDef* AField) {
        asked << AField;
        if (confirm) AField->UserEditUnitSymbol = QStringLiteral("cm");
        return confirm;
    };
    Root->SelectUserEditUnit(column);
    EXPECT_EQ(asked, QList<TQClass_FieldDef*>{depth});
    EXPECT_FALSE(Root->ColumnHeaderItalic(column)) << "a cancelled choice leaves the header";
    confirm = true;
    Root->SelectUserEditUnit(column);
    EXPECT_TRUE(Root->ColumnHeaderItalic(column)) << "the header marks a unit of the user's";
    Grid->BeginDataEdit();
    QLineEdit* editor = Type(1, 2, QStringLiteral("250"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_NEAR(Record(1)->GetValueReal(2), 2.5, 1e-9);
    // without a dialog the choice raises instead of pretending to have been made
    QuarvoCxGridEditUnitDialog = nullptr;
    EXPECT_THROW(Root->SelectUserEditUnit(column), EQuarvoError);
}

TEST_F(GridEditTest, DownOnTheLastRowAppendsAndOnlyAnInsertReportsTheMoveToItsNewRecord) {
    // Shared with the events, which the grid still calls while the fixture takes it down.
    const auto focusedList = std::make_shared<QList<TQClass_Record*>>();
    const auto itemList = std::make_shared<QList<int>>();
    QList<TQClass_Record*>& focused = *focusedList;
    QList<int>& items = *itemList;
    Grid->QGrid_OnFocusedRecordChanged = [focusedList](TObject*, TQClass_Table*, TQClass_Record* Record, int) {
        *focusedList << Record;
    };
    Grid->QGrid_OnFocusedItemChanged = [itemList](TObject*, TQClass_Table*, TQClass_Record*, int FieldIndex) {
        *itemList << FieldIndex;
    };
    QTableView* view = Root->MainView();
    view->setCurrentIndex(Root->ViewModel()->index(9, Root->ColumnByFieldName(QStringLiteral("DEPTH"))));
    focused.clear();
    items.clear();
    QTest::keyClick(view, Qt::Key_Down);
    ASSERT_EQ(Table->RecordCount(), 11);
    EXPECT_EQ(Grid->FocusedQuarvoRecord(), Record(10));
    EXPECT_EQ(Root->FocusedFieldIndex(), 0);   // the first cell of the new record
    EXPECT_TRUE(focused.isEmpty());
    EXPECT_TRUE(items.isEmpty());
    // On the untouched new record Down stays put.
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(Table->RecordCount(), 11);
    Root->Cancel();
    // An insert is a move the owner hears of; the move to the first column is no field change.
    view->setCurrentIndex(Root->ViewModel()->index(3, Root->ColumnByFieldName(QStringLiteral("NAME"))));
    focused.clear();
    items.clear();
    QTest::keyClick(view, Qt::Key_Insert);
    ASSERT_EQ(Table->RecordCount(), 11);
    EXPECT_EQ(focused, QList<TQClass_Record*>{Record(3)});
    EXPECT_TRUE(items.isEmpty());
    EXPECT_EQ(Root->FocusedFieldIndex(), 0);
}

TEST_F(GridEditTest, ABarCodeRecordIsFilledByTheOwnerFocusedOnItsFieldAndPostedWhenComplete) {
    Grid->AppendBarCodeRecord(QStringLiteral("4711"));   // without the owner's event nothing is added
    EXPECT_EQ(Table->RecordCount(), 10);
    int calls = 0;
    Grid->QGrid_OnAddBarCodeRecord = [&](TObject*, TQClass_Table*, TQClass_Record* Record, const QString& BarCode,
                                         int& SelectFieldIndex, bool& RecordComplete) {
        EXPECT_EQ(SelectFieldIndex, calls == 0 ? 0 : 2);   // 0 at first, then what the event left
        Record->SetValue(0, BarCode);
        if (calls++ == 0) {
            SelectFieldIndex = 2;
            RecordComplete = true;
        }
    };
    Grid->AppendBarCodeRecord(QStringLiteral("4711"));
    ASSERT_EQ(Table->RecordCount(), 11);
    EXPECT_EQ(Record(10)->GetValue(0), QStringLiteral("4711"));
    EXPECT_EQ(Grid->FocusedQuarvoRecord(), Record(10));
    EXPECT_EQ(Root->FocusedFieldIndex(), 2);
    EXPECT_EQ(Root->EditState(), TQuarvoCxEditState::cxes_Browse);
    // The event leaves the field and the completeness as they were.
    Grid->AppendBarCodeRecord(QStringLiteral("4712"));
    ASSERT_EQ(Table->RecordCount(), 12);
    EXPECT_EQ(Record(11)->GetValue(0), QStringLiteral("4712"));
    EXPECT_EQ(Root->FocusedFieldIndex(), 2);
    EXPECT_EQ(Root->EditState(), TQuarvoCxEditState::cxes_Browse);
    // Out of edit mode nothing is appended.
    Grid->EndDataEdit();
    Grid->AppendBarCodeRecord(QStringLiteral("4713"));
    EXPECT_EQ(Table->RecordCount(), 12);
}

TEST_F(GridEditTest, ALayerDescriptionFailureIsShownByItsOwnDialog) {
    QStringList shown;
    QuarvoCxGridSep3ErrorDialog = [&](TTQ_ValidInfo& ValidInfo) { shown << ValidInfo.ErrorMessage; };
    Grid->QGrid_OnCellValidate = [](TQuarvoCxTableView*, TQClass_Record*, int, const QString&, TDateTime,
                                    TTQ_ValidInfo& ValidInfo) {
        ValidInfo.IsValid = false;
        ValidInfo.InLayerValidType = TTG_ValidLayerType::rt_sep3;
        ValidInfo.ErrorMessage = QStringLiteral("syntax");
    };
    QLineEdit* editor = Type(0, 1, QStringLiteral("S:x"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(shown, QStringList{QStringLiteral("syntax")});
    EXPECT_TRUE(Dialogs.isEmpty());
    EXPECT_EQ(Record(0)->GetValue(1), QStringLiteral("N0"));
}

TEST_F(GridEditTest, ARefusedPostInADetailViewDropsThatEditAndFocusesNothingInTheMaster) {
    Details = MakeTable({{"MCODE", "C", 10, 0}, {"VAL", "C", 10, 0}});
    TQClass_Table* details = Details.get();
    details->AppendRecord()->SetValue(0, QStringLiteral("C0"));
    TQuarvoCxTableView* pattern = Grid->AddDetailTableView(Grid->QuarvoRootLevel()->AddChildLevel());
    pattern->Initialize(details, 0, 0, true);
    Grid->BeginDataEdit();
    Root->GotoRow(3);
    ASSERT_TRUE(Root->SetMasterRowExpanded(0, true));
    TQuarvoCxTableView* detail = Root->DetailViewOfRow(0);
    ASSERT_NE(detail, nullptr);
    TQClass_Table* detailTable = details;
    Grid->QGrid_OnRecordValidate = [detailTable](TObject*, TQClass_Table* Table, TQClass_Record*, TQClass_IDList*,
                                                 TTQ_ValidInfo& ValidInfo) {
        if (Table != detailTable) return;
        ValidInfo.IsValid = false;
        ValidInfo.InFieldIndex = 1;
        ValidInfo.ErrorMessage = QStringLiteral("value missing");
    };
    ASSERT_NE(detail->AppendRecord(), nullptr);
    ASSERT_EQ(details->RecordCount(), 2);
    ASSERT_NE(Grid->FocusedQuarvoTableView(), detail);
    EXPECT_THROW(detail->Post(), EAbort);
    EXPECT_EQ(detail->EditState(), TQuarvoCxEditState::cxes_Browse);
    EXPECT_EQ(details->RecordCount(), 1);
    QApplication::processEvents();
    ASSERT_EQ(Dialogs.size(), 1) << Dialogs.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Dialogs[0], QStringLiteral("Input control|value missing"));
    EXPECT_EQ(AtDialog[0].first, Record(3));
}

TEST_F(GridEditTest, AColumnRefusedOnLeavingOpensNoEditorInTheCellTheTabWasHeadingFor) {
    QTableView* view = Root->MainView();
    const QModelIndex day = Root->ViewModel()->index(3, Root->ColumnByFieldName(QStringLiteral("DAY")));
    const QModelIndex depth = Root->ViewModel()->index(3, Root->ColumnByFieldName(QStringLiteral("DEPTH")));
    Record(3)->SetValue(3, QStringLiteral("no date"));
    view->setCurrentIndex(day);
    view->edit(day);
    QWidget* editor = view->indexWidget(day);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(Dialogs.size(), 1);
    EXPECT_EQ(Root->FocusedFieldIndex(), 3);
    EXPECT_EQ(view->indexWidget(depth), nullptr);
    // A column that is not refused lets the Tab open the editor of the next cell.
    Record(3)->SetValue(3, QStringLiteral("01.01.2024"));
    view->edit(day);
    editor = view->indexWidget(day);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Root->FocusedFieldIndex(), 2);
    EXPECT_NE(view->indexWidget(depth), nullptr);
    EXPECT_EQ(Dialogs.size(), 1);
}

TEST_F(GridEditTest, AnEditorInTheFixedBandIsCheckedAndWrittenLikeOneInTheMainBand) {
    Table->TableStructure()->GetFieldDefs()->FieldDef(0)->SetIsLastFixedCol(true);
    Root->Initialize(Table.get(), false);
    Grid->BeginDataEdit();
    QApplication::processEvents();
    ASSERT_EQ(Root->FixedEditCols(), 1);
    Grid->QGrid_OnCellValidate = [](TQuarvoCxTableView*, TQClass_Record*, int, const QString& CellText, TDateTime,
                                    TTQ_ValidInfo& Info) {
        if (CellText == QLatin1String("bad")) {
            Info.IsValid = false;
            Info.ErrorMessage = QStringLiteral("refused");
        }
    };
    QTableView* fixed = Root->FixedView();
    ASSERT_NE(Type(2, 0, QStringLiteral("bad"), fixed), nullptr);
    EXPECT_FALSE(Root->ValidateFocused({}));
    EXPECT_EQ(Root->ValidInfo().ErrorMessage, QStringLiteral("refused"));
    EXPECT_EQ(Record(2)->GetValue(0), QStringLiteral("C2"));
    ASSERT_NE(Type(2, 0, QStringLiteral("X2"), fixed), nullptr);
    EXPECT_TRUE(Root->ValidateFocused({}));
    EXPECT_EQ(Record(2)->GetValue(0), QStringLiteral("X2"));
    // A new record whose first cell in the fixed band was typed into is no longer untouched.
    ASSERT_NE(Root->AppendRecord(), nullptr);
    EXPECT_TRUE(Root->IsUntouchedNewRecord());
    const QModelIndex newCell = Root->ViewModel()->index(10, Root->ColumnByFieldName(QStringLiteral("CODE")));
    fixed->setCurrentIndex(newCell);
    fixed->edit(newCell);
    auto* editor = qobject_cast<QLineEdit*>(fixed->indexWidget(newCell));
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("N"));
    EXPECT_FALSE(Root->IsUntouchedNewRecord());
}

TEST_F(GridEditTest, ANewRecordWhoseOwnerEventRaisesIsRemovedAgain) {
    Grid->QGrid_OnAfterInsertRecord = [](TObject*, TQClass_Table*, TQClass_Record*, bool) {
        throw EQuarvoError::CreateStr(QStringLiteral("refused"));
    };
    Root->SetFocusedQuarvoRecordIndex(4);
    for (const bool inserting : {false, true}) {
        EXPECT_THROW(inserting ? Root->InsertRecord() : Root->AppendRecord(), EQuarvoError) << inserting;
        EXPECT_EQ(Table->RecordCount(), 10) << inserting;
        EXPECT_EQ(Root->FilteredRowCount(), 10) << inserting;
        EXPECT_EQ(Root->EditState(), TQuarvoCxEditState::cxes_Browse) << inserting;
    }
    // The next record is added as usual.
    Grid->QGrid_OnAfterInsertRecord = nullptr;
    TQClass_Record* record = Root->AppendRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(Root->EditState(), TQuarvoCxEditState::cxes_Inserting);
    EXPECT_EQ(Root->FocusedQuarvoRecord(), record);
}

TEST_F(GridEditTest, ACellTheTableOrTheOwnerRefusesOpensNoEditorAndLeavesTheRecordUnmodified) {
    QTableView* main = Root->MainView();
    Table->TableStructure()->GetFieldDefs()->FieldDef(0)->SetIsReadOnly(true);
    QList<int> asked;
    Grid->QGrid_OnCanEditCell = [&](TObject*, TQClass_Table*, TQClass_Record*, int FieldIndex, bool& Allow) {
        asked << FieldIndex;
        if (FieldIndex == 1) Allow = false;
    };
    // NAME is refused by the owner, CODE by the table: neither a typed key, F2 nor a double click opens an editor.
    for (const char* name : {"NAME", "CODE"}) {
        const QModelIndex index = Root->ViewModel()->index(2, Root->ColumnByFieldName(QLatin1String(name)));
        main->setCurrentIndex(index);
        QTest::keyClicks(main, QStringLiteral("xy"));
        QTest::keyClick(main, Qt::Key_F2);
        QTest::mouseDClick(main->viewport(), Qt::LeftButton, {}, main->visualRect(index).center());
        EXPECT_EQ(main->indexWidget(index), nullptr) << name;
        EXPECT_FALSE(Grid->State_EditModified()) << name;
    }
    EXPECT_EQ(Record(2)->GetValue(0), QStringLiteral("C2"));
    EXPECT_EQ(Record(2)->GetValue(1), QStringLiteral("N2"));
    // The owner is asked with the table's answer and may allow what the table refuses.
    asked.clear();
    EXPECT_FALSE(Root->State_CanEditCell(Record(2), 0));
    EXPECT_EQ(asked, QList<int>{0});
    Grid->QGrid_OnCanEditCell = [](TObject*, TQClass_Table*, TQClass_Record*, int, bool& Allow) { Allow = true; };
    EXPECT_TRUE(Root->State_CanEditCell(Record(2), 0));
    QLineEdit* editor = Type(2, 0, QStringLiteral("K2"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(Record(2)->GetValue(0), QStringLiteral("K2"));
}

TEST_F(GridEditTest, EscapeTellsTheOwnerOfACancelOnlyWhenSomethingWasPending) {
    int cancels = 0;
    Grid->QGrid_OnRecordCancel = [&](TQuarvoCxTableView*, TQClass_Record*) { ++cancels; };
    QTableView* main = Root->MainView();
    main->setCurrentIndex(Root->ViewModel()->index(1, 1));
    QTest::keyClick(main, Qt::Key_Escape);
    Grid->CancelDataEdit(false);
    EXPECT_EQ(cancels, 0);
    // Typed text not yet written is pending; so is a written cell.
    ASSERT_NE(Type(1, 1, QStringLiteral("T")), nullptr);
    Grid->CancelDataEdit(false);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(main->indexWidget(main->currentIndex()), nullptr);
    QLineEdit* editor = Type(1, 1, QStringLiteral("U"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);   // closes the next cell's editor
    QTest::keyClick(main, Qt::Key_Escape);
    EXPECT_EQ(cancels, 2);
    EXPECT_EQ(Record(1)->GetValue(1), QStringLiteral("N1"));
}

TEST_F(GridEditTest, WithoutRecordOperationsNoKeyAddsOrDeletesARecord) {
    Answer = mrYes;
    Grid->WithoutRecordOperation();
    QTableView* main = Root->MainView();
    main->setCurrentIndex(Root->ViewModel()->index(9, 0));
    QTest::keyClick(main, Qt::Key_Insert);
    QTest::keyClick(main, Qt::Key_Down);
    QTest::keyClick(main, Qt::Key_Delete, Qt::ControlModifier);
    Grid->InsertRecord();
    Grid->AppendRecord();
    Grid->DeleteRecord();
    EXPECT_EQ(Table->RecordCount(), 10);
    EXPECT_TRUE(Dialogs.isEmpty());
    EXPECT_FALSE(Grid->State_CanAddRecord(false));
    EXPECT_FALSE(Grid->State_CanDeleteRecord());
    // The cells can still be edited.
    QLineEdit* editor = Type(9, 1, QStringLiteral("M9"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(Record(9)->GetValue(1), QStringLiteral("M9"));
}

TEST_F(GridEditTest, AnEditorTakesNoMoreCharactersThanItsFieldsMaximumLength) {
    Table->TableStructure()->GetFieldDefs()->FieldDef(2)->ValidateOptions()->SetValidateMaxLength(4);
    const struct {
        int Field;
        QString Typed;
        QString Kept;
    } cases[] = {
        {0, QStringLiteral("ABCDEFGHIJKL"), QStringLiteral("ABCDEFGHIJ")},   // the field's length, 10
        {2, QStringLiteral("12.3456"), QStringLiteral("12.3")},
        {1, QStringLiteral("short"), QStringLiteral("short")},
    };
    for (const auto& c : cases) {
        QLineEdit* editor = Type(5, c.Field, c.Typed);
        ASSERT_NE(editor, nullptr) << c.Field;
        EXPECT_EQ(editor->text(), c.Kept) << c.Field;
        QTest::keyClick(editor, Qt::Key_Escape);
    }
}

TEST_F(GridEditTest, TextTypedInAnOpenEditorCountsAsAModificationBeforeItIsCommitted) {
    EXPECT_FALSE(Grid->State_EditModified());
    QLineEdit* editor = Type(3, 1, QStringLiteral("Q"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Record(3)->GetValue(1), QStringLiteral("N3"));
    EXPECT_TRUE(Grid->State_EditModified());
}

TEST_F(GridEditTest, TheClipboardCommandsActOnlyOnTheGridsOwnEditor) {
    auto* outside = new QLineEdit(QStringLiteral("abc"), &Window);
    outside->show();
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    outside->setFocus();
    outside->selectAll();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), outside);
    Grid->DoClipCmd(TClipBoardCommand::clpcm_Cut);
    EXPECT_EQ(outside->text(), QStringLiteral("abc"));
    QLineEdit* editor = Type(4, 1, QStringLiteral("xyz"));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    Grid->DoClipCmd(TClipBoardCommand::clpcm_Cut);
    EXPECT_EQ(editor->text(), QString());
}

// A table whose NAME column is a dictionary field over the in-memory dictionary SOIL (sa, gr).
class GridDictionaryTest : public GridEditTest {
protected:
    void SetUp() override {
        GridEditTest::SetUp();
        QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
        TStringList items;
        items.Add(QStringLiteral("sa\tSand"));
        items.Add(QStringLiteral("gr\tGravel"));
        Soil = QuarvoDictionaryRegistration->CreateInMemDic(QStringLiteral("SOIL"), QStringLiteral("SOIL"), 5, items);
        TQClass_FieldDef* field = Table->TableStructure()->GetFieldDefs()->FieldDef(1);
        field->SetField_Dic(QStringLiteral("SOIL"));
        field->ValidateOptions()->SetValidateType(TVAL_VType::VDictV);
        Record(0)->SetValue(1, QStringLiteral("sa"));
        Record(1)->SetValue(1, QStringLiteral("xx"));
        Root->Initialize(Table.get(), false);
        Grid->BeginDataEdit();
        QApplication::processEvents();
    }
    // Opens the editor of the NAME cell of a row.
    TQuarvoButtonEdit* OpenName(int ARow) { return qobject_cast<TQuarvoButtonEdit*>(OpenCell(ARow, QStringLiteral("NAME"))); }
    QWidget* OpenCell(int ARow, const QString& AFieldName) {
        QTableView* view = Root->MainView();
        const QModelIndex index = Root->ViewModel()->index(ARow, Root->ColumnByFieldName(AFieldName));
        view->setCurrentIndex(index);
        view->edit(index);
        return view->indexWidget(index);
    }
    TQClass_Dictionary* Soil = nullptr;
};

TEST_F(GridDictionaryTest, AHeaderClickSortsADictionaryColumnByItsShownText) {
    // Stored "sa" shows "Sand"; the code "sab", which no entry has, shows as stored and sorts before it.
    Table->TableStructure()->GetFieldDefs()->FieldDef(1)->SetDictionaryInputType(TVAL_InpFldType::TVQK_Single);
    Root->Initialize(Table.get(), false);
    Record(2)->SetValue(1, QStringLiteral("sab"));
    ASSERT_EQ(Root->QuarvoCxDataSource()->GetDisplayText(Record(0), 1), QStringLiteral("Sand"));
    ASSERT_EQ(Root->QuarvoCxDataSource()->GetDisplayText(Record(2), 1), QStringLiteral("sab"));
    QHeaderView* header = Root->MainView()->horizontalHeader();
    const int column = Root->ColumnByFieldName(QStringLiteral("NAME"));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
    std::vector<TQClass_Record*> rows;
    Root->GetFilteredRecords(rows);
    const auto at = [&](TQClass_Record* ARecord) { return std::find(rows.begin(), rows.end(), ARecord) - rows.begin(); };
    EXPECT_LT(at(Record(2)), at(Record(0)));
}

TEST_F(GridDictionaryTest, F6AndTheGridsTreeCommandShowTheTreeOfALayerDescription) {
    Soil->Description()->SetItemOption(3, 4, true);   // a layer-description dictionary
    QStringList trees;
    QuarvoCxGridSep3TreeDialog = [&](const TQClass_Dictionary& Dictionary, const QString& Text) {
        trees << Dictionary.GetDescription().Descriptor + QLatin1Char('|') + Text;
    };
    TQuarvoButtonEdit* edit = OpenName(0);
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(edit, Qt::Key_F6);
    Grid->SEP3Tree();
    EXPECT_EQ(trees, QStringList({QStringLiteral("SOIL|sa"), QStringLiteral("SOIL|sa")}));
    EXPECT_TRUE(Dialogs.isEmpty());
}

TEST_F(GridDictionaryTest, ACodeChosenInTheSearchLandsInTheEditorAndTheRecordKeepsIt) {
    // A cancelled search changes nothing.
    QuarvoCxGridSearchDicCode = [](TQClass_Dictionary*, TDictionaryQueryHelper& Query) {
        Query.EditText = QStringLiteral("never");
        return false;
    };
    TQuarvoButtonEdit* cancelled = OpenName(3);
    ASSERT_NE(cancelled, nullptr);
    cancelled->PickButtonClick();
    EXPECT_EQ(cancelled->text(), QStringLiteral("N3"));
    EXPECT_EQ(Record(3)->GetValue(1), QStringLiteral("N3"));
    QStringList asked;
    bool multi = false;
    QuarvoCxGridSearchDicCode = [&](TQClass_Dictionary* Dictionary, TDictionaryQueryHelper& Query) {
        asked << Dictionary->GetDescription().Descriptor + QLatin1Char('|') + Query.EditText + QLatin1Char('|') +
                     Query.FieldData;
        EXPECT_FALSE(Query.IsSEPCompatible);
        Query.EditText = multi ? QStringLiteral("sa,gr") : QStringLiteral("gr");
        Query.EditSelStart = 0;
        Query.EditSelLength = 2;
        Query.QK_MultiChanged = multi;
        Query.FieldData = QStringLiteral("sa,gr");
        return true;
    };
    TQuarvoButtonEdit* edit = OpenName(0);
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(edit, Qt::Key_F2);
    EXPECT_EQ(asked, QStringList{QStringLiteral("SOIL|sa|sa")});
    EXPECT_EQ(edit->text(), QStringLiteral("gr"));
    EXPECT_EQ(edit->selectionStart(), 0);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("gr"));
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(Dialogs.isEmpty()) << Dialogs.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Record(0)->GetValue(1), QStringLiteral("gr"));
    // A changed multi-code field is in the record at once, and the grid's write-back leaves it.
    multi = true;
    edit = OpenName(2);
    ASSERT_NE(edit, nullptr);
    edit->PickButtonClick();
    EXPECT_EQ(Record(2)->GetValue(1), QStringLiteral("sa,gr"));
    EXPECT_EQ(edit->text(), QStringLiteral("sa,gr"));
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(Record(2)->GetValue(1), QStringLiteral("sa,gr"));
}

TEST_F(GridDictionaryTest, MisspeltCodesAreUnderlinedInCellsAndEditorsOnlyWithTheSpellCheckOn) {
    QTableView* view = Root->MainView();
    const int name = Root->ColumnByFieldName(QStringLiteral("NAME"));
    // Red pixels in the bottom band of a cell.
    const auto redInBand = [&](int ARow) {
        view->viewport()->update();
        QApplication::processEvents();
        const QImage image = view->viewport()->grab().toImage();
        const QRect rect = view->visualRect(Root->ViewModel()->index(ARow, name));
        int red = 0;
        for (int y = rect.center().y(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x < rect.right() - 20; ++x)
                if (image.pixelColor(x, y) == QColor(255, 0, 0)) ++red;
        return red;
    };
    view->setCurrentIndex(Root->ViewModel()->index(5, name));
    EXPECT_EQ(redInBand(1), 0);
    QuarvoCxGridSpellCheckOn = [] { return true; };
    Grid->SpellCheckChanged();
    EXPECT_GT(redInBand(1), 0);   // "xx"
    EXPECT_EQ(redInBand(0), 0);   // "sa"
    // The editor marks what is typed.
    TQuarvoButtonEdit* edit = OpenName(0);
    auto* spellEdit = qobject_cast<TQuarvoPxButtonEdit*>(edit);
    ASSERT_NE(spellEdit, nullptr);
    QTest::keyClicks(spellEdit, QStringLiteral("q"));
    ASSERT_NE(spellEdit->EditSpellChecker(), nullptr);
    EXPECT_FALSE(spellEdit->EditSpellChecker()->SpellElements().empty());
}

TEST_F(GridDictionaryTest, ADictionaryKeptInTheEditedTableIsReadAgainBeforeTheSearch) {
    // CODE is a field over the database dictionary CODES, whose codes are the CODE column of this very table.
    Table->TableStructure()->GetDescription()->SetTab_Desc(QStringLiteral("CODETAB"));
    TQClass_DictionaryRegistrationItem* item = QuarvoDictionaryRegistration->AddRegistrationItem(
        QStringLiteral("CODES"), QStringLiteral("Codes"), QStringLiteral(","), 0, 5, QString());
    item->SetIsDatabaseDictionary(true);
    item->SetDatabaseFieldCode(QStringLiteral("CODE"));
    item->SetDatabaseFieldLong(QStringLiteral("NAME"));
    TQClass_FieldDef* field = Table->TableStructure()->GetFieldDefs()->FieldDef(0);
    field->SetField_Dic(QStringLiteral("CODES"));
    field->ValidateOptions()->SetValidateType(TVAL_VType::VDictV);
    ASSERT_NE(DICTIONARY_LoadDatabaseDictionary(*Table, QStringLiteral("CODES")), nullptr);
    Root->Initialize(Table.get(), false);
    Grid->BeginDataEdit();
    Record(9)->SetValue(0, QStringLiteral("NEW"));
    QStringList seen;
    QuarvoCxGridSearchDicCode = [&](TQClass_Dictionary* Dictionary, TDictionaryQueryHelper&) {
        seen << (Dictionary->Codes()->FindCode(QStringLiteral("NEW"), false) ? QStringLiteral("NEW")
                                                                             : QStringLiteral("old"));
        return false;
    };
    // Only a registration that names this table's structure reloads the dictionary.
    for (const char* reload : {"OTHER", "CODETAB"}) {
        item->DRI_DBOption()->SetReloadTableStructureName(QLatin1String(reload));
        auto* edit = qobject_cast<TQuarvoButtonEdit*>(OpenCell(0, QStringLiteral("CODE")));
        ASSERT_NE(edit, nullptr) << reload;
        edit->PickButtonClick();
        QTest::keyClick(edit, Qt::Key_Escape);
    }
    EXPECT_EQ(seen, QStringList({QStringLiteral("old"), QStringLiteral("NEW")}));
    EXPECT_TRUE(Dialogs.isEmpty()) << Dialogs.join(QLatin1Char('\n')).toStdString();
}

// A persisted object behind a record, taking the record's values from the grid.
class GridRecordObject : public TQ_Quarvo, public IQuarvoObject {
    QUARVO_CLASS(GridRecordObject, TQ_Quarvo)
public:
    TQClass_TableStructure* FindSharedTableStructure(const QString&) const override { return nullptr; }
    void UpdateRecordFromGrid(TObject* ARecord, TObject*, TObject* AFieldList) override {
        QStringList fields;
        const auto* list = static_cast<TQClass_IDList*>(AFieldList);
        for (int i = 0; i < list->Count(); ++i) fields << QString::number(list->GetID(i));
        Updates << static_cast<TQClass_Record*>(ARecord)->GetValue(1) + QLatin1Char('|') + fields.join(QLatin1Char(','));
    }
    QStringList Updates;
};
QUARVO_CLASS_IMPL(GridRecordObject)

TEST_F(GridDictionaryTest, AChangedMultiCodeFieldUpdatesTheRecordsObjectWithTheFieldOnlyInAGeneralDataTable) {
    QuarvoCxGridSearchDicCode = [](TQClass_Dictionary*, TDictionaryQueryHelper& Query) {
        Query.EditText = QStringLiteral("sa,gr");
        Query.FieldData = QStringLiteral("sa,gr");
        Query.QK_MultiChanged = true;
        return true;
    };
    const struct {
        int TabType;
        const char* Update;
    } cases[] = {{1, "sa,gr|1"}, {0, "sa,gr|"}};
    for (const auto& c : cases) {
        Table->TableStructure()->GetDescription()->SetTab_Type(quint16(c.TabType));
        auto object = CreateRoot<GridRecordObject>();
        Record(4)->QuarvoTag = static_cast<TObject*>(object.get());
        Record(4)->SetValue(1, QStringLiteral("sa"));
        TQuarvoButtonEdit* edit = OpenName(4);
        ASSERT_NE(edit, nullptr);
        edit->PickButtonClick();
        QTest::keyClick(edit, Qt::Key_Escape);
        Record(4)->QuarvoTag = nullptr;
        EXPECT_EQ(object->Updates, QStringList{QLatin1String(c.Update)}) << c.TabType;
    }
}

TEST_F(GridDictionaryTest, ACancelledEditGivesTheObjectOfAGeneralDataRecordBackItsValues) {
    QuarvoCxGridSearchDicCode = [](TQClass_Dictionary*, TDictionaryQueryHelper& Query) {
        Query.EditText = QStringLiteral("sa,gr");
        Query.FieldData = QStringLiteral("sa,gr");
        Query.QK_MultiChanged = true;
        return true;
    };
    Table->TableStructure()->GetDescription()->SetTab_Type(1);
    auto object = CreateRoot<GridRecordObject>();
    Record(4)->QuarvoTag = static_cast<TObject*>(object.get());
    Record(4)->SetValue(1, QStringLiteral("sa"));
    TQuarvoButtonEdit* edit = OpenName(4);
    ASSERT_NE(edit, nullptr);
    edit->PickButtonClick();
    QTest::keyClick(edit, Qt::Key_Escape);
    QTest::keyClick(Root->MainView(), Qt::Key_Escape);
    Record(4)->QuarvoTag = nullptr;
    EXPECT_EQ(Record(4)->GetValue(1), QStringLiteral("sa"));
    EXPECT_EQ(object->Updates, QStringList({QStringLiteral("sa,gr|1"), QStringLiteral("sa|1")}));
}

TEST_F(GridDictionaryTest, ADictionaryThatCouldNotBeReadGivesItsErrorAsTheCellsHint) {
    Grid->QGrid_OnCellHint = [](TQuarvoCxTableView*, TQClass_Record*, int, QString& Hint) { Hint = QStringLiteral("owner"); };
    TQClass_DictionaryRegistrationItem* item = QuarvoDictionaryRegistration->AddRegistrationItem(
        QStringLiteral("SOIL"), QStringLiteral("Soil"), QStringLiteral(","), 0, 5, QString());
    auto* delegate = qobject_cast<TQuarvoCxColumnDelegate*>(Root->MainView()->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    const auto hintOf = [&](const char* AFieldName) {
        const QModelIndex cell = Root->ViewModel()->index(0, Root->ColumnByFieldName(QLatin1String(AFieldName)));
        QRect rect = Root->MainView()->visualRect(cell);
        return delegate->CellHint(cell, rect.center(), rect);
    };
    EXPECT_EQ(hintOf("NAME"), QStringLiteral("owner"));
    item->Dic_DatabaseLoadError = QStringLiteral("The dictionary could not be read.");
    EXPECT_EQ(hintOf("NAME"), QStringLiteral("The dictionary could not be read."));
    EXPECT_EQ(hintOf("CODE"), QStringLiteral("owner"));
}

TEST_F(GridDictionaryTest, F2DropsDownTheListOfAComboCellAndTheCalendarOfADateCell) {
    TQClass_FieldValidate* options = Table->TableStructure()->GetFieldDefs()->FieldDef(1)->ValidateOptions();
    options->SetValidateType(TVAL_VType::VDictComboV);
    TStringList longs;
    longs.Add(QStringLiteral("Sand"));
    longs.Add(QStringLiteral("Gravel"));
    options->SetDictionaryLongItems(longs);
    Root->Initialize(Table.get(), false);
    Grid->BeginDataEdit();
    auto* combo = qobject_cast<TQuarvoPxComboBox*>(OpenCell(0, QStringLiteral("NAME")));
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->view()->isVisible());
    QTest::keyClick(combo, Qt::Key_F2);
    EXPECT_TRUE(combo->view()->isVisible());
    combo->hidePopup();
    QTest::keyClick(combo, Qt::Key_Escape);
    auto* date = qobject_cast<TQuarvoCxDateEdit*>(OpenCell(0, QStringLiteral("DAY")));
    ASSERT_NE(date, nullptr);
    EXPECT_FALSE(date->Popup()->isVisible());
    QTest::keyClick(date, Qt::Key_F2);
    EXPECT_TRUE(date->Popup()->isVisible());
    EXPECT_TRUE(Dialogs.isEmpty());
}

TEST_F(GridDictionaryTest, TheWheelChangesTheItemOfAComboCellOnlyWhenTheFieldAllowsIt) {
    TQClass_FieldValidate* options = Table->TableStructure()->GetFieldDefs()->FieldDef(1)->ValidateOptions();
    options->SetValidateType(TVAL_VType::VDictComboV);
    TStringList longs;
    longs.Add(QStringLiteral("Sand"));
    longs.Add(QStringLiteral("Gravel"));
    options->SetDictionaryLongItems(longs);
    for (const bool disabled : {false, true}) {
        options->SetDisableMouseWheel(disabled);
        Root->Initialize(Table.get(), false);
        Grid->BeginDataEdit();
        auto* combo = qobject_cast<QComboBox*>(OpenCell(0, QStringLiteral("NAME")));
        ASSERT_NE(combo, nullptr) << disabled;
        combo->setCurrentIndex(1);
        const QPointF centre = QRectF(combo->rect()).center();
        QWheelEvent wheel(centre, combo->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
        EXPECT_EQ(combo->currentIndex(), disabled ? 1 : 0) << disabled;
        QTest::keyClick(combo, Qt::Key_Escape);
    }
}

TEST_F(GridDictionaryTest, AnOpenEditorFollowsTheSpellCheckSwitch) {
    auto* edit = qobject_cast<TQuarvoPxButtonEdit*>(OpenName(1));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->EditSpellChecker(), nullptr);
    bool on = true;
    QuarvoCxGridSpellCheckOn = [&] { return on; };
    Grid->SpellCheckChanged();
    // The editor checks its text at once ("xx" is no code) and goes on checking what is typed.
    ASSERT_NE(edit->EditSpellChecker(), nullptr);
    EXPECT_FALSE(edit->EditSpellChecker()->SpellElements().empty());
    on = false;
    Grid->SpellCheckChanged();
    EXPECT_EQ(edit->EditSpellChecker(), nullptr);
    QTest::keyClicks(edit, QStringLiteral("q"));
    EXPECT_EQ(edit->EditSpellChecker(), nullptr);
}

class GridLinkTest : public GridEditTest {
protected:
    void SetUp() override {
        GridEditTest::SetUp();
        Grid->ReleaseViews();
        Links = MakeTable({{"INVID", "C", 40, 0}, {"INVIDT", "C", 40, 0}, {"LNKINVID", "C", 40, 0},
                           {"LNKINVIDT", "C", 40, 0}});
        Links->TableStructure()->PrepareValidationOptions();
        for (const int field : {1, 3})
            Links->TableStructure()->GetFieldDefs()->FieldDef(field)->ValidateOptions()->SetValidateType(
                TVAL_VType::VLinkV);
        Links->AppendRecord();
        Root->Initialize(Links.get(), false);
        Grid->BeginDataEdit();
        QApplication::processEvents();
    }
    // Clicks the button of the field's cell in the first record.
    void ClickLink(const QString& AFieldName) {
        QTableView* view = Root->MainView();
        const QModelIndex index = Root->ViewModel()->index(0, Root->ColumnByFieldName(AFieldName));
        view->setCurrentIndex(index);
        view->edit(index);
        auto* edit = qobject_cast<TQuarvoButtonEdit*>(view->indexWidget(index));
        ASSERT_NE(edit, nullptr);
        edit->PickButtonClick();
        EXPECT_EQ(edit->text(), QStringLiteral("BH 1"));
        QTest::keyClick(edit, Qt::Key_Return);
    }
    std::unique_ptr<TQClass_Table> Links;
};

TEST_F(GridLinkTest, AChosenLinkFillsTheParentOrTheChildFieldsOnce) {
    QList<TLinkDialogType> types;
    int writes = 0;
    Grid->QGrid_OnDefineLink = [&](TQuarvoCxTableView*, TLinkDialogType DialogType, QString& Identifier,
                                   QString& Text) {
        types << DialogType;
        Identifier = QStringLiteral("{guid}");
        Text = QStringLiteral("BH 1");
        return true;
    };
    Grid->QGrid_OnFieldContentChanged = [&](TObject*, TQClass_Table*, TQClass_Record*, int, TQClass_IDList&,
                                            TQClass_IDList&, QString&) { ++writes; };
    TQClass_Record* record = Links->GetRecord(0);
    ClickLink(QStringLiteral("INVIDT"));
    EXPECT_EQ(record->GetValue(0), QStringLiteral("{guid}"));
    EXPECT_EQ(record->GetValue(1), QStringLiteral("BH 1"));
    EXPECT_EQ(record->GetValue(2), QString());
    ClickLink(QStringLiteral("LNKINVIDT"));
    EXPECT_EQ(record->GetValue(2), QStringLiteral("{guid}"));
    EXPECT_EQ(record->GetValue(3), QStringLiteral("BH 1"));
    EXPECT_EQ(types, (QList<TLinkDialogType>{TLinkDialogType::ldt_Parent, TLinkDialogType::ldt_Child}));
    // The grid's own write-back does not write the value a second time.
    EXPECT_EQ(writes, 0);
}

TEST(VkToQtKeyTest, StoredKeyNumbersBecomeQtKeys) {
    const struct {
        int Vk;
        int Qt;
    } cases[] = {{112, Qt::Key_F1}, {123, Qt::Key_F12}, {65, Qt::Key_A}, {48, Qt::Key_0}, {46, Qt::Key_Delete}, {7, 0}};
    for (const auto& c : cases) EXPECT_EQ(VkToQtKey(c.Vk), c.Qt) << c.Vk;
}

} // namespace
