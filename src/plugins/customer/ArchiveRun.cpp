#include "plugins/customer/ArchiveRun.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoTexts.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_QQWhere.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/DateTime.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/io/TPTO_Protokoll.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQuarvoMethods.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"

#include <QCoreApplication>

namespace quarvo {

namespace {

// The progress window for the scope: started with the caption, stopped on every exit.
class TArchiveProgress {
public:
    explicit TArchiveProgress(quint16 ACaption) {
        ProgressCancelled = false;
        if (QAction) QAction->Start(ACaption, 100, {TQDActionOption::qdaOpt_AllowCancel});
    }
    ~TArchiveProgress() {
        if (QAction) QAction->Stop();
    }
    TArchiveProgress(const TArchiveProgress&) = delete;
    TArchiveProgress& operator=(const TArchiveProgress&) = delete;
    static void Restart(int AMax) {
        if (!QAction) return;
        QAction->SetPosition(0);
        QAction->SetMax(AMax);
    }
    static void Step(const QString& AName) {
        if (QAction) QAction->SetActionTxtInc(AName);
    }
};

} // namespace

bool ArchiveAcceptNode(TQOM_Elementar* ANode, TQE_CustomListViewHandler* AList, TQClass_Database*& ASourceDatabase) {
    if (!dynamic_cast<TQOMDB_Object*>(ANode) && !dynamic_cast<TQOMDB_ObjectQuery*>(ANode)) return false;
    if (!QuarvoMethods || !QuarvoMethods->CheckAllowChange(true, true)) return false;
    TQClass_Database* Database = ANode->GetDatabase();
    if (!Database) return false;
    TQOMDB_Databases* Root = nullptr;
    for (TQ_Quarvo* Parent = ANode->ParentQuarvo; Parent && !Root; Parent = Parent->ParentQuarvo)
        Root = dynamic_cast<TQOMDB_Databases*>(Parent);
    if (!Root) return false;
    ASourceDatabase = Database;
    Root->ListViewUI_AddDatabases(AList, {}, Database->DatabaseName());
    return true;
}

void ArchiveAddSection(TPTO_Protokoll& AProtocol, const QString& AText) {
    AProtocol.Add(AText);
    AProtocol.AddUnderEmptyLine(QLatin1Char('_'));
}

void ArchiveProtocolHead(TPTO_Protokoll& AProtocol, const QString& ATargetName) {
    AProtocol.Add(Format(GetText(9220), {DateTimeToText(Now())}));
    ArchiveAddSection(AProtocol, Format(GetText(9221), {ATargetName}));
}

void ArchiveProtocolError(TPTO_Protokoll& AProtocol, const std::exception& AError) {
    TStringList Lines;
    ErrorLinesToStringsReversed(AError, Lines);
    for (int i = 0; i < Lines.Count(); ++i) AProtocol.Add(Lines.Strings(i));
}

void ArchiveRunObjects(TQOM_Elementar* ANode, TQClass_Database& ASource, TQClass_DBData_Object& ALoader,
                       const TLTO_TabSet& ATables, quint16 ACaption, TPTO_Protokoll& AProtocol,
                       const TArchiveObjectHandler& AHandler) {
    TArchiveProgress Progress(ACaption);
    const auto Handle = [&](const QString& AProjectID, int AObjectID, const QString& AName) {
        TArchiveProgress::Step(AName);
        auto Source = TQClass_QuarvoObject::Database_Create(&ASource);
        ALoader.OBJECT_LoadData(ASource, *Source, AProjectID, AObjectID, ATables, {});
        AHandler(*Source, AName);
    };
    try {
        if (auto* QueryNode = dynamic_cast<TQOMDB_ObjectQuery*>(ANode)) {
            TQClass_QQQuery* Query = QueryNode->ExecutedObjectQueryNeeded();
            if (!Query || !Query->IsExecuted() || ProgressCancelled || !Query->QueryResult()) return;
            const TQClass_QQResultObjects& Objects = *Query->QueryResult()->Objects();
            TArchiveProgress::Restart(Objects.Count() + 1);
            // the result is copied first: a handler may refresh the query it came from
            std::vector<std::tuple<QString, int, QString>> Items;
            for (int i = 0; i < Objects.Count(); ++i) {
                const TQClass_QQResultObject* Object = Objects.ResultObject(i);
                Items.emplace_back(Object->PRJID(), Object->LocationID(), Object->VisName());
            }
            for (const auto& [ProjectID, ObjectID, Name] : Items) {
                if (ProgressCancelled) break;
                Handle(ProjectID, ObjectID, Name);
                QCoreApplication::processEvents();
            }
        } else if (ANode) {
            Handle(ANode->PRJ_ID(), ANode->LOC_ID(), ANode->UserClassName());
        }
    } catch (const std::exception& E) {
        ArchiveProtocolError(AProtocol, E);
    }
}

int ArchiveLookup(TQClass_QQQuery& AQuery, TQClass_Database& ATarget, const QString& ATable, const QString& AKeyField,
                  const QVariant& AValue) {
    const QString Table = ATarget.Connection().QDO_GetPrefixTabName(ATable);
    QString Condition;
    if (AValue.typeId() == QMetaType::QString) {
        // quoted here, bound by the query engine
        Condition = TQClass_QQAnd::TextCondition(QStringLiteral("="), AValue.toString());
    } else {
        bool IsNumber = false;
        const double Number = AValue.toDouble(&IsNumber);
        if (!IsNumber) {
            AQuery.InitSimpleLocQuery(Table, QString(), QString(), false);
            AQuery.ClearResult();
            return 0;
        }
        Condition = QStringLiteral("=") + QString::number(Number, 'g', 17);
    }
    AQuery.InitSimpleLocQuery(Table, Table + QLatin1Char('.') + AKeyField, Condition, false);
    AQuery.Executed = false;
    ATarget.QUERY_Execute(AQuery, nullptr, {}, QString(), {});
    return AQuery.QueryResult() ? AQuery.QueryResult()->Objects()->Count() : 0;
}

} // namespace quarvo
