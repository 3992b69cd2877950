// The replacement protocol of a report run, shown through the hook that the administration binds: the entries
// sorted errors first with their pictures and counts, the CSV file it saves, and Execute refused after an abort.
#include "admin/commands/TDlg_ShowODTChangeProtocol.h"

#include "base/QuarvoTexts.h"
#include "exchange/publications/TQClass_ODTChangeProtocol.h"
#include "platform/FormatSettings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQAction.h"
#include "support/QuarvoTest.h"
#include "support/RegisteredHooks.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>

namespace quarvo::test {
namespace {

using enum TODTMessageType;

// Instead of opening the dialog directly, most tests go through the registered hook as a report
// run does. This covers the binding, the dialog and the value returned to the caller in one pass.
class ReplacementProtocolDialogTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // Show() calls the global hook ShowODTChangeProtocol, so the registered hooks have to be
        // in place before each test.
        RestoreRegisteredHooks();
        Protocols = CreateRoot<TQClass_ODTChangeProtocols>();
    }
    // Runs the registered hook; ADrive sees the dialog and closes it, file dialogs choose AFileName.
    bool Show(const std::function<void(TDlg_ShowODTChangeProtocol&)>& ADrive, const QString& AFileName = QString()) {
        bool Shown = false;
        // One handler stands in for every modal loop. When ADrive clicks Save, the file dialog
        // arrives here again while the protocol dialog is still being handled, and is accepted
        // with AFileName. Any other dialog is cancelled. All branches must return int, since the
        // lambda's return type is deduced from them.
        ExecModalHandler = [&](QDialog& D) {
            if (auto* Files = qobject_cast<QFileDialog*>(&D)) {
                Filters = Files->nameFilters();
                Files->selectFile(AFileName);
                return int(QDialog::Accepted);
            }
            auto* Dialog = qobject_cast<TDlg_ShowODTChangeProtocol*>(&D);
            if (!Dialog) return int(mrCancel);
            Shown = true;
            ADrive(*Dialog);
            return Dialog->result();
        };
        EXPECT_TRUE(bool(ShowODTChangeProtocol)) << "the administration binds the dialog";
        // An unbound hook gives false here, because calling an empty function would throw and hide
        // the clearer message above.
        const bool Result = ShowODTChangeProtocol && ShowODTChangeProtocol(*Protocols);
        // The handler refers to local variables of this call, so it must not stay set after the
        // return.
        ExecModalHandler = nullptr;
        // A result of false is also what a dialog that never opened would give. This check keeps
        // the two apart.
        EXPECT_TRUE(Shown);
        return Result;
    }
    static QStringList Counts(const TDlg_ShowODTChangeProtocol& ADialog) {
        return {ADialog.L1->text(), ADialog.L2->text(), ADialog.L3->text()};
    }
    // The order is successes, warnings, errors, the reverse of the order in which the rows are
    // shown.
    static QStringList CountTexts(int ASuccesses, int AWarnings, int AErrors) {
        return {GetText(8396) + QStringLiteral(": %1").arg(ASuccesses),
                GetText(8397) + QStringLiteral(": %1").arg(AWarnings),
                GetText(8398) + QStringLiteral(": %1").arg(AErrors)};
    }

    std::unique_ptr<TQClass_ODTChangeProtocols> Protocols;
    QStringList Filters;
};

TEST_F(ReplacementProtocolDialogTest, ErrorsComeFirstWithTheirPicturesAndOnlyExecuteConfirms) {
    // The entries are added as success, error, warning and shown as error, warning, success, so
    // each of the three has to move.
    Protocols->AddEntry(TODTMakroType::odtmt_ProduceText, odtmet_success, QStringLiteral("$DEPTH$"),
                        QStringLiteral("12.5 m"));
    Protocols->AddEntry(TODTMakroType::odtmt_ProduceImage, odtmet_error, QStringLiteral("$LOG$"),
                        QStringLiteral("no picture"));
    Protocols->AddEntry(TODTMakroType::odtmt_ImageFormat, odtmet_warning, QStringLiteral("$MAP$"),
                        QStringLiteral("format unknown"));
    // The second round starts with the list that the first has already sorted, and expects the
    // same rows. Sorting again must change nothing.
    for (const auto& [Button, Confirmed] : {std::pair{"ButtonOK", true}, std::pair{"ButtonCancel", false}}) {
        QStringList Rows;
        const bool Result = Show([&](TDlg_ShowODTChangeProtocol& D) {
            EXPECT_EQ(D.windowTitle(), GetText(8393));
            EXPECT_EQ(D.LBHelp->text(), GetText(8395));
            EXPECT_EQ(D.ButtonOK->text(), GetText(3526));
            EXPECT_EQ(D.ButtonCancel->text(), GetText(1652));
            EXPECT_EQ(D.ButtonSave->text(), GetText(8442));
            EXPECT_TRUE(D.ButtonOK->isEnabled());
            EXPECT_TRUE(D.ButtonOK->isDefault());
            for (int i = 0; i < D.LV->ItemCount(); ++i) {
                // A row becomes picture number, first column, macro and message. An empty first
                // column is written as "-", so that it stays visible in the comparison. The three
                // texts are filled in by one call, so a percent sign inside a text is not taken
                // for a placeholder.
                const TQuarvoTreeNode* Item = D.LV->Item(i);
                Rows << QStringLiteral("%1 %2 %3 %4")
                            .arg(Item->ImageIndex())
                            .arg(Item->Texts(0).isEmpty() ? QStringLiteral("-") : Item->Texts(0), Item->Texts(1),
                                 Item->Texts(2));
            }
            EXPECT_EQ(Counts(D), CountTexts(1, 1, 1));
            // The button is found by its object name, so renaming it in the dialog breaks this
            // line with a null pointer.
            D.findChild<QPushButton*>(QLatin1String(Button))->click();
        });
        EXPECT_EQ(Result, Confirmed) << Button;
        EXPECT_EQ(Rows,
                  QStringList({QStringLiteral("93 - $LOG$ no picture"), QStringLiteral("420 - $MAP$ format unknown"),
                               QStringLiteral("364 - $DEPTH$ 12.5 m")}))
            << Button;
    }
    // the caller's own list is in the order shown
    EXPECT_EQ(Protocols->Entry(0)->MakroText(), QStringLiteral("$LOG$"));
    EXPECT_EQ(Protocols->Entry(2)->MakroText(), QStringLiteral("$DEPTH$"));
}

// One entry a line: the message with its line breaks joined, the locale's list separator, the macro; no header and
// no quoting, so a separator inside a text stays as it is; the bytes are the system's ANSI code page with CR LF.
TEST_F(ReplacementProtocolDialogTest, SavingWritesOneLinePerEntryAndKeepsTheMessageJoined) {
    // The code page is fixed so that the expected bytes do not depend on the machine: in 1252 the
    // letter ü is the single byte FC.
    qputenv("QUARVO_ANSI_CODEPAGE", "1252");
    // The separator normally follows the locale. With a comma, the text "Ton, weich" also contains
    // the separator, which shows that nothing is quoted.
    FormatSettings.ListSeparator = QLatin1Char(',');
    Protocols->AddEntry(TODTMakroType::odtmt_ProduceText, odtmet_success, QStringLiteral("$SOIL$"),
                        QStringLiteral("Ton, weich"));
    Protocols->AddEntry(TODTMakroType::odtmt_ProduceImage, odtmet_error, QStringLiteral("$LOG$"),
                        QStringLiteral("Bild fehlt\r\nDatei: Schürf.png"));
    // a line break without its carriage return would break the one-entry-a-line file as well
    Protocols->AddEntry(TODTMakroType::odtmt_ImageFormat, odtmet_warning, QStringLiteral("$MAP$"),
                        QStringLiteral("Format\nunbekannt"));
    QTemporaryDir Folder;
    const QString FileName = Folder.filePath(QStringLiteral("protocol.csv"));
    // Saving leaves the dialog open, so OK still has to close it. The nested file dialog is
    // answered by the handler in Show().
    EXPECT_TRUE(Show(
        [&](TDlg_ShowODTChangeProtocol& D) {
            D.ButtonSave->click();
            D.ButtonOK->click();
        },
        FileName));
    EXPECT_TRUE(Filters.join(u';').contains(QStringLiteral("*.csv"))) << Filters.join(u';').toStdString();
    QFile File(FileName);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    // The file follows the sorted order and not the order of adding. CR LF inside a message
    // becomes one blank, not two, and so does a lone LF. The escape for ü ends before the "r",
    // which is no hexadecimal digit.
    EXPECT_EQ(File.readAll(),
              QByteArray("Bild fehlt Datei: Sch\xFCrf.png,$LOG$\r\nFormat unbekannt,$MAP$\r\nTon, weich,$SOIL$\r\n"));
    // The joined text is also what the protocol itself holds afterwards, so the list passed in is
    // changed and not only the file.
    EXPECT_EQ(Protocols->Entry(0)->ProtocolText(), QStringLiteral("Bild fehlt Datei: Schürf.png"));

    // a cancelled file dialog writes nothing
    ASSERT_TRUE(QFile::remove(FileName));
    // The dialog is used directly here because the handler in Show() accepts each file dialog. The
    // file was removed first, so its existence afterwards would mean that something was written.
    ExecModalHandler = [](QDialog&) { return int(QDialog::Rejected); };
    TDlg_ShowODTChangeProtocol Dialog;
    Dialog.SetProtocols(Protocols.get());
    Dialog.ButtonSaveClick();
    EXPECT_FALSE(QFile::exists(FileName));
}

TEST_F(ReplacementProtocolDialogTest, AnEmptyProtocolCountsNothingAndAnAbortLeavesOnlyCancel) {
    // With no entries the labels still show zeros, and Execute stays available since nothing
    // speaks against it.
    EXPECT_TRUE(Show([&](TDlg_ShowODTChangeProtocol& D) {
        EXPECT_EQ(D.LV->ItemCount(), 0);
        EXPECT_EQ(Counts(D), CountTexts(0, 0, 0));
        D.ButtonOK->click();
    })) << "an empty protocol can still be executed";

    // The abort is known only through this global flag, which has to be set before the dialog
    // opens. The protocol is still empty, so the disabled button comes from the flag and not from
    // an entry.
    ProgressCancelled = true;
    EXPECT_FALSE(Show([&](TDlg_ShowODTChangeProtocol& D) {
        EXPECT_FALSE(D.ButtonOK->isEnabled());
        EXPECT_TRUE(D.ButtonCancel->isEnabled());
        D.ButtonCancel->click();
    }));
}

} // namespace
} // namespace quarvo::test
