// The window messages of the graphics window ("Quarvo-MQG" from its surfaces and documents, the property frames'
// "Quarvo-QClassPropertyChange") and its five-panel status bar.
#include "window/TGRF_MAIN.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQOM_Elementar.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/TGRF_Page.h"
#include "window/TGraphMPlay.h"
#include "window/TQGPaintForm.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

namespace quarvo {

namespace {

// One owner-drawn panel of the status bar: the window draws its text.
class TGRFStatusPanel : public QFrame {
public:
    // The panel keeps a plain pointer to the window and reads the text at paint time, so the
    // window has to outlive it; being built under the window's status bar gives it that lifetime.
    TGRFStatusPanel(const TGRF_MAIN* AWindow, int AIndex, QWidget* AParent)
        : QFrame(AParent), FWindow(AWindow), FIndex(AIndex) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }

protected:
    void paintEvent(QPaintEvent* Event) override {
        // The base class draws the sunken frame first. The text then goes into contentsRect(),
        // which leaves the frame's border out.
        QFrame::paintEvent(Event);
        QPainter Canvas(this);
        Canvas.setPen(palette().color(QPalette::WindowText));
        FWindow->MethodStatusBarDrawPanel(Canvas, FIndex, contentsRect());
    }

private:
    const TGRF_MAIN* FWindow;
    int FIndex;
};

// The position in this list is the panel number used by SetStatusPanelText: 0 takes the element
// name, 1 to 3 position, size and fix text, 4 the active layer. The number of entries decides how
// many panels are built.
constexpr int PanelWidths[] = {270, 150, 150, 100, 50};

// A blank and the name of the document's active layer.
QString ActLayerPanelText(const TQClass_Graphic& ADoc) {
    const TQClass_GraphicLayers* Layers = ADoc.GraphicLayers();
    // Without a layer list the result is one blank, not an empty string.
    if (!Layers || !Layers->Layers()) return QStringLiteral(" ");
    return QLatin1Char(' ') + Layers->Layers()->NameByNumber(Layers->ActLayer());
}

} // namespace

// The object name built from the index is the sole link back to the panel: SetStatusPanelText
// looks the widget up by that same name, so both patterns have to change together.
void TGRF_MAIN::BuildStatusPanels() {
    for (int i = 0; i < int(std::size(PanelWidths)); ++i) {
        auto* Panel = new TGRFStatusPanel(this, i, MethodStatusBar);
        Panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        Panel->setFixedWidth(PanelWidths[i]);
        MethodStatusBar->addWidget(Panel);
    }
}

// An index outside the stored texts gives an empty string, so drawing such a panel paints no text.
QString TGRF_MAIN::StatusPanelText(int APanel) const {
    return APanel >= 0 && APanel < FStatusTexts.size() ? FStatusTexts[APanel] : QString();
}

// Stores the text before asking for the repaint, because the paint event reads it back through
// StatusPanelText. An equal text returns early and causes no repaint, which keeps frequent
// position messages cheap.
void TGRF_MAIN::SetStatusPanelText(int APanel, const QString& AText) {
    if (APanel < 0 || APanel >= FStatusTexts.size() || FStatusTexts[APanel] == AText) return;
    FStatusTexts[APanel] = AText;
    if (QWidget* Panel = MethodStatusBar->findChild<QWidget*>(QStringLiteral("StatusPanel%1").arg(APanel)))
        Panel->update();
}

// The first tab splits the text into two lines: "Wall\tNorth" puts "Wall" at the top and "North"
// one font height below. Later tabs stay inside the second line.
void TGRF_MAIN::MethodStatusBarDrawPanel(QPainter& ACanvas, int APanel, const QRect& ARect) const {
    const QString Text = StatusPanelText(APanel);
    const qsizetype Tab = Text.indexOf(QLatin1Char('\t'));
    const QFontMetrics Metrics(ACanvas.font());
    const auto DrawLine = [&](const QString& ALine, int ATop) {
        int Left = ARect.left();
        if (APanel == 0) Left += (ARect.width() - Metrics.horizontalAdvance(ALine)) / 2;
        // drawText with a point takes the baseline, so the ascent is added to make ATop the upper
        // edge of the line.
        ACanvas.drawText(QPoint(Left, ATop + Metrics.ascent()), ALine);
    };
    DrawLine(Tab < 0 ? Text : Text.left(Tab), ARect.top());
    if (Tab >= 0) DrawLine(Text.mid(Tab + 1), ARect.top() + Metrics.height());
}

void TGRF_MAIN::RefreshStatusCoords() {
    const QString Text = StatusPanelText(0);
    // The tab's place counted from 1, 0 without a tab: it equals the length for an empty text and for a text that
    // ends in its tab, which empty the coordinate panels; a named selection fills them.
    const qsizetype TabPlace = Text.indexOf(QLatin1Char('\t')) + 1;
    // The argument decides what HandleGraphicMessage does for code 3: 1 fills panels 1 to 3, 0
    // empties them. "Line\t" has its tab at place 5 and length 5, giving 0; "Line\tA" has 5
    // against 6, giving 1; "Line" has 0 against 4, also 1.
    PostMessage(this, RegisterWindowMessage(QStringLiteral("Quarvo-MQG")), 3, TabPlace == Text.size() ? 0 : 1);
}

QString TGRF_MAIN::CaptionText() const {
    return CaptionPanel->Caption();
}

void TGRF_MAIN::SetPageTabText(int AIndex, const QString& AText) {
    if (FPageCt->tabText(AIndex) != AText) FPageCt->setTabText(AIndex, AText);
}

// Rebuilds window title, panel header, caption and tab texts from the active page. It returns at
// once while the page control does not exist yet. Without a surface the caption is emptied and the
// tab texts stay as they were.
void TGRF_MAIN::SetControlText() {
    if (!FPageCt) return;
    setWindowTitle(GetText(3606));
    PropsHeaderText();
    TGRF_Page* Page = GetActGRFPage();
    TQGPaintForm* Surface = Page ? Page->GRFWin.data() : nullptr;
    if (!Surface) {
        CaptionPanel->SetCaption(QString());
        return;
    }
    QString Caption;
    // Outside the quick view the layer panel is refreshed along with the caption; in the quick
    // view panel 4 keeps its last text.
    if (!QuickView_Visible()) {
        Caption = Surface->GetGraphicDescription();
        if (const TQClass_Graphic* Doc = Surface->Graphic()) SetStatusPanelText(4, ActLayerPanelText(*Doc));
    } else if (Surface->CurrentQVLayoutFolder) {
        // the folder selected in the property tree
        Caption = Surface->CurrentQVLayoutFolder->GetUserClassName();
    } else {
        Caption = Surface->GetGraphicDescription();
    }
    const int Index = FGRFPages->IndexOf(Page);
    QString Tab = Page->TabCaption();
    // A layout list page is marked by angle brackets, "Plan" becoming "<Plan>". This applies to
    // the active page; the loop below gives the other tabs their bare captions, which also removes
    // brackets left from when they were active.
    if (Surface->IsLayoutListPage()) Tab = QLatin1Char('<') + Tab + QLatin1Char('>');
    if (Index >= 0) SetPageTabText(Index, Tab);
    for (int i = 0; i < FGRFPages->Count(); ++i)
        if (i != Index) SetPageTabText(i, FGRFPages->Page(i)->TabCaption());
    const QString FileName = Surface->GetGraphicFullFileName();
    // Description "Plan" with file "a.x" gives "  Plan    (a.x)". Without a description it is "
    // (a.x)", and with neither just the two leading blanks.
    const QString InBrackets = FileName.isEmpty() ? QString() : QLatin1Char('(') + FileName + QLatin1Char(')');
    if (Caption.isEmpty())
        Caption = QStringLiteral("  ") + InBrackets;
    else
        Caption =
            QStringLiteral("  ") + Caption + (FileName.isEmpty() ? QString() : QStringLiteral("    ") + InBrackets);
    CaptionPanel->SetCaption(Caption);
}

void TGRF_MAIN::HandlePropChangeMessage(WPARAM ACode, LPARAM AArgument) {
    // Handling a change can raise further change messages. One that arrives while another is in
    // work is dropped, not queued; the guard below clears the flag on every way out, exceptions
    // included.
    if (PropChangeInWork) return;
    PropChangeInWork = true;
    const auto Done = qScopeGuard([this] { PropChangeInWork = false; });
    TGRF_Page* Page = GetActGRFPage();
    // quick view
    if (QuickView_Visible()) return QuickView_HandlePropMessage(ACode, AArgument);
    if (!Page || !Page->GRFWin || !Page->Graphic()) return;
    Props_HandlePropChange(ACode, AArgument);
    // Runs after the change has been passed on, so that caption and tabs are built from the state
    // it left behind.
    if (ACode == 100 && AArgument == 295) SetControlText();
}

void TGRF_MAIN::HandleGraphicMessage(WPARAM ACode, LPARAM AArgument) {
    TGRF_Page* Page = GetActGRFPage();
    TQGPaintForm* S = Page ? Page->GRFWin.data() : nullptr;
    // Messages are applied to the active page's surface. They are ignored without a surface or
    // document, or when the surface itself declines them.
    if (!S || !S->Graphic() || !S->ProcessSPLGraphMessage()) return;
    TQClass_Graphic& Doc = *S->Graphic();
    const auto EnableFromStatus = [this](std::initializer_list<int> ATags) {
        for (const int Tag : ATags) {
            QToolButton* B = ToolButton(Tag);
            ::QAction* Twin = QVToolAction(Tag);
            if (!B && !Twin) continue;
            // A tag may have a button, a quick view action, both or neither. The status is asked
            // once and given to both, so they cannot differ.
            const bool Enabled = GetControlStatus(Tag) != 0;
            if (B) B->setEnabled(Enabled);
            // the quick view's twin follows its button, the page buttons with their page-count hint
            if (!Twin) continue;
            Twin->setEnabled(Enabled);
            if (B && (Tag == 228 || Tag == 229)) Twin->setToolTip(B->toolTip());
        }
    };
    switch (ACode) {
    case 1:
        // RefreshStatusCoords later looks for the tab in this text, so panel 0 has to hold the
        // current element name before it is called.
        SetStatusPanelText(0, Doc.CurrentElementName);
        EnableFromStatus({1054, 1061, 1062, 1063, 1064, 1065, 1066, 1067, 1068, 1069, 1070, 1071, 1072, 1074, 1073});
        CheckPropsElement();
        break;
    case 2:
        ResetDrawTool();
        break;
    case 3:
        // Arguments 1 to 3 refill the three panels together, and 1 also refreshes the open
        // property frame. Any other argument, such as the 0 from RefreshStatusCoords, empties
        // them.
        if (AArgument >= 1 && AArgument <= 3) {
            SetStatusPanelText(1, S->GetStatusPanelPosText());
            SetStatusPanelText(2, S->GetStatusPanelSizeText());
            SetStatusPanelText(3, S->GetStatusPanelFixText());
            if (AArgument == 1) RefreshPropsData(1);
        } else {
            for (int i = 1; i <= 3; ++i) SetStatusPanelText(i, QString());
        }
        break;
    case 4:
        EnableFromStatus({228, 229});
        break;
    case 5:
        SetStatusPanelText(4, ActLayerPanelText(Doc));
        break;
    case 7:
        EnableFromStatus({224, 225, 242, 243});
        break;
    case 15:
        HandleNodeChange();
        break;
    case 16:
        // Just the low 16 bits are passed on: 0x10005 arrives as 5.
        S->InvalidateGraphic(AArgument & 0xFFFF);
        break;
    case 22:
        SetSectionToolButton();
        break;
    case 23:
        DoSectionToolEnd();
        break;
    case 31:
        if (AArgument == 1)
            SetPanToolButton();
        else
            ResetDrawTool();
        break;
    case 34:
        S->ZoomToPage();
        break;
    // property panel
    case 25:
        if (!Props_PageActive()) Props_Show();
        break;
    case 26:
        RefreshPropsData(int(AArgument));
        break;
    case 27:
        RefreshPropsTree();
        break;
    // context menu and node drops
    case 14:
        // the frame's objects are replaced: the panel lets go of them first
        WithPropsConnectionStopped([&] {
            S->DropNodeOnFrame(QOMClass(), QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
        });
        break;
    case 17:
        GraphMPlayFree();
        Page->Play(*this);
        break;
    case 18:
        GraphMPlayFree();
        break;
    case 29:
        ExecuteCommand(202);
        break;
    // the cross-section and site-plan tools changed their tool
    case 36:
    case 38:
        // The surface needs the handler's selected and sender class, so a hidden panel drops the
        // message. The code itself, 36 or 38, is handed over as the action.
        if (Props_PageActive() && FGraphicFrameHandler)
            S->DoPropChange(FGraphicFrameHandler->FrameSelectedClass(), FGraphicFrameHandler->FrameSenderClass(),
                            int(ACode), AArgument);
        break;
    case 24:
        // the frame is replaced by one of the other kind: the panel lets go of the old one first
        WithPropsConnectionStopped([&] { S->ChangeFrameType(); });
        break;
    // quick view
    case 33:
        QuickView_PageNumber(int(AArgument));
        break;
    case 35:
    case 37:
        ObjectsToolTakesStartNode(ACode == 37);
        break;
    default:
        // 8, 30 and unknown codes have no action
        break;
    }
}

// ---- media player ----

TGraphMPlay* TGRF_MAIN::GraphMPlay() const {
    return FGraphMPlay.data();
}

TGraphMPlay* TGRF_MAIN::NewGraphMPlay() {
    GraphMPlayFree();
    FGraphMPlay = new TGraphMPlay(this);
    return FGraphMPlay.data();
}

void TGRF_MAIN::GraphMPlayFree() {
    TGraphMPlay* Player = FGraphMPlay.data();
    if (!Player) return;
    // The pointer is cleared before hiding, so GraphMPlay() already reports no player while the
    // old one waits for its deletion, and a call coming back from hide() finds nothing to free
    // twice.
    FGraphMPlay.clear();
    // the player may still be inside one of its own handlers (its close, its wait for the back end)
    Player->hide();
    Player->deleteLater();
}

} // namespace quarvo
