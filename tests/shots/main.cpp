// quarvo_shots: a picture of every window and drawing of the program, one PNG file a scene (ShotScenes.cpp).
//
//   quarvo_shots [--check] [--shard I/N] [--shuffle SEED] FOLDER [SCENE...]
//                                             runs the scenes (all without names), writes FOLDER/<scene>.png and
//                                             prints each file written; --check then reads every file back; with
//                                             --shard only the scenes of shard I of N (1 <= I <= N); with
//                                             --shuffle in an order drawn from SEED (a whole number), else in
//                                             the order of the list
//   quarvo_shots --check-only FOLDER NAME...   reads back FOLDER/<name>.png for each name, nothing is run
//
// The pictures are made alike on every machine: the offscreen platform at 96 dots per inch, the Fusion style, the
// DejaVu fonts of fonts-dejavu-core loaded from their files (and standing in for the families that forms and data
// name), the C locale, English texts, and fresh user folders, so that the run starts as a new user's first start
// does. A dialog that no scene asked for is answered with Cancel and reported, and its scene counts as failed (its
// picture is still written). A file read back must exist, hold a picture and not be of one colour throughout. The
// exit status is 0 when every scene went well (and its file read back well), 1 otherwise, 2 for a wrong call.
#include "ShotScenes.h"

#include "core/QuarvoRegistry.h"
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "runtime/text/TQClass_StringResources.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "support/RegisterAllClassIds.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <random>
#include <vector>

using namespace quarvo;
using namespace quarvo::shots;

namespace {

const char* const FontFolder = "/usr/share/fonts/truetype/dejavu/";
const char* const FontFiles[] = {"DejaVuSans.ttf",          "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf",
                                 "DejaVuSansMono-Bold.ttf", "DejaVuSerif.ttf",     "DejaVuSerif-Bold.ttf"};

void Say(const QString& Line) {
    std::fprintf(stdout, "%s\n", qPrintable(Line));
    std::fflush(stdout);
}

void Complain(const QString& Line) {
    std::fprintf(stderr, "%s\n", qPrintable(Line));
}

// The same platform, locale and time zone on every machine; set before the application object reads them.
void FixEnvironment() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    qputenv("QT_SCALE_FACTOR", "1");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");
    qputenv("TZ", "Europe/Berlin");
    qputenv("QUARVO_ANSI_CODEPAGE", "1252");
    tzset();
}

// Fresh user folders: the registry, the program data and the temporary files of this run only.
bool UseFreshUserFolders(const QTemporaryDir& Home) {
    for (const char* Var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
        const QString Dir = Home.path() + QLatin1Char('/') + QString::fromLatin1(Var).toLower();
        if (!QDir().mkpath(Dir)) return false;
        qputenv(Var, Dir.toLocal8Bit());
    }
    // The runtime folder is the user's alone.
    QFile::setPermissions(Home.path() + QStringLiteral("/xdg_runtime_dir"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qunsetenv("QUARVO_REGISTRY_FILE");
    return true;
}

// The DejaVu fonts from their files, as the application font and in place of the families the program names.
bool UseFixedFonts() {
    for (const char* File : FontFiles) {
        const QString Path = QLatin1String(FontFolder) + QLatin1String(File);
        if (QFontDatabase::addApplicationFont(Path) < 0) {
            Complain(QStringLiteral("The font %1 could not be loaded (Debian package fonts-dejavu-core).").arg(Path));
            return false;
        }
    }
    for (const char* Family : {"MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2", "Segoe UI", "Tahoma", "Arial",
                               "Verdana", "Helvetica", "Calibri", "Sans Serif"})
        QFont::insertSubstitution(QLatin1String(Family), QStringLiteral("DejaVu Sans"));
    for (const char* Family : {"Courier New", "Courier", "Consolas", "Monospace"})
        QFont::insertSubstitution(QLatin1String(Family), QStringLiteral("DejaVu Sans Mono"));
    for (const char* Family : {"Times New Roman", "Times", "Serif"})
        QFont::insertSubstitution(QLatin1String(Family), QStringLiteral("DejaVu Serif"));
    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setPixelSize(12);
    QApplication::setFont(Font);
    return true;
}

// The offscreen platform reports each window that asks it for something it cannot do (propagateSizeHints,
// say); nothing of the pictures depends on that, and the rest is passed on.
QtMessageHandler PlatformMessages = nullptr;
void DropPlatformLimits(QtMsgType Type, const QMessageLogContext& Context, const QString& Message) {
    if (Message.startsWith(QStringLiteral("This plugin does not support"))) return;
    if (PlatformMessages) PlatformMessages(Type, Context, Message);
}

// A dialog that no scene asked for (an error on the way, say) is answered with Cancel, reported and counted.
void AnswerUnexpectedDialogs(const QString& Scene, int& Count) {
    ExecModalHandler = [&Scene, &Count](QDialog& Dialog) {
        ++Count;
        QStringList Texts;
        for (const QLabel* Label : Dialog.findChildren<QLabel*>())
            if (!Label->text().isEmpty()) Texts << Label->text().simplified();
        Complain(QStringLiteral("%1: a dialog came up and was cancelled: %2: %3")
                     .arg(Scene, Dialog.windowTitle(), Texts.join(QLatin1Char(' '))));
        return mrCancel;
    };
}

// What is wrong with the picture file; empty when nothing is.
QString CheckPicture(const QString& Path) {
    const QFileInfo Info(Path);
    if (!Info.exists()) return QStringLiteral("not written");
    if (Info.size() == 0) return QStringLiteral("empty");
    const QImage Image(Path);
    if (Image.isNull()) return QStringLiteral("no picture");
    const QImage Pixels = Image.convertToFormat(QImage::Format_ARGB32);
    const QRgb First = Pixels.pixel(0, 0);
    for (int y = 0; y < Pixels.height(); ++y) {
        const auto* Line = reinterpret_cast<const QRgb*>(Pixels.constScanLine(y));
        for (int x = 0; x < Pixels.width(); ++x)
            if (Line[x] != First) return QString();
    }
    return QStringLiteral("of one colour throughout");
}

// Reads back the picture of each name; false when one is wrong, each fault named.
bool CheckPictures(const QString& Folder, const QStringList& Names) {
    bool Good = true;
    for (const QString& Name : Names) {
        const QString Path = Folder + QLatin1Char('/') + Name + QStringLiteral(".png");
        const QString Fault = CheckPicture(Path);
        if (Fault.isEmpty()) continue;
        Complain(QStringLiteral("%1: %2").arg(Path, Fault));
        Good = false;
    }
    return Good;
}

// The shard of a scene: by a hash of its name alone, so that a scene stays in its shard when others are added or
// removed, and every scene lies in exactly one shard of N.
int ShardOfScene(const QString& Name, int Shards) {
    quint32 Hash = 2166136261u; // FNV-1a over the name's UTF-8 bytes
    for (const char Byte : Name.toUtf8()) {
        Hash ^= quint8(Byte);
        Hash *= 16777619u;
    }
    return int(Hash % quint32(Shards)) + 1;
}

// "I/N" with 1 <= I <= N; false for anything else.
bool ParseShard(const QString& Text, int& Index, int& Shards) {
    const QStringList Parts = Text.split(QLatin1Char('/'));
    if (Parts.size() != 2) return false;
    bool IndexOk = false, ShardsOk = false;
    Index = Parts[0].toInt(&IndexOk);
    Shards = Parts[1].toInt(&ShardsOk);
    return IndexOk && ShardsOk && Shards >= 1 && Index >= 1 && Index <= Shards;
}

int Usage() {
    Complain(QStringLiteral("usage: quarvo_shots [--check] [--shard I/N] [--shuffle SEED] FOLDER [SCENE...]\n"
                            "       quarvo_shots --check-only FOLDER NAME..."));
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    FixEnvironment();
    QTemporaryDir Home(QDir::tempPath() + QStringLiteral("/quarvo-shots-XXXXXX"));
    if (!Home.isValid() || !UseFreshUserFolders(Home)) {
        Complain(QStringLiteral("The temporary user folders could not be created."));
        return 1;
    }
    PlatformMessages = qInstallMessageHandler(DropPlatformLimits);
    QApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarvo"));
    // The date, time and number formats the program starts with; without them the time patterns stay empty.
    FormatSettings = InvariantFormatSettings();
    QStringList Arguments = App.arguments().mid(1);
    const bool CheckOnly = !Arguments.isEmpty() && Arguments.first() == QStringLiteral("--check-only");
    const bool Check = CheckOnly || (!Arguments.isEmpty() && Arguments.first() == QStringLiteral("--check"));
    if (Check) Arguments.removeFirst();
    int ShardIndex = 1, Shards = 1;
    if (!CheckOnly && !Arguments.isEmpty() && Arguments.first() == QStringLiteral("--shard")) {
        Arguments.removeFirst();
        if (Arguments.isEmpty() || !ParseShard(Arguments.takeFirst(), ShardIndex, Shards)) return Usage();
    }
    std::optional<quint32> ShuffleSeed;
    if (!CheckOnly && !Arguments.isEmpty() && Arguments.first() == QStringLiteral("--shuffle")) {
        Arguments.removeFirst();
        bool SeedOk = false;
        if (!Arguments.isEmpty()) ShuffleSeed = Arguments.takeFirst().toUInt(&SeedOk);
        if (!SeedOk) return Usage();
    }
    // an option not named above (--help, or one out of order) is no folder to write into
    if (Arguments.isEmpty() || Arguments.first().startsWith(QLatin1Char('-'))) return Usage();
    const QString Folder = QDir::cleanPath(QDir::current().absoluteFilePath(Arguments.takeFirst()));
    if (CheckOnly) return Arguments.isEmpty() ? Usage() : CheckPictures(Folder, Arguments) ? 0 : 1;

    QStringList Names;
    for (const TShotScene& Scene : ShotScenes()) Names << QLatin1String(Scene.Name);
    for (const QString& Name : Arguments)
        if (!Names.contains(Name)) {
            Complain(
                QStringLiteral("There is no scene %1; the scenes are: %2").arg(Name, Names.join(QLatin1Char(' '))));
            return 2;
        }
    if (!Arguments.isEmpty()) Names = Arguments;
    if (Shards > 1) Names.removeIf([&](const QString& Name) { return ShardOfScene(Name, Shards) != ShardIndex; });
    if (!QDir().mkpath(Folder)) {
        Complain(QStringLiteral("The folder %1 could not be created.").arg(Folder));
        return 1;
    }

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    if (!UseFixedFonts()) return 1;
    test::RegisterAllClassIds();
    LoadStringResources();
    // English, also for the main window, which takes the language from the registry at its start.
    UserRegWriteInteger(QString(), QStringLiteral("System"), QStringLiteral("UserLId"), 9);
    SetUILanguageFromWindowsLanguage(9);

    bool Good = true;
    // The image module comes first, as at the program's start: the windows take their pictures from it.
    auto Images = std::make_unique<TGLOBAL_Images>();
    GLOBAL_Images = Images.get();
    QString Current;
    int Unexpected = 0;
    AnswerUnexpectedDialogs(Current, Unexpected);
    // The scenes in the order of the list, or shuffled by the seed, which is printed so that a failing order can
    // be run again.
    std::vector<const TShotScene*> Order;
    for (const TShotScene& Scene : ShotScenes())
        if (Names.contains(QLatin1String(Scene.Name))) Order.push_back(&Scene);
    if (ShuffleSeed) {
        Say(QStringLiteral("The scenes run in the order of seed %1.").arg(*ShuffleSeed));
        std::mt19937 Random(*ShuffleSeed);
        std::shuffle(Order.begin(), Order.end(), Random);
    }
    {
        TShotSession Session;
        for (const TShotScene* ScenePointer : Order) {
            const TShotScene& Scene = *ScenePointer;
            Current = QLatin1String(Scene.Name);
            const QString Path = Folder + QLatin1Char('/') + Current + QStringLiteral(".png");
            QFile::remove(Path);
            Unexpected = 0;
            try {
                Session.BeginScene();
                const QImage Image = Scene.Make(Session);
                if (!Image.save(Path, "PNG")) throw Exception(QStringLiteral("The file could not be written."));
                Say(Path);
            } catch (const std::exception& E) {
                Complain(QStringLiteral("%1: %2").arg(Current, ExceptionMessage(E)));
                Good = false;
            }
            try {
                Session.EndScene();
            } catch (const std::exception& E) {
                Complain(QStringLiteral("%1: after the scene: %2").arg(Current, ExceptionMessage(E)));
                Good = false;
            }
            // The picture stays for a look, but the scene did not go as a user's would.
            if (Unexpected > 0) Good = false;
        }
    }
    ExecModalHandler = nullptr;
    GLOBAL_Images = nullptr;
    Images.reset();
    if (Check && !CheckPictures(Folder, Names)) Good = false;
    return Good ? 0 : 1;
}
