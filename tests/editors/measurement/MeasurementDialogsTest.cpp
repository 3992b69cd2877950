// The method selection dialog and the dictionary creation dialog, answered through ExecModalHandler.
#include "editors/measurement/TDlgCreateDictionary.h"
#include "editors/measurement/TDlgSelectMethod.h"

#include "MeasurementEditorTestSupport.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MesValueExtensions.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "platform/Messages.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Stands in for the main window: records the command codes posted to it.
class CommandRecorder : public QWidget {
public:
    // The codes stand in order of arrival. Posted messages arrive only when the event loop runs,
    // so a test calls processEvents before reading the list.
    QList<WPARAM> Codes;
    // The type check must come before the cast, as only events of that type are QuarvoMessageEvent
    // objects. Each event still goes on to QWidget, so the recorder behaves like an ordinary
    // widget.
    bool event(QEvent* Event) override {
        if (Event->type() == QuarvoMQ3Message()) Codes << static_cast<QuarvoMessageEvent*>(Event)->WParam;
        return QWidget::event(Event);
    }
};

// A file that is missing or cannot be opened gives an empty array, the same result as an empty
// file.
QByteArray Bytes(const QString& APath) {
    QFile File(APath);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

class CreateDictionaryDialogTest : public MeasurementConfigTest {
protected:
    void SetUp() override {
        MeasurementConfigTest::SetUp();
        ASSERT_NE(QuarvoDictionaryRegistration, nullptr);
        ApplicationMainForm = &MainWindow;
    }
    void TearDown() override {
        // The global pointer refers to a member of this fixture and would dangle in later tests if
        // it were left set.
        ApplicationMainForm = nullptr;
        MeasurementConfigTest::TearDown();
    }
    // Types the descriptor and the name, chooses the language entry and clicks OK; the dialog's messages are
    // recorded and answered with MessageAnswer. StayedOpen and FocusName (the focused control) tell what the click
    // left. An entry of the language list that the installation lacks is added first.
    QString Create(const QString& ADescriptor, const QString& AName, const QString& ALanguage = QStringLiteral("English [2]")) {
        // The handler runs nested: clicking OK inside it can raise a message, which comes back
        // through the same handler. The cast tells the two apart, so a message is recorded and
        // answered while the click on the creation dialog is still in progress.
        ExecModalHandler = [&](QDialog& D) {
            auto* Dialog = qobject_cast<TDlgCreateDictionary*>(&D);
            if (!Dialog) {
                Messages << MessageRecord(D);
                return MessageAnswer;
            }
            // No modal loop runs here, so the handler shows the dialog itself before sending keys
            // and asking for the focus.
            Dialog->show();
            // Single key strokes go through the edit's own key handling, as a user's would.
            // ShownDescriptor keeps what the edit made of them, for example "ABC12345" from
            // "abc12345".
            QTest::keyClicks(Dialog->EDDesc, ADescriptor);
            ShownDescriptor = Dialog->EDDesc->text();
            QTest::keyClicks(Dialog->EDName, AName);
            if (!ALanguage.isEmpty()) {
                if (Dialog->CBLang->findText(ALanguage) < 0) Dialog->CBLang->addItem(ALanguage);
                Dialog->CBLang->setCurrentText(ALanguage);
            } else {
                // An empty language stands for no selection at all, which differs from an entry
                // without a number in brackets.
                Dialog->CBLang->setCurrentIndex(-1);
            }
            Dialog->ButtonOK->click();
            // Result 1 means that OK was accepted. Any other value means the click was refused;
            // the handler then returns 2 to end the dialog as cancelled, and Create gives back an
            // empty string.
            StayedOpen = Dialog->result() != 1;
            FocusName = Dialog->focusWidget() ? Dialog->focusWidget()->objectName() : QString();
            return StayedOpen ? 2 : Dialog->result();
        };
        return ExecuteCreateDictionaryDialog();
    }
    // SyslibFolder must end with a separator, because names are appended to it directly.
    QString File(const QString& ADescriptor) const { return SyslibFolder + ADescriptor + QStringLiteral(".QSD"); }

    CommandRecorder MainWindow;
    QString ShownDescriptor;
    QString FocusName;
    bool StayedOpen = false;
};

} // namespace

TEST_F(CreateDictionaryDialogTest, ANewDictionaryIsWrittenRegisteredAndAnnounced) {
    EXPECT_EQ(Create(QStringLiteral("abc12345"), QStringLiteral("Test codes")), QStringLiteral("ABC12345"));
    EXPECT_EQ(ShownDescriptor, QStringLiteral("ABC12345"));
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();

    auto Dictionary = CreateRoot<TQClass_Dictionary>();
    // Dictionary and registration are read back from disk into new objects, so the checks cover
    // what was written and not only what is held in memory.
    Dictionary->LoadQuarvoClassFromFile(File(QStringLiteral("ABC12345")), true);
    // A new dictionary is not empty but starts with one placeholder code, "D".
    ASSERT_EQ(Dictionary->Codes()->Count(), 1);
    EXPECT_EQ(Dictionary->Codes()->Code(0)->Code(), QStringLiteral("D"));
    EXPECT_EQ(Dictionary->Codes()->Code(0)->DefaultLong(), QStringLiteral("Dummy"));

    auto Registration = CreateRoot<TQClass_DictionaryRegistration>();
    Registration->LoadQuarvoClassFromFile(SyslibFolder + QStringLiteral("DICREG.SYS"), true);
    const TQClass_DictionaryRegistrationItem* Item = Registration->GetRegistrationItemByDescriptor(QStringLiteral("ABC12345"));
    ASSERT_NE(Item, nullptr);
    EXPECT_EQ(Item->DisplayNameCLDefault(), QStringLiteral("Test codes"));
    // The number comes from the brackets of the chosen language entry, "English [2]".
    EXPECT_EQ(Item->DefaultStandard(), 2);

    // The refresh command is posted, not sent, and reaches the recorder only here. The comparison
    // also makes sure that it came exactly once.
    QCoreApplication::processEvents();
    EXPECT_EQ(MainWindow.Codes, QList<WPARAM>{MQ3_RefreshDictionaries});
}

TEST_F(CreateDictionaryDialogTest, BadInputKeepsTheDialogOpenWithTheFocusOnTheControl) {
    TQClass_DictionaryRegistrationItem* Taken = QuarvoDictionaryRegistration->RegistrationItems()->Item(0);
    ASSERT_NE(Taken, nullptr);
    // The bytes before the attempts serve as reference: no refused input may change the
    // registration file.
    const QByteArray DICREG = Bytes(SyslibFolder + QStringLiteral("DICREG.SYS"));
    struct TCase {
        QString Descriptor, Name, Language, Message, Focus;
    };
    // Each case has one bad field and is valid otherwise, so message and focus point to that field
    // alone. "ABC-1234" has eight characters but a hyphen, "ABC1234" only seven. The upper-case
    // form of a registered name shows that names are compared without regard to case, and
    // "English" lacks the number in brackets.
    const TCase Cases[] = {
        {QStringLiteral("ABC-1234"), QStringLiteral("N"), QStringLiteral("English [2]"), GetText(4169), QStringLiteral("EDDesc")},
        {QStringLiteral("ABC1234"), QStringLiteral("N"), QStringLiteral("English [2]"), GetText(4169), QStringLiteral("EDDesc")},
        {QStringLiteral("NEWDIC01"), QString(), QStringLiteral("English [2]"), GetText(1643), QStringLiteral("EDName")},
        {QStringLiteral("NEWDIC01"), Taken->DisplayNameCLDefault().toUpper(), QStringLiteral("English [2]"),
         Format(GetText(4171), {Taken->DisplayNameCLDefault().toUpper()}), QStringLiteral("EDName")},
        {QStringLiteral("NEWDIC01"), QStringLiteral("N"), QStringLiteral("English"), GetText(4172), QStringLiteral("CBLang")},
        {QStringLiteral("NEWDIC01"), QStringLiteral("N"), QString(), GetText(4172), QStringLiteral("CBLang")},
    };
    for (const TCase& Case : Cases) {
        Messages.clear();
        EXPECT_EQ(Create(Case.Descriptor, Case.Name, Case.Language), QString()) << Case.Descriptor.toStdString();
        EXPECT_TRUE(StayedOpen);
        // The record has the form "caption|text" with white space simplified, so the expected text
        // is simplified in the same way.
        EXPECT_EQ(Messages, QStringList{GetText(1635) + QLatin1Char('|') + Case.Message.simplified()})
            << Case.Descriptor.toStdString();
        EXPECT_EQ(FocusName, Case.Focus) << Case.Descriptor.toStdString();
    }
    // A registered descriptor of another length would be refused for its form, as "ABC1234" is,
    // before the check for duplicates could show its message.
    if (Taken->Descriptor().size() == 8) {
        Messages.clear();
        EXPECT_EQ(Create(Taken->Descriptor().toLower(), QStringLiteral("N")), QString());
        EXPECT_EQ(Messages, QStringList{GetText(1635) + QLatin1Char('|') +
                                        Format(GetText(4170), {Taken->Descriptor()}).simplified()});
    }
    EXPECT_EQ(Bytes(SyslibFolder + QStringLiteral("DICREG.SYS")), DICREG);
    // Delivering pending events first gives the empty list its meaning, since a posted command
    // would otherwise still be waiting in the queue.
    QCoreApplication::processEvents();
    EXPECT_TRUE(MainWindow.Codes.isEmpty());
}

TEST_F(CreateDictionaryDialogTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysYes) {
    // The file exists but its descriptor is not registered, so the form and duplicate checks pass
    // and only the question about replacing the file remains.
    QFile Existing(File(QStringLiteral("OLDFILE1")));
    ASSERT_TRUE(Existing.open(QIODevice::WriteOnly));
    Existing.write("kept");
    Existing.close();
    const QByteArray DICREG = Bytes(SyslibFolder + QStringLiteral("DICREG.SYS"));
    MessageAnswer = mrNo;
    EXPECT_EQ(Create(QStringLiteral("OLDFILE1"), QStringLiteral("Old")), QString());
    EXPECT_TRUE(StayedOpen);
    ASSERT_EQ(Messages.size(), 1);
    // The message wraps the long file name; compared without white space.
    const auto Squeezed = [](QString S) { return S.remove(QRegularExpression(QStringLiteral("\\s"))); };
    EXPECT_EQ(Squeezed(Messages[0]),
              Squeezed(GetText(1732) + QLatin1Char('|') + Format(GetText(2996), {File(QStringLiteral("OLDFILE1"))})));
    EXPECT_EQ(Bytes(File(QStringLiteral("OLDFILE1"))), QByteArray("kept"));
    EXPECT_EQ(Bytes(SyslibFolder + QStringLiteral("DICREG.SYS")), DICREG);

    MessageAnswer = mrYes;
    // Messages is not cleared for this second run, so only the returned descriptor and the changed
    // file content are checked.
    EXPECT_EQ(Create(QStringLiteral("OLDFILE1"), QStringLiteral("Old")), QStringLiteral("OLDFILE1"));
    EXPECT_NE(Bytes(File(QStringLiteral("OLDFILE1"))), QByteArray("kept"));
}

// Without the right to edit the system configuration the dialog does not open and nothing is written.
TEST_F(CreateDictionaryDialogTest, WithoutSystemEditingNothingIsWritten) {
    // The right is taken away for this scope only; ScopedValue puts the former value back at the
    // end, also when a check fails.
    ScopedValue<bool> NoRights(QuarvoConfig->GetConfigSystem()->SystemEdit, false);
    const QByteArray DICREG = Bytes(SyslibFolder + QStringLiteral("DICREG.SYS"));
    EXPECT_EQ(Create(QStringLiteral("NORIGHT1"), QStringLiteral("No right")), QString());
    EXPECT_EQ(Messages, QStringList{GetText(2787) + QLatin1Char('|') + (GetText(5250) + GetText(2909)).simplified()});
    EXPECT_FALSE(QFile::exists(File(QStringLiteral("NORIGHT1"))));
    EXPECT_EQ(Bytes(SyslibFolder + QStringLiteral("DICREG.SYS")), DICREG);
    EXPECT_EQ(QuarvoDictionaryRegistration->GetRegistrationItemByDescriptor(QStringLiteral("NORIGHT1")), nullptr);
}

TEST_F(MeasurementConfigTest, TheMethodDialogSearchesTheDesignationAndNeedsASelectedRow) {
    ASSERT_NE(QuarvoMesValueExtensions, nullptr);
    TQClass_MesValueMethods* Methods = QuarvoMesValueExtensions->Methods();
    // The library's own methods are removed so that the row counts depend only on the two methods
    // added here.
    Methods->Clear();
    // The search words are chosen to match one field each: "water" occurs only in a name and finds
    // 0 rows, "iso" only in the designation of the second method and finds 1.
    for (const auto& [Ident, Name, DIN] : {std::tuple{1, "Ignition loss", "DIN 18128"},
                                           std::tuple{2, "Water content", "DIN EN ISO 17892-1"}}) {
        auto* M = Methods->AddClassToCollection<TQClass_MesValueMethod>();
        M->SetIdent(Ident);
        M->SetName(QLatin1String(Name));
        M->SetDIN(QLatin1String(DIN));
    }
    TQClass_MesValueMethod* Chosen = nullptr;
    // The start value -1 can never be a row count, so it would show that the handler did not run.
    int Rows = -1, RowsByName = -1;
    bool OpenWithoutSelection = false;
    ExecModalHandler = [&](QDialog& D) {
        // The cast to a reference throws for any other dialog, so a message raised through this
        // handler would not pass unnoticed.
        auto& Dialog = dynamic_cast<TDlgSelectMethod&>(D);
        EXPECT_EQ(Dialog.windowTitle(), GetText(7828));
        EXPECT_EQ(Dialog.lbNames->ItemCount(), 2);
        Dialog.tbx_Search->setText(QStringLiteral("water"));
        RowsByName = Dialog.lbNames->ItemCount();
        Dialog.tbx_Search->setText(QStringLiteral("iso"));
        Rows = Dialog.lbNames->ItemCount();
        Dialog.ButtonOK->click();
        OpenWithoutSelection = Dialog.result() != 1;
        // Row 0 belongs to the filtered list, which now holds only the second method. That is why
        // the chosen method has Ident 2 and not 1.
        Dialog.lbNames->Item(0)->SetSelected(true);
        Dialog.ButtonOK->click();
        return Dialog.result();
    };
    EXPECT_TRUE(ExecuteSelectMethodDialog(GetText(7828), Chosen));
    EXPECT_EQ(RowsByName, 0);
    EXPECT_EQ(Rows, 1);
    EXPECT_TRUE(OpenWithoutSelection);
    ASSERT_NE(Chosen, nullptr);
    EXPECT_EQ(Chosen->Ident(), 2);

    TQClass_MesValueMethod* Kept = Chosen;
    // Answering 2 cancels the dialog without touching it; the function then returns false and must
    // leave the caller's pointer as it was.
    ExecModalHandler = [](QDialog&) { return 2; };
    EXPECT_FALSE(ExecuteSelectMethodDialog(GetText(7828), Chosen));
    EXPECT_EQ(Chosen, Kept);
}
