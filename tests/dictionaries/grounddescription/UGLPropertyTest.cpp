// The XML element of a coded property value, written from the SEP3 parse tree of the value over the small SEP3
// dictionaries of the tree's own tests.
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/SEP3TestDictionaries.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "dictionaries/grounddescription/GroundDescriptionTestSupport.h"
#include "dictionaries/grounddescription/TQClass_UGL_Property.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "platform/XmlTree.h"
#include "support/SystemLibraryFixture.h"

#include <QXmlStreamWriter>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The element as text, as the layer's document is written: no declaration, no indentation.
void WriteCompact(const TXmlNode& ANode, QXmlStreamWriter& AWriter) {
    // QXmlStreamWriter takes attributes only while the start tag is still open, so they are
    // written before the first child. An element without children closes itself, as in <PROPERTY
    // .../>. Only names, attributes and children are written.
    AWriter.writeStartElement(ANode.Name);
    for (const TXmlAttribute& attribute : ANode.Attributes()) AWriter.writeAttribute(attribute.Name, attribute.Value);
    for (const auto& child : ANode.Children()) WriteCompact(*child, AWriter);
    AWriter.writeEndElement();
}

// The writer is never told to start a document, so the text begins with the first element and has
// no XML declaration.
QString Compact(const TXmlNode& ANode) {
    QString text;
    QXmlStreamWriter writer(&text);
    // The expected texts are compared character by character, so a line break or an indent between
    // elements would fail them.
    writer.setAutoFormatting(false);
    WriteCompact(ANode, writer);
    return text;
}

// Conf owns the configuration tree and Property is a plain pointer into it, valid as long as Conf
// lives. Dictionary is a plain pointer as well, looked up among the loaded dictionaries.
class UGLPropertyTest : public EmptyDictionaryLibraryTest {
protected:
    void SetUp() override {
        // Must run first: the next line already uses the registration and the folder of the base
        // fixture.
        EmptyDictionaryLibraryTest::SetUp();
        LoadSEP3Dictionaries(*Registration, Folder);
        Dictionary = sep3::LoadedDictionary(QStringLiteral("S3PETRO"));
        // Stops the set-up here, since several tests write to the dictionary through this pointer.
        ASSERT_NE(Dictionary, nullptr);
        Conf = CreateRoot<TQClass_UGL_Conf>();
        // The ID 7 and the name "Main component" come back in the PROPERTY tag of the expected
        // elements, and Body cuts off exactly this tag. A change here has to be made there too.
        Property = AddProperty(*AddStandard(*Conf, 1, "DIN", 1), 7, "Main component", "S3PETRO");
    }

    // The element written below a "LAYER" element, as text without declaration and indentation.
    QString Element(const QString& AValue, quint8 AStandard, TCWB_GrammatikType& ACurrent,
                    TCWB_GrammatikType* AResult = nullptr) {
        // The parent node lives only for this call, so the element is handed back as text and not
        // as a node.
        TXmlNode layer(QStringLiteral("LAYER"));
        // ACurrent goes in and comes out: it carries the gender found so far from one property of
        // a layer to the next. The gender returned by the call itself goes to AResult when the
        // caller wants it.
        const TCWB_GrammatikType result =
            TQClass_UGL_Property::PropertyXML(Property, AValue, &layer, AStandard, ACurrent);
        if (AResult) *AResult = result;
        return Compact(layer);
    }

    // Standard 0 with a fresh, unknown gender that is dropped afterwards, so no value influences
    // the next one.
    QString Element(const QString& AValue) {
        TCWB_GrammatikType current = TCWB_GrammatikType::gcgrat_unknown;
        return Element(AValue, 0, current);
    }

    TQClass_Dictionary* Dictionary = nullptr;
    std::unique_ptr<TQClass_UGL_Conf> Conf;
    TQClass_UGL_Conf_Property* Property = nullptr;
};

TEST_F(UGLPropertyTest, ValuesWithoutDictionaryOrEmptyWriteTheirRawForm) {
    // No dictionary of this name is loaded, so the value can't be parsed. It is written whole,
    // with the type "Property" and an empty code.
    Property->SetDictionary(QStringLiteral("NOTLOADED"));
    // The value is passed unescaped; the ampersand becomes &amp; only when the XML is written.
    EXPECT_EQ(Element(QStringLiteral("x&y")),
              QStringLiteral("<LAYER><PROPERTY ID=\"7\" Name=\"Main component\"><CONTENT Type=\"Property\" Code=\"\" "
                             "Value=\"x&amp;y\"/></PROPERTY></LAYER>"));
    // An empty value still writes its PROPERTY element, but without any CONTENT below it.
    EXPECT_EQ(Element(QString()), QStringLiteral("<LAYER><PROPERTY ID=\"7\" Name=\"Main component\"/></LAYER>"));
    TCWB_GrammatikType current = TCWB_GrammatikType::gcgrat_unknown;
    TXmlNode parent;
    // Without a configuration property nothing is added to the parent and the gender stays
    // unknown.
    EXPECT_EQ(TQClass_UGL_Property::PropertyXML(nullptr, QStringLiteral("a"), &parent, 0, current),
              TCWB_GrammatikType::gcgrat_unknown);
    EXPECT_EQ(parent.ChildCount(), 0);
}

// The body of the PROPERTY element of a value, with the element's own tags cut off.
QString Body(const QString& AElement) {
    const QString open = QStringLiteral("<LAYER><PROPERTY ID=\"7\" Name=\"Main component\">");
    const QString close = QStringLiteral("</PROPERTY></LAYER>");
    // An element of another form comes back uncut, so a failed comparison shows all of it. An
    // empty property, which closes itself and has no end tag, is such a case.
    if (!AElement.startsWith(open) || !AElement.endsWith(close)) return AElement;
    return AElement.mid(open.size(), AElement.size() - open.size() - close.size());
}

// Codes parted by a comma become siblings, a transition encloses the codes it joins, and codes in
// brackets go into ATTRIBUTES of the code before them. For "fS+mS,G(u)" this gives a TRANSITION
// with fS and mS, then G with u nested inside.
TEST_F(UGLPropertyTest, TheElementMirrorsTheParseTree) {
    const struct {
        const char* Value;
        const char* Body;
    } cases[] = {
        {"fS,u",
         "<CONTENT Type=\"Main\" Code=\"fS\" Value=\"Feinsand\" Normtext=\"FS\" Quantity=\"0\"/>"
         "<CONTENT Type=\"Minor\" Code=\"u\" Value=\"schluffig\" Normtext=\"U\" Quantity=\"0\"/>"},
        {"fS+mS,G(u)",
         "<TRANSITION Code=\"+\" Value=\" und \">"
         "<CONTENT Type=\"Main\" Code=\"fS\" Value=\"Feinsand\" Normtext=\"FS\" Quantity=\"0\"/>"
         "<CONTENT Type=\"Main\" Code=\"mS\" Value=\"Mittelsand\" Normtext=\"MS\" Quantity=\"0\"/></TRANSITION>"
         "<CONTENT Type=\"Main\" Code=\"G\" Value=\"Kies\" Normtext=\"G\" Quantity=\"0\"><ATTRIBUTES>"
         "<CONTENT Type=\"Minor\" Code=\"u\" Value=\"schluffig\" Normtext=\"U\" Quantity=\"0\"/>"
         "</ATTRIBUTES></CONTENT>"},
        {"mS-gS",
         "<TRANSITION Code=\"-\" Value=\" bis \">"
         "<CONTENT Type=\"Main\" Code=\"mS\" Value=\"Mittelsand\" Normtext=\"MS\" Quantity=\"0\"/>"
         "<CONTENT Type=\"Main\" Code=\"gS\" Value=\"Grobsand\" Normtext=\"GS\" Quantity=\"0\"/></TRANSITION>"},
        // a "/" transition without a word of its own in the dictionary
        {"mS/gS",
         "<TRANSITION Code=\"/\" Value=\"\">"
         "<CONTENT Type=\"Main\" Code=\"mS\" Value=\"Mittelsand\" Normtext=\"MS\" Quantity=\"0\"/>"
         "<CONTENT Type=\"Main\" Code=\"gS\" Value=\"Grobsand\" Normtext=\"GS\" Quantity=\"0\"/></TRANSITION>"},
        // the quantity digit is written apart from the code; a code without type has no Type
        {"fS2,o",
         "<CONTENT Type=\"Main\" Code=\"fS\" Value=\"stark Feinsand\" Normtext=\"FS\" Quantity=\"2\"/>"
         "<CONTENT Code=\"o\" Value=\"ohne Typ\" Normtext=\"O\" Quantity=\"0\"/>"},
        // a code the dictionary lacks keeps its text and gets neither normative text nor quantity
        {"xyz", "<CONTENT Code=\"xyz\" Value=\"xyz\"/>"},
    };
    // The value is added to the message because all cases share one check, and the loop goes on
    // after a failure.
    for (const auto& c : cases)
        EXPECT_EQ(Body(Element(QString::fromUtf8(c.Value))), QString::fromUtf8(c.Body)) << c.Value;
}

TEST_F(UGLPropertyTest, WithoutADefinitionOfTheStandardNoNormTextOrQuantity) {
    TCWB_GrammatikType current = TCWB_GrammatikType::gcgrat_unknown;
    // With standard 3 the digit is still split from the code: "fS2" gives Code "fS", although no
    // Quantity is written for the 2.
    const QString element = Body(Element(QStringLiteral("fS2"), 3, current));
    EXPECT_FALSE(element.contains(QStringLiteral("Normtext"))) << element.toStdString();
    EXPECT_FALSE(element.contains(QStringLiteral("Quantity"))) << element.toStdString();
    EXPECT_TRUE(element.contains(QStringLiteral("Code=\"fS\""))) << element.toStdString();
}

TEST_F(UGLPropertyTest, ACodeFoundWithItsMarkWritesItsOwnNormText) {
    // the dictionary has the code "fS?" beside "fS": the text fS? is that code, not fS with a mark
    Dictionary->Codes()->CODE_Add(QStringLiteral("fS?"), QStringLiteral("Feinsand fraglich"), QStringLiteral("FS?"))
        ->CodeTypes()->Types()->AddID(1);
    // The code was added after the dictionary had been loaded, so the runtime data of the codes is
    // rebuilt before the value is parsed.
    Dictionary->REFRESH_CodesRuntimes();
    // The mark leaves the Code, which is "fS", and follows the long text as "fraglich?". Only the
    // normative text "FS?" keeps it as part of the code, which tells this entry from plain fS with
    // "FS".
    EXPECT_EQ(Body(Element(QStringLiteral("fS?"))),
              QStringLiteral("<CONTENT Type=\"Main\" Code=\"fS\" Value=\"Feinsand fraglich?\" Normtext=\"FS?\" "
                             "Quantity=\"0\"/>"));
}

// With concatenation the record holds the first code of the value: its normative text and the quantity are written.
TEST_F(UGLPropertyTest, ConcatenatedCodesWriteTheNormTextOfTheFirstCode) {
    // Set for this test only and before the value is parsed; with it "fSmS" is written as one
    // CONTENT with both codes in its Code.
    Dictionary->Description()->SetItemOption(3, 6, true);
    const QString element = Body(Element(QStringLiteral("fSmS")));
    // Start and end are checked apart, which leaves the Value between them open. Of the normative
    // texts FS and MS only the first appears.
    EXPECT_TRUE(element.startsWith(QStringLiteral("<CONTENT Type=\"Main\" Code=\"fSmS\" "))) << element.toStdString();
    EXPECT_TRUE(element.endsWith(QStringLiteral(" Normtext=\"FS\" Quantity=\"0\"/>"))) << element.toStdString();
}

// "f" a feminine noun, "g" an adjective that agrees, "h" one that does not (UseGrammar clear).
class UGLGenderTest : public UGLPropertyTest {
protected:
    void SetUp() override {
        // Loads the dictionary that the codes are added to, so it has to come first.
        UGLPropertyTest::SetUp();
        for (const auto& [code, text, type, use] :
             {std::tuple{"f", "глина", TCWB_GrammatikType::gcgrat_frau, false},
              std::tuple{"g", "серый", TCWB_GrammatikType::gcgrat_man, true},
              std::tuple{"h", "плотный", TCWB_GrammatikType::gcgrat_man, false}}) {
            TQClass_DictionaryCode* entry =
                Dictionary->Codes()->CODE_Add(QLatin1String(code), QString::fromUtf8(text), QString());
            // Both standards get the same texts and grammar. What differs between the two gender
            // tests therefore comes from the standard alone.
            for (quint16 standard : {quint16(5), quint16(22)}) {
                TQClass_DictionaryCodeDef* definition = entry->CodeDefs()->LanguageCodeDefNeeded(standard);
                definition->SetLong(QString::fromUtf8(text));
                definition->Grammar()->SetGrammarType(type);
                // The flag is also clear for the noun "f", which still gives its gender to the
                // others. It decides whether a word is changed, not whether its gender counts.
                definition->Grammar()->SetUseGrammar(use);
            }
        }
        Dictionary->REFRESH_CodesRuntimes();
    }
};

TEST_F(UGLGenderTest, InTheRussianStandardAdjectivesAgreeWithTheFirstNoun) {
    TCWB_GrammatikType current = TCWB_GrammatikType::gcgrat_unknown;
    TCWB_GrammatikType result = TCWB_GrammatikType::gcgrat_unknown;
    // "f" sets the feminine gender, "g" changes from "серый" to "серая", and "h" keeps "плотный"
    // because its flag is clear.
    const QString element = Element(QStringLiteral("f,g,h"), 22, current, &result);
    EXPECT_TRUE(element.contains(QStringLiteral("Code=\"g\" Value=\"серая\""))) << element.toStdString();
    EXPECT_TRUE(element.contains(QStringLiteral("Code=\"h\" Value=\"плотный\""))) << element.toStdString();
    EXPECT_EQ(result, TCWB_GrammatikType::gcgrat_frau);
    EXPECT_EQ(current, TCWB_GrammatikType::gcgrat_frau);
    // a later property of the layer agrees with the first one's noun and sets no gender of its own
    TCWB_GrammatikType second = TCWB_GrammatikType::gcgrat_unknown;
    // The same variable is passed in again, as for the second property of one layer; "fS" must not
    // replace the gender found before.
    const QString later = Element(QStringLiteral("fS,u"), 22, current, &second);
    EXPECT_EQ(current, TCWB_GrammatikType::gcgrat_frau);
}

TEST_F(UGLGenderTest, OtherStandardsKeepTheValuesAndFindNoGender) {
    TCWB_GrammatikType current = TCWB_GrammatikType::gcgrat_unknown;
    // Starts with a gender on purpose, so that the unknown gender expected below must have been
    // set by the call.
    TCWB_GrammatikType result = TCWB_GrammatikType::gcgrat_man;
    const QString element = Element(QStringLiteral("f,g,h"), 5, current, &result);
    EXPECT_TRUE(element.contains(QStringLiteral("Code=\"g\" Value=\"серый\""))) << element.toStdString();
    EXPECT_EQ(result, TCWB_GrammatikType::gcgrat_unknown);
    EXPECT_EQ(current, TCWB_GrammatikType::gcgrat_unknown);
}

TEST_F(UGLPropertyTest, ValueObjectsGetANewIdentityAndFindNoConfigurationAlone) {
    auto values = CreateRoot<TQClass_UGL_Properties>();
    // The collection is a root of its own with no configuration above it, so the link to the
    // configuration property can't be found.
    auto* value = values->AddClassToCollection<TQClass_UGL_Property>();
    value->SetPropertyGUID(7);
    // The identity is a text in braces, apart from the number 7 set before, which stays the same
    // when the identity changes.
    const QString first = value->UGL_PropertyGUID();
    EXPECT_TRUE(first.startsWith(QLatin1Char('{')) && first.endsWith(QLatin1Char('}')));
    // With false each call gives a new identity, with true it is cleared to an empty text.
    values->BuildGUIDS(false);
    EXPECT_NE(value->UGL_PropertyGUID(), first);
    values->BuildGUIDS(true);
    EXPECT_EQ(value->UGL_PropertyGUID(), QString());
    EXPECT_EQ(value->UGL_Conf_PropertyLink(), nullptr);
    // Without a configuration the number itself serves as the name.
    EXPECT_EQ(value->PropertyName(), QStringLiteral("7"));
    EXPECT_FALSE(value->MainRequired());
}

} // namespace
