// The object-type lists and counts, the layer-query object types, the dictionary input from masks and the tree of
// installable object types.
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQClass_StringList.h"
#include "definitions/MaskTestSupport.h"
#include "definitions/QuarvoGroundDescriptionHooks.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TObjectTypeEntries.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "DefinitionsTestSupport.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "support/QuarvoTest.h"
#include "support/SystemLibraryFixture.h"
#include "support/NodeViewSupport.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

QStringList Lines(const TStringList& AList) {
    QStringList lines;
    for (int i = 0; i < AList.Count(); ++i) lines << AList[i];
    return lines;
}

QStringList ChildTexts(const TQClass_QuarvoTreeNode* ANode) {
    QStringList texts;
    for (TQClass_QuarvoTreeNode* child = ANode->GetFirstChild(); child; child = child->GetNextSibling())
        texts << child->Text();
    return texts;
}

// Object types A (bits 1, 2), B (bit 2), C (bit 1), D (no bits), E (bit 7) and the layer-description type ABDBSEP3.
class ObjectTypeNamesTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Add(QStringLiteral("A"), QStringLiteral("Alpha"), (1u << 1) | (1u << 2));
        Add(QStringLiteral("B"), QStringLiteral("Beta"), 1u << 2);
        Add(QStringLiteral("C"), QStringLiteral("Gamma"), 1u << 1);
        Add(QStringLiteral("D"), QStringLiteral("Delta"), 0);
        Add(QStringLiteral("E"), QStringLiteral("Documents"), 1u << 7);
        Add(QStringLiteral("ABDBSEP3"), QStringLiteral("Layers"), 0);
    }
    TQClass_ObjectType* Add(const QString& ADescriptor, const QString& AName, quint32 AOptions) {
        TQClass_ObjectType* type = Builder.ObjectType(ADescriptor, AOptions);
        type->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, AName);
        return type;
    }
    QStringList Names(int AOption1, int AOption2, bool AAddDescriptor, const QString& ATypeList) const {
        TStringList list;
        Builder.Definitions->GetObjectTypeNames(list, AOption1, AOption2, AAddDescriptor, ATypeList);
        return Lines(list);
    }

    DefinitionsBuilder Builder;
};

TEST_F(ObjectTypeNamesTest, TheFilterTestsBitsAndTypeLists) {
    struct Case {
        int Option1;
        int Option2;
        const char* TypeList;
        QStringList Expected;
    };
    const Case cases[] = {
        {-1, -1, "", {"Alpha", "Beta", "Gamma", "Delta", "Documents", "Layers"}},
        {-1, 2, "", {"Alpha", "Beta"}},       // bit 2 whatever bit 1
        {1, 2, "", {"Alpha"}},                // both bits
        {-1, -1, "c,a", {"Alpha", "Gamma"}},  // collection order, not list order
        {2, -1, "c,a", {"Alpha"}},
        {-1, -1, "$qlqtypes", {"Layers"}},
        {-1, -1, "X", {}},
        {40, -1, "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(c.Option1, c.Option2, false, QLatin1String(c.TypeList)), c.Expected)
            << c.Option1 << " " << c.Option2 << " " << c.TypeList;

    // with descriptors, the object type as the line's object, the list not cleared
    TStringList list;
    list.Add(QStringLiteral("kept"));
    Builder.Definitions->GetObjectTypeNames(list, QStringLiteral("B"));
    EXPECT_EQ(Lines(list), (QStringList{"kept", "Beta [B]"}));
    EXPECT_EQ(list.Objects(1), Builder.Definitions->FindObjectType(QStringLiteral("B"), false));

    const TQClass_ObjectTypeDefinitions& definitions = *Builder.Definitions;
    EXPECT_EQ(definitions.CountObjectTypes(1, 2), 1);
    EXPECT_EQ(definitions.CountObjectTypes(2), 2);
    EXPECT_EQ(definitions.CountObjectTypes(-1), 6);
    EXPECT_TRUE(definitions.HasADCTypes());
    EXPECT_TRUE(definitions.HasObjectTypes());
    EXPECT_TRUE(definitions.HasQLQTypes());
    EXPECT_TRUE(definitions.HasLayerQueryObjectTypes());
    auto empty = CreateRoot<TQClass_ObjectTypeDefinitions>();
    EXPECT_FALSE(empty->HasADCTypes());
    EXPECT_FALSE(empty->HasObjectTypes());
    EXPECT_FALSE(empty->HasLayerQueryObjectTypes());
}

TEST_F(ObjectTypeNamesTest, GeometryTablesAndLayerQueryTables) {
    TQClass_ObjectType* alpha = Builder.Definitions->FindObjectType(QStringLiteral("A"), false);
    TQClass_ObjectType* layers = Builder.Definitions->FindObjectType(QStringLiteral("ABDBSEP3"), false);
    Builder.Table(alpha, QStringLiteral("AGEO"), 34);
    Builder.Table(layers, QStringLiteral("ABDBHEAD"), 1);
    TQClass_TableStructure* layerTable = Builder.Table(layers, QStringLiteral("ABDBSCH"), 2);
    DefinitionsBuilder::Field(layerTable, QStringLiteral("LOCID"), "N", 4, 0);
    DefinitionsBuilder::Field(layerTable, QStringLiteral("RECID"), "N", 4, 0);
    DefinitionsBuilder::Field(layerTable, QStringLiteral("DEPTH"), "N", 8, 2);
    DefinitionsBuilder::Field(layerTable, QStringLiteral("SOIL"), "C", 20, 0)->SetField_Dic(QStringLiteral("QSOIL"));
    const TQClass_ObjectTypeDefinitions& definitions = *Builder.Definitions;

    TStringList list;
    list.Add(QStringLiteral("cleared"));
    definitions.GetObjectTypesWithGeometryTable(list);
    EXPECT_EQ(Lines(list), QStringList{"Alpha [A]"});

    EXPECT_EQ(definitions.GetLayerQueryTableDescriptor(QStringLiteral("abdbsep3")), QStringLiteral("ABDBSCH"));
    EXPECT_EQ(definitions.GetLayerQueryTableDescriptor(QStringLiteral("A")), QString());
    EXPECT_EQ(definitions.GetLayerQueryTableStructure(QStringLiteral("ABDBSEP3")), layerTable);
    EXPECT_EQ(definitions.GetLayerQueryTableStructure(QStringLiteral("MISSING")), nullptr);
    // the dictionary fields from the third on, named by the object type
    TStringList fields;
    definitions.GetLayerQueryFields(fields);
    ASSERT_EQ(fields.Count(), 1);
    EXPECT_TRUE(fields[0].contains(QStringLiteral("ABDBSEP3.SOIL"))) << fields[0];

    // a ground-description table serves every object type, also one without layer tables
    TQClass_TableStructure* ground = Builder.Table(alpha, QStringLiteral("GROUND"), 2, 1u << 10);
    EXPECT_EQ(definitions.GetLayerQueryTableDescriptor(QStringLiteral("A")), QStringLiteral("GROUND"));
    EXPECT_EQ(definitions.GetLayerQueryTableDescriptor(QStringLiteral("D")), QStringLiteral("GROUND"));
    EXPECT_EQ(definitions.GetLayerQueryTableStructure(QStringLiteral("ABDBSEP3")), ground);
    // and its configuration's variables are listed as the configuration names them, not qualified by an object type
    const TGroundDescriptionHooks saved = GroundDescriptionHooks();
    const auto restore = qScopeGuard([&] { GroundDescriptionHooks() = saved; });
    GroundDescriptionHooks().GetVUVVarNames = [](const QString& ADescriptor, TStringList& AList,
                                                 const QString& APrefix) {
        AList.Add(ADescriptor + QLatin1Char(':') + (APrefix.isEmpty() ? QString() : APrefix + QLatin1Char('.')) +
                  QStringLiteral("UGLVAR"));
    };
    TStringList variables;
    definitions.GetLayerQueryFields(variables);
    ASSERT_GT(variables.Count(), 0);
    for (int i = 0; i < variables.Count(); ++i) EXPECT_EQ(variables[i], QStringLiteral("GROUND:UGLVAR"));
}

TEST_F(ObjectTypeNamesTest, MasksGiveTheDictionaryInputOfMaskTablesOnly) {
    QTemporaryDir folder;
    UseSystemLibraryFolder(folder.path() + QStringLiteral("/"));
    auto registration = CreateRoot<TQClass_InputMaskRegistration>();
    for (const char* descriptor : {"LAYM", "SMPM", "GENM"}) {
        auto* item = registration->RegistrationItems()->AddClassToCollection<TQClass_InputMaskRegistrationItem>();
        item->SetDescriptor(QLatin1String(descriptor));
        item->SetMaskType(QLatin1String(descriptor) == QLatin1String("GENM") ? TQuarvoMaskType::qmaskt_GeneralData
                                                                              : TQuarvoMaskType::qmaskt_LayerData);
    }
    registration->AddToMaskLists(QStringLiteral("LAYERS"), QStringLiteral("MISSING"));
    registration->AddToMaskLists(QStringLiteral("LAYERS"), QStringLiteral("LAYM"));
    registration->AddToMaskLists(QStringLiteral("SAMPLES"), QStringLiteral("SMPM"));
    registration->AddToMaskLists(QStringLiteral("A"), QStringLiteral("GENM"));
    for (const char* descriptor : {"LAYM", "SMPM"}) {
        auto mask = SimpleMask(QLatin1String(descriptor), {});
        TQClass_MaskItem_Edit* edit = AddMaskEdit(*mask->MaskPages()->Page(0), QStringLiteral("SOIL"), TVAL_VType::VDictV);
        edit->EditValidDictionary()->SetDictionaryInputType(TVAL_InpFldType(3));
        mask->SaveQuarvoClassToFile(folder.filePath(QLatin1String(descriptor) + QStringLiteral(".QBM")));
    }
    SimpleMask(QStringLiteral("GENM"), {"NAME", "OTHER"})->SaveQuarvoClassToFile(folder.filePath(QStringLiteral("GENM.QBM")));
    QuarvoInputMaskRegistration = registration.get();
    const auto release = qScopeGuard([] { QuarvoInputMaskRegistration = nullptr; });

    TQClass_ObjectType* alpha = Builder.Definitions->FindObjectType(QStringLiteral("A"), false);
    TQClass_TableStructure* general = Builder.Table(alpha, QStringLiteral("AHEAD"), 1);
    TQClass_FieldDef* name = DefinitionsBuilder::Field(general, QStringLiteral("NAME"), "C", 20, 0);
    TQClass_TableStructure* layers = Builder.Table(alpha, QStringLiteral("LAYERS"), 2);
    TQClass_FieldDef* layerSoil = DefinitionsBuilder::Field(layers, QStringLiteral("SOIL"), "C", 20, 0);
    layerSoil->SetField_Dic(QStringLiteral("QSOIL"));
    TQClass_TableStructure* samples = Builder.Table(alpha, QStringLiteral("SAMPLES"), 9);
    TQClass_FieldDef* sampleSoil = DefinitionsBuilder::Field(samples, QStringLiteral("SOIL"), "C", 20, 0);
    sampleSoil->SetField_Dic(QStringLiteral("QSOIL"));
    const TQClass_ObjectTypeDefinitions& definitions = *Builder.Definitions;
    EXPECT_EQ(definitions.FindObjectTypeDescriptorByGenDataStructureDesc(QStringLiteral("ahead")), QStringLiteral("A"));
    EXPECT_EQ(definitions.FindObjectTypeDescriptorByGenDataStructureDesc(QStringLiteral("LAYERS")), QString());

    // the masks of mask tables load in advance; the missing one is passed over, the sample table's is not a
    // mask table's
    definitions.PreLoadInputMasks();
    EXPECT_NE(registration->FindLoadQuarvoMask(QStringLiteral("LAYM")), nullptr);
    EXPECT_NE(registration->FindLoadQuarvoMask(QStringLiteral("GENM")), nullptr);
    EXPECT_EQ(registration->FindLoadQuarvoMask(QStringLiteral("SMPM")), nullptr);
    registration->LoadQuarvoMask(QStringLiteral("SMPM"));

    const TVAL_InpFldType before = sampleSoil->DictionaryInputType();
    ASSERT_NE(before, TVAL_InpFldType(3));
    definitions.PrepareMaskDictionaryDisplayType(*layers);
    definitions.PrepareMaskDictionaryDisplayType(*samples);
    EXPECT_EQ(layerSoil->DictionaryInputType(), TVAL_InpFldType(3));
    EXPECT_EQ(sampleSoil->DictionaryInputType(), before);
    EXPECT_NE(sampleSoil->ValidateOptions(), nullptr);
    EXPECT_NE(layerSoil->ValidateOptions(), nullptr);

    // the general-data mask binds to the object type's general-data fields
    TQClass_Mask* generalMask = registration->FindLoadQuarvoMask(QStringLiteral("GENM"));
    definitions.PrepareMaskEditFieldDefInfo(QStringLiteral("A"), *generalMask);
    EXPECT_EQ(generalMask->FindItem_Edit(QStringLiteral("NAME"))->EditFieldDef, name);
    EXPECT_EQ(generalMask->FindItem_Edit(QStringLiteral("OTHER"))->EditFieldDef, nullptr);
    TQClass_Mask* layerMask = registration->FindLoadQuarvoMask(QStringLiteral("LAYM"));
    definitions.PrepareMaskEditFieldDefInfo(QStringLiteral("LAYERS"), *layerMask);
    EXPECT_EQ(layerMask->FindItem_Edit(QStringLiteral("SOIL"))->EditFieldDef, layerSoil);
}

class DefaultObjectTypeNamesTest : public SystemLibraryTest {};

TEST_F(DefaultObjectTypeNamesTest, TheListViewShowsTheDefaultObjectTypesSorted) {
    LoadSystemLibrary(false);
    ASSERT_NE(QuarvoObjectTypeDefinitions, nullptr);
    TQuarvoListView view;
    TQE_ComCtrlListViewHandler handler;
    handler.SetUIListView(&view);
    test::AddNode(&view, QStringLiteral("old"));
    QuarvoObjectTypeDefinitions->ListViewUI_GetObjectTypeNames(handler, QString());

    TStringList expected;
    QuarvoObjectTypeDefinitions->GetObjectTypeNames(expected, QString());
    expected.Sort();
    ASSERT_EQ(view.TopLevelCount(), expected.Count());
    ASSERT_GE(expected.Count(), 2);
    for (int i = 0; i < expected.Count(); ++i) {
        const TQuarvoTreeNode* item = view.TopLevelNode(i);
        EXPECT_EQ(item->Texts(0).trimmed() + QStringLiteral(" [") + item->Texts(1) + QLatin1Char(']'), expected[i]);
    }
    bool borehole = false;
    for (int i = 0; i < view.TopLevelCount(); ++i)
        borehole = borehole || view.TopLevelNode(i)->Texts(1) == QStringLiteral("QVBORE");
    EXPECT_TRUE(borehole);
}

// A source folder with syslib/ (the system library folder), pkgA/, pkgB/DISCONTINUED/ and the siblings sib1/ and
// sib2/, each with an LTPDEF.SYS of installable object types.
class InstallationTreeTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Dir.isValid());
        Source = Dir.path() + QStringLiteral("/source");
        UseSystemLibraryFolder(Source + QStringLiteral("/syslib/"));
        Write(QStringLiteral("syslib"), {{"SYS1", "System"}});
        Write(QStringLiteral("pkgA"), {{"A2", "Alpha two"}, {"A1", "Alpha one"}});
        Write(QStringLiteral("pkgB/DISCONTINUED"), {{"B1", "Old"}});
        Write(QStringLiteral("sib1"), {{"S1", "Sibling one"}});
        Write(QStringLiteral("sib2"), {{"S2", "Sibling two"}});
    }

    void Write(const QString& AFolder, const std::vector<std::pair<const char*, const char*>>& ATypes) {
        DefinitionsBuilder builder;
        for (const auto& [descriptor, name] : ATypes) {
            TQClass_ObjectType* type = builder.ObjectType(QLatin1String(descriptor));
            type->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_english, QString::fromUtf8(name));
            type->SetCanInstall(true);
        }
        const QString folder = Source + QLatin1Char('/') + AFolder + QLatin1Char('/');
        ASSERT_TRUE(QDir().mkpath(folder));
        builder.Definitions->SaveQuarvoClassToFile(folder + QStringLiteral("LTPDEF.SYS"));
    }

    QStringList Build(int AKind, const QString& ASelection = {}) {
        Tree = CreateRoot<TQClass_QuarvoTree>();
        Builder.Definitions->BuildObjectTypesTV(Source, *Tree, Entries, ASelection, AKind);
        QStringList descriptors;
        for (int i = 0; i < Entries.Count(); ++i) descriptors << Entries.Entry(i)->LTPDesc;
        return descriptors;
    }

    QTemporaryDir Dir;
    QString Source;
    DefinitionsBuilder Builder;
    std::unique_ptr<TQClass_QuarvoTree> Tree;
    TObjectTypeEntries Entries;
};

TEST_F(InstallationTreeTest, TheKindChoosesTheFiles) {
    EXPECT_EQ(Build(0), (QStringList{"A1", "A2", "S1", "S2"}));
    EXPECT_EQ(Build(5), (QStringList{"A1", "A2", "S1", "S2", "SYS1"}));
    EXPECT_EQ(Build(8), (QStringList{"A1", "A2", "B1", "S1", "S2"}));
    EXPECT_EQ(Build(3, QStringLiteral("s2,a1")), (QStringList{"A1", "S2"}));

    // a second build starts the entries anew
    Build(0);
    const TObjectTypeEntry* entry = Entries.FindEntry(QStringLiteral("a1"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->SourceDir, Source + QStringLiteral("/pkgA/"));
    EXPECT_EQ(entry->LTPName, QStringLiteral("Alpha one"));
    EXPECT_EQ(entry->VersionStr, Builder.Definitions->OBJECTTYPE_VersionStr(QStringLiteral("NONE")));
    EXPECT_TRUE(entry->Installable);
    EXPECT_FALSE(entry->Checked);
    EXPECT_EQ(Entries.FindEntry(QStringLiteral("SYS1")), nullptr);
}

TEST_F(InstallationTreeTest, FoldersBecomeNodesAndObjectTypesLeaves) {
    Build(1 | 8, QStringLiteral("S1"));
    const TQClass_QuarvoTreeNode* root = Tree->RootNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Text(), GetText(1982));
    EXPECT_EQ(root->NodeImage(), 170);
    EXPECT_EQ(ChildTexts(root), (QStringList{"pkgA", "pkgB", "sib1", "sib2"}));
    const TQClass_QuarvoTreeNode* pkgA = root->GetFirstChild();
    EXPECT_EQ(pkgA->NodeImage(), 129);
    EXPECT_EQ(pkgA->StateIndex, 2);
    EXPECT_EQ(ChildTexts(pkgA), (QStringList{"Alpha one [A1]", "Alpha two [A2]"}));
    const TQClass_QuarvoTreeNode* leaf = pkgA->GetFirstChild();
    EXPECT_EQ(leaf->NodeImage(), 171);
    EXPECT_EQ(leaf->Data(), Entries.FindEntry(QStringLiteral("A1")));
    EXPECT_EQ(leaf->StateIndex, 2);
    EXPECT_EQ(ChildTexts(pkgA->GetNextSibling()), QStringList{"DISCONTINUED"});
    const TQClass_QuarvoTreeNode* sib1 = pkgA->GetNextSibling()->GetNextSibling();
    EXPECT_EQ(sib1->GetFirstChild()->StateIndex, 1);
    EXPECT_TRUE(Entries.FindEntry(QStringLiteral("S1"))->Checked);

    // nothing installable: every leaf is disabled, nothing checked
    Build(1 | 16, QStringLiteral("S1"));
    for (TQClass_QuarvoTreeNode* node : Tree->LeafNodes()) EXPECT_EQ(node->StateIndex, 4) << node->Text().toStdString();
    EXPECT_FALSE(Entries.FindEntry(QStringLiteral("S1"))->Checked);

    // a file in the source folder itself stands under that folder's own name
    UseSystemLibraryFolder(Dir.path() + QStringLiteral("/elsewhere/"));
    EXPECT_EQ(Build(0), (QStringList{"A1", "A2", "S1", "S2", "SYS1"}));
    Tree = CreateRoot<TQClass_QuarvoTree>();
    Builder.Definitions->BuildObjectTypesTV(Source + QStringLiteral("/syslib"), *Tree, Entries, QString(), 0);
    EXPECT_EQ(ChildTexts(Tree->RootNode()), QStringList{"syslib"});
}

TEST_F(InstallationTreeTest, AnUnreadableFileRaisesAndKeepsWhatWasBuilt) {
    QDir().mkpath(Source + QStringLiteral("/pkgZ"));
    QFile junk(Source + QStringLiteral("/pkgZ/LTPDEF.SYS"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a class file");
    junk.close();
    Tree = CreateRoot<TQClass_QuarvoTree>();
    EXPECT_ANY_THROW(Builder.Definitions->BuildObjectTypesTV(Source, *Tree, Entries, QString(), 0));
    EXPECT_EQ(Entries.Count(), 2);
    EXPECT_EQ(ChildTexts(Tree->RootNode()), QStringList{"pkgA"});

    // no file at all: no root node
    QTemporaryDir empty;
    Tree = CreateRoot<TQClass_QuarvoTree>();
    Builder.Definitions->BuildObjectTypesTV(empty.path(), *Tree, Entries, QString(), 0);
    EXPECT_EQ(Tree->RootNode(), nullptr);
    EXPECT_EQ(Entries.Count(), 0);
}

} // namespace
