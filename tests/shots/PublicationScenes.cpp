// The scenes of publications: "Publish and export" on the demo project with a publication chosen, the properties
// dialog of a publication on its save-data element, and the window that names a new publication.
#include "ShotScenes.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "exchange/PublicationSupport.h"
#include "exchange/publications/PublicationCommands.h"
#include "exchange/publications/TMeth_Publication.h"
#include "exchange/publications/TQClass_ExportOptions.h"
#include "exchange/publications/TQClass_PublicationMethodExportMES.h"
#include "exchange/publications/TQFRM_PublicationMethodExportMES.h"
#include "exchange/publications/TQClass_Publication.h"
#include "exchange/publications/TQClass_PublicationElement.h"
#include "platform/Exceptions.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Project.h"

#include <QDialog>
#include <QLineEdit>
#include <QScopeGuard>

namespace quarvo::shots {

QImage PublishAndExportScene(TShotSession& Session) {
    TQuarvoOM& window = Session.MainWindow();
    TQOMDB_Project& project = DemoProject(window);
    if (!QuarvoPublications) throw Exception(QStringLiteral("no publication list"));
    // The entry goes into the program-wide list, which the scenes after this one share, hence the
    // guard below.
    auto* publication = QuarvoPublications->AddClassToCollection<TQClass_Publication>();
    // The sample publication is a temporary that dies at the end of this statement; its contents
    // are taken over into the list's entry, and no pointer to it is kept here.
    publication->AssignClass(test::WellListPublication().get());
    // Takes the entry out again on every way out of the function from here on, also when one of
    // the callbacks throws. Without it, "Well list" would still be in the list for later scenes.
    const auto remove = qScopeGuard([&] { QuarvoPublications->FreeI(publication); });
    return PictureOfModal(
        [&] {
            // The project is selected first because the start call below names the method but not
            // the project it is meant for.
            project.TreeViewUI_SelectNode();
            window.QOM_StartMethod(TMethodIdent::CWT_Publication, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {},
                                   nullptr);
        },
        [](QDialog& ADialog) {
            auto* form = dynamic_cast<TMeth_Publication*>(&ADialog);
            if (!form) throw Exception(QStringLiteral("not the publication window"));
            // The caption must match the name that the sample publication carries; if either
            // changes, the scene stops with the exception below.
            TQuarvoTreeNode* item = form->MethodListView->FindItemByCaption(QStringLiteral("Well list"), false);
            if (!item) throw Exception(QStringLiteral("the publication is not offered"));
            form->MethodListView->SetCurrentNode(item);
            // Lets the window react to the chosen method before the callback returns.
            Settle();
        });
}

QImage PublishAndExportOpeningScene(TShotSession& Session) {
    TQuarvoOM& window = Session.MainWindow();
    TQOMDB_Project& project = DemoProject(window);
    // as the window opens, before a method is chosen
    return PictureOfModal([&] {
        // No second callback is passed, so nothing is chosen and the window stays as it opened. No
        // sample publication is added here either.
        project.TreeViewUI_SelectNode();
        window.QOM_StartMethod(TMethodIdent::CWT_Publication, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {},
                               nullptr);
    });
}

QImage PublishAndExportBoreholesScene(TShotSession& Session) {
    TQuarvoOM& window = Session.MainWindow();
    TQOMDB_ObjectQuery& boreholes = DemoBoreholes(window);
    // every method that the demo's borehole query offers, the first one chosen
    return PictureOfModal(
        [&] {
            boreholes.TreeViewUI_SelectNode();
            window.QOM_StartMethod(TMethodIdent::CWT_Publication, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {},
                                   nullptr);
        },
        [](QDialog& ADialog) {
            auto* form = dynamic_cast<TMeth_Publication*>(&ADialog);
            if (!form) throw Exception(QStringLiteral("not the publication window"));
            // Tested before node 0 is fetched, so that an empty list ends in a clear message.
            if (form->MethodListView->TopLevelCount() == 0) throw Exception(QStringLiteral("no method is offered"));
            form->MethodListView->SetCurrentNode(form->MethodListView->TopLevelNode(0));
            Settle();
        });
}

QImage PublicationEditorScene(TShotSession&) {
    auto publication = test::WellListPublication();
    // A plain pointer into the publication's own elements, valid as long as publication lives. The
    // index depends on the order in which the sample publication lists its elements.
    TQ_Quarvo* save = publication->Elements()->CollectionItemClass(1);
    return PictureOfModal([&] {
        // Passing save opens the dialog on that element, while the publication itself is the
        // object being edited. The title is program text 2160 followed by ": Well list".
        ExecutePropertiesDialog(publication.get(), GetText(2160) + QStringLiteral(": Well list"), save, QPoint(40, 40),
                                TEW_PosType::ewpt_TopLeft, {TPropertyEditOption::trpop_EffectDesign}, 700, 620, 300,
                                nullptr, QEvent::None);
    });
}

QImage NewPublicationScene(TShotSession&) {
    return PictureOfModal(
        [] {
            // The form is created inside the first callback, so the second one can reach it just
            // through the QDialog reference it is given.
            TMeth_NewPublication form;
            ExecModal(form);
        },
        [](QDialog& ADialog) {
            // Unlike the other publication scenes, this one does not throw when the dialog is of
            // another type; the name is then simply not filled in.
            if (auto* form = dynamic_cast<TMeth_NewPublication*>(&ADialog)) form->EDName->setText(QStringLiteral("Pumping"));
        });
}

QImage PublicationMesExportScene(TShotSession&) {
    auto method = CreateRoot<TQClass_PublicationMethodExportMES>();
    // The format is chosen as Excel, and the options set below are those of the Excel format, so
    // the two have to be changed together.
    method->SetOutputFormat(TExportFileFormat::meff_Excel);
    method->GetExportOptions_Excel()->SetOutFileName(QStringLiteral("/data/levels.xlsx"));
    method->GetExportOptions_Excel()->SetHeaderType(TExportHeaderType::meh_LongWithUnit);
    method->GetExportOptions_Excel()->SetMesPointWorkSheets(true);
    TQFRM_PublicationMethodExportMES frame(nullptr);
    // Sets just the width and keeps the height the frame was built with.
    frame.resize(460, frame.height());
    frame.SetPropertyClassObject(method.get(), nullptr);
    frame.SetupEdits();
    return Picture(frame);
}

} // namespace quarvo::shots
