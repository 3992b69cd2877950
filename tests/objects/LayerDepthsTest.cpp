// The depth check of a layer record while it is edited.
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "objects/SmallObjectTypes.h"
#include "support/QuarvoTest.h"

#include <vector>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Checks the rules for a layer's depth while its record is edited: order against the neighbouring
// layers, sign, end depth, and the fit between a main layer and its components. Layers and
// Component build the records, and Check runs Edit_ValidateLayerDepths as if one field had just
// been changed, then turns the outcome into "field: message", or an empty string when valid. The
// tests change a depth in place and call Check again, so within a test the records keep the values
// of the step before.
class LayerDepthsTest : public QuarvoTest {
protected:
    LayerDepthsTest() {
        TQClass_ObjectType* type = nullptr;
        // Both types get the same tables, named by the first three letters, such as DEPMAIN, so a
        // different outcome can only come from the type itself. After the loop "type" is DEPTHS,
        // which therefore owns ZEROBASE and PLAIN as well.
        for (const char* name : {"ABDBSEP3", "DEPTHS"}) {
            type = Types.Type(QLatin1String(name));
            const QString prefix = QLatin1String(name).left(3);
            Types.GeneralData(type, prefix + "GEN", {"ZCOORDE"});
            Types.Table(type, prefix + "MAIN", 2, "LOCDEPTN", OptComponents, {{"PETRO", "C", 40, 0}});
        }
        Types.Table(type, QStringLiteral("ZEROBASE"), 2, "LOCDEPTH", OptNullBased, {});
        Types.Table(type, QStringLiteral("PLAIN"), 2, "LOCDEPTH", 0, {});
    }

    // The table of the object with main layers (or records) of these depths.
    static TQClass_Table* Layers(TQClass_QuarvoObject& AObject, const QString& ADescriptor,
                                 const std::vector<const char*>& ADepths) {
        TQClass_Table* table = AObject.TABLES_TableNeeded(ADescriptor);
        // The depth field is asked from the structure because its name varies: DEPTHTO in tables
        // with components, DEPTH in the others.
        const int depthField = table->TableStructure()->GetDepthToFldNr();
        for (const char* depth : ADepths) table->CreateLayerRecord(-1, -1)->SetValue(depthField, QLatin1String(depth));
        return table;
    }
    // A component of the layer of the main record with the depths.
    static TQClass_Record* Component(TQClass_Table* ATable, int AMainIndex, const char* AFrom, const char* ATo) {
        // AMainIndex counts main layers from 0 and must name an existing one, since the found
        // record is used at once. Its LAYERID ties the new component to that layer.
        const TQClass_TableStructure* structure = ATable->TableStructure();
        const int layer =
            ATable->FindRecord(AMainIndex, -1, structure->GetDepthLayerIDFld(), structure->GetDepthLayerCntFld())
                ->GetValue(QStringLiteral("LAYERID"))
                .toInt();
        TQClass_Record* component = ATable->CreateLayerRecord(layer, -1);
        component->SetValue(QStringLiteral("DEPTHFROM"), QLatin1String(AFrom));
        component->SetValue(QStringLiteral("DEPTHTO"), QLatin1String(ATo));
        return component;
    }
    // The message of the check (empty when valid) and the name of its field, after the field changed.
    static QString Check(TQClass_QuarvoObject& AObject, const TQClass_Table* ATable, const TQClass_Record* ARecord,
                         const char* AChangedField = "DEPTHTO") {
        auto changed = CreateRuntime<TQClass_IDList>();
        changed->AddID(quint32(ATable->FindFieldIndex(QLatin1String(AChangedField))));
        TTQ_ValidInfo info;
        AObject.Edit_ValidateLayerDepths(ATable->TableStructure(), ARecord, changed.get(), info);
        if (info.IsValid) return QString();
        // The reported field comes from the check and can differ from the changed one: a change of
        // DEPTHFROM may be answered with a message for DEPTHTO.
        return ATable->TableStructure()->GetFieldDefs()->FieldDef(info.InFieldIndex)->Field_Name() + ": " +
               info.ErrorMessage;
    }

    SmallObjectTypes Types;
};

} // namespace

TEST_F(LayerDepthsTest, NeighboursSignAndZero) {
    auto object = Types.NewObject(QStringLiteral("DEPTHS"));
    TQClass_Table* layers = Layers(*object, QStringLiteral("DEPMAIN"), {"2", "5", "12"});
    TQClass_Record* middle = layers->FindTypeDependedRecord(1);
    EXPECT_EQ(Check(*object, layers, middle), QString());
    // The middle layer must lie strictly between 2 and 12: both bounds are refused and 11.99
    // passes.
    const std::pair<const char*, const char*> cases[] = {
        {"2", "DEPTHTO: Depth must be greater than in the previous layer!"},
        {"1", "DEPTHTO: Depth must be greater than in the previous layer!"},
        {"12", "DEPTHTO: Depth not shallower than the following layer!"},
        {"", "DEPTHTO: Depth cannot be negative."}, // an empty depth is lower than every number
        {"11.99", ""},
    };
    for (const auto& [depth, expected] : cases) {
        middle->SetValue(QStringLiteral("DEPTHTO"), QLatin1String(depth));
        EXPECT_EQ(Check(*object, layers, middle), QLatin1String(expected)) << depth;
    }
    // The depth 2 was refused above, so the empty result shows that the changed field, not the
    // stored value, triggers the check.
    middle->SetValue(QStringLiteral("DEPTHTO"), QStringLiteral("2"));
    EXPECT_EQ(Check(*object, layers, middle, "PETRO"), QString()); // another field checks nothing

    // an editing copy is checked against the neighbours of the record its tag points to
    auto copy = CreateRuntime<TQClass_Record>();
    copy->AssignRuntime(middle);
    // The copy is not a record of the table, so the tag is what links it to its place there. It
    // starts with the depth 2 of the middle record and is refused like it; 3 passes.
    copy->QuarvoTag = static_cast<TObject*>(middle);
    EXPECT_EQ(Check(*object, layers, copy.get()),
              QStringLiteral("DEPTHTO: Depth must be greater than in the previous layer!"));
    copy->SetValue(layers->FindFieldIndex(QStringLiteral("DEPTHTO")), QStringLiteral("3"));
    EXPECT_EQ(Check(*object, layers, copy.get()), QString());

    // without layer components the records before and after; zero-based tables take 0 as a depth
    const std::tuple<const char*, std::vector<const char*>, int, const char*> plain[] = {
        {"ZEROBASE", {"0", "3"}, 0, ""},
        {"ZEROBASE", {"1", "0"}, 1, "DEPTH: Depth must be greater than in the previous layer!"},
        {"PLAIN", {"0", "3"}, 0, "DEPTH: Depth must be greater than in the previous layer!"},
        {"PLAIN", {"-1", "3"}, 0, "DEPTH: Depth cannot be negative."},
        {"PLAIN", {"1", "3", "3"}, 1, "DEPTH: Depth not shallower than the following layer!"},
    };
    for (const auto& [descriptor, depths, index, expected] : plain) {
        // Records of an earlier case would shift the index, so each case begins with a table
        // filled from its own depths.
        object->TABLES_DeleteTable(QLatin1String(descriptor));
        TQClass_Table* table = Layers(*object, QLatin1String(descriptor), depths);
        EXPECT_EQ(Check(*object, table, table->GetRecord(index), "DEPTH"), QLatin1String(expected)) << descriptor;
    }
}

TEST_F(LayerDepthsTest, EndDepthOfTheStandardTypes) {
    for (const char* type : {"ABDBSEP3", "DEPTHS"}) {
        auto object = Types.NewObject(QLatin1String(type));
        object->GENDATA_SetFieldContent(QStringLiteral("ZCOORDE"), QStringLiteral("10"), true);
        TQClass_Table* layers = Layers(*object, QLatin1String(type).left(3) + "MAIN", {"2", "12"});
        // The last layer reaches 12 while ZCOORDE says 10. ABDBSEP3 compares the two and
        // complains; DEPTHS accepts the same data.
        const QString expected = QLatin1String(type) == "ABDBSEP3"
                                     ? "DEPTHTO: The depth is greater than the end depth (10.00) drilled!"
                                     : "";
        EXPECT_EQ(Check(*object, layers, layers->FindTypeDependedRecord(1)), expected) << type;
        // no end depth entered: nothing to compare with
        object->GENDATA_SetFieldContent(QStringLiteral("ZCOORDE"), QString(), true);
        EXPECT_EQ(Check(*object, layers, layers->FindTypeDependedRecord(1)), QString()) << type;
    }
}

TEST_F(LayerDepthsTest, ComponentsAndTheirMainLayer) {
    auto object = Types.NewObject(QStringLiteral("DEPTHS"));
    TQClass_Table* layers = Layers(*object, QStringLiteral("DEPMAIN"), {"2", "10"});
    TQClass_Record* component = Component(layers, 1, "3", "6");
    EXPECT_EQ(Check(*object, layers, component), QString());
    // The main layer spans 2 to 10, from the bottom of the layer above to its own. When both ends
    // are outside, DEPTHTO is reported. An end may touch the bound, as 10 and 2 do in the last two
    // cases, and an empty end is not checked.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"3", "11", "DEPTHTO: The depth is not within the defined layer."},
        {"1", "6", "DEPTHFROM: The depth is not within the defined layer."},
        {"1", "11", "DEPTHTO: The depth is not within the defined layer."},
        {"", "10", ""},
        {"2", "", ""},
    };
    for (const auto& [from, to, expected] : cases) {
        component->SetValue(QStringLiteral("DEPTHFROM"), QLatin1String(from));
        component->SetValue(QStringLiteral("DEPTHTO"), QLatin1String(to));
        EXPECT_EQ(Check(*object, layers, component, "DEPTHFROM"), QLatin1String(expected)) << from << " " << to;
    }

    // a main layer above the bottom of its components
    component->SetValue(QStringLiteral("DEPTHTO"), QStringLiteral("12.5"));
    EXPECT_EQ(Check(*object, layers, layers->FindTypeDependedRecord(1)),
              QStringLiteral("DEPTHTO: This layer contains sub-layers that are deeper (to 12.50) than the main layer "
                             "depth. The main layer depth must be at least 12.50."));
    layers->FindTypeDependedRecord(1)->SetValue(QStringLiteral("DEPTHTO"), QStringLiteral("12.5"));
    EXPECT_EQ(Check(*object, layers, layers->FindTypeDependedRecord(1)), QString());
}
