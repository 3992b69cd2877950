// The quick-view configuration of a layout: the offered classes as they are stored, the configuration tree with
// its groups and check states bound to a tree view, ticking and unticking, the comment parameters, the
// configuration classes of the document and the graphic attributes taken from an object type.
#include "base/EQuarvoError.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_ClassRegistry.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_QVConfigTree.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QProcess>
#include <QTemporaryDir>

namespace quarvo::test {

namespace {

// Exercises the choice of quick-view classes that a layout offers, from the stored class numbers
// to the check boxes of the tree. Offered() is the stored list inside the layout, while ConfigTree
// is a separate runtime tree whose check states are worked out from that list and from what the
// layout serves. Ticking a node writes back into the list. The tree does not follow later changes
// of the layout by itself, so a test calls SetCheckState or BoundTree again after changing it.
class QuickViewConfigurationTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        GLOBAL_Images = new TGLOBAL_Images;
        // The layout flag is set before a test touches the configuration, and the state images are
        // given to the view before nodes are added to it.
        Layout = CreateRoot<TQClass_Graphic>();
        Layout->SetIsLayout(true);
        Tree.SetStateImages(CheckStateImages);
    }

    // Refers to the list inside the layout, so entries added here are what SaveToFile stores and
    // what SetCheckState reads.
    TQClass_GraphicQVClasses& Offered() const { return *Layout->QVConfig()->GraphicQVClasses(); }

    // With this value the layout serves the coordinates class: its node appears in the site-plan
    // group and its state moves from 3 to 1. A tree that is already bound has to be built again to
    // show it.
    void SetGeothermal() const {
        Layout->GraphicExtConfig()->GraphicExtParameters()->SetValue(QStringLiteral("SpecialFunction"),
                                                                     QStringLiteral("wesKGeothermie"));
    }

    // The configuration tree under the layout, its states set and bound to the view.
    TQClass_QVConfigTree& BoundTree() {
        // The old tree leaves the view before the assignment below destroys it, since the nodes
        // refer to its objects as their data. References and member pointers taken from an earlier
        // BoundTree call are invalid from then on.
        if (ConfigTree) ConfigTree->TreeViewUI_RemoveClass();
        ConfigTree = CreateRuntime<TQClass_QVConfigTree>(Layout.get());
        // The states are set before binding, so the nodes are created with them.
        ConfigTree->SetCheckState();
        ConfigTree->TreeViewUI_AddRootClassTree(Tree.TreeViewHandler());
        return *ConfigTree;
    }

    // Finds the node by the object it stands for, not by its caption.
    TQuarvoTreeNode* NodeOf(TQ_Quarvo* AObject) { return Tree.SearchNodeByData(AObject, false); }

    static QStringList Captions(const TQuarvoTreeNode* ANode) {
        QStringList captions;
        // A null node gives an empty list, so an object that is not shown turns up as a failed
        // comparison and not as a crash.
        for (int i = 0; ANode && i < ANode->Count(); ++i) captions << ANode->Items(i)->Texts(0);
        return captions;
    }

    // Looks at the direct children and returns the first one of the type, or null. It does not
    // descend, so a class inside a group needs two steps: the group first, then the member in it.
    template <class T> T* Member(const TQ_Quarvo& AGroup) const {
        for (TQ_Object* item : AGroup)
            if (auto* member = dynamic_cast<T*>(item)) return member;
        return nullptr;
    }

    // Searches directly under ConfigTree, so BoundTree must have run before.
    template <class G> G& Group() const {
        G* group = Member<G>(*ConfigTree);
        EXPECT_NE(group, nullptr);
        return *group;
    }

    // Members are destroyed in reverse order: first the configuration tree, then the layout it was
    // created under, and last the view that showed both.
    TQuarvoTreeView Tree;
    std::unique_ptr<TQClass_Graphic> Layout;
    std::unique_ptr<TQClass_QVConfigTree> ConfigTree;
};

TEST_F(QuickViewConfigurationTest, OfferedClassesAreStoredAsClassNumbersUnderTheConfiguration) {
    Offered().AddQVClass(1080);
    Offered().AddQVClass(1054);
    Layout->QVConfig()->SetComments(QStringLiteral("AGS=4.1"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Offered.QLO"));
    Layout->SaveToFile(path);

    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/classstream_dump.py"), path});
    // The stored file is read by a separate script and not by the program's own loader, so a
    // mistake made alike in writing and reading would still show.
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'));
    int config = -1;
    // The two leading spaces tie the search to one depth, because a deeper node has a further
    // space where this pattern has its first letter. The loop ends at the first hit.
    for (int i = 0; i < lines.size() && config < 0; ++i)
        if (lines[i].startsWith(QStringLiteral("  node ident=10 class=446 "))) config = i;
    ASSERT_GE(config, 0) << lines.join(QLatin1Char('\n')).toStdString();
    const QStringList expected{QStringLiteral("    node ident=1 class=445 items=2"),
                               QStringLiteral("      node ident=0 class=444 items=1"),
                               QStringLiteral("        prop ident=1 code=6 value=1080"),
                               QStringLiteral("      node ident=0 class=444 items=1"),
                               QStringLiteral("        prop ident=1 code=6 value=1054")};
    // Each entry holds nothing but its class number, in the order of adding. If the dump ends
    // early, mid() returns fewer lines and the comparison fails without reading past the end.
    EXPECT_EQ(lines.mid(config + 1, expected.size()), expected);

    auto again = CreateRoot<TQClass_Graphic>();
    again->LoadFromFileExt(path);
    TQClass_GraphicQVClasses& offered = *again->QVConfig()->GraphicQVClasses();
    ASSERT_EQ(offered.Count(), 2);
    // The class name is looked up and compared with the stored numbers: 1054 was added second and
    // is found at index 1. A known class that is not offered gives null.
    EXPECT_EQ(offered.FindQVClass(QStringLiteral("TQClass_QVC_Layers")), offered.QVClassAt(1));
    EXPECT_EQ(offered.FindQVClass(QStringLiteral("TQClass_QVC_MapRotation")), nullptr);
    EXPECT_EQ(again->QVConfig()->GetCommentParam(QStringLiteral("ags")), QStringLiteral("4.1"));
    // an entry shows the class it offers
    EXPECT_EQ(offered.QVClassAt(0)->GetUserClassName(), QStringLiteral("Coordinates"));
    EXPECT_EQ(offered.QVClassAt(0)->GetImageIndex(), 350);
}

TEST_F(QuickViewConfigurationTest, TheLiveConfigurationObjectsAreTheNodesOfTheOfferedClasses) {
    Offered().AddQVClass(1368);
    // The live objects form a collection of their own below the offered list. The nodes come from
    // that collection: the list has one entry, 1368, yet two captions appear because two live
    // objects were added.
    TQClass_QVConfigs* live = Offered().QVConfigs();
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->ParentQuarvo, &Offered());
    live->AddClassToCollection<TQClass_QVC_MapRotation>();
    live->AddClassToCollection<TQClass_QVC_Layers>();
    Offered().TreeViewUI_AddRootClassTree(Tree.TreeViewHandler());
    EXPECT_EQ(Captions(Tree.TopLevelNode(0)), (QStringList{"Map rotation angle", "Drawing layer"}));
    EXPECT_EQ(Offered().GetHelpClassID(nullptr), 2896);
    Offered().TreeViewUI_RemoveClass();
}

TEST_F(QuickViewConfigurationTest, UnknownClassesAnswerAsUnknown) {
    try {
        // A name that no registered class has raises an error naming it. This differs from a
        // registered class that is merely not offered, which gives null.
        Offered().FindQVClass(QStringLiteral("TQClass_QVC_NoSuchClass"));
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        EXPECT_TRUE(E.Message.contains(QStringLiteral("TQClass_QVC_NoSuchClass"))) << E.Message.toStdString();
    }
    // A number is accepted without a matching class; the entry then shows itself as unknown with
    // image -1.
    TQClass_GraphicQVClass* entry = Offered().AddQVClass(60999);
    EXPECT_EQ(entry->GetUserClassName(), QStringLiteral("unknown"));
    EXPECT_EQ(entry->GetImageIndex(), -1);

    struct Case {
        quint16 Number;
        int Result;
        const char* Name;
        int Image;
    };
    // The result is the number of portal parameters, 2 for the coordinates, or -1. A result of -1
    // alone does not mean an unknown class, since 1054 and 1368 still return their name and image.
    // Name and image are set for unknown numbers too.
    const Case cases[] = {{1080, 2, "Coordinates", 350},
                          {1054, -1, "Drawing layer", 11},
                          {1368, -1, "Map rotation angle", 493},
                          {135, -1, "unknown", -1}, // a class, but no configuration class
                          {60999, -1, "unknown", -1}};
    for (const Case& c : cases) {
        QString name;
        int image = 0;
        TStringList parameters;
        EXPECT_EQ(QVC_GetClassPortalInfo(c.Number, name, image, &parameters), c.Result) << c.Number;
        EXPECT_EQ(name, QString::fromUtf8(c.Name)) << c.Number;
        EXPECT_EQ(image, c.Image) << c.Number;
    }
}

TEST_F(QuickViewConfigurationTest, CoordinatesDescribeAndTakeTheirPortalParameters) {
    auto coordinates = CreateRoot<TQClass_QVC_Coordinates>();
    TStringList descriptions;
    // The count is returned with or without a list to fill, so a caller can ask for the number
    // alone by passing null.
    EXPECT_EQ(coordinates->GetPortalParameterInfo(&descriptions), 2);
    EXPECT_EQ(descriptions.Text(), QStringLiteral("X co-ordinate (Numeric)\r\nY co-ordinate (Numeric)\r\n"));
    EXPECT_EQ(coordinates->GetPortalParameterInfo(nullptr), 2);
    EXPECT_EQ(coordinates->GetPortalName(), QStringLiteral("Coordinates"));
    EXPECT_EQ(coordinates->GetClassChangeMsg(), 321);

    // Y gets a value first, so that the checks below can tell a kept value from one that was reset
    // to zero.
    coordinates->SetY(7);
    TStringList parameters;
    parameters.Add(QStringLiteral("3512.5"));
    parameters.Add(QStringLiteral("north"));
    // Values are taken by position, X first and then Y. The text "north" cannot be read as a
    // number and leaves Y at 7, and in the list of one entry below the absent second value does
    // the same.
    coordinates->AssignPortalParams(parameters);
    EXPECT_DOUBLE_EQ(coordinates->X(), 3512.5);
    EXPECT_DOUBLE_EQ(coordinates->Y(), 7); // not a number: kept
    TStringList one;
    one.Add(QStringLiteral("12"));
    coordinates->AssignPortalParams(one);
    EXPECT_DOUBLE_EQ(coordinates->X(), 12);
    EXPECT_DOUBLE_EQ(coordinates->Y(), 7);
}

TEST_F(QuickViewConfigurationTest, CommentParametersAreFoundWhateverTheCase) {
    TQClass_GraphicQVConfig& config = *Layout->QVConfig();
    config.SetComments(QStringLiteral("free text\r\nAGS=x\r\nags=second\r\nLayer = 3\r\nEmpty="));
    struct Case {
        const char* Name;
        const char* Value;
    };
    // The first matching line wins, so AGS gives x and not second. Blanks around the equals sign
    // belong to name and value: "Layer " finds " 3". A missing name, a line without an equals sign
    // and an empty value all give an empty string and cannot be told apart by the result.
    for (const Case& c : {Case{"ags", "x"}, Case{"AGS", "x"}, Case{"Empty", ""}, Case{"Layer ", " 3"},
                          Case{"missing", ""}, Case{"free text", ""}})
        EXPECT_EQ(config.GetCommentParam(QString::fromUtf8(c.Name)), QString::fromUtf8(c.Value)) << c.Name;
}

TEST_F(QuickViewConfigurationTest, TheTreeShowsTheGroupsAndTheDocumentsOwnClasses) {
    // This reference is good until the second BoundTree call further down, which replaces the
    // tree.
    TQClass_QVConfigTree& tree = BoundTree();
    ASSERT_EQ(Tree.TopLevelCount(), 1);
    EXPECT_EQ(Tree.TopLevelNode(0)->Texts(0), QStringLiteral("Layout interfaces"));
    EXPECT_EQ(Captions(Tree.TopLevelNode(0)),
              (QStringList{"Layout", "Scales", "Labeling", "Data sequence", "Reports", "Time series", "XY-diagram",
                           "Schoeller diagram", "Selection", "Site plan", "Map"}));
    EXPECT_EQ(Captions(NodeOf(&Group<TQClass_QVC_Layout>())), QStringList{"Drawing layer"});
    EXPECT_EQ(Captions(NodeOf(&Group<TQClass_QVC_VYRA>())), QStringList{"Map rotation angle"});
    // without the geothermal function the site-plan group shows its scale but not the coordinates, which it holds
    EXPECT_NE(Member<TQClass_QVC_Coordinates>(Group<TQClass_QVC_Siteplan>()), nullptr);
    EXPECT_EQ(Captions(NodeOf(&Group<TQClass_QVC_Siteplan>())), QStringList{"Scale"});
    EXPECT_EQ(tree.GetHelpClassID(nullptr), 2896);
    EXPECT_EQ(Group<TQClass_QVC_Layout>().GetHelpClassID(nullptr), 8774);
    // A group has state -1, outside the states 0 to 4 of the configuration classes.
    EXPECT_EQ(Group<TQClass_QVC_Layout>().StateIndex, -1);

    SetGeothermal();
    BoundTree();
    EXPECT_EQ(Captions(NodeOf(&Group<TQClass_QVC_Siteplan>())), (QStringList{"Scale", "Coordinates"}));
}

// The state combines two questions, whether the layout offers the class and whether it serves it:
// 1 is offered and served, 2 served but not offered, 3 offered but not served, 4 neither. State 0
// remains when there is no document to ask.
TEST_F(QuickViewConfigurationTest, CheckStatesFollowWhetherAClassIsOfferedAndServed) {
    // layers served (a layer in the quick settings) and offered; coordinates offered, not served; map rotation
    // neither; then the geothermal function serves the coordinates
    Layout->GraphicLayers()->Layers()->LayerAt(0)->SetOption(TQClass_Layer::OptionQuickSetting, true);
    Offered().AddQVClass(1054);
    Offered().AddQVClass(1080);
    BoundTree();
    auto* layers = Member<TQClass_QVC_Layers>(Group<TQClass_QVC_Layout>());
    auto* coordinates = Member<TQClass_QVC_Coordinates>(Group<TQClass_QVC_Siteplan>());
    auto* rotation = Member<TQClass_QVC_MapRotation>(Group<TQClass_QVC_VYRA>());
    EXPECT_EQ(layers->StateIndex, 1);
    // The state is held twice, in the object and in its node, and both have to agree.
    EXPECT_EQ(NodeOf(layers)->StateIndex(), 1);
    EXPECT_EQ(coordinates->StateIndex, 3);
    EXPECT_EQ(rotation->StateIndex, 4);
    EXPECT_EQ(NodeOf(rotation)->StateIndex(), 4);

    SetGeothermal();
    // Freeing the entry withdraws the class from the offer. The layer is still in the quick
    // settings, so the state goes from 1 to 2 and not to 4.
    Offered().FreeObject(Offered().FindQVClass(QStringLiteral("TQClass_QVC_Layers")));
    BoundTree();
    EXPECT_EQ(Member<TQClass_QVC_Layers>(Group<TQClass_QVC_Layout>())->StateIndex, 2);
    EXPECT_EQ(Member<TQClass_QVC_Coordinates>(Group<TQClass_QVC_Siteplan>())->StateIndex, 1);
    // a tree without document has nothing to ask
    auto loose = CreateRoot<TQClass_QVConfigTree>();
    loose->SetCheckState();
    // Group() searches ConfigTree, so the members of this loose tree are reached with two Member
    // calls.
    EXPECT_EQ(Member<TQClass_QVC_Layers>(*Member<TQClass_QVC_Layout>(*loose))->StateIndex, 0);
}

TEST_F(QuickViewConfigurationTest, TickingOffersAClassOnceAndUntickingWithdrawsIt) {
    Layout->GraphicLayers()->Layers()->LayerAt(0)->SetOption(TQClass_Layer::OptionQuickSetting, true);
    TQClass_QVConfigTree& tree = BoundTree();
    // The view reports the toggle after the node has its new state, and the handler passes that
    // state on. It holds the tree by reference, so BoundTree must not run again in this test.
    QObject::connect(&Tree, &TQuarvoTreeView::NodeStateToggled, [&](TQuarvoTreeNode* Node) {
        tree.TreeViewUI_ToggleNodeState(dynamic_cast<TQ_Quarvo*>(Node->Data()), Node->StateIndex());
    });
    auto* layers = Member<TQClass_QVC_Layers>(Group<TQClass_QVC_Layout>());
    ASSERT_EQ(layers->StateIndex, 2);
    // The toggle takes the node from 2 to 1, which adds the class to the offer; the next toggle
    // goes back to 2 and removes it.
    Tree.ToggleNodeState(NodeOf(layers));
    ASSERT_EQ(Offered().Count(), 1);
    EXPECT_EQ(Offered().QVClassAt(0)->QVClassID(), 1054);
    EXPECT_EQ(layers->StateIndex, 1);
    // offered already: no second entry
    tree.TreeViewUI_ToggleNodeState(layers, 1);
    EXPECT_EQ(Offered().Count(), 1);
    Tree.ToggleNodeState(NodeOf(layers));
    EXPECT_EQ(Offered().Count(), 0);

    // offered without a handler (3): only a view that allows it unticks, to 4, which withdraws the class
    auto* rotation = Member<TQClass_QVC_MapRotation>(Group<TQClass_QVC_VYRA>());
    Offered().AddQVClass(1368);
    // The entry was added behind the tree's back, so the states are worked out again. This reaches
    // the nodes already in the view as well, without a new binding.
    tree.SetCheckState();
    ASSERT_EQ(NodeOf(rotation)->StateIndex(), 3);
    Tree.ToggleNodeState(NodeOf(rotation));
    EXPECT_EQ(Offered().Count(), 1);
    Tree.SetAllowUncheckDisabled(true);
    Tree.ToggleNodeState(NodeOf(rotation));
    EXPECT_EQ(NodeOf(rotation)->StateIndex(), 4);
    EXPECT_EQ(Offered().Count(), 0);
    // a class in state 4 cannot be ticked; state 3 changes nothing
    Tree.ToggleNodeState(NodeOf(rotation));
    EXPECT_EQ(Offered().Count(), 0);
    Offered().AddQVClass(1368);
    // This calls the tree directly, past the view and its own rules about which nodes can be
    // toggled.
    tree.TreeViewUI_ToggleNodeState(rotation, 3);
    EXPECT_EQ(Offered().Count(), 1);
    // a group is no configuration class
    tree.TreeViewUI_ToggleNodeState(&Group<TQClass_QVC_Layout>(), 1);
    tree.TreeViewUI_ToggleNodeState(&Group<TQClass_QVC_DataSeq>(), 1);
    EXPECT_EQ(Offered().Count(), 1);
}

TEST_F(QuickViewConfigurationTest, TheTimeLineWizardIsInTheTreeOnlyWithTheNetworkSwitch) {
    // The configuration is a global raw pointer, so the object is released from its unique_ptr and
    // outlives this statement.
    QuarvoConfig = CreateRoot<TQClass_QuarvoConfig>().release();
    BoundTree();
    const QStringList seven{"Time line presentation for the last...",
                            "Time interval",
                            "Axis scale time axis",
                            "Parameter for left axis",
                            "Axis range left Y-Axis",
                            "Parameter for right axis",
                            "Axis range right Y-Axis"};
    TQuarvoTreeNode* timeLines = NodeOf(&Group<TQClass_QVC_TimeLines>());
    EXPECT_EQ(Captions(timeLines), seven);
    // the wizard is a member all the same, and every shown member has its check state
    EXPECT_EQ(Group<TQClass_QVC_TimeLines>().Count(), 8);
    for (int i = 0; i < timeLines->Count(); ++i) EXPECT_EQ(timeLines->Items(i)->StateIndex(), 4) << i;

    // The switch is read while the tree is being built or bound, so it takes effect with the next
    // BoundTree call. The wizard then comes last.
    QuarvoConfig->GetConfigSpecialFunctions()->NetworkKolven = true;
    BoundTree();
    EXPECT_EQ(Captions(NodeOf(&Group<TQClass_QVC_TimeLines>())), seven + QStringList{"Time line assistant"});
}

TEST_F(QuickViewConfigurationTest, NoConfigurationChildIsOfferedOnTheClipboard) {
    BoundTree();
    auto infos = CreateRoot<TQClass_SectionLayerInfos>();
    // The list mixes the tree, a group, a member, an entry of the offer and objects that belong to
    // no tree, because each class answers the clipboard question for itself.
    std::vector<TQ_Quarvo*> objects{ConfigTree.get(),
                                    &Group<TQClass_QVC_Layout>(),
                                    Member<TQClass_QVC_Layers>(Group<TQClass_QVC_Layout>()),
                                    Offered().AddQVClass(1080),
                                    infos.get(),
                                    infos->AddClassToCollection<TQClass_SectionLayerInfo>()};
    // These are numbers of direct children of the layout; a number that yields no object is caught
    // by the null check in the loop.
    for (int ident : {10, 12, 13, 14, 15}) objects.push_back(Layout->GetObjectAs<TQ_Quarvo>(ident));
    objects.push_back(Layout->GetGraphicAttributes()->ObjectTypeDescription());
    for (TQ_Quarvo* object : objects) {
        ASSERT_NE(object, nullptr);
        // A new info for each object, so that nothing left by one can hide or cause a result for
        // the next.
        TTG_ClipboardInfo info;
        object->GetClipboardInfo(object->ClassType(), info);
        EXPECT_TRUE(info.ClipboardInfo.IsEmpty()) << object->ClassName().toStdString();
    }
}

// ---- the graphic attributes ----

class GraphicAttributesTest : public SystemLibraryTest {
protected:
    // The definitions have to be loaded into the global before an attribute object looks up a
    // descriptor. Ownership passes to that global with release().
    void SetUp() override {
        SystemLibraryTest::SetUp();
        QuarvoObjectTypeDefinitions = CreateRoot<TQClass_ObjectTypeDefinitions>().release();
        QuarvoObjectTypeDefinitions->LoadQuarvoClassFromFile(SyslibFolder + QStringLiteral("LTPDEF.SYS"), true);
        Attributes = CreateRoot<TQClass_GraphicAttributes>();
    }

    // Makes the core structure of the borehole an attribute table with that option value.
    static void MakeAttributeTable(const QString& ADescriptor, quint32 AOption) {
        TQClass_TableStructure* structure = QuarvoObjectTypeDefinitions->FindDefinitionsCoreStructure(ADescriptor);
        ASSERT_NE(structure, nullptr) << ADescriptor.toStdString();
        structure->Description()->SetPVWord16(4, 25);
        structure->Description()->SetPVWord32(3, AOption);
    }

    static int FieldCount(const TQClass_TableStructure* AStructure) { return AStructure->FieldDefs()->Count(); }

    std::unique_ptr<TQClass_GraphicAttributes> Attributes;
};

TEST_F(GraphicAttributesTest, AnObjectTypeGivesItsDescriptionAndItsAttributeTables) {
    EXPECT_FALSE(Attributes->Defined());
    // the borehole of the default library has no attribute tables: both stay empty
    Attributes->SetNewLTPDescriptor(QStringLiteral("qvbore"));
    EXPECT_TRUE(Attributes->Defined());
    EXPECT_EQ(Attributes->ObjectTypeDescription()->Descriptor(), QStringLiteral("QVBORE"));
    const TQClass_ObjectType* borehole = QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("QVBORE"), false);
    EXPECT_EQ(Attributes->ObjectTypeDescription()->DisplayName(), borehole->DisplayNameCLDefault());
    EXPECT_EQ(Attributes->ObjectTypeDescription()->Options(), borehole->Options());
    EXPECT_EQ(FieldCount(Attributes->LineAttributes()), 0);
    EXPECT_EQ(FieldCount(Attributes->PolylineAttributes()), 0);

    // option 2 gives the line, 1 the polyline attributes; a later table of an option replaces an earlier one
    MakeAttributeTable(QStringLiteral("QVBHEAD"), 2);
    MakeAttributeTable(QStringLiteral("QVBLAYER"), 1);
    MakeAttributeTable(QStringLiteral("QVBSMPL"), 2);
    Attributes->SetFromObjectType(*borehole);
    const TQClass_TableStructure* samples =
        QuarvoObjectTypeDefinitions->FindDefinitionsCoreStructure(QStringLiteral("QVBSMPL"));
    const TQClass_TableStructure* layers =
        QuarvoObjectTypeDefinitions->FindDefinitionsCoreStructure(QStringLiteral("QVBLAYER"));
    EXPECT_EQ(Attributes->LineAttributes()->GetDescriptor(), samples->GetDescriptor());
    EXPECT_EQ(FieldCount(Attributes->LineAttributes()), FieldCount(samples));
    EXPECT_EQ(Attributes->PolylineAttributes()->GetDescriptor(), layers->GetDescriptor());
    EXPECT_EQ(FieldCount(Attributes->PolylineAttributes()), FieldCount(layers));

    // a descriptor no object type has changes nothing; the next object type empties the tables first
    Attributes->SetNewLTPDescriptor(QStringLiteral("NOSUCHTYPE"));
    EXPECT_EQ(Attributes->ObjectTypeDescription()->Descriptor(), QStringLiteral("QVBORE"));
    // This type brings no attribute tables, so the zero counts below prove that the fields of the
    // borehole were removed and not just left unreplaced.
    Attributes->SetNewLTPDescriptor(QStringLiteral("QVDOCDSC"));
    EXPECT_EQ(FieldCount(Attributes->LineAttributes()), 0);
    EXPECT_EQ(FieldCount(Attributes->PolylineAttributes()), 0);
}

} // namespace
} // namespace quarvo::test
