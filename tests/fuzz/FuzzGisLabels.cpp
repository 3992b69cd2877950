// The label text of a GIS layer as a stored map gives it: the input as the label with field names in braces, drawn
// for two shapes of a layer with the fields NAME and DEPTH. The drawing must end without fault whatever the braces.
#include "FuzzInit.h"

#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_Geometry.h"
#include "map/kernel/TGIS_LayerVector.h"

#include <QImage>
#include <QPainter>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString Label = QString::fromUtf8(fuzz::Bytes(Data, Size));
    IGIS_Viewer Viewer;
    Viewer.SetSize(QSize(64, 32));
    auto Layer = std::make_unique<TGIS_LayerVector>();
    Layer->AddField(QStringLiteral("NAME"), TGIS_FieldType::String, 20);
    Layer->AddField(QStringLiteral("DEPTH"), TGIS_FieldType::Float, 10, 2);
    for (int i = 0; i < 2; ++i)
        Layer->AddShapeFilled(GisPointGeometry(i * 10, 0), [&](TGIS_Shape& AShape) {
            AShape.SetField(QStringLiteral("NAME"), QStringLiteral("BH {%1}").arg(i));
            AShape.SetField(QStringLiteral("DEPTH"), 12.5 * i);
        });
    Layer->Params().SetValue(QLatin1String(TGIS_ParamsList::LabelField), Label.left(200));
    Viewer.Add(std::move(Layer));
    Viewer.SetVisibleExtent({-5, -5, 15, 5});
    QImage Image(Viewer.Size(), QImage::Format_RGB32);
    QPainter Painter(&Image);
    Viewer.Draw(Painter);
    return 0;
}
