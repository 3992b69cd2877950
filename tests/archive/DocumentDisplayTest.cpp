// Showing document files the program cannot show itself (the system's program, the media player, the browse
// dialog) and the page of a document import's matches.
#include "archive/ArchiveWindowSupport.h"
#include "archive/TDlgBrowseADC.h"
#include "archive/TQFRM_DocImportDepths.h"
#include "base/QuarvoTexts.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "exchange/import/TQClass_DocImportDepths.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Replaces the desktop by hooks that log their calls and answer from the flags HasPDFProgram,
// DesktopTakesFiles and Plays. A modal handler stands in for the user and logs whether the browse
// dialog or a message box came up. Calls therefore holds the attempts in the order in which
// DisplayDocumentFile made them, and a test sets the flags and clears the log before it shows a
// file. The import depth page needs none of this: it is filled from a list of matches and its tree
// is read directly.
class DocumentDisplayTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ArchiveDesktopHooks().ShellOpen = [this](const QString& AFileName) {
            Calls << QStringLiteral("open ") + AFileName;
            return DesktopTakesFiles;
        };
        // Gives its answer without an entry in Calls, so the expected lists name only what was
        // really started.
        ArchiveDesktopHooks().HasProgram = [this](const QString&) { return HasPDFProgram; };
        ArchiveDesktopHooks().PlayMedia = [this](const QString& AFileName) {
            Calls << QStringLiteral("play ") + AFileName;
            return Plays;
        };
        ExecModalHandler = [this](QDialog& ADialog) {
            if (auto* browse = qobject_cast<TDlgBrowseADC*>(&ADialog)) {
                // Shown before it is read: the title takes the document's name when the dialog is
                // first activated, so a title read earlier would be the general one.
                browse->show();
                Calls << QStringLiteral("browse ") + browse->windowTitle();
                BrowserText = browse->WebBrowse->toPlainText();
                browse->hide();
            } else {
                Calls << QStringLiteral("message");
                Message = ADialog.windowTitle();
                // The title comes first and the labels follow, separated by "|"; the test takes
                // the title off again as section 0.
                for (const QLabel* label : ADialog.findChildren<QLabel*>()) Message += QLatin1Char('|') + label->text();
            }
            return mrOk;
        };
    }
    void TearDown() override {
        // The hooks outlive the test object while their lambdas point to it, so they are emptied
        // before the fixture goes.
        ArchiveDesktopHooks() = {};
        QuarvoTest::TearDown();
    }
    // An item without a set, of the given type. Its name "Doc" is what the browse dialog's title
    // ends with.
    static std::unique_ptr<TQClass_DocumentItem> Item(const QString& AType) {
        auto item = CreateRoot<TQClass_DocumentItem>();
        item->SetADC_NAME(QStringLiteral("Doc"));
        item->SetADC_TYPE(AType);
        return item;
    }

    QStringList Calls;
    QString BrowserText;
    QString Message;
    bool HasPDFProgram = true;
    bool DesktopTakesFiles = true;
    // False by default, so that a file gets past the media player unless a case says otherwise.
    bool Plays = false;
};

// A table of document type, desktop state and expected calls. The order in a call list is part of
// the expectation: a DXF, for instance, is offered to the player first, then to the system's
// program, and is only then named in the browse dialog.
TEST_F(DocumentDisplayTest, EachKindOfDocumentGoesWhereItCanBeShown) {
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Water level at 3.2 m");
    // Closed before it is displayed, so that the browser finds the whole text on disk.
    file.close();
    // Only a path: no such file is written, because the hooks log the name without opening
    // anything.
    const QString dxf = dir.filePath(QStringLiteral("plan.dxf"));
    const struct {
        const char* Type;
        QString File;
        bool HasPDFProgram; // the system's programs: for every kind, or for none
        bool TakesFiles;    // the desktop takes what it is asked to open
        bool Plays;
        // True in a single row, the PDF that the desktop took. An address gives false even when it
        // was opened.
        bool Result;
        QStringList Calls;
    } cases[] = {
        {"ADCL", "x.pdf", true, true, true, false, {}},
        {"URL", "https://example.org/site", true, true, true, false, {"open https://example.org/site"}},
        {"URL", "https://example.org/site", true, false, true, false, {"open https://example.org/site", "message"}},
        {"PDF", "a.pdf", true, true, true, true, {"open a.pdf"}},
        {"PDF", "a.pdf", true, false, true, false, {"open a.pdf", "message"}},
        // without a PDF program the PDF is played or browsed like any other file
        {"PDF", "a.pdf", false, true, true, false, {"play a.pdf"}},
        {"PDF", "a.pdf", false, true, false, false, {"play a.pdf", "message"}},
        {"MP4", "v.mp4", true, true, true, false, {"play v.mp4"}},
        {"TXT", text, true, true, false, false, {"play " + text, "browse Show document : Doc"}},
        {"TXT", text, false, true, false, false, {"play " + text, "browse Show document : Doc"}},
        // a file the browser cannot render goes to the system's program, and the dialog names it
        {"DXF", dxf, true, true, false, false, {"play " + dxf, "open " + dxf, "browse Show document : Doc"}},
        // without a program, or when the desktop cannot take it, only the message says why nothing shows
        {"DXF", dxf, false, true, false, false, {"play " + dxf, "message"}},
        {"DXF", dxf, true, false, false, false, {"play " + dxf, "open " + dxf, "message"}},
    };
    for (const auto& c : cases) {
        // The log and all three flags are set again for each case, so no case depends on the one
        // before.
        Calls.clear();
        HasPDFProgram = c.HasPDFProgram;
        DesktopTakesFiles = c.TakesFiles;
        Plays = c.Plays;
        auto item = Item(QString::fromLatin1(c.Type));
        EXPECT_EQ(DisplayDocumentFile(c.File, item.get()), c.Result) << c.Type;
        EXPECT_EQ(Calls, c.Calls) << c.Type;
    }
    // Without an item there is no document type to decide by; the answer is false.
    EXPECT_FALSE(DisplayDocumentFile(text, nullptr));

    // the browse dialog shows the text file, and the name of the file it cannot render
    HasPDFProgram = true;
    // Plays is still false from the last case of the table, so the next two calls get past the
    // player to the browse dialog.
    DesktopTakesFiles = true;
    // The temporary item lives until the end of the statement, which covers the whole call.
    DisplayDocumentFile(text, Item(QStringLiteral("TXT")).get());
    EXPECT_EQ(BrowserText, QStringLiteral("Water level at 3.2 m"));
    DisplayDocumentFile(dxf, Item(QStringLiteral("DXF")).get());
    EXPECT_EQ(BrowserText, dxf);
    // the message names the file, the document's kind and the command
    HasPDFProgram = false;
    auto drawing = Item(QStringLiteral("DXF"));
    // Here the item itself names the file too, unlike the items of the table above.
    drawing->SetADC_FILE(dxf);
    DisplayDocumentFile(dxf, drawing.get());
    EXPECT_EQ(Message.section(QLatin1Char('|'), 0, 0), GetText(2890));
    // Removes all white space from both sides, because the box may break a long path at a place
    // that depends on its width.
    const auto bare = [](QString AText) { return AText.remove(QRegularExpression(QStringLiteral("\\s"))); };
    const QString kind = drawing->GetDocumentTypeName();
    // The kind is the type's name, or the bare type "DXF" when no name is known for it.
    EXPECT_TRUE(bare(Message).contains(bare(GetTextFmt(11203, {dxf, kind.isEmpty() ? QStringLiteral("DXF") : kind}))))
        << Message.toStdString();
}

// The dialog is only built, not shown: it still has its general title and a hidden top panel, and
// FirstActivate is still set.
TEST_F(DocumentDisplayTest, TheBrowseDialogStartsHiddenAndTakesTheDocumentsNameAtItsFirstActivation) {
    TDlgBrowseADC dialog;
    EXPECT_EQ(dialog.windowTitle(), GetText(2890));
    EXPECT_EQ(dialog.BTClose->text(), GetText(2884));
    EXPECT_TRUE(dialog.TopPanel->isHidden());
    EXPECT_TRUE(dialog.FirstActivate);
}

// The matches: object name and file name, with the rule's values.
std::unique_ptr<TQClass_DocImportDepths> Matches(const QList<QStringList>& ARows) {
    // Each row needs four entries, in the order object name, file name, DEPTHFROM, DEPTHTO; they
    // are read by index without a check. The returned object owns the items it is filled with.
    auto depths = CreateRoot<TQClass_DocImportDepths>();
    for (const QStringList& row : ARows) {
        auto* item = depths->AddClassToCollection<TQClass_DocImportDepth>();
        item->SetObjectName(row[0]);
        item->SetFileName(row[1]);
        item->Params().insert(QStringLiteral("DEPTHFROM"), row[2]);
        item->Params().insert(QStringLiteral("DEPTHTO"), row[3]);
    }
    return depths;
}

// Neighbouring matches of one object share a group, compared with the group before and not with
// all earlier ones. The five rows give the groups BH 1 with two files, BH 2, and BH 1 again with
// one.
TEST_F(DocumentDisplayTest, TheImportDepthPageGroupsRunsOfOneObjectAndShowsTheHintWithoutMatches) {
    auto depths = Matches({{"BH 1", "/data/projects/site-investigation/2026/photos/BH 1_0_2.jpg", "0", "2"},
                           {"bh 1", "BH 1_2_4.jpg", "2", "4"},
                           {"BH 2", "BH 2_0_1.jpg", "0", "1"},
                           {"", "unnamed.jpg", "", ""},
                           {"BH 1", "BH 1_4_6.jpg", "4", "6"}});
    TQFRM_DocImportDepths page(nullptr);
    // The hint's text before any data is set; it stays the same with matches and changes without
    // them.
    EXPECT_EQ(page.lbl_Hint->text(), GetText(5581));
    page.SetPropertyClassObject(depths.get(), nullptr);
    TQuarvoCxTreeList& tree = *page.DocTree;
    // One column for the names and one for each of the two values, DEPTHFROM and DEPTHTO.
    ASSERT_EQ(tree.ColumnCount(), 3);
    EXPECT_EQ(tree.ColumnCaption(0), GetText(4240));
    EXPECT_EQ(tree.ColumnWidth(0), 570);
    EXPECT_EQ(tree.ColumnCaption(1), QStringLiteral("DEPTHFROM"));
    EXPECT_EQ(tree.ColumnWidth(2), 60);
    TQuarvoCxTreeListNode& root = *tree.Root();
    ASSERT_EQ(root.Count(), 3) << "the later BH 1 starts a group of its own";
    EXPECT_EQ(root.Items(0)->Texts(0), QStringLiteral("BH 1"));
    EXPECT_EQ(root.Items(0)->ImageIndex(), 97);
    ASSERT_EQ(root.Items(0)->Count(), 2) << "the object name is compared without regard to case";
    // The middle folders of a long path are replaced by "...": of
    // /data/projects/site-investigation/2026/photos the first and the last folder remain, and so
    // does the file name.
    EXPECT_EQ(root.Items(0)->Items(0)->Texts(0), QStringLiteral("/data/.../photos/BH 1_0_2.jpg"));
    // The second file of the group, "BH 1_2_4.jpg", with its own values 2 and 4 in the columns of
    // the parameters.
    EXPECT_EQ(root.Items(0)->Items(1)->Texts(1), QStringLiteral("2"));
    EXPECT_EQ(root.Items(0)->Items(1)->Texts(2), QStringLiteral("4"));
    EXPECT_EQ(root.Items(1)->Texts(0), QStringLiteral("BH 2"));
    // BH 1 follows BH 2 directly, so the match without an object name, which stands between them
    // in the list, has made no group of its own.
    EXPECT_EQ(root.Items(2)->Texts(0), QStringLiteral("BH 1"));
    EXPECT_EQ(root.Items(2)->Count(), 1);
    EXPECT_EQ(page.lbl_Hint->text(), GetText(5581));

    TQFRM_DocImportDepths empty(nullptr);
    auto none = Matches({});
    empty.SetPropertyClassObject(none.get(), nullptr);
    // Without matches there are no values to take columns from, so just the name column is left.
    EXPECT_EQ(empty.DocTree->ColumnCount(), 1);
    EXPECT_EQ(empty.lbl_Hint->text(), GetText(5583));
}

} // namespace
