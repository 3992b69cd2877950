/*
 * An RTF editing frame is bound to an object through a frame handler, and the tests check which
 * edits reach the object and which notices reach the handler's owner. SetupEdits loads the
 * object's text; later typing or button clicks change the editor, and after the events are
 * processed the object holds the new RTF and the owner has recorded a code pair. In a dialog the
 * text goes in and out through SetContentFromDialog and GetContentFromDialog instead, and the
 * bound object stays untouched.
 */
#include "ui/richtext/TQFRM_BasicRTF.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "platform/Messages.h"
#include "primitives/TQClass_TextOut.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoRichEdit.h"
#include "support/QuarvoTest.h"
#include "ui/frames/FrameTestClasses.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "ui/richtext/QuarvoRichEditTools.h"
#include "ui/richtext/RichTextTestClasses.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QTest>
#include <QTextEdit>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The frame bound through a frame handler to a thing whose text is Text.
class BasicRTFTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterRichTextTestClasses();
        Thing = CreateRoot<RichTextThing>();
        // Owner records the codes the handler sends, so target and message are set before the
        // frame is bound to the handler.
        Handler.SetMsgHandler(&Owner);
        Handler.SetMsgIdent(QClassPropertyChangeMessage());
        Frame = new TQFRM_BasicRTF(&Window);
        Frame->SetPropertyClassObject(Thing.get(), &Handler);
        Window.resize(500, 400);
        Window.show();
    }
    QWidget Window;
    CodeRecorder Owner;
    TQuarvoFrameHandler Handler;
    std::unique_ptr<RichTextThing> Thing;
    TQFRM_BasicRTF* Frame;
};

} // namespace

TEST_F(BasicRTFTest, ControlsHaveTheirNamesPlacesAndHints) {
    EXPECT_EQ(Frame->cxRichFontCB->geometry(), QRect(6, 5, 158, 21));
    EXPECT_EQ(Frame->TComboBoxFontSIze->geometry().topLeft(), QPoint(172, 5));
    EXPECT_EQ(Frame->TComboBoxFontSIze->size(), QSize(51, 21));
    EXPECT_EQ(Frame->cxRichEdit1->objectName(), QStringLiteral("cxRichEdit1"));
    EXPECT_EQ(Frame->ToolButton_Bold->toolTip(), GetText(3046));
    EXPECT_EQ(Frame->ToolButton_UnIndent->toolTip(), GetText(5808));
    EXPECT_EQ(Frame->ToolButton_CharMap->toolTip(), GetText(5812));
    EXPECT_TRUE(Frame->findChild<QWidget*>(QStringLiteral("TBSeperator5")));
    EXPECT_EQ(FindPropertyFrameClass(QStringLiteral("TQFRM_BasicRTF")), TQFRM_BasicRTF::Class());
}

TEST_F(BasicRTFTest, TypingAndBoldWriteRTFIntoTheObjectAndReport202) {
    Frame->SetupEdits();
    QCoreApplication::processEvents();
    // Whatever loading may have reported is dropped, so the codes checked below stem from the
    // typing and the click.
    Owner.Codes.clear();
    Frame->cxRichEdit1->setFocus();
    QTest::keyClicks(Frame->cxRichEdit1, QStringLiteral("abc"));
    // Bold acts on a selection; without this the click would leave the typed text plain.
    Frame->cxRichEdit1->selectAll();
    QTest::mouseClick(Frame->ToolButton_Bold, Qt::LeftButton);
    QCoreApplication::processEvents();

    // The RTF is loaded into a second editor and compared by content, so the test does not depend
    // on how the markup is written.
    QTextEdit readBack;
    RTFTextToRichEdit(Thing->GetRTFText(), readBack);
    EXPECT_EQ(readBack.toPlainText(), QStringLiteral("abc"));
    QTextCursor c(readBack.document());
    // The cursor at 2 reports the format of the character before it, the "b" in the middle of the
    // text.
    c.setPosition(2);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    ASSERT_FALSE(Owner.Codes.empty());
    EXPECT_EQ(Owner.Codes.back(), (std::pair<WPARAM, LPARAM>{100, 202}));
}

TEST_F(BasicRTFTest, LoadingATextWritesNothingBack) {
    // Written by another program: not the form the editor would write.
    const QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 sand, silty}");
    Thing->SetRTFText(rtf);
    Frame->SetupEdits();
    QCoreApplication::processEvents();
    // The exact string is compared. If loading caused a write, the editor's own form of the RTF
    // would stand here instead.
    EXPECT_EQ(Thing->GetRTFText(), rtf);
    EXPECT_EQ(Frame->cxRichEdit1->toPlainText(), QStringLiteral("sand, silty"));
    EXPECT_TRUE(Owner.Codes.empty());
}

TEST_F(BasicRTFTest, InADialogTheFrameWritesNothingAndHandsItsTextOver) {
    QTextEdit source;
    source.setPlainText(QStringLiteral("x"));
    // The content is handed over without SetupEdits, although the frame is still bound to Thing
    // from SetUp.
    Frame->SetContentFromDialog(RichEditToRTFText(source));
    // InsertText works at the cursor, so moving to the end first places the field after the "x".
    Frame->cxRichEdit1->moveCursor(QTextCursor::End);
    Frame->InsertText(QStringLiteral("$SAND$"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Thing->GetRTFText().isEmpty());
    EXPECT_TRUE(Owner.Codes.empty());
    QTextEdit readBack;
    RTFTextToRichEdit(Frame->GetContentFromDialog(), readBack);
    EXPECT_EQ(readBack.toPlainText(), QStringLiteral("x$SAND$"));
}

TEST_F(BasicRTFTest, BoundToTextParametersAnEditBecomesTheirText) {
    auto params = CreateRoot<TQClass_TextParams>();
    params->SetAsRTF(true);
    params->SetText(QString());
    // This second frame shares the fixture's handler, so its notices arrive in the same Owner.
    auto* frame = new TQFRM_BasicRTF(&Window);
    frame->SetPropertyClassObject(params.get(), &Handler);
    frame->SetupEdits();
    QCoreApplication::processEvents();
    Owner.Codes.clear();
    frame->cxRichEdit1->setFocus();
    QTest::keyClicks(frame->cxRichEdit1, QStringLiteral("clay"));
    QCoreApplication::processEvents();

    EXPECT_TRUE(params->Text().startsWith(QStringLiteral("{\\rtf")));
    EXPECT_EQ(params->PlainText(), QStringLiteral("clay"));
    // The text is also kept as the string of the current interface language, and both must hold
    // the same RTF after an edit.
    EXPECT_EQ(params->Text_LocalizeStrings()->GetString(CurrentUILanguage), params->Text());
    ASSERT_FALSE(Owner.Codes.empty());
    EXPECT_EQ(Owner.Codes.back(), (std::pair<WPARAM, LPARAM>{100, 202}));
}
