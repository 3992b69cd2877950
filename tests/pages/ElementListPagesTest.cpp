// The element list of a layout and of a group, and the element information and protocol pages: moving, dragging
// and deleting elements with their codes; the protocol page for a Piper chart's parameters and the information page
// for an XY chart's; the protocol file in UTF-8 with CR LF.
#include "charts/ChartXYLayout.h"
#include "pages/PageHost.h"

#include "base/QuarvoTexts.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawCircle.h"
#include "pages/TQFRM_HintElementInfo.h"
#include "pages/graphic/TQFRM_ElementList.h"
#include "runtime/ui/QuarvoControls.h"

#include <QFile>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class ElementListPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Document = CreateRoot<TQClass_Graphic>();
        Document->SetIsLayout(true);
    }
    // Adds a circle 100 wide at the given left edge on layer 1. It works for the list of the
    // layout and for that of a group alike. The tests use steps of 200 or more, so the circles do
    // not overlap.
    TQClass_GraphicElementar* Circle(TQClass_GraphicObjects* AList, int ALeft) {
        auto* circle = AList->AddClassToCollection<TQClass_DrawCircle>();
        circle->SetElementPosition(ALeft, 100, ALeft + 100, 200);
        circle->GetBasic()->SetLayer(1);
        return circle;
    }
    // Replaces the selection and then updates the buttons itself, so that their enabled states fit
    // before a test clicks. This matters because click() on a disabled button does nothing.
    static void SelectItems(TQFRM_GroupElements& APage, std::initializer_list<int> AIndexes) {
        APage.GroupView->UnSelectAll();
        for (int index : AIndexes) APage.GroupView->Item(index)->SetSelected(true);
        APage.UpdateButtons();
    }

    // Members are destroyed in reverse order, the document before the host. The tests delete their
    // page themselves at the end, while the document it shows still exists.
    TPageHost Host;
    std::unique_ptr<TQClass_Graphic> Document;
};

TEST_F(ElementListPagesTest, ElementsMoveInTheListOfTheLayoutAndOfAGroupWithTheirCodes) {
    TQClass_GraphicObjects* list = Document->GraphicObjects();
    TQClass_GraphicElementar* first = Circle(list, 0);
    Circle(list, 200);
    TQClass_GraphicElementar* third = Circle(list, 400);
    auto* page = Host.Open<TQFRM_GroupElements>(list);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GroupView->ItemCount(), 3);
    EXPECT_FALSE(page->SB_Up->isEnabled()) << "nothing selected";
    EXPECT_FALSE(page->SB_Delete->isEnabled());

    // the first element up: nothing moves, nothing posted
    SelectItems(*page, {0});
    page->SB_Up->click();
    EXPECT_EQ(list->ElementAt(0), first);
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    // the last one up, then down again
    SelectItems(*page, {2});
    // Each call of Posted gives only the messages since the call before, which is why one single
    // change is expected here and again after the move down.
    page->SB_Up->click();
    EXPECT_EQ(list->ElementAt(1), third);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(291)});
    // Nothing is selected anew here: the selection has to travel with the element from index 2 to
    // 1. Had it stayed at 2, the move down would start from the last place and change nothing.
    page->SB_Down->click();
    EXPECT_EQ(list->ElementAt(2), third);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(291)});
    // a drop from the list itself moves; one from another control is refused
    SelectItems(*page, {0});
    QWidget other;
    EXPECT_FALSE(page->CanDropFrom(&other));
    page->DropAt(&other, 3);
    EXPECT_EQ(list->ElementAt(0), first);
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    // Position 3 means behind the last of the three elements. Taking the first one out moves the
    // others forward, so it ends at index 2.
    page->DropAt(page->GroupView, 3);
    EXPECT_EQ(list->ElementAt(2), first);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(291)});
    delete page;

    // a group of one element: only deleting; moving posts 201 under a group
    auto* group = list->AddClassToCollection<TQClass_GraphicGroup>();
    TQClass_GraphicElementar* inside = Circle(group->GroupObjects(), 0);
    page = Host.Open<TQFRM_GroupElements>(group->GroupObjects());
    ASSERT_NE(page, nullptr);
    SelectItems(*page, {0});
    EXPECT_FALSE(page->SB_Up->isEnabled());
    EXPECT_FALSE(page->SB_Down->isEnabled());
    EXPECT_TRUE(page->SB_Delete->isEnabled());
    // The code depends on the owner of the list: 201 for the elements of a group, 291 for those of
    // the layout above.
    EXPECT_EQ(page->MoveCode(), 201);
    Circle(group->GroupObjects(), 300);
    // The second circle was added directly to the list, past the page. The view has to be filled
    // again before its item 1 can be selected.
    page->SetupEdits();
    SelectItems(*page, {1});
    page->SB_Up->click();
    EXPECT_EQ(group->GroupObjects()->ElementAt(1), inside);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(201)});
    delete page;
}

TEST_F(ElementListPagesTest, DeletingAsksFirstAndNoDeletesNothing) {
    TQClass_GraphicObjects* list = Document->GraphicObjects();
    Circle(list, 0);
    Circle(list, 200);
    auto* page = Host.Open<TQFRM_GroupElements>(list);
    ASSERT_NE(page, nullptr);
    SelectItems(*page, {1});
    QString question;
    // The answer is set before the click, because the question is modal and the click returns only
    // after it is closed. It serves one dialog, so the second attempt below needs its own.
    Host.AnswerNextDialog([&question](QDialog& D) {
        question = TPageHost::DialogText(D);
        return mrNo;
    });
    page->SB_Delete->click();
    // simplified() turns line breaks and repeated blanks of the dialog text into single blanks, so
    // the comparison does not depend on how the question is wrapped.
    EXPECT_TRUE(question.simplified().endsWith(GetText(1519) + QLatin1Char('?'))) << question.toStdString();
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    Host.AnswerNextDialog([](QDialog&) { return mrYes; });
    // The selection has outlived the refused question, so the same element is deleted without
    // selecting it again. List and view both have to drop to one entry.
    page->SB_Delete->click();
    EXPECT_EQ(list->Count(), 1);
    EXPECT_EQ(page->GroupView->ItemCount(), 1);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(294)});
    delete page;
}

TEST_F(ElementListPagesTest, APiperChartsParametersShowTheProtocolAndAnXYChartsTheInformation) {
    TChartXYLayout layout = BuildChartXYLayout();
    TQClass_QDChartParams* params = layout.Chart->QDChartParams();
    // The page class is looked up for the same parameters object twice. Only the chart type
    // changes in between, so it is the type and not the class of the object that decides.
    EXPECT_EQ(TPageHost::PageClassOf(params), TQFRM_HintElementInfo::Class());
    auto* info = Host.Open<TQFRM_HintElementInfo>(params);
    ASSERT_NE(info, nullptr);
    delete info;
    layout.Chart->QDChart()->SetChartType(TCTO_DiagrammTyp::gdtPiper);
    EXPECT_EQ(TPageHost::PageClassOf(params), TQFRM_HintProtokoll::Class());
    auto* protocol = Host.Open<TQFRM_HintProtokoll>(params);
    ASSERT_NE(protocol, nullptr);
    EXPECT_EQ(protocol->ProMemo->toPlainText(), layout.Chart->GetProtokoll());
    // saving: the file dialog's filter, then the memo's lines
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Piper.TXT"));
    // The memo gets a text of its own, so the file shows that saving takes the lines from the memo
    // and not the protocol from the chart again.
    protocol->ProMemo->setPlainText(QStringLiteral("Ca 12,5 %\nMg 7 %"));
    QString filter;
    Host.AnswerNextDialog([&](QDialog& D) {
        auto* files = qobject_cast<QFileDialog*>(&D);
        if (!files) return int(QDialog::Rejected);
        filter = files->nameFilters().join(QLatin1Char('|'));
        files->selectFile(file);
        return int(QDialog::Accepted);
    });
    protocol->BtSave->click();
    // No answer left over means that the file dialog did open and took it; without that, the
    // checks on filter and file would fail for a reason hard to see.
    EXPECT_EQ(Host.PendingAnswers(), 0);
    EXPECT_TRUE(filter.startsWith(QStringLiteral("Log file (*.txt)"))) << filter.toStdString();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The last line also ends with CR LF, although the memo text has no line break after it.
    EXPECT_EQ(written.readAll(), QByteArray("Ca 12,5 %\r\nMg 7 %\r\n"));
    delete protocol;
}

TEST_F(ElementListPagesTest, TheProtocolFileIsUtf8WithCrLfAndEmptyForAnEmptyProtocol) {
    QTemporaryDir folder;
    // The literal is split after \x9f because the following "e" is a hex digit and would be read
    // as part of the escape. An empty text gives a file of zero bytes, not a single CR LF.
    const std::pair<QString, QByteArray> cases[] = {
        {QString::fromUtf8("Größe: 1\nβ-Wert"), QByteArray("Gr\xc3\xb6\xc3\x9f" "e: 1\r\n\xce\xb2-Wert\r\n")},
        {QString(), QByteArray()},
    };
    for (const auto& [text, bytes] : cases) {
        // Both cases write to the same name, so the empty protocol also has to clear the bytes
        // that the first case left there.
        const QString file = folder.filePath(QStringLiteral("Log.TXT"));
        SaveProtocolFile(file, text);
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), bytes);
    }
}

} // namespace
} // namespace quarvo::test
