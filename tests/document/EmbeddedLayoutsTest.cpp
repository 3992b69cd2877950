// Embedded layouts: loaded onto a layer of their own behind or in front of the document's elements, refused when
// they embed the layout itself (directly, through others, or in a cycle beside it), kept out of the stored file,
// and the same again after a save, a reload and a refresh; the picture of a snippet drawn in front.
#include "document/DocumentEditingFixture.h"
#include "document/EmbeddedLayoutPicture.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "support/ClassStreamDump.h"

#include <QTemporaryDir>

#include <algorithm>

namespace quarvo::test {
namespace {

class EmbeddedLayoutsTest : public QuarvoTest {
protected:
    QDir Folder() const { return QDir(Dir.path()); }
    QString FilePath(const QString& AName) const { return Folder().filePath(AName); }
    // The X positions of the document's elements in drawing order.
    static std::vector<int> Order(const TQClass_Graphic& ADocument) {
        std::vector<int> xs;
        for (int i = 0; i < ADocument.GraphicObjects()->Count(); ++i)
            xs.push_back(ADocument.GraphicObjects()->ElementAt(i)->GetBasic()->XPos());
        return xs;
    }
    static std::vector<int> SortedOrder(const TQClass_Graphic& ADocument) {
        std::vector<int> xs = Order(ADocument);
        std::sort(xs.begin(), xs.end());
        return xs;
    }
    // A layout file with one rectangle at X, embedding the files named.
    void WriteLayout(const QString& AName, int AX, const QStringList& AEmbeds) {
        auto layout = CreateRoot<TQClass_Graphic>();
        layout->SetIsLayout(true);
        AddFilledRectangle(*layout, {AX, 0, 100, 100}, 0x00FF00);
        for (const QString& embedded : AEmbeds) AddEmbeddedEntry(*layout, embedded, true);
        layout->SaveToFile(FilePath(AName));
    }
    // A single-object frame appended to the document, with a rectangle at X inside it and a frame query of the name.
    static TQClass_SObjectFrame* AddFrame(TQClass_Graphic& ADocument, const TRect& ABounds, int AChildX,
                                          const QString& AQueryName) {
        auto created = CreateRuntime<TQClass_SObjectFrame>(ADocument.GraphicObjects());
        TQClass_SObjectFrame* frame = created.get();
        ADocument.GraphicObjects()->Insert(std::move(created));
        frame->SetElementPosition(ABounds.Left, ABounds.Top, ABounds.Right, ABounds.Bottom);
        ADocument.OBJECTS_AddRectangle(frame->GroupObjects(), AChildX, ABounds.Top, 50, 50, 1, nullptr);
        frame->GetDATA_FrameQueries()->AddSingleQuery()->SetQueryName(AQueryName);
        return frame;
    }
    // The X positions of the frame's children and the names of its frame queries with their embedded layers.
    static std::vector<int> ChildXs(TQClass_SObjectFrame& AFrame) {
        std::vector<int> xs;
        for (TQClass_GraphicElementar* child : AFrame.Children()) xs.push_back(child->GetBasic()->XPos());
        return xs;
    }
    static QStringList Queries(TQClass_SObjectFrame& AFrame) {
        QStringList names;
        TQClass_QQSingleQueries* queries = AFrame.GetDATA_FrameQueries();
        for (int i = 0; i < queries->Count(); ++i)
            names << queries->SingleQuery(i)->QueryName() + QLatin1Char('@') +
                         QString::number(queries->SingleQuery(i)->EmbeddedLayoutLayer);
        return names;
    }
    QTemporaryDir Dir;
};

TEST_F(EmbeddedLayoutsTest, SnippetLoadsOntoItsOwnLayerBehindOrInFront) {
    for (const bool front : {false, true}) {
        auto host = CreateEmbeddingLayout(Folder(), front);
        TQClass_EmbeddedLayout* entry = host->EMDLAYOUTS_List()->Layout(0);
        ASSERT_NE(entry->CurrentLayerID, -1) << entry->CurrentMessage.toStdString();
        EXPECT_TRUE(entry->CurrentMessage.isEmpty()) << entry->CurrentMessage.toStdString();
        EXPECT_EQ(entry->AbsoluteFileName(), FilePath(QStringLiteral("snippet.QLO")));
        EXPECT_TRUE(host->LAYER_IsEmbeddedLayoutLayer(entry->CurrentLayerID));
        EXPECT_EQ(Order(*host), front ? (std::vector<int>{200, 700}) : (std::vector<int>{700, 200}));
        const int index = front ? 1 : 0;
        EXPECT_EQ(host->GraphicObjects()->ElementAt(index)->GetBasic()->Layer(), entry->CurrentLayerID);

        // removing takes the elements and the layer away; removing again changes nothing
        const int layer = entry->CurrentLayerID;
        host->LAYOUTSNIPPETS_RemoveLayouts();
        EXPECT_EQ(Order(*host), (std::vector<int>{200}));
        EXPECT_EQ(entry->CurrentLayerID, -1);
        EXPECT_EQ(host->GraphicLayers()->Layers()->ByNumber(layer), nullptr);
        host->LAYOUTSNIPPETS_RemoveLayout(entry);
        EXPECT_EQ(Order(*host), (std::vector<int>{200}));
    }
}

TEST_F(EmbeddedLayoutsTest, ALayoutThatEmbedsItselfIsRefused) {
    const QString refused = GetText(2003).section(QLatin1String("%s"), 1);
    // A embeds A
    WriteLayout(QStringLiteral("A.QLO"), 10, {QStringLiteral("A.QLO")});
    auto a = CreateRoot<TQClass_Graphic>();
    a->LoadFromFileExt(FilePath(QStringLiteral("A.QLO")));
    a->LAYOUTSNIPPETS_RefreshLayouts();
    EXPECT_EQ(Order(*a), (std::vector<int>{10}));
    EXPECT_TRUE(a->EMDLAYOUTS_List()->Layout(0)->CurrentMessage.contains(refused))
        << a->EMDLAYOUTS_List()->Layout(0)->CurrentMessage.toStdString();

    // A embeds B, B embeds C, C embeds B: the cycle beside the root ends too
    WriteLayout(QStringLiteral("B.QLO"), 20, {QStringLiteral("C.QLO")});
    WriteLayout(QStringLiteral("C.QLO"), 30, {QStringLiteral("B.QLO")});
    WriteLayout(QStringLiteral("A.QLO"), 10, {QStringLiteral("B.QLO")});
    a = CreateRoot<TQClass_Graphic>();
    a->LoadFromFileExt(FilePath(QStringLiteral("A.QLO")));
    a->LAYOUTSNIPPETS_RefreshLayouts();
    const QString message = a->EMDLAYOUTS_List()->Layout(0)->CurrentMessage;
    EXPECT_TRUE(message.contains(refused)) << message.toStdString();
    EXPECT_TRUE(message.contains(GetText(2015) + QStringLiteral(": \"") + FilePath(QStringLiteral("C.QLO"))))
        << message.toStdString();
    // A's own element, B's and C's, each once
    std::vector<int> order = Order(*a);
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{10, 20, 30}));
}

TEST_F(EmbeddedLayoutsTest, AMissingFileBecomesAMessageOfTheEntry) {
    auto host = CreateRoot<TQClass_Graphic>();
    host->SetClassFileName(FilePath(QStringLiteral("host.QLO")));
    AddEmbeddedEntry(*host, QStringLiteral("missing.QLO"), false);
    host->LAYOUTSNIPPETS_RefreshLayouts();
    const TQClass_EmbeddedLayout* entry = host->EMDLAYOUTS_List()->Layout(0);
    EXPECT_EQ(entry->CurrentLayerID, -1);
    EXPECT_TRUE(entry->CurrentMessage.startsWith(GetText(2015) + QStringLiteral(": \"") +
                                                 FilePath(QStringLiteral("host.QLO")) + QStringLiteral("\":\n")))
        << entry->CurrentMessage.toStdString();
    EXPECT_EQ(host->GraphicObjects()->Count(), 0);
}

TEST_F(EmbeddedLayoutsTest, SaveReloadAndRefreshGiveTheSameElements) {
    auto host = CreateEmbeddingLayout(Folder(), false);
    const std::vector<int> before = Order(*host);
    ASSERT_EQ(before.size(), 2u);
    const QString saved = FilePath(QStringLiteral("saved.QLO"));
    host->SaveToFile(saved);
    EXPECT_EQ(Order(*host), before) << "the embedded content is back after the save";

    QString error;
    const QStringList lines = ClassStreamDump(saved, error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("class=111")).size(), 1) << "only the host's own rectangle is stored";

    auto reloaded = CreateRoot<TQClass_Graphic>();
    reloaded->LoadFromFileExt(saved);
    EXPECT_EQ(Order(*reloaded), before) << "the first calculation after loading loads the snippet";
    reloaded->LAYOUTSNIPPETS_RefreshLayouts();
    EXPECT_EQ(Order(*reloaded), before);
}

// The frame of a snippet merges into the host's frame with its children and (when the entry asks) copies of its
// frame queries; none of them is stored with the host, so a save, a reload and a refresh give the same frame again,
// and removing the snippet takes them out of the frame.
TEST_F(EmbeddedLayoutsTest, AnEmbeddedFrameMergesIntoTheHostsFrameAndStaysOutOfItsFile) {
    auto snippet = CreateRoot<TQClass_Graphic>();
    snippet->SetIsLayout(true);
    AddFrame(*snippet, {0, 0, 500, 500}, 300, QStringLiteral("QS"));
    snippet->SaveToFile(FilePath(QStringLiteral("snippet.QLO")));

    for (const bool addQueries : {true, false}) {
        SCOPED_TRACE(addQueries ? "with the frame queries" : "without the frame queries");
        auto host = CreateRoot<TQClass_Graphic>();
        host->SetIsLayout(true);
        host->SetClassFileName(FilePath(QStringLiteral("host.QLO")));
        TQClass_SObjectFrame* frame = AddFrame(*host, {1000, 1000, 500, 500}, 1200, QStringLiteral("QH"));
        AddEmbeddedEntry(*host, QStringLiteral("snippet.QLO"), true)->SetAddFrameQueries(addQueries);
        host->LAYOUTSNIPPETS_RefreshLayouts();
        const TQClass_EmbeddedLayout* entry = host->EMDLAYOUTS_List()->Layout(0);
        ASSERT_NE(entry->CurrentLayerID, -1) << entry->CurrentMessage.toStdString();
        const QString layer = QString::number(entry->CurrentLayerID);
        const QStringList merged = addQueries ? QStringList{QStringLiteral("QH@-1"), QStringLiteral("QS@") + layer}
                                              : QStringList{QStringLiteral("QH@-1")};
        ASSERT_EQ(host->GraphicObjects()->Count(), 1) << "the snippet's frame is merged, not added";
        EXPECT_EQ(ChildXs(*frame), (std::vector<int>{1200, 300}));
        EXPECT_EQ(Queries(*frame), merged);
        EXPECT_EQ(frame->ExtR, (TRect{0, 0, 1500, 1500}));

        const QString saved = FilePath(QStringLiteral("saved.QLO"));
        host->SaveToFile(saved);
        EXPECT_EQ(ChildXs(*frame), (std::vector<int>{1200, 300})) << "the merged children are back after the save";
        EXPECT_EQ(Queries(*frame), merged);
        QString error;
        const QStringList lines = ClassStreamDump(saved, error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_EQ(lines.filter(QStringLiteral("class=111")).size(), 1) << "only the host frame's own rectangle";
        EXPECT_TRUE(lines.filter(QStringLiteral("\"QS\"")).isEmpty()) << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(lines.filter(QStringLiteral("\"QH\"")).isEmpty());

        auto reloaded = CreateRoot<TQClass_Graphic>();
        reloaded->LoadFromFileExt(saved);
        reloaded->LAYOUTSNIPPETS_RefreshLayouts();
        ASSERT_EQ(reloaded->GraphicObjects()->Count(), 1);
        auto* reloadedFrame = dynamic_cast<TQClass_SObjectFrame*>(reloaded->GraphicObjects()->ElementAt(0));
        ASSERT_NE(reloadedFrame, nullptr);
        EXPECT_EQ(ChildXs(*reloadedFrame), (std::vector<int>{1200, 300}));
        EXPECT_EQ(Queries(*reloadedFrame).size(), merged.size());

        host->LAYOUTSNIPPETS_RemoveLayouts();
        EXPECT_EQ(ChildXs(*frame), (std::vector<int>{1200}));
        EXPECT_EQ(Queries(*frame), QStringList{QStringLiteral("QH@-1")});
    }
}

TEST_F(EmbeddedLayoutsTest, TheSnippetInFrontCoversTheHostWhereTheyOverlap) {
    auto host = CreateEmbeddingLayout(Folder(), true);
    const TRect page{0, 0, 2100, 2970};
    const QImage image = host->CreateBitmap(page, 210, 297, 4, 1, false, TQL_DestType::QLDT_Screen);
    // a tenth of a pixel a page unit
    EXPECT_EQ(image.pixelColor(EmbeddedOverlapPoint.X / 10, EmbeddedOverlapPoint.Y / 10), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(30, 30), QColor(Qt::red)) << "the host's rectangle outside the overlap";
}

TEST_F(EmbeddedLayoutsTest, ASavedSnippetReloadsWhereItIsEmbeddedUntilTheFirstInactiveEntry) {
    WriteLayout(QStringLiteral("B.QLO"), 20, {});
    WriteLayout(QStringLiteral("C.QLO"), 30, {});
    WriteLayout(QStringLiteral("D.QLO"), 60, {});
    WriteLayout(QStringLiteral("A.QLO"), 10,
                {QStringLiteral("B.QLO"), QStringLiteral("C.QLO"), QStringLiteral("D.QLO")});
    auto a = CreateRoot<TQClass_Graphic>();
    a->LoadFromFileExt(FilePath(QStringLiteral("A.QLO")));
    a->LAYOUTSNIPPETS_RefreshLayouts();
    EXPECT_EQ(Order(*a), (std::vector<int>{10, 20, 30, 60}));

    // B is saved with its rectangle elsewhere: only B loads again, and A keeps C and D as they were
    WriteLayout(QStringLiteral("B.QLO"), 40, {});
    EXPECT_FALSE(a->LAYOUTSNIPPETS_CheckChanges(FilePath(QStringLiteral("other.QLO")), true));
    EXPECT_TRUE(a->LAYOUTSNIPPETS_CheckChanges(FilePath(QStringLiteral("B.QLO")), true));
    EXPECT_EQ(SortedOrder(*a), (std::vector<int>{10, 30, 40, 60}));

    // an inactive entry ends the walk: with (active B, inactive C, active D) a saved D is not reloaded, and with an
    // inactive first entry a saved C is not
    struct TCase {
        int Inactive;
        const char* Saved;
        int X;
    };
    for (const TCase& c : {TCase{1, "D.QLO", 70}, TCase{0, "C.QLO", 50}}) {
        a->EMDLAYOUTS_List()->Layout(c.Inactive)->SetIsActive(false);
        WriteLayout(QString::fromLatin1(c.Saved), c.X, {});
        EXPECT_FALSE(a->LAYOUTSNIPPETS_CheckChanges(FilePath(QString::fromLatin1(c.Saved)), true)) << c.Saved;
        EXPECT_EQ(SortedOrder(*a), (std::vector<int>{10, 30, 40, 60})) << c.Saved;
        a->EMDLAYOUTS_List()->Layout(c.Inactive)->SetIsActive(true);
    }
}

TEST_F(EmbeddedLayoutsTest, TheSnippetLayersSettingsGoToItsEntry) {
    auto host = CreateEmbeddingLayout(Folder(), true);
    TQClass_EmbeddedLayout* entry = host->EMDLAYOUTS_List()->Layout(0);
    ASSERT_NE(entry->CurrentLayerID, -1);
    TQClass_Layer* layer = host->GraphicLayers()->Layers()->ByNumber(entry->CurrentLayerID);
    ASSERT_NE(layer, nullptr);
    const TQClass_EmbeddedLayoutLayer* settings = entry->LayoutLayer();
    // a layer that no entry uses changes nothing
    const auto before = std::vector<bool>{settings->LayerVisible(), settings->LayerScreen(), settings->LayerPrinter(),
                                          settings->LayerQuickSetting()};
    TQClass_Layer* other =
        host->GraphicLayers()->Layers()->ByNumber(host->LAYER_SetName(0, QStringLiteral("Other"), -1));
    ASSERT_NE(other, nullptr);
    other->SetOptions(TQClass_Layer::OptionNoScreen | TQClass_Layer::OptionNoPrinter);
    host->LAYOUTSNIPPETS_LayerOptionChanged(*other);
    EXPECT_EQ((std::vector<bool>{settings->LayerVisible(), settings->LayerScreen(), settings->LayerPrinter(),
                                 settings->LayerQuickSetting()}),
              before);

    layer->SetOptions(TQClass_Layer::OptionNoPrinter | TQClass_Layer::OptionQuickSetting);
    host->LAYOUTSNIPPETS_LayerOptionChanged(*layer);
    EXPECT_FALSE(settings->LayerVisible());
    EXPECT_TRUE(settings->LayerScreen());
    EXPECT_FALSE(settings->LayerPrinter());
    EXPECT_TRUE(settings->LayerQuickSetting());
}

} // namespace
} // namespace quarvo::test
