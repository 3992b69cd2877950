// The protocol window reached through the bridge's protocol callback, as the non-visual layers show their run
// protocols, and the base-line dialog of pile-driving soundings.
#include "shell/TDlgShowProtokoll.h"

#include "base/QuarvoTexts.h"
#include "editors/objectdata/TDlgDizeBL.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQuarvoUIHandler.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace quarvo;

namespace {

// Modal windows are driven here without a user: a test puts a lambda into ExecModalHandler, which
// plays the user for the dialog it is handed, and then checks what the call left behind. For the
// protocol window the call goes through the UI bridge, and the bytes of the saved file are the
// result; for the base-line dialog it goes straight to ExecuteDizeBaseLineDialog, and the result
// is the returned flag with the changed value. The fixture supplies the main window and a
// temporary folder, and Lines carries the memo's text out of the handler.
class ProtocolWindowTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        BindUIHandler(QuarvoUIBridge());
        ApplicationMainForm = &MainWindow;
    }
    void TearDown() override {
        // MainWindow is a member and is destroyed after TearDown, so the global pointer has to be
        // cleared here or it would dangle.
        ApplicationMainForm = nullptr;
        QuarvoTest::TearDown();
    }

    // Shows the lines through the bridge; the window saves them into the file and closes.
    QByteArray ShowAndSave(const TStringList& ALines, const QString& AFile) {
        bool Seen = false;
        ExecModalHandler = [&](QDialog& D) -> int {
            // The click on ButtonSave below opens the file dialog, which arrives in this same
            // handler while the call for the protocol window is still running.
            if (auto* Files = qobject_cast<QFileDialog*>(&D)) {
                EXPECT_TRUE(Files->nameFilters().join(QLatin1Char(';')).contains(QStringLiteral("Log-File")));
                Files->selectFile(AFile);
                return int(QDialog::Accepted);
            }
            auto* Window = dynamic_cast<TDlgShowProtokoll*>(&D);
            if (!Window) return int(mrCancel);
            Seen = true;
            EXPECT_EQ(Window->size(), QSize(800, 600));
            EXPECT_EQ(Window->windowTitle(), GetText(6634));
            EXPECT_EQ(Window->LBComment->text(), GetTextColon(6634));
            EXPECT_EQ(Window->ButtonClose->text(), GetText(1659));
            EXPECT_TRUE(Window->ButtonClose->isDefault());
            Window->ButtonSave->click();
            EXPECT_EQ(Window->result(), 0) << "saving closed the window";
            Lines = Window->MemoLines->toPlainText();
            return int(mrOk);
        };
        QuarvoUIBridge().UIOnShowProtokoll(ALines, GetText(6634), GetTextColon(6634));
        EXPECT_TRUE(Seen);
        QFile File(AFile);
        // A missing file gives a text of its own, because an empty array is the expected result
        // when no lines are saved.
        if (!File.open(QIODevice::ReadOnly)) return "(no file)";
        return File.readAll();
    }

    QMainWindow MainWindow;
    QTemporaryDir Folder;
    QString Lines;
};

TEST_F(ProtocolWindowTest, TheLinesAreShownAndSavedToALogFile) {
    TStringList Protocol;
    Protocol.Add(QStringLiteral("BH 1; LONGNAME: BH 1"));
    Protocol.Add(QString());
    Protocol.Add(QStringLiteral("Müll.txt"));
    // In the file each line ends with CR LF, the last one too, and the ü is stored as the two
    // UTF-8 bytes C3 BC; the memo's text has plain line feeds between the lines and none at the
    // end.
    EXPECT_EQ(ShowAndSave(Protocol, Folder.filePath(QStringLiteral("run.log"))),
              QByteArray("BH 1; LONGNAME: BH 1\r\n\r\nM\xc3\xbcll.txt\r\n"));
    EXPECT_EQ(Lines, QStringLiteral("BH 1; LONGNAME: BH 1\n\nMüll.txt"));
}

TEST_F(ProtocolWindowTest, NoLinesShowAnEmptyMemoAndSaveAnEmptyFile) {
    EXPECT_EQ(ShowAndSave(TStringList(), Folder.filePath(QStringLiteral("empty.log"))), QByteArray());
    EXPECT_TRUE(Lines.isEmpty());
}

// OK writes the typed value back; Cancel and a text that is no number (which reads as the minimum) behave as the
// dialog's value rules say.
TEST_F(ProtocolWindowTest, TheBaseLineDialogReturnsTheTypedValueAndKeepsItOnCancel) {
    const struct {
        const char* Typed;
        int Answer;
        bool Result;
        double Value;
    } Cases[] = {{"2.5", mrOk, true, 2.5}, {"7", mrCancel, false, 0.5}, {"abc", mrOk, true, 0.0}};
    // BaseLine starts at 0.5 in each round, so the Cancel row shows that the typed 7 was dropped,
    // and the "abc" row that 0.0 was written instead of the old value being kept.
    for (const auto& Case : Cases) {
        QString Caption;
        ExecModalHandler = [&](QDialog& D) -> int {
            auto* Dialog = qobject_cast<TDlgDizeBL*>(&D);
            if (!Dialog) return int(mrCancel);
            Caption = Dialog->windowTitle();
            EXPECT_EQ(Dialog->BEd->text().toDouble(), 0.5);
            Dialog->BEd->setText(QLatin1String(Case.Typed));
            (Case.Answer == mrOk ? Dialog->ButtonOK : Dialog->ButtonCancel)->click();
            // The handler passes on what the clicked button set, so a button that sets no result
            // or the wrong one makes the row fail.
            return Dialog->result();
        };
        double BaseLine = 0.5;
        EXPECT_EQ(ExecuteDizeBaseLineDialog(BaseLine, QPoint(200, 200)), Case.Result) << Case.Typed;
        EXPECT_DOUBLE_EQ(BaseLine, Case.Value) << Case.Typed;
        EXPECT_EQ(Caption, GetText(2646));
    }
}

} // namespace
