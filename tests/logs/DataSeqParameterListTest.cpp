// The parameter lists the property pages of the data-sequence column are offered: the builder options of every
// list for each kind of edited settings object, the first entries of a series' own parameter and of a link's second
// parameter, and empty lists with the hint 2715 for a series without object.
#include "logs/DataSeqColumnFixture.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "elements/TQClass_LegendMacros.h"
#include "elements/TQClass_QReportCells.h"
#include "platform/StringList.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQClass_TableDescription.h"

#include <gtest/gtest.h>

#include <functional>

namespace quarvo::test {
namespace {

// A column that records the lists it is asked for instead of building them.
class TSpyDataSequence : public TQClass_DrawDataSequence {
    QUARVO_CLASS(TSpyDataSequence, TQClass_DrawDataSequence)
public:
    std::vector<std::pair<TDataSeqParamList, quint32>> Calls;
    // The table argument of every call, in order.
    QStringList Tables;

protected:
    void AddParameterList(TQClass_QuarvoObject&, TDataSeqParamList AList, quint32 AOptions, TQClass_QuarvoTree*,
                          const QString&, const QString& ATable) override {
        Calls.emplace_back(AList, AOptions);
        Tables << ATable;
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
        Spy->Tables.clear();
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
    // the measurement-parameter macros of a legend macro need no list of the object
    auto* macro = serie.LegendMacros()->AddClassToCollection<TQClass_LegendMacro>();
    EXPECT_EQ(Calls(macro), TCalls({{L::dspl_ObjectTypeParameters, 2054}}));
}

// The filter parameters are those of the object's filter table type (8 for an object without well versions).
TEST_F(DataSeqParameterLists, FilterParametersComeFromTheObjectsFilterTableType) {
    TQClass_DataSeqSerie& serie = SpySerie();
    const QString filterType = QString::number(Layout.Object().WELL_GetFILTabType());
    ASSERT_EQ(filterType, QStringLiteral("8"));
    Calls(serie.ParamDef(), 10);
    EXPECT_EQ(Spy->Tables, QStringList({QString(), QStringLiteral("9"), filterType, QStringLiteral("1")}));
    serie.ParamDef()->SetParamName(DataSeqTagMESSamples + QStringLiteral("CPT:QC"));
    ASSERT_TRUE(serie.Graphic()->Tabelle()->OptionalMacroAllowed());
    const TCalls table{{L::dspl_ObjectTypeParameters, 2054},
                       {L::dspl_InvTypeParameters, 416},
                       {L::dspl_InvTypeParameters, 416},
                       {L::dspl_InvTypeParameters, 384}};
    EXPECT_EQ(Calls(serie.Graphic()->Tabelle()), table);
    EXPECT_EQ(Spy->Tables, QStringList({QString(), QStringLiteral("9"), filterType, QStringLiteral("1")}));
}

// A parameter taken from a query lists the structures of its query template: that of the series' parameter, for a
// parameter of its own that of the parameter itself.
TEST_F(DataSeqParameterLists, AQueryParameterListsTheStructuresOfItsQuery) {
    TQClass_DataSeqSerie& serie = SpySerie();
    serie.ParamDef()->SetQueryName(QStringLiteral("Q1"));
    const TCalls query{{L::dspl_QueryStructures, 18432}};
    EXPECT_EQ(Calls(serie.ParamDef()), query);
    EXPECT_EQ(Spy->Tables, QStringList({QStringLiteral("Q1")}));
    EXPECT_EQ(Calls(serie.ParamDef(), 10), query);
    EXPECT_EQ(Spy->Tables, QStringList({QStringLiteral("Q1")}));
    auto* macro = serie.LegendMacros()->AddClassToCollection<TQClass_LegendMacro>();
    Calls(macro);
    EXPECT_EQ(Spy->Tables, QStringList({QString(), QStringLiteral("Q1")}));
    TQClass_DataSeqParam& second = *serie.Graphic()->Link()->ParamDef();
    second.SetQueryName(QStringLiteral("Q2"));
    EXPECT_EQ(Calls(&second), query);
    EXPECT_EQ(Spy->Tables, QStringList({QStringLiteral("Q2")}));
}

// A legend macro offers the measurement-parameter macros; a selector of a measurement series starts with all data
// types.
TEST_F(DataSeqParameterLists, MacrosAndSelectorsOfferTheMeasurementEntries) {
    auto* macro = Layout.First().LegendMacros()->AddClassToCollection<TQClass_LegendMacro>();
    auto tree = CreateRoot<TQClass_QuarvoTree>();
    QString hint;
    Layout.Column->BuildParameterTree(macro, 1, tree.get(), hint);
    QStringList texts;
    std::function<void(const TQClass_QuarvoTreeNode*)> walk = [&](const TQClass_QuarvoTreeNode* AFirst) {
        for (const TQClass_QuarvoTreeNode* node = AFirst; node; node = node->GetNextSibling()) {
            texts << node->Text();
            walk(node->GetFirstChild());
        }
    };
    walk(tree->RootNode());
    for (const char* name : {"%MESPARAMLONG", "%MESPARAMSHORT", "%MESPARAMUNIT"})
        EXPECT_TRUE(texts.join(QLatin1Char('|')).contains(QLatin1String(name))) << name;

    Layout.First().ParamDef()->SetParamName(DataSeqTagMESSamples + QStringLiteral("CPT:QC"));
    auto* selector = Layout.First().ParamDef()->PreSelection()->Selectors()->AddClassToCollection<TQClass_Selector>();
    TStringList list;
    Layout.Column->TabList_AddListItems(selector, 2, list);
    ASSERT_GE(list.Count(), 1);
    EXPECT_TRUE(list[0].endsWith(QLatin1Char('(') + GetText(3325) + QLatin1Char(')'))) << list[0].toStdString();
}

// A selector of the ground description lists the parameters of the ground-description table, whatever follows its
// descriptor in the selection; another selection is passed on as it is.
TEST_F(DataSeqParameterLists, ASelectorOfTheGroundDescriptionListsItsTable) {
    // the layers of B1 become its ground description
    Layout.Object().TakeOwnObjectTypeDefinitions();
    TQClass_TableDescription* layers =
        const_cast<TQClass_TableStructure*>(Layout.Object().TABLES_FindDataStructure(QStringLiteral("LAYERS")))
            ->GetDescription();
    layers->SetTab_Opt(layers->Tab_Opt() | (1u << 10));
    ASSERT_EQ(Layout.Object().QuarvoObjectDefinitions()->GroundDescription_GetObjectStructureDescriptor(),
              QStringLiteral("LAYERS"));
    auto* selector = SpySerie().ParamDef()->PreSelection()->Selectors()->AddClassToCollection<TQClass_Selector>();
    const TCalls calls{{L::dspl_MesSelector, 16640}, {L::dspl_ObjectTypeParameters, 33554433}};
    for (const auto& [selection, table] : {std::pair{"LAYERS.PETRO", "LAYERS"}, std::pair{"SAMPLES", "SAMPLES"}}) {
        selector->SetSelectionObject(QLatin1String(selection));
        EXPECT_EQ(Calls(selector), calls) << selection;
        EXPECT_EQ(Spy->Tables, QStringList({QLatin1String(selection), QLatin1String(table)})) << selection;
    }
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
