// The query nodes of the database tree: an object query (TQOMDB_ObjectQuery) or a measuring-point query
// (TQOMDB_MesQuery) of a project or database, shown with its definition's name and the image it was added with.
// Expanding an object query runs it and shows its objects; the measuring-point result nodes come with their class.
//
// The definition belongs to the query list of its project or database, unless it was made for the node at run time
// (Obj_Free): then the node owns it and frees it with itself.
#pragma once

#include "shell/TQOM_Elementar.h"

namespace quarvo {

class TQClass_PrjDefItem;
class TQClass_QQQuery;
class TQClass_QQResultObject;
class TQOMDB_Object;

class TQOMDB_ObjectQuery : public TQOM_Elementar {
    QUARVO_CLASS(TQOMDB_ObjectQuery, TQOM_Elementar)
public:
    ~TQOMDB_ObjectQuery() override;
    // The definition's Obj_Name; empty without definition.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return QueryImageIndex; }
    TQClass_PrjDefItem* GetObjectPrjDef() const override { return QPrjDefItem; }
    // The open project's id; empty at database level or while the project is closed.
    QString PRJ_ID() const override;
    // For a loaded, executed query: "<count> " and text 3686 (object queries) or 2379 (measuring-point queries);
    // else empty.
    QString GetHint() const override;
    // The hint; "..." when it is empty.
    QString GetDetails() const override;
    // The query runs (when needed) and one object node per result object is added, in result order. A result of
    // more than 999 objects shows the progress display (text 2372), which the user may cancel: the nodes added so
    // far stay. Nothing without a database or query; errors of the run pass on.
    void TreeViewUI_AddChildsOnExpand() override;
    // The loaded query is marked not executed, so that the next expansion runs it again.
    void BeforeRefresh() override;

    // Appends an object node for the result object of the query, with its tree node.
    TQOMDB_Object* AddQOMDB_Object(TQClass_QQQuery& AQuery, TQClass_QQResultObject& AResultObject,
                                   bool AAllowOpenChildNodes, bool AHasNodeQueries);
    // The child object node of the project id and object number (compared as 16-bit numbers); null when there is
    // none or the query is not loaded. Does not expand the node.
    TQOMDB_Object* GetLocationNode(const QString& AProjectID, int AObjectID) const;
    // Creates an object of the type in the node's project, runs the query again and selects the new object's node
    // (the main window is asked to open the data editor on it). False, with nothing created, without project,
    // database or loaded query, when the user refuses the link object of a type that needs one, or refuses the
    // calculation template of "Q1GRACTN". Errors of the creation pass on.
    bool CreateNewLocation(const QString& AObjectTypeDescriptor);
    // Deletes the node's object from the database, then drops its node and its result object. Nothing without a
    // database; errors of the deletion pass on and leave the node.
    void DeleteLocation(TQOMDB_Object& ANode);

    // Takes a definition made for the node: marked Obj_Free, owned and freed with the node.
    void TakePrjDefItem(std::unique_ptr<TQClass_PrjDefItem> APrjDefItem);

    TQClass_PrjDefItem* QPrjDefItem = nullptr;
    int QueryImageIndex = -1;
};

class TQOMDB_MesQuery : public TQOMDB_ObjectQuery {
    QUARVO_CLASS(TQOMDB_MesQuery, TQOMDB_ObjectQuery)
};

} // namespace quarvo
