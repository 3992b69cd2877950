/*
 * Keeps a tree list in step with the layers of a graphic. FillTree makes the nodes, each holding a
 * plain pointer to its layer, and the click handlers get the layer back from the node, change it
 * and report that through PropertyChange. Handlers that change the set or a name rebuild the tree
 * and find their layer again by pointer, while a change of marks rewrites just the cells of its
 * node. FInSetup is the shared latch: while it is set, filling boxes and cells is not taken for
 * user input. The properties dialog at the end writes into the layer it was given, so adding hands
 * it a temporary layer and renaming the real one.
 */
#include "pages/graphic/TQFRM_Layers.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyleOptionHeader>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace quarvo {

namespace {

// Tested before the add dialog opens: with 254 layers one more can be added, with 255 the request
// ends in a message.
constexpr int MaxLayers = 255;
constexpr int CurrentLayerImage = 14;
// The images of the option columns, cell values 0, 1 and 2.
const std::vector<int> OptionImages{195, 354, 189};

// Gives null for a null node and for data that is not a layer, so callers need a single test on
// the result.
TQClass_Layer* LayerOf(const TQuarvoCxTreeListNode* ANode) {
    return ANode ? dynamic_cast<TQClass_Layer*>(ANode->Data()) : nullptr;
}

const TMsgDlgButtons YesNo{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};

// The layer list's header: the printer, screen and quick-setting columns show their option's image as caption.
class TLayerListHeader : public QHeaderView {
public:
    explicit TLayerListHeader(QWidget* AParent) : QHeaderView(Qt::Horizontal, AParent) {}

protected:
    // Maps the column to its option: column 1 gives option 0 and image 195, column 3 gives option
    // 2 and image 189. Column 0 gives -1 and column 4 gives 3; both leave below with the plain
    // style of the base class.
    void initStyleOptionForIndex(QStyleOptionHeader* AOption, int ALogicalIndex) const override {
        QHeaderView::initStyleOptionForIndex(AOption, ALogicalIndex);
        const int Option = ALogicalIndex - TQFRM_Layers::ColPrinter;
        if (Option < 0 || Option >= int(OptionImages.size()) || !PropertyImages) return;
        const int Image = OptionImages[size_t(Option)];
        // With an image list too short for the index the column keeps its plain header instead of
        // reading past the end.
        if (Image >= PropertyImages->size()) return;
        AOption->icon = PropertyImages->at(Image);
        AOption->iconAlignment = Qt::AlignCenter;
    }
};

} // namespace

QUARVO_FRAME_CLASS_IMPL(TQFRM_Layers)

TQFRM_Layers::TQFRM_Layers(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    resize(300, 380);
    auto* Column = new QVBoxLayout(this);
    Column->setContentsMargins(0, 0, 0, 0);
    Column->setSpacing(0);
    PNTop = new TQuarvoPanel(this);
    PNTop->setObjectName(QStringLiteral("PNTop"));
    Column->addWidget(PNTop, 1);
    auto* Row = new QHBoxLayout(PNTop);
    // the tree at 6, 11, 35, 6 with the buttons in the right margin
    Row->setContentsMargins(6, 11, 5, 6);
    Row->setSpacing(6);
    TreeLayers = new TQuarvoCxTreeList(PNTop);
    TreeLayers->setObjectName(QStringLiteral("TreeLayers"));
    // The tree view takes ownership of the header. It has to be in place before the section modes
    // below are set, because they belong to the header object and would be lost with a later
    // exchange.
    TreeLayers->setHeader(new TLayerListHeader(TreeLayers));
    TreeLayers->SimpleView();
    TreeLayers->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TreeLayers->setRootIsDecorated(false);
    TreeLayers->Root()->SetCheckGroup(true);
    TreeLayers->AddColumn(2051, 100);
    TreeLayers->AddImageColumn(QString(), 25, OptionImages);
    TreeLayers->AddImageColumn(QString(), 25, OptionImages);
    TreeLayers->AddImageColumn(QString(), 25, OptionImages);
    TreeLayers->AddColumn(1408, 33);
    // A section's mode can be set only once its column exists, so this follows the AddColumn
    // calls. The mark columns keep their width and the name column takes what is left, which is
    // why the last section must not stretch as well.
    for (int c = ColPrinter; c <= ColQuickSetting; ++c) TreeLayers->header()->setSectionResizeMode(c, QHeaderView::Fixed);
    TreeLayers->header()->setSectionResizeMode(ColName, QHeaderView::Stretch);
    TreeLayers->header()->setStretchLastSection(false);
    TreeLayers->OnGetCellStyle = [this](const TQuarvoCxTreeListNode&, int AColumn, TQuarvoCxTreeList::TCellStyle& S) {
        switch (AColumn) {
        case ColPrinter: S.Hint = GetText(2615); break;
        case ColScreen: S.Hint = GetText(4136); break;
        case ColQuickSetting: S.Hint = GetText(3623); break;
        case ColObjects:
            if (FIsAdvanced) S.Hint = GetText(1408);
            break;
        default: break;
        }
    };
    Row->addWidget(TreeLayers, 1);
    auto* Buttons = new QVBoxLayout;
    Buttons->setSpacing(2);
    Row->addLayout(Buttons);
    // The click handler holds a copy of AClick because it lives on after this constructor has
    // returned.
    const auto MakeButton = [&](const char* AName, quint16 AHint, int AImage, auto AClick) {
        auto* B = new TQuarvoSpeedButton(PNTop);
        B->setObjectName(QLatin1String(AName));
        B->QuarvoSetup(0, 0, 0, 0, AHint, AImage, [this, AClick](QWidget*) { GuardedCall([&] { AClick(); }); });
        Buttons->addWidget(B);
        return B;
    };
    SB_Add = MakeButton("SB_Add", 1088, 154, [this] { SB_AddClick(); });
    SB_Delete = MakeButton("SB_Delete", 1086, 93, [this] { SB_DeleteClick(); });
    SB_ActLayer = MakeButton("SB_ActLayer", 3104, CurrentLayerImage, [this] { SB_ActLayerClick(); });
    SB_Rename = MakeButton("SB_Rename", 2494, 33, [this] { SB_RenameClick(); });
    // Both buttons share one handler; the code alone, 258 or 259, tells the receiver the
    // direction.
    SB_Forward = MakeButton("SB_Forward", 1535, 663, [this] { MoveLayerClick(258); });
    SB_Backward = MakeButton("SB_Backward", 1536, 664, [this] { MoveLayerClick(259); });
    SB_Zoom = MakeButton("SB_Zoom", 4461, 570, [this] { SB_ZoomClick(); });
    SB_Advanced = MakeButton("SB_Advanced", 1433, 45, [this] { SB_AdvancedClick(); });
    // the invisible partner that is down while the extended settings are hidden
    SB_AdvancedOff = new TQuarvoSpeedButton(PNTop);
    SB_AdvancedOff->setObjectName(QStringLiteral("SB_AdvancedOff"));
    SB_AdvancedOff->hide();
    // Both buttons belong to group 1, so SB_AdvancedClick can release SB_Advanced by checking the
    // hidden partner.
    SB_Advanced->SetGroupIndex(1);
    SB_AdvancedOff->SetGroupIndex(1);
    SB_AdvancedOff->setChecked(true);
    Buttons->addStretch(1);

    PNLegend = new TQuarvoPanel(this);
    PNLegend->setObjectName(QStringLiteral("PNLegend"));
    Column->addWidget(PNLegend);
    auto* Legend = new QVBoxLayout(PNLegend);
    Legend->setContentsMargins(6, 2, 6, 6);
    // An image index of -1, a missing image list or one that is too short leads to the text mark.
    // The two rows with an image pass an empty text, so without their image the mark cell stays
    // blank.
    const auto LegendRow = [&](int AImage, const QString& AMark, quint16 AText) {
        auto* Line = new QHBoxLayout;
        auto* Mark = new TQuarvoLabel(PNLegend);
        Mark->setFixedWidth(22);
        Mark->setAlignment(Qt::AlignCenter);
        if (AImage >= 0 && PropertyImages && PropertyImages->size() > AImage)
            Mark->setPixmap(PropertyImages->at(AImage).pixmap(16, 16));
        else
            Mark->SetCaption(AMark);
        auto* Text = new TQuarvoLabel(PNLegend);
        Text->SetCaption(GetText(AText));
        Line->addWidget(Mark);
        Line->addWidget(Text, 1);
        Legend->addLayout(Line);
    };
    LegendRow(17, QString(), 3105);
    LegendRow(CurrentLayerImage, QString(), 3106);
    LegendRow(-1, QStringLiteral("47"), 3107);
    Legend->addWidget(new TQuarvoBevel(PNLegend));
    CBAllLayers = new TQuarvoCheckBox(PNLegend);
    CBAllLayers->setObjectName(QStringLiteral("CBAllLayers"));
    CBAllLayers->setText(GetText(3110));
    Legend->addWidget(CBAllLayers);

    connect(TreeLayers, &TQuarvoCxTreeList::NodeCheckChanged, this,
            [this](TQuarvoCxTreeListNode* Node) { GuardedCall([&] { NodeChecked(Node); }); });
    connect(TreeLayers, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& Index) { GuardedCall([&] { TreeDoubleClick(Index); }); });
    // The connection is to the selection model the tree has now; setting another model on the tree
    // would bring a new one and need a new connection. During a refill the latch keeps
    // UpdateButtons from running for each node that goes or comes.
    connect(TreeLayers->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!FInSetup) UpdateButtons();
    });
    // Qt sends clicked for a user's click but not for setChecked, so loading the box in SetupEdits
    // does not come back here as a change.
    connect(CBAllLayers, &QCheckBox::clicked, this, [this] {
        if (FInSetup) return;
        GuardedCall([&] {
            if (TQClass_GraphicLayers* L = GraphicLayers()) {
                L->SetUseAllLayers(CBAllLayers->isChecked());
                PropertyChange(273);
            }
        });
    });
    ShowAdvancedColumns();
    UpdateButtons();
    // From here on the handlers take changes as user input, so this stays the last step of the
    // constructor.
    FInSetup = false;
}

TQFRM_Layers::~TQFRM_Layers() {
    // the nodes point at the layers
    TreeLayers->Clear();
}

// Looked up afresh at each call, so no second pointer has to be kept in step with the frame's
// object. The result is null when there is no object or it is of another class, and the handlers
// then do nothing.
TQClass_GraphicLayers* TQFRM_Layers::GraphicLayers() const {
    return dynamic_cast<TQClass_GraphicLayers*>(GetPropertyClassObject());
}

TQClass_Layers* TQFRM_Layers::Layers() const {
    TQClass_GraphicLayers* L = GraphicLayers();
    return L ? L->Layers() : nullptr;
}

// A null layer counts as not special, so a caller that needs an ordinary layer has to test the
// pointer too, as UpdateButtons does.
bool TQFRM_Layers::IsSpecial(const TQClass_Layer* ALayer) const {
    return ALayer && (ALayer->SectionObjectLayer() || ALayer->SitePlanLayer() || ALayer->EmbeddedLayoutLayer());
}

// The base call comes first because FillTree finds the layer set through the object stored there.
// The elements are counted before the tree is filled because AddLayerNode copies ObjCount into the
// cell as text, and that text does not follow a later count.
void TQFRM_Layers::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    TQ3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TheGraphic = AProperty ? AProperty->GetParentClass<TQClass_Graphic>() : nullptr;
    if (TheGraphic) TheGraphic->CountLayerElements();
    FillTree();
}

// The image of the current layer takes precedence over the layer's own. The current layer is known
// by its number, so the result is right only after SetActLayer has run.
void TQFRM_Layers::SetNodeImage(TQuarvoCxTreeListNode* ANode) const {
    const TQClass_Layer* Layer = LayerOf(ANode);
    const TQClass_GraphicLayers* L = GraphicLayers();
    if (!Layer) return;
    ANode->SetImageIndex(L && Layer->Number() == L->ActLayer() ? CurrentLayerImage : Layer->GetImageIndex());
}

// A cell value is an index into OptionImages, and an invalid QVariant leaves the cell empty. The
// printer and screen options are stored as negatives: NoPrinter false, NoScreen true and
// QuickSetting true give 0, empty and 2, that is image 195, none and image 189.
void TQFRM_Layers::SetNodeMarks(TQuarvoCxTreeListNode* ANode) const {
    const TQClass_Layer* Layer = LayerOf(ANode);
    if (!Layer) return;
    ANode->SetValues(ColPrinter, Layer->NoPrinter() ? QVariant() : QVariant(0));
    ANode->SetValues(ColScreen, Layer->NoScreen() ? QVariant() : QVariant(1));
    ANode->SetValues(ColQuickSetting, Layer->QuickSetting() ? QVariant(2) : QVariant());
}

// The caller must hold FInSetup, as FillTree does; otherwise SetChecked could be taken by
// NodeChecked for a user's choice and post a change for each layer.
void TQFRM_Layers::AddLayerNode(TQClass_Layer* ALayer) {
    TQuarvoCxTreeListNode* Node = TreeLayers->AddItem();
    Node->SetData(ALayer);
    Node->SetTexts(ColName, ALayer->Name());
    Node->SetChecked(ALayer->Visible());
    Node->SetTexts(ColObjects, QString::number(ALayer->ObjCount));
    SetNodeMarks(Node);
    SetNodeImage(Node);
}

// Rebuilds the whole list, so node pointers from before the call are dead and the selection is
// gone. Callers that want to keep a selection remember the layer and call SelectLayerNode
// afterwards.
void TQFRM_Layers::FillTree() {
    const ScopedValue<bool> Setup(FInSetup, true);
    TreeLayers->BeginUpdate();
    TreeLayers->Clear();
    if (TQClass_Layers* List = Layers()) {
        // Sorting once before the passes is enough: each pass walks the list in the same order, so
        // the sort order holds within each group.
        List->SortUp(false);
        const std::array<qint32, 4> Passes{0, TQClass_Layer::OptionSectionObjectLayer,
                                           TQClass_Layer::OptionSitePlanLayer,
                                           TQClass_Layer::OptionEmbeddedLayoutLayer};
        for (qint32 Pass : Passes)
            for (int i = 0; i < List->Count(); ++i) {
                TQClass_Layer* Layer = List->LayerAt(i);
                if (!Layer) continue;
                // Pass 0 stands for the ordinary layers and is no option. A layer that is both
                // section-object and site-plan layer fails pass 0, is taken in the second pass and
                // is held back in the third by Earlier.
                const bool Takes = Pass == 0 ? !IsSpecial(Layer) : Layer->HasOption(Pass);
                // a layer of two special kinds shows once, in its first pass
                const bool Earlier = (Pass == TQClass_Layer::OptionSitePlanLayer && Layer->SectionObjectLayer()) ||
                                     (Pass == TQClass_Layer::OptionEmbeddedLayoutLayer &&
                                      (Layer->SectionObjectLayer() || Layer->SitePlanLayer()));
                if (Takes && !Earlier) AddLayerNode(Layer);
            }
    }
    TreeLayers->EndUpdate();
}

// Here the button decides and FIsAdvanced follows it. That also ends the state of the help mode,
// which sets the flag to true without touching the button.
void TQFRM_Layers::SetupEdits() {
    const ScopedValue<bool> Setup(FInSetup, true);
    if (TQClass_GraphicLayers* L = GraphicLayers()) CBAllLayers->setChecked(L->UseAllLayers());
    UpdateButtons();
    FIsAdvanced = SB_Advanced->isChecked();
    ShowAdvancedColumns();
}

// Hides or shows columns 1 to 3 together; the name and the element count stay visible in both
// states.
void TQFRM_Layers::ShowAdvancedColumns() {
    for (int c = ColPrinter; c <= ColQuickSetting; ++c) TreeLayers->setColumnHidden(c, !FIsAdvanced);
}

TQClass_Layer* TQFRM_Layers::SelectedLayer() const {
    return LayerOf(TreeLayers->Selected());
}

// Compares pointers, not names or numbers, so it still finds a layer that was just renamed or
// sorted elsewhere. The test on ALayer keeps a null argument from matching a node that carries no
// data.
TQuarvoCxTreeListNode* TQFRM_Layers::NodeOfLayer(const TQClass_Layer* ALayer) const {
    for (TQuarvoCxTreeListNode* Node : TreeLayers->AllNodes())
        if (ALayer && Node->Data() == ALayer) return Node;
    return nullptr;
}

// The tree allows extended selection, so the old selection is cleared first; otherwise
// SelectedLayer would not find exactly one node. A layer without a node leaves the selection as it
// is.
void TQFRM_Layers::SelectLayerNode(const TQClass_Layer* ALayer) {
    if (TQuarvoCxTreeListNode* Node = NodeOfLayer(ALayer)) {
        TreeLayers->clearSelection();
        Node->SetSelected(true);
        TreeLayers->setCurrentIndex(TreeLayers->IndexOfNode(Node));
    }
}

// Has to run after each change of the selection or of the current layer. Renaming and making
// current need an ordinary layer, moving is closed only to embedded-layout layers, and zooming is
// open to any selected layer. If the current layer is number 3 and layer 3 is selected,
// SB_ActLayer is off.
void TQFRM_Layers::UpdateButtons() {
    const TQClass_Layer* Layer = SelectedLayer();
    const TQClass_GraphicLayers* L = GraphicLayers();
    const bool Ordinary = Layer && !IsSpecial(Layer);
    SB_Delete->setEnabled(Ordinary);
    SB_Rename->setEnabled(Ordinary);
    SB_ActLayer->setEnabled(Ordinary && L && Layer->Number() != L->ActLayer());
    SB_Forward->setEnabled(Layer && !Layer->EmbeddedLayoutLayer());
    SB_Backward->setEnabled(Layer && !Layer->EmbeddedLayoutLayer());
    SB_Zoom->setEnabled(Layer != nullptr);
}

// Used after a deletion and after a change of visibility; without a graphic or its object list
// there is nothing to refresh.
void TQFRM_Layers::RefreshElementNodes() const {
    if (TheGraphic && TheGraphic->GraphicObjects()) TheGraphic->GraphicObjects()->TreeViewUI_RefreshChildNodes(false);
}

void TQFRM_Layers::SB_AddClick() {
    TQClass_Layers* List = Layers();
    if (!List) return;
    if (List->Count() >= MaxLayers) {
        MsgDlgResPos(1089, 1088, TMsgDlgType::mtWarning, GetCenterPos());
        return;
    }
    // The dialog writes into its layer on OK, so it works on a temporary one: on cancel the
    // function returns and the list has not been touched.
    auto Temporary = CreateRoot<TQClass_Layer>();
    Temporary->SetName(GetText(1084));
    if (!ExecuteLayerPropertiesDialog(List, Temporary.get(), SB_Add->PopupPos())) return;
    // The new layer takes only the name from this call; options and page visibility are copied one
    // by one. CreateVisTab follows the copying so that it finds the new layer with its final
    // settings.
    TQClass_Layer* Layer = List->AddNewLayer(Temporary->Name());
    Layer->SetOptions(Temporary->Options());
    Layer->SetPageVisibility(Temporary->PageVisibility());
    List->CreateVisTab();
    FillTree();
    SelectLayerNode(Layer);
    TreeLayers->setFocus();
    UpdateButtons();
    // Posted last, when the list, the tree and the selection already show the new layer to whoever
    // reacts to the code.
    PropertyChange(270);
}

// The dialog edits the real layer, so after OK the changes are already in it. What remains is to
// sort again, as the name may have moved the layer, and to rebuild the tree. The layer pointer
// outlives the rebuild because FillTree replaces nodes, not layers.
void TQFRM_Layers::SB_RenameClick() {
    TQClass_Layers* List = Layers();
    TQClass_Layer* Layer = SelectedLayer();
    if (!List || !Layer || IsSpecial(Layer)) return;
    if (!ExecuteLayerPropertiesDialog(List, Layer, SB_Rename->PopupPos())) return;
    List->SortUp(false);
    List->CreateVisTab();
    FillTree();
    SelectLayerNode(Layer);
    UpdateButtons();
    PropertyChange(272);
}

void TQFRM_Layers::SB_DeleteClick() {
    TQClass_Layers* List = Layers();
    const TQClass_GraphicLayers* L = GraphicLayers();
    if (!List || !L) return;
    // The layers are gathered first, so the deletion below works on its own list and does not
    // depend on the nodes.
    std::vector<TQClass_Layer*> Chosen;
    for (TQuarvoCxTreeListNode* Node : TreeLayers->AllNodes())
        if (TQClass_Layer* Layer = LayerOf(Node); Layer && Node->Selected()) Chosen.push_back(Layer);
    if (Chosen.empty()) return;
    // Checks the whole choice before the first question. One refusal stops everything: if the
    // current layer is among three chosen ones, none of the three is deleted.
    for (const TQClass_Layer* Layer : Chosen) {
        quint16 Refusal = 0;
        if (Layer->Number() == L->ActLayer())
            Refusal = 3108;
        else if (Layer->SectionObjectLayer())
            Refusal = 4291;
        else if (Layer->SitePlanLayer())
            Refusal = 4348;
        if (Refusal) {
            MsgDlgResPos(Refusal, 1086, TMsgDlgType::mtInformation, GetCenterPos());
            return;
        }
    }
    if (MsgDlgButtonsRes(3109, 1732, YesNo, TMsgDlgBtn::mbNo, TMsgDlgType::mtConfirmation) != mrYes) return;
    bool Removed = false;
    for (TQClass_Layer* Layer : Chosen) {
        // Read before the deletion, since the layer must not be used once DeleteLayer has run.
        const int Number = Layer->Number();
        // A layer with elements needs a second consent. A No keeps this layer with its elements
        // and goes on to the next; after a Yes the elements go first, while their layer still
        // exists.
        if (Layer->ObjCount >= 1) {
            if (MsgDlgButtonsResFmt(1607, {Layer->Name(), Layer->ObjCount}, 1732, YesNo, TMsgDlgBtn::mbNo,
                                    TMsgDlgType::mtConfirmation) != mrYes)
                continue;
            if (TheGraphic) TheGraphic->OBJECTS_DeleteByLayer(Number);
        }
        List->DeleteLayer(Number);
        Removed = true;
    }
    // When each chosen layer was kept at the second question, nothing has changed and no code is
    // posted.
    if (!Removed) return;
    List->SortUp(false);
    // Must come before anything reads the tree again, as the old nodes still point at deleted
    // layers.
    FillTree();
    UpdateButtons();
    RefreshElementNodes();
    PropertyChange(271);
}

// Does nothing for a special layer or the one that is current already. Refusing an invisible layer
// here and refusing to hide the current one in NodeChecked together keep the current layer
// visible.
void TQFRM_Layers::MakeCurrent(TQClass_Layer* ALayer) {
    TQClass_GraphicLayers* L = GraphicLayers();
    if (!L || !ALayer || IsSpecial(ALayer) || ALayer->Number() == L->ActLayer()) return;
    if (!ALayer->Visible()) {
        MsgDlgResPos(1093, 1083, TMsgDlgType::mtWarning, GetCenterPos());
        return;
    }
    L->SetActLayer(ALayer->Number());
    // Two nodes change, the former current layer and the new one, so the images are simply set
    // again for the whole list.
    for (TQuarvoCxTreeListNode* Node : TreeLayers->AllNodes()) SetNodeImage(Node);
    PropertyChange(271);
    // The selection has not changed and sends no signal, so the button for the now current layer
    // has to be switched off from here.
    UpdateButtons();
}

void TQFRM_Layers::SB_ActLayerClick() {
    MakeCurrent(SelectedLayer());
}

// Moves nothing itself: it leaves the layer's number in the layer set and posts the code. The
// number must be stored first, so that the receiver of the code finds it.
void TQFRM_Layers::MoveLayerClick(quint16 ACode) {
    TQClass_GraphicLayers* L = GraphicLayers();
    const TQClass_Layer* Layer = SelectedLayer();
    if (!L || !Layer) return;
    L->SelectedLayer = Layer->Number();
    PropertyChange(ACode);
}

void TQFRM_Layers::SB_ZoomClick() {
    TQClass_GraphicLayers* L = GraphicLayers();
    const TQClass_Layer* Layer = SelectedLayer();
    if (!L || !Layer) return;
    // The same hand-over as for moving: the number is in place before code 267 goes out.
    L->ZoomToLayer = Layer->Number();
    PropertyChange(267);
}

// The flag is turned over here and not read from the button. On the way back the hidden partner is
// checked so that SB_Advanced does not stay down.
void TQFRM_Layers::SB_AdvancedClick() {
    if (FInSetup) return;
    FIsAdvanced = !FIsAdvanced;
    if (!FIsAdvanced) SB_AdvancedOff->setChecked(true);
    ShowAdvancedColumns();
}

void TQFRM_Layers::NodeChecked(TQuarvoCxTreeListNode* ANode) {
    TQClass_Layer* Layer = LayerOf(ANode);
    const TQClass_GraphicLayers* L = GraphicLayers();
    if (FInSetup || !Layer || !L) return;
    // The current layer cannot be hidden. The box is already unchecked at this point, so it is
    // checked again, with the latch set to keep that from arriving here as a new change.
    if (!ANode->Checked() && Layer->Number() == L->ActLayer()) {
        MsgDlgResPos(3111, 1083, TMsgDlgType::mtWarning, GetCenterPos());
        const ScopedValue<bool> Setup(FInSetup, true);
        ANode->SetChecked(true);
        return;
    }
    // The layer comes first, then the visibility table and the element nodes, so that both are
    // renewed with the new state.
    Layer->SetVisible(ANode->Checked());
    if (TQClass_Layers* List = Layers()) List->CreateVisTab();
    RefreshElementNodes();
    if (Layer->EmbeddedLayoutLayer() && TheGraphic) TheGraphic->LAYOUTSNIPPETS_LayerOptionChanged(*Layer);
    PropertyChange(271);
    // Lets pending events run before the handler returns. It stands last because such an event
    // could rebuild the tree, and nothing after it uses the node or the layer.
    QApplication::processEvents();
}

// Counts only when the clicked node is the selected one. Columns 0 and 4 make the layer current;
// columns 1 to 3 turn over one mark. A double click in column 2 with NoScreen false sets it to
// true, and SetNodeMarks then empties the cell.
void TQFRM_Layers::TreeDoubleClick(const QModelIndex& AIndex) {
    TQuarvoCxTreeListNode* Node = TreeLayers->NodeOfIndex(AIndex);
    TQClass_Layer* Layer = LayerOf(Node);
    if (!Layer || !AIndex.isValid() || Layer != SelectedLayer()) return;
    const int Column = AIndex.column();
    if (Column < ColPrinter || Column > ColQuickSetting) {
        MakeCurrent(Layer);
        return;
    }
    if (Column == ColPrinter) Layer->SetNoPrinter(!Layer->NoPrinter());
    if (Column == ColScreen) Layer->SetNoScreen(!Layer->NoScreen());
    if (Column == ColQuickSetting) Layer->SetQuickSetting(!Layer->QuickSetting());
    SetNodeMarks(Node);
    if (Layer->EmbeddedLayoutLayer() && TheGraphic) TheGraphic->LAYOUTSNIPPETS_LayerOptionChanged(*Layer);
    PropertyChange(293);
}

// Fills the list with two sample rows that carry no layer, so the handlers find null and change
// nothing when they are clicked. Turning the mode off leaves the list as it is until the next
// FillTree.
void TQFRM_Layers::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQ3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    const ScopedValue<bool> Setup(FInSetup, true);
    TreeLayers->BeginUpdate();
    TreeLayers->Clear();
    const auto Sample = [this](quint16 AName, bool AQuick, int ACount, int AImage) {
        TQuarvoCxTreeListNode* Node = TreeLayers->AddItem();
        Node->SetTexts(ColName, GetText(AName));
        Node->SetChecked(true);
        Node->SetImageIndex(AImage);
        Node->SetValues(ColPrinter, 0);
        Node->SetValues(ColScreen, 1);
        if (AQuick) Node->SetValues(ColQuickSetting, 2);
        Node->SetTexts(ColObjects, QString::number(ACount));
    };
    Sample(3032, true, 10, CurrentLayerImage);
    Sample(1064, false, 5, -1);
    TreeLayers->EndUpdate();
    FIsAdvanced = true;
    ShowAdvancedColumns();
}

// ---- the layer properties dialog ----

TGRF_LayerProperties::TGRF_LayerProperties(QWidget* AOwner)
    : TQuarvoValueDlgForm(AOwner, 250, 200), L1(new TQuarvoLabel(PanelBack)), EdName(new TQuarvoEdit(PanelBack)),
      L2(new TQuarvoLabel(PanelBack)), CBScreen(new TQuarvoCheckBox(PanelBack)),
      CBPrinter(new TQuarvoCheckBox(PanelBack)), CBPages(new TQuarvoCBDropDownList(PanelBack)),
      CBQuickSetting(new TQuarvoCheckBox(PanelBack)) {
    setObjectName(QStringLiteral("GRF_LayerProperties"));
    L1->setObjectName(QStringLiteral("L1"));
    EdName->setObjectName(QStringLiteral("EdName"));
    L2->setObjectName(QStringLiteral("L2"));
    CBScreen->setObjectName(QStringLiteral("CBScreen"));
    CBPrinter->setObjectName(QStringLiteral("CBPrinter"));
    CBPages->setObjectName(QStringLiteral("CBPages"));
    CBQuickSetting->setObjectName(QStringLiteral("CBQuickSetting"));
    LB1->hide();
    L1->SetCaption(GetTextColon(1087));
    EdName->setMaxLength(1024);
    L2->SetCaption(GetTextColon(4135));
    CBScreen->setText(GetText(4136));
    CBPrinter->setText(GetText(2615));
    // The order of the entries is the order of TLayerPageVisibility: LoadLayer and CheckOK convert
    // between index and value directly, so entries must not be moved or inserted on their own.
    for (quint16 Item : {2088, 2089, 2090, 2091, 2093, 2096}) CBPages->addItem(GetText(Item));
    CBQuickSetting->setText(GetText(3623));
    // Fields indented by 8 are also 8 narrower, which lines up the right edges: for a width of 250
    // Inner is 234, and both 8 + 234 and 16 + 226 end at 242.
    const int Inner = width() - 16;
    L1->setGeometry(8, 8, Inner, 16);
    EdName->setGeometry(8, 25, Inner, 21);
    L2->setGeometry(8, 54, Inner, 16);
    CBScreen->setGeometry(16, 72, Inner - 8, 19);
    CBPrinter->setGeometry(16, 92, Inner - 8, 19);
    CBPages->setGeometry(16, 113, Inner - 8, 21);
    CBQuickSetting->setGeometry(8, 140, Inner, 19);
    PlaceBevel(159);
}

// Needs CurrentLayer to be set. The boxes show the positive sense of options stored as NoScreen
// and NoPrinter, so both are inverted here and again in CheckOK. A page value outside 0 to 5 is
// brought to the nearest entry, so 7 would show as 5.
void TGRF_LayerProperties::LoadLayer() {
    if (!CurrentLayer) return;
    OldName = CurrentLayer->Name();
    EdName->setText(OldName);
    CBScreen->setChecked(!CurrentLayer->NoScreen());
    CBPrinter->setChecked(!CurrentLayer->NoPrinter());
    CBPages->setCurrentIndex(std::clamp(int(CurrentLayer->PageVisibility()), 0, 5));
    CBQuickSetting->setChecked(CurrentLayer->QuickSetting());
}

// Both checks come before the first write, so refused input leaves the layer as it was.
bool TGRF_LayerProperties::CheckOK() {
    const QString Name = EdName->text();
    if (Name.isEmpty()) {
        MsgDlgRes(1643, 3114, TMsgDlgType::mtError);
        return false;
    }
    // An unchanged name skips the lookup, which for an existing layer would find that layer
    // itself.
    if (Name != OldName && Layers && Layers->NumberByName(Name) >= 0) {
        MsgDlgRes(1090, 3114, TMsgDlgType::mtError);
        return false;
    }
    if (!CurrentLayer) return true;
    CurrentLayer->SetName(Name);
    CurrentLayer->SetNoScreen(!CBScreen->isChecked());
    CurrentLayer->SetNoPrinter(!CBPrinter->isChecked());
    // An index of -1, when no entry is chosen, is stored as 0.
    CurrentLayer->SetPageVisibility(TLayerPageVisibility(std::max(0, CBPages->currentIndex())));
    CurrentLayer->SetQuickSetting(CBQuickSetting->isChecked());
    return true;
}

// The layer list and the layer must be set before LoadLayer reads them. Only CheckOK writes to the
// layer, so a cancelled dialog returns false with the layer unchanged.
bool ExecuteLayerPropertiesDialog(TQClass_Layers* ALayers, TQClass_Layer* ALayer, const QPoint& APoint) {
    TGRF_LayerProperties Form;
    Form.Layers = ALayers;
    Form.CurrentLayer = ALayer;
    Form.MoveToPosition(APoint, TEW_PosType::ewpt_TopLeft);
    Form.LoadLayer();
    return ExecModal(Form) == mrOk;
}

void RegisterLayerPages() {
    RegisterPropertyFrameClass(TQFRM_Layers::Class());
}

} // namespace quarvo
