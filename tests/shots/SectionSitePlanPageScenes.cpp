// The pages of a cross-section's and a site plan's nodes one below the other, as the graphics window's property
// area stacks them: the section's objects button and its ruler, horizontal-scale and legend scenes in the first
// column; the site plan's objects button, frame borders, grid, grid labels, and the symbol, its colour, size and
// line in the second. The third column holds the pages of a text output (text, frame, the font of a rich text,
// the font with its angle) and of a user palette with its named colour, font and line; the fourth the picture
// effects, the URL option and the inclination page of a scale.
#include "ShotScenes.h"

#include "definitions/TQClass_Font.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_NamedPalettes.h"
#include "document/TQClass_Picture.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQClass_UserPalette.h"
#include "pages/textfont/TQFRM_TextFontPages.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_TextOut.h"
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

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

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
    const auto text = CreateRoot<TQClass_TextOut>();
    text->TextParams()->SetText(QStringLiteral("Borehole B1\rsounding S3"));
    text->TextParams()->SetWordBreak(true);
    text->TextParams()->SetWordBreakBy(250);
    text->TextFrame()->SetMargins(20, 10, 20, 10);
    const auto rich = CreateRoot<TQClass_TextOut>();
    rich->TextParams()->SetAsRTF(true);
    rich->Font()->SetTextAlign(8);
    const auto angled = CreateRoot<TQClass_Font>();
    angled->SetFontAngle(450);
    const auto palette = CreateRoot<TQClass_UserPalette>();
    palette->SetPaletteName(QStringLiteral("Site palette"));
    const auto colour = CreateRoot<TQClass_NamedColor>();
    colour->SetEntryName(QStringLiteral("Clay"));
    colour->SetColor(TColor(0x4080C0));
    const auto font = CreateRoot<TQClass_NamedFont>();
    font->SetEntryName(QStringLiteral("Heading"));
    const auto line = CreateRoot<TQClass_NamedLine>();
    line->SetEntryName(QStringLiteral("Border"));
    const auto effects = CreateRoot<TQClass_PictureEffects>();
    effects->SetUseEffects(true);
    effects->EffectShadow()->SetDrawShadow(true);
    effects->EffectColoring()->SetHue(120);
    const auto url = CreateRoot<TQClass_PictureCreateFromURL>();
    const auto scaleParams = CreateRoot<TQClass_ScaleParams>();
    scaleParams->SetAngleField(QStringLiteral("INCLINATION"));
    // each object with the page its frame key names; the font with its angle by its key
    const TQ3PropertyFrameClass angle = QuarvoFrameClasses().FindClassType(TQFrame_FontBasicAngle::Class());
    const std::vector<std::pair<TQ_Quarvo*, TQ3PropertyFrameClass>> objects = {
        {section->GetSectionObjects(), nullptr}, {ruler, nullptr}, {scale, nullptr}, {legend, nullptr},
        {plan->GetSitePlanObjects(), nullptr}, {frame->Borders(), nullptr}, {frame->Grid(), nullptr},
        {frame->GridText(), nullptr}, {symbol->SymbolType(), nullptr}, {symbol->ColorType(), nullptr},
        {symbol->SizeType(), nullptr}, {symbol->SymbolParams(), nullptr}, {text->TextParams(), nullptr},
        {text->TextFrame(), nullptr}, {rich->Font(), nullptr}, {angled.get(), angle}, {palette.get(), nullptr},
        {colour.get(), nullptr}, {font.get(), nullptr}, {line.get(), nullptr}, {effects.get(), nullptr},
        {effects->EffectShadow(), nullptr}, {effects->EffectColoring(), nullptr},
        {effects->EffectVignette(), nullptr}, {effects->EffectTransparency(), nullptr}, {url.get(), nullptr},
        {scaleParams->AngleOptions(), nullptr}};
    // the first page of each column after the first
    const int columnStarts[] = {4, 12, 20};

    TQuarvoFrameHandler handler;
    QWidget area;
    area.setAttribute(Qt::WA_DontShowOnScreen);
    auto* columns = new QHBoxLayout(&area);
    columns->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout* stacks[4] = {new QVBoxLayout, new QVBoxLayout, new QVBoxLayout, new QVBoxLayout};
    int index = 0;
    for (const auto& [object, chosen] : objects) {
        TQ3PropertyFrameClass page = chosen ? chosen : QuarvoFrameClasses().FindClass(object, object);
        if (!page) throw std::runtime_error("no page of " + object->ClassName().toStdString());
        TQ3PropertyFrame* shown = page->Create(&area);
        shown->setFrameShape(QFrame::Box);
        shown->setFixedWidth(330);
        shown->SetPropertyClassObject(object, &handler);
        shown->SetupEdits();
        const int column = int(std::upper_bound(std::begin(columnStarts), std::end(columnStarts), index++) -
                               std::begin(columnStarts));
        stacks[column]->addWidget(shown);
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
