// The pages of the well-construction and sample columns in the graphics window of the real main window, on B1 of the
// test borehole type with two well-design versions and two samples: the well's data-source node lists the automatic
// line and B1's versions with the stored one selected, and another version is stored with its name and number and
// reaches the window as 203; the samples' drawing-kind node turns to "tabular", which puts the table's node in place
// of the graphic options' node and reaches the window as 202.
#include "pages/MainWindowPages.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_SObjectFrame.h"
#include "logs/TQClass_DrawSample.h"
#include "logs/TQClass_DrawWell.h"
#include "logs/TQClass_SampleParams.h"
#include "logs/TQClass_WellParams.h"
#include "pages/samples/TQFRM_SamplePages.h"
#include "pages/wells/TQFRM_WellPages.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "ui/controls/QuarvoEditControls.h"
#include "window/TGRF_MAIN.h"
#include "window/TQGPaintForm.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

QStringList ChildNodeClasses(const TQ_Quarvo& AObject) {
    QStringList classes;
    const auto* node = static_cast<const TQuarvoTreeNode*>(AObject.TreeViewUI_TreeNode());
    if (!node) return {QStringLiteral("no node")};
    for (int i = 0; i < node->Count(); ++i) {
        const auto* child = dynamic_cast<const TQ_Quarvo*>(node->Items(i)->Data());
        classes << (child ? child->ClassName() : QStringLiteral("?"));
    }
    return classes;
}

class WellSamplePagesMainWindowTest : public TestBoreholeColumnsTest {
protected:
    // The samples 1.00-1.50 and 4.00-4.20, and the well-design versions "Planned" (3) and "Built" (5).
    static void AddSamplesAndVersions(TQClass_QuarvoObject& AObject) {
        TQClass_Table* samples = AObject.TABLES_TableNeeded(QStringLiteral("TBSMPL"));
        for (const auto& [name, top, bottom] : {std::tuple{"S1", "1.00", "1.50"}, std::tuple{"S2", "4.00", "4.20"}})
            Values(Append(samples), {{"INVID", QLatin1String(name)},
                                     {"INVZBEG", QLatin1String(top)},
                                     {"INVZEND", QLatin1String(bottom)},
                                     {"INVNAME", QLatin1String(name)}});
        TQClass_Table* titles = AObject.TABLES_TableNeeded(26);
        for (const auto& [number, name] : {std::pair{"3", "Planned"}, std::pair{"5", "Built"}})
            Values(titles->AppendRecord(), {{"INTV", QLatin1String(number)},
                                            {"INTVNAME", QLatin1String(name)},
                                            {"INTCNT", QStringLiteral("0")}});
        for (int i = 0; i < titles->RecordCount(); ++i) titles->GetRecord(i)->SetRecordState(TRecordState::trst_update);
        titles->TableData()->WasUpdateC = true;
    }

    void Open() {
        const int b1 = AddB1(AddSamplesAndVersions);
        Surface = &OpenList(b1, WriteList(QStringLiteral("B1 well and samples"), [](TQClass_SObjectFrame& AFrame) {
            Place(*AFrame.GroupObjects()->AddClassToCollection<TQClass_DrawSamples>(), 920, 220);
            auto* well = AFrame.GroupObjects()->AddClassToCollection<TQClass_DrawWell>();
            Place(*well, 1160, 720);
            well->WellParams()->WellSourceOptions()->SetWellSource_Intv(3);
        }));
        Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
        ASSERT_NE(Graphic, nullptr);
        Handler = Graphic->GraphicFrameHandler();
        Graphic->Props_Show();
        Graphic->installEventFilter(&Codes);
    }
    void Select(TQClass_GraphicElementar* AElement) {
        Surface->SetSelectionToThisElement(AElement);
        Graphic->CheckPropsElement();
        QCoreApplication::processEvents();
        ASSERT_EQ(Handler->PropertyObject(), AElement);
    }

    TQGPaintForm* Surface = nullptr;
    TGRF_MAIN* Graphic = nullptr;
    TQuarvoFrameHandler* Handler = nullptr;
    TChangeCodes Codes;
};

TEST_F(WellSamplePagesMainWindowTest, TheWellsDataSourceListsTheVersionsAndStoresTheChosenOne) {
    Open();
    ASSERT_FALSE(HasFatalFailure());
    auto* well = Find<TQClass_DrawWell>();
    ASSERT_NE(well, nullptr);
    Select(well);
    ASSERT_FALSE(HasFatalFailure());
    TQClass_WellSourceOptions& source = *well->WellParams()->WellSourceOptions();
    Handler->DoTVSelectNodeByObject(&source);
    QCoreApplication::processEvents();
    auto* page = ShownPage<TQFRM_WellDataSource>(*Graphic, &source);
    ASSERT_NE(page, nullptr);
    QStringList lines;
    for (int i = 0; i < page->CBSources->count(); ++i) lines << page->CBSources->itemText(i);
    EXPECT_EQ(lines, (QStringList{QLatin1Char('(') + GetText(1038) + QLatin1Char(')'), QStringLiteral("Built [5]"),
                                  QStringLiteral("Planned [3]")}));
    EXPECT_EQ(page->CBSources->currentText(), QStringLiteral("Planned [3]"));
    Codes.Codes.clear();
    page->CBSources->setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(source.WellSource_VersionName(), QStringLiteral("Built"));
    EXPECT_EQ(source.WellSource_Intv(), 5);
    EXPECT_EQ(Codes.Codes, QList<int>{203});
}

TEST_F(WellSamplePagesMainWindowTest, TabularSamplesPutTheTableNodeInPlaceOfTheGraphicOptions) {
    Open();
    ASSERT_FALSE(HasFatalFailure());
    auto* samples = Find<TQClass_DrawSamples>();
    ASSERT_NE(samples, nullptr);
    Select(samples);
    ASSERT_FALSE(HasFatalFailure());
    TQClass_SampleDrawType& kind = *samples->SampleParams()->SampleDrawType();
    Handler->DoTVSelectNodeByObject(&kind);
    QCoreApplication::processEvents();
    auto* page = ShownPage<TQFRM_SampleDrawType>(*Graphic, &kind);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->RBGraphic->isChecked());
    EXPECT_EQ(ChildNodeClasses(kind), QStringList{"TQClass_SampleGraphicOptions"});
    Codes.Codes.clear();
    page->RBTable->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(kind.DrawType(), TSampleDrawType::dsmpdt_table);
    EXPECT_EQ(ChildNodeClasses(kind), QStringList{"TQClass_SampleTable"});
    EXPECT_EQ(Codes.Codes, QList<int>{202});
}

} // namespace
} // namespace quarvo::test
