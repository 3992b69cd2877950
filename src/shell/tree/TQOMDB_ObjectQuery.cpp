#include "shell/tree/TQOMDB_ObjectQuery.h"

#include "database/object/TQClass_PrjDefItems.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQOMDB_ObjectQuery)
QUARVO_CLASS_IMPL(TQOMDB_MesQuery)

TQOMDB_ObjectQuery::~TQOMDB_ObjectQuery() {
    if (QPrjDefItem && QPrjDefItem->Obj_Free) delete QPrjDefItem;
}

QString TQOMDB_ObjectQuery::GetUserClassName() const {
    return QPrjDefItem ? QPrjDefItem->Obj_Name() : QString();
}

} // namespace quarvo
