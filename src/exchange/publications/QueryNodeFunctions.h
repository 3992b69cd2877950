// The small commands on the query, group and system-query nodes of the two object-manager trees. All but the
// new-system-query window are functions: the shell offers them the selected node (PrepareNode) and, when they take
// it, lets them act at once (ExecuteModalOK); their windows are never shown. None of their fields owns what it
// points at. Errors of the database layer (a definition that cannot be added or stored) pass on to the command
// dispatcher, with no node added.
#pragma once

#include "base/Q3_TC.h"
#include "shell/Q3BForm.h"

#include <QString>

namespace quarvo {

class TQClass_Database;
class TQClass_DatabaseProject;
class TQClass_PrjDefItem;
class TQClass_PrjDefItems;
class TQClass_QQQuery;
class TQOMDB_MesQuery;
class TQOMDB_ObjectQuery;

// New object query (command 20) and new object group (command 21) at an objects or measuring-points node: a new
// definition in the project's list (database level: the database's own list, pool "DBDEF"), its node added and
// selected, and the builder started on it.
class TFunc_AddObjectQuery : public TQuarvoMethodForm {
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;

protected:
    virtual TQQ_QueryExecuteType ExecuteType() const;
    // The builder started on the new node (code 2).
    virtual TMethodIdent BuilderMethod() const;

    TQClass_DatabaseProject* Project = nullptr;
    TQClass_Database* Database = nullptr;
    TQQ_QueryResultType ResultType{};
};

class TFunc_AddObjectGroup : public TFunc_AddObjectQuery {
public:
    using TFunc_AddObjectQuery::TFunc_AddObjectQuery;

protected:
    TQQ_QueryExecuteType ExecuteType() const override;
    TMethodIdent BuilderMethod() const override;
};

// Add objects to group (command 27): the objects of an object, object-query, measuring-point or measuring-point-
// query node go into the group the open object-group builder works on; nothing while no builder is open.
class TFunc_AddObjectsToGroup : public TQuarvoMethodForm {
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// New parameters (command 28): the node's query asks for its parameters again at its next run; the node is
// refreshed (code 2 with CWT_Refresh) only when it has a query.
class TFunc_NewQueryParams : public TQuarvoMethodForm {
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;

private:
    TQClass_QQQuery* AnNodeQuery = nullptr;
};

// Duplicate (command 29): a new definition in the same list that copies the node's query and bears its name; its
// node is added beside the copied one and selected.
class TFunc_DuplicateObjectQuery : public TQuarvoMethodForm {
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;

private:
    TQClass_Database* Database = nullptr;
    TQClass_PrjDefItems* PrjDefItems = nullptr;
    QString PrjDefsPool;
    TQClass_QQQuery* TheQuery = nullptr;
    TQOMDB_ObjectQuery* ALocQuery = nullptr;
    TQOMDB_MesQuery* AMesQuery = nullptr;
};

// Refresh group object names (command 31): each object of a group takes its current name from the database; the
// definition is written when any name changed, and the node is refreshed.
class TFunc_RefreshGroupObjectNames : public TQuarvoMethodForm {
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;

private:
    TQClass_Database* Database = nullptr;
    TQClass_PrjDefItem* PrjDefItem = nullptr;
    TQClass_PrjDefItems* PrjDefItems = nullptr;
    QString PrjDefsPool;
    TQClass_QQQuery* TheQuery = nullptr;
};

// Close query node (command 33): the object-query (else measuring-point-query) node at or above the node is
// selected and collapsed with all its children.
class TFunc_CloseQueryNode : public TQuarvoMethodForm {
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;

private:
    TQOM_Elementar* QOMQuery = nullptr;
};

void RegisterQueryNodeFunctions();

} // namespace quarvo
