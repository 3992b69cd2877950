// The XML element of a coded property value. The parse trees come from a small stand-in parser that knows the few
// strings of these tests, so that the element writer is tested on the tree shapes it is given.
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "dictionaries/TQuarvoTreeSEP3.h"
#include "dictionaries/grounddescription/GroundDescriptionTestSupport.h"
#include "dictionaries/grounddescription/TQClass_UGL_Property.h"
#include "platform/XmlTree.h"
#include "support/SystemLibraryFixture.h"

#include <QXmlStreamWriter>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

const QString Root = QString(QChar(0x00A5));
const QString Enumeration = QString(QChar(0x00B6));
const QString Attribute = QString(QChar(0x009C));

std::unique_ptr<TQuarvoTreeSEP3Node> Node(const QString& AText,
                                          std::vector<std::unique_ptr<TQuarvoTreeSEP3Node>> AChildren = {}) {
    auto node = std::make_unique<TQuarvoTreeSEP3Node>();
    node->Text = AText;
    node->Nodes = std::move(AChildren);
    return node;
}

template <class... T> std::vector<std::unique_ptr<TQuarvoTreeSEP3Node>> Kids(T... ANodes) {
    std::vector<std::unique_ptr<TQuarvoTreeSEP3Node>> nodes;
    (nodes.push_back(std::move(ANodes)), ...);
    return nodes;
}

// Trees of "a+b,c(d)", "a,b" and "f,g,h" (the last a noun and two adjectives); the clear text of a code is its long
// text, "long " + the code when it has none.
class TStandInTree : public TQuarvoTreeSEP3 {
public:
    explicit TStandInTree(const TQClass_Dictionary* ADictionary) : FDictionary(ADictionary) {}
    TQuarvoTreeSEP3Node* CheckSyntax(const QString&, bool, const QString& AText, TTQ_ValidInfo&) override {
        if (AText == QLatin1String("a+b,c(d)"))
            FNodes.push_back(Node(Root, Kids(Node(Enumeration,
                                                   Kids(Node(QStringLiteral("-"), Kids(Node(QStringLiteral("a")),
                                                                                         Node(QStringLiteral("b")))),
                                                         Node(QStringLiteral("c"),
                                                              Kids(Node(Attribute, Kids(Node(QStringLiteral("d")))))))))));
        else if (AText == QLatin1String("a,b"))
            FNodes.push_back(Node(Root, Kids(Node(Enumeration, Kids(Node(QStringLiteral("a")), Node(QStringLiteral("b")))))));
        else if (AText == QLatin1String("f,g,h"))
            FNodes.push_back(Node(Root, Kids(Node(Enumeration, Kids(Node(QStringLiteral("f")), Node(QStringLiteral("g")),
                                                                      Node(QStringLiteral("h")))))));
        return nullptr;
    }
    void ReplaceNodeChars(bool) override {}
    QString GetErrorMsg(const TTQ_ValidInfo&) const override { return QString(); }
    QString GetErrorMsgKAB(const TTQ_ValidInfo&) const override { return QString(); }
    bool FillErrorShowList(const TTQ_ValidInfo&, TStringList&) const override { return false; }
    QString Translate(const QString&, bool, const QString&, int, int) override { return QString(); }
    bool GetNodeCodeInfo(const TQuarvoTreeSEP3Node* ANode, int, int, TSEP3_NodeCodeInfo& AInfo) const override {
        const TQClass_DictionaryCode* code = FDictionary->SEARCH_SearchCode(ANode->Text, false);
        if (!code) return false;
        AInfo.Klar = code->DefaultLong().isEmpty() ? QStringLiteral("long ") + code->Code() : code->DefaultLong();
        return true;
    }

private:
    const TQClass_Dictionary* FDictionary;
};

// The element as text, as the layer's document is written: no declaration, no indentation.
void WriteCompact(const TXmlNode& ANode, QXmlStreamWriter& AWriter) {
    AWriter.writeStartElement(ANode.Name);
    for (const TXmlAttribute& attribute : ANode.Attributes()) AWriter.writeAttribute(attribute.Name, attribute.Value);
    for (const auto& child : ANode.Children()) WriteCompact(*child, AWriter);
    AWriter.writeEndElement();
}

QString Compact(const TXmlNode& ANode) {
    QString text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(false);
    WriteCompact(ANode, writer);
    return text;
}

class UGLPropertyTest : public EmptyDictionaryLibraryTest {
protected:
    void SetUp() override {
        EmptyDictionaryLibraryTest::SetUp();
        auto dictionary = CreateRoot<TQClass_Dictionary>();
        dictionary->Description()->SetDescriptor(QStringLiteral("SOILMAIN"));
        dictionary->Description()->SetDefaultStandard(1);
        // codes without a definition of the standard: their elements carry no normative text and no quantity
        for (const char* code : {"a", "b", "c", "d"})
            dictionary->Codes()->CODE_Add(QLatin1String(code), QString(), QString())->CodeDefs()->RemoveCodeDef(1);
        dictionary->REFRESH_CodesRuntimes();
        Dictionary = Registration->AddLoadedDictionary(std::move(dictionary));
        QuarvoTreeSEP3Factory = [this] { return std::make_unique<TStandInTree>(Dictionary); };
        Conf = CreateRoot<TQClass_UGL_Conf>();
        Property = AddProperty(*AddStandard(*Conf, 1, "DIN", 1), 7, "Main component", "SOILMAIN");
    }

    // The element written below a "LAYER" element, as text without declaration and indentation.
    QString Element(const QString& AValue, quint8 AStandard, TCWB_GrammatikType& ACurrent,
                    TCWB_GrammatikType* AResult = nullptr) {
        TXmlNode layer(QStringLiteral("LAYER"));
        const TCWB_GrammatikType result =
            TQClass_UGL_Property::PropertyXML(Property, AValue, &layer, AStandard, ACurrent);
        if (AResult) *AResult = result;
        return Compact(layer);
    }

    QString Element(const QString& AValue) {
        TCWB_GrammatikType current = TCWB_GrammatikType::gcgrat_unknown;
        return Element(AValue, 0, current);
    }

    TQClass_Dictionary* Dictionary = nullptr;
    std::unique_ptr<TQClass_UGL_Conf> Conf;
    TQClass_UGL_Conf_Property* Property = nullptr;
};

TEST_F(UGLPropertyTest, ValuesWithoutDictionaryOrEmptyWriteTheirRawForm) {
    Property->SetDictionary(QStringLiteral("NOTLOADED"));
    EXPECT_EQ(Element(QStringLiteral("x&y")),
              QStringLiteral("<LAYER><PROPERTY ID=\"7\" Name=\"Main component\"><CONTENT Type=\"Property\" Code=\"\" "
                             "Value=\"x&amp;y\"/></PROPERTY></LAYER>"));
    EXPECT_EQ(Element(QString()), QStringLiteral("<LAYER><PROPERTY ID=\"7\" Name=\"Main component\"/></LAYER>"));
    TCWB_GrammatikType current = TCWB_GrammatikType::gcgrat_unknown;
    TXmlNode parent;
    EXPECT_EQ(TQClass_UGL_Property::PropertyXML(nullptr, QStringLiteral("a"), &parent, 0, current),
              TCWB_GrammatikType::gcgrat_unknown);
    EXPECT_EQ(parent.ChildCount(), 0);
}

TEST_F(UGLPropertyTest, TheElementMirrorsTheParseTree) {
    auto* plus = Dictionary->Params()->AddClassToCollection<TQClass_DictionaryParam>();
    plus->SetParamName(QStringLiteral("$TRPLUS"));
    plus->SetDefaultContent(QStringLiteral("with"));
    EXPECT_EQ(Element(QStringLiteral("a+b,c(d)")),
              QStringLiteral("<LAYER><PROPERTY ID=\"7\" Name=\"Main component\">"
                             "<TRANSITION Code=\"+\" Value=\"with\">"
                             "<CONTENT Code=\"a\" Value=\"long a\"/><CONTENT Code=\"b\" Value=\"long b\"/>"
                             "</TRANSITION><CONTENT Code=\"c\" Value=\"long c\"><ATTRIBUTES>"
                             "<CONTENT Code=\"d\" Value=\"long d\"/>"
                             "</ATTRIBUTES></CONTENT></PROPERTY></LAYER>"));
    EXPECT_EQ(Element(QStringLiteral("a,b")),
              QStringLiteral("<LAYER><PROPERTY ID=\"7\" Name=\"Main component\"><CONTENT Code=\"a\" Value=\"long a\"/>"
                             "<CONTENT Code=\"b\" Value=\"long b\"/></PROPERTY></LAYER>"));
}

TEST_F(UGLPropertyTest, TypesAndNormTextsOfTheCodes) {
    TQClass_DictionaryCode* a = Dictionary->SEARCH_SearchCode(QStringLiteral("a"), false);
    a->CodeTypes()->Types()->AddID(77);
    a->CodeDefs()->LanguageCodeDefNeeded(1)->SetNorm(QStringLiteral("A-norm"));
    const QString element = Element(QStringLiteral("a,b"));
    EXPECT_TRUE(element.contains(QStringLiteral("<CONTENT Type=\"77\" Code=\"a\" Value=\"long a\" Normtext=\"A-norm\"")))
        << element.toStdString();
    EXPECT_TRUE(element.contains(QStringLiteral("<CONTENT Code=\"b\" Value=\"long b\"/>"))) << element.toStdString();
}

// "f" a feminine noun, "g" an adjective that agrees, "h" one that does not (UseGrammar clear).
class UGLGenderTest : public UGLPropertyTest {
protected:
    void SetUp() override {
        UGLPropertyTest::SetUp();
        for (const auto& [code, text, type, use] :
             {std::tuple{"f", "глина", TCWB_GrammatikType::gcgrat_frau, false},
              std::tuple{"g", "серый", TCWB_GrammatikType::gcgrat_man, true},
              std::tuple{"h", "плотный", TCWB_GrammatikType::gcgrat_man, false}}) {
            TQClass_DictionaryCode* entry =
                Dictionary->Codes()->CODE_Add(QLatin1String(code), QString::fromUtf8(text), QString());
            for (quint16 standard : {quint16(1), quint16(22)}) {
                TQClass_DictionaryCodeDef* definition = entry->CodeDefs()->LanguageCodeDefNeeded(standard);
                definition->SetLong(QString::fromUtf8(text));
                definition->Grammar()->SetGrammarType(type);
                definition->Grammar()->SetUseGrammar(use);
            }
        }
        Dictionary->REFRESH_CodesRuntimes();
    }
};

TEST_F(UGLGenderTest, InTheRussianStandardAdjectivesAgreeWithTheFirstNoun) {
    TCWB_GrammatikType current = TCWB_GrammatikType::gcgrat_unknown;
    TCWB_GrammatikType result = TCWB_GrammatikType::gcgrat_unknown;
    const QString element = Element(QStringLiteral("f,g,h"), 22, current, &result);
    EXPECT_TRUE(element.contains(QStringLiteral("Code=\"g\" Value=\"серая\""))) << element.toStdString();
    EXPECT_TRUE(element.contains(QStringLiteral("Code=\"h\" Value=\"плотный\""))) << element.toStdString();
    EXPECT_EQ(result, TCWB_GrammatikType::gcgrat_frau);
    EXPECT_EQ(current, TCWB_GrammatikType::gcgrat_frau);
    // a later property of the layer agrees with the first one's noun and sets no gender of its own
    TCWB_GrammatikType second = TCWB_GrammatikType::gcgrat_unknown;
    const QString later = Element(QStringLiteral("a,b"), 22, current, &second);
    EXPECT_EQ(current, TCWB_GrammatikType::gcgrat_frau);
}

TEST_F(UGLGenderTest, OtherStandardsKeepTheValuesAndFindNoGender) {
    TCWB_GrammatikType current = TCWB_GrammatikType::gcgrat_unknown;
    TCWB_GrammatikType result = TCWB_GrammatikType::gcgrat_man;
    const QString element = Element(QStringLiteral("f,g,h"), 1, current, &result);
    EXPECT_TRUE(element.contains(QStringLiteral("Code=\"g\" Value=\"серый\""))) << element.toStdString();
    EXPECT_EQ(result, TCWB_GrammatikType::gcgrat_unknown);
    EXPECT_EQ(current, TCWB_GrammatikType::gcgrat_unknown);
}

TEST_F(UGLPropertyTest, ValueObjectsGetANewIdentityAndFindNoConfigurationAlone) {
    auto values = CreateRoot<TQClass_UGL_Properties>();
    auto* value = values->AddClassToCollection<TQClass_UGL_Property>();
    value->SetPropertyGUID(7);
    const QString first = value->UGL_PropertyGUID();
    EXPECT_TRUE(first.startsWith(QLatin1Char('{')) && first.endsWith(QLatin1Char('}')));
    values->BuildGUIDS(false);
    EXPECT_NE(value->UGL_PropertyGUID(), first);
    values->BuildGUIDS(true);
    EXPECT_EQ(value->UGL_PropertyGUID(), QString());
    EXPECT_EQ(value->UGL_Conf_PropertyLink(), nullptr);
    EXPECT_EQ(value->PropertyName(), QStringLiteral("7"));
    EXPECT_FALSE(value->MainRequired());
}

} // namespace
