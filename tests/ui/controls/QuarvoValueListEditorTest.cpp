#include "ui/controls/QuarvoValueListEditor.h"

#include "runtime/ui/QuarvoControls.h"
#include "support/QuarvoTest.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace quarvo;

namespace {

class ValueListEditorTest : public QuarvoTest {
protected:
    // A shown editor of five keys, about three rows high.
    void SetUp() override {
        QuarvoTest::SetUp();
        Editor = new TQuarvoValueListEditor(&Form);
        Editor->setGeometry(0, 0, 300, 90);
        Editor->SetStrings({QStringLiteral("Depth=TIEFE"), QStringLiteral("Name=NAME"), QStringLiteral("Soil"),
                            QStringLiteral("Colour=FARBE"), QStringLiteral("Water=WASSER")});
        Form.show();
    }
    QWidget Form;
    TQuarvoValueListEditor* Editor = nullptr;
};

} // namespace

TEST_F(ValueListEditorTest, ButtonsStandForTheRowShownBesideThem) {
    EXPECT_TRUE(Editor->ButtonList().empty()) << "none before they are switched on";
    Editor->SetShowButtons(true);
    ASSERT_EQ(Editor->ButtonList().size(), 5u);
    const int h = Editor->DefaultRowHeight();
    EXPECT_EQ(h, 21);
    QPushButton* second = Editor->ButtonList()[1];
    EXPECT_EQ(GetTag(second), 2);
    EXPECT_EQ(second->y(), h + 1 + (h + 1));
    EXPECT_EQ(second->size(), QSize(h, h));
    ASSERT_TRUE(Editor->verticalScrollBar()->isVisible());
    EXPECT_EQ(second->x(), 300 - (2 + h + 21)) << "clear of the scroll bar";

    QSignalSpy clicks(Editor, &TQuarvoValueListEditor::EditorButtonClick);
    QTest::mousePress(Editor->ButtonList()[0], Qt::LeftButton);
    QTest::mouseRelease(Editor->ButtonList()[0], Qt::LeftButton);
    Editor->SetTopRow(3);
    EXPECT_EQ(Editor->TopRow(), 3);
    QTest::mousePress(Editor->ButtonList()[0], Qt::LeftButton);
    QTest::mouseRelease(Editor->ButtonList()[0], Qt::LeftButton);
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks[0][0].toInt(), 1);
    EXPECT_EQ(clicks[1][0].toInt(), 3) << "two rows scrolled down";

    Editor->SetStrings({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                        QStringLiteral("e"), QStringLiteral("f")});
    EXPECT_EQ(Editor->ButtonList().size(), 5u) << "rows added later get none";
    Editor->SetShowButtons(false);
    EXPECT_TRUE(Editor->ButtonList().empty());
    EXPECT_TRUE(Editor->findChildren<QPushButton*>().isEmpty());
}

TEST_F(ValueListEditorTest, DeletePicturesStandLeftOfTheButtons) {
    Editor->SetShowButtons(true);
    Editor->SetShowDeleteImages(true);
    ASSERT_EQ(Editor->DeleteImages().size(), 5u);
    const int h = Editor->DefaultRowHeight();
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Editor->DeleteImages()[i]->x(), Editor->ButtonList()[i]->x() - h - 2);
        EXPECT_EQ(Editor->DeleteImages()[i]->y(), Editor->ButtonList()[i]->y());
    }
    Editor->SetTopRow(2);
    QTest::mouseClick(Editor->DeleteImages()[1], Qt::LeftButton);
    EXPECT_EQ(Editor->Values(3), QString()) << "the row shown beside the second picture";
    EXPECT_EQ(Editor->Values(2), QStringLiteral("NAME"));

    Editor->SetDefaultRowHeight(25);
    EXPECT_EQ(Editor->ButtonList()[1]->geometry(), QRect(300 - 25 - 3, 2 * 26, 25, 25));
    EXPECT_EQ(Editor->DeleteImages()[0]->size(), QSize(25, 25));

    // The picture: white, the red cross and its maroon lines.
    const QImage picture = DeleteImagePicture(21).toImage();
    EXPECT_EQ(picture.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(12, 11), qRgb(128, 0, 0));
}

TEST_F(ValueListEditorTest, DeleteKeyAndClearValues) {
    Editor->setFocus();
    Editor->setCurrentCell(1, 1);
    QTest::keyClick(Editor, Qt::Key_Delete);
    EXPECT_EQ(Editor->Values(2), QString());
    EXPECT_EQ(Editor->Values(1), QStringLiteral("TIEFE"));
    EXPECT_EQ(Editor->Keys(3), QStringLiteral("Soil"));
    Editor->ClearValues();
    EXPECT_EQ(Editor->Strings(), (QStringList{QStringLiteral("Depth="), QStringLiteral("Name="), QStringLiteral("Soil="),
                                              QStringLiteral("Colour="), QStringLiteral("Water=")}));
    Editor->SetStrings({});
    EXPECT_EQ(Editor->RowCount(), 1);
    Editor->ClearValues();
    EXPECT_EQ(Editor->RowCount(), 1);
}
