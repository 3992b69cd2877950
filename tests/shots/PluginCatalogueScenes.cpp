// The plug-in configuration dialog as its command opens it, its catalogue page after a connect: two catalogue
// entries with their pictures, the first installed and current, the second still to install.
#include "ShotScenes.h"

#include "base/EQuarvoError.h"
#include "plugins/TQFRM_PluginContainer.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQClass_PluginConfiguration.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMSY_System.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QDialog>
#include <QPainter>

namespace quarvo::shots {

namespace {

// The GUID ties the parts of a plug-in together: its catalogue record, its online configuration
// and, for the logger alone, its installed configuration. The monitor's GUID appears in the
// catalogue only, which leaves it still to install.
constexpr const char* LoggerGUID = "0B1F5A9E-3C1D-4B0E-9E7A-2F6C8D1A4B11";
constexpr const char* MonitorGUID = "7D2C4E61-8A3B-4F5D-A1C9-5E0B3D7F2A22";

// A plug-in picture: a rounded square of the colour with a white initial.
QIcon PluginPicture(const QColor& AColor, QChar AInitial) {
    QPixmap Picture(128, 128);
    // A new pixmap has undefined content, so it is cleared before the square is drawn; the corners
    // outside the rounding stay transparent.
    Picture.fill(Qt::transparent);
    QPainter Painter(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setBrush(AColor);
    Painter.setPen(Qt::NoPen);
    Painter.drawRoundedRect(QRectF(8, 8, 112, 112), 18, 18);
    QFont Font = Painter.font();
    Font.setPixelSize(64);
    Font.setBold(true);
    Painter.setFont(Font);
    // Text is drawn with the pen, which was switched off for the square's outline. Without a new
    // pen the initial would not appear.
    Painter.setPen(Qt::white);
    Painter.drawText(QRectF(8, 8, 112, 112), Qt::AlignCenter, QString(AInitial));
    return QIcon(Picture);
}

// Enters one plug-in in two places that must agree: a record of the memory table with the
// descriptive texts, and an online configuration with the same GUID and name. In the
// configuration, slot 4 takes the GUID and slot 2 the text 1.2, the same slots the installed
// configuration fills in the scene below.
void AddEntry(TQClass_PluginContainer& AContainer, const char* AGUID, const QString& AName, const QString& APublisher,
              const QString& AWebsite, const QString& ADescription) {
    TQClass_Record* Record = AContainer.FMemTable->AppendRecord();
    Record->SetValue(QStringLiteral("PluginGUID"), QLatin1String(AGUID));
    Record->SetValue(QStringLiteral("Name"), AName);
    Record->SetValue(QStringLiteral("Publisher"), APublisher);
    Record->SetValue(QStringLiteral("PublisherWebsite"), AWebsite);
    Record->SetValue(QStringLiteral("Description"), ADescription);
    auto* Online = AContainer.FOnlineConfigs->AddClassToCollection<TQClass_PluginConfiguration>();
    Online->SetPVString(4, QLatin1String(AGUID));
    Online->SetPVString(2, QStringLiteral("1.2"));
    Online->DisplayNameLocalizeStrings()->SetString(TResourceLanguage::gstr_automatic, AName);
}

// Searches all descendants of the dialog by their C++ type and returns the first catalogue page
// that is visible. A hidden one is passed over, and without a match the result is null, which the
// caller has to check.
TQFRM_PluginContainer* CataloguePage(QDialog& ADialog) {
    for (QWidget* Child : ADialog.findChildren<QWidget*>())
        if (auto* Page = dynamic_cast<TQFRM_PluginContainer*>(Child); Page && Page->isVisible()) return Page;
    return nullptr;
}

} // namespace

// Works in two steps: the first function opens the dialog through its command, the second receives
// the open dialog and fills its catalogue. The entries are written straight into the page's
// container, so nothing is fetched from a server for them.
QImage PluginCatalogueScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    return PictureOfModal(
        [&] {
            Window.SystemTree()->TopLevelNode(0)->SetExpanded(true);
            TQOM_Elementar* Node = Window.SystemRoot()->GetSystemClass(TQOMSY_PluginConfig::Class());
            if (!Node) throw EQuarvoError::CreateStr(QStringLiteral("no plug-in node"));
            // The node is selected before the command starts, because the call below does not pass
            // it on.
            Node->TreeViewUI_SelectNode();
            Window.QOM_StartMethod(TMethodIdent::CWT_PluginConfig, -1, QPoint(-1, -1), TEW_PosType::ewpt_Ignore, {},
                                   nullptr);
        },
        [](QDialog& ADialog) {
            TQFRM_PluginContainer* Page = CataloguePage(ADialog);
            TQClass_PluginContainer* Container = Page ? Page->Container() : nullptr;
            // A missing page also leaves the container null, so this one check covers both cases.
            if (!Container) throw EQuarvoError::CreateStr(QStringLiteral("no catalogue page"));
            AddEntry(*Container, LoggerGUID, QStringLiteral("Borehole logger"), QStringLiteral("Harbour Geotechnics"),
                     QStringLiteral("https://example.org/english/logger"),
                     QStringLiteral("Writes the layer descriptions of the open borehole to a log sheet for the site "
                                    "report, with the groundwater levels of its wells."));
            AddEntry(*Container, MonitorGUID, QStringLiteral("Well monitor"), QStringLiteral("Aquifer Lab"),
                     QStringLiteral("https://example.org/wells"),
                     QStringLiteral("Watches the water levels of the measuring points of a project and reports "
                                    "values outside their range."));
            // The pictures stand in the order in which the entries were added: B for the logger,
            // then W for the monitor. Swapping either order would give the plug-ins each other's
            // picture.
            Container->FImageList = {PluginPicture(QColor(0x2E, 0x7D, 0x32), u'B'),
                                     PluginPicture(QColor(0x15, 0x65, 0xC0), u'W')};
            // Only the logger is entered as installed, with the same GUID and the same slot 2 text
            // as its online configuration.
            auto* Installed = Container->PluginConfigurations()->AddClassToCollection<TQClass_PluginConfiguration>();
            Installed->SetPVString(4, QLatin1String(LoggerGUID));
            Installed->SetPVString(2, QStringLiteral("1.2"));
            Installed->DisplayNameLocalizeStrings()->SetString(TResourceLanguage::gstr_automatic,
                                                               QStringLiteral("Borehole logger"));
            // The page was already open when the data changed underneath it, so its edits and the
            // child nodes are refreshed last, after everything is in place.
            Page->SetupEdits();
            Container->TreeViewUI_RefreshChildNodes(false);
        });
}

} // namespace quarvo::shots
