// The projection dialog of a site page with its projection on, and the polyline import with two polylines of a line
// file over a page with a rectangle.
#include "ShotScenes.h"

#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "pages/DLG_GRF_ImportPoly.h"
#include "pages/DLG_GRF_ProjectionSystem.h"

#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace quarvo::shots {

QImage ProjectionModelDialogScene(TShotSession& Session) {
    Session.MainWindow();
    auto Page = CreateRoot<TQClass_GraphicPage>();
    TQClass_ProjectionParams& P = *Page->ProjectionParams();
    P.SetUseProjection(true);
    P.SetPaperPosX(1000);
    P.SetPaperPosY(1000);
    P.SetWorldPosX(3512500);
    P.SetWorldPosY(5804200);
    P.SetScaleX(0.1);
    P.SetScaleY(0.1);
    P.SetYDirectionDown(false);
    Page->PositionUnits()->AddUnit(1000, QStringLiteral("km"));
    return PictureOfModal([&] { ExecuteProjectionSystemDialog(nullptr, *Page); });
}

QImage PolylineImportDialogScene(TShotSession& Session) {
    Session.MainWindow();
    QTemporaryDir Folder;
    const QString Lines = Folder.filePath(QStringLiteral("Creek.lin"));
    QFile File(Lines);
    if (!File.open(QIODevice::WriteOnly)) throw std::runtime_error("no line file");
    File.write("1\n2 3\n6 5\n9 9\n14 10\n18 16\nEND\n2\n3 22\n8 20\n12 24\n17 23\nEND\nEND\n");
    File.close();
    auto Doc = CreateRoot<TQClass_Graphic>();
    Doc->OBJECTS_AddRectangle(Doc->GraphicObjects(), 100, 100, 1900, 2700, 1, nullptr);
    return PictureOfModal([&] { ExecuteImportPolylinesDialog(nullptr, *Doc); },
                          [&](QDialog& ADialog) { static_cast<TDLG_GRF_ImportPoly&>(ADialog).LoadFile(Lines); });
}

} // namespace quarvo::shots
