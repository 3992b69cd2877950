/*
 * Registers the property pages of the queries and the factories of their method windows, so that
 * the program can create them without including their headers. One function does it all and keeps
 * no state of its own.
 */
#include "queries/ui/RegisterClassIds_queriesui.h"

#include "queries/ui/TMethClassAndCalc.h"
#include "queries/ui/TMeth_QLQFiles.h"
#include "queries/ui/TMeth_QLQ_Manager.h"
#include "queries/ui/TQFRM_QQQuery.h"
#include "queries/ui/TQFRM_QQSingleQuery.h"
#include "queries/ui/TQFRM_SVQ_Clausel.h"
#include "queries/ui/TQFRM_SVQ_Folge.h"
#include "queries/ui/TQFRM_SVQ_LayerSearch.h"
#include "shell/TQuarvoMethodHandler.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

// Pages are registered by their class object, method windows by a name and a factory. A new page
// or window of this directory needs its own entry here as well as its include above.
void RegisterClassIds_queriesui() {
    RegisterPropertyFrameClass(TQFRM_QQQuery::Class());
    RegisterPropertyFrameClass(TQFRM_QQConfig::Class());
    RegisterPropertyFrameClass(TQFRM_QQConfigSysExecute::Class());
    RegisterPropertyFrameClass(TQFRM_QQConfigQOM::Class());
    RegisterPropertyFrameClass(TQFRM_QQFrameQueries::Class());
    RegisterPropertyFrameClass(TQFRM_QQSingleQuery::Class());
    RegisterPropertyFrameClass(TQFRM_QQAnd::Class());
    RegisterPropertyFrameClass(TQFRM_QQVisual::Class());
    RegisterPropertyFrameClass(TQFRM_QQVisuals::Class());
    RegisterPropertyFrameClass(TQFRM_QQOrder::Class());
    RegisterPropertyFrameClass(TQFRM_QQResultField::Class());
    RegisterPropertyFrameClass(TQFRM_QQTemplateDef::Class());
    RegisterPropertyFrameClass(TQFRM_QQTemplateJoin::Class());
    RegisterPropertyFrameClass(TQFRM_QQTemplateWhereFields::Class());
    RegisterPropertyFrameClass(TQFRM_QQTemplateDestFields::Class());
    RegisterPropertyFrameClass(TQFRM_QQUserSQL::Class());
    RegisterPropertyFrameClass(TQFRM_UserSQLFieldMapping::Class());
    // The layer-query pages go through the same registration as those above; the loop merely saves
    // repeating the call.
    for (TQ3PropertyFrameClass page :
         {TQFRM_SVQ_Clausel::Class(), TQFRM_SVQ_ClauselTreePos::Class(), TQFRM_SVQ_ClauselTransition::Class(),
          TQFRM_SVQ_ClauselAttributes::Class(), TQFRM_SVQ_LayerSearch::Class(), TQFRM_SVQ_GroundWater::Class(),
          TQFRM_SVQ_ResultParams::Class(), TQFRM_SVQ_Paket::Class(), TQFRM_SVQ_PaketThickness::Class(),
          TQFRM_SVQ_PaketGeneral::Class(), TQFRM_SVQ_Stockwerk::Class(), TQFRM_SVQ_Folge::Class(),
          TQFRM_SVQ_FolgeDepth::Class(), TQFRM_SVQ_Calculation::Class(), TQFRM_SVQ_Geothermic::Class()})
        RegisterPropertyFrameClass(page);
    // The string is the key of the window, and nothing here checks it against the class that the
    // factory creates, so both must be changed together. A factory runs when a window is wanted,
    // not now, and passes its owner on to the constructor. The explicit return type gives all the
    // lambdas the same base-class signature.
    RegisterMethodWindowClass(QStringLiteral("TMethClassAndCalc"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMethClassAndCalc(AOwner); });
    RegisterMethodWindowClass(QStringLiteral("TMeth_QLQ_Path"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMeth_QLQ_Path(AOwner); });
    RegisterMethodWindowClass(QStringLiteral("TQLQNewDlg"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TQLQNewDlg(AOwner); });
    RegisterMethodWindowClass(QStringLiteral("TQLQDeleteDlg"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TQLQDeleteDlg(AOwner); });
    RegisterMethodWindowClass(QStringLiteral("TMeth_QLQ_Manager"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMeth_QLQ_Manager(AOwner); });
}

} // namespace quarvo
