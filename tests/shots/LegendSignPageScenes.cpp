// The pages of a legend (options, entries, label), of a fill sign (the merged sign on the default library with two
// main signs, its colours and the fill and outline of a symbol), of a symbol and a symbol log's data source, and of a
// range legend item with its vector sign, each in the properties dialog as the program opens it.
#include "ShotScenes.h"

#include "definitions/TQClass_GraphicSign.h"
#include "document/TQ_LegendItems.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQ_DrawGraphicLegend.h"
#include "logs/TQClass_DrawSymbolLog.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "tables/TQClass_Record.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TSGN_SgnReg.h"
#include "queries/layerqueries/TQ_SVQ_Geothermic.h"
#include "shell/QuarvoPropertyFrameRegistration.h"

namespace quarvo::shots {

namespace {

// A vector fill of the default library: Gravel in the first and Clay in the third quarter, its colours standard.
std::unique_ptr<TQClass_GraphicSign> TwoSignFill() {
    auto sign = CreateRoot<TQClass_GraphicSign>();
    TQClass_MergedSign& defs = *sign->SignDefs();
    defs.SetSignType(TQLBT_FillType::FTQL_Vector);
    defs.SetSignTab(DefaultSignLibDescriptor);
    defs.MainSign(1)->SetIndex(3);
    defs.MainSign(1)->SetIntensity(2);
    defs.MainSign(2)->SetIndex(6);
    defs.MainSign(2)->SetIntensity(4);
    sign->Colors()->SetUserDefined(false);
    return sign;
}

} // namespace

QImage LegendPagesScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    auto legend = CreateRoot<TQClass_DrawGraphicLegend>();
    legend->GetGraphicLegend()->LegendOptions()->SetSourceElementName(QStringLiteral("B1 log"));
    auto macro = CreateRoot<TQClass_LegendMacro>();
    macro->SetMacro(QStringLiteral("$LONGNAME$ ($SHORTNAME$)"));
    return StackedPictures({FrameDialogPicture(legend->GetGraphicLegend()->LegendOptions()),
                            FrameDialogPicture(legend->GetGraphicLegend()->LegendItemStructure()),
                            FrameDialogPicture(macro.get())});
}

QImage MergedSignPageScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    auto sign = TwoSignFill();
    return FrameDialogPicture(sign->SignDefs());
}

QImage SignColourPagesScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    auto sign = TwoSignFill();
    sign->Colors()->SetPenWidth(2);
    auto symbol = CreateRoot<TQClass_GraphicSymbol>();
    symbol->SignOutLine()->Sign()->SignDefs()->MainSign(1)->SetIndex(5);
    return StackedPictures({FrameDialogPicture(sign->Colors()), FrameDialogPicture(symbol->SignOutLine())});
}

QImage SymbolPagesScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    auto symbol = CreateRoot<TQClass_GraphicSymbol>();
    symbol->SymbolDefs()->SetSymbolAngle(450);
    auto source = CreateRoot<TQClass_SymbolLogDataSource>();
    source->SetGroupCode(20);
    return StackedPictures({FrameDialogPicture(symbol->SymbolDefs()), FrameDialogPicture(source.get())});
}

QImage RangeLegendItemPageScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    auto item = CreateRoot<TQClass_RangeLegendItem>();
    item->SetMinState(TRangeLegendItemComp::trltc_notEqual);
    item->SetMinValue(10);
    item->SetMaxState(TRangeLegendItemComp::trltc_Equal);
    item->SetMaxValue(50);
    TQClass_GraphicSign& sign = *item->Sign();
    sign.SignDefs()->SetSignType(TQLBT_FillType::FTQL_Vector);
    sign.SignDefs()->SetSignTab(DefaultSignLibDescriptor);
    sign.SignDefs()->MainSign(1)->SetIndex(4);
    return FrameDialogPicture(item.get());
}

} // namespace quarvo::shots
