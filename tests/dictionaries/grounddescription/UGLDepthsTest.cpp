// The depths of a ground description: derived tops, look-ups by depth, remark depths, the conversion between the
// stored metres and feet, the conversion of the stored depths into a unit system, the depth texts and the validity
// rules of boreholes, layers, sub-layers and ground types with their messages.
#include "GroundDescriptionTestModel.h"

#include "base/QuarvoTexts.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/Format.h"
#include "tables/TQClass_Record.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

using GroundDescriptionDepthsTest = GroundDescriptionModelTest;

// Returns an empty string for a valid object and the error text otherwise, so a test can compare
// both outcomes with a single expected string.
QString MessageOf(TQ_Quarvo& AObject) {
    TTQ_ValidInfo info;
    return AObject.ClassIsValid(&AObject, info) ? QString() : info.ErrorMessage;
}

} // namespace

// The layers are added with a bottom only; the top follows from the bottom of the layer before, 0
// for the first one. The calls therefore have to add layers from shallow to deep.
TEST_F(GroundDescriptionDepthsTest, TopsAndLookUpsByDepth) {
    TQClass_UGL_LayerData* data = AddBorehole("$FIELD$")->LayerData();
    // Without layers the greatest depth is 0 and even depth 0 finds nothing.
    EXPECT_EQ(data->MaxDepth(), 0.0);
    EXPECT_EQ(data->FindMainLayerByDepth(0), nullptr);
    TQClass_UGL_Layer* first = AddLayer(*data, 2.0);
    TQClass_UGL_Layer* second = AddLayer(*data, 5.0);
    EXPECT_EQ(first->Top(), 0.0);
    EXPECT_EQ(second->Top(), 2.0);
    EXPECT_EQ(data->MaxDepth(), 5.0);
    EXPECT_EQ(data->FindMainLayerByDepth(0), first);
    // A shared boundary belongs to the upper layer: 2.0 is still the first layer (0 to 2), and the
    // smallest step below it is the second (2 to 5). Depth 0 has no layer above it and counts as
    // the first.
    EXPECT_EQ(data->FindMainLayerByDepth(2.0), first);
    EXPECT_EQ(data->FindMainLayerByDepth(2.0000001), second);
    // Below the last bottom, 5.0, there is no layer to return, so callers have to expect null.
    EXPECT_EQ(data->FindMainLayerByDepth(5.1), nullptr);
    EXPECT_EQ(first->GetNextLayer(), second);
    EXPECT_EQ(second->GetPreviousLayer(), first);

    // The look-up by ground unit writes its hits into a table supplied by the caller. The values
    // are read back by position below, so the order top, bottom, unit matters.
    auto depths = CreateRoot<TQClass_Table>();
    for (const char* name : {"TOP", "BOTTOM", "UNIT"})
        depths->TableStructure()->GetFieldDefs()->AddClassToCollection<TQClass_FieldDef>()->SetField_Name(
            QLatin1String(name));
    // No layer carries the unit yet, and the result is false.
    EXPECT_FALSE(data->FindAllLayerByGroundUnitName(QStringLiteral("Q"), *depths));
    second->SetGroundUnit(QStringLiteral("Q"));
    // The third layer runs from 5 to 7.25. With the second (2 to 5) that makes two hits, which
    // stay separate records although the layers touch and share the unit.
    AddLayer(*data, 7.25)->SetGroundUnit(QStringLiteral("Q"));
    ASSERT_TRUE(data->FindAllLayerByGroundUnitName(QStringLiteral("Q"), *depths));
    ASSERT_EQ(depths->RecordCount(), 2);
    // Depths arrive as text without padding: 2.0 becomes "2" and 7.25 stays "7.25".
    EXPECT_EQ(depths->GetRecord(0)->GetValue(0), QStringLiteral("2"));
    EXPECT_EQ(depths->GetRecord(1)->GetValue(1), QStringLiteral("7.25"));
    EXPECT_EQ(depths->GetRecord(1)->GetValue(2), QStringLiteral("Q"));
}

TEST_F(GroundDescriptionDepthsTest, SubLayerDepthsAndRemarkDepths) {
    TQClass_UGL_LayerData* data = AddBorehole("$FIELD$")->LayerData();
    AddLayer(*data, 2.0);
    TQClass_UGL_Layer* layer = AddLayer(*data, 5.0);
    // The arguments after the layer are the "at" flag, the top and whether it is defined, then the
    // bottom and whether it is defined. Only the bottom counts here, so the remark depth is 5.0
    // less 0.001, and the calculated top is that of the layer.
    const TQClass_UGL_SubLayer* atBottom = AddSubLayer(*layer, false, 0, false, 5.0, true);
    EXPECT_NEAR(atBottom->RemarkDepth(), 4.999, 1e-12);
    EXPECT_EQ(atBottom->TopCalculated(), 2.0);
    // With both ends defined the remark sits in the middle: (3.0 + 4.0) / 2 = 3.5.
    const TQClass_UGL_SubLayer* range = AddSubLayer(*layer, false, 3.0, true, 4.0, true);
    EXPECT_EQ(range->RemarkDepth(), 3.5);
    // With neither end defined the sub-layer takes the extent of its layer, 2.0 to 5.0, and the
    // remark goes to the top.
    const TQClass_UGL_SubLayer* none = AddSubLayer(*layer, false, 0, false, 0, false);
    EXPECT_EQ(none->RemarkDepth(), 2.0);
    EXPECT_EQ(none->BottomCalculated(), 5.0);
    // For an "at" sub-layer the remark depth is its top. The stored bottom comes back as it is,
    // 1.25, although it is marked as undefined.
    const TQClass_UGL_SubLayer* at = AddSubLayer(*layer, true, 2.5, true, 1.25, false);
    EXPECT_EQ(at->BottomCalculated(), 1.25);
    EXPECT_EQ(at->RemarkDepth(), 2.5);
    // The wording follows the defined ends: "at", "from ... to", "to" alone, or an empty text when
    // no depth is defined.
    EXPECT_EQ(at->DepthText(), QStringLiteral("at 2.50m"));
    EXPECT_EQ(range->DepthText(), QStringLiteral("from 3.00 to 4.00m"));
    EXPECT_EQ(atBottom->DepthText(), QStringLiteral("to 5.00m"));
    EXPECT_EQ(none->DepthText(), QString());
    EXPECT_EQ(layer->BottomDisplayText(), QStringLiteral("5.00m"));
    EXPECT_EQ(layer->TopDisplayText(), QStringLiteral("2.00m"));
    EXPECT_TRUE(layer->GetUserClassName().startsWith(QStringLiteral("to 5.00m ")));
}

TEST_F(GroundDescriptionDepthsTest, WithoutDepthFieldDepthsStayInMetresWithTwoDecimals) {
    auto table = NewTable(false);
    auto* gd = static_cast<TQClass_UGL_ObjectGroundDescription*>(table->TableClassData());
    TQClass_UGL_Borehole* borehole = gd->UGL_Boreholes()->AddClassToCollection<TQClass_UGL_Borehole>();
    // Feet are requested on purpose, so the metres expected below show that a table without depth
    // field ignores the unit system of the borehole.
    borehole->BaseEdit_SetUnitSystem(FeetSystem);
    EXPECT_EQ(borehole->UnitSystemSymbol(false, -1), QStringLiteral("m"));
    EXPECT_EQ(borehole->DepthValueToView(2.5, false), 2.5);
    EXPECT_EQ(borehole->DepthValueFromView(2.5, true), 2.5);
    EXPECT_EQ(borehole->DepthValueDisplayDecimals(false), 2);
    EXPECT_EQ(borehole->DepthValueToViewString(2.5, false), QStringLiteral("2.50"));
    EXPECT_TRUE(borehole->UIUnitSystemSI());
    // The depth text of a sub-layer obeys the same rule as the borehole it lies in.
    AddSubLayer(*AddLayer(*borehole->LayerData(), 3.0), true, 2.5, true, 0, false);
    EXPECT_EQ(borehole->LayerData()->Layer(0)->UGL_SubLayers()->SubLayer(0)->DepthText(), QStringLiteral("at 2.50m"));
    // outside a borehole there is no depth text
    auto loose = CreateRoot<TQClass_UGL_SubLayer>();
    EXPECT_EQ(loose->DepthText(), QString());
}

TEST_F(GroundDescriptionDepthsTest, FeetAreShownAndReadBackWithinRounding) {
    TQClass_UGL_Borehole* borehole = AddBorehole("$FIELD$");
    borehole->BaseEdit_SetUnitSystem(FeetSystem);
    EXPECT_EQ(borehole->UnitSystemSymbol(false, -1), QStringLiteral("ft"));
    // 0 must stay 0, 0.3048 m is exactly 1 ft, and 2.5 m is about 8.2021 ft. The long value shows
    // that nothing is rounded to the display decimals on the way.
    for (double metres : {0.0, 0.3048, 2.5, 1234.567891}) {
        // The flag selects the borehole or the sample depths; both have to convert alike.
        for (bool sample : {false, true}) {
            const double feet = borehole->DepthValueToView(metres, sample);
            EXPECT_NEAR(feet, metres / 0.3048, 1e-9) << metres;
            EXPECT_NEAR(borehole->DepthValueFromView(feet, sample), metres, 1e-9) << metres << sample;
        }
    }
    // with the decimals of the feet view and "." whatever the locale
    const int decimals = borehole->DepthValueDisplayDecimals(false);
    // 0.3048 m is 1 ft, so the text is "1." followed by as many zeros as the view has decimals,
    // for example "1.00" with two.
    EXPECT_EQ(borehole->DepthValueToXML(0.3048, false), QStringLiteral("1.") + QString(decimals, QLatin1Char('0')));
    // the user's unit system decides whether depths are shown in metres
    EXPECT_TRUE(borehole->UIUnitSystemSI());
    // The borehole has been in feet since the start of the test, yet the answer changes only with
    // this setting.
    CurrentUnitSystem = FeetSystem;
    EXPECT_FALSE(borehole->UIUnitSystemSI());
    // A failed EXPECT does not leave the test, so the setting is emptied in that case too.
    CurrentUnitSystem.clear();
}

TEST_F(GroundDescriptionDepthsTest, StoredDepthsAreConvertedOnce) {
    FillTwoBoreholes();
    TQClass_UGL_Borehole* borehole = Boreholes()->Borehole(0);
    TQClass_UGL_Sample* sample = AddSample(*borehole, 1.0, 1.5);
    AddLayer(*sample->LayerData(), 0.3048);
    // The whole saved XML serves as a snapshot, so a change to any saved value would show, not
    // only to the depths checked one by one.
    const QString stored = GD->SaveToClassXMLString();

    // into a unit system whose depth unit is the basic unit nothing changes
    Boreholes()->UNITS_UnitSystemConvert(QStringLiteral("{SI}"));
    EXPECT_EQ(GD->SaveToClassXMLString(), stored);
    EXPECT_EQ(sample->SampleTop, 1.0);

    // One call on the collection has to reach layers, sub-layers, samples and the layers inside
    // samples, in both boreholes. The bottom of 2.0 m becomes about 6.5617, and the sample layer
    // of 0.3048 m becomes 1.0.
    Boreholes()->UNITS_UnitSystemConvert(FeetSystem);
    const TQClass_UGL_Layer* sand = borehole->LayerData()->Layer(0);
    EXPECT_NEAR(sand->Bottom(), 2.0 / 0.3048, 1e-9);
    EXPECT_NEAR(sand->UGL_SubLayers()->SubLayer(0)->Top(), 0.5 / 0.3048, 1e-9);
    EXPECT_NEAR(sand->UGL_SubLayers()->SubLayer(0)->Bottom(), 1.0 / 0.3048, 1e-9);
    EXPECT_NEAR(sample->SampleTop, 1.0 / 0.3048, 1e-9);
    EXPECT_NEAR(sample->SampleBottom, 1.5 / 0.3048, 1e-9);
    EXPECT_NEAR(sample->LayerData()->Layer(0)->Bottom(), 1.0, 1e-9);
    EXPECT_NEAR(Boreholes()->Borehole(1)->LayerData()->Layer(0)->Bottom(), 3.0 / 0.3048, 1e-9);
    // The borehole remembers the unit system its depths are now stored in.
    EXPECT_EQ(borehole->FCurrentUnitSystem, FeetSystem);

    const QString converted = GD->SaveToClassXMLString();
    // A repeated call must leave the numbers alone. Dividing again would turn the sample top from
    // about 3.2808 into about 10.7639.
    Boreholes()->UNITS_UnitSystemConvert(FeetSystem);
    EXPECT_EQ(GD->SaveToClassXMLString(), converted);
    EXPECT_NEAR(sample->SampleTop, 1.0 / 0.3048, 1e-9);
}

TEST_F(GroundDescriptionDepthsTest, ValidityRulesAndTheirMessages) {
    TQClass_UGL_Borehole* borehole = AddBorehole("$FIELD$");
    TQClass_UGL_LayerData* data = borehole->LayerData();
    TQClass_UGL_Layer* zero = AddLayer(*data, 0);
    TQClass_UGL_Layer* two = AddLayer(*data, 2.0);
    // Its top is the bottom of the layer before, 2.0, so a bottom of 1.5 lies above its own top.
    TQClass_UGL_Layer* above = AddLayer(*data, 1.5);
    // The depths are in order (1.5 to 4.0), which leaves the empty interbedded code as the only
    // reason for a message.
    TQClass_UGL_Layer* interbedded = AddLayer(*data, 4.0);
    interbedded->UGL_Description()->SetInterbeddedCode(QString());
    TQClass_UGL_Layer* userText = AddLayer(*data, 5.0);
    userText->SetUserDefinedDescription(true);
    // Both flags are needed for the message: the text is written by the user and a new calculation
    // is pending.
    userText->MustCalcDescription = true;
    // The sample is 0.5 long and its layers are measured from the sample top. A bottom of 0.5 just
    // fits, 0.6 goes beyond the end.
    TQClass_UGL_Sample* sample = AddSample(*borehole, 1.0, 1.5);
    TQClass_UGL_Layer* sampleLayer = AddLayer(*sample->LayerData(), 0.5);
    TQClass_UGL_Layer* tooDeep = AddLayer(*sample->LayerData(), 0.6);

    const QString userMessage = Format(GetText(5889), {GetText(5844)}) + QStringLiteral("\r\n\r\n") +
                                Format(GetText(5894), {GetText(5893)});
    // This layer runs from 5.0 to 8.0, the range its sub-layers are checked against.
    TQClass_UGL_Layer* range = AddLayer(*data, 8.0);
    // A top value of 6 is given but marked as undefined, and an "at" sub-layer cannot do without
    // it.
    TQClass_UGL_SubLayer* atWithoutTop = AddSubLayer(*range, true, 6, false, 0, false);
    // Both ends lie inside the layer, so only their order, 7 before 6.5, is wrong.
    TQClass_UGL_SubLayer* reversed = AddSubLayer(*range, false, 7, true, 6.5, true);
    // The order is right, but 4.0 lies above the layer's top of 5.0.
    TQClass_UGL_SubLayer* outside = AddSubLayer(*range, false, 4.0, true, 6.0, true);
    // A bottom equal to that of the layer is still inside.
    TQClass_UGL_SubLayer* atBottom = AddSubLayer(*range, false, 0, false, 8.0, true);
    TQClass_UGL_SubLayer* subInterbedded = AddSubLayer(*range, true, 6.0, true, 0, false);
    subInterbedded->UGL_Description()->SetInterbeddedCode(QString());
    TQClass_UGL_SubLayer* subUser = AddSubLayer(*range, true, 6.0, true, 0, false);
    subUser->SetUserDefinedDescription(true);
    subUser->MustCalcDescription = true;

    // No ground type was chosen for this layer, so its main ground type has no known ID.
    TQClass_UGL_GroundType* unknown = two->UGL_Description()->MainGroundType();
    TQClass_UGL_GroundType* required = range->UGL_Description()->MainGroundType();
    required->SetGroundTypeID(1);
    // Creates the properties of ground type 1. They are still empty, which the check reports with
    // the name of the property.
    required->PrepareNeededProperties(1, true);

    struct Case {
        TQ_Quarvo* Object;
        QString Message;
    };
    // An object is judged by itself: the borehole and the layer "two" are valid although objects
    // below them are not. The list type is spelled out because nested braces alone give the loop
    // no type to deduce.
    for (const Case& c : std::initializer_list<Case>{
             {borehole, QString()},
             {zero, GetText(5983)},
             {two, QString()},
             {above, GetText(1845)},
             {interbedded, GetText(5864)},
             {userText, userMessage},
             {tooDeep, GetText(5982)},
             {sampleLayer, QString()},
             {atWithoutTop, GetText(5890)},
             {reversed, GetText(1862)},
             {outside, GetText(1876)},
             {atBottom, QString()},
             {subInterbedded, GetText(5864)},
             {subUser, userMessage},
             {unknown, GetText(5865)},
             {required, Format(GetText(5878), {QStringLiteral("Main component")})}}) {
        EXPECT_EQ(MessageOf(*c.Object), c.Message) << c.Object->ClassType()->Name.toStdString() << " "
                                                    << c.Object->GetUserClassName().toStdString();
    }
    // Filling the reported property is enough to make the ground type valid.
    required->UGL_Properties()->Property(0)->SetPropValue(QStringLiteral("S"));
    EXPECT_EQ(MessageOf(*required), QString());
    // a user-written text that was not changed under it is valid
    userText->MustCalcDescription = false;
    EXPECT_EQ(MessageOf(*userText), QString());
}
