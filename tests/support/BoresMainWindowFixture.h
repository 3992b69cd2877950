// The real main window of a first start with the demo project beside a second SQLite database "Bores" for SEP1
// boreholes, for the tests of the commands that carry objects from one database into the other: the system library
// gains the conversion object types "SSGSTDV1" and "ABDBSEP3" beside the program's own, "Bores" has SSGSTDV1
// registered, the SEP3 dictionaries of the conversion are loaded, and (unless WithConversionFile is false) the
// standard conversion file tests/fixtures/syslib/conversion/ABDBSEP3.CNV lies in the configuration folder. Every
// modal dialog is answered with OK, its text recorded in Shown, as are the errors the program shows.
#pragma once

#include "config/TQClass_QuarvoConfig.h"
#include "database/object/TQClass_Database.h"
#include "editors/EditorTestSupport.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/MainWindowStart.h"
#include "shell/QuarvoInstallation.h"
#include "shell/TQuarvoOM.h"
#include "support/InstallationDatabase.h"
#include "support/ObjectConverterFixture.h"
#include "support/QuarvoTest.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace quarvo::test {

class BoresMainWindowTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        Data = Folder.path() + QLatin1Char('/');
        const QStringList Arguments{QStringLiteral("-af") + Folder.path()};
        QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) { Shown << QString::fromUtf8(E.what()); };
        InitQuarvoConfig(Arguments);
        CreateFirstStartInstallation(Data, SystemLibrarySourceFolder(),
                                     QStringLiteral(QUARVO_SOURCE_DIR "/resources/demo/demo.json"));
        DoneQuarvoConfig();
        ASSERT_EQ(Shown, QStringList());
        PrepareInstallation();
        if (HasFatalFailure()) return;
        // then the system library gains two object types of the conversion, as by an object-type update
        const QString Sources = Data + QStringLiteral("sources");
        AddConversionObjectTypes(SystemLibrarySourceFolder(), Sources, {"SSGSTDV1", "ABDBSEP3"});
        GenerateSystemLibrary(Sources, Data + QStringLiteral("SYSLIB/"));
        AddSQLiteDatabase(Data, QStringLiteral("Bores"));
        if (WithConversionFile) {
            ASSERT_TRUE(QFile::copy(ConversionObjectTypesFolder() + QLatin1Char('/') + StandardConversionFileName,
                                    Data + QStringLiteral("CONFIG/") + StandardConversionFileName));
        }

        ExecModalHandler = [this](QDialog& ADialog) {
            Shown << DialogText(ADialog);
            return int(mrOk);
        };
        Window = std::make_unique<TQuarvoOM>(Arguments);
        Window->show();
        WaitForStart(*Window);
        ASSERT_TRUE(Window->FinalInitDone()) << Window->LastStartError().toStdString();
        Window->DatabaseRoot()->TreeViewUI_ExpandNode(false);
        Bores().TreeViewUI_ExpandNode(false);
        ASSERT_TRUE(Bores().DatabaseIsOpen()) << Shown.join(QLatin1Char('\n')).toStdString();
        Demo().TreeViewUI_ExpandNode(false);
        LoadSEP3Dictionaries(*QuarvoDictionaryRegistration, QuarvoConfig->GetConfigSystem()->SyslibFolder,
                             ConversionDictionaries());
        ASSERT_TRUE(BoresDatabase().OBJECTTYPE_Register(QStringLiteral("SSGSTDV1"), nullptr, {}));
    }
    void TearDown() override {
        Window.reset();
        FreeReleasedForms();
        QuarvoTest::TearDown();
    }

    // The installation of the first start before the conversion's part is added and the window starts.
    virtual void PrepareInstallation() {}

    TQOMDB_Database& Node(const char* AName) const {
        TQOMDB_Database* Found = Window->DatabaseRoot()->FindDatabaseByName(QLatin1String(AName));
        if (!Found) throw Exception(QStringLiteral("no database node ") + QLatin1String(AName));
        return *Found;
    }
    TQOMDB_Database& Bores() const { return Node("Bores"); }
    TQOMDB_Database& Demo() const { return Node("Demo"); }
    TQClass_Database& BoresDatabase() const { return *Bores().GetDatabase(); }
    TQClass_Database& DemoDatabase() const { return *Demo().GetDatabase(); }

    bool WithConversionFile = true;
    QTemporaryDir Folder;
    // the data folder, with its closing slash
    QString Data;
    std::unique_ptr<TQuarvoOM> Window;
    QStringList Shown;
};

} // namespace quarvo::test
