// The property pages of queries in the frame dialog: a system query and a parameter condition of a single query.
#include "ShotScenes.h"

#include "definitions/TQClass_QQWhere.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "ui/frames/QuarvoFrameDialogs.h"

namespace quarvo::shots {

// The frame dialog on an executable system query of objects that replaces a default query.
QImage SystemQueryPageScene(TShotSession&) {
    RegisterProgramPropertyFrames();
    auto query = CreateRoot<TQClass_QQQuery>();
    query->SetQueryType(TQQ_QueryType::qqqqt_SysExecute);
    query->SetQueryName(QStringLiteral("Boreholes deeper than 10 m"));
    query->SetReplaceDefaultQuarvoQuery(true);
    query->SetDefaultQuarvoQueryName(QStringLiteral("All boreholes"));
    return PictureOfModal([&] {
        ExecuteFrameDialog(query.get(), QPoint(40, 40), 420, {TPropertyDlgEditOption::pdeop_ShowHint},
                           QStringLiteral("System query"));
    });
}

// The frame dialog on a parameter condition with a default value and an interval.
QImage QueryConditionPageScene(TShotSession&) {
    RegisterProgramPropertyFrames();
    auto query = CreateRoot<TQClass_QQQuery>();
    TQClass_QQSingleQuery& single = *query->Queries()->SingleQueries()->AddSingleQuery();
    TQClass_QQAnd& condition =
        *single.Where()->AddOr()->AddAnd(QStringLiteral("QUARVO_LOC_LOCREG.XCOORD"), QStringLiteral(">= :?"), true);
    condition.SetDefaultValue(QStringLiteral("1000"));
    condition.SetAddDistanceValue(true);
    condition.SetDistanceValue(250);
    return PictureOfModal([&] {
        ExecuteFrameDialog(&condition, QPoint(40, 40), 420, {TPropertyDlgEditOption::pdeop_ShowHint},
                           QStringLiteral("Condition"));
    });
}

} // namespace quarvo::shots
