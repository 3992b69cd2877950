/*
 * Counts the objects of each EPSG code, takes the commonest code as reference and lists the
 * objects that deviate from it.
 */
#include "sections/SectionCoordinateSystems.h"

#include "base/QuarvoTexts.h"

#include <QHash>

namespace quarvo {

QString MixedCoordinateSystemsWarning(const QList<TObjectCoordinateSystem>& AObjects) {
    QHash<int, int> counts;
    QList<int> order;
    for (const TObjectCoordinateSystem& object : AObjects) {
        if (object.EPSG == 0) continue;
        if (!counts.contains(object.EPSG)) order << object.EPSG;
        ++counts[object.EPSG];
    }
    if (order.size() < 2) return {};
    // The list keeps the order of first appearance, which a hash does not. With 4326, 25832,
    // 25832, 4326 both count two, and 4326 stays.
    int common = order.first();
    for (const int code : order)
        if (counts.value(code) > counts.value(common)) common = code;
    QString text = GetTextFmt(11351, {common});
    for (const TObjectCoordinateSystem& object : AObjects)
        if (object.EPSG != 0 && object.EPSG != common)
            text += QLatin1Char('\n') + GetTextFmt(11352, {object.Name, object.EPSG});
    return text;
}

} // namespace quarvo
