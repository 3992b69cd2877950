/*
 * Builds the tabbed preview of the measurement editor: two charts, three tree lists and a
 * read-only memo, one main control to a tab. The constructor creates the pages in index order and
 * the controls on them, then calls LocalizePreviewPages for the texts, which can be called again
 * later. Filling the controls is left to the owner, which is told through OnShown when the preview
 * appears. Tabs are addressed by the values of TMesPreviewPage, so page order, enum and caption
 * table must stay in step.
 */
#include "editors/measurement/TMES_PreviewPages.h"

#include "base/QuarvoTexts.h"
#include "editors/measurement/TQClass_MesEdit_DatTypOptions.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxChart.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QHeaderView>
#include <QShowEvent>
#include <QVBoxLayout>

namespace quarvo {

namespace {

struct TColumn {
    quint16 Caption;
    int Width;
};

// Shared by AddTreeColumns and LocalizePreviewPages, so the column has the same text when it is
// created and after a relabel.
QString CompareValueCaption() {
    return GetText(3708) + QStringLiteral(" (") + GetText(5292) + QLatin1Char(')');
}

QString CompareUnitCaption() {
    return GetText(7182) + QStringLiteral(" (") + GetText(3707) + QLatin1Char(')');
}

} // namespace

// The function-local static is created at the first call, so registration works whatever the
// initialization order of other source files. The reference lets callers assign the one shared
// check.
TMesIonBalanceCheck& MesEditIonBalanceCheck() {
    static TMesIonBalanceCheck Check;
    return Check;
}

TMES_PreviewPages::TMES_PreviewPages(QWidget* AOwner, int AHeight) : TQuarvoPageControl(AOwner) {
    setObjectName(QStringLiteral("PreviewPages"));
    // the page's splitter sizes it; this is the height it starts with
    FPreferredHeight = AHeight > 0 ? AHeight : 120;
    resize(width(), FPreferredHeight);
    setContentsMargins(3, 0, 3, 0);
    hide();
    // The loop index becomes the tab index, which PageShown and SetPageShown rely on. Tab texts
    // stay empty until LocalizePreviewPages runs.
    for (int i = 0; i < MesPreviewPageCount; ++i) {
        FPages[i] = AddPage(QString());
        FPages[i]->setObjectName(QStringLiteral("Preview_") + MesEditGraphicPages[i]);
    }
    // Installs a layout on the page; call it once per page, since a widget accepts only one.
    const auto PageLayout = [](QWidget* APage, int AMargin) {
        auto* Layout = new QVBoxLayout(APage);
        Layout->setContentsMargins(AMargin, AMargin, AMargin, AMargin);
        Layout->setSpacing(0);
        return Layout;
    };
    ColumnValuesChart = new TQuarvoCxChart(FPages[0], TQuarvoCxChartType::gcxct_column);
    ColumnValuesChart->setObjectName(QStringLiteral("ColumnValuesChart"));
    PageLayout(FPages[0], 0)->addWidget(ColumnValuesChart);
    RowValuesChart = new TQuarvoCxChart(FPages[1], TQuarvoCxChartType::gcxct_row);
    RowValuesChart->setObjectName(QStringLiteral("RowValuesChart"));
    PageLayout(FPages[1], 0)->addWidget(RowValuesChart);

    const auto NewTree = [&](QWidget* APage, const char* AName, TMesPreviewPage AKind) {
        auto* Tree = new TQuarvoCxTreeList(APage);
        Tree->setObjectName(QLatin1String(AName));
        Tree->SimpleView();
        Tree->setRootIsDecorated(false);
        Tree->setFrameShape(QFrame::NoFrame);
        AddTreeColumns(*Tree, AKind);
        return Tree;
    };
    PlausiTreeList = NewTree(FPages[2], "PlausiTreeList", TMesPreviewPage::mpp_Plausibilities);
    PageLayout(FPages[2], 3)->addWidget(PlausiTreeList);
    PlausiTreeList->setColumnWidth(0, 40);
    FormulaTreeList = NewTree(FPages[3], "FormulaTreeList", TMesPreviewPage::mpp_Formulas);
    PageLayout(FPages[3], 3)->addWidget(FormulaTreeList);

    CBCompList = new TQuarvoLabel(FPages[4]);
    CBCompList->setObjectName(QStringLiteral("CBCompList"));
    CBCompLists = new TQuarvoCBDropDownList(FPages[4]);
    CBCompLists->setObjectName(QStringLiteral("CBCompLists"));
    CBCompLists->setFixedWidth(300);
    CompListGrid = new TQuarvoCheckBox(FPages[4]);
    CompListGrid->setObjectName(QStringLiteral("CompListGrid"));
    CompTreeList = NewTree(FPages[4], "CompTreeList", TMesPreviewPage::mpp_ListCompare);
    auto* CompLayout = PageLayout(FPages[4], 3);
    // The label, list and check box above the tree are in no layout, so this gap keeps room for
    // them. With a hinted list height of 24 the tree starts at 3 + 32 = 35, while the list, placed
    // at 5, ends at 29.
    CompLayout->addSpacing(CBCompLists->sizeHint().height() + 8);
    CompLayout->addWidget(CompTreeList);

    IonenBilanz = new TQuarvoMemo(FPages[5]);
    IonenBilanz->setObjectName(QStringLiteral("IonenBilanz"));
    IonenBilanz->setReadOnly(true);
    IonenBilanz->setFrameShape(QFrame::NoFrame);
    IonenBilanz->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PageLayout(FPages[5], 3)->addWidget(IonenBilanz);
    // Must come last: it relabels the trees and moves controls that have to exist by then.
    LocalizePreviewPages();
}

TMES_PreviewPages::~TMES_PreviewPages() = default;

QSize TMES_PreviewPages::sizeHint() const {
    return {TQuarvoPageControl::sizeHint().width(), FPreferredHeight};
}

void TMES_PreviewPages::showEvent(QShowEvent* AEvent) {
    TQuarvoPageControl::showEvent(AEvent);
    if (OnShown) OnShown();
}

void TMES_PreviewPages::AddTreeColumns(TQuarvoCxTreeList& ATree, TMesPreviewPage APage) {
    switch (APage) {
    case TMesPreviewPage::mpp_Plausibilities:
        for (const TColumn Column : {TColumn{1071, 40}, TColumn{5182, 300}, TColumn{6745, 300}})
            ATree.AddColumn(Column.Caption, Column.Width);
        break;
    case TMesPreviewPage::mpp_Formulas:
        for (const TColumn Column :
             {TColumn{5050, 130}, TColumn{1749, 60}, TColumn{4539, 200}, TColumn{1948, 200}, TColumn{4340, 250}})
            ATree.AddColumn(Column.Caption, Column.Width);
        break;
    case TMesPreviewPage::mpp_ListCompare:
        // The casts choose the overload that takes a text number; the composed captions go through
        // the one that takes a string.
        ATree.AddColumn(quint16(3050), 130);
        ATree.AddColumn(quint16(3707), 100);
        ATree.AddColumn(CompareUnitCaption(), 100);
        ATree.AddColumn(CompareValueCaption(), 100);
        ATree.AddColumn(quint16(6142), 100);
        ATree.AddColumn(quint16(6159), 100);
        // the field index of the row's parameter
        ATree.AddColumn(QString(), 0);
        // Sections count from 0, so 6 is the seventh column. LocalizePreviewPages passes only six
        // captions and leaves it unnamed.
        ATree.header()->hideSection(6);
        break;
    default: break;
    }
}

void TMES_PreviewPages::LocalizePreviewPages() {
    // In the order of TMesPreviewPage, one text number per tab.
    static constexpr quint16 Captions[MesPreviewPageCount] = {5286, 5288, 6622, 5686, 6186, 6522};
    for (int i = 0; i < MesPreviewPageCount; ++i) setTabText(i, GetText(Captions[i]));
    // Stops at the shorter of the two lists. Captions go by position, so each list must follow the
    // column order in AddTreeColumns.
    const auto Relabel = [](TQuarvoCxTreeList& ATree, const QStringList& ACaptions) {
        for (int c = 0; c < ACaptions.size() && c < ATree.ColumnCount(); ++c)
            ATree.ChangeColumnName(c, ACaptions[c]);
    };
    Relabel(*PlausiTreeList, {GetText(1071), GetText(5182), GetText(6745)});
    Relabel(*FormulaTreeList, {GetText(5050), GetText(1749), GetText(4539), GetText(1948), GetText(4340)});
    Relabel(*CompTreeList, {GetText(3050), GetText(3707), CompareUnitCaption(), CompareValueCaption(), GetText(6142),
                            GetText(6159)});
    // The order matters: each control is placed from the one to its left. If the label ends at 90,
    // the list stands at 95 and the check box at 95 + 300 + 10 = 405.
    CBCompList->SetCaption(GetTextColon(7059));
    CBCompList->move(3, 8);
    CBCompLists->move(CBCompList->RightEnd() + 5, 5);
    CompListGrid->setText(GetText(5295));
    CompListGrid->adjustSize();
    CompListGrid->move(CBCompLists->x() + CBCompLists->width() + 10, 7);
}

bool TMES_PreviewPages::PageShown(TMesPreviewPage APage) const {
    return isTabVisible(int(APage));
}

void TMES_PreviewPages::SetPageShown(TMesPreviewPage APage, bool AShown) {
    // A hidden tab keeps its index, so the enum values stay valid. Hiding the current tab makes Qt
    // select another one, which changes ActivePreviewPage.
    setTabVisible(int(APage), AShown);
}

int TMES_PreviewPages::ShownPageCount() const {
    int Count = 0;
    for (int i = 0; i < count(); ++i) Count += isTabVisible(i) ? 1 : 0;
    return Count;
}

} // namespace quarvo
