// The language menu of the real main window, chosen with the mouse from the File menu's button.
#include "support/MainWindowFixture.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "runtime/text/TQClass_StringResources.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace quarvo::test {
namespace {

class LanguageMenuTest : public MainWindowTest {
protected:
    void BeforeStart() override {
        ExecModalHandler = [this](QDialog& ADialog) {
            for (QLabel* Label : ADialog.findChildren<QLabel*>())
                if (!Label->text().isEmpty()) Shown << Label->text();
            return mrOk;
        };
    }
    QStringList Shown;
};

// The language menu of the File menu offers the eight languages. The program's tables hold English texts only:
// choosing another language switches to it (the data's texts follow it) and says once that the program's own texts
// stay English; English says nothing.
TEST_F(LanguageMenuTest, ChoosingALanguageWithoutTextsOfTheProgramSaysSo) {
    Shown.clear();
    auto* FileButton = Window->findChild<QToolButton*>(QStringLiteral("BT_Filemenu"));
    auto* FileMenu = Window->findChild<QMenu*>(QStringLiteral("FilePopup"));
    ASSERT_TRUE(FileButton && FileMenu);
    const auto Entry = [](QMenu* AMenu, const QString& AName) -> QAction* {
        for (QAction* Item : AMenu->actions())
            if (Item->objectName() == AName) return Item;
        return nullptr;
    };
    const auto Choose = [&](const QString& AName) {
        QTest::mouseClick(FileButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_TRUE(FileMenu->isVisible());
        QAction* Languages = Entry(FileMenu, QStringLiteral("CmdFileLanguage"));
        ASSERT_TRUE(Languages && Languages->menu());
        // the pointer rests on the entry, and the submenu opens after the menu's short delay
        QTest::mouseMove(FileMenu, FileMenu->actionGeometry(Languages).center());
        QTest::mouseClick(FileMenu, Qt::LeftButton, {}, FileMenu->actionGeometry(Languages).center());
        QMenu* Offered = Languages->menu();
        for (int Waited = 0; !Offered->isVisible() && Waited < 2000; Waited += 20) QTest::qWait(20);
        ASSERT_TRUE(Offered->isVisible());
        EXPECT_EQ(Offered->actions().size(), 8);
        QAction* Item = Entry(Offered, AName);
        ASSERT_NE(Item, nullptr) << AName.toStdString();
        QTest::mouseClick(Offered, Qt::LeftButton, {}, Offered->actionGeometry(Item).center());
        QCoreApplication::processEvents();
    };
    const auto Bare = [](QString AText) { return AText.remove(QRegularExpression(QStringLiteral("\\s"))); };
    const auto Said = [&](const QString& ALanguage) {
        const QString Expected = Bare(GetTextFmt(11205, {ALanguage, ALanguage}));
        return std::count_if(Shown.cbegin(), Shown.cend(),
                             [&](const QString& AText) { return Bare(AText) == Expected; });
    };

    Choose(QStringLiteral("CmdFileLanguage1"));
    EXPECT_EQ(CurrentUILanguage, TResourceLanguage::gstr_german);
    EXPECT_EQ(Said(GetText(4315)), 1) << Shown.join(QLatin1Char('\n')).toStdString();
    Shown.clear();
    Choose(QStringLiteral("CmdFileLanguage2"));
    EXPECT_EQ(CurrentUILanguage, TResourceLanguage::gstr_english);
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(HasUILanguageTexts(TResourceLanguage::gstr_english));
    for (TResourceLanguage Other : {TResourceLanguage::gstr_german, TResourceLanguage::gstr_france,
                                    TResourceLanguage::gstr_dutch, TResourceLanguage::gstr_automatic})
        EXPECT_FALSE(HasUILanguageTexts(Other)) << int(Other);
}

} // namespace
} // namespace quarvo::test
