// Text templates: the input as a template, translated for the general data and for a layer record of a site object
// of the test type with a few values, under option sets chosen by the first byte. Templates come from configured
// texts; no input may raise or crash.
#include "FuzzInit.h"

#include "definitions/TQClass_ObjectTypeVars.h"
#include "objects/SiteObjectFixture.h"

using namespace quarvo;

namespace {

struct TFuzzObject {
    TFuzzObject() : Object(Fixture.NewObject()) {
        Object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QStringLiteral("B1 {x|y} 'q'\\z"), true);
        Object->GENDATA_SetFieldContent(QStringLiteral("ZCOORDB"), QStringLiteral("101.5"), true);
        Layers = Object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
        Layer = test::SiteObjectFixture::AddRecord(Layers, {{"PETRO", QStringLiteral("Sand $%CALC[")}});
        Vars.SetLAYERInfo(1, 2.5, 101.5, 1, 2);
    }

    test::SiteObjectFixture Fixture;
    std::unique_ptr<TQClass_QuarvoObject> Object;
    TQClass_Table* Layers = nullptr;
    TQClass_Record* Layer = nullptr;
    TLTO_CalculatedLocTypeVars Vars;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    static TFuzzObject* Fuzz = new TFuzzObject();
    if (Size == 0) return 0;
    // the first byte chooses the options (rich text among them), the rest is the template
    TSVO_TransOpts options = TSVO_TransOpts::FromUInt64(quint64(Data[0]) * 0x01010101u & 0x1FFFFu);
    const QString macro = QString::fromUtf8(reinterpret_cast<const char*>(Data + 1), qsizetype(Size - 1));
    int kind = 0;
    Fuzz->Object->TRANSLATE_GeneralData(macro, 2, QString(), &Fuzz->Vars, kind, QString(), options);
    Fuzz->Object->TRANSLATE_RecordData(macro, 2, QString(), Fuzz->Layer,
                                       Fuzz->Object->TABLES_FindDataStructure(QStringLiteral("LAYERS")), &Fuzz->Vars,
                                       kind, QStringLiteral("P000010007BRG001"), options);
    return 0;
}
