// The query parameter dialog and the query sequence dialog on a query over the demo project's object register.
#include "ShotScenes.h"

#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_QQWhere.h"
#include "exchange/publications/DLG_Query_InputParams.h"
#include "exchange/publications/DLG_Query_Sequence.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"

#include <QListWidget>

namespace quarvo::shots {

namespace {

// The name serves both as the table of the query and, with a suffix such as ".LOCID" added, as the
// qualifier of the columns in the conditions.
const QString Register = QStringLiteral("QUARVO_LOC_LOCREG");

// A template on the register: a required name, an optional object number, an interval on the number.
std::unique_ptr<TQClass_QQQuery> ParameterQuery() {
    auto query = CreateRoot<TQClass_QQQuery>();
    query->SetQueryName(QStringLiteral("Boreholes by name"));
    // This has to come before the lines below: they take FirstSingleQuery() and Or(0) without a
    // check and so rely on the single query and the first Or group being there after this call.
    query->InitSimpleLocQuery(Register, Register + QStringLiteral(".LONGNAME"), QStringLiteral("= :?"), true);
    TQClass_QQSingleQuery& single = *query->FirstSingleQuery();
    single.SetQueryName(QStringLiteral("Name and number"));
    TQClass_QQWhere& where = *single.Where();
    where.Or(0)->AddAnd(Register + QStringLiteral(".LOCID"), QStringLiteral(">= :?"), false);
    // AddOr() appends a second group, which the LOCTYPE condition below reaches as Or(1); adding
    // another group between the two would shift that index.
    TQClass_QQAnd* interval = where.AddOr()->AddAnd(Register + QStringLiteral(".LOCID"), QStringLiteral("= :?"), true);
    interval->SetAddDistanceValue(true);
    interval->SetDistanceValue(5);
    where.Or(1)->AddAnd(Register + QStringLiteral(".LOCTYPE"), QStringLiteral("= 'BH'"), true);
    return query;
}

} // namespace

QImage QueryParametersScene(TShotSession& Session) {
    TQClass_Database* database = DemoBoreholes(Session.MainWindow()).GetDatabase();
    auto query = ParameterQuery();
    // The dialog works on a raw pointer into the local query, which stays alive because the
    // picture is taken before this function returns.
    return PictureOfModal([&] { ExecuteInputQueryParams(database, query->FirstSingleQuery()); });
}

QImage QuerySequenceScene(TShotSession& Session) {
    TQClass_Database* database = DemoBoreholes(Session.MainWindow()).GetDatabase();
    auto query = ParameterQuery();
    TQClass_QQSingleQuery* plain = query->Queries()->SingleQueries()->AddSingleQuery();
    plain->SetQueryName(QStringLiteral("Boreholes only"));
    plain->SetQueryDescription(QStringLiteral("Objects of the type BH"));
    plain->Where()->AddOr()->AddAnd(Register + QStringLiteral(".LOCTYPE"), QStringLiteral("= 'BH'"), true);
    // The name, description and condition of the plain query are set before it is handed to the
    // sequence, so the sequence entry starts from the finished query.
    query->Queries()->SequenceQueries()->AddClassCopyToCollection(plain);
    return PictureOfModal([&] { ExecuteQuerySequence(database, query.get()); },
                          [](QDialog& ADialog) {
                              // The cast to a reference throws std::bad_cast if another dialog
                              // comes up, so the scene fails instead of picturing the wrong one.
                              auto& dialog = dynamic_cast<TDlg_Query_Sequence&>(ADialog);
                              dialog.LVAVQueries->setCurrentRow(1);
                              // item(0) is null for an empty list, so this line needs the sequence
                              // entry added above.
                              dialog.LVUsedQueries->item(0)->setSelected(true);
                          });
}

} // namespace quarvo::shots
