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

namespace {

struct TLeastForm {
    const char* File;      // below src/
    const char* Marker;    // the text of the marker
    const char* LaterWork; // the work that completes it
};

const TLeastForm RemainingLeastForms[] = {
    {"document/legacy/OlderElementSettings.cpp", "the settings converter of the older report columns",
     "Older reports: the settings converter of the older report columns"},
    {"editors/objectdata/TBAS_EDITOR_Loading.cpp", "the data-sequence panel of the object type (data sequences)",
     "Object types: the installer, the database structure update, the database-layer dialogs, the object-type and "
     "data-sequence type pages"},
    {"elements/TQClass_VYRA_LayerConfig.cpp", "the mini layout rendered for one object of the map layer",
     "Map layers: the mini layout of a layer object"},
    {"shell/TQuarvoMethodHandler.cpp", "the window class of each command, registered by the subsystem that owns it",
     "the window classes that the later subsystems register for their commands; the command walk lists the commands "
     "still without one"},
};

using TMarkerCounts = std::map<std::pair<std::string, std::string>, int>;

// Every marker of the sources by file and text, with how often it stands there. The macro's own header, whose
// comment shows an example, is left out.
TMarkerCounts MarkersInSources() {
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
    const TMarkerCounts found = MarkersInSources();
    ASSERT_FALSE(found.empty()) << "no marker found below " << QUARVO_SOURCE_DIR;
    for (const auto& [key, count] : found)
        EXPECT_EQ(listed.count(key) ? listed.at(key) : 0, count)
            << "a marker in the sources that the table does not list: " << key.first << ": " << key.second;
    for (const auto& [key, count] : listed)
        EXPECT_EQ(found.count(key) ? found.at(key) : 0, count)
            << "a marker of the table that the sources no longer hold: " << key.first << ": " << key.second;
}

} // namespace
