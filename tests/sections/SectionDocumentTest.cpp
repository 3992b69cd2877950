// The section document inside a graphic document: start and stop, the finish protocol, layers of the objects on
// the line, scene identifiers, duplicating and deleting, and what happens without a document.
#include "support/QuarvoTest.h"

#include "core/TQClass_StringList.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "logs/TQClass_DataSeqParams.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "logs/TQClass_DataSeqSeries.h"
#include "sections/SectionMessages.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionParams.h"
#include "sections/TQClass_SectionScenes.h"
#include "sections/tools/TDlg_CrossSection_ObjectLinkType.h"
#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "window/TGraphicsWindowHooks.h"
#include "support/StreamRoundTrip.h"

#include <QCoreApplication>
#include <QDialog>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Checks, without a database, how a section and the graphic document that holds it act on each
// other. Each test gets a new document whose master section is taken in SetUp; Object and
// AddMeasurementScene fill that section before the test starts it. The start gives the objects on
// the line their layers and frames, and the later steps rename, finish, duplicate or delete what
// it built. The document posts its messages to Codes, and Posted hands them out, so a test sees
// which step sent what.
class SectionDocumentTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Document = CreateRoot<TQClass_Graphic>();
        Document->SetMsgWinHandle(&Codes);
        Section = dynamic_cast<TQClass_Section*>(Document->SECTION_Master());
        ASSERT_NE(Section, nullptr);
    }
    // An object at the point, put on the line directly when asked.
    TQClass_SectionObject* Object(TQClass_Section& ASection, const QString& AName, bool OnLine) {
        // The object is added before its number is taken from the count, so numbering starts at 1:
        // the first object of a section gets LocationID 1, the second 2. That keeps the objects of
        // one section distinct under the same project.
        TQClass_SectionObject* object = ASection.GetSectionObjects()->AddObject();
        object->SetProjectID(QStringLiteral("PRJ001"));
        object->SetLocationID(qint16(ASection.GetSectionObjects()->Count()));
        object->SetLongName(AName);
        if (OnLine) object->SetPositionType(TSectionPositionType::spt_direct);
        return object;
    }
    // A data-sequence scene of measured values, which needs the objects' link.
    void AddMeasurementScene() {
        TQClass_SectionScene* sequence = Section->GetSectionScenes()->AddScene(
            QStringLiteral("CPT"), TQL_OType::QLOT_DrawDataSequence, TSectionSceneObjectsType::ssot_user);
        // The cast is unchecked and relies on the scene type just above: a scene of
        // QLOT_DrawDataSequence has a TQClass_DataSeq as its settings. With another type in
        // AddScene this line must change too.
        auto* serie = static_cast<TQClass_DataSeq*>(sequence->SceneObject())
                          ->Serien()
                          ->AddClassToCollection<TQClass_DataSeqSerie>();
        serie->ParamDef()->SetParamName(DataSeqTagMESObject + QStringLiteral("VALUE"));
    }
    // Runs the event loop first, because posted messages arrive only there, then takes the codes
    // and leaves the list empty. Each call therefore gives just the codes since the previous call;
    // a call whose result is ignored still uses them up.
    QList<int> Posted() {
        QCoreApplication::processEvents();
        return std::exchange(Codes.Codes, {});
    }
    TQClass_Layer* Layer(int ANumber) const { return Document->GraphicLayers()->Layers()->ByNumber(ANumber); }

    // Declared before Document on purpose: members are destroyed in reverse order, so the
    // document, which keeps a pointer to Codes, goes first and never outlives its receiver.
    MQGCodes Codes;
    std::unique_ptr<TQClass_Graphic> Document;
    TQClass_Section* Section = nullptr;
};

TEST_F(SectionDocumentTest, StartingTwiceSendsOneNotificationAndGivesTheObjectsOnTheLineTheirLayers) {
    TQClass_SectionObject* on = Object(*Section, QStringLiteral("BH 1"), true);
    TQClass_SectionObject* off = Object(*Section, QStringLiteral("BH 2"), false);
    Section->SectionStart();
    EXPECT_TRUE(Section->WorkStarted);
    EXPECT_TRUE(Section->SECTION_WorkStarted());
    EXPECT_EQ(Posted(), QList<int>({16}));
    EXPECT_FALSE(Document->IsBadGraph) << "a start does not mark the document changed";
    Section->SectionStart();
    EXPECT_EQ(Posted(), QList<int>()) << "a second start does nothing";

    ASSERT_NE(on->GraphicLayerID(), 0);
    EXPECT_EQ(off->GraphicLayerID(), 0);
    ASSERT_NE(Layer(on->GraphicLayerID()), nullptr);
    EXPECT_EQ(Layer(on->GraphicLayerID())->Name(), QStringLiteral("Cross-section: BH 1"));
    EXPECT_TRUE(Document->LAYER_IsSectionObjectLayer(on->GraphicLayerID()));
    auto layers = CreateRoot<TQClass_IDList>();
    Section->GetLayerNumbers(*layers);
    EXPECT_EQ(layers->GetSeparatedIDs(QLatin1Char(',')), QString::number(on->GraphicLayerID()));

    // renamed with the section; the same layer
    const int layer = on->GraphicLayerID();
    // The name alone is not enough for this test: CheckSectionLayerNames carries it over to the
    // layers. A layer is named section, colon, object, so "Cross-section: BH 1" of the unnamed
    // section becomes "A-A: BH 1", while the number stays the same.
    Section->SetSectionName(QStringLiteral("A-A"));
    Section->CheckSectionLayerNames();
    EXPECT_EQ(on->GraphicLayerID(), layer);
    EXPECT_EQ(Layer(layer)->Name(), QStringLiteral("A-A: BH 1"));

    // off the line again: its elements and its layer go
    Document->OBJECTS_AddRectangle(Document->GraphicObjects(), 0, 0, 10, 10, layer, nullptr);
    // The second rectangle lies on layer 1, which belongs to no object of the section. Of the two
    // elements only this one may remain once the object's layer is removed.
    Document->OBJECTS_AddRectangle(Document->GraphicObjects(), 0, 0, 10, 10, 1, nullptr);
    Section->ClearSchnittLine();
    Section->SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_DeleteObject);
    EXPECT_EQ(on->GraphicLayerID(), 0);
    EXPECT_EQ(Layer(layer), nullptr);
    EXPECT_EQ(Document->GraphicObjects()->Count(), 1) << "the other layer's element stays";
    EXPECT_TRUE(Document->IsBadGraph);
    // Counts the codes since the last call of Posted, which followed the second start. Other codes
    // may come along with the change, so only the number of 16s is checked, not the whole list.
    EXPECT_EQ(Posted().count(16), 1);
}

TEST_F(SectionDocumentTest, TheFinishDialogChoosesTheLinkAndACancelChangesNothing) {
    TQClass_SectionObject* on = Object(*Section, QStringLiteral("BH 1"), true);
    Object(*Section, QStringLiteral("BH 2"), false);
    Section->SectionStart();
    TQClass_SObjectFrame* frame = on->ObjectFrame;
    ASSERT_NE(frame, nullptr) << "the start gives the object on the line its frame";
    // A start value that neither outcome can hide: the cancelled dialog must leave QLSCon_Data as
    // it is, the accepted one must turn it into QLSCon_Link.
    frame->FrameParams()->SetConnectionType(TQL_SFrameConType::QLSCon_Data);

    bool allowed = false;
    bool offered = true;
    // Writes true into Link and still returns false. The section may take over the choice only
    // when the dialog returns true, so this value has to be lost. The two captured flags start at
    // the opposite of what is expected, which also shows that the dialog was called.
    const TSectionFinishDialog cancel = [&](TQ_Quarvo* Sender, bool AllowEmbedd, bool& Link) {
        EXPECT_EQ(Sender, Section);
        allowed = AllowEmbedd;
        offered = Link;
        Link = true;
        return false;
    };
    // 7 is a marker that no count of these two objects can give. It survives the cancel, and the
    // accepted finish replaces it with 1, the number of objects on the line.
    Section->GetSectionObjects()->LoadedUsedObjectCount = 7;
    EXPECT_FALSE(Section->FinishSection(true, cancel));
    EXPECT_TRUE(allowed) << "no scene needs the database: the data may be embedded";
    EXPECT_FALSE(offered);
    EXPECT_FALSE(Section->GetSectionParams()->LinkToObjects());
    EXPECT_EQ(Section->GetSectionObjects()->LoadedUsedObjectCount, 7);
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), TQL_SFrameConType::QLSCon_Data);

    const TSectionFinishDialog link = [](TQ_Quarvo*, bool, bool& Link) {
        Link = true;
        return true;
    };
    // Cleared here so that the flag checked at the end of this step can only come from the
    // accepted finish, not from the start or the changes before it.
    Document->IsBadGraph = false;
    EXPECT_TRUE(Section->FinishSection(false, link));
    EXPECT_TRUE(Section->GetSectionParams()->LinkToObjects());
    EXPECT_EQ(Section->GetSectionObjects()->LoadedUsedObjectCount, 1);
    EXPECT_EQ(on->ObjectFrame, frame) << "the frame on the object's layer is reconnected";
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), TQL_SFrameConType::QLSCon_Link);
    EXPECT_TRUE(Document->IsBadGraph);

    // no scene needs a link: the stop shows no dialog
    bool shown = false;
    EXPECT_FALSE(Section->MustShowFinishSectionDialog());
    Section->SectionStop([&](TQ_Quarvo*, bool, bool&) { return shown = true; });
    EXPECT_FALSE(shown);
    EXPECT_FALSE(Section->WorkStarted);
    EXPECT_TRUE(Section->CanBreakoff());
}

TEST_F(SectionDocumentTest, AMeasurementSceneRequiresTheLinkAndAcceptingReconnectsEveryFrame) {
    TQClass_SectionObject* on = Object(*Section, QStringLiteral("BH 1"), true);
    AddMeasurementScene();
    Section->SectionStart();
    ASSERT_NE(on->ObjectFrame, nullptr);
    EXPECT_TRUE(Section->ObjectLinkRequired());
    EXPECT_TRUE(Section->MustShowFinishSectionDialog());

    bool allowed = true;
    // The comma expression stores AllowEmbedd in allowed and then returns false, which is a
    // cancel. The next stop uses the same form to set Link and return true.
    Section->SectionStop([&](TQ_Quarvo*, bool AllowEmbedd, bool&) { return allowed = AllowEmbedd, false; });
    EXPECT_FALSE(allowed) << "the data may not be embedded";
    EXPECT_TRUE(Section->WorkStarted) << "a cancelled finish keeps the section started";
    Section->SectionStop([](TQ_Quarvo*, bool, bool& Link) { return Link = true, true; });
    EXPECT_FALSE(Section->WorkStarted);
    EXPECT_TRUE(Section->GetSectionParams()->LinkToObjects());
    EXPECT_EQ(on->ObjectFrame->FrameParams()->ConnectionType(), TQL_SFrameConType::QLSCon_Link);
}

TEST_F(SectionDocumentTest, TheGraphicsWindowAsksForTheLinkOfAnUnfinishedSectionBeforeItsPageCloses) {
    const TGraphicsWindowHooks& hooks = GraphicsWindowHooks();
    ASSERT_TRUE(hooks.SectionMustShowFinishDialog && hooks.SectionFinish);
    EXPECT_FALSE(hooks.SectionMustShowFinishDialog(*Document)) << "no section started";
    Object(*Section, QStringLiteral("BH 1"), true);
    AddMeasurementScene();
    Section->SectionStart();
    ASSERT_TRUE(hooks.SectionMustShowFinishDialog(*Document));

    QStringList asked;
    int answer = mrCancel;
    // Stands in for showing the dialog: it notes the title and gives back the current answer,
    // which is read by reference and so can change between the two calls. A dialog of another
    // class enters a different text, and the comparison of the list then fails.
    ExecModalHandler = [&](QDialog& ADialog) {
        auto* dialog = qobject_cast<TDlg_CrossSection_ObjectLinkType*>(&ADialog);
        asked << (dialog ? ADialog.windowTitle() : QStringLiteral("another dialog"));
        return answer;
    };
    EXPECT_FALSE(hooks.SectionFinish(*Document, nullptr)) << "a cancelled choice keeps the page";
    EXPECT_TRUE(Section->WorkStarted);
    answer = mrOk;
    EXPECT_TRUE(hooks.SectionFinish(*Document, nullptr));
    EXPECT_EQ(asked, QStringList(2, GetText(2253)));
    EXPECT_TRUE(Section->GetSectionParams()->LinkToObjects()) << "the measurement scene needs the link";
    EXPECT_FALSE(hooks.SectionMustShowFinishDialog(*Document));
    // The handler refers to local variables of this test, so it must be taken away before they go
    // out of scope; a modal dialog of a later test would otherwise call into them.
    ExecModalHandler = nullptr;
}

TEST_F(SectionDocumentTest, TheDocumentsVariablesGiveTheSectionsScales) {
    Section->GetSectionParams()->SetHorizontalScale(2500.6);
    Section->GetSectionParams()->GetScaleParams()->SetScale(200);
    TLTO_CalculatedLocTypeVars vars;
    Document->AppendMacroParameters(&vars);
    // 2500.6 is chosen because rounding and cutting off differ: rounding gives 2501, cutting off
    // would give 2500.
    EXPECT_EQ(vars.GetValue(72), QStringLiteral("2501")) << "rounded, without decimals";
    EXPECT_EQ(vars.GetValue(73), QStringLiteral("200"));
}

TEST_F(SectionDocumentTest, ScenesTakeFreeIdentifiersThatEveryObjectShows) {
    TQClass_SectionObject* first = Object(*Section, QStringLiteral("BH 1"), false);
    TQClass_SectionScenes* scenes = Section->GetSectionScenes();
    // The section comes with default scenes. They are removed first, so that the identifiers
    // handed out begin at 1 again.
    scenes->FreeAll();
    auto* a = scenes->AddClassToCollection<TQClass_SectionScene>();
    auto* b = scenes->AddClassToCollection<TQClass_SectionScene>();
    EXPECT_EQ(a->ID(), 1);
    EXPECT_EQ(b->ID(), 2);
    EXPECT_EQ(first->GetSceneIDs()->GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("1,2"));
    // An object added after the scenes starts with no identifiers, while the first one received 1
    // and 2 as the scenes were created. SetFullSceneUsing brings the late object up to the same
    // set.
    TQClass_SectionObject* second = Object(*Section, QStringLiteral("BH 2"), false);
    EXPECT_EQ(second->GetSceneIDs()->Count(), 0);
    Section->SetFullSceneUsing();
    EXPECT_EQ(second->GetSceneIDs()->GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("1,2"));

    // PositionNeed creates the entry for scene 1 if there is none. Deleting the scene has to clear
    // both places that mention it in an object, the identifier list and this position, and then 1
    // is free again although 2 is still in use.
    first->GetScenePositions()->PositionNeed(1)->SetX(30);
    Section->DeleteScene(a);
    EXPECT_EQ(scenes->Count(), 1);
    EXPECT_EQ(first->GetSceneIDs()->GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("2"));
    EXPECT_EQ(first->GetScenePositions()->FindPosition(1), nullptr);
    EXPECT_EQ(scenes->GetFreeSceneID(), 1);

    // an identifier no scene carries goes at the start
    second->GetSceneIDs()->AddID(9);
    second->GetScenePositions()->PositionNeed(9);
    Section->SectionStart();
    EXPECT_FALSE(second->GetSceneIDs()->HasID(9));
    EXPECT_EQ(second->GetScenePositions()->Count(), 0);

    // Each added scene takes one free identifier, so once the count reaches MaxSceneID all of them
    // are in use. GetFreeSceneID then answers -1, which callers must not take for an identifier.
    for (int i = scenes->Count(); i < TQClass_SectionScenes::MaxSceneID; ++i)
        scenes->AddClassToCollection<TQClass_SectionScene>();
    EXPECT_EQ(scenes->GetFreeSceneID(), -1);
}

TEST_F(SectionDocumentTest, ADuplicatedSubSectionMovesOntoNewLayersAndStarts) {
    auto* sections = Document->GetObjectAs<TQ_Quarvo>(13);
    ASSERT_NE(sections, nullptr);
    auto* source = dynamic_cast<TQClass_Section*>(sections->AddClassToCollection(TQClass_Section::ClassNumber));
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->IsMasterSection());
    EXPECT_TRUE(Section->IsMasterSection());
    Object(*source, QStringLiteral("BH 1"), true);
    source->SectionStart();
    const int sourceLayer = source->GetSectionObjects()->Object(0)->GraphicLayerID();
    ASSERT_NE(sourceLayer, 0);
    EXPECT_FALSE(Section->AllowPreparePage()) << "a sub-section holds objects on its line";
    EXPECT_FALSE(source->AllowPreparePage()) << "only the master section sizes the page";
    auto* scene = source->GetSectionScenes()->AddClassToCollection<TQClass_SectionScene>();
    scene->SetSceneName(QStringLiteral("Log"));
    QString name;
    Document->GetSectionSceneName(sourceLayer, scene->ID(), name);
    EXPECT_EQ(name, QStringLiteral("Log")) << "the document names a section layer's element by its scene";
    // name still holds "Log" from the call before. Layer 1 belongs to no section object, so the
    // document has to reset the string and not merely leave it alone.
    Document->GetSectionSceneName(1, scene->ID(), name);
    EXPECT_EQ(name, QString());

    auto* copy = dynamic_cast<TQClass_Section*>(sections->AddClassCopyToCollection(source));
    ASSERT_NE(copy, nullptr);
    // The step after copying that makes the copy independent. It moves the copy from the default
    // position 500 to 600 in both directions, gives its object a layer of its own and starts it.
    // On a shared layer, deleting the copy below would take the source's layer as well.
    copy->AfterUserDuplicateCollectionItem(source);
    EXPECT_EQ(copy->GetSectionParams()->XPosition(), 600);
    EXPECT_EQ(copy->GetSectionParams()->YPosition(), 600);
    const int copyLayer = copy->GetSectionObjects()->Object(0)->GraphicLayerID();
    EXPECT_NE(copyLayer, 0);
    EXPECT_NE(copyLayer, sourceLayer);
    EXPECT_TRUE(copy->WorkStarted);

    // deleting the copy takes its objects off the line and their layers with them
    copy->BeforeDelete();
    EXPECT_EQ(copy->SchnittBrgC(), 0);
    EXPECT_EQ(Layer(copyLayer), nullptr);
    ASSERT_NE(Layer(sourceLayer), nullptr);
}

TEST_F(SectionDocumentTest, WithoutADocumentNothingStoredChanges) {
    auto alone = CreateRoot<TQClass_Section>();
    TQClass_SectionObject* object = Object(*alone, QStringLiteral("BH 1"), true);
    // Layer 5 is only a number here, since no document exists in which to look it up. The start
    // must keep it and not replace or clear it.
    object->SetGraphicLayerID(5);
    alone->SectionStart();
    EXPECT_TRUE(alone->WorkStarted);
    EXPECT_EQ(object->GraphicLayerID(), 5);
    alone->AfterUserDuplicateCollectionItem(nullptr);
    EXPECT_EQ(alone->GetSectionParams()->XPosition(), 500);
    EXPECT_TRUE(alone->IsMasterSection());
    EXPECT_TRUE(alone->AllowPreparePage());
    // Set to true beforehand, so that the false checked below must have been written by
    // CalculatePaperX itself.
    bool ok = true;
    EXPECT_EQ(alone->CalculatePaperX(0, 0, ok), 0);
    EXPECT_FALSE(ok) << "no page";
}

// Breaking a legend scene off turns the legend that a frame draws into plain graphics: outside a document, and while
// no frame draws the legend (the section not started), the scene stays.
TEST_F(SectionDocumentTest, ALegendSceneThatNoFrameDrawsIsNotBrokenOff) {
    auto alone = CreateRoot<TQClass_Section>();
    for (TQClass_Section* section : {alone.get(), Section}) {
        SCOPED_TRACE(section == Section ? "not started" : "no document");
        Object(*section, QStringLiteral("BH 1"), true);
        TQClass_SectionScenes* scenes = section->GetSectionScenes();
        TQClass_SectionScene* legend =
            scenes->AddScene(GetText(1335), TQL_OType::QLOT_DrawGraphicLegend, TSectionSceneObjectsType::ssot_user);
        ASSERT_NE(legend, nullptr);
        const int count = scenes->Count();
        section->BreakOffLegendScene(*legend);
        EXPECT_EQ(scenes->Count(), count);
        // The count alone would not notice another scene in place of the legend, so the very scene
        // is looked up as well.
        EXPECT_GE(scenes->IndexOf(legend), 0);
    }
}

TEST_F(SectionDocumentTest, NamesDefaultsAndAnOlderMeridian) {
    EXPECT_EQ(Section->GetUserClassName(), QStringLiteral("Cross-section"));
    EXPECT_EQ(Section->GetSectionParams()->GetUserClassName(), QStringLiteral("Scales / Position"));
    EXPECT_EQ(Section->GetSectionParams()->SectionElevationOptions()->GetUserClassName(),
              QStringLiteral("Elevation adjustment / Inclination"));
    EXPECT_EQ(Section->GetSectionPoints()->GetUserClassName(), QStringLiteral("Line of section"));
    EXPECT_EQ(Section->GetSectionObjects()->GetUserClassName(), QStringLiteral("Objects"));
    const TQClass_SectionParams& params = *Section->GetSectionParams();
    EXPECT_EQ(params.HorizontalScale(), 1000);
    EXPECT_EQ(params.XPosition(), 500);
    EXPECT_EQ(params.YPosition(), 500);
    EXPECT_TRUE(params.KonfigurePage());
    EXPECT_TRUE(params.KonfigureProjection());
    EXPECT_EQ(params.CoordFactor(), 1);
    EXPECT_EQ(params.GroundLevelScale(), 100u);
    EXPECT_EQ(params.CoordinateHandlingMode(), TCoordinateHandlingMode::chm_None);

    // a section stored before the mode existed keeps its meridian as the matching mode
    auto older = CreateRoot<TQClass_SectionParams>();
    older->SetMeridian(12);
    // Takes the stored mode out of the parameters, leaving just the meridian 12. Reading them back
    // must then derive chm_Meridian12 from it. The second half checks the other direction: a
    // stored chm_Meridian6 gives the meridian 6.
    older->FreeObject(19);
    auto loaded = Reloaded(*older);
    EXPECT_EQ(loaded->CoordinateHandlingMode(), TCoordinateHandlingMode::chm_Meridian12);
    EXPECT_EQ(loaded->Meridian(), 12);
    auto stored = CreateRoot<TQClass_SectionParams>();
    stored->SetCoordinateHandlingMode(TCoordinateHandlingMode::chm_Meridian6);
    EXPECT_EQ(Reloaded(*stored)->Meridian(), 6);
}

} // namespace
} // namespace quarvo::test
