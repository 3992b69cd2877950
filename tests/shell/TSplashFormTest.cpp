/*
 * Checks TSplashForm in its two modes, the plain splash and the information window, by looking up
 * child widgets by object name and reading their text and visibility. IsInfo chooses the mode and
 * AsInfo reports it; the tests that show a window themselves use a fresh one on the stack. For the
 * modal case, a lambda in ExecModalHandler receives the dialog that ShowInfoWindow opens and notes
 * its mode.
 */
#include "shell/TSplashForm.h"

#include "base/QuarvoTexts.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoBuild.h"
#include "support/QuarvoTest.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

using namespace quarvo;

namespace {

class SplashFormTest : public QuarvoTest {
protected:
    static QLabel* Label(QWidget& W, const char* Name) { return W.findChild<QLabel*>(QLatin1String(Name)); }
    static QToolButton* ClosePicture(QWidget& W) { return W.findChild<QToolButton*>(QStringLiteral("img_Close")); }
};

TEST_F(SplashFormTest, TheSplashShowsTheVersionButNeitherBuildLineNorClosePicture) {
    TSplashForm Splash;
    Splash.show();
    EXPECT_EQ(Splash.size(), QSize(820, 492));
    EXPECT_TRUE(Splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(Label(Splash, "lbl_Version")->text(), QStringLiteral("Quarvo 10.1"));
    EXPECT_FALSE(Label(Splash, "LBBuild")->isVisible());
    EXPECT_FALSE(ClosePicture(Splash)->isVisible());
    EXPECT_EQ(Splash.GetTimeCnt(), 0);
    Splash.IsInfo(false);
    EXPECT_FALSE(Splash.AsInfo());
}

TEST_F(SplashFormTest, TheInfoWindowShowsTheBuildLineAndClosesOnEscapeOrItsClosePicture) {
    const QString Build = TSplashForm::BuildText();
    EXPECT_TRUE(Build.startsWith(GetExeFileDescription() + QStringLiteral(": ") + QuarvoBuildID() +
                                 QStringLiteral("  Date: ")))
        << Build;
    // Counts the characters after the last space. In "Date: 02.01.2027" the size is 16 and the
    // last space is at 5, so 16 - 5 - 1 = 10.
    EXPECT_EQ(Build.size() - Build.lastIndexOf(QLatin1Char(' ')) - 1, 10) << "a date dd.mm.yyyy at the end";

    // Each way of closing needs its own window, because a closed one could not show that the
    // second way works too.
    for (const bool ByEscape : {true, false}) {
        SCOPED_TRACE(ByEscape ? "Escape" : "close picture");
        TSplashForm Info;
        Info.IsInfo(true);
        Info.show();
        EXPECT_TRUE(Info.AsInfo());
        EXPECT_EQ(Label(Info, "LBBuild")->text(), TSplashForm::BuildText());
        EXPECT_TRUE(Label(Info, "LBBuild")->isVisible());
        ASSERT_TRUE(ClosePicture(Info)->isVisible());
        if (ByEscape)
            QTest::keyClick(&Info, Qt::Key_Escape);
        else
            ClosePicture(Info)->click();
        EXPECT_FALSE(Info.isVisible());
    }
}

TEST_F(SplashFormTest, TheInfoWindowIsShownModallyInInformationMode) {
    bool Info = false;
    ExecModalHandler = [&](QDialog& D) {
        // The cast to a reference throws for a dialog of another class. Info starts as false, so
        // the test also fails when the handler is never called.
        Info = dynamic_cast<TSplashForm&>(D).AsInfo();
        return mrNone;
    };
    ShowInfoWindow();
    EXPECT_TRUE(Info);
}

} // namespace
