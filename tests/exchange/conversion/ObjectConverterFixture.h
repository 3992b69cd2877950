// The object types of the conversion tests (tests/fixtures/syslib/conversion/objecttypes/), loaded into definitions
// of their own: the SEP1 type "SSGSTDV1" (general data SSGSTAMM, the layer table SSGSVGEO in the SEP1 field order from
// offset 0 with its additional information ZUSATZ coded by "SEP1ZUS", well design ASBSTAMM and ASBBOHRL, samples
// SSGPROBE), the SEP3 type "ABDBSEP3" (S3STAMM, the versions S3SCHTIT, the layers S3SCHDAT with components and 20 a
// memo, the groundwater S3GRUNDW, ASBSTAMM, ASBBOHRL, samples S3PROBEN) and "KEVNHA" (KEVSTAMM, the SEP3 layers
// KEVSCHS3 as its layer table, ASBSTAMM, ASBBOHRL). The converter is an empty "KEVNHA" object.
#pragma once

#include "definitions/QuarvoSystemLibrarySources.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "exchange/conversion/TQClass_QuarvoObjectConverter.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

namespace quarvo::test {

inline QString ConversionObjectTypesFolder() {
    return QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/syslib/conversion");
}

// The values of one field over the table's records; none without a table.
inline QStringList ConvertedColumn(const TQClass_Table* ATable, const char* AField) {
    QStringList Values;
    for (int i = 0; ATable && i < ATable->RecordCount(); ++i)
        Values << ATable->GetRecord(i)->GetValue(QLatin1String(AField));
    return Values;
}

class ObjectConverterFixtureTest : public EmptyDictionaryLibraryTest {
protected:
    void SetUp() override {
        EmptyDictionaryLibraryTest::SetUp();
        Definitions = CreateRoot<TQClass_ObjectTypeDefinitions>();
        AddObjectTypesFromSources(*Definitions, ConversionObjectTypesFolder());
        Converter = NewObject<TQClass_QuarvoObjectConverter>(QStringLiteral("KEVNHA"));
    }

    // A new object of the fixture type, of no project.
    template <class T> std::unique_ptr<T> NewObject(const QString& AObjectType) const {
        auto Object = CreateRuntime<T>();
        Object->RUNTIME_Initialisation(Definitions.get(), AObjectType);
        return Object;
    }

    std::unique_ptr<TQClass_ObjectTypeDefinitions> Definitions;
    std::unique_ptr<TQClass_QuarvoObjectConverter> Converter;
};

} // namespace quarvo::test
