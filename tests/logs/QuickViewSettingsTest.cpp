// The quick settings of borehole layouts: the vertical and horizontal scale configurations (with the scale a web
// portal hands in as text) and the value range of a data-sequence column, on the fixture layout of B1 (a frame at
// 1:25 with the log, a well and a data-sequence column).
#include "logs/DataSeqColumnFixture.h"
#include "logs/SampleWellColumnFixture.h"
#include "logs/TQClass_QVC_ScaleParams.h"
#include "logs/TQClass_WellParams.h"
#include "logs/TQ_QVC_DataSeqRangeSelElement.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "document/TQClass_QVC_Elements.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// An empty text still becomes an entry of its own, so Texts({""}) hands over one empty value,
// while a default TStringList hands over no value at all; the portal test below relies on this
// difference.
TStringList Texts(std::initializer_list<const char*> AValues) {
    TStringList list;
    for (const char* value : AValues) list.Add(QString::fromLatin1(value));
    return list;
}

// ---- the configuration classes ----

TEST(QuickViewSettingsClasses, RegisteredByNumberWithTheirDefaultsNamesAndPortalParameter) {
    struct TCase {
        quint16 Number;
        QString Name;
        int Image;
        quint16 ChangeMsg;
    };
    // The expected names go through GetText like the configured ones, so the table compares them
    // by text number; the last name joins two texts with " - ".
    const TCase cases[] = {{447, GetText(3573), 5, 206},
                           {467, GetText(3239), 80, 206},
                           {492, GetText(1066) + QStringLiteral(" - ") + GetText(1148), 55, 213}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Number);
        // The class is looked up by number and instantiated through the registry, so a missing
        // registration ends the test here, before the null class reaches CreateRoot.
        const TQ_QuarvoClass cls = QuarvoClassRegistry().GetQuarvoClass(c.Number);
        ASSERT_TRUE(cls);
        const std::unique_ptr<TQ_Quarvo> instance = CreateRoot(cls);
        // config only borrows the object; instance owns it and releases it at the end of each
        // pass.
        auto* config = dynamic_cast<TQClass_QVC_Elementar*>(instance.get());
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->GetUserClassName(), c.Name);
        EXPECT_EQ(config->GetImageIndex(), c.Image);
        EXPECT_EQ(config->GetClassChangeMsg(), c.ChangeMsg);
        config->SetPortalFrameHTML(QStringLiteral("<b>frame</b>"));
        EXPECT_EQ(config->GetPortalFrameHTML(), QStringLiteral("<b>frame</b>"));
    }
    TStringList names;
    auto vertical = CreateRoot<TQClass_QVC_ScaleParamsVerScale>();
    EXPECT_EQ(vertical->Scale(), 100u);
    EXPECT_EQ(vertical->GetPortalParameterInfo(&names), 1);
    // Without a list to fill, the call still returns the number of parameters, so a caller can ask
    // for the count alone.
    EXPECT_EQ(vertical->GetPortalParameterInfo(nullptr), 1);
    EXPECT_EQ(names.Count(), 1);
    EXPECT_EQ(vertical->GetPortalName(), GetText(3573));
    auto range = CreateRoot<TQClass_QVC_DataSeqRangeSelElement>();
    EXPECT_EQ(range->UserFrom(), 0);
    EXPECT_EQ(range->UserTo(), 100);
    // The reference object exists from construction on, which lets Bind further down write into it
    // without creating it first.
    ASSERT_NE(range->QVC_ElementReference(), nullptr);
}

// Only whole scales from 1 to 30000 come through the portal; anything else is the conversion error and leaves the
// scale as it was (a scale of 0 would reach the depth elements, which divide by it).
TEST(QuickViewSettingsClasses, PortalScaleTakesOneTo30000AndRefusesAnythingElse) {
    // One object serves all steps, so the order matters: each expectation builds on the scale the
    // step before left behind.
    auto config = CreateRoot<TQClass_QVC_ScaleParamsHorScale>();
    // Only the first entry counts: 250 is taken and the 999 after it is ignored.
    config->AssignPortalParams(Texts({"250", "999"}));
    EXPECT_EQ(config->Scale(), 250u);
    // An empty list is no error and changes nothing, unlike a list that holds an empty text.
    config->AssignPortalParams(TStringList());
    EXPECT_EQ(config->Scale(), 250u);
    config->AssignPortalParams(Texts({"30000"}));
    EXPECT_EQ(config->Scale(), 30000u);
    config->AssignPortalParams(Texts({"1"}));
    EXPECT_EQ(config->Scale(), 1u);
    // 4294967396 is 2^32 + 100: cut to 32 bits it would become 100 and pass as a valid scale, so
    // the range has to be checked on the full value.
    for (const char* bad : {"abc", "0", "-5", "30001", "4294967396", ""}) {
        SCOPED_TRACE(bad);
        try {
            config->AssignPortalParams(Texts({bad}));
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& E) {
            // The message quotes the text as it was handed in, also for whole numbers outside the
            // range, such as '30001'.
            EXPECT_EQ(QString::fromUtf8(E.what()), QStringLiteral("'%1' is not a valid integer value").arg(bad));
        }
        // The 1 comes from the last accepted call above, so a value stored before its check would
        // show here.
        EXPECT_EQ(config->Scale(), 1u);
    }
}

// ---- the vertical scale of the object frame ----

class QuickViewVerticalScale : public ::testing::Test {
protected:
    // Layout is built from Fixture, and members are initialised in order of declaration and
    // destroyed in reverse, so Fixture has to stay first.
    TB1Fixture Fixture;
    TB1SampleWellLayout Layout{Fixture};
    std::unique_ptr<TQClass_QVC_ScaleParamsVerScale> Config = CreateRoot<TQClass_QVC_ScaleParamsVerScale>();
};

TEST_F(QuickViewVerticalScale, TheFrameFillsItAndScalesItsUserBreakWithTheScale) {
    TQClass_Graphic& document = *Layout.Base.Layout;
    ASSERT_EQ(document.QView_GetQVClassHandler(Config.get()), Layout.Base.Frame);
    Layout.Base.Scale().SetScale(100);
    Layout.Base.Scale().SetUserBreakBy(10);
    document.QView_PrepareClass(Config.get());
    EXPECT_EQ(Config->Scale(), 100u);

    // The user break follows the ratio of new to old scale: 10 * 200 / 100 = 20.
    Config->SetScale(200);
    document.QView_DoPropChange(Config.get(), 0);
    EXPECT_EQ(Layout.Base.Scale().Scale(), 200u);
    EXPECT_DOUBLE_EQ(Layout.Base.Scale().UserBreakBy(), 20);

    // without a user break only the scale changes; a scale of 0 is never taken
    Layout.Base.Scale().SetUserBreak(false);
    // Going from 200 to 50 with the break still coupled would give 20 * 50 / 200 = 5; the expected
    // 20 shows that it was left alone.
    Config->SetScale(50);
    document.QView_DoPropChange(Config.get(), 0);
    EXPECT_EQ(Layout.Base.Scale().Scale(), 50u);
    EXPECT_DOUBLE_EQ(Layout.Base.Scale().UserBreakBy(), 20);
    // The configuration itself accepts the 0; it is the frame that refuses it on applying and
    // keeps 50.
    Config->SetScale(0);
    document.QView_DoPropChange(Config.get(), 0);
    EXPECT_EQ(Layout.Base.Scale().Scale(), 50u);
}

TEST_F(QuickViewVerticalScale, AFrameWithoutDepthElementsServesNone) {
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    auto frame = CreateRuntime<TQClass_SObjectFrame>(layout->GraphicObjects());
    // The plain pointer is taken before the move, because frame is null once the layout's object
    // list owns the object.
    TQClass_SObjectFrame* empty = frame.get();
    layout->GraphicObjects()->Insert(std::move(frame));
    PlaceB1Frame(*empty);
    EXPECT_EQ(layout->QView_GetQVClassHandler(Config.get()), nullptr);
    // 7 differs from both the configuration's default of 100 and the frame's 25, so a value copied
    // in either direction would be noticed below.
    Config->SetScale(7);
    layout->QView_PrepareClass(Config.get());
    layout->QView_DoPropChange(Config.get(), 0);
    EXPECT_EQ(Config->Scale(), 7u);
    EXPECT_EQ(empty->INFO_GetScaleParams()->Scale(), 25u);
}

// ---- the horizontal scale of the well drawings ----

TEST_F(QuickViewVerticalScale, OneHorizontalScaleAppliesToEveryWellButTheOneWithAConstantWidth) {
    TFixedWell* constant = Layout.Add<TFixedWell>(1900, 150);
    TQClass_WellHorScale& fixed = *constant->WellParams()->WellHorScale();
    fixed.SetUseConstantWide(true);
    fixed.SetConstantWide(150);
    // a widening the element never recorded as previous value: the drawing still keeps its axis
    Layout.Well->WellParams()->WellHorScale()->SetBoreHolePercent(20);
    // The positions and widths read below come from this drawing pass, and IsMaster is set before
    // CalcDraw so that exactly one of the two wells is drawn as master.
    for (TFixedWell* well : {Layout.Well, constant}) {
        well->CreateElementPictures();
        well->IsMaster = well == Layout.Well;
        well->CalcDraw(nullptr);
    }
    // Taken after drawing and before the scale changes, as the baseline for the well that must not
    // move.
    const int constantLeft = constant->GetBasic()->XPos();
    const int constantWide = constant->GetBasic()->XWide();

    auto config = CreateRoot<TQClass_QVC_ScaleParamsHorScale>();
    TQClass_Graphic& document = *Layout.Base.Layout;
    ASSERT_EQ(document.QView_GetQVClassHandler(config.get()), Layout.Well);
    document.QView_PrepareClass(config.get());
    EXPECT_EQ(config->Scale(), 10u);

    // Both values have to be read before the new scale is applied. Going from 10 to 20 halves the
    // drawing: with a width of 400, 200 remain, the left edge moves right by 100, and the axis
    // stays at left + 200.
    const int left = Layout.Well->GetBasic()->XPos();
    const int width = Layout.Well->WellParams()->WellHorScale()->LastGraphicWidth();
    config->SetScale(20);
    document.QView_DoPropChange(config.get(), 0);
    EXPECT_EQ(Layout.Well->WellParams()->WellHorScale()->Scale(), 20);
    // half the width: the drawing gives a quarter of the old width back on each side
    EXPECT_EQ(Layout.Well->GetBasic()->XPos(), left + width / 4);
    // The constant-width well keeps its own scale as well as its position and width, although the
    // change was applied to the whole document.
    EXPECT_EQ(fixed.Scale(), 10);
    EXPECT_EQ(constant->GetBasic()->XPos(), constantLeft);
    EXPECT_EQ(constant->GetBasic()->XWide(), constantWide);
}

// ---- the value range of the data-sequence column ----

class QuickViewDataSeqRange : public ::testing::Test {
protected:
    TB1Fixture Fixture;
    // The comma expression exists for its call: it extends the definitions after Fixture is built
    // and before Layout uses them. Moving this member below Layout would change that order; the
    // value true itself carries no information.
    bool Prepared = (AddDataSequenceStructures(Fixture.Definitions()), true);
    TB1DataSeqLayout Layout{Fixture};
    TQClass_DrawDataSequence& Column() const { return *Layout.Column; }
    TQClass_ValueAxis& Axis() const { return *Layout.Settings().ParameterAchse(); }
    std::unique_ptr<TQClass_QVC_DataSeqRangeSelElement> Config = CreateRoot<TQClass_QVC_DataSeqRangeSelElement>();
    std::unique_ptr<TQClass_QVC_ElementReferences> References = CreateRoot<TQClass_QVC_ElementReferences>();

    // The old references are freed first, since the column adds to the list it is given. Pointers
    // obtained from References are therefore not valid past the next Collect.
    void Collect() {
        References->FreeAll();
        Column().QView_AddElementReferences(Config.get(), TQL_OTypes{TQL_OType::QLOT_DrawDataSequence},
                                            References.get());
    }
    // Copies the element and its detail from the collected reference into the configuration, as if
    // the user had picked that entry. AIndex must be below the count of the last Collect; a null
    // detail stands for the column's master scale.
    void Bind(int AIndex) {
        const TQClass_QVC_ElementReference* reference = References->Reference(AIndex);
        Config->QVC_ElementReference()->SetReferences(reference->ElementarReference(), reference->DetailReference());
    }
};

TEST_F(QuickViewDataSeqRange, ReferencesByMasterScaleSeparateAxesAndQuickConfiguration) {
    // The layout already has a series at index 0, so Friction becomes Serie(1) and Other, whose
    // axis is not drawn, comes after it.
    Layout.AddBars(QStringLiteral("Friction"));
    Layout.AddBars(QStringLiteral("Other")).ParamAxisSerie()->SetDrawAxis(false);
    Collect();
    ASSERT_EQ(References->Count(), 1);
    EXPECT_EQ(References->Reference(0)->ElementarReference(), &Column());
    EXPECT_EQ(References->Reference(0)->DetailReference(), nullptr);
    EXPECT_EQ(References->Reference(0)->ReferenceName(), Column().GetUserClassName());

    Axis().SetUseMasterSkala(false);
    Collect();
    // One entry for the column and one for Friction; neither Serie(0) nor the series without a
    // drawn axis gets an entry.
    ASSERT_EQ(References->Count(), 2);
    EXPECT_EQ(References->Reference(1)->DetailReference(), Layout.Series().Serie(1));
    EXPECT_EQ(References->Reference(1)->ReferenceName(),
              Column().GetUserClassName() + QStringLiteral(" - ") + Layout.Series().Serie(1)->GetUserClassName());

    // Switching quick configuration off removes the column both from the references offered and as
    // handler.
    Axis().SetAllowQuickConfig(false);
    Collect();
    EXPECT_EQ(References->Count(), 0);
    EXPECT_EQ(Column().QView_IAmQVClassHandler(Config.get()), nullptr);
    // a kind outside the set offers nothing either
    Axis().SetAllowQuickConfig(true);
    // The list is emptied by hand here because Collect would ask with the matching kind.
    References->FreeAll();
    Column().QView_AddElementReferences(Config.get(), TQL_OTypes{TQL_OType::QLOT_DrawLog}, References.get());
    EXPECT_EQ(References->Count(), 0);
}

TEST_F(QuickViewDataSeqRange, ApplyingToTheMasterScaleSetsEverySeriesAxis) {
    Layout.AddBars(QStringLiteral("Friction"));
    Collect();
    Bind(0);
    // 2 and 8 differ from the configuration's defaults of 0 and 100, so the values expected after
    // preparing can only come from the axis.
    Axis().Skala()->SetUserVon(2);
    Axis().Skala()->SetUserBis(8);
    ASSERT_TRUE(Column().QView_PrepareConfigClass(Config.get()));
    EXPECT_EQ(Config->UserFrom(), 2);
    EXPECT_EQ(Config->UserTo(), 8);

    Config->SetUserFrom(10);
    Config->SetUserTo(50);
    Column().QView_DoPropChange(Config.get(), 0);
    // Applying through the column's entry reaches the master scale and both series, and also
    // switches each axis to its user range.
    for (const TQClass_ValueAxisParams* axis :
         {Axis().Skala(), Layout.Series().Serie(0)->ParamAxisSerie(), Layout.Series().Serie(1)->ParamAxisSerie()}) {
        EXPECT_TRUE(axis->UserRange());
        EXPECT_EQ(axis->UserVon(), 10);
        EXPECT_EQ(axis->UserBis(), 50);
    }
}

TEST_F(QuickViewDataSeqRange, ASeriesAxisFallsBackToTheMasterAxisWhenItsSeriesIsGone) {
    Axis().SetUseMasterSkala(false);
    TQClass_DataSeqSerie& friction = Layout.AddBars(QStringLiteral("Friction"));
    Collect();
    ASSERT_EQ(References->Count(), 2);
    Bind(1);
    EXPECT_EQ(Column().QView_RangeAxis(Config.get()), friction.ParamAxisSerie());
    // friction dangles after this call and must not be used again; the lookup for the bound detail
    // then finds no such series and returns the master axis.
    Layout.Series().FreeI(&friction);
    EXPECT_EQ(Column().QView_RangeAxis(Config.get()), Axis().Skala());
    // a configuration bound to another element has no axis here
    Config->QVC_ElementReference()->SetReferences(Layout.Base.Log, nullptr);
    EXPECT_EQ(Column().QView_RangeAxis(Config.get()), nullptr);
    // Without an axis there is nothing to read the range from, so preparing reports false.
    EXPECT_FALSE(Column().QView_PrepareConfigClass(Config.get()));
}

} // namespace
} // namespace quarvo::test
