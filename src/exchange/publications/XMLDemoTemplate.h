// The XML export template of the demo installation: "Boreholes", one file per borehole with its name, its
// coordinates, its drilling dates and one element per layer (depth, soil, description). It is written into the
// template configuration of a new installation when the demo project is made; an installation that already has a
// template configuration keeps it unchanged.
#pragma once

#include <QString>

namespace quarvo {

class TQClass_Database;

// The name under which the demo's template is offered.
QString DemoXMLTemplateName();
// Writes the demo's template configuration unless the configuration file exists (a demo-project hook).
void AddDemoXMLTemplate(TQClass_Database& ADatabase, const QString& AProjectID);

} // namespace quarvo
