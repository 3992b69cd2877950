// Moving a measuring point (a filter or a sample) onto another one of the same kind in a project database: the
// target's rows and measurement data go, and the source's rows and measurement data take the target's key.
#pragma once

#include "base/Q3_TC.h"

#include <QString>

#include <functional>

namespace quarvo {

class TQClass_Database;

struct TMesPointMove {
    // mprt_FilReg or mprt_PrbReg; any other register moves nothing.
    TMesPointRegType RegType = TMesPointRegType::mprt_Unknown;
    // The object types of the source's and the target's object.
    QString SourceObjectType;
    QString TargetObjectType;
    // The measuring-point keys: project (6 characters), object number (4 digits), investigation type, number.
    QString SourceKey;
    QString TargetKey;
};

// The physical table of the table type of the object type ("LOC_" + the data-structure descriptor); empty when the
// object type has no such table.
QString MesPointMoveTable(const TQClass_Database& ADatabase, const QString& AObjectType, int ATableType);

// Runs the move in ADatabase, all in one transaction, so that a failure leaves both measuring points as they were:
// the measurement records and register rows of the target key (only of that measuring point, never of the object's
// other ones), the target's rows of the filter, well-casing and filter-register tables (samples: sample table and
// sample register), then the source's rows of those tables re-keyed to the target's project, object, key and a
// free record number (well-casing rows take the target's casing number when it had one), last the source's
// measurement data re-keyed. AStep is called with the text number of each of the four steps before it runs.
void MEASUREMENTS_MoveMesPoint(TQClass_Database& ADatabase, const TMesPointMove& AMove,
                               const std::function<void(quint16)>& AStep = {});

} // namespace quarvo
