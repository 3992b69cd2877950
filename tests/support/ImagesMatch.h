// Compares a drawn picture with a reference PNG of tests/fixtures/graphics/: the sizes must be equal, and at most
// MaxDifferingPercent of the pixels may differ in a colour channel by more than MaxChannelDelta. On a mismatch the
// actual picture and a difference picture (differing pixels red on grey) are written to the test's temporary
// folder and named in the failure. With QUARVO_UPDATE_REFERENCE_IMAGES=1 the reference is written from the actual
// picture instead, and the comparison succeeds.
//
//   EXPECT_TRUE(ImagesMatch(image, "world-page.png", 0, 0.0));
#pragma once

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

namespace quarvo::test {

::testing::AssertionResult ImagesMatchFile(const QImage& Actual, const QString& ReferencePath, int MaxChannelDelta,
                                           double MaxDifferingPercent);

#ifdef QUARVO_SOURCE_DIR
inline ::testing::AssertionResult ImagesMatch(const QImage& Actual, const QString& ReferenceName, int MaxChannelDelta,
                                              double MaxDifferingPercent) {
    return ImagesMatchFile(Actual, QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/graphics/") + ReferenceName,
                           MaxChannelDelta, MaxDifferingPercent);
}
#endif

} // namespace quarvo::test
