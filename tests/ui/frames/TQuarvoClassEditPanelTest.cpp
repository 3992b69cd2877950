// The class edit panel over a root with one leaf: the preview of an object that has one, and the syntax check.
#include "ui/frames/TQuarvoClassEditPanel.h"

#include "base/QuarvoTexts.h"
#include "core/TTG_ClassPreviewOptions.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "FrameTestClasses.h"

#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QSplitter>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Draws its preview by recording the rectangle and the options it was asked with.
class PreviewNode : public FrameNode {
    QUARVO_CLASS(PreviewNode, FrameNode)
public:
    // A plain FrameNode shows no preview; this answer makes the panel open its preview area.
    bool HasClassEditPreview() const override { return true; }
    void DrawClassEditPreview(QPainter* DrawDC, const TRect& DestinationRectangle,
                              const TTG_ClassPreviewOptions& ClassPreviewOptions) override {
        Drawn = ToQRect(DestinationRectangle);
        DrawnForEditor = ClassPreviewOptions.Contains(TTG_ClassPreviewOption::tgcpro_EditPreview);
        // The black area keeps 2 pixels away from each side, so a corner pixel shows the
        // background and the middle shows the drawing.
        DrawDC->fillRect(Drawn.adjusted(2, 2, -2, -2), Qt::black);
    }
    QRect Drawn;
    bool DrawnForEditor = false;
};
QUARVO_CLASS_IMPL(PreviewNode)

class ClassEditPanelTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterFrameTestClasses();
        Panel.resize(700, 400);
        Panel.show();
        Panel.InitLink(nullptr, QEvent::None, false);
        Panel.FrameHandler()->SetFrameClasses(&Classes);
        Classes.RegisterClass(FrameLeaf::Class(), NameFrame::Class());
        // The dialog is recorded as "title|message" and answered at once, so no test waits for a
        // user.
        ExecModalHandler = [this](QDialog& D) {
            QString Text;
            for (const QLabel* L : D.findChildren<QLabel*>()) Text += L->text();
            Messages << D.windowTitle() + QLatin1Char('|') + Text.simplified();
            return mrOk;
        };
    }
    // The panel's handler looks frames up in Classes, so Classes is declared first and destroyed
    // after the panel.
    TQuarvoFrameClasses Classes;
    TQuarvoClassEditPanel Panel;
    QStringList Messages;
};

} // namespace

TEST_F(ClassEditPanelTest, TheLayoutPutsTheTreeLeftOfTheFramesAndTheSplitterCanTurn) {
    EXPECT_EQ(Panel.PropertyPanel->width(), 290);
    EXPECT_EQ(Panel.Splitter->handleWidth(), 3);
    EXPECT_FALSE(Panel.Splitter->childrenCollapsible());
    EXPECT_LT(Panel.PropertyPanel->x(), Panel.FramePanel->x());
    EXPECT_TRUE(Panel.PreviewPanel->isHidden());
    Panel.AlignVertical();
    // The positions are read after the events have run, when the turned splitter has laid out its
    // two parts.
    QCoreApplication::processEvents();
    EXPECT_EQ(Panel.Splitter->orientation(), Qt::Vertical);
    EXPECT_LT(Panel.PropertyPanel->y(), Panel.FramePanel->y());
}

TEST_F(ClassEditPanelTest, AnObjectWithAPreviewShowsItWhiteAndDrawnForTheEditor) {
    auto Root = CreateRoot<PreviewNode>();
    Panel.InitClassConnection(Root.get());
    EXPECT_TRUE(Panel.PreviewVisible());
    // The preview takes half the height of the panel that holds the tree.
    EXPECT_EQ(Panel.PreviewPanel->height(), Panel.PropertyPanel->height() / 2);
    EXPECT_EQ(Panel.FrameHandler()->ClassEditPreview(), Panel.PreviewBox);
    // Grabbing paints the box at once, so the object has recorded its rectangle and options when
    // they are compared below.
    const QImage Image = Panel.PreviewBox->grab().toImage();
    EXPECT_EQ(Root->Drawn, Panel.PreviewBox->rect());
    EXPECT_TRUE(Root->DrawnForEditor);
    // The pixel at 0, 0 lies in the margin the object leaves free, so its white comes from the
    // box.
    EXPECT_EQ(Image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(Image.pixelColor(Image.width() / 2, Image.height() / 2), QColor(Qt::black));
    // Root is local and dies before the fixture's panel, so the panel has to let go of it first.
    Panel.ClearClassConnection();
}

TEST_F(ClassEditPanelTest, CheckSyntaxReportsNoErrorsOrSelectsTheInvalidNode) {
    auto Root = CreateRoot<FrameNode>();
    FrameLeaf* Leaf = AddFrameNode<FrameLeaf>(Root.get(), QStringLiteral("leaf"), 1);
    Panel.InitClassConnection(Root.get());
    Panel.CheckExpandNode(nullptr);
    EXPECT_FALSE(Panel.PreviewVisible());
    Panel.CheckSyntax();
    // Validity is asked anew at each check, so the same tree passes the first time and fails the
    // second.
    Leaf->Invalid = true;
    Panel.CheckSyntax();
    // Both messages carry the same title. The first says that there are no errors, the second is
    // the text ClassIsValid gave for the leaf.
    EXPECT_EQ(Messages, QStringList({GetText(1635) + QLatin1Char('|') + GetText(1642),
                                     GetText(1635) + QStringLiteral("|bad leaf")}));
    // The failed check also moves the selection to the invalid node, so the user lands on the
    // object to correct.
    EXPECT_EQ(Panel.FrameHandler()->FrameSelectedClass(), Leaf);
    // As above, the connection ends before the local root is destroyed.
    Panel.ClearClassConnection();
}
