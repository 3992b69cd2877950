// The maintenance actions that an administrator runs on one open database, in their list (TQClass_DatabaseActions,
// class 1664), and the list of database settings that the plug-in interface hands out (class 1673).
//
// An action (TQClass_DatabaseAction, class 1665) works on the database of its nearest TQClass_DatabaseActions. The one
// action the list offers is the view of the permissions of the stored queries and object groups (class 1674): it reads
// every stored definition with its project, shows them in a tree list, writes a definition whose permissions changed
// back and deletes definitions. The optimisation of the document tables (class 1666) exists but is not offered.
#pragma once

#include "core/TQ_Quarvo.h"
#include "database/QuarvoMemTable.h"
#include "queries/objectqueries/TQClass_QQQuery.h"

#include <memory>
#include <vector>

namespace quarvo {

class TQClass_Database;
class TQuarvoCxTreeList;

class TQClass_DatabaseAction : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DatabaseAction, TQ_Quarvo)
public:
    virtual int GetActionImageIndex() const { return 81; }
    // Text 3526 "Execute".
    virtual QString GetExecuteCaption() const;
    virtual bool GetExecuteEnabled() const { return true; }
    // True when the window may close.
    virtual bool ExecuteAction() { return false; }
    virtual void AfterExecuteAction() {}
    // When the action becomes the selected one.
    virtual void BeforeCreateUI() {}
    // When it stops being the selected one, and before the window closes.
    virtual void AfterDestroyUI() {}
    // The database of the nearest TQClass_DatabaseActions; none without one.
    TQClass_Database* GetDatabase() const;
};

// Items of any registered class.
class TQClass_DatabaseActions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DatabaseActions, TQ_Quarvo)
public:
    // Text 8221 "Operations".
    QString GetUserClassName() const override;
    // Takes the database and appends the permissions view.
    void SetupActions(TQClass_Database* ADatabase);
    TQClass_DatabaseAction* Item(int Index) const { return static_cast<TQClass_DatabaseAction*>(At(Index)); }
    // Not stored, not owned.
    TQClass_Database* FDatabase = nullptr;
};

class TQClass_DatabaseAction_ADC_Optimize : public TQClass_DatabaseAction {
    QUARVO_CLASS(TQClass_DatabaseAction_ADC_Optimize, TQClass_DatabaseAction)
public:
    // Text 11030 "Optimize document tables".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 25; }
    int GetActionImageIndex() const override { return 88; }
};

class TQClass_DatabaseAction_QueryGroupRestrictionView : public TQClass_DatabaseAction {
    QUARVO_CLASS(TQClass_DatabaseAction_QueryGroupRestrictionView, TQClass_DatabaseAction)
public:
    // Text 11074 "Permissions for queries and object groups".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 90; }
    int GetActionImageIndex() const override { return 8; }
    // Reads the stored definitions (none without a project manager table).
    void BeforeCreateUI() override;
    // Four columns: number, name, project, permissions; the picture 90 for queries, 193 for groups. Every row holds
    // its definition read from the stored stream, which raises for a stream that is no query.
    void BuildList(TQuarvoCxTreeList& ATreeList);
    // Writes the definition's stream back as its stored data.
    void UpdateQuery(int AObjID, TQClass_QQQuery& AQuery);
    // Deletes the stored definition.
    void DeleteQuery(int AObjID);
    // The permissions column of a definition: its groups' names while its restriction is on, else text 11077.
    static QString PermissionsText(const TQClass_QQQuery& AQuery);
    // The definition as UpdateQuery stores it.
    static QByteArray QueryData(TQClass_QQQuery& AQuery);

    TQuarvoMemTable FMemTable;
    std::vector<std::unique_ptr<TQClass_QQQuery>> FQueries;
    QString FTableName_PRJDEFS;
};

// Items of class TQClass_DatabaseSettings (property 0).
class TQClass_DatabaseSettingsList : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DatabaseSettingsList, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
};

} // namespace quarvo
