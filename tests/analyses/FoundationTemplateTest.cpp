// The kernel template dialog for a new action object: the configuration's active foundation classes with their types
// and pre-defined foundations, OK only with a foundation chosen, and a new foundation that starts from the chosen
// template.
#include "analyses/OstrelCatalogueFixture.h"
#include "analyses/OstrelTemplateSource.h"
#include "base/QuarvoTexts.h"
#include "editors/objectdata/TDlgSelectOstrelTemplate.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "runtime/ui/TQAction.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class FoundationTemplateTest : public OstrelCatalogueTest {};

TEST_F(FoundationTemplateTest, TheDialogOffersThePreDefinedFoundationsAndKeepsTheChosenOne) {
    if (!OstrelTemplateSource) BindOstrelTemplateSource();
    TQClass_Ostrel_FoundationType* Type = AddFoundationType(QStringLiteral("{C}"), QStringLiteral("{T}"));
    TQClass_OstrelO_Foundation* Predefined = AddPreDefinedFoundation(Type);
    Predefined->SetName(QStringLiteral("Spudcan 12 m"));
    Predefined->SetUnitSystemGUID(QStringLiteral("{US}"));
    // an inactive class is not offered
    AddFoundationType(QStringLiteral("{Off}"), QStringLiteral("{T2}"));
    dynamic_cast<TQ_Quarvo*>(Config->Ostrel_FoundationClasses()->At(1))->SetPVBoolean(4, false);

    TDlgSelectOstrelTemplate Dialog;
    Dialog.Descriptor = QStringLiteral("q1gractn");
    Dialog.BuildTree();
    ASSERT_EQ(Dialog.TVTemplates->TopLevelCount(), 1);
    TQuarvoTreeNode* ClassNode = Dialog.TVTemplates->TopLevelNode(0);
    ASSERT_EQ(ClassNode->Count(), 1);
    TQuarvoTreeNode* TypeNode = ClassNode->Items(0);
    EXPECT_EQ(TypeNode->Texts(0), Type->Name());
    ASSERT_EQ(TypeNode->Count(), 1);
    TQuarvoTreeNode* FoundationNode = TypeNode->Items(0);
    EXPECT_EQ(FoundationNode->Texts(0), QStringLiteral("Spudcan 12 m"));
    EXPECT_EQ(FoundationNode->ImageIndex(), 341);

    // a type is no template; the foundation is, and OK makes a copy of it the configuration's template
    Dialog.TVTemplates->SetCurrentNode(TypeNode);
    EXPECT_FALSE(Dialog.BtOK->isEnabled());
    Dialog.ButtonOKClick();
    EXPECT_EQ(Config->FoundationTemplate, nullptr);
    Dialog.TVTemplates->SetCurrentNode(FoundationNode);
    EXPECT_TRUE(Dialog.BtOK->isEnabled());
    Dialog.ButtonOKClick();
    ASSERT_NE(Config->FoundationTemplate, nullptr);
    EXPECT_NE(Config->FoundationTemplate.get(), static_cast<TQ_Quarvo*>(Predefined));

    // a new foundation takes the template's properties, but a GUID of its own
    auto Created = CreateRoot<TQClass_OstrelO_Foundation>();
    Created->QObjectClassData_AfterCreate(false);
    EXPECT_EQ(Created->Name(), QStringLiteral("Spudcan 12 m"));
    EXPECT_EQ(Created->FoundationTypeGUID(), QStringLiteral("{T}"));
    EXPECT_EQ(Created->UnitSystemGUID(), QStringLiteral("{US}"));
    EXPECT_NE(Created->GUID(), Predefined->GUID());

    // another object type lists nothing and confirms at once
    TDlgSelectOstrelTemplate Other;
    Other.Descriptor = QStringLiteral("QVBORE");
    Other.BuildTree();
    EXPECT_EQ(Other.TVTemplates->TopLevelCount(), 0);
    EXPECT_FALSE(Other.BtOK->isEnabled());
}

// The foundations are read under the progress window "New object", which is closed when the tree stands.
TEST_F(FoundationTemplateTest, TheTemplatesAreReadUnderTheProgressWindow) {
    if (!OstrelTemplateSource) BindOstrelTemplateSource();
    AddPreDefinedFoundation(AddFoundationType(QStringLiteral("{C}"), QStringLiteral("{T}")));
    struct TWatchedSource : IOstrelTemplateSource {
        IOstrelTemplateSource* Real = nullptr;
        int Depth = -1;
        QString Caption;
        std::unique_ptr<TQ_Quarvo> FoundationClasses(TQ_Quarvo* ADatabase, const QString& AProjectID) override {
            Depth = quarvo::QAction->UsageCnt();
            Caption = quarvo::QAction->Window()->windowTitle();
            return Real->FoundationClasses(ADatabase, AProjectID);
        }
        std::vector<TQ_Quarvo*> Children(const TQ_Quarvo* ANode) const override { return Real->Children(ANode); }
        bool IsFoundation(const TQ_Quarvo* ANode) const override { return Real->IsFoundation(ANode); }
        void SetFoundationTemplate(const TQ_Quarvo& AFoundation) override { Real->SetFoundationTemplate(AFoundation); }
    } Watched;
    Watched.Real = OstrelTemplateSource;
    ScopedValue<IOstrelTemplateSource*> Source(OstrelTemplateSource, &Watched);
    // the program's busy window, switched on (the global reset frees it after the test)
    if (!quarvo::QAction) quarvo::QAction = new TQAction;
    ProgressWindowEnabled = true;

    TDlgSelectOstrelTemplate Dialog;
    Dialog.Descriptor = QStringLiteral("Q1GRACTN");
    Dialog.BuildTree();
    EXPECT_EQ(Watched.Depth, 1);
    EXPECT_EQ(Watched.Caption, GetText(2318));
    EXPECT_EQ(quarvo::QAction->UsageCnt(), 0);
    EXPECT_EQ(Dialog.TVTemplates->TopLevelCount(), 1);
}

} // namespace
