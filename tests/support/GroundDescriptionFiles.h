// A ground-description configuration as the program finds it: written to its table's ".UGL" file in a folder and
// loaded into the program's configurations.
#pragma once

#include "definitions/QuarvoSystemLibrary.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "support/StreamRoundTrip.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace quarvo::test {

// Call it inside ASSERT_NO_FATAL_FAILURE: it asserts that the file was written and the configuration loaded.
inline void InstallUGLConfiguration(const QString& AFolder, const QString& ATable, TQClass_UGL_Conf& AConf) {
    QFile file(AFolder + QLatin1Char('/') + ATable + QStringLiteral(".UGL"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(StoredBytes(AConf));
    file.close();
    SystemLibraryHooks().Run(TSystemLibraryHook::slh_CreateUGLConfigs);
    QuarvoUGLConfigs->CheckLoadUGL(AFolder + QLatin1Char('/'), ATable);
    ASSERT_NE(QuarvoUGLConfigs->FindUGL(ATable), nullptr);
}

} // namespace quarvo::test
