// The selection lists of a report element's property pages over the fixture's borehole in a single-object frame:
// the data sources of a basic and of a calculated report, and the data types of the statistics settings.
#include "MesDataFixture.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportCols.h"
#include "elements/TQClass_ReportDataSource.h"
#include "primitives/TQClass_TextOut.h"
#include "platform/StringList.h"
#include "reports/TQClass_DrawReport.h"
#include "reports/TQClass_Report.h"
#include "reports/TQClass_ReportStat.h"
#include "runtime/Q3_TCIdentifiers.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class ReportElementListsTest : public MesDataFixture {
protected:
    void SetUp() override {
        MesDataFixture::SetUp();
        if (SetUpStopped()) return;
        // the samples' investigation type is a measurement-point type of the database
        auto* samples = Database->MeasurementDescription()->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
        samples->SetDescriptor(QStringLiteral("PRB"));
        samples->SetLegacyDisplayName(QStringLiteral("Samples"));
        Layout = CreateRoot<TQClass_Graphic>();
        Layout->SetIsLayout(true);
        Layout->GraphicLayers()->Layers()->CreateVisTab();
        Frame = AddTestChild<TQClass_SObjectFrame>(Layout->GraphicObjects());
        Frame->SetElementPosition(100, 100, 1800, 1000);
        Report = AddTestChild<TQClass_DrawReport>(Frame->GroupObjects());
        Report->SetBasicProperties(150, 150, 900, 900, 1);
        Frame->DATA_ConnectDSCalcObject(QStringLiteral("MYDB"), Object.get());
    }
    void TearDown() override {
        Layout.reset();
        MesDataFixture::TearDown();
    }
    // The texts of the list, and the image of each.
    QStringList Texts(TQ_Quarvo* AEdited, int APropID, std::vector<int>* AImages = nullptr) {
        TStringList list;
        Report->TabList_AddListItems(AEdited, APropID, list);
        QStringList texts;
        for (int i = 0; i < list.Count(); ++i) {
            const QString entry = list.Strings(i);
            texts << entry.section(QLatin1Char('\t'), 1);
            if (AImages) AImages->push_back(entry.section(QLatin1Char('\t'), 0, 0).toInt());
        }
        return texts;
    }
    static int IndexOf(const QStringList& ATexts, const QString& AEnd) {
        for (int i = 0; i < ATexts.size(); ++i)
            if (ATexts[i].endsWith(AEnd)) return i;
        return -1;
    }

    std::unique_ptr<TQClass_Graphic> Layout;
    TQClass_SObjectFrame* Frame = nullptr;
    TQClass_DrawReport* Report = nullptr;
};

TEST_P(ReportElementListsTest, TheDataSourcesOfABasicAndOfACalculatedReport) {
    ASSERT_NE(Report->GetDATA_FirstObject(), nullptr);
    EXPECT_EQ(Report->TabList_GetInfoHint(1), GetText(2715));
    TQClass_ReportDataSource* source = Report->Report()->GetReportDataSource();
    std::vector<int> images;
    const QStringList basic = Texts(source, 1, &images);
    ASSERT_FALSE(basic.isEmpty());
    EXPECT_EQ(basic[0], QStringLiteral("(Automatic)"));
    EXPECT_EQ(images[0], int(CPR_PropertiesImages::PR_Borehole));
    // the object's tables, then its measurement-point types, then the object manager's query
    const int samples = IndexOf(basic, QStringLiteral("[SAMPLES]"));
    const int measured = basic.indexOf(QStringLiteral("-}  Samples [->SMPREP]"));
    const int automatic = basic.indexOf(QStringLiteral("-}  Automatic [->INVREP]"));
    const int query = basic.indexOf(QStringLiteral("Object manager query [->UTQREP]"));
    EXPECT_GT(samples, 0) << basic.join(QLatin1Char('|')).toStdString();
    EXPECT_GT(measured, samples);
    EXPECT_GT(automatic, measured);
    EXPECT_GT(query, automatic);
    EXPECT_EQ(images[size_t(measured)], int(CPR_PropertiesImages::PR_SingleInv));
    EXPECT_EQ(IndexOf(basic, QStringLiteral("[->FILREP]")), -1) << "the filters' type is no measurement-point type";
    EXPECT_GT(IndexOf(basic, QStringLiteral("[%DSSUMTAB]")), samples);

    Report->Report()->SetReportType(TGrfReportType::grfrp_calculated);
    const QStringList calculated = Texts(source, 1);
    EXPECT_EQ(calculated.value(0), QStringLiteral("(not chosen)"));
    EXPECT_EQ(IndexOf(calculated, QStringLiteral("[SAMPLES]")), -1) << "no object tables but for statistics";
    EXPECT_TRUE(calculated.contains(QStringLiteral("-}  Samples [->SMPREP]")));
    Report->Report()->SetCalcReportType(TGrfCalcReportType::grfcrp_Statistic);
    EXPECT_GT(IndexOf(Texts(source, 1), QStringLiteral("[SAMPLES]")), 0);
    EXPECT_EQ(IndexOf(Texts(source, 1), QStringLiteral("[%DSSUMTAB]")), -1);

    // the statistics settings offer the data types of the database
    const QStringList types = Texts(Report->Report()->GetReportStat(), 1);
    EXPECT_EQ(types.value(0), QStringLiteral("(not chosen)"));
    EXPECT_GT(IndexOf(types, QStringLiteral("[LOC]")), 0) << types.join(QLatin1Char('|')).toStdString();
}

TEST_P(ReportElementListsTest, AColumnTextOffersTheTablesFieldsAndTheRowNumber) {
    TQClass_Report* report = Report->Report();
    report->GetReportDataSource()->SetDataSource(QStringLiteral("SAMPLES"));
    const auto leaves = [&](TQ_Quarvo* AEdited) {
        auto tree = CreateRoot<TQClass_QuarvoTree>();
        QString hint;
        EXPECT_TRUE(Report->BuildParameterTree(AEdited, 1, tree.get(), hint));
        EXPECT_EQ(hint, GetText(2715));
        QStringList texts;
        for (TQClass_QuarvoTreeNode* node : tree->LeafNodes()) texts << node->Text();
        return texts;
    };
    const QStringList column = leaves(report->GetReportCols()->Column(0)->TextParams());
    EXPECT_TRUE(column.contains(QStringLiteral("Row number   [%ROWNUMBER]"))) << column.join('|').toStdString();
    EXPECT_GT(column.size(), 2) << "the sample table's fields";
    // a link of a cell offers the column parameters without the row number
    const QStringList design = leaves(
        report->GetReportCols()->Column(0)->CellDesigns()->AddClassToCollection<TQClass_QReportCellDesign>());
    EXPECT_FALSE(design.contains(QStringLiteral("Row number   [%ROWNUMBER]")));
    EXPECT_GT(design.size(), 0);
}

} // namespace

QUARVO_INSTANTIATE_DATABASES(ReportElementListsTest);
