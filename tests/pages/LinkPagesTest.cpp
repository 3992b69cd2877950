// The favoured-layout page and the pages of the web-portal links and web settings, each opened through the frame
// registry on a built object: what each field stores (trimmed or as typed), the codes it posts, the radio values,
// the quick-setting number from the last brackets and the limits of the web settings.
#include "pages/GraphicPagesTestSupport.h"

#include "base/QuarvoRootPath.h"
#include "document/TQClass_PortalConfig.h"
#include "document/TQClass_QLConditionLinks.h"
#include "document/TQClass_QLLink.h"
#include "document/TQClass_QLQuerySettings.h"
#include "elements/TQClass_DrawVarText.h"
#include "pages/graphic/TQFRM_FavouredLayout.h"
#include "pages/graphic/TQFRM_QLLinkPages.h"
#include "queries/objectqueries/TQClass_FavouredLayouts.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace quarvo::test {
namespace {

// CreateRoot, Open, Posted, Window and ExecModalHandler come from the base fixture. The checks
// below rely on two of its habits: reading Posted also empties the list, and after a new page has
// been opened the list holds that page's codes alone.
class LinkPagesTest : public GraphicPagesTest {
protected:
    // Answers the next file dialog with AFile.
    void ChooseFile(const QString& AFile) {
        // AFile is copied into the handler because the handler runs after ChooseFile has returned.
        // The handler stays installed until another one is assigned, so a test that wants a later
        // dialog cancelled must set its own. A dialog of another kind is rejected, which the page
        // sees as a cancel.
        ExecModalHandler = [AFile](QDialog& D) -> int {
            auto* Files = qobject_cast<QFileDialog*>(&D);
            if (!Files) return int(QDialog::Rejected);
            Files->selectFile(AFile);
            return int(QDialog::Accepted);
        };
    }
};

// The frames are checked from two sides. Each name must lead to a frame class, and no entry in the
// list of unresolved registrations may name it; there the failure prints the key class of the
// entry.
TEST_F(LinkPagesTest, EveryLinkAndFavouredLayoutFrameIsRegistered) {
    const QSet<QString> Frames{
        QStringLiteral("TQFRM_FavouredLayout"),   QStringLiteral("TQFRM_QLConditionLink"),
        QStringLiteral("TQFRM_QLLink"),           QStringLiteral("TQFRM_QLGetPortalPage"),
        QStringLiteral("TQFRM_QLGetPortalReport"), QStringLiteral("TQFRM_QLGoToPage"),
        QStringLiteral("TQFRM_QLGoToURL"),        QStringLiteral("TQFRM_QLShowDocument"),
        QStringLiteral("TQFRM_QLObjectID"),       QStringLiteral("TQFRM_QLQuery"),
        QStringLiteral("TQFRM_QLQueryParam"),     QStringLiteral("TQFRM_QLQLSetting"),
        QStringLiteral("TQFRM_QLQLSettingParam"), QStringLiteral("TQFRM_QLGraphicWebConfig")};
    for (const QString& Name : Frames) EXPECT_NE(FindPropertyFrameClass(Name), nullptr) << Name;
    for (const TUnresolvedFrameRegistration& Pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(Frames.contains(Pair.FrameClassName)) << Pair.KeyClassName;
}

// One page and one object serve the whole test, so the steps depend on their order: the file below
// the folder comes first, the one outside it second, and the later checks start from the second
// one.
TEST_F(LinkPagesTest, AFavouredLayoutBelowTheProgramDataFolderIsStoredWithTheMacro) {
    QTemporaryDir Root;
    QTemporaryDir Elsewhere;
    // The folder is set before the page opens and ends with a slash. The stored form has that
    // slash too: Root/Layouts/Logs.QLL becomes the macro followed by /Layouts/Logs.QLL, while a
    // path in the other temporary folder is stored unchanged.
    CurrentProgramDataFolder = Root.path() + QLatin1Char('/');
    auto Favoured = CreateRoot<TQClass_FavouredLayout>();
    Favoured->SetFavLayoutName(QStringLiteral("Old"));
    auto* Page = Open<TQFRM_FavouredLayout>(Favoured.get());
    ASSERT_NE(Page, nullptr);
    EXPECT_FALSE(Page->EDName->isEnabled());

    struct Case {
        QString Chosen;
        QString Stored;
        bool NameEnabled;
    };
    // The two extensions decide whether the name can be edited: QLL enables the field, qlo
    // disables it. The lower-case List.qll further down enables it as well, so letter case does
    // not count.
    const QString Inner = Root.filePath(QStringLiteral("Layouts/Logs.QLL"));
    const QString Outer = Elsewhere.filePath(QStringLiteral("Log.qlo"));
    ASSERT_TRUE(QDir().mkpath(Root.filePath(QStringLiteral("Layouts"))));
    for (const QString& File : {Inner, Outer}) {
        QFile Made(File);
        ASSERT_TRUE(Made.open(QIODevice::WriteOnly));
    }
    for (const Case& C : {Case{Inner, QuarvoRootMacro + QStringLiteral("/Layouts/Logs.QLL"), true},
                          Case{Outer, Outer, false}}) {
        // The name is filled again in each round, otherwise the second round would find it empty
        // already and could not show that choosing a file clears it. setText works on a disabled
        // field too, which matters in the first round, where the field starts disabled.
        Page->EDName->setText(QStringLiteral("Report A"));
        ChooseFile(C.Chosen);
        Page->EDFileButtonClick();
        EXPECT_EQ(Favoured->FavLayoutFile(), C.Stored);
        EXPECT_EQ(Favoured->FavLayoutName(), QString()) << "a chosen file clears the name";
        EXPECT_EQ(Page->EDName->isEnabled(), C.NameEnabled) << C.Chosen;
    }
    EXPECT_EQ(Favoured->FavLayoutFileName(), Outer);

    // a cancelled choice changes nothing; a typed file is stored trimmed without changing the enabling
    ExecModalHandler = [](QDialog&) { return int(QDialog::Rejected); };
    Page->EDFileButtonClick();
    EXPECT_EQ(Favoured->FavLayoutFile(), Outer);
    Page->EDFile->setText(QStringLiteral("  List.qll "));
    EXPECT_EQ(Favoured->FavLayoutFile(), QStringLiteral("List.qll"));
    EXPECT_FALSE(Page->EDName->isEnabled());
    // Typing a file leaves the name field as the last choice set it, here disabled by the qlo
    // file. SetupEdits fills the page from the object again, and now the stored List.qll turns the
    // field on.
    Page->SetupEdits();
    EXPECT_TRUE(Page->EDName->isEnabled());
    Page->CBStart->click();
    EXPECT_TRUE(Favoured->IsStartLayout());
    EXPECT_TRUE(Posted().isEmpty()) << "the page posts no change codes";
}

TEST_F(LinkPagesTest, TheConditionLinkStoresItsNameKindAndCellFormat) {
    auto Links = CreateRoot<TQClass_QLConditionLinks>();
    TQClass_QLConditionLink* Link = Links->AddConditionLink(Tcltype::tcl_resultcondition, QStringLiteral("x > 1"));
    // A stored 1 is shown as Numeric, yet a click on the same button stores 2, as the first case
    // below checks.
    Link->SetCellTextFormat(1);
    auto* Page = Open<TQFRM_QLConditionLink>(Link);
    ASSERT_NE(Page, nullptr);
    EXPECT_TRUE(Page->RBNum->isChecked()) << "a stored 1 shows Numeric";
    EXPECT_TRUE(Page->GBCellFormat->isEnabled());

    // Only the spaces at the end are cut here. The two in front stay, unlike in the fields that
    // are trimmed on both sides.
    Page->EDName->setText(QStringLiteral("  Red cells  "));
    EXPECT_EQ(Link->ConditionLinkName(), QStringLiteral("  Red cells"));
    EXPECT_EQ(Posted(), QList<int>{293});

    struct Case {
        QRadioButton* Button;
        quint8 Format;
    };
    for (const Case& C : {Case{Page->RBNum, 2}, Case{Page->RBAlpha, 0}, Case{Page->RBDate, 4},
                          Case{Page->RBTimeStamp, 8}}) {
        C.Button->click();
        EXPECT_EQ(Link->CellTextFormat(), C.Format) << C.Button->objectName();
    }
    EXPECT_EQ(Posted(), QList<int>({203, 203, 203, 203}));

    // The two groups follow different rules. The cell format goes off for a record condition,
    // while the condition text stays on and goes off only when there is no condition. Neither
    // switch clears what was stored.
    Page->RBConditionRecord->click();
    EXPECT_EQ(Link->ConditionLinkType(), Tcltype::tcl_recordcondition);
    EXPECT_FALSE(Page->GBCellFormat->isEnabled());
    EXPECT_EQ(Link->CellTextFormat(), 8) << "the format is kept while its buttons are off";
    EXPECT_TRUE(Page->TextMemo->isEnabled());
    Page->RBNo->click();
    EXPECT_FALSE(Page->TextMemo->isEnabled());
    EXPECT_EQ(Link->Condition(), QStringLiteral("x > 1")) << "the condition is kept";
}

TEST_F(LinkPagesTest, TheLinkKindFollowsTheButtonsAndAPageChangeNeedsAVariableText) {
    auto Loose = CreateRoot<TQClass_QLLink>();
    // 9 is no kind of link, so this also checks that opening copes with such a value. The page
    // shows none, and the page change is off because this link has no variable text above it.
    Loose->SetLinkType(static_cast<TQLinkType>(9));
    auto* Page = Open<TQFRM_QLLink>(Loose.get());
    ASSERT_NE(Page, nullptr);
    EXPECT_TRUE(Page->RBNone->isChecked()) << "a value outside 1 to 6 shows none";
    EXPECT_FALSE(Page->RBGoToPage->isEnabled());
    for (QRadioButton* B : {Page->RBGetPortalPage, Page->RBGetPortalReport, Page->RBGetPortalData, Page->RBGoToURL,
                            Page->RBShowDocument})
        EXPECT_TRUE(B->isEnabled()) << B->objectName();
    struct Case {
        QRadioButton* Button;
        TQLinkType Kind;
    };
    for (const Case& C : {Case{Page->RBGetPortalReport, TQLinkType::qlinkt_GetPortalReport},
                          Case{Page->RBShowDocument, TQLinkType::qlinkt_ShowDocument},
                          Case{Page->RBGetPortalData, TQLinkType::qlinkt_GetPortalData},
                          Case{Page->RBNone, TQLinkType::qlinkt_None}}) {
        C.Button->click();
        EXPECT_EQ(Loose->LinkType(), C.Kind) << C.Button->objectName();
    }
    Page->HREF->setPlainText(QStringLiteral(" <a href=\"$QUARVOHREF$\"> "));
    EXPECT_EQ(Loose->HREFMacro(), QStringLiteral(" <a href=\"$QUARVOHREF$\"> "));

    auto Text = CreateRoot<TQClass_DrawVarText>();
    // The condition link brings its own QLLink, which therefore sits below the variable text. That
    // parent is what separates it from Loose above and enables the page change.
    TQClass_QLConditionLink* Inside = Text->GetConditionLinks()->AddConditionLink(Tcltype::tcl_withoutcondition, {});
    ASSERT_NE(Inside->QLLink(), nullptr);
    auto* InText = Open<TQFRM_QLLink>(Inside->QLLink());
    ASSERT_NE(InText, nullptr);
    EXPECT_TRUE(InText->RBGoToPage->isEnabled());
    InText->RBGoToPage->click();
    EXPECT_EQ(Inside->QLLink()->LinkType(), TQLinkType::qlinkt_GoToPage);
}

TEST_F(LinkPagesTest, TextFieldsAreStoredTrimmedOrAsTyped) {
    const QString Typed = QStringLiteral("  $OBJECT$/x  ");
    const QString Trimmed = QStringLiteral("$OBJECT$/x");
    auto Url = CreateRoot<TQClass_QLGoToURL>();
    auto Document = CreateRoot<TQClass_QLShowDocument>();
    auto Id = CreateRoot<TQClass_QLObjectID>();
    auto Param = CreateRoot<TQClass_QLQueryParam>();
    auto SettingParam = CreateRoot<TQClass_QLQLSettingParam>();
    auto Query = CreateRoot<TQClass_QLQuery>();
    auto Portal = CreateRoot<TQClass_QLGetPortalPage>();
    auto Report = CreateRoot<TQClass_QLGetPortalReport>();

    Open<TQFRM_QLGoToURL>(Url.get())->EDURL->setText(Typed);
    Open<TQFRM_QLShowDocument>(Document.get())->EDPar->setText(Typed);
    Open<TQFRM_QLObjectID>(Id.get())->EDObjectID->setText(Typed);
    Open<TQFRM_QLQueryParam>(Param.get())->EDParam->setText(Typed);
    Open<TQFRM_QLQLSettingParam>(SettingParam.get())->EDParam->setText(Typed);
    auto* QueryPage = Open<TQFRM_QLQuery>(Query.get());
    QueryPage->EDName->setText(Typed);
    QueryPage->ExtParams->setPlainText(Typed);
    Open<TQFRM_QLGetPortalPage>(Portal.get())->EDName->setText(Typed);
    auto* ReportPage = Open<TQFRM_QLGetPortalReport>(Report.get());
    ReportPage->EDLLName->setText(Typed);
    ReportPage->EDRepName->setText(Typed);
    // Ten edits were made by now, but the list starts afresh with each opened page, so it holds
    // the two of ReportPage.
    EXPECT_EQ(Posted().size(), 2) << "each page reports 203 (the last page's two edits)";

    // The first three fields keep the spaces on both sides as typed; the other seven lose them.
    EXPECT_EQ(Url->URLMacro(), Typed);
    EXPECT_EQ(Document->Params(), Typed);
    EXPECT_EQ(Id->ObjectID(), Typed);
    EXPECT_EQ(Param->Param(), Trimmed);
    EXPECT_EQ(SettingParam->Param(), Trimmed);
    EXPECT_EQ(Query->QueryName(), Trimmed);
    EXPECT_EQ(Query->ExtendedParams(), Trimmed);
    EXPECT_EQ(Portal->LayoutName(), Trimmed);
    EXPECT_EQ(Report->LayoutListName(), Trimmed);
    EXPECT_EQ(Report->ReportName(), Trimmed);
}

TEST_F(LinkPagesTest, EnteringAMacroFieldOpensTheEditorOnlyWhenTheUserEntersIt) {
    auto Url = CreateRoot<TQClass_QLGoToURL>();
    Url->SetURLMacro(QStringLiteral("http://x/$ID$"));
    auto* Page = Open<TQFRM_QLGoToURL>(Url.get());
    ASSERT_NE(Page, nullptr);
    QStringList Shown;
    ExecModalHandler = [&](QDialog& D) {
        Shown << D.metaObject()->className();
        return int(mrCancel);
    };
    // sendEvent delivers the event at once and needs no real change of focus. Three reasons are
    // tried and one dialog may appear: focus set by the program or returned with the window must
    // not open the editor, a Tab must.
    for (const Qt::FocusReason Reason : {Qt::OtherFocusReason, Qt::ActiveWindowFocusReason, Qt::TabFocusReason}) {
        QFocusEvent Enter(QEvent::FocusIn, Reason);
        QCoreApplication::sendEvent(Page->EDURL, &Enter);
    }
    ASSERT_EQ(Shown.size(), 1) << Shown.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(Shown[0], QStringLiteral("quarvo::TQFRM_DLG_EditMakro"));
    EXPECT_EQ(Url->URLMacro(), QStringLiteral("http://x/$ID$")) << "a cancelled editor changes nothing";
    EXPECT_TRUE(Posted().isEmpty());
}

TEST_F(LinkPagesTest, TheParameterEditorsStartFromTheStoredParameter) {
    auto Param = CreateRoot<TQClass_QLQueryParam>();
    auto SettingParam = CreateRoot<TQClass_QLQLSettingParam>();
    // Both pages are opened while the list is built, before the first round, and stay open
    // together.
    for (TQuarvoButtonEdit* Edit : {Open<TQFRM_QLQueryParam>(Param.get())->EDParam,
                                    Open<TQFRM_QLQLSettingParam>(SettingParam.get())->EDParam}) {
        Edit->setText(QStringLiteral(" p "));
        QString Started;
        // Started is new in each round and the handler refers to it, so the handler has to be
        // assigned anew as well. A dialog of another class would leave it empty and fail the check
        // below.
        ExecModalHandler = [&](QDialog& D) {
            if (auto* Editor = dynamic_cast<TQFRM_DLG_EditMakro*>(&D)) Started = Editor->Macro();
            return int(mrCancel);
        };
        Window.show();
        QTest::mouseClick(Edit->Button(), Qt::LeftButton);
        EXPECT_EQ(Started, QStringLiteral("p")) << "the editor starts from the stored (trimmed) parameter";
    }
    EXPECT_EQ(Param->Param(), QStringLiteral("p"));
    Window.hide();
}

TEST_F(LinkPagesTest, RadioTargetsStoreTheirValues) {
    auto Portal = CreateRoot<TQClass_QLGetPortalPage>();
    Portal->SetPortalPageOption(TPortalPageOption::ppo_CreatePDF);
    auto* PortalPage = Open<TQFRM_QLGetPortalPage>(Portal.get());
    EXPECT_TRUE(PortalPage->RB_CreatePDF->isChecked());
    PortalPage->RB_CreateImageOnly->click();
    EXPECT_EQ(Portal->PortalPageOption(), TPortalPageOption::ppo_CreateImageOnly);

    auto GoTo = CreateRoot<TQClass_QLGoToPage>();
    GoTo->SetGoToPageAction(static_cast<TGoToPageAction>(7));
    auto* GoToPage = Open<TQFRM_QLGoToPage>(GoTo.get());
    EXPECT_TRUE(GoToPage->RBLast->isChecked()) << "a stored value above 2 shows the last page";
    GoToPage->RBPrev->click();
    EXPECT_EQ(GoTo->GoToPageAction(), TGoToPageAction::gotopa_prev);
    GoToPage->CBImage->click();
    EXPECT_TRUE(GoTo->CreateImageOnly());
    EXPECT_EQ(Posted(), QList<int>({203, 203}));
}

TEST_F(LinkPagesTest, TheQuickSettingTakesTheNumberOfTheLastBrackets) {
    auto Setting = CreateRoot<TQClass_QLQLSetting>();
    auto* Page = Open<TQFRM_QLQLSetting>(Setting.get());
    ASSERT_NE(Page, nullptr);
    struct Case {
        const char* Text;
        int Number;
    };
    for (const Case& C : {Case{"Log view [312]", 312}, Case{"Log view", 0}, Case{"Log view [abc]", 0},
                          Case{"A [12] then [345]", 345}, Case{"[7]", 7}}) {
        // 99 is none of the expected numbers, so a result of 0 shows that the field wrote 0 and
        // did not just leave the old number. In "A [12] then [345]" the first pair is passed over
        // and 345 is stored.
        Setting->SetQVClassID(99);
        Page->EDQVC->setText(QLatin1String(C.Text));
        EXPECT_EQ(Setting->QVClassID(), C.Number) << C.Text;
    }
}

TEST_F(LinkPagesTest, TheWebSettingsHoldTheirRanges) {
    auto Web = CreateRoot<TQClass_QLGraphicWebConfig>();
    auto* Page = Open<TQFRM_QLGraphicWebConfig>(Web.get());
    ASSERT_NE(Page, nullptr);
    struct Case {
        const char* Resolution;
        const char* Refresh;
        int StoredResolution;
        int StoredRefresh;
    };
    // The resolution is held between 20 and 5000 and the refresh between 0 and 5000, so 10 becomes
    // 20, 6000 becomes 5000 and -5 becomes 0. A fraction is rounded, 250.6 to 251, not cut off.
    for (const Case& C : {Case{"10", "6000", 20, 5000}, Case{"1200", "30", 1200, 30}, Case{"99999", "-5", 5000, 0},
                          Case{"250.6", "0", 251, 0}}) {
        Page->EDResolution->setText(QLatin1String(C.Resolution));
        Page->EDRefresh->setText(QLatin1String(C.Refresh));
        EXPECT_EQ(Web->Resolution(), C.StoredResolution) << C.Resolution;
        EXPECT_EQ(Web->RefreshIntervall(), C.StoredRefresh) << C.Refresh;
    }
    Page->Edit_Template->setText(QStringLiteral(" page.html "));
    EXPECT_EQ(Web->HTMLTemplateFile(), QStringLiteral("page.html"));
    Page->Check_UseWebCache->click();
    EXPECT_TRUE(Web->UseWebCache());
    // The codes are copied once because reading empties the list. Without the check for an empty
    // list the loop would pass even if nothing had been posted.
    const QList<int> Codes = Posted();
    EXPECT_FALSE(Codes.isEmpty());
    for (int Code : Codes) EXPECT_EQ(Code, 299);
}

} // namespace
} // namespace quarvo::test
