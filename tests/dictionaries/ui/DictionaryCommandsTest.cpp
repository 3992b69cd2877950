// The database-dictionary properties and the deletion of a dictionary, started from the real main window on a
// dictionary node of the system tree.
#include "dictionaries/ui/DictionaryNodes.h"
#include "editors/EditorTestSupport.h"

#include "base/QuarvoRootPath.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/ui/TMeth_DictionaryCommands.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/TQuarvoUIBridge.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// Plays the user at the main window. A helper installs ExecModalHandler, starts the command at a
// node, and the handler answers the dialogs while the command runs. Texts of dialogs that no check
// asked for go to Shown and exceptions go to Errors, so a test can judge the outcome after the
// command has returned.
class DictionaryCommandsTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // A fatal assertion in the base set-up only leaves that function, so execution would go on
        // here. Without this return the lines below would use a registration that may not exist.
        if (HasFatalFailure()) return;
        // Exceptions that the bridge would show to the user are collected instead, so that a test
        // can demand an empty list or one exact text.
        QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) { Errors << QString::fromUtf8(E.what()); };
        // nothing uses the test's dictionaries, so that the delete command is offered
        FOldUsed = QuarvoDictionaryRegistration->OnGLOBAL_MeasurementDescription_DictionaryUsed;
        QuarvoDictionaryRegistration->OnGLOBAL_MeasurementDescription_DictionaryUsed =
            [](const TQClass_DictionaryRegistrationItem&) { return false; };
    }
    void TearDown() override {
        // TearDown also runs when SetUp stopped early, so the pointer is tested first. The earlier
        // hook goes back before the base class takes the environment down.
        if (QuarvoDictionaryRegistration)
            QuarvoDictionaryRegistration->OnGLOBAL_MeasurementDescription_DictionaryUsed = FOldUsed;
        EditorTest::TearDown();
    }

    // A registered dictionary of the descriptor with a file in the system library; a database dictionary when asked.
    TQOMSY_Dictionary& AddDictionary(const QString& ADescriptor, bool ADatabase) {
        // The shown name is derived from the descriptor, so OLDDIC becomes "Test OLDDIC". The
        // delete test expects exactly this name in the window.
        TQClass_DictionaryRegistrationItem* Item = QuarvoDictionaryRegistration->AddRegistrationItem(
            ADescriptor, QStringLiteral("Test ") + ADescriptor, QStringLiteral(","), 0, 0, QString());
        Item->SetIsDatabaseDictionary(ADatabase);
        if (ADatabase) {
            // Table DICTAB and code field CODE are the starting values that the properties tests
            // find again in ED1 and ED2. The other two field names are not set here.
            Item->SetDatabaseSource(QStringLiteral("DICTAB"));
            Item->SetDatabaseFieldCode(QStringLiteral("CODE"));
        }
        // Opening for writing creates an empty file, and the temporary QFile closes it at the end
        // of the statement. No handle is left open when a test later deletes or replaces the file.
        QFile(QuarvoSyslibFolder() + ADescriptor + QStringLiteral(".QSD")).open(QIODevice::WriteOnly);
        // The tree has to be read again before the search, because the dictionary was registered
        // after the tree had been built.
        Window->SystemRoot()->Refresh(true, false);
        TQOMSY_Dictionary* Node = FindDictionaryNode(*Window, ADescriptor);
        // The ASSERT macros need a function returning void, and this one returns a reference. The
        // exception ends the test as failed in their place.
        if (!Node) throw Exception(QStringLiteral("no dictionary node ") + ADescriptor);
        return *Node;
    }

    // DICREG.SYS of the system library, read into a registration of its own.
    std::unique_ptr<TQClass_DictionaryRegistration> SavedRegistration() const {
        // Each call reads the file anew and leaves the global registration alone. A change that
        // was made in memory but not saved therefore shows up as a difference.
        auto Read = CreateRoot<TQClass_DictionaryRegistration>();
        Read->LoadQuarvoClassFromFile(QuarvoSyslibFolder() + QStringLiteral("DICREG.SYS"), true);
        return Read;
    }

    // Starts the command at the node; its window goes to ACheck, whose answer closes it; other dialogs are recorded.
    template <class T>
    bool WithWindow(TQOM_Elementar& ANode, TMethodIdent ACommand, const std::function<int(T&)>& ACheck) {
        bool Seen = false;
        ExecModalHandler = [&](QDialog& Dialog) -> int {
            // Only the first window of type T reaches ACheck. A second one of the same type is
            // treated like any other dialog: its text is recorded and it is answered with OK.
            if (auto* Form = dynamic_cast<T*>(&Dialog); Form && !Seen) {
                Seen = true;
                // The handler takes the place of the modal loop, so the form is shown here before
                // the check reads its controls.
                Form->show();
                return ACheck(*Form);
            }
            Shown << DialogText(Dialog);
            return int(mrOk);
        };
        StartAt(ANode, ACommand);
        // False means that the command ran without opening a window of type T. One test relies on
        // this to prove that a command does nothing.
        return Seen;
    }

    // Starts the export of the dictionary node; the save dialog is answered with AFile, other dialogs recorded.
    void ExportTo(TQOMSY_Dictionary& ANode, const QString& AFile) {
        ExecModalHandler = [&](QDialog& Dialog) -> int {
            // Choosing the name in the dialog object and returning Accepted is the same to the
            // command as a user picking the file.
            if (auto* Files = qobject_cast<QFileDialog*>(&Dialog)) {
                Files->selectFile(AFile);
                return int(QDialog::Accepted);
            }
            Shown << DialogText(Dialog);
            return int(mrOk);
        };
        // A failing export may throw through StartAt or be passed to the bridge. Both ways end in
        // Errors, so the tests have one place to look.
        try {
            StartAt(ANode, TMethodIdent::CWT_ExportDic);
        } catch (const Exception& E) {
            Errors << QString::fromUtf8(E.what());
        }
    }
    // The sqlite3 shell's answer for the file, one line per row.
    static QStringList Shell(const QString& AFile, const QString& ASelect) {
        QProcess Process;
        Process.start(QStringLiteral("sqlite3"), {AFile, ASelect});
        // The wait fails when the shell cannot be started or takes longer than ten seconds. The
        // marker then makes the comparison fail with a readable value rather than with an empty
        // list.
        if (!Process.waitForFinished(10000)) return {QStringLiteral("<no answer>")};
        // Skipping empty parts drops the piece behind the last line break: an output of "12" and a
        // newline gives a list with the single entry "12".
        return QString::fromUtf8(Process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    std::function<bool(const TQClass_DictionaryRegistrationItem&)> FOldUsed;
    QStringList Errors;
    // Receives the exported files. The folder is deleted together with the fixture, so every test
    // starts with an empty one.
    QTemporaryDir Target;
};

TEST_F(DictionaryCommandsTest, ExportWritesTheDictionaryIntoAFileAndAgainWithoutDuplicates) {
    TQOMSY_Dictionary* Node = FindDictionaryNode(*Window, QStringLiteral("QSOIL"));
    ASSERT_NE(Node, nullptr);
    Node->GetMethodList();
    const QString File = Target.filePath(QStringLiteral("soil.sqlite"));
    ExportTo(*Node, File);
    // The second export meets the file and tables of the first. If it only appended, the row
    // counts below would be twice as high.
    ExportTo(*Node, File);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    const TQClass_Dictionary* Dictionary = QuarvoDictionaryRegistration->LoadStreamDictionary(QStringLiteral("QSOIL"));
    ASSERT_NE(Dictionary, nullptr);
    // One row is expected for each code and each type parameter: 40 codes and 3 parameters, for
    // instance, would give "43". It is kept as text because the shell answers in text.
    const QString Rows = QString::number(Dictionary->Codes()->Count() + Dictionary->Params()->Count());
    EXPECT_EQ(Shell(File, QStringLiteral("select count(*) from QSOIL_SIGN")), QStringList{Rows});
    // The total alone could be right with one code doubled and another missing. The same number of
    // distinct codes rules that out.
    EXPECT_EQ(Shell(File, QStringLiteral("select count(distinct SIGNCODE) from QSOIL_SIGN")), QStringList{Rows});
    // Rows whose CODE_INP begins with $TYP are left out of this count; what remains must again be
    // one row for each code and parameter.
    EXPECT_EQ(Shell(File, QStringLiteral("select count(*) from QSOIL where CODE_INP not like '$TYP%'")),
              QStringList{Rows});
    // Each of the two exports must report its own success, so the message is counted rather than
    // just searched for.
    EXPECT_EQ(Shown.count(GetTextFmt(1875, {Dictionary->Description()->DisplayName()})), 2)
        << Shown.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DictionaryCommandsTest, AnAccessFileIsRefusedClearly) {
    TQOMSY_Dictionary* Node = FindDictionaryNode(*Window, QStringLiteral("QSOIL"));
    ASSERT_NE(Node, nullptr);
    const QString File = Target.filePath(QStringLiteral("soil.mdb"));
    ExportTo(*Node, File);
    // This has to be fatal, since the next line takes the first entry of the list.
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors.first().contains(GetTextFmt(2060, {QStringLiteral("MSAcc")}))) << Errors.first().toStdString();
    EXPECT_FALSE(QFileInfo::exists(File));
    // Text 1875 is a format with the dictionary's name filled in. Comparing its first 15
    // characters finds the success message whatever name it carries.
    EXPECT_FALSE(Shown.join(QLatin1Char('\n')).contains(GetText(1875).left(15)));
}

TEST_F(DictionaryCommandsTest, ExportAllWritesTheFileDictionariesIntoTheChosenDatabase) {
    // Gives the export a dictionary that it must pass over; the missing table DBDIC is checked at
    // the end.
    AddDictionary(QStringLiteral("DBDIC"), true);
    auto* Dictionaries =
        dynamic_cast<TQOMSY_Dictionaries*>(Window->SystemRoot()->GetSystemClass(TQOMSY_Dictionaries::Class()));
    ASSERT_NE(Dictionaries, nullptr);
    ASSERT_TRUE(WithWindow<TMeth_ExportAllDictionaries>(
        *Dictionaries, TMethodIdent::CWT_ExportAllDictionaries, [&](TMeth_ExportAllDictionaries& Form) {
            EXPECT_EQ(Form.windowTitle(), GetText(1883));
            EXPECT_EQ(Form.LBHelp->text(), GetText(1902));
            // The order matters here: OK is closed while no database is chosen and opens with the
            // selection in the next line.
            EXPECT_FALSE(Form.ButtonOK->isEnabled());
            EXPECT_TRUE(Form.DBListView->SelectItemByCaption(Database().GetUserClassName()));
            EXPECT_TRUE(Form.ButtonOK->isEnabled());
            return int(mrOk);
        }));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Shown.join(QLatin1Char('\n')).contains(GetText(1043))) << Shown.join(QLatin1Char('\n')).toStdString();
    TQDOBASDatabase& Connection = Database().Connection();
    for (const char* Table : {"QSOIL", "QSOIL_SIGN"}) EXPECT_TRUE(Connection.QDO_TableExists(QLatin1String(Table)));
    EXPECT_FALSE(Connection.QDO_TableExists(QStringLiteral("DBDIC"))) << "a database dictionary is not exported";
    EXPECT_TRUE(Site().DatabaseIsOpen()) << "the tree shows the database: it stays open";
}

TEST_F(DictionaryCommandsTest, DatabaseDictionaryNamesAreStoredTrimmedAndSaved) {
    TQOMSY_Dictionary& Node = AddDictionary(QStringLiteral("DBDIC"), true);
    Node.GetMethodList();
    EXPECT_EQ(Node.DefaultMethod, TMethodIdent::CWT_ExtDicProp);
    ASSERT_TRUE(WithWindow<TExtDicProp>(Node, TMethodIdent::CWT_ExtDicProp, [](TExtDicProp& Form) {
        EXPECT_EQ(Form.windowTitle(), GetText(2427));
        EXPECT_EQ(Form.ED1->text(), QStringLiteral("DICTAB"));
        EXPECT_EQ(Form.ED2->text(), QStringLiteral("CODE"));
        EXPECT_EQ(Form.tbx_Delimiters->text(), QStringLiteral(","));
        EXPECT_TRUE(Form.ButtonOK->isEnabled());
        // The blanks stand before, behind and on both sides in the different fields, so trimming
        // at one end only would be noticed. ED2 is left alone and must keep CODE.
        Form.ED1->setText(QStringLiteral("  SOILCODES "));
        Form.ED3->setText(QStringLiteral(" LONGTEXT"));
        Form.ED4->setText(QStringLiteral("SYMBOL  "));
        // Only the outer blanks may go: " ;, " is stored as ";,", with the order of the two
        // delimiters kept.
        Form.tbx_Delimiters->setText(QStringLiteral(" ;, "));
        return int(mrOk);
    }));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Shown.join(QLatin1Char('\n')).contains(GetText(2479))) << Shown.join(QLatin1Char('\n')).toStdString();
    const std::unique_ptr<TQClass_DictionaryRegistration> Saved = SavedRegistration();
    // The same values are demanded of the registration in memory and of the one just read from
    // disk, which shows that the command both applied and saved them.
    for (const TQClass_DictionaryRegistration* Registration :
         std::initializer_list<const TQClass_DictionaryRegistration*>{QuarvoDictionaryRegistration, Saved.get()}) {
        const TQClass_DictionaryRegistrationItem* Item =
            Registration->GetRegistrationItemByDescriptor(QStringLiteral("DBDIC"));
        ASSERT_NE(Item, nullptr);
        EXPECT_EQ(Item->DatabaseSource(), QStringLiteral("SOILCODES"));
        EXPECT_EQ(Item->DatabaseFieldCode(), QStringLiteral("CODE"));
        EXPECT_EQ(Item->DatabaseFieldLong(), QStringLiteral("LONGTEXT"));
        EXPECT_EQ(Item->DatabaseFieldNorm(), QStringLiteral("SYMBOL"));
        EXPECT_EQ(Item->Delimiters(), QStringLiteral(";,"));
    }
}

TEST_F(DictionaryCommandsTest, OutsideSystemEditingTheNamesAreOnlyShown) {
    TQOMSY_Dictionary& Node = AddDictionary(QStringLiteral("DBDIC"), true);
    QuarvoConfig->GetConfigSystem()->SystemEdit = false;
    ASSERT_TRUE(WithWindow<TExtDicProp>(Node, TMethodIdent::CWT_ExtDicProp, [](TExtDicProp& Form) {
        EXPECT_EQ(Form.windowTitle(), GetText(2430));
        for (QLineEdit* Field : {Form.ED1, Form.ED2, Form.ED3, Form.ED4}) EXPECT_FALSE(Field->isEnabled());
        EXPECT_FALSE(Form.ButtonOK->isEnabled());
        // A disabled field still takes text from code, and the window is answered with OK although
        // its button is closed. The command itself must therefore refuse to store the value, and
        // the source stays DICTAB.
        Form.ED1->setText(QStringLiteral("CHANGED"));
        return int(mrOk);
    }));
    EXPECT_EQ(QuarvoDictionaryRegistration->GetRegistrationItemByDescriptor(QStringLiteral("DBDIC"))->DatabaseSource(),
              QStringLiteral("DICTAB"));
    EXPECT_FALSE(Shown.join(QLatin1Char('\n')).contains(GetText(2479)));
}

TEST_F(DictionaryCommandsTest, AFileDictionaryHasNoDatabaseProperties) {
    TQOMSY_Dictionary& Node = AddDictionary(QStringLiteral("FILEDIC"), false);
    // The command is started directly, without asking whether the node offers it. No window may
    // appear, hence the expected false.
    EXPECT_FALSE(WithWindow<TExtDicProp>(Node, TMethodIdent::CWT_ExtDicProp, [](TExtDicProp&) { return int(mrOk); }));
}

TEST_F(DictionaryCommandsTest, DeleteRemovesTheRegistrationAndTheFile) {
    TQOMSY_Dictionary& Node = AddDictionary(QStringLiteral("OLDDIC"), false);
    const QString File = QuarvoSyslibFolder() + QStringLiteral("OLDDIC.QSD");
    // Without this check the missing file at the end would prove nothing, as it might never have
    // been created.
    ASSERT_TRUE(QFile::exists(File));
    ASSERT_TRUE(WithWindow<TMeth_Dictionary_Delete>(
        Node, TMethodIdent::CWT_DeleteDictionary, [](TMeth_Dictionary_Delete& Form) {
            EXPECT_EQ(Form.windowTitle(), GetText(4175));
            EXPECT_EQ(Form.LTName->text(), QStringLiteral("Test OLDDIC"));
            EXPECT_EQ(Form.LB2->text(),
                      GetTextFmt(4174, {QStringLiteral("Test OLDDIC")}) + QLatin1Char(' ') + GetText(4177));
            return int(mrOk);
        }));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(QuarvoDictionaryRegistration->GetRegistrationItemByDescriptor(QStringLiteral("OLDDIC")), nullptr);
    EXPECT_EQ(SavedRegistration()->GetRegistrationItemByDescriptor(QStringLiteral("OLDDIC")), nullptr);
    // QSOIL must still be found in the saved file. A registration that was written empty or not
    // readable would otherwise pass the line before.
    EXPECT_NE(SavedRegistration()->GetRegistrationItemByDescriptor(QStringLiteral("QSOIL")), nullptr);
    EXPECT_FALSE(QFile::exists(File));
    // the posted refresh lists the dictionaries again without it
    QCoreApplication::processEvents();
    EXPECT_EQ(FindDictionaryNode(*Window, QStringLiteral("OLDDIC")), nullptr);
}

TEST_F(DictionaryCommandsTest, CancelledDeleteKeepsEverything) {
    TQOMSY_Dictionary& Node = AddDictionary(QStringLiteral("OLDDIC"), false);
    ASSERT_TRUE(WithWindow<TMeth_Dictionary_Delete>(Node, TMethodIdent::CWT_DeleteDictionary,
                                                    [](TMeth_Dictionary_Delete&) { return int(mrCancel); }));
    EXPECT_NE(QuarvoDictionaryRegistration->GetRegistrationItemByDescriptor(QStringLiteral("OLDDIC")), nullptr);
    EXPECT_TRUE(QFile::exists(QuarvoSyslibFolder() + QStringLiteral("OLDDIC.QSD")));
}

TEST_F(DictionaryCommandsTest, AFileThatCannotBeDeletedIsReported) {
    TQOMSY_Dictionary& Node = AddDictionary(QStringLiteral("OLDDIC"), false);
    // a folder of the file's name cannot be deleted as a file
    const QString File = QuarvoSyslibFolder() + QStringLiteral("OLDDIC.QSD");
    // The file created by AddDictionary has to go first, since no folder can be made under a name
    // that a file holds.
    QFile::remove(File);
    ASSERT_TRUE(QDir().mkpath(File + QStringLiteral("/keep")));
    try {
        WithWindow<TMeth_Dictionary_Delete>(Node, TMethodIdent::CWT_DeleteDictionary,
                                            [](TMeth_Dictionary_Delete&) { return int(mrOk); });
        // Reached only when the command returns normally. The comparison below wants exactly one
        // entry, so it also fails if the error went to the bridge instead of being thrown to the
        // caller.
        Errors << QStringLiteral("no error");
    } catch (const Exception& E) {
        Errors << QString::fromUtf8(E.what());
    }
    EXPECT_EQ(Errors, QStringList{GetTextFmt(2030, {File})});
    // The registration is gone although the file could not be removed: the failure does not bring
    // the entry back.
    EXPECT_EQ(QuarvoDictionaryRegistration->GetRegistrationItemByDescriptor(QStringLiteral("OLDDIC")), nullptr);
}

} // namespace
} // namespace quarvo::test
