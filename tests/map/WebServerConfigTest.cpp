// The user's list of web map servers: one entry's exchange file written and read back through the file dialogs, the
// type read from the file, the validity of an entry, the list kept in the user registry, a downloaded list, and
// the question for an empty list. The web-tile cache page of layouts.
#include "dictionaries/ui/BoundFrame.h"
#include "map/model/TQClass_VYRA_WebServerConfig.h"
#include "map/ui/frames/TQFRM_WebCacheConfig.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQuarvoStream.h"
#include "core/TTQ_ValidInfo.h"
#include "document/TQClass_PortalConfig.h"
#include "platform/StringList.h"
#include "runtime/io/TQuarvoHTTP.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/MethodTestSupport.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// The tests drive the web server list through real exchange files, stored defaults and in-memory
// streams while a handler answers each dialog in code. They share three globals, ExecModalHandler,
// QuarvoConfig and QuarvoHTTP, so the fixture creates just the missing ones and removes its own
// again at the end. A test first calls Answer, and UseUnreachableUpdateServer where a download
// could start, and only then the step that may open a dialog. Texts of dialogs other than file
// dialogs collect in Asked, so an empty Asked proves that no question came up.
class WebServerConfigTest : public QuarvoTest {
protected:
    void TearDown() override {
        // The handler made by Answer holds a pointer to this fixture, so it must not outlive the
        // test.
        ExecModalHandler = nullptr;
        // Only an object this fixture made is deleted; one that was already there stays for its
        // owner. The client goes before the configuration, the reverse of their creation.
        if (FMadeHTTP) {
            delete QuarvoHTTP;
            QuarvoHTTP = nullptr;
        }
        if (FMadeConfig) {
            delete QuarvoConfig;
            QuarvoConfig = nullptr;
        }
        QuarvoTest::TearDown();
    }
    // File dialogs choose AFile; every other dialog is recorded and answered with AAnswer.
    void Answer(const QString& AFile, int AAnswer = mrNo) {
        ExecModalHandler = [this, AFile, AAnswer](QDialog& ADialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&ADialog)) {
                // The handler stands in for the dialog's own run, so the file has to be selected
                // before Accepted is returned; the caller then finds it as if a user had picked
                // it.
                files->selectFile(AFile);
                return int(QDialog::Accepted);
            }
            Asked << DialogText(ADialog);
            return AAnswer;
        };
    }
    // An update server that answers nothing (the port is closed).
    void UseUnreachableUpdateServer() {
        if (!QuarvoConfig) {
            // release() gives the object up to the global pointer, and the flag makes TearDown the
            // one that deletes it.
            QuarvoConfig = CreateRoot<TQClass_QuarvoConfig>().release();
            FMadeConfig = true;
        }
        QuarvoConfig->GetConfigSystem()->UpdateServer = QStringLiteral("https://127.0.0.1:9");
        if (!QuarvoHTTP) {
            QuarvoHTTP = new TQuarvoHTTP;
            FMadeHTTP = true;
        }
    }
    static void AddServer(TQClass_VYRA_WebServerSettings& ASettings, const QString& AName, TVYRALayerType AType) {
        auto* config = ASettings.VYRA_WebServerConfigs()->AddClassToCollection<TQClass_VYRA_WebServerConfig>();
        config->SetDisplayName(AName);
        // The name also ends the address, so an entry has both values that ClassIsValid asks for.
        config->SetURL(QStringLiteral("https://maps.example.test/") + AName);
        config->SetServerType(AType);
    }

    QTemporaryDir Folder;
    QStringList Asked;
    bool FMadeConfig = false;
    bool FMadeHTTP = false;
};

TEST_F(WebServerConfigTest, TheClassesHaveTheirNumbersAndTheSettingsTheirStream) {
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(1561), TQClass_VYRA_WebServerConfig::Class());
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(1562), TQClass_VYRA_WebServerConfigs::Class());
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(1563), TQClass_VYRA_WebServerSettings::Class());
    auto settings = CreateRoot<TQClass_VYRA_WebServerSettings>();
    // The call needs a variable for this argument; its value afterwards is not checked.
    quint16 old = 0;
    const TSTMIdf idf = settings->GetStmIdf(old);
    EXPECT_EQ(idf.STM_ID, QStringLiteral("QuarvoWMSConfiguration"));
    EXPECT_DOUBLE_EQ(idf.HiAsReal(), 1.1);
    auto entry = CreateRoot<TQClass_VYRA_WebServerConfig>();
    // A new entry starts as WMS, while reading a list without a type line gives WMTS, so the two
    // defaults differ.
    EXPECT_EQ(entry->ServerType(), TVYRALayerType::lt_WMS);
    EXPECT_EQ(entry->GetUserClassName(), GetText(1042));
}

TEST_F(WebServerConfigTest, AnExportedEntryReadsBackWithoutItsComment) {
    auto entry = CreateRoot<TQClass_VYRA_WebServerConfig>();
    entry->SetDisplayName(QStringLiteral("Basemap"));
    entry->SetURL(QStringLiteral("https://tiles.example.test/wmts"));
    entry->SetServerType(TVYRALayerType::lt_WMTS);
    entry->SetComment(QStringLiteral("kept only here"));
    const QString file = Folder.filePath(QStringLiteral("Basemap.srv"));
    // One path answers both the export and the later import dialog, so the import reads exactly
    // what the export wrote.
    Answer(file);
    ASSERT_TRUE(entry->ExportQuarvoClass());
    TStringList lines;
    lines.LoadFromFile(file);
    // The exact count matters: a comment written to the file would make a fourth line.
    ASSERT_EQ(lines.Count(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("DisplayName=Basemap"));
    EXPECT_EQ(lines[1], QStringLiteral("URL=https://tiles.example.test/wmts"));
    EXPECT_EQ(lines[2], QStringLiteral("Type=WMTS"));

    auto list = CreateRoot<TQClass_VYRA_WebServerConfigs>();
    // The imported entry comes back as an object the caller owns, typed as the base class, hence
    // the cast before its values are read.
    std::unique_ptr<TQ_Quarvo> imported = list->ImportQuarvoClass();
    auto* read = dynamic_cast<TQClass_VYRA_WebServerConfig*>(imported.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->DisplayName(), QStringLiteral("Basemap"));
    EXPECT_EQ(read->URL(), QStringLiteral("https://tiles.example.test/wmts"));
    EXPECT_EQ(read->ServerType(), TVYRALayerType::lt_WMTS);
    EXPECT_TRUE(read->Comment().isEmpty());

    // a cancelled dialog exports and imports nothing
    ExecModalHandler = [](QDialog&) { return int(QDialog::Rejected); };
    EXPECT_FALSE(entry->ExportQuarvoClass());
    EXPECT_EQ(list->ImportQuarvoClass(), nullptr);
}

TEST_F(WebServerConfigTest, TheTypeLineGivesTheKindAndAnEntryNeedsNameAndAddress) {
    struct Case {
        const char* Type; // nullptr: no line
        TVYRALayerType Expected;
    };
    // Case does not matter: "TmS" gives TMS. An empty type and a missing line both give WMTS, and
    // since a new entry starts as WMS, this shows that the assignment sets the type even without a
    // line.
    for (const Case c : {Case{"wms", TVYRALayerType::lt_WMS}, Case{"TmS", TVYRALayerType::lt_TMS},
                         Case{"WMTS", TVYRALayerType::lt_WMTS}, Case{"", TVYRALayerType::lt_WMTS},
                         Case{nullptr, TVYRALayerType::lt_WMTS}}) {
        TStringList lines;
        lines.Add(QStringLiteral("DisplayName=A"));
        lines.Add(QStringLiteral("URL=u"));
        if (c.Type) lines.Add(QStringLiteral("Type=") + QLatin1String(c.Type));
        auto entry = CreateRoot<TQClass_VYRA_WebServerConfig>();
        // The list has no comment line, so this text must survive the assignment.
        entry->SetComment(QStringLiteral("stays"));
        entry->AssignFromKeyValueList(lines);
        EXPECT_EQ(entry->ServerType(), c.Expected) << (c.Type ? c.Type : "(none)");
        EXPECT_EQ(entry->Comment(), QStringLiteral("stays"));
    }
    auto entry = CreateRoot<TQClass_VYRA_WebServerConfig>();
    entry->SetDisplayName(QStringLiteral("A"));
    TTQ_ValidInfo info;
    // The name is set and the address still empty, so the refusal comes from the address alone.
    EXPECT_FALSE(entry->ClassIsValid(entry.get(), info));
    EXPECT_EQ(info.ErrorNumber, 10811);
    entry->SetURL(QStringLiteral("u"));
    TTQ_ValidInfo valid;
    EXPECT_TRUE(entry->ClassIsValid(entry.get(), valid));
}

TEST_F(WebServerConfigTest, AStoredListIsTakenWithoutQuestionAndADownloadedListReplacesTheList) {
    // With no server to reach, an attempted download would throw, so PrepareFromConfig returning
    // normally shows that the stored list was enough.
    UseUnreachableUpdateServer();
    auto stored = CreateRoot<TQClass_VYRA_WebServerSettings>();
    AddServer(*stored, QStringLiteral("Stored"), TVYRALayerType::lt_TMS);
    // Saving must come before PrepareFromConfig. A second settings object does the reading, so the
    // entry can only arrive through the stored defaults.
    stored->SaveToDefaults();
    Answer(QString(), mrYes);
    auto settings = CreateRoot<TQClass_VYRA_WebServerSettings>();
    settings->PrepareFromConfig();
    EXPECT_TRUE(Asked.isEmpty());
    ASSERT_EQ(settings->VYRA_WebServerConfigs()->Count(), 1);
    EXPECT_EQ(settings->VYRA_WebServerConfigs()->Config(0)->DisplayName(), QStringLiteral("Stored"));

    // the list the update server offers: a class stream of the settings
    auto offered = CreateRoot<TQClass_VYRA_WebServerSettings>();
    AddServer(*offered, QStringLiteral("One"), TVYRALayerType::lt_WMS);
    AddServer(*offered, QStringLiteral("Two"), TVYRALayerType::lt_WMTS);
    TQuarvoStream bytes;
    // The stream must be open before the settings are written to it.
    bytes.open(QIODevice::ReadWrite);
    offered->SaveQuarvoClassToStream(bytes);
    QByteArray data = bytes.Bytes();
    // QBuffer works on the array it is given without copying it, so the array has to live as long
    // as the buffer.
    QBuffer download(&data);
    download.open(QIODevice::ReadOnly);
    settings->LoadServerList(download);
    // One stored entry plus two offered would be three if the lists were merged; two means the old
    // one is gone.
    ASSERT_EQ(settings->VYRA_WebServerConfigs()->Count(), 2);
    EXPECT_EQ(settings->VYRA_WebServerConfigs()->Config(1)->ServerType(), TVYRALayerType::lt_WMTS);

    // something else than a server list changes nothing
    QByteArray other = QByteArrayLiteral("<html>not found</html>");
    QBuffer wrong(&other);
    wrong.open(QIODevice::ReadOnly);
    // The load has to fail before the present entries are given up, so both are still there.
    EXPECT_ANY_THROW(settings->LoadServerList(wrong));
    EXPECT_EQ(settings->VYRA_WebServerConfigs()->Count(), 2);
}

TEST_F(WebServerConfigTest, AnEmptyListAsksBeforeDownloadingAndAFailedDownloadLeavesItEmpty) {
    UseUnreachableUpdateServer();
    Answer(QString(), mrNo);
    auto settings = CreateRoot<TQClass_VYRA_WebServerSettings>();
    // Answering no returns without an exception although the server is unreachable, so no transfer
    // was tried.
    settings->PrepareFromConfig();
    ASSERT_EQ(Asked.size(), 1);
    EXPECT_TRUE(Asked[0].contains(QStringLiteral("WMS, WMTS or TMS"))) << Asked[0].toStdString();
    EXPECT_EQ(settings->VYRA_WebServerConfigs()->Count(), 0);

    Asked.clear();
    // The list is still empty, so the same object asks again, and this time yes starts the
    // transfer.
    Answer(QString(), mrYes);
    EXPECT_ANY_THROW(settings->PrepareFromConfig()); // the client reports the failed transfer
    EXPECT_EQ(settings->VYRA_WebServerConfigs()->Count(), 0);
}

TEST_F(WebServerConfigTest, TheCachePageWritesItsValuesAndItsHintFollowsTheTyping) {
    // The class lookup below depends on this registration, so it comes first.
    RegisterProgramPropertyFrames();
    auto config = CreateRoot<TQClass_WebCacheConfig>();
    EXPECT_EQ(QuarvoFrameClasses().FindClass(config.get(), nullptr), TQFRM_WebCacheConfig::Class());
    // Set before the frame is bound, so the 60 in the hint shows that binding reads the object.
    config->SetExpirationTime(60);
    auto frame = Bound<TQFRM_WebCacheConfig>(config.get());
    EXPECT_EQ(frame->LB_RefreshExpiration->text(), GetTextFmt(10183, {QStringLiteral("60")}));
    EXPECT_FALSE(frame->Check_RenewExpiration->isChecked());

    // No Enter or change of focus follows, so the value must reach the configuration from the text
    // change itself.
    frame->Edit_ExpirationTime->setText(QStringLiteral("1440"));
    EXPECT_EQ(config->ExpirationTime(), 1440u);
    EXPECT_EQ(frame->LB_RefreshExpiration->text(), GetTextFmt(10183, {QStringLiteral("1440")}));
    frame->Check_RenewExpiration->click();
    EXPECT_TRUE(config->RenewExpirationTime());
}

} // namespace
} // namespace quarvo::test
