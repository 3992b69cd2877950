#include "runtime/ui/TQuarvoUIBridge.h"
#include "support/QuarvoTest.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

using namespace quarvo;

class TQuarvoUIBridgeTest : public QuarvoTest {};

TEST_F(TQuarvoUIBridgeTest, EmptySlotsAndTheCentreFallbacks) {
    TQuarvoUIBridge& b = QuarvoUIBridge();
    EXPECT_FALSE(b.UIOnShowProtokoll);
    EXPECT_EQ(b.UICurrentActiveForm(), nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(b.UICurrentActiveCenter(), QPoint(screen.width() / 2, screen.height() / 2));

    QWidget main;
    main.setGeometry(100, 50, 400, 300);
    ApplicationMainForm = &main;
    const QRect r = main.frameGeometry();
    EXPECT_EQ(b.UICurrentActiveCenter(), QPoint(r.left() + r.width() / 2, r.top() + r.height() / 2));
    EXPECT_EQ(GetModalOrMainForm(), &main);

    b.UIOnGetCurrentActiveCenter = [] { return QPoint(7, 8); };
    b.UIOnGetCurrentActiveForm = [&main] { return &main; };
    EXPECT_EQ(b.UICurrentActiveCenter(), QPoint(7, 8));
    EXPECT_EQ(b.UICurrentActiveForm(), &main);
}
