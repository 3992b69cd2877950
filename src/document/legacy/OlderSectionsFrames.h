// The older parameters of sections, site plans and object frames, written into the current classes: the scale
// parameters, the project parameters, the connection of an object frame to the database with its embedded site
// object, and the master section and site plan of a layout. Nothing is reported for missing parts; they leave the
// current parts as the conversion found them.
#pragma once

#include "base/Q3_TC.h"

#include <optional>
#include <vector>

namespace quarvo {

class TPJO_BasicPrjParam;
class TQLO_PSBrg;
class TQLO_Plan;
class TQLO_Profil;
class TQLO_Schnitt;
class TQClass_Graphic;
class TQClass_ProjectParams;
class TQClass_SObjectFrame;
class TQClass_ScaleParams;
class TQClass_Section;
class TQClass_SectionScenes;
class TQLO_SScenen;
struct TQLPG_ScaleP;

// Scale, automatic scale, fit to page and the range; always an empty scale field and no user or automatic break.
void ConvertOlderScaleParams(const TQLPG_ScaleP& AOlder, TQClass_ScaleParams* AScale);
// The properties cleared, then id, name, alias, options, author, date, database and the extra project lines.
void ConvertOlderProjectParams(const TPJO_BasicPrjParam& AOlder, TQClass_ProjectParams* AProject);
// The connection type (JoinTyp 1 or 2, else empty), project, site object, INV id, scale parameters with the scale
// field and the user break, and for a data connection the embedded older site object.
void ConvertOlderFrameParams(const TQLO_Profil& AOlder, TQClass_SObjectFrame& AFrame);
// The current kind of an older section scene: 29 → 14, 30 → 15, 31 → 16, 32 → 17, 33 → 18, 34 → 19, 36 → 35,
// 40 → 39; none for any other kind (such a scene is not added).
std::optional<TQL_OType> OlderSectionSceneKind(quint8 AOlderKind);
// The current kind of an older site-plan scene: the older kind, but 34 becomes 24 (a text).
TQL_OType OlderSitePlanSceneKind(quint8 AOlderKind);
// The scene numbers (1..50, ascending) whose flag the older section object sets.
std::vector<quint8> OlderSectionSceneIds(const TQLO_PSBrg& AOlder);
// The older scene list (a missing one changes nothing): the list emptied, then one scene per older scene of a kind
// that has a current one, with its name, user objects, width and offsets and the settings object of its kind.
void ConvertOlderSectionScenes(const TQLO_SScenen& AOlder, TQClass_SectionScenes& ATarget);
// Scenes, objects (emptied first, each with the scene ids its older object names), projects (appended), parameters
// and line points (appended). A missing older list leaves the current one as it was.
void ConvertOlderSection(const TQLO_Schnitt& AOlder, TQClass_Section& ATarget);
// The master section and site plan of a layout. A document without the section class, and every document while the
// site-plan class is not in the program, refuses an older section or site plan that holds objects, points, projects
// or scenes with EQuarvoError 1631 (its content would be lost); an empty one changes nothing.
void ConvertOlderMasterSection(const TQLO_Schnitt* AOlder, TQClass_Graphic& ATarget);
void ConvertOlderMasterSitePlan(const TQLO_Plan* AOlder, TQClass_Graphic& ATarget);

} // namespace quarvo
