// The previews of the result-layer generators on a form of the main window: an interpolated grid under its points,
// contour lines labelled with their values over their grid, and an elevation tile coloured by height.
#include "ShotScenes.h"

#include "base/EQuarvoError.h"

#include "map/MapElevationTestSupport.h"
#include "map/MapGeneratorsTestSupport.h"
#include "shell/TQuarvoOM.h"

#include <QDialog>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace quarvo::shots {

namespace {

// The form with a preview of 500 × 400.
TQuarvo_GisViewerWnd* PreviewForm(QDialog& AForm) {
    auto* layout = new QVBoxLayout(&AForm);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* preview = new TQuarvo_GisViewerWnd(&AForm);
    layout->addWidget(preview);
    AForm.resize(500, 400);
    AForm.show();
    return preview;
}

} // namespace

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

} // namespace quarvo::shots
