#include "shell/TDLG_Sep3Quarvo.h"

#include "base/QuarvoTexts.h"
#include "core/TTQ_ValidInfo.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQuarvoTreeSEP3.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"

#include <QLabel>
#include <QListWidget>

using namespace quarvo;

namespace {

// A parse tree of two levels: "Clay" with the child "sandy"; the check stops at the child, explains the error and
// offers the codes "s" and "u". Each node's clear text is its text in capitals.
class TSmallTreeSEP3 : public TQuarvoTreeSEP3 {
public:
    TQuarvoTreeSEP3Node* CheckSyntax(const QString&, bool, const QString& AText, TTQ_ValidInfo& AValidInfo) override {
        FNodes.clear();
        auto root = std::make_unique<TQuarvoTreeSEP3Node>();
        root->Text = AText;
        auto child = std::make_unique<TQuarvoTreeSEP3Node>();
        child->Text = QStringLiteral("sandy");
        TQuarvoTreeSEP3Node* stop = child.get();
        root->Nodes.push_back(std::move(child));
        FNodes.push_back(std::move(root));
        AValidInfo.ErrorNumber = 1;
        AValidInfo.ErrorStart = 4;
        return stop;
    }
    void ReplaceNodeChars(bool) override {}
    QString GetErrorMsg(const TTQ_ValidInfo&) const override { return QStringLiteral("unknown code"); }
    QString GetErrorMsgKAB(const TTQ_ValidInfo&) const override { return QStringLiteral("unknown key"); }
    bool FillErrorShowList(const TTQ_ValidInfo&, TStringList& AList) const override {
        AList.Add(QStringLiteral("u"));
        AList.Add(QStringLiteral("s"));
        return true;
    }
    QString Translate(const QString&, bool, const QString& AText, int, int) override { return AText.toUpper(); }
    bool GetNodeCodeInfo(const TQuarvoTreeSEP3Node* ANode, int, int, TSEP3_NodeCodeInfo& AInfo) const override {
        if (!ANode) return false;
        AInfo.Klar = ANode->Text.toUpper();
        return true;
    }
};

// A registration that knows one loaded dictionary.
class TOneDictionaryRegistration : public IQuarvoDictionaryRegistration {
public:
    TQClass_Dictionary* Dictionary = nullptr;
    IQuarvoDictionary* GetDictionaryByDescriptor(const QString& ADescriptor) const override {
        return Dictionary && ADescriptor.compare(Dictionary->GetDescription().Descriptor, Qt::CaseInsensitive) == 0
                   ? Dictionary
                   : nullptr;
    }
    bool IsSEP3Dictionary(const QString&) const override { return true; }
    bool CanUseDictionary(const QString& ADescriptor) const override {
        return GetDictionaryByDescriptor(ADescriptor) != nullptr;
    }
    void GetDefaultLongs(const QString&, TStringList&, bool) const override {}
    bool ValidateDictionary(int, const QString&, TTQ_ValidInfo&) const override { return true; }
    QString TRANSLATE_Content(const QString& AContent, const QString&, quint16, int, quint32, bool, int) const override {
        return AContent;
    }
    void ValidateCodeSpell(const QString&, const QString&, TQuarvoEditSpellChecker&) const override {}
    QString EDIT_RecodeCodes(const QString& AContent, const QString&, bool, int) const override { return AContent; }
    int TYPES_GetSampleTypeNumber(const QString&, const QString&, bool&) const override { return 0; }
};

TOneDictionaryRegistration Registration;
IQuarvoDictionaryRegistration* ReadRegistration() {
    return &Registration;
}

// The dialog as the handler saw it.
struct TSeen {
    QString Caption, Explanation;
    QStringList Tree, Codes;
    bool CodesVisible = false;
    QString Current;
};

class Sep3DialogTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Dictionary = CreateRoot<TQClass_Dictionary>();
        Dictionary->Description()->SetDescriptor(QStringLiteral("SEP3"));
        Registration.Dictionary = Dictionary.get();
        ExecModalHandler = [this](QDialog& D) {
            auto* dialog = qobject_cast<TDLG_Sep3Quarvo*>(&D);
            EXPECT_NE(dialog, nullptr);
            if (!dialog) return mrNone;
            EXPECT_EQ(dialog->size(), QSize(542, 362));
            Seen = TSeen();
            Seen.Caption = dialog->windowTitle();
            Seen.Explanation = dialog->LSyn1->text();
            dialog->TV->NodeModel()->ForEach([&](const TQuarvoTreeNode* Node) { Seen.Tree << Node->Texts(0); });
            for (int i = 0; i < dialog->LBCodes->count(); ++i) Seen.Codes << dialog->LBCodes->item(i)->text();
            Seen.CodesVisible = dialog->LBCodes->isVisibleTo(dialog);
            if (dialog->TV->CurrentNode()) Seen.Current = dialog->TV->CurrentNode()->Texts(0);
            if (Inspect) Inspect(*dialog);
            return mrOk;
        };
        Info.InFieldDictionary = QStringLiteral("sep3");
        Info.InFieldLongName = QStringLiteral("Description");
        Info.InFieldMaxLen = 10;
    }
    void TearDown() override { Registration.Dictionary = nullptr; }
    void UseSmallTree() {
        QuarvoTreeSEP3Factory = [] { return std::make_unique<TSmallTreeSEP3>(); };
    }
    ScopedValue<IQuarvoDictionaryRegistration* (*)()> Reader{QuarvoDictionaryRegistrationReader, &ReadRegistration};
    std::unique_ptr<TQClass_Dictionary> Dictionary;
    TTQ_ValidInfo Info;
    TSeen Seen;
    std::function<void(TDLG_Sep3Quarvo&)> Inspect;
};

} // namespace

TEST_F(Sep3DialogTest, TooLongStringShowsTheLengthErrorWithoutTree) {
    UseSmallTree();
    Info.InLayerFieldData = QStringLiteral("Clay,sandy!");  // 11 characters, one over the limit
    ExecuteSep3SyntaxErrorDialog(Info);
    EXPECT_EQ(Info.ErrorNumber, 8894);
    EXPECT_EQ(Info.ErrorLength, 11);
    EXPECT_EQ(Seen.Explanation, Info.ValidMessageByErrorNumber());
    EXPECT_TRUE(Seen.Explanation.contains(QStringLiteral("10"))) << Seen.Explanation;
    EXPECT_TRUE(Seen.Tree.isEmpty());
    EXPECT_EQ(Seen.Caption, GetText(1635) + QStringLiteral(" : Description"));

    // An empty string passes with an empty tree; an unknown dictionary shows nothing.
    Info.InLayerFieldData.clear();
    Info.ErrorNumber = 0;
    ExecuteSep3SyntaxErrorDialog(Info);
    EXPECT_TRUE(Seen.Tree.isEmpty());
    EXPECT_EQ(Info.ErrorLength, 0);
    Seen = TSeen();
    Info.InFieldDictionary = QStringLiteral("OTHER");
    ExecuteSep3SyntaxErrorDialog(Info);
    EXPECT_TRUE(Seen.Caption.isEmpty());
}

TEST_F(Sep3DialogTest, ErrorShowsTreeExplanationAndAllowedCodes) {
    UseSmallTree();
    Info.InLayerFieldData = QStringLiteral("Clay");
    int hintsAsked = 0;
    Inspect = [&](TDLG_Sep3Quarvo& D) {
        TQuarvoTreeNode* child = D.ItemOfNode(D.Tree()->Nodes().front()->Nodes.front().get());
        ASSERT_NE(child, nullptr);
        D.ShowNodeHint(child);
        EXPECT_EQ(child->ToolTip(), QStringLiteral("SANDY"));
        child->SetToolTip(QString());
        D.ShowNodeHint(child);
        hintsAsked = child->ToolTip().isEmpty() ? 1 : 2;
    };
    ExecuteSep3SyntaxErrorDialog(Info);
    EXPECT_EQ(Seen.Tree, (QStringList{QStringLiteral("Clay"), QStringLiteral("sandy")}));
    EXPECT_EQ(Seen.Current, QStringLiteral("sandy")) << "the node of the error is selected";
    EXPECT_EQ(Seen.Explanation, QStringLiteral("unknown code"));
    EXPECT_TRUE(Seen.CodesVisible);
    EXPECT_EQ(Seen.Codes, (QStringList{QStringLiteral("s"), QStringLiteral("u")}));
    EXPECT_EQ(hintsAsked, 1) << "moving within one node does not renew its hint";

    Dictionary->Description()->SetOptions(Dictionary->Description()->Options() | (1u << 10));  // a key dictionary
    Inspect = nullptr;
    ExecuteSep3SyntaxErrorDialog(Info);
    EXPECT_EQ(Seen.Explanation, QStringLiteral("unknown key"));
    EXPECT_FALSE(Seen.CodesVisible) << "a key dictionary shows no allowed codes";
}

TEST_F(Sep3DialogTest, TreeDialogShowsTheTranslation) {
    ExecuteSep3TreeDialog(*Dictionary, QStringLiteral("Clay"));
    EXPECT_EQ(Seen.Caption, GetText(4048));
    EXPECT_TRUE(Seen.Explanation.isEmpty()) << "no parse tree without a parser";
    EXPECT_FALSE(Seen.CodesVisible);
    UseSmallTree();
    ExecuteSep3TreeDialog(*Dictionary, QStringLiteral("Clay"));
    EXPECT_EQ(Seen.Explanation, QStringLiteral("CLAY"));
}
