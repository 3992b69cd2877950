// The projection dialog of a site page with its projection on, the polyline import with two polylines of a line
// file over a page with a rectangle, and the layer-boundary import with a surface cut by the master section.
#include "ShotScenes.h"

#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "pages/DLG_GRF_ImportGOK.h"
#include "pages/DLG_GRF_ImportPoly.h"
#include "pages/DLG_GRF_ProjectionSystem.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionParams.h"

#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace quarvo::shots {

QImage ProjectionModelDialogScene(TShotSession& Session) {
    // Called for its effect alone: the returned window is not used, and the dialog below is given
    // a null parent.
    Session.MainWindow();
    // The page exists just for this scene. It is passed to the dialog by reference and stays alive
    // until the picture is made.
    auto Page = CreateRoot<TQClass_GraphicPage>();
    TQClass_ProjectionParams& P = *Page->ProjectionParams();
    P.SetUseProjection(true);
    P.SetPaperPosX(1000);
    P.SetPaperPosY(1000);
    P.SetWorldPosX(3512500);
    P.SetWorldPosY(5804200);
    // Both axes get the same factor, 0.1, so the projection does not stretch one against the
    // other.
    P.SetScaleX(0.1);
    P.SetScaleY(0.1);
    P.SetYDirectionDown(false);
    Page->PositionUnits()->AddUnit(1000, QStringLiteral("km"));
    return PictureOfModal([&] { ExecuteProjectionSystemDialog(nullptr, *Page); });
}

QImage PolylineImportDialogScene(TShotSession& Session) {
    Session.MainWindow();
    // The folder and its contents are deleted when this object goes out of scope. It must outlive
    // the modal run, as the line file is read from it while the dialog is open.
    QTemporaryDir Folder;
    const QString Lines = Folder.filePath(QStringLiteral("Creek.lin"));
    QFile File(Lines);
    if (!File.open(QIODevice::WriteOnly)) throw std::runtime_error("no line file");
    // Each polyline starts with its number, goes on with one coordinate pair per line and closes
    // with END; a further END closes the file. Polyline 1 has five points and polyline 2 has four.
    File.write("1\n2 3\n6 5\n9 9\n14 10\n18 16\nEND\n2\n3 22\n8 20\n12 24\n17 23\nEND\nEND\n");
    // Closing flushes the buffered text to disk, so that LoadFile finds the complete file.
    File.close();
    auto Doc = CreateRoot<TQClass_Graphic>();
    Doc->OBJECTS_AddRectangle(Doc->GraphicObjects(), 100, 100, 1900, 2700, 1, nullptr);
    // The file is loaded from the second callback because the dialog does not exist before the
    // first one runs. The static_cast is not checked at run time, so the function that opens the
    // dialog and the type named in the cast must be changed together.
    return PictureOfModal([&] { ExecuteImportPolylinesDialog(nullptr, *Doc); },
                          [&](QDialog& ADialog) { static_cast<TDLG_GRF_ImportPoly&>(ADialog).LoadFile(Lines); });
}

QImage LayerBoundaryImportDialogScene(TShotSession& Session) {
    Session.MainWindow();
    QTemporaryDir Folder;
    const QString Points = Folder.filePath(QStringLiteral("Surface.pnt"));
    QFile File(Points);
    if (!File.open(QIODevice::WriteOnly)) throw std::runtime_error("no point file");
    // Along the first coordinate the six points run from 0 to 100 in steps of 20, the same span as
    // the two section points below. The second coordinate stays between -1 and 2, which keeps the
    // points close to the section line.
    File.write("1 0 0 52.5\n2 20 1 51.8\n3 40 -1 52.1\n4 60 0 50.9\n5 80 2 51.4\n6 100 0 50.2\nEND\n");
    File.close();
    auto Doc = CreateRoot<TQClass_Graphic>();
    // The cast gives null both for a missing master section and for one of another class, so the
    // single test below covers both cases.
    auto* Section = dynamic_cast<TQClass_Section*>(Doc->SECTION_Master());
    if (!Section) throw std::runtime_error("no master section");
    Section->GetSectionPoints()->AddPoint(0, 0, 0, 0, QString(), -1);
    Section->GetSectionPoints()->AddPoint(100, 0, 0, 0, QString(), -1);
    // Comes after both points have been added, so that the distances take in the whole section.
    Section->CalcSectionPointsDistance();
    Section->GetSectionParams()->GetScaleParams()->SetScale(100);
    // This writes into the page's own projection parameters, which are passed by reference. The
    // section's points, distances and scale are set beforehand so that they are available to it.
    Section->GetSectionParams()->PrepareProjectionParams(*Doc->GraphicPage()->ProjectionParams(), 60);
    return PictureOfModal([&] { ExecuteImportGOKDialog(nullptr, *Doc); },
                          [&](QDialog& ADialog) { static_cast<TDLG_GRF_ImportGOK&>(ADialog).LoadFile(Points); });
}

} // namespace quarvo::shots
