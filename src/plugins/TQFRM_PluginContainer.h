// The page of the plug-in container in the plug-in configuration dialog: it connects to the download server on
// request, lists the plug-ins of the online catalogue with picture, publisher, web address and description, and
// installs or updates one at a click.
//
// The catalogue is "PluginCatalog.json" under the container's base address (the installation's HTTPS download
// server + "/plugins/"): a JSON array of objects with the text members "Name", "Publisher", "PublisherWebsite",
// "Description" and "PluginGUID". A fetch that fails leaves the list empty and the connect button usable again,
// without a message. Installing writes plugins.cfg and unpacks a package, so it is offered only while the page is
// editable (the edit lock of system objects open); looking at the catalogue is always possible.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <QByteArray>
#include <QFrame>
#include <QString>

#include <vector>

class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace quarvo {

class TQClass_PluginContainer;
class TQClass_Table;
class TQuarvoButton;
class TQuarvoLabel;
class TQuarvoPanel;
class TQFRM_PluginContainer;

// Fills the catalogue table from the catalogue's text, its records dropped first. A text that is no JSON array of
// objects gives an empty catalogue (false); a member that is missing or no text reads empty; an entry whose
// PluginGUID is no GUID text is left out, since the GUID names the entry's addresses and its install folder.
bool LoadPluginCatalog(TQClass_Table& ATable, const QByteArray& AText);

// The publisher's web address with every "<#Language>" replaced by "deutsch" under a German interface and by
// "english" under any other.
QString PluginPublisherURL(const QString& AWebsite);

// The address that clicking the shown web address opens: an http or https address with a host, else empty (the
// text comes from the catalogue and must not name a file or program).
QString PluginPublisherAddressToOpen(const QString& AShown);

// One item of the plug-in list, 180 pixels high.
class TPluginListItem : public QFrame {
public:
    TPluginListItem(TQFRM_PluginContainer& AFrame, int AIndex, QWidget* AParent);

    int Index() const { return FIndex; }

    TQuarvoLabel* LB_Header;
    TQuarvoLabel* LB_Publisher;
    TQuarvoLabel* LB_PublisherURL;
    TQuarvoLabel* LB_Description;
    QFrame* Separator;
    QToolButton* Btn_Image;
    TQuarvoButton* Btn_Action;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    TQFRM_PluginContainer& FFrame;
    int FIndex;
};

class TQFRM_PluginContainer : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PluginContainer, TQ3PropertyFrame)
public:
    // Texts 3937 on the connect button and 11159 above it.
    explicit TQFRM_PluginContainer(QWidget* AOwner);
    // One list item per catalogue record, then the list state.
    void SetupEdits() override;

    TQClass_PluginContainer* Container() const;

    // Disables the connect button and, unless the page is being filled, loads the catalogue.
    void Btn_ConnectClick();
    // Fetches the catalogue, its pictures and configurations; see the header comment for a failed fetch. A picture or
    // configuration that cannot be read raises after the catalogue was dropped again.
    void LoadCatalog();
    // The list enabled exactly when the catalogue has a record, the connect button exactly when it has none.
    void UpdateListState();
    // Fills the item from catalogue record AIndex + 1 and sets its action button's text: 1718 "Install" when the
    // plug-in is not installed, 1735 "Update" when an older version is, 11157 "installed" when it is current.
    void PluginListBeforeDrawItem(int AIndex);
    // The action button enabled exactly when the plug-in is not installed or is outdated (and the page editable).
    void PluginListEnableControl(int AIndex);
    // Installs the item's plug-in; on success shows 11156 under 3189 and refreshes the list.
    void Btn_ActionClick(int AIndex);
    // Opens the label's web address with the desktop's program (PluginPublisherAddressToOpen).
    static void LB_PublisherURLClick(const TQuarvoLabel& ALabel);

    int PluginListItemCount() const { return int(FItems.size()); }
    TPluginListItem* PluginListItem(int AIndex) const;

    TQuarvoPanel* FramePanel;
    TQuarvoPanel* Panel_Top;
    TQuarvoLabel* LB_RepoText;
    TQuarvoButton* Btn_Connect;
    TQuarvoPanel* Panel_Main;
    QScrollArea* PluginList;

private:
    // Makes the items anew, one per catalogue record, and fills them.
    void RebuildPluginList();

    QWidget* FListContent;
    QVBoxLayout* FListLayout;
    std::vector<TPluginListItem*> FItems;
};

void RegisterPluginCatalogueFrame();

} // namespace quarvo
