// Templates built in code for the tests of the XML run, the generators and the export.
#pragma once

#include "exchange/publications/TQClass_XML_Document.h"

#include <QString>

namespace quarvo::test {

// A node of the template below the parent, with its type and its macro (for the macro type) or table.
inline TQClass_XML_Node* AddNode(TQClass_XML_Node& AParent, const char* ATag, TTransformItemType AType = TTransformItemType::Transform_Nothing,
                          const char* AText = "") {
    TQClass_XML_Node* Node = AParent.XML_Nodes()->AddNode(QLatin1String(ATag));
    Node->XML_TransformItem()->SetTransformType(AType);
    if (AType == TTransformItemType::Transform_Macro)
        Node->XML_TransformItem()->XML_TransformItem_Macro()->SetMacroText(QLatin1String(AText));
    else if (AType == TTransformItemType::Transform_Table)
        Node->XML_TransformItem()->XML_TransformItem_Table()->SetSourceTable(QLatin1String(AText));
    else
        Node->SetNodeText(QLatin1String(AText));
    // the binding is made when the node is made: a template read from its file has it from the start
    Node->AfterInitProperties();
    return Node;
}

inline TQClass_XML_Node* AddTableNode(TQClass_XML_Node& AParent, const char* ATag, const char* ATable,
                               TGeneratorType AGenerator) {
    TQClass_XML_Node* Node = AddNode(AParent, ATag, TTransformItemType::Transform_Table, ATable);
    Node->XML_TransformItem()->XML_TransformItem_Table()->SetGeneratorType(AGenerator);
    return Node;
}

// The document's XML after its declaration line.
inline QString Body(TQClass_XML_Document& ADocument) {
    const QString Text = ADocument.SaveToXMLString();
    return Text.mid(Text.indexOf(QLatin1Char('\n')) + 1);
}

} // namespace quarvo::test
