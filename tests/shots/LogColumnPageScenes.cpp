// The pages of B1's log column one below the other, as the graphics window's property area stacks them (source,
// drawing kind, layer column, main layers, fill sign and levels, components with their areas, symbols and
// restriction, and the layer query with its condition, operation and geothermal display), and the dictionary code
// search dialog over a small soil dictionary for "S%, INTREE(G)".
#include "ShotScenes.h"

#include "core/TQClass_TranslationTypes.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "logs/DrawLogFixture.h"
#include "logs/TQClass_LogLayerQuery.h"
#include "pages/logs/TDlgQueryCode.h"
#include "queries/layerqueries/TQClass_LogLayerQueryGeothermic.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

#include <stdexcept>

namespace quarvo::shots {

// Sets up the log of the B1 fixture so that its pages have something to show, then looks up the
// page class of each object, creates the page, binds it to the object and stacks it in one of two
// columns.
QImage LogColumnPagesScene(TShotSession& Session) {
    Session.MainWindow();
    // Has to come before the loop that looks up a page for each object, since that loop throws
    // when it finds none.
    RegisterProgramPropertyFrames();
    test::TB1Fixture fixture;
    // The layout is built on the fixture and declared after it, so it is destroyed first.
    test::TB1Layout<> layout(fixture);
    TQClass_Log& log = *layout.Log->LogParams();
    TQClass_LogDataSource& source = *log.LogDataSource();
    source.SetSignSourceType(TSignSourceType::dlogsst_query);
    TQClass_LogLayers& layers = *log.LogGraphic()->LogBorhole()->LogLayers();
    TQClass_MainLayers& main = *layers.MainLayers();
    TQClass_SubLayers& sub = *layers.SubLayers();
    sub.SetDrawSubLayers(true);
    TQClass_SubLayersTARV& tarv = *sub.SubLayersTARV();
    tarv.SubLayersTARVLayers()->SetXOffset(-25);
    TQClass_LogLayerQuery& query = *source.LayerQuery();
    // Field and definition fill the page of the single query; the definition is the same text that
    // the dictionary search scene uses.
    query.LayerSingleQuery()->SetQueryField(QStringLiteral("Q1BORLOG.PETRO"));
    query.LayerSingleQuery()->SetQueryDefinition(QStringLiteral("S%, INTREE(G)"));
    TQClass_LogLayerQueryOperation& operation = *query.LayerQueryOperation();
    operation.GeothermicOptions()->SetGeothermicDisplay(TLayerQueryGeothermicDisplay::lqgtd_Intervalls);
    operation.GeothermicOptions()->SetIntervalls(QStringLiteral("40,50,60,70"));
    // The order here is the order of the pages in the picture. The first eight objects, down to
    // the sub-layers, fill the left column and the other seven the right one. Adding or moving an
    // entry shifts that split.
    const std::initializer_list<TQ_Quarvo*> objects = {&source,
                                                       log.LogGraphic(),
                                                       log.LogGraphic()->LogTable(),
                                                       &layers,
                                                       &main,
                                                       main.LayerSign(),
                                                       main.LayerSignLevel(),
                                                       &sub,
                                                       tarv.SubLayersTARVLayers(),
                                                       tarv.SubLayersTARVSymbols(),
                                                       sub.SubLayersVELTAN()->SubLayersVELTANParams(),
                                                       &query,
                                                       query.LayerSingleQuery(),
                                                       &operation,
                                                       operation.GeothermicOptions()};
    // Declared before the area because the pages get a pointer to it: the area and its child pages
    // are destroyed first, and the handler outlives them.
    TQuarvoFrameHandler handler;
    QWidget area;
    // With this attribute show() lays out the widgets as usual but puts no window on the screen.
    area.setAttribute(Qt::WA_DontShowOnScreen);
    // two columns of pages, so that the picture keeps a readable size
    auto* columns = new QHBoxLayout(&area);
    columns->setContentsMargins(0, 0, 0, 0);
    // The two stacks have no parent until they are added to the columns layout below, which then
    // takes ownership of them.
    QVBoxLayout* stacks[2] = {new QVBoxLayout, new QVBoxLayout};
    int index = 0;
    for (TQ_Quarvo* object : objects) {
        TQ3PropertyFrameClass page = QuarvoFrameClasses().FindClass(object, object);
        // A missing page stops the scene with the class name instead of leaving a gap in the
        // picture.
        if (!page) throw std::runtime_error("no page of " + object->ClassName().toStdString());
        TQ3PropertyFrame* frame = page->Create(&area);
        frame->setFrameShape(QFrame::Box);
        frame->setFixedWidth(330);
        // The object is attached before SetupEdits is called, so the edits are set up for a page
        // that already knows its object.
        frame->SetPropertyClassObject(object, &handler);
        frame->SetupEdits();
        // The index is compared before it is raised: 0 to 7 go left, 8 to 14 go right.
        stacks[index++ < 8 ? 0 : 1]->addWidget(frame);
    }
    for (QVBoxLayout* stack : stacks) {
        stack->setSpacing(0);
        // The stretch takes up the spare height, so the pages of the shorter column stay together
        // at the top instead of spreading out.
        stack->addStretch(1);
        columns->addLayout(stack);
    }
    // The size hint is read after all pages are in place, so the area is made large enough for
    // both columns.
    area.resize(area.sizeHint());
    area.show();
    // Pending work is let through before the grab, so that the picture shows the finished layout.
    Settle();
    const QImage picture = area.grab().toImage();
    area.hide();
    return picture;
}

// Builds a dictionary in memory, hands it to the dialog with a search text, and grabs the dialog
// without putting it on the screen.
QImage DictionaryCodeSearchDialogScene(TShotSession& Session) {
    Session.MainWindow();
    auto dictionary = CreateRoot<TQClass_Dictionary>();
    dictionary->Description()->SetDisplayName(QStringLiteral("Soil types"));
    const std::pair<const char*, const char*> codes[] = {
        {"G", "gravel"}, {"Gf", "fine gravel"}, {"Gm", "medium gravel"}, {"S", "sand"}, {"Sf", "fine sand"},
        {"Sm", "medium sand"}, {"U", "silt"}, {"T", "clay"}};
    for (const auto& [code, text] : codes)
        dictionary->Codes()->CODE_Add(QLatin1String(code), QLatin1String(text), QString());
    // Called once, after all eight codes have been added and before the tree and the dialog use
    // the dictionary.
    dictionary->REFRESH_CodesRuntimes();
    // Just the gravel codes get tree nodes: G below the root, with Gf and Gm below G, which gives
    // INTREE(G) a branch to refer to. The sand, silt and clay codes stand in the code list alone.
    TQClass_DictionaryTreeNode* gravel = dictionary->DictionaryTree()->RootNode()->ChildNodes()->AddNode(
        TDictTreeNodeType::dicttn_code, QStringLiteral("G"));
    for (const char* code : {"Gf", "Gm"})
        gravel->ChildNodes()->AddNode(TDictTreeNodeType::dicttn_code, QLatin1String(code));
    TDlgQueryCode dialog;
    dialog.setAttribute(Qt::WA_DontShowOnScreen);
    // The dialog gets a plain pointer; the dictionary is declared before it and so outlives it.
    dialog.Dictionary = dictionary.get();
    dialog.SearchText = QStringLiteral("S%, INTREE(G)");
    // Dictionary and search text must both be set by now, as Activate takes no arguments and can
    // find them only in the dialog's fields.
    dialog.Activate();
    dialog.show();
    Settle();
    const QImage picture = dialog.grab().toImage();
    dialog.hide();
    return picture;
}

} // namespace quarvo::shots
