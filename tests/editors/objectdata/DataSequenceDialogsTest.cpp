// The data-sequence import filters of the system library and the dialogs of the data-sequence kind: the filter
// list and its file, the import dialog (its working copy of the filter, the file preview, its refusals), the filter
// editor, the calculation dialog, and the small texts the editor builds (automatic depth, short-cut lines, bracket
// numbers).
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DataseqCalculations.h"
#include "definitions/TQClass_DataSeqImportFilter.h"
#include "definitions/TQClass_DataSeqImportFiltersDefs.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "editors/objectdata/TDLGSVQ.h"
#include "editors/objectdata/TDlgDSCalc.h"
#include "editors/objectdata/TDlgImpFilt.h"
#include "editors/objectdata/TDlgImpSon.h"
#include "editors/objectdata/TDlgSelIInv.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "objects/SiteObjectFixture.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "primitives/TSGN_SgnReg.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/MethodTestSupport.h"
#include "support/NodeViewSupport.h"
#include "support/QuarvoTest.h"
#include "support/StrokeSignLibrary.h"
#include "support/SystemLibraryFixture.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Exercises the import filters and the dialogs around them without a running editor: a filter list
// in a temporary system library, dialogs that are either used directly or answered through
// ExecModalHandler, and small text functions called on their own. The import dialog works on a
// copy of a filter from the global list, so many checks compare three places: the copy, the list
// in memory and the list loaded back from its file. Filters added after the setup exist in memory
// until something saves the list. AddFilter returns a pointer into the collection, which keeps the
// filter.
TQClass_DataSeqImportFilter* AddFilter(TQClass_DataSeqImportFiltersDefs& ADefs, const QString& ADescriptor,
                                       const QString& AName, int AColumns) {
    auto* filter = ADefs.Filters()->AddClassToCollection<TQClass_DataSeqImportFilter>();
    filter->SetDescriptor(ADescriptor);
    filter->SetDisplayName(AName);
    filter->SetSeriesCount(AColumns);
    return filter;
}

// The test begins with three filters that are equal in memory and on disk, in a folder of its own
// that disappears with the fixture.
class DataSequenceDialogsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(FFolder.isValid());
        // The library folder is set before the filter list is saved, so the file goes to the
        // temporary folder.
        UseSystemLibraryFolder(FFolder.path());
        QuarvoDataSeqImportFilters = CreateRoot<TQClass_DataSeqImportFiltersDefs>().release();
        AddFilter(*QuarvoDataSeqImportFilters, QStringLiteral("SONDUSER"), QStringLiteral("User format"), 3);
        AddFilter(*QuarvoDataSeqImportFilters, QStringLiteral("SFLT0007"), QStringLiteral("Cone"), 2);
        AddFilter(*QuarvoDataSeqImportFilters, QStringLiteral("ROSTSOND"), QStringLiteral("Pile driving"), 1);
        // Saving comes after the three additions; Reloaded reads this state until a test stores
        // the list again.
        QuarvoDataSeqImportFilters->SaveImportFilterDefs(DataSeqImportFiltersFileName());
    }

    // The filters as the next start reads them from the file.
    static std::unique_ptr<TQClass_DataSeqImportFiltersDefs> Reloaded() {
        return LoadDataSeqImportFilters(DataSeqImportFiltersFileName());
    }

    QString WriteFile(const QString& AName, const QByteArray& ABytes) const {
        const QString path = FFolder.path() + QLatin1Char('/') + AName;
        QFile file(path);
        // A method with a return value cannot use ASSERT, so a file that does not open is reported
        // and the test goes on. The data is complete on disk when the method returns, because the
        // destructor of file closes it.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ABytes);
        return path;
    }

    // The message dialogs shown from now on, by their texts; they are answered with OK.
    void CaptureMessages() {
        // The handler keeps a pointer to the fixture, so it must not be called once the test
        // object is gone.
        ExecModalHandler = [this](QDialog& ADialog) {
            Shown << DialogText(ADialog);
            return mrOk;
        };
    }

    QTemporaryDir FFolder;
    QStringList Shown;
};

} // namespace

TEST_F(DataSequenceDialogsTest, TheFilterListFindsNamesAndNumbersItsFiltersAndSurvivesItsFile) {
    const std::unique_ptr<TQClass_DataSeqImportFiltersDefs> defs = Reloaded();
    // the load replaces the special filters: DUNIPLOT and ROSTSOND stand last with their built-in names
    ASSERT_EQ(defs->Filters()->Count(), 4);
    // The lookup ignores case: the filter was saved as SFLT0007. An unknown descriptor gives a
    // null pointer, in contrast to NeedFilter below, which raises.
    EXPECT_EQ(defs->GetFilterByDescriptor(QStringLiteral("sflt0007"))->DisplayName(), QStringLiteral("Cone"));
    EXPECT_EQ(defs->GetFilterByDescriptor(QStringLiteral("SFLT0007"))->SeriesCount(), 2);
    EXPECT_EQ(defs->GetFilterByDescriptor(QStringLiteral("NONE")), nullptr);
    // The new number follows the highest one in use, so 0007 leads to 0008; descriptors such as
    // SONDUSER do not take part.
    EXPECT_EQ(defs->GetNewDescriptor(), QStringLiteral("SFLT0008"));
    TStringList names;
    defs->GetFilterNames(names, false);
    // With false the user format is left out, which gives three names. ROSTSOND was saved as
    // \"Pile driving\" and comes back with its built-in name.
    EXPECT_EQ(names.ToQStringList(),
              (QStringList{"Cone [SFLT0007]", GetText(9140) + " [DUNIPLOT]", GetText(9090) + " [ROSTSOND]"}));
    defs->GetFilterNames(names, true);
    EXPECT_EQ(names.Count(), 4);
    try {
        defs->NeedFilter(QStringLiteral("QUARVO02"));
        FAIL() << "a missing filter must raise";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Message, GetTextFmt(3354, {QStringLiteral("QUARVO02")}));
    }
    // a missing file raises, so that the system library's loader takes the default filters
    EXPECT_THROW(LoadDataSeqImportFilters(FFolder.path() + QStringLiteral("/MISSING.SYS")), EQuarvoError);
}

// The dialog's choice of importing into the selected sequence forces one column on its copy of the user filter;
// storing a new filter afterwards writes the stored user filter with its own three columns.
TEST_F(DataSequenceDialogsTest, ImportChoicesStayOnTheCopyWhenTheFiltersAreStored) {
    TDlgImpSon dialog;
    // The descriptor is set before FillFilters, which selects the filter it names and makes the
    // working copy.
    dialog.DlgFltDesc = QStringLiteral("SONDUSER");
    dialog.SetDataSequenceName(QStringLiteral("QC"));
    dialog.FillFilters();
    ASSERT_NE(dialog.DlgImpFilter(), nullptr);
    EXPECT_EQ(dialog.DlgImpFilter()->Descriptor(), QStringLiteral("SONDUSER"));
    EXPECT_EQ(dialog.RG1Items[1]->text(), GetTextFmt(2731, {QStringLiteral("QC")}));
    dialog.RG1Items[1]->setChecked(true);
    // In Qt, setChecked does not emit clicked, so the reaction to the choice is called by hand.
    dialog.RG1Click(1);
    EXPECT_EQ(dialog.DlgImpFilter()->SeriesCount(), 1);
    EXPECT_FALSE(dialog.REColNums->isEnabled());

    // BtnNewClick opens the filter editor through this handler. It enters a name and confirms by
    // the editor's own OK; a different dialog is cancelled.
    ExecModalHandler = [](QDialog& ADialog) {
        auto* editor = dynamic_cast<TDlgImpFilt*>(&ADialog);
        if (!editor) return mrCancel;
        editor->EdName->setText(QStringLiteral("Friction"));
        editor->ButtonOKClick();
        return editor->result();
    };
    dialog.BtnNewClick();
    const std::unique_ptr<TQClass_DataSeqImportFiltersDefs> stored = Reloaded();
    // SFLT0007 is the highest number in the list, so the new filter must have become SFLT0008.
    ASSERT_NE(stored->GetFilterByDescriptor(QStringLiteral("SFLT0008")), nullptr);
    EXPECT_EQ(stored->GetFilterByDescriptor(QStringLiteral("SFLT0008"))->DisplayName(), QStringLiteral("Friction"));
    // the user filter is stored with its three columns, and every load gives it back its one series
    EXPECT_EQ(stored->GetFilterByDescriptor(QStringLiteral("SONDUSER"))->SeriesCount(), 1);
    // The copy has one column at this point. Three columns here show that storing did not carry
    // the copy's setting into the shared list.
    EXPECT_EQ(QuarvoDataSeqImportFilters->GetFilterByDescriptor(QStringLiteral("SONDUSER"))->SeriesCount(), 3);
    EXPECT_EQ(dialog.DlgFltDesc, QStringLiteral("SFLT0008")) << "the new filter is selected";
}

TEST_F(DataSequenceDialogsTest, TheImportRefusesWhatItCannotImportAndKeepsTheDialogOpen) {
    TDlgImpSon dialog;
    dialog.DlgFltDesc = QStringLiteral("SONDUSER");
    dialog.SetDataSequenceName(QStringLiteral("QC"));
    dialog.FillFilters();
    // an unreadable file: 1686 and no file
    const QString missing = FFolder.path() + QStringLiteral("/gone.txt");
    // The message has to name the path, so the exception is caught and compared instead of being
    // checked by type.
    try {
        dialog.SetImportFile(missing);
        FAIL() << "a missing file must raise";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Message, GetTextFmt(1686, {missing}));
    }
    // A failed choice must leave neither the filter nor the label with a file name, or OK would go
    // on with a file that cannot be read.
    EXPECT_TRUE(dialog.DlgImpFilter()->ImportFileName.isEmpty());
    EXPECT_TRUE(dialog.LBImpFName->text().isEmpty());
    // OK without a file does nothing
    dialog.ButtonOKClick();
    // The result of a dialog stays 0 until it is closed with an answer, so 0 means that it is
    // still open.
    EXPECT_EQ(dialog.result(), 0);

    CaptureMessages();
    // From here on a valid file is set, so the refusals that follow have other causes.
    dialog.SetImportFile(WriteFile(QStringLiteral("two.txt"), "1.0 5 6\n2.0 7 8\n"));
    // An empty character field is the first of these causes.
    dialog.EdChar->clear();
    dialog.ButtonOKClick();
    EXPECT_EQ(dialog.result(), 0);
    // value(0) gives an empty string when no message came, so a missing message fails the check
    // instead of ending the program.
    EXPECT_TRUE(Shown.value(0).contains(GetText(1637))) << Shown.join('/').toStdString();
    // the pile-driving filter into the selected sequence: 2733
    dialog.EdChar->setText(QStringLiteral("."));
    // The character field has been filled again above. Otherwise the earlier refusal would come
    // once more and hide the one meant here.
    dialog.SelectFilter(QStringLiteral("ROSTSOND"));
    dialog.RG1Items[1]->setChecked(true);
    dialog.ButtonOKClick();
    EXPECT_EQ(dialog.result(), 0);
    // This is the second message, hence index 1. Line breaks in the text are folded into single
    // spaces by simplified() before the search.
    EXPECT_TRUE(Shown.value(1).contains(GetText(2733).simplified())) << Shown.join('/').toStdString();
    EXPECT_FALSE(dialog.REReduk->isEnabled()) << "the pile-driving filter has no reduction";
    EXPECT_FALSE(dialog.Btn_Work->isEnabled());
}

// A filter without a reduction starts the field at 1 only while no file is chosen; afterwards the field keeps
// what the user typed.
TEST_F(DataSequenceDialogsTest, AFilterWithoutReductionKeepsTheTypedReductionOnceAFileIsChosen) {
    // This filter is added after the list was saved, so it exists in memory alone, which is enough
    // for the dialog. A reduction of 0 marks it as having none.
    AddFilter(*QuarvoDataSeqImportFilters, QStringLiteral("SFLT0008"), QStringLiteral("Flat"), 1)->SetReduction(0);
    TDlgImpSon dialog;
    dialog.DlgFltDesc = QStringLiteral("SONDUSER");
    dialog.FillFilters();
    // The typed 3 must give way to 1, because no file has been chosen at this point.
    dialog.REReduk->SetIntValue(3);
    dialog.SelectFilter(QStringLiteral("SFLT0008"));
    EXPECT_EQ(dialog.REReduk->IntValue(), 1) << "no file yet";

    // The dialog goes back to the other filter first, so that the choice below is a real change to
    // SFLT0008 and runs the same step again, this time with a file.
    dialog.SelectFilter(QStringLiteral("SONDUSER"));
    dialog.SetImportFile(WriteFile(QStringLiteral("one.txt"), "1.0 5\n2.0 7\n"));
    dialog.REReduk->SetIntValue(5);
    dialog.SelectFilter(QStringLiteral("SFLT0008"));
    EXPECT_EQ(dialog.REReduk->IntValue(), 5);
}

// A user-format file of two value columns imported with the dialog's copy gives the object two sequences.
TEST_F(DataSequenceDialogsTest, AUserFormatImportOfTwoColumnsMakesTwoSequences) {
    TDlgImpSon dialog;
    dialog.DlgFltDesc = QStringLiteral("SONDUSER");
    dialog.FillFilters();
    // The lines hold three numbers, and the column count set below is 2: it counts the value
    // columns without the depth in front.
    dialog.SetImportFile(WriteFile(QStringLiteral("two.txt"), "1.0 5 6\n2.0 7 8\n"));
    // The line end after the last line does not show up as an empty line in the preview.
    EXPECT_EQ(dialog.MemoFile->toPlainText(), QStringLiteral("1.0 5 6\n2.0 7 8"));
    dialog.REColNums->SetIntValue(2);
    dialog.ButtonOKClick();
    ASSERT_EQ(dialog.result(), mrOk);
    // The filter passes to the caller here, so it can be used independently of the dialog.
    std::unique_ptr<TQClass_DataSeqImportFilter> filter = dialog.TakeFilter();
    EXPECT_EQ(filter->SeriesCount(), 2);
    EXPECT_EQ(filter->ImportDataSeqMode, TImportDataSeqMode::idsqm_ErrorWhenExisting);

    SiteObjectFixture fixture;
    std::unique_ptr<TQClass_QuarvoObject> object = fixture.NewObject();
    // The import gets a plain pointer and the filter stays owned here; it has to live until the
    // call returns.
    object->DATASEQ_Import(filter.get());
    TStringList names;
    object->DATASEQ_AddNames(names, false, true, false, TSVO_SndListType::sndlt_all);
    EXPECT_EQ(names.Count(), 2) << names.Text().toStdString();
    // The copy was set to 2 columns for this import, and the shared filter must still have 3.
    EXPECT_EQ(QuarvoDataSeqImportFilters->GetFilterByDescriptor(QStringLiteral("SONDUSER"))->SeriesCount(), 3)
        << "the stored user filter keeps its columns";
}

namespace {

// The captions of the list's items from top to bottom.
QStringList ListCaptions(const TQuarvoListView& AList) {
    QStringList captions;
    for (int i = 0; i < AList.ItemCount(); ++i) captions << AList.Item(i)->Texts(0);
    return captions;
}

} // namespace

// The filter list is sorted by its texts, so that a descriptor that names no filter leaves the alphabetically
// first one chosen, not the first one added.
TEST_F(DataSequenceDialogsTest, TheFilterListIsSortedAndAnUnknownDescriptorChoosesItsFirstFilter) {
    // It is added last and sorts first, so choosing by order of addition and choosing by sorted
    // order give different filters.
    AddFilter(*QuarvoDataSeqImportFilters, QStringLiteral("SFLT0008"), QStringLiteral("Brittle layers"), 1);
    QStringList shown;
    QString chosen;
    ExecModalHandler = [&](QDialog& ADialog) {
        auto* dialog = dynamic_cast<TDlgImpSon*>(&ADialog);
        if (!dialog) return int(mrCancel);
        shown = ListCaptions(*dialog->DescView);
        // The copy is checked for null, so that a dialog without a selection yields an empty
        // descriptor and a failed comparison, not a crash.
        chosen = dialog->DlgImpFilter() ? dialog->DlgImpFilter()->Descriptor() : QString();
        // A mouse click goes through the button's real connection, so its wiring is tested along
        // with the answer.
        QTest::mouseClick(dialog->ButtonCancel, Qt::LeftButton);
        return dialog->result();
    };
    QString descriptor = QStringLiteral("GONE");
    std::unique_ptr<TQClass_DataSeqImportFilter> filter;
    EXPECT_FALSE(ExecuteSoundingImportDialog(descriptor, QString(), filter));
    // The captions show the names without the descriptors in brackets that GetFilterNames adds.
    EXPECT_EQ(shown, (QStringList{"Brittle layers", "Cone", "Pile driving", "User format"}));
    EXPECT_EQ(chosen, QStringLiteral("SFLT0008"));
}

TEST_F(DataSequenceDialogsTest, ThePreviewReadsOnlyTheFirstHundredLinesWhateverTheirEnds) {
    // Three kinds of line end stand side by side. A pair of CR and LF must count as one end, or an
    // empty line would appear between a and b.
    QByteArray bytes = "a\r\nb\rc\n";
    // With the three lines before it the data has 203 lines, about twice what is asked for.
    for (int i = 0; i < 200; ++i) bytes += "line " + QByteArray::number(i) + "\n";
    QBuffer device(&bytes);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    const QStringList lines = ReadFirstTextLines(device, 100);
    ASSERT_EQ(lines.size(), 100);
    EXPECT_EQ(lines.mid(0, 4), (QStringList{"a", "b", "c", "line 0"}));
    // A reader that loaded everything and cut the list afterwards would return the same lines; the
    // position in the device tells the two apart.
    EXPECT_LT(device.pos(), bytes.size()) << "the rest of the file is not read";
    // The last line has no line end and must still be returned.
    QByteArray last = "x\ny";
    QBuffer tail(&last);
    ASSERT_TRUE(tail.open(QIODevice::ReadOnly));
    EXPECT_EQ(ReadFirstTextLines(tail, 100), (QStringList{"x", "y"}));
}

// The measuring points come in the object's order; the list sorts them, and the choice opens on the first of the
// sorted list, which OK takes.
TEST_F(DataSequenceDialogsTest, TheMeasuringPointChoiceIsSortedAndOpensOnItsFirstPoint) {
    // The first name in sorted order belongs to the second entry. Taking the id by its place in
    // the original list would give FIL001 and fail.
    TStringList points;
    points.Add(QStringLiteral("Upper filter [DEMO010001FIL001]"));
    points.Add(QStringLiteral("Lower filter [DEMO010001FIL002]"));
    points.Add(QStringLiteral("Middle filter [DEMO010001FIL003]"));
    QStringList shown;
    ExecModalHandler = [&](QDialog& ADialog) {
        auto* dialog = dynamic_cast<TDlgSelIInv*>(&ADialog);
        if (!dialog) return int(mrCancel);
        shown = ListCaptions(*dialog->DescView);
        QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
        return dialog->result();
    };
    QString inv;
    QString invT;
    ASSERT_TRUE(SelectMeasuringPointDialog(points, QStringLiteral("Filter"), inv, invT));
    EXPECT_EQ(shown, (QStringList{"Lower filter", "Middle filter", "Upper filter"}));
    // The entry is split at its bracket: the text before it becomes the name and the content of
    // the bracket the id.
    EXPECT_EQ(invT, QStringLiteral("Lower filter"));
    EXPECT_EQ(inv, QStringLiteral("DEMO010001FIL002"));
}

TEST_F(DataSequenceDialogsTest, TheFilterEditorNamesEmptyColumnsAndRefusesEmptyNames) {
    auto filter = CreateRoot<TQClass_DataSeqImportFilter>();
    filter->SetDisplayName(QStringLiteral("Mine"));
    filter->SetSeriesCount(1);
    TDlgImpFilt dialog;
    // The dialog works on the filter itself through a plain pointer, so changes are visible in it
    // before OK, and the filter has to outlive its use by the dialog.
    dialog.DlgImpFilter = filter.get();
    dialog.ShowFilter();
    dialog.EDMName->clear();
    // Changing the number stores the column that is being left. Its name is empty, so it gets text
    // 1746 and its number, and the missing second column is made.
    dialog.MNo->SetIntValue(2);
    // Columns count from 1 in the dialog and from 0 in the filter: index 0 is column 1.
    EXPECT_EQ(filter->GetSeriesName(0), GetText(1746) + QStringLiteral(" 1"));
    EXPECT_EQ(filter->SeriesCount(), 2) << "moving to column 2 makes it";
    EXPECT_EQ(dialog.ActNo, 2);

    CaptureMessages();
    // An empty filter name is refused with a message, in contrast to an empty column name, which
    // is filled in.
    dialog.EdName->clear();
    dialog.ButtonOKClick();
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_TRUE(Shown.value(0).contains(GetText(1643))) << Shown.join('/').toStdString();
    dialog.EdName->setText(QStringLiteral("Renamed"));
    // Column 2 is the current one, so this name has to arrive at index 1.
    dialog.EDMName->setText(QStringLiteral("fs"));
    dialog.REColNums->SetIntValue(2);
    dialog.ButtonOKClick();
    EXPECT_EQ(dialog.result(), mrOk);
    EXPECT_EQ(filter->DisplayName(), QStringLiteral("Renamed"));
    EXPECT_EQ(filter->GetSeriesName(1), QStringLiteral("fs"));
}

TEST_F(DataSequenceDialogsTest, TheHelpKeyAsksForTheTopicOfTheHelpButton) {
    // The stub is declared before the ScopedValue that points to it, so it is destroyed after the
    // pointer has been put back.
    TMainWindowStub Main;
    ScopedValue<QWidget*> MainForm(ApplicationMainForm, &Main);
    TDlgImpSon Import;
    TDlgImpFilt Filter;
    TDlgDSCalc Calculation;
    const std::pair<TQuarvoSubForm*, int> Cases[] = {{&Import, 2142}, {&Filter, 2142}, {&Calculation, 4059}};
    for (const auto& [Dialog, Topic] : Cases) {
        // The list is emptied for each dialog, so the comparison also shows that one key press
        // posts exactly one message.
        Main.Received.clear();
        QTest::keyClick(Dialog, Qt::Key_F1);
        EXPECT_EQ(Main.Posted(), (QList<QPair<WPARAM, LPARAM>>{{83, Topic}})) << Dialog->metaObject()->className();
    }
}

TEST_F(DataSequenceDialogsTest, CalculationTemplatesAreShownByFileOrFormulaAndChosenOnlyWhenSelected) {
    auto templates = CreateRoot<TQClass_DataseqCalculations>();
    auto* layout = templates->AddClassToCollection<TQClass_DataseqCalculation>();
    // The caption of a layout is expected to drop the folder and the extension.
    layout->SetName(QStringLiteral("/data/layouts/Cone plot.QLO"));
    layout->SetCalculationType(TDataseqCalculationType::tdsct_layout);
    auto* formula = templates->AddClassToCollection<TQClass_DataseqCalculation>();
    // The caption of a formula loses the dollar signs and the >DS: prefixes, and the bracket in
    // RF[2] stays.
    formula->SetName(QStringLiteral("$RF[2]$=$>DS:FS$/$>DS:QC$*100"));
    formula->SetCalculationType(TDataseqCalculationType::tdsct_formula);
    int image = 0;
    EXPECT_EQ(DataseqCalculationCaption(*layout, image), QStringLiteral("Cone plot"));
    EXPECT_EQ(image, 123);
    EXPECT_EQ(DataseqCalculationCaption(*formula, image), QStringLiteral("RF[2]=FS/QC*100"));
    EXPECT_EQ(image, 46);

    // Moving hands over ownership but does not move the objects, so the pointer layout is still
    // valid for the comparison with SelTemplate below.
    QuarvoConfig->DataseqCalculations = std::move(templates);
    TDlgDSCalc dialog;
    dialog.FillTemplates();
    ASSERT_EQ(dialog.TemplateLV->count(), 2);
    EXPECT_FALSE(dialog.BTDSCalc->isEnabled());
    // Called directly, because the disabled button would swallow a click; the handler has to check
    // the selection itself.
    dialog.BTDSCalcClick();
    EXPECT_EQ(dialog.result(), 0) << "no template selected";
    dialog.TemplateLV->item(0)->setSelected(true);
    EXPECT_TRUE(dialog.BTDSCalc->isEnabled());
    dialog.BTDSCalcClick();
    EXPECT_EQ(dialog.result(), mrOk);
    EXPECT_EQ(dialog.SelOp, 1);
    EXPECT_EQ(dialog.SelTemplate, layout);
    dialog.SetCanChangeBase(false);
    EXPECT_FALSE(dialog.BTDize->isEnabled());
}

TEST(DataSequenceTexts, AutomaticDepthShortCutLinesAndBracketNumbers) {
    EXPECT_EQ(DataSeqAutoDepth(2.0, 0.5), QStringLiteral("2.5"));
    // In doubles 0.1 + 0.2 gives 0.30000000000000004, so the sum must be rounded before it becomes
    // text. The case with 12 and 1 shows that a whole number comes without decimals.
    EXPECT_EQ(DataSeqAutoDepth(0.1, 0.2), QStringLiteral("0.3"));
    EXPECT_EQ(DataSeqAutoDepth(12, 1), QStringLiteral("13"));
    struct Case {
        const char* Key;
        const char* Line;
    };
    // The number of tabs falls as the key text grows: 3 and 7 characters get three tabs, 9 and 16
    // get two, and 17 gets one. The last two cases lie on either side of that limit.
    for (const Case& c : {Case{"Ins", "Ins:\t\t\tx\r\n"}, Case{"Ctrl+F3", "Ctrl+F3:\t\t\tx\r\n"},
                          Case{"Ctrl+PgDn", "Ctrl+PgDn:\t\tx\r\n"}, Case{"Ctrl+Page Down!!", "Ctrl+Page Down!!:\t\tx\r\n"},
                          Case{"Ctrl+Page Down!!!", "Ctrl+Page Down!!!:\tx\r\n"}})
        EXPECT_EQ(ShortCutLine(QLatin1String(c.Key), QStringLiteral("x")), QLatin1String(c.Line)) << c.Key;
    // The last bracket counts, so \"a [1] b [12]\" gives 12. Spaces inside it are allowed, and a
    // missing bracket or one without a number gives -1.
    for (const auto& [text, number] : std::initializer_list<std::pair<const char*, int>>{
             {"Soil class [3]", 3}, {"a [1] b [12]", 12}, {"no number", -1}, {"broken [x]", -1}, {"[ 4 ]", 4}})
        EXPECT_EQ(LastBracketNumber(QLatin1String(text)), number) << text;
}

TEST_F(DataSequenceDialogsTest, TheListPaintsSelectedCellsBlueGreyAndReadOnlySequencesGrey) {
    TQuarvoCxTreeList list;
    list.SimpleView();
    list.SetImages(nullptr);
    list.AddColumn(QStringLiteral("Display"));
    list.setHeaderHidden(true);
    list.setRootIsDecorated(false);
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The three rows have the same text, so differences in their pixels come from selection and
    // write protection alone.
    for (const char* name : {"MMMMMMMM", "MMMMMMMM", "MMMMMMMM"}) list.AddItem()->SetTexts(0, QLatin1String(name));
    // The delegate asks this function for the row's state, and it names the middle row as
    // read-only.
    list.setItemDelegate(NewDataSeqNamesDelegate(&list, [](int ARow) { return ARow == 1; }));
    list.resize(200, 120);
    list.Root()->Items(0)->SetSelected(true);
    // The list is shown before it is grabbed, so that the rows have their final rectangles.
    list.show();
    const QImage image = list.viewport()->grab().toImage();
    const auto rowRect = [&](int ARow) { return list.visualRect(list.IndexOfNode(list.Root()->Items(ARow))); };
    // the selected cell's background at its right end, beside its text
    const QRect first = rowRect(0);
    EXPECT_EQ(QColor(image.pixel(first.right() - 2, first.center().y())), QColor(216, 220, 237));
    EXPECT_EQ(QColor(image.pixel(rowRect(2).right() - 2, rowRect(2).center().y())), QColor(Qt::white));
    const auto darkest = [&](const QRect& ARect) {
        // The search starts at white and keeps the lowest grey value. Smoothed text has many
        // shades at its edges, so single pixels would not tell its colour.
        int value = 255;
        for (int y = ARect.top(); y <= ARect.bottom(); ++y)
            for (int x = ARect.left(); x <= ARect.right(); ++x) value = qMin(value, qGray(image.pixel(x, y)));
        return value;
    };
    EXPECT_LT(darkest(rowRect(2)), 60) << "writable text is black";
    EXPECT_GT(darkest(rowRect(1)), 90) << "read-only text is grey";
    // The upper limit guards against an empty row, whose white background would pass the check for
    // grey with 255.
    EXPECT_LT(darkest(rowRect(1)), 230) << "but drawn";
}

TEST_F(DataSequenceDialogsTest, TheLayerPreviewStepsWithinItsTableAndShowsNothingWithoutQueries) {
    SiteObjectFixture fixture;
    std::unique_ptr<TQClass_QuarvoObject> object = fixture.NewObject();
    TQClass_Table* samples = object->TABLES_TableNeeded(QStringLiteral("SAMPLES"));
    // Three records have the indexes 0 to 2, so two steps forward from the first reach the last.
    for (int i = 0; i < 3; ++i) SiteObjectFixture::AddRecord(samples, {{"SMPKIND", QStringLiteral("S%1").arg(i)}});
    TDLGSVQ dialog;
    dialog.QuarvoObject = object.get();
    dialog.DLGDesc = QStringLiteral("SAMPLES");
    dialog.FillQueries();
    dialog.ShowLayer();
    // The preview starts on the first layer, where there is no step back.
    EXPECT_FALSE(dialog.ButtonPrev->isEnabled());
    EXPECT_TRUE(dialog.ButtonNext->isEnabled());
    dialog.ButtonNextClick();
    dialog.ButtonNextClick();
    EXPECT_EQ(dialog.DLGActDS, 2);
    EXPECT_TRUE(dialog.ButtonPrev->isEnabled());
    EXPECT_FALSE(dialog.ButtonNext->isEnabled()) << "the last layer";
    // Without a query nothing is calculated, and the lists that would hold its results stay empty.
    EXPECT_FALSE(dialog.SchichtCalc);
    EXPECT_EQ(dialog.ListBox1->count(), 0);
    EXPECT_EQ(dialog.COB_VUV1->count(), 0);
    // a classification without a bracket number is -1
    dialog.COB_VUV2->addItem(QStringLiteral("no number"));
    // The handler is called by hand after the item was added, and it writes the number into a
    // global variable that the next line reads.
    dialog.COB_VUV2Change();
    EXPECT_EQ(CurrentLayerQueryClassNumber, -1);
}

// The fill of a layer with two main signs, as a layer query's classification gives it (quantities 3 and 3): the box
// shows both signs, in the first sign's colour over its back colour, inside the world fitted into the box less 5
// pixels; the margin keeps the window colour. A preview that did not succeed paints only the window colour.
TEST_F(DataSequenceDialogsTest, TheLayerPreviewDrawsEveryMainSignOfTheLayer) {
    // The registry is declared before the ScopedValue that publishes its address, so it is
    // destroyed after the global pointer has been put back.
    TSGN_SgnReg registry;
    AddStrokeSignLibrary(registry, QStringLiteral("STROKES"));
    const ScopedValue<IQuarvoSignRegistry*> program(QuarvoSignRegistry, &registry);
    TDLGSVQ dialog;
    TSVQPreviewBox& box = *dialog.PrevBox1;
    box.SgnTabDesc = QStringLiteral("STROKES");
    box.LayerSign.Reset();
    for (const int sign : {HorizontalStrokeSign, VerticalStrokeSign}) {
        // MainSignsC is both the next free index and the count: the two passes write to 0 and 1
        // and leave it at 2.
        TCodeSignRef& ref = box.LayerSign.MainSigns[size_t(box.LayerSign.MainSignsC++)];
        ref.Index = sign;
        ref.Quantity = 3;
        // The colours have blue in the highest byte, the reverse of qRgb: 0x00FFFF is red plus
        // green, and 0xFF0000 is blue, found below as qRgb(0, 0, 255).
        ref.BackColor = 0x00FFFF; // yellow
        ref.SignColor = 0xFF0000; // blue
    }
    const QRgb window = box.palette().color(QPalette::Window).rgb();
    for (const bool calculated : {true, false}) {
        SCOPED_TRACE(calculated ? "calculated" : "not calculated");
        box.Calculated = calculated;
        // The fixed format makes the pixels opaque 32-bit values that can be compared directly
        // with qRgb and the palette's colour.
        const QImage image = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect world = box.WorldRect();
        ASSERT_GT(world.width(), 200) << "the box as the dialog lays it out";
        EXPECT_EQ(HasStroke(image, qRgb(0, 0, 255), false), calculated) << "the first main sign";
        EXPECT_EQ(HasStroke(image, qRgb(0, 0, 255), true), calculated) << "the second main sign";
        EXPECT_EQ(image.pixel(2, 2), window);
        // Two pixels outside the fitted world still lie within the margin of 5, so the fill must
        // not reach them.
        EXPECT_EQ(image.pixel(world.left() - 2, world.center().y()), window);
        EXPECT_EQ(image.pixel(world.center().x(), world.bottom() + 2), window);
        // The strokes cover part of the fill, so the expected share of back colour is more than
        // nine tenths and not the whole area.
        const int back = PixelsOfColor(image, world, qRgb(255, 255, 0));
        if (calculated)
            EXPECT_GT(back, world.width() * world.height() * 9 / 10);
        else
            EXPECT_EQ(back, 0);
    }
}

TEST_F(DataSequenceDialogsTest, TheMeasuringPointChoiceTakesTheSelectedIdCutToSixteenCharacters) {
    TStringList points;
    // The id has 19 characters; the first 16 end with FIL002, so XYZ is cut off.
    points.Add(QStringLiteral("Lower filter [DEMO010001FIL002XYZ]"));
    TDlgSelIInv dialog;
    dialog.SetFieldName(QStringLiteral("Filter"));
    EXPECT_EQ(dialog.windowTitle(), GetTextFmt(2221, {QStringLiteral("Filter")}));
    dialog.SetItems(points);
    // Nothing has been clicked, so OK relies on the first entry being selected when the items are
    // set.
    dialog.ButtonOKClick();
    EXPECT_EQ(dialog.result(), mrOk);
    EXPECT_EQ(dialog.SelInv, QStringLiteral("DEMO010001FIL002"));
    EXPECT_EQ(dialog.SelInvT, QStringLiteral("Lower filter"));
    TDlgSelIInv empty;
    empty.SetItems(TStringList());
    empty.ButtonOKClick();
    EXPECT_EQ(empty.result(), 0) << "nothing selected, nothing chosen";
}

// The point clicked in the list that has the keyboard focus, then OK clicked: the clicked point is chosen, with one
// point in the list and with several, on the first row and on another.
TEST_F(DataSequenceDialogsTest, TheMeasuringPointClickedInTheFocusedListIsChosen) {
    const struct {
        int Points;
        int Clicked;
    } Cases[] = {{1, 0}, {3, 0}, {3, 2}};
    // The single point, the first of several and the last of several are tried in turn, as a click
    // on a row that is already selected may take another path than one that moves the selection.
    for (const auto& Case : Cases) {
        TStringList points;
        for (int i = 1; i <= Case.Points; ++i)
            points.Add(QStringLiteral("Filter %1 [DEMO01000%1FIL001]").arg(i));
        // The handler refers to Case and is installed anew for each pass, so it clicks the row of
        // the current case.
        ScopedValue<TExecModalHandler> handler(ExecModalHandler, [&](QDialog& ADialog) {
            auto& dialog = dynamic_cast<TDlgSelIInv&>(ADialog);
            // The focus is set before the click, so that the click does not have to bring it to
            // the list first.
            FocusView(*dialog.DescView);
            ClickNode(*dialog.DescView, dialog.DescView->Item(Case.Clicked));
            QTest::mouseClick(dialog.ButtonOK, Qt::LeftButton);
            return dialog.result();
        });
        QString id;
        QString name;
        ASSERT_TRUE(SelectMeasuringPointDialog(points, QStringLiteral("Filter"), id, name)) << Case.Points;
        // Rows count from 0 and the names from 1, and sorting leaves this order unchanged: row 2
        // is Filter 3 with DEMO010003FIL001.
        EXPECT_EQ(id, QStringLiteral("DEMO01000%1FIL001").arg(Case.Clicked + 1)) << Case.Points;
        EXPECT_EQ(name, QStringLiteral("Filter %1").arg(Case.Clicked + 1)) << Case.Points;
    }
}
