// The cross-section of the demo project: the line through BH 1 and BH 3 with BH 2 beside it projected, drawn on the
// page it fitted with the four default scenes (log, name, depth scales left and right) and a ground-level line, a
// distance ruler and a horizontal scale bar below it.
#include "ShotScenes.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_Graphic.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/TQL_EditorOptions.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionScenes.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <stdexcept>

namespace quarvo::shots {

// Works without a window or dialog of its own: query results become section objects, a line file
// ties the outer two together, and the finished document is painted straight into an image. A
// missing query result, a missing borehole or an unwritable file ends the scene with an exception.
QImage CrossSectionScene(TShotSession& Session) {
    TQClass_QQQuery* query = DemoBoreholes(Session.MainWindow()).ExecutedObjectQueryNeeded();
    if (!query || !query->QueryResult()) throw std::runtime_error("the demo borehole query gives no result");
    auto document = CreateRoot<TQClass_Graphic>();
    auto* section = dynamic_cast<TQClass_Section*>(document->SECTION_Master());
    TQClass_QQResultObjects* results = query->QueryResult()->Objects();
    TQClass_SectionObject* first = nullptr;
    TQClass_SectionObject* last = nullptr;
    TQClass_SectionObject* middle = nullptr;
    for (int i = 0; i < results->Count(); ++i) {
        const QString name = results->ResultObject(i)->VisName();
        if (name != QLatin1String("BH 1") && name != QLatin1String("BH 2") && name != QLatin1String("BH 3")) continue;
        TQClass_SectionObject* object = section->AddQueryResult(*query, *results->ResultObject(i));
        // A result that yields no section object leaves its pointer null, which the check after
        // the loop turns into an exception.
        if (!object) continue;
        (name == QLatin1String("BH 1") ? first : name == QLatin1String("BH 3") ? last : middle) = object;
    }
    if (!first || !middle || !last) throw std::runtime_error("the demo boreholes BH 1 to BH 3 are not there");

    QTemporaryDir folder;
    // The folder and the line file go when this function returns, so the section has to load the
    // line before then.
    const QString line = folder.filePath(QStringLiteral("Line.lin"));
    QFile file(line);
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("no line file");
    // Fixed notation with five decimals keeps large coordinates out of exponent form: 3565012.5 is
    // written as 3565012.50000. The order is X and Y of BH 1, then X and Y of BH 3.
    file.write(QStringLiteral("1\r\n%1 %2\r\n%3 %4\r\nEND\r\nEND\r\n")
                   .arg(first->XCoord(), 0, 'f', 5)
                   .arg(first->YCoord(), 0, 'f', 5)
                   .arg(last->XCoord(), 0, 'f', 5)
                   .arg(last->YCoord(), 0, 'f', 5)
                   .toLatin1());
    // Closing flushes the buffered text to disk; the section opens the file by its name and could
    // otherwise read it empty.
    file.close();
    section->LoadSectionLine(line);
    // BH 2 is no vertex of the line, so it is passed on separately, and only once the line is
    // loaded.
    section->CheckVerticalIntersection(*middle);
    TQClass_SectionScenes* scenes = section->GetSectionScenes();
    scenes->AddScene(GetText(4692), TQL_OType::QLOT_DrawPolyLine, TSectionSceneObjectsType::ssot_user);
    scenes->AddScene(GetText(8837), TQL_OType::QLOT_DrawSectionObjectInfo, TSectionSceneObjectsType::ssot_user);
    scenes->AddScene(GetText(3239), TQL_OType::QLOT_DrawSectionHorScale, TSectionSceneObjectsType::ssot_user)
        ->SetOffsetY(100);
    section->SectionStart();

    // the page the section fitted, at half a pixel a page unit
    const int pageX = document->GetPageSizeX();
    // Both page sizes are read after SectionStart, because that call fits the page.
    const int pageY = document->GetPageSizeY();
    // A page of 2100 x 2970 units gives a picture of 1050 x 1485 pixels; an odd unit is dropped by
    // the integer division.
    QImage image(pageX / 2, pageY / 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The first four numbers are the page's extent, the last four the pixels it maps to. For a
    // page 2970 high the rows run between 1484 and 0, the last and the first of the image.
    const TWO_SystemEx world(0, pageY, pageX, 0, 0, pageY / 2 - 1, pageX / 2, 0);
    document->CalcAllDraw();
    QPainter painter(&image);
    TQuarvoDC dc(&painter);
    TQL_DrawOptions options;
    InitDrawOptions(1, options);
    options.ClipRect = {0, 0, pageX, pageY};
    // DrawAllElements gets its own copy, as world is const.
    TWO_SystemEx pass = world;
    document->DrawAllElements(dc, pass, options);
    // The painter has to let go of the image before it is returned; the destructors of the locals
    // would run too late for that.
    painter.end();
    return image;
}

} // namespace quarvo::shots
