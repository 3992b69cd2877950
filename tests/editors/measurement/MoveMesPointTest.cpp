// Moving a measuring point through the real main window, on the four database systems: a well with the filters F1
// and F2 (two GWL records and a QGW record of F1, one GWL record of F2), F1 moved onto F2.
#include "MesEditorFixture.h"

#include "../ServerEditorTestSupport.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "editors/measurement/TFrmMoveMP.h"
#include "shell/TQuarvoMethodHandler.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class MoveMesPointTest : public MesEditorFixtureOn<ServerEditorTest> {
protected:
    void SetUp() override {
        MesEditorFixtureOn<ServerEditorTest>::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        QuarvoConfig->GetConfigSpecialFunctions()->NetworkKolven = true;
        QuarvoMethodHandler->RegisterMethodClasses();
        AddFilterWell();
        // The login of the server fixture comes before the move.
        Shown.clear();
        ExecModalHandler = [this](QDialog& Dialog) -> int {
            if (auto* Form = dynamic_cast<TFrmMoveMP*>(&Dialog)) {
                Current = Form->Edt_MeasurementPoint->text();
                Targets.clear();
                for (int i = 0; i < Form->LBxMeasurementPoints->count(); ++i)
                    Targets << Form->LBxMeasurementPoints->item(i)->text();
                Form->OnMoveStep = FailAt ? std::function<void(quint16)>([this](quint16 AText) {
                    if (AText == FailAt) throw Exception(QStringLiteral("forced failure"));
                }) : std::function<void(quint16)>();
                if (Form->BtnOk->isEnabled()) Form->BtnOk->click();
                return Form->result();
            }
            Shown << DialogText(Dialog);
            return int(mrOk);
        };
    }
    // The rows of the table with the key (the keys are the fixture's own, given as literals).
    int Rows(const QString& ATable, const QString& AKey) {
        TQDOBASDatabase& Db = Database().Connection();
        QSqlQuery Query(Db.QDO_SqlDatabase());
        if (!Query.exec(QStringLiteral("SELECT COUNT(*) FROM ") +
                        Db.QDO_GetSchemaTabName(Db.QDO_GetPrefixTabName(ATable)) + QStringLiteral(" WHERE INVID = '") +
                        AKey + QStringLiteral("'")) ||
            !Query.next())
            throw Exception(Query.lastError().text());
        return Query.value(0).toInt();
    }
    // Rows per table of each filter: filter table, filter register, measurement register.
    QList<int> Counts(const QString& AKey) {
        return {Rows(QStringLiteral("LOC_QVBSCRN"), AKey), Rows(QStringLiteral("LOC_FILREG"), AKey),
                Rows(QStringLiteral("MES_MESREG"), AKey)};
    }

    QString Current;
    QStringList Targets;
    quint16 FailAt = 0;
};

} // namespace

TEST_P(MoveMesPointTest, TheSourceTakesTheTargetsKeyAndTheTargetsDataGoes) {
    const QList<int> Source = Counts(Filters[0]);
    ASSERT_EQ(Source[0], 1);
    ASSERT_EQ(Source[2], 3);
    const QString SourceName = FilterNode(0).UserClassName();
    const QString TargetName = FilterNode(1).UserClassName();
    StartAt(FilterNode(0), TMethodIdent::CWT_MoveMP);
    EXPECT_EQ(Current, SourceName);
    EXPECT_EQ(Targets, QStringList{TargetName});
    // The question, then the result naming both points.
    ASSERT_EQ(Shown.size(), 2) << Shown.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(Shown[0], GetText(7642));
    EXPECT_TRUE(Shown[1].contains(SourceName) && Shown[1].contains(TargetName)) << Shown[1].toStdString();
    EXPECT_EQ(Counts(Filters[0]), (QList<int>{0, 0, 0}));
    // All of F1's rows and measurements now stand under F2's key; F2's own reading is gone.
    EXPECT_EQ(Counts(Filters[1]), Source);
}

TEST_P(MoveMesPointTest, AFailureAfterTheTargetWasDeletedLeavesBothPoints) {
    const QList<int> Source = Counts(Filters[0]);
    const QList<int> Target = Counts(Filters[1]);
    FailAt = 7645;
    StartAt(FilterNode(0), TMethodIdent::CWT_MoveMP);
    ASSERT_EQ(Targets.size(), 1);
    // The question, then the error; no success.
    ASSERT_EQ(Shown.size(), 2) << Shown.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(Shown[1].contains(QStringLiteral("forced failure"))) << Shown[1].toStdString();
    EXPECT_EQ(Counts(Filters[0]), Source);
    EXPECT_EQ(Counts(Filters[1]), Target);
}

INSTANTIATE_TEST_SUITE_P(Databases, MoveMesPointTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

// With the measurement editor open the move refuses before it looks at the node.
class MoveMesPointRefusalTest : public MoveMesPointTest {
protected:
    QString DatabaseSystem() const override { return QStringLiteral("SQLite"); }
};

TEST_F(MoveMesPointRefusalTest, AnotherOpenCommandWindowRefusesTheMove) {
    OpenAt(FilterNode(1));
    Shown.clear();
    const QList<int> Source = Counts(Filters[0]);
    StartAt(FilterNode(0), TMethodIdent::CWT_MoveMP);
    // (the dialog's text is wrapped)
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_EQ(Shown[0].simplified().remove(QLatin1Char(' ')), GetText(2570).remove(QLatin1Char(' ')));
    EXPECT_TRUE(Targets.isEmpty());
    EXPECT_EQ(Counts(Filters[0]), Source);
}
