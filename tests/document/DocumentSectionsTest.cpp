// The document's cross-section operations through a test section: running and finishing, the import of layer
// boundaries with their layer infos by section position, and the print frame of an automation request.
#include "document/DocumentEditingFixture.h"

#include "config/QuarvoIniFiles.h"
#include "config/TQClass_ProjectParams.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "platform/Exceptions.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TQClass_SignOutLine.h"

namespace quarvo::test {
namespace {

// A section whose line runs along the world X axis from 0 to 1000, one page unit a world unit; its points are the
// X and Z of each "X Y Z" line.
class TTestSection : public TQ_Quarvo, public IQuarvoSection {
    QUARVO_CLASS(TTestSection, TQ_Quarvo)
public:
    // Nothing here reads it, so the fixed 0 only satisfies the interface.
    int SchnittBrgC() override { return 0; }
    void BeforeDelete() override {}
    bool SECTION_WorkStarted() override { return Running; }
    bool MustShowFinishSectionDialog() override { return NeedsDialog; }
    // The counter goes up before the dialog is asked, so a refused section still counts as
    // reached. What the dialog writes to its third argument ends in a local and is dropped.
    bool FinishSection(const std::function<bool(TQ_Quarvo*, bool, bool&)>& ADialog) override {
        bool link = false;
        ++Finished;
        return ADialog(this, false, link);
    }
    bool HasSectionPoints() override { return true; }
    // Fills the point list in child 3 of the polyline. "500 0 -12" becomes the point (500, -12);
    // the middle value is ignored. The first line without exactly three parts returns false, and
    // the points added before it stay in the list.
    bool LoadTin(const TStringList& APoints3D, TQClass_GraphicElementar& APolyline) override {
        auto* points = APolyline.GetObjectAs<TQClass_PolyPoints>(3);
        for (int i = 0; i < APoints3D.Count(); ++i) {
            const QStringList xyz = APoints3D[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (xyz.size() != 3) return false;
            // Both the integer and the floating form are stored. toInt gives 0 for text such as
            // "1.5", so test data needs whole numbers if the two are to agree.
            points->AddPoint(xyz[0].toInt(), xyz[2].toInt(), xyz[0].toDouble(), xyz[2].toDouble(), false);
        }
        return true;
    }
    // Both ends of 0 to 1000 are accepted. Outside them the result is false and APaperX keeps the
    // caller's value, which is how an X2 of 5000 in a print frame request fails to map.
    bool CalculatePaperX(double AX, double, int& APaperX) override {
        if (AX < 0 || AX > 1000) return false;
        APaperX = int(AX);
        return true;
    }
    void ChangeInternalDocumentLinks(TQ_Quarvo*) override { ++LinksChanged; }
    bool Running = false;
    bool NeedsDialog = false;
    int Finished = 0;
    int LinksChanged = 0;
};

QUARVO_CLASS_IMPL(TTestSection)

// A rectangle that counts the changes of document links it is given.
class TLinkCountingRectangle : public TTestRectangleElement {
    QUARVO_CLASS(TLinkCountingRectangle, TTestRectangleElement)
public:
    void ChangeInternalDocumentLinks(TQ_Quarvo*) override { ++LinksChanged; }
    int LinksChanged = 0;
};

QUARVO_CLASS_IMPL(TLinkCountingRectangle)

class DocumentSectionsTest : public DocumentEditingTest {
protected:
    void SetUp() override {
        DocumentEditingTest::SetUp();
        // SetUp runs before each test, but the initialiser of a static local runs once in the
        // process, so the class number is registered a single time.
        static const bool registered = [] {
            RegisterQuarvoClass(TTestSection::Class(), 60822);
            return true;
        }();
        (void)registered;
        auto master = CreateRoot<TTestSection>();
        // The raw pointer has to be taken before the move below, which hands the section to the
        // document and leaves the local pointer empty.
        Master = master.get();
        Doc->SetObject(8, std::move(master));
        // The second section sits in the collection at child 13, apart from the single one at
        // child 8, so the tests can tell whether an operation reaches both places.
        Sub = Doc->GetObjectAs<TQ_Quarvo>(13)->AddClassToCollection<TTestSection>();
    }
    // Neither pointer owns its section; both are valid only as long as the document keeps them.
    TTestSection* Master = nullptr;
    TTestSection* Sub = nullptr;
};

TEST_F(DocumentSectionsTest, RunningAndFinishingAskEverySection) {
    EXPECT_FALSE(Doc->SECTION_Running());
    // One running section is enough, even when it is the one in the collection and the one at
    // child 8 is idle.
    Sub->Running = true;
    EXPECT_TRUE(Doc->SECTION_Running());
    EXPECT_FALSE(Doc->SECTION_MustShowFinishDialog());
    Master->NeedsDialog = Sub->NeedsDialog = true;
    EXPECT_TRUE(Doc->SECTION_MustShowFinishDialog());
    int asked = 0;
    // The callback refuses the first question and would accept a second. A result of false
    // together with an unasked Sub shows that the loop stops at once and does not go on to the
    // later sections.
    EXPECT_FALSE(Doc->SECTION_Finish([&](TQ_Quarvo*, bool, bool&) { return ++asked > 1 ? true : false; }));
    EXPECT_EQ(Master->Finished, 1);
    EXPECT_EQ(Sub->Finished, 0) << "the first refusal ends the finishing";
    // Finishing can be repeated after a refusal: this pass gets beyond Master and reaches Sub for
    // the first time, so its counter goes from 0 to 1.
    EXPECT_TRUE(Doc->SECTION_Finish([](TQ_Quarvo*, bool, bool&) { return true; }));
    EXPECT_EQ(Sub->Finished, 1);
}

TEST_F(DocumentSectionsTest, ChangedDocumentLinksReachTheFramesAndEverySection) {
    auto* frame = Elements()->AddClassToCollection<TQClass_SObjectFrame>();
    // The project connection is set because the check below reads the database name from the
    // project parameters of this frame.
    frame->FrameParams()->SetConnectionType(TQL_SFrameConType::QLSCon_Project);
    auto* loose = Elements()->AddClassToCollection<TLinkCountingRectangle>();
    const auto info = CreateRoot<TQClass_DocumentLinksChangeInfo>();
    info->SetDstDatabasename(QStringLiteral("COPY"));
    Doc->ChangeInternalDocumentLinks(info.get());
    // Exactly 1 also rules out that a section is told twice, once as a section and once as a child
    // of the document.
    EXPECT_EQ(Master->LinksChanged, 1);
    EXPECT_EQ(Sub->LinksChanged, 1);
    EXPECT_EQ(frame->FrameParams()->ProjectParams()->PrjDatabaseName(), QStringLiteral("COPY"));
    EXPECT_EQ(loose->LinksChanged, 0) << "an element outside the object frames holds no document links";
}

TEST_F(DocumentSectionsTest, LayerBoundariesTakeTheInfosAtTheirSectionPositions) {
    auto infos = CreateRoot<TQClass_SectionLayerInfos>();
    // The position in this list matters, not the name. The data has its sections in the order
    // LAYER_1, INFO, LAYER_2, LAYER_3, at positions 0 to 3, so INFO uses up "unused" and LAYER_2
    // gets "Sand".
    for (const char* name : {"Clay", "unused", "Sand"}) {
        auto* info = infos->AddClassToCollection<TQClass_SectionLayerInfo>();
        info->SetUserClassName(QString::fromUtf8(name));
        if (auto* outline = dynamic_cast<TQClass_SignOutLine*>(info->SignOutLine())) outline->OutLine()->SetColor(77);
    }
    const QString data = QStringLiteral("[LAYER_1]\n0 0 -10\n500 0 -12\n[INFO]\nsomething\nelse\n"
                                        "[LAYER_2]\n0 0 -20\n500 0 -25\n[LAYER_3]\n0 0 -30\n");
    // LAYER_1 and LAYER_2 make the 2. INFO adds no element, and neither does LAYER_3 with its
    // single point, which has no info at position 3 either.
    EXPECT_EQ(Doc->SECTION_LoadLayers(data, infos.get()), 2);
    ASSERT_EQ(Elements()->Count(), 2);
    EXPECT_EQ(Elements()->ElementAt(0)->GetBasic()->ElementName(), QStringLiteral("Clay"));
    EXPECT_EQ(Elements()->ElementAt(1)->GetBasic()->ElementName(), QStringLiteral("Sand"));
    EXPECT_EQ(Elements()->ElementAt(1)->GetObjectAs<TQClass_PolyPoints>(3)->Count(), 2);
    EXPECT_EQ(Elements()->ElementAt(1)->GetBasic()->Layer(), Doc->LAYER_ActLayer());
    // The colour was set only where the info has an outline object, so the check depends on the
    // same condition.
    if (infos->LayerInfoAt(2)->SignOutLine()) {
        EXPECT_EQ(Elements()->ElementAt(1)->GetSignOutLine()->OutLine()->Color(), 77);
    }

    // too few infos: the range error ends the import, the polyline built before stays
    infos->AtFree(2);
    EXPECT_THROW(Doc->SECTION_LoadLayers(data, infos.get()), Exception);
    // Two elements are left from the first import. The second adds the LAYER_1 polyline and then
    // the one of LAYER_2, which is already in the list when its info at position 2 is asked for: 2
    // + 2 = 4.
    EXPECT_EQ(Elements()->Count(), 4);
}

TEST_F(DocumentSectionsTest, AutomationRequestPlacesThePrintFrameBetweenTheLines) {
    TQClass_GraphicElementar* top = Doc->OBJECTS_AddLine(Elements(), 0, 300, 2000, 0, 1, nullptr);
    TQClass_GraphicElementar* bottom = Doc->OBJECTS_AddLine(Elements(), 0, 1800, 2000, 0, 1, nullptr);
    ASSERT_NE(top, nullptr);
    // These two lines give the frame its top and height. The Y1 and Y2 of 5 in the request do not
    // show up in the result.
    top->GetBasic()->SetElementName(QStringLiteral("system print frame Top"));
    bottom->GetBasic()->SetElementName(QStringLiteral("system print frame Bottom"));

    TExtMemIniFile other;
    other.SetStringsFromString(QStringLiteral("[Method]\nName=Something\n"));
    // A request with another method name gives null, which callers have to expect.
    EXPECT_EQ(Doc->COM_OpenGraphicFile(other), nullptr);

    TExtMemIniFile params;
    params.SetStringsFromString(
        QStringLiteral("[Method]\nName=zoomcrosssection\nX1=100\nY1=5\nX2=5000\nY2=5\nResolution=300\n"));
    TQClass_GraphicElementar* frame = Doc->COM_OpenGraphicFile(params);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetBasic()->ElementName(), QStringLiteral("system print frame"));
    // X2 beyond the section: the page width is the right edge
    EXPECT_EQ(frame->ElementRectangle(), (TRect{100, 300, Doc->GetPageSizeX() - 100, 1500}));
    EXPECT_EQ(frame->GetOutLine()->Color(), 255);
    EXPECT_EQ(frame->GetOutLine()->WidthHMM(), 100);
    EXPECT_FALSE(frame->IsFixed());
    EXPECT_EQ(Doc->LAYER_GetName(frame->GetBasic()->Layer()), QStringLiteral("system print frame"));
    // Placing the frame also switches the active layer to the frame's own, so elements drawn
    // afterwards are affected by the request.
    EXPECT_EQ(Doc->LAYER_ActLayer(), frame->GetBasic()->Layer());
    EXPECT_EQ(Doc->PrintFrameResolution, 300);
    EXPECT_EQ(Doc->Q4_SelectedElement, frame);

    // a second request moves the same frame
    params.SetStringsFromString(QStringLiteral("[Method]\nName=ZoomCrossSection\nX1=200\nX2=400\n"));
    // The method name is spelled with capitals here and in lower case above; both are accepted, so
    // the comparison ignores case.
    EXPECT_EQ(Doc->COM_OpenGraphicFile(params), frame);
    // The rectangle holds left, top, width and height, not right and bottom: 400 - 200 = 200 wide
    // and 1800 - 300 = 1500 high.
    EXPECT_EQ(frame->ElementRectangle(), (TRect{200, 300, 200, 1500}));
    // Without a Resolution entry the value becomes 1000; the 300 of the previous request is not
    // kept.
    EXPECT_EQ(Doc->PrintFrameResolution, 1000);
}

} // namespace
} // namespace quarvo::test
