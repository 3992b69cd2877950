// The pages of object frames and scales in the page host: each opens through the frame registry for the object it
// edits, shows the stored value and writes one change with its code; the enable rules of the vertical scale page,
// its interval and page-break pop-ups and the number dialog of the scale; the limits of the scale bar; the hints of
// the single-object frame page; the buttons, the selection and the layout-list state of the multi-object list; the
// start-elevation dialog; the query name and object number of a text's link.
#include "logs/DrawLogFixture.h"
#include "pages/PageHost.h"
#include "support/KeyboardDialogAnswer.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawVarText.h"
#include "map/model/TQClass_VYRA_MapScaleBar.h"
#include "pages/frames/TFRM_DLG_ScaleRange.h"
#include "pages/frames/TQFRM_MObjectFramePages.h"
#include "pages/frames/TQFRM_SObjectFrame.h"
#include "pages/frames/TQFRM_ScaleParams.h"
#include "platform/ScopedValue.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "shell/TQOM_Elementar.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"
// after the headers that name Qt's QAction, which the busy window's global hides
#include "runtime/ui/TQAction.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace quarvo::test {
namespace {

// A node that may be dropped anywhere and whose object cannot be read.
class TFailingNode : public TQOM_Elementar {
    QUARVO_CLASS(TFailingNode, TQOM_Elementar)
public:
    bool CanDragDrop(TQOMDragDropDest) const override { return true; }
    TQClass_QQResultObject* GetQueryResultObject() const override {
        throw EQuarvoError::CreateStr(QStringLiteral("the object cannot be read"));
    }
};
QUARVO_CLASS_IMPL(TFailingNode)

void Ok(TQuarvoValueDlgForm& AForm) {
    QTest::mouseClick(AForm.OkCancelPanel->OkButton(), Qt::LeftButton);
}
void Cancel(TQuarvoValueDlgForm& AForm) {
    QTest::mouseClick(AForm.OkCancelPanel->CancelButton(), Qt::LeftButton);
}

// The caption and the non-empty label texts of a message box, joined by "|".
QString MessageText(QDialog& ADialog) {
    QStringList texts{ADialog.windowTitle()};
    for (const QString& text : TPageHost::DialogText(ADialog).split(QLatin1Char('|')))
        if (!text.isEmpty()) texts << text;
    return texts.join(QLatin1Char('|')).remove(QLatin1Char('\n'));
}

class ScaleFramePagesTest : public ::testing::Test {
protected:
    ScaleFramePagesTest() {
        auto frame = CreateRuntime<TQClass_MObjectFrame>(Layout.Layout->GraphicObjects());
        Multi = frame.get();
        Layout.Layout->GraphicObjects()->Insert(std::move(frame));
        Multi->SetElementPosition(100, 100, 500, 800);
        auto text = CreateRuntime<TQClass_DrawVarText>(Multi->GroupObjects());
        MultiText = text.get();
        Multi->GroupObjects()->Insert(std::move(text));
        auto loose = CreateRuntime<TQClass_DrawVarText>(Layout.Layout->GraphicObjects());
        LooseText = loose.get();
        Layout.Layout->GraphicObjects()->Insert(std::move(loose));
    }

    // The frame's list: ACount objects B1, B2, ... of project P00001 in the database "MYDB".
    void FillMulti(int ACount) {
        TQClass_QQResult& result = *Multi->FrameParams()->FrameElements();
        result.Clear();
        for (int i = 1; i <= ACount; ++i)
            result.Objects()->AddLocationObject(QStringLiteral("P00001"), i, QStringLiteral("B%1").arg(i));
        auto project = CreateRoot<TQClass_ProjectParams>();
        project->SetPrjID(QStringLiteral("P00001"));
        project->SetPrjDatabaseName(QStringLiteral("MYDB"));
        result.CheckAddProject(*project);
    }

    // Answers the next pop-up: shows it (its activation), runs AScript on it and returns its result.
    template <class D> void AnswerPopup(std::function<void(D&)> AScript) {
        Host.AnswerNextDialog([AScript](QDialog& ADialog) {
            auto* form = dynamic_cast<D*>(&ADialog);
            EXPECT_TRUE(form) << ADialog.metaObject()->className();
            if (!form) return int(mrCancel);
            form->show();
            AScript(*form);
            form->hide();
            return form->result();
        });
    }
    // Answers the next message box, keeping its caption and texts.
    void AnswerMessage(QString& AText) {
        Host.AnswerNextDialog([&AText](QDialog& ADialog) {
            AText = MessageText(ADialog);
            return int(mrOk);
        });
    }

    TQClass_ScaleParams& Scale() const { return Layout.Scale(); }

    TB1Fixture Fixture;
    TB1Layout<> Layout{Fixture};
    TQClass_MObjectFrame* Multi = nullptr;
    TQClass_DrawVarText* MultiText = nullptr;
    TQClass_DrawVarText* LooseText = nullptr;
    std::unique_ptr<TQClass_ScaleBar> Bar = CreateRoot<TQClass_ScaleBar>();
    TPageHost Host;
};

TEST_F(ScaleFramePagesTest, EachPageOpensForItsObjectShowsTheStoredValueAndWritesAChangeWithItsCode) {
    const TPageCase cases[] = {
        {"TQFRM_ScaleParams", [&] { return &Scale(); }, [&] { Scale().SetScale(250); },
         [](QWidget* P) { EXPECT_EQ(Control<TQuarvoSpinEdit>(P, "REScale")->IntValue(), 250); },
         [](QWidget* P) { Button(P, "CBNullBase")->click(); }, [&] { EXPECT_TRUE(Scale().MoveNullBase()); }, 206},
        {"TQFRM_ScaleBar", [&] { return Bar.get(); }, [&] { Bar->SetDividers(6); },
         [](QWidget* P) { EXPECT_EQ(Control<TQuarvoSpinEdit>(P, "ED_DividerCount")->IntValue(), 6); },
         [](QWidget* P) { Button(P, "RBRight")->click(); },
         [&] { EXPECT_EQ(Bar->Alignment(), TAlignment::taRightJustify); }, 202},
        {"TQFRM_SObjectFrame", [&] { return Layout.Frame->FrameParams(); }, [] {},
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RBData")->isChecked()); },
         [](QWidget* P) { Button(P, "RBLink")->click(); },
         [&] { EXPECT_EQ(Layout.Frame->FrameParams()->ConnectionType(), TQL_SFrameConType::QLSCon_Link); }, 201},
        {"TQFRM_MObjectFrameParams", [&] { return Multi->FrameParams(); }, [&] { FillMulti(3); },
         [](QWidget* P) { EXPECT_EQ(Control<TQuarvoListView>(P, "ListView")->ItemCount(), 3); },
         [](QWidget* P) { Button(P, "SB_Refresh")->click(); }, [] {}, 277},
        {"TQFRM_MObjectFrameElevation", [&] { return Multi->FrameElevation(); },
         [&] { Multi->FrameElevation()->SetStartElevation(12.5); },
         [](QWidget* P) { EXPECT_EQ(Control<TQuarvoSpinEdit>(P, "EDStart")->Value(), 12.5); },
         [](QWidget* P) { Button(P, "CBAlignElevation")->click(); },
         [&] { EXPECT_TRUE(Multi->FrameElevation()->AlignElevation()); }, 276},
        {"TQFRM_MObjectFrameLink", [&] { return MultiText->GetGraphicObjectLink(); },
         [&] { MultiText->GetGraphicObjectLink()->SetMFrameObjIndex(2); },
         [](QWidget* P) { EXPECT_EQ(Control<TQuarvoSpinEdit>(P, "EDIndex")->IntValue(), 2); },
         [](QWidget* P) { Control<TQuarvoSpinEdit>(P, "EDIndex")->setText(QStringLiteral("3")); },
         [&] { EXPECT_EQ(MultiText->GetGraphicObjectLink()->MFrameObjIndex(), 3); }, 203},
    };
    ExpectPageCases(Host, cases);
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        for (const char* page : {"TQFRM_ScaleParams", "TQFRM_ScaleBar", "TQFRM_SObjectFrame",
                                 "TQFRM_MObjectFrameParams", "TQFRM_MObjectFrameElevation", "TQFRM_MObjectFrameLink"})
            EXPECT_NE(pair.FrameClassName, QLatin1String(page));
}

// The enable rules of the scale page: a "read from" field takes scale, "Auto correct" and "Fit to page" away
// whatever the switches say; a page-break mode takes the two switches away and the other mode, keeping their values.
TEST_F(ScaleFramePagesTest, TheScaleControlsFollowTheFieldAndThePageBreakModes) {
    struct TCase {
        const char* Name;
        QString Field;
        bool FitToPage, UserBreak, AutoBreak;
        bool ScaleOn, SwitchesOn, UserOn, AutoOn;
    };
    const TCase cases[] = {
        {"plain", QString(), false, false, false, true, true, true, true},
        {"fit to page", QString(), true, false, false, false, true, true, true},
        {"read from", QStringLiteral("$ZCOORDB$"), false, false, false, false, false, true, true},
        {"read from and fit to page", QStringLiteral("F"), true, false, false, false, false, true, true},
        {"user-defined break", QString(), false, true, false, true, false, true, false},
        {"optimised break", QString(), false, false, true, true, false, false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Scale().SetScaleField(c.Field);
        Scale().SetFitToPage(c.FitToPage);
        Scale().SetUserBreak(c.UserBreak);
        Scale().SetAutoBreak(c.AutoBreak);
        Scale().SetAutoScale(true);
        auto* page = Host.Open<TQFRM_ScaleParams>(&Scale());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->REScale->isEnabled(), c.ScaleOn);
        EXPECT_EQ(page->CBAutoScale->isEnabled(), c.SwitchesOn);
        EXPECT_EQ(page->CBFitToPage->isEnabled(), c.SwitchesOn);
        EXPECT_EQ(page->CBUserBreak->isEnabled(), c.UserOn);
        EXPECT_EQ(page->CBAutoBreak->isEnabled(), c.AutoOn);
        EXPECT_EQ(page->REBreak->isEnabled(), c.UserBreak);
        EXPECT_EQ(page->REScale->Increment(), 10);
        EXPECT_EQ(page->CBFitToPage->isChecked(), c.FitToPage);
        delete page;
    }
    // clearing the field gives the three back
    Scale().SetFitToPage(false);
    Scale().SetAutoBreak(false);
    Scale().SetScaleField(QStringLiteral("F"));
    auto* page = Host.Open<TQFRM_ScaleParams>(&Scale());
    ASSERT_TRUE(page);
    page->CBHeadFields->setEditText(QStringLiteral("  "));
    EXPECT_EQ(Scale().ScaleField(), QString());
    EXPECT_TRUE(page->REScale->isEnabled());
    EXPECT_TRUE(page->CBAutoScale->isEnabled());
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(206)}));
    // the field list holds the general-data fields of the frame's object, sorted
    EXPECT_GE(page->CBHeadFields->findText(QStringLiteral("$LONGNAME$")), 0);
    EXPECT_LT(page->CBHeadFields->findText(QStringLiteral("$LONGNAME$")),
              page->CBHeadFields->findText(QStringLiteral("$ZCOORDB$")));
    EXPECT_EQ(page->CBHeadFields->findText(QStringLiteral("$PETRO$")), -1);
    // switching "User-defined" on keeps the values of what it disables
    Scale().SetUserBreakBy(4);
    page->SetupEdits();
    AnswerPopup<TFRMDLG_PageWrap>([](TFRMDLG_PageWrap& D) { Cancel(D); });
    page->CBUserBreak->click();
    EXPECT_FALSE(page->CBAutoScale->isEnabled());
    EXPECT_FALSE(page->CBAutoBreak->isEnabled());
    EXPECT_TRUE(Scale().AutoScale());
    EXPECT_FALSE(Scale().AutoBreak());
    EXPECT_TRUE(Scale().UserBreak()) << "a stored depth keeps the break on";
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    delete page;
}

TEST_F(ScaleFramePagesTest, ThePaperUnitAndTheScaleNumberDialog) {
    for (auto [unit, index] : {std::pair{"cm", 0}, {"in", 1}, {"mm", -1}}) {
        Scale().SetScalePaperUnitSymbol(QLatin1String(unit));
        auto* page = Host.Open<TQFRM_ScaleParams>(&Scale());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->ddl_ScalePaperUnit->currentIndex(), index) << unit;
        delete page;
    }
    auto* page = Host.Open<TQFRM_ScaleParams>(&Scale());
    ASSERT_TRUE(page);
    page->ddl_ScalePaperUnit->setCurrentIndex(1);
    EXPECT_EQ(Scale().ScalePaperUnitSymbol(), QStringLiteral("in"));
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(206)}));

    // the spin buttons step by 10
    Scale().SetScale(100);
    page->SetupEdits();
    page->REScale->StepUp();
    EXPECT_EQ(Scale().Scale(), 110u);
    Host.Posted();

    // a click opens the number dialog: a text that is no number is refused there, OK stores the rounded value
    QString refusal;
    Host.AnswerNextDialog([&](QDialog& ADialog) {
        auto& D = dynamic_cast<TFRM_Dlg_Number&>(ADialog);
        D.show();
        EXPECT_EQ(D.EDNumber->text(), QStringLiteral("110"));
        D.EDNumber->setText(QStringLiteral("abc"));
        Ok(D);
        EXPECT_NE(D.result(), int(mrOk));
        D.EDNumber->setText(QStringLiteral("250.6"));
        Ok(D);
        D.hide();
        return D.result();
    });
    AnswerMessage(refusal);
    QTest::mouseClick(page->REScale, Qt::LeftButton);
    EXPECT_EQ(refusal, GetText(1635) + QLatin1Char('|') + GetText(7038));
    EXPECT_EQ(Scale().Scale(), 251u);
    EXPECT_EQ(page->REScale->IntValue(), 251);
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(206)}));
    // the dialog is not bound to the spin edit's upper limit
    Host.AnswerNextDialog([](QDialog& ADialog) {
        auto& D = dynamic_cast<TFRM_Dlg_Number&>(ADialog);
        D.show();
        D.EDNumber->setText(QStringLiteral("2500000"));
        Ok(D);
        D.hide();
        return D.result();
    });
    QTest::mouseClick(page->REScale, Qt::LeftButton);
    EXPECT_EQ(Scale().Scale(), 2500000u);
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(206)}));
    // Cancel keeps the scale and posts nothing
    Host.AnswerNextDialog([](QDialog&) { return int(mrCancel); });
    QTest::mouseClick(page->REScale, Qt::LeftButton);
    EXPECT_EQ(Scale().Scale(), 2500000u);
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    EXPECT_EQ(Host.PendingAnswers(), 0);
    delete page;
}

// The interval: "automatic" gives 0 to the deepest element of the frame; the pop-up refuses to <= from, and its
// Cancel still writes the values back with 207.
TEST_F(ScaleFramePagesTest, TheIntervalComesFromTheFrameOrFromItsPopup) {
    const double deepest = Layout.Frame->GetMaxTiefeParams();
    ASSERT_GT(deepest, 0);
    Scale().SetAutoRange(true);
    Scale().SetRangeFrom(2);
    Scale().SetRangeTo(3);
    auto* page = Host.Open<TQFRM_ScaleParams>(&Scale());
    ASSERT_TRUE(page);
    EXPECT_EQ(Scale().RangeTo(), deepest) << "loading writes the automatic end";
    EXPECT_EQ(page->REBis->Value(), deepest);

    // off: the pop-up opens on "from"; a typed interval clears "automatic"; to <= from is refused
    QString refusal;
    AnswerPopup<TFRM_DLG_ScaleRange>([&](TFRM_DLG_ScaleRange& D) {
        EXPECT_EQ(D.focusWidget(), D.REVon);
        EXPECT_FALSE(D.CBAutoRange->isChecked());
        D.REVon->setText(QStringLiteral("5"));
        D.REBis->setText(QStringLiteral("4"));
        Ok(D);
        EXPECT_TRUE(D.isVisible()) << "stays open";
        D.REBis->setText(QStringLiteral("7.5"));
        Ok(D);
    });
    AnswerMessage(refusal);
    page->CBAutoRange->click();
    EXPECT_EQ(refusal, GetText(1635) + QLatin1Char('|') + GetText(1037));
    EXPECT_EQ(Scale().RangeFrom(), 5);
    EXPECT_EQ(Scale().RangeTo(), 7.5);
    EXPECT_FALSE(Scale().AutoRange());
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(207)}));

    // entering "to": the pop-up's focus there; its Cancel writes the old values back and posts 207
    AnswerPopup<TFRM_DLG_ScaleRange>([](TFRM_DLG_ScaleRange& D) {
        EXPECT_EQ(D.focusWidget(), D.REBis);
        D.REBis->setText(QStringLiteral("50"));
        Cancel(D);
    });
    Scale().SetRangeTo(7.5);
    Enter(page->REBis);
    EXPECT_EQ(Scale().RangeTo(), 7.5);
    EXPECT_EQ(page->REBis->Value(), 7.5);
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(207)}));

    // "automatic" inside the pop-up shows 0 to the deepest element and is kept on OK
    AnswerPopup<TFRM_DLG_ScaleRange>([&](TFRM_DLG_ScaleRange& D) {
        D.CBAutoRange->click();
        EXPECT_EQ(D.REVon->Value(), 0);
        EXPECT_EQ(D.REBis->Value(), deepest);
        EXPECT_TRUE(D.CBAutoRange->isChecked());
        Ok(D);
    });
    Enter(page->REVon);
    EXPECT_TRUE(Scale().AutoRange());
    EXPECT_EQ(Scale().RangeFrom(), 0);
    EXPECT_EQ(Scale().RangeTo(), deepest);
    Host.Posted();

    // the check box on: 0 and the deepest element at once; outside a group the end is 0
    Scale().SetAutoRange(false);
    Scale().SetRangeFrom(1);
    page->SetupEdits();
    page->CBAutoRange->click();
    EXPECT_EQ(Scale().RangeFrom(), 0);
    EXPECT_EQ(Scale().RangeTo(), deepest);
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(207)}));
    delete page;
    auto loose = CreateRoot<TQClass_ScaleParams>();
    loose->SetRangeTo(9);
    delete Host.Open<TQFRM_ScaleParams>(loose.get());
    EXPECT_EQ(loose->RangeTo(), 0);
    EXPECT_EQ(Host.PendingAnswers(), 0);
}

// The page break: ticking "User-defined" opens the pop-up; a page break on with a depth of 0 is refused there; a
// cancelled tick with no stored depth leaves the break off without a post; switching it off clears the depth.
TEST_F(ScaleFramePagesTest, ThePageBreakIsSetInItsPopup) {
    Scale().SetUserBreak(false);
    Scale().SetUserBreakBy(0);
    auto* page = Host.Open<TQFRM_ScaleParams>(&Scale());
    ASSERT_TRUE(page);
    AnswerPopup<TFRMDLG_PageWrap>([](TFRMDLG_PageWrap& D) {
        EXPECT_TRUE(D.CBWrap->isChecked());
        EXPECT_EQ(D.focusWidget(), D.REBei);
        Cancel(D);
    });
    page->CBUserBreak->click();
    EXPECT_FALSE(Scale().UserBreak());
    EXPECT_FALSE(page->CBUserBreak->isChecked());
    EXPECT_FALSE(page->REBreak->isEnabled());
    EXPECT_EQ(Host.Posted(), TPageMessages{});

    QString refusal;
    AnswerPopup<TFRMDLG_PageWrap>([](TFRMDLG_PageWrap& D) {
        Ok(D);
        EXPECT_TRUE(D.isVisible()) << "stays open";
        D.REBei->setText(QStringLiteral("6"));
        Ok(D);
    });
    AnswerMessage(refusal);
    page->CBUserBreak->click();
    EXPECT_EQ(refusal, GetText(1635) + QLatin1Char('|') + GetText(2603));
    EXPECT_TRUE(Scale().UserBreak());
    EXPECT_EQ(Scale().UserBreakBy(), 6);
    EXPECT_EQ(page->REBreak->Value(), 6);
    EXPECT_TRUE(page->REBreak->isEnabled());
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(206)}));

    // the same values again are no change
    AnswerPopup<TFRMDLG_PageWrap>([](TFRMDLG_PageWrap& D) { Ok(D); });
    Enter(page->REBreak);
    EXPECT_TRUE(Scale().UserBreak());
    EXPECT_EQ(Host.Posted(), TPageMessages{});

    page->CBUserBreak->click();
    EXPECT_FALSE(Scale().UserBreak());
    EXPECT_EQ(Scale().UserBreakBy(), 0);
    EXPECT_FALSE(page->REBreak->isEnabled());
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(206)}));
    EXPECT_EQ(Host.PendingAnswers(), 0);
    delete page;
}

TEST_F(ScaleFramePagesTest, TheScaleBarKeepsItsDivisionsBetweenFourAnd255) {
    auto* page = Host.Open<TQFRM_ScaleBar>(Bar.get());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->RBLeft->isChecked());
    for (auto [typed, stored] : {std::pair{"2", 4}, {"300", 255}, {"12", 12}}) {
        page->ED_DividerCount->setText(QLatin1String(typed));
        EXPECT_EQ(Bar->Dividers(), stored) << typed;
        EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(201)}));
    }
    page->RBRight->click();
    page->RBLeft->click();
    EXPECT_EQ(Bar->Alignment(), TAlignment::taLeftJustify);
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(202), TPageHost::Change(202)}));
    delete page;
}

// What the single-object frame page shows when no object can be chosen: without an object, with an embedded object
// whose project is not open, in a layout of a layout list, for a frame bound to a project.
TEST_F(ScaleFramePagesTest, TheSingleObjectFramePageExplainsHowAnObjectGetsIntoTheFrame) {
    TQClass_SObjectFrameParams& params = *Layout.Frame->FrameParams();
    params.ProjectParams()->SetPrjID(QStringLiteral("P00001"));
    params.ProjectParams()->SetPrjName(QStringLiteral("Site one"));
    params.ProjectParams()->SetPrjDatabaseName(QStringLiteral("MYDB"));
    Layout.Frame->GetDATA_FirstObject()->LoadedObject->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"),
                                                                               QStringLiteral("B 1"), true);
    const QString dragHint = GetText(3149);
    struct TCase {
        const char* Name;
        TQL_SFrameConType Kind;
        QStringList Labels;
        QString Hint;
        bool Animated;
        bool Choice;
    };
    const TCase cases[] = {
        {"empty", TQL_SFrameConType::QLSCon_Empty, {"-", "-", "-"}, dragHint, true, true},
        {"embedded, project not open",
         TQL_SFrameConType::QLSCon_Data,
         {"MYDB", "Site one", "B 1"},
         GetText(3162) + QStringLiteral("\n\n") + dragHint,
         true,
         true},
        {"linked, project not open", TQL_SFrameConType::QLSCon_Link, {"MYDB", "Site one", "B 1"}, dragHint, true, true},
        {"project", TQL_SFrameConType::QLSCon_Project, {"MYDB", "Site one", ""}, QString(), true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        params.SetConnectionType(c.Kind);
        auto* page = Host.Open<TQFRM_SObjectFrame>(&params);
        ASSERT_TRUE(page);
        page->show();
        EXPECT_EQ((QStringList{page->LBDBName->text(), page->LBPRJName->text(), page->LBLocName->text()}), c.Labels);
        if (!c.Hint.isEmpty()) {
            EXPECT_FALSE(page->PNHint->isHidden());
            EXPECT_TRUE(page->PNSelect->isHidden());
            EXPECT_EQ(page->PNHintLB->text(), c.Hint);
        }
        EXPECT_EQ(!page->AnimDrag->isHidden(), c.Animated);
        EXPECT_EQ(page->RBLink->isEnabled(), c.Choice);
        EXPECT_EQ(page->LocList->isEnabled(), c.Choice);
        delete page;
    }
    // the animation runs through its three pictures, white transparent
    params.SetConnectionType(TQL_SFrameConType::QLSCon_Empty);
    auto* page = Host.Open<TQFRM_SObjectFrame>(&params);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->AnimFrames.size(), 3);
    for (const QPixmap& frame : page->AnimFrames) {
        EXPECT_EQ(frame.size(), QSize(210, 93));
        EXPECT_EQ(frame.toImage().pixelColor(0, 0).alpha(), 0);
    }
    QTest::qWait(1100);
    EXPECT_EQ(page->AnimFrame, 2);
    // a click without a selected item resets the object number and still posts 275
    params.SetLocationID(7);
    QTest::mouseClick(page->LocList->viewport(), Qt::LeftButton);
    EXPECT_EQ(params.LocationID(), 0);
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(275)}));
    delete page;

    // inside a layout list: the object manager's selection, no animation
    auto list = CreateRoot<TQClass_LayoutList>();
    Layout.Layout->ParentQuarvo = list.get();
    params.SetConnectionType(TQL_SFrameConType::QLSCon_Link);
    page = Host.Open<TQFRM_SObjectFrame>(&params);
    Layout.Layout->ParentQuarvo = nullptr;
    ASSERT_TRUE(page);
    page->show();
    EXPECT_EQ(page->PNHintLB->text(), GetText(3163) + QStringLiteral("\n\n") + GetText(2388));
    EXPECT_TRUE(page->AnimDrag->isHidden());
    EXPECT_TRUE(page->PNSelect->isHidden());
    delete page;
}

// The buttons by the number of objects, the selection's code, and the layout-list state of the object list.
TEST_F(ScaleFramePagesTest, TheObjectListButtonsFollowTheListAndTheSelection) {
    struct TCase {
        int Count;
        bool Select;
        bool Delete, Move, Work, Refresh;
    };
    const TCase cases[] = {
        {0, false, false, false, false, false}, {1, false, false, false, false, true},
        {1, true, true, false, false, true},    {3, false, false, false, true, true},
        {3, true, true, true, true, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Count << " objects" << (c.Select ? ", one selected" : ""));
        FillMulti(c.Count);
        auto* page = Host.Open<TQFRM_MObjectFrameParams>(Multi->FrameParams());
        ASSERT_TRUE(page);
        if (c.Select) SetItemSelected(page->ListView->Item(0), true);
        Host.Posted();
        EXPECT_EQ(page->SB_Delete->isEnabled(), c.Delete);
        EXPECT_EQ(page->SB_Up->isEnabled(), c.Move);
        EXPECT_EQ(page->SB_Down->isEnabled(), c.Move);
        EXPECT_EQ(page->SB_Work->isEnabled(), c.Work);
        EXPECT_EQ(page->SB_Refresh->isEnabled(), c.Refresh);
        EXPECT_EQ(page->LBHint->text(), GetText(3305) + QLatin1Char(' ') + GetText(3647));
        delete page;
    }

    // the same object twice posts 278 once; clearing the selection posts it again
    Multi->FrameParams()->CurrentSelectedObjectINVID.clear();
    auto* page = Host.Open<TQFRM_MObjectFrameParams>(Multi->FrameParams());
    ASSERT_TRUE(page);
    SetItemSelected(page->ListView->Item(1), true);
    SetItemSelected(page->ListView->Item(1), true);
    page->ListSelectionChanged();
    EXPECT_EQ(Multi->FrameParams()->CurrentSelectedObjectINVID, QStringLiteral("P000010002???000"));
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(278)}));
    page->ListView->UnSelectAll();
    page->ListSelectionChanged();
    EXPECT_EQ(Multi->FrameParams()->CurrentSelectedObjectINVID, QString());
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(278)}));

    // moving down and deleting after the confirmation
    SetItemSelected(page->ListView->Item(0), true);
    Host.Posted();
    page->SB_Down->click();
    EXPECT_EQ(Multi->FrameParams()->FrameElements()->Objects()->ResultObject(1)->VisName(), QStringLiteral("B1"));
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(276)}));
    QString question;
    Host.AnswerNextDialog([&](QDialog& ADialog) {
        question = MessageText(ADialog);
        return int(mrNo);
    });
    page->ListView->UnSelectAll();
    SetItemSelected(page->ListView->Item(1), true);
    Host.Posted();
    page->SB_Delete->click();
    EXPECT_EQ(Multi->FrameParams()->FrameElements()->Objects()->Count(), 3) << "No keeps the list";
    Host.AnswerNextDialog([](QDialog&) { return int(mrYes); });
    page->SB_Delete->click();
    EXPECT_EQ(question, GetText(1732) + QLatin1Char('|') + GetText(1717) + QLatin1Char('?'));
    EXPECT_EQ(Multi->FrameParams()->FrameElements()->Objects()->Count(), 2);
    // the deleted object was the selected one
    EXPECT_EQ(Multi->FrameParams()->CurrentSelectedObjectINVID, QString());
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(278), TPageHost::Change(276)}));
    delete page;

    // in a layout list only "Refresh object data" stays, and no drop is taken
    auto list = CreateRoot<TQClass_LayoutList>();
    Layout.Layout->ParentQuarvo = list.get();
    page = Host.Open<TQFRM_MObjectFrameParams>(Multi->FrameParams());
    ASSERT_TRUE(page);
    SetItemSelected(page->ListView->Item(0), true);
    page->UpdateButtons();
    EXPECT_TRUE(page->InLayoutList);
    EXPECT_EQ(page->LBHint->text(), GetText(3309));
    for (TQuarvoButton* button : {page->SB_Delete, page->SB_Up, page->SB_Down, page->SB_Work})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_TRUE(page->SB_Refresh->isEnabled());
    EXPECT_TRUE(page->CanDropFrom(page->ListView, false)) << "the list's own items still move";
    TQuarvoTreeView tree;
    EXPECT_FALSE(page->CanDropFrom(&tree, false));
    Layout.Layout->ParentQuarvo = nullptr;
    delete page;
    EXPECT_EQ(Host.PendingAnswers(), 0);
}

// The start elevation is never typed: each entry opens the real-number dialog once; the radio buttons follow the
// alignment switch.
TEST_F(ScaleFramePagesTest, TheStartElevationIsSetInTheRealNumberDialog) {
    TQClass_MObjectFrameElevation& elevation = *Multi->FrameElevation();
    elevation.SetAlignElevation(false);
    elevation.SetUserStartElevation(true);
    auto* page = Host.Open<TQFRM_MObjectFrameElevation>(&elevation);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->EDStart->isReadOnly());
    EXPECT_FALSE(page->RBAuto->isEnabled());
    EXPECT_FALSE(page->RBUser->isEnabled());
    EXPECT_FALSE(page->EDStart->isEnabled());
    QTest::mouseClick(page->LBAlign, Qt::LeftButton);
    EXPECT_TRUE(elevation.AlignElevation()) << "the label toggles the switch";
    EXPECT_TRUE(page->RBUser->isEnabled());
    EXPECT_TRUE(page->EDStart->isEnabled());
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(276)}));

    int dialogs = 0;
    for (const char* answer : {"123.456", "-5"}) {
        Host.AnswerNextDialog([&, answer](QDialog& ADialog) {
            ++dialogs;
            EXPECT_TRUE(dynamic_cast<TGRF_EditReal*>(&ADialog));
            // typed at once into the pop-up, as a user does, and Enter
            return AnswerByTyping(ADialog, QLatin1String(answer));
        });
        Enter(page->EDStart);
    }
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(elevation.StartElevation(), -5);
    EXPECT_EQ(page->EDStart->Value(), -5);
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(276), TPageHost::Change(276)}));
    Host.AnswerNextDialog([](QDialog&) { return int(mrCancel); });
    Enter(page->EDStart);
    EXPECT_EQ(elevation.StartElevation(), -5);
    EXPECT_EQ(Host.Posted(), TPageMessages{});

    page->RBAuto->click();
    EXPECT_FALSE(elevation.UserStartElevation());
    EXPECT_FALSE(page->EDStart->isEnabled());
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(276)}));
    EXPECT_EQ(Host.PendingAnswers(), 0);
    delete page;
}

TEST_F(ScaleFramePagesTest, TheTextLinkStoresTheQueryInItsBracketsAndTheObjectNumberInsideAFrame) {
    FillMulti(3);
    auto* page = Host.Open<TQFRM_MObjectFrameLink>(MultiText->GetGraphicObjectLink());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->GBMFrame->isEnabled());
    for (auto [text, stored] :
         {std::pair{"Wells [WELLS]", "WELLS"}, {"Outer [A [B]]", "A [B]"}, {"Wells [WELLS", ""}}) {
        page->EDQuery->setText(QLatin1String(text));
        EXPECT_EQ(MultiText->GetGraphicObjectLink()->QueryName(), QLatin1String(stored)) << text;
        EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(203)}));
    }
    page->EDIndex->setText(QStringLiteral("2"));
    EXPECT_EQ(page->EDIndex->toolTip(), GetTextCapitalizedColon(3134) + QStringLiteral(" B2"));
    delete page;

    // outside a multi-object frame the number is disabled and kept
    LooseText->GetGraphicObjectLink()->SetMFrameObjIndex(4);
    page = Host.Open<TQFRM_MObjectFrameLink>(LooseText->GetGraphicObjectLink());
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->GBMFrame->isEnabled());
    EXPECT_FALSE(page->EDIndex->isEnabled());
    EXPECT_EQ(LooseText->GetGraphicObjectLink()->MFrameObjIndex(), 4);
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    delete page;
}

// A frame that fails to take the dropped node: the error reaches the caller after the busy window stopped and the
// cursor was reset; the list stays as it was and nothing is posted.
TEST_F(ScaleFramePagesTest, AFailingDropStopsTheBusyWindowAndKeepsTheList) {
    FillMulti(2);
    auto action = std::make_unique<TQAction>();
    const ScopedValue busy(QAction, action.get());
    auto* page = Host.Open<TQFRM_MObjectFrameParams>(Multi->FrameParams());
    ASSERT_TRUE(page);
    TQuarvoTreeView tree;
    auto node = CreateRuntime<TFailingNode>();
    TQuarvoTreeNode* item = tree.NodeModel()->Insert(nullptr, 0, std::make_unique<TQuarvoTreeNode>());
    SetItemData(item, node.get());
    tree.SetCurrentNode(item);
    ASSERT_TRUE(page->CanDropFrom(&tree, false));
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    EXPECT_THROW(page->DropFrom(&tree, true, -1), EQuarvoError);
    EXPECT_EQ(action->UsageCnt(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(page->ListView->ItemCount(), 2);
    EXPECT_EQ(Host.Posted(), TPageMessages{});
    delete page;
}

// The sample values of the help pictures.
TEST_F(ScaleFramePagesTest, TheHelpPicturesShowTheirSampleValues) {
    Scale().SetScale(700);
    auto* scale = Host.Open<TQFRM_ScaleParams>(&Scale());
    ASSERT_TRUE(scale);
    scale->SetHelpCtrlClassMode(true);
    EXPECT_EQ(scale->REScale->IntValue(), 100);
    EXPECT_EQ(scale->REBis->Value(), 8);
    EXPECT_FALSE(scale->REBis->isEnabled());
    EXPECT_EQ(scale->REBreak->Value(), 5);
    EXPECT_EQ(scale->ddl_ScalePaperUnit->currentIndex(), 0);
    EXPECT_EQ(Scale().Scale(), 700u) << "nothing stored";
    delete scale;

    auto* single = Host.Open<TQFRM_SObjectFrame>(Layout.Frame->FrameParams());
    ASSERT_TRUE(single);
    single->SetHelpCtrlClassMode(true);
    QStringList items;
    for (int i = 0; i < single->LocList->count(); ++i) items << single->LocList->item(i)->text();
    EXPECT_EQ(items, (QStringList{"B 01", "B 02", "B 03", "B 04"}));
    EXPECT_EQ(single->LocList->currentRow(), 0);
    EXPECT_EQ(single->LBPRJName->text(), GetText(2084) + QStringLiteral(" 1"));
    EXPECT_TRUE(single->RBLink->isChecked());
    delete single;

    FillMulti(1);
    auto* list = Host.Open<TQFRM_MObjectFrameParams>(Multi->FrameParams());
    ASSERT_TRUE(list);
    list->SetHelpCtrlClassMode(true);
    ASSERT_EQ(list->ListView->ItemCount(), 4);
    EXPECT_EQ(list->ListView->Item(3)->Texts(0), QStringLiteral("B 04"));
    EXPECT_EQ(ItemImageIndex(list->ListView->Item(3)), 97);
    EXPECT_EQ(Multi->FrameParams()->FrameElements()->Objects()->Count(), 1);
    delete list;
    EXPECT_EQ(Host.Posted(), TPageMessages{});
}

} // namespace
} // namespace quarvo::test
