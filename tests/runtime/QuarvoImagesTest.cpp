#include "runtime/ui/QuarvoImages.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoRootPath.h"
#include "platform/Messages.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "runtime/ui/DesktopPrograms.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "support/DesktopFolders.h"
#include "support/QuarvoTest.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>

#include <utility>
#include <vector>

using namespace quarvo;

namespace {

QImage Rendered(const QIcon& Icon, int Size = PropertyImageSize, QIcon::Mode Mode = QIcon::Normal) {
    return Icon.pixmap(QSize(Size, Size), Mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Lets the event loop run for Ms milliseconds.
void Wait(int Ms) {
    QEventLoop loop;
    QTimer::singleShot(Ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

class QuarvoImagesTest : public QuarvoTest {};

TEST_F(QuarvoImagesTest, ListsHaveTheFixedCountsAndTheCombinedListInterleavesDisabledRenderings) {
    GLOBAL_Images = new TGLOBAL_Images;
    const TGLOBAL_Images& m = *GLOBAL_Images;
    EXPECT_EQ(m.ImageCollection_ClassicIcons.Count(), 687);
    EXPECT_EQ(m.ImageCollection_ClassicIcons.IndexOf("000F"), 0);
    EXPECT_EQ(m.ImageCollection_ClassicIcons.IndexOf("686F"), 686);
    EXPECT_EQ(m.VIL_PropertyImages_Classic.size(), 687);
    EXPECT_EQ(m.VIL_PropertyImages_Classic_Disabled.size(), 686);
    EXPECT_EQ(m.VIL_PropertyImages_Combined.size(), 1372);
    EXPECT_EQ(m.ImageCollection_States.Names, QStringList({"001F", "002F", "003F", "004F", "005F"}));
    EXPECT_EQ(m.VIL_Quarvo_CheckStateImageList.size(), 5);
    EXPECT_EQ(m.VIL_PropertyImages_Modern.size(), 620);
    EXPECT_EQ(m.VIL_PropertyImages_Modern_Disabled.size(), 620);
    EXPECT_EQ(m.VIL_MethodsModern.size(), 170);

    for (int n : {0, 5, 685}) {
        EXPECT_EQ(Rendered(m.VIL_PropertyImages_Combined[2 * n]), Rendered(m.VIL_PropertyImages_Classic[n])) << n;
        EXPECT_EQ(Rendered(m.VIL_PropertyImages_Combined[2 * n + 1]),
                  Rendered(m.VIL_PropertyImages_Classic_Disabled[n]))
            << n;
    }
    EXPECT_NE(Rendered(m.VIL_PropertyImages_Classic_Disabled[5]), Rendered(m.VIL_PropertyImages_Classic[5]));
    // The pictures differ by index, and the SVG icons draw at any size, disabled ones disabled.
    EXPECT_NE(Rendered(m.VIL_PropertyImages_Classic[5]), Rendered(m.VIL_PropertyImages_Classic[6]));
    EXPECT_EQ(Rendered(m.VIL_MethodsModern[3], 48).size(), QSize(48, 48));
    EXPECT_EQ(Rendered(m.VIL_PropertyImages_Modern_Disabled[7]),
              m.VIL_PropertyImages_Modern[7].pixmap(QSize(16, 16), QIcon::Disabled).toImage().convertToFormat(
                  QImage::Format_ARGB32));
}

TEST_F(QuarvoImagesTest, RunTimeListsAndTheirReferencesLiveWithTheModule) {
    EXPECT_EQ(PropertyImages, nullptr);
    GLOBAL_Images = new TGLOBAL_Images;
    ASSERT_NE(MethodImages48, nullptr);
    EXPECT_EQ(MethodImages48->size(), 170);
    EXPECT_EQ(MethodImages48Masked->size(), 170);
    EXPECT_TRUE(ExtraImages48->isEmpty());
    EXPECT_EQ(Images32->size(), 4);
    EXPECT_EQ(Rendered((*Images32)[3], 32).size(), QSize(32, 32));
    EXPECT_EQ(PropertyImages, &GLOBAL_Images->VIL_PropertyImages_Classic);
    EXPECT_EQ(PropertyImagesDisabled, &GLOBAL_Images->VIL_PropertyImages_Classic_Disabled);
    EXPECT_EQ(CheckStateImages, &GLOBAL_Images->VIL_Quarvo_CheckStateImageList);
    EXPECT_FALSE(GLOBAL_Images->MissingFileImage().isNull());
    // White is the transparent colour of the masked list only: the strip placeholders have white corners (52 is an
    // index without a name, so it keeps its placeholder).
    const QImage plain = Rendered((*MethodImages48)[52], 48);
    const QImage masked = Rendered((*MethodImages48Masked)[52], 48);
    EXPECT_EQ(plain.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(qAlpha(masked.pixel(0, 0)), 0);
    EXPECT_EQ(masked.pixel(24, 24), plain.pixel(24, 24));

    delete GLOBAL_Images;
    GLOBAL_Images = nullptr;
    EXPECT_EQ(MethodImages48, nullptr);
    EXPECT_EQ(PropertyImages, nullptr);
    EXPECT_EQ(Images32, nullptr);
}

TEST_F(QuarvoImagesTest, APictureMeasuresTheSameBeforeAndAfterItIsMade) {
    GLOBAL_Images = new TGLOBAL_Images;
    const QList<QSize> Asked{{48, 48}, {16, 16}, {100, 20}, {20, 100}, {0, 0}, {200, 200}};
    for (const QIcon& Icon : {(*MethodImages48)[7], (*MethodImages48Masked)[160], (*Images32)[2], (*PropertyImages)[3]}) {
        QList<QSize> Before;
        for (const QSize& Size : Asked) Before << Icon.actualSize(Size);
        (void)Rendered(Icon);
        QList<QSize> After;
        for (const QSize& Size : Asked) After << Icon.actualSize(Size);
        EXPECT_EQ(Before, After);
    }
}

TEST_F(QuarvoImagesTest, TheIconTableGivesEveryNamedIndexAnIconThatTheThemeDraws) {
    EXPECT_EQ(ImageIconTableErrors(), QStringList());
    EXPECT_EQ(UnmappedImageIndexes(), QStringList());
    InstallIconTheme();
    const QStringList Names = ImageIconTableIconNames();
    ASSERT_GT(Names.size(), 100);
    for (const QString& Name : Names)
        for (int Size : {PropertyImageSize, Image32Size, MethodImageSize})
            EXPECT_FALSE(CheckedThemeIcon(Name, Size).isNull()) << Name << " at " << Size;
    // The program's own icons are drawn for both grids of the theme.
    for (const QString& Name : Names.filter(QRegularExpression(QStringLiteral("^quarvo-"))))
        for (const char* Grid : {"16", "32"})
            EXPECT_TRUE(
                QSvgRenderer(QStringLiteral(":/icons/quarvo/%1/%2.svg").arg(QLatin1String(Grid), Name)).isValid())
                << Name << " in " << Grid;
}

TEST_F(QuarvoImagesTest, EveryListShowsTheIconOfItsIndexAtItsSize) {
    GLOBAL_Images = new TGLOBAL_Images;
    const TGLOBAL_Images& m = *GLOBAL_Images;
    struct Row {
        const QIcon& Icon;
        int Size;
        const char* Name;
    };
    const Row Rows[] = {
        {(*MethodImages48)[int(CDB_MethodImages::MI_ProjektOpen)], 48, "folder-open"},
        {(*MethodImages48Masked)[int(CDB_MethodImages::MI_Schnitt)], 48, "quarvo-cross-section"},
        {m.VIL_MethodsModern[int(CDB_MethodImages::MI_Lageplan)], 64, "quarvo-site-plan"},
        {(*PropertyImages)[int(CPR_PropertiesImages::PR_Borehole)], 16, "quarvo-borehole"},
        {(*PropertyImages)[int(CPR_PropertiesImages::I_DataBaseOpen)], 16, "network-server-database"},
        {m.VIL_PropertyImages_Modern[int(CPR_PropertiesImages::PR_Well)], 40, "quarvo-well"},
        {(*CheckStateImages)[1], 16, "quarvo-check-checked"},
        {(*Images32)[1], 32, "dialog-warning"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        EXPECT_EQ(R.Icon.name(), QLatin1String(R.Name));
        const QImage Image = Rendered(R.Icon, R.Size);
        EXPECT_EQ(Image.size(), QSize(R.Size, R.Size));
        EXPECT_EQ(Image, Rendered(QIcon::fromTheme(QLatin1String(R.Name)), R.Size));
    }
    // Drawn at any size, a picture of the theme is the largest square that fits.
    const QIcon& Well = m.VIL_PropertyImages_Modern[int(CPR_PropertiesImages::PR_Well)];
    EXPECT_EQ(Well.actualSize(QSize(100, 20)), QSize(20, 20));
    EXPECT_EQ(Well.pixmap(QSize(100, 20)).size(), QSize(20, 20));
    // An index without a name keeps its numbered placeholder.
    EXPECT_TRUE((*PropertyImages)[176].name().isEmpty());
    EXPECT_FALSE(Rendered((*PropertyImages)[176]).isNull());
}

TEST_F(QuarvoImagesTest, DisabledPicturesAreTheDisabledRenderingsOfTheSameIcon) {
    GLOBAL_Images = new TGLOBAL_Images;
    const QImage Disabled = Rendered(QIcon::fromTheme(QStringLiteral("quarvo-check-checked")), 16, QIcon::Disabled);
    ASSERT_NE(Disabled, Rendered(QIcon::fromTheme(QStringLiteral("quarvo-check-checked"))));
    // Marked "disabled" in the table: the disabled list item and the state image of a disabled checked node.
    EXPECT_EQ(Rendered((*PropertyImages)[int(CPR_PropertiesImages::PR_CheckedDis)]), Disabled);
    EXPECT_EQ(Rendered((*CheckStateImages)[3]), Disabled);
    const int Borehole = int(CPR_PropertiesImages::PR_Borehole);
    const QIcon Theme = QIcon::fromTheme(QStringLiteral("quarvo-borehole"));
    EXPECT_EQ(Rendered((*PropertyImagesDisabled)[Borehole]), Rendered(Theme, 16, QIcon::Disabled));
    EXPECT_EQ(Rendered(GLOBAL_Images->VIL_PropertyImages_Modern_Disabled[Borehole], 32),
              Rendered(Theme, 32, QIcon::Disabled));
}

TEST_F(QuarvoImagesTest, AnIconThatCannotBeDrawnIsNoneAndItsNameIsLoggedOnce) {
    InstallIconTheme();
    const QStringList Paths = QIcon::themeSearchPaths();
    const auto RestorePaths = qScopeGuard([&] { QIcon::setThemeSearchPaths(Paths); });
    // A folder of the program's theme with a broken and an empty picture.
    QTemporaryDir Folder;
    QDir(Folder.path()).mkpath(QStringLiteral("quarvo/16"));
    QFile::copy(QStringLiteral(":/icons/quarvo/index.theme"), Folder.filePath(QStringLiteral("quarvo/index.theme")));
    for (const auto& [File, Content] : {std::pair{"quarvo-broken-test", "<svg xmlns=\"http://www.w3.org/2000/svg\" <<"},
                                        std::pair{"quarvo-empty-test", "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                                                       "viewBox=\"0 0 16 16\"/>"}}) {
        QFile Svg(Folder.filePath(QStringLiteral("quarvo/16/%1.svg").arg(QLatin1String(File))));
        ASSERT_TRUE(Svg.open(QIODevice::WriteOnly));
        Svg.write(Content);
    }
    QIcon::setThemeSearchPaths(QStringList(Folder.path()) + Paths);

    static QStringList Logged;
    Logged.clear();
    const QtMessageHandler Previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& Text) { Logged << Text; });
    const auto RestoreHandler = qScopeGuard([&] { qInstallMessageHandler(Previous); });
    for (const char* Name : {"quarvo-broken-test", "quarvo-empty-test", "no-such-icon-test"})
        for (int Time = 0; Time < 2; ++Time) EXPECT_TRUE(CheckedThemeIcon(QLatin1String(Name), 16).isNull()) << Name;
    // The picture reader writes its own lines about the broken file; the program's line comes once a name.
    for (const char* Name : {"quarvo-broken-test", "quarvo-empty-test", "no-such-icon-test"})
        EXPECT_EQ(Logged.filter(QStringLiteral("The icon %1 ").arg(QLatin1String(Name))).size(), 1)
            << Name << " in " << Logged.join(u'\n');
    EXPECT_FALSE(CheckedThemeIcon(QStringLiteral("quarvo-borehole"), 16).isNull());
}

TEST_F(QuarvoImagesTest, ResourcesAreFoundByNameAndAMissingOneRaises) {
    const QImage strip = LoadPNGResourceBitmap("METHODIMAGES03");
    EXPECT_EQ(strip.size(), QSize(10 * 48, 48));
    EXPECT_EQ(LoadPNGResourceBitmap("images32").size(), QSize(4 * 32, 32));
    EXPECT_THROW(LoadPNGResourceBitmap("NOSUCHPICTURE"), EResNotFound);
    EXPECT_TRUE(LoadMetafileResource("NOSUCHPICTURE").isNull());
    EXPECT_TRUE(ExtractProgramIconBitmap("/bin/sh", 48, 48).isNull());
}

TEST_F(QuarvoImagesTest, TheSixEffectsFollowTheTable) {
    using enum TTransitionKind;
    using enum TTransitionDirection;
    EXPECT_EQ(TransitionEffect(1), nullptr);
    CreateTransitionEffects();
    struct Row {
        TTransitionKind Kind;
        TTransitionDirection Direction;
        int Duration;
        bool SlideOut;
        int Band;
    };
    const Row rows[] = {{tk_Slide, td_Right, 500, false, 0}, {tk_Slide, td_Left, 500, true, 0},
                        {tk_Wipe, td_Inward, 300, false, 0}, {tk_Wipe, td_Left, 200, false, 10},
                        {tk_Slide, td_Left, 500, false, 0},  {tk_Slide, td_Right, 500, true, 0}};
    for (int i = 0; i < 6; ++i) {
        const TQuarvoTransitionEffect* e = TransitionEffect(i + 1);
        ASSERT_NE(e, nullptr) << i;
        EXPECT_EQ(e->Kind(), rows[i].Kind) << i;
        EXPECT_EQ(e->Direction(), rows[i].Direction) << i;
        EXPECT_EQ(e->Duration(), rows[i].Duration) << i;
        EXPECT_EQ(e->SlideOut(), rows[i].SlideOut) << i;
        EXPECT_EQ(e->SmoothBandWidth(), rows[i].Band) << i;
    }
    EXPECT_EQ(TransitionEffect(0), nullptr);
    EXPECT_EQ(TransitionEffect(7), nullptr);
    FreeTransitionEffects();
    EXPECT_EQ(TransitionEffect(1), nullptr);
}

TEST_F(QuarvoImagesTest, AnEffectAnimatesOnlyWhileTheSwitchIsOn) {
    CreateTransitionEffects();
    QStackedWidget stack;
    stack.resize(200, 100);
    auto* first = new QLabel("first");
    auto* second = new QLabel("second");
    stack.addWidget(first);
    stack.addWidget(second);
    stack.show();
    const auto overlays = [&] { return stack.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size() - 2; };

    CurrentUserInterfaceEffects = false;
    EXPECT_FALSE(TransitionEffect(4)->Enabled());
    TransitionEffect(4)->Execute(&stack, second);
    EXPECT_EQ(stack.currentWidget(), second);
    EXPECT_EQ(overlays(), 0);

    CurrentUserInterfaceEffects = true;
    for (int n = 1; n <= 6; ++n) {
        QWidget* page = stack.currentWidget() == first ? second : first;
        TransitionEffect(n)->Execute(&stack, page);
        EXPECT_EQ(stack.currentWidget(), page) << n;
        EXPECT_EQ(overlays(), 1) << n;   // a running effect is cut short by the next
        Wait(20);
    }
    Wait(600);
    EXPECT_EQ(overlays(), 0);
    EXPECT_EQ(GetContainerForm(), nullptr);
    MainFormContainer = &stack;
    EXPECT_EQ(GetContainerForm(), stack.currentWidget());
}

TEST_F(QuarvoImagesTest, MenuCaptionAndShortcutAndColourParts) {
    ::QAction item;
    SetMenuItemCaptionShortCut(&item, "Save|sCtrl+S");
    EXPECT_EQ(item.text(), "Save");
    EXPECT_EQ(item.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    SetMenuItemCaptionShortCut(&item, "");
    EXPECT_EQ(item.text(), "Save");
    EXPECT_EQ(item.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    SetMenuItemCaptionShortCut(&item, "Open");
    EXPECT_EQ(item.text(), "Open");
    EXPECT_TRUE(item.shortcut().isEmpty());

    const quint32 color = 0x00030201;   // red 1, green 2, blue 3
    EXPECT_EQ(ColorRed(color), 1);
    EXPECT_EQ(ColorGreen(color), 2);
    EXPECT_EQ(ColorBlue(color), 3);
    EXPECT_EQ(ColorBlue(0xFFFFFFFF), 0xFF);
}

// The desktop's programs come from desktop entries in the data folders and from the association lists; a folder
// of the test stands for each of the four places.
TEST_F(QuarvoImagesTest, AFileHasAProgramWhenTheDesktopRegistersOneForItsKind) {
    const test::TDesktopFolders desktop;
    const auto write = [&](const char* AFile, const QByteArray& AText) { desktop.Write(QLatin1String(AFile), AText); };
    // a desktop that registers nothing opens nothing, although the type database knows the kinds
    for (const char* ext : {"txt", "pdf", "csv"}) EXPECT_FALSE(HasFileAssociation(ext)) << ext;

    write("XDG_DATA_DIRS/applications/editor.desktop",
          "# an editor\n[Desktop Entry]\nType=Application\nName=Editor\nName[de]=Editor\nExec=editor %f\n"
          "MimeType=text/plain;\n[Desktop Action New]\nMimeType=application/pdf;\n");
    write("XDG_DATA_DIRS/applications/hidden.desktop",
          "[Desktop Entry]\nType=Application\nExec=hidden\nHidden=true\nMimeType=image/png;\n");
    write("XDG_DATA_DIRS/applications/link.desktop", "[Desktop Entry]\nType=Link\nURL=x\nMimeType=image/png;\n");
    write("XDG_DATA_HOME/applications/tools/viewer.desktop", "[Desktop Entry]\nType=Application\nExec=viewer\n");
    EXPECT_TRUE(HasFileAssociation("txt"));
    EXPECT_TRUE(HasFileAssociation(".TXT"));
    EXPECT_TRUE(HasFileAssociation("csv")) << "a text editor opens every kind of text";
    EXPECT_FALSE(HasFileAssociation("pdf")) << "a type of another group is no type of the program";
    EXPECT_FALSE(HasFileAssociation("png")) << "a hidden entry and a link are no programs";
    EXPECT_FALSE(HasFileAssociation("qzxnosuchtype"));
    EXPECT_FALSE(HasFileAssociation(""));
    EXPECT_EQ(DesktopProgramsForMimeTypes({QStringLiteral("text/plain")}), QStringList{"editor.desktop"});

    // the association lists: a default of the user (the entry in a subfolder), a removal by the system
    write("XDG_CONFIG_HOME/mimeapps.list",
          "[Default Applications]\napplication/pdf=tools-viewer.desktop;missing.desktop\n");
    write("XDG_CONFIG_DIRS/mimeapps.list", "[Removed Associations]\ntext/plain=editor.desktop;\n");
    EXPECT_EQ(DesktopProgramsForMimeTypes({QStringLiteral("application/pdf"), QStringLiteral("text/plain")}),
              QStringList{"tools-viewer.desktop"})
        << "the editor is removed for plain text";
    EXPECT_TRUE(HasFileAssociation("pdf"));
    EXPECT_FALSE(HasFileAssociation("txt"));
    EXPECT_TRUE(DesktopProgramsForMimeTypes({QString()}).isEmpty());
}

TEST_F(QuarvoImagesTest, FileTypesFromTheTypeDatabase) {
    for (const char* ext : {"txt", "png", "pdf"}) {
        const QString bare = GetFileTypeDescription(ext);
        EXPECT_FALSE(bare.isEmpty()) << ext;
        EXPECT_EQ(GetFileTypeDescription(QStringLiteral(".") + ext), bare) << ext;
    }
    EXPECT_EQ(GetFileTypeDescription("qzxnosuchtype"), "");
    EXPECT_EQ(GetFileTypeDescription(""), "");
    EXPECT_EQ(GetFileTypeDescription("."), "");
}

TEST_F(QuarvoImagesTest, AProgramThatCannotStartRaisesWithTheCommandLine) {
    for (bool wait : {true, false}) {
        const QString commandLine = "/nonexistent/quarvo-no-such-program --flag";
        try {
            RunProgram(commandLine, 1, wait);
            ADD_FAILURE() << "no error, wait " << wait;
        } catch (const EQuarvoError& E) {
            EXPECT_TRUE(E.Message.startsWith(commandLine + "\n")) << E.Message;
            EXPECT_GT(E.Message.size(), commandLine.size() + 1) << E.Message;
        }
    }
}

TEST_F(QuarvoImagesTest, ArgumentsReachTheProgramUnchangedAndNoShellRuns) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A shell would end the command at ";" and run the substitutions in the current folder; without one, touch
    // gets one file name.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QString name = dir.filePath("a;b $(touch injected) `touch injected` & c");
    RunProgram("/usr/bin/touch \"" + name + "\"", 1, true);
    QDir::setCurrent(previous);
    EXPECT_TRUE(QFile::exists(name));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({QFileInfo(name).fileName()}));
}

TEST_F(QuarvoImagesTest, MemoryFiguresAgainstTheBaseline) {
    // The heap's figure follows a large block (a sanitizer's heap reports nothing: then only the rules below).
    const quint32 before = GetAllocatedMemory();
    std::vector<char> block(8 << 20, 1);
    if (before > 0) {
        EXPECT_GE(GetAllocatedMemory(), before + (8u << 20) - 4096);
    }
    block.clear();
    block.shrink_to_fit();

    MemoryBaseline = 0xFFFFFFFF;
    EXPECT_GE(GetMemoryUsagePercent(), 0);
    EXPECT_LE(GetMemoryUsagePercent(), 100);
    EXPECT_GT(GetMemoryReserve(), 0);
    // Before the main window stores the baseline, the percentage divides by 1 and the reserve may go below 0.
    MemoryBaseline = 1;
    EXPECT_LE(GetMemoryReserve(), 1);
    EXPECT_GE(GetMemoryUsagePercent(), 0);
    MemoryBaseline = 0;
    EXPECT_GE(GetMemoryUsagePercent(), 0);
}

namespace {
class TMessageCounter : public QWidget {
public:
    QList<QEvent::Type> Types;
    QList<std::pair<qint64, qint64>> Params;
    bool event(QEvent* e) override {
        if (e->type() >= QEvent::User) {
            Types << e->type();
            if (auto* m = dynamic_cast<QuarvoMessageEvent*>(e)) Params.append({qint64(m->WParam), qint64(m->LParam)});
        }
        return QWidget::event(e);
    }
};
} // namespace

TEST_F(QuarvoImagesTest, ClassHelpIsACommandMessageToTheMainWindow) {
    PostClassHelpRequest(441);   // no main window: nothing
    TMessageCounter main;
    ApplicationMainForm = &main;
    PostClassHelpRequest(441);
    QCoreApplication::processEvents();
    EXPECT_EQ(main.Types, QList<QEvent::Type>({RegisterWindowMessage("Quarvo-MQ3")}));
    ASSERT_EQ(main.Params.size(), 1);
    EXPECT_EQ(main.Params[0], std::make_pair(qint64(83), qint64(441)));
}
