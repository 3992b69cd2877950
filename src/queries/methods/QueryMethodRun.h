// The walk that every query method makes over the result objects of an executed object query or group: the
// progress window with its cancel button, one loader for the whole run, and per result object a fresh site object
// loaded with the method's table types, worked on and freed.
//
// A cancel ends the walk before the next object; objects finished before stay as they were saved. There is no
// transaction around a run: each object is loaded and saved on its own. Errors of loading (text 2014), saving
// (2017) or of the work end the run: the progress window is stopped and the error passes on.
#pragma once

#include "base/Q3_TC.h"
#include "runtime/ui/TQAction.h"

#include <QString>
#include <functional>

namespace quarvo {

class TQClass_Database;
class TQClass_DBData_Object;
class TQClass_QQQuery;
class TQClass_QQResultObject;
class TQClass_QuarvoObject;

// The work of one pass: the result object and its loaded site object; the loader saves it when the method saves.
using TQueryMethodWork =
    std::function<void(const TQClass_QQResultObject&, TQClass_QuarvoObject&, TQClass_DBData_Object&)>;

// The progress window with the caption, maximum = number of result objects + AExtraMax, cancel offered; then for
// each result object in result order: progress and action line (its VisName), the abort flag tested, the object
// loaded (ALoadTabs; an empty set loads all tables) and handed to AWork.
void RunQueryMethod(TQClass_Database& ADatabase, const TQClass_QQQuery& AQuery, quint16 ACaption,
                    const TLTO_TabSet& ALoadTabs, const TQueryMethodWork& AWork, int AExtraMax = 0);

// The progress window around ABody, stopped also when ABody raises (the first error is the one that passes on).
void RunWithQueryProgress(quint16 ACaption, int AMax, TQDActionOptions AOptions, const std::function<void()>& ABody);
// The same with the cancel button.
void RunWithQueryProgress(quint16 ACaption, int AMax, const std::function<void()>& ABody);

// The table-type set of the numbers.
TLTO_TabSet QueryMethodTabSet(std::initializer_list<int> ATypes);

// The object may be changed: neither its own bit 0 nor the database or its project is write-protected.
bool QueryMethodObjectWritable(TQClass_Database& ADatabase, const TQClass_QuarvoObject& AObject);

} // namespace quarvo
