// Reading the kernel's result files: the element look-ups over a loaded tree, the parameter series of a result's
// DataSet and the X-Y tables of its DataPointContainers.
//
// Element and attribute names are compared without regard to case. The first element of a name is the first node
// of that name in a depth-first walk from the root element, the root included; a child of a name is a direct child.
// No look-up raises: a missing element gives none, a missing attribute an empty text.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace quarvo {

class TQClass_DynamicMeasurementData;
class TQClass_QuarvoObject;
class TQClass_QuarvoTree;
class TQClass_QuarvoTreeNode;
class TQClass_Ostrel_Analyse;
class TQClass_InputPropertiesValues;

TQClass_QuarvoTreeNode* OstrelFirstElement(const TQClass_QuarvoTree& ATree, const QString& AName);
// The direct children of the node, of that name or all with an empty name, in order.
std::vector<TQClass_QuarvoTreeNode*> OstrelChildElements(const TQClass_QuarvoTreeNode* ANode,
                                                         const QString& AName = QString());
TQClass_QuarvoTreeNode* OstrelFirstChild(const TQClass_QuarvoTreeNode* ANode, const QString& AName);
bool OstrelHasAttributes(const TQClass_QuarvoTreeNode* ANode);
QString OstrelAttribute(const TQClass_QuarvoTreeNode* ANode, const QString& AName);
// A number of the kernel's files, "." or "," as decimal separator; false for no finite number.
bool ReadKernelNumber(const QString& AText, double& RValue);

// One read series of a result.
struct TDataSeqReadSerie {
    QString Name;
    QString SUnit;
    QString IndepName;
    QStringList Values;
};

// The read series of a result, owned.
class TDataSeqReadSeries {
public:
    // The first series whose Name equals the text without regard to case; none.
    TDataSeqReadSerie* FindSerieByName(const QString& AName) const;
    // A parameterSeries element with attributes: its text split at the first character of "seperator" ("," when
    // empty) into trimmed parts, empty parts dropped; a series without values is not added. Whether one was added.
    bool ReadParameterSeries(const TQClass_QuarvoTreeNode* ANode);
    std::vector<std::unique_ptr<TDataSeqReadSerie>> Items;
};

// The lines "depth with three decimals TAB value" of the series against its depth series, for each index below
// both counts. False when a depth is no number.
bool DataSeqResultLines(const TDataSeqReadSerie& ASerie, const TDataSeqReadSerie& ADepths, QStringList& RLines);
// The depth caption of a series: its IndepName, replaced by the display name of the analysis type's parameter
// translation whose XMLName equals it (case ignored), followed by " [" + the depth unit + "]" when there is one.
QString DataSeqDepthCaption(const TDataSeqReadSerie& ASerie, const TDataSeqReadSerie& ADepths,
                            const TQClass_Ostrel_Analyse* AAnalyseType);

// The object's data sequences replaced by the series of the tree's first DataSet (only when it has more than one
// child) and then by the profile sequences of the ground-model values ("GM ") and the foundation values ("FD ");
// the summary table of data sequences updated.
void ReadResultDataSequences(TQClass_QuarvoObject& AObject, const TQClass_Ostrel_Analyse* AAnalyseType,
                             const TQClass_QuarvoTree& ATree, const TQClass_InputPropertiesValues* AGroundModelValues,
                             const TQClass_InputPropertiesValues* AFoundationValues);
// One data sequence per profile input of the set that has a profile value, named prefix + its display name; only
// when the object has the data-sequence values table (type 11).
void AddProfileDataSequences(TQClass_QuarvoObject& AObject, const TQClass_InputPropertiesValues* AValues,
                             const QString& APrefix);
// The X-Y tables of the tree's first DataPointContainers into the dynamic measurement data, its tables replaced.
void ReadResultXYTables(TQClass_DynamicMeasurementData& AData, const TQClass_QuarvoTree& ATree);
// The object's Q1GRDYDA table cleared with one record of the object, marked changed, and its class data filled by
// ReadResultXYTables.
void ReadResultXYData(TQClass_QuarvoObject& AObject, const TQClass_QuarvoTree& ATree);

} // namespace quarvo
