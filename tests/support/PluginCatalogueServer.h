// The plug-in catalogue served by a loopback HTTPS server that the installation names as its download server: the
// fixture of the tests of the online catalogue, in a folder of the test with the fixtures' QUARVO.INI and the
// configuration read for it, and the bodies that the server hands out.
#pragma once

#include "config/TQClass_QuarvoConfig.h"
#include "core/TQuarvoStream.h"
#include "runtime/io/QuarvoZip.h"
#include "runtime/io/TQuarvoHTTP.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "shell/TQClass_PluginConfiguration.h"
#include "support/LoopbackHttpsServer.h"
#include "support/QuarvoTest.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace quarvo::test {

// The class JSON of a program plug-in's configuration, as a catalogue entry's config.json holds it; its description
// is the name with " tool".
inline QByteArray PluginConfigJson(const QString& AGUID, const QString& AName, const QString& AVersion) {
    auto Config = CreateRoot<TQClass_PluginConfiguration>();
    Config->SetPVString(4, AGUID);
    Config->SetPVString(2, AVersion);
    Config->SetPluginType(TPluginType::pt_ExePlugin);
    Config->DisplayNameLocalizeStrings()->SetString(TResourceLanguage::gstr_automatic, AName);
    Config->DescriptionLocalizeStrings()->SetString(TResourceLanguage::gstr_automatic, AName + QStringLiteral(" tool"));
    return Config->SaveToClassJSONString().toUtf8();
}

// A zip package of one entry, as a catalogue entry's plugin.zip.
inline QByteArray PluginZipBytes(const QString& AEntry, const QByteArray& AContent) {
    TQuarvoStream Stream;
    Stream.SetBytes(AContent);
    ZipStreamInPlace(Stream, AEntry);
    return Stream.Bytes();
}

class PluginCatalogueServerTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Dir.isValid());
        ASSERT_TRUE(QFile::copy(FixturePath(QStringLiteral("QUARVO.INI")), Dir.filePath(QStringLiteral("QUARVO.INI"))));
        InitQuarvoConfig({QStringLiteral("-af") + Dir.path()});
    }
    // Starts the server and names it as the download server; whether the catalogue's base address is set.
    bool StartServer() {
        if (!Server.Start()) return false;
        QuarvoHTTP = new TQuarvoHTTP;
        QuarvoConfig->GetConfigSystem()->UpdateServer =
            TQClass_QuarvoConfigSystem::CheckedUpdateServer(Server.Address());
        return !TQClass_PluginContainer::PluginBaseAddress().isEmpty();
    }
    // The body that the server hands out for that path below "/plugins/".
    QByteArray& Served(const QString& APath) { return Server.Files[QStringLiteral("/plugins/") + APath]; }

    QTemporaryDir Dir;
    TLoopbackHttpsServer Server{Dir.path()};
};

} // namespace quarvo::test
