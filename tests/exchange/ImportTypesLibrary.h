// The system library of the import window tests: the default sources with the fixture types of
// tests/fixtures/syslib/imports/ laid over them ("SEPBORE" with an SEP 1 layer table, samples and its SEP import
// filter; "SNDBORE" with data sequences).
#pragma once

#include "editors/SystemLibraryOverlay.h"

#include <QTemporaryDir>

namespace quarvo::test {

// Writes the sources into AFolder and returns its path, for EditorTest::SystemLibrarySources; ASyslibFolder is the
// fixture's generated library.
inline QString ImportTypesLibrarySources(const QTemporaryDir& AFolder, const QString& ASyslibFolder) {
    WriteSystemLibrarySources(AFolder.path(), {SystemLibraryOverlayFolder(QStringLiteral("imports"))});
    // the first start only adds missing files to the library the fixture generated already
    GenerateSystemLibrary(AFolder.path(), ASyslibFolder);
    return AFolder.path();
}

} // namespace quarvo::test
