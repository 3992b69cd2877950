/*
 * Writes a sample XML template configuration to the configured template file when that file does
 * not exist yet. The template is built in memory as a tree: a root node, macro nodes for single
 * values and one table node whose own macro nodes describe a layer. AddMacroNode makes the leaves,
 * and the finished configuration is saved in one step at the end.
 */
#include "exchange/publications/XMLDemoTemplate.h"

#include "config/TQClass_QuarvoConfig.h"
#include "exchange/publications/TQClass_XML_Document.h"
#include "exchange/publications/TQClass_XML_TransformItem.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace quarvo {

namespace {

// A sub-node of the parent with a macro text ("$FIELD$" of the object's general data or of the current record).
TQClass_XML_Node& AddMacroNode(TQClass_XML_Node& AParent, const QString& ATag, const QString& AMacro) {
    // The node is completed by AfterInitProperties only after its transform type and macro text
    // are set. The parent's collection holds the node; the caller gets a reference to it.
    TQClass_XML_Node& Node = *AParent.XML_Nodes()->AddNode(ATag);
    Node.XML_TransformItem()->SetTransformType(TTransformItemType::Transform_Macro);
    Node.XML_TransformItem()->XML_TransformItem_Macro()->SetMacroText(AMacro);
    Node.AfterInitProperties();
    return Node;
}

} // namespace

QString DemoXMLTemplateName() {
    return QStringLiteral("Boreholes");
}

// Neither parameter is used; the target comes from the global configuration alone. Nothing happens
// without a configuration, with an empty file name or when the file exists, so a template file
// already there is never overwritten and repeated calls do no harm. The existence test uses the
// path returned by ResolveFileCase, while saving uses the configured one.
void AddDemoXMLTemplate(TQClass_Database&, const QString&) {
    if (!QuarvoConfig) return;
    const QString File = QuarvoConfig->GetConfigSystem()->XMLTemplateFile();
    if (File.isEmpty() || QFileInfo::exists(ResolveFileCase(File))) return;
    auto Config = CreateRoot<TQClass_XML_TemplateConfig>();
    auto& Template = *Config->XML_Documents()->AddClassToCollection<TQClass_XML_Document>();
    Template.SetDisplayName(DemoXMLTemplateName());
    Template.SetOTDescriptor(QStringLiteral("QVBORE"));
    Template.SetDescription(QStringLiteral("One file per borehole: name, coordinates, drilling dates and layers."));
    TQClass_XML_Node& Root = *Template.RootNode();
    Root.SetTagName(QStringLiteral("borehole"));
    AddMacroNode(Root, QStringLiteral("name"), QStringLiteral("$LONGNAME$"));
    AddMacroNode(Root, QStringLiteral("x"), QStringLiteral("$XCOORD$"));
    AddMacroNode(Root, QStringLiteral("y"), QStringLiteral("$YCOORD$"));
    AddMacroNode(Root, QStringLiteral("elevation"), QStringLiteral("$ZCOORDB$"));
    AddMacroNode(Root, QStringLiteral("drillingBegin"), QStringLiteral("$DRILLBEG$"));
    AddMacroNode(Root, QStringLiteral("drillingEnd"), QStringLiteral("$DRILLEND$"));
    // The layer node takes its data from a table instead of a macro. The three nodes added to it
    // below are its children and not the root's, so their macros belong to the layer records.
    TQClass_XML_Node& Layer = *Root.XML_Nodes()->AddNode(QStringLiteral("layer"));
    Layer.XML_TransformItem()->SetTransformType(TTransformItemType::Transform_Table);
    TQClass_XML_TransformItem_Table& Table = *Layer.XML_TransformItem()->XML_TransformItem_Table();
    Table.SetSourceTable(QStringLiteral("QVBLAYER"));
    Table.SetGeneratorType(TGeneratorType::gt_multiplyMyself);
    Table.SetCheckRecordCount(true);
    Layer.AfterInitProperties();
    AddMacroNode(Layer, QStringLiteral("depth"), QStringLiteral("$DEPTH$"));
    AddMacroNode(Layer, QStringLiteral("soil"), QStringLiteral("$SOILNAME$"));
    AddMacroNode(Layer, QStringLiteral("description"), QStringLiteral("$SOILDESC$"));
    // Creates the missing folders of the path first, as the template folder may not exist yet on a
    // first run.
    QDir().mkpath(QFileInfo(File).absolutePath());
    Config->SaveQuarvoClassToFile(File);
}

} // namespace quarvo
