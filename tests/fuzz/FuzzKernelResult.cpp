// A result file of the calculation kernel, loaded as the execution loads it: the values of its Analysis element
// into bound input values, the parameter series of its DataSet with their data-sequence lines and depth captions,
// and its X-Y containers into result tables. A broken file raises the loader's error; nothing else may fail.
#include "FuzzInit.h"

#include "analyses/OstrelResultFiles.h"
#include "core/TQClass_QuarvoTree.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_InputPropertyValue.h"
#include "objects/site/TQClass_DynamicMeasurementData.h"
#include "tables/TQClass_Table.h"

#include <QBuffer>

#include <algorithm>
#include <cstdlib>
#include <exception>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    QBuffer Buffer;
    Buffer.setData(fuzz::Bytes(Data, Size));
    Buffer.open(QIODevice::ReadOnly);
    auto Tree = CreateRoot<TQClass_QuarvoTree>();
    try {
        Tree->LoadXMLStream(Buffer);
    } catch (const std::exception&) {
        return 0;
    }

    // the values of the analysis element, each into a value of a numeric definition
    auto Property = CreateRoot<TQClass_InputProperty>();
    Property->SetPropertyType(TInputPropertyType::iptp_numeric);
    for (const TQClass_QuarvoTreeNode* Child :
         OstrelChildElements(OstrelFirstElement(*Tree, QStringLiteral("Analysis")))) {
        if (!OstrelHasAttributes(Child)) continue;
        auto Value = CreateRoot<TQClass_InputPropertyValue>();
        Value->AssignInputPropertyDefinitions(Property.get(), QString());
        Value->ContentFromXMLValue(Child);
        (void)Value->ResultValue();
    }

    // the series against their depth series
    TDataSeqReadSeries Series;
    for (const TQClass_QuarvoTreeNode* Child :
         OstrelChildElements(OstrelFirstElement(*Tree, QStringLiteral("DataSet"))))
        Series.ReadParameterSeries(Child);
    for (const auto& Serie : Series.Items) {
        if (Serie->Values.isEmpty()) std::abort();
        const TDataSeqReadSerie* Depths = Series.FindSerieByName(Serie->IndepName);
        if (!Depths) continue;
        QStringList Lines;
        if (DataSeqResultLines(*Serie, *Depths, Lines) &&
            Lines.size() != std::min(Serie->Values.size(), Depths->Values.size()))
            std::abort();
        (void)DataSeqDepthCaption(*Serie, *Depths, nullptr);
    }

    // the X-Y containers as result tables
    auto XY = CreateRoot<TQClass_DynamicMeasurementData>();
    ReadResultXYTables(*XY, *Tree);
    return 0;
}
