// File dialogs with folder history, answered by an ExecModal handler.
#include "core/QuarvoRegistry.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

using namespace quarvo;

class QuarvoFileDialogsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Dir.isValid());
        Root = Dir.path() + u'/';
        // File dialogs get FileAnswer (chosen names, or none to cancel); message dialogs are recorded and closed.
        ExecModalHandler = [this](QDialog& d) {
            if (auto* fd = qobject_cast<QFileDialog*>(&d)) {
                ++FileDialogs;
                Directories.append(fd->directory().absolutePath());
                const QString answer = FileAnswer ? FileAnswer(*fd) : QString();
                if (answer.isEmpty()) return int(QDialog::Rejected);
                fd->selectFile(answer);
                return int(QDialog::Accepted);
            }
            Messages.append(Squeezed(d.windowTitle() + u'|' + d.findChild<QLabel*>(QStringLiteral("Message"))->text()));
            return mrOk;
        };
    }

    void Touch(const QString& Name) {
        QFile file(Root + Name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    static QString History(const QString& Key) {
        return UserRegReadString(QStringLiteral("Folders"), QStringLiteral("Recent"), Key, QStringLiteral("<none>"));
    }
    // Without blanks and line breaks: the message dialog wraps long lines, also inside words.
    static QString Squeezed(const QString& Text) {
        return QString(Text).remove(QRegularExpression(QStringLiteral("\\s")));
    }

    QTemporaryDir Dir;
    QString Root;
    std::function<QString(QFileDialog&)> FileAnswer;
    int FileDialogs = 0;
    QStringList Directories;
    QStringList Messages;
};

TEST_F(QuarvoFileDialogsTest, SaveRefusesAnotherExtensionAndAsksAgain) {
    int answers = 0;
    FileAnswer = [&](QFileDialog& fd) {
        EXPECT_EQ(fd.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(fd.defaultSuffix(), QStringLiteral("txt"));
        return ++answers == 1 ? Root + "report.csv" : Root + "report.txt";
    };
    QString name;
    EXPECT_TRUE(ExecuteSaveDialogFilter(QStringLiteral("Text (*.txt)|*.txt"), name, QStringLiteral("Export"), false));
    EXPECT_EQ(FileDialogs, 2);
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_EQ(Messages[0], Squeezed("Error|The file extension does not match the default setting (.txt) for this file "
                                    "type. Please avoid using dots in file names."));
    EXPECT_EQ(name, Root + "report.txt");
    EXPECT_EQ(History(QStringLiteral("Export")), Root);

    // the history is written for a refused name too: here the user cancels after the refusal
    answers = 0;
    FileAnswer = [&](QFileDialog&) { return ++answers == 1 ? Dir.path() + "/sub/report.csv" : QString(); };
    ASSERT_TRUE(QDir(Root).mkpath(QStringLiteral("sub")));
    name = QStringLiteral("unchanged");
    EXPECT_FALSE(ExecuteSaveDialogFilter(QStringLiteral("Text (*.txt)|*.txt"), name, QStringLiteral("Export"), false));
    EXPECT_EQ(name, QStringLiteral("unchanged"));
    EXPECT_EQ(History(QStringLiteral("Export")), Root + "sub/");

    // other extensions allowed, or the filter "*.*": accepted at once; an empty name starts in the history folder
    Messages.clear();
    FileDialogs = 0;
    Directories.clear();
    FileAnswer = [&](QFileDialog&) { return Root + "report.csv"; };
    name.clear();
    EXPECT_TRUE(ExecuteSaveDialogFilter(QStringLiteral("Text (*.txt)|*.txt"), name, QStringLiteral("Export"), true));
    EXPECT_TRUE(ExecuteSaveDialogFilter(QStringLiteral("*.*"), name, QString(), false));
    EXPECT_EQ(name, Root + "report.csv");
    EXPECT_EQ(FileDialogs, 2);
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_EQ(Directories.value(0), Root + "sub");
}

TEST_F(QuarvoFileDialogsTest, TheDefaultExtensionFollowsTheFilterIndex) {
    TEIO_SaveName save;
    save.Filters.SetText(QStringLiteral("Text (*.txt)|*.txt\nImages|*.jpeg;*.png\nAll files (*.*)|*.*\nbare"));
    const struct {
        int index;
        const char* ext;
    } cases[] = {{1, "txt"}, {2, "jpeg;*"}, {3, "*"}, {4, "*"}, {0, "*"}, {5, "*"}};
    for (const auto& c : cases) {
        save.FilterIndex = c.index;
        save.UpdateDefaultExt();
        EXPECT_EQ(save.DefaultExt(), QString::fromLatin1(c.ext)) << c.index;
    }

    // the chosen filter comes back as the index; masks match without case
    FileAnswer = [&](QFileDialog& fd) {
        EXPECT_EQ(fd.nameFilters().size(), 2);
        EXPECT_TRUE(fd.nameFilters().value(1).endsWith(QStringLiteral("(*.[Pp][Nn][Gg])")));
        fd.selectNameFilter(fd.nameFilters().value(1));
        return Root + "a.png";
    };
    TStringList filters;
    filters.SetText(QStringLiteral("Text (*.txt)|*.txt\nPNG (*.png)|*.png"));
    int index = 1;
    QString name;
    EXPECT_TRUE(ExecuteSaveDialogIndex(filters, index, name, QString(), true));
    EXPECT_EQ(index, 2);
}

TEST_F(QuarvoFileDialogsTest, OpenFilesWithAMissingFixedFolderShowsNoDialog) {
    QString name = Root + "missing";
    EXPECT_FALSE(ExecuteOpenFilesDialog(QString(), name, QString(), 3, nullptr));
    EXPECT_EQ(FileDialogs, 0);
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_EQ(Messages[0],
              Squeezed(QStringLiteral("Open|The pre-determined folder %1missing/ does not exist.").arg(Root)));
    EXPECT_EQ(name, Root + "missing");
}

TEST_F(QuarvoFileDialogsTest, TheFixedFolderCannotBeLeft) {
    ASSERT_TRUE(QDir(Root).mkpath(QStringLiteral("fixed")));
    ASSERT_TRUE(QDir(Root).mkpath(QStringLiteral("other")));
    Touch(QStringLiteral("fixed/a.txt"));
    FileAnswer = [&](QFileDialog& fd) {
        EXPECT_TRUE(fd.sidebarUrls().isEmpty());
        emit fd.directoryEntered(Root + "fixed"); // staying is fine
        EXPECT_TRUE(Messages.isEmpty());
        fd.setDirectory(Root + "other");
        emit fd.directoryEntered(Root + "other");
        EXPECT_EQ(fd.directory().absolutePath(), Root + "fixed");
        return Root + "fixed/a.txt";
    };
    QString name = Root + "fixed";
    TStringList names;
    EXPECT_TRUE(ExecuteOpenFilesDialog(QStringLiteral("Text|*.txt"), name, QStringLiteral("Docs"), 2, &names));
    EXPECT_EQ(Messages, QStringList{Squeezed("Open|The pre-determined folder cannot be changed.")});
    EXPECT_EQ(Directories.value(0), Root + "fixed");
    EXPECT_EQ(name, Root + "fixed/a.txt");
    EXPECT_EQ(names.ToQStringList(), QStringList{Root + "fixed/a.txt"});
    EXPECT_EQ(History(QStringLiteral("Docs")), Root + "fixed/");
}

// A filter line without "|" has no mask: the dialog shows the line and lists every file, not only files named like it.
TEST_F(QuarvoFileDialogsTest, AFilterLineWithoutABarListsEveryFile) {
    QStringList filters;
    FileAnswer = [&](QFileDialog& fd) {
        filters = fd.nameFilters();
        return QString();
    };
    TStringList names;
    QString name = Root;
    EXPECT_FALSE(ExecuteOpenFilesDialog(QStringLiteral("foo"), name, QString(), 1, &names));
    EXPECT_EQ(filters, QStringList{QStringLiteral("foo (*)")});
}

TEST_F(QuarvoFileDialogsTest, SeveralFilesMustShareTheirType) {
    for (const char* n : {"a.jpg", "b.JPG", "c.txt"}) Touch(QString::fromLatin1(n));
    QString pair;
    FileAnswer = [&](QFileDialog& fd) {
        EXPECT_EQ(fd.fileMode(), QFileDialog::ExistingFiles);
        return pair;
    };
    TStringList names;
    QString name = Root;
    pair = QStringLiteral("\"a.jpg\" \"b.JPG\"");
    EXPECT_TRUE(ExecuteOpenFilesDialog(QStringLiteral("Images|*.jpg"), name, QStringLiteral("Add"), 1, &names));
    EXPECT_EQ(names.ToQStringList(), (QStringList{Root + "a.jpg", Root + "b.JPG"}));
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_EQ(History(QStringLiteral("Add")), Root);

    names.Clear();
    name = Root;
    pair = QStringLiteral("\"a.jpg\" \"c.txt\"");
    EXPECT_FALSE(ExecuteOpenFilesDialog(QString(), name, QString(), 1, &names));
    EXPECT_EQ(names.Count(), 0);
    EXPECT_EQ(Messages, QStringList{Squeezed("Add document|To add several files in one step, select only files of the "
                                             "same type (e.g. images or text documents).")});
}

TEST_F(QuarvoFileDialogsTest, OpenAndFolderDialogsUseTheHistory) {
    ASSERT_TRUE(QDir(Root).mkpath(QStringLiteral("data")));
    Touch(QStringLiteral("data/x.qgf"));
    UserRegWriteString(QStringLiteral("Folders"), QStringLiteral("Recent"), QStringLiteral("Open"), Root + "data/");
    FileAnswer = [&](QFileDialog& fd) {
        EXPECT_EQ(fd.fileMode(), QFileDialog::ExistingFile);
        return Root + "data/x.qgf";
    };
    QString name;
    EXPECT_TRUE(ExecuteOpenDialog(QStringLiteral("Graphics|*.qgf\nAll|*.*"), name, QStringLiteral("Open")));
    EXPECT_EQ(Directories.value(0), Root + "data");
    EXPECT_EQ(name, Root + "data/x.qgf");

    FileAnswer = [&](QFileDialog& fd) {
        EXPECT_EQ(fd.fileMode(), QFileDialog::Directory);
        EXPECT_TRUE(fd.testOption(QFileDialog::ReadOnly)); // no new folders
        return Root + "data";
    };
    QString folder;
    EXPECT_TRUE(SelectFolder(QStringLiteral("Pick"), folder, QStringLiteral("Pick")));
    EXPECT_EQ(folder, Root + "data/");
    EXPECT_EQ(History(QStringLiteral("Pick")), Root + "data/");

    FileAnswer = nullptr; // cancelled
    folder.clear();
    EXPECT_FALSE(SelectFolderDlg(QStringLiteral("Pick"), folder, QStringLiteral("Pick"), 1));
    EXPECT_EQ(folder, QString());
    EXPECT_EQ(Directories.last(), Root + "data");
}

// Where no folder was used before and the caller names none, every file dialog starts in the user's documents
// folder, or in the home folder while that does not exist: never in the program's working directory, which is the
// source tree when the program was started from there.
TEST_F(QuarvoFileDialogsTest, WithoutAFolderTheDialogsStartInTheDocumentsOrTheHomeFolder) {
    const QString home = Root + "home";
    ASSERT_TRUE(QDir().mkpath(home + "/work"));
    qputenv("HOME", home.toLocal8Bit());
    ASSERT_TRUE(QDir::setCurrent(home + "/work"));
    const auto openEach = [&] {
        QString name;
        ExecuteSaveDialogFilter(QStringLiteral("Text (*.txt)|*.txt"), name, QStringLiteral("Export"), false);
        name = QStringLiteral("report.txt");   // a name without a folder
        ExecuteSaveDialogFilter(QStringLiteral("Text (*.txt)|*.txt"), name, QString(), false);
        name.clear();
        ExecuteOpenDialog(QStringLiteral("Text|*.txt"), name, QStringLiteral("Open"));
        ExecuteOpenFilesDialog(QStringLiteral("Text|*.txt"), name, QStringLiteral("Open"), 0, nullptr);
        QString folder;
        SelectFolder(QStringLiteral("Pick"), folder, QStringLiteral("Pick"));
    };
    openEach();
    EXPECT_EQ(Directories, QStringList(5, home));
    ASSERT_TRUE(QDir().mkpath(home + "/Documents"));
    Directories.clear();
    openEach();
    EXPECT_EQ(Directories, QStringList(5, home + "/Documents"));
    EXPECT_EQ(FileDialogs, 10);
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
}
