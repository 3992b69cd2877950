/*
 * Shows a composite fill pattern as nine slots and writes it back after each pick. SetupEdits
 * unpacks the object into WorkSgnR or WorkSgnV; from then on the handlers change the work arrays,
 * and StoreAndRefresh rebuilds the object from the array of the checked kind, so main signs
 * changed elsewhere in the meantime are overwritten by the next store. The raster array holds
 * picker positions, while the vector array holds sign numbers that are translated to positions for
 * the picker and the previews. FInSetup keeps controls set by code from being taken for user
 * input.
 */
#include "pages/legends/TQFRM_MergedSign.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_GraphicSign.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQClass_UserPalette.h"
#include "pages/legends/LegendPageSupport.h"
#include "platform/ScopedValue.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TSGN_SgnReg.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;
using namespace legendpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_MergedSign)

namespace {

// The shares of the intensities 1 to 5.
QString ShareCaption(int AIntensity) {
    static const char* const Shares[] = {"100%", "75%", "50%", "25%", "0%"};
    return QLatin1String(AIntensity >= 1 && AIntensity <= 5 ? Shares[AIntensity - 1] : Shares[0]);
}

// The designed sizes of the previews: four cells and one cell.
constexpr int FourCellWidth = 253;
constexpr int PreviewHeight = 34;
constexpr int OneCellWidth = 40;

// APaint is passed on and not called here, so the constructor can hand over lambdas that use
// members it initialises later. With the designed sizes four cells are (253 - 5) / 4 = 62 wide and
// the box is 4 * 62 + 5 = 253. PaintCells repeats this division from the box width, so the two
// have to change together.
QWidget* Preview(QWidget* AParent, const char* AName, int ADesignWidth, int ACells,
                 std::function<void(QPainter&, const QRect&)> APaint) {
    auto* box = new TPaintBox(AParent, AName, std::move(APaint));
    // four cells: (width - 5) / 4 wide, the box four cells plus 5; one cell: the box one cell plus 2
    const int cell = ACells == 4 ? (ADesignWidth - 5) / 4 : ADesignWidth - 2;
    box->setFixedSize(ACells == 4 ? 4 * cell + 5 : cell + 2, PreviewHeight);
    return box;
}

// The extra fill takes the three Sgn12 kinds and the overlay slots the two SgnAdd kinds, while the
// main slots 1 to 4 take any kind. SgnNull passes for all nine slots.
bool SlotTakesKind(int ASlot, TSgnDrawType AKind) {
    using enum TSgnDrawType;
    if (ASlot == 5) return AKind == SgnNull || AKind == Sgn12a || AKind == Sgn12b || AKind == Sgn12c;
    if (ASlot >= 6) return AKind == SgnNull || AKind == SgnAddA || AKind == SgnAddB;
    return true;
}

} // namespace

// The slots must come in ascending order, because two signs count as adjacent when the second slot
// is the first plus one: {2, 3} gives 50% and 50%, {1, 3} and {1, 4} give 75% and 25%. No filled
// slot gives an empty list, and the caller then sets no intensity.
QList<quint8> MergedSignShares(const QList<int>& AFilledSlots) {
    switch (AFilledSlots.size()) {
    case 1: return {1};
    case 2: return AFilledSlots[1] == AFilledSlots[0] + 1 ? QList<quint8>{3, 3} : QList<quint8>{2, 4};
    case 3: return {3, 4, 4};
    case 4: return {4, 4, 4, 4};
    default: return {};
    }
}

TQFRM_MergedSign::TQFRM_MergedSign(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), RBRaster(Named<TQuarvoRadioButton>(this, "RBRaster")),
      RBVector(Named<TQuarvoRadioButton>(this, "RBVector")),
      CBSignTabs(Named<TQuarvoCBDropDownList>(this, "CBSignTabs")), TheSignBox(Named<TSignBox>(this, "TheSignBox")),
      RB1(Named<TQuarvoRadioButton>(this, "RB1")), RB2(Named<TQuarvoRadioButton>(this, "RB2")),
      RB3(Named<TQuarvoRadioButton>(this, "RB3")), RB4(Named<TQuarvoRadioButton>(this, "RB4")),
      PrevGridMain(Preview(this, "PrevGridMain", FourCellWidth, 4,
                           [this](QPainter& P, const QRect& R) { PaintCells(P, R, 1, 4); })),
      RBZ(Named<TQuarvoRadioButton>(this, "RBZ")),
      PrevGridNeben(Preview(this, "PrevGridNeben", OneCellWidth, 1,
                            [this](QPainter& P, const QRect& R) { PaintCells(P, R, 5, 1); })),
      CHZus(Named<TQuarvoCheckBox>(this, "CHZus")), LBOv(Named<TQuarvoLabel>(this, "LBOv")),
      RBO1(Named<TQuarvoRadioButton>(this, "RBO1")), RBO2(Named<TQuarvoRadioButton>(this, "RBO2")),
      RBO3(Named<TQuarvoRadioButton>(this, "RBO3")), RBO4(Named<TQuarvoRadioButton>(this, "RBO4")),
      PrevGridOverlay(Preview(this, "PrevGridOverlay", FourCellWidth, 4,
                              [this](QPainter& P, const QRect& R) { PaintCells(P, R, 6, 4); })),
      BTReset(Named<TQuarvoButton>(this, "BTReset")), FSlotGroup(new QButtonGroup(this)) {
    // The texts, the library list and the picker layout are fixed for the life of the page; what
    // depends on the object waits for SetupEdits. Without a sign registry the library list stays
    // empty.
    RBRaster->setText(GetText(1072));
    RBVector->setText(GetText(1073));
    if (const TSGN_SgnReg* registry = SignRegistry()) CBSignTabs->addItems(registry->SignLibList().ToQStringList());
    TheSignBox->SetColRowCnt(4, 2);
    TheSignBox->SetShowNames(true);
    // the picker lays its grid out in the height it is given
    TheSignBox->setMinimumHeight(120);
    RBZ->setText(GetTextColon(3087));
    CHZus->setText(GetText(1074));
    LBOv->setText(GetTextColon(4079));
    int number = 1;
    for (TQuarvoRadioButton* button : {RBO1, RBO2, RBO3, RBO4})
        button->setText(QString::number(number++) + QLatin1Char('.'));
    BTReset->setText(GetText(4694));
    // the kind and the work are two groups of their own
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(RBRaster);
    kinds->addButton(RBVector);
    // The nine slot buttons stand in three rows but form one exclusive group, so one pick has one
    // target. Checking RB1 in code therefore also releases an extra fill or overlay button that
    // was checked before. The buttons have no click handler; TargetSlot reads them when a sign is
    // picked.
    for (TQuarvoRadioButton* button : SlotButtons()) FSlotGroup->addButton(button);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    auto* kind = new QGridLayout;
    kind->addWidget(RBRaster, 0, 0);
    kind->addWidget(RBVector, 1, 0);
    kind->addWidget(CBSignTabs, 1, 1);
    kind->setColumnStretch(1, 1);
    column->addLayout(kind);
    column->addWidget(TheSignBox);
    auto* mains = new QHBoxLayout;
    for (TQuarvoRadioButton* button : {RB1, RB2, RB3, RB4}) mains->addWidget(button);
    mains->addStretch(1);
    column->addLayout(mains);
    column->addWidget(PrevGridMain);
    auto* extra = new QHBoxLayout;
    extra->addWidget(RBZ);
    extra->addWidget(PrevGridNeben);
    extra->addWidget(CHZus);
    extra->addStretch(1);
    column->addLayout(extra);
    auto* overlays = new QHBoxLayout;
    overlays->addWidget(LBOv);
    for (TQuarvoRadioButton* button : {RBO1, RBO2, RBO3, RBO4}) overlays->addWidget(button);
    overlays->addStretch(1);
    column->addLayout(overlays);
    column->addWidget(PrevGridOverlay);
    column->addWidget(BTReset, 0, Qt::AlignLeft);
    column->addStretch(1);
    FitHeight(this);

    // The picker is also positioned by code, in SetupEdits and KindClick. Without the FInSetup
    // check a change signal raised there would store the shown sign as a new pick into the checked
    // slot.
    connect(TheSignBox, &TSignBox::SgnChange, this, [this] {
        if (!FInSetup) GuardedCall([this] { PickSign(); });
    });
    OnClick(this, RBRaster, FInSetup, [this] { KindClick(false); });
    OnClick(this, RBVector, FInSetup, [this] { KindClick(true); });
    OnIndex(this, CBSignTabs, FInSetup, [this] { SignTabsChange(); });
    OnClick(this, BTReset, FInSetup, [this] { ResetClick(); });
    // the check box stores whenever it is clicked
    connect(CHZus, &QAbstractButton::clicked, this, [this] { GuardedCall([this] { StoreAndRefresh(); }); });
}

TQClass_MergedSign* TQFRM_MergedSign::MergedSign() const {
    return dynamic_cast<TQClass_MergedSign*>(FPropQuarvo);
}

bool TQFRM_MergedSign::IsVector() const {
    return RBVector->isChecked();
}

// A raster pattern has a single sign, so RB1 is checked before the other slots are disabled;
// otherwise TargetSlot could still report a disabled slot and the pick would miss WorkSgnR[0].
// Callers hold FInSetup while this runs.
void TQFRM_MergedSign::SetKindState(bool AVector) {
    CBSignTabs->setEnabled(AVector);
    TheSignBox->SetSgnStyle(AVector ? TSignStyle::sbsVector : TSignStyle::sbsBitMap);
    if (!AVector) RB1->setChecked(true);
    for (QWidget* control : std::initializer_list<QWidget*>{RB2, RB3, RB4, RBZ, CHZus, LBOv, RBO1, RBO2, RBO3, RBO4})
        control->setEnabled(AVector);
}

void TQFRM_MergedSign::SetupEdits() {
    const TQClass_MergedSign* sign = MergedSign();
    if (!sign) return;
    InSetup(FInSetup, [&] {
        const QString table = sign->SignTab();
        SelectLibrary(CBSignTabs, table);
        TheSignBox->SetSignTable(table);
        // Both arrays are emptied, though one is filled below, so that picks from a previously
        // shown object cannot come back when the user switches the kind.
        WorkSgnR.fill(0);
        WorkSgnV.fill(0);
        // a stored extra fill of intensity 1 is "very": a store then keeps it
        CHZus->setChecked(sign->HelpSign() && sign->HelpSign()->Intensity() == 1);
        if (sign->SignType() == TQLBT_FillType::FTQL_Brush) {
            WorkSgnR[0] = sign->MainSign(1)->Index();
            RBRaster->setChecked(true);
            SetKindState(false);
            TheSignBox->SetSgnIndex(WorkSgnR[0]);
        } else {
            const int count = sign->MainSignC();
            for (int k = 1; k <= count; ++k) {
                int slot = k;
                // Stored signs are packed and carry no slot, so the gap between two signs is
                // recovered from the share. Intensities 3 and 3 go to slots 1 and 2; intensities 2
                // and 4 go to slots 1 and 3, which MergedSignShares turns into 2 and 4 again. A
                // pair picked in slots 2 and 4 thus reappears in slots 1 and 3.
                if (count == 2 && k == 2 && sign->MainSign(2)->Intensity() != 3) slot = 3;
                WorkSgnV[size_t(slot - 1)] = sign->MainSign(k)->Index();
            }
            WorkSgnV[4] = sign->HelpSign() ? sign->HelpSign()->Index() : 0;
            for (int k = 1; k <= 4; ++k) WorkSgnV[size_t(4 + k)] = sign->GetAddSign(k);
            RBVector->setChecked(true);
            SetKindState(true);
            TheSignBox->SetSgnIndex(GetSignIndexByNumber(table, WorkSgnV[0]));
        }
        RefreshShareCaptions();
    });
    for (QWidget* preview : {PrevGridMain, PrevGridNeben, PrevGridOverlay}) preview->update();
}

void TQFRM_MergedSign::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Help mode shows the vector kind with the default library and touches no object; leaving the
    // mode restores nothing here.
    InSetup(FInSetup, [&] {
        RBVector->setChecked(true);
        SelectLibrary(CBSignTabs, DefaultSignLibDescriptor);
        TheSignBox->SetSignTable(DefaultSignLibDescriptor);
        TheSignBox->SetSgnStyle(TSignStyle::sbsVector);
    });
}

int TQFRM_MergedSign::TargetSlot() const {
    const auto buttons = SlotButtons();
    // The order of SlotButtons is the slot numbering: RBZ at position 4 is slot 5 and RBO1 at
    // position 5 is slot 6, the same offsets the work arrays use.
    for (size_t slot = 0; slot < buttons.size(); ++slot)
        if (buttons[slot]->isChecked()) return int(slot) + 1;
    return 1;
}

void TQFRM_MergedSign::PickSign() {
    TQClass_MergedSign* sign = MergedSign();
    if (!sign) return;
    const int slot = TargetSlot();
    const int index = TheSignBox->SgnIndex();
    if (!IsVector()) {
        WorkSgnR[size_t(slot - 1)] = index;
    } else {
        const QString table = sign->SignTab();
        const TSGN_SgnReg* registry = SignRegistry();
        // Without a registry the kind counts as SgnNull, which SlotTakesKind accepts for each
        // slot. A refused sign changes no slot, yet the store and the 201 below still follow.
        const TSgnDrawType kind = registry ? registry->GetSignType(table, index) : TSgnDrawType::SgnNull;
        // a sign of a kind the slot does not take leaves it as it is
        if (SlotTakesKind(slot, kind)) WorkSgnV[size_t(slot - 1)] = GetSignNumberByIndex(table, index);
    }
    StoreAndRefresh();
}

// Switching the kind leaves both work arrays alone, so going to raster and back brings the vector
// picks back while the same object is shown. StoreAndRefresh reads the kind from RBVector and not
// from AVector, so the radio button must already be in its new state when this is called.
void TQFRM_MergedSign::KindClick(bool AVector) {
    TQClass_MergedSign* sign = MergedSign();
    if (!sign) return;
    sign->SetSignType(AVector ? TQLBT_FillType::FTQL_Vector : TQLBT_FillType::FTQL_Brush);
    {
        const ScopedValue<bool> guard(FInSetup, true);
        SetKindState(AVector);
        TheSignBox->SetSgnIndex(AVector ? GetSignIndexByNumber(sign->SignTab(), WorkSgnV[0]) : WorkSgnR[0]);
    }
    StoreAndRefresh();
}

void TQFRM_MergedSign::SignTabsChange() {
    TQClass_MergedSign* sign = MergedSign();
    if (!sign) return;
    LoadChosenLibrary(CBSignTabs, sign->SignTab(), FInSetup, [&](const QString& ATable) {
        LoadSignLib(ATable, false);
        sign->SetSignTab(ATable);
    });
    // Sign numbers belong to one library, so the vector picks are dropped before anything is
    // stored under the new table.
    WorkSgnV.fill(0);
    {
        const ScopedValue<bool> guard(FInSetup, true);
        TheSignBox->SetSignTable(sign->SignTab());
        // This has to precede KindClick, whose store looks at RBVector to choose the array.
        RBVector->setChecked(true);
    }
    KindClick(true);
    const ScopedValue<bool> guard(FInSetup, true);
    // KindClick(true) leaves the slot selection alone, so the next pick is directed to main slot 1
    // here.
    RB1->setChecked(true);
}

void TQFRM_MergedSign::ResetClick() {
    TQClass_MergedSign* sign = MergedSign();
    if (!sign) return;
    sign->Clear();
    // The cleared object must be read into the work arrays before the store, or StoreAndRefresh
    // would write the old picks straight back.
    SetupEdits();
    StoreAndRefresh();
}

// The signs are stored before the captions are refreshed, because the captions show the
// intensities that StoreMainSigns has just set. The change is posted last, when object and page
// agree.
void TQFRM_MergedSign::StoreAndRefresh() {
    if (!MergedSign()) return;
    StoreMainSigns();
    StoreColors();
    RefreshShareCaptions();
    for (QWidget* preview : {PrevGridMain, PrevGridNeben, PrevGridOverlay}) preview->update();
    PropertyChange(201);
}

// Needs an object; StoreAndRefresh checks that. All four main signs are zeroed first, as packing
// rewrites just the leading ones. With slots 2 and 4 filled, main sign 1 receives slot 2 and main
// sign 2 receives slot 4; they are not adjacent, so the intensities become 2 and 4.
void TQFRM_MergedSign::StoreMainSigns() {
    TQClass_MergedSign* sign = MergedSign();
    const TMergedWorkSgn& work = IsVector() ? WorkSgnV : WorkSgnR;
    for (int k = 1; k <= 4; ++k) sign->MainSign(k)->SetIndex(0);
    QList<int> filled;
    for (int slot = 1; slot <= 4; ++slot)
        if (work[size_t(slot - 1)] != 0) {
            filled << slot;
            sign->MainSign(int(filled.size()))->SetIndex(quint16(work[size_t(slot - 1)]));
        }
    // For a raster pattern the intensities, the extra fill and the overlay signs of the object
    // keep what they held.
    if (!IsVector()) return;
    const QList<quint8> shares = MergedSignShares(filled);
    for (int k = 0; k < shares.size(); ++k) sign->MainSign(k + 1)->SetIntensity(shares[k]);
    if (TQClass_SingleSign* help = sign->HelpSign()) {
        help->SetIndex(quint16(WorkSgnV[4]));
        help->SetIntensity(CHZus->isChecked() ? 1 : 2);
    }
    // Overlay signs are not packed: slots 6 to 9 go to add signs 1 to 4 with their gaps, so
    // SetupEdits finds them in the same places.
    for (int k = 1; k <= 4; ++k) sign->SetAddSign(k, quint16(WorkSgnV[size_t(4 + k)]));
}

// The colours follow the sign in main slot 1 until the user has defined colours of their own,
// which are never overwritten here. A raster pattern, a missing registry or an unknown sign gives
// white behind and black in front. Outside a graphic sign there are no colours to set.
void TQFRM_MergedSign::StoreColors() {
    const TQClass_MergedSign* sign = MergedSign();
    const auto* graphicSign = dynamic_cast<const TQClass_GraphicSign*>(sign->ParentQuarvo);
    TQClass_SignColors* colors = graphicSign ? graphicSign->Colors() : nullptr;
    if (!colors || colors->UserDefined()) return;
    const TSGN_SgnReg* registry = SignRegistry();
    const TQClass_BasicSign* first =
        IsVector() && registry ? registry->GetSignByNumber(sign->SignTab(), WorkSgnV[0]) : nullptr;
    colors->SetBackColor(first ? quint32(first->BKColor()) : 0xFFFFFFu);
    colors->SetSignColor(first ? quint32(first->SYColor()) : 0u);
}

void TQFRM_MergedSign::RefreshShareCaptions() {
    const TQClass_MergedSign* sign = MergedSign();
    const TMergedWorkSgn& work = IsVector() ? WorkSgnV : WorkSgnR;
    const std::array<TQuarvoRadioButton*, 4> mains = {RB1, RB2, RB3, RB4};
    const bool none = std::all_of(work.begin(), work.begin() + 4, [](int AValue) { return AValue == 0; });
    // Counts the packed main signs and advances at filled slots alone. With slots 1 and 3 filled,
    // slot 3 shows the intensity of main sign 2. An entirely empty pattern shows 100% at slot 1
    // and 0% at the others.
    int stored = 1;
    for (size_t slot = 0; slot < mains.size(); ++slot) {
        if (none) mains[slot]->setText(ShareCaption(slot == 0 ? 1 : 5));
        else if (work[slot] == 0 || !sign) mains[slot]->setText(ShareCaption(5));
        else mains[slot]->setText(ShareCaption(sign->MainSign(stored++)->Intensity()));
    }
}

int TQFRM_MergedSign::PreviewIndex(int ASlot) const {
    const TQClass_MergedSign* sign = MergedSign();
    if (!sign) return -1;
    // Raster entries are library positions already and need no translation; slots 5 to 9 do not
    // exist for that kind and yield 0.
    if (!IsVector()) return ASlot <= 4 ? WorkSgnR[size_t(ASlot - 1)] : 0;
    const int number = WorkSgnV[size_t(ASlot - 1)];
    return number != 0 ? GetSignIndexByNumber(sign->SignTab(), number) : -1;
}

void TQFRM_MergedSign::PaintCells(QPainter& APainter, const QRect& ARect, int AFirstSlot, int ACount) const {
    const TGRF_UserPalettesREG* palettes = UserPalettesREG();
    if (!palettes) return;
    // At the designed width the four cells start at x = 1, 63, 125 and 187, each 62 wide; a single
    // cell starts at 1 and is 38 wide.
    const int cellWidth = ACount == 4 ? (ARect.width() - 5) / 4 : ARect.width() - 2;
    const QString table = MergedSign() ? MergedSign()->SignTab() : QString();
    const TSignStyle style = IsVector() ? TSignStyle::sbsVector : TSignStyle::sbsBitMap;
    for (int cell = 0; cell < ACount; ++cell)
        palettes->DrawCell(&APainter, style, table, QString(), QString(), PreviewIndex(AFirstSlot + cell), true,
                           QRect(1 + cell * cellWidth, 1, cellWidth, ARect.height() - 2));
}

} // namespace quarvo
