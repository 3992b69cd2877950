// The kernel's input file of one analysis of an execution: "AnalysisInputData" with the analysis types, their model
// norms, the input values, the ground models and the foundations to combine, or, for a post-processing execution,
// "PostProcessingInputData" with the chosen earlier results and their data sequences. UTF-8 with the declaration
// <?xml version="1.0" encoding="UTF-8"?>; attributes in the kernel's order.
//
// Ground models, foundations and chosen results that cannot be loaded are passed over; a result description whose
// analysis type is not among the result's analyses raises, and a file that cannot be written raises.
#pragma once

#include <QString>
#include <QStringList>

namespace quarvo {

class TQClass_Database;
class TQClass_OstrelO_Analyse;
class TQClass_OstrelO_AnalyseExecute;
class TQClass_QuarvoObject;
class TXmlNode;

// Builds the document for the analysis and saves it to the input file, replacing it only when written whole.
void WriteInputFile(TQClass_OstrelO_AnalyseExecute& AExecution, TQClass_Database* ADatabase,
                    TQClass_OstrelO_Analyse* AAnalyse, const QString& AInputFileName, const QString& AOutputFileName);

// The root element under the parent: for the analysis's series, or with a result site object for the analysis of the
// execution that the object's ANTYPEGUID names. "output-filename" only with an output name.
void AnalysisInputDataXML(TQClass_OstrelO_AnalyseExecute& AExecution, TQClass_Database* ADatabase,
                          TQClass_OstrelO_Analyse* AAnalyse, TXmlNode* AParent, const QString& AOutputFileName,
                          TQClass_QuarvoObject* AResultObject);
void GeneratorsXML(const TQClass_OstrelO_AnalyseExecute& AExecution, TQClass_Database* ADatabase, TXmlNode* ARoot,
                   bool AResultForm);
void AnalysisResultsXML(const TQClass_OstrelO_AnalyseExecute& AExecution, TQClass_Database* ADatabase,
                        TXmlNode* ARoot);
// "DataSet" with one depth series per distinct depth list ("depth1", "depth2" ...) and one series per data sequence
// of the object.
void DataSetXML(TXmlNode* AParent, const TQClass_QuarvoObject& AObject);
// A "parameterSeries": name, type "float", separator ",", unit, and the independent series when given.
TXmlNode* ParameterSeriesXML(TXmlNode* AParent, const QString& AName, const QString& AUnit, const QString& AValues,
                             const QString& AIndependent = QString());

} // namespace quarvo
