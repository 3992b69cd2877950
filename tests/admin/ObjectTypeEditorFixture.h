// The object-type definitions of the default system library, loaded into a holder of their own and made the
// program's definitions, measurement description and dictionary registration for the test; the frame registry
// filled. Everything is given back in TearDown.
#pragma once

#include "core/TQClass_TranslationTypes.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitionsHolder.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_SystemStructures.h"

#include <memory>

namespace quarvo::test {

class ObjectTypeDefinitionsTest : public SystemLibraryTest {
protected:
    void SetUp() override {
        SystemLibraryTest::SetUp();
        if (!QuarvoSystemStructures) CreateSystemStructures();
        if (!GlobalTranslationTypes) GlobalTranslationTypes = CreateRoot<TQClass_TranslationTypes>().release();
        Holder = CreateRoot<TQClass_ObjectTypeDefinitionsHolder>();
        Holder->LoadStructures(SyslibFolder);
        QuarvoObjectTypeDefinitions = Holder->ObjectTypeDefinitions();
        QuarvoMeasurementDescription = Holder->MeasurementDescription();
        QuarvoDictionaryRegistration = Holder->DictionaryRegistration();
        RegisterProgramPropertyFrames();
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        // the holder owns them
        QuarvoObjectTypeDefinitions = nullptr;
        QuarvoMeasurementDescription = nullptr;
        QuarvoDictionaryRegistration = nullptr;
        Holder.reset();
        SystemLibraryTest::TearDown();
    }

    std::unique_ptr<TQClass_ObjectTypeDefinitionsHolder> Holder;
};

} // namespace quarvo::test
