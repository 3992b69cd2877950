// Qt's model checks on the three models of a grid table view: the data source, the sort proxy and the detail proxy.
// The data source is made anew by each Initialize: attach after it.
#pragma once

#include "support/ModelTester.h"
#include "ui/grid/QuarvoCxGridModels.h"
#include "ui/grid/TQuarvoCxDataSource.h"
#include "ui/grid/TQuarvoCxTableView.h"

namespace quarvo::test {

inline void AttachGridModelTesters(TQuarvoCxTableView* AView) {
    AttachModelTester(AView->QuarvoCxDataSource());
    AttachModelTester(AView->SortFilterProxy());
    AttachModelTester(AView->DetailProxy());
}

} // namespace quarvo::test
