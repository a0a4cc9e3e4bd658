// The How-to Guide's content: every guide whose feature is in this build, in
// the order the sidebar lists them. It loads with the guide page only.

import type { GuideGroup } from "../model";
import { ARCS_GROUP } from "./arcGuides";
import { CHARACTERS_GROUP } from "./characterGuides";
import { CRAFT_GROUP } from "./craftGuides";
import { PLAN_GROUP } from "./planGuides";
import { SCRIPTWRITING_GROUP } from "./scriptGuides";
import { SHARE_GROUP } from "./shareGuides";
import { START_GROUP } from "./startGuides";
import { WORLD_GROUP } from "./worldGuides";
import { WRITING_GROUP } from "./writingGuides";

export const GUIDE_CONTENT: readonly GuideGroup[] = [
  START_GROUP,
  PLAN_GROUP,
  ARCS_GROUP,
  CHARACTERS_GROUP,
  WORLD_GROUP,
  CRAFT_GROUP,
  WRITING_GROUP,
  SCRIPTWRITING_GROUP,
  SHARE_GROUP,
];
