// The object types of the conversion tests (tests/fixtures/syslib/conversion/objecttypes/), shared by the converter's
// and the object transfer's tests, loaded into definitions of their own: the SEP1 type "SSGSTDV1" (general data
// SSGSTAMM with the position XCOORD/YCOORD and the archive fields ARNUM and ARFACHEXT, the layer table SSGSVGEO in the
// SEP1 field order from offset 0 with its additional information ZUSATZ coded by "SEP1ZUS", well design ASBSTAMM and
// ASBBOHRL, samples SSGPROBE), the SEP3 type "ABDBSEP3" (S3STAMM with the position and the archive fields ARNUM, TK25
// and ARFACHEXT, the versions S3SCHTIT, the layers S3SCHDAT with components and 20 a memo, the groundwater S3GRUNDW,
// the older layers KEVSCHGE in the SEP1 order, ASBSTAMM, ASBBOHRL, samples S3PROBEN) and "KEVNHA" (KEVSTAMM, the SEP3
// layers KEVSCHS3 as its layer table, ASBSTAMM, ASBBOHRL, and for the conversion in place KEVSCHGE, S3SCHDAT and
// SSGPROBE). The whole-object conversions add the SH type "SHSTDAGD" (SHSTMLOC, the version tables SHSVZV01 to
// SHSVZV05), the PUSN type "PUSNSTV2" (PUSNSTAM, PUS2SVDA with the layer fields from offset 1), the MV type "SSGMVPST"
// (SSGMVPST, MVPSVGEO) and "S3NOVERS", a SEP3 type without layer versions (S3STAMM, S3PROBEN); "ABDBSEP3" also has
// S3ARCHIV and the general-data fields of the forms' rules. The converter is an empty "KEVNHA" object.
#pragma once

#include "base/QuarvoTexts.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/SEP3TestDictionaries.h"
#include "exchange/conversion/TQClass_QuarvoObjectConverter.h"
#include "runtime/text/TQClass_StringResources.h"
#include "support/ConversionObjectTypes.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

namespace quarvo::test {

// The values of one field over the table's records; none without a table.
inline QStringList ConvertedColumn(const TQClass_Table* ATable, const char* AField) {
    QStringList Values;
    for (int i = 0; ATable && i < ATable->RecordCount(); ++i)
        Values << ATable->GetRecord(i)->GetValue(QLatin1String(AField));
    return Values;
}

// While it lives, text 9099 is a number format, so that writing the error line of a layer with errors raises; the
// loaded texts come back when it ends.
class TFailingLayerErrorLine {
public:
    TFailingLayerErrorLine() {
        Kept().assign(65536, QString());
        for (int i = 1; i < 65536; ++i) Kept()[size_t(i)] = GetText(quint16(i));
        SetTextSource({&Text, &TextOfLanguage});
    }
    ~TFailingLayerErrorLine() { LoadStringResources(); }
    TFailingLayerErrorLine(const TFailingLayerErrorLine&) = delete;
    TFailingLayerErrorLine& operator=(const TFailingLayerErrorLine&) = delete;

private:
    static std::vector<QString>& Kept() {
        static std::vector<QString> Texts;
        return Texts;
    }
    static QString Text(quint16 AIdent) {
        if (AIdent == 9099) return QStringLiteral("%d");
        return AIdent < Kept().size() ? Kept()[AIdent] : QString();
    }
    static QString TextOfLanguage(quint16 AIdent, TResourceLanguage) { return Text(AIdent); }
};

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
