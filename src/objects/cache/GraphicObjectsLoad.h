// The objects of a graphic's frame loaded many at once: the steps of TQClass_QuarvoObjectsCache's load of one object
// for a graphic, with the object tables of a project's objects read once for all of them.
#pragma once

#include "base/Q3_TC.h"

#include <QList>
#include <QString>

#include <map>
#include <memory>

namespace quarvo {

class TQ_Quarvo;
class TQClass_Database;
class TQClass_LoadedQuarvoObject;
class TQClass_ProjectParams;
class TQClass_QuarvoObject;
class TQClass_QuarvoObjectsCache;

// The tables that a graphic's object load leaves out: the data-sequence values (read when a drawing needs them).
TLTO_TabSet GraphicObjectSkipTabs();

// The open project of the parameters' id takes their name, alias, author and date (nothing when it is not open).
void TakeGraphicProjectParams(TQClass_Database& ADatabase, const TQClass_ProjectParams& AProjectParams);

// The objects of the project loaded for the graphic as the cache's LoadQuarvoObjectToGraphic loads each, with every
// object table read once for all of them (OBJECT_LoadDataOfObjects), not added anywhere yet. An object whose load
// fails is left out (its own load tells why); the others by object number.
std::map<int, std::unique_ptr<TQClass_QuarvoObject>>
LoadQuarvoObjectsForGraphic(TQ_Quarvo* AParentGraphic, TQClass_Database& ADatabase,
                            const TQClass_ProjectParams& AProjectParams, const QList<int>& AObjectIDs,
                            const QString& AUnitSystem);

// Whether AddQuarvoObjectToGraphic can add to the cache: a store of prepared definitions above it holds the run of
// the graphic's objects.
bool CanAddQuarvoObjectsToGraphic(const TQClass_QuarvoObjectsCache& ACache);
// The rest of LoadQuarvoObjectToGraphic for an object of LoadQuarvoObjectsForGraphic: the project's parameters, then
// the object added to the cache as one of the store's run. Only where CanAddQuarvoObjectsToGraphic.
TQClass_LoadedQuarvoObject* AddQuarvoObjectToGraphic(TQClass_QuarvoObjectsCache& ACache, TQClass_Database& ADatabase,
                                                     const TQClass_ProjectParams& AProjectParams,
                                                     std::unique_ptr<TQClass_QuarvoObject> AQuarvoObject,
                                                     const QString& AUnitSystem);

} // namespace quarvo
