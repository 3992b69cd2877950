/*
 * Writes two demo files into the configuration: an XML template that turns a borehole into a
 * document, and a publication that selects borehole names and depths and saves them as CSV. Each
 * of the two Add functions first asks NewConfigFile for a path and stops on an empty one, then
 * builds an object tree in memory and saves it as the last step. A file that exists already is
 * left as it stands, so repeated calls change nothing. The database argument is not read; the
 * objects name their tables and fields as text.
 */
#include "exchange/publications/DemoExchangeFiles.h"

#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_StringList.h"
#include "config/QDO_ConnectionKinds.h"
#include "database/QDO_DataHelperStatements.h"
#include "exchange/publications/TQClass_Publication.h"
#include "exchange/publications/TQClass_PublicationElement.h"
#include "exchange/publications/TQClass_SQLExecute.h"
#include "exchange/publications/TQClass_XML_Document.h"
#include "exchange/publications/TQClass_XML_TransformItem.h"
#include "platform/Paths.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

#include <QDir>
#include <QFileInfo>

namespace quarvo {

namespace {

// A sub-node of the parent with a macro text ("$FIELD$" of the object's general data or of the current record).
TQClass_XML_Node& AddMacroNode(TQClass_XML_Node& AParent, const QString& ATag, const QString& AMacro) {
    // The new node belongs to the parent's node list; the reference returned here is valid only as
    // long as that tree. The transform type is set before the macro text, and AfterInitProperties
    // comes last so that it sees both.
    TQClass_XML_Node& Node = *AParent.XML_Nodes()->AddNode(ATag);
    Node.XML_TransformItem()->SetTransformType(TTransformItemType::Transform_Macro);
    Node.XML_TransformItem()->XML_TransformItem_Macro()->SetMacroText(AMacro);
    Node.AfterInitProperties();
    return Node;
}

// The configuration file, its folder made; empty when there is no configuration or the file exists.
QString NewConfigFile(const QString& AFile) {
    // The existence test goes through ResolveFileCase, but the path returned is the one passed in.
    // An empty result tells the caller to write nothing, and no folder is made in that case.
    if (AFile.isEmpty() || QFileInfo::exists(ResolveFileCase(AFile))) return QString();
    QDir().mkpath(QFileInfo(AFile).absolutePath());
    return AFile;
}

} // namespace

QString DemoXMLTemplateName() {
    return QStringLiteral("Boreholes");
}

void AddDemoXMLTemplate(TQClass_Database&, const QString&) {
    // This test must come before the next statement, which dereferences QuarvoConfig to get the
    // file name.
    if (!QuarvoConfig) return;
    const QString File = NewConfigFile(QuarvoConfig->GetConfigSystem()->XMLTemplateFile());
    if (File.isEmpty()) return;
    auto Config = CreateRoot<TQClass_XML_TemplateConfig>();
    // Template, Root and Layer refer to parts inside Config, so Config has to live until the save
    // at the end.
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
    // The layer node takes its data from the table QVBLAYER, unlike its siblings, which are plain
    // macros. Its three child nodes hang below it, not below Root, so that their macros, such as
    // $DEPTH$, refer to a layer record and not to the general data.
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
    Config->SaveQuarvoClassToFile(File);
}

QString DemoPublicationName() {
    return QStringLiteral("Borehole list");
}

QString DemoPublicationFile() {
    // The file name is appended without a separator, so ConfigFolder has to end with one. Without
    // a configuration the result is empty, which NewConfigFile passes on; AddDemoPublication
    // therefore needs no null test of its own.
    return QuarvoConfig ? QuarvoConfig->GetConfigSystem()->ConfigFolder() + QStringLiteral("Demo.QPC") : QString();
}

void AddDemoPublication(TQClass_Database&, const QString&) {
    const QString File = NewConfigFile(DemoPublicationFile());
    if (File.isEmpty()) return;
    auto Publication = CreateRoot<TQClass_Publication>();
    Publication->QOMNameLocalizeStrings()->SetString(TResourceLanguage::gstr_english, DemoPublicationName());
    Publication->MethodHintLocalizeStrings()->SetString(TResourceLanguage::gstr_english,
                                                        QStringLiteral("Writes the boreholes' names and depths."));
    // object queries and objects
    Publication->Config()->QOMClassIDs()->AddIDs({1112, 1113});
    TQClass_PublicationElements& Elements = *Publication->Elements();
    auto& Select = *Elements.AddClassToCollection<TQClass_PublicationElementSQLExecute>();
    Select.SetName(QStringLiteral("Names and depths"));
    Select.SetSelectData(true);
    Select.SQLExecute()->SetDescription(QStringLiteral("boreholes"));
    // One constant serves both the table list and the statement below, so the two cannot name
    // different tables.
    const QString Table = QStringLiteral("QUARVO_LOC_QVBHEAD");
    Select.SQLExecute()->TableNames()->AddTable(Table);
    // the statement of the publication, stored with it as a user's would be: the demo's is one for every database
    // system, made by the database layer
    Select.SQLExecute()->SQLCommands()->AddCommand(
        TQDO_ProviderType::ProviderType_Unknown,
        QDO_SelectFieldsStatement(Table, {QStringLiteral("LONGNAME"), QStringLiteral("ZCOORDE")},
                                  QStringLiteral("LONGNAME"))
            .Text());
    // the target file is chosen by the user when the publication runs
    Elements.AddClassToCollection<TQClass_PublicationElementSaveData>()->SetExportFormat(TExportFileFormat::meff_CSV);
    // The remaining three elements are stored in the publication but switched off; only the
    // selection and the CSV export added before them are left as active steps.
    Elements.AddClassToCollection<TQClass_PublicationElementExportGroundDesc>()->SetActive(false);
    Elements.AddClassToCollection<TQClass_PublicationElementUnzipDataSequences>()->SetActive(false);
    Elements.AddClassToCollection<TQClass_PublicationElementCloseDatabase>()->SetActive(false);
    Publication->SaveQuarvoClassToFile(File);
}

} // namespace quarvo
