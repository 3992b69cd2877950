// The object-type page, the version option set page and the data-sequence type pages, each bound to its object as
// the property tree binds it.
#include "admin/frames/TQFRM_DataSequenceNameObj.h"
#include "admin/frames/TQFRM_DataSequenceType.h"
#include "admin/frames/TQFRM_DataSequenceTypesHolder.h"
#include "admin/frames/TQFRM_ObjectTypeVersionOptionSet.h"
#include "admin/frames/TQfrm_ObjectTypeSystem.h"

#include "ObjectTypeTestConfig.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/TQClass_DataSequenceTypes.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeVersionOptionSets.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QToolButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

// Binds each page to a freshly created object without the property tree, edits through the page's
// own widgets and checks what reaches the object. Page binds and fills a frame, Holder supplies
// the data-sequence objects, and Visible turns the overview's tree into comparable rows. Whether
// system data may be edited is read from the SystemEdit flag of the shared QuarvoConfig, so a test
// sets that flag before it builds a page or switches its edit mode. Dialogs that a page opens end
// in the ExecModalHandler a test installs.
class ObjectTypePagesTest : public test::ObjectTypeConfigTest {
protected:
    // Binds before SetupEdits, so the edits are set up with their object known. The frame has no
    // parent and belongs to the returned pointer. It writes edits into AObject, so tests declare
    // the object first and it outlives the frame.
    template <class F> static std::unique_ptr<F> Page(TQ_Quarvo& AObject) {
        auto Frame = std::make_unique<F>(nullptr);
        Frame->SetPropertyClassObject(&AObject, nullptr);
        Frame->SetupEdits();
        return Frame;
    }
    // A holder of the object type: groups 1 and 3 with types of the given names, each "type:name/display,...".
    static std::unique_ptr<TQClass_DataSequenceTypesHolder> Holder(const QString& ADescriptor) {
        auto H = CreateRoot<TQClass_DataSequenceTypesHolder>();
        // The descriptor is the only thing in which two holders differ, so it alone accounts for
        // different columns and group captions.
        H->ObjectTypeDesc = ADescriptor;
        const auto AddType = [](TQClass_DataSequenceTypes* AGroup, const QString& AName,
                                std::initializer_list<std::pair<const char*, const char*>> ANames) {
            auto* Type = AGroup->AddClassToCollection<TQClass_DataSequenceType>();
            Type->SetName(AName);
            for (const auto& [Name, Display] : ANames) {
                auto* N = Type->DataSequenceNameObjs()->AddClassToCollection<TQClass_DataSequenceNameObj>();
                N->SetSNDName(QLatin1String(Name));
                N->SetDisplayName(QLatin1String(Display));
            }
        };
        // The order matters, because tests address types and names by index: Cone is type 0 and
        // Pore type 1 of this group. FR gets an empty display name so that the search for empty
        // values has something to find.
        AddType(H->DataSequenceTypesCPT(), QStringLiteral("Cone"), {{"CPT_QC", "Cone resistance"}, {"FR", ""}});
        AddType(H->DataSequenceTypesCPT(), QStringLiteral("Pore"), {{"U2", "Pore pressure"}});
        AddType(H->DataSequenceTypesGD(), QStringLiteral("Logs"), {{"cpt_gamma", "Gamma"}});
        return H;
    }
    // The rows the tree shows (visible, below expanded rows), indented by depth; "+" marks an expanded row.
    static QStringList Visible(const TQFRM_DataSequenceTypesHolder& APage) {
        QStringList Rows;
        // The depth counts the ancestors below the root, and one hidden or collapsed ancestor is
        // enough to drop a row. CPT_QC under Cone under a group has two such ancestors and becomes
        // "  CPT_QC"; with Cone collapsed it is left out.
        for (const TQuarvoCxTreeListNode* Node : APage.Tree->AllNodes()) {
            int Depth = 0;
            bool Shown = Node->Visible();
            for (const TQuarvoCxTreeListNode* P = Node->Parent(); P && P != APage.Tree->Root(); P = P->Parent()) {
                ++Depth;
                Shown = Shown && P->Visible() && P->Expanded();
            }
            if (Shown) Rows << QString(Depth, QLatin1Char(' ')) + Node->Texts(0) + (Node->Expanded() ? "+" : "");
        }
        return Rows;
    }

};

TEST_F(ObjectTypePagesTest, TheObjectTypePageStoresBothCreationOptionsOnlyWhereTheSystemMayChange) {
    auto Type = CreateRoot<TQClass_ObjectType>();
    Type->SetDescriptor(QStringLiteral("QVBORE"));
    Type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Borehole"));
    // Bit 4 alone (value 16) shows as CB2 checked and CB1 unchecked. Clicking both boxes later
    // clears bit 4 and sets bit 2, which leaves the value 4.
    Type->SetOptions(1u << 4);
    auto Frame = Page<TQfrm_ObjectTypeSystem>(*Type);
    EXPECT_EQ(Frame->LTName->text(), QStringLiteral("Borehole"));
    EXPECT_EQ(Frame->lbl_Version->text(), Type->VersionStr().isEmpty()
                                              ? QString()
                                              : GetTextColon(2806) + QLatin1Char(' ') + Type->VersionStr());
    EXPECT_FALSE(Frame->CB1->isChecked());
    EXPECT_TRUE(Frame->CB2->isChecked());
    QuarvoConfig->GetConfigSystem()->SystemEdit = true;
    Frame->SetFrameEditMode(true);
    // A disabled check box ignores click(), so the test stops here rather than fail later on
    // unchanged options.
    ASSERT_TRUE(Frame->CB1->isEnabled());
    Frame->CB1->click();
    Frame->CB2->click();
    EXPECT_EQ(Type->Options(), 1u << 2);
    QuarvoConfig->GetConfigSystem()->SystemEdit = false;
    // Edit mode is asked for again after the flag has changed; with SystemEdit off the boxes end
    // up disabled although the argument is true.
    Frame->SetFrameEditMode(true);
    EXPECT_FALSE(Frame->CB1->isEnabled());
    EXPECT_FALSE(Frame->CB2->isEnabled());
}

TEST_F(ObjectTypePagesTest, ANewVersionOptionSetShowsItsDefaultsAndTheMemoOpensTheTranslationEditor) {
    auto Sets = CreateRoot<TQClass_ObjectTypeVersionOptionSets>();
    auto* Set = Sets->AddClassToCollection<TQClass_ObjectTypeVersionOptionSet>();
    EXPECT_EQ(Set->GetUserClassName(), QStringLiteral("1.0.0"));
    auto Frame = Page<TQFRM_ObjectTypeVersionOptionSet>(*Set);
    EXPECT_EQ(Frame->tbx_VersionStr->text(), QStringLiteral("1.0.0"));
    EXPECT_EQ(Frame->ddl_ActionType->currentText(), GetText(1326));
    EXPECT_EQ(Frame->ddl_Errortype->currentText(), GetText(2787));
    // Entries are chosen by their text, so the test does not depend on their order in the list.
    // The object is checked right after the selection, with no separate save step.
    Frame->ddl_Errortype->setCurrentIndex(Frame->ddl_Errortype->findText(GetText(6291)));
    EXPECT_EQ(Set->ErrorType(), TErrorType::et_Warning);
    Frame->ddl_ActionType->setCurrentIndex(Frame->ddl_ActionType->findText(GetText(2325)));
    EXPECT_EQ(Set->ActionType(), TActionType::at_OnOpenDB);
    Frame->tbx_ValidVersionStr->setText(QStringLiteral("2.0.0"));
    EXPECT_EQ(Set->ValidVersion(), QStringLiteral("2.0.0"));

    int Opened = 0;
    ExecModalHandler = [&](QDialog& ADialog) {
        ++Opened;
        EXPECT_EQ(ADialog.windowTitle(), GetText(1880));
        return int(mrCancel);
    };
    // A widget gets keyboard focus only in a visible, active window, so the page is shown and
    // activated before the memo is entered.
    Frame->show();
    Frame->activateWindow();
    Frame->mem_VersionMessage->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(Opened, 1);
    // setFocus on a widget that already has the focus sends no new focus event, so a second
    // opening needs the memo to have lost the focus once the first dialog closed.
    Frame->mem_VersionMessage->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(Opened, 2) << "a second entry after closing opens it again";
}

TEST_F(ObjectTypePagesTest, TheDataSequenceOverviewFiltersByColumnAndShowsOnlyGroupsWithTypes) {
    struct Case {
        const char* Descriptor;
        const char* Search;
        int Category;
        bool Empty;
        QStringList Rows;
    };
    const QString Q1Groups = GetText(9321);
    const QString General = GetText(3350);
    // The search "cpt" ignores case and finds CPT_QC and cpt_gamma, while Pore drops out because
    // U2 does not match. With the empty filter on category 1 only FR is left, the one name without
    // a display name. Group rows stay even when nothing below them matches, but a group that has
    // no types at all gets no row.
    const std::vector<Case> Cases = {
        {"QVBORE", "", 0, false, {General + "+", " Cone", " Pore", General + "+", " Logs"}},
        {"QVBORE", "cpt", 0, false,
         {General + "+", " Cone+", "  CPT_QC", General + "+", " Logs+", "  cpt_gamma"}},
        {"QVBORE", "", 1, true, {General + "+", " Cone+", "  FR", General + "+"}},
        {"Q1BORLOG", "", 0, false, {Q1Groups + "+", " Cone", " Pore", General + "+", " Logs"}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Search);
        // Every case gets its own holder, because the search text is stored in the holder and
        // would carry over.
        auto H = Holder(QLatin1String(C.Descriptor));
        auto Frame = Page<TQFRM_DataSequenceTypesHolder>(*H);
        EXPECT_EQ(Frame->Tree->ColumnCount(), H->IsQ1() ? 4 : 2);
        EXPECT_EQ(Frame->ddl_SearchCategory->count(), 4);
        Frame->ddl_SearchCategory->setCurrentIndex(C.Category);
        if (C.Empty) Frame->cbx_ShowEmpty->click();
        Frame->tbx_search->setText(QLatin1String(C.Search));
        EXPECT_EQ(Frame->tbx_search->isEnabled(), !C.Empty);
        EXPECT_EQ(Visible(*Frame), C.Rows);
        EXPECT_EQ(H->SearchCondition, QLatin1String(C.Search));
    }
}

TEST_F(ObjectTypePagesTest, ADuplicateNameInOneGroupKeepsTheNamePageInvalidAndIsAllowedAcrossGroups) {
    auto H = Holder(QStringLiteral("QVBORE"));
    // Pore here is the name U2 of the second CPT type, and Gamma is cpt_gamma of the first GD
    // type.
    TQClass_DataSequenceNameObj* Pore = H->DataSequenceTypesCPT()->DataSequenceType(1)->DataSequenceNameObjs()->NameObj(0);
    TQClass_DataSequenceNameObj* Gamma = H->DataSequenceTypesGD()->DataSequenceType(0)->DataSequenceNameObjs()->NameObj(0);
    QStringList Messages;
    ExecModalHandler = [&](QDialog& ADialog) {
        Messages << ADialog.windowTitle();
        return int(mrOk);
    };
    auto Frame = Page<TQFRM_DataSequenceNameObj>(*Pore);
    // The page is never shown, so isVisible would be false for every field; isHidden tells whether
    // this one was hidden explicitly.
    EXPECT_TRUE(Frame->tbx_ParDesc->isHidden()) << "not a Q1 holder";
    EXPECT_TRUE(Frame->FrameIsValid(true));
    // The blanks are trimmed and the name is stored at once, even though it clashes with CPT_QC;
    // the clash only shows when the page is validated, and the comparison ignores case.
    Frame->tbx_SNDName->setText(QStringLiteral(" cpt_qc "));
    EXPECT_EQ(Pore->SNDName(), QStringLiteral("cpt_qc"));
    EXPECT_FALSE(Frame->FrameIsValid(true)) << "the same name in another type of the group";
    EXPECT_EQ(Messages, QStringList{GetText(1635)});
    Frame->tbx_SNDName->setText(QStringLiteral("CPT_GAMMA"));
    EXPECT_TRUE(Frame->FrameIsValid(true)) << "the other group's name";
    // an empty FDBB-ID is never a duplicate; a repeated one is
    auto GammaFrame = Page<TQFRM_DataSequenceNameObj>(*Gamma);
    // Pore is now called CPT_GAMMA, equal to this name except for case but in the other group, and
    // no name has an FDBB-ID yet.
    EXPECT_TRUE(GammaFrame->FrameIsValid(false));
    H->DataSequenceTypesCPT()->DataSequenceType(0)->DataSequenceNameObjs()->NameObj(0)->SetFDBB_ID(QStringLiteral("7"));
    // The name CPT_GAMMA was accepted above, so the failure now comes from the ID alone, which
    // CPT_QC already has.
    Frame->tbx_FDBB_ID->setText(QStringLiteral("7"));
    EXPECT_FALSE(Frame->FrameIsValid(false));

    QuarvoConfig->GetConfigSystem()->SystemEdit = false;
    auto Locked = Page<TQFRM_DataSequenceNameObj>(*Gamma);
    EXPECT_FALSE(Locked->tbx_SNDName->isEnabled());
    EXPECT_EQ(Locked->tbx_SNDName->text(), QStringLiteral("cpt_gamma"));
}

TEST_F(ObjectTypePagesTest, TheTypePageStoresItsTrimmedNameAndAGeneratedGUID) {
    auto H = Holder(QStringLiteral("QVBORE"));
    TQClass_DataSequenceType* Type = H->DataSequenceTypesCPT()->DataSequenceType(0);
    auto Frame = Page<TQFRM_DataSequenceType>(*Type);
    EXPECT_EQ(Frame->tbx_Name->text(), QStringLiteral("Cone"));
    // Only the outer blanks go; the one between the words stays.
    Frame->tbx_Name->setText(QStringLiteral(" Cone tip "));
    EXPECT_EQ(Type->Name(), QStringLiteral("Cone tip"));
    Frame->Btn_GenerateGUID->click();
    // 32 hexadecimal digits, 4 hyphens and 2 braces make 38 characters.
    EXPECT_EQ(Type->DSTypeGUID().size(), 38) << Type->DSTypeGUID().toStdString();
    EXPECT_EQ(Frame->tbx_GUID->text(), Type->DSTypeGUID());
}

} // namespace
