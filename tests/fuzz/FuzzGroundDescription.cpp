// The class data of a ground-description table as the site object stores it: the input is read as the binary class
// stream and as class XML (with the fallback to the class XML of a single borehole), and as the style sheet that
// turns a layer and a sub-layer into their texts. The program's own errors are the answer to damage; anything else
// is a finding. What was read is walked the way the editor and the layer
// tables walk it (names, depth texts, validity, unit conversion) and stores and reads back.
#include "FuzzInit.h"

#include "core/TQuarvoStream.h"
#include "core/TTQ_ValidInfo.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "platform/Exceptions.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QBuffer>

using namespace quarvo;

namespace {

// Everything a reader of the model touches, for every borehole, layer, sub-layer and sample.
void Walk(TQClass_UGL_ObjectGroundDescription& AData) {
    TQClass_UGL_Boreholes* boreholes = AData.UGL_Boreholes();
    if (!boreholes) return;
    AData.InvalidConfigFile();
    boreholes->HasLayerData();
    for (int b = 0; b < boreholes->Count(); ++b) {
        TQClass_UGL_Borehole* borehole = boreholes->Borehole(b);
        if (!borehole) continue;
        TTQ_ValidInfo info;
        borehole->CheckClassValid(info, true);
        borehole->GetUserClassName();
        TQClass_UGL_LayerData* layers = borehole->LayerData();
        for (int l = 0; layers && l < layers->LayerCount(); ++l) {
            TQClass_UGL_Layer* layer = layers->Layer(l);
            if (!layer) continue;
            layer->GetUserClassName();
            layer->LayerPreviewText();
            layers->FindMainLayerByDepth(layer->Bottom());
            const TQClass_UGL_SubLayers* subLayers = layer->UGL_SubLayers();
            for (int s = 0; subLayers && s < subLayers->Count(); ++s)
                if (const TQClass_UGL_SubLayer* subLayer = subLayers->SubLayer(s)) subLayer->RemarkDepth();
        }
        const TQClass_UGL_Samples* samples = borehole->Samples();
        for (int s = 0; samples && s < samples->Count(); ++s)
            if (const TQClass_UGL_Sample* sample = samples->Sample(s)) sample->GetUserClassName();
        borehole->SearchAndReplace(QStringLiteral("GEOLDESC"), QStringLiteral("a"), QStringLiteral("b"));
    }
    boreholes->UNITS_UnitSystemConvert(QStringLiteral("{US}"));
}

std::unique_ptr<TQClass_Table> NewTable() {
    auto table = CreateRoot<TQClass_Table>();
    table->TableStructure()->GetDescription()->SetTab_Desc(QStringLiteral("GDTAB"));
    table->SetTableClassData(Create<TQClass_UGL_ObjectGroundDescription>());
    return table;
}

TQClass_UGL_ObjectGroundDescription& DataOf(TQClass_Table& ATable) {
    return static_cast<TQClass_UGL_ObjectGroundDescription&>(*ATable.TableClassData());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QByteArray bytes = fuzz::Bytes(Data, Size);
    auto binary = NewTable();
    try {
        TQuarvoStream s(bytes);
        DataOf(*binary).LoadQuarvoClassFromStream(s);
        Walk(DataOf(*binary));
        TQuarvoStream stored;
        DataOf(*binary).SaveQuarvoClassToStream(stored);
        stored.SetPosition(0);
        DataOf(*NewTable()).LoadQuarvoClassFromStream(stored);
    } catch (const Exception&) {
    }
    auto xml = NewTable();
    try {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        DataOf(*xml).LoadFromClassXMLStream(buffer);
        Walk(DataOf(*xml));
        DataOf(*NewTable()).LoadFromClassXMLString(DataOf(*xml).SaveToClassXMLString());
    } catch (const Exception&) {
    }
    // The bytes as the style sheet of a layer with a sub-layer and of that sub-layer.
    auto described = NewTable();
    auto* borehole = DataOf(*described).UGL_Boreholes()->AddClassToCollection<TQClass_UGL_Borehole>();
    auto* layer = borehole->LayerData()->UGL_Layers()->AddClassToCollection<TQClass_UGL_Layer>();
    layer->SetBottom(2.5);
    auto* subLayer = layer->UGL_SubLayers()->AddClassToCollection<TQClass_UGL_SubLayer>();
    subLayer->SetTop(1.25);
    auto sheet = CreateRoot<TQClass_UGL_Conf_TransStyleSheet>();
    sheet->SetContent(QString::fromUtf8(bytes));
    for (TQ_Quarvo* described : {static_cast<TQ_Quarvo*>(layer), static_cast<TQ_Quarvo*>(subLayer)}) {
        try {
            borehole->XSLGenerateDescription(described, sheet.get(), 0);
        } catch (const Exception&) {
        }
    }
    return 0;
}
