// The user's map behaviour: its stored defaults, the selection colour taken at creation and kept when stored, the
// target-mode names, the check of the object-map settings behind the special function, and the tree order.
#include "support/QuarvoTest.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQuarvoStream.h"
#include "core/TTQ_ValidInfo.h"
#include "map/analysis/TQClass_VYRA_Behavior.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "primitives/TQL_EditorOptions.h"
#include "shell/QuarvoPropertyFrameRegistration.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

// Checks the behaviour object and its parts without any frame: defaults, saving and loading, name
// lookup, validity and tree children. Two pieces of global state steer the results,
// FixedSelectionColor when a selection is created and the NetworkKolven switch when settings are
// checked or children are listed. The fixture puts the switch off before and after each test, and
// the colour is replaced only within a scope, so the tests do not depend on their order.
class MapBehaviorTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // The configuration is global and created only when there is none yet. It outlives a
        // single test, which is why the switch is reset rather than assumed to be off.
        if (!QuarvoConfig) InitQuarvoConfig();
        QuarvoConfig->GetConfigSpecialFunctions()->NetworkKolven = false;
    }
    void TearDown() override {
        // Reset here too, since a test may end with the switch on and later tests share the same
        // configuration.
        QuarvoConfig->GetConfigSpecialFunctions()->NetworkKolven = false;
        QuarvoTest::TearDown();
    }
};

TEST_F(MapBehaviorTest, ANewBehaviourHoldsItsDefaultsAndAStoredOneKeepsItsSelectionColour) {
    QByteArray stored;
    {
        // The replaced colour lasts until the closing brace. Everything that needs it, creation
        // and saving, happens inside this block, and the loading happens after it.
        const ScopedValue colour(FixedSelectionColor, TColor(0x00123456));
        auto behavior = CreateRoot<TQClass_VYRA_Behavior>();
        EXPECT_TRUE(behavior->ShowScalebar());
        EXPECT_FALSE(behavior->AntiAliasing());
        EXPECT_TRUE(behavior->FlashOnQOMHit());
        EXPECT_FALSE(behavior->InvertMouseWheel());
        const TQClass_VYRA_BehaviorSelection& selection = *behavior->VYRA_BehaviorSelection();
        EXPECT_EQ(selection.TargetMode(), TTargetModeEnum::tm_AllLayers);
        EXPECT_EQ(selection.Color(), 0x00123456u);
        EXPECT_FALSE(selection.ShowOnlySelectionOutline());
        EXPECT_EQ(behavior->VYRA_BehaviorSeachMarker()->CrossColor(), 255u);
        const TQClass_VYRA_BehaviorQuickSearch& quick = *behavior->VYRA_BehaviorQuickSearch();
        EXPECT_TRUE(quick.UseFlash());
        EXPECT_FALSE(quick.UseSelect());
        EXPECT_TRUE(quick.UseZoom());
        EXPECT_EQ(quick.ZoomPercent(), 75);
        // The factor is the percentage divided by 100, so 75 gives 0.75.
        EXPECT_DOUBLE_EQ(quick.ZoomFactor(), 0.75);
        EXPECT_EQ(behavior->VYRA_BehaviorScaleOptions()->ScaleUnitOption(), TScaleUnitOptionEnum::suo_UseMapUnitsystem);
        EXPECT_TRUE(behavior->VYRA_BehaviorSenSubMap()->SourceFolder().isEmpty());
        // Moved away from its default of false, so that true after loading must come from the
        // stream.
        behavior->SetInvertMouseWheel(true);
        TQuarvoStream stream;
        behavior->SaveQuarvoClassToStream(stream);
        stored = stream.Bytes();
    }
    // Outside the block a new selection gets the ordinary colour. The object loaded next therefore
    // starts with 0x0050A7FF, and finding 0x00123456 in it proves that the stored colour replaced
    // the one taken at creation.
    EXPECT_EQ(CreateRoot<TQClass_VYRA_BehaviorSelection>()->Color(), 0x0050A7FFu);
    auto loaded = CreateRoot<TQClass_VYRA_Behavior>();
    TQuarvoStream stream(stored);
    loaded->LoadQuarvoClassFromStream(stream);
    EXPECT_EQ(loaded->VYRA_BehaviorSelection()->Color(), 0x00123456u);
    EXPECT_TRUE(loaded->InvertMouseWheel());
}

TEST_F(MapBehaviorTest, TargetModesAreFoundByNameInAnyCaseAndUnknownNamesReachAllLayers) {
    TStringList names;
    // The entry already in the list must be gone afterwards: filling replaces the contents and
    // does not append.
    names.Add(QStringLiteral("left over"));
    TQClass_VYRA_BehaviorSelection::FillSelectionTargets(names);
    EXPECT_EQ(names.Text(), QStringLiteral("All layers\r\nActive layer\r\nForegfround layer\r\n"));
    // Case is ignored but the wording has to match the list. A name that is not in it, the empty
    // one included, gives tm_AllLayers and no error.
    const struct {
        const char* Name;
        TTargetModeEnum Mode;
    } cases[] = {{"all layers", TTargetModeEnum::tm_AllLayers},
                 {"ACTIVE LAYER", TTargetModeEnum::tm_ActiveOnly},
                 {"Foregfround layer", TTargetModeEnum::tm_TopMost},
                 {"Foreground layer", TTargetModeEnum::tm_AllLayers},
                 {"", TTargetModeEnum::tm_AllLayers}};
    for (const auto& c : cases)
        EXPECT_EQ(TQClass_VYRA_BehaviorSelection::GetTargetModeEnumByName(QString::fromLatin1(c.Name)), c.Mode)
            << c.Name;
    auto selection = CreateRoot<TQClass_VYRA_BehaviorSelection>();
    selection->SetTargetMode(TTargetModeEnum::tm_TopMost);
    EXPECT_EQ(selection->GetCurrentTargetModeIndex(), 2);
    // A mode outside the list is kept as it is and reported as index -1. The fallback to all
    // layers belongs to the lookup by name only.
    selection->SetTargetMode(TTargetModeEnum(7));
    EXPECT_EQ(selection->GetCurrentTargetModeIndex(), -1);
}

TEST_F(MapBehaviorTest, ObjectMapSettingsAreCheckedOnlyWithTheSpecialFunction) {
    QTemporaryDir dir;
    const QString shape = dir.path() + QStringLiteral("/maps.shp");
    // An empty file is enough, because the last case is valid with it: the check asks whether the
    // file exists, not what it holds.
    QFile(shape).open(QIODevice::WriteOnly);
    const QString missing = dir.path() + QStringLiteral("/none");
    // The rows fix the order of the checks: folder, then file, then field. In the third row both
    // the file and the field are wrong and 3692 is reported, so the file comes first. The first
    // row has everything wrong and is still valid, because the switch is off.
    const struct {
        bool Special;
        QString Folder, Shape, Field;
        int Error; // 0: valid
        QString Message;
    } cases[] = {
        {false, missing, missing, QString(), 0, QString()},
        {true, missing, shape, QStringLiteral("MAP"), 8212,
         QStringLiteral("The folder %1 does not exist.").arg(missing)},
        {true, dir.path(), missing, QString(), 3692, QStringLiteral("The file %1 does not exist.").arg(missing)},
        {true, dir.path(), shape, QString(), 8213, QStringLiteral("No field assigned!")},
        {true, dir.path(), shape, QStringLiteral("MAP"), 0, QString()},
    };
    for (const auto& c : cases) {
        QuarvoConfig->GetConfigSpecialFunctions()->NetworkKolven = c.Special;
        auto settings = CreateRoot<TQClass_VYRA_BehaviorSenSubMap>();
        // The three settings are written by property number: 1 is the folder, 2 the shape file and
        // 3 the field.
        settings->SetPVString(1, c.Folder);
        settings->SetPVString(2, c.Shape);
        settings->SetPVString(3, c.Field);
        TTQ_ValidInfo info;
        EXPECT_EQ(settings->ClassIsValid(nullptr, info), c.Error == 0) << c.Error;
        // Number and message are compared only for settings that were refused.
        if (c.Error == 0) continue;
        EXPECT_EQ(info.ErrorNumber, c.Error);
        EXPECT_EQ(info.ErrorMessage, c.Message);
    }
}

TEST_F(MapBehaviorTest, TheTreeShowsTheObjectMapSettingsLastAndOnlyWithTheSpecialFunction) {
    auto behavior = CreateRoot<TQClass_VYRA_Behavior>();
    const std::vector<TQ_Quarvo*> plain = behavior->TreeChildren();
    ASSERT_EQ(plain.size(), 4u);
    EXPECT_EQ(plain[0], behavior->VYRA_BehaviorScaleOptions());
    EXPECT_EQ(plain[1], behavior->VYRA_BehaviorSelection());
    EXPECT_EQ(plain[2], behavior->VYRA_BehaviorQuickSearch());
    EXPECT_EQ(plain[3], behavior->VYRA_BehaviorSeachMarker());
    QuarvoConfig->GetConfigSpecialFunctions()->NetworkKolven = true;
    // The same object now returns five children, so the switch is read at each call and not once
    // at creation.
    const std::vector<TQ_Quarvo*> special = behavior->TreeChildren();
    ASSERT_EQ(special.size(), 5u);
    EXPECT_EQ(special[4], behavior->VYRA_BehaviorSenSubMap());
}

TEST_F(MapBehaviorTest, EveryBehaviourClassFindsItsPropertyFrame) {
    // The comparison by prefix covers the behaviour and its sub-objects alike, including a class
    // added later under the same beginning of the name.
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(pair.KeyClassName.startsWith(QLatin1String("TQClass_VYRA_Behavior")))
            << pair.KeyClassName.toStdString() << " waits for its frame";
}

} // namespace
