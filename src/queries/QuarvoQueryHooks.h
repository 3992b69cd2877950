// Slots through which the query and macro code reaches subsystems above it: the layout elements' ion balance, the
// graphic document's area classification and the GIS kernel's look-ups. Each subsystem fills its slots from its
// Register function at start-up. While a slot is empty the answer is missing, as described at each slot.
#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace quarvo {

class TQClass_QuarvoObject;
class TQClass_Record;
class TQClass_Table;

// The ion balance of the record over the fields of its table; false when it cannot be computed. Empty: the
// placeholder that asks is missing.
using TQueryIonBalance = std::function<bool(const TQClass_Table& ATable, const TQClass_Record& ARecord, double& AValue)>;
// The area of the first diagram of the layout file that the record falls in. Empty: raises as creating the graphic
// document from the class registry does while it is not registered.
using TQueryLayoutAreaClassification =
    std::function<QString(const QString& ALayoutFile, const TQClass_Table& ATable, const TQClass_Record& ARecord)>;
// True with the attribute's value at X, Y (coordinates in ASourceEPSG; 0 for the file's own system). The opened
// file is kept for later look-ups. Empty: no value.
using TGISFieldValueAtPoint = std::function<bool(double X, double Y, const QString& AGISFile,
                                                 const QString& AFieldName, int ASourceEPSG, QVariant& AValue)>;
// Whether the point lies in the bounding box / the polygon of the area of use of the EPSG system. Empty: raises.
using TEPSGValidatePoint = std::function<bool(int AEPSG, double X, double Y)>;

// Loads the graphic layout file and computes its data-sequence series for the site object of the database named
// ADatabaseName (the series are added to the object). Empty: raises as creating the graphic document from the
// class registry does while it is not registered.
using TQueryLayoutCalculateSeries = std::function<void(const QString& ALayoutFile, const QString& ADatabaseName,
                                                       TQClass_QuarvoObject& AObject)>;

struct TQuarvoQueryHooks {
    TQueryIonBalance IonBalance;
    TQueryLayoutAreaClassification LayoutAreaClassification;
    TGISFieldValueAtPoint GISFieldValueAtPoint;
    TEPSGValidatePoint EPSGBoundings_ValidatePoint;
    TEPSGValidatePoint EPSGBoundings_ValidatePointInPolygon;
    TQueryLayoutCalculateSeries LayoutCalculateSeries;
};

// The one table; a function-local static, filled at start-up.
TQuarvoQueryHooks& QuarvoQueryHooks();

} // namespace quarvo
