// The pages of a cross-section's and a site plan's nodes one below the other, as the graphics window's property
// area stacks them: the section's objects button and its ruler, horizontal-scale and legend scenes in the first
// column; the site plan's objects button, frame borders, grid, grid labels, and the symbol, its colour, size and
// line in the second.
#include "ShotScenes.h"

#include "document/TQClass_Graphic.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionScenes.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/siteplan/TQClass_SitePlanFrame.h"
#include "sections/siteplan/TQClass_SitePlanScenes.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

#include <stdexcept>

namespace quarvo::shots {

namespace {

TQ_Quarvo* PlanSceneObject(TQClass_SitePlan& APlan, TQL_OType AKind) {
    TQClass_SitePlanScenes* scenes = APlan.GetSitePlanScenes();
    for (int i = 0; i < scenes->Count(); ++i)
        if (scenes->Scene(i)->SceneType() == AKind) return scenes->Scene(i)->GetSceneObject();
    return scenes->AddScene(QStringLiteral("added"), AKind)->GetSceneObject();
}

} // namespace

QImage SectionSitePlanPagesScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    const auto document = CreateRoot<TQClass_Graphic>();
    auto* section = dynamic_cast<TQClass_Section*>(document->SECTION_Master());
    auto* plan = document->GetObjectAs<TQClass_SitePlan>(9);
    if (!section || !plan) throw std::runtime_error("no section or site plan");
    TQClass_SectionScenes* scenes = section->GetSectionScenes();
    TQClass_SectionScene* ruler = scenes->AddScene(QStringLiteral("Distance ruler"),
                                                   TQL_OType::QLOT_DrawSectionObjectInfo,
                                                   TSectionSceneObjectsType::ssot_user);
    TQClass_SectionScene* scale = scenes->AddScene(QStringLiteral("Horizontal scale"),
                                                   TQL_OType::QLOT_DrawSectionHorScale,
                                                   TSectionSceneObjectsType::ssot_user);
    TQClass_SectionScene* legend = scenes->AddScene(QStringLiteral("Legend"), TQL_OType::QLOT_DrawGraphicLegend,
                                                    TSectionSceneObjectsType::ssot_user);
    auto* frame = dynamic_cast<TQClass_SitePlanFrame*>(PlanSceneObject(*plan, TQL_OType::QLOT_DrawRectangle));
    auto* symbol = dynamic_cast<TQClass_SitePlanSymbol*>(PlanSceneObject(*plan, TQL_OType::QLOT_DrawSymbol));
    if (!ruler || !scale || !legend || !frame || !symbol) throw std::runtime_error("no scenes");
    ruler->SetOffsetY(-35);
    frame->Borders()->SetDrawTopBorder(false);
    const std::initializer_list<TQ_Quarvo*> objects = {
        section->GetSectionObjects(), ruler, scale, legend, plan->GetSitePlanObjects(), frame->Borders(),
        frame->Grid(), frame->GridText(), symbol->SymbolType(), symbol->ColorType(), symbol->SizeType(),
        symbol->SymbolParams()};
    const int firstColumn = 4;

    TQuarvoFrameHandler handler;
    QWidget area;
    area.setAttribute(Qt::WA_DontShowOnScreen);
    auto* columns = new QHBoxLayout(&area);
    columns->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout* stacks[2] = {new QVBoxLayout, new QVBoxLayout};
    int index = 0;
    for (TQ_Quarvo* object : objects) {
        TQ3PropertyFrameClass page = QuarvoFrameClasses().FindClass(object, object);
        if (!page) throw std::runtime_error("no page of " + object->ClassName().toStdString());
        TQ3PropertyFrame* shown = page->Create(&area);
        shown->setFrameShape(QFrame::Box);
        shown->setFixedWidth(330);
        shown->SetPropertyClassObject(object, &handler);
        shown->SetupEdits();
        stacks[index++ < firstColumn ? 0 : 1]->addWidget(shown);
    }
    for (QVBoxLayout* stack : stacks) {
        stack->setSpacing(0);
        stack->addStretch(1);
        columns->addLayout(stack);
    }
    area.resize(area.sizeHint());
    area.show();
    Settle();
    const QImage picture = area.grab().toImage();
    area.hide();
    return picture;
}

} // namespace quarvo::shots
