// Small global unit catalogues for the tests that compare or show values in other units: InstallUnitCatalogue with
// mass (g, mg, µg), volume (l) and length (m, cm, ft), so that mg/l and µg/l convert into each other and m into
// neither; InstallMetreFootUnits with metres and feet; InstallUnitGroups for a catalogue of the test's own.
#pragma once

#include "core/TQ_Quarvo.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_QUnitSystem.h"

#include <initializer_list>
#include <memory>

namespace quarvo::test {

// A unit of InstallUnitGroups: its symbol, its expression in the group's base unit (empty for the base unit) and,
// where given, its English name.
struct TTestUnit {
    const char* Symbol;
    const char* Expression;
    const char* Name = nullptr;
};

// A unit group of InstallUnitGroups with its English name; a hidden one is left out of the full unit list.
struct TTestUnitGroup {
    const char* Name;
    std::initializer_list<TTestUnit> Units;
    bool Hidden = false;
};

// The groups become QuarvoUnitSystem, sorted and with their symbols looked up; the old one is freed, and the reset
// of the global state frees the new one.
inline void InstallUnitGroups(std::initializer_list<TTestUnitGroup> AGroups) {
    auto system = CreateRoot<TQClass_QUnitSystem>();
    for (const TTestUnitGroup& g : AGroups) {
        auto* group = system->UnitGroups()->AddClassToCollection<TQClass_QUnitSystem_UnitsGroup>();
        group->NameLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QLatin1String(g.Name));
        if (g.Hidden) group->SetInvisible(true);
        for (const TTestUnit& u : g.Units) {
            auto* unit = group->Units()->AddClassToCollection<TQClass_QUnitSystem_Unit>();
            unit->SymbolLocalizeStrings()->SetString(TResourceLanguage::gstr_german, QString::fromUtf8(u.Symbol));
            if (u.Name) unit->NameLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QLatin1String(u.Name));
            unit->SetExpression(QLatin1String(u.Expression));
        }
    }
    system->DoSort();
    system->BuildSymbolDictionary();
    std::unique_ptr<TQClass_QUnitSystem> old(QuarvoUnitSystem);
    QuarvoUnitSystem = system.release();
}

// Mass (g, mg, µg), volume (l) and length (m, cm, ft).
inline void InstallUnitCatalogue() {
    InstallUnitGroups({{"Mass", {{"g", ""}, {"mg", "0.001*g"}, {"µg", "0.000001*g"}}},
                       {"Volume", {{"l", ""}}},
                       {"Length", {{"m", ""}, {"cm", "0.01*m"}, {"ft", "0.3048*m"}}}});
}

// The GUID of the program's US customary unit system, the system of the feet in InstallMetreFootUnits.
inline const QString USCustomaryUnitSystem = QStringLiteral("{F412F2A9-8189-475C-A65E-4F7525829927}");

// Length alone, in metres and feet: the unit catalogue of the tests of values shown in another unit system.
inline void InstallMetreFootUnits() {
    InstallUnitGroups({{"Length", {{"m", ""}, {"ft", "0.3048*m"}}}});
}

} // namespace quarvo::test
