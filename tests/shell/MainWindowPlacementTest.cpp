// Where the demo's real main window comes up: its frame, title bar included, inside the screen's available area at
// the first start and over a stored placement whose frame would leave it (a window larger than the area keeps its
// size, its title bar in the area). On the xcb platform the window manager
// frames the window some time after it is shown. (A stored placement inside the area is restored as it stands:
// TQuarvoOMTest.)
#include "core/QuarvoRegistry.h"
#include "logs/DemoFirstStart.h"

#include <QScreen>
#include <QtTest/QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

const QString MainKey = QStringLiteral("ChildWindows\\QUARVOMAIN");

// The frame's top-left corner lies in the area, and so do its right and bottom edges where the frame fits: a window
// larger than the area keeps its size.
bool Inside(const QRect& AFrame, const QRect& AArea) {
    return AArea.contains(AFrame.topLeft()) && (AFrame.width() > AArea.width() || AFrame.right() <= AArea.right()) &&
           (AFrame.height() > AArea.height() || AFrame.bottom() <= AArea.bottom());
}

// The window once its frame is known (the frame strut of a window that is not framed yet is empty).
bool Framed(const QWidget& AWindow) {
    return AWindow.frameGeometry() != AWindow.geometry();
}

QString Text(const QRect& ARect) {
    return QStringLiteral("%1,%2 %3x%4").arg(ARect.x()).arg(ARect.y()).arg(ARect.width()).arg(ARect.height());
}

class MainWindowPlacementTest : public DemoFirstStartTest {};

TEST_F(MainWindowPlacementTest, TheFrameComesUpInsideTheAvailableArea) {
    FirstStart();
    ASSERT_FALSE(HasFatalFailure());
    const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
    const auto Profile = [](const QRect& AClient) {
        return QLatin1Char('[') + GetMonitorLayoutKey() +
               QStringLiteral("]\r\nTop=%1\r\nLeft=%2\r\nHeight=%3\r\nWidth=%4\r\nWindowState=1\r\n")
                   .arg(AClient.top())
                   .arg(AClient.left())
                   .arg(AClient.height())
                   .arg(AClient.width());
    };
    const struct {
        const char* Name;
        QString Stored; // empty: none, as at the first start
    } Cases[] = {
        {"the first start", QString()},
        {"the client area at the corner, as the window was stored with its title bar above the screen",
         Profile(QRect(Area.left() + 1, Area.top() + 1, 1024, 700))},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        UserRegWriteString(MainKey, QString(), QStringLiteral("PositionProfile"), C.Stored);
        StartWindow();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(QTest::qWaitFor([&] { return Framed(*Window); }, 10000)) << "no frame";
        // a window moved into the area gets there when the window system has placed it again
        const bool Placed = QTest::qWaitFor([&] { return Inside(Window->frameGeometry(), Area); }, 10000);
        EXPECT_TRUE(Placed) << Text(Window->frameGeometry()).toStdString() << " in " << Text(Area).toStdString();
        Window.reset();
    }
    EXPECT_EQ(Shown, QStringList());
}

} // namespace
