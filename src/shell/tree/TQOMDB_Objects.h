// The two container nodes below a project node (or, at database level, below a database node): the objects node
// holds the object-query nodes of the project or database (one per object type, all objects, user queries and
// groups), the measuring-points node the measuring-point query nodes. Both are created empty and filled on their
// first expansion.
//
// Neither node owns anything: the query definitions belong to the query list of the project or database, or to the
// query node that was made for them.
#pragma once

#include "shell/TQOM_Elementar.h"

namespace quarvo {

class TQOMDB_MesQuery;
class TQOMDB_ObjectQuery;

class TQOMDB_Objects : public TQOM_Elementar {
    QUARVO_CLASS(TQOMDB_Objects, TQOM_Elementar)
public:
    // Text 2330, "Objects"; image 126.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 126; }
    // The object-query nodes of the open project, or of the database at database level.
    void TreeViewUI_AddChildsOnExpand() override;
    // The object and query commands; nothing below no database node.
    void GetMethodList() override;
    // The open project's id; empty at database level or while the project is closed.
    QString PRJ_ID() const override;
    QString GetQueryTemplateObjectID() const override { return PRJ_ID(); }

    // The first child object-query node whose loaded query has the object-type descriptor (without regard to case);
    // an empty descriptor finds the all-objects node. Null when there is none.
    TQOMDB_ObjectQuery* GetDescLocQuery(const QString& AObjectTypeDescriptor) const;
    // A new object type in the open project: when the node has its children and the project's query list holds the
    // type's query, its query node is added (when missing) right after the all-objects node; then
    // CheckAllObjectsReplace. Nothing otherwise.
    void CheckForNewLTP(const QString& AObjectTypeDescriptor);
    // With the project open and an all-objects node: when a system query replaces the default "All objects" query,
    // the project's all-objects query becomes a copy of it (its kind qqqqt_AllObjectsReplace, not executed, the
    // definition named after it) and the node is refreshed with its new caption. Nothing otherwise.
    void CheckAllObjectsReplace();
};

class TQOMDB_MesPoints : public TQOM_Elementar {
    QUARVO_CLASS(TQOMDB_MesPoints, TQOM_Elementar)
public:
    // Text 2379, "Measurement points"; image 158.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 158; }
    // The measuring-point query nodes of the open project, or of the database at database level.
    void TreeViewUI_AddChildsOnExpand() override;
    // The query commands and the refresh.
    void GetMethodList() override;
    QString PRJ_ID() const override;
    QString GetQueryTemplateObjectID() const override { return PRJ_ID(); }

    // The first child measuring-point query node whose loaded query has the measuring-point type (without regard
    // to case); null when there is none.
    TQOMDB_MesQuery* GetDescMesQuery(const QString& AInvTypeDescriptor) const;
    // A new object type in the open project: a query node for each measuring-point type of the object type (sorted,
    // each once) whose query the project's query list holds and that has no node yet.
    void CheckForNewLTP(const QString& AObjectTypeDescriptor);
};

} // namespace quarvo
