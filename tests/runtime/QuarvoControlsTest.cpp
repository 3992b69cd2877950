#include "runtime/ui/QuarvoControls.h"

#include "platform/Exceptions.h"
#include "runtime/ui/QuarvoImages.h"
#include "support/QuarvoTest.h"
#include "support/NodeViewSupport.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

using namespace quarvo;

namespace {

QImage Rendered(const QIcon& Icon, QIcon::Mode Mode = QIcon::Normal) {
    return Icon.pixmap(QSize(PropertyImageSize, PropertyImageSize), Mode).toImage().convertToFormat(
        QImage::Format_ARGB32);
}

} // namespace

class QuarvoControlsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        GLOBAL_Images = new TGLOBAL_Images;
    }
};

TEST_F(QuarvoControlsTest, ASpeedButtonShowsTheCombinedListAtTwiceTheImageIndex) {
    TQuarvoSpeedButton button;
    button.SetImageIndex(5);
    ASSERT_EQ(button.Images(), &GLOBAL_Images->VIL_PropertyImages_Combined);
    EXPECT_EQ(button.ListImageIndex(), 10);
    EXPECT_EQ(button.ListDisabledImageIndex(), 11);
    const QList<QIcon>& combined = GLOBAL_Images->VIL_PropertyImages_Combined;
    EXPECT_EQ(Rendered(button.icon()), Rendered(combined[10]));
    EXPECT_EQ(Rendered(button.icon(), QIcon::Disabled), Rendered(combined[11]));
    EXPECT_EQ(Rendered(button.icon()), Rendered(GLOBAL_Images->VIL_PropertyImages_Classic[5]));

    // Without the image module the button simply has no picture.
    delete GLOBAL_Images;
    GLOBAL_Images = nullptr;
    TQuarvoSpeedButton bare;
    bare.SetImageIndex(5);
    EXPECT_EQ(bare.Images(), nullptr);
    EXPECT_TRUE(bare.icon().isNull());
}

TEST_F(QuarvoControlsTest, PanelStylesSetBevelsBorderAndColourAndASecondSetChangesNothing) {
    using enum TQuarvoPanelStyle;
    using enum TPanelBevel;
    struct Row {
        TQuarvoPanelStyle Style;
        TPanelBevel Inner;
        TPanelBevel Outer;
    };
    const Row rows[] = {{qps_Raised, bvNone, bvRaised},         {qps_Lowered, bvNone, bvLowered},
                        {qps_StatusPanel, bvNone, bvLowered},   {qps_Frame, bvRaised, bvLowered},
                        {qps_Border, bvLowered, bvRaised},      {qps_HighlightBorder, bvLowered, bvRaised},
                        {qps_PropertyBox, bvNone, bvNone},      {qps_SingleLight, bvNone, bvNone}};
    for (const Row& row : rows) {
        TQuarvoPanel panel;
        EXPECT_EQ(panel.PanelStyle(), qps_WithoutBorder);
        panel.SetPanelStyle(row.Style);
        EXPECT_EQ(panel.BevelInner(), row.Inner) << int(row.Style);
        EXPECT_EQ(panel.BevelOuter(), row.Outer) << int(row.Style);
        const int bevels = int(row.Inner != bvNone) + int(row.Outer != bvNone);
        EXPECT_EQ(panel.contentsMargins(), QMargins(bevels, bevels, bevels, bevels)) << int(row.Style);
        EXPECT_FALSE(panel.GetImage().isNull());   // paints every style
    }

    TQuarvoPanel panel;
    panel.SetPanelStyle(qps_HighlightPanel);
    EXPECT_EQ(panel.Color(), panel.palette().color(QPalette::Midlight));
    panel.ForceColor(Qt::red);
    panel.SetBevelOuter(bvLowered);
    panel.SetPanelStyle(qps_HighlightPanel);   // the same style again: nothing changes
    EXPECT_EQ(panel.Color(), QColor(Qt::red));
    EXPECT_EQ(panel.BevelOuter(), bvLowered);
    EXPECT_FALSE(panel.ParentBackground());

    // Only the bevels belong to the raised style: the single border stays.
    panel.SetPanelStyle(qps_Single);
    EXPECT_EQ(panel.BorderStyle(), TBorderStyle::bsSingle);
    EXPECT_FALSE(panel.Ctl3D());
    EXPECT_EQ(panel.frameShape(), QFrame::Box);
    panel.SetPanelStyle(qps_Raised);
    EXPECT_EQ(panel.BorderStyle(), TBorderStyle::bsSingle);
    EXPECT_EQ(panel.BevelOuter(), bvRaised);
    panel.SetPanelStyle(qps_SingleLight);
    EXPECT_EQ(panel.BorderStyle(), TBorderStyle::bsNone);
    EXPECT_EQ(panel.frameShape(), QFrame::NoFrame);
}

TEST_F(QuarvoControlsTest, TracingWidensTheLabelByTwoPixelsPerCharacter) {
    TQuarvoLabel label;
    label.SetCaption("ABCDEFGHIJ");
    const int plain = label.width();
    label.SetTracing(2);
    QFont spaced = label.font();
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    const int measured = QFontMetrics(spaced).boundingRect(QRect(0, 0, 1 << 24, 1 << 24),
                                                            Qt::AlignLeft | Qt::TextExpandTabs, "ABCDEFGHIJ").width();
    EXPECT_EQ(label.width(), measured + 20);
    EXPECT_EQ(label.GetRect().width(), measured + 20);
    EXPECT_GE(label.width(), plain + 20 + 18);   // the spacing itself adds about 2 per character as well
    EXPECT_FALSE(label.grab().isNull());        // paints with tracing

    // A right-justified auto-sized label keeps its right edge.
    TQuarvoLabel right;
    right.SetFontClassAlignment(false, false, true);
    right.SetCaption("x");
    right.move(100, 10);
    const int end = right.RightEnd();
    right.SetCaption("a much longer caption");
    EXPECT_EQ(right.RightEnd(), end);
    int maxEnd = 0;
    right.CaptionCEnd(2523, maxEnd);
    EXPECT_EQ(right.Caption(), "File:");
    EXPECT_EQ(maxEnd, end);
}

TEST_F(QuarvoControlsTest, CaptionPanelPlacesItsLabelByAlignmentAndOffsets) {
    TQuarvoCaptionPanel panel;
    panel.resize(200, 40);
    panel.show();
    panel.SetCaption("Caption");
    const QRect text = panel.CaptionLabel()->GetRect();
    EXPECT_EQ(panel.CaptionLabel()->geometry(),
              QRect((200 - text.width()) / 2, (40 - text.height()) / 2, text.width(), text.height()));

    panel.SetHAlignment(TAlignment::taRightJustify);
    panel.SetHTextOffset(6);
    panel.SetVAlignment(TAlignment::taLeftJustify);
    panel.SetVTextOffset(3);
    EXPECT_EQ(panel.CaptionLabel()->pos(), QPoint(200 - text.width() - 6, 3));

    // A panel narrower than its text gets a label 4 pixels narrower than the text.
    panel.SetHAlignment(TAlignment::taCenter);
    panel.resize(text.width() - 10, 40);
    EXPECT_EQ(panel.CaptionLabel()->width(), text.width() - 4);

    // Left and top: the height follows the wrapped text.
    panel.resize(60, 10);
    panel.SetHAlignment(TAlignment::taLeftJustify);
    panel.SetWordWrap(true);
    panel.SetCaption("one two three four five six seven");
    panel.AdjustPanelHeight();
    const int lines = panel.height() - 3;
    EXPECT_GT(lines, 2 * panel.fontMetrics().height() - 1);

    int clicks = 0;
    QObject::connect(&panel, &TQuarvoPanel::Clicked, [&] { ++clicks; });
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(panel.CaptionLabel(), &release);
    EXPECT_EQ(clicks, 1);
}

TEST_F(QuarvoControlsTest, OkCancelPanelSitsAtTheBottomWithItsButtonsAtTheRight) {
    QWidget form;
    form.resize(300, 200);
    auto* panel = new TQuarvoOkCancelPanel(&form);
    form.show();
    TQuarvoSpeedButton* ok = panel->OkButton();
    TQuarvoSpeedButton* cancel = panel->CancelButton();
    const int bw = ok->width();
    const int bh = ok->height();
    EXPECT_EQ(panel->geometry(), QRect(0, 200 - (bh + 16), 300, bh + 16));
    EXPECT_EQ(ok->pos(), QPoint(300 - 2 * bw - 12, 8));
    EXPECT_EQ(cancel->pos(), QPoint(300 - bw - 8, 8));
    EXPECT_EQ(ok->ListImageIndex(), 2 * 644);
    EXPECT_EQ(cancel->ListImageIndex(), 2 * 93);

    form.resize(420, 250);
    EXPECT_EQ(panel->geometry(), QRect(0, 250 - (bh + 16), 420, bh + 16));
    EXPECT_EQ(ok->pos(), QPoint(420 - 2 * bw - 12, 8));
    EXPECT_EQ(cancel->pos(), QPoint(420 - bw - 8, 8));

    int oks = 0;
    int cancels = 0;
    QObject::connect(panel, &TQuarvoOkCancelPanel::OkClicked, [&] { ++oks; });
    QObject::connect(panel, &TQuarvoOkCancelPanel::CancelClicked, [&] { ++cancels; });
    ok->click();
    cancel->click();
    cancel->click();
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 2);
    panel->SetOkButtonEnabled(false);
    EXPECT_FALSE(panel->OkButtonEnabled());
}

// Docking by the panels' and buttons' own API: each edge fills from the outside in, the client takes the rest, also
// after the parent changes size, and a hidden control gives its room back.
TEST_F(QuarvoControlsTest, DockedControlsShareTheParentInOrder) {
    QWidget form;
    form.resize(300, 200);
    auto* top = new TQuarvoPanel(&form);
    top->AlignMarginsHeight(TAlign::alTop, 2, 3, 4, 5, 30);
    auto* bottom = new TQuarvoPanel(&form);
    bottom->AlignMarginsHeight(TAlign::alBottom, 0, 0, 0, 0, 20);
    auto* left = new TQuarvoSpeedButton(&form);
    left->resize(50, 10);
    left->AlignMargins(TAlign::alLeft, 0, 0, 0, 0);
    auto* right = new TQuarvoSpeedButton(&form);
    right->resize(30, 10);
    right->AlignMargins(TAlign::alRight, 0, 0, 0, 0);
    auto* client = new TQuarvoPanel(&form);
    client->AlignMargins(TAlign::alClient, 0, 0, 0, 0);
    auto* nearer = new TQuarvoPanel(&form);   // docked after top: under it
    nearer->AlignMarginsHeight(TAlign::alTop, 0, 0, 0, 0, 10);
    form.show();
    EXPECT_EQ(top->geometry(), QRect(2, 3, 294, 30));
    EXPECT_EQ(nearer->geometry(), QRect(0, 38, 300, 10));
    EXPECT_EQ(bottom->geometry(), QRect(0, 180, 300, 20));
    EXPECT_EQ(left->geometry(), QRect(0, 48, 50, 132));
    EXPECT_EQ(right->geometry(), QRect(270, 48, 30, 132));
    EXPECT_EQ(client->geometry(), QRect(50, 48, 220, 132));
    form.resize(400, 300);
    EXPECT_EQ(bottom->geometry(), QRect(0, 280, 400, 20));
    EXPECT_EQ(right->geometry(), QRect(370, 48, 30, 232));
    EXPECT_EQ(client->geometry(), QRect(50, 48, 320, 232));
    bottom->hide();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(client->geometry(), QRect(50, 48, 320, 252));
}

// A docked control fills its parent before the parent is shown, so that code reading sizes right after building a
// form sees them placed; a parent with a layout of its own is no dock.
TEST_F(QuarvoControlsTest, DockingPlacesAtOnceAndRefusesAForeignLayout) {
    QWidget form;
    form.resize(300, 200);
    auto* top = new TQuarvoPanel(&form);
    top->AlignMarginsHeight(TAlign::alTop, 0, 0, 0, 0, 30);
    EXPECT_EQ(top->geometry(), QRect(0, 0, 300, 30));
    auto* list = new QWidget;
    FillParent(top, list, QMargins(1, 2, 3, 4));
    EXPECT_EQ(list->parentWidget(), top);
    EXPECT_EQ(list->geometry(), QRect(1, 2, 296, 24));

    QWidget other;
    NewRowLayout(&other);
    auto* panel = new TQuarvoPanel(&other);
    EXPECT_THROW(panel->AlignMargins(TAlign::alBottom, 0, 0, 0, 0), Exception);
}

TEST_F(QuarvoControlsTest, ToolbarPlacesButtonsFromTheLeft) {
    QWidget form;
    auto* bar = new TQuarvoToolbar(&form);
    EXPECT_EQ(bar->Images(), PropertyImages);
    EXPECT_EQ(bar->DisabledImages(), PropertyImagesDisabled);
    QWidget* clicked = nullptr;
    auto* first = bar->AddToolButton(7, 12, QStringLiteral("Hint"), [&](QWidget* Sender) { clicked = Sender; },
                                     TToolButtonStyle::tbsButton);
    auto* separator = bar->AddToolButton(0, -1, QString(), {}, TToolButtonStyle::tbsSeparator);
    auto* second = bar->AddToolButton(8, 13, quint16(2523), {}, TToolButtonStyle::tbsCheck);
    auto* third = bar->AddToolButton(9, 14, quint16(2523), {}, TToolButtonStyle::tbsCheck);
    EXPECT_EQ(first->geometry(), QRect(0, 0, 23, 22));
    EXPECT_EQ(separator->x(), 23);
    EXPECT_EQ(second->x(), 31);
    EXPECT_EQ(third->x(), 54);
    EXPECT_EQ(bar->LastUsedPos(), 77);
    EXPECT_EQ(bar->width(), 82);
    EXPECT_EQ(second->toolTip(), "File");
    EXPECT_EQ(bar->FindButton(8), second);
    EXPECT_EQ(bar->FindButton(99), nullptr);
    first->click();
    EXPECT_EQ(clicked, first);
    second->click();
    third->click();
    EXPECT_FALSE(second->isChecked());
    EXPECT_TRUE(third->isChecked());

    auto* edit = new QWidget;
    edit->resize(40, 20);
    bar->AddUserDefinedControl(edit);
    EXPECT_EQ(edit->parentWidget(), bar);
    EXPECT_EQ(edit->x(), 77);
    EXPECT_EQ(bar->LastUsedPos(), 117);
}

TEST_F(QuarvoControlsTest, BarSpeedButtonsStepBy28AndGroupsKeepOneDown) {
    QWidget form;
    form.resize(300, 100);
    int left = 4;
    int right = 270;
    auto* a = CreateBarSpeedButton(&form, 2, 1, 11, 2523, 5, left, right, 0);
    auto* b = CreateBarSpeedButton(&form, 2, 1, 12, 2523, 6, left, right, 0);
    auto* c = CreateBarSpeedButton(&form, 2, 0, 13, 2523, 7, left, right, 1);
    EXPECT_EQ(left, 60);
    EXPECT_EQ(right, 242);
    EXPECT_EQ(a->geometry(), QRect(4, 2, 24, 24));
    EXPECT_EQ(b->pos(), QPoint(32, 2));
    EXPECT_EQ(c->pos(), QPoint(270, 2));
    EXPECT_EQ(GetTag(b), 12);
    EXPECT_EQ(a->toolTip(), "File");
    EXPECT_TRUE(a->autoRaise());
    form.show();
    form.resize(400, 100);
    EXPECT_EQ(c->pos(), QPoint(370, 2));
    EXPECT_EQ(a->pos(), QPoint(4, 2));

    a->click();
    EXPECT_TRUE(a->isChecked());
    a->click();   // the last one down stays down
    EXPECT_TRUE(a->isChecked());
    b->click();
    EXPECT_TRUE(b->isChecked());
    EXPECT_FALSE(a->isChecked());
    b->SetAllowAllUp(true);
    b->click();
    EXPECT_FALSE(b->isChecked());
    EXPECT_FALSE(c->isCheckable());
}

TEST_F(QuarvoControlsTest, SmallerControls) {
    TQuarvoCheckBox box;
    QStringList changes;
    QObject::connect(&box, &TQuarvoCheckBox::PropertyChanged, [&](const QString& Name) { changes << Name; });
    box.AutoDimension(10, 20, 70, "Option");
    EXPECT_EQ(box.geometry().topLeft(), QPoint(10, 20));
    EXPECT_EQ(box.RightEnd(), 110);
    EXPECT_EQ(box.text(), "Option");
    box.click();
    box.setChecked(false);
    EXPECT_EQ(changes, QStringList({"Checked", "Checked"}));

    TQuarvoPageControl pages;
    TQuarvoTabSheet* first = pages.AddPage("One");
    pages.AddPage("Two");
    EXPECT_EQ(pages.count(), 2);
    EXPECT_EQ(pages.GetQuarvoPage(0), first);
    EXPECT_EQ(pages.tabText(1), "Two");
    EXPECT_EQ(pages.GetQuarvoPage(5), nullptr);
    EXPECT_GT(pages.FontSize(), 0);

    TQuarvoButton button;
    button.SetQuarvoImage(3);
    EXPECT_EQ(button.Images(), PropertyImages);
    EXPECT_EQ(Rendered(button.icon(), QIcon::Disabled), Rendered((*PropertyImagesDisabled)[3]));

    TQuarvoImage image;
    image.SetImageFromImageList(*PropertyImages, 4);
    EXPECT_EQ(image.pixmap().size(), QSize(16, 16));
    image.SetImageFromImageList(*PropertyImages, 9999);
    EXPECT_TRUE(image.pixmap().isNull());
}

// OnChanging of the tree view: asked once for each move by code, mouse or keys; a refusal keeps the current and
// selected node, and every move that happens is reported once by currentItemChanged.
TEST_F(QuarvoControlsTest, TreeViewAsksBeforeTheSelectionMovesAndARefusalKeepsIt) {
    QWidget Form;
    auto* View = new TQuarvoTreeView(&Form);
    View->setGeometry(0, 0, 200, 200);
    auto* First = test::AddNode(View, QStringLiteral("first"));
    auto* Second = test::AddNode(View, QStringLiteral("second"));
    Form.show();
    View->SetCurrentNode(First);
    int Asked = 0, Changed = 0;
    bool Allow = false;
    View->OnChanging = [&](TQuarvoTreeNode* Node, bool& AllowChange) {
        EXPECT_EQ(Node, Second);
        ++Asked;
        AllowChange = Allow;
    };
    int SelectionChanged = 0;
    QObject::connect(View, &TQuarvoNodeView::CurrentNodeChanged, View, [&] { ++Changed; });
    QObject::connect(View, &TQuarvoNodeView::NodeSelectionChanged, View, [&] { ++SelectionChanged; });
    const QPoint SecondPos = View->NodeRect(Second).center();
    struct Move {
        const char* Name;
        std::function<void()> Run;
    };
    const std::vector<Move> Moves{
        {"code", [&] { View->SetCurrentNode(Second); }},
        {"mouse", [&] { QTest::mouseClick(View->viewport(), Qt::LeftButton, {}, SecondPos); }},
        {"keys", [&] { QTest::keyClick(View, Qt::Key_Down); }},
    };
    for (const Move& M : Moves) {
        Allow = false;
        Asked = Changed = SelectionChanged = 0;
        M.Run();
        EXPECT_EQ(Asked, 1) << M.Name;
        EXPECT_EQ(View->CurrentNode(), First) << M.Name;
        EXPECT_EQ(View->Selected(), First) << M.Name;
        EXPECT_EQ(Changed, 0) << M.Name;
        EXPECT_EQ(SelectionChanged, 0) << M.Name;
        Allow = true;
        M.Run();
        EXPECT_EQ(View->CurrentNode(), Second) << M.Name;
        EXPECT_EQ(View->Selected(), Second) << M.Name;
        EXPECT_EQ(Changed, 1) << M.Name;
        EXPECT_EQ(SelectionChanged, 1) << M.Name;
        View->OnChanging = nullptr;
        View->SetCurrentNode(First);
        View->OnChanging = [&](TQuarvoTreeNode* Node, bool& AllowChange) {
            ++Asked;
            AllowChange = Allow;
        };
    }
}
