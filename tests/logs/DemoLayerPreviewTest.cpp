// The layer preview of the object data editor on the demo borehole BH 1, opened from the real main window after the
// first start: the fill cell of each layer row is drawn with the back colour of the sign of its soil code, and
// layers of different codes differ.
#include "definitions/TQClass_InputMaskRegistration.h"
#include "editors/objectdata/QuarvoLayerPreview.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "logs/DemoFirstStart.h"
#include "logs/DemoLayoutPixels.h"
#include "objects/site/TQClass_QuarvoEditObject.h"

#include <QPainter>

namespace quarvo::test {
namespace {

using DemoLayerPreviewTest = DemoFirstStartTest;

TEST_F(DemoLayerPreviewTest, EachLayerRowOfTheFirstBoreholeShowsTheFillOfItsSoil) {
    FirstStart();
    if (HasFatalFailure()) return;
    StartWindow();
    if (HasFatalFailure()) return;
    SelectDemoBorehole(1);
    if (HasFatalFailure()) return;
    Window->QOM_StartMethod(TMethodIdent::CWT_BASEditor, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
    QCoreApplication::processEvents();
    auto* editor = qobject_cast<TBAS_EDITOR*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_BASEditor));
    ASSERT_NE(editor, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    editor->ChangeEditorType(TObjectEditorType::Layer_Editor);
    QCoreApplication::processEvents();
    ASSERT_EQ(editor->ReadyEditorType(), TObjectEditorType::Layer_Editor) << Shown.join(QLatin1Char('\n')).toStdString();
    TLayerPreviewCxGrid* grid = editor->LayerPreviewGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->LayerDataSource(), nullptr);
    const std::vector<std::pair<double, QColor>>& expected = DemoBH1LayerFills();
    ASSERT_EQ(grid->LayerDataSource()->rowCount(), int(expected.size()));

    // each row's fill cell drawn as the grid draws it, its main colour taken inside the cell's margin
    const int fill = 1;
    std::vector<QColor> drawn;
    for (int row = 0; row < int(expected.size()); ++row) {
        const QRect cell(0, 0, grid->columnWidth(fill), grid->rowHeight(row));
        ASSERT_GT(cell.width(), 8);
        ASSERT_GT(cell.height(), 8);
        QImage image(cell.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            grid->DrawLayerPicture(painter, cell, row);
        }
        drawn.push_back(MainColour(image, cell.adjusted(4, 4, -4, -4)));
        EXPECT_NE(drawn.back(), QColor(Qt::white)) << "row " << row << " not filled";
        EXPECT_TRUE(Near(drawn.back(), expected[size_t(row)].second))
            << "row " << row << ": " << drawn.back().name().toStdString() << " for "
            << expected[size_t(row)].second.name().toStdString();
    }
    // and the rows in view are drawn so by the grid itself
    const QImage view = grid->viewport()->grab().toImage();
    int inView = 0;
    for (int row = 0; row < int(expected.size()); ++row) {
        const QRect cell = grid->visualRect(grid->model()->index(row, fill));
        if (!view.rect().contains(cell)) continue;
        ++inView;
        EXPECT_TRUE(Near(MainColour(view, cell.adjusted(4, 4, -4, -4)), expected[size_t(row)].second)) << "row " << row;
    }
    EXPECT_GT(inView, 0);
    for (size_t a = 0; a < drawn.size(); ++a)
        for (size_t b = a + 1; b < drawn.size(); ++b) EXPECT_NE(drawn[a], drawn[b]) << a << " and " << b;
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_BASEditor);
    QCoreApplication::processEvents();
}

} // namespace
} // namespace quarvo::test
