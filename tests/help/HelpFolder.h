// A help folder for the tests of the help: pages of a language folder and archives written with the program's ZIP
// layer, the configuration pointing at it, and the help service made over it.
#pragma once

#include "base/QuarvoLanguages.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQ_Quarvo.h"
#include "help/HelpPages.h"
#include "help/TQ_QuarvoHelpService.h"
#include "help/TQ_QuarvoHelpTopic.h"
#include "runtime/io/QuarvoZip.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace quarvo::test {

class HelpFolderTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Temp.isValid());
        Folder = Temp.path() + QStringLiteral("/help/");
        QDir().mkpath(Folder);
        QuarvoConfig = CreateRoot<TQClass_QuarvoConfig>().release();
        QuarvoConfig->LocalRTFFolder = Folder;
        CurrentUILanguage = TResourceLanguage::gstr_english;
        ExecModalHandler = [this](QDialog& D) {
            for (QLabel* Label : D.findChildren<QLabel*>())
                if (!Label->text().isEmpty()) Messages << Label->text().simplified();
            Captions << D.windowTitle();
            return int(mrOk);
        };
    }
    void TearDown() override {
        Service.reset();
    }

    void WriteFile(const QString& Name, const QByteArray& Data) {
        QDir().mkpath(QFileInfo(Folder + Name).path());
        QFile File(Folder + Name);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Data);
    }
    void WritePage(const QString& LanguageFolder, int ID, const QString& Text) {
        WriteFile(LanguageFolder + QLatin1Char('/') + PageName(ID), HelpPage(Text));
    }
    void WriteArchive(const QString& Name, const QString& Keyword, const std::map<int, QString>& Pages) {
        WriteFile(Name, HelpArchive(Temp.path(), Keyword, Pages));
    }
    TQ_QuarvoHelpService& MakeService() {
        Service = std::make_unique<TQ_QuarvoHelpService>();
        return *Service;
    }

    QTemporaryDir Temp;
    QString Folder;
    QStringList Messages;   // the texts of the dialogs shown, white space simplified
    QStringList Captions;
    std::unique_ptr<TQ_QuarvoHelpService> Service;
};

} // namespace quarvo::test
