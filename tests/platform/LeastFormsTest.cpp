// The least forms that stay in the program: every QUARVO_LEAST_FORM marker below src/ with the later work that
// completes it. A marker that appears, changes its text or goes away without this table changing fails the test, so
// that completing a least form also takes its line out here, and a new one names its completing work.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct TLeastForm {
    const char* File;      // below src/
    const char* Marker;    // the text of the marker
    const char* LaterWork; // the work that completes it
};

// Every least form of the program is completed: a marker added later names its work here.
const std::vector<TLeastForm> RemainingLeastForms = {};

using TMarkerCounts = std::map<std::pair<std::string, std::string>, int>;

// Every marker of the sources by file and text, with how often it stands there, and the number of files read. The
// macro's own header, whose comment shows an example, is left out.
TMarkerCounts MarkersInSources(int& AFilesRead) {
    AFilesRead = 0;
    const QString root = QStringLiteral(QUARVO_SOURCE_DIR "/src/");
    const QRegularExpression marker(QStringLiteral(R"re(QUARVO_LEAST_FORM\(\s*"((?:[^"\\]|\\.)*)"\s*\))re"));
    TMarkerCounts found;
    QDirIterator files(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = path.mid(root.size());
        if (relative == QLatin1String("platform/LeastForm.h")) continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        ++AFilesRead;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto it = marker.globalMatch(text); it.hasNext();)
            ++found[{relative.toStdString(), it.next().captured(1).toStdString()}];
    }
    return found;
}

TEST(LeastForms, TheRemainingMarkersAreExactlyThoseOfTheTableEachWithItsLaterWork) {
    TMarkerCounts listed;
    for (const TLeastForm& form : RemainingLeastForms) {
        EXPECT_GT(std::string(form.LaterWork).size(), 0u) << form.File << ": " << form.Marker;
        ++listed[{form.File, form.Marker}];
    }
    int filesRead = 0;
    const TMarkerCounts found = MarkersInSources(filesRead);
    ASSERT_GT(filesRead, 1000) << "the sources below " << QUARVO_SOURCE_DIR << " were not read";
    for (const auto& [key, count] : found)
        EXPECT_EQ(listed.count(key) ? listed.at(key) : 0, count)
            << "a marker in the sources that the table does not list: " << key.first << ": " << key.second;
    for (const auto& [key, count] : listed)
        EXPECT_EQ(found.count(key) ? found.at(key) : 0, count)
            << "a marker of the table that the sources no longer hold: " << key.first << ": " << key.second;
}

} // namespace
