// Object queries on each of the four systems with their parameters entered through the parameter dialog: a hostile
// text finds nothing and changes no table, a name finds its object, an optional number left empty leaves the
// clause, and a query with nothing left to restrict asks before it runs.
#include "DatabaseObjectTestSupport.h"

#include "base/QuarvoTexts.h"
#include "database/QDO_SQLText.h"
#include "definitions/TQClass_QQWhere.h"
#include "exchange/publications/DLG_Query_InputParams.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQuarvoUIHandler.h"
#include "support/PropertiesDialogRunner.h"
#include "support/RegisteredHooks.h"

#include <gtest/gtest.h>

#include <QLineEdit>

using namespace quarvo;
using namespace quarvo::test;

namespace {

const QString Register = QStringLiteral("QUARVO_LOC_LOCREG");

class QueryParamsDialogRunTest : public DatabaseObjectTestBase {
protected:
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        if (SetUpStopped()) return;
        CreateObjectRegister();
        for (int i = 1; i <= 3; ++i)
            Db->QDO_ExecuteBound(QDO_SQLText(
                QStringLiteral("INSERT INTO ") + Table(Register) +
                    QStringLiteral(" (PRJ_ID, LOCID, LOCTYPE, INVID, LONGNAME) VALUES (:W0, :W1, :W2, :W3, :W4)"),
                {QStringLiteral("P00001"), i, QStringLiteral("BH"), QStringLiteral("P00001%1???000").arg(i, 4, 10, QLatin1Char('0')),
                 QStringLiteral("BH %1").arg(i)}));
        // The dialog through the program's own bridge.
        RestoreRegisteredHooks();
        BindUIHandler(QuarvoUIBridge());
        ExecModalHandler = [this](QDialog& D) {
            auto* dialog = qobject_cast<TDlgGetQueryPars*>(&D);
            if (!dialog) {
                Messages << MessageRecord(D);
                return mrNo;
            }
            for (size_t i = 0; i < dialog->EditHolder().size() && int(i) < Answers.size(); ++i)
                qobject_cast<QLineEdit*>(dialog->EditHolder()[i])->setText(Answers[int(i)]);
            dialog->ButtonOKClick();
            return dialog->result();
        };
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        QuarvoUIBridge() = TQuarvoUIBridge();
        DatabaseObjectTestBase::TearDown();
    }
    int RegisterRows() {
        return Db->QDO_FDC_ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM ") + Table(Register)).toInt();
    }
    QStringList Run(TQClass_QQQuery& AQuery) {
        AQuery.Executed = false;
        AQuery.FirstSingleQuery()->Where()->ClearParams();
        Database->QUERY_Execute(AQuery, nullptr, {}, QString(), {});
        QStringList names;
        const TQClass_QQResultObjects& objects = *AQuery.QueryResult()->Objects();
        for (int i = 0; i < objects.Count(); ++i) names << objects.ResultObject(i)->VisName();
        return names;
    }

    QStringList Answers;
    QStringList Messages;
};

TEST_P(QueryParamsDialogRunTest, ValuesEnteredInTheDialogAreBoundAndEmptyOptionalOnesLeaveTheClause) {
    auto query = CreateRoot<TQClass_QQQuery>();
    query->InitSimpleLocQuery(Register, Register + QStringLiteral(".LONGNAME"), QStringLiteral("= :?"), true);
    TQClass_QQSingleQuery& single = *query->FirstSingleQuery();

    Answers = {QStringLiteral("x'); DROP TABLE QUARVO_LOC_LOCREG; --")};
    EXPECT_EQ(Run(*query), QStringList());
    EXPECT_EQ(RegisterRows(), 3);
    Answers = {QStringLiteral("BH 1")};
    EXPECT_EQ(Run(*query), QStringList{QStringLiteral("BH 1")});
    EXPECT_TRUE(Messages.isEmpty());

    // An optional number beside the name: empty, it drops out of the clause.
    single.Where()->Or(0)->AddAnd(Register + QStringLiteral(".LOCID"), QStringLiteral(">= :?"), false);
    Answers = {QStringLiteral("BH 2"), QString()};
    EXPECT_EQ(Run(*query), QStringList{QStringLiteral("BH 2")});
    Answers = {QStringLiteral("BH 2"), QStringLiteral("3")};
    EXPECT_EQ(Run(*query), QStringList());

    // With nothing left to restrict, the user is asked (text 1913); No runs nothing.
    single.Where()->Or(0)->Ands()->AtFree(0);
    Answers = {QString()};
    EXPECT_EQ(Run(*query), QStringList());
    EXPECT_EQ(Messages, QStringList{GetText(2370) + QLatin1Char('|') + GetText(1913).simplified()});
}

QUARVO_INSTANTIATE_DATABASES(QueryParamsDialogRunTest);

} // namespace
