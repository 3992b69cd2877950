// A small global unit catalogue for the tests that compare values in other units: mass (g, mg, µg), volume (l) and
// length (m, cm, ft), so that mg/l and µg/l convert into each other and m into neither.
#pragma once

#include "core/TQ_Quarvo.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_QUnitSystem.h"

#include <initializer_list>
#include <utility>

namespace quarvo::test {

// Becomes QuarvoUnitSystem; the reset of the global state frees it.
inline void InstallUnitCatalogue() {
    auto system = CreateRoot<TQClass_QUnitSystem>();
    const auto addGroup = [&](const char* AName, std::initializer_list<std::pair<const char*, const char*>> AUnits) {
        auto* group = system->UnitGroups()->AddClassToCollection<TQClass_QUnitSystem_UnitsGroup>();
        group->NameLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QLatin1String(AName));
        for (const auto& [symbol, expression] : AUnits) {
            auto* unit = group->Units()->AddClassToCollection<TQClass_QUnitSystem_Unit>();
            unit->SymbolLocalizeStrings()->SetString(TResourceLanguage::gstr_german, QString::fromUtf8(symbol));
            unit->SetExpression(QLatin1String(expression));
        }
    };
    addGroup("Mass", {{"g", ""}, {"mg", "0.001*g"}, {"µg", "0.000001*g"}});
    addGroup("Volume", {{"l", ""}});
    addGroup("Length", {{"m", ""}, {"cm", "0.01*m"}, {"ft", "0.3048*m"}});
    system->DoSort();
    system->BuildSymbolDictionary();
    QuarvoUnitSystem = system.release();
}

} // namespace quarvo::test
