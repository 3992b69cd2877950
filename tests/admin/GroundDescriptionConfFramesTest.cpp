// The pages of a ground-description configuration's description types, style-sheet sets and style sheets, default
// macros, sample settings and mask headers, edited in the properties dialog of the main window over a copy of a
// configuration of the system library (the system tree's viewer shows the same pages read-only): one standard with
// two named style-sheet sets, and sign tables installed for four translation types (1, 5, 9 and 42) but not for 12.
#include "admin/frames/TQFRM_MaskItem_Label.h"
#include "admin/frames/TQFRM_UGL_Conf_Pages.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_Mask.h"
#include "dictionaries/grounddescription/GroundDescriptionTestSupport.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "editors/management/SystemTreeTestSupport.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TDlg_TGProp.h"
#include "support/PropertiesDialogRunner.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/dialogs/TQFRM_LocalizeStrings.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "ui/grid/QuarvoCxGridModels.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QFile>
#include <QTableView>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The default library brings the sign table of 5; the tests add those of 1, 9 and 42.
const QStringList InstalledStandards = {QStringLiteral("(Automatic)"), QStringLiteral("DIN (deutsch) [1]"),
                                        QStringLiteral("Geotechnical (english) [9]"),
                                        QStringLiteral("INT (english) [5]"), QStringLiteral("LIT (lithuanian) [42]")};

QStringList Lines(const QComboBox& AList) {
    QStringList lines;
    for (int i = 0; i < AList.count(); ++i) lines << AList.itemText(i);
    return lines;
}

void TypeInto(QLineEdit* AEdit, const QString& AText) {
    AEdit->setFocus();
    AEdit->selectAll();
    QTest::keyClicks(AEdit, AText);
}

// The first item of the collection of that class.
template <class T> T* FirstOf(const TQ_Quarvo& ACollection) {
    for (TQ_Object* item : ACollection)
        if (auto* found = dynamic_cast<T*>(item)) return found;
    return nullptr;
}

QString NodeText(const TQ_Quarvo* AObject) {
    const auto* node = static_cast<const TQuarvoTreeNode*>(AObject->TreeViewUI_TreeNode());
    return node ? node->Texts(0) : QStringLiteral("<no node>");
}

class GroundDescriptionConfFramesTest : public SystemTreeCommandTest {
protected:
    void SetUp() override {
        SystemTreeCommandTest::SetUp();
        RegisterProgramPropertyFrames();
        // the sign tables of DIN (1), Geotechnical (9) and LIT (42, sharing the table of 9); TARV (12) stays missing
        for (const char* table : {"DIN4023", "GEOT1ENG"}) {
            QFile sign(Syslib + QLatin1String(table) + QStringLiteral(".SGN"));
            ASSERT_TRUE(sign.open(QIODevice::WriteOnly));
        }
        auto conf = CreateRoot<TQClass_UGL_Conf>();
        TQClass_UGL_Conf_Standard* din = AddStandard(*conf, 2, "DIN", 1);
        for (const auto& [name, macro] : {std::pair{"Short", "SHORT"}, std::pair{"Long [v2]", "LONGDESC"}}) {
            auto* sheets =
                din->UGL_Conf_ExtendedTransStyleSheets()->AddClassToCollection<TQClass_UGL_Conf_TransStyleSheets>();
            sheets->SetName(QLatin1String(name));
            sheets->SetMacroName(QLatin1String(macro));
        }
        din->UGL_Conf_TransStyleSheets()->MainLayerXSL()->SetContent(QStringLiteral("<xsl:stylesheet/>"));
        TQClass_UGL_Conf_DescriptionType* field = AddDescriptionType(*din, "Field", "$FIELD$");
        field->SetDescriptionTypeStylesheetRef(QStringLiteral("SHORT"));
        field->SetTranslateTRC(12);
        AddDescriptionType(*din, "Laboratory", "$LAB$")->SetDescriptionTypeStylesheetRef(QStringLiteral("short"));
        auto* macro = din->UGL_Conf_DefaultMacros()->AddClassToCollection<TQClass_UGL_Conf_DefaultMacro>();
        macro->SetTranslateLanguage(9);
        macro->SetFullTextMacro(QStringLiteral("$DESC$"));
        din->UGL_Conf_Samples()->SetSampleTypes(QStringLiteral("KG,BS"));
        auto* soil = din->UGL_Conf_GroundTypes()->AddClassToCollection<TQClass_UGL_Conf_GroundType>();
        soil->SetGroundTypeID(1);
        soil->Name_LocalizeStrings()->SetString(TResourceLanguage::gstr_automatic, QStringLiteral("Soil"));
        auto* header = soil->MaskHeaders()->AddClassToCollection<TQClass_UGL_Conf_MaskHeader>();
        header->SetGUID(3);
        header->MaskItem_Label()->LabelLocalizeStrings()->SetString(TResourceLanguage::gstr_english,
                                                                    QStringLiteral("Composition"));
        conf->SaveQuarvoClassToFile(Syslib + QStringLiteral("QVLAYER.UGL"));
        ASSERT_NE(QuarvoUGLConfigs, nullptr);
        QuarvoUGLConfigs->CheckLoadUGL(Syslib, QStringLiteral("QVLAYER"));
        ASSERT_NE(QuarvoUGLConfigs->FindUGL(QStringLiteral("QVLAYER")), nullptr);

        const TExecModalHandler Base = ExecModalHandler;
        ExecModalHandler = [this, Base](QDialog& ADialog) -> int {
            auto* form = qobject_cast<TDlg_TGProp*>(&ADialog);
            if (!form) {
                Shown << MessageRecord(ADialog);
                return int(mrOk);
            }
            form->show();
            QCoreApplication::processEvents();
            Handler = form->ClassEditPanel->FrameHandler();
            if (auto* conf = dynamic_cast<TQClass_UGL_Conf*>(form->WorkParams); conf && conf->Standard(0) && OnPages)
                OnPages(*conf->Standard(0));
            form->hide();
            return int(mrCancel);
        };
    }

    // Opens the properties dialog, editable, over a copy of the loaded configuration; AOnPages gets its standard.
    void Edit(std::function<void(TQClass_UGL_Conf_Standard&)> AOnPages) {
        OnPages = std::move(AOnPages);
        auto copy = QuarvoUGLConfigs->FindUGL(QStringLiteral("QVLAYER"))->CreateCopy<TQClass_UGL_Conf>();
        GuardedCall([&] {
            ExecutePropertiesDialog(copy.get(), QStringLiteral("QVLAYER"), nullptr, QPoint(0, 0),
                                    TEW_PosType::ewpt_TopLeft, {}, 900, 700, 350, nullptr, QEvent::None);
        });
        EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    }

    // The shown page of the object after selecting its node; none when the selection was refused.
    template <class T> T* PageOf(TQ_Quarvo* AObject) {
        Handler->DoTVSelectNodeByObject(AObject);
        QCoreApplication::processEvents();
        for (const TQuarvoCaptionPanel* panel : Handler->ActivePropertyFrames())
            if (auto* page = dynamic_cast<T*>(TQuarvoFrameHandler::PanelFrame(panel));
                page && page->GetPropertyClassObject() == AObject)
                return page;
        return nullptr;
    }

    std::function<void(TQClass_UGL_Conf_Standard&)> OnPages;
    TQuarvoFrameHandler* Handler = nullptr;
    QStringList Shown;
};

} // namespace

// The style-sheet line offers the default set and both named ones and stores the macro of the chosen line; a
// reference that names no set (the check is case-sensitive) shows none and is kept, as is the number of a standard
// whose sign table is missing, until another line is chosen. Typed text that is no line changes nothing.
TEST_F(GroundDescriptionConfFramesTest, TheDescriptionTypeKeepsUnknownReferencesUntilALineIsChosen) {
    Edit([&](TQClass_UGL_Conf_Standard& AStandard) {
        TQClass_UGL_Conf_DescriptionTypes* types = AStandard.UGL_Conf_DescriptionTypes();
        TQClass_UGL_Conf_DescriptionType* field = types->DescriptionType(0);
        auto* page = PageOf<TQFRM_UGL_Conf_DescriptionType>(field);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Lines(*page->CB_Stylesheet),
                  QStringList({GetText(7766) + QStringLiteral(" [$GEOLDESC$]"), QStringLiteral("Short [SHORT]"),
                               QStringLiteral("Long [v2] [LONGDESC]")}));
        EXPECT_EQ(page->CB_Stylesheet->currentIndex(), 1);
        EXPECT_EQ(Lines(*page->CBL_TRC), InstalledStandards) << "12 has no sign table";
        EXPECT_EQ(page->CBL_TRC->currentIndex(), 0);
        EXPECT_EQ(field->TranslateTRC(), 12) << "showing stores nothing";
        EXPECT_EQ(page->lbl_Stylesheet->text(), GetTextColon(5600));
        EXPECT_EQ(page->tbx_Macro->text(), QStringLiteral("$FIELD$"));

        page->CB_Stylesheet->setEditText(QStringLiteral("Other [OTHER]"));
        EXPECT_EQ(field->DescriptionTypeStylesheetRef(), QStringLiteral("SHORT"));
        page->CB_Stylesheet->setCurrentIndex(2);
        EXPECT_EQ(field->DescriptionTypeStylesheetRef(), QStringLiteral("LONGDESC")) << "the last brackets";
        page->CB_Stylesheet->setCurrentIndex(0);
        EXPECT_EQ(field->DescriptionTypeStylesheetRef(), QStringLiteral("$GEOLDESC$"));
        page->CBL_TRC->setCurrentIndex(2);
        EXPECT_EQ(field->TranslateTRC(), 9);
        page->CBL_TRC->setCurrentIndex(0);
        EXPECT_EQ(field->TranslateTRC(), 0);

        TypeInto(page->tbx_Name, QStringLiteral(" Site "));
        EXPECT_EQ(field->DescriptionTypeName(), QStringLiteral(" Site "));
        EXPECT_EQ(NodeText(field), QStringLiteral(" Site "));
        page->EDMacro->setPlainText(QStringLiteral("$A$\n$B$  \n"));
        EXPECT_EQ(field->BoreholeFullTextMacro(), QStringLiteral("$A$\n$B$"));

        // "short" names no set: no line, and the reference stays
        TQClass_UGL_Conf_DescriptionType* laboratory = types->DescriptionType(1);
        page = PageOf<TQFRM_UGL_Conf_DescriptionType>(laboratory);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->CB_Stylesheet->currentIndex(), -1);
        EXPECT_EQ(page->CBL_TRC->currentText(), QStringLiteral("Geotechnical (english) [9]")) << "the default 9";
        EXPECT_EQ(laboratory->DescriptionTypeStylesheetRef(), QStringLiteral("short"));
    });
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();
}

// Outside a standard both lists stay empty.
TEST_F(GroundDescriptionConfFramesTest, ADescriptionTypeOutsideAStandardHasNoLines) {
    auto type = CreateRoot<TQClass_UGL_Conf_DescriptionType>();
    TQFRM_UGL_Conf_DescriptionType page(nullptr);
    page.SetPropertyClassObject(type.get(), nullptr);
    page.SetupEdits();
    EXPECT_EQ(page.CB_Stylesheet->count(), 0);
    EXPECT_EQ(page.CBL_TRC->count(), 0);
}

// The default set shows its fixed name and macro, disabled, and always validates; a named set stores its macro in
// upper case, trimmed and at most 8 characters long, and cannot be left without name or macro (1035).
TEST_F(GroundDescriptionConfFramesTest, StyleSheetSetsShowTheDefaultFixedAndRefuseNamedOnesWithoutMacro) {
    Edit([&](TQClass_UGL_Conf_Standard& AStandard) {
        TQClass_UGL_Conf_TransStyleSheets* standardSheets = AStandard.UGL_Conf_TransStyleSheets();
        auto* page = PageOf<TQFRM_UGL_Conf_TransStyleSheets>(standardSheets);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->EDName->text(), GetText(5887));
        EXPECT_EQ(page->EDMacro->text(), QStringLiteral("$GEOLDESC$"));
        EXPECT_FALSE(page->EDName->isEnabled());
        EXPECT_FALSE(page->EDMacro->isEnabled());
        EXPECT_EQ(Lines(*page->CBL_TRC), InstalledStandards);
        EXPECT_EQ(page->CBL_TRC->currentIndex(), 0);
        EXPECT_TRUE(page->FrameIsValid(true));

        TQClass_UGL_Conf_TransStyleSheets* longSheets = AStandard.UGL_Conf_ExtendedTransStyleSheets()->Sheets(1);
        page = PageOf<TQFRM_UGL_Conf_TransStyleSheets>(longSheets);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->EDName->isEnabled());
        EXPECT_EQ(page->EDName->text(), QStringLiteral("Long [v2]"));
        EXPECT_EQ(page->LBMacro->text(), GetTextColon(5935));
        struct Case {
            const char* Typed;
            const char* Stored;
        };
        for (const Case& c : {Case{" longdescx ", "LONGDESC"}, Case{"ab", "AB"}, Case{"  ", ""}}) {
            SCOPED_TRACE(c.Typed);
            TypeInto(page->EDMacro, QLatin1String(c.Typed));
            EXPECT_EQ(longSheets->MacroName(), QLatin1String(c.Stored));
        }
        page->CBL_TRC->setCurrentIndex(4);
        EXPECT_EQ(longSheets->TranslateTRC(), 42);

        // without macro leaving is refused with 1035; with it the next node is shown
        TQClass_UGL_Conf_Samples* samples = AStandard.UGL_Conf_Samples();
        EXPECT_EQ(PageOf<TQFRM_UGL_Conf_Samples>(samples), nullptr);
        EXPECT_EQ(Shown, QStringList({GetText(1635) + QLatin1Char('|') + GetText(1035)}));
        Shown.clear();
        TypeInto(page->EDMacro, QStringLiteral("LONG"));
        TypeInto(page->EDName, QStringLiteral("Long"));
        EXPECT_EQ(NodeText(longSheets), QStringLiteral("Long"));
        auto* samplesPage = PageOf<TQFRM_UGL_Conf_Samples>(samples);
        ASSERT_NE(samplesPage, nullptr);
        EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(samplesPage->MemoTypes->toPlainText(), QStringLiteral("KG,BS"));
        EXPECT_EQ(samplesPage->LBTypes->text(), GetTextColon(1026));
        samplesPage->MemoTypes->setPlainText(QStringLiteral("KG, BS ,SPT"));
        EXPECT_EQ(samples->SampleTypes(), QStringLiteral("KG, BS ,SPT"));

        // the help view's samples go into the set as typed text would
        page = PageOf<TQFRM_UGL_Conf_TransStyleSheets>(longSheets);
        ASSERT_NE(page, nullptr);
        page->SetHelpCtrlClassMode(true);
        EXPECT_EQ(longSheets->Name(), QStringLiteral("Special translation"));
        EXPECT_EQ(longSheets->MacroName(), QStringLiteral("SPECTRANS"));
    });
}

// A style sheet's text is edited as stored; a default macro stores its standard's number (captioned with its name)
// and its text without trailing blanks.
TEST_F(GroundDescriptionConfFramesTest, StyleSheetTextAndDefaultMacroStoreWhatIsTyped) {
    Edit([&](TQClass_UGL_Conf_Standard& AStandard) {
        TQClass_UGL_Conf_TransStyleSheet* main = AStandard.UGL_Conf_TransStyleSheets()->MainLayerXSL();
        auto* sheetPage = PageOf<TQFRM_UGL_Conf_TransStyleSheet>(main);
        ASSERT_NE(sheetPage, nullptr);
        EXPECT_TRUE(sheetPage->AlignClient());
        EXPECT_EQ(sheetPage->MemoXSL->toPlainText(), QStringLiteral("<xsl:stylesheet/>"));
        EXPECT_EQ(sheetPage->MemoXSL->geometry().topLeft(), QPoint(6, 25));
        EXPECT_EQ(sheetPage->FramePanel->width() - sheetPage->MemoXSL->geometry().right() - 1, 7);
        sheetPage->MemoXSL->setPlainText(QStringLiteral("<xsl:stylesheet version=\"1.0\">  "));
        EXPECT_EQ(main->Content(), QStringLiteral("<xsl:stylesheet version=\"1.0\">  "));

        auto* macro = FirstOf<TQClass_UGL_Conf_DefaultMacro>(*AStandard.UGL_Conf_DefaultMacros());
        ASSERT_NE(macro, nullptr);
        auto* page = PageOf<TQFRM_UGL_Conf_DefaultMacro>(macro);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->CBL_TRC->currentText(), QStringLiteral("Geotechnical (english) [9]"));
        EXPECT_EQ(page->EDMacro->toPlainText(), QStringLiteral("$DESC$"));
        page->CBL_TRC->setCurrentIndex(1);
        EXPECT_EQ(macro->TranslateLanguage(), 1);
        EXPECT_EQ(NodeText(macro), macro->GetUserClassName());
        page->EDMacro->setPlainText(QStringLiteral("  $DESC$ $COLOUR$ \n"));
        EXPECT_EQ(macro->FullTextMacro(), QStringLiteral("  $DESC$ $COLOUR$"));
    });
}

// The mask header's number stays within 0..100; its text item's frame stands 5 pixels below the number, bound to the
// header's text item with the dialog's handler, and writes into it.
TEST_F(GroundDescriptionConfFramesTest, TheMaskHeaderClampsItsNumberAndItsLabelFrameWritesTheHeadersText) {
    Edit([&](TQClass_UGL_Conf_Standard& AStandard) {
        auto* soil = AStandard.UGL_Conf_GroundTypes()->GroundType(0);
        ASSERT_NE(soil, nullptr);
        auto* header = FirstOf<TQClass_UGL_Conf_MaskHeader>(*soil->MaskHeaders());
        ASSERT_NE(header, nullptr);
        auto* page = PageOf<TQFRM_UGL_Conf_MaskHeader>(header);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->EDGUID->text(), QStringLiteral("3"));
        EXPECT_EQ(page->LBID->text(), GetTextColon(2585));
        EXPECT_EQ(page->LabelFrame->objectName(), QStringLiteral("SubFrameLabel"));
        EXPECT_EQ(page->LabelFrame->y(), page->PNTop->geometry().bottom() + 1 + 5);
        EXPECT_EQ(page->FramePanel->height(), page->LabelFrame->BottomEnd());
        EXPECT_EQ(page->LabelFrame->GetPropertyClassObject(), header->MaskItem_Label());
        EXPECT_EQ(page->LabelFrame->ParentFrameHandler(), Handler);

        struct Case {
            const char* Typed;
            quint16 Stored;
        };
        for (const Case& c : {Case{"150", 100}, Case{"-4", 0}, Case{"7", 7}}) {
            SCOPED_TRACE(c.Typed);
            TypeInto(page->EDGUID, QLatin1String(c.Typed));
            EXPECT_EQ(header->GUID(), c.Stored);
        }
        EXPECT_TRUE(NodeText(header).startsWith(QStringLiteral("[7]"))) << NodeText(header).toStdString();

        page->LabelFrame->CBAlign->setCurrentIndex(1);
        EXPECT_EQ(header->MaskItem_Label()->Font()->TextAlign(), 6);
        auto* texts = dynamic_cast<TQFRM_LocalizeStrings*>(page->LabelFrame->SubFrameLoc);
        ASSERT_NE(texts, nullptr);
        TQuarvoCxTableView* view = texts->EditGrid->QuarvoRootLevelView();
        QTableView* table = view->MainView();
        const QModelIndex german = view->ViewModel()->index(0, view->ColumnByFieldName(QStringLiteral("TEXT")));
        table->setCurrentIndex(german);
        table->edit(german);
        auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(german));
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Aufbau"));
        QTest::keyClick(editor, Qt::Key_Tab);
        EXPECT_EQ(header->MaskItem_Label()->LabelLocalizeStrings()->GetString(TResourceLanguage::gstr_german),
                  QStringLiteral("Aufbau"));
    });
}
