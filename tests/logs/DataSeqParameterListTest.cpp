// The parameter lists the property pages of the data-sequence column are offered: the builder options of every
// list for each kind of edited settings object, the first entries of a series' own parameter and of a link's second
// parameter, and empty lists with the hint 2715 for a series without object.
#include "logs/DataSeqColumnFixture.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "elements/TQClass_LegendMacros.h"
#include "elements/TQClass_QReportCells.h"
#include "platform/StringList.h"

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// A column that records the lists it is asked for instead of building them.
class TSpyDataSequence : public TQClass_DrawDataSequence {
    QUARVO_CLASS(TSpyDataSequence, TQClass_DrawDataSequence)
public:
    std::vector<std::pair<TDataSeqParamList, quint32>> Calls;

protected:
    void AddParameterList(TQClass_QuarvoObject&, TDataSeqParamList AList, quint32 AOptions, TQClass_QuarvoTree*,
                          const QString&, const QString&) override {
        Calls.emplace_back(AList, AOptions);
    }
};

QUARVO_CLASS_IMPL(TSpyDataSequence)

using L = TDataSeqParamList;
using TCalls = std::vector<std::pair<TDataSeqParamList, quint32>>;

class DataSeqParameterLists : public ::testing::Test {
protected:
    TB1Fixture Fixture;
    bool Prepared = (AddDataSequenceStructures(Fixture.Definitions()), true);
    TB1DataSeqLayout Layout{Fixture};
    TSpyDataSequence* Spy = nullptr;

    DataSeqParameterLists() {
        auto spy = CreateRuntime<TSpyDataSequence>(Layout.Base.Frame->GroupObjects());
        Spy = spy.get();
        Layout.Base.Frame->GroupObjects()->Insert(std::move(spy));
    }
    TQClass_DataSeqSerie& SpySerie() const { return *Spy->Series()->Serie(0); }

    TCalls Calls(TQ_Quarvo* AEdited, int APropID = 1) {
        Spy->Calls.clear();
        QString hint;
        EXPECT_TRUE(Spy->BuildParameterTree(AEdited, APropID, nullptr, hint));
        EXPECT_EQ(hint, GetText(2715));
        return Spy->Calls;
    }
};

TEST_F(DataSeqParameterLists, EachListGetsTheOptionsOfItsKind) {
    TQClass_DataSeqSerie& serie = SpySerie();
    const TCalls ownParameter{{L::dspl_DataSequences, 262144}, {L::dspl_SampleFields, 0},
                              {L::dspl_Measurement, 16640},    {L::dspl_Measurement, 16640},
                              {L::dspl_Measurement, 16640},    {L::dspl_LayerFields, 0},
                              {L::dspl_GeneralData, 8390658}};
    EXPECT_EQ(Calls(serie.ParamDef()), ownParameter);
    EXPECT_EQ(Calls(serie.Graphic()->Link()->ParamDef()).front(), std::make_pair(L::dspl_DataSequences, 131072u));
    const TCalls depthField{{L::dspl_SampleFields, 0},
                            {L::dspl_Measurement, 16640},
                            {L::dspl_Measurement, 16640},
                            {L::dspl_Measurement, 16640}};
    EXPECT_EQ(Calls(serie.ParamDef(), 10), depthField);
    EXPECT_EQ(Calls(serie.Graphic()->Curve()->CurveLegend()), TCalls({{L::dspl_DataSequences, 0}}));
    auto* macro = serie.LegendMacros()->AddClassToCollection<TQClass_LegendMacro>();
    EXPECT_EQ(Calls(macro), TCalls({{L::dspl_ObjectTypeParameters, 2054}, {L::dspl_Measurement, 16640}}));
}

TEST_F(DataSeqParameterLists, WithoutObjectTheListsStayEmpty) {
    TB1Layout<TFixedPictureLog> empty(Fixture, false);
    auto spy = CreateRuntime<TSpyDataSequence>(empty.Frame->GroupObjects());
    TSpyDataSequence* column = spy.get();
    empty.Frame->GroupObjects()->Insert(std::move(spy));
    QString hint;
    EXPECT_TRUE(column->BuildParameterTree(column->Series()->Serie(0)->ParamDef(), 1, nullptr, hint));
    EXPECT_TRUE(column->Calls.empty());
    EXPECT_EQ(hint, GetText(2715));
    TStringList list;
    column->TabList_AddListItems(column->Series()->Serie(0)->ParamDef(), 9, list);
    ASSERT_GE(list.Count(), 1);
    EXPECT_TRUE(list[0].endsWith(GetText(1326))) << list[0].toStdString();
    EXPECT_EQ(column->TabList_GetInfoHint(1), GetText(2715));
    EXPECT_EQ(column->GetEmptyParameterTVName(), QLatin1Char('(') + GetText(1038) + QLatin1Char(')'));
}

TEST_F(DataSeqParameterLists, TheSeriesParameterStartsWithAutomaticAndALinkWithNone) {
    AddDataSequence(Layout.Object(), QStringLiteral("Cone"), ConeValues(5));
    auto firstEntry = [&](TQ_Quarvo* AEdited) {
        auto tree = CreateRoot<TQClass_QuarvoTree>();
        QString hint;
        Layout.Column->BuildParameterTree(AEdited, 1, tree.get(), hint);
        const TQClass_QuarvoTreeNode* node = tree->RootNode();
        const TQClass_QuarvoTreeNode* first = node ? node->GetFirstChild() : nullptr;
        return first ? first->Text() : QString();
    };
    EXPECT_TRUE(firstEntry(Layout.First().ParamDef()).startsWith(QLatin1Char('(') + GetText(1038) + QLatin1Char(')')));
    EXPECT_EQ(firstEntry(Layout.First().Graphic()->Link()->ParamDef()), GetText(1810));
}

} // namespace
} // namespace quarvo::test
