// The project node of the database tree: one project of a database. The node keeps its own copy of the project's
// parameters, so that it shows its caption and answers for its project id while the project is closed. Its first
// expansion opens the project (the database's list of opened projects holds it then) and puts it at the top of the
// project history; Close takes it out of that list again and drops the children.
//
// The node owns its parameter copy; the project item of the database's project manager is only referenced.
#pragma once

#include "shell/TQOM_Elementar.h"

#include <memory>

namespace quarvo {

class TQClass_ProjectParams;
class TQuarvoProjectItem;

class TQOMDB_Project : public TQOM_Elementar {
    QUARVO_CLASS(TQOMDB_Project, TQOM_Elementar)
public:
    ~TQOMDB_Project() override;
    // The base, then an empty parameter copy.
    void InitRuntime() override;

    // DisplayName: the database's caption of the project; PrjName below no database node.
    QString GetUserClassName() const override { return DisplayName(); }
    int GetImageIndex() const override { return 99; }
    // Below a database node: the project opened (DatabaseProjectNeeded) and, when that gives a project, put into the
    // history and the child nodes added (the documents node when the database shows documents on project nodes);
    // the image refreshed in every case. Errors of the open pass on.
    void TreeViewUI_AddChildsOnExpand() override;
    // The project commands; none below no database node.
    void GetMethodList() override;
    QString PRJ_ID() const override;
    QString GetQueryTemplateObjectID() const override { return PRJ_ID(); }
    bool Publication_CanSendData() const override;
    bool ShowDocumentsNodeOnlyIfDocsExists() const override { return false; }
    // The project id, key "PROJECT", read-only unless the database lets the project's documents be edited; false
    // without a database.
    bool GetADCLinkInfo(QString& AProjectID, QString& AKey, bool& AReadOnly,
                        TADC_TreeEntryType& ALinkType) const override;
    TADCObjectNode GetADCLinkObjType() const override { return TADCObjectNode::adcn_Project; }

    QString DisplayName() const;
    QString ProjectGUID() const;
    TQClass_ProjectParams* ProjectParams() const { return FProjectParams.get(); }
    // The node's parameters become a copy of these.
    void SetProjectParams(const TQClass_ProjectParams& AParams);
    TQuarvoProjectItem* Item() const { return FItem; }
    void SetItem(TQuarvoProjectItem* Value) { FItem = Value; }

    // The application's list of opened projects holds this project of the node's database.
    bool IsOpen() const;
    // The child objects (measuring-points) node; null while there is none.
    TQOM_Elementar* GetLocationsNode() const;
    TQOM_Elementar* GetMesPointsNode() const;
    // Every executed object-query and measuring-point-query node below the project is refreshed (run again on its
    // next expansion).
    void RefreshOpenQuerys();
    // A new object type in the project: the objects and measuring-points nodes add its query nodes.
    void CheckForNewLTP(const QString& AObjectTypeDescriptor);
    // The open project's history entry goes to the top of the configuration's project history (at most 5 entries;
    // an entry already listed moves up). Nothing while the project is not open or has no name.
    void AddToHistory();
    // Removes the first history entry of this database and project id (both compared with case).
    void DeleteFromHistory();
    // The project leaves the application's list of opened projects; the child nodes go, the expand button stays.
    void Close();

private:
    TQuarvoProjectItem* FItem = nullptr;
    std::unique_ptr<TQClass_ProjectParams> FProjectParams;
};

// The history entry text parts: "1", database name, project id, name[, alias].
inline constexpr int ProjectHistoryMaxCount = 5;

} // namespace quarvo
