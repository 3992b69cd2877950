// What a cross-section and a site plan check alike of the coordinate systems of their objects: objects whose
// coordinates are taken as stored, without a transformation, while they are in different systems (EPSG codes) do not
// lie at their places beside each other. The check names them, for a warning.
#pragma once

#include <QList>
#include <QString>

namespace quarvo {

struct TObjectCoordinateSystem {
    QString Name;
    // 0: the object names no system
    int EPSG = 0;
};

// Text 11351 with the EPSG code that most of the objects have (of equally frequent codes the one met first), then a
// line of text 11352 for each object of another code, in list order; objects without a code are left out. Empty when
// the objects that name a code all name the same one.
QString MixedCoordinateSystemsWarning(const QList<TObjectCoordinateSystem>& AObjects);

} // namespace quarvo
