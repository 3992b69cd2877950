// The docked window of the SEP1-to-SEP3 conversion of a database, made at the demo database with the standard
// conversion file of the conversion tests in the configuration folder: the demo database as the source and a
// project-list file of two projects chosen.
#include "ShotScenes.h"
#include "database/object/TQClass_Database.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "plugins/customer/Meth_DBImportQueries.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace quarvo::shots {

QImage SepConversionWindowScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TQOMDB_Database* Node = Window.DatabaseRoot()->FindDatabaseByName(QStringLiteral("Demo"));
    if (!Node || !Node->GetDatabase()) throw std::runtime_error("no demo database");
    const QString Rules = TQClass_ObjectConvertConfig::StandardFile();
    if (Rules.isEmpty()) throw std::runtime_error("no configuration folder");
    const bool Added =
        !QFile::exists(Rules) &&
        QFile::copy(QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/syslib/conversion/") + StandardConversionFileName,
                    Rules);
    // the later scenes see the configuration folder as it was
    const auto Restore = qScopeGuard([&] {
        if (Added) QFile::remove(Rules);
    });
    QTemporaryDir Folder;
    const QString List = Folder.filePath(QStringLiteral("projects.txt"));
    QFile File(List);
    if (!File.open(QIODevice::WriteOnly)) throw std::runtime_error("no project-list file");
    File.write("PRJ\r\nPRJ_ID\r\nBL0001\r\nBL0002\r\n");
    File.close();

    auto Form = std::make_unique<TImportQueriesDlg>(nullptr);
    Form->FDstDBNode = Node;
    Form->FDstDatabase = Node->GetDatabase();
    Form->Edt_SrcDatabase->setText(Node->GetDatabase()->DatabaseName());
    Form->SetQueryFile(List);
    Form->Lab_Auswahl->setText(QStringLiteral("/data/conversion/projects.txt"));
    Form->Mem_Excludes->setPlainText(QStringLiteral("Test*"));
    Form->resize(423, 542);
    Form->show();
    const QImage Image = Picture(*Form);
    Form.reset();
    return Image;
}

} // namespace quarvo::shots
