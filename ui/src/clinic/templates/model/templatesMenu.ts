// The menu's answers for File ▸ Templates: each asks the planner page for
// the Templates panel on a tab, or with the save form open.

import type { MenuActions } from "../../../menu";
import { templatesRequests } from "./templatesRequests";

export const TEMPLATES_MENU_ANSWERS = {
  templates: (tab) => templatesRequests.open(tab),
  saveAsTemplate: () => templatesRequests.open(null, true),
} satisfies Partial<MenuActions>;
