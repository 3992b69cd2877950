// A failure in a control's event handler is reported as the application reports an unhandled error, and goes no
// further than the handler: the event loop that delivered the event runs on, and the control still works.
#include "base/EQuarvoError.h"
#include "platform/Exceptions.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

using namespace quarvo;

namespace {

class EventHandlerGuardsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) { Reported << ExceptionMessage(E); };
    }
    // Delivers the event the way the window system's events come: posted, then dispatched by the event loop.
    static void Deliver(QObject* Receiver, QEvent* Event) {
        QCoreApplication::postEvent(Receiver, Event);
        QCoreApplication::processEvents();
    }
    static QMouseEvent* LeftPress(QPoint At) {
        return new QMouseEvent(QEvent::MouseButtonPress, At, At, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    }

    QStringList Reported;
};

} // namespace

TEST_F(EventHandlerGuardsTest, AClickWhoseCellCheckRaisesIsReportedAndSelectsNothing) {
    QWidget form;
    auto* grid = new TSgnDrawGrid(&form);
    grid->setGeometry(0, 0, 200, 120);
    grid->SetColCount(3);
    grid->SetRowCount(2);
    form.show();
    QSignalSpy selected(grid, &TSgnDrawGrid::CellSelected);
    grid->OnSelectCell = [](int, int) -> bool { throw EQuarvoError::CreateStr(QStringLiteral("no sign table")); };
    const QPoint cell = grid->visualRect(grid->model()->index(1, 2)).center();

    EXPECT_NO_THROW(Deliver(grid->viewport(), LeftPress(cell)));
    EXPECT_EQ(Reported, QStringList{"no sign table"});
    EXPECT_EQ(selected.count(), 0);
    EXPECT_NE(grid->Selection(), QPoint(2, 1));

    // the next click, with a check that answers, selects as ever
    grid->OnSelectCell = [](int, int) { return true; };
    Deliver(grid->viewport(), LeftPress(cell));
    EXPECT_EQ(grid->Selection(), QPoint(2, 1));
    EXPECT_EQ(Reported.size(), 1);
}

TEST_F(EventHandlerGuardsTest, AKeyWhoseButtonHandlerRaisesIsReportedAndTheEditTakesTheNextKeys) {
    QWidget form;
    auto* edit = new TQuarvoButtonEdit(&form);
    edit->setGeometry(10, 10, 150, 24);
    form.show();
    QObject::connect(edit, &TQuarvoButtonEdit::ButtonClick,
                     [] { throw EQuarvoError::CreateStr(QStringLiteral("the dictionary is not open")); });

    EXPECT_NO_THROW(Deliver(edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier)));
    EXPECT_EQ(Reported, QStringList{"the dictionary is not open"});

    QTest::keyClicks(edit, QStringLiteral("ab"));
    EXPECT_EQ(edit->text(), "ab");
    EXPECT_EQ(Reported.size(), 1);
}
