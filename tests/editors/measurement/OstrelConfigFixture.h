// A kernel configuration for the tests of kernel units, definitions and values: units "kN" (U1) and "MN" (U2), unit
// system A for foundations and unit system B for every use, linked as the program's configuration.
#pragma once

#include "analyses/TQClass_Ostrel_Config.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_OstrelUnits.h"
#include "support/QuarvoTest.h"

namespace quarvo::test {

// Builds a small kernel configuration before a test runs and installs it as the one the program
// looks up. SetUp links the configuration first, then fills it through the same helpers that tests
// call for further units, systems and definitions. The helpers hand out raw pointers to entries in
// the configuration's collections, so these must not be used once Config is gone.
class OstrelConfigTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        SetOstrelConfigRoot(Config.get());
        U1 = AddUnit("{U1}", "kilonewton", "kN");
        U2 = AddUnit("{U2}", "meganewton", "MN");
        A = AddSystem("{A}", "A", {false, true, false});
        B = AddSystem("{B}", "B", {true, true, true});
    }
    // The link is the bare pointer from Config.get(), and Config is destroyed with the fixture
    // object, after TearDown. Clearing it here keeps the program from holding a dangling root.
    void TearDown() override { SetOstrelConfigRoot(nullptr); }

    TQClass_Ostrel_Unit* AddUnit(const char* AGUID, const char* ALong, const char* AShort) const {
        auto* Unit = Units()->AddClassToCollection<TQClass_Ostrel_Unit>();
        Unit->SetPVString(1, QLatin1String(AGUID));
        Unit->SetPVString(2, QLatin1String(ALong));
        Unit->SetPVString(3, QLatin1String(AShort));
        return Unit;
    }
    TQClass_Ostrel_UnitSystem* AddSystem(const char* AGUID, const char* AName, std::array<bool, 3> AValid) const {
        auto* System = Systems()->AddClassToCollection<TQClass_Ostrel_UnitSystem>();
        System->SetPVString(1, QLatin1String(AGUID));
        System->SetPVString(2, QLatin1String(AName));
        // Slots 4 to 6 hold the flags for uses 1 to 3. System A passes {false, true, false}, so
        // only slot 5 is set and A is valid for use 2 alone.
        for (int i = 0; i < 3; ++i) System->SetPVBoolean(4 + i, AValid[size_t(i)]);
        return System;
    }
    TQClass_Ostrel_Units* Units() const { return Config->Ostrel_UnitConfig()->OstrelUnits(); }
    TQClass_Ostrel_UnitSystems* Systems() const { return Config->Ostrel_UnitConfig()->OstrelUnitSystems(); }
    // A definition of the configuration's parameter list.
    TQClass_InputProperty* AddDefinition(const char* AMacroName) const {
        auto* Property = Config->InputProperties()->AddClassToCollection<TQClass_InputProperty>();
        Property->SetMacroName(QLatin1String(AMacroName));
        return Property;
    }

    std::unique_ptr<TQClass_Ostrel_Config> Config = CreateRoot<TQClass_Ostrel_Config>();
    TQClass_Ostrel_Unit* U1 = nullptr;
    TQClass_Ostrel_Unit* U2 = nullptr;
    TQClass_Ostrel_UnitSystem* A = nullptr;
    TQClass_Ostrel_UnitSystem* B = nullptr;
};

} // namespace quarvo::test
