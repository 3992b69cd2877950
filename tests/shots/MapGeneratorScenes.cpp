// The previews of the result-layer generators on a form of the main window: an interpolated grid under its points,
// contour lines labelled with their values over their grid, the triangles of a layer's points below them, an
// elevation tile coloured by height, and the 2-D polygons of a stored cross-section (a body cut out of the layer
// around it; the document leaves the demo archive again).
#include "ShotScenes.h"

#include "base/EQuarvoError.h"

#include "map/MapElevationTestSupport.h"
#include "map/MapGeneratorsTestSupport.h"
#include "map/MapSectionSupport.h"
#include "map/MapTriangulationSupport.h"
#include "map/generators/TQClass_VYRA_ExportCrossSection3d.h"
#include "map/layers/TQClass_VYRA_LayerCrossSection.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"

#include <QDialog>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace quarvo::shots {

namespace {

// The form with a preview of 500 × 400.
TQuarvo_GisViewerWnd* PreviewForm(QDialog& AForm) {
    // The form owns both the layout and the preview, so the returned pointer is valid only as long
    // as the caller's form. Without margins the preview fills the form, and a grab of the form
    // shows nothing around it.
    auto* layout = new QVBoxLayout(&AForm);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* preview = new TQuarvo_GisViewerWnd(&AForm);
    layout->addWidget(preview);
    AForm.resize(500, 400);
    // The form is shown before the preview is returned, so the callers fill a viewer that already
    // has its size.
    AForm.show();
    return preview;
}

} // namespace

// The scene object is kept in a local until the grab. It is declared after the form and so is
// destroyed before it, while the viewer it drew into still exists. The other previews follow the
// same order.
QImage InterpolationPreviewScene(TShotSession& Session) {
    QDialog form(&Session.MainWindow());
    TQuarvo_GisViewerWnd* preview = PreviewForm(form);
    const auto scene = test::InterpolationPreview(*preview);
    if (!scene->Ok) throw EQuarvoError::CreateStr(QStringLiteral("the interpolation did not finish"));
    return form.grab().toImage();
}

QImage ContoursPreviewScene(TShotSession& Session) {
    QDialog form(&Session.MainWindow());
    TQuarvo_GisViewerWnd* preview = PreviewForm(form);
    // The folder is declared before the scene and therefore outlives it, so the files are removed
    // only after the scene that was given the path is gone.
    QTemporaryDir folder;
    const auto scene = test::ContourPreview(*preview, folder.path());
    if (!scene->Ok) throw EQuarvoError::CreateStr(QStringLiteral("the contour lines did not finish"));
    return form.grab().toImage();
}

QImage ElevationPreviewScene(TShotSession& Session) {
    QDialog form(&Session.MainWindow());
    TQuarvo_GisViewerWnd* preview = PreviewForm(form);
    const auto scene = test::ElevationPreview(*preview);
    if (!scene->Ok) throw EQuarvoError::CreateStr(QStringLiteral("the elevation tiles did not finish"));
    return form.grab().toImage();
}

// The section takes the full way through the archive: it is built as a graphic, stored as a
// document, read back by its id, turned into a map layer and then exported as polygons into the
// preview.
QImage CrossSectionExportPreviewScene(TShotSession& Session) {
    TQClass_Database& database = *DemoBoreholes(Session.MainWindow()).GetDatabase();
    // The document tables are checked, and created if needed, before the section is added to them.
    database.DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
    // The section line runs from easting 500000 to 500100 at a constant northing, a length of 100,
    // which equals the width of the Layer outline from 0 to 100.
    const QByteArray graphic =
        test::SectionGraphic({{{500000, 5540000}, {500100, 5540000}}}, 25832, [](TQClass_Graphic& AGraphic) {
            test::AddSectionPolyLine(AGraphic, QStringLiteral("Layer"), {{0, 0}, {100, 0}, {100, 50}, {0, 50}},
                                     test::TSectionFill::Vector);
            // The body covers 10 to 50 across and 20 to 40 in height, so it lies wholly inside the
            // layer's 0 to 100 by 0 to 50 and cuts a hole in it without touching its edge.
            test::AddSectionPolyLine(AGraphic, QStringLiteral("Body"), {{10, 20}, {50, 20}, {50, 40}, {10, 40}},
                                     test::TSectionFill::Vector);
        });
    const int id = test::AddSectionDocument(database, QStringLiteral("Section A"), graphic);
    // The guard is set up directly after the insert, so the document is deleted on the normal
    // return and on each exception thrown below. It is declared before the map, the form and the
    // generator and therefore runs after they are destroyed. If the id is no longer found, nothing
    // is deleted.
    const auto removeDocument = qScopeGuard([&] {
        if (const auto item = database.DOCUMENTS_ReadDocumentItem(id)) database.DOCUMENTS_DeleteDocument(*item);
    });
    auto map = CreateRoot<TQClass_VYRA_Map>();
    map->CurrentDB = &database;
    map->MapSettings()->SetEPSGCode(25832);
    const auto items = CreateRoot<TQClass_DocumentItems>();
    database.DOCUMENTS_ReadDocumentItems({id}, *items);
    TQClass_VYRA_LayerCrossSection* layer = map->PrepareCrossSectionFromMultiDoc(*items);
    // The layer can be missing altogether or exist without its kernel layer; both cases stop here,
    // before the generator is given the layer.
    if (!layer || !layer->TatukLayer()) throw EQuarvoError::CreateStr(QStringLiteral("no cross-section layer"));
    QDialog form(&Session.MainWindow());
    TQuarvo_GisViewerWnd* preview = PreviewForm(form);
    auto generator = CreateRoot<TQClass_VYRA_ExportCrossSection3d>();
    // The generator gets its viewer, its option and its source layer before Execute. It is
    // declared after the form, so it is gone before the preview it points to.
    generator->SetPreviewGIS(preview);
    generator->SetExportOption(TExportOption::teo_ExportAll);
    generator->MapPreview_InitByLayer(layer);
    generator->MapPreview_UpdateSources();
    generator->Execute();
    // Two closed outlines went in, so exactly two polygons are expected: the layer with its hole
    // and the body. Any other count, a larger one included, is an error.
    if (generator->PolygonCount() != 2) throw EQuarvoError::CreateStr(QStringLiteral("the export gave no polygons"));
    return form.grab().toImage();
}

QImage TriangulationPreviewScene(TShotSession& Session) {
    QDialog form(&Session.MainWindow());
    TQuarvo_GisViewerWnd* preview = PreviewForm(form);
    const auto scene = test::TriangulationPreview(*preview);
    // The result is tested before the grab, so an unfinished triangulation ends in an exception
    // and not in an incomplete picture.
    if (!scene->Ok) throw EQuarvoError::CreateStr(QStringLiteral("the triangulation did not finish"));
    return form.grab().toImage();
}

} // namespace quarvo::shots
