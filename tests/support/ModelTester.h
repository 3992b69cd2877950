// Qt's model checks for the models of the tests: attached for the model's lifetime, they check its structure and
// every change it signals as it happens; a fault stops the test program with Qt's message.
#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>

namespace quarvo::test {

inline void AttachModelTester(QAbstractItemModel* AModel) {
    new QAbstractItemModelTester(AModel, QAbstractItemModelTester::FailureReportingMode::Fatal, AModel);
}

} // namespace quarvo::test
