// The program's own fixed SQL texts as clauses: for the database layer only (the layer check refuses an include of
// this header from any other folder). The text is a constant of the layer or is built from names checked by
// QDO_SQLName / QDO_SQLTableName and from markers ":W" + n of AValues; no value is ever pasted into it.
#pragma once

#include "database/QDO_SQLClause.h"

namespace quarvo {

TQDO_SQLClause QDO_SQLText(const QString& AText, const QVariantList& AValues);
inline TQDO_SQLClause QDO_SQLText(const QString& AText) {
    return QDO_SQLText(AText, {});
}
// The text and the values of a clause that a statement of the layer is being built in.
inline QString& QDO_SQLTextOf(TQDO_SQLClause& AClause) {
    return AClause.FText;
}
inline QVariantList& QDO_SQLValuesOf(TQDO_SQLClause& AClause) {
    return AClause.FValues;
}

} // namespace quarvo
