// The pages of B1's log column, each opened through the frame registry for the object it edits: the stored value
// shown, one change written with its code. Then what each page decides for itself: the document panel of the data
// source, the standard list with its current label, the automatic width and a standard whose library cannot be
// loaded, the sign type's label, the level lists' enabling, the millimetre fields, the object-type list of the
// components, the layer-query file list with the program-data folder, the stored field of a condition, and the
// enabling of the geothermal display.
#include "logs/DrawLogFixture.h"
#include "pages/PageHost.h"
#include "queries/layerqueries/LayerQueryTestData.h"
#include "support/GlobalDefinitions.h"
#include "support/QuarvoTest.h"

#include "base/QuarvoRootPath.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "core/TQuarvoStream.h"
#include "platform/StringList.h"
#include "logs/TQClass_LogLayerQuery.h"
#include "document/TQClass_Picture.h"
#include "pages/logs/LogPageHooks.h"
#include "pages/logs/TQFRM_LogDataSource.h"
#include "pages/logs/TQFRM_LogLayerQuery.h"
#include "pages/logs/TQFRM_LogLayers.h"
#include "pages/logs/TQFRM_LogSubLayers.h"
#include "primitives/TQClass_SignLib.h"
#include "queries/layerqueries/TQClass_LogLayerQueryGeothermic.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "tables/TQClass_TableDescription.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace quarvo::test {
namespace {

// Finds a child of the page by object name and type, at any depth. A missing page or control is
// reported with the name and returns null. EXPECT is used because GoogleTest's fatal assertions
// work only in functions that return void, so the caller goes on with the null pointer and the
// printed name tells which control was asked for.
template <class W = QWidget> W* Control(QWidget* APage, const char* AName) {
    W* control = APage ? APage->findChild<W*>(QLatin1String(AName)) : nullptr;
    EXPECT_TRUE(control) << AName;
    return control;
}
QLineEdit* Edit(QWidget* APage, const char* AName) {
    return Control<QLineEdit>(APage, AName);
}
QAbstractButton* Button(QWidget* APage, const char* AName) {
    return Control<QAbstractButton>(APage, AName);
}
QComboBox* List(QWidget* APage, const char* AName) {
    return Control<QComboBox>(APage, AName);
}
QStringList Items(const QComboBox* AList) {
    QStringList items;
    for (int i = 0; i < AList->count(); ++i) items << AList->itemText(i);
    return items;
}

// The NEN standard (2, borehole-log width 200) and the geotechnical one (9) are installed: NEN with a readable
// sign library, the geotechnical one with a file that is no sign library (the program's registry cannot read it).
constexpr int Nen = 2;
constexpr int Broken = 9;

// The tests reach the edited objects through the accessors below, open a page with Host.Open and
// delete it themselves. The layout, the host and the collected errors are new for each test, while
// the library folder, the translation types and the error callback are global.
class LogColumnPagesTest : public ::testing::Test {
protected:
    // The system library folder before the layout makes the sign registry, which reads from it.
    bool PrepareSyslib() {
        CurrentSyslibFolder = Syslib.path() + QLatin1Char('/');
        CreateRoot<TQClass_SignLib>()->SaveQuarvoClassToFile(Syslib.filePath(QStringLiteral("NENNORM.SGN")));
        // The file is enough for the standard to be listed as installed, since that goes by the
        // file being there. Its content matters only when the library is loaded.
        QFile broken(Syslib.filePath(QStringLiteral("GEOT1ENG.SGN")));
        if (broken.open(QIODevice::WriteOnly)) broken.write("no sign library");
        // The result has no meaning of its own. It lets the call stand as the initialiser of
        // SyslibReady and so run between two members.
        return true;
    }

    // Runs after all members are built. The translation types are made once and handed to the
    // global pointer, so later tests find them there. The callback holds this fixture and writes
    // to its Errors, so it is good only as long as the fixture lives; the next fixture installs
    // its own.
    LogColumnPagesTest() {
        if (!GlobalTranslationTypes) GlobalTranslationTypes = CreateRoot<TQClass_TranslationTypes>().release();
        QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) {
            Errors << QString::fromUtf8(E.what());
        };
    }

    TQClass_Log& Log() const { return *Layout.Log->LogParams(); }
    TQClass_LogDataSource& Source() const { return *Log().LogDataSource(); }
    TQClass_LogGraphic& Graphic() const { return *Log().LogGraphic(); }
    TQClass_LogLayers& Layers() const { return *Graphic().LogBorhole()->LogLayers(); }
    TQClass_MainLayers& Main() const { return *Layers().MainLayers(); }
    TQClass_SubLayers& Sub() const { return *Layers().SubLayers(); }
    TQClass_LogLayerQuery& Query() const { return *Source().LayerQuery(); }
    TQClass_LogLayerQueryOperation& Operation() const { return *Query().LayerQueryOperation(); }
    // B1's standard: the language of its general data.
    void SetObjectStandard(int AStandard) const {
        // The object takes its own type definitions before the description is looked up, so the
        // number is written into what the object itself holds. Pages read it while they are
        // filled, so the tests call this before they open one.
        TQClass_QuarvoObject* object = Layout.Frame->DATA_GetObject(0)->LoadedObject;
        object->TakeOwnObjectTypeDefinitions();
        object->TABLES_FindGenDataStructure()->GetDescription()->SetPVWord16(5, quint16(AStandard));
    }

    QTemporaryDir Syslib;
    // Members are built in the order of their declaration, and this one has to stand between the
    // folder and the layout. Below Layout, the sign registry would be made before the library
    // folder is set. They are destroyed in reverse, so the host goes before the layout, and the
    // folder with the library files goes last.
    bool SyslibReady = PrepareSyslib();
    TB1Fixture Fixture;
    TB1Layout<> Layout{Fixture};
    TPageHost Host;
    QStringList Errors;
};

TEST_F(LogColumnPagesTest, EachPageOpensForItsObjectShowsTheStoredValueAndWritesAChangeWithItsCode) {
    // The steps are functions, so nothing happens while the table is built; a case touches the log
    // only when the loop reaches it. All cases work on the same log, so a value stored by one
    // stays for the ones after it.
    struct Case {
        const char* Page;
        std::function<TQ_Quarvo*()> Object;
        std::function<void()> Store;
        std::function<void(QWidget*)> ExpectShown;
        std::function<void(QWidget*)> Change;
        std::function<void()> ExpectStored;
        int Code;
    };
    TQClass_SubLayersTARV& tarv = *Sub().SubLayersTARV();
    TQClass_SubLayersVELTANParams& restriction = *Sub().SubLayersVELTAN()->SubLayersVELTANParams();
    // Shown and stored values differ in unit. The offsets are kept in tenths: -25 is shown as -2.5
    // and 12.3 is stored as 123. The block height shows whole units, 205 as 20, and stores 35 as
    // 350. The pen width is stored one less than shown: 0 appears as 1, and 50 is stored as 49.
    const Case cases[] = {
        {"TQFRM_LogDataSource", [&] { return &Source(); }, [&] { Source().SetMFrameObjIndex(3); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EDIndex")->text(), QStringLiteral("3")); },
         [](QWidget* P) { Edit(P, "EDTable")->setText(QStringLiteral("Samples [SAMPLES]")); },
         [&] { EXPECT_EQ(Source().DataSource(), QStringLiteral("SAMPLES")); }, 203},
        {"TQFRM_LogDrawType", [&] { return &Graphic(); }, [&] { Graphic().SetDrawType(TLogDrawType::dlogdt_table); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RBTable")->isChecked()); },
         [](QWidget* P) { Button(P, "RBGraphic")->click(); },
         [&] { EXPECT_EQ(Graphic().DrawType(), TLogDrawType::dlogdt_Borhole); }, 211},
        {"TQFRM_LogTableType", [&] { return Graphic().LogTable(); },
         [&] { Graphic().LogTable()->SetTableType(TLogTableType::dlogtt_rectangle); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RBRectangle")->isChecked()); },
         [](QWidget* P) { Button(P, "RBCircle")->click(); },
         [&] { EXPECT_EQ(Graphic().LogTable()->TableType(), TLogTableType::dlogtt_circle); }, 202},
        {"TQFRM_LogLayers", [&] { return &Layers(); },
         [&] {
             // The automatic width has to be off first. When it is on, opening the page replaces
             // the stored width with that of the standard.
             Layers().SetLogWidthAuto(false);
             // 155 tenths appear as 15, because the field shows whole units and drops the rest.
             // Typing 42 then stores 420.
             Layers().SetLogWidth(155);
         },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EdWidth")->text(), QStringLiteral("15")); },
         [](QWidget* P) { Edit(P, "EdWidth")->setText(QStringLiteral("42")); },
         [&] { EXPECT_EQ(Layers().LogWidth(), 420); }, 210},
        {"TQFRM_LogMainLayers", [&] { return &Main(); }, [&] { Main().SetPVByte(4, 0); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EdWidth")->text(), QStringLiteral("1")); },
         [](QWidget* P) { Edit(P, "EdWidth")->setText(QStringLiteral("50")); },
         [&] { EXPECT_EQ(Main().SignPenWidth(), 49); }, 293},
        {"TQFRM_LogSign", [&] { return Main().LayerSign(); },
         [&] { Main().LayerSign()->SetSignType(TLayerSignType::dlogst_nen); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RBProzent")->isChecked()); },
         [](QWidget* P) { Button(P, "RBEcht")->click(); },
         [&] { EXPECT_EQ(Main().LayerSign()->SignType(), TLayerSignType::dlogst_mainprozent); }, 203},
        {"TQFRM_LogSignLevel", [&] { return Main().LayerSignLevel(); },
         [&] { Main().LayerSignLevel()->SetSignLevel(3); },
         [](QWidget* P) { EXPECT_EQ(List(P, "CBSign")->currentText(), GetText(1515) + QStringLiteral(" 3")); },
         [](QWidget* P) { List(P, "CBMergeLevel")->setCurrentIndex(2); },
         [&] { EXPECT_EQ(Main().LayerSignLevel()->MergedLevel(), 2); }, 203},
        {"TQFRM_LogSubLayers", [&] { return &Sub(); }, [&] { Sub().SetDrawSubLayers(true); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "CBDrawSubLayers")->isChecked()); },
         [](QWidget* P) { Button(P, "CBDrawSubLayers")->click(); }, [&] { EXPECT_FALSE(Sub().DrawSubLayers()); },
         203},
        {"TQFRM_LogSubLayersArea", [&] { return tarv.SubLayersTARVLayers(); },
         [&] { tarv.SubLayersTARVLayers()->SetXOffset(-25); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EDOffset")->text(), QStringLiteral("-2.5")); },
         [](QWidget* P) { Edit(P, "EDOffset")->setText(QStringLiteral("12.3")); },
         [&] { EXPECT_EQ(tarv.SubLayersTARVLayers()->XOffset(), 123); }, 201},
        {"TQFRM_LogSubLayersSymbol", [&] { return tarv.SubLayersTARVSymbols(); }, [] {},
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EDOffset")->text(), QStringLiteral("8.0")); },
         [](QWidget* P) { Edit(P, "EDY")->setText(QStringLiteral("2.25")); },
         // 22.5 tenths: the half goes to the even neighbour
         [&] { EXPECT_EQ(tarv.SubLayersTARVSymbols()->YWide(), 22); }, 201},
        {"TQFRM_LogSubLayersPADRUNParams", [&] { return &restriction; }, [&] { restriction.SetPVWord16(3, 205); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EDHeight")->text(), QStringLiteral("20")); },
         [](QWidget* P) { Edit(P, "EDHeight")->setText(QStringLiteral("35")); },
         [&] { EXPECT_EQ(restriction.MinBlockHeight(), 350); }, 203},
        {"TQFRM_LogLayerQuery", [&] { return &Query(); },
         [&] { Query().SetLayerQueryType(TLayerQueryType::dloglqt_singlequery); },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RBQuery")->isChecked()); },
         [](QWidget* P) { Button(P, "RBFile")->click(); },
         [&] { EXPECT_EQ(Query().LayerQueryType(), TLayerQueryType::dloglqt_operation); }, 203},
        {"TQFRM_LogLayerSingleQuery", [&] { return Query().LayerSingleQuery(); },
         [&] { Query().LayerSingleQuery()->SetQueryDefinition(QStringLiteral("A%")); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EDCodes")->text(), QStringLiteral("A%")); },
         [](QWidget* P) { Edit(P, "EDCodes")->setText(QStringLiteral("  B_, C  ")); },
         [&] { EXPECT_EQ(Query().LayerSingleQuery()->QueryDefinition(), QStringLiteral("  B_, C")); }, 203},
        {"TQFRM_LogLayerQueryOperation", [&] { return &Operation(); },
         [&] {
             Operation().SetOperationType(TLayerQueryOperationType::dloglct_generalisation);
             // An ID other than 0 is stored so that the reset can be seen: changing the kind of
             // operation sets it back to 0.
             Operation().SetOperationID(4);
         },
         [](QWidget* P) { EXPECT_TRUE(Button(P, "RBGen")->isChecked()); },
         [](QWidget* P) { Button(P, "RBProf")->click(); },
         [&] {
             EXPECT_EQ(Operation().OperationType(), TLayerQueryOperationType::dloglct_profiletype);
             EXPECT_EQ(Operation().OperationID(), 0);
         },
         203},
        {"TQFRM_LogLayerQueryGeothermic", [&] { return Operation().GeothermicOptions(); },
         [&] { Operation().GeothermicOptions()->SetIntervalls(QStringLiteral("10,20")); },
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EDI")->text(), QStringLiteral("10,20")); },
         [](QWidget* P) { Button(P, "RB_Single")->click(); },
         [&] {
             EXPECT_EQ(Operation().GeothermicOptions()->GeothermicDisplay(),
                       TLayerQueryGeothermicDisplay::lqgtd_SingleLog);
         },
         203},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Page);
        TQ_Quarvo* object = c.Object();
        ASSERT_NE(object, nullptr);
        c.Store();
        TQ3PropertyFrame* page = Host.Open(object);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->FrameClassType()->Name, QLatin1String(c.Page));
        c.ExpectShown(page);
        // Posted hands over the messages and empties the list, so this check also makes sure that
        // the one message expected below comes from the change.
        EXPECT_TRUE(Host.Posted().isEmpty()) << "filling posts nothing";
        c.Change(page);
        c.ExpectStored();
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(c.Code)});
        delete page;
    }
}

TEST_F(LogColumnPagesTest, TheDocumentPanelShowsExactlyForADocumentSource) {
    Source().SetDataSource(QStringLiteral(">DOC"));
    auto* page = Host.Open<TQFRM_LogDataSource>(&Source());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->PNDoc->isVisibleTo(page));
    EXPECT_FALSE(page->PNDefault->isVisibleTo(page));
    // no owning multi-object frame: the object number is off and has no hint
    EXPECT_FALSE(page->EDIndex->isEnabled());
    EXPECT_EQ(page->EDIndex->toolTip(), Layout.Log->DATA_GetFrameObjectNameHint(Source().MFrameObjIndex()));
    // the document search through the registered document dialog
    EXPECT_TRUE(page->BTADC->isEnabled());
    struct Step {
        const char* Entry;
        const char* Stored;
        bool Documents;
    };
    // The page opens with the document source, so the first step turns the document panel off and
    // the last one turns it on again. An entry without brackets stores an empty source and counts
    // as no document.
    const Step steps[] = {{"Layers [LAYERS]", "LAYERS", false},
                          {"Samples [SAMPLES]", "SAMPLES", false},
                          {"no brackets", "", false},
                          {"Documents [>DOC]", ">DOC", true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Entry);
        page->EDTable->setText(QLatin1String(step.Entry));
        EXPECT_EQ(Source().DataSource(), QLatin1String(step.Stored));
        EXPECT_EQ(page->PNDoc->isVisibleTo(page), step.Documents);
        EXPECT_EQ(page->PNDefault->isVisibleTo(page), !step.Documents);
        EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    }
    delete page;
}

TEST_F(LogColumnPagesTest, TheDocumentMacroOpensItsEditorOnEntryAndTheDocumentSearchFillsIt) {
    Source().SetDataSource(QStringLiteral(">DOC"));
    Source().SetDocumentSource(QStringLiteral("Photos"));
    // the document dialog of the picture pages: it offers the object's documents and picks a folder
    const auto restore = qScopeGuard([registered = LogPageHooks().ExecuteVarPictureDocumentDialog] {
        // The hook is global and the replacement below holds this fixture, so the registered one
        // must come back however the test ends, also when an ASSERT leaves it early.
        LogPageHooks().ExecuteVarPictureDocumentDialog = registered;
    });
    // Stands in for the dialog. It checks what the page passes in: a picture source that starts
    // with the stored macro, uses the location link and has the log as its parent. It then changes
    // the macro and answers true, which the page takes as accepted and copies back.
    LogPageHooks().ExecuteVarPictureDocumentDialog = [this](TQClass_PictureDataSource& ASource, bool AShowLevels) {
        EXPECT_FALSE(AShowLevels);
        EXPECT_EQ(ASource.PictureADCLink(), TGraphPictureADCLink::gpadcl_location);
        EXPECT_EQ(ASource.PictureSourceMacro(), QStringLiteral("Photos"));
        EXPECT_EQ(ASource.ParentQuarvo, static_cast<TQ_Quarvo*>(Layout.Log));
        ASource.SetPictureSourceMacro(QStringLiteral("Photos/Cores"));
        return true;
    };
    auto* page = Host.Open<TQFRM_LogDataSource>(&Source());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->BTADC->isEnabled());
    page->BTADC->click();
    EXPECT_EQ(page->EDMacro->text(), QStringLiteral("Photos/Cores"));
    EXPECT_EQ(Source().DocumentSource(), QStringLiteral("Photos/Cores"));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});

    // a Tab into the macro field opens the editor at once; Cancel leaves the text
    Host.AnswerNextDialog([](QDialog& D) {
        EXPECT_EQ(D.windowTitle(), GetText(3165));
        return 2;
    });
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(page->EDMacro, &focus);
    QCoreApplication::processEvents();
    // No answer left over shows that the editor really opened. Without this check an editor that
    // stayed away would pass as well, since the text is unchanged either way.
    EXPECT_EQ(Host.PendingAnswers(), 0);
    EXPECT_EQ(Source().DocumentSource(), QStringLiteral("Photos/Cores"));
    EXPECT_TRUE(Host.Posted().isEmpty());
    // original data and layer query
    Source().SetDataSource(QString());
    // The source was changed behind the open page, so the page is filled again before its buttons
    // are used. The query is clicked first, so that going back to the data is a change too.
    page->SetupEdits();
    page->RBQuery->click();
    EXPECT_EQ(Source().SignSourceType(), TSignSourceType::dlogsst_query);
    page->RBData->click();
    EXPECT_EQ(Source().SignSourceType(), TSignSourceType::dlogsst_data);
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(203), TPageHost::Change(203)}));
    delete page;
}

TEST_F(LogColumnPagesTest, TheStandardListShowsTheObjectsStandardAndTheAutomaticWidthFollowsIt) {
    // the libraries are looked for in the fixture's folder (the program's registry reads the configuration's)
    auto* registry = std::exchange(QuarvoSignRegistry, nullptr);
    // A failed ASSERT leaves the test at once; the guard puts the registry back in that case too.
    const auto restore = qScopeGuard([registry] { QuarvoSignRegistry = registry; });
    SetObjectStandard(Nen);
    Layers().SetLogTRC(0);
    Layers().SetLogWidthAuto(true);
    // 100 differs from the NEN width. With 0 stored as the column's standard the object's own one
    // counts, here NEN, so opening the page must change the stored width to 200.
    Layers().SetLogWidth(100);
    auto* page = Host.Open<TQFRM_LogLayers>(&Layers());
    ASSERT_NE(page, nullptr);
    const QString nen = GlobalTranslationTypes->GetTypeName(Nen) + QStringLiteral(" [2]");
    const QString broken = GlobalTranslationTypes->GetTypeName(Broken) + QStringLiteral(" [9]");
    // the rows whose sign library file is there: NEN, and the two rows of the geotechnical library
    TStringList rows;
    GlobalTranslationTypes->GetInstalledTypeNames(rows);
    QStringList installed = rows.ToQStringList();
    ASSERT_TRUE(installed.contains(nen) && installed.contains(broken));
    std::sort(installed.begin(), installed.end(),
              [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(Items(page->CBL_TRC), QStringList{QLatin1Char('(') + GetText(1038) + QLatin1Char(')')} + installed);
    EXPECT_EQ(page->CBL_TRC->currentIndex(), 0);
    EXPECT_EQ(page->LBSelNorm->text(), GetText(3134) + QStringLiteral(":  ") + nen);
    // the object's NEN standard: 200 stored and 20 shown, while filling posts nothing
    EXPECT_EQ(Layers().LogWidth(), 200);
    EXPECT_EQ(page->EdWidth->text(), QStringLiteral("20"));
    EXPECT_FALSE(page->EdWidth->isEnabled());
    EXPECT_TRUE(Host.Posted().isEmpty());

    // a standard whose library has gone since the list was made: the error shown, the list back at its first
    // entry, nothing stored
    ASSERT_TRUE(QFile::remove(Syslib.filePath(QStringLiteral("GEOT1ENG.SGN"))));
    Layers().SetLogTRC(0);
    page->CBL_TRC->setCurrentIndex(page->CBL_TRC->findText(broken));
    // Errors has collected since the fixture was built, so exactly one entry also means that
    // opening the page and filling the list raised none.
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors.front().contains(QStringLiteral("GEOT1ENG"))) << Errors.front();
    EXPECT_EQ(page->CBL_TRC->currentIndex(), 0);
    EXPECT_EQ(Layers().LogTRC(), 0);
    EXPECT_TRUE(Host.Posted().isEmpty());

    // the NEN standard itself: stored, the label gone, the width unchanged at 200
    page->CBL_TRC->setCurrentIndex(page->CBL_TRC->findText(nen));
    EXPECT_EQ(Layers().LogTRC(), Nen) << Errors.join(QLatin1Char('\n'));
    EXPECT_TRUE(page->LBSelNorm->text().isEmpty());
    // The code of the width, 210, is not among the messages, so the width of 200 was not changed
    // by the choice.
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;
}

TEST_F(LogColumnPagesTest, SwitchingToTheAutomaticWidthPostsOnlyWhenTheWidthChanges) {
    struct Case {
        int Stored;
        TPageMessages Posted;
    };
    // The automatic width is 100 here. From 100 the switch changes nothing and stays silent; from
    // 150 the width drops to 100 and 210 is posted.
    const Case cases[] = {{100, {}}, {150, {TPageHost::Change(210)}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Stored);
        Layers().SetLogTRC(0);
        Layers().SetLogWidthAuto(false);
        Layers().SetLogWidth(qint16(c.Stored));
        auto* page = Host.Open<TQFRM_LogLayers>(&Layers());
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->EdWidth->isEnabled());
        page->RBAutoWidth->click();
        EXPECT_TRUE(Layers().LogWidthAuto());
        EXPECT_EQ(Layers().LogWidth(), 100);
        EXPECT_EQ(page->EdWidth->text(), QStringLiteral("10"));
        EXPECT_EQ(Host.Posted(), c.Posted);
        delete page;
    }
}

TEST_F(LogColumnPagesTest, TheAutomaticSignTypeNamesTheObjectStandardsMixing) {
    struct Case {
        int Standard;
        TLayerSignType Stored;
        QString Label;
    };
    // The label is shown for the automatic type alone. It names the mixing by the object's
    // standard: text 1157 for NEN, text 1156 for 0. With another type stored the label is empty,
    // even with NEN.
    const Case cases[] = {{Nen, TLayerSignType::dlogst_auto, GetText(3134) + QStringLiteral(":  ") + GetText(1157)},
                          {0, TLayerSignType::dlogst_auto, GetText(3134) + QStringLiteral(":  ") + GetText(1156)},
                          {Nen, TLayerSignType::dlogst_merge, QString()}};
    for (const Case& c : cases) {
        SetObjectStandard(c.Standard);
        Main().LayerSign()->SetSignType(c.Stored);
        auto* page = Host.Open<TQFRM_LogSign>(Main().LayerSign());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->LB1->text(), c.Label) << c.Standard << " " << int(c.Stored);
        delete page;
    }
    // a click stores the button's number and renews the label
    SetObjectStandard(Nen);
    // The last case left dlogst_merge stored, so the page opens with an empty label and the click
    // on the automatic type makes it appear; the next click clears it.
    auto* page = Host.Open<TQFRM_LogSign>(Main().LayerSign());
    ASSERT_NE(page, nullptr);
    page->RBAuto->click();
    EXPECT_EQ(Main().LayerSign()->SignType(), TLayerSignType::dlogst_auto);
    EXPECT_EQ(page->LB1->text(), GetText(3134) + QStringLiteral(":  ") + GetText(1157));
    page->RBKopf->click();
    EXPECT_EQ(Main().LayerSign()->SignType(), TLayerSignType::dlogst_firstmainprozent);
    EXPECT_TRUE(page->LB1->text().isEmpty());
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(203), TPageHost::Change(203)}));
    delete page;
}

TEST_F(LogColumnPagesTest, ColourAndFillSeparateEnablesTheirListsAndDisablesTheCombinedOne) {
    auto* page = Host.Open<TQFRM_LogSignLevel>(Main().LayerSignLevel());
    ASSERT_NE(page, nullptr);
    // The entry for no level comes first, so the index of an entry equals its level: index 2 is
    // level 2.
    const QStringList levels{GetText(1038), GetText(1515) + QStringLiteral(" 1"), GetText(1515) + QStringLiteral(" 2"),
                             GetText(1515) + QStringLiteral(" 3")};
    EXPECT_EQ(Items(page->CBBackColor), levels);
    // Returns the five states in a fixed order: the combined list, the lists for colour and fill,
    // then the labels of these two. One comparison then covers both the switched-on and the
    // switched-off controls.
    const auto enabled = [&] {
        return QList<bool>{page->CBMergeLevel->isEnabled(), page->CBBackColor->isEnabled(), page->CBSign->isEnabled(),
                           page->LBBackColor->isEnabled(), page->LBSign->isEnabled()};
    };
    EXPECT_EQ(enabled(), QList<bool>({true, false, false, false, false}));
    page->RBDiff->click();
    // RBDiff is stored as dlogsl_merge; this is the state in which colour and fill have their own
    // lists.
    EXPECT_EQ(Main().LayerSignLevel()->LevelType(), TSignLevelType::dlogsl_merge);
    EXPECT_EQ(enabled(), QList<bool>({false, true, true, true, true}));
    page->RBMerge->click();
    EXPECT_EQ(enabled(), QList<bool>({true, false, false, false, false}));
    EXPECT_EQ(Host.Posted(), (TPageMessages{TPageHost::Change(203), TPageHost::Change(203)}));
    delete page;
}

TEST_F(LogColumnPagesTest, LengthFieldsStoreTenthsWithinTheirLimits) {
    TQClass_SubLayersTARV& tarv = *Sub().SubLayersTARV();
    TQClass_SubLayersVELTANParams& restriction = *Sub().SubLayersVELTAN()->SubLayersVELTANParams();
    struct Case {
        TQ_Quarvo* Object;
        const char* Field;
        const char* Entered;
        std::function<int()> Stored;
        int Expected;
    };
    // Lengths are turned into tenths and then held within their limits: 150 gives 1500 and is cut
    // to 1000, 60 gives 600 and is cut to 500, 250 gives 2500 and is cut to 2000, and a height of
    // 3 gives 30 and is raised to 50. -0.05 is half a tenth and ends as 0. EDMenge stores the
    // number as entered, EDAnzahl raises 1 to 2, and a pen width of 0 is stored as 0, just as 1
    // would be.
    const Case cases[] = {
        {tarv.SubLayersTARVLayers(), "EDOffset", "150", [&] { return int(tarv.SubLayersTARVLayers()->XOffset()); },
         1000},
        {tarv.SubLayersTARVLayers(), "EDOffset", "-0.05", [&] { return int(tarv.SubLayersTARVLayers()->XOffset()); },
         0},
        {tarv.SubLayersTARVSymbols(), "EDX", "60", [&] { return int(tarv.SubLayersTARVSymbols()->XWide()); }, 500},
        {&restriction, "EDAnzahl", "1", [&] { return int(restriction.MaxAnzahl()); }, 2},
        {&restriction, "EDMenge", "100", [&] { return int(restriction.MinProzent()); }, 100},
        {&restriction, "EDHeight", "3", [&] { return int(restriction.MinBlockHeight()); }, 50},
        {&Main(), "EdWidth", "0", [&] { return int(Main().SignPenWidth()); }, 0},
        {&Layers(), "EdWidth", "250", [&] { return int(Layers().LogWidth()); }, 2000},
    };
    // With the automatic width on, opening the page would replace the stored value and the field
    // would be disabled.
    Layers().SetLogWidthAuto(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Field) + " " + c.Entered);
        TQ3PropertyFrame* page = Host.Open(c.Object);
        ASSERT_NE(page, nullptr);
        Edit(page, c.Field)->setText(QLatin1String(c.Entered));
        EXPECT_EQ(c.Stored(), c.Expected);
        delete page;
    }
    // Throws away the codes of the loop, so that the last check of this test sees its own message
    // only.
    Host.Posted();
    // a page of the symbols is not written by an object of another class
    auto* symbols = dynamic_cast<TQFRM_LogSubLayersSymbol*>(TQFRM_LogSubLayersSymbol::Class()->Create(&Host.Window));
    ASSERT_NE(symbols, nullptr);
    // The registry would open another page for this object, so the page is made from its class and
    // given the object directly. It finds no symbols object behind it and leaves the offset alone,
    // but it still posts 201.
    symbols->SetPropertyClassObject(tarv.SubLayersTARVLayers(), &Host.Handler);
    symbols->SetupEdits();
    const qint16 offset = tarv.SubLayersTARVLayers()->XOffset();
    symbols->EDOffset->setText(QStringLiteral("7"));
    EXPECT_EQ(tarv.SubLayersTARVLayers()->XOffset(), offset);
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(201)});
    delete symbols;
}

TEST_F(LogColumnPagesTest, TheObjectTypeListSetsTheConfigurationAndPostsNothing) {
    // The list of object types comes from the global definitions, so they are set before the page
    // opens. The fixture's definitions give one entry, which with the empty one in front makes
    // two.
    SetGlobalObjectTypeDefinitions(Fixture.Definitions());
    Sub().SetConfigType(TSubLayerConfigType::slcft_q1);
    auto* page = Host.Open<TQFRM_LogSubLayers>(&Sub());
    ASSERT_NE(page, nullptr);
    const QStringList types = Items(page->CBLocTypes);
    ASSERT_EQ(types.size(), 2);
    EXPECT_TRUE(types[0].isEmpty());
    EXPECT_TRUE(types[1].endsWith(QStringLiteral(" [Q1BORLOG]"))) << types[1];
    EXPECT_EQ(page->CBLocTypes->currentIndex(), 1);
    // the empty entry: no configuration
    page->CBLocTypes->setCurrentIndex(0);
    EXPECT_EQ(Sub().ConfigType(), TSubLayerConfigType::slcft_empty);
    page->CBLocTypes->setCurrentIndex(1);
    EXPECT_EQ(Sub().ConfigType(), TSubLayerConfigType::slcft_q1);
    EXPECT_TRUE(Host.Posted().isEmpty());
    delete page;
}

class LogLayerQueryPagesTest : public LogColumnPagesTest {
protected:
    // The base fixture is complete by now, so the log's layout already exists when the
    // program-data folder and the layer queries are set. What the tests need is that both are
    // there before a page opens.
    LogLayerQueryPagesTest() {
        CurrentProgramDataFolder = Data.path() + QLatin1Char('/');
        QDir(Data.path()).mkpath(QStringLiteral("queries"));
        for (const char* name : {"Alpha", "Beta"})
            FullLayerQuery()->SaveQuarvoClassToFile(Data.filePath(QStringLiteral("queries/%1.QLQ").arg(QLatin1String(name))));
        // Made after the two files are saved and given their folder as a search path. The page
        // shows the files with their numbers in this list, Alpha 0 and Beta 1.
        QuarvoLayerQueries = new TSVQ_LayerQueries;
        QuarvoLayerQueries->AddSearchPath(Data.filePath(QStringLiteral("queries")));
    }
    QTemporaryDir Data;
};

TEST_F(LogLayerQueryPagesTest, TheFileListShowsTheStoredFileAndAnotherFileResetsTheOperation) {
    // The path is stored with the root macro, which stands for the program-data folder set by the
    // fixture. Only when it is resolved does the page find Beta among the files and select it.
    Operation().SetOperationFile(QStringLiteral("$%QUARVOROOT$/queries/Beta.QLQ"));
    Operation().SetOperationType(TLayerQueryOperationType::dloglct_classification);
    auto* page = Host.Open<TQFRM_LogLayerQueryOperation>(&Operation());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Items(page->CBFiles), QStringList({"Alpha [0]", "Beta [1]"}));
    EXPECT_EQ(page->CBFiles->currentText(), QStringLiteral("Beta [1]"));
    ASSERT_GE(page->CBOps->count(), 1) << "the file's classifications";
    const QString first = page->CBOps->itemText(0);
    page->CBOps->setCurrentIndex(0);
    // The expected ID is read from the entry itself, from the number in its last brackets, so the
    // test does not depend on which classifications the file holds.
    EXPECT_EQ(Operation().OperationID(), qint16(LastBracketContent(first, u'[', u']').toInt()));
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});

    // Choosing another file writes the path with the macro, clears the ID and leaves no operation
    // selected, because the ID belonged to the list of the previous file. All of this posts a
    // single code.
    page->CBFiles->setCurrentIndex(0);
    EXPECT_EQ(Operation().OperationFile(), QStringLiteral("$%QUARVOROOT$/queries/Alpha.QLQ"));
    EXPECT_EQ(Operation().OperationID(), 0);
    EXPECT_EQ(page->CBOps->currentIndex(), -1);
    EXPECT_TRUE(page->CBOps->currentText().isEmpty());
    EXPECT_EQ(Host.Posted(), TPageMessages{TPageHost::Change(203)});
    delete page;

    // a file that is gone stays as the first line, and lists no operation
    Operation().SetOperationFile(QStringLiteral("/gone/Old.QLQ"));
    page = Host.Open<TQFRM_LogLayerQueryOperation>(&Operation());
    ASSERT_NE(page, nullptr);
    // The stored path is put in front without a number, so the two known files keep their numbers
    // 0 and 1 although they move down a row.
    EXPECT_EQ(Items(page->CBFiles), QStringList({"/gone/Old.QLQ", "Alpha [0]", "Beta [1]"}));
    EXPECT_EQ(page->CBFiles->currentIndex(), 0);
    EXPECT_EQ(page->CBOps->count(), 0);
    delete page;
}

TEST_F(LogLayerQueryPagesTest, TheProgramDataFolderIsStoredAsTheRootMacroInAnyLetterCase) {
    const QString folder = Data.path();
    struct Case {
        QString File;
        QString Stored;
    };
    // The folder is matched without regard to case and replaced by the macro, and the rest of the
    // path stays as it was. A path outside the folder and an empty one come back unchanged.
    const Case cases[] = {
        {folder + QStringLiteral("/queries/A.QLQ"), QStringLiteral("$%QUARVOROOT$/queries/A.QLQ")},
        {folder.toUpper() + QStringLiteral("/queries/A.QLQ"), QStringLiteral("$%QUARVOROOT$/queries/A.QLQ")},
        {QStringLiteral("/elsewhere/A.QLQ"), QStringLiteral("/elsewhere/A.QLQ")},
        {QString(), QString()},
    };
    for (const Case& c : cases) EXPECT_EQ(TQFRM_LogLayerQueryOperation::StoredFileName(c.File), c.Stored) << c.File;
}

TEST_F(LogColumnPagesTest, AStoredFieldThatTheObjectTypeLacksStandsFirst) {
    TQClass_LogLayerSingleQuery& single = *Query().LayerSingleQuery();
    struct Case {
        const char* Stored;
        bool WithObject;
    };
    for (const Case& c : {Case{"Q1BORLOG.NOFIELD", true}, Case{"Q1BORLOG.NOFIELD", false}, Case{"", false}}) {
        SCOPED_TRACE(std::string(c.Stored) + (c.WithObject ? " with object" : " without object"));
        single.SetQueryField(QLatin1String(c.Stored));
        // A second layout without an object, built anew in each round. The page may edit a query
        // that belongs to it, so the page is deleted at the end of the round, before the layout
        // goes.
        TB1Layout<> empty(Fixture, false);
        TQClass_LogLayerSingleQuery& edited =
            c.WithObject ? single : *empty.Log->LogParams()->LogDataSource()->LayerQuery()->LayerSingleQuery();
        edited.SetQueryField(QLatin1String(c.Stored));
        auto* page = Host.Open<TQFRM_LogLayerSingleQuery>(&edited);
        ASSERT_NE(page, nullptr);
        const QStringList items = Items(page->CBFields);
        if (*c.Stored) {
            ASSERT_FALSE(items.isEmpty());
            EXPECT_EQ(items.front(), QLatin1String(c.Stored));
            EXPECT_EQ(page->CBFields->currentIndex(), 0);
        }
        // Without an object there is no object type to list fields from: the list holds the stored
        // field, or nothing when that is empty.
        if (!c.WithObject) {
            EXPECT_EQ(items.size(), *c.Stored ? 1 : 0);
            // without a dictionary the buttons do nothing: no dialog
            page->Bt_DictWild->click();
            page->EDCodes->PickButtonClick();
        }
        EXPECT_EQ(edited.QueryField(), QLatin1String(c.Stored)) << "filling writes nothing back";
        delete page;
    }
}

TEST_F(LogColumnPagesTest, TheGeothermalDisplayEnablesOnlyTheFieldsOfItsChoice) {
    TQClass_LogLayerQueryGeothermic& geothermic = *Operation().GeothermicOptions();
    auto* page = Host.Open<TQFRM_LogLayerQueryGeothermic>(&geothermic);
    ASSERT_NE(page, nullptr);
    const auto enabled = [&] {
        return QList<bool>{page->LBI->isEnabled(), page->EDI->isEnabled(), page->LBT->isEnabled(),
                           page->EDMaxDepth->isEnabled()};
    };
    EXPECT_EQ(enabled(), QList<bool>({false, false, false, false}));
    // Each choice enables a field together with its label: the intervals the first pair, the
    // single log the second.
    page->RB_Intervalls->click();
    EXPECT_EQ(enabled(), QList<bool>({true, true, false, false}));
    page->RB_Single->click();
    EXPECT_EQ(enabled(), QList<bool>({false, false, true, true}));
    // the depth as typed, beyond the arrows' range too; no number gives the minimum
    for (const auto& [typed, stored] : {std::pair{"150000", 150000.0}, {"abc", 0.0}, {"250.5", 250.5}}) {
        page->EDMaxDepth->setText(QLatin1String(typed));
        EXPECT_DOUBLE_EQ(geothermic.EndDepth(), stored) << typed;
    }
    page->RBSum->click();
    EXPECT_EQ(geothermic.GeothermicText(), TLayerQueryGeothermicText::lqgtv_sum);
    // Posted has not been read before, so it counts the whole test: two clicks on the display,
    // three depths and the click on RBSum make six.
    EXPECT_EQ(Host.Posted().size(), 6);
    delete page;
}

TEST_F(LogColumnPagesTest, TheHelpDisplayShowsItsSampleValuesAndStoresNothing) {
    // The whole log is written to bytes before and after, so a change made by one of the pages to
    // any saved value would show, not only one in the fields checked here.
    const QByteArray before = [&] {
        TQuarvoStream stream;
        Log().SaveQuarvoClassToStream(stream);
        return stream.Bytes();
    }();
    struct Case {
        TQ3PropertyFrameClass Page;
        std::function<void(QWidget*)> Expect;
    };
    const Case cases[] = {
        {TQFRM_LogDataSource::Class(),
         [](QWidget* P) {
             EXPECT_EQ(Edit(P, "EDTable")->text(), GetText(1038));
             EXPECT_FALSE(Edit(P, "EDIndex")->isEnabled());
         }},
        {TQFRM_LogSign::Class(),
         [](QWidget* P) {
             EXPECT_EQ(Control<QLabel>(P, "LB1")->text(), GetText(3134) + QStringLiteral(":  ") + GetText(1156));
         }},
        {TQFRM_LogSubLayersSymbol::Class(),
         [](QWidget* P) {
             EXPECT_EQ(QStringList({Edit(P, "EDX")->text(), Edit(P, "EDY")->text(), Edit(P, "EDOffset")->text()}),
                       QStringList({"4.0", "4.0", "16.0"}));
         }},
        {TQFRM_LogSubLayersPADRUNParams::Class(),
         [](QWidget* P) {
             EXPECT_EQ(
                 QStringList({Edit(P, "EDAnzahl")->text(), Edit(P, "EDMenge")->text(), Edit(P, "EDHeight")->text()}),
                 QStringList({"3", "10", "20"}));
         }},
        {TQFRM_LogLayerQueryGeothermic::Class(),
         [](QWidget* P) { EXPECT_EQ(Edit(P, "EDI")->text(), QStringLiteral("40,50,60,70,80,90,100,130")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Page->Name.toStdString());
        std::unique_ptr<TQ3PropertyFrame> page(c.Page->Create(&Host.Window));
        // The help mode fills the page with fixed sample values, as there is no object to read
        // them from. The sign label reads as for standard 0, with text 1156.
        page->SetHelpCtrlClassMode(true);
        c.Expect(page.get());
    }
    TQuarvoStream after;
    Log().SaveQuarvoClassToStream(after);
    EXPECT_EQ(after.Bytes(), before);
    EXPECT_TRUE(Host.Posted().isEmpty());
}

} // namespace
} // namespace quarvo::test
