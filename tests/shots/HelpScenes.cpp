// The help window over the program's topic tree, with pages from a help archive written for the scenes.
#include "ShotScenes.h"

#include "base/QuarvoLanguages.h"
#include "config/TQClass_QuarvoConfig.h"
#include "help/HelpPages.h"
#include "help/TQ_QuarvoHelpService.h"
#include "platform/Exceptions.h"
#include "platform/ScopedValue.h"
#include "shell/TDlg_QuarvoHelp.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace quarvo::shots {

namespace {

// The help of the scenes: english.zip in a folder of its own with pages of a few topics, open in the help service
// of the main window while the scene lasts.
class THelpOfScenes {
public:
    explicit THelpOfScenes(TShotSession& Session) {
        Session.MainWindow();
        if (!HelpService || !QuarvoConfig || !Folder.isValid()) throw Exception(QStringLiteral("No help service."));
        const QByteArray Archive = test::HelpArchive(
            Folder.path(), QStringLiteral("ENGLISH"),
            {{1062, QStringLiteral("A client/server database keeps the site data on a database server. Enter the "
                                   "server, the database and the user, then test the borehole archive's "
                                   "connection. See also #QuarvoHelpLink:<Edit database connection>575# and "
                                   "#QuarvoHelpLink:<Create object>143#.")},
             {143, QStringLiteral("Choose the object type, the project and the name of the new borehole.")},
             {33, QStringLiteral("Boreholes and their logs are drawn from the layouts of the graphic.")},
             {56, QStringLiteral("Welcome to the help of the borehole and site data system.")}});
        QFile File(Folder.path() + QStringLiteral("/english.zip"));
        if (!File.open(QIODevice::WriteOnly) || File.write(Archive) != Archive.size())
            throw Exception(QStringLiteral("The help archive could not be written."));
        File.close();
        FSavedFolder = QuarvoConfig->LocalRTFFolder;
        QuarvoConfig->LocalRTFFolder = Folder.path() + QLatin1Char('/');
        HelpService->CheckCurrentHelpZip();
    }
    ~THelpOfScenes() {
        FreeHelpWindow();
        QuarvoConfig->LocalRTFFolder = FSavedFolder;
        HelpService->CheckCurrentHelpZip();
    }
    THelpOfScenes(const THelpOfScenes&) = delete;
    THelpOfScenes& operator=(const THelpOfScenes&) = delete;

    TDlg_QuarvoHelp& Open(int HelpClassID) {
        OpenHelpWindow(HelpClassID);
        if (!Dlg_QuarvoHelp) throw Exception(QStringLiteral("The help window did not open."));
        Dlg_QuarvoHelp->resize(1000, 640);
        return *Dlg_QuarvoHelp;
    }

private:
    const ScopedValue<TResourceLanguage> FLanguage{CurrentUILanguage, TResourceLanguage::gstr_english};
    QTemporaryDir Folder;
    QString FSavedFolder;
};

} // namespace

// Topic 1062 of the databases chapter: the picture of the connection window above its page, whose two links lead to
// the topics 575 and 143.
QImage HelpWindowScene(TShotSession& Session) {
    THelpOfScenes Help(Session);
    TDlg_QuarvoHelp& Window = Help.Open(1062);
    return Picture(Window);
}

// The index filtered by "Preferences": topics of one title, told apart by their context where the table gives one.
QImage HelpIndexScene(TShotSession& Session) {
    THelpOfScenes Help(Session);
    TDlg_QuarvoHelp& Window = Help.Open(33);
    Window.findChild<QTabWidget*>()->setCurrentIndex(0);
    Window.SetIndexFilterText(QStringLiteral("Preferences"));
    return Picture(Window);
}

// The full-text search for "borehole": the hits sorted by their names, the first one shown with its occurrences
// marked.
QImage HelpFullTextResultsScene(TShotSession& Session) {
    THelpOfScenes Help(Session);
    TDlg_QuarvoHelp& Window = Help.Open(56);
    Window.findChild<QTabWidget*>()->setCurrentIndex(1);
    Window.findChild<QLineEdit*>(QStringLiteral("EdSearchRTF"))->setText(QStringLiteral("borehole"));
    Window.BTSearchRTFStartClick();
    return Picture(Window);
}

} // namespace quarvo::shots
