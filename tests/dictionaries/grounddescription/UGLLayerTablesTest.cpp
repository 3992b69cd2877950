// The tables made from a ground description: the layer table of a borehole with its property fields, the depth
// selection on a layer, the AGS legend number, the run-time structure and record of a ground type, the check of
// its property values and its input mask.
#include "GroundDescriptionTestModel.h"

#include "base/QuarvoTexts.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/TQClass_Mask.h"
#include "platform/Format.h"
#include "tables/TQClass_Record.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Gives the tests direct access to the configuration GDTAB and its first standard, so that they
// can change properties, links and headers before they build boreholes on them.
class GroundDescriptionTablesTest : public GroundDescriptionModelTest {
protected:
    void SetUp() override {
        // The base class has to set up first, because the look-up below needs the configurations
        // to be there. Conf is used without a null check.
        GroundDescriptionModelTest::SetUp();
        Conf = QuarvoUGLConfigs->FindUGL(QStringLiteral("GDTAB"));
        Din = Conf->Standard(0);
    }
    // Sets the ID and builds the property list for the same ID, so that both agree. It has to run
    // before SetValue, which only fills entries that exist. AIndex must be below the number of
    // ground types; for an interbedded description call CheckGroundTypeCount first.
    static TQClass_UGL_GroundType* SetGroundType(TQClass_UGL_Description& ADescription, int AIndex, quint16 AID) {
        TQClass_UGL_GroundType* type = ADescription.UGL_GroundTypes()->GroundType(AIndex);
        type->SetGroundTypeID(AID);
        type->PrepareNeededProperties(AID, true);
        return type;
    }
    // Finds the entry by the property's number, not by its position. Without a matching entry
    // nothing is written and nothing is reported, so a wrong number shows only in a later check.
    static void SetValue(TQClass_UGL_GroundType& AType, quint16 AProperty, const char* AValue) {
        for (int i = 0; i < AType.UGL_Properties()->Count(); ++i)
            if (AType.UGL_Properties()->Property(i)->PropertyGUID() == AProperty)
                AType.UGL_Properties()->Property(i)->SetPropValue(QLatin1String(AValue));
    }

    TQClass_UGL_Conf* Conf = nullptr;
    TQClass_UGL_Conf_Standard* Din = nullptr;
};

} // namespace

// The table has one record for each layer, followed by those of its sub-layers. A property field
// is named after the standard and the property, each with four digits: standard 7 and property 12
// give UGL_0007_0012.
TEST_F(GroundDescriptionTablesTest, LayerTableRecordsAndPropertyFields) {
    Din->SetStandardID(7);
    AddProperty(*Din, 12, "Consistency", "CONSIST");
    // The link makes property 12 part of ground type 1. Without it PrepareNeededProperties would
    // create no entry for it and the values set below would go nowhere.
    Din->UGL_Conf_GroundTypes()->GroundType(0)->UGL_Conf_PropertyLinks()
        ->AddClassToCollection<TQClass_UGL_Conf_PropertyLink>()->SetPropertyID(12);
    TQClass_UGL_Borehole* borehole = AddBorehole("$FIELD$");
    TQClass_UGL_Layer* first = AddLayer(*borehole->LayerData(), 2.0, "Sand");
    SetValue(*SetGroundType(*first->UGL_Description(), 0, 1), 12, "stiff");
    // The first sub-layer is a range from 0.5 to 1.0, the next one an "at" depth of 1.5 without
    // bottom.
    TQClass_UGL_SubLayer* range = AddSubLayer(*first, false, 0.5, true, 1.0, true);
    SetValue(*SetGroundType(*range->UGL_Description(), 0, 1), 12, "soft");
    TQClass_UGL_SubLayer* at = AddSubLayer(*first, true, 1.5, true, 0, false);
    TQClass_UGL_Layer* second = AddLayer(*borehole->LayerData(), 4.5);
    second->UGL_Description()->SetInterbeddedCode(QStringLiteral("wl"));
    second->UGL_Description()->CheckGroundTypeCount();
    SetValue(*SetGroundType(*second->UGL_Description(), 0, 1), 12, "firm"); // interbedded: not in the table

    auto table = CreateRoot<TQClass_Table>();
    borehole->LayerData()->CreateQuarvoLayerTable(*table, QString(), false);
    ASSERT_EQ(table->RecordCount(), 4);
    struct Row {
        const char* LayerID;
        const char* Counter;
        const char* From;
        const char* To;
        const char* Consistency;
        const TQClass_UGL_Description* Tag;
    };
    // LAYERID is the index of the layer and is shared by its sub-layers; LAYERCNTR is 0 for the
    // layer itself and then counts the sub-layers. DEPTHFROM stays empty for a main layer, even
    // for the second one, which starts at 2.0.
    const Row rows[] = {
        {"0", "0", "", "2.00", "stiff", first->UGL_Description()},
        {"0", "1", "0.50", "1.00", "soft", range->UGL_Description()},
        {"0", "2", "1.50", "", "", at->UGL_Description()},
        {"1", "0", "", "4.50", "", second->UGL_Description()},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TQClass_Record& record = *table->GetRecord(i);
        EXPECT_EQ(record.GetValue(QStringLiteral("LAYERID")), QLatin1String(rows[i].LayerID));
        EXPECT_EQ(record.GetValue(QStringLiteral("LAYERCNTR")), QLatin1String(rows[i].Counter));
        EXPECT_EQ(record.GetValue(QStringLiteral("DEPTHFROM")), QLatin1String(rows[i].From));
        EXPECT_EQ(record.GetValue(QStringLiteral("DEPTHTO")), QLatin1String(rows[i].To));
        EXPECT_EQ(record.GetValue(QStringLiteral("UGL_0007_0012")), QLatin1String(rows[i].Consistency));
        // The first layer has the text "Sand", but a table made with these arguments leaves the
        // description field empty.
        EXPECT_EQ(record.GetValue(QStringLiteral("GEOLDESC")), QString());
        // The tag leads from a record back to the description it was made from, so the pointers
        // are compared and not the contents.
        EXPECT_EQ(static_cast<TQ_Quarvo*>(record.QuarvoTag), rows[i].Tag);
    }

    // A sub-layer of an interbedded layer writes its values.
    TQClass_UGL_SubLayer* inSecond = AddSubLayer(*second, true, 3.0, true, 0, false);
    inSecond->UGL_Description()->SetInterbeddedCode(QStringLiteral("wl"));
    inSecond->UGL_Description()->CheckGroundTypeCount();
    SetValue(*SetGroundType(*inSecond->UGL_Description(), 0, 1), 12, "hard");
    auto again = CreateRoot<TQClass_Table>();
    borehole->LayerData()->CreateQuarvoLayerTable(*again, QString(), false);
    // The new sub-layer follows its layer at the end, as record 4. Its description is interbedded
    // as well, but unlike the main layer it writes the value of its first ground type.
    ASSERT_EQ(again->RecordCount(), 5);
    EXPECT_EQ(again->GetRecord(4)->GetValue(QStringLiteral("UGL_0007_0012")), QStringLiteral("hard"));
}

TEST_F(GroundDescriptionTablesTest, LayerSelectionAndLayerRecord) {
    TQClass_UGL_Borehole* borehole = AddBorehole("$FIELD$");
    TQClass_UGL_Layer* layer = AddLayer(*borehole->LayerData(), 2.0, "Sand");
    layer->SetGroundUnit(QStringLiteral("Q"));
    AddLayer(*borehole->LayerData(), 4.0, "Clay");
    // The depth picks the layer and the expression is then evaluated on it: 1.0 lies in the layer
    // from 0 to 2, 3.0 in the one from 2 to 4.
    EXPECT_TRUE(borehole->CalulateLayerSelection(1.0, QStringLiteral("$GEOLDESC$ = 'Sand'")));
    // Here the top of a main layer is worked out from the bottom of the layer above, 2.0, whereas
    // the layer table leaves DEPTHFROM empty.
    EXPECT_TRUE(borehole->CalulateLayerSelection(3.0, QStringLiteral("$DEPTHFROM$ = 2")));
    EXPECT_FALSE(borehole->CalulateLayerSelection(3.0, QStringLiteral("$GEOLDESC$ = 'Sand'")));
    // The expression is true for every layer, so the false result comes from the depth alone: 4.5
    // lies in no layer.
    EXPECT_FALSE(borehole->CalulateLayerSelection(4.5, QStringLiteral("1 = 1"))); // below the last layer

    const auto structure = borehole->CreateLayerTableStructure();
    ASSERT_NE(structure, nullptr);
    // The structure used for the selection has no field for property 7 of standard 2, so an
    // expression cannot refer to it by that name.
    EXPECT_EQ(structure->GetFieldDefs()->FindFieldDef(QStringLiteral("UGL_0002_0007")), nullptr);
    auto record = CreateRoot<TQClass_Record>();
    borehole->FillOutLayerRecord(*layer, *record);
    // The values are read by field number: 4 is the top, 5 the bottom, 6 the description and 7 the
    // ground unit. A change in the order of the fields has to be followed here.
    EXPECT_EQ(record->GetValue(4), QStringLiteral("0.00"));
    EXPECT_EQ(record->GetValue(5), QStringLiteral("2.00"));
    EXPECT_EQ(record->GetValue(6), QStringLiteral("Sand"));
    EXPECT_EQ(record->GetValue(7), QStringLiteral("Q"));

    // Outside a table with its configuration there is nothing to select on.
    auto loose = CreateRoot<TQClass_UGL_Borehole>();
    AddLayer(*loose->LayerData(), 2.0, "Sand");
    // The depth of 1.0 does lie in the layer and the expression is true, so only the absent
    // configuration makes this false.
    EXPECT_FALSE(loose->CalulateLayerSelection(1.0, QStringLiteral("1 = 1")));
    EXPECT_EQ(loose->CreateLayerTableStructure(), nullptr);
}

// The number is the part before the decimal point, cut and not rounded: "12.5000" gives "12". A
// result without a point, such as "7", gives an empty text.
TEST_F(GroundDescriptionTablesTest, AGSLegendNumber) {
    auto description = CreateRoot<TQClass_UGL_Description>();
    for (const auto& [result, number] : {std::pair{"3.0000", "3"}, {"12.5000", "12"}, {"", ""}, {"7", ""}}) {
        description->SetQLQ_RESULT(QLatin1String(result));
        EXPECT_EQ(description->AGSLegendNumber(), QLatin1String(number)) << result;
    }
}

TEST_F(GroundDescriptionTablesTest, GroundTypeStructureRecordAndClassData) {
    TQClass_UGL_Borehole* borehole = AddBorehole("$FIELD$");
    TQClass_UGL_Layer* layer = AddLayer(*borehole->LayerData(), 2.0);
    TQClass_UGL_GroundType* type = SetGroundType(*layer->UGL_Description(), 0, 1);
    SetValue(*type, 8, "brown");
    // The class data is the letter U, a tab and the ground type ID.
    EXPECT_EQ(type->UGLClassData(), QStringLiteral("U\t1"));

    std::unique_ptr<TQClass_TableStructure> structure;
    std::unique_ptr<TQClass_Record> record;
    // The run-time structure has one field for each property, named by the property's number as
    // text, so property 7 becomes field "7" with its dictionary SOILMAIN. The record gets the
    // present values, and both objects then belong to the caller.
    ASSERT_TRUE(type->CreateStructureAndRuntimeRecord(structure, record));
    EXPECT_EQ(structure->GetDescription()->Tab_Desc(), QStringLiteral("GDTAB"));
    EXPECT_EQ(structure->GetDescription()->Tab_Language(), 1);
    const TQClass_FieldDef* main = structure->GetFieldDefs()->FindFieldDef(QStringLiteral("7"));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->Field_Dic(), QStringLiteral("SOILMAIN"));
    EXPECT_EQ(main->Field_Opt(), 4u);
    int colour = -1;
    // This overload also returns the field's index, which is needed to read and write the record.
    ASSERT_NE(structure->GetFieldDefs()->FindFieldDef(QStringLiteral("8"), colour), nullptr);
    EXPECT_EQ(record->GetValue(colour), QStringLiteral("brown"));
    EXPECT_EQ(record->GetValue(structure->GetDepthToFldNr()), QStringLiteral("2.00"));
    EXPECT_EQ(record->GetValue(structure->GetDepthFromFldNr()), QString()); // a main layer stores no top

    record->SetValue(colour, QStringLiteral("grey"));
    // This is the way back: the edited record is copied into the properties, so "brown" becomes
    // "grey" in property 8, which is at index 1.
    type->FromRuntimeStructureRecord(*structure, *record);
    EXPECT_EQ(type->UGL_Properties()->Property(1)->PropValue(), QStringLiteral("grey"));
    type->CreateClassNameDescriptionRecord(nullptr); // outside a site object: the name
    EXPECT_EQ(type->FRuntimeClassNameDescription, QStringLiteral("Soil"));

    type->SetGroundTypeID(44);
    // The configuration has no ground type 44. The record from the successful call above is
    // released as well, so the caller is not left with old values.
    EXPECT_FALSE(type->CreateStructureAndRuntimeRecord(structure, record));
    EXPECT_EQ(record, nullptr);
}

TEST_F(GroundDescriptionTablesTest, CheckPropertiesReportsTheFirstRequiredValueWithDictionary) {
    TQClass_UGL_Conf_GroundType* rock = Din->UGL_Conf_GroundTypes()->GroundType(1); // 8 Colour, 9 Weathering
    // Colour is now required in sub-layers only. This is why the same ground type with an empty
    // colour passes in the layer and fails in the sub-layer.
    rock->UGL_Conf_PropertyLinks()->PropertyLink(0)->SetSubRequired(true);
    rock->UGL_Conf_PropertyLinks()->PropertyLink(1)->SetMainRequired(true); // no dictionary: never checked
    TQClass_UGL_Borehole* borehole = AddBorehole("$FIELD$");
    TQClass_UGL_Layer* layer = AddLayer(*borehole->LayerData(), 2.0);
    TQClass_UGL_GroundType* type = SetGroundType(*layer->UGL_Description(), 0, 2);
    TTQ_ValidInfo info;
    EXPECT_TRUE(type->CheckProperties(info));
    TQClass_UGL_SubLayer* subLayer = AddSubLayer(*layer, false, 0.5, true, 1.5, true);
    TQClass_UGL_GroundType* subType = SetGroundType(*subLayer->UGL_Description(), 0, 2);
    EXPECT_FALSE(subType->CheckProperties(info));
    EXPECT_EQ(info.ErrorMessage, Format(GetText(5878), {QStringLiteral("Colour")}));
    // Besides the message, the info describes where to correct the value: the ground type, the
    // dictionary of the property, the depths 0.5 to 1.5 of the sub-layer and the class data that
    // restricts the dictionary to ground type 2.
    EXPECT_EQ(info.InvalidClass, subType);
    EXPECT_EQ(info.InFieldDictionary, QStringLiteral("COLOUR"));
    EXPECT_TRUE(info.InLayerSubLayer);
    EXPECT_EQ(info.InLayerTop, 0.5);
    EXPECT_EQ(info.InLayerBottom, 1.5);
    EXPECT_EQ(info.InFieldDictionaryRestriction.ClassNodes, QStringLiteral("U\t2"));
}

TEST_F(GroundDescriptionTablesTest, InputMaskRowsAndHeaders) {
    TQClass_UGL_Conf_GroundType* soil = Din->UGL_Conf_GroundTypes()->GroundType(0); // 7, 8
    soil->UGL_Conf_PropertyLinks()->AddClassToCollection<TQClass_UGL_Conf_PropertyLink>()->SetPropertyID(9);
    soil->UGL_Conf_PropertyLinks()->AddClassToCollection<TQClass_UGL_Conf_PropertyLink>()->SetPropertyID(99);
    // Index 2 is the link to property 9 added above; it is hidden in sub-layers but stays visible
    // in layers.
    soil->UGL_Conf_PropertyLinks()->PropertyLink(2)->SetSubVisible(false);
    auto* header = soil->MaskHeaders()->AddClassToCollection<TQClass_UGL_Conf_MaskHeader>();
    // The header's GUID names the property it stands above, here 8.
    header->SetGUID(8);
    header->MaskItem_Label()->LabelLocalizeStrings()->SetString(TResourceLanguage::gstr_english,
                                                                QStringLiteral("Appearance"));
    TQClass_UGL_Borehole* borehole = AddBorehole("$FIELD$");
    TQClass_UGL_GroundType* type = SetGroundType(*AddLayer(*borehole->LayerData(), 2.0)->UGL_Description(), 0, 1);

    const std::unique_ptr<TQClass_Mask> mask = type->InputMaskNeeded(false, 100);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->Descriptor(), QStringLiteral("$_UGLRT"));
    EXPECT_EQ(mask->Width(), 340);
    // Rows are 25 high and 40 is added to them: 4 * 25 + 40 = 140.
    EXPECT_EQ(mask->Height(), 140); // three visible links (99 is not a property) and one header: 4 rows
    const TQClass_MaskPage* page = mask->MaskPages()->Page(0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->CaptionLocalizeStrings()->GetString(TResourceLanguage::gstr_english), GetText(1342));
    QList<int> editTops;
    QStringList fields;
    int headerTop = -1;
    for (int i = 0; i < page->MaskItems()->Count(); ++i) {
        if (const auto* edit = dynamic_cast<const TQClass_MaskItem_Edit*>(page->MaskItems()->At(i))) {
            editTops << edit->Position()->Top();
            fields << edit->FieldName();
            EXPECT_EQ(edit->Position()->Left(), 120);
            // Property 9 has no dictionary and gets no validation; 7 and 8 are checked against
            // theirs.
            EXPECT_EQ(edit->ValidationType(), edit->FieldName() == QLatin1String("9") ? TVAL_VType::VNoV : TVAL_VType::VDictV);
        } else if (const auto* label = dynamic_cast<const TQClass_MaskItem_Label*>(page->MaskItems()->At(i));
                   label && label->IsGroundDescriptionHeader) {
            // Other labels on the page are passed over; only the flag IsGroundDescriptionHeader
            // marks a header.
            headerTop = label->Position()->Top();
            EXPECT_EQ(label->Position()->Width(), 310);
        }
    }
    // The rows start at 10 in steps of 25. The header takes the row at 35, which moves property 8
    // down to 60 and property 9 to 85.
    EXPECT_EQ(editTops, (QList<int>{10, 60, 85}));
    EXPECT_EQ(fields, (QStringList{QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")}));
    EXPECT_EQ(headerTop, 35);

    // In a sub-layer the link that is not visible there is left out.
    EXPECT_EQ(type->InputMaskNeeded(true, 100)->Height(), 115);
    type->SetGroundTypeID(44);
    // A ground type that the configuration does not know gives no mask, so callers have to expect
    // null.
    EXPECT_EQ(type->InputMaskNeeded(false, 100), nullptr);
}
