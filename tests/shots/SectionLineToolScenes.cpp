// The line tool of the cross-section over the demo boreholes: the line drawn through BH 1 and BH 3 with a free point
// south of them, BH 2 projected, the nodal points in the table.
#include "ShotScenes.h"

#include "document/TQClass_Graphic.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionParams.h"
#include "sections/tools/TTool_CrossSection_Line.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"

#include <QCoreApplication>

#include <stdexcept>

namespace quarvo::shots {

QImage SectionLineToolScene(TShotSession& Session) {
    TQClass_QQQuery* query = DemoBoreholes(Session.MainWindow()).ExecutedObjectQueryNeeded();
    if (!query || !query->QueryResult()) throw std::runtime_error("the demo borehole query gives no result");
    auto document = CreateRoot<TQClass_Graphic>();
    auto* section = dynamic_cast<TQClass_Section*>(document->SECTION_Master());
    TQClass_QQResultObjects* results = query->QueryResult()->Objects();
    // Finds the boreholes by name whatever their order in the result. Should two share a name, the
    // later one replaces the earlier.
    QHash<QString, TQClass_SectionObject*> named;
    for (int i = 0; i < results->Count(); ++i)
        if (TQClass_SectionObject* object = section->AddQueryResult(*query, *results->ResultObject(i)))
            named.insert(object->LongName(), object);
    TQClass_SectionObject* first = named.value(QStringLiteral("BH 1"));
    TQClass_SectionObject* middle = named.value(QStringLiteral("BH 2"));
    TQClass_SectionObject* last = named.value(QStringLiteral("BH 3"));
    // value() gives null for a name that is not there, so one check covers all three before they
    // are used.
    if (!first || !middle || !last) throw std::runtime_error("the demo boreholes BH 1 to BH 3 are not there");

    TQClass_SectionPoints* points = section->GetSectionPoints();
    // Only BH 1 and BH 3 become nodal points, each carrying its borehole's ids. BH 2 is left out
    // because it is to be projected onto the line.
    for (TQClass_SectionObject* object : {first, last}) {
        object->SetPositionType(TSectionPositionType::spt_direct);
        points->AddPoint(object->XCalcCoord(), object->YCalcCoord(), 0, 0, object->ProjectID(), object->LocationID());
    }
    // Lies midway between the two in x and 30 below BH 1 in y. The empty project and the id -1
    // mark a point without a borehole.
    points->AddPoint((first->XCalcCoord() + last->XCalcCoord()) / 2, first->YCalcCoord() - 30, 0, 0, QString(), -1);
    // Comes after the last point, so that BH 2 is checked against the complete line.
    section->CheckVerticalIntersection(*middle);

    TTool_CrossSection_Line tool;
    tool.SetCurrentSection(section);
    tool.show();
    QCoreApplication::processEvents();
    tool.SetGridCurrentRow(3);
    const QImage image = tool.grab().toImage();
    // Takes the section away from the tool while both still exist.
    tool.SetCurrentSection(nullptr);
    return image;
}

} // namespace quarvo::shots
