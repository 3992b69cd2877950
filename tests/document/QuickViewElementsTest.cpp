// The quick-view configuration classes of single elements: their numbers and names, the reference list that the
// text elements fill, binding a content configuration by name, and that a reference never outlives its element.
#include "core/TQ_ClassRegistry.h"
#include "document/TQClass_QVC_Elements.h"
#include "document/TQ_GraphicBasic.h"
#include "elements/TQClass_DrawText.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_TextOut.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/FakeGraphicDocument.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"
#include "document/DocumentTestClasses.h"

namespace quarvo::test {
namespace {

// Follows a text element from being listed as configurable to taking the edited text back.
// CollectReferences lets the texts of the fake document enter themselves in References, BuildList
// turns those into names, and BindReference ties Config to one element. From then on the element
// fills Config in QView_PrepareConfigClass and reads it back in QView_DoPropChange. The references
// point at elements owned by the document, so deleting an element has to clear them.
class QuickViewElementsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // The palettes are globals that may already exist from an earlier test, so they are
        // created just when absent.
        if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
        if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
        Document.VisibleLayers = {1};
    }

    // The document owns the new text. Its content is the name plus " text", so a check can tell
    // the element name from the text.
    TQClass_DrawText* Text(const QString& AName, quint8 ALayer, bool AQuick) {
        auto* text = AddTestChild<TQClass_DrawText>(&Document);
        text->GetBasic()->SetLayer(ALayer);
        text->GetBasic()->SetElementName(AName);
        text->GetTextParams()->SetText(AName + QStringLiteral(" text"));
        text->GetTextParams()->SetAllowQuickConfig(AQuick);
        return text;
    }

    // The references of every text for the content configuration, as the document collects them.
    void CollectReferences() {
        // The list is emptied first, or a second call would enter the texts twice. Reference
        // pointers taken from it earlier are invalid afterwards.
        References->FreeAll();
        // The elements are visited in document order, which becomes the order of the references.
        // Whether a text enters itself is its own decision, from its layer and its
        // quick-configuration flag.
        for (TQ_Object* item : Document)
            if (auto* element = dynamic_cast<TQClass_GraphicElementar*>(item))
                element->QView_AddElementReferences(Config.get(), {TQL_OType::QLOT_DrawText}, References.get());
    }

    // Declared before Config and References, so the document is destroyed last, after the objects
    // that point into it.
    std::unique_ptr<TFakeGraphicDocument> DocumentRoot = CreateRoot<TFakeGraphicDocument>();
    TFakeGraphicDocument& Document = *DocumentRoot;
    std::unique_ptr<TQClass_QVC_TextSelElement> Config = CreateRoot<TQClass_QVC_TextSelElement>();
    std::unique_ptr<TQClass_QVC_ElementReferences> References = CreateRoot<TQClass_QVC_ElementReferences>();
};

TEST_F(QuickViewElementsTest, ClassesAndTheirNames) {
    struct Case {
        quint16 Number;
        const char* Name;
        int Image;
        quint16 Message;
    };
    const Case cases[] = {{499, "Content for text elements", 21, 202},
                          {500, "Selection parameter", 119, 203},
                          {491, "Page print number", 58, 202}};
    for (const Case& c : cases) {
        const std::unique_ptr<TQ_Quarvo> config = CreateRoot(QuarvoClassRegistry().GetQuarvoClass(c.Number));
        ASSERT_TRUE(Is<TQClass_QVC_Elementar>(config.get())) << c.Number;
        EXPECT_EQ(config->GetUserClassName(), QString::fromUtf8(c.Name));
        EXPECT_EQ(config->GetImageIndex(), c.Image);
        EXPECT_EQ(config->GetClassChangeMsg(), c.Message);
        EXPECT_EQ(config->StateIndex, 0);
        QString name;
        int image = 0;
        // These classes have a name but no portal parameters, so the result is -1 while the name
        // is still filled in. The parameter list may be null.
        EXPECT_EQ(QVC_GetClassPortalInfo(c.Number, name, image, nullptr), -1);
        EXPECT_EQ(name, QString::fromUtf8(c.Name));
    }
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(1049), TQClass_QVC_ElementReference::Class());
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(1050), TQClass_QVC_ElementReferences::Class());
    EXPECT_EQ(CreateRoot<TQClass_QVC_PrintPageStartNumber>()->StartNumber(), 1);
    auto selection = CreateRoot<TQClass_QVC_SelectionSelElement>();
    selection->SetPortalFrameHTML(QStringLiteral("<div/>"));
    EXPECT_EQ(selection->FrameHTML(), QStringLiteral("<div/>"));
    EXPECT_EQ(selection->SelectorInstance, nullptr);
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        for (const char* name : {"TQClass_QVC_TextSelElement", "TQClass_QVC_SelectionSelElement", "TQClass_QVC_PrintPageStartNumber", "TQClass_QVC_ElementReference", "TQClass_QVC_ElementReferences"})
            EXPECT_FALSE(pair.MissingNames.contains(QLatin1String(name))) << name;
}

TEST_F(QuickViewElementsTest, ReferencesListQuickTextsOfVisibleLayersAndBindByName) {
    TQClass_DrawText* first = Text(QStringLiteral("Title"), 1, true);
    Text(QStringLiteral("Hidden"), 2, true);      // layer not visible
    Text(QStringLiteral("Locked"), 1, false);     // no quick configuration
    TQClass_DrawText* second = Text(QStringLiteral("Title"), 1, true);
    CollectReferences();
    TStringList list;
    // The leftover entry proves that BuildList clears the list before it fills it.
    list.Add(QStringLiteral("stale"));
    References->BuildList(list);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Strings(0), QStringLiteral("Title"));
    EXPECT_EQ(list.Strings(1), QStringLiteral("Title"));
    EXPECT_EQ(References->Reference(0)->ElementarReference(), first);
    EXPECT_EQ(References->Reference(1)->ElementarReference(), second);

    // unbound, no text takes the configuration
    EXPECT_FALSE(first->QView_PrepareConfigClass(Config.get()));
    // binding by name takes the first entry of that name
    const int index = list.IndexOf(QStringLiteral("Title"));
    // Each line carries its reference as the object beside the name. With two texts called Title,
    // IndexOf finds the first line, and so the first element is bound.
    Config->BindReference(*dynamic_cast<TQClass_QVC_ElementReference*>(list.Objects(index)));
    EXPECT_EQ(Config->ElementName(), QStringLiteral("Title"));
    EXPECT_TRUE(Config->References(first));
    // The second text has the same name and is still refused: the bound element counts here, not
    // the name.
    EXPECT_FALSE(second->QView_PrepareConfigClass(Config.get()));
    ASSERT_TRUE(first->QView_PrepareConfigClass(Config.get()));
    EXPECT_EQ(Config->Text(), QStringLiteral("Title text"));
    EXPECT_FALSE(Config->AsRTF());

    Config->SetEditedText(QStringLiteral("New\r\nline  "));
    // A line break of two characters is reduced to the carriage return, and trailing blanks are
    // dropped.
    EXPECT_EQ(Config->Text(), QStringLiteral("New\rline"));
    // Both texts get the same change call, as each decides for itself whether the configuration is
    // bound to it; the unbound one keeps its text.
    first->QView_DoPropChange(Config.get(), 0);
    second->QView_DoPropChange(Config.get(), 0);
    EXPECT_EQ(first->GetTextParams()->Text(), QStringLiteral("New\rline"));
    EXPECT_EQ(second->GetTextParams()->Text(), QStringLiteral("Title text"));
}

TEST_F(QuickViewElementsTest, DeletingOrFreeingTheTextReleasesEveryReference) {
    TQClass_DrawText* deleted = Text(QStringLiteral("A"), 1, true);
    TQClass_DrawText* freed = Text(QStringLiteral("B"), 1, true);
    CollectReferences();
    Config->BindReference(*References->Reference(0));
    auto other = CreateRoot<TQClass_QVC_TextSelElement>();
    other->BindReference(*References->Reference(1));

    // The references are released already at this announcement, while the text is still in the
    // document. Both the bound copy in Config and the entry in the list are cleared, and the other
    // text keeps its own.
    EXPECT_TRUE(deleted->BeforeUserDelete());
    EXPECT_EQ(Config->QVC_ElementReference()->ElementarReference(), nullptr);
    EXPECT_EQ(References->Reference(0)->ElementarReference(), nullptr);
    EXPECT_EQ(References->Reference(1)->ElementarReference(), freed);

    // Here the texts are destroyed without the announcement, so their destruction alone has to
    // clear the references that are left.
    Document.FreeAll();
    EXPECT_EQ(other->QVC_ElementReference()->ElementarReference(), nullptr);
    EXPECT_EQ(References->Reference(1)->ElementarReference(), nullptr);
    // a reference freed before its element leaves nothing behind
    References.reset();
    TQClass_DrawText* late = Text(QStringLiteral("C"), 1, true);
    // This time the reference goes first. When the document frees the text afterwards, the text
    // must no longer know the destroyed reference, or it would write into freed memory.
    other->QVC_ElementReference()->SetReferences(late, late);
    other.reset();
    Document.FreeAll();
    EXPECT_EQ(Config->QVC_ElementReference()->ElementarReference(), nullptr);
}

TEST_F(QuickViewElementsTest, StoredValuesRoundTripWithoutTheirBinding) {
    TQClass_DrawText* text = Text(QStringLiteral("Title"), 1, true);
    Config->SetElementName(QStringLiteral("Title"));
    Config->SetText(QStringLiteral("{\\rtf1 x}"));
    Config->SetAsRTF(true);
    // A live binding is set on purpose before storing. The loaded copy has none, and yet the bytes
    // of both are equal, so the binding leaves no trace in the stream.
    Config->QVC_ElementReference()->SetReferences(text, nullptr);
    const auto loaded = Reloaded(*Config);
    EXPECT_EQ(loaded->ElementName(), QStringLiteral("Title"));
    EXPECT_EQ(loaded->Text(), QStringLiteral("{\\rtf1 x}"));
    EXPECT_TRUE(loaded->AsRTF());
    EXPECT_EQ(loaded->QVC_ElementReference()->ElementarReference(), nullptr);
    EXPECT_EQ(StoredBytes(*loaded), StoredBytes(*Config));
}

} // namespace
} // namespace quarvo::test
