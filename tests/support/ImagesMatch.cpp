/*
 * Judges a drawn picture by the share of its pixels that lie outside a channel tolerance. The
 * update mode returns before any reference is read, and a missing reference or an unequal size
 * ends the check before the pixel loop. The difference picture is filled while counting but
 * reaches the disk only when the share is too high.
 */
#include "support/ImagesMatch.h"

#include <QDir>
#include <QFileInfo>
#include <cstdlib>

namespace quarvo::test {

::testing::AssertionResult ImagesMatchFile(const QImage& Actual, const QString& ReferencePath, int MaxChannelDelta,
                                           double MaxDifferingPercent) {
    const QImage actual = Actual.convertToFormat(QImage::Format_ARGB32);
    // An unset or non-numeric variable reads as 0, so it leaves the comparison on.
    if (qEnvironmentVariableIntValue("QUARVO_UPDATE_REFERENCE_IMAGES") == 1) {
        QDir().mkpath(QFileInfo(ReferencePath).absolutePath());
        if (!actual.save(ReferencePath, "PNG"))
            return ::testing::AssertionFailure() << "cannot write the reference " << ReferencePath.toStdString();
        return ::testing::AssertionSuccess();
    }
    QImage reference;
    if (!reference.load(ReferencePath))
        return ::testing::AssertionFailure() << "no reference picture " << ReferencePath.toStdString()
                                             << " (QUARVO_UPDATE_REFERENCE_IMAGES=1 writes it)";
    reference = reference.convertToFormat(QImage::Format_ARGB32);
    const QString stem = QDir::temp().filePath(QFileInfo(ReferencePath).completeBaseName());
    // The loop below reads both pictures at the same coordinates, which is valid only for equal
    // sizes.
    if (reference.size() != actual.size()) {
        actual.save(stem + QStringLiteral("-actual.png"), "PNG");
        return ::testing::AssertionFailure()
               << "size " << actual.width() << "x" << actual.height() << " against the reference's "
               << reference.width() << "x" << reference.height() << "; actual picture in "
               << (stem + QStringLiteral("-actual.png")).toStdString();
    }
    QImage difference(actual.size(), QImage::Format_ARGB32);
    qint64 differing = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb r = reference.pixel(x, y);
            // The worst channel decides, alpha included: (10,20,30) against (12,20,25) at equal
            // alpha gives 5, which differs at a tolerance of 4 but not of 5.
            const int delta = std::max({std::abs(qRed(a) - qRed(r)), std::abs(qGreen(a) - qGreen(r)),
                                        std::abs(qBlue(a) - qBlue(r)), std::abs(qAlpha(a) - qAlpha(r))});
            const bool differs = delta > MaxChannelDelta;
            if (differs) ++differing;
            // Maps brightness 0..255 to 64..191, a flattened reference on which the red stands
            // out.
            const int grey = qGray(r) / 2 + 64;
            difference.setPixel(x, y, differs ? qRgb(255, 0, 0) : qRgb(grey, grey, grey));
        }
    // 3 differing pixels of 200x100 give 0.015 %; the limit is inclusive, so 0.0 passes only
    // without a differing pixel.
    const double percent = 100.0 * double(differing) / std::max<qint64>(1, qint64(actual.width()) * actual.height());
    if (percent <= MaxDifferingPercent) return ::testing::AssertionSuccess();
    actual.save(stem + QStringLiteral("-actual.png"), "PNG");
    difference.save(stem + QStringLiteral("-difference.png"), "PNG");
    return ::testing::AssertionFailure() << differing << " pixels (" << percent << " %) differ by more than "
                                         << MaxChannelDelta << " from " << ReferencePath.toStdString()
                                         << "; actual and difference in " << stem.toStdString() << "-*.png";
}

} // namespace quarvo::test
