#include "ui/controls/QuarvoEditControls.h"

#include "platform/FormatSettings.h"
#include "support/QuarvoTest.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <cmath>

using namespace quarvo;

namespace {

int Beeps = 0;

// A shown form with a spin edit (focused) and a second edit to move the focus to; beeps are counted.
class SpinEditTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Beeps = 0;
        MessageBeepHook = [] { ++Beeps; };
        Spin = new TQuarvoSpinEdit(&Form);
        Spin->setGeometry(10, 10, 120, 26);
        Other = new QLineEdit(&Form);
        Other->setGeometry(10, 50, 120, 26);
        Form.show();
        QApplication::setActiveWindow(&Form);
        Spin->setFocus();
    }
    void Float(int Decimals) {
        Spin->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
        Spin->SetFloatDecimals(quint8(Decimals));
    }
    void Type(const QString& Text) {
        Spin->clear();
        QTest::keyClicks(Spin, Text);
    }
    QWidget Form;
    TQuarvoSpinEdit* Spin = nullptr;
    QLineEdit* Other = nullptr;
};

} // namespace

TEST_F(SpinEditTest, TypingDropsForeignCharactersAndUpSteps) {
    Float(2);
    Type(QStringLiteral("12x.5"));
    EXPECT_EQ(Spin->text(), QStringLiteral("12.5"));
    EXPECT_EQ(Beeps, 1);
    QTest::keyClicks(Spin, QStringLiteral("."));
    EXPECT_EQ(Spin->text(), QStringLiteral("12.5")) << "a second separator";
    QTest::keyClicks(Spin, QStringLiteral("e"));
    EXPECT_EQ(Beeps, 3);
    QSignalSpy scale(Spin, &TQuarvoSpinEdit::ScaleValueChanged);
    Spin->setCursorPosition(1);
    QTest::keyClick(Spin, Qt::Key_Up);
    EXPECT_EQ(Spin->text(), QStringLiteral("13.50"));
    EXPECT_EQ(Spin->cursorPosition(), 1);
    EXPECT_EQ(scale.count(), 1);
    QTest::keyClick(Spin, Qt::Key_Down);
    QTest::keyClick(Spin, Qt::Key_Down);
    EXPECT_EQ(Spin->text(), QStringLiteral("11.50"));

    Spin->SetEditGeneral(true);
    Type(QStringLiteral("1e3"));
    EXPECT_EQ(Spin->text(), QStringLiteral("1e3"));
    EXPECT_EQ(Spin->Value(), 1000.0);
}

TEST_F(SpinEditTest, ReadingAndShowingValues) {
    struct Case {
        const char* Text;
        int Type;   // 0 integer, else float with that many decimals
        double Min, Max, Written;
        const char* Shown;
        double Checked;
        int Int;
    };
    const std::array<Case, 5> cases{{
        {"abc", 0, -5, 10, NAN, "abc", -5, -5},
        {nullptr, 0, 5, 5, 7, "7", 5, 7},
        {nullptr, 0, 0, 0, 1e9, "1000000000", 1e9, 1000000000},
        {nullptr, 2, 0, 0, 2.5, "2.50", 2.5, 2},
        {nullptr, 1, 0, 10, 3.5, "3.5", 3.5, 4},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shown);
        Spin->SetSpinValueType(c.Type ? TQuarvoSpinValueType::vtFloat : TQuarvoSpinValueType::vtInteger);
        Spin->SetFloatDecimals(quint8(c.Type));
        Spin->SetMinValue(c.Min);
        Spin->SetMaxValue(c.Max);
        if (c.Text)
            Spin->setText(QString::fromUtf8(c.Text));
        else
            Spin->SetValue(c.Written);
        EXPECT_EQ(Spin->text(), QString::fromUtf8(c.Shown));
        if (c.Text) {
            EXPECT_EQ(Spin->Value(), c.Min);
        }
        EXPECT_EQ(Spin->CheckedValue(), c.Checked);
        EXPECT_EQ(Spin->IntValue(), c.Int);
    }
    // Limits that differ limit what is written; DecimalsChanged shows the value again unlimited.
    Spin->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    Spin->SetMinValue(0);
    Spin->SetMaxValue(100);
    Spin->SetValue(120);
    EXPECT_EQ(Spin->text(), QStringLiteral("100"));
    Spin->setText(QStringLiteral("150"));
    Float(2);
    Spin->DecimalsChanged();
    EXPECT_EQ(Spin->text(), QStringLiteral("150.00"));
    EXPECT_EQ(Spin->CheckedIntValue(), 100);
}

TEST_F(SpinEditTest, TheLocaleSeparatorIsTypedAndShown) {
    FormatSettings.DecimalSeparator = QLatin1Char(',');
    Float(2);
    Spin->SetValue(2.5);
    EXPECT_EQ(Spin->text(), QStringLiteral("2,50"));
    Type(QStringLiteral("1.5,25"));
    EXPECT_EQ(Spin->text(), QStringLiteral("15,25"));
    EXPECT_EQ(Spin->Value(), 15.25);
}

TEST_F(SpinEditTest, LeavingLimitsTheValueAfterExitSawTheText) {
    Spin->SetMaxValue(100);
    Type(QStringLiteral("120"));
    QString seen;
    QObject::connect(Spin, &TQuarvoSpinEdit::Exit, [&] { seen = Spin->text(); });
    Other->setFocus();
    EXPECT_EQ(seen, QStringLiteral("120"));
    EXPECT_EQ(Spin->text(), QStringLiteral("100"));
    EXPECT_EQ(Beeps, 1);
}

TEST_F(SpinEditTest, EditorOffAndReadOnly) {
    Spin->SetEditorEnabled(false);
    Spin->setText(QStringLiteral("5"));
    Spin->setCursorPosition(1);
    QTest::keyClicks(Spin, QStringLiteral("7"));
    QTest::keyClick(Spin, Qt::Key_Backspace);
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    QTest::keyClick(Spin, Qt::Key_V, Qt::ControlModifier);
    Spin->selectAll();
    QTest::keyClick(Spin, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Spin->text(), QStringLiteral("5"));
    QTest::keyClick(Spin, Qt::Key_Up);
    EXPECT_EQ(Spin->text(), QStringLiteral("6"));
    QTest::mouseClick(Spin->Button()->DownButton(), Qt::LeftButton);
    EXPECT_EQ(Spin->text(), QStringLiteral("5"));

    Spin->setReadOnly(true);
    Beeps = 0;
    QTest::keyClick(Spin, Qt::Key_Up);
    QTest::mouseClick(Spin->Button()->UpButton(), Qt::LeftButton);
    EXPECT_EQ(Spin->text(), QStringLiteral("5"));
    EXPECT_EQ(Beeps, 2);
    Spin->SetUseAutoSpinIncrement(true);
    QTest::mouseClick(Spin->Button()->UpButton(), Qt::LeftButton);
    EXPECT_EQ(Spin->text(), QStringLiteral("6")) << "the automatic step ignores read-only";
}

// The edit's own menu, opened with a right click: its Cut, Paste and Delete entries that it offers enabled, and the
// text after Paste was chosen; each entry is chosen with all text selected and "7" on the clipboard.
struct TMenuEntries {
    QStringList Enabled;
    QString TextAfterPaste;
};

TMenuEntries ChooseEditMenuEntries(TQuarvoSpinEdit* ASpin) {
    TMenuEntries entries;
    const QString before = ASpin->text();
    for (const QString& name : {QStringLiteral("Paste"), QStringLiteral("Cut"), QStringLiteral("Delete")}) {
        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        ASpin->selectAll();
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) {
                ADD_FAILURE() << "no menu";
                return;
            }
            QAction* entry = nullptr;
            for (QAction* action : menu->actions())
                if (action->text().remove(QLatin1Char('&')).startsWith(name)) entry = action;
            if (entry && entry->isEnabled()) entries.Enabled << name;
            if (entry) entry->trigger();
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), ASpin->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(ASpin, &event);
        QCoreApplication::processEvents();
        if (name == QLatin1String("Paste")) entries.TextAfterPaste = ASpin->text();
        ASpin->setText(before);
    }
    return entries;
}

TEST_F(SpinEditTest, WithTheEditorOffNoMenuDropOrMiddleClickChangesTheText) {
    Spin->setText(QStringLiteral("5"));
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    const TMenuEntries on = ChooseEditMenuEntries(Spin);
    EXPECT_EQ(on.TextAfterPaste, QStringLiteral("7"));
    EXPECT_EQ(on.Enabled, (QStringList{QStringLiteral("Paste"), QStringLiteral("Cut"), QStringLiteral("Delete")}));

    Spin->SetEditorEnabled(false);
    const TMenuEntries off = ChooseEditMenuEntries(Spin);
    EXPECT_EQ(off.TextAfterPaste, QStringLiteral("5"));
    EXPECT_EQ(off.Enabled, QStringList());
    EXPECT_EQ(Spin->text(), QStringLiteral("5"));

    // A text dropped on the edit, and the selection pasted with the middle button.
    QMimeData dropped;
    dropped.setText(QStringLiteral("8"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QApplication::sendEvent(Spin, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QApplication::sendEvent(Spin, &drop);
    EXPECT_EQ(Spin->text(), QStringLiteral("5"));
    if (QGuiApplication::clipboard()->supportsSelection()) {
        QGuiApplication::clipboard()->setText(QStringLiteral("9"), QClipboard::Selection);
        QTest::mouseClick(Spin, Qt::MiddleButton, {}, QPoint(5, 5));
        EXPECT_EQ(Spin->text(), QStringLiteral("5"));
    }
    Spin->SetEditorEnabled(true);
    QApplication::sendEvent(Spin, &enter);
    QApplication::sendEvent(Spin, &drop);
    EXPECT_TRUE(Spin->text().contains(QLatin1Char('8'))) << Spin->text().toStdString();
}

TEST_F(SpinEditTest, AutomaticStepIsThePlaceValueRightOfTheCaret) {
    Float(2);
    Spin->SetUseAutoSpinIncrement(true);
    Spin->setText(QStringLiteral("123.45"));
    const std::array<std::pair<int, double>, 5> cases{{{0, 100}, {2, 1}, {3, 1}, {4, 0.1}, {6, 0.001}}};
    for (auto [caret, step] : cases) {
        Spin->setCursorPosition(caret == 0 ? 1 : caret - 1);
        QTest::keyClick(Spin, caret == 0 ? Qt::Key_Home : Qt::Key_Right);
        EXPECT_EQ(Spin->cursorPosition(), caret);
        EXPECT_NEAR(Spin->Increment(), step, step * 1e-9) << caret;
    }
    QSignalSpy scale(Spin, &TQuarvoSpinEdit::ScaleValueChanged);
    Spin->setCursorPosition(3);
    QTest::keyClick(Spin, Qt::Key_Right);
    QTest::mouseClick(Spin->Button()->UpButton(), Qt::LeftButton);
    EXPECT_EQ(Spin->text(), QStringLiteral("123.55"));
    EXPECT_EQ(scale.count(), 1);
    QTest::keyClick(Spin, Qt::Key_Return);
    EXPECT_EQ(scale.count(), 2);
    Other->setFocus();
    EXPECT_EQ(scale.count(), 3) << "leaving with the automatic step";

    Spin->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
    Spin->setFocus();
    Spin->setText(QStringLiteral("15"));
    QTest::keyClick(Spin, Qt::Key_End);
    EXPECT_EQ(Spin->Increment(), 1);
}

TEST_F(SpinEditTest, AHeldButtonRepeatsAndTheReleaseAddsOneStep) {
    TTimerSpeedButton* up = Spin->Button()->UpButton();
    QTest::mousePress(up, Qt::LeftButton);
    ASSERT_NE(up->RepeatTimer(), nullptr);
    EXPECT_TRUE(up->RepeatTimer()->isActive());
    EXPECT_EQ(up->RepeatTimer()->interval(), 400);
    EXPECT_EQ(Spin->text(), QStringLiteral("0")) << "nothing on the press itself";
    for (int tick = 0; tick < 3; ++tick) up->TimerExpired();
    EXPECT_EQ(up->RepeatTimer()->interval(), 100);
    EXPECT_EQ(Spin->text(), QStringLiteral("3"));
    QTest::mouseRelease(up, Qt::LeftButton);
    EXPECT_EQ(Spin->text(), QStringLiteral("4"));
    EXPECT_FALSE(up->RepeatTimer()->isActive());
    up->TimerExpired();
    EXPECT_EQ(Spin->text(), QStringLiteral("4")) << "no repeat once released";
    QTest::mouseClick(Spin->Button()->DownButton(), Qt::LeftButton);
    EXPECT_EQ(Spin->text(), QStringLiteral("3"));
}

TEST_F(SpinEditTest, ButtonLayout) {
    EXPECT_EQ(Spin->Button()->width(), 15);
    EXPECT_EQ(Spin->Button()->geometry().right(), Spin->width() - 4);
    Spin->Button()->resize(8, 20);
    EXPECT_EQ(Spin->Button()->width(), 15);
    EXPECT_EQ(Spin->Button()->UpButton()->geometry(), QRect(0, 1, 15, 10));
    EXPECT_EQ(Spin->Button()->DownButton()->geometry(), QRect(0, 11, 15, 9));
    Spin->resize(120, 4);
    EXPECT_EQ(Spin->height(), Spin->GetMinHeight());

    // In a layout that offers less height, the edit keeps its minimum and its button stays at the right edge.
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* laidOut = new TQuarvoSpinEdit(&form);
    layout->addWidget(laidOut);
    form.resize(150, 6);
    form.show();
    QCoreApplication::processEvents();
    EXPECT_GE(laidOut->height(), laidOut->GetMinHeight());
    EXPECT_EQ(laidOut->Button()->geometry().right(), laidOut->width() - 4);
}
