// The site-plan pages of TQFRM_SitePlanPages.h.
#include "pages/sections/TQFRM_SitePlanPages.h"

#include "base/QuarvoStringLists.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "primitives/TQClass_Line.h"
#include "pages/sections/SectionPageWidgets.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "primitives/TSGN_SymReg.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/siteplan/TQClass_SitePlanFrame.h"
#include "sections/tools/SectionPageSupport.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QComboBox>
#include <QSlider>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace quarvo {

namespace {

using sectionpages::AddSubFrame;
using sectionpages::BindSubFrame;
using sectionpages::Check;
using sectionpages::Label;
using sectionpages::Named;
using sectionpages::OnCheck;
using sectionpages::Radio;
using sectionpages::SetupSubFrame;
using sectionpages::Spin;

// Edits the parts of a site plan: borders, grid, grid labels, frame offset and the colour, size,
// line and symbol of its signs. The pages share one pattern. A typed accessor casts the bound
// object and gives null for another kind, SetupEdits fills the controls while FInSetup is true,
// and the handlers store a change and post its code when that flag is false. Pages with a line or
// font sub-frame hand the matching child object on when they are bound, so binding must come
// before SetupEdits. The colour, size and symbol pages can also take their value from a data
// field, whose key FillSitePlanDataFields and SitePlanDataFieldKey translate to and from a list
// entry.
qint16 Held16(qint32 AValue) {
    return qint16(std::clamp<qint32>(AValue, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}


} // namespace

// Lists the field names of the site plan above AObject and selects the one whose bracketed key
// equals AKey, so that the key COL finds an entry such as "Colour [COL]". Without an object or a
// plan the box stays empty. Clearing, filling and selecting all can emit currentIndexChanged, so
// the caller must hold its set-up flag, or the object's data source would be overwritten.
void FillSitePlanDataFields(QComboBox* ABox, const TQ_Quarvo* AObject, const QString& AKey) {
    ABox->clear();
    const auto* plan = AObject ? AObject->GetParentClass<TQClass_SitePlan>() : nullptr;
    if (!plan) return;
    TStringList fields;
    plan->GetGenDataFieldNames(fields);
    QStringList lines;
    for (const QString& line : fields) lines << line;
    // Sorting ignores case, but the key comparison below does not. The search runs over the sorted
    // list, so its positions are those of the box, and the first match wins.
    std::sort(lines.begin(), lines.end(),
              [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
    ABox->addItems(lines);
    int at = -1;
    if (!AKey.isEmpty())
        for (int i = 0; i < lines.size() && at < 0; ++i)
            if (LastBracketContent(lines[i], QLatin1Char('['), QLatin1Char(']')) == AKey) at = i;
    // Adding items to an empty box makes Qt select the first one. Setting the index explicitly, to
    // -1 when no key matched, keeps the box from showing a field that the object does not use.
    ABox->setCurrentIndex(at);
}

// The reverse of the selection above. No selection gives an empty key, and an empty key selects
// nothing when the box is filled again.
QString SitePlanDataFieldKey(const QComboBox* ABox) {
    return ABox->currentIndex() < 0
               ? QString()
               : LastBracketContent(ABox->currentText(), QLatin1Char('['), QLatin1Char(']'));
}

// --- objects

QUARVO_FRAME_CLASS_IMPL(TQFRM_SiteplanObjects)

TQFRM_SiteplanObjects::TQFRM_SiteplanObjects(QWidget* AOwner) : TQFRM_SectionToolButtonPage(AOwner, 2397, 1408) {}

// --- borders

QUARVO_FRAME_CLASS_IMPL(TQFRM_SitePlanBorders)

TQFRM_SitePlanBorders::TQFRM_SitePlanBorders(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    auto* page = new QVBoxLayout(this);
    LBDraw = Label(this, "LBDraw", GetTextColon(1477));
    page->addWidget(LBDraw);
    auto* sides = new QGridLayout;
    CBLeft = Check(this, "CBLeft", 1017);
    CBRight = Check(this, "CBRight", 1019);
    CBTop = Check(this, "CBTop", 1020);
    CBBottom = Check(this, "CBBottom", 1021);
    sides->addWidget(CBLeft, 0, 0);
    sides->addWidget(CBRight, 0, 1);
    sides->addWidget(CBTop, 1, 0);
    sides->addWidget(CBBottom, 1, 1);
    page->addLayout(sides);
    LBLine = Label(this, "LBLine", GetTextColon(1025));
    page->addWidget(LBLine);
    page->addWidget(new TQuarvoBevel(this));
    // The sub-frame is null while its class is not registered; binding and filling go through
    // helpers that accept this. The line page must be registered before this page is created for
    // the line controls to appear.
    SubFrameLine = AddSubFrame(this, page, "TQFRM_BasicLineHorz", "SubFrameLine", 4);
    page->addStretch(1);
    // The object is looked up at each toggle, so the connections survive binding the page to other
    // borders.
    const std::function<TQClass_SitePlanBorders*()> object = [this] { return Borders(); };
    // Pairs each box with the number of the boolean property it writes. SetupEdits reads the same
    // four states through named getters, so a change in this table has to fit those.
    const std::pair<TQuarvoCheckBox*, int> flags[] = {{CBLeft, 1}, {CBRight, 2}, {CBTop, 3}, {CBBottom, 4}};
    for (const auto& [box, property] : flags)
        OnCheck<TQClass_SitePlanBorders>(
            this, FInSetup, box, object,
            [property = property](TQClass_SitePlanBorders& B, bool AOn) { B.SetPVBoolean(property, AOn); }, 201);
}

TQClass_SitePlanBorders* TQFRM_SitePlanBorders::Borders() const {
    return dynamic_cast<TQClass_SitePlanBorders*>(GetPropertyClassObject());
}

void TQFRM_SitePlanBorders::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // For an object of another kind the sub-frame is given null, so it does not go on editing the
    // line of the borders bound before.
    BindSubFrame(SubFrameLine, Borders() ? Borders()->BorderLine() : nullptr, AParentFrameHandler);
}

void TQFRM_SitePlanBorders::SetupEdits() {
    const TQClass_SitePlanBorders* borders = Borders();
    if (!borders) return;
    {
        // setChecked emits toggled when the state changes; the flag keeps these from being stored
        // and posted as if the user had clicked.
        const ScopedValue<bool> setup(FInSetup, true);
        CBLeft->setChecked(borders->DrawLeftBorder());
        CBRight->setChecked(borders->DrawRightBorder());
        CBTop->setChecked(borders->DrawTopBorder());
        CBBottom->setChecked(borders->DrawBottomBorder());
    }
    FInSetup = false;
    // Comes after the page's own controls and does nothing unless the sub-frame exists and has a
    // line bound.
    SetupSubFrame(SubFrameLine);
}

// --- grid

QUARVO_FRAME_CLASS_IMPL(TQFRM_SitePlanGrid)

TQFRM_SitePlanGrid::TQFRM_SitePlanGrid(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    auto* page = new QVBoxLayout(this);
    LBDraw = Label(this, "LBDraw", GetTextColon(1478));
    page->addWidget(LBDraw);
    auto* draw = new QHBoxLayout;
    CBHor = Check(this, "CBHor", 1015);
    CBVer = Check(this, "CBVer", 1016);
    draw->addWidget(CBHor);
    draw->addWidget(CBVer);
    page->addLayout(draw);
    auto* steps = new QGridLayout;
    // Distance and step count are two ways to set the grid's spacing. Both radio buttons have the
    // page as parent, so Qt keeps just one of them checked.
    RBAbstand = Radio(this, "RBAbstand", GetText(1480) + QStringLiteral(" (m):"));
    EDAbst = Spin(this, "EDAbst", 1, 0, 0, 100);
    RBStepCount = Radio(this, "RBStepCount", GetTextColon(4706));
    EDStepCount = Spin(this, "EDStepCount", 0, 0, 1000, 1);
    steps->addWidget(RBAbstand, 0, 0);
    steps->addWidget(EDAbst, 0, 1);
    steps->addWidget(RBStepCount, 1, 0);
    steps->addWidget(EDStepCount, 1, 1);
    page->addLayout(steps);
    LBLine = Label(this, "LBLine", GetTextColon(1025));
    page->addWidget(LBLine);
    SubFrameLine = AddSubFrame(this, page, "TQFRM_BasicLineHorz", "SubFrameLine", 4);
    page->addStretch(1);
    const std::function<TQClass_SitePlanGrid*()> object = [this] { return Grid(); };
    OnCheck<TQClass_SitePlanGrid>(
        this, FInSetup, CBHor, object, [](TQClass_SitePlanGrid& G, bool AOn) { G.SetDrawHorizontalGrid(AOn); }, 201);
    OnCheck<TQClass_SitePlanGrid>(
        this, FInSetup, CBVer, object, [](TQClass_SitePlanGrid& G, bool AOn) { G.SetDrawVerticalGrid(AOn); }, 201);
    // Tests, stores and then posts 201, so the handlers passed in contain nothing but the setter.
    // The message goes out after the store, so a receiver reads the new value.
    const auto guarded = [this](auto AHandler) {
        return [this, AHandler] {
            if (FInSetup || !Grid()) return;
            GuardedCall([&] {
                AHandler(*Grid());
                PropertyChange(201);
            });
        };
    };
    // The button that goes off also emits toggled and is left out by AOn. The second pair of
    // parentheses calls the wrapped handler at once; without it the handler would be built and
    // dropped.
    connect(RBAbstand, &QRadioButton::toggled, this, [this, guarded](bool AOn) {
        if (AOn) guarded([](TQClass_SitePlanGrid& G) { G.SetUseStepCount(false); })();
    });
    connect(RBStepCount, &QRadioButton::toggled, this, [this, guarded](bool AOn) {
        if (AOn) guarded([](TQClass_SitePlanGrid& G) { G.SetUseStepCount(true); })();
    });
    // The distance is stored in metres as typed, without the factor of ten used for millimetre
    // lengths. Typing here stores the value without touching the radio buttons.
    connect(EDAbst, &QLineEdit::textChanged, this,
            guarded([this](TQClass_SitePlanGrid& G) { G.SetGridStep(EDAbst->Value()); }));
    connect(EDStepCount, &QLineEdit::textChanged, this,
            guarded([this](TQClass_SitePlanGrid& G) { G.SetStepCount(qint16(EDStepCount->CheckedIntValue())); }));
}

TQClass_SitePlanGrid* TQFRM_SitePlanGrid::Grid() const {
    return dynamic_cast<TQClass_SitePlanGrid*>(GetPropertyClassObject());
}

void TQFRM_SitePlanGrid::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    BindSubFrame(SubFrameLine, Grid() ? Grid()->GridLine() : nullptr, AParentFrameHandler);
}

void TQFRM_SitePlanGrid::SetupEdits() {
    const TQClass_SitePlanGrid* grid = Grid();
    if (!grid) return;
    {
        // Both the distance and the count are shown, whichever of them is in use, so the user sees
        // the other value before switching to it.
        const ScopedValue<bool> setup(FInSetup, true);
        CBHor->setChecked(grid->DrawHorizontalGrid());
        CBVer->setChecked(grid->DrawVerticalGrid());
        (grid->UseStepCount() ? RBStepCount : RBAbstand)->setChecked(true);
        EDAbst->SetValue(grid->GridStep());
        EDStepCount->SetIntValue(grid->StepCount());
    }
    FInSetup = false;
    SetupSubFrame(SubFrameLine);
}

// --- grid labels

QUARVO_FRAME_CLASS_IMPL(TQFRM_SitePlanGridText)

TQFRM_SitePlanGridText::TQFRM_SitePlanGridText(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    auto* page = new QVBoxLayout(this);
    LBDraw = Label(this, "LBDraw", GetTextColon(2436));
    page->addWidget(LBDraw);
    auto* sides = new QGridLayout;
    CBTop = Check(this, "CBTop", 1020);
    CBRTop = Check(this, "CBRTop", 4693);
    CBBottom = Check(this, "CBBottom", 1021);
    CBRBottom = Check(this, "CBRBottom", 4693);
    CBLeft = Check(this, "CBLeft", 1017);
    CBRLeft = Check(this, "CBRLeft", 4693);
    CBRight = Check(this, "CBRight", 1019);
    CBRRight = Check(this, "CBRRight", 4693);
    // One row for each side: the box that switches the label on, then the box that rotates it. The
    // array is used for placing the boxes alone.
    const TQuarvoCheckBox* const rows[4][2] = {
        {CBTop, CBRTop}, {CBBottom, CBRBottom}, {CBLeft, CBRLeft}, {CBRight, CBRRight}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 2; ++c) sides->addWidget(const_cast<TQuarvoCheckBox*>(rows[r][c]), r, c);
    page->addLayout(sides);
    auto* decimals = new QHBoxLayout;
    LBKomma = Label(this, "LBKomma", GetTextColon(1226));
    EDKomma = Spin(this, "EDKomma", 0, 0, 9, 1);
    // One character is enough for the range 0 to 9 and keeps a second digit from being typed.
    EDKomma->setMaxLength(1);
    decimals->addWidget(LBKomma);
    decimals->addWidget(EDKomma);
    decimals->addStretch(1);
    page->addLayout(decimals);
    LBFont = Label(this, "LBFont", GetTextColon(1022));
    page->addWidget(LBFont);
    SubFrameFont = AddSubFrame(this, page, "TQFRM_FontBasicOpaque", "SubFrameFont", 4);
    page->addStretch(1);
    // the box, its label property and the older flag of its direction
    const std::function<TQClass_SitePlanGridText*()> object = [this] { return GridText(); };
    // Top and bottom share the older flags 2 and 6, left and right share 1 and 5, while properties
    // 7 to 14 are separate for each box. An older flag therefore holds the state of whichever box
    // of its pair was toggled last: with top switched on and then bottom switched off, 7 is true,
    // and 9 and 2 are false.
    const struct {
        TQuarvoCheckBox* Box;
        int Property;
        int Older;
    } flags[] = {{CBTop, 7, 2},   {CBRTop, 8, 6},    {CBBottom, 9, 2}, {CBRBottom, 10, 6},
                 {CBLeft, 11, 1}, {CBRLeft, 12, 5}, {CBRight, 13, 1}, {CBRRight, 14, 5}};
    for (const auto& f : flags)
        OnCheck<TQClass_SitePlanGridText>(this, FInSetup, f.Box, object,
                                          [property = f.Property, older = f.Older](TQClass_SitePlanGridText& T,
                                                                                   bool AOn) {
                                              // Both writes belong to one toggle and are followed
                                              // by a single message, which OnCheck posts after
                                              // this handler.
                                              T.SetPVBoolean(property, AOn);
                                              T.SetPVBoolean(older, AOn);
                                          },
                                          201);
    connect(EDKomma, &QLineEdit::textChanged, this, [this] {
        if (FInSetup || !GridText()) return;
        GuardedCall([&] {
            GridText()->SetTextDecimals(quint8(EDKomma->CheckedIntValue()));
            PropertyChange(201);
        });
    });
}

TQClass_SitePlanGridText* TQFRM_SitePlanGridText::GridText() const {
    return dynamic_cast<TQClass_SitePlanGridText*>(GetPropertyClassObject());
}

void TQFRM_SitePlanGridText::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The font is bound here and not in SetupEdits, because SetupSubFrame skips a sub-frame that
    // has no object yet.
    BindSubFrame(SubFrameFont, GridText() ? GridText()->Font() : nullptr, AParentFrameHandler);
}

void TQFRM_SitePlanGridText::SetupEdits() {
    const TQClass_SitePlanGridText* text = GridText();
    if (!text) return;
    {
        // The boxes are filled from the getters of the single sides, so two sides sharing an older
        // flag can still show different states.
        const ScopedValue<bool> setup(FInSetup, true);
        CBTop->setChecked(text->TopGridText());
        CBRTop->setChecked(text->TopGridTextRotate());
        CBBottom->setChecked(text->BottomGridText());
        CBRBottom->setChecked(text->BottomGridTextRotate());
        CBLeft->setChecked(text->LeftGridText());
        CBRLeft->setChecked(text->LeftGridTextRotate());
        CBRight->setChecked(text->RightGridText());
        CBRRight->setChecked(text->RightGridTextRotate());
        EDKomma->SetIntValue(text->TextDecimals());
    }
    FInSetup = false;
    SetupSubFrame(SubFrameFont);
}

// --- frame offset

QUARVO_FRAME_CLASS_IMPL(TQFRM_SitePlanFrame)

TQFRM_SitePlanFrame::TQFRM_SitePlanFrame(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    auto* page = new QVBoxLayout(this);
    LBS = Label(this, "LBS", GetText(2471) + QStringLiteral(" (mm):"));
    page->addWidget(LBS);
    auto* grid = new QGridLayout;
    EDX = Spin(this, "EDX", 1, -1000000, 1000000, 1);
    EDY = Spin(this, "EDY", 1, -1000000, 1000000, 1);
    grid->addWidget(Label(this, "LBX", QStringLiteral("X:")), 0, 0);
    grid->addWidget(EDX, 0, 1);
    grid->addWidget(Label(this, "LBY", QStringLiteral("Y:")), 1, 0);
    grid->addWidget(EDY, 1, 1);
    grid->setColumnStretch(2, 1);
    page->addLayout(grid);
    page->addStretch(1);
    // Both edits share one handler and differ in the property number, 4 for X and 5 for Y. The
    // init captures copy the structured bindings, which a lambda could not capture by name before
    // C++20.
    for (auto [edit, property] : {std::pair{EDX, 4}, std::pair{EDY, 5}})
        connect(edit, &QLineEdit::textChanged, this, [this, edit = edit, property = property] {
            if (FInSetup || !Frame()) return;
            GuardedCall([&] {
                // Millimetres become tenths and are then held inside 16 bits. 12.5 mm is stored as
                // 125; 5000 mm would be 50000 and is held at 32767, since the edit's own range is
                // far wider than the property's.
                Frame()->SetPVInt16(property, Held16(ScaledRound(edit->CheckedValue(), 10)));
                PropertyChange(201);
            });
        });
}

TQClass_SitePlanFrame* TQFRM_SitePlanFrame::Frame() const {
    return dynamic_cast<TQClass_SitePlanFrame*>(GetPropertyClassObject());
}

void TQFRM_SitePlanFrame::SetupEdits() {
    const TQClass_SitePlanFrame* frame = Frame();
    if (!frame) return;
    {
        const ScopedValue<bool> setup(FInSetup, true);
        // Dividing by 10.0 keeps the tenth, so a stored 125 shows as 12.5.
        EDX->SetValue(frame->OffsetX() / 10.0);
        EDY->SetValue(frame->OffsetY() / 10.0);
    }
    FInSetup = false;
}

void TQFRM_SitePlanFrame::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQ3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The zeros are sample values for display and must not reach a bound frame.
    const ScopedValue<bool> setup(FInSetup, true);
    EDX->SetValue(0);
    EDY->SetValue(0);
}

// --- symbol colour

QUARVO_FRAME_CLASS_IMPL(TQFRM_SitePlanColorType)

TQFRM_SitePlanColorType::TQFRM_SitePlanColorType(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    auto* page = new QVBoxLayout(this);
    RBNoRead = Radio(this, "RBNoRead", GetText(1456));
    ColorBox = Named<TQuarvoGDIComboBox>(this, "ColorBox");
    ColorBox->SetGDIStyle(TSignStyle::sbsColor);
    RBRead = Radio(this, "RBRead", GetText(1457));
    CBVars = Named<QComboBox>(this, "CBVars");
    LBBack = Label(this, "LBBack", GetTextColon(1009));
    RBOp = Radio(this, "RBOp", GetText(1012));
    RBTrans = Radio(this, "RBTrans", GetText(1011));
    // Adding a widget to a layout makes it a child of the layout's owner. The two container
    // widgets thus put each pair of radio buttons under a parent of its own; as direct children of
    // the page all four would exclude one another, and choosing a background would undo the choice
    // of the colour's source.
    auto* read = new QWidget(this);
    auto* readLayout = new QVBoxLayout(read);
    readLayout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{RBNoRead, ColorBox, RBRead, CBVars}) readLayout->addWidget(w);
    page->addWidget(read);
    page->addWidget(LBBack);
    auto* back = new QWidget(this);
    auto* backLayout = new QHBoxLayout(back);
    backLayout->setContentsMargins(0, 0, 0, 0);
    backLayout->addWidget(RBOp);
    backLayout->addWidget(RBTrans);
    page->addWidget(back);
    page->addStretch(1);
    const auto guarded = [this](auto AHandler) {
        return [this, AHandler] {
            if (FInSetup || !ColorType()) return;
            GuardedCall([&] {
                AHandler(*ColorType());
                PropertyChange(201);
            });
        };
    };
    // Just the button that goes on stores something, so changing the source gives one store and
    // one message.
    for (TQuarvoRadioButton* button : {RBNoRead, RBRead})
        connect(button, &QRadioButton::toggled, this, [this, button, guarded](bool AOn) {
            if (!AOn) return;
            guarded([this, button](TQClass_SitePlanColorType& C) {
                C.SetReadFromData(button == RBRead);
                // Runs after the setter because ApplyEnabling asks the object, not the radio
                // buttons.
                ApplyEnabling();
            })();
        });
    connect(ColorBox, &TQuarvoGDIComboBox::Change, this,
            guarded([this](TQClass_SitePlanColorType& C) { C.SetColor(ColorBox->GDIColor()); }));
    // Without a selection an empty key is stored, which means that no field is chosen.
    connect(CBVars, &QComboBox::currentIndexChanged, this,
            guarded([this](TQClass_SitePlanColorType& C) { C.SetDataSource(SitePlanDataFieldKey(CBVars)); }));
    for (TQuarvoRadioButton* button : {RBOp, RBTrans})
        connect(button, &QRadioButton::toggled, this, [this, button, guarded](bool AOn) {
            if (!AOn) return;
            // Property 4 is true for a transparent background; SetupEdits reads it back through
            // Transparent().
            guarded([this](TQClass_SitePlanColorType& C) { C.SetPVBoolean(4, RBTrans->isChecked()); })();
        });
}

TQClass_SitePlanColorType* TQFRM_SitePlanColorType::ColorType() const {
    return dynamic_cast<TQClass_SitePlanColorType*>(GetPropertyClassObject());
}

void TQFRM_SitePlanColorType::ApplyEnabling() {
    const TQClass_SitePlanColorType* colour = ColorType();
    // Without a bound object this counts as not reading from data, so the colour box is enabled
    // and the field list is not.
    const bool read = colour && colour->ReadFromData();
    ColorBox->setEnabled(!read);
    CBVars->setEnabled(read);
}

void TQFRM_SitePlanColorType::SetupEdits() {
    const TQClass_SitePlanColorType* colour = ColorType();
    if (!colour) return;
    {
        const ScopedValue<bool> setup(FInSetup, true);
        (colour->ReadFromData() ? RBRead : RBNoRead)->setChecked(true);
        ColorBox->SetGDIColor(colour->Color());
        FillSitePlanDataFields(CBVars, colour, colour->DataSource());
        (colour->Transparent() ? RBTrans : RBOp)->setChecked(true);
        // Needed here as well: the radio buttons' handler, which otherwise updates the enabling,
        // leaves early while the flag is set.
        ApplyEnabling();
    }
    FInSetup = false;
}

// --- symbol size

QUARVO_FRAME_CLASS_IMPL(TQFRM_SitePlanSizeType)

TQFRM_SitePlanSizeType::TQFRM_SitePlanSizeType(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    auto* page = new QVBoxLayout(this);
    RBNoRead = Radio(this, "RBNoRead", GetText(1456) + QStringLiteral(" (mm):"));
    page->addWidget(RBNoRead);
    auto* sizes = new QGridLayout;
    LBX = Label(this, "LBX", GetTextColon(1050));
    // Sizes are edited in whole millimetres from 0 to 50 but stored in tenths, so 7 mm is stored
    // as 70 and the upper limit as 500.
    EDX = Spin(this, "EDX", 0, 0, 50, 1);
    LBY = Label(this, "LBY", GetTextColon(1051));
    EDY = Spin(this, "EDY", 0, 0, 50, 1);
    sizes->addWidget(LBX, 0, 0);
    sizes->addWidget(EDX, 0, 1);
    sizes->addWidget(LBY, 1, 0);
    sizes->addWidget(EDY, 1, 1);
    sizes->setColumnStretch(2, 1);
    page->addLayout(sizes);
    RBRead = Radio(this, "RBRead", GetText(1457));
    CBVars = Named<QComboBox>(this, "CBVars");
    page->addWidget(RBRead);
    page->addWidget(CBVars);
    page->addStretch(1);
    // The same pattern as on the colour page, but a change of size posts 202 instead of 201.
    const auto guarded = [this](auto AHandler) {
        return [this, AHandler] {
            if (FInSetup || !SizeType()) return;
            GuardedCall([&] {
                AHandler(*SizeType());
                PropertyChange(202);
            });
        };
    };
    for (TQuarvoRadioButton* button : {RBNoRead, RBRead})
        connect(button, &QRadioButton::toggled, this, [this, button, guarded](bool AOn) {
            if (!AOn) return;
            guarded([this, button](TQClass_SitePlanSizeType& S) {
                S.SetReadFromData(button == RBRead);
                ApplyEnabling();
            })();
        });
    connect(EDX, &QLineEdit::textChanged, this, guarded([this](TQClass_SitePlanSizeType& S) {
                S.SetSizeX(quint16(ScaledRound(EDX->CheckedValue(), 10)));
            }));
    connect(EDY, &QLineEdit::textChanged, this, guarded([this](TQClass_SitePlanSizeType& S) {
                S.SetSizeY(quint16(ScaledRound(EDY->CheckedValue(), 10)));
            }));
    connect(CBVars, &QComboBox::currentIndexChanged, this,
            guarded([this](TQClass_SitePlanSizeType& S) { S.SetDataSource(SitePlanDataFieldKey(CBVars)); }));
}

TQClass_SitePlanSizeType* TQFRM_SitePlanSizeType::SizeType() const {
    return dynamic_cast<TQClass_SitePlanSizeType*>(GetPropertyClassObject());
}

void TQFRM_SitePlanSizeType::ApplyEnabling() {
    const TQClass_SitePlanSizeType* size = SizeType();
    const bool read = size && size->ReadFromData();
    // The captions are switched along with their edits, so the whole block looks inactive while
    // the size comes from a data field.
    for (QWidget* w : std::initializer_list<QWidget*>{LBX, EDX, LBY, EDY}) w->setEnabled(!read);
    CBVars->setEnabled(read);
}

void TQFRM_SitePlanSizeType::SetupEdits() {
    const TQClass_SitePlanSizeType* size = SizeType();
    if (!size) return;
    {
        const ScopedValue<bool> setup(FInSetup, true);
        (size->ReadFromData() ? RBRead : RBNoRead)->setChecked(true);
        // An integer division, as the edit has no decimals: a stored 75 shows as 7. The set-up
        // flag keeps the shown 7 from going back as 70, so the stored value stays until the user
        // changes the edit.
        EDX->SetIntValue(size->SizeX() / 10);
        EDY->SetIntValue(size->SizeY() / 10);
        FillSitePlanDataFields(CBVars, size, size->DataSource());
        ApplyEnabling();
    }
    FInSetup = false;
}

// --- symbol line

QUARVO_FRAME_CLASS_IMPL(TQFRM_SitePlanSymbolParams)

TQFRM_SitePlanSymbolParams::TQFRM_SitePlanSymbolParams(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    auto* page = new QVBoxLayout(this);
    CBColFromS = Check(this, "CBColFromS", 1463);
    page->addWidget(CBColFromS);
    SubFrameLine = AddSubFrame(this, page, "TQFRM_BasicLineHorz", "SubFrameLine", 6);
    page->addStretch(1);
    // The accessor can be passed as a plain lambda because the object type is named explicitly;
    // the compiler could not deduce it from the lambda.
    OnCheck<TQClass_SitePlanSymbolParams>(
        this, FInSetup, CBColFromS, [this] { return SymbolParams(); },
        [](TQClass_SitePlanSymbolParams& P, bool AOn) { P.SetLineColorFromSymbol(AOn); }, 201);
}

TQClass_SitePlanSymbolParams* TQFRM_SitePlanSymbolParams::SymbolParams() const {
    return dynamic_cast<TQClass_SitePlanSymbolParams*>(GetPropertyClassObject());
}

void TQFRM_SitePlanSymbolParams::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // SymbolParams() reads the object bound by the line above, so the order of these two calls
    // matters.
    BindSubFrame(SubFrameLine, SymbolParams() ? SymbolParams()->Line() : nullptr, AParentFrameHandler);
}

void TQFRM_SitePlanSymbolParams::SetupEdits() {
    const TQClass_SitePlanSymbolParams* params = SymbolParams();
    if (!params) return;
    {
        const ScopedValue<bool> setup(FInSetup, true);
        CBColFromS->setChecked(params->LineColorFromSymbol());
    }
    FInSetup = false;
    SetupSubFrame(SubFrameLine);
}

// --- symbol and angle

QUARVO_FRAME_CLASS_IMPL(TQFRM_SitePlanSymbolType)

TQFRM_SitePlanSymbolType::TQFRM_SitePlanSymbolType(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    auto* page = new QVBoxLayout(this);
    LB1 = Label(this, "LB1", GetTextColon(1173));
    CBSymbTabs = Named<QComboBox>(this, "CBSymbTabs");
    // Without a registry the list of tables stays empty. It is filled before any handler is
    // connected, so Qt's automatic selection of the first entry changes no symbol.
    if (const TSGN_SymReg* registry = SymbolRegistry())
        for (const QString& table : registry->SYM_List()) CBSymbTabs->addItem(table);
    TheSymbBox = Named<TSignBox>(this, "TheSymbBox");
    TheSymbBox->SetSgnStyle(TSignStyle::sbsSymbol);
    TheSymbBox->SetColRowCnt(4, 2);
    TheSymbBox->SetShowNames(true);
    TheSymbBox->SetSgnColor(false);
    // the name list above two rows of symbols
    TheSymbBox->setMinimumHeight(120);
    RBNoRead = Radio(this, "RBNoRead", GetText(1456));
    RBRead = Radio(this, "RBRead", GetText(1457));
    CBVars = Named<QComboBox>(this, "CBVars");
    LBAngle = Label(this, "LBAngle", QStringLiteral("Angle"));
    TBAngle = Named<QSlider>(this, "TBAngle");
    TBAngle->setOrientation(Qt::Horizontal);
    // Slider and edit show the same angle in whole degrees from 0 to 360. The three characters
    // allowed in the edit are just enough for that.
    TBAngle->setRange(0, 360);
    TBAngle->setTickPosition(QSlider::TicksBelow);
    TBAngle->setTickInterval(30);
    EdAngle = Spin(this, "EdAngle", 0, 0, 360, 5);
    EdAngle->setMaxLength(3);
    for (QWidget* w : std::initializer_list<QWidget*>{LB1, CBSymbTabs, TheSymbBox, RBNoRead, RBRead, CBVars, LBAngle})
        page->addWidget(w);
    auto* angle = new QHBoxLayout;
    angle->addWidget(TBAngle, 1);
    angle->addWidget(EdAngle);
    page->addLayout(angle);
    page->addStretch(1);

    // Unlike the wrappers of the other pages this one posts nothing. The handlers post for
    // themselves, 209 for the symbol and its source and 201 for the angle, and TableChosen must be
    // able to end without a message.
    const auto guarded = [this](auto AHandler) {
        return [this, AHandler] {
            if (FInSetup || !SymbolType()) return;
            GuardedCall([&] { AHandler(*SymbolType()); });
        };
    };
    connect(CBSymbTabs, &QComboBox::currentIndexChanged, this, guarded([this](TQClass_SitePlanSymbolType&) {
                TableChosen();
            }));
    connect(TheSymbBox, &TSignBox::SgnChange, this, guarded([this](TQClass_SitePlanSymbolType& S) {
                const TSGN_SymReg* registry = SymbolRegistry();
                if (!registry) return;
                // The box reports a position, while the object stores the symbol's number within
                // its table. The registry translates between the two, and ShowSymbol does the
                // reverse.
                S.SetIndex(quint16(registry->GetSymbolNumberByIndex(S.SymbTab(), TheSymbBox->SgnIndex())));
                PropertyChange(209);
            }));
    for (TQuarvoRadioButton* button : {RBNoRead, RBRead})
        connect(button, &QRadioButton::toggled, this, [this, button, guarded](bool AOn) {
            if (!AOn) return;
            guarded([this](TQClass_SitePlanSymbolType& S) {
                S.SetReadFromData(RBRead->isChecked());
                ApplyEnabling();
                PropertyChange(209);
            })();
        });
    connect(CBVars, &QComboBox::currentIndexChanged, this, guarded([this](TQClass_SitePlanSymbolType& S) {
                S.SetDataSource(SitePlanDataFieldKey(CBVars));
                PropertyChange(209);
            }));
    // Stores tenths of a degree, so 90 becomes 900 and the full turn 3600, which fits the unsigned
    // 16 bits. The edit is then set from the stored value under the flag; otherwise its
    // textChanged would store and post the same angle a second time.
    connect(TBAngle, &QSlider::valueChanged, this, guarded([this](TQClass_SitePlanSymbolType& S) {
                S.SetPVWord16(5, quint16(TBAngle->value() * 10));
                {
                    const ScopedValue<bool> setup(FInSetup, true);
                    EdAngle->SetIntValue(S.SymbolAngle() / 10);
                }
                PropertyChange(201);
            }));
    // The mirror of the slider's handler: the typed angle is stored first, then the slider follows
    // under the flag.
    connect(EdAngle, &QLineEdit::textChanged, this, guarded([this](TQClass_SitePlanSymbolType& S) {
                S.SetPVWord16(5, quint16(ScaledRound(EdAngle->CheckedValue(), 10)));
                {
                    const ScopedValue<bool> setup(FInSetup, true);
                    TBAngle->setValue(S.SymbolAngle() / 10);
                }
                PropertyChange(201);
            }));
}

TQClass_SitePlanSymbolType* TQFRM_SitePlanSymbolType::SymbolType() const {
    return dynamic_cast<TQClass_SitePlanSymbolType*>(GetPropertyClassObject());
}

// Switches the symbol to the table chosen in the list and starts at symbol number 1 there. It
// dereferences SymbolType() without a test, so it may be called just from a guarded handler, which
// has made that test.
void TQFRM_SitePlanSymbolType::TableChosen() {
    TQClass_SitePlanSymbolType& symbol = *SymbolType();
    const QString previous = symbol.SymbTab();
    const QString chosen = CBSymbTabs->currentText();
    try {
        // Loading comes before any change to the symbol, so a library that fails to load leaves
        // the object as it was.
        if (TSGN_SymReg* registry = SymbolRegistry()) registry->LoadSymbolLib(chosen, false);
        symbol.SetSymbTab(chosen);
        symbol.SetIndex(1);
        const ScopedValue<bool> setup(FInSetup, true);
        ShowSymbol();
    } catch (...) {
        // Puts back the previous table, then the list and the symbol box, so that the page and the
        // object agree again on the table in use.
        symbol.SetSymbTab(previous);
        {
            // Setting the list back emits currentIndexChanged, and without the flag this would
            // call TableChosen again from inside its own error handling.
            const ScopedValue<bool> setup(FInSetup, true);
            CBSymbTabs->setCurrentIndex(CBSymbTabs->findText(previous));
            ShowSymbol();
        }
        // Passes the error on to the GuardedCall around the handler. It also skips the message
        // below, so 209 is posted only for a change that succeeded.
        throw;
    }
    PropertyChange(209);
}

void TQFRM_SitePlanSymbolType::ShowSymbol() {
    const TQClass_SitePlanSymbolType& symbol = *SymbolType();
    TheSymbBox->SetSgnStyle(TSignStyle::sbsSymbol);
    // The table is set before the symbol, since the position looked up below has a meaning only
    // within that table. Callers hold the set-up flag, so that the box does not report this as a
    // user's choice.
    TheSymbBox->SetSymbTable(symbol.SymbTab());
    const TSGN_SymReg* registry = SymbolRegistry();
    TheSymbBox->SetSgnIndex(registry ? registry->GetSymbolIndexByNumber(symbol.SymbTab(), symbol.Index()) : 0);
}

void TQFRM_SitePlanSymbolType::ApplyEnabling() {
    const TQClass_SitePlanSymbolType* symbol = SymbolType();
    const bool read = symbol && symbol->ReadFromData();
    // The data field replaces the choice of the symbol but not its angle, so slider and angle edit
    // are left as they are.
    TheSymbBox->setEnabled(!read);
    CBVars->setEnabled(read);
}

void TQFRM_SitePlanSymbolType::SetupEdits() {
    const TQClass_SitePlanSymbolType* symbol = SymbolType();
    if (!symbol) return;
    {
        const ScopedValue<bool> setup(FInSetup, true);
        // The flag matters most here: a change of the list would otherwise run TableChosen and
        // reset the stored symbol to number 1. A table that is not in the list gives -1, so
        // nothing is selected.
        CBSymbTabs->setCurrentIndex(CBSymbTabs->findText(symbol->SymbTab()));
        ShowSymbol();
        (symbol->ReadFromData() ? RBRead : RBNoRead)->setChecked(true);
        FillSitePlanDataFields(CBVars, symbol, symbol->DataSource());
        // Both angle controls are filled from the object, as the handlers that keep them equal are
        // silent now. A stored 450 shows as 45 in each; a part of a degree is cut off in the
        // display and stays in the object.
        EdAngle->SetIntValue(symbol->SymbolAngle() / 10);
        TBAngle->setValue(symbol->SymbolAngle() / 10);
        ApplyEnabling();
    }
    FInSetup = false;
}

void RegisterSitePlanPages() {
    // These pages can be found by class name once this has run. The line and font sub-frames they
    // look up by name are not in this list and have to be registered elsewhere, before a page is
    // created.
    for (TQ3PropertyFrameClass Frame :
         {TQFRM_SiteplanObjects::Class(), TQFRM_SitePlanBorders::Class(), TQFRM_SitePlanGrid::Class(),
          TQFRM_SitePlanGridText::Class(), TQFRM_SitePlanFrame::Class(), TQFRM_SitePlanColorType::Class(),
          TQFRM_SitePlanSizeType::Class(), TQFRM_SitePlanSymbolParams::Class(), TQFRM_SitePlanSymbolType::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
