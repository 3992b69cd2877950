// The least forms that stay in the program: every QUARVO_LEAST_FORM marker below src/ with the later work that
// completes it. A marker that appears, changes its text or goes away without this table changing fails the test, so
// that completing a least form also takes its line out here, and a new one names its completing work.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

namespace {

struct TLeastForm {
    const char* File;      // below src/
    const char* Marker;    // the text of the marker
    const char* LaterWork; // the work that completes it
};

const char* const PublicationElements =
    "Publication elements, ground-description export, data-sequence unpacking and the measurement-data export";

const TLeastForm RemainingLeastForms[] = {
    {"charts/timelines/TQClass_QDTimeLineCalcLines.cpp", "the macro values of calculated lines",
     "Time-line charts: regression, calculated lines and extended value axes"},
    {"charts/timelines/TQClass_QDTimeLineRegression.cpp", "the regression calculation of time lines",
     "Time-line charts: regression, calculated lines and extended value axes"},
    {"charts/timelines/TQClass_QDTimeLineSerie.cpp", "the extended value-axis ranges of the time-line chart",
     "Time-line charts: regression, calculated lines and extended value axes"},
    {"charts/timelines/TQClass_QDTimeLineSerie.cpp", "the extended value-axis ranges of the time-line chart",
     "Time-line charts: regression, calculated lines and extended value axes"},
    {"config/TQClass_Updates.cpp", "the build list of the online update", "Online update: the build list"},
    {"definitions/TQClass_DictionaryCodeStrings.cpp", "the number translations of the dictionary parameters",
     "Dictionaries: code definitions and number translations of parameters"},
    {"definitions/TSGN_SgnReg.cpp", "the sign libraries draw the signs of a fill",
     "Sign libraries: the fills of signs and brush styles"},
    {"dictionaries/ui/TMeth_EditDictionary.cpp", "the brush-style palette draws the brush-style fill of graphic type 7",
     "Sign libraries: the fills of signs and brush styles"},
    {"document/TQClass_Graphic.cpp", "object frames tell the object-type definitions of their cached site objects",
     "Object frames: frame queries, object-type caches, layout collections and layout-list pictures"},
    {"document/TQClass_Graphic.cpp", "single-object frames hand over their current site object",
     "Object frames: frame queries, object-type caches, layout collections and layout-list pictures"},
    {"document/TQClass_Graphic.cpp", "the copy's selection is reset by the mouse editing",
     "Mouse editing of groups: adopting elements and resetting the selection"},
    {"document/TQClass_Graphic.cpp", "the section tool of the document",
     "Favoured layouts, element and web-portal links, and the option, projection and import dialogs of the graphics "
     "window"},
    {"document/TQClass_GraphicGeometry.cpp", "the frame queries are copied when both frames have them",
     "Object frames: frame queries, object-type caches, layout collections and layout-list pictures"},
    {"document/TQClass_GraphicGeometry.cpp", "the group adopts a moved child (SetUpNewElementar)",
     "Mouse editing of groups: adopting elements and resetting the selection"},
    {"document/TQClass_GraphicGeometry.cpp", "the new object frame refreshes its data (DATA_Refresh)",
     "Object frames: frame queries, object-type caches, layout collections and layout-list pictures"},
    {"document/TQClass_GraphicMouse.cpp", "the group adopts its new element (SetUpNewElementar)",
     "Mouse editing of groups: adopting elements and resetting the selection"},
    {"document/TQClass_QQFrameQuery.cpp", "the result structure of a template without a select list named table:field",
     "Object frames: frame queries, object-type caches, layout collections and layout-list pictures"},
    {"document/TQClass_SObjectFrame.cpp", "the measurement data of the frame's objects prepared for its elements",
     "Measurement data of graphic frames: descriptions, prepared data and macros"},
    {"document/TQClass_SObjectFrame.cpp", "the object-type names of locations and measuring points (TQL_OIDTyp)",
     "Object frames: frame queries, object-type caches, layout collections and layout-list pictures"},
    {"document/TQ_GraphicDocumentBuild.cpp", "the sign table of an opened companion database",
     "Sign tables of companion databases and the default sign table of the drawing surface"},
    {"document/TQ_GraphicElementar.cpp", "the graphic page gives its last page",
     "Object frames: frame queries, object-type caches, layout collections and layout-list pictures"},
    {"document/TQ_GraphicElementar.cpp", "the measurement description of the frame names the graphic parameters",
     "Measurement data of graphic frames: descriptions, prepared data and macros"},
    {"document/TQ_GraphicElementar.cpp", "the measurement descriptions give the field names of a data type",
     "Measurement data of graphic frames: descriptions, prepared data and macros"},
    {"document/TQ_GraphicElementarData.cpp", "the item names of an enclosing layout collection",
     "Object frames: frame queries, object-type caches, layout collections and layout-list pictures"},
    {"document/TQ_GraphicElementarData.cpp", "the layout-list pictures of the element data access",
     "Object frames: frame queries, object-type caches, layout collections and layout-list pictures"},
    {"document/legacy/OlderElementSettings.cpp", "the settings converter of the older report columns",
     "Older reports: the settings converter of the older report columns"},
    {"editors/management/Meth_ObjectGroup.cpp", "the user restrictions of stored queries",
     "Users and groups: the user restrictions of queries"},
    {"editors/management/Meth_ObjectGroup.cpp", "the user restrictions of stored queries",
     "Users and groups: the user restrictions of queries"},
    {"editors/management/TQClass_QuarvoObjectTransfer.cpp",
     "objects are copied; moving and converting them come with the transfer window",
     "Object transfer: the transfer options, the transfer dialogs and the transfer run"},
    {"editors/management/TQClass_QuarvoObjectTransfer.cpp",
     "the differences are listed in a question until the difference dialog chooses the options",
     "Object transfer: the transfer options, the transfer dialogs and the transfer run"},
    {"editors/measurement/TFRM_Dlg_PropertyValueEnumeration.cpp",
     "the input values of the geotechnical analyses (SelectAllOrDefaultPickupItems)",
     "Kernel configuration of the geotechnical analyses: foundation classes, input properties and units"},
    {"editors/measurement/TQClass_InputProperty.cpp",
     "the kernel configuration (translation type 9 for its own dictionaries)",
     "Kernel configuration of the geotechnical analyses: foundation classes, input properties and units"},
    {"editors/measurement/TQClass_InputProperty.cpp", "the kernel configuration with its input properties",
     "Kernel configuration of the geotechnical analyses: foundation classes, input properties and units"},
    {"editors/measurement/TQClass_InputProperty.cpp", "the kernel configuration with its input properties",
     "Kernel configuration of the geotechnical analyses: foundation classes, input properties and units"},
    {"editors/measurement/TQClass_InputProperty.cpp",
     "the kernel configuration with its units (the kernel unit's symbol)",
     "Kernel configuration of the geotechnical analyses: foundation classes, input properties and units"},
    {"editors/measurement/TQClass_InputProperty.cpp",
     "the kernel configuration with its units (the unit symbol in square brackets)",
     "Kernel configuration of the geotechnical analyses: foundation classes, input properties and units"},
    {"editors/measurement/TQFRM_InputProperty.cpp",
     "the kernel configuration (its unit drop-down and unit-system picker in this frame)",
     "Kernel configuration of the geotechnical analyses: foundation classes, input properties and units"},
    {"editors/objectdata/TBAS_EDITOR.cpp", "the global kernel configuration of the geotechnical analyses",
     "Kernel configuration of the geotechnical analyses: foundation classes, input properties and units"},
    {"editors/objectdata/TBAS_EDITOR.cpp", "the property-frame view of the editor, which posts these messages",
     "Property frames: their grids and the editor's property-frame view"},
    {"editors/objectdata/TBAS_EDITOR_Loading.cpp", "the data-sequence panel of the object type (data sequences)",
     "Object types: the installer, the database structure update, the database-layer dialogs, the object-type and "
     "data-sequence type pages"},
    {"editors/objectdata/TDlgSelectOstrelTemplate.cpp",
     "the foundation classes of the kernel configuration (geotechnical analyses)",
     "Kernel configuration of the geotechnical analyses: foundation classes, input properties and units"},
    {"editors/objectdata/TDlgSelectOstrelTemplate.cpp",
     "the foundation classes of the kernel configuration (geotechnical analyses)",
     "Kernel configuration of the geotechnical analyses: foundation classes, input properties and units"},
    {"elements/TQClass_DrawVarText.cpp", "the measurement-data macros of the frame's measurement data (MakeGrfText)",
     "Measurement data of graphic frames: descriptions, prepared data and macros"},
    {"elements/TQClass_VYRA_LayerConfig.cpp", "the mini layout rendered for one object of the map layer",
     "Map layers: the mini layout of a layer object"},
    {"exchange/publications/TQClass_PublicationElement.cpp", "the run of the publication elements", PublicationElements},
    {"exchange/publications/TQClass_PublicationElement.cpp", "the run of the publication elements", PublicationElements},
    {"exchange/publications/TQClass_PublicationElement.cpp", "the run of the publication elements", PublicationElements},
    {"exchange/publications/TQClass_PublicationElement.cpp", "the run of the publication elements", PublicationElements},
    {"exchange/publications/TQClass_PublicationElement.cpp", "the run of the publication elements", PublicationElements},
    {"objects/site/QuarvoObject_GeneralData.cpp", "the code definitions (symbols) of a loaded dictionary",
     "Dictionaries: code definitions and number translations of parameters"},
    {"objects/site/QuarvoObject_Translate.cpp", "the translation of rich-text templates",
     "Rich-text templates and their translation"},
    {"shell/TQClass_PluginConfiguration.cpp", "the reader of the plug-in configuration file",
     "Plug-ins: the reader of the plug-in configuration file"},
    {"shell/TQOM_ElementarQueries.cpp", "the user restrictions of queries",
     "Users and groups: the user restrictions of queries"},
    {"shell/TQuarvoMethodHandler.cpp", "the window class of each command, registered by the subsystem that owns it",
     "Command windows of later subsystems: their window classes and the object-type update window"},
    {"shell/TQuarvoOM.cpp", "closing a database node by name in the database-tree root",
     "Command windows of later subsystems: their window classes and the object-type update window"},
    {"shell/TQuarvoOM.cpp", "the window class of the object-type updates",
     "Command windows of later subsystems: their window classes and the object-type update window"},
    {"shell/tree/TQOMDB_Database.cpp", "the document reading of the database for document selections",
     "Document archive: document items and document selections"},
    {"shell/tree/TQOMDB_Documents.cpp", "the document items of the document archive",
     "Document archive: document items and document selections"},
    {"ui/frames/TQ3PropertyFrame.cpp", "the grids of the property frames",
     "Property frames: their grids and the editor's property-frame view"},
    {"window/TGRF_MAINProps.cpp", "the drawing surface's own switch of the default sign table (ChangeQUARDEFSign)",
     "Sign tables of companion databases and the default sign table of the drawing surface"},
};

using TMarkerCounts = std::map<std::pair<std::string, std::string>, int>;

// Every marker of the sources by file and text, with how often it stands there. The macro's own header, whose
// comment shows an example, is left out.
TMarkerCounts MarkersInSources() {
    const QString root = QStringLiteral(QUARVO_SOURCE_DIR "/src/");
    const QRegularExpression marker(QStringLiteral(R"re(QUARVO_LEAST_FORM\(\s*"((?:[^"\\]|\\.)*)"\s*\))re"));
    TMarkerCounts found;
    QDirIterator files(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = path.mid(root.size());
        if (relative == QLatin1String("platform/LeastForm.h")) continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto it = marker.globalMatch(text); it.hasNext();)
            ++found[{relative.toStdString(), it.next().captured(1).toStdString()}];
    }
    return found;
}

TEST(LeastForms, TheRemainingMarkersAreExactlyThoseOfTheTableEachWithItsLaterWork) {
    TMarkerCounts listed;
    for (const TLeastForm& form : RemainingLeastForms) {
        EXPECT_GT(std::string(form.LaterWork).size(), 0u) << form.File << ": " << form.Marker;
        ++listed[{form.File, form.Marker}];
    }
    const TMarkerCounts found = MarkersInSources();
    ASSERT_FALSE(found.empty()) << "no marker found below " << QUARVO_SOURCE_DIR;
    for (const auto& [key, count] : found)
        EXPECT_EQ(listed.count(key) ? listed.at(key) : 0, count)
            << "a marker in the sources that the table does not list: " << key.first << ": " << key.second;
    for (const auto& [key, count] : listed)
        EXPECT_EQ(found.count(key) ? found.at(key) : 0, count)
            << "a marker of the table that the sources no longer hold: " << key.first << ": " << key.second;
}

} // namespace
