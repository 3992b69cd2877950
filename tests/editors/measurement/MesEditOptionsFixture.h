// What the tests of the measurement editor's options share: a data type of the descriptor "GW1", whose options lie
// in the registry key "ChildWindows\MesEdit", section "GW1".
#pragma once

#include "core/QuarvoRegistry.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "editors/measurement/TQClass_MesEdit_DatTypOptions.h"
#include "support/QuarvoTest.h"

#include <memory>

namespace quarvo::test {

inline const QString MesEditOptionsKey = QStringLiteral("ChildWindows\\MesEdit");
inline const QString MesEditTypeSection = QStringLiteral("GW1");

class MesEditOptionsFixture : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        DataType = CreateRoot<TQClass_MeasurementDataType>();
        DataType->SetDescriptor(MesEditTypeSection);
    }
    // New options of the data type, read from the registry.
    std::unique_ptr<TQClass_MesEdit_DatTypOptions> ReadType() const {
        auto options = CreateRoot<TQClass_MesEdit_DatTypOptions>();
        options->ReadFromRegistry(*DataType);
        return options;
    }
    // A value of the data type's section as text; "<missing>" when there is none.
    static QString Stored(const QString& AIdent) {
        return UserRegReadString(MesEditOptionsKey, MesEditTypeSection, AIdent, QStringLiteral("<missing>"));
    }

    std::unique_ptr<TQClass_MeasurementDataType> DataType;
};

} // namespace quarvo::test
