// The older parameters of sections, site plans and object frames, written into the current classes: the scale
// parameters, the project parameters, the connection of an object frame to the database with its embedded site
// object, the scene lists of sections and site plans with the site-plan frames and symbols, and the master section
// and site plan of a layout. Nothing is reported for missing parts; they leave the current parts as the conversion
// found them.
#pragma once

#include "base/Q3_TC.h"

#include <optional>
#include <vector>

namespace quarvo {

class TPJO_BasicPrjParam;
class TColl;
class TQLO_PSBrg;
class TQLO_PScenen;
class TQLO_Plan;
class TQLO_Profil;
class TQLO_Schnitt;
class TQClass_Graphic;
class TQClass_ProjectList;
class TQClass_ProjectParams;
class TQClass_SObjectFrame;
class TQClass_ScaleParams;
class TQClass_Section;
class TQClass_SectionScenes;
class TQClass_SitePlan;
class TQClass_SitePlanFrame;
class TQClass_SitePlanScenes;
class TQClass_SitePlanSymbol;
class TQLO_SScenen;
struct TQLPG_ScaleP;
struct TQLP_LPRahmDef;
struct TQLP_LPSymDef;

// Scale, automatic scale, fit to page and the range; always an empty scale field and no user or automatic break.
void ConvertOlderScaleParams(const TQLPG_ScaleP& AOlder, TQClass_ScaleParams* AScale);
// The properties cleared, then id, name, alias, options, author, date, database and the extra project lines.
void ConvertOlderProjectParams(const TPJO_BasicPrjParam& AOlder, TQClass_ProjectParams* AProject);
// One project parameter object per older entry, appended in order (the list is not emptied first).
void ConvertOlderProjectList(const TColl* AOlder, TQClass_ProjectList* ATarget);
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
// The borders, the grid and the grid labels (left and right from the first text flag, top and bottom from the
// second) with their lines and font.
void ConvertOlderSitePlanFrame(const TQLP_LPRahmDef& AOlder, TQClass_SitePlanFrame& ATarget);
// The symbol library and number, the colour from the symbol's sign, the size, each fixed or read from a data field,
// and whether the outline takes the symbol's colour.
void ConvertOlderSitePlanSymbol(const TQLP_LPSymDef& AOlder, TQClass_SitePlanSymbol& ATarget);
// The older scene list (a missing one changes nothing): the list emptied, then every older scene with its name, its
// kind (34, the older text, becomes 24), width and offsets, and the frame, text, tag line or symbol of its kind.
void ConvertOlderSitePlanScenes(const TQLO_PScenen& AOlder, TQClass_SitePlanScenes& ATarget);
// Objects (emptied first, then sorted descending), projects (appended), parameters and scenes. A missing older list
// leaves the current one as it was.
void ConvertOlderSitePlan(const TQLO_Plan& AOlder, TQClass_SitePlan& ATarget);
// The master section and site plan of a layout. A document without the section or site-plan class refuses an older
// section or site plan that holds objects, points, projects or scenes with EQuarvoError 1631 (its content would be
// lost); an empty one then changes nothing.
void ConvertOlderMasterSection(const TQLO_Schnitt* AOlder, TQClass_Graphic& ATarget);
void ConvertOlderMasterSitePlan(const TQLO_Plan* AOlder, TQClass_Graphic& ATarget);

} // namespace quarvo
