// The legend requests of a diagram's design texts, as a stored layout holds them: each input line (UTF-8) is the
// name of one design text. Every text must end up unchanged, "?" or one of the asked serie's legend lines, and a
// name is never changed.
#include "FuzzInit.h"

#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartDesign.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "elements/TQClass_LegendMacros.h"
#include "elements/TQClass_QReportCells.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QStringList Names = QString::fromUtf8(fuzz::Bytes(Data, Size)).split(QLatin1Char('\n'));
    auto Chart = CreateRoot<TQClass_DrawQDChart>();
    TQClass_UserTexts* Texts = Chart->QDChartParams()->ChartDesign()->UserTexts();
    for (const QString& Name : Names) {
        auto* Text = Texts->AddClassToCollection<TQClass_UserText>();
        Text->SetName(Name);
        Text->SetText(QStringLiteral("unchanged"));
    }
    auto Macros = CreateRoot<TQClass_LegendMacros>();
    for (const char* Line : {"first", "second"}) {
        Macros->AddClassToCollection(TQClass_LegendMacro::Class());
        Macros->LegendMacro(Macros->Count() - 1)->LegendText = QString::fromUtf8(Line);
    }
    const QStringList Allowed{"unchanged", "?", "first", "second"};
    for (int Serie : {-1, 0, 1, 2}) {
        Chart->CalcUserTextsLegends(Serie, Macros.get());
        Chart->CalcUserTextsLegends(Serie, nullptr);
    }
    for (int i = 0; i < Texts->Count(); ++i) {
        const auto* Text = dynamic_cast<const TQClass_UserText*>(Texts->CollectionItemClass(i));
        if (!Text || Text->Name() != Names.at(i) || !Allowed.contains(Text->Text())) std::abort();
    }
    return 0;
}
