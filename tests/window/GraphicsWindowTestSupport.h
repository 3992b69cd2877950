// A graphics window on its own (no main window) over a fresh configuration, and small layout files in a temporary
// folder.
#pragma once

#include "base/EQuarvoError.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQ_Quarvo.h"
#include "document/TQClass_Graphic.h"
#include "support/QuarvoTest.h"
#include "support/SystemLibraryFixture.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QCoreApplication>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

namespace quarvo::test {

class GraphicsWindowTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Dir.isValid());
        // a configuration of its own (freed by the reset of global state), for the graphic history
        UseSystemLibraryFolder(Dir.path());
        Window = std::make_unique<TGRF_MAIN>();
        Window->resize(800, 600);
    }
    void TearDown() override {
        Window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString PathOf(const QString& AName) const { return Dir.path() + QLatin1Char('/') + AName; }

    // A layout with one rectangle, saved under the name in the folder. Its path.
    QString WriteLayout(const QString& AName, const QString& ADescription = QStringLiteral("Sheet")) const {
        auto Layout = CreateRoot<TQClass_Graphic>();
        Layout->SetIsLayout(true);
        Layout->SetDescription(ADescription);
        Layout->OBJECTS_AddRectangle(Layout->GraphicObjects(), 500, 500, 1000, 1000, 1, nullptr);
        const QString Path = PathOf(AName);
        Layout->SaveToFile(Path);
        return Path;
    }

    TGRF_Pages& Pages() const { return Window->GRFPages(); }
    int PageCount() const {
        EXPECT_EQ(Pages().Count(), Window->PageCt()->count()) << "pages and tabs differ";
        return Pages().Count();
    }
    int Active() const { return Window->ActivePageIndex(); }
    // The file the page shows, without folder; empty for a new document.
    QString FileOf(int AIndex) const {
        const TGRF_Page* Page = Pages().Page(AIndex);
        if (!Page || !Page->Graphic() || Page->Graphic()->IsNewGraph) return QString();
        return Page->Graphic()->GetShortFileName();
    }
    QStringList History() const {
        QStringList Names;
        for (int i = 0; i < QuarvoConfig->GraphicHistoryList.Count(); ++i)
            Names << QuarvoConfig->GraphicHistoryList[i].section(QLatin1Char('/'), -1);
        return Names;
    }

    // The error lines of the call; fails the test when it raises no EQuarvoError.
    template <class F> static QStringList ErrorLines(F ACall) {
        try {
            ACall();
        } catch (const EQuarvoError& E) {
            QStringList Lines;
            for (int i = 0; i < E.Errors().Count(); ++i) Lines << E.Errors().Strings(i);
            return Lines;
        }
        ADD_FAILURE() << "no EQuarvoError";
        return {};
    }

    QTemporaryDir Dir;
    std::unique_ptr<TGRF_MAIN> Window;
};

} // namespace quarvo::test
