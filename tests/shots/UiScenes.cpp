// The scenes of the controls: the data grid with a saved view, and the message dialog.
#include "ShotScenes.h"

#include "platform/DateTime.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TDlg_Allg_CxUserViewSave.h"
#include "ui/grid/TQClass_QuarvoCxUserView.h"
#include "ui/grid/TQuarvoCxFilterCriteria.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"
#include "ui/grid/TQuarvoCxViewSettingsController.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo::shots {

namespace {

// The layers of one borehole: number, top and base depth, soil, colour and the day of the description.
std::unique_ptr<TQClass_Table> BoreholeLayers() {
    auto Table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* Fields = Table->TableStructure()->GetFieldDefs();
    Fields->AddField(QStringLiteral("LAYER"), QStringLiteral("N"), 3, 0, QStringLiteral("Layer"));
    Fields->AddField(QStringLiteral("TOP"), QStringLiteral("N"), 8, 2, QStringLiteral("Top"))
        ->SetField_Unit(QStringLiteral("m"));
    Fields->AddField(QStringLiteral("BASE"), QStringLiteral("N"), 8, 2, QStringLiteral("Base"))
        ->SetField_Unit(QStringLiteral("m"));
    Fields->AddField(QStringLiteral("SOIL"), QStringLiteral("C"), 40, 0, QStringLiteral("Soil"));
    Fields->AddField(QStringLiteral("COLOUR"), QStringLiteral("C"), 20, 0, QStringLiteral("Colour"));
    Fields->AddField(QStringLiteral("DAY"), QStringLiteral("D"), 10, 0, QStringLiteral("Described"));
    Table->TableStructure()->PrepareValidationOptions();
    struct TLayer {
        double Base;
        const char* Soil;
        const char* Colour;
    };
    const TLayer Layers[] = {{0.30, "Topsoil, humic", "dark brown"},    {1.20, "Made ground", "grey"},
                             {2.80, "Silt, clayey", "brown"},           {4.50, "Sand, medium, gravelly", "yellow"},
                             {6.10, "Gravel, sandy", "grey-brown"},     {7.40, "Clay, silty, stiff", "blue-grey"},
                             {9.00, "Sand, fine, silty", "light grey"}, {12.00, "Marl, weathered", "olive"}};
    double Top = 0;
    int Number = 1;
    for (const TLayer& Layer : Layers) {
        TQClass_Record* Record = Table->AppendRecord();
        Record->SetValueInt(0, Number++);
        Record->SetValueReal(1, Top, 2);
        Record->SetValueReal(2, Layer.Base, 2);
        Record->SetValue(3, QLatin1String(Layer.Soil));
        Record->SetValue(4, QLatin1String(Layer.Colour));
        Record->SetValueDate(5, EncodeDate(2026, 3, 17));
        Top = Layer.Base;
    }
    return Table;
}

} // namespace

// A grid over the layers of a borehole with the view "Natural ground" saved and current: the made ground filtered
// out, the colour hidden, sorted by base depth from the deepest, the deepest base in the footer.
QImage GridViewScene(TShotSession&) {
    auto Table = BoreholeLayers();
    QWidget Window;
    Window.resize(820, 360);
    auto* Layout = new QVBoxLayout(&Window);
    auto* Bar = new QHBoxLayout;
    auto* Grid = new TQuarvoCxGrid(&Window);
    auto* Controller = new TQuarvoCxViewSettingsController(&Window);
    Bar->addWidget(Controller);
    Bar->addStretch();
    Layout->addLayout(Bar);
    Layout->addWidget(Grid, 1);
    Controller->SetQuarvoCxGrid(Grid);
    Window.show();
    TQuarvoCxTableView* Root = Grid->QuarvoRootLevelView();
    Root->SetViewSettingsName(QStringLiteral("ChildWindows\\Shots|ViewSettings|Layers"));
    Root->Initialize(Table.get(), false);
    // Editable, as the editors show their tables.
    Root->SetDataEditMode(true);
    Grid->InitializeViewSettings();
    Settle();

    Root->SetFilter(QStringLiteral("SOIL"), TQuarvoCxFilterOperator::fo_NotEqual, QStringLiteral("Made ground"),
                    QStringLiteral("Made ground"));
    Root->SetColumnVisible(QStringLiteral("COLOUR"), false);
    Root->SetColumnSorting(QStringLiteral("BASE"), Qt::DescendingOrder);
    Root->SetFooterSummary(QStringLiteral("BASE"), TQuarvoCxSummaryKind::gcx_skMax);
    Root->SetFooterVisible(true);
    {
        const TExecModalHandler Others = ExecModalHandler;
        const ScopedValue SaveAs(ExecModalHandler, TExecModalHandler([&Others](QDialog& Dialog) {
                                     auto* Save = dynamic_cast<TDlg_Allg_CxUserViewSave*>(&Dialog);
                                     if (!Save) return Others ? Others(Dialog) : mrCancel;
                                     Save->DropD->setEditText(QStringLiteral("Natural ground"));
                                     Save->ButtonOK->click();
                                     return Save->result();
                                 }));
        Controller->TB_VSSave->click();
    }
    if (Grid->CurrentViewSettingsName() != QStringLiteral("Natural ground"))
        throw Exception(QStringLiteral("The view was not saved."));
    const QImage Image = Picture(Window);
    Grid->ReleaseViews();
    return Image;
}

// A question with three buttons and its icon.
QImage MessageDialogScene(TShotSession&) {
    return PictureOfModal([] {
        MsgDlgButtonsResFmt(1760, {QStringLiteral("Soil types")}, 1732,
                            {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel}, TMsgDlgBtn::mbYes,
                            TMsgDlgType::mtConfirmation);
    });
}

// The busy window of a long run on a fixed clock: both lines, the bar at 40 of 100 and the remaining time.
QImage BusyWindowScene(TShotSession&) {
    TQAction Action;
    const TDateTime Start = EncodeDateTime(2026, 3, 2, 9, 0, 0, 0);
    TDateTime Now = Start;
    Action.SetClock([&Now] { return Now; });
    Action.Start(QStringLiteral("Importing boreholes"), 100,
                 {TQDActionOption::qdaOpt_ForceShow, TQDActionOption::qdaOpt_AllowCancel});
    Action.SetActionTxt(QStringLiteral("BH 3: layers"));
    Action.SetPosition(40);
    Now = Start + 30.0 / 86400.0;
    Action.ProcessTimerTimer();
    const QImage Image = Picture(*Action.Window());
    Action.StopAll();
    return Image;
}

// The busy window of a transfer: the download panel alone, its bar at a quarter.
QImage BusyDownloadScene(TShotSession&) {
    TQAction Action;
    Action.Start(QStringLiteral("Download"), 2,
                 {TQDActionOption::qdaOpt_ForceShow, TQDActionOption::qdaOpt_AllowCancel});
    Action.SetWebStandAlone();
    Action.SetWebBarMax(2000);
    Action.SetWebBarPosition(500);
    Action.SetWebBarLabelCaption(QStringLiteral("Sending data.."));
    Action.SetLBCCaption(QStringLiteral("500 Bytes of 1.95 KB"));
    const QImage Image = Picture(*Action.Window());
    Action.StopAll();
    return Image;
}

} // namespace quarvo::shots
