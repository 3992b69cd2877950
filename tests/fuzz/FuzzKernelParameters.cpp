// The kernel's result file as the input values read it: an XML document whose elements are taken back, one after
// another, into a numeric, a dictionary-text and a file-name value, which then write their element again. A damaged
// document is answered by the program's own errors; anything else is a finding, and so is a value whose kind is
// none that an element can give.
#include "FuzzInit.h"

#include "core/TQClass_QuarvoTree.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_InputPropertyValue.h"
#include "platform/Exceptions.h"
#include "platform/XmlTree.h"

#include <QBuffer>

#include <cstdlib>

using namespace quarvo;

namespace {

using enum TInputPropertyVariationType;

void ReadInto(const TQClass_QuarvoTreeNode* Node, TQClass_InputPropertyValue& Value, TXmlNode& Written) {
    for (; Node; Node = Node->GetNextSibling()) {
        Value.ContentFromXMLValue(Node);
        const TInputPropertyVariationType Kind = Value.VariationType();
        if (Kind != ipnt_constant && Kind != ipnt_list && Kind != ipnt_increment && Kind != ipnt_novalue &&
            Kind != ipnt_auto)
            std::abort();
        Value.OstrelXML(&Written);
        ReadInto(Node->GetFirstChild(), Value, Written);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    auto Tree = CreateRoot<TQClass_QuarvoTree>();
    QByteArray Bytes = fuzz::Bytes(Data, Size);
    QBuffer Input(&Bytes);
    Input.open(QIODevice::ReadOnly);
    try {
        Tree->LoadXMLStream(Input);
    } catch (const Exception&) {
        return 0;
    }
    auto Definitions = CreateRoot<TQClass_InputProperties>();
    auto* Numeric = Definitions->AddClassToCollection<TQClass_InputProperty>();
    Numeric->NumericDefinitions()->SetPVByte(2, 3);
    auto* Text = Definitions->AddClassToCollection<TQClass_InputProperty>();
    Text->SetPropertyType(TInputPropertyType::iptp_text);
    Text->StringDefinitions()->SetPropertyType(TInpPropTp::tipt_Dict);
    TQClass_DictionaryCodes* Codes = Text->StringDefinitions()->Dictionary()->Codes();
    Codes->CODE_Add(QStringLiteral("G"), QStringLiteral("Gravel"), QString());
    Codes->PrepareRuntimes();
    auto* File = Definitions->AddClassToCollection<TQClass_InputProperty>();
    File->SetPropertyType(TInputPropertyType::iptp_filename);
    TXmlDocument Written;
    TXmlNode* Root = Written.DocumentNode().AddChild(QStringLiteral("input"));
    for (const TQClass_InputProperty* Definition : {Numeric, Text, File}) {
        auto Value = CreateRoot<TQClass_InputPropertyValue>();
        Value->AssignInputPropertyDefinitions(Definition, QString());
        ReadInto(Tree->RootNode(), *Value, *Root);
    }
    try {
        (void)Written.SaveToBytes();
    } catch (const Exception&) {
        // a text XML cannot carry
    }
    return 0;
}
