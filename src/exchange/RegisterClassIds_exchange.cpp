/*
 * Enters the classes of the data exchange into the program's registries and connects its windows
 * to the parts that open them. One function does everything, from top to bottom, and speaks to
 * three kinds of target: the class registry, which takes a class descriptor with a fixed number;
 * the property frame registry, which takes the descriptor alone; and shared hook objects that hold
 * callbacks. Modules with registration code of their own are called through argument-free
 * functions in between. Of the statements here, only the three demo hooks are guarded against a
 * second run; the others are carried out again on each call.
 */
#include "exchange/RegisterClassIds_exchange.h"

#include "core/TQ_ClassRegistry.h"
#include "exchange/TQClass_SQLParam.h"
#include "exchange/TQFRM_SQLParam.h"
#include "exchange/compare/TDlg_CompareClasses.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "exchange/conversion/TQClass_QuarvoObjectConverter.h"
#include "exchange/compare/TQClass_QuarvoCompareElement.h"
#include "exchange/compare/TQClass_QuarvoCompareProcessing.h"
#include "exchange/import/FRM_QMesImportOptionsValidation.h"
#include "exchange/import/TFunc_MesAutoImport.h"
#include "exchange/import/TMeth_ImportObjectGroup.h"
#include "exchange/import/TMeth_Import_MeasurementData.h"
#include "exchange/import/TMethCheckImportValues.h"
#include "exchange/import/TMethImportDocuments.h"
#include "exchange/import/TMethImportSon2Loc.h"
#include "exchange/import/TMethImport_SEP1.h"
#include "exchange/import/TQClass_DataChangeProtocol.h"
#include "exchange/import/TQClass_DatabaseObject.h"
#include "exchange/import/TQClass_DocImportDepths.h"
#include "exchange/import/TQClass_DocumentImportRegExStandards.h"
#include "exchange/import/TQClass_ImportObjectGroup.h"
#include "exchange/import/TQClass_MesImportOptions.h"
#include "exchange/import/TQClass_QMesImport.h"
#include "exchange/import/TQClass_QMesImportLinks.h"
#include "exchange/import/TQFRM_MesImportOptions.h"
#include "exchange/publications/DemoExchangeFiles.h"
#include "exchange/publications/DLG_Query_InputParams.h"
#include "exchange/publications/DLG_Query_Sequence.h"
#include "exchange/publications/PublicationCommands.h"
#include "exchange/publications/QueryNodeFunctions.h"
#include "exchange/publications/QueryPartFrames.h"
#include "exchange/publications/SystemQueryCommands.h"
#include "exchange/publications/TMethBuildObjectQuery.h"
#include "exchange/publications/TMethCompareQuarvoObjects.h"
#include "exchange/publications/TMeth_SVQEditor.h"
#include "exchange/publications/TQFRM_Table.h"
#include "exchange/publications/TMeth_ObjectCalculateFormulas.h"
#include "exchange/publications/TQClass_ExportOptions.h"
#include "exchange/publications/TQClass_Publication.h"
#include "exchange/publications/TQClass_PublicationElement.h"
#include "exchange/publications/TQClass_PublicationMethod.h"
#include "exchange/publications/TQClass_PublicationMethodExportMES.h"
#include "exchange/publications/TQClass_QueryMethod_ExportGroundDescriptions.h"
#include "exchange/publications/TQFRM_PublicationMethodExportMES.h"
#include "exchange/publications/TQClass_PublicationMethodExportAGS.h"
#include "exchange/publications/TQClass_PublicationMethodExportSEP.h"
#include "exchange/publications/TQClass_PublicationMethodExportSHP.h"
#include "exchange/publications/TQFRM_PublicationMethodExportAGS.h"
#include "exchange/publications/TQFRM_PublicationMethodExportSEP.h"
#include "exchange/publications/TQFRM_PublicationMethodExportSHP.h"
#include "exchange/publications/TQClass_PublicationMethodSendData.h"
#include "exchange/publications/TQClass_PublicationMethodCreateDatabaseReport.h"
#include "exchange/publications/TQClass_ODTChangeProtocol.h"
#include "exchange/publications/TQFRM_PublicationMethodSendData.h"
#include "exchange/publications/TQFRM_PublicationMethodCreateDatabaseReport.h"
#include "exchange/publications/TQFRM_PublicationMethodExportGroundDescriptions.h"
#include "exchange/publications/TQFRM_ReportLineOptions.h"
#include "exchange/publications/TQClass_SQLExecute.h"
#include "exchange/publications/TQFRM_Publication.h"
#include "exchange/publications/TQClass_XML_Document.h"
#include "exchange/publications/TQClass_PublicationMethodExportXML.h"
#include "exchange/publications/TQFRM_PublicationMethodExportXML.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "shell/QuarvoInstallation.h"
#include "shell/TQuarvoUIHandler.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

// Numbers come in two forms, a literal or the class's own ClassNumber constant. A gap between
// literals, such as 1188 between 1187 and 1189, is therefore no proof that a number is free: a
// constant may hold it without showing here. Look through the ClassNumber values as well before
// giving a new class a number.
void RegisterClassIds_exchange() {
    RegisterQuarvoClass(TQClass_ObjectConvertOptions::Class(), TQClass_ObjectConvertOptions::ClassNumber);
    RegisterQuarvoClass(TQClass_ObjectConversion::Class(), TQClass_ObjectConversion::ClassNumber);
    // The number stands only as a literal in this call, while the neighbours pass a constant of
    // the class. Whoever needs the number of such a class elsewhere has to keep that place and
    // this line in step by hand.
    RegisterQuarvoClass(TQClass_QuarvoObjectConverter::Class(), 1237);
    RegisterQuarvoClass(TQClass_ObjectConversions::Class(), TQClass_ObjectConversions::ClassNumber);
    RegisterQuarvoClass(TQClass_ObjectConvertConfig::Class(), TQClass_ObjectConvertConfig::ClassNumber);
    RegisterQuarvoClass(TQClass_DatabaseObject::Class(), TQClass_DatabaseObject::ClassNumber);
    RegisterQuarvoClass(TQClass_DataChangeProtocol::Class(), TQClass_DataChangeProtocol::ClassNumber);
    RegisterQuarvoClass(TQClass_PublicationElement::Class(), 1181);
    RegisterQuarvoClass(TQClass_PublicationElements::Class(), 1182);
    RegisterQuarvoClass(TQClass_PublicationConfig::Class(), 1183);
    RegisterQuarvoClass(TQClass_Publication::Class(), 1184);
    RegisterQuarvoClass(TQClass_Publications::Class(), 1185);
    RegisterQuarvoClass(TQClass_PublicationMethod::Class(), 1186);
    RegisterQuarvoClass(TQClass_PublicationMethods::Class(), 1187);
    RegisterQuarvoClass(TQClass_PublicationMethodUserConfig::Class(), 1189);
    RegisterQuarvoClass(TQClass_SQLCommand::Class(), 1190);
    RegisterQuarvoClass(TQClass_SQLCommands::Class(), 1191);
    RegisterQuarvoClass(TQClass_SQLExecute::Class(), 1192);
    RegisterQuarvoClass(TQClass_PublicationElementSQLExecute::Class(), 1193);
    // The element and the method of the ground description export are two classes with separate
    // numbers, 1310 here and 1275 further down. The unzip pair is split in the same way into 1311
    // and 1312, so take care which of the two a number belongs to.
    RegisterQuarvoClass(TQClass_PublicationElementExportGroundDesc::Class(), 1310);
    RegisterQuarvoClass(TQClass_PublicationElementUnzipDataSequences::Class(), 1311);
    RegisterQuarvoClass(TQClass_PublicationElementCloseDatabase::Class(), 1315);
    RegisterQuarvoClass(TQClass_PublicationElementSaveData::Class(), 1442);
    RegisterQuarvoClass(TQClass_SQLParam::Class(), 1443);
    RegisterQuarvoClass(TQClass_SQLParams::Class(), 1444);
    RegisterQuarvoClass(TQClass_SQLParamsDef::Class(), 1445);
    RegisterQuarvoClass(TQClass_SQLParamEnumerationValue::Class(), 1446);
    RegisterQuarvoClass(TQClass_SQLParamEnumerationValues::Class(), 1447);
    RegisterQuarvoClass(TQClass_PublicationWebConfig::Class(), 1705);
    // The literals do not rise with the lines: 1250 follows 1705 here, and 1275 follows 1358 a few
    // lines below. Search the whole function for a number, not just its neighbourhood, before
    // using it.
    RegisterQuarvoClass(TQClass_ExportOptions_Excel::Class(), 1250);
    RegisterQuarvoClass(TQClass_ExportOptions_Access::Class(), 1341);
    RegisterQuarvoClass(TQClass_ExportOptions_CSV::Class(), 1344);
    RegisterQuarvoClass(TQClass_FloatList::Class(), 1358);
    RegisterQuarvoClass(TQClass_PublicationMethodExportGroundDescriptions::Class(), 1275);
    RegisterQuarvoClass(TQClass_PublicationMethodUnzipDataSequences::Class(), 1312);
    RegisterQuarvoClass(TQClass_PublicationMethodExportMES::Class(), 1249);
    // The frame of the MES export is registered by a function of its own module, whereas the AGS,
    // SEP, SHP and XML frames below are passed directly to RegisterPropertyFrameClass.
    RegisterPublicationMethodExportMESFrame();
    // the XML export templates
    RegisterQuarvoClass(TQClass_XML_TransformItem_Table::Class(), TQClass_XML_TransformItem_Table::ClassNumber);
    RegisterQuarvoClass(TQClass_XML_TransformItem_SingleLayerQuery::Class(),
                        TQClass_XML_TransformItem_SingleLayerQuery::ClassNumber);
    // This class name differs from the one before by a final "s" only. Both the descriptor and the
    // constant have to carry it; mixing the two would still compile and would register one class
    // under the other's number.
    RegisterQuarvoClass(TQClass_XML_TransformItem_SingleLayerQuerys::Class(),
                        TQClass_XML_TransformItem_SingleLayerQuerys::ClassNumber);
    RegisterQuarvoClass(TQClass_XML_TransformItem_SLQ::Class(), TQClass_XML_TransformItem_SLQ::ClassNumber);
    RegisterQuarvoClass(TQClass_XML_TransformItem_Macro::Class(), TQClass_XML_TransformItem_Macro::ClassNumber);
    // The plural class comes well before TQClass_XML_Document, and the TransformItem variants
    // start before TQClass_XML_TransformItem itself. The sequence of these lines thus says nothing
    // about which class contains or extends which.
    RegisterQuarvoClass(TQClass_XML_Documents::Class(), TQClass_XML_Documents::ClassNumber);
    RegisterQuarvoClass(TQClass_XML_TemplateConfig::Class(), TQClass_XML_TemplateConfig::ClassNumber);
    RegisterQuarvoClass(TQClass_XML_TransformItem_ColorSEP3::Class(),
                        TQClass_XML_TransformItem_ColorSEP3::ClassNumber);
    RegisterQuarvoClass(TQClass_XML_TransformNode::Class(), TQClass_XML_TransformNode::ClassNumber);
    RegisterQuarvoClass(TQClass_XML_TransformNodes::Class(), TQClass_XML_TransformNodes::ClassNumber);
    RegisterQuarvoClass(TQClass_XML_TransformItem::Class(), TQClass_XML_TransformItem::ClassNumber);
    RegisterQuarvoClass(TQClass_XML_Attribute::Class(), TQClass_XML_Attribute::ClassNumber);
    RegisterQuarvoClass(TQClass_XML_Attributes::Class(), TQClass_XML_Attributes::ClassNumber);
    RegisterQuarvoClass(TQClass_XML_Node::Class(), TQClass_XML_Node::ClassNumber);
    RegisterQuarvoClass(TQClass_XML_Nodes::Class(), TQClass_XML_Nodes::ClassNumber);
    RegisterQuarvoClass(TQClass_XML_Document::Class(), TQClass_XML_Document::ClassNumber);
    RegisterQuarvoClass(TQClass_XML_TransformItem_Simple::Class(), TQClass_XML_TransformItem_Simple::ClassNumber);
    RegisterQuarvoClass(TQClass_XML_KeyListConfig::Class(), TQClass_XML_KeyListConfig::ClassNumber);
    RegisterQuarvoClass(TQClass_XML_TransformItem_Coord::Class(), TQClass_XML_TransformItem_Coord::ClassNumber);
    RegisterQuarvoClass(TQClass_XML_ExportError::Class(), TQClass_XML_ExportError::ClassNumber);
    RegisterQuarvoClass(TQClass_XML_ExportErrorList::Class(), TQClass_XML_ExportErrorList::ClassNumber);
    RegisterQuarvoClass(TQClass_XML_TransformItem_GeneseSEP3::Class(),
                        TQClass_XML_TransformItem_GeneseSEP3::ClassNumber);
    RegisterQuarvoClass(TQClass_XML_TransformItem_WKTCoords::Class(), TQClass_XML_TransformItem_WKTCoords::ClassNumber);
    RegisterQuarvoClass(TQClass_XML_TransformItem_TreeMatch::Class(), TQClass_XML_TransformItem_TreeMatch::ClassNumber);
    BindPublicationHooks();
    // the XML export template, the publication and the AGS export configuration of the demo installation, written
    // when the demo project is made
    static const bool demoHookAdded = [] {
        // The initialiser of a function-local static runs once, on the first pass through it.
        // Since push_back appends, two calls of this function would otherwise leave six entries in
        // the list instead of three, and the demo content would be written twice. The entries
        // stand in the order template, publication, AGS configuration.
        DemoProjectHooks().push_back(&AddDemoXMLTemplate);
        DemoProjectHooks().push_back(&AddDemoPublication);
        DemoProjectHooks().push_back(&AddDemoAGSConfiguration);
        // The value carries no information. The static merely needs something to be initialised
        // with, so that the lambda's side effects are tied to that single initialisation.
        return true;
    }();
    (void)demoHookAdded;
    // The query engine asks for parameter values and for the chain of a sequence through the bridge.
    QuarvoUIHandlerHooks().QueryParamsDialog = [](TQ_Quarvo* ADatabase, TQ_Quarvo* ASingleQuery) {
        // The bridge hands over the general base type, so the query is cast back here. A query of
        // another class, or a null pointer, reaches ExecuteInputQueryParams as null, and the
        // result of that function goes back to the query engine unchanged.
        return ExecuteInputQueryParams(ADatabase, dynamic_cast<TQClass_QQSingleQuery*>(ASingleQuery));
    };
    // Assigning to the hook replaces whatever handler was in the slot, unlike the demo list above,
    // which grows. Running this line again therefore leaves one handler, not two.
    QuarvoUIHandlerHooks().QuerySequenceDialog = [](TQ_Quarvo* ADatabase, TQ_Quarvo* AQuery) {
        auto* query = dynamic_cast<TQClass_QQQuery*>(AQuery);
        // The && stops at a null query: an object that is not a TQClass_QQQuery gives false
        // without ExecuteQuerySequence being called. A true result needs both the right class and
        // a true answer from the dialog function.
        return query && ExecuteQuerySequence(ADatabase, query);
    };
    // From here to the publication commands most of the work lies in the modules' own functions,
    // which take no arguments and return nothing that is used. A new window or command module of
    // this kind needs its call added here, or this function does not make it known.
    RegisterBuildObjectQueryWindow();
    RegisterQueryNodeFunctions();
    RegisterSystemQueryCommands();
    RegisterObjectCalculateFormulasWindow();
    RegisterCompareQuarvoObjectsWindow();
    RegisterQueryPartFrames();
    RegisterLayerQueryEditor();
    RegisterTableFrames();
    // Frames are entered without a number, by descriptor alone. The class TQClass_SQLParam has its
    // own entry above under 1443; the two calls are independent, and adding a class does not bring
    // its frame along.
    RegisterPropertyFrameClass(TQFRM_SQLParam::Class());
    RegisterPublicationFrameClasses();
    RegisterPublicationCommandClasses();
    // Singular and plural classes have neighbouring numbers here, 511 with 512 and 513 with 514.
    // TQClass_MesImportInvidlist at 517 is a further class besides TQClass_MesImportInvids at 514,
    // despite the similar name.
    RegisterQuarvoClass(TQClass_MesImportParam::Class(), 511);
    RegisterQuarvoClass(TQClass_MesImportParams::Class(), 512);
    RegisterQuarvoClass(TQClass_MesImportInvid::Class(), 513);
    RegisterQuarvoClass(TQClass_MesImportInvids::Class(), 514);
    RegisterQuarvoClass(TQClass_MesImportOptions::Class(), 515);
    RegisterQuarvoClass(TQClass_MesImport::Class(), 516);
    RegisterQuarvoClass(TQClass_MesImportInvidlist::Class(), 517);
    // The QMes classes form a second family with numbers from 1150 on. TQClass_QMesImportOptions
    // (1158) and TQClass_MesImportOptions (515) differ by one letter but are separate
    // registrations, so a change to one must not be made to the other by mistake.
    RegisterQuarvoClass(TQClass_QMesImport::Class(), 1150);
    RegisterQuarvoClass(TQClass_QMesImportDataSource::Class(), 1155);
    RegisterQuarvoClass(TQClass_QMesImportMesPointLink::Class(), 1156);
    RegisterQuarvoClass(TQClass_QMesImportParameterLink::Class(), 1157);
    RegisterQuarvoClass(TQClass_QMesImportOptions::Class(), 1158);
    RegisterQuarvoClass(TQClass_QMesImportOptionsValidation::Class(), 1162);
    RegisterQuarvoClass(TQClass_QMesImportOptionsRecords::Class(), 1163);
    // The frame name is written with a small "r" in "records", the class above with a capital one.
    // C++ tells them apart, so copy the spelling exactly when searching or renaming.
    RegisterPropertyFrameClass(TQFRM_QMesImportOptionsrecords::Class());
    RegisterPropertyFrameClass(TQFRM_MesImportParam::Class());
    RegisterMesAutoImportClass();
    RegisterMeasurementImportWindowClass();
    RegisterMesImportValidationFrameClass();
    RegisterQuarvoClass(TQClass_DocImportDepth::Class(), 1257);
    RegisterQuarvoClass(TQClass_DocImportDepths::Class(), 1258);
    RegisterQuarvoClass(TQClass_DocumentImportRegExStandard::Class(), 1259);
    RegisterQuarvoClass(TQClass_DocumentImportRegExStandards::Class(), 1260);
    // The four object group classes hold 1335 to 1338. The window that belongs to the same import
    // is registered separately, by RegisterImportObjectGroupWindow further down.
    RegisterQuarvoClass(TQClass_ImportObjectGroup::Class(), 1335);
    RegisterQuarvoClass(TQClass_ImportObjectGroupDataSource::Class(), 1336);
    RegisterQuarvoClass(TQClass_ImportObjectGroupObjectLink::Class(), 1337);
    RegisterQuarvoClass(TQClass_ImportObjectGroupOptions::Class(), 1338);
    // The eight comparison classes fill the unbroken run from 1453 to 1460. A ninth class cannot
    // simply continue it without first checking that 1461 is free.
    RegisterQuarvoClass(TQClass_QuarvoCompareProcessing::Class(), 1453);
    RegisterQuarvoClass(TQClass_QuarvoCompareObjects::Class(), 1454);
    RegisterQuarvoClass(TQClass_QuarvoCompareObject::Class(), 1455);
    RegisterQuarvoClass(TQClass_QuarvoCompareElement::Class(), 1456);
    RegisterQuarvoClass(TQClass_QuarvoCompareElementTable::Class(), 1457);
    RegisterQuarvoClass(TQClass_QuarvoCompareElementRecord::Class(), 1458);
    RegisterQuarvoClass(TQClass_QuarvoCompareElementRecordValue::Class(), 1459);
    RegisterQuarvoClass(TQClass_QuarvoCompareElementClass::Class(), 1460);
    // The bridge's class comparison: all elements shown, not read-only.
    QuarvoUIHandlerHooks().CompareClassesDialog =
        [](TQ_Quarvo* LeftQuarvoClass, TQ_Quarvo* RightQuarvoClass, const QString& Caption, const QString& MainTitle,
           const QString& HintTitle, const QString& LeftColumnCaption, const QString& RightColumnCaption,
           int HelpClassID) {
            // The hook has eight parameters, which pass through unchanged; the last two arguments
            // are fixed here, so callers of the bridge cannot choose them. Five of the eight are
            // strings in a row: swapping two of them would compile and show the texts in the wrong
            // places.
            return ShowCompareClassesDialog(LeftQuarvoClass, RightQuarvoClass, Caption, MainTitle, HintTitle,
                                            LeftColumnCaption, RightColumnCaption, HelpClassID,
                                            TClassCompareDisplay::ccmpstd_All, false);
        };
    // The SEP 1, sounding, document, object-group and import-value check windows.
    RegisterImportSEP1Window();
    RegisterImportSon2LocWindow();
    RegisterImportObjectGroupWindow();
    RegisterImportDocumentsWindow();
    RegisterCheckImportValuesWindow();
    // The AGS, SEP 1 and shape-file exports.
    RegisterQuarvoClass(TQClass_PublicationMethodExportSEP::Class(), TQClass_PublicationMethodExportSEP::ClassNumber);
    RegisterQuarvoClass(TQClass_PublicationMethodExportSHP::Class(), TQClass_PublicationMethodExportSHP::ClassNumber);
    RegisterQuarvoClass(TQClass_PublicationMethodExportAGS::Class(), TQClass_PublicationMethodExportAGS::ClassNumber);
    // Nothing in these calls ties a frame to its export method: each gets the frame's descriptor
    // only. An export of this kind takes two entries, the numbered class and the frame, as the
    // three pairs here show.
    RegisterPropertyFrameClass(TQFRM_PublicationMethodExportAGS::Class());
    RegisterPropertyFrameClass(TQFRM_PublicationMethodExportSEP::Class());
    RegisterPropertyFrameClass(TQFRM_PublicationMethodExportSHP::Class());
    // The XML export and its options.
    RegisterQuarvoClass(TQClass_XML_ExportOptionsFile::Class(), TQClass_XML_ExportOptionsFile::ClassNumber);
    RegisterQuarvoClass(TQClass_XML_ExportTargetOptions::Class(), TQClass_XML_ExportTargetOptions::ClassNumber);
    RegisterQuarvoClass(TQClass_XML_ExportLogOptions::Class(), TQClass_XML_ExportLogOptions::ClassNumber);
    RegisterQuarvoClass(TQClass_XML_ExportOptions::Class(), TQClass_XML_ExportOptions::ClassNumber);
    RegisterQuarvoClass(TQClass_PublicationMethodExportXML::Class(), TQClass_PublicationMethodExportXML::ClassNumber);
    RegisterPropertyFrameClass(TQFRM_PublicationMethodExportXML::Class());
    // Transfer data, the report from an ODT template, and their pages.
    RegisterQuarvoClass(TQClass_PublicationMethodSendData::Class(), TQClass_PublicationMethodSendData::ClassNumber);
    RegisterPropertyFrameClass(TQFRM_PublicationMethodSendData::Class());
    // The prefix of this class is written TQCLASS_ in capitals, unlike the other classes here. A
    // case-sensitive search for TQClass_ passes over it.
    RegisterQuarvoClass(TQCLASS_QuarvoOpenDocumentText::Class(), TQCLASS_QuarvoOpenDocumentText::ClassNumber);
    RegisterQuarvoClass(TQClass_ODTChangeProtocols::Class(), TQClass_ODTChangeProtocols::ClassNumber);
    RegisterQuarvoClass(TQClass_ODTChangeProtocol::Class(), TQClass_ODTChangeProtocol::ClassNumber);
    RegisterQuarvoClass(TQClass_PublicationMethodCreateDatabaseReport::Class(),
                        TQClass_PublicationMethodCreateDatabaseReport::ClassNumber);
    RegisterPropertyFrameClass(TQFRM_PublicationMethodCreateDatabaseReport::Class());
    // The class for this frame was registered far above under 1275, not next to it. When the
    // ground description export is changed or removed, both places have to be visited.
    RegisterPropertyFrameClass(TQFRM_PublicationMethodExportGroundDescriptions::Class());
    RegisterPropertyFrameClass(TQFRM_ReportLineOptions::Class());
}

} // namespace quarvo
