// The document windows and commands of the database tree through the real main window: the RTF editor opened by the
// document-method command, its formatting, saving and closing questions; the preview window; the PDF, link and
// document-manager commands.
#include "archive/DocumentManagerTestSupport.h"

#include "archive/ArchiveWindowSupport.h"
#include "archive/TADCDocumentCommands.h"
#include "archive/TADCPreview.h"
#include "archive/TMETH_RTFEditor.h"
#include "archive/TQClass_ADC_NewDocument.h"
#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQuarvoUIHandler.h"
#include "shell/tree/TQOMDB_Documents.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Records the files the desktop is asked to open, while it lives; the desktop has a program for every kind.
class TOpenedFiles {
public:
    // The recorder captures this object's address, so the object must stay where it is until the
    // destructor takes the hooks out again. ShellOpen answers true, which reports the file as
    // opened although no program starts.
    TOpenedFiles() {
        ArchiveDesktopHooks().ShellOpen = [this](const QString& AFileName) {
            Files << AFileName;
            return true;
        };
        ArchiveDesktopHooks().HasProgram = [](const QString&) { return true; };
    }
    // All hooks become empty instead of going back to earlier ones. Two of these objects must not
    // overlap, because the end of one would also remove the hooks of the other.
    ~TOpenedFiles() { ArchiveDesktopHooks() = {}; }
    QStringList Files;
};

// Adds scripted dialog answers, access to the open editor and preview, and ways to read back what
// was stored, so that a test can compare the window's state with the database's.
class DocumentWindowsTest : public DocumentManagerFixture<EditorTest> {
protected:
    void SetUp() override {
        DocumentManagerFixture<EditorTest>::SetUp();
        AnswerDialogs();
    }
    // Dialogs are recorded and answered from Answers (OK when it is empty); RunManager answers them otherwise.
    void AnswerDialogs() {
        // Each dialog is recorded before it is answered, and answers are used from the front. With
        // Answers = {mrNo, mrCancel} the first dialog gets No, the second Cancel and a third one
        // OK.
        ExecModalHandler = [this](QDialog& ADialog) {
            Shown << DialogText(ADialog);
            if (Answers.isEmpty()) return mrOk;
            return Answers.takeFirst();
        };
    }
    // The flags are cleared before the base class tears down, while the editor and its pages can
    // still be reached. Without an open editor there is nothing to clear.
    void TearDown() override {
        // the editor closes without questions when the test leaves it modified
        if (auto* editor = Editor())
            for (int i = 0; i < editor->PageCount(); ++i) editor->Page(i)->RTFEdit->document()->setModified(false);
        DocumentManagerFixture<EditorTest>::TearDown();
    }

    // The documents of BH 1 shown in the database tree, and the node of one of them.
    TQOM_Elementar& DocumentNode(int AID) {
        // Tests write documents straight to the database, so the borehole's nodes are refreshed
        // before the search; a document added a moment ago is then found as well.
        Borehole(1).RefreshDocuments();
        TQOM_Elementar* node = Borehole(1).FindDocument(AID);
        // Throwing lets the method return a reference, and the failing test names the id that had
        // no node.
        if (!node) throw Exception(QStringLiteral("no document node %1").arg(AID));
        return *node;
    }
    // A further RTF text stored in the database in "Reports"; its id.
    int AddText(const QString& AName, const QString& AText) {
        // AText goes into the RTF unchanged, so a backslash or brace in it would be read as RTF.
        // RTF counts font sizes in half points, so \fs20 means 10 points; the blank after it ends
        // the control word and is not part of the text.
        return AddRTF(AName, QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ") + AText +
                                 QStringLiteral("\\par}"));
    }
    int AddRTF(const QString& AName, const QString& ARTF) {
        // Starts from the set as it is stored now, which contains the folder "Reports" and
        // whatever earlier calls added to it.
        std::unique_ptr<TQClass_DocumentsOfObject> set = StoredBoreholeSet();
        auto item = NewItem(AName, QStringLiteral("RTF"));
        // RTF is stored as single bytes here, so ARTF must keep to Latin-1 and write other
        // characters as RTF escapes.
        item->ADC_DATA = std::make_unique<TQuarvoStream>(ARTF.toLatin1());
        item->SetADC_SIZE(int(item->ADC_DATA->Size()));
        Database().DOCUMENTS_AddDocumentToFolder(*item, *set, QStringLiteral("Reports"));
        // NewItem sets no id. The item gets its id when it is added, so the id can be read only
        // after that call.
        return item->ADC_ID();
    }
    // Gives null when there is no method manager, no open editor form or a form of another class.
    // TearDown relies on this, as do the tests that expect no editor.
    TMETH_RTFEditor* Editor() const {
        return QuarvoMethods ? qobject_cast<TMETH_RTFEditor*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_ADCRTF))
                             : nullptr;
    }
    TADCPreview* Preview() const {
        return qobject_cast<TADCPreview*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_ADCPreview));
    }
    // The stored content of the document.
    QByteArray StoredData(int AID) {
        // A new item that carries just the id is enough for reading, so the bytes come from the
        // database and not from an item the editor may hold. A document without content gives an
        // empty array.
        auto item = CreateRoot<TQClass_DocumentItem>();
        item->SetADC_ID(AID);
        Database().DOCUMENTS_ReadDocumentData(*item, true);
        return item->ADC_DATA ? item->ADC_DATA->Bytes() : QByteArray();
    }
    // The plain text that the independent RTF reader gives for the bytes.
    QString UnrtfText(const QByteArray& ARTF) {
        // The saved RTF is judged by the external program unrtf, which must be installed, and not
        // by the code that wrote it. Each call overwrites the same file in the temporary folder.
        const QString file = FTempFolder.filePath(QStringLiteral("saved.rtf"));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(ARTF);
        // Closing writes out the buffered bytes; unrtf, a separate process, could otherwise read
        // an incomplete file.
        out.close();
        QProcess unrtf;
        unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), file});
        EXPECT_TRUE(unrtf.waitForFinished(10000));
        return QString::fromLocal8Bit(unrtf.readAllStandardOutput());
    }
    static void SelectText(QTextEdit& AEdit, const QString& AText) {
        // The search runs from the start of the document, ignores case and selects the first
        // match. Without a match the cursor is null and the assertion fails, but it leaves only
        // this function, so the calling test goes on.
        QTextCursor cursor = AEdit.document()->find(AText);
        ASSERT_FALSE(cursor.isNull()) << AText.toStdString();
        AEdit.setTextCursor(cursor);
    }

    QList<int> Answers;
};

// Takes one document through its whole cycle: opened by the command, changed, formatted, saved
// with the button and then checked by the bytes read back from the database.
TEST_F(DocumentWindowsTest, TheDocumentMethodOpensTheRTFEditorOnceAndBoldIsSavedIntoTheDatabase) {
    AddDocuments();
    TQOM_Elementar& report = DocumentNode(ReportID);
    StartAt(report, TMethodIdent::CWT_ADCStartMethod);
    TMETH_RTFEditor* editor = Editor();
    ASSERT_NE(editor, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(editor->PageCount(), 1);
    EXPECT_EQ(editor->FRTFPageControl->tabText(0), QStringLiteral("Report"));
    EXPECT_EQ(editor->windowTitle(), GetText(3302));
    EXPECT_EQ(editor->GetHelpID(), 10654);
    QTextEdit& edit = *editor->Page(0)->RTFEdit;
    EXPECT_TRUE(edit.toPlainText().contains(QStringLiteral("Drilling report of BH 1")));
    EXPECT_FALSE(edit.document()->isModified());
    EXPECT_TRUE(editor->BTSave->isEnabled());
    EXPECT_FALSE(editor->BTPrint->isEnabled());
    // The name is given in capitals although the database is called "Site", so the comparison of
    // database names has to ignore case.
    EXPECT_TRUE(editor->ADCUsedInMethod(QStringLiteral("SITE"), QString::number(ReportID)));
    EXPECT_TRUE(report.ADCOpenInDocumentMethod());

    // again: the same tab, nothing reloaded
    edit.insertPlainText(QStringLiteral("Checked. "));
    // The text inserted just before is not saved yet. Reading the document again from the database
    // would lose it, so finding it below shows that the open tab was kept.
    StartAt(report, TMethodIdent::CWT_ADCStartMethod);
    EXPECT_EQ(Editor(), editor);
    EXPECT_EQ(editor->PageCount(), 1);
    EXPECT_TRUE(edit.toPlainText().startsWith(QStringLiteral("Checked. ")));

    // bold: nothing on an empty selection, on and off again on a selection
    QTextCursor caret(edit.document());
    // A cursor made from the document stands at its start and selects nothing.
    edit.setTextCursor(caret);
    editor->BTBoldClick();
    EXPECT_NE(edit.document()->begin().charFormat().fontWeight(), QFont::Bold);
    SelectText(edit, QStringLiteral("Core loss"));
    editor->BTBold->click();
    EXPECT_EQ(edit.textCursor().charFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(editor->BTBold->isChecked());
    editor->BTBold->click();
    EXPECT_NE(edit.textCursor().charFormat().fontWeight(), QFont::Bold);
    // This third click leaves bold switched on, so that the RTF saved below has bold text to show.
    editor->BTBold->click();

    // a size item that is no number applies 8
    SelectText(edit, QStringLiteral("Drilling"));
    editor->FRTFFontSizeCB->addItem(QStringLiteral("huge"));
    editor->FRTFFontSizeCB->setCurrentIndex(editor->FRTFFontSizeCB->count() - 1);
    editor->FontSizeChosen();
    EXPECT_EQ(edit.textCursor().charFormat().fontPointSize(), 8);

    editor->BTSave->click();
    EXPECT_FALSE(edit.document()->isModified());
    const QByteArray stored = StoredData(ReportID);
    EXPECT_TRUE(stored.contains("\\b")) << stored.toStdString();
    // Finding "Checked. " directly before the report's first words proves in one search that the
    // typed text was saved and that the original text is still behind it.
    const QString text = UnrtfText(stored);
    EXPECT_TRUE(text.contains(QStringLiteral("Checked. Drilling report of BH 1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Core loss below 4 m."))) << text.toStdString();
}

// Where a text is saved depends on its page: one with a link file name goes to that file, while
// the text of the previous test went into the database.
TEST_F(DocumentWindowsTest, ATextStoredAsAFileIsWrittenToItsFileAndADocumentOfAClosedDatabaseGetsNoTab) {
    AddDocuments();
    StartAt(DocumentNode(ReportID), TMethodIdent::CWT_ADCStartMethod);
    TMETH_RTFEditor* editor = Editor();
    ASSERT_NE(editor, nullptr);

    auto other = NewItem(QStringLiteral("Elsewhere"), QStringLiteral("RTF"));
    other->SetADCLink_DatabaseName(QStringLiteral("Archive"));
    other->ADC_DATA = std::make_unique<TQuarvoStream>(QByteArray("{\\rtf1 x\\par}"));
    // No database named "Archive" is open here, so loading is refused with false even though the
    // item brings its content along, and the tab count stays at one.
    EXPECT_FALSE(editor->ADCLoadDocument(other.get(), nullptr));
    EXPECT_EQ(editor->PageCount(), 1);

    auto linked = NewItem(QStringLiteral("Field notes"), QStringLiteral("RTF"));
    linked->SetADCLink_DatabaseName(QStringLiteral("Site"));
    linked->SetADC_ID(99);
    linked->SetADC_FILE(FTempFolder.filePath(QStringLiteral("missing/notes.rtf")));
    // The item carries the text itself, so the tab can be filled although the file it links to
    // does not exist.
    linked->ADC_DATA = std::make_unique<TQuarvoStream>(QByteArray("{\\rtf1\\ansi Field notes of BH 1\\par}"));
    ASSERT_TRUE(editor->ADCLoadDocument(linked.get(), nullptr));
    ASSERT_EQ(editor->PageCount(), 2);
    TRTF_Page& page = *editor->ActivePage();
    EXPECT_EQ(page.DocName, QStringLiteral("Field notes"));
    EXPECT_EQ(page.LinkFileName, linked->ADC_FILE());
    page.RTFEdit->insertPlainText(QStringLiteral("Dry. "));
    // The save throws because the folder "missing" does not exist. The document must stay marked
    // as modified, or the editor would treat the lost save as done.
    EXPECT_ANY_THROW(editor->BTSaveClick()) << "the folder is missing";
    EXPECT_TRUE(page.RTFEdit->document()->isModified());

    // Saving goes by the page's own file name, so changing it here redirects the next save without
    // touching the item.
    page.LinkFileName = FTempFolder.filePath(QStringLiteral("notes.rtf"));
    editor->BTSaveClick();
    EXPECT_FALSE(page.RTFEdit->document()->isModified());
    QFile written(page.LinkFileName);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // "Dry. " was typed before the failed save; its presence in the file shows that the failure
    // cost no text.
    EXPECT_TRUE(UnrtfText(written.readAll()).contains(QStringLiteral("Dry. Field notes of BH 1")));
}

// The preview follows the selection in the database tree: text in the viewer, a picture in the
// paint box, nothing for a project. It gives way to a notice as soon as the editor has the
// document.
TEST_F(DocumentWindowsTest, ThePreviewShowsTheTextThePictureAndTheNoticeWhileTheEditorHasTheDocument) {
    AddDocuments();
    TQOM_Elementar& report = DocumentNode(ReportID);
    StartAt(report, TMethodIdent::CWT_ADCPreview);
    TADCPreview* preview = Preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->FPreviewRichEdit->isVisible());
    EXPECT_TRUE(preview->FPreviewRichEdit->toPlainText().contains(QStringLiteral("Drilling report of BH 1")));
    EXPECT_EQ(preview->CaptionPanel->text(), QStringLiteral("  Report"));

    // a picture: the viewer hidden, the picture drawn
    DocumentNode(PhotoID).TreeViewUI_SelectNode();
    // The preview gets its chance to react to the new selection here, before its state is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(preview->FPreviewRichEdit->isVisible());
    ASSERT_TRUE(preview->PaintBoxPreview->isVisible());
    const QImage shot = preview->PaintBoxPreview->grab().toImage();
    const QColor centre = shot.pixelColor(shot.width() / 2, shot.height() / 2);
    // JPEG is lossy, so the centre is not expected to be exactly (255, 0, 0), only clearly red:
    // red above 200 and green below 60.
    EXPECT_GT(centre.red(), 200);
    EXPECT_LT(centre.green(), 60);

    // a project node empties the preview
    Project().TreeViewUI_SelectNode();
    QCoreApplication::processEvents();
    // With no document to show, the preview drops its object, and the caption falls back to a
    // standard text after the usual two blanks.
    EXPECT_EQ(preview->FADCObject, nullptr);
    EXPECT_FALSE(preview->BTExplorerPreview->isVisible());
    EXPECT_EQ(preview->CaptionPanel->text(), QStringLiteral("  ") + GetText(2280));

    // the editor opens the previewed document: the notice replaces the content, also for a new selection
    DocumentNode(ReportID).TreeViewUI_SelectNode();
    QCoreApplication::processEvents();
    StartAt(DocumentNode(ReportID), TMethodIdent::CWT_ADCStartMethod);
    ASSERT_NE(Editor(), nullptr);
    // Looked up again after the editor was started, so the checks do not rest on the pointer taken
    // before.
    preview = Preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->FDocumentMethodActive);
    DocumentNode(ReportID).TreeViewUI_SelectNode();
    QCoreApplication::processEvents();
    EXPECT_TRUE(preview->FDocumentMethodActive);
    // The node is selected, yet the preview holds no document while the notice stands in for it.
    EXPECT_EQ(preview->FADCObject, nullptr);
    preview->resize(400, 300);
    // A fixed size gives the notice room and keeps the pixel count below independent of the
    // window's layout.
    preview->PaintBoxPreview->resize(300, 200);
    const QImage notice = preview->PaintBoxPreview->grab().toImage();
    // The wording of the notice is not read. It counts as drawn when more than 20 pixels have a
    // lightness under 100 on the scale of 0 to 255; an empty light area would give 0.
    int dark = 0;
    for (int y = 0; y < notice.height(); ++y)
        for (int x = 0; x < notice.width(); ++x) dark += notice.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(dark, 20) << "the notice is drawn";
}

TEST_F(DocumentWindowsTest, ClosingTheEditorAsksFromTheLastTabAndDeletingTheProjectClosesItsTabs) {
    AddDocuments();
    const int second = AddText(QStringLiteral("Second"), QStringLiteral("Two"));
    const int third = AddText(QStringLiteral("Third"), QStringLiteral("Three"));
    // The tabs come in the order of opening: Report, Second, Third. Text is then inserted in all
    // three, so each has a reason to ask on closing.
    for (int id : {ReportID, second, third}) StartAt(DocumentNode(id), TMethodIdent::CWT_ADCStartMethod);
    TMETH_RTFEditor* editor = Editor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->PageCount(), 3);
    for (int i = 0; i < 3; ++i) editor->Page(i)->RTFEdit->insertPlainText(QStringLiteral("x"));

    Shown.clear();
    // Third is asked first, gets No and closes unsaved. Second gets Cancel, which ends the round,
    // so Report is not asked at all: two dialogs, two tabs left and false as the result.
    Answers = {mrNo, mrCancel};
    EXPECT_FALSE(editor->CanDestroyMethod());
    EXPECT_EQ(Shown.size(), 2);
    ASSERT_EQ(editor->PageCount(), 2);
    EXPECT_EQ(editor->Page(0)->DocName, QStringLiteral("Report"));
    EXPECT_EQ(editor->Page(1)->DocName, QStringLiteral("Second"));
    EXPECT_TRUE(Shown.value(0).contains(GetText(1685)));

    // a save that fails keeps the tab: the document row is gone
    ASSERT_NO_THROW(Database().Connection().QDO_ExecDirect(
        QStringLiteral("DROP TABLE ") + Database().Connection().QDO_GetSchemaPrefixTabName(QStringLiteral("ADC_ADCDATA"))));
    // Yes makes Second try to save; the two Cancel answers are there for any dialogs that follow
    // the failure.
    Answers = {mrYes, mrCancel, mrCancel};
    // The failure may be reported through this hook or reach the test as an exception. Both are
    // swallowed, because what counts is that the tab and its modified flag survive.
    QuarvoUIBridge().UIOnShowException = [](const std::exception&) {};
    try {
        editor->CanDestroyMethod();
    } catch (const std::exception&) {
    }
    EXPECT_EQ(editor->PageCount(), 2);
    EXPECT_TRUE(editor->Page(1)->RTFEdit->document()->isModified());

    // the project's tabs close without a question, modified or not
    Shown.clear();
    // The name in lower case must still match "Site". Both remaining tabs belong to this project,
    // and since Shown was emptied just before, it would reveal any question asked.
    editor->ADCProjectDelete(QStringLiteral("site"), EditorProjectID);
    EXPECT_EQ(editor->PageCount(), 0);
    EXPECT_TRUE(Shown.isEmpty());
    // With no page left there is nothing to save or format, so the buttons have to be disabled.
    EXPECT_FALSE(editor->BTSave->isEnabled());
    EXPECT_FALSE(editor->BTBold->isEnabled());
}

TEST_F(DocumentWindowsTest, APDFGoesToTheSystemsProgramAndAMissingLinkedFileRaises) {
    AddDocuments();
    // AddDocuments puts the report into "Reports" first and the plan second, so the plan is child
    // 1. The set is a temporary that ends with this statement, which is why only the id is kept.
    const int plan = StoredBoreholeSet()->GetDocumentStructure()->FindFolder(QStringLiteral("Reports"))->ChildNode(1)->DocumentID();
    // Must exist before the first start, so that the PDF is recorded instead of being opened on
    // the desktop.
    TOpenedFiles opened;
    const int windows = int(ScreenMethodForms().size());
    try {
        // AddDocuments links the plan to Plan.pdf but does not create the file. The command has to
        // raise before it asks the desktop, which the empty list below confirms.
        StartAt(DocumentNode(plan), TMethodIdent::CWT_ADCStartMethod);
        ADD_FAILURE() << "a missing linked file raises";
    } catch (const std::exception& E) {
        EXPECT_TRUE(QString::fromUtf8(E.what()).contains(QStringLiteral("Plan.pdf"))) << E.what();
    }
    EXPECT_TRUE(opened.Files.isEmpty());

    QFile file(FTempFolder.path() + QStringLiteral("/Plan.pdf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n%%EOF\n");
    file.close();
    StartAt(DocumentNode(plan), TMethodIdent::CWT_ADCStartMethod);
    // The list holds exactly one entry: the first attempt left none, and the path handed over is
    // absolute.
    EXPECT_EQ(opened.Files, QStringList{QFileInfo(file).absoluteFilePath()});
    EXPECT_EQ(int(ScreenMethodForms().size()), windows) << "no window opens";
    EXPECT_EQ(Editor(), nullptr);
}

TEST_F(DocumentWindowsTest, ALinkShowsItsTargetAndTheManagerCommandSelectsTheDocument) {
    AddDocuments();
    std::unique_ptr<TQClass_DocumentsOfObject> set = StoredBoreholeSet();
    auto link = NewItem(QStringLiteral("See report"), QStringLiteral("ADCL"));
    // In a document of type ADCL this field holds the name of another document, not a path:
    // "Report" leads to the RTF text.
    link->SetADC_FILE(QStringLiteral("Report"));
    // The order matters: adding the document gives it its id, the structure node needs that id,
    // and only then is the changed structure written back. The false leaves the item without a
    // place in the tree until then, as with the plan in AddDocuments.
    Database().DOCUMENTS_AddDocument(*link, false);
    TQClass_DocumentStructure& tree = *set->GetDocumentStructure();
    tree.AddDocument(*tree.FindFolder(QStringLiteral("Photos")), link->ADC_ID());
    Database().DOCUMENTS_HandleStructure(TExeCmdAction::tecmd_update, *set);
    const int linkID = link->ADC_ID();

    QStringList displayed;
    // The registered viewer is kept and put back right after the command, because the replacement
    // refers to a local list of this test.
    const TUIOnDisplayDocument registered = QuarvoUIHandlerHooks().DocumentViewer;
    QuarvoUIHandlerHooks().DocumentViewer = [&](const QString&, TQ_Quarvo* ADocument) {
        if (auto* item = dynamic_cast<TQClass_DocumentItem*>(ADocument)) displayed << item->ADC_NAME();
        return false;
    };
    StartAt(DocumentNode(linkID), TMethodIdent::CWT_ADCStartMethod);
    QuarvoUIHandlerHooks().DocumentViewer = registered;
    // The viewer gets the target once; the link itself, "See report", is not passed on.
    EXPECT_EQ(displayed, QStringList{QStringLiteral("Report")}) << Shown.join(QLatin1Char('\n')).toStdString();

    // the manager opens on the document's owner with the document selected
    QString selected;
    bool opened = false;
    // RunManager is not used here because this test starts a different command, from the
    // document's node, and has to read the selection the manager made by itself.
    ExecModalHandler = [&](QDialog& ADialog) {
        if (auto* manager = qobject_cast<TADCMan*>(&ADialog)) {
            opened = true;
            // The handler stands in for the modal run of the dialog, so the window is shown and
            // given its events here before the selection is read.
            manager->show();
            QCoreApplication::processEvents();
            // The caption is copied while the window is open, so nothing of its tree is needed
            // afterwards.
            if (TQuarvoTreeNode* node = manager->DocTreeView->Selected()) selected = node->Texts(0);
            manager->ButtonEnd->click();
            QCoreApplication::processEvents();
            return mrCancel;
        }
        Shown << DialogText(ADialog);
        return mrOk;
    };
    StartAt(DocumentNode(ReportID), TMethodIdent::CWT_StartADCManager);
    // The command may open the manager only after a posted message, so up to five rounds of events
    // are allowed; the loop ends as soon as it has opened.
    for (int i = 0; i < 5 && !opened; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(opened) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(selected, QStringLiteral("Report"));
}

TEST_F(DocumentWindowsTest, EditDocumentInTheManagerLoadsTheTextIntoTheEditorWhetherItIsOpenOrNot) {
    AddDocuments();
    AddText(QStringLiteral("Second"), QStringLiteral("Two"));
    // Selects a text in the manager and hands it to the editor with the button. The flag decides
    // whether the manager's preview is on, so the second call covers a text that has not been
    // loaded beforehand.
    const auto editInManager = [&](const QString& AName, bool APreview) {
        RunManager(Borehole(1), [&](TADCMan& AManager) {
            if (!APreview) {
                // without the preview the manager has not read the text when it hands it over
                AManager.PreviewPage->setCurrentWidget(AManager.TabPreview);
                // The click goes to the left edge, where the check mark is, since the empty part
                // of a wide check box does not react. The preview page was brought to the front
                // first so that the box can be clicked.
                QTest::mouseClick(AManager.CBPreview, Qt::LeftButton, {}, QPoint(4, AManager.CBPreview->height() / 2));
                ASSERT_FALSE(AManager.CBPreview->isChecked());
                AManager.PreviewPage->setCurrentWidget(AManager.TabInfo);
            }
            Select(AManager, AName);
            // The button carries the same text as the editor's window title, which shows that it
            // offers the RTF editor for the selected document.
            ASSERT_EQ(AManager.BTOLE->text(), GetText(3302));
            QTest::mouseClick(AManager.BTOLE, Qt::LeftButton);
            // The button has to end the manager with mrOk by itself, before RunManager clicks the
            // end button.
            EXPECT_EQ(AManager.result(), mrOk);
        });
        // RunManager leaves its own handler installed, which refers to variables that ended with
        // that call. The recording handler is therefore put back before another dialog can appear.
        AnswerDialogs();
    };
    // the editor closed: it opens with the text in a tab that takes the keys
    ASSERT_EQ(Editor(), nullptr);
    editInManager(QStringLiteral("Report"), true);
    TMETH_RTFEditor* editor = Editor();
    ASSERT_NE(editor, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(editor->PageCount(), 1);
    EXPECT_EQ(editor->ActivePage()->DocName, QStringLiteral("Report"));
    EXPECT_TRUE(editor->ActivePage()->RTFEdit->toPlainText().contains(QStringLiteral("Drilling report of BH 1")));
    EXPECT_TRUE(editor->BTSave->isEnabled());
    EXPECT_TRUE(editor->BTBold->isEnabled());
    // the editor open: a further text gets a tab of its own, in front, with its text also without the preview
    editInManager(QStringLiteral("Second"), false);
    // The same window is used again; only a tab is added to it.
    EXPECT_EQ(Editor(), editor);
    ASSERT_EQ(editor->PageCount(), 2);
    EXPECT_EQ(editor->ActivePage()->DocName, QStringLiteral("Second"));
    EXPECT_EQ(editor->ActivePage()->RTFEdit->toPlainText(), QStringLiteral("Two"));
}

TEST_F(DocumentWindowsTest, TheAlignmentButtonsShowTheParagraphsAlignmentAlsoWhenTheCaretComesBack) {
    AddDocuments();
    StartAt(DocumentNode(ReportID), TMethodIdent::CWT_ADCStartMethod);
    TMETH_RTFEditor* editor = Editor();
    ASSERT_NE(editor, nullptr);
    QTextEdit& edit = *editor->ActivePage()->RTFEdit;
    // Reads the three buttons together, so one comparison also catches two being down at once or
    // none.
    const auto down = [&] {
        return QList<bool>{editor->BTAlignLeft->isChecked(), editor->BTAlignCenter->isChecked(),
                           editor->BTAlignRight->isChecked()};
    };
    const QList<bool> left{true, false, false};
    struct Case {
        QToolButton* Button;
        QList<bool> Down;
    };
    // Left comes last on purpose: the paragraph is centred by then, so the click makes a real
    // change. As the first case it could pass without doing anything.
    for (const Case& c : {Case{editor->BTAlignRight, {false, false, true}}, Case{editor->BTAlignCenter, {false, true, false}},
                          Case{editor->BTAlignLeft, left}}) {
        SCOPED_TRACE(c.Button->objectName().toStdString());
        // Puts the caret at the start without a selection, so the button acts on the first
        // paragraph alone.
        edit.setTextCursor(QTextCursor(edit.document()));
        QTest::mouseClick(c.Button, Qt::LeftButton);
        EXPECT_EQ(down(), c.Down);
        // the second paragraph keeps its own alignment
        QTest::keyClick(&edit, Qt::Key_Down);
        // Down moves by one line, not by one paragraph, so this holds as long as the first
        // paragraph fits on a single line.
        EXPECT_EQ(edit.textCursor().blockNumber(), 1);
        EXPECT_EQ(down(), left);
        QTest::keyClick(&edit, Qt::Key_Up);
        EXPECT_EQ(down(), c.Down);
    }
}

TEST_F(DocumentWindowsTest, CtrlBIAndUFormatTheSelectionAsTheirButtonsDo) {
    AddDocuments();
    StartAt(DocumentNode(ReportID), TMethodIdent::CWT_ADCStartMethod);
    TMETH_RTFEditor* editor = Editor();
    ASSERT_NE(editor, nullptr);
    QTextEdit& edit = *editor->ActivePage()->RTFEdit;
    const QString text = edit.toPlainText();
    struct Case {
        Qt::Key Key;
        QToolButton* Button;
        // Tells whether a character format has the property of the case, so one loop can check
        // bold, italic and underline alike.
        bool (*On)(const QTextCharFormat&);
    };
    const Case cases[] = {
        {Qt::Key_B, editor->BTBold, [](const QTextCharFormat& F) { return F.fontWeight() >= QFont::Bold; }},
        {Qt::Key_I, editor->BTItalic, [](const QTextCharFormat& F) { return F.fontItalic(); }},
        {Qt::Key_U, editor->BTUnderline, [](const QTextCharFormat& F) { return F.fontUnderline(); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Button->objectName().toStdString());
        SelectText(edit, QStringLiteral("Core loss"));
        // The keys go to the text field, which has the selection, and the button's state must
        // follow as if it had been clicked.
        QTest::keyClick(&edit, c.Key, Qt::ControlModifier);
        EXPECT_TRUE(c.On(edit.textCursor().charFormat()));
        EXPECT_TRUE(c.Button->isChecked());
        QTest::keyClick(&edit, c.Key, Qt::ControlModifier);
        EXPECT_FALSE(c.On(edit.textCursor().charFormat()));
        EXPECT_FALSE(c.Button->isChecked());
        // without a selection nothing changes, as with the button
        edit.setTextCursor(QTextCursor(edit.document()));
        QTest::keyClick(&edit, c.Key, Qt::ControlModifier);
        // Selects the first character, next to which the caret stood when the keys were pressed,
        // to read its format from the document itself.
        QTextCursor first(edit.document());
        first.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        EXPECT_FALSE(c.On(first.charFormat()));
    }
    // Formatting keys must not insert a character or replace the selection, so the plain text has
    // to be the same after all three cases.
    EXPECT_EQ(edit.toPlainText(), text);
}

TEST_F(DocumentWindowsTest, TypedTextIsSavedInTheFontAndSizesTheBoxesShowAndReopensInThem) {
    AddDocuments();
    // Starts from the template text for new RTF documents, so the typing below begins with the
    // font and size of a new document.
    const int notes = AddRTF(QStringLiteral("Notes"), TQClass_ADC_NewRTFTemplate::TemplateText);
    StartAt(DocumentNode(notes), TMethodIdent::CWT_ADCStartMethod);
    TMETH_RTFEditor* editor = Editor();
    ASSERT_NE(editor, nullptr);
    // A pointer and not a reference, because it has to move to another text field when the
    // document is opened again.
    QTextEdit* edit = editor->ActivePage()->RTFEdit;
    // The family is taken from the box instead of being fixed, so the test does not depend on a
    // particular font being installed.
    const QString family = editor->FRTFFontCB->currentText();
    ASSERT_FALSE(family.isEmpty());
    EXPECT_EQ(editor->FRTFFontSizeCB->currentText(), QStringLiteral("8"));
    QTest::keyClicks(edit, QStringLiteral("Sand"));
    // a size chosen in the box goes on with what is typed next
    for (int i = 0; i < 4; ++i) QTest::keyClick(editor->FRTFFontSizeCB, Qt::Key_Down);
    // Four steps down must lead from 8 to 12. With another list of sizes the test stops here,
    // before the checks of the saved text could mislead.
    ASSERT_EQ(editor->FRTFFontSizeCB->currentText(), QStringLiteral("12"));
    QTest::keyClicks(edit, QStringLiteral(" clay"));
    SelectText(*edit, QStringLiteral("Sand"));
    // The selected word was typed before the size changed, so the box has to go back from 12 to 8.
    EXPECT_EQ(editor->FRTFFontSizeCB->currentText(), QStringLiteral("8"));
    EXPECT_EQ(editor->FRTFFontCB->currentText(), family);
    QTest::mouseClick(editor->BTSave, Qt::LeftButton);

    const QByteArray stored = StoredData(notes);
    // A name in the RTF font table ends with a semicolon, so this finds the family as an entry of
    // that table.
    EXPECT_TRUE(stored.contains(family.toLatin1() + ';')) << stored.toStdString();
    // Sizes are in half points: 8 becomes \fs16 and 12 becomes \fs24. One blank ends the control
    // word, and the second one after \fs24 is the blank typed before "clay".
    EXPECT_TRUE(stored.contains("\\fs16 Sand")) << stored.toStdString();
    EXPECT_TRUE(stored.contains("\\fs24  clay")) << stored.toStdString();
    EXPECT_TRUE(UnrtfText(stored).contains(QStringLiteral("Sand clay")));

    // a tab of its own for another text: the boxes follow the tab shown
    StartAt(DocumentNode(ReportID), TMethodIdent::CWT_ADCStartMethod);
    ASSERT_EQ(editor->PageCount(), 2);
    EXPECT_EQ(editor->FRTFFontSizeCB->currentText(), QStringLiteral("10"));
    QTabBar* tabs = editor->FRTFPageControl->tabBar();
    // A real click on the first tab, so the boxes have to be updated by the change of tab and not
    // by a call from the test.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    ASSERT_EQ(editor->ActivePage()->DocName, QStringLiteral("Notes"));
    EXPECT_EQ(editor->FRTFFontCB->currentText(), family);
    EXPECT_EQ(editor->FRTFFontSizeCB->currentText(), QStringLiteral("8")) << "\"Sand\" is still selected";

    // closed and opened again, the text shows in the font and sizes it was saved in
    QTest::mouseClick(editor->BTClose, Qt::LeftButton);
    ASSERT_EQ(editor->PageCount(), 1);
    StartAt(DocumentNode(notes), TMethodIdent::CWT_ADCStartMethod);
    ASSERT_EQ(editor->PageCount(), 2);
    // The earlier text field belonged to the closed tab, so the pointer is fetched again from the
    // new page.
    edit = editor->ActivePage()->RTFEdit;
    // Each word is selected in turn to make the boxes show its format: both in the same family,
    // "Sand" in 8 and "clay" in 12.
    for (const auto& [word, size] : {std::pair{"Sand", "8"}, std::pair{"clay", "12"}}) {
        SCOPED_TRACE(word);
        SelectText(*edit, QLatin1String(word));
        EXPECT_EQ(editor->FRTFFontCB->currentText(), family);
        EXPECT_EQ(editor->FRTFFontSizeCB->currentText(), QLatin1String(size));
    }
}

} // namespace
