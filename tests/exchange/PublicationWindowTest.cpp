// "Publish and export" and the publication commands of the system tree in the running program: the window's method
// list and a publication's settings and run, the checks before a run, an automation start, and new, edit, view and
// delete of publication files.
// The date edit first: the busy window's global of the same name as a Qt class would hide that class from it.
#include "ui/controls/QuarvoCxEdit.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "core/TQClass_StringList.h"
#include "exchange/TQClass_SQLParam.h"
#include "exchange/publications/PublicationCommands.h"
#include "exchange/publications/TMeth_Publication.h"
#include "exchange/publications/TQClass_Publication.h"
#include "exchange/publications/TQClass_PublicationElement.h"
#include "exchange/publications/TQClass_PublicationMethod.h"
#include "exchange/publications/TQClass_SQLExecute.h"
#include "exchange/publications/TQFRM_Publication.h"
#include "exchange/publications/TQFRM_SQLCommand.h"
#include "platform/ScopedValue.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "runtime/ui/TQAction.h"
#include "shell/TDlg_TGProp.h"
#include "shell/tree/TQOMSY_System.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "exchange/PublicationSupport.h"
#include "support/PropertiesDialogRunner.h"
#include "support/RaisedErrorText.h"
#include "support/RegisteredHooks.h"
#include "ui/controls/QuarvoEditControls.h"

#include "editors/EditorTestSupport.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Exercises the dialogs through the program's own method start, without a user. The fixture writes
// three publication files; a test then selects a node and calls QOM_StartMethod, and each modal
// dialog goes to ExecModalHandler, which works its controls and returns the result. The handler
// must therefore be in place before the start, and the node selected, since the method works on
// the selection. Dialogs other than the expected one are recorded as "caption|text" and compared
// afterwards. The tests also act on program-wide state: the list QuarvoPublications, the
// system-edit setting and the busy action.
const QString WellList = QStringLiteral("Well list");

// The frames carry no meta-object of their own: the first frame of the C++ type (and name) inside the widget.
template <class T> T* FindFrame(QWidget& AWidget, const QString& AName = QString()) {
    // Qt's findChildren needs a meta-object for its type, so it collects plain QFrame objects at
    // any depth and the C++ cast picks out T. An empty name accepts the first match; without a
    // match the result is null.
    for (QFrame* child : AWidget.findChildren<QFrame*>())
        if (auto* frame = dynamic_cast<T*>(child); frame && (AName.isEmpty() || frame->objectName() == AName))
            return frame;
    return nullptr;
}

// A publication file offered at the node classes, with two inactive elements.
std::unique_ptr<TQClass_Publication> FixturePublication(const QString& AName, std::initializer_list<quint32> AClasses) {
    // There are no parameters yet, so a caller such as the Readings setup can add its own before
    // saving.
    auto publication = CreateRoot<TQClass_Publication>();
    publication->QOMNameLocalizeStrings()->SetString(TResourceLanguage::gstr_english, AName);
    publication->MethodHintLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Lists the wells"));
    publication->Config()->QOMClassIDs()->AddIDs(AClasses);
    publication->Elements()->AddClassToCollection<TQClass_PublicationElementSQLExecute>()->SetActive(false);
    publication->Elements()->AddClassToCollection<TQClass_PublicationElementSaveData>()->SetActive(false);
    return publication;
}

// Provides two publications for the project node, "Well list" and "Readings", and one that must
// not show up there.
class PublicationWindowTest : public EditorTest {
protected:
    void MakeSiteConnection(TQClass_DatabaseSettings& ASettings, const QString& AFolder) override {
        EditorTest::MakeSiteConnection(ASettings, AFolder);
        RestoreRegisteredHooks();
        ConfigFolder = AFolder + QStringLiteral("/CONFIG/");
        auto wells = WellListPublication();
        wells->SaveQuarvoClassToFile(ConfigFolder + WellList + QStringLiteral(".QPC"));
        // Listed for class 1108 instead of the project's 1109; the first test asserts that the
        // project does not offer it.
        FixturePublication(QStringLiteral("Database only"), {1108})
            ->SaveQuarvoClassToFile(ConfigFolder + QStringLiteral("Database only.QPC"));
        auto readings = FixturePublication(QStringLiteral("Readings"), {1109});
        // A date without a default value, so the input starts empty and the check before a run has
        // something to refuse.
        readings->SQLParamsDef()->SQLParams()->AddParam(TSQLParamType::SQLParamType_Date, QStringLiteral("FROM"))
            ->HintTextLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Read from"));
        readings->SaveQuarvoClassToFile(ConfigFolder + QStringLiteral("Readings.QPC"));
    }

    // Starts "Publish and export" at the node and hands the shown window to ADrive; other windows are recorded as
    // "caption|text" and answered with OK.
    void RunWindow(TQOM_Elementar& ANode, const std::function<void(TMeth_Publication&)>& ADrive,
                   TQ_Quarvo* AParams = nullptr) {
        ExecModalHandler = [&](QDialog& D) {
            auto* form = dynamic_cast<TMeth_Publication*>(&D);
            // The method itself may open further dialogs, such as a message after the run. The
            // type decides whether a dialog is driven or just recorded.
            if (!form) {
                Messages << MessageRecord(D);
                return mrOk;
            }
            // Shown and given its events first, so that ADrive meets a window that is laid out and
            // has its list filled.
            form->show();
            QCoreApplication::processEvents();
            ADrive(*form);
            form->hide();
            // Reduces the outcome to two values: a result other than mrOk, including a window that
            // was never closed, counts as cancelled.
            return form->result() == mrOk ? mrOk : mrCancel;
        };
        // The method start takes no node as an argument, so the selection has to be made before
        // it.
        ANode.TreeViewUI_SelectNode();
        Window->QOM_StartMethod(TMethodIdent::CWT_Publication, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, AParams);
        QCoreApplication::processEvents();
    }

    static QStringList ListCaptions(const TMeth_Publication& AForm) {
        QStringList captions;
        for (int i = 0; i < AForm.MethodListView->ItemCount(); ++i) captions << AForm.MethodListView->Item(i)->Texts(0);
        return captions;
    }
    // Returns void because a fatal assertion needs that. Such a failure leaves just this function,
    // and the caller carries on.
    static void Select(TMeth_Publication& AForm, const QString& ACaption) {
        TQuarvoTreeNode* item = AForm.MethodListView->FindItemByCaption(ACaption, false);
        ASSERT_NE(item, nullptr) << ACaption.toStdString();
        AForm.MethodListView->SetCurrentNode(item);
        // Lets the window react to the new selection before the caller looks for the frames of the
        // chosen method.
        QCoreApplication::processEvents();
    }

    // Expands the root before looking up the node, then the node itself, so its children can be
    // read. Some callers use it for this effect alone.
    TQOMSY_Publications& PublicationsNode() const {
        Window->SystemRoot()->TreeViewUI_ExpandNode(false);
        auto* node =
            dynamic_cast<TQOMSY_Publications*>(Window->SystemRoot()->GetSystemClass(TQOMSY_Publications::Class()));
        node->TreeViewUI_ExpandNode(false);
        return *node;
    }
    // Gives null when no child has the caption, which the tests use to show that an entry is gone.
    TQOMSY_Publication* PublicationNode(const QString& ACaption) const {
        TQOMSY_Publications& node = PublicationsNode();
        for (int i = 0; i < node.Count(); ++i)
            if (auto* child = dynamic_cast<TQOMSY_Publication*>(node.CollectionItemClass(i));
                child && child->GetUserClassName() == ACaption)
                return child;
        return nullptr;
    }
    // Changes the program's configuration, so each test that depends on editing or viewing sets
    // the value it needs first.
    static void SetSystemEdit(bool AValue) { QuarvoConfig->GetConfigSystem()->SystemEdit = AValue; }

    QString ConfigFolder;
    QStringList Messages;
};

TEST_F(PublicationWindowTest, TheProjectListsItsMethodsAndAPublicationRunsWithItsChosenValue) {
    // The same setup the window relies on supplies the expected list, so the built-in names need
    // not be repeated here. The two assertions after it make sure the comparison covers an offered
    // and a refused publication.
    auto expected = CreateRoot<TQClass_PublicationMethods>();
    expected->SetupMethods(&Database(), &Project());
    QStringList expectedNames;
    for (int i = 0; i < expected->Count(); ++i) expectedNames << expected->Method(i)->QOMName();
    ASSERT_TRUE(expectedNames.contains(WellList));
    ASSERT_FALSE(expectedNames.contains(QStringLiteral("Database only")));

    // Starts at -1 so that a run that never began cannot be mistaken for one with zero steps.
    int steps = -1;
    int progressCalls = 0;
    QString chosenValue;
    RunWindow(Project(), [&](TMeth_Publication& form) {
        EXPECT_EQ(ListCaptions(form), expectedNames);
        // Nothing is selected yet, so there is nothing to start; the button is enabled once a
        // publication and its value are chosen.
        EXPECT_FALSE(form.Btn_Ok->isEnabled());
        EXPECT_EQ(form.Btn_Cancel->text(), GetText(3195));
        EXPECT_EQ(form.size(), QSize(694, 652));
        Select(form, WellList);
        auto* frame = FindFrame<TQFRM_PublicationMethodUserConfig>(form);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->HintPanel->Caption(), QStringLiteral("Lists the wells"));
        // SubFrame0 is the input of the first parameter, here KIND.
        auto* value = FindFrame<TQFRM_SQLParamValue>(form, QStringLiteral("SubFrame0"));
        ASSERT_NE(value, nullptr);
        // A parameter with enumeration values is entered through the drop-down, a date parameter
        // through the date edit.
        ASSERT_EQ(value->InputControl(), value->ED_DropDown);
        QStringList texts;
        for (int i = 0; i < value->ED_DropDown->count(); ++i) texts << value->ED_DropDown->itemText(i);
        EXPECT_EQ(texts, (QStringList{QStringLiteral("Borehole"), QStringLiteral("Sounding"), QStringLiteral("Well")}))
            << "the display texts, sorted as the dictionary lists them";
        value->ED_DropDown->setCurrentIndex(value->ED_DropDown->findText(QStringLiteral("Well")));
        // The entry is picked by its display text "Well", but the parameter must receive the
        // stored value "W". It is copied out here because the window is gone when the result is
        // compared.
        chosenValue = value->Param()->InputValue();
        EXPECT_TRUE(form.Btn_Ok->isEnabled());
        EXPECT_EQ(form.Btn_Ok->text(), GetText(3526));
        TQClass_PublicationMethod* method = form.SelectedMethod();
        // The earlier callback is copied and called from inside the new one. Replacing it outright
        // would count the steps but cut off the window's own progress display.
        const TProgressBegin begin = method->FExportProgressBegin;
        method->FExportProgressBegin = [&, begin](int AMax) {
            steps = AMax;
            begin(AMax);
        };
        const TProgress progress = method->FExportProgressEvent;
        method->FExportProgressEvent = [&, progress](int ADone, int ACount, const QString& AText) {
            ++progressCalls;
            progress(ADone, ACount, AText);
        };
        form.Btn_Ok->click();
    });
    EXPECT_EQ(chosenValue, QStringLiteral("W"));
    EXPECT_EQ(steps, 3) << "two elements and the end";
    // One call for each element, though both are inactive.
    EXPECT_EQ(progressCalls, 2);
    // A finished run reports itself in one message under the publication's name.
    EXPECT_EQ(Messages, (QStringList{WellList + QLatin1Char('|') + GetText(2410)}));
}

// The method list widens for a name that its 161 pixels would cut, up to 231 pixels; the window keeps its size.
TEST_F(PublicationWindowTest, TheMethodListShowsEveryNameWhole) {
    // Added before the window opens, because the method list is filled at that point.
    auto* longName = QuarvoPublications->AddClassToCollection<TQClass_Publication>();
    longName->QOMNameLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Screens and levels"));
    longName->Config()->QOMClassIDs()->AddIDs({1109});
    RunWindow(Project(), [&](TMeth_Publication& form) {
        ASSERT_TRUE(ListCaptions(form).contains(QStringLiteral("Screens and levels")));
        form.show();
        QCoreApplication::processEvents();
        TQuarvoListView& list = *form.MethodListView;
        // Must exceed the base width, which shows that this name really made the list grow;
        // otherwise the loop below would prove little.
        EXPECT_GT(list.width(), 161);
        EXPECT_LE(list.width(), 231);
        EXPECT_EQ(form.size(), QSize(694, 652));
        QStyleOptionViewItem option;
        // The width measured below depends on the list's font metrics and icon size, so both are
        // taken from the list itself.
        option.initFrom(&list);
        option.decorationSize = list.iconSize();
        option.features |= QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
        for (int i = 0; i < list.ItemCount(); ++i) {
            const QModelIndex index = list.IndexOfNode(list.Item(i));
            // Compares the width an entry needs with the width it gets; a smaller cell would cut
            // the name.
            EXPECT_LE(list.itemDelegate()->sizeHint(option, index).width(), list.visualRect(index).width())
                << list.Item(i)->Texts(0).toStdString();
        }
        form.hide();
    });
}

TEST_F(PublicationWindowTest, AnEmptyRequiredDateShowsTheCheckAndRunsNothing) {
    bool ran = false;
    RunWindow(Project(), [&](TMeth_Publication& form) {
        Select(form, QStringLiteral("Readings"));
        auto* value = FindFrame<TQFRM_SQLParamValue>(form, QStringLiteral("SubFrame0"));
        ASSERT_NE(value, nullptr);
        ASSERT_EQ(value->InputControl(), value->ED_DateEdit);
        EXPECT_TRUE(value->ED_DateEdit->text().isEmpty());
        // Replaces the callback without passing the call on: it is enough to know whether a run
        // begins.
        form.SelectedMethod()->FExportProgressBegin = [&](int) { ran = true; };
        form.Btn_Ok->click();
    });
    EXPECT_FALSE(ran);
    ASSERT_EQ(Messages.size(), 1);
    // The message is checked in three parts: its caption, the hint text "Read from" instead of the
    // parameter name FROM, and the closing sentence.
    EXPECT_TRUE(Messages[0].startsWith(GetText(1635) + QLatin1Char('|'))) << Messages[0].toStdString();
    EXPECT_TRUE(Messages[0].contains(QStringLiteral("Read from"))) << Messages[0].toStdString();
    EXPECT_TRUE(Messages[0].endsWith(GetText(4579))) << Messages[0].toStdString();
}

TEST_F(PublicationWindowTest, AnAutomationStartWithoutItsMethodRunsNothingAndClosesWhenIdle) {
    auto params = CreateRoot<TQClass_StringList>();
    // The AGS export is offered at object queries and objects, not at the project, so the
    // requested method is missing from this window's list.
    params->SetText(QStringLiteral("Method=agsexport\r\nFile=/tmp/x.ags"));
    bool closed = false;
    QString automation;
    RunWindow(Project(), [&](TMeth_Publication& form) {
        automation = form.AutomationText();
        // The activation is sent by hand, so the automation start does not depend on the platform
        // giving the window the focus.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&form, &activate);
        EXPECT_EQ(form.SelectedMethod(), nullptr);
        // The parameters are used up even though no method was found, so a later activation has
        // nothing left to start.
        EXPECT_TRUE(form.Methods()->FAutomationParams.isEmpty());
        // The window closes through the event loop and not inside the activation, so the result is
        // read after the pending events have been handled.
        QCoreApplication::processEvents();
        closed = form.result() == mrOk;
    }, params.get());
    EXPECT_EQ(automation, params->Text());
    EXPECT_TRUE(closed);
    // A missing method is passed over without a message, which would hold up a start that nobody
    // attends.
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
}

// The AGS export lets messages through while it runs (its progress window): the window closes only after the run.
TEST_F(PublicationWindowTest, AnAutomationStartClosesTheWindowOnlyAfterItsMethodHasRun) {
    // the layer structure of a ground description: the object query offers the AGS export
    TQClass_TableStructure* descriptions =
        Database().ObjectTypeDefinitions()->AddCoreTableStructure(QStringLiteral("UGLDESC"));
    // The same type and option as in the tree test; the assertion below confirms that the query
    // now offers the export.
    descriptions->GetDescription()->SetTab_Type(2);
    descriptions->GetDescription()->SetTab_Opt(1u << 10);
    ASSERT_TRUE(Query().Publication_CanAGSExport());
    // Turns the progress window on for this test; the scope puts the earlier value back, also when
    // an assertion ends the test early.
    const ScopedValue progress(ProgressWindowEnabled, true);
    const auto busy = std::make_unique<TQAction>();
    quarvo::QAction = busy.get();
    // Declared after busy and therefore destroyed before it: the global is null by the time the
    // action is deleted.
    const auto noBusy = qScopeGuard([] { quarvo::QAction = nullptr; });
    auto params = CreateRoot<TQClass_StringList>();
    params->SetText(QStringLiteral("Method=AGSExport\r\nFileName=") + ConfigFolder + QStringLiteral("site.ags"));
    bool running = false;
    QStringList closes;
    QString ran;
    // RunWindow would show the window before the test could connect to it, so this handler does
    // the same work itself.
    ExecModalHandler = [&](QDialog& D) {
        auto* form = dynamic_cast<TMeth_Publication*>(&D);
        if (!form) {
            Messages << MessageRecord(D);
            return mrOk;
        }
        // Connected before the window is shown, so no close can be missed. The flag tells whether
        // the run was still on the stack when the signal came.
        QObject::connect(form, &QDialog::finished, form,
                         [&] { closes << (running ? QStringLiteral("while running") : QStringLiteral("after")); });
        // the window's first activation starts the method
        running = true;
        form->show();
        QEvent activate(QEvent::WindowActivate);
        // sendEvent returns after the event has been handled, so the whole export runs inside this
        // call and the flag may be cleared right after it.
        QCoreApplication::sendEvent(form, &activate);
        running = false;
        if (form->SelectedMethod()) ran = form->SelectedMethod()->GetUserClassName();
        // Delivers the queued close; with the flag already cleared it is noted as "after".
        QCoreApplication::processEvents();
        form->hide();
        return form->result() == mrOk ? mrOk : mrCancel;
    };
    Query().TreeViewUI_SelectNode();
    Window->QOM_StartMethod(TMethodIdent::CWT_Publication, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {},
                            params.get());
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, GetText(5416));
    // Exactly one entry: the window closed once, and not during the run.
    EXPECT_EQ(closes, QStringList{QStringLiteral("after")});
}

TEST_F(PublicationWindowTest, ANewPublicationIsWrittenSelectedAndOpenedAndAReplacedFileKeepsOneEntry) {
    SetSystemEdit(true);
    // The reply to the question whether to replace a file. The handler refers to this variable, so
    // changing it later changes the next run.
    int answer = mrNo;
    QStringList dialogs;
    const auto run = [&](const QString& AName) {
        // Handles three kinds of dialog: the name entry, the properties of the new publication,
        // which are cancelled, and messages. Clicking OK can open the question while the first
        // call is still active, so the handler is entered again.
        ExecModalHandler = [&](QDialog& D) {
            if (auto* form = dynamic_cast<TMeth_NewPublication*>(&D)) {
                EXPECT_FALSE(form->ButtonOK->isEnabled());
                // Blanks alone do not count as a name, so the button has to stay disabled.
                form->EDName->setText(QStringLiteral("  "));
                EXPECT_FALSE(form->ButtonOK->isEnabled());
                form->EDName->setText(AName);
                form->ButtonOK->click();
                // A result of 0 after the click means the dialog did not close because the
                // replacement was refused. The window is then cancelled, or the test would wait
                // for a name forever.
                if (form->result() == 0) {
                    dialogs << QStringLiteral("stays open");
                    return mrCancel;
                }
                return form->result();
            }
            if (dynamic_cast<TDlg_TGProp*>(&D)) {
                dialogs << D.windowTitle();
                return mrCancel;
            }
            dialogs << MessageRecord(D);
            return answer;
        };
        PublicationsNode().TreeViewUI_SelectNode();
        Window->QOM_StartMethod(TMethodIdent::CWT_NewPublication, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {},
                                nullptr);
        // Several rounds, because an event handled in one round may queue another, such as the
        // opening of the properties.
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    };

    run(QStringLiteral("Pumping"));
    EXPECT_TRUE(QFile::exists(ConfigFolder + QStringLiteral("Pumping.QPC")));
    TQOMSY_Publication* node = PublicationNode(QStringLiteral("Pumping"));
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->TreeViewUI_NodeIsSelected());
    EXPECT_EQ(dialogs, (QStringList{GetText(2160) + QStringLiteral(": Pumping")}));

    const QString file = PublicationFileNameFor(WellList);
    // Counts the list entries that belong to this file. Both paths are cleaned first, so a doubled
    // slash does not hide a match.
    const auto count = [&] {
        int n = 0;
        for (int i = 0; i < QuarvoPublications->Count(); ++i)
            n += QDir::cleanPath(QuarvoPublications->Publication(i)->FileName) == QDir::cleanPath(file);
        return n;
    };
    // Called for its effect: the publications node is expanded before the entries are counted.
    PublicationsNode();
    ASSERT_EQ(count(), 1);
    QFile before(file);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    // Kept to show first that a refused replacement leaves the file alone, and later that an
    // accepted one really changes it.
    const QByteArray bytes = before.readAll();
    before.close();
    dialogs.clear();
    run(WellList);
    const QString question =
        GetText(1732) + QLatin1Char('|') + QString(GetText(2996)).replace(QStringLiteral("%s"), file).simplified();
    // The message dialog may break the long path where it likes: blanks are not compared.
    const auto bare = [](QString AText) { return AText.remove(QLatin1Char(' ')); };
    // The question comes first, then the note that the name dialog stayed open; no properties
    // dialog may follow a refusal.
    ASSERT_EQ(dialogs.size(), 2);
    EXPECT_EQ(bare(dialogs[0]), bare(question));
    EXPECT_EQ(dialogs[1], QStringLiteral("stays open"));
    QFile unchanged(file);
    ASSERT_TRUE(unchanged.open(QIODevice::ReadOnly));
    EXPECT_EQ(unchanged.readAll(), bytes);
    // Closed before the next run, which writes to the same path.
    unchanged.close();

    answer = mrYes;
    dialogs.clear();
    run(WellList);
    // Just the first record is compared, since the properties of the new publication open after an
    // accepted question.
    EXPECT_EQ(bare(dialogs.first()), bare(question));
    EXPECT_EQ(count(), 1) << "the earlier publication of the file gave way";
    int nodes = 0;
    // The tree is counted apart from the list, because a stale node could remain although the list
    // entry has been replaced.
    for (int i = 0; i < PublicationsNode().Count(); ++i)
        if (PublicationsNode().CollectionItemClass(i)->GetUserClassName() == WellList) ++nodes;
    EXPECT_EQ(nodes, 1);
    QFile replaced(file);
    ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
    EXPECT_NE(replaced.readAll(), bytes);
}

TEST_F(PublicationWindowTest, WithoutSystemEditingAPublicationOpensForViewingAndAFailedOneShowsItsError) {
    SetSystemEdit(false);
    TQOMSY_Publication* node = PublicationNode(WellList);
    ASSERT_NE(node, nullptr);
    auto* publication = dynamic_cast<TQClass_Publication*>(node->PPublication);
    QStringList dialogs;
    ExecModalHandler = PropertiesDialogHandler(
        [&](TDlg_TGProp& D) {
            dialogs << D.windowTitle();
            // Viewing offers no OK button. Visibility is asked relative to the dialog, so the
            // answer does not depend on the dialog being on screen.
            EXPECT_FALSE(D.ButtonOK->isVisibleTo(&D));
            EXPECT_EQ(D.ButtonCancel->text(), GetText(2730));
            // Changes the shown publication itself while the dialog is open. Leaving by Cancel
            // must bring back the old name, which is compared after the call.
            publication->QOMNameLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("Changed"));
            D.done(mrCancel);
        },
        Messages, mrOk);
    node->TreeViewUI_SelectNode();
    Window->QOM_StartMethod(TMethodIdent::CWT_EditPublication, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
    EXPECT_EQ(dialogs, (QStringList{GetText(2191) + QStringLiteral(": ") + WellList}));
    EXPECT_EQ(publication->GetUserClassName(), WellList);

    // The node is still selected, so the same command now meets a publication with a load error:
    // the stored error appears as a message and no properties dialog opens.
    publication->LoadException = QStringLiteral("The file is damaged.");
    dialogs.clear();
    Window->QOM_StartMethod(TMethodIdent::CWT_EditPublication, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_EQ(Messages, (QStringList{GetText(2191) + QStringLiteral("|The file is damaged.")}));
}

TEST_F(PublicationWindowTest, DeletingRemovesFileListEntryAndNodeButAReadOnlyFileStays) {
    SetSystemEdit(true);
    // Deletes through the command and returns the text of a raised error, or an empty string when
    // none was raised. The caption must belong to an existing node.
    const auto remove = [&](const QString& ACaption) {
        ExecModalHandler = [&](QDialog& D) {
            if (auto* form = dynamic_cast<TMeth_DeletePublication*>(&D)) {
                EXPECT_EQ(QDir::cleanPath(form->LBFileName->text()),
                          QDir::cleanPath(ConfigFolder + ACaption + QStringLiteral(".QPC")));
                return mrOk;
            }
            Messages << MessageRecord(D);
            return mrOk;
        };
        PublicationNode(ACaption)->TreeViewUI_SelectNode();
        return ErrorText([&] {
            Window->QOM_StartMethod(TMethodIdent::CWT_DeletePublication, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft,
                                    {}, nullptr);
            QCoreApplication::processEvents();
        });
    };
    const QString readOnly = PublicationFileNameFor(QStringLiteral("Readings"));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    // The refusal may arrive as a raised error or as a message, so both texts are joined before
    // the comparison.
    const QString error = remove(QStringLiteral("Readings")) + Messages.join(QLatin1Char('\n'));
    const QString text = GetText(2030);
    // Text 2030 has a %s where the file goes. The part before it is looked for alone, the part
    // after it directly behind "Readings.QPC", so the folder in front of the file name does not
    // matter.
    EXPECT_TRUE(error.contains(text.section(QStringLiteral("%s"), 0, 0)) &&
                error.contains(QStringLiteral("Readings.QPC") + text.section(QStringLiteral("%s"), 1)))
        << error.toStdString();
    EXPECT_TRUE(QFile::exists(readOnly));
    // A failed deletion must leave the file, the node and the list in step, so the node has to be
    // there still.
    EXPECT_NE(PublicationNode(QStringLiteral("Readings")), nullptr);
    // Taken after the refused deletion, so the later count of one less belongs to the successful
    // deletion alone.
    const int listed = QuarvoPublications->Count();

    Messages.clear();
    EXPECT_EQ(remove(WellList), QString());
    EXPECT_FALSE(QFile::exists(ConfigFolder + WellList + QStringLiteral(".QPC")));
    EXPECT_EQ(PublicationNode(WellList), nullptr);
    EXPECT_EQ(QuarvoPublications->Count(), listed - 1);
    // The deleted node was the selected one; the selection must move to its parent instead of
    // staying on a node that no longer exists.
    EXPECT_TRUE(PublicationsNode().TreeViewUI_NodeIsSelected());
}

} // namespace
} // namespace quarvo::test
