/*
 * Supports query pages with an outer panel, red marking of differing values, list texts for memos
 * and property icons. LinesText and SetLinesText are counterparts: one turns a string list into
 * memo text, the other trims the edited text and hands it back to the list.
 */
#include "queries/ui/QueryPageSupport.h"

#include "core/TQClass_StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoImages.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace quarvo {

TQuarvoPanel* QueryPagePanel(TQ3PropertyFrame* APage) {
    auto* panel = new TQuarvoPanel(APage);
    panel->setObjectName(QStringLiteral("FramePanel"));
    panel->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    auto* layout = new QVBoxLayout(APage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    return panel;
}

void MarkDiffering(QWidget* AControl, bool ADiffers) {
    // a palette without set roles inherits the parent's again
    QPalette palette;
    if (ADiffers) {
        palette = AControl->palette();
        // Edits and memos draw their content with the Text role, captions with WindowText, so the
        // control's type decides which role turns red.
        const bool textControl = qobject_cast<QLineEdit*>(AControl) || qobject_cast<QPlainTextEdit*>(AControl);
        palette.setColor(textControl ? QPalette::Text : QPalette::WindowText, Qt::red);
    }
    AControl->setPalette(palette);
}

QString LinesText(const TQClass_StringList& AList) {
    QString text = AList.Text();
    // "a\r\nb\r\n" comes out as "a\nb"; one trailing break goes, so an empty last entry stays
    // visible.
    if (text.endsWith(QLatin1String("\r\n"))) text.chop(2);
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

void SetLinesText(TQClass_StringList& AList, const QString& AText) {
    AList.SetText(AText.trimmed());
}

QIcon PropertyImage(int AIndex) {
    if (GLOBAL_Images && AIndex >= 0 && AIndex < GLOBAL_Images->VIL_PropertyImages_Classic.size())
        return GLOBAL_Images->VIL_PropertyImages_Classic.at(AIndex);
    return {};
}

} // namespace quarvo
