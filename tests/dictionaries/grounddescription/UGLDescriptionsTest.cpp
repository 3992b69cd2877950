// The generated layer texts: the XML document of layers, sample layers and sub-layers, the transformation by the
// standard's style sheets (compared with libxslt's command-line processor), the choice of the style, user-written
// texts, failing and unsafe sheets that leave the old text, and the borehole's full-text macro.
#include "GroundDescriptionTestModel.h"

#include "dictionaries/SEP3TestDictionaries.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "platform/Format.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Wrats a template body into a complete XSLT 1.0 sheet with text output, so results carry no XML
// declaration. ANamespaces is pasted into the opening tag and must start with a space. The raw
// strings need their own delimiter because XPath calls followed by a quote would end a plain one.
QByteArray TextSheet(const QByteArray& ABody, const QByteArray& ANamespaces = {}) {
    return R"x(<?xml version="1.0" encoding="UTF-8"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform")x" +
           ANamespaces + R"x(><xsl:output method="text"/>)x" + ABody + "</xsl:stylesheet>";
}

// "M 0.00-2.00m Soil" for a main layer, "S at 1.50m" or "S 0.50-1.00m" for a sub-layer.
const QByteArray MainSheet = TextSheet(
    R"x(<xsl:template match="/MAINLAYER">M <xsl:value-of select="concat(@From, '-', @To, @Unit)"/>)x"
    R"x(<xsl:for-each select="INTERBEDDING/GROUNDTYPE"><xsl:value-of select="concat(' ', @Name)"/></xsl:for-each>)x"
    R"x(</xsl:template>)x");
// The presence of At decides the wording. A missing From or To counts as an empty string in
// concat, so a sub-layer with only a bottom of 2.50 would read "S -2.50m".
const QByteArray SubSheet = TextSheet(
    R"x(<xsl:template match="/SUBLAYER">S <xsl:choose><xsl:when test="@At">at <xsl:value-of select="concat(@At, @Unit)"/>)x"
    R"x(</xsl:when><xsl:otherwise><xsl:value-of select="concat(@From, '-', @To, @Unit)"/></xsl:otherwise></xsl:choose>)x"
    R"x(</xsl:template>)x");

// Gives the tests a configuration whose first standard holds known style sheets, so an expected
// description can be worked out from the sheet and the depths.
class GroundDescriptionTextsTest : public GroundDescriptionModelTest {
protected:
    // The base set-up runs first, then the configuration is looked up. Both results are used
    // without a null check, so GDTAB must exist and have at least one standard.
    void SetUp() override {
        GroundDescriptionModelTest::SetUp();
        Conf = QuarvoUGLConfigs->FindUGL(QStringLiteral("GDTAB"));
        Din = Conf->Standard(0);
        // The default set has an empty macro name; it is the one used when no special style
        // matches.
        SetSheets(*Din->UGL_Conf_TransStyleSheets(), "Default", "", MainSheet, SubSheet);
        // Generated descriptions are stamped with this GUID, which lets a test tell which
        // configuration version wrote them.
        Conf->VersionHistory()->SetStreamGUID(QStringLiteral("{VERSION-1}"));
    }

    // Names are read as Latin-1 and sheets as UTF-8, so umlauts or other special characters belong
    // in the sheets only.
    static void SetSheets(TQClass_UGL_Conf_TransStyleSheets& ASet, const char* AName, const char* AMacro,
                          const QByteArray& AMain, const QByteArray& ASub) {
        ASet.SetName(QLatin1String(AName));
        ASet.SetMacroName(QLatin1String(AMacro));
        ASet.MainLayerXSL()->SetContent(QString::fromUtf8(AMain));
        ASet.SubLayerXSL()->SetContent(QString::fromUtf8(ASub));
    }
    // The main sheet of an added style prints one fixed word, so the resulting description reveals
    // which style was chosen. AMainText goes into the sheet unescaped and must be valid XML text.
    TQClass_UGL_Conf_TransStyleSheets* AddStyle(const char* AName, const char* AMacro, const char* AMainText) const {
        auto* set = Din->UGL_Conf_ExtendedTransStyleSheets()->AddClassToCollection<TQClass_UGL_Conf_TransStyleSheets>();
        SetSheets(*set, AName, AMacro,
                  TextSheet(QByteArray("<xsl:template match=\"/\">") + AMainText + "</xsl:template>"), SubSheet);
        return set;
    }
    // The properties are prepared with the same ID right after it is set; only then can a test
    // read or fill them by index.
    static TQClass_UGL_GroundType* SetGroundType(TQClass_UGL_Layer& ALayer, quint16 AID) {
        TQClass_UGL_GroundType* type = ALayer.UGL_Description()->MainGroundType();
        type->SetGroundTypeID(AID);
        type->PrepareNeededProperties(AID, true);
        return type;
    }
    static QString Document(TQClass_UGL_Borehole& ABorehole, TQ_Quarvo* ALayer) {
        return QString::fromUtf8(ABorehole.UGLXMLDocument(ALayer, 0));
    }

    // Both point into the loaded configuration and are not freed here. They are null until SetUp
    // has run.
    TQClass_UGL_Conf* Conf = nullptr;
    TQClass_UGL_Conf_Standard* Din = nullptr;
};

// The documents continue directly after this declaration, without a line break, which the
// comparisons by whole string and by beginning rely on.
const QString Declaration = QStringLiteral(R"x(<?xml version="1.0" encoding="UTF-8"?>)x");

} // namespace

TEST_F(GroundDescriptionTextsTest, SampleLayerDocumentHasAbsoluteAndRelativeDepths) {
    Table = NewTable(false); // both depth fields with 2 decimals
    AddDepthField(*Table, "DEPTHTO", 2);
    AddDepthField(*Table, "SMPLENGTH", 2);
    // GD is the ground description inside Table, so it has to be fetched again once Table is
    // replaced.
    GD = static_cast<TQClass_UGL_ObjectGroundDescription*>(Table->TableClassData());
    TQClass_UGL_Borehole* borehole = AddBorehole("$FIELD$");
    TQClass_UGL_Sample* sample = AddSample(*borehole, 1.5, 2.1);
    AddLayer(*sample->LayerData(), 0.2);
    // Inside the sample this layer runs from 0.2 to 0.6, which becomes the offsets. Adding the
    // sample top of 1.5 gives the absolute depths 1.70 and 2.10.
    TQClass_UGL_Layer* layer = AddLayer(*sample->LayerData(), 0.6);
    TQClass_UGL_GroundType* type = SetGroundType(*layer, 2);
    // Index 1 is the second property, Weathering. The first, Colour, stays empty to show that it
    // is still written, but without content.
    type->UGL_Properties()->Property(1)->SetPropValue(QStringLiteral("fresh"));
    // The values in link order, the one without text empty; an unknown ground type writes nothing.
    EXPECT_EQ(Document(*borehole, layer),
              Declaration +
                  R"x(<MAINLAYER From="1.70" To="2.10" Unit="m" Offset_From="0.20" Offset_To="0.60" Offset_Unit="m">)x"
                  R"x(<INTERBEDDING Code="no" Value="no"><GROUNDTYPE ID="2" Code="" Name="Rock">)x"
                  R"x(<PROPERTY ID="8" Name="Colour"/><PROPERTY ID="9" Name="Weathering"><CONTENT Type="Property" Code="" Value="fresh"/></PROPERTY>)x"
                  R"x(</GROUNDTYPE></INTERBEDDING></MAINLAYER>)x" + QLatin1Char('\n'));
    type->SetGroundTypeID(44);
    EXPECT_FALSE(Document(*borehole, layer).contains(QStringLiteral("GROUNDTYPE")));
}

// The interbedded code is written and named in its plain text, not in its normative short text.
TEST_F(GroundDescriptionTextsTest, TheInterbeddingIsWrittenAndNamedInItsPlainText) {
    auto inter = CreateRoot<TQClass_Dictionary>();
    inter->Description()->SetDescriptor(QStringLiteral("INTER"));
    inter->Description()->SetDisplayName(QStringLiteral("INTER"));
    inter->Description()->SetDefaultStandard(5);
    // The code, its text and its short text all differ, so a mix-up of the three would show in the
    // document or in the name.
    inter->Codes()->CODE_Add(QStringLiteral("wl"), QStringLiteral("alternating"), QStringLiteral("W"));
    // The runtime data is refreshed after the code is added and before the dictionary is handed
    // over.
    inter->REFRESH_CodesRuntimes();
    std::vector<std::unique_ptr<TQClass_Dictionary>> dictionaries;
    // Ownership moves into the vector, and inter is null from here on.
    dictionaries.push_back(std::move(inter));
    LoadSEP3Dictionaries(*Registration, Folder, dictionaries);
    // Stops the test if the dictionary did not load, because the checks below would then fail for
    // an unrelated reason.
    ASSERT_NE(Registration->GetDictionaryByDescriptor(QStringLiteral("INTER")), nullptr);

    TQClass_UGL_Borehole* borehole = AddBorehole("$FIELD$");
    TQClass_UGL_Layer* layer = AddLayer(*borehole->LayerData(), 3.0);
    layer->UGL_Description()->SetInterbeddedCode(QStringLiteral("wl"));
    layer->UGL_Description()->CheckGroundTypeCount();
    const QString document = Document(*borehole, layer);
    EXPECT_TRUE(document.contains(QStringLiteral(R"x(<INTERBEDDING Code="wl" Value="alternating")x")))
        << document.toStdString();
    // The trailing space in the expected beginning shows that more text follows the interbedding
    // in the name.
    EXPECT_TRUE(borehole->LayerData()->LayerUserClassName(layer->UGL_Description()).startsWith(
        QStringLiteral("alternating ")))
        << borehole->LayerData()->LayerUserClassName(layer->UGL_Description()).toStdString();
}

TEST_F(GroundDescriptionTextsTest, SubLayerDepthAttributes) {
    TQClass_UGL_Borehole* borehole = AddBorehole("$FIELD$");
    TQClass_UGL_Layer* layer = AddLayer(*borehole->LayerData(), 3.0);
    struct Case {
        bool At, TopDefined, BottomDefined;
        const char* Element;
    };
    // In the first row At is written although the top is marked as undefined, and the defined
    // bottom is dropped. Without any depth the unit is left out as well.
    const Case cases[] = {
        {true, false, true, R"x(<SUBLAYER At="1.25" Unit="m">)x"},
        {false, true, true, R"x(<SUBLAYER From="1.25" To="2.50" Unit="m">)x"},
        {false, false, true, R"x(<SUBLAYER To="2.50" Unit="m">)x"},
        {false, true, false, R"x(<SUBLAYER From="1.25" Unit="m">)x"},
        {false, false, false, R"x(<SUBLAYER>)x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Element);
        // The depths stay 1.25 and 2.5 in every row; only the flags change, so differences in the
        // element come from the flags alone.
        TQClass_UGL_SubLayer* subLayer = AddSubLayer(*layer, c.At, 1.25, c.TopDefined, 2.5, c.BottomDefined);
        const QString document = Document(*borehole, subLayer);
        // The expected element includes its closing bracket, so an extra attribute would fail the
        // comparison.
        EXPECT_TRUE(document.startsWith(Declaration + QString::fromUtf8(c.Element))) << document.toStdString();
        EXPECT_TRUE(document.contains(QStringLiteral(R"x(<INTERBEDDING Code="no")x")));
        // The sub-layer is part of its main layer's document.
        EXPECT_TRUE(Document(*borehole, layer).contains(QString::fromUtf8(c.Element)));
        // The next row starts with a layer without sub-layers. The pointer subLayer must not be
        // used after this.
        layer->UGL_SubLayers()->FreeAll();
    }
}

TEST_F(GroundDescriptionTextsTest, GeneratedTextIsTheCommandLineProcessorsOutput) {
    TQClass_UGL_Borehole* borehole = AddBorehole("$FIELD$");
    TQClass_UGL_Layer* layer = AddLayer(*borehole->LayerData(), 2.0);
    SetGroundType(*layer, 1);
    TQClass_UGL_SubLayer* subLayer = AddSubLayer(*layer, true, 1.5, true, 0, false);
    // One call on the borehole writes the texts of the layer and of its sub-layer.
    borehole->GenerateDescriptionComplete(false);
    // The sheet joins From, To and Unit to "0.00-2.00m" and then adds a space and the name of each
    // ground type, here "Soil" for ID 1.
    EXPECT_EQ(layer->Description(), QStringLiteral("M 0.00-2.00m Soil"));
    EXPECT_EQ(layer->UGL_LayerStreamGUID(), QStringLiteral("{VERSION-1}"));
    EXPECT_EQ(subLayer->Description(), QStringLiteral("S at 1.50m"));
    EXPECT_EQ(subLayer->UGL_SubLayerStreamGUID(), QStringLiteral("{VERSION-1}"));

    const QString xsltproc = QStandardPaths::findExecutable(QStringLiteral("xsltproc"));
    // The fixed texts above have been checked by now; only the comparison with the external
    // program is skipped.
    if (xsltproc.isEmpty()) GTEST_SKIP() << "xsltproc is not installed (./dev installs it): nothing to compare with";
    QTemporaryDir dir;
    // A failed ASSERT leaves only this lambda, not the test, and needs it to return nothing. The
    // file is closed when the lambda ends, so the content is on disk before the program reads it.
    auto write = [&](const char* AName, const QByteArray& ABytes) {
        QFile file(dir.filePath(QLatin1String(AName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ABytes);
    };
    write("layer.xml", borehole->UGLXMLDocument(layer, 0));
    write("main.xsl", MainSheet);
    QProcess process;
    // The program expects the style sheet first and the document second.
    process.start(xsltproc, {dir.filePath(QStringLiteral("main.xsl")), dir.filePath(QStringLiteral("layer.xml"))});
    // The exit code and the output are complete only once the process has ended, hence the ASSERT
    // with a limit of 30 seconds.
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()), layer->Description());
}

TEST_F(GroundDescriptionTextsTest, StyleChoice) {
    // Each set prints its own word, and the macro names STRAT, lower and MAIN are what a style
    // reference is compared with.
    AddStyle("Stratigraphy", "STRAT", "strat");
    AddStyle("Lower", "lower", "lower");
    AddStyle("Main", "MAIN", "main");
    TQClass_UGL_Borehole* typed = AddBorehole("$FIELD$"); // its description type names the style "MAIN"
    TQClass_UGL_Layer* typedLayer = AddLayer(*typed->LayerData(), 1.0);
    struct Case {
        const char* UserStyle;
        const char* TypeStyle;
        const char* Text;
    };
    // The wanted name is converted to upper case before the comparison: "strat" finds STRAT, while
    // "lower" becomes LOWER and misses the set named lower. A name without match falls back to the
    // default set instead of failing.
    const Case cases[] = {
        {"strat", "MAIN", "main"},      // the description type's style wins over the user's
        {"strat", "", "M 0.00-1.00m"},  // an empty style of the description type is the default set
        {"", "strat", "strat"},         // names are compared in upper case
        {"", "lower", "M 0.00-1.00m"},  // a set's own name is not converted
        {"", "none", "M 0.00-1.00m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // The user's styles are kept per standard, with the standard's ID as a text key.
        Conf->UserTranslationStyles()->SetValues(QStringLiteral("2"), QLatin1String(c.UserStyle));
        typed->UGL_Config_DescriptionType()->SetDescriptionTypeStylesheetRef(QLatin1String(c.TypeStyle));
        // The text is generated again in every row, since changing a style reference does not
        // touch a description already written.
        typedLayer->GenerateDescription();
        EXPECT_EQ(typedLayer->Description(), QLatin1String(c.Text));
    }
    // Without description type the user's style of the standard is used.
    Conf->UserTranslationStyles()->SetValues(QStringLiteral("2"), QStringLiteral("strat"));
    TQClass_UGL_Borehole* plain = AddBorehole("");
    // A borehole without description type gets its standard set directly; ID 2 matches the key of
    // the user's style above.
    plain->SetStandardID(2);
    TQClass_UGL_Layer* plainLayer = AddLayer(*plain->LayerData(), 1.0);
    plainLayer->GenerateDescription();
    EXPECT_EQ(plainLayer->Description(), QStringLiteral("strat"));
    // The search goes by macro name but the result is identified by its display name. Unlike the
    // generation of a text, the search returns null when nothing matches and does not fall back to
    // the default set.
    EXPECT_EQ(typed->FindSpecialTranslationStyle(QStringLiteral("Strat"))->Name(), QStringLiteral("Stratigraphy"));
    EXPECT_EQ(typed->FindSpecialTranslationStyle(QStringLiteral("lower")), nullptr);
}

TEST_F(GroundDescriptionTextsTest, UserWrittenTextIsReplacedOnlyOnRequest) {
    TQClass_UGL_Borehole* borehole = AddBorehole("$FIELD$");
    TQClass_UGL_Layer* layer = AddLayer(*borehole->LayerData(), 2.0, "my own words");
    layer->SetUserDefinedDescription(true);
    TQClass_UGL_SubLayer* subLayer = AddSubLayer(*layer, true, 1.0, true, 0, false);
    subLayer->SetDescription(QStringLiteral("my remark"));
    subLayer->SetUserDefinedDescription(true);
    // For a user-written text the request is only noted in MustCalcDescription; the words stay.
    SetGroundType(*layer, 1)->CheckCalcDescription(); // a ground-type change asks for a new text
    subLayer->CheckAutoCalcDescription();
    // With false, user-written texts are passed over and their flags remain set, so the pending
    // request is not lost.
    borehole->GenerateDescriptionComplete(false);
    EXPECT_EQ(layer->Description(), QStringLiteral("my own words"));
    EXPECT_TRUE(layer->MustCalcDescription);
    EXPECT_EQ(subLayer->Description(), QStringLiteral("my remark"));
    EXPECT_TRUE(subLayer->MustCalcDescription);

    // With true, they are overwritten, and both flags are cleared because the text is now
    // generated and up to date.
    borehole->GenerateDescriptionComplete(true);
    EXPECT_EQ(layer->Description(), QStringLiteral("M 0.00-2.00m Soil"));
    EXPECT_FALSE(layer->UserDefinedDescription());
    EXPECT_FALSE(layer->MustCalcDescription);
    EXPECT_EQ(subLayer->Description(), QStringLiteral("S at 1.00m"));
    EXPECT_FALSE(subLayer->UserDefinedDescription());
    EXPECT_FALSE(subLayer->MustCalcDescription);

    // A deeper bottom moves the next layer's top: its text follows.
    TQClass_UGL_Layer* next = AddLayer(*borehole->LayerData(), 4.0);
    // The first text is made with the top at 2.00. When 2.50 appears later, it can only come from
    // the update started by the layer above.
    next->GenerateDescription();
    // Setting the bottom does not renew the neighbour's text; the call after it does that. There
    // is no ground type on the next layer, so its text ends after the unit.
    layer->SetBottom(2.5);
    layer->CheckAutoCalcDescriptionNextLayer();
    EXPECT_EQ(next->Description(), QStringLiteral("M 2.50-4.00m"));
}

TEST_F(GroundDescriptionTextsTest, FailingSheetRaisesWithItsLineAndKeepsTheText) {
    QTemporaryDir dir;
    QFile secret(dir.filePath(QStringLiteral("secret.xml")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("<s>secret text</s>");
    // Closed before the sheets run, so the content is on disk and a sheet that did read the file
    // would deliver the text.
    secret.close();
    const QString oldCurrent = QDir::currentPath();
    // The sheets use relative names, so the working directory is set to the place where secret.xml
    // lies and where out.txt would appear.
    QDir::setCurrent(dir.path());
    // Declares the prefix and also marks it as an extension, so the processor takes exsl:document
    // for an instruction and not for plain output. The leading space separates it from the
    // attribute before.
    const QByteArray exsl = R"x( xmlns:exsl="http://exslt.org/common" extension-element-prefixes="exsl")x";
    struct Case {
        const char* Name;
        QByteArray Sheet;
    };
    // One sheet cannot be parsed, one tries to read another file and one tries to write a file.
    // The three have to end in the same kind of error.
    const Case cases[] = {
        {"not well-formed", "<xsl:stylesheet version=\"1.0\""},
        {"document() beside it",
         TextSheet(R"x(<xsl:template match="/"><xsl:value-of select="document('secret.xml')"/></xsl:template>)x")},
        {"exsl:document",
         TextSheet(R"x(<xsl:template match="/"><exsl:document href="out.txt" method="text">x</exsl:document></xsl:template>)x",
                   exsl)},
    };
    TQClass_UGL_Borehole* borehole = AddBorehole("$FIELD$");
    // The old texts are set beforehand, so a description that is emptied or half written on
    // failure would be noticed.
    TQClass_UGL_Layer* layer = AddLayer(*borehole->LayerData(), 2.0, "old text");
    TQClass_UGL_SubLayer* subLayer = AddSubLayer(*layer, true, 1.0, true, 0, false);
    subLayer->SetDescription(QStringLiteral("old remark"));
    TQClass_UGL_Conf_TransStyleSheets* set = Din->UGL_Conf_TransStyleSheets();
    // The name and the macro name of the set appear in the error text, as "Default (DEF)".
    set->SetName(QStringLiteral("Default"));
    set->SetMacroName(QStringLiteral("DEF"));
    const QString description = QStringLiteral("\r\n\r\n") + GetText(3946) + QStringLiteral(": DIN\r\nStylesheet: Default (DEF)\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The faulty sheet goes into the main or the sub-layer slot in turn, while the other slot
        // keeps a working one.
        for (bool sub : {false, true}) {
            (sub ? set->SubLayerXSL() : set->MainLayerXSL())->SetContent(QString::fromUtf8(c.Sheet));
            try {
                if (sub)
                    subLayer->GenerateDescription();
                else
                    layer->GenerateDescription();
                // Reached only if the generation returned without raising.
                ADD_FAILURE() << "no error";
            } catch (const EQuarvoError& E) {
                // The expected line names the standard, the set and the kind of sheet, main or
                // sub-layer, and ends with a colon.
                const QString line = Format(GetText(4230), {description + GetText(sub ? 2660 : 2659) +
                                                            QStringLiteral("\r\n\r\n")}) + QLatin1Char(':');
                // At least one more entry must come with that line, which is expected last in the
                // list.
                ASSERT_GE(E.Errors().Count(), 2);
                EXPECT_EQ(E.Errors().Strings(E.Errors().Count() - 1), line);
                // The message must not quote the content of the file the sheet asked for.
                EXPECT_FALSE(E.Message.contains(QStringLiteral("secret text")));
            }
            (sub ? set->SubLayerXSL() : set->MainLayerXSL())->SetContent(QString::fromUtf8(sub ? SubSheet : MainSheet));
        }
        EXPECT_EQ(layer->Description(), QStringLiteral("old text"));
        EXPECT_EQ(subLayer->Description(), QStringLiteral("old remark"));
        // The sheet that writes a file must leave nothing behind.
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.txt"))));
    }
    // The working directory belongs to the whole process, so it is put back before the temporary
    // directory is removed and other tests run.
    QDir::setCurrent(oldCurrent);
}

TEST_F(GroundDescriptionTextsTest, DefaultMacro) {
    // The built-in macro, expected whenever neither the description type nor the standard supplies
    // one.
    const QString repeat = QStringLiteral(u"$GEOLDESC$\\§\\$GEOLDESC$§");
    TQClass_UGL_Borehole* typed = AddBorehole("$FIELD$");
    TQClass_UGL_Conf_DescriptionType* type = typed->UGL_Config_DescriptionType();
    type->SetBoreholeFullTextMacro(QStringLiteral("$TYPEMACRO$"));
    // The macro of the description type is meant for language 1.
    type->SetTranslateTRC(1);
    EXPECT_EQ(typed->GetDefaultMacro(1), QStringLiteral("$TYPEMACRO$"));
    EXPECT_EQ(typed->GetDefaultMacro(4), QStringLiteral("$TYPEMACRO$")); // no default macro of that language
    auto* english = Din->UGL_Conf_DefaultMacros()->AddClassToCollection<TQClass_UGL_Conf_DefaultMacro>();
    english->SetTranslateLanguage(4);
    english->SetFullTextMacro(QStringLiteral("$ENGLISH$"));
    auto* own = Din->UGL_Conf_DefaultMacros()->AddClassToCollection<TQClass_UGL_Conf_DefaultMacro>();
    own->SetTranslateLanguage(1); // the standard's class language
    own->SetFullTextMacro(QStringLiteral("$OWN$"));
    // For language 4 the standard's own macro now replaces the one of the description type, which
    // had only filled the gap.
    EXPECT_EQ(typed->GetDefaultMacro(4), QStringLiteral("$ENGLISH$"));
    // In the type's own language its macro wins, even though the standard has one for language 1
    // too.
    EXPECT_EQ(typed->GetDefaultMacro(1), QStringLiteral("$TYPEMACRO$"));
    // Language 0 leads to the macro in the standard's class language, 1, and passes over the
    // description type.
    EXPECT_EQ(typed->GetDefaultMacro(0), QStringLiteral("$OWN$"));
    type->SetBoreholeFullTextMacro(QString());
    // With the type's macro empty, language 1 gives the built-in macro and not "$OWN$".
    EXPECT_EQ(typed->GetDefaultMacro(1), repeat);

    TQClass_UGL_Borehole* plain = AddBorehole("");
    plain->SetStandardID(2);
    // Without a description type the standard's macro for the language is used, and the built-in
    // one if there is none, as for language 9.
    EXPECT_EQ(plain->GetDefaultMacro(4), QStringLiteral("$ENGLISH$"));
    EXPECT_EQ(plain->GetDefaultMacro(9), repeat);
    // With an ID that matches no standard there are no macros to search, so even language 4 gets
    // the built-in one.
    plain->SetStandardID(77);
    EXPECT_EQ(plain->GetDefaultMacro(4), repeat);
}
