// The query nodes of the database tree: an object query (TQOMDB_ObjectQuery) or a measuring-point query
// (TQOMDB_MesQuery) of a project or database, shown with its definition's name and the image it was added with.
// Their result nodes come with the nodes' full form.
//
// The definition belongs to the query list of its project or database, unless it was made for the node at run time
// (Obj_Free): then the node owns it and frees it with itself.
#pragma once

#include "shell/TQOM_Elementar.h"

namespace quarvo {

class TQClass_PrjDefItem;

class TQOMDB_ObjectQuery : public TQOM_Elementar {
    QUARVO_CLASS(TQOMDB_ObjectQuery, TQOM_Elementar)
public:
    ~TQOMDB_ObjectQuery() override;
    // The definition's Obj_Name; empty without definition.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return QueryImageIndex; }
    TQClass_PrjDefItem* GetObjectPrjDef() const override { return QPrjDefItem; }

    TQClass_PrjDefItem* QPrjDefItem = nullptr;
    int QueryImageIndex = -1;
};

class TQOMDB_MesQuery : public TQOMDB_ObjectQuery {
    QUARVO_CLASS(TQOMDB_MesQuery, TQOMDB_ObjectQuery)
};

} // namespace quarvo
