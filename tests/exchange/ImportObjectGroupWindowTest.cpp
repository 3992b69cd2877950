// The object-group import window on the real main window of the editor fixture (boreholes "BH 1" to "BH 3" in the
// project "TST001"), started at the project's objects node with a text file of five names, two of them unknown.
#include "exchange/import/TMeth_ImportObjectGroup.h"

#include "ImportWindowTestSupport.h"
#include "base/QuarvoTexts.h"
#include "editors/EditorTestSupport.h"
#include "exchange/import/ImportLinkDragDrop.h"
#include "exchange/import/QuarvoImportFilePreview.h"
#include "exchange/import/QuarvoImportHelper.h"
#include "exchange/import/TQClass_ImportObjectGroup.h"
#include "platform/FormatSettings.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Table.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Drives the object-group import window from inside its own modal call. Each test that starts the
// window stores its steps in OnWindow and then calls StartAt; the modal handler recognises the
// window, runs the steps on it and closes it with mrCancel. Other dialogs that come up meanwhile
// pass through the same handler, which collects their texts in Shown in order of appearance. What
// the steps did is therefore checked partly inside OnWindow and partly after StartAt has returned,
// from Opened, Shown and the database. The help picture test builds the window directly and needs
// neither StartAt nor OnWindow.
class ImportObjectGroupWindowTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        if (HasFatalFailure()) return;
        // The handler is entered again while OnWindow is still running: a message raised by a
        // click in the steps lands here as a second dialog, is recorded and gets the answer yes.
        ExecModalHandler = [this](QDialog& Dialog) -> int {
            if (auto* Form = dynamic_cast<TMeth_ImportObjectGroup*>(&Dialog)) {
                Opened = true;
                // An empty std::function would throw when called, so a test that sets no steps
                // just sees the window opened and cancelled.
                if (OnWindow) OnWindow(*Form);
                return int(mrCancel);
            }
            Shown << DialogText(Dialog);
            return int(mrYes);
        };
        // The file is a local, so its destructor closes it and writes out the buffered text before
        // a test reads it. Its base name matters too: the window proposes "names" as the name of
        // the group.
        QFile File(Folder.filePath(QStringLiteral("names.txt")));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        // The order of the rows gives the colours expected later: BH 1 known, BH 8 unknown, BH 2
        // and BH 3 known, BH 9 unknown.
        File.write("LONGNAME;DEPTH\r\nBH 1;3\r\nBH 8;4\r\nBH 2;5\r\nBH 3;6\r\nBH 9;7\r\n");
    }

    // The file read, the data-source column LONGNAME linked to the register's field automatically.
    static void ReadAndLink(TMeth_ImportObjectGroup& AForm, const QString& AFile) {
        // File first, then the semicolon that separates its columns; the link page needs the data
        // that these two calls read.
        AForm.ImportFilePreview()->SetImportFile(AFile);
        AForm.ImportFilePreview()->SetImportTable(QStringLiteral(";"));
        // A failed ASSERT leaves just this helper, not its caller, so callers test
        // HasFatalFailure() before they go on.
        ASSERT_TRUE(AForm.ImportFilePreview()->ImportHelper()->HasImportData());
        AForm.Btn_ObjectLink->click();
        EXPECT_EQ(AForm.Pages->currentWidget(), AForm.PNObjectLink);
        EXPECT_EQ(AForm.ImportObjectGroup().ObjectLink()->TableDesc(), QStringLiteral("LOCREG"));
        AForm.BTObjectLinkAuto->click();
        // Of the two columns LONGNAME and DEPTH just one finds its field, hence a single link.
        ASSERT_EQ(AForm.ImportObjectGroup().ObjectLink()->LinkItems()->RecordCount(), 1);
        EXPECT_TRUE(AForm.BTObjectLinkDeleteAll->isEnabled());
    }
    // The background the preview draws for each row, in row order.
    static QList<TColor> RowColours(TMeth_ImportObjectGroup& AForm) {
        QList<TColor> Colours;
        TQuarvoCxGrid* Grid = AForm.ExecutePreview();
        // Without a preview the list stays empty, so a comparison with the expected colours fails
        // instead of the test crashing.
        if (!Grid) return Colours;
        TQuarvoCxTableView* View = Grid->QuarvoRootLevelView();
        // Counts the rows the preview filter lets through, so a filtered list is shorter: with the
        // two unknown names left it has two colours, not five.
        for (int Row = 0; Row < View->FilteredRowCount(); ++Row) {
            // Black is none of the expected colours; a row whose background the draw handler
            // leaves unset shows up as a failure rather than passing for white.
            TColor Background = clBlack;
            TColor Text = clBlack;
            QString Font;
            TQuarvoCxFontStyles Style;
            // The draw handler is called directly, so no painting is needed. The view row is first
            // mapped to its record, since the two can differ under a filter.
            Grid->QGrid_OnCellDrawOptions(View, View->RecordOfViewRow(Row), nullptr, 0, false, Background, Text, Font,
                                          Style);
            Colours << Background;
        }
        return Colours;
    }

    QTemporaryDir Folder;
    // Without this flag a window that never opened would let a test pass, because the checks in
    // OnWindow would simply not run.
    bool Opened = false;
    // The steps capture locals of the test body by reference, so they may run only while that body
    // is active, that is during its StartAt call.
    std::function<void(TMeth_ImportObjectGroup&)> OnWindow;
};

// The preview colours the three known names green and the two unknown ones white; a name of blanks is refused with
// 6933, and Perform import makes a group of the three objects and shows the protocol.
TEST_F(ImportObjectGroupWindowTest, FiveNamesFindThreeObjectsThatBecomeAGroup) {
    const QString File = Folder.filePath(QStringLiteral("names.txt"));
    TQOMDB_Objects& Node = Objects();
    OnWindow = [&](TMeth_ImportObjectGroup& Form) {
        EXPECT_EQ(Form.GetHelpID(), 10842);
        ReadAndLink(Form, File);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(Form.windowTitle().endsWith(File)) << Form.windowTitle().toStdString();
        Form.Btn_Execute->click();
        // The help ID follows the page: 10842 when the window opens, 10852 once the execute page
        // shows.
        EXPECT_EQ(Form.GetHelpID(), 10852);
        EXPECT_EQ(Form.EDGroupName->text(), QStringLiteral("names"));
        ASSERT_NE(Form.ExecutePreview(), nullptr);
        const TColor Green = RGBColor(215, 228, 188);
        EXPECT_EQ(RowColours(Form), (QList<TColor>{Green, clWhite, Green, Green, clWhite}));
        // Entry 3 leaves the rows without an object, here BH 8 and BH 9; entry 0 brings all five
        // back.
        Form.CBPreviewFilter->setCurrentIndex(3);
        EXPECT_EQ(RowColours(Form), (QList<TColor>{clWhite, clWhite}));
        Form.CBPreviewFilter->setCurrentIndex(0);
        EXPECT_EQ(RowColours(Form).size(), 5);

        Form.EDGroupName->setText(QStringLiteral("   "));
        Form.BTExecuteNow->click();
        // Checked before the second attempt, so that the one message so far is surely the refusal
        // of the blank name.
        ASSERT_EQ(Shown.size(), 1);
        EXPECT_TRUE(Shown[0].contains(GetText(6933))) << Shown[0].toStdString();
        Form.EDGroupName->setText(QStringLiteral("Found"));
        Form.BTExecuteNow->click();
        EXPECT_EQ(Form.ExecutePages->currentIndex(), 1) << "the protocol shows";
        // A disabled button ignores clicks, so the same import cannot be started twice from this
        // page.
        EXPECT_FALSE(Form.BTExecuteNow->isEnabled());
        EXPECT_FALSE(Form.MemoProtocoll->toPlainText().isEmpty());
    };
    StartAt(Node, TMethodIdent::CWT_ImportObjectGroup);
    ASSERT_TRUE(Opened);
    // A failed ASSERT in OnWindow does not stop the test body, so the size is checked before
    // Shown[1] is read; entry 0 is the refusal, entry 1 the message of the successful run.
    ASSERT_EQ(Shown.size(), 2);
    EXPECT_TRUE(Shown[1].contains(GetText(8932))) << Shown[1].toStdString();
    EXPECT_EQ(GroupMembers(Node, [](const QString& ACaption) { return ACaption == QStringLiteral("Found"); }),
              (QStringList{"BH 1", "BH 2", "BH 3"}));
}

// A number of the preview shows every decimal it has, not only the four of the field XCOORD.
TEST_F(ImportObjectGroupWindowTest, ThePreviewShowsEveryDecimalOfItsNumbers) {
    OnWindow = [&](TMeth_ImportObjectGroup& Form) {
        ReadAndLink(Form, Folder.filePath(QStringLiteral("names.txt")));
        if (HasFatalFailure()) return;
        // Added by hand because the names differ, field first and column second. It must come
        // before the execute page is opened, so that the preview has a column XCOORD.
        Form.ImportObjectGroup().ObjectLink()->AddLink(QStringLiteral("XCOORD"), QStringLiteral("DEPTH"));
        Form.Btn_Execute->click();
        ASSERT_NE(Form.ExecutePreview(), nullptr);
        TQuarvoCxTableView& View = *Form.ExecutePreview()->QuarvoRootLevelView();
        TQClass_Table& Data = *Form.ImportObjectGroup().ImportData();
        // Two different indexes: the field's position in the data table, used to write the value,
        // and the column's position in the view, used to read the shown text.
        const int Field = Data.FindFieldIndex(QStringLiteral("XCOORD"));
        const int Column = View.ColumnByFieldName(QStringLiteral("XCOORD"));
        ASSERT_GE(Field, 0);
        ASSERT_GE(Column, 0);
        // Written with a point and six decimals straight into the record; DataChanged then makes
        // the view take it up. With a comma as decimal separator the cell must read 1,234567.
        View.RecordOfViewRow(0)->SetValue(Field, QStringLiteral("1.234567"));
        View.DataChanged();
        EXPECT_EQ(View.MainView()->model()->index(0, Column).data().toString(),
                  QStringLiteral("1") + FormatSettings.DecimalSeparator + QStringLiteral("234567"));
    };
    StartAt(Objects(), TMethodIdent::CWT_ImportObjectGroup);
    ASSERT_TRUE(Opened);
}

// Without links every row finds nothing: Perform import only says so (4505); automatic linking without a match
// says 8881, removing invalid links without one 8887; a saved configuration loads its links back.
TEST_F(ImportObjectGroupWindowTest, NothingFoundAndTheLinkMessagesChangeNothing) {
    const QString File = Folder.filePath(QStringLiteral("names.txt"));
    const QString Config = Folder.filePath(QStringLiteral("job.iog"));
    OnWindow = [&](TMeth_ImportObjectGroup& Form) {
        ReadAndLink(Form, File);
        if (HasFatalFailure()) return;
        // Saved while the link still exists; the reload at the end depends on that one link.
        Form.SaveConfiguration(Config);
        // LONGNAME is linked already, so this finds no new match, and the next click finds no
        // invalid link. Each gives a message and leaves the count at 1.
        Form.BTObjectLinkAuto->click();
        Form.BTObjectLinkDeleteInvalid->click();
        EXPECT_EQ(Form.ImportObjectGroup().ObjectLink()->LinkItems()->RecordCount(), 1);
        Form.BTObjectLinkDeleteAll->click();
        EXPECT_EQ(Form.ImportObjectGroup().ObjectLink()->LinkItems()->RecordCount(), 0);
        EXPECT_FALSE(Form.BTObjectLinkDeleteAll->isEnabled());
        Form.Btn_Execute->click();
        EXPECT_EQ(RowColours(Form), QList<TColor>(5, clWhite));
        Form.BTExecuteNow->click();
        EXPECT_EQ(Form.ExecutePages->currentIndex(), 0);
        // Loaded while the execute page is showing: the colours must follow the restored link
        // without the page being opened again, so two of the five rows stay white.
        Form.LoadConfiguration(Config);
        EXPECT_EQ(Form.ImportObjectGroup().ObjectLink()->LinkItems()->RecordCount(), 1);
        EXPECT_EQ(RowColours(Form).count(clWhite), 2) << "the loaded link finds the three objects again";
    };
    StartAt(Objects(), TMethodIdent::CWT_ImportObjectGroup);
    ASSERT_TRUE(Opened);
    // Exactly three messages also proves that deleting all links and loading the configuration
    // raised none.
    ASSERT_EQ(Shown.size(), 3) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Shown[0].contains(GetText(8881))) << Shown[0].toStdString();
    EXPECT_TRUE(Shown[1].contains(GetText(8887))) << Shown[1].toStdString();
    EXPECT_TRUE(Shown[2].contains(GetText(4505))) << Shown[2].toStdString();
}

// A column shows the file's contents as its hint. Dropped onto a field it links the two, as a double click does; a drop
// that comes from the same list or lands beside the entries is refused.
TEST_F(ImportObjectGroupWindowTest, ADropFromTheOtherListLinksTheTwoEntries) {
    const QString File = Folder.filePath(QStringLiteral("names.txt"));
    OnWindow = [&](TMeth_ImportObjectGroup& Form) {
        // The drop is aimed at a point in the field list, so the window is shown and pending
        // events are processed to give the rows real positions.
        Form.show();
        Form.ImportFilePreview()->SetImportFile(File);
        Form.ImportFilePreview()->SetImportTable(QStringLiteral(";"));
        Form.Btn_ObjectLink->click();
        QCoreApplication::processEvents();
        const QList<QListWidgetItem*> Columns =
            Form.FParameterListData->findItems(QStringLiteral("LONGNAME"), Qt::MatchExactly);
        ASSERT_EQ(Columns.size(), 1);
        EXPECT_EQ(Columns[0]->toolTip(),
                  Form.ImportFilePreview()->ImportHelper()->GetFieldContents(QStringLiteral("LONGNAME")));
        EXPECT_TRUE(Columns[0]->toolTip().contains(QStringLiteral("BH 8"))) << Columns[0]->toolTip().toStdString();
        // Made current before the drag data is taken from this list, as this is the column the
        // drop has to link.
        Form.FParameterListData->setCurrentItem(Columns[0]);
        TQuarvoTreeNode* Field = Form.FParameterListDB->FindItemByDesc(QStringLiteral("LONGNAME"));
        ASSERT_TRUE(Field);
        // Scrolled into view first, so that the centre of its rectangle is a point inside the
        // visible list.
        Form.FParameterListDB->ScrollToNode(Field);
        const QPoint On = Form.FParameterListDB->NodeRect(Field).center();
        const std::unique_ptr<QMimeData> FromFields(TImportLinkDragDrop::NewDragData(Form.FParameterListDB));
        const std::unique_ptr<QMimeData> FromColumns(TImportLinkDragDrop::NewDragData(Form.FParameterListData));
        EXPECT_FALSE(Form.FieldDrop()->Drop(FromFields.get(), On)) << "a drop from the same list";
        EXPECT_FALSE(Form.FieldDrop()->Drop(FromColumns.get(), QPoint(5, 2000))) << "a drop beside the entries";
        EXPECT_EQ(Form.ImportObjectGroup().ObjectLink()->LinkItems()->RecordCount(), 0);
        // The same data refused beside the entries is accepted on the field, so the refusal came
        // from the position and not from the data.
        EXPECT_TRUE(Form.FieldDrop()->Drop(FromColumns.get(), On));
        EXPECT_EQ(Form.ImportObjectGroup().ObjectLink()->GetDataSourceFieldName(QStringLiteral("LONGNAME")),
                  QStringLiteral("LONGNAME"));
        EXPECT_FALSE(Form.FParameterListDB->FindItemByDesc(QStringLiteral("LONGNAME"))) << "the field left its list";
        EXPECT_TRUE(Form.FParameterListData->findItems(QStringLiteral("LONGNAME"), Qt::MatchExactly).isEmpty());
        Form.hide();
    };
    StartAt(Objects(), TMethodIdent::CWT_ImportObjectGroup);
    ASSERT_TRUE(Opened);
}

// The database fields to link come in the order of the table's definition; their list shows them sorted by their
// long names, also when the search narrows it.
TEST_F(ImportObjectGroupWindowTest, TheDatabaseFieldsAreListedSortedByTheirNames) {
    const QString File = Folder.filePath(QStringLiteral("names.txt"));
    const auto Listed = [](const TQuarvoListView& AList) {
        QStringList Names;
        for (int i = 0; i < AList.ItemCount(); ++i) Names << AList.Item(i)->Texts(0);
        return Names;
    };
    const auto Sorted = [](QStringList ANames) {
        // Uses a locale-aware comparison, and names that compare equal keep their order of
        // definition.
        std::stable_sort(ANames.begin(), ANames.end(),
                         [](const QString& A, const QString& B) { return AnsiCompareStr(A, B) < 0; });
        return ANames;
    };
    OnWindow = [&](TMeth_ImportObjectGroup& Form) {
        Form.ImportFilePreview()->SetImportFile(File);
        Form.ImportFilePreview()->SetImportTable(QStringLiteral(";"));
        QTest::mouseClick(Form.Btn_ObjectLink, Qt::LeftButton);
        QStringList Defined;
        const TQClass_FieldDefs& Fields = Form.ImportObjectGroup().ObjectLink()->TableFields();
        for (int i = 0; i < Fields.Count(); ++i) Defined << Fields.FieldDef(i)->Field_Long();
        ASSERT_GE(Defined.size(), 3);
        // If the definition happened to be sorted already, the next check would pass even for a
        // list that sorts nothing.
        ASSERT_NE(Defined, Sorted(Defined)) << "the table defines its fields in another order";
        EXPECT_EQ(Listed(*Form.FParameterListDB), Sorted(Defined));
        QTest::keyClicks(Form.EDSearchDB, QStringLiteral("name"));
        const QStringList Found = Listed(*Form.FParameterListDB);
        // At least two hits are needed for their order to mean anything, and fewer than all fields
        // shows that the search did narrow the list.
        EXPECT_GE(Found.size(), 2);
        EXPECT_LT(Found.size(), Defined.size());
        EXPECT_EQ(Found, Sorted(Found));
    };
    StartAt(Objects(), TMethodIdent::CWT_ImportObjectGroup);
    ASSERT_TRUE(Opened);
}

// The help picture of the execute page without a node: the table "General data", a link of LONGNAME and six sample
// rows coloured by their states.
TEST_F(ImportObjectGroupWindowTest, TheHelpPictureShowsSampleContents) {
    TMeth_ImportObjectGroup Form;
    Form.Btn_Execute->click();
    Form.SetHelpCtrlClassMode();
    EXPECT_EQ(Form.CBObjectTables->currentText(), GetText(2142));
    const TQClass_Table& Links = *Form.ImportObjectGroup().ObjectLink()->LinkItems();
    ASSERT_EQ(Links.RecordCount(), 1);
    EXPECT_EQ(Links.GetRecord(0)->GetValue(1), QStringLiteral("LONGNAME"));
    const QList<TColor> Colours = RowColours(Form);
    ASSERT_EQ(Colours.size(), 6);
    // The samples repeat a state: rows 0 and 3 share a colour, row 1 has another and row 2 is
    // white like a row without an object.
    EXPECT_EQ(Colours[0], Colours[3]);
    EXPECT_NE(Colours[0], Colours[1]);
    EXPECT_EQ(Colours[2], clWhite);
}

} // namespace
