// What an object node and a measuring-point node share: the result object of the query node's definition that the
// node shows, held through a reference that follows the definition's life. Once the definition is freed or its
// query replaced, the node has no query and no result object.
#pragma once

#include "database/object/TQClass_PrjDefItems.h"

namespace quarvo {

class TQClass_QQResultObject;

class TQOMDB_ResultObjectLink {
public:
    // The query of the query node's definition and the result object that the node shows; none once the
    // definition is freed or its query replaced.
    TQClass_QQQuery* PQQ_TQQuery() const { return FResultObject.Query(); }
    TQClass_QQResultObject* PQQ_TQObject() const { return FResultObject.Get(); }
    // The result object of the definition's query that the node shows; none when the query is not the
    // definition's.
    void SetQueryResultObject(TQClass_PrjDefItem* APrjDefItem, TQClass_QQQuery& AQuery,
                              TQClass_QQResultObject& AResultObject) {
        FResultObject = TPrjDefQueryPtr<TQClass_QQResultObject>(APrjDefItem, &AQuery, &AResultObject);
    }

private:
    TPrjDefQueryPtr<TQClass_QQResultObject> FResultObject;
};

} // namespace quarvo
