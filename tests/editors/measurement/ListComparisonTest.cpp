// The settings of a list comparison: their defaults, older files, the display options of the built parameters and
// the parameters built from what the enclosing graphic element lists.
#include "editors/measurement/TQClass_ListComparison.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

using enum TParameterSourceType;
using enum TLCmP_ViewOptListParam;
using enum TLCmp_ViewOptNILParam;

// A graphic element that lists two fields for every data type and three for the programme "P".
class TElement : public TQ_Quarvo, public IQuarvoGraphicParamNames {
    QUARVO_CLASS(TElement, TQ_Quarvo)
public:
    void InitProperties() override {
        inherited::InitProperties();
        InitQuarvoClass(TQClass_ListComparison::Class(), 1, 0);
    }
    TQClass_ListComparison* Comparison() const { return GetObjectAs<TQClass_ListComparison>(1); }
    QString GetUIGraphicParamName(const QString& AParamName) override { return QStringLiteral("Name of ") + AParamName; }
    void GetDataTypeFieldNames(const QString& ADataType, const QString& AProgram, TStringList& ANames) override {
        Asked << ADataType + QLatin1Char('/') + AProgram;
        for (const char* Name : {"ARS", "PB"}) ANames.Add(QLatin1String(Name));
        if (AProgram == QLatin1String("P")) ANames.Add(QStringLiteral("CD"));
    }
    QStringList Asked;
};
QUARVO_CLASS_IMPL(TElement)

class ListComparisonTest : public QuarvoTest {};

QStringList ParamNames(const TQClass_ListComparisonManualParams& AParams) {
    QStringList Names;
    for (int i = 0; i < AParams.Count(); ++i) Names << AParams.Param(i)->ParameterName();
    return Names;
}

TEST_F(ListComparisonTest, NewSettingsTakeTheirDefaultsAndAnOlderBaseWithoutSourceIsManual) {
    auto Comparison = CreateRoot<TQClass_ListComparison>();
    TQClass_ListComparisonBase& Base = *Comparison->GetBase();
    EXPECT_EQ(Base.ParameterSourceType(), pms_Auto);
    EXPECT_FALSE(Base.BaseDefined());
    auto Param = CreateRoot<TQClass_ListComparisonParam>();
    EXPECT_EQ(Param->Sensitivity(), 100);
    EXPECT_EQ(Param->ViewOptListParam(), lcmpAll);
    EXPECT_EQ(Param->ViewOptNILParam(), lcmpDisplayNILParam);
    EXPECT_EQ(Param->ListValue, -1.0);
    EXPECT_EQ(Param->GetUserClassName(), QStringLiteral("Parameter"));
    Param->SetParameterName(QStringLiteral("WAS:ARS"));
    // without a graphic element above it the stored name
    EXPECT_EQ(Param->GetUserClassName(), QStringLiteral("WAS:ARS"));
    EXPECT_EQ(Comparison->AutoParams()->Sensitivity(), 100);

    // a stored automatic base stays automatic; one stored before the source existed reads as manual
    Base.SetDataType(QStringLiteral("WAS"));
    EXPECT_EQ(Reloaded(Base)->ParameterSourceType(), pms_Auto);
    Base.FreeI(Base.At(Base.IndexOfIdent(4)));
    const auto Older = Reloaded(Base);
    EXPECT_EQ(Older->ParameterSourceType(), pms_Manuell);
    EXPECT_EQ(Older->DataType(), QStringLiteral("WAS"));

    Base.SetListGroup(QStringLiteral("G"));
    EXPECT_FALSE(Base.BaseDefined());
    Base.SetListname(QStringLiteral("L"));
    EXPECT_TRUE(Base.BaseDefined());
}

TEST_F(ListComparisonTest, AutomaticParametersAreBuiltFromTheElementWithTheSettings) {
    auto Element = CreateRoot<TElement>();
    TQClass_ListComparison& Comparison = *Element->Comparison();
    TQClass_ListComparisonAutoParams& Settings = *Comparison.AutoParams();
    Settings.SetSensitivity(80);
    Settings.SetViewOptListParam(lcmpExceeding_only);

    // without a data type nothing is built and the element is not asked
    Comparison.CheckAutoParams();
    EXPECT_EQ(Settings.Params()->Count(), 0);
    EXPECT_TRUE(Element->Asked.isEmpty());

    Comparison.GetBase()->SetDataType(QStringLiteral("WAS"));
    Comparison.CheckAutoParams();
    EXPECT_EQ(ParamNames(*Comparison.Params()), QStringList({QStringLiteral("WAS:ARS"), QStringLiteral("WAS:PB")}));
    const TQClass_ListComparisonParam& First = *Settings.Params()->Param(0);
    EXPECT_EQ(First.Sensitivity(), 80);
    EXPECT_EQ(First.ViewOptListParam(), lcmpExceeding_only);
    EXPECT_EQ(First.GetUIMesParamName(), QStringLiteral("Name of WAS:ARS"));

    // a new build replaces the former one; the programme narrows the fields
    Comparison.GetBase()->SetParameterSource(QStringLiteral("P"));
    Comparison.CheckAutoParams();
    EXPECT_EQ(ParamNames(*Settings.Params()),
              QStringList({QStringLiteral("WAS:ARS"), QStringLiteral("WAS:PB"), QStringLiteral("WAS:CD")}));
    EXPECT_EQ(Element->Asked, QStringList({QStringLiteral("WAS/"), QStringLiteral("WAS/P")}));

    // the display options reach every built parameter, the sensitivity only the settings
    Settings.SetViewOptNILParam(lcmpNoDisplayNILParam);
    Settings.SetViewOptListParam(lcmpAll);
    Settings.SetSensitivity(50);
    for (int i = 0; i < Settings.Params()->Count(); ++i) {
        EXPECT_EQ(Settings.Params()->Param(i)->ViewOptNILParam(), lcmpNoDisplayNILParam);
        EXPECT_EQ(Settings.Params()->Param(i)->ViewOptListParam(), lcmpAll);
        EXPECT_EQ(Settings.Params()->Param(i)->Sensitivity(), 80);
    }

    // the hand-made parameters are left alone and become the comparison's parameters
    Comparison.GetBase()->SetParameterSourceType(pms_Manuell);
    Comparison.CheckAutoParams();
    EXPECT_EQ(Settings.Params()->Count(), 3);
    EXPECT_EQ(Comparison.Params(), Comparison.ManualParams());
}

TEST_F(ListComparisonTest, AValueExceedsOnlyAboveTheSensitivityShareOfAnExistingListValue) {
    auto Param = CreateRoot<TQClass_ListComparisonParam>();
    EXPECT_EQ(Param->ListValue, -1);
    EXPECT_FALSE(Param->ExceedsListValue(1e9)) << "no list value";
    Param->ListValue = 10;
    Param->SetSensitivity(80);
    struct Case {
        double Measured;
        bool Exceeds;
    };
    for (const Case& c : {Case{8.5, true}, Case{8, false}, Case{7.9, false}, Case{12, true}})
        EXPECT_EQ(Param->ExceedsListValue(c.Measured), c.Exceeds) << c.Measured;
}

TEST_F(ListComparisonTest, ResultParametersListSampleFieldsThenResultFieldsByDisplayName) {
    const std::span<const TLVCalcField> Fields = ListComparisonCalcFields();
    ASSERT_EQ(Fields.size(), 11u);
    EXPECT_EQ(Fields[5].MacroVarName, "%MESPERCENT");
    EXPECT_EQ(Fields[5].FldFormat, "8.2");
    EXPECT_EQ(Fields[6].FldFormat, "6.2");
    EXPECT_EQ(Fields[10].VarType, QLatin1Char('C'));

    auto Comparison = CreateRoot<TQClass_ListComparison>();
    Comparison->GetBase()->SetDataType(QStringLiteral("WAS"));
    auto Tree = CreateRoot<TQClass_QuarvoTree>();
    Comparison->BuildListComparisonParameters(Tree.get());
    const TQClass_QuarvoTreeNode* Node = Tree->RootNode();
    ASSERT_NE(Node, nullptr);
    EXPECT_EQ(Node->Text(), GetText(3709) + QStringLiteral("   [CALCPARS]"));
    QStringList Children;
    for (int i = 0; i < Node->Items()->Count(); ++i) Children << Node->Items()->Node(i)->Text();
    ASSERT_EQ(Children.size(), 14);
    EXPECT_EQ(Children.mid(0, 3), QStringList({GetText(6153) + "   [WAS:SMPNAME]", GetText(6161) + "   [WAS:SMPDATE]",
                                               GetText(6167) + "   [WAS:SMPTIME]"}));
    // In the English texts: by display name and bracketed index, so a longer name sorts before a name it begins with
    // ("List value unit" before "List value").
    QStringList Macros;
    for (const QString& Line : Children.mid(3)) Macros << Line.mid(Line.lastIndexOf(QLatin1Char('[')));
    EXPECT_EQ(Macros, QStringList({"[%MESFACTOR]", "[%LISTPARAMUNIT]", "[%LISTVALUE]", "[%MESVALUE]",
                                   "[%MESPARAMVALUE]", "[%MESPARAMUNIT]", "[%MESPARAMLONG]", "[%MESPARAMSHORT]",
                                   "[%MESPERCENT]", "[%LISTVALUESENS]", "[%SENSITIVITY]"}))
        << Children.join(QLatin1Char('\n'));
}

} // namespace
