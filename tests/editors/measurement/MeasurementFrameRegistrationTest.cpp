// The frame registry finds the measurement configuration frames under their key classes.
#include "shell/QuarvoPropertyFrameRegistration.h"

#include "support/QuarvoTest.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <QSet>

using namespace quarvo;

// Looks up seven frame class names in the property-frame registry and expects a class for each,
// then goes through the registrations that stayed unresolved and expects none of the seven among
// them.
TEST(MeasurementFrameRegistrationTest, EveryMeasurementFramePairIsResolved) {
    const QSet<QString> Frames{QStringLiteral("TQFRM_MeasurementDataType"),
                               QStringLiteral("TQFRM_MeasurementDataTypeLoadOptions"),
                               QStringLiteral("TQFRM_ParameterViews"), QStringLiteral("TQFRM_FieldDef_FieldUnit"),
                               QStringLiteral("TQFRM_MeasurementFieldDef"),
                               QStringLiteral("TQFRM_InputProperty"), QStringLiteral("TQFRM_InputPropertyNumeric")};
    for (const QString& Name : Frames) EXPECT_NE(FindPropertyFrameClass(Name), nullptr) << Name.toStdString();
    // Pairs of other frames may stand in this list without failing the test; a hit prints the key
    // class and the names that could not be found.
    for (const TUnresolvedFrameRegistration& Pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(Frames.contains(Pair.FrameClassName))
            << Pair.KeyClassName.toStdString() << ": " << Pair.MissingNames.join(QLatin1Char(',')).toStdString();
}
