// The scenes of the template and configuration pages: an XML template document, a transform item's method list
// and the code-transformation settings, a ground-description standard, and a document-import rule.
#include "ShotScenes.h"

#include "admin/frames/TQFRM_DocumentImportRegExStandard.h"
#include "admin/frames/TQFRM_UGL_Conf_Pages.h"
#include "admin/frames/TQFRM_XML_TemplatePages.h"
#include "admin/frames/TQFRM_XML_TransformMethodPages.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "exchange/XMLTemplateBuild.h"
#include "exchange/import/TQClass_DocumentImportRegExStandards.h"
#include "exchange/publications/TQClass_XML_Document.h"

namespace quarvo::shots {

namespace {

using enum TTransformItemType;

// A borehole template of the SEP3 object type with one layer node below its root.
std::unique_ptr<TQClass_XML_Document> SceneTemplate() {
    // Each call builds a new document, so what one scene sets in it cannot show up in another.
    auto document = CreateRoot<TQClass_XML_Document>();
    document->SetDisplayName(QStringLiteral("Borehole exchange 1.3"));
    document->SetOTDescriptor(QStringLiteral("ABDBSEP3"));
    document->SetDescription(QStringLiteral("One file per borehole with its layers."));
    document->RootNode()->SetTagName(QStringLiteral("Borehole"));
    // This is the only child added to the root; the scenes below fetch it as Node(0), so a node
    // added before it would shift that index.
    test::AddNode(*document->RootNode(), "Layer", Transform_Simple);
    return document;
}

// The caller names the frame class, since it cannot be deduced from the arguments. The frame is
// local and gone on return, so the object has to live only as long as the call; the returned
// picture does not depend on either.
template <class TFrame> QImage PageOn(TQ_Quarvo& AObject, int AHeight) {
    TFrame frame(nullptr);
    frame.resize(420, AHeight);
    frame.SetPropertyClassObject(&AObject, nullptr);
    frame.SetupEdits();
    return Picture(frame);
}

} // namespace

QImage XMLTemplateDocumentScene(TShotSession& /*Session*/) {
    auto document = SceneTemplate();
    return PageOn<TQFRM_XML_Document>(*document, 420);
}

QImage XMLTransformItemScene(TShotSession& /*Session*/) {
    auto document = SceneTemplate();
    // The node belongs to the document, which therefore has to stay alive until the picture is
    // taken.
    TQClass_XML_Node* layer = document->RootNode()->XML_Nodes()->Node(0);
    TQFRM_XML_TransformItem frame(nullptr);
    frame.resize(420, 120);
    frame.SetPropertyClassObject(layer->XML_TransformItem(), nullptr);
    frame.SetupEdits();
    return Picture(frame);
}

QImage XMLTransformSimpleScene(TShotSession& /*Session*/) {
    auto document = SceneTemplate();
    // The layer node was created with Transform_Simple, so this part of its transform item is the
    // one that matches its type.
    TQClass_XML_TransformItem_Simple* simple =
        document->RootNode()->XML_Nodes()->Node(0)->XML_TransformItem()->XML_TransformItem_Simple();
    simple->SetSourceTable(QStringLiteral("S3STAMM"));
    // The line break puts the two macros on separate lines of the text.
    simple->SetMacroText(QStringLiteral("$BVER$\n$BART$"));
    simple->SetKeyListDescriptor(QStringLiteral("RockNames"));
    return PageOn<TQFRM_XML_TransformItem_Simple>(*simple, 380);
}

QImage UGLStandardScene(TShotSession& /*Session*/) {
    auto conf = CreateRoot<TQClass_UGL_Conf>();
    // The collection hands back a plain pointer; conf keeps the standard alive while the page is
    // drawn.
    auto* standard = conf->UGL_Conf_Standards()->AddClassToCollection<TQClass_UGL_Conf_Standard>();
    standard->SetStandardID(1);
    standard->SetName(QStringLiteral("BS 5930"));
    standard->SetInterbeddedDictionary(QStringLiteral("BRSTINTB"));
    standard->SetUnitSymbolDictionary(QStringLiteral("BRSTUSYM"));
    return PageOn<TQFRM_UGL_Conf_Standard>(*standard, 340);
}

QImage DocImportRuleScene(TShotSession& /*Session*/) {
    auto rules = CreateRoot<TQClass_DocumentImportRegExStandards>();
    auto* rule = rules->AddClassToCollection<TQClass_DocumentImportRegExStandard>();
    rule->SetName(QStringLiteral("Tiefenorientierte Dokumente"));
    // With the example below, ObjectName takes "Bohrung 1", DepthFrom "00.00" and DepthTo "2.00".
    // The name ends at the first underscore, so a name that contains one does not match. DepthFrom
    // needs a point with digits on both sides, while DepthTo also accepts a whole number such as
    // "2".
    rule->SetRegEx(QStringLiteral(R"(^(?<ObjectName>[^_]+)_(?<DepthFrom>\d+\.\d+)-(?<DepthTo>\d+\.*\d*)$)"));
    rule->SetExample(QStringLiteral("Bohrung 1_00.00-2.00"));
    rule->SetIsDefault(true);
    return PageOn<TQFRM_DocumentImportRegExStandard>(*rule, 340);
}

} // namespace quarvo::shots
