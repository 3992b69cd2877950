/*
 * Holds the frame that query methods run in: RunQueryMethod loads the result objects one after the
 * other and hands each to the work, inside the progress window that RunWithQueryProgress opens and
 * closes. The window is optional, as QAction is tested before each use and the body runs without
 * it too.
 */
#include "queries/methods/QueryMethodRun.h"

#include "database/object/TQClass_Database.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/TQAction.h"

namespace quarvo {

void RunWithQueryProgress(quint16 ACaption, int AMax, const std::function<void()>& ABody) {
    RunWithQueryProgress(ACaption, AMax, {TQDActionOption::qdaOpt_AllowCancel}, ABody);
}

void RunWithQueryProgress(quint16 ACaption, int AMax, TQDActionOptions AOptions, const std::function<void()>& ABody) {
    // Start stands outside the try block, so Stop in the handler only follows a Start that
    // succeeded.
    if (QAction) QAction->Start(ACaption, AMax, AOptions);
    try {
        ABody();
    } catch (...) {
        try {
            if (QAction) QAction->Stop();
        } catch (...) {
            // the first error is the one to report
        }
        // The inner handler has finished by now, so this rethrows the error of ABody and not one
        // raised by Stop.
        throw;
    }
    if (QAction) QAction->Stop();
}

void RunQueryMethod(TQClass_Database& ADatabase, const TQClass_QQQuery& AQuery, quint16 ACaption,
                    const TLTO_TabSet& ALoadTabs, const TQueryMethodWork& AWork, int AExtraMax) {
    TQClass_QQResultObjects& Objects = *AQuery.QueryResult()->Objects();
    RunWithQueryProgress(ACaption, Objects.Count() + AExtraMax, [&] {
        auto Loader = CreateRoot<TQClass_DBData_Object>();
        for (int i = 0; i < Objects.Count(); ++i) {
            const TQClass_QQResultObject& Item = *Objects.ResultObject(i);
            if (QAction) QAction->SetActionTxtInc(Item.VisName());
            // Tested after the progress step and before loading, so a cancel costs no further
            // database read.
            if (ProgressCancelled) break;
            auto Object = TQClass_QuarvoObject::Database_Create(&ADatabase);
            Loader->OBJECT_LoadData(ADatabase, *Object, Item.PRJID(), Item.LocationID(), ALoadTabs, {},
                                    TObjectLoadOptions(), QString());
            AWork(Item, *Object, *Loader);
        }
    });
}

TLTO_TabSet QueryMethodTabSet(std::initializer_list<int> ATypes) {
    TLTO_TabSet Result;
    // The numbers are narrowed to quint8, so they must lie in 0 to 255; 258 would be included as
    // 2.
    for (int Type : ATypes) Result.Include(quint8(Type));
    return Result;
}

bool QueryMethodObjectWritable(TQClass_Database& ADatabase, const TQClass_QuarvoObject& AObject) {
    return !AObject.ObjectReadOnly() && !ADatabase.PROJECT_IsReadOnly(AObject.ProjectID());
}

} // namespace quarvo
