// The older parameters of sections, site plans and object frames, written into the current classes: the scale
// parameters, the project parameters, the connection of an object frame to the database with its embedded site
// object, and the master section and site plan of a layout. Nothing is reported for missing parts; they leave the
// current parts as the conversion found them.
#pragma once

namespace quarvo {

class TPJO_BasicPrjParam;
class TQLO_Plan;
class TQLO_Profil;
class TQLO_Schnitt;
class TQClass_Graphic;
class TQClass_ProjectParams;
class TQClass_SObjectFrame;
class TQClass_ScaleParams;
struct TQLPG_ScaleP;

// Scale, automatic scale, fit to page and the range; always an empty scale field and no user or automatic break.
void ConvertOlderScaleParams(const TQLPG_ScaleP& AOlder, TQClass_ScaleParams* AScale);
// The properties cleared, then id, name, alias, options, author, date, database and the extra project lines.
void ConvertOlderProjectParams(const TPJO_BasicPrjParam& AOlder, TQClass_ProjectParams* AProject);
// The connection type (JoinTyp 1 or 2, else empty), project, site object, INV id, scale parameters with the scale
// field and the user break, and for a data connection the embedded older site object.
void ConvertOlderFrameParams(const TQLO_Profil& AOlder, TQClass_SObjectFrame& AFrame);
// The master section and site plan of a layout. While the current section and site-plan classes are not in the
// program, an older section or site plan that holds objects, points, projects or scenes raises EQuarvoError 1631
// (its content would be lost); an empty one changes nothing.
void ConvertOlderMasterSection(const TQLO_Schnitt* AOlder, TQClass_Graphic& ATarget);
void ConvertOlderMasterSitePlan(const TQLO_Plan* AOlder, TQClass_Graphic& ATarget);

} // namespace quarvo
