// The program's own system library for tests: generated from resources/syslib/ into a temporary folder, with the
// configuration's system library folder pointing at it. Header-only: it needs the source folder that every test
// executable is compiled with (QUARVO_SOURCE_DIR).
#pragma once

#include "config/TQClass_QuarvoConfig.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "platform/Paths.h"
#include "support/QuarvoTest.h"

#include <QDir>
#include <QTemporaryDir>

namespace quarvo::test {

// The folder of the system library sources.
inline QString SystemLibrarySourceFolder() {
    return QStringLiteral(QUARVO_SOURCE_DIR "/resources/syslib");
}

// Makes the global configuration (when there is none) and sets its system library folder, with a trailing "/".
inline void UseSystemLibraryFolder(const QString& AFolder) {
    if (!QuarvoConfig) QuarvoConfig = CreateRoot<TQClass_QuarvoConfig>().release();
    QuarvoConfig->GetConfigSystem()->SyslibFolder = IncludeTrailingPathDelimiter(AFolder);
}

// Writes the default system library into AFolder (created when missing).
inline void GenerateDefaultSystemLibrary(const QString& AFolder) {
    GenerateSystemLibrary(SystemLibrarySourceFolder(), AFolder);
}

// A fixture with the default system library in a fresh temporary folder (SyslibFolder, ending with "/") that the
// configuration names as its system library folder. Nothing is loaded yet.
class SystemLibraryTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(FTempFolder.isValid());
        SyslibFolder = FTempFolder.path() + QStringLiteral("/SYSLIB/");
        GenerateDefaultSystemLibrary(SyslibFolder);
        UseSystemLibraryFolder(SyslibFolder);
    }

    QTemporaryDir FTempFolder;
    QString SyslibFolder;
};

// A fixture with an empty system library folder (Folder, ending with "/") that the configuration names, and a
// global dictionary registration without items.
class EmptyDictionaryLibraryTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(FTemp.isValid());
        Folder = FTemp.path() + QStringLiteral("/SYSLIB/");
        QDir().mkpath(Folder);
        UseSystemLibraryFolder(Folder);
        QuarvoDictionaryRegistration = CreateRoot<TQClass_DictionaryRegistration>().release();
        Registration = QuarvoDictionaryRegistration;
    }

    QTemporaryDir FTemp;
    QString Folder;
    TQClass_DictionaryRegistration* Registration = nullptr;
};

} // namespace quarvo::test
