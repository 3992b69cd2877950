/*
 * Shows a graphic element's problem and its solution in two read-only memos. SetupEdits goes from
 * the edited object to its parent graphic element, has that fill a TQL_ProblemInfo and passes the
 * four parts to ShowProblem, which writes the memos and switches the captions. The refresh with
 * parameter 1 and the help mode end in the same method, so captions and memos change together.
 */
#include "pages/TQFRM_HintElementInfo.h"

#include "base/Q3_TCGraphics.h"
#include "base/QuarvoTexts.h"
#include "document/TQ_GraphicElementar.h"
#include "runtime/ui/QuarvoControls.h"

#include <QPlainTextEdit>
#include <QSize>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_HintElementInfo)

namespace {

// Serves both as the number of the text shown and as the mark of an element without a problem.
constexpr quint16 ProblemNothingToSolve = 1180;

// Called from the constructor's initializer list with FramePanel as the parent, so FramePanel has
// to stay declared before the memos in the class. The parent owns the memo.
QPlainTextEdit* NewMemo(QWidget* AParent, const char* AName) {
    auto* Memo = new QPlainTextEdit(AParent);
    Memo->setObjectName(QLatin1String(AName));
    Memo->setReadOnly(true);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return Memo;
}

// The text of a numbered problem or solution; none for 0.
QString NumberedText(quint16 ANumber) {
    return ANumber ? GetText(ANumber) : QString();
}

} // namespace

TQFRM_HintElementInfo::TQFRM_HintElementInfo(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(new TQuarvoPanel(this)), LBHint(new TQuarvoLabel(FramePanel)),
      Bevel(new TQuarvoBevel(FramePanel)), LBPro(new TQuarvoLabel(FramePanel)), ProMemo(NewMemo(FramePanel, "ProMemo")),
      LBSol(new TQuarvoLabel(FramePanel)), SolMemo(NewMemo(FramePanel, "SolMemo")) {
    FramePanel->setObjectName(QStringLiteral("FramePanel"));
    FramePanel->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    LBHint->setObjectName(QStringLiteral("LBHint"));
    LBHint->SetWordWrap(true);
    LBHint->SetCaption(GetText(3044));
    Bevel->setObjectName(QStringLiteral("Bevel"));
    LBPro->setObjectName(QStringLiteral("LBPro"));
    LBPro->SetCaption(GetText(1182));
    LBSol->setObjectName(QStringLiteral("LBSol"));
    LBSol->SetCaption(GetText(1183));
    auto* frameLayout = new QVBoxLayout(this);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(FramePanel);
    auto* layout = new QVBoxLayout(FramePanel);
    layout->addWidget(LBHint);
    layout->addWidget(Bevel);
    layout->addWidget(LBPro);
    // Both memos have stretch 1 and so share the spare height equally.
    layout->addWidget(ProMemo, 1);
    layout->addWidget(LBSol);
    layout->addWidget(SolMemo, 1);
    FramePanel->resize(FramePanel->sizeHint().expandedTo(QSize(400, 240)));
}

void TQFRM_HintElementInfo::SetupEdits() {
    TQ_Quarvo* Edited = GetPropertyClassObject();
    auto* Element = Edited ? dynamic_cast<TQClass_GraphicElementar*>(Edited->GetParentGraphicElementar()) : nullptr;
    // Without an element the memos and captions keep what they showed last.
    if (!Element) return;
    TQL_ProblemInfo Info;
    Element->HandleProblemInfo(Info);
    ShowProblem(Info.TheProblem, Info.TheProblemStr, Info.TheLoesung, Info.TheLoesungStr);
}

void TQFRM_HintElementInfo::RefreshPropertyFrameData(int Param) {
    TQ3PropertyFrame::RefreshPropertyFrameData(Param);
    if (Param == 1) SetupEdits();
}

void TQFRM_HintElementInfo::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQ3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode) ShowProblem(ProblemNothingToSolve, QString(), 0, QString());
}

void TQFRM_HintElementInfo::ShowProblem(quint16 AProblem, const QString& AProblemText, quint16 ASolution,
                                        const QString& ASolutionText) {
    // A text supplied by the element goes before the numbered one; with number 0 and no text the
    // memo is emptied.
    ProMemo->setPlainText(AProblemText.isEmpty() ? NumberedText(AProblem) : AProblemText);
    SolMemo->setPlainText(ASolutionText.isEmpty() ? NumberedText(ASolution) : ASolutionText);
    // Decided by the number alone: 1180 with a text of its own still gets the caption for a
    // correct element. Both captions are written each time, because the page may have shown the
    // other case before.
    const bool Correct = AProblem == ProblemNothingToSolve;
    LBPro->SetCaption(Correct ? GetText(1181) + QLatin1Char(':') : GetText(1182));
    LBSol->SetCaption(Correct ? QString() : GetText(1183));
}

} // namespace quarvo
